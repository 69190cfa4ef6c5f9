/*
 * Edits a patient's diagnoses for the visits of one month. Form_Load spreads each DisDay record,
 * which holds one visit date with twelve numbered slots, over grid rows, one per filled slot, and
 * lists the dates beside them. The buttons and their dialogs change the grid alone; Save folds the
 * rows back into slots and writes them date by date. A dialog takes its starting date, code and
 * name from the shared XrayCall, so that must be filled before the dialog is built. The editing
 * relies on the rows of one date standing together, the first being the main diagnosis.
 */
#include "review/disday_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "services/search_lists.h"
#include "core/setting_names.h"

namespace qel {

namespace {
// A DisDay record has its columns numbered 1 to 12, so this is also the most rows a date may have
// when it is saved.
constexpr int kDaySlots = 12;
const QString kErrTitle = QStringLiteral("에러..");

void DisDay_Error(const QString& text) { Msg_Box(text, vbExclamation, kErrTitle); }

// "20070101" as the grid shows it, "2007.01.01".
QString DisDay_DateText(const QString& ymd) {
  // Year, month and day keep fixed places, so comparing two of these texts compares the dates.
  // In_Range and Dates_Check depend on that.
  const QString d = Trim(ymd);
  return d.left(4) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.mid(6, 2);
}

// The DisDay columns of grid columns 2 to 13, each with its slot number appended.
struct DisDayField {
  int col;
  const char* name;
  // True for a column read and written as a whole number, where an empty cell is stored as 0;
  // false for trimmed text.
  bool number;
};
// Save walks this table twice, for the SET list and for the bound values, so both follow its order
// and a new entry needs no other change there. The date column is absent because it is part of the
// record's key.
constexpr DisDayField kDisDayFields[] = {
    {DisDayCol::Code, "code", false}, {DisDayCol::Name, "nm", false},    {DisDayCol::Susul, "susul", true},
    {DisDayCol::Kulka, "kulka", true}, {DisDayCol::Tuk, "tuk", false},   {DisDayCol::Sang, "sang", false},
    {DisDayCol::Gb, "gb", true},       {DisDayCol::Way, "way", true},    {DisDayCol::Wayy, "wayy", true},
    {DisDayCol::Kwa, "kwa", true},     {DisDayCol::Day, "day", false},   {DisDayCol::Ro, "ro", true},
};
}  // namespace

// --- the edit window ----------------------------------------------------------------------------

Frm_DisDay_Edit::Frm_DisDay_Edit(QWidget* parent) : QDialog(parent) {
  // The constructor just builds the window; the records are read by Form_Load when the window is
  // first shown.
  setObjectName(QStringLiteral("Frm_DisDay_Edit"));
  setWindowTitle(QStringLiteral("병명 일괄 입력 및 편집"));
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  SpDis = new Spread(0, DisDayCol::Last, this);
  // The loop below reads one heading for each grid column, so this array must have at least
  // DisDayCol::Last entries. The last heading is blank.
  static const char* heads[] = {"진료일자", "코드", "명 칭", "수술", "결과", "특정기호", "상해외인",
                                "상병구분", "도착경로", "입원경로", "진료과", "개시일", ""};
  for (int c = 1; c <= DisDayCol::Last; ++c) SpDis->SetText(0, c, QString::fromUtf8(heads[c - 1]));
  SpDis->SetColWidth(DisDayCol::Date, 13);
  SpDis->SetColWidth(DisDayCol::Name, 30);
  SpDis->SetOperationMode(Spread::OperationModeSingle);
  disView_ = new SpreadView(SpDis, this);
  disView_->setObjectName(QStringLiteral("SpDis"));
  left->addWidget(disView_);
  auto* buttons = new QHBoxLayout;
  static const char* captions[] = {"상병 추가", "상병 삭제", "상병 변경", "일괄 복사", "주상병으로",
                                   "한줄 위로", "한줄아래로", "저 장", "닫 기"};
  // The index is what Button_Dis_Click switches on: reordering the captions means reordering its
  // cases.
  for (int i = 0; i < 9; ++i) {
    Button_Dis[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Button_Dis[size_t(i)]->setObjectName(QStringLiteral("Button_Dis_%1").arg(i));
    // Without this, Qt would let a push button of a dialog answer the Enter key.
    Button_Dis[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(Button_Dis[size_t(i)]);
    connect(Button_Dis[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_Dis_Click(i); });
  }
  left->addLayout(buttons);
  Label_Wonwe = new QLabel(QStringLiteral("* 편집 후 저장 버튼을 눌러야 적용됩니다."), this);
  left->addWidget(Label_Wonwe);
  outer->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("해당일자 이동 :"), this));
  SpIdx = new Spread(0, 1, this);
  SpIdx->SetText(0, 1, QStringLiteral("진료일자"));
  SpIdx->SetColWidth(1, 13);
  SpIdx->SetOperationMode(Spread::OperationModeSingle);
  idxView_ = new SpreadView(SpIdx, this);
  idxView_->setObjectName(QStringLiteral("SpIdx"));
  right->addWidget(idxView_);
  outer->addLayout(right);
  connect(SpIdx, &Spread::Click, this, [this](int, int row) { SpIdx_Click(row); });
  resize(1000, 560);
}

Frm_DisDay_Edit::~Frm_DisDay_Edit() = default;

// Form_Load and Save both work the name out anew from Chart_ym, and both use Chartno_t for the
// patient. Neither may change while the window is open, or Save would address another file or
// patient than the one shown.
QString Frm_DisDay_Edit::Path() const { return Setting_ChartDb() + Trim(Chart_ym) + QStringLiteral(".mdb"); }

void Frm_DisDay_Edit::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Qt sends a show event each time the window appears; a second load would throw away unsaved
  // edits.
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void Frm_DisDay_Edit::Form_Load() {
  // Set here too, so that a direct call before the window is shown is not repeated by showEvent.
  loaded_ = true;
  SpDis->SetMaxRows(0);
  SpIdx->SetMaxRows(0);
  loadedDates_.clear();
  // an empty grid would read as a patient without diagnoses: a file that cannot be read is named
  DbError err;
  auto db = Database::Open(Path(), Database::ReadOnly, &err);
  if (!db) return DisDay_Error(Path() + QStringLiteral(" 데이타베이스 확인\n") + err.text);
  // The key is chart number, "^01^" and the date, so for one patient the key order is the date
  // order.
  Query q(*db, QStringLiteral("SELECT * FROM DisDay WHERE rtrim(code) = ? ORDER BY Key"));
  if (!q.Ok()) return DisDay_Error(Path() + QStringLiteral(" 데이타베이스 확인\n") + q.Error().text);
  q.Bind(1, Trim(Chartno_t));
  Spread::Batch batch(SpDis);
  while (q.Next()) {
    QString ymd = Trim(q.Value(QStringLiteral("YMD")).toString());
    // When YMD does not have eight characters, the date is taken from the key: "123^01^20070101"
    // gives "20070101".
    if (ymd.size() != 8) ymd = Trim(q.Value(QStringLiteral("Key")).toString()).section(QStringLiteral("^01^"), 1);
    const QString date = DisDay_DateText(ymd);
    // The date list takes every record, even one without a filled slot. Such a date has no rows in
    // the diagnosis grid, and the methods that look it up there get first row 0.
    SpIdx->SetMaxRows(SpIdx->MaxRows() + 1);
    SpIdx->SetText(SpIdx->MaxRows(), 1, date);
    for (int n = 1; n <= kDaySlots; ++n) {
      // Empty slots make no row, so gaps close on saving: slots 1 and 3 load as two rows and are
      // written back as slots 1 and 2.
      if (Trim(q.Value(QStringLiteral("code%1").arg(n)).toString()).isEmpty()) continue;
      const int r = SpDis->MaxRows() + 1;
      SpDis->SetMaxRows(r);
      SpDis->SetText(r, DisDayCol::Date, date);
      for (const DisDayField& f : kDisDayFields) {
        const QVariant v = q.Value(QString::fromLatin1(f.name) + QString::number(n));
        SpDis->SetText(r, f.col, f.number ? QString::number(v.toInt()) : Trim(v.toString()));
      }
      // Remembers the dates that had at least one diagnosis, so that Save can tell a date emptied
      // by editing from one that was empty before.
      if (!loadedDates_.contains(date)) loadedDates_ << date;
    }
  }
  // Next also ends the loop when reading fails. Rows read so far would pass for the whole month,
  // so both grids are emptied; with no rows left, Button_Dis_Click refuses everything but closing.
  if (q.Error().Failed()) {
    SpDis->SetMaxRows(0);
    SpIdx->SetMaxRows(0);
    loadedDates_.clear();
    return DisDay_Error(Path() + QStringLiteral(" 데이타베이스 확인\n") + q.Error().text);
  }
  Shade();
  if (SpDis->MaxRows() > 0) SpDis->SetActiveCell(1, 1);
}

int Frm_DisDay_Edit::Rows() const { return SpDis->MaxRows(); }

QStringList Frm_DisDay_Edit::Index_Dates() const {
  QStringList out;
  for (int r = 1; r <= SpIdx->MaxRows(); ++r) out << SpIdx->GetText(r, 1);
  return out;
}

// Gives the first and last row of a date, or {0, -1} when it has none. With one date in rows 1 to
// 3 and the next in rows 4 and 5, the second gives {4, 5}. The rows between count as the date's
// own, which holds as long as insertions keep each date together.
std::pair<int, int> Frm_DisDay_Edit::Date_Rows(const QString& date) const {
  int first = 0, last = -1;
  for (int r = 1; r <= Rows(); ++r) {
    if (SpDis->GetText(r, DisDayCol::Date) != date) continue;
    if (first == 0) first = r;
    last = r;
  }
  return {first, last};
}

bool Frm_DisDay_Edit::In_Range(const QString& date, const QString& from, const QString& to) const {
  // Both ends are included, so equal limits select a single date.
  return from <= date && date <= to;
}

void Frm_DisDay_Edit::Shade() {
  Spread::Batch batch(SpDis);
  // The first row raises this to 0, and each change of date adds one; even and odd blocks get
  // different colours. Whatever inserts or deletes rows has to run Shade again, while swaps within
  // a date leave the colours right.
  int block = -1;
  QString date;
  for (int r = 1; r <= Rows(); ++r) {
    if (r == 1 || SpDis->GetText(r, DisDayCol::Date) != date) {
      ++block;
      date = SpDis->GetText(r, DisDayCol::Date);
    }
    SpDis->SetRow(r);
    for (int c = 1; c <= DisDayCol::Last; ++c) {
      SpDis->SetCol(c);
      SpDis->SetBackColor(block % 2 == 0 ? Rgb(220, 220, 250) : Rgb(250, 220, 220));
    }
  }
}

QStringList Frm_DisDay_Edit::Row_Cells(int row) const {
  QStringList cells;
  for (int c = 1; c <= DisDayCol::Last; ++c) cells << SpDis->GetText(row, c);
  return cells;
}

void Frm_DisDay_Edit::Row_Insert(int at, const QString& date, const QStringList& cells) {
  // The grid gets its extra row first, so that the insertion has room to push the last row down.
  SpDis->SetMaxRows(Rows() + 1);
  SpDis->InsertRows(at, 1);
  for (int c = 1; c <= DisDayCol::Last; ++c) SpDis->SetText(at, c, cells.value(c - 1));
  // Written after the copied cells, because Dis_Copy passes rows that still carry the source date.
  SpDis->SetText(at, DisDayCol::Date, date);
}

void Frm_DisDay_Edit::Row_Swap(int a, int b) {
  // Both rows are read before either is written. The date column is swapped along with the rest,
  // so callers swap only rows of the same date.
  const QStringList ca = Row_Cells(a), cb = Row_Cells(b);
  for (int c = 1; c <= DisDayCol::Last; ++c) {
    SpDis->SetText(a, c, cb.value(c - 1));
    SpDis->SetText(b, c, ca.value(c - 1));
  }
}

void Frm_DisDay_Edit::SpIdx_Click(int row) {
  // Row 0 is the heading. A date without diagnoses is ignored further down.
  if (row < 1 || row > SpIdx->MaxRows()) return;
  const int first = Date_Rows(SpIdx->GetText(row, 1)).first;
  if (first == 0) return;
  SpDis->SetActiveCell(first, 1);
  disView_->setFocus();
}

bool Frm_DisDay_Edit::Dis_Add(const QString& from, const QString& to, const QString& code, const QString& name,
                              bool first) {
  // The whole range is searched before anything is inserted: one date that already has the code
  // refuses the addition for every date.
  for (int r = 1; r <= Rows(); ++r)
    if (In_Range(SpDis->GetText(r, DisDayCol::Date), from, to) && Trim(SpDis->GetText(r, DisDayCol::Code)) == code) {
      DisDay_Error(QStringLiteral("중복된 병명이 존재합니다. 확인하세요."));
      return false;
    }
  // The remaining columns start empty; Save turns the number columns among them into 0.
  QStringList cells;
  for (int c = 1; c <= DisDayCol::Last; ++c) cells << QString();
  cells[DisDayCol::Code - 1] = code;
  cells[DisDayCol::Name - 1] = name;
  for (const QString& date : Index_Dates()) {
    if (!In_Range(date, from, to)) continue;
    // Looked up again for each date, since an insertion moves the rows of later dates down. For a
    // date in rows 4 and 5, a main diagnosis goes in at row 4 and any other at row 6.
    const auto [f, l] = Date_Rows(date);
    if (f == 0) continue;
    Row_Insert(first ? f : l + 1, date, cells);
  }
  Shade();
  return true;
}

void Frm_DisDay_Edit::Dis_Delete(const QString& from, const QString& to, const QString& code) {
  // Runs from the bottom up, because a deletion moves the rows below it up and a downward loop
  // would skip the next one. A date that loses its last row stays in loadedDates_, which is how
  // Save learns of the removal.
  for (int r = Rows(); r >= 1; --r)
    if (In_Range(SpDis->GetText(r, DisDayCol::Date), from, to) && Trim(SpDis->GetText(r, DisDayCol::Code)) == Trim(code)) {
      SpDis->DeleteRows(r, 1);
      SpDis->SetMaxRows(Rows() - 1);
    }
  Shade();
}

bool Frm_DisDay_Edit::Dis_Change(const QString& from, const QString& to, const QString& source, const QString& code,
                                 const QString& name) {
  // The new code may not yet occur in the range, even on a date without the source code. Choosing
  // the source code itself is refused by the same test.
  for (int r = 1; r <= Rows(); ++r)
    if (In_Range(SpDis->GetText(r, DisDayCol::Date), from, to) && Trim(SpDis->GetText(r, DisDayCol::Code)) == code) {
      DisDay_Error(QStringLiteral("중복된 병명이 존재합니다. 확인하세요."));
      return false;
    }
  for (int r = 1; r <= Rows(); ++r)
    if (In_Range(SpDis->GetText(r, DisDayCol::Date), from, to) &&
        Trim(SpDis->GetText(r, DisDayCol::Code)) == Trim(source)) {
      // Code and name alone are replaced; result, department, start date and the other columns
      // stay with the row. No date moves, so no new shading is needed.
      SpDis->SetText(r, DisDayCol::Code, code);
      SpDis->SetText(r, DisDayCol::Name, name);
    }
  return true;
}

void Frm_DisDay_Edit::Dis_Copy(const QString& source, const QString& from, const QString& to) {
  const auto [sf, sl] = Date_Rows(source);
  // The source rows are copied out first, because replacing an earlier date shifts their row
  // numbers.
  QList<QStringList> rows;
  for (int r = sf; sf > 0 && r <= sl; ++r) rows << Row_Cells(r);
  for (const QString& date : Index_Dates()) {
    if (date == source || !In_Range(date, from, to)) continue;
    const auto [f, l] = Date_Rows(date);
    if (f == 0) continue;
    // The new rows go in above the old ones, which are then deleted. With a target in rows 4 and 5
    // and three source rows, the copies take rows 4 to 6, the old pair moves to 7 and 8, and two
    // rows are deleted from row 7.
    for (int i = 0; i < rows.size(); ++i) Row_Insert(f + i, date, rows[i]);
    const int old = l - f + 1;
    SpDis->DeleteRows(f + int(rows.size()), old);
    SpDis->SetMaxRows(Rows() - old);
  }
  Shade();
}

void Frm_DisDay_Edit::Row_ToMain(int row) {
  if (row <= 1 || row > Rows()) return;
  // Trades places with the date's first row instead of moving the others down: A, B, C with C
  // chosen becomes C, B, A.
  const int first = Date_Rows(SpDis->GetText(row, DisDayCol::Date)).first;
  if (first != row) Row_Swap(first, row);
}

void Frm_DisDay_Edit::Row_Up(int row) {
  if (row <= 1 || row > Rows()) return;
  // A move across the border would carry a diagnosis into another visit, so the neighbour must
  // have the same date.
  if (SpDis->GetText(row - 1, DisDayCol::Date) != SpDis->GetText(row, DisDayCol::Date)) {
    DisDay_Error(QStringLiteral("같은진료일에서만 이동가능합니다. 확인하십시오!"));
    return;
  }
  Row_Swap(row - 1, row);
  // The active cell follows the moved row, so pressing the button again moves the same diagnosis
  // on.
  SpDis->SetActiveCell(row - 1, SpDis->ActiveCol() > 0 ? SpDis->ActiveCol() : 1);
}

void Frm_DisDay_Edit::Row_Down(int row) {
  // The last row has no neighbour below and is ignored without a message.
  if (row < 1 || row >= Rows()) return;
  if (SpDis->GetText(row + 1, DisDayCol::Date) != SpDis->GetText(row, DisDayCol::Date)) {
    DisDay_Error(QStringLiteral("같은진료일에서만 이동가능합니다. 확인하십시오!"));
    return;
  }
  Row_Swap(row, row + 1);
  SpDis->SetActiveCell(row + 1, SpDis->ActiveCol() > 0 ? SpDis->ActiveCol() : 1);
}

bool Frm_DisDay_Edit::Save() {
  // Blocks in grid order; a date over twelve rows is refused whole before anything is written.
  QStringList dates;
  // Runs parallel to dates: blocks[i] holds the grid rows of dates[i], in the order in which they
  // will fill the slots.
  QList<QList<int>> blocks;
  for (int r = 1; r <= Rows(); ++r) {
    const QString date = SpDis->GetText(r, DisDayCol::Date);
    if (dates.isEmpty() || dates.last() != date) {
      dates << date;
      blocks << QList<int>();
    }
    blocks.last() << r;
  }
  for (int i = 0; i < dates.size(); ++i)
    if (blocks[i].size() > kDaySlots) {
      DisDay_Error(dates[i] + QStringLiteral(" 진료일자의 상병이 12개를 넘습니다. 12개 이하로 편집한 후 저장하세요."));
      return false;
    }
  // A date whose rows were all removed is written empty, so that the removal is kept.
  for (const QString& d : loadedDates_)
    if (!dates.contains(d)) {
      dates << d;
      blocks << QList<int>();
    }
  QStringList set;
  // Twelve slots of twelve columns give 144 placeholders, and the key in the WHERE clause is the
  // 145th. The value loop below must nest slots and columns the same way.
  for (int n = 1; n <= kDaySlots; ++n)
    for (const DisDayField& f : kDisDayFields) set << QString::fromLatin1(f.name) + QString::number(n) + QStringLiteral(" = ?");
  const QString sql = QStringLiteral("UPDATE DisDay SET ") + set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Key = ?");
  QStringList failed;
  DbError err;
  auto db = Database::Open(Path(), Database::ReadWrite, &err);
  if (!db) {
    DisDay_Error(Path() + QStringLiteral(" 데이타베이스 확인"));
    return false;
  }
  for (int i = 0; i < dates.size(); ++i) {
    // The dots are removed from a copy to rebuild the stored key: "2007.01.01" ends it as
    // "20070101".
    const QString key = Trim(Chartno_t) + QStringLiteral("^01^") + QString(dates[i]).remove(QLatin1Char('.'));
    QVariantList args;
    for (int n = 1; n <= kDaySlots; ++n) {
      // Slots past the end of the block get row 0 and are written as empty text or 0. With three
      // rows, slots 4 to 12 are cleared, so no diagnosis removed in the grid survives in the
      // record.
      const int r = n <= blocks[i].size() ? blocks[i][n - 1] : 0;
      for (const DisDayField& f : kDisDayFields) {
        const QString cell = r > 0 ? Trim(SpDis->GetText(r, f.col)) : QString();
        args << (f.number ? QVariant(int(Val(cell))) : QVariant(cell));
      }
    }
    args << key;
    // a row removed meanwhile by another workstation is not made again
    bool ok = db->Begin();
    // An UPDATE that matches no record succeeds without writing, so the record is counted first,
    // inside the same transaction.
    ok = ok && db->Scalar(QStringLiteral("SELECT count(*) FROM DisDay WHERE Key = ?"), {key}).toInt() == 1;
    ok = ok && db->Exec(sql, args) && db->Commit();
    // Each date has its own transaction, so a failure undoes that date alone and the loop goes on.
    // The dates already committed stay saved, and a repeated Save writes them again with the same
    // values.
    if (!ok) {
      if (db->InTransaction()) db->Rollback();
      failed << dates[i];
    }
  }
  if (!failed.isEmpty()) {
    DisDay_Error(failed.join(QStringLiteral(", ")) + QStringLiteral(" 진료일자의 상병을 저장하지 못했습니다. 확인하십시오!"));
    return false;
  }
  Msg_Box(QStringLiteral("병명 일괄편집 자료의 저장이 완료되었습니다."), vbInformation, QStringLiteral("정상 완료"));
  return true;
}

void Frm_DisDay_Edit::Button_Dis_Click(int index) {
  // Handled before the row test, so the window can be closed with an empty grid. Nothing is saved
  // on the way out.
  if (index == 8) {
    reject();
    return;
  }
  if (Rows() == 0) {
    DisDay_Error(QStringLiteral("검색된 진료내역이 없습니다. 확인하십시오!"));
    return;
  }
  int row = SpDis->ActiveRow();
  // Without a usable active row the first one is taken.
  if (row < 1 || row > Rows()) row = 1;
  switch (index) {
    case 0: case 1: case 2: case 3: {
      static const char* jobs[] = {"상병추가", "상병삭제", "상병변경", "일괄복사"};
      // Emptied first, so that an addition, which sets no code or name, does not show those of an
      // earlier job.
      Clear_XrayCall();
      XrayCall.Title = QString::fromUtf8(jobs[index]);
      XrayCall.Key = SpDis->GetText(row, DisDayCol::Date);
      if (index != 0) {
        XrayCall.Code = Trim(SpDis->GetText(row, DisDayCol::Code));
        XrayCall.Name = Trim(SpDis->GetText(row, DisDayCol::Name));
      }
      // The dialog's constructor copies XrayCall into its fields, so it may be built only now.
      std::unique_ptr<DisDayDialog> d;
      if (index == 0) d = std::make_unique<Frm_DisDay_Add>(this);
      else if (index == 1) d = std::make_unique<Frm_DisDay_Delete>(this);
      else if (index == 2) d = std::make_unique<Frm_DisDay_Change>(this);
      else d = std::make_unique<Frm_DisDay_Copy>(this);
      Form_CenterOn(this, d.get());
      // Show_Modal runs the dialog, whose confirm button has already changed the grid through its
      // owner; no result has to be fetched here.
      Show_Modal(d.get());
      break;
    }
    case 4: Row_ToMain(row); break;
    case 5: Row_Up(row); break;
    case 6: Row_Down(row); break;
    case 7: Save(); break;
    default: break;
  }
}

// --- the dialogs --------------------------------------------------------------------------------

DisDayDialog::DisDayDialog(Frm_DisDay_Edit* owner, const QString& name, const QString& caption, const QString& frame)
    : QDialog(owner), frmCallMain(owner) {
  setObjectName(name);
  setWindowTitle(caption);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel(frame, this));
  // Left empty here: the derived constructors fill it from top to bottom, with next_ as the next
  // free row.
  grid_ = new QGridLayout;
  outer->addLayout(grid_);
  for (int i = 0; i < 2; ++i) {
    Combo_Dis[size_t(i)] = new QComboBox(this);
    Combo_Dis[size_t(i)]->setObjectName(QStringLiteral("Combo_Dis_%1").arg(i));
  }
  auto* row = new QHBoxLayout;
  static const char* captions[] = {"확 인", "닫 기"};
  for (int i = 0; i < 2; ++i) {
    Button_Dis[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Button_Dis[size_t(i)]->setObjectName(QStringLiteral("Button_Dis_%1").arg(i));
    Button_Dis[size_t(i)]->setAutoDefault(false);
    row->addWidget(Button_Dis[size_t(i)]);
  }
  outer->addLayout(row);
  // Confirm belongs to the derived dialog. When it returns false, the dialog stays open with its
  // entries, so the user can correct them.
  connect(Button_Dis[0], &QPushButton::clicked, this, [this] {
    if (Confirm()) accept();
  });
  connect(Button_Dis[1], &QPushButton::clicked, this, &QDialog::reject);
}

void DisDayDialog::Dates_Fill(const QStringList& dates, const QString& first, const QString& last) {
  auto* span = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    Combo_Dis[size_t(i)]->addItems(dates);
    // A date not in the list gives index -1, which is raised to 0, the first entry. An empty list
    // leaves both boxes without text.
    Combo_Dis[size_t(i)]->setCurrentIndex(std::max<int>(0, int(dates.indexOf(i == 0 ? first : last))));
    span->addWidget(Combo_Dis[size_t(i)]);
    if (i == 0) span->addWidget(new QLabel(QStringLiteral("~"), this));
  }
  grid_->addLayout(span, next_++, 0, 1, 3);
}

void DisDayDialog::Source_Make(const QString& codeLabel, const QString& nameLabel) {
  // The text is copied from XrayCall once and is read-only, so the job keeps the code of the row
  // chosen when the dialog opened.
  Text_sDis = new QLineEdit(XrayCall.Code, this);
  Text_sDis->setObjectName(QStringLiteral("Text_sDis"));
  Text_sDis->setReadOnly(true);
  Label_sNM = new QLabel(XrayCall.Name, this);
  Label_sNM->setObjectName(QStringLiteral("Label_sNM"));
  grid_->addWidget(new QLabel(codeLabel, this), next_, 0);
  grid_->addWidget(Text_sDis, next_++, 1);
  grid_->addWidget(new QLabel(nameLabel, this), next_, 0);
  grid_->addWidget(Label_sNM, next_++, 1);
}

void DisDayDialog::Picker_Make(const QString& codeLabel, const QString& nameLabel) {
  Text_Dis = new QLineEdit(this);
  Text_Dis->setObjectName(QStringLiteral("Text_Dis"));
  Label_NM = new QLabel(this);
  Label_NM->setObjectName(QStringLiteral("Label_NM"));
  Cmd_Dis = new QPushButton(QStringLiteral("..."), this);
  Cmd_Dis->setObjectName(QStringLiteral("Cmd_Dis"));
  Cmd_Dis->setAutoDefault(false);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  // The entries are no side, right, left and both sides; their order must match the two arrays in
  // List1_Click.
  List1->addItems({QString(), QStringLiteral("+ (우측)"), QStringLiteral("- (좌측)"), QStringLiteral("* (양측)")});
  // Hidden until a code has been picked, since a side mark needs a code to attach to.
  List1->setVisible(false);
  grid_->addWidget(new QLabel(codeLabel, this), next_, 0);
  grid_->addWidget(Text_Dis, next_, 1);
  grid_->addWidget(Cmd_Dis, next_, 2);
  grid_->addWidget(List1, next_, 3, 2, 1);
  ++next_;
  grid_->addWidget(new QLabel(nameLabel, this), next_, 0);
  grid_->addWidget(Label_NM, next_++, 1, 1, 2);
  connect(Cmd_Dis, &QPushButton::clicked, this, [this] { Cmd_Dis_Click(); });
  // textEdited reports typing but not setText, so the search and the side list can fill the code
  // without losing the name, while a typed change clears it.
  connect(Text_Dis, &QLineEdit::textEdited, this, [this] { Label_NM->clear(); });
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { List1_Click(List1->row(it)); });
}

void DisDayDialog::Cmd_Dis_Click() {
  // Clearing the shared selection first makes a cancelled search recognisable: Sel_Code is then
  // still empty, and the code picked before stays.
  Clear_Sel();
  Sel_Kind = 3;
  frmDisList search(this);
  Show_Modal(&search);
  if (Trim(Sel_Code).isEmpty()) return;
  Text_Dis->setText(Trim(Sel_Code));
  Label_NM->setText(Trim(Sel_Name));
  List1->setVisible(true);
}

void DisDayDialog::List1_Click(int entry) {
  QString code = Text_Dis->text(), name = Label_NM->text();
  // Earlier marks are stripped from code and name first, so a new choice replaces the old one:
  // "A10+" with entry 3 becomes "A10*", and the right-side suffix of the name becomes the one for
  // both sides.
  for (const char* m : {"+", "-", "*"}) code.remove(QLatin1String(m));
  for (const char* s : {"(우측)", "(좌측)", "(양측)"}) name.remove(QString::fromUtf8(s));
  static const char* marks[] = {"", "+", "-", "*"};
  static const char* sides[] = {"", "(우측)", "(좌측)", "(양측)"};
  if (entry < 0 || entry > 3) entry = 0;
  Text_Dis->setText(code + QLatin1String(marks[entry]));
  Label_NM->setText(name + QString::fromUtf8(sides[entry]));
}

bool DisDayDialog::Code_Check() {
  // a code comes only from the search: a typed change clears the name
  const bool picker = Text_Dis != nullptr;
  // The picked code is the one tested when the dialog has a picker; otherwise it is the source
  // code copied from the grid.
  const QString code = picker ? Trim(Text_Dis->text()) : (Text_sDis ? Trim(Text_sDis->text()) : QString());
  if (!code.isEmpty() && (!picker || !Trim(Label_NM->text()).isEmpty())) return true;
  DisDay_Error(QStringLiteral("상병코드를 확인하세요."));
  if (picker) Cmd_Dis->setFocus();
  return false;
}

bool DisDayDialog::Dates_Check() {
  // Compares the dotted dates as text. Equal dates pass and mean a single day.
  if (Combo_Dis[0]->currentText() <= Combo_Dis[1]->currentText()) return true;
  DisDay_Error(QStringLiteral("진료일자를 확인하세요."));
  Combo_Dis[0]->setFocus();
  return false;
}

Frm_DisDay_Add::Frm_DisDay_Add(Frm_DisDay_Edit* owner)
    : DisDayDialog(owner, QStringLiteral("Frm_DisDay_Add"), QStringLiteral("상병 추가"), QString()) {
  // Both ends start at the date of the active grid row, so confirming without touching the boxes
  // affects that day alone.
  Dates_Fill(owner->Index_Dates(), XrayCall.Key, XrayCall.Key);
  Picker_Make(QStringLiteral("상병코드 :"), QStringLiteral("상병명칭 :"));
  Check_Dis = new QCheckBox(QStringLiteral("주상병"), this);
  Check_Dis->setObjectName(QStringLiteral("Check_Dis"));
  grid_->addWidget(Check_Dis, next_++, 0, 1, 2);
  grid_->addWidget(new QLabel(QStringLiteral("* 기간 지정시 일괄 적용됩니다."), this), next_++, 0, 1, 3);
}

bool Frm_DisDay_Add::Confirm() {
  if (!Code_Check() || !Dates_Check()) return false;
  // A refused duplicate returns false, so the dialog stays open for another code.
  return frmCallMain->Dis_Add(Combo_Dis[0]->currentText(), Combo_Dis[1]->currentText(), Trim(Text_Dis->text()),
                              Trim(Label_NM->text()), Check_Dis->isChecked());
}

Frm_DisDay_Delete::Frm_DisDay_Delete(Frm_DisDay_Edit* owner)
    : DisDayDialog(owner, QStringLiteral("Frm_DisDay_Delete"), QStringLiteral("코드 삭제"),
                   QStringLiteral("삭제할 기간을 선택하세요")) {
  Dates_Fill(owner->Index_Dates(), XrayCall.Key, XrayCall.Key);
  Source_Make(QStringLiteral("상병코드 :"), QStringLiteral("상병명칭 :"));
}

bool Frm_DisDay_Delete::Confirm() {
  // A code that no longer occurs in the range is no error: Dis_Delete then finds no row, and the
  // dialog closes.
  if (!Code_Check() || !Dates_Check()) return false;
  frmCallMain->Dis_Delete(Combo_Dis[0]->currentText(), Combo_Dis[1]->currentText(), Trim(Text_sDis->text()));
  return true;
}

Frm_DisDay_Change::Frm_DisDay_Change(Frm_DisDay_Edit* owner)
    : DisDayDialog(owner, QStringLiteral("Frm_DisDay_Change"), QStringLiteral("상병 변경"),
                   QStringLiteral("변경후 상병코드를 입력하세요.")) {
  // The order of these three calls is the order on screen, because each takes the next free rows
  // of the grid.
  Dates_Fill(owner->Index_Dates(), XrayCall.Key, XrayCall.Key);
  Source_Make(QStringLiteral("원본 상병코드 :"), QStringLiteral("원본 상병명칭 :"));
  Picker_Make(QStringLiteral("대상 상병코드 :"), QStringLiteral("대상 상병명칭 :"));
}

bool Frm_DisDay_Change::Confirm() {
  if (!Code_Check() || !Dates_Check()) return false;
  return frmCallMain->Dis_Change(Combo_Dis[0]->currentText(), Combo_Dis[1]->currentText(), Trim(Text_sDis->text()),
                                 Trim(Text_Dis->text()), Trim(Label_NM->text()));
}

Frm_DisDay_Copy::Frm_DisDay_Copy(Frm_DisDay_Edit* owner)
    : DisDayDialog(owner, QStringLiteral("Frm_DisDay_Copy"), QStringLiteral("일괄 복사"),
                   QStringLiteral("복사할 기간을 선택하세요")) {
  // In this dialog Label_sNM holds the source date, not a diagnosis name, and Confirm reads it
  // back from there.
  Label_sNM = new QLabel(XrayCall.Key, this);
  Label_sNM->setObjectName(QStringLiteral("Label_sNM"));
  grid_->addWidget(new QLabel(QStringLiteral("원본 진료일자 :"), this), next_, 0);
  grid_->addWidget(Label_sNM, next_++, 1);
  grid_->addWidget(new QLabel(QStringLiteral("대상 진료일자 :"), this), next_++, 0);
  QStringList dates = owner->Index_Dates();
  // The source date is taken out of the targets, as copying it onto itself makes no sense;
  // Dis_Copy skips it too when the range spans it.
  dates.removeAll(XrayCall.Key);
  // The range starts out as the whole list, first to last date, unlike the other dialogs. With no
  // other date, value gives empty texts for both ends.
  Dates_Fill(dates, dates.value(0), dates.value(dates.size() - 1));
  grid_->addWidget(new QLabel(QStringLiteral("* 대상 진료일자별 병명은 모두 삭제되고, 원본 진료일자의 병명으로 대체됩니다. 유의하세요."), this),
                   next_++, 0, 1, 3);
  grid_->addWidget(new QLabel(QStringLiteral("* 기간 지정시 일괄 적용됩니다."), this), next_++, 0, 1, 3);
}

bool Frm_DisDay_Copy::Confirm() {
  // No code is involved, so the dates alone are tested. If both boxes are empty the test passes,
  // but no date lies in that range and the grid stays as it is.
  if (!Dates_Check()) return false;
  frmCallMain->Dis_Copy(Label_sNM->text(), Combo_Dis[0]->currentText(), Combo_Dis[1]->currentText());
  return true;
}

}  // namespace qel
