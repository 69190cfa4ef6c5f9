// The panel "디스켓복사" of the diskette tab: the claim files of a chosen claim listed, one copied to a
// diskette, another drive or a CD file name, diskette labels printed on the page printer or the text
// printer, and the claim-file viewer started. The names, targets, labels and copy are plain functions;
// DiskCopyPanel adds the panel's controls to the claim window and joins its events to them.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/print/page_document.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;
class frmAskInf;

// What the panel's lists choose: the year and month texts ("2008년", "03월"), the claim type (index of
// ComboCopy: 일반청구, 보완청구, 추가청구, 누락청구), the care form ("입원", "외래", "정신과입원",
// "정신과외래", "정신과낮병동"), the week text ("0 : 월단위통합", "2주 : ...") and the insurance
// ("건강보험", "의료보호", "" none).
struct DiskCopyChoice {
  QString year, month;
  int claimType = 0;
  QString careForm, week, insurance;
};

// The first file number of a care form: 51 inpatient, 01 outpatient, 31 day ward.
int DiskCopy_FirstNumber(const QString& careForm);
// The system path of claim file `number` of the choice (setting 41, the claim type's folder part).
QString DiskCopy_FileName(const DiskCopyChoice& c, int number);
// A file cell: the institution code and the file's extension (".M" shown as ".C") in 20 characters,
// then the file's path.
QString DiskCopy_CellText(const QString& path);
// The cells of the choice's files that exist, from its first number on to the first one missing
// (40 at most).
QStringList DiskCopy_FileCells(const DiskCopyChoice& c);
// The label entries of the claim month and type: for the seven claim kinds, one per file that exists
// in an unbroken run from the kind's first number: the label text with "(n OF count)" in 50
// characters, the institution code, the extension letter (".C" for ".M") and the two-digit number.
QStringList DiskLabel_Entries(const DiskCopyChoice& c);

// The copy's target for a file cell and the drive ("A:\"): the drive, the institution code and the
// extension (M files as C, the day ward's M3x as C5x), or in CD mode the CD file name ending ".sam".
// Empty with *refused when the name would not stay a plain file name on that drive.
QString DiskCopy_Target(const QString& cell, const QString& drive, const DiskCopyChoice& c, bool cd,
                        QString* refused = nullptr);
// Copies the file whole (a target that exists is replaced only once the copy is complete). False
// when the source is missing or the target cannot be written (*why then names the file and the reason).
bool DiskCopy_File(const QString& source, const QString& target, QString* why = nullptr);

// The labels of the entries on the page printer, from sheet position `start` (1 to 8): character
// units, 바탕체 9, eight labels to a sheet.
PageDocument DiskLabel_Document(const QStringList& entries, int start, const QString& year, const QString& month);
// The text-printer label of one entry, code page 949, ending with the printer's closing sequence.
QByteArray DiskLabel_Text(const QString& entry, const QString& year, const QString& month);

// The panel's controls beside the window's own (Comboy, Combom, ComboCopy, Comboipwe, the drive
// options and CmdDisk), and their events.
class DiskCopyPanel : public QObject {
  Q_OBJECT

 public:
  explicit DiskCopyPanel(frmAskInf& w);

  QComboBox* ComboWeek = nullptr;
  QListWidget* Listd = nullptr;
  Spread* CopySpread = nullptr;
  SpreadView* CopySpreadView = nullptr;
  QListWidget* labellist = nullptr;
  std::array<QLabel*, 8> panel{};
  QPushButton* comlabel = nullptr;
  QPushButton* SSCommand1 = nullptr;

  DiskCopyChoice Choice() const;
  void Comboy_Click();  // also Combom
  void Refresh();
  void CopySpread_ButtonClicked(int col, int row, int buttonDown);
  void panel_Click(int index);
  // The sheet position chosen (1 to 8).
  int StartPosition() const { return start_; }
  void comlabel_Click();
  void SSCommand1_Click();
  void CmdDisk_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QStringList SelectedEntries() const;
  frmAskInf& w_;
  int start_ = 1;
};

// Adds the panel to the window's diskette tab (once) and returns it; the window owns it.
DiskCopyPanel* DiskCopy_Install(frmAskInf& w);

}  // namespace qel
