// FrmReport's layout designer and phrase list, its three printed forms and the reading result sent
// to the imaging system.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "rooms/frm_report.h"
#include "rooms/room_pacs.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// A null object and an object without a Tag property both give an empty string, so callers compare
// the tag with "Panel" or "Spread" without a null check. That comparison is what guards the static
// casts of SelElement further down.
QString RdTag(const QObject* o) { return o ? o->property("Tag").toString() : QString(); }

// A panel code (0 to 8) as the horizontal alignment of a cell: 0 left, 1 right, 2 centred.
int RdPanelToCell(int code) { return std::clamp(int(CInt((code - 1) / 3.0)), 0, 2); }

QString RdDateShown(const QString& ymd) {
  // "20240305" becomes "2024-03-05". A text shorter than eight characters comes back trimmed but
  // otherwise as typed, and whatever follows the eighth character is dropped.
  const QString s = Trim(ymd);
  return s.size() >= 8 ? s.left(4) + '-' + s.mid(4, 2) + '-' + s.mid(6, 2) : s;
}

// Moves the sheet's current cell to row and col and leaves it there. An empty name or a size of 0
// or less keeps the cell's present name or size, while the four style flags are overwritten each
// time.
void RdCell_Font(Spread& g, int row, int col, const ReportFont& f) {
  g.SetRow(row);
  g.SetCol(col);
  if (!f.name.isEmpty()) g.SetFontName(f.name);
  if (f.size > 0) g.SetFontSize(f.size);
  g.SetFontItalic(f.italic);
  g.SetFontBold(f.bold);
  g.SetFontUnderline(f.underline);
  g.SetFontStrikethru(f.strike);
}

// Reads through Format with the cell's position, so the sheet can be const and its current cell
// does not move, unlike in RdCell_Font.
ReportFont RdCellFont(const Spread& g, int row, int col) {
  const CellFormat f = g.Format(row, col);
  return ReportFont{f.fontName, f.fontSize, f.italic, f.bold, f.underline, f.strike};
}

ReportFont RdWidgetFont(const QWidget* w) {
  const QFont q = w->font();
  // Qt gives a point size of -1 for a font set in pixels. RdCell_Font and Element_Font take only
  // sizes above 0, so such a font leaves the target's size alone.
  return ReportFont{q.family(), q.pointSizeF(), q.italic(), q.bold(), q.underline(), q.strikeOut()};
}

void RdAlign(Spread& g, int row, int col, int align) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetTypeHAlign(align);
}

// The footer cells of layout elements 7 to 12 (row, column of SpSub(2)).
constexpr int kFootCells[6][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}};

// Tells the user about a failure itself and returns false, so a caller printing several copies
// only has to stop.
bool RdPrint(const PageDocument& doc) {
  QString err;
  if (Print_Document(doc, PrinterChoice{}, &err)) return true;
  Msg_Box(QStringLiteral("판독소견을 출력하지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation, QStringLiteral("확인"));
  return false;
}

GridPrintOptions RdPlainPrint() {
  GridPrintOptions o;  // no headings, border, grid lines; the whole sheet
  o.fitToPage = true;
  return o;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// elements and the stored layout

void FrmReport::Element_Font(QObject* element, const ReportFont& f) {
  // The cast gives null for a null element as well as for an object that is no widget, and the
  // call then does nothing.
  auto* w = qobject_cast<QWidget*>(element);
  if (!w) return;
  QFont q = w->font();
  if (!f.name.isEmpty()) q.setFamily(f.name);
  if (f.size > 0) q.setPointSizeF(f.size);
  q.setItalic(f.italic);
  q.setBold(f.bold);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strike);
  w->setFont(q);
}

ReportFont FrmReport::Element_FontOf(const QObject* element) const {
  auto* w = qobject_cast<const QWidget*>(element);
  return w ? RdWidgetFont(w) : ReportFont{};
}

// Builds the rows in element order: numbers 0 to 6 are the panels, 7 to 12 the footer cells. The
// align field holds two scales, the panel code 0 to 8 for the first group and the cell code for
// the second. Read_Ctltype relies on the same numbering and the same split, so the two must change
// together.
std::vector<CtlType> FrmReport::Ctl_FromScreen() const {
  std::vector<CtlType> rows;
  const ReportPanel* panels[7] = {PanelTitle, PanelField[0], PanelField[1], PanelField[2], PanelField[3], PanelSub[0], PanelSub[1]};
  for (int i = 0; i < 7; ++i) rows.push_back({i, panels[i]->text(), panels[i]->Alignment(), Element_FontOf(panels[i])});
  for (int k = 0; k < 6; ++k) {
    // For k = 4 the pair is row 2, column 2, which is stored as element 11.
    const int r = kFootCells[k][0], c = kFootCells[k][1];
    const CellFormat f = SpSub[2]->Format(r, c);
    // A negative cell alignment is stored as 0, which is left.
    rows.push_back({7 + k, SpSub[2]->GetText(r, c), std::max(f.hAlign, 0), RdCellFont(*SpSub[2], r, c)});
  }
  return rows;
}

void FrmReport::Read_Ctltype() {
  // The qel:: prefix is needed: without it the name would find this member function, which hides
  // the free function of the store.
  const auto rows = qel::Read_Ctltype();
  if (!rows) return;  // no store: the defaults and the caption "Report" stay
  ReportPanel* panels[7] = {PanelTitle, PanelField[0], PanelField[1], PanelField[2], PanelField[3], PanelSub[0], PanelSub[1]};
  // Elements are placed by their number, not by their position in the list, so the order of the
  // rows does not matter. An element absent from the store keeps what the page shows, and a number
  // outside 0 to 12 is passed over.
  for (const CtlType& t : *rows) {
    if (t.no >= 0 && t.no <= 6) {
      panels[t.no]->setText(t.text);
      panels[t.no]->SetAlignment(t.align);
      Element_Font(panels[t.no], t.font);
    } else if (t.no >= 7 && t.no <= 12) {
      const int r = kFootCells[t.no - 7][0], c = kFootCells[t.no - 7][1];
      SpSub[2]->SetText(r, c, t.text);
      RdCell_Font(*SpSub[2], r, c, t.font);
      RdAlign(*SpSub[2], r, c, t.align);
    }
  }
  // The window caption follows the title panel, so it is set only after the loop has put the
  // stored title there.
  setWindowTitle(PanelTitle->text());
}

void FrmReport::Write_Ctltype() {
  QString err;
  if (!qel::Write_Ctltype(Ctl_FromScreen(), &err)) {
    Own_Msg(QStringLiteral("양식을 저장하지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return;
  }
  if (ReportDoc_Exists()) setWindowTitle(PanelTitle->text());
}

void FrmReport::Read_Selitem() {
  // Each phrase returns to the row number it was stored with, and rows beyond the list's present
  // size are skipped.
  for (const auto& [row, text] : qel::Read_Selitem())
    if (row >= 1 && row <= SpInput->MaxRows()) SpInput->SetText(row, 1, text);
}

void FrmReport::Write_Selitem() {
  QStringList texts;
  // Blank rows are sent too, so entry n of the list stands for row n + 1 and the gaps between
  // phrases are kept.
  for (int r = 1; r <= SpInput->MaxRows(); ++r) texts << SpInput->GetText(r, 1);
  QString err;
  if (!qel::Write_Selitem(texts, &err))
    Own_Msg(QStringLiteral("문구를 저장하지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation, QStringLiteral("확인"));
}

// ---------------------------------------------------------------------------------------------
// property editor

void FrmReport::Element_Select(QObject* element) {
  // SelRow and SelCol keep their old values here. They count only while the selected element is a
  // sheet.
  SelElement = element;
  InputProperties();
}

void FrmReport::SpSub_Unselect(int i) { SpSub[size_t(i)]->ClearSelection(); }

void FrmReport::SpSub_Click(int i, int col, int row) {
  Spread* g = SpSub[size_t(i)];
  // A click on a heading (row or column 0) leaves the active cell where it was, and the selection
  // below is then taken from that cell.
  if (row >= 1 && col >= 1) g->SetActiveCell(row, col);
  SelElement = g;
  SelRow = g->ActiveRow();
  SelCol = g->ActiveCol();
  InputProperties();
  for (int k = 0; k < 3; ++k)
    if (k != i) SpSub_Unselect(k);
}

void FrmReport::SpSub_GotFocus(int i) {
  Spread* g = SpSub[size_t(i)];
  SelElement = g;
  SelRow = g->ActiveRow();
  // Entry by focus selects column 1 whatever the active column is, whereas a click takes the
  // column clicked.
  SelCol = 1;
  InputProperties();
  if (g->ActiveRow() <= 0 && g->ActiveCol() <= 0) {
    g->SetActiveCell(1, 1);
    SelRow = 1;
  }
  for (int k = 0; k < 3; ++k)
    if (k != i) SpSub_Unselect(k);
}

// Only the visible selection goes. SelElement, SelRow and SelCol stay, so a click in the phrase
// list still knows which cell was being written after the focus has left the block.
void FrmReport::SpSub_LostFocus(int i) { SpSub_Unselect(i); }

void FrmReport::InputProperties() {
  // While this is false OutputProperties returns at once. Filling the boxes one after another
  // therefore cannot write a half-filled set of properties back to the element. Every path must
  // reach the line that sets it true again, or the editor stops applying changes.
  EditorReady = false;
  const QString tag = RdTag(SelElement);
  auto show = [this](const ReportFont& f, int align) {
    ComboInput[0]->setEditText(f.name);
    ComboInput[1]->setEditText(QString::number(f.size));
    // The list index is a pair of bits: 0 plain, 1 italic, 2 bold, 3 bold italic. OutputProperties
    // takes it apart with the same bits, so the order of the list entries matters.
    ComboInput[2]->setCurrentIndex(2 * int(f.bold) + int(f.italic));
    const int effect = 2 * int(f.strike) + int(f.underline);
    // Underline is 1 and strikeout 2. A font with both gives 3, which has no entry, so the box
    // shows none (-1). OutputProperties skips a negative index, and the font keeps both effects.
    ComboInput[3]->setCurrentIndex(effect <= 2 ? effect : -1);
    ComboInput[4]->setCurrentIndex(align);
  };
  if (tag == QLatin1String("Panel")) {
    auto* p = static_cast<ReportPanel*>(SelElement);
    TextInput->setText(p->text());
    // The nine panel codes shrink to three cell codes by rounding (code - 1) / 3: code 3 gives
    // 0.67 and so 1, right, while code 7 gives 2, centred. The vertical part of the code is not
    // shown in the editor.
    show(Element_FontOf(p), RdPanelToCell(p->Alignment()));
  } else if (tag == QLatin1String("Spread")) {
    auto* g = static_cast<Spread*>(SelElement);
    g->SetRow(SelRow);
    g->SetCol(SelCol);
    ReportFont f = RdCellFont(*g, SelRow, SelCol);
    const CellFormat cf = g->Format(SelRow, SelCol);
    show(f, std::max(cf.hAlign, 0));
  }
  EditorReady = true;
}

void FrmReport::OutputProperties() {
  if (!EditorReady) return;
  const QString tag = RdTag(SelElement);
  const bool panel = tag == QLatin1String("Panel"), grid = tag == QLatin1String("Spread");
  if (!panel && !grid) return;
  // An empty name, a size that reads as 0 and a list without a choice (-1) each mean "leave as it
  // is", so one property can be changed without disturbing the others.
  const QString name = Trim(ComboInput[0]->currentText());
  const double size = Val(ComboInput[1]->currentText());
  const int style = ComboInput[2]->currentIndex(), effect = ComboInput[3]->currentIndex(), align = ComboInput[4]->currentIndex();
  if (panel) {
    auto* p = static_cast<ReportPanel*>(SelElement);
    p->setText(TextInput->text());
    QFont q = p->font();
    if (!name.isEmpty()) q.setFamily(name);
    if (size > 0) q.setPointSizeF(size);
    if (style >= 0) q.setItalic(style & 1), q.setBold(style & 2);
    if (effect >= 0) q.setUnderline(effect == 1), q.setStrikeOut(effect == 2);
    p->setFont(q);
    // The way back from three codes to nine picks the middle one of each group: 0 becomes 1, 1
    // becomes 4 and 2 becomes 7. Applying any property to a panel thus also centres it vertically.
    if (align >= 0) p->SetAlignment(3 * align + 1);
    return;
  }
  auto* g = static_cast<Spread*>(SelElement);
  // a cell outside the sheet refuses every format (row or column 0 would format a heading)
  if (SelRow < 1 || SelCol < 1 || SelRow > g->MaxRows() || SelCol > g->MaxCols()) return;
  g->SetRow(SelRow);
  g->SetCol(SelCol);
  if (!name.isEmpty()) g->SetFontName(name);
  if (size > 0) g->SetFontSize(size);
  if (style >= 0) g->SetFontItalic(style & 1), g->SetFontBold(style & 2);
  if (effect >= 0) g->SetFontUnderline(effect == 1), g->SetFontStrikethru(effect == 2);
  if (align >= 0) g->SetTypeHAlign(align);
}

void FrmReport::ComboInput_KeyPress(int index, int key) {
  if (key != 13) return;
  OutputProperties();
  // lineEdit() is null for a combo box that cannot be typed in, hence the test.
  if (QLineEdit* e = ComboInput[size_t(index)]->lineEdit()) e->selectAll();
}

// ---------------------------------------------------------------------------------------------
// phrase list

void FrmReport::SpInput_Click(int, int row) {
  if (row == 0) {
    // A click on the heading switches between using and editing the phrases. The list is written
    // to the store only when editing is switched off, so changes made meanwhile exist on screen
    // alone until that second click.
    phraseEdit_ = !phraseEdit_;
    if (phraseEdit_) {
      SpInput->SetOperationMode(Spread::OperationModeNormal);
      SpInput->ClearSelection();
    } else {
      SpInput->SetOperationMode(Spread::OperationModeSingle);
      Write_Selitem();
    }
    return;
  }
  if (row < 1 || row > SpInput->MaxRows()) return;
  SpInput->SetActiveCell(row, 1);
  const QString phrase = SpInput->GetText(row, 1);
  if (RdTag(SelElement) != QLatin1String("Spread") || Trim(phrase).isEmpty()) return;
  auto* g = static_cast<Spread*>(SelElement);
  if (SelRow < 0 || SelCol < 0) SelRow = SelCol = 0;
  // the headings are hidden: a phrase put there would be lost from sight, so it goes to line 1
  if (SelRow == 0 || SelCol == 0) SelRow = SelCol = 1;
  const QString cur = g->GetText(SelRow, SelCol);
  // A blank cell takes the phrase as it is. Otherwise trailing blanks go and one space joins the
  // two: "cough  " and "fever" give "cough fever".
  g->SetText(SelRow, SelCol, Trim(cur).isEmpty() ? phrase : RTrim(cur) + QLatin1Char(' ') + phrase);
  // The target moves down one line, so phrases clicked in a row fill successive lines.
  ++SelRow;
  g->SetActiveCell(SelRow, SelCol);
}

void FrmReport::SpInput_RightClick(int, int row) {
  if (row < 1 || row > SpInput->MaxRows()) return;
  SpInput->SetActiveCell(row, 1);
  const QString phrase = SpInput->GetText(row, 1);
  if (RdTag(SelElement) != QLatin1String("Spread") || Trim(phrase).isEmpty()) return;
  auto* g = static_cast<Spread*>(SelElement);
  if (SelRow < 1 || SelCol < 1) SelRow = SelCol = 1;
  // Unlike the left click, this stays on the same cell, so repeated right clicks build up one
  // line. Trimming the joined text removes the leading space that an empty cell would leave.
  g->SetText(SelRow, SelCol, Trim(g->GetText(SelRow, SelCol) + QLatin1Char(' ') + phrase));
}

void FrmReport::SpInput_KeyDown(int& key) {
  if (!phraseEdit_) return;
  // With no active row the key works on row 1.
  const int row = std::max(1, SpInput->ActiveRow());
  if (key == 45) {
    // Insert (45): the sheet grows before the row is inserted, which gives the last phrase a row
    // to move down into. F12 (123) goes the other way, deleting first and then dropping the spare
    // row at the end. Setting key to 0 tells the caller that it was used.
    SpInput->SetMaxRows(SpInput->MaxRows() + 1);
    SpInput->InsertRows(row, 1);
    key = 0;
  } else if (key == 123 && SpInput->MaxRows() > 0) {
    SpInput->DeleteRows(row, 1);
    SpInput->SetMaxRows(SpInput->MaxRows() - 1);
    key = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// print

void FrmReport::Print_Any() {
  if (SingleSheet.isEmpty()) Print_Report();
  else Print_SingleReport();
}

void FrmReport::Print_Report() {
  // The marker file is looked for at each print, so adding or removing it takes effect without
  // reopening the editor.
  if (File_Exists(kReportB5)) RdPrint(B5_Document());
  else RdPrint(Report_Document());
}

void FrmReport::Print_SingleReport() {
  if (!ReportDoc_Exists()) return;
  // The template is filled once and the same document goes out for every copy. List index 0 means
  // one copy and index 2 three, while -1 prints none. The first failure ends the run.
  const PageDocument doc = Single_Document();
  for (int n = 0; n <= p_Combo1->currentIndex(); ++n)
    if (!RdPrint(doc)) return;
}

void FrmReport::Fill_Plain() {
  Spread& g = *SpPrint;
  g.ClearRange(2, 2, 52, 7, true);
  // a copied element brings its text and font, a panel or a line its alignment too
  auto put = [&g](int row, int col, const QString& text, const ReportFont& f, int align) {
    g.SetText(row, col, text);
    RdCell_Font(g, row, col, f);
    if (align >= 0) RdAlign(g, row, col, align);
  };
  auto panel = [&](int row, int col, const ReportPanel* p, int align = -1) {
    // An alignment given by the caller wins over the panel's own, as for the title and the two
    // block captions. Without one the panel's code is converted to a cell code.
    put(row, col, p->text(), RdWidgetFont(p), align >= 0 ? align : RdPanelToCell(p->Alignment()));
  };
  // Passing -1 leaves the template cell's alignment untouched, since an input box has no panel
  // code to bring along.
  auto box = [&](int row, int col, const QString& text, const QWidget* w) { put(row, col, text, RdWidgetFont(w), -1); };
  panel(2, 4, PanelTitle, Spread::AlignCenter);
  panel(4, 2, PanelField[0]);
  QString chart = MaskField[0]->Text();
  // Only a number of exactly 13 characters is split: "1234567890123" prints as "123456-7890123".
  if (chart.size() == 13) chart = chart.left(6) + QLatin1Char('-') + chart.right(7);
  box(4, 3, chart, MaskField[0]);
  panel(5, 2, PanelField[1]);
  box(5, 3, TextField[0]->text(), TextField[0]);
  panel(5, 4, PanelField[2]);
  box(5, 5, TextField[1]->text(), TextField[1]);
  panel(5, 6, PanelField[3]);
  box(5, 7, RdDateShown(MaskField[1]->Text()), MaskField[1]);
  panel(7, 2, PanelSub[0], Spread::AlignLeft);
  panel(18, 2, PanelSub[1], Spread::AlignLeft);
  for (int b = 0; b < 2; ++b) {
    const Spread& lines = *SpSub[size_t(b)];
    const int first = b == 0 ? 8 : 19;
    for (int i = 1; i <= lines.MaxRows() && first + i - 1 <= 52; ++i)
      put(first + i - 1, 3, lines.GetText(i, 1), RdCellFont(lines, i, 1), std::max(lines.Format(i, 1).hAlign, 0));
  }
  const Spread& foot = *SpSub[2];
  // Footer row 1 lands on row 49 and row 4 on row 52, the last row cleared at the start. The
  // footer uses columns 2 and 6, the report lines column 3.
  for (int r = 1; r <= foot.MaxRows() && 48 + r <= 52; ++r) {
    put(48 + r, 2, foot.GetText(r, 1), RdCellFont(foot, r, 1), Spread::AlignLeft);
    put(48 + r, 6, foot.GetText(r, 2), RdCellFont(foot, r, 2), Spread::AlignLeft);
  }
}

PageDocument FrmReport::Report_Document() {
  Fill_Plain();
  PageDocument doc;
  Grid_Print(*SpPrint, RdPlainPrint(), &doc);
  return doc;
}

void FrmReport::Fill_B5() {
  Spread& g = *SpB5;
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetText(8, 3, TextField[0]->text());
  g.SetText(8, 7, TextField[1]->text());
  g.SetText(8, 9, RdDateShown(MaskField[1]->Text()));
  // Clinical lines take rows 13 to 20 and finding lines rows 24 to 51. Lines past the eighth and
  // the twenty-eighth are not put on this form. Only texts are copied, not the fonts chosen on
  // screen.
  for (int i = 1; i <= 8 && i <= SpSub[0]->MaxRows(); ++i) g.SetText(12 + i, 2, SpSub[0]->GetText(i, 1));
  for (int i = 1; i <= 28 && i <= SpSub[1]->MaxRows(); ++i) g.SetText(23 + i, 2, SpSub[1]->GetText(i, 1));
}

PageDocument FrmReport::B5_Document() {
  Fill_B5();
  GridPrintOptions o;
  // The sheet is not scaled to the paper, because its cells have to meet the places printed on the
  // form.
  o.fitToPage = false;
  PageDocument doc;
  doc.SetOrientation(QPageLayout::Portrait);
  Grid_Print(*SpB5, o, &doc);
  return doc;
}

void FrmReport::Fill_Single() {
  Spread& g = *vaSpread1;
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), false);
  // Row and column -1 address the whole sheet, so the font and size that follow apply to every
  // cell.
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetFontName(QStringLiteral("바탕체"));
  g.SetFontSize(15);
  g.SetText(4, 3, TextField[0]->text());
  // sex and age only of the patient on screen: a chart number not found prints them empty
  QString sex, age;
  if (PatFound) {
    // Jumin_Sex reads the seventh digit of a registration number, so six zeros are put before the
    // stored digit: 2 becomes "0000002". A result other than 1 or 2 prints no sex.
    const int16_t s = Jumin_Sex(QStringLiteral("000000") + QString::number(PatSexDigit));
    sex = s == 1 ? QStringLiteral("남") : s == 2 ? QStringLiteral("여") : QString();
    age = QString::number(PatAge);
  }
  g.SetText(4, 5, sex);
  g.SetText(4, 7, age);
  g.SetText(5, 3, Trim(TextField[3]->text()));
  g.SetText(5, 7, RdDateShown(MaskField[1]->Text()));
  const double height = Val(Ini_Get(QStringLiteral("single.ini"), QStringLiteral("report"), QStringLiteral("rowheight"), QStringLiteral("0")));
  const Spread& lines = *SpSub[1];
  for (int i = 1; i <= lines.MaxRows() && i + 6 <= g.MaxRows(); ++i) {
    const CellFormat f = lines.Format(i, 1);
    g.SetRowHeight(i + 6, height);
    g.SetText(i + 6, 3, lines.GetText(i, 1));
    // Typeface, size and bold are fixed for this sheet. Only italic, underline, strikeout and the
    // alignment come from the line on screen.
    RdCell_Font(g, i + 6, 3, ReportFont{QStringLiteral("바탕체"), 15, f.italic, true, f.underline, f.strike});
    RdAlign(g, i + 6, 3, std::max(f.hAlign, 0));
  }
}

PageDocument FrmReport::Single_Document() {
  Fill_Single();
  const auto ini = [](const char* key) {
    return Val(Ini_Get(QStringLiteral("single.ini"), QStringLiteral("report"), QString::fromLatin1(key), QStringLiteral("0")));
  };
  // The two margins are read from single.ini at each call, and a missing key counts as 0.
  return Grid_PrintMoved(*vaSpread1, RdPlainPrint(), ini("leftmargin"), ini("topmargin"));
}

// ---------------------------------------------------------------------------------------------
// reading result to the imaging system

void FrmReport::SSCmdPacs_Click() {
  const QString chart = MaskField[0]->Text();
  const QString ymd = MaskField[1]->Text();
  if (PacsBusy) {
    Own_Msg(QStringLiteral("Order 처리중.. 잠시만 기다리세요."), vbOKOnly);
    return;
  }
  PacsBusy = true;
  struct Done {
    // The destructor clears PacsBusy on every return below, so an early exit cannot leave the
    // button blocked. It holds a reference, so it acts on the member itself and not on a copy.
    bool& busy;
    ~Done() { busy = false; }
  } done{PacsBusy};
  if (chart.isEmpty()) return;
  const QString text = Reading_Text({Block_Texts(0), Block_Texts(1)});
  // Without a chart number or any reading text the click ends silently, before an order is looked
  // up.
  if (Trim(text).isEmpty()) return;
  SpTmp->ClearRange(1, 1, SpTmp->MaxRows(), 1, false);
  SpTmp->SetMaxRows(38);
  PacsOrder o;
  if (!Pacs_Order_Newest(Pacs_DbPath(), chart, ymd, cmbPacsEq->currentText(), &o)) {
    Own_Msg(QStringLiteral("Order를 찾을 수 없습니다."), vbOKOnly);
    return;
  }
  const QString head = Setting_DirectorName();
  QStringList f = Pacs_ResultFields(o, chart, Trim(text), head, [] { return Clock_Now().toString(QStringLiteral("yyyyMMddHHmmss")); });
  // the editor's result: status "C", the head doctor also in fields 12, 13 and 24, no English name
  f[3].clear();
  // The list counts from 0 and the field numbers from 1, so fields 12, 13 and 24 are f[11], f[12]
  // and f[23], and the status in f[21] is field 22. These lines must follow Pacs_ResultFields,
  // whose values they replace.
  f[11] = f[12] = f[23] = head;
  f[21] = QStringLiteral("C");
  // The sheet receives a copy of the 38 fields, one per row, while Pacs_Send below is given the
  // list itself. The loop needs a list of at least 38 entries.
  for (int i = 0; i < 38; ++i) SpTmp->SetText(i + 1, 1, f[i]);
  QString err;
  if (!Pacs_Send(PacsProduct, PacsKind::Result, o.key, chart, f, &err))
    Own_Msg(QStringLiteral("판독결과를 보내지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation);
}

}  // namespace qel
