/*
 * Fills the diagnosis grid for a visit, trying stored lists first and copies of earlier diagnoses
 * last. ChtDis_Load picks the layout and, for the day layout, lets DisDay_Load look for the
 * visit's dated list or an earlier day's. A false answer sends it on to the standing list of the
 * insurance group, then to the chronic carry-over. A failed read empties the grid, sets failed and
 * ends the search. In a calculation, DisLoad_LastChart and DisLoad_LastKey hold what was last
 * tried.
 */
#include "chart/dis_load.h"

#include "chart/open_patient.h"
#include "chart/visit_classify.h"
#include "chart/visit_load.h"
#include "chart/pick_lists.h"
#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Int_Text(int v) { return QString::number(v); }

// One diagnosis line into a row; sang and the date come from the caller's record.
void Dx_Row(Spread& dx, int row, const DisLine& d, const QString& date, const QString* sang) {
  const QString code = Trim(d.code).toUpper();
  dx.SetText(row, 1, code);
  dx.SetText(row, 2, Trim(d.nm));
  if (!code.isEmpty()) dx.SetText(row, 3, Int_Text(d.ro));
  dx.SetText(row, 4, Trim(date));
  dx.SetText(row, 5, Int_Text(d.susul));
  dx.SetValue(row, 6, Int_Text(d.kwa));
  dx.SetValue(row, 7, Int_Text(d.kulka));
  dx.SetText(row, 8, Trim(d.tuk).toUpper());
  if (sang) dx.SetText(row, 9, Trim(*sang).toUpper());
  dx.SetValue(row, 10, Int_Text(d.gb));
  dx.SetValue(row, 11, Int_Text(d.way));
  dx.SetValue(row, 12, Int_Text(d.wayy));
}

void DisDay_Show(Spread& dx) {
  for (int j = 1; j <= 12; ++j) Dx_Row(dx, j, Rec_DisDay.Dx[j], Rec_DisDay.YMD, &Rec_DisDay.sang[j]);
}

// Reads Data_Err, so it has to run before another database access can replace the error.
void Fail(DisLoadContext& c, const QString& path) {
  ChtSp_Clear(*c.dx, 2);
  c.failed = true;
  c.error = QStringLiteral("상병을 읽지 못했습니다.[][]오류번호 : ") + QString::number(Data_Err.code) +
            QStringLiteral("[]오류내용 : ") + Data_Err.text + QStringLiteral("[](") + path +
            QStringLiteral(")[][]이 진료는 저장할 수 없습니다. 다시 열어 주십시오.");
}

// The insurance kind of a class for the chronic carry-over: 1 outpatient, 2 inpatient, 0 no test.
int Ins_Kind(int gb1) {
  if ((gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16) return 1;
  if (Gb1_IsInpatient(gb1)) return 2;
  return 0;
}

// Copies the block of past-chart rows whose column 4 starts with A into the free rows below what
// the grid already holds. The block ends at the first row of another kind or after 12 rows: from
// row 5 on, rows 5 to 16 are looked at.
void Chronic_CarryOver(DisLoadContext& c) {
  Spread& past = *c.past;
  Spread& dx = *c.dx;
  const auto kindOf = [&](int row) { return Trim(past.GetText(row, 4)).toUpper(); };
  int start = 0;
  for (int row = 1; row <= past.MaxRows(); ++row)
    if (kindOf(row).startsWith('A')) {
      start = row;
      break;
    }
  if (start == 0) return;
  const bool byKind = Setting_MonthStartDiseaseClear() == QLatin1String("YES1");  // 월초 병명 지우기
  const int visitKind = Ins_Kind(c.gb1);
  for (int row = start; row < start + 12 && row <= past.MaxRows(); ++row) {
    if (!kindOf(row).startsWith('A')) break;
    const QString code = Trim(past.GetText(row, 1));
    int k = 0;
    bool twice = false;
    // Finds the first free row and, above it, a diagnosis with the same code. With all 12 rows
    // taken k stays 0 and the code is not added.
    for (int i = 1; i <= 12; ++i) {
      const QString have = Trim(dx.GetText(i, 1));
      if (have.isEmpty()) {
        k = i;
        break;
      }
      if (have.compare(code, Qt::CaseInsensitive) == 0) twice = true;
    }
    if (k == 0 || twice) continue;
    if (byKind && visitKind != 0) {
      // Column 9 carries the insurance kind after a ^: with ^2 the diagnosis goes into an
      // inpatient visit and is skipped for an outpatient one. A text without ^ is skipped too.
      const QString t = past.GetText(row, 9);
      const int hat = t.indexOf('^');
      if (hat < 0 || int(Val(t.mid(hat + 1))) != visitKind) continue;
    }
    dx.SetText(k, 1, code);
    dx.SetActiveCell(k, 1);
    if (c.codeEnter) c.codeEnter(k);
    // a code the disease master no longer knows was not taken: no name without its code
    if (Trim(dx.GetText(k, 1)).isEmpty()) continue;
    // Set after codeEnter, so whatever name that call puts in the row, the past list's wording
    // remains.
    dx.SetText(k, 2, Trim(past.GetText(row, 5)));
  }
}

}  // namespace

QString DisLayout_File(const QString& kind) {
  const bool one = Setting_SimpleDiseaseColumnOn();
  if (kind == QLatin1String("month"))
    return one ? QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2-1.ss2") : QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2.ss2");
  return one ? QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2day-1.ss2") : QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2day.ss2");
}

bool DisLayout_IsDay(const QString& visitDate, int16_t gb1) {
  return Trim(visitDate) >= QLatin1String("20070701") && ((gb1 >= 0 && gb1 <= 5) || gb1 == 16) && !Hosp_Kind;
}

void ChtDis_Show(Spread& dx) {
  for (int i = 1; i <= 12; ++i) {
    const DisLine& d = Rec_ChtDis.Dx[i];
    Dx_Row(dx, i, d, d.day, i <= 6 ? &Rec_ChtDis.sang[i] : nullptr);
    if (i <= 6 && Trim(Rec_ChtDis.temptext[i]) == QLatin1String("9")) {
      dx.SetRow(i);
      dx.SetCol(-1);
      dx.SetBackColor(33023);
    }
  }
}

// True also covers a failed read and an earlier day whose record or month file is missing: the
// caller then stops instead of trying the standing list.
bool DisDay_Load(DisLoadContext& c) {
  const QString date = Trim(c.visitDate);
  const QString code = Trim(c.chartNo);
  if (date.size() != 8 || Trim(c.name).isEmpty()) return false;
  ChtSp_Clear(*c.dx, 2);
  if (c.calcMode != 0) {
    DisLoad_LastKey = date;
    DisLoad_LastChart = code;
  }
  const QString path = Month_Path(date);
  if (File_Exists(path)) {
    if (Find_Data(330, code + QStringLiteral("^01^") + date, path, 1)) {
      DisDay_Show(*c.dx);
      return true;
    }
    // Find_Data is false for a missing record as well as for a read error; Data_Err tells them
    // apart.
    if (Data_Err.Failed()) {
      Fail(c, path);
      return true;
    }
  }

  // The latest earlier visit day of the past-chart list.
  QString d;
  Spread& past = *c.past;
  for (int row = 1; row <= past.MaxRows(); ++row) {
    if (!Trim(past.GetText(row, 4)).toUpper().startsWith('B')) continue;
    const QString when = Trim(past.GetText(row, 3));
    // The first B row before the visit date is taken, so finding the latest day relies on the list
    // running from new to old.
    if (when < date) {
      d = when;
      break;
    }
  }
  // No earlier day to carry: the standing list is tried instead. With the month-start clearing on,
  // a visit on 20240302 takes nothing from 20240228, because 202403 and 202402 differ.
  if (d.isEmpty() || d < QLatin1String("20070701") || Hosp_Kind || Setting_NoDiseaseRepeatOn() || (Setting_MonthStartDiseaseClearOn() && d.left(6) != date.left(6)))
    return false;
  // The earlier day's month is read through a path of its own; Db_Chart stays on the visit's month.
  const QString earlier = Month_Path(d);
  if (!File_Exists(earlier)) return true;
  QString key;
  {
    // The row is looked up by chart number and day because its key is not known yet. The block
    // closes this connection before Find_Data reads the same file.
    auto db = Database::Open(earlier, Database::ReadOnly);
    if (!db) return true;
    Query q(*db, QStringLiteral("SELECT key FROM DisDay WHERE code = ? AND ymd = ? LIMIT 1"));
    q.Bind(1, code);
    q.Bind(2, d);
    if (!q.Next()) {
      if (q.Error().Failed()) {
        Data_Err = q.Error();
        Fail(c, earlier);
      }
      return true;
    }
    key = q.Value(0).toString();
  }
  if (Find_Data(330, key, earlier, 1)) {
    // The rows show the earlier day's date in column 4, since Dx_Row gets it from the record.
    DisDay_Show(*c.dx);
  } else if (Data_Err.Failed()) {
    Fail(c, earlier);
  }
  return true;
}

void ChtDis_Load(DisLoadContext& c) {
  c.failed = false;
  c.error.clear();
  const QString kind = DisLayout_IsDay(c.visitDate, c.gb1) ? QStringLiteral("day") : QStringLiteral("month");
  if (c.layoutKind && *c.layoutKind != kind) {
    *c.layoutKind = kind;
    if (c.loadLayout) c.loadLayout(DisLayout_File(kind));
    c.dx->SetOperationMode(Spread::OperationModeReadOnly);
    c.dx->SetBlockMode(false);
    c.dx->SetActiveCell(1, 1);
  }
  if (kind == QLatin1String("day") && DisDay_Load(c)) return;

  const QString date = Trim(c.visitDate);
  const QString code = Trim(c.chartNo);
  if (date.size() != 8 || Trim(c.name).isEmpty()) return;
  const QString group = Visit_SwCode(c.gb1, c.gb3, c.gb6);
  if (c.calcMode != 0) {
    // The same chart and group were loaded last in this calculation, so the grid is left as it
    // stands.
    if (code == DisLoad_LastChart && group == DisLoad_LastKey) return;
    DisLoad_LastChart = code;
    DisLoad_LastKey = group;
  }
  const QString path = Month_Path(date);
  if (File_Exists(path)) {
    if (Find_Data(33, code + QStringLiteral("^") + group, path, 1)) {
      ChtSp_Clear(*c.dx, 2);
      ChtDis_Show(*c.dx);
      return;
    }
    if (Data_Err.Failed()) {
      Fail(c, path);
      return;
    }
  }
  if (!Setting_NoDiseaseRepeatOn() && !Setting_MonthStartDiseaseClearOn()) Chronic_CarryOver(c);
}

}  // namespace qel
