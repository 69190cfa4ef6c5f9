/*
 * Makes the controls that the statistics windows share, with the object names, starting values and
 * signal connections they have in common. The controls are given a Qt parent, which deletes them,
 * so callers keep plain pointers. Functions that take a layout also place the control in it; the
 * others leave that to the caller. Clicks and edits go back to the window through the callbacks it
 * passes in.
 */
#include "statistics/frame/tbl_widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/date_typing.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"

namespace qel {

// An entry's position is not its department number: first takes position 0, so "01" is at 2, and
// the numbers jump from 25 to 55, which puts "55" at 27. Code that needs the number must read it
// from the text.
QStringList Tbl_DeptItems(const char* first) {
  static const char* const kDepts[] = {
      "00.구분없음",    "01.내과",       "02.신경과",     "03.정신과",       "04.일반외과",   "05.정형외과",
      "06.신경외과",    "07.흉부외과",   "08.성형외과",   "09.마취통증의학과", "10.산부인과",  "11.소아청소년과",
      "12.안과",        "13.이빈인후과", "14.피부과",     "15.비뇨기과",     "16.영상의학과", "17.치료방사선과",
      "18.해부병리과",  "19.임상병리과", "20.결핵과",     "21.재활의학과",   "22.핵의학과",   "23.가정의학과",
      "24.응급의학과",  "25.산업의학과", "55.치과"};
  QStringList out{QString::fromUtf8(first)};
  for (const char* d : kDepts) out << QString::fromUtf8(d);
  return out;
}

QStringList Tbl_RoomItems(const char* first) {
  QStringList out{QString::fromUtf8(first), QStringLiteral("00.구분없음")};
  // The number is used twice, padded to two digits and then plain: 3 gives "03.제3진료실" and 10 gives
  // "10.제10진료실". Room n is at position n + 1 because two entries come before it.
  for (int n = 1; n <= 10; ++n) out << QStringLiteral("%1.제%2진료실").arg(n, 2, 10, QLatin1Char('0')).arg(n);
  return out;
}

QComboBox* Tbl_Combo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  if (c->count() > 0) c->setCurrentIndex(0);
  return c;
}

QDateEdit* Tbl_DateBox(QWidget* parent, const QString& name, const QString& label) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setAccessibleName(label);
  // The format and the calendar button affect the size hint, so both are set before the minimum
  // width is taken from it below.
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  d->setCalendarPopup(true);
  d->setDate(Clock_Today());
  DateEdit_Typing(d);
  // a crowded bar never squeezes the box below its whole date
  d->setMinimumWidth(d->sizeHint().width());
  return d;
}

void Tbl_PeriodNames(QDateEdit* from, QDateEdit* to, const QString& period) {
  from->setAccessibleName(period + QStringLiteral(" 시작일"));
  to->setAccessibleName(period + QStringLiteral(" 종료일"));
}

QLineEdit* Tbl_MarginBox(QWidget* parent, int index) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QStringLiteral("txtMargin_%1").arg(index));
  box->setMaximumWidth(60);
  // Every index other than 0 gets the tooltip of the top margin.
  box->setToolTip(index == 0 ? QStringLiteral("왼쪽 여백") : QStringLiteral("위쪽 여백"));
  return box;
}

Spread* Tbl_Grid(QObject* owner, QWidget* page, const QString& name, SpreadView** view) {
  // The grid belongs to owner but its view to page, so deleting the page removes the view and
  // leaves the grid and its data to the owner.
  auto* g = new Spread(0, 0, owner);
  g->setObjectName(name);
  auto* v = new SpreadView(g, page);
  v->setObjectName(name + QStringLiteral("View"));
  if (view) *view = v;
  return g;
}

QWidget* Tbl_TabPage(QTabWidget* tabs, int index, const char* caption) {
  auto* page = new QWidget(tabs);
  // The index only goes into the name; addTab appends at the end. Pages must be added in index
  // order for name and position to agree.
  page->setObjectName(QStringLiteral("TabTbl_%1").arg(index));
  tabs->addTab(page, QString::fromUtf8(caption));
  return page;
}

QVBoxLayout* Tbl_TabsOverGraph(QWidget* parent, QBoxLayout* root, QWidget** tablesPanel, QTabWidget** tabs,
                               QWidget** graphPanel) {
  auto* stack = new QStackedLayout;
  // StackAll keeps both panels visible and merely raises the current one. The graph panel fills
  // its own background so that the tables do not show through when it is on top.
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
  // The first widget added becomes the current one, so the tables start on top and the order of
  // these two lines matters.
  stack->addWidget(*tablesPanel);
  stack->addWidget(*graphPanel);
  root->addLayout(stack, 1);
  return new QVBoxLayout(*graphPanel);
}

void Tbl_MarginBoxes(QWidget* window, QBoxLayout* bar, std::array<QLineEdit*, 2>& boxes,
                     const std::function<void(int index)>& edited) {
  for (int i = 0; i < 2; ++i) {
    boxes[size_t(i)] = Tbl_MarginBox(window, i);
    // textEdited comes only from the user's typing, so filling a box with setText does not call
    // edited. The lambda copies edited and i because both are gone when the signal arrives.
    QObject::connect(boxes[size_t(i)], &QLineEdit::textEdited, window, [edited, i] { edited(i); });
    bar->addWidget(boxes[size_t(i)]);
  }
}

QPushButton* Tbl_CommandButton(QWidget* window, int index, const char* caption,
                               const std::function<void(int index)>& clicked) {
  auto* b = new QPushButton(QString::fromUtf8(caption), window);
  b->setObjectName(QStringLiteral("Cmdmain_%1").arg(index));
  // With window as the context object the connection ends when the window is destroyed, so the
  // callback is not run for a dead window. The callback is copied because the argument may not
  // outlive this call.
  QObject::connect(b, &QPushButton::clicked, window, [clicked, index] { clicked(index); });
  return b;
}

QTabWidget* Tbl_Tabs(QWidget* window, QBoxLayout* root, std::span<const char* const> captions,
                     std::span<QWidget*> pages) {
  auto* tabs = new QTabWidget(window);
  tabs->setObjectName(QStringLiteral("TabTbl"));
  root->addWidget(tabs, 1);
  // The loop stops at the shorter of the two spans; places in pages beyond the captions keep what
  // the caller put there.
  for (size_t t = 0; t < captions.size() && t < pages.size(); ++t)
    pages[t] = Tbl_TabPage(tabs, int(t), captions[t]);
  return tabs;
}

void Tbl_TabClicks(QTabWidget* tabs, QObject* context, const std::function<void()>& switched) {
  // Only clicks are followed: a tab changed by keyboard or by code does not run switched.
  QObject::connect(tabs, &QTabWidget::tabBarClicked, context, [tabs, switched](int index) {
    // Qt can report the click before it changes the tab, so the change is made here and switched
    // finds the clicked tab current. The index is -1 for a click beside the tabs, and the current
    // tab then stays.
    if (index >= 0 && index != tabs->currentIndex()) tabs->setCurrentIndex(index);
    switched();
  });
}

QProgressBar* Tbl_ProgressBar(QWidget* window, QBoxLayout* root, bool textVisible) {
  auto* bar = new QProgressBar(window);
  bar->setObjectName(QStringLiteral("Prgtbl"));
  bar->setTextVisible(textVisible);
  // A new bar has no value yet and shows no percentage; setting 0 makes it start at 0%.
  bar->setValue(0);
  root->addWidget(bar);
  return bar;
}

}  // namespace qel
