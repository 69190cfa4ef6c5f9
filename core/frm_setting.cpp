/*
 * Shows the settings files side by side in one grid, stores an edited cell at once in its file,
 * and offers repair, compaction and yearly creation of databases on further tabs. A grid row is a
 * setting code and a grid column is a file, while stored_ keeps the values as the files hold them,
 * since a cell may show something else. Edits pass from vaSpread1_Change through Store to
 * Setup_StoreRows; fills made by the code itself run under filling_, so that they are not taken
 * for edits. The maintenance tabs read their folders and paths from stored_, so the files have to
 * be read before Maint_Prepare. The first show loads the files and asks for the settings password;
 * closing the window after that reloads the program's settings.
 */
#include "core/frm_setting.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/db_maintenance.h"
#include "core/frm_about.h"
#include "core/frm_password.h"
#include "core/ini_files.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/settings_catalogue.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// The number of setting codes and also of grid rows: row 450 of vaSpread1 is setting 450, and code
// throughout this window relies on the two being equal.
constexpr int kCodes = 700;
constexpr int kKeyI = vbKeyA + ('I' - 'A');
// Column 1 holds the label, so file n sits in column n + 1: the main file in column 2, setup2 in
// column 3.
constexpr int kFirstFileCol = 2;
constexpr int kLastFileCol = Setup_FileCount + 1;
const QString kHwndFile = QStringLiteral("c:\\qel\\hwndset.ini");
const QString kHiraIni = QStringLiteral("c:\\qel\\db\\ini\\hira.ini");
const QString kHira = QStringLiteral("hira");
const char* const kHiraKeys[4] = {"절상조건", "본인부담금이하청구", "연결병명", "요양일수수정"};

// Tells value columns from the label column; handlers ask it before they use a grid column as an
// index into stored_.
bool File_Col(int col) { return col >= kFirstFileCol && col <= kLastFileCol; }

// The claim form version every program uses, whatever setting 554 holds.
QString Label_554() {
  return Setting_Label(554) + QStringLiteral(" [실행 값: 066 고정, Qel_Ask_200803 065]");
}

// Positions of the receipt cut-off lists refused while the 2005 rounding rule is on.
bool Rounding_Refused(int position) {
  // Positions count from 0, as indexOf gives them. A text that is not in the list arrives as -1
  // and is not refused here.
  switch (position) {
    case 2: case 3: case 5: case 6: case 8: case 9: case 12: case 13: return true;
    default: return false;
  }
}

// A blank date is valid, so a setting can be emptied. Otherwise the day must exist and lie from
// 1990-01-01 to 2100-12-31: 2023-02-30 fails on the calendar, 1989-12-31 on the range.
bool Date_Valid(const QString& t) {
  if (t.isEmpty()) return true;
  const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
  return d.isValid() && d >= QDate(1990, 1, 1) && d <= QDate(2100, 12, 31);
}

// Blank is valid here too. The hour ends at 23, so "24:00" is refused and midnight is "00:00".
bool Time_Valid(const QString& t) { return t.isEmpty() || QTime::fromString(t, QStringLiteral("HH:mm")).isValid(); }

// The masked entry of a new password: typed twice, never shown.
class FrmSetupPw : public QDialog {
 public:
  explicit FrmSetupPw(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSetupPw"));
    setWindowTitle(QStringLiteral("암호 입력"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* t : {Text1, Text2}) {
      t->setEchoMode(QLineEdit::Password);
      t->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    Command1 = new QPushButton(QStringLiteral("확 인"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("취 소"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("새 암호 (지우려면 비워 두세요)"), this), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("암호 확인"), this), 1, 0);
    g->addWidget(Text2, 1, 1);
    auto* b = new QHBoxLayout;
    b->addWidget(Command1);
    b->addWidget(Command2);
    g->addLayout(b, 2, 0, 1, 2);
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text2->setFocus(); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Ok(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Ok(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  }
  QLineEdit* Text1;
  QLineEdit* Text2;
  QPushButton* Command1;
  QPushButton* Command2;
  // Stays false when the window is closed by the cancel button or its frame. Password_Edit reads
  // the two fields only when it is true, and compares them there, not in this window.
  bool accepted = false;

 private:
  void Ok() {
    accepted = true;
    close();
  }
};

}  // namespace

// File 1 is the main file under its own name; the others carry their number, so n = 3 gives
// c:\qel\setup3.mdb.
QString Setup_FilePath(int n) {
  return n == 1 ? Setup_MainFile : QStringLiteral("c:\\qel\\setup%1.mdb").arg(n);
}

// Brings the trimmed text to exactly 50 characters before fitting it: of 60 characters the last
// ten are lost, and 3 characters gain 47 blanks. Store trims the result again for its own copy.
QString Setup_FitValue(const QString& value) {
  // the 50-character field of the settings row, fitted as the record store fits it
  return Str_FixWidth(Trim(value).left(50).leftJustified(50, ' '), 0);
}

bool Setup_StoreRow(const QString& file, int code, const QString& value, DbError* err) {
  return Setup_StoreRows(file, {{code, value}}, err);
}

// Writes the rows in one transaction: either they are all in the file afterwards or none is. The
// first error ends the work and is handed out through err, which may be null.
bool Setup_StoreRows(const QString& file, const std::vector<std::pair<int, QString>>& rows, DbError* err) {
  DbError e;
  // Captures e by reference, so it hands out whatever error the failing step has just put there.
  auto fail = [&] {
    if (err) *err = e;
    return false;
  };
  auto db = Database::Open(file, Database::ReadWrite, &e);
  if (!db) return fail();
  // Checked before the transaction starts. No statement has failed at this point, so the error is
  // filled in by hand, with the wording that Setup_StoreMessage looks for.
  if (!db->TableExists(QStringLiteral("setup"))) {
    e.code = 1;  // SQLITE_ERROR
    e.text = QStringLiteral("no such table: setup");
    return fail();
  }
  if (!db->Begin(&e)) return fail();
  for (const auto& [code, value] : rows) {
    const QString nm = Setup_FitValue(value);
    // The update comes first; if it changed no row, the code has no row yet and one is inserted. A
    // file that lacks some codes therefore gains them as they are set.
    if (!db->Exec(QStringLiteral("update setup set Nm = ? where code = ?"), {nm, code}, &e) ||
        (db->Changes() == 0 && !db->Exec(QStringLiteral("insert into setup (code, Nm) values (?, ?)"), {code, nm}, &e))) {
      // Rollback is called without e, so the caller still learns why the statement failed.
      db->Rollback();
      return fail();
    }
  }
  // A commit that fails, on a lock for instance, can leave the transaction open, so it is ended
  // explicitly.
  if (!db->Commit(&e)) {
    db->Rollback();
    return fail();
  }
  return true;
}

// Builds the text shown after a failed store. A lock and a missing setup table get a sentence of
// their own; any other error is given by number and text.
QString Setup_StoreMessage(const QString& file, int code, const DbError& e) {
  QString why;
  if (e.IsLock())
    why = QStringLiteral("다른 프로그램이 이 화일을 쓰고 있습니다 (잠김). 그 프로그램의 작업이 끝난 뒤 다시 입력하세요.");
  else if (e.text.contains(QLatin1String("no such table")))
    why = QStringLiteral("화일에 setup 테이블이 없습니다.");
  else
    why = QStringLiteral("오류번호 %1: %2").arg(e.code).arg(e.text);
  // The last sentence tells the user that the cells show what the file holds, so Store puts them
  // back before it shows this message.
  return QStringLiteral("설정을 저장하지 못했습니다.") + "\r\n" + QStringLiteral("화일 : ") + file + "\r\n" +
         QStringLiteral("코드 : ") + QString::number(code) + " " + Setting_Label(code) + "\r\n" +
         QStringLiteral("이유 : ") + why + "\r\n" + QStringLiteral("화면에는 화일에 저장되어 있는 값을 보여 줍니다.");
}

// ---------------------------------------------------------------------------------------------

frmsetup::frmsetup(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmsetup"));
  setWindowTitle(QStringLiteral("Qel_Chart Setup"));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // SSTab1_Click goes by tab position, so the order of these calls matters: tab 1 is database
  // repair, and tab 3, the empty page added last, closes the window.
  Build_Tab0();
  Build_Tab1();
  Build_Tab2();
  auto* end = new QWidget(SSTab1);
  end->setObjectName(QStringLiteral("Tab3"));
  SSTab1->addTab(end, QStringLiteral(" 종    료"));
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(4, 4, 4, 4);
  box->addWidget(SSTab1);
  resize(1180, 780);
  // Needs vaSpread1 and Sp2, which Build_Tab0 has made.
  Grid_Design();
  qApp->installEventFilter(this);
}

frmsetup::~frmsetup() = default;

void frmsetup::Build_Tab0() {
  auto* page = new QWidget(SSTab1);
  page->setObjectName(QStringLiteral("Tab0"));
  // The Spread holds the cells and the SpreadView displays them. One column per file plus the
  // label column makes Setup_FileCount + 1.
  vaSpread1 = new Spread(kCodes, Setup_FileCount + 1, this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1View = new SpreadView(vaSpread1, page);
  vaSpread1View->setObjectName(QStringLiteral("vaSpread1View"));
  Text1 = new QLineEdit(page);
  Text1->setObjectName(QStringLiteral("Text1"));
  // The list of search hits. It has the same columns as the settings grid, and Text1_KeyPress
  // fills it with copies of the matching rows.
  Sp2 = new Spread(0, Setup_FileCount + 1, this);
  Sp2->setObjectName(QStringLiteral("Sp2"));
  Sp2->SetOperationMode(Spread::OperationModeReadOnly);
  Sp2->SetProtect(true);
  Sp2View = new SpreadView(Sp2, page);
  Sp2View->setObjectName(QStringLiteral("Sp2View"));
  Sp2View->setMaximumHeight(150);
  SSPanel2 = new QLabel(page);
  SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
  SSPanel2->setFrameShape(QFrame::Panel);
  SSPanel2->setFrameShadow(QFrame::Sunken);
  SSCommand2 = new QPushButton(QStringLiteral("삭     제"), page);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  SSCommand2->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  auto* f1 = new QLabel(QStringLiteral("F1"), page);
  top->addWidget(f1);
  top->addWidget(Text1, 1);
  top->addWidget(SSPanel2, 3);
  top->addWidget(SSCommand2);
  auto* box = new QVBoxLayout(page);
  box->addLayout(top);
  box->addWidget(vaSpread1View, 1);
  box->addWidget(Sp2View);
  // a path wider than its cell shows its drive and its last folder: wrapped, it broke at a backslash
  // and showed only "C:…"
  for (SpreadView* v : {vaSpread1View, Sp2View}) {
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideMiddle);
  }
  SSTab1->addTab(page, QStringLiteral(" Setup 설정"));

  connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
  connect(vaSpread1, &Spread::Change, this, [this](int col, int row) { vaSpread1_Change(col, row); });
  connect(vaSpread1, &Spread::LeaveCell, this,
          [this](int col, int row, int newCol, int newRow, bool&) { vaSpread1_LeaveCell(col, row, newCol, newRow); });
  // Password cells are locked in the grid, so a double click, Return or F2 opens the masked entry
  // instead of an edit in the cell.
  connect(vaSpread1, &Spread::DblClick, this, [this](int col, int row) {
    if (File_Col(col) && Setting_IsPassword(row)) Password_Edit(col, row);
  });
  connect(vaSpread1, &Spread::KeyDown, this, [this](int& key, int) {
    const int row = vaSpread1->ActiveRow(), col = vaSpread1->ActiveCol();
    if ((key == vbKeyReturn || key == vbKeyF2) && File_Col(col) && Setting_IsPassword(row)) {
      // The key is cleared through the reference before the entry opens, so that the same press
      // does not also act in the grid.
      key = 0;
      Password_Edit(col, row);
    }
  });
  connect(Sp2, &Spread::Click, this, [this](int col, int row) { Sp2_Click(col, row); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
}

void frmsetup::Build_Tab1() {
  auto* page = new QWidget(SSTab1);
  page->setObjectName(QStringLiteral("Tab1"));
  Combo2 = new QComboBox(page);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo1 = new QComboBox(page);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setMaxVisibleItems(20);
  Text3 = new QLineEdit(page);
  Text3->setObjectName(QStringLiteral("Text3"));
  // Two lists with the same columns, path and file name: vaSpread3 shows the databases found for
  // the chosen setup file, vaSpread2 those picked for Maint_Run.
  vaSpread3 = new Spread(0, 2, this);
  vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
  vaSpread2 = new Spread(0, 2, this);
  vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
  for (Spread* s : {vaSpread3, vaSpread2}) {
    s->SetOperationMode(Spread::OperationModeReadOnly);
    s->SetText(0, 2, QStringLiteral("Name"));
    s->SetColWidth(1, 40);
    s->SetColWidth(2, 18);
  }
  vaSpread3->SetText(0, 1, QStringLiteral("점검 대상 Database"));
  vaSpread2->SetText(0, 1, QStringLiteral("복구 대상 Database"));
  vaSpread3View = new SpreadView(vaSpread3, page);
  vaSpread3View->setObjectName(QStringLiteral("vaSpread3View"));
  vaSpread2View = new SpreadView(vaSpread2, page);
  vaSpread2View->setObjectName(QStringLiteral("vaSpread2View"));
  // Takes the member pointer by reference, because it creates the button and fills the member in
  // one call.
  auto button = [&](QPushButton*& b, const char* name, const QString& text) {
    b = new QPushButton(text, page);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
  };
  button(SSCommand1, "SSCommand1", QStringLiteral("전부 넘기기"));
  button(SSCommand5, "SSCommand5", QStringLiteral("전부 지우기"));
  button(SSCommand3, "SSCommand3", QStringLiteral("복구하기"));
  button(SSCommand4, "SSCommand4", QStringLiteral("복구,압축하기"));
  button(SSCommand6, "SSCommand6", QStringLiteral("압축,백업하기"));

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Setup 정보"), page), 0, 0);
  g->addWidget(Combo2, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Database 종류"), page), 1, 0);
  g->addWidget(Combo1, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("백업 디렉토리"), page), 2, 0);
  g->addWidget(Text3, 2, 1);
  g->setColumnStretch(1, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {SSCommand1, SSCommand5, SSCommand3, SSCommand4, SSCommand6}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* grids = new QHBoxLayout;
  grids->addWidget(vaSpread3View, 1);
  grids->addLayout(buttons);
  grids->addWidget(vaSpread2View, 1);
  // the database paths, as in the settings grid
  for (SpreadView* v : {vaSpread3View, vaSpread2View}) {
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideMiddle);
  }
  auto* box = new QVBoxLayout(page);
  box->addLayout(g);
  box->addLayout(grids, 1);
  SSTab1->addTab(page, QStringLiteral(" Database 복구"));

  // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling the
  // boxes in Maint_Prepare does not trigger these handlers.
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
  connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo2_Click(); });
  connect(vaSpread3, &Spread::DblClick, this, [this](int col, int row) { vaSpread3_DblClick(col, row); });
  connect(vaSpread2, &Spread::DblClick, this, [this](int col, int row) { vaSpread2_DblClick(col, row); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
}

void frmsetup::Build_Tab2() {
  auto* page = new QWidget(SSTab1);
  page->setObjectName(QStringLiteral("Tab2"));
  Combo4 = new QComboBox(page);
  Combo4->setObjectName(QStringLiteral("Combo4"));
  Combo3 = new QComboBox(page);
  Combo3->setObjectName(QStringLiteral("Combo3"));
  Combo5 = new QComboBox(page);
  Combo5->setObjectName(QStringLiteral("Combo5"));
  SSCommand7 = new QPushButton(QStringLiteral("자 료 생 성"), page);
  SSCommand7->setObjectName(QStringLiteral("SSCommand7"));
  SSCommand7->setAutoDefault(false);
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Setup 정보"), page), 0, 0);
  g->addWidget(Combo4, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Database 종류"), page), 1, 0);
  g->addWidget(Combo3, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("생성 년도"), page), 2, 0);
  g->addWidget(Combo5, 2, 1);
  g->addWidget(SSCommand7, 3, 1);
  g->setColumnStretch(2, 1);
  auto* box = new QVBoxLayout(page);
  box->addLayout(g);
  box->addStretch(1);
  SSTab1->addTab(page, QStringLiteral(" Database 생성"));
  // The three boxes have no handlers of their own; SSCommand7_Click reads them when the button is
  // pressed.
  connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
}

// Headings, labels and the kind of every value cell (the settings catalogue).
void frmsetup::Grid_Design() {
  Spread* g = vaSpread1;
  g->SetText(0, 1, QStringLiteral("내    용"));
  // These headings are more than captions: Column_File makes the path from them, so "Setup3" leads
  // to c:\qel\Setup3.mdb. Changing a heading would send stores to another file.
  g->SetText(0, kFirstFileCol, QStringLiteral("Setup"));
  for (int n = 2; n <= Setup_FileCount; ++n) g->SetText(0, n + 1, QStringLiteral("Setup%1").arg(n));
  g->SetColWidth(1, 30);
  for (int c = kFirstFileCol; c <= kLastFileCol; ++c) g->SetColWidth(c, 24);
  g->SetProtect(true);
  g->SetEditEnterAction(Spread::EnterDown);
  for (int code = 1; code <= kCodes; ++code) {
    g->SetText(code, 1, code == 554 ? Label_554() : Setting_Label(code));
    g->SetRow(code);
    g->SetCol(1);
    g->SetLock(true);
    // Selects the value cells of this row as a block, so that the lock or cell type set below
    // applies to every file column at once.
    g->SetRow2(code);
    g->SetCol(kFirstFileCol);
    g->SetCol2(kLastFileCol);
    g->SetBlockMode(true);
    if (Setting_IsPassword(code)) {
      // typed only into the masked entry
      g->SetLock(true);
    } else {
      switch (Setting_Kind(code)) {
        case SettingKind::Choice:
          g->SetCellType(CellType::ComboBox);
          g->SetTypeComboBoxList(Setting_Choices(code).join('\t'));
          break;
        case SettingKind::Printer:
          // The list stays empty here; Form_Load fills in the printers of the workstation.
          g->SetCellType(CellType::ComboBox);
          break;
        case SettingKind::Date:
          g->SetCellType(CellType::Date);
          break;
        case SettingKind::Time:
          g->SetCellType(CellType::Time);
          break;
        default:
          break;
      }
    }
    // Block mode is ended before the next row, whose label is set up as a single cell.
    g->SetBlockMode(false);
  }
  // Includes column 0, so that the hit list has the same headings as the settings grid.
  for (int c = 0; c <= Setup_FileCount + 1; ++c) Sp2->SetText(0, c, g->GetText(0, c));
  Sp2->SetColWidth(1, 30);
}

// A checked read of stored_: an index outside the grid gives a null string. The maintenance tabs
// need this, as their column is worked out from the text of a combo box.
QString frmsetup::Stored(int col, int code) const {
  if (!File_Col(col) || code < 1 || code > kCodes) return QString();
  return stored_[col][code];
}

QString frmsetup::Column_File(int col) const {
  return QStringLiteral("c:\\qel\\") + Trim(vaSpread1->GetText(0, col)) + QStringLiteral(".mdb");
}

// What a value cell shows of the stored value.
void frmsetup::Cell_Show(int col, int code) {
  // The shown text can differ from the stored one: code 12 is shown normalised and a password as a
  // fixed mask, or blank when none is set. Code that needs the real value has to read stored_, not
  // the cell.
  const QString raw = stored_[col][code];
  QString shown = raw;
  if (code == 12) shown = Department_Normalise(raw, raw);
  if (Setting_IsPassword(code)) shown = raw.isEmpty() ? QString() : Setup_PasswordMask;
  // The old flag is put back rather than cleared, because this also runs inside a fill such as
  // Grid_ReadColumn, where clearing it would make the following cells count as edits.
  const bool was = filling_;
  filling_ = true;
  vaSpread1->SetText(code, col, shown);
  filling_ = was;
}

// Empties the column first, so a missing file, table or row shows as blank and not as an old
// value. Callers set filling_ beforehand, since the clearing below writes straight into the grid.
void frmsetup::Grid_ReadColumn(int col) {
  for (int code = 1; code <= kCodes; ++code) {
    stored_[col][code].clear();
    vaSpread1->SetText(code, col, QString());
  }
  const QString file = Setup_FilePath(col - 1);
  if (!File_Exists(file)) return;
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from setup where code <= ? order by code"));
  if (!q.Ok()) return;
  q.Bind(1, kCodes);
  // The fields are found by name, so their order in the table does not matter. If one of them is
  // missing, the column stays blank.
  const int ci = q.ColumnIndex(QStringLiteral("code")), vi = q.ColumnIndex(QStringLiteral("Nm"));
  if (ci < 0 || vi < 0) return;
  while (q.Next()) {
    const int code = q.Value(ci).toInt();
    if (code < 1 || code > kCodes) continue;
    stored_[col][code] = Trim(q.Value(vi).toString());
    Cell_Show(col, code);
  }
}

// Reads the files in ascending order and stops at the first one missing. Without setup3.mdb,
// column 4 is blanked and the columns after it are not read.
void frmsetup::Grid_ReadFiles() {
  filling_ = true;
  for (int n = 1; n <= Setup_FileCount; ++n) {
    const int col = n + 1;
    if (!File_Exists(Setup_FilePath(n))) {
      for (int code = 1; code <= kCodes; ++code) {
        stored_[col][code].clear();
        vaSpread1->SetText(code, col, QString());
      }
      break;
    }
    Grid_ReadColumn(col);
  }
  filling_ = false;
}

void frmsetup::Hira_Read() {
  // The order must match kHiraKeys, since flag i is read from key i. A missing key reads as "0"
  // and gives false.
  bool* flags[4] = {&Hira_RoundUp, &Hira_UnderSelf, &Hira_LinkDis, &Hira_DaysFix};
  for (int i = 0; i < 4; ++i)
    *flags[i] = Val(Ini_Get(kHiraIni, kHira, QString::fromUtf8(kHiraKeys[i]), QStringLiteral("0"))) != 0;
}

void frmsetup::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The first show loads the data, then queues the activation for when control is back in the
  // event loop. A real WindowActivate may come earlier; activated_ lets just one of the two run
  // Form_Activate.
  if (!loaded_) {
    Form_Load();
    // the first activation, also where the platform gives the window none (offscreen)
    QTimer::singleShot(0, this, [this] {
      if (!activated_) {
        activated_ = true;
        Form_Activate();
      }
    });
  }
}

bool frmsetup::event(QEvent* e) {
  // An activation that arrives before Form_Load has started is ignored, because the outcome of the
  // password question is not known yet.
  if (e->type() == QEvent::WindowActivate && loaded_ && !activated_) {
    activated_ = true;
    Form_Activate();
  }
  return QWidget::event(e);
}

void frmsetup::Form_Load() {
  loaded_ = true;
  // a refusal left by another window's password must not close this one
  Pw_Refused = false;
  Chart_Relayout = true;
  move(0, 0);

  // the printers of the workstation
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  // The same printer list goes to the value cells of these settings in every file column; this
  // happens before the files are read.
  for (int code : {460, 461, 462, 463, 464, 465, 470, 471, 472}) {
    vaSpread1->SetRow(code);
    vaSpread1->SetRow2(code);
    vaSpread1->SetCol(kFirstFileCol);
    vaSpread1->SetCol2(kLastFileCol);
    vaSpread1->SetBlockMode(true);
    vaSpread1->SetTypeComboBoxList(printers.join('\t'));
    vaSpread1->SetBlockMode(false);
  }
  // The order matters: Maint_Prepare lists databases from the stored paths, and the password check
  // below takes setting 101 from the main file's column.
  Grid_ReadFiles();
  Hira_Read();
  Maint_Prepare();
  // the settings' own password, when one is set
  const QString pw = Trim(stored_[kFirstFileCol][101]);
  if (!pw.isEmpty()) {
    Clear_Sel();
    // FrmPassWord checks the typed text against Sel_Code, so it gets the stored value, a hash or
    // an old clear password, and not the mask from the cell.
    Sel_Code = pw;
    Pw_Refused = false;
    FrmPassWord w;
    Show_Modal(&w);
    // The window is still being shown here, so a refusal just moves it out of sight; Form_Activate
    // closes it afterwards.
    if (Pw_Refused) move(-20000, -20000);
  }
  // other programs find this window through its handle file
  Write_Hwnd(static_cast<int32_t>(winId()), kHwndFile);
  Form_DualOffset(this);
}

void frmsetup::Form_Activate() {
  Text1->setFocus();
  // Carries out a refusal from Form_Load. As Pw_Refused is still true then, closeEvent skips its
  // reload.
  if (Pw_Refused) close();
}

void frmsetup::closeEvent(QCloseEvent* e) {
  // The work below is done once, even if the window receives several close events.
  if (!closed_) {
    closed_ = true;
    if (!Pw_Refused) {
      // The edits went straight to the files, so the program reads its settings again here to work
      // with them. After a refused password nothing can have been edited, and the reload is left
      // out.
      Load_Setup();
      // the chart program keeps its handle file; the settings program removes it as it ends
      if (Host_Setup != 9) Kill_IfExists(kHwndFile);
    }
  }
  QWidget::closeEvent(e);
}

// Sees the key presses of the whole application and keeps those for a visible widget of this
// window. A dialog opened over it is a window of its own, so its keys pass untouched.
bool frmsetup::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && w->isVisible()) {
      auto* k = static_cast<QKeyEvent*>(e);
      const int shift = (k->modifiers() & Qt::ShiftModifier ? 1 : 0) | (k->modifiers() & Qt::ControlModifier ? 2 : 0) |
                        (k->modifiers() & Qt::AltModifier ? 4 : 0);
      int code = 0;
      if (k->key() == Qt::Key_F1) code = vbKeyF1;
      else if (k->key() == Qt::Key_I) code = kKeyI;
      // Returning true stops the key here, so the focused field does not receive it as well.
      if (code && Form_KeyDown(code, shift)) return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

bool frmsetup::Form_KeyDown(int keyCode, int shift) {
  if (keyCode == kKeyI && shift == 2) {
    FrmAbout about;
    about.frmx = this;
    Show_Modal(&about);
    return true;
  }
  if (keyCode == vbKeyF1 && shift == 0) {
    SSTab1->setCurrentIndex(0);
    Text1->setFocus();
    // After a jump the field holds a blank and a number, such as " 450". Selecting from position 1
    // keeps the blank, so the next digits typed are again a jump and not a text search.
    if (lastJump_ && Text1->text().size() > 1)
      Text1->setSelection(1, Text1->text().size() - 1);
    else
      Text1->selectAll();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Tab 0: storing

bool frmsetup::Store(int col, int code, const QString& value) { return Store(col, {{code, value}}); }

// Stores rows of one column and keeps stored_ in step with the file. The list must not be empty,
// as the failure message names its first code. On success the cells are left as they are, so a
// caller whose cell should look different calls Cell_Show.
bool frmsetup::Store(int col, const std::vector<std::pair<int, QString>>& rows) {
  const QString file = Column_File(col);
  DbError e;
  if (Setup_StoreRows(file, rows, &e)) {
    // Keeps the fitted and trimmed value, which is what a later read of the file would give,
    // rather than the text as typed.
    for (const auto& [code, value] : rows) stored_[col][code] = Trim(Setup_FitValue(value));
    return true;
  }
  // the cells go back to what the file holds (what was last read when it cannot be read now), then
  // the user is told, with the grid as the file has it behind the message
  if (auto db = Database::Open(file, Database::ReadOnly)) {
    // Three outcomes per code: a row found gives its value, a query that ran without finding one
    // clears the copy, and a failed query leaves the value read last.
    for (const auto& [code, value] : rows) {
      Query q(*db, QStringLiteral("select Nm from setup where code = ?"));
      q.Bind(1, code);
      if (q.Next())
        stored_[col][code] = Trim(q.Value(0).toString());
      else if (q.Ok() && !q.Error().Failed())
        stored_[col][code].clear();
    }
  }
  // Brings back the cells of the whole batch, since the rollback undid the whole batch.
  for (const auto& [code, value] : rows) Cell_Show(col, code);
  Msg_Box(Setup_StoreMessage(file, rows.front().first, e), vbExclamation, QStringLiteral("설정 저장 실패"));
  return false;
}

// A missing file of the column is offered as a copy of the main file; the typed text stays.
bool frmsetup::Column_EnsureFile(int col) {
  // Returns true once the file exists. False means that the user declined or that the copy failed,
  // and the caller then stores nothing.
  const QString target = Column_File(col);
  if (File_Exists(target)) return true;
  if (Msg_Box(target + QStringLiteral(" 화일이 없습니다. 원본을 Copy할까요?"), vbYesNo, QStringLiteral("Setup Copy")) != vbYes)
    return false;
  DbError e;
  if (!Db_BackupCopy(Setup_MainFile, target, &e)) {
    Msg_Box(target + QStringLiteral(" 화일을 만들지 못했습니다. 원본 ") + Setup_MainFile +
                QStringLiteral(" 을 복사할 수 없습니다.") + "\r\n" + QStringLiteral("오류번호 %1: %2").arg(e.code).arg(e.text) +
                "\r\n" + QStringLiteral("입력한 값은 저장되지 않았습니다."),
            vbExclamation, QStringLiteral("Setup Copy"));
    return false;
  }
  filling_ = true;
  // The copy brings the main file's settings with it, so the whole column is read again. This
  // overwrites the cell just edited, and vaSpread1_Change writes the typed text back afterwards.
  Grid_ReadColumn(col);
  filling_ = false;
  return true;
}

void frmsetup::vaSpread1_Change(int col, int row) {
  // Handles an edit by the user in order: check the text, make sure the file exists, store. Cells
  // written by the code itself are held off by filling_; without it, loading a file would write it
  // back cell by cell.
  if (filling_ || !File_Col(col) || row < 1 || row > kCodes) return;
  if (Setting_IsPassword(row)) {
    // never typed in the grid: the masked entry stores it
    Cell_Show(col, row);
    return;
  }
  QString text = vaSpread1->GetText(row, col);
  const SettingKind kind = Setting_Kind(row);
  if (kind == SettingKind::Text) {
    // Over-long text is cut and some settings are upper-cased. The cell is rewritten if that
    // changed it, so it shows what goes on to be stored.
    QString t = text.left(Setting_TextMaxLength);
    if (Setting_UpperCase(row)) t = t.toUpper();
    if (t != text) {
      text = t;
      filling_ = true;
      vaSpread1->SetText(row, col, text);
      filling_ = false;
    }
  } else if ((kind == SettingKind::Date && !Date_Valid(Trim(text))) || (kind == SettingKind::Time && !Time_Valid(Trim(text)))) {
    Msg_Box(kind == SettingKind::Date ? QStringLiteral("날짜를 yyyy-mm-dd 형식으로 입력하세요.")
                                      : QStringLiteral("시간을 hh:mm 형식으로 입력하세요."),
            vbExclamation, QStringLiteral("확인"));
    // An invalid date or time is replaced by the value from stored_, and nothing is written to the
    // file.
    Cell_Show(col, row);
    return;
  }

  // the 2005 rounding rule
  if ((row == 144 || row == 406) && Hira_RoundUp) {
    const QStringList choices = Setting_Choices(row);
    // Settings 144 and 406 lose some of their choices while Hira_RoundUp is on. Position 2 is
    // refused, for example, while position 4 goes on to be stored.
    if (Rounding_Refused(static_cast<int>(choices.indexOf(text)))) {
      Msg_Box(QStringLiteral("2005년 5월 이후 해당 기능을 사용하실 수 없습니다."), vbCritical, QStringLiteral("확인"));
      filling_ = true;
      vaSpread1->SetText(row, col, choices.value(0));
      filling_ = false;
      return;
    }
  }
  // the column's file
  if (!File_Exists(Column_File(col))) {
    if (!Column_EnsureFile(col)) return;
    filling_ = true;
    // Column_EnsureFile has just filled the column from the copied file, so the typed text is put
    // back before it is stored.
    vaSpread1->SetText(row, col, text);
    filling_ = false;
  }
  // the certification preset
  if (row == 450 && col == kFirstFileCol && Trim(text).toUpper() == QLatin1String("YES")) {
    // Typing YES for setting 450 in the main file's column asks about the preset instead of
    // storing the cell alone; in another column YES is stored like any other text.
    Certification_Preset(col);
    return;
  }
  Store(col, row, text);
}

void frmsetup::Certification_Preset(int col) {
  const QString question = QStringLiteral("-- 청구소프트웨어 인증시 적용 기준으로 설정을 변경합니다. --") + "\r\n\r\n" +
                           QStringLiteral("일괄 적용후에는 원래의 값으로 적용되지 않습니다.") + "\r\n\r\n" +
                           QStringLiteral("[ 379 - 초재진 산정 구분 일수 ]") + "\r\n" +
                           QStringLiteral("[ 336 - 심야시간 접수 기준 ]") + "\r\n" +
                           QStringLiteral("[ 144 - 수납금액 절사조건(외래) ]") + "\r\n" +
                           QStringLiteral("[ 406 - 수납금액 절사조건(입원) ]") + "\r\n" +
                           QStringLiteral("[ 383 - 본인부담상한액 ]") + "\r\n\r\n" +
                           QStringLiteral("일괄 적용하시겠습니까 ?");
  // The second button, No, is the default, so a hasty Enter does not change the six settings.
  if (Msg_Box(question, vbYesNo + vbDefaultButton2 + vbExclamation) != vbYes) {
    filling_ = true;
    vaSpread1->SetText(450, col, QString());
    filling_ = false;
    vaSpread1View->setFocus();
    return;
  }
  const std::pair<int, const char*> preset[] = {{379, "90"},         {336, "YES"}, {144, "00.조건없음"},
                                                {406, "00.조건없음"}, {383, "YES"}, {450, "YES"}};
  // all six or none: a file that cannot take them was told, and no completion is said
  std::vector<std::pair<int, QString>> rows;
  for (const auto& [code, value] : preset) rows.emplace_back(code, QString::fromUtf8(value));
  // The INI keys below are written only after the database has taken the settings, so a failed
  // store leaves both as they were.
  if (!Store(col, rows)) return;
  // Switches on the four options that Hira_Read loads below; from then on vaSpread1_Change applies
  // the rounding rule to settings 144 and 406.
  for (const char* key : kHiraKeys) Ini_Put(kHiraIni, kHira, QString::fromUtf8(key), QStringLiteral("1"));
  // Six cells have changed but just one was edited, so the grid is read again from the files.
  Grid_ReadFiles();
  Hira_Read();
  Msg_Box(QStringLiteral("적용을 완료했습니다."));
}

void frmsetup::Password_Edit(int col, int row) {
  // The calling signals can come from cells of other settings or from the label column, so the
  // cell is checked again here.
  if (!File_Col(col) || !Setting_IsPassword(row)) return;
  FrmSetupPw entry(this);
  Show_Modal(&entry);
  if (!entry.accepted) return;
  // Trimmed and upper-cased as Password_Check compares them, so two entries that differ only in
  // case or outer blanks count as equal.
  const QString a = Trim(entry.Text1->text()).toUpper(), b = Trim(entry.Text2->text()).toUpper();
  // The fields are emptied as soon as their text is taken, before a message box can keep the entry
  // window waiting.
  entry.Text1->clear();
  entry.Text2->clear();
  if (a != b) {
    Msg_Box(QStringLiteral("두 번 입력한 암호가 서로 다릅니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  // A missing file is dealt with before the hash is made; if the user declines the copy, the old
  // state stays.
  if (!File_Exists(Column_File(col)) && !Column_EnsureFile(col)) return;
  bool ok = true;
  // A blank entry gives an empty string with ok still true, which removes the password. False
  // means that no hash could be made, and nothing may be stored then.
  const QString hash = Password_Hash(a, &ok);
  if (!ok) {
    Msg_Box(QStringLiteral("암호를 저장하지 못했습니다."), vbCritical, QStringLiteral("확인"));
    return;
  }
  Store(col, row, hash);
  // Store does not touch the cell on success, so the mask, or a blank after removal, is set here.
  Cell_Show(col, row);
}

void frmsetup::vaSpread1_LeaveCell(int, int, int newCol, int) {
  // The summary follows the column being entered. On moving to the label column it keeps the last
  // file shown.
  if (!File_Col(newCol)) return;
  SSPanel2->setText("[" + vaSpread1->GetText(0, newCol) + "]-Dr." + vaSpread1->GetText(11, newCol) +
                    QStringLiteral(", 진료과(") + vaSpread1->GetText(12, newCol) + QStringLiteral("), 진료실(") +
                    vaSpread1->GetText(14, newCol) + QStringLiteral("), 타진료과(") + vaSpread1->GetText(18, newCol) +
                    ")");
}

// ---------------------------------------------------------------------------------------------
// Tab 0: search and deletion

void frmsetup::Search_Jump(int code) {
  // The code is used directly as the row. A number outside the grid, such as 900 with 700 rows,
  // leaves the active cell where it is.
  if (code < 1 || code > vaSpread1->MaxRows()) return;
  vaSpread1->SetRow(code);
  vaSpread1->SetCol(kFirstFileCol);
  vaSpread1->SetAction(Spread::ActionActiveCell);
  vaSpread1->SetAction(Spread::ActionGotoCell);
}

void frmsetup::Text1_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  const QString text = Text1->text();
  if (text.isEmpty()) return;
  // A leading blank followed by a number is a jump: " 450" goes to row 450, while "450" without
  // the blank searches for that text.
  if (text.startsWith(' ') && Val(text.mid(1)) > 0) {
    lastJump_ = true;
    Search_Jump(static_cast<int>(Val(text.mid(1))));
    Text1->setSelection(1, text.size() - 1);
    vaSpread1View->setFocus();
    return;
  }
  lastJump_ = false;
  const QString find = Trim(text);
  if (find.isEmpty()) return;
  const int rows = vaSpread1->MaxRows();
  // The search starts below the active row, so pressing Enter again moves to the next label that
  // matches. From one of the last two rows it starts again at row 1.
  int start = vaSpread1->ActiveRow() + 1;
  if (start >= rows) start = 1;
  int found = 0;
  for (int r = start; r <= rows && !found; ++r)
    if (vaSpread1->GetText(r, 1).contains(find, Qt::CaseInsensitive)) found = r;
  const int col = std::max(1, vaSpread1->ActiveCol());
  // Without a match further down, row 1 becomes active, and the next Enter searches on from row 2.
  vaSpread1->SetRow(found ? found : 1);
  vaSpread1->SetCol(col);
  vaSpread1->SetAction(Spread::ActionActiveCell);
  vaSpread1->SetAction(Spread::ActionGotoCell);
  if (found) Text1->selectAll();

  // The hit list goes through the whole grid, values included, while the jump above looks at
  // labels only. It compares the shown text, so a password is matched by its mask and not by its
  // stored hash.
  Sp2->SetMaxRows(0);
  QList<int> hits;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= kLastFileCol; ++c)
      if (vaSpread1->GetText(r, c).contains(find, Qt::CaseInsensitive)) {
        hits << r;
        // One match is enough, so a code found in several columns is listed once.
        break;
      }
  Sp2->SetMaxRows(static_cast<int>(hits.size()));
  for (int i = 0; i < hits.size(); ++i) {
    // The heading column carries the setting code; Sp2_Click reads it to find the row in the
    // settings grid.
    Sp2->SetText(i + 1, 0, QString::number(hits[i]));
    for (int c = 1; c <= kLastFileCol; ++c) Sp2->SetText(i + 1, c, vaSpread1->GetText(hits[i], c));
  }
}

void frmsetup::Sp2_Click(int, int row) {
  if (row < 1 || row > Sp2->MaxRows()) return;
  Search_Jump(Sp2->GetText(row, 0).toInt());
  Sp2View->setFocus();
}

void frmsetup::SSCommand2_Click() {
  const int col = vaSpread1->ActiveCol();
  // Columns below 3 are the label and the main file, so the main file cannot be deleted from here.
  if (col < 3 || col > kLastFileCol) return;
  const QString file = Column_File(col);
  if (!File_Exists(file)) return;
  if (Msg_Box(Josa(vaSpread1->GetText(0, col), QStringLiteral("을/를")) + QStringLiteral(" 지울까요?"), vbYesNo, QStringLiteral("Setup 지우기")) != vbYes)
    return;
  QFile f(Path_Local(file));
  // If the file cannot be removed, its values stay in the grid, which then still matches the disk.
  if (!f.remove()) {
    Msg_Box(file + QStringLiteral(" 화일을 지우지 못했습니다.") + "\r\n" + f.errorString(), vbExclamation,
            QStringLiteral("Setup 지우기"));
    return;
  }
  // The cells are emptied under filling_. Otherwise each one would count as an edit of a missing
  // file and bring up the question about copying the main file.
  filling_ = true;
  for (int code = 1; code <= kCodes; ++code) {
    stored_[col][code].clear();
    vaSpread1->SetText(code, col, QString());
  }
  filling_ = false;
}

// ---------------------------------------------------------------------------------------------
// Tabs 1 and 2

void frmsetup::Maint_Prepare() {
  // Fills the boxes of tabs 1 and 2. The same list of setup files serves both Combo2 and Combo4,
  // but the two are chosen independently.
  const QStringList setups = Maint_SetupItems();
  Combo2->clear();
  Combo2->addItems(setups);
  Combo4->clear();
  Combo4->addItems(setups);
  Combo1->clear();
  Combo1->addItems(Maint_FamilyItems());
  Combo3->clear();
  Combo3->addItems(Maint_YearKindItems());
  const int year = Clock_Today().year();
  Combo5->clear();
  Combo5->addItems(Maint_YearItems(year));
  // If the current year is not among the items, findText gives -1 and the box has no selection;
  // SSCommand7_Click then finds no year and does nothing.
  Combo5->setCurrentIndex(Combo5->findText(QString::number(year) + QStringLiteral(" 년")));
  vaSpread2->SetMaxRows(0);
  vaSpread3->SetMaxRows(0);
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(0);
  Combo3->setCurrentIndex(0);
  Combo4->setCurrentIndex(0);
  // Setting the indexes in code does not run the handler, so the first list of databases is built
  // by this call.
  Combo1_Click();
}

void frmsetup::SSTab1_Click(int tab) {
  if (tab == 1) {
    // The item text begins with a number counted from 0: 0 gives column 2, the main file, and 1
    // gives column 3. Setting 48, the backup folder, is read again on each visit because it may
    // have been edited on tab 0.
    const int col = static_cast<int>(Val(Combo2->currentText().left(2))) + 2;
    Text3->setText(Trim(Stored(col, 48)));
  } else if (tab == 3) {
    close();
  }
}

void frmsetup::Combo1_Click() {
  const int col = static_cast<int>(Val(Combo2->currentText().left(2))) + 2;
  Text3->setText(Trim(Stored(col, 48)));
  vaSpread3->SetMaxRows(0);
  // The lookup passed in reads the chosen file's column of stored_, so paths edited on tab 0 count
  // at once, without reading the file again.
  const QStringList files =
      Maint_FoundFiles(Combo1->currentText(), [this, col](int code) { return Stored(col, code); });
  vaSpread3->SetMaxRows(static_cast<int>(files.size()));
  for (int i = 0; i < files.size(); ++i) {
    vaSpread3->SetText(i + 1, 1, files[i]);
    vaSpread3->SetText(i + 1, 2, Path_FileName(files[i]));
  }
}

// Another setup file means other paths and another backup folder, so both are renewed.
void frmsetup::Combo2_Click() { Combo1_Click(); }

void frmsetup::vaSpread3_DblClick(int, int row) {
  if (row < 1 || row > vaSpread3->MaxRows()) return;
  const QString path = vaSpread3->GetText(row, 1);
  if (path.isEmpty()) return;
  // A path already picked is not added again, so a double click by mistake does not make Maint_Run
  // handle a database twice.
  for (int r = 1; r <= vaSpread2->MaxRows(); ++r)
    if (vaSpread2->GetText(r, 1) == path) return;
  const int r = vaSpread2->MaxRows() + 1;
  vaSpread2->SetMaxRows(r);
  vaSpread2->SetText(r, 1, path);
  vaSpread2->SetText(r, 2, vaSpread3->GetText(row, 2));
}

void frmsetup::vaSpread2_DblClick(int, int row) {
  if (row < 1 || row > vaSpread2->MaxRows()) return;
  vaSpread2->DeleteRows(row, 1);
  // The row count is lowered after the deletion, so no blank row is left at the end.
  vaSpread2->SetMaxRows(vaSpread2->MaxRows() - 1);
}

void frmsetup::SSCommand1_Click() {
  // The picked list is replaced, not extended, so earlier picks are dropped and no path is
  // doubled.
  vaSpread2->SetMaxRows(0);
  vaSpread2->SetMaxRows(vaSpread3->MaxRows());
  for (int r = 1; r <= vaSpread3->MaxRows(); ++r) {
    vaSpread2->SetText(r, 1, vaSpread3->GetText(r, 1));
    vaSpread2->SetText(r, 2, vaSpread3->GetText(r, 2));
  }
}

void frmsetup::SSCommand5_Click() { vaSpread2->SetMaxRows(0); }

void frmsetup::SSCommand3_Click() { Maint_Run(true, false); }
void frmsetup::SSCommand4_Click() { Maint_Run(true, true); }
void frmsetup::SSCommand6_Click() { Maint_Run(false, true); }

// Works through the picked databases one after another. A failure is noted and the run goes on
// with the next path, so the final message covers the whole list.
void frmsetup::Maint_Run(bool repair, bool compact) {
  if (Msg_Box(QStringLiteral("주의!!!! 접수실,검사실등 모든 컴퓨터의 작업을 중단하고 실행 시켜야 합니다."),
              vbOKCancel + vbDefaultButton2 + vbExclamation, QStringLiteral("자료 관리자")) != vbOK)
    return;
  if (vaSpread2->MaxRows() == 0) return;
  // no handle of this program may stay on a file that is rewritten
  Data_CloseAll();
  const QString caption = windowTitle();
  // Progress is shown in the window title. The loop keeps control throughout, so events are
  // processed here to let the title be redrawn.
  auto state = [&](const QString& path, const QString& text) {
    setWindowTitle(caption + " " + path + text);
    QCoreApplication::processEvents();
  };
  // what could not be done, named in the final message instead of a completion
  QStringList notRepaired, notCompacted;
  for (int r = 1; r <= vaSpread2->MaxRows(); ++r) {
    const QString path = vaSpread2->GetText(r, 1);
    const QString name = vaSpread2->GetText(r, 2);
    if (path.isEmpty()) continue;
    if (repair) {
      state(path, QStringLiteral(" 복구중"));
      QStringList tables;
      // Repair may return several errors, and each is shown. The closing message names the
      // unreadable tables, or gives the first error's text if there are none.
      const std::vector<DbError> errors = Db_Repair(path, &tables);
      for (const DbError& e : errors)
        Msg_Box(QStringLiteral("복구하지 못했습니다!") + "\r\n" + QStringLiteral("오류 번호: ") + QString::number(e.code) +
                "\r\n" + e.text);
      if (!errors.empty())
        notRepaired << (tables.isEmpty() ? path + " (" + errors.front().text + ")"
                                         : path + QStringLiteral(" (읽을 수 없는 테이블: ") + tables.join(", ") + ")");
      // When compaction follows, its own state text replaces this one, so the repair result is
      // shown in the title only for a repair alone.
      if (!compact) state(path, errors.empty() ? QStringLiteral(" 복구 완료") : QStringLiteral(" 복구 실패"));
    }
    if (compact) {
      state(path, QStringLiteral(" 압축중"));
      DbError e;
      // Runs even if the repair above reported errors. The backup goes by the folder in Text3 as
      // it stands now, including what the user has typed over the stored setting.
      const CompactResult c = Db_CompactBackup(path, name, Text3->text(), &e);
      if (c == CompactResult::Failed) {
        Msg_Box(e.text);
        notCompacted << path;
      }
      state(path, c == CompactResult::Failed ? QStringLiteral(" 압축 실패")
                  : repair                   ? QStringLiteral(" 복구,압축 완료")
                                             : QStringLiteral(" 압축,백업 완료"));
    }
  }
  setWindowTitle(caption);
  // A completion is announced only if both lists are empty; otherwise the databases that failed
  // are named by group.
  if (notRepaired.isEmpty() && notCompacted.isEmpty()) {
    Msg_Box(repair && compact ? QStringLiteral("복구,압축 완료") : repair ? QStringLiteral("복구완료") : QStringLiteral("압축,백업 완료"));
    return;
  }
  QStringList lines;
  if (!notRepaired.isEmpty()) lines << QStringLiteral("복구하지 못한 Database:") << notRepaired;
  if (!notCompacted.isEmpty()) lines << QStringLiteral("압축,백업하지 못한 Database:") << notCompacted;
  Msg_Box(lines.join("\r\n"), vbExclamation, QStringLiteral("자료 관리자"));
}

void frmsetup::SSCommand7_Click() {
  // The item starts with the year, as in "2024 년", so its first four characters are the number. An
  // empty box gives 0 and ends the call.
  const int year = Combo5->currentText().left(4).toInt();
  if (year <= 0) return;
  const int col = static_cast<int>(Val(Combo4->currentText().left(2))) + 2;
  YearKind kind = YearKind::All;
  // The number before the dot picks the kind: 28, 30 and 38 are also the codes of the settings
  // whose paths are passed below. Other items mean all kinds.
  switch (static_cast<int>(Val(Combo3->currentText().section('.', 0, 0)))) {
    case 28: kind = YearKind::List; break;
    case 30: kind = YearKind::Chart; break;
    case 38: kind = YearKind::LabEtc; break;
    default: kind = YearKind::All; break;
  }
  // The three paths come from the column of the setup file chosen in Combo4 and are passed
  // whatever the kind is.
  Year_Create(kind, year, Trim(Stored(col, 28)), Trim(Stored(col, 30)), Trim(Stored(col, 38)));
}

}  // namespace qel
