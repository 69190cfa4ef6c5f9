// The outpatient receipt as one SRP-770 label page: rules, labels and the filled sheet's values at
// the printer's dot positions, collected in the command buffer and sent in one call.
#include <QDate>
#include <QRegularExpression>

#include "core/clinic_address.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/class_dmx_sub.h"
#include "desk/print/frm_printform.h"
#include "platform/outside/srp770.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// These style texts go directly behind the position in Text, so each must end with a comma before
// the quoted text follows.
const QString kBold = QStringLiteral("b,1,1,0,0,N,B,");
const QString kPlain = QStringLiteral("1,1,1,0,0,N,N,");
const QString kSmall = QStringLiteral("a,1,1,0,0,N,B,");

const char* const kSetup[] = {"CB", "SB0", "SD20", "SW832", "SL1376,30,C", "SM0,21", "SOT", "CS0,0"};

// Four dot coordinates a rule, two corners as x, y, x, y; the first row becomes BD14,17,818,20,O.
// The texts further down have fixed positions of their own, so moving a rule means moving what
// stands in its box.
const int kRules[][4] = {
    {14, 17, 818, 20},     {14, 17, 17, 1361},    {815, 17, 818, 1361},  {818, 1358, 17, 1361},
    {14, 80, 814, 82},     {587, 80, 589, 208},   {209, 82, 211, 1161},  {386, 82, 388, 1107},
    {15, 111, 815, 113},   {15, 142, 815, 144},   {475, 145, 477, 209},  {15, 175, 815, 177},
    {14, 209, 814, 211},   {527, 209, 529, 1161}, {14, 240, 814, 242},   {46, 242, 48, 976},
    {46, 271, 526, 273},   {46, 305, 814, 307},   {46, 335, 526, 337},   {47, 369, 815, 371},
    {46, 400, 526, 402},   {47, 431, 815, 433},   {46, 465, 526, 467},   {669, 240, 671, 562},
    {580, 432, 582, 562},  {669, 592, 671, 655},  {46, 495, 526, 497},   {46, 560, 814, 562},
    {46, 592, 814, 594},   {46, 591, 526, 593},   {16, 625, 814, 627},   {46, 655, 814, 657},
    {46, 689, 526, 691},   {47, 720, 527, 722},   {46, 751, 526, 753},   {46, 784, 526, 786},
    {46, 815, 526, 817},   {46, 849, 526, 851},   {46, 880, 526, 882},   {46, 911, 526, 913},
    {49, 945, 529, 947},   {16, 975, 528, 977},   {18, 1009, 530, 1011}, {446, 1025, 470, 1027},
    {15, 1040, 527, 1042}, {446, 1054, 470, 1056}, {16, 1071, 816, 1073}, {15, 1105, 815, 1107},
    {633, 1105, 635, 1161}, {17, 1159, 817, 1161}, {15, 1193, 815, 1195},
};

// One printed line of the item table, tied to its sheet row. The label and the two amounts each
// have their own y, so they can be placed independently by a few dots.
struct ItemRow {
  int row;
  const char* label;
  int lx, ly;
  int y5, y6;  // 0: no column-6 amount
};
// Rows 30 to 32 have no fixed label: theirs is read from the sheet when printing. Rows 34 and 35
// have y6 0, since the shares exist in column 5 only.
const ItemRow kItems[] = {
    {11, "진  찰  료", 60, 245, 246, 245},     {12, "입  원  료", 60, 275, 281, 278},
    {13, "식     대", 60, 309, 311, 311},      {14, "투약및조제료", 58, 340, 345, 342},
    {15, "주  사  료", 60, 371, 376, 375},     {16, "마  취  료", 60, 405, 409, 406},
    {17, "처치및수술료", 60, 435, 437, 438},   {18, "검  사  료", 60, 469, 470, 471},
    {19, "영상진단 및", 60, 502, 519, 522},    {20, "치료재료대", 60, 562, 566, 566},
    {21, "전액본인부담", 57, 598, 599, 599},   {22, "재활및물리치료", 45, 631, 630, 631},
    {23, "정신요법료", 67, 662, 663, 662},     {24, "CT 진단료", 69, 694, 695, 695},
    {25, "MRI 진단료", 69, 725, 726, 726},     {26, "초음파진단료", 58, 756, 758, 758},
    {27, "보철.교정료", 60, 789, 789, 793},    {28, "수  혈  료", 60, 822, 822, 822},
    {29, "선택진료료", 60, 854, 855, 856},     {30, nullptr, 58, 885, 888, 889},
    {31, nullptr, 58, 917, 920, 920},          {32, nullptr, 58, 950, 950, 951},
    {33, "계", 93, 982, 983, 982},             {34, "본인부담금(1)", 27, 1014, 1018, 0},
    {35, "보험자부담금(2)", 18, 1046, 1046, 0},
};

void Cmd(const QString& text) { Srp_Cmd(text + QLatin1Char('\r')); }

// "T" x, y and the style fields, then the quoted text.
void Text(int x, int y, const QString& style, QString text) {
  // The head goes out without the carriage return that Cmd would add, because the quoted text
  // still belongs to the same command.
  Srp_Cmd(QStringLiteral("T%1,%2,").arg(x).arg(y) + style);
  Srp_Text(text);
}

// Rounds to whole won and turns blank or zero into empty text, so an item without an amount shows
// an empty box, not a 0.
QString Srp_Amount(const QString& cell) {
  const int64_t v = int64_t(Vb_Round(To_Double(Trim(cell))));
  return v == 0 ? QString() : Won_Grouped(v);
}

// All amounts are set to a width of 11, so a column can use one x for short and long amounts.
void Amount(int x, int y, const QString& cell) { Text(x, y, kPlain, Str_RightAlign(Srp_Amount(cell), 11)); }

// A text read as a date the way the desk writes dates ("2026-12-17", "20261217", "2026년 12월 17일").
QDate As_Date(const QString& text) {
  // The separators are optional, so 20261217 splits into 2026, 12 and 17 just as 2026-12-17 does.
  // After the day only non-digits may follow: a text with a time behind the date does not match
  // and gives an invalid date.
  static const QRegularExpression re(QStringLiteral("^(\\d{4})\\D*?(\\d{1,2})\\D*?(\\d{1,2})\\D*$"));
  const auto m = re.match(Trim(text));
  if (!m.hasMatch()) return {};
  return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// Text that is no date, or an impossible one such as month 13, is printed as it stands, so the
// receipt still shows what the sheet holds.
QString Date_Or_Text(const QString& text, const QString& format) {
  const QDate d = As_Date(text);
  return d.isValid() ? d.toString(format) : text;
}

}  // namespace

void frmPrintform::PosPrint_Weys_SRP770(Spread& s) {
  const QString device = Setting_ReceiptPrinterSamsung();
  // Checked before the buffer is touched; without the named printer nothing is collected or sent.
  // Case does not matter in the comparison.
  if (!Srp770().Printer_DeviceNames().contains(device, Qt::CaseInsensitive)) {
    Msg_Box(QStringLiteral("SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."));
    return;
  }
  const auto cell = [&](int r, int c) { return s.GetText(r, c); };
  // The command buffer is shared between receipts, so each page starts by resetting it; the setup
  // commands then come before the first rule or text.
  Srp_Reset();
  for (const char* c : kSetup) Cmd(QString::fromLatin1(c));
  for (const auto& r : kRules) Cmd(QStringLiteral("BD%1,%2,%3,%4,O").arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]));

  // header band
  Text(90, 26, QStringLiteral("b,1,2,0,0,N,B,"), Str_CenterPad(QStringLiteral("외래 진료비 계산서.영수증"), 50));
  // The headings stand between the rules at y 80 and 111, their values between 111 and 142; the
  // upright rules at x 209, 386 and 587 part the boxes.
  Text(41, 84, kBold, QStringLiteral("환자등록번호"));
  Text(249, 85, kBold, QStringLiteral("환자성명"));
  Text(433, 85, kBold, QStringLiteral("진료기간"));
  Text(605, 85, kBold, QStringLiteral("야간(공휴일)진료"));
  Text(214, 117, kBold, Str_CenterPad(Trim(cell(7, 4)), 10));
  // The night mark is tested first, so a cell that carries both marks prints as night only.
  const QString mark = Trim(cell(7, 7));
  Text(605, 115, kBold,
       mark.contains(QStringLiteral("■야간"))     ? QStringLiteral("야간[V] 공휴일[]")
       : mark.contains(QStringLiteral("■공휴일")) ? QStringLiteral("야간[] 공휴일[V]")
                                                  : QStringLiteral("야간[] 공휴일[]"));
  // A range must have its first date in ten characters with the ~ as the eleventh, since the
  // second date is read from position 12: 2026-12-01~2026-12-17 prints as 1201~1217, which just
  // fills the nine places. A single date keeps its year.
  const QString period = cell(7, 5);
  if (!period.contains(QLatin1Char('~')))
    Text(433, 117, kPlain, Str_CenterPad(Date_Or_Text(Trim(period), QStringLiteral("yyyy-MM-dd")), 9));
  else
    Text(408, 117, kBold,
         Str_CenterPad(Date_Or_Text(qel::Left(period, 10), QStringLiteral("MMdd")) + QStringLiteral("~") +
                           Date_Or_Text(Mid(period, 12), QStringLiteral("MMdd")),
                       9));
  Text(28, 119, kPlain, Str_CenterPad(qel::Left(Trim(cell(7, 2)), 7), 14));
  Text(485, 149, kBold, QStringLiteral("환자구분"));
  Text(61, 150, kBold, QStringLiteral("진료과목"));
  Text(408, 150, kBold, QStringLiteral("병실"));
  Text(235, 154, kSmall, QStringLiteral("질병군(DRG)번호"));
  Text(596, 154, kSmall, QStringLiteral("영수증번호(연월일-일련번호)"));
  // The department comes from column 2 of row 9, or from column 3 when that is blank.
  Text(20, 184, kBold, Trim(cell(9, 2)).isEmpty() ? Trim(cell(9, 3)) : Trim(cell(9, 2)));
  Text(215, 184, QStringLiteral("a,1,1,1,0,N,B,"), Str_CenterPad(Trim(cell(9, 4)), 17));
  Text(389, 184, QStringLiteral("a,1,1,1,0,N,B,"), Str_CenterPad(Trim(cell(9, 5)), 9));
  Text(485, 182, kBold, Trim(cell(9, 6)));
  Text(626, 184, kPlain, Trim(cell(9, 7)));
  Text(48, 214, kBold, QStringLiteral("항     목"));
  Text(211, 214, kBold, QStringLiteral("요양급여(1+2)"));
  Text(399, 214, kBold, QStringLiteral("비급여(3)"));
  Text(603, 214, kBold, QStringLiteral("금액산정내역"));

  // item band
  for (const ItemRow& it : kItems) {
    QString label;
    if (it.label) {
      label = QString::fromUtf8(it.label);
    } else {
      // The sheet's own label loses its spaces before it is cut to 10 bytes, so padding inside the
      // text does not use up the room; centring in 12 then places it like the fixed labels.
      label = Str_CenterPad(Str_CutByte(Trim(cell(it.row, 3)).remove(QLatin1Char(' ')), 10), 12);
    }
    Text(it.lx, it.ly, it.row == 22 ? QStringLiteral("b,1,1,0,0,N,N,") : kBold, label);
    // The label of row 19 takes two lines, at y 502 and 530, and its amounts stand between them at
    // 519 and 522.
    if (it.row == 19) Text(58, 530, kBold, QStringLiteral("방사선치료료"));
    Amount(246, it.y5, cell(it.row, 5));
    if (it.y6 > 0) Amount(389, it.y6, cell(it.row, 6));
  }
  const struct {
    int y;
    const char* letter;
  } kSide[] = {{285, "필"}, {371, "수"}, {466, "항"}, {562, "목"}, {665, "선"}, {734, "택"}, {809, "항"}, {885, "목"}};
  // Written downwards in the narrow strip left of the table, one syllable at a time: 필수항목 beside
  // the upper rows, 선택항목 beside the lower ones.
  for (const auto& w : kSide) Text(20, w.y, kBold, QString::fromUtf8(w.letter));

  // right-hand block
  Text(546, 251, kSmall, QStringLiteral("진료비총액(4)"));
  Text(566, 278, kSmall, QStringLiteral("(1+2+3)"));
  // The amounts of this block are printed as column 8 holds them and are not added up again, so
  // the totals must have been filled in before the call. In PrintSpread22_soge and
  // PrintSpread22_soge_list, Payment_Block gives (19, 8) and (20, 8).
  Amount(674, 266, cell(11, 8));
  Text(538, 318, kSmall, QStringLiteral("환자부담총액(5)"));
  Text(575, 342, kSmall, QStringLiteral("(1+3)"));
  Amount(674, 326, cell(13, 8));
  Text(529, 394, kSmall, QStringLiteral("이미납부한금액(6)"));
  Amount(674, 390, cell(15, 8));
  Text(535, 446, kSmall, QStringLiteral("수납"));
  Text(535, 469, kSmall, QStringLiteral("금액"));
  Text(530, 492, kSmall, QStringLiteral("(5-6)"));
  Text(585, 436, kSmall, QStringLiteral("카드"));
  Amount(674, 436, cell(17, 8));
  Text(585, 469, kSmall, QStringLiteral("현금영수증"));
  Amount(674, 469, cell(18, 8));
  Text(585, 502, kSmall, QStringLiteral("현금"));
  Amount(674, 502, cell(19, 8));
  Text(585, 535, kSmall, QStringLiteral("합계"));
  Amount(674, 535, cell(20, 8));
  QString kind = cell(21, 8);
  // A cell of a single character is pushed behind 19 blanks, which sets it well to the right of
  // the heading; longer text follows the heading directly.
  if (kind.size() == 1) kind = QString(19, ' ') + kind;
  Text(535, 571, kSmall, Trim(cell(21, 7)) + kind);
  Text(535, 603, kSmall, QStringLiteral("  신분확인번호"));
  // Only the first six characters of the identity number reach the paper; the rest is replaced by
  // seven asterisks, which are printed even when the cell is empty.
  Text(685, 603, kSmall, qel::Left(cell(22, 8), 6) + QStringLiteral("*******"));
  Text(535, 634, kSmall, QStringLiteral("  현금승인번호"));
  Text(685, 634, kSmall, cell(23, 8));
  const int kFreeY[] = {662, 694, 725, 757, 789, 820, 854, 886, 918, 950, 982};
  // Eleven free lines from column 7, rows 25 to 35: k 0 puts row 25 at y 662 and k 10 puts row 35
  // at y 982. The table and the loop bound must keep the same length.
  for (int k = 0; k < 11; ++k) Text(537, kFreeY[k], kSmall, Trim(cell(25 + k, 7)));

  // footer band
  const QString b = QStringLiteral("1,1,0,0,N,B,");
  // value() gives an empty text when the address has fewer lines than asked for, so a short
  // address leaves its second line blank.
  const QStringList addr = Clinic_AddressLines(35, 2);
  Text(26, 1078, QStringLiteral("b,") + b, QStringLiteral("사업자등록번호"));
  Text(218, 1080, kPlain, Trim(cell(36, 4)));
  Text(409, 1078, QStringLiteral("b,") + b, QStringLiteral("상   호"));
  Text(535, 1078, QStringLiteral("b,") + b, Trim(cell(36, 7)));
  Text(37, 1118, QStringLiteral("b,") + b, QStringLiteral("사업장소재지"));
  Text(217, 1109, QStringLiteral("a,") + b, Str_CutByte(addr.value(0), 35));
  Text(646, 1118, QStringLiteral("b,") + b, Trim(cell(37, 8)));
  Text(774, 1137, QStringLiteral("a,") + b, QStringLiteral("(인)"));
  Text(553, 1118, QStringLiteral("b,") + b, QStringLiteral("성 명"));
  Text(217, 1136, QStringLiteral("a,") + b, addr.value(1));
  // The date of printing from the clock, not the treatment date: a receipt printed later bears the
  // later day.
  Text(285, 1165, QStringLiteral("b,") + b, Clock_Today().toString(QStringLiteral("yyyy년 MM월 dd일")));
  const char* const kNotes[] = {
      "* 이 계산서.영수증은 소득세법에 의한 의료비 또는 조세특례제한법에 의한 현금 영수증(현금영수증",
      "  승인번호가 기재된 경우) 공제신청에 사용할 수 있습니다.",
      "  다만, 지출 증빙용으로 발급된 현금영수증(지출증빙)은 공제신청에 사용할 수 없습니다.",
      "* 전액본인부담이란 국민건강보험법 시행규칙 별표5의 규정에 의한 요양급여비용의 본인전액부담항목",
      "  비용을 말합니다.",
  };
  // Five notes at 20 dots a line end at y 1280. A sixth would need the bound raised and would land
  // at 1300, only ten dots above the next text at 1310.
  for (int k = 0; k < 5; ++k) Text(22, 1200 + 20 * k, QStringLiteral("a,") + b, QString::fromUtf8(kNotes[k]));
  Text(22, 1310, QStringLiteral("a,") + b,
       QStringLiteral("알림 : 현금영수증 문의 : ") + CashReceipt_Tel() + QString(13, ' ') +
           QStringLiteral("인터넷 홈페이지 : ") + CashReceipt_Web());
  Text(22, 1330, QStringLiteral("a,") + b, QStringLiteral("      이 계산서.영수증은 재발행되지 않습니다."));
  // Queued behind all rules and texts of the page, so anything added to the receipt has to go
  // above it.
  Cmd(QStringLiteral("P1"));
  // a page the buffer could not hold whole is not sent (its amounts would be missing)
  Srp_Send(device);
}

}  // namespace qel
