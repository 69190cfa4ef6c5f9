// Papers read back against the books: the amounts a printed paper shows, found by their labels the way
// a clerk reads them beside the screen, and the same amounts summed from the stored rows of the road
// that printed it, compared. A road's test names its labels and the sums that stand behind them:
//
//   const QString text = Paper_DocText(job.doc);                   // or Paper_Text(pdf or port file)
//   const auto paper = Paper_Row(text, "총  계", {"미수금", "미수입금", "환불액", "수납금액"});
//   const auto books = Books_Amounts({{"미수금", {list2026, list2027}, "select sum(mprice) from list where ..."}, ...});
//   const PaperCheck c = Paper_Against(paper, books);              // c.disagreements empty, c.compared == 4
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qel {
class PageDocument;
}

namespace qel::test {

// Amounts by label; no value where the paper (or the books) have none for the label.
using PaperAmounts = std::map<QString, std::optional<int64_t>>;

// --- the paper -------------------------------------------------------------------------------------------

// The text of a printed paper: a PDF file through pdftotext (-layout), any other file as the bytes a
// printer port received, decoded from code page 949 with the printer's control sequences (ESC and
// the byte after it, other control bytes but line ends) left out. "" when it cannot be read.
QString Paper_Text(const QString& path);
// Bytes a printer port received (a recorded raw job), read as Paper_Text reads a port file.
QString Paper_PortText(const QByteArray& raw);
// A page document as it comes out of the PDF printer: written to a PDF file and read back.
QString Paper_DocText(const PageDocument& doc);

// The amounts of a line, left to right: whole numbers standing alone between blanks, with or without
// thousands separators and a minus sign ("60,300", "-3000"). Dates, times, numbers glued to words
// ("3건", "(출력일:2027-01-05)") are not amounts.
QList<int64_t> Paper_LineAmounts(const QString& line);
// The lines that hold a label; blanks do not count on either side ("합  계" finds "합 계" and "합계").
QStringList Paper_Lines(const QString& text, const QString& label);
// The amount printed first after each label on its line (the first line holding the label).
PaperAmounts Paper_Amounts(const QString& text, const QStringList& labels);
// The amount of each field of a form: the label standing as a word of its own (not the start of a
// longer word: "현금" skips "현금영수증"), the first line where it does, the first amount after it on
// that line, read with the unit "원" glued on or in brackets too ("8,000원", "[  6,100]"); 0 where the label stands with no
// amount after it (a form leaves a zero amount blank).
PaperAmounts Paper_Fields(const QString& text, const QStringList& labels);
// As Paper_Amounts, and for a label without an amount after it on its line the first amount of the
// next line that is not blank (a form printing its amount under the label's box).
PaperAmounts Paper_AmountsBelow(const QString& text, const QStringList& labels);
// A table's row: the amounts after rowLabel on its line, given in order to the column titles (the
// printed order); the last line holding the label unless occurrence (0-based) names another. A row
// with fewer amounts than titles leaves the last titles without a value.
PaperAmounts Paper_Row(const QString& text, const QString& rowLabel, const QStringList& columns, int occurrence = -1);

// --- the books -------------------------------------------------------------------------------------------

// One amount as the books hold it: a query that gives one number, run read-only on each file (system
// paths, mapped by Path_Local) by the sqlite3 program and added over the files, as a report that
// runs once per year's database adds its years. A file that is not there counts 0.
struct BookSum {
  QString label;
  QStringList files;
  QString sql;
};
// The books' amounts; no value for a label whose query fails on a file that is there.
PaperAmounts Books_Amounts(const std::vector<BookSum>& sums);
// One number from one file by the sqlite3 program; nullopt when the query fails.
std::optional<int64_t> Books_Number(const QString& file, const QString& sql);
// One text from one file as the sqlite3 program prints it (the line end dropped); nullopt on failure.
std::optional<QString> Books_Text(const QString& file, const QString& sql);

// --- paper beside books ----------------------------------------------------------------------------------

struct PaperCheck {
  int compared = 0;            // amounts of the books looked up on the paper
  QStringList disagreements;   // "label: paper X, books Y", one per amount that differs or is missing
};
// Every amount of the books against the paper's amount of the same label.
PaperCheck Paper_Against(const PaperAmounts& paper, const PaperAmounts& books);

}  // namespace qel::test
