/*
 * Prints the outpatient receipt as plain text, 40 columns wide. PosReceipt_Lines lays the receipt
 * sheet out as 86 rows of a second grid, with the text in column 1 and a print mark in column 2.
 * PosReceipt_Bytes turns those rows into encoded text with control bytes, and PosPrint_Weys sends
 * them to the port. The sheet must be filled first, because the amounts are read from its cells.
 * The marks are the only link between layout and bytes, so a new mark has to be handled on both
 * sides.
 */
#include "desk/print/pos_receipt.h"

#include "core/clinic_address.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The rules set the strip's width: a 16-column label, "[", 22 columns of value and "]" also make
// 40.
const QString kRuleEq = QString(40, '=');
const QString kRuleDash = QString(40, '-');

// One running text already broken to the strip's width; the loop that prints it counts on exactly
// 12 pieces.
const char* const kNotices[] = {
    " * 이 계산서.영수증은 소득세법에 의한",   "  의료비 또는 조세특례제한법에 의한 현금",
    "  영수증(현금영수증 승인번호가 기재된 경", "  우) 공제신청에 사용할 수 있습니다. 다",
    "  만, 지출증빙용으로 발급된 현금영수증(",  "  지출증빙)은 공제신청에 사용할 수 없습",
    "  니다.",                                  " * 이 계산서.영수증에 대한 세부내역을",
    "  요구할 수 있습니다.",                    " * 전액본인부담이란 국민건강보험법시행",
    "  규칙 별표 5의 규정에 의한 요양급여비용", "  의 본인전액부담항목 비용을 말합니다.",
};

// "#,###" of the cell's number (separators dropped first); "" for 0 or a blank.
QString Amount_Text(const QString& text) {
  const int64_t v = int64_t(Vb_Round(To_Double(Trim(text))));
  return v == 0 ? QString() : Won_Grouped(v);
}

// Blanks go in front before the cut from the right, so short text ends at the field's right edge.
QString Right_In(const QString& text, int16_t n) { return Str_CutByteRight(QString(n, ' ') + text, n); }

// Columns 5 and 6 of the sheet row hold the two amounts. From row 30 on the label is trimmed
// before it is padded back to 16.
QString Item_Line(Spread& s, int row) {
  QString label = s.GetText(row, 3);
  if (row >= 30) label = Trim(label);
  return Str_CutByte(label + QString(16, ' '), 16) + QStringLiteral("[") + Pos_AmountPair(s.GetText(row, 5), s.GetText(row, 6));
}

// Tests for text, not value: a cell holding "0" counts, and its row prints with the amount left
// blank.
bool Has_Amount(Spread& s, int row) { return !Trim(s.GetText(row, 5)).isEmpty() || !Trim(s.GetText(row, 6)).isEmpty(); }

}  // namespace

// Padding comes before the cut, so short and long text both end with "]" in the same column.
// Widths are in bytes, where a Korean character takes two in code page 949.
QString Pos_TextField(const QString& text) {
  return Str_CutByte(QStringLiteral(" ") + Trim(text) + QString(22, ' '), 22) + QStringLiteral("]");
}

// "12000" becomes 16 blanks, "12,000" and "]"; a blank cell and a zero both give 22 blanks.
QString Pos_AmountField(const QString& text) {
  if (Trim(text).isEmpty()) return QString(22, ' ') + QStringLiteral("]");
  return Right_In(Amount_Text(text), 22) + QStringLiteral("]");
}

// 10 and 12 add up to the 22 of the single fields, which keeps the closing brackets in line.
QString Pos_AmountPair(const QString& first, const QString& second) {
  return Right_In(Amount_Text(first), 10) + Right_In(Amount_Text(second), 12) + QStringLiteral("]");
}

void PosReceipt_Lines(Spread& s, Spread& b) {
  b.SetMaxRows(0);
  b.SetMaxRows(86);
  if (b.MaxCols() < 2) b.SetMaxCols(2);
  auto line = [&](int n, const QString& text, const QString& mark = QString()) {
    b.SetText(n, 1, text);
    b.SetText(n, 2, mark);
  };
  // Only the mark is set; the row keeps its number, so the rows after it do not shift.
  auto skip = [&](int n) { b.SetText(n, 2, QStringLiteral("N")); };
  const auto cell = [&](int r, int c) { return s.GetText(r, c); };

  line(1, kRuleEq);
  line(2, QStringLiteral("      외래 진료비 계산서.영수증"));
  line(3, kRuleDash);
  line(4, QStringLiteral("환자등록번호    [") + Left(Pos_TextField(cell(7, 2)), 7));
  line(5, QStringLiteral("환 자  성 명    [") + Pos_TextField(cell(7, 4)));
  line(6, QStringLiteral("진 료  기 간    [") + Pos_TextField(cell(7, 5)));
  const QString mark = Trim(cell(7, 7));
  // Night is tested first, so a cell with both boxes filled prints as night only.
  if (mark.contains(QStringLiteral("■야간")))
    line(7, QStringLiteral("야간(공휴일진료)[ 야간[V] 공휴일[ ]    ]"));
  else if (mark.contains(QStringLiteral("■공휴일")))
    line(7, QStringLiteral("야간(공휴일진료)[ 야간[ ] 공휴일[V]    ]"));
  else
    line(7, QStringLiteral("야간(공휴일진료)[ 야간[ ] 공휴일[ ]    ]"));
  line(8, QStringLiteral("진 료  과 목    [") + Pos_TextField(Trim(cell(9, 2)).isEmpty() ? cell(9, 3) : cell(9, 2)));
  // An empty group number or ward drops its whole line instead of printing empty brackets.
  if (Trim(cell(9, 4)).isEmpty()) skip(9);
  else line(9, QStringLiteral("질병군(DRG)번호 [") + Pos_TextField(cell(9, 4)));
  if (Trim(cell(9, 5)).isEmpty()) skip(10);
  else line(10, QStringLiteral("병        실    [") + Pos_TextField(cell(9, 5)));
  line(11, QStringLiteral("환 자  구 분    [") + Pos_TextField(cell(9, 6)));
  line(12, QStringLiteral("영수증 번 호    [") + Pos_TextField(cell(9, 7)));
  line(13, kRuleDash);
  line(14, QStringLiteral("항  목       요양급여([1+2])   비급여[3]"));
  line(15, kRuleEq);
  line(16, QStringLiteral("[필수항목]"), QStringLiteral("N"));
  for (int r = 11; r <= 21; ++r) line(r + 6, Item_Line(s, r));
  bool optional = false;
  for (int r = 22; r <= 32; ++r) optional = optional || Has_Amount(s, r);
  if (optional) line(28, QStringLiteral("[선택항목]"));
  else skip(28);
  for (int r = 22; r <= 32; ++r) {
    if (Has_Amount(s, r)) line(r + 7, Item_Line(s, r));
    else skip(r + 7);
  }
  line(40, kRuleEq);
  line(41, QStringLiteral("계              [") + Pos_AmountPair(cell(33, 5), cell(33, 6)));
  line(42, QStringLiteral("본인부담금[1]   [") + Pos_AmountField(cell(34, 5)));
  line(43, QStringLiteral("보험자부담금[2] [") + Pos_AmountField(cell(35, 5)));
  line(44, kRuleDash);
  line(45, QStringLiteral("[금액산정내역]"), QStringLiteral("N"));
  line(46, QStringLiteral("진료비총액[4]   [") + Pos_AmountField(cell(11, 8)));
  line(47, QStringLiteral("환자부담총액[5] [") + Pos_AmountField(cell(13, 8)));
  line(48, QStringLiteral("이미납부금액[6] [") + Pos_AmountField(cell(15, 8)));
  line(49, kRuleDash);
  line(50, QStringLiteral("  카드수납금액  [") + Pos_AmountField(cell(17, 8)));
  line(51, QStringLiteral(" 현금영수증승인 [") + Pos_AmountField(cell(18, 8)));
  line(52, QStringLiteral("  현금수납금액  [") + Pos_AmountField(cell(19, 8)));
  line(53, kRuleDash);
  // "#,##0": the received total prints "0"
  line(54, QStringLiteral("수납합계[") +
               Str_RightAlign(Won_Grouped(int64_t(Vb_Round(To_Double(Trim(cell(20, 8)))))), 10) + QStringLiteral("]"));
  // money given back, on the line left for the big red print
  line(55, Invoice_RefundLine(s), QStringLiteral("REDBIG"));
  line(56, kRuleDash);
  // A lone ")" carries no value, so the line prints an empty pair of brackets.
  const QString k = Trim(cell(21, 8));
  if (k == QLatin1String(")"))
    line(57, QStringLiteral("  현금영수증(                )"));
  else
    line(57, QStringLiteral("  현금영수증(") + Right_In(k, 22) + QStringLiteral("]") +
                 (k.endsWith(QLatin1Char(')')) ? QString() : QStringLiteral(")")));
  line(58, kRuleDash);
  const QString id = Trim(cell(22, 8));
  // Only the first six characters are shown: "1234567890123" prints as "123456*******". A blank
  // cell gets no stars.
  line(59, QStringLiteral("  신분확인번호 : ") + Right_In(id.isEmpty() ? QString() : Left(id, 6) + QStringLiteral("*******"), 22) +
               QStringLiteral("]"));
  line(60, QStringLiteral("  현금승인번호 : ") + Right_In(Trim(cell(23, 8)), 22) + QStringLiteral("]"));
  line(61, kRuleDash);
  line(62, QStringLiteral("사업자번  호 : ") + Trim(cell(36, 4)));
  // the sheet's two address rows, broken again for this narrower line between words
  const QStringList addr = Str_WordLines(Trim(cell(37, 4)) + QStringLiteral(" ") + Trim(cell(38, 4)), 25, 2);
  // value(0) gives an empty string when the address has no words, where indexing would fail; the
  // second row is checked by size.
  line(63, QStringLiteral("사업장소재지 : ") + Str_CutByte(addr.value(0), 25));
  line(64, addr.size() > 1 ? QStringLiteral(" ") + addr[1] : QString());
  line(65, QStringLiteral("상        호 : ") + Trim(cell(36, 7)));
  line(66, QStringLiteral("성        명 : ") + Trim(cell(37, 8)) + QStringLiteral("   (인)"));
  line(67, QString());
  // This is the day of printing, not the visit date.
  line(68, QString(16, ' ') + Clock_Today().toString(QStringLiteral("yyyy년 MM월 dd일")));
  line(69, QString());
  for (int i = 0; i < 12; ++i) line(70 + i, QString::fromUtf8(kNotices[i]));
  line(82, QStringLiteral("* 이영수증은 재발행 되지않습니다."));
  line(83, QString(), QStringLiteral("RED"));
  line(84, kRuleEq);
  line(85, QString());
  line(86, QString());
}

// Expects the grid as PosReceipt_Lines leaves it; the 86 here must match the row count set there.
QByteArray PosReceipt_Bytes(Spread& b) {
  QByteArray out;
  for (int n = 1; n <= 86; ++n) {
    const QString mark = b.GetText(n, 2);
    // A row marked "N" sends nothing, not even a line feed, so the paper closes up. An unmarked
    // empty row still feeds one line.
    if (mark == QLatin1String("N")) continue;
    // The control bytes must go out ahead of the text of their row.
    if (mark == QLatin1String("REDBIG")) out += "\x13\x0E";
    else if (mark == QLatin1String("RED")) out += '\x13';
    out += Cp949_Encode(b.GetText(n, 1));
    out += "\r\n";
  }
  for (int i = 0; i < 5; ++i) out += "\r\n";
  out += '\x1B';
  out += 'P';
  // Choice 3 sends the byte with value 1; other choices send the digit character "0", not a zero
  // byte.
  out += int(Val(Setting_PosPrinterWoojinChoice())) == 3 ? '\x01' : '0';
  const int feed = int(Setting_PosLineSkipValue());
  // A setting of 0 means 10 lines; a negative one feeds none. These come after the control
  // sequence, on top of the five before it.
  for (int i = 0, n = feed != 0 ? feed : 10; i < n; ++i) out += "\r\n";
  return out;
}

// With the Samsung setting filled in, the other routine prints and port is not used. Otherwise
// spTmp2 is the work grid and loses its earlier contents.
void frmPrintform::PosPrint_Weys(Spread& sheet, QString& port) {
  if (!Setting_ReceiptPrinterSamsung().isEmpty()) {
    PosPrint_Weys_SRP770(sheet);
    return;
  }
  PosReceipt_Lines(sheet, spTmp2);
  QString err;
  // the port is the printer; a port that cannot be written is told (the visit is settled already)
  if (!Raw_Print(port, PosReceipt_Bytes(spTmp2), &err))
    Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
