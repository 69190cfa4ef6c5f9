// Cash-receipt requests through the client component CashReceipt_Client (platform/outside), used when
// no relay host is set (setting 476 empty): checks before sending, the record handed to the component,
// its reply (approval number at characters 216-223, code at 236-237), the log line and what is stored.
#pragma once
#include <QString>

namespace qel {

struct CashReceiptJob;
struct PaymentRecord;

// The reply's code ("" when the reply is too short to hold one) and approval number.
QString Direct_ReplyCode(const QString& reply);
QString Direct_ReplyApproval(const QString& reply);
// The result text of a code: the code (two blanks when blank), " : " and its text.
QString Direct_ResultText(const QString& code);

// Why a reply with code "00" may not be taken, naming the answer and the field; "" when it holds: the
// approval number (approval) not eight digits, a text the component left (left, after sent) that
// breaks its width or kind, a track identity other than the one sent (another person), or for a
// cancellation another approval number or date than the one sent. Nothing of such an answer is stored.
QString Direct_AnswerDamage(const QString& answer, const PaymentRecord& sent, const PaymentRecord& left,
                            const QString& reply, bool approval);

void Direct_Approve(CashReceiptJob& job);
void Direct_Cancel(CashReceiptJob& job);

}  // namespace qel
