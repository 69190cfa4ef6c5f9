// The older outpatient receipt forms: the plain-paper receipt on the print host's designed sheet
// (with the supplier's copy beside it) and the receipt on pre-printed form paper, both numbered and
// stored in the receipts database before they print.
#include <QFileInfo>
#include <algorithm>

#include "core/clinic_address.h"
#include "core/currency.h"
#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "desk/print/invoice_sources.h"
#include "fee/fee_grid.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

struct OldLabel {
  int row, col;
  const char* text;
};

// The designed labels of the recipient's copy (columns 2 to 10).
const OldLabel kOldLabels[] = {
    {3, 3, "           외래진료비계산서"}, {4, 3, "                       (공급받는자용)"},
    {6, 2, "  영수증번호"}, {6, 8, "진료일"}, {7, 2, "사업자등록번호"}, {7, 8, " 상  호"},
    {8, 2, " 사업장소재지"}, {8, 8, " 성  명"}, {9, 2, "        환자등록번호"}, {9, 6, "        환자성명"},
    {9, 9, "        진료과목"}, {11, 3, "      항  목"}, {11, 5, "     금  액"}, {11, 8, "      항  목"},
    {11, 10, "     금  액"}, {12, 2, "보험급여"}, {12, 7, "비급여"}, {18, 7, "선택진료료"},
    {12, 3, "진찰료"}, {13, 3, "검사료"}, {14, 3, "방사선진단및치료료"}, {15, 3, "CT진단료"},
    {16, 3, "투약및처방료"}, {17, 3, "주사료"}, {18, 3, "마취료"}, {19, 3, "이학요법료"},
    {20, 3, "정신요법료"}, {21, 3, "처치및수술료"}, {22, 3, "치료재료대"}, {23, 3, "소  계 ①+②"},
    {24, 3, "본인부담금 ①"}, {25, 3, "공단부담금 ②"}, {12, 8, "검사료"}, {13, 8, "약제및치료재료대"},
    {14, 8, "MRI진단료"}, {15, 8, "초음파진단료"}, {16, 8, "기  타"}, {17, 8, "소  계③"},
    {18, 8, "진찰료"}, {19, 8, "의학관리료"}, {20, 8, "검사료"}, {21, 8, "방사선진단및치료료"},
    {22, 8, "마취료"}, {23, 8, "정신요법료"}, {24, 8, "처치및수술"}, {25, 8, "소  계 ④"},
    {26, 2, "  본인부담액 ①+③+④"}, {26, 5, "   공단부담액 ②"}, {26, 8, "     수납금액"},
    {26, 10, "    수납확인"}, {27, 10, "           (인)"},
    {28, 2, " * 이 계산서는 소득세법상 의료비 공제신청에 필요합니다."},
    {29, 2, " * 이 계산서는 재발행되지 않습니다."}, {31, 3, "20    년    월    일"}, {31, 8, "요양기관대표자  "},
};

Currency Sum(Spread& fee, int from, int to, int col) {
  Currency t;
  for (int r = from; r <= to; ++r) t += Cur(fee, r, col);
  return t;
}
Currency Hang(int i) { return Currency::FromDouble(double(HangSum[size_t(i)])); }

QString Representative() { return Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName(); }

// Grid margins given in centimetres by a setting, as twips.
double Margin_Left(const QString& cm) { return Val(cm) * 567 - 283.5; }
double Margin_Top(const QString& cm) { return 737.1 + Val(cm) * 567; }

// Prints a range of the grid without border, headings, colour, grid lines or shadows, moved by the
// margins (twips); scaled to the page for the smart print (32), at its size for the plain one (13).
bool Print_Range(const Spread& grid, int action, int row1, int col1, int row2, int col2, double left, double top,
                 QString* err) {
  GridPrintOptions o;
  o.fitToPage = action == Spread::ActionSmartPrint;
  o.row1 = row1;
  o.col1 = col1;
  o.row2 = row2;
  o.col2 = col2;
  PageDocument doc = Grid_PrintMoved(grid, o, left, top);
  return Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, err);
}

}  // namespace

void OldReceipt_Design(Spread& s) {
  s.SetMaxRows(32);
  s.SetMaxCols(21);
  for (const OldLabel& l : kOldLabels) s.SetText(l.row, l.col, QString::fromUtf8(l.text));
  // the supplier's copy: the same layout eleven columns to the right
  for (const OldLabel& l : kOldLabels) s.SetText(l.row, l.col + 11, QString::fromUtf8(l.text));
  s.SetText(4, 14, QStringLiteral("                           (공급자용)"));
}

void frmPrintform::OldReceipt_Fill(Spread& s) {
  InvoiceChart& chart = *chart_;
  Spread& fee = chart.SumPriceSpread();
  const QString ymd = chart.ChtMask(1);
  // the number is given when the receipt is stored (OldReceipt_Store)
  Sp_SetText(s, 6, 9, Mid(ymd, 1, 4) + QStringLiteral("년 ") + Mid(ymd, 5, 2) + QStringLiteral("월 ") + Mid(ymd, 7, 2) +
                          QStringLiteral("일"));
  Sp_SetText(s, 7, 4, Setting_BusinessNo());
  Sp_SetText(s, 7, 9, Setting_ClinicName());
  // the two address rows with the blank between them (glued, their words would run into one)
  Sp_SetText(s, 8, 4, Clinic_Address());
  Sp_SetText(s, 8, 9, Representative());
  Sp_SetText(s, 10, 2, Trim(chart.ChtMask(0)) + QString(8, ' '));
  Sp_SetText(s, 10, 6, Trim(chart.Text1()) + QString(8, ' '));
  Sp_SetText(s, 10, 9, Trim(Mid(Setting_Department(), 4)) + QString(8, ' '));

  // no surcharge rate: factor 1
  const double f = 1 + Val(fee.GetText(37, 4)) / 100;
  const struct {
    int row, col;
    Currency amount;
  } amounts[] = {
      {12, 6, Sum(fee, 2, 6, 4)},
      {13, 6, Sum(fee, 29, 30, 5) * f},
      {14, 6, Sum(fee, 31, 32, 5) * f},
      {15, 6, Cur(fee, 33, 5) * f},
      {16, 6, Sum(fee, 14, 16, 5) * f},
      {17, 6, Sum(fee, 17, 21, 5) * f},
      {18, 6, Cur(fee, 22, 5) * f},
      {19, 6, Cur(fee, 23, 5) * f},
      {20, 6, Cur(fee, 24, 5) * f},
      {21, 6, Sum(fee, 25, 28, 5) * f},
      {22, 6, Sum(fee, 14, 33, 4)},
      {24, 6, Cur(fee, 39, 5)},
      {25, 6, Cur(fee, 42, 5)},
      {12, 10, Hang(5)},
      {13, 10, Hang(2) + Hang(16)},
      {14, 10, Cur(fee, 34, 4) + Cur(fee, 34, 5) * f},
      {15, 10, Hang(15)},
      {16, 10, Hang(1) + Hang(3) + Hang(4) + Hang(6) + Hang(7) + Hang(8) + Hang(9) + Hang(10) + Hang(11) + Hang(12) +
                   Hang(13) + Hang(14) + Hang(17)},
  };
  for (const auto& a : amounts)
    if (a.amount > Currency()) Sp_SetText(s, int16_t(a.row), int16_t(a.col), a.amount.ToString());
  // what this settlement took, as stored; money given back is not received
  const InvoicePayment pay = Invoice_Payment(desk_);
  const Currency received = Currency::FromWon(std::max<int64_t>(0, pay.Total - pay.PaidBefore));
  Sp_SetText(s, 27, 9, received.ToString());
}

int32_t frmPrintform::Write_weys(const QDate& date, Spread& s) {
  ReceiptHeader h;
  h.hbno = s.GetText(7, 4);
  h.hbnm = s.GetText(7, 9);
  h.hbaddr = s.GetText(8, 4);
  h.hdnm = s.GetText(8, 9);
  h.hpno = s.GetText(10, 2);
  h.hpnm = s.GetText(10, 6);
  h.hpart = s.GetText(10, 9);
  QString number, err;
  const int32_t serial = Receipt_AddHeader(date, h, &number, &err);
  if (serial == 0) {
    Sp_SetText(s, 6, 4, QString());
    Msg_Box(err + QStringLiteral("\n영수증은 번호 없이 인쇄합니다."), vbExclamation, QStringLiteral("확인"));
    return 0;
  }
  Sp_SetText(s, 6, 4, number);
  return serial;
}

bool frmPrintform::OldReceipt_Number(const QDate& date, Spread& s) {
  if (receipt_->serial > 0) {
    Sp_SetText(s, 6, 4, receipt_->hno);
    return true;
  }
  // one settlement's forms share the receipt: a refused store is tried and told once
  if (receipt_->refused) {
    Sp_SetText(s, 6, 4, QString());
    return false;
  }
  const int32_t serial = Write_weys(date, s);
  if (serial == 0) {
    *receipt_ = StoredReceipt{};
    receipt_->refused = true;
    return false;
  }
  *receipt_ = StoredReceipt{date, serial, s.GetText(6, 4)};
  return true;
}

bool frmPrintform::Receipt_Take(const QDate& date) {
  if (receipt_->serial > 0) return true;
  if (!chart_ || receipt_->refused) return false;
  // the header every receipt of the desk stores: the older form's cells of the open visit
  Spread sheet;
  OldReceipt_Design(sheet);
  OldReceipt_Fill(sheet);
  return OldReceipt_Number(date, sheet);
}

void frmPrintform::PrintSpread2() {
  if (!chart_) return;
  if (chart_->Rcpt_OldForm() != QLatin1String("YES")) {
    QString port;
    PrintSpread2_New(port);
    return;
  }
  Spread& s = vaSpread2;
  OldReceipt_Fill(s);
  const QDate today = Clock_Today();
  Sp_SetText(s, 31, 3, today.toString(QStringLiteral("yyyy년  MM월  dd일")));
  Sp_SetText(s, 31, 9, qel::Left(Representative() + QString(16, ' '), 16) + QStringLiteral("(인)"));
  const bool both = Msg_Box(QStringLiteral("공급자용계산서도 출력할까요?"), vbQuestion + vbOKCancel) == vbOK;
  // the number is taken and stored before the paper shows it
  OldReceipt_Number(today, s);
  QString err;
  bool ok;
  if (both) {
    s.SetRow(6);
    s.SetCol(2);
    s.SetRow2(32);
    s.SetCol2(10);
    s.SetDestRow(6);
    s.SetDestCol(13);
    s.SetBlockMode(true);
    s.SetAction(Spread::ActionCopyRange);
    s.SetBlockMode(false);
    int action = Spread::ActionSmartPrint;
    const QString tab =
        Trim(Ini_Get(QStringLiteral("Printer.ini"), QStringLiteral("외래진료비계산서"), QStringLiteral("ssTab"), QString()));
    if (Ini_Get(QStringLiteral("Printer.ini"), QStringLiteral("외래진료비계산서"), QStringLiteral("use"), QStringLiteral("0")) ==
            QLatin1String("1") &&
        !tab.isEmpty() && QFileInfo(Path_Local(tab)).isFile())
      action = int(Val(Ini_Get(QStringLiteral("Printer.ini"), QStringLiteral("외래진료비계산서"), QStringLiteral("Action"),
                               QStringLiteral("13"))));
    ok = Print_Range(s, action, 0, 0, 0, 0, 0, 0, &err);
  } else {
    ok = Print_Range(s, Spread::ActionSmartPrint, 1, 1, 32, 10, 0, 0, &err);
  }
  if (!ok) Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
}

void frmPrintform::PrintSpread5() {
  if (!chart_) return;
  QString err;
  // no drug prescribed: the emptied dot-printer prescription comes first
  Spread* cb = desk_ ? desk_->SpCb0() : nullptr;
  Spread* dot = desk_ ? desk_->SpFormDot() : nullptr;
  if (cb && dot) {
    QString first;
    for (int c = 0; c <= 3; ++c) first += cb->GetText(1, c);
    if (first.isEmpty()) {
      dot->ClearRange(13, 2, 25, 16, true);
      dot->ClearRange(26, 2, 33, 16, true);
      dot->SetText(2, 16, QString());
      if (!Print_Range(*dot, Spread::ActionPrint, 0, 0, 0, 0, Margin_Left(Setting_PrescriptionLeftCm()), Margin_Top(Setting_PrescriptionTopCm()), &err))
        Msg_Box(QStringLiteral("처방전을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
    }
  }
  Spread& s = vaSpread5;
  s.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\YoungSu.ss2"));
  if (s.MaxRows() < 33) s.SetMaxRows(33);
  if (s.MaxCols() < 11) s.SetMaxCols(11);
  s.ClearRange(1, 1, 33, 11, true);
  OldReceipt_Fill(s);
  const QDate today = Clock_Today();
  Sp_SetText(s, 31, 3, today.toString(QStringLiteral("         yyyy            MM             dd")));
  Sp_SetText(s, 31, 9, QStringLiteral("    ") + Representative());
  OldReceipt_Number(today, s);
  if (!Print_Range(s, Spread::ActionSmartPrint, 1, 1, 31, 10, Margin_Left(Trim(Setup_Ary(407))), Margin_Top(Trim(Setup_Ary(408))), &err))  // 영수증357번 좌측여백(cm), 영수증357번 상단여백(cm)
    Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
