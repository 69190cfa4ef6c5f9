// "보험심사": the review window in which the clerk picks the period (one month) and the claim kind,
// loads the candidate visits, moves those to recalculate into the second grid and chooses
// "다시계산" (recalculate, then review), "심  사" (review only) or "종  료".
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

class frmSimSaInf : public QDialog {
  Q_OBJECT
 public:
  explicit frmSimSaInf(QWidget* parent = nullptr);

  std::array<QComboBox*, 2> SimComBoDay{};  // "시작일자", "끝 일자" (yyyy-mm-dd)
  QComboBox* Combo1 = nullptr;              // "0.ALL" .. "3.산재"
  QCheckBox* Check1 = nullptr;              // "처방전"
  QCheckBox* Check2 = nullptr;              // "수납적용", shown once Check1 is ticked
  std::array<Spread*, 2> SimSaSpread{};     // candidates, visits to recalculate
  std::array<SpreadView*, 2> SimSaView{};
  QPushButton* SSCommand6 = nullptr;        // loads the candidates
  std::array<QPushButton*, 3> MastCom{};    // selected rows, all rows, clear
  std::array<QPushButton*, 3> Command1{};   // "다시계산", "심  사", "종  료"

  // What the window gives back (the chart reads them after it closed).
  QString Simsa_From, Simsa_To;  // yyyymmdd; empty when closed without a run
  int16_t Simsa_Action = 0;      // 1 recalculate then review, 2 review only, 0 closed
  int16_t KindFilter = 0;        // Combo1's index
  bool Simsa_RxCheck = false, Simsa_PayCheck = false, Simsa_RightStart = false, Simsa_AutoDisDay = false;
  // The second grid's visits: date (column 1), chart number (column 2).
  std::vector<std::pair<QString, QString>> Visits() const;

  void Form_Load();
  void Check1_Click();
  // The candidates of the period into the first grid.
  void SSCommand6_Click();
  // 0 the selected rows (each visit once), 1 every row, 2 empties the second grid.
  void MastCom_Click(int index);
  // button: 1 left, 2 right.
  void Command1_Click(int index, int button = 1);

 protected:
  // A digit typed into a date combo that holds a whole date starts a new date there, wherever the caret
  // stands (as in the calendar boxes), so that typed digits never add to the date shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Period_Read(QString* from, QString* to) const;
  void Grid_Empty(int index);
  void Row_Append(int row);
};

}  // namespace qel
