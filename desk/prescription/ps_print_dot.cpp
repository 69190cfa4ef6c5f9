// The prescription on the continuous-paper form of the dot printer (SpFormDot).
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_print.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "reception/chart_cover.h"
#include "core/ini_files.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {


// The blanks in front of each V set how far along the cell the mark lands, so their counts belong
// to the form's layout: 5 for kind 1, 18 for kind 2, and so on up to 61. A kind outside 1 to 6
// leaves the cell as it was.
void Head_Dot(const PsPrintPanel& p, Spread& f) {
  switch (p.ins) {
    case 1:
      f.SetText(3, 2, p.psgongsang == QLatin1String("1") ? QString(5, ' ') + "V" + QString(62, ' ') + QStringLiteral("공상")
                                                         : QString(5, ' ') + "V");
      break;
    case 2: f.SetText(3, 2, QString(18, ' ') + "V"); break;
    case 3: f.SetText(3, 2, QString(32, ' ') + "V"); break;
    case 4: f.SetText(3, 2, QString(45, ' ') + "V"); break;
    case 5: f.SetText(3, 2, QString(61, ' ') + QStringLiteral("V      일반")); break;
    case 6: f.SetText(3, 2, QString(61, ' ') + "V"); break;
    default: break;
  }
  const QString inst = Setting_InstitutionNo();
  // An institution number starting with "PN" goes out as a blank instead of the number. Each item
  // that Ps_Item360 turns down leaves its cell untouched.
  if (Ps_Item360(QStringLiteral("요양기관번호")))
    f.SetText(3, 16, QString(18, ' ') + (inst.startsWith(QLatin1String("PN")) ? QStringLiteral(" ") : inst));
  const QString d = p.MaskCb[0];
  // Mid counts from 1, so "20240315" splits into 2024, 03 and 15, spread out by runs of blanks
  // with the issue sequence last.
  f.SetText(4, 3, QString(6, ' ') + Mid(d, 1, 4) + QString(4, ' ') + Mid(d, 5, 2) + QString(4, ' ') + Mid(d, 7, 2) +
                      QString(12, ' ') + p.MaskCb[1]);
  if (Ps_Item360(QStringLiteral("병원명"))) f.SetText(4, 16, Setting_ClinicName());
  f.SetText(5, 7, p.psnm);
  if (Ps_Item360(QStringLiteral("전화번호"))) f.SetText(5, 16, Setting_ClinicPhone());
  if (Ps_Item360(QStringLiteral("FAX"))) f.SetText(6, 16, Setting_FaxNo());
  f.SetText(7, 7, Format_Amp(p.psid, QStringLiteral("&&&&&&-&&&&&&&")));
  if (Ps_Item360(QStringLiteral("EMAIL"))) f.SetText(7, 16, Setting_Email());
  const bool shown = Ps_DiseaseCodesShown(p);
  // One character per cell in columns 3 to 7. When the codes are not to be shown the cells are
  // still written, with empty text, so nothing from an earlier fill stays on the form.
  for (int k = 0; k < 5; ++k) {
    f.SetText(8, 3 + k, shown ? Mid(p.discode1, k + 1, 1) : QString());
    f.SetText(9, 3 + k, shown ? Mid(p.discode2, k + 1, 1) : QString());
  }
  if (Ps_Item360(QStringLiteral("진료의사명"))) f.SetText(8, 11, p.Ps_DrName);
  if (Ps_Item360(QStringLiteral("면허번호"))) f.SetText(9, 16, QString(16, ' ') + p.Ps_DrLicence);
  f.SetText(34, 8, p.MaskCb[2]);
}

// An injection's name is padded or cut to 40 bytes so that the label after it starts at the same
// place on each row; it gets no usage text. Only a drug row writes column 16, which the remark
// placement in Ps_PrintDot depends on.
void Dot_Line(Spread& f, int fr, Spread& list, int r, PsLine kind) {
  if (kind == PsLine::Drug) {
    f.SetText(fr, 2, list.GetText(r, 1) + ' ');
    const QString usage = Trim(list.GetText(r, 6));
    if (!usage.isEmpty()) f.SetText(fr, 16, QStringLiteral("->") + usage);
  } else {
    f.SetText(fr, 2, Str_MidByte(list.GetText(r, 1) + QStringLiteral(" ") + QString(40, ' '), 1, 40) +
                         (kind == PsLine::OutInjection ? QStringLiteral(" 원외처방") : QStringLiteral(" 원내조제")));
  }
  f.SetText(fr, 10, Ps_DoseText(list.GetText(r, 2)) + ' ');
  f.SetText(fr, 12, list.GetText(r, 3) + ' ');
  f.SetText(fr, 14, list.GetText(r, 17) + ' ');
}

// pos belongs to the caller and moves past rows of other kinds too, so the next page resumes where
// this one stopped. The form row is tested before a list row is taken; a full block therefore
// consumes nothing.
void Walk_Dot(Spread& f, Spread& list, PsLine kind, int* pos, int* fr, int last) {
  while (*fr <= last && !Row_Ends(list, *pos)) {
    const int r = (*pos)++;
    if (Ps_LineKind(list, r) == kind) Dot_Line(f, (*fr)++, list, r, kind);
  }
}

}  // namespace

bool Ps_PrintDot(PsPrintPanel& p, const PsCounts& c, QString* err, std::vector<PageDocument>* docs) {
  Spread& f = *p.SpFormDot;
  Spread& list = *p.SpCb[0];
  Head_Dot(p, f);
  // Rounded up to 13 drug rows (13 to 25) and 7 injection rows (27 to 33) a page: 14 drugs and 3
  // injections give max(2, 1) = 2. With all counts zero there are no pages, and the result is true
  // with nothing printed.
  const int pages = std::max((c.n + 12) / 13, (c.m + c.l + 6) / 7);
  // List positions live outside the page loop so that each page carries on from the one before.
  int drug = 1, out = 1, in = 1, rem1 = 1, rem2 = 1;
  // 567 units make a centimetre: the left setting is reduced by half a centimetre and the top one
  // increased by 1.3.
  const double left = 567 * Setting_PrescriptionLeftCmValue() - 283.5, top = 737.1 + 567 * Setting_PrescriptionTopCmValue();
  for (int page = 1; page <= pages; ++page) {
    // The same grid serves each page. Without this clearing, old rows would remain and the search
    // for the last usage text would find those of the previous page.
    f.ClearRange(13, 2, 25, 16, true);
    f.ClearRange(26, 2, 33, 16, true);
    int fr = 13;
    Walk_Dot(f, list, PsLine::Drug, &drug, &fr, 25);
    fr = 27;
    Walk_Dot(f, list, PsLine::OutInjection, &out, &fr, 33);
    // Continues at the row the outside injections reached, so in-house ones follow them and wait
    // for a later page if the block is full.
    Walk_Dot(f, list, PsLine::InInjection, &in, &fr, 33);
    // remark list 1 below the last usage text, or from row 14
    int low = 0;
    // The last hit counts, not the first gap: usages on rows 13 and 15 start the remarks at 16. A
    // usage on row 25 leaves no room, and the list position stays put for the next page.
    for (int r = 12; r <= 25; ++r)
      if (!Trim(f.GetText(r, 16)).isEmpty()) low = r;
    int rr = low > 0 ? low + 1 : 14;
    const bool single = Setting_UsageTwoLinesOn();
    Spread& r1 = *p.SpCb[1];
    while (rr <= 25 && !Row_Ends(r1, rem1)) {
      QStringList texts;
      // With the setting off, two list rows are read for one form cell, ticked or not; a single
      // ticked one stands alone, and two unticked ones use up no form row.
      for (int k = 0; k < (single ? 1 : 2) && !Row_Ends(r1, rem1); ++k) {
        const int r = rem1++;
        if (Ticked(r1, r)) texts << r1.GetText(r, 1);
      }
      if (!texts.isEmpty()) f.SetText(rr++, 16, texts.join(QStringLiteral("\r\n")));
    }
    Spread& r2 = *p.SpCb[2];
    int lr = 26;
    while (lr <= 33 && !Row_Ends(r2, rem2)) {
      const int r = rem2++;
      if (Ticked(r2, r)) f.SetText(lr++, 16, r2.GetText(r, 1));
    }
    // Must come before Ps_InsurerBlock, which adds its lines under the text of this cell.
    // Rewriting the cell on each page also keeps those lines from piling up.
    f.SetText(2, 16, pages > 1 ? QString::number(page) + QStringLiteral(" OF ") + QString::number(pages) : QString());
    Ps_InsurerBlock(p, f, 2, 16, false);
    GridPrintOptions o;
    o.fitToPage = false;
    PageDocument doc = Grid_PrintMoved(f, o, left, top);
    if (docs) {
      docs->push_back(doc);
    } else if (!Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, err)) {
      return false;
    }
  }
  return true;
}

}  // namespace qel
