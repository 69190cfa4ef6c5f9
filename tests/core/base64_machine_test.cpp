// Base64, the workstation's name and address, and the update hooks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/app_build.h"
#include "core/base64.h"
#include "core/ini_files.h"
#include "core/machine.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

TEST(Base64, EncodeTable) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(B64_Encode(QByteArray(c.bytes)), QString(c.text)) << c.bytes;
    EXPECT_EQ(B64_DecodeBytes(c.text), QByteArray(c.bytes)) << c.text;
  }
}

TEST(Base64, RoundTripsEveryByte) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (int len : {256, 255, 254, 4}) {
    const QByteArray bytes = all.left(len);
    const QString text = B64_Encode(bytes);
    EXPECT_EQ(text, QString::fromLatin1(bytes.toBase64())) << len;
    bool ok = false;
    EXPECT_EQ(B64_DecodeBytes(text, &ok), bytes) << len;
    EXPECT_TRUE(ok);
  }
}

TEST(Base64, DecodeSkipsOutsideCharacters) {
  const QString plain = B64_Encode(QByteArray("certificate password"));
  QString broken = plain;
  broken.insert(8, "\r\n");
  broken.insert(3, ' ');
  EXPECT_EQ(B64_DecodeBytes(broken), QByteArray("certificate password"));
  EXPECT_TRUE(B64_DecodeBytes("Zm9").isEmpty());  // three characters or fewer
  EXPECT_TRUE(B64_DecodeBytes("Zm9vY").size() == 3);  // an incomplete last group is dropped

  bool ok = true;
  EXPECT_TRUE(B64_DecodeBytes(QStringLiteral("Zm9v가나"), &ok).isEmpty());
  EXPECT_FALSE(ok);  // a double-byte character fails the decoding
}

TEST(Base64, StoredPasswordComesBackAsText) {
  for (const QString& pw : {QStringLiteral("비밀번호123!"), QStringLiteral("a"), QStringLiteral("ab")}) {
    const QByteArray utf16(reinterpret_cast<const char*>(pw.utf16()), pw.size() * 2);
    EXPECT_EQ(B64_Decode(B64_Encode(utf16)), pw);
  }
}

TEST(Machine, NamesAndAddresses) {
  EXPECT_EQ(Computer_NameClean("PC-01"), QStringLiteral("PC-01"));
  EXPECT_EQ(Computer_NameClean(" PC- "), QStringLiteral("PC"));
  EXPECT_EQ(Computer_NameClean("~~~"), QString());
  EXPECT_EQ(Computer_Name(), Computer_NameClean(Computer_Name()));

  EXPECT_EQ(Mac_Text(QByteArray()), QStringLiteral("00-00-00-00-00-00"));
  EXPECT_EQ(Mac_Text(QByteArray::fromHex("001a2bfe0c7d")), QStringLiteral("00-1A-2B-FE-0C-7D"));

  const struct {
    const char* text;
    int32_t part;
  } ips[] = {{"192.168.0.37", 37}, {"192168037", 0}, {"192.168.0.", 0}, {"10.0.0.x", 0}, {"", 0}};
  for (const auto& c : ips) EXPECT_EQ(Ip_LastPart(c.text), c.part) << c.text;
}

// The update hooks against a fake installation: starts are recorded, the version checker answers
// by writing its answer file.
class AutoUpdate : public ::testing::Test {
 protected:
  struct Start {
    QString program;
    QStringList args;
    bool hidden;
  };

  void SetUp() override {
    root_.WriteFile(AutoUpdate_Manager, "manager");
    root_.WriteFile(AutoUpdate_Checker, "checker");
    QDir().mkpath(root_.Local("C:\\Tarvo\\AutoUpdate\\tmp"));
    AutoUpdate_StartHook = [this](const QString& program, const QStringList& args, bool hidden) {
      starts_.push_back({program, args, hidden});
      if (program == AutoUpdate_Checker && args.value(0).startsWith("check1^") && !answer_.isNull()) {
        QFile f(args[0].mid(7));
        if (f.open(QIODevice::WriteOnly)) f.write(answer_.toLatin1() + "\r\n");
      }
      return true;
    };
    App_EndHook = [this] { ended_ = true; };
  }
  void TearDown() override {
    AutoUpdate_StartHook = nullptr;
    App_EndHook = nullptr;
  }
  void Set(const QString& section, const QString& key, const QString& value) {
    Ini_Put(AutoUpdate_Ini, section, key, value);
  }

  test::TempRoot root_;
  std::vector<Start> starts_;
  QString answer_;
  bool ended_ = false;
};

TEST_F(AutoUpdate, AnswerOneStartsTheUpdateAndEnds) {
  Set("환경설정", "프로그램", "1");
  Set("환경설정", "자동업데이트", "1");
  Set("시작시실행", "진료실", "1");
  answer_ = "1";
  AutoUpdate_OnStart("/opt/qel/Qel");
  ASSERT_EQ(starts_.size(), 3u);
  EXPECT_EQ(starts_[0].program, AutoUpdate_Manager);
  EXPECT_EQ(starts_[0].args, QStringList{"trayshell"});
  EXPECT_FALSE(starts_[0].hidden);
  EXPECT_EQ(starts_[1].program, AutoUpdate_Checker);
  EXPECT_EQ(starts_[1].args, QStringList{"check1^" + Path_Local("C:\\Tarvo\\AutoUpdate\\tmp\\Qel.ini")});
  EXPECT_TRUE(starts_[1].hidden);
  EXPECT_EQ(starts_[2].args, QStringList{"update1^/opt/qel/Qel"});
  EXPECT_FALSE(starts_[2].hidden);
  EXPECT_TRUE(ended_);
}

TEST_F(AutoUpdate, OtherAnswersGoOn) {
  Set("환경설정", "프로그램", "1");
  Set("환경설정", "자동업데이트", "1");
  for (const char* a : {"0", "7", "8", "9", "x"}) {
    starts_.clear();
    answer_ = a;
    AutoUpdate_OnStart("/opt/qel/Qel_Person");
    ASSERT_EQ(starts_.size(), 1u) << a;  // the check only: 접수실 has no start key
    EXPECT_FALSE(ended_) << a;
  }
  // No answer at all: three short waits, then the program goes on.
  starts_.clear();
  answer_ = QString();
  AutoUpdate_OnStart("/opt/qel/Qel");
  EXPECT_EQ(starts_.size(), 1u);
  EXPECT_FALSE(ended_);
}

TEST_F(AutoUpdate, StaleAnswerIsRemovedBeforeTheCheck) {
  Set("환경설정", "프로그램", "1");
  Set("환경설정", "자동업데이트", "1");
  root_.WriteFile("C:\\Tarvo\\AutoUpdate\\tmp\\Qel.ini", "1\r\n");
  answer_ = QString();  // this time the checker does not answer
  AutoUpdate_OnStart("/opt/qel/Qel");
  EXPECT_FALSE(ended_);
}

TEST_F(AutoUpdate, ProgramOutsideTheGroupsOnlyChecks) {
  Set("환경설정", "프로그램", "1");
  Set("환경설정", "자동업데이트", "1");
  Set("시작시실행", "진료실", "1");
  Set("종료시실행", "진료실", "1");
  answer_ = "0";
  AutoUpdate_OnStart("/opt/qel/QelTable");
  AutoUpdate_OnExit("/opt/qel/QelTable");
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0].program, AutoUpdate_Checker);
}

TEST_F(AutoUpdate, SwitchedOffOrMissing) {
  answer_ = "1";
  AutoUpdate_OnStart("/opt/qel/Qel");  // no AutoUpdate.ini: all zeros
  Set("환경설정", "프로그램", "0");
  Set("환경설정", "자동업데이트", "1");
  Set("시작시실행", "진료실", "1");
  AutoUpdate_OnStart("/opt/qel/Qel");
  EXPECT_TRUE(starts_.empty());

  Set("환경설정", "프로그램", "1");
  Set("환경설정", "자동업데이트", "0");
  AutoUpdate_OnStart("/opt/qel/Qel");
  ASSERT_EQ(starts_.size(), 1u);  // the manager only; no check
  EXPECT_EQ(starts_[0].program, AutoUpdate_Manager);

  starts_.clear();
  QFile::remove(root_.Local(AutoUpdate_Manager));
  Set("환경설정", "자동업데이트", "1");
  AutoUpdate_OnStart("/opt/qel/Qel");
  AutoUpdate_OnExit("/opt/qel/Qel");
  EXPECT_TRUE(starts_.empty());
  EXPECT_FALSE(ended_);
}

TEST_F(AutoUpdate, ExitStartsTheManagerForItsGroup) {
  Set("환경설정", "프로그램", "1");
  Set("종료시실행", "청구", "1");
  AutoUpdate_OnExit("/opt/qel/Qel");
  EXPECT_TRUE(starts_.empty());
  AutoUpdate_OnExit("/opt/qel/QEL_ASK.exe");
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0].args, QStringList{"trayshell"});
  EXPECT_FALSE(starts_[0].hidden);
}

}  // namespace
}  // namespace qel
