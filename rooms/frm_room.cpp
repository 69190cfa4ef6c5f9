/*
 * Runs one dialog window for four kinds of room: laboratory, physical therapy, cast room and
 * x-ray. The room definition `def_` decides which widgets are built and which branches run.
 * Form_Load prepares a built window before it is shown; the first show runs Form_Activate, which
 * reads the items and routines and opens a handed-over patient. From then on the number and date
 * boxes lead through Open_Patient to the item grid, and the buttons gather box texts and grids
 * into a RoomVisit for the save functions. `mode_` (0 order, 1 entry, 2 routine, 3 setup) governs
 * what a click or an edit in the item grid does. Form_Unload stores the settings once, whichever
 * way the window closes.
 */
#include "rooms/frm_room.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/choice_dialogs.h"
#include "core/frm_about.h"
#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/list_search2.h"
#include "core/machine.h"
#include "core/not_ready.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/window_place.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover_menu.h"
#include "reception/frm_send.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_lists.h"
#include "reception/reception_globals.h"
#include "reception/reception_searches.h"
#include "reception/tool_menu.h"
#include "rooms/room_fee_insert.h"
#include "rooms/room_fee_tables.h"
#include "rooms/room_grid.h"
#include "rooms/room_physio.h"
#include "rooms/room_status.h"
#include "rooms/room_xray_extuse.h"
#include "rooms/rooms_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The number holds blue in its high byte and red in its low byte, so 0x0080FF is red FF, green 80,
// blue 00.
constexpr VbColor kTruBack = 0x0080FF;  // #FF8000: a day with stored orders

// Pending events are handled inside this call, so other handlers, even one that closes the window,
// can run before it returns. Code after a yield should not assume that the window's state is as it
// was.
void Room_Yield() { QCoreApplication::processEvents(); }

// Eight digits without separators, the form that Real_Day accepts and the date box holds.
QString Room_Today() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }

// A missing file is no error: the grid keeps the headings and widths that Titles gave it while the
// window was built.
void Load_Layout(Spread& grid, const QString& file) {
  if (!file.isEmpty() && File_Exists(file)) grid.LoadFromFile(file);
}

// The first line of a small file, trimmed; empty when it cannot be read.
QString First_Line(const QString& file) {
  QFile f(Path_Local(file));
  // An empty result also suits the caller that wants a mode: Stored_Mode cannot read a number from
  // empty text and returns -1, so the option on screen stays.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  return QString::fromUtf8(f.readLine()).trimmed();
}

// Replaces the whole file with this one line, which First_Line reads back at the next start. If
// the file cannot be opened nothing is written, and the caller gets no sign of it.
void Write_Line(const QString& file, const QString& line) {
  QFile f(Path_Local(file));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) f.write(line.toUtf8() + "\n");
}

// The stored mode as an option index; -1 when it is none of 0 to 3 (the option then stays as it is).
int Stored_Mode(const QString& text) {
  // Text "2" gives 2, while "7", "x" and an empty text all give -1. The range matters because the
  // result is used as an index into the four option buttons.
  bool ok = false;
  const int v = Trim(text).toInt(&ok);
  return ok && v >= 0 && v <= 3 ? v : -1;
}

// The length is tested as well as the date: "20240230" has eight characters but is no day, and
// "2024035" fails on its length before it is parsed.
bool Real_Day(const QString& yyyymmdd) {
  return yyyymmdd.size() == 8 && QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd")).isValid();
}

// A save takes the date box as it stands (it may have been typed over since the patient was opened):
// a date that is no day is told, naming the box, and nothing is written under it.
bool Room_DateRefused(MaskEdBox* box) {
  // The result is true when the date is refused, so a caller leaves with a single test at its top,
  // before it has touched a status or a record.
  const QString date = Trim(box->Text());
  if (Real_Day(date)) return false;
  Msg_Box(Msg_Lines(QStringLiteral("진료일자(") + date + QStringLiteral(")가 올바른 날짜가 아닙니다.[]진료일자를 확인하세요.")),
          vbExclamation);
  // Putting the focus into the date box keeps the patient on screen, because LabMask_GotFocus
  // empties the window for the number box alone.
  box->setFocus();
  return true;
}

}  // namespace

// The constructor builds widgets and reads no patient data. The opener must call Form_Load before
// showing the window, since Form_Load sets the pending flag that makes the first show run
// Form_Activate.
FrmRoom::FrmRoom(RoomKind kind, QWidget* parent) : QDialog(parent), def_(Room_Def(kind)) {
  setObjectName(QString::fromLatin1(def_.window));
  setWindowTitle(def_.caption);
  Build();
}

FrmRoom::~FrmRoom() = default;

// Builds the widgets from top to bottom for the kind of room. Several exist in some rooms only:
// the fee page in physical therapy and cast, the phone list and period combo in the lab, the
// report and order tabs in x-ray. Other methods test the pointer or the kind before using them.
// The order counts too: the therapist combos must exist before the batch panel takes one, and the
// grids must exist before Titles names their columns.
void FrmRoom::Build() {
  auto* top = new QVBoxLayout(this);
  SSTab5 = new QTabBar(this);
  SSTab5->setObjectName(QStringLiteral("SSTab5"));
  for (const QString& t : def_.mainTabs) SSTab5->addTab(t);
  top->addWidget(SSTab5);
  if (def_.kind == RoomKind::Physio || def_.kind == RoomKind::Cast) {
    FeePage = new QWidget(this);
    FeePage->setObjectName(QStringLiteral("FeePage"));
    auto* feeBox = new QVBoxLayout(FeePage);
    FeeSpread = new Spread(1, 15, this);
    FeeSpread->setObjectName(def_.kind == RoomKind::Cast ? QStringLiteral("CastSpread_0") : QStringLiteral("MulRiSpread_0"));
    Room_FeeGrid_Fill(*FeeSpread, def_.kind);
    FeeSpreadView = new SpreadView(FeeSpread, FeePage);
    feeBox->addWidget(FeeSpreadView);
    connect(FeeSpread, &Spread::Click, this, &FrmRoom::FeeSpread_Click);
    connect(FeeSpread, &Spread::DblClick, this, &FrmRoom::FeeSpread_DblClick);
    connect(FeeSpread, &Spread::ButtonClicked, this, &FrmRoom::FeeSpread_ButtonClicked);
    // List k stands behind main tab 5 + k and carries the object name ending in k + 1: list 0 is
    // tab 5 and ends in "_1". The name ending in "_0" belongs to the built-in table made above.
    for (int k = 0; k < 2; ++k) {
      FeeLists[k] = new Spread(500, 2, this);
      FeeLists[k]->setObjectName((def_.kind == RoomKind::Cast ? QStringLiteral("CastSpread_%1") : QStringLiteral("MulRiSpread_%1"))
                                     .arg(k + 1));
      FeeListViews[k] = new SpreadView(FeeLists[k], FeePage);
      FeeListViews[k]->hide();
      feeBox->addWidget(FeeListViews[k]);
      connect(FeeLists[k], &Spread::DblClick, this, [this, k](int, int row) { FeeList_DblClick(k, row); });
      connect(FeeLists[k], &Spread::Click, this, [this, k](int, int row) {
        // physical therapy's lists switch between row selection and editing too; the cast room's do not
        if (row != 0 || def_.kind != RoomKind::Physio) return;
        Spread& g = *FeeLists[k];
        const bool single = g.OperationMode() == Spread::OperationModeSingle;
        g.SetOperationMode(single ? Spread::OperationModeNormal : Spread::OperationModeSingle);
        // Picking whole rows starts from the first row, as in the built-in fee table.
        if (!single) g.SetActiveCell(1, 1);
      });
    }
    FeePage->hide();
    top->addWidget(FeePage, 1);
  }

  auto* head = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    // Box 0 takes the chart number without a mask; box 1 takes the date through a mask of eight
    // places, matching the yyyyMMdd text that the saves demand.
    LabMask[i] = new MaskEdBox(i == 1 ? QStringLiteral("########") : QString(), this);
    LabMask[i]->setObjectName(QStringLiteral("LabMask_%1").arg(i));
    // The boxes have no key or focus signals connected here: Enter, Down, F1, Escape and entering
    // a box all reach the window through eventFilter.
    LabMask[i]->installEventFilter(this);
  }
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->installEventFilter(this);
  SSPanel1 = new QLabel(this);  // the patient's resident number, or nothing
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel2 = new QLabel(this);
  SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
  head->addWidget(new QLabel(QStringLiteral("챠트번호"), this), 0, 0);
  head->addWidget(LabMask[0], 0, 1);
  head->addWidget(new QLabel(QStringLiteral("진료일자"), this), 0, 2);
  head->addWidget(LabMask[1], 0, 3);
  head->addWidget(new QLabel(QStringLiteral("이름"), this), 1, 0);
  head->addWidget(Text1, 1, 1);
  head->addWidget(SSPanel1, 1, 2);
  head->addWidget(SSPanel2, 1, 3);
  // The position in this table is the mode number. It is also what Form_Unload stores and
  // Stored_Mode reads back, so reordering the entries would change the meaning of stored settings.
  static const char* const kOptions[4] = {"지시", "입력", "Routine", "설정"};
  auto* modes = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    LabOption[i] = new QRadioButton(QString::fromUtf8(kOptions[i]), this);
    LabOption[i]->setObjectName(QStringLiteral("LabOption_%1").arg(i));
    // `clicked` comes from the user and not from setChecked, so code that selects a mode must call
    // LabOption_Click itself, as Mode_Select does.
    connect(LabOption[i], &QRadioButton::clicked, this, [this, i] { LabOption_Click(i); });
    modes->addWidget(LabOption[i]);
  }
  LabOption[0]->setChecked(true);
  // the x-ray window does not offer "입력"; only its mode file can select it
  if (def_.kind == RoomKind::Xray) LabOption[1]->hide();
  head->addLayout(modes, 2, 0, 1, 4);
  top->addLayout(head);

  auto* body = new QHBoxLayout;
  // the worklist
  SSTab6 = new QTabWidget(this);
  SSTab6->setObjectName(QStringLiteral("SSTab6"));
  auto* waitPage = new QWidget(SSTab6);
  auto* waitBox = new QVBoxLayout(waitPage);
  for (int i = 0; i < 3; ++i) {
    DeGiComBo[i] = new QComboBox(waitPage);
    DeGiComBo[i]->setObjectName(QStringLiteral("DeGiComBo_%1").arg(i));
    // `activated` is sent for a choice by the user only. The default entries that Form_Load
    // selects therefore start no reading of the worklist.
    connect(DeGiComBo[i], qOverload<int>(&QComboBox::activated), this, [this, i] { DeGiComBo_Click(i); });
    waitBox->addWidget(DeGiComBo[i]);
  }
  DeGiComBo[0]->addItems(Room_StatusEntries(def_));
  DeGiComBo[1]->addItems(Dept_Items());
  ChtDeGi = new Spread(500, 12, this);
  ChtDeGi->setObjectName(QStringLiteral("ChtDeGi"));
  ChtDeGiView = new SpreadView(ChtDeGi, waitPage);
  ChtDeGiView->installEventFilter(this);
  waitBox->addWidget(ChtDeGiView);
  SSTab6->addTab(waitPage, def_.worklistTabs.value(0));
  if (def_.kind == RoomKind::Lab) {
    auto* telPage = new QWidget(SSTab6);
    auto* telBox = new QVBoxLayout(telPage);
    // The entry's index equals the state value in the waiting list: Phone_List_Load puts the index
    // into its query and uses the stored value as an index to show the text. New entries must keep
    // that match.
    static const QStringList kTel0{QStringLiteral("0.All"), QStringLiteral("1.검사지시"), QStringLiteral("2.검사완료"),
                                   QStringLiteral("3.검사확인")};
    static const QStringList kTel1{QStringLiteral("0.All"), QStringLiteral("1.전화확인"), QStringLiteral("2.전화미확인")};
    for (int i = 0; i < 2; ++i) {
      TelHakCobo[i] = new QComboBox(telPage);
      TelHakCobo[i]->setObjectName(QStringLiteral("TelHakCobo_%1").arg(i));
      TelHakCobo[i]->addItems(i == 0 ? kTel0 : kTel1);
      telBox->addWidget(TelHakCobo[i]);
    }
    OpenButton = new QPushButton(QStringLiteral("Open"), telPage);
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    connect(OpenButton, &QPushButton::clicked, this, [this] { Phone_List_Load(); });
    telBox->addWidget(OpenButton);
    TelHakSp = new Spread(500, 5, this);
    TelHakSp->setObjectName(QStringLiteral("TelHakSp"));
    TelHakSpView = new SpreadView(TelHakSp, telPage);
    telBox->addWidget(TelHakSpView);
    connect(TelHakSp, &Spread::Change, this, &FrmRoom::TelHakSp_Change);
    connect(TelHakSp, &Spread::DblClick, this, &FrmRoom::TelHakSp_DblClick);
    SSTab6->addTab(telPage, def_.worklistTabs.value(1));
  } else if (def_.worklistTabs.size() > 1) {
    // the therapists' register, its presets and the list of "항상"
    auto* page = new QWidget(SSTab6);
    // Physical therapy uses these widgets without testing them, in Form_Load, ItemGrids and the
    // batch panel, so its definition has to name a second worklist tab.
    auto* regBox = new QVBoxLayout(page);
    MulRiPerList = new Spread(10, 3, this);
    MulRiPerList->setObjectName(QStringLiteral("MulRiPerList"));
    regBox->addWidget(new SpreadView(MulRiPerList, page), 1);
    static const char* const kChecks[] = {"물리치료사 보기", "물리치료사 설정한 기본값으로 불러오기", "물리치료사 항상"};
    auto* always = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
      chkSet[k] = new QCheckBox(QString::fromUtf8(kChecks[k]), page);
      chkSet[k]->setObjectName(QStringLiteral("chkSet_%1").arg(k));
      connect(chkSet[k], &QCheckBox::clicked, this, [this, k] { chkSet_MouseUp(k); });
      if (k < 2) regBox->addWidget(chkSet[k]);
    }
    always->addWidget(chkSet[2]);
    for (int k = 0; k < 2; ++k) {
      // Both combos are first children of the window, because they end up in different places:
      // number 0 goes into this page's bottom line, number 1 into the batch panel below the item
      // grid. Adding them to a layout there moves them to the new parent.
      cboMuliPerList[k] = new QComboBox(this);
      cboMuliPerList[k]->setObjectName(QStringLiteral("cboMuliPerList_%1").arg(k));
      connect(cboMuliPerList[k], qOverload<int>(&QComboBox::activated), this, [this, k] { cboMuliPerList_Click(k); });
    }
    always->addWidget(cboMuliPerList[0]);
    always->addWidget(new QLabel(QStringLiteral("로 설정"), page));
    regBox->addLayout(always);
    connect(MulRiPerList, &Spread::Change, this, &FrmRoom::MulRiPerList_Change);
    SSTab6->addTab(page, def_.worklistTabs.value(1));
  }
  body->addWidget(SSTab6, 1);

  // the item grid and its group index
  auto* items = new QVBoxLayout;
  // Physical therapy needs 12 columns for therapist, key and running total; x-ray has 10 named
  // columns and 10 free ones that Patient_Clear empties by narrowing and widening the grid.
  const int cols = def_.kind == RoomKind::Physio ? 12 : def_.kind == RoomKind::Xray ? 20 : 10;
  LabSpread = new Spread(50, cols, this);
  LabSpread->setObjectName(QStringLiteral("LabSpread"));
  LabSpreadView = new SpreadView(LabSpread, this);
  LabSpreadView->setObjectName(QStringLiteral("LabSpreadView"));
  LabSpreadView->installEventFilter(this);
  items->addWidget(LabSpreadView, 1);
  // the count list floats over the grid, moved to the height of the right button's press
  SSPanel4 = new QFrame(this);
  SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
  SSPanel4->setFrameShape(QFrame::Box);
  SSPanel4->setAutoFillBackground(true);
  SSPanel4->hide();
  auto* countBox = new QVBoxLayout(SSPanel4);
  countBox->setContentsMargins(1, 1, 1, 1);
  List1 = new QListWidget(SSPanel4);
  List1->setObjectName(QStringLiteral("List1"));
  // The list holds 0 to 10 in order, so a row's index is the count itself and List1_Click can
  // write the index straight into the grid.
  for (int i = 0; i <= 10; ++i) List1->addItem(QString::number(i));
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { List1_Click(List1->row(it)); });
  countBox->addWidget(List1);
  // The height is reckoned for the eleven entries with the list's own font, so the panel opens
  // without scrolling.
  SSPanel4->resize(60, 11 * List1->fontMetrics().height() + 12);
  auto* buttons = new QHBoxLayout;
  // Takes the member pointer by reference and fills it; the buttons stand in the row in the order
  // of the calls below.
  const auto button = [&](QPushButton*& b, const char* name, const QString& text) {
    b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  };
  button(SSCommand1, "SSCommand1", QStringLiteral("지 시"));
  button(SSCommand2, "SSCommand2", QStringLiteral("완 료"));
  button(SSCommand3, "SSCommand3", QStringLiteral("삭 제"));
  button(SSCommand4, "SSCommand4", QStringLiteral("Order"));
  button(SSCommand5, "SSCommand5", QStringLiteral("약속저장"));
  button(SSCommand6, "SSCommand6", QStringLiteral("약속삭제"));
  button(SSCommand11, "SSCommand11", QStringLiteral("확 인"));
  // The x-ray room has this chart button as well, but makes its own in Xray_Build. Both run
  // SSCommand7_Click.
  if (def_.kind == RoomKind::Physio) {
    button(SSCommand7, "SSCommand7", QStringLiteral("챠트"));
    connect(SSCommand7, &QPushButton::clicked, this, &FrmRoom::SSCommand7_Click);
    pnlExecute = new QFrame(this);
    pnlExecute->setObjectName(QStringLiteral("pnlExecute"));
    auto* batch = new QHBoxLayout(pnlExecute);
    static const char* const kBatch[] = {"물리치료사 설정적용", "일괄적용"};
    for (int k = 0; k < 2; ++k) {
      cmdExecute[k] = new QPushButton(QString::fromUtf8(kBatch[k]), pnlExecute);
      cmdExecute[k]->setObjectName(QStringLiteral("cmdExecute_%1").arg(k));
      connect(cmdExecute[k], &QPushButton::clicked, this, [this, k] { cmdExecute_Click(k); });
      batch->addWidget(cmdExecute[k]);
    }
    // The second therapist combo moves from the window into this panel; cmdExecute_Click takes
    // from it the therapist given to all rows.
    batch->addWidget(cboMuliPerList[1]);
    pnlExecute->hide();
    items->addWidget(pnlExecute);
  }
  connect(SSCommand1, &QPushButton::clicked, this, &FrmRoom::SSCommand1_Click);
  connect(SSCommand2, &QPushButton::clicked, this, &FrmRoom::SSCommand2_Click);
  connect(SSCommand3, &QPushButton::clicked, this, &FrmRoom::SSCommand3_Click);
  connect(SSCommand4, &QPushButton::clicked, this, &FrmRoom::SSCommand4_Click);
  connect(SSCommand5, &QPushButton::clicked, this, &FrmRoom::SSCommand5_Click);
  connect(SSCommand6, &QPushButton::clicked, this, &FrmRoom::SSCommand6_Click);
  connect(SSCommand11, &QPushButton::clicked, this, &FrmRoom::SSCommand11_Click);
  // The index of the chosen period is stored when the window closes, so the entries' order must
  // stay. Form_Load appends two more, which gives the indexes 0 to 6. In rooms without this combo,
  // PastView_Load uses index 3, the entry "ALL".
  if (def_.kind == RoomKind::Lab) {
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("0.2개월"), QStringLiteral("1.1년"), QStringLiteral("2.2년"), QStringLiteral("3.ALL"),
                      QStringLiteral("4.1개월")});
    buttons->addWidget(Combo1);
  }
  items->addLayout(buttons);
  body->addLayout(items, 2);
  // Called before the body is added to the main layout, so the x-ray buttons and report tabs stand
  // between the patient's boxes and the worklist.
  if (def_.kind == RoomKind::Xray) Xray_Build();

  auto* side = new QVBoxLayout;
  LabHeadSpread = new Spread(20, 4, this);
  LabHeadSpread->setObjectName(QStringLiteral("LabHeadSpread"));
  LabHeadSpreadView = new SpreadView(LabHeadSpread, this);
  side->addWidget(LabHeadSpreadView, 1);
  SSMonth1 = new MonthCalendar(this);
  SSMonth1->setObjectName(QStringLiteral("SSMonth1"));
  // The calendar sends `activated` on a double click or on Enter; a single click only moves the
  // selection and opens nothing.
  connect(SSMonth1, &QCalendarWidget::activated, this, &FrmRoom::SSMonth1_DblClick);
  side->addWidget(SSMonth1);
  body->addLayout(side, 1);
  top->addLayout(body, 1);

  // the hidden grids
  for (int i = 0; i < 2; ++i) {
    // Grid 0 goes to the loads and saves as the snapshot of the visit, and the delete button works
    // from its rows. Both start with no rows, which stands for nothing loaded.
    TempSpread[i] = new Spread(0, 10, this);
    TempSpread[i]->setObjectName(QStringLiteral("TempSpread_%1").arg(i));
    LabRoutineSpread[i] = new Spread(20, 4, this);
    LabRoutineSpread[i]->setObjectName(QStringLiteral("LabRoutineSpread_%1").arg(i));
  }
  RoutinePage = new QWidget(this);
  RoutinePage->setObjectName(QStringLiteral("RoutinePage"));
  auto* routineBox = new QHBoxLayout(RoutinePage);
  for (Spread* g : LabRoutineSpread) routineBox->addWidget(new SpreadView(g, RoutinePage));
  RoutinePage->hide();
  // Index 1 is the place directly below the main tabs, above the fee page in the rooms that have
  // one.
  top->insertWidget(1, RoutinePage, 1);
  // Row 0 is the header and has its own action; a click on any other row adds that routine to the
  // routine's item list.
  connect(LabRoutineSpread[0], &Spread::Click, this, [this](int, int row) {
    if (row == 0) return Room_RoutineList_HeaderClick(Routines(), Room_DbPath(def_));
    Room_Routine_Add(Routines(), Room_DbPath(def_), row);
  });
  connect(LabRoutineSpread[0], &Spread::DblClick, this, [this](int, int row) {
    if (row > 0) Room_Routine_Mark(Routines());
  });
  connect(LabRoutineSpread[1], &Spread::Click, this, [this](int, int row) {
    if (row == 0) Room_RoutineItems_HeaderClick(*LabRoutineSpread[1]);
  });
  connect(LabRoutineSpread[1], &Spread::Change, this,
          [this](int col, int row) { Room_RoutineItems_Change(*LabRoutineSpread[1], col, row); });
  // This grid gets no view. PastView_Load passes it as the list of past dates, and
  // LabMask_GotFocus later reads column 1 to know which calendar days to unmark.
  LabListSpread = new Spread(100, 6, this);
  LabListSpread->setObjectName(QStringLiteral("LabListSpread"));

  // The headings are written before the handlers of the item grid and worklist are connected, so
  // that filling them in cannot be taken for an edit by LabSpread_Change.
  Titles();
  // `tabBarClicked` also reports a click on the tab that is already current, which currentChanged
  // would not. The exit tab thus answers on a repeated click too.
  connect(SSTab5, &QTabBar::tabBarClicked, this, &FrmRoom::SSTab5_Click);
  connect(ChtDeGi, &Spread::Click, this, &FrmRoom::ChtDeGi_Click);
  connect(ChtDeGi, &Spread::DblClick, this, &FrmRoom::ChtDeGi_DblClick);
  connect(LabSpread, &Spread::Click, this, &FrmRoom::LabSpread_Click);
  connect(LabSpread, &Spread::Change, this, &FrmRoom::LabSpread_Change);
  connect(LabSpread, &Spread::DblClick, this, &FrmRoom::LabSpread_DblClick);
  // The last argument, by which a handler could hold the cursor in its cell, is dropped: leaving a
  // cell is not prevented here.
  connect(LabSpread, &Spread::LeaveCell, this,
          [this](int c, int r, int nc, int nr, bool&) { LabSpread_LeaveCell(c, r, nc, nr); });
  connect(LabSpread, &Spread::RightClick, this, [this](int type, int c, int r, int, int y) {
    // the press: the count list moves to the pointer's height; the release is the right click
    if (type == 0 && def_.kind != RoomKind::Lab) CountPanel_Move(y);
    // The x-ray room gets every type of right click and sorts them itself, acting on the press;
    // the other rooms act on the release, type 1.
    if (def_.kind == RoomKind::Xray) return Xray_RightClick(type, c, r);
    if (type == 1) LabSpread_RightClick(c, r);
  });
  // Both buttons look up the group's row in the item grid; the flag says whether that row is then
  // also clicked, as the right button does.
  connect(LabHeadSpread, &Spread::Click, this, [this](int c, int r) { LabHeadSpread_Click(c, r, false); });
  connect(LabHeadSpread, &Spread::RightClick, this, [this](int type, int c, int r, int, int) {
    if (type == 1) LabHeadSpread_Click(c, r, true);
  });
}

void FrmRoom::Titles() {
  // the grids as designed, where no layout file is installed
  const auto titles = [](Spread& g, const QStringList& t, const std::vector<double>& widths) {
    // Row 0 is the heading row and columns count from 1, so entry c of the list goes to column c +
    // 1.
    for (int c = 0; c < t.size(); ++c) g.SetText(0, c + 1, t[c]);
    // columns beyond the named ones read blank, not as the grid's column letters
    for (int c = int(t.size()) + 1; c <= g.MaxCols(); ++c)
      if (g.GetText(0, c).isEmpty()) g.SetText(0, c, QStringLiteral(" "));
    for (size_t c = 0; c < widths.size(); ++c) g.SetColWidth(int(c) + 1, widths[c]);
  };
  const bool lab = def_.kind == RoomKind::Lab;
  // The positions are fixed by the code that reads the grid: 2 is the item code, 5 the name a
  // click acts on, 6 the count and 9 the result. A heading may change its words but not its place.
  QStringList items{QStringLiteral("번호"), QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("H"),
                    QStringLiteral("항목"),  lab ? QStringLiteral("단위") : QStringLiteral("횟수"),
                    lab ? QStringLiteral("하한") : QStringLiteral("참고1"), lab ? QStringLiteral("상한") : QStringLiteral("참고2"),
                    QStringLiteral("결과"),  QStringLiteral("key")};
  // The first nine headings stay and three follow, so therapist is column 10, key column 11 and
  // total column 12. LabSpread_Change relies on 10 for the therapist.
  if (def_.kind == RoomKind::Physio) items = items.mid(0, 9) + QStringList{QStringLiteral("치료사"), QStringLiteral("key"), QStringLiteral("누계")};
  if (def_.kind == RoomKind::Xray)
    items = {QStringLiteral("No"),  QStringLiteral("Code"), QStringLiteral("G"),       QStringLiteral("H"),    QStringLiteral("명  칭"),
             QStringLiteral("Dos"), QStringLiteral("용법"), QStringLiteral("정상치2"), QStringLiteral("결과"), QStringLiteral("key")};
  titles(*LabSpread, items, {4, 7, 4, 3, 22, 8, 8, 8, 12, 10, 10, 6});
  titles(*ChtDeGi,
         {QStringLiteral("수진자명"), QStringLiteral("상태"), QStringLiteral("과"), QStringLiteral("실"), QStringLiteral("시간"),
          QStringLiteral("주민번호"), QStringLiteral("챠트번호"), QStringLiteral("캐"), QStringLiteral("검"), QStringLiteral("물"),
          QStringLiteral("방"), QStringLiteral("5")},
         {10, 6, 3, 3, 8, 14, 8, 3, 3, 3, 3, 3});
  titles(*LabHeadSpread, {QStringLiteral("번호"), QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("그룹명")},
         {4, 7, 4, 16});
  if (TelHakSp)
    titles(*TelHakSp,
           {QStringLiteral("일자"), QStringLiteral("이름"), QStringLiteral("전화"), QStringLiteral("상태"), QStringLiteral("챠트번호")},
           {10, 10, 4, 9, 8});
  // the routines: the list of routines and the items of the chosen one
  titles(*LabRoutineSpread[0], {QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("약속명"), QStringLiteral("key")},
         {7, 4, 16, 6});
  titles(*LabRoutineSpread[1], {QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("H"), QStringLiteral("명  칭")},
         {7, 4, 3, 18});
  if (MulRiPerList) {
    titles(*MulRiPerList, {QStringLiteral("치료사")}, {12});
    // the therapist's key and the spare column stay out of view
    MulRiPerList->SetColHidden(2, true);
    MulRiPerList->SetColHidden(3, true);
  }
  // The report grid exists in the x-ray room only. Xray_Build has made it by now, since Build
  // calls that before Titles.
  if (BangSpread5) titles(*BangSpread5, {QStringLiteral("판독소견"), QStringLiteral("일자"), QStringLiteral("번호")}, {40, 10, 6});
  if (lab) SSPanel4->hide();  // the count list belongs to physical therapy and the cast room
}

// --- start and end ------------------------------------------------------------------------------

void FrmRoom::Form_Load() {
  // sized before its native window is made: a window manager keeps the size a window is made and
  // mapped with, and one opened from another window starts at Qt's 100 x 30 child default
  Window_SizeToDesign(this);
  // the first activation's work pending; the place of a second monitor (dual.ini)
  firstPending_ = true;
  // The two fee and material lists are not read here but when tab 5 or 6 is first clicked, which
  // keeps the opening of the window short.
  listsPending_ = true;
  if (Ini_Get(QStringLiteral("c:\\qel\\dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QString()) == QLatin1String("1"))
    move(int(Val(Ini_Get(QStringLiteral("c:\\qel\\dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))),
         int(Val(Ini_Get(QStringLiteral("c:\\qel\\dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))));
  else
    move(0, 0);
  // the lab panel in the lab only
  Sel_Kind = 0;
  if (def_.kind != RoomKind::Lab) SSPanel4->hide();
  // the grids' saved layouts
  Load_Layout(*LabSpread, def_.itemLayout);
  // the fee and material lists keep layouts of their own
  for (int k = 0; k < 2 && FeeLists[k]; ++k) Load_Layout(*FeeLists[k], def_.extraLayout + QString::number(k + 1) + QStringLiteral(".ss2"));
  // Both snapshot grids take the same layout file, so their columns correspond.
  Load_Layout(*TempSpread[0], QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"));
  Load_Layout(*TempSpread[1], QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"));
  Load_Layout(*ChtDeGi, QStringLiteral("c:\\qel\\ss_tab\\LabDegi.ss2"));
  Load_Layout(*LabHeadSpread, QStringLiteral("c:\\qel\\ss_tab\\Labheadsp.ss2"));
  Load_Layout(*LabRoutineSpread[0], QStringLiteral("c:\\qel\\ss_tab\\Labrtsp0.ss2"));
  Load_Layout(*LabRoutineSpread[1], QStringLiteral("c:\\qel\\ss_tab\\Labrtsp1.ss2"));
  Load_Layout(*LabListSpread, QStringLiteral("c:\\qel\\ss_tab\\Lablist.ss2"));
  // the built-in fee table with the newest prices the fee master holds
  if (FeeSpread) Room_Fees_Refresh(*FeeSpread);
  if (def_.kind == RoomKind::Physio) {
    // No item grid is passed at this point; MulRiPerList_Change later calls the same function with
    // it, so that an edited register reaches the open grid as well.
    Therapist_List_Load(*MulRiPerList, cboMuliPerList, nullptr);
    // A negative check value means that nothing was stored, and the box keeps its state. A stored
    // list index beyond the present number of therapists falls back to the first entry.
    const PhysioPresets p = Physio_Presets_Read();
    for (int k = 0; k < 3; ++k)
      if (p.check[k] >= 0) chkSet[k]->setChecked(p.check[k] != 0);
    for (QComboBox* c : cboMuliPerList) c->setCurrentIndex(p.list < c->count() ? p.list : 0);
  }
  // the first four item columns hidden, their widths kept
  for (int c = 1; c <= 4; ++c) {
    // The widths are taken after the layout file has been loaded and before the columns are
    // hidden. LabOption_Click and Physio_Relayout work from this copy when the columns come back.
    widths_[c - 1] = LabSpread->ColWidth(c);
    LabSpread->SetColHidden(c, true);
  }
  // The row's key stays in the grid for the load and save functions, which find it through
  // `keyCol`, but the user does not see it.
  LabSpread->SetColHidden(def_.keyCol, true);
  // a patient handed over by the program that opened the room
  hand_ = Room_HandTake();
  // The kind also decides how the window ends: with a kind other than 0 it closes and returns to
  // its opener, with 0 leaving the room ends the program.
  Sel_Kind = hand_.kind;
  if (hand_.handed) {
    // Marks the room statuses as belonging to the handed-over patient. Without this, Open_Patient
    // would take him for a new one and clear the statuses that came with him.
    statusChart_ = Trim(hand_.chartNo);
    statusKnown_ = true;
  }
  // the item grid read-only until a mode is chosen
  LabSpread->SetOperationMode(Spread::OperationModeReadOnly);
  LabSpread->SetBlockMode(false);
  // Mode 0 agrees with the option button that Build checked. The stored mode is applied later, in
  // Form_Activate.
  mode_ = 0;
  // the calendar's style of a day with results
  SSMonth1->SetStyleSet(QStringLiteral("tru"), true, kTruBack);
  // The counterpart of the style above: LabMask_GotFocus gives it to the earlier patient's days to
  // take their mark away.
  SSMonth1->SetClearStyleSet(QStringLiteral("clear"));
  // the waiting list's combos
  Fill_ClinicCombo(DeGiComBo[2]);
  // These selections start no search, and DeGiComBo_Click would ignore them anyway while the first
  // activation is pending.
  DeGiComBo[0]->setCurrentIndex(3);
  DeGiComBo[1]->setCurrentIndex(0);
  DeGiComBo[2]->setCurrentIndex(0);
  // the lab's period (setting 136); physical therapy's total column
  if (def_.kind == RoomKind::Lab) {
    TelHakCobo[0]->setCurrentIndex(0);
    TelHakCobo[1]->setCurrentIndex(0);
    Clear_Tab30();
    // With these two the combo has seven entries, and both this setting and the stored period are
    // checked against that count. They must be added before either index is applied. The period
    // stored at the last closing, if it is in range, replaces this choice in Form_Activate.
    Combo1->addItems({QStringLiteral("5. 3개월"), QStringLiteral("6. 6개월")});
    const QString s136 = Setting_PastChartIndex1Choice();
    const int idx = s136.isEmpty() ? 0 : int(Val(s136));
    Combo1->setCurrentIndex(idx >= 0 && idx < Combo1->count() ? idx : 0);
  } else {
    Clear_Tab30();
    if (def_.kind == RoomKind::Physio) {
      // Puts the remembered widths back on the first four columns and names column 12 again, since
      // a loaded layout file may have brought headings of its own.
      for (int c = 1; c <= 4; ++c) LabSpread->SetColWidth(c, widths_[c - 1]);
      LabSpread->SetText(0, 12, QStringLiteral("누계"));
    }
  }
  // only the button "Order" sets the settlement's order-only mark
  Room_OrderOnly = false;
  // today's date; the lab view; the x-ray lists
  if (def_.kind == RoomKind::Lab) Room_LabView_Apply(*LabSpread);
  // Set for every room before the x-ray data is loaded; opening a patient and refreshing the
  // worklist both read the date from this box.
  LabMask[1]->SetText(Room_Today());
  if (def_.kind == RoomKind::Xray) Xray_Load();
}

void FrmRoom::showEvent(QShowEvent* e) {
  // Qt shows the window first. Later shows pass through without effect, because Form_Activate has
  // cleared the flag by then.
  QDialog::showEvent(e);
  if (firstPending_) Form_Activate();
}

// Does the first activation's work: items and routines, then the stored mode, then the handed-over
// patient. It leaves at once if the work is done or if the window has already been unloaded.
void FrmRoom::Form_Activate() {
  if (!firstPending_ || unloaded_) return;
  // the room's items and routines
  Room_Yield();
  if (def_.kind == RoomKind::Physio) Room_TherapistCombo = true;
  Room_Items_Load(ItemGrids(), Room_DbPath(def_));
  Room_Routines_Load(Routines(), Room_DbPath(def_));
  // The columns are arranged once the items are in the grid; in rooms other than physical therapy
  // the call returns at once.
  Physio_Relayout();
  // the lab's last mode and period
  if (def_.kind == RoomKind::Lab) {
    // The lab keeps its mode in the chart settings, while the other rooms share a one-line file
    // that is read at the end. Form_Unload writes to the same two places. A stored value outside 0
    // to 3 leaves the mode as it is.
    const int m = Stored_Mode(ChartIni_Get(QStringLiteral("LAB"), QStringLiteral("OPT"), QStringLiteral("0")));
    if (m >= 0) Mode_Select(m);
    const int p = int(Val(ChartIni_Get(QStringLiteral("LAB"), QStringLiteral("기간"), QStringLiteral("0"))));
    if (p >= 0 && p < Combo1->count()) Combo1->setCurrentIndex(p);
  }
  // the handed-over patient opened
  if (hand_.handed) {
    // The window is emptied before the number goes in, because Patient_Clear also resets the date
    // and the name. Done in the other order, it would undo the part of the opening that was
    // already made.
    if (def_.kind == RoomKind::Lab) {
      Patient_Clear();
    } else {
      LabMask[0]->setFocus();
      LabMask_GotFocus(0);
    }
    LabMask[0]->SetText(hand_.chartNo);
    Room_Yield();
    Open_Patient();
  }
  // Cleared only after the patient is open: until then the worklist combos and the x-ray tab
  // choice on activation stay inactive, even though events were handled in between.
  firstPending_ = false;
  if (def_.kind == RoomKind::Xray) Xray_ReportTab();
  // the other rooms' last mode
  if (def_.kind != RoomKind::Lab) {
    // Applied after the handed-over patient is open. LabOption_Click refuses setup while a name is
    // shown, so a stored 3 then falls back to the current mode.
    const int m = Stored_Mode(First_Line(kLabOptFile));
    if (m >= 0) Mode_Select(m);
  }
}

// Checking a button from code sends no `clicked`, so the handler that locks columns and sets
// `mode_` is called directly.
void FrmRoom::Mode_Select(int index) {
  LabOption[index]->setChecked(true);
  LabOption_Click(index);
}

// Qt's own way of dismissing a dialog is sent through the Escape key's path, so the closing text
// and the stored settings are not skipped. The path ends in `done`, which does not come back here.
void FrmRoom::reject() { Form_KeyDown(vbKeyEscape, 0); }

void FrmRoom::Form_KeyDown(int keyCode, int shift) {
  // A shift value of 2 stands for the Ctrl key alone, so this is Ctrl+I; with Shift held as well
  // the value differs and the test fails.
  if (keyCode == 'I' && shift == 2) {
    FrmAbout about(this);
    about.frmx = this;
    Show_Modal(&about);
    return;
  }
  if (keyCode == vbKeyEscape) {
    // The text is put on the clipboard before the window goes, on both branches, for a program
    // that waits there for the room to end.
    Clip_Set(kRoomEndText);
    if (hand_.kind != 0) {
      Form_Unload();
      done(QDialog::Accepted);
    } else {
      End_Program();
    }
    return;
  }
  if (def_.kind == RoomKind::Physio) {
    // Ctrl with a digit from the main row hands over the number 0 to 9: key '7' gives 7. The row
    // it applies to is left to the called function.
    if (shift == 2 && keyCode >= '0' && keyCode <= '9') {
      Therapist_Digit(*LabSpread, keyCode - '0');
      return;
    }
    if (keyCode == vbKeyF6 && shift == 0) return SSCommand7_Click();
  }
  if (keyCode == vbKeyF1) {
    // The person list answers through these globals. They are emptied first, so that a code left
    // from an earlier search is not taken for a choice when the list is closed without one.
    Sel_Code.clear();
    Sel_Name.clear();
    Sel_Etc.clear();
    PerList_Show(this);
    if (!Trim(Sel_Code).isEmpty()) {
      // Entering the box empties name, date and rows but keeps its number, so the number may be
      // set before the focus moves. If the box already has the focus, no such clearing takes
      // place.
      LabMask[0]->SetText(Trim(Sel_Code));
      LabMask[0]->setFocus();
      Room_Yield();
      Open_Patient();
    }
  }
}

// The exit tab and the Escape key end alike, but here pending events are handled first, so the tab
// click is finished before the window is unloaded.
void FrmRoom::Leave_Room() {
  Clip_Set(kRoomEndText);
  if (hand_.kind != 0) {
    Room_Yield();
    Form_Unload();
    done(QDialog::Accepted);
  } else {
    End_Program();
  }
}

void FrmRoom::End_Program() {
  // Unloading and `done` can lead back here while the first call is still running; the flag makes
  // the end of the program happen once.
  if (ending_) return;
  ending_ = true;
  Form_Unload();
  done(QDialog::Rejected);
  // A hook, where one is set, ends the program in its own way; without it the event loop is told
  // to stop with code 0.
  if (Room_EndProgram) Room_EndProgram();
  else QCoreApplication::exit(0);
}

// Shows the pages that belong to a tab and hides the rest. The exit tab is tested first, because
// the window is unloaded then and its pages must not be touched any more.
void FrmRoom::SSTab5_Click(int tab) {
  if (tab == def_.exitTab) {
    Leave_Room();
    return;
  }
  if (def_.kind == RoomKind::Xray) Xray_ListTab(tab);
  // the built-in fee table shows under its tab "일반"
  if (FeePage) {
    // Tab 4 shows the built-in table, tab 5 list 0 and tab 6 list 1, all on the one fee page; any
    // other tab hides the page.
    FeePage->setVisible(tab >= 4 && tab <= 6);
    FeeSpreadView->setVisible(tab == 4);
    for (int k = 0; k < 2; ++k) FeeListViews[k]->setVisible(tab == 5 + k);
  }
  RoutinePage->setVisible(tab == 1);
  if (FeePage && (tab == 5 || tab == 6) && listsPending_) {
    // The flag falls before the lists are read, so they are read at most once, and a second click
    // does not replace what the user sees in them.
    listsPending_ = false;
    Room_FeeLists_Load(def_.kind == RoomKind::Cast, *FeeLists[0], *FeeLists[1]);
  }
}

void FrmRoom::FeeSpread_Click(int /*col*/, int row) {
  // Row 0 is the header; clicks on ordinary rows have no effect here.
  if (row != 0) return;
  // the header row switches between picking a whole row and editing the cells
  if (FeeSpread->OperationMode() == Spread::OperationModeSingle) {
    FeeSpread->SetOperationMode(Spread::OperationModeNormal);
  } else {
    FeeSpread->SetOperationMode(Spread::OperationModeSingle);
    FeeSpread->SetActiveCell(1, 1);
  }
}

void FrmRoom::FeeSpread_DblClick(int /*col*/, int row) {
  if (row < 1 || mode_ != 3) return;  // codes go to the item master in setup mode only
  const QString code = Trim(FeeSpread->GetText(row, 3));
  if (code.isEmpty()) return;
  // The code goes into the first row whose code column is blank, and LabSpread_Change is then
  // called as if it had been typed, which carries it on to the item master. With no blank row
  // left, nothing happens.
  for (int r = 1; r <= LabSpread->MaxRows(); ++r) {
    if (!Trim(LabSpread->GetText(r, 2)).isEmpty()) continue;
    LabSpread->SetText(r, 2, code);
    LabSpread_Change(2, r);
    return;
  }
}

// Works like the built-in table's double click, except that these lists hold the code in column 1
// and not in column 3.
void FrmRoom::FeeList_DblClick(int index, int row) {
  if (row < 1 || mode_ != 3) return;
  const QString code = Trim(FeeLists[index]->GetText(row, 1));
  if (code.isEmpty()) return;
  for (int r = 1; r <= LabSpread->MaxRows(); ++r) {
    if (!Trim(LabSpread->GetText(r, 2)).isEmpty()) continue;
    LabSpread->SetText(r, 2, code);
    LabSpread_Change(2, r);
    return;
  }
}

void FrmRoom::FeeSpread_ButtonClicked(int /*col*/, int /*row*/, int buttonDown) {
  // Acts when the button comes up (0), so one press inserts the fees once. The cast room and
  // physical therapy differ in the fee room description they pass.
  if (buttonDown != 0) return;
  Room_Fees_Insert(*FeeSpread, def_.kind == RoomKind::Cast ? Cast_FeeRoom() : Physio_FeeRoom());
}

// The register is stored before it is read again, since the reload fills the same grid and both
// combos from the stored list. Passing the item grid lets its therapist choices follow.
void FrmRoom::MulRiPerList_Change(int, int) {
  Therapist_Register_Store(*MulRiPerList);
  Therapist_List_Load(*MulRiPerList, cboMuliPerList, LabSpread);
}

void FrmRoom::chkSet_MouseUp(int index) {
  // Box 0 concerns the look of the grid alone. Unchecking the other boxes below sends no
  // `clicked`, so this handler does not call itself, and the write at the end sees the final state
  // of all three.
  if (index == 0) Physio_Relayout();
  // one therapist for all and each item's own exclude each other
  if (index == 1 && chkSet[1]->isChecked()) chkSet[2]->setChecked(false);
  if (index == 2 && chkSet[2]->isChecked()) chkSet[1]->setChecked(false);
  // The -1 stands in place of a list index, because no combo was used here; cboMuliPerList_Click
  // passes a real one.
  Physio_Presets_Write({chkSet[0]->isChecked(), chkSet[1]->isChecked(), chkSet[2]->isChecked()}, -1);
}

// Both combos write to the same stored entry, so the one used last decides what both show at the
// next start.
void FrmRoom::cboMuliPerList_Click(int index) {
  const int entry = cboMuliPerList[index]->currentIndex();
  Physio_Presets_Write({chkSet[0]->isChecked(), chkSet[1]->isChecked(), chkSet[2]->isChecked()}, entry);
}

void FrmRoom::cmdExecute_Click(int index) {
  // Outside entry mode the batch would change rows that the user cannot edit at that moment, so it
  // is refused with a message.
  if (mode_ != 1) {
    Msg_Box(QStringLiteral("[입력]상태일때만 적용됩니다."), vbInformation, QStringLiteral("확인"));
    return;
  }
  // Button 0 gives the rows the therapists set as defaults; button 1 gives all of them the one
  // chosen in the panel's own combo.
  if (index == 0) {
    Therapist_ApplyDefaults(*LabSpread, Room_DbPath(def_));
  } else {
    Therapist_ApplyAll(*LabSpread, cboMuliPerList[1]->currentText());
  }
}

void FrmRoom::SSCommand7_Click() {
  const QString chartNo = Trim(LabMask[0]->Text());
  // A number without a name means that no patient was opened under it, as the name is filled in by
  // a successful lookup or typed for a search.
  if (chartNo.isEmpty() || Trim(Text1->text()).isEmpty()) return;
  FrmOldSlip_Show(chartNo, QStringLiteral("진료기록 ( 챠트번호: ") + chartNo + QStringLiteral(" 환자명: ") + Trim(Text1->text()) +
                               QStringLiteral(" )"));
}

// The mode is read from the option buttons, not from `mode_`, and 4 stands for none being checked.
// The layout function's answer decides whether the batch panel is visible.
void FrmRoom::Physio_Relayout() {
  if (def_.kind != RoomKind::Physio) return;
  int mode = 4;
  for (int i = 0; i < 4; ++i)
    if (LabOption[i]->isChecked()) mode = i;
  pnlExecute->setVisible(Physio_Layout(*LabSpread, chkSet[0]->isChecked() ? 1 : 0, mode, widths_));
}

bool FrmRoom::event(QEvent* e) {
  // Each time the x-ray window becomes active, the report tab named in the ini file is chosen
  // again. The two flags keep this from running before the first load is done or after the
  // settings are stored.
  if (e->type() == QEvent::WindowActivate && def_.kind == RoomKind::Xray && !firstPending_ && !unloaded_) Xray_ReportTab();
  return QDialog::event(e);
}

void FrmRoom::closeEvent(QCloseEvent* e) {
  // closed by the window's frame: unloaded without the exit paths' "labend" or end of the program
  Form_Unload();
  e->accept();
}

void FrmRoom::Form_Unload() {
  // Several ways lead here for one closing: an exit path, the frame's close event and the opener
  // after the dialog returns. The first call does the work, the others return.
  if (unloaded_) return;
  unloaded_ = true;
  // The refresh timer exists in the x-ray room only; it is stopped first, so that no refresh
  // starts while the window goes down.
  if (Timer1) Timer1->stop();
  AutoUpdate_OnExit();
  int selected = -1;
  for (int i = 0; i < 4; ++i)
    if (LabOption[i]->isChecked()) selected = i;
  // With no button checked an empty text is stored, which Stored_Mode reads back as -1: the next
  // start then keeps its default mode.
  const QString opt = selected >= 0 ? QString::number(selected) : QString();
  if (def_.kind == RoomKind::Lab) {
    ChartIni_Put(QStringLiteral("LAB"), QStringLiteral("OPT"), opt);
    ChartIni_Put(QStringLiteral("LAB"), QStringLiteral("기간"), QString::number(Combo1->currentIndex()));
    // Keeps the lab's column view; Form_Load applies it again.
    Room_LabView_Store(*LabSpread);
  } else {
    Write_Line(kLabOptFile, opt);
    if (def_.kind == RoomKind::Physio)
      Physio_Presets_Write({chkSet[0]->isChecked(), chkSet[1]->isChecked(), chkSet[2]->isChecked()},
                           cboMuliPerList[0]->currentIndex());
  }
}

// --- modes and buttons --------------------------------------------------------------------------

RoomItemGrids FrmRoom::ItemGrids() const {
  // Describes the grids and the present settings anew on each call. A caller that changes the mode
  // must therefore set `mode_` before it calls this, or the load still works for the old mode.
  RoomItemGrids g;
  g.LabSpread = LabSpread;
  g.LabHeadSpread = LabHeadSpread;
  g.keyCol = def_.keyCol;
  g.setupMode = mode_ == 3;
  if (def_.kind == RoomKind::Physio) {
    // These boxes exist in physical therapy only, hence the test of the kind; elsewhere the
    // therapist fields keep their defaults.
    g.therapistDefault = chkSet[1]->isChecked();
    g.therapistForAll = chkSet[2]->isChecked();
    g.therapistOfAll = Trim(cboMuliPerList[0]->currentText());
  }
  return g;
}

// Switches the item grid between marking, entry, routines and setup by showing columns, setting
// the operation mode and locking columns. Rows are reloaded on the way out of setup, and `mode_`
// takes its final value near the end.
void FrmRoom::LabOption_Click(int i) {
  if (i < 0 || i > 3) return;
  // the item master is edited only while no patient is shown
  if (i == 3 && !Trim(Text1->text()).isEmpty()) {
    // The click has already moved the radio button, so the button of the mode still in force is
    // checked again.
    LabOption[mode_]->setChecked(true);
    return;
  }
  LabOption[i]->setChecked(true);
  Spread& s = *LabSpread;
  // Row -1 addresses the whole column, so one call per column locks or opens all its rows.
  const auto lockCols = [&](int from, int to, bool lock) {
    for (int c = from; c <= to; ++c) {
      s.SetRow(-1);
      s.SetCol(c);
      s.SetLock(lock);
    }
  };
  // physical therapy keeps its therapist column locked in setup and locks fewer columns for entry
  const bool physio = def_.kind == RoomKind::Physio;
  if (i == 3) {
    // The first four columns, hidden in the other modes, come back with the widths that Form_Load
    // remembered.
    for (int c = 1; c <= 4; ++c) {
      s.SetColHidden(c, false);
      s.SetColWidth(c, widths_[c - 1]);
    }
    s.SetOperationMode(Spread::OperationModeNormal);
    s.SetProtect(true);
    // In physical therapy columns 1 to 10 are opened and column 9 is then locked again, so these
    // two steps must keep their order.
    lockCols(1, physio ? 10 : 8, false);
    if (physio) lockCols(9, 9, true);
  } else {
    for (int c = 1; c <= 4; ++c) s.SetColHidden(c, true);
    // On leaving setup the items are read again, so that the grid shows what the master now holds.
    // `mode_` changes first, because ItemGrids derives `setupMode` from it and the load would
    // otherwise still be made for setup. Physical therapy skips this reload.
    if (mode_ == 3) {
      s.SetOperationMode(Spread::OperationModeReadOnly);
      if (!physio) {
        mode_ = i;
        Room_Items_Load(ItemGrids(), Room_DbPath(def_));
      }
    }
    // Order and routine work by clicking, and LabSpread_Click demands a read-only grid, so this
    // setting is what makes its marks possible.
    if (i == 0 || i == 2) {
      s.SetOperationMode(Spread::OperationModeReadOnly);
      if (!physio) s.SetBlockMode(false);
    } else {
      s.SetOperationMode(Spread::OperationModeNormal);
      s.SetProtect(true);
      // In entry mode the item's description stays fixed: columns 1 to 8 are locked, which leaves
      // the result in column 9 open. Physical therapy locks 1 to 5, so its count in column 6 can
      // be typed too.
      lockCols(1, physio ? 5 : 8, true);
    }
  }
  mode_ = i;
  // Comes after the option and the mode are final, since the layout depends on the checked button.
  if (physio) Physio_Relayout();
}

void FrmRoom::List1_Click(int index) {
  // The target is the active cell, which LabSpread_RightClick set to column 6 of the clicked row.
  // If the cursor has moved to another column meanwhile, nothing is written and the list stays
  // open.
  const int col = LabSpread->ActiveCol(), row = LabSpread->ActiveRow();
  if (col != 6 || row < 1) return;
  LabSpread->SetText(row, 6, QString::number(index));
  LabSpreadView->setFocus();
  Room_Yield();
  SSPanel4->hide();
}

// Gathers what a save needs from the boxes as they stand, untrimmed. The texts are copies, but the
// grids are pointers to the window's own, so the save works on the rows on screen.
RoomVisit FrmRoom::Visit() const {
  RoomVisit v;
  v.kind = def_.kind;
  v.dbPath = Room_DbPath(def_);
  v.chartNo = LabMask[0]->Text();
  v.date = LabMask[1]->Text();
  v.name = Text1->text();
  v.grid = LabSpread;
  v.snap = TempSpread[0];
  const RoomItemGrids g = ItemGrids();
  // True if either therapist setting is on, whether each item has its own or one therapist holds
  // for all.
  v.therapistSet = g.therapistDefault || g.therapistForAll;
  return v;
}

void FrmRoom::SSCommand1_Click() { Order_Run(false); }

// Order_Run sets the mark itself when it closes the window. Setting it here too makes it hold when
// the run returned earlier, for instance in a window opened on its own.
void FrmRoom::SSCommand4_Click() {
  Order_Run(true);
  Room_OrderOnly = true;
}

// Stores the marked rows as an order and, if another window opened the room, hands the fee codes
// over and closes. The order-only way stores the order too but leaves the worklist's status alone.
void FrmRoom::Order_Run(bool orderOnly) {
  if (Room_DateRefused(LabMask[1])) return;
  const RoomVisit v = Visit();
  // The check stands before the snapshot and the room status are touched, so a visit that is not
  // ready leaves everything as it was.
  if (!Room_Visit_Ready(v)) return;
  Room_TempClear(1);
  Room_Status[def_.slot] = 1;
  const QString kindCode = def_.kind == RoomKind::Lab ? QStringLiteral("11") : QStringLiteral("21");
  Sel_Code = kindCode;
  const RoomSaveResult r = Room_Order_Save(v);
  // With nothing to store, or with a failed database, the run ends here: no status is written,
  // nothing goes to the clipboard and the window stays open with its rows.
  if (r.nothing || r.dbFailed) return;
  Room_Save_Report(r);
  if (!orderOnly) {
    // no row left ordered: the worklist must not show an order that no longer exists
    Room_Status[def_.slot] = r.ordered ? 1 : 0;
    Room_Status_Write(def_.slot, Trim(v.date), Trim(v.chartNo), Trim(v.name), SSPanel1->text());
  }
  // A window opened without a caller has nobody to take the codes, so it stays open for the next
  // patient.
  if (Sel_Kind < 1) return;
  Clip_Set(r.handText);
  // The clipboard belongs to all programs, and a write can fail while another one holds it. The
  // text is read back, and on a difference the user gets the codes in the message to type them
  // himself.
  if (Clip_Text() != r.handText)
    Msg_Box(QStringLiteral("클립보드에 쓰지 못해 수가코드를 차트에 넘기지 못했습니다. 차트에서 직접 입력하십시오.\n") + r.handText,
            vbExclamation);
  // The code is set again just before closing, because the caller reads this global and the save
  // may have used it in between.
  Sel_Code = kindCode;
  if (orderOnly) Room_OrderOnly = true;
  Form_Unload();
  done(QDialog::Accepted);
}

// Collects boxes, grids and calendar for the loading of the visit and its past dates. For x-ray
// the complete item list must be in place before the load, and the filter for ordered items runs
// after it, since it goes by the marks that the load sets.
void FrmRoom::PastView_Load() {
  RoomPastView p;
  p.kind = def_.kind;
  p.dbPath = Room_DbPath(def_);
  p.chartNo = LabMask[0]->Text();
  p.date = LabMask[1]->Text();
  p.grid = LabSpread;
  p.list = LabListSpread;
  p.snap = TempSpread[0];
  p.calendar = SSMonth1;
  // Only the lab has the period combo; elsewhere index 3, its entry "ALL", takes the place of a
  // choice.
  p.period = Combo1 ? Combo1->currentIndex() : 3;
  p.keptCaption = windowTitle();
  p.caption = [this](const QString& t) { setWindowTitle(t); };
  const bool orderOnly = ChkOrder && ChkOrder->isChecked();
  // a ticked box filters a fresh, complete list; unticked, the rows an earlier filter removed come back
  if (def_.kind == RoomKind::Xray && (orderOnly || orderOnly != orderOnlyLast_)) Room_Items_Load(ItemGrids(), p.dbPath);
  Room_PastView_Load(p);
  if (def_.kind != RoomKind::Xray) return;
  if (orderOnly) Xray_OrderOnly_Filter();
  // Remembered so that the next load notices the box being unticked: from true to false the list
  // is read again, from false to false it is not.
  orderOnlyLast_ = orderOnly;
}

// Removes from the grid the rows whose name cell is not marked; the item master is not touched. It
// stops at the first row with an empty name, where the list ends.
void FrmRoom::Xray_OrderOnly_Filter() {
  Spread& s = *LabSpread;
  // After a deletion the next row moves up into place r, so r advances for kept rows only. With
  // rows marked, plain, marked, row 1 stays, row 2 goes, and the former third is tested as row 2
  // and stays. `left` allows one step for each row present at the start, so the loop ends in any
  // case.
  int r = 1, left = s.MaxRows();
  while (r <= s.MaxRows() && left-- > 0 && !Trim(s.GetText(r, 5)).isEmpty()) {
    if (rooms_small::Back(s, r, 5) == rooms_small::kMarked) ++r;
    else s.DeleteRows(r, 1);
  }
}

bool FrmRoom::Result_Save(int16_t status) {
  if (Room_DateRefused(LabMask[1])) return false;
  // The status is taken back to 0 before the save and gets the wanted value only if the save
  // reached its end, so an interrupted save writes no completion to the worklist.
  Room_Status[def_.slot] = 0;
  const RoomSaveResult r = Lab_Result_Save(Visit());
  Room_Save_Report(r);
  if (!r.reachedEnd) return false;
  Room_Status[def_.slot] = status;
  Room_Status_Write(def_.slot, Trim(LabMask[1]->Text()), Trim(LabMask[0]->Text()), Text1->text(), SSPanel1->text());
  return true;
}

// Marks the visit as confirmed with status 3. In the lab the results are saved as well, and the
// window closes if another one opened it.
void FrmRoom::SSCommand11_Click() {
  if (Trim(Text1->text()).isEmpty()) return;
  if (Room_DateRefused(LabMask[1])) return;
  Room_Status[def_.slot] = 3;
  Room_Status_Write(def_.slot, Trim(LabMask[1]->Text()), Trim(LabMask[0]->Text()), Text1->text(), SSPanel1->text());
  if (def_.kind == RoomKind::Lab) Room_Result_Save(this);
  Clip_Set(kRoomEndText);
  if (hand_.kind > 0) {
    Form_Unload();
    done(QDialog::Accepted);
  }
}

void FrmRoom::SSCommand2_Click() {
  // The date's length is tested quietly here, so an unfinished date does nothing, while eight
  // digits that form no day get the message of the next check.
  if (Trim(LabMask[0]->Text()).isEmpty() || Trim(LabMask[1]->Text()).size() != 8 || Trim(Text1->text()).isEmpty()) return;
  if (Room_DateRefused(LabMask[1])) return;
  // the imaging orders are completed only once the command is sure to go on
  if (def_.kind == RoomKind::Xray && !pacsProduct_.isEmpty()) Xray_Orders_Complete();
  Room_TempClear(1);
  Room_Status[def_.slot] = 2;
  // The rooms differ in what completion stores: the cast room only its status, the lab its status
  // and results, physical therapy its status after a full save, and x-ray its status alone.
  switch (def_.kind) {
    case RoomKind::Cast:
      Room_Status_Write(def_.slot, Trim(LabMask[1]->Text()), Trim(LabMask[0]->Text()), Text1->text(), SSPanel1->text());
      break;
    case RoomKind::Lab:
      Room_Status_Write(2, Trim(LabMask[1]->Text()), Trim(LabMask[0]->Text()), Text1->text(), SSPanel1->text());
      Room_Result_Save(this);
      break;
    case RoomKind::Physio:
      // the state is written only when the save reaches its end
      Result_Save(2);
      Room_Status[def_.slot] = 2;
      break;
    case RoomKind::Xray:
      // the examinations stay as the order stored them: only the slot is marked
      Room_Status_Write(def_.slot, Trim(LabMask[1]->Text()), Trim(LabMask[0]->Text()), Text1->text(), SSPanel1->text());
      // With the order-only box ticked the grid shows just this patient's orders, so it is emptied
      // once they are done.
      if (ChkOrder->isChecked()) LabSpread->ClearRange(1, 1, LabSpread->MaxRows(), LabSpread->MaxCols(), true);
      break;
  }
}

// Sets the visit's status back to 0 and deletes the stored items. What is deleted comes from the
// snapshot and not from the grid on screen, so marks made since the visit was opened play no part.
void FrmRoom::SSCommand3_Click() {
  const QString chartNo = Trim(LabMask[0]->Text()), date = Trim(LabMask[1]->Text());
  if (chartNo.isEmpty() || date.size() != 8 || Trim(Text1->text()).isEmpty()) return;
  if (Room_DateRefused(LabMask[1])) return;
  Room_Status[def_.slot] = 0;
  Room_Status_Write(def_.slot, date, chartNo, Text1->text(), SSPanel1->text());
  // An empty snapshot means that this visit had no stored items when it was loaded; only its
  // status was then to be reset.
  if (TempSpread[0]->MaxRows() == 0) return;
  Room_Items_Delete(Room_DbPath(def_), *TempSpread[0], LabMask[1]->Text(), LabMask[0]->Text());
}

// --- worklist and patient -----------------------------------------------------------------------

void FrmRoom::WaitList_Clear() { Sp_BlockAction(*ChtDeGi, -1, -1, -1, -1, 3, 500, 1, 1); }

// Empties the list and reads it again for one day. The three combo indexes act as filters, and the
// room's slot tells the search whose waiting patients are meant.
void FrmRoom::WaitList_Refresh(const QString& date) {
  WaitList_Clear();
  ListSearch2Form form;
  form.name = QString::fromLatin1(def_.window);
  form.ChtDeGi = ChtDeGi;
  for (int i = 0; i < 3; ++i) form.DeGiComBo[i] = DeGiComBo[i]->currentIndex();
  List_Search2(form, date, QString::number(def_.slot));
}

void FrmRoom::ChtDeGi_Click(int, int row) {
  if (row == 0) WaitList_Refresh(Trim(LabMask[1]->Text()));
}

void FrmRoom::DeGiComBo_Click(int) {
  // The combos are filled before the items are loaded; until the first activation is over, a
  // change in them reads nothing.
  if (firstPending_) return;
  WaitList_Refresh(LabMask[1]->Text());
}

void FrmRoom::ChtDeGi_DblClick(int, int row) {
  if (row < 1) return;
  // The number is taken out of the row first: LabMask_GotFocus refreshes this very list, after
  // which the same row may hold another patient. Clearing also sets the date to today, so a
  // patient from the list is opened for today.
  const QString chartNo = Trim(ChtDeGi->GetText(row, 7));
  if (chartNo.isEmpty()) return;
  LabMask[0]->SetText(chartNo);
  LabMask_GotFocus(0);
  LabMask[0]->SetText(chartNo);
  Room_Yield();
  Open_Patient();
  if (def_.kind == RoomKind::Xray) Xray_ReportTab();
}

// Entering the number box means the start of another patient, so the marked days and the patient's
// data go. The date box keeps everything, since a new date is meant for the same patient.
void FrmRoom::LabMask_GotFocus(int index) {
  if (index != 0) return;
  // the dates of the earlier patient unmarked in the calendar
  for (int r = 1; r <= LabListSpread->MaxRows(); ++r) {
    // the date stands on the first row of each date only
    const QString d = Trim(LabListSpread->GetText(r, 1));
    if (d.isEmpty()) continue;
    // Both ways of writing a date are accepted, "20240305" and "2024-03-05"; a text that is
    // neither leaves the calendar as it is.
    QDate day = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    if (!day.isValid()) day = QDate::fromString(d, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) SSMonth1->SetDayStyle(day, QStringLiteral("clear"));
  }
  Patient_Clear();
}

// Empties the window for the next patient but leaves the number in its box and the remembered
// `shownChart_` alone, so Shown_Reopen can still bring the patient back. The date returns to
// today; a caller that wants another day must set it after this call.
void FrmRoom::Patient_Clear() {
  // Both snapshots go first. A row left in them would let the delete button act on the earlier
  // patient's items.
  Room_TempClear(0);
  Room_TempClear(1);
  const bool xray = def_.kind == RoomKind::Xray;
  if (xray) {
    BangSpread5->ClearRange(1, 1, BangSpread5->MaxRows(), BangSpread5->MaxCols(), false);
    BangSpread5->SetMaxRows(10);
    // no examination marked, no dose or usage of the earlier patient
    Spread& s = *LabSpread;
    for (int r = 1; r <= s.MaxRows(); ++r) {
      rooms_small::Set_Back(s, r, 5, vbWhite);
      s.SetText(r, 6, QString());
      s.SetText(r, 7, QString());
    }
    // Narrowing the grid to 10 columns drops what stood in 11 to 20, and widening it brings them
    // back empty.
    s.SetMaxCols(10);
    s.SetMaxCols(20);
    // the free columns come back untitled: blank, not the grid's column letters
    for (int c = 11; c <= 20; ++c)
      if (s.GetText(0, c).isEmpty()) s.SetText(0, c, QStringLiteral(" "));
  }
  LabMask[1]->SetText(Room_Today());
  Text1->clear();
  // The number stays but is selected, so the next typing replaces it.
  LabMask[0]->selectAll();
  WaitList_Refresh(Room_Today());
  // With the order-only box ticked the rows belong to the earlier patient's orders and are
  // emptied. PastView_Load reads the complete list again for the next one.
  if (xray && ChkOrder->isChecked()) LabSpread->ClearRange(1, 1, LabSpread->MaxRows(), LabSpread->MaxCols(), true);
  setWindowTitle(xray ? QStringLiteral("Xray") : def_.caption);
}

// Enter opens the patient from either box; Down moves on to the name from the number box only.
void FrmRoom::LabMask_KeyDown(int index, int keyCode) {
  if (keyCode == vbKeyReturn) return Open_Patient();
  if (index == 0 && keyCode == vbKeyDown) Text1->setFocus();
}

// Opens the patient and day in the two boxes. Date and number are checked first, and a refusal
// goes to Shown_Reopen. After that the person's data, the results and the age follow, in that
// order, since the later steps read what the person lookup filled in.
void FrmRoom::Open_Patient() {
  const QString chartNo = Trim(LabMask[0]->Text());
  if (chartNo.isEmpty()) return;
  if (!Real_Day(Trim(LabMask[1]->Text()))) {
    Msg_Box(QStringLiteral("진료일자가 올바르지 않습니다."), vbExclamation);
    Shown_Reopen();
    return;
  }
  if (!Room_Patient_Show(chartNo)) {
    Msg_Box(QStringLiteral("등록되지 않은 챠트번호입니다."), vbExclamation);
    Shown_Reopen();
    return;
  }
  // Number and date are remembered only when both have passed, so this pair is one that could be
  // opened and Shown_Reopen can go back to it.
  shownChart_ = chartNo;
  shownDate_ = Trim(LabMask[1]->Text());
  // another patient's room statuses must not move this visit's status
  if (!statusKnown_ || statusChart_ != chartNo) Room_Status_Clear();
  // From here the statuses belong to this number: opening the same patient again, for example on
  // another day, does not clear them.
  statusChart_ = chartNo;
  statusKnown_ = true;
  // the results, the x-ray history
  if (def_.kind == RoomKind::Lab) Room_Yield();
  Room_Results_Load(this);
  if (def_.kind == RoomKind::Xray) Xray_History_Load(chartNo);
  // the age on the panel
  QString today = Clock_Today().toString(QStringLiteral("yyyy-MM-dd"));
  // The panel shows six digits, a hyphen and the rest. Left takes characters 1 to 6 and Mid starts
  // at character 8, which leaves out the hyphen at place 7 and gives the number in one piece.
  const QString panel = SSPanel1->text();
  int32_t days = 0;
  SSPanel2->setText(Age_Text(today, Left(panel, 6) + Mid(panel, 8), Rec_Person.gb[3], days));
  // The focus leaves the number box, so that going back to it counts as the start of a new
  // patient.
  LabSpreadView->setFocus();
}

// An unknown number or a date that is no date changes no patient's data: the boxes get back the number and date of the
// patient still on screen, and he is opened again whole (the box's focus emptied his name and rows).
void FrmRoom::Shown_Reopen() {
  const QString chartNo = shownChart_, date = shownDate_;
  // With no patient opened before, there is nothing to go back to, and the boxes keep what was
  // typed for correction.
  if (chartNo.isEmpty()) return;
  // Open_Patient calls this method again when it fails. With the number emptied, that second call
  // returns at the test above, so the two cannot go on calling each other.
  shownChart_.clear();  // a patient removed meanwhile is not tried again
  LabMask[0]->SetText(chartNo);
  LabMask[1]->SetText(date);
  Open_Patient();
}

// Looks the person up and fills name, title and resident number from the global record. If none is
// found it returns false before any field on screen has changed.
bool FrmRoom::Room_Patient_Show(const QString& chartNo) {
  if (!Find_Data(17, Trim(chartNo), Db_Person + QStringLiteral(".mdb"), 1)) return false;
  Text1->setText(Trim(Rec_Person.Nm));
  setWindowTitle((def_.kind == RoomKind::Xray ? QStringLiteral("Xray") : def_.caption) + QStringLiteral(" Tel:") + Trim(Rec_Person.Tel) + QStringLiteral(" Addr:") +
                 Trim(Rec_Person.Addr1) + QLatin1Char(' ') + Trim(Rec_Person.Addr2));
  const QString id = Trim(Rec_Person.Id).remove(QLatin1Char('-'));
  // More than six digits are shown as six, a hyphen and at most seven more; a shorter number is
  // shown as it is, without a hyphen. Open_Patient relies on this form when it takes the hyphen
  // out again.
  SSPanel1->setText(id.size() > 6 ? id.left(6) + QLatin1Char('-') + id.mid(6, 7) : id);
  return true;
}

void FrmRoom::Room_TempClear(int n) {
  Spread& t = *TempSpread[n];
  // Row -1 with column -1 addresses the whole sheet. The rows are then set to none, because the
  // row count is what tells whether a visit was loaded.
  t.SetRow(-1);
  t.SetCol(-1);
  t.SetAction(Spread::ActionClear);
  t.SetMaxRows(0);
}

// Remembers the name at entry, so that Text1_KeyDown can tell a newly typed name from one that was
// only passed through.
void FrmRoom::Text1_GotFocus() { nameAtFocus_ = Trim(Text1->text()); }

void FrmRoom::Text1_KeyDown(int keyCode) {
  if (keyCode == vbKeyUp) {
    LabMask[0]->setFocus();
    return;
  }
  if (keyCode != vbKeyReturn) return;
  const QString name = Trim(Text1->text());
  // Enter on an unchanged name starts no search, so the patient on screen is not replaced by
  // accident.
  if (name == nameAtFocus_) return;
  Sel_Name = name;
  Sel_Code.clear();
  PerList_Show(this);
  if (Trim(Sel_Code).isEmpty()) return;
  LabMask[0]->setFocus();
  // Called directly, since the focus event may not have come. The chosen number is written after
  // the clearing, and then the patient is opened.
  LabMask_GotFocus(0);
  Room_Yield();
  LabMask[0]->SetText(Trim(Sel_Code));
  Open_Patient();
}

void FrmRoom::SSMonth1_DblClick(const QDate& day) {
  const QString d = day.toString(QStringLiteral("yyyyMMdd"));
  // A double click on the day already shown would only empty the window and load the same data
  // again.
  if (d == Trim(LabMask[1]->Text())) return;
  const QString chartNo = LabMask[0]->Text();
  LabMask_GotFocus(0);
  LabMask[0]->SetText(chartNo);
  // The day goes in after LabMask_GotFocus, which has just set the box to today; in the other
  // order the chosen day would be lost.
  LabMask[1]->SetText(d);
  Open_Patient();
}

// Reads the lab's visits for the phone list, one waiting-list database per year, from the year of
// the first visit to this year. The rows of all years follow one another in one grid.
void FrmRoom::Phone_List_Load() {
  if (!TelHakSp) return;
  Sp_BlockAction(*TelHakSp, -1, -1, -1, -1, 12, 500, 1, 1);
  const int thisYear = Clock_Today().year();
  const QString s19 = Setting_FirstVisitDate();
  // A date of ten characters such as "2019-03-02" gives 2019. Any other length limits the list to
  // this year.
  const int firstYear = s19.size() == 10 ? int(Val(s19.left(4))) : thisYear;
  QString sql = QStringLiteral("select code, ymd, nm, tt2, sw5 from list where ");
  QVariantList args;
  const int k0 = TelHakCobo[0]->currentIndex(), k1 = TelHakCobo[1]->currentIndex();
  // Index 0 means all, which still leaves out visits whose state is none of 1, 2 and 3. The second
  // combo works likewise: 1 asks for a set flag, 2 for a cleared one, and 0 adds no condition.
  if (k0 >= 1 && k0 <= 3) {
    sql += QStringLiteral("tt2 = ?");
    args << QString::number(k0);
  } else {
    sql += QStringLiteral("(tt2 = '1' or tt2 = '2' or tt2 = '3')");
  }
  if (k1 == 1) sql += QStringLiteral(" and sw5 = 1");
  if (k1 == 2) sql += QStringLiteral(" and sw5 = 0");
  sql += QStringLiteral(" order by [key]");
  int row = 0;
  for (int y = firstYear; y <= thisYear; ++y) {
    const QString path = Setting_WaitingDb() + QString::number(y) + QStringLiteral(".mdb");
    // A year without a file is skipped, while a file that cannot be read ends the listing with the
    // rows gathered so far.
    if (!File_Exists(path)) continue;
    ListRows rs;
    int failures = 0;
    if (!List_ReadRows(path, sql, args, &rs, &failures)) return;
    for (size_t i = 0; i < rs.rows.size(); ++i) {
      ++row;
      // The grid starts with 500 rows and grows by one whenever the visits go beyond that.
      if (row > TelHakSp->MaxRows()) TelHakSp->SetMaxRows(row);
      const QString ymd = Trim(rs.At(i, rs.Col(QStringLiteral("ymd"))).toString());
      // "20240305" becomes "2024-03-05". TelHakSp_Change and TelHakSp_DblClick count on these ten
      // characters and take the hyphens out again.
      TelHakSp->SetText(row, 1, ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2));
      TelHakSp->SetText(row, 2, Trim(rs.At(i, rs.Col(QStringLiteral("nm"))).toString()));
      TelHakSp->SetText(row, 3, rs.At(i, rs.Col(QStringLiteral("sw5"))).toString());
      const int st = int(Val(rs.At(i, rs.Col(QStringLiteral("tt2"))).toString()));
      // The stored state serves as an index into the combo, so "2" shows the text of its third
      // entry, "2.검사완료".
      TelHakSp->SetText(row, 4, TelHakCobo[0]->itemText(st));
      TelHakSp->SetText(row, 5, Trim(rs.At(i, rs.Col(QStringLiteral("code"))).toString()));
    }
  }
}

void FrmRoom::TelHakSp_Change(int col, int row) {
  // Column 3 is the phone flag, the only one stored; edits in other columns stay in the grid.
  if (col != 3 || row < 1) return;
  const QString d = TelHakSp->GetText(row, 1);
  const QString chartNo = Trim(TelHakSp->GetText(row, 5));
  if (d.size() != 10 || chartNo.isEmpty()) return;
  // The visit is found again from what the row shows. "2024-03-05" with chart number 123 leads to
  // the file 2024.mdb and the key "20240305123".
  const QString ymd = QString(d).remove(QLatin1Char('-'));
  const QString path = Setting_WaitingDb() + ymd.left(4) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return;
  DbError err;
  int changed = 0;
  const bool stored = Data_Transact(path,
                                    [&](Database& db, DbError* e) {
                                      if (!db.Exec(QStringLiteral("update list set sw5 = ? where key = ?"),
                                                   {int(Val(TelHakSp->GetText(row, 3))), ymd + chartNo}, e))
                                        return false;
                                      // An update that meets no row is not an error for the
                                      // database, so the count is kept to tell a stored flag from
                                      // a visit that is gone.
                                      changed = db.Changes();
                                      return true;
                                    },
                                    &err);
  // a flag the grid shows but the file does not keep is told
  if (!stored) {
    Msg_Box(path + QStringLiteral(" 데이타베이스 확인\n") + err.text, vbExclamation);
  } else if (changed == 0) {
    // the visit was deleted since the list was read: nothing was written, and the list is read again
    Msg_Box(Trim(TelHakSp->GetText(row, 2)) + QStringLiteral(" (챠트번호 ") + chartNo + QStringLiteral(")의 ") + d +
                QStringLiteral(" 접수가 목록을 읽은 뒤 삭제되었습니다.\n표시를 저장하지 않았습니다."),
            vbExclamation);
    Phone_List_Load();
  }
}

void FrmRoom::TelHakSp_DblClick(int, int row) {
  if (row < 1) return;
  const QString d = TelHakSp->GetText(row, 1), chartNo = Trim(TelHakSp->GetText(row, 5));
  if (d.size() < 10 || chartNo.isEmpty()) return;
  // Clearing comes first and resets the date to today; number and date of the row, read above, go
  // in after it.
  LabMask_GotFocus(0);
  LabMask[0]->SetText(chartNo);
  LabMask[1]->SetText(QString(d).remove(QLatin1Char('-')));
  Open_Patient();
}

// --- the item grid ------------------------------------------------------------------------------

void FrmRoom::LabSpread_Click(int col, int row) {
  if (def_.kind == RoomKind::Xray) {
    Xray_PanelsHide();
    if (mode_ == 3 && row == 0 && ExtUseOn) return ExtUse_OpenSetting();
  }
  if (row < 1 || col != 5 || LabSpread->OperationMode() != Spread::OperationModeReadOnly) return;
  if (mode_ == 0) Room_Mark_Click(*LabSpread, col, row);
  if (mode_ == 2) Room_Routine_Compose(Routines(), row);
}

// Bundles references to the window's own three grids, so the routine functions change what is on
// screen.
RoomRoutineGrids FrmRoom::Routines() const { return {*LabRoutineSpread[0], *LabRoutineSpread[1], *LabSpread}; }

void FrmRoom::SSCommand5_Click() { Room_Routine_Save(Routines(), Room_DbPath(def_)); }

void FrmRoom::SSCommand6_Click() { Room_Routine_Delete(Routines(), Room_DbPath(def_)); }

void FrmRoom::LabSpread_Change(int col, int row) {
  // Column 10 is the therapist in physical therapy and has its own way of being stored. Otherwise
  // columns 1 to 8 describe the item; a change in column 9, the result, is not sent to the item
  // master.
  if (def_.kind == RoomKind::Physio && col == 10) return Room_Therapist_Change(ItemGrids(), Room_DbPath(def_), row, this);
  if (col >= 1 && col <= 8) Room_Item_Change(ItemGrids(), Room_DbPath(def_), col, row, this);
}

void FrmRoom::LabSpread_LeaveCell(int, int row, int newCol, int newRow) {
  // The step to the next entry cell is a matter of the lab, and of entry mode only, where results
  // are typed one after another.
  if (def_.kind != RoomKind::Lab || mode_ != 1) return;
  Room_Entry_Leave(*LabSpread, row, newCol, newRow);
}

void FrmRoom::LabSpread_DblClick(int col, int row) {
  if (def_.kind == RoomKind::Lab) Room_ColumnView(*LabSpread, col, row);
}

// Offers the choices that belong to a cell while orders are being marked: the count list for
// column 6 and, in the x-ray room, the usage texts for column 7 and the extended examination for
// column 5. The lab has none of them.
void FrmRoom::LabSpread_RightClick(int col, int row) {
  if (def_.kind == RoomKind::Lab) return;
  if (def_.kind == RoomKind::Xray && row >= 1 && mode_ == 0) {
    if (col == 7) return Xray_Usage_Show(row, col);
    if (col == 5) {
      if (ExtUseOn) ExtUse_OpenOrder(row);
      return;
    }
  }
  if (row < 1 || col != 6 || mode_ != 0) return;
  SSPanel4->show();
  SSPanel4->raise();
  // The arguments are row, then column. List1_Click reads the active cell back to know where the
  // chosen count belongs.
  LabSpread->SetActiveCell(row, 6);
}

void FrmRoom::CountPanel_Move(int y) {
  // beside the count column, its top at the grid's top plus the pointer's height in the grid
  const int x = LabSpreadView->columnViewportPosition(5) + LabSpreadView->columnWidth(5);
  QPoint at = LabSpreadView->viewport()->mapTo(this, QPoint(x, y));
  // Keeps the panel within the window: at a window width of 800 and a panel width of 60, x ends
  // between 0 and 740. The inner qMax keeps the upper bound from falling below 0 in a window
  // smaller than the panel.
  at.setX(qBound(0, at.x(), qMax(0, width() - SSPanel4->width())));
  at.setY(qBound(0, at.y(), qMax(0, height() - SSPanel4->height())));
  SSPanel4->move(at);
}

void FrmRoom::LabHeadSpread_Click(int, int row, bool right) {
  // The find moves to the group's place in the item grid and returns its row; a result of 0 or
  // less means that no such row exists. The right button then goes on as if the item's name had
  // been clicked.
  const int found = Room_HeadIndex_Find(*LabSpread, *LabHeadSpread, row);
  if (found <= 0 || !right) return;
  if (Trim(LabSpread->GetText(found, 1)).isEmpty()) return;
  LabSpread_Click(5, found);
}

// Sees keys and focus changes of the boxes, the name field and the two grid views before they do.
// Keys of the whole window come first, then those of the single box; returning true ends the event
// here.
bool FrmRoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = Vb_KeyCode(k);
    const int shift = Vb_Shift(k);
    // the window sees its keys before its controls
    if ((key == 'I' && shift == 2) || key == vbKeyF1) {
      Form_KeyDown(key, shift);
      return true;
    }
    if (key == vbKeyEscape) {
      Form_KeyDown(key, shift);
      return true;
    }
    // the x-ray room keeps the worklist row's department and consulting room for its imaging orders
    if (def_.kind == RoomKind::Xray && (watched == LabMask[0] || watched == LabMask[1])) {
      // Taken on every key in the two boxes, so the values are those of the worklist row active
      // when the patient is opened from the keyboard.
      const int active = ChtDeGi->ActiveRow();
      pickGb2_ = Sp_GetText(*ChtDeGi, int16_t(active), 3);
      pickGb5_ = Sp_GetText(*ChtDeGi, int16_t(active), 4);
    }
    for (int i = 0; i < 2; ++i)
      if (watched == LabMask[i] && (key == vbKeyReturn || key == vbKeyDown)) {
        LabMask_KeyDown(i, key);
        // Enter is used up here, as the dialog could otherwise also press a default button with
        // it. Down is passed on to the box as well.
        return key == vbKeyReturn;
      }
    if (watched == Text1 && (key == vbKeyReturn || key == vbKeyUp)) {
      Text1_KeyDown(key);
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    // Coming back to the box from a message or another window, or from a list, is no entry into it:
    // the patient shown (opened again after a refused number) must not be emptied by it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return QDialog::eventFilter(watched, event);
    if (watched == LabMask[0]) LabMask_GotFocus(0);
    if (watched == Text1) Text1_GotFocus();
  }
  return QDialog::eventFilter(watched, event);
}

// --- the x-ray room -----------------------------------------------------------------------------

namespace {
const QString kPacsIni = QStringLiteral("PACS.ini");
}  // namespace

void FrmRoom::Xray_Build() {
  // The cast holds because Build gave the window a QVBoxLayout before calling this method.
  auto* top = static_cast<QVBoxLayout*>(layout());
  auto* row = new QHBoxLayout;
  ChkOrder = new QCheckBox(QStringLiteral("오더만"), this);
  ChkOrder->setObjectName(QStringLiteral("ChkOrder"));
  connect(ChkOrder, &QCheckBox::clicked, this, &FrmRoom::ChkOrder_Click);
  row->addWidget(ChkOrder);
  SSCommand7 = new QPushButton(QStringLiteral("챠트"), this);
  SSCommand7->setObjectName(QStringLiteral("SSCommand7"));
  connect(SSCommand7, &QPushButton::clicked, this, &FrmRoom::SSCommand7_Click);
  row->addWidget(SSCommand7);
  ButtonXrayReport = new QPushButton(QStringLiteral("소견서"), this);
  ButtonXrayReport->setObjectName(QStringLiteral("ButtonXrayReport"));
  connect(ButtonXrayReport, &QPushButton::clicked, this, &FrmRoom::ButtonXrayReport_Click);
  row->addWidget(ButtonXrayReport);
  static const char* const kPacs[4] = {"New Order", "Select Cancel", "All Cancel", "Rpt"};
  for (int i = 0; i < 4; ++i) {
    SSCmdPacs[i] = new QPushButton(QString::fromLatin1(kPacs[i]), this);
    SSCmdPacs[i]->setObjectName(QStringLiteral("SSCmdPacs_%1").arg(i));
    // The index tells SSCmdPacs_Click which of the four buttons was pressed, so it must follow the
    // order of the names above.
    connect(SSCmdPacs[i], &QPushButton::clicked, this, [this, i] { SSCmdPacs_Click(i); });
    row->addWidget(SSCmdPacs[i]);
  }
  cmbPacsEq = new QComboBox(this);
  cmbPacsEq->setObjectName(QStringLiteral("cmbPacsEq"));
  row->addWidget(cmbPacsEq);
  top->addLayout(row);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  BangSpread5 = new Spread(10, 4, this);
  BangSpread5->setObjectName(QStringLiteral("BangSpread_5"));
  spPacsOrder = new Spread(0, 5, this);
  spPacsOrder->setObjectName(QStringLiteral("spPacsOrder"));
  const QStringList heads{QStringLiteral("Chart Number"), QStringLiteral("Access Number"), QStringLiteral("Mod"), QStringLiteral("Name"),
                          QStringLiteral("S")};
  for (int c = 0; c < heads.size(); ++c) spPacsOrder->SetText(0, c + 1, heads[c]);
  // Row -1 with column 5 makes the whole last column check boxes, including rows that are added
  // later by the order list.
  spPacsOrder->SetRow(-1);
  spPacsOrder->SetCol(5);
  spPacsOrder->SetCellType(CellType::CheckBox);
  SSTab1->addTab(new SpreadView(BangSpread5, SSTab1), QStringLiteral("REPORT"));
  spPacsOrderView = new SpreadView(spPacsOrder, SSTab1);
  SSTab1->addTab(spPacsOrderView, QStringLiteral("PACS ORDER LIST"));
  // the phrase pick list beside the report tabs: code, group, phrase, code and group as loaded
  BangSelectSpread = new Spread(10, 5, this);
  BangSelectSpread->setObjectName(QStringLiteral("BangSelectSpread"));
  const QStringList selHeads{QStringLiteral("Code"), QStringLiteral("G"), QStringLiteral("상용구"), QStringLiteral("Code"), QStringLiteral("G")};
  for (int c = 0; c < selHeads.size(); ++c) BangSelectSpread->SetText(0, c + 1, selHeads[c]);
  BangSelectSpread->SetColHidden(4, true);
  BangSelectSpread->SetColHidden(5, true);
  // The pick list is for choosing with a click; read-only mode keeps a click from opening a cell
  // for typing.
  BangSelectSpread->SetOperationMode(Spread::OperationModeReadOnly);
  BangSelectSpreadView = new SpreadView(BangSelectSpread, this);
  auto* reportRow = new QHBoxLayout;
  reportRow->addWidget(SSTab1, 2);
  reportRow->addWidget(BangSelectSpreadView, 1);
  top->addLayout(reportRow);
  connect(BangSpread5, &Spread::Change, this, &FrmRoom::BangSpread5_Change);
  connect(BangSelectSpread, &Spread::Click, this, &FrmRoom::BangSelectSpread_Click);
  connect(BangSelectSpread, &Spread::Change, this, &FrmRoom::BangSelectSpread_Change);
  connect(spPacsOrder, &Spread::RightClick, this, [this](int type, int c, int r, int, int) {
    if (type == 0) spPacsOrder_RightClick(c, r);
  });
  // Only made here. Xray_Load sets the interval and starts it if the setting asks for repeated
  // reading.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &FrmRoom::Timer1_Timer);
  // The report grid is reachable under two names, as a member of its own and as number 5 of the
  // array; both mean the same grid.
  BangSpread[5] = BangSpread5;
  Xray_ListsBuild();
}

// Reads the x-ray room's settings and lists: the order-only box, the imaging equipment, the order
// list, fees and usage texts. `loading_` is set meanwhile, so ChkOrder_Click opens no patient and
// stores nothing.
void FrmRoom::Xray_Load() {
  loading_ = true;
  ChkOrder->setChecked(Val(ChartIni_Get(QStringLiteral("방사선"), QStringLiteral("오더"), QStringLiteral("0"))) != 0);
  SSTab1->setCurrentIndex(0);
  // the imaging system's equipment, up to the first missing key
  cmbPacsEq->clear();
  // The product's name is also the name of the ini section that holds its equipment. An empty name
  // means that no imaging system is set up, and later steps test for that.
  pacsProduct_ = Trim(Ini_Get(kPacsIni, QStringLiteral("pacs"), QStringLiteral("product"), QString()));
  if (!pacsProduct_.isEmpty()) {
    // A default that no real entry would hold tells a missing key from one that is present but
    // empty. With eq1, eq2 and eq4 in the file, the loop stops at eq3 and lists two.
    const QString missing = QStringLiteral("\x01");
    for (int n = 1;; ++n) {
      const QString eq = Ini_Get(kPacsIni, pacsProduct_, QStringLiteral("eq") + QString::number(n), missing);
      if (eq == missing) break;
      cmbPacsEq->addItem(eq);
    }
    if (cmbPacsEq->count() > 0) cmbPacsEq->setCurrentIndex(0);
  }
  // without the imaging order database beside the x-ray database there is nothing to order
  const QString s73 = Setting_XrayDb();
  // The test needs a path with a folder in it. A setting without a backslash names no folder to
  // look in, and the buttons then stay enabled.
  const bool noPacs = s73.contains(QLatin1Char('\\')) && !File_Exists(Path_Folder(s73) + QStringLiteral("\\pacs.mdb"));
  for (QPushButton* b : SSCmdPacs) b->setEnabled(!noPacs);
  spPacsOrderView->setEnabled(!noPacs);
  spPacsOrder->SetMaxRows(0);
  if (!noPacs) Xray_PacsList_Load();
  Xray_Past_Load();
  // the item tabs' lists: fee and material layouts, the examinations' newest fees, the usage texts
  Load_Layout(*BangSpread[0], QStringLiteral("c:\\qel\\ss_tab\\bangsp0.ss2"));
  Load_Layout(*BangSpread[1], QStringLiteral("c:\\qel\\ss_tab\\bangsp1.ss2"));
  feeTabsPending_ = true;
  Xray_ExamFees_Refresh();
  Xray_Usage_Read();
  ExtUseOn = ExtUse_Available() ? 1 : 0;
  loading_ = false;
  Timer1->stop();
  // The period is set in seconds and the timer counts milliseconds, so 90 becomes 90000. Without
  // the setting the timer stays stopped, and the list is read on request only.
  if (Setup_YesLead(Setting_WaitingKeepReading())) {
    // the whole period, however long (a 16-bit timer could not hold more than 65 seconds)
    Timer1->setInterval(List_RefreshPeriod() * 1000);
    Timer1->start();
  }
}

void FrmRoom::Xray_ReportTab() {
  if (pacsProduct_.isEmpty()) return;
  // "1" selects the report tab and "2" the order list; any other value, or a missing one, leaves
  // the tab the user chose.
  const QString o = Trim(Ini_Get(kPacsIni, pacsProduct_, QStringLiteral("option1"), QString()));
  if (o == QLatin1String("1")) SSTab1->setCurrentIndex(0);
  if (o == QLatin1String("2")) SSTab1->setCurrentIndex(1);
}

void FrmRoom::ChkOrder_Click() {
  // The patient is opened again so that the grid follows the new choice, and the choice is then
  // kept for the next start.
  if (loading_ || !ChkOrder) return;
  Open_Patient();
  ChartIni_Put(QStringLiteral("방사선"), QStringLiteral("오더"), ChkOrder->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrmRoom::Timer1_Timer() {
  if (!Timer1) return;
  // stopped while it refreshes, so that no refresh overlaps another
  Timer1->stop();
  WaitList_Refresh(Trim(LabMask[1]->Text()));
  // A window closed while the refresh ran must not start reading again, hence the test before the
  // restart.
  if (!unloaded_) Timer1->start();
}

// Sorts the x-ray grid's right clicks by kind: 0 is the press, 1 the release, 2 a further kind
// that reloads the template when it falls on the header. Item rows answer to the press.
void FrmRoom::Xray_RightClick(int kind, int col, int row) {
  // the release of a single right click does nothing here
  if (kind == 1) return;
  if (kind == 0) SSPanel4->hide();
  if (mode_ != 0) return;
  if (row == 0) {
    if (kind == 2) {
      Template_ReloadTold(*LabSpread, kXrayTemplate);
    } else if (kind == 0) {
      // The first press on the header begins the adjusting and saves nothing; the second ends it
      // and replaces the layout file. Columns can be set between the two.
      layoutAdjust_ = !layoutAdjust_;
      if (!layoutAdjust_) {
        // the layout is kept without the items; they come back with the next reload
        Kill_IfExists(kXrayLayout);
        // Setting the rows to 0 and back to 50 drops their contents, so the saved file carries
        // columns and headings but no items.
        LabSpread->SetMaxRows(0);
        LabSpread->SetMaxRows(50);
        LabSpread->SaveToFile(kXrayLayout);
      }
    }
    return;
  }
  if (kind == 0) LabSpread_RightClick(col, row);
}

// --- x-ray report lines ----------------------------------------------------------------------------

namespace {
constexpr int kLastHistoryNo = 9999;  // the number is four digits in the key
}  // namespace

// Stores one report line for a patient's day and returns how it went. An empty `keptKey` means a
// new line; otherwise the line is rewritten in place only if its stored text still equals
// `keptNae`. A line that was changed or erased elsewhere is stored under a new number instead, and
// the caller learns this from StoredAsNew.
HistoryStore History_Line_Store(const QString& path, const QString& date, const QString& chartNo, int wantNo,
                                const QString& text, const QString& keptKey, const QString& keptNae, QString* key,
                                int* no) {
  // The sign after the chart number ends it clearly. For the day 20240305, chart 12 gives
  // "2024030512^", which is no beginning of chart 123's "20240305123^0001".
  const QString stem = date + chartNo + QLatin1Char('^');
  // Padding to four digits keeps the keys equally long: number 12 gives Right("000012", 4), that
  // is "0012".
  auto keyOf = [&](int n) { return stem + Right(QStringLiteral("0000") + QString::number(n), 4); };
  bool asNew = false, full = false;
  int taken = 0;
  // Both steps exist before the functions are set, because the first one writes the key into the
  // second. Save_Joint runs them within this call, so the local variables they refer to are still
  // there.
  std::vector<JointStep> steps(2);
  // The line's key is settled inside the write lock, so no desk's line is written over: a kept line
  // only while it is still as read, any other under a number no line holds.
  steps[0] = JointStep{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                         const QString table = schema + QStringLiteral(".history");
                         if (!keptKey.isEmpty()) {
                           const QVariant nae =
                               db.Scalar(QStringLiteral("SELECT Nae FROM ") + table + QStringLiteral(" WHERE key = ?"),
                                         {keptKey}, e);
                           if (e->Failed()) return false;
                           // Blanks at the end are ignored in the comparison, so text padded by
                           // the grid or the file does not count as a change.
                           if (nae.isValid() && !nae.isNull() && RTrim(nae.toString()) == RTrim(keptNae)) {
                             steps[1].key = keptKey;
                             taken = int(Val(Trim(keptKey).right(4)));
                             return true;
                           }
                           asNew = true;  // changed or erased at another desk meanwhile
                         }
                         QSet<int> used;
                         int highest = 0;
                         Query q(db, QStringLiteral("SELECT key FROM ") + table + QStringLiteral(" WHERE substr(key, 1, ?) = ?"));
                         q.BindAll({int(stem.size()), stem});
                         while (q.Next()) {
                           const int n = int(Val(Trim(q.Value(0).toString()).mid(stem.size())));
                           used.insert(n);
                           highest = std::max(highest, n);
                         }
                         if (q.Error().Failed()) {
                           *e = q.Error();
                           return false;
                         }
                         // a kept line gone elsewhere goes after its old number too, so it reads as new
                         if (asNew) taken = std::max(highest, int(Val(Trim(keptKey).right(4)))) + 1;
                         else if (wantNo >= 1 && wantNo <= kLastHistoryNo && !used.contains(wantNo)) taken = wantNo;
                         else taken = highest + 1;
                         // A fifth digit would not fit the key. The step fails, which ends the
                         // joint save, and `full` lets the caller tell this from a database
                         // failure.
                         if (taken > kLastHistoryNo) {
                           full = true;
                           return false;
                         }
                         steps[1].key = keyOf(taken);
                         return true;
                       }};
  // Fills the record only after the first step has settled the key, and takes the line's number
  // from the key's last four characters. The text is cut to 100 characters.
  steps[1] = JointStep{path, 55, QString(), 1, {}, [&] {
                         Clear_History55();
                         Rec_History55.Key = steps[1].key;
                         Rec_History55.code = chartNo;
                         Rec_History55.YMD = date;
                         Rec_History55.No = Right(Trim(steps[1].key), 4);
                         Rec_History55.Nae = text.left(100);
                       }};
  const int16_t r = Save_Joint(steps);
  if (r != 0) return full ? HistoryStore::Full : HistoryStore::Failed;
  // Key and number are handed back after a successful save only, and a caller not interested may
  // pass null.
  if (key) *key = steps[1].key;
  if (no) *no = taken;
  return asNew ? HistoryStore::StoredAsNew : HistoryStore::Stored;
}

// Erases a report line only while it still holds the text the user saw. A line that is missing or
// reads differently gives Changed, and nothing is deleted.
HistoryErase History_Line_Erase(const QString& path, const QString& key, const QString& nae) {
  bool same = false;
  DbError e;
  const bool read = Data_Read(
      path,
      [&](Database& db) {
        const QVariant v = db.Scalar(QStringLiteral("SELECT Nae FROM history WHERE key = ?"), {key}, &e);
        same = v.isValid() && !v.isNull() && RTrim(v.toString()) == RTrim(nae);
      },
      &e);
  // A failed read is reported as such and not as a changed line, because `same` is then false
  // without having been compared.
  if (!read || e.Failed()) return HistoryErase::Failed;
  if (!same) return HistoryErase::Changed;
  // the store's erase keeps the deletion log of history lines
  return Erase_Data(55, key, path, 1) > 0 ? HistoryErase::Failed : HistoryErase::Erased;
}

// --- openers ------------------------------------------------------------------------------------

std::unique_ptr<FrmRoom> Room_Make(RoomKind kind, QWidget* parent) {
  // Gives each kind its own window class, all of them used through FrmRoom. A value that is none
  // of the four gives a null pointer.
  switch (kind) {
    case RoomKind::Lab: return std::make_unique<FrmLab>(parent);
    case RoomKind::Physio: return std::make_unique<FrmMulRi2>(parent);
    case RoomKind::Cast: return std::make_unique<FrmCast2>(parent);
    case RoomKind::Xray: return std::make_unique<FrmXray>(parent);
  }
  return nullptr;
}

// Opens a room by its caption and returns when the window has closed. Form_Load must come before
// the showing, because the first show expects the grids prepared and the pending flag set.
void Room_Window_Show(const QString& room, QWidget* parent) {
  const RoomDef* def = Room_ByCaption(room);
  if (!def) {
    Msg_Box(kNotReady, vbInformation, room);
    return;
  }
  std::unique_ptr<FrmRoom> w = Room_Make(def->kind, parent);
  w->Form_Load();
  // If the window was already unloaded during its loading, it is not shown at all.
  if (w->Unloaded()) return;
  Show_Modal(w.get());
  // Covers every way the dialog may have ended; if the settings are already stored, the call does
  // nothing.
  w->Form_Unload();
}

}  // namespace qel
