// FrmOldSlip, the old-slip window: a patient's past charts outside the chart window, opened from
// the reception's right-click. It holds the visit list with amounts, the month grid of visits, the
// past-chart grid with its three lists, and keeps its place on the screen between sessions.
#pragma once
#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// True while the reception has the window open.
inline bool OldSlip_Open = false;

class FrmOldSlip : public QWidget {
  Q_OBJECT

 public:
  explicit FrmOldSlip(QWidget* parent = nullptr);

  // The chart number shown, set by the opener before the window is shown or refreshed.
  QString SlipChartno;

  Spread* PersonSpread4 = nullptr;
  Spread* chtmonth = nullptr;
  Spread* ChtSp10 = nullptr;
  std::array<QComboBox*, 3> SlipComBo{};
  QPushButton* SSCommand6 = nullptr;
  SpreadView* PersonSpread4View = nullptr;
  SpreadView* chtmonthView = nullptr;
  SpreadView* ChtSp10View = nullptr;

  // Places the window and loads the grid layouts; each list on its first item.
  void Form_Load();
  // Loads the visit list, the month marks, the month in work and the past chart of SlipChartno.
  void Form_Activate();
  void Form_KeyDown(int keyCode, int shift);
  // Saves the position (while OldSlip_Open) and clears OldSlip_Open.
  void Form_QueryUnload();
  void chtmonth_Click(int col, int row);
  void SSCommand6_Click();
  // Layout loads so far (a refresh for another patient loads none).
  int LayoutLoads = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void Load_Past(const QString& yymm);
  bool backFromModal_ = false;
};

// Opens the window for the chart number with the caption or, when it is open, refreshes it for
// that patient (the reception's right-click).
void FrmOldSlip_Open(const QString& slipChartno, const QString& caption);
// The open window (null when none).
FrmOldSlip* FrmOldSlip_Instance();

}  // namespace qel
