/*
 * Lays filled sheets out as printable forms, two receipts and a payment confirmation of one or
 * more pages, and sends them to the default printer. A print method hands its sheet and origin to
 * a layout function, which draws rules, fixed labels and cell texts through Form and returns the
 * pages for Print to send. Cells are read by fixed row and column, so the sheet must be filled
 * first and its cell positions are a contract with the filling code. Font and unit are state of
 * the page: Start comes first, then the title, then Body_Font.
 */
#include "desk/print/class_dmx_sub.h"

#include "core/ini_files.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "desk/desk_small.h"

namespace qel {
namespace {

// Offsets are in character units from the form's origin, not from the page edge. The text is
// UTF-8, so it goes through QString::fromUtf8 before drawing.
struct Label {
  double dx, dy;
  const char* text;
};

// The fixed labels of the full form.
const Label kFullLabels[] = {
    {9, 4, "환자등록번호"}, {28, 4, "환 자 성 명"}, {51, 4, "진  료  기  간"}, {78, 4, "야간(공휴) 진료"},
    {9, 7, "진 료  과 목"}, {25, 7, "질병군(DRG) 번호"}, {43, 7, "병        실"}, {60, 7, "환  자  구  분"},
    {78, 7, "영 수 증 번 호"}, {9, 10, "항         목"}, {25, 10, "요양급여 (①+②)"}, {43, 10, "비 급 여 ③"},
    {65, 10, "금  액  산  정  내  역"}, {6, 14.5, "필"}, {6, 17.5, "수"}, {6, 20.5, "항"}, {6, 23.5, "목"},
    {6, 31, "선"}, {6, 34, "택"}, {6, 37, "항"}, {6, 40, "목"}, {59, 11.5, "진 료 비 총 액 ④"},
    {61, 12.5, "(①+②+③)"}, {59, 13.5, "환자 부담 총액 ⑤"}, {63, 14.5, "(①+③)"}, {59, 16, "기 납부한 금액 ⑥"},
    {58, 17.5, "수 납"}, {66, 17.5, "카    드"}, {58, 19, "금 액"}, {65, 19, "현금영수증"}, {58, 20.5, "  ⑦"},
    {66, 20.5, "현    금"}, {57.5, 22, "(⑤-⑥)"}, {66, 22, "합    계"}, {64, 23.5, "현금영수증("},
    {61, 25, "신분확인번호"}, {61, 26.5, "현금승인번호"}, {57.5, 28, "※ 요양기관 임의활용 공간"},
    {8, 49, "사업자 등록번호"}, {43, 49, "상호(병원명)"}, {8, 50.5, "사업장 소 재 지"}, {8, 52, "성 명(병원장명)"},
    {43, 52, "발 생 일 자"},
};

// The printed item names of rows 11 to 29 (the sheet's own labels are not read).
const char* const kItemNames[] = {
    "진    찰    료", "입    원    료", "식          대", "투약 및 조제료", "주    사    료", "마    취    료",
    "처치 및 수술료", "검    사    료", "영상진단방사선", "치 료 재 료 대", "전액 본인 부담", "재활및물리치료",
    "정 신 요 법 료", "C T   진 단 료", "M R I 진 단 료", "초음파  진단료", "보 철 * 교정료", "수    혈    료",
    "선 택 진 료 료",
};

// The heights are tied to the rules of YoungSu_Document: the first six lines lie between the rules
// at 53 and 58.5, the last between 58.5 and 60. A line added here needs the rules moved too.
const Label kFullNotes[] = {
    {6, 53.5, "※ 이 계산서ㆍ영수증은 소득세법에 의한 의료비 또는 조세특례제한법에 의한 현금영수증 (현금영수증 승인번호가 기재"},
    {6, 54.3, "  된 경우) 공제신청에 사용할 수 있습니다. 다만, 지출증빙용 으로 발급된 현금영수증(지출증빙)은 공제신청에 사용할"},
    {6, 55.1, "  수 없습니다."},
    {6, 55.9, "※ 이 계산서ㆍ영수증에 대한 세부내역을 요구할 수 있습니다."},
    {6, 56.7, "※ 전액본인부담이란 국민건강보험법시행 규칙 별표 5의 규정에 의한 요양급여비용의 전액본인부담항목 비용을 말합니다."},
    {6, 57.5, "※ 이 계산서.영수증은 재발행 되지않습니다."},
    {6, 59, "주 : 항목중 선택항목은 요양기관의 특성에 따라 추가 또는 생략이 가능합니다."},
};

const Label kGaniLabels[] = {
    {8, 4, "환자성명"}, {26, 4, "진료일자"}, {40, 4, "야간(공휴) 진료"}, {9, 7, "항        목"},
    {33, 7, "금          액"}, {8, 8.5, "본  인 부담금 ①"}, {10, 10, "비 급 여 ②"}, {8, 11.5, "보험자부담금  ③"},
    {28, 13, "카  드"}, {8, 14.5, "총 수 납  금 액"}, {27, 14.5, "현금영수증"}, {11, 16, "(①+②)"},
    {28, 16, "현  금"}, {28, 17.5, "합  계"}, {5.5, 19, "사업등록번호"}, {33, 19, "상  호"},
    {5.5, 20.7, "사업장소재지"}, {33, 21.2, "성  명"},
};

// One sentence runs over several entries, and the leading blanks indent its continuation. The
// groups sit between the rules at 23.7, 28.2 and 29.8 and the frame's bottom at 33.
const Label kGaniNotes[] = {
    {5.5, 24.2, "※ 현금영수증란은 신용카드단말기등을 통해 현금영수증(소득공제)"},
    {5.5, 25, "   이 표기된 현금영수증을 발급한 금액만을 기재합니다."},
    {5.5, 25.8, "※ 이 계산서ㆍ영수증은 소득세법에 의한 의료비 공제신청에 사용"},
    {5.5, 26.6, "   할 수 있습니다."},
    {5.5, 27.2, "※ 이 계산서ㆍ영수증에 대한 세부내역을 요구할 수 있습니다."},
    {5.5, 28.5, "※ 이 계산서ㆍ영수증은 재발행 되지않습니다."},
    {5.5, 30.2, "주 : 이 계산서ㆍ영수증은 요양기관중 종합병원ㆍ병원ㆍ치과병원ㆍ"},
    {5.5, 31, "     한방병원 및 요양병원을 제외한 요양기관이 외래진료를 한 경"},
    {5.5, 31.8, "     우에 한하여 수기용으로 사용하는 간이계산서입니다."},
};

// Draws on the document from the caller's origin.
class Form {
 public:
  // Keeps a reference to the document, which must therefore outlive the form. Adding the origin
  // here lets a caller shift the whole print to suit the paper without touching a coordinate in
  // the layouts.
  Form(PageDocument& doc, double left, double top) : doc_(doc), left_(left), top_(top) {}
  void Text(double dx, double dy, const QString& text) {
    // An empty cell or a suppressed zero amount adds nothing to the page. A string of blanks is
    // not empty and is still passed on.
    if (text.isEmpty()) return;
    doc_.TextAt(left_ + dx, top_ + dy, text);
  }
  void HLine(double dy, double x1, double x2) { doc_.Line(left_ + x1, top_ + dy, left_ + x2, top_ + dy); }
  void VLine(double dx, double y1, double y2) { doc_.Line(left_ + dx, top_ + y1, left_ + dx, top_ + y2); }
  void Frame(double x1, double y1, double x2, double y2) { doc_.Box(left_ + x1, top_ + y1, left_ + x2, top_ + y2); }

 private:
  PageDocument& doc_;
  double left_, top_;
};

// Sets the unit that later coordinates are measured in and the bold 12 point title font. The
// callers pass fixed-pitch faces, which the blank-padded amounts need to line up at the right.
void Start(PageDocument& doc, const QString& font) {
  doc.SetScaleMode(PrintUnit::Characters);
  doc.SetFont(PrintFont{font, 12, true});
}

// Changes size and weight only, so the face chosen in Start stays. Called after the title, since
// text takes the font in force when it is drawn.
void Body_Font(PageDocument& doc) {
  doc.SetFontSize(9);
  doc.SetFontBold(false);
}

// Keeps the cell's blanks, which place titles and the institution's free lines; Trimmed is for
// values whose position the form alone decides.
QString Text_At(Spread& s, int row, int col) { return s.GetText(row, col); }
QString Trimmed(Spread& s, int row, int col) { return Trim(s.GetText(row, col)); }

QString Cash_NoteLine() {
  return QStringLiteral("알림 : 현금영수증 문의 ") + CashReceipt_Tel() + QString(9, ' ') + QStringLiteral("인터넷 홈페이지 : ") +
         CashReceipt_Web();
}

// The address of the sheet's two rows (37, 4) and (38, 4), broken between words by their filler: one
// line across the row's whole width when it fits, else the two rows as two smaller lines in it.
void YoungSu_Address(PageDocument& doc, Form& f, Spread& s) {
  // Relies on the body font being set, because the available width is worked out from the current
  // font size. At 9 points a half-width letter is 9 * 20 / 2 = 90 twips wide.
  const QString first = Trimmed(s, 37, 4), second = Trimmed(s, 38, 4);
  // With only the second row filled, the joining blank is trimmed away and the second row stands
  // alone.
  const QString whole = second.isEmpty() ? first : Trim(first + QLatin1Char(' ') + second);
  // dx 25 to the frame at 91.5, in half-width letters of the body font
  const double room = (91.5 - 25) * kTwipsPerCharX / (doc.Font().size * 20 / 2);
  // If either row is empty there is no word break to split at, so the text stays on one line even
  // when it is longer than the room.
  if (Str_ByteLen(whole) <= int(room) || first.isEmpty() || second.isEmpty()) {
    f.Text(25, 50.5, whole);
    return;
  }
  // The size is put back afterwards because the caller goes on drawing body text on the same page.
  const double size = doc.Font().size;
  doc.SetFontSize(8);
  f.Text(25, 50.05, first);
  f.Text(25, 50.75, second);
  doc.SetFontSize(size);
}

// The error text is overwritten on success as well, so callers should judge by the result. A null
// err is allowed.
bool Print(const PageDocument& doc, QString* err) {
  QString e;
  const bool ok = Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &e);
  if (err) *err = e;
  return ok;
}

}  // namespace

QString CashReceipt_Tel() {
  return Ini_Get(QStringLiteral("QelChart.ini"), QStringLiteral("영수증"), QStringLiteral("현금영수증문의"), QStringLiteral("126"));
}

QString CashReceipt_Web() {
  return Ini_Get(QStringLiteral("QelChart.ini"), QStringLiteral("영수증"), QStringLiteral("현금영수증홈페이지"),
                 QStringLiteral("http://www.hometax.go.kr"));
}

// Formats a receipt amount: 12345.6 is rounded to 12346 and becomes "12,346" right-aligned in 12
// places. Empty cells and amounts that round to 0, such as 0.4, give an empty string, so their box
// stays blank. NapIp_Amount differs in both cases.
QString YoungSu_Amount(const QString& cell) {
  const QString t = Trim(cell);
  if (t.isEmpty()) return QString();
  // Text that is no number passes through unchanged, with its own blanks, so a remark in an amount
  // cell still prints.
  if (!Is_Numeric(t)) return cell;
  const double v = To_Double(t);
  // "###,###,###": whole won, nothing for 0
  const qint64 won = qint64(Vb_Round(v));
  if (won == 0) return QString();
  return Str_RightAlign(Won_Grouped(won), 12);
}

// Sheet rows from 11 on map to the height 10 + 1.5 * (row - 10): row 11 prints at 11.5, between
// the rules at 11 and 12.5, and row 35 at 47.5. Rules, item names and amounts share this step, so
// changing it in one place misaligns the others.
PageDocument YoungSu_Document(Spread& s, int16_t left, int16_t top) {
  PageDocument doc;
  Start(doc, QStringLiteral("돋움체"));
  Form f(doc, left, top);
  // 1. the title: the recipient's, supplier's or inpatient title of the caller
  if (!Trim(Text_At(s, 4, 4)).isEmpty())
    f.Text(25, 2, Text_At(s, 4, 4));
  else
    f.Text(15, 2, Text_At(s, 4, 3));
  Body_Font(doc);
  // 2. frame, 3. horizontal rules, 4. vertical rules
  f.Frame(4.5, 1.5, 91.5, 61.5);
  for (double dy : {3.5, 5.0, 6.5, 8.0, 9.5, 11.0}) f.HLine(dy, 4.5, 91.5);
  // These rules start at 9.5 rather than at the frame, leaving the narrow left column undivided
  // for the group captions written one letter below another.
  for (int k = 0; k < 10; ++k) f.HLine(12.5 + 1.5 * k, 9.5, 56.5);
  f.HLine(27.5, 4.5, 91.5);
  for (int k = 0; k < 10; ++k) f.HLine(29 + 1.5 * k, 9.5, 56.5);
  for (double dy : {44.0, 45.5, 47.0}) f.HLine(dy, 4.5, 56.5);
  for (double dy : {48.5, 50.0, 51.5, 53.0, 58.5, 60.0}) f.HLine(dy, 4.5, 91.5);
  for (double dy : {13.3, 15.5, 17.0, 23.0, 24.5, 26.0}) f.HLine(dy, 56.5, 91.5);
  // Starting at 64 keeps the cell to the left in one piece for the caption that runs over several
  // lines.
  for (double dy : {18.5, 20.0, 21.5}) f.HLine(dy, 64, 91.5);
  f.VLine(9.5, 11, 44);
  f.VLine(23, 3.5, 53);
  // The verticals at 40 and 56.5 stop at 50 and resume at 51.5. The gap is the address row, whose
  // full width YoungSu_Address counts on.
  f.VLine(40, 3.5, 50);
  f.VLine(40, 51.5, 53);
  f.VLine(56.5, 6.5, 50);
  f.VLine(56.5, 51.5, 53);
  f.VLine(64, 17, 23);
  f.VLine(75, 3.5, 9.5);
  f.VLine(75, 11, 23);
  f.VLine(75, 24.5, 27.5);
  // 5. labels
  for (const Label& l : kFullLabels) f.Text(l.dx, l.dy, QString::fromUtf8(l.text));
  // The index row - 11 needs exactly one name for each of the 19 rows; widening the range without
  // extending kItemNames reads past its end.
  for (int row = 11; row <= 29; ++row) f.Text(11, 10 + 1.5 * (row - 10), QString::fromUtf8(kItemNames[row - 11]));
  f.Text(13, 10 + 1.5 * 23, QStringLiteral("계"));
  f.Text(8, 10 + 1.5 * 24, QStringLiteral("본  인 부담금 ①"));
  f.Text(8, 10 + 1.5 * 25, QStringLiteral("보험자 부담금 ②"));
  // 6. notes
  for (const Label& l : kFullNotes) f.Text(l.dx, l.dy, QString::fromUtf8(l.text));
  f.Text(6, 60.5, Cash_NoteLine());
  // 7. the sheet's values
  f.Text(6, 5.5, Trimmed(s, 7, 2));
  f.Text(25, 5.5, Trimmed(s, 7, 4));
  f.Text(42, 5.5, Trimmed(s, 7, 5));
  f.Text(76, 5.5, Trimmed(s, 7, 7));
  // the department: its own cell, else the invoice's (9, 2), as the receipt-printer slip reads it
  f.Text(6, 8.5, Trimmed(s, 9, 3).isEmpty() ? Trimmed(s, 9, 2) : Trimmed(s, 9, 3));
  f.Text(25, 8.5, Trimmed(s, 9, 4));
  f.Text(42, 8.5, Trimmed(s, 9, 5));
  f.Text(59, 8.5, Trimmed(s, 9, 6));
  f.Text(76, 8.5, Trimmed(s, 9, 7));
  // Column 5 runs two rows further than column 6, because the two share lines below the total have
  // a single amount.
  for (int n = 11; n <= 35; ++n) f.Text(25, 10 + 1.5 * (n - 10), YoungSu_Amount(Text_At(s, n, 5)));
  for (int n = 11; n <= 33; ++n) f.Text(42, 10 + 1.5 * (n - 10), YoungSu_Amount(Text_At(s, n, 6)));
  // Rows 30 to 32 take their names from the sheet, unlike the fixed names above them; 40, 41.5 and
  // 43 follow the same row formula.
  f.Text(11, 40, Trimmed(s, 30, 3));
  f.Text(11, 41.5, Trimmed(s, 31, 3));
  f.Text(11, 43, Trimmed(s, 32, 3));
  // The boxes on the right have uneven heights, so each sheet row is paired with its own position
  // instead of using the row formula.
  const struct {
    int row;
    double dy;
  } kRight[] = {{11, 12}, {13, 14}, {15, 16}, {17, 17.5}, {18, 19}, {19, 20.5}, {20, 22}};
  for (const auto& r : kRight) f.Text(76, r.dy, YoungSu_Amount(Text_At(s, r.row, 8)));
  // These three are printed as text, since YoungSu_Amount would round and group an identification
  // or approval number as if it were money.
  f.Text(76, 23.5, Trimmed(s, 21, 8));
  f.Text(76, 25, Trimmed(s, 22, 8));
  f.Text(76, 26.5, Trimmed(s, 23, 8));
  // the institution's own lines keep their leading blanks
  for (int n = 25; n <= 35; ++n)
    if (!Trim(Text_At(s, n, 7)).isEmpty()) f.Text(59, n + 5, Text_At(s, n, 7));
  f.Text(25, 49, Trimmed(s, 36, 4));
  f.Text(59, 49, Trimmed(s, 36, 7));
  YoungSu_Address(doc, f, s);
  f.Text(25, 52, Trimmed(s, 37, 8));
  f.Text(59, 52, Trimmed(s, 39, 5));
  return doc;
}

// A nonzero handwritten flag gives a form to fill in by pen: the treatment date, night or holiday
// entry, amounts and issue date are left open, while the patient's name and the institution's
// details still print.
PageDocument YoungSuGani_Document(Spread& s, int16_t left, int16_t top, int16_t handwritten) {
  PageDocument doc;
  Start(doc, QStringLiteral("굴림체"));
  Form f(doc, left, top);
  f.Text(13, 2, Text_At(s, 3, 2));
  Body_Font(doc);
  f.Frame(4.5, 1.5, 53.5, 33);
  for (double dy : {3.5, 5.0, 6.5, 8.0, 9.5, 11.0, 12.5, 18.5, 20.0, 22.2, 23.7, 28.2, 29.8}) f.HLine(dy, 4.5, 53.5);
  // Starting at 23 leaves one tall caption cell on the left, from 12.5 to 18.5, beside the four
  // payment lines.
  for (double dy : {14.0, 15.5, 17.0}) f.HLine(dy, 23, 53.5);
  f.HLine(21, 31.5, 53.5);
  f.VLine(15, 18.5, 22.2);
  f.VLine(18.5, 3.5, 6.5);
  f.VLine(23, 6.5, 18.5);
  // The verticals at 31.5 and 38.5 are interrupted between 20 and 21 so that the address can run
  // on to the right.
  f.VLine(31.5, 18.5, 20);
  f.VLine(31.5, 21, 22.2);
  f.VLine(38.5, 3.5, 6.5);
  f.VLine(38.5, 12.5, 20);
  f.VLine(38.5, 21, 22.2);
  for (const Label& l : kGaniLabels) f.Text(l.dx, l.dy, QString::fromUtf8(l.text));
  for (const Label& l : kGaniNotes) f.Text(l.dx, l.dy, QString::fromUtf8(l.text));
  const bool blank = handwritten != 0;
  f.Text(6, 5.5, Trimmed(s, 6, 2));
  if (!blank) f.Text(20, 5.5, Trimmed(s, 6, 3));
  f.Text(39, 5.5, blank ? QStringLiteral("□야간 □공휴일") : Trimmed(s, 6, 4));
  if (!blank)
    for (int row = 8; row <= 14; ++row) f.Text(42, 8.5 + 1.5 * (row - 8), YoungSu_Amount(Text_At(s, row, 5)));
  f.Text(16, 19, Trimmed(s, 15, 3));
  f.Text(39, 19, Trimmed(s, 15, 5));
  f.Text(16, 20.2, Trimmed(s, 16, 3));
  f.Text(39, 21.2, Trimmed(s, 16, 5));
  f.Text(20, 22.5, blank ? QStringLiteral("     년     월     일") : Trimmed(s, 18, 3));
  return doc;
}

bool Class_Dmx_Sub::Print_2006_YoungSu(Spread& sheet, int16_t left, int16_t top, QString* err) {
  return Print(YoungSu_Document(sheet, left, top), err);
}

bool Class_Dmx_Sub::Print_2006_YoungSu_Gani(Spread& sheet, int16_t left, int16_t top, int16_t handwritten,
                                            QString* err) {
  return Print(YoungSuGani_Document(sheet, left, top, handwritten), err);
}

// Unlike YoungSu_Amount, zero is printed as a figure, an empty cell becomes 12 blanks, and text
// that is no number is right-aligned too.
QString NapIp_Amount(const QString& cell) {
  const QString t = Trim(cell);
  if (t.isEmpty()) return QString(12, ' ');
  if (!Is_Numeric(t)) return Str_RightAlign(t, 12);
  return Str_RightAlign(Won_Grouped(qint64(Vb_Round(To_Double(t)))), 12);
}

// Rows 9 to MaxRows - 11 are the detail lines; the total and the footer are addressed from the
// sheet's end, so they move along as lines are added. A sheet of fewer than 20 rows has no detail
// line and gives no pages.
std::vector<PageDocument> NapIp_Documents(Spread& s, int16_t left, int16_t top) {
  std::vector<PageDocument> pages;
  const int m = s.MaxRows();
  const int last = m - 11;
  if (last < 9) return pages;
  constexpr int kPerPage = 53;
  const int lines = last - 9 + 1;
  // Rounds up: 73 sheet rows leave 54 lines, and (54 + 52) / 53 = 2 pages, while 53 lines still
  // make one.
  const int count = (lines + kPerPage - 1) / kPerPage;
  const double amountX[] = {28, 38, 49, 59, 70, 80};
  const Label labels[] = {
      {9, 4, "환 자 성 명"}, {42, 4, "주 민 등 록 번 호"}, {9, 5.5, "진 료 일 자"}, {23, 5.5, "구분"},
      {36, 5.5, "진료비(약재비) 내역"}, {69, 5.5, "소득공제 대상액"}, {22, 6.2, "(입원"}, {8, 7, "(진 료 기 간)"},
      {22, 7, ",외래)"}, {30, 7, "총    액"}, {39.5, 7, "보험자부담액"}, {51, 7, "환자부담액"}, {61.5, 7, "카    드"},
      {71, 7, "현금영수증"}, {83, 7, "현    금"}, {12, 49, "계"}, {23, 50.5, "소 득 공 제  대 상 액  총 계"},
      {7, 52, "사업자 등록번호"}, {61.5, 52, "상    호"}, {7, 53.5, "사업장 소 재 지"}, {61.5, 53.5, "성    명"},
      {83, 53.5, "(인)"},
      {6, 56.5, "※ 이 납입확인서는 소득세법에 의한 의료비 공제신청에 사용할 수 있습니다."},
      {6, 58, "주 : 소득세법 시행령 제110조 제2항에 따라 환자부담액중 미용ㆍ성형수술을 위한 비용 및 건강증진을 위한 의약품"},
      {6, 59, "     구입비용은 소득공제 대상액에 포함되지 않습니다."},
  };
  // Declared outside the page loop so that each page continues at the row where the previous one
  // stopped.
  int row = 9;
  for (int page = 1; page <= count; ++page) {
    PageDocument doc;
    Start(doc, QStringLiteral("굴림체"));
    Form f(doc, left, top);
    QString title = Text_At(s, 4, 5);
    // The first page carries no number even when others follow; the second of two is marked
    // "(2/2)".
    if (page > 1) title += QStringLiteral("(%1/%2)").arg(page).arg(count);
    f.Text(38, 2, title);
    Body_Font(doc);
    f.Frame(4.5, 1.5, 91.5, 61.5);
    for (double dy : {3.5, 5.0, 8.0, 48.5, 50.0, 51.5, 53.0, 54.5, 56.0, 57.5, 60.0}) f.HLine(dy, 4.5, 91.5);
    f.HLine(6.5, 27.5, 91.5);
    f.VLine(21.5, 3.5, 50);
    f.VLine(21.5, 51.5, 54.5);
    f.VLine(27.5, 5, 50);
    f.VLine(38.5, 3.5, 5);
    f.VLine(38.5, 6.5, 50);
    f.VLine(49.5, 6.5, 50);
    f.VLine(59.5, 3.5, 54.5);
    f.VLine(69.5, 6.5, 50);
    f.VLine(69.5, 51.5, 54.5);
    f.VLine(80.5, 6.5, 50);
    for (const Label& l : labels) f.Text(l.dx, l.dy, QString::fromUtf8(l.text));
    f.Text(6, 60.5, Cash_NoteLine());
    f.Text(22, 4, Trimmed(s, 6, 3));
    f.Text(60, 4, Trimmed(s, 6, 6));
    // The total row covers the whole sheet and is repeated on every page; it is not a subtotal of
    // the lines on that page.
    for (int c = 4; c <= 9; ++c) f.Text(amountX[c - 4], 49, NapIp_Amount(Text_At(s, m - 10, c)));
    f.Text(22, 52, Trimmed(s, m - 9, 3));
    f.Text(70, 52, Trimmed(s, m - 9, 6));
    f.Text(80, 50.5, NapIp_Amount(Text_At(s, m - 9, 9)));
    f.Text(22, 53.5, Trimmed(s, m - 8, 3));
    f.Text(70, 53.5, Trimmed(s, m - 8, 7));
    f.Text(40, 55, Trimmed(s, m - 6, 4));
    // one printed text line per row at the body font (1.2 times its size)
    const double lineHeight = doc.Font().size * 1.2 * 20 / kTwipsPerCharY;
    // Ends at a full page or at the last detail row, whichever comes first, so a partly filled
    // last page does not run into the total row.
    for (int k = 0; k < kPerPage && row <= last; ++k, ++row) {
      const double dy = 8.5 + k * lineHeight;
      f.Text(6, dy, Trimmed(s, row, 2));
      f.Text(22, dy, Trimmed(s, row, 3));
      for (int c = 4; c <= 9; ++c) f.Text(amountX[c - 4], dy, NapIp_Amount(Text_At(s, row, c)));
    }
    pages.push_back(std::move(doc));
  }
  return pages;
}

// Each page is sent as a document of its own. The first failure stops the run, with the earlier
// pages already sent, so a retry prints those again. A sheet without detail lines prints nothing,
// returns true and leaves err untouched.
bool Class_Dmx_Sub::Print_2006_NapIp(Spread& sheet, int16_t left, int16_t top, QString* err) {
  for (const PageDocument& doc : NapIp_Documents(sheet, left, top))
    if (!Print(doc, err)) return false;
  return true;
}

}  // namespace qel
