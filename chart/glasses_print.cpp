/*
 * Right clicks on the chart form's exam grids end up here and edit a grid layout, open a graph or
 * print a glasses prescription from two adjacent rows, one per eye. Glasses_Wire connects the
 * grids to ExamGrid_RightClick, which picks the action and, for a prescription, calls
 * Glasses_Print. That captures the configured columns into GlassesCells and sends them down one of
 * three routes: SRP-770 commands, a page document or raw bytes for a port. The values are cut to
 * six bytes, and the SRP encoder finds them again by byte position, so the line builders and
 * Glasses_SrpEncode must change together.
 */
#include "chart/glasses_print.h"

#include <QRegularExpression>

#include "chart/frmchart.h"
#include "chart/open_patient.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/exam_windows.h"
#include "reception/side_records.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The page and port prints output these dashes as text, while Glasses_SrpEncode recognises the
// line by its first ten dashes and draws a bar instead.
const QString kRule40 = QString(40, '-');
const QString kTitle = QStringLiteral("안경처방전");
const char* const kFontLarge = ",a,2,2,0,0,N,B,";
const char* const kFontNormal = ",a,1,2,0,0,N,B,";

// Pads before cutting, so a short or empty cell still fills six bytes and the columns after it
// stay in place. Row 0 is accepted because the headings are read from it; a column outside the
// grid gives six spaces.
QString Gl_Cell(const Spread& g, int row, int col) {
  if (row < 0 || row > g.MaxRows() || col < 1 || col > g.MaxCols()) return Str_CutByte(QString(6, ' '), 6);
  return Str_CutByte(Trim(g.GetText(row, col)) + QString(6, ' '), 6);
}

// Entries past the end of v become six spaces, so a partly filled block keeps its width. Five
// values take 5 * 6 + 4 = 34 bytes, which with the five-byte lead stays within the 40-dash rule.
QString Gl_Join(const std::vector<QString>& v, int from, int n) {
  QStringList parts;
  for (int k = from; k < from + n; ++k) parts << (k < int(v.size()) ? v[size_t(k)] : QString(6, ' '));
  return parts.join(' ');
}

// Rounds up to blocks of five columns and keeps the result within 1 to 4: 12 columns give 16 / 5 =
// 3 blocks, and 0 columns still give one blank block.
int Gl_Blocks(const GlassesCells& c) { return std::min(4, std::max(1, (c.count + 4) / 5)); }

QString Gl_PatientLine(const GlassesCells& c, const QString& name, const QString& chartNo) {
  return c.examDate + QStringLiteral("   ChtNo:") + chartNo + QStringLiteral("   ") + Trim(name) + QStringLiteral(" 귀하");
}

void Gl_TextCmd(int x, int y, bool large, QString text) {
  Srp_Cmd(QStringLiteral("T%1,%2").arg(x).arg(y) + QLatin1String(large ? kFontLarge : kFontNormal));
  Srp_Text(text);
}

void Gl_Bar(int x1, int y1, int x2, int y2) {
  Srp_Cmd(QStringLiteral("BD%1,%2,%3,%4,O\r").arg(x1).arg(y1).arg(x2).arg(y2));
}

// p counts bytes from 1, not characters, since a Hangul syllable takes two bytes in these lines.
// With trim the value is centred anew in width; without it the padding from Gl_Cell is kept.
QString Gl_Field(const QString& t, int p, int q, int width, bool trim) {
  const QString f = Str_MidByte(t, int16_t(p), int16_t(q));
  return Str_CenterPad(trim ? Trim(f) : f, int16_t(width));
}

// One page line of the page and port prints: the value blocks as the general layout has them.
struct GlPageLine {
  QString text;
  bool heading = false;  // the port print starts it with byte 19
};

std::vector<GlPageLine> Gl_PageLines(const GlassesCells& c, const QString& name, const QString& chartNo) {
  std::vector<GlPageLine> lines;
  lines.push_back({Gl_PatientLine(c, name, chartNo)});
  lines.push_back({kRule40});
  for (int b = 0; b < Gl_Blocks(c); ++b) {
    if (b > 0) {
      lines.push_back({QStringLiteral(" ")});
      lines.push_back({kRule40});
    }
    lines.push_back({QString(5, ' ') + Gl_Join(c.head, b * 5, 5), true});
    lines.push_back({kRule40});
    // Space, two-byte side, colon and space make five bytes, the same as the lead of the heading
    // line, so values stand under their headings.
    lines.push_back({QStringLiteral(" ") + c.side1 + QStringLiteral(": ") + Gl_Join(c.first, b * 5, 5)});
    lines.push_back({kRule40});
    lines.push_back({QStringLiteral(" ") + c.side2 + QStringLiteral(": ") + Gl_Join(c.second, b * 5, 5)});
    lines.push_back({kRule40});
  }
  lines.push_back({QStringLiteral(" ")});
  lines.push_back({Setting_ClinicName() + QStringLiteral("   원장 ") + Setting_DirectorName(), true});
  lines.push_back({Setting_ClinicAddress1() + QStringLiteral(" ") + Setting_ClinicAddress2()});
  lines.push_back({QStringLiteral("Tel: ") + Setting_ClinicPhone()});
  return lines;
}

// The SRP-770 print: the installed printer of setting 472, the lines in the print host's work grid,
// the page encoded and sent. An overflow leaves out the refused commands; the rest still goes.
void Gl_SrpPrint(const GlassesCells& c, const QString& name, const QString& chartNo) {
  const QString wanted = Setting_GlassesPrinterSamsung();
  QString device;
  // The comparison ignores case, but device takes the spelling reported by the driver, and that
  // spelling is what is passed on to SemDirectWriteRead.
  for (const QString& d : Srp770().Printer_DeviceNames())
    if (d.compare(wanted, Qt::CaseInsensitive) == 0) device = d;
  if (device.isEmpty()) {
    Msg_Box(QStringLiteral("SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."));
    return;
  }
  // A non-empty Ep entry selects layout A, the fixed three-value form; otherwise the general
  // layout B with up to four blocks is printed.
  const bool layoutA = !Ini_Get(QStringLiteral("c:\\qel\\db\\ini\\single.ini"), QStringLiteral("report"),
                                QStringLiteral("Ep"), QString())
                            .isEmpty();
  frmPrintform host;
  // Rows start at zero because PrintTmp_AddRow appends after the current last row; the two columns
  // hold the text and its kind.
  host.spTmp2.SetMaxRows(0);
  host.spTmp2.SetMaxCols(2);
  for (const auto& [text, kind] : layoutA ? Glasses_LinesA(c, name, chartNo) : Glasses_LinesB(c, name, chartNo))
    PrintTmp_AddRow(host.spTmp2, text, kind);
  Glasses_SrpEncode(host.spTmp2, layoutA, Gl_Blocks(c));
  const int32_t rc = Srp770().SemDirectWriteRead(device, Srp_Buf(), Srp_Count());
  if (rc != 0) Srp_Error(rc);
}

}  // namespace

// Reading stops at the first blank part, so "3,4,,7" gives 3 and 4. The limit of 20 matches the
// four blocks of five that Gl_Blocks allows. A part that Val reads as 0 keeps its place and prints
// blank, since Gl_Cell rejects columns below 1.
std::vector<int> Glasses_Columns() {
  std::vector<int> cols;
  for (const QString& part : Setup_Ary(193).split(',')) {  // 안경처방전 출력 컬럼번호
    if (Trim(part).isEmpty()) break;
    if (cols.size() == 20) break;
    cols.push_back(int(Val(part)));
  }
  return cols;
}

// firstRow is the upper row of the pair and firstRow + 1 the other eye. The head, first and second
// vectors get one entry per column, so the same index means the same column in all three.
GlassesCells Glasses_Capture(const Spread& g, int firstRow, const std::vector<int>& columns) {
  GlassesCells c;
  c.count = int(std::min<size_t>(columns.size(), 20));
  for (int k = 0; k < c.count; ++k) {
    c.head.push_back(Gl_Cell(g, 0, columns[size_t(k)]));
    c.first.push_back(Gl_Cell(g, firstRow, columns[size_t(k)]));
    c.second.push_back(Gl_Cell(g, firstRow + 1, columns[size_t(k)]));
  }
  c.side1 = EyePair_FirstSide();
  c.side2 = c.side1 == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우");
  c.examDate = firstRow >= 1 && firstRow <= g.MaxRows() ? g.GetText(firstRow, 1) : QString();
  return c;
}

// Uses just the first three configured columns, and its printed headings are fixed texts rather
// than c.head. The row order is fixed as well, because the encoder places DIST and the vertical
// bars at constant heights.
GlassesLines Glasses_LinesA(const GlassesCells& c, const QString& name, const QString& chartNo) {
  // This form prints the right eye above the left whatever order the grid uses, so the two rows
  // are swapped when the grid starts with the left.
  const bool rightFirst = c.side1 == QStringLiteral("우");
  const std::vector<QString>& right = rightFirst ? c.first : c.second;
  const std::vector<QString>& left = rightFirst ? c.second : c.first;
  return {
      {QString(12, ' ') + Setting_ClinicName(), "B"},
      {c.examDate + QStringLiteral("      ChtNo: ") + chartNo + QStringLiteral("                 성명 :  ") + Trim(name) +
           QStringLiteral(" 귀하"),
       ""},
      {kRule40, ""},
      {QStringLiteral(" SPHCYLPD"), "H"},
      {kRule40, ""},
      {QStringLiteral("DIST우안 ") + Gl_Join(right, 0, 3), "D"},
      {QStringLiteral("^") + QString(39, '-'), ""},
      {QStringLiteral("    좌안 ") + Gl_Join(left, 0, 3), "D"},
      {kRule40, ""},
      {QStringLiteral("ADD"), "D"},
      {kRule40, ""},
      {QStringLiteral("        SIGNED BY DR.  ") + Setting_DirectorName(), "B"},
  };
}

// The kinds tell the encoder how to treat a row: B for a large line, H for headings, D for values,
// and empty for plain text or a rule. H and D rows need a lead of exactly five bytes, because the
// encoder reads the values at bytes 6, 13, 20, 27 and 34.
GlassesLines Glasses_LinesB(const GlassesCells& c, const QString& name, const QString& chartNo) {
  GlassesLines l;
  l.push_back({QString(16, ' ') + kTitle, "B"});
  l.push_back({Gl_PatientLine(c, name, chartNo), ""});
  l.push_back({kRule40, ""});
  for (int b = 0; b < Gl_Blocks(c); ++b) {
    if (b > 0) {
      l.push_back({QStringLiteral(" "), ""});
      l.push_back({kRule40, ""});
    }
    l.push_back({QString(5, ' ') + Gl_Join(c.head, b * 5, 5), "H"});
    l.push_back({kRule40, ""});
    l.push_back({QStringLiteral(" ") + c.side1 + QStringLiteral("  ") + Gl_Join(c.first, b * 5, 5), "D"});
    l.push_back({kRule40, ""});
    l.push_back({QStringLiteral(" ") + c.side2 + QStringLiteral("  ") + Gl_Join(c.second, b * 5, 5), "D"});
    l.push_back({kRule40, ""});
  }
  l.push_back({Setting_ClinicName() + QStringLiteral("   원장 ") + Setting_DirectorName(), "B"});
  l.push_back({Setting_ClinicAddress1() + QStringLiteral(" ") + Setting_ClinicAddress2(), ""});
  l.push_back({QStringLiteral("Tel: ") + Setting_ClinicPhone(), ""});
  return l;
}

void PrintTmp_AddRow(Spread& spTmp2, const QString& text, const QString& kind) {
  const int r = spTmp2.MaxRows() + 1;
  spTmp2.SetMaxRows(r);
  spTmp2.SetText(r, 1, text);
  spTmp2.SetText(r, 2, kind);
}

// Fills the shared Srp buffer, which Gl_SrpPrint then sends, so it must be reset before the first
// command. Each row is drawn at the running height y, and each kind adds its own step. The
// vertical bars come afterwards at constant heights that fit the sum of those steps.
void Glasses_SrpEncode(const Spread& sp, bool layoutA, int blocks) {
  Srp_Reset();
  for (const char* setup : {"CB", "SB0", "SD20", "SW816", "SM50,0", "SOT", "CS0,0"})
    Srp_Cmd(QLatin1String(setup) + QLatin1Char('\r'));
  int y = 0;
  // The starts lie 128 apart like the vertical bars of layout B, each 10 to the right of its bar:
  // bar 80 and text 90, bar 208 and text 218.
  const int fieldX[5] = {90, 218, 346, 474, 602};
  for (int r = 1; r <= sp.MaxRows(); ++r) {
    const QString t = sp.GetText(r, 1), kind = Trim(sp.GetText(r, 2));
    if (kind == QStringLiteral("B")) {
      Gl_TextCmd(10, y, true, t);
      y += layoutA ? 45 : 35;
    } else if (kind.isEmpty()) {
      // Rules advance y by 16 instead of 35, and the bar sits 8 to 11 below the row's top. The bar
      // heights of both layouts are built on these numbers.
      if (t.startsWith(QString(10, '-'))) {
        Srp_Cmd(QStringLiteral("BD0,%1,720,%2,O\r").arg(y + 8).arg(y + 11));
        y += 16;
      } else if (t.startsWith(QStringLiteral("^") + QString(9, '-'))) {
        Srp_Cmd(QStringLiteral("BD120,%1,720,%2,O\r").arg(y + 8).arg(y + 11));
        y += 16;
      } else {
        Gl_TextCmd(10, y, false, t);
        y += 35;
      }
    } else if (kind == QStringLiteral("H")) {
      if (layoutA) {
        Gl_TextCmd(210, y, true, Gl_Field(t, 2, 3, 3, true));
        Gl_TextCmd(430, y, true, Gl_Field(t, 5, 3, 3, true));
        Gl_TextCmd(620, y, true, Gl_Field(t, 8, 3, 3, true));
      } else {
        for (int k = 0; k < 5; ++k) Gl_TextCmd(fieldX[k], y, true, Gl_Field(t, 6 + 7 * k, 6, 6, false));
      }
      y += 35;
    } else if (kind == QStringLiteral("D")) {
      if (layoutA) {
        const QString lead = Str_MidByte(t, 1, 4), side = Str_MidByte(t, 5, 4);
        // The lead DIST is left out here because the word is drawn once at height 180, between the
        // two eye rows.
        Gl_TextCmd(30, y, true, lead == QStringLiteral("DIST") ? QString() : Str_CenterPad(Trim(lead), 4));
        Gl_TextCmd(150, y, false, Str_CenterPad(side, 4));
        // each value whole in its six-byte field, so that a diopter of -1.25 is not cut to "-1."
        Gl_TextCmd(260, y, false, Gl_Field(t, 10, 6, 6, true));
        Gl_TextCmd(400, y, false, Gl_Field(t, 17, 6, 6, true));
        Gl_TextCmd(580, y, false, Gl_Field(t, 24, 6, 6, true));
        if (side != QStringLiteral("우안")) Gl_TextCmd(680, y, true, QStringLiteral("mm"));
      } else {
        Gl_TextCmd(31, y, true, Gl_Field(t, 2, 2, 2, false));
        for (int k = 0; k < 5; ++k) Gl_TextCmd(fieldX[k], y, true, Gl_Field(t, 6 + 7 * k, 6, 6, false));
      }
      y += 35;
    }
  }
  if (layoutA) {
    // With the steps above, layout A puts the right eye at 147 and the left at 198, and its first
    // and last rules at 88 and 292. The bars from 90 to 292 join those rules, so a changed row
    // step or an added row needs new numbers here.
    Gl_TextCmd(30, 180, true, QStringLiteral("DIST"));
    const int bars[6][4] = {{0, 90, 3, 292},     {120, 90, 122, 292}, {235, 140, 237, 244},
                            {350, 90, 352, 292}, {550, 90, 552, 292}, {718, 90, 722, 292}};
    for (const auto& b : bars) Gl_Bar(b[0], b[1], b[2], b[3]);
  } else {
    const int xs[7][2] = {{1, 3}, {80, 82}, {208, 210}, {336, 338}, {464, 466}, {592, 594}, {720, 722}};
    for (int b = 1; b <= blocks; ++b) {
      // In layout B the first rule of block 1 is drawn at 70 + 8 = 78 and its last at 223 + 8 =
      // 231, which y1 + 156 = 234 just covers. A further block adds a blank line and a rule, 204
      // in all, so block 2 starts at 282.
      const int y1 = 78 + 204 * (b - 1);
      for (const auto& x : xs) Gl_Bar(x[0], y1, x[1], y1 + 156);
    }
  }
  // Needs the final y, so it has to follow the last row; layout A ends at 345.
  Srp_Cmd(QStringLiteral("SL%1,30,C\r").arg(y));
  Srp_Cmd(QStringLiteral("P1\r"));
}

PageDocument Glasses_PageDoc(const GlassesCells& c, const QString& name, const QString& chartNo) {
  PageDocument doc;
  doc.SetFontBold(false);
  doc.SetScaleMode(PrintUnit::Characters);
  doc.SetFontSize(16);
  doc.Print(QString(10, ' ') + kTitle);
  doc.SetFontSize(12);
  for (const GlPageLine& l : Gl_PageLines(c, name, chartNo)) doc.Print(l.text);
  return doc;
}

QByteArray Glasses_PortBytes(const GlassesCells& c, const QString& name, const QString& chartNo) {
  QByteArray out;
  auto line = [&out](const QByteArray& b) { out += b + "\r\n"; };
  line("\x13\x1bW1" + Cp949_Encode(QString(10, ' ') + kTitle) + "\x1bW0");
  // Text is encoded to CP949 line by line, and the control byte is added outside the encoder.
  for (const GlPageLine& l : Gl_PageLines(c, name, chartNo)) line((l.heading ? "\x13" : "") + Cp949_Encode(l.text));
  const int skip = int(Setting_PosLineSkipValue());
  // A skip of 3 sends five empty lines, the ESC P0 line and three more empty lines; zero sends ten
  // empty lines and no ESC P0.
  if (skip != 0) {
    for (int i = 0; i < 5; ++i) line("");
    line("\x1bP0");
    for (int i = 0; i < skip; ++i) line("");
  } else {
    for (int i = 0; i < 10; ++i) line("");
  }
  return out;
}

// Accepts LPT1 to LPT3 in any case, with an optional dot, or a name of the form \\host\share. The
// share part cannot contain another backslash, so a longer path is refused, as is a share name
// containing two dots in a row.
bool PrinterPort_Allowed(const QString& name) {
  static const QRegularExpression port(QStringLiteral("^LPT[1-3]\\.?$"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression share(QStringLiteral("^\\\\\\\\[A-Za-z0-9_.\\-]+\\\\[^\\\\/:*?\"<>|]+$"));
  const QString n = Trim(name);
  if (port.match(n).hasMatch()) return true;
  return share.match(n).hasMatch() && !n.contains(QStringLiteral(".."));
}

// The first route that applies wins: a named SRP-770 printer, then the first character of s194,
// where 0 means the default printer and 1 or 2 a port. Without configured columns, or with another
// s194, it returns silently.
void Glasses_Print(const Spread& grid, int firstRow, const QString& name, const QString& chartNo) {
  const std::vector<int> columns = Glasses_Columns();
  if (columns.empty()) return;
  const GlassesCells c = Glasses_Capture(grid, firstRow, columns);
  if (!Setting_GlassesPrinterSamsung().isEmpty()) {
    Gl_SrpPrint(c, name, chartNo);
    return;
  }
  const QString s194 = Setting_GlassesPrinter();
  if (s194.startsWith('0')) {
    QString err;
    // A failure that leaves err empty is passed over without a message, unlike the port route
    // below, which falls back to a general text.
    if (!Print_Document(Glasses_PageDoc(c, name, chartNo), PrinterChoice{Default_PrinterName(), Default_PrinterPort()},
                        &err) &&
        !err.isEmpty())
      Msg_Box(err, vbExclamation);
    return;
  }
  if (!s194.startsWith('1') && !s194.startsWith('2')) return;
  // Two characters are taken, so "1" gives LPT1 and "1." gives LPT1., both accepted below, while
  // "10" gives LPT10 and is refused.
  QString port = QStringLiteral("LPT") + Left(s194, 2);
  if (s194.startsWith('2') && !Setting_Lpt2Path().isEmpty()) port = Setting_Lpt2Path();
  // the port is written as a printer, never as a file of any path a setting may name
  if (!PrinterPort_Allowed(port)) {
    Msg_Box(QStringLiteral("프린터 에러. 프린터 확인"), vbExclamation);
    return;
  }
  QString err;
  if (!Raw_Print(port, Glasses_PortBytes(c, name, chartNo), &err))
    Msg_Box(err.isEmpty() ? QStringLiteral("프린터 에러. 프린터 확인") : err, vbExclamation);
}

namespace {

QString Gl_LayoutFile(ExamGridKind which, int kind) {
  switch (which) {
    case ExamGridKind::LabEtc: return QStringLiteral("c:\\qel\\ChtPerSp%1.ini").arg(kind);
    case ExamGridKind::Wide: return QStringLiteral("c:\\qel\\PerSp%1.ini").arg(kind);
    default: return QStringLiteral("c:\\qel\\chtpersp%1.ini").arg(kind);
  }
}

QString Gl_Template(ExamGridKind which, int kind) {
  if (which == ExamGridKind::Wide) return QStringLiteral("c:\\qel\\ss_tab\\PerSp%1.ss2").arg(kind);
  return QStringLiteral("c:\\qel\\ss_tab\\ChtPerSp%1.ss2").arg(kind);
}

// Name of a dynamic property set on the grid itself, so each grid has its own editing state.
const char* const kLayoutEditing = "qelLayoutEditing";

}  // namespace

// Row 0 deals with the layout, columns above 1 open a graph, and column 1 of a kind 3 grid prints
// the prescription. An index other than 2 or 3 for a Person grid ends the call at once.
void ExamGrid_RightClick(frmchart& w, ExamGridKind which, int index, int clickType, int col, int row) {
  Spread* gp = which == ExamGridKind::LabEtc ? w.LabEtcSp
               : which == ExamGridKind::Wide ? w.SpWideLabetc
               : (index == 2 || index == 3)  ? w.PersonSpread[size_t(index)]
                                             : nullptr;
  if (!gp) return;
  Spread& g = *gp;
  int kind = 0;
  if (which == ExamGridKind::Person) {
    kind = index;
  } else {
    // These grids can show either table, so the kind is read from the heading of column 2: a
    // left/right heading means 3, anything else 2.
    const QString t = Trim(g.GetText(0, 2));
    kind = t == QStringLiteral("좌우") || t == QStringLiteral("우좌") ? 3 : 2;
  }
  const QString chartNo = Trim(w.ChtMask[0]->Text()), name = w.Text1->text();

  if (row == 0) {
    if (clickType == 0) {
      // layout editing: the grid keeps the state; leaving it saves the bare layout for this workstation
      if (g.property(kLayoutEditing).toBool()) {
        g.setProperty(kLayoutEditing, false);
        const QString file = Gl_LayoutFile(which, kind);
        Kill_IfExists(file);
        // Dropping the rows before saving keeps patient values out of the layout file. The grid on
        // screen is left with twenty empty rows as well.
        g.SetMaxRows(0);
        g.SetMaxRows(20);
        g.SaveToFile(file);
      } else {
        g.setProperty(kLayoutEditing, true);
      }
    } else if (clickType == 2) {
      // a reload that finds no template says which file it looked for; the grid stays as it is
      const QString tpl = Gl_Template(which, kind);
      if (!File_Exists(tpl))
        Msg_Box(QStringLiteral("'") + tpl + QStringLiteral("' 가 존재하지 않습니다.\r\n(") + Path_Local(tpl) + QStringLiteral(")"),
                vbExclamation, QStringLiteral("확인"));
      else if (!g.LoadFromFile(tpl))
        Msg_Box(QStringLiteral("'") + tpl + QStringLiteral("' 를 읽을 수 없습니다.\r\n(") + Path_Local(tpl) + QStringLiteral(")"),
                vbExclamation, QStringLiteral("확인"));
    }
    // Runs after any click in row 0, so headings replaced by a loaded template are set again from
    // the settings. For kind 3, i = 4 puts entry 175 into column 7.
    if (which != ExamGridKind::LabEtc) {
      for (int i = 0; i < 20; ++i) {
        const QString s = Trim(Setup_Ary((kind == 2 ? 51 : 171) + i));
        g.SetText(0, 3 + i, s.isEmpty() ? QStringLiteral(".") : s);
      }
    }
    return;
  }
  if (clickType != 0 || row < 0) return;

  if (col > 1) {
    if (kind == 2 && File_Exists(Growth_DbPath())) {
      // Except for LabEtc, the data comes from PersonSpread[2], even when the click was in the
      // wide grid. Kind 2 without a growth database goes on to the general graph below.
      Spread& data = which == ExamGridKind::LabEtc ? g : *w.PersonSpread[2];
      Growth_Show(&w, data, chartNo, Cur_Jumin, Trim(name));
      return;
    }
    // the resident number is shown in the caption only; it is written nowhere
    Graph_PersonData_Show(&w, *w.PersonSpread[2], *w.PersonSpread[3], kind - 2,
                          QStringLiteral("챠트번호: ") + chartNo + QStringLiteral("  수진자: ") + name +
                              QStringLiteral("  주민등록번호: ") + Cur_Jumin);
    return;
  }
  if (kind != 3 || col != 1) return;
  const QString date = Trim(g.GetText(row, 1));
  if (date.size() != 10) return;
  const bool asks = which != ExamGridKind::LabEtc;
  if (asks) {
    g.SetActiveCell(row, col);
    if (Msg_Box(date + QStringLiteral("의 안경처방전을 출력합니다."), vbYesNo | vbQuestion, kTitle) != vbYes) return;
  }
  // Either row of a pair may be clicked. If row 6 holds the second side, first becomes 5, and
  // Glasses_Capture reads rows 5 and 6.
  const int first = Trim(g.GetText(row, 2)) == EyePair_FirstSide() ? row : row - 1;
  Glasses_Print(g, first, Trim(name), chartNo);
  if (asks) Msg_Box(QStringLiteral("안경처방전 출력 완료"));
}

// Call once per form, after its grids exist. Lambda connections are not merged, so a second call
// would run the handler twice per click and switch layout editing on and straight off again. With
// w as context, Qt drops the connections when the form is destroyed.
void Glasses_Wire(frmchart& w) {
  QObject::connect(w.LabEtcSp, &Spread::RightClick, &w, [&w](int type, int col, int row, int, int) {
    ExamGrid_RightClick(w, ExamGridKind::LabEtc, 0, type, col, row);
  });
  QObject::connect(w.SpWideLabetc, &Spread::RightClick, &w, [&w](int type, int col, int row, int, int) {
    ExamGrid_RightClick(w, ExamGridKind::Wide, 0, type, col, row);
  });
  for (int i : {2, 3})
    QObject::connect(w.PersonSpread[size_t(i)], &Spread::RightClick, &w, [&w, i](int type, int col, int row, int, int) {
      ExamGrid_RightClick(w, ExamGridKind::Person, i, type, col, row);
    });
}

}  // namespace qel
