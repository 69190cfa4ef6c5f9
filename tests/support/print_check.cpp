/*
 * Judges a page document from its text steps alone, and reads finished PDF files back through
 * command line programs. The layout check turns each text into a box in twips, then sorts the
 * boxes so that neighbours on a line can be compared. The PDF readers report failure as an empty
 * result, without a reason.
 */
#include "tests/support/print_check.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/print/page_document.h"

namespace qel::test {

QString Print_Problems(const PageDocument& doc, double minPoints) {
  constexpr double kGap = 50;  // twips of white that part two texts of a line
  QStringList faults;
  struct Placed {
    int page;
    double x, y, w, h;
    QString text;
  };
  std::vector<Placed> texts;
  for (const PrintStep& s : doc.Steps()) {
    if (s.kind != PrintStep::Text || s.text.trimmed().isEmpty()) continue;
    PrintFont f = s.font;
    // Scaled before measuring, so that size, width and height are those on paper; 10 pt is 200
    // twips high.
    f.size *= s.scale;
    const Placed p{s.page, s.x, s.y, Text_WidthTwips(f, s.text), f.size * 20, s.text};
    if (f.size < minPoints) faults << QStringLiteral("%1 at %2 pt").arg(s.text).arg(f.size, 0, 'f', 1);
    // One twip of slack at each edge absorbs rounding.
    if (p.x < -1 || p.y < -1 || p.x + p.w > doc.PrintableWidth() + 1 || p.y + p.h > doc.PrintableHeight() + 1)
      faults << QStringLiteral("%1 off the page at %2,%3").arg(s.text).arg(p.x).arg(p.y);
    texts.push_back(p);
  }
  // The inner loop below stops at the first text half a line lower, which is right only in this
  // order: a 200 twip text at y 1000 meets those above y 1100.
  std::sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) {
    return a.page != b.page ? a.page < b.page : a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size() && texts[j].page == texts[i].page && texts[j].y < texts[i].y + texts[i].h / 2; ++j)
      // touching counts: the reader sees one word ("요양기관명칭큐엘내과의원")
      if (texts[j].x < texts[i].x + texts[i].w + kGap && texts[i].x < texts[j].x + texts[j].w + kGap)
        faults << QStringLiteral("%1 runs into %2").arg(texts[i].text, texts[j].text);
  return faults.join(QLatin1Char('\n'));
}

QString Pdf_Text(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QList<QByteArray> Pdf_Codes(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  QProcess draw;
  draw.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
  if (!draw.waitForFinished(60000) || draw.exitCode() != 0) return {};
  QList<QByteArray> pages;
  for (const QString& png : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
    QProcess read;
    read.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), dir.filePath(png)});
    // The exit code is left out of the test, since zbarimg also ends with nonzero when a page
    // holds no code.
    if (!read.waitForFinished(60000)) return {};
    pages << read.readAllStandardOutput();
  }
  return pages;
}

}  // namespace qel::test
