#include "desk/cashreceipt/payment_jobs.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/desk_small.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

void Payment_ApprovalJob(frmPayment& w, const PaymentApproval& a) {
  CashReceiptJob& j = w.Job;
  if (a.typedId) {
    j.RC_Gubun = QStringLiteral("reR");
    w.txtPayment[2]->clear();
    w.txtPayment[3]->setText(a.amountText);
  } else {
    j.RC_Gubun = QStringLiteral("R");
    j.Id = Person_CodeId(QStringLiteral("code"), a.chartNo);
  }
  j.ChartNo = a.chartNo;
  j.HNo = a.receiptNo;
  j.YMD = a.ymd;
  w.HDate = a.date.toString(QStringLiteral("yyyy-MM-dd"));
  w.HCount = a.count;
  j.Price = int32_t(a.price);
  j.rrlt = j.crlt = false;
}

void Payment_CancelJob(frmPayment& w, const PaymentCancel& c) {
  CashReceiptJob& j = w.Job;
  j.RC_Gubun = QStringLiteral("C");
  j.ChartNo = c.chartNo;
  j.HNo = c.receiptNo;
  j.YMD = c.receiptNo.left(8);
  j.Price = int32_t(c.price);
  w.HDate = c.date.toString(QStringLiteral("yyyy-MM-dd"));
  w.HCount = c.count;
  if (w.FindPermission()) {
    w.txtPayment[1]->setText(j.FApprovalNo);
    const QDate d = QDate::fromString(QStringLiteral("20") + j.FApprovalDate, QStringLiteral("yyyyMMdd"));
    if (d.isValid()) w.DatePayment->setDate(d);
  } else {
    j.Id = Person_CodeId(QStringLiteral("code"), c.chartNo);
    w.txtPayment[1]->setText(c.approvalNo);
    w.DatePayment->setDate(c.date);
  }
  w.txtPayment[0]->setText(j.Id);
  w.txtPayment[0]->resize(Px(1455), w.txtPayment[0]->height());
  const QString name = c.padName ? Str_CutByte(c.name + QString(10, QLatin1Char(' ')), 10) : Str_CutByte(c.name, 10);
  w.lblName->setText(QLatin1Char('[') + name + QLatin1Char(']'));
  w.lblName->show();
  j.rrlt = j.crlt = false;
}

void Payment_NewJob(frmPayment& w, bool approve) {
  CashReceiptJob& j = w.Job;
  j.RC_Gubun = approve ? QStringLiteral("newR") : QStringLiteral("newC");
  j.ChartNo.clear();
  j.Id.clear();
  j.HNo.clear();
  w.HDate.clear();
  w.HCount = 0;
  j.Price = 0;
  j.YMD = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  if (approve) {
    w.txtPayment[2]->clear();
    w.txtPayment[3]->clear();
  } else {
    w.txtPayment[0]->resize(Px(2475), w.txtPayment[0]->height());
    w.txtPayment[0]->clear();
    w.txtPayment[1]->clear();
    w.lblName->hide();
    w.DatePayment->setDate(Clock_Today());
  }
  j.rrlt = j.crlt = false;
}

QString Payment_ApprovalDay(const QString& yymmdd) {
  const QString d = QStringLiteral("20") + Trim(yymmdd);
  return d.size() >= 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}

bool Payment_MerchantMissing() {
  if (!Setting_CashReceiptMerchant().isEmpty()) return false;
  Msg_Box(QStringLiteral("가맹점번호(설정475)를 확인하세요"), vbInformation, QStringLiteral("확인"));
  return true;
}

}  // namespace qel
