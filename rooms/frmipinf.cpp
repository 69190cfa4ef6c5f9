/*
 * Runs the inpatient ward window: a patient opened from the admission list or by a search has
 * admissions, payments, balance, schedule and past charts shown here. The header panels and two
 * date boxes are the shared state that later handlers read patient, admission type, column and
 * period back from. So opening selects the admission first, then loads its payments, then
 * calculates the charges. Edited grids keep a copy of what was read and pass it to the save, which
 * lets a change made elsewhere be reported and reread. Calculated charges carry a key of patient
 * and period, and billing recalculates when it no longer matches.
 */
#include "rooms/frmipinf.h"
#include "rooms/stay_paid.h"
#include "rooms/frmys.h"
#include "rooms/ys_receipt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include <cmath>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/ipinf_grid.h"
#include "core/patient_helpers.h"
#include "core/person_name.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/command_bar.h"
#include "reception/person_layouts.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "rooms/ipinf_ward.h"

namespace qel {
namespace {

// Holds two lines, the positions of Combo1 and Combo2. closeEvent writes it and Form_Load reads
// it, both through Path_Local.
const QString kIpDefSel = QStringLiteral("c:\\qel\\ipdefsel.ini");
const QString kIpTitle = QStringLiteral("Qel_Information    색인 : [F1]");
constexpr uint32_t kIpOrange = 0x0080FF;  // RGB FF8000 in VB order

// The parent owns the grid, so nothing here deletes it. The grid holds the data only; a SpreadView
// has to be made for it before it shows on the window.
Spread* IpGrid(QWidget* parent, int rows, int cols, const char* name) {
  auto* g = new Spread(rows, cols, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

void IpTemplate(Spread& g, const char* file) { g.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\") + QString::fromLatin1(file)); }

QString IpPanelText(const QLabel* l) { return Trim(l->text()); }

// The ward window as the fee engine sees it: its grid arrays have element 0 only, so the engine
// takes its claim rows from ChoSpread(0) whatever index another window left behind.
class WardFeeWindow : public FeeWindow {
 public:
  // Keeps a reference, not a copy, so the engine works on the window's live grids. The window owns
  // this adapter through feeWin_, which keeps the reference valid while the adapter is in use.
  explicit WardFeeWindow(FrmIpInf& w) : w_(w) {}
  QString Name() const override { return FeeWin_Inpatient; }
  Spread* SumPriceSpread() override { return w_.SumPriceSpread; }
  Spread* EdiMemo() override { return w_.EdiMemo; }
  Spread* ChoSpread(int index) override { return index == 0 ? w_.ChoSpread0 : nullptr; }
  Spread* ClaimList() override { return w_.ChoSpread0; }
  // The engine asks by its own numbers, while the window packs the three grids into slots 0 to 2.
  // For example ChtSp(14) gives the grid named ChtSp14, held in ChtSp[1]; a number without a grid
  // here gives null.
  Spread* ChtSp(int index) override {
    switch (index) {
      case 3: return w_.ChtSp[0];
      case 14: return w_.ChtSp[1];
      case 15: return w_.ChtSp[2];
      default: return nullptr;
    }
  }
  Spread* AskDisSpread() override { return w_.AskDisSpread; }
  Spread* IpInfSpread() override { return w_.IpInfSpread; }

 private:
  FrmIpInf& w_;
};

}  // namespace

// The position in this list is the value: Combo1's index goes to the list loader and into the
// saved filter file. Inserting or reordering entries changes what a saved index selects.
QStringList IpInf_KindFilters() {
  return {QStringLiteral("0.모두"),     QStringLiteral("1.보험입원"), QStringLiteral("2.자보통원"), QStringLiteral("3.자보입원"),
          QStringLiteral("4.산재통원"), QStringLiteral("5.산재입원"), QStringLiteral("6.공상통원"), QStringLiteral("7.공상입원"),
          QStringLiteral("8.보호1입원"), QStringLiteral("9.보호2입원"), QStringLiteral("10.일반입원")};
}

// Here too the position is what gets passed on and saved. Index 1 is what Form_Load sets before
// the first load and what it falls back to when the file has no second line.
QStringList IpInf_StayFilters() {
  return {QStringLiteral("0.모두"), QStringLiteral("1.입원"), QStringLiteral("2.퇴원예정"), QStringLiteral("3.퇴원")};
}

// Builds widgets, layouts and connections only. Templates, dates and the first list load come in
// Form_Load, which has to be called once after construction.
FrmIpInf::FrmIpInf(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmipinf"));
  setWindowTitle(kIpTitle);
  // Closing destroys the window, so nothing may keep a plain pointer to it; FrmIpInf_Open holds a
  // QPointer for that reason.
  setAttribute(Qt::WA_DeleteOnClose);

  // the list and its room editor
  vaSpread1 = IpGrid(this, 0, 14, "vaSpread1");
  // Other methods read the list by column number: 3 is the chart number, 4 the name and 12 the
  // admission key. Moving a column means changing Patient_OpenListed, Admission_SelectListed, the
  // sort keys and the past-chart handlers with it.
  static const char* const heads[14] = {"병동", "병실", "챠트번호", "성명", "퇴", "결과", "진료개시", "요양승인",
                                        "재해발생", "사업체", "상병부위", "입원키", " ", "청구"};
  for (int c = 1; c <= 14; ++c) vaSpread1->SetText(0, c, QString::fromUtf8(heads[c - 1]));
  vaSpread1->SetOperationMode(Spread::OperationModeReadOnly);
  vaSpread5 = IpGrid(this, 20, 3, "vaSpread5");
  vaSpread5->SetText(0, 1, QStringLiteral("입원실1"));
  vaSpread5->SetText(0, 2, QStringLiteral("입원실2"));
  vaSpread5->SetText(0, 3, QStringLiteral("입원실등급"));
  vaSpread1View = new SpreadView(vaSpread1, this);
  vaSpread5View = new SpreadView(vaSpread5, this);
  // The editor starts hidden. RoomEditor_Toggle takes the hidden state as its cue to open rather
  // than save.
  vaSpread5View->hide();
  SSCommand5 = new QPushButton(QStringLiteral("입원실"), this);
  SSCommand5->setObjectName(QStringLiteral("SSCommand5"));
  SSCommand4 = new QPushButton(QStringLiteral("다시읽기"), this);
  SSCommand4->setObjectName(QStringLiteral("SSCommand4"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->addItems(IpInf_KindFilters());
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->addItems(IpInf_StayFilters());

  // tab 0: admission records, payments, charges
  auto panel = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
  };
  SSPanel5 = panel("SSPanel5");
  SSPanel6 = panel("SSPanel6");
  SSPanel7 = panel("SSPanel7");
  SSPanel8 = panel("SSPanel8");
  IpStartDay = new QDateEdit(this);
  IpStartDay->setObjectName(QStringLiteral("IpStartDay"));
  CurDay = new QDateEdit(this);
  CurDay->setObjectName(QStringLiteral("CurDay"));
  for (QDateEdit* d : {IpStartDay, CurDay}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    DateEdit_Typing(d);
  }
  IpStartDay->setAccessibleName(QStringLiteral("입원일자"));
  CurDay->setAccessibleName(QStringLiteral("현재일자"));
  IpInfSpread = IpGrid(this, 30, 5, "IpInfSpread");
  Frmipinf_Hooks.IpInf_Design(*IpInfSpread);
  vaSpread2 = IpGrid(this, 10, 5, "vaSpread2");
  static const char* const payHeads[5] = {"입금일자", "입금액", "할인액", "청구액", "key"};
  for (int c = 1; c <= 5; ++c) vaSpread2->SetText(0, c, QString::fromUtf8(payHeads[c - 1]));
  vaSpread2->SetColHidden(5, true);  // the row's key in the payment table
  HapSpread = IpGrid(this, 1, 5, "HapSpread");
  static const char* const hapHeads[5] = {"본인부담총액", " ", "입금액", " ", "잔액"};
  for (int c = 1; c <= 5; ++c) HapSpread->SetText(0, c, QString::fromUtf8(hapHeads[c - 1]));
  HapSpread->SetOperationMode(Spread::OperationModeReadOnly);
  HapSpread->SetColWidth(1, 13);  // "본인부담총액" whole
  SumPriceSpread = IpGrid(this, 60, 10, "SumPriceSpread");
  ChoSpread0 = IpGrid(this, 0, 35, "ChoSpread0");
  EdiMemo = IpGrid(this, 0, 5, "EdiMemo");
  EdiMemo_GridShape(*EdiMemo);
  AskDisSpread = IpGrid(this, 12, 10, "AskDisSpread");
  ChtSp[0] = IpGrid(this, 0, 20, "ChtSp3");
  ChtSp[1] = IpGrid(this, 0, 20, "ChtSp14");
  ChtSp[2] = IpGrid(this, 0, 20, "ChtSp15");
  SSCommand1 = new QPushButton(QStringLiteral("계산 하기"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand3 = new QPushButton(QStringLiteral("계산서 (일반프린터)"), this);
  SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
  SSCommand2 = new QPushButton(QStringLiteral("간이계산서 (Pos)"), this);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));

  auto* tab0 = new QWidget;
  auto* t0 = new QVBoxLayout(tab0);
  auto* head0 = new QHBoxLayout;
  head0->addWidget(new QLabel(QStringLiteral("챠트번호"), tab0));
  head0->addWidget(SSPanel5);
  head0->addWidget(SSPanel6);
  head0->addWidget(SSPanel7);
  head0->addWidget(SSPanel8);
  head0->addWidget(IpStartDay);
  head0->addWidget(CurDay);
  head0->addStretch(1);
  t0->addLayout(head0);
  t0->addWidget(new SpreadView(IpInfSpread, tab0), 3);
  auto* pay = new QHBoxLayout;
  pay->addWidget(new SpreadView(vaSpread2, tab0), 2);
  auto* payRight = new QVBoxLayout;
  auto* hapView = new SpreadView(HapSpread, tab0);
  hapView->setMaximumHeight(70);
  // the clerk reads the balance on opening a patient: the sums row keeps room for all its columns
  auto fitHap = [hapView] {
    hapView->setMinimumWidth(hapView->verticalHeader()->sizeHint().width() + hapView->horizontalHeader()->length() +
                             2 * hapView->frameWidth());
  };
  // Fitted once for the starting columns and again on each change of dimensions, because Form_Load
  // loads a template into HapSpread after this layout is made.
  fitHap();
  connect(HapSpread, &Spread::dimensionsChanged, hapView, fitHap);
  payRight->addWidget(hapView);
  payRight->addWidget(SSCommand1);
  payRight->addWidget(SSCommand3);
  payRight->addWidget(SSCommand2);
  payRight->addStretch(1);
  pay->addLayout(payRight, 1);
  t0->addLayout(pay, 2);

  // tab 1: the schedule
  SSPanel1 = panel("SSPanel1");
  SSPanel2 = panel("SSPanel2");
  SSPanel3 = panel("SSPanel3");
  SSMonth1 = new QCalendarWidget(this);
  SSMonth1->setObjectName(QStringLiteral("SSMonth1"));
  ScSpread[0] = IpGrid(this, 24, 2, "ScSpread0");
  ScSpread[1] = IpGrid(this, 48, 1, "ScSpread1");
  ScSpread[2] = IpGrid(this, 1, 1, "ScSpread2");
  // The 48 half-hour slots fill 24 hour rows. Slots 5 and 6 both give row 3, and both take the
  // first two characters of slot 5's label, so the second write repeats the first.
  for (int n = 1; n <= 48; ++n) {
    ScSpread[1]->SetText(n, 0, Schedule_SlotLabel(n));
    ScSpread[0]->SetText((n + 1) / 2, 0, Schedule_SlotLabel(n - (n % 2 == 0 ? 1 : 0)).left(2));
  }
  ScSpread[0]->SetOperationMode(Spread::OperationModeReadOnly);
  ScSpread[0]->SetText(0, 1, QStringLiteral("00분"));
  ScSpread[0]->SetText(0, 2, QStringLiteral("30분"));
  ScSpread[1]->SetText(0, 1, QStringLiteral("스케줄"));
  ScSpread[1]->SetColWidth(1, 60);
  Command2 = new QPushButton(QStringLiteral("현재일자 스케줄 삭제"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* tab1 = new QWidget;
  auto* t1 = new QHBoxLayout(tab1);
  auto* t1Left = new QVBoxLayout;
  auto* who = new QHBoxLayout;
  who->addWidget(new QLabel(QStringLiteral("챠트번호"), tab1));
  who->addWidget(SSPanel1);
  who->addWidget(new QLabel(QStringLiteral("환자성명"), tab1));
  who->addWidget(SSPanel2);
  t1Left->addLayout(who);
  t1Left->addWidget(SSMonth1);
  t1Left->addWidget(SSPanel3);
  t1Left->addWidget(new SpreadView(ScSpread[0], tab1), 1);
  t1Left->addWidget(Command2);
  t1->addLayout(t1Left, 1);
  t1->addWidget(new SpreadView(ScSpread[1], tab1), 2);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(tab0, QStringLiteral("  중간계산"));
  SSTab1->addTab(tab1, QStringLiteral("  환자 스케줄"));
  // This page stays empty: selecting it, index 2, closes the window through the currentChanged
  // handler below. Adding a tab before it would need that index changed.
  SSTab1->addTab(new QWidget, QStringLiteral("   종    료"));

  // the past-chart panel
  chtmonth = IpGrid(this, 2, 13, "chtmonth");
  chtmonth->SetOperationMode(Spread::OperationModeReadOnly);
  for (int i = 0; i < 3; ++i) {
    SlipComBo[size_t(i)] = new QComboBox(this);
    SlipComBo[size_t(i)]->setObjectName(QStringLiteral("SlipComBo%1").arg(i));
  }
  SlipComBo[0]->addItems({QStringLiteral("0. 2개월"), QStringLiteral("1. 1년"), QStringLiteral("2. 2년"),
                          QStringLiteral("3. All"), QStringLiteral("4. 1개월")});
  SSCommand6 = new QPushButton(QStringLiteral("Open"), this);
  SSCommand6->setObjectName(QStringLiteral("SSCommand6"));
  ChtSp10 = IpGrid(this, 0, 8, "ChtSp10");
  ChtSp10->SetOperationMode(Spread::OperationModeReadOnly);
  PersonSpread4 = IpGrid(this, 0, 10, "PersonSpread4");
  // the past-chart panel as the reception lays it out, until its templates replace it
  PastChart_Design(*ChtSp10, *chtmonth);
  ChtSp10->SetOperationMode(Spread::OperationModeReadOnly);
  chtmonth->SetOperationMode(Spread::OperationModeReadOnly);
  auto* side = new QVBoxLayout;
  auto* monthView = new SpreadView(chtmonth, this);
  monthView->setMaximumHeight(80);
  side->addWidget(monthView);
  auto* slips = new QHBoxLayout;
  for (QComboBox* c : SlipComBo) slips->addWidget(c);
  slips->addWidget(SSCommand6);
  side->addLayout(slips);
  side->addWidget(new SpreadView(ChtSp10, this), 1);

  auto* listBar = new QHBoxLayout;
  listBar->addWidget(Combo1);
  listBar->addWidget(Combo2);
  listBar->addWidget(SSCommand4);
  listBar->addWidget(SSCommand5);
  auto* left = new QVBoxLayout;
  left->addLayout(listBar);
  left->addWidget(vaSpread1View, 1);
  left->addWidget(vaSpread5View, 1);
  auto* all = new QHBoxLayout(this);
  all->addLayout(left, 3);
  all->addWidget(SSTab1, 5);
  all->addLayout(side, 3);

  connect(SSCommand4, &QPushButton::clicked, this, [this] { IpList_Load(); });
  connect(SSCommand5, &QPushButton::clicked, this, [this] { RoomEditor_Toggle(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { Bill_Open(); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { Charges_Calc(); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 2) close();
  });
  connect(vaSpread1, &Spread::Click, this, [this](int c, int r) { vaSpread1_Click(c, r); });
  connect(vaSpread1, &Spread::DblClick, this, [this](int, int r) { Patient_OpenListed(r); });
  // Enter on the last row adds a blank one, so the room list can grow past its starting 20 rows.
  connect(vaSpread5, &Spread::KeyDown, this, [this](int& key, int) {
    if (key == vbKeyReturn && vaSpread5->ActiveRow() == vaSpread5->MaxRows()) vaSpread5->SetMaxRows(vaSpread5->MaxRows() + 1);
  });
  connect(IpInfSpread, &Spread::Change, this, [this](int c, int r) { IpInfSpread_Change(c, r); });
  connect(IpInfSpread, &Spread::RightClick, this, [this](int type, int c, int r, int, int) {
    if (type == 1) IpInfSpread_RightClick(c, r);
  });
  // The grid reports column then row, but vaSpread2_Change takes row then column, hence the swap.
  connect(vaSpread2, &Spread::Change, this, [this](int c, int r) { vaSpread2_Change(r, c); });
  connect(vaSpread2, &Spread::LeaveCell, this, [this](int c, int r, int nc, int nr, bool&) {
    // past the discount the next payment's date follows (the shown-only and key columns are skipped)
    if (c == 3 && nr == r && nc > 3)
      QTimer::singleShot(0, this, [this, r] {
        if (vaSpread2->ActiveCol() > 3) vaSpread2->SetActiveCell(std::min(r + 1, vaSpread2->MaxRows()), 1);
      });
  });
  connect(ScSpread[1], &Spread::Change, this, [this](int, int r) { ScSpread1_Change(r); });
  // A click on the hour overview moves the cursor to the matching slot. Row 3 column 1 gives slot
  // 5, and row 3 column 2 gives slot 6. Header clicks are ignored.
  connect(ScSpread[0], &Spread::Click, this, [this](int c, int r) {
    if (r < 1 || c < 1) return;
    ScSpread[1]->SetActiveCell(2 * r - (c == 1 ? 1 : 0), 1);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Schedule_DeleteDay(); });
  // SSPanel3 has to hold the new day before Schedule_Load runs, because the load takes the day
  // from that panel. Schedule_Today relies on this handler when it moves the calendar.
  connect(SSMonth1, &QCalendarWidget::selectionChanged, this, [this] {
    SSPanel3->setText(SSMonth1->selectedDate().toString(QStringLiteral("yyyy-MM-dd")));
    Schedule_Load();
  });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  connect(chtmonth, &Spread::Click, this, [this](int c, int r) { chtmonth_Click(c, r); });
  resize(1400, 800);
}

FrmIpInf::~FrmIpInf() = default;

// Built at the first calculation and then reused, so the engine is handed the same adapter for the
// life of the window.
FeeWindow& FrmIpInf::FeeWin() {
  if (!feeWin_) feeWin_ = std::make_unique<WardFeeWindow>(*this);
  return *feeWin_;
}

void FrmIpInf::Form_Load() {
  move(0, 0);
  // With use set to 1 the window opens at the left and top given in dual.ini, for instance on a
  // second screen; otherwise it stays at 0,0.
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) == QLatin1String("1"))
    move(int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))),
         int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))));
  for (QComboBox* c : SlipComBo)
    if (c->count() > 0) c->setCurrentIndex(0);
  // These fixed filters decide the first list load further down. The saved ones are put in place
  // after it.
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(1);
  IpTemplate(*SumPriceSpread, "ChtSum.ss2");
  IpTemplate(*ChoSpread0, "ChoSp0.ss2");
  // The template can bring its own column count, so the 35 columns set up in the constructor are
  // restored if it has fewer. Its rows are dropped, as claim rows are loaded for each calculation.
  if (ChoSpread0->MaxCols() < 35) ChoSpread0->SetMaxCols(35);
  ChoSpread0->SetMaxRows(0);
  IpTemplate(*ChtSp10, "chtsp10.ss2");
  IpTemplate(*chtmonth, "ChtMonth.ss2");
  IpTemplate(*PersonSpread4, "PerSp4.ss2");
  IpTemplate(*HapSpread, "IpInfHap.ss2");
  IpTemplate(*vaSpread1, "IpInfVaSp1.ss2");
  IpTemplate(*vaSpread2, "IpInfVaSp2.ss2");
  // Enter goes on from the date to the amount and the discount, then to the next row's date
  vaSpread2->SetEditEnterAction(Spread::EnterRight);
  const QDate today = Clock_Today();
  IpStartDay->setDate(today);
  CurDay->setDate(today);
  IpList_Load();
  // the saved filters take effect at the next reload
  QFile f(Path_Local(kIpDefSel));
  if (f.open(QIODevice::ReadOnly)) {
    const QStringList lines = QString::fromLatin1(f.readAll()).split('\n');
    // A missing line falls back to a default, 0 for the first and 1 for the second. An index
    // outside the list, as an edited or older file may hold, is skipped and the filter set above
    // stays.
    const int k = lines.size() > 0 ? int(Val(lines[0])) : 0, s = lines.size() > 1 ? int(Val(lines[1])) : 1;
    if (k >= 0 && k < Combo1->count()) Combo1->setCurrentIndex(k);
    if (s >= 0 && s < Combo2->count()) Combo2->setCurrentIndex(s);
  }
  // Written after the template has been loaded, which could otherwise replace the heading.
  SumPriceSpread->SetText(1, 10, QStringLiteral("청구코드"));
}

void FrmIpInf::closeEvent(QCloseEvent* e) {
  // The file is rewritten whole at each close. If it cannot be opened the filters are not saved,
  // but the window still closes.
  QFile f(Path_Local(kIpDefSel));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(QByteArray::number(Combo1->currentIndex()) + "\r\n" + QByteArray::number(Combo2->currentIndex()) + "\r\n");
  QWidget::closeEvent(e);
}

void FrmIpInf::keyPressEvent(QKeyEvent* e) {
  // F1 and Escape end here and are not passed to the base class; other keys are.
  if (e->key() == Qt::Key_F1) {
    F1_Search();
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void FrmIpInf::IpList_Load() {
  // The qel:: prefix picks the free function; without it the name would mean this method. The same
  // call fills the room editor and roomRead_, the state RoomFile_Save later compares with.
  qel::IpList_Load(*vaSpread1, *vaSpread5, Combo1->currentIndex(), Combo2->currentIndex(), &roomRead_);
  // The rows have been replaced, so a remembered row number no longer points at the opened
  // patient.
  listRow_ = 0;
}

// The first press opens the editor and the next one saves and closes it. A save that fails leaves
// the editor open with the typed rooms, unless the file changed meanwhile: then list and editor
// are reread and the typed rooms give way to the stored ones.
void FrmIpInf::RoomEditor_Toggle() {
  if (vaSpread5View->isHidden()) {
    vaSpread5View->show();
    return;
  }
  QString msg;
  bool stale = false;
  if (!RoomFile_Save(*vaSpread5, RoomFile_Path(), &msg, &roomRead_, &stale)) {
    Msg_Box(msg, vbExclamation, kIpTitle);
    // what the file holds now, in the editor still open
    if (stale) IpList_Load();
    return;
  }
  // Reloads the list so that it shows the saved rooms, and refreshes roomRead_ for the next save.
  IpList_Load();
  vaSpread5View->hide();
}

void FrmIpInf::vaSpread1_Click(int col, int row) {
  // Row 0 is the heading. Clicks on patient rows do nothing here, since opening is done by double
  // click, and a list of one row needs no sorting.
  if (row != 0 || vaSpread1->MaxRows() <= 1) return;
  switch (col) {
    case 1: sortKeys_[0] = 1, sortKeys_[1] = 2, sortKeys_[2] = 3; break;
    case 2: sortKeys_[0] = 2, sortKeys_[1] = 1, sortKeys_[2] = 3; break;
    case 3: sortKeys_[0] = 3, sortKeys_[1] = 1, sortKeys_[2] = 2; break;
    case 4: sortKeys_[0] = 4, sortKeys_[1] = 1, sortKeys_[2] = 2; break;
    // A minus sign means descending. A click on column 5 gives the keys -5, 1, 2: column 5 from
    // high to low, then ward and room ascending within equal values. A heading past column 5 sorts
    // again by the keys already held.
    case 5: sortKeys_[0] = -5, sortKeys_[1] = 1, sortKeys_[2] = 2; break;
    default: break;
  }
  Spread& g = *vaSpread1;
  std::array<Spread::RowSortKey, 3> keys{};
  for (size_t i = 0; i < keys.size(); ++i)
    keys[i] = {std::abs(sortKeys_[i]), sortKeys_[i] < 0 ? Spread::SortKeyOrderDescending : Spread::SortKeyOrderAscending};
  g.SortRows(1, 1, g.MaxRows(), g.MaxCols(), keys);
}

// The steps both ways of opening run: the admission grid, the visits and past charts.
void FrmIpInf::Patient_Steps(const QString& code) {
  // Comes first so that no statement, total or balance of the previous patient stays on screen or
  // can be billed while the new one is read.
  Charges_Forget();
  // Keeps IpInfSpread_Change from taking the cells being filled for typing and saving them back,
  // at a time when the panels may still name the previous patient.
  filling_ = true;
  IpInf_Search(*IpInfSpread, code, &ipColumns_);
  // Remembers each column as read, in step with ipColumns_. Admission_Save gets this copy back to
  // notice an admission changed elsewhere, so it has to be refreshed after every IpInf_Search.
  ipRead_ = Admission_ReadColumns(*IpInfSpread, ipColumns_);
  filling_ = false;
  // Lets the window repaint between the separate reads, so that each part shows as soon as it is
  // filled.
  QCoreApplication::processEvents();
  VisitPay_History_Load(*PersonSpread4, code, false);
  QCoreApplication::processEvents();
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  Frmipinf_Hooks.Months_Mark(*this, today);
  QCoreApplication::processEvents();
  Frmipinf_Hooks.PastChart(*this, QString(), code);
  QCoreApplication::processEvents();
}

// SSPanel1 and SSPanel2 must be set before this, or Schedule_Load returns at once.
void FrmIpInf::Schedule_Today() {
  const QDate today = Clock_Today();
  // The calendar signals only a change of date. When it already stands on today, the panel and the
  // load have to be done here, or the previous patient's schedule would stay; otherwise setting
  // the date triggers both through selectionChanged.
  if (SSMonth1->selectedDate() == today) {
    SSPanel3->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    Schedule_Load();
  } else {
    SSMonth1->setSelectedDate(today);
  }
}

// Opens the patient of a list row on the admission that row stands for. Header clicks, rows out of
// range and rows without a chart number do nothing.
void FrmIpInf::Patient_OpenListed(int row) {
  if (row < 1 || row > vaSpread1->MaxRows()) return;
  const QString code = Trim(vaSpread1->GetText(row, 3));
  if (code.isEmpty()) return;
  listRow_ = row;
  // the chart opens this patient at its next activation; the user's clipboard is left alone
  Clip_ChartNo = code;
  Clip_OpenChart = 1;
  // the discount goes with the patient handed to the chart; a searched patient stays in this window
  Cur_DcRate = Person_DcRate(code);
  Patient_Steps(code);
  SSPanel1->setText(code);
  SSPanel5->setText(code);
  SSPanel2->setText(Trim(vaSpread1->GetText(row, 4)));
  SSPanel6->setText(Trim(vaSpread1->GetText(row, 4)));
  Schedule_Today();
  // 0 stands for no admission selected. Admission_SelectListed replaces it with the column it
  // finds, and Payments_Load then reads payments for that number, so these calls cannot be
  // swapped.
  SSPanel8->setText(QStringLiteral("0"));
  Admission_SelectListed();
  Payments_Load();
  // the surcharge percentage: row 13 of the last admission ("%" and a number)
  Ask_IpAddPct = 0;
  // The first column without an admission date ends the filled ones, so the last admission is the
  // one before it. With dates in columns 1 to 3 the loop stops at 4 and reads row 13 of column 3,
  // where "%20" gives 20. Text without the leading percent sign leaves 0.
  for (int c = 1; c <= IpInfSpread->MaxCols(); ++c) {
    if (!Trim(IpInfSpread->GetText(2, c)).isEmpty()) continue;
    const QString nurse = Trim(IpInfSpread->GetText(13, std::max(1, c - 1)));
    if (c > 1 && nurse.startsWith('%')) Ask_IpAddPct = int(Val(nurse.mid(1)));
    break;
  }
  // Comes last: it needs the type and period set by the selection, and its balance subtracts the
  // paid sum that Payments_Load has put into HapSpread.
  Charges_QuickTotal();
}

void FrmIpInf::F1_Search() {
  // Emptied before the search, so a choice left from an earlier one cannot open a patient:
  // Patient_Open returns when the code is still empty.
  Sel_Code.clear();
  Sel_Name.clear();
  Sel_Etc.clear();
  FrmPerList_Show(this);
  Patient_Open();
}

// Opens the patient named by Sel_Code and Sel_Name. No list row stands behind it, so listRow_ goes
// to 0 and the last admission is selected instead of a listed one.
void FrmIpInf::Patient_Open() {
  const QString code = Trim(Sel_Code);
  if (code.isEmpty()) return;
  listRow_ = 0;
  Patient_Steps(code);
  SSPanel1->setText(code);
  SSPanel5->setText(code);
  SSPanel2->setText(Trim(Sel_Name));
  SSPanel6->setText(Trim(Sel_Name));
  Schedule_Today();
  SSPanel8->setText(QStringLiteral("0"));
  Admission_SelectLast(false);
  Payments_Load();
  Ask_IpAddPct = 0;
  Charges_QuickTotal();
}

// --- admission records --------------------------------------------------------------------------

void FrmIpInf::IpInfSpread_Change(int col, int row) {
  if (filling_ || IpPanelText(SSPanel5).isEmpty() || IpPanelText(SSPanel6).isEmpty()) return;
  IpInfColumn stored;
  // Grid columns count from 1 and the vectors from 0. A column beyond those read keeps an empty
  // key, which marks it as a new admission.
  if (col >= 1 && size_t(col) <= ipColumns_.size()) stored = ipColumns_[size_t(col - 1)];
  QString msg;
  if (col >= 1 && ipRead_.size() < size_t(col)) ipRead_.resize(size_t(col));
  // Taken after the resize above, since growing the vector can move its elements and leave an
  // earlier pointer dangling. Admission_Save receives the column's read state through it.
  WardEpisodeRead* read = col >= 1 ? &ipRead_[size_t(col - 1)] : nullptr;
  bool stale = false;
  if (!Admission_Save(*IpInfSpread, col, row, IpPanelText(SSPanel5), IpPanelText(SSPanel6), IpPanelText(SSPanel7), &msg,
                      stored.key, stored.no, read, &stale)) {
    Msg_Box(msg, vbExclamation, kIpTitle);
    // changed or stored elsewhere meanwhile: the grid shows the file again
    if (stale) {
      filling_ = true;
      IpInf_Search(*IpInfSpread, IpPanelText(SSPanel5), &ipColumns_);
      ipRead_ = Admission_ReadColumns(*IpInfSpread, ipColumns_);
      filling_ = false;
    }
    return;
  }
  // a new admission is now stored under its column
  if (stored.key.isEmpty()) {
    if (ipColumns_.size() < size_t(col)) ipColumns_.resize(size_t(col));
    // Without this the next edit in the column would again count as a new admission. For chart
    // 1234 and column 3 the key becomes 1234^00003 and the number 00003.
    ipColumns_[size_t(col - 1)] = {Trim(IpPanelText(SSPanel5)) + QStringLiteral("^%1").arg(col, 5, 10, QLatin1Char('0')),
                                   QStringLiteral("%1").arg(col, 5, 10, QLatin1Char('0'))};
  }
}

void FrmIpInf::IpInfSpread_RightClick(int col, int row) {
  // Only the grid rows listed here can be emptied by a right click, among them 2 and 3, the start
  // and end of the stay. Elsewhere the click changes nothing.
  static const int dates[] = {2, 3, 7, 8, 16, 17, 18};
  if (col < 1) return;
  for (int r : dates)
    if (r == row) IpInfSpread->SetText(row, col, QString());
}

namespace {

// Takes one admission column over into the header: type, period and column number. Callers set
// both date boxes to today first, so a missing or unreadable date leaves today in place.
void IpSelect_Column(FrmIpInf& w, int c) {
  Spread& g = *w.IpInfSpread;
  const QString kind = Trim(g.GetText(1, c));
  w.SSPanel7->setText(kind.isEmpty() ? QStringLiteral("0.일반입원") : kind);
  const QString in = Trim(g.GetText(2, c)), out = Trim(g.GetText(3, c));
  const QDate di = QDate::fromString(in, QStringLiteral("yyyy-MM-dd")), dout = QDate::fromString(out, QStringLiteral("yyyy-MM-dd"));
  if (di.isValid()) w.IpStartDay->setDate(di);
  // Takes the cell's text as it stands, whereas the date box accepts only a valid date. Ask_ChoEnd
  // below works the same way, so for an open stay it stays empty although CurDay shows a day.
  Ask_ChoStart = in;
  if (dout.isValid()) {
    w.CurDay->setDate(dout);
  } else {
    // a stay still open is billed to today, but never past the end of its claim period: the bill's
    // period is then the period its statement covers
    const QDate claimEnd = QDate::fromString(Trim(g.GetText(8, c)), QStringLiteral("yyyy-MM-dd"));
    // With admission on 2024-03-01, claim end 2024-03-31 and today 2024-04-10, CurDay becomes
    // 2024-03-31; a claim end of 2024-04-30 leaves today. A claim end before the admission is
    // ignored. The admission date must already be in IpStartDay for that check.
    if (claimEnd.isValid() && claimEnd >= w.IpStartDay->date() && claimEnd < w.CurDay->date()) w.CurDay->setDate(claimEnd);
  }
  Ask_ChoEnd = out;
  // Serves as the admission's number from here on: payments are read and stored under it.
  w.SSPanel8->setText(QString::number(c));
}

}  // namespace

// With keep set, the type and period shown are left alone and only ipte, iphosil and the active
// cell are refreshed; Charges_Calc uses it that way so that dates changed by the clerk survive.
// Without it the header is reset and filled from the column found.
void FrmIpInf::Admission_SelectLast(bool keep) {
  const QDate today = Clock_Today();
  if (!keep) {
    SSPanel7->clear();
    Ask_ChoStart.clear();
    Ask_ChoEnd.clear();
    IpStartDay->setDate(today);
    CurDay->setDate(today);
  }
  const int c = Admission_Find(*IpInfSpread, QString());
  // 0 means no admission was found. After the reset above SSPanel7 is then empty, which keeps
  // Charges_QuickTotal from calculating.
  if (c == 0) return;
  ipte = int(Val(Trim(IpInfSpread->GetText(15, c))));
  iphosil = Admission_Hosil(*IpInfSpread, c);
  if (!keep) IpSelect_Column(*this, c);
  IpInfSpread->SetActiveCell(1, c);
}

void FrmIpInf::Admission_SelectListed() {
  QString key = listRow_ > 0 ? Trim(vaSpread1->GetText(listRow_, 12)) : QString();
  if (key.isEmpty()) {
    if (IpPanelText(SSPanel7).isEmpty()) return;
    // A row without a key is looked up by the period shown, start and end run together, as in
    // 2024030120240331. This has to be built before the dates are set back to today below.
    key = IpStartDay->date().toString(QStringLiteral("yyyyMMdd")) + CurDay->date().toString(QStringLiteral("yyyyMMdd"));
  }
  const QDate today = Clock_Today();
  SSPanel7->clear();
  Ask_ChoStart.clear();
  Ask_ChoEnd.clear();
  IpStartDay->setDate(today);
  CurDay->setDate(today);
  const int c = Admission_Find(*IpInfSpread, key);
  if (c == 0) return;
  ipte = int(Val(Trim(IpInfSpread->GetText(15, c))));
  iphosil = Admission_Hosil(*IpInfSpread, c);
  IpSelect_Column(*this, c);
  IpInfSpread->SetActiveCell(1, c);
}

// --- schedule -----------------------------------------------------------------------------------

void FrmIpInf::Schedule_Load() {
  const QString code = IpPanelText(SSPanel1);
  if (code.isEmpty() || IpPanelText(SSPanel2).isEmpty()) return;
  slotRead_.clear();
  // the marks of the previous load go
  for (int r = 1; r <= ScSpread[2]->MaxRows(); ++r) {
    const QDate d = QDate::fromString(Trim(ScSpread[2]->GetText(r, 1)), QStringLiteral("yyyyMMdd"));
    if (d.isValid()) SSMonth1->setDateTextFormat(d, QTextCharFormat());
  }
  for (Spread* g : ScSpread) {
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) {
        g->SetText(r, c, QString());
        // The background colour applies to the cell chosen by SetRow and SetCol, so both go before
        // it.
        g->SetRow(r);
        g->SetCol(c);
        g->SetBackColor(0xFFFFFF);
      }
  }
  const QStringList days = Schedule_Days(code);
  // At least one row is kept, even for a patient without any scheduled day.
  ScSpread[2]->SetMaxRows(std::max<int>(1, int(days.size())));
  QTextCharFormat in;
  // The same orange as kIpOrange, written here in red, green, blue order as QColor takes it.
  in.setBackground(QColor(0xFF, 0x80, 0x00));
  for (int i = 0; i < days.size(); ++i) {
    ScSpread[2]->SetText(i + 1, 1, days[i]);
    SSMonth1->setDateTextFormat(QDate::fromString(days[i], QStringLiteral("yyyyMMdd")), in);
  }
  const QString day = IpPanelText(SSPanel3).remove('-');
  // Without a full yyyyMMdd day no slots are read. The grids stay empty and the calendar marks
  // stay.
  if (day.size() != 8) return;
  const QStringList slotTexts = Schedule_Slots(code, day);
  // What was read is kept as the base for later saves. The list is used from index 1 to 48 so that
  // slot numbers match the rows of ScSpread[1].
  slotRead_ = slotTexts;
  filling_ = true;
  for (int n = 1; n <= 48; ++n) {
    if (slotTexts[n].isEmpty()) continue;
    ScSpread[1]->SetText(n, 1, slotTexts[n]);
    // Colours the half hour in the overview: slot 17 gives row 9 column 1 and slot 18 gives row 9
    // column 2, the reverse of the click handler set up in the constructor.
    ScSpread[0]->SetRow((n + 1) / 2);
    ScSpread[0]->SetCol(n % 2 == 1 ? 1 : 2);
    ScSpread[0]->SetBackColor(kIpOrange);
  }
  filling_ = false;
  ScSpread[1]->SetActiveCell(1, 1);
}

// Stores one slot as soon as it is edited. The text read earlier goes along, so an entry changed
// elsewhere is not overwritten.
void FrmIpInf::ScSpread1_Change(int row) {
  const QString day = IpPanelText(SSPanel3).remove('-');
  if (filling_ || day.isEmpty() || IpPanelText(SSPanel2).isEmpty() || IpPanelText(SSPanel1).isEmpty()) return;
  if (row < 1 || row > 48) return;
  const QString text = Trim(ScSpread[1]->GetText(row, 1));
  const QString slot = IpPanelText(SSPanel3) + QStringLiteral(" ") + Schedule_SlotLabel(row) + QStringLiteral(" 일정");
  // a text longer than the record's field is told at its cell, before anything is stored
  const QString tooLong = PersonName_TooLong(slot, text, QStringLiteral("병동 일정 기록의 메모 칸"), kScheduleMemoWidth);
  if (!tooLong.isEmpty()) {
    Msg_Box(Msg_Lines(tooLong), vbExclamation, kIpTitle);
    ScSpread[1]->SetActiveCell(row, 1);
    return;
  }
  // The base is empty after Schedule_DeleteDay, and is then read again from the store before
  // comparing.
  if (slotRead_.size() <= row) slotRead_ = Schedule_Slots(IpPanelText(SSPanel1), day);
  QString held;
  // The result has three meanings: 0 is stored, a negative value means the slot was changed
  // elsewhere and its present text is in held, and a positive one is a database failure.
  const int16_t saved = Schedule_Store(IpPanelText(SSPanel1), IpPanelText(SSPanel2), day, row, text, &slotRead_[row], &held);
  if (saved == 0) {
    // The text just stored becomes the new base. Otherwise a second edit of the same slot would be
    // compared with outdated text.
    slotRead_[row] = text;
  } else if (saved < 0) {
    Msg_Box(slot + QStringLiteral("이 이 화면에서 읽은 뒤 다른 곳에서 바뀌어 저장하지 않았습니다.\r\n저장된 내용 : ") +
                (held.isEmpty() ? QStringLiteral("(없음)") : held) + QStringLiteral("\r\n바꿀 내용은 다시 입력하세요."),
            vbExclamation, kIpTitle);
    // the day as the file holds it
    Schedule_Load();
    ScSpread[1]->SetActiveCell(row, 1);
  } else {
    Msg_Box(Db_Holiday + QStringLiteral("데이타베이스 확인"), vbExclamation, kIpTitle);
  }
}

void FrmIpInf::Schedule_DeleteDay() {
  if (IpPanelText(SSPanel1).isEmpty() || IpPanelText(SSPanel2).isEmpty()) return;
  // a day that could not be deleted is told and stays shown; one another desk wrote into since it was
  // read is shown as stored
  const QString day = IpPanelText(SSPanel3).remove('-');
  // 49 entries are needed because slots run from 1 to 48 and index 0 is not a slot. A shorter list
  // is replaced by a fresh read before the delete is checked against it.
  if (slotRead_.size() < 49) slotRead_ = Schedule_Slots(IpPanelText(SSPanel1), day);
  bool changed = false;
  // False covers two cases. With changed set, the day is shown again as stored and the clerk has
  // to press once more; otherwise it is a database failure and the grids keep what they show.
  if (!qel::Schedule_DeleteDay(IpPanelText(SSPanel1), day, &slotRead_, &changed)) {
    if (changed) {
      Msg_Box(IpPanelText(SSPanel3) + QStringLiteral(" 일정이 이 화면에서 읽은 뒤 다른 곳에서 바뀌어 지우지 않았습니다.") +
                  QStringLiteral("\r\n저장된 일정을 다시 보여 드립니다. 지우려면 다시 누르세요."),
              vbExclamation, kIpTitle);
      Schedule_Load();
      return;
    }
    Msg_Box(Db_Holiday + QStringLiteral("데이타베이스 확인"), vbExclamation, kIpTitle);
    return;
  }
  // The slots are gone from the store, so the old texts may not serve as a base; the next edit
  // reads the day again.
  slotRead_.clear();
  for (int i = 0; i < 2; ++i) {
    Spread* g = ScSpread[size_t(i)];
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) {
        g->SetText(r, c, QString());
        g->SetRow(r);
        g->SetCol(c);
        g->SetBackColor(0xFFFFFF);
      }
    g->SetActiveCell(1, 1);
  }
}

// --- payments -----------------------------------------------------------------------------------

void FrmIpInf::Payments_Load() {
  // Cleared before the early return below, so that rows of an earlier patient cannot be matched
  // against new typing.
  payRows_.clear();
  filling_ = true;
  // Going down to 0 rows discards the old contents; the 10 rows added next are blank and ready for
  // typing.
  vaSpread2->SetMaxRows(0);
  vaSpread2->SetMaxRows(10);
  filling_ = false;
  const QString code = IpPanelText(SSPanel5);
  const int column = int(Val(IpPanelText(SSPanel8)));
  if (IpPanelText(SSPanel8).isEmpty() || IpPanelText(SSPanel6).isEmpty() || code.isEmpty()) return;
  int64_t paid = 0;
  const std::vector<WardPayment> rows = Payments_Read(code, column, &paid);
  filling_ = true;
  // Ten blank rows follow the stored payments for new entries. The row count changes under
  // filling_, as do the texts, so vaSpread2_Change stores none of it.
  vaSpread2->SetMaxRows(int(rows.size()) + 10);
  for (int i = 0; i < int(rows.size()); ++i) {
    const WardPayment& p = rows[size_t(i)];
    // Turns 20240305 into 2024-03-05; a stored date of another length is shown as it is.
    const QString d = p.ymd.size() == 8 ? p.ymd.left(4) + '-' + p.ymd.mid(4, 2) + '-' + p.ymd.mid(6, 2) : p.ymd;
    vaSpread2->SetText(i + 1, 1, d);
    vaSpread2->SetText(i + 1, 2, QString::number(p.sprice));
    vaSpread2->SetText(i + 1, 3, QString::number(p.dc));
    vaSpread2->SetText(i + 1, 4, QString::number(p.bprice));
    vaSpread2->SetText(i + 1, 5, p.key);
  }
  filling_ = false;
  // Entry i belongs to grid row i + 1. vaSpread2_Change relies on this and still checks the key.
  payRows_ = rows;
  if (!rows.empty()) vaSpread2->SetActiveCell(int(rows.size()), 1);
  HapSpread->SetText(1, 3, QString::number(paid));
  Balance_Update();
}

void FrmIpInf::vaSpread2_Change(int row, int col) {
  if (filling_ || IpPanelText(SSPanel8).isEmpty() || IpPanelText(SSPanel6).isEmpty() || IpPanelText(SSPanel5).isEmpty())
    return;
  QString msg, key;
  bool stale = false;
  // the listed row as it was read, when this row is one
  const WardPayment* read = nullptr;
  // Both the position and the hidden key have to match before the row counts as one that was read.
  // For a newly typed row read stays null, so Payment_Store gets nothing to compare with.
  if (row >= 1 && size_t(row) <= payRows_.size() && payRows_[size_t(row - 1)].key == Trim(vaSpread2->GetText(row, 5)))
    read = &payRows_[size_t(row - 1)];
  if (!Payment_Store(IpPanelText(SSPanel5), IpPanelText(SSPanel6), int(Val(IpPanelText(SSPanel8))),
                     vaSpread2->GetText(row, 1), vaSpread2->GetText(row, 2), vaSpread2->GetText(row, 3),
                     vaSpread2->GetText(row, 5), &msg, &key, &stale, read)) {
    if (!msg.isEmpty()) Msg_Box(msg, vbExclamation, kIpTitle);
    // a payment another desk moved or deleted: the grid shows the store again, not the stale row
    if (stale) QTimer::singleShot(0, this, [this] { Payments_Load(); });
    return;
  }
  // a row still waiting for its date stays as typed
  if (Trim(vaSpread2->GetText(row, 1)).isEmpty() && Trim(vaSpread2->GetText(row, 5)).isEmpty()) return;
  // typed in a cell's editor: reloaded once the editor has closed and Enter has moved on, so the
  // cursor stays in the stored payment's row where the key left it and nothing typed next is lost
  const auto reload = [this, row, key] {
    const int activeRow = vaSpread2->ActiveRow(), activeCol = vaSpread2->ActiveCol();
    Payments_Load();
    int target = activeRow;
    // The stored row is looked up by key because a reload can place it elsewhere, for example
    // after its date was changed. If the cursor has already left the row, the row it went to is
    // kept.
    if (activeRow == row && !key.isEmpty())
      for (int r = 1; r <= vaSpread2->MaxRows(); ++r)
        if (Trim(vaSpread2->GetText(r, 5)) == key) target = r;
    // Keeps the target inside the reloaded grid, which may have fewer rows than before.
    vaSpread2->SetActiveCell(std::clamp(target, 1, std::max(vaSpread2->MaxRows(), 1)), std::max(activeCol, 1));
  };
  if (vaSpread2->IsEditMode())
    QTimer::singleShot(0, this, reload);
  else
    reload();
}

// Balance is total less paid, with thousands commas removed before conversion: 123,450 less
// 100,000 shows 23450. Payments above the total show as a negative number. Both Payments_Load and
// Charges_Calc call it, as each changes one side.
void FrmIpInf::Balance_Update() {
  const double total = Val(Trim(HapSpread->GetText(1, 1)).remove(','));
  const double paid = Val(Trim(HapSpread->GetText(1, 3)).remove(','));
  HapSpread->SetText(1, 5, QString::number(double(float(total - paid)), 'f', 0));
}

void FrmIpInf::Charges_QuickTotal() {
  // the account shown on opening is the stay's calculation, as "계산 하기" and the bill have it: the
  // stored day pages were each priced alone and miss what the stay's length changes (the room fee's
  // reduction from its sixteenth day), so their sum is not the bill
  if (IpPanelText(SSPanel7).isEmpty()) return;
  Charges_Calc();
}

// Identifies what a calculation was made for: chart number, type, start and end, such as
// 1234|0.일반입원|20240301|20240331.
QString FrmIpInf::Charges_KeyNow() const {
  return IpPanelText(SSPanel5) + '|' + IpPanelText(SSPanel7) + '|' + IpStartDay->date().toString(QStringLiteral("yyyyMMdd")) +
         '|' + CurDay->date().toString(QStringLiteral("yyyyMMdd"));
}

// Compares with the panels as they are now, so changing a date or the patient makes the result
// outdated without any handler having to reset it. An empty key means there is no finished
// calculation.
bool FrmIpInf::Charges_Current() const { return !chargesKey_.isEmpty() && chargesKey_ == Charges_KeyNow(); }

void FrmIpInf::Charges_Forget() {
  Charges_Statements.clear();
  chargesKey_.clear();
  // the fee grid's values as the per-statement reset clears them; its labels stay
  Spread& g = *SumPriceSpread;
  // The sizes are checked first because the grid may be smaller than the ranges to be cleared.
  if (g.MaxRows() >= 2 && g.MaxCols() >= 3) g.ClearRange(2, 3, g.MaxRows(), g.MaxCols(), true);
  if (g.MaxRows() >= 43 && g.MaxCols() >= 2) g.ClearRange(43, 2, g.MaxRows(), 2, true);
  ChoSpread0->SetMaxRows(0);
  ipte = 0;
  iphosil.clear();
  // Total, paid sum and balance; the columns between them have blank headings and carry no figure.
  for (int c : {1, 3, 5}) HapSpread->SetText(1, c, QString());
}

// Calculates the stay for the period shown and sets total and balance. Statements and key are set
// together at the very end, so a failed run leaves Charges_Current false.
void FrmIpInf::Charges_Calc() {
  const QString code = IpPanelText(SSPanel5);
  if (code.isEmpty()) return;
  // Charges_Forget has set ipte and iphosil back on opening. This puts them in again before the
  // run, and keep = true leaves the chosen dates untouched.
  Admission_SelectLast(true);
  // the engine writes its statement rows below the visit's fee lines
  if (SumPriceSpread->MaxRows() < SumPrice_Rows || SumPriceSpread->MaxCols() < SumPrice_Cols)
    SumPrice_GridShape(*SumPriceSpread);
  EdiMemo->SetMaxRows(0);
  HangSum_Clear();
  Charges_Statements.clear();
  chargesKey_.clear();
  // Taken before the run, so the key names the inputs the result is really made from.
  const QString key = Charges_KeyNow();
  const QString start = IpStartDay->date().toString(QStringLiteral("yyyyMMdd"));
  const QString end = CurDay->date().toString(QStringLiteral("yyyyMMdd"));
  QStringList failed;
  DbError err;
  // A failure here is only noted. The run goes on, and all failures are reported in one message at
  // the end.
  if (!IpClaimRows_Load(*ChoSpread0, code, IpPanelText(SSPanel7), start, end, &err))
    failed << QStringLiteral("청구 목록: ") + err.text;
  const QString title = windowTitle();
  IpCalcInput in;
  in.chartNo = code;
  in.startDate = start;
  in.billDate = end;
  in.caption = [this](const QString& c) {
    setWindowTitle(c);
    // The progress text gets painted, but keys and clicks wait, so neither patient nor dates can
    // be changed by the user halfway through the run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  IpCalcResult r = IpClaimRows_Calc(FeeWin(), in);
  // The caption callback has overwritten the title with progress texts, so the saved one is put
  // back before any message appears.
  setWindowTitle(title);
  failed << r.failures;
  // Only a warning: a day with too many lines does not count as a failure, and the result is still
  // kept and shown.
  if (!r.overflow.isEmpty())
    Msg_Box(QStringLiteral("처방이 90줄을 넘는 날은 넘는 줄이 계산에서 빠졌습니다: ") + r.overflow.join(QStringLiteral(", ")) +
                QStringLiteral("\n합계가 정확하지 않습니다."),
            vbExclamation, kIpTitle);
  if (!failed.isEmpty()) {
    // a run that could not read everything is neither shown as the stay's total nor billed
    Charges_Statements.clear();
    Spread& g = *SumPriceSpread;
    // Removes the figures of the incomplete run from the fee grid, over the same ranges as
    // Charges_Forget. The total in HapSpread is left alone, as the message says.
    g.ClearRange(2, 3, g.MaxRows(), g.MaxCols(), true);
    g.ClearRange(43, 2, g.MaxRows(), 2, true);
    Msg_Box(QStringLiteral("계산을 끝까지 하지 못했습니다: ") + failed.join(QStringLiteral(", ")) +
                QStringLiteral("\n본인부담총액은 바뀌지 않았고, 계산서에 넣을 계산 결과가 없습니다."),
            vbExclamation, kIpTitle);
    return;
  }
  Charges_Statements = std::move(r.statements);
  chargesKey_ = key;
  // the account is the bill's patient total, so the balance shown is what the receipt asks (the
  // receipt's cut to tens, its rounding and a general patient's raise included); a group-priced stay's
  // is the DRG bill's share once that bill is stored, so the ward asks what the DRG bill asks
  int64_t total = Ys_PatientTotal(Charges_Statements, IpPanelText(SSPanel7));
  int64_t share = 0;
  // The share replaces the total only if the stay is group-priced and Stay_DrgShare returns 1; any
  // other result keeps the calculated patient total.
  if (Stay_GroupPriced(code, start, end) && Stay_DrgShare(code, start, &share) == 1) total = share;
  HapSpread->SetText(1, 1, QString::number(total));
  Balance_Update();
}

void FrmIpInf::Bill_Open() {
  // the bill is the calculation's fee grids: a patient shown without a whole calculation of the
  // period shown is calculated first (it writes nothing), and a calculation that failed (told)
  // opens no bill
  if (!IpPanelText(SSPanel5).isEmpty() && !Charges_Current()) {
    Charges_Calc();
    if (!Charges_Current()) return;
  }
  Frmys_Open(*this);
  // the stay's payments as they stand now, whatever the receipt or another desk stored meanwhile
  Payments_Load();
}

// --- the past-chart panel -----------------------------------------------------------------------

void FrmIpInf::SSCommand6_Click() {
  // The chart number comes from the list's active row, not from the patient in the header panels.
  // The empty month is the same request that Patient_Steps makes on opening.
  const int r = vaSpread1->ActiveRow();
  const QString code = r >= 1 ? Trim(vaSpread1->GetText(r, 3)) : QString();
  if (code.isEmpty()) return;
  Frmipinf_Hooks.PastChart(*this, QString(), code);
}

void FrmIpInf::chtmonth_Click(int col, int row) {
  const int r = vaSpread1->ActiveRow();
  const QString code = r >= 1 ? Trim(vaSpread1->GetText(r, 3)) : QString();
  if (code.isEmpty()) return;
  const QString yymm = Frmipinf_Hooks.Month_Clicked(*chtmonth, col, row);
  // A month comes back as six characters, such as 202403. Any other length means the click gave no
  // month, and the panel stays as it is.
  if (yymm.size() == 6) Frmipinf_Hooks.PastChart(*this, yymm, code);
}

void FrmIpInf_Open() {
  // Goes back to null by itself when the closed window is destroyed, so the next call builds and
  // loads a new one. While the window is open, the call just brings it to the front with its
  // patient and unsaved state intact.
  static QPointer<FrmIpInf> window;
  if (!window) {
    window = new FrmIpInf;
    window->Form_Load();
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace qel
