// FrmPrint ("신상기록부 출력 설정"), the record-sheet print window: a template grid SpPrint in which the
// clinic places the field names ("챠트번호", "수진자", ...) in the cells the values go to, with fonts.
// Shown modally it is the template's designer (fonts, field names, save, load, test print); loaded
// without being shown it is the print engine: the caller sets pText1..pText23 and calls ChartPrint.
#pragma once
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

class FrmPrint : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPrint(QWidget* parent = nullptr);
  ~FrmPrint() override;

  // pText1 to pText23 at 1 to 23 (index 0 unused).
  std::array<QString, 24> pText;
  Spread* SpPrint = nullptr;  // the template grid
  SpreadView* SpPrintView = nullptr;
  QFrame* PnlPrint = nullptr;
  std::array<QComboBox*, 4> CboPrint{};    // font name, style, size, field
  std::array<QPushButton*, 4> CmdPrint{};  // designed template, "불러오기", save, test print
  // The file dialog DialogPrint: the chosen file's system or local path, "" when cancelled. A test
  // puts its own answer here.
  std::function<QString(QWidget* parent)> DialogPrint;

  // Fills every template cell whose text is exactly one of the 23 field names with its pText and
  // prints the grid without border, headings, grid lines, colours and shadows. False and *err on a
  // printer error.
  bool ChartPrint(QString* err = nullptr);

  void Form_Load();
  void CboPrint_Click(int index);
  void SpPrint_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
  void CmdPrint_Click(int index);

  // The field names in the order of the field combo (after its blank entry), and the name of field i
  // (pText i).
  static const QStringList& Field_Items();
  // The clinic's template "c:\qel\chartprint.ss2" and the designed one "c:\qel\spprint.ss2".
  static QString TemplatePath();
  static QString DesignPath();
  // The designed template: captions beside the field cells.
  static void Template_Default(Spread& grid);

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

}  // namespace qel
