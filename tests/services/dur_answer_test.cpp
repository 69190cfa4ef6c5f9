// The drug review's answer held to its layout before its findings are shown or stored: damaged copies
// of the findings the simulator really gives (letters, escapes, tabs, unreadable characters, digits
// dropped or added, split and cut texts, empty fields, a kind out of range) and findings about a
// medicine the prescription does not hold. QEL_ANSWER_FUZZ=n runs n cases.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "platform/outside/dur_client.h"
#include "platform/outside/dur_review.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "services/class_dur.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace dur_answer_test {

enum Damage { Letter, Escape, Tab, Unreadable, DigitDropped, DigitAdded, Split, Cut, Empty, Foreign, kDamages };
const char* const kNames[] = {"letter", "escape", "tab", "unreadable", "digit dropped", "digit added", "split",
                              "cut", "empty", "another medicine"};

QString Damaged(QString v, Damage d, QRandomGenerator& rnd) {
  const int at = v.isEmpty() ? 0 : int(rnd.bounded(qint64(v.size())));
  switch (d) {
    case Letter: return v.isEmpty() ? QStringLiteral("X") : v.replace(at, 1, QLatin1Char('X'));
    case Escape: return v.insert(at, QChar(0x1b));
    case Tab: return v.insert(at, QLatin1Char('\t'));
    case Unreadable: return v.insert(at, QChar::ReplacementCharacter);
    case DigitDropped: return v.isEmpty() ? v : v.remove(at, 1);
    case DigitAdded: return v.insert(at, QLatin1Char('7'));
    case Split: return v.insert(at, QStringLiteral("\r\n"));
    case Cut: return v.left(v.size() / 2);
    case Empty: return QString();
    case Foreign: return QStringLiteral("9");
    case kDamages: break;
  }
  return v;
}

// The simulator's findings with one field of one finding damaged.
class DamagingReview : public DurReviewSim {
 public:
  int field = 0;  // 0 kind, 1 message, 2 claim code, 3 product, 4 ingredient, 5 line, 6 age limit, 7 second line
  Damage damage = Letter;
  quint32 seed = 1;
  void Check(const QString& jumin, const std::vector<DurMedicine>& medicines, DurResultSet& out) override {
    DurReviewSim::Check(jumin, medicines, out);
    std::vector<DurFinding> found;
    out.Rewind();
    while (out.Next()) found.push_back(out.Current());
    if (found.empty()) return;
    QRandomGenerator rnd(seed);
    DurFinding& f = found[size_t(rnd.bounded(qint64(found.size())))];
    QString* texts[] = {nullptr, &f.MessageText, &f.ClaimCode1, &f.ProductName1, &f.IngredientCode1,
                        &f.LineNo1, &f.AgeLimit, &f.LineNo2};
    if (field == 0)
      f.Kind = damage == Foreign ? 9 : -1;
    else if (damage == Foreign && field == 2)
      f.ClaimCode1 = QStringLiteral("641900011");  // a medicine of another prescription
    else
      *texts[field] = Damaged(*texts[field], damage, rnd);
    out.Set(0, std::move(found));
  }
};

class DurAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    auto review = std::make_unique<DamagingReview>();
    review_ = review.get();
    Dur_SetReview(std::move(review));
  }
  void TearDown() override { Dur_SetReview(nullptr); }

  // Three medicines of one prescription: a combination with the next, an age finding, a plain one.
  static void Fill(Class_DUR& dur) {
    dur.Clear();
    dur.durJuMin = QStringLiteral("1501013234567");
    const QStringList rows[] = {{"3", "DUR0A0001", "가나정", "100101ATB", "1", "1", "3", "3"},
                                {"3", "DUR1A0002", "다라시럽", "200202ASY", "2", "5", "3", "3"},
                                {"3", "643500011", "마바정", "300303ATB", "4", "1", "2", "5"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 8; ++c) dur.InsertMedicine(c + 1, r + 1, rows[r][c]);
  }
  DamagingReview* review_ = nullptr;
};

// A finding the window would list that breaks its layout or is not about this prescription.
bool Garbage(const DurFinding& f) {
  const QString all = f.MessageText + f.ClaimCode1 + f.ClaimCode2 + f.ProductName1 + f.ProductName2 +
                      f.IngredientCode1 + f.IngredientCode2 + f.LineNo1 + f.LineNo2 + f.AgeLimit;
  for (QChar c : all)
    if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return true;
  const QStringList lines = {"1", "2", "4"}, codes = {"DUR0A0001", "DUR1A0002", "643500011"};
  const int at = int(lines.indexOf(f.LineNo1));
  return f.Kind < 0 || f.Kind > 5 || at < 0 || codes[at] != f.ClaimCode1;
}

TEST_F(DurAnswers, EveryFindingIsHeldToItsLayoutAndToThePrescriptionSent) {
  const int n = std::max(qEnvironmentVariableIntValue("QEL_ANSWER_FUZZ"), 240);
  int listed = 0, garbage = 0, told = 0;
  for (int i = 0; i < n; ++i) {
    review_->field = i % 8;
    review_->damage = Damage((i / 8) % kDamages);
    review_->seed = quint32(i + 1);
    SCOPED_TRACE(QString("case %1: field %2, %3").arg(i).arg(review_->field).arg(kNames[review_->damage]).toStdString());
    Dialog_Script script;
    Class_DUR dur;
    Fill(dur);
    dur.Check();
    DurResultSet& rs = dur.durResultSet;
    if (rs.Status() == 0 && rs.Count() > 0) ++listed;
    rs.Rewind();
    bool bad = false;
    while (rs.Next()) bad = bad || Garbage(rs.Current());
    if (bad) {
      ++garbage;
      ADD_FAILURE() << "listed with garbage";
    }
    if (dur.Failed()) {
      ++told;
      ASSERT_EQ(script.Messages().size(), 1);
      EXPECT_TRUE(script.Messages()[0].contains("DUR 점검 결과 ")) << script.Messages()[0].toStdString();
      EXPECT_FALSE(dur.isDur);
    }
  }
  std::printf("drug review answers: %d damaged, %d listed, %d listed with garbage, %d told\n", n, listed, garbage, told);
}

TEST_F(DurAnswers, AFindingAboutAnotherMedicineIsNotThisPrescriptions) {
  review_->field = 2;
  review_->damage = Foreign;
  review_->seed = 1;
  Dialog_Script script;
  Class_DUR dur;
  Fill(dur);
  dur.Check();
  EXPECT_TRUE(dur.Failed());
  EXPECT_EQ(dur.durResultSet.Count(), 0);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("의약품 처방/조제 지원시스템(DUR) 점검 결과가 손상되어 받지 않았습니다.\r\nDUR 점검 결과 "));
  EXPECT_TRUE(script.Messages()[0].contains("청구코드 641900011)이 보낸 처방에 없습니다\r\n점검 없이 계속합니다."))
      << script.Messages()[0].toStdString();
  // the simulator's own answer is taken as before
  Dur_SetReview(std::make_unique<DurReviewSim>());
  Dialog_Script clean;
  Class_DUR ok;
  Fill(ok);
  ok.Check();
  EXPECT_FALSE(ok.Failed());
  EXPECT_EQ(ok.durResultSet.Count(), 2);
  EXPECT_TRUE(ok.isDur);
  review_ = nullptr;
}

// With no review installed the library decides: the clinic's own is not one this build can call, so
// the check is told as not made; only the demo's mark is reviewed by the simulator.
TEST_F(DurAnswers, AClinicsLibraryIsNeverReviewedByTheSimulator) {
  Dur_SetReview(nullptr);
  review_ = nullptr;
  TempRoot root;
  root.WriteFile(DurClient_Library, "library");
  {
    Dialog_Script script;
    Class_DUR dur;
    Fill(dur);
    dur.Check();
    EXPECT_TRUE(dur.Failed());
    EXPECT_FALSE(dur.isDur);
    EXPECT_EQ(script.Messages(), QStringList{"의약품 처방/조제 지원시스템(DUR) 점검을 하지 못했습니다.\r\n점검 없이 계속합니다."});
  }
  ASSERT_TRUE(QFile::remove(Path_Local(DurClient_Library)));
  ASSERT_TRUE(DurClient_SimInstall(DurClient_Library));
  Dialog_Script script;
  Class_DUR dur;
  Fill(dur);
  dur.Check();
  EXPECT_FALSE(dur.Failed());
  EXPECT_EQ(dur.durResultSet.Count(), 2);
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
}

}  // namespace dur_answer_test
}  // namespace qel::test
