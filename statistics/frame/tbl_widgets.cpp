#include "statistics/frame/tbl_widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"

namespace qel {

QComboBox* Tbl_Combo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  if (c->count() > 0) c->setCurrentIndex(0);
  return c;
}

QDateEdit* Tbl_DateBox(QWidget* parent, const QString& name) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  d->setCalendarPopup(true);
  d->setDate(Clock_Today());
  return d;
}

QLineEdit* Tbl_MarginBox(QWidget* parent, int index) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QStringLiteral("txtMargin_%1").arg(index));
  box->setMaximumWidth(60);
  box->setToolTip(index == 0 ? QStringLiteral("왼쪽 여백") : QStringLiteral("위쪽 여백"));
  return box;
}

Spread* Tbl_Grid(QObject* owner, QWidget* page, const QString& name, SpreadView** view) {
  auto* g = new Spread(0, 0, owner);
  g->setObjectName(name);
  auto* v = new SpreadView(g, page);
  v->setObjectName(name + QStringLiteral("View"));
  if (view) *view = v;
  return g;
}

}  // namespace qel
