/*
 * Lays out, empties and fills the grid of the older inpatient receipt and rounds its received
 * amount. The design functions reset the grid and write the fixed texts, so they come before a
 * load, which writes just the header and value cells of one stored receipt. Label, clearing and
 * loading code share the same fixed row and column places, so moving a cell means changing all of
 * them. Julsays works on the grid afterwards, from the amount in (33, 5) to (35, 3).
 */
#include "rooms/ys_older.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/receipt_serial.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "reception/visit_recalc.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// A cell position with its UTF-8 text. In the header table t merely names the database column; the
// load uses the position and the index.
struct YsOldText {
  int r, c;
  const char* t;
};

// The form's labels without its two title lines.
const YsOldText kYsOldLabels[] = {
    {5, 2, "영수증번호"},
    {6, 2, "사업자등록번호"},
    {6, 4, "상    호"},
    {7, 2, "사업장소재지"},
    {7, 4, "성    명"},
    {8, 2, "환자등록번호"},
    {8, 4, "진료과목"},
    {9, 2, "환자성명"},
    {9, 4, "진료기간"},
    {10, 2, "병    실"},
    {10, 4, "발 행 일"},
    {12, 2, "               보  험  급  여"},
    {12, 4, "                 비  급  여"},
    {13, 2, "항    목"},
    {13, 3, "금    액"},
    {13, 4, "항    목"},
    {13, 5, "금    액"},
    {14, 2, "진 찰 료"},
    {15, 2, "입 원 료"},
    {16, 2, "검 사 료"},
    {17, 2, "방사선료"},
    {18, 2, "투약및처방조제료"},
    {19, 2, "주 사 료"},
    {20, 2, "마 취 료"},
    {21, 2, "이학요법료"},
    {22, 2, "정신요법료"},
    {23, 2, "처치 및 수술료"},
    {24, 2, "치 료 재 료 대"},
    {25, 2, "수 혈 료"},
    {26, 2, "CT 진단료"},
    {29, 2, "소  계①+②"},
    {29, 4, "감면액⑥"},
    {30, 2, "본인부담금①"},
    {30, 4, "소  계③"},
    {31, 2, "공단부담금②"},
    {31, 4, "선택진료료④"},
    {32, 2, "    본인부담총액      ①+③+④"},
    {32, 3, "공단부담액②"},
    {32, 4, "중간수납액⑤"},
    {32, 5, "      수납금액      ①+③+④-⑤-⑥"},
    {35, 2, "영 수 액"},
    {35, 4, "수납확인"},
    {38, 2, " * 이 계산서는 소득세법상 의료비 공제신청에 필요합니다."},
};

// The offset moves the whole form to the right: with 6, the label of column 2 lands in column 8.
// Widths are given for columns 2 to 5 and move along.
void YsOldLabels(Spread& g, int offset) {
  for (const YsOldText& t : kYsOldLabels) g.SetText(t.r, t.c + offset, QString::fromUtf8(t.t));
  static const double widths[] = {16, 14, 16, 14};
  for (int c = 2; c <= 5; ++c) g.SetColWidth(c + offset, widths[c - 2]);
}

// The header cells and their columns of Incmnh, in the order of the query below.
const YsOldText kYsOldHeader[] = {{5, 3, "HNo"},    {6, 3, "hbno"},   {7, 3, "hbaddr"}, {8, 3, "hpno"},
                                  {9, 3, "hpnm"},   {10, 3, "hprm"},  {6, 5, "hbnm"},   {7, 5, "hdnm"},
                                  {8, 5, "hpart"},  {9, 5, "hseday"}, {10, 5, "hday"}};

}  // namespace

void Ys_OldDesign(Spread& g) {
  g.Reset();
  g.SetMaxCols(5);
  g.SetMaxRows(38);
  g.SetColWidth(1, 2);
  g.SetText(2, 2, QStringLiteral("              입원(퇴원,중간)진료비계산서"));
  g.SetText(3, 2, QStringLiteral("                         (공급자용,공급받는자용)"));
  YsOldLabels(g, 0);
}

void Ys_OldPrintDesign(Spread& g) {
  g.Reset();
  g.SetMaxCols(11);
  g.SetMaxRows(38);
  // These are the narrow columns beside the two copies; the forms themselves take columns 2 to 5
  // and 8 to 11.
  for (int c : {1, 6, 7}) g.SetColWidth(c, 2);
  const QString title = QStringLiteral("       입원(퇴원,중간)진료비계산서");
  g.SetText(2, 2, title);
  g.SetText(3, 2, QStringLiteral("                                 (공급받는자용)"));
  g.SetText(2, 8, title);
  g.SetText(3, 8, QStringLiteral("                                   (공급자용)"));
  YsOldLabels(g, 0);
  YsOldLabels(g, 6);
}

void Ys_OldClear(Spread& g) {
  auto clear = [&](int r1, int r2, int c1, int c2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) g.SetText(r, c, QString());
  };
  // The ranges follow the cells Ys_LoadOld fills. Column 4 is emptied down to row 29 because
  // stored items bring their own names there, while the labels in (30, 4) and (31, 4) stay. The
  // foot line in (36, 3) lies outside and stays as well.
  clear(5, 10, 3, 3);
  clear(6, 10, 5, 5);
  clear(14, 31, 3, 3);
  clear(14, 29, 4, 5);
  clear(30, 31, 5, 5);
  clear(33, 33, 2, 5);
  clear(35, 35, 3, 3);
}

// The query repeats the header on each item row, so the header is written once, at the first row.
// Cells without a stored item keep what they had, and so do cells written before a read error.
bool Ys_LoadOld(Spread& g, const QDate& date, int32_t serial, DbError* err) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
  // a header shows only with rows of its own (the body's conditions make the join an inner one)
  Query q(*db, QStringLiteral("SELECT h.HNo, h.hbno, h.hbaddr, h.hpno, h.hpnm, h.hprm, h.hbnm, h.hdnm, h.hpart, "
                              "h.hseday, h.hday, b.bno, b.btext, b.bval FROM Incmnh h LEFT JOIN Incmnb b "
                              "ON h.HDate = b.bDate WHERE h.HDate = ? AND b.bDate = ? AND h.HCount = ? AND b.bcount = ?"));
  q.BindAll({day, day, serial, serial});
  bool any = false;
  while (q.Next()) {
    if (!any) {
      any = true;
      for (int i = 0; i < int(std::size(kYsOldHeader)); ++i) {
        const QString v = q.Value(i).toString();
        QString shown = v;
        // Index 8 is hpart, the department. Two former department names are shown under their
        // newer ones; the stored row is not changed.
        if (i == 8)
          shown = v.contains(QStringLiteral("진단방사선과")) ? QStringLiteral("영상의학과")
                  : v.contains(QStringLiteral("소아과"))     ? QStringLiteral("소아청소년과")
                                                              : v;
        g.SetText(kYsOldHeader[i].r, kYsOldHeader[i].c, shown);
      }
    }
    const int bno = q.Value(11).toInt();
    const QString btext = q.Value(12).toString();
    const QString bval = q.Value(13).isNull() ? QString() : q.Value(13).toString();
    // The item code decides the cell. Codes 1 to 18 fill column 3 of rows 14 to 31; 19 to 34 fill
    // name and amount in rows 14 to 29; 35 and 36 give amounts beside the fixed labels of rows 30
    // and 31; 37 to 40 go across row 33, columns 2 to 5.
    if (bno >= 1 && bno <= 18) {
      g.SetText(bno + 13, 3, bval);
    } else if (bno >= 19 && bno <= 34) {
      g.SetText(bno - 5, 4, btext);
      g.SetText(bno - 5, 5, bval);
    } else if (bno == 35 || bno == 36) {
      g.SetText(bno - 5, 5, bval);
    } else if (bno >= 37 && bno <= 40) {
      g.SetText(33, bno - 35, bval);
    } else if (bno == 41) {
      g.SetText(35, 3, bval);
    }
  }
  // Next() ends the loop on a failure just as at the last row, so the error has to be asked for
  // here.
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return false;
  }
  return any;
}

int32_t Fun_Julsa(int32_t amount) {
  const int rule = int(Val(Setting_InpatientRounding().left(2)));
  const int64_t r = Desk_Round(rule, amount);
  // Rounding upwards near the 32-bit limit can pass it, so the 64-bit result is clamped before it
  // is narrowed.
  return int32_t(std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Julsays(Spread& g) {
  QString t = Trim(g.GetText(33, 5));
  // Val stops at a comma and would read "12,340" as 12, so the grouping goes first. The value is
  // then rounded to a whole number and clamped while still a double.
  t.remove(QLatin1Char(','));
  const double v = Round_HalfEven(Val(t));
  const int32_t x = int32_t(std::clamp<double>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  g.SetText(35, 3, QString::number(Fun_Julsa(x)));
}

}  // namespace qel
