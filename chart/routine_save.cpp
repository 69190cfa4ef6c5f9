/*
 * Collects a routine's code, group and name and checks them against the existing list before
 * handing them back. The confirm button passes the three boxes to Routine_Confirm, whose answer
 * moves the focus to the missing text, leaves the dialog open or closes it with the result. The
 * list and the result are held by reference, so both must outlive the dialog.
 */
#include "chart/routine_save.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chart/order_grid.h"
#include "core/grid_helpers.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"

namespace qel {

RoutineCheck Routine_Confirm(Spread& list, const QString& code, const QString& group, const QString& name,
                             RoutineName& out) {
  const QString c = Trim(code), n = Trim(name);
  if (c.isEmpty()) return RoutineCheck::NoCode;
  if (n.isEmpty()) return RoutineCheck::NoName;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString have = Trim(Sp_GetText(list, int16_t(r), RouCol::Key));
    if (have.isEmpty()) break;
    // The search goes on after a Yes, so a code listed twice asks twice, and a single No ends the
    // check.
    if (have.toLower() != c.toLower()) continue;
    const QString text = QStringLiteral("사용중인 코드입니다. (") + have + QStringLiteral(" : ") +
                         Trim(Sp_GetText(list, int16_t(r), RouCol::Name)) + QStringLiteral(")\r\n") +
                         QStringLiteral("해당 코드를 수정할까요?");
    if (Msg_Box(text, vbYesNo + vbDefaultButton2 + vbInformation, QStringLiteral("확인")) != vbYes)
      return RoutineCheck::Kept;
  }
  out = {c, Trim(group), n};
  return RoutineCheck::Ok;
}

FrmRoutine::FrmRoutine(QWidget* chart, Spread& list, RoutineName& out)
    : QDialog(chart), chart_(chart), list_(list), out_(out) {
  setObjectName(QStringLiteral("FrmRoutine"));
  setWindowTitle(QStringLiteral("약속 입력"));
  setFixedSize(360, 150);
  const char16_t* labels[3] = {u"Routine Code :", u"G    :", u"Routine Name :"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf16(labels[i]), this);
    l->setGeometry(10, 12 + i * 32, 100, 24);
    Text1[size_t(i)] = new QLineEdit(this);
    Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[size_t(i)]->setGeometry(112, 12 + i * 32, i == 1 ? 80 : 236, 24);
    // The filter sees a key before the text box does, which lets Return and the arrows move
    // between the boxes.
    Text1[size_t(i)]->installEventFilter(this);
  }
  const char16_t* captions[2] = {u"확 인", u"취 소"};
  for (int i = 0; i < 2; ++i) {
    Command1[size_t(i)] = new QPushButton(QString::fromUtf16(captions[i]), this);
    Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    Command1[size_t(i)]->setGeometry(112 + i * 124, 112, 112, 28);
    // Push buttons in a QDialog are auto-default and could be pressed by Enter, which here is
    // meant to move the focus.
    Command1[size_t(i)]->setAutoDefault(false);
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
}

void FrmRoutine::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (chart_) {
    // over the chart window, raised by 2500 twips
    const QRect c = chart_->frameGeometry();
    // 15 twips make a pixel at 96 dpi, so the dialog sits 2500 / 15 = 166 pixels above the centre.
    move(c.left() + (c.width() - frameGeometry().width()) / 2,
         c.top() + (c.height() - frameGeometry().height()) / 2 - 2500 / 15);
  }
  Text1[0]->setFocus();
}

void FrmRoutine::Command1_Click(int index) {
  if (index != 0) {
    reject();
    return;
  }
  // Checked into a local first, so the caller's result changes only on Ok.
  RoutineName got;
  switch (Routine_Confirm(list_, Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), got)) {
    case RoutineCheck::NoCode:
      Text1[0]->setFocus();
      return;
    case RoutineCheck::NoName:
      Text1[2]->setFocus();
      return;
    case RoutineCheck::Kept:
      return;
    case RoutineCheck::Ok:
      out_ = got;
      accept();
      return;
  }
}

// Down or Return steps through boxes 0, 1 and 2 to the confirm button; Up steps back, and from box
// 0 also goes to the confirm button.
bool FrmRoutine::Text1_KeyDown(int index, int keyCode) {
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown) {
    if (index < 2) Text1[size_t(index + 1)]->setFocus();
    else Command1[0]->setFocus();
    return true;
  }
  if (keyCode == vbKeyUp) {
    if (index > 0) Text1[size_t(index - 1)]->setFocus();
    else Command1[0]->setFocus();
    return true;
  }
  return false;
}

bool FrmRoutine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < 3; ++i) {
      if (watched != Text1[size_t(i)]) continue;
      if (ke->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      // A key not taken here goes on to the text box as ordinary typing.
      if (Text1_KeyDown(i, Vb_KeyCode(ke))) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Covers Escape while a button has the focus, since the filter is installed on the text boxes
// only.
void FrmRoutine::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace qel
