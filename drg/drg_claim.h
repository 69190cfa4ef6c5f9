// The DRG claim files of a month's marked stays: the five EDI files of one claim or the numbered
// diskette files, in claim form 066 (current build) or 065 (earlier build) by the layout table, and the
// cover sheet and claim summary they fill. Widget-free helpers beside the main window's writer.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/currency.h"

namespace qel {

// The count and sums of a claim (64-bit: a large month does not overflow).
struct DrgClaimSums {
  int32_t count = 0;
  int64_t total = 0, share = 0, claimed = 0;
  Currency support;
};

// One specific-detail line (the seven columns of tmpEdiMemo / EdiMemo).
struct DrgDetailLine {
  QString kind = QStringLiteral("1"), col2, code, text;
  int seq = 0;
  int row = 0;     // the stay-list row
  QString serial;  // five digits, "" when its row is not marked
};

// Sorts the lines by serial, kind, column 2, code and sequence and keeps those with a text and a
// serial that differ from the last kept one in code, text or serial.
std::vector<DrgDetailLine> DrgClaim_Choose(std::vector<DrgDetailLine> lines);

// Whole numbers of an amount text, rounded halves to even.
int64_t DrgClaim_Whole(const QString& text);
// "#,##0" followed by one space.
QString DrgClaim_Amount(int64_t v);

// The outcome of a claim-file run.
enum class DrgClaimResult { Written, Cancelled, Refused, Failed };

}  // namespace qel
