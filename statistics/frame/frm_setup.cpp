/*
 * Lets the user switch the program to another department's settings database. Each show refills
 * the list, a confirmed choice is loaded by the position stored with its entry, and the retitle
 * callback then updates the main window. The dialog closes after either button, whether or not the
 * load succeeded.
 */
#include "statistics/frame/frm_setup.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "statistics/frame/tbl_setup.h"

namespace qel {

FrmSetup::FrmSetup(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSetup"));
  setWindowTitle(QStringLiteral("환경설정"));
  // a tool window, not in the task bar
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ComboSetup = new QComboBox(this);
  ComboSetup->setObjectName(QStringLiteral("ComboSetup"));
  ComboSetup->setMinimumWidth(200);
  static const char* const captions[] = {"확  인", "취  소"};
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < 2; ++i) {
    CmdSetup[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdSetup[size_t(i)]->setObjectName(QStringLiteral("CmdSetup_%1").arg(i));
    CmdSetup[size_t(i)]->setAutoDefault(false);
    connect(CmdSetup[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdSetup_Click(i); });
    buttons->addWidget(CmdSetup[size_t(i)]);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("진  료  과"), this));
  row->addWidget(ComboSetup, 1);
  auto* v = new QVBoxLayout(this);
  v->addLayout(row);
  v->addLayout(buttons);
}

void FrmSetup::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // centred across the screen, one third of the free height from the top
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // With 900 pixels of free height the window starts 300 below the top of the usable area; r.x()
    // and r.y() allow for a task bar at the left or top.
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 3);
  }
  Form_Activate();
}

void FrmSetup::Form_Activate() { Tbl_DeptList_Fill(ComboSetup); }

void FrmSetup::CmdSetup_Click(int index) {
  if (index == 0) {
    // An empty list gives -1 and loads nothing. The title is renewed only after a successful load,
    // and only when the callback is set.
    const int i = ComboSetup->currentIndex();
    // the entry's own file position: a settings database without setting 12 adds no entry
    if (i >= 0 && Tbl_Setup_Load(int16_t(ComboSetup->itemData(i).toInt())) && retitle) retitle();
  }
  close();
}

}  // namespace qel
