/*
 * Keeps the vaccination site's ID and password in vacc.ini and lets the user edit them in a small
 * modal dialog. The constructor fills the boxes through VaccLogin_Read, and the confirm button
 * stores them through VaccLogin_Write before it asks about blanks. The outcome travels through the
 * global VaccLogin_Ok, which VaccLogin_Show returns once the window has closed.
 */
#include "services/vaccination/frm_vacnew_id.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "reception/login_secrets.h"

namespace qel {

namespace {
const QString kVaccIni = QStringLiteral("vacc.ini");
const QString kVaccUrl = QStringLiteral("URL");
}  // namespace

// Both pointers are written on each path, so neither may be null.
void VaccLogin_Read(QString* id, QString* password) {
  *id = Trim(Ini_Get(kVaccIni, kVaccUrl, QStringLiteral("ID"), QString()));
  const QString stored = Trim(Ini_Get(kVaccIni, kVaccUrl, QStringLiteral("PW"), QString()));
  if (stored.isEmpty()) {
    password->clear();
  } else if (Secret_IsSealed(stored)) {
    *password = Trim(Secret_Open(stored));
  } else {
    // an older installation's clear value: used once, kept sealed from now on
    *password = stored;
    const QString sealed = Secret_Seal(stored);
    // An empty result means the sealing failed; the ini entry then stays as it is and the next
    // read tries again.
    if (!sealed.isEmpty()) Ini_Put(kVaccIni, kVaccUrl, QStringLiteral("PW"), sealed);
  }
}

bool VaccLogin_Write(const QString& id, const QString& password) {
  QString sealed;
  // An empty password skips the sealing and is stored as empty text, which clears the former one.
  // An empty seal result can therefore only mean failure.
  if (!password.isEmpty()) {
    sealed = Secret_Seal(password);
    // Leaves before either entry is written, so a new ID is not paired with the old password.
    if (sealed.isEmpty()) return false;
  }
  Ini_Put(kVaccIni, kVaccUrl, QStringLiteral("ID"), id);
  Ini_Put(kVaccIni, kVaccUrl, QStringLiteral("PW"), sealed);
  return true;
}

frmvacnewID::frmvacnewID(QWidget* caller) : QDialog(caller) {
  setObjectName(QStringLiteral("frmvacnewID"));
  setWindowTitle(QStringLiteral("예방접종 사이트 ID/PW 관리 "));
  auto* lay = new QGridLayout(this);
  Label1 = new QLabel(QStringLiteral("예방접종 사이트 ID/PW를 입력하세요."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  lay->addWidget(Label1, 0, 0, 1, 3);
  lay->addWidget(new QLabel(QStringLiteral("I D"), this), 1, 0);
  txtID = new QLineEdit(this);
  txtID->setObjectName(QStringLiteral("txtID"));
  lay->addWidget(txtID, 1, 1, 1, 2);
  lay->addWidget(new QLabel(QStringLiteral("PW"), this), 2, 0);
  txtPW = new QLineEdit(this);
  txtPW->setObjectName(QStringLiteral("txtPW"));
  txtPW->setEchoMode(QLineEdit::Password);
  lay->addWidget(txtPW, 2, 1, 1, 2);
  const QString captions[2] = {QStringLiteral("적용"), QStringLiteral("취소")};
  for (int i = 0; i < 2; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(captions[i], this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    // Keeps QDialog from making a button the default, which Enter would press from another widget.
    cmdExecute[size_t(i)]->setAutoDefault(false);
    lay->addWidget(cmdExecute[size_t(i)], 3, 1 + i);
    connect(cmdExecute[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdExecute_Click(i); });
  }
  txtID->installEventFilter(this);
  txtPW->installEventFilter(this);

  QString id, pw;
  VaccLogin_Read(&id, &pw);
  txtID->setText(id);
  txtPW->setText(pw);
  adjustSize();
  Form_CenterOn(caller, this);
  Form_DualOffset(this);
}

void frmvacnewID::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  txtID->setFocus();
}

// Enter and Down walk from ID to PW to the confirm button. Returning true consumes the key, so the
// dialog does not handle it a second time.
bool frmvacnewID::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
      if (o == txtID) {
        txtPW->setFocus();
        return true;
      }
      if (o == txtPW) {
        cmdExecute[0]->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmvacnewID::cmdExecute_Click(int index) {
  // The flag is global and may still hold the answer of an earlier window.
  VaccLogin_Ok = false;
  if (index == 1) {
    reject();
    return;
  }
  // Stored ahead of the blank check: answering no below keeps the window open, but the boxes'
  // contents are already in the ini.
  if (!VaccLogin_Write(txtID->text(), txtPW->text())) {
    Msg_Box(QStringLiteral("비밀번호를 안전하게 저장하지 못했습니다.\r\n설치 폴더의 키 파일을 확인하십시오."), vbInformation,
            QStringLiteral("확인"));
    return;
  }
  if (Trim(txtID->text()).isEmpty() || Trim(txtPW->text()).isEmpty()) {
    if (Msg_Box(QStringLiteral("ID/PW 를 제대로 기입하지 않았습니다.\r\n그래도 계속하시겠습니까?"), vbYesNo + vbInformation,
                QStringLiteral("확인")) != vbYes)
      return;
  }
  VaccLogin_Ok = true;
  accept();
}

// Closing by the frame counts as "취소": the posting does not go on.
void frmvacnewID::closeEvent(QCloseEvent* e) {
  if (result() != QDialog::Accepted) VaccLogin_Ok = false;
  QDialog::closeEvent(e);
}

bool VaccLogin_Show(QWidget* caller) {
  // The dialog lives on the stack, so the answer has to outlast it in the global flag.
  frmvacnewID w(caller);
  Show_Modal(&w);
  return VaccLogin_Ok;
}

}  // namespace qel
