// The fee check of an EDI claim file: every statement total recomputed from its treatment lines, the
// institution surcharge applied to the fee items that carry it, and the statements whose recorded
// total differs listed. Each record is read at the positions of the file's form version.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include <functional>
#include <vector>

namespace qel {

class frmAskEye_Bun;

// Byte positions (first byte, width) the check reads, by form version.
struct FeeCheckLayout {
  int totalAt;   // "A": the recorded total, 10 bytes
  int amountAt;  // "C": the line amount, 10 bytes
};
// Forms "065"/"066" and the older forms ("060" to "064" and any other).
const FeeCheckLayout& FeeCheck_Layout(const QString& ver);

struct FeeCheckRow {
  QString serial;
  int64_t sum = 0;    // recomputed, whole won
  int64_t total = 0;  // recorded
};

struct FeeCheckRun {
  Currency factor;  // 1 + surcharge % / 100, to four decimals
  // The fee class of a code (2: under the surcharge); not found: 1.
  std::function<int(const QString& code)> feeClass;
  // The percentage read, called when it changes.
  std::function<void(int percent)> progress;
};

// Reads the claim file at the system path; false when it cannot be opened. The version comes from
// the header line ("061" read as "060").
bool FeeCheck_Read(const QString& path, const FeeCheckRun& run, std::vector<FeeCheckRow>* rows);

// The surcharge factor of an insurer kind text ("2.국민공단" row zx40, "3.의료보호" row zx48) from the
// fee database at the system path (without ".mdb"); 0 for a row not found. False, with the reason,
// when the kind is not checked or the database cannot be opened.
bool FeeCheck_Factor(const QString& insurer, const QString& mediPath, Currency* factor, QString* why);

// The right button released on the EDI read button.
void FeeCheck_Run(frmAskEye_Bun* w);
// The right button on the result grid: the heading row prints, another row hides the grid.
void FeeCheck_RightClick(frmAskEye_Bun* w, int row);

}  // namespace qel
