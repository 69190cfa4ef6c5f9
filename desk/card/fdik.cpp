/*
 * Drives the card terminal library and the sign pad for card approvals and cancellations, cash
 * receipts, cheque inquiries and the merchant data download. A terminal request opens a Session,
 * sets its data, runs one service code and, except for the cheque inquiry, needs response code
 * 0000 before it reads the answer. Take_Returned then blanks each damaged field and tells why, and
 * the request decides whether the damage refuses the answer. Input and results travel in
 * Rec_CardApproval, Rec_FdikCash, Rec_SignPad and Rec_PosDownload, so callers fill the request's
 * fields first and capture a signature before the approval that sends it.
 */
#include "desk/card/fdik.h"

#include <QLocale>

#include "core/answer_fields.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/card/card_setup.h"
#include "platform/outside/card_terminal.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QByteArray kVendor = "TARVO";
const QByteArray kWon = "410";  // ISO 4217

// The library takes and gives CP949 bytes, so the field widths in these calls count bytes and not
// characters: a Hangul syllable takes two.
QByteArray Cp(const QString& text) { return Cp949_Encode(text); }
// Room for one returned field, filled with NUL. The same width stands again in the field's
// AnswerField rule, so the two change together.
QByteArray Buffer(int width) { return QByteArray(width, '\0'); }
QString Raw(const QByteArray& buffer) { return Cp949_Decode(buffer); }
// Works on a decoded copy, so the buffer stays as the library filled it for the damage check and
// its message.
QString Clean(const QByteArray& buffer) {
  QString t = Raw(buffer);
  return ITrim(t);
}
// Cleans before cutting, so fill and leading blanks do not use up the kept width.
QString Kept(const QByteArray& buffer, int n) { return Fdik_Kept(Clean(buffer), n); }
// Installment months as the library takes them: 0 gives "00", 3 gives "03", 12 gives "12".
QByteArray Two_Bytes(int16_t months) { return QByteArray::number(months).rightJustified(2, '0'); }

// The result is false in every case, so a request can show its message and end in one statement.
bool Fail(const QString& message) {
  Msg_Box(message, vbOKOnly);
  return false;
}

// One session of the library: UnInitialize follows a successful Initialize on every path, after the
// failure's message.
class Session {
 public:
  explicit Session(FdikPos& pos) : pos_(pos) {}
  ~Session() {
    if (open_) pos_.FDIK_UnInitialize();
  }
  // A copy would run UnInitialize a second time for one Initialize.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  bool Open() {
    open_ = pos_.FDIK_Initialize() == 0;
    return open_;
  }
  FdikPos* operator->() { return &pos_; }
  FdikPos& Pos() { return pos_; }

 private:
  FdikPos& pos_;
  bool open_ = false;
};

// The response code cleaned; an approval is "0000" in its first four bytes.
QString Response_Code(FdikPos& pos) {
  // Read after a service that ran without error: the run's own result tells about the exchange,
  // this code about the network's decision.
  QByteArray code = Buffer(10);
  pos.FDIK_GetResponseCode(code);
  return Clean(code);
}
// Only the first four bytes count, so "0000" with more behind it passes and a blank code does not.
bool Approved(const QString& code) { return Ansi_Left(code, 4) == QLatin1String("0000"); }

// One returned buffer held to its layout, then cleaned and cut to its kept width; a damaged one is
// left blank and told in *lines (its name in *names).
struct Returned {
  // A reference, not a copy: the buffers must outlive the call that gets the list, as the callers'
  // local ones do.
  const QByteArray& buffer;
  AnswerField rule;
  // Counted in CP949 bytes and at most the rule's width: the rule judges the whole field, this
  // says how much of it is stored.
  int kept;
  QString* to;
};

// Takes the fields in list order and goes on after a damaged one, so that one call reports them
// all. names and lines may each be null when the caller has no use for them.
void Take_Returned(const QString& answer, std::initializer_list<Returned> fields, QStringList* names,
                   QStringList* lines) {
  for (const Returned& f : fields) {
    // Judged on the buffer as it came, because cleaning removes NUL characters and outer blanks.
    QString why = Answer_FieldDamage(f.buffer, f.rule);
    // The target is written in either case, so a value from an earlier answer does not survive a
    // damaged field.
    QString value = why.isEmpty() ? Kept(f.buffer, f.kept) : QString();
    // the approval date's first six characters are the day the slip and the cancellation use
    if (why.isEmpty() && f.rule.kind == AnswerKind::Digits && f.kept == 6 && !value.isEmpty()) {
      // The first check asks for digits only, which "2499991230" would meet; the part kept,
      // "249999", is checked again as a date. This applies only to the six-byte form, and a blank
      // date skips it.
      why = Answer_FieldDamage(value, AnswerField{f.rule.name, AnswerKind::Ymd6, 6, true, true});
      if (!why.isEmpty()) value.clear();
    }
    *f.to = value;
    if (why.isEmpty()) continue;
    if (names) *names << QString::fromUtf8(f.rule.name);
    if (lines) *lines << Answer_Told(answer, f.rule, Answer_Shown(f.buffer), why);
  }
}

// The four getters of a credit approval or cancellation into r, each field held to its layout.
void Credit_Getters(FdikPos& pos, CardApproval& r, const QString& answer) {
  // Emptied first, because CardSungIn_Write reads both lists from the record and would flag this
  // approval for an earlier one's damage.
  r.Damaged_Fields.clear();
  r.Damage_Lines.clear();
  QByteArray no = Buffer(15), date = Buffer(10), msg = Buffer(35);
  pos.FDIK_GetResponseRefData(no, date, msg);
  QByteArray name = Buffer(35), issuerCode = Buffer(5), issuerName = Buffer(10), acqCode = Buffer(5),
             acqName = Buffer(10);
  pos.FDIK_GetCardInfoData(name, issuerCode, issuerName, acqCode, acqName);
  QByteArray res = Buffer(5), merchant = Buffer(20), ddcFlag = Buffer(5), ddcNo = Buffer(20), gift = Buffer(20),
             notice = Buffer(30);
  pos.FDIK_GetCreditEtcData(res, merchant, ddcFlag, ddcNo, gift, notice);
  QByteArray order = Buffer(10);
  pos.FDIK_GetOrderNumber(order);
  using K = AnswerKind;
  // The approval number is taken twice from one buffer: 15 bytes for SungIn_Number_Ret and 12 for
  // SungIn_Number_T, the form that is stored and later searched for. The other widths cut the
  // field for its column, for example an issuer name to 8 bytes, which is four syllables.
  Take_Returned(answer,
                {{no, {"승인번호", K::Text, 15, false, true}, 15, &r.SungIn_Number_Ret},
                 {no, {"승인번호", K::Text, 15, false, true}, 12, &r.SungIn_Number_T},
                 {date, {"승인일자", K::Digits, 10, false, true}, 6, &r.SungIn_YMD_T},
                 {msg, {"응답메시지", K::Text, 35}, 32, &r.SungIn_Msg_T},
                 {name, {"카드명", K::Text, 35}, 32, &r.Card_Name_T},
                 {issuerCode, {"발급사코드", K::Text, 5}, 2, &r.BalKub_Code_T},
                 {issuerName, {"발급사명", K::Text, 10}, 8, &r.BalKub_Name_T},
                 {acqCode, {"매입사코드", K::Text, 5}, 2, &r.MeIp_Code_T},
                 {acqName, {"매입사명", K::Text, 10}, 8, &r.MeIp_Name_T},
                 {res, {"카드사응답코드", K::Text, 5}, 2, &r.Card_ResCode_T},
                 {merchant, {"가맹점번호", K::Text, 20}, 15, &r.Member_Number_T},
                 {ddcFlag, {"DDC여부", K::Text, 5}, 1, &r.DDC_Flag_T},
                 {ddcNo, {"DDC전표번호", K::Text, 20}, 10, &r.DDC_Number_T},
                 {gift, {"잔액(Gif카드)", K::Text, 20}, 9, &r.GiftBalance_T},
                 {notice, {"Notice", K::Text, 30}, 20, &r.Notice_T},
                 {order, {"주문번호", K::Text, 10}, 8, &r.Order_Number_T}},
                &r.Damaged_Fields, &r.Damage_Lines);
  // A damaged approval number is reported once for each of its two targets, with the same name and
  // line; one of each is enough.
  r.Damaged_Fields.removeDuplicates();
  r.Damage_Lines.removeDuplicates();
}

// The members ending in Raw are cleaned as well; they differ from their partners only in the wider
// cut, such as 15 against 12 bytes for the approval number and 10 against 6 for the date.
struct CashAnswer {
  QString approvalNoRaw, approvalNo, approvalDateRaw, approvalDate, messageRaw, message, businessNo, notice, alert,
      orderNoRaw, orderNo;
  QStringList damage;
};

void Cash_Getters(FdikPos& pos, CashAnswer& a, const QString& answer) {
  QByteArray no = Buffer(15), date = Buffer(10), msg = Buffer(35);
  pos.FDIK_GetResponseRefData(no, date, msg);
  QByteArray business = Buffer(10), notice = Buffer(20), alert = Buffer(112);
  pos.FDIK_GetCashEtcData(business, notice, alert);
  QByteArray order = Buffer(10);
  pos.FDIK_GetOrderNumber(order);
  using K = AnswerKind;
  // No names are asked for, because a cash receipt has no row to flag; the lines alone serve the
  // messages. Only the six-byte date goes through the second check as a date.
  Take_Returned(answer,
                {{no, {"승인번호", K::Text, 15, false, true}, 15, &a.approvalNoRaw},
                 {no, {"승인번호", K::Text, 15, false, true}, 12, &a.approvalNo},
                 {date, {"승인일자", K::Digits, 10, false, true}, 10, &a.approvalDateRaw},
                 {date, {"승인일자", K::Digits, 10, false, true}, 6, &a.approvalDate},
                 {msg, {"응답메시지", K::Text, 35}, 35, &a.messageRaw},
                 {msg, {"응답메시지", K::Text, 35}, 32, &a.message},
                 {business, {"사업자번호", K::Text, 10}, 10, &a.businessNo},
                 {notice, {"Notice", K::Text, 20}, 20, &a.notice},
                 {alert, {"알림메시지", K::Text, 112}, 112, &a.alert},
                 {order, {"주문번호", K::Text, 10}, 10, &a.orderNoRaw},
                 {order, {"주문번호", K::Text, 10}, 8, &a.orderNo}},
                nullptr, &a.damage);
  a.damage.removeDuplicates();
}

// The text the successful cancellations show: a heading, an empty line, then label=[value] lines.
QString Returned_Lines(const QString& heading, const std::vector<std::pair<const char*, QString>>& fields) {
  QString text = heading + kCrLf + kCrLf;
  bool first = true;
  for (const auto& [label, value] : fields) {
    if (!first) text += kCrLf;
    first = false;
    text += QString::fromUtf8(label) + value + QStringLiteral("]");
  }
  return text;
}

// The lines telling the damaged fields of an answer, after two line breaks; "" when none.
QString Damage_Text(const QStringList& lines) {
  if (lines.isEmpty()) return QString();
  return kCrLf + kCrLf + QStringLiteral("응답에서 받지 못한 항목:") + kCrLf + lines.join(kCrLf);
}

// Decided by length alone: 15 characters give "K", 16 give "S". Approval and cancellation both use
// it, so the same identity is sent with the same kind.
QString Cash_EntryKind(const QString& identity) { return identity.size() < 16 ? QStringLiteral("K") : QStringLiteral("S"); }

// "###,###,###": thousands grouped, nothing for 0.
QString Amount_Grouped(int32_t amount) { return amount == 0 ? QString() : QLocale(QLocale::English).toString(amount); }

}  // namespace

// Changes the caller's string too: the NUL characters go from it for good, wherever they stand,
// while the trimmed text is only returned.
QString ITrim(QString& text) {
  text.remove(QChar(0));
  return Trim(text);
}

// Cuts at a whole character, so a two-byte one is not split: with n = 8, "A신한카드" counts 1+2+2+2 =
// 7, the last syllable would make 9, and "A신한카" remains.
QString Fdik_Kept(const QString& text, int n) {
  int width = 0, i = 0;
  for (; i < text.size(); ++i) {
    const int w = Cp949_CharWidth(text[i]);
    // Stops at the first character that does not fit; a narrower one further on is not pulled
    // forward.
    if (width + w > n) break;
    width += w;
  }
  // Trimmed again, because the cut can leave a blank at the end.
  return Trim(text.left(i));
}

// The serial and the waiting mark go too, so a reserved row has to be written or removed before
// this call.
void Fdik_CardClear() { Rec_CardApproval = CardApproval{}; }
void Fdik_CashClear() { Rec_FdikCash = FdikCash{}; }
void Fdik_SignClear() { Rec_SignPad = SignPadRecord{}; }

// Sends the swipe data, amount and installment of Rec_CardApproval and puts the answer into the
// same record. True means that the network approved, even when fields came back damaged;
// Damaged_Fields then names them for the write. Storing the row is left to the caller.
bool Fdik_CreditApprove(bool signCaptured) {
  Session lib(Fdik_Pos());
  if (!lib.Open()) return Fail(QStringLiteral("라이브러리 초기화 오류"));
  CardApproval& r = Rec_CardApproval;
  if (lib->FDIK_SetCommonData(kVendor, "", "") != 0) return Fail(QStringLiteral("공통 부분 설정 오류"));
  if (lib->FDIK_SetCreditCardInfo(Cp(r.Card_Number_Org_T), "S", "", "") != 0)
    return Fail(QStringLiteral("신용카드 정보 설정 오류"));
  // The amount goes as plain digits without grouping: 12500 is sent as "12500".
  if (lib->FDIK_SetAmountInfo(QByteArray::number(r.Card_Price_L), Two_Bytes(r.Card_Installment_I), "", "", kWon) != 0)
    return Fail(QStringLiteral("금액 관련 정보 설정 오류"));
  // Needs both the caller's word and a finished capture in Rec_SignPad; otherwise the request goes
  // out without a signature.
  if (signCaptured && Rec_SignPad.captured)
    lib->FDIK_SetSignInfo(Cp(Rec_SignPad.infoRaw[4]), "S1", Cp(Rec_SignPad.hashRaw), Cp(Rec_SignPad.signData));
  const int16_t run = lib->FDIK_ExecuteService("D1");
  // The run reports that the approval was taken back automatically. That ends as a failure, so the
  // caller has no approval to store.
  if (run == 1) return Fail(QStringLiteral("자동 망취소 성공"));
  if (run != 0) return Fail(QStringLiteral("신용 승인 요청 실패 err = '") + QString::number(run) + "'");
  const QString code = Response_Code(lib.Pos());
  if (!Approved(code)) return Fail(QStringLiteral("서버로부터 승인 거절 발생함[") + Answer_Shown(Ansi_Left(code, 4)) + "]");
  // the network has charged the card: a damaged field is stored blank and the row flagged
  Credit_Getters(lib.Pos(), r, QStringLiteral("카드사 승인 응답"));
  return true;
}

// Asks the network only; on true the caller still has to mark the row with CardSungIn_MarkCancel.
// The card data goes with "K" here, where the approval sends its swipe data with "S".
bool Fdik_CreditCancel(const QString& cardData, int32_t amount, int16_t installment, const QString& approvalNo,
                       const QString& approvalDate) {
  Session lib(Fdik_Pos());
  if (!lib.Open()) return Fail(QStringLiteral("라이브러리 초기화 오류"));
  if (lib->FDIK_SetCommonData(kVendor, "", "0") != 0) return Fail(QStringLiteral("공통 부분 설정 오류"));
  if (lib->FDIK_SetCreditCardInfo(Cp(cardData), "K", "", "") != 0)
    return Fail(QStringLiteral("신용카드 정보 설정 오류"));
  if (lib->FDIK_SetAmountInfo(QByteArray::number(amount), Two_Bytes(installment), "", "", kWon) != 0)
    return Fail(QStringLiteral("금액 관련 정보 설정 오류"));
  // The library gets the date with a two-digit year: "20240315" is sent as "240315", and any other
  // length goes as it is.
  const QString date = approvalDate.size() == 8 ? approvalDate.mid(2) : approvalDate;
  if (lib->FDIK_SetCancelInfo(Cp(approvalNo), Cp(date)) != 0)
    return Fail(QStringLiteral("취소 관련련 정보 설정 오류"));
  const int16_t run = lib->FDIK_ExecuteService("D2");
  if (run == 1) return Fail(QStringLiteral("자동 망취소 성공"));
  if (run != 0) return Fail(QStringLiteral("신용 승인 취소 요청 실패"));
  const QString code = Response_Code(lib.Pos());
  if (!Approved(code)) return Fail(QStringLiteral("서버로부터 취소 거절 발생함[") + Answer_Shown(code) + "]");
  // A local record, so the answer to a cancellation does not overwrite the approval held in
  // Rec_CardApproval. The number asked for is cut to 12 bytes for the comparison because the
  // returned one was. A blank returned number is not taken as a mismatch.
  CardApproval r;
  Credit_Getters(lib.Pos(), r, QStringLiteral("카드사 취소 응답"));
  // an answer about another approval does not cancel this one in the table
  if (!r.SungIn_Number_T.isEmpty() && r.SungIn_Number_T != Fdik_Kept(Trim(approvalNo), 12))
    return Fail(Msg_Lines(QStringLiteral("카드사 취소 응답의 승인번호(") + r.SungIn_Number_T +
                          QStringLiteral(")가 취소한 승인번호(") + Trim(approvalNo) +
                          QStringLiteral(")와 달라 취소를 기록하지 않았습니다.[][]카드사에 두 승인의 취소 여부를 확인하세요.")));
  // Damaged fields do not undo the cancellation; they show blank in brackets and are listed below
  // the rest.
  Msg_Box(Returned_Lines(QStringLiteral("승인최소가 완료되었습니다."),
                         {{" 승인번호=[", r.SungIn_Number_T},
                          {",승인일자=[", r.SungIn_YMD_T},
                          {",응답메시지=[", r.SungIn_Msg_T},
                          {",카드명 =[", r.Card_Name_T},
                          {",발급사코드 =[", r.BalKub_Code_T},
                          {",발급사명=[", r.BalKub_Name_T},
                          {",매입사코드=[", r.MeIp_Code_T},
                          {",매입사명=[", r.MeIp_Name_T},
                          {",카드사응답코드=[", r.Card_ResCode_T},
                          {",가맹점번호=[", r.Member_Number_T},
                          {",DDC여부=[", r.DDC_Flag_T},
                          {",DDC전표번호=[", r.DDC_Number_T},
                          {",잔액(Gif카드)=[", r.GiftBalance_T},
                          {",Notice=[", r.Notice_T},
                          {",주문번호=[", r.Order_Number_T}}) +
              Damage_Text(r.Damage_Lines),
          vbOKOnly);
  return true;
}

// Reads identity and amount from Rec_FdikCash and returns the approval in the same record.
bool Fdik_CashApprove() {
  Session lib(Fdik_Pos());
  if (!lib.Open()) return Fail(QStringLiteral("라이브러리 초기화 오류"));
  FdikCash& c = Rec_FdikCash;
  if (lib->FDIK_SetCommonData(kVendor, "", "") != 0) return Fail(QStringLiteral("공통 부분 설정 오류"));
  if (lib->FDIK_SetCashCardInfo(Cp(c.identity), Cp(Cash_EntryKind(c.identity)), "00") != 0)
    return Fail(QStringLiteral("현금영수증 관련 정보 설정 오류"));
  if (lib->FDIK_SetAmountInfo(QByteArray::number(c.amount), "00", "", "", kWon) != 0)
    return Fail(QStringLiteral("금액 관련 정보 설정 오류"));
  const int16_t run = lib->FDIK_ExecuteService("K1");
  if (run == 1) return Fail(QStringLiteral("자동 망취소 성공"));
  if (run != 0) return Fail(QStringLiteral("현금영수증 승인 실패"));
  const QString code = Response_Code(lib.Pos());
  if (!Approved(code)) return Fail(QStringLiteral("서버로부터 사용 거절 발생함[") + Answer_Shown(code) + "]");
  // Collected apart from the record, so that a damaged answer leaves Rec_FdikCash without a
  // half-filled approval.
  CashAnswer a;
  Cash_Getters(lib.Pos(), a, QStringLiteral("현금영수증 승인 응답"));
  // Stricter than the card approval, which keeps what it got and flags the row: here one damaged
  // field refuses the whole answer, and the message says that the receipt was approved all the
  // same.
  if (!a.damage.isEmpty())
    return Fail(QStringLiteral("현금영수증은 승인되었으나 응답이 손상되어 승인 내역을 받지 않았습니다.") + Damage_Text(a.damage) +
                kCrLf + kCrLf + QStringLiteral("카드사에 승인 내역을 확인하세요."));
  c.approvalNoRaw = a.approvalNoRaw;
  c.approvalNo = a.approvalNo;
  c.approvalDateRaw = a.approvalDateRaw;
  c.approvalDate = a.approvalDate;
  c.messageRaw = a.messageRaw;
  c.message = a.message;
  c.notice = a.notice;
  c.orderNoRaw = a.orderNoRaw;
  c.orderNo = a.orderNo;
  return true;
}

bool Fdik_CashCancel(const QString& identity, int32_t amount, QString* approvalNo) {
  // Cleared before anything can fail, so the caller does not read an old number after false.
  if (approvalNo) approvalNo->clear();
  Session lib(Fdik_Pos());
  if (!lib.Open()) return Fail(QStringLiteral("라이브러리 초기화 오류"));
  if (lib->FDIK_SetCommonData(kVendor, "", "0") != 0) return Fail(QStringLiteral("공통 부분 설정 오류"));
  if (lib->FDIK_SetCashCardInfo(Cp(identity), Cp(Cash_EntryKind(identity)), "00") != 0)
    return Fail(QStringLiteral("현금영수증 관련 정보 설정 오류"));
  if (lib->FDIK_SetAmountInfo(QByteArray::number(amount), "00", "", "", kWon) != 0)
    return Fail(QStringLiteral("금액 관련 정보 설정 오류"));
  const int16_t run = lib->FDIK_ExecuteService("K2");
  if (run == 1) return Fail(QStringLiteral("자동 망취소 성공"));
  if (run != 0) return Fail(QStringLiteral("현금영수증 승인취소 실패"));
  const QString code = Response_Code(lib.Pos());
  if (!Approved(code)) return Fail(QStringLiteral("서버로부터 사용 거절 발생함[") + Answer_Shown(code) + "]");
  CashAnswer a;
  Cash_Getters(lib.Pos(), a, QStringLiteral("현금영수증 취소 응답"));
  // Can be blank although the function returns true, when the answer's number was blank or
  // damaged.
  if (approvalNo) *approvalNo = a.approvalNo;
  Msg_Box(Returned_Lines(QStringLiteral("승인최소가 완료되었습니다."),
                         {{" 승인번호=[", a.approvalNo},
                          {",승인일자=[", a.approvalDate},
                          {",응답메시지=[", a.message},
                          {",사업자번호=[", a.businessNo},
                          {",Notice=[", a.notice},
                          {",알림메시지=[", a.alert},
                          {",주문번호=[", a.orderNo}}) +
              Damage_Text(a.damage),
          vbOKOnly);
  return true;
}

// Shows no message itself: the answer or the reason for a failure goes into *result. With a null
// result the text is lost and only true or false remains.
bool Fdik_ChequeInquiry(const QString& c1, const QString& c2, const QString& c3, const QString& c4,
                        const QString& c5, const QString& c6, int32_t amount, const QString& c7, QString* result) {
  QString local;
  QString& out = result ? *result : local;
  out.clear();
  Session lib(Fdik_Pos());
  if (!lib.Open()) {
    out = QStringLiteral("라이브러리 초기화 오류");
    return false;
  }
  if (lib->FDIK_SetCommonData(kVendor, "", "0") != 0) {
    out = QStringLiteral("공통 부분 설정 오류");
    return false;
  }
  lib->FDIK_SetChecksInfo({Cp(c1), Cp(c2), Cp(c3), Cp(c4), Cp(c5), Cp(c6), QByteArray::number(amount), Cp(c7)});
  // Every result but 0 is a failure here, 1 included, and no response code is asked for
  // afterwards.
  if (lib->FDIK_ExecuteService("C1") != 0) {
    out = QStringLiteral("수표 조회 실패");
    return false;
  }
  QByteArray when = Buffer(12), msg = Buffer(32);
  lib->FDIK_GetChecksRefData(when, msg);
  // held as the card approval's fields are: a damaged answer gives back why, not its bytes
  QString shownWhen, shownMsg;
  QStringList lines;
  Take_Returned(QStringLiteral("수표 조회 응답"),
                {{when, {"응답일시", AnswerKind::Stamp12, 12, true, true}, 12, &shownWhen},
                 {msg, {"응답메시지", AnswerKind::Text, 32}, 32, &shownMsg}},
                nullptr, &lines);
  // One damaged field refuses both, and *result then holds the reasons in place of the answer.
  if (!lines.isEmpty()) {
    out = QStringLiteral("수표 조회 응답이 손상되어 받지 않았습니다.") + kCrLf + lines.join(kCrLf);
    return false;
  }
  out = QStringLiteral("응답일시=[") + shownWhen + "]" + kCrLf + QStringLiteral("응답메시지=[") + shownMsg + "]";
  return true;
}

// In use mode 0 the clinic's business number is sent without its hyphens, so 123-45-67890 goes as
// 1234567890. Any other mode sends the fixed number.
QString Fdik_DownloadId() {
  if (Card_Setup.useMode != 0) return QStringLiteral("1111111111");
  return Trim(Str_RemoveChar(Setting_BusinessNo(), QStringLiteral("-")));
}

bool Fdik_PosDownload() {
  Session lib(Fdik_Pos());
  if (!lib.Open()) return Fail(QStringLiteral("FDIK_Initialize 오류"));
  // The step's text ends in an open bracket, and the code and the closing bracket are added here:
  // result 7 ends the message with "[7]".
  const auto failed = [](const char* what, int16_t r) {
    return Fail(QString::fromUtf8(what) + QString::number(r) + "]");
  };
  int16_t r = lib->FDIK_SetCommonData(kVendor, "", "0");
  if (r != 0) return failed("POS 다운로드 공통부분 데이터 설정 오류 [", r);
  r = lib->FDIK_SetDownloadData(Cp(Fdik_DownloadId()), "1.0");
  if (r != 0) return failed("POS 다운로드 데이터 설정 오류 [", r);
  r = lib->FDIK_ExecuteService("DP");
  if (r != 0) return failed("POS 다운로드 실행 오류 [", r);
  const QString code = Response_Code(lib.Pos());
  if (!Approved(code)) return Fail(QStringLiteral("응답코드 [") + code + "]");
  // The order is the library's, and the list below picks the fields by index; each width equals
  // that of its rule.
  QList<QByteArray> f = {Buffer(20), Buffer(20), Buffer(20), Buffer(20), Buffer(30), Buffer(50), Buffer(20), Buffer(20)};
  r = lib->FDIK_GetDownloadData(f);
  if (r != 0) return failed("POS 다운로드 응답전문 데이터 추출 오류 [", r);
  PosDownload d;
  QStringList damage;
  using K = AnswerKind;
  Take_Returned(QStringLiteral("POS 다운로드 응답"),
                {{f[0], {"응답메시지1", K::Text, 20}, 16, &d.message1},
                 {f[1], {"응답메시지2", K::Text, 20}, 16, &d.message2},
                 {f[2], {"제품일련번호", K::Text, 20}, 10, &d.productSerial},
                 {f[3], {"대표자명", K::Text, 20}, 10, &d.ownerName},
                 {f[4], {"가맹점명", K::Text, 30}, 20, &d.merchantName},
                 {f[5], {"가맹점주소", K::Text, 50}, 40, &d.merchantAddress},
                 {f[6], {"가맹점전화번호", K::Text, 20}, 12, &d.merchantTel},
                 {f[7], {"대리점전화번호", K::Text, 20}, 12, &d.agencyTel}},
                nullptr, &damage);
  if (!damage.isEmpty())
    return Fail(QStringLiteral("POS 다운로드 응답이 손상되어 가맹점 정보를 받지 않았습니다.") + Damage_Text(damage));
  // Replaced as a whole and only after every check, so a failed download keeps the merchant data
  // from before.
  Rec_PosDownload = d;
  return true;
}

// The code is the index into the table: 11 adds the text about the LRC error. For 0, 1 and 12, and
// for codes outside the table, the message has only its first line with the number.
QString SignPad_ServiceMessage(int16_t code) {
  static const char* const texts[] = {
      nullptr,
      nullptr,
      "사인패드와의 통신을 위한 데이터 설정 실패",
      "사인패드와의 통신 시작 실패",
      "사인패드 VAN 코드 오류(사인패드 확인 바람.)",
      "사인패드로부터 알 수 없는 에러가 발생함",
      "사인 입력 요청이 실패함",
      "사인 입력 요청 전문 생성 실패",
      "사인패드가 입력가능 상태가 아님",
      "사인패드에서 종료버튼을 누름",
      "사인패드 데이터 없이 종료됨",
      "사인패드 LRC 오류",
      nullptr,
      "사인패드 화면에서 취소버튼 누름.",
      "사인패드 초기화 오류",
      "사인패드 초기화 재시도 오류",
      "사인패드 통신 오류",
      "사인패드 사인입력 제한시간 초과(타임아웃)",
      "사인패드 사인데이타 수신 제한시간 초과(타임아웃)",
  };
  QString msg = QStringLiteral("사인패드 사인 입력 기능 실행 요청 에러 = [") + QString::number(code) + "]";
  // The range is tested before the table is read, since a code can be negative or larger than the
  // last index, 18.
  if (code >= 0 && code < int16_t(std::size(texts)) && texts[code])
    msg += kCrLf + kCrLf + QString::fromUtf8(texts[code]);
  return msg;
}

// Serves both getters of the sign pad; only 1 and 1000 have an explanation of their own.
QString SignPad_InfoMessage(int16_t code) {
  QString msg = QStringLiteral("사인패드 사인입력 결과 사인패드 정보 요청 에러 = [") + QString::number(code) + "]";
  if (code == 1) msg += kCrLf + kCrLf + QStringLiteral("사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(설치불량)");
  if (code == 1000)
    msg += kCrLf + kCrLf + QStringLiteral("사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(POS4SignPAD.exe 호출 실패)");
  return msg;
}

// Needs the terminal number, card number, serial and amount in Rec_CardApproval, so the serial has
// to be reserved first. Leaves the signature in Rec_SignPad for Fdik_CreditApprove.
bool Fdik_SignCapture() {
  SignPad& pad = Sign_Pad();
  const CardApproval& r = Rec_CardApproval;
  pad.FD_DisplayOption(0, 0, 0);
  pad.FD_SetKeyboardCommand(1, 45, Cp(QStringLiteral("입력(Ins)")), 27, Cp(QStringLiteral("종료(Esc)")));
  // The amount shows grouped, 12500 as "12,500원"; an amount of 0 shows only "원".
  int16_t res = pad.FD_SignPADService(Cp(r.Terminal_Number_T), Cp(r.Card_Number_T), Cp(r.Serial6_Number_T),
                                      Cp(QStringLiteral("서명하세요")), Cp(QStringLiteral("진료비")),
                                      Cp(Amount_Grouped(r.Card_Price_L) + QStringLiteral("원")),
                                      Cp(QStringLiteral("입니다.")));
  // Success is 1 for this call but 0 for the two getters below.
  if (res != 1) return Fail(SignPad_ServiceMessage(res));
  // Cleared before the getters run, so that parts of an earlier signature do not mix with this
  // one.
  Fdik_SignClear();
  QList<QByteArray> info = {Buffer(10), Buffer(10), Buffer(10), Buffer(10), Buffer(10)};
  res = pad.FD_GetSignPADInfoData(info);
  if (res != 0) return Fail(SignPad_InfoMessage(res));
  static const int kept[5] = {1, 2, 3, 2, 2};
  for (int i = 0; i < 5; ++i) {
    // Two forms are kept: the decoded field without trimming, whose fifth entry goes back to the
    // library with the signature, and a clean one cut to the widths above.
    Rec_SignPad.infoRaw[i] = Raw(info[i]);
    Rec_SignPad.info[i] = Kept(info[i], kept[i]);
  }
  QByteArray path = Buffer(256), data = Buffer(1600), length = Buffer(10), hash = Buffer(35);
  res = pad.FD_GetSignData(path, data, length, hash);
  if (res != 0) return Fail(SignPad_InfoMessage(res));
  Rec_SignPad.imagePathRaw = Raw(path);
  Rec_SignPad.imagePath = Kept(path, 256);
  Rec_SignPad.signData = Raw(data);
  Rec_SignPad.signLength = Raw(length);
  // The buffer has 35 bytes, but only the first 32 are taken as the hash, in both forms.
  Rec_SignPad.hashRaw = Raw(hash.left(32));
  Rec_SignPad.hash = Kept(hash.left(32), 32);
  // Set last, after both getters succeeded, because Fdik_CreditApprove takes it as the sign that
  // the data is complete.
  Rec_SignPad.captured = true;
  return true;
}

}  // namespace qel
