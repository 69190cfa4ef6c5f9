/*
 * Builds the cast and physical therapy fee rows from compact constant arrays and writes either set
 * into a grid. Cast rows are computed: each procedure in kCastKinds yields six rows whose number,
 * code, YCode and prices follow from its position and one base fee. Physical therapy rows come one
 * per array entry, with the long name derived from the short one. Each list is built on the first
 * call of its accessor and shared afterwards, and Room_FeeGrid_Fill maps the members to columns by
 * position.
 */
#include "rooms/room_fee_tables.h"

#include "platform/ui/spread.h"
#include "rooms/room_table.h"

namespace qel {

namespace {

// fee is the full price of the circular cast; Cast_Build derives the prices of the other five
// variants from it. Empty braces give zeros, which end as cells that are not written.
struct CastKind {
  const char* name;
  const char* ycode;
  int fee;
  std::array<int, 4> circular;  // plaster adult, child, synthetic adult, child (0: empty)
  std::array<int, 2> plaster;   // the plaster splint's counts
  std::array<int, 2> synthetic; // the synthetic splint's counts
};

// The order fixes the row numbers and CC codes: procedure k, counted from 0, takes rows 6k+1 to
// 6k+6. An entry put in the middle would renumber every later code and move the rows that
// Cast_Build picks by number.
const CastKind kCastKinds[] = {
    {"흉부에서 전벅 및 수부(Shoulder Spica)", "T6010000", 66510, {18, 9, 10, 5}, {6, 3}, {4, 2}},
    {"상박에서 전박 및 수부(Long Arm Cast)", "T6020000", 28250, {7, 3, 2, 1}, {3, 2}, {1, 1}},
    {"전박에서 수부(Short Arm Cast)", "T6030000", 15550, {4, 2, 1, 1}, {2, 1}, {1, 1}},
    {"요부에서 족부[척추포함](Hip Cast)", "T6040000", 73330, {19, 9, 14, 8}, {7, 3}, {6, 3}},
    {"대퇴에서 족부(Long Leg Cast)", "T6050000", 41320, {10, 5, 4, 3}, {4, 3}, {2, 1}},
    {"하퇴에서 족부(Short Leg Cast)", "T6060000", 22160, {6, 3, 2, 2}, {3, 2}, {1, 1}},
    {"하퇴에서 족부(Short Leg Walking Cast)", "T6061000", 26630, {8, 4, 3, 2}, {4, 2}, {2, 1}},
    {"미넬바식체간 캐스트(Minerva Body Jacket Cast)", "T6070000", 77700, {20, 10, 10, 7}, {}, {}},
    {"리써씨 캐스트(Risser's Cast)", "T6080000", 68820, {18, 9, 10, 5}, {}, {}},
    {"손가락 캐스트(Finger Cast)", "T6090000", 5500, {}, {}, {}},
    {"선천성내번족 변형교정술(Congenital Club Foot)", "T6100000", 18070, {}, {}, {}},
};

QString Count_Text(int n) { return n ? QString::number(n) : QString(); }

QList<RoomFeeRow> Cast_Build() {
  static const char* const kVariants[] = {"-Circular", "-Splint[석고]", "-Splint[합성수지]", "-절할", "-수리", "-제거"};
  QList<RoomFeeRow> rows;
  for (const CastKind& k : kCastKinds) {
    const QString ycode = QString::fromLatin1(k.ycode);
    for (int v = 0; v < 6; ++v) {
      const int no = int(rows.size()) + 1;
      RoomFeeRow r;
      r.c1 = QString::number(no);
      QString variant = QString::fromUtf8(kVariants[v]);
      // Rows 6k+4 for k = 0, 1, 5 and 6, so the fourth variant of the first, second, sixth and
      // seventh procedures.
      if (v == 3 && (no == 4 || no == 10 || no == 34 || no == 40)) variant += QStringLiteral("[切割]");
      r.name = QString::fromUtf8(k.name) + variant;
      r.code = QStringLiteral("CC%1").arg(no, 2, 10, QLatin1Char('0'));
      // The variant is added to the last digit: T6061000 runs to T6061005. A base ending above 4
      // would give a two-digit sum and a code one character too long.
      r.ycode = ycode.left(7) + QString::number(ycode.right(1).toInt() + v);
      // Both splints cost half, the fourth variant a quarter rounded to the nearest unit, the last
      // two a tenth. 66510 gives 33255, then (66510 + 2) / 4 = 16628, then 6651.
      const int fee = v == 0 ? k.fee : v <= 2 ? k.fee / 2 : v == 3 ? (k.fee + 2) / 4 : k.fee / 10;
      r.price2 = QString::number(fee);
      if (no == 1) r.date = QStringLiteral("19970901");
      if (v == 0)
        for (int i = 0; i < 4; ++i) r.extra[i] = Count_Text(k.circular[i]);
      // Splint counts share the headings of the circular cast: plaster goes to columns 12 and 13,
      // synthetic to 14 and 15.
      if (v == 1) r.extra[0] = Count_Text(k.plaster[0]), r.extra[1] = Count_Text(k.plaster[1]);
      if (v == 2) r.extra[2] = Count_Text(k.synthetic[0]), r.extra[3] = Count_Text(k.synthetic[1]);
      rows.append(r);
    }
  }
  return rows;
}

struct PhysioItem {
  const char* code;
  const char* name;
};

const PhysioItem kPhysio[] = {
    {"MM010", "표충열치료-온습포,적외선포함"}, {"MM020", "심충열치료-초음파,[극]초단파포함"},
    {"MM030", "자외선치료-1일당"}, {"MM041", "수치료 증기욕-1일당"}, {"MM042", "수치료 파라핀욕-1일당"},
    {"MM043", "수치료 정기욕조-20~30분 전신욕"}, {"MM044", "수치료 수.족.지-1일당"}, {"MM045", "수치료 전신-1일당"},
    {"MM046", "수치료 Hubbard Tank-1일당"}, {"MM047", "수치료 보행풀-1일당"}, {"MM048", "수치료 전신치료풀-1일당"},
    {"MM051", "간헐적 경추견인"}, {"MM052", "간헐적 골반견인"}, {"MM060", "전기자극치료"}, {"MM070", "경피전기신경자극"},
    {"MM080", "간섭파전류치료"}, {"MM085", "레이저치료"}, {"MM090", "맛사지"}, {"MM101", "운동요법 간단한것-10분이상"},
    {"MM102", "운동요법 복잡한것-45분이상"}, {"MM103", "운동요법 등속성운동치료"}, {"MM104", "운동요법 특수한것-45분이상"},
    {"MM105", "운동요법 보이타,보바스요법-45분이상"}, {"MM111", "신체장애자작업요법 간단-10분이상"},
    {"MM112", "신체장애자작업요법 복잡-10~45분"}, {"MM113", "신체장애자작업요법 특수-45분이상"},
    {"MM114", "신체장애자작업요법 일상"}, {"MM120", "신경인성방광훈련-1일당"},
    {"MM131", "근막동통유발점 주사자극요법-1일1회"}, {"MM132", "근막동통유발점 주사자극요법-1일2회이상"},
    {"MM141", "재활의학적사회사업 개인력조사"}, {"MM142", "재활의학적사회사업 상담"}, {"MM143", "재활의학적사회사업 가정방문"},
    {"MM300", "적외선 치료-1일당"}, {"MM310", "자외선 치료-1일당"}, {"MM320", "약욕-1일당(20~30분)"},
    {"MM331", "피부과적 자외선치료-9%미만"}, {"MM332", "피부과적 자외선치료-9~18%미만"},
    {"MM333", "피부과적 자외선치료-18~36%미만"}, {"MM334", "피부과적 자외선치료-36%이상"},
    {"MM341", "피부광화학요법-상지,두부,경부,안면[9%]"}, {"MM342", "피부광화학요법-하지의1지,복부,배부[18%]"},
    {"MM343", "피부광화학요법-양하지,동체,복부,배부[36%]"}, {"MM344", "피부광화학요법-전신[37%이상]"},
    {"MM350", "고빌리루빈 혈증에 대한 광선요법-1일당(신생아)"}, {"MM360", "간헐적호흡치료-1일당"},
    {"MM370", "보육기-1일당"}, {"MM380", ""},
};

QList<RoomFeeRow> Physio_Build() {
  QList<RoomFeeRow> rows;
  for (const PhysioItem& p : kPhysio) {
    RoomFeeRow r;
    r.c1 = QString::fromUtf8(p.name);
    r.code = r.ycode = QString::fromLatin1(p.code);
    // An entry without a Korean name leaves column 1 empty and takes this fixed long name.
    if (r.c1.isEmpty()) {
      r.name = QStringLiteral("Air Fluidized Theraph(Air Fluidzed Therapy,Silicon)-1일");
    } else {
      // the long name repeats the treatment's term in parentheses before the detail
      const int dash = int(r.c1.indexOf(QLatin1Char('-')));
      // Only the first dash splits. "자외선치료-1일당" becomes "자외선치료(자외선치료)-1일당"; without a dash the
      // whole name stands twice, the second time in parentheses.
      const QString term = dash < 0 ? r.c1 : r.c1.left(dash);
      r.name = term + QLatin1Char('(') + term + QLatin1Char(')') + (dash < 0 ? QString() : r.c1.mid(dash));
    }
    // Tested before the append, so only the first row gets a price and a date.
    if (rows.isEmpty()) r.price2 = QStringLiteral("300"), r.date = QStringLiteral("19970101");
    r.extra[3] = r.name;  // column 15: the long name again
    rows.append(r);
  }
  return rows;
}

}  // namespace

const QList<RoomFeeRow>& Cast_FeeTable() {
  // A static local is built once, so the returned reference stays valid until the program ends.
  static const QList<RoomFeeRow> rows = Cast_Build();
  return rows;
}

const QList<RoomFeeRow>& Physio_FeeTable() {
  static const QList<RoomFeeRow> rows = Physio_Build();
  return rows;
}

void Room_FeeGrid_Fill(Spread& grid, RoomKind kind) {
  // Any kind other than Cast gets the physical therapy table.
  const bool cast = kind == RoomKind::Cast;
  const QList<RoomFeeRow>& rows = cast ? Cast_FeeTable() : Physio_FeeTable();
  grid.Reset();
  grid.SetMaxCols(15);
  grid.SetMaxRows(int(rows.size()));
  const QStringList heads =
      cast ? QStringList{QStringLiteral("No"), QStringLiteral("캐스트 명칭")}
           : QStringList{QStringLiteral("물리치료 한글명칭"), QStringLiteral("물리치료 명칭")};
  grid.SetText(0, 1, heads[0]);
  grid.SetText(0, 2, heads[1]);
  const char* const more[] = {"Code", "YCode", "재료대", "행위대", "행위대2", "Dos", "적용일자"};
  for (int c = 3; c <= 9; ++c) grid.SetText(0, c, QString::fromUtf8(more[c - 3]));
  if (cast) {
    const char* const counts[] = {"성인(석고)", "8세(석고)", "성인(합성)", "8세(합성)"};
    for (int c = 12; c <= 15; ++c) grid.SetText(0, c, QString::fromUtf8(counts[c - 12]));
  }
  // the button column and the columns without a design title read blank, not as the grid's letters
  for (int c = 10; c <= 15; ++c)
    if (grid.GetText(0, c).isEmpty()) grid.SetText(0, c, QStringLiteral(" "));
  for (int i = 0; i < rows.size(); ++i) {
    const RoomFeeRow& r = rows[i];
    const int row = i + 1;
    // The order must match the headings of columns 1 to 9, since the loop below goes by position
    // alone.
    const QString cells[] = {r.c1, r.name, r.code, r.ycode, r.price1, r.price2, r.price3, r.dos, r.date};
    for (int c = 1; c <= 9; ++c) grid.SetText(row, c, cells[c - 1]);
    for (int k = 0; k < 4; ++k)
      if (!r.extra[k].isEmpty()) grid.SetText(row, 12 + k, r.extra[k]);
  }
  // The cell type calls take no coordinates and act on the current cell, so row and column are set
  // first.
  grid.SetRow(1);
  grid.SetCol(10);
  grid.SetCellType(CellType::Button);
  grid.SetTypeButtonText(QStringLiteral("Insert"));
}

}  // namespace qel
