// The ENT test window FrmEnt ("이비인후과검사"): tympanometry and audiometry as seven-point curves drawn
// by dragging, stored per patient, date, kind, number and ear (table entlab of the file setting 309 +
// ".mdb"), and earlier tests of the same kind and ear overlaid for comparison.
#pragma once
#include <QChartView>
#include <QDialog>
#include <QPointF>
#include <array>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace qel {

class Spread;
class SpreadView;

namespace EntKind {
inline constexpr int Tympano = 0, Audio = 1;
}

// Chart positions to physical units: tympanometry x to daPa, audiometry y to dB.
int Ent_Pressure(double x);
int Ent_Db(double y);

// The seven points of one curve and what the chart shows: the curve being drawn, or overlaid tests.
struct EntSeries {
  QString legend;
  std::array<QPointF, 7> points{};
};

// One chart of the window: a model of series over a chart view. The first series is the curve the
// user drags (tympanometry: x and y, audiometry: y only), kept within the axes.
class EntChart : public QChartView {
  Q_OBJECT

 public:
  EntChart(int kind, QWidget* parent = nullptr);

  int Kind() const { return kind_; }
  std::vector<EntSeries> Series;
  bool LegendShown = false;
  // The style of the audiogram by ear (its list position + 1); tympanometry 1.
  int Style = 1;

  // The default axes and curve of the kind.
  void Default();
  // Moves point i (0 to 6) of the first series, kept within the axes; the chart is drawn again.
  void Point_Move(int i, QPointF to);
  // Draws the chart from the model.
  void Render();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int kind_;
  int drag_ = -1;
};

class FrmEnt : public QDialog {
  Q_OBJECT

 public:
  explicit FrmEnt(QWidget* parent = nullptr);

  QComboBox* CmbEnt = nullptr;
  QComboBox* CmbLR = nullptr;
  QDateEdit* DateEnt = nullptr;
  QComboBox* CmbCnt = nullptr;
  std::array<QToolButton*, 4> CmdEnt{};
  QComboBox* CmbFind = nullptr;
  QToolButton* CmdAll = nullptr;
  Spread* SpOld = nullptr;
  SpreadView* SpOldView = nullptr;
  std::array<EntChart*, 2> ChartEnt{};
  std::array<QLabel*, 2> PnlMenu{};

  void Form_Load();
  // Lists the tests when the patient has changed since the last listing (a drawn curve stays otherwise).
  void Form_Activate();
  void Default_Chart(int kind);
  void Read_List(const QString& chartNo);
  void Read_Data(const QString& chartNo);
  // One transaction; false (with a message) when it failed, the drawn curve kept.
  bool Write_Data(const QString& chartNo);
  bool Delete_Data(const QString& chartNo);
  void Show_Old();
  void CmdEnt_Click(int index);
  void Ticks_Set();
  EntChart* Visible_Chart() const;
  // The date of DateEnt as stored ("yyyy-MM-dd").
  QString Test_Date() const;

 private:
  void DateEnt_Change();
  void CmbLR_Click();
  void CmbEnt_Click();
  void CmbCnt_Click();
  QString listedFor_;
  bool activated_ = false;
  bool listing_ = false;
};

void FrmEnt_Open();
FrmEnt* FrmEnt_Current();
void FrmEnt_Unload();

}  // namespace qel
