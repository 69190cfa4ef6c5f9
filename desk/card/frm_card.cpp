/*
 * Runs the card payment window: the clerk splits a visit's amount into card and cash, and the
 * window either has the card approved or cancelled over the network or, with the card system
 * switched off, just records the split. Visit data come in through the CardIn_ globals and the
 * result goes back through the CardOut_ globals. An approval runs in a fixed order: duplicate
 * check, swipe in FrmCardRead, checks on the card data, reserved serial, signature, network,
 * storage, slip, receipt. Rec_CardApproval is the shared record that the swipe, the library, the
 * table and the slip work on, so it is cleared before reuse. Once the network has answered yes,
 * later failures are told or retried but do not undo the approval or cancellation.
 */
#include "desk/card/frm_card.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/person_records.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/card/card_list.h"
#include "desk/card/card_setup.h"
#include "desk/card/card_slip.h"
#include "desk/card/card_sungin.h"
#include "desk/card/fdik.h"
#include "desk/ledger/frm_list.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/ime.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/card_nhic_handover.h"

namespace qel {

namespace {

const QString kErrTitle = QStringLiteral("에러..");
const QString kOkTitle = QStringLiteral("확인");
const QString kSystemSection = QStringLiteral("카드결재시스템");
const QString kSystemKey = QStringLiteral("사용");
constexpr int kTwipsPerPixel = 15;
// Sizes are given in twips and divided by 15 in whole numbers: 10590 gives 706 pixels with the
// card system on, and 4600 gives 306 for the short window that has just the amount boxes.
constexpr int kHeightCard = 10590 / kTwipsPerPixel;
constexpr int kHeightPlain = 4600 / kTwipsPerPixel;

// The order is shared with the values array in Button_POS_Download_Click: entry i captions value i
// in Panel_POS_Download[i]. A label moved here without its value would caption the wrong text.
const char* const kDownloadLabels[8] = {"응답메세지1", "응답메세지2", "제품일련번호", "대표자명",
                                        "가맹점명",    "가맹점주소",  "가맹점전화번호", "대리점전화번호"};

// Every character that is not a digit falls out, so "1,200" gives "1200" and a minus sign is lost.
// The result is never empty, which lets the amount boxes fall back to "0" when they are emptied.
QString Plain(const QString& text) {
  // the plain number of a box's digits (leading zeros dropped)
  QString digits;
  // Zeros are stripped while more than one digit is left, so "0075" becomes "75" but "000" stops
  // at "0".
  for (QChar c : text)
    if (c.isDigit()) digits += c;
  while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
  return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Pads to two places so that month and year can be joined and compared as numbers: "5" becomes
// "05". An empty box becomes "00", which as a month fails the 1 to 12 check before approval.
// Longer text is not cut.
QString Two_Text(const QString& text) { return Trim(text).rightJustified(2, QLatin1Char('0')); }

// Thousands are grouped in the English way whatever the system's locale, so 15000 reads "15,000";
// zero gives an empty text rather than "0".
QString Grouped(qint64 amount) { return amount == 0 ? QString() : QLocale(QLocale::English).toString(amount); }

QLineEdit* Box(QWidget* parent, const char* name) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// Auto-default is switched off because Qt otherwise lets Enter in a dialog press a button. Enter
// is what ends a card reading and is also a normal key in the amount boxes, so it must not click
// anything by itself.
QPushButton* Button(const QString& text, const char* name) {
  auto* b = new QPushButton(text);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// The approval was made at the network: a visit-row update that fails is told and may be tried again.
template <typename Step>
bool Retry_ListStep(const QString& what, Step step) {
  // Each round starts with a fresh DbError, so the message shows the latest failure's text. A step
  // that was skipped counts as success here; a caller that needs to know whether a row really
  // changed has to keep that itself, as Card_ListReverse does with found.
  for (;;) {
    DbError e;
    if (step(&e) != ListStep::Failed) return true;
    if (Msg_Box(what + QStringLiteral("\r\n\r\n") + e.text + QStringLiteral("\r\n\r\n다시 시도할까요?"),
                vbRetryCancel | vbExclamation, kErrTitle) != vbRetry)
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FrmCardRead

FrmCardRead::FrmCardRead(FrmCard* card) : QDialog(card), card_(card) {
  setObjectName(QStringLiteral("FrmCardRead"));
  setWindowTitle(QStringLiteral("카드 입력및 승인"));
  auto* lay = new QVBoxLayout(this);
  Label_Status = new QLabel(QStringLiteral("카드를 읽어 주세요.."), this);
  Label_Status->setObjectName(QStringLiteral("Label_Status"));
  lay->addWidget(Label_Status);
  for (const char* hint : {"결재할 금액과 할부 개월을 확인 후 카드를 읽어주십시오.",
                           "카드 승인작업을 중지하려면, 닫기버튼을 눌러 화면을 종료하십시오.",
                           "카드를 읽으면 승인작업이 자동으로 이루어집니다."})
    lay->addWidget(new QLabel(QString::fromUtf8(hint), this));
  Text1 = Box(this, "Text1");
  lay->addWidget(Text1);
  Command_Close = Button(QStringLiteral("닫 기"), "Command_Close");
  lay->addWidget(Command_Close);
  connect(Command_Close, &QPushButton::clicked, this, &QDialog::close);
  // the reader's keys are the dialog's, not the box's
  Text1->installEventFilter(this);
  // Key events go to the widget with the focus, so the button is filtered as well as the box;
  // otherwise the swipe's digits would be missed after the focus moved to the button.
  Command_Close->installEventFilter(this);

  // Load: centred over the card window, the buffer and the card window's boxes emptied.
  if (card_) {
    // Emptying the card window's reading first is what makes a closed box recognisable:
    // Button_CardSungIn_Click finds cardData_ empty afterwards and stops, instead of charging the
    // card of an earlier swipe.
    card_->Card_SetRead(QString(), QString(), QString());
    Form_CenterOn(card_, this);
  }
  buffer_.clear();
  Text1->setFocus();
}

// The reading is built from key releases, not presses. A release from either filtered widget ends
// here, so it does not also reach keyReleaseEvent and count twice; auto-repeats are swallowed
// without being counted.
bool FrmCardRead::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (!k->isAutoRepeat()) Key_Up(Vb_KeyCode(k));
    return true;
  }
  if (e->type() == QEvent::KeyPress && o == Text1) {
    // the box only holds the focus: what the reader types is not shown there
    const int code = Vb_KeyCode(static_cast<QKeyEvent*>(e));
    // Tab and Escape pass on so that the clerk can still move the focus or leave the dialog from
    // the keyboard.
    if (code != vbKeyTab && code != vbKeyEscape) return true;
  }
  return QDialog::eventFilter(o, e);
}

// Takes the releases that arrive at the dialog itself, when neither filtered widget has the focus.
void FrmCardRead::keyReleaseEvent(QKeyEvent* e) {
  if (!e->isAutoRepeat()) Key_Up(Vb_KeyCode(e));
}

// Collects one swipe character by character: digits and the separator go into the buffer, Enter
// ends the reading, and other keys are ignored without disturbing what was collected. Nothing is
// checked until Enter.
void FrmCardRead::Key_Up(int keyCode) {
  Label_Status->setText(QStringLiteral("카드 정보 읽는 중..."));
  if (keyCode >= vbKey0 && keyCode <= vbKey0 + 9) {
    buffer_ += QChar('0' + (keyCode - vbKey0));
    return;
  }
  if (keyCode == 187) {
    buffer_ += QLatin1Char('=');
    return;
  }
  if (keyCode != vbKeyReturn) return;
  // The buffer is emptied before the checks, so a refused reading leaves nothing behind that would
  // be joined to the next swipe.
  const QString read = buffer_;
  buffer_.clear();
  // a reading it cannot use is named on the status line; the box stays open for the next swipe
  const int sep = read.indexOf(QLatin1Char('='));
  if (read.isEmpty()) {
    Label_Status->setText(QStringLiteral("읽은 카드 정보가 없습니다. 카드를 다시 읽어 주세요."));
    return;
  }
  if (sep < 0) {
    Label_Status->setText(QStringLiteral("카드 정보에 구분자 \"=\"가 없습니다 (%1자리 숫자). 카드를 다시 읽어 주세요.")
                              .arg(read.size()));
    return;
  }
  // Counted from the first "=", exactly 20 characters must follow. A shorter or longer tail is
  // taken as a bad reading, since the year and month are picked from it by position.
  const QString after = read.mid(sep + 1);
  if (after.size() != 20) {
    Label_Status->setText(QStringLiteral("카드 정보의 \"=\" 뒤가 %1자리입니다 (20자리여야 합니다). 카드를 다시 읽어 주세요.")
                              .arg(after.size()));
    return;
  }
  // Keeps the last 16 characters before the separator: with 18 digits there, the first two are
  // dropped. The tail starts with the year and then the month, so a tail starting "2712" passes
  // month "12" and year "27", in the order Card_SetRead expects. The number goes along with its
  // "=" and tail, because the library is sent the reading and not just the number.
  const QString number = read.left(sep).right(16);
  if (card_) card_->Card_SetRead(number + read.mid(sep), after.mid(2, 2), after.left(2));
  close();
}

// ---------------------------------------------------------------------------------------------
// FrmCard

FrmCard::FrmCard(QWidget* caller) : QDialog(caller), frmCallMain(caller) {
  setObjectName(QStringLiteral("frmCard"));
  setWindowTitle(QStringLiteral("카드 승인"));
  auto* top = new QVBoxLayout(this);
  Tab_InJung = new QTabWidget(this);
  Tab_InJung->setObjectName(QStringLiteral("Tab_InJung"));
  top->addWidget(Tab_InJung);

  // --- payment tab
  auto* pay = new QWidget;
  auto* payLay = new QVBoxLayout(pay);
  Frame1 = new QGroupBox(QStringLiteral("결재 금액 입력"));
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QGridLayout(Frame1);
  Text1 = Box(Frame1, "Text1");
  Text2 = Box(Frame1, "Text2");
  jrCardAmt = Box(Frame1, "jrCardAmt");
  msCardAmt = Box(Frame1, "msCardAmt");
  msCashAmt = Box(Frame1, "msCashAmt");
  Text_Price = Box(Frame1, "Text_Price");
  Text1->setReadOnly(true);
  Text2->setReadOnly(true);
  Text_Price->setReadOnly(true);
  const std::pair<const char*, QLineEdit*> amountRows[] = {{"진료비", Text1},
                                                          {"미수금", Text2},
                                                          {"① 진료비 카드 결재금액", jrCardAmt},
                                                          {"② 미수금 카드 결재금액", msCardAmt},
                                                          {"③ 미수금 현금 결재금액", msCashAmt},
                                                          {"결재할 금액(① + ②)", Text_Price}};
  int row = 0;
  for (const auto& [label, box] : amountRows) {
    f1->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
    f1->addWidget(box, row++, 1);
    box->setAlignment(Qt::AlignRight);
  }
  payLay->addWidget(Frame1);

  Frame2 = new QGroupBox(QStringLiteral("카드 정보"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QGridLayout(Frame2);
  Text_CardNumber = Box(Frame2, "Text_CardNumber");
  Text_CardNumber->setReadOnly(true);
  Text_MM = Box(Frame2, "Text_MM");
  Text_YY = Box(Frame2, "Text_YY");
  Combo1 = new QComboBox(Frame2);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // The empty first entry means a single payment and is sent as 0 months. For the others the
  // months are read back from the leading number of the text, so " 3 개월" gives 3; a new entry must
  // start with its number.
  Combo1->addItem(QString());
  for (int m = 2; m <= 9; ++m) Combo1->addItem(QStringLiteral(" %1 개월").arg(m));
  for (const char* m : {"10 개월", "11 개월", "12 개월", "24 개월", "36 개월"}) Combo1->addItem(QString::fromUtf8(m));
  f2->addWidget(new QLabel(QStringLiteral("카드 번호")), 0, 0);
  f2->addWidget(Text_CardNumber, 0, 1, 1, 3);
  f2->addWidget(new QLabel(QStringLiteral("유효 기간")), 1, 0);
  f2->addWidget(Text_MM, 1, 1);
  f2->addWidget(Text_YY, 1, 2);
  f2->addWidget(new QLabel(QStringLiteral("(Month/Year)")), 1, 3);
  f2->addWidget(new QLabel(QStringLiteral("할부 개월")), 2, 0);
  f2->addWidget(Combo1, 2, 1, 1, 3);
  payLay->addWidget(Frame2);

  SSPanel3 = new QFrame;
  SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
  auto* p3 = new QGridLayout(SSPanel3);
  Button_CardSungIn = Button(QStringLiteral("카드 승인"), "Button_CardSungIn");
  Panel_SungIn = new QLabel;
  Panel_SungIn->setObjectName(QStringLiteral("Panel_SungIn"));
  p3->addWidget(Button_CardSungIn, 0, 0, 2, 1);
  p3->addWidget(new QLabel(QStringLiteral("카드 승인 번호 :")), 0, 1);
  p3->addWidget(Panel_SungIn, 0, 2);
  p3->addWidget(new QLabel(QStringLiteral("카드 승인 버튼을 누른후 카드를 입력해주세요")), 1, 1, 1, 2);
  payLay->addWidget(SSPanel3);

  SSActiveTabs1 = new QTabWidget;
  SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
  auto* listPage = new QWidget;
  auto* lp = new QVBoxLayout(listPage);
  // Cancelling and reprinting read this grid by column number: 1 approval date, 2 amount, 3 card
  // name, 5 instalment months, 6 approval number, 7 cancelled, 8 cancellation date, 14 visit date.
  // Moving a column in the listing means changing those readers too.
  Sp_CardSunginListPer = new Spread(0, 14, this);
  Sp_CardSunginListPer->setObjectName(QStringLiteral("Sp_CardSunginListPer"));
  Sp_CardSunginListPerView = new SpreadView(Sp_CardSunginListPer, listPage);
  lp->addWidget(Sp_CardSunginListPerView);
  auto* lb = new QHBoxLayout;
  Button_CardCancel = Button(QStringLiteral("카드 승인 취소"), "Button_CardCancel");
  Button_PrintCard = Button(QStringLiteral("카드전표 출력"), "Button_PrintCard");
  Button_OpenCardSuninListPer = Button(QStringLiteral("Open"), "Button_OpenCardSuninListPer");
  lb->addWidget(Button_CardCancel);
  lb->addWidget(Button_PrintCard);
  lb->addStretch();
  lb->addWidget(Button_OpenCardSuninListPer);
  lp->addLayout(lb);
  SSActiveTabs1->addTab(listPage, QStringLiteral("카드 승인 리스트"));
  payLay->addWidget(SSActiveTabs1, 1);

  auto* bottom = new QHBoxLayout;
  Check1 = new QCheckBox(QStringLiteral("카드 결재시스템 사용"));
  Check1->setObjectName(QStringLiteral("Check1"));
  SSCommand1 = Button(QStringLiteral("저   장"), "SSCommand1");
  bottom->addWidget(Check1);
  bottom->addStretch();
  bottom->addWidget(SSCommand1);
  payLay->addLayout(bottom);
  Tab_InJung->addTab(pay, QStringLiteral("   카드 결재   "));

  // --- approvals of a period
  auto* all = new QWidget;
  auto* al = new QVBoxLayout(all);
  auto* filter = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    DateCombo_CardSer[i] = new QDateEdit(Clock_Today());
    DateCombo_CardSer[i]->setObjectName(QStringLiteral("DateCombo_CardSer_%1").arg(i));
    DateCombo_CardSer[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateCombo_CardSer[i]->setCalendarPopup(true);
    DateCombo_CardSer[i]->setAccessibleName(i == 0 ? QStringLiteral("승인내역 시작일") : QStringLiteral("승인내역 종료일"));
    DateEdit_Typing(DateCombo_CardSer[i]);
    filter->addWidget(DateCombo_CardSer[i]);
  }
  filter->addWidget(new QLabel(QStringLiteral("승인구분")));
  Combo_CardSer = new QComboBox;
  Combo_CardSer->setObjectName(QStringLiteral("Combo_CardSer"));
  Combo_CardSer->addItems(CardSer_Items());
  filter->addWidget(Combo_CardSer);
  Button_OpenCardSuninList = Button(QStringLiteral("Open"), "Button_OpenCardSuninList");
  filter->addWidget(Button_OpenCardSuninList);
  filter->addStretch();
  al->addLayout(filter);
  Sp_CardSunginList = new Spread(0, 15, this);
  Sp_CardSunginList->setObjectName(QStringLiteral("Sp_CardSunginList"));
  Sp_CardSunginListView = new SpreadView(Sp_CardSunginList, all);
  al->addWidget(Sp_CardSunginListView, 1);
  Tab_InJung->addTab(all, QStringLiteral("카드 승인 현황"));

  // --- terminal settings
  auto* set = new QWidget;
  auto* sl = new QGridLayout(set);
  auto* term = new QGroupBox(QStringLiteral("[ 신용카드 단말기 ]"));
  auto* tl = new QGridLayout(term);
  Panel_PosID = Button(QStringLiteral(" 단말기번호 (터미널번호)"), "Panel_PosID");
  Panel_PosID->setFlat(true);
  Text_Terminal = Box(term, "Text_Terminal");
  Text_Terminal->setReadOnly(true);
  Check_SignPad = new QCheckBox(QStringLiteral("전자 싸인패드 사용"));
  Check_SignPad->setObjectName(QStringLiteral("Check_SignPad"));
  tl->addWidget(Panel_PosID, 0, 0);
  tl->addWidget(Text_Terminal, 0, 1);
  tl->addWidget(Check_SignPad, 1, 0, 1, 2);
  sl->addWidget(term, 0, 0);

  auto* prn = new QGroupBox(QStringLiteral("[ 카드결재 프린터 ]"));
  auto* pl = new QGridLayout(prn);
  Combo_Printer = new QComboBox;
  Combo_Printer->setObjectName(QStringLiteral("Combo_Printer"));
  Combo_Printer->addItems({QStringLiteral("0. 일반프린터 A4지"), QStringLiteral("1. 3.0인치 미니프린터"),
                           QStringLiteral("2. 3.5인치 미니프린터")});
  Label_Port = new QLabel(QStringLiteral(" 미니 프린터시 출력포트 선택"));
  Combo_Port = new QComboBox;
  Combo_Port->setObjectName(QStringLiteral("Combo_Port"));
  // The position in the list is what gets stored as the printer port, so the entries must stay in
  // the order of Card_PortName's numbers 0 to 9.
  for (int i = 0; i <= 9; ++i) Combo_Port->addItem(QStringLiteral("%1. %2.").arg(i).arg(Card_PortName(i)));
  Panel_Page0 = new QSpinBox;
  Panel_Page0->setObjectName(QStringLiteral("Panel_Page0"));
  Panel_Page0->setRange(0, 9);
  pl->addWidget(Combo_Printer, 0, 0, 1, 2);
  pl->addWidget(Label_Port, 1, 0);
  pl->addWidget(Combo_Port, 1, 1);
  pl->addWidget(new QLabel(QStringLiteral("출력매수")), 2, 0);
  pl->addWidget(Panel_Page0, 2, 1);
  pl->addWidget(new QLabel(QStringLiteral("출력매수가 '0'면 출력 안함.")), 3, 0, 1, 2);
  sl->addWidget(prn, 1, 0);

  auto* pos = new QGroupBox(QStringLiteral("[ POS 설치 ]"));
  auto* ol = new QVBoxLayout(pos);
  Button_POS_Download = Button(QStringLiteral(" POS 다운로드"), "Button_POS_Download");
  ol->addWidget(Button_POS_Download);
  ol->addWidget(new QLabel(QStringLiteral("단말기번호를 호스트(FIDK)로부터 인증 받는다.(최초 한번 반드시 실행해야 함.)")));
  for (int i = 0; i < 8; ++i) {
    Panel_POS_Download[i] = new QLabel(QString::fromUtf8(kDownloadLabels[i]));
    Panel_POS_Download[i]->setObjectName(QStringLiteral("Panel_POS_Download_%1").arg(i));
    ol->addWidget(Panel_POS_Download[i]);
  }
  sl->addWidget(pos, 0, 1, 3, 1);

  Frame_SignPadSetup = new QGroupBox(QStringLiteral("[ 싸인패드 드라이버 설치 ]"));
  Frame_SignPadSetup->setObjectName(QStringLiteral("Frame_SignPadSetup"));
  auto* dl = new QVBoxLayout(Frame_SignPadSetup);
  Button_SignPadSetup = Button(QStringLiteral("싸인패드 설치"), "Button_SignPadSetup");
  dl->addWidget(Button_SignPadSetup);
  dl->addWidget(new QLabel(QStringLiteral("싸인패드 드라이버를 설치하십시오. (최초 한번 반드시 실행해야 함.)")));
  sl->addWidget(Frame_SignPadSetup, 2, 0);

  auto* mode = new QGroupBox(QStringLiteral("[ 결재승인 서버설정 ]"));
  auto* ml = new QHBoxLayout(mode);
  ml->addWidget(new QLabel(QStringLiteral(" 사용모드")));
  Comb_CardMode = new QComboBox;
  Comb_CardMode->setObjectName(QStringLiteral("Comb_CardMode"));
  // The position is the stored mode: 0 is live and 1 is test. Approval and cancellation warn the
  // clerk when it is 1.
  Comb_CardMode->addItems({QStringLiteral("1.실사용모드"), QStringLiteral("2.테스트모드")});
  ml->addWidget(Comb_CardMode);
  sl->addWidget(mode, 3, 0);

  Frame_SignPadPort = new QGroupBox(QStringLiteral("[ 사인패드 포트 ]"));
  Frame_SignPadPort->setObjectName(QStringLiteral("Frame_SignPadPort"));
  auto* spl = new QHBoxLayout(Frame_SignPadPort);
  spl->addWidget(new QLabel(QStringLiteral(" 사인패드 사용 Com Port")));
  SingPadCom_Port = new QComboBox;
  SingPadCom_Port->setObjectName(QStringLiteral("SingPadCom_Port"));
  // Unlike the printer port, this choice is stored as its text ("Com3") and looked up again by
  // text in Card_ShowSetup.
  for (int i = 1; i <= 15; ++i) SingPadCom_Port->addItem(QStringLiteral("Com%1").arg(i));
  spl->addWidget(SingPadCom_Port);
  sl->addWidget(Frame_SignPadPort, 3, 1);

  Button_Save_Setup = Button(QStringLiteral(" 설  정  저  장"), "Button_Save_Setup");
  sl->addWidget(Button_Save_Setup, 4, 1);
  Tab_InJung->addTab(set, QStringLiteral("승인 설정 등록"));

  // --- events
  for (QLineEdit* b : {jrCardAmt, msCardAmt, msCashAmt, Text_CardNumber, Text_MM, Text_YY}) b->installEventFilter(this);
  // These signals also fire when the code itself sets a text, which is why the three handlers
  // carry guards and why Form_Activate must fill the boxes in a certain order.
  connect(jrCardAmt, &QLineEdit::textChanged, this, [this] { jrCardAmt_Change(); });
  connect(msCardAmt, &QLineEdit::textChanged, this, [this] { msCardAmt_Change(); });
  connect(msCashAmt, &QLineEdit::textChanged, this, [this] { msCashAmt_Change(); });
  connect(Button_CardSungIn, &QPushButton::clicked, this, [this] { Button_CardSungIn_Click(); });
  connect(Button_CardCancel, &QPushButton::clicked, this, [this] { Button_CardCancel_Click(); });
  connect(Button_PrintCard, &QPushButton::clicked, this, [this] { Button_PrintCard_Click(); });
  connect(Button_OpenCardSuninListPer, &QPushButton::clicked, this, [this] { Button_OpenCardSuninListPer_Click(); });
  connect(Button_OpenCardSuninList, &QPushButton::clicked, this, [this] { Button_OpenCardSuninList_Click(); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  // The clicked signal is used, not toggled, so setting the box from the stored switch while
  // loading does not write the setting back or rebuild the layout.
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Panel_PosID, &QPushButton::clicked, this, [this] { Panel_PosID_Click(); });
  connect(Button_Save_Setup, &QPushButton::clicked, this, [this] { Button_Save_Setup_Click(); });
  connect(Button_POS_Download, &QPushButton::clicked, this, [this] { Button_POS_Download_Click(); });
  connect(Button_SignPadSetup, &QPushButton::clicked, this, [this] { Button_SignPadSetup_Click(); });
  connect(Check_SignPad, &QCheckBox::toggled, this, [this](bool on) {
    Frame_SignPadPort->setEnabled(on);
    Frame_SignPadSetup->setEnabled(on);
  });
  connect(Combo_Printer, &QComboBox::currentIndexChanged, this, [this] { PrinterKind_Changed(); });

  // Load: the workstation switch; centred over the calling form.
  cardSystem_ = Trim(ChartIni_Get(kSystemSection, kSystemKey, QStringLiteral("1"))) != QLatin1String("0");
  // The switch counts as on unless the stored text is exactly "0"; a workstation without the
  // setting therefore starts with the card system on.
  Check1->setChecked(cardSystem_);
  resize(760, cardSystem_ ? kHeightCard : kHeightPlain);
  Centre();
}

// The working directory belongs to the whole process. If an approval moved it to the library's
// folder, it is put back here, when the window goes away.
FrmCard::~FrmCard() {
  if (!cwdBefore_.isEmpty()) QDir::setCurrent(cwdBefore_);
}

void FrmCard::Centre() {
  Form_CenterOnOrScreen(frmCallMain, this);
}

// The loading runs at the first showing only. Showing the window again must not wipe amounts
// already typed or read the card setup a second time.
void FrmCard::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!activated_) {
    activated_ = true;
    Form_Activate();
  }
}

// Text1 has to be filled before jrCardAmt: the handler of jrCardAmt measures against Text1 and,
// finding no visit amount there, would force the box to "0". Clearing comes first for the same
// reason, as it empties Text1.
void FrmCard::Form_Activate() {
  Tab_InJung->setCurrentIndex(0);
  Card_ClearInputs();
  // For an inpatient the amount was fixed by Card_InpatientStep, so the whole amount frame is
  // locked and the full sum goes to the card.
  Frame1->setEnabled(!CardIn_Inpatient);
  const qint64 visit = CardIn_VisitAmt.WholeWon();
  Text1->setText(QString::number(visit));
  Text2->setText(QString::number(CardIn_MisuAmt.WholeWon()));
  jrCardAmt->setText(QString::number(visit));
  // Set directly because jrCardAmt_Change does not refresh the total when the visit amount is
  // zero. At this point the card part for the unpaid balance is 0, so the total equals the visit
  // amount.
  Text_Price->setText(QString::number(visit));
  Card_ShowSystem();
  if (cardSystem_) {
    Card_LoadSetup();
    Card_ShowSetup();
    Button_OpenCardSuninListPer_Click();
  }
}

void FrmCard::Card_ClearInputs() {
  for (QLineEdit* b : {Text1, Text2, jrCardAmt, Text_Price, Text_MM, Text_YY}) b->clear();
  Card_SetRead(QString(), QString(), QString());
  Panel_SungIn->clear();
  msCardAmt->setText(QStringLiteral("0"));
  msCashAmt->setText(QStringLiteral("0"));
  Combo1->setCurrentIndex(0);
  // This is the text jrCardAmt_Change falls back to when too much is typed; it is emptied so that
  // an earlier amount cannot come back.
  lastJr_.clear();
}

// Switches between the full window and the plain one. The save button shows only with the system
// off, since with it on the amounts are stored as part of the approval. The first tab is selected
// before the other two are hidden, so a hidden page is not left as the current one.
void FrmCard::Card_ShowSystem() {
  const bool on = cardSystem_;
  if (!on) Tab_InJung->setCurrentIndex(0);
  Tab_InJung->setTabVisible(1, on);
  Tab_InJung->setTabVisible(2, on);
  Frame2->setVisible(on);
  SSPanel3->setVisible(on);
  SSActiveTabs1->setVisible(on);
  SSCommand1->setVisible(!on);
  resize(width(), on ? kHeightCard : kHeightPlain);
}

void FrmCard::Check1_Click() {
  cardSystem_ = Check1->isChecked();
  Card_ShowSystem();
  ChartIni_Put(kSystemSection, kSystemKey, cardSystem_ ? QStringLiteral("1") : QStringLiteral("0"));
  // Centring comes after Card_ShowSystem because that changes the height between 706 and 306
  // pixels.
  Centre();
}

// The full reading stays in cardData_ and only a masked form reaches the box. Code that needs the
// number must take cardData_, never the box's text. Three empty texts clear the reading.
void FrmCard::Card_SetRead(const QString& cardData, const QString& mm, const QString& yy) {
  cardData_ = cardData;
  Text_CardNumber->setText(Card_MaskNumber(cardData));
  Text_MM->setText(mm);
  Text_YY->setText(yy);
}

Currency FrmCard::Amount(QLineEdit* box) const { return Currency::FromWon(qint64(Val(box->text()))); }

// --- amount boxes

bool FrmCard::eventFilter(QObject* o, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(o);
  if (box && e->type() == QEvent::FocusIn) {
    if (box == jrCardAmt || box == msCardAmt || box == msCashAmt) {
      Ime_SetAlphanumeric(box);
      // The selection is queued until the focus event is finished, because a mouse click that
      // gives the focus places the cursor afterwards and would undo a selection made now.
      QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else {
      box->end(false);
    }
  }
  if (box && e->type() == QEvent::KeyPress && (box == jrCardAmt || box == msCardAmt || box == msCashAmt))
    return AmountKey(box, static_cast<QKeyEvent*>(e));
  return QDialog::eventFilter(o, e);
}

// Digits, Backspace and Enter only; a digit only while the box is shorter than its limit.
bool FrmCard::AmountKey(QLineEdit* box, QKeyEvent* e) {
  const QString t = e->text();
  if (t.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    return false;  // not a character: the box's own handling
  const QChar c = t.at(0);
  // The second test refuses digits outside ASCII, such as full-width ones, which isDigit alone
  // would accept.
  if (!c.isDigit() || c.unicode() > 127) return true;
  // The card part of the visit can have no more digits than the visit amount: for 15000 that is 5.
  // The two boxes for the unpaid balance take 9 digits, at most 999,999,999, which still fits the
  // 32-bit amount of the approval record.
  const int limit = box == jrCardAmt ? int(Text1->text().size()) : 9;
  return box->text().size() >= limit;
}

// Keeps the card part between zero and the visit amount. With a visit of 15000, typing 9 after
// "1500" gives 15009, which is too much, so "1500" comes back; the total needs no update then
// because it still matches that text. A visit of zero or less holds the box at "0". Otherwise the
// text is cleaned, the total follows and the text becomes the next fallback.
void FrmCard::jrCardAmt_Change() {
  // Setting the text below fires textChanged again; the guard makes that inner call return at once
  // instead of running the rules a second time.
  if (guardJr_) return;
  guardJr_ = true;
  const Currency visit = Amount(Text1);
  if (Amount(jrCardAmt) > visit && visit > Currency()) {
    jrCardAmt->setText(lastJr_);
  } else if (visit <= Currency()) {
    jrCardAmt->setText(QStringLiteral("0"));
  } else {
    const QString plain = Plain(jrCardAmt->text());
    if (jrCardAmt->text() != plain) jrCardAmt->setText(plain);
    jrCardAmt->end(false);
    Price_Update();
    lastJr_ = plain;
  }
  guardJr_ = false;
}

void FrmCard::msCardAmt_Change() {
  if (guardMs_) return;
  guardMs_ = true;
  const QString plain = Plain(msCardAmt->text());
  // The text is set only when cleaning changed it, since setting it moves the cursor to the end
  // and would disturb typing in the middle of the number.
  if (msCardAmt->text() != plain) {
    msCardAmt->setText(plain);
    msCardAmt->end(false);
  }
  Price_Update();
  guardMs_ = false;
}

// Cleans the text like the card boxes but leaves the total alone: cash is not part of what the
// card is charged.
void FrmCard::msCashAmt_Change() {
  if (guardCash_) return;
  guardCash_ = true;
  const QString plain = Plain(msCashAmt->text());
  if (msCashAmt->text() != plain) {
    msCashAmt->setText(plain);
    msCashAmt->end(false);
  }
  guardCash_ = false;
}

// The result is more than a display: Button_CardSungIn_Click reads the charge back from
// Text_Price. With 10000 for the visit and 5000 for the unpaid balance the card is charged 15000.
void FrmCard::Price_Update() {
  Text_Price->setText(QString::number((Amount(jrCardAmt) + Amount(msCardAmt)).WholeWon()));
}

// --- approval

void FrmCard::Button_CardSungIn_Click() {
  if (Card_FilesCheck()) return;
  if (Card_Setup.useMode == 1 &&
      Msg_Box(QStringLiteral("결재승인 서버가 테스트서버입니다.\r\n\r\n결재금액을 1000원으로 입력하여 정상승인 여부를 "
                             "확인하시기 바랍니다.\r\n\r\n\r\n테스트 승인 작업을 계속 하시겠습니까 ?"),
              vbYesNo | vbQuestion, kOkTitle) != vbYes)
    return;
  // CardSungIn_Exists gives false both when there is no approval and when the table could not be
  // read, so readErr has to be looked at afterwards before going on.
  DbError readErr;
  if (CardSungIn_Exists(CardIn_ChartNo, CardIn_Ymd, &readErr)) {
    const QString d = Trim(CardIn_Ymd).remove(QLatin1Char('-'));
    Msg_Box(d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2) +
                QStringLiteral("일에 카드 승인 기록이 있습니다.\r\n\r\n카드 승인을 하려면 카드취소후 가능합니다"),
            vbOKOnly | vbExclamation, kOkTitle);
    return;
  }
  if (readErr.Failed()) {
    // without the table a second approval of the visit could not be refused
    Msg_Box(QStringLiteral("카드 승인 기록을 읽지 못했습니다.\r\n\r\n") + readErr.text, vbOKOnly | vbCritical, kErrTitle);
    return;
  }

  const QString folder = Path_Local(Fdik_Folder);
  if (QDir(folder).exists()) {
    // Remembered once only. At a second approval in the same window the current directory is
    // already the library's folder, and storing that would lose the directory to return to.
    if (cwdBefore_.isEmpty()) cwdBefore_ = QDir::currentPath();
    QDir::setCurrent(folder);
  }
  // The record is global and may still hold the answer of an earlier approval or the row of a
  // reprint; none of that may mix with the new card.
  Fdik_CardClear();
  {
    FrmCardRead read(this);
    Show_Modal(&read);
  }
  if (Trim(cardData_).isEmpty()) return;

  CardApproval& r = Rec_CardApproval;
  r.Chartno_t = CardIn_ChartNo;
  r.Ymd_T = Trim(CardIn_Ymd).remove(QLatin1Char('-'));
  r.Terminal_Number_T = Card_Setup.terminalNo;
  // The reading starts with the card number, so its first 16 characters are taken for the table
  // and the slip, while the whole reading goes into Card_Number_Org_T for the library.
  r.Card_Number_T = Trim(cardData_).remove(QLatin1Char('-')).left(16);
  r.Card_Price_L = CLng(Val(Text_Price->text()));
  r.Card_MM_T = Two_Text(Text_MM->text());
  r.Card_YY_T = Two_Text(Text_YY->text());
  r.Card_Installment_I = Combo1->currentIndex() <= 0 ? int16_t(0) : CInt(Val(Trim(Combo1->currentText())));
  r.Card_Number_Org_T = cardData_;
  r.Card_JR_Price_L = CLng(Val(jrCardAmt->text()));
  r.Card_MS_Price_L = CLng(Val(msCardAmt->text()));
  r.IpWe_I = CardIn_IpWe;

  // The checks run in order and the first that fails names the reason. The year is tested alone
  // first, so an old year gets its own message; then year and month are compared as one number. In
  // March 2027 a card of 02/27 is refused (2703 > 2702), while one of 03/27 still passes.
  const int month = int(Val(r.Card_MM_T));
  const QString yy = Clock_Today().toString(QStringLiteral("yy"));
  const QString yymm = Clock_Today().toString(QStringLiteral("yyMM"));
  QString refusal;
  if (r.Card_Price_L <= 0)
    refusal = QStringLiteral("결재금액을 확인하세요.");
  else if (r.Card_Number_T.size() != 16)
    refusal = QStringLiteral("카드번호를 확인하세요.");
  else if (month < 1 || month > 12)
    refusal = QStringLiteral("카드유효월을 확인하세요.");
  else if (Val(yy) > Val(r.Card_YY_T))
    refusal = QStringLiteral("카드유효년을 확인하세요.");
  else if (Val(yymm) > Val(r.Card_YY_T + r.Card_MM_T))
    refusal = QStringLiteral("카드유효년월이 지났습니다.");
  if (!refusal.isEmpty()) {
    Msg_Box(refusal, vbOKOnly | vbExclamation, kOkTitle);
    return;
  }

  // The serial is taken inside a write before the sign pad and the network see it: the approval is
  // stored under the number they were given. A table that cannot be written charges no card.
  {
    DbError e;
    if (!CardSungIn_Reserve(&e)) {
      Msg_Box(Trim(r.Chartno_t).isEmpty() || Trim(r.Ymd_T).isEmpty()
                  ? QStringLiteral("카드 승인 기록을 저장할 차트번호나 진료일자가 없습니다. 승인하지 않았습니다.")
                  : QStringLiteral("카드 승인 기록 파일에 쓸 수 없어 승인하지 않았습니다.\r\n\r\n") + CardSungIn_Path() +
                        QStringLiteral("\r\n") + e.text,
              vbOKOnly | vbCritical, kErrTitle);
      return;
    }
  }
  bool signedOn = false;
  // A signature that was not captured does not stop the payment: signedOn stays false and the
  // approval is requested without it.
  if (Card_Setup.signPad == 1) signedOn = Fdik_SignCapture();
  if (!Fdik_CreditApprove(signedOn)) {
    // Without an approval the serial reserved above would stay taken with nothing stored under it,
    // so it is released before leaving.
    CardSungIn_Unreserve();
    Panel_SungIn->setText(QStringLiteral("승인에러"));
    return;
  }

  // The network approved: the approval and the visit row's split are stored in one write.
  Panel_SungIn->setText(r.SungIn_Number_T);
  // Storage comes before the slip, so a printer failure cannot cost the record of a charged card.
  const bool rowWritten = Card_ApprovalStore();
  QString why;
  if (Card_PrintSlip(&why) == SlipPrint::Failed)
    Msg_Box(QStringLiteral("카드전표를 출력하지 못했습니다.\r\n\r\n") + why, vbOKOnly | vbExclamation, kErrTitle);
  Button_OpenCardSuninListPer_Click();
  // Set even when the visit row could not be written, because the card has been charged and the
  // calling window must learn of it. CardOut_Total is what the card did not cover of the visit:
  // 15000 less 10000 leaves 5000.
  CardOut_Done = 1;
  CardOut_JrAmt = Amount(jrCardAmt);
  CardOut_Total = CardIn_VisitAmt - Amount(jrCardAmt);
  CardOut_MsCardAmt = Amount(msCardAmt);
  CardOut_MsCashAmt = Amount(msCashAmt);
  // The receipt is refilled from the stored visit row, so offering it makes sense only when that
  // row now holds the new split.
  if (rowWritten) Card_ReceiptOffer(CardIn_Ymd);
}

// Returns whether the visit row was changed, not whether the approval was stored. It first tries
// to write both together, as often as the clerk asks, and falls back to the approval alone when
// that is given up or skipped.
bool FrmCard::Card_ApprovalStore() {
  const Currency visit = CardIn_VisitAmt, jr = Amount(jrCardAmt), ms = Amount(msCardAmt), cash = Amount(msCashAmt);
  // Gathered before the first write and told only after one succeeded, so the clerk is not stopped
  // by a message while the approval is still unsaved.
  const QStringList missing = CardSungIn_Missing();
  for (;;) {
    // The write works on a copy, and CardOut_Tn5 takes it over only when the visit row was really
    // written; a failed try leaves the global as it was for the next one.
    int32_t tn5 = CardOut_Tn5;
    bool rowWritten = false;
    const ListStep step =
        List_CardApprovalWrite(CardIn_ChartNo, CardIn_Ymd, CardIn_IpWe, visit, jr, ms, cash, &tn5, &rowWritten);
    if (step == ListStep::Skipped) break;  // nothing to store it under: told below
    if (step == ListStep::Written) {
      if (rowWritten) CardOut_Tn5 = tn5;
      CardSungIn_Told(missing);
      return rowWritten;
    }
    if (Msg_Box(QStringLiteral("카드 승인 기록과 진료 내역의 카드/현금 수납 금액을 저장하지 못했습니다.\r\n\r\n") +
                    CardSungIn_Facts() + QStringLiteral("\r\n\r\n다시 시도할까요?"),
                vbRetryCancel | vbExclamation, kErrTitle) != vbRetry)
      break;
  }
  // The approval the network made must not be lost: it is stored alone, and the clerk knows the
  // visit row still shows the payment as before.
  const CardWrite alone = CardSungIn_Write();
  if (alone == CardWrite::Stored || alone == CardWrite::Flagged)
    Msg_Box(QStringLiteral("카드 승인 기록만 저장했습니다. 진료 내역의 카드/현금 수납 금액은 바뀌지 않았습니다.\r\n\r\n") +
                CardSungIn_Facts(),
            vbOKOnly | vbExclamation, kErrTitle);
  return false;
}

// Stores a cancellation the network has already made and returns whether the visit row was found
// and turned back to cash. The first loop writes the mark and the row together. If the clerk gives
// that up, the two are tried one after the other, so that one can succeed without the other.
bool FrmCard::Card_CancelStore(const QString& visitYmd, const QString& approvalNo) {
  bool found = false, marked = false;
  Currency share, cashPaid;
  for (;;) {
    int32_t tn5 = CardOut_Tn5;
    if (List_CardCancelWrite(CardIn_ChartNo, visitYmd, approvalNo, &marked, &found, &share, &cashPaid, &tn5) !=
        ListStep::Failed) {
      if (found) CardOut_Tn5 = tn5;
      // Done is 2 for a cancellation and 1 for a payment. The card amounts go back to zero and the
      // total and cash take the figures that the write returned.
      CardOut_Done = 2;
      CardOut_JrAmt = Currency();
      CardOut_Total = share;
      CardOut_MsCardAmt = Currency();
      CardOut_MsCashAmt = cashPaid;
      return found;
    }
    if (Msg_Box(QStringLiteral("카드 승인 취소를 승인 기록과 진료 내역에 저장하지 못했습니다.\r\n\r\n승인번호 : ") + approvalNo +
                    QStringLiteral("\r\n\r\n다시 시도할까요?"),
                vbRetryCancel | vbExclamation, kErrTitle) != vbRetry)
      break;
  }
  // the cancellation the network made must reach the table, or a later cancel would be tried again
  for (;;) {
    DbError e;
    if (CardSungIn_MarkCancel(CardIn_ChartNo, visitYmd, approvalNo, &e)) break;
    if (Msg_Box(QStringLiteral("카드 승인 취소를 승인 기록에 표시하지 못했습니다.\r\n\r\n승인번호 : ") + approvalNo +
                    QStringLiteral("\r\n") + e.text + QStringLiteral("\r\n\r\n다시 시도할까요?"),
                vbRetryCancel | vbExclamation, kErrTitle) != vbRetry)
      break;
  }
  // Reached whether or not the mark could be set: the visit row is still worth correcting, and
  // this call fills the CardOut_ values itself.
  return Card_ListReverse(visitYmd);
}

// The reversal of the visit row on its own. The CardOut_ values are set even when it fails, since
// the cancellation stands at the network; share and cashPaid then hold whatever the last try left
// in them.
bool FrmCard::Card_ListReverse(const QString& visitYmd) {
  bool found = false;
  Currency share, cashPaid;
  const bool written = Retry_ListStep(QStringLiteral("진료 내역의 카드 수납 금액을 현금으로 되돌리지 못했습니다."), [&](DbError* e) {
    int32_t tn5 = CardOut_Tn5;
    const ListStep s = List_CardReverse(CardIn_ChartNo, visitYmd, &found, &share, &cashPaid, &tn5, e);
    if (s == ListStep::Written && found) CardOut_Tn5 = tn5;
    return s;
  });
  CardOut_Done = 2;
  CardOut_JrAmt = Currency();
  CardOut_Total = share;
  CardOut_MsCardAmt = Currency();
  CardOut_MsCashAmt = cashPaid;
  // Both are needed: written is also true for a skipped step, and a completed step may have found
  // no row to change.
  return written && found;
}

// Called after the visit row's split has changed, since a receipt issued earlier then shows other
// card and cash amounts. When no receipt was issued it ends without a word; when that could not be
// found out, the clerk is told to check.
void FrmCard::Card_ReceiptOffer(const QString& visitYmd) {
  if (CardIn_IpWe != QLatin1String("1")) return;  // the ward's receipts are the receipt window's
  DbError e;
  if (!Card_ReceiptIssued(CardIn_ChartNo, visitYmd, &e)) {
    if (e.Failed())
      Msg_Box(QStringLiteral("영수증 발행 내역을 읽지 못했습니다. 카드/현금 수납 금액이 바뀌었으니 영수증을 확인하세요.\r\n\r\n") +
                  e.text,
              vbOKOnly | vbExclamation, kErrTitle);
    return;
  }
  if (Msg_Box(QStringLiteral("카드/현금 수납 금액이 바뀌어 이미 발행한 영수증과 다릅니다.\r\n\r\n영수증을 다시 발행할까요?"),
              vbYesNo | vbQuestion, QStringLiteral("영수증")) != vbYes)
    return;
  // the ledger's receipt of the patient in receipt mode, filled from the visit rows as now stored
  Hand_Mode = 1;
  // The Hand_ globals are the arguments of the ledger window, so they must all be set before
  // FrmList_Open. The date is passed without hyphens.
  Hand_ChartNo = Trim(CardIn_ChartNo);
  Hand_Name = Trim(CardIn_Name);
  Hand_Ymd = Trim(visitYmd).remove(QLatin1Char('-'));
  Hand_AddReserve = false;
  // issued again under its own number: the receipt replaces the one issued before
  Hand_ReceiptNo = Card_ReceiptOfDay(CardIn_ChartNo, visitYmd);
  // the payment as it now stands: the visit row, not the receipt stored before the change
  Hand_PaidNowDay = Hand_Ymd;
  FrmList_Open(this, true);
  // Cleared once the window returns, so a later opening of the ledger does not pick up this
  // patient, receipt number or payment day.
  Hand_ChartNo.clear();
  Hand_ReceiptNo.clear();
  Hand_PaidNowDay.clear();
}

// --- cancellation and reprint

void FrmCard::Button_CardCancel_Click() {
  if (Card_FilesCheck()) return;
  Spread& g = *Sp_CardSunginListPer;
  const int row = g.ActiveRow();
  // Grid rows count from 1, so an empty list or no active row is caught here before any cell is
  // read.
  if (g.MaxRows() < 1 || row < 1 || row > g.MaxRows() || Trim(CardIn_ChartNo).isEmpty()) return;
  if (Card_Setup.useMode == 1) Msg_Box(QStringLiteral("결재승인 서버가 테스트서버입니다."), vbOKOnly, kOkTitle);

  // The values are copied from the row before the question and the network call, so the
  // cancellation uses exactly what the clerk was shown.
  const QString approvalYmd = Trim(g.GetText(row, 1));
  const int32_t amount = CLng(Val(g.GetText(row, 2)));
  const QString cardName = Trim(g.GetText(row, 3));
  const int16_t months = CInt(Val(g.GetText(row, 5)));
  const QString approvalNo = Trim(g.GetText(row, 6));
  const QString visitYmd = Trim(g.GetText(row, 14));
  if (approvalNo.isEmpty() || approvalYmd.isEmpty()) return;
  bool opened = false;
  // The grid holds the number masked, so the one to send is fetched from the table by chart
  // number, visit date and approval number. Without it there is nothing to send and the
  // cancellation ends before the network is asked.
  const QString cardData = CardSungIn_CardNumber(CardIn_ChartNo, visitYmd, approvalNo, &opened);
  if (cardData.isEmpty()) {
    if (!opened)
      Msg_Box(QStringLiteral("저장된 카드번호를 읽을 수 없어 취소할 수 없습니다."), vbOKOnly | vbExclamation, kErrTitle);
    return;
  }

  if (Msg_Box(QStringLiteral("환자 ") + CardIn_Name + QStringLiteral("님의 카드승인을 취소할까요?\r\n\r\n카드승인일자 : ") +
                  approvalYmd.left(4) + QStringLiteral("년 ") + approvalYmd.mid(4, 2) + QStringLiteral("월 ") +
                  approvalYmd.mid(6, 2) + QStringLiteral("일 \r\n\r\n카드승인금액 : ") + Grouped(amount) +
                  QStringLiteral("원\r\n\r\n카드승인번호 : ") + approvalNo + QStringLiteral("\r\n\r\n카드회사이름 : ") +
                  cardName,
              vbYesNo | vbQuestion | vbDefaultButton2, kOkTitle) != vbYes)
    return;
  // A false answer leaves the table, the visit row and the grid untouched. Local records change
  // only after the network has confirmed the cancellation.
  if (!Fdik_CreditCancel(cardData, amount, months, approvalNo, approvalYmd)) return;

  Msg_Box(QStringLiteral("승인 취소가 완료되었습니다."), vbOKOnly | vbInformation, kOkTitle);
  // The network cancelled: its mark and the visit row back to cash go in one write.
  const bool reversed = Card_CancelStore(visitYmd, approvalNo);
  // Card_Reprint builds the slip from the grid row, so the mark is put into the cells first;
  // otherwise the slip would print as a valid approval. The list is reloaded only afterwards,
  // because that may change the active row.
  g.SetText(row, 7, QStringLiteral("1"));
  g.SetText(row, 8, Clock_Today().toString(QStringLiteral("yyyyMMdd")));
  Card_Reprint(false);
  Button_OpenCardSuninListPer_Click();
  if (reversed) Card_ReceiptOffer(visitYmd);
}

void FrmCard::Button_PrintCard_Click() { Card_Reprint(true); }

// Prints the slip of the active row by refilling Rec_CardApproval from the grid. With confirm
// false, as after a cancellation, a printed slip and a missing printer setting pass silently; a
// failure is told either way.
void FrmCard::Card_Reprint(bool confirm) {
  Spread& g = *Sp_CardSunginListPer;
  const int row = g.ActiveRow();
  if (g.MaxRows() < 1 || row < 1 || row > g.MaxRows() || Trim(CardIn_ChartNo).isEmpty()) return;
  Fdik_CardClear();
  CardApproval& r = Rec_CardApproval;
  const QString approvalYmd = Trim(g.GetText(row, 1));
  // The slip takes the date as an approval leaves it, in six digits: "20270305" becomes "270305".
  r.SungIn_YMD_T = approvalYmd.startsWith(QLatin1String("20")) ? approvalYmd.mid(2) : approvalYmd;
  r.Card_Price_L = CLng(Val(g.GetText(row, 2)));
  r.Card_Name_T = Trim(g.GetText(row, 3));
  r.Card_Installment_I = CInt(Val(g.GetText(row, 5)));
  r.SungIn_Number_T = Trim(g.GetText(row, 6));
  r.Cancel_I = CInt(Val(g.GetText(row, 7)));
  // the grid shows the number masked: the slip's number comes from the table
  r.Card_Number_T = CardSungIn_CardNumber(CardIn_ChartNo, Trim(g.GetText(row, 14)), r.SungIn_Number_T);
  QString why;
  switch (Card_PrintSlip(&why)) {
    case SlipPrint::Printed:
      if (confirm) Msg_Box(QStringLiteral("출력확인"), vbOKOnly | vbInformation, kOkTitle);
      break;
    case SlipPrint::Nothing:
      if (confirm)
        Msg_Box(QStringLiteral("카드전표 프린터가 설정되어 있지 않아 출력하지 않았습니다.\r\n(승인 설정 등록 : 카드결재 프린터, "
                               "출력매수)"),
                vbOKOnly, kOkTitle);
      break;
    case SlipPrint::Failed:
      Msg_Box(QStringLiteral("카드전표를 출력하지 못했습니다.\r\n\r\n") + why, vbOKOnly | vbExclamation, kErrTitle);
      break;
  }
}

void FrmCard::Button_OpenCardSuninListPer_Click() {
  if (!CardSungIn_ListPatient(*Sp_CardSunginListPer))
    Msg_Box(QStringLiteral("카드 승인 기록을 읽지 못했습니다."), vbOKOnly | vbExclamation, kErrTitle);
}

void FrmCard::Button_OpenCardSuninList_Click() {
  // The two dates go as eight-digit texts, and the filter is the position in CardSer_Items. A
  // combo box with nothing selected reports -1, which is raised to 0, the first entry.
  if (!CardSungIn_ListAll(*Sp_CardSunginList, DateCombo_CardSer[0]->date().toString(QStringLiteral("yyyyMMdd")),
                          DateCombo_CardSer[1]->date().toString(QStringLiteral("yyyyMMdd")),
                          std::max(0, Combo_CardSer->currentIndex())))
    Msg_Box(QStringLiteral("카드 승인 기록을 읽지 못했습니다."), vbOKOnly | vbExclamation, kErrTitle);
}

// --- recording without the card system

void FrmCard::SSCommand1_Click() {
  // Used with the card system off: the payment was taken elsewhere, so the split is written to the
  // visit row with no approval record and no network call. The amounts are read once, so a retry
  // writes the same figures.
  const Currency visit = CardIn_VisitAmt, jr = Amount(jrCardAmt), ms = Amount(msCardAmt), cash = Amount(msCashAmt);
  bool written = true;
  written = Retry_ListStep(QStringLiteral("진료 내역에 카드/현금 수납 금액을 기록하지 못했습니다."), [&](DbError* e) {
    int32_t tn5 = CardOut_Tn5;
    const ListStep s = List_CardWrite(CardIn_ChartNo, CardIn_Ymd, CardIn_IpWe, visit, jr, ms, cash, &tn5, e);
    if (s == ListStep::Written) CardOut_Tn5 = tn5;
    return s;
  });
  if (!written) return;  // nothing was recorded: the window stays for another try
  CardOut_Done = 1;
  CardOut_JrAmt = jr;
  CardOut_Total = visit - jr;
  CardOut_MsCardAmt = ms;
  CardOut_MsCashAmt = cash;
  Msg_Box(QStringLiteral("카드 수납내역이 저장되었습니다."), vbOKOnly | vbInformation, kOkTitle);
  Card_ReceiptOffer(CardIn_Ymd);
  close();
}

// --- terminal settings

void FrmCard::Card_ShowSetup() {
  Comb_CardMode->setCurrentIndex(Card_Setup.useMode == 0 ? 0 : 1);
  Text_Terminal->setText(Card_Setup.terminalNo);
  Check_SignPad->setChecked(Card_Setup.signPad == 1);
  // Set here as well as in the toggled handler, because that signal does not fire when the check
  // box already has the wanted state.
  Frame_SignPadPort->setEnabled(Card_Setup.signPad == 1);
  Frame_SignPadSetup->setEnabled(Card_Setup.signPad == 1);
  // A stored value outside the list is pulled to its nearest end, so 7 becomes 2. Passed on
  // unchanged it would leave the box with nothing selected.
  Combo_Printer->setCurrentIndex(std::clamp<int>(Card_Setup.printerKind, 0, 2));
  Combo_Port->setCurrentIndex(std::clamp<int>(Card_Setup.printerPort, 0, 9));
  Panel_Page0->setValue(Card_Setup.printCopies);
  // The match ignores case, so a stored "COM3" finds "Com3" at position 2. An unknown or empty
  // port falls back to the first entry, Com1.
  const int pad = SingPadCom_Port->findText(Card_Setup.signPadPort, Qt::MatchFixedString);
  SingPadCom_Port->setCurrentIndex(pad < 0 ? 0 : pad);
  // Called directly because the index signal stays silent when the stored printer is the one
  // already selected.
  PrinterKind_Changed();
}

// The output port matters just for the two mini printers, at positions 1 and 2; for the ordinary
// printer at 0 its box and label are hidden.
void FrmCard::PrinterKind_Changed() {
  const bool mini = Combo_Printer->currentIndex() > 0;
  Combo_Port->setVisible(mini);
  Label_Port->setVisible(mini);
}

// A matching password makes the terminal number editable for as long as this window exists; the
// new number takes effect through the save button. A wrong or empty entry changes nothing and
// gives no message.
void FrmCard::Panel_PosID_Click() {
  const QString typed = Input_Box(QStringLiteral("Password ?"), QStringLiteral("단말기번호 수정"));
  if (Card_TerminalWordMatches(typed)) Text_Terminal->setReadOnly(false);
}

void FrmCard::Button_Save_Setup_Click() {
  if (Msg_Box(Msg_Lines(QStringLiteral("관리자가 아닌 경우 설정을 변경하지마십시오.[][]잘못된 설정 저장 후 카드 결재시스템이 "
                                       "동작하지 않을 수 있습니다.[][]그래도 저장하시겠습니까? ")),
              vbYesNo | vbQuestion, kOkTitle) != vbYes)
    return;
  // The shared Card_Setup is filled before the files are written, so approvals made afterwards use
  // the new values even if a file could not be saved. The files that failed are listed to the
  // clerk.
  Card_Setup.useMode = Comb_CardMode->currentIndex() == 0 ? 0 : 1;
  Card_Setup.terminalNo = Trim(Text_Terminal->text());
  Card_Setup.signPad = Check_SignPad->isChecked() ? 1 : 0;
  Card_Setup.printerKind = int16_t(std::max(0, Combo_Printer->currentIndex()));
  Card_Setup.printerPort = int16_t(std::max(0, Combo_Port->currentIndex()));
  Card_Setup.printCopies = int16_t(Panel_Page0->value());
  Card_Setup.signPadPort = SingPadCom_Port->currentText();
  const QStringList failed = Card_SaveSetup();
  if (!failed.isEmpty()) {
    Msg_Box(QStringLiteral("설정을 저장하지 못한 파일이 있습니다.\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
            vbOKOnly | vbExclamation, kErrTitle);
    return;
  }
  Msg_Box(QStringLiteral("설정이 저장되었습니다."), vbOKOnly | vbInformation, kOkTitle);
}

void FrmCard::Button_POS_Download_Click() {
  if (Card_FilesCheck()) return;
  // The answer is shown only after a successful download; otherwise the labels go back to their
  // bare captions, so that values of an earlier download do not look current.
  const bool done = Fdik_PosDownload();
  const PosDownload& d = Rec_PosDownload;
  const QString values[8] = {d.message1,     d.message2,        d.productSerial, d.ownerName,
                             d.merchantName, d.merchantAddress, d.merchantTel,   d.agencyTel};
  for (int i = 0; i < 8; ++i) {
    const QString label = QString::fromUtf8(kDownloadLabels[i]);
    Panel_POS_Download[i]->setText(done ? label + QStringLiteral(" : ") + values[i] : label);
  }
}

void FrmCard::Button_SignPadSetup_Click() {
  const QString setup = Fdik_Folder + QStringLiteral("\\CDM_Setup\\CDM_Setup.exe");
  // Ends quietly only when the file is there and the program started; otherwise the clerk gets the
  // path to look at.
  if (File_Exists(setup) && Outside_Start(setup, {}) > 0) return;
  Msg_Box(Msg_Lines(QStringLiteral("사인패트 설치프로그램이 해당 경로에 존재하지 않습니다.[][](설치파일 경로 : ") + setup +
                    QStringLiteral(")")),
          vbOKOnly | vbExclamation, kOkTitle);
}

// ---------------------------------------------------------------------------------------------

void FrmCard_Install() {
  // Other windows open the card window through this hook, so the installation must run before the
  // first use. They set the CardIn_ values beforehand and read the CardOut_ values after the call.
  // The window lives only for the call, and its destruction restores the working directory.
  frmCard_Show = [](QWidget* caller) {
    FrmCard w(caller);
    Show_Modal(&w);
  };
}

// Opens the card window for an inpatient's payment. Of the four amounts only card is passed on;
// the others are just checked for being negative. True means that the window was shown, not that a
// card was approved: for that the caller has to look at CardOut_Done.
bool Card_InpatientStep(QWidget* caller, const QString& chartNo, const QString& name, Currency card,
                        Currency cashReceipt, Currency cash, Currency total) {
  if (card < Currency() || cashReceipt < Currency() || cash < Currency() || total < Currency()) {
    Msg_Box(QStringLiteral("수납 금액을 확인하세요. 0원보다 작은 금액이 있습니다."), vbOKOnly | vbExclamation, kErrTitle);
    return false;
  }
  if (card == Currency()) {
    Msg_Box(Msg_Lines(QStringLiteral("카드금액이 0원입니다.[][]수납할 카드금액을 작성후 승인이 가능합니다.")), vbOKOnly,
            kErrTitle);
    return false;
  }
  // Resetting comes before the CardIn_ values are filled, so that it cannot wipe what is set for
  // this patient.
  Card_AmountsReset();
  CardIn_ChartNo = chartNo;
  CardIn_Ymd = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  CardIn_VisitAmt = card;
  CardIn_MisuAmt = Currency();
  CardIn_Name = name;
  // The "2" marks an inpatient; Card_ReceiptOffer acts on "1" only, so no ledger receipt is
  // offered after this payment. The card amount stands in as the visit amount, with no unpaid
  // balance.
  CardIn_IpWe = QStringLiteral("2");
  CardIn_Inpatient = 1;
  frmCard_Show(caller);
  return true;
}

}  // namespace qel
