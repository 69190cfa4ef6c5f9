// The claim-file viewer's one window: a diskette tab and an EDI tab whose choices name the month's
// claim file, the settings tab (eye_setup.ini) and the exit tab; the statement grids of every form
// version lie stacked on each tab and a load shows the set of the file's version. The EDI lists of forms
// 060 to 066 are read here; the other reads and the statement displays go through Eye_Hooks.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <map>

#include "viewer/eye_files.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;
class frmAskEye_Bun;

// The partial-read range dialog: "일련번호" from / to, "확인" and "취소". Hidden, not destroyed, between
// uses so that the boxes keep the last range; its close box destroys it.
class frmOpen : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpen(frmAskEye_Bun* owner);
  std::array<QLineEdit*, 2> Text1{};
  std::array<QPushButton*, 2> CmdOpen{};
  void CmdOpen_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  frmAskEye_Bun* owner_;
};

class frmAskEye_Bun : public QWidget {
  Q_OBJECT

 public:
  explicit frmAskEye_Bun(QWidget* parent = nullptr);
  ~frmAskEye_Bun() override;

  static QString Base_Caption() { return QStringLiteral("Diskette, EDI 청구 화면보기 [Ver:066 & 일자별]"); }

  // Members the readers and displays share.
  double Edi_Open1 = 1, Edi_Open2 = 99999;
  bool Edi_Open_B = false;
  QString Sam_ver, SamDisk_ver, SamDisk_ver2;
  QString Sam_Unit;  // claim-unit code of the file last examined, by either tab

  QTabWidget* SSIndexTab1 = nullptr;
  std::array<QComboBox*, 7> CmbDisk{}, CmbEDI{};
  std::array<QLineEdit*, 3> TextDisk{}, TextEDI{}, SetupText{};
  QComboBox* SetupCombo = nullptr;
  QCheckBox* chk_bubun = nullptr;
  QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
              *SSCommand5 = nullptr;
  QListWidget* FileEDI = nullptr;
  QPointer<frmOpen> FrmOpen;

  // The grids by their names, "SpEdi62(1)", "SpDisk(0)", "spErrTD"; nullptr for an unknown name.
  Spread* Grid(const QString& name) const;
  SpreadView* View(const QString& name) const;
  Spread* SpEdi(int i) const { return Grid(QStringLiteral("SpEdi(%1)").arg(i)); }
  Spread* SpEdi6_(int i) const { return Grid(QStringLiteral("SpEdi6_(%1)").arg(i)); }
  Spread* SpEdi62(int i) const { return Grid(QStringLiteral("SpEdi62(%1)").arg(i)); }
  Spread* SpEdi66(int i) const { return Grid(QStringLiteral("SpEdi66(%1)").arg(i)); }
  Spread* SpDisk(int i) const { return Grid(QStringLiteral("SpDisk(%1)").arg(i)); }
  // Shows or hides a grid's view.
  void Grid_Show(const QString& name, bool visible);
  bool Grid_Visible(const QString& name) const;

  // The start-up: settings, lists, layouts, claim numbers, then the command line (words DISK or EDI,
  // year text, month text).
  void Form_Load(const QString& commandLine = QString());
  // The EDI claim file a claim program chose (its path, as the claim program names it): its folder,
  // claim type, insurer kind, visit type, week and claim number chosen on the EDI tab and the file
  // read. False when the name is no EDI claim file's (nothing changed) or the file is not there (the
  // choices then stand on its folder and kinds, with nothing read).
  bool EdiFile_Choose(const QString& path);
  void Fill_ViewerCombos();
  void CmbDisk_Click(int index);
  void CmbEDI_Click(int index);
  EdiChoice Edi_Choice() const;
  DiskChoice Disk_Choice() const;
  void EdiFile_List();
  // Tells that no claim file of the choices is there (tried: the file name looked for, or the folder).
  void ClaimFile_Missing(const ClaimFileTried& tried);
  QString Select_EDI_Fn() const;
  void EdiFile_Version();
  void DiskFile_Version();

  // Read buttons: disabled for the whole load; a second read never starts while one runs.
  void SSCommand1_Click();
  void SSCommand3_Click();
  void EdiList_Load();
  // A claim file refused (cannot be read, empty, damaged, of another claim): every panel of the EDI tab
  // emptied (list, line stores, header cards, statement grids hidden), then the message told.
  void EdiTab_Refuse(const QString& message);
  // The same emptying without a message (no claim file of the choices: ClaimFile_Missing tells it).
  void EdiTab_Empty();
  // The list reader of forms 060 to 066 (the version decides fields, grids and header card).
  void EdiList_Read0660();
  // The range of a read: the range dialog when "부분읽기" is ticked (false when it was not confirmed),
  // else every statement.
  bool EdiRange_Ask();
  // Header buttons "청구서 확인".
  void SSCommand4_Click();
  void SSCommand2_Click();
  // "저  장": eye_setup.ini written anew.
  void SSCommand5_Click();
  void SpEdi6__RightClick(int index);
  // The claim folders into qel_eye.dsk and qel_eye.edi.
  void State_Write();
  // The exit tab: the state files, then the program ends.
  void Exit_Tab();
  void About_Show();

  // True while a claim file is being read by this window.
  bool Reading() const { return reading_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build_Tabs();
  Spread* Add_Grid(QWidget* page, const QString& name, int left, int top, int width, int height);
  void Place_Grid(const QString& name, const QString& at, int dx = 0, int dy = 0);
  void Grid_Layouts();
  void Rebuild_PatientKinds(QComboBox* kinds, const QStringList& items);
  bool Combo_SetText(QComboBox* combo, const QString& text);

  std::map<QString, std::pair<Spread*, SpreadView*>> grids_;
  bool reading_ = false;
  bool loading_ = false;
  int edi4Height_ = 0, edi5Height_ = 0;
};

}  // namespace qel
