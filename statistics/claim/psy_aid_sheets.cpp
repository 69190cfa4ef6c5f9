#include "statistics/claim/psy_aid_sheets.h"

#include <QCheckBox>
#include <array>

#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Where a sheet writes: the header value cells and the columns of a line.
struct SheetCells {
  int headRow2Col;        // (4, c) setting 2, (5, c) setting 6
  int institutionCol;     // earlier sheets: (4, c) grid column 1, (5, c) grid column 2; 0 none
  int lastCol;            // borders of a line run from column 2 to here
  int firstTotalCol;      // row 49: the totals from here on
  int shift;              // current sheets carry the institution code in column 3: the rest one further
};

SheetCells Sheet_Cells(PsyAidSheet s) {
  switch (s) {
    case PsyAidSheet::Inpatient060: return {18, 0, 21, 15, 1};
    case PsyAidSheet::Inpatient: return {17, 4, 20, 14, 0};
    case PsyAidSheet::Outpatient060: return {21, 0, 24, 19, 1};
    case PsyAidSheet::Outpatient: return {20, 5, 23, 18, 0};
  }
  return {};
}

bool Sheet_Inpatient(PsyAidSheet s) { return s == PsyAidSheet::Inpatient060 || s == PsyAidSheet::Inpatient; }

Spread& Sheet_Template(FrmPrintForm& f, PsyAidSheet s) {
  switch (s) {
    case PsyAidSheet::Inpatient060: return f.SpPrintJungsinP060;
    case PsyAidSheet::Outpatient060: return f.SpPrintJungsin060;
    case PsyAidSheet::Inpatient: return f.Spread8;
    case PsyAidSheet::Outpatient: return f.Spread7;
  }
  return f.Spread7;
}

QString SheetText(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }
double SheetNum(const Spread& g, int r, int c) { return Val(g.GetText(r, c)); }
Currency SheetMoney(const Spread& g, int r, int c) { return Currency::FromDouble(Val(g.GetText(r, c))); }

// Adds a number into a template cell ("add" columns of the outpatient sheet).
void Sheet_Add(Spread& t, int r, int c, double v) { t.SetText(r, c, QString::number(Val(t.GetText(r, c)) + v)); }
void Sheet_AddMoney(Spread& t, int r, int c, Currency v) {
  t.SetText(r, c, (Currency::FromDouble(Val(t.GetText(r, c))) + v).ToString());
}

void Sheet_Border(Spread& t, int row, int c1, int c2) {
  t.SetRow(row);
  t.SetRow2(row);
  t.SetCol(c1);
  t.SetCol2(c2);
  t.SetBlockMode(true);
  t.SetCellBorder(Spread::BorderLeft | Spread::BorderRight | Spread::BorderTop);
  t.SetBlockMode(false);
}

// The heading rows' texts each within their room: a column whose heading (its ink, leading blanks
// aside) runs over the next filled heading is widened for the print, so no heading covers another.
void Sheet_WidenToHeads(Spread& t) {
  for (int r = 2; r <= 8; ++r)
    for (int c = 1; c <= t.MaxCols(); ++c) {
      const QString text = t.GetText(r, c).trimmed();
      if (text.isEmpty()) continue;
      const CellFormat f = t.Format(r, c);
      PrintFont font;
      font.name = f.fontName.isEmpty() ? QStringLiteral("굴림체") : f.fontName;
      font.size = f.fontSize > 0 ? f.fontSize : 9;
      font.bold = f.bold;
      int last = c;
      while (last < t.MaxCols() && t.GetText(r, last + 1).isEmpty()) ++last;
      if (last == t.MaxCols()) continue;  // runs on to the sheet's end
      double room = 0;
      for (int k = c; k <= last; ++k) room += t.ColWidth(k) * kTwipsPerCharX;
      const double need = Text_WidthTwips(font, text) + 120;  // the cell's margins on both sides
      if (need > room) t.SetColWidth(last, t.ColWidth(last) + (need - room) / kTwipsPerCharX);
    }
}

// One run of a sheet: the fresh template of each page and the pages printed so far.
class SheetRun {
 public:
  SheetRun(PsyAidSheet sheet, PageDocument* doc, std::vector<QByteArray>* filled)
      : sheet_(sheet), doc_(doc), filled_(filled) {}
  bool Begin(QString* err) {
    form_ = &PrintForm_Load();
    return Fresh(err);
  }
  Spread& T() { return Sheet_Template(*form_, sheet_); }
  // The filled template as one page: everything the template holds, nothing of the grid's own frame.
  void PrintPage() {
    if (!doc_->IsEmpty()) doc_->NewPage();
    GridPrintOptions o;
    o.fitToPage = true;
    Sheet_WidenToHeads(T());
    Grid_Print(T(), o, doc_);
    if (filled_) filled_->push_back(T().SaveToBytes());
  }
  bool Fresh(QString* err) {
    const QString path = PsyAidSheet_TemplatePath(sheet_);
    if (!T().LoadFromFile(path)) {
      if (err) *err = QStringLiteral("명세서 양식 파일을 읽을 수 없습니다.\r\n") + path;
      return false;
    }
    PrintTemplate_Reset(*form_, PsyAidSheet_Code(sheet_));
    return true;
  }

 private:
  PsyAidSheet sheet_;
  PageDocument* doc_;
  std::vector<QByteArray>* filled_;
  FrmPrintForm* form_ = nullptr;
};

void Sheet_Head(Spread& t, const SheetCells& k, const Spread& g, int row) {
  t.SetText(4, k.headRow2Col, Setting_InstitutionNo());
  t.SetText(5, k.headRow2Col, Setting_ClinicName());
  if (k.institutionCol > 0) {
    t.SetText(4, k.institutionCol, SheetText(g, row, 1));
    t.SetText(5, k.institutionCol, SheetText(g, row, 2));
  }
}

// Serial number to first treatment day of a line at row t (and t + 1); disease name cut at nameBytes.
void Sheet_Ident(Spread& t, const SheetCells& k, const Spread& g, int row, int at, int serial, int nameBytes) {
  const int o = k.shift;
  t.SetText(at, 2, QString::number(serial));
  if (o) t.SetText(at, 3, SheetText(g, row, 1));
  t.SetText(at, 3 + o, SheetText(g, row, 4));
  t.SetText(at, 4 + o, SheetText(g, row, 3));
  t.SetText(at, 5 + o, SheetText(g, row, 5));
  t.SetText(at, 6 + o, SheetText(g, row, 6));
  const QString id = SheetText(g, row, 7);
  t.SetText(at, 7 + o, id.mid(0, 7));
  t.SetText(at + 1, 7 + o, id.mid(7, 7));
  const QString name = SheetText(g, row, 9);
  t.SetText(at, 8 + o, Trim(Str_MidByte(name, 1, int16_t(nameBytes))));
  t.SetText(at + 1, 8 + o, Trim(Str_MidByte(name, int16_t(nameBytes + 1), int16_t(nameBytes))));
  t.SetText(at, 9 + o, SheetText(g, row, 8));
  t.SetText(at, 10 + o, SheetText(g, row, 10));
}

bool Sheet_Inpatient_Pages(const Spread& g, PsyAidSheet sheet, bool perInstitution, SheetRun& run, QString* err) {
  const SheetCells k = Sheet_Cells(sheet);
  QString group = SheetText(g, 1, 1);
  int lines = 0, serial = 0;
  std::array<Currency, 5> totals{};
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QString key = SheetText(g, r, 1);
    if (key != group) {
      // a new institution always opens a page of its own (an empty page is simply taken over)
      if (lines > 0) {
        run.PrintPage();
        if (!run.Fresh(err)) return false;
      }
      group = key;
      lines = 0;
      if (perInstitution) {
        serial = 0;
        totals = {};
      }
    }
    if (SheetNum(g, r, 12) <= 0) continue;
    ++lines;
    ++serial;
    const int t = 2 * lines + 7;
    Spread& tp = run.T();
    Sheet_Head(tp, k, g, r);
    Sheet_Ident(tp, k, g, r, t, serial, 15);
    for (int c = 11; c <= 18; ++c) tp.SetText(t, c + k.shift, SheetText(g, r, c));
    Sheet_Border(tp, t, 2, k.lastCol);
    for (int i = 0; i < 5; ++i) {
      totals[size_t(i)] += SheetMoney(g, r, 14 + i);
      tp.SetText(49, k.firstTotalCol + i, totals[size_t(i)].ToString());
    }
    if (lines == 20) {
      run.PrintPage();
      if (!run.Fresh(err)) return false;
      lines = 0;
    }
  }
  if (lines > 0) run.PrintPage();
  return true;
}

bool Sheet_Outpatient_Pages(const Spread& g, PsyAidSheet sheet, SheetRun& run, QString* err) {
  const SheetCells k = Sheet_Cells(sheet);
  const int o = k.shift;
  // columns of the outpatient sheet (current; the earlier one a column to the left)
  const int cVisit = 11 + o, cDrug = 12 + o, cExc = 13 + o, cCount = 14 + o, cIssue = 15 + o, cRx = 16 + o,
            cMonth = 17 + o, cAmount = 18 + o;
  QString group = SheetText(g, 1, 1), lastId;
  int pos = 8, step = 1, serial = 0;
  std::array<Currency, 4> totals{};
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (SheetNum(g, r, 11) <= 0) continue;
    const QString issues = SheetText(g, r, 13);
    const int commas = int(issues.count(QLatin1Char(',')));
    const int need = commas < 2 ? 2 : commas + 1;
    const QString key = SheetText(g, r, 1);
    if (pos + step + need > 49 || (pos > 8 && key != group)) {
      run.PrintPage();
      if (!run.Fresh(err)) return false;
      group = key;
      pos = 8;
      step = 1;
    }
    const QString id = SheetText(g, r, 7);
    if (id != lastId) {
      pos += step;
      ++serial;
      lastId = id;
    } else if (SheetNum(g, r, 4) != 1) {
      pos += step;
      ++serial;
    } else if (pos == 8) {
      // a statement carried over a page break goes on in the first body row, never over the heading
      pos += step;
    }
    Spread& tp = run.T();
    Sheet_Head(tp, k, g, r);
    Sheet_Ident(tp, k, g, r, pos, serial, 10);
    Sheet_Add(tp, pos, cVisit, SheetNum(g, r, 11));
    Sheet_Add(tp, pos, cMonth, SheetNum(g, r, 14));
    for (int i = 0; i < 4; ++i) Sheet_AddMoney(tp, pos, cAmount + i, SheetMoney(g, r, 15 + i));
    if (r % 2 == 1) {
      Sheet_Add(tp, pos, cDrug, SheetNum(g, r, 12));
      tp.SetText(pos, cExc, SheetText(g, r, 13));
      step = 2;
    } else {
      Sheet_Add(tp, pos, cCount, commas);
      Sheet_Add(tp, pos, cRx, SheetNum(g, r, 12));
      const QStringList items = issues.split(QLatin1Char(','));
      double check = 0;
      for (int i = 0; i < commas; ++i) {
        const QString item = Trim(items[i]);
        tp.SetText(pos + i, cIssue, item);
        check += Val(item.right(5));
      }
      if (check >= 1) {
        tp.SetText(pos + commas, cIssue, QString::number(check));
        Sheet_Border(tp, pos + commas, cIssue, cIssue);
        step = commas + 1 > 2 ? commas + 1 : 2;
      } else {
        step = 2;
      }
    }
    Sheet_Border(tp, pos, 2, k.lastCol);
    tp.SetText(49, 16 + o, QStringLiteral("  소  계"));
    for (int i = 0; i < 4; ++i) {
      totals[size_t(i)] += SheetMoney(g, r, 15 + i);
      tp.SetText(49, k.firstTotalCol + i, totals[size_t(i)].ToString());
    }
  }
  if (pos > 8) run.PrintPage();
  return true;
}

}  // namespace

QString PsyAidSheet_TemplatePath(PsyAidSheet sheet) {
  static const char* const names[] = {"SpPrintJungsinP060", "SpPrintJungsin060", "Spread8", "Spread7"};
  return QStringLiteral("c:\\qel\\ss_tab\\") + QLatin1String(names[int(sheet)]) + QStringLiteral(".ss2");
}

int16_t PsyAidSheet_Code(PsyAidSheet sheet) {
  static const int16_t codes[] = {61, 6, 51, 5};
  return codes[int(sheet)];
}

bool PsyAidSheet_Pages(const Spread& grid, PsyAidSheet sheet, bool perInstitution, PageDocument* doc, QString* err,
                       std::vector<QByteArray>* filled) {
  PageDocument pages;
  pages.SetOrientation(QPageLayout::Landscape);
  SheetRun run(sheet, &pages, filled);
  const bool ok = run.Begin(err) && (Sheet_Inpatient(sheet) ? Sheet_Inpatient_Pages(grid, sheet, perInstitution, run, err)
                                                             : Sheet_Outpatient_Pages(grid, sheet, run, err));
  PrintForm_Unload();
  if (!ok) return false;
  *doc = std::move(pages);
  return true;
}

void PsyAidSheet_Print(FrmTbl5& w, PsyAidSheet sheet) {
  Tbl_Printer_Select();
  PageDocument doc;
  QString err;
  bool ok = PsyAidSheet_Pages(*w.Sptbl[4], sheet, w.ChkSoge->isChecked(), &doc, &err);
  if (ok && !doc.IsEmpty()) ok = Print_Document(doc, Tbl_PrintPrinter(), &err);
  Tbl_Printer_Restore();
  if (!ok) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return;
  }
  Msg_Box(QStringLiteral("출력완료"), vbInformation, QStringLiteral("출력완료"));
}

}  // namespace qel
