/*
 * Asks for the access password and lets the caller read the outcome from Opened(). Enter in the
 * field and the confirm button run the same check, which counts the try, compares the text and
 * either accepts, asks again or rejects at the limit. The flag opened_ is set only by a match, so
 * cancelling or closing in another way counts as refused.
 */
#include "statistics/frame/frm_pwd.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/frm_password.h"
#include "core/paths.h"
#include "platform/ui/dialogs.h"

namespace qel {

namespace {

// Wrong passwords allowed: the fifth ends the program.
constexpr int16_t kPwdWrongLimit = 5;

}  // namespace

FrmPwd::FrmPwd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPwd"));
  setWindowTitle(QStringLiteral("비밀번호 확인"));
  // no close box: the window ends by its two buttons
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* label = new QLabel(QStringLiteral("비밀번호 :"), this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  Text1->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  Text1->setMinimumWidth(160);
  Command1 = new QPushButton(QStringLiteral("확인"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("취소"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  // Enter belongs to the field, which presses "확인" itself.
  for (QPushButton* b : {Command1, Command2}) {
    // QDialog would click an auto-default button on the same Enter that emits returnPressed, and
    // one entry would count as two tries.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(Text1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* v = new QVBoxLayout(this);
  v->addLayout(field);
  v->addLayout(buttons);
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FrmPwd::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (centred_) return;
  centred_ = true;
  adjustSize();
  Form_CenterScreen(this);
  Text1->setFocus();
}

void FrmPwd::Command1_Click() {
  // Once opened, a further press neither counts nor checks the emptied field.
  if (opened_) return;
  // Counted before the check, so Presses() includes the successful try: two wrong entries and a
  // right one give 3.
  ++cnt_;
  if (Password_Matches(105, Text1->text())) {
    opened_ = true;
    Text1->clear();
    accept();
    return;
  }
  Text1->clear();
  // Tries 1 to 4 fall through to an empty, focused field; the fifth shows the message and rejects.
  if (cnt_ >= kPwdWrongLimit) {
    Msg_Box(QStringLiteral("암호가 정확하지 않습니다."), vbExclamation, QStringLiteral("암호확인"));
    reject();
    return;
  }
  Text1->setFocus();
}

void FrmPwd::Command2_Click() { reject(); }

void FrmPwd::closeEvent(QCloseEvent* e) {
  // closed by the system without a button: refused as "취소" is
  if (!opened_) setResult(QDialog::Rejected);
  QDialog::closeEvent(e);
}

}  // namespace qel
