/*
 * Builds a fixed-size window of three stacked panels, gathers the inputs of a rebuild run and
 * shows how the run went. The constructor creates every widget and ends in Form_Load, which sets
 * the starting state and reads the settings. The start button passes through the checks in
 * Cmdrepair_Click to Rebuild_List, which freezes the inputs in a RebuildOptions, calls Rebuild_Run
 * on the same thread and keeps the result in last_. Because that run pumps events to stay painted,
 * running_ and the disabled controls hold off a second start or a close until it returns.
 */
#include "tools/frmrepair.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/app_build.h"
#include "core/text_width.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tools/mend_setup.h"

namespace qel {

namespace {

// Positions are kept in twips, 15 to a pixel, and the division drops any remainder: 1635 becomes
// 109.
int Repair_Px(int twips) { return twips / 15; }

QFrame* Repair_Panel(QWidget* parent, const char* name, int heightTwips) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  // The fixed height is in force at once, so Set_HeightTwips can add up panel heights before any
  // layout has run.
  p->setFixedHeight(Repair_Px(heightTwips));
  return p;
}

void Repair_Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Repair_Px(left), Repair_Px(top), Repair_Px(width), Repair_Px(height));
}

const QString kRepairTip = QStringLiteral("체크시 수납옵션을 적용한 수납액으로 수정합니다. (외래-144,입원-406, 일반-326)");

}  // namespace

Frmrepair::Frmrepair(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmrepair"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_QuitOnClose, true);

  SSPanel1 = Repair_Panel(this, "SSPanel1", 2565);
  SSPanel2 = Repair_Panel(this, "SSPanel2", 2265);
  SSPanel3 = Repair_Panel(this, "SSPanel3", 1725);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  stack->addWidget(SSPanel1);
  stack->addWidget(SSPanel2);
  stack->addWidget(SSPanel3);
  stack->addStretch();

  struct Row {
    int index, top;
    const char* caption;
  };
  // The index is the slot in Panrepair, not the place on screen: slot 0 holds the period caption,
  // which is third from the top.
  const Row rows[] = {{1, 90, "챠트자료위치"}, {2, 540, "대기자자료위치"}, {0, 1140, "기간"}, {3, 1590, "챠트번호"}};
  for (const Row& r : rows) {
    auto* l = new QLabel(QString::fromUtf8(r.caption), SSPanel1);
    l->setObjectName(QStringLiteral("Panrepair_%1").arg(r.index));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    Repair_Place(l, 90, r.top, 1515, 435);
    Panrepair[size_t(r.index)] = l;
  }
  // These are path prefixes, not folders. Rebuild_Month appends to them, so April 2008 reads
  // C:\QEL\DB\CH0804.mdb and writes C:\QEL\DB\LIST2008.mdb.
  static const char* const paths[2] = {"C:\\QEL\\DB\\CH", "C:\\QEL\\DB\\LIST"};
  for (int i = 0; i < 2; ++i) {
    Textrepair[size_t(i)] = new QLineEdit(QString::fromLatin1(paths[i]), SSPanel1);
    Textrepair[size_t(i)]->setObjectName(QStringLiteral("Textrepair_%1").arg(i));
    Repair_Place(Textrepair[size_t(i)], 1635, i == 0 ? 90 : 540, 3195, 435);

    // Both ends start at today, so an untouched window covers a single day.
    Daterepair[size_t(i)] = new QDateEdit(Clock_Today(), SSPanel1);
    Daterepair[size_t(i)]->setObjectName(QStringLiteral("Daterepair_%1").arg(i));
    Daterepair[size_t(i)]->setCalendarPopup(true);
    Daterepair[size_t(i)]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Daterepair[size_t(i)]->setAccessibleName(i == 0 ? QStringLiteral("기간 시작일") : QStringLiteral("기간 종료일"));
    DateEdit_Typing(Daterepair[size_t(i)]);
    // The second box starts at 3255 twips, one pixel after the first ends at 3240.
    Repair_Place(Daterepair[size_t(i)], 1635 + i * 1620, 1140, 1605, 435);

    Maskrepair[size_t(i)] = new QLineEdit(SSPanel1);
    Maskrepair[size_t(i)]->setObjectName(QStringLiteral("Maskrepair_%1").arg(i));
    // A 9 accepts a digit but doesn't demand one, and an empty place shows as an underscore.
    // Mask_Value depends on this layout and on that blank character, so the two masks must change
    // together.
    Maskrepair[size_t(i)]->setInputMask(QStringLiteral("999999-9999999;_"));
    Maskrepair[size_t(i)]->installEventFilter(this);
    Repair_Place(Maskrepair[size_t(i)], 1635 + i * 1620, 1590, 1605, 435);
  }
  cmd_option = new QPushButton(QStringLiteral("Option >>"), SSPanel1);
  cmd_option->setObjectName(QStringLiteral("cmd_option"));
  Repair_Place(cmd_option, 3510, 2130, 1335, 405);
  connect(cmd_option, &QPushButton::clicked, this, [this] { cmd_option_Click(); });

  // The selector names the panel itself, so the grey background isn't applied to the labels inside
  // it, which are QFrames too.
  SSPanel2->setStyleSheet(QStringLiteral("QFrame#SSPanel2 { background: #e0e0e0; }"));
  auto heading = [this](const char* name, const char* text, int top) {
    auto* l = new QLabel(QString::fromUtf8(text), SSPanel2);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: #000080;"));
    Repair_Place(l, 90, top, 4755, 255);
    return l;
  };
  auto check = [this](const char* name, const char* text, int top, const QString& tip) {
    auto* c = new QCheckBox(QString::fromUtf8(text), SSPanel2);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(tip);
    Repair_Place(c, 210, top, 4635, 255);
    return c;
  };
  Label2 = heading("Label2", "-- LIST 추가시 옵션 --", 30);
  Check1 = check("Check1", "수납관련 설정 적용", 300,
                 QStringLiteral("체크시 수납옵션을 적용한 수납액으로 기록합니다. (외래-144,입원-406, 일반-326)"));
  Check2 = check("Check2", "일반환자 제외(기록안함)", 570,
                 QStringLiteral("체크시 일반환자는 리스트를 작성하지 않습니다. 단, 이미 LIST에 작성된 데이터를 삭제하지는 않습니다."));
  Label1 = heading("Label1", "-- LIST 재계산 옵션 --", 900);
  Check6 = check("Check6", "이미 존재하는 데이터 재계산", 1140, kRepairTip);
  Check3 = check("Check3", "(a)수납 옵션 적용(수납액 = 본인부담 + 비급여)", 1410, kRepairTip);
  Check4 = check("Check4", "(b)수납 옵션 적용(수납액 = 본인부담)", 1680, kRepairTip);
  Check5 = check("Check5", "일반환자 제외(수납액 변경없음)", 1950, QStringLiteral("체크시 일반환자는 수납액을 변경하지 않습니다."));
  Check1->setChecked(true);
  // The filter lets Check6_MouseUp run after the box has changed its tick.
  Check6->installEventFilter(this);

  Panprog = new QProgressBar(SSPanel3);
  Panprog->setObjectName(QStringLiteral("Panprog"));
  Panprog->setRange(0, 100);
  Panprog->setValue(0);
  Repair_Place(Panprog, 90, 210, 4755, 255);
  static const char* const buttons[2] = {"자료복구", "종료"};
  for (int i = 0; i < 2; ++i) {
    Cmdrepair[size_t(i)] = new QPushButton(QString::fromUtf8(buttons[i]), SSPanel3);
    Cmdrepair[size_t(i)]->setObjectName(QStringLiteral("Cmdrepair_%1").arg(i));
    Repair_Place(Cmdrepair[size_t(i)], i == 0 ? 90 : 3180, 630, i == 0 ? 3045 : 1665, 825);
    // The loop index is captured by value and becomes the argument of Cmdrepair_Click: 0 starts
    // the run, 1 closes the window.
    connect(Cmdrepair[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmdrepair_Click(i); });
  }

  setFixedWidth(Repair_Px(4935));
  // This comes last because Form_Load touches widgets from all three panels.
  Form_Load();
}

// The twips are only remembered for HeightTwips(); the real height is the sum of the panels in
// use, 171 + 115 = 286 pixels collapsed and 437 with the options. isVisibleTo is asked because
// isVisible would be false for every panel until the window itself is shown.
void Frmrepair::Set_HeightTwips(int twips) {
  heightTwips_ = twips;
  // the panels shown stack from the top; the rest of the height is the title bar's
  int h = SSPanel1->height() + SSPanel3->height() + (SSPanel2->isVisibleTo(this) ? SSPanel2->height() : 0);
  setFixedHeight(h);
}

// The order matters: the options panel is hidden before the height is summed, and the height is
// set before the window is centred by it. A failed Setup_Read doesn't stop the window from
// opening; it leaves Setup_DataUnread set, which Paid_Refused tests later.
void Frmrepair::Form_Load() {
  SSPanel2->hide();
  Set_HeightTwips(4450);
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // The left and top of the available area are added because a taskbar or another screen can
    // move its origin away from zero.
    move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
  }
  Setup_Read();
  setWindowTitle(QStringLiteral("대기자자료 새로만들기") + QString(32, QLatin1Char(' ')) + QStringLiteral("(v31013)"));
  Check6->setChecked(false);
  Check3->setEnabled(false);
  Check4->setEnabled(false);
  Check5->setEnabled(false);
  // (b) is ticked while greyed out. The tick is still read into the snapshot, but existing rows
  // are recalculated only when Check6 is ticked as well.
  Check4->setChecked(true);
}

// Toggles the options panel. The old visibility is read first, since both the caption and the
// height depend on it, and the panel is switched before Set_HeightTwips, which looks at what is
// visible.
void Frmrepair::cmd_option_Click() {
  const bool shown = SSPanel2->isVisibleTo(this);
  cmd_option->setText(shown ? QStringLiteral("Option >>") : QStringLiteral("<< Option"));
  SSPanel2->setVisible(!shown);
  Set_HeightTwips(shown ? 4450 : 6700);
  Maskrepair[0]->setFocus();
  Maskrepair[0]->setCursorPosition(0);
  // Gaining focus makes the event filter select the box's text; this undoes it, so the cursor
  // stands at the start with nothing selected.
  Maskrepair[0]->deselect();
}

void Frmrepair::Check6_MouseUp() {
  const bool on = Check6->isChecked();
  Check3->setEnabled(on);
  Check4->setEnabled(on);
  Check5->setEnabled(on);
}

void Frmrepair::Cmdrepair_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  // Events are handled during a run, so a call can arrive here while one is still going on.
  if (running_) return;
  // Recalculating needs a formula: with neither (a) nor (b), Rebuild_Row would have no new paid
  // amount to work out.
  if (Check6->isChecked() && !Check3->isChecked() && !Check4->isChecked()) {
    Msg_Box(QStringLiteral("(a) 와 (b)중 한가지 옵션을 선택하세요."));
    Check3->setFocus();
    return;
  }
  // Rebuild_Row tests (a) first, so with both ticked (b) would have no effect.
  if (Check3->isChecked() && Check4->isChecked()) {
    Msg_Box(QStringLiteral("(a) 와 (b)는 함께 설정할 수 없습니다."));
    Check3->setFocus();
    return;
  }
  // a period running backwards over a year end would be read inside its start year: refused
  const QString from = Daterepair[0]->date().toString(QStringLiteral("yyyyMMdd"));
  const QString to = Daterepair[1]->date().toString(QStringLiteral("yyyyMMdd"));
  // Only the years are compared: 20090101 to 20081231 is refused, 20081231 to 20090101 passes.
  if (Rebuild_PeriodReversed(from, to)) {
    Msg_Box(QStringLiteral("기간을 확인하세요. 끝 날짜가 시작 날짜보다 앞섭니다."), vbExclamation);
    Daterepair[1]->setFocus();
    return;
  }
  // Asked before the confirmation, so the user isn't made to agree to a run that can't start.
  if (Paid_Refused()) return;
  if (Check3->isChecked() || Check4->isChecked()) {
    const QString text = QStringLiteral(
        "경고 !!!\r\n\r\n기록되 있는 수납액을 일괄 변경하려고 합니다.\r\n이 작업을 실행하기 전에 반드시 백업을 하시기 "
        "바랍니다.\r\n실행후에는 되돌릴 수 없습니다.\r\n\r\n지금 실행하시겠습니까 ?");
    // The second button, No, is the default, so pressing Enter by reflex doesn't start the
    // overwrite.
    if (Msg_Box(text, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("확인")) != vbYes) return;
  }
  Rebuild_List();
}

// Walks the shown text and the mask side by side and keeps a character only where the mask has a
// digit place that is filled. "123456-1______" gives "1234561": the dash and the blanks drop out,
// and an untouched box gives an empty text, which means no limit.
QString Frmrepair::Mask_Value(int index) const {
  const QLineEdit* box = Maskrepair[size_t(index)];
  const QString mask = QStringLiteral("######-#######");
  const QString shown = box->displayText();
  QString value;
  for (qsizetype i = 0; i < shown.size() && i < mask.size(); ++i)
    if (mask[i] == QLatin1Char('#') && shown[i] != QLatin1Char('_')) value += shown[i];
  return Trim(value);
}

// Copies every input by value, so nothing that happens in the window during the run can alter it.
// Greyed boxes are read by their tick like the others.
RebuildOptions Frmrepair::Options_Snapshot() const {
  RebuildOptions o;
  o.chartPrefix = Textrepair[0]->text();
  o.listPrefix = Textrepair[1]->text();
  o.startYmd = Daterepair[0]->date().toString(QStringLiteral("yyyyMMdd"));
  o.endYmd = Daterepair[1]->date().toString(QStringLiteral("yyyyMMdd"));
  o.firstCode = Mask_Value(0);
  o.lastCode = Mask_Value(1);
  o.applyPaySettings = Check1->isChecked();
  o.skipGeneral = Check2->isChecked();
  o.recalcExisting = Check6->isChecked();
  o.optionA = Check3->isChecked();
  o.optionB = Check4->isChecked();
  o.keepGeneralPaid = Check5->isChecked();
  return o;
}

// Paid amounts worked out without the clinic's rounding would be written as if they had it: told,
// with the options panel open on the boxes that run without them.
bool Frmrepair::Paid_Refused() {
  // True tells the caller to stop. A run that works out no paid amount goes ahead even with the
  // settings unread.
  if (!Setup_DataUnread || !Rebuild_AdjustsPaid(Options_Snapshot())) return false;
  Msg_Box(QStringLiteral("설정자료 'C:\\QEL\\SETUP.MDB'를 읽지 못해 수납액을 병원의 수납 설정(외래-144, 입원-406, 일반-326)대로 "
                         "계산할 수 없습니다.\r\n\r\n설정자료를 확인한 뒤 다시 시작하시거나, Option에서 '수납관련 설정 적용'과 "
                         "'이미 존재하는 데이터 재계산'을 끄고 실행하세요."),
          vbExclamation);
  // cmd_option_Click toggles, so it is called only when the panel is closed. It also moves the
  // focus to the first chart-number box, which is why Check1 takes the focus afterwards.
  if (!SSPanel2->isVisibleTo(this)) cmd_option_Click();
  Check1->setFocus();
  return true;
}

// The period and settings checks are repeated because this method is public and can be called
// without the button. running_ is raised before the run first handles events and lowered before
// the closing message.
void Frmrepair::Rebuild_List() {
  const RebuildOptions opt = Options_Snapshot();
  if (Rebuild_PeriodReversed(opt.startYmd, opt.endYmd)) return;
  if (Paid_Refused()) return;
  running_ = true;
  Cmdrepair[0]->setText(QStringLiteral("새로작성 중 ....."));
  // the options stay as they were taken; the window keeps painting while the run goes on
  SSPanel1->setEnabled(false);
  SSPanel2->setEnabled(false);
  Cmdrepair[0]->setEnabled(false);
  Cmdrepair[1]->setEnabled(false);
  RebuildView view;
  view.caption = [this](const QString& path) { setWindowTitle(path); };
  view.progress = [this](int percent) { Panprog->setValue(percent); };
  // Delivers waiting events, input included, which is why the panels and both buttons were
  // disabled first.
  view.yield = [] { QCoreApplication::processEvents(); };
  last_ = Rebuild_Run(opt, view);
  SSPanel1->setEnabled(true);
  SSPanel2->setEnabled(true);
  Cmdrepair[0]->setEnabled(true);
  Cmdrepair[1]->setEnabled(true);
  running_ = false;
  if (last_.monthsNotWritten.isEmpty()) {
    Cmdrepair[0]->setText(QStringLiteral("작성완료"));
    return;
  }
  Cmdrepair[0]->setText(QStringLiteral("일부 작성못함"));
  Msg_Box(QStringLiteral("다음 달의 대기자자료를 작성하지 못했습니다.\r\n\r\n") + last_.monthsNotWritten.join(QStringLiteral(", ")) +
              QStringLiteral("\r\n\r\n대기자자료를 다른 프로그램이 사용 중인지 확인하신 후 다시 실행하세요."),
          vbExclamation);
}

void Frmrepair::Maskrepair_GotFocus(int index) {
  QLineEdit* box = Maskrepair[size_t(index)];
  // The length is one more than the trimmed text, and setSelection cuts the excess: a full box of
  // 14 characters is selected whole.
  box->setSelection(0, int(Trim(box->text()).size()) + 1);
}

// Enter moves from the first box to the second and then to the start button; it only moves the
// focus and doesn't start the run.
void Frmrepair::Maskrepair_KeyDown(int index, int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (index == 0)
    Maskrepair[1]->setFocus();
  else
    Cmdrepair[0]->setFocus();
}

bool Frmrepair::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Check6 && event->type() == QEvent::MouseButtonRelease) {
    // the box takes the release (and its tick) first; then the options follow what it now shows
    Check6->removeEventFilter(this);
    // The filter is off during this call, or the event would come straight back here. Returning
    // true then keeps Qt from delivering the release a second time, which could toggle the box
    // again.
    QCoreApplication::sendEvent(Check6, event);
    Check6->installEventFilter(this);
    Check6_MouseUp();
    return true;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != Maskrepair[size_t(i)]) continue;
    if (event->type() == QEvent::FocusIn) {
      // Calling event() directly bypasses event filters, so this doesn't recurse. The box does its
      // own focus handling first, and the selection made afterwards is the one that stays.
      Maskrepair[size_t(i)]->event(event);
      Maskrepair_GotFocus(i);
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Maskrepair_KeyDown(i, key);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Disabling the exit button doesn't cover the title bar, whose close request can still be
// delivered while the run handles events.
void Frmrepair::closeEvent(QCloseEvent* event) {
  // a run holds the list database and this window's state on its stack: it ends first
  if (running_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace qel
