#include "reception/frm_per_list.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "reception/person_store.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

constexpr int kRowsBeyond = 30;
constexpr int kMaxListed = 301;
constexpr int kLastCol = 6;

struct BoxQuery {
  const char* column;
  const char* order;
  bool range;  // from the text to the text followed by "z"; otherwise equal or, similar, contained
};
constexpr BoxQuery kBoxes[5] = {{"code", "code", true},
                                {"nm", "nm, id", false},
                                {"id", "id", true},
                                {"pnm5", "pnm5, pid", false},
                                {"pid", "pid", true}};

QString Ymd_Dashed(const QString& ymd) {
  const QString t = Trim(ymd);
  if (t.isEmpty()) return QString();
  return t.size() == 8 ? t.left(4) + '-' + t.mid(4, 2) + '-' + t.mid(6, 2) : t;
}

void PerList_Design(Spread& g) {
  g.SetMaxCols(7);
  g.SetMaxRows(kRowsBeyond);
  static const char* const heads[] = {"챠트번호", "이    름", "주민등록번호", "가입자명", "가입자주민", "전화번호", "주    소"};
  static const double widths[] = {10, 10, 15, 10, 15, 15, 40};
  for (int c = 1; c <= 7; ++c) {
    g.SetText(0, c, QString::fromUtf8(heads[c - 1]));
    g.SetColWidth(c, widths[c - 1]);
  }
  g.SetOperationMode(Spread::OperationModeRow);
}

}  // namespace

int PerList_Search(Spread& g, int box, const QString& text, bool similar, bool showLast) {
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(kRowsBeyond);
  g.SetActiveCell(1, 1);
  if (box < 0 || box > 4) return 0;
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return 0;
  const BoxQuery& b = kBoxes[box];
  const QString col = QString::fromLatin1(b.column);
  const QString value = Trim(text);
  QString where;
  QVariantList args;
  if (b.range) {
    where = col + " >= ? AND " + col + " <= ?";
    args = {value, value + 'z'};
  } else if (similar) {
    where = col + " LIKE ? ESCAPE '\\'";
    args = {'%' + Db_LikeEscape(value) + '%'};
  } else {
    where = col + " = ?";
    args = {value};
  }
  Query q(*db, "SELECT code, nm, id, pnm5, pid, tel, addr1, addr2, lastymd FROM person WHERE " + where + " ORDER BY " +
                   QString::fromLatin1(b.order) + " LIMIT " + QString::number(kMaxListed));
  q.BindAll(args);
  int n = 0;
  while (q.Next()) {
    ++n;
    g.SetMaxRows(n + kRowsBeyond);
    for (int c = 0; c < 5; ++c) g.SetText(n, c + 1, Trim(q.Value(c).toString()));
    int c = 6;
    if (showLast) g.SetText(n, c++, Ymd_Dashed(q.Value(8).toString()));
    g.SetText(n, c++, Trim(q.Value(5).toString()));
    g.SetText(n, c, Trim(q.Value(6).toString()) + ' ' + Trim(q.Value(7).toString()));
  }
  return n;
}

frmPerList::frmPerList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPerList"));
  setWindowTitle(QStringLiteral("이름색인"));
  auto* top = new QGridLayout;
  static const char* const labels[] = {"챠트번호", "이    름", "주민번호", "가입자명", "가입자주민"};
  for (int i = 0; i < 5; ++i) {
    NmText[size_t(i)] = new QLineEdit(this);
    NmText[size_t(i)]->setObjectName(QStringLiteral("NmText_%1").arg(i));
    NmText[size_t(i)]->installEventFilter(this);
    top->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), 0, i);
    top->addWidget(NmText[size_t(i)], 1, i);
  }
  Check1 = new QCheckBox(QStringLiteral("유사이름 찾기"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(QStringLiteral("최근내원 표시"), this);
  Check2->setObjectName(QStringLiteral("Check2"));
  top->addWidget(Check1, 0, 5);
  top->addWidget(Check2, 1, 5);
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });

  PersonListSpread = new Spread(this);
  PersonListSpread->setObjectName(QStringLiteral("PersonListSpread"));
  if (!PersonListSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\listsp3.ss2"))) PerList_Design(*PersonListSpread);
  PersonListSpread->SetText(0, 4, QStringLiteral("가입자명"));
  PersonListSpread->SetText(0, 5, QStringLiteral("가입자주민"));
  PersonListSpreadView = new SpreadView(PersonListSpread, this);
  PersonListSpreadView->setObjectName(QStringLiteral("PersonListSpreadView"));
  connect(PersonListSpread, &Spread::DblClick, this, [this](int, int row) {
    if (row > 0) PersonListSpread_Pick(row);
  });
  connect(PersonListSpread, &Spread::KeyDown, this, [this](int& key, int) {
    if (key == vbKeyReturn) {
      key = 0;
      PersonListSpread_Pick(PersonListSpread->ActiveRow());
    }
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PersonListSpreadView, 1);
  resize(900, 520);
  // 750 twips from the top, 2565 from the left
  move(2565 / 15, 750 / 15);
  Form_DualOffset(this);
}

void frmPerList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPerList::Form_Activate() {
  QFile f(Path_Local(kPerSrchIni));
  if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty()) {
      Check1->setChecked(lines[0].trimmed() == "1");
      Check1_Click();
    }
    if (lines.size() > 1 && !lines[1].trimmed().isEmpty()) {
      Check2->setChecked(lines[1].trimmed() == "1");
      Check2_Click();
    }
  }
  NmText[1]->setFocus();
  if (!Sel_Name.isEmpty()) {
    NmText[1]->setText(Sel_Name);
    NmText_KeyDown(1, vbKeyReturn);
  }
}

void frmPerList::NmText_KeyDown(int index, int keyCode) {
  if (keyCode != vbKeyReturn) return;
  const QString text = Trim(NmText[size_t(index)]->text());
  if (text.isEmpty()) return;
  PerList_Search(*PersonListSpread, index, text, Check1->isChecked(), Check2->isChecked());
  PersonListSpreadView->setFocus();
}

void frmPerList::Check1_Click() { NmText[1]->setFocus(); }

void frmPerList::Check2_Click() {
  Spread& g = *PersonListSpread;
  const bool shown = g.GetText(0, kLastCol) == QStringLiteral("최근내원일");
  // the headings move with their columns
  QStringList heads;
  for (int c = 1; c <= g.MaxCols(); ++c) heads << g.GetText(0, c);
  if (Check2->isChecked() && !shown) {
    g.SetMaxCols(g.MaxCols() + 1);
    g.InsertCols(kLastCol, 1);
    g.SetColWidth(kLastCol, 15);
    heads.insert(kLastCol - 1, QStringLiteral("최근내원일"));
  } else if (!Check2->isChecked() && shown) {
    g.DeleteCols(kLastCol, 1);
    g.SetMaxCols(g.MaxCols() - 1);
    heads.removeAt(kLastCol - 1);
  } else {
    return;
  }
  for (int c = 1; c <= g.MaxCols() && c <= heads.size(); ++c) g.SetText(0, c, heads[c - 1]);
}

void frmPerList::PersonListSpread_Pick(int row) {
  if (row < 1) return;
  const QString code = Trim(PersonListSpread->GetText(row, 1));
  if (code.isEmpty()) return;
  Sel_Code = code;
  Sel_Name = Trim(PersonListSpread->GetText(row, 2));
  accept();
}

void frmPerList::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  QFile f(Path_Local(kPerSrchIni));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(QByteArray(Check1->isChecked() ? "1" : "0") + "\r\n" + (Check2->isChecked() ? "1" : "0") + "\r\n");
  }
}

void frmPerList::done(int r) {
  Form_Unload();
  QDialog::done(r);
}

bool frmPerList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < 5; ++i)
      if (watched == NmText[size_t(i)] && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
        NmText_KeyDown(i, vbKeyReturn);
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qel
