/*
 * Holds each fixed-width record as one column of a table of "type,width" strings, and writes a
 * line by walking its column from field 1 to the first empty cell. Drg_LoadLayout has to run
 * first, because an unfilled table yields zero fields and empty lines. Counting, measuring and
 * writing share the end test in Drg_LayoutField, so a gap in a column would cut off every field
 * behind it. Drg_NextClaimNo does not use the table; it works from the file names in the claim
 * folder.
 */
#include "drg/drg_layout.h"

#include <QDir>

#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// A run of fields of one type and width: "count x type,width".
struct DrgLayRun {
  int count;
  const char* entry;
};

// Fills a column from its runs, from field first onwards.
void DrgLay_Fill(int column, std::initializer_list<DrgLayRun> runs, int first = 1) {
  int field = first;
  for (const DrgLayRun& r : runs)
    for (int i = 0; i < r.count; ++i) Drg_Layout[size_t(field++)][size_t(column)] = QString::fromLatin1(r.entry);
}

}  // namespace

DrgForm Drg_BuildForm() { return App_Build == AppBuild::Qel_RER3_200803 ? DrgForm::F065 : DrgForm::F066; }

void Drg_LoadLayout(DrgForm form, const QString& claimYear) {
  // Without this, loading form 065 after 066 would leave fields 66 to 72 of the longer diskette
  // statement in place, and the walk would run on into them.
  for (auto& row : Drg_Layout) row.fill(QString());
  Drg_GrouperMsg = {QStringLiteral("시범사업 대상 DRG"),
                    QStringLiteral("상병명 Error"),
                    QStringLiteral("분류 불가능"),
                    QStringLiteral("시범 사업 참여 요양기관이 아님"),
                    QStringLiteral("시범 기간 이전 입원 환자"),
                    QStringLiteral("진료결과 Error"),
                    QStringLiteral("주상병에 적합치 않은 수술"),
                    QStringLiteral("시범사업 대상 DRG가 아님"),
                    QStringLiteral("재원일수 하단열외군"),
                    QStringLiteral("재원일수 상단열외군")};
  const bool f066 = form == DrgForm::F066;

  // Master-file statement line: field i is stay-list column i + 2.
  DrgLay_Fill(DrgLay_Master, {{1, "9,8"}, {1, "9,5"}, {1, "9,2"}, {1, "9,1"}, {1, "X,11"}, {1, "X,13"}, {1, "X,12"},
                              {1, "X,12"}, {1, "9,13"}, {1, "9,1"}, {1, "9,7"}, {1, "9,5"}, {1, "9,2"}, {30, "X,5"},
                              {5, "X,1"}, {1, "9,2"}, {1, "X,1"}, {1, "9,2"}, {1, "X,1"}, {1, "X,4"}, {1, "9,8"},
                              {1, "9,3"}, {1, "9,3"}, {1, "9,1"}, {3, "9,10"}, {1, "X,6"}, {1, "9,10"}, {1, "X,20"},
                              {1, "X,98"}});
  // Grouper input line; the grouper of 2003 on reads two more blank fields.
  DrgLay_Fill(DrgLay_Grouper, {{1, "9,8"}, {1, "9,6"}, {1, "9,7"}, {1, "9,8"}, {1, "9,3"}, {1, "X,1"}, {30, "X,5"},
                               {5, "X,1"}, {1, "X,2"}, {1, "X,6"}});
  // The runs above end at field 43, so these two follow without a gap and widen the line from 196
  // to 214 bytes. Comparing as text works because the years have four digits.
  if (Left(claimYear, 4) >= QLatin1String("2003")) {
    Drg_Layout[44][DrgLay_Grouper] = QStringLiteral("X,8");
    Drg_Layout[45][DrgLay_Grouper] = QStringLiteral("X,10");
  }
  // Diskette header.
  DrgLay_Fill(DrgLay_DiskHead, {{1, "9,8"}, {1, "9,5"}, {1, "9,3"}, {1, "9,2"}, {1, "9,1"}, {1, "9,1"}, {1, "X,1"},
                                {1, "X,15"}, {1, "X,2"}, {1, "9,6"}, {1, "9,8"}, {1, "X,12"}, {1, "X,12"}, {1, "9,13"},
                                {1, "X,10"}, {1, "9,1"}, {1, "9,5"}, {4, "9,10"}, {1, "X,13"}, {1, "X,5"}, {1, "X,35"},
                                {1, "X,2"}, {2, "9,10"}});
  // The header's common part ends at field 27, hence the start at 28. Both tails are 78 bytes
  // wide, so the header has the same length in both forms.
  if (f066)
    DrgLay_Fill(DrgLay_DiskHead, {{1, "9,10"}, {1, "X,68"}}, 28);
  else
    DrgLay_Fill(DrgLay_DiskHead, {{1, "X,78"}}, 28);
  // Diskette statement line: form 066 carries the support kind and amounts after field 64.
  DrgLay_Fill(DrgLay_DiskStmt, {{1, "9,8"}, {1, "9,5"}, {1, "9,3"}, {1, "9,2"}, {1, "9,1"}, {1, "X,11"}, {1, "X,13"},
                                {1, "X,12"}, {1, "X,12"}, {1, "9,13"}, {1, "X,5"}, {1, "9,7"}, {1, "9,5"}, {1, "X,2"},
                                {1, "9,1"}, {30, "X,5"}, {5, "X,1"}, {1, "X,45"}, {1, "9,2"}, {1, "9,2"}, {1, "9,8"},
                                {1, "9,3"}, {1, "9,3"}, {1, "9,1"}, {4, "9,10"}, {1, f066 ? "9,6" : "X,6"},
                                {1, "9,10"}, {1, "X,20"}});
  // The common part ends at field 64. The tail takes 103 bytes in form 066 and 3 in form 065, so
  // the two statement lines differ by 100 bytes.
  if (f066)
    DrgLay_Fill(DrgLay_DiskStmt, {{1, "X,1"}, {1, "X,4"}, {5, "9,10"}, {1, "X,48"}}, 65);
  else
    DrgLay_Fill(DrgLay_DiskStmt, {{1, "X,3"}}, 65);
  // EDI claim header: form 066 has one more sum (support amounts).
  DrgLay_Fill(DrgLay_H010, {{2, "X,3"}, {1, "X,10"}, {1, "X,4"}, {1, "X,8"}, {7, "X,1"},
                            {1, "X,6"}, {1, "9,6"}, {f066 ? 8 : 7, "9,12"}, {1, "9,6"}, {1, "9,4"}, {1, "9,8"},
                            {1, "9,12"}, {1, "X,8"}, {1, "X,20"}, {1, "X,20"}, {1, "X,13"}, {1, "X,35"}, {1, "X,5"},
                            {1, "X,1750"}});
  // EDI statement general.
  DrgLay_Fill(DrgLay_D0201, {{1, "X,10"}, {1, "9,5"}, {1, "X,4"}, {1, "X,8"}, {1, "X,11"}, {3, "X,1"}, {1, "X,7"},
                             {1, "9,5"}, {1, "X,2"}, {3, "X,20"}, {1, "X,13"}, {1, "X,1"}, {2, "9,3"}, {2, "X,1"},
                             {1, "X,6"}, {1, "X,5"}, {f066 ? 12 : 11, "9,10"}});
  DrgLay_Fill(DrgLay_D0202, {{1, "X,10"}, {1, "9,5"}, {1, "X,5"}, {1, "X,8"}, {1, "X,2"}, {10, "X,5"}});
  DrgLay_Fill(DrgLay_D0203, {{1, "X,10"}, {1, "9,5"}, {1, "X,2"}, {1, "9,4"}, {1, "X,9"}});
  DrgLay_Fill(DrgLay_D0204, {{1, "X,10"}, {1, "9,5"}, {1, "X,1"}, {1, "9,4"}, {1, "X,5"}, {1, "X,700"}});
  DrgLay_Fill(DrgLay_DiskDetail,
              {{1, "9,8"}, {1, "9,5"}, {1, "9,3"}, {1, "X,2"}, {1, "X,1"}, {1, "9,4"}, {1, "X,5"}, {1, "X,700"}});
}

bool Drg_LayoutField(int field, int column, QString* type, int* width) {
  // The range test comes before the table access and makes an index outside the table count as the
  // end of the line. Callers may pass null for a result they don't need.
  if (field < 1 || field > 100 || column < 2 || column > 11) return false;
  const QString& e = Drg_Layout[size_t(field)][size_t(column)];
  if (e.isEmpty()) return false;
  if (type) *type = e.left(1);
  // The width starts after the type and the comma: "9,13" gives type "9" and width 13.
  if (width) *width = int(Val(e.mid(2)));
  return true;
}

int Drg_LayoutFields(int column) {
  int n = 0;
  while (Drg_LayoutField(n + 1, column, nullptr, nullptr)) ++n;
  return n;
}

int Drg_LayoutWidth(int column) {
  int sum = 0, w = 0;
  for (int f = 1; Drg_LayoutField(f, column, nullptr, &w); ++f) sum += w;
  return sum;
}

QString Drg_LineField(const QString& type, int width, const QString& value) {
  QString cut;
  int used = 0;
  for (QChar c : value) {
    const int cw = Cp949_CharWidth(c);
    // Width is counted in code page 949 bytes, not characters. With width 5 and three double-byte
    // characters, two fit in 4 bytes, the third would reach 6 and ends the loop, and one fill
    // character makes up the fifth byte. Stopping here also keeps the fill count below from going
    // negative.
    if (used + cw > width) break;
    used += cw;
    cut += c;
  }
  const QString fill(width - used, type == QLatin1String("9") ? QLatin1Char('0') : QLatin1Char(' '));
  return type == QLatin1String("9") ? fill + cut : cut + fill;
}

// Value f - 1 belongs to field f. A missing value still takes its full width, as zeros or spaces,
// so later fields keep their positions; values beyond the last field are ignored.
QString Drg_LineWrite(int column, const QStringList& values) {
  QString line, type;
  int width = 0;
  for (int f = 1; Drg_LayoutField(f, column, &type, &width); ++f)
    line += Drg_LineField(type, width, f <= values.size() ? values[f - 1] : QString());
  return line;
}

QString Drg_NextClaimNo(const QString& month) {
  const QDir dir(Path_Local(Setting_DrgFolder()));
  int highest = 0;
  // yyyymm, the claim number nnn, the claim kind k, then "H010": both claim kinds
  for (const QString& name : dir.entryList({month + QStringLiteral("????H010")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    // The number is read at fixed positions, which needs a six-character month and a name of 14.
    // For 200803, the name 2008030071H010 counts as 7 and the result is "8", without leading
    // zeros.
    if (name.size() != month.size() + 8) continue;
    highest = std::max(highest, int(Val(name.mid(6, 3))));
  }
  return QString::number(highest + 1);
}

}  // namespace qel
