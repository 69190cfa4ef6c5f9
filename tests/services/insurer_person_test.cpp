// The insurer's answers held to the person asked about: an eligibility, approval or cancellation
// answer that names another resident number is turned into a refusal naming both numbers, so that no
// window applies or keeps it; an answer of the person asked about (hyphens aside) goes through as sent.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/outside/insurer_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "services/insurer/medaid_ws.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace insurer_person {

class InsurerPerson : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Db_Folder = "C:\\QEL\\DB";
    Clock_Set(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    auto sim = std::make_unique<InsurerClientSim>();
    sim_ = sim.get();
    Insurer_SetClient(std::move(sim));
  }
  void TearDown() override {
    Insurer_SetClient(nullptr);
    Clock_Set(QDateTime());
    root_.reset();
    Setup_Ary.Clear();
    Db_Folder.clear();
  }
  // The next answer names this resident number.
  void Names(const QByteArray& number) {
    InsurerClientSim::Scripted s;
    s.fields["sujinjaJuminNo"] = number;
    sim_->Script(s);
  }
  std::unique_ptr<TempRoot> root_;
  InsurerClientSim* sim_ = nullptr;
};

TEST_F(InsurerPerson, AnAnswerOfAnotherPersonIsRefusedNamingBoth) {
  const QString asked = "8005201234567";
  const struct {
    const char* answered;
    bool refused;
  } cases[] = {
      {"7001011234561", true}, {"800520-1234567", false}, {"8005201234567", false}, {" 8005201234567 ", false},
      {"8005201234568", true}, {"", false},  // no number: the message code tells
  };
  int told = 0, refused = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answered);
    const QString other = Trim(QString(c.answered).remove('-'));
    auto expect = [&](const QString& code, const QString& message, const char* what) {
      SCOPED_TRACE(what);
      if (!c.refused) {
        EXPECT_NE(code, MedAid_OtherPersonCode);
        return;
      }
      EXPECT_EQ(code, MedAid_OtherPersonCode);
      EXPECT_TRUE(message.contains(other) && message.contains(asked)) << message.toStdString();
      if (code == MedAid_OtherPersonCode && message.contains(other) && message.contains(asked)) ++told;
    };
    M1Request m1{"sim", "M1", asked, "홍길동", "12345678", "user", "pw", "10.0.0.7", "7001011234567", "20261219"};
    Names(c.answered);
    MedAid_QualifyRec q;
    const int16_t rows1 = MedAid_Exchange(m1, q);
    EXPECT_EQ(rows1 > 0, !c.refused);
    expect(q.messageCode, q.message, "M1");

    M3Request m3;
    m3.endpoint = "sim";
    m3.sujinjaJuminNo = asked;
    m3.sujinjaJuminNm = "홍길동";
    m3.loginId = "user";
    m3.password = "pw";
    m3.diagDt = "20261219";
    Names(c.answered);
    MedAid_ApproveRec a;
    const int16_t rows3 = MedAid_Exchange(m3, a);
    EXPECT_EQ(rows3 > 0, !c.refused);
    expect(a.messageCode, a.message, "M3");

    M5Request m5{"sim", "M5", asked, "12345678", "S202612190001", "user", "pw", "20261219", "10.0.0.7", "7001011234567"};
    Names(c.answered);
    MedAid_CancelRec x;
    MedAid_Exchange(m5, x);
    expect(x.messageCode, x.message, "M5");
    if (c.refused) refused += 3;
  }
  EXPECT_EQ(told, refused);
  std::printf("insurer answers of another person: %d refused and told of %d\n", told, refused);
}

}  // namespace insurer_person
}  // namespace qel::test
