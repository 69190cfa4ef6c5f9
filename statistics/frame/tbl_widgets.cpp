#include "statistics/frame/tbl_widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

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

QWidget* Tbl_TabPage(QTabWidget* tabs, int index, const char* caption) {
  auto* page = new QWidget(tabs);
  page->setObjectName(QStringLiteral("TabTbl_%1").arg(index));
  tabs->addTab(page, QString::fromUtf8(caption));
  return page;
}

QVBoxLayout* Tbl_TabsOverGraph(QWidget* parent, QBoxLayout* root, QWidget** tablesPanel, QTabWidget** tabs,
                               QWidget** graphPanel) {
  auto* stack = new QStackedLayout;
  stack->setStackingMode(QStackedLayout::StackAll);
  *tablesPanel = new QWidget(parent);
  (*tablesPanel)->setObjectName(QStringLiteral("Pnltbl_1"));
  auto* tabBox = new QVBoxLayout(*tablesPanel);
  tabBox->setContentsMargins(0, 0, 0, 0);
  *tabs = new QTabWidget(*tablesPanel);
  (*tabs)->setObjectName(QStringLiteral("TabTbl"));
  tabBox->addWidget(*tabs);
  *graphPanel = new QWidget(parent);
  (*graphPanel)->setObjectName(QStringLiteral("Pnltbl_2"));
  (*graphPanel)->setAutoFillBackground(true);
  stack->addWidget(*tablesPanel);
  stack->addWidget(*graphPanel);
  root->addLayout(stack, 1);
  return new QVBoxLayout(*graphPanel);
}

}  // namespace qel
