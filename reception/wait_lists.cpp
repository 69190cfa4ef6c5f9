/*
 * Fills the two lists of the reception window, waiting patients and payments, from the visit list
 * of the reception date's year, and answers whether a chart number is among them. Each fill
 * empties its grid, builds a query from the settings and the filters held in ReceptionWait, reads
 * the rows, then writes cells, counts and caption. Because the grid is emptied first, a failed
 * read of the visits leaves an empty list and zero counts under the previous caption. The status
 * conditions of the two lists complement each other, so they have to be changed together.
 */
#include "reception/wait_lists.h"

#include "core/grid_helpers.h"
#include "core/list_search2.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString Str(const QVariant& v) { return Trim(v.toString()); }
// The value goes through its text, so a null column reaches Val as an empty string; the cast drops
// a fraction.
int Num(const QVariant& v) { return static_cast<int>(Val(v.toString())); }
// A code from the database without an entry in the list gives an empty cell instead of an access
// outside the list.
QString Item(const QStringList& items, int k) { return k >= 0 && k < items.size() ? items[k] : QString(); }

// Leaves the grid's current row and column on the painted cell. The SetText calls name their own
// cell and do not depend on that.
void Paint_Fore(Spread& grid, int row, int col, uint32_t colour) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetForeColor(colour);
}

// Adds one row at the end of the entries: the grid keeps 20 empty rows below them.
int Next_Row(Spread& grid, int* current) {
  // The counter starts at 0 and grid rows at 1, so the new count is also the row to write. After
  // three entries on a grid set to 20 rows, rows 1 to 3 are filled and the grid has 23.
  ++*current;
  grid.SetMaxRows(grid.MaxRows() + 1);
  return *current;
}

// The year's visit list of the reception date.
QString List_Path(const QString& date) { return VisitList_Path(Trim(date).left(4)); }

// The short identifier beside a name: the first four characters of the registration number (year
// and month of birth), never more of it.
QString Id_Short(const QVariant& id) { return Trim(id.toString()).left(4); }

// Puts reservations, which were appended below the visits, into their place among them. The keys
// are column numbers of the current layout: with seven columns 2 is the class, 3 the time and 5
// the room. The caller passes the number of filled rows, so the empty rows below stay out of the
// sort.
void Sort_Waiting(Spread& grid, int rows, bool timeLayout) {
  using Key = Spread::RowSortKey;
  constexpr int A = Spread::SortKeyOrderAscending, D = Spread::SortKeyOrderDescending;
  std::vector<Key> keys;
  if (timeLayout) {
    if (Setting_NoReceptionClassOn())
      keys = Setting_WaitingByRoomTimeOn() ? std::vector<Key>{{5, A}, {3, A}} : std::vector<Key>{{3, A}};
    else if (Setting_WaitingByRoomTimeOn())
      keys = {{5, A}, {2, D}, {3, A}};
    else
      keys = Setup_Yes(Setup_Ary(448)) ? std::vector<Key>{{2, A}, {3, A}} : std::vector<Key>{{2, D}, {3, A}};  // 예약환자 대기자 아래 표시
  } else {
    // With eight columns the time stands in column 4; the by-room setting and setting 448 have no
    // effect on this layout.
    keys = Setting_NoReceptionClassOn() ? std::vector<Key>{{4, A}} : std::vector<Key>{{2, D}, {4, A}};
  }
  grid.SortRows(1, 1, rows, grid.MaxCols(), keys);
}

}  // namespace

int WaitGrid_Col(bool timeLayout, WaitRole role) {
  // seven columns: name, class, time, department, room, chart number, status (hidden);
  // eight columns: the insurance class after the registration class, the rest one further right
  switch (role) {
    case WaitRole::Name: return 1;
    case WaitRole::RegClass: return 2;
    // 0 means that the seven-column layout has no such column; a caller must test for it before
    // writing a cell.
    case WaitRole::InsClass: return timeLayout ? 0 : 3;
    case WaitRole::Time: return timeLayout ? 3 : 4;
    case WaitRole::Dept: return timeLayout ? 4 : 5;
    case WaitRole::Room: return timeLayout ? 5 : 6;
    case WaitRole::ChartNo: return timeLayout ? 6 : 7;
    case WaitRole::Status: return timeLayout ? 7 : 8;
  }
  return 0;
}

// Clears at the grid's present size, so a fill has to call it before it sets the row count back to
// 20.
void PersonGrid_Clear(Spread& grid, int index) {
  Sp_BlockAction(grid, 1, 1, grid.MaxCols(), grid.MaxRows(), Spread::ActionClear, grid.MaxRows(), 1, 1);
  // With choice "3" the amounts are written in the background colour: the text stays in the cells
  // but does not show against that background. The row is still -1 when the amount column is
  // selected, so the whole column is coloured.
  if (index == 6 && Setting_PaymentScreenChoice() == QLatin1String("3")) {
    grid.SetRow(-1);
    grid.SetCol(-1);
    const uint32_t background = grid.BackColor();
    grid.SetCol(PayCol::Amount);
    grid.SetForeColor(background);
    grid.SetRow(1);
    grid.SetCol(1);
  }
}

// Changes the picture alone; the value itself is kept in the Sw2 column, which PayWait_Search
// writes separately. A value other than 1 shows the unchecked picture.
void PayWait_CheckMark(Spread& payGrid, int row, int sw2) {
  payGrid.SetText(row, PayCol::Mark, sw2 == 1 ? Picture_Check : Picture_UnCheck);
}

// Column 1 is first set to the base colour in all rows, which removes an earlier mark, and then
// the one row is coloured. A base colour of 0 counts as not given and becomes PayColor_Base.
void Grid_MarkRow(Spread& grid, int row, uint32_t colour, uint32_t baseColour) {
  grid.SetRow(-1);
  grid.SetCol(1);
  grid.SetBackColor(baseColour == 0 ? PayColor_Base : baseColour);
  grid.SetRow(row);
  grid.SetCol(1);
  grid.SetBackColor(colour);
}

void VisitGrid_Format(Spread& visitGrid) {
  for (int c = 1; c <= visitGrid.MaxCols(); ++c) {
    visitGrid.SetRow(-1);
    visitGrid.SetCol(c);
    // Columns 1, 3, 6 and 8 are white; of these, 1 and 6 are then made static text.
    const bool entry = c == 1 || c == 3 || c == 6 || c == 8;
    visitGrid.SetBackColor(entry ? vbWhite : PayColor_Base);
    if (c == 1 || c == 6) visitGrid.SetCellType(CellType::StaticText);
  }
  visitGrid.SetGridColor(vbButtonFace);
}

void List_Search(ReceptionWait& w) {
  if (!w.waitGrid) return;
  Spread& grid = *w.waitGrid;
  const QString date = Trim(w.receptionDate);
  const bool seven = w.WaitGrid_TimeLayout;
  const int cName = WaitGrid_Col(seven, WaitRole::Name), cClass = WaitGrid_Col(seven, WaitRole::RegClass),
            cIns = WaitGrid_Col(seven, WaitRole::InsClass), cTime = WaitGrid_Col(seven, WaitRole::Time),
            cDept = WaitGrid_Col(seven, WaitRole::Dept), cRoom = WaitGrid_Col(seven, WaitRole::Room),
            cChart = WaitGrid_Col(seven, WaitRole::ChartNo), cStatus = WaitGrid_Col(seven, WaitRole::Status);

  // Db_List is shared: PayWait_Search sets it again from the same date. The first four characters
  // of the date choose the file, so 20240315 reads the list of 2024.
  Db_List = List_Path(date);
  PersonGrid_Clear(grid, 5);
  grid.SetMaxRows(20);
  int current = 0;
  w.waitCount = w.reserveCount = 0;

  QString sql = QStringLiteral("select * from list where ymd = ?");
  QVariantList args{date};
  // The filter is text; empty or 0 adds no condition and lists all rooms. Marks are bound by
  // position, so each condition and its argument must be added in the same order.
  if (Val(w.Room_Filter) > 0) {
    sql += QStringLiteral(" and gb5 = ?");
    args << static_cast<int>(Val(w.Room_Filter));
  }
  if (w.Dept_Filter > 0) {
    sql += List_DeptCondition(w.Dept_Filter, &args);
  }
  // Exam orders (sw1 3 and 4) and held visits (2) each belong to one of the two lists, depending
  // on these settings. With both settings off, this list takes 1 and 2 and PayWait_Condition takes
  // 3, 4 and 9; a change on one side alone would show a visit twice or nowhere.
  const bool exams = Setting_ExamOrderToWaitingOn(), holdToPay = Setting_HeldInPaymentWaitingOn();
  if (exams)
    sql += holdToPay ? QStringLiteral(" and (sw1 = 1 or sw1 = 3 or sw1 = 4)")
                     : QStringLiteral(" and (sw1 = 1 or sw1 = 2 or sw1 = 3 or sw1 = 4)");
  else
    sql += holdToPay ? QStringLiteral(" and sw1 = 1") : QStringLiteral(" and (sw1 = 1 or sw1 = 2)");
  // This order remains on screen only while reservations are not merged in; otherwise Sort_Waiting
  // orders the rows again.
  sql += Setting_WaitingByRoomTimeOn() ? QStringLiteral(" order by gb5, gb4 desc,tme asc") : QStringLiteral(" order by gb4 desc,tme asc");

  int failures = 0;
  ListRows rs;
  if (!List_ReadRows(Db_List, sql, args, &rs, &failures)) return;
  const int vNm = rs.Col("Nm"), vNw = rs.Col("Nw"), vId = rs.Col("Id"), vSw1 = rs.Col("sw1"), vGb1 = rs.Col("gb1"),
            vGb2 = rs.Col("gb2"), vGb4 = rs.Col("gb4"), vGb5 = rs.Col("gb5"), vTme = rs.Col("Tme"),
            vCode = rs.Col("code");
  const bool roomPrefix = Setup_Yes(Setup_Ary(434));  // 대기자명에 진료실 포함
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int row = Next_Row(grid, &current);
    const int gb5 = Num(rs.At(i, vGb5));
    const int sw1 = Num(rs.At(i, vSw1));
    QString name;
    // With gb5 = 3, Nw = 1 and a registration number beginning 8507, the cell reads "3실-", the
    // name, then "(신8507)". Without a room the number is replaced by a blank.
    if (roomPrefix) name = (gb5 > 0 ? QString::number(gb5) : QStringLiteral(" ")) + QStringLiteral("실-");
    name += Str(rs.At(i, vNm)) + (Num(rs.At(i, vNw)) != 0 ? QStringLiteral("(신") : QStringLiteral("(")) +
            Id_Short(rs.At(i, vId)) + QStringLiteral(")");
    grid.SetText(row, cName, name);
    if (sw1 == 2) Paint_Fore(grid, row, cName, WaitColor_Hold);
    grid.SetText(row, cClass, Item(w.regClassItems, Num(rs.At(i, vGb4))));
    if (cIns) grid.SetText(row, cIns, Item(w.insClassItems, Num(rs.At(i, vGb1))));
    grid.SetText(row, cTime, Str(rs.At(i, vTme)));
    grid.SetText(row, cDept, Item(w.deptItems, Num(rs.At(i, vGb2))));
    grid.SetText(row, cRoom, Item(w.roomItems, gb5));
    grid.SetText(row, cChart, Str(rs.At(i, vCode)));
    grid.SetText(row, cStatus, QString::number(sw1));
    ++w.waitCount;
  }

  // Taken before the reservations are added; they get a figure of their own at the end of the
  // caption.
  const QString count = QString::number(w.waitCount);
  if (Val(w.Room_Filter) == 0)
    w.waitCaption = QStringLiteral("대기자 (") + count + QStringLiteral("명)");
  else
    w.waitCaption = Item(w.roomMenu, static_cast<int>(Val(w.Room_Filter))) + QStringLiteral(" 대기자 (") + count +
                    QStringLiteral("명)");

  const QString s100 = Setting_ReserveAutoWaiting();
  if (Setup_YesLead(s100)) {
    QString rsql = QStringLiteral("select * from reserve where ymd = ? and tn1 = 1 ");
    QVariantList rargs{date};
    // The reservation table uses other columns than the visit list: here gb1 is the department and
    // gb2 the room, while a visit has the insurance class in gb1, the department in gb2 and the
    // room in gb5.
    if (w.Dept_Filter > 0) {
      rsql += QStringLiteral(" and gb1 = ?");
      rargs << w.Dept_Filter;
    }
    // The exact value "YES1" admits only reservations whose time has come. The clock is passed as
    // text with two-digit fields, so that text order is time order: "09:05:00" comes before
    // "10:30:00".
    if (s100 == QLatin1String("YES1")) {
      rsql += QStringLiteral(" and tme <= ?");
      rargs << Clock_Now().toString(QStringLiteral("HH:mm:ss"));
    }
    rsql += QStringLiteral(" order by tme asc");
    ListRows ap;
    // A failure here leaves the visits on screen in the order of their query, with the caption
    // already set.
    if (!List_ReadRows(Db_Reserve + QStringLiteral(".mdb"), rsql, rargs, &ap, &failures)) return;
    const int aNm = ap.Col("Nm"), aGb1 = ap.Col("gb1"), aGb2 = ap.Col("gb2"), aTme = ap.Col("Tme"),
              aCode = ap.Col("code");
    for (size_t i = 0; i < ap.rows.size(); ++i) {
      const int row = Next_Row(grid, &current);
      grid.SetText(row, cName, Str(ap.At(i, aNm)));
      Paint_Fore(grid, row, cName, WaitColor_Reserve);
      // The label "1대기" goes into the insurance class column; with seven columns there is none, so
      // the registration class column takes it.
      if (seven) {
        grid.SetText(row, cClass, QStringLiteral("1대기"));
      } else {
        grid.SetText(row, cClass, Item(w.regClassItems, 0));
        grid.SetText(row, cIns, QStringLiteral("1대기"));
      }
      grid.SetText(row, cTime, Str(ap.At(i, aTme)));
      grid.SetText(row, cDept, Item(w.deptItems, Num(ap.At(i, aGb1))));
      grid.SetText(row, cRoom, Item(w.roomItems, Num(ap.At(i, aGb2))));
      grid.SetText(row, cChart, Str(ap.At(i, aCode)));
      // Reservations carry the same status text as an ordinary waiting visit with sw1 = 1.
      grid.SetText(row, cStatus, QStringLiteral("1"));
      ++w.reserveCount;
    }
    if (current > 0) Sort_Waiting(grid, current, seven);
    if (w.reserveCount >= 1)
      w.waitCaption += QStringLiteral("   예약 (") + QString::number(w.reserveCount) + QStringLiteral("명)");
  }

  // Runs last, when the rows have reached their final places.
  if (Setting_InExamCheckOn()) Room_MarkOpen(grid, cChart);
}

namespace {

// The visits the payment grid lists: its class range, department and statuses, after "ymd = ?".
QString PayWait_Condition(const ReceptionWait& w, QVariantList* args) {
  // Shared by PayWait_Search and PayWait_Listed, so that both mean the same visits. The caller
  // must have put the date into args first, since its mark comes before these.
  QString sql = Setup_Yes(Setup_Ary(330)) ? QStringLiteral(" and gb1 >= 0 and gb1 <= 17 ")  // 접수실 수납대기에 입원표시
                                          : QStringLiteral(" and gb1 >= 0 and gb1 <= 5 ");
  if (w.Dept_Filter > 0) sql += List_DeptCondition(w.Dept_Filter, args);
  const bool exams = Setting_ExamOrderToWaitingOn(), holdToPay = Setting_HeldInPaymentWaitingOn();
  if (exams)
    sql += holdToPay ? QStringLiteral(" and (sw1 = 9 or sw1 = 2)") : QStringLiteral(" and sw1 = 9");
  else
    sql += holdToPay ? QStringLiteral(" and ( sw1 = 9 or sw1 = 2 or sw1 = 3 or sw1 = 4 )")
                     : QStringLiteral(" and ( sw1 = 9 or sw1 = 3 or sw1 = 4 )");
  return sql;
}

}  // namespace

namespace {

// One quiet read of whether the statement finds a row: 1 found, 0 not, -1 when the list cannot be read
// now (the change then goes its own way, whose write tells a failure).
int Row_Found(const QString& path, const QString& sql, const QVariantList& args) {
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) return -1;
  Query q(*db, sql);
  q.BindAll(args);
  const bool found = q.Next();
  // Next gives false both for no row and for a failed read; without this test an error would be
  // answered as 0.
  if (!q.Ok() || q.Error().Failed()) return -1;
  return found ? 1 : 0;
}

}  // namespace

// Asks the database and not the grid, so the answer can be newer than what is on screen. The chart
// number is added last because its mark follows those of the condition.
int PayWait_Listed(const ReceptionWait& w, const QString& chartNo) {
  QVariantList args{w.receptionDate};
  const QString sql = QStringLiteral("select code from list where ymd = ?") + PayWait_Condition(w, &args) +
                      QStringLiteral(" and code = ?");
  args << Trim(chartNo);
  return Row_Found(List_Path(w.receptionDate), sql, args);
}

// Finds a visit of the date whatever its status, room or department; 1 therefore does not prove
// that the patient is in the waiting grid.
int WaitList_Listed(const ReceptionWait& w, const QString& chartNo) {
  return Row_Found(List_Path(w.receptionDate), QStringLiteral("select code from list where ymd = ? and code = ?"),
                   {w.receptionDate, Trim(chartNo)});
}

void PayWait_Search(ReceptionWait& w) {
  if (!w.payGrid) return;
  Spread& grid = *w.payGrid;
  Db_List = List_Path(w.receptionDate);
  PersonGrid_Clear(grid, 6);
  grid.SetMaxRows(20);
  int current = 0;
  w.payWaiting = w.payConfirmed = 0;

  QString sql = QStringLiteral("select * from list where ymd = ?");
  QVariantList args{w.receptionDate};
  sql += PayWait_Condition(w, &args);
  // Rows with sw2 = 0 come before confirmed ones, and within each group the latest time is on top.
  sql += QStringLiteral(" order by sw2 asc, tme desc");

  int failures = 0;
  ListRows rs;
  if (!List_ReadRows(Db_List, sql, args, &rs, &failures)) return;
  const int vNm = rs.Col("Nm"), vId = rs.Col("Id"), vSw1 = rs.Col("sw1"), vSw2 = rs.Col("sw2"),
            vSh = rs.Col("SHPrice"), vTn5 = rs.Col("tn5"), vTme = rs.Col("Tme"), vGb1 = rs.Col("gb1"),
            vGb2 = rs.Col("gb2"), vGb5 = rs.Col("gb5"), vCode = rs.Col("code"), vShCd = rs.Col("SHPrice_CD"),
            vICd = rs.Col("IPrice_CD");
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int row = Next_Row(grid, &current);
    const int sw2 = Num(rs.At(i, vSw2));
    grid.SetText(row, PayCol::Name, Str(rs.At(i, vNm)) + QStringLiteral("(") + Id_Short(rs.At(i, vId)) +
                                        QStringLiteral(")"));
    if (Num(rs.At(i, vSw1)) == 2) Paint_Fore(grid, row, PayCol::Name, WaitColor_Hold);
    PayWait_CheckMark(grid, row, sw2);
    grid.SetText(row, PayCol::Amount, QString::number(rs.At(i, vSh).toLongLong()));
    // tn5 is held in hundreds: 35 is shown as 3500.
    grid.SetText(row, PayCol::Misu, QString::number(rs.At(i, vTn5).toLongLong() * 100));
    grid.SetText(row, PayCol::Time, Str(rs.At(i, vTme)));
    grid.SetText(row, PayCol::Dept, Item(w.deptItems, Num(rs.At(i, vGb2))));
    grid.SetText(row, PayCol::Room, Item(w.roomItems, Num(rs.At(i, vGb5))));
    grid.SetText(row, PayCol::ChartNo, Str(rs.At(i, vCode)));
    grid.SetText(row, PayCol::Gb1, QString::number(Num(rs.At(i, vGb1))));
    grid.SetText(row, PayCol::Sw2, QString::number(sw2));
    // A visit counts as card when its two card amounts together exceed zero: 0 and 12000 mark it,
    // 0 and 0 do not.
    const bool card = rs.At(i, vShCd).toLongLong() + rs.At(i, vICd).toLongLong() > 0;
    grid.SetText(row, PayCol::Card, card ? QStringLiteral("1") : QString());
    if (card) {
      grid.SetRow(row);
      grid.SetCol(PayCol::Amount);
      grid.SetBackColor(PayColor_Card);
    }
    // Whatever is not 1 counts as waiting, so the two counters add up to the rows listed.
    if (sw2 == 1)
      ++w.payConfirmed;
    else
      ++w.payWaiting;
  }

  // Setting 322 shortens only the caption; both counters are still kept in w.
  if (Setup_Yes(Setup_Ary(322)))  // 접수실 수납합계 없음
    w.payCaption = QStringLiteral(" 수납대기");
  else
    w.payCaption = QStringLiteral(" 수납대기 (") + QString::number(w.payWaiting) + QStringLiteral("명)") +
                   QStringLiteral(" 수납확인 (") + QString::number(w.payConfirmed) + QStringLiteral("명)");

  // The loop may have left the grid on a single cell, so row and column go back to -1 before the
  // background is read. Only the text colour changes, and card cells keep their own background.
  if (Setting_PaymentScreenChoice() == QLatin1String("3")) {
    grid.SetRow(-1);
    grid.SetCol(-1);
    const uint32_t background = grid.BackColor();
    grid.SetCol(PayCol::Amount);
    grid.SetForeColor(background);
  }
}

// The fills are independent: a failed read in the first does not keep the second from running.
void WaitList_Refresh(ReceptionWait& w) {
  List_Search(w);
  PayWait_Search(w);
}

}  // namespace qel
