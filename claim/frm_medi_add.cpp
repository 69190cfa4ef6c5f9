/*
 * Holds the two dialogs that decide what an additional claim takes in. The first keeps fee codes
 * in a spread whose rows are filled from the fee schedule; the claim code then asks it whether a
 * visit or a single code is on that list. Its confirm button passes the choice on through
 * Append_Filter and Append_Opts, and the window is hidden rather than destroyed, so the list
 * outlasts each use. The second copies Claim_CatSwitch into check boxes when it is built and
 * writes them back on its third button. FrmMediAdd_Install has to run before the loaders' hook can
 * reach the list.
 */
#include "claim/frm_medi_add.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"

namespace qel {

namespace {

// Applied to both sides of a comparison, so a listed " ab12" matches a stored "AB12".
QString Norm(const QString& code) { return Trim(code).toUpper(); }

struct Category {
  const char* hang;
  const char* mok;
};
// The position here is also the row of Claim_CatSwitch and the index of the labels and boxes in
// FrmAppend, so reordering entries would attach switches to other categories.
constexpr Category kCategories[30] = {
    {"진찰료", "초진"}, {"진찰료", "재진"}, {"진찰료", "응급 및 회송"},
    {"입원료", "일반"}, {"입원료", "내소정"}, {"입원료", "집중치료"},
    {"입원료", "격리실"}, {"입원료", "신생아"}, {"입원료", "기타"},
    {"투약 및 처방전료", "내복"}, {"투약 및 처방전료", "외용"}, {"투약 및 처방전료", "처방전"},
    {"주사료", "피하근육내"}, {"주사료", "정맥내"}, {"주사료", "수액제"},
    {"주사료", "특정재료"}, {"주사료", "기타"}, {"마취료", "마취"},
    {"이학요법료", "이학요법"}, {"정신요법료", "정신요법"}, {"처치 및 수술료", "처치 및 수술료"},
    {"처치 및 수술료", "수혈"}, {"처치 및 수술료", "캐스트"}, {"검사료", "자체검사"},
    {"검사료", "위탁검사"}, {"방사선진단 및 치료료", "진단"}, {"방사선진단 및 치료료", "치료"},
    {"CT", "CT"}, {"MRI", "MRI"}, {"식대", "식대"},
};

// Categories whose "행위" side can be chosen.
bool ActSelectable(int i) { return i >= 9 && i <= 28; }

}  // namespace

QString Append_HangName(int i) { return i >= 0 && i < 30 ? QString::fromUtf8(kCategories[i].hang) : QString(); }
QString Append_MokName(int i) { return i >= 0 && i < 30 ? QString::fromUtf8(kCategories[i].mok) : QString(); }

// --- FrmMediAdd --------------------------------------------------------------------------------------

FrmMediAdd::FrmMediAdd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmMediAdd"));
  setWindowTitle(QStringLiteral("추가청구할 수가선택"));
  auto* v = new QVBoxLayout(this);
  SpAdd = new Spread(this);
  SpAdd->setObjectName(QStringLiteral("SpAdd"));
  SpAdd->SetMaxCols(kSpAddCols);
  SpAdd->SetMaxRows(1);
  SpAdd->SetText(0, 1, QStringLiteral("코드"));
  SpAdd->SetText(0, 2, QStringLiteral("명칭"));
  // Row 0 is the heading row. Slot n starts at column 4n - 1: slot 1 takes columns 3 to 6, slot 5
  // takes 19 to 22. In the price headings the digit before the marker is the price number, so slot
  // 3 reads 금액13 and 금액23.
  for (int n = 1; n <= 5; ++n) {
    SpAdd->SetText(0, 4 * n - 1, QStringLiteral("적용일%1").arg(n));
    SpAdd->SetText(0, 4 * n, QStringLiteral("연합코드%1").arg(n));
    SpAdd->SetText(0, 4 * n + 1, QStringLiteral("금액1%1").arg(n));
    SpAdd->SetText(0, 4 * n + 2, QStringLiteral("금액2%1").arg(n));
  }
  SpAddView = new SpreadView(SpAdd, this);
  SpAddView->setObjectName(QStringLiteral("SpAddView"));
  v->addWidget(SpAddView);
  connect(SpAdd, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != vbKeyReturn || SpAdd->ActiveCol() != 1) return;
    // The typed code counts: the cell editor is closed first.
    if (SpAdd->IsEditMode()) SpAdd->SetEditMode(false);
    SpAdd_CodeEnter(SpAdd->ActiveRow());
    // The key is passed by reference; zero marks it as used, so Enter does not also get the
    // spread's own handling.
    key = 0;
  });

  auto* row = new QHBoxLayout;
  v->addLayout(row);
  static const char* checks[] = {"수기료 포함", "진찰료 제외", "의약품관리료 제외"};
  for (int i = 0; i < 3; ++i) {
    Check1[i] = new QCheckBox(QString::fromUtf8(checks[i]), this);
    Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    row->addWidget(Check1[i]);
    // The clicked signal comes from the user and not from setChecked, so unchecking boxes in
    // Check1_Click does not call it again.
    connect(Check1[i], &QCheckBox::clicked, this, &FrmMediAdd::Check1_Click);
  }
  Check1[1]->setEnabled(false);
  Check1[2]->setEnabled(false);
  row->addStretch();
  static const char* buttons[] = {"확인", "취소"};
  for (int i = 0; i < 2; ++i) {
    CmdAdd[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
    CmdAdd[i]->setObjectName(QStringLiteral("CmdAdd_%1").arg(i));
    // Buttons in a QDialog are auto-default, and Enter could press one; here Enter is the key that
    // completes a code.
    CmdAdd[i]->setAutoDefault(false);
    row->addWidget(CmdAdd[i]);
    connect(CmdAdd[i], &QPushButton::clicked, this, [this, i] { CmdAdd_Click(i); });
  }
  resize(900, 420);
}

// With rows A, empty, B the result is A when stopAtEmpty is set, and A, B when it is not.
// FindAppendSlip uses the first reading and FindAppend the second.
QStringList FrmMediAdd::ListedCodes(bool stopAtEmpty) const {
  QStringList codes;
  for (int r = 1; r <= SpAdd->MaxRows(); ++r) {
    const QString c = Norm(SpAdd->GetText(r, 1));
    if (c.isEmpty()) {
      if (stopAtEmpty) break;
      continue;
    }
    codes << c;
  }
  return codes;
}

bool FrmMediAdd::FindAppend(const QString& chartDb, const QString& code, const QString& ymd) const {
  const QStringList listed = ListedCodes(false);
  // With nothing listed no visit can match, so the database is not opened at all.
  if (listed.isEmpty()) return false;
  QString path = chartDb;
  if (!path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) path += QStringLiteral(".mdb");
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  QString cols;
  // Gives "code1,code2,...,code30", so result column i holds order slot i + 1.
  for (int i = 1; i <= 30; ++i) cols += (i > 1 ? QStringLiteral(",code") : QStringLiteral("code")) + QString::number(i);
  Query q(*db, QStringLiteral("select ") + cols + QStringLiteral(" from slip where key = ?"));
  if (!q.Ok()) return false;
  for (int p = 1; p <= 3; ++p) {
    // One prepared query serves the three pages; it is reset before the next key is bound. The key
    // for page 2 is ymd, code and "^02" joined.
    q.Reset();
    q.Bind(1, ymd + code + QStringLiteral("^0") + QString::number(p));
    // A page that is not stored is passed over, and the later pages are still tried.
    if (!q.Next()) continue;
    for (int i = 0; i < 30; ++i) {
      const QString c = Norm(q.Value(i).toString());
      // Slots are read as filled from the first one on, so an empty slot ends the page.
      if (c.isEmpty()) break;
      if (listed.contains(c)) return true;
    }
  }
  return false;
}

bool FrmMediAdd::FindAppendSlip(const QString& code) const {
  const QString c = Norm(code);
  return !c.isEmpty() && ListedCodes(true).contains(c);
}

void FrmMediAdd::SpAdd_CodeEnter(int row) {
  if (row < 1) return;
  // The grid grows first, because the code is read from this row and written to it below.
  if (row > SpAdd->MaxRows()) SpAdd->SetMaxRows(row);
  const QString code = Trim(SpAdd->GetText(row, 1));
  if (code.isEmpty()) {
    for (int c = 1; c <= SpAdd->MaxCols(); ++c) SpAdd->SetText(row, c, QString());
  } else if (auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly)) {
    QString cols = QStringLiteral("nmk5");
    for (int n = 1; n <= 5; ++n) cols += QStringLiteral(",jk%1,ycode%1,price1%1,price2%1").arg(n);
    Query q(*db, QStringLiteral("select ") + cols + QStringLiteral(" from medi where code = ?"));
    // A code with no entry, or a schedule that cannot be opened, leaves the row's other cells as
    // they are and adds no row; the cursor still moves on.
    q.Bind(1, code);
    if (q.Ok() && q.Next()) {
      SpAdd->SetText(row, 2, Trim(q.Value(0).toString()));
      // Result column 0 is the name, then come four values per slot. Slot 2 starts at result
      // column 5 and goes to grid columns 7 to 10.
      for (int n = 1; n <= 5; ++n)
        for (int k = 0; k < 4; ++k) SpAdd->SetText(row, 4 * n - 1 + k, Trim(q.Value(1 + 4 * (n - 1) + k).toString()));
      SpAdd->SetMaxRows(SpAdd->MaxRows() + 1);
    }
  }
  // Limited to the last row: an unknown code typed there added no row, so the cursor stays where
  // it is.
  SpAdd->SetActiveCell(std::min(row + 1, SpAdd->MaxRows()), 1);
}

// The second and third options depend on the first. They are unchecked as well as disabled, so
// CmdAdd_Click cannot store 1 for an option whose parent is off.
void FrmMediAdd::Check1_Click() {
  const bool on = Check1[0]->isChecked();
  for (int i : {1, 2}) {
    Check1[i]->setEnabled(on);
    if (!on) Check1[i]->setChecked(false);
  }
}

void FrmMediAdd::CmdAdd_Click(int index) {
  if (index == 0) {
    Append_Filter = true;
    for (int i = 0; i < 3; ++i) Append_Opts[i] = Check1[i]->isChecked() ? 1 : 0;
    hide();
    // Lets the hidden window disappear from the screen before the caller goes on with longer work.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  } else {
    // Cancelling switches the filter off but leaves Append_Opts and the code list as they were.
    Append_Filter = false;
    hide();
  }
}

void FrmMediAdd::closeEvent(QCloseEvent* e) {
  // Closed from its frame: as "취소", and the window stays for the next use.
  e->ignore();
  CmdAdd_Click(1);
}

FrmMediAdd& FrmMediAdd_Window() {
  // Made once and kept until the program ends, as the hidden window keeps its list.
  static FrmMediAdd* window = [] {
    // The window has no parent that would delete it, so its deletion is scheduled when the
    // application quits. A reference from this function must not be used after that.
    auto* w = new FrmMediAdd;
    if (auto* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, w, [w] { w->deleteLater(); });
    return w;
  }();
  return *window;
}

void FrmMediAdd_Install() {
  // The window is looked up inside the call, so installing the hook does not build it; the first
  // search or display does.
  FrmMediAdd_FindAppend = [](const QString& chartDb, const QString& code, const QString& ymd) {
    return FrmMediAdd_Window().FindAppend(chartDb, code, ymd);
  };
}

// --- FrmAppend ---------------------------------------------------------------------------------------

FrmAppend::FrmAppend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAppend"));
  setWindowTitle(QStringLiteral("추가청구 항목 선택"));
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  v->addLayout(g);
  g->addWidget(new QLabel(QStringLiteral("항"), this), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("목"), this), 0, 1);
  g->addWidget(new QLabel(QStringLiteral("재료"), this), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("행위"), this), 0, 3);
  // Category i sits in layout row i + 1, below the headings.
  for (int i = 0; i < 30; ++i) {
    LabelHang[i] = new QLabel(Append_HangName(i), this);
    LabelHang[i]->setObjectName(QStringLiteral("LabelHang_%1").arg(i));
    LabelMok[i] = new QLabel(Append_MokName(i), this);
    LabelMok[i]->setObjectName(QStringLiteral("LabelMok_%1").arg(i));
    ChkSel1[i] = new QCheckBox(this);
    ChkSel1[i]->setObjectName(QStringLiteral("ChkSel1_%1").arg(i));
    ChkSel2[i] = new QCheckBox(this);
    ChkSel2[i]->setObjectName(QStringLiteral("ChkSel2_%1").arg(i));
    // Categories 0 to 8 and 29 have a disabled box, and the code below never reads or sets it.
    ChkSel2[i]->setEnabled(ActSelectable(i));
    g->addWidget(LabelHang[i], i + 1, 0);
    g->addWidget(LabelMok[i], i + 1, 1);
    g->addWidget(ChkSel1[i], i + 1, 2);
    g->addWidget(ChkSel2[i], i + 1, 3);
  }
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  static const char* buttons[] = {"전체선택", "선택안함", "확  인"};
  for (int i = 0; i < 3; ++i) {
    CmdAppSel[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
    CmdAppSel[i]->setObjectName(QStringLiteral("CmdAppSel_%1").arg(i));
    CmdAppSel[i]->setAutoDefault(false);
    row->addWidget(CmdAppSel[i]);
    connect(CmdAppSel[i], &QPushButton::clicked, this, [this, i] { CmdAppSel_Click(i); });
  }
  Form_Activate();
}

// Any switch other than 0 shows as checked.
void FrmAppend::Form_Activate() {
  for (int i = 0; i < 30; ++i) {
    ChkSel1[i]->setChecked(Claim_CatSwitch[i][0] != 0);
    if (ActSelectable(i)) ChkSel2[i]->setChecked(Claim_CatSwitch[i][1] != 0);
  }
}

void FrmAppend::CmdAppSel_Click(int index) {
  // Select all and select none change only the boxes. Closing the dialog afterwards leaves
  // Claim_CatSwitch as it was.
  if (index == 0 || index == 1) {
    const bool on = index == 0;
    for (int i = 0; i < 30; ++i) {
      ChkSel1[i]->setChecked(on);
      if (ActSelectable(i)) ChkSel2[i]->setChecked(on);
    }
    return;
  }
  for (int i = 0; i < 30; ++i) {
    Claim_CatSwitch[i][0] = ChkSel1[i]->isChecked() ? 1 : 0;
    // For a category without a selectable second box the stored second switch keeps its earlier
    // value.
    if (ActSelectable(i)) Claim_CatSwitch[i][1] = ChkSel2[i]->isChecked() ? 1 : 0;
  }
  accept();
}

}  // namespace qel
