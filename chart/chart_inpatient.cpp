#include "chart/chart_inpatient.h"

#include <QFile>
#include <algorithm>

#include "chart/order_grid.h"
#include "chart/visit_classify.h"
#include "core/patient_helpers.h"
#include "core/joint_write.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/person_checks.h"
#include "reception/wait_edit.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

struct RowDesign {
  int row;
  const char* title;
  const char* list;  // tab-separated entries of a list row; nullptr for a text row
};

// The rows as the grid shows them; a list row is saved as the number its entry begins with.
constexpr RowDesign kRows[] = {
    {IpRow::Bun, "입원구분",
     " \t1.보험입원\t2.자보통원\t3.자보입원\t4.산재통원\t5.산재입원\t6.공상통원\t7.공상입원\t8.보호1입원\t9.보호2입원"},
    {IpRow::Inil, "입원(통원)최초일자", nullptr},
    {IpRow::Outil, "퇴원(통원끝)일자", nullptr},
    {IpRow::Jinkulga, "진단결과", "0.기타\t1.계속\t2.이송\t3.회송\t4.사망\t5.기타\t9.퇴원"},
    {IpRow::Ward, "입원실  구분1", nullptr},
    {IpRow::Room, "입원실  구분2", nullptr},
    {IpRow::ChoStart, "청구 시작 일자", nullptr},
    {IpRow::ChoEnd, "청구  끝   일자", nullptr},
    {IpRow::AsCode, "청구년월", nullptr},
    {IpRow::AsCodeBun, "조합분류", "0.분류없슴.\t1.연합회\t2.의료보호\t3.관리공단\t4.기타"},
    {IpRow::Approval, "보호승인번호", nullptr},
    {IpRow::ApprovalButton, "승인요청/취소", nullptr},
    {IpRow::Nurse, "담담간호사", nullptr},
    {IpRow::Doctor, "담담의", nullptr},
    {IpRow::Discharged, "퇴원 확인", nullptr},
    {IpRow::Startil, "진료개시일자(산재)", nullptr},
    {IpRow::Sungil, "요양승인일자(산재)", nullptr},
    {IpRow::Balil, "재해발생일자(산재)", nullptr},
    {IpRow::Chirokulga, "치료구분(산재)", " \t1.치유\t2.사망\t3.전원\t4.중지\t5.계속\t6.요양중사망\t7.특진"},
    {IpRow::Dispart, "상병부위(산재-1두부 2상지부 3체간부 4수족부 5하지부)", nullptr},
    {IpRow::Office, "사업체명(산재)", nullptr},
    {IpRow::SanSaup, "사업체기호(산재)", nullptr},
    {IpRow::SanYoyang, "요양관리지사(산재)", nullptr},
    {IpRow::SanKind, "산재 진료구분", "0.분류없음\t3.특진\t5.정밀진단\t7.진폐"},
    {IpRow::SanAfter, "산재 후유증상", "0.분류없음\t1.후유증상청구"},
    {26, "요양급여비용총액", nullptr},
    {27, "본인부담금", nullptr},
    {28, "청구액", nullptr},
    {29, "상한액초과금", nullptr},
    {30, "본인실부담금", nullptr},
};

constexpr int kDateRows[] = {IpRow::Inil, IpRow::Outil, IpRow::ChoStart, IpRow::ChoEnd,
                             IpRow::Startil, IpRow::Sungil, IpRow::Balil};

constexpr int kEpisodeColumns = 5;

int16_t First_Number(const Spread& g, int r, int c, int chars) { return int16_t(Val(Left(Cell(g, r, c), chars))); }

// A date cell as stored: "" for an empty cell, yyyymmdd for a day written with or without dashes,
// dots or slashes; false for anything else.
bool Date_Stored(const QString& shown, QString* ymd) {
  QString t = Trim(shown);
  for (const char* sep : {"-", ".", "/"}) t.remove(QLatin1String(sep));
  t = Trim(t);
  if (t.isEmpty()) {
    ymd->clear();
    return true;
  }
  if (!Ymd_IsDate(t)) return false;
  *ymd = t;
  return true;
}

QString Dashed_Ymd(const QString& ymd) {
  return ymd.size() == 8 ? ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + ymd.mid(6, 2) : ymd;
}

void Row12_Kind(Spread& g, int c, bool button, const QString& office) {
  g.SetRow(IpRow::ApprovalButton);
  g.SetCol(c);
  if (button) {
    g.SetCellType(CellType::Button);
    g.SetTypeButtonText(office.isEmpty() ? QStringLiteral("승인요청") : QStringLiteral("승인취소"));
  } else {
    g.SetCellType(CellType::Edit);
  }
}

}  // namespace

void IpInf_Design(Spread& g) {
  if (g.MaxRows() < IpRow::Last) g.SetMaxRows(IpRow::Last);
  if (g.MaxCols() < kEpisodeColumns) g.SetMaxCols(kEpisodeColumns);
  g.SetColWidth(0, 24);
  for (const RowDesign& d : kRows) {
    g.SetText(d.row, 0, QString::fromUtf8(d.title));
    g.SetRow(d.row);
    g.SetCol(-1);
    if (d.list) {
      g.SetCellType(CellType::ComboBox);
      g.SetTypeComboBoxList(QString::fromUtf8(d.list));
    } else {
      g.SetCellType(CellType::Edit);
    }
  }
  for (int c = 1; c <= g.MaxCols(); ++c) {
    g.SetText(0, c, QString::number(c));
    g.SetColWidth(c, 14);
  }
}

bool IpRow_IsDate(int row) { return std::find(std::begin(kDateRows), std::end(kDateRows), row) != std::end(kDateRows); }

QString Room_FeeCode(const QString& chartNo) {
  auto db = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return QString();
  QString ward, room;
  {
    Query q(*db, QStringLiteral("SELECT ipbil, iproom FROM ipinf WHERE tn1 = 0 AND code = ? ORDER BY inil DESC"));
    q.Bind(1, Trim(chartNo));
    if (!q.Next()) return QString();
    ward = Trim(q.Value(0).toString()).toUpper();
    room = Trim(q.Value(1).toString()).toUpper();
  }
  const QString folder = Setting_ChartDb().left(std::max<qsizetype>(0, Setting_ChartDb().size() - 2));
  QFile f(Path_Local(folder + QStringLiteral("Room_Inf.dat")));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = Cp949_Decode(QByteArray(raw).replace('\r', ""));
    const QStringList fields = line.split(QLatin1Char('^'));
    if (fields.size() < 2) continue;
    if (Trim(fields[0]).toUpper() == ward && Trim(fields[1]).toUpper() == room)
      return Trim(line.mid(line.lastIndexOf(QLatin1Char('^')) + 1));
  }
  return QString();
}

void Inpatient_FeeCodes(Spread& order, const QString& chartNo, const std::function<void()>& enter) {
  // Each code on its own: an admission code already entered does not keep the room code out.
  auto put = [&](const QString& code) {
    const QString wanted = Trim(code).toUpper();
    int empty = 0;
    for (int r = OrdCol::FirstLine; r <= order.MaxRows(); ++r) {
      if (empty == 0 && Cell(order, r, OrdCol::Name).isEmpty()) empty = r;
      if (Cell(order, r, OrdCol::Code).toUpper() == wanted) return;
    }
    if (empty == 0) {
      Msg_Box(QStringLiteral("처방란에 빈 줄이 없어 ") + Trim(code) + QStringLiteral(" 코드를 넣지 못했습니다."), vbExclamation,
              QStringLiteral("입원 수가"));
      return;
    }
    order.SetText(empty, OrdCol::Code, Trim(code));
    order.SetActiveCell(empty, OrdCol::Code);
    if (enter) enter();
    order.SetText(empty, OrdCol::Dos, QStringLiteral("1"));
    order.SetText(empty, OrdCol::Day, QStringLiteral("1"));
    order.SetActiveCell(std::min(empty + 1, order.MaxRows()), OrdCol::Code);
  };
  const QString admission = Trim(Setup_Ary(297));  // 입원료 수가코드
  if (!admission.isEmpty()) put(admission);
  const QString room = Room_FeeCode(chartNo);
  if (!room.isEmpty()) put(room);
}

// ---------------------------------------------------------------------------------------------

namespace {

QString Field_Text(const QString& v) { return Trim(v); }
QString Field_Text(int16_t v) { return QString::number(v); }
QString Field_Text(float v) { return QString::number(double(v)); }

// The fields of an episode that the grid writes, each with the row whose title names it (0: the name).
struct EpisodeField {
  int row;
  QString (*get)(const IpInfRecord&);
  void (*put)(IpInfRecord& to, const IpInfRecord& from);
};

#define QEL_IPF(row, m) \
  EpisodeField { row, [](const IpInfRecord& e) { return Field_Text(e.m); }, [](IpInfRecord& d, const IpInfRecord& s) { d.m = s.m; } }
const EpisodeField kFields[] = {
    QEL_IPF(0, Nm),
    QEL_IPF(IpRow::AsCode, AsCode),
    QEL_IPF(IpRow::AsCodeBun, AsCodeBun),
    QEL_IPF(IpRow::Bun, Bun),
    QEL_IPF(IpRow::Inil, Inil),
    QEL_IPF(IpRow::Outil, Outil),
    QEL_IPF(IpRow::Jinkulga, Jinkulga),
    QEL_IPF(IpRow::Chirokulga, Chirokulga),
    QEL_IPF(IpRow::Startil, Startil),
    QEL_IPF(IpRow::Sungil, Sungil),
    QEL_IPF(IpRow::Balil, Balil),
    QEL_IPF(IpRow::Dispart, Dispart),
    QEL_IPF(IpRow::Ward, IpBil),
    QEL_IPF(IpRow::Room, Iproom),
    QEL_IPF(IpRow::ChoStart, ChoStartil),
    QEL_IPF(IpRow::ChoEnd, ChoEndil),
    QEL_IPF(IpRow::Nurse, Nursenm),
    QEL_IPF(IpRow::Doctor, Drnm),
    QEL_IPF(IpRow::Discharged, tn[1]),
    QEL_IPF(IpRow::SanSaup, SanSaup),
    QEL_IPF(IpRow::SanYoyang, SanYoyang),
    QEL_IPF(IpRow::SanKind, tn[2]),
    QEL_IPF(IpRow::SanAfter, tn[3]),
    QEL_IPF(IpRow::SHBonin, SHBonin),
    QEL_IPF(IpRow::Office, Officenm),
};
#undef QEL_IPF

}  // namespace

void ChartInpatient::Load(const QString& chartNo) {
  Spread& g = *grid;
  // Columns of the previous patient go: the episode columns and their approval buttons.
  g.SetMaxCols(kEpisodeColumns);
  g.SetRow(IpRow::ApprovalButton);
  g.SetCol(-1);
  g.SetCellType(CellType::Edit);
  const QString path = Db_IpInf + QStringLiteral(".mdb");
  // The rows are read again after the grid: a row another desk wrote between the two reads would make
  // the grid and what is kept of it differ, so the grid is read once more.
  for (int attempt = 0; attempt < 3; ++attempt) {
    IpInf_Search(g, chartNo, &Columns);
    Read.assign(Columns.size(), Episode_Read{});
    bool same = true;
    for (size_t i = 0; i < Columns.size(); ++i) {
      if (Columns[i].key.isEmpty()) continue;
      QVariantList before, after;
      Row_Values(path, QStringLiteral("ipinf"), QStringLiteral("Key"), Columns[i].key, &before);
      Clear_IpInf();
      if (!Find_Data(61, Columns[i].key, path, 1)) continue;
      Read[i].stored = Rec_IpInf;
      Row_Values(path, QStringLiteral("ipinf"), QStringLiteral("Key"), Columns[i].key, &after);
      Read[i].known = Grid_Episode(int(i) + 1, &Read[i].shown, false);
      same = same && before == after;
    }
    if (same) break;
  }
  for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(0, c, QString::number(c));
}

// The grid shows the episodes in number order from column 1, so a column's number is not always its
// episode's: an episode read from the file keeps its own row, and a new column takes its column
// number unless a stored episode already has it.
IpInfColumn ChartInpatient::Column_Row(int c) {
  if (c >= 1 && size_t(c) <= Columns.size() && !Columns[size_t(c - 1)].key.isEmpty()) return Columns[size_t(c - 1)];
  auto used = [&](int n) {
    for (const IpInfColumn& k : Columns)
      if (!k.key.isEmpty() && int(Val(k.no)) == n) return true;
    return false;
  };
  int n = c;
  while (used(n)) ++n;
  const QString no = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
  return {Trim(ChartNo()) + QLatin1Char('^') + no, no};
}

// The episode as column c of the grid shows it (only the fields the grid writes); false for a date
// that is not one (told when tell).
bool ChartInpatient::Grid_Episode(int c, IpInfRecord* e, bool tell) {
  const Spread& g = *grid;
  QString dates[IpRow::Last + 1];
  for (int row : kDateRows) {
    if (!Date_Stored(g.GetText(row, c), &dates[row])) {
      if (tell)
        Msg_Box(Trim(g.GetText(row, 0)) + QStringLiteral(" : 날짜를 확인하세요. (예: 2008-01-05)"), vbExclamation,
                QStringLiteral("입원 정보"));
      return false;
    }
  }
  *e = IpInfRecord{};
  e->Nm = Name ? Trim(Name()) : QString();
  e->AsCode = Cell(g, IpRow::AsCode, c);
  e->AsCodeBun = First_Number(g, IpRow::AsCodeBun, c, 1);
  e->Bun = First_Number(g, IpRow::Bun, c, 1);
  e->Inil = dates[IpRow::Inil];
  e->Outil = dates[IpRow::Outil];
  e->Jinkulga = First_Number(g, IpRow::Jinkulga, c, 1);
  e->Chirokulga = First_Number(g, IpRow::Chirokulga, c, 1);
  e->Startil = dates[IpRow::Startil];
  e->Sungil = dates[IpRow::Sungil];
  e->Balil = dates[IpRow::Balil];
  e->Dispart = Cell(g, IpRow::Dispart, c);
  e->IpBil = Cell(g, IpRow::Ward, c);
  e->Iproom = Cell(g, IpRow::Room, c);
  e->ChoStartil = dates[IpRow::ChoStart];
  e->ChoEndil = dates[IpRow::ChoEnd];
  e->Nursenm = Cell(g, IpRow::Nurse, c);
  e->Drnm = Cell(g, IpRow::Doctor, c);
  e->tn[1] = int16_t(Val(Cell(g, IpRow::Discharged, c)));
  if (Setting_EdiPartnerIdIndustrialValue() > 0) {
    e->SanSaup = Cell(g, IpRow::SanSaup, c);
    e->SanYoyang = Cell(g, IpRow::SanYoyang, c);
  }
  e->tn[2] = First_Number(g, IpRow::SanKind, c, 2);
  e->tn[3] = First_Number(g, IpRow::SanAfter, c, 2);
  if (Setting_CopayCeilingOn()) e->SHBonin = float(Val(Cell(g, IpRow::SHBonin, c)));
  // the approval number of a medical-aid episode, the employer's name of any other
  e->Officenm = Cell(g, IpInf_IsMedAid(e->Bun, e->ChoStartil) ? IpRow::Approval : IpRow::Office, c);
  return true;
}

void ChartInpatient::Change(int c, int r) {
  Spread& g = *grid;
  const QString chartNo = ChartNo ? Trim(ChartNo()) : QString();
  const QString name = Name ? Trim(Name()) : QString();
  if (chartNo.isEmpty() || (VisitDate ? Trim(VisitDate()) : QString()).isEmpty() || name.isEmpty() || c < 1) return;

  IpInfRecord shown;
  if (!Grid_Episode(c, &shown, true)) return;
  for (int row : kDateRows) {
    QString ymd;
    Date_Stored(g.GetText(row, c), &ymd);
    if (!ymd.isEmpty()) g.SetText(row, c, Dashed_Ymd(ymd));
  }
  // a new ward proposes its first free room
  if (r == IpRow::Ward && !Trim(shown.IpBil).isEmpty()) {
    Ward_FreeRoom(g, [&g, c] {
      g.SetRow(IpRow::Room);
      g.SetCol(c);
    });
    shown.Iproom = Cell(g, IpRow::Room, c);
  }
  const bool medAid = IpInf_IsMedAid(shown.Bun, shown.ChoStartil);
  Row12_Kind(g, c, medAid, medAid ? Trim(shown.Officenm) : QString());

  const QString path = Db_IpInf + QStringLiteral(".mdb");
  if (Read.size() < Columns.size()) Read.resize(Columns.size());
  const bool stored = size_t(c) <= Columns.size() && !Columns[size_t(c - 1)].key.isEmpty();
  const Episode_Read was = stored ? Read[size_t(c - 1)] : Episode_Read{};
  // the fields changed in the grid since the column was read: only those are written, so what another
  // desk stored meanwhile in the others stays
  std::vector<const EpisodeField*> changed;
  for (const EpisodeField& f : kFields)
    if (!was.known || f.get(shown) != f.get(was.shown)) changed.push_back(&f);

  // a confirmed discharge turns the patient back to the outpatient kind, in the discharge's own write
  const int gb1 = Gb1 ? Gb1() : 0;
  const bool discharge = shown.tn[1] == 1 && gb1 >= 6 && gb1 <= 11;
  std::vector<JointStep> kinds;
  if (discharge) Person_SetGbSteps(chartNo, int16_t(gb1 - 6), -1, -1, &kinds);
  int16_t saved = 0;
  IpInfColumn row = Column_Row(c);
  QString elsewhere;  // the titles of the fields another desk changed, or the deletion
  bool gone = false;
  for (int attempt = 0; attempt < 20 && !changed.empty(); ++attempt) {
    QVariantList before;
    Clear_IpInf();
    if (stored) {
      // the row as it stands: the fields changed here must still hold what was read
      if (!Row_Values(path, QStringLiteral("ipinf"), QStringLiteral("Key"), row.key, &before) || !Find_Data(61, row.key, path, 1)) {
        gone = !Data_Err.Failed() && before.isEmpty();
        if (!gone) saved = 9;
        break;
      }
      QStringList titles;
      for (const EpisodeField* f : changed)
        if (was.known && f->get(Rec_IpInf) != f->get(was.stored) && f->get(Rec_IpInf) != f->get(shown))
          titles << (f->row == 0 ? QStringLiteral("이름") : Trim(g.GetText(f->row, 0)));
      if (!titles.isEmpty()) {
        // a grid without row titles still tells the conflict, never counts it as saved
        titles.removeAll(QString());
        elsewhere = titles.isEmpty() ? QStringLiteral("일부") : titles.join(QStringLiteral(", "));
        break;
      }
    }
    Rec_IpInf.Key = row.key;
    Rec_IpInf.code = chartNo;
    Rec_IpInf.No = row.no;
    for (const EpisodeField* f : changed) f->put(Rec_IpInf, shown);
    // inside the write: a stored row untouched since it was read; a new one under a key still free
    bool moved = false;
    auto unchanged = [&](Database& db, const QString& schema, DbError* e) {
      QVariantList now;
      if (!Row_Values(db, schema + QStringLiteral(".ipinf"), QStringLiteral("Key"), row.key, &now, e)) return false;
      moved = now != before;
      return !moved;
    };
    std::vector<JointStep> steps{JointStep{path, 0, QString(), 1, unchanged}, JointStep{path, 61, row.key, 1, {}}};
    steps.insert(steps.end(), kinds.begin(), kinds.end());
    saved = Save_Joint(steps);
    if (saved != -1 || !moved) break;
    saved = 0;
    // another desk wrote the row (or took the new number) meanwhile: read again, or take the next number
    if (!stored) {
      int n = int(Val(row.no)) + 1;
      row.no = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
      row.key = chartNo + QLatin1Char('^') + row.no;
    }
  }
  if (!elsewhere.isEmpty() || gone) {
    Msg_Box((gone ? QStringLiteral("이 입원 정보는 다른 곳에서 지워졌습니다.")
                  : QStringLiteral("이 입원 정보의 ") + elsewhere + QStringLiteral(" 항목이 다른 곳에서 바뀌었습니다.")) +
                QStringLiteral("\n\n다시 읽은 입원 정보를 확인하세요."),
            vbExclamation, QStringLiteral("입원 정보"));
    Load(chartNo);
    return;
  }
  if (saved == 0) {
    if (Columns.size() < size_t(c)) Columns.resize(size_t(c));
    if (Read.size() < size_t(c)) Read.resize(size_t(c));
    Columns[size_t(c - 1)] = row;
    Episode_Read& now = Read[size_t(c - 1)];
    if (!now.known) now.stored = Rec_IpInf;
    for (const EpisodeField* f : changed) f->put(now.stored, shown);
    now.shown = shown;
    now.known = true;
  }
  // daily fee codes, if set; with nothing of the episode to write, the discharge's kind alone
  if (Gb1_IsInpatient(gb1) && Setting_WardFeeAutoOn() && order) Inpatient_FeeCodes(*order, chartNo, Order_Enter);
  if (discharge && changed.empty()) Person_SetGb(chartNo, int16_t(gb1 - 6), -1, -1);
  // a failed write is told
  if (saved > 0) Msg_Box(Db_IpInf + QStringLiteral(" 데이타베이스 확인"));
}

void ChartInpatient::ButtonClicked(int c, int r) {
  if (r != IpRow::ApprovalButton) return;
  Spread& g = *grid;
  const int bun = First_Number(g, IpRow::Bun, c, 1);
  QString outil, start, end;
  Date_Stored(g.GetText(IpRow::Outil, c), &outil);
  Date_Stored(g.GetText(IpRow::ChoStart, c), &start);
  Date_Stored(g.GetText(IpRow::ChoEnd, c), &end);
  if (!IpInf_IsMedAid(bun, start)) return;
  const bool discharge = Left(Cell(g, IpRow::Jinkulga, c), 1) == QLatin1String("9") ||
                         (dis && Left(Cell(*dis, 1, DisCol::Kulka), 1) == QLatin1String("9")) ||
                         (outil.size() == 8 && outil == end);
  const MedAidServices& m3 = MedAid_Services;
  const QString chartNo = Trim(ChartNo());
  m3.episodeApprovalOpen(chartNo, start, window, end, discharge);
  g.SetText(IpRow::Approval, c, Trim(m3.approvalNumber(chartNo, start)));
  Change(c, IpRow::Approval);
}

void ChartInpatient::RightClick(int clickType, int c, int r) {
  if (clickType != 0 || !IpRow_IsDate(r)) return;
  grid->SetText(r, c, QString());
}

}  // namespace qel
