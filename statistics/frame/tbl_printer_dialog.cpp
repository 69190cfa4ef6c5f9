/*
 * Builds a modal box with one printer list and turns an accepted choice into the suite's default
 * printer. The constructor fills the list and preselects the current default; ShowPrinter runs the
 * box, reads the choice back and stores it. Nothing is stored until the box has closed, so a
 * cancelled dialog leaves the default as it was.
 */
#include "statistics/frame/tbl_printer_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"

namespace qel {

TblPrinterDialog::TblPrinterDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CmDlgMain"));
  setWindowTitle(QStringLiteral("프린터 설정"));
  Combo_Printer = new QComboBox(this);
  Combo_Printer->setObjectName(QStringLiteral("Combo_Printer"));
  Combo_Printer->setMinimumWidth(260);
  QStringList names = Profile_Keys(Path_Local(Win_IniFile()), QStringLiteral("devices"));
  // The comparison ignores case, so a printer known under two spellings appears once, in the
  // spelling that came first.
  for (const QString& n : Printer_Names())
    if (!names.contains(n, Qt::CaseInsensitive)) names << n;
  Combo_Printer->addItems(names);
  // indexOf gives -1 when the default is not in the list; the box then stays on the first entry,
  // which Qt selects when items go into an empty list.
  const int current = names.indexOf(Default_PrinterName());
  if (current >= 0) Combo_Printer->setCurrentIndex(current);
  Cmd_Ok = new QPushButton(QStringLiteral("확인"), this);
  Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
  Cmd_Cancel = new QPushButton(QStringLiteral("취소"), this);
  Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
  connect(Cmd_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("프린터 :"), this));
  row->addWidget(Combo_Printer, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Cmd_Ok);
  buttons->addWidget(Cmd_Cancel);
  auto* v = new QVBoxLayout(this);
  v->addLayout(row);
  v->addLayout(buttons);
}

bool TblCommonDialog::ShowPrinter(QWidget* owner) {
  TblPrinterDialog dialog(owner);
  Show_Modal(&dialog);
  // The dialog lives on the stack and closing only hides it, so its list can still be read here.
  // With no printers the text is empty, and accepting the box then counts as no choice.
  const QString chosen = dialog.Combo_Printer->currentText();
  if (dialog.result() != QDialog::Accepted || chosen.isEmpty()) return false;
  Set_DefaultPrinter(chosen);
  return true;
}

}  // namespace qel
