// The controls the statistics windows make over and over: a drop-down list on its first entry, a
// drop-down calendar showing yyyy-mm-dd, a margin box and a grid with its view, each named for the tests.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>

class QComboBox;
class QProgressBar;
class QPushButton;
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

// The department list: first ("All" or "ALL"), then "00.구분없음" to "55.치과".
QStringList Tbl_DeptItems(const char* first);
// The consulting-room list: first, "00.구분없음", then "01.제1진료실" to "10.제10진료실".
QStringList Tbl_RoomItems(const char* first);
// A list of the items with the first one chosen (none when the list is empty).
QComboBox* Tbl_Combo(QWidget* parent, const QString& name, const QStringList& items = {});
// A calendar box on today's date that takes a date typed as yyyymmdd or yyyy-mm-dd (DateEdit_Typing);
// label names it in the message that refuses a wrong date.
QDateEdit* Tbl_DateBox(QWidget* parent, const QString& name, const QString& label = QString());
// Names a period's two boxes "<period> 시작일" and "<period> 종료일" for those messages.
void Tbl_PeriodNames(QDateEdit* from, QDateEdit* to, const QString& period);
// Margin box 0 (left) or 1 (top) of a window's bar, named "txtMargin_<index>", with its tooltip.
QLineEdit* Tbl_MarginBox(QWidget* parent, int index);
// A grid owned by owner, shown on page by a view named name + "View" (given back in *view when asked).
Spread* Tbl_Grid(QObject* owner, QWidget* page, const QString& name, SpreadView** view = nullptr);
// Page index of a window's tabs, named "TabTbl_<index>", added under its caption.
QWidget* Tbl_TabPage(QTabWidget* tabs, int index, const char* caption);
// The two margin boxes added to bar, each edit reported to edited with the box's index.
void Tbl_MarginBoxes(QWidget* window, QBoxLayout* bar, std::array<QLineEdit*, 2>& boxes,
                     const std::function<void(int index)>& edited);
// Command button index of a window's bar, named "Cmdmain_<index>", its click reported to clicked with
// the index; the caller lays it out.
QPushButton* Tbl_CommandButton(QWidget* window, int index, const char* caption,
                               const std::function<void(int index)>& clicked);
// The tabs "TabTbl" stretched at the end of root with a page a caption (pages has as many places).
QTabWidget* Tbl_Tabs(QWidget* window, QBoxLayout* root, std::span<const char* const> captions,
                     std::span<QWidget*> pages);
// A click on a tab makes it current and then runs switched, on the tab already shown as well.
void Tbl_TabClicks(QTabWidget* tabs, QObject* context, const std::function<void()>& switched);
// The progress bar "Prgtbl" at the end of root, at 0, with or without its percentage text.
QProgressBar* Tbl_ProgressBar(QWidget* window, QBoxLayout* root, bool textVisible);
// The tables panel "Pnltbl_1" holding the tabs "TabTbl" and the graph panel "Pnltbl_2", laid one over
// the other at the end of root; gives back the graph panel's box for its bar and graph.
QVBoxLayout* Tbl_TabsOverGraph(QWidget* parent, QBoxLayout* root, QWidget** tablesPanel, QTabWidget** tabs,
                               QWidget** graphPanel);

}  // namespace qel
