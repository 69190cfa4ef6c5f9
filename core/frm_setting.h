// The settings window frmsetup: the settings of every settings file of the workstation side by side
// (one row per setup code, one column per file), each edited cell stored at once into its file, and
// the two maintenance tabs of the database files (repair, compaction and backup; a year's files).
// It is the main window of the settings program and opens modally from the chart window.
//
// Password settings (Setting_IsPassword) are never shown: their cells show a mask, and a new value
// is typed into a masked entry and stored as Password_Hash. Setting 554 shows what its file holds;
// its label says which value the programs use whatever is stored.
#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/db/database.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;

// Settings files of the grid: file n (1 to 10) of column n + 1.
inline constexpr int Setup_FileCount = 10;
// "c:\qel\setup.mdb" for n = 1, else "c:\qel\setup" + n + ".mdb".
QString Setup_FilePath(int n);
// What a password cell shows for a stored password; an empty setting shows nothing.
inline const QString Setup_PasswordMask = QStringLiteral("********");

// Stores one setting into a settings file (path with ".mdb"): the row of the code is changed, or
// added when missing; the value is fitted to the 50-character field (Str_FixWidth at width 0: an
// empty value becomes one blank) and keeps its letter case. False when the file or its table cannot
// be written (nothing stored; *err, when given, says why); nothing is reported.
bool Setup_StoreRow(const QString& file, int code, const QString& value, DbError* err = nullptr);
// Several rows (code, value) stored as Setup_StoreRow stores one, all in one transaction: all or none.
bool Setup_StoreRows(const QString& file, const std::vector<std::pair<int, QString>>& rows, DbError* err = nullptr);
// The message of a setting that could not be stored: the file, the code with its label and the reason.
QString Setup_StoreMessage(const QString& file, int code, const DbError& e);
// The value as Setup_StoreRow writes it.
QString Setup_FitValue(const QString& value);

class frmsetup : public QWidget {
  Q_OBJECT

 public:
  explicit frmsetup(QWidget* parent = nullptr);
  ~frmsetup() override;

  QTabWidget* SSTab1 = nullptr;

  // Tab 0 " Setup 설정"
  Spread* vaSpread1 = nullptr;  // rows = setup codes 1..700; column 1 the label, 2..11 the files
  SpreadView* vaSpread1View = nullptr;
  QLineEdit* Text1 = nullptr;   // search (F1)
  Spread* Sp2 = nullptr;        // search results; row heading = code
  SpreadView* Sp2View = nullptr;
  QLabel* SSPanel2 = nullptr;
  QPushButton* SSCommand2 = nullptr;  // "삭     제"

  // Tab 1 " Database 복구"
  QComboBox* Combo2 = nullptr;  // Setup 정보
  QComboBox* Combo1 = nullptr;  // Database 종류
  QLineEdit* Text3 = nullptr;   // 백업 디렉토리
  Spread* vaSpread3 = nullptr;  // found files
  SpreadView* vaSpread3View = nullptr;
  Spread* vaSpread2 = nullptr;  // work list
  SpreadView* vaSpread2View = nullptr;
  QPushButton* SSCommand1 = nullptr;  // "전부 넘기기"
  QPushButton* SSCommand5 = nullptr;  // "전부 지우기"
  QPushButton* SSCommand3 = nullptr;  // "복구하기"
  QPushButton* SSCommand4 = nullptr;  // "복구,압축하기"
  QPushButton* SSCommand6 = nullptr;  // "압축,백업하기"

  // Tab 2 " Database 생성"
  QComboBox* Combo4 = nullptr;  // Setup 정보
  QComboBox* Combo3 = nullptr;  // Database 종류
  QComboBox* Combo5 = nullptr;  // 생성 년도
  QPushButton* SSCommand7 = nullptr;  // "자 료 생 성"

  void Form_Load();
  void Form_Activate();
  // The window's keys, seen before its controls: Ctrl+I the About window, F1 the search box.
  // True when the key was used.
  bool Form_KeyDown(int keyCode, int shift);

  // Tab 0
  // Stores the edited cell (col 2..11, row = code) as the user left it in the grid.
  void vaSpread1_Change(int col, int row);
  void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow);
  // A password cell (double click or Enter): asks the new password masked and stores its hash.
  void Password_Edit(int col, int row);
  void Text1_KeyPress(int keyAscii);
  void Sp2_Click(int col, int row);
  void SSCommand2_Click();
  // Reads the settings files into columns 2..11.
  void Grid_ReadFiles();

  // Tab 1 and 2
  void SSTab1_Click(int tab);
  void Combo1_Click();
  void Combo2_Click();
  void vaSpread3_DblClick(int col, int row);
  void vaSpread2_DblClick(int col, int row);
  void SSCommand1_Click();
  void SSCommand5_Click();
  void SSCommand3_Click();
  void SSCommand4_Click();
  void SSCommand6_Click();
  void SSCommand7_Click();

  // The value the grid holds for a file column and code: the stored text (a password's hash too).
  QString Stored(int col, int code) const;
  bool Closed() const { return closed_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Build_Tab0();
  void Build_Tab1();
  void Build_Tab2();
  void Grid_Design();
  void Grid_ReadColumn(int col);
  void Hira_Read();
  void Cell_Show(int col, int code);
  QString Column_File(int col) const;
  bool Column_EnsureFile(int col);
  // Stores into the column's file; a failure is told and the cells show what the file holds.
  bool Store(int col, int code, const QString& value);
  bool Store(int col, const std::vector<std::pair<int, QString>>& rows);
  void Certification_Preset(int col);
  void Maint_Prepare();
  void Maint_Run(bool repair, bool compact);
  void Search_Jump(int code);

  QString stored_[Setup_FileCount + 2][701];  // [col][code], as the files hold them
  QString caption_;
  bool loaded_ = false;
  bool activated_ = false;
  bool closed_ = false;
  bool lastJump_ = false;
  bool filling_ = false;
};

}  // namespace qel
