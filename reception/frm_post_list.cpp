/*
 * Searches a postal code table and lets the user pick one row. PostList_Search runs the query and
 * fills the grid; the dialog feeds it from the code box or the address box, then moves the focus
 * to the grid. The choice travels through Sel_Code and Sel_Name: Form_Activate reads them as the
 * starting search and Pick overwrites them before accepting. Exit rejects the dialog and leaves
 * both as they were.
 */
#include "reception/frm_post_list.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"

namespace qel {
namespace {

constexpr int kEmptyRows = 10;

// Puts a dash after the third character, "135080" to "135-080"; three characters or fewer stay as
// they are. PostList_Code relies on this position.
QString Code_Shown(const QString& code) {
  const QString t = Trim(code);
  return t.size() > 3 ? t.left(3) + '-' + t.mid(3) : t;
}

void PostList_Design(Spread& g) {
  g.SetMaxCols(2);
  g.SetMaxRows(kEmptyRows);
  g.SetText(0, 1, QStringLiteral("우편번호"));
  g.SetText(0, 2, QStringLiteral("주  소"));
  g.SetColWidth(1, 10);
  g.SetColWidth(2, 50);
  g.SetOperationMode(Spread::OperationModeRow);
}

}  // namespace

// Drops the character at index 3 without looking at it, so the argument must have the form
// Code_Shown makes. An empty cell gives an empty string.
QString PostList_Code(const QString& shown) {
  const QString t = Trim(shown);
  return t.mid(0, 3) + t.mid(4, 3);
}

int PostList_Search(Spread& g, bool byCode, const QString& text, QProgressBar* progress) {
  // Emptied before the database is opened, so a failed search leaves no rows of the previous one
  // to be picked.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(kEmptyRows);
  g.SetActiveCell(1, 1);
  auto db = Database::Open(Trim(Db_Post) + ".mdb", Database::ReadOnly);
  if (!db) return 0;
  const QString value = Trim(text);
  const QString sql = byCode ? QStringLiteral("SELECT code, Nm FROM post WHERE code LIKE ? ESCAPE '\\' ORDER BY code")
                             : QStringLiteral("SELECT code, Nm FROM post WHERE Nm LIKE ? ESCAPE '\\' ORDER BY code");
  Query q(*db, sql);
  // The typed text is escaped so that wildcards in it count as plain characters. The code "135" is
  // bound as "135%"; a piece of address gets "%" on both sides.
  q.Bind(1, byCode ? Db_LikeEscape(value) + '%' : '%' + Db_LikeEscape(value) + '%');
  // Collected first, because the progress maximum and the grid size need the number of rows before
  // filling starts.
  QList<QPair<QString, QString>> rows;
  while (q.Next()) rows.append({q.Value(0).toString(), q.Value(1).toString()});
  if (rows.isEmpty()) return 0;
  const int n = int(rows.size());
  if (progress) {
    progress->setMaximum(n);
    progress->setValue(0);
  }
  g.SetMaxRows(n);
  for (int r = 1; r <= n; ++r) {
    if (progress) progress->setValue(r);
    g.SetText(r, 1, Code_Shown(rows[r - 1].first));
    g.SetText(r, 2, Trim(rows[r - 1].second));
  }
  return n;
}

frmPostList::frmPostList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPostList"));
  setWindowTitle(QStringLiteral("Qel_Post_Search"));
  MaskEdBox2 = new QLineEdit(this);
  MaskEdBox2->setObjectName(QStringLiteral("MaskEdBox2"));
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  MaskEdBox2->installEventFilter(this);
  Text2->installEventFilter(this);
  Command1 = new QPushButton(QStringLiteral("Exit"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  // In a QDialog, Enter presses an auto-default button; without this it could close the window as
  // Exit.
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  HeadPanel = new QLabel(QStringLiteral(" 우편번호           주  소"), this);
  HeadPanel->setObjectName(QStringLiteral("HeadPanel"));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setValue(0);

  vaSpread6 = new Spread(this);
  vaSpread6->setObjectName(QStringLiteral("vaSpread6"));
  if (!vaSpread6->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\postlist.ss2"))) PostList_Design(*vaSpread6);
  vaSpread6View = new SpreadView(vaSpread6, this);
  vaSpread6View->setObjectName(QStringLiteral("vaSpread6View"));
  connect(vaSpread6, &Spread::DblClick, this, [this](int, int row) { vaSpread6_DblClick(row); });
  connect(vaSpread6, &Spread::KeyDown, this, [this](int& key, int) {
    if (key == vbKeyReturn) {
      key = 0;
      vaSpread6_Enter();
    }
  });

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(new QLabel(QStringLiteral("우편번호"), this));
  boxes->addWidget(MaskEdBox2);
  boxes->addWidget(new QLabel(QStringLiteral("주  소"), this));
  boxes->addWidget(Text2, 1);
  boxes->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(HeadPanel);
  layout->addWidget(vaSpread6View, 1);
  layout->addWidget(ProgressBar1);
  resize(600, 480);
  Form_DualOffset(this);
}

void frmPostList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event can come more than once; the flag limits the starting search to the first. The
  // zero timer runs it from the event loop, after the show handling is done.
  if (activated_) return;
  activated_ = true;
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPostList::Form_Activate() {
  // A code wins over a name when both are filled.
  if (!Trim(Sel_Code).isEmpty()) {
    MaskEdBox2->setText(Trim(Sel_Code));
    MaskEdBox2->setFocus();
    MaskEdBox2_KeyDown(vbKeyReturn);
  } else if (!Trim(Sel_Name).isEmpty()) {
    Text2->setText(Trim(Sel_Name));
    Text2->setFocus();
    Text2_KeyDown(vbKeyReturn);
  } else {
    Text2->setFocus();
  }
}

void frmPostList::MaskEdBox2_KeyDown(int keyCode) {
  if (keyCode != vbKeyReturn || Trim(MaskEdBox2->text()).isEmpty()) return;
  PostList_Search(*vaSpread6, true, MaskEdBox2->text(), ProgressBar1);
  // The focus moves even when nothing was found; vaSpread6_Enter then refuses the blank row.
  vaSpread6View->setFocus();
}

void frmPostList::Text2_KeyDown(int keyCode) {
  if (keyCode != vbKeyReturn || Trim(Text2->text()).isEmpty()) return;
  PostList_Search(*vaSpread6, false, Text2->text(), ProgressBar1);
  vaSpread6View->setFocus();
}

void frmPostList::Pick(int row) {
  Sel_Code = PostList_Code(vaSpread6->GetText(row, 1));
  Sel_Name = Trim(vaSpread6->GetText(row, 2));
  accept();
}

// An empty row hands back empty values.
void frmPostList::vaSpread6_DblClick(int row) {
  // Row 0 holds the column headings.
  if (row > 0) Pick(row);
}

void frmPostList::vaSpread6_Enter() {
  const int row = vaSpread6->ActiveRow();
  if (row > 0 && !Trim(vaSpread6->GetText(row, 1)).isEmpty()) Pick(row);
}

bool frmPostList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == MaskEdBox2 || watched == Text2) {
      auto* box = static_cast<QLineEdit*>(watched);
      // Deferred, because the mouse press that gave the focus would clear the selection again when
      // the box handles it.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
      if (watched == Text2) Set_ImeMode(Text2, 10);
    }
  } else if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
      if (watched == MaskEdBox2) {
        MaskEdBox2_KeyDown(vbKeyReturn);
        // Consumed here, so that Return does not travel on to the dialog's own Enter handling.
        return true;
      }
      if (watched == Text2) {
        Text2_KeyDown(vbKeyReturn);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qel
