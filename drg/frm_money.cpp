/*
 * Fills, recalculates, saves, books and prints the bill of one DRG inpatient stay, in a current
 * form (Spyswe, tab 0) or an older form (the three SpM grids, tab 1). Opening the window clears
 * both forms, fills the current one from the DRG window's grids and the ward's stay, and lists
 * stored receipts, a click on one of which replaces what is shown. A save settles the receipt
 * number, gets a cash-receipt approval where one is due, writes the receipt, books it into the
 * visit list and prints last. The members stored_, olderDate_ with olderSerial_, and paidRead_
 * carry what the shown form stands for from step to step. Cells are addressed by fixed row and
 * column numbers, so the design, the calculations, the booking and the printing must keep the same
 * layout.
 */
#include "drg/frm_money.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "core/clinic_address.h"
#include "core/ini_files.h"
#include "core/josa.h"
#include "core/receipt_serial.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/cashreceipt/payment_jobs.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/card/frm_card.h"
#include "desk/desk_small.h"
#include "desk/ledger/full_receipt.h"
#include "desk/ledger/receipt_save.h"
#include "desk/print/class_dmx_sub.h"
#include "drg/drg_receipt.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "reception/card_nhic_handover.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_receipt.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kMoneyOk = QStringLiteral("확인");
// These section and key texts name settings already kept on disk; with a changed text the stored
// values are no longer found and the defaults come back.
const QString kMoneyBillSection = QStringLiteral("입원진료비계산서");
const QString kMoneyItemSection = QStringLiteral("DRG영수증항목");
const QString kMoneyReceiptSection = QStringLiteral("영수증");
const QString kMoneyFreeUseKey = QStringLiteral("DRG임의활용");
const QString kMoneyCashKey = QStringLiteral("입원현금영수증");
const QString kMoneyUnsavedNo = QStringLiteral("영수증 아님");

// One item row of the current form: name is the caption used while the ini holds none, listCol the
// column of the DRG list with that row's uninsured amount, or 0 where the list gives none.
struct MoneyItem {
  const char* name;
  int listCol;
};
// Rows 11 to 32 of the bill.
const MoneyItem kMoneyItems[22] = {
    {"진   찰   료", 101}, {"입   원   료", 102}, {"식        대", 103}, {"투약및조제료", 104},
    {"주   사   료", 105}, {"마   취   료", 106}, {"처치및수술료", 109}, {"검   사   료", 110},
    {"영상진단  및 방사선치료료", 111}, {"치 료 재료대", 115}, {"전액본인부담", 119}, {"재활및물리치료료", 107},
    {"정 신 요법료", 108}, {"CT 진 단 료", 112}, {"MRI 진 단 료", 113}, {"초음파진단료", 114},
    {"보철ㆍ교정료", 116}, {"수   혈   료", 117}, {"선 택 진료료", 120}, {"", 0},
    {"", 0}, {"기        타", 0}};

QString MoneyBox(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
// Reads back what MoneyBox writes; a stored number other than 0 counts as ticked.
bool MoneyBoxOf(const QString& section, const QString& key, const QString& def) {
  return Val(ChartIni_Get(section, key, def)) != 0;
}

// The older form's grids: labels in column 1 (and 3), values in column 2 (and 4).
void MoneyOlderDesign(Spread& m0, Spread& m1, Spread& m2) {
  m0.Reset();
  m0.SetMaxRows(13);
  m0.SetMaxCols(2);
  static const char* const l0[] = {"영수증 번호", "사업자 등록번호", "사업장 소재지", "상  호", "성  명",
                                   "환자 등록번호", "환자 성명", "병  실", "진료과목", "진료기간",
                                   "총진료비", "본인부담금", "보험자부담금"};
  for (int r = 1; r <= 13; ++r) m0.SetText(r, 1, QString::fromUtf8(l0[r - 1]));
  m1.Reset();
  m1.SetMaxRows(9);
  m1.SetMaxCols(4);
  static const char* const head[] = {"비급여", "금액", "지정진료료", "금액"};
  for (int c = 1; c <= 4; ++c) m1.SetText(1, c, QString::fromUtf8(head[c - 1]));
  static const char* const left[] = {"식  대", "병실차액", "MRI", "SONO", "기타1", "기타2", "기타3"};
  static const char* const right[] = {"진찰료", "의학관리료", "검사료", "방사선진단및치료료", "마취료", "정신요법료",
                                      "처치및수술료"};
  // Grid rows 2 to 8 take array entries 0 to 6, because row 1 holds the heads and row 9 the
  // subtotals.
  for (int r = 2; r <= 8; ++r) {
    m1.SetText(r, 1, QString::fromUtf8(left[r - 2]));
    m1.SetText(r, 3, QString::fromUtf8(right[r - 2]));
  }
  m1.SetText(9, 1, QStringLiteral("소  계"));
  m1.SetText(9, 3, QStringLiteral("소  계"));
  m2.Reset();
  m2.SetMaxRows(5);
  m2.SetMaxCols(2);
  static const char* const l2[] = {"본인 부담액", "보험자 부담액", "중간 납부액", "수납금액", "영 수 액"};
  for (int r = 1; r <= 5; ++r) m2.SetText(r, 1, QString::fromUtf8(l2[r - 1]));
  for (Spread* g : {&m0, &m2}) {
    g->SetColWidth(1, 14);
    g->SetColWidth(2, 24);
  }
  for (int c = 1; c <= 4; ++c) m1.SetColWidth(c, c % 2 ? 16 : 10);
  // labels are fixed; the three free names of SpM(1) stay editable
  for (Spread* g : {&m0, &m1, &m2})
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); c += 2) {
        // SetLock acts on the cell chosen by SetRow and SetCol, so both come first. The column
        // step of 2 visits label columns 1 and 3 and passes over the value columns.
        g->SetRow(r);
        g->SetCol(c);
        g->SetLock(!(g == &m1 && c == 1 && r >= 6 && r <= 8));
      }
  for (Spread* g : {&m0, &m1, &m2}) {
    g->SetProtect(true);
    Grid_SheetView(*g);
  }
}

// "###,###,###": nothing for 0.
QString MoneyGrouped(int64_t v) { return v == 0 ? QString() : Won_Grouped(v); }

QString MoneyAlreadyText(const QString& no, const QString& yymmdd) {
  return QStringLiteral(" 이미 현금영수증승인이 완료되었습니다.    \n\n[승인일자] : ") + Payment_ApprovalDay(yymmdd) +
         QStringLiteral("\n[승인번호] : ") + no;
}

// The approval request of a bill's cash part: with 공제대상지정 the number typed into the form,
// else the patient's own; the amount with a receipt, else the cash.
void MoneyApprovalJob(frmPayment& p, bool typedId, Spread& g, const QDate& date, int32_t serial) {
  // An amount in (18, 8) wins over the cash in (19, 8): with 30,000 and 20,000 the request is for
  // 30,000, with a blank (18, 8) it is for 20,000.
  const Currency withReceipt = DrgMoney_Amount(g.GetText(18, 8));
  const Currency price = withReceipt != Currency() ? withReceipt : DrgMoney_Amount(g.GetText(19, 8));
  Payment_ApprovalJob(p, {typedId, Trim(g.GetText(19, 8)), Trim(g.GetText(7, 2)), Trim(g.GetText(9, 7)),
                          Clock_Today().toString(QStringLiteral("yyyyMMdd")), date, serial, price.WholeWon()});
}

// Whole won of a cell, halves going to the even neighbour: 1000.5 gives 1000 and 1001.5 gives
// 1002. Blank text and text that is no number count 0.
int64_t MoneyWhole(const Spread& g, int r, int c) {
  return int64_t(Round_HalfEven(DrgMoney_Amount(g.GetText(r, c)).ToDouble()));
}

}  // namespace

// --- widget-free parts ----------------------------------------------------------------------------

Currency DrgMoney_Amount(const QString& cell, bool* numeric) {
  // Turns typed cell text into money. A blank cell is a number worth 0; text that is no number
  // also returns 0 but sets *numeric to false, so a caller that passes the flag can tell the two
  // zeros apart.
  QString t = Trim(cell);
  if (numeric) *numeric = true;
  if (t.isEmpty()) return Currency();
  static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
  static const QRegularExpression grouped(QStringLiteral("^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
  // Commas go only where they group three digits: "1,234,567" becomes 1234567, while "12,34" keeps
  // its comma, fails the plain pattern and counts as no number.
  if (grouped.match(t).hasMatch()) t.remove(QLatin1Char(','));
  if (!plain.match(t).hasMatch()) {
    if (numeric) *numeric = false;
    return Currency();
  }
  const double v = t.toDouble();
  if (!std::isfinite(v) || std::fabs(v) >= 922337203685477.0) {
    if (numeric) *numeric = false;
    return Currency();
  }
  return Currency::FromDouble(v);
}

QString DrgMoney_Text(Currency c) { return c.ToString(); }

// Cuts an amount to tens of won by integer division on the raw scaled value, which also drops
// fractions. It truncates toward zero: 12,345 gives 12,340 and -15 gives -10.
Currency DrgMoney_Tens(Currency c) {
  const int64_t ten = 10 * Currency::kScale;
  return Currency::FromRaw(c.Raw() / ten * ten);
}

// The admission day counts as the first of the days, hence days - 1: an admission on the 10th with
// 3 days ends on the 12th. An admission text that is not a valid yyyyMMdd day gives an empty
// period.
QString DrgMoney_Period(const QString& admission, int days) {
  const QDate a = QDate::fromString(Trim(admission), QStringLiteral("yyyyMMdd"));
  if (!a.isValid()) return QString();
  const QString f = QStringLiteral("yyyy-MM-dd");
  return a.toString(f) + QLatin1Char('~') + a.addDays(days - 1).toString(f);
}


// Row 11 is table entry 0 and row 32 entry 21. Row 32 has a default name only on a cleared form;
// when a stay is loaded (loading is true) it stays blank unless the ini names it.
QString DrgMoney_ItemName(int row, bool loading) {
  if (row < 11 || row > 32 || (loading && row == 32)) return QString();
  return QString::fromUtf8(kMoneyItems[row - 11].name);
}

// Returns 0 both for rows outside the item block and for rows 30 to 32, which have no list column;
// callers must skip 0 and not read it as a column.
int DrgMoney_UninsuredCol(int row) { return row < 11 || row > 32 ? 0 : kMoneyItems[row - 11].listCol; }

// Lays down captions and column widths only. The value cells are filled by
// DrgMoney_OlderPrintFill, whose row and column numbers have to move together with the ones here.
void DrgMoney_OlderPrintDesign(Spread& g) {
  g.Reset();
  g.SetMaxRows(30);
  g.SetMaxCols(10);
  struct Label {
    int r, c;
    const char* t;
  };
  // the printed form's captions around the value cells PrintMoney fills
  static const Label labels[] = {
      {2, 4, "진료비 계산서ㆍ영수증"}, {5, 2, "영수증번호"},    {6, 2, "사업자등록번호"}, {6, 7, "상  호"},
      {7, 2, "사업장소재지"},          {7, 7, "성  명"},        {8, 2, "환자등록번호"},   {8, 4, "환자성명"},
      {8, 5, "병  실"},                {8, 7, "진료과목"},      {8, 8, "진료기간"},       {12, 3, "총진료비"},
      {12, 6, "본인부담금"},           {12, 9, "보험자부담금"}, {16, 2, "비급여"},       {16, 4, "금액"},
      {16, 8, "지정진료료"},           {16, 10, "금액"},        {24, 3, "소  계"},        {24, 8, "소  계"},
      {26, 3, "본인 부담액"},          {26, 4, "보험자 부담액"}, {26, 6, "중간 납부액"},   {26, 7, "수납금액"},
      {26, 9, "영 수 액"},             {29, 2, "위와 같이 영수합니다."},                   {30, 7, "대표자"}};
  for (const Label& l : labels) g.SetText(l.r, l.c, QString::fromUtf8(l.t));
  static const char* const uninsured[] = {"식  대", "병실차액", "MRI", "SONO"};
  static const char* const designated[] = {"진찰료", "의학관리료", "검사료", "방사선진단및치료료", "마취료",
                                           "정신요법료", "처치및수술료"};
  for (int i = 0; i < 4; ++i) g.SetText(17 + i, 3, QString::fromUtf8(uninsured[i]));
  for (int i = 0; i < 7; ++i) g.SetText(17 + i, 9, QString::fromUtf8(designated[i]));
  // Entry 0 is a filler, so that widths[c] belongs to the 1-based column c.
  static const double widths[] = {0, 2, 12, 14, 12, 12, 10, 12, 18, 16, 12};
  for (int c = 1; c <= 10; ++c) g.SetColWidth(c, widths[c]);
}

// Copies the three entry grids into the value cells of the print layout. Texts go over unchanged,
// while amounts are parsed and written again, so "1,234" loses its comma and a text that is no
// number becomes zero. The issue day comes from the shared Ys_IssueDate, which must be set before
// this runs.
void DrgMoney_OlderPrintFill(Spread& g, const Spread& m0, const Spread& m1, const Spread& m2) {
  const auto text = [&](int r, int c, const Spread& s, int sr, int sc) { g.SetText(r, c, s.GetText(sr, sc)); };
  const auto amount = [&](int r, int c, const Spread& s, int sr, int sc) {
    g.SetText(r, c, DrgMoney_Text(DrgMoney_Amount(s.GetText(sr, sc))));
  };
  text(5, 4, m0, 1, 2);
  text(6, 4, m0, 2, 2);
  text(6, 8, m0, 4, 2);
  text(7, 4, m0, 3, 2);
  text(7, 8, m0, 5, 2);
  const int cols9[] = {2, 4, 5, 7, 8};
  // Rows 6 to 10 of m0, which stand below each other on screen, are spread across printed row 9
  // under the captions of row 8.
  for (int i = 0; i < 5; ++i) text(9, cols9[i], m0, 6 + i, 2);
  const int cols13[] = {3, 6, 9};
  for (int i = 0; i < 3; ++i) amount(13, cols13[i], m0, 11 + i, 2);
  // Printed rows 17 to 24 take grid rows 2 to 9: r - 15 turns 17 into 2, and 24 into the subtotal
  // row 9.
  for (int r = 17; r <= 24; ++r) {
    amount(r, 4, m1, r - 15, 2);
    amount(r, 10, m1, r - 15, 4);
  }
  // Rows 6 to 8 of m1 carry the three names the clerk may edit, so their text is copied at each
  // print and is not among the fixed captions.
  for (int r = 21; r <= 23; ++r) text(r, 3, m1, r - 15, 1);
  const int cols27[] = {3, 4, 6, 7, 9};
  for (int i = 0; i < 5; ++i) amount(27, cols27[i], m2, 1 + i, 2);
  const QDate d = QDate::fromString(Ys_IssueDate, QStringLiteral("yyyyMMdd"));
  // An issue day that cannot be read as yyyyMMdd leaves the date line blank.
  g.SetText(30, 3, d.isValid() ? d.toString(QStringLiteral("yyyy년 MM월 dd일")) : QString());
  text(30, 8, m0, 5, 2);
}

PageDocument DrgMoney_OlderPrintDocument(const Spread& g) {
  GridPrint p;
  // The form's captions are ordinary cells of the grid, so the printout's own headings, numbers
  // and lines are switched off.
  p.colHeaders = p.rowHeaders = p.rowNumbers = false;
  p.border = false;
  p.gridLines = false;
  p.fitToPage = true;  // the grid's smart print
  p.rowHeight = 0;
  p.headWidth = 0;
  p.row1 = 1;
  p.col1 = 1;
  p.row2 = g.MaxRows();
  p.col2 = g.MaxCols();
  return Grid_PrintDocument(g, p);
}

// --- the window -----------------------------------------------------------------------------------

FrmMoney::FrmMoney(FrmDRG* drg, QWidget* parent) : QDialog(parent), drg_(drg) {
  // Build has to run before Form_Load, which ticks boxes and fills grids that exist only after
  // Build.
  setObjectName(QStringLiteral("FrmMoney"));
  setWindowTitle(QStringLiteral("수납,영수증"));
  setModal(true);
  Build();
  Form_Load();
}

FrmMoney::~FrmMoney() = default;

// Creates the widgets and grids, lays out their fixed texts and connects the grid signals at the
// end, so that nothing done during the design can reach the recalculating handlers.
void FrmMoney::Build() {
  resize(Px(15400), Px(9600));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  Place(SSTab1, 60, 60, 9900, 9400);
  const auto grid = [this](QWidget* parent, const QString& name, Spread** model, SpreadView** view) {
    *model = new Spread(this);
    (*model)->setObjectName(name);
    *view = new SpreadView(*model, parent);
    (*view)->setObjectName(name + QStringLiteral("View"));
  };
  grid(SSTab1, QStringLiteral("Spyswe"), &Spyswe, &SpysweView);
  // the ward receipt's current form, with the DRG bill's extra row and column and its notice line
  Ys_Design(*Spyswe);
  Spyswe->SetMaxRows(50);
  Spyswe->SetMaxCols(9);
  Spyswe->SetColWidth(9, 2);
  Spyswe->SetText(49, 2,
                  QStringLiteral(" 알림 : 현금영수증 문의 126(국세청 고객만족센터), 인터넷 홈페이지 : http://현금영수증.kr"));
  auto* older = new QWidget(SSTab1);
  older->setObjectName(QStringLiteral("SpMPage"));
  for (int i = 0; i < 3; ++i)
    grid(older, QStringLiteral("SpM_%1").arg(i), &SpM[size_t(i)], &SpMView[size_t(i)]);
  MoneyOlderDesign(*SpM[0], *SpM[1], *SpM[2]);
  Place(SpMView[0], 120, 120, 5400, 4300);
  Place(SpMView[1], 120, 4500, 8400, 3000);
  Place(SpMView[2], 5600, 120, 4000, 1900);
  const QString pad(19, QLatin1Char(' '));
  SSTab1->addTab(SpysweView, pad + QStringLiteral("신서식") + pad);
  SSTab1->addTab(older, pad + QStringLiteral("구서식") + pad);
  // This grid gets no view: it is the print layout of the older form, filled by PrintMoney just
  // before printing.
  spys2 = new Spread(this);
  spys2->setObjectName(QStringLiteral("spys2"));
  DrgMoney_OlderPrintDesign(*spys2);

  pnlTop = new QFrame(this);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  pnlTop->setFrameShape(QFrame::Panel);
  const auto check = [](QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  static const char* const cmds[] = {"저장(Ins)", "출력(F4)", "삭제(Del)", "종료(Esc)", "저장", "Open"};
  for (int i = 0; i < 6; ++i) {
    // Buttons 0 to 3 belong to the top panel and are laid out in a row there; 4 and 5 sit on the
    // window itself, next to the free lines and the list they work on.
    CmdM[size_t(i)] = new QPushButton(QString::fromUtf8(cmds[i]), i < 4 ? static_cast<QWidget*>(pnlTop) : this);
    CmdM[size_t(i)]->setObjectName(QStringLiteral("CmdM_%1").arg(i));
    // In a QDialog the Enter key presses an auto-default button. With this off, Enter typed while
    // working in a grid cannot start a save or a deletion.
    CmdM[size_t(i)]->setAutoDefault(false);
    connect(CmdM[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdM_Click(i); });
  }
  for (int i = 0; i < 4; ++i) Place(CmdM[size_t(i)], 60 + i * 1260, 60, 1220, 400);
  // the keys the captions name: Insert saves as the button does
  CmdM[0]->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdM[1]->setShortcut(QKeySequence(Qt::Key_F4));
  // Escape is routed through button 3 so that it counts as the window's own Close command and the
  // cash-receipt box is stored. The built-in Escape of QDialog would reject the dialog without
  // setting byCommand_.
  CmdM[3]->setShortcut(QKeySequence(Qt::Key_Escape));
  Check5 = check(pnlTop, "Check5", QStringLiteral("현금영수증사용"));
  chkID = check(pnlTop, "chkID", QStringLiteral("공제대상지정"));
  for (QCheckBox* c : {Check5, chkID}) c->setToolTip(QStringLiteral("체크시 저장을 해야만 현금영수증이 발행됩니다."));
  Place(Check5, 60, 520, 1700, 330);
  Place(chkID, 1800, 520, 1500, 330);
  static const char* const pay[] = {"도움말", "결과보기"};
  for (int i = 0; i < 2; ++i) {
    CmdPayment[size_t(i)] = new QPushButton(QString::fromUtf8(pay[i]), pnlTop);
    CmdPayment[size_t(i)]->setObjectName(QStringLiteral("CmdPayment_%1").arg(i));
    CmdPayment[size_t(i)]->setAutoDefault(false);
    Place(CmdPayment[size_t(i)], 3350 + i * 900, 500, 860, 360);
    connect(CmdPayment[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdPayment_Click(i); });
  }
  pnlPaymentHelp = new QFrame(this);
  pnlPaymentHelp->setObjectName(QStringLiteral("pnlPaymentHelp"));
  PaymentHelp_Build(pnlPaymentHelp);
  pnlPaymentHelp->setToolTip(QStringLiteral("클릭시 도움말이 없어집니다."));
  // A QFrame has no clicked signal, so the press that hides the help is caught in eventFilter.
  pnlPaymentHelp->installEventFilter(this);

  Check1 = check(this, "Check1", QStringLiteral("공급자용 출력"));
  Check6 = check(this, "Check6", QStringLiteral("개인 발급 내역"));
  chk_bikupyou = check(this, "chk_bikupyou", QStringLiteral("비급여 포함"));
  Place(Check1, 10110, 1400, 1700, 330);
  Place(Check6, 11850, 1400, 1700, 330);
  Place(chk_bikupyou, 13550, 1400, 1700, 330);
  for (int i = 0; i < 2; ++i) {
    // Both ends of the list's date range start at today, so the first listing asks for today's
    // receipts only.
    Dateys[size_t(i)] = new QDateEdit(Clock_Today(), this);
    Dateys[size_t(i)]->setObjectName(QStringLiteral("Dateys_%1").arg(i));
    Dateys[size_t(i)]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Dateys[size_t(i)]->setCalendarPopup(true);
    Dateys[size_t(i)]->setAccessibleName(i == 0 ? QStringLiteral("발급내역 시작일") : QStringLiteral("발급내역 종료일"));
    DateEdit_Typing(Dateys[size_t(i)]);
    Place(Dateys[size_t(i)], 10110 + i * 1700, 1800, 1600, 360);
  }
  Place(CmdM[5], 13550, 1800, 800, 360);
  grid(this, QStringLiteral("Spyslist"), &Spyslist, &SpyslistView);
  Place(SpyslistView, 10110, 2250, 5145, 6200);
  Spyslist->SetMaxCols(5);
  Spyslist->SetMaxRows(0);
  static const char* const heads[] = {"영수증번호", "챠트번호", "환자성명", "신서식=1", "구분"};
  // Row 0 is the heading row; Spyslist_Click treats a click there as a request to sort.
  for (int c = 1; c <= 5; ++c) Spyslist->SetText(0, c, QString::fromUtf8(heads[c - 1]));
  Place(CmdM[4], 10110, 8600, 1200, 400);

  mnu1 = new QMenu(QStringLiteral("현금영수증"), this);
  mnu1->setObjectName(QStringLiteral("mnu1"));
  static const char* const menu[] = {"현금영수증 저장후 승인", "현금영수증 저장후 승인 and 출력", "현금영수증 취소", "-",
                                     "현금영수증 환자지정 승인", "현금영수증 환자지정 취소", "-", "카드 승인"};
  for (int i = 0; i < 8; ++i) {
    // Separators take an index too, so the menu numbers stay 0 to 7 with 3 and 6 as separators.
    // mnu11_Execute relies on these numbers, and inserting an entry shifts the ones after it.
    if (QString::fromUtf8(menu[i]) == QLatin1String("-")) {
      mnu11[size_t(i)] = mnu1->addSeparator();
      continue;
    }
    mnu11[size_t(i)] = mnu1->addAction(QString::fromUtf8(menu[i]));
    mnu11[size_t(i)]->setObjectName(QStringLiteral("mnu11_%1").arg(i));
    connect(mnu11[size_t(i)], &QAction::triggered, this, [this, i] { mnu11_Click(i); });
  }
  SpysweView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SpysweView, &QWidget::customContextMenuRequested, this, [this](const QPoint&) { Spyswe_RightClick(); });

  // The handler ignores the signal's arguments: each edit-mode signal recalculates the whole form,
  // whichever cell it came from.
  connect(Spyswe, &Spread::EditMode, this, [this](int, int, int, bool) { ReadMoney_new_soge(*Spyswe); });
  connect(Spyswe, &Spread::KeyDown, this, [this](int& key, int) { Spyswe_KeyDown(key); });
  for (Spread* m : SpM)
    connect(m, &Spread::LeaveCell, this, [this](int, int, int, int, bool&) {
      // Events already queued are run first, so that an edit just being finished can arrive in the
      // grid before the sums are read from it.
      QCoreApplication::processEvents();
      ReCalcPrice();
    });
  connect(Spyslist, &Spread::Click, this, [this](int col, int row) { Spyslist_Click(col, row); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Check6, &QCheckBox::clicked, this, [this] { Check6_Click(); });
  connect(chk_bikupyou, &QCheckBox::clicked, this, [this] { chk_bikupyou_Click(); });
  // Button 4 stores free lines of the current form, so it shows only while tab 0 is open.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { CmdM[4]->setVisible(tab == 0); });
}

// A stay counts as loaded when the DRG window's first body grid holds a chart number in (18, 2).
// Without one there is nothing to build a bill from.
bool FrmMoney::StayLoaded() const { return drg_ && !Trim(drg_->SpBody[0]->GetText(18, 2)).isEmpty(); }

// The boxes are set first because ReadMoney_new reads chk_bikupyou and Listys reads Check6, and
// the list comes last because its filter takes the chart number from the filled form. While
// loading_ is true, the handlers that test it neither store settings nor reload.
void FrmMoney::Form_Load() {
  loading_ = true;
  Check1->setChecked(MoneyBoxOf(kMoneyBillSection, QStringLiteral("공급자용출력"), QStringLiteral("0")));
  Check6->setChecked(MoneyBoxOf(kMoneyBillSection, QStringLiteral("개인발급내역"), QStringLiteral("0")));
  chk_bikupyou->setChecked(MoneyBoxOf(kMoneyBillSection, QStringLiteral("비급여포함"), QStringLiteral("1")));
  // without cash receipts the panel's cash-receipt row stays out of view
  if (CashReceipt_On) {
    Place(pnlTop, 10110, 30, 5145, 1275);
  } else {
    Place(pnlTop, 10110, 270, 5145, 885);
    for (QWidget* w : std::initializer_list<QWidget*>{Check5, chkID, CmdPayment[0], CmdPayment[1]}) w->hide();
  }
  Place(pnlPaymentHelp, 10080, 1290, 5145, 6000);
  pnlPaymentHelp->hide();
  Check5->setChecked(MoneyBoxOf(kMoneyReceiptSection, kMoneyCashKey, QStringLiteral("0")));
  ClearMoney();
  ReadMoney_new();
  Listys();
  loading_ = false;
}

// A stay still running ticks 중간 and a discharged one 퇴원. The None title is also the one a cleared
// form shows.
QString DrgMoney_Title(DrgStayState state) {
  switch (state) {
    case DrgStayState::Discharged: return QStringLiteral("    입원(퇴원[ V ]중간[   ]) 진료비 계산서ㆍ영수증");
    case DrgStayState::Admitted: return QStringLiteral("    입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증");
    case DrgStayState::None: break;
  }
  return QStringLiteral("    입원(퇴원[   ]중간[   ]) 진료비 계산서ㆍ영수증");
}

// Writes the clinic's own block, rows 36 to 39, with today as the day of issue. The director's
// name stands in when no representative is set, and an address that fits one line leaves row 38
// blank, which lets ReadMoney_new hide that row.
void FrmMoney::Supplier(Spread& g) {
  g.SetText(36, 4, QLatin1Char(' ') + Setting_BusinessNo());
  g.SetText(36, 7, QLatin1Char(' ') + Setting_ClinicName());
  // the two rows broken between words; the printed form joins them again where its line is wide enough
  const QStringList address = Clinic_AddressLines(38, 2);
  g.SetText(37, 4, QLatin1Char(' ') + address.value(0));
  g.SetText(38, 4, address.size() < 2 ? QString() : QLatin1Char(' ') + address.value(1));
  const QString head = Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName();
  g.SetText(37, 8, QLatin1Char(' ') + head);
  g.SetText(39, 5, QStringLiteral("    ") + Clock_Today().toString(QStringLiteral("yyyy 년   MM 월  dd 일")));
}

// Loads the free text lines that button 4 stores. The key is the prefix plus the row number, so
// row 25 is read from DRG임의활용25; a line never stored comes out blank.
void FrmMoney::FreeUseLines(Spread& g) {
  for (int r = 25; r <= 35; ++r) g.SetText(r, 7, ChartIni_Get(kMoneyReceiptSection, kMoneyFreeUseKey + QString::number(r), QString()));
}

// Empties both forms and resets stored_ and olderSerial_, so that a later save does not pass for a
// rewrite of the receipt shown before. olderDate_ keeps its old value and counts only while
// olderSerial_ is above 0. paidRead_ is left alone and is set by the methods that fill the form.
void FrmMoney::ClearMoney() {
  // the forms shown are no stored receipt any more
  stored_ = false;
  olderSerial_ = 0;
  Spread& m0 = *SpM[0];
  Spread& m1 = *SpM[1];
  Spread& m2 = *SpM[2];
  for (int r = 1; r <= 13; ++r) m0.SetText(r, 2, QString());
  for (int r = 2; r <= 8; ++r) {
    m1.SetText(r, 2, QString());
    m1.SetText(r, 4, QString());
  }
  for (int r = 1; r <= 5; ++r) m2.SetText(r, 2, QString());
  m1.SetText(6, 1, QStringLiteral("기타1"));
  m1.SetText(7, 1, QStringLiteral("기타2"));
  m1.SetText(8, 1, QStringLiteral("기타3"));

  Spread& g = *Spyswe;
  const auto clear = [&g](int r1, int c1, int r2, int c2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) g.SetText(r, c, QString());
  };
  clear(7, 2, 7, 8);
  clear(9, 3, 9, 8);
  // This also wipes the item names in column 3, which are read in again further down.
  clear(11, 3, 32, 6);
  clear(33, 4, 33, 6);
  clear(34, 4, 36, 5);
  g.SetText(7, 7, Str_CenterPad(QStringLiteral("ㅁ야간   ㅁ공휴일"), 37));
  g.SetText(34, 5, QStringLiteral("0"));
  g.SetText(35, 4, QString());
  g.SetText(35, 5, QStringLiteral("0"));
  for (int r : {11, 13, 15}) g.SetText(r, 8, QStringLiteral("0"));
  for (int r = 17; r <= 20; ++r) g.SetText(r, 8, QString());
  g.SetText(21, 8, QStringLiteral(")"));
  g.SetText(22, 8, QString());
  g.SetText(23, 8, QString());
  // no stay: neither box is ticked
  g.SetText(4, 3, DrgMoney_Title(DrgStayState::None));
  Supplier(g);
  // A receipt shown earlier may have hidden row 38 for its short address; the cleared form shows
  // it again.
  g.SetRowHidden(38, false);
  for (int r = 11; r <= 32; ++r)
    g.SetText(r, 3, ChartIni_Get(kMoneyItemSection, QString::number(r - 10), DrgMoney_ItemName(r, false)));
  // The free lines stand in column 7 of the cleared block, so they can be loaded only after the
  // clearing.
  clear(25, 7, 35, 8);
  FreeUseLines(g);
}

// Builds the current form from the stay open in the DRG window: patient and period first, then
// receipt number, earlier payments and item amounts, and at the end the totals through
// ReadMoney_new_soge. Without a loaded stay it returns and leaves the form as it is.
void FrmMoney::ReadMoney_new() {
  if (!StayLoaded()) return;
  Spread& g = *Spyswe;
  Spread& b0 = *drg_->SpBody[0];
  Spread& b1 = *drg_->SpBody[1];
  FreeUseLines(g);
  // In this body grid (18, 2) is the chart number, (13, 2) the admission as yyyyMMdd, (15, 2) the
  // number of days and (7, 2) the patient's name. Chart number and admission together are the key
  // for finding both the ward's stay and a stored DRG bill.
  const QString chart = Trim(b0.GetText(18, 2));
  const QString admission = Trim(b0.GetText(13, 2));
  g.SetText(7, 2, Str_CenterPad(chart, 19));
  g.SetText(7, 4, Str_CenterPad(Trim(b0.GetText(7, 2)), 14));
  // Mid from position 4 drops the first three characters of the department setting.
  g.SetText(9, 3, Trim(Mid(Setting_Department(), 4)));
  g.SetText(9, 6, Str_CenterPad(QStringLiteral("DRG"), 24));
  g.SetText(7, 5, Str_CenterPad(DrgMoney_Period(admission, int(Val(b0.GetText(15, 2)))), 35));
  g.SetText(7, 7, QString());
  g.SetText(9, 4, Str_CenterPad(Trim(b1.GetText(1, 2)), 14));

  // the ward's stay: its room, whether it has ended, and what it has paid
  StayRef stay;
  const bool inWard = Stay_Find(chart, admission, &stay);
  g.SetText(9, 5, Str_CenterPad(stay.room, 10));
  // a stay has one DRG bill: the one stored is this bill again, under its own number, and what it booked
  // is no payment before it
  QDate againDate;
  int32_t againSerial = 0;
  // Only the result 1 means one stored bill was found; with any other result the form is treated
  // as a new bill.
  const bool again = Stay_DrgReceipt(chart, admission, &againDate, &againSerial) == 1;
  const QDate today = Clock_Today();
  // For a new bill this is only a proposal, the next number of today. The write may store the
  // receipt under another number, so later steps read the number back and do not rely on this one.
  g.SetText(9, 7, Str_CenterPad(again ? Ys_ReceiptNo(againDate, againSerial) : Ys_ReceiptNo(today, Readysno(today)), 37));
  // 퇴원 only for a stay the ward has discharged; without the ward's stay neither box is ticked
  g.SetText(4, 3, DrgMoney_Title(!inWard                  ? DrgStayState::None
                                 : Stay_Discharged(stay) ? DrgStayState::Discharged
                                                         : DrgStayState::Admitted));
  Supplier(g);
  if (inWard) {
    // A stored bill's own booking is left out, or the bill would be deducted from itself: with
    // deposits of 100,000 and 250,000 booked by this bill, the amount paid before is 100,000 and
    // not 350,000. A negative result means the payments could not be read.
    const int64_t paid = again ? Stay_PaidBeside(chart, stay.column, kStayDrgBillKind,
                                                 againDate.toString(QStringLiteral("yyyyMMdd")), againSerial)
                               : Stay_Paid(chart, stay.column);
    // Kept even when negative: SaveMoney passes it on, so the booking knows which earlier payments
    // the form was calculated with.
    paidRead_ = paid;
    if (paid >= 0)
      g.SetText(15, 8, QString::number(paid));
    else
      // not read is not "nothing paid": the clerk checks before taking the whole bill
      Msg_Box(QStringLiteral("입원 입금내역을 읽지 못했습니다.\n") + Stay_PaymentsFile() +
                  QStringLiteral("\n\n이미납부한금액⑥을 확인하세요."),
              vbExclamation, kMoneyOk);
  }
  // Names are kept under row - 10, so row 11 uses key "1" and row 32 key "22"; Spyswe_KeyDown
  // writes with the same keys.
  for (int r = 11; r <= 32; ++r)
    g.SetText(r, 3, ChartIni_Get(kMoneyItemSection, QString::number(r - 10), DrgMoney_ItemName(r, true)));

  const int row = Drg_CurRow;
  // Reads the row currently chosen in the DRG window's list. With no valid row each amount is 0,
  // so the form still fills.
  const auto list = [&](int col) {
    return row > 0 && row <= drg_->SpList->MaxRows() ? DrgMoney_Amount(drg_->SpList->GetText(row, col)) : Currency();
  };
  if (chk_bikupyou->isChecked()) {
    Currency sum;
    for (int r = 11; r <= 32; ++r) {
      const int col = DrgMoney_UninsuredCol(r);
      if (col == 0) continue;
      g.SetText(r, 6, DrgMoney_Text(list(col)));
      sum += list(col);
    }
    g.SetText(33, 6, DrgMoney_Text(sum));
  }
  const Currency patient = DrgMoney_Amount(b1.GetText(4, 2));
  const Currency insurer = DrgMoney_Amount(b1.GetText(5, 2));
  g.SetText(34, 5, DrgMoney_Text(patient));
  g.SetText(35, 5, DrgMoney_Text(insurer));
  // Meals get their own line in row 13 and are taken out of row 17, so column 5 still adds up to
  // patient plus insurer. With 300,000 and 1,200,000 and meals of 100,000, row 13 shows 100,000
  // and row 17 shows 1,400,000.
  const Currency meals = list(77) + list(78) + list(79) + list(121);
  g.SetText(13, 5, DrgMoney_Text(meals));
  g.SetText(17, 5, DrgMoney_Text(patient + insurer - meals));
  if (again) {
    // the card and cash-receipt parts the stored bill took stay with it
    Spread kept(50, 9);
    // Rows 17 and 18 are deducted in ReCalcPay, so they have to be back in place before the totals
    // are made. A blank stored cell leaves what the form already holds, such as the bracket in row
    // 21.
    if (DrgReceipt_ReadNew(kept, againDate, againSerial))
      for (int r : {17, 18, 21, 22, 23})
        if (!Trim(kept.GetText(r, 8)).isEmpty()) g.SetText(r, 8, kept.GetText(r, 8));
  }
  ReadMoney_new_soge(g);
  g.SetRowHidden(38, Trim(g.GetText(38, 4)).isEmpty());
}

// Sums columns 5 and 6 of the item rows into row 33 and derives the totals in column 8. Total and
// patient's due come from (34, 5), (35, 5) and the uninsured sum, not from the sum of column 5,
// and are cut to tens. With 123,456 from the patient, 500,000 from the insurer and 10,000
// uninsured, (11, 8) becomes 633,450 and (13, 8) 133,450.
void FrmMoney::ReadMoney_new_soge(Spread& g) {
  g.SetText(33, 5, QString());
  g.SetText(33, 6, QString());
  Currency sums[2];
  for (int k = 0; k < 2; ++k) {
    const int col = 5 + k;
    for (int r = 11; r <= 32; ++r) {
      bool numeric = true;
      const Currency a = DrgMoney_Amount(g.GetText(r, col), &numeric);
      // a text that is no number stays as typed and counts 0
      if (a == Currency() && numeric) g.SetText(r, col, QString());
      sums[k] += a;
    }
  }
  g.SetText(33, 5, DrgMoney_Text(sums[0]));
  g.SetText(33, 6, DrgMoney_Text(sums[1]));
  const Currency p = DrgMoney_Amount(g.GetText(34, 5));
  const Currency i = DrgMoney_Amount(g.GetText(35, 5));
  g.SetText(11, 8, DrgMoney_Text(DrgMoney_Tens(p + i + sums[1])));
  g.SetText(13, 8, DrgMoney_Text(DrgMoney_Tens(p + sums[1])));
  // ReCalcPay works on Spyswe alone, so for another grid the calculation ends with the totals.
  if (&g == Spyswe) ReCalcPay();
}

// Splits what is still to be paid: (20, 8) is the due less the earlier payments, and (19, 8) is
// what remains of it as cash after card (17, 8) and cash receipt (18, 8). A due of 133,450 with
// 100,000 paid and 20,000 by card gives 33,450 and 13,450. Overpayment makes both negative.
// Whatever changes one of the inputs must call this again.
void FrmMoney::ReCalcPay() {
  Spread& g = *Spyswe;
  const Currency d = DrgMoney_Amount(g.GetText(13, 8)) - DrgMoney_Amount(g.GetText(15, 8));
  g.SetText(19, 8, DrgMoney_Text(d - DrgMoney_Amount(g.GetText(17, 8)) - DrgMoney_Amount(g.GetText(18, 8))));
  g.SetText(20, 8, DrgMoney_Text(d));
}

// The patient's total on the older form is the own share plus the two subtotals in row 9, which
// are read as they stand and not added up from rows 2 to 8. Only the first two rows of SpM[2] are
// written here.
void FrmMoney::ReCalcPrice() {
  const int64_t own = MoneyWhole(*SpM[0], 12, 2) + MoneyWhole(*SpM[1], 9, 2) + MoneyWhole(*SpM[1], 9, 4);
  SpM[2]->SetText(1, 2, QString::number(own));
  SpM[2]->SetText(2, 2, QString::number(MoneyWhole(*SpM[0], 13, 2)));
}

int32_t FrmMoney::Readysno(const QDate& date) { return Frmys_Readysno(date); }

void FrmMoney::CmdM_Click(int index) {
  if (index == 3) {
    // Set before close(), because closeEvent runs inside that call and reads it.
    byCommand_ = true;
    close();
    return;
  }
  // a key that presses the button leaves the cell editor open: what it holds is taken first, as the
  // focus leaving it for a clicked button takes it
  if (Spyswe->IsEditMode()) Spyswe->SetEditMode(false);
  for (Spread* m : SpM)
    if (m->IsEditMode()) m->SetEditMode(false);
  CmdM_Execute(index);
}

// Runs a command with its button disabled, because the dialogs opened inside keep processing
// events and a second press must not start the same command again. CardMoney calls this directly
// to save after a card payment.
void FrmMoney::CmdM_Execute(int index) {
  QPushButton* b = CmdM[size_t(index)];
  b->setEnabled(false);
  if (index == 0) {
    SaveCommand();
  } else if (index == 1) {
    PrintSequence();
  } else if (index == 2) {
    DeleteCommand();
  } else if (index == 5) {
    Listys();
  } else if (index == 4) {
    // With the cash-receipt box ticked, rows 34 and 35 are left out and their stored texts stay as
    // they were.
    const int last = Check5->isChecked() ? 33 : 35;
    for (int r = 25; r <= last; ++r)
      ChartIni_Put(kMoneyReceiptSection, kMoneyFreeUseKey + QString::number(r), Trim(Spyswe->GetText(r, 7)));
  }
  b->setEnabled(true);
}

// Printer_Receipt and Printer_Normal enclose the printing, and the second runs whether or not the
// print succeeded. The completion message appears only for the older form, because the current
// form's path leaves done false.
void FrmMoney::PrintSequence() {
  Ys_IssueDate = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  QString err;
  bool done = false, ok = false;
  Printer_Receipt();
  ok = PrintMoney(&err, &done);
  Printer_Normal();
  if (!ok)
    Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, kMoneyOk);
  else if (done)
    Msg_Box(QStringLiteral("출력완료"), vbInformation, kMoneyOk);
}

bool FrmMoney::PrintMoney(QString* err, bool* done) {
  *done = false;
  if (SSTab1->currentIndex() == 0) return PrintMoney_new(err);
  DrgMoney_OlderPrintFill(*spys2, *SpM[0], *SpM[1], *SpM[2]);
  const PrinterChoice printer{Default_PrinterName(), Default_PrinterPort()};
  if (!Print_Document(DrgMoney_OlderPrintDocument(*spys2), printer, err)) return false;
  *done = true;
  return true;
}

// Prints the current form with the number cell changed for the time of the print. The real number
// is put back on failure too, because a later save takes the receipt number from that cell.
bool FrmMoney::PrintMoney_new(QString* err) {
  Spread& g = *Spyswe;
  // a bill not saved has no receipt number yet: its print says it is no receipt
  const QString number = g.GetText(9, 7);
  if (!stored_) g.SetText(9, 7, Str_CenterPad(kMoneyUnsavedNo, 37));
  bool ok = Dmx_Sub.Print_2006_YoungSu(g, 0, 0, err);
  // The second copy is printed only if the box is ticked and the first one succeeded.
  if (ok && Check1->isChecked()) ok = Dmx_Sub.Print_2006_YoungSu(g, 0, 0, err);
  g.SetText(9, 7, number);
  return ok;
}

// Enter in column 3 keeps the edited item name as the new default for later bills; in row 13 it is
// stored under key "3".
void FrmMoney::Spyswe_KeyDown(int keyCode) {
  if (keyCode == vbKeyReturn && Spyswe->ActiveCol() == 3) {
    const int row = Spyswe->ActiveRow();
    ChartIni_Put(kMoneyItemSection, QString::number(row - 10), Spyswe->GetText(row, 3));
  }
}

void FrmMoney::Check1_Click() { ChartIni_Put(kMoneyBillSection, QStringLiteral("공급자용출력"), MoneyBox(Check1)); }

void FrmMoney::Check6_Click() {
  if (loading_) return;
  ChartIni_Put(kMoneyBillSection, QStringLiteral("개인발급내역"), MoneyBox(Check6));
  Listys();
}

// Rebuilds the form from the loaded stay, so amounts typed by hand, or a listed receipt being
// shown, are replaced. Without a stay neither the setting nor the form changes.
void FrmMoney::chk_bikupyou_Click() {
  if (loading_ || !StayLoaded()) return;
  ChartIni_Put(kMoneyBillSection, QStringLiteral("비급여포함"), MoneyBox(chk_bikupyou));
  ClearMoney();
  ReadMoney_new();
}

// The chart number comes from the current form as it stands, so the form has to be filled before
// the patient filter can work.
void FrmMoney::Listys() {
  DrgReceipt_ListFill(*Spyslist, Check6->isChecked(), Trim(Spyswe->GetText(7, 2)), Dateys[0]->date(), Dateys[1]->date());
}

void FrmMoney::Spyslist_Click(int col, int row) {
  Spread& l = *Spyslist;
  if (row == 0) {
    if (col < 1 || l.MaxRows() < 1) return;
    l.SortRows(1, 1, l.MaxRows(), l.MaxCols(), {{col}});
    return;
  }
  if (row > l.MaxRows() || Trim(l.GetText(row, 1)).isEmpty()) return;
  // ReadYoungSu decides from the active row which form the receipt uses, so the row is made active
  // before that call. A click left of the first column counts as column 1.
  l.SetActiveCell(row, col < 1 ? 1 : col);
  QDate date;
  int32_t serial = 0;
  if (!ReceiptNo_Parse(l.GetText(row, 1), &date, &serial)) return;
  ReadYoungSu(date, serial);
}

// Shows a stored receipt in the form it was written with; "1" in list column 4 marks the current
// form.
void FrmMoney::ReadYoungSu(const QDate& date, int32_t serial) {
  const int row = Spyslist->ActiveRow();
  const bool current = row >= 1 && row <= Spyslist->MaxRows() && Trim(Spyslist->GetText(row, 4)) == QLatin1String("1");
  // The tab is switched along with the receipt because saving, booking and printing all go by the
  // open tab.
  SSTab1->setCurrentIndex(current ? 0 : 1);
  ClearMoney();
  if (current) {
    // If the receipt cannot be read, stored_ stays false and the form counts as an unsaved bill.
    stored_ = DrgReceipt_ReadNew(*Spyswe, date, serial);
    // the receipt read back counts its own paid-before: the sum read for the stay the window opened on
    // is no figure of it
    paidRead_ = stored_ ? MoneyWhole(*Spyswe, 15, 8) : -1;
    Spyswe->SetRowHidden(38, Trim(Spyswe->GetText(38, 4)).isEmpty());
  } else {
    // the older form shown is the receipt chosen, also one whose items were all zero (an empty form):
    // a save writes it again under its own number, or tells where it went
    DrgReceipt_ReadOlder(*SpM[0], *SpM[1], date, serial);
    olderDate_ = date;
    olderSerial_ = serial;
  }
}

// Gives the date and number a save starts from. On the current form a readable number is required,
// and its absence is the only way this returns false. An older receipt that was opened or saved
// before keeps its own number.
bool FrmMoney::SaveNumber(QDate* date, int32_t* serial) {
  if (SSTab1->currentIndex() != 1) return ReceiptNumber(date, serial);
  if (olderSerial_ > 0) {
    *date = olderDate_;
    *serial = olderSerial_;
    return true;
  }
  // the older form's number is taken by its write; the bill's number, or today's next, is where it starts
  if (ReceiptNo_Parse(Spyswe->GetText(9, 7), date, serial)) return true;
  *date = Clock_Today();
  *serial = Readysno(*date);
  return true;
}

bool FrmMoney::ReceiptNumber(QDate* date, int32_t* serial) {
  if (ReceiptNo_Parse(Spyswe->GetText(9, 7), date, serial)) return true;
  Msg_Box(QStringLiteral("영수증번호를 확인하세요.\n\n영수증번호(발행일자-번호)가 있어야 저장할 수 있습니다."), vbInformation, kMoneyOk);
  return false;
}

// Without the cash-receipt box, or with less than 5,000 won in cash, the receipt is written and
// booked directly; at exactly 5,000 the approval path begins. There a patient already approved
// today is not sent for approval again. A refused number, a failed write or a missing approval
// returns before SaveMoney, so nothing is booked for a receipt that was not stored.
void FrmMoney::SaveCommand() {
  QDate date;
  int32_t serial = 0;
  if (!SaveNumber(&date, &serial)) return;
  Spread& g = *Spyswe;
  if (!Check5->isChecked() || DrgMoney_Amount(g.GetText(19, 8)) < Currency::FromWon(5000)) {
    // Asked before the write but acted on last, so the print shows the number the receipt was
    // really stored under.
    const int answer = Msg_Box(QStringLiteral("저장후 출력할까요?"), vbQuestion + vbYesNo, kMoneyOk);
    if (!WriteMoney(date, &serial)) return;
    SaveMoney();
    Listys();
    if (answer == vbYes) PrintSequence();
    return;
  }
  const QString chart = Trim(g.GetText(7, 2));
  QString text;
  // With neither day nor receipt number given, the search looks for an earlier approval of this
  // patient, shown only to inform the clerk before the question.
  if (FindPayment(chart, QString(), QString()))
    text = QStringLiteral("최근 현금영수증 승인받은 내역\n\n[승인일자] ") + Payment_ApprovalDay(FApprovalDate) +
           QStringLiteral("\n[승인번호] ") + FApprovalno + QStringLiteral("\n[승인금액] ") + MoneyGrouped(FTradePrice) +
           QStringLiteral("\n\n");
  int answer = Msg_Box(text + QStringLiteral("현금영수증 승인후 출력할까요?"), vbQuestion + vbYesNo, kMoneyOk);
  if (Payment_MerchantMissing()) return;
  // This search replaces the result of the one above with today's approval, and the new question
  // replaces the earlier answer.
  if (FindPayment(chart, Clock_Today().toString(QStringLiteral("yyyyMMdd")), QString())) {
    answer = Msg_Box(MoneyAlreadyText(FApprovalno, FApprovalDate) + QStringLiteral("\n\n 영수증저장후 출력할까요?"),
                     vbInformation + vbYesNo, kMoneyOk);
    if (!WriteMoney(date, &serial)) return;
    SaveMoney();
    Listys();
  } else {
    frmPayment p(Host(), this);
    MoneyApprovalJob(p, chkID->isChecked(), g, date, serial);
    Show_Modal(&p);
    if (!p.Job.rrlt) {
      // nothing is saved: an unsaved bill is not printed, its number belongs to the next receipt
      if (Msg_Box(QStringLiteral("현금영수증이 승인되지 않았습니다.\n\n영수증을 출력할까요?"), vbQuestion + vbYesNo, kMoneyOk) ==
          vbYes)
        PrintStored();
      return;
    }
    // the approved amount stands in (18, 8) now: the cash part is what is left
    ReCalcPay();
    if (!WriteApproved(p, date, &serial)) return;
    SaveMoney();
    // The write may have changed serial, so the job takes the number only now, and the approval is
    // recorded after that.
    p.HCount = serial;
    p.Incmn_Write(true);
    Listys();
  }
  if (answer == vbYes) PrintSequence();
}

// Used after a failed approval: the older form or a stored bill is printed, and an unsaved current
// form gets a message. The print button, by contrast, prints an unsaved bill marked as no receipt.
void FrmMoney::PrintStored() {
  if (stored_ || SSTab1->currentIndex() == 1) {
    PrintSequence();
    return;
  }
  Msg_Box(QStringLiteral("저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요."), vbInformation, kMoneyOk);
}

// Lends the payment dialog the live grid. An approval puts its amount into (18, 8) there, which is
// why the callers run ReCalcPay after it.
PaymentHost FrmMoney::Host() {
  PaymentHost h;
  h.window = this;
  h.gridView = SpysweView;
  h.grid = Spyswe;
  h.drg = true;
  return h;
}

// Leaves its result in FApprovalno, FApprovalDate and FTradePrice, which each call overwrites, so
// they must be used before the next search. The receipt number is copied because Payment_Find
// takes a pointer to it and the caller's text is const.
bool FrmMoney::FindPayment(const QString& chartNo, const QString& ymd, const QString& hno) {
  QString h = hno;
  PaymentFound found;
  Payment_Find(chartNo, ymd, &h, &found, true);
  FApprovalno = found.approvalNo;
  FApprovalDate = found.approvalDate;
  FTradePrice = found.amount;
  return !FApprovalno.isEmpty();
}

// Takes the card part of the bill: checks the amounts, runs the card step, brings the form in line
// with its result and offers to save. Each early return leaves the form as it was.
void FrmMoney::CardMoney() {
  Spread& g = *Spyswe;
  const QString err = QStringLiteral("에러..");
  if (Trim(g.GetText(7, 2)).isEmpty()) {
    Msg_Box(QStringLiteral("수납할 환자가 선택되지 않았습니다.\n\n영수증 내역을 불러온후 다시 시도하세요."), vbOKOnly, err);
    return;
  }
  // The first negative amount stops the step, with the message for its row. Row 19 goes below
  // zero, for instance, when the card amount is larger than what is due.
  static const std::pair<int, const char*> checks[] = {{17, "카드 금액을 확인하세요"},
                                                       {18, "현금영수증 금액을 확인하세요"},
                                                       {19, "현금 수납 금액을 확인하세요"},
                                                       {20, "수납금액을 확인하세요"}};
  const auto amount = [&g](int row) { return DrgMoney_Amount(g.GetText(row, 8)); };
  for (const auto& [row, text] : checks)
    if (amount(row) < Currency()) {
      Msg_Box(QString::fromUtf8(text), vbOKOnly, err);
      return;
    }
  // Only a warning: the card step goes on after it.
  if (amount(18) > Currency())
    Msg_Box(QStringLiteral("현금영수증 승인 금액이 있습니다.\n\n중복 공제되지 않도록 주의하십시오."), vbOKOnly, kMoneyOk);
  if (amount(17) == Currency()) {
    Msg_Box(QStringLiteral("카드금액이 0원입니다.\n\n수납할 카드금액을 작성후 승인이 가능합니다."), vbOKOnly, kMoneyOk);
    return;
  }
  if (!Card_InpatientStep(this, Trim(g.GetText(7, 2)), Trim(g.GetText(7, 4)), amount(17), amount(18), amount(19),
                          amount(20)))
    return;
  // The card step reports through the shared CardOut_ values, which mean something only when this
  // one is above 0.
  if (CardOut_Done <= 0) return;
  const QString mark = QStringLiteral("카드 미수입금액:");
  if (CardOut_JrAmt + CardOut_MsCashAmt <= Currency()) {
    // With no amount left in the two results, the card row goes to 0 and the recalculation moves
    // that sum back into the cash row. The line about an outstanding card amount is then removed.
    g.SetText(17, 8, QStringLiteral("0"));
    ReadMoney_new_soge(g);
    for (int r = 25; r <= 34; ++r)
      if (Str_CutByte(g.GetText(r, 7), 16) == mark) g.SetText(r, 7, QString());
  } else if (CardOut_MsCashAmt > Currency()) {
    // The note takes the first free line of rows 25 to 34; if none is free, nothing is noted.
    for (int r = 25; r <= 34; ++r)
      if (Trim(g.GetText(r, 7)).isEmpty()) {
        g.SetText(r, 7, mark + QLatin1Char(' ') + Won_Grouped(CardOut_MsCashAmt.WholeWon()) + QStringLiteral("원"));
        break;
      }
  }
  if (Msg_Box(QStringLiteral("영수증을 저장하시겠습니까 ?"), vbYesNo, QStringLiteral("저장 확인")) == vbYes) CmdM_Execute(0);
}

void FrmMoney::Spyswe_RightClick() {
  // Only the first three captions are renewed, because they are built with the patient's name,
  // which may have changed since the last opening.
  for (int i = 0; i < 3; ++i) mnu11[size_t(i)]->setText(Mnu11_Caption(i, Spyswe->GetText(7, 4)));
  mnu1->popup(QCursor::pos());
}

void FrmMoney::mnu11_Click(int index) {
  mnu11[size_t(index)]->setEnabled(false);
  mnu11_Execute(index);
  mnu11[size_t(index)]->setEnabled(true);
}

// Entries 0 and 1 approve and then save, 1 also prints; 2 cancels an approval; 4 and 5 open the
// payment dialog without a bill; 7 takes a card payment. When cash receipts are in use but no
// merchant is set, the method stops at once, for the card entry too.
void FrmMoney::mnu11_Execute(int index) {
  if (CashReceipt_On && Setting_CashReceiptMerchant().isEmpty()) {
    Payment_MerchantMissing();
    return;
  }
  Spread& g = *Spyswe;
  const QString chart = Trim(g.GetText(7, 2));
  const QString name = Trim(g.GetText(7, 4));
  if (index == 0 || index == 1) {
    if (!Check5->isChecked()) return;
    QDate date;
    int32_t serial = 0;
    if (!ReceiptNumber(&date, &serial)) return;
    // The same 5,000 won limit as in SaveCommand, but here the clerk is told and nothing is saved,
    // because an approval was asked for expressly.
    if (DrgMoney_Amount(g.GetText(19, 8)) < Currency::FromWon(5000)) {
      Msg_Box(QStringLiteral("수납금액이 5,000원 미만은 현금영수증승인을 받을수 없습니다."), vbInformation, kMoneyOk);
      return;
    }
    if (FindPayment(chart, date.toString(QStringLiteral("yyyyMMdd")), QString())) {
      Msg_Box(MoneyAlreadyText(FApprovalno, FApprovalDate), vbInformation, kMoneyOk);
      return;
    }
    frmPayment p(Host(), this);
    MoneyApprovalJob(p, chkID->isChecked(), g, date, serial);
    Show_Modal(&p);
    if (p.Job.rrlt) {
      ReCalcPay();
      if (!WriteApproved(p, date, &serial)) return;
      SaveMoney();
      p.HCount = serial;
      p.Incmn_Write(true);
      Listys();
      if (index == 1) PrintSequence();
      return;
    }
    if (index == 0) {
      Msg_Box(QStringLiteral("현금영수증승인이 정상적으로 되지않았습니다.\n\n확인후 재승인받으시기 바랍니다."), vbInformation, kMoneyOk);
    } else if (Msg_Box(QStringLiteral("현금영수증이 승인되지 않았습니다.\n\n영수증을 출력할까요?"), vbQuestion + vbYesNo, kMoneyOk) ==
               vbYes) {
      PrintStored();
    }
    return;
  }
  if (index == 2) {
    QDate date;
    int32_t serial = 0;
    // The approval number is the last eight characters of the cell, so text in front of it does
    // not matter. A blank cell means there is nothing to cancel.
    const QString approval = Right(Trim(g.GetText(23, 8)), 8);
    if (approval.isEmpty()) {
      Msg_Box(QStringLiteral("취소할 현금영수 승인내역이 없습니다."), vbInformation, kMoneyOk);
      return;
    }
    // the cancellation and its saved receipt name the receipt: without a number there is neither
    if (!ReceiptNo_Parse(g.GetText(9, 7), &date, &serial)) {
      Msg_Box(QStringLiteral("영수증번호를 확인하세요.\n\n영수증번호(발행일자-번호)가 있어야 현금영수증을 취소할 수 있습니다."),
              vbInformation, kMoneyOk);
      return;
    }
    if (Msg_Box(QStringLiteral("현금영수 승인내역을 취소하시겠습니까?"), vbInformation + vbYesNo, kMoneyOk) != vbYes) return;
    frmPayment p(Host(), this);
    // the bill shows the name unpadded
    Payment_CancelJob(p, {chart, name, false, Trim(g.GetText(9, 7)), approval, date, serial,
                          DrgMoney_Amount(g.GetText(18, 8)).WholeWon()});
    Show_Modal(&p);
    if (p.Job.crlt) {
      // The dialog has worked on the live grid, so the cash part is calculated again before the
      // bill may be stored.
      ReCalcPay();
      if (Msg_Box(QStringLiteral("현금영수증 취소된 영수증내역을 저장할까요?"), vbInformation + vbYesNo, kMoneyOk) == vbYes) {
        WriteNewForm(date, &serial);
      }
      Msg_Box(QLatin1Char('[') + name + QStringLiteral("]환자의 승인취소가 정상적으로 처리되었습니다."), vbInformation, kMoneyOk);
    } else {
      Msg_Box(QLatin1Char('[') + name + QStringLiteral("]환자의 승인취소가 정상적으로 처리되지않았습니다.\n\n확인후 재시도 하시기 바랍니다."),
              vbInformation, kMoneyOk);
    }
    return;
  }
  // These two start from an empty job, true for an approval and false for a cancellation, and so
  // need neither a receipt number nor a loaded bill.
  if (index == 4 || index == 5) {
    frmPayment p(Host(), this);
    Payment_NewJob(p, index == 4);
    Show_Modal(&p);
    return;
  }
  if (index == 7) CardMoney();
}

void FrmMoney::CmdPayment_Click(int index) {
  if (index == 0) {
    PaymentHelp_Toggle(pnlPaymentHelp);
    return;
  }
  frmPaymentTable table(this, true);
  Show_Modal(&table);
}

// Stores the form of the open tab. serialIo goes in as the wanted number and comes back as the
// stored one, which callers must use from then on. For the older form olderSerial_ above 0 makes
// this a rewrite, and a successful write sets it, so the next save rewrites the same receipt.
bool FrmMoney::WriteMoney(const QDate& date, int32_t* serialIo) {
  if (SSTab1->currentIndex() == 1) {
    QString err;
    const bool resave = olderSerial_ > 0;
    // Kept for the message, because the write overwrites *serialIo.
    const int32_t shown = *serialIo;
    bool moved = false;
    if (!DrgReceipt_WriteOlder(*SpM[0], *SpM[1], date, serialIo, resave, &moved, &err)) {
      Msg_Box(err, vbExclamation, kMoneyOk);
      return false;
    }
    olderDate_ = date;
    olderSerial_ = *serialIo;
    if (moved) MovedText(date, shown, *serialIo);
    return true;
  }
  return WriteNewForm(date, serialIo);
}

// Stores a receipt whose approval has already been given. The approval was made under the number
// the form showed; if the receipt ended up under another, the approval record is moved to it. A
// failed move is reported but still returns true, because the receipt itself is stored and must be
// booked.
bool FrmMoney::WriteApproved(frmPayment& p, const QDate& date, int32_t* serial) {
  const QString approved = Trim(p.Job.HNo);
  if (!WriteMoney(date, serial)) return false;
  const QString stored =
      SSTab1->currentIndex() == 1 ? Ys_ReceiptNo(olderDate_, olderSerial_) : Trim(Spyswe->GetText(9, 7));
  if (approved.isEmpty() || stored == approved) return true;
  // the approval names the receipt it pays: it follows the number the receipt was stored under
  DbError e;
  if (Payment_MoveReceiptNo(p.Job.ChartNo, approved, stored, &e)) {
    p.Job.HNo = stored;
    return true;
  }
  Msg_Box(QStringLiteral("현금영수증 승인내역의 영수증번호를 ") + Josa(stored, QStringLiteral("으로/로")) + QStringLiteral(" 바꾸지 못했습니다.\n\n승인내역은 영수증번호 ") +
              Josa(approved, QStringLiteral("으로/로")) + QStringLiteral(" 남아 있습니다.") + (e.text.isEmpty() ? QString() : QStringLiteral("\n") + e.text),
          vbExclamation, kMoneyOk);
  return true;
}

// Writes the current form, as a rewrite when stored_ is true, and marks it stored on success. The
// date is passed as a copy, so if the stay already has a bill the message can name that bill's own
// date and number. That case is tested first; a merely changed number is told only otherwise.
bool FrmMoney::WriteNewForm(const QDate& date, int32_t* serialIo) {
  QString err;
  const int32_t serial = *serialIo;
  bool moved = false, ofStay = false;
  int32_t& taken = *serialIo;
  QDate at = date;
  if (!DrgReceipt_Write(*Spyswe, &at, &taken, stored_, &moved, &err, &ofStay)) {
    Msg_Box(err, vbExclamation, kMoneyOk);
    return false;
  }
  stored_ = true;
  if (ofStay)
    Msg_Box(QStringLiteral("이 입원의 DRG 영수증 ") + Josa(Ys_ReceiptNo(at, taken), QStringLiteral("이/가")) +
                QStringLiteral(" 이미 저장되어 있습니다.\n\n새 영수증을 만들지 않고 그 영수증을 다시 저장했습니다."),
            vbInformation, kMoneyOk);
  else if (moved)
    MovedText(date, serial, taken);
  return true;
}

void FrmMoney::MovedText(const QDate& date, int32_t shown, int32_t taken) {
  Msg_Box(QStringLiteral("영수증번호 ") + Josa(Ys_ReceiptNo(date, shown), QStringLiteral("은/는")) + QStringLiteral(" 다른 영수증에 쓰였습니다.\n\n영수증번호 ") +
              Josa(Ys_ReceiptNo(date, taken), QStringLiteral("으로/로")) + QStringLiteral(" 저장했습니다."),
          vbInformation, kMoneyOk);
}

// Books the stored receipt into the visit list under a day the clerk enters. It must follow a
// successful write, since it takes over the number the receipt was stored under. Cancelling the
// date box writes no list row and leaves the receipt stored.
void FrmMoney::SaveMoney() {
  const bool older = SSTab1->currentIndex() == 1;
  const QString prompt =
      older ? QStringLiteral("저장일자를 입력하세요")
            : QStringLiteral("저장일자를 입력하세요\n입력한 일자의 수납리스트로 기록합니다.\n\n [확 인] - 수납리스트 및 영수증 저장\n"
                             " [취 소] - 영수증 저장");
  const QString title = QStringLiteral("저장일자입력");
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  const auto whole = [](const Spread& g, int r, int c) { return int64_t(CLng(DrgMoney_Amount(g.GetText(r, c)).ToDouble())); };
  DrgListRow row;
  const int cur = Drg_CurRow;
  // The list id comes from column 11 of the DRG window's current row and stays empty when no row
  // is chosen.
  row.id = drg_ && cur > 0 && cur <= drg_->SpList->MaxRows() ? drg_->SpList->GetText(cur, 11) : QString();
  QString period;
  if (older) {
    const Spread& m0 = *SpM[0];
    const Spread& m1 = *SpM[1];
    const Spread& m2 = *SpM[2];
    row.chartNo = m0.GetText(6, 2);
    row.name = m0.GetText(7, 2);
    const int64_t subtotals = whole(m1, 9, 2) + whole(m1, 9, 4);
    // On the older form the total excludes the uninsured subtotals: 1,500,000 with subtotals of
    // 30,000 and 20,000 gives tprice 1,550,000, totprice 1,500,000 and biprice 50,000.
    row.tprice = whole(m0, 11, 2) + subtotals;
    row.totprice = whole(m0, 11, 2);
    row.bprice = whole(m0, 12, 2);
    row.cprice = whole(m0, 13, 2);
    row.biprice = subtotals;
    row.sprice = whole(m2, 4, 2);
    row.shprice = whole(m2, 5, 2);
    row.receiptDate = olderDate_;
    row.receiptSerial = olderSerial_;
    period = m0.GetText(10, 2);
  } else {
    const Spread& g = *Spyswe;
    row.chartNo = g.GetText(7, 2);
    row.name = g.GetText(7, 4);
    row.bprice = whole(g, 34, 5);
    row.cprice = whole(g, 35, 5);
    row.biprice = whole(g, 33, 6);
    // Covered total first, then the uninsured part on top: 300,000 and 1,200,000 give totprice
    // 1,500,000, and 50,000 uninsured makes tprice 1,550,000.
    row.totprice = row.bprice + row.cprice;
    row.tprice = row.totprice + row.biprice;
    // Both sums are the amount in (20, 8), divided below into cash with cash receipt and card:
    // 33,450 is 13,450 in the first part and 20,000 in the second.
    row.sprice = row.shprice = whole(g, 20, 8);
    row.withParts = true;
    row.shpriceCh = whole(g, 18, 8) + whole(g, 19, 8);
    row.shpriceCd = whole(g, 17, 8);
    // Read back from the form, because the write may have changed the number.
    ReceiptNo_Parse(g.GetText(9, 7), &row.receiptDate, &row.receiptSerial);
    period = g.GetText(7, 5);
    row.paidRead = paidRead_;
    // a payment taken meanwhile changes this receipt inside the booking's write
    if (stored_) row.receipt = Spyswe;
  }
  // the stay the receipt is of: the first day of its period is the admission
  StayRef stay;
  // The period begins with the admission as yyyy-MM-dd. Its padding is trimmed first, so the first
  // ten characters without dashes are the yyyyMMdd text that Stay_Find was also given when the
  // form was filled.
  if (Stay_Find(row.chartNo, QString(Trim(period).left(10)).remove(QLatin1Char('-')), &stay)) row.stayColumn = stay.column;
  QString ymd = Trim(Input_Box(prompt, title, today));
  // an impossible date is told and asked again; cancel (empty) writes no list row
  while (!ymd.isEmpty() && (ymd.size() != 8 || !QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).isValid())) {
    Msg_Box(QStringLiteral("저장일자를 확인하세요.\n\n일자는 20261218처럼 연월일 8자리 숫자로 입력합니다."), vbInformation,
            kMoneyOk);
    ymd = Trim(Input_Box(prompt, title, today));
  }
  if (ymd.isEmpty()) return;
  if (older) Ys_IssueDate = ymd;
  QString msg;
  // a visit row holding another payment, or the receipt booked on another day: told, nothing booked; the
  // receipt stays, and saving it again asks for the date again
  StayBooked booked;
  const int r = DrgList_Write(ymd, row, &msg, &booked);
  if (r == 1) Msg_Box(msg, vbExclamation, kMoneyOk);
  // Only a booking on the current form that was adjusted for other payments goes on from here. Its
  // new paid sum replaces paidRead_, so that saving again starts from the present state.
  if (r != 0 || !booked.adjusted || older) return;
  // another desk's payment meanwhile: the receipt was stored with what was booked in the booking's write
  paidRead_ = booked.paidNow;
  Msg_Box(msg, vbExclamation, kMoneyOk);
}

// Deletes the receipt of the list's active row after a question. The list is filled again even if
// the clerk declines or the deletion fails, so it shows what is stored now.
void FrmMoney::DeleteCommand() {
  const int row = Spyslist->ActiveRow();
  if (row < 1 || row > Spyslist->MaxRows()) return;
  ReceiptSeen seen;
  // The kind differs between the two forms and is taken from the same list column that ReadYoungSu
  // uses to choose the tab.
  const QString kind = Trim(Spyslist->GetText(row, 4)) == QLatin1String("1") ? QStringLiteral("3^") : QString();
  if (!ReceiptSeen_FromList(*Spyslist, row, 5, kind, &seen)) return;
  // Cancel is the default button, so pressing Enter by habit deletes nothing.
  if (Msg_Box(QStringLiteral("삭제할까요?\n\n환자성명 : ") + Spyslist->GetText(row, 3) + QStringLiteral("\n발행일자 : ") +
                  seen.date.toString(QStringLiteral("yyyy-MM-dd")),
              vbQuestion + vbOKCancel + vbDefaultButton2, kMoneyOk) == vbOK) {
    // only while the receipt holds the patient the clerk was asked about
    QString told;
    if (Receipt_Delete(seen, &told) != ReceiptAct::Done) Msg_Box(told, vbExclamation, kMoneyOk);
  }
  Listys();
}

bool FrmMoney::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlPaymentHelp && event->type() == QEvent::MouseButtonPress) pnlPaymentHelp->hide();
  return QDialog::eventFilter(watched, event);
}

void FrmMoney::closeEvent(QCloseEvent* e) {
  // only the window's own Close command keeps the cash-receipt box
  if (byCommand_) ChartIni_Put(kMoneyReceiptSection, kMoneyCashKey, MoneyBox(Check5));
  byCommand_ = false;
  QDialog::closeEvent(e);
}

}  // namespace qel
