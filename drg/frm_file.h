// The DRG file window "파일복사": the claim files of a month listed, a diskette file copied to the
// diskette drive under the agency's name with its labels printed, or an EDI claim handed to the EDI
// client (through the claim program's Claim_Handover).
#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

#include "platform/print/page_document.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qel {

class FrmDRG;
class Spread;

// The entries of a month's EDI claim numbers: characters 7 to 9 of "<yyyymm>???<k>H010" in name order.
QStringList DrgFile_ClaimNumbers(const QString& folder, const QString& month, const QString& kind);
// The listed files with their descriptions: EDI of claim nnn, or diskette "<yyyymm><k>.BD?".
QStringList DrgFile_Entries(const QString& folder, bool edi, const QString& month, const QString& kind, const QString& nnn);
// The file name of an entry: the trimmed text after its first "^".
QString DrgFile_Name(const QString& entry);

class FrmFile : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFile(FrmDRG* main, QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> OptFile{};
  std::array<QComboBox*, 5> CmbFile{};
  QPushButton* CmdOpen = nullptr;
  std::array<QPushButton*, 3> CmdFile{};
  QListWidget* LstFile = nullptr;
  Spread* SpLabel062 = nullptr;

  void Form_Load();
  void OptFile_Click(int index);
  void CmbFile_Click(int index);
  void CmdOpen_Click();
  void ReadClaimNo();
  void ReadFileList(int16_t kind);
  void CmdFile_Click(int index);
  void ReadLabelList();
  // The labels of the listed files laid into SpLabel062 and drawn, one page per seven rows of labels.
  PageDocument LabelDocument();

  bool Edi() const;

 private:
  QString Month() const;
  QString Kind() const;
  FrmDRG* main_;
};

}  // namespace qel
