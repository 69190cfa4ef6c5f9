/*
 * Sets up the columns, headings, widths and cell types of the reception's grids; no patient data
 * is read here. Most grids go through Columns, which resets the grid and builds it from a list of
 * column definitions, after which the caller adds combo lists, hidden columns or a mode. That
 * order is fixed, because the reset would wipe out anything set earlier. Cell types are applied
 * through the grid's current row and column, a state the helpers share and change.
 */
#include "reception/person_layouts.h"

#include "platform/ui/spread.h"
#include "reception/person_lists.h"

namespace qel {

namespace {

// One column of a grid: its heading in UTF-8, its width, and the cell type given to the whole
// column. An empty heading is allowed, a null one is not, since its first character is read.
struct ColDef {
  const char* title;
  double width;
  CellType type;
};

// The number of definitions becomes the number of columns, and their order the column numbers from
// 1. Inserting a definition therefore shifts every later column, including the ones callers
// address by number afterwards.
void Columns(Spread& g, int rows, std::initializer_list<ColDef> cols) {
  g.Reset();
  g.SetMaxCols(int(cols.size()));
  g.SetMaxRows(rows);
  int c = 0;
  for (const ColDef& d : cols) {
    ++c;
    // a column without a name reads blank, not as the grid's column letter
    g.SetText(0, c, *d.title ? QString::fromUtf8(d.title) : QStringLiteral(" "));
    g.SetColWidth(c, d.width);
    // Row -1 stands for all rows, so the type set next covers the whole column and not a single
    // cell.
    g.SetRow(-1);
    g.SetCol(c);
    g.SetCellType(d.type);
    if (d.type == CellType::Integer || d.type == CellType::Number) g.SetTypeNumberShowSep(true);
  }
  // Leaves the current cell at the top left; otherwise later calls that work on the current cell
  // would still act on the whole last column.
  g.SetRow(1);
  g.SetCol(1);
}

// Replaces the type Columns gave the column, so it has to run after it. The list is passed as one
// text split at tabs, so an item must not contain one. The current position is left on the whole
// column, and code that follows must set its own row and column.
void Combo_Column(Spread& g, int col, const QStringList& items) {
  g.SetRow(-1);
  g.SetCol(col);
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(items.join(QLatin1Char('\t')));
}

void Exam_Grid(Spread& g, const char* sideTitle) {
  g.Reset();
  g.SetMaxCols(23);
  g.SetMaxRows(20);
  g.SetText(0, 1, QStringLiteral("검사일자"));
  g.SetColWidth(1, 12);
  g.SetText(0, 2, QString::fromUtf8(sideTitle));
  g.SetColWidth(2, 4);
  for (int c = 3; c <= 22; ++c) {
    g.SetText(0, c, QStringLiteral("."));
    g.SetColWidth(c, 6);
  }
  g.SetText(0, 23, QStringLiteral("key"));
  g.SetColHidden(23, true);
  g.SetEditEnterAction(Spread::EnterRight);
}

}  // namespace

// Each index has its own layout, and an index outside 0 to 6 leaves the grid as it was. Calling it
// again on a filled grid clears it, since both helpers begin with a reset.
void PersonSpread_Design(int index, Spread& g) {
  switch (index) {
    case 0:
      Columns(g, 5, {{"자격취득일", 12, CellType::Edit},
                     {"조합기호", 11, CellType::Edit},
                     {"조합명칭", 14, CellType::Edit},
                     {"보험증번호", 14, CellType::Edit},
                     {"피보험자명", 9, CellType::Edit},
                     {"관 계", 8, CellType::ComboBox},
                     {"조합", 8, CellType::ComboBox}});
      // Columns 6 and 7 are the relation and insurer kind just defined above; the numbers must
      // follow if a column is added before them.
      Combo_Column(g, 6, Relation_Items());
      Combo_Column(g, 7, InsurerKind_Items());
      g.SetEditEnterAction(Spread::EnterRight);
      break;
    case 1:
      Columns(g, 10, {{"성  명", 9, CellType::Edit},
                      {"주민등록번호", 16, CellType::Edit},
                      {"챠트번호", 10, CellType::Edit},
                      {"관계", 8, CellType::ComboBox},
                      {"전달사항", 14, CellType::Edit},
                      {"메  모", 14, CellType::Edit},
                      {"등록일자", 10, CellType::Edit}});
      Combo_Column(g, 4, Relation_Items());
      g.SetEditEnterAction(Spread::EnterRight);
      break;
    case 2:
      Exam_Grid(g, "번호");
      break;
    case 3:
      Exam_Grid(g, "좌우");
      break;
    case 4:
      // The columns without a heading still hold their places, so the numbers of those after them
      // stay fixed. The Integer columns get thousands separators from Columns.
      Columns(g, 20, {{"진료일자", 12, CellType::StaticText},
                      {"확인", 4, CellType::CheckBox},
                      {"수납액", 9, CellType::Integer},
                      {"할인액", 8, CellType::Integer},
                      {"미수액", 8, CellType::Integer},
                      {"환불액", 8, CellType::Integer},
                      {"미수입금", 8, CellType::Integer},
                      {"보험", 5, CellType::Edit},
                      {"조합기호", 11, CellType::Edit},  // the eight digits whole
                      {"총진료비", 9, CellType::Integer},
                      {"비급여", 8, CellType::Integer},
                      {"", 6, CellType::Edit},
                      {"", 6, CellType::Edit},
                      {"", 6, CellType::Edit},
                      {"진료구분", 6, CellType::Edit},
                      {"진찰구분", 6, CellType::Edit},
                      {"tn2", 6, CellType::Edit},
                      {"", 6, CellType::Edit},
                      {"", 6, CellType::Edit},
                      {"", 6, CellType::Edit},
                      {"tn4", 5, CellType::Edit},
                      {"신환", 5, CellType::Edit}});
      break;
    // The list columns are wide enough for what they show: a Hangul letter takes two widths, a
    // digit a little more than one ("1.제1진료실", "01.보험외래", "23:36:12").
    case 5:
      Columns(g, 20, {{"수진자명", 15, CellType::StaticText},
                      {"접수구분", 10, CellType::StaticText},
                      {"보험구분", 12, CellType::StaticText},
                      {"시  간", 10, CellType::StaticText},
                      {"진료과", 9, CellType::StaticText},
                      {"진료실", 11, CellType::StaticText},
                      {"챠트번호", 9, CellType::StaticText},
                      {"상태", 4, CellType::StaticText}});
      // Set after Columns, whose reset would undo it. Only the two list grids, 5 and 6, use this
      // mode.
      g.SetOperationMode(Spread::OperationModeRow);
      break;
    case 6:
      Columns(g, 20, {{"수진자명", 15, CellType::StaticText},
                      {"수납", 5, CellType::StaticText},
                      {"진료비", 9, CellType::Integer},
                      {"미수", 8, CellType::Integer},
                      {"시  간", 10, CellType::StaticText},
                      {"진료과", 9, CellType::StaticText},
                      {"진료실", 11, CellType::StaticText},
                      {"챠트번호", 9, CellType::StaticText},
                      {"", 3, CellType::StaticText},
                      {"보험", 5, CellType::StaticText},
                      {"수납상태", 9, CellType::StaticText},
                      {"카드", 5, CellType::StaticText}});
      g.SetOperationMode(Spread::OperationModeRow);
      break;
    default:
      break;
  }
}

// A single row of ten buttons in columns 4 to 13, behind three hidden columns. Caption i stands in
// column 4 + i, so "색인F1", at position 1, is in column 5. A new caption needs both the loop bound
// and the 13 columns raised with it.
void ChtComSpread_Design(Spread& g) {
  static const char* const kCaptions[] = {"접수Ins", "색인F1", "대기F2", "집계F3", "백신F4",
                                          "예약F5",  "챠트F6", "물리치료", "정보F8", "종료Esc"};
  g.Reset();
  g.SetMaxRows(1);
  g.SetMaxCols(13);
  for (int c = 1; c <= 3; ++c) g.SetColHidden(c, true);
  for (int i = 0; i < 10; ++i) {
    const int c = 4 + i;
    g.SetRow(1);
    g.SetCol(c);
    g.SetCellType(CellType::Button);
    g.SetTypeButtonText(QString::fromUtf8(kCaptions[i]));
    g.SetColWidth(c, 10);
  }
  g.SetRow(1);
  g.SetCol(4);
}

// Each of the 17 rows is one printable item with its horizontal and vertical position. Row r
// carries kItems[r - 1], so the row count, the array size and the loop bound have to change
// together.
void SpChtPrintSet_Design(Spread& g) {
  Columns(g, 17, {{"출력항목", 10, CellType::Edit}, {"가로", 6, CellType::Integer}, {"세로", 6, CellType::Integer}});
  static const char* const kItems[17] = {"챠트번호", "수진자",   "주민번호", "성별",     "나이",     "전화번호",
                                         "우편번호", "주소",     "보험적용일", "조합기호", "조합명칭", "보험증번호",
                                         "피보험자", "관계",     "전달",     "메모",     "출력일"};
  for (int r = 1; r <= 17; ++r) g.SetText(r, 1, QString::fromUtf8(kItems[r - 1]));
  g.SetRow(-1);
  g.SetCol(1);
  // Row -1 with column 1 locks the item names only; the two position columns are left unlocked.
  g.SetLock(true);
  g.SetRow(1);
  g.SetCol(1);
}

// The first grid gets its columns from Columns, with 2 and 4 hidden but still counted, so "일자"
// stays column 3. The second is a month strip built by hand: columns 1 to 12 show the month number
// in the heading and in both rows, and column 13 is headed for the year, with its cells left empty
// here.
void PastChart_Design(Spread& chtSp10, Spread& chtmonth) {
  Columns(chtSp10, 50,
          {{"코드", 9, CellType::Edit}, {"", 3, CellType::Edit}, {"일자", 11, CellType::Edit}, {"구분", 4, CellType::Edit},
           {"명칭", 21, CellType::Edit}, {"용량", 5, CellType::Edit}, {"일수", 4, CellType::Edit},
           {"용법", 5, CellType::Edit}, {"", 3, CellType::Edit}, {"", 3, CellType::Edit}, {"", 3, CellType::Edit}});
  chtSp10.SetColHidden(2, true);
  chtSp10.SetColHidden(4, true);
  chtmonth.Reset();
  chtmonth.SetMaxRows(2);
  chtmonth.SetMaxCols(13);
  for (int c = 1; c <= 12; ++c) {
    chtmonth.SetText(0, c, QString::number(c));
    chtmonth.SetColWidth(c, 3);
    chtmonth.SetText(1, c, QString::number(c));
    chtmonth.SetText(2, c, QString::number(c));
  }
  chtmonth.SetText(0, 13, QStringLiteral("년"));
  chtmonth.SetColWidth(13, 6);
}

}  // namespace qel
