// The usage dialog: composes a drug row's usage code or a procedure row's condition code for
// column 5 of the chart's order grid, and edits the usage code lists and the hot keys. The chart
// loads it hidden at start, so YbText_Out answers before it is first shown.
#pragma once
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "desk/prescription/usage_codes.h"

class QTabWidget;
class QRadioButton;
class QLineEdit;
class QLabel;
class QListWidget;
class QCheckBox;
class QSpinBox;
class QPushButton;
class QComboBox;

namespace qel {

class Spread;
class SpreadView;

// The site, specimen and department items of the site selection ("00.      조건없음" ...); the chart
// fills it at start.
inline QStringList Site_List;

class FrmSlipYb : public QDialog {
  Q_OBJECT

 public:
  // orders: the chart's order grid, which "확 인" writes into.
  explicit FrmSlipYb(Spread* orders, QWidget* parent = nullptr);

  // Set by the caller before showing.
  int16_t CurYb = 0;    // 0 conditions page, 1 usage page
  QString YbText;       // column 5 of the row
  int SlipRow = 0;      // the row; 0 = every drug row without a usage
  // Called after the selection list was reloaded (the chart's hot-key tables).
  std::function<void()> OnYbSelRead;

  UsageLists Lists;

  QString YbText_Out(int part, const QString& code) const { return qel::YbText_Out(Lists, part, code); }
  void Read_Yb();
  bool Write_Yb();
  void Read_YbSel();
  bool Write_YbSel();
  void Clear_Yb();
  void s_Display_Action();
  // The codes of the pages as they stand.
  QString UsageCodeNow() const;
  QString ConditionCodeNow() const;
  void Ok();
  void SaveHotKeys();

  QTabWidget* TabYb;
  std::array<QRadioButton*, 4> OptionYb1;
  QLineEdit* txtSTime;
  QLabel* lbSTime;
  QListWidget* ListYb1;
  std::array<QCheckBox*, 3> CheckYB;
  std::array<QCheckBox*, 2> CheckSusul;
  QSpinBox* textwd;
  std::array<QLineEdit*, 6> TextYb2;
  std::array<QPushButton*, 3> CmdYb2;
  std::array<QComboBox*, 3> ComboYb2;
  std::array<QListWidget*, 2> ListYb2;
  Spread* SpYb3;
  Spread* SpYbHot;
  QPushButton* CmdYb3;
  QPushButton* CmdYbHot;
  std::array<QPushButton*, 2> CmdYb;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void SelectByCode(const QString& code);
  void PickSelection(int row);
  void AddSelection();
  void DeleteSelection();
  void ResetUsage();
  void OptionChanged();
  Spread* orders_;
  bool filling_ = false;
};

}  // namespace qel
