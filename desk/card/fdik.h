// The card payments' binding to the POS library and its sign pad (platform/outside/card_terminal):
// each operation opens the library, sets the common data and its own data, runs one service code,
// checks the answer, copies the returned fields into a global record and closes the library again.
// Failures are shown in a message box (the system's texts) and the operation returns false.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

// The card approval that the card window fills and that the approval table stores.
struct CardApproval {
  QString Chartno_t, Ymd_T;
  int32_t No_L = 0;
  int16_t Cancel_I = 0;
  QString Cancel_YMD_T, Cancel_Memo_T, Terminal_Number_T;
  QString Card_Number_T;  // 16 digits; only ever stored sealed
  QString Serial6_Number_T;
  int32_t Card_Price_L = 0;
  QString Card_MM_T, Card_YY_T;
  int16_t Card_Installment_I = 0;
  QString Card_Number_Org_T;  // the swipe as read; sent to the library, never stored
  // returned by the library
  QString SungIn_Number_Ret;  // the approval number as returned (up to 15)
  QString SungIn_Number_T, SungIn_YMD_T, SungIn_Msg_T, Card_Name_T, BalKub_Code_T, BalKub_Name_T, MeIp_Code_T,
      MeIp_Name_T, Card_ResCode_T, Member_Number_T, DDC_Flag_T, DDC_Number_T, GiftBalance_T, Notice_T,
      Order_Number_T;
  int32_t Card_JR_Price_L = 0, Card_MS_Price_L = 0;
  QString IpWe_I;
  // Not a column: the returned fields that broke their layout (each left blank) and the lines that
  // tell them.
  QStringList Damaged_Fields, Damage_Lines;
};

// The signature the sign pad captured.
struct SignPadRecord {
  bool captured = false;
  QString infoRaw[5];  // LCD type, define function, model, software version, compression (10 each)
  QString info[5];     // the same cleaned, kept 1, 2, 3, 2, 2
  QString imagePathRaw, imagePath;  // 256 characters
  QString signData;                 // 1600 as the pad returned them
  QString signLength;               // 10 characters
  QString hashRaw, hash;            // the first 32 of the pad's 35
};

// A cash receipt through the library (bound; the cash receipts of the suite go through the relay).
struct FdikCash {
  QString identity;
  int32_t amount = 0;
  QString approvalNoRaw, approvalNo;      // 15; kept 12
  QString approvalDateRaw, approvalDate;  // 10; kept 6
  QString messageRaw, message;            // 35; kept 32
  QString notice;                         // 20 characters
  QString orderNoRaw, orderNo;            // 10; kept 8
};

// The terminal download's answer, each cleaned and kept.
struct PosDownload {
  QString message1, message2, productSerial, ownerName, merchantName, merchantAddress, merchantTel, agencyTel;
};

inline CardApproval Rec_CardApproval;
inline SignPadRecord Rec_SignPad;
inline FdikCash Rec_FdikCash;
inline PosDownload Rec_PosDownload;

// Removes every NUL of the text (in place) and returns it trimmed.
QString ITrim(QString& text);
// A cleaned text cut to n bytes of code page 949 (a double-byte character that would cross n is
// dropped).
QString Fdik_Kept(const QString& text, int n);

void Fdik_CardClear();
void Fdik_CashClear();
void Fdik_SignClear();

// D1: approves Rec_CardApproval's card data (Card_Number_Org_T, read by the reader: entry "S"),
// amount and instalment; the signature goes along when signCaptured and Rec_SignPad holds one. True
// when approved, with the returned fields in Rec_CardApproval (approval number kept 12, date 6, ...).
// A returned field that breaks its layout (a control character, a byte code page 949 cannot read, an
// approval date that is not digits of a real day) is left blank and named in Damaged_Fields and
// Damage_Lines: the approval is still stored, flagged (the network has charged the card).
bool Fdik_CreditApprove(bool signCaptured);
// D2: cancels an approval; the card number goes as keyed entry ("K"). An approval date of eight
// characters (yyyymmdd) is sent without its century. True when cancelled; the returned data are shown
// (a damaged field as "(손상)"). An answer naming another approval number than the one cancelled is
// told and gives false: nothing is marked.
bool Fdik_CreditCancel(const QString& cardData, int32_t amount, int16_t installment, const QString& approvalNo,
                       const QString& approvalDate);
// K1 and K2: a cash receipt for Rec_FdikCash; the identity is keyed ("K") below 16 characters, else "S".
bool Fdik_CashApprove();
// True when cancelled; *approvalNo (kept 12) the cancellation's approval number.
bool Fdik_CashCancel(const QString& identity, int32_t amount, QString* approvalNo = nullptr);
// C1: the seven cheque texts with the amount seventh. True when the inquiry ran; *result the
// response (or the failure text; an answer whose date and time or message breaks its layout is a
// failure naming the field).
bool Fdik_ChequeInquiry(const QString& c1, const QString& c2, const QString& c3, const QString& c4,
                        const QString& c5, const QString& c6, int32_t amount, const QString& c7, QString* result);
// DP: registers the terminal with the card network: the test identification "1111111111" in test
// mode, the business registration number (setting 4) without "-" in live mode. True when done, with
// Rec_PosDownload filled.
bool Fdik_PosDownload();
// The identification number the download sends.
QString Fdik_DownloadId();
// The customer's signature on the sign pad for Rec_CardApproval; true when captured (Rec_SignPad
// filled); false after the pad's message.
bool Fdik_SignCapture();

// The message of a sign-pad service result other than 1, and of the pad's data steps other than 0.
QString SignPad_ServiceMessage(int16_t code);
QString SignPad_InfoMessage(int16_t code);

}  // namespace qel
