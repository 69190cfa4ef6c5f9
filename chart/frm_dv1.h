// The pregnancy record window FrmDv1: one gynaecological and pregnancy record per patient (table prgdata
// of the file of setting 271), its caption the gestational age on the visit date. Works on Cur_ChartNo and
// Cur_Ymd, which the caller sets first.
#pragma once
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace qel {

class MaskEdBox;

class FrmDv1 : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDv1(QWidget* parent = nullptr);

  std::array<MaskEdBox*, 4> MaskDv{};   // EDC, LMP, PMP, LD
  std::array<QLineEdit*, 11> TextDv{};  // 초경, 폐경, Para 1-6, 피임, 결혼, PAP
  std::array<QPushButton*, 3> CmdDv{};  // 0 저장, 2 종료 (1 unused)

  void Form_Load();
  // Re-reads the boxes only when the patient has changed since they were read, so that typed work
  // survives switching between windows.
  void Form_Activate();
  void Clear_PrgData();
  // False when the database or the table cannot be read (the boxes stay as they are).
  bool Read_PrgData(const QString& chartNo);
  // Stores the boxes as the patient's row in one transaction; a date box that is no real day is not
  // written and is named in a message. False (with a message) when the save failed or there is no
  // chart number (nothing written).
  bool Write_PrgData(const QString& chartNo);
  // Sets the caption to the gestational age on Cur_Ymd, or empties it when none can be given.
  void Show_GestAge(const QString& edc);
  void CmdDv_Click(int index);
  // Enter, Down and Up travel; Enter or Down in the LMP box fills an empty EDC first. True when used.
  bool Box_KeyDown(QWidget* box, int keyCode);

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Boxes_Refresh();
  QList<QWidget*> Travel_Order() const;
  QString readFor_;
  bool loaded_ = false;
};

// Loads the window hidden for Cur_ChartNo and Cur_Ymd and gives back its caption, trimmed (the chart's
// pregnancy line at visit opening).
QString FrmDv1_Caption();
// Shows the window (one at a time) modeless or modal.
void FrmDv1_Open(bool modal);
// Closes the open window, if any, without saving.
void FrmDv1_Unload();
// True when the patient is not a man, or the user answers Yes to opening a woman's record (named by
// `record`, which is also the question's title) for a man.
bool Dv_ManAsked(const QString& chartNo, const QString& record);

}  // namespace qel
