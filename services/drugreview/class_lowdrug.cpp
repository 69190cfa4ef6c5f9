/*
 * Loads the lowdrug table into memory as trimmed text rows and answers lookups on them by claim
 * code and date. Read keeps the rows in the order its query sorts them, and Search depends on that
 * order, because it stops at the first matching entry that has started. Row numbers count from 1
 * and pass from Search straight into Rec_Text, so 0 can mean that nothing was found. The reason
 * table lives beside the list and is untouched by Read and Clear.
 */
#include "services/drugreview/class_lowdrug.h"

#include <algorithm>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"

namespace qel {

namespace {
// A price column as a number turned back into text (1500.0 reads "1500").
QString LowDrug_NumberText(const QVariant& v) { return QString::number(Val(Trim(v.toString())), 'g', 15); }
}  // namespace

// The max matters for a path shorter than four characters: left() with a negative count returns
// the whole string, while 0 leaves just the file name.
QString LowDrug_Path() { return Db_Medi.left(std::max<qsizetype>(0, Db_Medi.size() - 4)) + QStringLiteral("LowDrug.mdb"); }

Class_LowDrug& LowDrug_Shared() {
  static Class_LowDrug list;
  return list;
}

bool Class_LowDrug::Read(DbError* err) {
  // Clearing comes first so that each early return below leaves an empty list and not the rows of
  // an earlier load.
  Clear();
  const QString path = LowDrug_Path();
  if (!File_Exists(path)) return true;
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) {
    if (err) *err = e;
    return false;
  }
  Query q(*db, QStringLiteral("SELECT * FROM lowdrug ORDER BY sicode, licode, apdate DESC"));
  if (!q.Ok()) {
    if (err) *err = q.Error();
    return false;
  }
  const auto text = [&q](const char* name) { return Trim(q.Value(QString::fromLatin1(name)).toString()); };
  while (q.Next()) {
    // Col starts at 1, so the array has one extra element and index 0 stays empty.
    std::array<QString, Last + 1> r{};
    r[Seq] = text("Seq");
    r[CompNm] = text("compNm");
    r[SiCode] = text("sicode").toUpper();
    r[SiName] = text("siname");
    r[SStand] = text("sStand");
    r[SUnit] = text("sunit");
    r[SUpper] = LowDrug_NumberText(q.Value(QStringLiteral("sUpper")));
    r[LiCode] = text("licode");
    r[LiName] = text("liname");
    r[LStand] = text("lstand");
    r[LUnit] = text("lunit");
    r[LUpper] = LowDrug_NumberText(q.Value(QStringLiteral("lUpper")));
    r[ApDate] = text("apDate");
    r[DelDate] = text("delDate");
    r[SFull] = Trim(r[SiName] + QLatin1Char(' ') + r[SStand] + r[SUnit]);
    r[LFull] = Trim(r[LiName] + QLatin1Char(' ') + r[LStand] + r[LUnit]);
    rows_.push_back(std::move(r));
  }
  return true;
}

int Class_LowDrug::Search(const QString& claimCode, const QString& date) const {
  const QString code = Trim(claimCode).toUpper();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const auto& r = rows_[i];
    // Dates are compared as text, which sorts correctly for yyyymmdd. With entries from 20200101
    // and 20180101 and the date 20190615, the first is passed over and the second decides.
    if (r[SiCode] != code || r[ApDate] > date) continue;
    // the first entry already started decides: one deleted on or before the date is no longer valid
    if (r[DelDate].size() == 8 && r[DelDate] <= date) return 0;
    return int(i) + 1;
  }
  return 0;
}

QString Class_LowDrug::Rec_Text(int col, int32_t row) const {
  // Search's 0 falls out here too, so its result can be passed on unchecked and gives an empty
  // text.
  if (row < 1 || row > Cnt() || col < 1 || col > Last) return QString();
  return rows_[size_t(row - 1)][size_t(col)];
}

QString Class_LowDrug::Rec_Rlt_Text(int32_t col, int16_t row) const {
  if (row < 1 || row > RLT_Cnt() || col < 1 || col > 3) return QString();
  return rlt_[size_t(row - 1)][size_t(col)];
}

void Class_LowDrug::SetRec_Rlt_Text(int32_t col, int16_t row, const QString& text) {
  if (row < 1 || col < 1 || col > 3) return;
  // Rows skipped over by the resize exist with empty cells: writing row 3 of an empty table also
  // creates rows 1 and 2.
  if (row > RLT_Cnt()) rlt_.resize(size_t(row));
  rlt_[size_t(row - 1)][size_t(col)] = text;
}

}  // namespace qel
