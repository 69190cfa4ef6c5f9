#include "services/search_lists.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {

namespace {
constexpr int kMaxRows = 300;
bool Yes(int code) { return Trim(Setup_Ary(code)).toUpper() == QLatin1String("YES"); }
QString Like_Of(const QString& text) { return QStringLiteral("%") + Db_LikeEscape(Trim(text).toUpper()) + QStringLiteral("%"); }
}  // namespace

SearchList::SearchList(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  auto* box = new QVBoxLayout(this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  box->addWidget(Text1);
  ListSp = new Spread(0, 3, this);
  ListSp->setObjectName(QStringLiteral("ListSp"));
  ListSp->SetText(0, 1, QStringLiteral("코드"));
  ListSp->SetText(0, 2, QStringLiteral("명  칭"));
  ListSp->SetText(0, 3, QStringLiteral("자체코드"));
  ListSp->SetColWidth(2, 40);
  ListSp->SetOperationMode(Spread::OperationModeSingle);
  view_ = new SpreadView(ListSp, this);
  view_->setObjectName(QStringLiteral("ListSp"));
  box->addWidget(view_);
  resize(640, 480);
  connect(Text1, &QLineEdit::returnPressed, this, [this] {
    Search(Text1->text());
    if (found_ > 0) view_->setFocus();
  });
  connect(ListSp, &Spread::DblClick, this, [this](int, int row) { Choose(row); });
  connect(ListSp, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != 13) return;
    key = 0;
    Choose(ListSp->ActiveRow());
  });
}

void SearchList::Search(const QString& text) {
  rows_.clear();
  if (!Trim(text).isEmpty()) rows_ = Rows(Like_Of(text));
  found_ = int(rows_.size());
  ListSp->SetMaxRows(found_);
  for (int r = 1; r <= found_; ++r) {
    const Row& row = rows_[r - 1];
    ListSp->SetText(r, 1, row.code);
    ListSp->SetText(r, 2, row.name);
    ListSp->SetText(r, 3, row.own);
  }
  if (found_ > 0) ListSp->SetActiveCell(1, 1);
}

void SearchList::Choose(int row) {
  if (row < 1 || row > found_) return;
  Sel_Code = Chosen_Code(rows_[row - 1]);
  Sel_Name = rows_[row - 1].name;
  accept();
}

void SearchList::reject() {
  Sel_Code.clear();
  QDialog::reject();
}

void SearchList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

frmDisList::frmDisList(QWidget* parent) : SearchList(QStringLiteral("frmDisList"), QStringLiteral("상병 검색"), parent) {}

QList<SearchList::Row> frmDisList::Rows(const QString& pattern) {
  QList<Row> out;
  auto db = Database::Open(Db_Dis + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return out;
  const bool korean = Yes(110);
  Query q(*db, QStringLiteral("SELECT code, nmk, nme, mycode FROM dis WHERE upper(code) LIKE ?1 ESCAPE '\\' OR "
                              "upper(mycode) LIKE ?1 ESCAPE '\\' OR upper(nmk) LIKE ?1 ESCAPE '\\' OR "
                              "upper(nme) LIKE ?1 ESCAPE '\\' ORDER BY code LIMIT ") + QString::number(kMaxRows));
  if (!q.Ok()) return out;
  q.Bind(1, pattern);
  while (q.Next())
    out.append({Trim(q.Value(0).toString()), Trim(q.Value(korean ? 1 : 2).toString()), Trim(q.Value(3).toString())});
  return out;
}

QString frmDisList::Chosen_Code(const Row& row) const {
  const QString kind = Trim(Setup_Ary(132)).left(2);
  if ((kind == QLatin1String("02") || kind == QLatin1String("03")) && !row.own.isEmpty()) return row.own;
  return row.code;
}

FrmMediList::FrmMediList(QWidget* parent)
    : SearchList(QStringLiteral("FrmMediList"), QStringLiteral("수가 검색"), parent) {}

QList<SearchList::Row> FrmMediList::Rows(const QString& pattern) {
  QList<Row> out;
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return out;
  const bool korean = Yes(111);
  Query q(*db, QStringLiteral("SELECT code, nmk5, nme5 FROM medi WHERE upper(code) LIKE ?1 ESCAPE '\\' OR "
                              "upper(nmk5) LIKE ?1 ESCAPE '\\' OR upper(nme5) LIKE ?1 ESCAPE '\\' ORDER BY code LIMIT ") +
                   QString::number(kMaxRows));
  if (!q.Ok()) return out;
  q.Bind(1, pattern);
  while (q.Next()) out.append({Trim(q.Value(0).toString()), Trim(q.Value(korean ? 1 : 2).toString()), QString()});
  return out;
}

void FrmMediList::Form_Activate() {
  if (Sel_Code.size() < 2) return;
  const QString text = Sel_Code.mid(1);
  Sel_Code.clear();
  Text1->setText(text);
  Search(text);
}

}  // namespace qel
