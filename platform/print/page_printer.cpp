/*
 * Turns a page document into output: a PDF file, a job on an installed printer or an image of one
 * page. Print_Document first offers the job to the innermost Print_Recorder, and only when there
 * is none does it settle the printer and go on to a PDF path or a system printer. Both of those
 * run through Draw_Pages, which calls Page_Draw for each page with the painter scaled to twips;
 * Page_Image sets up the same scale for a picture. Failures come back as false with a message in
 * err where the caller gave one.
 */
#include "platform/print/page_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/font_table.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"

namespace qel {
namespace {

// Returned by reference, so that the recorder's constructor and destructor can replace the pointer
// itself.
Print_Recorder*& Recorder_Top() {
  static Print_Recorder* top = nullptr;
  return top;
}

constexpr double kMarginMm = 6.35;

// Runs the pages over a paint device that starts a new page with newPage().
template <typename Device>
bool Draw_Pages(const PageDocument& doc, Device& device, QString* err) {
  QPainter painter;
  if (!painter.begin(&device)) {
    if (err) *err = QStringLiteral("프린터를 시작할 수 없습니다.");
    return false;
  }
  const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
  for (int p = 1; p <= doc.PageCount(); ++p) {
    // The device already stands on its first page when painting begins, so a new one is asked for
    // only from page 2 on.
    if (p > 1 && !device.newPage()) {
      painter.end();
      if (err) *err = QStringLiteral("다음 쪽을 시작할 수 없습니다.");
      return false;
    }
    painter.save();
    // One painter unit becomes one twip: at 600 dpi the factor is 600 / 1440 = 0.417. The save and
    // restore around it keep the factor from multiplying up from page to page.
    painter.scale(dpiX / 1440.0, dpiY / 1440.0);
    Page_Draw(doc, p, painter);
    painter.restore();
  }
  // A failure here leaves err as it was; Print_ToPdf fills in a message of its own for that case.
  return painter.end();
}

QPageLayout Layout_Of(const PageDocument& doc) {
  // The margins put the painter's origin at the printable corner, so a step at (0, 0) lands 6.35
  // mm in from both edges.
  return QPageLayout(QPageSize(doc.Paper()), doc.Orientation(), QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

// Draws a text word by word at the places the whole line would give them. The Nanum fonts map their
// blank glyph from U+0001 as well as U+0020, and a PDF names the first, so a drawn blank would read
// back as a control character; without a blank glyph PDF readers take the gap for the blank.
// Underline and strike-out are drawn once over the whole line so they do not break at the gaps.
void Text_Draw(QPainter& painter, QFont font, double x, double y, const QString& text) {
  // Read before they are cleared: the words are drawn without either line, and both are added
  // below over the full width.
  const bool under = font.underline(), strike = font.strikeOut();
  font.setUnderline(false);
  font.setStrikeOut(false);
  painter.setFont(font);
  const QFontMetricsF fm(font, painter.device());
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    const QString& line = lines[n];
    const double top = y + n * fm.lineSpacing();
    if (line.contains(QLatin1Char('\t'))) {  // tab stops belong to the whole line
      painter.drawText(QRectF(x, top, 1e6, 1e6), kFlags, line);
    } else {
      for (qsizetype i = 0; i < line.size();) {
        if (line[i] == QLatin1Char(' ')) {
          ++i;
          continue;
        }
        qsizetype end = line.indexOf(QLatin1Char(' '), i);
        if (end < 0) end = line.size();
        // Measured from the start of the line each time, blanks included, so rounding does not add
        // up from word to word. In "AB  CD" the second word starts at index 4 and is placed after
        // the width of "AB  ".
        const double left = i == 0 ? 0 : fm.horizontalAdvance(line.left(i));
        painter.drawText(QRectF(x + left, top, 1e6, 1e6), kFlags, line.mid(i, end - i));
        i = end;
      }
    }
    if ((under || strike) && !line.isEmpty()) {
      const double width = fm.horizontalAdvance(line);
      // The pen is put back afterwards, since the next line's words are drawn with it.
      const QPen pen = painter.pen();
      painter.setPen(QPen(Qt::black, qMax(fm.lineWidth(), 1.0)));
      if (under) {
        const double ly = top + fm.ascent() + fm.underlinePos();
        painter.drawLine(QPointF(x, ly), QPointF(x + width, ly));
      }
      if (strike) {
        const double ly = top + fm.ascent() - fm.strikeOutPos();
        painter.drawLine(QPointF(x, ly), QPointF(x + width, ly));
      }
      painter.setPen(pen);
    }
  }
}

}  // namespace

// Recorders nest: each remembers the one before it and restores it when destroyed, so they must go
// in the reverse order of their creation.
Print_Recorder::Print_Recorder() : outer_(Recorder_Top()) { Recorder_Top() = this; }
Print_Recorder::~Print_Recorder() { Recorder_Top() = outer_; }

// The return value says whether a recorder took the job; *ok says whether the print counts as
// done. With a failure text set, the job is refused with that text and not recorded.
bool Print_Recorder::Take(PrintJob job, bool* ok, QString* err) {
  Print_Recorder* r = Recorder_Top();
  if (!r) return false;
  if (!r->fail_.isEmpty()) {
    *ok = false;
    if (err) *err = r->fail_;
    return true;
  }
  r->jobs_.push_back(std::move(job));
  *ok = true;
  return true;
}

namespace {
// The PDF file a choice names as the settings write it (a system path), or "".
QString Pdf_SystemPath(const PrinterChoice& printer) {
  // The port is looked at before the name, so a PDF path in the port wins. "FILE:C:\out\a.pdf"
  // gives "C:\out\a.pdf".
  for (QString s : {printer.port.trimmed(), printer.name.trimmed()}) {
    if (s.startsWith(QLatin1String("FILE:"), Qt::CaseInsensitive)) s = s.mid(5);
    if (s.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return s;
  }
  return {};
}

}  // namespace

// Returns the drive or share that cannot be reached, or an empty string when it is there or the
// path names none. "c:/out/a.pdf" is tested as "C:", and "\\srv\share\a.pdf" as "\\srv\share".
QString Print_DriveMissing(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('/'), QLatin1Char('\\'));
  QString drive;
  if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter()) {
    drive = p.left(2).toUpper();
  } else if (p.startsWith(QLatin1String("\\\\"))) {
    const QStringList parts = p.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // A server without a share cannot be tested as a folder, so the whole path is reported as
    // missing.
    if (parts.size() < 2) return p;
    drive = QStringLiteral("\\\\") + parts[0] + QLatin1Char('\\') + parts[1];
  } else {
    return {};
  }
  return QFileInfo(Path_Local(drive + QLatin1Char('\\'))).isDir() ? QString() : drive;
}

QString Printer_PdfPath(const PrinterChoice& printer) {
  const QString s = Pdf_SystemPath(printer);
  return s.isEmpty() ? QString() : Path_Local(s);
}

QStringList Printer_Names() { return QPrinterInfo::availablePrinterNames(); }

QString Printer_DefaultName() { return QPrinterInfo::defaultPrinterName(); }

bool Print_ToPdf(const PageDocument& doc, const QString& localPath, QString* err) {
  QDir().mkpath(QFileInfo(localPath).absolutePath());
  QPdfWriter pdf(localPath);
  // Resolution and page layout are set before Draw_Pages begins painting, as its scale is taken
  // from the device's dpi.
  pdf.setResolution(600);
  pdf.setCreator(QStringLiteral("qel"));
  pdf.setPageLayout(Layout_Of(doc));
  if (!Draw_Pages(doc, pdf, err)) {
    if (err && err->isEmpty()) *err = QStringLiteral("파일에 쓸 수 없습니다: ") + localPath;
    return false;
  }
  return true;
}

// On success the file already exists, empty, under the returned name; the caller has to fill it or
// remove it. An empty result means that no name could be taken.
QString Pdf_NextPath(const QString& localPath) {
  // the first free name on disk, taken by creating it: another program or an earlier run never loses
  // its file, and two programs printing at once never get the same name
  const QFileInfo fi(QFileInfo(localPath).absoluteFilePath());
  QDir().mkpath(fi.absolutePath());
  // Only the last suffix is split off: when "a.b.pdf" is taken, the next tries are "a.b-2.pdf" and
  // "a.b-3.pdf".
  const QString stem = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName();
  const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
  for (int n = 1; n < 100000; ++n) {
    const QString path = n == 1 ? fi.absoluteFilePath() : stem + QLatin1Char('-') + QString::number(n) + suffix;
    QFile f(path);
    // NewOnly makes the test and the creation one step; checking for the file first would leave a
    // gap in which another program could take the name.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    if (!f.exists()) return {};  // the folder cannot be written: no name to take
  }
  return {};
}

PrinterChoice Printer_Default() {
  // the workstation's default printer is the one win.ini names, as the desk's printer settings set it
  for (const char* ini : {"c:\\winnt\\win.ini", "c:\\windows\\win.ini"}) {
    const QString local = Path_Local(QString::fromLatin1(ini));
    if (!QFileInfo(local).isFile()) continue;
    const QString device = Profile_Read(local, QStringLiteral("windows"), QStringLiteral("device"), 1024).text;
    if (device.trimmed().isEmpty()) continue;
    // The entry reads name, driver, port: "Desk,winspool,LPT1:" gives the name "Desk" and the port
    // "LPT1:". The port is everything after the second comma, so a path with commas in it stays
    // whole.
    return PrinterChoice{device.section(QLatin1Char(','), 0, 0).trimmed(), device.section(QLatin1Char(','), 2).trimmed()};
  }
  return PrinterChoice{};
}

bool Print_Document(const PageDocument& doc, const PrinterChoice& chosen, QString* err) {
  bool ok = false;
  PrintJob job;
  job.doc = doc;
  job.printer = chosen;
  // Comes before any printer lookup or file access, so a recorded job leaves nothing on disk.
  if (Print_Recorder::Take(std::move(job), &ok, err)) return ok;

  // The default is used only when both name and port are blank; a port alone is kept as chosen.
  const PrinterChoice printer = chosen.name.trimmed().isEmpty() && chosen.port.trimmed().isEmpty() ? Printer_Default() : chosen;
  const QString pdf = Printer_PdfPath(printer);
  if (!pdf.isEmpty()) {
    // Checked before Pdf_NextPath, which creates missing folders. The message shows the path as
    // the settings write it, not the local one.
    const QString drive = Print_DriveMissing(Pdf_SystemPath(printer));
    if (!drive.isEmpty()) {
      if (err)
        *err = QStringLiteral("드라이브를 찾을 수 없습니다: ") + drive + QStringLiteral("\r\n(PDF 파일: ") + Pdf_SystemPath(printer) +
               QStringLiteral(")");
      return false;
    }
    const QString path = Pdf_NextPath(pdf);
    if (path.isEmpty()) {
      if (err) *err = QStringLiteral("파일에 쓸 수 없습니다: ") + pdf;
      return false;
    }
    if (Print_ToPdf(doc, path, err)) return true;
    QFile::remove(path);  // no empty or half-written file left under the taken name
    return false;
  }

  QString name = printer.name.trimmed();
  // Reached when no default was found in win.ini or when only a port that is not a PDF was given.
  if (name.isEmpty()) name = Printer_DefaultName();
  if (name.isEmpty() || !Printer_Names().contains(name)) {
    if (err)
      *err = name.isEmpty() ? QStringLiteral("설치된 프린터가 없습니다.")
                            : QStringLiteral("프린터를 찾을 수 없습니다: ") + name;
    return false;
  }
  QPrinter qp(QPrinter::HighResolution);
  qp.setPrinterName(name);
  qp.setPageLayout(Layout_Of(doc));
  qp.setDocName(QStringLiteral("qel"));
  if (!qp.isValid()) {
    if (err) *err = QStringLiteral("프린터를 찾을 수 없습니다: ") + name;
    return false;
  }
  return Draw_Pages(doc, qp, err);
}

// Expects a painter already scaled to twips with its origin at the printable corner. Steps are
// drawn in the order they were added, so later ones cover earlier ones.
void Page_Draw(const PageDocument& doc, int page, QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PrintStep& s : doc.Steps()) {
    if (s.page != page) continue;
    switch (s.kind) {
      case PrintStep::Text: {
        PrintFont f = s.font;
        // Only the font size is scaled; the step's position is drawn as it stands.
        f.size *= s.scale;
        painter.setPen(Qt::black);
        Text_Draw(painter, Font_ForTwips(f), s.x, s.y, s.text);
        break;
      }
      case PrintStep::Line:
        // A width of 0 is drawn as 10 twips, half a point.
        painter.setPen(QPen(Qt::black, s.lineWidth > 0 ? s.lineWidth : 10));
        painter.drawLine(QPointF(s.x, s.y), QPointF(s.x2, s.y2));
        break;
      case PrintStep::Box:
        painter.setPen(QPen(Qt::black, s.lineWidth > 0 ? s.lineWidth : 10));
        painter.setBrush(s.filled ? QBrush(Qt::black) : Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(s.x, s.y), QPointF(s.x2, s.y2)));
        painter.setBrush(Qt::NoBrush);
        break;
      case PrintStep::Image:
        painter.drawImage(QRectF(QPointF(s.x, s.y), QPointF(s.x2, s.y2)), s.image);
        break;
      case PrintStep::Barcode: {
        const QImage img = Barcode_Image(s.barcode, s.text);
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        // Smoothing would blur the edges of the modules when the small image is stretched to its
        // box. The earlier setting is restored for the images that follow.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!img.isNull()) painter.drawImage(QRectF(QPointF(s.x, s.y), QPointF(s.x2, s.y2)), img);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        break;
      }
      case PrintStep::PageBreak:
        break;
    }
  }
}

QImage Page_Image(const PageDocument& doc, int page, int dpi) {
  // Adds both margins back to get the full sheet: A4 upright at 72 dpi is 11906 / 1440 * 72, or
  // 595 pixels wide.
  const int w = qRound((doc.PrintableWidth() + 720) / 1440.0 * dpi);
  const int h = qRound((doc.PrintableHeight() + 720) / 1440.0 * dpi);
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setDotsPerMeterX(qRound(dpi / 0.0254));
  img.setDotsPerMeterY(qRound(dpi / 0.0254));
  QPainter painter(&img);
  painter.scale(dpi / 1440.0, dpi / 1440.0);
  // Follows the scaling, so it counts in twips: the 360 twip margin is 18 pixels at 72 dpi.
  painter.translate(360, 360);
  Page_Draw(doc, page, painter);
  painter.end();
  return img;
}

}  // namespace qel
