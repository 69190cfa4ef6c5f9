/*
 * Prints the inpatient receipt in one of three ways. Ys_PrintStep makes the receipt printer the
 * default and picks the preprinted page or Printys, which goes by the active tab: the current
 * form's grid is handed to the desk's printer code, the older form is printed as a grid. The page
 * documents are built from cell texts, so the grid has to be filled before printing starts. Errors
 * travel back through *err and are shown once the normal printer is restored.
 */
#include "rooms/ys_print.h"

#include <QCheckBox>
#include <QFile>
#include <QTabWidget>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/desk_small.h"
#include "desk/print/class_dmx_sub.h"
#include "fee/money_round.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "rooms/frmys.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kYsPrintCaption = QStringLiteral("영수증출력");

// Reads the default printer at the moment of the call, so it has to be called while a
// YsReceiptPrinter is alive to name the receipt printer.
PrinterChoice YsPrinter() { return PrinterChoice{Default_PrinterName(), Default_PrinterPort()}; }

// "###,###,###": thousands grouped, nothing for 0.
QString YsFormGrouped(int64_t v) { return v == 0 ? QString() : Won_Grouped(v); }
// Right-aligns in 11 places: "12,000" gets five spaces in front. A longer text loses characters on
// its left, and an empty one becomes all blanks, which the form drawing then skips.
QString YsRight11(const QString& text) { return (QString(11, QLatin1Char(' ')) + text).right(11); }

// The receipt printer stays the default only while the print runs, whatever way it ends.
struct YsReceiptPrinter {
  YsReceiptPrinter() { Printer_Receipt(); }
  ~YsReceiptPrinter() { Printer_Normal(); }
  // Copying is ruled out because the copy's destructor would restore the normal printer while the
  // print is still running.
  YsReceiptPrinter(const YsReceiptPrinter&) = delete;
  YsReceiptPrinter& operator=(const YsReceiptPrinter&) = delete;
};

// Printys: the receipt of the active tab. *shown: "출력완료" is due (the older form's grid print).
bool Printys(Frmys& w, QString* err, bool* done) {
  const bool supplier = w.Check1->isChecked();
  // The current form returns here without touching *done, so no completion message follows it.
  if (w.SSTab1->currentIndex() == 0) return Printys_New(*w.Spyswe, w.Ipte(), supplier, err);
  // The foot line goes into Spys first, since Ys_OldCopy carries row 36 over to both copies of the
  // print grid.
  Ys_OldFootLine(*w.Spys);
  if (supplier) Ys_OldCopy(*w.Spys, *w.spys2);
  const bool ok = Print_Document(Ys_OldGridDocument(supplier ? *w.spys2 : *w.Spys, supplier), YsPrinter(), err);
  *done = ok;
  return ok;
}

}  // namespace

QString Ys_PrintTitle(int ipte, bool supplier) {
  return (ipte == 1 ? QStringLiteral("입원(퇴원[ V ]중간[   ]) 진료비 계산서ㆍ영수증")
                    : QStringLiteral("입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증")) +
         (supplier ? QStringLiteral("(공급자용)") : QStringLiteral("(공급받는자용)"));
}

// Both copies are printed from the same grid, so the title cell is rewritten before each print. A
// refusal of the first copy returns before the supplier's title is set.
bool Printys_New(Spread& g, int ipte, bool supplier, QString* err) {
  g.SetText(4, 3, Ys_PrintTitle(ipte, false));
  if (!Dmx_Sub.Print_2006_YoungSu(g, 0, 0, err)) return false;
  if (!supplier) return true;
  g.SetText(4, 3, Ys_PrintTitle(ipte, true));
  return Dmx_Sub.Print_2006_YoungSu(g, 0, 0, err);
}

void Ys_OldFootLine(Spread& spys) {
  QFile f(Path_Local(QStringLiteral("c:\\qel\\ipysdef.ini")));
  if (!f.open(QIODevice::ReadOnly)) return;
  // The file is opened without text mode, so a carriage return can remain at the end of a line and
  // is cut off. Later lines overwrite earlier ones in the same cell, which leaves the last
  // non-blank one.
  for (QString line : Cp949_Decode(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!Trim(line).isEmpty()) spys.SetText(36, 3, line);
  }
}

// (14, 3) goes to (14, 3) and (14, 9). The fixed texts have to be there already from
// Ys_OldPrintDesign; item names are copied with the amounts because a stored receipt supplies its
// own.
void Ys_OldCopy(const Spread& spys, Spread& spys2) {
  auto copy = [&](int r1, int r2, std::initializer_list<int> cols) {
    for (int r = r1; r <= r2; ++r)
      for (int c : cols) {
        const QString t = spys.GetText(r, c);
        spys2.SetText(r, c, t);
        spys2.SetText(r, c + 6, t);
      }
  };
  copy(5, 10, {3, 5});
  copy(14, 31, {2, 3, 4, 5});
  copy(33, 37, {2, 3, 4, 5});
}

PageDocument Ys_OldGridDocument(const Spread& grid, bool both) {
  GridPrint p;
  p.colHeaders = p.rowHeaders = p.rowNumbers = false;
  p.border = false;
  p.gridLines = true;
  p.fitToPage = true;
  p.rowHeight = 0;
  p.row1 = 1;
  p.col1 = 1;
  p.row2 = grid.MaxRows();
  p.col2 = grid.MaxCols();
  if (both) {
    p.orientation = QPageLayout::Landscape;
  } else {
    p.leftMargin = 720;
    p.topMargin = 1440;
  }
  return Grid_PrintDocument(grid, p);
}

// Of a 21-character period the first ten characters are the start and the last ten the end. Both
// days count: the 5th to the 9th of one month gives 9 - 5 + 1 = 5. Mid counts from 1 and picks
// two-digit year, month and day; the spaces between them match the gaps on the paper.
QString Ys_FormPeriod(const QString& period) {
  const QString p = Trim(period);
  int days = 0;
  if (p.size() == 21) {
    const QDate from = QDate::fromString(p.left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(p.mid(11, 10), QStringLiteral("yyyy-MM-dd"));
    // a text that is no period counts no days rather than stopping the print
    if (from.isValid() && to.isValid()) days = int(from.daysTo(to)) + 1;
  }
  const QString s4(4, QLatin1Char(' '));
  return Mid(p, 3, 2) + s4 + Mid(p, 6, 2) + s4 + Mid(p, 9, 2) + QString(7, QLatin1Char(' ')) + Mid(p, 14, 2) + s4 +
         Mid(p, 17, 2) + s4 + Mid(p, 20, 2) + QString(8, QLatin1Char(' ')) + QString::number(days);
}

PageDocument Ys_FormDocument(const Spread& g) {
  PageDocument doc;
  // two copies of 84 columns side by side
  doc.SetPaper(QPageSize::B4);
  doc.SetOrientation(QPageLayout::Landscape);
  doc.SetScaleMode(PrintUnit::Characters);
  PrintFont font;
  font.name = QStringLiteral("굴림체");
  font.size = 18;
  doc.SetFont(font);
  // Draws a text in both copies, so column 23 appears again at column 107. Blank texts are
  // skipped.
  auto both = [&](int line, int col, const QString& text) {
    if (Trim(text).isEmpty()) return;
    doc.TextAt(col, line, text);
    doc.TextAt(col + 84, line, text);
  };
  auto cell = [&](int r, int c) { return g.GetText(r, c); };
  auto value = [&](int r, int c) { return Cell_Number(g.GetText(r, c)); };
  both(0, 23, QStringLiteral("퇴  원"));
  doc.SetFontSize(11);
  both(3, 3, cell(8, 5));
  both(3, 29, cell(8, 3));
  both(3, 51, cell(9, 3));
  both(4, 3, cell(10, 3));
  both(4, 30, Ys_FormPeriod(cell(9, 5)));
  // covered items: (line, row)
  static const int covered[][2] = {{7, 14},  {8, 15},  {10, 18}, {11, 19}, {12, 24}, {13, 20}, {14, 21},
                                   {16, 23}, {17, 25}, {19, 16}, {20, 17}, {23, 29}};
  for (const auto& [line, row] : covered) both(line, 5, YsRight11(cell(row, 3)));
  for (int i = 1; i <= 12; ++i) {
    both(6 + i, 18, cell(13 + i, 4));
    both(6 + i, 27, YsRight11(cell(13 + i, 5)));
  }
  // The label is printed together with the amount, so a receipt without a reduction shows neither.
  if (value(29, 5) > 0) {
    both(19, 18, QStringLiteral("감면액"));
    both(19, 27, YsRight11(cell(29, 5)));
  }
  both(21, 27, YsRight11(cell(30, 5)));
  both(23, 27, YsRight11(YsFormGrouped(int64_t(Round_HalfEven(value(29, 3) + value(30, 5))))));
  static const int totals[][3] = {{8, 33, 3}, {10, 30, 3}, {12, 30, 5}, {14, 33, 2}, {16, 33, 4}};
  for (const auto& [line, r, c] : totals) both(line, 57, YsRight11(cell(r, c)));
  // Dividing by 100 before the rounding and multiplying afterwards makes the printed amount a
  // whole number of hundreds. Zero is left blank by YsFormGrouped.
  const int64_t due = Round_Won(Currency::FromDouble(value(33, 5) / 100)).WholeWon() * 100;
  both(18, 57, YsRight11(YsFormGrouped(due)));
  const QDate today = Clock_Today();
  const QString s8(8, QLatin1Char(' '));
  const QString day = QString::number(today.year()) + s8 + QString::number(today.month()) + s8 + QString::number(today.day());
  both(21, 45, day);
  both(22, 49, Setting_ClinicName());
  // This date is drawn once for the page, not once per copy, so it bypasses both().
  doc.TextAt(83, 28, day);
  return doc;
}

void Ys_PrintStep(Frmys& w) {
  QString err;
  bool ok = false, done = false;
  {
    // The inner block ends the guard's life before a message box opens, so the normal printer is
    // already back while the box waits for an answer.
    YsReceiptPrinter receipt;
    if (Setting_ReceiptScreen() == QLatin1String("YES-HS"))
      ok = Print_Document(Ys_FormDocument(*w.Spys), YsPrinter(), &err);
    else
      ok = Printys(w, &err, &done);
  }
  if (!ok)
    Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, kYsPrintCaption);
  else if (done)
    Msg_Box(QStringLiteral("출력완료"), vbInformation, kYsPrintCaption);
}

}  // namespace qel
