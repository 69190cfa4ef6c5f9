/*
 * Takes a snapshot of date and combo boxes for a tab, so that later reads give the values kept
 * then and not what the boxes show now. Entries are keyed by tab and widget address; a box not
 * kept for that tab answers with its live value.
 */
#include "statistics/frame/tbl_opened.h"

#include <QComboBox>
#include <QDateEdit>

namespace qel {

void TblOpened::Keep(int tab, std::initializer_list<QWidget*> areas) {
  const auto keepDate = [&](QDateEdit* d) { kept_[{tab, d}] = {d->text(), d->date()}; };
  const auto keepList = [&](QComboBox* c) { kept_[{tab, c}] = {c->currentText(), QDate()}; };
  for (QWidget* a : areas) {
    if (!a) continue;
    // findChildren leaves out the widget itself, so an area that is itself a box is kept here.
    if (auto* d = qobject_cast<QDateEdit*>(a)) keepDate(d);
    else if (auto* c = qobject_cast<QComboBox*>(a)) keepList(c);
    for (QDateEdit* d : a->findChildren<QDateEdit*>()) keepDate(d);
    for (QComboBox* c : a->findChildren<QComboBox*>()) keepList(c);
  }
}

QString TblOpened::Text(int tab, const QDateEdit* box) const {
  const auto it = kept_.find({tab, box});
  return it == kept_.end() ? box->text() : it->text;
}

QDate TblOpened::Date(int tab, const QDateEdit* box) const {
  const auto it = kept_.find({tab, box});
  return it == kept_.end() ? box->date() : it->date;
}

QString TblOpened::Text(int tab, const QComboBox* box) const {
  const auto it = kept_.find({tab, box});
  return it == kept_.end() ? box->currentText() : it->text;
}

}  // namespace qel
