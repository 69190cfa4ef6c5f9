/*
 * Puts stored claim lines back into the order grid and adds recorded times to their rows.
 * AskLine_Fill takes the fee columns from the master through Rec_Medi and lets the stored page
 * decide columns 1 to 6; SimyaTime_Load finds rows by the codes in column 1, so the lines must be
 * in the grid first.
 */
#include "chart/claim_line.h"

#include "chart/chart_header.h"
#include "chart/visit_load.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/medi_slot.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

bool AskLine_Fill(Spread& order, int row, const SlipRecord& page, int l, const QString& visitDate,
                  const QString& mediDb) {
  const SlipLine& ln = page.Ln[l];
  const QString code = Trim(ln.code);
  QString lookup = code;
  if (!lookup.isEmpty()) {
    const QChar last = lookup.back();
    // One trailing mark is dropped for the lookup alone: "AB12+" is searched as "AB12", while
    // column 1 keeps the full code.
    if (last == QLatin1Char('+') || last == QLatin1Char('-') || QString(last) == Order_MarkChar()) lookup.chop(1);
  }
  if (order.MaxRows() < row) order.SetMaxRows(row);
  bool ok = true;
  // The colour rule reads the stored code in column 1.
  order.SetText(row, 1, code);
  if (!lookup.isEmpty() && Find_Data(15, lookup, mediDb, 1)) {
    const int s = Medi_SlotOn(Rec_Medi, visitDate).n;
    const QString nm = Trim(Rec_Medi.nmk[s]);
    order.SetText(row, 2, nm.isEmpty() ? Trim(Rec_Medi.nme[s]) : nm);
    OrderLine_FillLoaded(order, row, visitDate);
  } else if (Data_Err.Failed()) {
    ok = false;
  }
  // Written again after the master's fill, so the stored values win over any it put in these
  // columns.
  order.SetText(row, 1, code);
  order.SetText(row, 2, Trim(ln.nm));
  order.SetText(row, 3, QString::number(ln.dos));
  order.SetText(row, 4, QString::number(ln.day));
  order.SetText(row, 5, Trim(ln.yb));
  order.SetText(row, 6, QString::number(ln.sw));
  return ok;
}

void SimyaTime_Load(Spread& order, const QString& chartNo, const QString& dateBox) {
  const QString path = Setting_ClaimDb() + QStringLiteral("_tj.mdb");
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT row_i, ycode_t, tj_t, memo1_t FROM ask_tj WHERE chartno_t = ? AND ymd_t = ?"));
  if (!q.Ok()) return;
  q.BindAll({Trim(chartNo), Trim(dateBox)});
  while (q.Next()) {
    const int wanted = q.Value(0).toInt();
    const QString ycode = Trim(q.Value(1).toString()).toLower();
    if (Trim(q.Value(2).toString()) != QLatin1String("simyatime")) continue;
    int count = 0;
    for (int r = 2; r <= order.MaxRows(); ++r) {
      const QString code = Trim(order.GetText(r, 1)).toLower();
      if (code.isEmpty()) continue;
      // row_i counts coded rows from row 2 on, skipping blanks: with codes in rows 2, 4 and 5,
      // ordinal 2 is row 4. If the code there differs, nothing is written.
      if (++count != wanted) continue;
      if (code == ycode) order.SetText(r, 28, q.Value(3).toString());
      break;
    }
  }
}

}  // namespace qel
