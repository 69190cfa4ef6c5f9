/*
 * Runs a prescription's medicines through a rule-based simulator and decides which review client
 * callers get. Dur_Review looks at the shared slot behind DurInstalled on every call, so a client
 * set through Dur_SetReview takes over at once, and only an empty slot leaves the choice to the
 * client library.
 */
#include "platform/outside/dur_review.h"

#include "platform/outside/dur_client.h"

namespace qel {

namespace {

std::unique_ptr<DurReview>& DurInstalled() {
  static std::unique_ptr<DurReview> review;
  return review;
}

const char* const kKindNames[] = {"병용금기", "연령금기", "급여중지", "최대용량", "최대기간", "저함량 배수"};

}  // namespace

void DurReviewSim::Check(const QString& jumin, const std::vector<DurMedicine>& medicines, DurResultSet& out) {
  (void)jumin;
  std::vector<DurFinding> found;
  for (size_t i = 0; i < medicines.size(); ++i) {
    const DurMedicine& m = medicines[i];
    // Tested before the digit rule and ends the whole check, dropping findings already collected
    // from earlier medicines.
    if (m.claimCode.startsWith(QLatin1String("DURERR"))) {
      out.Set(1, {});
      return;
    }
    if (!m.claimCode.startsWith(QLatin1String("DUR")) || m.claimCode.size() < 4) continue;
    const int kind = m.claimCode.at(3).digitValue();
    // digitValue gives -1 for a non-digit, so this bound also keeps kKindNames[kind] within its
    // six names.
    if (kind < 0 || kind > 5) continue;
    DurFinding f;
    f.Kind = kind;
    f.ClaimCode1 = m.claimCode;
    f.ProductName1 = m.name;
    f.IngredientCode1 = m.ingredient;
    f.LineNo1 = m.lineNo;
    f.MessageText = m.name + QStringLiteral(" : ") + QString::fromUtf8(kKindNames[kind]);
    if (kind == 0 && medicines.size() > 1) {
      // The size test above makes i - 1 valid: of three medicines, index 2 pairs with index 1,
      // index 0 with index 1.
      const DurMedicine& o = medicines[i + 1 < medicines.size() ? i + 1 : i - 1];
      f.ClaimCode2 = o.claimCode;
      f.ProductName2 = o.name;
      f.IngredientCode2 = o.ingredient;
      f.LineNo2 = o.lineNo;
      f.MessageText += QStringLiteral(" - ") + o.name;
    }
    if (kind == 1) f.AgeLimit = QStringLiteral("12세 미만");
    found.push_back(f);
  }
  out.Set(0, std::move(found));
}

std::optional<int> DurReviewSim::Report(const std::vector<DurMedicine>& medicines, const DurResultSet& result,
                                        const std::array<QString, 10>& entries) {
  (void)medicines;
  (void)result;
  (void)entries;
  return 0;
}

DurReview& Dur_Review() {
  static DurReviewSim sim;
  static DurReviewAbsent absent;
  if (DurInstalled()) return *DurInstalled();
  return DurClient_IsSimInstall(DurClient_Library) ? static_cast<DurReview&>(sim) : static_cast<DurReview&>(absent);
}

void Dur_SetReview(std::unique_ptr<DurReview> review) { DurInstalled() = std::move(review); }

}  // namespace qel
