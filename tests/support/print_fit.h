// Whether a printed document reads on its paper: every text within the printable page, none smaller
// than a size a clerk reads, and no text printed over another one of its line.
#pragma once
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/print/page_document.h"

namespace qel::test {

struct PrintedText {
  int page;
  double x1, y1, x2, y2;  // twips, as printed
  double pt;
  QString text;
};

inline std::vector<PrintedText> Printed_Texts(const PageDocument& doc) {
  std::vector<PrintedText> out;
  for (const PrintStep& st : doc.Steps()) {
    if (st.kind != PrintStep::Text || st.text.trimmed().isEmpty()) continue;
    PrintFont f = st.font;
    f.size *= st.scale;
    // the text's own ink: its leading and trailing blanks take no room
    const QString lead = st.text.left(int(st.text.size() - QString(st.text).remove(QRegularExpression("^\\s+")).size()));
    const double x = st.x + Text_WidthTwips(f, lead);
    out.push_back({st.page, x, st.y, x + Text_WidthTwips(f, st.text.trimmed()), st.y + f.size * 20, f.size, st.text});
  }
  return out;
}

// "page n: ..." for each text off the printable page, each text under minPt and each pair of texts
// that overlap.
inline QStringList Print_FitFaults(const PageDocument& doc, double minPt) {
  QStringList faults;
  const std::vector<PrintedText> t = Printed_Texts(doc);
  for (const PrintedText& a : t) {
    if (a.x1 < -1 || a.x2 > doc.PrintableWidth() + 1 || a.y2 > doc.PrintableHeight() + 1)
      faults << QStringLiteral("page %1: \"%2\" off the page").arg(a.page).arg(a.text);
    if (a.pt < minPt - 0.01) faults << QStringLiteral("page %1: \"%2\" at %3 pt").arg(a.page).arg(a.text).arg(a.pt, 0, 'f', 2);
  }
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t j = i + 1; j < t.size(); ++j) {
      const PrintedText &a = t[i], &b = t[j];
      if (a.page != b.page) continue;
      const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1), h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
      if (w > 1 && h > 1) faults << QStringLiteral("page %1: \"%2\" over \"%3\"").arg(a.page).arg(a.text, b.text);
    }
  return faults;
}

inline double Print_SmallestPt(const PageDocument& doc) {
  double least = 0;
  for (const PrintedText& a : Printed_Texts(doc))
    if (least == 0 || a.pt < least) least = a.pt;
  return least;
}

}  // namespace qel::test
