/*
 * Answers two questions about an inpatient stay from the clinic's databases. Findipinf picks the
 * admission row covering a visit and leaves it in shared globals, while IpSlip_Load walks the
 * monthly chart files and collects distinct dates that have a qualifying drug line, judging each
 * line by fee-master classes cached for that call. The second takes its patient from Visit_Code,
 * not from the episode found by the first. Both give their empty answer on a failed read too, so
 * only err tells "none" from "could not be read".
 */
#include "fee/inpatient_days.h"

#include <QHash>
#include <QSet>
#include <array>
#include <memory>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/record_layout.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/medi_slot.h"
#include "platform/db/database.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


QString Text_Of(const Query& q, const char* col) { return Trim(q.Value(QString::fromLatin1(col)).toString()); }

// Copies the columns of the current row that the file has into Rec_IpInf.
void Read_IpInf(const Query& q) {
  // A column the file lacks keeps whatever the record already held, so Rec_IpInf must be cleared
  // before this runs.
  for (const LayoutColumn& c : Layout_Columns(IpInf_Layout)) {
    const int at = q.ColumnIndex(c.name);
    if (at >= 0) Layout_ReadValue(c, &Rec_IpInf, q.Value(at));
  }
}

// The classes of a fee-master row that decide whether a line counts: br2 and br4 of the slot in force
// on a date.
struct MediClasses {
  bool found = false;
  // Index 0 stays unused, so a slot number indexes all three arrays directly.
  std::array<QString, 6> jk{};  // slots 1..5
  std::array<int16_t, 6> br2{}, br4{};
};

// The fee master read once per code for the whole count.
class MediLookup {
 public:
  // Must succeed before Get is called, since Get uses q_ without testing it.
  bool Open(DbError* err) {
    DbError e;
    db_ = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly, &e);
    if (!db_) return Fail(err, e);
    dated_ = Medi_Ver == 2;
    q_ = std::make_unique<Query>(*db_, QStringLiteral("SELECT * FROM medi WHERE code = ?"));
    if (!q_->Ok()) return Fail(err, q_->Error());
    return true;
  }
  // False with err filled on a failing read.
  bool Get(const QString& code, MediClasses& out, DbError* err) {
    if (auto it = cache_.constFind(code); it != cache_.constEnd()) {
      out = *it;
      return true;
    }
    MediClasses m;
    q_->Reset();
    q_->Bind(1, code);
    if (q_->Next()) {
      m.found = true;
      for (int s = 1; s <= 5; ++s) {
        m.jk[size_t(s)] = Trim(q_->Value(QStringLiteral("jk%1").arg(s)).toString());
        // With dated classes slot 3 reads br23 and br43; otherwise the single br2 and br4 are
        // copied into all five slots, so callers index by slot either way.
        const QString b2 = dated_ ? QStringLiteral("br2%1").arg(s) : QStringLiteral("br2");
        const QString b4 = dated_ ? QStringLiteral("br4%1").arg(s) : QStringLiteral("br4");
        m.br2[size_t(s)] = static_cast<int16_t>(q_->Value(b2).toInt());
        m.br4[size_t(s)] = static_cast<int16_t>(q_->Value(b4).toInt());
      }
    } else if (q_->Error().Failed()) {
      return Fail(err, q_->Error());
    }
    // A code without a row is cached as not found and is not queried again; a failed read has
    // already returned and is never cached.
    cache_.insert(code, m);
    out = m;
    return true;
  }

 private:
  // Declared before q_, so the query is destroyed before the database it was made on.
  std::unique_ptr<Database> db_;
  std::unique_ptr<Query> q_;
  QHash<QString, MediClasses> cache_;
  bool dated_ = false;
};

bool Counted_Class(int bun) {
  return bun == 12 || bun == 13 || (bun >= 16 && bun <= 21) || (bun >= 23 && bun <= 39) || bun == 65;
}

// Whether line `bun` with fee-master br2 is a drug that goes on the outside prescription (the rule of
// the point-based calculation's line preparation, with the injection rule from setting 385).
bool Rx_Drug(int bun, int br2, const QString& ymd) {
  bool rx = br2 < 16 || br2 > 27;
  const QString injStart = Date_Plain(Setting_InjectionInFrom());
  if (!injStart.isEmpty() && ymd >= injStart) {
    // From the start date on, an injection line (bun 16 to 21) with br2 30 turns from true to
    // false, while 28 keeps its true. The test for 29 comes last so that it overrides this one.
    if (bun >= 16 && bun <= 21 && br2 != 28) rx = false;
    if (br2 == 29) rx = true;
  }
  return rx;
}

}  // namespace

bool Findipinf(const QString& chartNo, const QString& visitDate, DbError* err) {
  Err_Proc = QStringLiteral("Findipinf");
  Clear_IpInf();
  // Every episode value goes: none of another patient's episode may stay behind.
  IpInf_Inil.clear();
  IpInf_Outil.clear();
  IpInf_Officenm.clear();
  IpInf_Balil.clear();
  IpInf_Startil.clear();
  IpInf_Chirokulga = IpInf_Jinkulga = IpInf_Tn2 = 0;

  const QString ymd = Date_Plain(visitDate);
  DbError e;
  auto db = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!db) return Fail(err, e);
  // The first covering row wins, so the order decides between overlapping admissions. The cast
  // sorts number 9 before 10, which text order would reverse.
  Query q(*db, QStringLiteral("SELECT * FROM ipinf WHERE code = ? AND bun <> 0 "
                              "ORDER BY inil, CAST(No AS INTEGER), No"));
  q.Bind(1, Trim(chartNo));
  while (q.Next()) {
    const QString inil = Text_Of(q, "inil");
    if (inil.isEmpty() || inil > ymd) continue;
    // Dates compare as yyyymmdd text. An empty choendil sorts before the visit date, so a row
    // without a period end is passed over.
    if (Text_Of(q, "chostartil") > ymd || Text_Of(q, "choendil") < ymd) continue;
    Read_IpInf(q);
    IpInf_Inil = Trim(Rec_IpInf.Inil);
    IpInf_Outil = Trim(Rec_IpInf.Outil);
    IpInf_Officenm = Trim(Rec_IpInf.Officenm);
    IpInf_Balil = Trim(Rec_IpInf.Balil);
    IpInf_Startil = Trim(Rec_IpInf.Startil);
    IpInf_Chirokulga = Rec_IpInf.Chirokulga;
    IpInf_Jinkulga = Rec_IpInf.Jinkulga;
    IpInf_Tn2 = Rec_IpInf.tn[2];
    if (!Ip_KeepPeriod) {
      Stmt_StartDate = Trim(Rec_IpInf.ChoStartil);
      Stmt_EndDate = Trim(Rec_IpInf.ChoEndil);
    }
    return true;
  }
  // Next also returns false on a failure, so the error is tested before the answer becomes "no
  // admission".
  if (q.Error().Failed()) return Fail(err, q.Error());
  return false;
}

int16_t IpSlip_Load(const QString& fromDate, const QString& toDate, DbError* err) {
  const QString from = Date_Plain(fromDate), to = Date_Plain(toDate);
  // A malformed or reversed period gives 0 with err untouched.
  if (from.size() != 8 || to.size() != 8 || from > to) return 0;
  MediLookup medi;
  if (!medi.Open(err)) return 0;

  const QString chartNo = Trim(Visit_Code);
  const QString prefix = Setting_ChartDb();
  QSet<QString> days;
  int year = from.left(4).toInt(), month = from.mid(4, 2).toInt();
  const int lastYear = to.left(4).toInt(), lastMonth = to.mid(4, 2).toInt();
  // Walks whole months across a year end: 20231215 to 20240110 tries 2312, then 2401. The query's
  // date bounds trim the first and last month.
  while (year < lastYear || (year == lastYear && month <= lastMonth)) {
    const QString yymm = QStringLiteral("%1%2").arg(year % 100, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    // Advances before the skip below; otherwise a missing month file would repeat the loop
    // forever.
    if (++month > 12) month = 1, ++year;
    const QString path = prefix + yymm + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    if (!db) return Fail(err, e), int16_t(0);
    Query q(*db, QStringLiteral("SELECT * FROM slip WHERE code = ? AND ymd >= ? AND ymd <= ? "
                                "AND gb1 IN (6, 7, 8, 9, 10, 11, 13, 15, 17) ORDER BY ymd, No"));
    q.BindAll({chartNo, from, to});
    while (q.Next()) {
      const QString ymd = Text_Of(q, "ymd");
      // A date counts once, whichever of its pages and lines qualifies (also the last of the month).
      if (days.contains(ymd)) continue;
      const int gb3 = q.Value(QStringLiteral("gb3")).toInt();
      const bool outsideKind = gb3 == 19 || gb3 == 26 || gb3 == 27;
      for (int i = 1; i <= 30; ++i) {
        const QString n = QString::number(i);
        const int bun = q.Value(QStringLiteral("bun") + n).toInt();
        if (!Counted_Class(bun)) continue;
        // Days are read as a fraction, so half a day still counts.
        if (q.Value(QStringLiteral("sw") + n).toInt() != 0 || !(q.Value(QStringLiteral("day") + n).toDouble() > 0)) continue;
        const QString code = Trim(q.Value(QStringLiteral("code") + n).toString());
        if (code.isEmpty()) continue;
        MediClasses m;
        if (!medi.Get(code, m, err)) return 0;
        if (!m.found) continue;
        const int slot = Medi_SlotOfDateTexts(m.jk, ymd);
        // Slot 0 means all the item's dated slots begin after the page's date, so the line cannot
        // qualify.
        if (!slot) continue;
        const int br2 = m.br2[size_t(slot)], br4 = m.br4[size_t(slot)];
        if (br4 != 3 || br2 == 1) continue;
        // A drug of an inpatient outside prescription is not dispensed here.
        if (outsideKind && Rx_Drug(bun, br2, ymd)) continue;
        // Only a qualifying line records the date, so a page without one leaves later pages of
        // that date to be tried.
        days.insert(ymd);
        break;
      }
    }
    // Days already collected from earlier months are dropped, so a partial count is never
    // returned.
    if (q.Error().Failed()) return Fail(err, q.Error()), int16_t(0);
  }
  return static_cast<int16_t>(days.size());
}

}  // namespace qel
