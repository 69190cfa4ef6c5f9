#include "chart/visit_save.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include "chart/chart_globals.h"
#include "chart/chart_side.h"
#include "chart/chart_wait.h"
#include "chart/chart_write.h"
#include "chart/command_bar.h"
#include "chart/frm_cgmemo.h"
#include "chart/frm_spnum.h"
#include "chart/frmchart.h"
#include "chart/open_patient.h"
#include "core/vac_paste.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/order_repeat.h"
#include "chart/save_side.h"
#include "chart/visit_calc.h"
#include "chart/visit_classify.h"
#include "chart/visit_details.h"
#include "core/choice_dialogs.h"
#include "core/code_helpers.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/patient_helpers.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/prescription_checks.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/money_round.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "reception/patient_call.h"
#include "reception/visit_write.h"
#include "reception/waitsys.h"
#include "services/class_dur.h"
#include "chart/chart_small.h"
#include "core/list_search2.h"
#include "core/setting_names.h"

namespace qel {

namespace {


bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Told when the doctor leaves the reasons window without saving the reasons.
const QString kReviewBackOut = QStringLiteral(
    "처방사유를 저장하지 않아 수납으로 넘어가지 않았습니다.[][]진료기록은 저장되었으며, 환자는 미수납 대기환자로 남아 "
    "있습니다.[]처방사유를 입력하려면 다시 저장하십시오.");

bool Charged_NoMark(const QString& code) {
  const QString c = Trim(code);
  return !c.isEmpty() && !Code_HasMark(c, true);
}

}  // namespace

ChartSaveView Chart_SaveView(frmchart& w) {
  ChartSaveView v;
  v.Orders = w.ChtSp[ChtGrid::Order];
  v.Dis = w.ChtSp[ChtGrid::Dis];
  v.KindText = w.ChtComBo[1]->currentText();
  v.VisitKind = std::max(0, w.ChtComBo[0]->currentIndex());
  v.SpecialCase = std::max(0, w.ChtComBo[2]->currentIndex());
  v.VisitDate = Trim(w.ChtMask[1]->Text());
  v.Lists = w.SlipYb ? &w.SlipYb->Lists : nullptr;
  v.FocusDis = [&w] { w.ChtSpView[ChtGrid::Dis]->setFocus(); };
  return v;
}

// ---------------------------------------------------------------------------------------------
// rules without the window

int PtCount_Day(const QString& date) {
  const QString path = ChartDb_Path(date) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return 0;
  const QVariant n = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM slip WHERE ymd = ? AND gb1 > 0 AND gb1 < 6 AND tt2 = '1'"),
                                {Trim(date)});
  return n.isNull() ? 0 : n.toInt();
}

QStringList PtLimit_Apply(Spread& order, const QString& headerText, int gb1, const QString& date, bool visitListed) {
  QStringList tooWide;
  const int limit = int(Val(Trim(Setup_Ary(371))));  // 물리치료 1일 실시인원
  const QString mode = Trim(Setup_Ary(372)).left(1);  // 물리치료 실시인원 외 산정
  if (!headerText.contains(':') || limit == 0 || mode.isEmpty() || mode == QLatin1String("0") || gb1 < 1 || gb1 > 5) return tooWide;
  if (visitListed) return tooWide;
  if (PtCount_Day(date) < limit) return tooWide;
  for (int r = 2; r <= order.MaxRows(); ++r) {
    if (!Trim(order.GetText(r, 10)).startsWith(QLatin1String("24"))) continue;
    const QString claim = Trim(order.GetText(r, 9)).toUpper();
    if (claim < QLatin1String("MM000") || claim > QLatin1String("MM302") || claim == QLatin1String("MM300") ||
        claim == QLatin1String("MM131") || claim == QLatin1String("MM132"))
      continue;
    const QString code = Trim(order.GetText(r, 1));
    if (!Charged_NoMark(code) || Val(order.GetText(r, 6)) != 0) continue;
    if (mode == QLatin1String("1") && code.size() < 10) {
      order.SetText(r, 1, code + QStringLiteral("+"));
    } else {
      // a ten-character code cannot carry the mark within its stored width
      if (mode == QLatin1String("1")) tooWide << code;
      order.SetText(r, 6, QStringLiteral("1"));
    }
  }
  return tooWide;
}

bool Gb_GeneralVisit(int gb1, int gb2) {
  if (gb1 == 0 && gb2 == 0) return false;
  const ChartTempLine& t = ChartTemp[1];
  bool any = false;
  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const QString code = Trim(t.code[size_t(i)]);
    if (code.isEmpty()) continue;
    if (code.startsWith(QLatin1String("**"))) return false;
    any = true;
    if (t.br1[size_t(i)] != 0 && t.br1[size_t(i)] != 1) return false;
  }
  return any;
}

QString ClaimMemo_Code(const Spread& order, int gb3, const QString& specialCode) {
  bool class43 = false;
  for (int r = 2; r <= order.MaxRows(); ++r) {
    const int br1 = int(Val(order.GetText(r, 10)));
    if (br1 >= 43 && br1 <= 45) class43 = true;
  }
  auto between = [](const QString& c, const char* a, const char* b) {
    return c >= QLatin1String(a) && c <= QLatin1String(b);
  };
  QString found;
  for (int r = 2; r <= order.MaxRows() && found.isEmpty(); ++r) {
    const QString claim = Trim(order.GetText(r, 9)).toUpper();
    if (claim.isEmpty()) continue;
    const QString c5 = claim.left(5);
    if (between(c5, "R3131", "R3148") || between(c5, "R4351", "R4358") || between(c5, "R4361", "R4362") ||
        c5 == QLatin1String("R4380") || between(c5, "R4507", "R4510") || between(c5, "R4514", "R4520") ||
        between(c5, "R5001", "R5002")) {
      found = QStringLiteral("JT005");
    } else if (claim.startsWith(QLatin1String("AJ"))) {
      found = claim.mid(4, 1) == QLatin1String("1") ? QStringLiteral("JT004") : QStringLiteral("JT003");
    } else if (between(c5, "L1211", "L1215") || between(c5, "L1221", "L1225") || c5 == QLatin1String("L7990")) {
      if (!class43) found = QStringLiteral("JS001");
    } else if (claim.startsWith(QLatin1String("AB")) || claim.startsWith(QLatin1String("AG")) || claim.startsWith(QLatin1String("AK"))) {
      if (claim.mid(5, 1) == QLatin1String("1")) found = QStringLiteral("JS003");
      else if (claim.mid(5, 1) == QLatin1String("2")) found = QStringLiteral("JS004");
    } else if (claim.startsWith(QLatin1String("AF"))) {
      found = QStringLiteral("MS005");
    }
  }
  if (gb3 == 25 || gb3 == 26) {
    const QString s = Trim(specialCode).toUpper();
    if (s == QLatin1String("V191") || s == QLatin1String("V192")) found = QStringLiteral("MS006");
    else if (s == QLatin1String("V193") || s == QLatin1String("V194")) found = QStringLiteral("MT014");
  }
  return found;
}

int Dur_FillMedicines(Class_DUR& dur, const Spread& order, int lastRow, int gb1,
                      const std::function<QString(const QString& code)>& timesOf) {
  if (gb1 >= 12 && gb1 <= 15) return 0;
  int n = 0;
  for (int r = 2; r <= lastRow && r <= order.MaxRows(); ++r) {
    const QString code = Trim(order.GetText(r, 1));
    if (code.endsWith('+') || code.endsWith('-') || Trim(order.GetText(r, 6)) == QLatin1String("1")) continue;
    const int br1 = int(Val(order.GetText(r, 10)));
    if (br1 == -1 || br1 == 0 || br1 == 1) continue;
    const QString claim = Trim(order.GetText(r, 9));
    if (claim.size() != 9) continue;
    const QString br4 = Trim(order.GetText(r, 34));
    QString type, c, name;
    if (br4 == QLatin1String("3")) {
      type = QStringLiteral("3");
      c = claim;
      name = Trim(order.GetText(r, 2));
    } else if (br4 == QLatin1String("7")) {
      type = QStringLiteral("5");
    } else {
      continue;
    }
    const QString usage = Trim(order.GetText(r, 5));
    Currency times = Currency::FromDouble(Val(timesOf ? timesOf(usage.left(1)) : QString()));
    if (times.ToDouble() == 0) times = Currency::FromDouble(1);
    const Currency dose = Currency::FromDouble(Round_Dec2(float(Val(order.GetText(r, 3)) / times.ToDouble())));
    const Currency days = Currency::FromDouble(Val(order.GetText(r, 4)));
    ++n;
    dur.InsertMedicine(1, n, type);
    dur.InsertMedicine(2, n, c);
    dur.InsertMedicine(3, n, name);
    dur.InsertMedicine(4, n, Trim(order.GetText(r, 35)));
    dur.InsertMedicine(5, n, QString::number(r));
    dur.InsertMedicine(6, n, QString::number(dose.ToDouble()));
    dur.InsertMedicine(7, n, QString::number(times.ToDouble()));
    dur.InsertMedicine(8, n, QString::number(days.ToDouble()));
  }
  return n;
}

bool Dur_MemoStep(const QString& chartNo, const QString& date, JointStep* step) {
  *step = JointStep{};
  const QString path = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
  if (!File_Exists(path)) return false;
  const QString code = Trim(chartNo), ymd = Trim(date);
  step->path = path;
  step->run = [code, ymd](Database& db, const QString& schema, DbError* e) {
    // a memo file without its table holds no memo to remove
    const QVariant t = db.Scalar(QStringLiteral("SELECT count(*) FROM ") + schema +
                                     QStringLiteral(".sqlite_master WHERE type = 'table' AND name = 'ask_memo'"),
                                 {}, e);
    if (e->Failed()) return false;
    return t.toLongLong() == 0 ||
           db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".ask_memo WHERE chartno_t = ? AND ymd_t = ? AND "
                                                                           "(memocode_t = 'MT017' OR memocode_t LIKE 'JT011%')"),
                   {code, ymd}, e);
  };
  return true;
}

void Dur_MemoRemove(const QString& chartNo, const QString& date) {
  JointStep step;
  if (!Dur_MemoStep(chartNo, date, &step)) return;
  DbError e;
  if (!Data_Transact(step.path, [&](Database& db, DbError* err) { return step.run(db, QStringLiteral("main"), err); }, &e))
    DbCheck_Tell(step.path, e);
}

bool List_KeepUnsettled(const ListWaitRow& v) {
  const QString date = Trim(v.date), code = Trim(v.chartNo), key = date + code;
  const QString path = VisitList_Path(date.left(4));
  auto failed = [&] {
    Msg_Box(path + QStringLiteral(" 데이타베이스 확인"));
    return false;
  };
  // A stored row is read and changed inside one write, and only its settled mark goes back to
  // waiting: amounts another desk settled meanwhile stay as they are. A missing row is made only
  // while the key is still free; one registered meanwhile by another desk is then kept and marked.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool there = false;
    DbError e;
    const bool ok = File_Exists(path) && Data_Transact(path, [&](Database& db, DbError* err) {
      const QVariant n = db.Scalar(QStringLiteral("SELECT count(*) FROM list WHERE Key = ?"), {key}, err);
      if (err->Failed()) return false;
      there = n.toLongLong() > 0;
      return !there || db.Exec(QStringLiteral("UPDATE list SET sw1 = 1 WHERE Key = ? AND sw1 = 9"), {key}, err);
    }, &e);
    // a row that could not be read is never replaced by a new one
    if (!ok) return failed();
    if (!there) {
      Rec_List = ListRecord{};
      Rec_List.Key = key;
      Rec_List.code = code;
      Rec_List.YMD = date;
      Rec_List.Id = Trim(v.id);
      Rec_List.Nm = Trim(v.name);
      Rec_List.gb[1] = v.visitKind;
      Rec_List.gb[2] = List_DeptPlace(int(Setting_DepartmentNo()));
      Rec_List.gb[3] = v.specialCase;
      Rec_List.gb[5] = v.room != 0 ? v.room : int16_t(int(Setting_RoomNo()));
      Rec_List.gb[6] = v.regKind;
      Rec_List.tn[1] = v.consultKind;
      Rec_List.Tme = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
      Rec_List.sw[1] = 1;
      bool taken = false;
      JointStep absent{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* err) {
                         const QVariant n = db.Scalar(
                             QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".list WHERE Key = ?"), {key}, err);
                         taken = !err->Failed() && n.toLongLong() > 0;
                         return !err->Failed() && !taken;
                       }};
      const int16_t saved = Save_Joint({absent, JointStep{path, 19, key, 1, {}}});
      if (taken) continue;  // registered meanwhile: marked as a stored row on the next round
      if (saved != 0) return failed();
    }
    VisitList_Mirror(code, date);
    return true;
  }
  return failed();
}

bool VisitList_AmountsStep(const QString& chartNo, const QString& date, bool doctorSave, JointStep* step) {
  *step = JointStep{};
  const QString ymd = Trim(date), key = ymd + Trim(chartNo);
  const QString path = VisitList_Path(ymd.left(4));
  if (ymd.size() != 8 || !File_Exists(path)) return false;
  // the amounts as the settlement writes them from its grid (whole won of each shown amount)
  auto won = [](double v) { return CLng(Val(QString::number(float(v), 'f', 0))); };
  const int32_t total = won(Sum_Tot), claim = won(Sum_Chung), nonCovered = won(Sum_Bi);
  const int32_t share = won(Sum_Bonin) - (doctorSave ? CLng(Sum_RareSupport.ToDouble()) : 0);
  const bool withSupport = ymd >= QLatin1String("20080401");
  // stored as the record store stores a currency: whole amounts as integers
  const Currency cy = Sum_RareSupport;
  const QVariant support = cy.Raw() % Currency::kScale == 0 ? QVariant(qlonglong(cy.WholeWon())) : QVariant(cy.ToDouble());
  step->path = path;
  step->run = [=](Database& db, const QString& schema, DbError* e) {
    // Only the amounts: what was received, the receivable and the desk's marks stay as stored. A visit
    // settled for other amounts goes back to unsettled, so that the rest is collected.
    QString sql = QStringLiteral("UPDATE ") + schema +
                  QStringLiteral(".list SET sw1 = CASE WHEN ? AND sw1 IN (3, 4, 9) AND (ifnull(TotPrice, 0) <> ? OR "
                                 "ifnull(BPrice, 0) <> ? OR ifnull(BiPrice, 0) <> ?) THEN 1 ELSE sw1 END, "
                                 "TPrice = ?, TotPrice = ?, BPrice = ?, CPrice = ?, BiPrice = ?");
    QVariantList args{doctorSave ? 1 : 0, total, share, nonCovered, total + nonCovered, total, share, claim, nonCovered};
    if (withSupport) {
      sql += QStringLiteral(", Jiwon = ?");
      args << support;
    }
    sql += QStringLiteral(" WHERE Key = ?");
    args << key;
    return db.Exec(sql, args, e);
  };
  return true;
}

void VisitList_Mirror(const QString& chartNo, const QString& date) {
  const QString folder = Setting_VisionFolder();
  if (folder.isEmpty()) return;
  const QString ymd = Trim(date);
  // the mirror takes the row as stored, never what this desk read before
  if (Find_Data(19, ymd + Trim(chartNo), VisitList_Path(ymd.left(4)), 1)) ListDbf_Mirror(folder);
}

bool ChtWrite_Unreserve(ChartWriteVisit v) {
  const QString path = Db_Reserve + QStringLiteral(".mdb");
  if (!Trim(Db_Reserve).isEmpty() && File_Exists(path)) {
    const QString key = Trim(v.date) + Trim(v.chartNo);
    JointStep s;
    s.path = path;
    s.run = [key](Database& db, const QString& schema, DbError* e) {
      return db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".reserve WHERE Key = ?"), {key}, e);
    };
    v.alongside.push_back(std::move(s));
  }
  return ChtWrite(v);
}

QString Dis_SpecialCode(const QString& code) {
  const QString c = Trim(code).toUpper();
  if (c.startsWith(QLatin1String("Q96"))) return QStringLiteral("V021");
  if (c.startsWith(QLatin1String("G35"))) return QStringLiteral("V022");
  if (c.startsWith(QLatin1String("D60")) || c.startsWith(QLatin1String("D61"))) return QStringLiteral("V023");
  if (c.startsWith(QLatin1String("E76"))) return QStringLiteral("V024");
  if (c.startsWith(QLatin1String("E713")) || c.startsWith(QLatin1String("E71.3"))) return QStringLiteral("V025");
  return QString();
}

ChartWriteVisit Chart_WriteInput(frmchart& w) {
  ChartWriteVisit v;
  v.chartNo = Trim(w.ChtMask[0]->Text());
  v.date = Trim(w.ChtMask[1]->Text());
  for (int i : {0, 1, 2, 3, 5}) v.gb[size_t(i)] = int16_t(std::max(0, w.ChtComBo[size_t(i)]->currentIndex()));
  v.visitGb5 = Visit_Gb5;
  v.marker = w.ilBanPanel->property("inset").toBool();
  v.dayNote = w.ChtSp[ChtGrid::Order]->GetText(1, 2);
  v.name = Trim(w.Text1->text());
  v.johapBun = Cur_JhBr;
  v.johap = Cur_Jh;
  v.kwanGe = Cur_Fm;
  v.bohoSung = Cur_JhId;
  v.jumin = Cur_Jumin;
  v.pnm = Cur_Pnm;
  v.dx = w.ChtSp[ChtGrid::Dis];
  v.pagesLoaded = w.OrderPage_Count;
  return v;
}

// ---------------------------------------------------------------------------------------------
// the save command

namespace {

class VisitSave {
 public:
  VisitSave(frmchart& w, int col) : w_(w), col_(col), foundAtOpen_(w.OrderPage_Found) {}
  void Run();

 private:
  enum class End { Early, Common, Next };
  bool Checks();
  void Last_Row();
  End Pass();
  End Write_Part();
  void After_Normal();
  void Common_End();
  void Bar(bool on) {
    if (w_.ChtComSpreadView) w_.ChtComSpreadView->setEnabled(on);
  }
  int Gb(int i) const { return std::max(0, w_.ChtComBo[size_t(i)]->currentIndex()); }
  void SetGb(int i, int v) {
    QComboBox* c = w_.ChtComBo[size_t(i)];
    if (v >= 0 && v < c->count()) c->setCurrentIndex(v);
  }
  QString ChartNo() const { return Trim(w_.ChtMask[0]->Text()); }
  QString Date() const { return Trim(w_.ChtMask[1]->Text()); }
  Spread& Dx() { return *w_.ChtSp[ChtGrid::Dis]; }
  Spread& Order() { return *w_.ChtSp[ChtGrid::Order]; }
  ChartSaveView View();
  void Tell_TooWide(const QStringList& codes);
  void Open_Patient(const QString& chartNo);
  void Refresh_Wait();
  void Tell_Room();
  bool Audit_Step(ChartWriteVisit* v);

  frmchart& w_;
  int col_;
  bool general_ = false;
  bool o9991_ = false;
  bool outsideRx_ = false;
  QString serial_;
  int lastRow_ = 2;
  int keptGb3_ = 0, keptGb6_ = 0;
  int copyDays_ = -1, copied_ = 0;
  bool wrote_ = false;
  bool logged_ = false;  // the last pass's visit write held the audit row
  // a stored order page was found when the visit was opened (setting 487's rule 1)
  bool foundAtOpen_ = false;
};

ChartSaveView VisitSave::View() { return Chart_SaveView(w_); }

void VisitSave::Tell_TooWide(const QStringList& codes) {
  if (codes.isEmpty()) return;
  Msg_Box(Msg_Lines(QStringLiteral("다음 코드는 10자리여서 '+' 표시를 붙일 수 없어 청구에서 제외하였습니다.[][]") + codes.join(", ")),
          vbInformation, QStringLiteral("확인"));
}

void VisitSave::Run() {
  Bar(false);
  Yield();
  HangCntSum.fill(0);
  if (!Checks()) {
    Bar(true);
    return;
  }
  for (;;) {
    const End e = Pass();
    if (e == End::Early) {
      Bar(true);
      return;
    }
    if (e == End::Common) break;
  }
  Common_End();
}

bool VisitSave::Checks() {
  // the surcharge check may stop the save or ask first
  const QString msg = Ps_CheckSurcharge(View(), o9991_);
  if (!msg.isEmpty()) {
    const bool question = msg.endsWith('?');
    const bool go = question && Msg_Box(msg, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("확인")) == vbYes;
    if (!question) Msg_Box(msg, vbExclamation, QStringLiteral("확인"));
    if (!go) {
      w_.ChtSpView[ChtGrid::Order]->setFocus();
      return false;
    }
  }
  const int gb1 = Gb(0), gb3 = Gb(2), gb6 = Gb(5);
  const QString date = Date();
  auto error = [](const QString& text) {
    Msg_Box(Msg_Lines(text), vbOKOnly, QStringLiteral("에러.."));
    return false;
  };
  const bool badGb3 = In(gb3, {1, 2, 3, 4, 6, 7, 20, 21, 22, 24, 27});
  const QString caseList =
      QStringLiteral("[][]01.Block[]02.불임수술[]03.행려[]04.성병[]06.카톨릭공제[]07.성인병검진[]20.특례원외처방[]21.희귀질환[]22.정신과외박[]24.본인면제[]27.면제입원원외");
  // rare-disease support: from April 2008, insured visits only, an approved diagnosis entered
  if (gb6 == 2) {
    if (date < QLatin1String("20080401"))
      return error(QStringLiteral("진료일자를 확인하세요.[][]희귀난치성 질환자 의료비 지원제도는 2008년 4월 1일 부터 시행됩니다."));
    if (gb1 != 0 && gb1 != 1 && gb1 != 7) return error(QStringLiteral("보험구분을 확인하세요.[][]희귀난치대상자는 보험에 해당합니다."));
    if (badGb3)
      return error(QStringLiteral("진료구분을 확인하세요.[]희귀난치대상자는 아래의 진료구분이 해당될 수 없습니다.") + caseList);
    const bool byList = Setting_OwnDiseaseCodes().isEmpty() &&
                        (Setting_ChartDiseaseEntry().left(2) == QLatin1String("01") || Setting_ChartDiseaseEntry().left(2) == QLatin1String("03"));
    const QString tail = QStringLiteral("[][]보건소에 희귀ㆍ난치성질환자 의료비지원 대상자 여부를 확인하시기 바랍니다. [][][]저장을 계속하시겠습니까 ?");
    QString ask;
    if (Trim(Elig_DisCodes.value(0)).isEmpty()) {
      ask = QStringLiteral("자격조회 정보를 확인할 수 없습니다.") + tail;
    } else if (byList) {
      bool match = false;
      for (int r = 1; r <= 12 && !match; ++r) {
        QString c = Trim(Dx().GetText(r, 1)).toUpper();
        if (c.isEmpty()) continue;
        for (const char* x : {".", "+", "-", "*", "/"}) c.remove(QLatin1String(x));
        for (const QString& e : Elig_DisCodes) {
          const QString t = Trim(e);
          if (t.isEmpty()) continue;
          if (t.size() == 3 ? c.left(3) == t : c == t) {
            match = true;
            break;
          }
        }
      }
      if (!match) ask = QStringLiteral("자격조회상의 승인상병이 입력되지 않았습니다.") + tail;
    }
    if (!ask.isEmpty() && Msg_Box(Msg_Lines(ask), vbYesNo, QStringLiteral("주의")) != vbYes) return false;
  }
  // near-poor reduction: from April 2008, insured visits only
  if (gb6 == 3) {
    if (date < QLatin1String("20080401"))
      return error(QStringLiteral("진료일자를 확인하세요.[][]차상위계층 건강보험 본인부담경감 제도는 2008년 4월 1일 부터 시행됩니다."));
    if (gb1 != 0 && gb1 != 1 && gb1 != 7) return error(QStringLiteral("보험구분을 확인하세요.[][]차상위대상자는 보험에 해당합니다."));
    if (badGb3) return error(QStringLiteral("진료구분을 확인하세요.[]차상위대상자는 아래의 진료구분이 해당될 수 없습니다.") + caseList);
  }
  // a special-case or severe-disease visit is confirmed, if set
  if (Setup_Yes(Setup_Ary(569))) {  // 특례,중증 확인창 사용
    QString ask;
    if (gb3 == 5 || gb3 == 20 || gb3 == 21) ask = QStringLiteral("본인부담 산정특례 진료내역이 맞습니까 ?");
    if (gb3 == 25 || gb3 == 26) ask = QStringLiteral("중증질환 진료내역이 맞습니까 ?");
    if (!ask.isEmpty() && Msg_Box(ask, vbYesNo, QStringLiteral("확인")) != vbYes) return false;
  }
  // a visit without a consultation fee is confirmed
  if (gb1 >= 1 && gb1 <= 5 && Gb(1) == 0 &&
      Msg_Box(QStringLiteral("진찰료 산정이 안되었습니다. 저장할까요 ?"), vbYesNo, QStringLiteral("확인")) != vbYes)
    return false;
  // the first diagnosis may not be an excluded one
  for (int r = 1; r <= 12; ++r) {
    if (Trim(Dx().GetText(r, 1)).isEmpty()) continue;
    if (Trim(Dx().GetText(r, 3)) == QLatin1String("1")) {
      Msg_Box(QStringLiteral("상병칸의 첫줄이 배제진단이 될 수 없습니다."), vbOKOnly, QStringLiteral("에러.."));
      Dx().SetActiveCell(r, 1);
      w_.ChtSpView[ChtGrid::Dis]->setFocus();
      return false;
    }
    break;
  }
  Last_Row();
  return true;
}

void VisitSave::Last_Row() {
  lastRow_ = 2;
  for (int r = Order().MaxRows(); r >= 2; --r)
    if (!(Order().GetText(r, 1) + Order().GetText(r, 2)).isEmpty()) {
      lastRow_ = r;
      break;
    }
}

// The visit's audit row ("B") as a step of its write; false when the year's log could not be made
// (told): the visit is then not written.
bool VisitSave::Audit_Step(ChartWriteVisit* v) {
  if (ChartNo().isEmpty() || Date().isEmpty()) return true;
  JointStep audit;
  if (!ListLog_Step(ChartNo(), Date(), QStringLiteral("B"), &audit)) return false;
  if (!audit.path.isEmpty()) v->alongside.push_back(std::move(audit));
  return true;
}

VisitSave::End VisitSave::Pass() {
  logged_ = false;
  // a copied inpatient day has its own last order row
  Save_Hold = col_ == 15;
  Last_Row();
  if (ChartNo().isEmpty() || Date().isEmpty() || Trim(w_.Text1->text()).isEmpty()) return End::Common;
  // kinds 5 and 10 are saved as 4 and 11
  if (Gb(0) == 5) SetGb(0, 4);
  if (Gb(0) == 10) SetGb(0, 11);
  // the physical-therapy daily limit, then the grids gathered and an empty page confirmed
  bool listed = false;
  Spread& days = *w_.PersonSpread[4];
  for (int r = 1; r <= days.MaxRows(); ++r) {
    const QString d = Trim(days.GetText(r, 1));
    if (d.isEmpty()) break;
    if (QString(d).remove('-') == Date()) {
      listed = true;
      break;
    }
  }
  Tell_TooWide(PtLimit_Apply(Order(), Order().GetText(0, 2), Gb(0), Date(), listed));
  ChartFeeWindow win(w_);
  ChtSp_Gather(win);
  if (ChtWrite_Verify_before(ChartNo(), Date(), Cht_LineCount) == vbNo) return End::Early;
  // the case and registration kinds the patient record keeps
  general_ = false;
  keptGb3_ = Gb(2);
  keptGb6_ = Gb(5);
  // a vaccination visit (or any, by setting 165) of general lines only is saved as a general visit
  // 백신만 처방시 자동 일반처리
  if (!Save_Hold && ((Setting_VaccineOnlyGeneralOn() && Vac_OrderFlag) || Setting_VaccineOnlyGeneral() == QLatin1String("YES1")) &&
      Gb_GeneralVisit(Gb(0), Gb(1))) {
    SetGb(0, 0);
    SetGb(1, 0);
    general_ = true;
  }
  // repeated orders of the month are marked, if set for this mode
  const QString s151 = Setting_ClaimFeeValidityChoice(), s152 = Setting_FeeValidityWhenChoice();
  const bool repeatOn = !s151.isEmpty() && s151.at(0).isDigit() && s151 != QLatin1String("0") &&
                        (Calc_Mode == 0 ? (s152 == QLatin1String("1") || s152 == QLatin1String("3"))
                                        : (s152 == QLatin1String("2") || s152 == QLatin1String("3")));
  if (Gb(0) >= 1 && Gb(0) <= 5 && repeatOn) Tell_TooWide(Order_RepeatCheck(ChartNo(), Date()));
  // a visit whose lines could not all be placed is not priced, and so not saved
  if (!Visit_Prepare(Date())) return End::Early;
  Calc_Reset(win);
  Yield();
  // an inpatient visit is priced from its admission day
  QString admission;
  if (Gb1_IsInpatient(Gb(0))) {
    IpInf_FindInGrid(win, Date());
    admission = IpInf_Inil;
  }
  // newborns and children under six: exemption case and code
  const int gb1 = Gb(0);
  const QString date = Date();
  if (Gb(2) != 8 && date >= QLatin1String("20060101") && gb1 >= 7 && gb1 <= 11 &&
      !w_.StatusPanel[3]->text().startsWith(QStringLiteral("계산불능"))) {
    const QString id = Trim(Rec_Person.Id).isEmpty() ? Cur_Jumin : Trim(Rec_Person.Id);
    const double age = Val(w_.StatusPanel[3]->text());
    QString d = date;
    if (Age_WithinDays(date, id, 27)) {
      if (Gb(2) != 24 && Gb(2) != 27) SetGb(2, 24);
      Dx().SetText(1, 8, date >= QLatin1String("20080101") && gb1 == 7 ? QStringLiteral("F005") : QStringLiteral("F004"));
    } else if (age < 6) {
      if (gb1 == 7 && date >= QLatin1String("20080101") && (Gb(2) == 24 || Gb(2) == 27) &&
          Trim(Dx().GetText(1, 8)).toUpper() == QLatin1String("F004")) {
        Msg_Box(Msg_Lines(QStringLiteral("본인면제 대상이 아니므로 진료구분을 변경합니다.[][]신생아의 동일 입원기간중의 본인부담 계산은 청구시 적용됩니다.")),
                vbOKOnly, QStringLiteral("확인"));
        SetGb(2, Gb(2) == 24 ? 0 : 19);
      } else if (Gb(2) != 24 && Gb(2) != 27) {
        SetGb(2, 24);
      }
      Dx().SetText(1, 8, QStringLiteral("F004"));
    } else if (Is_AgeDay(d, id, 6) && gb1 != 8) {
      Msg_Box(Dashed(date) + QStringLiteral("로부터 만 6세이상이므로 분리청구를 하셔야 합니다."));
    }
  }
  // a special-case diagnosis sets its code and case
  if (date >= QLatin1String("20020301") && Gb(0) == 1) {
    const QString mapped = Dis_SpecialCode(Dis_CodeNorm(Dx().GetText(1, 1)));
    if (!mapped.isEmpty()) {
      Dx().SetText(1, 8, mapped);
      SetGb(2, 21);
    }
  }
  // price the visit and mark its row on the list
  Room_DaysDone = 0;
  Sel_Code = ChartNo();
  Visit_Code = ChartNo();
  Visit_Jumin = Cur_Jumin;
  Visit_DefDay = Order().GetText(1, 2);
  QString d = date;
  SumPrice_Calc(win, d, admission, int16_t(Gb(0)), int16_t(Gb(1)), int16_t(Gb(2)), Visit_DefDay, int16_t(Gb(3)));
  Yield();
  ChtSumPrice_Hap(win, date, Gb(0), Gb(1), Gb(2), Gb(5));
  SumPrice_Sort(win);
  Yield();
  // a recalculation writes the chart only
  if (Calc_Mode != 0) {
    ChartWriteVisit v = Chart_WriteInput(w_);
    if (JointStep side; ListSub_Step(ChartNo(), date, w_.ChtComBo[0]->currentText(), Order(), QString(), &side) && !side.path.isEmpty()) v.alongside.push_back(std::move(side));
    if (!Audit_Step(&v)) return End::Early;
    if (JointStep row; VisitList_AmountsStep(ChartNo(), date, false, &row)) v.alongside.push_back(std::move(row));
    const bool written = ChtWrite(v);
    if (written) VisitList_Mirror(ChartNo(), date);
    wrote_ = written || wrote_;
    logged_ = written;
    return End::Common;
  }
  return Write_Part();
}

VisitSave::End VisitSave::Write_Part() {
  const QString chartNo = ChartNo(), date = Date();
  const int gb1 = Gb(0), gb3 = Gb(2);
  Yield();
  // outside prescription: orders checked, then its serial kept or taken
  outsideRx_ = Setting_DrugSeparationChoice() == QLatin1String("1") && OutRx_Issues(gb1, gb3);
  if (outsideRx_) {
    const QString answer = Ps_CheckOrders(View(), gb1);
    if (!answer.isEmpty()) {
      if (!answer.startsWith(QLatin1String("skip"))) Msg_Box(answer, vbExclamation, QStringLiteral("확인"));
      if (answer != QLatin1String("skip2")) w_.ChtSpView[ChtGrid::Order]->setFocus();
      return End::Early;
    }
    serial_ = Visit_SaveHooks.PsHead_Last(chartNo, date);
    if (Trim(serial_).isEmpty()) serial_ = Visit_SaveHooks.Ps_Save(chartNo, date, QString(), 0, &Order());
  }
  // a special case needs its special code, chosen from the list
  if ((In(Gb(2), {5, 20, 21, 25, 26}) || o9991_) && Trim(Dx().GetText(1, 8)).size() < 4) {
    Sel_Code.clear();
    FrmSpNum dlg(&w_);
    dlg.startRow = Gb(2) == 25 || Gb(2) == 26 ? 146 : 1;
    Show_Modal(&dlg);
    Dx().SetText(1, 8, Trim(Sel_Code));
  } else if (Gb(2) == 24 && Trim(Dx().GetText(1, 8)).size() < 4) {
    Sel_Code.clear();
    FrmSpNum dlg(&w_, true);
    Show_Modal(&dlg);
    Dx().SetText(1, 8, Trim(Sel_Code));
  }
  // whether the prescription was already sent
  Price_IssuedRx = false;
  Price_RxSent = Eps_On &&
                 Visit_SaveHooks.Pds_IsSent(Str_MidByte(date, 1, 8), Str_MidByte(serial_, 1, 5), Str_MidByte(chartNo, 1, 15));
  // a chart that could not be written is not settled: the stored visit (and its reservation) is as it was
  // the night-time marks of its lines, its itemised amounts, the patient's kinds and the audit row go
  // in the visit's own write: a kill leaves all of them or none
  ChartWriteVisit visit = Chart_WriteInput(w_);
  JointStep night;
  if (SimyaTime_Step(chartNo, date, Order(), &night)) visit.alongside.push_back(std::move(night));
  if (JointStep side; ListSub_Step(chartNo, date, w_.ChtComBo[0]->currentText(), Order(), QString(), &side) && !side.path.isEmpty()) visit.alongside.push_back(std::move(side));
  JointStep amounts;
  DbError amountsErr;
  if (!Clspr_Step(*w_.SumPriceSpread, chartNo, date, &amounts, &amountsErr)) {
    DbCheck_Tell(amounts.path, amountsErr);
    return End::Early;
  }
  if (!amounts.path.isEmpty()) visit.alongside.push_back(std::move(amounts));
  // the patient record takes the visit's kinds unless set not to
  if (!Setup_Yes(Setup_Ary(109)) && !general_)  // 챠트저장시 신상저장안함
    Person_SetGbSteps(chartNo, int16_t(Gb(0)), int16_t(keptGb3_), int16_t(keptGb6_), &visit.alongside);
  if (!Audit_Step(&visit)) return End::Early;
  // the reservation is marked arrived in the write that erases it with the visit
  if (JointStep arrived; YeYak_HakInStep(chartNo, date, &arrived) && !arrived.path.isEmpty())
    visit.alongside.push_back(std::move(arrived));
  // the drug review's medicines are known before the write: a visit without any has its review
  // memos removed in its own write (a reviewed one after the review's answer, below)
  Class_DUR dur;
  dur.Clear();
  dur.durJuMin = Trim(Rec_Person.Id).isEmpty() ? Cur_Jumin : Trim(Rec_Person.Id);
  const int medicines = Dur_FillMedicines(dur, Order(), lastRow_, Gb(0), [this](const QString& code) {
    return w_.SlipYb ? w_.SlipYb->YbText_Out(0, code) : QString();
  });
  if (JointStep memos; medicines == 0 && Dur_MemoStep(chartNo, date, &memos)) visit.alongside.push_back(std::move(memos));
  // the visit list's row takes the page's amounts in the same write: a kill before the settlement
  // leaves no row that shows the visit paid for amounts its page no longer holds
  if (JointStep row; VisitList_AmountsStep(chartNo, date, true, &row)) visit.alongside.push_back(std::move(row));
  if (!ChtWrite_Unreserve(std::move(visit))) return End::Early;
  VisitList_Mirror(chartNo, date);
  wrote_ = true;
  logged_ = true;
  w_.Visit_Dirty = false;
  w_.Visit_Saved = true;
  w_.OrderPage_Found = true;
  w_.OrderPage_Count = int16_t(Slip_PageCount(Cht_LineCount));
  // drug review of the visit's medicines
  Yield();
  if (medicines > 0) {
    dur.Check();
    if (dur.isDur) {
      const bool confirmed = HiraDur_Show(&w_, dur);
      if (!confirmed) {
        // The chart was written before the review, so the visit is kept whole rather than taken back:
        // its audit row went with the write, the visit list holds the visit unsettled, and the doctor hears it.
        ListWaitRow row;
        row.chartNo = chartNo;
        row.date = date;
        row.id = dur.durJuMin;
        row.name = Trim(w_.Text1->text());
        row.visitKind = int16_t(Gb(0));
        row.consultKind = int16_t(Gb(1));
        row.specialCase = int16_t(Gb(2));
        row.regKind = int16_t(Gb(5));
        row.room = Visit_Gb5;
        if (List_KeepUnsettled(row))
          Msg_Box(Msg_Lines(kReviewBackOut), vbInformation, QStringLiteral("확인"));
        return End::Early;
      }
    } else {
      if (dur.isShow) Msg_Box(dur.durMessage(), vbExclamation, QStringLiteral("의약품 처방/조제 지원시스템 경고 메시지"));
      // a review that did not run found nothing to clear: the stored reasons stay
      if (!dur.Failed()) Dur_MemoRemove(chartNo, date);
    }
  }
  // the settlement window
  w_.Close_Sw = false;
  Visit_SaveHooks.frmPrice_Show(w_);
  if (w_.Timer3) w_.Timer3->start();
  // send the electronic prescription the settlement issued
  if (Eps_On && Price_IssuedRx && outsideRx_)
    Visit_SaveHooks.Pds_Send(Str_MidByte(date, 1, 8), Str_MidByte(serial_, 1, 5), Str_MidByte(chartNo, 1, 15));
  // the claim memo of the special case, if set
  const int s487 = int(Val(Trim(Setup_Ary(487)).left(2)));  // 챠트저장시 특정내역 확인
  if (s487 == 2 || (s487 == 1 && !foundAtOpen_)) {
    const QString memo = ClaimMemo_Code(Order(), Gb(2), Dx().GetText(1, 8));
    if (!memo.isEmpty()) frmCgmemo_Show(w_, memo, QString());
  }
  // an inpatient chart copied to the following days, if set
  if (Setting_InpatientChartCopyOn() && Gb1_IsInpatient(Gb(0))) {
    if (copyDays_ < 0) copyDays_ = int(Val(Input_Box(QStringLiteral("몇일간 복사할까요?"), QStringLiteral("입원챠트 복사"))));
    if (copied_ < copyDays_) {
      ++copied_;
      const QDate saved = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
      const QString next = saved.addDays(1).toString(QStringLiteral("yyyyMMdd"));
      // the day just saved is named by its whole date: "+" and a day of the month alone would name
      // a day of the new month after a month's end
      w_.ChtMask[1]->SetText(next);
      Open_Patient(chartNo);
      Yield();
      for (int r = 2; r <= Order().MaxRows(); ++r) {
        if (!Trim(Order().GetText(r, 1)).isEmpty()) continue;
        Order().SetText(r, 1, QStringLiteral("+") + date);
        Order().SetActiveCell(r, 1);
        int key = vbKeyReturn;
        w_.ChtSp_KeyDown(ChtGrid::Order, key, 0);
        break;
      }
      Yield();
      return End::Next;
    }
  }
  After_Normal();
  return End::Common;
}

void VisitSave::Open_Patient(const QString& chartNo) {
  if (!w_.ChtMask_GotFocus(0)) return;
  w_.ChtMask[0]->SetText(chartNo);
  Yield();
  w_.ChtMask_KeyDown(0, vbKeyReturn);
  Yield();
}

void VisitSave::Refresh_Wait() {
  if (w_.Timer1) w_.Timer1->stop();
  w_.Side->DeGi_Refresh();
  if (w_.Timer1) w_.Timer1->start();
}

void VisitSave::Tell_Room() {
  const int room = w_.DeGiComBo[2] ? w_.DeGiComBo[2]->currentIndex() : 0;
  if (room > 0 && room != int(Setting_RoomNo())) WaitSys_Send(QStringLiteral("List"), 0, QString(), 0, 0);
  if (Save_Hold) {
    WaitSys_Send(QStringLiteral("List"), 0, QString(), 0, 0);
    return;
  }
  WaitSys_Send(QStringLiteral("Call"), 1, QString(), 0, 0);
  Yield();
  if (w_.Side->Wait.announce) w_.Side->Wait.announce(1);
}

void VisitSave::After_Normal() {
  const QString chartNo = ChartNo(), date = Date();
  // captured pictures
  Spread& pics = *w_.SpPicMemo;
  for (int c = 1; c <= pics.MaxCols(); ++c)
    if (!Trim(pics.GetText(2, c)).isEmpty())
      Visit_SaveHooks.Capture_Save(chartNo, date, c, pics.GetText(1, c));
  // the last visit date only moves forward
  Person_FieldTest(chartNo, QStringLiteral("lastymd"), date, QStringLiteral(">"));
  // the call board shows the patient, if set
  if (Setting_DisplayBoardChoice() == QLatin1String("2")) {
    CallWindow cw;
    cw.name = QStringLiteral("frmchart");
    cw.ChtDeGi = w_.ChtDeGi;
    cw.ChtMask0 = chartNo;
    cw.Text1 = w_.Text1->text();
    cw.CommBoard = w_.CommBoard.get();
    Call_Board(cw, Trim(w_.Text1->text()));
  }
  // done: back to the chart number, if set
  Bar(true);
  Yield();
  if (w_.Close_Sw && Setup_Yes(Setup_Ary(207))) w_.ChtMask[0]->setFocus();  // 저장후 전환자챠트 유지안함
  // the next patient: opened from the waiting list, picked from the ledger, or left to the doctor
  if (w_.ChtTab[4] && w_.ChtTab[4]->currentIndex() == 2) return;
  const int s138 = int(Val(Trim(Setup_Ary(138)).left(2)));  // 챠트 대기자 설정
  Spread& wait = *w_.ChtDeGi;
  if (s138 == 1) {
    QString next = Trim(wait.GetText(1, 7));
    if (next == chartNo) next = Trim(wait.GetText(2, 7));
    if (next.isEmpty()) return;
    Open_Patient(next);
    Refresh_Wait();
    Tell_Room();
  } else if (s138 == 2) {
    // the ledger's waiting-patients tab picks the next patient
    Sel_Mode = 0;
    Sel_Ymd = date;
    Sel_Code.clear();
    Sel_Name.clear();
    Sel_Etc.clear();
    List_Tab = 0;
    FrmList_Show(&w_);
    const QString chosen = Trim(Sel_Code);
    if (chosen.isEmpty()) {
      w_.ChtSpView[ChtGrid::Order]->setFocus();
    } else {
      Open_Patient(chosen);
      Refresh_Wait();
      Tell_Room();
    }
  } else {
    wait.SetActiveCell(1, 1);
    if (w_.ChtDeGiView) w_.ChtDeGiView->setFocus();
    Refresh_Wait();
    WaitSys_Send(QStringLiteral("List"), 0, QString(), 0, 0);
  }
  // a held patient whose time has come is told, if set
  if (Setting_HeldPatientCallNoticeOn() && w_.Side->Wait.alarm)
    w_.Side->Wait.alarm(DeGi_HoldAlarm(wait, Clock_Now().toString(QStringLiteral("HH:mm:ss"))));
}

void VisitSave::Common_End() {
  // every way that reaches here may have written the chart; a write of this pass holds its audit row
  if (!logged_ && !ChartNo().isEmpty() && !Date().isEmpty()) ListLog_Write(ChartNo(), Date(), QStringLiteral("B"));
  // a prescription sent in this save is no longer pending
  if (Eps_On && Pds_LastOk && outsideRx_)
    Visit_SaveHooks.PsHead_SendClear(Str_MidByte(Date(), 1, 8), Str_MidByte(serial_, 1, 5), Str_MidByte(ChartNo(), 1, 15));
  Bar(true);
  Yield();
}

}  // namespace

void frmchart::Visit_Save(int col) {
  VisitSave save(*this, col);
  save.Run();
  Save_Hold = false;
}

}  // namespace qel
