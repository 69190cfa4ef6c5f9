/*
 * Maps each grid row to a stay-list column and to its label through parallel lists: entry i of the
 * column list and entry i of the label list describe row i + 1 of the same grid. A change to one
 * list therefore needs the same change in the other. An unknown grid number gives an empty list.
 */
#include "drg/drg_grids.h"

namespace qel {

std::vector<int> DrgBody_Columns(int grid, bool current) {
  switch (grid) {
    case 0: {
      std::vector<int> c{3, 4, 6, 7, 8, 9, 10, 11, 54, 52, 53, 51, 56, 59, 57, 58, 64, 65, 12, 13, 14, 15, 66, 67, 68, 76};
      // Dropping the last three of 26 entries leaves row 23 bound to column 66; DrgBody_Labels
      // must cut at the same length.
      if (current) c.resize(23);  // row 23 "참조"; special code 2 lives only in the list
      return c;
    }
    case 1:
      // The builds agree up to row 5 and differ from row 6 on.
      if (current) return {63, 0, 60, 61, 62, 123};
      return {63, 0, 60, 61, 62, 69, 70};
    case 2:
      return {0, 0};
    case 3:
      return {71, 72, 73, 74, 75, 0, 0};
    default:
      return {};
  }
}

std::vector<int> DrgSelect_Columns(int grid) {
  static const int first[5] = {16, 26, 36, 41, 46};
  static const int rows[5] = {10, 10, 5, 5, 5};
  if (grid < 0 || grid > 4) return {};
  std::vector<int> c;
  // Grid 0 gives 16 to 25, grid 4 gives 46 to 50.
  for (int r = 0; r < rows[grid]; ++r) c.push_back(first[grid] + r);
  return c;
}

QStringList DrgBody_Labels(int grid, bool current) {
  switch (grid) {
    case 0: {
      QStringList l{"요양기관번호", "명세서번호", "보험자종별", "보험자기호", "보험증번호", "피보험자", "수진자",
                    "주민등록번호", "상해외인기호", "수술여부", "진료과목", "입원경로", "입원일자", "진료결과",
                    "입원일수", "당월진료기간", "행위별총진료비", "병록번호", "청구구분", "접수번호", "명세서번호",
                    "사유코드", "공상등구분", "100/100총액", "비급여총액", ""};
      if (current) {
        l = l.mid(0, 23);
        // Row 23 keeps column 66 in both builds; just its label differs.
        l[22] = QStringLiteral("참조");
      }
      return l;
    }
    case 1:
      if (current) return {"DRG번호", "DRG명칭", "총진료비", "본인부담", "청구액", "지원금"};
      return {"DRG번호", "DRG명칭", "총진료비", "본인부담", "청구액", "진료비총액", "보훈청구액"};
    case 2:
      return {"올해점수당단가", "작년점수당단가"};
    case 3:
      return {"MRI 재료소계", "MRI 행위소계", "MRI 총액", "MRI 본인부담", "MRI 청구액", "종별행위가산율", "본인부담적용율"};
    default:
      return {};
  }
}

QStringList DrgSelect_Headings(int grid) {
  static const char* names[5] = {"진단", "처치및수술", "검사", "영상진단및방사선치료", "질병군세부분류"};
  if (grid < 0 || grid > 4) return {};
  return {QStringLiteral("코드"), QString::fromUtf8(names[grid])};
}

}  // namespace qel
