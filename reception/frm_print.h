// FrmPrint, the record-sheet print window: a template grid in which the clinic lays out its chart
// cover with the field captions ("챠트번호", "수진자", ...) in the cells the values go to.
// ChartPrint puts pText1..pText23 into those cells and prints the grid; shown on its own it is the
// window in which the template is prepared, saved and test-printed.
#pragma once
#include <QDialog>
#include <array>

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
  Spread* ChartSpread = nullptr;  // the template grid
  SpreadView* ChartSpreadView = nullptr;
  QPushButton* CmdSave = nullptr;
  QPushButton* CmdPrint = nullptr;
  QPushButton* CmdClose = nullptr;

  // Fills every template cell whose text is one of the 23 captions with its pText and prints the
  // grid without border, headings, grid lines, colours and shadows. False and *err on a printer error.
  bool ChartPrint(QString* err = nullptr);

  // Where the clinic's template is kept, and the template the window starts with without one.
  static QString TemplatePath();
  static void Template_Default(Spread& grid);

 private:
  void CmdSave_Click();
  void CmdPrint_Click();
};

}  // namespace qel
