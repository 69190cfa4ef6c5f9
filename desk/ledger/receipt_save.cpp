// The receipt tab's save with its cash-receipt approval, the popup menu's approvals and cancellations
// and the cash-receipt panel's buttons of the payment ledger.
#include "desk/ledger/receipt_save.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/joint_write.h"
#include "core/josa.h"
#include "core/receipt_writer.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_list.h"
#include "desk/cashreceipt/payment_jobs.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/full_receipt.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "desk/desk_small.h"

namespace qel {

namespace {

const QString kOk = QStringLiteral("확인");


QString Today8() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }

QString Ledger_ReceiptNo(const QDate& day, int32_t serial) {
  return day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
}

void Bad_ReceiptNo() {
  Msg_Box(QStringLiteral("영수증번호를 확인하세요.\n\n영수증번호(발행일자-번호)가 있어야 저장할 수 있습니다."), vbInformation,
          kOk);
}

// The patient's cash receipt approved today, if any, as the ledger's approval number, date and amount.
void Approval_Find(frmList& f, const QString& chartNo, const QString& today) {
  QString anyReceipt;
  PaymentFound found;
  Payment_Find(chartNo, today, &anyReceipt, &found);
  f.FApprovalNo = found.approvalNo;
  f.FApprovalDate = found.approvalDate;
  f.FTradePrice = found.amount;
}

}  // namespace

bool Receipt_Key(const QString& receiptNo, QDate* date, int32_t* count) {
  const QString t = Trim(receiptNo);
  const int dash = t.indexOf(QLatin1Char('-'));
  if (dash < 0) return false;
  const QDate d = QDate::fromString(Trim(t.left(dash)), QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) return false;
  *date = d;
  *count = int32_t(Val(t.mid(dash + 1)));
  return true;
}

bool Ledger_ReceiptStore(Spread& g, bool stored, QDate* date, int32_t* count, const ReceiptSeen* seen,
                         const std::vector<LedgerVisitSeen>* visits, bool* changed) {
  bool dummy = false;
  if (!changed) changed = &dummy;
  *changed = false;
  const QString shownText = Trim(g.GetText(9, 7));
  if (!Receipt_Key(shownText, date, count)) {
    Bad_ReceiptNo();
    return false;
  }
  if (stored) {
    if (!seen || !seen->date.isValid()) return Incm_Write(g, *date, *count, 1);
    // the number's receipt must still be the one the view was read from
    ReceiptSeen s = *seen;
    s.date = *date;
    s.count = *count;
    QString told;
    const ReceiptAct act = Receipt_WriteAgain(g, s, 1, &told);
    if (!told.isEmpty()) Msg_Box(told, vbExclamation, QStringLiteral("영수증 저장"));
    *changed = act == ReceiptAct::Changed;
    return act == ReceiptAct::Done;
  }
  // a new receipt: its number is taken and the whole receipt stored in one write, so another desk
  // saving at the same moment can neither take the same number nor replace this receipt
  const QDate day = *date;
  const int32_t shown = *count;
  auto write = [&] {
    return Incm_WriteNew(g, day, shown, 1,
                         [&](int32_t s) { g.SetText(9, 7, Str_CenterPad(Ledger_ReceiptNo(day, s), 37)); });
  };
  int32_t taken = 0;
  if (visits && !visits->empty()) {
    // the visits stay locked from the check to the receipt's commit: a settlement made at another
    // desk meanwhile waits, and one made before is seen here
    QString diff, failedFile;
    DbError e;
    const bool ok = Joint_Transact(
        LedgerVisit_Files(*visits),
        [&](Database& db, const QStringList& schemas, DbError* err) {
          if (!LedgerVisit_Differences(db, schemas, *visits, &diff, err)) return false;
          if (diff.isEmpty()) taken = write();
          return true;
        },
        &e, &failedFile);
    if (!ok) {
      Msg_Box(QStringLiteral("진료 내역을 확인하지 못해 영수증을 저장하지 않았습니다.\n") + failedFile + QStringLiteral(": ") + e.text,
              vbExclamation, QStringLiteral("영수증 저장"));
      return false;
    }
    if (!diff.isEmpty()) {
      Msg_Box(QStringLiteral("영수증을 채운 뒤 다른 곳에서 진료비가 바뀌었습니다.\n\n") + diff +
                  QStringLiteral("\n\n이 영수증은 저장하지 않았습니다. 바뀐 진료비로 영수증을 다시 채웁니다."),
              vbExclamation, QStringLiteral("영수증 저장"));
      *changed = true;
      return false;
    }
  } else {
    taken = write();
  }
  if (taken == 0) {
    g.SetText(9, 7, Str_CenterPad(shownText, 37));  // told; the number shown stays
    return false;
  }
  *count = taken;
  if (taken != shown)
    Msg_Box(QStringLiteral("영수증번호 ") + Josa(Ledger_ReceiptNo(day, shown), QStringLiteral("은/는")) + QStringLiteral(" 이미 사용되었습니다.\n\n영수증번호 ") +
                Josa(Ledger_ReceiptNo(day, taken), QStringLiteral("으로/로")) + QStringLiteral(" 저장합니다."),
            vbInformation, kOk);
  return true;
}

void PaymentHelp_Build(QFrame* panel) {
  panel->setFrameShape(QFrame::Panel);
  panel->setAutoFillBackground(true);
  auto* box = new QVBoxLayout(panel);
  static const char* const lines[] = {
      "클릭시 도움말이 없어집니다.",
      "현금영수증 제도는 2005년 1월 1일부터 시행되며, 먼저 가맹점 등록을 하셔야 합니다.",
      "① 설정 474[현금영수증발행시작일] : 20050101",
      "② 설정 475[가맹점번호] : 승인을 받은 가맹점 번호 기입",
      "사용법: \"현금영수증사용\"을 체크하고 현금 수납액이 5,000원 이상인 영수증을 저장하면 저장과 함께 승인을 받습니다.",
      "현금영수증을 받는 사람이 환자가 아니면 두 번째 체크(공제대상지정)를 하고, 승인 전에 번호를 바꿉니다.",
      "저장된 영수증의 승인과 취소는 영수증에서 오른쪽 버튼(팝업메뉴)으로 합니다.",
      "승인내역은 \"승인목록\"에서 봅니다."};
  for (const char* l : lines) {
    auto* label = new QLabel(QString::fromUtf8(l), panel);
    label->setObjectName(QStringLiteral("lblHelp"));
    label->setWordWrap(true);
    box->addWidget(label);
  }
  box->addStretch();
}

void PaymentHelp_Toggle(QFrame* panel) {
  panel->setVisible(panel->isHidden());
  if (panel->isVisible()) panel->raise();
}

PaymentHost frmList::Payment_Host() {
  if (Receipt_FormOpen && Frmys_PaymentHost) return Frmys_PaymentHost();
  PaymentHost h;
  h.window = this;
  h.gridView = SpysweView;
  h.grid = Spyswe;
  return h;
}

void frmList::Receipt_RecalcCash() {
  Spread& g = *Spyswe;
  const int64_t due = Grid_Won(g, 13, 8) - Grid_Won(g, 15, 8);
  g.SetText(19, 8, QString::number(due - Grid_Won(g, 17, 8) - Grid_Won(g, 18, 8)));
  g.SetText(20, 8, QString::number(due));
}

bool frmList::Unread_SaveAllowed() {
  // the blank view of a receipt that could not be read is no receipt of its own
  if (receiptUnread_.isEmpty()) return true;
  if (Msg_Box(QStringLiteral("영수증 ") + receiptUnread_ + QStringLiteral("을(를) 읽지 못해 빈 영수증이 보입니다.\n\n") +
                  QStringLiteral("보이는 내용으로 새 영수증을 저장할까요?"),
              vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("영수증 저장")) != vbYes)
    return false;
  receiptUnread_.clear();
  return true;
}

bool frmList::Receipt_Store(QDate* date, int32_t* count) {
  if (!Unread_SaveAllowed()) return false;
  bool changed = false;
  if (!Ledger_ReceiptStore(*Spyswe, receiptStored_, date, count, &receiptSeen_, &receiptVisits_, &changed)) {
    // told: the view shows what is stored now
    if (changed && receiptStored_) {
      // an outpatient receipt under the number is shown; another kind's, or none, leaves the view
      Spread stored;
      QString name;
      DbError e;
      if (YoungSuSp_Load(stored, *date, *count, QString(), QString(), &name, &e)) YoungSuSp_DataIn(*date, *count);
    } else if (changed) {
      SSCommand9_Click();
    }
    return false;
  }
  // written again from now on under the number it was stored under, while it holds what was written
  receiptStored_ = true;
  if (receiptSeen_.date.isValid() || !receiptVisits_.empty())
    receiptSeen_ = ReceiptSeen_FromGrid(*Spyswe, *date, *count, QStringLiteral("1^"));
  receiptVisits_.clear();
  return true;
}

void frmList::Receipt_ApprovalRoad(ApprovalRoad road, int64_t price, const QString& ymd) {
  Spread& g = *Spyswe;
  const bool wasStored = receiptStored_;
  QDate date;
  int32_t count = 0;
  if (wasStored) {
    if (!Receipt_Key(Trim(g.GetText(9, 7)), &date, &count)) return Bad_ReceiptNo();
  } else if (!Receipt_Store(&date, &count)) {
    return;  // told; nothing approved, listed or printed
  } else {
    // the approval carries the number the receipt is stored under
    YoungSu_List();
  }
  frmPayment w(Payment_Host(), this);
  // the typed-id road approves the amount the receipt is for: the cash it prices, not the
  // cash-receipt cell the approval fills in afterwards
  Payment_ApprovalJob(w, {chkID->isChecked(), Trim(g.GetText(19, 8)), Trim(g.GetText(7, 2)), Trim(g.GetText(9, 7)),
                          ymd, date, count, price});
  Show_Modal(&w);
  if (w.Job.rrlt) {
    // the approved amount stands in the cash-receipt cell now: the cash is what is left of the due,
    // on the save button as on the menu, or the receipt counts the same money twice
    Receipt_RecalcCash();
    // written again only while it is still the receipt this view stored or read
    if (!Receipt_Store(&date, &count)) return;  // told; not printed as saved with its approval
    w.Incmn_Write(true);
    YoungSu_List();
    if (road == ApprovalRoad::MenuPrint ||
        (road == ApprovalRoad::Save &&
         Msg_Box(QStringLiteral("영수증을 출력할까요?"), vbQuestion + vbYesNo, QStringLiteral("현금영수증 승인")) == vbYes))
      SSCommand3_Click();
    return;
  }
  const bool print =
      road == ApprovalRoad::Menu
          ? (Msg_Box(QStringLiteral("현금영수증승인이 정상적으로 되지않았습니다.\n\n확인후 재승인받으시기 바랍니다."), vbInformation,
                     kOk),
             false)
          : Msg_Box(QStringLiteral("현금영수증이 승인되지 않았습니다.\n\n영수증을 출력할까요?"), vbQuestion + vbYesNo, kOk) == vbYes;
  if (print) {
    // a printed receipt is an issued one: it stays stored, without the cash receipt
    SSCommand3_Click();
    return;
  }
  if (!wasStored) {
    // nothing is issued: the number taken for the approval is given back
    // only the receipt stored here a moment ago: another desk may have deleted it and given the
    // number to another patient's receipt meanwhile
    QString told;
    if (Receipt_Delete(ReceiptSeen_FromGrid(g, date, count, QStringLiteral("1^")), &told) != ReceiptAct::Done)
      Msg_Box(told, vbExclamation, QStringLiteral("영수증 삭제"));
    receiptStored_ = false;
    YoungSu_List();
  }
}

void frmList::Cmdys0_Click() {
  StartYoungsu = false;
  Command_Busy<QPushButton> busy(Cmdys[0]);
  if (!Unread_SaveAllowed()) return;
  Spread& g = *Spyswe;
  QDate date;
  int32_t count = 0;
  if (!Receipt_Key(Trim(g.GetText(9, 7)), &date, &count)) return Bad_ReceiptNo();
  const int64_t cash = Grid_Won(g, 19, 8);
  const QString period = Trim(g.GetText(7, 5));
  const QString today = Today8();
  const QString first = QString(period.left(10)).remove(QLatin1Char('-'));
  const bool oneDayToday = first == today && QString(period.right(10)).remove(QLatin1Char('-')) == today;
  // every road stores first and asks about the print after: the clerk is never offered a receipt
  // that was not stored
  if (cash >= 5000 && Check5->isChecked() && oneDayToday) {
    if (Payment_MerchantMissing()) return;
    // the patient of the receipt itself, not whoever the program read last
    Approval_Find(*this, Trim(g.GetText(7, 2)), today);
    if (FApprovalNo.isEmpty()) return Receipt_ApprovalRoad(ApprovalRoad::Save, cash, first);
    if (!Receipt_Store(&date, &count)) return;
    YoungSu_List();
    if (Msg_Box(Payment_AlreadyText(FApprovalNo, FApprovalDate) + QStringLiteral("\n\n 영수증을 출력할까요?"),
                vbInformation + vbYesNo, QStringLiteral("영수증 저장")) == vbYes)
      SSCommand3_Click();
    return;
  }
  if (!Receipt_Store(&date, &count)) return;  // told; nothing listed or printed as saved
  YoungSu_List();
  if (Msg_Box(QStringLiteral("영수증을 출력할까요?"), vbQuestion + vbYesNo, QStringLiteral("영수증 저장")) == vbYes)
    SSCommand3_Click();
}

void frmList::Mnu11_Click(int index) {
  StartYoungsu = false;
  Command_Busy<QAction> busy(mnu11[size_t(index)]);
  if (CardPanel_On && Payment_MerchantMissing()) return;
  Spread& g = *Spyswe;
  const QString today = Today8();

  if (index == 0 || index == 1) {
    if (YoungSuComBo->currentIndex() != 0 || !Check5->isChecked()) return;
    const QString hno = Trim(g.GetText(9, 7));
    QDate date;
    int32_t count = 0;
    if (!Receipt_Key(hno, &date, &count)) return Bad_ReceiptNo();
    const int64_t price = Grid_Won(g, 19, 8);
    if (price < 5000) {
      Msg_Box(QStringLiteral("수납금액이 5,000원 미만은 현금영수증승인을 받을수 없습니다."), vbInformation, kOk);
      return;
    }
    Approval_Find(*this, Trim(g.GetText(7, 2)), today);
    if (!FApprovalNo.isEmpty()) {
      Msg_Box(Payment_AlreadyText(FApprovalNo, FApprovalDate), vbInformation, kOk);
      return;
    }
    Receipt_ApprovalRoad(index == 1 ? ApprovalRoad::MenuPrint : ApprovalRoad::Menu, price, today);
    return;
  }

  if (index == 2) {
    const QString hno = Trim(g.GetText(9, 7));
    QDate date;
    int32_t count = 0;
    const bool keyed = Receipt_Key(hno, &date, &count);
    const QString chartNo = Trim(g.GetText(7, 2));
    const QString name = Trim(g.GetText(7, 4));
    FApprovalNo = Trim(g.GetText(23, 8)).right(8);
    if (FApprovalNo.isEmpty()) {
      Msg_Box(QStringLiteral("취소할 현금영수 승인내역이 없습니다."), vbInformation, kOk);
      return;
    }
    if (!keyed) return Bad_ReceiptNo();
    if (Msg_Box(QStringLiteral("현금영수 승인내역을 취소하시겠습니까?"), vbInformation + vbYesNo, kOk) != vbYes) return;
    frmPayment w(Payment_Host(), this);
    Payment_CancelJob(w, {chartNo, name, true, hno, FApprovalNo, date, count, Grid_Won(g, 18, 8)});
    Show_Modal(&w);
    if (w.Job.crlt) {
      Receipt_RecalcCash();
      if (Msg_Box(QStringLiteral("현금영수증 취소된 영수증내역을 저장할까요?"), vbInformation + vbYesNo, kOk) == vbYes)
        Receipt_Store(&date, &count);
      YoungSu_List();
      Msg_Box(QStringLiteral("[") + name + QStringLiteral("] 환자의 승인취소가 정상적으로 처리되었습니다."), vbInformation, kOk);
    } else {
      Msg_Box(QStringLiteral("[") + name +
                  QStringLiteral("] 환자의 승인취소가 정상적으로 처리되지않았습니다.\n\n확인후 재시도 하시기 바랍니다."),
              vbInformation, kOk);
    }
    return;
  }

  if (index != 4 && index != 5) return;
  frmPayment w(Payment_Host(), this);
  const CashReceiptJob& j = w.Job;
  Payment_NewJob(w, index == 4);
  Show_Modal(&w);
  const QString who = QStringLiteral("[") + j.Id + QStringLiteral("] 환자의 ");
  const QString retry = QStringLiteral("\n\n확인후 재시도 하시기 바랍니다.");
  if (index == 4) {
    if (j.rrlt) {
      Receipt_RecalcCash();
      YoungSu_List();
      Msg_Box(who + QStringLiteral("승인이 정상적으로 처리되었습니다."), vbInformation, kOk);
    } else if (Trim(j.FApprovalNo).isEmpty()) {
      Msg_Box(who + QStringLiteral("승인이 정상적으로 처리되지않았습니다.") + retry, vbInformation, kOk);
    } else {
      Msg_Box(Payment_AlreadyText(j.FApprovalNo, j.FApprovalDate), vbInformation, kOk);
    }
    return;
  }
  if (j.crlt) {
    Receipt_RecalcCash();
    YoungSu_List();
    Msg_Box(who + QStringLiteral("승인취소가 정상적으로 처리되었습니다."), vbInformation, kOk);
  } else {
    Msg_Box(who + QStringLiteral("승인취소가 정상적으로 처리되지않았습니다.") + retry, vbInformation, kOk);
  }
}

void frmList::CmdPayment_Click(int index) {
  StartYoungsu = false;
  if (index == 0) {
    PaymentHelp_Toggle(pnlPaymentHelp);
    return;
  }
  if (index != 1) return;
  frmPaymentList list(Payment_Host(), [this](const QDate& d, int32_t n) { YoungSuSp_DataIn(d, n); }, this);
  Show_Modal(&list);
}

}  // namespace qel
