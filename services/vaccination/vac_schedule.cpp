/*
 * Keeps one patient's dose dates and states moving between the schedule grid and the database
 * files. The grid is the working copy: the two load functions fill it from stored rows,
 * NextVaccine plans dates from the cells before them, and VacSched_Change checks an edit and
 * stores the row. Every save goes through VacList_Fill, which copies a grid row into the shared
 * record Rec_VacList, so the save must follow before anything else refills that record. State
 * numbers a cell cannot show travel in the hidden column VacCol_Kept, and a change of state must
 * clear them there. The older window shares the planning and saving code but has its own load,
 * colours and right-click entry.
 */
#include "services/vaccination/vac_schedule.h"

#include <QDate>
#include <vector>

#include "core/josa.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/vac_memo.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

namespace {

// Db_Vac holds the path without its extension. A blank setting would give just ".mdb", so the code
// that reads or saves vac_list tests the setting first.
QString VacSched_DbPath() { return Trim(Db_Vac) + QStringLiteral(".mdb"); }

// The fixed state text of a stored number (0 to 3), empty for any other.
QString VacSched_FixedState(int n) { return n >= 0 && n <= 3 ? Vac_FixedStates().value(n) : QString(); }

// Moves the grid's current row and column as a side effect, so code that relies on the current
// cell must set it again afterwards.
void VacSched_Paint(Spread& g, int row, int col, VbColor c) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetBackColor(c);
}

int VacSched_AppendRow(Spread& g) {
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  return r;
}

void VacSched_EmptyList(Spread& g) {
  // an empty list has no rows to clear: the range 1..0 would reach the title row
  if (g.MaxRows() > 0) g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(0);
}

// The first list row whose columns a, b, c joined equal the text; 0 when none.
int VacSched_FindListRow(Spread& g, int a, int b, int c, const QString& joined) {
  // The columns are joined without a separator, so the caller must join its text in the same
  // column order: number, code and date are columns 1, 2, 4 in the code list and 2, 3, 1 in the
  // date list.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetText(r, a) + g.GetText(r, b) + g.GetText(r, c) == joined) return r;
  return 0;
}

// Sorts every row on the columns in the order (several keys: the header sort of one column cannot).
void VacSched_SortRows(Spread& g, std::initializer_list<int> cols, int order) {
  std::vector<Spread::RowSortKey> keys;
  for (int c : cols) keys.push_back({c, order});
  g.SortRows(1, 1, g.MaxRows(), g.MaxCols(), keys);
}

// A column the file does not have reads as empty text instead of failing, which the loads then
// treat like a blank value.
QString VacSched_Col(Query& q, const char* name) {
  const int i = q.ColumnIndex(QLatin1String(name));
  return i < 0 ? QString() : q.Value(i).toString();
}

// The schedule row of a vaccine's dose series (number and code, without regard to case); 0 when the
// schedule has none (its rows end at the first empty number).
int VacSched_FindRow(const Spread& sched, const QString& vno, const QString& vcode) {
  for (int r = 1; r <= sched.MaxRows(); ++r) {
    const QString no = Trim(sched.GetText(r, VacSetupCol_No));
    if (no.isEmpty()) break;
    if (no.compare(vno, Qt::CaseInsensitive) == 0 &&
        Trim(sched.GetText(r, VacSetupCol_Code)).compare(vcode, Qt::CaseInsensitive) == 0)
      return r;
  }
  return 0;
}

}  // namespace

QString Vac_FutureDoseText(int dose, const QString& ymd) {
  return QStringLiteral("%1차 접종일자 %2 오늘(%3) 이후의 날짜입니다.\r\n"
                        "접종한 날짜를 입력하세요. 예정일은 예정(0.예정)으로 남습니다.")
      .arg(dose)
      .arg(Josa(Vac_ShowDate(ymd), QStringLiteral("은/는")), Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
}

VbColor Vac_PlainColor(int dose) { return dose % 2 == 1 ? VacColor_OddDose : vbWhite; }

QString Vac_ShowDate(const QString& text) {
  const QString t = Trim(text);
  // Only the shape is tested, not the calendar: "20240305" becomes "2024-03-05", and "20241399"
  // would become "2024-13-99". Vac_DateToYmd is the function that rejects days that do not exist.
  if (t.size() == 8 && Is_Numeric(t) && !t.contains(QLatin1Char('.')))
    return t.left(4) + QLatin1Char('-') + t.mid(4, 2) + QLatin1Char('-') + t.mid(6, 2);
  return t;
}

bool Vac_DateToYmd(const QString& text, QString* ymd) {
  const QString t = Trim(text);
  // Cleared first, so the result is also empty when the function returns false. VacList_Fill
  // ignores the return value and relies on this.
  ymd->clear();
  if (t.isEmpty()) return true;
  QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid() || t.size() != 10) d = t.size() == 8 ? QDate::fromString(t, QStringLiteral("yyyyMMdd")) : QDate();
  if (!d.isValid()) return false;
  *ymd = d.toString(QStringLiteral("yyyyMMdd"));
  return true;
}

bool Vac_IntervalDays() { return int(Val(Left(Trim(Setup_Ary(195)), 2))) == 1; }  // 백신 다음접종일 적용 방법

QString Vac_DueDate(const QString& prev, int interval, bool days) {
  const QString p = Trim(prev);
  if (p.size() != 10 || interval == 0) return QString();
  const QDate base = QDate::fromString(p, QStringLiteral("yyyy-MM-dd"));
  if (!base.isValid()) return QString();  // ten characters that are no day plan nothing
  // Halves go to the even number: 1 month is 30.5 and adds 30 days, 2 months add 61, and 3 months
  // are 91.5 and add 92.
  const int add = days ? interval : int(Round_HalfEven(interval * 30.5));
  QDate due = base.addDays(add);
  // The moved date is what NextVaccine writes into the cell, so the following dose is counted from
  // the Monday and not from the Sunday.
  if (due.dayOfWeek() == Qt::Sunday) due = due.addDays(1);
  return due.toString(QStringLiteral("yyyy-MM-dd"));
}

void NextVaccine(Spread& schedule, int32_t col, int32_t row) {
  // terms[m] is the interval from dose m to dose m + 1, so dose k uses terms[k - 1]. Fifteen doses
  // have fourteen intervals, and terms[0] stays unused.
  int terms[15] = {0};
  for (int m = 1; m <= 14; ++m) terms[m] = int(Round_HalfEven(Val(Trim(schedule.GetText(row, VacSetupCol_Term1 + m - 1)))));
  const bool days = Vac_IntervalDays();
  for (int k = 2; k <= VacDose_Count; ++k) {
    const int j = VacCol_Date(k);
    // Doses whose date column lies left of col stay as they are. An edit of dose 2's state passes
    // column 7, so column 6 is skipped and dose 3 in column 8 is the first one planned.
    if (j < col) continue;
    // a registry dose shows its site text in the state cell: given, so its date is never replanned
    const QString state = Trim(schedule.GetText(row, VacCol_State(k)));
    if (Vac_DoseDone(state) || (!state.isEmpty() && !state[0].isDigit())) continue;
    // j - 2 is the date cell of the dose before. The loop runs upward, so a date planned in one
    // pass is the base of the next, and a whole series can follow from one given dose. When no due
    // date results, the cell keeps its present text.
    const QString due = Vac_DueDate(schedule.GetText(row, j - 2), terms[k - 1], days);
    if (due.isEmpty()) continue;
    schedule.SetText(row, j, due);
  }
}

// The order matters: vac_list rows go in first, then registry rows overwrite the same doses and
// complete the matching list rows. Only the two lists are emptied here; the dose cells of a
// vaccine without stored rows are left as they stand. Nothing is written to either file, so dates
// planned during the load exist only in the grid.
void Load_VacPatient(const VacGrids& g, const QString& chartNo) {
  Spread& sched = *g.schedule;
  Spread& list1 = *g.byCode;
  Spread& list2 = *g.byDate;
  Spread::Batch b0(&sched), b1(&list1), b2(&list2);
  VacSched_EmptyList(list1);
  VacSched_EmptyList(list2);
  const QString chart = Trim(chartNo);
  if (chart.isEmpty()) return;

  // A blank Db_Vac skips only the vac_list part; the registry rows below are still loaded.
  if (!Trim(Db_Vac).isEmpty()) {
    if (auto db = Database::Open(VacSched_DbPath(), Database::ReadOnly)) {
      Query q(*db, QStringLiteral("SELECT * FROM vac_list WHERE code = ? ORDER BY VNo"));
      q.Bind(1, chart);
      while (q.Ok() && q.Next()) {
        const QString vno = Trim(VacSched_Col(q, "VNo")), vcode = Trim(VacSched_Col(q, "vcode"));
        const int found = VacSched_FindRow(sched, vno, vcode);
        QString ymd[VacDose_Count + 1];
        int chk[VacDose_Count + 1] = {0};
        for (int k = 1; k <= VacDose_Count; ++k) {
          ymd[k] = Trim(VacSched_Col(q, QStringLiteral("ymd%1").arg(k).toLatin1().constData()));
          chk[k] = int(Val(VacSched_Col(q, QStringLiteral("chk%1").arg(k).toLatin1().constData())));
        }
        if (found) {
          for (int k = 1; k <= VacDose_Count; ++k) {
            sched.SetText(found, VacCol_Date(k), Vac_ShowDate(ymd[k]));
            // A blank stored date has already blanked the date cell, but the state cell and the
            // kept number are left untouched.
            if (ymd[k].isEmpty()) continue;
            sched.SetText(found, VacCol_State(k), VacSched_FixedState(chk[k]));
            // VacSched_FixedState gives an empty text for numbers above 3, so the number is kept
            // here. Without it the next save of the row would lose the stored state.
            if (chk[k] > 3) VacKept_Set(sched, found, k, chk[k]);
            // Paints a state whose number is beyond the cell's choices. With four choices, a
            // stored 3 gives 4 > 4 and no colour, while a stored 4 gives 5 > 4 and is painted.
            if (chk[k] + 1 > sched.Format(found, VacCol_State(k)).comboList.size()) {
              VacSched_Paint(sched, found, VacCol_State(k), VacColor_Entered);
              VacSched_Paint(sched, found, VacCol_Date(k), VacColor_Entered);
            }
          }
          sched.SetText(found, VacCol_ListKey, Trim(VacSched_Col(q, "Key")));
          // Runs once all fifteen doses are in the cells, because planning reads both the previous
          // date and the dose's own state.
          NextVaccine(sched, VacCol_FirstDate, found);
        }
        // doses given are listed even when the vaccine has left the list
        const QString name = Trim(VacSched_Col(q, "Vnm"));
        for (int k = 1; k <= VacDose_Count; ++k) {
          // State 0 is a plan, so it appears in the schedule but not in the lists of doses given.
          if (ymd[k].isEmpty() || chk[k] <= 0) continue;
          const QString date = Vac_ShowDate(ymd[k]), state = Vac_StateText(chk[k]);
          int r = VacSched_AppendRow(list1);
          list1.SetText(r, 1, vno);
          list1.SetText(r, 2, vcode);
          list1.SetText(r, 3, name);
          list1.SetText(r, 4, date);
          list1.SetText(r, 7, state);
          r = VacSched_AppendRow(list2);
          list2.SetText(r, 1, date);
          list2.SetText(r, 2, vno);
          list2.SetText(r, 3, vcode);
          list2.SetText(r, 4, name);
          list2.SetText(r, 7, state);
        }
      }
    }
  }

  if (auto db = VaccDb_Open(false)) {
    Query q(*db, QStringLiteral("SELECT * FROM ttpreven WHERE code = ? ORDER BY vcode"));
    q.Bind(1, chart);
    while (q.Ok() && q.Next()) {
      const QString mycode = Trim(VacSched_Col(q, "Mycode"));
      QString nn;
      // The registry row carries only the vaccine's code, so its number is looked up from the
      // set-up key, where the code follows the caret: "03^A12" matches Mycode "A12". With no match
      // nn stays empty and the dose is still listed.
      for (int r = 1; r <= g.setup->MaxRows(); ++r) {
        const QString key = Trim(g.setup->GetText(r, VacSetupCol_Key));
        const int caret = key.indexOf(QLatin1Char('^'));
        if (caret >= 0 && key.mid(caret + 1) == mycode) {
          nn = Trim(g.setup->GetText(r, VacSetupCol_No));
          break;
        }
      }
      // The name comes from the vaccine set-up when its record is found, otherwise from the
      // registry row itself as product name with the vendor in brackets.
      const QString name = Find_Data(71, nn + QLatin1Char('^') + mycode, VacSched_DbPath(), 1)
                               ? Trim(Rec_VacSetup.Nm)
                               : Trim(VacSched_Col(q, "VANAME")) + QLatin1Char('(') + Trim(VacSched_Col(q, "VENDORNAME")) +
                                     QLatin1Char(')');
      const QString date = Vac_ShowDate(VacSched_Col(q, "vdate"));
      const QString vkind = Trim(VacSched_Col(q, "vkind")), amethod = Trim(VacSched_Col(q, "amethod")),
                    apart = Trim(VacSched_Col(q, "apart")), volumn = Trim(VacSched_Col(q, "volumn")),
                    vcode = Trim(VacSched_Col(q, "vcode"));
      const QString claim = Trim(VacSched_Col(q, "billyon")) == QLatin1String("1") ? QStringLiteral("청구")
                                                                                   : QStringLiteral("청구안함");
      // A dose already listed from vac_list with the same number, code and date is completed in
      // place, so it is not shown twice.
      int r = VacSched_FindListRow(list1, 1, 2, 4, nn + mycode + date);
      if (!r) r = VacSched_AppendRow(list1);
      list1.SetText(r, 1, nn);
      list1.SetText(r, 2, mycode);
      list1.SetText(r, 3, name);
      list1.SetText(r, 4, date);
      list1.SetText(r, 5, vkind);
      list1.SetText(r, 6, amethod);
      list1.SetText(r, 7, apart);
      list1.SetText(r, 8, volumn + (vcode == QLatin1String("0801") ? QStringLiteral("캡슐") : QStringLiteral("ml")));
      list1.SetText(r, 10, claim);

      const QString rowKey = Trim(VacSched_Col(q, "Key"));
      const int dose = int(Val(vkind));
      // The range check protects the hidden columns: dose 16 would address columns 34 and 35,
      // which hold the list key and the kept numbers, and dose 0 would reach set-up columns 2 and
      // 3.
      if (dose >= 1 && dose <= VacDose_Count) {
        const VbColor c = Trim(VacSched_Col(q, "sendyn")) == QLatin1String("Y") ? VacColor_Registered : VacColor_Entered;
        for (int s = 1; s <= sched.MaxRows(); ++s) {
          const QString setupKey = Trim(sched.GetText(s, VacSetupCol_Key));
          // The registry key is chart number, set-up key and dose kind joined by carets, for
          // example "123^03^A12^2". The comparison uses vkind as stored, not the number read from
          // it.
          if (setupKey.isEmpty() || chart + QLatin1Char('^') + setupKey + QLatin1Char('^') + vkind != rowKey) continue;
          sched.SetText(s, VacCol_Date(dose), date);
          sched.SetText(s, VacCol_State(dose), apart);
          VacSched_Paint(sched, s, VacCol_Date(dose), c);
          VacSched_Paint(sched, s, VacCol_State(dose), c);
        }
      }

      r = VacSched_FindListRow(list2, 2, 3, 1, nn + mycode + date);
      if (!r) r = VacSched_AppendRow(list2);
      list2.SetText(r, 1, date);
      list2.SetText(r, 2, nn);
      list2.SetText(r, 3, Trim(VacSched_Col(q, "Vacode")));
      list2.SetText(r, 4, name);
      list2.SetText(r, 5, vkind);
      list2.SetText(r, 6, vcode);
      list2.SetText(r, 7, apart);
      list2.SetText(r, 8, volumn);
      list2.SetText(r, 10, claim);
    }
  }
  // The code list is ordered by number, code and date, the date list by date, number and code.
  // Dates shown as yyyy-mm-dd fall in calendar order when sorted as text.
  if (list1.MaxRows() >= 2) VacSched_SortRows(list1, {1, 2, 4}, Spread::SortKeyOrderAscending);
  if (list2.MaxRows() >= 2) VacSched_SortRows(list2, {1, 2, 3}, Spread::SortKeyOrderAscending);
}

// Reading past the end of a short or empty list gives an empty text and so -1. With ",,7" stored,
// dose 3 gives 7 and dose 1 gives -1.
int VacKept_Get(Spread& schedule, int row, int dose) {
  const QStringList kept = schedule.GetText(row, VacCol_Kept).split(QLatin1Char(','));
  const QString n = kept.value(dose - 1);
  return n.isEmpty() ? -1 : n.toInt();
}

// The list is first padded to fifteen entries so that the dose can be indexed; dose must therefore
// be 1 to 15. When nothing but commas remains, the cell is emptied again.
void VacKept_Set(Spread& schedule, int row, int dose, int n) {
  QStringList kept = schedule.GetText(row, VacCol_Kept).split(QLatin1Char(','));
  while (kept.size() < VacDose_Count) kept << QString();
  kept[dose - 1] = n < 0 ? QString() : QString::number(n);
  const QString joined = kept.join(QLatin1Char(','));
  schedule.SetText(row, VacCol_Kept, joined.count(QLatin1Char(',')) == joined.size() ? QString() : joined);
}

// Overwrites the shared Rec_VacList completely. Chart "123" with number "3" and code "A12" gives
// the key "123^03^A12" when the set-up key has to be built; the number is padded to two digits so
// that it matches the stored form.
QString VacList_Fill(Spread& schedule, int row, const QString& chartNo) {
  QString setupKey = Trim(schedule.GetText(row, VacSetupCol_Key));
  // the older window's schedule has no key column: the key is built as the set-up builds it
  if (setupKey.isEmpty())
    setupKey = Trim(schedule.GetText(row, VacSetupCol_No)).rightJustified(2, QLatin1Char('0')) + QLatin1Char('^') +
               Trim(schedule.GetText(row, VacSetupCol_Code));
  const QString key = Trim(chartNo) + QLatin1Char('^') + setupKey;
  Clear_VacList();
  Rec_VacList.Key = key;
  Rec_VacList.code = Trim(chartNo);
  Rec_VacList.Vkey = setupKey;
  Rec_VacList.vcode = Trim(schedule.GetText(row, VacSetupCol_Code));
  Rec_VacList.VNo = Trim(schedule.GetText(row, VacSetupCol_No)).rightJustified(2, QLatin1Char('0'));
  Rec_VacList.Vnm = Trim(schedule.GetText(row, VacSetupCol_Name));
  for (int k = 1; k <= VacDose_Count; ++k) {
    QString ymd;
    // The result is ignored, so a text that is no day would be stored as blank. VacSched_Change
    // refuses such dates before it calls this function.
    Vac_DateToYmd(schedule.GetText(row, VacCol_Date(k)), &ymd);
    Rec_VacList.ymd[k] = ymd;
    const QString state = Trim(schedule.GetText(row, VacCol_State(k)));
    // The kept number counts only while the cell still shows what the loads put there for it:
    // blank, or "3.기타" in the older window. A visible other state wins over it.
    const int kept = VacKept_Get(schedule, row, k);
    // a state the cell could not show is stored again as it was
    Rec_VacList.chk[k] = kept >= 0 && (state.isEmpty() || state == Vac_FixedStates()[3]) ? int16_t(kept) : Vac_StateNo(state);
  }
  return key;
}

void VacSched_Change(Spread& schedule, int col, int row, const QString& chartNo, const QString& name, bool older) {
  if (Trim(Db_Vac).isEmpty() || Trim(chartNo).isEmpty() || Trim(name).isEmpty()) return;
  if (Trim(schedule.GetText(row, VacSetupCol_No)).isEmpty() || Trim(schedule.GetText(row, VacSetupCol_Code)).isEmpty())
    return;
  if (!older) {
    schedule.SetRow(row);
    schedule.SetCol(VacSetupCol_Kind);
    // The kind and kind code lists must have the same order, because the selected position is
    // copied from one to the other. The combo box calls work on the current cell, so the row and
    // column are set before each.
    const int kind = schedule.TypeComboBoxCurSel();
    schedule.SetCol(VacSetupCol_KindCode);
    schedule.SetTypeComboBoxCurSel(kind);
  }

  // a date that is no day would be stored blank: refused before anything is written
  for (int k = 1; k <= VacDose_Count; ++k) {
    QString ymd;
    if (!Vac_DateToYmd(schedule.GetText(row, VacCol_Date(k)), &ymd)) {
      Msg_Box(QStringLiteral("%1차 접종일자가 올바른 날짜가 아닙니다.\r\n(예: 2024-03-05)\r\n\r\n저장하지 않았습니다.").arg(k),
              vbExclamation, QStringLiteral("확인"));
      return;
    }
    // A date typed as 20240305 is put back as 2024-03-05, since Vac_DueDate plans only from ten
    // characters and the order list compares the shown text.
    if (!ymd.isEmpty()) schedule.SetText(row, VacCol_Date(k), Vac_ShowDate(ymd));
  }

  // Even columns 4 to 32 are dates and odd columns 5 to 33 are states. An edit in another column
  // skips the dose steps and goes straight to the save below.
  const bool dateCol = col >= VacCol_FirstDate && col <= VacCol_LastDate && col % 2 == 0;
  const bool stateCol = col > VacCol_FirstDate && col <= VacCol_LastState && col % 2 == 1;
  // the dose edited marked given on a day after today: a plan is no dose given
  if (dateCol || stateCol) {
    const int dose = Vac_DoseOfCol(col);
    QString ymd;
    Vac_DateToYmd(schedule.GetText(row, VacCol_Date(dose)), &ymd);
    // Only the edited dose is tested. Today itself is accepted, and a future date with a state
    // that does not count as done is a plan and passes.
    if (!ymd.isEmpty() && Vac_DoseDone(Trim(schedule.GetText(row, VacCol_State(dose)))) &&
        QDate::fromString(ymd, QStringLiteral("yyyyMMdd")) > Clock_Today()) {
      Msg_Box(Vac_FutureDoseText(dose, ymd) + QStringLiteral("\r\n\r\n저장하지 않았습니다."), vbExclamation,
              QStringLiteral("확인"));
      return;
    }
  }
  if (stateCol) {
    // The kept number must go before the row is saved. Otherwise choosing "3.기타" on purpose would
    // make VacList_Fill store the old number again.
    VacKept_Set(schedule, row, Vac_DoseOfCol(col), -1);
    NextVaccine(schedule, col, row);
  }
  if (dateCol && Trim(schedule.GetText(row, col)).isEmpty()) {
    bool later = false;
    // The cell at col is blank already, so only a later date can set the flag. Blanking the last
    // date of a series asks nothing and is simply saved.
    for (int c = col; c <= VacCol_LastDate; c += 2)
      if (!Trim(schedule.GetText(row, c)).isEmpty()) later = true;
    if (later) {
      const int dose = Vac_DoseOfCol(col);
      // The closing caret keeps the match to this one vaccine: "123^03^A1^" does not match the key
      // "123^03^A12^2".
      const QString prefix = Trim(chartNo) + QLatin1Char('^') + Trim(schedule.GetText(row, VacSetupCol_Key)) + QLatin1Char('^');
      // the registry rows that would go, and how many of them the registry already holds; a registry
      // file that cannot be read is told before anything is asked or cleared
      const QString registryPath = older ? QString() : VaccDb_Path();
      const bool withRegistry = !registryPath.isEmpty() && File_Exists(registryPath);
      int registered = 0;
      if (withRegistry) {
        DbError e;
        bool read = false;
        if (auto db = VaccDb_Open(false, &e)) {
          // The start of the key is compared with substr and not with LIKE, so that "%" or "_" in
          // a key is not taken as a wildcard.
          Query q(*db, QStringLiteral("SELECT vkind, sendyn FROM ttpreven WHERE substr(Key, 1, length(?1)) = ?1"));
          q.Bind(1, prefix);
          while (q.Ok() && q.Next())
            if (Val(q.Value(0).toString()) >= dose && Trim(q.Value(1).toString()) == QLatin1String("Y")) ++registered;
          // The loop ends in the same way on the last row and on an error, so the query's state
          // has to be checked before the count is trusted.
          read = q.Ok() && !q.Error().Failed();
          if (!read) e = q.Error();
        }
        if (!read) {
          Msg_Box(QStringLiteral("이후의 백신예정을 삭제하지 않았습니다.\r\n데이타베이스 : ") + registryPath +
                      QStringLiteral("\r\n오류설명 : ") + e.text + QStringLiteral("\r\n\r\n데이타베이스 확인 후 다시 하세요."),
                  vbExclamation, QStringLiteral("확인"));
          return;
        }
      }
      QString question = QStringLiteral("이후의 모든 백신예정을 삭제할까요?");
      if (registered > 0)
        question += QStringLiteral("\r\n\r\n국가예방접종시스템에 이미 등록된 접종 %1건은 이 컴퓨터에서만 지워지며,\r\n"
                                   "등록시스템의 기록은 그대로 남습니다.")
                        .arg(registered);
      // Cancel does not undo the edit: control goes on to the plain save at the end, which stores
      // the blanked date and leaves the later doses in place.
      if (Msg_Box(question, vbExclamation + vbOKCancel) == vbOK) {
        // the row as it stands without the later doses, and their registry rows, go in one transaction
        // over both files: both or neither, and the grid is cleared only when both went
        const QString key = VacList_Fill(schedule, row, chartNo);
        // Only the record is emptied here, from the edited dose on. The grid still shows the
        // doses, so a failed save has nothing to restore.
        for (int k = dose; k <= VacDose_Count; ++k) {
          Rec_VacList.ymd[k].clear();
          Rec_VacList.chk[k] = 0;
        }
        std::vector<JointStep> steps{JointStep{VacSched_DbPath(), 73, key, 1, {}}};
        if (withRegistry) {
          JointStep registry;
          registry.path = registryPath;
          registry.run = [prefix, dose](Database& db, const QString& schema, DbError* err) {
            // Both files are reached through one connection in the joint save, so the table has to
            // be named with the schema passed in.
            const QString table = schema + QStringLiteral(".ttpreven");
            QStringList keys;
            {
              // The keys are collected first and the query ends with its block before any row is
              // deleted. The dose is compared as a number in the code because vkind is text: "10"
              // would sort before "2".
              Query q(db, QStringLiteral("SELECT Key, vkind FROM ") + table + QStringLiteral(" WHERE substr(Key, 1, length(?1)) = ?1"));
              q.Bind(1, prefix);
              while (q.Ok() && q.Next())
                if (Val(q.Value(1).toString()) >= dose) keys << q.Value(0).toString();
              if (!q.Ok() || q.Error().Failed()) {
                *err = q.Error();
                // A query can be unusable without having set an error. A code and text are filled
                // in so that the failure can still be reported.
                if (!err->Failed()) {
                  err->code = 1;
                  err->text = QStringLiteral("ttpreven 을 읽을 수 없습니다.");
                }
                return false;
              }
            }
            for (const QString& k : keys)
              if (!db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Key = ?"), {k}, err)) return false;
            return true;
          };
          steps.push_back(registry);
        }
        if (Save_Joint(steps) != 0) return;  // told, naming the file; the grid keeps the later doses
        // For dose 3 this clears columns 8 to 33: its own date and state and everything after
        // them, but not the hidden key columns.
        for (int c = col; c <= VacCol_LastState; ++c) {
          schedule.SetText(row, c, QString());
          if (!older) VacSched_Paint(schedule, row, c, Vac_PlainColor(Vac_DoseOfCol(c)));
        }
        // The kept numbers must be cleared with the cells. A blank state with a kept number would
        // bring the old state back at the next save of the row.
        for (int k = dose; k <= VacDose_Count; ++k) VacKept_Set(schedule, row, k, -1);
        schedule.SetText(row, VacCol_ListKey, key);
        return;
      }
    }
  }
  const QString key = VacList_Fill(schedule, row, chartNo);
  schedule.SetText(row, VacCol_ListKey, key);
  if (Save_Data(73, key, VacSched_DbPath(), 1) != 0) Msg_Box(QStringLiteral("데이타베이스 확인") + Trim(Db_Vac));
}

void VacList_SortOn(Spread& list, int col, int order) {
  VacSched_SortRows(list, {col}, order);
}

VacOrder Vac_OrderList(Spread& schedule, const QString& visitDate, bool doneOnly) {
  VacOrder out;
  QStringList codes, sites;
  // The visit date arrives as yyyymmdd, while the cells hold yyyy-mm-dd, and the comparison below
  // is plain text.
  const QString date = Vac_ShowDate(visitDate);
  for (int r = 1; r <= schedule.MaxRows(); ++r) {
    if (Trim(schedule.GetText(r, VacSetupCol_No)).isEmpty()) break;
    // With a registry kind every dose on the visit date is handed over, even a planned one;
    // without it only a dose that counts as done.
    const bool registryKind = !doneOnly && !Trim(schedule.GetText(r, VacSetupCol_KindCode)).isEmpty();
    for (int k = 1; k <= VacDose_Count; ++k) {
      const QString state = schedule.GetText(r, VacCol_State(k));
      if (Trim(schedule.GetText(r, VacCol_Date(k))) != date || !(registryKind || Vac_DoseDone(state))) continue;
      codes << Trim(schedule.GetText(r, VacSetupCol_Code));
      // Reads the number at the start of the state: "1.좌측" gives "01", and a text that begins with
      // no number gives "00". Code and site are added together, so the two lists keep the same
      // length and order.
      sites << QString::number(int(Val(Left(Trim(state), 2)))).rightJustified(2, QLatin1Char('0'));
    }
  }
  out.codes = codes.join(QLatin1Char('^'));
  out.sites = sites.join(QLatin1Char('^'));
  return out;
}

// --- the older window ------------------------------------------------------------------------------

QStringList VacOld_MemoChoices(const QStringList& texts, const QList<VbColor>& colours) {
  // Numbering starts at 4 because the four fixed states take 0 to 3, which makes each number equal
  // to its position in the joined choice list. VacOld_ShowState depends on that, and also reads
  // the colour back from after the caret.
  QStringList out;
  for (int i = 0; i < texts.size(); ++i)
    out << QString::number(i + 4) + QLatin1Char('.') + texts[i] + QString(10, QLatin1Char(' ')) + QLatin1Char('^') +
               QString::number(colours.value(i));
  return out;
}

void VacOld_StateChoices(Spread& schedule, const QStringList& memoChoices) {
  // Has to run before Load_OldVacPatient, which looks up each stored state in these choices.
  // Without them every state would be treated as unknown and shown as "3.기타".
  const QString list = (Vac_FixedStates() + memoChoices).join(QLatin1Char('\t'));
  for (int k = 1; k <= VacDose_Count; ++k) {
    schedule.SetColWidth(VacCol_State(k), 8);
    // Row -1 addresses the whole column, so the cell type and choices apply to every row.
    schedule.SetRow(-1);
    schedule.SetCol(VacCol_State(k));
    schedule.SetCellType(CellType::ComboBox);
    schedule.SetTypeComboBoxList(list);
  }
}

namespace {

// Shows a stored state in the older window's schedule and colours the dose by it.
void VacOld_ShowState(Spread& sched, int row, int dose, int n) {
  const QStringList choices = sched.Format(row, VacCol_State(dose)).comboList;
  VbColor back = vbWhite, fore = vbBlack;
  bool paint = true;
  if (n < 0 || n + 1 > choices.size()) {
    // a state the choices do not have: shown as "3.기타" and kept for the next save
    sched.SetText(row, VacCol_State(dose), Vac_FixedStates()[3]);
    VacKept_Set(sched, row, dose, n);
    back = VacOld_Other;
    fore = vbWhite;
  } else {
    sched.SetText(row, VacCol_State(dose), choices[n]);
    // State 0 is a plan and leaves the colours alone. From 4 on the background is the number after
    // the last caret, so a choice ending in "^255" gives colour 255.
    switch (n) {
      case 0: paint = false; break;
      case 1: back = VacOld_Left; break;
      case 2: back = VacOld_Right; fore = vbWhite; break;
      case 3: back = VacOld_Other; fore = vbWhite; break;
      default: back = VbColor(Val(choices[n].section(QLatin1Char('^'), -1))); break;
    }
  }
  if (!paint) return;
  for (int c : {VacCol_Date(dose), VacCol_State(dose)}) {
    sched.SetRow(row);
    sched.SetCol(c);
    sched.SetBackColor(back);
    sched.SetForeColor(fore);
  }
}

}  // namespace

// Works from vac_list alone and never reads g.setup. The lists are emptied before the checks, so a
// blank chart number or setting leaves them empty.
void Load_OldVacPatient(const VacGrids& g, const QString& chartNo) {
  Spread& sched = *g.schedule;
  Spread& list1 = *g.byCode;
  Spread& list2 = *g.byDate;
  Spread::Batch b0(&sched), b1(&list1), b2(&list2);
  VacSched_EmptyList(list1);
  VacSched_EmptyList(list2);
  const QString chart = Trim(chartNo);
  if (chart.isEmpty() || Trim(Db_Vac).isEmpty()) return;
  auto db = Database::Open(VacSched_DbPath(), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT * FROM vac_list WHERE code = ? ORDER BY VNo"));
  q.Bind(1, chart);
  while (q.Ok() && q.Next()) {
    const QString vno = Trim(VacSched_Col(q, "VNo")), vcode = Trim(VacSched_Col(q, "vcode"));
    const int found = VacSched_FindRow(sched, vno, vcode);
    const QString name = Trim(VacSched_Col(q, "Vnm"));
    for (int k = 1; k <= VacDose_Count; ++k) {
      const QString ymd = Trim(VacSched_Col(q, QStringLiteral("ymd%1").arg(k).toLatin1().constData()));
      const int chk = int(Val(VacSched_Col(q, QStringLiteral("chk%1").arg(k).toLatin1().constData())));
      if (found) {
        sched.SetText(found, VacCol_Date(k), Vac_ShowDate(ymd));
        if (!ymd.isEmpty()) VacOld_ShowState(sched, found, k, chk);
      }
      if (ymd.isEmpty() || chk <= 0) continue;
      const QString date = Vac_ShowDate(ymd);
      int r = VacSched_AppendRow(list1);
      list1.SetText(r, 1, vno);
      list1.SetText(r, 2, vcode);
      list1.SetText(r, 3, name);
      list1.SetText(r, 4, date);
      // This window's lists hold the state number in column 5, not the state text.
      list1.SetText(r, 5, QString::number(chk));
      r = VacSched_AppendRow(list2);
      list2.SetText(r, 1, date);
      list2.SetText(r, 2, vno);
      list2.SetText(r, 3, vcode);
      list2.SetText(r, 4, name);
      list2.SetText(r, 5, QString::number(chk));
    }
    if (found) {
      sched.SetText(found, VacCol_ListKey, Trim(VacSched_Col(q, "Key")));
      NextVaccine(sched, VacCol_FirstDate, found);
    }
  }
  // Each dose adds one row to both lists, so their row counts are equal and one test serves for
  // both.
  if (list1.MaxRows() >= 2) {
    VacSched_SortRows(list1, {1, 2, 4}, Spread::SortKeyOrderAscending);
    VacSched_SortRows(list2, {1, 2, 3}, Spread::SortKeyOrderAscending);
  }
}

bool VacOld_QuickEntry(Spread& schedule, int col, int row) {
  if (row < 1 || col < VacCol_FirstDate || col > VacCol_LastDate || col % 2 != 0) return false;
  if (Trim(schedule.GetText(row, VacSetupCol_No)).isEmpty()) return false;
  schedule.SetActiveCell(row, col);
  const int dose = Vac_DoseOfCol(col);
  // The combo box calls below work on the current cell, so the dose's state cell is made current
  // first.
  schedule.SetRow(row);
  schedule.SetCol(VacCol_State(dose));
  if (Trim(schedule.GetText(row, col)).isEmpty()) {
    schedule.SetText(row, col, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
    schedule.SetTypeComboBoxCurSel(1);
  } else {
    const int now = schedule.TypeComboBoxCurSel();
    // State 3 goes back to 0, and so does a memo state from 4 on or a cell with nothing selected.
    schedule.SetTypeComboBoxCurSel(now >= 0 && now < 3 ? now + 1 : 0);
  }
  // The user has now chosen a state, so a number kept from the load must not replace it at the
  // next save. This function itself calls neither NextVaccine nor VacSched_Change.
  VacKept_Set(schedule, row, dose, -1);
  return true;
}

}  // namespace qel
