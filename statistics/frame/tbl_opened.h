// The period boxes and lists of a report tab as its last Open read them. A print names the period of
// the list it prints, so a box changed after the Open (and not opened again) does not rename the list.
#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

class QComboBox;
class QDateEdit;
class QWidget;

namespace qel {

class TblOpened {
 public:
  // At an Open of tab: the text (and date) of every date box and list inside each area, and of each
  // box named on its own.
  void Keep(int tab, std::initializer_list<QWidget*> areas);
  // The box's text and date at the tab's last Open; its text and date now when the tab was not opened.
  QString Text(int tab, const QDateEdit* box) const;
  QDate Date(int tab, const QDateEdit* box) const;
  QString Text(int tab, const QComboBox* box) const;

 private:
  struct Kept {
    QString text;
    QDate date;
  };
  QHash<std::pair<int, const QWidget*>, Kept> kept_;
};

}  // namespace qel
