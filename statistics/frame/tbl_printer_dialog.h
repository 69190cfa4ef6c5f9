// CmDlgMain, the statistics main window's common dialog: its printer set-up, which every statistics
// window opens from its own print button. It lists the suite's printers (win.ini's [devices], then the
// machine's printers not listed there) with the suite's default chosen; "확인" makes the chosen one the
// suite's default printer (Set_DefaultPrinter; the machine's own default never changes).
#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;

namespace qel {

class TblPrinterDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TblPrinterDialog(QWidget* parent = nullptr);
  QComboBox* Combo_Printer = nullptr;
  QPushButton* Cmd_Ok = nullptr;      // "확인"
  QPushButton* Cmd_Cancel = nullptr;  // "취소"
};

class TblCommonDialog {
 public:
  // Shows the printer set-up modally over owner; true when a printer was chosen with "확인".
  bool ShowPrinter(QWidget* owner);
};

}  // namespace qel
