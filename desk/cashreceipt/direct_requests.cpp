/*
 * Carries one cash-receipt request, an approval or a cancellation, from the job the window filled
 * to the client component and back. Both entry points take the same path: guard, checks, filling
 * the shared Rec_Payment, the component call, the log line, and then the outcomes in a fixed
 * order: component fault, damaged answer, code "00", any other code. The component works on the
 * record's own texts, so a copy taken before the call is what its answer is compared with. The
 * payment store is written or cleared only after an undamaged "00". Outcomes reach the window
 * through the job's flags, its status panel and its callbacks, and a batch run gets its failure
 * text in *ErrMsg.
 */
#include "desk/cashreceipt/direct_requests.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/answer_fields.h"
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


// Eight digits for visit days and log days; the six-digit form below serves TradeDate and
// ApprovalDate.
QString Today8() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }
QString Today6() { return Clock_Today().toString(QStringLiteral("yyMMdd")); }

// A card payment of the visit recorded by another program: the cashier decides.
bool Card_RowExists(const QString& chartNo, const QString& ymd) {
  // A card database that is missing or cannot be opened counts as no card payment, so the approval
  // then goes on without a question.
  const QString path = Payment_CardDbPath();
  if (!QFileInfo::exists(Path_Local(path))) return false;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  return db->Scalar(QStringLiteral("SELECT count(*) FROM card WHERE code = ? AND ymd = ?"), {Trim(chartNo), Trim(ymd)})
             .toInt() > 0;
}

// Runs right after the component call, before the answer is judged, so faults, damaged answers and
// refusals get a line too. Requests stopped by the earlier checks leave none.
void Log(const CashReceiptJob& job, const QString& kind, const QString& approvalNo, const QString& result) {
  if (job.Drg) return;  // the DRG programs keep no log
  Payment_Log(Today8(), Clock_Now().toString(QStringLiteral("HH:mm:ss")), job.ChartNo, job.Id, kind, approvalNo, result);
}

// Lets the status panel paint before the component call holds the thread. User input is left in
// the queue, so no click is handled in the middle of a request.
void Pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The identity a track text names: the part before "=".
QString Track_Identity(const QString& track) { return Trim(track.section(QLatin1Char('='), 0, 0)); }

}  // namespace

// Called with code "00" only. The field rules run first and the first broken one is returned; the
// comparisons with the sent record follow, so they work on texts whose width and kind already
// hold.
QString Direct_AnswerDamage(const QString& answer, const PaymentRecord& sent, const PaymentRecord& left,
                            const QString& reply, bool approval) {
  using K = AnswerKind;
  struct Field {
    AnswerField rule;
    QString value;
  };
  std::vector<Field> fields;
  // Only an approval takes its number from the reply text. A cancellation is held to the number
  // and date it sent, in the last comparison below.
  if (approval) fields.push_back({{"승인번호(216-223번째 글자)", K::Digits, 8, true, true}, Direct_ReplyApproval(reply)});
  // what the component leaves in the texts it was given goes into the row
  fields.push_back({{"전문구분(SentenceKind)", K::Digits, 4}, left.SentenceKind});
  fields.push_back({{"가맹점번호(UnionNO)", K::Text, 6}, left.UnionNO});
  fields.push_back({{"거래구분(TradeKind)", K::Digits, 3}, left.TradeKind});
  fields.push_back({{"거래일시(TradeDate)", K::Stamp12, 12, false, approval}, left.TradeDate});
  fields.push_back({{"거래번호(TradeNO)", K::Text, 20}, left.TradeNO});
  fields.push_back({{"식별구분(TrackDataType)", K::Text, 1}, left.TrackDataType});
  fields.push_back({{"식별번호(TrackData)", K::Text, 37}, left.TrackData});
  fields.push_back({{"할부(Quota)", K::Digits, 2}, left.Quota});
  fields.push_back({{"승인번호(Approvalno)", K::Text, 8}, left.Approvalno});
  fields.push_back({{"승인일자(ApprovalDate)", K::Text, 6}, left.ApprovalDate});
  for (const Field& f : fields) {
    const QString why = Answer_FieldDamage(f.value, f.rule);
    if (!why.isEmpty()) return Answer_Told(answer, f.rule, Answer_Shown(f.value), why);
  }
  // an answer about another person or another approval is not this one's
  if (Track_Identity(left.TrackData) != Track_Identity(sent.TrackData))
    return answer + QStringLiteral("의 식별번호(") + Answer_Shown(Track_Identity(left.TrackData)).left(7) +
           QStringLiteral("******)가 요청한 사람의 것이 아닙니다");
  // The identities are equal here, so the difference lies from the "=" on. Only that tail is shown
  // in full: 1234567890123=1111 is told as 1234567******=1111.
  if (Trim(left.TrackData) != Trim(sent.TrackData))
    return Answer_Told(answer, {"식별번호(TrackData)", K::Text, 37}, Answer_Shown(left.TrackData).left(7) + "******" +
                                    Answer_Shown(left.TrackData.mid(13)),
                       QStringLiteral("식별번호 뒤가 보낸 \"=0000\"이 아닙니다"));
  // Compared trimmed, because the window pads the approval number with blanks to eight characters;
  // padding alone is no difference.
  if (!approval && (Trim(left.Approvalno) != Trim(sent.Approvalno) || Trim(left.ApprovalDate) != Trim(sent.ApprovalDate)))
    return answer + QStringLiteral("의 승인번호(") + Trim(left.Approvalno) + QStringLiteral(" ") + Trim(left.ApprovalDate) +
           QStringLiteral(")가 취소를 요청한 승인(") + Trim(sent.Approvalno) + QStringLiteral(" ") + Trim(sent.ApprovalDate) +
           QStringLiteral(")이 아닙니다");
  return QString();
}

// Position 235 counts from zero, so the code is characters 236 and 237 and a reply of 236
// characters yields "". An empty code never equals "00" and so ends as a refusal.
QString Direct_ReplyCode(const QString& reply) { return reply.size() < 237 ? QString() : Trim(reply.mid(235, 2)); }
// A short reply gives a cut or empty number: 220 characters leave five digits of the eight. The
// approval's first field rule judges that.
QString Direct_ReplyApproval(const QString& reply) { return Trim(reply.mid(215, 8)); }

// Two blanks stand in for an empty code, so the " : " keeps its place after a two-character code.
QString Direct_ResultText(const QString& code) {
  return (code.isEmpty() ? QStringLiteral("  ") : code) + QStringLiteral(" : ") + Payment_ResultText(code);
}

// Sends job.Price for job.Id and stores the approval. A failed check or a refusal in a single run
// leaves the window open with the reason on the panel; rrlt turns true only when the write answers
// Stored or Second.
void Direct_Approve(CashReceiptJob& job) {
  // The pump and the message box run the event loop, through which a second request could arrive.
  // It must return before the guard below exists, or the guard's end would free the request still
  // running.
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  job.Status(QStringLiteral("현금영수증 승인 요청중입니다.\r\n\r\n잠시만 기다려 주세요."), vbBlack);
  Pump();
  job.rrlt = false;
  const bool newR = job.RC_Gubun == QLatin1String("newR");
  // Only the length is checked. A hand-entered approval goes back to its number box; the other
  // kinds just show the message.
  if (job.Id.size() != 13) {
    job.Status(QStringLiteral("주민등록번호를 확인하세요"), vbBlue);
    if (newR && job.ShowEntry) job.ShowEntry(0);
    return;
  }
  // 4999 won is refused and 5000 passes; zero and negative amounts stop here too.
  if (job.Price < 5000) {
    job.Status(QStringLiteral("현금영수액을 확인하세요"), vbBlue);
    if (newR && job.ShowEntry) job.ShowEntry(1);
    return;
  }
  // No is the default button, so a bare Enter closes the window with nothing sent and rrlt still
  // false.
  if (Card_RowExists(job.ChartNo, job.YMD) &&
      Msg_Box(QStringLiteral("카드수납 기록이 있습니다.\r\n현금영수증을 발행하시겠습니까?"),
              vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("확인")) != vbYes) {
    job.Unload();
    return;
  }

  // The same separator serves the key drawn here and the write after the answer.
  const QChar sep = job.Drg ? QLatin1Char('^') : QLatin1Char('~');
  const QString day = Trim(job.YMD).isEmpty() ? Today8() : Trim(job.YMD);
  // Rec_Payment is shared by all requests and r is only a reference to it, so the last request's
  // texts must go before the new ones are filled in.
  Clear_Payment();
  PaymentRecord& r = Rec_Payment;
  r.code = job.ChartNo;
  r.Key = Payment_NextKey(day, sep);
  r.YMD = day;
  // The last four characters of the key are its running number: a key ending in 0012 gives 12.
  r.Seq = r.Key.right(4).toInt();
  r.HNo = newR ? QString() : job.HNo;
  Payment_FillRequest(r, QStringLiteral("0200"), job.Id, job.Price);
  r.UnionNO = Setting_CashReceiptMerchant().left(6);
  // Twelve digits, yyMMdd and then HHmmss: a request at 09:07:02 ends in 090702.
  r.TradeDate = Today6() + Clock_Now().toString(QStringLiteral("HHmmss"));
  r.TradeNO = newR ? QString() : r.Key;

  QString reply, variable;
  // Must stay between the last assignment and the call. Taken after the call, it would hold what
  // the component left and the comparison would always agree.
  const PaymentRecord sent = r;
  QString fault;
  if (auto client = CashReceipt_Create()) {
    reply = client->Approve(r.SentenceKind, r.UnionNO, r.TradeKind, r.TradeDate, r.TradeNO, int16_t(r.TradeCount),
                            r.TrackDataType, r.TrackData, r.Quota, r.TradePrice, r.ServicePrice, r.TradeTax, variable);
    fault = client->Fault();
  }
  const QString code = Direct_ReplyCode(reply);
  const QString approval = Direct_ReplyApproval(reply);
  // Number and code go through Answer_Shown because the reply has not been checked yet.
  Log(job, QStringLiteral("승인"), Answer_Shown(approval), Direct_ResultText(Answer_Shown(code)));
  // Tested before the code, so that the cashier reads the component's fault and not the text of a
  // result code.
  if (!fault.isEmpty()) {
    // no component to ask: nothing was approved, and the cashier is told what is missing
    if (job.Batch && !job.Drg) {
      if (job.ErrMsg) *job.ErrMsg = QStringLiteral("클라이언트 없음");
      job.Unload();
      return;
    }
    job.Status(QStringLiteral("현금영수증 승인요청이 처리되지 않았습니다.\r\n\r\n") + fault, vbRed);
    return;
  }

  // Answers with another code store nothing, so they are not examined.
  const QString damage =
      code == QLatin1String("00") ? Direct_AnswerDamage(QStringLiteral("현금영수증 승인 응답"), sent, r, reply, true) : QString();
  if (!damage.isEmpty()) {
    // the service may have approved: nothing of a damaged answer is stored, and the cashier checks
    if (job.Batch && !job.Drg) {
      if (job.ErrMsg) *job.ErrMsg = QStringLiteral("응답 손상");
      job.Unload();
      return;
    }
    job.Status(QStringLiteral("현금영수증 승인 응답이 손상되어 저장하지 않았습니다.\r\n\r\n") + damage +
                   QStringLiteral("\r\n\r\n국세청 현금영수증 승인 내역을 확인하세요."),
               vbRed);
    return;
  }
  if (code == QLatin1String("00")) {
    // The number comes from the reply and the date from this workstation's clock, both replacing
    // what the component left in the record.
    r.Approvalno = approval;
    r.ApprovalDate = Today6();
    ReceiptMark mark;
    // The window fills the mark when a receipt is to show the approval; handing it to the write
    // keeps the payment row and the receipt mark together. Null means there is no receipt to mark.
    const bool marks = job.ReceiptToMark && job.ReceiptToMark(&mark);
    const PaymentWrite w = Payment_Write(sep, job.Drg, nullptr, marks ? &mark : nullptr);
    if (w == PaymentWrite::Stored || w == PaymentWrite::Second) {
      job.rrlt = true;
      // ApprovalDone reads Rec_Payment, so it has to run while the record still holds this
      // approval.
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
  job.Status(QStringLiteral("현금영수증 승인요청이 처리되지 않았습니다.\r\n\r\n\r\n") + Payment_ResultText(code) + "(" +
                 Answer_Shown(code) + ")",
             vbRed);
}

// Cancels an approval. Kind "C" starts from the stored payment row, the other kind from what the
// job carries; both then share the call and its outcomes. crlt turns true once the service has
// cancelled, even if the stored row could not be deleted.
void Direct_Cancel(CashReceiptJob& job) {
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  job.Status(QStringLiteral("현금영수증 취소 요청중입니다.\r\n\r\n잠시만 기다려 주세요."), vbBlack);
  Pump();
  job.crlt = false;
  // The DRG programs never count as a batch, so their failures go to the panel.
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
        // The receipt number is bound untrimmed, unlike the chart number and day. TrackData is not
        // selected, since it is built anew from job.Id below.
        Query q(*db, QStringLiteral("SELECT Key, code, YMD, Seq, HNo, UnionNO, TradeKind, TradeDate, TradeNO, TradeCount, "
                                    "TrackDataType, Quota, TradePrice, ServicePrice, TradeTax, Approvalno, ApprovalDate "
                                    "FROM payment WHERE code = ? AND YMD = ? AND HNo = ?"));
        q.BindAll({Trim(job.ChartNo), Trim(job.YMD), job.HNo});
        if (q.Next()) {
          found = true;
          // The index is the column's place in the SELECT above, so the two lists must change
          // together.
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
          // Outside DRG a number made only of blanks counts as not given and the row's own is
          // sent; a number from the job wins over the row.
          r.Approvalno = useGiven || !Trim(job.FApprovalNo).isEmpty() ? job.FApprovalNo : Trim(s(15));
          r.ApprovalDate = useGiven || !Trim(job.FApprovalDate).isEmpty() ? job.FApprovalDate : Trim(s(16));
        }
      }
    // Also reached when the payment database is missing or does not open.
    if (!found) {
      if (batch) {
        if (job.ErrMsg) *job.ErrMsg = QStringLiteral("취소내역부재");
        job.Unload();
      } else {
        job.Status(QStringLiteral("취소할 내역이 없습니다."), vbBlue);
      }
      return;
    }
    // The merchant number, trade stamp and trade number stay those of the stored approval; the
    // kind and the track text are set anew.
    r.SentenceKind = QStringLiteral("0420");
    r.TrackData = job.Id + QStringLiteral("=0000");
  } else {
    // No stored row is read here: the day comes from the date box, or from the clock when the box
    // holds no valid date, and the time of day is the present one.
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
  const PaymentRecord sent = r;
  QString fault;
  if (auto client = CashReceipt_Create()) {
    reply = client->Cancel(r.SentenceKind, r.UnionNO, r.TradeKind, r.TradeDate, r.TradeNO, int16_t(r.TradeCount),
                           r.TrackDataType, r.TrackData, r.Quota, r.TradePrice, r.ServicePrice, r.TradeTax, r.Approvalno,
                           r.ApprovalDate, variable);
    fault = client->Fault();
  }
  const QString code = Direct_ReplyCode(reply);
  Log(job, QStringLiteral("취소"), job.FApprovalNo, Direct_ResultText(Answer_Shown(code)));
  if (!fault.isEmpty()) {
    // the approval stays stored: nothing was cancelled at the service
    if (batch) {
      // A text already in *ErrMsg is kept here, whereas an approval overwrites it.
      if (job.ErrMsg && job.ErrMsg->isEmpty()) *job.ErrMsg = QStringLiteral("클라이언트 없음");
      job.Unload();
      return;
    }
    job.Status(QStringLiteral("현금영수증 취소요청이 처리되지 않았습니다.\r\n\r\n") + fault, vbRed);
    return;
  }

  const QString damage =
      code == QLatin1String("00") ? Direct_AnswerDamage(QStringLiteral("현금영수증 취소 응답"), sent, r, reply, false) : QString();
  if (!damage.isEmpty()) {
    // the row is deleted by the approval the record names: not by one the answer changed
    r = sent;
    if (batch) {
      if (job.ErrMsg && job.ErrMsg->isEmpty()) *job.ErrMsg = QStringLiteral("응답 손상");
      job.Unload();
      return;
    }
    job.Status(QStringLiteral("현금영수증 취소 응답이 손상되어 승인 내역을 지우지 않았습니다.\r\n\r\n") + damage +
                   QStringLiteral("\r\n\r\n국세청 현금영수증 취소 여부를 확인하세요."),
               vbRed);
    return;
  }
  if (code == QLatin1String("00")) {
    DbError e;
    // A batch run unmarks when the item has a receipt number, a single run for every kind but
    // "newC".
    const bool unmark = batch ? !Trim(job.HNo).isEmpty() : job.RC_Gubun != QLatin1String("newC");
    ReceiptMark mark;
    const bool unmarks = unmark && job.ReceiptToUnmark && job.ReceiptToUnmark(&mark);
    // The service has already cancelled at this point, so a failed deletion is told with the
    // approval number and the request still counts as done.
    if (!Payment_DeleteApproval(job.ChartNo, nullptr, &e, unmarks ? &mark : nullptr))
      Msg_Box(QStringLiteral("현금영수증은 취소되었으나 승인 내역을 지우지 못했습니다.\r\n\r\n승인번호 : ") + Trim(r.Approvalno) +
                  QStringLiteral("\r\n") + e.text,
              vbOKOnly | vbExclamation, QStringLiteral("에러.."));
    job.crlt = true;
    // Beyond the mark, this empties the host's grid cells, which the deletion's own write does not
    // touch.
    if (unmark && job.Incmn_Write) job.Incmn_Write(false);
    job.Unload();
    return;
  }
  if (batch) {
    if (job.ErrMsg && job.ErrMsg->isEmpty()) *job.ErrMsg = Payment_ResultText(code);
    job.Unload();
    return;
  }
  job.Status(QStringLiteral("현금영수증 취소요청이 처리되지 않았습니다.\r\n(") + Answer_Shown(code) + QStringLiteral(")\r\n\r\n") +
                 Payment_ResultText(code),
             vbRed);
}

}  // namespace qel
