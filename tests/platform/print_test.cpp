// The printing layer: page documents and their units, the PDF back-end, report layouts filled as
// data, grid print fit to the page, raw port output and the font table.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <memory>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>

#include "platform/print/font_table.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/print/report_layout.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The cursor is set and read in the unit in force, while the recorded steps are checked in twips.
// Changing the unit between calls therefore leaves steps already recorded as they were.
TEST(PageDocument, UnitsCursorAndPages) {
  PageDocument d;
  d.SetScaleMode(PrintUnit::Characters);
  d.SetCurrentX(68);
  d.SetCurrentY(10.5);
  d.SetFontName(QStringLiteral("굴림체"));
  d.SetFontSize(12);
  d.Print(QStringLiteral("홍길동"));
  ASSERT_EQ(d.Steps().size(), 1u);
  const PrintStep& s = d.Steps()[0];
  EXPECT_DOUBLE_EQ(s.x, 68 * 120);
  EXPECT_DOUBLE_EQ(s.y, 10.5 * 240);
  EXPECT_EQ(s.font, (PrintFont{QStringLiteral("굴림체"), 12}));
  // Print returns to the left edge one text line down (12 points: 1.2 character lines)
  EXPECT_DOUBLE_EQ(d.CurrentX(), 0);
  // 12 points are 240 twips, and the text line is a fifth taller: 288 twips, or 1.2 of a 240-twip
  // line. The cursor goes from 10.5 to 11.7.
  EXPECT_DOUBLE_EQ(d.CurrentY(), 10.5 + 1.2);

  d.SetScaleMode(PrintUnit::Millimetres);
  d.TextAt(25.4, 0, QStringLiteral("a"));
  // 25.4 mm is one inch, 1440 twips. The tolerance allows for the rounding of the millimetre
  // factor.
  EXPECT_NEAR(d.Steps()[1].x, 1440, 1e-9);
  d.SetScaleMode(PrintUnit::Twips);
  d.Line(0, 0, 1440, 0);
  d.NewPage();
  d.Box(10, 10, 20, 20, true);
  // Pages count from 1 and a new document already has its first, so one NewPage makes two. Steps
  // added afterwards carry the new page number.
  EXPECT_EQ(d.PageCount(), 2);
  EXPECT_EQ(d.Steps().back().page, 2);
  EXPECT_EQ(d.Steps().back().kind, PrintStep::Box);
}

TEST(PageDocument, BarcodesThroughZint) {
  PageDocument d;
  QString err;
  EXPECT_TRUE(d.Barcode(0, 0, 2000, 600, BarcodeKind::Code128, QStringLiteral("000123"), &err)) << err.toStdString();
  // The QR code takes Hangul, a blank and digits together, the kind of text Code 39 refuses below.
  EXPECT_TRUE(d.Barcode(0, 0, 1000, 1000, BarcodeKind::QrCode, QStringLiteral("처방전 12"), &err));
  // Code 39 takes no small letters or Hangul: refused, nothing added
  EXPECT_FALSE(d.Barcode(0, 0, 2000, 600, BarcodeKind::Code39, QStringLiteral("한글"), &err));
  EXPECT_FALSE(err.isEmpty());
  // Two accepted barcodes make two steps. A third would mean that the refused one had been
  // recorded before its text was checked.
  EXPECT_EQ(d.Steps().size(), 2u);
  // the barcode is drawn: dark modules inside its box on the page image
  const QImage img = Page_Image(d, 1, 150);
  // Each comparison adds 0 or 1, so the sum is the number of dark pixels. The limit of 100 asks
  // for real bars; a few stray dark pixels would not reach it.
  int dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) dark += qGray(img.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
}

TEST(FontTable, SystemNamesMapToNanum) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"굴림체", "NanumGothicCoding"}, {"돋움", "NanumGothic"}, {"바탕", "NanumMyeongjo"},
               {"굴림", "NanumGothic"},         {"Gulimche", "NanumGothicCoding"}, {"없는글꼴", "NanumGothic"}};
  // The last case is a name the table does not know: it falls back to NanumGothic instead of
  // failing. Korean and Latin names of one font, such as 굴림체 and Gulimche, must lead to the same
  // family.
  for (const auto& c : cases) {
    EXPECT_EQ(Font_Family(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
    // Qt puts another font in place of a missing family without an error, so a correct mapping
    // alone would not show that the text prints in the intended font.
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromUtf8(c.family))) << c.family << " is not installed";
  }
  // the fixed-width font keeps character columns: Hangul is two Latin digits wide
  const PrintFont f{QStringLiteral("굴림체"), 10};
  // The tolerance is 10 twips, half a point: enough for rounded font metrics, far less than the
  // width of a digit at this size.
  EXPECT_NEAR(Text_WidthTwips(f, QStringLiteral("가")), Text_WidthTwips(f, QStringLiteral("00")), 10);
}

// Shared by the two ReportLayout tests, which count on its contents: seven items, four of them
// naming a field. A changed item here changes the expected field list, text count and item count
// there.
const char* kLayout = R"({
  "paper": "A4", "unit": "mm", "font": {"name": "굴림체", "size": 11},
  "items": [
    {"text": "진료기록부", "x": 80, "y": 10, "font": {"size": 20, "bold": true}},
    {"field": "수진자", "x": 40, "y": 30},
    {"field": "주소", "x": 40, "y": 40, "font": {"name": "돋움"}},
    {"field": "없음", "x": 40, "y": 50},
    {"line": [10, 25, 200, 25]},
    {"box": [10, 28, 200, 90]},
    {"barcode": "code128", "field": "차트번호", "x": 150, "y": 30, "w": 40, "h": 10}
  ]})";

TEST(ReportLayout, FieldsFilledAsData) {
  ReportLayout l;
  QString err;
  ASSERT_TRUE(Report_Parse(kLayout, &l, &err)) << err.toStdString();
  // Names come in the order of the items, and the barcode's field is listed along with those of
  // the texts.
  EXPECT_EQ(l.FieldNames(), (QStringList{"수진자", "주소", "없음", "차트번호"}));
  PageDocument d;
  // a value that looks like formula text prints as it stands
  const QString name = QStringLiteral("O'Neil 김' + '");
  // No value is given for 없음, so this call also covers a field that the caller leaves out.
  Report_Fill(l, {{"수진자", name}, {"주소", "서울 \"중구\""}, {"차트번호", "000123"}}, &d);
  const auto texts = d.Texts();
  // The title and the two filled fields make three texts. The field without a value adds none, and
  // the barcode is a step of another kind. The order is that of the layout's items, which the
  // indexes below rely on.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "진료기록부");
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[1].text, name);
  EXPECT_NEAR(texts[1].x, 40 * kTwipsPerMm, 1e-6);
  // This item names no font and gets the layout's own; the address item below names 돋움 and
  // overrides it.
  EXPECT_EQ(texts[1].font.name, "굴림체");
  EXPECT_EQ(texts[2].text, "서울 \"중구\"");
  EXPECT_EQ(texts[2].font.name, "돋움");
  int barcodes = 0;
  // The barcode step keeps its value as text, so the leading zeros of 000123 survive. A value
  // turned into a number on the way would fail here.
  for (const PrintStep& s : d.Steps()) barcodes += s.kind == PrintStep::Barcode && s.text == "000123";
  EXPECT_EQ(barcodes, 1);

  ReportLayout bad;
  // Two different refusals: text that is not JSON at all, and well-formed JSON naming a paper the
  // parser does not know.
  EXPECT_FALSE(Report_Parse("{nope", &bad, &err));
  EXPECT_FALSE(Report_Parse(R"({"paper": "B9"})", &bad, &err));
}

TEST(ReportLayout, BesideTheReportPath) {
  test::TempRoot root;
  EXPECT_EQ(Report_LayoutPath("C:\\Qel\\RPT\\jinryo.rpt"), "C:\\Qel\\RPT\\jinryo.json");
  // Only a dot in the last part of the path counts as the start of an extension. The one in the
  // folder qel.d stays, and .json is added to the bare name x.
  EXPECT_EQ(Report_LayoutPath("c:\\qel.d\\rpt\\x"), "c:\\qel.d\\rpt\\x.json");
  EXPECT_FALSE(Report_Exists("C:\\Qel\\RPT\\jinryo.rpt"));
  // The file is written in small letters but looked up as RPT\jinryo.rpt and RPT\JINRYO.RPT, so
  // the lookup must ignore case even where the file system does not.
  root.WriteFile("c:\\qel\\rpt\\jinryo.json", kLayout);
  EXPECT_TRUE(Report_Exists("C:\\Qel\\RPT\\jinryo.rpt"));
  ReportLayout l;
  QString err;
  EXPECT_TRUE(Report_Load("C:\\Qel\\RPT\\JINRYO.RPT", &l, &err)) << err.toStdString();
  EXPECT_EQ(l.items.size(), 7);
}

TEST(GridPrint, FitsThePageAndLeavesOutWhatIsHidden) {
  Spread g(3, 4);
  for (int c = 1; c <= 4; ++c) {
    g.SetColWidth(c, 40);  // 4 x 40 characters: wider than A4
    // Row 0 holds the column headings. They are set here but must stay off the first print, which
    // does not ask for them.
    g.SetText(0, c, QStringLiteral("H%1").arg(c));
    for (int r = 1; r <= 3; ++r) g.SetText(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
  }
  g.SetColHidden(2, true);
  PageDocument d;
  GridPrintOptions o;
  Grid_Print(g, o, &d);
  auto texts = d.Texts();
  ASSERT_EQ(texts.size(), 9u);  // three rows of three shown columns, no headings
  // A character is 120 twips, so the three shown columns need 3 x 40 x 120 = 14400. The hidden
  // column must not count: with it the sum would be 19200 and the print needlessly small.
  const double scale = d.PrintableWidth() / (3 * 40 * 120.0);
  EXPECT_NEAR(texts[0].scale, scale, 1e-9);
  double right = 0;
  for (const PrintStep& s : texts) {
    EXPECT_NE(s.text, "1-2");
    // The x of a step is where its text starts, so this finds the start of the rightmost column,
    // which must still lie on the page.
    right = std::max(right, s.x);
  }
  EXPECT_LT(right, d.PrintableWidth());
  for (const PrintStep& s : d.Steps()) EXPECT_NE(s.kind, PrintStep::Box);

  PageDocument h;
  o.colHeaders = o.border = o.gridLines = true;
  Grid_Print(g, o, &h);
  // The nine cell texts and the three headings of the shown columns. Column 2 stays hidden, so H2
  // is not among them.
  EXPECT_EQ(h.Texts().size(), 12u);
  EXPECT_EQ(h.Texts()[0].text, "H1");
  int boxes = 0;
  for (const PrintStep& s : h.Steps()) boxes += s.kind == PrintStep::Box;
  // One box for each of the 12 printed cells, headings included, and one more for the border round
  // the whole.
  EXPECT_EQ(boxes, 12 + 1);
}

TEST(GridPrint, CellEffectsAndRuledSidesPrintAndKeepInLayoutFiles) {
  Spread g(2, 2);
  g.SetColWidth(1, 10);
  g.SetColWidth(2, 10);
  g.SetRowHeight(1, 12);
  g.SetRowHeight(2, 12);
  g.SetText(1, 1, "밑줄");
  // The format setters work on the active cell, so row and column must be chosen before them. Cell
  // (1, 2) is checked later to show that the neighbour stays plain.
  g.SetRow(1);
  g.SetCol(1);
  g.SetFontUnderline(true);
  g.SetFontStrikethru(true);
  g.SetCellBorder(Spread::BorderLeft | Spread::BorderBottom);
  Spread copy;
  // The print below uses the loaded copy, so an effect lost in either saving or loading would also
  // be missing from the page.
  ASSERT_TRUE(copy.LoadFromBytes(g.SaveToBytes()));
  const CellFormat f = copy.Format(1, 1);
  EXPECT_TRUE(f.underline && f.strike);
  EXPECT_EQ(f.border, Spread::BorderLeft | Spread::BorderBottom);
  EXPECT_EQ(copy.Format(1, 2).border, 0);
  GridPrintOptions o;
  PageDocument d;
  Grid_Print(copy, o, &d);
  ASSERT_EQ(d.Texts().size(), 1u);
  EXPECT_TRUE(d.Texts()[0].font.underline && d.Texts()[0].font.strikeOut);
  // The lines are compared as exact numbers and in order, left side before bottom. That works
  // because two columns of 1200 twips fit the page and are not scaled.
  std::vector<std::array<double, 4>> lines;
  for (const PrintStep& s : d.Steps())
    if (s.kind == PrintStep::Line) lines.push_back({s.x, s.y, s.x2, s.y2});
  // the left side and the bottom of the first cell: 10 characters wide, 12 points high
  EXPECT_EQ(lines, (std::vector<std::array<double, 4>>{{0, 0, 0, 240}, {0, 240, 1200, 240}}));
}

TEST(GridPrint, HeaderCodesAndABlockOfRows) {
  Spread g(6, 2);
  for (int r = 1; r <= 6; ++r) g.SetText(r, 1, QStringLiteral("r%1").arg(r));
  GridPrint p;
  // Only rows 2 to 4 are to print, both ends included; rows 1, 5 and 6 are checked to be absent.
  p.row1 = 2;
  p.row2 = 4;
  // Codes start with a slash and take effect from where they stand: /c, /r and /l set the
  // alignment and /n starts a new line. The second line switches off only bold, so the other
  // settings can be seen to carry over.
  p.header = QStringLiteral("/fn\"바탕체\"/fz\"14\"/fb1/fi0/fu1/fk1/fs1/cTitle/n/fb0/rRight/n/lLeft");
  p.footer = QStringLiteral("/c/p");
  p.leftMargin = 500;
  const PageDocument d = Grid_PrintDocument(g, p);
  // Keyed by the text, so equal texts on the page would fall together. The references taken from
  // the map below stay valid, since a std::map does not move its entries when others are added.
  std::map<QString, PrintStep> byText;
  for (const PrintStep& s : d.Texts()) byText[s.text] = s;
  for (const char* gone : {"r1", "r5", "r6"}) EXPECT_EQ(byText.count(gone), 0u) << gone;
  // The text 1 comes from the footer's /p, the page number; it is not a cell of the grid.
  for (const char* kept : {"r2", "r3", "r4", "1"}) EXPECT_EQ(byText.count(kept), 1u) << kept;
  const PrintStep& t = byText["Title"];
  EXPECT_EQ(t.font.name, "바탕체");
  EXPECT_EQ(t.font.size, 14);
  EXPECT_TRUE(t.font.bold && t.font.underline && t.font.strikeOut && !t.font.italic);
  // Centred text is placed on the full printable width. The left margin of 500 does not shift it,
  // while the left-aligned line below starts exactly there.
  EXPECT_NEAR(t.x, (d.PrintableWidth() - Text_WidthTwips(t.font, "Title")) / 2, 1);
  // font settings hold on the next lines, the alignment does not
  const PrintStep& r = byText["Right"];
  EXPECT_FALSE(r.font.bold);
  EXPECT_TRUE(r.font.underline);
  // Right alignment puts the end of the text on the right edge, so its width in its own font has
  // to be added to x.
  EXPECT_NEAR(r.x + Text_WidthTwips(r.font, "Right"), d.PrintableWidth(), 1);
  EXPECT_EQ(byText["Left"].x, 500);
  EXPECT_GT(byText["Right"].y, t.y);
}

TEST(GridPrint, FramesOutlineTheirBlockOnEveryPageAndUnderlinedCellsStay) {
  // 120 rows are more than one page holds, which makes the second frame cross a page break.
  Spread g(120, 4);
  for (int r = 1; r <= 120; ++r) g.SetText(r, 2, QStringLiteral("r%1").arg(r));
  g.SetRow(3);
  g.SetCol(2);
  g.SetFontUnderline(true);
  Spread copy;
  ASSERT_TRUE(copy.LoadFromBytes(g.SaveToBytes()));
  EXPECT_TRUE(copy.Format(3, 2).underline);
  GridPrint p;
  // With headings, border and grid lines off, a Box step can only come from a frame, so the boxes
  // can be counted by page.
  p.colHeaders = p.rowHeaders = p.border = p.gridLines = false;
  // A frame is first row, first column, last row, last column. The first covers rows 2 to 4, the
  // second rows 10 to 119, ending one row before the grid does so that its lower edge can be told
  // from the end of the grid.
  p.frames = {{2, 2, 4, 3}, {10, 1, 119, 4}};
  const PageDocument d = Grid_PrintDocument(g, p);
  ASSERT_GE(d.PageCount(), 2);
  std::map<int, std::vector<PrintStep>> boxes;
  std::map<QString, PrintStep> texts;
  for (const PrintStep& s : d.Steps())
    if (s.kind == PrintStep::Box) boxes[s.page].push_back(s);
  for (const PrintStep& s : d.Texts()) texts[s.text] = s;
  EXPECT_TRUE(texts["r3"].font.underline);
  EXPECT_FALSE(texts["r4"].font.underline);
  // page 1: the small frame and the top of the long one; the last page: its end
  ASSERT_EQ(boxes[1].size(), 2u);
  // The box must start above the text of row 2 and end between the texts of rows 4 and 5: it
  // encloses its block and nothing below it.
  EXPECT_LT(boxes[1][0].y, texts["r2"].y);
  EXPECT_GT(boxes[1][0].y2, texts["r4"].y);
  EXPECT_LT(boxes[1][0].y2, texts["r5"].y);
  EXPECT_LT(boxes[1][0].x, texts["r2"].x);
  const int last = d.PageCount();
  ASSERT_EQ(boxes[last].size(), 1u);
  EXPECT_EQ(texts["r120"].page, last);
  // Row 120 lies outside the frame, so the bottom edge must come before its text.
  EXPECT_LT(boxes[last][0].y2, texts["r120"].y);
}

TEST(RawPrint, PortsMapToFilesDevicesAndQueues) {
  test::TempRoot root;
  QString err;
  // The bytes are printer data, given with their length and compared whole: escape, @ and three
  // letters make 5. Nothing may be converted or added, not even a line end.
  ASSERT_TRUE(Raw_Print("FILE:c:\\qel\\out\\receipt.prn", QByteArray("\x1b@abc", 5), &err)) << err.toStdString();
  QFile f(root.Local("c:\\qel\\out\\receipt.prn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\x1b@abc", 5));

  const QString lpt = root.Root() + "/lpt1.out";
  qputenv("QEL_LPT1", lpt.toUtf8());
  // A port name is matched without regard to case, and a colon or full stop at its end is dropped
  // before the variable QEL_LPT1 is looked up.
  EXPECT_EQ(Raw_Target("lpt1:"), lpt);
  EXPECT_EQ(Raw_Target("LPT1."), lpt);  // the receipts name their ports so
  ASSERT_TRUE(Raw_Print("LPT1", "x", &err));
  QFile lf(lpt);
  ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
  EXPECT_EQ(lf.readAll(), "x");
  qunsetenv("QEL_LPT1");

  // a port that is not mapped, and a queue that is not there: refused, nothing written
  qunsetenv("QEL_COM7");
  EXPECT_FALSE(Raw_Print("COM7", "x", &err));
  EXPECT_FALSE(err.isEmpty());
  EXPECT_FALSE(Raw_Print("NoSuchQueue_qel", "x", &err));

  // a port mistyped as a database path never overwrites the database; print files and the print folder take it
  root.WriteFile("c:\\qel\\db\\person.mdb", "database");
  // Refused are an existing database, with and without FILE:, a database name not yet in use, a
  // folder, and a file without extension outside the print folder. The prefix therefore does not
  // lift the check on the path.
  for (const char* port : {"c:\\qel\\db\\person.mdb", "FILE:c:\\qel\\db\\person.mdb", "c:\\qel\\db\\new.mdb",
                           "c:\\qel\\db", "FILE:c:\\qel\\out\\noextension"}) {
    SCOPED_TRACE(port);
    // Emptied on each round, or a message left by the previous port could satisfy the check.
    err.clear();
    EXPECT_FALSE(Raw_Print(port, "print bytes", &err));
    EXPECT_TRUE(err.contains(QString(port).trimmed())) << err.toStdString();
  }
  QFile db(root.Local("c:\\qel\\db\\person.mdb"));
  ASSERT_TRUE(db.open(QIODevice::ReadOnly));
  EXPECT_EQ(db.readAll(), "database");
  EXPECT_FALSE(QFileInfo::exists(root.Local("c:\\qel\\db\\new.mdb")));
  // Two ways to be accepted: a print file's extension in either case, or a place in the print
  // folder or below it, where the extension does not matter.
  for (const char* port : {"c:\\qel\\out\\slip.TXT", "c:\\qel\\print\\receipt", "FILE:c:\\qel\\print\\sub\\x.bin"}) {
    SCOPED_TRACE(port);
    EXPECT_TRUE(Raw_Print(port, "ok", &err)) << err.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(root.Local("c:\\qel\\print\\receipt")));
  // a device node named as a path is written as it is
  EXPECT_TRUE(Raw_PrintFile("/dev/null"));
  EXPECT_TRUE(Raw_Print("/dev/null", "x", &err)) << err.toStdString();

  // The recorder is not passed to anything: while it exists, print jobs go to it and not to a
  // port. It is created only here because the checks above need the real files.
  Print_Recorder rec;
  EXPECT_TRUE(Raw_Print("LPT2", "abc", &err));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT2");
  // Makes later prints fail with this text, which must reach the caller's err unchanged.
  rec.FailWith("용지 없음");
  EXPECT_FALSE(Raw_Print("LPT2", "abc", &err));
  EXPECT_EQ(err, "용지 없음");
}

// The text is the document's whole content, so a PDF read back can be matched to the call that
// printed it.
PageDocument Pdf_OneLine(const QString& text) {
  PageDocument d;
  d.SetScaleMode(PrintUnit::Characters);
  d.Print(text);
  return d;
}

// Two documents to one PDF printer: each its own file; a file of an earlier run (or of another
// program) is never replaced; a print that names no printer goes to the default printer of win.ini.
TEST(PagePrinter, EachDocumentItsOwnPdfAndTheDefaultPrinterOfWinIni) {
  test::TempRoot root;
  root.WriteFile("c:\\qel\\print\\qel.pdf", "earlier run");
  QString err;
  // Both prints ask for qel.pdf, which is taken. The first gets qel-2.pdf and the second
  // qel-3.pdf.
  ASSERT_TRUE(Print_Document(Pdf_OneLine("처방전"), {"Demo PDF", "c:\\qel\\print\\qel.pdf"}, &err)) << err.toStdString();
  ASSERT_TRUE(Print_Document(Pdf_OneLine("영수증"), {"Demo PDF", "c:\\qel\\print\\qel.pdf"}, &err)) << err.toStdString();
  QFile earlier(root.Local("c:\\qel\\print\\qel.pdf"));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier run");
  for (const char* name : {"c:\\qel\\print\\qel-2.pdf", "c:\\qel\\print\\qel-3.pdf"}) {
    QFile f(root.Local(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    EXPECT_TRUE(f.readAll().startsWith("%PDF")) << name;
  }
  // a name once handed out is taken, even before anything is written into it
  EXPECT_EQ(Pdf_NextPath(root.Local("c:\\qel\\print\\qel.pdf")), root.Local("c:\\qel\\print\\qel-4.pdf"));
  // The same call gives a new name each time with no print in between: Pdf_NextPath reserves the
  // name it returns, so calling it merely to look uses one up.
  EXPECT_EQ(Pdf_NextPath(root.Local("c:\\qel\\print\\qel.pdf")), root.Local("c:\\qel\\print\\qel-5.pdf"));
  // the workstation's default printer is the device of win.ini
  root.WriteFile("c:\\windows\\win.ini", "[windows]\r\ndevice=Demo PDF,winspool,c:\\qel\\print\\default.pdf\r\n");
  // The device entry reads name, driver, port. The first and third parts become the choice, and
  // the port here is the path of a PDF file.
  const PrinterChoice def = Printer_Default();
  EXPECT_EQ(def.name, "Demo PDF");
  EXPECT_EQ(def.port, "c:\\qel\\print\\default.pdf");
  ASSERT_TRUE(Print_Document(Pdf_OneLine("보고서"), PrinterChoice{}, &err)) << err.toStdString();
  EXPECT_TRUE(QFile::exists(root.Local("c:\\qel\\print\\default.pdf")));
}

// Child of the test below: waits for the start file, then prints its documents to the shared PDF printer.
// A PDF printer whose file lies on a drive (or share) that is not there writes nothing and says
// so, naming the drive; the grid print tells it instead of passing for printed. Folders below a
// drive that is there are made.
PrinterChoice g_missingDrivePrinter;
// The callbacks given to Grid_PrintInstall capture nothing, so the printer they return and the
// messages they collect are kept at namespace level.
QStringList g_missingDriveFailed;
TEST(PagePrinter, PdfOnAMissingDriveIsToldAndWritesNothing) {
  test::TempRoot root;
  // Writing a file on C creates the folder that stands for that drive. Q, R and the share get
  // none, which makes them the missing ones.
  root.WriteFile("c:\\qel\\setup.ini", "");
  const struct {
    const char* file;
    bool drive;  // the drive's folder is there
    const char* told;
  } cases[] = {
      {"Q:\\pdf\\qel.pdf", false, "Q:"},
      {"q:/pdf/qel.pdf", false, "Q:"},
      {"\\\\server\\share\\pdf\\qel.pdf", false, "\\\\server\\share"},
      {"FILE:r:\\qel.pdf", false, "R:"},
      {"c:\\qel\\new\\qel.pdf", true, ""},
  };
  for (const auto& c : cases) {
    QString err;
    const bool ok = Print_Document(Pdf_OneLine("표"), {"PDF", c.file}, &err);
    EXPECT_EQ(ok, c.drive) << c.file << ": " << err.toStdString();
    if (!c.drive) {
      EXPECT_TRUE(err.contains(QStringLiteral("드라이브를 찾을 수 없습니다: ") + c.told)) << c.file << ": " << err.toStdString();
      // The message names the path as the caller typed it, slashes and case kept, without FILE:.
      // The drive in the same message is in capitals, so q:/pdf/qel.pdf is told with Q:.
      EXPECT_TRUE(err.contains(QString(c.file).remove("FILE:"))) << c.file << ": " << err.toStdString();
    }
  }
  EXPECT_TRUE(QFile::exists(root.Local("c:\\qel\\new\\qel.pdf")));

  // a port's file the same: the port named as a file, or the file a mapped port stands for
  const QByteArray lpt3 = qgetenv("QEL_LPT3");
  qputenv("QEL_LPT3", "Q:\\lpt3.prn");
  // The last port has a plain name: its drive shows only after QEL_LPT3 has been resolved, so the
  // check has to come after the mapping.
  for (const char* port : {"Q:\\out\\a.prn", "FILE:q:\\out\\a.prn", "LPT3"}) {
    QString err;
    EXPECT_FALSE(Raw_Print(port, "abc", &err)) << port;
    EXPECT_TRUE(err.contains(QStringLiteral("드라이브를 찾을 수 없습니다: Q:"))) << port << ": " << err.toStdString();
  }
  qputenv("QEL_LPT3", lpt3);
  QString rawErr;
  EXPECT_TRUE(Raw_Print("c:\\qel\\out\\a.prn", "abc", &rawErr)) << rawErr.toStdString();

  g_missingDrivePrinter = {"PDF", "Q:\\pdf\\qel.pdf"};
  g_missingDriveFailed.clear();
  Grid_PrintInstall([] { return g_missingDrivePrinter; }, [](const QString& m) { g_missingDriveFailed << m; });
  Spread g(2, 2);
  g.SetText(1, 1, "a");
  // Each of the two print actions must report its own failure, hence two messages below.
  g.SetAction(Spread::ActionPrint);
  g.SetAction(Spread::ActionSmartPrint);
  // The handler belongs to the Spread class, not to this grid. Left in place, it would catch the
  // prints of later tests.
  Spread::SetPrintHandler(nullptr);
  ASSERT_EQ(g_missingDriveFailed.size(), 2);
  EXPECT_TRUE(g_missingDriveFailed[0].contains("Q:")) << g_missingDriveFailed[0].toStdString();
  // Drives are folders under the root named by their small letter, and shares lie under unc. None
  // may have been created by the failed prints.
  for (const char* drive : {"q", "r", "unc"}) EXPECT_FALSE(QFileInfo::exists(root.Root() + "/" + drive)) << drive;
}

// Disabled so that an ordinary run passes over it. The two-program test starts it in processes of
// their own and hands over root and name in the environment; without a root it skips itself.
TEST(PdfPrintChild, DISABLED_Print) {
  const QString root = qEnvironmentVariable("QEL_PDFRACE_ROOT");
  const QString who = qEnvironmentVariable("QEL_PDFRACE_WHO");
  if (root.isEmpty()) GTEST_SKIP();
  Qel_SetRoot(root);
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(root + "/go") && t.elapsed() < 20000) QThread::usleep(200);
  for (int i = 0; i < 8; ++i) {
    QString err;
    const bool ok = Print_Document(Pdf_OneLine(QStringLiteral("%1-%2").arg(who).arg(i)), {"Demo PDF", "c:\\qel\\print\\qel.pdf"}, &err);
    // The parent reads these lines. On success err is empty, so it expects exactly PRINTED:1: and
    // an error text shows up in its failure message.
    printf("PRINTED:%d:%s\n", ok ? 1 : 0, qPrintable(err));
  }
  fflush(stdout);
}

// Two programs printing at once to the one PDF printer: every document in a file of its own.
TEST(PagePrinter, TwoProgramsPrintingAtOnceKeepEveryDocument) {
  test::TempRoot root;
  std::vector<std::unique_ptr<QProcess>> children;
  for (const char* who : {"A", "B"}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_PDFRACE_ROOT", root.Root());
    env.insert("QEL_PDFRACE_WHO", who);
    p->setProcessEnvironment(env);
    // The test program starts itself again. Both options are needed: the filter picks the child,
    // but a disabled test runs only with the second.
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PdfPrintChild.DISABLED_Print", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  // Created only after both children have started. They poll for it, so they begin printing at
  // nearly the same moment and compete for the same file names.
  QFile go(root.Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  int printed = 0;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(60000));
    for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split('\n'))
      if (line.startsWith("PRINTED:")) {
        EXPECT_EQ(line, "PRINTED:1:");
        ++printed;
      }
  }
  // Two children with eight documents each. The count also catches a child that ended early, since
  // missing lines would not fail the check in the loop.
  ASSERT_EQ(printed, 16);
  const QStringList files = QDir(root.Local("c:\\qel\\print")).entryList({"*.pdf"}, QDir::Files);
  EXPECT_EQ(files.size(), 16) << files.join(",").toStdString();
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  // Sixteen files alone do not prove that each document was kept, as one might be there twice. The
  // texts A-0 to B-7 are therefore looked up one by one.
  QSet<QString> texts;
  for (const QString& f : files) {
    QProcess p;
    p.start("pdftotext", {QDir(root.Local("c:\\qel\\print")).filePath(f), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Trimming takes off the line ends and the form feed that pdftotext puts after a page.
    texts.insert(QString::fromUtf8(p.readAllStandardOutput()).trimmed());
  }
  for (const char* who : {"A", "B"})
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(texts.contains(QStringLiteral("%1-%2").arg(who).arg(i))) << who << i;
}

TEST(PagePrinter, PdfWhereThePrinterNamesAFile) {
  test::TempRoot root;
  // The file may be named by the port, with or without FILE:, or by the printer's name when that
  // is itself a path ending in .pdf in either case. A device and port without such a file give an
  // empty path.
  EXPECT_EQ(Printer_PdfPath({"PDF", "FILE:c:\\qel\\out\\a.pdf"}), root.Local("c:\\qel\\out\\a.pdf"));
  EXPECT_EQ(Printer_PdfPath({"c:\\qel\\b.PDF", ""}), root.Local("c:\\qel\\b.PDF"));
  EXPECT_EQ(Printer_PdfPath({"HP LaserJet", "LPT1:"}), "");

  PageDocument d;
  d.SetScaleMode(PrintUnit::Characters);
  d.SetCurrentX(10);
  d.SetCurrentY(5);
  d.Print(QStringLiteral("홍길동 진료기록부"));
  QString err;
  ASSERT_TRUE(Print_Document(d, {"PDF", "c:\\qel\\out\\t.pdf"}, &err)) << err.toStdString();
  const QString pdf = root.Local("c:\\qel\\out\\t.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  // Skipping leaves the test here, after the file itself has been checked; only the reading back
  // needs the tool.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("홍길동"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("진료기록부"))) << text.toStdString();
}

// A printed PDF reads back with its blanks as blanks (no control characters), underlined and plain,
// and its Korean text whole.
TEST(PagePrinter, PdfBlanksReadBackAsBlanks) {
  test::TempRoot root;
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  PageDocument d;
  d.TextAt(1440, 1440, QStringLiteral("요양기관기호 : 12345678"));
  d.TextAt(1440, 2160, QStringLiteral("A B"));
  PrintFont u;
  u.name = QStringLiteral("돋움");
  u.underline = true;
  // The font holds for the text that follows, so the first two lines are plain and the third is
  // underlined. Blanks are thus checked in both styles.
  d.SetFont(u);
  d.TextAt(1440, 2880, QStringLiteral("진료비 영수증 합계 14,740"));
  QString err;
  ASSERT_TRUE(Print_Document(d, {"PDF", "c:\\qel\\out\\blank.pdf"}, &err)) << err.toStdString();
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", root.Local("c:\\qel\\out\\blank.pdf"), "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  // Searched for separately, so that a blank coming back as character 1 is reported as such and
  // not just as a line not found.
  EXPECT_FALSE(text.contains(QChar(1))) << text.toStdString();
  for (const char* line : {"요양기관기호 : 12345678", "A B", "진료비 영수증 합계 14,740"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST(PagePrinter, MissingPrinterIsAnError) {
  PageDocument d;
  d.Print("x");
  QString err;
  // Neither the name nor the port leads to a PDF file, so the print needs an installed printer of
  // that name and must fail with a message when there is none.
  EXPECT_FALSE(Print_Document(d, {"No Such Printer qel", "LPT1:"}, &err));
  EXPECT_FALSE(err.isEmpty());
}

}  // namespace
}  // namespace qel
