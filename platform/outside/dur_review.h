// The national drug-utilization-review client as the chart's save and the pre-claim review use it:
// one prescription (the patient and its medicines) checked into a result set of findings, and the
// reasons reported back. One interface and a built-in simulator.
//
// Simulator rules: a medicine whose claim code begins "DUR" followed by a digit k from 0 to 5 gives
// one finding of kind k on that medicine (kind 0, a combination, pairs it with the medicine after
// it, or the one before it when it is the last); the claim code "DURERR" makes the check fail
// (status 1, no findings). Every other medicine passes. The status is 0 for every other check.
// A report answers 0. Clear always succeeds.
#pragma once
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace qel {

// One medicine of a prescription, as the wrapper hands it on.
struct DurMedicine {
  int kind = 0;          // 3 by claim code, 5 by ingredient only
  QString claimCode, name, ingredient, lineNo;
  float dose = 0, times = 0;
  int days = 0;
};

// One finding: kind 0 concerns two medicines, the others the first.
struct DurFinding {
  int Kind = 0;
  QString MessageText;
  QString ClaimCode1, ClaimCode2, ProductName1, ProductName2, IngredientCode1, IngredientCode2, LineNo1, LineNo2;
  QString AgeLimit;
};

// The result set of a check: status (0: the check ran), the findings in the client's order and a
// cursor over them.
class DurResultSet {
 public:
  int Status() const { return status_; }
  int Count() const { return int(findings_.size()); }
  void Rewind() { at_ = -1; }
  // Moves to the next finding; false after the last.
  bool Next() { return ++at_ < int(findings_.size()); }
  // The current finding (only after Next returned true).
  const DurFinding& Current() const { return findings_[size_t(at_)]; }
  void Clear() {
    status_ = -1;
    findings_.clear();
    at_ = -1;
  }
  void Set(int status, std::vector<DurFinding> findings) {
    status_ = status;
    findings_ = std::move(findings);
    at_ = -1;
  }

 private:
  int status_ = -1;
  std::vector<DurFinding> findings_;
  int at_ = -1;
};

class DurReview {
 public:
  virtual ~DurReview() = default;
  // Empties the client's prescription and result set before a new check; false when the client failed.
  virtual bool Clear() { return true; }
  // Checks the patient's medicines (the prescription's patient set, then its medicines in order). A
  // check that did not run leaves a status other than 0.
  virtual void Check(const QString& jumin, const std::vector<DurMedicine>& medicines, DurResultSet& out) = 0;
  // Reports the reasons (entries 1 to 9) for a checked prescription: the client's answer, nothing
  // when the report failed.
  virtual std::optional<int> Report(const std::vector<DurMedicine>& medicines, const DurResultSet& result,
                                    const std::array<QString, 10>& entries) = 0;
};

class DurReviewSim : public DurReview {
 public:
  void Check(const QString& jumin, const std::vector<DurMedicine>& medicines, DurResultSet& out) override;
  std::optional<int> Report(const std::vector<DurMedicine>& medicines, const DurResultSet& result,
                            const std::array<QString, 10>& entries) override;
};

// No review library this build can call: every check leaves status 1 (did not run), every report
// fails, so the chart tells the check was not made.
class DurReviewAbsent : public DurReview {
 public:
  void Check(const QString&, const std::vector<DurMedicine>&, DurResultSet& out) override { out.Set(1, {}); }
  std::optional<int> Report(const std::vector<DurMedicine>&, const DurResultSet&, const std::array<QString, 10>&) override {
    return std::nullopt;
  }
};

// The client in use: an installed one (tests); else the simulator where the client library is the
// simulator's mark (DurClient_SimInstall, the demo's); else the absent client, never the simulator.
DurReview& Dur_Review();
// Installs a client (tests); nullptr puts the choice by the library back.
void Dur_SetReview(std::unique_ptr<DurReview> review);

}  // namespace qel
