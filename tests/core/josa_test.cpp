// Particles after run-time words: chosen by the sound of the last character.
#include <gtest/gtest.h>

#include "core/josa.h"

namespace qel {
namespace {

struct JosaCase {
  const char* word;
  const char* pair;
  const char* expected;
};

TEST(Josa, ChosenByTheLastSound) {
  const JosaCase cases[] = {
      {"20080303-001", "은/는", "20080303-001은"},  // 일
      {"20080303-016", "은/는", "20080303-016은"},  // 육
      {"20080303-002", "은/는", "20080303-002는"},  // 이
      {"0005", "이/가", "0005가"},                  // 오
      {"120", "을/를", "120을"},                    // 영 / 십
      {"3", "이/가", "3이"},                        // 삼
      {"9", "을/를", "9를"},                        // 구
      {"홍길동", "은/는", "홍길동은"},
      {"환자", "은/는", "환자는"},
      {"처방", "이/가", "처방이"},
      {"서울", "으로/로", "서울로"},                // a final ㄹ takes 로
      {"부산", "으로/로", "부산으로"},
      {"서류", "으로/로", "서류로"},
      {"0001", "으로/로", "0001로"},                // 일
      {"0007", "으로/로", "0007로"},                // 칠
      {"0008", "으로/로", "0008로"},                // 팔
      {"0010", "으로/로", "0010으로"},              // 영
      {"0003", "으로/로", "0003으로"},              // 삼
      {"0004", "으로/로", "0004로"},                // 사
      {"J00", "과/와", "J00과"},
      {"DRG", "은/는", "DRG는"},                    // 지
      {"URL", "을/를", "URL을"},                    // 엘
      {"PDF", "을/를", "PDF를"},                    // 에프
      {"CM", "이/가", "CM이"},                      // 엠
      {"(0001)", "이/가", "(0001)이"},              // brackets alone: their inside is read
      {"차트번호(1003)", "으로/로", "차트번호(1003)로"},  // the word before the brackets takes the particle
      {"교부번호(20080303-0001) ", "이/가", "교부번호(20080303-0001) 가"},
      {"'C:\\QEL\\SETUP.MDB'", "을/를", "'C:\\QEL\\SETUP.MDB'를"},
      {"\"진료비\" ", "을/를", "\"진료비\" 를"},
      {"", "은/는", "은(는)"},                      // nothing to read: both forms
      {"#", "이/가", "#이(가)"},
      {"*", "으로/로", "*(으)로"},
  };
  for (const JosaCase& c : cases)
    EXPECT_EQ(Josa(QString::fromUtf8(c.word), QString::fromUtf8(c.pair)).toStdString(), c.expected)
        << c.word << " " << c.pair;
}

}  // namespace
}  // namespace qel
