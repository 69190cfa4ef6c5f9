/*
 * Works out what a same-day repeat visit still owes and turns stored claim memos into remark lines
 * for the prescription. The two functions share no state. The first reads a grid and may ask the
 * user, leaving the amount to the caller; the second reads the memo database and adds to the
 * shared Ps_NoteLines, so it has to run before the prescription is printed.
 */
#include "desk/settlement/same_day.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_globals.h"
#include "desk/settlement/price_model.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Plain_Number(double v) { return QString::number(v, 'f', 0); }

}  // namespace

float SameDay_Difference(float amount, const Spread& amounts, const QString& visitDate, const QString& patientName) {
  // Dashes go from both sides, so 2024-03-05 and 20240305 match and text order is date order.
  const QString visit = Trim(visitDate).remove(QLatin1Char('-'));
  double earlier = 0;
  bool seen = false;
  for (int r = 7; r <= amounts.MaxRows(); ++r) {
    const QString date = Trim(amounts.GetText(r, 1)).remove(QLatin1Char('-'));
    if (date > visit) continue;
    if (date == visit) {
      earlier = Cell_Amount(amounts, r, 2);
      seen = true;
    }
    // Only the first row not later than the visit counts; an older date there ends the search with
    // nothing found.
    break;
  }
  if (!seen || earlier == 0) return amount;
  const QString gap = "\r\n\r\n";
  const QString text = QStringLiteral("환자 '") + patientName + QStringLiteral("'의 당일수납이 있습니다.") + gap +
                       QStringLiteral(" 전 수납금액 ") + Plain_Number(earlier) + QStringLiteral("원") + gap +
                       QStringLiteral(" 현 수납금액 ") + Plain_Number(amount) + QStringLiteral("원") + gap +
                       QStringLiteral(" 차액 금액 ") + Plain_Number(double(amount) - earlier) +
                       QStringLiteral("원 만 수납할까요?");
  // With 12000 now and 5000 earlier, Yes returns 7000; with 3000 now it returns -2000, so callers
  // must accept a negative amount.
  if (Msg_Box(text, vbQuestion + vbYesNo, QStringLiteral("두번이상 진료로 인한 수납금액 차액 안내")) == vbYes)
    return float(double(amount) - earlier);
  return amount;
}

bool Ps_DurNoteLines(const QString& chartNo, const QString& visitDate, DbError* err) {
  auto db = Database::Open(Setting_ClaimDb() + QStringLiteral("_memo.mdb"), Database::ReadOnly, err);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT memocode_t, memo1_t, memo2_t, memo5_t, memo6_t, sorttag FROM ask_memo "
                              "WHERE chartno_t = ? AND ymd_t = ? ORDER BY memocode_t, sorttag"));
  q.BindAll({Trim(chartNo), Trim(visitDate)});
  QStringList lines;
  QString lastTag;
  while (q.Next()) {
    const QString code = Trim(q.Value(0).toString());
    const QString memo2 = Trim(q.Value(2).toString());
    if (code == QLatin1String("MT017")) {
      QString line = QStringLiteral("배수처방:") + Trim(q.Value(1).toString()) + QStringLiteral(",") + memo2;
      if (memo2 == QLatin1String("A")) line += QStringLiteral("(용량조절)");
      else if (memo2 == QLatin1String("B")) line += QStringLiteral("(자가조절)");
      else if (memo2 == QLatin1String("C")) line += QStringLiteral("(투여시기)");
      else if (memo2 == QLatin1String("E")) line += QStringLiteral("(기타고려)");
      lines << line;
    } else if (code == QLatin1String("JT0111")) {
      // Rows come sorted by tag within a code, so comparing with the previous tag is enough to
      // print each pair once.
      const QString tag = q.Value(5).toString();
      if (tag != lastTag) {
        const QString memo5 = q.Value(3).toString();
        lines << QStringLiteral("병용금기<") + Str_CutByte(memo5, 22);
        lines << Str_MidByte(memo5, 23, 0) + QStringLiteral(">");
      }
      lastTag = tag;
    } else if (code == QLatin1String("JT0112")) {
      lines << QStringLiteral("연령금기 ") + Str_CutByte(q.Value(4).toString(), 22);
    } else if (code == QLatin1String("JT0113")) {
      lines << QStringLiteral("급여중지 ") + Str_CutByte(q.Value(4).toString(), 22);
    }
  }
  // Next() also ends the loop on a failed read, so the error is checked before the collected lines
  // reach Ps_NoteLines.
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return false;
  }
  Ps_NoteLines << lines;
  return true;
}

}  // namespace qel
