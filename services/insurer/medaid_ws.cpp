/*
 * Sends the medical-aid messages to the insurer's web service, reads the answers back, and keeps
 * the related rows of the local result files. Each send passes Ws_Prepare, which checks the
 * endpoint, starts the auto-login and adds the parameters to the client; the client call that
 * follows takes them from there. Answers are pulled out of the client field by field, so the order
 * is send, read, close, and the MedAid_Exchange overloads keep that order for their callers.
 * Requests and records are described by tables that pair a wire name with a member, which lets one
 * loop serve every message type.
 */
#include "services/insurer/medaid_ws.h"

#include <cstring>
#include <optional>

#include "core/ini_files.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/insurer_client.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/login_secrets.h"
#include "reception/reception_globals.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

// The two endpoint messages below spell this section name out again, so a change here has to be
// made there too.
const QString kWsSection = QStringLiteral("보험자웹서비스");

// Name and value both go to the client as CP949 bytes. The names are plain ASCII identifiers, so
// Latin-1 is enough to read them.
void Ws_Add(InsurerClient& c, const char* name, const QString& value) {
  c.WS_AddParam(Cp949_Encode(QString::fromLatin1(name)), Cp949_Encode(value));
}

// Here "MM" is the month and "mm" the minute, and "HH" counts 24 hours: five seconds past 14:09
// ends in "-140905".
QString Ws_Now() { return Clock_Now().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

// False (with the message) when the endpoint may not carry the request.
bool Ws_EndpointOk(const QString& endpoint) {
  const InsurerClient& c = Insurer_Client(endpoint);
  // no transport for that address: told with the setting, never answered by the simulator
  if (!c.Present()) {
    Msg_Box(QStringLiteral("보험자 웹서비스에 연결할 프로그램이 설치되어 있지 않습니다.") + "\r\n\r\n" +
                QStringLiteral("설정 : QelChart.ini [보험자웹서비스] Endpoint = ") + endpoint,
            vbCritical, QStringLiteral("에러.."));
    return false;
  }
  // The scheme matters only to a client that really uses the network; one that stays off it may
  // have an address of any form.
  if (!c.SendsOverNetwork()) return true;
  if (endpoint.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return true;
  Msg_Box(QStringLiteral("보험자 웹서비스 주소가 https:// 가 아닙니다.") + "\r\n" +
              QStringLiteral("로그인 정보와 주민등록번호는 암호화된 연결(https)로만 보냅니다.") + "\r\n\r\n" +
              QStringLiteral("설정 : QelChart.ini [보험자웹서비스] Endpoint = ") + endpoint,
          vbCritical, QStringLiteral("에러.."));
  return false;
}

}  // namespace

// Nothing is cached here; the field reader and MedAid_Close ask for the address again on each
// call.
QString MedAid_Endpoint() {
  return Trim(ChartIni_Get(kWsSection, QStringLiteral("Endpoint"),
                           QStringLiteral("http://medicare.nhic.or.kr:1443/services/nhic?WSDL")));
}

namespace {
// One field of a request or an answer: its wire name and member (in a request, a null member is the
// clock's "date").
template <class Rec>
struct Ws_FieldOf {
  const char* name;
  // A pointer to member rather than to a value, so one static table fits every record of the type.
  QString Rec::*member;
};
// The member's own name becomes the wire name, so renaming a member of a request or record changes
// what is sent or asked for.
#define QEL_WS_F(R, f) {#f, &R::f}
// For request tables only: Ws_Prepare tests for the null member, while Ws_ReadRec writes through
// the member without a test.
#define QEL_WS_DATE(R) {"date", static_cast<QString R::*>(nullptr)}

// The request's parameters added in their order after the endpoint check and the auto-login; the
// trimmed endpoint, or nothing when the request may not be sent.
template <class Req, size_t N>
std::optional<QByteArray> Ws_Prepare(const Req& r, const Ws_FieldOf<Req> (&params)[N]) {
  const QString endpoint = Trim(r.endpoint);
  // The check comes before the login and the first parameter, so a refused request starts no
  // program and leaves nothing in the client.
  if (!Ws_EndpointOk(endpoint)) return std::nullopt;
  Npki_AutoLogin();
  InsurerClient& c = Insurer_Client(endpoint);
  for (const auto& p : params) Ws_Add(c, p.name, p.member ? r.*p.member : Ws_Now());
  return Cp949_Encode(endpoint);
}
}  // namespace

int16_t MedAid_Qualify(const M1Request& r) {
  using R = M1Request;
  // The order of this table is the order in which the parameters are added; it is not the order of
  // the members in the struct. The request's endpoint is left out, as it is the address and not a
  // parameter.
  static const Ws_FieldOf<R> kP[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, sujinjaJuminNm), QEL_WS_F(R, msgType), QEL_WS_F(R, ykiho),
      QEL_WS_F(R, loginId),        QEL_WS_F(R, password),       QEL_WS_F(R, clientInfo), QEL_WS_F(R, operatorJuminNo),
      QEL_WS_DATE(R),              QEL_WS_F(R, diagDt)};
  const auto endpoint = Ws_Prepare(r, kP);
  // The client is looked up with the same trimmed text that Ws_Prepare used, so that the call
  // reaches the client holding the parameters. A refused request gives 0, which callers read like
  // an answer without rows.
  return endpoint ? Insurer_Client(Trim(r.endpoint)).WS_Qualify(*endpoint) : int16_t(0);
}

int16_t MedAid_Approve(const M3Request& r) {
  using R = M3Request;
  // Amounts and day counts travel as the text the caller put into the request; nothing is
  // formatted or checked on the way.
  static const Ws_FieldOf<R> kP[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, sujinjaJuminNm),  QEL_WS_F(R, ykiho),        QEL_WS_F(R, diagType),
      QEL_WS_F(R, payDdCnt),       QEL_WS_F(R, tuyakDdCnt),      QEL_WS_F(R, selfPartBrdnAmt), QEL_WS_F(R, cfhcDmdAmt),
      QEL_WS_F(R, adminBrdnAmt),   QEL_WS_F(R, mainSickSym),     QEL_WS_F(R, diagDt),       QEL_WS_F(R, prscGnoAdmin),
      QEL_WS_F(R, sbrdnType),      QEL_WS_F(R, cfhcCfrNo),       QEL_WS_F(R, loginId),      QEL_WS_F(R, password),
      QEL_WS_F(R, otherRequestYn), QEL_WS_DATE(R),               QEL_WS_F(R, msgType),      QEL_WS_F(R, clientInfo),
      QEL_WS_F(R, operatorJuminNo), QEL_WS_F(R, diagItem)};
  const auto endpoint = Ws_Prepare(r, kP);
  return endpoint ? Insurer_Client(Trim(r.endpoint)).WS_Approval(*endpoint) : int16_t(0);
}

// There is no row count to return, so the outcome has to be taken from the fields of the answer.
void MedAid_Cancel(const M5Request& r) {
  using R = M5Request;
  static const Ws_FieldOf<R> kP[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, ykiho),    QEL_WS_F(R, cfhcCfrNo), QEL_WS_F(R, diagDt),
      QEL_WS_F(R, msgType),        QEL_WS_F(R, loginId),  QEL_WS_F(R, password),  QEL_WS_DATE(R),
      QEL_WS_F(R, clientInfo),     QEL_WS_F(R, operatorJuminNo)};
  if (const auto endpoint = Ws_Prepare(r, kP)) Insurer_Client(Trim(r.endpoint)).WS_Cancel(*endpoint);
}
#undef QEL_WS_DATE

// The copy is needed because remove() edits the string it is called on.
QString WsValue_Clean(const QString& text) { return QString(text).remove(QChar(0)); }

QString Ws_ReadField(int row, const QByteArray& field) {
  char buffer[300];
  // Zeroing first means that the unused tail of a short answer is zero bytes, which are dropped
  // further down.
  std::memset(buffer, 0, sizeof buffer);
  Insurer_Client(MedAid_Endpoint()).WS_GetValue(row, field, buffer);
  // the first 299 bytes, less a lead byte whose second byte was cut off, without zero bytes
  QByteArray bytes(buffer, 299);
  // Walks character by character from the start, because a byte alone does not tell whether it is
  // the first or second half of a pair. With 298 ASCII bytes and a lead byte at index 298, the
  // partner would be at 299, outside the array, so the text is cut to 298 bytes.
  for (int i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Lead bytes of CP949 run from 0x81 to 0xFE; everything else, the zero bytes included, counts
    // as a single byte.
    if (b >= 0x81 && b != 0xFF) {
      if (i + 1 >= bytes.size()) {
        bytes.truncate(i);
        break;
      }
      // The second byte is skipped unseen, since it can lie in the lead range itself and would
      // then be taken for the start of another pair.
      i += 2;
    } else {
      ++i;
    }
  }
  // Zero bytes go wherever they stand, not just at the end: 'A', 0, 'B' is read as "AB". This must
  // follow the walk, which relies on the original positions.
  bytes.replace('\0', QByteArray());
  return WsValue_Clean(Cp949_Decode(bytes));
}

namespace {
// Makes one client call per table entry and fills a fresh record, so no field keeps a value from
// an earlier answer.
template <class Rec, size_t N>
Rec Ws_ReadRec(int row, const Ws_FieldOf<Rec> (&fields)[N]) {
  Rec rec;
  for (const auto& f : fields) rec.*f.member = Ws_ReadField(row, QByteArray(f.name));
  return rec;
}
}  // namespace

MedAid_QualifyRec MedAid_QualifyResult(int row) {
  using R = MedAid_QualifyRec;
  // In an answer "date" is an ordinary member that is read like the others, unlike the clock entry
  // of the request tables.
  static const Ws_FieldOf<R> kF[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, sujinjaJuminNm), QEL_WS_F(R, ykiho),        QEL_WS_F(R, qlfType),
      QEL_WS_F(R, qlfChwidukDt),   QEL_WS_F(R, sedaejuNm),      QEL_WS_F(R, protAdminSym), QEL_WS_F(R, asylmSym),
      QEL_WS_F(R, payRestricDt),   QEL_WS_F(R, sbrdnType),      QEL_WS_F(R, cfhcRem),      QEL_WS_F(R, ykiho1),
      QEL_WS_F(R, ykiho2),         QEL_WS_F(R, ykiho3),         QEL_WS_F(R, ykiho4),       QEL_WS_F(R, yoyangNm1),
      QEL_WS_F(R, yoyangNm2),      QEL_WS_F(R, yoyangNm3),      QEL_WS_F(R, yoyangNm4),    QEL_WS_F(R, dprtYn),
      QEL_WS_F(R, obstRegDt),      QEL_WS_F(R, date),           QEL_WS_F(R, messageCode),  QEL_WS_F(R, message),
      QEL_WS_F(R, msgType),        QEL_WS_F(R, clientInfo),     QEL_WS_F(R, operatorJuminNo),
      QEL_WS_F(R, disRegPrson1),   QEL_WS_F(R, disRegPrson2),   QEL_WS_F(R, disRegPrson3), QEL_WS_F(R, disRegPrson4)};
  return Ws_ReadRec(row, kF);
}

MedAid_ApproveRec MedAid_ApproveResult(int row) {
  using R = MedAid_ApproveRec;
  static const Ws_FieldOf<R> kF[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, sujinjaJuminNm), QEL_WS_F(R, ykiho),      QEL_WS_F(R, admType),
      QEL_WS_F(R, cfhcCfrNo),      QEL_WS_F(R, selfPartBrdnAmt), QEL_WS_F(R, cfhcDmdAmt), QEL_WS_F(R, cfhcRem),
      QEL_WS_F(R, date),           QEL_WS_F(R, messageCode),    QEL_WS_F(R, message),    QEL_WS_F(R, msgType),
      QEL_WS_F(R, clientInfo),     QEL_WS_F(R, operatorJuminNo)};
  return Ws_ReadRec(row, kF);
}

MedAid_CancelRec MedAid_CancelResult(int row) {
  using R = MedAid_CancelRec;
  static const Ws_FieldOf<R> kF[] = {
      QEL_WS_F(R, sujinjaJuminNo), QEL_WS_F(R, sujinjaJuminNm), QEL_WS_F(R, ykiho),   QEL_WS_F(R, cnclType),
      QEL_WS_F(R, cfhcCfrNo),      QEL_WS_F(R, cfhcRem),        QEL_WS_F(R, date),    QEL_WS_F(R, messageCode),
      QEL_WS_F(R, message),        QEL_WS_F(R, msgType),        QEL_WS_F(R, clientInfo), QEL_WS_F(R, operatorJuminNo)};
  return Ws_ReadRec(row, kF);
}
#undef QEL_WS_F

void MedAid_Close() { Insurer_Client(MedAid_Endpoint()).WS_Close(); }

bool MedAid_OtherPerson(const QString& asked, const QString& answered, QString& code, QString& message) {
  // Reduces both numbers to the same form before comparing: "12-34" and " 1234" both become
  // "1234".
  auto bare = [](const QString& n) { return Trim(QString(n).remove(QLatin1Char('-'))); };
  // An empty number in the answer is no mismatch, so the answer's own code and message stay as
  // they came.
  if (bare(answered).isEmpty() || bare(answered) == bare(asked)) return false;
  message = QStringLiteral("응답의 수진자 주민번호 ") + Josa(bare(answered), QStringLiteral("이/가")) + QStringLiteral(" 조회한 주민번호 ") +
            Josa(bare(asked), QStringLiteral("과/와")) + QStringLiteral(" 다릅니다. 다른 사람의 응답은 반영하지 않았습니다.");
  code = MedAid_OtherPersonCode;
  return true;
}

// The return value decides whether answer may be used. For another person it is 0, yet answer
// still holds the fields that came back, with just messageCode and message replaced.
int16_t MedAid_Exchange(const M1Request& r, MedAid_QualifyRec& answer) {
  const int16_t rows = MedAid_Qualify(r);
  // Read before the close, because the values are still in the client, and read even when no row
  // was reported, so that answer is overwritten in every case.
  answer = MedAid_QualifyResult(1);
  MedAid_Close();
  // an answer about another person is never taken for this one's
  if (rows > 0 && MedAid_OtherPerson(r.sujinjaJuminNo, answer.sujinjaJuminNo, answer.messageCode, answer.message)) return 0;
  return rows;
}

int16_t MedAid_Exchange(const M3Request& r, MedAid_ApproveRec& answer) {
  const int16_t rows = MedAid_Approve(r);
  answer = MedAid_ApproveResult(1);
  MedAid_Close();
  if (rows > 0 && MedAid_OtherPerson(r.sujinjaJuminNo, answer.sujinjaJuminNo, answer.messageCode, answer.message)) return 0;
  return rows;
}

void MedAid_Exchange(const M5Request& r, MedAid_CancelRec& answer) {
  MedAid_Cancel(r);
  answer = MedAid_CancelResult(1);
  MedAid_Close();
  // Without a row count the check runs each time and its result is dropped; the caller recognises
  // a foreign answer by MedAid_OtherPersonCode in messageCode.
  MedAid_OtherPerson(r.sujinjaJuminNo, answer.sujinjaJuminNo, answer.messageCode, answer.message);
}

QString M2Result_SbrdnType(const QString& ymd, const QString& residentNo, DbError* err) {
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M2Result.mdb"), Database::ReadOnly, err);
  // This is the four-letter text "NULL", a code that SbrdnType_Text has an entry for, and not an
  // empty value.
  if (!db) return QStringLiteral("NULL");
  Query q(*db, QStringLiteral("SELECT sbrdnType FROM M2Result WHERE ymd = ? AND sujinjaJuminNO = ?"));
  q.BindAll({Trim(ymd), Trim(residentNo).remove(QLatin1Char('-'))});
  if (!q.Next()) {
    // Next() is false both for no row and for a failed read; only the failure is copied to err,
    // which is how a caller tells them apart.
    if (err && q.Error().Failed()) *err = q.Error();
    return QStringLiteral("NULL");
  }
  return q.Value(0).toString().toUpper();
}

bool MedAid_RowPut(const QString& path, const QString& table, const QStringList& names, const QVariantList& values,
                   const QString& where, const QVariantList& whereValues, DbError* err) {
  auto db = Database::Open(path, Database::ReadWrite, err);
  if (!db || !db->Begin(err)) return false;
  // Counted inside the transaction, so that the choice between update and insert and the write
  // itself belong together.
  const QVariant n = db->Scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where, whereValues, err);
  // COUNT(*) gives a number even for an empty table, so a null value means that the query failed.
  bool ok = !n.isNull();
  QStringList quoted;
  for (const QString& c : names) quoted << Db_QuoteName(c);
  if (ok && n.toInt() > 0) {
    QStringList set;
    for (const QString& c : quoted) set << c + " = ?";
    // The values are bound in the order of the marks: first those of SET, then those of WHERE. Two
    // columns and one condition make three marks. Every row that the condition matches is changed.
    ok = db->Exec("UPDATE " + table + " SET " + set.join(", ") + " WHERE " + where, values + whereValues, err);
  } else if (ok) {
    const QStringList marks(quoted.size(), QStringLiteral("?"));
    // A new row gets the listed columns only. The columns tested in where must be among names, or
    // the next call will not find the row and adds another.
    ok = db->Exec("INSERT INTO " + table + " (" + quoted.join(", ") + ") VALUES (" + marks.join(", ") + ")", values,
                  err);
  }
  if (ok) ok = db->Commit(err);
  // Also reached when the commit itself failed.
  if (!ok) db->Rollback();
  return ok;
}

QString QlfType_Text(int qlfType) {
  switch (qlfType) {
    case 1: return QStringLiteral("지역가입자");
    case 2: return QStringLiteral("지역세대원");
    case 4: return QStringLiteral("임의계속직장가입자");
    case 5: return QStringLiteral("직장가입자");
    case 6: return QStringLiteral("직장피부양자");
    case 7: return QStringLiteral("의료급여1종");
    case 8: return QStringLiteral("의료급여2종");
    case 9: return QStringLiteral("출국자");
    default: return QString();
  }
}

void Npki_AutoLogin() {
  if (Npki_Auto != 1) return;
  const QString program = Trim(ChartIni_Get(QStringLiteral("NPKI"), QStringLiteral("AutoLoginProgram"),
                                            QStringLiteral("c:\\qel\\npki\\NpkiAutoLogin.exe")));
  if (!File_Exists(program)) {
    Msg_Box(QStringLiteral("자동 로그인 프로그램이 설치되어 있지 않습니다.") + "\r\n\r\n" + QStringLiteral("경로 : ") + program,
            vbOKOnly, QStringLiteral("에러.."));
    return;
  }
  QString word = ChartIni_Get(QStringLiteral("NPKI"), QStringLiteral("AutoLoginWord"), QString());
  // A plain word is used as it stands; only a sealed one is opened.
  if (Secret_IsSealed(word)) word = Secret_Open(word);
  // Two lines, the word first and the password second. An empty word still sends its line end, so
  // the password stays on the second line.
  const QByteArray input = Cp949_Encode(word) + '\n' + Cp949_Encode(Trim(Npki_Pw)) + '\n';
  if (!Outside_StartWithInput(program, {Trim(QString::number(Npki_Row))}, input)) Program_Refused(program);
}

}  // namespace qel
