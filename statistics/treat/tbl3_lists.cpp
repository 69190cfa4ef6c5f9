/*
 * Supplies the item texts of the condition boxes and turns a chosen item into the numbers a query
 * compares. The Fill functions load a box, List_Code derives a code from the item's position,
 * List_Values widens that to several codes for a group item, and Tbl3_Condition_Add writes the
 * result into an SQL condition. Codes depend on item order, so inserting or moving an item changes
 * the codes of those after it.
 */
#include "statistics/treat/tbl3_lists.h"

#include <QComboBox>

namespace qel {

namespace {

QStringList Tbl3Lists_FromUtf8(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

void Tbl3Lists_Fill(QComboBox* list, const QStringList& items) {
  // A null box is ignored. Items are appended without clearing, so a second call would double the
  // list.
  if (!list) return;
  list->addItems(items);
  list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// A choice is matched to its group by item text, so the text shown in the box and the one compared
// both come from this table.
struct VisitGroup {
  const char* item;
  std::vector<int> codes;
};
// Groups may overlap: code 2 belongs to both the first and the third.
const VisitGroup kTbl3VisitGroups[] = {
    {"23.초진류", {1, 2, 3}},
    {"24.재진류", {4, 5, 6}},
    {"25.심야류", {2, 5, 8, 10, 11, 12, 15, 16, 20, 21}},
    {"26.공휴류", {3, 6, 13, 14, 22}},
};

}  // namespace

QStringList Tbl3_DeptItems() {
  return Tbl3Lists_FromUtf8({"All",         "00.구분없음",   "01.내과",       "02.신경과",     "03.정신과",
                             "04.일반외과", "05.정형외과",   "06.신경외과",   "07.흉부외과",   "08.성형외과",
                             "09.마취통증의학과", "10.산부인과", "11.소아청소년과", "12.안과",   "13.이빈인후과",
                             "14.피부과",   "15.비뇨기과",   "16.영상의학과", "17.치료방사선과", "18.해부병리과",
                             "19.임상병리과", "20.결핵과",   "21.재활의학과", "22.핵의학과",   "23.가정의학과",
                             "24.응급의학과", "25.산업의학과", "55.치과"});
}

QStringList Tbl3_RoomItems() {
  QStringList items{QStringLiteral("All"), QStringLiteral("00.구분없음")};
  // The first number is padded to two digits, the second is not: 1 gives "01.제1진료실".
  for (int n = 1; n <= 10; ++n) items << QStringLiteral("%1.제%2진료실").arg(n, 2, 10, QLatin1Char('0')).arg(n);
  return items;
}

QStringList Tbl3_InsItems() {
  // Two items stand before "00.일반외래", so "02.보호1외래" at position 4 has list code 4 - 2 = 2.
  return Tbl3Lists_FromUtf8({"All",         "구분없음",     "00.일반외래",  "01.보험외래", "02.보호1외래",
                             "03.보호2외래", "04.보호2장애", "05.보호2장애1", "06.일반입원", "07.보험입원",
                             "08.보호1입원", "09.보호2입원", "10.보호2장입", "11.보호2장입1", "12.자보통원",
                             "13.자보입원", "14.산재통원",  "15.산재입원",  "16.공상외래", "17.공상입원"});
}

QStringList Tbl3_VisitKindItems(bool groups) {
  QStringList items = Tbl3Lists_FromUtf8(
      {"All",         "00.구분없음", "01.초진",     "02.초진심야", "03.초진공휴", "04.재진",     "05.재진심야",
       "06.재진공휴", "07.초진+재진", "08.초진+재심", "09.재진+재진", "10.재진+재심", "11.초심+재심", "12.재심+재심",
       "13.초공+재공", "14.재공+재공", "15.입초+심야", "16.입재+심야", "17.재진가족", "18.재진치료", "19.초진+초진",
       "20.초진+초심", "21.초심+초심", "22.초공+초공"});
  // Groups go last so that the positions, and with them the codes, of the plain kinds stay
  // unchanged.
  if (groups)
    for (const VisitGroup& g : kTbl3VisitGroups) items << QString::fromUtf8(g.item);
  return items;
}

QStringList Tbl3_SpecialItems() {
  return Tbl3Lists_FromUtf8({"All",          "00.구분없음",   "01.Block",      "02.불임수술",   "03.행려",
                             "04.성병",      "05.투석",       "06.카톨릭공제", "07.성인병검진", "08.DRG",
                             "09.응급환자",  "10.정신질환자", "11.전염병환자", "12.국가유공자", "13.장애인",
                             "14.파킨슨나병", "15.장기이식",  "16.사획복지시설", "17.가정간호", "18.협진환자",
                             "19.입원원외처방", "20.투석원외처방", "21.희귀질환", "22.정신과외박", "23.의사본인처방",
                             "24.본인면제",  "25.중증/등록암", "26.중증입원원외", "27.면제입원원외"});
}

void Tbl3_DeptList_Fill(QComboBox* list) { Tbl3Lists_Fill(list, Tbl3_DeptItems()); }
void Tbl3_RoomList_Fill(QComboBox* list) { Tbl3Lists_Fill(list, Tbl3_RoomItems()); }
void Tbl3_InsList_Fill(QComboBox* list) { Tbl3Lists_Fill(list, Tbl3_InsItems()); }
void Tbl3_VisitKindList_Fill(QComboBox* list, int groups) { Tbl3Lists_Fill(list, Tbl3_VisitKindItems(groups == 1)); }
void Tbl3_SpecialList_Fill(QComboBox* list) { Tbl3Lists_Fill(list, Tbl3_SpecialItems()); }

int List_Code(const QComboBox* list) {
  if (!list) return 0;
  int before = 0;
  for (int i = 0; i < list->count(); ++i) {
    // The first item starting with "00" is the zero point; without one the position itself is the
    // code.
    if (list->itemText(i).startsWith(QLatin1String("00"))) {
      before = i;
      break;
    }
  }
  // Position 0 gives a negative number in lists with an "00" item further down, so callers must
  // rule out "All" beforehand.
  return list->currentIndex() - before;
}

std::vector<int> List_Values(const QComboBox* list) {
  if (!list || list->currentIndex() <= 0) return {};
  // Other lists can be this long too; they pass through unharmed because their texts match no
  // group.
  if (list->count() >= 25) {
    const QString text = list->currentText();
    for (const VisitGroup& g : kTbl3VisitGroups)
      if (text == QString::fromUtf8(g.item)) return g.codes;
  }
  return {List_Code(list)};
}

void Tbl3_Condition_Add(QString& sql, QVariantList& args, bool* first, const QString& field, const QComboBox* list) {
  const std::vector<int> values = List_Values(list);
  if (values.empty()) return;
  // The caller keeps one flag across its calls, so an "All" choice, which returns above, leaves "
  // Where " for the next condition.
  sql += *first ? QStringLiteral(" Where ") : QStringLiteral(" and ");
  *first = false;
  if (values.size() == 1) {
    sql += field + QStringLiteral(" = ?");
  } else {
    QStringList marks;
    // One mark per value, in step with the args added below: "24.재진류" gives "IN (?, ?, ?)" with 4,
    // 5 and 6.
    for (size_t i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
    sql += field + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
  }
  for (int v : values) args << v;
}

}  // namespace qel
