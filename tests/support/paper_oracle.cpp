/*
 * Finds amounts on printed text by their labels, sums the same amounts out of database files with
 * the sqlite3 program, and compares the two. A PDF, port bytes or a page document first becomes
 * plain text; the label finders then cut a line after its label and parse the whole numbers left.
 * Both sides end in a map from label to optional amount, where 0 is a real amount and no value
 * means not found or failed. That difference must survive each step, because the comparison rests
 * on it.
 */
#include "tests/support/paper_oracle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/print_check.h"

namespace qel::test {

namespace {

// The line without blanks, and for each of its characters the place it stood in the line.
QString Paper_Squeezed(const QString& line, std::vector<int>* at) {
  QString s;
  for (int i = 0; i < line.size(); ++i)
    if (!line[i].isSpace()) {
      s += line[i];
      // One index per kept character, so a match in the squeezed text leads back to the line: "합
      // 계" gives "합계" with 0 and 2.
      if (at) at->push_back(i);
    }
  return s;
}

// The part of the line after the label (the first place it stands), or a null text without it.
QString Paper_After(const QString& line, const QString& label) {
  std::vector<int> at;
  const QString s = Paper_Squeezed(line, &at);
  const QString l = Paper_Squeezed(label, nullptr);
  // An empty label would match at 0 on every line, so it counts as not found.
  const int k = l.isEmpty() ? -1 : s.indexOf(l);
  if (k < 0) return QString();
  // For "합계" in "합  계 5,000" the last label character stood at 3, so the cut starts at 4. The
  // added blank keeps the result from being null when the label ends its line; callers take null
  // as "no label here".
  return line.mid(at[size_t(k + l.size() - 1)] + 1) + QLatin1Char(' ');
}

QString Paper_Number(std::optional<int64_t> v) { return v ? QLocale(QLocale::English).toString(qint64(*v)) : QStringLiteral("none"); }

}  // namespace

QString Paper_Text(const QString& path) {
  if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return Pdf_Text(path);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return Paper_PortText(f.readAll());
}

QString Paper_PortText(const QByteArray& raw) {
  QByteArray kept;
  for (int i = 0; i < raw.size(); ++i) {
    // Unsigned, because the high bytes of Korean text would be negative as plain char and fall
    // under the control byte test below.
    const auto b = static_cast<unsigned char>(raw[i]);
    if (b == 0x1b) {
      ++i;  // the command byte goes with it
      continue;
    }
    if (b < 0x20 && b != '\n' && b != '\r' && b != '\t') continue;
    kept += raw[i];
  }
  return Cp949_Decode(kept).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Paper_DocText(const PageDocument& doc) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
  QString err;
  if (!Print_ToPdf(doc, pdf, &err)) return QString();
  return Pdf_Text(pdf);
}

QList<int64_t> Paper_LineAmounts(const QString& line) {
  // The lookarounds take no characters, so two amounts parted by a single blank both match.
  static const QRegularExpression kAmount(QStringLiteral("(?<!\\S)(-?(?:\\d{1,3}(?:,\\d{3})+|\\d+))(?!\\S)"));
  QList<int64_t> out;
  for (auto it = kAmount.globalMatch(line); it.hasNext();) {
    QString n = it.next().captured(1);
    out << n.remove(QLatin1Char(',')).toLongLong();
  }
  return out;
}

QStringList Paper_Lines(const QString& text, const QString& label) {
  QStringList out;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (!Paper_After(line, label).isNull()) out << line;
  return out;
}

PaperAmounts Paper_Amounts(const QString& text, const QStringList& labels) {
  PaperAmounts out;
  for (const QString& label : labels) {
    // Every label asked for gets an entry, found or not.
    out[label] = std::nullopt;
    const QStringList lines = Paper_Lines(text, label);
    if (lines.isEmpty()) continue;
    // Only the first line with the label counts; when it holds no amount, later lines are not
    // tried.
    const QList<int64_t> a = Paper_LineAmounts(Paper_After(lines.first(), label));
    if (!a.isEmpty()) out[label] = a.first();
  }
  return out;
}

PaperAmounts Paper_Fields(const QString& text, const QStringList& labels) {
  PaperAmounts out;
  for (const QString& label : labels) {
    out[label] = std::nullopt;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      QString after = Paper_After(line, label);
      if (after.isNull()) continue;
      // a label that runs on into a word is part of a longer one ("현금" of "현금영수증")
      const QString rest = after.trimmed();
      if (!rest.isEmpty() && rest[0].isLetter()) continue;
      // a slip prints its amounts with the unit glued on ("8,000원") or in brackets ("[  6,100]")
      static const QRegularExpression kWon(QStringLiteral("(\\d)원(?!\\S)"));
      // Paper_LineAmounts wants blanks around a number: "8,000원" becomes "8,000 " and "[  6,100]"
      // loses its brackets.
      after.replace(kWon, QStringLiteral("\\1 ")).replace(QLatin1Char('['), QLatin1Char(' ')).replace(QLatin1Char(']'), QLatin1Char(' '));
      const QList<int64_t> a = Paper_LineAmounts(after);
      out[label] = a.isEmpty() ? 0 : a.first();  // a form leaves a zero amount blank
      break;
    }
  }
  return out;
}

PaperAmounts Paper_AmountsBelow(const QString& text, const QStringList& labels) {
  PaperAmounts out = Paper_Amounts(text, labels);
  const QStringList all = text.split(QLatin1Char('\n'));
  for (const QString& label : labels) {
    // Tests for a value, not for nonzero: a printed 0 stays and the next line is not read.
    if (out[label]) continue;
    const QStringList held = Paper_Lines(text, label);
    if (held.isEmpty()) continue;
    // The held line is a copy of one in the text, so indexOf finds it, and the search starts on
    // the line after.
    int i = int(all.indexOf(held.first())) + 1;
    while (i < all.size() && all[i].trimmed().isEmpty()) ++i;
    if (i >= all.size()) continue;
    const QList<int64_t> a = Paper_LineAmounts(all[i]);
    if (!a.isEmpty()) out[label] = a.first();
  }
  return out;
}

PaperAmounts Paper_Row(const QString& text, const QString& rowLabel, const QStringList& columns, int occurrence) {
  PaperAmounts out;
  for (const QString& c : columns) out[c] = std::nullopt;
  const QStringList lines = Paper_Lines(text, rowLabel);
  // With no line found, the default gives -1 and all columns stay without a value.
  const int k = occurrence < 0 ? int(lines.size()) - 1 : occurrence;
  if (k < 0 || k >= lines.size()) return out;
  const QList<int64_t> a = Paper_LineAmounts(Paper_After(lines[k], rowLabel));
  // Amounts go to titles by order, not by place on the page, so the cells before a title must all
  // be printed. Amounts past the last title are dropped.
  for (int i = 0; i < columns.size() && i < a.size(); ++i) out[columns[i]] = a[i];
  return out;
}

std::optional<QString> Books_Text(const QString& file, const QString& sql) {
  QProcess p;
  // The arguments go to the program without a shell, so the query needs no quoting.
  p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-batch"), Path_Local(file), sql});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  QString out = QString::fromUtf8(p.readAllStandardOutput());
  if (out.endsWith(QLatin1Char('\n'))) out.chop(1);
  return out;
}

std::optional<int64_t> Books_Number(const QString& file, const QString& sql) {
  const std::optional<QString> text = Books_Text(file, sql);
  if (!text) return std::nullopt;
  const QString out = text->trimmed();
  if (out.isEmpty()) return 0;  // a sum over no rows
  bool ok = false;
  // Read as a double because a sum over real columns prints like "12000.0"; a result of several
  // rows does not parse and gives no value.
  const double v = out.toDouble(&ok);
  if (!ok) return std::nullopt;
  // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return int64_t(v < 0 ? v - 0.5 : v + 0.5);
}

PaperAmounts Books_Amounts(const std::vector<BookSum>& sums) {
  PaperAmounts out;
  for (const BookSum& s : sums) {
    std::optional<int64_t> total = 0;
    for (const QString& f : s.files) {
      if (!QFileInfo::exists(Path_Local(f))) continue;
      const auto v = Books_Number(f, s.sql);
      if (!v) {
        total = std::nullopt;
        // One failed file voids the whole sum, so a partial total never passes for the books'
        // amount.
        break;
      }
      *total += *v;
    }
    out[s.label] = total;
  }
  return out;
}

PaperCheck Paper_Against(const PaperAmounts& paper, const PaperAmounts& books) {
  PaperCheck c;
  for (const auto& [label, book] : books) {
    // Counts missing amounts too, so a caller can tell that the expected number of labels was
    // really looked up.
    ++c.compared;
    const auto it = paper.find(label);
    const std::optional<int64_t> printed = it == paper.end() ? std::nullopt : it->second;
    // A value missing on both sides is still a disagreement; comparing the optionals directly
    // would take two empty ones as equal.
    if (!book || !printed || *book != *printed)
      c.disagreements << label + QStringLiteral(": paper ") + Paper_Number(printed) + QStringLiteral(", books ") + Paper_Number(book);
  }
  return c;
}

}  // namespace qel::test
