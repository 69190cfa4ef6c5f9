// The reception window's side controls: the doctor list, the caption of the waiting list, the
// receipt, eye-instrument, eligibility and card buttons, the past-chart month grid, the exam grids'
// right click on a data row, and the clock a repaint writes. The windows some of them open are
// reached through hooks that the programs install.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/exam_windows.h"
#include "reception/card_nhic_handover.h"
#include "reception/command_bar.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/misu_banner.h"
#include "reception/refund.h"
#include "reception/visit_recalc.h"
#include "reception/visit_write.h"
#include "reception/wait_edit.h"

namespace qel {

namespace {

// Runs fn on the events of one kind that reach the watched object; the event goes on as usual.
class Event_Tap : public QObject {
 public:
  Event_Tap(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> fn)
      : QObject(watched), type_(type), fn_(std::move(fn)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_ && watched == parent()) fn_(event);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent*)> fn_;
};

// The past charts of a month are shown by the clinical side records.
constexpr VbColor kMonthWithVisits = 128;

}  // namespace

void frmperson::Wire_Controls() {
  connect(OrderCombo, qOverload<int>(&QComboBox::activated), this, [this](int) { OrderCombo_Click(); });
  new Event_Tap(SSPanel22, QEvent::MouseButtonRelease, [this](QEvent* e) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) SSPanel22_Click();
  });
  // A repaint of the window writes the clock, as the timer does.
  new Event_Tap(this, QEvent::Paint, [this](QEvent*) {
    const QString clock = Clock_Now().toString(QStringLiteral("HH:mm"));
    if (Status_Text(1) != clock) Status_Set(1, clock);
  });
  connect(ComYoung, &QPushButton::clicked, this, [this] { ComYoung_Click(); });
  // its right button opens the insurer login window, as that of "수진자자격조회" does
  cmdnhic->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cmdnhic, &QWidget::customContextMenuRequested, this, [this] { NhicLogin_Handover(Wait, this); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  // the refund tab: the recalculation of checked visits and the refund
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(chtmonth, &Spread::Click, this, [this](int col, int row) { chtmonth_Click(col, row); });
}

// The panels' captions go to the recalculation and come back from it.
RefundTab frmperson::Refund_Tab() const {
  RefundTab t;
  for (size_t i = 0; i < t.HanPanel.size(); ++i) t.HanPanel[i] = HanPanel[i]->text();
  return t;
}

void frmperson::Command3_Click() {
  RefundTab t = Refund_Tab();
  Visit_Recalc(Form(), t);
  for (size_t i = 0; i < t.HanPanel.size(); ++i) HanPanel[i]->setText(t.HanPanel[i]);
}

void frmperson::Command4_Click() { Visit_Refund(Form(), Refund_Tab()); }

void frmperson::SSPanel22_Click() { Form().Call_Board(QString()); }

void frmperson::OrderCombo_Click() {
  // The patient on screen is read again from the new doctor's databases, step by step.
  std::function<void()> reload;
  if (!Trim(PersonText[0]->text()).isEmpty())
    reload = [this] {
      Form().VisitPay_History_Load(Chart_No());
      QCoreApplication::processEvents();
      Misu_Show(Form());
      QCoreApplication::processEvents();
      VisitDays_Mark(Form());
      QCoreApplication::processEvents();
      FamilyMisu_Show(Form());
    };
  Wait.receptionDate = PersonMask[1]->Text();
  WaitList_DoctorChoose(Wait, OrderCombo->currentText(), reload);
  Lists_Show();
}

void frmperson::ComYoung_Click() {
  // The receipt opens the payment ledger of the patient on screen: the command bar's "집계F3".
  if (Trim(PersonText[0]->text()).isEmpty()) return;
  List_Receipt = true;
  ChtComSpread_ButtonClicked(7, 1, 0);
  List_Receipt = false;
}

void frmperson::SSCommand6_Click() {
  if (Chart_No().isEmpty() || Trim(PersonText[0]->text()).isEmpty()) return;
  PastChart_Month(*this, QString());
}

void frmperson::chtmonth_Click(int col, int row) {
  Spread& g = *chtmonth;
  if (row < 1 || col < 1 || col > 12) return;
  if (g.Format(row, col).foreColor != kMonthWithVisits) return;
  const QString month = Right(QStringLiteral("00") + g.GetText(row, col), 2);
  const QString year = Trim(g.GetText(row, 13));
  if ((year + month).size() != 6) return;
  PastChart_Month(*this, year + month);
}

void frmperson::ExamGrid_DataRightClick(int index, int row) {
  if ((index != 2 && index != 3) || row < 1) return;
  const QString chartNo = Trim(PersonMask[0]->Text()), name = Trim(PersonText[0]->text());
  const QString id = Trim(PersonMask[2]->Text());
  if (index == 2 && File_Exists(Growth_DbPath())) {
    Growth_Show(this, *PersonSpread[2], chartNo, id, name);
    return;
  }
  Graph_PersonData_Show(this, *PersonSpread[2], *PersonSpread[3], index - 2,
                        QStringLiteral("챠트번호: ") + chartNo + QStringLiteral("  수진자: ") + name +
                            QStringLiteral("  주민등록번호: ") + id);
}

}  // namespace qel
