/*
 * Chooses a particle's form from the last spoken character of a word and appends it to the whole
 * word, brackets and quotes included. Josa finds that character and Final_Of sorts its sound; ㄹ is
 * a class of its own because 로 follows it as it follows a vowel.
 */
#include "core/josa.h"

namespace qel {
namespace {

enum class Final { None, Consonant, Rieul, Unknown };

Final Final_Of(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 0xAC00 && u <= 0xD7A3) {
    // Hangul syllables run in groups of 28, one place for each final: 가 gives 0 (none), 말 gives 8
    // (ㄹ).
    const int jong = (u - 0xAC00) % 28;
    return jong == 0 ? Final::None : jong == 8 ? Final::Rieul : Final::Consonant;
  }
  if (u >= '0' && u <= '9') {
    // 영 일 이 삼 사 오 육 칠 팔 구
    static const Final digits[10] = {Final::Consonant, Final::Rieul,     Final::None,  Final::Consonant,
                                     Final::None,      Final::None,      Final::Consonant, Final::Rieul,
                                     Final::Rieul,     Final::None};
    return digits[u - '0'];
  }
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
    const char16_t up = u >= 'a' ? char16_t(u - 'a' + 'A') : u;
    if (up == 'L' || up == 'R') return Final::Rieul;  // 엘, 알
    if (up == 'M' || up == 'N') return Final::Consonant;  // 엠, 엔
    return Final::None;
  }
  return Final::Unknown;
}

}  // namespace

QString Josa(const QString& word, const QString& pair) {
  const int slash = pair.indexOf(u'/');
  // A pair without a slash, or with one side empty, is appended as it stands.
  if (slash <= 0 || slash == pair.size() - 1) return word + pair;
  const QString afterConsonant = pair.left(slash), afterVowel = pair.mid(slash + 1);
  const bool ro = afterVowel == QStringLiteral("로");
  int i = word.size() - 1;
  while (i >= 0 && (word[i].isSpace() || QStringLiteral("]}>\"'”’」』").contains(word[i]))) --i;
  if (i >= 0 && word[i] == u')') {
    // "차트번호(1003)로": the particle belongs to the word before the brackets, when there is one
    const int open = word.lastIndexOf(u'(', i);
    int before = open - 1;
    while (before >= 0 && word[before].isSpace()) --before;
    // With nothing before the brackets the reading stays inside them: "(1003)" is judged by its 3.
    i = open < 0 ? i - 1 : before >= 0 ? before : i - 1;
  }
  const Final f = i >= 0 ? Final_Of(word[i]) : Final::Unknown;
  switch (f) {
    case Final::None: return word + afterVowel;
    // So 서울 takes 로 but 은.
    case Final::Rieul: return word + (ro ? afterVowel : afterConsonant);
    case Final::Consonant: return word + afterConsonant;
    case Final::Unknown: break;
  }
  if (ro) return word + QStringLiteral("(으)로");
  return word + afterConsonant + QLatin1Char('(') + afterVowel + QLatin1Char(')');
}

}  // namespace qel
