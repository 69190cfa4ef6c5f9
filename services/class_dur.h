// Class_DUR: the chart's gateway to the drug-utilization-review client. The caller clears it, gives
// the patient's registration number and the medicine table (9 columns, rows from 1), checks, and
// reads whether a finding needs a reason (isDur), whether a message is to be shown (isShow) and
// the message; the reasons window reports the reasons back through AddReport and Report.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "platform/outside/dur_review.h"

class QWidget;

namespace qel {

class Class_DUR {
 public:
  DurResultSet durResultSet;
  QString durJuMin;
  bool isDur = false;
  bool isShow = false;

  // Empties the object (and the client) for a new check.
  void Clear();
  // Writes a cell of the medicine table (columns 1 to 9, rows from 1); a higher row grows the table.
  void InsertMedicine(int col, int row, const QString& text);
  // Checks the medicine table; with no row nothing changes. A check the client could not run is
  // told once to the doctor (Korean message) and leaves no findings: Failed() says so.
  void Check();
  void AddReport(int col, const QString& text);
  // Hands the report row with the prescription and the result set to the client: its answer, or -1
  // (told to the doctor) when the report failed.
  int Report();
  // True when the client failed in the last Clear or Check: the review did not run.
  bool Failed() const { return failed_; }
  const QString& durMessage() const { return message_; }
  int Rows() const { return int(table_.size()); }
  QString Cell(int row, int col) const;

  // The message of a result set: each kind's heading where the kind changes, one line a finding.
  static QString Message_Of(DurResultSet& rs, bool* needsReason = nullptr);
  // Why a result set may not be taken for the prescription sent, naming the finding and its field: a
  // kind outside 0 to 5, a text with a control character or a byte code page 949 cannot read, or a
  // medicine (line number and claim code) the prescription does not hold.
  // "" when every finding holds. A check with such an answer counts as not run (Failed), told once.
  static QString Answer_Damage(const std::vector<DurMedicine>& sent, DurResultSet& rs);

 private:
  std::vector<DurMedicine> Medicines() const;
  std::vector<std::array<QString, 10>> table_;
  std::array<QString, 10> report_{};
  QString message_;
  bool failed_ = false;
  bool told_ = false;  // the doctor has heard that the review did not run (once an object)
  void Tell_NotRun();
};

// The reasons window Frm_HiraDur over its caller, installed by the chart's and the reception's hook
// tables: true when the reasons were saved (confirmed).
inline std::function<bool(QWidget* caller, Class_DUR& dur)> HiraDur_Show;
// The drug-review result window frmDur over the reasons window (over), for dur's last check; chart is
// the chart window. The reasons window offers it ("성분 정보") when it is installed.
inline std::function<void(QWidget* chart, QWidget* over, Class_DUR& dur)> FrmDur_Show;

}  // namespace qel
