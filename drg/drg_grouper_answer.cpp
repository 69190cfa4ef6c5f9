/*
 * Tests the grouper's line in three steps and returns the message of the first that fails: the
 * content of the number field, a number cut by the line's end, and a resident number other than
 * the one sent. An empty result lets the caller go on.
 */
#include "drg/drg_grouper_answer.h"

#include "core/answer_fields.h"
#include "core/text_width.h"

namespace qel {

namespace {

const QString kAnswer = QStringLiteral("DRG분류 결과");

bool Thirteen_Digits(const QString& t) {
  if (t.size() != 13) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

QString DrgGrouper_AnswerDamage(const QString& line, const QString& answer) {
  const AnswerField number{"DRG번호(191-196번째 글자)", AnswerKind::Text, 6};
  const QString drg = answer.mid(190, 6);
  const QString why = Answer_FieldDamage(drg, number);
  if (!why.isEmpty())
    return Msg_Lines(Answer_Told(kAnswer, number, Answer_Shown(drg), why) +
                     QStringLiteral("[]분류 결과를 읽지 않았습니다. 분류를 다시 하세요."));
  // Lengths 191 to 195 hold one to five characters of the number; a shorter line passes this test.
  if (answer.size() > 190 && answer.size() < 196 && !Trim(drg).isEmpty())
    return Msg_Lines(Answer_Told(kAnswer, number, Answer_Shown(drg),
                                 QStringLiteral("줄이 ") + QString::number(answer.size()) +
                                     QStringLiteral("자에서 끝나 번호가 잘렸습니다")) +
                     QStringLiteral("[]분류 결과를 읽지 않았습니다. 분류를 다시 하세요."));
  // the grouper repeats the line it read: one about another stay is not this patient's group
  const QString sent = line.mid(8, 13), got = answer.mid(8, 13);
  // A blank or partial number on either side skips the comparison, so it cannot cause a rejection.
  if (Thirteen_Digits(sent) && Thirteen_Digits(got) && sent != got)
    return Msg_Lines(QStringLiteral("DRG분류 결과가 다른 환자(주민번호 ") + got.left(6) +
                     QStringLiteral("-*******)의 것이어서 읽지 않았습니다.[]보낸 환자 : 주민번호 ") + sent.left(6) +
                     QStringLiteral("-*******[]분류를 다시 하세요."));
  return QString();
}

}  // namespace qel
