// The About window: the program's version and the institution's identification from the main
// settings file.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>

#include "core/app_build.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qel {

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAbout(QWidget* parent = nullptr);

  // The calling form, set before the window is shown: the window centres itself over it.
  QWidget* frmx = nullptr;

  // The trimmed value of a setting of the main settings file as typed; "" when the file or the row
  // is missing or a step fails. Never reports.
  static QString aboutSetupCheck(int16_t code);

  // The version line of a program build from its major, minor and revision numbers: "Version : 1.2.3",
  // or the build date of the statistics program and the claim-file viewer.
  static QString Version_Line(AppBuild build, int major, int minor, int revision);
  // The identification text: an empty first line, then one line per item of the main settings file.
  static QString Identification_Text(AppBuild build);

  QLabel* PnVer = nullptr;
  QPlainTextEdit* Text1 = nullptr;  // not editable; the focus passes on to Text2
  QLineEdit* Text2 = nullptr;

  void Form_Load();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool loaded_ = false;
};

}  // namespace qel
