#pragma once
// Korean particles after a word taken at run time (a number, a code, a name): the form is chosen by the
// sound of the word's last character, so a message never reads "…-001는".
#include <QString>

namespace qel {

// `word` followed by the particle of `pair`, written "after a final consonant/after a vowel": "은/는",
// "이/가", "을/를", "과/와", "으로/로" ("으로/로" takes 로 after a final ㄹ as well). The last character is
// read as spoken: a Hangul syllable by its final consonant, a digit by its Korean reading (0 영, 1 일,
// 3 삼, 6 육, 7 칠, 8 팔 end in a consonant), a latin letter by its name (L, M, N, R end in one); closing
// quotes and trailing blanks are passed over, and a closing round bracket sends the reading to the word
// before the brackets ("차트번호(1003)" reads 호). Where the sound cannot be told (an empty word, a sign),
// both forms are written: "은(는)", "(으)로".
QString Josa(const QString& word, const QString& pair);

}  // namespace qel
