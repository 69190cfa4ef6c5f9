/*
 * Runs the ledger dialog: waiting list, payment ledger with its receipt panel, reservations and
 * name index, with a fifth tab that closes it. The constructor builds the widgets and loads the
 * settings; each activation restores the saved choices, takes the Hand_ values left by the opener
 * and runs the query of the asked tab. A picked row puts its chart number into Hand_ChartNo and
 * hides the window, after which FrmList_Open unloads and deletes it. The flags Is_Loaded,
 * Is_Activated, inActivate_, saving_ and unloaded_ decide which handlers may run, so the order in
 * which they are set matters.
 */
#include "desk/ledger/frm_list.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QAbstractItemView>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/grid_helpers.h"
#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/settings_catalogue.h"
#include "core/paths.h"
#include "core/receipt_serial.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/cash_receipt_sums.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/ledger_lists.h"
#include "desk/ledger/ledger_pos_text.h"
#include "desk/ledger/receipt_save.h"
#include "desk/ledger/receipt_views.h"
#include "desk/ledger/full_receipt.h"
#include "desk/print/receipt_amounts.h"
#include "platform/db/database.h"
#include "desk/ledger/ledger_layouts.h"
#include "desk/ledger/visit_ledger.h"
#include "core/app_build.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "reception/chart_cover.h"
#include "reception/person_call.h"
#include "reception/waitsys.h"
#include "platform/ui/ime.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/command_bar.h"
#include "reception/reception_globals.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kCaption = QStringLiteral("Qel_List");
// Section of the chart INI that holds the column range of the reservation print; the receipt
// panel's choices are kept under kRcpt.
const QString kRes = QStringLiteral("예약");

void Place_At(QWidget* w, int left, int top) { w->move(Px(left), Px(top)); }

// The date as eight digits, 5 March 2024 as "20240305", so that text order is date order.
QString Ymd(const QDateEdit* d) { return d->date().toString(QStringLiteral("yyyyMMdd")); }

// The captions in index order, so that the query helpers receive plain texts beside the chosen
// index and need no widget.
QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

QDateEdit* Date_Box(QWidget* parent, const QString& name, const QString& label) {
  auto* d = new QDateEdit(Clock_Today(), parent);
  d->setObjectName(name);
  d->setAccessibleName(label);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  // The range is widened because a QDateEdit otherwise refuses dates before September 1752.
  d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  d->setCalendarPopup(true);
  DateEdit_Typing(d);
  return d;
}

// Qt selects the first item put into an empty combo box, so a combo given items here starts at
// index 0 and one without items at -1.
QComboBox* Combo(QWidget* parent, const QString& name, std::initializer_list<const char*> items = {}) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const char* i : items) c->addItem(QString::fromUtf8(i));
  return c;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  return c;
}

// Shared by the department combos of three tabs. The index equals the printed number up to 25;
// "55.치과" stands at index 26, so an index must not be read as a department number.
const std::initializer_list<const char*> kDepartments = {
    "00.All", "01.내과", "02.신경과", "03.정신과", "04.일반외과", "05.정형외과", "06.신경외과", "07.흉부외과",
    "08.성형외과", "09.마취통증의학과", "10.산부인과", "11.소아과", "12.안과", "13.이비인후과", "14.피부과",
    "15.비뇨기과", "16.영상의학과", "17.치료방사선과", "18.해부병리과", "19.임상병리과", "20.결핵과",
    "21.재활의학과", "22.핵의학과", "23.가정의학과", "24.응급의학과", "25.산업의학과", "55.치과"};

// Written by Form_QueryUnload and read back by restore in Form_Activate, where any non-zero number
// means ticked.
QString Bit(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// Build must come first: Form_Load fills and hides parts of widgets that Build creates, and its
// last step allows activation.
frmList::frmList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmList"));
  setWindowTitle(kCaption);
  Build();
  Form_Load();
}

frmList::~frmList() = default;

// Creates the widgets and grids, then connects the signals at the end, so that filling combos and
// adding tabs in here calls no handler. Positions are in twips, 15 to a pixel with the rest
// dropped: 15360 by 10400 becomes 1024 by 693.
void frmList::Build() {
  resize(Px(15360), Px(10400));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  Place(SSTab1, 0, 0, 15360, 10400);
  std::array<QWidget*, 5> page{};
  static const char* const tabs[] = {"대기자", "수납현황", "예약현황", "이름색인", "종료"};
  for (int i = 0; i < 5; ++i) {
    page[size_t(i)] = new QWidget;
    page[size_t(i)]->setObjectName(QStringLiteral("SSTab1_%1").arg(i));
    SSTab1->addTab(page[size_t(i)], QString::fromUtf8(tabs[i]));
  }

  // Four lists for five tabs, since the last tab only closes the window. The grid models belong to
  // the dialog and the views to their pages; the data helpers work on the models.
  for (int i = 0; i < 4; ++i) {
    ListSpread[size_t(i)] = new Spread(this);
    ListSpread[size_t(i)]->setObjectName(QStringLiteral("ListSpread_%1").arg(i));
    ListSpreadView[size_t(i)] = new SpreadView(ListSpread[size_t(i)], page[size_t(i)]);
    ListSpreadView[size_t(i)]->setObjectName(QStringLiteral("ListSpreadView_%1").arg(i));
    ListCom[size_t(i)] = Button(page[size_t(i)], QStringLiteral("ListCom_%1").arg(i), QStringLiteral("조  회"));
    Place(ListCom[size_t(i)], 5400, 60, 900, 360);
    const int idx = i;
    connect(ListCom[size_t(i)], &QPushButton::clicked, this, [this, idx] { ListCom_Click(idx); });
    // The name index has no period, so date boxes exist for indexes 0 to 2 and index 3 must not be
    // used with them.
    if (i < 3) {
      StartComBoDay[size_t(i)] = Date_Box(page[size_t(i)], QStringLiteral("StartComBoDay_%1").arg(i),
                                                 QString::fromUtf8(tabs[i]) + QStringLiteral(" 시작일"));
      EndComBoDay[size_t(i)] = Date_Box(page[size_t(i)], QStringLiteral("EndComBoDay_%1").arg(i),
                                               QString::fromUtf8(tabs[i]) + QStringLiteral(" 종료일"));
      Place(StartComBoDay[size_t(i)], 60, 60, 1500, 360);
      Place(EndComBoDay[size_t(i)], 1620, 60, 1500, 360);
    }
  }
  for (int i : {0, 2, 3}) Place(ListSpreadView[size_t(i)], 60, 1170, 15120, 8700);

  // tab 0: the waiting list
  QWidget* p0 = page[0];
  DeGiComBo[0] = Combo(p0, "DeGiComBo_0", {"00.All", "01.대기", "02.보류", "03.검지", "04.검완", "05.완료"});
  // "All" stands last in this list and the next one, at index 18 and 6; Form_Load selects those
  // positions by number, so an added item must keep them in step.
  DeGiComBo[1] = Combo(p0, "DeGiComBo_1",
                       {"00.일반외래", "01.보험외래", "02.보호1외래", "03.보호2외래", "04.보호2종장애", "05.보호2종장애1차",
                        "06.일반입원", "07.보험입원", "08.보호1입원", "09.보호2입원", "10.보호2종장애입원",
                        "11.보호2종장애입원1차", "12.자보통원", "13.자보입원", "14.산재통원", "15.산재입원", "16.공상외래",
                        "17.공상입원", "18.All"});
  DeGiComBo[2] = Combo(p0, "DeGiComBo_2", {"0.구분없음", "1.Block", "2.불임수술", "3.행려", "4.성병", "5.투석", "6.All"});
  DeGiComBo[3] = Combo(p0, "DeGiComBo_3", kDepartments);
  DeGiComBo[4] = Combo(p0, "DeGiComBo_4");
  DeGiComBo[5] = Combo(p0, "DeGiComBo_5");
  for (int i = 0; i < 6; ++i) Place(DeGiComBo[size_t(i)], 60 + i * 1650, 600, 1600, 360);
  SSCommand1 = Button(p0, "SSCommand1", QStringLiteral("대기자삭제"));
  SSCommand7 = Button(p0, "SSCommand7", QStringLiteral("대기자출력"));
  Place(SSCommand1, 6400, 60, 1300, 360);
  Place(SSCommand7, 7800, 60, 1300, 360);
  // A grid without a view: SSCommand7_Click copies eight columns of the waiting list into it for
  // the print of an own-department or own-room list.
  SpDegiPrint = new Spread(8, 20, this);
  SpDegiPrint->setObjectName(QStringLiteral("SpDegiPrint"));

  // tab 1: the visit ledger and the receipt panel
  QWidget* p1 = page[1];
  PriceText[0] = new QLineEdit(p1);
  PriceText[0]->setObjectName(QStringLiteral("PriceText_0"));
  PriceText[1] = new QLineEdit(p1);
  PriceText[1]->setObjectName(QStringLiteral("PriceText_1"));
  Place(PriceText[0], 3200, 60, 1100, 360);
  Place(PriceText[1], 6400, 60, 1100, 360);
  PriceComBo[0] = Combo(p1, "PriceComBo_0", kDepartments);
  PriceComBo[1] = Combo(p1, "PriceComBo_1");
  Place(PriceComBo[0], 60, 600, 1800, 360);
  Place(PriceComBo[1], 1920, 600, 1800, 360);
  Check2 = Check(p1, "Check2", QStringLiteral("외래만"));
  Place(Check2, 3800, 600, 1000, 360);
  CboPrint = Combo(p1, "CboPrint");
  Place(CboPrint, 4900, 600, 1300, 360);
  SSCommand2 = Button(p1, "SSCommand2", QStringLiteral("영수증"));
  SSCommand4 = Button(p1, "SSCommand4", QStringLiteral("출  력"));
  Place(SSCommand2, 7600, 60, 1000, 360);
  Place(SSCommand4, 8700, 60, 1000, 360);
  ListSpreadView[1]->setParent(p1);
  Ledger_Design(*ListSpread[1]);
  // the visit dates "yyyy-mm-dd" whole at the font the ledger is shown in
  ListSpread[1]->SetColWidth(LedCol::Date, std::max(ListSpread[1]->ColWidth(LedCol::Date),
                                                    Layout_CharsFor(*ListSpreadView[1], QStringLiteral("0000-00-00"))));
  Place(ListSpreadView[1], 60, 1170, 15120, 8700);

  SSPanel1 = new QFrame(p1);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  Place(SSPanel1, 9800, 0, 5400, 1100);
  SSPanel2 = new QFrame(SSPanel1);
  SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
  Place(SSPanel2, 0, 0, 4000, 1100);
  Check4 = Check(SSPanel2, "Check4", QStringLiteral("공급자용 출력"));
  Place(Check4, 60, 30, 1700, 330);
  Check3 = Check(SSPanel2, "Check3", QStringLiteral("일반일자 제외"));
  Place(Check3, 1800, 30, 1700, 330);
  auto* l1 = new QLabel(QStringLiteral("조건 선택"), SSPanel2);
  Place(l1, 60, 380, 900, 330);
  YoungSuComBo = Combo(SSPanel2, "YoungSuComBo");
  Place(YoungSuComBo, 960, 380, 3000, 330);
  auto* l2 = new QLabel(QStringLiteral("프린터"), SSPanel2);
  Place(l2, 60, 730, 900, 330);
  // Nine choices, index 0 to 8, the range that Form_Load accepts from the settings.
  PrintComBo = Combo(SSPanel2, "PrintComBo",
                     {kPrintRoutes[0], kPrintRoutes[1], kPrintRoutes[2], kPrintRoutes[3], kPrintRoutes[4],
                      kPrintRoutes[5], kPrintRoutes[6], kPrintRoutes[7], "8.LPT1:일반다이렉트"});
  Place(PrintComBo, 960, 730, 3000, 330);
  // The index is the output mode handed to the receipt views. For 1, the summed period,
  // YoungSu_Fill remembers the visits from the first day; for 0 and 2 those of the last day alone.
  YoungSuComBo->addItems({QStringLiteral("최근일자 출력"), QStringLiteral("기간 합산 출력 "), QStringLiteral("일자별 각장 출력")});
  SSCommand3 = Button(SSPanel1, "SSCommand3", QStringLiteral("Print"));
  SSCommand9 = Button(SSPanel1, "SSCommand9", QStringLiteral("다시계산"));
  Place(SSCommand3, 4050, 60, 1300, 450);
  Place(SSCommand9, 4050, 560, 1300, 450);
  // Whether this panel is hidden is the record of the receipt view being closed: SSCommand2_Click
  // toggles on it, SSTab1_Click and Form_Activate read it. They ask isHidden, which does not
  // depend on the page around the panel being shown.
  SSPanel1->hide();

  SSTab2 = new QTabWidget(p1);
  SSTab2->setObjectName(QStringLiteral("SSTab2"));
  Place(SSTab2, 60, 1680, 15120, 8200);
  std::array<QWidget*, 3> rp{};
  static const char* const rtabs[] = {"진료비 납입 확인서", "수납 리스트 출력", "외래 진료비 계산서ㆍ영수증"};
  for (int i = 0; i < 3; ++i) {
    rp[size_t(i)] = new QWidget;
    rp[size_t(i)]->setObjectName(QStringLiteral("SSTab2_%1").arg(i));
    SSTab2->addTab(rp[size_t(i)], QString::fromUtf8(rtabs[i]));
  }
  // Makes a model owned by the dialog and its view on the given page. The view's object name is
  // the model's with "View" added.
  auto grid = [this](QWidget* parent, const QString& name, Spread** model, SpreadView** view) {
    *model = new Spread(this);
    (*model)->setObjectName(name);
    *view = new SpreadView(*model, parent);
    (*view)->setObjectName(name + QStringLiteral("View"));
  };
  // Index 1 gets no grid or view here, so code that loops over these arrays names 0, 2 and 3. The
  // list, 2, has the second page; the two forms, 0 and 3, share the first.
  for (int i : {0, 2, 3})
    grid(rp[i == 2 ? 1 : 0], QStringLiteral("YoungSuSpread_%1").arg(i), &YoungSuSpread[size_t(i)],
         &YoungSuSpreadView[size_t(i)]);
  // the two forms one above the other, each across the page: beside the simplified receipt the
  // confirmation, wider than half the page at any font, scrolled sideways
  Place(YoungSuSpreadView[0], 60, 480, 14900, 3600);
  Place(YoungSuSpreadView[3], 60, 4560, 14900, 3140);
  Place(YoungSuSpreadView[2], 60, 60, 14900, 7600);
  for (int i : {0, 2}) {
    FormatPanel[size_t(i)] = new QLabel(rp[0]);
    FormatPanel[size_t(i)]->setObjectName(QStringLiteral("FormatPanel_%1").arg(i));
    FormatPanel[size_t(i)]->setText(i == 0 ? QStringLiteral(" 1번 양식 (진료비 납입 확인서)")
                                           : QStringLiteral(" 2번 양식 (간이 영수증)"));
    // A label does not paint its background by default, and the background colour is what shows,
    // and stores, the chosen form.
    FormatPanel[size_t(i)]->setAutoFillBackground(true);
    // A QLabel has no click signal; eventFilter turns the mouse release into FormatPanel_Click.
    FormatPanel[size_t(i)]->installEventFilter(this);
    Place(FormatPanel[size_t(i)], 60, i == 0 ? 60 : 4140, 4000, 380);
  }
  YoungSu_Design0(*YoungSuSpread[0]);
  YoungSu_Design3(*YoungSuSpread[3]);
  // the forms' long texts (address, notices, date line) read whole across their empty cells
  for (int i : {0, 3}) Form_KeepTextRuns(*YoungSuSpreadView[size_t(i)]);
  // the simplified receipt whole at this font: its period "yyyy-mm-dd~yyyy-mm-dd" in its cell, and
  // the address's first line, 27 display bytes: at most thirteen syllables and a blank
  {
    Spread& g3 = *YoungSuSpread[3];
    SpreadView* v3 = YoungSuSpreadView[3];
    // 0xAC00 is the syllable "가", a sample of full-width Hangul. The column grows to the wider of
    // the two samples and is never narrowed.
    for (const QString& widest : {QStringLiteral("0000-00-00~0000-00-00"), QString(13, QChar(0xAC00)) + QLatin1Char(' ')})
      g3.SetColWidth(3, std::max(g3.ColWidth(3), Layout_CharsFor(*v3, widest)));
  }
  ReceiptList_Design(*YoungSuSpread[2]);
  // the dates, "미수입금 현금" and "미수입금 카드" whole on screen; the print keeps them narrow
  // (receipt_print.cpp)
  YoungSuSpread[2]->SetColWidth(1, 12);
  for (int c : {10, 11}) YoungSuSpread[2]->SetColWidth(c, 13);
  ChkSugi = Check(rp[0], "ChkSugi", QStringLiteral("수기"));
  Place(ChkSugi, 4160, 4140, 900, 380);

  grid(rp[2], QStringLiteral("Spyswe"), &Spyswe, &SpysweView);
  Place(SpysweView, 60, 60, 9600, 7600);
  YoungSu_Design4(*Spyswe);
  // the heading "요양급여(①+②)" whole, and the first notice across the receipt's columns 2 to 8: the
  // last column takes what they lack at this font
  Spyswe->SetColWidth(5, std::max(Spyswe->ColWidth(5), Layout_CharsFor(*SpysweView, Spyswe->GetText(10, 5))));
  {
    int room = 0;
    // Grid columns count from 1, the view's from 0, hence c - 1.
    for (int c = 2; c <= Spyswe->MaxCols(); ++c) room += SpysweView->columnWidth(c - 1);
    const int lack = Layout_CellPixels(*SpysweView, Spyswe->GetText(41, 2)) - room;
    const int avg = std::max(SpysweView->fontMetrics().averageCharWidth(), 1);
    // Pixels to character widths, rounded up to the next half: 25 pixels lacking at 8 pixels a
    // character give 6.25 halves, rounded up to 7, so 3.5 characters are added.
    if (lack > 0) Spyswe->SetColWidth(8, Spyswe->ColWidth(8) + std::ceil(2.0 * lack / avg) / 2);
  }
  Form_KeepTextRuns(*SpysweView);
  pnlYList = new QFrame(rp[2]);
  pnlYList->setObjectName(QStringLiteral("pnlYList"));
  Place(pnlYList, 9760, 900, 5200, 7605);
  grid(pnlYList, QStringLiteral("Spyslist"), &Spyslist, &SpyslistView);
  Place(SpyslistView, 0, 700, 5200, 6850);
  Spyslist_Design(*Spyslist);
  Check6 = Check(pnlYList, "Check6", QStringLiteral("개인 발급 내역"));
  Place(Check6, 0, 0, 1800, 330);
  Cmdopen = Button(pnlYList, "Cmdopen", QStringLiteral("OPEN"));
  Place(Cmdopen, 1850, 0, 800, 330);
  static const char* const ys[] = {"저장", "삭제", "임의활용저장"};
  for (int i = 0; i < 3; ++i) {
    Cmdys[size_t(i)] = Button(pnlYList, QStringLiteral("Cmdys_%1").arg(i), QString::fromUtf8(ys[i]));
    Place(Cmdys[size_t(i)], 2700 + i * 850, 0, 820, 330);
  }
  // "임의활용저장" whole: the three buttons laid from the panel's right edge, the short captions giving
  // up room (down to their own) where the row would run into "OPEN"
  {
    std::array<int, 3> w{};
    // No button starts narrower than its own caption needs.
    for (size_t i = 0; i < 3; ++i) w[i] = std::max(Cmdys[i]->width(), Layout_ButtonWidth(*Cmdys[i]));
    const int gap = Px(30), left = Cmdopen->geometry().right() + 1 + gap, right = Px(5200);
    // The pixels by which the three buttons and two gaps exceed the room between "OPEN" and the
    // panel's right edge; zero or less means that nobody gives way.
    int over = w[0] + w[1] + w[2] + 2 * gap - (right - left);
    for (size_t i = 0; i < 2 && over > 0; ++i) {
      // The first button gives half, rounded up, and the second the rest, neither below its
      // caption's width. With 5 pixels over and room to spare they give 3 and 2; if the first can
      // spare only 1, the second is asked for 4.
      const int give = std::min(i == 0 ? (over + 1) / 2 : over, w[i] - Layout_ButtonWidth(*Cmdys[i]));
      w[i] -= std::max(give, 0);
      over -= std::max(give, 0);
    }
    int x = right;
    // The test lowers i before the body runs, so the unsigned index goes 2, 1, 0 and the buttons
    // are laid from right to left.
    for (size_t i = 3; i-- > 0;) {
      x -= w[i];
      Cmdys[i]->setGeometry(x, Cmdys[i]->y(), w[i], Cmdys[i]->height());
      x -= gap;
    }
  }
  for (int i = 0; i < 2; ++i) {
    Dateys[size_t(i)] = Date_Box(pnlYList, QStringLiteral("Dateys_%1").arg(i),
                                 i == 0 ? QStringLiteral("발급내역 시작일") : QStringLiteral("발급내역 종료일"));
    Place(Dateys[size_t(i)], i * 1600, 350, 1550, 330);
  }
  pnlPayment = new QFrame(rp[2]);
  pnlPayment->setObjectName(QStringLiteral("pnlPayment"));
  Place(pnlPayment, 9760, 60, 5200, 800);
  Check5 = Check(pnlPayment, "Check5", QStringLiteral("현금영수증사용"));
  Place(Check5, 0, 0, 1900, 330);
  chkID = Check(pnlPayment, "chkID", QStringLiteral("공제대상지정"));
  Place(chkID, 0, 380, 1900, 330);
  for (QCheckBox* c : {Check5, chkID}) c->setToolTip(QStringLiteral("체크시 저장을 해야만 현금영수증이 발행됩니다."));
  static const char* const pay[] = {"도움말", "승인목록"};
  for (int i = 0; i < 2; ++i) {
    CmdPayment[size_t(i)] = Button(pnlPayment, QStringLiteral("CmdPayment_%1").arg(i), QString::fromUtf8(pay[i]));
    Place(CmdPayment[size_t(i)], 2000 + i * 1100, 0, 1050, 330);
  }
  pnlPaymentHelp = new QFrame(rp[2]);
  pnlPaymentHelp->setObjectName(QStringLiteral("pnlPaymentHelp"));
  PaymentHelp_Build(pnlPaymentHelp);
  pnlPaymentHelp->installEventFilter(this);
  SSTab2->hide();

  // tab 2: the reservations
  QWidget* p2 = page[2];
  YeYakComBo[0] = Combo(p2, "YeYakComBo_0", kDepartments);
  YeYakComBo[1] = Combo(p2, "YeYakComBo_1");
  YeYakComBo[2] = Combo(p2, "YeYakComBo_2", {"00.All", "01.검사실", "02.방사선실", "03.특수방사선실"});
  for (int i = 0; i < 3; ++i) Place(YeYakComBo[size_t(i)], 60 + i * 1850, 600, 1800, 360);
  SSCommand6 = Button(p2, "SSCommand6", QStringLiteral("예약 삭제"));
  SSCommand8 = Button(p2, "SSCommand8", QStringLiteral("예약자출력"));
  Place(SSCommand6, 6400, 60, 1300, 360);
  Place(SSCommand8, 7800, 60, 1300, 360);
  for (int i = 0; i < 5; ++i) {
    NmText1[size_t(i)] = new QLineEdit(p2);
    NmText1[size_t(i)]->setObjectName(QStringLiteral("NmText1_%1").arg(i));
    Place(NmText1[size_t(i)], 5700 + i * 1100, 600, 1050, 360);
  }
  grid(p2, QStringLiteral("NmSpread"), &NmSpread, &NmSpreadView);
  Place(ListSpreadView[2], 60, 1170, 9000, 8700);
  Place(NmSpreadView, 9120, 1170, 6060, 8700);
  static const char* const resLabels[] = {"출력컬럼범위", "부터", "까지"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(resLabels[i]), p2);
    Place(l, 9200 + i * 1300, 60, i == 0 ? 1300 : 500, 360);
  }
  for (int i = 0; i < 2; ++i) {
    txtRes[size_t(i)] = new QLineEdit(p2);
    txtRes[size_t(i)]->setObjectName(QStringLiteral("txtRes_%1").arg(i));
    Place(txtRes[size_t(i)], 10500 + i * 1300, 60, 700, 360);
  }

  // tab 3: the name index
  QWidget* p3 = page[3];
  for (int i = 0; i < 5; ++i) {
    NmText[size_t(i)] = new QLineEdit(p3);
    NmText[size_t(i)]->setObjectName(QStringLiteral("NmText_%1").arg(i));
    Place(NmText[size_t(i)], 60 + i * 1650, 600, 1600, 360);
  }
  Check1 = Check(p3, "Check1", QStringLiteral("유사이름 찾기"));
  Place(Check1, 8400, 600, 1800, 360);

  // Also grids without a view; spTmp is the scratch sheet that YoungSu_Fill lends to
  // YoungSu_FillViews.
  spTmp = new Spread(this);
  spTmp->setObjectName(QStringLiteral("spTmp"));
  spTmp2 = new Spread(this);
  spTmp2->setObjectName(QStringLiteral("spTmp2"));
  mnu1 = new QMenu(QStringLiteral("현금영수증"), this);
  mnu1->setObjectName(QStringLiteral("mnu1"));
  static const char* const menu[] = {"현금영수증 저장후 승인", "현금영수증 저장후 승인 and 출력", "현금영수증 취소", "-",
                                     "현금영수증 환자지정 승인", "현금영수증 환자지정 취소"};
  // The separator keeps its place in mnu11, so an action's index is its position in the menu. The
  // triggered connections below leave out 3.
  for (int i = 0; i < 6; ++i) {
    mnu11[size_t(i)] = i == 3 ? mnu1->addSeparator() : mnu1->addAction(QString::fromUtf8(menu[i]));
    mnu11[size_t(i)]->setObjectName(QStringLiteral("mnu11_%1").arg(i));
  }

  // events
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
  for (int i = 0; i < 4; ++i) {
    Spread* g = ListSpread[size_t(i)];
    connect(g, &Spread::DblClick, this, [this, i](int col, int row) {
      if (i == 1) return ListSpread1_DblClick(col, row);
      if (row > 0) ListSpread_Pick(i, row);
    });
    connect(g, &Spread::KeyDown, this, [this, i, g](int& key, int) {
      // Return picks a row only outside normal mode. The reservation grid has a second KeyDown
      // handler with the opposite test, so there one Return either picks or enters, not both.
      if (key != vbKeyReturn || g->OperationMode() == Spread::OperationModeNormal) return;
      key = 0;
      ListSpread_Pick(i, g->ActiveRow());
    });
  }
  connect(ListSpread[1], &Spread::Click, this, [this](int col, int row) { ListSpread1_Click(col, row); });
  connect(ListSpread[1], &Spread::RightClick, this,
          [this](int type, int col, int row, int, int) { ListSpread1_RightClick(type, col, row); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand9, &QPushButton::clicked, this, [this] { SSCommand9_Click(); });
  // clicked, unlike toggled, is not emitted by setChecked, so restoring Check3 and Check6 in
  // Form_Activate starts no refill of its own.
  connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
  for (int i : {0, 3})
    connect(YoungSuSpread[size_t(i)], &Spread::EditMode, this, [this, i](int, int, int, bool) { YoungSuSpread_EditMode(i); });
  connect(YoungSuSpread[0], &Spread::Change, this, [this](int col, int row) { NapIp_Change(*YoungSuSpread[0], col, row); });
  connect(SpysweView, &QWidget::customContextMenuRequested, this, [this](const QPoint&) { mnu1->popup(QCursor::pos()); });
  // Without this policy Qt does not emit customContextMenuRequested and the cash-receipt menu
  // would not open.
  SpysweView->setContextMenuPolicy(Qt::CustomContextMenu);
  for (int i : {0, 1, 2, 4, 5}) connect(mnu11[size_t(i)], &QAction::triggered, this, [this, i] { Mnu11_Click(i); });
  connect(PrintComBo, &QComboBox::currentIndexChanged, this, [this](int index) {
    // choices made while the window loads are not the user's
    if (Is_Activated) ChartIni_Put(kRcpt, QStringLiteral("프린터콤보"), QString::number(index));
  });
  connect(Cmdopen, &QPushButton::clicked, this, [this] { YoungSu_List(); });
  connect(Check6, &QCheckBox::clicked, this, [this] { YoungSu_List(); });
  connect(Cmdys[0], &QPushButton::clicked, this, [this] { Cmdys0_Click(); });
  for (int i = 0; i < 2; ++i) connect(CmdPayment[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdPayment_Click(i); });
  for (int i : {1, 2}) connect(Cmdys[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmdys_Click(i); });
  connect(Spyslist, &Spread::Click, this, [this](int col, int row) { Spyslist_Click(col, row); });
  connect(Spyswe, &Spread::KeyDown, this, [this](int& key, int) { Spyswe_KeyDown(key); });
  connect(Spyswe, &Spread::EditMode, this, [this](int, int, int, bool) { Spyswe_EditMode(); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
  connect(SSCommand8, &QPushButton::clicked, this, [this] { SSCommand8_Click(); });
  Spread* res = ListSpread[2];
  connect(res, &Spread::Change, this, [this](int col, int row) { ListSpread2_Change(col, row); });
  connect(res, &Spread::KeyDown, this, [this, res](int& key, int) {
    if (key != vbKeyReturn || res->OperationMode() != Spread::OperationModeNormal) return;
    key = 0;  // spent here: not on to the window's default button, whose query would drop the row
    ListSpread2_Enter();
  });
  connect(res, &Spread::Click, this, [this](int, int row) {
    if (row == 0) ListSpread2_HeaderClick();
  });
  connect(res, &Spread::LeaveCell, this, [this](int, int, int newCol, int, bool&) { ListSpread2_LeaveCell(newCol); });
  for (int i = 0; i < 5; ++i) {
    // Return in the search boxes is taken by eventFilter before the dialog can hand it to a
    // default button.
    NmText[size_t(i)]->installEventFilter(this);
    NmText1[size_t(i)]->installEventFilter(this);
  }
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(NmSpread, &Spread::DblClick, this, [this](int col, int row) { NmSpread_DblClick(col, row); });
  connect(NmSpread, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != vbKeyReturn) return;
    key = 0;
    NmSpread_DblClick(NmSpread->ActiveCol(), NmSpread->ActiveRow());
  });
}

// The choice is kept in the label's colour alone. The RGB value here must stay equal to the one in
// FormatPanel_Click, or no form would count as chosen and Form_QueryUnload would store "2" each
// time.
bool frmList::FormatPanel0_Chosen() const {
  return FormatPanel[0]->palette().color(QPalette::Window) == QColor(80, 120, 200);
}

// Same test for the second form. At most one of the two holds, since FormatPanel_Click repaints
// both labels together.
bool frmList::FormatPanel2_Chosen() const {
  return FormatPanel[2]->palette().color(QPalette::Window) == QColor(80, 120, 200);
}

// Expects 0 or 2; with another number both labels turn grey and neither form is chosen.
void frmList::FormatPanel_Click(int index) {
  auto paint = [](QLabel* l, bool chosen) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, chosen ? QColor(80, 120, 200) : QColor(224, 224, 224));
    p.setColor(QPalette::WindowText, chosen ? Qt::white : Qt::black);
    l->setPalette(p);
  };
  paint(FormatPanel[0], index == 0);
  paint(FormatPanel[2], index == 2);
}

// Applies layouts, settings and INI values to the built widgets. It runs once, from the
// constructor; what must be renewed at each activation belongs in Form_Activate.
void frmList::Form_Load() {
  // While this is false the printer combo writes nothing to the INI and YoungSu_Fill does nothing,
  // so the selections made below are not stored as the user's.
  Is_Activated = false;
  move(0, Px(480));
  Form_DualOffset(this);

  Place_At(ListSpreadView[1], 60, 1170);
  Place_At(SSTab2, 60, 1680);
  // A layout file wins and the built-in design is the fallback. The ledger, index 1, is not loaded
  // here, as Build has designed it; NmSpread takes the same file as the name index.
  if (!ListSpread[0]->LoadFromFile(ListSp_Path(0))) ListSp0_Design(*ListSpread[0]);
  if (!ListSpread[2]->LoadFromFile(ListSp_Path(2))) ListSp2_Design(*ListSpread[2]);
  if (!ListSpread[3]->LoadFromFile(ListSp_Path(3))) ListSp3_Design(*ListSpread[3]);
  if (!NmSpread->LoadFromFile(ListSp_Path(3))) ListSp3_Design(*NmSpread);

  if (Setup_Yes(Setup_Ary(258))) {  // 집계 진료시간 표시안함
    ListSpread[1]->SetColHidden(LedCol::Time, true);
    ListSpread[1]->SetColHidden(LedCol::OrderNo, true);
  }
  // the appointment time shows and stores hh:mm:ss
  ListSpread[2]->SetRow(-1);
  ListSpread[2]->SetCol(4);
  ListSpread[2]->SetCellType(CellType::Time);

  // The number in front follows the setting, not the position: setting 83 is shown as "04." even
  // when 82 is blank and left out, so index and number can differ.
  for (int s = 80; s <= 89; ++s) {
    if (s == 80) DeGiComBo[5]->addItem(QStringLiteral("00.All"));
    const QString v = Trim(Setup_Ary(s));
    if (!v.isEmpty()) DeGiComBo[5]->addItem(QStringLiteral("%1.").arg(s - 79, 2, 10, QChar('0')) + v);
  }
  Fill_ClinicCombo(DeGiComBo[4]);
  Fill_ClinicCombo(PriceComBo[1]);
  Fill_ClinicCombo(YeYakComBo[1]);
  for (QComboBox* c : DeGiComBo) c->setCurrentIndex(0);
  // These two combos end with "All", so the index 0 set just above would narrow the waiting list
  // to one class.
  DeGiComBo[1]->setCurrentIndex(18);
  DeGiComBo[2]->setCurrentIndex(6);
  for (QComboBox* c : PriceComBo) c->setCurrentIndex(0);
  for (QComboBox* c : YeYakComBo) c->setCurrentIndex(0);
  CboPrint->addItem(QStringLiteral("수납"));
  CboPrint->addItem(QStringLiteral("본인부담금"));
  CboPrint->setCurrentIndex(0);

  // Tab-joined lists for the reservation grid; Reserve_Clear receives them at each refill, so they
  // are built once the combos are full.
  Dept_Items = Items(YeYakComBo[0]).join(QLatin1Char('\t'));
  Room_Items = Items(YeYakComBo[1]).join(QLatin1Char('\t'));
  Exam_Items = Items(YeYakComBo[2]).join(QLatin1Char('\t'));
  Memo_Items.clear();
  // Stops at the first blank setting, where the loop over 80 to 89 skips blanks. Each text is
  // preceded by a tab, so the list begins with an empty entry.
  for (int s = 90; s <= 99; ++s) {
    const QString v = Trim(Setup_Ary(s));
    if (v.isEmpty()) break;
    Memo_Items += QLatin1Char('\t') + v;
  }

  // the receipt printer of the settings, unless this workstation chose another
  const QString s139 = Setting_PrescriptionPrintMode();
  // A setting that begins with 9 refers to the other setting; of the resulting text the first two
  // characters count.
  const QString code = (s139.startsWith(QLatin1Char('9')) ? Setting_PrescriptionOutput() : s139).left(2);
  bool numeric = false;
  const int fromSettings = code.trimmed().toInt(&numeric);
  // "03" gives 3; text that is no whole number, or a number above 8, gives 0.
  int printer = numeric && fromSettings >= 0 && fromSettings <= 8 ? fromSettings : 0;
  PrintComBo->setCurrentIndex(printer);
  // The workstation's own choice comes second, with the settings' printer as its default. A stored
  // number outside the list leaves the printer selected above.
  printer = int(Val(ChartIni_Get(kRcpt, QStringLiteral("프린터콤보"), QString::number(printer))));
  if (printer >= 0 && printer < PrintComBo->count()) PrintComBo->setCurrentIndex(printer);

  const QString s231 = Setting_NoCopayView();
  if (Setup_YesLead(s231)) {
    Amount_Actual = true;
    for (int c : {LedCol::Total, LedCol::Share, LedCol::Claim, LedCol::NonCovered}) ListSpread[1]->SetColHidden(c, true);
    // The column count is raised first so that column 17 exists when it is hidden below.
    if (YoungSuSpread[2]->MaxCols() < 17) YoungSuSpread[2]->SetMaxCols(17);
    for (int c : {12, 13, 14, 15, 17}) YoungSuSpread[2]->SetColHidden(c, true);
    if (s231 == QLatin1String("YES1")) {
      ListSpread[1]->SetColHidden(LedCol::Time, true);
      ListSpread[1]->SetColHidden(LedCol::OrderNo, true);
    }
  } else {
    Amount_Actual = false;
  }
  if (Setup_Yes(Setup_Ary(417))) ListSpread[1]->SetColHidden(LedCol::NonCovered, true);  // 집계 비급여보기 없음
  if (Setting_NoCardOn()) {
    for (int c : {5, 6, 10, 11}) YoungSuSpread[2]->SetColHidden(c, true);
    for (int c : {LedCol::Cash, LedCol::Card, LedCol::PaidInCash, LedCol::PaidInCard}) ListSpread[1]->SetColHidden(c, true);
  }

  SortOrder_Read(Sort_Order, Sort_DateDesc);
  Make_IniFolders();
  Ini_File = QStringLiteral("c:\\qel\\db\\ini\\QelChart.ini");
  // Any text in the setting locks the ledger; Ledger_Query then passes through List_Unlock before
  // it fills.
  List_lock = !Trim(Setup_Ary(419)).isEmpty();  // 집계 암호
  txtRes[0]->setText(ChartIni_Get(kRes, QStringLiteral("출력범위-시작"), QStringLiteral("1")));
  txtRes[1]->setText(ChartIni_Get(kRes, QStringLiteral("출력범위-끝"), QStringLiteral("4")));

  const QString s474 = Setting_CashReceiptFrom();
  // Both are eight-digit dates compared as text: with "20240315" set, 14 March still hides the
  // cash-receipt panel and the list of issued receipts moves up into its room. A blank setting
  // hides it too.
  if (s474.isEmpty() || Clock_Today().toString(QStringLiteral("yyyyMMdd")) < s474) {
    pnlPayment->hide();
    Place(pnlYList, 9760, 450, 5200, 8115);
    Place(SpyslistView, 0, 700, 5200, 7300);
  } else {
    pnlPayment->show();
    Place(pnlYList, 9760, 900, 5200, 7605);
    Place(SpyslistView, 0, 700, 5200, 6850);
    const QString local = Path_Local(Payment_DbPath());
    if (QFile::exists(local)) {
      // Adds the owner's read and write rights to those the file has, so that a store marked
      // read-only can be written.
      QFile::setPermissions(local, QFile::permissions(local) | QFile::WriteOwner | QFile::ReadOwner);
    } else {
      Msg_Box(QStringLiteral("[Payment.mdb]가 존재하지 않습니다. 파일위치를 확인하세요.\n\n"
                             "[Payment.mdb]가 없으면 현금영수증승인이 정상 처리되지 않을 수 있습니다."),
              vbInformation, QStringLiteral("확인"));
    }
  }
  // The help covers exactly the list of issued receipts, so its place is copied after the branch
  // above has settled that list's position.
  pnlPaymentHelp->setGeometry(pnlYList->geometry());
  pnlPaymentHelp->hide();

  for (Spread* g : {NmSpread, ListSpread[3]}) {
    // A layout from a file may have fewer than five columns; the two headings need columns 4 and
    // 5.
    if (g->MaxCols() < 5) g->SetMaxCols(5);
    g->SetText(0, 4, QStringLiteral("가입자명"));
    g->SetText(0, 5, QStringLiteral("가입자주민"));
  }
  // The waiting-list module now holds pointers to this window's grids. Form_Unload must take them
  // back before the dialog is deleted.
  WaitSys_Src.ledgerVisits = ListSpread[0];
  WaitSys_Src.ledgerReserve = ListSpread[2];
  // Set last: Form_Activate returns at once until loading is complete.
  Is_Loaded = true;
}

// Runs at show and again after one of the window's own modal windows closes. A repeat finds
// Hand_ChartNo empty, so the chart number and dates keep what the user entered, while Hand_Mode
// still selects the tab and its query runs again.
void frmList::Form_Activate() {
  if (!Is_Loaded || inActivate_ || unloaded_) return;
  // Queries below may show messages, and closing one activates the window again; the flag keeps
  // changeEvent from starting a second run inside this one.
  inActivate_ = true;
  Place_At(ListSpreadView[1], 60, 1170);
  FormatPanel_Click(int(Val(ChartIni_Get(kRcpt, QStringLiteral("간이영수증index"), QStringLiteral("0")))));
  const int tab2 = int(Val(ChartIni_Get(kRcpt, QStringLiteral("tabindex"), QStringLiteral("0"))));
  // A stored index outside the tabs is ignored.
  if (tab2 >= 0 && tab2 < SSTab2->count()) SSTab2->setCurrentIndex(tab2);
  auto restore = [](QCheckBox* c, const QString& key) {
    c->setChecked(Val(ChartIni_Get(kRcpt, key, QStringLiteral("0"))) != 0);
  };
  restore(Check3, QStringLiteral("일반일자제외"));
  restore(Check4, QStringLiteral("공급자용출력"));
  restore(Check6, QStringLiteral("개인발급내역"));
  restore(Check5, QStringLiteral("현금영수증"));
  restore(ChkSugi, QStringLiteral("수기"));
  const int cond = int(Val(ChartIni_Get(kRcpt, QStringLiteral("출력조건"), QStringLiteral("0"))));
  if (cond >= 0 && cond < YoungSuComBo->count()) YoungSuComBo->setCurrentIndex(cond);

  // Moved into a member and cleared at the source: later queries of this window still know the
  // day, and the next opening does not inherit it.
  if (!Trim(Hand_PaidNowDay).isEmpty()) paidNowDay_ = Trim(Hand_PaidNowDay);
  Hand_PaidNowDay.clear();
  if (Hand_Mode >= 0 && Hand_Mode <= 3) {
    const int mode = Hand_Mode;
    // If this changes the tab, SSTab1_Click already runs a query. The ListCom_Click further down
    // runs it with the chart number and dates in place.
    SSTab1->setCurrentIndex(mode);
    if (mode == 1 && !Trim(Hand_ChartNo).isEmpty()) {
      PriceText[0]->setText(Hand_ChartNo);
      const QDate handed = QDate::fromString(Trim(Hand_Ymd), QStringLiteral("yyyyMMdd"));
      const QString s19 = Setting_FirstVisitDate();
      // The start of the period: 1 January of the handed year when setting 303 is on, else the
      // configured first day, else the handed day. Handed 20240615 with setting 303 gives
      // 2024-01-01 to 2024-06-15; an invalid handed date leaves the end as it stood.
      if (Setup_Yes(Setup_Ary(303)) && handed.isValid())  // 1년치집계를 기본으로
        StartComBoDay[1]->setDate(QDate(handed.year(), 1, 1));
      else if (s19.size() == 10 && QDate::fromString(s19, QStringLiteral("yyyy-MM-dd")).isValid())
        StartComBoDay[1]->setDate(QDate::fromString(s19, QStringLiteral("yyyy-MM-dd")));
      else if (handed.isValid())
        StartComBoDay[1]->setDate(handed);
      if (handed.isValid()) EndComBoDay[1]->setDate(handed);
    }
    // Before the query, because Ledger_Query copies the flag into what it asks for.
    if (StartYoungsu) Amount_Actual = true;
    ListCom_Click(mode);
    if (mode == 3)
      NmText[1]->setFocus();
    else
      ListSpreadView[size_t(mode)]->setFocus();
    // A reservation asked for by the opener: the first row without a date receives date, chart
    // number and name, and the cursor goes to the time in column 4. With no such row nothing is
    // entered.
    if (Hand_AddReserve && mode == 2 && !Trim(Hand_ChartNo).isEmpty() && !Trim(Hand_Name).isEmpty()) {
      Spread& g = *ListSpread[2];
      for (int r = 1; r <= g.MaxRows(); ++r) {
        if (!Trim(g.GetText(r, 1)).isEmpty()) continue;
        g.SetText(r, 1, Dashed(Hand_Ymd));
        g.SetText(r, 2, Hand_ChartNo);
        g.SetText(r, 3, Hand_Name);
        g.SetActiveCell(r, 4);
        // In normal mode the cells can be typed into; in the other mode a double click or Return
        // would pick the row and hide the window.
        g.SetOperationMode(Spread::OperationModeNormal);
        break;
      }
    }
  }
  // the caller sees a chart number only after a pick
  Hand_ChartNo.clear();
  // Must precede SSCommand2_Click below, as YoungSu_Fill does nothing while this is false.
  Is_Activated = true;
  if (StartYoungsu) {
    Amount_Actual = true;
    SSCommand2_Click();
    // issued again: the receipt keeps the number it is stored under and is written over it
    QDate date;
    int32_t serial = 0;
    // A hidden panel means that no receipt was opened, for instance because the ledger has no
    // visit rows. The number must also parse and its serial be above 0.
    if (!SSPanel1->isHidden() && Receipt_Key(Hand_ReceiptNo, &date, &serial) && serial > 0) {
      Spyswe->SetText(9, 7, Str_CenterPad(Trim(Hand_ReceiptNo), 37));
      // Set after the fill, since YoungSu_Reset4 clears it on the way.
      receiptStored_ = true;
    }
  }
  Hand_ReceiptNo.clear();
  // Takes the dialogs shown during this run as seen, so that changeEvent does not answer them with
  // another activation.
  seenDialogs_ = int(Dialog_Log().size());
  inActivate_ = false;
}

// The receipt tabs lie on the ledger page and appear there only while the receipt panel is open.
// Entering tabs 0 to 2 runs their query; tab 3 is left alone, as its ListCom_Click would wipe the
// search result.
void frmList::SSTab1_Click(int tab) {
  if (tab == 1)
    SSTab2->setVisible(!SSPanel1->isHidden());
  else
    SSTab2->hide();
  if (tab == 4) {
    Unload();
    return;
  }
  if (tab >= 0 && tab <= 2) ListCom_Click(tab);
}

// One query button for each list, told apart by index. For 3 it just empties the grid, whose rows
// come from NmText_KeyDown.
void frmList::ListCom_Click(int index) {
  if (index == 1) return Ledger_Query();
  if (index == 3) {
    Spread& g = *ListSpread[3];
    g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
    return;
  }
  if (index == 0) {
    WaitListQuery q;
    q.from = Ymd(StartComBoDay[0]);
    q.to = Ymd(EndComBoDay[0]);
    // currentIndex is -1 when nothing is selected, and such combos count as their first entry.
    // insClass and special go through unchanged, since their "All" stands last.
    q.status = std::max(0, DeGiComBo[0]->currentIndex());
    q.insClass = DeGiComBo[1]->currentIndex();
    q.special = DeGiComBo[2]->currentIndex();
    q.dept = std::max(0, DeGiComBo[3]->currentIndex());
    q.room = std::max(0, DeGiComBo[4]->currentIndex());
    q.kind = std::max(0, DeGiComBo[5]->currentIndex());
    q.insItems = Items(DeGiComBo[1]);
    q.specialItems = Items(DeGiComBo[2]);
    q.deptItems = Items(DeGiComBo[3]);
    q.roomItems = Items(DeGiComBo[4]);
    q.kindItems = Items(DeGiComBo[5]);
    WaitList_Fill(*ListSpread[0], q);
    return;
  }
  if (index == 2) {
    saving_ = true;  // filling raises no saves
    // Cleared with the choice lists first, then filled, so that no row of the former period
    // remains.
    Reserve_Clear(*ListSpread[2], Memo_Items, Dept_Items, Room_Items, Exam_Items);
    Reserve_Fill(*ListSpread[2], Ymd(StartComBoDay[2]), Ymd(EndComBoDay[2]), std::max(0, YeYakComBo[0]->currentIndex()),
                 std::max(0, YeYakComBo[1]->currentIndex()), std::max(0, YeYakComBo[2]->currentIndex()));
    saving_ = false;
  }
}

namespace {

// The waiting-list message of this program: the reception program's own sender there.
void Wait_Notify(const QString& verb, int16_t origin) {
  // The window serves more than one program; the build decides the sender and the message itself
  // is the same.
  if (App_Build == AppBuild::Qel_Person)
    PersonCall_Notify(verb, 0, QString(), 0, origin);
  else
    WaitSys_Send(verb, 0, QString(), 0, origin);
}

}  // namespace

void frmList::SSCommand1_Click() {
  Wait_Notify(QStringLiteral("Del"), 0);
  Spread& g = *ListSpread[0];
  const int row = g.ActiveRow();
  if (row < 1) return;
  const QString c = Trim(g.GetText(row, 1));
  if (c.isEmpty()) return;
  QString chartPath;
  const WaitRemove r = WaitList_Remove(c, Trim(g.GetText(row, 11)), &chartPath);
  if (r == WaitRemove::HeldUnread)
    Msg_Box(QStringLiteral("진료 자료 파일을 읽을 수 없어 접수 자료는 지우지 않고 대기자에서만 뺐습니다.\n") + chartPath,
            vbExclamation);
  else if (r == WaitRemove::Failed)
    Msg_Box(QStringLiteral("대기자를 삭제하지 못했습니다. 잠시 후 다시 하십시오."), vbExclamation);
  // Refilled whatever the outcome, so the grid shows what is stored now and not what was expected.
  ListCom_Click(0);
}

void frmList::SSCommand6_Click() {
  Spread& g = *ListSpread[2];
  if (g.ActiveRow() < 1) return;
  Reserve_DeleteRow(g, g.ActiveRow());
  ListCom_Click(2);
}

// Saves an edited reservation row. It returns at once while saving_ is set, so cells written by a
// fill or by the save itself start no further save.
void frmList::ListSpread2_Change(int col, int row) {
  if (saving_ || row < 1) return;
  saving_ = true;
  const ReserveSave r = Reserve_SaveRow(*ListSpread[2], row, col);
  saving_ = false;
  // The save asks for a fresh list; the refill replaces the rows, so the row number is not used
  // after it.
  if (r == ReserveSave::Requery) {
    ListCom_Click(2);
    return;
  }
  Spread& g = *ListSpread[2];
  // A positive value stored in column 7 is announced to the waiting list; a save of another column
  // is not.
  if (r == ReserveSave::Saved && col == 7 && Val(g.GetValue(row, 7)) > 0) {
    g.SetRow(row);  // the message takes the row the grid's cursor addresses
    Wait_Notify(QStringLiteral("Ins1"), 1);
  }
}

void frmList::ListSpread2_Enter() {
  Spread& g = *ListSpread[2];
  const int row = g.ActiveRow(), col = g.ActiveCol();
  if (row < 1) return;
  saving_ = true;
  // Enter's KeyDown comes before the editor's commit: the typed text goes into the cell first, so
  // that only a cell left empty is filled and the row is saved once with what was typed
  if (g.IsEditMode()) g.SetEditMode(false);
  if (col == 1 && Trim(g.GetText(row, 1)).isEmpty()) g.SetText(row, 1, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
  if (col == 4 && Trim(g.GetText(row, 4)).isEmpty()) g.SetText(row, 4, Clock_Now().toString(QStringLiteral("HH:mm:ss")));
  // Released before the call below, which would otherwise return without saving.
  saving_ = false;
  ListSpread2_Change(col, row);
}

// The heading switches between typing and picking. Going back to picking runs the query again, so
// what is shown comes from the store.
void frmList::ListSpread2_HeaderClick() {
  Spread& g = *ListSpread[2];
  ListSpreadView[2]->setSelectionMode(QAbstractItemView::SingleSelection);
  if (g.OperationMode() != Spread::OperationModeNormal) {
    g.SetOperationMode(Spread::OperationModeNormal);
  } else {
    g.SetOperationMode(Spread::OperationModeSingle);
    ListCom_Click(2);
  }
}

// Input mode by destination column: 1 for the name column 3 and for 5, 0 for 1, 2, 4 and 6. Other
// columns keep the mode they are entered with.
void frmList::ListSpread2_LeaveCell(int newCol) {
  if (newCol == 1 || newCol == 2 || newCol == 4 || newCol == 6) Set_ImeMode(ListSpreadView[2], 0);
  if (newCol == 3 || newCol == 5) Set_ImeMode(ListSpreadView[2], 1);
}

// Return searches by the field the box stands for, given by index; a blank box leaves the last
// result. Focus moves to the list, where Return can then pick a patient.
void frmList::NmText_KeyDown(int index, int keyCode) {
  if (keyCode != vbKeyReturn || Trim(NmText[size_t(index)]->text()).isEmpty()) return;
  Patient_Search(*ListSpread[3], index, NmText[size_t(index)]->text(), true, Check1->isChecked());
  ListSpreadView[3]->setFocus();
}

// The search beside the reservations, into its own grid and with both options off; Check1 applies
// to the name index alone.
void frmList::NmText1_KeyDown(int index, int keyCode) {
  if (keyCode != vbKeyReturn || Trim(NmText1[size_t(index)]->text()).isEmpty()) return;
  Patient_Search(*NmSpread, index, NmText1[size_t(index)]->text(), false, false);
  NmSpreadView->setFocus();
}

// Ticking does not search; the name box gets the focus so that Return repeats the search with the
// new option.
void frmList::Check1_Click() { NmText[1]->setFocus(); }

void frmList::NmSpread_DblClick(int col, int row) {
  (void)col;
  if (row < 1) return;
  const QString code = Trim(NmSpread->GetText(row, 1));
  Spread& g = *ListSpread[2];
  // Needs the reservation grid in normal mode with an active row, the row that receives the
  // patient.
  if (code.isEmpty() || g.OperationMode() != Spread::OperationModeNormal || g.ActiveRow() < 1) return;
  const int r = g.ActiveRow();
  // The name goes in before the chart number, so both cells are filled when the change handler
  // stores the row.
  g.SetText(r, 3, Trim(NmSpread->GetText(row, 2)));
  g.SetValue(r, 2, code);
  ListSpread2_Change(2, r);  // the grid's change handler reads the patient and stores the row
  ListSpreadView[2]->setFocus();
}

void frmList::SSCommand7_Click() {
  Spread& g = *ListSpread[0];
  PageDocument doc;
  GridPrintOptions o;
  o.colHeaders = true;
  o.rowHeaders = true;
  o.border = true;
  if (!Setting_OwnDeptWaitingOn() && !Setting_OwnRoomWaitingOn()) {  // 본과 대기자 보기, 본진료실 대기자 보기
    o.row1 = 1;
    o.col1 = 1;
    // Leaves off the last 20 rows but keeps at least one: 50 rows print 1 to 30, 15 rows print row
    // 1.
    o.row2 = std::max(1, g.MaxRows() - 20);
    o.col2 = 6;
    Grid_Print(g, o, &doc);
  } else {
    Spread& p = *SpDegiPrint;
    p.ClearRange(1, 1, p.MaxRows(), p.MaxCols(), true);
    int n = 0;
    // The first row without a chart number ends the list.
    for (int r = 1; r <= g.MaxRows() && !Trim(g.GetText(r, 1)).isEmpty(); ++r) {
      ++n;
      if (p.MaxRows() < n) p.SetMaxRows(n);
      // Source columns of the eight printed ones; column 7 of the waiting list is left out.
      static const int from[8] = {1, 2, 3, 4, 5, 6, 8, 9};
      for (int c = 0; c < 8; ++c) p.SetText(n, c + 1, g.GetText(r, from[c]));
    }
    if (n == 0) return;
    // Cut to the rows copied, so that rows of a longer earlier print do not follow as blank lines.
    p.SetMaxRows(n);
    // 600 twips are 600/1440 of an inch, about 10.6 mm.
    doc.SetCurrentY(doc.FromTwipsY(600));  // the top margin of the print grid
    Grid_Print(p, o, &doc);
  }
  QString err;
  if (!Print_Document(doc, ChartCover_Printer(), &err)) Msg_Box(err, vbExclamation);
}

void frmList::SSCommand8_Click() {
  Spread& g = *ListSpread[2];
  // Val gives 0 for a blank or for text without a number, and the lines below replace 0 or less by
  // 1 and 4: a blank start with "7" prints columns 1 to 7.
  int first = int(Val(txtRes[0]->text())), last = int(Val(txtRes[1]->text()));
  if (first <= 0) first = 1;
  if (last <= 0) last = 4;
  GridPrintOptions o;
  o.colHeaders = true;
  o.rowHeaders = true;
  o.border = true;
  o.row1 = 1;
  o.row2 = std::max(1, g.MaxRows() - 20);
  o.col1 = first;
  o.col2 = last;
  PageDocument doc;
  Grid_Print(g, o, &doc);
  QString err;
  if (!Print_Document(doc, ChartCover_Printer(), &err)) Msg_Box(err, vbExclamation);
}

// Fills the ledger from the boxes of tab 1. The grid is cleared before the lock is asked, so a
// refused unlock leaves it empty and shows no earlier patient.
void frmList::Ledger_Query() {
  Spread& g = *ListSpread[1];
  Ledger_Clear(g);
  // Kept for SSCommand9_Click, because the flag itself is set back after the fill.
  Amount_LastActual = Amount_Actual;
  if (List_Unlock(List_lock)) return;
  LedgerQuery q;
  q.from = Ymd(StartComBoDay[1]);
  q.to = Ymd(EndComBoDay[1]);
  q.chartNo = Trim(PriceText[0]->text());
  q.name = Trim(PriceText[1]->text());
  q.dept = std::max(0, PriceComBo[0]->currentIndex());
  q.room = std::max(0, PriceComBo[1]->currentIndex());
  q.outpatientOnly = Check2->isChecked();
  q.amountActual = Amount_Actual;
  q.deptItems = Items(PriceComBo[0]);
  q.roomItems = Items(PriceComBo[1]);
  // The insurance captions are those of the waiting-list tab's combo; the ledger page has none of
  // its own.
  q.insItems = Items(DeGiComBo[1]);
  q.sortOrder = Sort_Order;
  q.sortDateDesc = Sort_DateDesc;
  Ledger_Fill(g, q, &List_Id);
  // The actual-amount view asked for by a right click lasts one query; after it the setting
  // decides again, unless the window was opened for a receipt.
  Amount_Actual = Setup_YesLead(Setting_NoCopayView());
  if (StartYoungsu) Amount_Actual = true;
  // Saved receipts are looked up by chart number, so a ledger over several patients gets none of
  // these columns filled.
  if (!q.chartNo.isEmpty()) YS_To_SuNapList(g, q.chartNo, paidNowDay_);
}

// The common end of double click and Return in a list. Normal mode, headings, the totals block and
// rows without a chart number are refused, and then the window stays open.
void frmList::ListSpread_Pick(int index, int row) {
  if (index < 0 || index > 3) return;
  Spread& g = *ListSpread[size_t(index)];
  if (g.OperationMode() == Spread::OperationModeNormal) return;
  if (row < 1 || row > g.MaxRows()) return;
  if (index == 1 && row < kLedgerFirstRow) return;  // the totals block
  // The chart number is in column 1 of the waiting list and the name index, in the ledger's own
  // column, and in column 2 of the reservations.
  const QString text = g.GetText(row, index == 0 || index == 3 ? 1 : index == 1 ? LedCol::ChartNo : 2);
  if (Trim(text).isEmpty()) return;
  // A reservation's text loses its seventh character: "ABCDEF-GHIJKLM" becomes "ABCDEFGHIJKLM". A
  // shorter one such as "12345" passes whole.
  Hand_ChartNo = index == 2 ? Trim(text.mid(0, 6) + text.mid(7, 7)) : Trim(text);
  // Hidden, not closed: the window stays loaded and FrmList_Open does the unloading.
  hide();
}

void frmList::ListSpread1_Click(int col, int row) {
  Spread& g = *ListSpread[1];
  Sp_HighlightRow(g, row);
  // Row 0 is the heading; the grid is sorted only when Ledger_HeaderClick reports that the clicked
  // column changed the order.
  if (row == 0 && Ledger_HeaderClick(col, Sort_Order, Sort_DateDesc)) Ledger_Sort(g, Sort_Order, Sort_DateDesc);
}

void frmList::ListSpread1_DblClick(int col, int row) {
  if (row == 0) {
    Ledger_SortBy(*ListSpread[1], col);
    return;
  }
  ListSpread_Pick(1, row);
}

void frmList::ListSpread1_RightClick(int clickType, int col, int row) {
  (void)col;
  (void)row;
  // the single right click (the button's release); its press and the double click do nothing
  if (clickType != 1) return;
  // Holds for the query on the next line; Ledger_Query sets it back afterwards.
  Amount_Actual = true;
  ListCom_Click(1);
}

// Opens the receipt panel over the ledger, or closes it when it is open. Form_Activate calls it
// too when the window was opened for a receipt.
void frmList::SSCommand2_Click() {
  // An installed hook replaces the whole click, the closing of the panel included.
  if (FrmList_Hooks.receiptClick) {
    FrmList_Hooks.receiptClick(*this);
    return;
  }
  if (!SSPanel1->isHidden()) {
    SSCommand4->setEnabled(true);
    SSPanel1->hide();
    ListSpreadView[1]->show();
    SSTab2->hide();
    return;
  }
  // A receipt is for one patient, so a chart number is needed, and two rows or fewer are just the
  // rows above the first visit.
  if (Trim(PriceText[0]->text()).isEmpty() || ListSpread[1]->MaxRows() <= 2) return;
  ListSpreadView[1]->hide();
  SSPanel1->show();
  SSCommand4->setEnabled(false);
  FormatPanel[0]->show();
  FormatPanel[2]->show();
  SSTab2->show();
  YoungSu_Fill(0);
  // The dates are set before YoungSu_List reads them, so the list starts with today's receipts.
  Dateys[0]->setDate(Clock_Today());
  Dateys[1]->setDate(Clock_Today());
  YoungSu_List();
  Mnu11_Captions(Spyswe->GetText(7, 4));
}

// Builds the receipt views from the ledger grid. Mode 0 fills the forms, the list and the full
// receipt; mode 1 fills the list and resets the rest; another mode stops after the reset of the
// full receipt.
void frmList::YoungSu_Fill(int16_t mode) {
  if (!Is_Activated) return;
  YoungSu_Reset4();
  if (mode == 1) {
    // the list alone, after the same reset of every view
    Spread& ledger = *ListSpread[1];
    const QString chartNo = Trim(ledger.GetText(kLedgerFirstRow, LedCol::ChartNo));
    const QString name = Trim(ledger.GetText(kLedgerFirstRow, LedCol::Name));
    YoungSu_Reset0(*YoungSuSpread[0], chartNo, name, List_Id);
    YoungSu_Reset3(*YoungSuSpread[3], chartNo, name);
    ReceiptList_Reset(*YoungSuSpread[2]);
    ReceiptList_Fill(ledger, *YoungSuSpread[2]);
    return;
  }
  if (mode != 0) return;
  const int outMode = std::max(0, YoungSuComBo->currentIndex());
  const YoungSuFill fill = YoungSu_FillViews(*ListSpread[1], *YoungSuSpread[0], *YoungSuSpread[3], *spTmp, outMode,
                                             Check3->isChecked(), List_Id, YoungSuSpread[2]);
  // Has to follow YoungSu_FillViews: it reads the simplified receipt filled there and the range
  // returned in fill.
  YoungSu_FillFull(*Spyswe, *ListSpread[1], *YoungSuSpread[3], fill, outMode, PriceText[0]->text());
  // the visits the receipt is made of, as shown: the receipt is stored only while they hold this
  receiptVisits_ = fill.last.isEmpty() ? std::vector<LedgerVisitSeen>{}
                                       : LedgerVisit_Seen(*ListSpread[1], fill.chartNo, outMode == 1 ? fill.first : fill.last,
                                                          fill.last, Check3->isChecked());
}

// Forgets all that was known of a receipt in the view, stored state, visits and unread number
// together, so that no part of it is applied to the next one.
void frmList::YoungSu_Reset4() {
  receiptStored_ = false;  // a receipt filled from the ledger is a new one
  receiptSeen_ = ReceiptSeen{};
  receiptVisits_.clear();
  receiptUnread_.clear();
  Spread& ledger = *ListSpread[1];
  // The member hides the free function of the same name, so the call needs the qel:: prefix;
  // without it the compiler would find the member, which takes no arguments.
  qel::YoungSu_Reset4(*Spyswe, Trim(ledger.GetText(kLedgerFirstRow, LedCol::ChartNo)),
                      Trim(ledger.GetText(kLedgerFirstRow, LedCol::Name)));
}

// Loads a saved receipt into the full view. Success needs both a found receipt and no read error;
// otherwise the view counts as not stored and receiptUnread_ names the number that was asked for,
// serial 7 of 5 March 2024 as "20240305-007".
void frmList::YoungSuSp_DataIn(const QDate& date, int32_t serial) {
  Spread& ledger = *ListSpread[1];
  QString name;
  DbError e;
  const bool found = YoungSuSp_Load(*Spyswe, date, serial, Trim(ledger.GetText(kLedgerFirstRow, LedCol::ChartNo)),
                                    Trim(ledger.GetText(kLedgerFirstRow, LedCol::Name)), &name, &e);
  receiptStored_ = found && !e.Failed();
  // Taken from the grid right after the load, the receipt as this user saw it.
  receiptSeen_ = receiptStored_ ? ReceiptSeen_FromGrid(*Spyswe, date, serial, QStringLiteral("1^")) : ReceiptSeen{};
  // A loaded receipt was not built from the ledger rows, so there are no visits to hold it
  // against.
  receiptVisits_.clear();
  receiptUnread_.clear();
  if (receiptStored_) {
    Mnu11_Captions(name);
    return;
  }
  // a receipt that cannot be read leaves a blank one in the view: said, so that it is not taken for it
  receiptUnread_ = date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
  Msg_Box(QStringLiteral("영수증 ") + receiptUnread_ + QStringLiteral("을(를) 읽지 못했습니다.\n") +
              (e.Failed() ? Receipt_DbPath() + QStringLiteral(": ") + e.text : QStringLiteral("저장된 영수증 자료가 없습니다.")) +
              QStringLiteral("\n\n보이는 영수증은 빈 영수증입니다."),
          vbExclamation, QStringLiteral("확인"));
}

void frmList::Mnu11_Captions(const QString& name) {
  // The first three entries carry the patient's name; the two for a designated patient keep their
  // fixed captions.
  for (int i = 0; i < 3; ++i) mnu11[size_t(i)]->setText(Mnu11_Caption(i, name));
}

void frmList::YoungSu_List() {
  // a clinic that has issued no receipt yet has no receipts file: the list is empty
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) {
    Spyslist->SetMaxRows(0);
    return;
  }
  DbError e;
  if (!YoungSu_ListFill(*Spyslist, Check6->isChecked(), ListSpread[1]->GetText(kLedgerFirstRow, LedCol::ChartNo),
                        Dateys[0]->date(), Dateys[1]->date(), &e))
    Msg_Box(QStringLiteral("영수증 목록을 읽지 못했습니다.\n") + e.text, vbExclamation, QStringLiteral("확인"));
}

void frmList::Spyslist_Click(int col, int row) {
  if (row == 0) {
    if (col < 1 || Spyslist->MaxRows() < 2) return;
    Sp_SortOnColumn(*Spyslist, col);
    return;
  }
  QDate date;
  int32_t serial = 0;
  // A row whose first column is no receipt number is ignored and the view keeps its receipt.
  if (row < 1 || row > Spyslist->MaxRows() || !ReceiptNo_Parse(Spyslist->GetText(row, 1), &date, &serial)) return;
  YoungSuSp_DataIn(date, serial);
}

// Handles index 1, delete, and 2, the free-use save; the store button goes to Cmdys0_Click. The
// button is disabled meanwhile, so a new return path must enable it again.
void frmList::Cmdys_Click(int index) {
  // Ends the start in receipt mode, so that an activation after a modal window no longer presses
  // the receipt button.
  StartYoungsu = false;
  QPushButton* b = Cmdys[size_t(index)];
  b->setEnabled(false);
  if (index == 1) {
    const int row = Spyslist->ActiveRow();
    const bool have = row >= 1 && row <= Spyslist->MaxRows();
    ReceiptSeen seen;
    // Read before the questions are asked, so that the deletion is held to the state the user
    // answered for.
    const bool parsed = have && ReceiptSeen_FromList(*Spyslist, row, 4, QStringLiteral("1^"), &seen);
    bool go = true;
    // A non-empty column 4 means an approved cash receipt and brings an extra question first. The
    // deletion itself is asked in both cases, with Cancel as the default button.
    if (have && !Trim(Spyslist->GetText(row, 4)).isEmpty())
      go = Msg_Box(QStringLiteral("현금영수증 승인내역이 있습니다.\n\n그래도 삭제하시겠습니까?"), vbInformation + vbYesNo,
                   QStringLiteral("확인")) == vbYes;
    if (go && parsed &&
        Msg_Box(QStringLiteral("삭제할까요?\n\n환자성명 : ") + Spyslist->GetText(row, 3) + QStringLiteral("\n발행일자 : ") +
                    seen.date.toString(QStringLiteral("yyyy-MM-dd")),
                vbQuestion + vbOKCancel + vbDefaultButton2, QStringLiteral("확인")) == vbOK) {
      // deleted only while the receipt holds the patient and the approval state the clerk was asked about
      QString told;
      if (Receipt_Delete(seen, &told) != ReceiptAct::Done) Msg_Box(told, vbExclamation, QStringLiteral("영수증 삭제"));
      // Reloaded after a failure too, since the receipt may have been changed elsewhere.
      YoungSu_List();
    }
  } else if (index == 2) {
    FreeUse_Save(*Spyswe, Check5->isChecked());
  }
  b->setEnabled(true);
}

void frmList::Spyswe_KeyDown(int keyCode) {
  // Captions are in column 3; Return in another column stores nothing.
  if (keyCode != vbKeyReturn || Spyswe->ActiveCol() != 3) return;
  if (Spyswe->IsEditMode()) Spyswe->SetEditMode(false);  // the typed caption into the cell before it is stored
  ItemCaption_Save(*Spyswe, Spyswe->ActiveRow());
}

void frmList::Spyswe_EditMode() { PrintSpread22_soge_list(*Spyswe, 0, *YoungSuSpread[3]); }

void frmList::Check3_Click() { YoungSu_Fill(0); }

void frmList::SSCommand9_Click() {
  // Repeats the amount view of the last query, which Ledger_Query has already set back to the
  // setting's.
  if (Amount_LastActual) Amount_Actual = true;
  // The ledger comes first, as the receipt is filled from its rows.
  ListCom_Click(1);
  YoungSu_Fill(0);
  Dateys[0]->setDate(Clock_Today());
  Dateys[1]->setDate(Clock_Today());
  YoungSu_List();
  Mnu11_Captions(Spyswe->GetText(7, 4));
}

// Runs when editing starts and when it ends alike, since the connection drops the signal's flag;
// index 1 and 2 have no sums to renew.
void frmList::YoungSuSpread_EditMode(int index) {
  if (index == 0) NapIp_Sum(*YoungSuSpread[0]);
  if (index == 3) Gani_Recalc(*YoungSuSpread[3]);
}

// Stores the panel's choices when the program closes the window; the close box passes false and
// leaves the INI as it was. The keys are those Form_Activate and Form_Load read.
void frmList::Form_QueryUnload(bool byCode) {
  setWindowTitle(kCaption);
  if (!byCode) return;
  ChartIni_Put(kRcpt, QStringLiteral("간이영수증index"), FormatPanel0_Chosen() ? QStringLiteral("0") : QStringLiteral("2"));
  ChartIni_Put(kRcpt, QStringLiteral("tabindex"), QString::number(SSTab2->currentIndex()));
  ChartIni_Put(kRcpt, QStringLiteral("일반일자제외"), Bit(Check3));
  ChartIni_Put(kRcpt, QStringLiteral("공급자용출력"), Bit(Check4));
  ChartIni_Put(kRcpt, QStringLiteral("개인발급내역"), Bit(Check6));
  ChartIni_Put(kRcpt, QStringLiteral("현금영수증"), Bit(Check5));
  ChartIni_Put(kRcpt, QStringLiteral("수기"), Bit(ChkSugi));
  ChartIni_Put(kRcpt, QStringLiteral("출력조건"), QString::number(YoungSuComBo->currentIndex()));
  ChartIni_Put(kRes, QStringLiteral("출력범위-시작"), Trim(txtRes[0]->text()));
  ChartIni_Put(kRes, QStringLiteral("출력범위-끝"), Trim(txtRes[1]->text()));
}

void frmList::Form_Unload() {
  // Cleared only while they still point to this window's grids, so that another window's
  // registration is not undone.
  if (WaitSys_Src.ledgerVisits == ListSpread[0]) WaitSys_Src.ledgerVisits = nullptr;
  if (WaitSys_Src.ledgerReserve == ListSpread[2]) WaitSys_Src.ledgerReserve = nullptr;
  Ime_SetAlphanumeric(this);
  SortOrder_Write(Sort_Order, Sort_DateDesc);
  unloaded_ = true;
}

// The regular way out, for Escape, the last tab and FrmList_Open. A second call does nothing.
void frmList::Unload() {
  if (unloaded_) return;
  Form_QueryUnload(true);
  Form_Unload();
  // Set before close(), so that closeEvent does not take it for the close box.
  closingByCode_ = true;
  close();
}

void frmList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

// Qt reports an activation change for gaining and losing focus alike; only the gain is looked at.
void frmList::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || inActivate_) return;
  // Active again after one of the window's own modal windows closed (a message or input box is
  // no such window): the activation runs again.
  const auto& log = Dialog_Log();
  const int n = int(log.size());
  // Runs the activation when the dialog log has changed since the last look and its newest entry
  // is a modal window.
  if (seenDialogs_ >= 0 && n != seenDialogs_ && !log.empty() && log.back().kind == DialogRecord::Modal) Form_Activate();
  seenDialogs_ = int(Dialog_Log().size());
}

void frmList::closeEvent(QCloseEvent* e) {
  if (!closingByCode_ && !unloaded_) {
    // the close box: nothing of the receipt panel is stored
    Form_QueryUnload(false);
    Form_Unload();
  }
  QDialog::closeEvent(e);
}

// QDialog's own answer to Escape would reject the dialog without storing the panel's choices, so
// Unload is called in its place.
void frmList::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Unload();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool frmList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The main Return key and the keypad's Enter count as the same key.
    const int code = (key == Qt::Key_Return || key == Qt::Key_Enter) ? vbKeyReturn : 0;
    for (int i = 0; i < 5; ++i) {
      if (watched == NmText[size_t(i)] && code) {
        NmText_KeyDown(i, code);
        return true;
      }
      if (watched == NmText1[size_t(i)] && code) {
        NmText1_KeyDown(i, code);
        return true;
      }
    }
  }
  // The release is not consumed: after the click is handled the event goes on to its widget.
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i : {0, 2})
      if (watched == FormatPanel[size_t(i)]) FormatPanel_Click(i);
    if (watched == pnlPaymentHelp) pnlPaymentHelp->hide();
  }
  return QDialog::eventFilter(watched, event);
}

// Shows the window modally and owns it to the end; the results stay in the Hand_ values, which
// outlive the dialog.
void FrmList_Open(QWidget* parent, bool startYoungsu) {
  auto* w = new frmList(parent);
  // Closing must not delete the object, because it is still used after Show_Modal returns.
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  // Set before the window is shown, as Form_Activate reads it during the show event.
  w->StartYoungsu = startYoungsu;
  Show_Modal(w);
  // a window left by a pick is still loaded: the caller unloads it
  if (!w->Unloaded()) w->Unload();
  delete w;
}

void Ledger_Install() {
  // The opener's globals become the Hand_ values, which Form_Activate consumes. The date loses its
  // dashes because it is parsed as eight digits: "2024-03-05" is handed as "20240305".
  FrmList_Show = [](QWidget* parent) {
    Hand_Mode = List_Tab;
    Hand_ChartNo = Sel_Code;
    Hand_Name = Trim(Sel_Etc);
    Hand_Ymd = QString(Sel_Ymd).remove(QLatin1Char('-'));
    Hand_AddReserve = Res_FromReception;
    // Copied to a local before the modal window runs, since its event loop may change the global.
    const bool receipt = List_Receipt;
    FrmList_Open(parent, receipt);
    // Form_Activate has emptied Hand_ChartNo, so leaving without a pick empties Sel_Code as well.
    Sel_Code = Hand_ChartNo;
    Res_FromReception = false;
  };
}

}  // namespace qel
