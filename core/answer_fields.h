// The rules an outside program's answer is held to, field by field, before anything of it is stored,
// shown or listed: the card terminal's, the cash-receipt client's and relay's, the DRG grouper's, the
// insurer's web service, the immunization registry's and its lot page's.
// A field is bytes of code page 949 (a library's buffer padded with NUL, a reply's columns) or the
// text read from them; a damaged field is named in a message and its answer not taken.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace qel {

enum class AnswerKind {
  Text,     // code page 949 text: no control or format character, every byte readable
  Digits,   // the digits 0 to 9 only
  Ymd6,     // yymmdd of a real day
  Ymd8,     // yyyymmdd of a real day
  Stamp12,  // yymmddhhmmss of a real day and time
  Code,     // letters and digits of ASCII only
};

struct AnswerField {
  const char* name;      // the field's name in the message (UTF-8)
  AnswerKind kind;
  int width = 0;         // at most this many bytes (0: no limit)
  bool exact = false;    // exactly width bytes
  bool required = false;  // blank is damage
};

// A text as code page 949 outside programs write it: no control or format character, no byte the code
// page could not read (U+FFFD, or a private-use stand-in such as 0xFF's), nothing it could not write back.
bool Answer_TextClean(const QString& text);

// Why the bytes of one field break its rule, as a short Korean clause ("숫자가 아닙니다"); "" when they
// hold. A buffer's value ends at its first NUL: a byte other than NUL after it is damage. Blanks at
// the ends are not the value's (the reader trims them).
QString Answer_FieldDamage(const QByteArray& bytes, const AnswerField& rule);
// The same for a text read already: its characters as code page 949 bytes (a character the code page
// lacks, or U+FFFD left by an unreadable byte, is damage).
QString Answer_FieldDamage(const QString& text, const AnswerField& rule);

// A field's value as a message may show it: unreadable or control characters as "?", at most 30
// characters.
QString Answer_Shown(const QByteArray& bytes);
QString Answer_Shown(const QString& text);

// One message line naming the answer, the field, its value and the damage:
// "카드사 승인 응답의 승인일자(26x3): 날짜(yymmdd)가 아닙니다".
QString Answer_Told(const QString& answer, const AnswerField& rule, const QString& shown, const QString& why);

// One field of an answer read as text, with its rule.
struct AnswerValue {
  AnswerField rule;
  QString value;  // as the answer gives it (blanks around it aside)
};

// The first field that breaks its rule, told as "<answer>의 <field>(<value>)가 ... 아니어서" (or "... 비어
// 있어" for a required one left blank); "" when every field holds. The caller adds what it did not do.
// A blank around a value is the answer's padding, but a control character there is damage.
QString Answer_FieldsDamage(const QString& answer, const QList<AnswerValue>& fields);

}  // namespace qel
