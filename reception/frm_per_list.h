// frmPerList ("이름색인"): finds patients by chart number, name, resident number, subscriber name
// or subscriber resident number and hands the chosen one back in Sel_Code and Sel_Name. The caller
// puts a name into Sel_Name (or leaves it empty), empties Sel_Code and shows it modally.
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;

namespace qel {

class Spread;
class SpreadView;

// The grid's search by box (0 chart number, 1 name, 2 resident number, 3 subscriber name,
// 4 subscriber resident number): the grid cleared to 30 rows, then one row per patient (at most
// 301), chart number, name, resident number, subscriber name and number, with showLast the last
// visit in column 6, then telephone and address. The text reaches the query as a bound value.
// Returns the number of patients listed; 0 also when the patient database cannot be read.
int PerList_Search(Spread& grid, int box, const QString& text, bool similar, bool showLast);

// "c:\qel\persrch.ini": line 1 Check1, line 2 Check2.
inline const QString kPerSrchIni = QStringLiteral("c:\\qel\\persrch.ini");

class frmPerList : public QDialog {
  Q_OBJECT

 public:
  explicit frmPerList(QWidget* parent = nullptr);

  std::array<QLineEdit*, 5> NmText{};
  QCheckBox* Check1 = nullptr;  // "유사이름 찾기"
  QCheckBox* Check2 = nullptr;  // "최근내원 표시"
  Spread* PersonListSpread = nullptr;
  SpreadView* PersonListSpreadView = nullptr;

  void Form_Activate();
  void NmText_KeyDown(int index, int keyCode);
  void Check1_Click();
  void Check2_Click();
  // Double click (row above 0) or Enter on the active row: a row with a chart number is chosen.
  void PersonListSpread_Pick(int row);
  void Form_Unload();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool activated_ = false;
  bool unloaded_ = false;
};

}  // namespace qel
