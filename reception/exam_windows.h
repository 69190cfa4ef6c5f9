// The measurement graph window "Graph" and the growth chart window "성장곡선", opened from the
// measurement and eye-exam grids of the chart window and of the reception window.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <array>

#include "reception/exam_charts.h"

class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace qel {

class PlotView;
struct PlotData;
class Spread;
class SpreadView;

// Draws a chart model's curves against their own x values (the growth chart). Legend texts of
// empty titles are left out.
void Chart_Render(QChart& chart, const ChartModel& model);
// The measurement graph's model as the chart renderer draws it: its type code's kind (the even
// codes with depth) over its row labels.
PlotData Graph_Plot(const ChartModel& model);

class FrmGraph : public QDialog {
  Q_OBJECT

 public:
  explicit FrmGraph(QWidget* parent = nullptr);

  QLabel* PnlPer = nullptr;
  QTabWidget* TabGrp = nullptr;
  std::array<Spread*, 4> PersonSpread{};  // 2 and 3
  std::array<QListWidget*, 2> Listgrp{};
  std::array<QRadioButton*, 2> Optgrp{};
  QLineEdit* Textgrp = nullptr;
  std::array<QToolButton*, 2> UpDowngrp{};  // up, down
  std::array<QPushButton*, 2> Cmdgrp{};     // "종  료", "적  용"
  PlotView* ChartGrp = nullptr;
  int TypeBase = 2;
  ChartModel Drawn;  // what the chart shows

  void Graph_Items_Fill(int tab);
  void Graph_Chart_Draw(int tab);
  void Form_Activate();
  void UpDown(bool up);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool activated_ = false;
};

// Opens the graph modal on tab 0 (measurements) or 1 (eye exams) with copies of the caller's two
// grids; caption: the patient line.
void Graph_PersonData_Show(QWidget* caller, const Spread& basic, const Spread& eye, int tab, const QString& caption);

class FrmGrowth : public QWidget {
  Q_OBJECT

 public:
  explicit FrmGrowth(QWidget* parent = nullptr);
  ~FrmGrowth() override;

  QString Form_ChtNo, Form_Id, Form_Nm;
  QPointer<Spread> DataSp;

  QWidget* PanelTitle = nullptr;
  QWidget* PanelCheck = nullptr;
  QWidget* PanelData = nullptr;
  std::array<QCheckBox*, kGrowthMeasures> ChkSelect{};
  QCheckBox* ChkChamgo = nullptr;
  std::array<QRadioButton*, 2> optMonth{};
  QChartView* ChartG = nullptr;
  std::array<Spread*, 2> SpG{};

  GrowthRef Ref;
  GrowthPatient Patient;
  ChartModel Drawn;

  void Read_Data();
  void Read_DefData(int sexCode);
  void Read_DefChart();
  GrowthView View() const;
  // The closing: the view and the drawn curves' colours into the INI.
  void Form_Unload();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool loaded_ = false, unloaded_ = false;
  GrowthView view_;
};

// The growth chart's reference database.
QString Growth_DbPath();
// Opens the growth chart (not modal) on the caller's measurement grid and returns it.
FrmGrowth* Growth_Show(QWidget* caller, Spread& data, const QString& chartNo, const QString& residentNo,
                       const QString& name);

}  // namespace qel
