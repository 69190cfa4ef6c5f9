/*
 * Shows one amount in a small fixed-size modal window that its single button closes.
 * FrmCredit_Show makes the window as a local, fills the box, moves it to the given point and runs
 * it, so the window and its controls are gone when the function returns.
 */
#include "reception/frm_credit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/dialogs.h"
#include "reception/mask_edit.h"
#include "reception/reception_small.h"

namespace qel {

FrmCredit::FrmCredit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCredit"));
  setWindowTitle(QStringLiteral("신용카드 수납액"));
  setFixedSize(Twips(3600), Twips(1320));
  LblCredit = new QLabel(QStringLiteral("신용카드"), this);
  LblCredit->setObjectName(QStringLiteral("LblCredit"));
  LblCredit->setGeometry(Twips(120), Twips(180), Twips(1000), Twips(330));
  MskCredit = new MaskEdBox(QString(), this);
  MskCredit->setObjectName(QStringLiteral("MskCredit"));
  MskCredit->setGeometry(Twips(1140), Twips(150), Twips(2300), Twips(360));
  MskCredit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The dialog watches the box through its own eventFilter, so selecting on focus needs no
  // subclass of MaskEdBox.
  MskCredit->installEventFilter(this);
  CmdCredit = new QPushButton(QStringLiteral("확  인"), this);
  CmdCredit->setObjectName(QStringLiteral("CmdCredit"));
  CmdCredit->setGeometry(Twips(1140), Twips(660), Twips(1400), Twips(450));
  connect(CmdCredit, &QPushButton::clicked, this, [this] { CmdCredit_Click(); });
}

void FrmCredit::CmdCredit_Click() { close(); }

bool FrmCredit::eventFilter(QObject* watched, QEvent* event) {
  // the whole amount is selected on entry (after the click that may have placed the caret)
  if (watched == MskCredit && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, MskCredit, [box = MskCredit] { box->selectAll(); });
  return QDialog::eventFilter(watched, event);
}

// A null grid counts as the origin and leaves just the fixed offsets. A click at 1000 twips puts
// the window 1480 twips below the grid's top.
QPoint FrmCredit_Place(const QWidget* grid, int mouseYTwips) {
  const QPoint at = grid ? grid->mapTo(grid->window(), QPoint(0, 0)) : QPoint();
  return {at.x() + Twips(570), at.y() + Twips(mouseYTwips + 480)};
}

void FrmCredit_Show(QWidget* parent, const QString& amount, const QPoint& place) {
  FrmCredit w(parent);
  w.MskCredit->SetText(amount);
  w.move(place);
  Show_Modal(&w);
}

}  // namespace qel
