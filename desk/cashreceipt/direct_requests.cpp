#include "desk/cashreceipt/direct_requests.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/outside/cash_receipt_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {


QString Today8() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }
QString Today6() { return Clock_Today().toString(QStringLiteral("yyMMdd")); }

// A card payment of the visit recorded by another program: the cashier decides.
bool Card_RowExists(const QString& chartNo, const QString& ymd) {
  const QString path = Payment_CardDbPath();
  if (!QFileInfo::exists(Path_Local(path))) return false;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  return db->Scalar(QStringLiteral("SELECT count(*) FROM card WHERE code = ? AND ymd = ?"), {Trim(chartNo), Trim(ymd)})
             .toInt() > 0;
}

void Log(const CashReceiptJob& job, const QString& kind, const QString& approvalNo, const QString& result) {
  if (job.Drg) return;  // the DRG programs keep no log
  Payment_Log(Today8(), Clock_Now().toString(QStringLiteral("HH:mm:ss")), job.ChartNo, job.Id, kind, approvalNo, result);
}

void Pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

QString Direct_ReplyCode(const QString& reply) { return reply.size() < 237 ? QString() : Trim(reply.mid(235, 2)); }
QString Direct_ReplyApproval(const QString& reply) { return Trim(reply.mid(215, 8)); }

QString Direct_ResultText(const QString& code) {
  return (code.isEmpty() ? QStringLiteral("  ") : code) + QStringLiteral(" : ") + Payment_ResultText(code);
}

void Direct_Approve(CashReceiptJob& job) {
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  job.Status(QStringLiteral("현금영수증 승인 요청중입니다.\r\n\r\n잠시만 기다려 주세요."), vbBlack);
  Pump();
  job.rrlt = false;
  const bool newR = job.RC_Gubun == QLatin1String("newR");
  if (job.Id.size() != 13) {
    job.Status(QStringLiteral("주민등록번호를 확인하세요"), vbBlue);
    if (newR && job.ShowEntry) job.ShowEntry(0);
    return;
  }
  if (job.Price < 5000) {
    job.Status(QStringLiteral("현금영수액을 확인하세요"), vbBlue);
    if (newR && job.ShowEntry) job.ShowEntry(1);
    return;
  }
  if (Card_RowExists(job.ChartNo, job.YMD) &&
      Msg_Box(QStringLiteral("카드수납 기록이 있습니다.\r\n현금영수증을 발행하시겠습니까?"),
              vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("확인")) != vbYes) {
    job.Unload();
    return;
  }

  const QChar sep = job.Drg ? QLatin1Char('^') : QLatin1Char('~');
  const QString day = Trim(job.YMD).isEmpty() ? Today8() : Trim(job.YMD);
  Clear_Payment();
  PaymentRecord& r = Rec_Payment;
  r.code = job.ChartNo;
  r.Key = Payment_NextKey(day, sep);
  r.YMD = day;
  r.Seq = r.Key.right(4).toInt();
  r.HNo = newR ? QString() : job.HNo;
  Payment_FillRequest(r, QStringLiteral("0200"), job.Id, job.Price);
  r.UnionNO = Setting_CashReceiptMerchant().left(6);
  r.TradeDate = Today6() + Clock_Now().toString(QStringLiteral("HHmmss"));
  r.TradeNO = newR ? QString() : r.Key;

  QString reply, variable;
  if (auto client = CashReceipt_Create())
    reply = client->Approve(r.SentenceKind, r.UnionNO, r.TradeKind, r.TradeDate, r.TradeNO, int16_t(r.TradeCount),
                            r.TrackDataType, r.TrackData, r.Quota, r.TradePrice, r.ServicePrice, r.TradeTax, variable);
  const QString code = Direct_ReplyCode(reply);
  const QString approval = Direct_ReplyApproval(reply);
  Log(job, QStringLiteral("승인"), approval, Direct_ResultText(code));

  if (code == QLatin1String("00")) {
    r.Approvalno = approval;
    r.ApprovalDate = Today6();
    ReceiptMark mark;
    const bool marks = job.ReceiptToMark && job.ReceiptToMark(&mark);
    const PaymentWrite w = Payment_Write(sep, job.Drg, nullptr, marks ? &mark : nullptr);
    if (w == PaymentWrite::Stored || w == PaymentWrite::Second) {
      job.rrlt = true;
      if (job.ApprovalDone) job.ApprovalDone();
    }
    job.Unload();
    return;
  }
  if (job.Batch && !job.Drg) {
    if (job.ErrMsg) *job.ErrMsg = Payment_ResultText(code);
    job.Unload();
    return;
  }
  job.Status(QStringLiteral("현금영수증 승인요청이 처리되지 않았습니다.\r\n\r\n\r\n") + Payment_ResultText(code) + "(" + code +
                 ")",
             vbRed);
}

void Direct_Cancel(CashReceiptJob& job) {
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  job.Status(QStringLiteral("현금영수증 취소 요청중입니다.\r\n\r\n잠시만 기다려 주세요."), vbBlack);
  Pump();
  job.crlt = false;
  const bool batch = job.Batch && !job.Drg;
  if (job.Id.size() != 13) {
    job.Status(QStringLiteral("주민등록번호를 확인하세요"), vbBlue);
    if (job.ShowEntry) job.ShowEntry(2);
    return;
  }
  Clear_Payment();
  PaymentRecord& r = Rec_Payment;
  if (job.RC_Gubun == QLatin1String("C")) {
    bool found = false;
    if (QFileInfo::exists(Path_Local(Payment_DbPath())))
      if (auto db = Database::Open(Payment_DbPath(), Database::ReadOnly)) {
        Query q(*db, QStringLiteral("SELECT Key, code, YMD, Seq, HNo, UnionNO, TradeKind, TradeDate, TradeNO, TradeCount, "
                                    "TrackDataType, Quota, TradePrice, ServicePrice, TradeTax, Approvalno, ApprovalDate "
                                    "FROM payment WHERE code = ? AND YMD = ? AND HNo = ?"));
        q.BindAll({Trim(job.ChartNo), Trim(job.YMD), job.HNo});
        if (q.Next()) {
          found = true;
          const auto s = [&](int i) { return q.Value(i).toString(); };
          r.Key = s(0);
          r.code = s(1);
          r.YMD = s(2);
          r.Seq = q.Value(3).toInt();
          r.HNo = s(4);
          r.UnionNO = s(5);
          r.TradeKind = s(6);
          r.TradeDate = s(7);
          r.TradeNO = s(8);
          r.TradeCount = q.Value(9).toInt();
          r.TrackDataType = s(10);
          r.Quota = s(11);
          r.TradePrice = q.Value(12).toInt();
          r.ServicePrice = q.Value(13).toInt();
          r.TradeTax = q.Value(14).toInt();
          const bool useGiven = job.Drg;  // the DRG programs send what they were given, even blank
          r.Approvalno = useGiven || !Trim(job.FApprovalNo).isEmpty() ? job.FApprovalNo : Trim(s(15));
          r.ApprovalDate = useGiven || !Trim(job.FApprovalDate).isEmpty() ? job.FApprovalDate : Trim(s(16));
        }
      }
    if (!found) {
      if (batch) {
        if (job.ErrMsg) *job.ErrMsg = QStringLiteral("취소내역부재");
        job.Unload();
      } else {
        job.Status(QStringLiteral("취소할 내역이 없습니다."), vbBlue);
      }
      return;
    }
    r.SentenceKind = QStringLiteral("0420");
    r.TrackData = job.Id + QStringLiteral("=0000");
  } else {
    const QDate box = job.DateBox.isValid() ? job.DateBox : Clock_Today();
    r.Key = job.FKey;
    r.code = job.ChartNo;
    r.YMD = box.toString(QStringLiteral("yyyyMMdd"));
    r.Seq = job.FKey.right(4).toInt();
    r.HNo = job.HNo;
    Payment_FillRequest(r, QStringLiteral("0420"), job.Id, job.Price);
    r.UnionNO = Setting_CashReceiptMerchant().left(6);
    r.TradeDate = box.toString(QStringLiteral("yyMMdd")) + Clock_Now().toString(QStringLiteral("HHmmss"));
    r.TradeNO = job.FTradeNo;
    r.Approvalno = job.FApprovalNo;
    r.ApprovalDate = job.FApprovalDate;
  }

  QString reply, variable;
  if (auto client = CashReceipt_Create())
    reply = client->Cancel(r.SentenceKind, r.UnionNO, r.TradeKind, r.TradeDate, r.TradeNO, int16_t(r.TradeCount),
                           r.TrackDataType, r.TrackData, r.Quota, r.TradePrice, r.ServicePrice, r.TradeTax, r.Approvalno,
                           r.ApprovalDate, variable);
  const QString code = Direct_ReplyCode(reply);
  Log(job, QStringLiteral("취소"), job.FApprovalNo, Direct_ResultText(code));

  if (code == QLatin1String("00")) {
    DbError e;
    const bool unmark = batch ? !Trim(job.HNo).isEmpty() : job.RC_Gubun != QLatin1String("newC");
    ReceiptMark mark;
    const bool unmarks = unmark && job.ReceiptToUnmark && job.ReceiptToUnmark(&mark);
    if (!Payment_DeleteApproval(job.ChartNo, nullptr, &e, unmarks ? &mark : nullptr))
      Msg_Box(QStringLiteral("현금영수증은 취소되었으나 승인 내역을 지우지 못했습니다.\r\n\r\n승인번호 : ") + Trim(r.Approvalno) +
                  QStringLiteral("\r\n") + e.text,
              vbOKOnly | vbExclamation, QStringLiteral("에러.."));
    job.crlt = true;
    if (unmark && job.Incmn_Write) job.Incmn_Write(false);
    job.Unload();
    return;
  }
  if (batch) {
    if (job.ErrMsg && job.ErrMsg->isEmpty()) *job.ErrMsg = Payment_ResultText(code);
    job.Unload();
    return;
  }
  job.Status(QStringLiteral("현금영수증 취소요청이 처리되지 않았습니다.\r\n(") + code + QStringLiteral(")\r\n\r\n") +
                 Payment_ResultText(code),
             vbRed);
}

}  // namespace qel
