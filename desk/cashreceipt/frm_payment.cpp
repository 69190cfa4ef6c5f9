/*
 * Runs the cash-receipt window: three panels stacked in one place (status, cancel entry, approval
 * entry) over one Job that the relay or the direct request works on. Showing the window queues
 * Form_Activate, which picks the panel from RC_Gubun and sends a plain approval or a batch
 * cancellation by itself; the other kinds wait for the cashier. Before a first approval
 * FindPermission looks for one already stored and, if there is one, loads it into Job instead of
 * sending. The requests reach back through callbacks set in the constructor, which paint the
 * panel, move the focus, mark the receipt and close the window.
 */
#include "desk/cashreceipt/frm_payment.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/direct_requests.h"
#include "desk/cashreceipt/payment_jobs.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "platform/db/database.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  Place(l, left, top, width, 330);
  return l;
}
QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// An empty server setting selects the client component. It is asked again for each request.
bool Relay_Set() { return !Setting_CashReceiptServer().isEmpty(); }

// Clears a flag at every exit.
struct Flag {
  // Callers test the flag before building this object; built over a flag already set, it would
  // clear the outer call's flag on leaving.
  bool& f;
  explicit Flag(bool& flag) : f(flag) { f = true; }
  ~Flag() { f = false; }
};

}  // namespace

QString Payment_AlreadyText(const QString& approvalNo, const QString& approvalDateYymmdd) {
  return QStringLiteral(" 이미 현금영수증승인이 완료되었습니다.    \r\n\r\n[승인일자] : ") + Payment_ApprovalDay(approvalDateYymmdd) +
         QStringLiteral("\r\n[승인번호] : ") + Trim(approvalNo);
}

// The controls are built first because the callbacks use them. Each callback captures this window,
// so a request may call them only while the window lives.
frmPayment::frmPayment(const PaymentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("frmPayment"));
  Build();
  Job.Drg = host_.drg;
  Job.ApprovalDone = [this] { ApprovalDone(); };
  Job.Incmn_Write = [this](bool mark) { Incmn_Write(mark); };
  // the receipt ApprovalDone marks, marked already in the approval's own write
  Job.ReceiptToMark = [this](ReceiptMark* m) {
    // The same choice as mark in ApprovalDone: a batch item needs a receipt number, a single run
    // must not be "newR". Change both together, or the approval's write and the later Incmn_Write
    // would disagree about the receipt.
    const bool batch = Job.Batch && !host_.drg;
    if (!(batch ? !Trim(Job.HNo).isEmpty() : Job.RC_Gubun != QLatin1String("newR")) || Trim(HDate).isEmpty()) return false;
    m->path = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
    m->hdate = Trim(HDate);
    m->hcount = HCount;
    // Left empty for the "new" kinds, where ChartNo holds the typed identification number and
    // names no patient; Incmn_Write forms its owner in the same way.
    m->chartNo = Job.RC_Gubun.startsWith(QLatin1String("new")) ? QString() : Trim(Job.ChartNo);
    return true;
  };
  // the receipt Incmn_Write(false) unmarks after a cancellation, unmarked already in the deletion's write
  Job.ReceiptToUnmark = [this](ReceiptMark* m) {
    // Only the receipt date is tested here. Direct_Cancel has already decided from the kind of
    // request whether a receipt is to be unmarked.
    if (Trim(HDate).isEmpty()) return false;
    m->path = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
    m->hdate = Trim(HDate);
    m->hcount = HCount;
    m->chartNo = Job.RC_Gubun.startsWith(QLatin1String("new")) ? QString() : Trim(Job.ChartNo);
    return true;
  };
  // Box 2 leads to the number box of the cancel entry, box 0 to the number box of the approval
  // entry and box 1 to its amount box.
  Job.ShowEntry = [this](int box) {
    if (box == 2) {
      Panel(1);
      txtPayment[0]->setFocus();
    } else {
      Panel(2);
      txtPayment[box == 0 ? 2 : 3]->setFocus();
    }
  };
  // Closing hides the window, and hideEvent then makes the next showing start afresh.
  Job.Close = [this] { close(); };
  Job.PanelShown = [this] {
    SSPanel1->setText(Job.Panel);
    QPalette p = SSPanel1->palette();
    p.setColor(QPalette::WindowText, To_QColor(Job.PanelColor));
    SSPanel1->setPalette(p);
  };
}

frmPayment::~frmPayment() = default;

// Creates the controls once. The three panels cover the same area and Panel decides which one is
// seen; the contact line below them stays visible on all three.
void frmPayment::Build() {
  setWindowTitle(QStringLiteral("현금영수증 승인"));
  setFixedSize(Px(5850), Px(3255));
  for (int i = 0; i < 3; ++i) {
    pnlBack[size_t(i)] = new QFrame(this);
    pnlBack[size_t(i)]->setObjectName(QStringLiteral("pnlBack_%1").arg(i));
    pnlBack[size_t(i)]->setFrameShape(QFrame::Panel);
    Place(pnlBack[size_t(i)], 0, 0, 5850, 2700);
  }
  // status
  QFrame* s = pnlBack[0];
  SSPanel1 = new QLabel(QStringLiteral("현금영수증 승인 요청중입니다."), s);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel1->setAlignment(Qt::AlignCenter);
  SSPanel1->setWordWrap(true);
  SSPanel1->setFrameShape(QFrame::Panel);
  SSPanel1->setFrameShadow(QFrame::Sunken);
  Place(SSPanel1, 120, 120, 5610, 1900);
  Command1 = Button(s, QStringLiteral("Command1"), QStringLiteral("승인 재요청"));
  Place(Command1, 2400, 2150, 1600, 420);
  Command2 = Button(s, QStringLiteral("Command2"), QStringLiteral("닫기"));
  Place(Command2, 4130, 2150, 1600, 420);
  // cancel entry
  QFrame* c = pnlBack[1];
  Caption(c, QStringLiteral("공제대상주민등록번호"), 120, 150, 2200);
  Caption(c, QStringLiteral("승  인  번  호"), 120, 600, 2200);
  Caption(c, QStringLiteral("승  인  일  자"), 120, 1050, 2200);
  Caption(c, QStringLiteral("가 맹 점 번호"), 120, 1500, 2200);
  // approval entry
  QFrame* a = pnlBack[2];
  Caption(a, QStringLiteral("공제대상주민등록번호"), 120, 150, 2200);
  Caption(a, QStringLiteral("현금영수금액"), 120, 600, 2200);
  Caption(a, QStringLiteral("가 맹 점 번호"), 120, 1050, 2200);
  // Boxes 0 and 1 belong to the cancel entry, 2 and 3 to the approval entry. Even boxes take the
  // 13-character identification number, odd ones eight characters: the approval number in box 1,
  // the amount in box 3.
  static const int maxLen[4] = {13, 8, 13, 8};
  for (int i = 0; i < 4; ++i) {
    auto* t = new QLineEdit(i < 2 ? c : a);
    t->setObjectName(QStringLiteral("txtPayment_%1").arg(i));
    t->setMaxLength(maxLen[i]);
    // Odd boxes sit on the second row: box 3 goes to the approval entry at top 570, level with the
    // amount caption.
    Place(t, 2400, (i % 2) == 0 ? 120 : 570, i == 0 ? 2475 : 2000, 360);
    t->installEventFilter(this);
    txtPayment[size_t(i)] = t;
  }
  DatePayment = new QDateEdit(c);
  DatePayment->setObjectName(QStringLiteral("DatePayment"));
  DatePayment->setDisplayFormat(QStringLiteral("yy-MM-dd"));
  DatePayment->setDate(Clock_Today());
  DatePayment->installEventFilter(this);
  DatePayment->setAccessibleName(QStringLiteral("승인일자"));
  DateEdit_Typing(DatePayment);
  Place(DatePayment, 2400, 1020, 1500, 360);
  for (int i = 0; i < 2; ++i) {
    lblPayment[size_t(i)] = new QLabel(i == 0 ? c : a);
    lblPayment[size_t(i)]->setObjectName(QStringLiteral("lblPayment_%1").arg(i));
    Place(lblPayment[size_t(i)], 2400, i == 0 ? 1500 : 1050, 2000, 330);
  }
  lblName = new QLabel(c);
  lblName->setObjectName(QStringLiteral("lblName"));
  Place(lblName, 4450, 600, 1350, 330);
  lblName->hide();
  Command3 = Button(c, QStringLiteral("Command3"), QStringLiteral("취소 요청"));
  Place(Command3, 2400, 2150, 1600, 420);
  Command4 = Button(c, QStringLiteral("Command4"), QStringLiteral("닫기"));
  Place(Command4, 4130, 2150, 1600, 420);
  // Lets Enter on the focused button start the cancellation, as the last step of the walk through
  // the boxes.
  Command3->installEventFilter(this);
  Command5 = Button(a, QStringLiteral("Command5"), QStringLiteral("승인 요청"));
  Place(Command5, 2400, 2150, 1600, 420);
  Command6 = Button(a, QStringLiteral("Command6"), QStringLiteral("닫기"));
  Place(Command6, 4130, 2150, 1600, 420);
  auto* bottom = new QFrame(this);
  bottom->setFrameShape(QFrame::Panel);
  Place(bottom, 0, 2700, 5850, 555);
  lblContact = new QLabel(QStringLiteral("현금영수증 문의 : 국세청 현금영수증 상담센터 126"), bottom);
  lblContact->setAlignment(Qt::AlignCenter);
  Place(lblContact, 60, 100, 5730, 330);
  Panel(0);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  for (QPushButton* b : {Command2, Command4, Command6}) connect(b, &QPushButton::clicked, this, [this] { close(); });
}

// Shows one panel and hides the other two.
void frmPayment::Panel(int index) {
  for (int i = 0; i < 3; ++i) pnlBack[size_t(i)]->setVisible(i == index);
}

// The last letter decides: "R", "reR" and "newR" approve, while "C" and "newC" do not. The test is
// case-sensitive.
bool frmPayment::Approving() const { return Job.RC_Gubun.endsWith(QLatin1Char('R')); }

// Does its work once per opening: a further show event while the window is open finds activated_
// set and returns, so the request is not started twice.
void frmPayment::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  // the load: merchant number, place over the host
  for (QLabel* l : lblPayment) l->setText(Setting_CashReceiptMerchant());
  if (host_.window) {
    const QRect h = host_.window->geometry();
    // Centred on the grid's width when the host has a grid view, but on the host's full height. A
    // host at left 100 with a grid 800 wide puts a window 390 wide at 305.
    const int width = host_.gridView ? host_.gridView->width() : h.width();
    move(h.left() + (width - this->width()) / 2, h.top() + (h.height() - height()) / 2);
  }
  activated_ = true;
  // the activation runs once the window stands (a request may close it at once)
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPayment::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  activated_ = false;  // the next opening is a new load
}

// First sets title, button text and panel for the kind of request, then lets them paint, and only
// then starts or waits. A kind ending in neither letter does nothing.
void frmPayment::Form_Activate() {
  // The window may have been closed between the show event and this queued call.
  if (!isVisible()) return;
  Command1->setEnabled(false);
  const QString k = Job.RC_Gubun;
  const bool batch = Job.Batch && !host_.drg;
  if (k.endsWith(QLatin1Char('R'))) {
    setWindowTitle(QStringLiteral("현금영수증 승인"));
    Command1->setText(QStringLiteral("승인 재요청"));
    if (k == QLatin1String("R")) Panel(0);
    else if (k == QLatin1String("reR") || k == QLatin1String("newR")) Panel(2);
  } else if (k.endsWith(QLatin1Char('C'))) {
    setWindowTitle(QStringLiteral("현금영수증 취소"));
    Command1->setText(QStringLiteral("취소 재요청"));
    // In a batch nobody types, so the status panel stays in front; a single cancellation opens its
    // entry boxes.
    Panel(batch ? 0 : 1);
  } else {
    return;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Asked again, because the events just processed may have closed the window.
  if (!isVisible()) return;
  if (k == QLatin1String("R")) {
    // A visit already approved closes the window without a message or a request; the approval
    // found stays in Job.
    if (FindPermission()) {
      close();
      return;
    }
    Run_Approve();
  } else if (k == QLatin1String("newR")) {
    // Kind "reR" has no branch here: its approval entry is shown and nothing is sent until the
    // cashier asks.
    txtPayment[2]->setFocus();
  } else if (k == QLatin1String("C") || k == QLatin1String("newC")) {
    if (batch)
      Run_Cancel();
    else
      txtPayment[0]->setFocus();
  }
}

void frmPayment::Run_Approve() {
  Job.DateBox = DatePayment->date();
  if (Relay_Set())
    Relay_Approve(Job);
  else
    Direct_Approve(Job);
}

// The date box is copied just before sending, because a direct "newC" cancellation takes its day
// from Job.DateBox.
void frmPayment::Run_Cancel() {
  Job.DateBox = DatePayment->date();
  if (Relay_Set())
    Relay_Cancel(Job);
  else
    Direct_Cancel(Job);
}

// Sends the request again by the kind in Job. The cancel button and, without a relay, the approval
// button run through here too, so busy1_ covers all of them.
void frmPayment::Command1_Click() {
  if (busy1_) return;
  Flag f(busy1_);
  Command1->setEnabled(false);
  if (Approving())
    Run_Approve();
  else
    Run_Cancel();
  Command1->setEnabled(true);
}

// Takes the approval's number and date from the boxes and sends the cancellation, with the status
// panel put in front first so that progress is seen.
void frmPayment::Command3_Click() {
  if (busy3_) return;
  Flag f(busy3_);
  Panel(0);
  // the box holds what the cashier left there: an edited number wins over the one handed over
  Job.FApprovalNo = Trim(txtPayment[1]->text()).leftJustified(8, QLatin1Char(' '), true);
  Job.FApprovalDate = DatePayment->date().toString(QStringLiteral("yyMMdd"));
  Command1_Click();
}

// Takes number and amount from the boxes, looks for an approval already stored, and sends only
// when there is none.
void frmPayment::Command5_Click() {
  if (busy5_) return;
  Flag f(busy5_);
  Command5->setEnabled(false);
  Job.Id = txtPayment[2]->text();
  // A hand-entered approval has no patient, so the identification number stands in as ChartNo, the
  // value FindPermission searches by.
  if (Job.RC_Gubun == QLatin1String("newR")) Job.ChartNo = Job.Id;
  // Halves go to the even neighbour: 5000.5 becomes 5000 and 5001.5 becomes 5002.
  Job.Price = int32_t(Round_HalfEven(Val(txtPayment[3]->text())));
  // A hit replaces the typed number and amount in Job with the stored ones. DRG tells the cashier
  // about the approval; otherwise the window just closes.
  if (FindPermission()) {
    if (host_.drg)
      Msg_Box(Payment_AlreadyText(Job.FApprovalNo, Job.FApprovalDate), vbInformation, QStringLiteral("확인"));
    close();
  } else {
    Panel(0);
    if (!Relay_Set())
      Command1_Click();
    else
      Relay_Approve(Job);
  }
  Command5->setEnabled(true);
}

// Looks up the stored approval for the chart number, day and receipt number in Job. On a hit it
// overwrites the approval fields, HNo, Price and Id with the row's values. On a miss, or without a
// database, the approval number and date are blank and the rest of Job is unchanged.
bool frmPayment::FindPermission() {
  // Cleared before any early return, so a miss cannot leave the number of an earlier search
  // behind.
  Job.FApprovalNo.clear();
  Job.FApprovalDate.clear();
  if (!QFileInfo::exists(Path_Local(Payment_DbPath()))) return false;
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  if (!db) return false;
  // Both sides are trimmed, and coalesce lets a row with a null HNo match a blank receipt number;
  // in SQL a null equals nothing, so such a row would otherwise be missed.
  Query q(*db, QStringLiteral("SELECT Approvalno, ApprovalDate, Key, HNo, TradeNO, TradePrice, TrackData FROM payment "
                              "WHERE trim(code) = ? AND trim(YMD) = ? AND trim(coalesce(HNo, '')) = ?"));
  q.BindAll({Trim(Job.ChartNo), Trim(Job.YMD), Trim(Job.HNo)});
  if (!q.Next()) return false;
  Job.FApprovalNo = Trim(q.Value(0).toString());
  Job.FApprovalDate = Trim(q.Value(1).toString());
  Job.FKey = q.Value(2).toString();
  Job.HNo = q.Value(3).toString();
  Job.FTradeNo = q.Value(4).toString();
  Job.Price = q.Value(5).toInt();
  // The first 13 characters of the track text are the identification number, ahead of the "=".
  Job.Id = Payment_Open(q.Value(6).toString()).left(13);
  return true;
}

// Sets or clears the approval mark on the receipt named by HDate and HCount. True also means there
// was nothing to mark: no receipt date, no receipt database or no such receipt. False comes only
// after the cashier has been told.
bool frmPayment::Incmn_Write(bool mark) {
  if (Trim(HDate).isEmpty()) return true;
  const QString path = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
  if (!QFileInfo::exists(Path_Local(path))) return true;
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  bool ok = db != nullptr;
  bool found = false;
  if (ok) {
    // Set before the transaction starts, so that a lock held by another desk is waited for.
    db->SetBusyTimeout(5000);
    // a hand-entered approval's ChartNo is the identification number typed, no patient
    const QString owner = Job.RC_Gubun.startsWith(QLatin1String("new")) ? QString() : Trim(Job.ChartNo);
    // the receipt under the number must be the approval's patient's: another desk may have given the
    // number to another patient's receipt since this one was read; checked inside the write
    ok = db->Begin(&e);
    QString heldBy;
    if (ok) {
      Query q(*db, QStringLiteral("SELECT hpno, hpnm FROM Incmnh WHERE HDate = ? AND HCount = ?"));
      q.BindAll({Trim(HDate), HCount});
      found = q.Next();
      // A failed query must not pass for a missing receipt: a failure ends in the message below,
      // while a missing row leaves ok true.
      ok = !q.Error().Failed();
      // heldBy always contains the brackets, so it is not empty even when the other receipt has no
      // name. Without an owner the comparison is skipped.
      if (found && !owner.isEmpty() && Trim(q.Value(0).toString()) != owner)
        heldBy = Trim(q.Value(1).toString()) + QStringLiteral("(") + Trim(q.Value(0).toString()) + QStringLiteral(")");
    }
    // Skipped for a missing or foreign receipt; the commit below then ends the transaction with
    // nothing changed.
    if (ok && found && heldBy.isEmpty())
      ok = db->Exec(QStringLiteral("UPDATE Incmnh SET hgb = ?, paykey = ? WHERE HDate = ? AND HCount = ?"),
                    {mark ? QStringLiteral("10") : QString(), mark ? Trim(Rec_Payment.code) : QString(), Trim(HDate), HCount},
                    &e);
    ok = ok && db->Commit(&e);
    // Covers a failed query or update and also a failed commit that leaves the transaction open.
    if (!ok && db->InTransaction()) db->Rollback();
    if (ok && !heldBy.isEmpty()) {
      Msg_Box((mark ? QStringLiteral("현금영수증은 승인되었으나 영수증에 승인표시를 하지 않았습니다.")
                    : QStringLiteral("현금영수증은 취소되었으나 영수증의 승인표시는 그대로 두었습니다.")) +
                  QStringLiteral("\r\n\r\n영수증 : ") + Trim(HDate) + QStringLiteral(" - ") + QString::number(HCount) +
                  QStringLiteral("\r\n이 번호에는 다른 환자 ") + heldBy + QStringLiteral("의 영수증이 저장되어 있습니다."),
              vbOKOnly | vbExclamation, QStringLiteral("확인"));
      return false;
    }
  }
  if (!ok) {
    // the approval itself stands: the cashier must know the receipt does not show it
    Msg_Box((mark ? QStringLiteral("현금영수증은 승인되었으나 영수증에 승인표시를 하지 못했습니다.")
                  : QStringLiteral("현금영수증은 취소되었으나 영수증의 승인표시를 지우지 못했습니다.")) +
                QStringLiteral("\r\n\r\n영수증 : ") + Trim(HDate) + QStringLiteral(" - ") + QString::number(HCount) +
                QStringLiteral("\r\n") + e.text,
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // Empties the cells ApprovalDone fills, and only when the receipt was found and the run is not a
  // batch.
  if (!mark && found && !(Job.Batch && !host_.drg) && host_.grid)
    for (int r : {18, 22, 23}) host_.grid->SetText(r, 8, QString());
  return true;
}

// Shows a stored approval in the host's grid and marks its receipt. It reads Rec_Payment, so it
// must run before another request clears the record.
void frmPayment::ApprovalDone() {
  const bool newR = Job.RC_Gubun == QLatin1String("newR");
  const bool batch = Job.Batch && !host_.drg;
  // DRG hosts always get the cells; otherwise only a single run that is not hand-entered does.
  const bool cells = host_.drg || (!batch && !newR);
  if (cells && host_.grid) {
    host_.grid->SetText(23, 8, Trim(Rec_Payment.Approvalno));
    // The grid gets the first seven characters and six stars, never the whole number.
    host_.grid->SetText(22, 8, Trim(Job.Id).left(7) + QStringLiteral("******"));
    host_.grid->SetText(18, 8, QString::number(Rec_Payment.TradePrice));
  }
  const bool mark = batch ? !Trim(Job.HNo).isEmpty() : !newR;
  // The approval's own write may have set this mark already. Setting it again stores the same
  // values, and this call tells the cashier when the receipt could not be marked.
  if (mark) Incmn_Write(true);
}

// Enter and Down go forward and Up goes back, within the pair of boxes on the visible panel.
// Leaving box 0 this way also takes its number into the job.
void frmPayment::TxtPayment_KeyDown(int index, int keyCode) {
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown) {
    switch (index) {
      case 0: {
        Job.Id = Trim(txtPayment[0]->text());
        if (Job.RC_Gubun != QLatin1String("newC")) {
          // a receipt's own cancellation keeps its patient and receipt: only the number is taken
          txtPayment[1]->setFocus();
          break;
        }
        // A hand-entered approval is kept under the identification number with no receipt number,
        // so the search fields are set to match that before FindPermission runs.
        Job.ChartNo = Job.Id;
        Job.YMD = DatePayment->date().toString(QStringLiteral("yyyyMMdd"));
        Job.HNo.clear();
        // Emptied before the search, so that a miss sends no key, trade number or amount left from
        // another approval.
        Job.FKey.clear();
        Job.FTradeNo.clear();
        Job.Price = 0;
        // On a miss the boxes keep their contents and the cashier types the approval number and
        // date.
        if (FindPermission()) {
          txtPayment[1]->setText(Job.FApprovalNo);
          // The stored date has a two-digit year, so "20" in front makes the eight digits the
          // format needs. An unreadable date leaves the box as it is.
          const QDate d = QDate::fromString(QStringLiteral("20") + Job.FApprovalDate, QStringLiteral("yyyyMMdd"));
          if (d.isValid()) DatePayment->setDate(d);
        }
        txtPayment[1]->setFocus();
        break;
      }
      case 1: DatePayment->setFocus(); break;
      case 2: txtPayment[3]->setFocus(); break;
      case 3: Command5->setFocus(); break;
      default: break;
    }
  } else if (keyCode == vbKeyUp) {
    if (index == 1) txtPayment[0]->setFocus();
    if (index == 3) txtPayment[2]->setFocus();
  }
}

void frmPayment::DatePayment_KeyDown(int keyCode) {
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown) Command3->setFocus();
  else if (keyCode == vbKeyUp) txtPayment[1]->setFocus();
}

// Turns Enter and the Up and Down arrows into the key codes the handlers use and lets other keys
// through. Returning true consumes the key, which also keeps Enter from reaching the dialog's
// default button.
bool frmPayment::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  int code = 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = vbKeyReturn; break;
    case Qt::Key_Down: code = vbKeyDown; break;
    case Qt::Key_Up: code = vbKeyUp; break;
    default: return QDialog::eventFilter(watched, event);
  }
  for (int i = 0; i < 4; ++i)
    if (watched == txtPayment[size_t(i)]) {
      TxtPayment_KeyDown(i, code);
      return true;
    }
  // Consumed here, the arrows move the focus and do not step the date.
  if (watched == DatePayment) {
    DatePayment_KeyDown(code);
    return true;
  }
  // Only Enter is taken; the arrows on this button keep their usual effect.
  if (watched == Command3 && code == vbKeyReturn) {
    Command3_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qel
