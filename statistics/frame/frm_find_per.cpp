/*
 * Finds patients by one of three entries and hands the chosen chart number on through Tbl_SelCode.
 * The event filter catches Enter in a field and passes it to that field's handler, which builds a
 * condition and a bound value for the one shared query routine. The hits fill the grid, the focus
 * moves there, and Enter or a double click on a row stores its number and accepts the dialog.
 * Escape rejects it from any of these controls and leaves Tbl_SelCode as it was.
 */
#include "statistics/frame/frm_find_per.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kFindPerRows = 20;  // the grid as designed; it grows with a longer list

// What a resident-number entry searches: its digits (the pattern's dash and blanks are not part of the
// stored number).
QString FindPer_Digits(const QString& text) {
  // An untouched mask leaves just its dash, so the result is empty and the caller searches
  // nothing.
  QString out;
  for (QChar c : text)
    if (c.isDigit()) out += c;
  return out;
}

}  // namespace

FrmFindPer::FrmFindPer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFindPer"));
  setWindowTitle(QStringLiteral("이름색인"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  MaskFind[0] = new QLineEdit(this);
  MaskFind[0]->setObjectName(QStringLiteral("MaskFind_0"));
  TextFind = new QLineEdit(this);
  TextFind->setObjectName(QStringLiteral("TextFind"));
  MaskFind[1] = new QLineEdit(this);
  MaskFind[1]->setObjectName(QStringLiteral("MaskFind_1"));
  // Each 9 demands a digit, and Qt withholds returnPressed while the mask is incomplete. Enter is
  // therefore taken from the key event in eventFilter, which lets the first few digits be
  // searched.
  MaskFind[1]->setInputMask(QStringLiteral("999999-9999999;_"));
  auto* top = new QGridLayout;
  static const char* const labels[] = {"챠트번호", "이  름", "주민번호"};
  QLineEdit* const fields[] = {MaskFind[0], TextFind, MaskFind[1]};
  for (int i = 0; i < 3; ++i) {
    top->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), 0, i);
    top->addWidget(fields[i], 1, i);
    fields[i]->installEventFilter(this);
  }

  SpFind = new Spread(this);
  SpFind->setObjectName(QStringLiteral("SpFind"));
  SpFind->SetMaxCols(3);
  SpFind->SetMaxRows(kFindPerRows);
  static const char* const heads[] = {"챠트번호", "이  름", "주민번호"};
  static const double widths[] = {10, 12, 16};
  for (int c = 1; c <= 3; ++c) {
    SpFind->SetText(0, c, QString::fromUtf8(heads[c - 1]));
    SpFind->SetColWidth(c, widths[c - 1]);
  }
  SpFind->SetOperationMode(Spread::OperationModeRow);
  SpFindView = new SpreadView(SpFind, this);
  SpFindView->setObjectName(QStringLiteral("SpFindView"));
  // the window previews the grid's keys for Escape
  SpFindView->installEventFilter(this);
  connect(SpFind, &Spread::DblClick, this, [this](int, int row) { SpFind_Pick(row); });
  connect(SpFind, &Spread::KeyDown, this, [this](int& key, int) {
    if (key == vbKeyReturn) {
      key = 0;
      SpFind_Pick(SpFind->ActiveRow());
    }
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(SpFindView, 1);
  resize(520, 420);
  setFixedSize(size());
}

void FrmFindPer::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centred on the first show only; a later show keeps the place the user moved it to.
  if (centred_) return;
  centred_ = true;
  Form_CenterScreen(this);
  TextFind->setFocus();
}

void FrmFindPer::MaskFind_KeyDown(int index, int keyCode) {
  if (keyCode != vbKeyReturn || index < 0 || index > 1) return;
  if (index == 0) {
    const QString code = Trim(MaskFind[0]->text());
    if (code.isEmpty()) return;
    FindPer_ListFill(QStringLiteral("code = ?"), QStringLiteral("code"), {code});
  } else {
    const QString digits = FindPer_Digits(MaskFind[1]->text());
    if (digits.isEmpty()) return;
    // The digits 1234 become the pattern "1234%" and match each stored number that begins with
    // them.
    FindPer_ListFill(QStringLiteral("id LIKE ? ESCAPE '\\'"), QStringLiteral("id"), {Db_LikeEscape(digits) + '%'});
  }
  // The focus moves even when nothing was found or the database could not be read; the grid is
  // then empty and Enter there chooses nothing.
  SpFindView->setFocus();
}

void FrmFindPer::TextFind_KeyDown(int keyCode) {
  if (keyCode != vbKeyReturn) return;
  const QString name = Trim(TextFind->text());
  if (name.isEmpty()) return;
  FindPer_ListFill(QStringLiteral("nm = ?"), QStringLiteral("nm"), {name});
  SpFindView->setFocus();
}

// where and orderBy go into the SQL text as they are, so they must be fixed texts; whatever the
// user typed belongs in args, in the order of the question marks.
int FrmFindPer::FindPer_ListFill(const QString& where, const QString& orderBy, const QVariantList& args) {
  Spread& g = *SpFind;
  g.ClearRange(1, 1, g.MaxRows(), 3, true);
  // Back to the first row, so that Enter right after a search picks the first hit and not the row
  // left active by the search before.
  g.SetActiveCell(1, 1);
  auto db = Database::Open(Setting_PersonDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return -1;
  // the condition and the order are this window's own texts; the entry is a bound value
  Query q(*db, QStringLiteral("SELECT Code, Nm, id FROM person WHERE ") + where + QStringLiteral(" ORDER BY ") + orderBy);
  q.BindAll(args);
  int n = 0;
  while (q.Next()) {
    ++n;
    // The 21st hit is the first to add a row to the grid as designed.
    if (g.MaxRows() < n) g.SetMaxRows(n);
    for (int c = 0; c < 3; ++c) g.SetText(n, c + 1, Trim(q.Value(c).toString()));
    // Keeps the window painting during a long list; keys and clicks are held back so that no
    // second search starts while this one is filling the grid.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // An error in the middle of reading also gives -1, though the rows read until then stay listed.
  return q.Error().Failed() ? -1 : n;
}

void FrmFindPer::SpFind_Pick(int row) {
  // Row 0 is the heading, which can be double-clicked too.
  if (row < 1) return;
  const QString code = Trim(SpFind->GetText(row, 1));
  if (code.isEmpty()) return;
  Tbl_SelCode = code;
  accept();
}

void FrmFindPer::keyPressEvent(QKeyEvent* e) {
  // Escape anywhere closes without a choice; Enter is the fields' and the grid's own
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

bool FrmFindPer::eventFilter(QObject* watched, QEvent* event) {
  // Qt also sends FocusIn when the window becomes active again, so returning from another window
  // empties the focused field as well. The event still goes on to the field.
  if (event->type() == QEvent::FocusIn) {
    // a field that receives the focus is emptied for a new search
    if (watched == MaskFind[0] || watched == MaskFind[1] || watched == TextFind) static_cast<QLineEdit*>(watched)->clear();
  } else if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
      // Both Enter keys are passed on as vbKeyReturn, the one code the handlers accept. Enter in
      // the grid view is not consumed here, so it reaches the grid's own KeyDown handler.
      if (watched == TextFind) TextFind_KeyDown(vbKeyReturn);
      else if (watched == MaskFind[0]) MaskFind_KeyDown(0, vbKeyReturn);
      else if (watched == MaskFind[1]) MaskFind_KeyDown(1, vbKeyReturn);
      else return QDialog::eventFilter(watched, event);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qel
