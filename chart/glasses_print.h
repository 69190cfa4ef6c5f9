// The glasses prescription of one eye examination (a pair of rows of an eye grid) on the SRP-770
// label printer, the default page printer or a POS printer port, and the right clicks of the chart's
// exam grids that print it, open the growth chart or the measurement graph and keep the grids' layouts.
#pragma once
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace qel {

class PageDocument;
class Spread;
class frmchart;

// The cells of one examination taken for the print (each six display bytes).
struct GlassesCells {
  int count = 0;                             // chosen columns (setting 193), at most 20
  std::vector<QString> head, first, second;  // index 0 .. count - 1
  QString side1, side2;                      // "좌" / "우", swapped when setting 275 starts with 1
  QString examDate;
};

// The column numbers of setting 193, in print order; empty when it names none. More than 20 are
// cut to the first 20.
std::vector<int> Glasses_Columns();
// The cells of the pair that starts at firstRow; cells beyond the grid's last row are blank.
GlassesCells Glasses_Capture(const Spread& grid, int firstRow, const std::vector<int>& columns);

// The work-grid lines (text, kind "B", "H", "D" or "") of the fixed label layout (A) or the
// general one (B).
using GlassesLines = std::vector<std::pair<QString, QString>>;
GlassesLines Glasses_LinesA(const GlassesCells& c, const QString& name, const QString& chartNo);
GlassesLines Glasses_LinesB(const GlassesCells& c, const QString& name, const QString& chartNo);
// Appends one row (text, kind) to the print host's work grid.
void PrintTmp_AddRow(Spread& spTmp2, const QString& text, const QString& kind);
// Encodes the work grid's rows into the SRP-770 command buffer (emptied first). blocks: the value
// blocks of layout B (ignored for A).
void Glasses_SrpEncode(const Spread& spTmp2, bool layoutA, int blocks);
// The page print's document and the port print's bytes.
PageDocument Glasses_PageDoc(const GlassesCells& c, const QString& name, const QString& chartNo);
QByteArray Glasses_PortBytes(const GlassesCells& c, const QString& name, const QString& chartNo);
// Whether a name typed for a printer port may be written: "LPT1" to "LPT3" (a final "." allowed)
// or a printer share "\\host\printer". Anything else (a file path) is refused.
bool PrinterPort_Allowed(const QString& name);

// Prints the prescription of the pair that starts at firstRow on the device settings 472 and 194
// choose. Nothing is printed when setting 193 names no column; failures are shown to the user.
void Glasses_Print(const Spread& grid, int firstRow, const QString& name, const QString& chartNo);

// The right click of the chart's exam grids. which: 0 LabEtcSp, 1 SpWideLabetc, 2 PersonSpread
// (index 2 or 3).
enum class ExamGridKind { LabEtc = 0, Wide = 1, Person = 2 };
void ExamGrid_RightClick(frmchart& w, ExamGridKind which, int index, int clickType, int col, int row);
// Connects the right clicks of LabEtcSp, SpWideLabetc and PersonSpread(2), (3).
void Glasses_Wire(frmchart& w);

}  // namespace qel
