// One rule for the fields of an outside party's answer (the insurer's web service, the immunization
// registry and its lot page): each field held to its kind and width before anything of the answer is
// shown, stored or put on a chart.
#pragma once
#include <QList>
#include <QString>

namespace qel {

enum class FieldKind {
  Text,    // code page 949 text without control characters (Nhic_TextClean), at most width bytes
  Digits,  // digits only, at most width of them
  Day,     // a real day as yyyymmdd
  Code,    // letters and digits of ASCII, at most width of them
};

struct AnswerField {
  const char* name;  // the field as the message names it
  QString value;     // as the answer gives it (blanks around it aside)
  FieldKind kind;
  int width;          // 0: no width of its own (a day is 8)
  bool mayBeEmpty = true;
};

// The first field that breaks its rule, told as "<answer>의 <field>(<value>)가 ... 아니어서" ("" when every
// field holds); the caller adds what it did not do.
QString Answer_FieldsDamage(const QString& answer, const QList<AnswerField>& fields);

}  // namespace qel
