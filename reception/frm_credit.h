// FrmCredit ("신용카드 수납액"): beside a payment row whose card flag was just switched on, the row's
// amount. Nothing reads the amount back.
#pragma once
#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace qel {

class MaskEdBox;

class FrmCredit : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCredit(QWidget* parent = nullptr);

  QLabel* LblCredit = nullptr;
  MaskEdBox* MskCredit = nullptr;
  QPushButton* CmdCredit = nullptr;

  void CmdCredit_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Where the window goes (screen pixels): the grid's left within its window plus 570 twips, the
// grid's top plus the click's height in the grid (twips) plus 480 twips.
QPoint FrmCredit_Place(const QWidget* grid, int mouseYTwips);
// Shows the window modally at the place with the amount as the row's cell shows it.
void FrmCredit_Show(QWidget* parent, const QString& amount, const QPoint& place);

}  // namespace qel
