// The eligibility program's late answer: an answer naming the patient of an earlier request, come
// while the reception waits for another patient's, is told and applied to nobody, and the wait goes
// on for the awaited patient's own answer (the answer file, as the program writes it).
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QUdpSocket>
#include <iostream>

#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/nhic_channel.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

class NhicLateTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
    Nhic_Port = rx.localPort();
    Nhic_TaskId = QCoreApplication::applicationPid();  // the program runs: requests go by datagram
    form.grids[0].SetMaxCols(7);
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    Nhic_Port = 9050;
    Nhic_TaskId = 0;
    VisitTest::TearDown();
  }
  static void Answer_File(const QString& name, const QString& residentNo) {
    const QStringList lines{"1", "12345678901", "12345678", "보호자", name, residentNo, "20240101", "", "한국회사", ""};
    QFile f(Path_Local(kNhicAnswerFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Cp949_Encode(lines.join("\r\n") + "\r\n"));
  }

  FakeForm form;
  QUdpSocket rx;
};

TEST_F(NhicLateTest, ALateAnswerIsToldAndTheWaitGoesOn) {
  const int n = 5;
  int takenForAnother = 0, ownApplied = 0;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const QString first = QStringLiteral("80010112345%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString second = QStringLiteral("90010112345%1").arg(i, 2, 10, QLatin1Char('0'));
    form.mask[2] = first;
    form.text[0] = "홍먼저";
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx));
    // no answer yet; the receptionist moves on to the next patient and asks again
    form.mask[2] = second;
    form.text[0] = "김다음";
    form.changed = false;
    form.grids[0].ClearRange(1, 1, 5, 7, true);
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx));
    Dialog_Script script;
    script.Answer(vbYes).Answer(vbYes);  // a receptionist who says yes to whatever is asked
    Answer_File("홍먼저", first);
    const bool waits = Nhic_Poll(form);
    if (form.mask[2] == first || form.text[0] == "홍먼저") ++takenForAnother;
    EXPECT_TRUE(waits);
    EXPECT_EQ(form.mask[2], second);
    EXPECT_FALSE(form.changed);
    ASSERT_GE(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("앞서 조회한 환자의 자격조회 응답이 늦게 도착했습니다."))
        << script.Messages()[0].toStdString();
    EXPECT_TRUE(script.Messages()[0].contains("홍먼저")) << script.Messages()[0].toStdString();
    // the awaited patient's own answer comes next and is taken
    Answer_File("김다음", second);
    for (int tick = 0; tick < 5 && Nhic_Poll(form); ++tick) {
    }
    if (form.changed && form.grids[0].GetText(5, 2) == "12345678") ++ownApplied;
  }
  std::cout << "eligibility late answer: " << takenForAnother << " of " << n << " taken for another request, own answer applied "
            << ownApplied << " of " << n << "\n";
  EXPECT_EQ(takenForAnother, 0);
  EXPECT_EQ(ownApplied, n);
}

}  // namespace
}  // namespace qel::test
