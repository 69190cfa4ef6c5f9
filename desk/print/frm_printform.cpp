#include "desk/print/frm_printform.h"

#include <QFileInfo>

#include "core/clinic_address.h"
#include "core/currency.h"
#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/class_dmx_sub.h"
#include "desk/print/invoice_sources.h"
#include "fee/money_round.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const char* const kKindTexts[] = {
    "일반외래",     "보험외래",     "보호1종외래",       "보호2종외래", "보호2종장애외래", "보호2종장애2차외래",
    "입반입원",     "보험입원",     "보호1종입원",       "보호2종입원", "보호2종장애입원", "보호2종장애2차입원",
    "자보통원",     "자보입원",     "산재통원",          "산재입원",    "공상외래",        "공상입원",
};

const char* const kLabels[] = {
    "진   찰   료", "입   원   료", "식        대", "투약및조제료", "주   사   료", "마   취   료",
    "처치및수술료", "검   사   료", "영상진단  및 방사선치료료", "치 료 재료대", "전액본인부담",
    "재활및물리치료료", "정 신 요법료", "CT 진 단 료", "MRI 진 단 료", "초음파진단료", "보철ㆍ교정료",
    "수   혈   료", "선 택 진료료", "", "", "",
};

// Where a fee-grid row's amounts go on the sheet: the sheet row, and whether the add-on factor
// applies to column 5 (c4 + c5·F) or not (c4 alone).
struct CoveredRoute {
  int from, to;  // fee-grid rows
  int sheetRow;
  bool withAddOn;
};
const CoveredRoute kCovered[] = {
    {2, 6, 11, false},  {7, 13, 12, false}, {14, 16, 14, true}, {17, 21, 15, true}, {22, 22, 16, true},
    {23, 23, 22, true}, {24, 24, 23, true}, {27, 27, 28, true}, {29, 30, 18, true}, {31, 32, 19, true},
    {33, 33, 24, true}, {45, 45, 24, true}, {34, 34, 25, true}, {35, 35, 13, true}, {44, 44, 30, true},
    {46, 46, 30, true}, {50, 50, 30, true}, {52, 52, 30, true}, {67, 67, 30, true}, {47, 49, 27, true},
    {51, 51, 29, true},
};

// The non-covered categories (rows 231 to 252) and their sheet rows in column 6; 0: not listed.
int NonCovered_SheetRow(int feeRow) {
  static const int kRows[] = {
      11, 12, 13, 14, 15, 16,  // rows 231 to 236
      22, 23,                  // rows 237, 238
      17, 18, 19,              // rows 239 to 241
      24, 25, 26,              // rows 242 to 244
      20,                      // row 245
      27, 28,                  // rows 246, 247
      0,                       // row 248, not listed
      30, 29, 31,              // rows 249 to 251
      21,                      // row 252
  };
  return feeRow >= 231 && feeRow <= 252 ? kRows[feeRow - 231] : 0;
}

void SetCur(Spread& s, int row, int col, Currency v) { Sp_SetText(s, int16_t(row), int16_t(col), v.ToString()); }
void Add(Spread& s, int row, int col, Currency v) { SetCur(s, row, col, Cur(s, row, col) + v); }
void Put(Spread& s, int row, int col, const QString& text) { Sp_SetText(s, int16_t(row), int16_t(col), text); }

// " " and "#,###" of the cell's value; a single blank for 0.
void Format_Cell(Spread& s, int row, int col) {
  const int64_t won = Cur(s, row, col).WholeWon();
  if (won == 0) {
    Put(s, row, col, QStringLiteral(" "));
    return;
  }
  Put(s, row, col, QStringLiteral(" ") + Won_Grouped(won));
}

}  // namespace

QString Invoice_TemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\외래진료비계산서.ss2"); }
QString Invoice_SupplierTemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\외래진료비계산서(공급자용).ss2"); }

QString Invoice_ChooseTemplate(bool supplier, bool* custom) {
  if (custom) *custom = false;
  if (!supplier) return Invoice_TemplatePath();
  const QString use = Ini_Get(QStringLiteral("Printer.ini"), QStringLiteral("외래진료비계산서"), QStringLiteral("use"),
                              QStringLiteral("0"));
  const QString tab =
      Trim(Ini_Get(QStringLiteral("Printer.ini"), QStringLiteral("외래진료비계산서"), QStringLiteral("ssTab"), QString()));
  if (use == QLatin1String("1") && !tab.isEmpty() && QFileInfo(Path_Local(tab)).isFile()) {
    if (custom) *custom = true;
    return tab;
  }
  return Invoice_SupplierTemplatePath();
}

QString Invoice_KindText(int code) {
  return code >= 0 && code <= 17 ? QString::fromUtf8(kKindTexts[code]) : QString();
}

QString Invoice_NightMark(int kind) {
  switch (kind) {
    case 0: case 1: case 4: case 7: case 9: case 17: case 18: case 19:
      return QStringLiteral("ㅁ야간  ㅁ공휴일");
    case 2: case 5: case 8: case 10: case 11: case 12: case 15: case 16:
      return QStringLiteral("■야간  ㅁ공휴일");
    default:
      return QStringLiteral("ㅁ야간  ■공휴일");
  }
}

QString Invoice_DefaultLabel(int row) {
  return row >= 11 && row <= 32 ? QString::fromUtf8(kLabels[row - 11]) : QString();
}

QString Invoice_RefundLine(Spread& s) {
  for (int row = 25; row <= 35; ++row)
    if (const QString t = Trim(s.GetText(row, 7)); t.startsWith(QStringLiteral("환불금액:"))) return t;
  return QString();
}

frmPrintform::frmPrintform(InvoiceChart* chart, InvoiceDesk* desk) : chart_(chart), desk_(desk) {
  vaSpread1.SetMaxRows(60);
  vaSpread1.SetMaxCols(10);
  OldReceipt_Design(vaSpread2);
  vaSpread3.SetMaxRows(477);
  vaSpread3.SetMaxCols(18);
  vaSpread4.SetMaxRows(2);
  vaSpread4.SetMaxCols(10);
  vaSpread5.SetMaxRows(40);
  vaSpread5.SetMaxCols(13);
  SpPs.SetMaxRows(0);
  SpPs.SetMaxCols(11);
  static const char* const kPsHead[] = {"교부일자", "교부번호", "줄번호", "명칭", "구분", "코드",
                                        "1회투약량", "1일투여횟수", "총투여일수", "수가코드", "투약일수"};
  for (int c = 1; c <= 11; ++c) SpPs.SetText(0, c, QString::fromUtf8(kPsHead[c - 1]));
  spTmp2.SetMaxRows(100);
  spTmp2.SetMaxCols(10);
  Form_Load();
}

frmPrintform::~frmPrintform() = default;

void frmPrintform::Form_Load(int screenWidth, int screenHeight) {
  Left = (screenWidth - Width) / 2;
  Top = (screenHeight - Height) / 2;
  // the second monitor's offset that every main window applies
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) ==
      QLatin1String("1")) {
    Left += int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0"))));
    Top += int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0"))));
  }
}

bool frmPrintform::Invoice_Fill(bool supplier) {
  Spread& s = vaSpread2;
  InvoiceChart& chart = *chart_;
  bool custom = false;
  const QString path = Invoice_ChooseTemplate(supplier, &custom);
  // a missing template would print whatever the sheet holds: stop instead
  if (!s.LoadFromFile(path)) {
    Msg_Box(QStringLiteral("진료비 계산서 양식 파일이 없습니다.\n") + path, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  if (custom) {
    for (const auto& [r, c] : {std::pair{37, 4}, {37, 13}, {38, 4}, {38, 13}}) {
      s.SetRow(r);
      s.SetCol(c);
      s.SetFontSize(7);
    }
  }

  const int cls = int(Val(qel::Left(chart.ChtComBo(0), 2)));
  const int kind = int(Val(qel::Left(chart.ChtComBo(1), 2)));
  const QDate today = Clock_Today();
  const QString ymd = Trim(chart.ChtMask(1));

  // header and clinic block
  Put(s, 7, 2, Str_CenterPad(Trim(chart.ChtMask(0)), 19));
  Put(s, 7, 4, Str_CenterPad(Trim(chart.Text1()), 10));
  Put(s, 9, 2, Str_CenterPad(Trim(Mid(Setting_Department(), 4)), 19));
  Put(s, 9, 6, Str_CenterPad(Trim(Invoice_KindText(cls)), 19));
  Put(s, 7, 5,
      Str_CenterPad(Trim(Mid(ymd, 1, 4) + QStringLiteral("년 ") + Mid(ymd, 5, 2) + QStringLiteral("월 ") + Mid(ymd, 7, 2) +
                         QStringLiteral("일")),
                    28));
  Put(s, 7, 7, Str_CenterPad(Invoice_NightMark(kind), 37));
  Put(s, 9, 4, QString());
  Put(s, 9, 5, QString());
  // only a stored number is printed (the next serial read ahead would be another receipt's)
  Put(s, 9, 7, receipt_->serial > 0 ? Str_CenterPad(receipt_->hno, 37) : QString());
  Put(s, 36, 4, QStringLiteral(" ") + Setting_BusinessNo());
  Put(s, 36, 7, QStringLiteral(" ") + Setting_ClinicName());
  const QStringList addr = Clinic_AddressLines(38, 2);
  Put(s, 37, 4, QStringLiteral(" ") + addr.value(0));
  Put(s, 38, 4, QStringLiteral(" ") + addr.value(1));
  Put(s, 37, 8, QStringLiteral(" ") + (Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName()));
  Put(s, 39, 5, QStringLiteral("    ") + today.toString(QStringLiteral("yyyy 년   MM 월  dd 일")));
  for (int row = 11; row <= 32; ++row)
    Put(s, row, 3, ChartIni_Get(QStringLiteral("영수증항목"), QString::number(row - 10), Invoice_DefaultLabel(row)));
  for (int row = 25; row <= 35; ++row)
    Put(s, row, 7, ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("임의활용") + QString::number(row - 5), QString()));

  // amounts
  Spread& fee = chart.SumPriceSpread();
  const bool general = cls == 0 || cls == 6;
  const int T = general ? 6 : 5;
  const double F = 1 + Val(fee.GetText(37, 4)) / 100;
  for (int i = 2; i <= 252; ++i) {
    const Currency c4 = Cur(fee, i, 4);
    const Currency c5 = Cur(fee, i, 5);
    if (i == 25 || i == 26 || i == 28) {
      Add(s, 17, T, Round_Won(c5 * F));
      Add(s, 20, T, Round_Won(c4));
      continue;
    }
    if (i == 43) {
      Add(s, 21, 6, Round_Won(c4 + c5));
      continue;
    }
    if (const int row = NonCovered_SheetRow(i); row > 0) {
      const Currency a = Round_Won(i <= 232 ? c4 : c4 + c5);
      Add(s, row, 6, a);
      // what a category takes is no longer in the unassigned remainder, which never goes below 0
      const Currency rest = Cur(s, 21, 6);
      if (a < rest)
        SetCur(s, 21, 6, rest - a);
      else
        Put(s, 21, 6, QStringLiteral("0"));
      continue;
    }
    for (const CoveredRoute& r : kCovered) {
      if (i < r.from || i > r.to) continue;
      Add(s, r.sheetRow, T, Round_Won(r.withAddOn ? c4 + c5 * F : c4));
      break;
    }
  }
  const double pct = Setting_GeneralFlatRateValue();
  if (pct > 0 && general)
    for (int row = 11; row <= 32; ++row)
      SetCur(s, row, 6, Currency::FromDouble(Fix(Cur(s, row, 6).ToDouble() * pct / 100)));

  PrintSpread2_New_soge(s);

  // formatting
  for (int row = 11; row <= 33; ++row) {
    Format_Cell(s, row, 5);
    Format_Cell(s, row, 6);
  }
  for (const auto& [r, c] : {std::pair{34, 5}, {35, 5}, {11, 8}, {13, 8}, {15, 8}, {20, 8}, {19, 8}}) Format_Cell(s, r, c);
  if (Trim(s.GetText(38, 4)).isEmpty()) s.SetRowHidden(38, true);
  return true;
}

void frmPrintform::PrintSpread2_New_soge(Spread& s) {
  InvoiceChart& chart = *chart_;
  // column totals; a zero item is emptied
  Put(s, 33, 5, QString());
  Put(s, 33, 6, QString());
  for (int col = 5; col <= 6; ++col)
    for (int row = 11; row <= 32; ++row) {
      const Currency v = Cur(s, row, col);
      if (v == Currency()) Put(s, row, col, QString());
      Add(s, 33, col, v);
    }
  const Currency C = Cur(s, 33, 5);
  Currency N = Cur(s, 33, 6);
  // the payer split
  Spread& fee = chart.SumPriceSpread();
  const int li = chart.ChtComBo_ListIndex(0);
  const Currency P1 = li != 0 && li != 6 ? Cur(fee, 39, 5) : Currency();
  const Currency P2 = Cur(fee, 42, 5);
  // the patient total, cut to tens of won
  const Currency E = Currency::FromWon(int64_t(Fix((P1 + N).ToDouble() / 10)) * 10);
  // The amount received is the visit's as stored (never what is being typed): on a second settlement
  // its whole amount with what was paid before in its own row, on a refund what is left after it.
  const InvoicePayment pay = Invoice_Payment(desk_);
  const Currency R = Currency::FromWon(pay.Total);
  const Currency before = Currency::FromWon(pay.PaidBefore);
  // more than the computed total shows as the last non-covered row; less is no charge taken off
  if (R > E) {
    SetCur(s, 32, 6, R - E);
    N += R - E;
  }
  // the sums and the amount due
  SetCur(s, 33, 5, C);
  SetCur(s, 33, 6, N);
  SetCur(s, 11, 8, Currency::FromWon(int64_t(Fix((P1 + P2 + N).ToDouble() / 10)) * 10));
  SetCur(s, 13, 8, R);
  if (pay.PaidBefore != 0) SetCur(s, 15, 8, before);
  // what is paid now; money given back is no negative payment but a line of its own
  const Currency now = Cur(s, 13, 8) - Cur(s, 15, 8);
  const Currency due = now > Currency() ? now : Currency();
  SetCur(s, 20, 8, due);
  SetCur(s, 19, 8, due);
  // what was paid before above what the visit comes to was given back (now or when it was refunded)
  const int64_t refund = now < Currency() ? -now.WholeWon() : 0;
  if (refund > 0)
    for (int row = 25; row <= 35; ++row)
      if (Trim(s.GetText(row, 7)).isEmpty()) {
        Put(s, row, 7, QStringLiteral("환불금액: ") + Won_Grouped(refund) + QStringLiteral("원"));
        break;
      }
  SetCur(s, 34, 5, P1);
  SetCur(s, 35, 5, P2);
}

void frmPrintform::PrintSpread2_New(QString& port) {
  if (!chart_) return;
  const bool supplier = desk_ && desk_->PriceCheck2();
  if (!Invoice_Fill(supplier)) return;
  Spread& s = vaSpread2;
  // a refused store was told once; the paper goes out without a number
  Put(s, 9, 7, Receipt_Take(Clock_Today()) ? Str_CenterPad(receipt_->hno, 37) : QString());
  if (!Trim(port).isEmpty()) {
    PosPrint_Weys(s, port);
    return;
  }
  Printer_Receipt();
  Put(s, 4, 4, QStringLiteral("외래 진료비 계산서ㆍ영수증"));
  QString err;
  bool ok = Dmx_Sub.Print_2006_YoungSu(s, 0, 0, &err);
  if (ok && supplier) {
    Put(s, 4, 4, QStringLiteral("외래진료비계산서(공급자용)"));
    ok = Dmx_Sub.Print_2006_YoungSu(s, 0, 0, &err);
  }
  Printer_Normal();
  if (!ok) Msg_Box(QStringLiteral("진료비 계산서를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
