// The controls the statistics windows make over and over: a drop-down list on its first entry, a
// drop-down calendar showing yyyy-mm-dd, a margin box and a grid with its view, each named for the tests.
#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QBoxLayout;
class QObject;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace qel {

class Spread;
class SpreadView;

// A list of the items with the first one chosen (none when the list is empty).
QComboBox* Tbl_Combo(QWidget* parent, const QString& name, const QStringList& items = {});
// A calendar box on today's date that also takes a date typed as yyyymmdd or yyyy-mm-dd from its start.
QDateEdit* Tbl_DateBox(QWidget* parent, const QString& name);
// Margin box 0 (left) or 1 (top) of a window's bar, named "txtMargin_<index>", with its tooltip.
QLineEdit* Tbl_MarginBox(QWidget* parent, int index);
// A grid owned by owner, shown on page by a view named name + "View" (given back in *view when asked).
Spread* Tbl_Grid(QObject* owner, QWidget* page, const QString& name, SpreadView** view = nullptr);
// Page index of a window's tabs, named "TabTbl_<index>", added under its caption.
QWidget* Tbl_TabPage(QTabWidget* tabs, int index, const char* caption);
// The tables panel "Pnltbl_1" holding the tabs "TabTbl" and the graph panel "Pnltbl_2", laid one over
// the other at the end of root; gives back the graph panel's box for its bar and graph.
QVBoxLayout* Tbl_TabsOverGraph(QWidget* parent, QBoxLayout* root, QWidget** tablesPanel, QTabWidget** tabs,
                               QWidget** graphPanel);

}  // namespace qel
