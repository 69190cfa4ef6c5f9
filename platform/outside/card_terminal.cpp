/*
 * Plays the card network's library and the sign pad in memory, and picks the implementation that
 * callers get. A card session has a fixed order: FDIK_Initialize empties the record, the set-up
 * calls store their values in seen_, FDIK_ExecuteService works out the response and approval from
 * them, and the getters copy the answers into the caller's buffers. Values set after the execution
 * do not change its result, and the next FDIK_Initialize wipes the answers. The sign pad works
 * alike: FD_SignPADService keeps the amount, and the two getters choose their results by it.
 */
#include "platform/outside/card_terminal.h"

#include <QFileInfo>

#include "platform/outside/card_absent.h"
#include "platform/outside/outside_program.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QString kConfigFile = QStringLiteral("C:\\Qel\\interface\\FDIKPOS\\FDIKPOS.INI");

// A static inside a function exists at its first use, whatever the order in which source files are
// initialised. An empty pointer leaves the choice to the mark file.
std::unique_ptr<FdikPos>& InstalledPos() {
  static std::unique_ptr<FdikPos> pos;
  return pos;
}
std::unique_ptr<SignPad>& InstalledPad() {
  static std::unique_ptr<SignPad> pad;
  return pad;
}

QByteArray Cp(const char* utf8) { return Cp949_Encode(QString::fromUtf8(utf8)); }

// The digits of a card text (keyed number or track data) up to the track's separator.
QByteArray Card_Digits(const QByteArray& card) {
  QByteArray digits;
  for (char c : card) {
    // Stopping here keeps the track data behind the number out of the last-four tests:
    // "12349999=2512" gives "12349999", which ends in "9999".
    if (c == '=' || c == '^') break;
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

bool All_Digits(const QByteArray& text, int size) {
  if (text.size() != size) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// The caller sets the width beforehand; an empty buffer stays empty. "0000" in a buffer of 10
// leaves six NUL bytes, while a value as wide as the buffer leaves no NUL at its end.
void Fdik_FillBuffer(QByteArray& buffer, const QByteArray& value) {
  const int n = std::min<int>(int(buffer.size()), int(value.size()));
  for (int i = 0; i < buffer.size(); ++i) buffer[i] = i < n ? value[i] : '\0';
}

// --- fdikpos42 ---------------------------------------------------------------------------------

int16_t FdikPosSim::FDIK_Initialize() {
  // The approval and order counters and the forced faults are kept, so numbers run on from one
  // session to the next.
  seen_ = Seen{};
  response_.clear();
  approvalNo_.clear();
  approvalDate_.clear();
  liveMerchant_ = false;
  seen_.initialized = true;
  // For these plain integer faults 0 means unset, so they can force a failure but not a success.
  // The optional ones can force 0 as well.
  if (faults_.initialize) return faults_.initialize;
  return QFileInfo::exists(Path_Local(kConfigFile)) ? 0 : -1;
}

int16_t FdikPosSim::FDIK_SetCommonData(const QByteArray& vendor, const QByteArray& data2, const QByteArray& data3) {
  // Stored before the checks, so Last() also shows the values of a refused call.
  seen_.commonData = {vendor, data2, data3};
  if (faults_.commonData) return faults_.commonData;
  return vendor == "TARVO" ? 0 : -1;
}

int16_t FdikPosSim::FDIK_SetCreditCardInfo(const QByteArray& cardData, const QByteArray& entryKind, const QByteArray&,
                                           const QByteArray&) {
  seen_.cardData = cardData;
  seen_.entryKind = entryKind;
  if (faults_.cardInfo) return faults_.cardInfo;
  return Card_Digits(cardData).endsWith("9999") ? -1 : 0;
}

int16_t FdikPosSim::FDIK_SetCashCardInfo(const QByteArray& identity, const QByteArray& entryKind, const QByteArray&) {
  // Shares the field with the credit card data, so FDIK_GetCardInfoData derives its answer from
  // the identity after a cash set-up.
  seen_.cardData = identity;
  seen_.entryKind = entryKind;
  if (faults_.cashInfo) return faults_.cashInfo;
  return identity.size() < 10 ? -1 : 0;
}

int16_t FdikPosSim::FDIK_SetChecksInfo(const QList<QByteArray>& fields) {
  // The amount is the seventh text; value() gives an empty text when the list is shorter.
  seen_.amount = fields.value(6);
  return 0;
}

int16_t FdikPosSim::FDIK_SetAmountInfo(const QByteArray& amount, const QByteArray& installment, const QByteArray&,
                                       const QByteArray&, const QByteArray& currency) {
  seen_.amount = amount;
  seen_.installment = installment;
  seen_.currency = currency;
  if (faults_.amountInfo) return faults_.amountInfo;
  // Amounts are compared as text, so "04" does not meet this rule.
  return amount == "4" ? -1 : 0;
}

int16_t FdikPosSim::FDIK_SetSignInfo(const QByteArray& compression, const QByteArray&, const QByteArray& hash,
                                     const QByteArray& signData) {
  seen_.signInfo = true;
  seen_.signCompression = compression;
  seen_.signHash = hash;
  seen_.signData = signData;
  return 0;
}

int16_t FdikPosSim::FDIK_SetCancelInfo(const QByteArray& approvalNo, const QByteArray& approvalDate) {
  seen_.cancelNo = approvalNo;
  seen_.cancelDate = approvalDate;
  if (faults_.cancelInfo) return faults_.cancelInfo;
  // The date handed out on approval has ten characters, so a caller cancelling with it must pass
  // only its first six.
  return All_Digits(approvalDate, 6) ? 0 : -1;
}

int16_t FdikPosSim::FDIK_SetDownloadData(const QByteArray& idNumber, const QByteArray& version) {
  seen_.downloadId = idNumber;
  seen_.downloadVersion = version;
  if (faults_.downloadData) return faults_.downloadData;
  return All_Digits(idNumber, 10) ? 0 : -1;
}

int16_t FdikPosSim::FDIK_ExecuteService(const QByteArray& serviceCode) {
  seen_.services << serviceCode;
  const QDateTime now = Clock_Now();
  // Starts as approved, and the rules below overwrite it in turn: amount 3 with a card ending in
  // "0000" ends as "7003", not "8001".
  response_ = QByteArray("0000");
  if (serviceCode == "D1" || serviceCode == "D2" || serviceCode == "K1" || serviceCode == "K2") {
    // Returns with response_ still "0000" and no new approval number, so the caller must judge the
    // result before the response code.
    if (seen_.amount == "1") return faults_.execute.value_or(1);
    if (seen_.amount == "2") return faults_.execute.value_or(99);
    if (seen_.amount == "3") response_ = "8001";
    const bool credit = serviceCode.startsWith('D');
    if (credit && Card_Digits(seen_.cardData).endsWith("0000")) response_ = "7003";
    // Refused transactions (8001, 7003) get a date and number too; only the response code tells
    // them apart.
    approvalDate_ = now.toString(QStringLiteral("yyMMddHHmm")).toLatin1();
    if (serviceCode == "D2")
      approvalNo_ = seen_.cancelNo;
    else
      approvalNo_ = QByteArray::number(nextApproval_++);
  } else if (serviceCode == "DP") {
    if (seen_.downloadId == "0000000000") response_ = "9001";
    liveMerchant_ = seen_.downloadId != "1111111111";
  }
  // Checked last, so a forced result still leaves the response and approval that the rules worked
  // out.
  if (faults_.execute) return *faults_.execute;
  return 0;
}

int16_t FdikPosSim::FDIK_GetResponseCode(QByteArray& code) {
  Fdik_FillBuffer(code, faults_.responseCode.value_or(response_));
  return 0;
}

int16_t FdikPosSim::FDIK_GetResponseRefData(QByteArray& approvalNo, QByteArray& approvalDate, QByteArray& message) {
  Fdik_FillBuffer(approvalNo, approvalNo_);
  Fdik_FillBuffer(approvalDate, faults_.approvalDate.value_or(approvalDate_));
  Fdik_FillBuffer(message, Cp("정상승인"));
  return 0;
}

int16_t FdikPosSim::FDIK_GetCardInfoData(QByteArray& cardName, QByteArray& issuerCode, QByteArray& issuerName,
                                         QByteArray& acquirerCode, QByteArray& acquirerName) {
  const QByteArray digits = Card_Digits(seen_.cardData);
  // The blank stands for a card without digits: it matches no issuer and avoids reading an empty
  // array.
  const char first = digits.isEmpty() ? ' ' : digits[0];
  struct Issuer {
    char digit;
    const char* code;
    const char* name;
  };
  static const Issuer issuers[] = {{'4', "04", "비자카드"}, {'5', "05", "마스터카드"}, {'9', "09", "국민카드"}};
  QByteArray code = "00", name = Cp("신용카드");
  for (const Issuer& i : issuers)
    if (i.digit == first) {
      code = i.code;
      name = Cp(i.name);
    }
  Fdik_FillBuffer(cardName, faults_.cardName.value_or(name));
  Fdik_FillBuffer(issuerCode, code);
  Fdik_FillBuffer(issuerName, name);
  Fdik_FillBuffer(acquirerCode, "01");
  Fdik_FillBuffer(acquirerName, Cp("비씨카드"));
  return 0;
}

int16_t FdikPosSim::FDIK_GetCreditEtcData(QByteArray& resCode, QByteArray& merchantNo, QByteArray& ddcFlag,
                                          QByteArray& ddcNo, QByteArray& giftBalance, QByteArray& notice) {
  Fdik_FillBuffer(resCode, "00");
  Fdik_FillBuffer(merchantNo, "0012345678");
  Fdik_FillBuffer(ddcFlag, "N");
  Fdik_FillBuffer(ddcNo, "");
  Fdik_FillBuffer(giftBalance, "");
  Fdik_FillBuffer(notice, "");
  return 0;
}

int16_t FdikPosSim::FDIK_GetCashEtcData(QByteArray& businessNo, QByteArray& notice, QByteArray& alert) {
  Fdik_FillBuffer(businessNo, "1234567890");
  Fdik_FillBuffer(notice, "");
  Fdik_FillBuffer(alert, "");
  return 0;
}

int16_t FdikPosSim::FDIK_GetChecksRefData(QByteArray& dateTime, QByteArray& message) {
  // Takes the clock at this call, not at the execution.
  Fdik_FillBuffer(dateTime, Clock_Now().toString(QStringLiteral("yyMMddHHmmss")).toLatin1());
  Fdik_FillBuffer(message, Cp("정상 수표"));
  return 0;
}

int16_t FdikPosSim::FDIK_GetOrderNumber(QByteArray& orderNo) {
  // The first order is "00000001"; in a buffer of 10 two NUL bytes follow.
  Fdik_FillBuffer(orderNo, QByteArray::number(nextOrder_++).rightJustified(8, '0'));
  return 0;
}

int16_t FdikPosSim::FDIK_GetDownloadData(QList<QByteArray>& fields) {
  const bool live = liveMerchant_;
  const QByteArray values[] = {Cp("정상처리"),
                               Cp(live ? "단말기 인증 완료" : "테스트 인증 완료"),
                               live ? "FD20261217" : "FDTEST0001",
                               Cp("홍길동"),
                               Cp(live ? "정상가맹점" : "테스트가맹점"),
                               Cp("서울시 중구 세종대로 1"),
                               "0212345678",
                               "0287654321"};
  // Bounded by both the caller's list and the eight texts, so a shorter list gets the first ones.
  // The buffers are filled even when a failure is forced.
  for (int i = 0; i < fields.size() && i < 8; ++i) Fdik_FillBuffer(fields[i], values[i]);
  return faults_.getDownload;
}

int16_t FdikPosSim::FDIK_UnInitialize() {
  // Only a flag is set; the record stays readable through Last() until the next FDIK_Initialize.
  seen_.uninitialized = true;
  return 0;
}

// --- sign pad ----------------------------------------------------------------------------------

int16_t SignPadSim::FD_DisplayOption(int16_t, int16_t, int16_t) { return 0; }

int16_t SignPadSim::FD_SetKeyboardCommand(int16_t, int16_t, const QByteArray&, int16_t, const QByteArray&) { return 0; }

int16_t SignPadSim::FD_SignPADService(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&,
                                      const QByteArray&, const QByteArray& amount, const QByteArray&) {
  ++services_;
  // Keeps digits only, so "1,002" becomes 1002 and the service answers 2. Without digits the
  // amount is 0, which counts as signed.
  QByteArray digits;
  for (char c : amount)
    if (c >= '0' && c <= '9') digits += c;
  amount_ = digits.toInt();
  if (faults_.service) return *faults_.service;
  if (amount_ >= 1002 && amount_ <= 1018) return int16_t(amount_ - 1000);
  return 1;
}

int16_t SignPadSim::FD_GetSignPADInfoData(QList<QByteArray>& info) {
  const QByteArray values[] = {"1", "01", "FD1", "10", "01"};
  for (int i = 0; i < info.size() && i < 5; ++i) Fdik_FillBuffer(info[i], values[i]);
  if (faults_.info) return *faults_.info;
  // Uses the amount of the last FD_SignPADService; amounts 1019 to 1021 lie above its refusal
  // range, so signing succeeds and a later step fails.
  if (amount_ == 1019) return 1;
  if (amount_ == 1020) return 1000;
  return 0;
}

int16_t SignPadSim::FD_GetSignData(QByteArray& imagePath, QByteArray& signData, QByteArray& length, QByteArray& hash) {
  Fdik_FillBuffer(imagePath, "C:\\Qel\\interface\\FDIKPOS\\sign.bmp");
  QByteArray data(1600, 'S');
  Fdik_FillBuffer(signData, data);
  Fdik_FillBuffer(length, "1600");
  // 32 characters and "+++" make exactly 35, so a buffer of that width holds no NUL.
  Fdik_FillBuffer(hash, QByteArray("0123456789ABCDEF0123456789ABCDEF+++"));
  if (faults_.data) return *faults_.data;
  return amount_ == 1021 ? 1 : 0;
}

FdikPos& Fdik_Pos() {
  static FdikPosSim sim;
  static FdikPosAbsent absent;
  if (InstalledPos()) return *InstalledPos();
  // The mark is checked at each call, so the choice can change while the program runs. The casts
  // give both branches the common base type that the conditional operator needs.
  return Outside_SimMarkIs(FdikPos_Library, CardSim_Mark) ? static_cast<FdikPos&>(sim) : static_cast<FdikPos&>(absent);
}

SignPad& Sign_Pad() {
  static SignPadSim sim;
  static SignPadAbsent absent;
  if (InstalledPad()) return *InstalledPad();
  return Outside_SimMarkIs(SignPad_Program, CardSim_Mark) ? static_cast<SignPad&>(sim) : static_cast<SignPad&>(absent);
}

// Destroys the library installed before, so a reference to it obtained from Fdik_Pos must not be
// used afterwards.
void Fdik_SetPos(std::unique_ptr<FdikPos> pos) { InstalledPos() = std::move(pos); }
void Sign_SetPad(std::unique_ptr<SignPad> pad) { InstalledPad() = std::move(pad); }

}  // namespace qel
