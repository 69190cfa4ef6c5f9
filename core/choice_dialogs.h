// Hand-over records between a window and the modal dialog it opens (the search globals Sel_*,
// NhicCall, XrayCall), the two small choice dialogs that answer through XrayCall, and the folder
// picker that remembers the last folder per title.
//
// A caller clears the record, fills it, shows the dialog with Show_Modal and reads the result back.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace qel {

// --- search hand-over -----------------------------------------------------------------------
inline QString Sel_Code, Sel_Name, Sel_Etc, Sel_Date;
inline int16_t Sel_Kind = 0;
// Empties Sel_Code, Sel_Name and Sel_Etc and sets Sel_Kind to 0 (Sel_Date stays).
void Clear_Sel();

// --- NhicCall: hand-over to the eligibility-query window --------------------------------------
struct NhicCallRecord {
  QString Spare;       // cleared, not used by the present callers
  QString Name;        // patient name
  QString Jumin;       // registration number
  QString Date;        // date text of the query
  int16_t Done = 0;    // -1 when the called window completed its work
  int16_t Spare2 = 0;  // cleared, not used by the present callers
};
inline NhicCallRecord NhicCall;
void Clear_NhicCall();

// --- XrayCall: general hand-over between a window and a dialog -------------------------------
// The members that no present caller uses are kept so that the record clears as the system's does.
struct XrayCallRecord {
  int16_t Num1 = 0;
  int16_t Done = 0;  // -1 when a dialog completed its work
  int16_t Num3 = 0;
  QString Text1;
  int32_t Long1 = 0;
  int16_t Num4 = 0;
  QString Text2, Text3;
  QString Title;  // caption for the dialog ("상병추가", "상병삭제", "상병변경", "일괄복사")
  QString Text4;
  int16_t Num5 = 0, Num6 = 0;
  QString Code;  // first handed value: chart number, or disease code
  QString Name;  // second handed value: patient name, or disease name
  QString Key;   // third handed value: visit date yyyymmdd or another key
  int32_t Kept = 0;  // not cleared by Clear_XrayCall
  int16_t Num7 = 0, Num8 = 0;
  int16_t Choice = 0;  // button chosen in FrmMsg2 or FrmMsg3 (0 none)
};
inline XrayCallRecord XrayCall;
// Empties every text and sets every number to 0, except Kept.
void Clear_XrayCall();

// --- FrmMsg2 "적용 확인" and FrmMsg3 "적용방법 선택" ----------------------------------------------
// Button n (0 or 1) sets XrayCall.Choice to n + 1; every button closes. Escape closes and leaves
// XrayCall.Choice as it was; so does FrmMsg3's cancel button (its third).
class FrmMsgChoice : public QDialog {
  Q_OBJECT
 public:
  QWidget* frmCallMain = nullptr;  // the calling form; the dialog centres over it
  QFrame* Frame_Dr = nullptr;
  QLabel* Label_msg = nullptr;
  std::vector<QPushButton*> Button_Excute;

  void Form_Load();
  void Button_Excute_Click(int index);
  void Button_Excute_KeyDown(int index, int keyCode, int shift);

 protected:
  FrmMsgChoice(const QString& name, const QString& caption, const QStringList& buttons, QWidget* parent);
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool loaded_ = false;
};

class FrmMsg2 : public FrmMsgChoice {
  Q_OBJECT
 public:
  explicit FrmMsg2(QWidget* parent = nullptr);
};

class FrmMsg3 : public FrmMsgChoice {
  Q_OBJECT
 public:
  explicit FrmMsg3(QWidget* parent = nullptr);
};

// --- FrmGetPath, the folder picker --------------------------------------------------------------
// The drive list of the picker: drives as "c:"; on this platform the one-letter folders of QEL_ROOT.
class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveListBox(QWidget* parent = nullptr);
  QString Drive() const;
  // Selects a drive ("c:" or a path beginning with one); false when there is no such drive.
  bool SetDrive(const QString& drive);
};

// The folder list of the picker: the folders from the drive down to Path, then Path's subfolders;
// a double click opens a folder. Paths are system paths ("c:\qel\backup").
class DirListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirListBox(QWidget* parent = nullptr);
  QString Path() const { return path_; }
  // False (and nothing changes) when the folder does not exist.
  bool SetPath(const QString& path);

 private:
  QString path_;
};

class FrmGetPath : public QDialog {
  Q_OBJECT
 public:
  explicit FrmGetPath(QWidget* parent = nullptr);

  DriveListBox* DriveGetPath = nullptr;
  DirListBox* DirGetPath = nullptr;
  QLabel* PanelTitle = nullptr;
  QPushButton* CmdGetPath[2] = {nullptr, nullptr};

  // The purpose of the folder ("백업"): the caption, the title panel and the folder memory follow it.
  QString TitleName() const { return titleName_; }
  void SetTitleName(const QString& title);
  // The chosen folder; empty when the user cancelled.
  QString GetPathString;

  // The file that remembers the last folder of a title.
  static QString Memory_File(const QString& title);

  void Form_Load();
  void DriveGetPath_Change();
  void CmdGetPath_Click(int index);

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  QString titleName_;
  bool loaded_ = false;
  bool changing_ = false;
};

}  // namespace qel
