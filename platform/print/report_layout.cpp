/*
 * Reads report layouts from JSON and draws them, filled with values, on a PageDocument.
 * Report_Load finds the layout file from the report path and leaves the reading to Report_Parse,
 * which turns the JSON into a list of items with their fonts already resolved. Report_Fill then
 * walks that list in file order, so later items are drawn after earlier ones, and looks up each
 * field's value by name. Nothing is kept between calls: the layout and the document belong to the
 * caller.
 */
#include "platform/print/report_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/win/path_local.h"

namespace qel {
namespace {

// Starts from base and replaces only the keys present, so an item giving just size 20 and bold
// keeps the default's name, italic and underline. A size that is not a number keeps the base size,
// but a name that is not a string becomes empty.
PrintFont Font_Of(const QJsonValue& v, const PrintFont& base) {
  PrintFont f = base;
  if (!v.isObject()) return f;
  const QJsonObject o = v.toObject();
  if (o.contains(QLatin1String("name"))) f.name = o.value(QLatin1String("name")).toString();
  if (o.contains(QLatin1String("size"))) f.size = o.value(QLatin1String("size")).toDouble(f.size);
  if (o.contains(QLatin1String("bold"))) f.bold = o.value(QLatin1String("bold")).toBool();
  if (o.contains(QLatin1String("italic"))) f.italic = o.value(QLatin1String("italic")).toBool();
  if (o.contains(QLatin1String("underline"))) f.underline = o.value(QLatin1String("underline")).toBool();
  return f;
}

// Takes the corners from exactly four elements and overwrites the item's x and y with the first
// two. A value that is not an array counts as empty and fails; an element that is not a number
// counts as 0.
bool Four(const QJsonValue& v, ReportItem* item) {
  const QJsonArray a = v.toArray();
  if (a.size() != 4) return false;
  item->x = a[0].toDouble();
  item->y = a[1].toDouble();
  item->x2 = a[2].toDouble();
  item->y2 = a[3].toDouble();
  return true;
}

}  // namespace

QStringList ReportLayout::FieldNames() const {
  QStringList names;
  for (const ReportItem& i : items)
    if ((i.kind == ReportItem::Field || i.kind == ReportItem::Barcode) && !names.contains(i.text)) names << i.text;
  return names;
}

QString Report_LayoutPath(const QString& rptPath) {
  const int dot = rptPath.lastIndexOf(QLatin1Char('.'));
  // A dot counts as the extension only after the last separator: in "c:\qel.v1\jinryo" the dot is
  // at 6 and the separator at 9, so ".json" is added to the whole path.
  const int sep = qMax(rptPath.lastIndexOf(QLatin1Char('\\')), rptPath.lastIndexOf(QLatin1Char('/')));
  return (dot > sep ? rptPath.left(dot) : rptPath) + QStringLiteral(".json");
}

bool Report_Exists(const QString& rptPath) { return QFileInfo(Path_Local(Report_LayoutPath(rptPath))).isFile(); }

bool Report_Load(const QString& rptPath, ReportLayout* out, QString* err) {
  const QString path = Path_Local(Report_LayoutPath(rptPath));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (err) *err = QStringLiteral("출력 양식 파일이 없습니다: ") + Report_LayoutPath(rptPath);
    return false;
  }
  return Report_Parse(f.readAll(), out, err);
}

bool Report_Parse(const QByteArray& json, ReportLayout* out, QString* err) {
  QJsonParseError pe;
  const QJsonDocument d = QJsonDocument::fromJson(json, &pe);
  if (!d.isObject()) {
    if (err) *err = QStringLiteral("출력 양식을 읽을 수 없습니다: ") + pe.errorString();
    return false;
  }
  const QJsonObject o = d.object();
  // Filled as a local and copied to *out only at the end, so a refused layout leaves the caller's
  // one as it was.
  ReportLayout l;
  // A missing paper means A4 and an unknown one fails the layout, whereas an unknown orientation
  // or unit falls back to portrait or millimetres.
  const QString paper = o.value(QLatin1String("paper")).toString(QStringLiteral("A4")).toUpper();
  if (paper == QLatin1String("A5")) l.paper = QPageSize::A5;
  else if (paper == QLatin1String("B5")) l.paper = QPageSize::JisB5;
  else if (paper == QLatin1String("LETTER")) l.paper = QPageSize::Letter;
  else if (paper == QLatin1String("A4")) l.paper = QPageSize::A4;
  else {
    if (err) *err = QStringLiteral("알 수 없는 용지입니다: ") + paper;
    return false;
  }
  l.orientation = o.value(QLatin1String("orientation")).toString().toLower() == QLatin1String("landscape")
                      ? QPageLayout::Landscape
                      : QPageLayout::Portrait;
  const QString unit = o.value(QLatin1String("unit")).toString(QStringLiteral("mm")).toLower();
  if (unit == QLatin1String("twips")) l.unit = PrintUnit::Twips;
  else if (unit == QLatin1String("characters")) l.unit = PrintUnit::Characters;
  else l.unit = PrintUnit::Millimetres;
  const PrintFont base = Font_Of(o.value(QLatin1String("font")), PrintFont{});
  for (const QJsonValue& v : o.value(QLatin1String("items")).toArray()) {
    const QJsonObject io = v.toObject();
    ReportItem item;
    item.font = Font_Of(io.value(QLatin1String("font")), base);
    item.x = io.value(QLatin1String("x")).toDouble();
    item.y = io.value(QLatin1String("y")).toDouble();
    // Tested before "field", because a barcode item also carries a "field" key and would otherwise
    // be printed as plain text.
    if (io.contains(QLatin1String("barcode"))) {
      item.kind = ReportItem::Barcode;
      const QString kind = io.value(QLatin1String("barcode")).toString().toLower();
      item.barcode = kind == QLatin1String("qrcode") ? BarcodeKind::QrCode
                     : kind == QLatin1String("pdf417") ? BarcodeKind::Pdf417
                     : kind == QLatin1String("code39") ? BarcodeKind::Code39
                                                        : BarcodeKind::Code128;
      item.text = io.value(QLatin1String("field")).toString();
      // Width and height here, while lines and boxes keep their second corner in the same two
      // members; Report_Fill passes them on by kind.
      item.x2 = io.value(QLatin1String("w")).toDouble();
      item.y2 = io.value(QLatin1String("h")).toDouble();
    } else if (io.contains(QLatin1String("field"))) {
      item.kind = ReportItem::Field;
      item.text = io.value(QLatin1String("field")).toString();
      item.w = io.value(QLatin1String("w")).toDouble();
      item.alignRight = io.value(QLatin1String("align")).toString().toLower() == QLatin1String("right");
    } else if (io.contains(QLatin1String("text"))) {
      item.kind = ReportItem::Text;
      item.text = io.value(QLatin1String("text")).toString();
    } else if (io.contains(QLatin1String("line"))) {
      item.kind = ReportItem::Line;
      // A malformed line or box is left out and the rest of the layout still loads.
      if (!Four(io.value(QLatin1String("line")), &item)) continue;
    } else if (io.contains(QLatin1String("box"))) {
      item.kind = ReportItem::Box;
      if (!Four(io.value(QLatin1String("box")), &item)) continue;
    } else {
      continue;
    }
    l.items << item;
  }
  *out = l;
  return true;
}

void Report_Fill(const ReportLayout& layout, const ReportFields& fields, PageDocument* doc) {
  doc->SetPaper(layout.paper);
  doc->SetOrientation(layout.orientation);
  // Item coordinates are in the layout's unit, so the document is switched to it for the drawing
  // and given its own back at the end. Paper, orientation and the last font set stay changed.
  const PrintUnit before = doc->ScaleMode();
  doc->SetScaleMode(layout.unit);
  // The first pair with the name wins when a name occurs twice.
  auto value = [&](const QString& name, bool* found) {
    for (const auto& p : fields)
      if (p.first == name) {
        *found = true;
        return p.second;
      }
    *found = false;
    return QString();
  };
  for (const ReportItem& i : layout.items) {
    bool found = false;
    switch (i.kind) {
      case ReportItem::Text:
        doc->SetFont(i.font);
        doc->TextAt(i.x, i.y, i.text);
        break;
      case ReportItem::Field: {
        const QString v = value(i.text, &found);
        if (!found || v.isEmpty()) break;
        doc->SetFont(i.font);
        // The text width comes in twips, so the right edge is converted to twips, the width taken
        // off and the result converted back. With x 150 and w 30 in mm the edge is at 180, and a
        // value 20 mm wide starts at 160. A value wider than w starts left of x, and without a w
        // the value is drawn from x.
        if (i.alignRight && i.w > 0)
          doc->TextAt(doc->FromTwipsX(doc->ToTwipsX(i.x + i.w) - Text_WidthTwips(i.font, v)), i.y, v);
        else
          doc->TextAt(i.x, i.y, v);
        break;
      }
      case ReportItem::Line: doc->Line(i.x, i.y, i.x2, i.y2); break;
      case ReportItem::Box: doc->Box(i.x, i.y, i.x2, i.y2); break;
      case ReportItem::Barcode: {
        const QString v = value(i.text, &found);
        // A value of blanks alone gives no barcode, though a plain field would still draw it; the
        // barcode gets the value untrimmed.
        if (found && !v.trimmed().isEmpty()) doc->Barcode(i.x, i.y, i.x2, i.y2, i.barcode, v);
        break;
      }
    }
  }
  doc->SetScaleMode(before);
}

}  // namespace qel
