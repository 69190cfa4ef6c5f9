/*
 * Numbers, stores, finds and deletes cash receipt approvals in a SQLite table, and appends a
 * masked text log of them. The global Rec_Payment holds the approval at hand: Payment_Write stores
 * it, while deletion and the move to another receipt number find their row by its Approvalno and
 * ApprovalDate, so these must be set first. Storing and deleting try one write over the payment
 * and receipts files, then fall back to the payment file alone. Lookups that open the payment file
 * themselves treat a missing file as nothing found. Payment_DbPath may bring over an older store
 * before it answers.
 */
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/payment_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "core/joint_write.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kSqliteConstraint = 19;
// The highest number that fits the four digits Four writes into a key. Payment_Write refuses a
// date that has reached it, and Payment_NextKey stops counting there.
constexpr int kLastNumber = 9999;

// Asking for the path can itself settle an older store, so the existence check sees the folder as
// it is after that move.
bool Db_Missing() { return !QFileInfo::exists(Path_Local(Payment_DbPath())); }

// Pads but never cuts: 7 gives "0007", while a five-digit number would keep all its digits and
// lengthen the key.
QString Four(int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); }

// The table as the install's template has it, for a data folder that lacks the file.
bool Ensure_Table(Database& db, DbError* err) {
  // The name is compared in lower case because a file may hold the table as "Payment", and the
  // text comparison in sqlite_master is case-sensitive.
  const QVariant have = db.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                 "lower(name) = 'payment'"),
                                  {}, err);
  if (err && err->Failed()) return false;
  if (have.toInt() == 0 && !Schema_CreateLayoutTable(db, QStringLiteral("payment"), Payment_Layout, {"code"}, err))
    return false;
  // one number of a date belongs to one row; an older file that already holds twins keeps going
  // without the index (the number is still taken inside the write)
  DbError ignored;
  // Errors go to a separate object, so a refused index neither fails the write nor leaves its text
  // in the caller's err.
  db.Exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS payment_ymd_seq ON payment (YMD, Seq)"), {}, &ignored);
  return true;
}

// Takes the maximum, not the row count, because deletions leave gaps: with 1 and 3 stored the next
// number is 4, where a count would give 3 again. Deleting the highest row frees its number for
// reuse. A date without rows gives 0, so a caller that must tell this from a failed read has to
// check err.
int Highest_Seq(Database& db, const QString& ymd, DbError* err) {
  return db.Scalar(QStringLiteral("SELECT coalesce(max(Seq), 0) FROM payment WHERE YMD = ?"), {Trim(ymd)}, err).toInt();
}

// For 20240305, '~' and 7 the key is "20240305~0007".
QString Key_Of(const QString& ymd, QChar sep, int number) { return Trim(ymd) + sep + Four(number); }

// The row's values in Payment_Layout's column order, TrackData sealed.
QVariantList Row_Values(const PaymentRecord& r) {
  // Values are bound by position, so this order must match kColumns entry for entry; a field added
  // to one must go into the same place in the other. When sealing fails Payment_Seal gives an
  // empty string, so the row goes in without the identification number and not with it in the
  // clear.
  return {r.Key,        r.code,          r.YMD,           r.Seq,        r.HNo,
          r.SentenceKind, r.UnionNO,     r.TradeKind,     r.TradeDate,  r.TradeNO,
          r.TradeCount, r.TrackDataType, Payment_Seal(r.TrackData), r.Quota,      r.TradePrice,
          r.ServicePrice, r.TradeTax,    r.Approvalno,    r.ApprovalDate};
}
const char* const kColumns[] = {"Key",        "code",          "YMD",       "Seq",   "HNo",
                                "SentenceKind", "UnionNO",     "TradeKind", "TradeDate", "TradeNO",
                                "TradeCount", "TrackDataType", "TrackData", "Quota", "TradePrice",
                                "ServicePrice", "TradeTax",    "Approvalno", "ApprovalDate"};

// Text for the message boxes, with what the cashier needs to write an approval down by hand when
// it was not stored. The identification number is left out.
QString Approval_Facts(const PaymentRecord& r) {
  return QStringLiteral("승인번호 : ") + Trim(r.Approvalno) + QStringLiteral("\r\n승인일자 : ") + Trim(r.ApprovalDate) +
         QStringLiteral("\r\n금액 : ") + QString::number(r.TradePrice) + QStringLiteral("원\r\n차트번호 : ") + Trim(r.code);
}

}  // namespace

QString Payment_DbPath() {
  // a store left at the path earlier installs used comes to the folder at the first use of a run
  static QString settledFor;
  // Settling runs once for each new value of the setting, so a changed folder is settled too. The
  // value is remembered before the call, so a call that arrives while settling is still under way
  // does not start it again. The result is not looked at: a failed settling has shown its own
  // message and is not repeated while the setting stays the same.
  if (settledFor != Setting_ReceiptScreenDb()) {
    settledFor = Setting_ReceiptScreenDb();
    Payment_StoreSettle();
  }
  return Payment_Folder() + QStringLiteral("payment.mdb");
}

QString Payment_CardDbPath() { return Payment_Folder() + QStringLiteral("card.mdb"); }

QString Payment_KeyFile() { return Payment_Folder() + QStringLiteral("payment.key"); }

QString Payment_Seal(const QString& trackData) {
  const QString t = Trim(trackData);
  if (t.isEmpty()) return QString();
  // two desks making the key at once: seal again under the key that stayed
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QString sealed = Secret_Seal(t, Payment_KeyFile());
    bool ok = false;
    // A sealed text counts only once it opens to the same number with the key file as it is now.
    // If another desk replaced the key in between, opening fails here and the second round seals
    // with the key now in place. After two failures the result is empty.
    if (!sealed.isEmpty() && Secret_Open(sealed, &ok, Payment_KeyFile()) == t && ok) return sealed;
  }
  return QString();
}

QString Payment_Open(const QString& stored) {
  const QString t = Trim(stored);
  if (t.isEmpty() || !Secret_IsSealed(t)) return t;  // an older row in the clear
  bool ok = false;
  const QString open = Secret_Open(t, &ok, Payment_KeyFile());
  // A number that does not open gives the same empty result as a row without one, so callers
  // cannot tell the two apart.
  return ok ? open : QString();
}

QString Payment_ResultText(const QString& code) {
  // Built at the first call and kept for the run. Lookup is by the exact two characters, without
  // trimming, so "00 " gets the fallback text, as does a code absent from the table such as "01".
  static const QHash<QString, QString> texts = [] {
    QHash<QString, QString> t;
    const char* const rows[][2] = {
        {"00", "정상처리"},
        {"04", "카드유효기간 만료"}, {"05", "할부개월 오류"}, {"06", "할부금액 오류"}, {"07", "거래제한 가맹점"},
        {"08", "미등록 가맹점"}, {"09", "KEY-IN불가 가맹점"}, {"10", "거래 TIMEOUT"}, {"11", "법인카드 할부불가"},
        {"12", "비할부 가맹점"}, {"13", "금액 오류"}, {"14", "카드번호 오류"}, {"15", "카드사용횟수 초과"},
        {"16", "1회 사용금액 초과"}, {"17", "전문 FORMAT 오류"}, {"18", "단말기 ID 오류"}, {"19", "비밀번호 상이"},
        {"20", "거래날짜 상이"}, {"21", "비밀번호 오류횟수초과"}, {"22", "거래취소 불가"}, {"23", "유효기관 오류"},
        {"24", "원거래 없음"}, {"25", "기취소 거래"}, {"26", "도난/분실, 위/변조 카드"}, {"27", "해당카드 이용불가"},
        {"28", "거래구분 오류"}, {"29", "가맹점 한도초과"}, {"30", "가맹점 오류"}, {"31", "자기매출 오류"},
        {"32", "연체 카드"}, {"33", "발급은행 코드 오류"}, {"34", "암호화 오류"}, {"35", "센타문의 바람"},
        {"51", "주민(사업자)번호 상이"}, {"52", "주민(사업자)번호/비밀번호 동시상이"}, {"53", "53.알수없는 오류"},
        {"54", "54.알수없는 오류"}, {"55", "55.알수없는 오류"}, {"56", "56.알수없는 오류"}, {"57", "월1회 횟수한도 초과"},
        {"58", "년6회 횟수한도 초과"}, {"59", "포인트 미달"}, {"60", "포인트처리불가"}, {"61", "프리텔미등록가맹점"},
        {"62", "상품코드오류"}, {"63", "카드 사용일자 오류"}, {"64", "취소 가능시간 초과"}, {"65", "Na 카드 아님"},
        {"69", "Na카드 : 전화요망"}, {"70", "전화요망 (520 - 4500) - 비씨"}, {"71", "전화요망 (80 - 520 - 4288) - 비씨"},
        {"72", "전화요망 (3700 - 2500) - 국민"}, {"73", "전화요망 (3700 - 5000) - 국민"},
        {"74", "전화요망 (524 - 8100) - 외환"}, {"75", "전화요망 (556 - 670) - 장은"},
        {"76", "전화요망 (727 - 8100) - 삼성"}, {"77", "전화요망 (3420 - 7200) - 엘지"},
        {"78", "전화요망 (3498 - 6111) - 다이너스"}, {"79", "전화요망 (3708 - 8000) - 신한"},
        {"80", "전화요망 (731 - 8150) - 한미"}, {"81", "전화요망 (722 - 5151) -동화"},
        {"82", "전화요망 (51 - 647 - 4000) - 동남"}, {"83", "전화요망 (53 - 760 - 6333) - 대동"},
        {"84", "전화요망 (3457 - 8822) - 보람"}, {"85", "전화요망 (773 - 2121) - 하나"},
        {"86", "전화요망 (222 - 2000) - 평화"}, {"87", "전화요망 (240 - 2513) - 수협"},
        {"88", "전화요망 (224 - 8701) - 축협"}, {"89", "전화요망 (62 - 232 - 365) - 광주"},
        {"90", "전화요망 (64 - 20 - 200) - 제주"}, {"91", "전화요망 (652 - 250 - 7114) - 전북"},
        {"92", "전화요망(0361-240-3114 -강원"}, {"93", "전화요망 (431 - 220 - 7114) - 충북"},
        {"94", "전화요망 (552 - 2700) - 동양"}, {"95", "전화요망 (722 - 7013) -씨티"},
        {"96", "전화요망 (220 - 202) - 데이콤"}, {"97", "전화요망 (220 - 6100) - 데이콤"},
        {"98", "전화요망 (790 - 7568) - 비자"},
    };
    for (const auto& r : rows) t.insert(QString::fromLatin1(r[0]), QString::fromUtf8(r[1]));
    return t;
  }();
  return texts.value(code, QStringLiteral("시스템 장애"));
}

// Only a forecast: Payment_Write takes its own number later and may arrive at another one. A
// highest Seq of 41 gives 0042. At 9999 the result stays 9999, a key already in use, and the write
// then reports the date as full. A file that is missing or cannot be opened counts as a date
// without rows.
QString Payment_NextKey(const QString& ymd, QChar sep) {
  int highest = 0;
  if (!Db_Missing())
    if (auto db = Database::Open(Payment_DbPath(), Database::ReadOnly)) highest = Highest_Seq(*db, ymd, nullptr);
  return Key_Of(ymd, sep, highest > 0 ? std::min(highest + 1, kLastNumber) : 1);
}

// Sets only the fields below; chart number, date, receipt number, trade number and approval stay
// as the caller left them. The lookups for cash receipts select on the "0200" and "900" written
// here, and Payment_TrackId relies on the "=" after the identification number, so changes must be
// made on both sides.
void Payment_FillRequest(PaymentRecord& r, const QString& sentenceKind, const QString& id, int32_t price) {
  r.SentenceKind = sentenceKind;
  r.TradeKind = QStringLiteral("900");
  r.TradeCount = 1;
  r.TrackDataType = QStringLiteral("K");
  r.TrackData = id + QStringLiteral("=0000");
  r.Quota = QStringLiteral("01");
  r.TradePrice = price;
  r.ServicePrice = 0;
  r.TradeTax = 0;
}

// Tries the joint write when a usable mark is given, then the payment file alone if that did not
// store the row. Messages come at the end, when the outcome is settled. Rec_Payment is changed in
// place, and its Key and Seq may already hold a new number even when the result is Failed.
PaymentWrite Payment_Write(QChar sep, bool sameReceipt, DbError* err, const ReceiptMark* mark) {
  DbError local;
  // Binding to a local object when the caller passes none lets the code below use e without null
  // checks.
  DbError& e = err ? *err : local;
  e.Clear();
  PaymentRecord& r = Rec_Payment;
  const auto told = [&]() {
    Msg_Box(QStringLiteral("현금영수증 승인내역 작성에 실패했습니다.\r\n\r\n") + Approval_Facts(r) +
                QStringLiteral("\r\n\r\n이 승인 내역을 따로 적어 두세요.\r\n") + e.text,
            vbOKOnly | vbCritical);
    return PaymentWrite::Failed;
  };
  int before = 0;
  // Tells a full date from a failed write, since store returns false for both.
  bool full = false;
  // The row under the next number of its date, taken while this write holds the file: no other desk
  // can take it meanwhile. false with err filled on failure; false with err empty when the date is full.
  const auto store = [&](Database& db, DbError* err2) {
    // This lambda can run twice, first in the joint write and then in the write alone. It
    // therefore works out the count, the number and the key afresh each time, and nothing from a
    // rolled-back first run is relied on.
    if (!Ensure_Table(db, err2)) return false;
    QString same = QStringLiteral("SELECT count(*) FROM payment WHERE code = ? AND YMD = ?");
    QVariantList args{r.code, r.YMD};
    if (sameReceipt) {
      same += QStringLiteral(" AND HNo = ?");
      args << r.HNo;
    }
    // Counted before the insert, so the new row is not among them and a count above zero means an
    // earlier approval.
    before = db.Scalar(same, args, err2).toInt();
    if (err2->Failed()) return false;
    const int highest = Highest_Seq(db, r.YMD, err2);
    if (err2->Failed()) return false;
    // With 9998 as the highest, the new row still gets 9999; only the one after that is refused.
    if (highest >= kLastNumber) {
      full = true;
      return false;
    }
    // the row's own number; TradeNO stays the number the service was sent (another desk may have
    // stored under that key meanwhile), so a cancellation sends what was approved
    r.Seq = highest + 1;
    r.Key = Key_Of(r.YMD, sep, r.Seq);
    QStringList names, marks;
    for (const char* c : kColumns) {
      // The names are quoted because Key is also an SQL keyword.
      names << QStringLiteral("\"%1\"").arg(QString::fromLatin1(c));
      marks << QStringLiteral("?");
    }
    return db.Exec(QStringLiteral("INSERT INTO payment (") + names.join(", ") + QStringLiteral(") VALUES (") +
                       marks.join(", ") + ")",
                   Row_Values(r), err2);
  };
  bool stored = false;
  // the receipt's mark in the same write, over both files
  if (mark && !Trim(mark->hdate).isEmpty() && QFileInfo::exists(Path_Local(mark->path))) {
    // Creates the payment file when it is missing, so that both files exist before the joint
    // write. The returned handle is dropped at once.
    if (!QFileInfo::exists(Path_Local(Payment_DbPath()))) Database::Open(Payment_DbPath(), Database::Create, &e);
    DbError je;
    // The order of the paths fixes the schema names: the first is the payment file and the second,
    // used in the UPDATE, the receipts file. A blank chart number in the mark switches the patient
    // check off. An UPDATE that matches no receipt is still a success, so the approval is stored
    // without a mark.
    stored = Joint_Transact({Payment_DbPath(), mark->path},
                            [&](Database& db, const QStringList& schemas, DbError* err2) {
                              return store(db, err2) &&
                                     db.Exec(QStringLiteral("UPDATE ") + schemas.value(1) +
                                                 QStringLiteral(".Incmnh SET hgb = '10', paykey = ? WHERE HDate = ? AND HCount = ?"
                                                                " AND (coalesce(?, '') = '' OR trim(hpno) = ?)"),
                                             {Trim(r.code), Trim(mark->hdate), mark->hcount, Trim(mark->chartNo),
                                              Trim(mark->chartNo)},
                                             err2);
                            },
                            &je);
    // Whatever went wrong in the joint attempt is dropped, so err speaks only of the write that
    // decides the result.
    e.Clear();
  }
  // A date found full in the joint write is full here too, so no second attempt is made.
  if (!stored && !full) {
    std::unique_ptr<Database> db = Database::Open(Payment_DbPath(), Database::Create, &e);
    // The transaction starts before the highest number is read. Reading it first would let two
    // desks work out the same next number.
    const bool ok = db && db->Begin(&e) && store(*db, &e) && db->Commit(&e);
    // Begin itself may have failed, and then there is nothing to roll back.
    if (!ok && db && db->InTransaction()) db->Rollback();
    if (!ok && !full) return told();
  }
  if (full) {
    Msg_Box(QStringLiteral("이 날짜의 현금영수증 일련번호(9999)가 다 찼습니다. 승인 내역을 저장하지 못했습니다.\r\n\r\n") +
                Approval_Facts(r) + QStringLiteral("\r\n\r\n이 승인 내역을 따로 적어 두세요."),
            vbOKOnly | vbCritical);
    return PaymentWrite::Full;
  }
  // The new row is already committed, so this box only informs and its answer changes nothing.
  if (before > 0) {
    Msg_Box(QStringLiteral("이 환자의 같은 날짜에 현금영수증 승인이 이미 있습니다.\r\n새 승인도 저장했습니다. "
                           "두 건의 승인 중 하나를 취소해야 하는지 확인하세요.\r\n\r\n") +
                Approval_Facts(r),
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return PaymentWrite::Second;
  }
  return PaymentWrite::Stored;
}

bool Payment_DeleteApproval(const QString& chartNo, bool* deleted, DbError* err, const ReceiptMark* unmark) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  if (deleted) *deleted = false;
  // Without a file there is no row to delete, which counts as done with *deleted false.
  if (Db_Missing()) return true;
  // Kept outside the lambda because *deleted is worked out from it only after the transaction has
  // gone through.
  QVariant rowid;
  // the first matching row only, as the approval names one receipt
  const auto erase = [&](Database& db, const QString& schema, DbError* err2) {
    // The table is named with its schema because the joint write has two files open on one
    // connection; the write alone passes "main".
    rowid = db.Scalar(QStringLiteral("SELECT rowid FROM ") + schema +
                          QStringLiteral(".payment WHERE code = ? AND trim(Approvalno) = ? AND "
                                         "trim(ApprovalDate) = ? ORDER BY rowid LIMIT 1"),
                      {Trim(chartNo), Trim(Rec_Payment.Approvalno), Trim(Rec_Payment.ApprovalDate)}, err2);
    if (err2->Failed()) return false;
    // A row that is already gone counts as success, so the joint write still goes on to clear the
    // receipt's mark.
    return rowid.isNull() ||
           db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".payment WHERE rowid = ?"), {rowid}, err2);
  };
  // the receipt's mark cleared in the same write, over both files
  if (unmark && !Trim(unmark->hdate).isEmpty() && QFileInfo::exists(Path_Local(unmark->path)) &&
      QFileInfo::exists(Path_Local(Payment_DbPath()))) {
    DbError je;
    const bool joint = Joint_Transact({Payment_DbPath(), unmark->path},
                                      [&](Database& db, const QStringList& schemas, DbError* err2) {
                                        return erase(db, schemas.value(0), err2) &&
                                               db.Exec(QStringLiteral("UPDATE ") + schemas.value(1) +
                                                           QStringLiteral(".Incmnh SET hgb = '', paykey = '' "
                                                                          "WHERE HDate = ? AND HCount = ? "
                                                                          "AND (coalesce(?, '') = '' OR trim(hpno) = ?)"),
                                                       {Trim(unmark->hdate), unmark->hcount, Trim(unmark->chartNo),
                                                        Trim(unmark->chartNo)},
                                                       err2);
                                      },
                                      &je);
    if (joint) {
      if (deleted) *deleted = !rowid.isNull();
      return true;
    }
    // the receipts file held or damaged: the row is deleted alone (the service cancelled it), and the
    // caller's own unmarking afterwards tells what it cannot write
  }
  // erase looks the row up again here, so a rowid found in the failed joint write is not reused.
  auto db = Database::Open(Payment_DbPath(), Database::ReadWrite, &e);
  if (!db || !db->Begin(&e)) return false;
  if (!erase(*db, QStringLiteral("main"), &e)) {
    db->Rollback();
    return false;
  }
  if (!db->Commit(&e)) {
    db->Rollback();
    return false;
  }
  if (deleted) *deleted = !rowid.isNull();
  return true;
}

// Uses a single UPDATE, which SQLite applies whole or not at all, so no transaction is opened.
bool Payment_MoveReceiptNo(const QString& chartNo, const QString& from, const QString& to, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  auto db = Database::Open(Payment_DbPath(), Database::ReadWrite, &e);
  if (!db) return false;
  // A row whose HNo is null is treated as blank, so a blank from finds it as well.
  if (!db->Exec(QStringLiteral("UPDATE payment SET HNo = ? WHERE rowid = (SELECT rowid FROM payment WHERE code = ? AND "
                               "trim(Approvalno) = ? AND trim(ApprovalDate) = ? AND trim(coalesce(HNo, '')) = ? "
                               "ORDER BY rowid LIMIT 1)"),
                {to, Trim(chartNo), Trim(Rec_Payment.Approvalno), Trim(Rec_Payment.ApprovalDate), Trim(from)}, &e))
    return false;
  // Matching no row is not an SQL error, so the number of changed rows decides. In that case the
  // result is false while err stays empty.
  return db->Changes() == 1;
}

bool Payment_Find(const QString& chartNo, const QString& ymd, QString* hno, PaymentFound* out, bool cashOnly) {
  *out = PaymentFound{};
  if (Db_Missing()) return false;
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  return db && Payment_Find(*db, chartNo, ymd, hno, out, cashOnly);
}

// Conditions and bound values are appended in step, so the placeholders keep their order. With a
// date and a blank receipt number the query has two placeholders, code and YMD.
bool Payment_Find(Database& db, const QString& chartNo, const QString& ymd, QString* hno, PaymentFound* out,
                  bool cashOnly) {
  *out = PaymentFound{};
  QString sql = QStringLiteral("SELECT Approvalno, ApprovalDate, TradePrice, HNo FROM payment WHERE code = ?");
  QVariantList args{Trim(chartNo)};
  if (cashOnly) sql += QStringLiteral(" AND SentenceKind = '0200' AND TradeKind = '900'");
  const QString receipt = hno ? Trim(*hno) : QString();
  if (!receipt.isEmpty()) {
    sql += QStringLiteral(" AND HNo = ?");
    args << receipt;
  }
  if (!Trim(ymd).isEmpty()) {
    sql += QStringLiteral(" AND YMD = ?");
    args << Trim(ymd);
  } else {
    // Dates are yyyymmdd text, so descending text order puts the newest first, and only the first
    // row is read.
    sql += QStringLiteral(" ORDER BY YMD DESC");
  }
  Query q(db, sql);
  q.BindAll(args);
  if (!q.Next()) return false;
  out->approvalNo = Trim(q.Value(0).toString());
  out->approvalDate = Trim(q.Value(1).toString());
  out->amount = q.Value(2).toInt();
  // Filled only when the caller passed a blank number to receive it; a null hno asks for no
  // number.
  if (hno && receipt.isEmpty()) *hno = Trim(q.Value(3).toString());
  return true;
}

bool Payment_DayCash(const QString& chartNo, const QString& ymd, PaymentDayCash* out) {
  *out = PaymentDayCash{};
  if (Db_Missing()) return false;
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT Approvalno, TradePrice, TrackData FROM payment WHERE code = ? AND YMD = ? AND "
                              "SentenceKind = '0200' AND TradeKind = '900'"));
  q.BindAll({Trim(chartNo), Trim(ymd)});
  if (!q.Next()) return false;
  out->approvalNo = Trim(q.Value(0).toString());
  out->amount = q.Value(1).toInt();
  // For a 13-character number this cuts off the "=0000" that Payment_FillRequest puts behind it.
  out->id = Payment_Open(q.Value(2).toString()).left(13);
  return true;
}

QString Payment_TradeNo(const QString& chartNo, const QString& approvalNo, const QString& approvalDate) {
  if (Db_Missing()) return QString();
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  if (!db) return QString();
  // Same conditions and row order as Payment_DeleteApproval, so with several matches both take the
  // same row.
  return Trim(db->Scalar(QStringLiteral("SELECT TradeNO FROM payment WHERE code = ? AND trim(Approvalno) = ? AND "
                                        "trim(ApprovalDate) = ? ORDER BY rowid LIMIT 1"),
                         {Trim(chartNo), Trim(approvalNo), Trim(approvalDate)})
                  .toString());
}

QString Payment_TrackId(const QString& chartNo, const QString& approvalNo, const QString& approvalDate) {
  if (Db_Missing()) return QString();
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  if (!db) return QString();
  const QString track = Payment_Open(db->Scalar(QStringLiteral("SELECT TrackData FROM payment WHERE code = ? AND "
                                                               "trim(Approvalno) = ? AND trim(ApprovalDate) = ?"),
                                                {Trim(chartNo), Trim(approvalNo), Trim(approvalDate)})
                                         .toString());
  // "01012345678=0000" gives "01012345678"; text without "=" comes back whole.
  return track.section(QLatin1Char('='), 0, 0);
}

QString Person_CodeId(const QString& index, const QString& key) {
  auto db = Database::Open(Setting_PersonDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return QString();
  // Any index other than "code", in whatever case, is taken as a search by Id.
  const bool byCode = index.compare(QLatin1String("code"), Qt::CaseInsensitive) == 0;
  const QString sql = byCode ? QStringLiteral("SELECT Id FROM person WHERE code = ?")
                             : QStringLiteral("SELECT code FROM person WHERE Id = ?");
  return Trim(db->Scalar(sql, {Trim(key)}).toString());
}

QString Payment_LogPath(const QString& ymd) {
  const QString d = Trim(ymd);
  // Cuts the date by position, so it must be eight digits: 20240305 gives 2024\03\05.log.
  return QStringLiteral("C:\\qel\\현금영수증\\") + d.left(4) + "\\" + d.mid(4, 2) + "\\" + d.mid(6, 2) +
         QStringLiteral(".log");
}

// The six stars are fixed and do not follow the length: "01012345678" becomes "0101234******".
QString Payment_LogMask(const QString& id) { return id.left(7) + QStringLiteral("******"); }

bool Payment_Log(const QString& ymd, const QString& time, const QString& chartNo, const QString& id, const QString& kind,
                 const QString& approvalNo, const QString& result) {
  const QString path = Path_Local(Payment_LogPath(ymd));
  // The first line of a month has no folder yet, and opening a file does not create one.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::Append)) return false;
  // Padding never cuts, so a value longer than its column pushes the later ones to the right.
  const QString line = time.leftJustified(12) + chartNo.leftJustified(14) + "," +
                       Payment_LogMask(id).leftJustified(14) + kind.leftJustified(6) + approvalNo.leftJustified(12) +
                       result + QStringLiteral("\r\n");
  const QByteArray bytes = Cp949_Encode(line);
  // Compared with the encoded size because a Hangul syllable takes two bytes in this code page.
  // The flush brings out write errors that buffering would hold back.
  return f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace qel
