/*
 * Holds the choosers' fixed texts as tables and turns them into string lists, with conversions
 * between a list position and the stored class value. Tbl2_Items does the copying for the fixed
 * tables, while departments and rooms come from the Tbl_ helpers. Because an item's meaning is its
 * position, the order of the tables is part of the stored data: insert or move an item and
 * existing values read as something else.
 */
#include "statistics/drugfee/tbl2_lists.h"

#include <iterator>

#include "statistics/frame/tbl_widgets.h"

namespace qel {

namespace {

// The index here is the gb1 value that usage_search.cpp sorts into inpatient and outpatient, for
// example 6 to 11 as inpatient. Tbl2_CodeList puts "ALL" in front, so in the chooser's list each
// item stands one position later.
const char* const kClasses[] = {"00.일반외래", "01.보험외래", "02.보호1외래", "03.보호2외래", "04.보호2장애", "05.보호2장애1",
                                "06.일반입원", "07.보험입원", "08.보호1입원", "09.보호2입원", "10.보호2장입", "11.보호2장입1",
                                "12.자보통원", "13.자보입원", "14.산재통원", "15.산재입원", "16.공상외래", "17.공상입원"};
const char* const kKinds[] = {"00.구분없음", "01.초진",     "02.초진심야", "03.초진공휴", "04.재진",     "05.재진심야",
                              "06.재진공휴", "07.초진+재진", "08.초진+재심", "09.재진+재진", "10.재진+재심", "11.초심+재심",
                              "12.재심+재심", "13.초공+재공", "14.재공+재공", "15.입초+심야", "16.입재+심야", "17.재진가족",
                              "18.재진치료", "19.초진+초진", "20.초진+초심", "21.초심+초심", "22.초공+초공"};
const char* const kSpecials[] = {
    "00.구분없음", "01.Block",     "02.불임수술",   "03.행려",       "04.성병",       "05.투석",      "06.카톨릭공제",
    "07.성인병검진", "08.DRG",     "09.응급환자",   "10.정신질환자", "11.전염병환자", "12.국가유공자", "13.장애인",
    "14.파킨슨나병", "15.장기이식", "16.사획복지시설", "17.가정간호",  "18.협진환자",   "19.입원원외처방", "20.투석원외처방",
    "21.희귀질환", "22.정신과외박", "23.의사본인처방", "24.본인면제", "25.중증/등록암", "26.중증입원원외", "27.면제입원원외"};
// "All" is part of this table, so no first item is added. The eight positions line up with kGroups
// in usage_search.cpp: position 4, "03.보호", meets the condition for gb1 2 to 5 and 8 to 11.
const char* const kInsKinds[] = {"All", "00.구분없음", "01.일반", "02.보험", "03.보호", "04.자보", "05.산재", "06.공상"};

const char* const kBr1[] = {
    "00.전체선택", "01.일반적용", "02.응급의료관리료", "03.회송료", "04.진찰료기타", "05.일반입원료",
    "06.내,소,정신과 입원료", "07.집중치료 입원료", "08.격리병실 입원료", "09.분만관련 관리료", "10.무균치료",
    "11.입원료기타", "12.내복약", "13.외용약", "14.처방전 내복약", "15.처방전 외용약", "16.피하근육내 주사",
    "17.정맥내 주사", "18.수액제 100ml 이하", "19.수액제 101~500ml", "20.수액제 501ml 이상", "21.기타 주사",
    "22.주사 특정재료", "23.마취", "24.이학요법,물리치료", "25.정신요법", "26.처치", "27.수술", "28.수혈",
    "29.캐스트", "30.기능검사", "31.기타검사", "32.방사선촬명,판독 동시", "33.방사선 촬영", "34.방사선 판독",
    "35.방사선 재료", "36.방사선 치료", "37.방사선 특수 촬영", "38.CT", "39.MRI", "40.급여식대", "41.안치료",
    "42.보조기 장착료", "43.마취전문의번호", "44.마취전문의주민번호", "45.마취전문의 성명", "46.지정진료료",
    "47.보열,교정료", "48.확인수수료", "49.이송료", "50.특정기호", "51.퇴원후조제료", "52.자보,산재 기타",
    "99.구분없음"};
// The dispensing rules in usage_search.cpp test br2 for 16 to 27, so those positions must not
// shift.
const char* const kBr2[] = {
    "00.전체선택", "01.행위료산정않함.", "02.수탁검사(종합전문요양기관)", "03.수탁검사(종합병원)", "04.수탁검사(병원)",
    "05.수탁검사(의원)", "06.수탁검사기타", "07.수탁검사 재료대", "08.Splint Cast,석고 Splint Roll",
    "09.합성수지 Splint", "10.Cast 절할 사용료", "11.Cast 수리료", "12.Cast 제거료", "13.불임수술",
    "14.야간공휴가산안함", "15.투약일수포함안함", "16.전염병예방진단", "17.결핵치료", "18.자체조제", "19.임상시험",
    "20.마약", "21.방사선의약품", "22.장치이용시", "23.희귀의약품", "24.냉장주사제", "25.항암주사",
    "26.검사처치수술약제", "27.예외와동시투약", "28.행위료만산정", "29.원외처방주사", "30.방사선 CR",
    "31.본인부담 100%", "32.방사선Dos적용안함", "33.마취-나이가산안함", "34.처방전구분자", "35.시설등의공동이용진료",
    "36.개방병원의뢰진료", "37.위탁진료", "38.모든가산없음", "39.가산식대", "99.구분없음"};
const char* const kBr3[] = {"00.전체선택", "01.진찰료", "02.입원료", "03.내복약", "04.외용약", "05.주사제",
                            "06.마취", "07.재활,물리", "08.신경요법", "09.처치", "10.수술", "11.수혈",
                            "12.캐스트", "13.기능검사", "14.기타검사", "15.방사선", "16.CT", "17.MRI",
                            "18.식대", "19.안치료", "20.보조기장착료", "21.병실차액", "22.지정진료료",
                            "23.보철,교정료", "24.전화료", "25.제증명료", "26.확인수수료", "27.기타",
                            "99.구분없음"};
// Position and printed number part here: "07.협약재료대" stands at position 5 and "08.일반재료대" at 6, and
// these positions are the values used. Values 1 and 3 are also written into the queries of
// UsePanel_Whole.
const char* const kBr4[] = {"00.전체선택", "01.수가", "02.준용", "03.국산보험등제약", "04.수입.원료.조(제)제약",
                            "07.협약재료대", "08.일반재료대", "99.구분없음"};
const char* const kBr5[] = {"00.전체선택", "01.마약", "02.습관성약", "99.구분없음"};

// Taking the array by reference lets the compiler supply its length, so a table can grow without a
// count to maintain. A null first adds nothing in front.
template <size_t N>
QStringList Tbl2_Items(const char* const (&items)[N], const char* first = nullptr) {
  QStringList out;
  if (first) out << QString::fromUtf8(first);
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

}  // namespace

QStringList Tbl2_CodeList(int list) {
  switch (list) {
    case 1: return Tbl_DeptItems("ALL");
    case 2: return Tbl_RoomItems("ALL");
    case 3: return Tbl2_Items(kClasses, "ALL");
    case 4: return Tbl2_Items(kKinds, "ALL");
    case 5: return Tbl2_Items(kSpecials, "ALL");
    default: return {};
  }
}

QStringList Tbl2_InsuranceKinds() { return Tbl2_Items(kInsKinds); }

QStringList Tbl2_ClassList(int n) {
  switch (n) {
    case 0: return Tbl2_Items(kBr1);
    case 1: return Tbl2_Items(kBr2);
    case 2: return Tbl2_Items(kBr3);
    case 3: return Tbl2_Items(kBr4);
    case 4: return Tbl2_Items(kBr5);
    default: return {};
  }
}

// Both ends of a list give 0. For n = 4, with four items, positions 0, 1, 2 and 3 give 0, 1, 2 and
// 0.
int Tbl2_ClassValue(int n, int position) {
  const int count = int(Tbl2_ClassList(n).size());
  return position == count - 1 ? 0 : position;
}

// Not a full inverse of Tbl2_ClassValue: 0 reads back as the last item, so "00.전체선택" is not
// returned. For n = 4, value 2 gives "02.습관성약" and value 3 gives an empty text.
QString Tbl2_ClassText(int n, int value) {
  const QStringList items = Tbl2_ClassList(n);
  if (items.isEmpty()) return QString();
  if (value == 0) return items.last();
  // the last item stands for 0, so a value reaches up to the item before it
  if (value < 0 || value >= items.size() - 1) return QString();
  return items[value];
}

// These numbers must agree with the slots that Tbl2_Grid_Print passes. A sub-tab outside 0 to 2
// falls back to slot 12, and an unknown tab gives 0.
int Tbl2_MarginSlot(int tab, int subTab) {
  switch (tab) {
    case 0: return 11;
    case 1: return 12 + (subTab >= 0 && subTab <= 2 ? subTab : 0);
    case 2: return 15;
    case 3: return 16;
    case 4: return 17;
    case 5: return 18;
    default: return 0;
  }
}

}  // namespace qel
