/*
 * Keeps a patient's delivery notes as dated sheets, with a list of dates on the left and the note
 * itself on the right. FrmDv2_Open builds a fresh window each time, loads it and runs it modal.
 * Newest_Show and a click in the list lead to Read_Note, which fills the value column and puts the
 * date in its header. CmdDv_Click takes the date for saving or deleting from that header through
 * Sheet_Date, so header and cells must be changed together. After a successful step it clears both
 * grids, reads the dates again and returns to the newest note.
 */
#include "chart/frm_dv2.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/frm_dv1.h"
#include "chart/side_record_files.h"
#include "core/ini_files.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/reception_globals.h"

namespace qel {

// The table stores the row number, not the name: Weight, fourth here, is saved as item 4. Changing
// the order or inserting a name in the middle would put stored values under other items.
const std::array<const char*, 20> kDvNoteItems{
    "Gestation",         "Para",      "Time of delivery",   "Weight",       "Sex",
    "Mode of delivery",  "Episiotomy", "Repair",            "Laceration",   "Block",
    "Placenta delivery", "Umbilical cord", "Cord neck",     "Fetal membrane rupture", "Amniotic fluid",
    "Analgesia",         "Postpartum hemorrhage", "Apger score", "Baby complication", "Doctor' sign"};

namespace {

// Turns yyyymmdd into yyyy-mm-dd by position, without checking it. An empty date becomes two
// hyphens, which Sheet_Date turns back into an empty string.
QString Dv2_Shown(const QString& ymd) {
  const QString t = Trim(ymd);
  return t.mid(0, 4) + QLatin1Char('-') + t.mid(4, 2) + QLatin1Char('-') + t.mid(6, 2);
}

// The offset is (0, 0) when use is not 1; otherwise Form_Load divides it by 15 together with the
// design position.
QPoint Dv2_DualOffset() {
  const QString f = QStringLiteral("dual.ini"), s = QStringLiteral("dual");
  if (Ini_Get(f, s, QStringLiteral("use"), QString()) != QLatin1String("1")) return {};
  return {int(Val(Ini_Get(f, s, QStringLiteral("left"), QStringLiteral("0")))),
          int(Val(Ini_Get(f, s, QStringLiteral("top"), QStringLiteral("0"))))};
}

}  // namespace

FrmDv2::FrmDv2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDv2"));
  SpDvdate = new Spread(0, 1, this);
  SpDvdate->setObjectName(QStringLiteral("SpDvdate"));
  // Row 0 is the header. Clicking it starts a blank sheet for the visit date, see SpDvdate_Click.
  SpDvdate->SetText(0, 1, QStringLiteral("INSERT"));
  SpDv = new Spread(20, 2, this);
  SpDv->setObjectName(QStringLiteral("SpDv"));
  SpDv->SetText(0, 1, QStringLiteral("Delivery Note"));
  for (int r = 1; r <= 20; ++r) SpDv->SetText(r, 1, QLatin1String(kDvNoteItems[size_t(r - 1)]));
  SpDv->SetColWidth(1, 25);  // "Fetal membrane rupture", "Postpartum hemorrhage" whole
  SpDv->SetColWidth(2, 34);
  SpDv->SetEditEnterAction(Spread::EnterDown);  // the sheet is typed down, item after item
  SpDvdate->SetColWidth(1, 12);
  // the dates and the item names are not typed over
  for (Spread* g : {SpDvdate, SpDv}) {
    // Row -1 with column 1 addresses the whole column, so row and column have to be set before the
    // lock. Column 2 of the note stays open for typing.
    g->SetRow(-1);
    g->SetCol(1);
    g->SetLock(true);
    g->SetProtect(true);
  }
  SpDvdateView = new SpreadView(SpDvdate, this);
  SpDvdateView->setObjectName(QStringLiteral("SpDvdateView"));
  SpDvView = new SpreadView(SpDv, this);
  SpDvView->setObjectName(QStringLiteral("SpDvView"));
  connect(SpDvdate, &Spread::Click, this, [this](int col, int row) { SpDvdate_Click(col, row); });

  auto* top = new QHBoxLayout;
  top->addWidget(SpDvdateView, 1);
  top->addWidget(SpDvView, 3);
  auto* buttons = new QHBoxLayout;
  // The position of a caption is the index that CmdDv_Click receives.
  const char* captions[] = {"저  장", "삭  제", "종  료"};
  for (int i = 0; i < 3; ++i) {
    CmdDv[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdDv[size_t(i)]->setObjectName(QStringLiteral("CmdDv_%1").arg(i));
    CmdDv[size_t(i)]->setAutoDefault(false);
    connect(CmdDv[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdDv_Click(i); });
    buttons->addWidget(CmdDv[size_t(i)]);
  }
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(620, 520);
}

void FrmDv2::Form_Load() {
  move(QPoint(6660 / 15, 6420 / 15) + Dv2_DualOffset() / 15);
  // the design gives no caption; the staff see whose notes these are
  setWindowTitle(QStringLiteral("분만 기록 - 챠트번호 ") + Trim(Cur_ChartNo));
  Clear_Grids();
  // The dates must be in the list before Newest_Show, which looks at its first row to choose
  // between the newest note and a blank sheet.
  Read_Dates(Cur_ChartNo);
  Read_Note(Cur_ChartNo, Cur_Ymd);
  Newest_Show();
}

void FrmDv2::Clear_Grids() {
  SpDv->ClearRange(1, 2, 20, 2, true);
  // One blank row is kept and emptied, because Newest_Show reads cell (1, 1) and would take an old
  // date left there for a saved note.
  SpDvdate->SetMaxRows(1);
  SpDvdate->SetText(1, 1, QString());
}

void FrmDv2::Read_Dates(const QString& chartNo) {
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadOnly);
  if (!db) return;
  // Dates written as yyyymmdd sort as text in calendar order, so the descending order puts the
  // newest into row 1.
  Query q(*db, QStringLiteral("SELECT DISTINCT wrdate FROM dvnote WHERE ChartNo = ? ORDER BY wrdate DESC"));
  if (!q.Ok()) return;
  q.Bind(1, Trim(chartNo));
  QStringList dates;
  while (q.Next()) dates << Trim(q.Value(0).toString());
  // Without any date the list keeps its single blank row, and a click on that does nothing.
  SpDvdate->SetMaxRows(std::max(1, int(dates.size())));
  for (int r = 1; r <= dates.size(); ++r) SpDvdate->SetText(r, 1, Dv2_Shown(dates[r - 1]));
}

void FrmDv2::Read_Note(const QString& chartNo, const QString& ymd) {
  SpDv->ClearRange(1, 2, 20, 2, true);
  // The visit date stands in the header first and is replaced when a row is found. If nothing is
  // found for ymd, the blank sheet therefore belongs to the visit date, and a save goes there.
  SpDv->SetText(0, 2, Dv2_Shown(Cur_Ymd));
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadOnly);
  if (!db) return;
  // In this table rowid holds the item number from 1 to 20, which Write_Note supplies itself.
  Query q(*db, QStringLiteral("SELECT wrdate, rowid, dresult FROM dvnote WHERE ChartNo = ? AND wrdate = ? ORDER BY rowid"));
  if (!q.Ok()) return;
  q.BindAll({Trim(chartNo), Trim(ymd)});
  bool first = true;
  while (q.Next()) {
    if (first) SpDv->SetText(0, 2, Dv2_Shown(q.Value(0).toString()));
    first = false;
    const int row = q.Value(1).toInt();
    // The range check also protects the header: an item number 0 would overwrite the date that
    // saving and deleting depend on.
    if (row >= 1 && row <= 20) SpDv->SetText(row, 2, Trim(q.Value(2).toString()));
  }
}

QString FrmDv2::Sheet_Date() const {
  QString t = SpDv->GetText(0, 2);
  t.remove(QLatin1Char('-'));
  return Trim(t);
}

// The twenty rows are saved independently, so one that fails does not undo or stop the others. On
// a false result part of the sheet may already be stored; saving again is possible, since existing
// rows are updated and missing ones inserted.
bool FrmDv2::Write_Note(const QString& chartNo, const QString& ymd) {
  const QString key = Trim(chartNo), day = Trim(ymd);
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadWrite);
  bool allOk = db != nullptr;
  // Without a database the loop does not run, and allOk, already false, leads to the message.
  for (int row = 1; db && row <= 20; ++row) {
    const QString value = Trim(SpDv->GetText(row, 2));
    bool ok = db->Begin();
    if (ok) {
      DbError err;
      const QVariant found = db->Scalar(
          QStringLiteral("SELECT rowid FROM dvnote WHERE ChartNo = ? AND wrdate = ? AND \"rowid\" = ? LIMIT 1"),
          {key, day, row}, &err);
      ok = !err.Failed();
      (void)found;
      // A blank cell is stored as no row at all. Otherwise the lookup decides: text typed in row 4
      // with nothing stored inserts item 4, and a later change updates it. A sheet with all cells
      // blank removes the date from the list.
      if (ok && value.isEmpty())
        ok = db->Exec(QStringLiteral("DELETE FROM dvnote WHERE ChartNo = ? AND wrdate = ? AND \"rowid\" = ?"),
                      {key, day, row});
      else if (ok && found.isNull())
        ok = db->Exec(QStringLiteral("INSERT INTO dvnote (ChartNo, wrdate, \"rowid\", dresult) VALUES (?, ?, ?, ?)"),
                      {key, day, row, value});
      else if (ok)
        ok = db->Exec(QStringLiteral("UPDATE dvnote SET dresult = ? WHERE ChartNo = ? AND wrdate = ? AND \"rowid\" = ?"),
                      {value, key, day, row});
      ok = ok && db->Commit();
      if (!ok) db->Rollback();
    }
    // Collects the results so that a later good row cannot hide an earlier failure, and the user
    // gets one message instead of up to twenty.
    allOk = allOk && ok;
  }
  if (!allOk) Msg_Box(QStringLiteral("분만기록을 모두 저장하지 못했습니다."), vbExclamation, QStringLiteral("분만기록"));
  return allOk;
}

bool FrmDv2::Delete_Note(const QString& chartNo, const QString& ymd) {
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadWrite);
  bool ok = db && db->Begin();
  // Removes the items of the day together in one transaction; each step runs only if the one
  // before it succeeded.
  ok = ok && db->Exec(QStringLiteral("DELETE FROM dvnote WHERE ChartNo = ? AND wrdate = ?"), {Trim(chartNo), Trim(ymd)});
  ok = ok && db->Commit();
  if (db && !ok) db->Rollback();
  if (!ok) Msg_Box(QStringLiteral("분만기록을 삭제하지 못했습니다."), vbExclamation, QStringLiteral("분만기록"));
  return ok;
}

// Nothing is stored at this point. As Write_Note deletes the items whose cells are blank, saving
// from here replaces a note that the visit date may already have.
void FrmDv2::Header_VisitDate() {
  SpDv->ClearRange(1, 2, 20, 2, true);
  SpDv->SetText(0, 2, Dv2_Shown(Cur_Ymd));
}

void FrmDv2::Newest_Show() {
  if (!Trim(SpDvdate->GetText(1, 1)).isEmpty()) SpDvdate_Click(1, 1);
  else Header_VisitDate();
}

void FrmDv2::SpDvdate_Click(int col, int row) {
  (void)col;
  if (row == 0) {
    Header_VisitDate();
    return;
  }
  QString d = SpDvdate->GetText(row, 1);
  // The list shows hyphens, but wrdate is compared without them.
  d.remove(QLatin1Char('-'));
  if (!Trim(d).isEmpty()) Read_Note(Cur_ChartNo, d);
}

void FrmDv2::CmdDv_Click(int index) {
  if (index == 2) {
    close();
    return;
  }
  // Read before the grids are cleared and reloaded. It is the date of the sheet on display, which
  // can differ from the visit date Cur_Ymd.
  const QString date = Sheet_Date();
  // a failing step keeps the sheet as typed
  const bool ok = index == 0 ? Write_Note(Cur_ChartNo, date) : Delete_Note(Cur_ChartNo, date);
  if (!ok) return;
  Clear_Grids();
  Read_Dates(Cur_ChartNo);
  // Shows the newest note even when an older one has just been saved.
  Newest_Show();
}

void FrmDv2::keyPressEvent(QKeyEvent* e) {
  // Escape takes the same way out as the exit button, and what was typed is not saved.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FrmDv2_Open() {
  // as the pregnancy record: a man's delivery notes only when the user means it
  if (!Dv_ManAsked(Cur_ChartNo, QStringLiteral("분만기록"))) return;
  // Made anew for each opening, so unlike the pregnancy record it holds nothing from an earlier
  // patient, and the question for a man comes every time.
  FrmDv2 w;
  w.Form_Load();
  Show_Modal(&w);
}

}  // namespace qel
