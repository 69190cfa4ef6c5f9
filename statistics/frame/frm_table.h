// The statistics program's main window FrmTable: a strip of nine menu buttons at the top-left corner
// of the screen. Its load is the program's start-up (window-handle file, settings of the first
// doctor's database, print margins, title, access lock); its closing saves the margins and removes
// the handle file. The statistics windows open non-modally through the menu hooks that their own
// parts install (TableProgram_Hooks lists them).
#pragma once
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "statistics/frame/tbl_printer_dialog.h"

class QPushButton;

namespace qel {

class FrmSetup;

// The window-handle file other programs find the statistics program by.
inline const QString Tbl_HwndFile = QStringLiteral("c:\\qel\\hwndtbl.ini");

// The statistics windows of the menu, each shown non-modally over the main window (given): made the
// first time, brought forward when it is open already (Tbl_ShowWindow does both).
struct TblMenuHooks {
  std::function<void(QWidget* main)> FrmTbl1_Show;  // "서 식 출 력": patient documents
  std::function<void(QWidget* main)> FrmTbl2_Show;  // "약품, 수가": drugs and fees
  std::function<void(QWidget* main)> FrmTbl3_Show;  // "진 료 현 황": treatment statistics
  std::function<void(QWidget* main)> FrmTbl4_Show;  // "수 입 현 황": income
  std::function<void(QWidget* main)> FrmTbl5_Show;  // "청 구 현 황": claim statistics
  std::function<void(QWidget* main)> FrmTbl6_Show;  // "D M 발 송": direct mail
};
inline TblMenuHooks Tbl_MenuHooks;

// Shows the statistics window of class W over the main window: the first call makes it (a window of
// its own owned by the main window, so that it goes with the program without its closing steps),
// later calls show it again and bring it forward.
template <class W>
W* Tbl_ShowWindow(QWidget* main) {
  W* w = nullptr;
  if (main)
    for (QObject* o : main->children())
      if ((w = dynamic_cast<W*>(o))) break;
  if (!w) {
    w = new W(main);
    w->setWindowFlag(Qt::Window, true);
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

class FrmTable : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTable(QWidget* parent = nullptr);
  ~FrmTable() override;

  // The settings databases of the install folder ("setup*.mdb") in name order: their positions are
  // the settings-database numbers.
  QStringList File1;
  TblCommonDialog CmDlgMain;
  std::array<QPushButton*, 9> Com_Menu{};
  FrmSetup* frmSetup = nullptr;  // loaded at start-up, kept

  enum class Start { Ready, Refused, NoSettings };
  // The start-up: window at the top-left corner, handle file, today's year and month, department
  // list, settings of database 0 (clear passwords of every settings database stored hashed first),
  // print margins, title, and the access lock when setting 105 holds a password. Ready: show the
  // window. Refused (the lock was cancelled or five wrong passwords) and NoSettings (the settings or
  // fee database could not be read, named in a message) end the program; the handle file is removed.
  Start Form_Load();
  // "Qelsoft 통계 - " + setting 12.
  void Title_Set();
  void Com_Menu_Click(int index);
  // The closing steps (once): margins saved, handle file removed. Then the program ends.
  void Form_Unload();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool unloaded_ = false;
};

}  // namespace qel
