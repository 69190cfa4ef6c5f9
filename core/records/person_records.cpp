/*
 * Describes the columns of person, visit, balance, reservation, schedule and payment records, and
 * adds a payment row to its database. Column rules may depend on the table part, the build or a
 * date condition, so one member can have several entries. The layouts bind these rules to global
 * records, which callers fill beforehand: Payment_AddRow takes no row argument and stores what
 * Rec_Payment holds at that moment. Card_MaskNumber reduces card track text to a number with its
 * middle digits starred.
 */
#include "core/records/person_records.h"

#include <iterator>

#include "platform/db/database.h"

namespace qel {
namespace person_records_local {

using enum ColWrite;
using enum ColRead;
using enum ColCond;
using enum ColBuild;

using P = PersonRecord;
// A member is repeated where its rules differ. code belongs to both parts but is read from the
// main one only, and Nm is 12 or 40 wide depending on the build. The Range entries split an array:
// gb(1) to gb(5) are in the main part and gb(6) in the sub part, while tt(5) has another write
// mode than tt(1) to tt(4). Keep such ranges free of gaps and overlaps. LastYMD is never read
// back, so a find does not bring its stored value into Rec_Person.
constexpr ColDesc kPerson[] = {
    Txt<P, &P::code>("code", 15, AsIs).InPart(kPartMain),
    Txt<P, &P::code>("code", 15, AsIs).InPart(kPartSub).Reads(Never),
    Txt<P, &P::YMD>("YMD", 8, AsIs),
    Txt<P, &P::Nm>("Nm", 12, Fitted).Only(NotAsk0803),
    Txt<P, &P::Nm>("Nm", 40, Fitted).Only(OnlyAsk0803),
    Txt<P, &P::Nm>("Nm", 12, Fitted).InPart(kPartSub).Reads(KeepIfBlank).Only(NotAsk0803),
    Txt<P, &P::Id>("Id", 15, AsIs),
    Txt<P, &P::Tel>("Tel", 20, Fitted),
    Txt<P, &P::Post>("Post", 6, AsIs),
    Txt<P, &P::Addr1>("Addr1", 50, Fitted),
    Txt<P, &P::Addr2>("Addr2", 50, Fitted),
    Num<P, &P::gb>("gb").Range(1, 5),
    Num<P, &P::gb>("gb").Range(6, 6).InPart(kPartSub).Reads(NullZero).Only(NotAsk0803),
    Txt<P, &P::jk>("jk", 8, AsIs),
    Txt<P, &P::jh>("jh", 15, AsIs),
    Txt<P, &P::jhnm>("jhnm", 20, Fitted),
    Txt<P, &P::jhid>("jhid", 15, AsIs),
    Txt<P, &P::pnm>("pnm", 12, Fitted).Only(NotAsk0803),
    Txt<P, &P::pnm>("pnm", 40, Fitted).Only(OnlyAsk0803),
    Txt<P, &P::fm>("fm", 5, AsIs),
    Num<P, &P::jhbr>("jhbr"),
    Txt<P, &P::Mv>("Mv", 60, Fitted),
    Txt<P, &P::Mm>("Mm", 60, Fitted),
    Txt<P, &P::Pid>("Pid", 15, AsIs),
    Num<P, &P::tn>("tn"),
    Txt<P, &P::tt>("tt", 10, Fitted).Range(1, 4),
    Txt<P, &P::tt>("tt", 10, AsIs).Range(5, 5),
    Txt<P, &P::LastYMD>("LastYMD", 8, AsIsNotBlank).Reads(Never),
    Txt<P, &P::EMail>("EMail", 40, AsIs),
    Txt<P, &P::Hpp>("Hpp", 20, AsIs),
    Num<P, &P::Susin>("Susin"),
};

using L = ListRecord;
// gb(6) and Jiwon share one date condition and one build limit, and OdPrice has a year condition
// of its own. A value in these members is therefore not stored for every visit.
constexpr ColDesc kList[] = {
    Txt<L, &L::Key>("Key", 25, AsIs),
    Txt<L, &L::code>("code", 15, AsIs),
    Txt<L, &L::YMD>("YMD", 8, AsIs),
    Txt<L, &L::Id>("Id", 15, AsIs),
    Txt<L, &L::Nm>("Nm", 12, Fitted),
    Num<L, &L::gb>("gb").Range(1, 5),
    Num<L, &L::gb>("gb").Range(6, 6).If(Ymd20080401).Only(NotAsk0803),
    Num<L, &L::Nw>("Nw"),
    Txt<L, &L::Tme>("Tme", 8, AsIs),
    Num<L, &L::TPrice>("TPrice"),
    Num<L, &L::TotPrice>("TotPrice"),
    Num<L, &L::BPrice>("BPrice"),
    Num<L, &L::CPrice>("CPrice"),
    Num<L, &L::BiPrice>("BiPrice"),
    Num<L, &L::SPrice>("SPrice"),
    Txt<L, &L::AsCode>("AsCode", 15, AsIs),
    Num<L, &L::sw>("sw"),
    Num<L, &L::tn>("tn"),
    Txt<L, &L::tt>("tt", 10, Fitted),
    Num<L, &L::SHPrice>("SHPrice"),
    Num<L, &L::Dc>("Dc"),
    Num<L, &L::MPrice>("MPrice"),
    Num<L, &L::HPrice>("HPrice"),
    Num<L, &L::IPrice>("IPrice"),
    Num<L, &L::OdPrice>("OdPrice").If(Year2007),
    Num<L, &L::SHPrice_CH>("SHPrice_CH"),
    Num<L, &L::SHPrice_CD>("SHPrice_CD"),
    Num<L, &L::IPrice_CH>("IPrice_CH"),
    Num<L, &L::IPrice_CD>("IPrice_CD"),
    Num<L, &L::Jiwon>("Jiwon").If(Ymd20080401).Only(NotAsk0803),
};

using M = MisuRecord;
// Key, code, YMD and Tme have the same widths as in kList, so these values can pass between the
// two records without being cut.
constexpr ColDesc kMisu[] = {
    Txt<M, &M::Key>("Key", 25, AsIs),
    Txt<M, &M::code>("code", 15, AsIs),
    Txt<M, &M::YMD>("YMD", 8, AsIs),
    Txt<M, &M::Tme>("Tme", 8, AsIs),
    Num<M, &M::BPrice>("BPrice"),
    Num<M, &M::SPrice>("SPrice"),
    Num<M, &M::Dc>("Dc"),
    Num<M, &M::MPrice>("MPrice"),
    Num<M, &M::HPrice>("HPrice"),
    Num<M, &M::IPrice>("IPrice"),
    Num<M, &M::tn>("tn"),
    Txt<M, &M::tt>("tt", 10, Fitted),
};

using V = ReserveRecord;
constexpr ColDesc kReserve[] = {
    Txt<V, &V::Key>("Key", 30, AsIs),
    Txt<V, &V::code>("code", 15, AsIs),
    Txt<V, &V::YMD>("YMD", 8, AsIs),
    Txt<V, &V::Nm>("Nm", 12, Fitted),
    Txt<V, &V::No>("No", 2, AsIs),
    Txt<V, &V::Tme>("Tme", 10, AsIs),
    Txt<V, &V::Mem>("Mem", 50, Fitted),
    Num<V, &V::gb>("gb"),
    Num<V, &V::tn>("tn"),
    Txt<V, &V::tt>("tt", 10, Fitted),
};

using S = ScheduleRecord;
// Mem is 100 wide here but 50 in kReserve, so a text of width 80 fits only this record.
constexpr ColDesc kSchedule[] = {
    Txt<S, &S::Key>("Key", 30, Fitted),
    Txt<S, &S::code>("code", 15, Fitted),
    Txt<S, &S::YMD>("YMD", 8, AsIs),
    Txt<S, &S::Nm>("Nm", 12, Fitted),
    Txt<S, &S::No>("No", 2, AsIs),
    Txt<S, &S::Mem>("Mem", 100, Fitted),
    Num<S, &S::tn>("tn"),
    Txt<S, &S::Tt>("Tt", 10, Fitted),
};

using Y = PaymentRecord;
// TrackData is the one column with the CardMasked write mode; keep that mode if the entry is
// changed, because the member can hold a card's full track. YMD, TradeDate and ApprovalDate are 8,
// 12 and 6 wide and cannot be compared directly as text.
constexpr ColDesc kPayment[] = {
    Txt<Y, &Y::Key>("Key", 28, AsIs),
    Txt<Y, &Y::code>("code", 15, AsIs),
    Txt<Y, &Y::YMD>("YMD", 8, AsIs),
    Num<Y, &Y::Seq>("Seq"),
    Txt<Y, &Y::HNo>("HNo", 20, AsIs),
    Txt<Y, &Y::SentenceKind>("SentenceKind", 4, AsIs),
    Txt<Y, &Y::UnionNO>("UnionNO", 6, AsIs),
    Txt<Y, &Y::TradeKind>("TradeKind", 3, AsIs),
    Txt<Y, &Y::TradeDate>("TradeDate", 12, AsIs),
    Txt<Y, &Y::TradeNO>("TradeNO", 20, AsIs),
    Num<Y, &Y::TradeCount>("TradeCount"),
    Txt<Y, &Y::TrackDataType>("TrackDataType", 1, AsIs),
    Txt<Y, &Y::TrackData>("TrackData", 37, CardMasked),
    Txt<Y, &Y::Quota>("Quota", 2, AsIs),
    Num<Y, &Y::TradePrice>("TradePrice"),
    Num<Y, &Y::ServicePrice>("ServicePrice"),
    Num<Y, &Y::TradeTax>("TradeTax"),
    Txt<Y, &Y::Approvalno>("Approvalno", 8, AsIs),
    Txt<Y, &Y::ApprovalDate>("ApprovalDate", 6, AsIs),
};

}  // namespace person_records_local
using namespace person_records_local;

const RecordLayout Person_Layout{"Rec_Person", &Rec_Person, kPerson, std::size(kPerson)};
const RecordLayout List_Layout{"Rec_List", &Rec_List, kList, std::size(kList)};
const RecordLayout Misu_Layout{"Rec_Misu", &Rec_Misu, kMisu, std::size(kMisu)};
const RecordLayout Reserve_Layout{"Rec_Reserve", &Rec_Reserve, kReserve, std::size(kReserve)};
const RecordLayout Schedule_Layout{"Rec_Schedule", &Rec_Schedule, kSchedule, std::size(kSchedule)};
const RecordLayout Payment_Layout{"Rec_Payment", &Rec_Payment, kPayment, std::size(kPayment)};

void Clear_Person() {
  Layout_Clear(Person_Layout);
  // Must follow the clear, which covers Susin too and would overwrite the 1.
  Rec_Person.Susin = 1;
}
void Clear_List() { Layout_Clear(List_Layout); }
void Clear_Misu() { Layout_Clear(Misu_Layout); }
void Clear_Reserve() { Layout_Clear(Reserve_Layout); }
void Clear_Schedule() { Layout_Clear(Schedule_Layout); }
void Clear_Payment() { Layout_Clear(Payment_Layout); }

// Returns an empty string when no number is found. With 16 digits, "1234-5678-9012-3456" becomes
// "1234-56**-****-3456"; with eight, "12345678" becomes "****5678".
QString Card_MaskNumber(const QString& track) {
  // The card number is the first run of digits (with the blanks or hyphens of a keyed number); a
  // track's field separator ends it, and everything after it is dropped.
  int start = 0;
  // Skips leading marks and letters, such as the "%B" before the number on a first track.
  while (start < track.size() && !track[start].isDigit()) {
    if (track[start] == '=' || track[start] == '^') return QString();  // no number before the separator
    ++start;
  }
  int end = start;
  while (end < track.size() && (track[end].isDigit() || track[end] == '-' || track[end] == ' ')) ++end;
  QString number = track.mid(start, end - start).trimmed();
  // Reached when the text holds no digit at all, since start then equals its length.
  if (number.isEmpty()) return QString();
  int digits = 0;
  for (QChar c : number)
    if (c.isDigit()) ++digits;
  // a full card number keeps its issuer prefix and last four; anything shorter keeps the last four
  const int head = digits >= 13 ? 6 : 0;
  const int tail = 4;
  // Counts digits only, so hyphens and blanks stay in place and do not shift the masked range. For
  // 16 digits, numbers 7 to 12 are starred.
  int seen = 0;
  for (QChar& c : number) {
    if (!c.isDigit()) continue;
    ++seen;
    if (seen > head && seen <= digits - tail) c = QLatin1Char('*');
  }
  return number;
}

// Returns 0 when the row is stored, 1 when a row with the same code and YMD exists, and 9 on a
// database failure. Seq plays no part in the duplicate check, so a second row for that code and
// day is refused whatever its Seq.
int16_t Payment_AddRow(const QString& path, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  // Removes an earlier error from the caller's object, so a return of 1 leaves no old message
  // behind.
  e.Clear();
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) return 9;
  // The count and the insert share one transaction, and each exit after this point must commit or
  // roll back.
  if (!db->Begin(&e)) return 9;
  Query seek(*db, QStringLiteral("SELECT count(*) FROM payment WHERE code = ? AND YMD = ?"));
  seek.Bind(1, Rec_Payment.code);
  seek.Bind(2, Rec_Payment.YMD);
  // A count yields a row even when nothing matches, so no row here means the query failed. The
  // fallback error gives the caller something to report if the query itself names none.
  if (!seek.Next()) {
    e = seek.Error().Failed() ? seek.Error() : DbError{1, QStringLiteral("payment")};
    db->Rollback();
    return 9;
  }
  if (seek.Value(0).toInt() > 0) {
    db->Rollback();
    return 1;
  }
  QStringList names, marks;
  QVariantList values;
  // Name, mark and value are added in the same pass, which keeps each bound value in the position
  // of its column.
  for (const WrittenColumn& c : Layout_WrittenColumns(Payment_Layout, kPartMain)) {
    names << "\"" + c.column->name + "\"";
    marks << QStringLiteral("?");
    values << c.value;
  }
  // Commit runs only if the insert succeeded; a failure of either leads to the rollback, with the
  // cause left in e.
  if (!db->Exec("INSERT INTO payment (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values, &e) ||
      !db->Commit(&e)) {
    db->Rollback();
    return 9;
  }
  return 0;
}

}  // namespace qel
