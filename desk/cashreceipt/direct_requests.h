// Cash-receipt requests through the client component CashReceipt_Client (platform/outside), used when
// no relay host is set (setting 476 empty): checks before sending, the record handed to the component,
// its reply (approval number at characters 216-223, code at 236-237), the log line and what is stored.
#pragma once
#include <QString>

namespace qel {

struct CashReceiptJob;

// The reply's code ("" when the reply is too short to hold one) and approval number.
QString Direct_ReplyCode(const QString& reply);
QString Direct_ReplyApproval(const QString& reply);
// The result text of a code: the code (two blanks when blank), " : " and its text.
QString Direct_ResultText(const QString& code);

void Direct_Approve(CashReceiptJob& job);
void Direct_Cancel(CashReceiptJob& job);

}  // namespace qel
