// The medical-aid web-service exchanges: the eligibility query ("M1"), the visit approval ("M3")
// and the cancellation ("M5") sent through the insurer client (platform/outside/insurer_client.h),
// their answers read into fixed records, the day's co-payment kind and the qualification texts.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>

#include "core/currency.h"

namespace qel {

struct DbError;

// The insurer's endpoint (workstation INI section "보험자웹서비스", key "Endpoint"), trimmed.
QString MedAid_Endpoint();
// The amount the desk collects for the visit just approved or cancelled (set by the approval windows).
inline Currency MedAid_PayAmount;

struct M1Request {
  QString endpoint, msgType = QStringLiteral("M1"), sujinjaJuminNo, sujinjaJuminNm, ykiho, loginId, password,
      clientInfo, operatorJuminNo, diagDt;
};
struct M3Request {
  QString endpoint, msgType = QStringLiteral("M3"), sujinjaJuminNo, sujinjaJuminNm, ykiho, diagType, payDdCnt,
      tuyakDdCnt, selfPartBrdnAmt, cfhcDmdAmt, adminBrdnAmt, mainSickSym, diagDt, prscGnoAdmin, sbrdnType,
      otherRequestYn, cfhcCfrNo, loginId, password, clientInfo, operatorJuminNo, diagItem;
};
struct M5Request {
  QString endpoint, msgType = QStringLiteral("M5"), sujinjaJuminNo, ykiho, cfhcCfrNo, loginId, password, diagDt,
      clientInfo, operatorJuminNo;
};

// Send one message; the number of answer rows (0 or less: nothing came back). An endpoint that is
// not https for a transport over the network is refused with a message and nothing is sent (0).
int16_t MedAid_Qualify(const M1Request& r);
int16_t MedAid_Approve(const M3Request& r);
void MedAid_Cancel(const M5Request& r);

struct MedAid_QualifyRec {
  QString sujinjaJuminNo, sujinjaJuminNm, ykiho, qlfType, qlfChwidukDt, sedaejuNm, protAdminSym, asylmSym,
      payRestricDt, sbrdnType, cfhcRem, ykiho1, ykiho2, ykiho3, ykiho4, yoyangNm1, yoyangNm2, yoyangNm3, yoyangNm4,
      dprtYn, obstRegDt, date, messageCode, message, msgType, clientInfo, operatorJuminNo, disRegPrson1,
      disRegPrson2, disRegPrson3, disRegPrson4;
};
struct MedAid_ApproveRec {
  QString sujinjaJuminNo, sujinjaJuminNm, ykiho, admType, cfhcCfrNo, selfPartBrdnAmt, cfhcDmdAmt, cfhcRem, date,
      messageCode, message, msgType, clientInfo, operatorJuminNo;
};
struct MedAid_CancelRec {
  QString sujinjaJuminNo, sujinjaJuminNm, ykiho, cnclType, cfhcCfrNo, cfhcRem, date, messageCode, message, msgType,
      clientInfo, operatorJuminNo;
};

// The answer row read field by field (each from a zeroed 300-byte buffer, at most 299 bytes,
// never cut inside a double-byte character). The caller ends the exchange with MedAid_Close.
MedAid_QualifyRec MedAid_QualifyResult(int row);
MedAid_ApproveRec MedAid_ApproveResult(int row);
MedAid_CancelRec MedAid_CancelResult(int row);
void MedAid_Close();

// The messageCode an answer gets when it names another person than the one asked about (its message
// then names both numbers); such an answer is never applied.
inline const QString MedAid_OtherPersonCode = QStringLiteral("QELPERSON");
// True, with code and message set, when the answer's resident number is not the one asked about
// (hyphens and blanks aside); an answer naming no one is left to its message code.
bool MedAid_OtherPerson(const QString& asked, const QString& answered, QString& code, QString& message);

// One exchange as the windows make it: the message sent, its first answer row read into answer, the
// exchange closed; the number of answer rows (0 or less: nothing came back, or the answer named
// another person: MedAid_OtherPersonCode).
int16_t MedAid_Exchange(const M1Request& r, MedAid_QualifyRec& answer);
int16_t MedAid_Exchange(const M3Request& r, MedAid_ApproveRec& answer);
void MedAid_Exchange(const M5Request& r, MedAid_CancelRec& answer);

// One answer field as read from the client's buffer (exposed for the reading tests).
QString Ws_ReadField(int row, const QByteArray& field);
// The text with every zero character removed.
QString WsValue_Clean(const QString& text);

// The reader M2_SbrdnType_Hook gets: the co-payment kind of the day's eligibility row (M2Result.mdb,
// read-only, parameters), upper case; "NULL" when there is no row. A file that cannot be read gives "NULL" with err filled.
QString M2Result_SbrdnType(const QString& ymd, const QString& residentNo, DbError* err = nullptr);
// The row of table that where (with its values) picks, edited to the columns, or added with them when
// there is none, in one transaction of the file at path (rolled back on a failure, err filled).
// Table, where and the column names come from the program, never from input.
bool MedAid_RowPut(const QString& path, const QString& table, const QStringList& names, const QVariantList& values,
                   const QString& where, const QVariantList& whereValues, DbError* err = nullptr);
// The text of a qualification type (1, 2, 4 to 9); empty for any other.
QString QlfType_Text(int qlfType);

// Prepares the certificate login before a request: with auto-login on (npki.ini), starts the
// auto-login program (workstation INI section "NPKI", key "AutoLoginProgram") with the row as its
// argument and the access word (key "AutoLoginWord", sealed or plain) and the certificate password
// on its standard input, never on its command line. A missing program is reported and the request
// goes on.
void Npki_AutoLogin();

}  // namespace qel
