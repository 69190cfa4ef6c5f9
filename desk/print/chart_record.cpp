/*
 * Prints the chart's record of one visit. Record_Gather fills the clinical part of a RecordContent
 * from the symptoms and orders held in memory and from the lab and vaccination databases; the
 * layout functions then turn that content into port bytes, a page document or thermal lines
 * without changing it. The layouts share the small line builders and the Shows tests, which read
 * the settings while the layout is made, so a change there reaches several formats at once. The
 * Record_Print functions choose layout and device, and their true result also covers the cases
 * where nothing had to be printed.
 */
#include "desk/print/chart_record.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_memo.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "desk/settlement/desk_rules.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// "5.영수증만발급": the records are left out, the receipts still print.
bool ReceiptsOnly() { return int(Setting_ReceiptAfterPrescriptionNo()) == 5; }

const QString kDash40(40, QLatin1Char('-'));
const QString kDash32(32, QLatin1Char('-'));
// Also a mark: Record_ThermalCommands draws an unstyled line that starts with these ten dashes as
// a rule, which includes the 40-dash line.
const QString kDash10(10, QLatin1Char('-'));
constexpr double kRecordHeadGap = 60;  // twips of white between two headings of the general record
const QString kDoctorRule = QStringLiteral("    ---------------------------");
const QString kDoctorRuleShort = QStringLiteral("    -------------------");

// "left n": padded with blanks and cut to n characters.
QString LeftN(const QString& s, int n) { return Left(s + QString(n, QLatin1Char(' ')), n); }
// A single as the record prints it: plain digits, no grouping (15000, 0.5).
QString Rec_Num(float v) {
  // Whole values take the integer path because 'g' with 7 digits would print 15000000 as 1.5e+07.
  // Seven significant digits also hide the rounding of a single: 0.1 widened to double still
  // prints as 0.1.
  const double d = double(v);
  if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
  return QString::number(d, 'g', 7);
}
// "&&&&-&&-&&": each "&" takes the next character of the value.
QString Rec_Amp(const QString& value, const QString& mask) {
  // Mask characters other than "&" are copied even when the value has run out: "12345678" gives
  // "1234-56-78", "1234" gives "1234--" and an empty value gives "--".
  QString out;
  int i = 0;
  for (QChar ch : mask) {
    if (ch == QLatin1Char('&')) {
      if (i < value.size()) out += value[i++];
    } else {
      out += ch;
    }
  }
  return out;
}

// These three cut the visit date by position, so it has to be eight digits, yyyymmdd, without
// separators.
QString Yy(const RecordContent& c) { return c.VisitDate.mid(2, 2); }
QString Mm(const RecordContent& c) { return c.VisitDate.mid(4, 2); }
QString Dd(const RecordContent& c) { return c.VisitDate.mid(6, 2); }
QString DateDots(const RecordContent& c) { return Yy(c) + "." + Mm(c) + "." + Dd(c); }
QString Rec_Title(const RecordContent& c) { return QStringLiteral("진료기록부 ") + DateDots(c); }
QString LineP(const RecordContent& c) { return c.ChartNo + " " + c.Name; }
QString LineOrNo(const RecordContent& c) { return QStringLiteral("OrNo.") + QString::number(c.OrderNo) + QStringLiteral(" 주민번호:") + c.Jumin; }
QString LineI1(const RecordContent& c) { return LineOrNo(c) + QStringLiteral(" 조합:") + c.Insurer; }
QString LineI2(const RecordContent& c) {
  return QStringLiteral("피보:") + c.InsuredName + QStringLiteral(" 증번:") + c.CardNo + QStringLiteral(" Tel:") + c.Tel;
}
// The class text starts with two digits and a dot, which mid(3) drops; LineK does the same with
// the consultation text. The ordinary class is replaced by its own spaced short form.
QString ClassShort(const RecordContent& c) {
  return c.ClassText == QStringLiteral("00.일반외래") ? QStringLiteral("일    반") : c.ClassText.mid(3);
}
QString LineK(const RecordContent& c) { return c.AgeText + " " + ClassShort(c) + " " + c.ConsultText.mid(3); }
QString Rec_Doctor() { return QStringLiteral("Dr. ") + Setting_DirectorName(); }
// With the time setting off a blank comes back instead of an empty text, so a line made of this
// part alone still takes its place.
QString TimePart(const RecordContent& c) { return Setting_PrescriptionTimeOn() ? QStringLiteral(" Time : ") + c.Time : QStringLiteral(" "); }
QString Rec_Amount(const RecordContent& c) { return Rec_Num(c.Received); }

bool ShowsMemo() { return Setting_MemoOnOrdersOn(); }
bool ShowsSymptoms() { return !Setting_PrescriptionNoSymptomsOn(); }
bool ShowsAmount() { return Setting_PrescriptionReceivedOn(); }
bool ShowsBasic(const RecordContent& c) { return !c.BasicValue.isEmpty(); }
// The issue number follows the record's own special-case test, not the prescription rule.
bool ShowsIssueNo(const RecordContent& c) {
  return Setting_DrugSeparationChoice() == QLatin1String("1") && (c.SpecialCase < 9 || c.SpecialCase > 18) && c.SpecialCase != 5;
}
QString LineN(const RecordContent& c) {
  return QStringLiteral("원외처방전 교부번호: ") + Rec_Amp(c.IssueDate, QStringLiteral("&&&&-&&-&&")) + "-" + c.IssueSeq;
}
QString LineB(const RecordContent& c) { return c.BasicName + ":" + c.BasicValue; }

// The layouts ask this for every order, so category 56 disappears from each of them under the one
// setting.
bool Rec_Prints(const RecordOrder& o) { return !(Setting_PrescriptionNoCautionsOn() && o.category == 56); }
// Returns a count because the tests overlap: with the laboratory and physiotherapy settings both
// on, category 30 gets two marks, while category 16 gets one at most, from the injection setting.
// Callers repeat the red code that many times.
int RedMarks(const RecordOrder& o) {
  const int k = o.category;
  int n = 0;
  if (Setting_InjectionOrdersRedOn() && k > 15 && k < 22) ++n;
  if (Setting_LabOrdersRedOn() && k > 29 && k < 32) ++n;
  if (Setting_XrayOrdersRedOn() && k > 31 && k < 40) ++n;
  if (Setting_XrayOrdersRedOn() && k == 65) ++n;
  if (Setting_PhysioOrdersRedOn() && k > 23) ++n;
  return n;
}
// Names the first of the two rows of side tests: "1" puts the right side first, another value the
// left. Only the labels change places; the values are printed in the order they were gathered.
QString FirstLabel() { return Setting_SideTestOrderChoice() == QLatin1String("1") ? QStringLiteral("우") : QStringLiteral("좌"); }
QString SecondLabel() { return FirstLabel() == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우"); }
// The number of lines to feed after a record. 0 does not mean no feed: the layouts that use it
// then feed 10 lines.
int Feed143() { return int(Setting_PosLineSkipValue()); }

// Port text: texts in code page 949, control bytes as they stand, lines ended by eol.
struct RecText {
  // The builder keeps two kinds of bytes apart: t encodes text, raw appends control bytes
  // untouched. eol has to be changed before the first line is ended, as EscPosRecord does for its
  // bare LF.
  QByteArray b;
  QByteArray eol = "\r\n";
  RecText& raw(const QByteArray& bytes) {
    b += bytes;
    return *this;
  }
  RecText& t(const QString& text) {
    b += Cp949_Encode(text);
    return *this;
  }
  RecText& nl() {
    b += eol;
    return *this;
  }
  RecText& line(const QString& text) { return t(text).nl(); }
  void lines(int n) {
    for (int i = 0; i < n; ++i) nl();
  }
};

const QByteArray kRecRed = "\x13";
const QByteArray kRecSo = "\x0e";
const QByteArray kEscRed = QByteArray("\x1br\x01", 3);
// The length is given because the code ends in a zero byte, at which a QByteArray built from a
// plain literal would stop.
const QByteArray kEscBlack = QByteArray("\x1br\x00", 3);

// The kinds written as CR LF text: default, SO, plain, department copy (SO with a filter).
enum class TextKind { Default, So, Plain, Dept };

// Each column is cut as well as padded, so a long value cannot push the next one aside: a dose of
// one third is 0.3333333 in Rec_Num and prints as 0.333. The usage text stands last and is left
// uncut.
void OrderLine(RecText& o, const RecordOrder& x, bool red) {
  if (red)
    for (int i = 0; i < RedMarks(x); ++i) o.raw(kRecRed);
  o.line(LeftN(x.code, 6) + Str_FixWidth(x.name, 18) + " " + LeftN(Rec_Num(x.dose), 5) + " " + LeftN(Rec_Num(x.days), 3) + " " +
         x.usageText);
}

void ExamTable(RecText& o, const RecordContent& c) {
  // Each block shows five exam columns. With 7 columns g takes 0 and 5, and the second block fills
  // its last three places with empty texts; with none, nothing is printed. The value lists may be
  // shorter than the heads, since value(i) gives an empty text past the end.
  const int n = int(c.ExamHeads.size());
  for (int g = 0; g < n; g += 5) {
    QStringList heads, first, second;
    for (int i = g; i < g + 5; ++i) {
      heads << (i < n ? Str_CutByte(c.ExamHeads[i], 6) : QString());
      first << (i < n ? Str_CutByte(c.ExamFirst.value(i), 6) : QString());
      second << (i < n ? Str_CutByte(c.ExamSecond.value(i), 6) : QString());
    }
    o.raw(kRecRed).line(QStringLiteral("     ") + heads.join(' '));
    o.line(kDash40);
    o.line(" " + FirstLabel() + ": " + first.join(' '));
    o.line(kDash40);
    o.line(" " + SecondLabel() + ": " + second.join(' '));
    o.line(kDash40);
  }
}

// The SO kind's feed (the department copy's too): n not 0: 5 lines, ESC "P" byte 0, then one line
// with the POS receipt to follow, else n; 0: 10 lines.
void SoFeed(RecText& o, const RecordContent& c) {
  const int n = Feed143();
  if (n != 0) {
    o.lines(5);
    o.raw(QByteArray("\x1bP\x00", 3));
    o.lines(c.PosReceipt ? 1 : n);
  } else {
    o.lines(10);
  }
}

QByteArray TextRecord(const RecordContent& c, TextKind kind) {
  // These switches steer the whole layout. ctrl is off only for the plain kind, whose red is then
  // an empty array that raw adds without effect. so covers the SO kind and the department copy
  // alike, so a change under it reaches both.
  const bool ctrl = kind != TextKind::Plain;
  const bool so = kind == TextKind::So || kind == TextKind::Dept;
  const QByteArray red = ctrl ? kRecRed : QByteArray();
  RecText o;
  // T, P, I, K
  if (kind == TextKind::Default)
    o.raw(kRecRed + "\x1bW1").t(Rec_Title(c)).raw("\x1bW0").nl();
  else if (so)
    o.raw(kRecSo + kRecRed).line(Rec_Title(c));
  else
    o.line(Rec_Title(c));
  o.raw(ctrl ? kRecSo : QByteArray()).line(LineP(c));
  o.line(LineI1(c));
  o.line(LineI2(c));
  o.line(LineK(c));
  if (ShowsMemo()) o.raw(red).line(c.Memo);
  // S
  if (ShowsSymptoms()) {
    // In the SO form the label belongs to the first symptom, so a chart without symptoms prints no
    // line here.
    if (so) {
      for (int i = 0; i < c.Symptoms.size(); ++i)
        i == 0 ? o.raw(kRecRed).line(QStringLiteral("증상)") + c.Symptoms[0]) : o.line(QStringLiteral("     ") + c.Symptoms[i]);
    } else {
      // with no symptom the label's line stays open for the diagnoses
      o.raw(red).t(QStringLiteral("증상) "));
      for (int i = 0; i < c.Symptoms.size(); ++i) o.line(i == 0 ? c.Symptoms[0] : QStringLiteral("     ") + c.Symptoms[i]);
    }
  }
  // D
  const bool names = Setting_PrescriptionDiseaseNamesOn();
  if (so) {
    // With names on, each diagnosis ends its own line. With names off the codes run on behind the
    // label, as in "병명)A00 B00", and the one line end follows after the loop. Without a diagnosis
    // nothing is printed, not even the label.
    for (int i = 0; i < c.DisCodes.size(); ++i) {
      const QString code = c.DisCodes[i], name = c.DisNames.value(i);
      if (i == 0)
        o.raw(kRecRed).t(QStringLiteral("병명)") + code + (names ? " " + name : QString()));
      else if (names)
        o.t(QStringLiteral("     ") + code + " " + name);
      else
        o.t(" " + code);
      if (names) o.nl();
    }
    if (!names && !c.DisCodes.isEmpty()) o.nl();
  } else {
    o.raw(red).t(QStringLiteral("병명)"));
    if (names) {
      for (int i = 0; i < c.DisCodes.size(); ++i) o.line(" " + c.DisCodes[i] + " " + c.DisNames.value(i));
    } else {
      for (const QString& code : c.DisCodes) o.t(" " + code);
      o.nl();
    }
  }
  // H, O, R
  o.raw(red).line(QStringLiteral("처방 명칭               투여량 일수 용법"));
  // The setting is a comma list of categories, for example "30,31". It is split again here because
  // Record_DeptBytes only finds out whether some order matches; this loop picks the orders
  // themselves.
  QList<int> cats;
  if (kind == TextKind::Dept)
    for (const QString& p : Setting_SupportOrderFeeClass().split(QLatin1Char(','))) cats << int(Val(p));
  for (const RecordOrder& x : c.Orders) {
    if (!Rec_Prints(x)) continue;
    if (kind == TextKind::Dept && !cats.contains(x.category)) continue;
    OrderLine(o, x, ctrl);
  }
  o.raw(red).line(kDash40);
  // The department copy leaves out the amount, the basic exam, the issue number and the exam
  // table; after the orders it has just the doctor line and the feed.
  if (kind != TextKind::Dept) {
    // A, B
    if (ShowsAmount()) {
      // Outside the SO form the amount is led by a backslash, the byte that Korean code page 949
      // fonts show as the won sign. The balance is added from 1 up, so a zero or negative balance
      // adds nothing.
      if (so)
        o.line(Rec_Amount(c) + QStringLiteral("원") + (c.Balance >= 1 ? QStringLiteral("  미수금 : ") + QString::number(c.Balance) + QStringLiteral("원") : QString()));
      else
        o.line("\\" + Rec_Amount(c) + (c.Balance >= 1 ? QStringLiteral("  미수금 : \\") + QString::number(c.Balance) : QString()));
    }
    if (ShowsBasic(c)) o.line(LineB(c));
  }
  // W, L, N, E
  o.line(Rec_Doctor() + TimePart(c));
  if (kind != TextKind::Dept) {
    o.line(so ? kDash40 : kDoctorRule);
    if (ShowsIssueNo(c)) o.line(LineN(c));
    if (ctrl && Setting_KeptSideTestPrintOn()) ExamTable(o, c);
  }
  // feed
  const int n = Feed143();
  // With n = 3 the plain kind feeds 8 lines. The default kind feeds 10, sends ESC P with the
  // character "0" (SoFeed sends a zero byte instead) and then feeds 3 more, or 1 when a POS
  // receipt follows.
  if (so) {
    SoFeed(o, c);
  } else if (kind == TextKind::Plain) {
    o.lines(n != 0 ? n + 5 : 10);
  } else if (n != 0) {
    o.lines(10);
    o.raw("\x1bP0");
    o.lines(c.PosReceipt ? 1 : n);
  } else {
    o.lines(10);
  }
  return o.b;
}

// The ESC/POS form, with lines ended by LF alone. Colour is switched by ESC r and stays until the
// next switch, so each red part has to be closed with kEscBlack or the text after it prints red
// too.
QByteArray EscPosRecord(const RecordContent& c) {
  RecText o;
  o.eol = "\n";
  o.raw("\x1b@\x1b@");
  // ESC ! with 20 hex sets double width for the title; ESC ! with 0 after the line end goes back
  // to normal type.
  o.raw(kEscRed + "\x1b!\x20").t(QStringLiteral("진료기록") + DateDots(c)).raw(kEscBlack).nl().raw(QByteArray("\x1b!\x00", 3));
  o.line(LineP(c));
  o.line(LineOrNo(c));
  o.line(QStringLiteral(" 조합:") + c.Insurer + QStringLiteral(" 증번:") + c.CardNo);
  o.line(QStringLiteral("피보:") + c.InsuredName + QStringLiteral(" Tel:") + c.Tel);
  o.line(LineK(c));
  if (ShowsMemo()) o.raw(kEscRed + kRecRed).t(c.Memo).raw(kEscBlack).nl();
  if (ShowsSymptoms()) {
    o.raw(kEscRed).t(QStringLiteral("증상) ")).raw(kEscBlack);
    if (c.Symptoms.isEmpty()) o.nl();
    for (int i = 0; i < c.Symptoms.size(); ++i) o.line(i == 0 ? c.Symptoms[0] : QStringLiteral("     ") + c.Symptoms[i]);
  }
  const bool names = Setting_PrescriptionDiseaseNamesOn();
  o.raw(kEscRed).t(QStringLiteral("병명)")).raw(kEscBlack);
  for (int i = 0; i < c.DisCodes.size(); ++i) o.line(" " + c.DisCodes[i] + (names ? " " + c.DisNames.value(i) : QString()));
  o.nl();
  o.raw(kEscRed).t(QStringLiteral("처방 명칭          투여량 일수 용법")).raw(kEscBlack).nl();
  for (const RecordOrder& x : c.Orders) {
    if (!Rec_Prints(x)) continue;
    const int marks = RedMarks(x);
    o.raw(kEscBlack);
    for (int i = 0; i < marks; ++i) o.raw(kEscRed);
    o.t(LeftN(x.code, 6) + Str_CutByte(x.name, 14));
    // Sets one tab stop at column 21 (15 hex), ends the list with the zero byte and jumps there,
    // so the dose lines up after 6 characters of code and up to 14 bytes of name. The literal is
    // split because D is a hex digit and would be read into the escape before it; the length 5
    // keeps the zero byte.
    o.raw(QByteArray("\x1b" "D\x15\x00\x09", 5));
    o.line(LeftN(Rec_Num(x.dose), 4) + " " + LeftN(Rec_Num(x.days), 2) + " " + x.usageText);
    for (int i = 0; i < marks; ++i) o.raw(kEscBlack);
  }
  // The ESC @ comes after the line end because it also discards text still waiting in the print
  // buffer. It clears the tab stop set by the order rows before the amounts are printed.
  o.raw(kEscRed).t(kDash32).raw(kEscBlack).nl().raw("\x1b@");
  if (ShowsAmount())
    o.line("#" + Rec_Amount(c) + (c.Balance >= 1 ? QStringLiteral("  미수금 : #") + QString::number(c.Balance) : QString()));
  if (ShowsBasic(c)) o.line(LineB(c));
  o.line(Rec_Doctor());
  o.line(Setting_PrescriptionTimeOn() ? QStringLiteral(" Time : ") + c.Time : QString());
  o.line(kDoctorRuleShort);
  if (ShowsIssueNo(c)) o.line(LineN(c));
  const int n = Feed143();
  // With n = 3 this feeds 8 lines, or 6 when a POS receipt follows.
  o.lines(n != 0 ? 5 + (c.PosReceipt ? 1 : n) : 10);
  return o.b;
}

// Shows the failure to the user itself, so callers just pass the result on and need no message of
// their own.
bool Rec_Send(const QString& port, const QByteArray& bytes) {
  QString err;
  if (Raw_Print(port, bytes, &err)) return true;
  Msg_Box(QStringLiteral("진료기록부를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
  return false;
}

bool Rec_PrintDoc(const PageDocument& doc) {
  QString err;
  if (Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err)) return true;
  Msg_Box(QStringLiteral("진료기록부를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
  return false;
}

std::unique_ptr<Database> Rec_OpenRead(const QString& path) {
  // Null for a missing file lets the callers go on with that part of the record empty. The
  // read-only mode keeps a print from changing stored data.
  if (!File_Exists(path)) return nullptr;
  return Database::Open(path, Database::ReadOnly);
}

}  // namespace

// --- gathering ----------------------------------------------------------------------------------

void Record_Gather(RecordContent& c, const Spread* examGrid) {
  // ChartNo and VisitDate must be set before the call, since the lookups below use them. The name,
  // insurance, class and diagnosis fields are left as the caller filled them.
  c.Symptoms.clear();
  // Blank slots are skipped here, while the order loop below stops at the first empty code: the
  // orders are expected without gaps from index 1.
  for (int i = 1; i <= 30; ++i) {
    const QString s = Trim(Rec_Present.pre[i]);
    if (!s.isEmpty()) c.Symptoms << s;
  }
  c.Orders.clear();
  const ChartTempLine& e = ChartTemp[1];
  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const QString code = Trim(e.code[size_t(i)]);
    if (code.isEmpty()) break;
    RecordOrder o;
    o.code = code;
    o.name = Trim(e.name[size_t(i)]);
    o.dose = e.dos[size_t(i)];
    o.days = e.day[size_t(i)];
    o.usage = Trim(e.yb[size_t(i)]);
    // Both forms are kept because the general sheet prints the usage as entered and the other
    // layouts print this text.
    o.usageText = Record_UsageText(o.usage, code, c.ChartNo);
    o.category = e.br1[size_t(i)];
    c.Orders.push_back(o);
  }
  const int n = int(Setting_BasicTestOrderColumnsValue());
  c.BasicName.clear();
  c.BasicValue.clear();
  if (n >= 1 && n <= 20) {
    c.BasicValue = Record_BasicExam(c.ChartNo, c.VisitDate);
    // The name of column n stands at entry 50 + n, so column 3 is named by entry 53. It is fetched
    // only when there is a value; an empty value is what makes ShowsBasic leave the line out.
    if (!c.BasicValue.isEmpty()) c.BasicName = Trim(Setup_Ary(int16_t(50 + n)));
  }
  // Emptied even when no table follows: Record_ExamTable appends, and a content gathered twice
  // would otherwise show the earlier columns as well.
  c.ExamHeads.clear();
  c.ExamFirst.clear();
  c.ExamSecond.clear();
  if (Setting_KeptSideTestPrintOn() && examGrid) Record_ExamTable(*examGrid, c.VisitDate, c);
  c.Time = Clock_Now().toString(QStringLiteral("HH:mm"));
}

QString Record_BasicExam(const QString& chartNo, const QString& visitDate) {
  const QString s335 = Setting_BasicTestOrderColumns();
  const double n = Val(s335);
  // The number becomes part of a column name in the SQL text, and a column name cannot be bound as
  // a parameter. Only whole numbers from 1 to 20 get through; "3.5" or "21" gives an empty result.
  if (n < 1 || n > 20 || n != int(n)) return QString();
  const QString base = Trim(Db_LabEtc);
  QString path = base + QStringLiteral(".mdb");
  if (Setting_LabEtcYearlyOn()) {
    path = LabEtc_YearFile(base, Left(Trim(visitDate), 4));
  }
  auto db = Rec_OpenRead(path);
  if (!db || !db->TableExists(QStringLiteral("labetc"))) return QString();
  const QString col = QStringLiteral("nm%1").arg(int(n));
  // visitDate has no part in this choice beyond naming the yearly file. The row taken is the
  // patient's latest, by date and then number, that has a value in this column, so an earlier
  // result is shown when the newest row is blank there.
  Query q(*db, "SELECT " + col + " FROM labetc WHERE trim(code) = ? AND trim(sw) = '기' AND trim(IFNULL(" + col +
                   ", '')) <> '' ORDER BY ymd DESC, no DESC LIMIT 1");
  q.Bind(1, Trim(chartNo));
  if (!q.Next()) return QString();
  return Trim(q.Value(0).toString());
}

QString Record_UsageText(const QString& usage, const QString& orderCode, const QString& chartNo) {
  // Codes that do not start with VAC are returned unchanged. Of the others, one ending in Y or N
  // under the registry setting names an injection site found through the databases; the rest pick
  // from a short text list.
  if (!usage.startsWith(QLatin1String("VAC"))) return usage;
  if (!Setting_VaccinationRegistry().isEmpty() && (usage.endsWith(QLatin1Char('Y')) || usage.endsWith(QLatin1Char('N')))) {
    const QString code = Trim(chartNo), order = Trim(orderCode);
    QString vaccine;
    bool listed = false;
    if (auto db = Rec_OpenRead(Trim(Db_Vac) + QStringLiteral(".mdb"))) {
      Query q(*db, QStringLiteral("SELECT vkey FROM vac_list WHERE trim(code) = ? AND trim(vcode) = ?"));
      q.BindAll({code, order});
      if (q.Next()) {
        // Being listed is what rules out the local table, not having found a vaccine: a listed
        // order without a matching setup row ends with an empty text.
        listed = true;
        Query s(*db, QStringLiteral("SELECT Jcode FROM vac_setup WHERE trim(key) = ?"));
        s.Bind(1, Trim(q.Value(0).toString()));
        if (s.Next()) vaccine = Trim(s.Value(0).toString()).mid(3);
      }
    }
    auto local = Rec_OpenRead(Path_Folder(Trim(Db_Vac)) + QStringLiteral("\\local_vacc_db.mdb"));
    if (!listed && local) {
      Query q(*local, QStringLiteral("SELECT vcode FROM ttpreven WHERE trim(code) = ? AND trim(mycode) = ?"));
      q.BindAll({code, order});
      if (q.Next()) vaccine = Trim(q.Value(0).toString());
    }
    if (vaccine.isEmpty() || !local) return QString();
    QStringList sites;
    Query q(*local, QStringLiteral("SELECT VCNPRTCOD FROM PCINJCCANNPART WHERE trim(VCNCOD) = ? ORDER BY STTAGE"));
    q.Bind(1, vaccine);
    while (q.Next()) sites << Trim(q.Value(0).toString());
    // The fourth character counts the sites from 1 in STTAGE order, so "VAC2Y" takes the second. A
    // 0, a letter or a number past the last site gives an empty text, not the code.
    const int k = int(Val(usage.mid(3, 1)));
    return k >= 1 && k <= sites.size() ? sites[k - 1] : QString();
  }
  // The number after VAC indexes this list from 0: "VAC0" and a bare "VAC" give an empty text,
  // "VAC2" gives 우측, and from 4 on the VacMemo texts follow. A number past the end leaves the code
  // as it is.
  QStringList list{QString(), QStringLiteral("좌측"), QStringLiteral("우측"), QStringLiteral("기타")};
  list << VacMemo_Texts();
  const double n = Val(usage.mid(3));
  if (n < 0 || n >= list.size()) return usage;
  return list[int(n)];
}

void Record_ExamTable(const Spread& grid, const QString& visitDate, RecordContent& c) {
  // An exam takes two grid rows, the one with the date in column 1 and the one below it. Columns
  // from 3 to the last but one are read, and a column counts when either row has a value, up to 20
  // of them. A dated row without values is passed over; the first with values ends the search.
  const QString date = Rec_Amp(Trim(visitDate), QStringLiteral("&&&&-&&-&&"));
  const int last = grid.MaxCols() - 1;
  // The row test lets the loop ask for j + 1 when j is the last row of the grid.
  auto has = [&](int row, int col) { return row <= grid.MaxRows() && !Trim(grid.GetText(row, col)).isEmpty(); };
  for (int j = 1; j <= grid.MaxRows(); ++j) {
    if (Trim(grid.GetText(j, 1)) != date) continue;
    QList<int> cols;
    for (int col = 3; col <= last && cols.size() < 20; ++col)
      if (has(j, col) || has(j + 1, col)) cols << col;
    if (cols.isEmpty()) continue;
    for (int col : cols) {
      c.ExamHeads << grid.GetText(0, col);
      c.ExamFirst << grid.GetText(j, col);
      c.ExamSecond << (j + 1 <= grid.MaxRows() ? grid.GetText(j + 1, col) : QString());
    }
    return;
  }
}

// --- layouts ------------------------------------------------------------------------------------

QByteArray Record_PosBytes(const RecordContent& c, QChar kind) {
  // Kind 2 has no byte form; Record_PrintPos turns it into a page document before it gets here.
  // Kinds other than 1 and 3 receive the default text.
  if (kind == QLatin1Char('1')) return EscPosRecord(c);
  return TextRecord(c, kind == QLatin1Char('3') ? TextKind::So : TextKind::Default);
}

QByteArray Record_PlainBytes(const RecordContent& c) { return TextRecord(c, TextKind::Plain); }

QByteArray Record_DeptBytes(const RecordContent& c) {
  const QString list = Setting_SupportOrderFeeClass();
  // An empty result tells Record_PrintDept to send nothing. It comes from a setting left empty or
  // from a visit with no order in the listed categories.
  if (list.isEmpty() || Setting_SupportOrderPath().isEmpty()) return QByteArray();
  QList<int> cats;
  for (const QString& p : list.split(QLatin1Char(','))) cats << int(Val(p));
  bool any = false;
  for (const RecordOrder& o : c.Orders) any = any || cats.contains(o.category);
  return any ? TextRecord(c, TextKind::Dept) : QByteArray();
}

PageDocument Record_DriverDocument(const RecordContent& c) {
  // Much the same content as the ESC/POS form, set out for a Windows printer with one Print for
  // each line and no colour.
  PageDocument d;
  d.SetScaleMode(PrintUnit::Characters);
  d.SetFont(PrintFont{QStringLiteral("굴림체"), 12, false});
  d.SetCurrentX(0);
  d.Print(QStringLiteral("진료기록 ") + DateDots(c));
  d.SetFontSize(9.25);
  d.Print(LineP(c));
  d.Print(LineOrNo(c));
  d.Print(QStringLiteral(" 조합:") + c.Insurer + QStringLiteral(" 증번:") + c.CardNo);
  d.Print(QStringLiteral("피보:") + c.InsuredName + QStringLiteral(" Tel:") + c.Tel);
  d.Print(LineK(c));
  if (ShowsMemo()) d.Print(c.Memo);
  if (ShowsSymptoms()) {
    if (c.Symptoms.isEmpty()) d.Print(QString());
    for (int i = 0; i < c.Symptoms.size(); ++i) d.Print((i == 0 ? QStringLiteral("증상) ") : QStringLiteral("     ")) + c.Symptoms[i]);
  }
  const bool names = Setting_PrescriptionDiseaseNamesOn();
  for (int i = 0; i < c.DisCodes.size(); ++i)
    d.Print(QStringLiteral("병명) ") + c.DisCodes[i] + (names ? " " + c.DisNames.value(i) : QString()));
  d.Print(QString());
  d.Print(QStringLiteral("처방 명칭          투여량 일수 용법"));
  for (const RecordOrder& x : c.Orders)
    if (Rec_Prints(x))
      d.Print(LeftN(x.code, 6) + Str_CutByte(x.name, 14) + LeftN(Rec_Num(x.dose), 4) + " " + LeftN(Rec_Num(x.days), 2) + " " + x.usageText);
  d.Print(kDash32);
  if (ShowsAmount())
    d.Print("#" + Rec_Amount(c) + (c.Balance >= 1 ? QStringLiteral("  미수금 : #") + QString::number(c.Balance) : QString()));
  if (ShowsBasic(c)) d.Print(LineB(c));
  d.Print(Rec_Doctor() + TimePart(c));
  d.Print(kDoctorRuleShort);
  if (ShowsIssueNo(c)) d.Print(LineN(c));
  const int n = Feed143();
  // The feed is made of empty lines and counted as in EscPosRecord.
  for (int i = 0, k = n != 0 ? 5 + (c.PosReceipt ? 1 : n) : 10; i < k; ++i) d.Print(QString());
  return d;
}

PageDocument Record_GeneralDocument(const RecordContent& c) {
  PageDocument d;
  // its lines run past 90 characters at 11 points, wider than an upright sheet: the sheet lies across
  d.SetOrientation(QPageLayout::Landscape);
  d.SetScaleMode(PrintUnit::Characters);
  d.SetFont(PrintFont{QStringLiteral("굴림체"), 11, false});
  // Prints a text and moves to the next line. Pieces that share a line are placed with TextAt at a
  // given height first, and the last piece goes through here to move down.
  auto at = [&d](double x, const QString& text) {
    d.SetCurrentX(x);
    d.Print(text);
  };
  d.Print(QString());
  at(2, QStringLiteral("No.") + c.ChartNo + "  " + c.Name + " " + c.Jumin + QStringLiteral(" 조합:") + c.Insurer + " " +
            c.InsuredName + " " + c.CardNo + QStringLiteral(" 나이:") + c.AgeText);
  const QString cls = c.ClassText == QStringLiteral("00.일반외래") ? QStringLiteral("일    반") : c.ClassText;
  at(2, QStringLiteral("진료일자: ") + DateDots(c) + QStringLiteral("/ ") + QStringLiteral(" OrNo.") + " " +
            QString::number(c.OrderNo) + " " + cls + " " + c.ConsultText + " " + c.SpecialText + QStringLiteral(" Tel:") + c.Tel);
  if (ShowsMemo()) at(2, c.Memo);
  at(2, QString(92, QLatin1Char('=')));
  // The height just under the page head, kept so that the orders on the right start level with the
  // diagnoses on the left.
  const double top = d.CurrentY();
  // left column: diagnoses and symptoms
  const bool names = Setting_PrescriptionDiseaseNamesOn();
  int shown = 0;
  for (int i = 0; i < c.DisCodes.size(); ++i) {
    // With names off, a diagnosis without a stored name is skipped. shown counts printed rows, not
    // indexes, so the label lands on the first diagnosis printed even when an earlier one was
    // skipped.
    if (!names && Trim(c.DisNames.value(i)).isEmpty()) continue;
    const QString lead = shown++ == 0 ? QStringLiteral("병명)") : QStringLiteral("     ");
    at(2, lead + " " + c.DisCodes[i] + (names ? " " + c.DisNames.value(i) : QString()));
  }
  if (shown == 0) at(2, QStringLiteral("병명)"));
  if (ShowsSymptoms()) {
    d.TextAt(2, d.CurrentY(), QStringLiteral("증상) "));
    // The label is already placed on this line, so an empty text is printed to end it.
    if (c.Symptoms.isEmpty()) at(7, QString());
    for (const QString& s : c.Symptoms) at(7, s);
  }
  d.Print(QString());
  // right column: the orders
  d.SetCurrentY(top);
  // each heading at the column of its values (blanks after "처방)" do not reach them on the page); one
  // wider than its column starts as much earlier as keeps it apart from the next heading
  struct RecordHead {
    double x;
    QString text;
  } const heads[] = {{40, QStringLiteral("처방)")}, {81, QStringLiteral("수량")}, {86, QStringLiteral("일수")},
                     {90, QStringLiteral("용법")}};
  const double headY = d.CurrentY();
  for (size_t i = 0; i < std::size(heads); ++i) {
    double x = heads[i].x;
    if (i + 1 < std::size(heads)) {
      // over is how far, in twips, the heading and its gap run past the next column; x moves left
      // by the same distance in character widths. The heading at 81 has room for 86 - 81 = 5
      // widths; if it is 30 twips too wide, it starts 30 / kTwipsPerCharX earlier.
      const double over = Text_WidthTwips(d.Font(), heads[i].text) + kRecordHeadGap - (heads[i + 1].x - x) * kTwipsPerCharX;
      if (over > 0) x -= over / kTwipsPerCharX;
    }
    if (i + 1 < std::size(heads)) d.TextAt(x, headY, heads[i].text);
    else at(x, heads[i].text);
  }
  for (const RecordOrder& x : c.Orders) {
    if (!Rec_Prints(x)) continue;
    const double y = d.CurrentY();
    d.TextAt(40, y, x.code);
    // a code longer than the name's place keeps a blank before the name
    d.TextAt(std::max(47.0, 40 + Text_WidthTwips(d.Font(), x.code + QLatin1Char(' ')) / kTwipsPerCharX), y, x.name);
    d.TextAt(81, y, Rec_Num(x.dose));
    d.TextAt(86, y, Rec_Num(x.days));
    at(90, x.usage);
  }
  if (ShowsAmount())
    at(40, "#" + Rec_Amount(c) + (c.Balance >= 1 ? QStringLiteral("  미수금 : #") + QString::number(c.Balance) : QString()));
  if (ShowsBasic(c)) at(40, LineB(c));
  d.TextAt(40, d.CurrentY(), Rec_Doctor());
  at(60, TimePart(c));
  at(40, QString(27, QLatin1Char('-')));
  if (ShowsIssueNo(c)) at(40, LineN(c));
  return d;
}

void Thermal_AddLine(std::vector<ThermalLine>& lines, const QString& text, const QString& style, const QStringList& fields) {
  lines.push_back(ThermalLine{text, style, fields});
}

std::vector<ThermalLine> Record_ThermalLines(const RecordContent& c) {
  // The lines are only described here; Record_ThermalCommands places them. Style "B" is a heading,
  // "C" an order row drawn from its five fields, for which the text itself is not drawn, and an
  // empty style is plain text or a rule.
  std::vector<ThermalLine> l;
  const QString plain;
  Thermal_AddLine(l, QStringLiteral("          진료기록부 ") + DateDots(c), QStringLiteral("B"));
  Thermal_AddLine(l, LineP(c), QStringLiteral("B"));
  Thermal_AddLine(l, kDash10, plain);
  // the resident number with its dash after the sixth character
  const QString jumin = c.Jumin.size() > 6 ? c.Jumin.left(6) + "-" + c.Jumin.mid(6) : c.Jumin;
  Thermal_AddLine(l, QStringLiteral("OrNo.") + QString::number(c.OrderNo) + QStringLiteral("   주민번호:") + jumin + QStringLiteral("   조합:") + c.Insurer, plain);
  Thermal_AddLine(l, QStringLiteral("피보:") + c.InsuredName + QStringLiteral("   증번:") + c.CardNo + QStringLiteral(" Tel:") + c.Tel, plain);
  Thermal_AddLine(l, LineK(c), plain);
  if (ShowsMemo()) Thermal_AddLine(l, c.Memo, plain);
  if (ShowsSymptoms())
    for (int i = 0; i < c.Symptoms.size(); ++i)
      Thermal_AddLine(l, (i == 0 ? QStringLiteral("증상)") : QStringLiteral("     ")) + c.Symptoms[i], plain);
  Thermal_AddLine(l, kDash10, plain);
  if (Setting_PrescriptionDiseaseNamesOn()) {
    for (int i = 0; i < c.DisCodes.size(); ++i)
      Thermal_AddLine(l, (i == 0 ? QStringLiteral("병명)") : QStringLiteral("     ")) + LeftN(c.DisCodes[i], 6) + " " + c.DisNames.value(i), plain);
  } else {
    for (int i = 0; i < c.DisCodes.size(); ++i)
      Thermal_AddLine(l, (i == 0 ? QStringLiteral("병명)") : QStringLiteral(" ")) + c.DisCodes[i], plain);
    Thermal_AddLine(l, QString(), plain);
  }
  Thermal_AddLine(l, kDash10, plain);
  Thermal_AddLine(l, QStringLiteral("처방 명칭            투여량  일수  용법"), QStringLiteral("B"));
  Thermal_AddLine(l, kDash10, plain);
  for (const RecordOrder& x : c.Orders)
    if (Rec_Prints(x)) Thermal_AddLine(l, x.code, QStringLiteral("C"), {x.code, x.name, Rec_Num(x.dose), Rec_Num(x.days), x.usageText});
  Thermal_AddLine(l, kDash40, plain);
  if (ShowsAmount())
    Thermal_AddLine(l, Rec_Amount(c) + QStringLiteral("원") +
                           (c.Balance >= 1 ? QStringLiteral("  미수금 : ") + QString::number(c.Balance) + QStringLiteral("원") : QString()),
                    plain);
  if (ShowsBasic(c)) {
    Thermal_AddLine(l, c.BasicName + ":", plain);
    Thermal_AddLine(l, c.BasicValue, plain);
  }
  Thermal_AddLine(l, Rec_Doctor(), plain);
  Thermal_AddLine(l, TimePart(c), plain);
  Thermal_AddLine(l, kDash40, plain);
  if (ShowsIssueNo(c)) Thermal_AddLine(l, LineN(c), plain);
  return l;
}

bool Record_ThermalCommands(const std::vector<ThermalLine>& lines) {
  // The Srp calls fill one shared buffer, so it has to be emptied first. Refusals are asked for
  // once at the end, and Record_PrintPos sends the buffer only when none occurred.
  Srp_Reset();
  for (const char* cmd : {"CB", "SB0", "SD20", "SW816", "SM50,0", "SOT", "CS0,0"}) Srp_Cmd(QString::fromLatin1(cmd) + "\r");
  // y is the top of the next line. The two headings take 35 each, so the rule after them starts
  // from y = 70, is drawn from 80 to 83, and the next line begins at 90.
  int y = 0;
  auto text = [](int x, int y, int size, QString t) {
    Srp_Cmd(QStringLiteral("T%1,%2,a,%3,2,0,0,N,B,").arg(x).arg(y).arg(size));
    Srp_Text(t);
  };
  // Left positions of the order columns (code, name, dose, days, usage) and, below, the bytes each
  // may take. A limit of 0 means no cut, used for the last column, which has no neighbour to its
  // right.
  static const int kX[5] = {10, 100, 390, 530, 620};
  static const int kCut[5] = {10, 34, 7, 5, 0};
  for (const ThermalLine& line : lines) {
    if (line.style == QLatin1String("B")) {
      text(10, y, 2, Trim(line.text));
      y += 35;
    } else if (line.style == QLatin1String("C")) {
      for (int i = 0; i < 5; ++i) {
        const QString f = line.fields.value(i);
        text(kX[i], y, 1, Trim(kCut[i] ? Str_CutByte(f, int16_t(kCut[i])) : f));
      }
      y += 35;
    } else if (line.text.startsWith(kDash10)) {
      Srp_Cmd(QStringLiteral("BD0,%1,720,%2,O\r").arg(y + 10).arg(y + 13));
      y += 20;
    } else {
      text(10, y, 1, Trim(line.text));
      y += 35;
    }
  }
  // This command carries y, the height reached, so it has to wait until every line has been
  // placed.
  Srp_Cmd(QStringLiteral("SL%1,30,C\r").arg(y));
  Srp_Cmd(QStringLiteral("P1\r"));
  return !Srp_Refused();
}

// --- prints -------------------------------------------------------------------------------------

bool Record_PrintPos(const RecordContent& c, const QString& port) {
  if (ReceiptsOnly()) return true;
  // A thermal printer named in the settings takes precedence: the printer kind and the port are
  // then not looked at.
  const QString thermal = Setting_PrescriptionPrinterSamsung();
  if (!thermal.isEmpty()) {
    const std::vector<ThermalLine> lines = Record_ThermalLines(c);
    // The names are compared without regard to case, but it is the driver's own spelling that goes
    // to Srp_Send.
    QString device;
    for (const QString& name : Srp770().Printer_DeviceNames())
      if (name.compare(thermal, Qt::CaseInsensitive) == 0) device = name;
    if (device.isEmpty()) {
      Msg_Box(QStringLiteral("SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."));
      return true;
    }
    // a refused part or a driver code is told by the buffer; the desk goes on with the next print
    if (Record_ThermalCommands(lines)) Srp_Send(device);
    return true;
  }
  // An empty setting counts as kind 0, since the first character of an empty string may not be
  // read. Kind 2 prints on the default Windows printer and does not use port.
  const QChar kind = Setting_PosPrinterWoojinChoice().isEmpty() ? QChar(QLatin1Char('0')) : Setting_PosPrinterWoojinChoice()[0];
  if (kind == QLatin1Char('2')) return Rec_PrintDoc(Record_DriverDocument(c));
  return Rec_Send(port, Record_PosBytes(c, kind));
}

bool Record_PrintGeneral(const RecordContent& c) {
  if (ReceiptsOnly()) return true;
  return Rec_PrintDoc(Record_GeneralDocument(c));
}

bool Record_PrintPlain(const RecordContent& c) {
  if (ReceiptsOnly()) return true;
  return Rec_Send(QStringLiteral("LPT1."), Record_PlainBytes(c));
}

bool Record_PrintDept(const RecordContent& c) {
  // ReceiptsOnly is not asked here, unlike in the other prints: the department copy depends on its
  // own category list and path.
  const QByteArray bytes = Record_DeptBytes(c);
  if (bytes.isEmpty()) return true;
  return Rec_Send(Setting_SupportOrderPath(), bytes);
}

}  // namespace qel
