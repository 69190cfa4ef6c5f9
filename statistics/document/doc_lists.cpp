#include "statistics/document/doc_lists.h"

#include "statistics/frame/tbl_widgets.h"

namespace qel {

namespace {

const char* const kDocClasses[] = {"ALL", "구분없음", "00.일반외래", "01.보험외래", "02.보호1외래", "03.보호2외래",
                                   "04.보호2장애", "05.보호2장애1", "06.일반입원", "07.보험입원", "08.보호1입원",
                                   "09.보호2입원", "10.보호2장입", "11.보호2장입1", "12.자보통원", "13.자보입원",
                                   "14.산재통원", "15.산재입원", "16.공상외래", "17.공상입원"};
const char* const kDocKinds[] = {"ALL", "00.구분없음", "01.초진", "02.초진심야", "03.초진공휴", "04.재진", "05.재진심야",
                                 "06.재진공휴", "07.초진+재진", "08.초진+재심", "09.재진+재진", "10.재진+재심",
                                 "11.초심+재심", "12.재심+재심", "13.초공+재공", "14.재공+재공", "15.입초+심야",
                                 "16.입재+심야", "17.재진가족", "18.재진치료", "19.초진+초진", "20.초진+초심",
                                 "21.초심+초심", "22.초공+초공"};
const char* const kDocCases[] = {"ALL", "00.구분없음", "01.Block", "02.불임수술", "03.행려", "04.성병", "05.투석",
                                 "06.카톨릭공제", "07.성인병검진", "08.DRG", "09.응급환자", "10.정신질환자",
                                 "11.전염병환자", "12.국가유공자", "13.장애인", "14.파킨슨나병", "15.장기이식",
                                 "16.사획복지시설", "17.가정간호", "18.협진환자", "19.입원원외처방", "20.투석원외처방",
                                 "21.희귀질환", "22.정신과외박", "23.의사본인처방", "24.본인면제", "25.중증/등록암",
                                 "26.중증입원원외", "27.면제입원원외"};

const char* const kClassTexts[] = {"일반외래", "보험외래", "보호1종외래", "보호2종외래", "보호2종장애외래",
                                   "보호2종장애2차외래", "일반입원", "보험입원", "보호1종입원", "보호2종입원",
                                   "보호2종장애입원", "보호2종장애2차입원", "자보통원", "자보입원", "산재통원",
                                   "산재입원", "공상외래", "공상입원"};
// 15 and 16 have no text
const char* const kKindTexts[] = {"구분없음", "초진", "초진심야", "초진공휴", "재진", "재진심야", "재진공휴",
                                  "초진+재진", "초진+재진심야", "재진+재진", "재진+재진심야", "초진심야+재진심야",
                                  "재진심야+재진심야", "초진공휴+재진공휴", "재진공휴+재진공휴", "", "", "가족내원",
                                  "재진치료"};
const char* const kCaseTexts[] = {"구분없음", "Block", "불임수술", "행려", "성병", "투석", "카톨릭공제", "성인병검진",
                                  "DRG", "응급환자", "정신질환자", "전염병환자", "국가유공자", "장애인", "파킨슨나병",
                                  "장기이식", "사획복지시설", "가정간호", "협진환자", "입원원외처방", "투석원외처방",
                                  "희귀질환", "정신과외박", "의사본인처방", "본인면제", "중증/등록암", "중증입원원외",
                                  "면제입원원외"};

template <size_t N>
QStringList Doc_Items(const char* const (&items)[N]) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

template <size_t N>
QString Doc_Text(const char* const (&texts)[N], int n) {
  return n >= 0 && n < int(N) ? QString::fromUtf8(texts[n]) : QString();
}

}  // namespace

QStringList Doc_DeptItems() { return Tbl_DeptItems("ALL"); }
QStringList Doc_RoomItems() { return Tbl_RoomItems("ALL"); }
QStringList Doc_ClassItems() { return Doc_Items(kDocClasses); }
QStringList Doc_KindItems() { return Doc_Items(kDocKinds); }
QStringList Doc_CaseItems() { return Doc_Items(kDocCases); }

QString Doc_ClassText(int gb1) { return Doc_Text(kClassTexts, gb1); }
QString Doc_KindText(int gb2) { return Doc_Text(kKindTexts, gb2); }
QString Doc_CaseText(int gb3) { return Doc_Text(kCaseTexts, gb3); }

}  // namespace qel
