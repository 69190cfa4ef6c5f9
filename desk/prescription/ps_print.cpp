// The outside prescription's print: preparation, the dispatcher and the A4 and compact forms.
#include "desk/prescription/ps_print.h"

#include <QFile>
#include <QFileInfo>

#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A form's own columns and rows: the A4 preprinted form and the compact blank-A4 form.
struct FormLayout {
  // The compact form's columns each lie one to the left of the A4 form's.
  int usage;       // remarks, lower lines, copy label, picture
  int dose, times, days, mark;
  int lastClearCol;
};
const FormLayout kA4{17, 10, 12, 14, 16, 17};
const FormLayout kCompact{16, 9, 11, 13, 15, 16};

// Where each list stands between the pages of one copy.
struct Carry {
  // List rows, counted from 1, that are to be read next. Drugs, outside injections and in-house
  // injections each keep their own place although they walk the same list, since each walk passes
  // over the others' lines.
  int drug = 1, out = 1, in = 1, rem1 = 1, rem2 = 1;
};

void Put(Spread& s, int row, int col, const QString& text) { s.SetText(row, col, text); }

// Reads the total, claim and patient share from rows 1 to 3 of the price grid.
QString Head_Amounts(const PsPrintPanel& p) {
  auto v = [&](int r) { return Sp_GetCur(*p.InPriceSpread, int16_t(r), 2).ToString(); };
  return QStringLiteral("총진료:") + v(1) + QStringLiteral(" 청구:") + v(2) + QStringLiteral(" 부담:") + v(3);
}

QString Inst_Code() {
  const QString code = Setting_InstitutionNo();
  return code.startsWith(QLatin1String("PN")) ? QStringLiteral(" ") : code;
}

QString Seq_Text(const QString& seq) { return QStringLiteral("제 ") + seq.leftJustified(5, ' ') + QStringLiteral("호"); }

// Spells each code one character to a cell, from column 3 to 7: J0390 puts J in column 3 and the
// last 0 in column 7. Hidden codes still write blanks, so that the form cannot keep those of an
// earlier print.
void Disease_Cells(const PsPrintPanel& p, Spread& f) {
  const bool shown = Ps_DiseaseCodesShown(p);
  for (int k = 0; k < 5; ++k) {
    Put(f, 8, 3 + k, shown ? Mid(p.discode1, k + 1, 1) : QString());
    Put(f, 9, 3 + k, shown ? Mid(p.discode2, k + 1, 1) : QString());
  }
}

void Head_A4(const PsPrintPanel& p, Spread& f) {
  if (Setting_PrescriptionFeesOn()) Put(f, 2, 2, Head_Amounts(p));
  // The boxes are printed on the paper already, and the count of leading blanks moves the mark to
  // the right one. Kinds 5 and 6 share a box, and 5 adds its name beside it. Changing the blanks
  // shifts the mark off its box.
  switch (p.ins) {
    case 1:
      Put(f, 3, 2, p.psgongsang == QLatin1String("1") ? QStringLiteral(" ▣") + QString(56, ' ') + QStringLiteral("공상")
                                                       : QStringLiteral(" ▣"));
      break;
    case 2: Put(f, 3, 2, QString(13, ' ') + QStringLiteral("▣")); break;
    case 3: Put(f, 3, 2, QString(25, ' ') + QStringLiteral("▣")); break;
    case 4: Put(f, 3, 2, QString(37, ' ') + QStringLiteral("▣")); break;
    case 5: Put(f, 3, 2, QString(52, ' ') + QStringLiteral("▣     일반")); break;
    case 6: Put(f, 3, 2, QString(52, ' ') + QStringLiteral("▣")); break;
    default: break;
  }
  // The clinic's own details are written only where Ps_Item360 allows them, as the paper may carry
  // them already.
  if (Ps_Item360(QStringLiteral("요양기관번호"))) Put(f, 3, 17, QString(10, ' ') + Inst_Code());
  Put(f, 4, 7, Format_Amp(p.MaskCb[0], QStringLiteral("&&&&-&&-&&")));
  if (Ps_Item360(QStringLiteral("병원명"))) Put(f, 4, 17, Setting_ClinicName());
  Put(f, 5, 7, Seq_Text(p.MaskCb[1]));
  if (Ps_Item360(QStringLiteral("전화번호"))) Put(f, 5, 17, Setting_ClinicPhone());
  Put(f, 6, 7, p.psnm);
  if (Ps_Item360(QStringLiteral("FAX"))) Put(f, 6, 17, Setting_FaxNo());
  Put(f, 7, 7, Format_Amp(p.psid, QStringLiteral("&&&&&&-&&&&&&&")));
  if (Ps_Item360(QStringLiteral("EMAIL"))) Put(f, 7, 17, Setting_Email());
  Disease_Cells(p, f);
  if (Ps_Item360(QStringLiteral("진료의사명"))) Put(f, 8, 11, p.Ps_DrName);
  if (Ps_Item360(QStringLiteral("의사표기"))) Put(f, 8, 17, QStringLiteral("의   사"));
  if (Ps_Item360(QStringLiteral("면허번호"))) Put(f, 9, 17, QString(12, ' ') + p.Ps_DrLicence);
  Put(f, 34, 8, p.MaskCb[2]);
}

// Blank paper has no printed labels, so this form writes its own wording and does not consult
// Ps_Item360.
void Head_Compact(const PsPrintPanel& p, Spread& f) {
  if (Setting_PrescriptionFeesOn()) Put(f, 2, 2, Head_Amounts(p));
  static const char* const kIns[] = {"(1)의료보험", "(2)의료보호", "(3)산재보험", "(4)자동차보험", "(5)일반", "(6)기타(    )"};
  if (p.ins >= 1 && p.ins <= 6)
    Put(f, 3, 2, p.ins == 1 && p.psgongsang == QLatin1String("1") ? QStringLiteral("(1)의료보험(공상)")
                                                                  : QString::fromUtf8(kIns[p.ins - 1]));
  Put(f, 3, 16, QStringLiteral("요양기관번호:") + Inst_Code());
  Put(f, 4, 7, Format_Amp(p.MaskCb[0], QStringLiteral("&&&&-&&-&&")));
  Put(f, 4, 16, Setting_ClinicName());
  Put(f, 5, 7, Seq_Text(p.MaskCb[1]));
  Put(f, 5, 16, Setting_ClinicPhone());
  Put(f, 6, 7, p.psnm);
  Put(f, 6, 16, Setting_FaxNo());
  Put(f, 7, 7, Format_Amp(p.psid, QStringLiteral("&&&&&&-&&&&&&&")));
  Put(f, 7, 16, Setting_Email());
  Disease_Cells(p, f);
  Put(f, 8, 11, p.Ps_DrName);
  Put(f, 9, 16, QStringLiteral("         제 ") + p.Ps_DrLicence + QStringLiteral("호"));
  Put(f, 34, 4, QStringLiteral("교부일로부터 ( ") + p.MaskCb[2] + QStringLiteral(" )일간"));
}

void Body_Line(Spread& f, const FormLayout& L, int fr, Spread& list, int r, PsLine kind) {
  Put(f, fr, 2, list.GetText(r, 1) + ' ');
  // The day count comes from column 17, while column 4 holds the total days that
  // Ps_TotalDaysRemarks compares with it.
  Put(f, fr, L.dose, Ps_DoseText(list.GetText(r, 2)) + ' ');
  Put(f, fr, L.times, list.GetText(r, 3) + ' ');
  Put(f, fr, L.days, list.GetText(r, 17) + ' ');
  // Only drug lines show a usage. Injection lines use the mark column to tell outside from
  // in-house instead.
  if (kind == PsLine::Drug) {
    if (Val(list.GetText(r, 5)) == 1) Put(f, fr, L.mark, QStringLiteral(" 불 가 "));
    const QString usage = Trim(list.GetText(r, 6));
    if (!usage.isEmpty()) Put(f, fr, L.usage, QStringLiteral("->") + usage + ' ');
  } else {
    Put(f, fr, L.mark, (kind == PsLine::OutInjection ? QStringLiteral(" 원 외") : QStringLiteral(" 원 내")) + ' ');
  }
}


// Walks the list from *pos for rows of the kind into form rows from *fr to last.
void Walk(Spread& f, const FormLayout& L, Spread& list, PsLine kind, int* pos, int* fr, int last) {
  // The room on the page is tested before a row is taken, so a line that does not fit stays at
  // *pos for the next page.
  while (*fr <= last && !Row_Ends(list, *pos)) {
    const int r = (*pos)++;
    // Other kinds move *pos on but use no form row.
    if (Ps_LineKind(list, r) != kind) continue;
    Body_Line(f, L, (*fr)++, list, r, kind);
  }
}

// The ticked remarks of list 1 from the row after the last usage text (first: firstRow), one a row
// (setting 365 "YES") or two to a row, up to lastRow.
void Remarks1(Spread& f, int col, Spread& rem, int* pos, int fromRow, int noneRow, int lastRow) {
  // Finds the lowest usage text of the page, so remarks go below it and never over it. With usages
  // down to row 17 they start at 18; with none, at noneRow.
  int low = 0;
  for (int r = fromRow; r <= lastRow; ++r)
    if (!Trim(f.GetText(r, col)).isEmpty()) low = r;
  int fr = low > 0 ? low + 1 : noneRow;
  // With no row left, *pos stays put and the remarks are still to come.
  if (fr > lastRow) return;
  const bool single = Setting_UsageTwoLinesOn();
  while (fr <= lastRow && !Row_Ends(rem, *pos)) {
    QStringList texts;
    const int take = single ? 1 : 2;
    // Two list rows are taken at a time, ticked or not. With 1 and 3 ticked and 2 not, the remarks
    // fill two form rows, because 3 belongs to the next pair. A pair without a tick uses no row.
    for (int k = 0; k < take && !Row_Ends(rem, *pos); ++k) {
      const int r = (*pos)++;
      if (Ticked(rem, r)) texts << rem.GetText(r, 1);
    }
    if (!texts.isEmpty()) Put(f, fr++, col, texts.join(QStringLiteral("\r\n")));
  }
}

// The picture cell's place in twips: columns and rows as the grid print lays them out.
QRectF Cell_Rect(const Spread& f, int row, int col) {
  // Hidden columns and rows take no room on paper and are left out. Row heights are in points, and
  // a point is 20 twips.
  double x = 0, y = 0;
  for (int c = 1; c < col; ++c)
    if (!f.ColHidden(c)) x += f.ColWidth(c) * kTwipsPerCharX;
  for (int r = 1; r < row; ++r)
    if (!f.RowHidden(r)) y += f.RowHeight(r) * 20;
  return QRectF(x, y, f.ColWidth(col) * kTwipsPerCharX, f.RowHeight(row) * 20);
}

// The sheet printed plain (no border, headings, colours, grid), to its last row, from the margins.
PageDocument Sheet_Document(const Spread& f, double left, double top, int picRow, int picCol, const QImage& pic) {
  GridPrintOptions o;
  o.fitToPage = false;
  PageDocument doc = Grid_PrintMoved(f, o, left, top);
  // An image that failed to load is null; skipping it also avoids dividing by its zero width.
  if (picRow > 0 && !pic.isNull()) {
    // centred in its cell, keeping its proportions
    const QRectF cell = Cell_Rect(f, picRow, picCol);
    // The smaller ratio makes the picture fit both ways: 400 by 100 in a cell of 3000 by 1000 is
    // scaled by 7.5 to 3000 by 750 and starts 125 below the cell's top.
    const double k = std::min(cell.width() / pic.width(), cell.height() / pic.height());
    const double w = pic.width() * k, h = pic.height() * k;
    PrintStep s;
    s.kind = PrintStep::Image;
    s.image = pic;
    s.x = left + cell.x() + (cell.width() - w) / 2;
    s.y = top + cell.y() + (cell.height() - h) / 2;
    s.x2 = s.x + w;
    s.y2 = s.y + h;
    doc.Add(s);
  }
  return doc;
}

// With docs given, the page is collected there and nothing is sent to a printer.
bool Print_Doc(const PageDocument& doc, QString* err, std::vector<PageDocument>* docs) {
  if (docs) {
    docs->push_back(doc);
    return true;
  }
  return Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, err);
}

}  // namespace

// Adds to the text already in the cell, so the copy label must be written first, and a second call
// on the same cell would repeat the block.
void Ps_InsurerBlock(const PsPrintPanel& p, Spread& f, int row, int col, bool cutName) {
  if (!Setting_PrescriptionInsuranceOn()) return;
  const QString name = cutName ? Str_CutByte(p.Pat_InsurerName, 16) : p.Pat_InsurerName;
  Put(f, row, col,
      f.GetText(row, col) + QStringLiteral("\r\n") + p.Pat_Insurer.leftJustified(14, ' ') + name + QStringLiteral("\r\n") +
          p.Pat_CardNo.leftJustified(14, ' ') + p.Pat_InsuredName + QStringLiteral(" / ") + Ps_AidClassText(p.visitKind));
}

// Rounds to two decimals and drops trailing zeros: 1.50 prints as 1.5 and 0.333 as 0.33. A text
// that is not a number, blank included, comes back unchanged.
QString Ps_DoseText(const QString& cell) {
  bool number = false;
  const double v = Trim(cell).toDouble(&number);
  if (!number) return cell;
  return QString::number(Round_Dec2(float(v)), 'g', 15);
}

// Places a list line in its group by br1, br2 and br3. An in-house injection has br1 16 to 21 and
// br2 16 to 27: 18 with 20 is in-house, 18 with 5 is outside.
PsLine Ps_LineKind(Spread& list, int row) {
  const int br1 = Class(list, row, 7), br2 = Class(list, row, 8), br3 = Class(list, row, 11);
  // A blank br1 would otherwise read as 0 and pass for a non-covered line.
  if (list.GetText(row, 7).trimmed().isEmpty()) return PsLine::None;
  const bool nonCovered = br1 == 0 || br1 == 1;
  if (br1 == 12 || br1 == 13 || (nonCovered && (br3 == 3 || br3 == 4))) return PsLine::Drug;
  const bool outside = br2 < 16 || br2 > 27;
  if ((In(br1, 16, 21) && outside) || (nonCovered && br3 == 5 && outside)) return PsLine::OutInjection;
  if (In(br1, 16, 21) && In(br2, 16, 27)) return PsLine::InInjection;
  return PsLine::None;
}

// Counts drugs in n, outside injections in m and in-house injections in l, up to the first line
// without br1. Ps_Print decides by them whether to print at all, and Ps_PrintForm works out its
// pages from them.
PsCounts Ps_Count(Spread& list) {
  PsCounts c;
  for (int r = 1; r <= list.MaxRows() && !Trim(list.GetText(r, 7)).isEmpty(); ++r) {
    const int br1 = Class(list, r, 7), br2 = Class(list, r, 8), br3 = Class(list, r, 11);
    const bool nonCovered = (br1 == 0 || br1 == 1) && (br2 < 16 || br2 == 29 || br2 == 34);
    if (br1 == 12 || br1 == 13 || (nonCovered && (br3 == 3 || br3 == 4))) ++c.n;
    if ((In(br1, 16, 21) && !In(br2, 16, 27)) || (nonCovered && br3 == 5)) ++c.m;
    if (In(br1, 16, 21) && In(br2, 16, 27)) ++c.l;
  }
  return c;
}

// The desk's tick shows the codes for a visit, and these special cases show them without it.
bool Ps_DiseaseCodesShown(const PsPrintPanel& p) {
  const int s = p.specialCase;
  return p.CheckCb || s == 5 || s == 20 || s == 21 || s == 25 || s == 26;
}

// While the setting is off, every item prints. When it is on, an item needs the value 1 in the ini
// section, so a missing key suppresses it.
bool Ps_Item360(const QString& key) {
  if (!Setting_PrescriptionNoClinicOn()) return true;
  return ChartIni_Get(QStringLiteral("처방전"), key, QString()) == QLatin1String("1");
}

QString Ps_AidClassText(int k) {
  if (k == 2 || k == 8) return QStringLiteral("보호1종");
  if (k == 3 || k == 9) return QStringLiteral("보호2종");
  if (k == 4 || k == 5 || k == 10 || k == 11) return QStringLiteral("보호2종장애");
  return QString();
}

namespace {

const QString kDurOpen = QStringLiteral("병용금기<");

// A remark cut into lines of at most width bytes, each ending between two characters; a line that
// would hold only the closing ">" takes the character before it along.
QStringList Remark_Break(const QString& text, int width) {
  // Text that already fits, or a width of 0 or less, comes back as a single line.
  if (width <= 0 || Str_ByteLen(text) <= width) return {text};
  QStringList lines;
  QString line;
  int w = 0;
  for (QChar c : text) {
    const int cw = Str_ByteLen(QString(c));
    // The test for an empty line lets a character wider than the whole width stand alone instead
    // of producing blank lines.
    if (w + cw > width && !line.isEmpty()) {
      lines << line;
      line.clear();
      w = 0;
    }
    line += c;
    w += cw;
  }
  // The previous line must have more than one character, or lending one would leave it empty.
  if (line == QLatin1String(">") && !lines.isEmpty() && lines.last().size() > 1) {
    line.prepend(lines.last().back());
    lines.last().chop(1);
  }
  lines << line;
  return lines;
}

}  // namespace

// Rejoins and rewraps the notes in place. Ps_PrintForm calls it on each page, which works because
// the breaks of the last call are removed first, giving the same lines again for the same width.
void Ps_NoteLines_Whole(QStringList& notes, int width) {
  QStringList out;
  for (int i = 0; i < notes.size(); ++i) {
    QString note = notes[i];
    note.remove(QLatin1Char('\n'));
    if (note.startsWith(kDurOpen) && !note.contains(QLatin1Char('>'))) {
      // the memo's first part, cut to 22 bytes, carries one pad blank when it came out narrower
      if (i + 1 < notes.size() && RTrim(notes[i + 1]).endsWith(QLatin1Char('>'))) {
        if (note.endsWith(QLatin1Char(' '))) note.chop(1);
        note += notes[++i];
      }
    }
    note = RTrim(note);
    // Blank entries are kept, as a printed note leaves one behind.
    if (note.isEmpty()) {
      out << QString();
      continue;
    }
    out << Remark_Break(note, width).join(QLatin1Char('\n'));
  }
  notes = out;
}

// Takes the first filled cell of column 8 in the diagnosis grid; without a grid, or with all cells
// blank, the result is empty.
QString Ps_SpecialCode(const PsPrintPanel& p) {
  if (!p.ChtSp2) return QString();
  for (int r = 1; r <= p.ChtSp2->MaxRows(); ++r) {
    const QString t = Trim(p.ChtSp2->GetText(r, 8));
    if (!t.isEmpty()) return t;
  }
  return QString();
}

void Ps_TotalDaysRemarks(PsPrintPanel& p) {
  Spread& list = *p.SpCb[0];
  Spread& rem = *p.SpCb[2];
  // The list ends at the first row whose day count in column 17 is blank or 0.
  for (int r = 1; r <= list.MaxRows() && Val(list.GetText(r, 17)) != 0; ++r) {
    const double days = Val(list.GetText(r, 4));
    // Only lines whose total days differ from the printed days need a remark: 30 against 15 adds
    // one saying 30.
    if (days <= 0 || days == Val(list.GetText(r, 17))) continue;
    QString name = Trim(list.GetText(r, 1));
    // A leading part in brackets is cut off, so the 20 bytes are spent on the name itself.
    if (name.startsWith(QLatin1Char('(')) && name.contains(QLatin1Char(')'))) name = name.mid(name.indexOf(')') + 1);
    name = Str_CutByte(name, 20);
    int target = 1;
    while (target <= rem.MaxRows() && !Trim(rem.GetText(target, 1)).isEmpty()) ++target;
    // Every row is in use, so the list grows by one.
    if (target > rem.MaxRows()) rem.SetMaxRows(target);
    rem.SetText(target, 1, name + QStringLiteral(" 총투:") + QString::number(days, 'g', 12) + QStringLiteral("일"));
    // The remark is ticked at once, since unticked ones are not printed.
    rem.SetText(target, 2, QStringLiteral("1"));
  }
}

bool Ps_PrintForm(PsPrintPanel& p, const PsCounts& c, int copy, bool compact, QString* err,
                  std::vector<PageDocument>* docs) {
  Spread& f = compact ? *p.SpCbPrint : *p.SpFormA4;
  const FormLayout& L = compact ? kCompact : kA4;
  Spread& list = *p.SpCb[0];
  // Printer_Normal at the end is the counterpart. A failed page ends the loop through ok and not
  // by a return, so that call is still reached.
  Printer_Prescription();
  if (compact) Head_Compact(p, f);
  else Head_A4(p, f);
  // Rounds up to whole pages of 15 drug rows (13 to 27) and 5 injection rows (29 to 33): 16 drugs
  // and 3 injections give 2 and 1, so 2 pages. The divisors must follow any change to those rows.
  const int drugPages = (c.n + 14) / 15, injPages = (c.m + c.l + 4) / 5;
  const int pages = std::max(drugPages, injPages);
  const QString special = Ps_SpecialCode(p);
  // Ps_Print deletes the old picture before making a new one, so a file found here belongs to this
  // prescription.
  const bool picture = Setting_PrescriptionBarcode() != QLatin1String("3") && QFileInfo::exists(Path_Local(Ps_BarcodePath()));
  // Lives across the pages of one copy; each call begins the lists again from the top.
  Carry k;
  bool ok = true;
  for (int page = 1; page <= pages && ok; ++page) {
    // Row 28 between the two blocks is left alone. The usage column is cleared too, or Remarks1
    // would take the last page's texts for this one's.
    f.ClearRange(13, 2, 27, L.lastClearCol, true);
    f.ClearRange(29, 2, 33, L.lastClearCol, true);
    int fr = 13;
    Walk(f, L, list, PsLine::Drug, &k.drug, &fr, 27);
    fr = 29;
    Walk(f, L, list, PsLine::OutInjection, &k.out, &fr, 33);
    // Continues in the row where the outside injections stopped. With 3 outside and 4 in-house,
    // the first page holds 3 and 2, the second the other 2.
    Walk(f, L, list, PsLine::InInjection, &k.in, &fr, 33);
    // Must follow the drug lines, whose usage texts decide where the remarks begin.
    Remarks1(f, L.usage, *p.SpCb[1], &k.rem1, 12, 13, 27);
    // lower lines of the usage column
    int lr = 29;
    auto lower = [&](const QString& t) {
      // Lines past row 33 are dropped here, so callers with something to carry over test the room
      // first.
      if (lr <= 33) Put(f, lr++, L.usage, t);
    };
    // The special code and the referral code are written again on each page, ahead of the notes.
    if (!special.isEmpty()) lower(QStringLiteral("특정기호 : ") + special);
    if (p.boninFlag && !p.referralCode.isEmpty()) lower(QStringLiteral("본인부담구분코드 : ") + p.referralCode);
    // The column width in characters serves as the byte width of a line.
    if (p.Ps_NoteLines) Ps_NoteLines_Whole(*p.Ps_NoteLines, int(f.ColWidth(L.usage)));
    if (p.Ps_NoteLines)
      for (QString& note : *p.Ps_NoteLines) {
        if (note.isEmpty()) continue;
        // a remark goes whole onto a page or waits for the next
        const QStringList lines = note.split(QLatin1Char('\n'));
        // A three-line note at row 32 would end at 34, past the last row. Stopping here, instead
        // of trying a shorter note, keeps the notes in order.
        if (lr + int(lines.size()) - 1 > 33) break;
        for (const QString& line : lines) lower(line);
        // Blanked but not removed, so the loop stays valid and the next page skips the note.
        note.clear();
      }
    Spread& rem2 = *p.SpCb[2];
    while (lr <= 33 && !Row_Ends(rem2, k.rem2)) {
      const int r = k.rem2++;
      if (Ticked(rem2, r)) lower(rem2.GetText(r, 1));
    }
    // copy label, page numbers, insurer block
    QString label;
    if (copy == 1) label = compact ? QStringLiteral("(약국보관용)") : QStringLiteral("  (약국보관용)");
    else if (copy == 2) label = compact ? QStringLiteral("(환자보관용)") : QStringLiteral("  (환자보관용)");
    // The page count is added after this, so it prints even where the copy label is suppressed.
    if (!compact && Setting_PrescriptionNoClinicOn() &&
        ChartIni_Get(QStringLiteral("처방전"), QStringLiteral("약국환자보관용"), QString()) != QLatin1String("1"))
      label.clear();
    if (pages > 1) label += QStringLiteral(" ") + QString::number(page) + QStringLiteral(" OF ") + QString::number(pages);
    Put(f, 2, L.usage, label);
    Ps_InsurerBlock(p, f, 2, L.usage, true);

    // the picture on the last page only; the template's rows come back after it
    int picRow = 0;
    // Making room for the picture changes the row count and heights of the shared form; both are
    // kept here to be put back after the page.
    const int rows0 = f.MaxRows();
    std::vector<double> heights;
    for (int r = 1; r <= rows0; ++r) heights.push_back(f.RowHeight(r));
    if (page == pages && picture) {
      QString joined;
      // Looks whether the usage and drug name columns are free in rows 24 to 26.
      for (int r = 24; r <= 26; ++r) joined += f.GetText(r, L.usage) + f.GetText(r, 2);
      const bool large = Setting_PrescriptionBarcode() != QLatin1String("1");
      if (joined.isEmpty()) {
        // The free rows become one tall cell: row 24 takes the height and the next two shrink to
        // nothing.
        f.SetRowHeight(24, 51);
        f.SetRowHeight(25, 0);
        f.SetRowHeight(26, 0);
        picRow = 24;
      } else if (!compact) {
        // With those rows in use, the picture goes into rows added below the form.
        f.SetMaxRows(36);
        f.SetRowHeight(35, 40);
        f.SetRowHeight(36, large ? 51 : 42);
        picRow = 36;
      } else {
        f.SetMaxRows(41);
        f.SetRowHeight(40, 5);
        f.SetRowHeight(41, large ? 51 : 44);
        if (large) f.SetRowHeight(2, 30);
        picRow = 41;
      }
    }
    // Positions are in twips, 567 to the centimetre: the A4 form starts 0.7 cm from the left and
    // 2.5 cm from the top, moved by the clinic's settings. A left setting of 1 gives 963.9.
    const double left = compact ? 283.5 : 396.9 + 567 * Setting_PrescriptionLeftCmValue();
    const double top = compact ? 567 : 1417.5 + 567 * Setting_PrescriptionTopCmValue();
    const QImage pic = picRow > 0 ? QImage(Path_Local(Ps_BarcodePath())) : QImage();
    ok = Print_Doc(Sheet_Document(f, left, top, picRow, L.usage, pic), err, docs);
    // Done after a failed print as well, so that the next page or copy finds the form as it was.
    if (picRow > 0) {
      f.SetMaxRows(rows0);
      for (int r = 1; r <= rows0; ++r) f.SetRowHeight(r, heights[size_t(r - 1)]);
    }
  }
  Printer_Normal();
  return ok;
}

bool Ps_Print(PsPrintPanel& p) {
  // Runs once, ahead of all copies, because each call appends its remarks anew.
  Ps_TotalDaysRemarks(p);
  const PsCounts c = Ps_Count(*p.SpCb[0]);
  // In-house injections alone need no outside prescription, and that counts as success.
  if (c.n == 0 && c.m == 0) return true;
  // The forms print whatever picture they find under this path, so one left from an earlier
  // patient must go first, even when no new one is made.
  QFile::remove(Path_Local(Ps_BarcodePath()));
  if (Setting_PrescriptionBarcode() != QLatin1String("3")) {
    Class_BarCode bc;
    Ps_BarcodeFill(p, c, bc);
    bc.Make_BarCode();
  }
  const QString lpt2 = Setting_Lpt2Path().isEmpty() ? QStringLiteral("LPT2.") : Setting_Lpt2Path();
  enum Run { Text1, Text2, Form };
  std::vector<Run> runs;
  // The list index chooses the outputs and their order; indexes not named here, such as 3, print
  // nothing.
  switch (p.ComboCbPrint) {
    case 0: runs = {Text1}; break;
    case 1: case 8: runs = {Form}; break;
    case 2: runs = {Text2}; break;
    case 4: runs = {Text1, Form}; break;
    case 5: runs = {Form, Text2}; break;
    case 6: runs = {Text1, Text2}; break;
    default: break;
  }
  const QString paper = Left(Setting_PrescriptionPaper(), 1);  // 처방전 용지
  const bool lineFeed = Setting_PosPrinterWoojinChoice() == QLatin1String("1");
  QString err;
  for (Run run : runs) {
    // The list index is the number of copies, so 0 prints none. All copies of one output come
    // before the next output starts.
    for (int copy = 1; copy <= p.ComboCb; ++copy) {
      bool ok = true;
      if (run == Form) {
        // blank A4: through the report file when the clinic keeps it, else on the compact form
        if (paper == QLatin1String("0"))
          ok = QFileInfo::exists(Path_Local(Ps_ReportPath())) ? Ps_PrintReport(p, c, copy, &err)
                                                              : Ps_PrintForm(p, c, copy, true, &err);
        else if (paper == QLatin1String("1")) ok = Ps_PrintForm(p, c, copy, false, &err);
        else if (paper == QLatin1String("2") || paper == QLatin1String("3")) ok = Ps_PrintDot(p, c, &err);
      } else {
        const QString port = run == Text1 ? QStringLiteral("LPT1.") : lpt2;
        // The setting chooses between printing through Ps_PrintText and sending the prepared bytes
        // straight to the port.
        ok = lineFeed ? Ps_PrintText(p, port, c, copy, &err) : Raw_Print(port, Ps_TextBytes(p, c, copy, false), &err);
      }
      if (!ok) {
        // the prescription is saved already; the desk must know that its paper did not come out
        Msg_Box(QStringLiteral("처방전을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
        // The first failure also gives up the remaining copies and outputs.
        return false;
      }
    }
  }
  return true;
}

}  // namespace qel
