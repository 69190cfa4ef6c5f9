// The demo clinic's previous month: about two hundred visits registered at the reception window,
// charted, priced and saved in the chart window and settled at the desk, each through the programs'
// own routines (offscreen windows, the clock set to the visit), so that the claim program has a
// month to claim on at its first start.
#include "programs/demo_month.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "chart/frmchart.h"
#include "chart/chart_program.h"
#include "chart/order_grid.h"
#include "chart/price_joint.h"
#include "chart/visit_save.h"
#include "claim/claim_program.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_exam_list.h"
#include "core/hook_table.h"
#include "core/patient_helpers.h"
#include "core/paths.h"
#include "core/schema_base.h"
#include "core/app_build.h"
#include "core/startup_tables.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/frm_list.h"
#include "desk/prescription/frm_yak_paper.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/price_chart.h"
#include "fee/calc_state.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "statistics/drugfee/stock_list.h"
#include "statistics/drugfee/usage_search.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {
namespace {

struct DemoOrder {
  const char* code;
  const char* dos;
  const char* day;
};
struct DemoCare {
  const char* dis;
  std::vector<DemoOrder> orders;
};

// What an internal-medicine clinic sees in a month, by the patient's complaint.
const std::vector<DemoCare>& Demo_Cares() {
  static const std::vector<DemoCare> cares = {
      {"J00", {{"640001", "3", "3"}, {"641002", "3", "3"}}},
      {"J06.9", {{"640001", "3", "3"}, {"646007", "1", "1"}, {"B1010", "1", "1"}}},
      {"J20.9", {{"643004", "3", "5"}, {"641002", "3", "5"}}},
      {"K29.7", {{"642003", "3", "3"}}},
      {"I10", {{"644005", "1", "30"}}},
      {"E11.9", {{"645006", "2", "30"}, {"B2570", "1", "1"}}},
      {"E78.5", {{"C3750", "1", "1"}, {"644005", "1", "30"}}},
      {"M54.5", {{"MM010", "1", "1"}, {"640001", "2", "3"}}},
      {"K52.9", {{"642003", "3", "2"}, {"B0001", "1", "1"}}},
      {"R51", {{"640001", "3", "2"}}},
  };
  return cares;
}

const char* const kFamily[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신"};
const char* const kGiven[] = {"민준", "서연", "도윤", "지우", "하준", "서윤", "은우", "하은", "지호", "민서",
                              "예준", "지민", "현우", "수아", "준서", "다은", "건우", "채원", "우진", "지아"};

// A resident number of the birth date whose check digit is right.
QString Demo_Rrn(int year, int month, int day, bool female, int serial) {
  QString d = QStringLiteral("%1%2%3").arg(year % 100, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))
                  .arg(day, 2, 10, QLatin1Char('0'));
  d += QString::number(year >= 2000 ? (female ? 4 : 3) : (female ? 2 : 1));
  d += QStringLiteral("%1").arg(10000 + serial % 90000, 5, 10, QLatin1Char('0')).right(5);
  static const int w[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += d.at(i).digitValue() * w[i];
  return d + QString::number((11 - sum % 11) % 10);
}

// The neighbourhoods the clinic's patients live in (six-digit postal codes), for the direct mail by area.
struct DemoArea {
  const char* post;
  const char* addr;
};
const DemoArea kAreas[] = {{"135080", "서울특별시 강남구 역삼동"}, {"135010", "서울특별시 강남구 논현동"},
                           {"135280", "서울특별시 강남구 대치동"}, {"135270", "서울특별시 강남구 도곡동"},
                           {"137070", "서울특별시 서초구 서초동"}, {"138050", "서울특별시 송파구 방이동"}};

struct DemoVisit {
  QDate date;
  QTime time;
  int patient = 0;  // index into the patients
  int care = 0;
};

// The chart window as the demo works it: loaded and shown; the demo's making is no working day, so
// no backup question when the window closes. False (with the reason) when it cannot open.
bool DemoChart_Open(frmchart& w, QString* err) {
  w.Form_Load(QString());
  if (w.Unloaded()) {
    *err = QStringLiteral("챠트 화면을 열 수 없습니다.");
    return false;
  }
  w.show();
  Setup_Ary(47).clear();
  Setup_Ary(72).clear();
  return true;
}

// The orders entered into the chart's order grid from row 2, each code with Enter as the doctor enters
// it, then its dose and days; a drug takes its times a day as its usage.
void DemoChart_Orders(frmchart& w, const std::vector<DemoOrder>& orders) {
  Spread& o = *w.ChtSp[ChtGrid::Order];
  int row = 2;
  for (const DemoOrder& d : orders) {
    o.SetText(row, OrdCol::Code, QString::fromUtf8(d.code));
    o.SetActiveCell(row, OrdCol::Code);
    int key = vbKeyReturn;
    w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
    o.SetText(row, OrdCol::Dos, QString::fromUtf8(d.dos));
    o.SetText(row, OrdCol::Day, QString::fromUtf8(d.day));
    if (QByteArray(d.code).startsWith("64")) o.SetText(row, OrdCol::Usage, QString::fromUtf8(d.dos) + "T");
    ++row;
  }
}

// The chart opens the patient's visit of the day as the doctor does: chart number, date, Enter.
void DemoChart_Visit(frmchart& w, const QString& chartNo, const QDate& day) {
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText(chartNo);
  w.ChtMask[1]->SetText(day.toString(QStringLiteral("yyyyMMdd")));
  w.ChtMask_KeyDown(0, vbKeyReturn);
  QCoreApplication::processEvents();
}

// The chart's save of the open visit, which hands it to the desk's settlement.
void DemoChart_Save(frmchart& w) {
  w.Visit_Dirty = true;
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  QCoreApplication::processEvents();
}

// The desk's hooks of the chart program, as its main() installs them.
void DemoChart_DeskHooks() {
  Ledger_Install();
  PriceChart_Install();
  YakPaper_Install();
}

// The desk's settlement of the visit the chart hands over, worked by `work`.
void DemoChart_Settle(frmchart& c, const std::function<void(frmPrice&)>& work) {
  PriceChart pc;
  PriceChart_Fill(c, pc);
  frmPrice price(pc, &c);
  price.Form_Activate();
  work(price);
}

// The diagnosis typed into the first row as the doctor types it, so it takes its name from the
// disease master.
void DemoChart_Diagnosis(frmchart& w, const QString& code) {
  Spread& dx = *w.ChtSp[ChtGrid::Dis];
  dx.SetText(1, 1, code);
  dx.SetActiveCell(1, 1);
  int key = vbKeyReturn;
  w.ChtSp_KeyDown(ChtGrid::Dis, key, 0);
}

// The claim window's tab on the month's insured outpatients, chosen as the claim clerk chooses them:
// year, month, "보험외래", and the period they give.
void DemoClaim_Month(frmAskInf& w, int tab, const QDate& month) {
  const int a = 4 * tab;
  w.SSTab1->setCurrentIndex(tab);
  w.SSTab1_Click(tab);
  w.AskComBo_[size_t(a + 2)]->setCurrentIndex(
      w.AskComBo_[size_t(a + 2)]->findText(QString::number(month.year()) + QStringLiteral("년")));
  w.AskComBo_Click(a + 2);
  w.AskComBo_[size_t(a + 3)]->setCurrentIndex(month.month() - 1);
  w.AskComBo_Click(a + 3);
  w.AskComBo_[size_t(a + 1)]->setCurrentIndex(4);  // 보험외래
  w.AskComBo_Click(a + 1);
  w.AskPeriod_Set();
}

}  // namespace

bool Demo_Month(const QDate& today, QString* err) {
  const QDate first(today.year(), today.month(), 1);
  const QDate from = first.addMonths(-1), to = first.addDays(-1);
  Load_Holidays();
  // the patients: the first visit makes them, some come back
  struct Patient {
    QString chartNo, name, rrn;
  };
  std::vector<Patient> patients;
  std::vector<DemoVisit> visits;
  uint32_t seed = 2026;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (QDate d = from; d <= to; d = d.addDays(1)) {
    if (d.dayOfWeek() == 7 || Is_Holiday(d.toString(QStringLiteral("yyyyMMdd")))) continue;
    const int count = d.dayOfWeek() == 6 ? 5 : 9;
    for (int k = 0; k < count; ++k) {
      DemoVisit v;
      v.date = d;
      v.time = QTime(9, 10).addSecs(k * 37 * 60);
      const bool back = !patients.empty() && next(3) == 0;
      if (back) {
        v.patient = int(next(uint32_t(patients.size())));
      } else {
        Patient p;
        const int n = int(patients.size());
        p.name = QString::fromUtf8(kFamily[next(14)]) + QString::fromUtf8(kGiven[next(20)]);
        p.rrn = Demo_Rrn(1945 + int(next(60)), 1 + int(next(12)), 1 + int(next(28)), next(2) == 1, 31 * n + 7);
        patients.push_back(p);
        v.patient = n;
      }
      v.care = int(next(uint32_t(Demo_Cares().size())));
      visits.push_back(v);
    }
  }

  Dialog_Script quiet;  // every message of the runs takes its default answer
  // 1. The reception registers each visit on its day.
  {
    App_Build = AppBuild::Qel_Person;
    Clock_Set(QDateTime(from, QTime(9, 0)));
    frmperson w;
    w.Form_Load();
    if (w.Unloaded()) {
      *err = QStringLiteral("접수 화면을 열 수 없습니다.");
      return false;
    }
    w.show();
    for (const DemoVisit& v : visits) {
      Clock_Set(QDateTime(v.date, v.time));
      Patient& p = patients[size_t(v.patient)];
      // serial chart numbers (setting 71), in the order the patients first came
      if (p.chartNo.isEmpty()) p.chartNo = QString::number(v.patient + 1);
      w.PersonMask[0]->setFocus();
      w.PersonMask[0]->SetText(p.chartNo);
      w.PersonMask_KeyDown(0, vbKeyReturn, 0);
      if (Trim(w.PersonText[0]->text()).isEmpty()) {
        w.PersonText[0]->setText(p.name);
        w.PersonMask[2]->SetText(p.rrn);
        // address and telephone, so that the direct mail finds the patient by area
        const DemoArea& area = kAreas[size_t(v.patient) % std::size(kAreas)];
        w.PersonMask[3]->SetText(QString::fromLatin1(area.post));
        w.PersonText[2]->setText(QString::fromUtf8(area.addr));
        w.PersonText[3]->setText(QStringLiteral("%1-%2").arg(100 + v.patient * 37 % 800).arg(1 + v.patient % 19));
        w.PersonText[1]->setText(QStringLiteral("02-5%1-%2").arg(10 + v.patient % 90).arg(1000 + v.patient * 7919 % 9000));
        w.PersonText[8]->setText(QStringLiteral("010-%1-%2").arg(2000 + v.patient * 131 % 8000).arg(1000 + v.patient * 577 % 9000));
        w.PersonCombo[0]->setCurrentIndex(1);  // 01.보험외래
        Spread& ins = *w.PersonSpread[0];
        ins.ClearRange(1, 1, kInsRows, ins.MaxCols(), true);
        ins.SetText(kInsRows, kInsDate, QStringLiteral("2020-01-02"));
        ins.SetText(kInsRows, kInsCode, QStringLiteral("31000000"));
        ins.SetText(kInsRows, kInsCard, QStringLiteral("%1").arg(50000000000LL + v.patient * 7919LL));
        ins.SetText(kInsRows, kInsPnm, p.name);
        ins.SetValue(kInsRows, kInsRelation, QStringLiteral("0"));
        ins.SetValue(kInsRows, kInsKind, QStringLiteral("3"));
      }
      w.PersonMask[1]->SetText(v.date.toString(QStringLiteral("yyyyMMdd")));
      w.ChtComSpread_ButtonClicked(4, 1, 0);  // 접수 (Insert)
      QCoreApplication::processEvents();
    }
    w.close();
    Data_CloseAll();
  }

  // 2. The chart opens each visit, enters the care and saves it; the desk settles it at once.
  App_Build = AppBuild::Qel;
  Setup_Ary.Clear();
  Clock_Set(QDateTime(from, QTime(9, 0)));
  frmchart w;
  const ChartHooks_Held chartHooks(w);  // the chart program's table, as its main() fills it
  if (!DemoChart_Open(w, err)) return false;
  // the chart program's hooks, as its main() installs them; the desk then settles without printing
  DemoChart_DeskHooks();
  int settled = 0;
  Visit_SaveHooks.frmPrice_Show = [&settled](frmchart& c) {
    DemoChart_Settle(c, [&settled](frmPrice& price) {
      price.InPriceSpread->SetText(5, 2, QString::number(qint64(Sum_Bonin)));
      price.PrintComBo->setCurrentIndex(9);  // 출력안함: the month is settled, not printed again
      price.PosCheck->setChecked(false);
      price.PrtCheck->setChecked(false);
      price.PriceCheck->setChecked(false);
      price.ComboCb->setCurrentIndex(0);
      price.Price_PrintSave();
      if (price.Unloaded()) ++settled;
    });
  };
  for (const DemoVisit& v : visits) {
    Clock_Set(QDateTime(v.date, v.time.addSecs(20 * 60)));
    const Patient& p = patients[size_t(v.patient)];
    DemoChart_Visit(w, p.chartNo, v.date);
    const DemoCare& care = Demo_Cares()[size_t(v.care)];
    // typed as the doctor types it, so the diagnosis takes its name from the disease master
    DemoChart_Diagnosis(w, QString::fromUtf8(care.dis));
    DemoChart_Orders(w, care.orders);
    DemoChart_Save(w);
  }
  Visit_SaveHooks = VisitSaveHooks{};
  w.close();
  Data_CloseAll();
  Clock_Set(QDateTime());
  if (settled < int(visits.size()) * 9 / 10) {
    *err = QStringLiteral("지난달 진료 %1건 중 %2건만 수납되었습니다.").arg(visits.size()).arg(settled);
    QStringList said = quiet.Messages();
    said.removeDuplicates();
    if (!said.isEmpty()) *err += "\n" + said.mid(0, 8).join(QStringLiteral("\n"));
    return false;
  }
  return true;
}

bool Demo_WardStay(const QString& chartNo, const QDate& today, QString* err) {
  const QDate first(today.year(), today.month(), 1);
  // an appendectomy for acute appendicitis on the day of admission, a stay of the DRG groups, then
  // the ward's days: each with its room, three meals, an injection and the tablets
  const std::vector<DemoOrder> firstDay = {{"B1010", "1", "1"}, {"G2101", "1", "1"}, {"Q2860", "1", "1"},
                                          {"KK020", "1", "1"}, {"646007", "1", "1"}, {"640001", "3", "1"},
                                          {"AB220", "1", "1"}, {"FV110", "3", "1"}};
  const std::vector<DemoOrder> otherDays = {{"KK020", "1", "1"}, {"646007", "1", "1"}, {"640001", "3", "1"},
                                            {"AB220", "1", "1"}, {"FV110", "3", "1"}};
  App_Build = AppBuild::Qel;
  Setup_Ary.Clear();
  Dialog_Script quiet;  // every message of the days takes its default answer
  Clock_Set(QDateTime(first, QTime(9, 0)));
  frmchart w;
  const ChartHooks_Held chartHooks(w);  // the chart program's table, as its main() fills it
  if (!DemoChart_Open(w, err)) return false;
  // admitted as the reception admits him: an insured inpatient of a DRG stay
  Person_SetGb(chartNo, 7, 8, -1);
  DemoChart_DeskHooks();
  int settled = 0;
  Visit_SaveHooks.frmPrice_Show = [&settled](frmchart& c) {
    DemoChart_Settle(c, [&settled](frmPrice& price) {
      // an inpatient day is paid at the ward: the day is settled with nothing received, not printed
      price.InPriceSpread->SetText(5, 2, QStringLiteral("0"));
      price.PrintComBo->setCurrentIndex(9);
      price.Price_SaveOnly();
      if (price.Unloaded()) ++settled;
    });
  };
  int days = 0;
  QString wrong;
  for (QDate d = first; d <= today; d = d.addDays(1)) {
    ++days;
    Clock_Set(QDateTime(d, QTime(10, 0)));
    DemoChart_Visit(w, chartNo, d);
    if (w.ChtComBo[0]->currentIndex() != 7 || w.ChtComBo[2]->currentIndex() != 8) {
      wrong = d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(": ") + w.ChtComBo[0]->currentText() +
              QStringLiteral(" / ") + w.ChtComBo[2]->currentText();
      break;
    }
    // the stay's diagnosis replaces what his last visit left in the grid
    if (Trim(w.ChtSp[ChtGrid::Dis]->GetText(1, 1)) != QLatin1String("K35.8")) {
      w.ChtSp_Clear(ChtGrid::Dis);
      DemoChart_Diagnosis(w, QStringLiteral("K35.8"));
    }
    DemoChart_Orders(w, d == first ? firstDay : otherDays);
    DemoChart_Save(w);
  }
  Visit_SaveHooks = VisitSaveHooks{};
  w.close();
  Data_CloseAll();
  Clock_Set(QDateTime());
  // every day of the stay is a priced DRG inpatient page of the month
  int pages = 0;
  double priced = 0;
  if (auto db = Database::Open(Trim(Setup_ReadMain(30)) + first.toString(QStringLiteral("yyMM")) + QStringLiteral(".mdb"),
                               Database::ReadOnly)) {
    Query q(*db, QStringLiteral("select count(distinct ymd), sum(bu) from slip where code = ? and gb1 = 7 and gb3 = 8 and "
                                "ymd >= ? and ymd <= ?"));
    q.BindAll({chartNo, first.toString(QStringLiteral("yyyyMMdd")), today.toString(QStringLiteral("yyyyMMdd"))});
    if (q.Next()) {
      pages = q.Value(0).toInt();
      priced = q.Value(1).toDouble();
    }
  }
  if (wrong.isEmpty() && pages == days && settled == days && priced > 0) return true;
  *err = QStringLiteral("입원 %1일 중 %2일만 저장되었습니다 (수납 %3일, 본인부담 %4).").arg(days).arg(pages).arg(settled).arg(priced);
  if (!wrong.isEmpty()) *err += QStringLiteral("\n입원 구분이 아닙니다: ") + wrong;
  QStringList said = quiet.Messages();
  said.removeDuplicates();
  if (!said.isEmpty()) *err += "\n" + said.mid(0, 8).join(QStringLiteral("\n"));
  return false;
}

namespace {

// The clinic's set prescriptions: key, title, diagnoses, and per line code, dose, days, usage.
struct DemoSet {
  const char* key;
  const char* title;
  std::vector<const char*> dis;
  std::vector<DemoOrder> orders;
};

}  // namespace

bool Demo_SetPrescriptions(const QDate& today, QString* err) {
  App_Build = AppBuild::Qel;
  Setup_Ary.Clear();
  const QString setPre = Setup_ReadMain(34);
  if (setPre.isEmpty()) return true;
  {
    DbError e;
    auto db = Database::Open(setPre + QStringLiteral(".mdb"), Database::Create, &e);
    if (!db) {
      *err = setPre + QStringLiteral(".mdb: ") + e.text;
      return false;
    }
    if (db->TableExists(QStringLiteral("slip")) && db->Scalar(QStringLiteral("select count(*) from slip")).toInt() > 0)
      return true;  // a demo made before keeps its sets
    for (int16_t table : {39, 41, 43})
      if (!db->TableExists(table == 39 ? QStringLiteral("dis") : table == 41 ? QStringLiteral("slip") : QStringLiteral("present")) &&
          !Schema_CreateTable(*db, table, &e)) {
        *err = setPre + QStringLiteral(".mdb: ") + e.text;
        return false;
      }
  }
  static const std::vector<DemoSet> sets = {
      {"COLD", "감기", {"J00"}, {{"640001", "3", "3"}, {"641002", "3", "3"}}},
      {"HTN", "고혈압", {"I10"}, {{"644005", "1", "30"}}},
      {"DM", "당뇨", {"E11.9"}, {{"645006", "2", "30"}, {"B2570", "1", "1"}}},
  };
  Dialog_Script quiet;
  Clock_Set(QDateTime(today, QTime(8, 0)));
  frmchart w;
  const ChartHooks_Held chartHooks(w);  // the chart program's table, as its main() fills it
  if (!DemoChart_Open(w, err)) return false;
  // Each set is typed into the empty chart (no patient) and kept by the command bar's "약속" save:
  // the first order row holds its key and title, the lines below it are typed as the doctor types them.
  for (const DemoSet& set : sets) {
    w.ChtSp_Clear(ChtGrid::Dis);
    w.ChtSp_Clear(ChtGrid::Order);
    Spread& dx = *w.ChtSp[ChtGrid::Dis];
    int row = 1;
    for (const char* d : set.dis) {
      dx.SetText(row, 1, QString::fromUtf8(d));
      dx.SetActiveCell(row, 1);
      int key = vbKeyReturn;
      w.ChtSp_KeyDown(ChtGrid::Dis, key, 0);
      ++row;
    }
    Spread& o = *w.ChtSp[ChtGrid::Order];
    DemoChart_Orders(w, set.orders);
    o.SetText(1, 1, QString::fromLatin1(set.key));
    o.SetText(1, 2, QString::fromUtf8(set.title));
    o.SetText(1, 3, QString());
    w.ChtComSpread_ButtonClicked(5, 1, 0);
    QCoreApplication::processEvents();
  }
  w.ChtSp_Clear(ChtGrid::Dis);
  w.ChtSp_Clear(ChtGrid::Order);
  w.close();
  Data_CloseAll();
  Clock_Set(QDateTime());
  auto db = Database::Open(setPre + QStringLiteral(".mdb"), Database::ReadOnly);
  const int kept = db ? db->Scalar(QStringLiteral("select count(*) from slip")).toInt() : 0;
  if (kept < int(sets.size())) {
    *err = QStringLiteral("약속처방 %1개 중 %2개만 저장되었습니다.").arg(sets.size()).arg(kept);
    const QStringList said = quiet.Messages();
    if (!said.isEmpty()) *err += "\n" + said.mid(0, 8).join(QStringLiteral("\n"));
    return false;
  }
  return true;
}

bool Demo_MonthClaim(const QDate& today, QString* err) {
  const QDate month = QDate(today.year(), today.month(), 1).addMonths(-1);
  App_Build = AppBuild::Qel_Ask;
  Setup_Ary.Clear();
  const QString general = Setup_ReadMain(33) + month.toString(QStringLiteral("yyMM")) + QStringLiteral(".mdb");
  if (QFile::exists(Path_Local(general))) return true;
  Dialog_Script quiet;
  Clock_Set(QDateTime(today, QTime(8, 10)));
  bool ok = false;
  // closing the claim window ends the claim program; here the demo goes on
  const std::function<void()> endHook = App_EndHook;
  App_EndHook = [] {};
  {
    frmAskInf w;
    const HookTable hooks = ClaimProgram_Hooks(w);
    w.Form_Load();
    if (!w.Unloaded()) {
      // the printing tab: the insured outpatients of the month, opened and run as the claim clerk does
      DemoClaim_Month(w, 1, month);
      w.AskCom_Click(17);  // 열기
      if (w.ChoSpread(3)->MaxRows() > 0) w.AskCom_Click(3);  // 외래
      ok = true;
    }
    w.close();
  }
  App_EndHook = endHook;
  Data_CloseAll();
  Clock_Set(QDateTime());
  auto db = ok ? Database::Open(general, Database::ReadOnly) : nullptr;
  if (!db || db->Scalar(QStringLiteral("select count(*) from ask_head")).toInt() == 0) {
    *err = general + QStringLiteral(": 지난달 청구가 만들어지지 않았습니다.");
    const QStringList said = quiet.Messages();
    if (!said.isEmpty()) *err += "\n" + said.mid(0, 8).join(QStringLiteral("\n"));
    return false;
  }
  return true;
}

bool Demo_MonthClaimFiles(const QDate& today, QString* err) {
  const QDate month = QDate(today.year(), today.month(), 1).addMonths(-1);
  const QString yymm = month.toString(QStringLiteral("yyMM"));
  App_Build = AppBuild::Qel_Ask;
  Setup_Ary.Clear();
  // the files of the diskette tab (setting 41) and of the EDI tab (setting 42)
  const QDir diskDir(Path_Local(Setup_ReadMain(41))), ediDir(Path_Local(Setup_ReadMain(42)));
  const bool diskThere = !diskDir.entryList({yymm + QStringLiteral("*")}, QDir::Files).isEmpty();
  const bool ediThere = !ediDir.entryList({yymm + QStringLiteral("*")}, QDir::Files).isEmpty();
  if (diskThere && ediThere) return true;  // a demo made before keeps its own
  Dialog_Script quiet;
  Clock_Set(QDateTime(today, QTime(8, 20)));
  const std::function<void()> endHook = App_EndHook;
  App_EndHook = [] {};
  QStringList failed;
  {
    frmAskInf w;
    const HookTable hooks = ClaimProgram_Hooks(w);
    w.Form_Load();
    if (w.Unloaded()) failed << QStringLiteral("청구 화면을 열 수 없습니다.");
    // the diskette tab, then the EDI tab: the insured outpatients of the month, opened and written
    // as the claim clerk does; the doctor's working days are the ones the dialog proposes
    const struct {
      int tab, open, write;
      bool there;
      const char* what;
    } runs[] = {{2, 15, 12, diskThere, "디스켓"}, {3, 16, 18, ediThere, "EDI"}};
    for (const auto& run : runs) {
      if (w.Unloaded() || run.there) continue;
      DemoClaim_Month(w, run.tab, month);
      w.AskCom_Click(run.open);
      if (w.ChoSpread(run.tab * 2 + 1)->MaxRows() == 0) {
        failed << QStringLiteral("%1: 지난달 청구 목록이 비었습니다.").arg(QLatin1String(run.what));
        continue;
      }
      quiet.Modal([month](QWidget* win) {
        auto& d = *static_cast<FrmExamList*>(win);
        if (d.Sp_List->MaxRows() < 1) d.Sp_List->SetMaxRows(1);
        if (Trim(d.Sp_List->GetText(1, 1)).isEmpty()) d.Sp_List->SetText(1, 1, Trim(Setup_ReadMain(11)));
        if (Trim(d.Sp_List->GetText(1, 2)).isEmpty()) d.Sp_List->SetText(1, 2, Trim(Setup_ReadMain(3)));
        if (Val(d.Sp_List->GetText(1, 3)) <= 0)
          d.Sp_List->SetText(1, 3, QString::number(std::max<int>(1, ExamList_ChartDays(month.toString(QStringLiteral("yyyyMM"))))));
        d.Cmd_ExamList_Click(0);
      });
      const int said = int(quiet.Messages().size());
      w.MastCom_Click(run.write);  // 일반청구
      const QStringList after = quiet.Messages().mid(said);
      if (after.isEmpty() || !after.last().startsWith(QStringLiteral("완료!")))
        failed << QStringLiteral("%1: %2").arg(QLatin1String(run.what), after.join(QStringLiteral(" / ")));
    }
    w.close();
  }
  App_EndHook = endHook;
  Data_CloseAll();
  Clock_Set(QDateTime());
  if (failed.isEmpty() && !diskDir.entryList({yymm + QStringLiteral("*")}, QDir::Files).isEmpty() &&
      !ediDir.entryList({yymm + QStringLiteral("*")}, QDir::Files).isEmpty())
    return true;
  *err = QStringLiteral("지난달 청구 파일이 만들어지지 않았습니다.\n") + failed.join(QStringLiteral("\n"));
  return false;
}

bool Demo_MonthStock(const QDate& today, QString* err) {
  const QDate first(today.year(), today.month(), 1);
  const QString from = first.addMonths(-1).toString(QStringLiteral("yyyyMMdd"));
  const QString to = first.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
  App_Build = AppBuild::QelTable;
  Setup_Ary.Clear();
  Dialog_Script quiet;
  if (!Tbl_Setup_Load(0)) {
    *err = QStringLiteral("재고: 통계 프로그램의 설정을 읽을 수 없습니다.");
    return false;
  }
  const QString path = Stock_DbPath();
  if (path.isEmpty() || !File_Exists(path)) return true;  // a clinic without the stock program
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) {
    *err = path + QStringLiteral(": ") + e.text;
    return false;
  }
  // written once: the month's usage rows are the month's last day with nothing received
  if (db->Scalar(QStringLiteral("select count(*) from stocklist where ymd = ? and cnt = 0 and muse > 0"), {to}, &e).toInt() > 0)
    return true;
  // the drugs the stock keeps, each with the supplier of its first delivery
  std::vector<std::pair<QString, QString>> drugs;
  {
    Query q(*db, QStringLiteral("select mcode, min(hcode) from stocklist where mcode <> '' group by mcode order by mcode"));
    while (q.Next()) drugs.emplace_back(Trim(q.Value(0).toString()), Trim(q.Value(1).toString()));
    if (q.Error().Failed()) {
      *err = path + QStringLiteral(": ") + q.Error().text;
      return false;
    }
  }
  // the month's use as the usage window counts it, from the same order pages
  UsageInput in;
  in.fromDate = from;
  in.toDate = to;
  for (const auto& d : drugs) in.entries << d.first;
  Spread day;
  UsageDay_Layout(day);
  Usage_Search(day, in);
  QHash<QString, double> used;
  for (int r = 1; r <= day.MaxRows(); ++r) used[Trim(day.GetText(r, 4))] += Val(day.GetText(r, 9));
  if (!db->Begin(&e)) {
    *err = path + QStringLiteral(": ") + e.text;
    return false;
  }
  for (const auto& [code, supplier] : drugs) {
    const double n = used.value(code);
    if (n <= 0) continue;
    if (!db->Exec(QStringLiteral("insert into stocklist (mcode, hcode, ymd, cnt, hal, muse, ause) values (?, ?, ?, 0, 0, ?, 0)"),
                  {code, supplier, to, n}, &e)) {
      db->Rollback();
      *err = path + QStringLiteral(": ") + e.text;
      return false;
    }
  }
  if (!db->Commit(&e)) {
    *err = path + QStringLiteral(": ") + e.text;
    return false;
  }
  return true;
}

}  // namespace qel
