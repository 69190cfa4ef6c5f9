/*
 * Stores the open visit by turning it into a list of steps that Save_Joint runs as one
 * transaction. ChtWrite decides which rows are written or removed and queues a fill function for
 * each record; the fills load the global records (Rec_DisDay, Rec_ChtDis, Rec_Present, Rec_Slip)
 * from the visit, the diagnosis grid and the gathered order lines. The step that reads the patient
 * file has to come before the order pages, because page 1 takes its claim header from what that
 * step found. The two checks read page 1 of the stored chart, one ahead of a save without order
 * lines, the other after the commit.
 */
#include "chart/chart_write.h"

#include <memory>
#include <vector>

#include "chart/chart_header.h"
#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kSlipTable = 35, kPresentTable = 37, kDisTable = 33, kDisDayTable = 330;
constexpr VbColor kMarkedRow = 33023;

QString PageNo(int p) { return QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')); }
// Date, chart number, "^" and a two-digit page: page 2 of chart 1234 on 20240315 is
// "202403151234^02". The two checks look up the same form with "^01".
QString PageKey(const ChartWriteVisit& v, int p) { return v.date + v.chartNo + QStringLiteral("^") + PageNo(p); }
int16_t Num16(const QString& text) { return CInt(Val(text)); }

// The diagnosis lines of the grid, blank rows skipped: grid row of stored line n.
std::vector<int> Dx_Rows(const Spread& dx) {
  std::vector<int> rows;
  for (int r = 1; r <= 12 && r <= dx.MaxRows(); ++r)
    if (!Trim(dx.GetText(r, 1)).isEmpty()) rows.push_back(r);
  return rows;
}

void Dx_Line(const Spread& dx, int r, DisLine& d, bool dated, const QString& date) {
  d.code = dx.GetText(r, 1).toUpper();
  // The dated list cuts the name to 50 bytes and puts the visit date on the line; the standing
  // list keeps the name whole and the date from column 4 of the grid.
  d.nm = dated ? Str_CutByte(dx.GetText(r, 2), 50) : dx.GetText(r, 2);
  d.ro = Num16(dx.GetText(r, 3));
  d.day = dated ? date : dx.GetText(r, 4);
  d.susul = Num16(dx.GetText(r, 5));
  d.kwa = Num16(dx.GetValue(r, 6));
  d.kulka = Num16(dx.GetValue(r, 7));
  d.tuk = dx.GetText(r, 8);
  d.gb = Num16(dx.GetValue(r, 10));
  d.way = Num16(dx.GetValue(r, 11));
  d.wayy = Num16(dx.GetValue(r, 12));
}

void Fill_DisDay(const ChartWriteVisit& v, const QString& key) {
  // The record is global, so it is cleared first; otherwise lines of the chart written before
  // would remain behind a shorter list.
  Clear_DisDay();
  Rec_DisDay.Key = key;
  Rec_DisDay.code = v.chartNo;
  Rec_DisDay.Sw = QStringLiteral("01");
  Rec_DisDay.YMD = v.date;
  if (!v.dx) return;
  int n = 0;
  for (int r : Dx_Rows(*v.dx)) {
    ++n;
    Dx_Line(*v.dx, r, Rec_DisDay.Dx[n], true, v.date);
    Rec_DisDay.sang[n] = v.dx->GetText(r, 9);
  }
}

void Fill_ChtDis(const ChartWriteVisit& v, const QString& key, const QString& sw) {
  Clear_ChtDis();
  Rec_ChtDis.Key = key;
  Rec_ChtDis.code = v.chartNo;
  Rec_ChtDis.Sw = sw;
  if (!v.dx) return;
  int n = 0;
  for (int r : Dx_Rows(*v.dx)) {
    ++n;
    Dx_Line(*v.dx, r, Rec_ChtDis.Dx[n], false, v.date);
    // The first six lines alone carry sang and the mark; a code cell with the kMarkedRow back
    // colour is stored as "9".
    if (n <= 6) {
      Rec_ChtDis.sang[n] = v.dx->GetText(r, 9);
      if (v.dx->Format(r, 1).backColor == kMarkedRow) Rec_ChtDis.temptext[n] = QStringLiteral("9");
    }
  }
}

// The patient's insurance entry in force on the visit date and the patient's own fields, as the
// patient file holds them inside the visit's write (another desk may have changed them since the
// chart read them); found false when the file has no such patient: the chart's are kept.
struct PageHolder {
  bool found = false;
  int16_t johapBun = 0, kwanGe = 0;
  QString johap, bohoSung, jumin, name, pnm;
};

JointStep Holder_Step(const QString& personPath, const QString& chartNo, const QString& date,
                      std::shared_ptr<PageHolder> out) {
  JointStep s;
  s.path = personPath;
  s.run = [chartNo, date, out](Database& db, const QString& schema, DbError* e) {
    // The result columns are read by position below: Nm is 0, Id is 1, then come six groups of
    // five, so slot k of a group lies at 1, 6, 11, 16, 21 or 26 plus k. For k = 2, jh2 is column
    // 8. A change to this list must change those offsets too.
    QStringList cols{QStringLiteral("Nm"), QStringLiteral("Id")};
    for (const char* f : {"jk", "jh", "jhid", "pnm", "fm", "jhbr"})
      for (int k = 1; k <= 5; ++k) cols << QString::fromLatin1(f) + QString::number(k);
    Query q(db, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + schema +
                    QStringLiteral(".person WHERE code = ?"));
    q.Bind(1, chartNo);
    if (!q.Next()) {
      // A failed read fails the step, whereas a missing patient counts as success and leaves found
      // false, so that Fill_Page keeps the chart's own values.
      if (q.Error().Failed()) {
        *e = q.Error();
        return false;
      }
      return true;
    }
    auto text = [&q](int i) { return Trim(q.Value(i).toString()); };
    Rec_Array<QString, 1, 5> starts;
    for (int k = 1; k <= 5; ++k) starts[k] = text(1 + k);
    const int k = Slot_InEffect(starts, date);
    out->found = true;
    out->name = text(0);
    out->jumin = text(1);
    out->johap = text(6 + k);
    out->bohoSung = text(11 + k);
    out->pnm = text(16 + k);
    out->kwanGe = int16_t(Val(text(21 + k)));
    out->johapBun = int16_t(q.Value(26 + k).toInt());
    return true;
  };
  return s;
}

void Fill_Page(const ChartWriteVisit& v, int p, int pages, const PageHolder& fresh) {
  Clear_Slip();
  Rec_Slip.Key = PageKey(v, p);
  Rec_Slip.code = v.chartNo;
  Rec_Slip.YMD = v.date;
  Rec_Slip.No = PageNo(p);
  for (int i = 0; i < 4; ++i) Rec_Slip.gb[i + 1] = v.gb[size_t(i)];
  // The room of the visit's list row is kept when the setting asks for it and a room is known;
  // otherwise the first two characters of the room setting count.
  Rec_Slip.gb[5] = Setting_SaveKeepsDeptRoomOn() && v.visitGb5 != 0 ? v.visitGb5 : Num16(Setting_Room().left(2));
  Rec_Slip.gb[6] = v.gb[5];
  const ChartTempLine& t = ChartTemp[1];
  for (int k = 1; k <= 30; ++k) {
    // the slots past the last line are the blank slots of the record
    const int i = 30 * (p - 1) + k;
    SlipLine& l = Rec_Slip.Ln[k];
    l.code = t.code[size_t(i)];
    l.nm = t.name[size_t(i)];
    l.dos = t.dos[size_t(i)];
    l.day = t.day[size_t(i)];
    l.yb = t.yb[size_t(i)].Text().left(5);
    l.sw = t.sw[size_t(i)];
    l.bun = t.br1[size_t(i)];
  }
  Rec_Slip.tn[1] = int16_t(pages);
  Rec_Slip.tn[2] = v.marker ? 1 : 0;
  Rec_Slip.tt[1] = QString::number(Calc_Surgery);
  // The claim header is stored on page 1 alone; on later pages these fields stay as Clear_Slip
  // left them.
  if (p != 1) return;
  Rec_Slip.tt[2] = QString::number(Calc_Physio);
  Rec_Slip.DefDay = Trim(v.dayNote).isEmpty() ? Dashed(v.date) : Trim(v.dayNote);
  const int16_t gb1 = v.gb[0];
  const bool f = fresh.found;
  const int16_t johapBun = f ? fresh.johapBun : v.johapBun;
  // Classes 12 to 15 fix this value themselves, whatever the patient file or the chart holds.
  Rec_Slip.Johap_Bun = gb1 == 12 || gb1 == 13 ? int16_t(7) : gb1 == 14 || gb1 == 15 ? int16_t(8) : johapBun;
  Rec_Slip.Johap = f ? fresh.johap : v.johap;
  Rec_Slip.KwanGe = f ? fresh.kwanGe : v.kwanGe;
  Rec_Slip.Boho_Sung = f ? fresh.bohoSung : v.bohoSung;
  Rec_Slip.Jumin = f ? fresh.jumin : v.jumin;
  // An empty name in the file falls back to the chart's; the other fields are taken from the file
  // even when empty.
  Rec_Slip.Nm = f && !fresh.name.isEmpty() ? fresh.name : v.name;
  Rec_Slip.PNm = f ? fresh.pnm : v.pnm;
  // These amounts come from the last calculation, so it must have been run for this visit before
  // the write.
  const VisitClaimAmounts& a = Visit_Claim;
  Rec_Slip.YulYek = int16_t(a.YulYek);
  Rec_Slip.so[1] = float(a.so1);
  Rec_Slip.so[2] = float(a.so2);
  Rec_Slip.Ga = CInt(a.Ga);
  Rec_Slip.PGa = float(a.PGa);
  Rec_Slip.Tot = float(a.Tot);
  Rec_Slip.bu = float(a.bu);
  Rec_Slip.Cho = float(a.Cho);
  Rec_Slip.Jang = float(a.Jang);
  Rec_Slip.Dae = float(a.Dae);
  Rec_Slip.Catolic = float(a.Catolic);
  Rec_Slip.Jiwon = Currency::FromDouble(a.Jiwon);
}

// A step that removes the row of a key from a table of the month file.
JointStep Remove_Step(const QString& path, const char* table, const QString& key) {
  JointStep s;
  s.path = path;
  // %1 stays open until the step runs, because the schema name is first known there. Deleting a
  // key that has no row is not an error, so the row need not exist.
  const QString sql = QStringLiteral("DELETE FROM %1.") + Db_QuoteName(QString::fromLatin1(table)) + QStringLiteral(" WHERE ") +
                      Db_QuoteName(QStringLiteral("Key")) + QStringLiteral(" = ?");
  s.run = [sql, key](Database& db, const QString& schema, DbError* err) {
    return db.Exec(sql.arg(schema), {key}, err);
  };
  return s;
}

}  // namespace

// One file per month: 20240315 gives the setting followed by 2403.
QString ChartDb_Path(const QString& date) { return Setting_ChartDb() + Trim(date).mid(2, 4); }

bool Dis_KeptByDay(const QString& date, int16_t gb1) {
  // The date is compared as text, which orders correctly because yyyymmdd has a fixed width.
  return Trim(date) >= QLatin1String("20070701") && ((gb1 >= 0 && gb1 <= 5) || gb1 == 16) && !Hosp_Kind;
}

// Even a visit without lines gets one page, as page 1 bears the claim header.
int Slip_PageCount(int lines) { return lines <= 0 ? 1 : (lines - 1) / 30 + 1; }

bool ChtWrite(const ChartWriteVisit& v) {
  const QString base = ChartDb_Path(v.date);
  const QString path = base + QStringLiteral(".mdb");
  if (!File_Exists(path)) Schema_Create(SchemaFamily::Chart, base);
  std::vector<JointStep> steps;
  // The fill is kept in the step, not called here. The lambdas below copy v, but its dx stays a
  // pointer, so the diagnosis grid must live until Save_Joint returns.
  auto record = [&](int16_t table, const QString& key, std::function<void()> fill) {
    JointStep s;
    s.path = path;
    s.tableNo = table;
    s.key = key;
    s.fill = std::move(fill);
    steps.push_back(std::move(s));
  };
  if (Calc_Mode == 0) {
    // the first diagnosis of a visit with an operation is marked surgical (the grid shows it)
    if (Calc_Surgery == 9 && v.dx) v.dx->SetText(1, 5, QStringLiteral("1"));
    if (Dis_KeptByDay(v.date, v.gb[0])) {
      const QString key = v.chartNo + QStringLiteral("^01^") + v.date;
      record(kDisDayTable, key, [v, key] { Fill_DisDay(v, key); });
    } else {
      const QString sw = Visit_SwCode(v.gb[0], v.gb[2], v.gb[5]);
      const QString key = v.chartNo + QStringLiteral("^") + sw;
      record(kDisTable, key, [v, key, sw] { Fill_ChtDis(v, key, sw); });
    }
    const QString presentKey = v.date + v.chartNo;
    if (Cht_PreCount == 0) {
      steps.push_back(Remove_Step(path, "present", presentKey));
    } else {
      // Copied now, so the fill starts from the symptom text gathered for this visit even if
      // Rec_Present has been overwritten by then.
      const PresentRecord gathered = Rec_Present;
      record(kPresentTable, presentKey, [v, presentKey, gathered] {
        Rec_Present = gathered;
        Rec_Present.Key = presentKey;
        Rec_Present.code = v.chartNo;
        Rec_Present.YMD = v.date;
        Rec_Present.tn[2] = v.marker ? 1 : 0;
      });
    }
  }
  // the patient's fields of the claim header are read in the write that stores them
  auto fresh = std::make_shared<PageHolder>();
  const QString persons = Db_Person + QStringLiteral(".mdb");
  // Without a patient file this step is left out, found stays false and page 1 uses the values in
  // v.
  if (!Trim(Db_Person).isEmpty() && File_Exists(persons)) steps.push_back(Holder_Step(persons, v.chartNo, v.date, fresh));
  const int pages = Slip_PageCount(Cht_LineCount);
  if (Calc_Mode == 0)
    for (int p = pages + 1; p <= v.pagesLoaded; ++p) steps.push_back(Remove_Step(path, "slip", PageKey(v, p)));
  for (int p = 1; p <= pages; ++p) record(kSlipTable, PageKey(v, p), [v, p, pages, fresh] { Fill_Page(v, p, pages, *fresh); });
  steps.insert(steps.end(), v.alongside.begin(), v.alongside.end());

  if (Save_Joint(steps) != 0) {
    Msg_Box(base + QStringLiteral(" 데이타베이스 확인"));
    return false;
  }
  if (Setup_Yes(Setup_Ary(424)) && Calc_Mode == 0) ChtWrite_Verify_after(v.chartNo, v.date, Cht_LineCount);  // 저장후 데이터베이스 확인
  return true;
}

int ChtWrite_Verify_before(const QString& chartNo, const QString& date, int lineCount) {
  const QString path = ChartDb_Path(date) + QStringLiteral(".mdb");
  if (lineCount != 0 || !File_Exists(path)) return 0;
  // Find_Data loads the row into the global Rec_Slip, so the caller's record is put aside and
  // restored once the first line has been looked at.
  const SlipRecord kept = Rec_Slip;
  const bool found = Find_Data(kSlipTable, Trim(date) + Trim(chartNo) + QStringLiteral("^01"), path, 1);
  const bool hasLines = found && !Trim(Rec_Slip.Ln[1].nm).isEmpty();
  Rec_Slip = kept;
  if (!hasLines) return 0;
  // The second button, No, is the default, so a hasty Enter does not confirm the overwrite.
  return Msg_Box(QStringLiteral("데이터베이스에 챠트 기록이 존재합니다.\r\n저장후에는 챠트를 복구할 수 없습니다.\r\n"
                                "(참고 : 다른사용자가 사용중일 수 있습니다.)\r\n\r\n저장하시겠습니까?"),
                 vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("확인"));
}

void ChtWrite_Verify_after(const QString& chartNo, const QString& date, int lineCount) {
  const QString path = ChartDb_Path(date) + QStringLiteral(".mdb");
  const SlipRecord kept = Rec_Slip;
  const bool found = Find_Data(kSlipTable, Trim(date) + Trim(chartNo) + QStringLiteral("^01"), path, 1);
  // Taken before Rec_Slip is restored, since afterwards it would describe the caller's record and
  // not the stored page.
  const bool blank = Trim(Rec_Slip.Ln[1].nm).isEmpty();
  Rec_Slip = kept;
  if (!found)
    Msg_Box(QStringLiteral("데이타베이스 확인 후 챠트를 다시 저장하세요."), vbExclamation, QStringLiteral("경고"));
  else if (blank != (lineCount == 0))
    Msg_Box(QStringLiteral("다시 저장을 하세요. 다른사용자가 사용중입니다."), vbExclamation, QStringLiteral("경고"));
}

}  // namespace qel
