// Report layouts: our own text form (JSON) of the system's report files (.rpt), kept beside the
// report path under the same name ("c:\qel\rpt\jinryo.rpt" -> "c:\qel\rpt\jinryo.json"). A
// layout places fixed texts, lines, boxes, barcodes and named fields on a page; a report run fills
// the fields from name/value pairs, each value printed as the text it is (never read as a formula).
//
// The file:
//   { "paper": "A4", "orientation": "portrait", "unit": "mm",        (unit: mm, twips, characters)
//     "font": { "name": "굴림체", "size": 11, "bold": false },       (the default of every item)
//     "items": [
//       { "text": "진료기록부", "x": 80, "y": 12, "font": { "size": 20, "bold": true } },
//       { "field": "수진자", "x": 40, "y": 30 },  { "field": "금액", "x": 150, "y": 30, "w": 30, "align": "right" },
//       { "line": [10, 25, 200, 25] },  { "box": [10, 28, 200, 90] },
//       { "barcode": "code128", "field": "차트번호", "x": 150, "y": 30, "w": 40, "h": 10 } ] }
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/print/page_document.h"

namespace qel {

struct ReportItem {
  enum Kind { Text, Field, Line, Box, Barcode };
  Kind kind = Text;
  QString text;   // Text: the text; Field, Barcode: the field name
  double x = 0, y = 0, x2 = 0, y2 = 0;  // in the layout's unit (Barcode: x2, y2 are width, height)
  PrintFont font;
  BarcodeKind barcode = BarcodeKind::Code128;
  // Field: the width of its box ("w") and "align": "right" (the value ends at x + w).
  double w = 0;
  bool alignRight = false;
};

struct ReportLayout {
  QPageSize::PageSizeId paper = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  PrintUnit unit = PrintUnit::Millimetres;
  QList<ReportItem> items;
  // The names of the fields the layout places, in order, each once.
  QStringList FieldNames() const;
};

// Name/value pairs of a report run: the "formulas" of the system, as data.
using ReportFields = QList<QPair<QString, QString>>;

// The layout file of a report path (a system path).
QString Report_LayoutPath(const QString& rptPath);
// True when the report's layout file is there.
bool Report_Exists(const QString& rptPath);
// Reads the layout of a report path. False and *err when missing or not a layout; *out untouched then.
bool Report_Load(const QString& rptPath, ReportLayout* out, QString* err);
bool Report_Parse(const QByteArray& json, ReportLayout* out, QString* err);
// The filled page: fixed items as they stand, each field with the value of its name (a field
// without a value prints nothing). The document takes the layout's paper and orientation.
void Report_Fill(const ReportLayout& layout, const ReportFields& fields, PageDocument* doc);

}  // namespace qel
