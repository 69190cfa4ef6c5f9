/*
 * Builds the two printed claim forms for industrial-accident cases, care fee and after-effect,
 * plus the list of claims behind them. SanForm_Design and SanList_Layout shape the grids, and
 * SanClaim_Prefill writes the clinic's own details. SanClaim_Open then reads the month's claim
 * heads and sorts each one into a care or an after-effect work list by a lookup in the inpatient
 * database. Both lists stay on the window, so SanClaim_Report can switch between them without
 * reading a database. Grid 0 is the care form, grid 1 the shared list and grid 2 the after-effect
 * form.
 */
#include "statistics/claim/san_claim.h"

#include <QComboBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Section and keys under which SanClaim_Change stores the two office names and San_Office reads
// them back. Changing one of these strings makes names already saved unreachable.
const QString kSanSection = QStringLiteral("통계");
const QString kSanCareKey = QStringLiteral("청구현황-산재공단명칭");
const QString kSanAfterKey = QStringLiteral("청구현황-산재후유증상공단명칭");
// Also the marker by which San_TotalsRow recognises a totals row it added earlier, so writing and
// comparing must use this same text.
const QString kSanTotalLabel = QStringLiteral(" 합    계");

// One fixed caption of a form: grid row and column counted from 1, and the text in UTF-8.
struct SanText {
  int row, col;
  const char* text;
};
// Captions of the care form, which SanForm_Design gives 29 rows and 12 columns. Cells that
// SanClaim_Prefill and San_Fill write, such as (9,4) or (17,4), are not listed here; moving a
// caption means checking the coordinates in those two as well.
const SanText kCareTexts[] = {
    {2, 2, "(별지 제16호 서식)"}, {4, 3, "  민원서류"}, {4, 5, "산업재해보상보험"}, {6, 3, "  처리기한"},
    {6, 5, " 진료비 청구서"},     {9, 2, "의"},         {10, 2, "료"},            {11, 2, "기"},
    {12, 2, "관"},                {9, 3, "1.의료기관코드"}, {9, 8, "2.명      칭"}, {10, 3, "3.주       소"},
    {12, 3, "4.대  표  자"},      {12, 6, "5.수령희망은행"}, {13, 6, "   및 계좌번호"}, {15, 3, "구    분"},
    {15, 4, "계"},                {15, 8, "진  료  구  분"}, {16, 6, "    입 원"},   {16, 8, "통 원"},
    {16, 9, "약제비"},            {17, 3, "6.청구건수"},  {18, 3, "7.청구금액"},    {22, 6, "청구일자 :"},
    {23, 6, "청 구 인 :"},        {23, 9, "(인)"},        {25, 3, "근로복지공단 ["}, {25, 7, "] 귀하"},
    {27, 2, "접"},                {27, 3, "접수일자"},    {27, 5, "선"},            {27, 8, " 구비서류 : 1.진료비 내역서 1부"},
    {28, 3, "접수번호"},          {28, 8, " 2. 진료비 청구관련자료 1부(필"}, {29, 2, "수"}, {29, 3, "처리기간"},
    {29, 5, "람"},                {29, 8, "    요시 한함)"},
};
// Captions of the after-effect form, 31 rows by 12 columns. A text with a line break needs a
// taller row, which SanForm_Design gives to rows 28 to 30 only.
const SanText kAfterTexts[] = {
    {2, 2, "(별지 제4호 서식)"}, {3, 3, "민  원  서  류"}, {3, 7, " 산업재해보상보험"}, {4, 2, " 처리기한"},
    {4, 6, "    후유증상진료비청구서"}, {5, 2, " 의료기관"}, {5, 4, "등록번호"}, {5, 8, "   명   칭"},
    {6, 2, "   또는"},           {6, 4, "주    소"},      {7, 2, " 약    국"},         {8, 4, "대 표 자"},
    {8, 8, "수령은행및계좌번호"}, {9, 2, " 청 구 인"},     {9, 4, "성    명"},         {9, 8, " 주민등록번호"},
    {10, 2, "   청  구  건  수"}, {10, 8, " 청 구 금 액"}, {11, 4, "        후유증상진료비용을 위와 같이 청구합니다."},
    {15, 7, "청 구 인"},          {15, 9, "의사명"},        {15, 11, "(서명 또는 날인)"}, {18, 4, "    근로복지공단"},
    {18, 8, "지역본부(지사)장 귀하"}, {20, 4, "지급결정액"}, {21, 4, "사정 내역"},      {22, 2, " 결정사항"},
    {23, 4, "부지급또는"},        {24, 4, "삭감 이유"},     {25, 6, "  위와 같이 결정합니다."}, {28, 2, "접"},
    {28, 3, " 접 수\n 일 자"},    {28, 5, "처"},            {28, 6, "선  람"},           {28, 8, "결"},
    {28, 9, "담  당"},            {28, 10, "차  장"},       {28, 11, "부  장"},          {28, 12, " 본  부\n(지사)장"},
    {29, 2, "수"},                {29, 3, " 접 수\n 번 호"}, {29, 5, "리"},             {29, 6, "조회일"},
    {29, 8, "재"},                {30, 3, " 처 리\n 기 간"}, {30, 6, "입력필"},
    {31, 2, "※ 구비서류 : 내역서 및 영수증, 기타 지급에 필요한 서류"},
};
// Nine heads for the nine values of a work list row. SanClaim_Open fills the first four
// (workplace, patient, period, claimed amount) and leaves the other five blank.
const char* const kSanListHeads[] = {"사업장명/창립번호", "환자성명", "요양기간", "청구액", "지급액",
                                     "삭감액",            "삭감일",   "삭감품명", "사감사유"};

// The work lists live on the window from one Open to the next.
class SanClaimState : public QObject {
 public:
  // The class has no Q_OBJECT, so findChild cannot tell it from another QObject by type; the
  // object name is what identifies it. It must equal the name in San_State and be unique among the
  // window's direct children.
  explicit SanClaimState(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("SanClaimState")); }
  SanWorkList care, after;
};

// Finds the window's state or creates it on first use. The window is the parent and deletes it, so
// the reference holds for as long as the window lives.
SanClaimState& San_State(FrmTbl5& w) {
  auto* s = w.findChild<SanClaimState*>(QStringLiteral("SanClaimState"), Qt::FindDirectChildrenOnly);
  return s ? *s : *new SanClaimState(&w);
}

// With a post code of 06236 the result is "(06236) " and the address. Without one, blankPost keeps
// empty brackets in front of the address, as the care form wants, while the after-effect form gets
// the address alone.
QString San_Address(bool blankPost) {
  const QString post = Setting_ClinicPostCode();
  if (Trim(post).isEmpty()) return blankPost ? QStringLiteral("(      ) ") + Setting_ClinicAddress1() : Setting_ClinicAddress1();
  return QStringLiteral("(") + post + QStringLiteral(") ") + Setting_ClinicAddress1();
}

QString San_Office(const QString& key) { return Trim(ChartIni_Get(kSanSection, key, QString())); }

// The totals row of a list: " 합    계" and the list's total in column 4.
void San_TotalsRow(SanWorkList& list) {
  // San_Fill runs again at each switch of the report, so an earlier totals row is dropped first. A
  // list of three claims has four rows after the first call and still four after the second.
  if (!list.rows.empty() && list.rows.back().value(1) == kSanTotalLabel) list.rows.pop_back();
  QStringList row(9);
  row[1] = kSanTotalLabel;
  row[3] = QString::number(list.total);
  list.rows.push_back(row);
}

// The claim list grid replaced by a work list, all nine columns.
void San_ShowList(Spread& grid, const SanWorkList& list) {
  // Grid rows and columns count from 1 and the list from 0, hence the r - 1 and c - 1.
  Spread::Batch batch(&grid);
  grid.SetMaxRows(int(list.rows.size()));
  for (int r = 1; r <= int(list.rows.size()); ++r) {
    const QStringList& row = list.rows[size_t(r - 1)];
    for (int c = 1; c <= 9; ++c) grid.SetText(r, c, row.value(c - 1));
  }
}

// The list and the form figures of option index, without changing which form is shown.
void San_Fill(FrmTbl5& w, int index) {
  // Both lists get their totals row whichever one is shown. A window that has read no claims
  // therefore shows a single totals row with 0.
  SanClaimState& s = San_State(w);
  San_TotalsRow(s.care);
  San_TotalsRow(s.after);
  if (index == 1) {
    San_ShowList(*w.Sp_W_San[1], s.after);
    Spread& b = *w.Sp_W_San[2];
    b.SetText(10, 6, QString::number(s.after.count));
    b.SetText(10, 11, QString::number(s.after.total));
    return;
  }
  San_ShowList(*w.Sp_W_San[1], s.care);
  // Before a care-fee claim was read there are no figures: the cells keep what the prefill left.
  if (!s.care.leadSet) return;
  Spread& a = *w.Sp_W_San[0];
  a.SetText(17, 4, QString::number(s.care.count));
  a.SetText(17, 7, QString::number(s.care.ipCount));
  a.SetText(17, 8, QString::number(s.care.opCount));
  a.SetText(18, 4, QString::number(s.care.total));
  a.SetText(18, 7, QString::number(s.care.ipTotal));
  a.SetText(18, 8, QString::number(s.care.opTotal));
  // The sentence names the first care claimant and the number of others: with three claims it
  // reads as the name and 2 more. count is at least 1 here because leadSet is set only together
  // with a counted claim.
  a.SetText(20, 4, s.care.leadName + QStringLiteral(" 외 ") + QString::number(s.care.count - 1) +
                       QStringLiteral("명에 대한 진료비를 위와 같이 청구합니다."));
}

// The after-effect form takes over the position and size of the care form, so one of the two is
// seen at a time in the same place.
void San_ShowForm(FrmTbl5& w, bool afterEffect) {
  if (afterEffect) {
    w.Sp_W_SanView[2]->setGeometry(w.Sp_W_SanView[0]->geometry());
    w.Sp_W_SanView[0]->hide();
    w.Sp_W_SanView[2]->show();
  } else {
    w.Sp_W_SanView[2]->hide();
    w.Sp_W_SanView[0]->show();
  }
}

}  // namespace

// Shapes an empty form and writes its captions. Every cell is blanked on the way, including those
// SanClaim_Prefill fills, so the prefill has to come afterwards.
void SanForm_Design(Spread& g, bool afterEffect) {
  Spread::Batch batch(&g);
  g.SetMaxRows(afterEffect ? 31 : 29);
  g.SetMaxCols(12);
  Grid_SheetView(g);  // a printed form: no column letters or row numbers
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(r, c, QString());
  if (afterEffect)
    for (const SanText& t : kAfterTexts) g.SetText(t.row, t.col, QString::fromUtf8(t.text));
  else
    for (const SanText& t : kCareTexts) g.SetText(t.row, t.col, QString::fromUtf8(t.text));
  // Each column as wide as its longest fixed text (the form prints whole, scaled to one page); the
  // columns the prefill writes into get room for an address or a sentence.
  double widths[13] = {0, 2, 4, 10, 24, 10, 10, 10, 10, 14, 14, 10, 10};
  const SanText* texts = afterEffect ? kAfterTexts : kCareTexts;
  const size_t count = afterEffect ? std::size(kAfterTexts) : std::size(kCareTexts);
  for (size_t i = 0; i < count; ++i) {
    // Only the first line of a two-line caption counts towards the width. The column grows to the
    // caption's byte length plus 1, capped at 24, and never falls below its starting width.
    const QString t = QString::fromUtf8(texts[i].text).section(QLatin1Char('\n'), 0, 0);
    // a sentence runs on over the empty cells beside it on paper, as the form has it
    widths[texts[i].col] = std::max(widths[texts[i].col], std::min(24.0, double(Str_ByteLen(t)) + 1));
  }
  for (int c = 1; c <= 12; ++c) g.SetColWidth(c, widths[c]);
  // the cells of two lines
  if (afterEffect)
    for (int r = 28; r <= 30; ++r) g.SetRowHeight(r, 26);
  // the form's title
  const int titleRow = afterEffect ? 4 : 6;
  const int titleCol = afterEffect ? 6 : 5;
  // Two title cells per form: (3,7) and (4,6) on the after-effect form, (4,5) and (6,5) on the
  // care form.
  for (int r : {afterEffect ? 3 : 4, titleRow}) {
    g.SetRow(r);
    g.SetCol(afterEffect ? (r == 3 ? 7 : titleCol) : 5);
    g.SetFontBold(true);
    g.SetFontSize(14);
    g.SetRowHeight(r, 22);
  }
  // the clerk types the office name into the form; the other cells are the form's
  g.SetRow(afterEffect ? 18 : 25);
  // (18,7) and (25,4) are the same cells SanClaim_Change watches and SanClaim_Prefill fills; the
  // three places must agree, or a typed name is not saved.
  g.SetCol(afterEffect ? 7 : 4);
  g.SetBackColor(Rgb(255, 255, 230));
}

void SanList_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  g.SetMaxCols(9);
  for (int c = 1; c <= 9; ++c) g.SetText(0, c, QString::fromUtf8(kSanListHeads[c - 1]));
  const double widths[9] = {18, 10, 22, 12, 12, 12, 10, 14, 14};
  for (int c = 1; c <= 9; ++c) g.SetColWidth(c, widths[c - 1]);
  g.SetRow(-1);
  g.SetCol(4);
  g.SetTypeHAlign(Spread::AlignRight);
}

// Writes the clinic's details into both forms and blanks the claim figures. atLoad marks the first
// fill of the window, when no month has been opened: the period then comes from today's date, and
// cells a clerk may have filled are reset too. SanClaim_Open calls it with false before reading,
// so a month that cannot be read leaves no earlier figures on the forms.
void SanClaim_Prefill(FrmTbl5& w, bool atLoad) {
  Spread& a = *w.Sp_W_San[0];
  const QDate today = Clock_Today();
  a.SetText(9, 4, Setting_IndustrialClass());
  a.SetText(9, 9, Setting_ClinicName());
  a.SetText(10, 4, San_Address(true));
  a.SetText(11, 4, Setting_ClinicAddress2());
  a.SetText(11, 9, QStringLiteral("☎") + Setting_ClinicPhone());
  a.SetText(12, 4, Setting_DirectorName());
  a.SetText(12, 8, Setting_IndustrialBank());
  a.SetText(13, 8, Setting_IndustrialAccount());
  // The counts and amounts for total, inpatient and outpatient; San_Fill writes them again once a
  // care claim has been read.
  for (int r : {17, 18})
    for (int c : {4, 7, 8}) a.SetText(r, c, QString());
  if (atLoad)
    a.SetText(20, 3, today.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + QString::number(today.month()) +
                         QStringLiteral("월분"));
  else
    a.SetText(20, 3, Tbl_ClaimMonth.left(4) + QStringLiteral("년 ") + Tbl_ClaimMonth.mid(4, 2) + QStringLiteral("월분"));
  // Placeholder sentence with gaps for the name and number, replaced by San_Fill when there is a
  // care claim.
  a.SetText(20, 4, QStringLiteral("       외     명에 대한 진료비를 위와 같이 청구합니다."));
  a.SetText(22, 8, today.toString(QStringLiteral("yyyy년 MM월 dd일")));
  a.SetText(23, 8, Setting_DirectorName());
  const QString careOffice = San_Office(kSanCareKey);
  // After loading, an empty setting does not overwrite the cell, so an office name already on the
  // form stays. The after-effect form follows the same rule below.
  if (atLoad || !careOffice.isEmpty()) a.SetText(25, 4, careOffice);

  Spread& b = *w.Sp_W_San[2];
  b.SetText(5, 5, Setting_BusinessNo());
  b.SetText(5, 10, Setting_ClinicName());
  b.SetText(6, 5, San_Address(false));
  b.SetText(7, 5, Setting_ClinicAddress2());
  b.SetText(7, 10, QStringLiteral("    ☎ ") + Setting_ClinicPhone());
  b.SetText(8, 5, Setting_DirectorName());
  b.SetText(8, 10, Setting_IndustrialBank() + QStringLiteral(" ") + Setting_IndustrialAccount());
  b.SetText(9, 5, Setting_DirectorName());
  b.SetText(9, 10, QString());
  b.SetText(10, 6, QString());
  b.SetText(10, 11, QString());
  // Cleared at load only, so text entered in these decision cells survives a later Open.
  if (atLoad)
    for (int r = 20; r <= 24; ++r) b.SetText(r, 5, QString());
  b.SetText(13, 8, today.toString(QStringLiteral("yyyy년 M월 d일")));
  b.SetText(27, 8, today.toString(QStringLiteral("yyyy년 M월 d일")));
  const QString afterOffice = San_Office(kSanAfterKey);
  if (atLoad || !afterOffice.isEmpty()) b.SetText(18, 7, afterOffice);
}

// Turns "20240301-20240315" into "2024.03.01~2024.03.15"; the character at position 8 is skipped
// whatever it is. Unless both halves are eight digits, the trimmed text comes back unchanged. Only
// digits are checked, not whether the date exists.
QString San_CarePeriod(const QString& naewon) {
  const QString t = Trim(naewon);
  const QString from = t.left(8), to = t.mid(9, 8);
  auto dotted = [](const QString& d) { return d.left(4) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.mid(6, 2); };
  auto isDate = [](const QString& d) {
    return d.size() == 8 && std::all_of(d.begin(), d.end(), [](QChar ch) { return ch.isDigit(); });
  };
  if (!isDate(from) || !isDate(to)) return t;
  return dotted(from) + QLatin1Char('~') + dotted(to);
}

// Returns the tn3 value of the patient's inpatient record for the claim month; SanClaim_Open takes
// any value other than 0 as an after-effect claim. 0 also stands for no database file, no record,
// an empty field and a failed read. Only the last of these sets ok to false, so a caller that must
// tell them apart has to pass ok.
int16_t IpInf_SanKind(const QString& claimMonth, const QString& chartNo, bool* ok) {
  if (ok) *ok = true;
  const QString path = Db_IpInf + QStringLiteral(".mdb");
  // a clinic without a ward has no inpatient database: no stays, care-fee claims only
  if (!QFileInfo(Path_Local(path)).isFile()) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) {
    if (ok) *ok = false;
    return 0;
  }
  DbError err;
  const QVariant v = db->Scalar(QStringLiteral("select tn3 from ipinf where trim(ascode) = ? and trim(code) = ? limit 1"),
                                {Trim(claimMonth), Trim(chartNo)}, &err);
  if (err.Failed()) {
    if (ok) *ok = false;
    return 0;
  }
  return v.isNull() ? int16_t(0) : CInt(v.toDouble());
}

// Reads the month's claims and splits them into the two work lists. For example, an inpatient care
// claim of 100000, an after-effect claim of 50000 and an outpatient care claim of 20000 give a
// care list with count 2 and total 120000 (100000 inpatient, 20000 outpatient) and an after-effect
// list with count 1 and total 50000.
void SanClaim_Open(FrmTbl5& w) {
  SanClaim_Prefill(w, false);
  w.Sp_W_San[1]->SetMaxRows(0);
  // One claim database per month, named by yymm: claim month 202403 gives 2403.
  const QString path = Db_Ask + Tbl_ClaimMonth.mid(2, 4) + QStringLiteral(".mdb");
  Tbl_ClaimDbPath = path;
  if (!QFileInfo(Path_Local(path)).isFile()) {
    Msg_Box(QStringLiteral("마스터화일이 작성되어 있지 않습니다."), vbOKOnly, QStringLiteral("확인"));
    return;
  }
  // One claim head held in memory, so the claim database is closed before the loop below opens the
  // inpatient database for each claim.
  struct Head {
    QString code;
    int bun;
    QString workplace, name, naewon;
    int64_t tot;
  };
  std::vector<Head> heads;
  {
    auto db = Database::Open(path, Database::ReadOnly);
    bool read = false;
    if (db) {
      // Type 80 is counted as inpatient and 81 as outpatient further down. The sort puts inpatient
      // claims first, which also decides whose name leads the care form.
      Query q(*db, QStringLiteral("select code, johap_bun, boho_sung, tot, nm, naewon from ask_head"
                                  " where johap_bun = 80 or johap_bun = 81 order by johap_bun, boho_sung"));
      if (q.Ok()) {
        // The fields follow the order of Head, not of the select: name is column 4, naewon column
        // 5, and the amount, column 3, comes last, rounded to a whole number.
        while (q.Next())
          heads.push_back({Trim(q.Value(0).toString()), q.Value(1).toInt(), Trim(q.Value(2).toString()),
                           Trim(q.Value(4).toString()), q.Value(5).toString(), int64_t(std::llround(q.Value(3).toDouble()))});
        // Set only after the last row came without an error, so a read that breaks off halfway is
        // reported and its partial list is not used.
        read = !q.Error().Failed();
      }
    }
    if (!read) {
      Msg_Box(QStringLiteral("청구 자료를 읽을 수 없습니다.\n") + path, vbExclamation, QStringLiteral("확인"));
      return;
    }
  }
  if (heads.empty()) return;
  if (w.Prgtbl) {
    w.Prgtbl->setMaximum(int(heads.size()));
    w.Prgtbl->setValue(0);
  }
  // Both lists start from empty, otherwise the claims of the previous Open would be counted again.
  SanClaimState& s = San_State(w);
  s.care = SanWorkList();
  s.after = SanWorkList();
  bool lastAfter = false, inpatientRead = true;
  for (const Head& h : heads) {
    bool ok = true;
    const int16_t kind = IpInf_SanKind(Tbl_ClaimMonth, h.code, &ok);
    // A single failed lookup is remembered to the end, giving one message instead of one per
    // claim. The claim itself goes to the care list, because a failed lookup returns 0.
    inpatientRead = inpatientRead && ok;
    const QStringList row{h.workplace, h.name, San_CarePeriod(h.naewon), QString::number(h.tot), {}, {}, {}, {}, {}};
    lastAfter = kind != 0;
    if (lastAfter) {
      s.after.rows.push_back(row);
      ++s.after.count;
      s.after.total += h.tot;
    } else {
      s.care.rows.push_back(row);
      if (h.bun == 80) {
        ++s.care.ipCount;
        s.care.ipTotal += h.tot;
      } else {
        ++s.care.opCount;
        s.care.opTotal += h.tot;
      }
      ++s.care.count;
      s.care.total += h.tot;
      // The first care claim in sort order gives the name for the form's sentence. leadSet, not an
      // empty name, records that there was one, since a name may be blank.
      if (!s.care.leadSet) {
        s.care.leadName = h.name;
        s.care.leadSet = true;
      }
    }
    if (w.Prgtbl) w.Prgtbl->setValue(w.Prgtbl->value() + 1);
  }
  if (!inpatientRead)
    Msg_Box(QStringLiteral("입원 자료를 읽지 못해 모든 청구를 진료비 청구로 보았습니다.\n") + Db_IpInf + QStringLiteral(".mdb"),
            vbExclamation, QStringLiteral("확인"));
  if (s.care.rows.empty()) return;
  San_Fill(w, lastAfter ? 1 : 0);
}

// index is the report option, 0 for care and 1 for after-effect, not a grid number. It works from
// the lists kept on the window and reads no claims.
void SanClaim_Report(FrmTbl5& w, int index) {
  San_Fill(w, index);
  San_ShowForm(w, index == 1);
}

// index 0 prints the form chosen by the report option, and any other value prints the claim list.
// The result is that of Grid_Print; a failure that brings no error text returns false without a
// message.
bool SanClaim_Print(FrmTbl5& w, int index) {
  QString err;
  bool ok = false;
  if (index == 0) {
    const bool care = w.optReport[0]->isChecked();
    GridPrint p;
    // The form is drawn by its own captions, so headings, row numbers, border and grid lines are
    // off; the list below turns the column headings and lines on.
    p.colHeaders = p.rowHeaders = p.rowNumbers = p.border = p.gridLines = false;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.fitToPage = true;  // one page, as the paper form
    ok = Grid_Print(*w.Sp_W_San[care ? 0 : 2], p, Tbl_PrintPrinter(), &err);
  } else {
    GridPrint p;
    p.colHeaders = p.border = p.gridLines = true;
    p.rowHeaders = p.rowNumbers = false;
    p.fitToPage = true;
    p.header = QStringLiteral("/fn\"굴림체\"/fz\"12\"/fb1/fi0/fu1/fk0/c 산재 진료비신청 내역서 (") +
               w.OpenedYear(w.Tab()) + QStringLiteral(" ") + w.OpenedMonth(w.Tab()) + QStringLiteral("분)/n/n/n");
    ok = Grid_Print(*w.Sp_W_San[1], p, Tbl_PrintPrinter(), &err);
  }
  if (!ok && !err.isEmpty()) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return ok;
}

// Here index is the grid number, 0 or 2, unlike in SanClaim_Report. An edit outside the two office
// cells is ignored. The name is stored at once and then read back to learn whether the write
// succeeded.
void SanClaim_Change(FrmTbl5& w, int index, int col, int row) {
  QString key;
  if (index == 0 && row == 25 && col == 4) key = kSanCareKey;
  else if (index == 2 && row == 18 && col == 7) key = kSanAfterKey;
  else return;
  const QString value = Trim(w.Sp_W_San[size_t(index)]->GetText(row, col));
  ChartIni_Put(kSanSection, key, value);
  // the file keeps at most what the profile read returns, upper-cased
  if (ChartIni_Get(kSanSection, key, QString()) != value.toUpper())
    Msg_Box(QStringLiteral("공단 명칭을 QelChart.ini에 저장하지 못했습니다."), vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
