// The industrial-accident (산재) paper statement: a 132-line page of fixed-column text for the
// pre-printed form, with its 74-line header block on the first page, the item sums and totals, and a
// detail section of group headings, fee lines, memo lines and subtotals with page marks.
#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace qel {

class Spread;

// What the claim run passes from the list row (columns 31, 27, 37 + 38, 29, 30, 28, 32).
struct SanjeStmtArgs {
  int16_t outpatient = 0;  // 0 category 80, 1 category 81
  int32_t no = 0;          // statement number
  QString office;          // business name
  int32_t kind = 0;        // treatment kind
  QString period;          // start and end, yyyymmdd each
  QString sungil, balil, startil;
  QString dispart;         // digits separated by ","
};

// The 23 item sums (index 1 to 23 for the group codes "01" to "23") and the totals.
struct SanjeSums {
  std::array<int64_t, 24> item{};
  int64_t consult = 0, other = 0, base = 0, acts = 0, surcharge = 0, actsWith = 0, claimed = 0;
};
SanjeSums Sanje_Sums(Spread& fee);

// The number formats of the statement: "###,###,###", "#########" (both empty for 0) and "###.00".
QString Sanje_FmtComma(double v);
QString Sanje_FmtPlain(double v);
QString Sanje_FmtDec2(double v);

// The whole statement as bytes (code page 949, CR LF lines, the margin before each line). Shortened fee
// codes ("xxxxx000" to five characters) are written back into column 10 of the fee grid.
QByteArray Sanje_StatementText(Spread& fee, Spread* dis, const SanjeStmtArgs& a, const QString& margin);

}  // namespace qel
