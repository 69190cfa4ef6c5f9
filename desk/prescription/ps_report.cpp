// The outside prescription on blank A4 through the report file chb.rpt: the named formulas of each
// page from the prescription panel, the settings and the prescription globals.
#include <algorithm>

#include "core/grid_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_print.h"
#include "platform/print/report_engine.h"
#include "platform/ui/spread.h"
#include "reception/chart_cover.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// These sizes also fix the number in front of each formula name. Drug names use 25 to 39, the four
// other drug columns run on to 99, usage lines take 100 to 114, injections 115 to 139 and remarks
// 140 to 144. A changed size therefore needs renumbered offsets below and renumbered fields in the
// report.
constexpr int kDrugs = 15, kInjections = 5, kUsages = 15, kRemarks = 5;


}  // namespace

QString Ps_ReportPath() { return QStringLiteral("C:\\Qel\\RPT\\chb.rpt"); }

// Header formulas are set once and stay in the engine for all pages, while the page loop sets
// every numbered slot again. SpCb[0] must be present; the other spreads may be null. With no drug
// and no injection counted, nothing prints and the result is true. A null engine means a local one
// is used.
bool Ps_PrintReport(PsPrintPanel& p, const PsCounts& c, int copy, QString* err, ReportEngine* engine) {
  ReportEngine own;
  ReportEngine& rep = engine ? *engine : own;
  if (!rep.SetReportFileName(Ps_ReportPath(), err)) return false;
  // the report's quoting: a single quote inside a value is doubled
  auto F = [&](const QString& name, const QString& v) {
    rep.SetFormula(name, QString(v).replace(QLatin1Char('\''), QStringLiteral("''")));
  };
  auto Amount = [&](int r) { return p.InPriceSpread ? Sp_GetCur(*p.InPriceSpread, int16_t(r), 2).ToString() : QStringLiteral("0"); };
  Spread& list = *p.SpCb[0];
  const QString special = Ps_SpecialCode(p);

  // Header.
  static const char* const kIns[] = {"(1)의료보험", "(2)의료보호", "(3)산재보험", "(4)자동차보험", "(5)일반", "(6)기타(    )"};
  // A kind outside 1 to 6 leaves the formula unset, which also keeps the index into kIns in range.
  if (p.ins >= 1 && p.ins <= 6)
    F(QStringLiteral("3GUBUN"), p.ins == 1 && p.psgongsang == QLatin1String("1") ? QStringLiteral("(1)의료보험(공상)")
                                                                               : QString::fromUtf8(kIns[p.ins - 1]));
  const QString inst = Setting_InstitutionNo();
  F(QStringLiteral("2KINM"), inst.startsWith(QLatin1String("PN")) ? QStringLiteral(" ") : inst);
  F(QStringLiteral("4DATE"), Format_Amp(p.MaskCb[0], QStringLiteral("&&&&-&&-&&")));
  F(QStringLiteral("8HNAME"), Setting_ClinicName());
  F(QStringLiteral("5NUMBER"), QStringLiteral("제 ") + p.MaskCb[1].leftJustified(5, QLatin1Char(' ')) + QStringLiteral("호"));
  F(QStringLiteral("9HTEL"), Setting_ClinicPhone());
  F(QStringLiteral("6NAME"), p.psnm);
  F(QStringLiteral("10HFAX"), Setting_FaxNo());
  F(QStringLiteral("7JUNM"), Format_Amp(p.psid, QStringLiteral("&&&&&&-&&&&&&&")));
  F(QStringLiteral("11HMAIL"), Setting_Email());
  const bool codes = Ps_DiseaseCodesShown(p);
  // Each code is spread over five one-character cells, 12JIL11 to 16JIL15 and 17JIL21 to 21JIL25.
  // When the codes are not to be shown the cells are still set, to empty text.
  for (int k = 1; k <= 5; ++k) {
    F(QStringLiteral("%1JIL1%2").arg(11 + k).arg(k), codes ? Mid(p.discode1, k, 1) : QString());
    F(QStringLiteral("%1JIL2%2").arg(16 + k).arg(k), codes ? Mid(p.discode2, k, 1) : QString());
  }
  F(QStringLiteral("22DNAME"), p.Ps_DrName);
  F(QStringLiteral("24MNM"), QStringLiteral("제") + p.Ps_DrLicence + QStringLiteral("호"));
  F(QStringLiteral("145KIKAN"), p.MaskCb[2]);

  // Both divisions round up, and outside and inside injections share the same five rows. With 16
  // drugs and 3 injections this gives max(30 / 15, 7 / 5) = 2 pages.
  const int pages = std::max((c.n + kDrugs - 1) / kDrugs, (c.m + c.l + kInjections - 1) / kInjections);
  // The row cursors live outside the page loop, so every page goes on where the one before
  // stopped. Outside and inside injections walk the same list with a cursor each, because each
  // pass skips the other kind.
  int drug = 1, out = 1, in = 1, rem1 = 1, rem2 = 1;
  for (int page = 1; page <= pages; ++page) {
    // Drug lines and their usage texts.
    QStringList usage;
    int k = 0, lastUsage = 0;
    while (k < kDrugs && !Row_Ends(list, drug)) {
      const int r = drug++;
      if (Ps_LineKind(list, r) != PsLine::Drug) continue;
      ++k;
      F(QStringLiteral("%1MNAME%2").arg(k + 24).arg(k), list.GetText(r, 1));
      F(QStringLiteral("%1MYANG%2").arg(k + 39).arg(k), Ps_DoseText(list.GetText(r, 2)));
      F(QStringLiteral("%1MSU%2").arg(k + 54).arg(k), list.GetText(r, 3));
      F(QStringLiteral("%1MDAY%2").arg(k + 69).arg(k), list.GetText(r, 17));
      F(QStringLiteral("%1MDAE%2").arg(k + 84).arg(k), Val(list.GetText(r, 5)) == 1 ? QStringLiteral("불 가") : QString());
      const QString u = Trim(list.GetText(r, 6));
      // A drug without usage still adds an empty entry, which keeps usage line k level with drug
      // line k.
      usage << (u.isEmpty() ? QString() : QStringLiteral("->") + u);
      if (!u.isEmpty()) lastUsage = k;
    }
    // Unused rows must be blanked, or a short last page would repeat the drugs of the full page
    // before it.
    for (int j = k + 1; j <= kDrugs; ++j)
      for (const QString& n : {QStringLiteral("%1MNAME%2").arg(j + 24).arg(j), QStringLiteral("%1MYANG%2").arg(j + 39).arg(j),
                               QStringLiteral("%1MSU%2").arg(j + 54).arg(j), QStringLiteral("%1MDAY%2").arg(j + 69).arg(j),
                               QStringLiteral("%1MDAE%2").arg(j + 84).arg(j)})
        F(n, QString());

    // Injection lines: the outside ones first, then the inside ones.
    int j = 0;
    // The counter j is shared by both calls, so the inside injections fill the rows below the
    // outside ones. With 4 outside and 3 inside, page one takes 4 + 1 and page two the remaining
    // 2.
    auto Injections = [&](int* pos, PsLine kind, const QString& mark) {
      while (j < kInjections && !Row_Ends(list, *pos)) {
        const int r = (*pos)++;
        if (Ps_LineKind(list, r) != kind) continue;
        ++j;
        F(QStringLiteral("%1JNAME%2").arg(j + 114).arg(j), list.GetText(r, 1));
        F(QStringLiteral("%1JYANG%2").arg(j + 119).arg(j), Ps_DoseText(list.GetText(r, 2)));
        F(QStringLiteral("%1JSU%2").arg(j + 124).arg(j), list.GetText(r, 3));
        F(QStringLiteral("%1JDAY%2").arg(j + 129).arg(j), list.GetText(r, 17));
        F(QStringLiteral("%1JDAE%2").arg(j + 134).arg(j), mark);
      }
    };
    if (c.m > 0) Injections(&out, PsLine::OutInjection, QStringLiteral("원 외"));
    if (j < kInjections && c.l > 0) Injections(&in, PsLine::InInjection, QStringLiteral("원 내"));
    for (int i = j + 1; i <= kInjections; ++i)
      for (const QString& n : {QStringLiteral("%1JNAME%2").arg(i + 114).arg(i), QStringLiteral("%1JYANG%2").arg(i + 119).arg(i),
                               QStringLiteral("%1JSU%2").arg(i + 124).arg(i), QStringLiteral("%1JDAY%2").arg(i + 129).arg(i),
                               QStringLiteral("%1JDAE%2").arg(i + 134).arg(i)})
        F(n, QString());

    // Usage lines, then the ticked remarks of the first list.
    QStringList young = usage.mid(0, lastUsage);
    const bool single = Setting_UsageTwoLines().isEmpty() || Setting_UsageTwoLinesOn();
    Spread* r1 = p.SpCb[1];
    while (r1 && young.size() < kUsages && !Row_Ends(*r1, rem1)) {
      QStringList texts;
      // In two-row mode the rows are consumed in pairs, ticked or not. A pair with one tick gives
      // a single text, and a pair with none takes no usage line.
      for (int t = 0; t < (single ? 1 : 2) && !Row_Ends(*r1, rem1); ++t) {
        const int r = rem1++;
        if (Ticked(*r1, r)) texts << r1->GetText(r, 1);
      }
      if (!texts.isEmpty()) young << texts.join(QStringLiteral("\r\n"));
    }
    for (int i = 1; i <= kUsages; ++i) F(QStringLiteral("%1YOUNG%2").arg(i + 99).arg(i), i <= young.size() ? young[i - 1] : QString());

    // Remarks: the special code, the co-payment code, the note lines (each once), the second list.
    QStringList cham;
    // The list is rebuilt for each page, so the two codes are printed again on every page and take
    // up to two of its five slots.
    if (!special.isEmpty()) cham << QStringLiteral("특정기호 : ") + special;
    if (p.boninFlag && !Trim(p.referralCode).isEmpty()) cham << QStringLiteral("본인부담구분코드 : ") + Trim(p.referralCode);
    if (p.Ps_NoteLines) Ps_NoteLines_Whole(*p.Ps_NoteLines, 0);  // a field per remark, laid out by the report
    if (p.Ps_NoteLines)
      for (int i = 0; i < p.Ps_NoteLines->size() && cham.size() < kRemarks;) {
        if (Trim(p.Ps_NoteLines->at(i)).isEmpty()) {
          ++i;
          continue;
        }
        // Taking the line out moves the next one to index i, so i stays put. It also removes the
        // line from the caller's list, which is why a following page continues with the rest.
        cham << p.Ps_NoteLines->takeAt(i);
      }
    Spread* r2 = p.SpCb[2];
    while (r2 && cham.size() < kRemarks && !Row_Ends(*r2, rem2)) {
      const int r = rem2++;
      if (Ticked(*r2, r)) cham << r2->GetText(r, 1);
    }
    for (int i = 1; i <= kRemarks; ++i) F(QStringLiteral("%1CHAM%2").arg(i + 139).arg(i), i <= cham.size() ? cham[i - 1] : QString());

    F(QStringLiteral("23MJONG"), QStringLiteral("의    사"));
    F(QStringLiteral("153GUBUN"), copy == 1 ? QStringLiteral("(약국보관용)") : copy == 2 ? QStringLiteral("(환자보관용)") : QString());
    QString all;
    if (Setting_PrescriptionFeesOn())
      all = QStringLiteral("총진료:") + Amount(1) + QStringLiteral(" 청구:") + Amount(2) + QStringLiteral(" 부담:") + Amount(3);
    if (Setting_PrescriptionInsuranceOn()) {
      // The gap is added only when the fees were written before it, so insurance data alone starts
      // at the left edge.
      if (!Trim(all).isEmpty()) all += QString(10, QLatin1Char(' '));
      all += p.Pat_Insurer + QStringLiteral("   ") + Str_CutByte(p.Pat_InsurerName, 18) + QStringLiteral(" / ") + p.Pat_CardNo +
             QStringLiteral("   ") + p.Pat_InsuredName + QStringLiteral(" / ") + Ps_AidClassText(p.visitKind);
    }
    F(QStringLiteral("154ALLAMT"), all);
    F(QStringLiteral("1PGNM"), pages > 1 ? QStringLiteral("%1 OF %2").arg(page).arg(pages) : QString());
    // A failure stops the run here; pages already handed to the engine are not taken back.
    if (!rep.PrintOut(err)) return false;
  }
  return true;
}

}  // namespace qel
