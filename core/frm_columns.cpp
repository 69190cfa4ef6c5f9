/*
 * Lists the columns of a caller's grid as check rows and writes the user's choice back to that
 * grid and to the INI. The caller fills SpCtl, Ini_Section and Spctl_FileName; the first show then
 * runs Form_Load, which takes the checks from the grid itself and the print options from the INI.
 * The menu entries change just the list in sp1. Nothing reaches SpCtl or the INI until
 * cmd_chkout_Click runs with index 0, so closing the window in another way drops the choice.
 */
#include "core/frm_columns.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {

namespace {
const QString kLandscape = QStringLiteral("가로출력");
const QString kApplyPrint = QStringLiteral("출력적용");
// The statistics program has no option to apply the choice when printing: chk_2 is hidden there,
// and its INI key is neither read nor written.
bool Is_Statistics() { return App_Build == AppBuild::QelTable; }
}  // namespace

FrmSetCol::FrmSetCol(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSetCol"));
  setWindowTitle(QStringLiteral("설정"));
  sp1 = new Spread(0, 2, this);
  sp1->setObjectName(QStringLiteral("sp1"));
  sp1View = new SpreadView(sp1, this);
  sp1View->setObjectName(QStringLiteral("sp1View"));
  Spw = new Spread(this);
  Spw->setObjectName(QStringLiteral("Spw"));
  chk_1 = new QCheckBox(QStringLiteral("가로 출력"), this);
  chk_1->setObjectName(QStringLiteral("chk_1"));
  chk_2 = new QCheckBox(QStringLiteral("출력시 적용"), this);
  chk_2->setObjectName(QStringLiteral("chk_2"));
  chk_2->setVisible(!Is_Statistics());
  const QString captions[2] = {QStringLiteral("확인"), QStringLiteral("취소")};
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    cmd_chkout[i] = new QPushButton(captions[i], this);
    cmd_chkout[i]->setObjectName(QStringLiteral("cmd_chkout_%1").arg(i));
    cmd_chkout[i]->setAutoDefault(false);
    connect(cmd_chkout[i], &QPushButton::clicked, this, [this, i] { cmd_chkout_Click(i); });
    buttons->addWidget(cmd_chkout[i]);
  }
  mnu1 = new QMenu(QStringLiteral("선택메뉴"), this);
  mnu1->setObjectName(QStringLiteral("mnu1"));
  connect(mnu1->addAction(QStringLiteral("모두 선택")), &QAction::triggered, this, [this] { mnu_All_Click(); });
  connect(mnu1->addAction(QStringLiteral("모두 선택 취소")), &QAction::triggered, this, [this] { mnu_None_Click(); });
  connect(sp1, &Spread::RightClick, this,
          [this](int type, int col, int row, int x, int y) { sp1_RightClick(type, col, row, x, y); });

  auto* box = new QVBoxLayout(this);
  box->addWidget(sp1View);
  auto* checks = new QHBoxLayout;
  checks->addWidget(chk_1);
  checks->addWidget(chk_2);
  box->addLayout(checks);
  box->addLayout(buttons);
  resize(320, 420);
}

FrmSetCol::~FrmSetCol() = default;

void FrmSetCol::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Form_Load runs on the first show alone. A second show of the same window keeps the list as it
  // stands, even if SpCtl has been changed in between.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void FrmSetCol::Form_Load() {
  if (!Is_Statistics()) Form_DualOffset(this);
  // Without a grid the list gets no rows, and the confirm button then just closes the window.
  const int cols = SpCtl ? SpCtl->MaxCols() : 0;
  sp1->SetMaxRows(cols);
  sp1->SetMaxCols(2);
  sp1->SetText(0, 1, QString());
  sp1->SetText(0, 2, QString());
  for (int i = 1; i <= cols; ++i) {
    sp1->SetRow(i);
    sp1->SetCol(1);
    sp1->SetCellType(CellType::CheckBox);
    // The check comes from the grid's present state, not from the INI: a column hidden now starts
    // as "0", whatever its key holds.
    sp1->SetText(i, 1, SpCtl->ColHidden(i) ? QStringLiteral("0") : QStringLiteral("1"));
    sp1->SetCol(2);
    sp1->SetCellType(CellType::StaticText);
    sp1->SetText(i, 2, SpCtl->GetText(0, i));
  }
  // A missing key reads as "0" and leaves the box unchecked.
  chk_1->setChecked(Val(ChartIni_Get(Ini_Section, kLandscape, QStringLiteral("0"))) == 1);
  if (!Is_Statistics()) chk_2->setChecked(Val(ChartIni_Get(Ini_Section, kApplyPrint, QStringLiteral("0"))) == 1);
}

void FrmSetCol::sp1_RightClick(int clickType, int, int, int, int) {
  if (clickType == 0) mnu1->popup(QCursor::pos());
}

void FrmSetCol::Set_AllChecks(bool on) {
  for (int i = 1; i <= sp1->MaxRows(); ++i) sp1->SetText(i, 1, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrmSetCol::mnu_All_Click() { Set_AllChecks(true); }
void FrmSetCol::mnu_None_Click() { Set_AllChecks(false); }

void FrmSetCol::cmd_chkout_Click(int index) {
  if (index == 0 && SpCtl) {
    // The template is loaded once, before the loop. With a blank name, a missing file or a failed
    // load, shown columns keep the width they have.
    const bool withTemplate = !Spctl_FileName.isEmpty() && File_Exists(Spctl_FileName) && Spw->LoadFromFile(Spctl_FileName);
    for (int i = 1; i <= sp1->MaxRows(); ++i) {
      const QString key = QString::number(i);
      // The column number is both the row of the list and the INI key: clearing row 3 writes "0"
      // under key "3" and hides column 3.
      if (sp1->GetText(i, 1) != QLatin1String("1")) {
        ChartIni_Put(Ini_Section, key, QStringLiteral("0"));
        SpCtl->SetColHidden(i, true);
      } else {
        ChartIni_Put(Ini_Section, key, QStringLiteral("1"));
        SpCtl->SetColHidden(i, false);
        if (withTemplate) SpCtl->SetColWidth(i, Spw->ColWidth(i));
      }
    }
    ChartIni_Put(Ini_Section, kLandscape, chk_1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!Is_Statistics()) ChartIni_Put(Ini_Section, kApplyPrint, chk_2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  close();
}

}  // namespace qel
