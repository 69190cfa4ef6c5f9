/*
 * Turns the first order page of a visit into the header cells of the fee grid and the Visit_
 * globals, and answers two side questions: a patient's mutual-aid fields and whether a visit
 * issues an outside prescription. Ask_HeadLoad has to run before the statement is totalled,
 * because AskSumPrice_Hap takes the special case and registration kind from the globals and the
 * resident number from the grid. The database readers open their file read-only for each call and
 * report failure through err.
 */
#include "fee/stmt_header.h"

#include "core/app_build.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// A window without a grid is tolerated, so Ask_HeadLoad still fills the globals.
void Put(Spread* g, int row, const QString& text) {
  if (g) g->SetText(row, SumCol_Text, text);
}

QString Int_Text(int v) { return QString::number(v); }

// The claim folder of setting 43, trimmed.
QString Claim_Folder() { return Setting_ClaimFolder(); }


}  // namespace

// Special case gb3 matters only for classes 2 and 8: class 8 with special case 4 gives "5", while
// class 9 gives "2" whatever gb3 is.
QString Stmt_AidKind(int16_t gb1, int16_t gb3) {
  switch (gb1) {
    case 2: case 8:
      if (gb3 == 3) return QStringLiteral("4");
      if (gb3 == 4) return QStringLiteral("5");
      return QStringLiteral("1");
    case 3: case 9: return QStringLiteral("2");
    case 5: case 10: case 11: return QStringLiteral("6");
    case 4: {
      const int kind = static_cast<int>(Setting_InstitutionKindNo());
      return (kind == 4 || kind == 0) ? QStringLiteral("8") : QStringLiteral("6");
    }
    default: return QStringLiteral("0");
  }
}

void Ask_HeadLoad(FeeWindow& win, int16_t nameRequest, const SlipRecord& page) {
  Spread* g = win.SumPriceSpread();
  // Each row is written as it is read: a failure part-way leaves the earlier rows.
  Put(g, SumRow_Johap, page.Johap);
  // The lookup is skipped when the cell already has a name, so a name in place is kept; a failed
  // lookup leaves the cell blank.
  if (nameRequest > 1 && g && Trim(g->RawText(SumRow_JohapName, SumCol_Text)).isEmpty()) {
    const bool claimForm = Trim(win.Name()).toUpper() == FeeWin_Claim.toUpper();
    const QString path = claimForm ? Claim_Folder() + QStringLiteral("\\johap.mdb") : Db_Johap + QStringLiteral(".mdb");
    if (Find_Data(11, Trim(page.Johap), path, 1)) Put(g, SumRow_JohapName, Trim(Rec_Johap.Nm));
  }
  Put(g, SumRow_JohapBun, Int_Text(page.Johap_Bun));
  Put(g, SumRow_BohoSung, page.Boho_Sung);
  Put(g, SumRow_PNm, page.PNm);
  Put(g, SumRow_AidKind, Stmt_AidKind(page.gb[1], page.gb[3]));

  Put(g, SumRow_Nm, page.Nm);
  Put(g, SumRow_Jumin, page.Jumin);
  Visit_Jumin = page.Jumin;
  const QString ymd = Trim(page.YMD);
  // Only an eight-character date is given dashes, 20080401 becoming 2008-04-01; any other length
  // goes to Age_Text unchanged.
  QString dashed = ymd.size() == 8 ? ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + ymd.mid(6, 2) : ymd;
  int32_t days = 0;
  Visit_AgeText = Age_Text(dashed, Trim(page.Jumin), page.gb[3], days);

  Put(g, SumRow_Ga, Int_Text(page.Ga));
  Put(g, SumRow_Gb1, Int_Text(page.gb[1]));
  Put(g, SumRow_YulYek, Int_Text(page.YulYek));
  Put(g, SumRow_Code, page.code);
  Put(g, SumRow_KwanGe, Int_Text(page.KwanGe));
  Visit_Code = Trim(page.code);
  Visit_Gb1 = page.gb[1];
  Visit_Gb2 = page.gb[2];
  Visit_Gb3 = page.gb[3];
  Visit_Gb4 = page.gb[4];
  Visit_Gb5 = page.gb[5];
  // The earlier claim program knows no registration kind.
  if (App_Build != AppBuild::Qel_Ask_200803)
    Visit_Gb6 = ymd < QLatin1String("20080401") ? int16_t(0) : page.gb[6];
}

bool Person_Tt_Read(const QString& chartNo, DbError* err) {
  DbError e;
  auto db = Database::Open(Claim_Folder() + QStringLiteral("\\person.mdb"), Database::ReadOnly, &e);
  if (!db) return Fail(err, e);
  Query q(*db, QStringLiteral("SELECT tt2, tt3 FROM person WHERE code = ?"));
  q.Bind(1, Trim(chartNo));
  if (q.Next()) {
    const QString tt2 = Trim(q.Value(0).toString()), tt3 = Trim(q.Value(1).toString());
    if (!tt2.isEmpty()) Person_Tt2 = tt2;
    if (!tt3.isEmpty()) Person_Tt3 = tt3;
  }
  // Next() returns false both for a missing patient and for a failed read; only this test tells
  // them apart, and a missing patient still counts as success.
  if (q.Error().Failed()) return Fail(err, q.Error());
  return true;
}

// The listed insurance classes accept a wide set of special cases, the others only 19, 26 and 27.
// So class 3 with special case 5 is false, class 6 with 3 is false, and class 6 with 19 is true.
bool OutRx_Issues(int gb1, int gb3) {
  if ((gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16)
    return (gb3 >= 0 && gb3 <= 4) || (gb3 >= 6 && gb3 <= 8) || (gb3 >= 19 && gb3 <= 21) || gb3 == 23 ||
           (gb3 >= 25 && gb3 <= 27);
  return gb3 == 19 || gb3 == 26 || gb3 == 27;
}

bool Slip_IsOutRx(const QString& chartNo, const QString& visitDate, DbError* err) {
  const QString ymd = Date_Plain(visitDate);
  if (ymd.isEmpty()) return false;
  DbError e;
  // Charts are kept in one database per month: 20080415 opens the file ending in 0804.
  auto db = Database::Open(Setting_ChartDb() + ymd.mid(2, 4) + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!db) return Fail(err, e);
  Query q(*db, QStringLiteral("SELECT gb1, gb3 FROM slip WHERE Key = ?"));
  // The key is the plain date, the chart number and "^01", which selects the first page only.
  q.Bind(1, ymd + Trim(chartNo) + QStringLiteral("^01"));
  if (!q.Next()) {
    if (q.Error().Failed()) return Fail(err, q.Error());
    return false;
  }
  const bool qualifies = OutRx_Issues(q.Value(0).toInt(), q.Value(1).toInt());
  return qualifies && Setting_DrugSeparation().startsWith(QLatin1Char('1'));
}

}  // namespace qel
