/*
 * Fills the past-chart grid of one patient from the monthly chart databases and adds eligibility
 * and memo lines. PastChart_Load clears the grid, looks the patient up, and hands the months
 * chosen by the period to PastChartRun::Month, where the kind decides which readers run. The
 * readers append rows through the shared counter in Add without regard to their final place. They
 * put a date in column 3 and a lettered key in column 4, and Close_Up sorts by these, so it has to
 * come after the last reader. Files that cannot be read are collected and reported in one message.
 */
#include "chart/past_chart.h"

#include <QComboBox>
#include <QDate>
#include <QSet>

#include "chart/capture.h"
#include "chart/chart_globals.h"
#include "chart/open_patient.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr VbColor kPcBlue = Rgb(0, 0, 255);
constexpr VbColor kPcLightOrange = Rgb(255, 192, 128);
constexpr VbColor kPcOrange = Rgb(255, 128, 0);
constexpr VbColor kPcGreen = Rgb(0, 128, 0);
// The system colour of an active window's title bar.
constexpr VbColor kPcActiveTitle = 0x80000002;

// Item classes each category selects, by list index: [lo, hi] ranges (hi -1: no upper bound).
struct PcRange {
  int lo, hi;
};
// The second range serves categories with two separate classes. {1, 0} matches nothing, as no
// number is at least 1 and at most 0.
struct PcCategory {
  const char* item;
  PcRange r1, r2;
};
// The position in this table is the list index of the category box, so an entry moved here changes
// what a choice selects. Ranges may overlap: class 17 belongs to entries 00, 07 and 11, and class
// 65 to both 29 and 31.
constexpr PcCategory kPcCategories[] = {
    {"00. All", {0, -1}, {1, 0}},        {"01. 입원료", {5, 11}, {1, 0}},       {"02. 내복약", {12, 12}, {1, 0}},
    {"03. 외용약", {13, 13}, {1, 0}},     {"04. 처방전", {14, 15}, {1, 0}},      {"05. 투약전체", {12, 13}, {1, 0}},
    {"06. 피하,근육내주사", {16, 16}, {1, 0}}, {"07. 정맥내주사", {17, 17}, {1, 0}}, {"08. 수액제", {18, 20}, {1, 0}},
    {"09. 기타주사", {21, 21}, {1, 0}},   {"10. 주사특정재료", {22, 22}, {1, 0}}, {"11. 주사전체", {16, 22}, {1, 0}},
    {"12. 마취료", {23, 23}, {1, 0}},     {"13. 이학요법료", {24, 24}, {1, 0}},  {"14. 정신요법료", {25, 25}, {1, 0}},
    {"15. 처치료", {26, 26}, {1, 0}},     {"16. 수술료", {27, 27}, {1, 0}},      {"17. 수혈료", {28, 28}, {1, 0}},
    {"18. 캐스트", {29, 29}, {1, 0}},     {"19. 처치및수술료", {26, 29}, {1, 0}}, {"20. 기능검사", {30, 30}, {1, 0}},
    {"21. 기타검사", {31, 31}, {1, 0}},   {"22. 검사전체", {30, 31}, {1, 0}},    {"23. 방사선진단", {32, 35}, {1, 0}},
    {"24. 방사선치료", {36, 36}, {1, 0}}, {"25. 일반방사선전체", {33, 36}, {1, 0}}, {"26. 방사선특수촬영", {37, 37}, {1, 0}},
    {"27. 방사선전체", {32, 37}, {1, 0}}, {"28. CT", {38, 38}, {1, 0}},         {"29. MRI, PET", {39, 39}, {65, 65}},
    {"30. 급여식대", {40, 40}, {1, 0}},   {"31. 기타", {41, -1}, {1, 0}},
};

bool Pc_InRange(const PcRange& r, int bun) { return bun >= r.lo && (r.hi < 0 || bun <= r.hi); }

bool Pc_CategorySelects(int index, int bun) {
  // An index of -1, a box without a choice, selects no class at all.
  if (index < 0 || index >= int(std::size(kPcCategories))) return false;
  const PcCategory& c = kPcCategories[index];
  return Pc_InRange(c.r1, bun) || Pc_InRange(c.r2, bun);
}

// First-visit kinds of gb2.
bool Pc_FirstVisit(int gb2) {
  return gb2 == 1 || gb2 == 2 || gb2 == 3 || gb2 == 7 || gb2 == 8 || gb2 == 11 || gb2 == 13 || (gb2 >= 19 && gb2 <= 22);
}

// While the screen protection is on: the order lines it hides, by setting 167.
bool Pc_Hidden(const QString& code, int sw, int bun) {
  if (code.endsWith(QLatin1Char('-'))) return true;
  // The value 1 to 7 is read as three bits: 1 hides codes ending in "+", 2 hides lines with sw 1,
  // and 4 hides classes 0 and 1. A 5 therefore hides the first and the last group. Codes ending in
  // "-" are hidden above whatever the setting says.
  const int s = int(Val(Trim(Setup_Ary(167)).left(2)));  // 챠트 추가 기능
  if (s < 1 || s > 7) return false;
  const bool plus = code.endsWith(QLatin1Char('+'));
  const bool checked = sw == 1;
  const bool low = bun == 0 || bun == 1;
  return ((s & 1) && plus) || ((s & 2) && checked) || ((s & 4) && low);
}

// Padding to three digits makes text order agree with number order: 7 becomes "007", while a plain
// "10" would sort before "7".
QString Pc_Nnn(int n) { return Right(QStringLiteral("000") + QString::number(n), 3); }
// Characters from position start (1-based), len of them.
QString Pc_Mid(const QString& s, int start, int len) { return s.mid(start - 1, len); }

// Counting from day 1 avoids any trouble with short months and crosses years: "202401" with 1
// gives "202312".
QString Pc_MonthBack(const QString& yyyymm, int months) {
  const QDate d(yyyymm.left(4).toInt(), yyyymm.mid(4, 2).toInt(), 1);
  return d.addMonths(-months).toString(QStringLiteral("yyyyMM"));
}

// One call of the view: the grid, its row counter and the month walk.
class PastChartRun {
 public:
  // The grid pointer is dereferenced here, so the caller has to rule out a null ChtSp10 first, as
  // PastChart_Load does.
  PastChartRun(PastChartForm& f, const QString& chartNo) : f_(f), g_(*f.ChtSp10), chartNo_(chartNo) {}

  // The number of rows filled so far; it is also the last filled row, and Close_Up sorts exactly
  // this many.
  int rows = 0;
  QStringList unreadable;
  QString start;

  int Add() {
    ++rows;
    // PastChart_Load sets 500 rows. From the 500th filled row on the grid grows by one per row, so
    // a spare row remains below the last.
    if (rows > 499) g_.SetMaxRows(g_.MaxRows() + 1);
    return rows;
  }
  void Fore(int r, int c1, int c2, VbColor color) {
    for (int c = c1; c <= c2; ++c) {
      g_.SetRow(r);
      g_.SetCol(c);
      g_.SetForeColor(color);
    }
  }
  void Back(int r, int c, VbColor color) {
    g_.SetRow(r);
    g_.SetCol(c);
    g_.SetBackColor(color);
  }

  // The months of the visit list, in list order (oldest first), with their totals.
  struct Visit {
    QString month;
    double total;
  };
  std::vector<Visit> visits;
  // The same months as a set, for the question whether a month has a visit. The list above may
  // name a month several times, once for each visit row.
  QSet<QString> listed;
  void Visits_Read() {
    Spread* v = f_.PersonSpread4;
    if (!v) return;
    for (int r = 1; r <= v->MaxRows(); ++r) {
      const QString d = Trim(v->GetText(r, 1));
      // Takes rows whose date has ten characters, such as "2024-03-15", which gives "202403";
      // blank and other rows are passed over.
      if (d.size() != 10) continue;
      const QString m = d.left(4) + d.mid(5, 2);
      visits.push_back({m, Val(v->GetText(r, 10))});
      listed.insert(m);
    }
  }

  // Returns false when the whole view is to stop (kind "7. 화상만" during a fee-engine run).
  bool Month(const QString& yyyymm, bool first) {
    // The database name ends in the two-digit year and the month: "202403" gives "2403".
    const QString path = Setting_ChartDb() + yyyymm.mid(2, 4);
    const QString file = path + QStringLiteral(".mdb");
    const bool exists = File_Exists(file);
    if (!exists) {
      // the month in work may have visits registered before any chart of the month was saved
      if (listed.contains(yyyymm) && yyyymm != start) unreadable << Path_FileName(file);
      return true;
    }
    // Noted as soon as the file exists, so a month that then turns out to be unreadable is in the
    // list too.
    PastChart_Opened << yyyymm.mid(2, 4);
    auto db = Database::Open(file, Database::ReadOnly);
    DbError err;
    // SQLite reads little or nothing of a file on opening. This small query forces a read, so a
    // damaged file shows up here and not halfway through the readers.
    if (db) db->Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &err);
    if (!db || err.Failed()) {
      unreadable << Path_FileName(file);
      return true;
    }
    // Without a kind no rows are read, though the file check above has still taken place. A number
    // outside 1 to 7, including the -1 of a box without a choice, counts as 0, all kinds.
    if (!f_.kind) return true;
    int kind = *f_.kind;
    if (kind < 1 || kind > 7) kind = 0;
    yyyymm_ = yyyymm;
    // Cleared for each month and set by any reader that meets an error, so a file is reported once
    // even when several readers fail on it.
    failed_ = false;
    switch (kind) {
      case 0:
        Diagnoses(*db);
        Symptoms(*db);
        Orders(*db);
        if (Chart_Loaded == 9 && Setup_Yes(Setup_Ary(116)) && Calc_Mode == 0) Pictures(first);  // 그라프챠트 과거력에서 보기
        break;
      case 1: Diagnoses(*db); break;
      case 2:
        Headers(*db);
        Symptoms(*db);
        break;
      case 3: Orders(*db); break;
      case 4:
        Diagnoses(*db);
        Headers(*db);
        Symptoms(*db);
        break;
      case 5:
        Diagnoses(*db);
        Orders(*db);
        break;
      case 6:
        Symptoms(*db);
        Orders(*db);
        break;
      case 7:
        if (Calc_Mode > 0) return false;
        Pictures(first);
        break;
    }
    if (failed_) unreadable << Path_FileName(file);
    return true;
  }

  QString jumin;
  // Lives as long as the run, so the picture calls of all its months share one flag.
  bool todayAsked_ = false;
  // The picture rows take their numbers from Add as well, which keeps them in the same count as
  // the text rows.
  void Pictures(bool) { PastChart_Pictures(g_, [this] { return Add(); }, chartNo_, jumin, yyyymm_, &todayAsked_); }

  void Diagnoses(Database& db) {
    const bool byDay = [&] {
      // The daily table is asked for the months 0707 to 8001 in two-digit years: "202403" gives
      // 2403 and is inside, "199912" gives 9912 and is not.
      const int yymm = yyyymm_.mid(2, 4).toInt();
      return yymm >= 707 && yymm <= 8001;
    }();
    QString cols = QStringLiteral("Sw");
    for (int n = 1; n <= 12; ++n) cols += QStringLiteral(", code%1, nm%1, day%1").arg(n);
    // Reads either diagnosis table with the same column layout: Sw is column 0 and slot n takes 3n
    // - 2 to 3n. Twelve slots end at column 36, which puts the ymd added for DisDay at 37.
    auto list = [&](const QString& sql, bool day) {
      Query q(db, sql);
      if (!q.Ok()) return;
      q.Bind(1, chartNo_);
      int key = 0;
      while (q.Next()) {
        const QString sw = q.Value(0).toString();
        // The monthly table has no day. Day 99 is later than any real one, so in the descending
        // date sort these diagnoses stand above the visits of their month.
        const QString date = day ? Trim(q.Value(37).toString()) : yyyymm_ + QStringLiteral("99");
        for (int n = 1; n <= 12; ++n) {
          // Counted before the empty slots are skipped, so the key tells the slot's place: slot 1
          // of the second record is 13.
          ++key;
          const QString code = Trim(q.Value(3 * n - 2).toString());
          if (code.isEmpty()) continue;
          const int r = Add();
          g_.SetText(r, 1, q.Value(3 * n - 2).toString());
          // "NO" marks a text row; Close_Up gives the picture height to rows with "YES".
          g_.SetText(r, 2, QStringLiteral("NO"));
          g_.SetText(r, 3, date);
          g_.SetText(r, 4, QStringLiteral("A") + Pc_Nnn(key));
          g_.SetText(r, 5, q.Value(3 * n - 1).toString());
          g_.SetText(r, 9, q.Value(3 * n).toString() + QStringLiteral("^") + sw);
          Fore(r, 1, 1, kPcBlue);
          Fore(r, 5, 6, kPcBlue);
        }
      }
      if (q.Error().Failed()) failed_ = true;
    };
    list(QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM dis WHERE code = ? ORDER BY Sw"), false);
    if (byDay) list(QStringLiteral("SELECT ") + cols + QStringLiteral(", ymd FROM DisDay WHERE code = ? ORDER BY Key"), true);
  }

  void Header(const QString& ymd, const QString& gb4, const QString& gb5, const QString& defDay, bool firstVisit) {
    const int r = Add();
    // The opening bracket, together with kind "B", is what the right click uses to recognise a
    // visit heading.
    g_.SetText(r, 1, QStringLiteral("(") + gb4 + QStringLiteral(",") + gb5 + QStringLiteral(")"));
    Back(r, 1, kPcLightOrange);
    g_.SetText(r, 2, QStringLiteral("NO"));
    g_.SetText(r, 3, ymd);
    // In text order "B" falls between the "A" keys of the diagnoses and the "D" and "E" keys of
    // symptoms and orders, so the heading separates them within a date.
    g_.SetText(r, 4, QStringLiteral("B"));
    g_.SetText(r, 5, defDay);
    Back(r, 5, kPcLightOrange);
    if (firstVisit) {
      g_.SetText(r, 6, QStringLiteral("초진"));
      Fore(r, 6, 6, kPcBlue);
      Back(r, 6, kPcLightOrange);
    } else {
      g_.SetText(r, 6, QStringLiteral(" "));
    }
  }

  void Headers(Database& db) {
    Query q(db, QStringLiteral("SELECT gb4, gb5, YMD, DefDay, No, gb2, tn2 FROM slip WHERE code = ? ORDER BY YMD DESC"));
    if (!q.Ok()) return;
    q.Bind(1, chartNo_);
    while (q.Next()) {
      // Pages with tn2 1 are left out unless Visits_ShowAll is set; Orders applies the same rule.
      if (!Visits_ShowAll && q.Value(6).toInt() == 1) continue;
      // The first-visit note needs page 1 as well as a first-visit gb2, so further pages of the
      // visit do not repeat it.
      const bool first = Val(q.Value(4).toString()) == 1 && Pc_FirstVisit(q.Value(5).toInt());
      Header(q.Value(2).toString(), q.Value(0).toString(), q.Value(1).toString(), q.Value(3).toString(), first);
    }
    if (q.Error().Failed()) failed_ = true;
  }

  void Symptoms(Database& db) {
    QString cols = QStringLiteral("YMD");
    for (int n = 1; n <= 30; ++n) cols += QStringLiteral(", pre%1").arg(n);
    Query q(db, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM present WHERE code = ?"));
    if (!q.Ok()) return;
    q.Bind(1, chartNo_);
    while (q.Next()) {
      const QString ymd = q.Value(0).toString();
      // Starts again for each record, so the key is simply the number of the text within its
      // record.
      int key = 0;
      for (int n = 1; n <= 30; ++n) {
        ++key;
        const QString text = Trim(q.Value(n).toString());
        if (text.isEmpty()) continue;
        const int r = Add();
        g_.SetText(r, 1, QStringLiteral("_"));
        g_.SetText(r, 2, QStringLiteral("NO"));
        g_.SetText(r, 3, ymd);
        g_.SetText(r, 4, QStringLiteral("D") + Pc_Nnn(key));
        g_.SetText(r, 5, text);
        // Texts beginning with "^" are set apart in blue from the other symptoms in orange.
        Fore(r, 5, 9, text.startsWith(QLatin1Char('^')) ? kPcBlue : kPcOrange);
      }
    }
    if (q.Error().Failed()) failed_ = true;
  }

  void Orders(Database& db) {
    QString cols = QStringLiteral("YMD, No, gb2, gb4, gb5, DefDay, tn2");
    for (int n = 1; n <= 30; ++n) cols += QStringLiteral(", code%1, nm%1, dos%1, day%1, yb%1, sw%1, bun%1").arg(n);
    Query q(db, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM slip WHERE code = ?"));
    if (!q.Ok()) return;
    q.Bind(1, chartNo_);
    // With no category box this becomes -1, which selects no class: headings still appear, but no
    // order lines.
    const int category = f_.category.value_or(-1);
    const bool colour = Setting_ClassColoursOn();
    QString marker = Setting_FullCopayCodesChoice();
    // An empty marker has to be replaced because every text ends with the empty string, and all
    // lines would turn green.
    if (marker.isEmpty()) marker = QStringLiteral("*");
    // Runs on over all pages of the month and also counts slots that are filtered out, so the keys
    // may have gaps but keep the reading order.
    int key = 0;
    while (q.Next()) {
      if (!Visits_ShowAll && q.Value(6).toInt() == 1) continue;
      const QString ymd = q.Value(0).toString();
      // Just page 1 writes a heading, so a visit of several pages gets one.
      if (Val(q.Value(1).toString()) == 1)
        Header(ymd, q.Value(3).toString(), q.Value(4).toString(), q.Value(5).toString(), Pc_FirstVisit(q.Value(2).toInt()));
      for (int n = 1; n <= 30; ++n) {
        ++key;
        // Seven page columns come first, then seven for each slot. Slot 2 starts at 14, with its
        // sw at 19 and its class at 20.
        const int at = 7 + 7 * (n - 1);
        const QString code = Trim(q.Value(at).toString());
        if (code.isEmpty()) continue;
        const int bun = q.Value(at + 6).toInt();
        const int sw = q.Value(at + 5).toInt();
        if (!Pc_CategorySelects(category, bun)) continue;
        // The hiding applies while Visits_ShowAll is off; the category filter above applies either
        // way.
        if (!Visits_ShowAll && Pc_Hidden(code, sw, bun)) continue;
        const int r = Add();
        g_.SetText(r, 1, q.Value(at).toString());
        g_.SetText(r, 2, QStringLiteral("NO"));
        g_.SetText(r, 3, ymd);
        g_.SetText(r, 4, QStringLiteral("E") + Pc_Nnn(key));
        g_.SetText(r, 5, q.Value(at + 1).toString());
        g_.SetText(r, 6, q.Value(at + 2).toString());
        g_.SetText(r, 7, q.Value(at + 3).toString());
        g_.SetText(r, 8, q.Value(at + 4).toString());
        g_.SetText(r, 9, sw == 1 ? QStringLiteral("V") : QStringLiteral(" "));
        if (colour) {
          const VbColor c = code.endsWith(marker) ? kPcGreen : VbColor(Br1_Color(int16_t(bun)));
          Fore(r, 1, g_.MaxCols(), c);
        }
      }
    }
    if (q.Error().Failed()) failed_ = true;
  }

  void Insurer(const QString& jumin, const QString& visitDate) {
    // Emptied before the first possible return, so that codes of an earlier patient do not remain
    // when nothing is found.
    Elig_DisCodes = QStringList(5, QString());
    auto db = Database::Open(Db_Folder + QStringLiteral("\\M2Result.mdb"), Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("SELECT disRegPrson1, disRegPrson3, disRegPrson4 FROM M2Result "
                                "WHERE ymd = ? AND sujinjaJuminNO = ? LIMIT 1"));
    if (!q.Ok()) return;
    q.Bind(1, visitDate);
    q.Bind(2, jumin);
    if (!q.Next()) return;
    const QString p1 = q.Value(0).toString(), p3 = q.Value(1).toString(), p4 = q.Value(2).toString();
    QStringList lines;
    // The three fields are tried in this order and the first that is not blank supplies all the
    // lines; with none filled no row is added.
    if (!Trim(p1).isEmpty()) {
      // Five codes of five characters stand at positions 21, 26, 31, 36 and 41.
      for (int i = 0; i < 5; ++i) Elig_DisCodes[i] = Trim(Pc_Mid(p1, 21 + 5 * i, 5));
      QString codes = QStringLiteral("승인상병:") + Elig_DisCodes[0];
      for (int i = 1; i < 5; ++i)
        if (!Elig_DisCodes[i].isEmpty()) codes += QStringLiteral(",") + Elig_DisCodes[i];
      lines << QStringLiteral("[희귀난치성대상자]")
            << QStringLiteral("승인:") + Pc_Mid(p1, 7, 6) + QStringLiteral(" 종료:") + Pc_Mid(p1, 15, 6) << codes;
    } else if (!Trim(p3).isEmpty()) {
      const QString cls = Pc_Mid(p3, 21, 1);
      lines << (cls == QLatin1String("1")   ? QStringLiteral("[차상위 1종 대상자]")
                : cls == QLatin1String("2") ? QStringLiteral("[차상위 2종 대상자]")
                                            : QString())
            << QStringLiteral("시작:") + Pc_Mid(p3, 7, 6) + QStringLiteral(" 종료:") + Pc_Mid(p3, 15, 6);
    } else if (!Trim(p4).isEmpty()) {
      // Three characters, a point and two more: "C50" and "00" give "C50.00", which is shortened
      // to "C50", while "C50.90" stays.
      QString dis = Trim(Pc_Mid(p4, 36, 3) + QStringLiteral(".") + Pc_Mid(p4, 39, 2));
      dis.remove(QStringLiteral(".00"));
      lines << QStringLiteral("[중증암등록대상자]") << QStringLiteral("등록번호:") + Pc_Mid(p4, 5, 15)
            << QStringLiteral("특정기호:") + Pc_Mid(p4, 1, 4) + QStringLiteral(" 등록:") + Pc_Mid(p4, 22, 6) +
                   QStringLiteral(" 종료:") + Pc_Mid(p4, 30, 6)
            << QStringLiteral("상병기호:") + dis;
    }
    for (int n = 1; n <= lines.size(); ++n) {
      const int r = Add();
      g_.SetText(r, 1, n == 1 ? QStringLiteral("자격 :") : QStringLiteral(" "));
      g_.SetText(r, 2, QStringLiteral("NO"));
      g_.SetText(r, 3, visitDate);
      // The key starts with the date's digits, which keeps these lines apart from the lettered
      // keys of the same day; n keeps their order.
      g_.SetText(r, 4, visitDate + QStringLiteral("^S0^") + QString::number(n));
      g_.SetText(r, 5, lines[n - 1]);
      Fore(r, 1, 1, kPcActiveTitle);
      Fore(r, 5, 5, kPcActiveTitle);
    }
  }

  void Memos(const QString& fromYymm, const QString& toYymm) {
    if (!Setup_Yes(Setup_Ary(486))) return;  // 과거 챠트 특정내역 보이기
    const QString file = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
    if (!File_Exists(file)) return;
    auto db = Database::Open(file, Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("SELECT memocode_t, ymd_t, memoname_t, memo1_t, memo2_t, memo3_t FROM ask_memo "
                                "WHERE chartno_t = ? AND ymd_t >= ? AND ymd_t <= ?"));
    if (!q.Ok()) return;
    q.Bind(1, chartNo_);
    // The dates are compared as text, so days 01 and 31 enclose any month, even one without a
    // 31st.
    q.Bind(2, fromYymm + QStringLiteral("01"));
    q.Bind(3, toYymm + QStringLiteral("31"));
    const VbColor color = VbColor(Val(Color_Tab(14)));
    int n = 0;
    while (q.Next()) {
      ++n;
      const int r = Add();
      // The parts join as "name: a,b,c", where blank second and third memos leave no comma behind.
      QString text = Trim(q.Value(2).toString()) + QStringLiteral(": ") + Trim(q.Value(3).toString());
      for (int i : {4, 5})
        if (!Trim(q.Value(i).toString()).isEmpty()) text += QStringLiteral(",") + Trim(q.Value(i).toString());
      // The memo code begins at character 21, after the star and 19 blanks.
      g_.SetText(r, 1, QStringLiteral("*") + QString(19, QLatin1Char(' ')) + q.Value(0).toString());
      g_.SetText(r, 2, QStringLiteral("NO"));
      g_.SetText(r, 3, q.Value(1).toString());
      g_.SetText(r, 4, QStringLiteral("F") + Pc_Nnn(n));
      g_.SetText(r, 5, text);
      Fore(r, 1, g_.MaxCols(), color);
    }
  }

  void Close_Up() {
    if (rows <= 1) return;
    // Newest date first, then by key within the date. This brings together rows that the readers
    // appended separately.
    g_.SortRows(1, 1, rows, g_.MaxCols(), {{3, Spread::SortKeyOrderDescending}, {4}});
    if (Setting_PictureNameFirstOn() || Setup_Yes(Setup_Ary(219))) return;  // 과거화상 작게 불러오기
    // Done after the sort, when the picture rows have reached their final places.
    for (int r = 1; r <= rows; ++r)
      if (Trim(g_.GetText(r, 2)) == QLatin1String("YES")) g_.SetRowHeight(r, 120);
  }

 private:
  PastChartForm& f_;
  Spread& g_;
  QString chartNo_;
  QString yyyymm_;
  bool failed_ = false;
};

// Held for the whole of PastChart_Load, its closing message included. A call made meanwhile
// returns before it touches the grid.
bool PastChart_Busy = false;

// A chart number the patient master holds (a master that cannot be read does not hold it).
bool Pc_InMaster(const QString& chartNo) {
  if (chartNo.isEmpty()) return false;
  auto db = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly);
  return db && db->Scalar(QStringLiteral("SELECT 1 FROM person WHERE code = ? LIMIT 1"), {chartNo}).isValid();
}

}  // namespace

// A missing box leaves its choice unset, which differs from a box without a selection (-1): an
// unset kind reads no rows, while -1 reads all kinds.
PastChartForm PastChart_FormOf(Spread* chtSp10, const std::array<QComboBox*, 3>& slipComBo, Spread* personSpread4) {
  PastChartForm f;
  f.ChtSp10 = chtSp10;
  f.PersonSpread4 = personSpread4;
  if (slipComBo[0]) f.period = slipComBo[0]->currentIndex();
  if (slipComBo[1]) f.category = slipComBo[1]->currentIndex();
  if (slipComBo[2]) f.kind = slipComBo[2]->currentIndex();
  return f;
}

// The positions are the period numbers PastChart_Load switches on. It also accepts 5 and 6, which
// this list does not offer.
QStringList PastChart_PeriodItems() {
  return {QStringLiteral("0. 2개월"), QStringLiteral("1. 1년"), QStringLiteral("2. 2년"), QStringLiteral("3. All"),
          QStringLiteral("4. 1개월")};
}

QStringList PastChart_CategoryItems() {
  QStringList items;
  for (const PcCategory& c : kPcCategories) items << QString::fromUtf8(c.item);
  return items;
}

// The positions match the kind numbers in PastChartRun::Month, so both have to change together.
QStringList PastChart_KindItems() {
  return {QStringLiteral("0. All"),        QStringLiteral("1. 병명만"),     QStringLiteral("2. 증상만"),
          QStringLiteral("3. 처방만"),     QStringLiteral("4. 병명+증상"),  QStringLiteral("5. 병명+처방"),
          QStringLiteral("6. 증상+처방"),  QStringLiteral("7. 화상만")};
}

void PastChart_ListsFill(const std::array<QComboBox*, 3>& slipComBo) {
  const QStringList lists[2] = {PastChart_CategoryItems(), PastChart_KindItems()};
  // Entry 0, the period box, is left to the caller.
  for (int i = 1; i <= 2; ++i) {
    QComboBox* c = slipComBo[size_t(i)];
    if (!c) continue;
    QStringList now;
    for (int k = 0; k < c->count(); ++k) now << c->itemText(k);
    // A box that already holds the right texts is not rebuilt, so its selection is not disturbed.
    if (now == lists[i - 1]) continue;
    // Read before clear(), which drops the selection; a position the new list does not have falls
    // back to the first entry.
    const int keep = c->currentIndex();
    c->clear();
    c->addItems(lists[i - 1]);
    c->setCurrentIndex(keep >= 0 && keep < c->count() ? keep : 0);
  }
}

void PastChart_Load(PastChartForm& f, const QString& startYymm, const QString&, const QString& chartNo,
                    const QString& jumin, const QString& visitDate) {
  if (PastChart_Busy || !f.ChtSp10) return;
  PastChart_Busy = true;
  // The destructor frees the flag on every way out. Being declared first, it runs after the later
  // locals are gone, the grid batch among them.
  struct Release {
    ~Release() { PastChart_Busy = false; }
  } release;
  PastChart_Opened.clear();

  Spread& g = *f.ChtSp10;
  Spread::Batch batch(&g);
  // Emptied before the patient is looked up, so an unknown chart number leaves a blank grid and
  // not the previous patient's rows.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), false);
  // Undoes the height of 120 that Close_Up gave to picture rows; otherwise text rows of this
  // patient would inherit it.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.RowHeight(r) >= 50) g.SetRowHeight(r, -1);
  g.SetMaxRows(500);
  g.SetActiveCell(1, 1);
  g.SetMaxCols(11);

  PastChartRun run(f, Trim(chartNo));
  run.jumin = Trim(jumin);
  // a chart number the patient master does not hold fills nothing
  const QString start = Trim(startYymm);
  run.start = start;
  // The oldest month reached so far, which later becomes the lower bound for Memos.
  QString inWork = start;
  if (!Pc_InMaster(Trim(chartNo))) return;
  // A start such as "202413" is no month: the month walk and the memos are then skipped, but the
  // eligibility lines may still come.
  const bool usable = start.size() == 6 && QDate(start.left(4).toInt(), start.mid(4, 2).toInt(), 1).isValid();
  if (usable && f.period && *f.period >= 0 && *f.period <= 6) {
    run.Visits_Read();
    bool go = true;
    // Once a month has returned false, go stays false and further calls read nothing.
    auto load = [&](const QString& m, bool first) {
      inWork = m;
      if (go) go = run.Month(m, first);
    };
    const int period = *f.period;
    switch (period) {
      case 0:
        // The month in work is read even without a visit in the list; the month before it needs
        // one.
        load(start, true);
        if (go && run.listed.contains(Pc_MonthBack(start, 1))) load(Pc_MonthBack(start, 1), false);
        // Set by hand so that the memos cover both months even when the earlier one was not read:
        // for 202403 they start at 202402.
        inWork = Pc_MonthBack(start, 1);
        break;
      case 1:
      case 2: {
        load(start, true);
        // Together with the start month this makes 12 or 24 months.
        const int back = period == 1 ? 11 : 23;
        for (int i = 1; i <= back && go; ++i)
          if (run.listed.contains(Pc_MonthBack(start, i))) load(Pc_MonthBack(start, i), false);
        inWork = Pc_MonthBack(start, back);
        break;
      }
      case 3:
        load(start, true);
        // The list is oldest first, so it is walked backwards. load moves inWork down to the month
        // just read, so a second row of the same month fails the comparison and is not read twice.
        for (auto it = run.visits.rbegin(); it != run.visits.rend() && go; ++it)
          if (it->month < inWork) load(it->month, false);
        break;
      case 4: {
        load(start, true);
        // If the month in work gave no rows, the newest earlier month with a total above zero is
        // shown in its place.
        if (go && run.rows == 0)
          for (auto it = run.visits.rbegin(); it != run.visits.rend(); ++it)
            if (it->total > 0 && it->month < start) {
              load(it->month, false);
              break;
            }
        break;
      }
      default: {
        // Periods 5 and 6 cover three and six months, the start month included, and here that
        // month too has to be in the visit list.
        const int back = period == 5 ? 2 : 5;
        bool first = true;
        for (int i = 0; i <= back && go; ++i) {
          const QString m = Pc_MonthBack(start, i);
          if (!run.listed.contains(m)) continue;
          load(m, first);
          first = false;
        }
        if (first) inWork = start;
        break;
      }
    }
    // the picture step of "7. 화상만" during a fee-engine run stops the whole view
    if (!go) return;
  }
  if (!Trim(jumin).isEmpty() && !Trim(visitDate).isEmpty()) run.Insurer(Trim(jumin), Trim(visitDate));
  // Comes after the walk because inWork then holds the oldest month of the view.
  if (usable) run.Memos(inWork, start);
  run.Close_Up();
  if (!run.unreadable.isEmpty())
    Msg_Box(QStringLiteral("다음 챠트 파일을 읽을 수 없어 건너뛰었습니다.\n") + run.unreadable.join(QStringLiteral(", ")),
            vbExclamation, QStringLiteral("과거챠트"));
}

}  // namespace qel
