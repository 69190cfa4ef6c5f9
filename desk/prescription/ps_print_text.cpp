// The prescription as 40-column text for the receipt printer: the CR LF variant with its control
// characters, and the line-feed variant Ps_PrintText.
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_print.h"
#include "platform/print/raw_print.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "reception/chart_cover.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kDash = QString(40, '-');

// Padded to k: the text and blanks, cut to k display bytes (a crossing character gives a blank).
QString Pad(const QString& text, int k) { return Str_MidByte(text + QString(k, ' '), 1, int16_t(k)); }
// Right-aligned in k: the last k characters of blanks and the text.
QString RightIn(const QString& text, int k) { return Right(QString(k, ' ') + text, k); }


}  // namespace

// Builds the whole copy in memory through the line and dash helpers, top to bottom, and leaves
// sending to the caller. The medicine list is walked once per line kind, so the print groups
// drugs, outside injections and in-house injections whatever their order in the list.
QByteArray Ps_TextBytes(PsPrintPanel& p, const PsCounts& c, int copy, bool lf) {
  QByteArray out;
  const QByteArray eol = lf ? QByteArray("\n") : QByteArray("\r\n");
  // Put in front of the title and the two closing lines on the period of use; the line-feed
  // variant sends no control bytes there.
  const QByteArray ctl = lf ? QByteArray() : QByteArray("\x0E\x13");
  // The prefix is added as raw bytes, outside the code page conversion, and each line ends with
  // the variant's own line end.
  auto line = [&](const QString& t, const QByteArray& prefix = QByteArray()) { out += prefix + Cp949_Encode(t) + eol; };
  auto dash = [&] { line(kDash); };
  Spread& list = *p.SpCb[0];

  line(QStringLiteral("처방전 ") + Format_Amp(p.MaskCb[0], QStringLiteral("&&&&.&&.&&")), ctl);
  // Any copy number other than 1 or 2 prints without a label.
  if (copy == 1) line(QStringLiteral("(약국보관용)"));
  else if (copy == 2) line(QStringLiteral("(환자보관용)"));
  dash();
  static const char* const kIns[] = {"(1)의료보험    ", "(2)의료보호    ", "(3)산재보험    ",
                                     "(4)자동차보험  ", "(5)일반        ", "(6)기타(    )  "};
  // The range test guards the array index; an unknown kind gives an empty text and the institution
  // number moves to the start of the line.
  const QString insText = p.ins >= 1 && p.ins <= 6 ? QString::fromUtf8(kIns[p.ins - 1]) : QString();
  line(insText + QStringLiteral("요양기관번호: ") + Setting_InstitutionNo());
  line(QStringLiteral("교부연월일 및 번호: ") + Format_Amp(p.MaskCb[0], QStringLiteral("&&&&-&&-&&")) + QStringLiteral("-") +
       p.MaskCb[1]);
  dash();
  line(QStringLiteral("환자의   성    명: ") + p.psnm);
  line(QStringLiteral("         주민번호: ") + Format_Amp(p.psid, QStringLiteral("&&&&&&-&&&&&&&")));
  line(QStringLiteral("의료기관 명    칭: ") + Setting_ClinicName());
  line(QStringLiteral("         전화번호: ") + Setting_ClinicPhone());
  line(QStringLiteral("         팩스번호: ") + Setting_FaxNo());
  line(QStringLiteral("         E-Mail  : ") + Setting_Email());
  dash();
  const bool codes = Ps_DiseaseCodesShown(p);
  // With the codes hidden the caption still prints, followed by blanks only.
  line(QStringLiteral("질 병 분 류 기 호: ") + (codes ? p.discode1 : QString()) + QStringLiteral(" ") +
       (codes ? p.discode2 : QString()));
  line(QStringLiteral("처방의료인의 성명: ") + p.Ps_DrName);
  line(QStringLiteral("면   허   종   멸: 의사  면허번호: ") + p.Ps_DrLicence);
  dash();
  line(QStringLiteral("처방의약품의 명칭       투약량 횟수 일수"));
  if (c.n > 0) {
    dash();
    for (int r = 1; !Row_Ends(list, r); ++r) {
      if (Ps_LineKind(list, r) != PsLine::Drug) continue;
      // The widths fill the 40 columns: 24 + 6 + 5 + 5. A dose of "1.5" becomes three blanks and
      // "1.5".
      line(Pad(list.GetText(r, 1), 24) + RightIn(Ps_DoseText(list.GetText(r, 2)), 6) + RightIn(list.GetText(r, 3), 5) +
           RightIn(list.GetText(r, 17), 5));
      const QString usage = Trim(list.GetText(r, 6));
      // The arrow takes 4 columns and the usage 36, again 40 in all.
      if (!usage.isEmpty()) line(QStringLiteral(" -> ") + Pad(usage, 36));
    }
  }
  Spread& rem1 = *p.SpCb[1];
  // Only rows with 1 in column 2 print. These remarks follow the drugs without a heading and do
  // not depend on the drug count.
  for (int r = 1; !Row_Ends(rem1, r); ++r)
    if (Val(rem1.GetText(r, 2)) == 1) line(QStringLiteral(" * ") + Pad(rem1.GetText(r, 1), 37));
  // Called once per injection kind. The dose is 6 wide in the line-feed variant and 4 in the
  // other, whose rows are thus 38 columns instead of 40. Usage texts are not printed here.
  auto injections = [&](PsLine kind, const QString& heading) {
    dash();
    line(heading);
    dash();
    for (int r = 1; !Row_Ends(list, r); ++r) {
      if (Ps_LineKind(list, r) != kind) continue;
      line(Pad(list.GetText(r, 1), 24) + RightIn(Ps_DoseText(list.GetText(r, 2)), lf ? 6 : 4) + RightIn(list.GetText(r, 3), 5) +
           RightIn(list.GetText(r, 17), 5));
    }
  };
  // The counts decide whether a block appears, so a heading never stands over an empty list as
  // long as they come from the same list.
  if (c.m > 0) injections(PsLine::OutInjection, QStringLiteral("       주사제 처방내역 (원외처방)"));
  if (c.l > 0) injections(PsLine::InInjection, QStringLiteral("       주사제 처방내역 (원내조제)"));
  Spread& rem2 = *p.SpCb[2];
  // The heading depends on the first row having text, while the rows below it print by their tick.
  if (!rem2.GetText(1, 1).isEmpty()) {
    dash();
    line(QStringLiteral("          조제시 참고사항"));
    dash();
  }
  for (int r = 1; !Row_Ends(rem2, r); ++r)
    if (Val(rem2.GetText(r, 2)) == 1) line(Pad(rem2.GetText(r, 1), 40));
  dash();
  line(QStringLiteral("사용기간: 교부일로부터( ") + p.MaskCb[2] + QStringLiteral(" )일간"));
  line(QStringLiteral("사용기간내에 약국에"), ctl);
  line(QStringLiteral("제출하여야 합니다."), ctl);
  dash();
  line(QStringLiteral("        의약품 조제내역"));
  dash();
  line(QStringLiteral("조제기관 명    칭:"));
  line(QStringLiteral("         약사성명:"));
  line(QStringLiteral(" 조제량(조제일수):"));
  line(QStringLiteral(" 조  제  년 월 일:"));
  dash();
  line(QStringLiteral(" 처방의 변경,수정,확인,대체시 그내용 등"));
  dash();
  // An empty text still sends a line end, which leaves five blank lines under the heading for
  // entries by hand.
  for (int i = 0; i < 5; ++i) line(QString());
  dash();
  for (int i = 0; i < 5; ++i) line(QString());
  // The length is given because the last byte is zero; without it the array would end before that
  // byte.
  if (!lf) out += QByteArray("\x1BP\0", 3);
  return out;
}

// Always the line-feed variant, so neither the control bytes nor the closing sequence reach this
// port.
bool Ps_PrintText(PsPrintPanel& p, const QString& port, const PsCounts& c, int copy, QString* err) {
  return Raw_Print(port, Ps_TextBytes(p, c, copy, true), err);
}

}  // namespace qel
