/*
 * Builds the main reception window and routes its events. The constructor creates the controls,
 * hands the two waiting grids and the timer to the shared list state Wait, publishes the window's
 * values to the waiting-system messages, and only then connects the signals. An application-wide
 * event filter turns key presses and focus changes into calls of per-control handlers, with
 * entered_ remembering the control entered last. Clicks in the waiting lists go through hooks
 * built by Wait_Hooks, and choosing a patient there leads to Patient_Open, which runs the same
 * lookup as Enter in the chart-number box. The destructor withdraws what was published.
 */
#include "reception/card_device.h"
#include "reception/frmperson.h"
#include "reception/frm_credit.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUdpSocket>
#include <QVBoxLayout>

#include "core/jumin.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/io/serial_device.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/card_nhic_handover.h"
#include "reception/relay_reply.h"
#include "reception/chart_cover_menu.h"
#include "reception/reception_searches.h"
#include "reception/frmperson_form.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_layouts.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/visit_write.h"
#include "reception/wait_edit.h"
#include "reception/waitsys.h"
#include "reception/reception_small.h"

namespace qel {

namespace {


// Sets two palette roles because text fields take their background from Base while buttons and
// closed combo boxes may take it from Button. Unpaint undoes it.
void Paint(QWidget* w, VbColor color) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, To_QColor(color));
  p.setColor(QPalette::Button, To_QColor(color));
  w->setPalette(p);
}

void Unpaint(QWidget* w) {
  if (!w) return;
  // An empty palette makes the widget inherit its colours again. It also drops any other palette
  // change made to that widget.
  w->setPalette(QPalette());
}

QLabel* Panel(const QString& text, QWidget* parent, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  // Keeps a panel visible while its text is still empty.
  l->setMinimumHeight(20);
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// construction

frmperson::frmperson(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmperson"));
  // Day names, months and numbers in Korean whatever the workstation's language; the controls
  // take the window's locale.
  setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
  setWindowTitle(QStringLiteral("접수"));
  // Build comes first because the lines below copy pointers to the grids and the timer it creates.
  Build();
  form_ = PersonForm_Of(*this);
  // Wait works directly on these two grids: number 5 holds the waiting patients, number 6 those
  // waiting to pay. It only borrows the pointers; the window owns the objects.
  Wait.waitGrid = PersonSpread[5];
  Wait.payGrid = PersonSpread[6];
  Wait.Timer1 = Timer1;
  Wait.notify = [this](const QString& verb, int32_t row, const QString& text, int16_t number, int16_t flag) {
    form_->WaitList_Notify(verb, row, text, number, flag);
  };
  WaitSys_Sources(true);
  // Connected only after Build, since filling the combo boxes there changes their current index
  // and would otherwise run PersonCombo_Click on a half-built window.
  Wire();
  // Installed on the application, so eventFilter sees the events of other windows' widgets too and
  // has to sort out its own. The destructor takes it off again.
  qApp->installEventFilter(this);
}

frmperson::~frmperson() {
  // The shared endpoint is cleared only if this window set itself up as its owner; otherwise it
  // belongs to someone else and stays. qApp is tested because the application object may already
  // be gone.
  if (relayOwned_) Relay_Endpoint = nullptr;
  WaitSys_Sources(false);
  if (qApp) qApp->removeEventFilter(this);
}

// The rows the waiting-list messages read come from this window while it exists.
void frmperson::WaitSys_Sources(bool on) {
  WaitSysSources& s = WaitSys_Src;
  if (!on) {
    // The sources are global. If another window has put its own grid there meanwhile, they are its
    // sources now and must not be cleared by this one.
    if (s.personWait != PersonSpread[5]) return;
    s.personWait = s.personFamily = nullptr;
    s.personWaitTimeLayout = nullptr;
    s.chartNo = s.name = nullptr;
    s.department = s.room = nullptr;
    return;
  }
  s.personWait = PersonSpread[5];
  s.personFamily = PersonSpread[1];
  // These functions read the controls at the moment they are called, not now, so a message gets
  // the patient on screen at that time. They hold the window's pointer and must be reset before it
  // is destroyed. An empty combo box gives -1.
  s.personWaitTimeLayout = [this] { return Wait.WaitGrid_TimeLayout; };
  s.chartNo = [this] { return PersonMask[0]->Text(); };
  s.name = [this] { return PersonText[0]->text(); };
  s.department = [this] { return int16_t(PersonCombo[1]->currentIndex()); };
  s.room = [this] { return int16_t(PersonCombo[4]->currentIndex()); };
}

void frmperson::Build() {
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  SSPanel20 = Panel(QStringLiteral("접수등록"), central, "SSPanel20");
  SSPanel20->setAlignment(Qt::AlignCenter);
  left->addWidget(SSPanel20);
  left->addWidget(Build_Entry());
  SSPanel23 = Panel(QStringLiteral("추가등록"), central, "SSPanel23");
  SSPanel23->setAlignment(Qt::AlignCenter);
  left->addWidget(SSPanel23);
  left->addWidget(Build_Tabs(), 1);
  top->addLayout(left, 3);
  // Must follow Build_Entry and Build_Tabs: it makes views for grids 5 and 6, which Build_Tabs
  // creates. Build_Tabs in turn takes over two boxes made by Build_Entry.
  side_ = Build_Side();
  top->addWidget(side_, 2);
  outer->addLayout(top, 1);

  ChtComSpread = new Spread(1, 13, this);
  ChtComSpread->setObjectName(QStringLiteral("ChtComSpread"));
  ChtComSpread_Design(*ChtComSpread);
  ChtComSpreadView = new SpreadView(ChtComSpread, central);
  ChtComSpreadView->setObjectName(QStringLiteral("ChtComSpread"));
  ChtComSpreadView->setFixedHeight(34);
  ChtComSpreadView->horizontalHeader()->hide();
  ChtComSpreadView->verticalHeader()->hide();
  outer->addWidget(ChtComSpreadView);
  setCentralWidget(central);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // The panels are numbered from 1, and Status_Text and Status_Set use the same numbers. Panel 2
  // is more than display: Is_NewPatient reads its text.
  for (int p = 1; p <= 3; ++p) {
    StatusPanel[size_t(p)] = Panel(QString(), StatusBar1, "StatusBar1_Panel");
    StatusPanel[size_t(p)]->setObjectName(QStringLiteral("StatusBar1_%1").arg(p));
    StatusPanel[size_t(p)]->setMinimumWidth(p == 1 ? 60 : 90);
    StatusBar1->addPermanentWidget(StatusPanel[size_t(p)]);
  }
  setStatusBar(StatusBar1);

  SpChtPrintSet = new Spread(30, 3, this);
  SpChtPrintSet->setObjectName(QStringLiteral("SpChtPrintSet"));
  SpChtPrintSet_Design(*SpChtPrintSet);

  mnu_J1Menu = new QMenu(QStringLiteral("진료실대기자보기"), this);
  mnu_J2Menu = new QMenu(QStringLiteral("진료실변경"), this);
  // Entry 0 is every room: the filter back to all rooms, the move to no room.
  for (int i = 0; i <= 10; ++i) {
    // Entries 1 to 10 start without a caption. The index, not the text, is what Wire passes on as
    // the room.
    mnu_J1[size_t(i)] = mnu_J1Menu->addAction(i == 0 ? QStringLiteral("All") : QString());
    mnu_J1[size_t(i)]->setObjectName(QStringLiteral("mnu_J1_%1").arg(i));
    mnu_J2[size_t(i)] = mnu_J2Menu->addAction(i == 0 ? QStringLiteral("All") : QString());
    mnu_J2[size_t(i)]->setObjectName(QStringLiteral("mnu_J2_%1").arg(i));
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Only the interval is set here, one second for either timer; neither is started in Build.
  Timer1->setInterval(1000);
  Winsock1 = new QUdpSocket(this);
  Winsock1->setObjectName(QStringLiteral("Winsock1"));
  CommIF = std::make_unique<SerialDevice>();
  CommBoard = std::make_unique<SerialDevice>();
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);
  Card = std::make_unique<CardDevice>();
  resize(1280, 800);
}

// Creates every entry box, including PersonMask 4 and 5, which get no place in this grid because
// Build_Tabs moves them to its own pages. The row and column numbers set only the place on screen;
// the handlers go by array index.
QWidget* frmperson::Build_Entry() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(3);
  auto label = [&](const QString& t, int r, int c) {
    auto* l = new QLabel(t, box);
    g->addWidget(l, r, c);
    return l;
  };
  // Boxes 0 and 5, the chart number and the refund amount, have an empty mask. The date mask holds
  // Korean letters, hence fromUtf8.
  static const char* const kMasks[6] = {"", "####년##월##일", "######-#######", "&&&-&&&", "######-#######", ""};
  for (int i = 0; i < 6; ++i) {
    PersonMask[size_t(i)] = new MaskEdBox(QString::fromUtf8(kMasks[i]), box);
    PersonMask[size_t(i)]->setObjectName(QStringLiteral("PersonMask_%1").arg(i));
  }
  PersonMask[0]->setMaxLength(15);
  for (int i = 0; i < 10; ++i) {
    PersonText[size_t(i)] = new QLineEdit(box);
    PersonText[size_t(i)]->setObjectName(QStringLiteral("PersonText_%1").arg(i));
  }
  for (int i = 0; i < 6; ++i) {
    PersonCombo[size_t(i)] = new QComboBox(box);
    PersonCombo[size_t(i)]->setObjectName(QStringLiteral("PersonCombo_%1").arg(i));
  }
  // The position of an item matters: the indexes of boxes 1 and 4 are handed out as department and
  // room, and that of box 2 goes into the age calculation. Inserting or sorting items would change
  // what those numbers mean.
  PersonCombo[0]->addItems(InsClass_Items());
  PersonCombo[1]->addItems(Dept_Items());
  PersonCombo[2]->addItems(Special_Items());
  PersonCombo[3]->addItem(QStringLiteral("0.구분없음"));
  PersonCombo[4]->addItems(Room_Items());
  PersonCombo[5]->addItems(RegKind_Items());
  PersonCheck[0] = new QCheckBox(QStringLiteral("수신"), box);
  PersonCheck[0]->setObjectName(QStringLiteral("PersonCheck_0"));

  label(QStringLiteral("챠트번호"), 0, 0);
  g->addWidget(PersonMask[0], 0, 1);
  label(QStringLiteral("접수일자"), 0, 2);
  g->addWidget(PersonMask[1], 0, 3);
  label(QStringLiteral("수진자명"), 1, 0);
  g->addWidget(PersonText[0], 1, 1);
  label(QStringLiteral("주민번호"), 1, 2);
  g->addWidget(PersonMask[2], 1, 3);
  label(QStringLiteral("전화번호"), 2, 0);
  g->addWidget(PersonText[1], 2, 1);
  g->addWidget(PersonText[8], 2, 3);
  label(QStringLiteral("휴대폰"), 2, 2);
  label(QStringLiteral("주    소"), 3, 0);
  g->addWidget(PersonMask[3], 3, 1);
  g->addWidget(PersonText[2], 3, 2, 1, 2);
  g->addWidget(PersonText[3], 4, 1, 1, 3);
  label(QStringLiteral("보험구분"), 5, 0);
  g->addWidget(PersonCombo[0], 5, 1);
  label(QStringLiteral("진 료 과"), 5, 2);
  g->addWidget(PersonCombo[1], 5, 3);
  label(QStringLiteral("진료구분"), 6, 0);
  g->addWidget(PersonCombo[2], 6, 1);
  label(QStringLiteral("진 료 실"), 6, 2);
  g->addWidget(PersonCombo[4], 6, 3);
  label(QStringLiteral("접수구분"), 7, 0);
  g->addWidget(PersonCombo[3], 7, 1);
  g->addWidget(PersonCombo[5], 7, 3);
  label(QStringLiteral("E-Mail"), 8, 0);
  g->addWidget(PersonText[9], 8, 1, 1, 2);
  g->addWidget(PersonCheck[0], 8, 3);

  // The Spread belongs to the window and holds the cells; the SpreadView belongs to the panel and
  // shows them. Code that fills a grid therefore needs no view.
  PersonSpread[0] = new Spread(5, 7, this);
  PersonSpread[0]->setObjectName(QStringLiteral("PersonSpread_0"));
  PersonSpread_Design(0, *PersonSpread[0]);
  PersonSpreadView[0] = new SpreadView(PersonSpread[0], box);
  PersonSpreadView[0]->setObjectName(QStringLiteral("PersonSpread_0"));
  PersonSpreadView[0]->setMinimumHeight(150);
  g->addWidget(PersonSpreadView[0], 9, 0, 1, 4);

  label(QStringLiteral("전달사항"), 10, 0);
  g->addWidget(PersonText[4], 10, 1, 1, 3);
  label(QStringLiteral("메   모"), 11, 0);
  g->addWidget(PersonText[5], 11, 1, 1, 3);
  SSPanel25 = Panel(QStringLiteral("공제번호"), box, "SSPanel25");
  SSPanel26 = Panel(QStringLiteral("공제명칭"), box, "SSPanel26");
  g->addWidget(SSPanel25, 12, 0);
  g->addWidget(PersonText[6], 12, 1);
  g->addWidget(SSPanel26, 12, 2);
  g->addWidget(PersonText[7], 12, 3);
  label(QStringLiteral("확인일자"), 13, 0);
  HakInPanel = Panel(QString(), box, "HakInPanel");
  g->addWidget(HakInPanel, 13, 1);
  label(QStringLiteral("최근내원일자"), 13, 2);
  LastYmdPanel = Panel(QString(), box, "LastYmdPanel");
  g->addWidget(LastYmdPanel, 13, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  return box;
}

QWidget* frmperson::Build_Tabs() {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // Makes grids 1 to 6, although the tabs show only 1 to 4. Grids 5 and 6 get their views in
  // Build_Side.
  for (int i = 1; i <= 6; ++i) {
    PersonSpread[size_t(i)] = new Spread(20, 8, this);
    PersonSpread[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    PersonSpread_Design(i, *PersonSpread[size_t(i)]);
  }
  auto makeView = [&](int i, QWidget* parent) {
    PersonSpreadView[size_t(i)] = new SpreadView(PersonSpread[size_t(i)], parent);
    PersonSpreadView[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    return PersonSpreadView[size_t(i)];
  };

  auto* family = new QWidget(SSTab1);
  auto* fl = new QVBoxLayout(family);
  auto* fh = new QHBoxLayout;
  fh->addWidget(new QLabel(QStringLiteral("보호자 주민등록번호"), family));
  // The box was made in the entry area and moves to this page here. It keeps its index 4, so the
  // handlers of PersonMask serve it unchanged.
  PersonMask[4]->setParent(family);
  fh->addWidget(PersonMask[4]);
  Command1 = new QPushButton(QStringLiteral("선택모드"), family);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("가계도에서 바로 접수"), family);
  Command2->setObjectName(QStringLiteral("Command2"));
  fh->addWidget(Command1);
  fh->addWidget(Command2);
  fh->addStretch(1);
  fl->addLayout(fh);
  fl->addWidget(makeView(1, family), 1);
  SSTab1->addTab(family, QStringLiteral("가계도(F9)"));
  SSTab1->addTab(makeView(2, SSTab1), QStringLiteral("기초검사(F10)"));
  SSTab1->addTab(makeView(3, SSTab1), QStringLiteral("좌우검사(F11)"));
  auto* refund = new QWidget(SSTab1);
  auto* rl = new QVBoxLayout(refund);
  rl->addWidget(makeView(4, refund), 1);
  // the refund row: 계 산, received - payable = refund, 환 불
  auto* rh = new QHBoxLayout;
  Command3 = new QPushButton(QStringLiteral("계 산"), refund);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command4 = new QPushButton(QStringLiteral("환 불"), refund);
  Command4->setObjectName(QStringLiteral("Command4"));
  // Enter in the refund amount goes on to "환 불": Enter there presses it, as Space does
  Command3->setAutoDefault(true);
  Command4->setAutoDefault(true);
  for (int i = 0; i < 3; ++i) {
    HanPanel[size_t(i)] = Panel(QString(), refund, "HanPanel");
    HanPanel[size_t(i)]->setObjectName(QStringLiteral("HanPanel_%1").arg(i));
    HanPanel[size_t(i)]->setMinimumWidth(70);
  }
  HanPanel[2]->hide();
  PersonMask[5]->setParent(refund);
  PersonMask[5]->setMinimumWidth(90);
  rh->addWidget(Command3);
  rh->addWidget(new QLabel(QStringLiteral("수납한금액"), refund));
  rh->addWidget(HanPanel[0]);
  rh->addWidget(Panel(QStringLiteral("-"), refund, "SSPanel4"));
  rh->addWidget(new QLabel(QStringLiteral("  본인    부담금"), refund));
  rh->addWidget(HanPanel[1]);
  rh->addWidget(Panel(QStringLiteral("="), refund, "SSPanel5"));
  rh->addWidget(Panel(QStringLiteral("환불액"), refund, "SSPanel8"));
  rh->addWidget(PersonMask[5]);
  rh->addWidget(Command4);
  rh->addStretch(1);
  rl->addLayout(rh);
  SSTab1->addTab(refund, QStringLiteral("환불(F12)"));
  return SSTab1;
}

QWidget* frmperson::Build_Side() {
  auto* side = new QWidget(this);
  auto* l = new QVBoxLayout(side);
  l->setContentsMargins(0, 0, 0, 0);
  SSMonth1 = new MonthCalendar(side);
  SSMonth1->setObjectName(QStringLiteral("SSMonth1"));
  SSMonth1->setMaximumHeight(200);
  l->addWidget(SSMonth1);
  SSPanel22 = Panel(QStringLiteral(" 대기자 ("), side, "SSPanel22");
  l->addWidget(SSPanel22);
  auto makeView = [&](int i) {
    PersonSpreadView[size_t(i)] = new SpreadView(PersonSpread[size_t(i)], side);
    PersonSpreadView[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    return PersonSpreadView[size_t(i)];
  };
  l->addWidget(makeView(5), 2);
  SSPanel21 = Panel(QStringLiteral(" 수납대기 ("), side, "SSPanel21");
  l->addWidget(SSPanel21);
  l->addWidget(makeView(6), 1);

  auto* buttons = new QHBoxLayout;
  // Takes the member pointer by reference, so one call creates the button, stores it in the window
  // and adds it to the row. The order of the calls below is the order on screen.
  auto button = [&](QPushButton*& b, const QString& text, const char* name) {
    b = new QPushButton(text, side);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  };
  button(ComYoung, QStringLiteral("영수증"), "ComYoung");
  button(cmdEye, QStringLiteral("안과장비연결"), "cmdEye");
  button(cmdnhic, QStringLiteral("수진자자격조회"), "cmdnhic");
  button(cmdSMS, QStringLiteral("SMS 발송"), "cmdSMS");
  button(ComCardWrite, QStringLiteral("진료카드쓰기"), "ComCardWrite");
  button(ComCardReset, QStringLiteral("진료카드초기화"), "ComCardReset");
  button(Button_Card, QStringLiteral("카드"), "Button_Card");
  button(cmdboho, QStringLiteral("수진자자격조회"), "cmdboho");
  // Without this policy the right click would not raise customContextMenuRequested, which Wire
  // connects to the login window.
  cmdboho->setContextMenuPolicy(Qt::CustomContextMenu);
  cmdEye->hide();
  cmdnhic->hide();
  ComCardWrite->hide();
  ComCardReset->hide();
  OrderCombo = new QComboBox(side);
  OrderCombo->setObjectName(QStringLiteral("OrderCombo"));
  OrderCombo->hide();
  buttons->addWidget(OrderCombo);
  buttons->addStretch(1);
  l->addLayout(buttons);

  // The past-chart panel, shown from the command bar.
  ChtPanel = new QFrame(side);
  ChtPanel->setObjectName(QStringLiteral("ChtPanel"));
  ChtPanel->setFrameShape(QFrame::Panel);
  auto* cl = new QVBoxLayout(ChtPanel);
  auto* ch = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    SlipComBo[size_t(i)] = new QComboBox(ChtPanel);
    SlipComBo[size_t(i)]->setObjectName(QStringLiteral("SlipComBo_%1").arg(i));
    ch->addWidget(SlipComBo[size_t(i)]);
  }
  // The number at the head of each caption equals the item's index, which is why "1개월" stands last
  // as 4 and not in order of length.
  SlipComBo[0]->addItems({QStringLiteral("0. 2개월"), QStringLiteral("1. 1년"), QStringLiteral("2. 2년"),
                          QStringLiteral("3. All"), QStringLiteral("4. 1개월")});
  SlipComBo[1]->addItem(QStringLiteral("00. All"));
  SlipComBo[2]->addItems({QStringLiteral("0. All"), QStringLiteral("1. 병명만"), QStringLiteral("2. 증상만"),
                          QStringLiteral("3. 처방만"), QStringLiteral("4. 병명+증상"), QStringLiteral("5. 병명+처방"),
                          QStringLiteral("6. 증상+처방"), QStringLiteral("7. 화상만")});
  SSCommand6 = new QPushButton(QStringLiteral("조회"), ChtPanel);
  SSCommand6->setObjectName(QStringLiteral("SSCommand6"));
  ch->addWidget(SSCommand6);
  cl->addLayout(ch);
  ChtSp10 = new Spread(50, 11, this);
  ChtSp10->setObjectName(QStringLiteral("ChtSp_10"));
  chtmonth = new Spread(2, 13, this);
  chtmonth->setObjectName(QStringLiteral("chtmonth"));
  PastChart_Design(*ChtSp10, *chtmonth);
  auto* monthView = new SpreadView(chtmonth, ChtPanel);
  monthView->setObjectName(QStringLiteral("chtmonth"));
  monthView->setFixedHeight(70);
  cl->addWidget(monthView);
  auto* chtView = new SpreadView(ChtSp10, ChtPanel);
  chtView->setObjectName(QStringLiteral("ChtSp_10"));
  cl->addWidget(chtView, 1);
  ChtPanel->hide();
  l->addWidget(ChtPanel, 3);
  return side;
}

void frmperson::Wire() {
  for (int i = 0; i < 6; ++i) {
    // textChanged fires for text set by the program as well as for typing, so filling a box in
    // code also runs its change handler. The index is captured by value because the loop variable
    // is gone when the signal arrives.
    connect(PersonMask[size_t(i)], &QLineEdit::textChanged, this, [this, i] { PersonMask_Change(i); });
    connect(PersonCombo[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this, [this, i] { PersonCombo_Click(i); });
  }
  for (int i = 0; i < 10; ++i)
    connect(PersonText[size_t(i)], &QLineEdit::textChanged, this, [this, i] { PersonText_Change(i); });
  // One set of handlers serves the seven grids, told apart by index. The key in KeyDown and the
  // cancel flag of DragDropBlock are references, so a handler can alter the key or refuse the
  // drop. The cancel flag of LeaveCell is not passed on.
  for (int i = 0; i <= 6; ++i) {
    Spread* g = PersonSpread[size_t(i)];
    connect(g, &Spread::Change, this, [this, i](int col, int row) { PersonSpread_Change(i, col, row); });
    connect(g, &Spread::KeyDown, this, [this, i](int& key, int shift) { PersonSpread_KeyDown(i, key, shift); });
    connect(g, &Spread::DblClick, this, [this, i](int col, int row) { PersonSpread_DblClick(i, col, row); });
    connect(g, &Spread::LeaveCell, this,
            [this, i](int col, int row, int newCol, int newRow, bool&) { PersonSpread_LeaveCell(i, col, row, newCol, newRow); });
    connect(g, &Spread::RightClick, this,
            [this, i](int type, int col, int row, int, int y) { PersonSpread_RightClick(i, type, col, row, y); });
    connect(g, &Spread::GotFocus, this, [this, i] { PersonSpread_GotFocus(i); });
    connect(g, &Spread::LostFocus, this, [this, i] { PersonSpread_LostFocus(i); });
    connect(PersonSpreadView[size_t(i)], &SpreadView::DragDropBlock, this,
            [this, i](int col, int row, int, int, int newCol, int newRow, int, int, bool& cancel) {
              PersonSpread_DragDropBlock(i, col, row, newCol, newRow, cancel);
            });
  }
  // The two waiting grids get extra click handling that works on Wait. Lists_Show follows because
  // a click can refill a list and leave a new caption.
  for (int i : {5, 6}) {
    Spread* g = PersonSpread[size_t(i)];
    connect(g, &Spread::Click, this, [this, i](int col, int row) { WaitGrids_Click(Wait, i, col, row, Wait_Hooks()); Lists_Show(); });
    connect(g, &Spread::ButtonClicked, this,
            [this, i](int col, int row, int down) { WaitGrids_ButtonClicked(Wait, i, col, row, down); });
  }
  for (int i = 0; i <= 10; ++i) {
    connect(mnu_J1[size_t(i)], &QAction::triggered, this, [this, i] {
      WaitList_RoomFilter(Wait, i);
      Lists_Show();
    });
    connect(mnu_J2[size_t(i)], &QAction::triggered, this, [this, i] {
      WaitList_MoveRoom(Wait, i);
      Lists_Show();
    });
  }
  connect(ChtComSpread, &Spread::ButtonClicked, this,
          [this](int col, int row, int down) { ChtComSpread_ButtonClicked(col, row, down); });
  // The installers receive the window itself, so they run after Build has made its controls.
  ChartCover_Install(*this);
  ReceptionSearches_Install(*this);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Button_Card, &QPushButton::clicked, this, [this] {
    // Chart_No is called again inside the callback, so the history is loaded for the patient in
    // the box when the card window reports back, which need not be the one there at the click.
    Card_Handover(Wait, this, Chart_No(), [this] { Form().VisitPay_History_Load(Chart_No()); });
    Lists_Show();
  });
  connect(cmdboho, &QPushButton::clicked, this, [this] {
    // Record_Changed is handed over by address, which lets the eligibility check mark the entry as
    // changed. The callback moves the focus by object name; a name that is not found gives null,
    // which Focus_To ignores.
    Nhic_Handover(Wait, this, PersonMask[2]->Text(), Trim(PersonText[0]->text()), &Record_Changed,
                  [this](const QString& name) { Focus_To(findChild<QWidget*>(name)); });
  });
  // the right button opens the insurer login window
  connect(cmdboho, &QWidget::customContextMenuRequested, this, [this] { NhicLogin_Handover(Wait, this); });

  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
  connect(Timer1, &QTimer::timeout, this, [this] {
    // The date is refreshed before the tick so that the tick works with the day shown in the date
    // box. The text it returns goes to status panel 1.
    Wait.receptionDate = List_Date();
    Status_Set(1, WaitList_TimerTick(Wait));
    Lists_Show();
  });
  connect(Winsock1, &QUdpSocket::readyRead, this, [this] { Winsock1_DataArrival(); });
  Wire_Controls();
  Wire_Channels();
  for (int p = 1; p <= 3; ++p) StatusPanel[size_t(p)]->installEventFilter(this);
  ChtPanel->installEventFilter(this);
}

// Makes the side column wide enough for the wider of the two waiting grids. With a frame of 1, a
// scroll bar of 16, a row header of 30 and visible columns of 300 together, a grid needs 2 + 16 +
// 30 + 300 = 348. The scroll bar is counted even when not shown, so columns are not covered when
// the list grows.
void frmperson::Lists_FitWidth() {
  int need = 0;
  for (int i : {5, 6}) {
    SpreadView* v = PersonSpreadView[size_t(i)];
    int w = 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width();
    // isHidden tells whether the header was hidden on purpose. isVisible would be false for any
    // header before the window is shown, and the width would come out too small.
    if (!v->verticalHeader()->isHidden()) w += v->verticalHeader()->sizeHint().width();
    for (int c = 0; c < v->model()->columnCount(); ++c)
      if (!v->isColumnHidden(c)) w += v->columnWidth(c);
    need = std::max(need, w);
  }
  side_->setMinimumWidth(need);
}

// ---------------------------------------------------------------------------------------------
// small helpers

void frmperson::Caption_Set(const QString& caption) { setWindowTitle(caption); }

// The panel number must be 1 to 3; it is not checked here.
QString frmperson::Status_Text(int panel) const { return StatusPanel[size_t(panel)]->text(); }

void frmperson::Status_Set(int panel, const QString& text) { StatusPanel[size_t(panel)]->setText(text); }

QString frmperson::Chart_No() const { return Trim(PersonMask[0]->Text()); }

// The new-patient state is kept nowhere else in this function's view: whoever changes the text of
// panel 2 changes the answer.
bool frmperson::Is_NewPatient() const { return Status_Text(2) == kNew; }

QString frmperson::Age_Now() {
  // The age is counted at today's date, not at the date in the reception box. The day count is not
  // needed here and is dropped.
  QString date = Today_Dashed();
  int32_t days = 0;
  return Age_Text(date, Trim(PersonMask[2]->Text()), int16_t(PersonCombo[2]->currentIndex()), days);
}

// Moves the focus and runs the control's focus handling at once, as a set focus does in the
// system; a control that holds the focus already is not entered again.
void frmperson::Focus_To(QWidget* w) {
  if (!w) return;
  // In an active window setFocus raises FocusIn, and eventFilter has already entered the control
  // when it returns. In an inactive window no such event comes, so the entry is run by hand. The
  // two tests together keep it from running twice.
  const bool had = entered_ == w;
  w->setFocus(Qt::OtherFocusReason);
  if (!had && entered_ != w) Control_GotFocus(w);
}

void frmperson::Focus_ByName(const QString& objectName) {
  if (auto* w = findChild<QWidget*>(objectName)) Focus_To(w);
}

// A patient chosen in a list: a fresh entry area, then the lookup as Enter in the chart box runs it.
void frmperson::Patient_Open(const QString& chartNo) {
  // When the desk refuses to discard unsaved input, nothing is touched and the old patient stays.
  if (Entry_Unsaved() && !Entry_DiscardAsk()) return;
  PersonMask[0]->SetText(chartNo);
  Entry_Reset();
  // Cleared after the reset and before the lookup, so the new patient does not start with the
  // change mark of the previous one.
  Record_Changed = false;
  PersonMask[5]->SetText(QString());
  // Calls the key handler directly, so the lookup runs without the chart box having the focus.
  PersonMask_KeyDown(0, vbKeyReturn, 0);
}

QString frmperson::List_Date() const {
  const QString box = PersonMask[1]->Text();
  // A blank box or a valid date is returned as it stands. A half-typed date gives the date last
  // used for the lists instead, so the timer does not search for an impossible day while someone
  // is typing.
  return Trim(box).isEmpty() || Ymd_IsDate(box) ? box : Wait.receptionDate;
}

void frmperson::List_Search() {
  Wait.receptionDate = List_Date();
  // The member function hides the free function of the same name, so the namespace has to be
  // written out. The date is set first because the search takes its input from Wait.
  qel::List_Search(Wait);
  Lists_Show();
}

void frmperson::PayWait_Search() {
  Wait.receptionDate = List_Date();
  qel::PayWait_Search(Wait);
  Lists_Show();
}

// The captions the list fills leave behind.
void frmperson::Lists_Show() {
  // An empty caption means there is nothing new to show, and the panel keeps its text.
  if (!Wait.waitCaption.isEmpty()) SSPanel22->setText(Wait.waitCaption);
  if (!Wait.payCaption.isEmpty()) SSPanel21->setText(Wait.payCaption);
}

// Collects what the waiting-list code needs from the window, so that it need not know the window's
// class. The functions and the pointer to userResize_ refer to this window and are valid only
// while it exists.
WaitGridHooks frmperson::Wait_Hooks() {
  WaitGridHooks h;
  h.openPatient = [this](const QString& chartNo) { Patient_Open(chartNo); };
  h.visitGridFormat = [this] { VisitGrid_Format(*PersonSpread[4]); };
  h.roomFilterMenu = [this] { mnu_J1Menu->popup(QCursor::pos()); };
  h.roomMoveMenu = [this](int ticked) {
    // Ticks the entry of the given room and clears the others, so ticks left from the previous
    // opening vanish. A number outside 0 to 10 ticks none.
    for (int i = 0; i <= 10; ++i) {
      mnu_J2[size_t(i)]->setCheckable(true);
      mnu_J2[size_t(i)]->setChecked(i == ticked);
    }
    mnu_J2Menu->popup(QCursor::pos());
  };
  h.allowDrag = [this](bool on) { PersonSpreadView[5]->setDragEnabled(on); };
  h.medicineEnvelope = [this] {
    FrmYakPaper_Show(this);
  };
  h.credit = [this](const QString& amount, int mouseY) {
    FrmCredit_Show(this, amount, FrmCredit_Place(PersonSpreadView[6], mouseY));
  };
  h.userResize = &userResize_[5];
  return h;
}

// ---------------------------------------------------------------------------------------------
// events

bool frmperson::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    // The control that holds the window's focus (the window may not be the active one).
    if (w && w->window() == this && (w == QApplication::focusWidget() || w == focusWidget()) && isEnabled()) {
      auto* ke = static_cast<QKeyEvent*>(event);
      const int key = Vb_KeyCode(ke), shift = Vb_Shift(ke);
      // The window's own keys come before those of the control. Returning true ends the event, so
      // the control itself never sees a key that was used.
      if (Form_KeyDown(key, shift)) return true;
      if (Control_KeyDown(w, key, shift)) return true;
    }
    return false;
  }
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    auto* w = qobject_cast<QWidget*>(watched);
    // A dialog opened over this window is a window of its own, so focus changes inside it do not
    // count here.
    if (!w || w->window() != this) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Closing a list is no entry into the control, nor is coming back to the control that was
    // entered before the window lost the focus (a message box, another program). A click made
    // while the window was not active (the window manager activates it only on that click) moves
    // the focus too, but Qt reports it as the window's activation: that is an entry.
    if (reason == Qt::PopupFocusReason) return false;
    if (reason == Qt::ActiveWindowFocusReason && (type == QEvent::FocusOut || w == entered_)) return false;
    // Returning false afterwards lets Qt finish its own focus work, such as the cursor and the
    // selection.
    if (type == QEvent::FocusIn)
      Control_GotFocus(w);
    else
      Control_LostFocus(w);
    return false;
  }
  if (type == QEvent::MouseButtonRelease && watched == PersonCheck[0]) {
    // The filter runs before the check box has handled the release. Waiting for the next turn of
    // the event loop lets the handler see the new check state.
    QTimer::singleShot(0, this, [this] { PersonCheck_MouseUp(0); });
    return false;
  }
  if (type == QEvent::MouseButtonDblClick) {
    for (int p = 1; p <= 3; ++p)
      if (watched == StatusPanel[size_t(p)]) {
        StatusBar1_PanelDblClick(p);
        return true;
      }
  }
  if (type == QEvent::MouseButtonPress && watched == ChtPanel) {
    ChtPanel_Click();
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmperson::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Delayed to the event loop, so that the activation work starts after the show event is done.
  // changeEvent calls Form_Activate as well, so it can run more than once for one opening.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmperson::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmperson::closeEvent(QCloseEvent* e) {
  QMainWindow::closeEvent(e);
  // The unload query is skipped once unloaded_ is set, while Form_Unload runs at each close event.
  if (!unloaded_) Form_QueryUnload();
  Form_Unload();
}

void frmperson::Control_GotFocus(QWidget* w) {
  // A control entered while the window had no focus to give never saw its leaving: leave it now.
  if (entered_ && entered_ != w) Control_LostFocus(entered_);
  // Set only after the previous control has been left, and before the handler runs, so a handler
  // that moves the focus on finds the right control in entered_. Controls outside the three
  // arrays, such as buttons, are remembered too but get no handler.
  entered_ = w;
  for (int i = 0; i < 6; ++i)
    if (w == PersonMask[size_t(i)]) return PersonMask_GotFocus(i);
  for (int i = 0; i < 10; ++i)
    if (w == PersonText[size_t(i)]) return PersonText_GotFocus(i);
  for (int i = 0; i < 6; ++i)
    if (w == PersonCombo[size_t(i)]) return Paint(w, kFocusColor);
}

void frmperson::Control_LostFocus(QWidget* w) {
  // Cleared only for the control that is really the entered one; a late leave of an older control
  // must not wipe out the newer entry.
  if (entered_ == w) entered_ = nullptr;
  for (int i = 0; i < 6; ++i)
    if (w == PersonMask[size_t(i)]) return PersonMask_LostFocus(i);
  for (int i = 0; i < 10; ++i)
    if (w == PersonText[size_t(i)]) return Unpaint(w);
  for (int i = 0; i < 6; ++i)
    if (w == PersonCombo[size_t(i)]) return Unpaint(w);
}

bool frmperson::Control_KeyDown(QWidget* w, int keyCode, int shift) {
  // Other keys go straight to the control, so typing is not disturbed. For Enter and the arrows
  // the result is true for the entry controls, which means a combo box does not step through its
  // items by itself; PersonCombo_KeyDown decides. Buttons and grids get false and keep their
  // normal behaviour.
  if (keyCode != vbKeyReturn && keyCode != vbKeyUp && keyCode != vbKeyDown) return false;
  for (int i = 0; i < 6; ++i)
    if (w == PersonMask[size_t(i)]) {
      PersonMask_KeyDown(i, keyCode, shift);
      return true;
    }
  for (int i = 0; i < 10; ++i)
    if (w == PersonText[size_t(i)]) {
      PersonText_KeyDown(i, keyCode, shift);
      return true;
    }
  for (int i = 0; i < 6; ++i)
    if (w == PersonCombo[size_t(i)]) {
      PersonCombo_KeyDown(i, keyCode, shift);
      return true;
    }
  if (w == PersonCheck[0]) {
    PersonCheck_KeyDown(0, keyCode, shift);
    return true;
  }
  return false;
}

}  // namespace qel
