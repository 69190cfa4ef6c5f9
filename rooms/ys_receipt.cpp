/*
 * Fills the current inpatient receipt from the ward's fee statements, works out shares, payment
 * and refund, and lists, reloads or recognizes stored receipts. The grid itself is the working
 * state: amounts are read back from the cell texts, so the order of steps matters. Ys_Display adds
 * the statements into cleared cells, corrects them and then totals; the payment, refusal and
 * refund functions read those totals. Stored receipts consist of a header in Incmnh and item rows
 * in Incmnb, tied together by date and serial.
 */
#include "rooms/ys_receipt.h"

#include <cmath>
#include <map>

#include "core/clinic_address.h"
#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/desk_small.h"
#include "desk/print/receipt_amounts.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kYsItems = QStringLiteral("영수증항목");
const QString kYsRcpt = QStringLiteral("영수증");
const QString kYsDischarge = QStringLiteral("    입원(퇴원[ V ]중간[   ]) 진료비 계산서ㆍ영수증");
const QString kYsInterim = QStringLiteral("    입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증");

// A receipt cell's whole-won value (commas allowed; blank and text count 0).
double YsValue(const Spread& g, int r, int c) { return Val(Trim(g.GetText(r, c)).remove(QLatin1Char(','))); }
// Drops a fraction and writes plain digits without grouping.
void YsPut(Spread& g, int r, int c, double v) { g.SetText(r, c, QString::number(qint64(v))); }
// Adds to what the cell already shows, a blank counting as 0, so the cells must be cleared before
// a new bill is built. The amount is rounded to whole won before it is added, so the cell is a sum
// of rounded parts.
void YsAdd(Spread& g, int r, int c, Currency x) { YsPut(g, r, c, YsValue(g, r, c) + double(Round_Won(x).WholeWon())); }
// Cuts towards zero: 12,345 gives 12,340 and -12,345 gives -12,340.
int64_t YsTens(double v) { return int64_t(Fix(v / 10)) * 10; }

QString YsDay(const QDate& d) { return QStringLiteral("    ") + d.toString(QStringLiteral("yyyy 년   MM 월  dd 일")); }

// Built-in label of receipt rows 11 to 32, one array entry per row; a row outside that range would
// read past the array. Rows 30 to 32 are blank, except that a reset form names row 32.
QString YsLabel(int row, bool reset) {
  static const char* const labels[] = {"진   찰   료",   "입   원   료",     "식        대",  "투약및조제료",
                                       "주   사   료",   "마   취   료",     "처치및수술료",  "검   사   료",
                                       "영상진단  및\n방사선치료료", "치 료 재료대", "전액본인부담",
                                       "재활및물리치료료", "정 신 요법료", "CT 진 단 료",  "MRI 진 단 료",
                                       "초음파진단료",   "보철ㆍ교정료",     "수   혈   료",  "선 택 진료료",
                                       "",               "",                 ""};
  if (row == 32 && reset) return QStringLiteral("기        타");
  return QString::fromUtf8(labels[row - 11]);
}

// The clinic block, the title and the issue date, as a new receipt and a reset have them.
void YsClinic(Spread& g, int ipte) {
  g.SetText(4, 3, ipte == 1 ? kYsDischarge : kYsInterim);
  g.SetText(36, 4, QStringLiteral(" ") + Setting_BusinessNo());
  g.SetText(36, 7, QStringLiteral(" ") + Setting_ClinicName());
  // value() gives an empty string for an absent line, so a one-line address leaves row 38 blank,
  // and the callers then hide that row.
  const QStringList addr = Clinic_AddressLines(38, 2);
  g.SetText(37, 4, QStringLiteral(" ") + addr.value(0));
  g.SetText(38, 4, QStringLiteral(" ") + addr.value(1));
  // The representative's name is preferred; the director's stands in when it is empty.
  g.SetText(37, 8, QStringLiteral(" ") + (Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName()));
  g.SetText(39, 5, YsDay(Clock_Today()));
}

void YsFreeUse(Spread& g) {
  // The key numbers run five behind the rows: row 25 reads key 20, row 35 key 30.
  for (int r = 25; r <= 35; ++r)
    g.SetText(r, 7, Trim(ChartIni_Get(kYsRcpt, QStringLiteral("임의활용%1").arg(r - 5), QString())));
}

void YsLabels(Spread& g, bool reset) {
  // Row 11 reads key 1 and row 32 key 22. The built-in label serves as the default for the lookup.
  for (int r = 11; r <= 32; ++r) g.SetText(r, 3, ChartIni_Get(kYsItems, QString::number(r - 10), YsLabel(r, reset)));
}

// Fee-grid rows adding c4 + c5 × m (or c4 alone) into one receipt row of column A.
struct YsActRow {
  // from and to are both inclusive rows of the fee grid; target is a row of the receipt.
  int from, to, target;
  bool c4Only;
};
// The ranges do not overlap, so a fee row enters the receipt once, while several entries may share
// a target: rows 33 and 45 both go to 24. Rows 25, 26, 28 and 43 are absent because Ys_AddFeeGrid
// handles them itself; other unlisted rows add nothing here.
constexpr YsActRow kYsActs[] = {{2, 6, 11, true},   {7, 13, 12, true},   {14, 16, 14, false}, {17, 21, 15, false},
                                {22, 22, 16, false}, {23, 23, 22, false}, {24, 24, 23, false}, {27, 27, 28, false},
                                {29, 30, 18, false}, {31, 32, 19, false}, {33, 33, 24, false}, {45, 45, 24, false},
                                {34, 34, 25, false}, {35, 35, 13, false}, {44, 44, 30, false}, {46, 46, 30, false},
                                {50, 50, 30, false}, {52, 52, 30, false}, {67, 67, 30, false}, {47, 49, 27, false},
                                {51, 51, 29, false}};
// Non-covered fee-grid rows 231 to 252 and the receipt row of column 6 each goes to (0: none).
constexpr int kYsNonCovered[] = {11, 12, 13, 14, 15, 16, 22, 23, 17, 18, 19,
                                 24, 25, 26, 20, 27, 28, 0,  30, 29, 31, 21};

}  // namespace

// Resets the whole grid and writes the fixed texts with the built-in labels. The settings' own
// labels and the clinic's data come later, from Ys_Display, Ys_Clear or a load.
void Ys_Design(Spread& g) {
  g.Reset();
  g.SetMaxCols(8);
  g.SetMaxRows(49);
  struct Fixed {
    int r, c;
    const char* t;
  };
  static const Fixed fixed[] = {{4, 3, "    입원(퇴원[ ]중간[ ]) 진료비 계산서ㆍ영수증"},
                                {6, 2, "   환자 등록번호"},
                                {6, 4, "환자성명"},
                                {6, 5, "         진료기간"},
                                {6, 7, "          야간(공휴일)진료"},
                                {7, 7, "         ㅁ야간   ㅁ공휴일"},
                                {8, 2, "    진 료 과 목"},
                                {8, 4, "질병군번호"},
                                {8, 5, "병실"},
                                {8, 6, "환자구분"},
                                {8, 7, "      영수증번호(연월일-일련번호)"},
                                {10, 2, "    항       목"},
                                {10, 4, "   요양급여(①+②)"},
                                {10, 6, "비급여③"},
                                {10, 7, "            금액산정내역"},
                                {11, 7, "진료비총액④"},
                                {12, 7, "(①+②+③)"},
                                {13, 7, "환자부담총액⑤"},
                                {14, 7, "(①+③)"},
                                {15, 7, "이미납부한금액⑥"},
                                {17, 7, " 수납│ 카    드"},
                                {18, 7, " 금액│현금영수증"},
                                {19, 7, "⑦(⑤│ 현    금"},
                                {20, 7, " -⑥)│ 합    계"},
                                {21, 7, "현금영수증("},
                                {21, 8, ")"},
                                {22, 7, "신분확인번호"},
                                {23, 7, "현금승인번호"},
                                {24, 7, "  * 요양기관 임의활용공간"},
                                {33, 2, "        계"},
                                {34, 2, "   본인부담금①"},
                                {35, 2, "  보험자부담금②"},
                                {34, 6, "-"},
                                {35, 6, "-"},
                                {36, 2, "  사업자등록번호"},
                                {36, 6, "상    호"},
                                {37, 2, "   사업장소재지"},
                                {37, 7, "성    명"},
                                {39, 5, "      년           월           일"},
                                {13, 2, "필"},
                                {15, 2, "수"},
                                {17, 2, "항"},
                                {19, 2, "목"},
                                {24, 2, "선"},
                                {26, 2, "택"},
                                {28, 2, "항"},
                                {30, 2, "목"}};
  for (const Fixed& f : fixed) g.SetText(f.r, f.c, QString::fromUtf8(f.t));
  for (int r = 11; r <= 29; ++r) g.SetText(r, 3, YsLabel(r, false));
  static const char* const notes[] = {
      " ※ 이 계산서ㆍ영수증은 소득세법에 의한 의료비 또는 조세특례제한법에 의한 현금영수증(현금영수증 승인",
      " 번호가 기재된 경우) 공제신청에 사용할 수 있습니다. 다만, 지출증빙용으로 발급된 현금영수증(지출증빙용)",
      " 은 공제신청에 사용할 수 없습니다.",
      " ※ 이 계산서ㆍ영수증에 대한 세부내역을 요구할 수 있습니다",
      " ※ 전액본인부담이란 국민건강보험법시행규칙 별표5 규정에 의한 요양급여비용의 본인전액부담항목",
      "    비용을 말합니다.",
      " ※ 이 계산서ㆍ영수증은 재발행되지 않습니다.",
      " 주 : 항목중 선택항목은 요양기관의 특성에 따라 추가 또는 생략이 가능합니다.",
      " ※ 현금영수증 문의 : 국번없이 126, 현금영수증 홈페이지 http://현금영수증.kr"};
  for (int i = 0; i < 9; ++i) g.SetText(41 + i, 2, QString::fromUtf8(notes[i]));
  // The first entry is a filler, so that the index equals the column number.
  static const double widths[] = {0, 2, 6, 16, 12, 14, 12, 18, 14};
  for (int c = 1; c <= 8; ++c) g.SetColWidth(c, widths[c]);
  Grid_SheetView(g);
}

// The serial is padded to at least three digits: 7 gives "-007", while 1000 stays in full.
QString Ys_ReceiptNo(const QDate& date, int32_t serial) {
  return date.toString(QStringLiteral("yyyyMMdd")) + '-' + QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
}

// Adds one statement to the receipt. General patients' amounts go to the non-covered column 6,
// others' to the covered column 5. Ys_Display calls it once per statement, and the amounts build
// up in the cells.
void Ys_AddFeeGrid(Spread& g, const IpStatement& fee, bool general) {
  auto num = [&](int r, int c) { return Currency::FromDouble(To_Double(Trim(fee.Cell(r, c)))); };
  const int a = general ? 6 : 5;
  // (37, 4) holds a percentage: 25 makes m 1.25, so 10,000 in column 5 counts as 12,500.
  const double p = To_Double(Trim(fee.Cell(37, 4)));
  // without a surcharge the column-5 amounts count at face value
  const double m = p != 0 ? 1 + p / 100 : 1;
  for (int r = 2; r <= 67; ++r) {
    const Currency c4 = num(r, 4), c5 = num(r, 5);
    const Currency c5m = c5 * m;
    // These rows are split between two receipt rows: the column-5 amount with its surcharge goes
    // to row 17, the column-4 amount to row 20.
    if (r == 25 || r == 26 || r == 28) {
      YsAdd(g, 17, a, c5m);
      YsAdd(g, 20, a, c4);
      continue;
    }
    // The non-covered total enters (21, 6) here, for general patients too and without the
    // surcharge. It has to be in place before the breakdown loop below takes its parts out again.
    if (r == 43) {
      YsAdd(g, 21, 6, c4 + c5);
      continue;
    }
    for (const YsActRow& act : kYsActs)
      if (r >= act.from && r <= act.to) YsAdd(g, act.target, a, act.c4Only ? c4 : c4 + c5m);
  }
  if (!general) {
    // the shares: covered total (row 38) and the patient's part (row 39), in tens of won
    const int64_t t1 = YsTens(num(38, 5).ToDouble());
    YsPut(g, 34, 5, double(YsTens(YsValue(g, 34, 5) + num(39, 5).ToDouble())));
    const int64_t t2 = YsTens(num(39, 5).ToDouble());
    YsPut(g, 35, 5, YsValue(g, 35, 5) + double(t1 - t2));
  }
  for (int r = 231; r <= 252; ++r) {
    const Currency c4 = num(r, 4), c5 = num(r, 5);
    // Rows 231 and 232 count their column-4 amount alone; the others add both columns.
    const Currency v = r <= 232 ? c4 : c4 + c5;
    if (const int target = kYsNonCovered[r - 231]) YsAdd(g, target, 6, v);
    // (21, 6) keeps what the breakdown rows do not claim of the non-covered total
    const double won = double(Round_Won(v).WholeWon());
    // A total of 50,000 less a row of 20,000 leaves 30,000; a row that reaches or passes the rest
    // sets 0, so the cell does not go negative here. Row 248 is deducted although it has no
    // target. Row 252 targets this very cell: a positive amount is added just above and taken off
    // again, leaving the earlier rest.
    if (won < YsValue(g, 21, 6))
      YsPut(g, 21, 6, YsValue(g, 21, 6) - won);
    else
      g.SetText(21, 6, QStringLiteral("0"));
  }
}

// Builds a new receipt on a designed grid whose amount cells are empty, since the statements are
// added to whatever stands there. The steps depend on each other: statements first, then the
// correction of the covered column or the general rate, then the amount already paid, and the
// totals last.
void Ys_Display(Spread& g, const YsBill& b, int32_t serial) {
  YsFreeUse(g);
  g.SetText(7, 2, Str_CenterPad(Trim(b.chartNo), 19));
  g.SetText(7, 4, Str_CenterPad(Trim(b.name), 10));
  g.SetText(9, 3, Trim(Setting_Department().mid(3)));
  g.SetText(9, 6, Str_CenterPad(b.kind.mid(2), 15));
  g.SetText(7, 5, Str_CenterPad(b.startText + QStringLiteral("~") + b.billText, 28));
  // Removes the night and holiday mark that the design and the reset put here.
  g.SetText(7, 7, QString());
  g.SetText(9, 4, QString());
  g.SetText(9, 5, b.hosil);
  g.SetText(9, 7, Str_CenterPad(Ys_ReceiptNo(Clock_Today(), serial), 37));
  YsClinic(g, b.ipte);
  YsLabels(g, false);
  // The patient counts as general when the kind contains this word; it decides the column and
  // which of the corrections below applies.
  const bool general = b.kind.contains(QStringLiteral("일반"));
  for (const IpStatement& fee : b.grids) Ys_AddFeeGrid(g, fee, general);
  if (!general && !b.grids.empty()) {
    // the statement totals are cut to tens and the shares come from them: the cut stands in the
    // covered column's last row, as the rounding of setting 406 stands in the non-covered one, so the
    // items add up to the shares
    double items = 0;
    for (int r = 11; r <= 32; ++r) items += YsValue(g, r, 5);
    // Items of 45,678 against shares of 9,130 and 36,540 give a cut of -8, which goes into (32,
    // 5). The column then adds up to 45,670.
    const double cut = YsValue(g, 34, 5) + YsValue(g, 35, 5) - items;
    if (cut != 0) YsPut(g, 32, 5, YsValue(g, 32, 5) + cut);
  }
  const double raise = Setting_GeneralFlatRateValue();
  // The rate is a percentage of the whole amount, not an addition: 100 changes nothing, and 150
  // turns 10,001 into 15,001 with the fraction dropped. It has to come before Ys_Totals, which
  // works from these cells.
  if (general && raise > 0)
    for (int r = 11; r <= 32; ++r) YsPut(g, r, 6, Fix(YsValue(g, r, 6) * (raise / 100)));
  g.SetText(15, 8, b.paid);
  Ys_Totals(g);
  g.SetRowHidden(38, Trim(g.GetText(38, 4)).isEmpty());
}

// Runs the real design and display on a scratch grid, so the figure follows the same rounding and
// corrections as the receipt on screen. The serial 1 merely fills the number cell.
int64_t Ys_PatientTotal(const std::vector<IpStatement>& grids, const QString& kind) {
  YsBill b;
  b.kind = kind;
  b.paid = QStringLiteral("0");
  b.grids = grids;
  Spread g;
  Ys_Design(g);
  Ys_Display(g, b, 1);
  return int64_t(YsValue(g, 13, 8));
}

// Empties the values of a designed form and brings back its defaults. The clinic block, labels and
// free lines are written after the loops because those loops empty cells they fill, such as (36,
// 4).
void Ys_Clear(Spread& g, int ipte) {
  for (int c = 2; c <= 8; ++c) g.SetText(7, c, QString());
  g.SetText(7, 7, Str_CenterPad(QStringLiteral("ㅁ야간   ㅁ공휴일"), 37));
  for (int c = 3; c <= 8; ++c) g.SetText(9, c, QString());
  for (int r = 11; r <= 32; ++r)
    for (int c = 3; c <= 6; ++c) g.SetText(r, c, QString());
  for (int c = 4; c <= 6; ++c) g.SetText(33, c, QString());
  for (int r = 34; r <= 36; ++r)
    for (int c = 4; c <= 5; ++c) g.SetText(r, c, QString());
  g.SetText(34, 5, QStringLiteral("0"));
  g.SetText(35, 4, QString());
  g.SetText(35, 5, QStringLiteral("0"));
  for (int r : {11, 13, 15}) g.SetText(r, 8, QStringLiteral("0"));
  for (int r : {17, 18, 19, 20, 22, 23}) g.SetText(r, 8, QString());
  g.SetText(21, 8, QStringLiteral(")"));
  YsClinic(g, ipte);
  YsLabels(g, true);
  // Both columns of the free area are wiped, which also removes a refund note, before YsFreeUse
  // writes the configured lines again.
  for (int r = 25; r <= 35; ++r) {
    g.SetText(r, 7, QString());
    g.SetText(r, 8, QString());
  }
  YsFreeUse(g);
  g.SetRowHidden(38, Trim(g.GetText(38, 4)).isEmpty());
}

void Ys_Totals(Spread& g) { PrintSpread22_soge(g); }

// The amount due is the patient's total less what was paid before; cash is whatever card and cash
// receipt leave. 50,000 less 20,000 paid gives 30,000 due, and 10,000 by card leaves 20,000 in
// cash. Deposits above the total make the due amount negative, which Ys_Refund relies on.
void Payys_Calc(Spread& g) {
  const double due = YsValue(g, 13, 8) - YsValue(g, 15, 8);
  YsPut(g, 19, 8, due - YsValue(g, 17, 8) - YsValue(g, 18, 8));
  YsPut(g, 20, 8, due);
}

// An empty string means the bill may be stored; otherwise the text is the message to show. The
// totals and the payment block must be up to date.
QString Ys_BillRefusal(const Spread& g) {
  const double care = YsValue(g, 11, 8), patient = YsValue(g, 13, 8), due = YsValue(g, 20, 8);
  // Both amounts must be 0 to be refused here: a stay with charges but no patient's share is still
  // a bill.
  if (care == 0 && patient == 0)
    return QStringLiteral("진료비가 없는 계산서는 저장할 수 없습니다.\n\n"
                          "입원 기간의 진료 내역을 확인하고 병동 화면에서 \"계산 하기\"를 누른 후 다시 여세요.");
  // deposits above the charges are a refund (Ys_Refund); a negative charge is no bill
  if (patient < 0 || care < 0)
    return QStringLiteral("진료비가 0원보다 적은 계산서는 저장할 수 없습니다.\n\n진료비총액 ") + Won_Grouped(int64_t(care)) +
           QStringLiteral("원, 환자부담총액 ") + Won_Grouped(int64_t(patient)) + QStringLiteral("원, 수납금액 ") +
           Won_Grouped(int64_t(due)) + QStringLiteral("원\n\n진료 내역을 확인하고 \"계산 하기\"를 다시 누르세요.");
  return QString();
}

// Gives the refund as a positive amount: -12,000 due returns 12,000, and zero or more due returns
// 0.
int64_t Ys_Refund(const Spread& g) {
  const double due = YsValue(g, 20, 8);
  return due < 0 ? int64_t(-due) : 0;
}

QString Ys_RefundQuestion(const Spread& g) {
  return QStringLiteral("이미납부한금액 ") + Won_Grouped(int64_t(YsValue(g, 15, 8))) + QStringLiteral("원이 환자부담총액 ") +
         Won_Grouped(int64_t(YsValue(g, 13, 8))) + QStringLiteral("원보다 많습니다.\n\n환불할 금액 ") + Won_Grouped(Ys_Refund(g)) +
         QStringLiteral("원을 계산서에 적고 영수증을 저장할까요?");
}

// Puts the refund into the first usable line of the free area. Notes from an earlier call are
// removed and their line may be reused, so repeated calls leave a single note. Without a refund
// the old note just goes, and with no line free nothing is written.
void Ys_RefundNote(Spread& g) {
  const QString head = QStringLiteral("환불금액:");
  const int64_t refund = Ys_Refund(g);
  // 0 stands for no line found yet, as the rows searched start at 25.
  int free = 0;
  for (int r = 25; r <= 33; ++r) {
    const QString line = Trim(g.GetText(r, 7));
    if (line.startsWith(head)) {
      g.SetText(r, 7, QString());
      if (!free) free = r;
    } else if (line.isEmpty() && !free) {
      free = r;
    }
  }
  if (refund > 0 && free) g.SetText(free, 7, head + QStringLiteral(" ") + Won_Grouped(refund) + QStringLiteral("원"));
}

// A drgShare below 0 stands for a DRG bill not stored yet. In that state a refund alone is
// refused; from 0 upwards every bill of such a stay is.
bool Ys_GroupPricedRefused(const YsBill& b, const Spread& g) {
  // Before the DRG bill prices the stay the ward's bill is its estimate and may take money; a refund
  // from that estimate is money the DRG bill would ask again, and once the DRG bill is stored it alone
  // holds the stay's money.
  return b.groupPriced && (b.drgShare >= 0 || Ys_Refund(g) > 0);
}

QString Ys_GroupPricedText(const YsBill& b) {
  QString t = QStringLiteral("포괄수가(DRG) 입원입니다.\n\n이 입원의 진료비는 DRG 프로그램의 \"영수증\"(수납,영수증)에서 "
                             "계산하고 수납합니다. ");
  t += b.drgShare >= 0 ? QStringLiteral("병동의 계산서는 행위별 금액이라 이 입원의 계산서로 저장하지 않습니다.")
                       : QStringLiteral("병동의 계산서는 행위별 금액의 추정이라 환불 영수증으로 저장하지 않습니다.");
  if (b.drgShare >= 0) {
    // A negative paidRead counts as nothing paid, so the balance shown is then the full share.
    const int64_t paid = b.paidRead > 0 ? b.paidRead : 0;
    t += QStringLiteral("\n\nDRG 계산서 환자부담총액 ") + Won_Grouped(b.drgShare) + QStringLiteral("원, 이미납부한금액 ") +
         Won_Grouped(paid) + QStringLiteral("원, 잔액 ") + Won_Grouped(b.drgShare - paid) + QStringLiteral("원");
  } else {
    t += QStringLiteral("\n\nDRG 계산서가 아직 저장되지 않았습니다.");
  }
  return t;
}

void Ys_ListDesign(Spread& list) {
  list.SetMaxCols(5);
  list.SetMaxRows(0);
  static const char* const heads[] = {"영수증번호", "챠트번호", "환자성명", "신서식=1", "현금"};
  for (int c = 1; c <= 5; ++c) list.SetText(0, c, QString::fromUtf8(heads[c - 1]));
}

// Lists one patient's receipts, ignoring the dates, or those of a date range with both ends
// included. The dates are compared as yyyy-MM-dd text, whose alphabetical order is the order of
// the days. Rows read before an error stay in the list.
bool Ys_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to,
                 DbError* err) {
  list.SetMaxRows(0);
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  const QString head = QStringLiteral("SELECT HDate, HCount, HNo, hpno, hpnm, hgb FROM Incmnh ");
  Query q(*db, head + (personal ? QStringLiteral("WHERE hpno = ? ORDER BY HNo DESC")
                                : QStringLiteral("WHERE HDate >= ? AND HDate <= ? ORDER BY HDate DESC, HCount DESC")));
  if (personal)
    q.BindAll({chartNo});
  else
    q.BindAll({from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd"))});
  while (q.Next()) {
    const QString hno = Trim(q.Value(2).toString());
    // The prefix of HNo tells the kinds apart: "1^" and "3^" are not listed, "2^" gets the 1 in
    // the new-form column, and the rest appear with that column blank.
    if (hno.startsWith(QStringLiteral("1^")) || hno.startsWith(QStringLiteral("3^"))) continue;
    const int row = list.MaxRows() + 1;
    list.SetMaxRows(row);
    const QDate d = QDate::fromString(Trim(q.Value(0).toString()), QStringLiteral("yyyy-MM-dd"));
    list.SetText(row, 1, d.toString(QStringLiteral("yyyyMMdd")) + '-' +
                             QStringLiteral("%1").arg(q.Value(1).toLongLong(), 3, 10, QLatin1Char('0')));
    list.SetText(row, 2, q.Value(3).toString());
    list.SetText(row, 3, q.Value(4).toString());
    list.SetText(row, 4, hno.startsWith(QStringLiteral("2^")) ? QStringLiteral("1") : QString());
    list.SetText(row, 5, Val(Trim(q.Value(5).toString())) == 10 ? QStringLiteral("현금") : QString());
  }
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return false;
  }
  return true;
}

namespace {

// Loads a stored receipt of the new form into a designed grid. A header without the "2^" prefix is
// not found and gives false with *err untouched. The header alone is enough for true, even if no
// item rows exist.
bool YsLoadFrom(Database& db, Spread& g, const QDate& date, int32_t serial, DbError* err) {
  const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
  Query h(db, QStringLiteral("SELECT hpno, hpnm, hseday, hpart, hprm, HNo, hbno, hbnm, hbaddr, hdnm, hday FROM Incmnh "
                              "WHERE HDate = ? AND HCount = ? AND HNo LIKE ? ESCAPE '\\'"));
  h.BindAll({day, serial, QStringLiteral("2^%")});
  if (!h.Next()) {
    if (err && h.Error().Failed()) *err = h.Error();
    return false;
  }
  auto col = [&](int i) { return h.Value(i).toString(); };
  // a stored receipt shows what it was issued with: the night/holiday mark and the item labels a
  // new receipt has, unless its own rows say otherwise, so that its re-print is its first print
  g.SetText(7, 7, QString());
  YsLabels(g, false);
  g.SetText(7, 2, Str_CenterPad(Trim(col(0)), 20));
  g.SetText(7, 4, Str_CenterPad(col(1), 13));
  g.SetText(7, 5, Str_CenterPad(col(2), 28));
  const QString part = col(3);
  g.SetText(9, 3, part.contains(QStringLiteral("진단방사선과"))   ? QStringLiteral("영상의학과")
                  : part.contains(QStringLiteral("소아과")) ? QStringLiteral("소아청소년과")
                                                             : Trim(part));
  g.SetText(9, 6, Str_CenterPad(col(4), 23));
  // The first two characters are the "2^" prefix and are not shown.
  g.SetText(9, 7, Str_CenterPad(Trim(col(5).mid(2)), 37));
  g.SetText(36, 4, QStringLiteral(" ") + col(6));
  g.SetText(36, 7, QStringLiteral(" ") + col(7));
  const QString addr = col(8);
  // The stored address holds its two lines joined by "^^". Without that mark the whole text goes
  // to row 37, and row 38 keeps what the grid had.
  const int join = addr.indexOf(QStringLiteral("^^"));
  if (join >= 0) {
    g.SetText(37, 4, QStringLiteral(" ") + addr.left(join));
    g.SetText(38, 4, QStringLiteral(" ") + addr.mid(join + 2));
  } else {
    g.SetText(37, 4, QStringLiteral(" ") + addr);
  }
  g.SetText(37, 8, QStringLiteral(" ") + col(9));
  const QDate hday = QDate::fromString(Trim(col(10)), QStringLiteral("yyyy-MM-dd"));
  // A stored issue date that cannot be read leaves the cell as it was.
  if (hday.isValid()) g.SetText(39, 5, YsDay(hday));
  g.SetRowHidden(38, Trim(g.GetText(38, 4)).isEmpty());

  Query b(db, QStringLiteral("SELECT bno, btext, bval FROM Incmnb WHERE bDate = ? AND bcount = ? ORDER BY bno"));
  b.BindAll({day, serial});
  while (b.Next()) {
    const int bno = b.Value(0).toInt();
    const QString btext = b.Value(1).toString();
    const QString bval = b.Value(2).isNull() ? QString() : b.Value(2).toString();
    ReceiptCell cell;
    // Codes without a place on the form are passed over; cell is used only after the lookup has
    // succeeded.
    if (!Receipt_BnoCell(bno, &cell)) continue;
    // For these two codes a blank value is skipped, so what the grid already shows there remains.
    if (bno == 534 || bno == 535) {
      if (!Trim(bval).isEmpty()) g.SetText(cell.row, cell.col, bval);
      continue;
    }
    if (!cell.text) {
      g.SetText(cell.row, cell.col, bval);
      // Rows with a label column also get the item name they were stored with, replacing the label
      // set by YsLabels above.
      if (cell.labelCol) g.SetText(cell.row, cell.labelCol, btext);
      continue;
    }
    // Text items differ in their leading blanks: code 403 gets nine, 341 to 343 none and the
    // others one.
    if (bno == 403)
      g.SetText(cell.row, cell.col, QString(9, QLatin1Char(' ')) + btext);
    else if (bno >= 341 && bno <= 343)
      g.SetText(cell.row, cell.col, btext);
    else
      g.SetText(cell.row, cell.col, QStringLiteral(" ") + btext);
  }
  if (b.Error().Failed()) {
    if (err) *err = b.Error();
    return false;
  }
  return true;
}

// The amounts of a bill: every amount item of the charges and the payment block, the split of the
// payment left out (a bill is the same whether it was paid by card or in cash).
bool YsBillAmount(int bno) { return (bno >= 111 && bno <= 135) || (bno >= 211 && bno <= 233) || (bno >= 311 && bno <= 314); }

}  // namespace

bool Ys_LoadNew(Spread& g, const QDate& date, int32_t serial, DbError* err) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  return YsLoadFrom(*db, g, date, serial, err);
}

// Looks for a stored receipt of the same patient and period with the same amounts as the grid,
// newest first. On a match the grid takes over that receipt and *date and *serial name it;
// otherwise all three stay unchanged.
bool Ys_FindStored(Database& db, Spread& g, int ipte, QDate* date, int32_t* serial) {
  std::map<int, qint64> bill;
  // Zero amounts are left out here and in the stored set below, so an item stored as 0 equals an
  // item not stored at all.
  for (const ReceiptItem& it : Incm_Items(g))
    if (YsBillAmount(it.bno) && it.bval != 0) bill[it.bno] = std::llround(it.bval);
  Query h(db, QStringLiteral("SELECT HDate, HCount FROM Incmnh WHERE trim(hpno) = ? AND trim(hseday) = ? AND "
                             "HNo LIKE ? ESCAPE '\\' ORDER BY HDate DESC, HCount DESC"));
  // The grid's texts are padded to the centre of their cells, so both sides are compared trimmed.
  h.BindAll({Trim(g.GetText(7, 2)), Trim(g.GetText(7, 5)), QStringLiteral("2^%")});
  std::vector<std::pair<QDate, int32_t>> heads;
  while (h.Next())
    heads.emplace_back(QDate::fromString(Trim(h.Value(0).toString()), QStringLiteral("yyyy-MM-dd")),
                       int32_t(h.Value(1).toLongLong()));
  for (const auto& [day, count] : heads) {
    if (!day.isValid()) continue;
    Query b(db, QStringLiteral("SELECT bno, bval FROM Incmnb WHERE bDate = ? AND bcount = ?"));
    b.BindAll({day.toString(QStringLiteral("yyyy-MM-dd")), count});
    std::map<int, qint64> held;
    while (b.Next()) {
      const int bno = b.Value(0).toInt();
      const qint64 v = std::llround(b.Value(1).toDouble());
      if (YsBillAmount(bno) && v != 0) held[bno] = v;
    }
    // The maps must agree in codes and amounts both ways: one item more, less or different moves
    // on to the next receipt.
    if (held != bill) continue;
    // the grid shows that receipt as it is stored (its number, payment and cash-receipt approval), so
    // writing it again changes nothing of it
    Spread stored;
    // The receipt is loaded into a scratch form first, so a failed load leaves the caller's grid
    // alone, and cells the record does not fill show the defaults of a reset form.
    Ys_Design(stored);
    Ys_Clear(stored, ipte);
    if (!YsLoadFrom(db, stored, day, count, nullptr)) continue;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(r, c, stored.GetText(r, c));
    // Whether the second address row is hidden is not part of the cell texts, so it is carried
    // over separately.
    g.SetRowHidden(38, stored.RowHidden(38));
    *date = day;
    *serial = count;
    return true;
  }
  return false;
}

}  // namespace qel
