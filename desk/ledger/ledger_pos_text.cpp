/*
 * Turns ledger grids and clinic settings into paper output and into the receipt list grid that
 * some of the prints read. Cell texts become numbers, then fixed-width fields, then CP949 lines
 * ending in CR LF; those builders hand back bytes, and sending them is the caller's job. The
 * SRP-770 label differs: its page is gathered command by command in the printer module's buffer
 * and sent from there by GaniLabel_Send. For the receipt list, rows are filled first and closed
 * with a sum row and a net row, because the list prints treat the last two rows as those.
 * NapIpText_Lines must likewise fill its work grid before NapIpText_Bytes encodes it.
 */
#include "desk/ledger/ledger_pos_text.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "core/clinic_address.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/outside/srp770.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/registry.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Forty columns is the width the POS layouts are built to. It is counted in CP949 bytes, where a
// Hangul syllable takes two, so a line of 20 syllables is full.
const QString kEq(40, '=');
const QString kDash(40, '-');

// Reads a grid amount with its thousands commas removed: "12,300" gives 12300. A blank cell or one
// that holds no number counts as 0, so text cells can be passed to the sums.
double Amount_Value(const QString& cell) {
  QString t = Trim(cell);
  t.remove(',');
  return Is_Numeric(t) ? To_Double(t) : 0;
}

// Puts n blanks in front and keeps the last n characters, so the result is exactly n long: "123"
// in 5 gives two blanks and 123. Longer text loses its front, and characters are counted, not
// bytes, which suits digits but not Hangul.
QString RightIn(const QString& text, int n) {
  const QString padded = QString(n, ' ') + text;
  return padded.right(n);
}

// Zero becomes an empty string, so that RightIn turns it into a blank field instead of a printed
// 0.
QString Plain(double v) {
  const qint64 won = qint64(Vb_Round(v));
  return won == 0 ? QString() : QString::number(won);
}

QByteArray Line(const QString& text) { return Cp949_Encode(text) + "\r\n"; }

}  // namespace

// The last byte is either the value 1 or the character "0" (0x30), not the value 0. "P" is no hex
// digit, so the literal is ESC followed by P.
QByteArray LedgerPos_EndCommand() {
  QByteArray out("\x1BP");
  out += int(Val(Setting_PosPrinterWoojinChoice())) == 3 ? '\x01' : '0';
  return out;
}

// Five line ends push the text out before the end command, and the feed follows it. A line skip
// setting of 0 means 10 lines here, while a setting of 3 gives 3.
QByteArray LedgerPos_Ending() {
  QByteArray out;
  for (int i = 0; i < 5; ++i) out += "\r\n";
  out += LedgerPos_EndCommand();
  const int feed = int(Setting_PosLineSkipValue());
  for (int i = 0, n = feed != 0 ? feed : 10; i < n; ++i) out += "\r\n";
  return out;
}

// One amount column of a POS line: "12,300" in width 10 gives five blanks and 12300, and a blank
// or zero cell gives ten blanks.
QString LedgerPos_Amount(const QString& cell, int n) { return RightIn(Plain(Amount_Value(cell)), n); }

// Writes the payment certificate into column 1 of tmp, one paper line per row. The layout of v is
// read from both ends: visits start at row 9, while the sum row and the representative's name are
// found by counting back from the last row.
void NapIpText_Lines(Spread& v, Spread& tmp, const QString& name, const QString& regNo) {
  tmp.SetMaxCols(std::max(1, tmp.MaxCols()));
  // Going down to 0 rows first drops the lines of an earlier run; add() then continues at row 9,
  // because it writes at the current row count.
  tmp.SetMaxRows(0);
  tmp.SetMaxRows(8);
  const QString head[] = {kEq,
                          QStringLiteral("           진료비 납입 확인서"),
                          kDash,
                          QStringLiteral("[성명:") + name + QStringLiteral("][주민번호:") + regNo.left(6) + "-" +
                              regNo.mid(6) + "]",
                          kEq,
                          QStringLiteral("[진료일자/진료기간]     [구분/입원,외래]"),
                          QStringLiteral("[총    액]  [보험자][환자부담][소득공제]"),
                          kDash};
  for (int i = 0; i < 8; ++i) tmp.SetText(i + 1, 1, head[i]);
  auto add = [&tmp](const QString& text) {
    tmp.SetMaxRows(tmp.MaxRows() + 1);
    tmp.SetText(tmp.MaxRows(), 1, text);
  };
  auto amounts = [&v](int r) {
    // The fourth printed amount is the sum of three grid columns, 7 to 9. Four fields of 10 fill
    // the 40 columns under the heading.
    const double deduction = Amount_Value(v.GetText(r, 7)) + Amount_Value(v.GetText(r, 8)) + Amount_Value(v.GetText(r, 9));
    return LedgerPos_Amount(v.GetText(r, 4), 10) + LedgerPos_Amount(v.GetText(r, 5), 10) +
           LedgerPos_Amount(v.GetText(r, 6), 10) + RightIn(Plain(deduction), 10);
  };
  const int m = v.MaxRows();
  bool any = false;
  // The last 11 rows are not visits. With 30 rows, visits can stand in rows 9 to 19, the sums are
  // in row 20 and the name in row 22; a blank column 2 ends the visits earlier.
  for (int r = 9; r <= m - 11; ++r) {
    if (Trim(v.GetText(r, 2)).isEmpty()) break;
    add("[" + v.GetText(r, 2) + "]" + QString(12, ' ') + "[" + v.GetText(r, 3) + "]");
    add(amounts(r));
    any = true;
  }
  // Without a visit, tmp keeps just its eight heading lines, with no sums and no clinic block.
  if (!any) return;
  add(kDash);
  add(QStringLiteral("소계 [총액] [보험자][환자부담][소득공제]"));
  add(kDash);
  add(amounts(m - 10));
  add(QStringLiteral("[사업자등록번호 : ") + Setting_BusinessNo() + "]");
  add(QStringLiteral("[사 업 자 상 호 : ") + Setting_ClinicName() + "]");
  const QString address =
      QStringLiteral("[소재지 : ") + Trim(Setting_ClinicAddress1() + " " + Setting_ClinicAddress2()) + "]";
  // two lines as the paper has always had, broken between words
  const QStringList lines = Str_WordLines(address, 40, 2);
  // value() yields an empty string for a missing index, so an address that fits on one line prints
  // an empty second line.
  add(Str_CutByte(lines.value(0), 40));
  add(lines.value(1));
  add(QStringLiteral("[대표자명 : ") + Trim(v.GetText(m - 8, 7)) + QStringLiteral(" (인)]"));
  add(QStringLiteral("[발행일자 : ") + Clock_Today().toString("yyyy-MM-dd") + "]");
  add(kEq);
  for (const char* t : {"※이 납압확인서는 소득세법상 의료비 공제", "신청에 사용할 수 있습니다.", "----------------------------------------",
                        "주:소득세법시행령 제110조제2항에 따라 환", "자부담액중 미용.성형수술을 위한 비용 및",
                        "건강증진을 위한 의약품 구입비용은 소득공", "제 대상액에 포함되지 않습니다."})
    add(QString::fromUtf8(t));
  add(kEq);
}

// Encodes what stands in tmp at the time of the call and does not look at the source grid again.
QByteArray NapIpText_Bytes(Spread& tmp) {
  QByteArray out;
  for (int r = 1; r <= tmp.MaxRows(); ++r) out += Line(tmp.GetText(r, 1));
  return out + LedgerPos_Ending();
}

// Prints the simplified receipt from fixed cells of v: row 6 for the patient, column 5 of rows 8
// to 14 for the amounts, rows 15 to 17 for the clinic. With handwritten set, the amounts are left
// blank to be filled in by pen, but patient and clinic are still printed.
QByteArray GaniText_Bytes(Spread& v, bool handwritten) {
  auto amount = [&v, handwritten](int row) {
    if (handwritten) return QString(14, ' ');
    // a blank cell formats to nothing, a text that is no number stays as it is
    QString t = Trim(v.GetText(row, 5));
    t.remove(',');
    if (t.isEmpty() || !Is_Numeric(t)) return RightIn(Trim(v.GetText(row, 5)), 14);
    // Unlike Plain, a zero is shown as "0" here.
    const qint64 won = qint64(Vb_Round(Amount_Value(v.GetText(row, 5))));
    QString digits = QString::number(won < 0 ? -won : won);
    // Commas go in from the right on the digits without their sign: 1234567 becomes 1234,567 and
    // then 1,234,567. The minus is put on afterwards, so -123456 gives -123,456 and never
    // "-,123,456".
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ',');
    if (won < 0) digits.prepend('-');
    return RightIn(digits, 14);
  };
  QByteArray out;
  auto line = [&out](const QString& text) { out += Line(text); };
  // The control byte 0x13 is put in front after encoding, so it stands first in the line and does
  // not pass through Cp949_Encode.
  auto red = [&out](const QString& text) { out += '\x13' + Line(text); };
  // The form for handwriting gets an empty line after an amount; the printed receipt keeps its
  // lines close.
  auto room = [&out, handwritten] {
    if (handwritten) out += "\r\n";
  };
  const QString won = QStringLiteral(" 원");
  line(kEq);
  red(QStringLiteral("---- 간이 외래 진료비 계산서.영수증 ----"));
  line(kEq);
  line(QStringLiteral(" 환  자  성  명 : ") + Trim(v.GetText(6, 2)));
  line(QStringLiteral(" 진  료  일  자 : ") + Trim(v.GetText(6, 3)));
  // The cell must match one of two texts exactly, blanks and box characters included. Anything
  // else, an empty cell too, prints both boxes unticked, so a change of the cell's wording has to
  // be made here and in GaniLabel_Page.
  const QString night = Trim(v.GetText(6, 4));
  QString mark = QStringLiteral("[ ]야간 [ ]공휴");
  if (night == QStringLiteral("■야간  ㅁ공휴일")) mark = QStringLiteral("[V]야간 [ ]공휴");
  else if (night == QStringLiteral("ㅁ야간  ■공휴일")) mark = QStringLiteral("[ ]야간 [V]공휴");
  line(QStringLiteral(" 야간(공휴)진료 : ") + mark);
  line(kEq);
  line(QStringLiteral("      항     목      |      금   액"));
  line(kEq);
  line(QStringLiteral(" 본 인 부 담 금 (1)  : ") + amount(8) + won);
  room();
  line(QStringLiteral(" 비    급    여 (2)  : ") + amount(9) + won);
  room();
  line(QStringLiteral(" 공 단 부 담 금 (3)  : ") + amount(10) + won);
  room();
  line(kDash);
  // The grid's total row 14 is printed ahead of its parts in rows 11 to 13 and once more below
  // them, so the paper does not follow the row order.
  red(QStringLiteral(" 총수납금액[(1)+(2)] : ") + amount(14) + won);
  room();
  line(QStringLiteral("  총  |   카  드     : ") + amount(11) + won);
  line(QStringLiteral(" 수납 | 현금영수증   : ") + amount(12) + won);
  line(QStringLiteral(" 금액 |   현  금     : ") + amount(13) + won);
  if (handwritten)
    line(QStringLiteral(" 1+2  |   합  계     : "));
  else
    red(QStringLiteral(" 1+2  |   합  계     : ") + amount(14) + won);
  line(kEq);
  line(QStringLiteral(" 사업장번호 : ") + Trim(v.GetText(15, 3)));
  line(QStringLiteral(" 사업장상호 : ") + Trim(v.GetText(15, 5)));
  const QString address = Trim(v.GetText(16, 3)) + Trim(v.GetText(17, 3));
  // The label takes 14 columns, which leaves 26 of the 40 for the address; the next line goes on
  // at byte 27 under an indent of the same 14.
  line(QStringLiteral(" 소  재  지 : ") + Str_CutByte(address, 26));
  line(QString(14, ' ') + Str_MidByte(address, 27, 0));
  // The director's name stands in when no representative is set. GaniLabel_Page uses the same
  // rule, so both forms carry the same signer.
  const QString signer = Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName();
  line(QStringLiteral(" 사업장대표 : ") + signer);
  line(kEq);
  for (const char* t : {" *현금영수증란은 신용카드단말기등을 통해", "  현금영수증(소득공제)이 표기된 현금영수",
                        "  증을 발급한 금액만을 기재합니다.", " *이 계산서ㆍ영수증은 소득세법에 의한 의",
                        "  료비 공제신청에 사용 할 수 있습니다.", " *이 계산서ㆍ영수증에 대한 세부내역을 요",
                        "  구할 수 있습니다."})
    line(QString::fromUtf8(t));
  red(QStringLiteral("  * 이 계산서.영수증은 재발행되지 않습"));
  red(QStringLiteral("   니다."));
  for (const char* t : {" 주:이 계산서ㆍ영수증은 요양기관중 종합", "    병원ㆍ병원ㆍ치과병원ㆍ한방병원 및 요",
                        "    양병원을 제외한 요양기관이 외래진료", "    를 한 경우에 한하여 수기용으로 사용",
                        "    하는 간이계산서입니다."})
    line(QString::fromUtf8(t));
  line(QString());
  // the date separator is the user's own, as in the short-date format
  QString sep = QStringLiteral("-");
  // The first character of the format that is no letter is taken: yyyy/MM/dd gives "/". The dash
  // remains if there is none.
  for (const QChar c : Locale_ShortDate())
    if (!c.isLetter()) {
      sep = c;
      break;
    }
  line(" " + Clock_Today().toString("yyyy" + sep + "MM" + sep + "dd") + QStringLiteral("  요양기관대표자 ") + signer +
       QStringLiteral("(인)"));
  line(kEq);
  return out + LedgerPos_Ending();
}

namespace {

void Cmd(const QString& text) { Srp_Cmd(text + QLatin1Char('\r')); }

// The head goes out without the carriage return that Cmd adds, because the text that follows
// belongs to the same command.
void Text(const QString& head, QString text) {
  Srp_Cmd(head);
  Srp_Text(text);
}

// The amount rule of GaniText_Bytes for the label, in a field of 11: commas are added, a zero
// shows as "0", and a blank or non-numeric cell keeps its own text.
QString Label_Amount(const QString& cell) {
  QString t = Trim(cell);
  t.remove(',');
  if (t.isEmpty() || !Is_Numeric(t)) return Str_RightAlign(Trim(cell), 11);
  const qint64 won = qint64(Vb_Round(To_Double(t)));
  QString digits = QString::number(won < 0 ? -won : won);
  for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ',');
  if (won < 0) digits.prepend('-');
  return Str_RightAlign(digits, 11);
}

// Shortens 2024-03-05 to 240305; text that is not a valid date in that form comes back unchanged.
QString Yymmdd(const QString& text) {
  const QDate d = QDate::fromString(Trim(text), QStringLiteral("yyyy-MM-dd"));
  return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : text;
}

QString Date_Separator() {
  for (const QChar c : Locale_ShortDate())
    if (!c.isLetter()) return QString(c);
  return QStringLiteral("-");
}

}  // namespace

// Builds the simplified receipt as one label page from the same cells as GaniText_Bytes. It begins
// with Srp_Reset, since the buffer is shared between calls, and ends with P1; sending is left to
// GaniLabel_Send. A row's name and its amount are tied just by the vertical position in their
// heads (306 for row 8, 351 for row 9), so moving one means moving the other and the neighbouring
// BD commands.
void GaniLabel_Page(Spread& v, bool handwritten) {
  auto cell = [&v](int r, int c) { return v.GetText(r, c); };
  Srp_Reset();
  for (const char* c : {"CB", "SB0", "SD20", "SW816", "SL1032,30,C", "SM0,21", "SOT", "CS0,0", "BD15,11,809,15,O",
                        "BD15,11,19,1027,O", "BD805,11,809,1027,O", "BD809,1023,19,1027,O"})
    Cmd(QString::fromLatin1(c));
  Text("T221,38,b,1,2,0,0,N,B,", QStringLiteral("간이 외래 진료비 계산서.영수증"));
  for (const char* c : {"BD18,111,809,115,O", "BD269,115,271,250,O", "BD536,115,538,250,O"}) Cmd(QString::fromLatin1(c));
  Text("T94,131,a,1,2,0,0,N,B,", QStringLiteral("환 자 성 명"));
  Text("T358,134,a,1,2,0,0,N,B,", QStringLiteral("진 료 일 자"));
  Text("T602,134,a,1,2,0,0,N,B,", QStringLiteral("야간(공휴일) 진료"));
  Cmd("BD18,180,809,182,O");
  const QString night = Trim(cell(6, 4));
  QString mark = QStringLiteral("[ ]야간 [ ]공휴");
  if (night == QStringLiteral("■야간  ㅁ공휴일")) mark = QStringLiteral("[V]야간 [ ]공휴");
  else if (night == QStringLiteral("ㅁ야간  ■공휴일")) mark = QStringLiteral("[ ]야간 [V]공휴");
  Text("T604,198,a,1,2,0,0,N,B,", mark);
  Text("T103,200,a,1,2,0,0,N,B,", Str_CenterPad(Trim(cell(6, 2)), 12));
  const QString period = cell(6, 3);
  // A period holds two ten-character dates around "~", so the second starts at index 11.
  // 2024-03-02~2024-03-05 becomes 240302~240305, which is exactly the 13 characters of the field;
  // the full form would need 21.
  Text("T282,200,3,1,1,0,0,N,N,",
       period.contains('~') ? Str_CenterPad(Yymmdd(period.left(10)) + "~" + Yymmdd(period.mid(11)), 13)
                            : Str_CenterPad(Trim(period), 13));
  Cmd("BD15,249,806,253,O");
  Cmd("BD400,253,402,689,O");
  Text("T160,261,a,1,2,0,0,N,B,", QStringLiteral("항    목"));
  Text("T556,261,a,1,2,0,0,N,B,", QStringLiteral("금    액"));
  Cmd("BD18,298,809,300,O");
  auto amount = [&](int row) { return handwritten ? QString() : Label_Amount(cell(row, 5)); };
  Text("T122,306,a,1,2,0,0,N,B,", QStringLiteral("본 인 부 담 금(1)"));
  Text("T589,306,2,1,1,0,0,N,N,", amount(8));
  Cmd("BD18,343,809,345,O");
  Text("T150,351,a,1,2,0,0,N,B,", QStringLiteral("비 급 여(2)"));
  Text("T589,351,2,1,1,0,0,N,N,", amount(9));
  Cmd("BD15,388,806,390,O");
  Text("T113,396,a,1,2,0,0,N,B,", QStringLiteral("보 험 자 부 담 금(3)"));
  Text("T589,396,2,1,1,0,0,N,N,", amount(10));
  Cmd("BD18,433,809,435,O");
  Cmd("BD166,433,168,613,O");
  Text("T30,505,a,1,2,0,0,N,B,", QStringLiteral("총수납금액(1+2)"));
  Text("T190,441,a,1,2,0,0,N,B,", QStringLiteral("카드"));
  Cmd("BD166,523,805,525,O");
  Text("T190,486,a,1,2,0,0,N,B,", QStringLiteral("현금영수증"));
  Cmd("BD166,568,805,570,O");
  Text("T190,531,a,1,2,0,0,N,B,", QStringLiteral("현금"));
  Cmd("BD18,613,805,615,O");
  Text("T190,576,a,1,2,0,0,N,B,", QStringLiteral("합계"));
  // On the form for handwriting rows 8 to 10 send an empty text, while these four commands are
  // left out altogether.
  if (!handwritten) {
    Text("T589,441,2,1,1,0,0,N,N,", amount(11));
    Text("T589,486,2,1,1,0,0,N,N,", amount(12));
    Text("T589,531,2,1,1,0,0,N,N,", amount(13));
    Text("T589,576,2,1,1,0,0,N,N,", amount(14));
  }
  for (const char* c : {"BD166,478,805,480,O", "BD166,613,168,766,O", "BD510,613,512,766,O"}) Cmd(QString::fromLatin1(c));
  Text("T41,640,a,1,2,0,0,N,B,", QStringLiteral("사업자등록번호"));
  Text("T420,640,a,1,2,0,0,N,B,", QStringLiteral("상     호"));
  Text("T529,640,a,1,2,0,0,N,B,", Trim(cell(15, 5)));
  Text("T182,645,2,1,1,0,0,N,N,", Trim(cell(15, 3)));
  Cmd("BD18,689,809,691,O");
  Cmd("BD618,690,620,766,O");
  const QString address = Trim(cell(16, 3)) + Trim(cell(17, 3));
  const QString signer = Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName();
  // The label has room for 36 bytes of address per line, against 26 on the POS paper, so the
  // second part starts at byte 37.
  Text("T179,707,a,1,1,0,0,N,B,", Str_CutByte(address, 36));
  Text("T41,711,a,1,2,0,0,N,B,", QStringLiteral("사업장소재지"));
  Text("T529,711,a,1,2,0,0,N,B,", QStringLiteral("성     명"));
  Text("T632,711,a,1,2,0,0,N,B,", signer);
  Text("T179,732,a,1,1,0,0,N,B,", Str_MidByte(address, 37, 0));
  Text("T765,732,a,1,1,0,0,N,B,", QStringLiteral("(인)"));
  Cmd("BD18,765,809,767,O");
  const QString sep = Date_Separator();
  Text("T286,782,b,1,1,0,0,N,B,", Str_CenterPad(Clock_Today().toString("yyyy" + sep + "MM" + sep + "dd"), 16));
  Cmd("BD18,819,809,821,O");
  Text("T40,829,a,1,2,0,0,N,B,",
       QStringLiteral("* 현금영수증 란은 신용카드단말기 등을 통해 현금영수증(소득공제)이 표기된 현금영수증을 발급한"));
  Text("T40,862,a,1,2,0,0,N,B,",
       QStringLiteral("금액만을 기재합니다. 이 계산서 영수증은 소득세법에 의한 의료비 공제신청에 사용할 수 있습니다."));
  Text("T40,898,a,1,2,0,0,N,B,", QStringLiteral("* 이 계산서 영수증은 재발행되지 않습니다."));
  Cmd("BD18,937,809,939,O");
  Text("T36,946,a,1,2,1,0,N,B,",
       QStringLiteral("주 : 이 계산서 영수증은 요양기관중 종합병원.병원.치과병원.한방병원 및 요양병원을 제외한"));
  Text("T36,978,a,1,2,1,0,N,B,",
       QStringLiteral("     요양기관이 외래진료를 한 경우에 한하여 수기용으로 사용하는 간이계산서입니다."));
  Cmd("P1");
}

// The installed printers are checked before the page is built, ignoring case. False means either
// that the printer is missing, which the user is told here, or that Srp_Send reported failure.
bool GaniLabel_Send(Spread& v, bool handwritten) {
  const QString device = Setting_ReceiptPrinterSamsung();
  if (!Srp770().Printer_DeviceNames().contains(device, Qt::CaseInsensitive)) {
    Msg_Box(QStringLiteral("SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."));
    return false;
  }
  GaniLabel_Page(v, handwritten);
  // a page that lost a part to the full buffer is not sent (it would lack amounts)
  return Srp_Send(device);
}

// Chooses the port name for the ledger list. Print modes 2 and 5 take the second port, other modes
// except 9 take LPT1, and 9 passes the decision on to further settings.
QString LedgerList_Port() {
  const int p139 = int(Val(Setting_PrescriptionPrintModeChoice()));
  bool second;
  if (p139 != 9) {
    second = p139 == 2 || p139 == 5;
  } else if (int(Val(Setting_GlassesPrinterChoice())) > 0) {
    second = p139 == 2;
  } else {
    // Reached with mode 9 and no glasses printer chosen; the output choice then decides by the
    // same values, 2 or 5.
    const int p352 = int(Val(Setting_PrescriptionOutputChoice()));
    second = p352 == 2 || p352 == 5;
  }
  if (!second) return QStringLiteral("LPT1.");
  // A configured path replaces the name LPT2; the first port has no such replacement.
  const QString other = Setting_Lpt2Path();
  return other.isEmpty() ? QStringLiteral("LPT2.") : other;
}

// Lists the patients' own shares from the ledger grid. Rows with a share of 0 are neither printed
// nor counted.
QByteArray ShareLedger_Bytes(Spread& g, const QString& start, const QString& end) {
  const QString dash30(30, '-');
  QByteArray out;
  out += Line(start + "~" + end + QStringLiteral(" 수납List"));
  out += Line(dash30);
  out += Line(QStringLiteral("  챠트번호    성명    본인부담"));
  out += Line(dash30);
  int count = 0;
  qint64 sum = 0;
  for (int r = kLedgerFirstRow; r <= g.MaxRows(); ++r) {
    const qint64 share = qint64(Vb_Round(Amount_Value(g.GetText(r, LedCol::Share))));
    if (share == 0) continue;
    // Rounds down to tens: 12345 gives 12340. floor goes towards minus infinity, so -15 gives -20,
    // where integer division would give -10. The sum adds these rounded values and therefore
    // agrees with the printed lines; a share of 5 prints as 0 but still counts as a person.
    const qint64 tens = qint64(std::floor(double(share) / 10)) * 10;
    out += Line((g.GetText(r, LedCol::ChartNo) + QString(14, ' ')).left(14) + g.GetText(r, LedCol::Name) + " " + RightIn(QString::number(tens), 9));
    ++count;
    sum += tens;
  }
  out += Line(dash30);
  out += Line(QStringLiteral("총인원수: ") + RightIn(QString::number(count), 4) + QStringLiteral("   합계: ") +
              RightIn(QString::number(sum), 7));
  for (int i = 0; i < 10; ++i) out += Line(" ");
  // this print's end command is the character "0" whatever setting 199 holds
  out += "\x1BP0";
  return out;
}

// Sets up the list's 17 columns and headings and leaves it without rows. The order of the headings
// is the column order that kListFrom and the fixed column numbers of the functions below rely on.
void ReceiptList_Design(Spread& list) {
  list.SetMaxCols(17);
  list.SetMaxRows(0);
  static const struct {
    const char* text;
    double width;
  } heads[17] = {{"일자", 10}, {"성명", 9}, {"챠트번호", 8}, {"수납금액", 9}, {"현금수납", 9}, {"카드수납", 9},
                 {"미 수 금", 8}, {"환 불 액", 8}, {"미수입금", 8}, {"미수입금 현금", 8}, {"미수입금 카드", 8},
                 {"총진료비", 9}, {"본인부담", 9}, {"청구액", 9}, {"비급여", 8}, {"진료일시", 8}, {" ", 18}};
  for (int c = 1; c <= 17; ++c) {
    list.SetText(0, c, QString::fromUtf8(heads[c - 1].text));
    list.SetColWidth(c, heads[c - 1].width);
    if (c >= 4 && c <= 16) {
      // Row -1 addresses the column as a whole, which is needed because the list has no rows yet
      // to align one by one.
      list.SetRow(-1);
      list.SetCol(c);
      list.SetTypeHAlign(Spread::AlignRight);
    }
  }
}

void ReceiptList_Reset(Spread& list) {
  // The lower bound of 1 keeps the range valid when the list is already empty. Clearing comes
  // before the rows are dropped, while the cells still exist.
  list.ClearRange(1, 1, std::max(1, list.MaxRows()), std::max(1, list.MaxCols()), true);
  list.SetMaxRows(0);
  list.SetActiveCell(1, 1);
}

namespace {

// list column <- ledger column, columns 1 to 14
constexpr int kListFrom[15] = {0, 1, 3, 2, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};

int List_NewRow(Spread& list) {
  const int row = list.MaxRows() + 1;
  list.SetMaxRows(row);
  return row;
}

}  // namespace

// Appends one ledger row to the list. It adds no sums, so ReceiptList_Close has to follow once
// after the last visit.
void ReceiptList_AddVisit(Spread& g, int r, Spread& list) {
  if (list.MaxCols() < 17) list.SetMaxCols(17);
  const int row = List_NewRow(list);
  for (int c = 1; c <= 14; ++c) list.SetText(row, c, g.GetText(r, kListFrom[c]));
  // a general visit has no insurer: its shares show "0" and add nothing to the sums
  if (int(Val(g.GetText(r, 19).left(2))) == 0) {
    // This must come after the copy loop, which has just filled columns 13 and 14 from the ledger.
    list.SetText(row, 13, QStringLiteral("0"));
    list.SetText(row, 14, QStringLiteral("0"));
  }
  list.SetText(row, 15, g.GetText(r, 18));
  list.SetText(row, 16, g.GetText(r, 9));
  list.SetText(row, 17, g.GetText(r, 20));
}

// Appends the sum row and the net row. Call it once per filled list: a second call would add the
// first call's sums in again. lastSumCol may be at most 17, the last index of sums, and at least 9
// for the net to take in every column it uses.
void ReceiptList_Close(Spread& list, int labelCol, int lastSumCol) {
  // The count is taken before any row is appended, so the sum row does not add itself.
  const int rows = list.MaxRows();
  qint64 sums[18] = {};
  for (int r = 1; r <= rows; ++r)
    for (int c = 4; c <= lastSumCol; ++c) sums[c] += qint64(Vb_Round(Amount_Value(list.GetText(r, c))));
  const int total = List_NewRow(list);
  // Both labels are 10 bytes wide in CP949, as wide as a yyyy-mm-dd date, so in column 1 they keep
  // the amounts aligned in ReceiptListText_Bytes, which prints that cell uncut.
  list.SetText(total, labelCol, QStringLiteral(" 합    계 "));
  for (int c = 4; c <= lastSumCol; ++c) list.SetText(total, c, QString::number(sums[c]));
  const int net = List_NewRow(list);
  list.SetText(net, labelCol, QStringLiteral(" 실수납금 "));
  // Net is received plus collected arrears, less new arrears and refunds: 100000 + 5000 - 8000 -
  // 2000 gives 95000.
  list.SetText(net, 4, QString::number(sums[4] + sums[9] - sums[7] - sums[8]));
}

// Rebuilds the list from the whole ledger grid and closes it itself, so ReceiptList_Close must not
// be called afterwards. Rows are taken from 3 on until the first blank date. With the setting at
// "NO", columns 15 and 17 are filled too, column 15 is summed and the labels move to column 2.
// Columns 13 and 14 are copied as they stand, without the "0" that ReceiptList_AddVisit writes for
// general visits.
void ReceiptList_Fill(Spread& g, Spread& list) {
  const bool no231 = Setting_NoCopayView() == QStringLiteral("NO");
  list.SetMaxRows(0);
  list.SetMaxCols(17);
  for (int r = 3; r <= g.MaxRows(); ++r) {
    if (Trim(g.GetText(r, 1)).isEmpty()) break;
    const int row = List_NewRow(list);
    for (int c = 1; c <= 14; ++c) list.SetText(row, c, g.GetText(r, kListFrom[c]));
    if (no231) {
      list.SetText(row, 15, g.GetText(r, 18));
      list.SetText(row, 17, "  " + g.GetText(r, 1) + " " + g.GetText(r, 20));
    }
  }
  ReceiptList_Close(list, no231 ? 2 : 1, no231 ? 15 : 14);
}

// Prints a closed list by patient name. Fewer than two rows means the list was not closed, and the
// result is empty.
QByteArray ReceiptListPos_Bytes(Spread& list, const QString& start, const QString& end) {
  const int n = list.MaxRows();
  if (n < 2) return {};
  auto field = [](const QString& cell, int width) {
    const double value = Amount_Value(cell);
    // Zero and negative amounts both leave the field blank.
    return value <= 0 ? QString(width, ' ') : RightIn(Plain(value), width);
  };
  QByteArray out;
  out += Line(start + "~" + end + QStringLiteral(" 수납List"));
  out += Line(kDash);
  out += Line(QStringLiteral(" 성    명  수납금액 미수금 환불액 미수입"));
  out += Line(kDash);
  for (int k = 1; k <= n; ++k) {
    // The last two rows are the sum and the net: a rule goes above the first, and the byte 0x13
    // stands in front of the second.
    if (k == n - 1) out += Line(kDash);
    if (k == n) out += '\x13';
    // The name is padded and cut by bytes to 10: three syllables take 6 and get 4 blanks. With
    // fields of 9, 7, 7 and 7 this makes up the 40 columns.
    out += Line(Trim(Str_CutByte(Str_MidByte(list.GetText(k, 2), 1, 10) + QString(10, ' '), 10) + field(list.GetText(k, 4), 9) +
                     field(list.GetText(k, 7), 7) + field(list.GetText(k, 8), 7) + field(list.GetText(k, 9), 7)));
  }
  for (int i = 0; i < 5; ++i) out += "\r\n";
  // this print's end command is the character "0" whatever setting 199 holds
  out += "\x1BP0";
  // A setting of 0 gives no feed at all here, not the 10 lines of LedgerPos_Ending.
  for (int i = 0, feed = int(Setting_PosLineSkipValue()); i < feed; ++i) out += "\r\n";
  return out;
}

// Prints a closed list for one patient, by date. Chart number and name come from the conf grid;
// the first six characters of its cell (2,7) are skipped.
QByteArray ReceiptListText_Bytes(Spread& list, Spread& conf) {
  const int n = list.MaxRows();
  if (n <= 1) return {};
  auto field = [](const QString& cell, int width) {
    const double value = Amount_Value(cell);
    return value <= 0 ? QString(width, ' ') : RightIn(Plain(value), width);
  };
  QByteArray out;
  // Line() is not used because ESC W0 has to stand before the line end, so that what ESC W1
  // switched on ends with this line.
  out += "\x13\x1BW1" + Cp949_Encode(QStringLiteral("챠트번호: ") + Trim(conf.GetText(2, 7).mid(6))) + "\x1BW0\r\n";
  out += "\x13\x1BW1" + Cp949_Encode(QStringLiteral("수 진 자: ") + Trim(conf.GetText(6, 3))) + "\x1BW0\r\n";
  out += Line(kDash);
  out += Line(QStringLiteral(" 진료일자  수납금액 미수금 환불액 미수입"));
  out += Line(kDash);
  for (int k = 1; k <= n; ++k) {
    if (k == n - 1) out += Line(kDash);
    if (k == n) out += '\x13';
    out += Line(list.GetText(k, 1) + field(list.GetText(k, 4), 9) + field(list.GetText(k, 7), 7) +
                field(list.GetText(k, 8), 7) + field(list.GetText(k, 9), 7));
  }
  for (int i = 0; i < 10; ++i) out += "\r\n";
  const int feed = int(Setting_PosLineSkipValue());
  // The end command depends on the feed setting: with 0 the output stops after the ten line ends
  // and carries no end command.
  if (feed != 0) {
    out += LedgerPos_EndCommand();
    for (int i = 0; i < feed; ++i) out += "\r\n";
  }
  return out;
}

}  // namespace qel
