// The options window of the DRG programs: the grouper's folder, program and files, the DRG fee
// database, the order of the stay list and the data-copy choice, written back to qel_rer3.ini.
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qel {

// A grouper program name the options accept: a plain file name, no drive, folder or "..".
bool DrgOption_PlainProgram(const QString& name);
// Writes the seven DrgIni_* values to "<program folder>\\qel_rer3.ini"; false when it cannot.
bool DrgIni_Write();

class FrmOption : public QDialog {
  Q_OBJECT

 public:
  explicit FrmOption(QWidget* parent = nullptr);

  std::array<QLineEdit*, 5> TextOption{};
  std::array<QRadioButton*, 2> Option1{};
  QCheckBox* Check_Cp = nullptr;
  std::array<QPushButton*, 2> CmdOption{};

  void Form_Load();
  void CmdOption_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool inRelease_ = false;
};

}  // namespace qel
