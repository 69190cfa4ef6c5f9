#include "statistics/frame/frm_table.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

#include "core/frm_about.h"
#include "core/frm_password.h"
#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "statistics/frame/frm_pwd.h"
#include "statistics/frame/frm_setup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

FrmTable::FrmTable(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTable"));
  setWindowTitle(QStringLiteral("Qelsoft 통계 - "));
  static const char* const captions[] = {"작업종료",    "프린터 설정", "환 경 설 정", "서 식 출 력", "약품, 수가",
                                         "진 료 현 황", "수 입 현 황", "청 구 현 황", "D M 발 송"};
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  for (int i = 0; i < 9; ++i) {
    QPushButton* b = new QPushButton(QString::fromUtf8(captions[i]), this);
    b->setObjectName(QStringLiteral("Com_Menu_%1").arg(i));
    b->setMinimumWidth(90);
    connect(b, &QPushButton::clicked, this, [this, i] { Com_Menu_Click(i); });
    row->addWidget(b);
    Com_Menu[size_t(i)] = b;
  }
  // The window previews keys: Ctrl+I opens About from any control.
  auto* about = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
  about->setContext(Qt::WindowShortcut);
  connect(about, &QShortcut::activated, this, [this] {
    FrmAbout box(this);
    box.frmx = this;
    Show_Modal(&box);
  });
}

FrmTable::~FrmTable() = default;

FrmTable::Start FrmTable::Form_Load() {
  move(0, 0);
  Write_Hwnd(int32_t(winId()), Tbl_HwndFile);
  const QDate today = Clock_Today();
  Tbl_TodayYear = today.toString(QStringLiteral("yyyy"));
  Tbl_TodayMonth = today.toString(QStringLiteral("MM"));
  File1 = Tbl_SetupFiles();
  // Every doctor's settings database keeps its passwords hashed, as the other programs keep them.
  for (const QString& name : File1) Password_SecureFile(QStringLiteral("c:\\qel\\") + name);
  if (!frmSetup) {
    frmSetup = new FrmSetup(this);
    frmSetup->retitle = [this] { Title_Set(); };
  }
  // The handle file names a window that is running: a start that ends here leaves none behind.
  if (!Tbl_Setup_Load(0)) {
    Kill_IfExists(Tbl_HwndFile);
    return Start::NoSettings;
  }
  // the department list after the load, which has already named a settings file it cannot read
  frmSetup->Form_Activate();
  Tbl_Margins_Load();
  Title_Set();
  if (!Setup_Ary(105).trimmed().isEmpty()) {  // 통계 암호
    FrmPwd pwd(this);
    Show_Modal(&pwd);
    if (!pwd.Opened()) {
      Kill_IfExists(Tbl_HwndFile);
      return Start::Refused;
    }
  }
  return Start::Ready;
}

void FrmTable::Title_Set() { setWindowTitle(QStringLiteral("Qelsoft 통계 - ") + Setting_Department()); }

void FrmTable::Com_Menu_Click(int index) {
  // setting 218 exactly "YES1" locks the treatment, income and claim statistics without a word
  const bool locked = Setting_WaitingNoTitle() == QStringLiteral("YES1");
  auto open = [this](const std::function<void(QWidget*)>& show) { show(this); };
  switch (index) {
    case 0: close(); break;
    case 1: CmDlgMain.ShowPrinter(this); break;
    case 2: Show_Modal(frmSetup); break;
    case 3: open(Tbl_MenuHooks.FrmTbl1_Show); break;
    case 4:
      // the drug and fee window reads the component columns of the fee schedule
      Medi_CompColumns_Add();
      open(Tbl_MenuHooks.FrmTbl2_Show);
      break;
    case 5: if (!locked) open(Tbl_MenuHooks.FrmTbl3_Show); break;
    case 6: if (!locked) open(Tbl_MenuHooks.FrmTbl4_Show); break;
    case 7: if (!locked) open(Tbl_MenuHooks.FrmTbl5_Show); break;
    case 8: open(Tbl_MenuHooks.FrmTbl6_Show); break;
    default: break;
  }
}

void FrmTable::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Tbl_Margins_Save();
  Kill_IfExists(Tbl_HwndFile);
}

void FrmTable::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QWidget::closeEvent(e);
  // the statistics windows still open go with the program, without their own closing steps
  QCoreApplication::exit(0);
}

}  // namespace qel
