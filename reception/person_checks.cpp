/*
 * Checks and reshapes the values of the patient form, taking grids and texts as arguments and
 * keeping no state between calls. The insurance functions depend on order: Insurance_Sort empties
 * undated rows and moves the latest insurance to the last row, where Person_ValidateText, which
 * runs the sort itself, reads it. Insurance_UndatedText therefore has to run before either of
 * them, while the undated entries are still there. The remaining functions convert chart numbers
 * and decide when an insurance card is due for confirmation.
 */
#include "reception/person_checks.h"

#include <algorithm>

#include "core/jumin.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"

#include "reception/reception_small.h"

namespace qel {

namespace {
const QString kCR = QStringLiteral("\r");

bool Is_Digits(const QString& s) {
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}
}  // namespace

QString InsDate_Text(const QString& yyyymmdd) {
  const QString t = Trim(yyyymmdd);
  if (t.size() != 8 || !Is_Digits(t)) return QString();
  return t.left(4) + "-" + t.mid(4, 2) + "-" + t.mid(6, 2);
}

QString InsDate_Value(const QString& shown) { return Digits_Of(shown); }

bool InsDate_Blank(const QString& shown) {
  const QString t = Trim(shown);
  return t.isEmpty() || t == QLatin1String("-  -");
}

bool Ymd_IsDate(const QString& ymd) {
  const QString t = Trim(ymd).remove(QLatin1Char('-'));
  // Length and digits are tested first, so the three conversions get plain digits; QDate then
  // refuses days such as February 30.
  return t.size() == 8 && Is_Digits(t) &&
         QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt()).isValid();
}

void Insurance_Sort(Spread& ins) {
  const int rows = ins.MaxRows(), cols = ins.MaxCols();
  for (int r = 1; r <= rows; ++r) {
    // Only the length is tested here, so a partly typed date loses its row as a blank one does.
    if (Trim(ins.GetText(r, kInsDate)).size() == 10) continue;
    ins.ClearRange(r, 2, r, cols, true);
    ins.SetText(r, kInsDate, QStringLiteral(" "));
  }
  // The texts as stored, so that a space (an undated row) sorts before every digit.
  std::vector<QStringList> lines(static_cast<size_t>(rows));
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) lines[static_cast<size_t>(r - 1)] << ins.RawText(r, c);
  // Dates written year first sort correctly as text. The sort is stable, so rows with the same
  // date keep their order and the lower one stays the current insurance.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QStringList& a, const QStringList& b) { return QString::compare(a[0], b[0]) < 0; });
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) ins.SetText(r, c, lines[static_cast<size_t>(r - 1)][c - 1]);
}

QString Insurance_UndatedText(const Spread& ins, int* row) {
  if (row) *row = 0;
  for (int r = 1; r <= ins.MaxRows(); ++r) {
    const QString shown = Trim(ins.GetText(r, kInsDate));
    if (shown.size() == 10) continue;
    const QString code = Trim(ins.GetText(r, kInsCode)), card = Trim(ins.GetText(r, kInsCard));
    // A row without code, card number and insurer name counts as unused and is passed over, even
    // if other cells are filled.
    if (code.isEmpty() && card.isEmpty() && Trim(ins.GetText(r, kInsName)).isEmpty()) continue;
    if (row) *row = r;
    QString which = QString::number(r) + QStringLiteral("번째 보험");
    if (!code.isEmpty()) which += QStringLiteral("(조합기호 ") + code + QStringLiteral(")");
    else if (!card.isEmpty()) which += QStringLiteral("(보험증번호 ") + card + QStringLiteral(")");
    const QString what = InsDate_Blank(shown) ? QStringLiteral("에 자격취득일이 없습니다.")
                                              : QStringLiteral("의 자격취득일(") + shown + QStringLiteral(")이 완전하지 않습니다.");
    return which + what + QStringLiteral("[]자격취득일을 입력하세요. 자격취득일이 없는 보험은 저장할 수 없습니다.");
  }
  return QString();
}

QString Person_ValidateText(Spread& ins, int gb1, const QString& gb1Text, const QString& residentNo) {
  Insurance_Sort(ins);
  // After the sort the last row holds the latest date, so only the current insurance is checked.
  const int row = ins.MaxRows();
  const QString code = Trim(ins.GetText(row, kInsCode));
  const QString kindText = ins.GetText(row, kInsKind);
  const int kind = ins.GetValue(row, kInsKind).toInt();
  const bool noCard = Trim(ins.GetText(row, kInsCard)).isEmpty();

  // This warning is returned alone: the checks of code, card and resident number are not reached.
  if (kindText.startsWith(QLatin1Char('1')))
    return QStringLiteral(" 조합분류가 ") + kindText + QStringLiteral(" 으로 되어있습니다.") + kCR;

  QString out;
  const QString gongdan = QStringLiteral("사업장기호가 '") + code + QStringLiteral("'공단인데 조합분류가 ") + kindText +
                          QStringLiteral("로 되어있습니다.") + kCR;
  // The length of the code decides which kind is expected: 3 for lengths 4, 8 and 11, and 2 for
  // length 7. Length 5 brings a warning whatever the kind, and lengths not listed pass without
  // one.
  switch (code.size()) {
    case 0:
      if ((gb1 >= 1 && gb1 <= 5) || (gb1 >= 7 && gb1 <= 11)) {
        // Without a code the insurance class decides: 1 and 7 expect kind 3, 2 to 5 and 8 to 11
        // expect kind 2, and class 6 is not checked. A missing card number is reported in place of
        // a wrong kind.
        const int wanted = (gb1 == 1 || gb1 == 7) ? 3 : 2;
        if (noCard)
          out += QStringLiteral("보험구분이 '") + gb1Text + QStringLiteral("'인데 조합기호나 증번호가 없습니다.") + kCR;
        else if (kind != wanted)
          out += QStringLiteral("보험구분이 '") + gb1Text + QStringLiteral("'인데 조합분류가 잘못 되었습니다.") + kCR;
      }
      break;
    case 4:
      if (kind != 3) out += gongdan;
      if (noCard) out += QStringLiteral("보험증번호가 누락됐습니다.") + kCR;
      break;
    case 5:
      out += QStringLiteral("신보장기호가 아닙니다. 보호 보장기호 7자리 코드를 사용하세요.") + kCR;
      break;
    case 7:
      if (kind != 2)
        out += QStringLiteral("사업장기호가 '") + code + QStringLiteral("'보호인데 조합분류가 ") + kindText +
               QStringLiteral("로 되어있습니다.") + kCR;
      break;
    case 8:
    case 11:
      if (kind != 3) out += gongdan;
      break;
    default:
      break;
  }
  const QString rrn = Trim(residentNo);
  if (rrn.size() > 6 && Jumin_Check(rrn) == 9) out += QStringLiteral(" 주민등록번호 부정확합니다.");
  return out;
}

QString Tt5_Text(const QString& chartNo, const QString& setting71) {
  QString no = Trim(chartNo);
  // With "YES1", "A1234" becomes "1234" and "0123" becomes "123". The padding then makes text
  // order follow the numbers: "12" comes before "123", and "9" before "10".
  if (setting71 == QLatin1String("YES1") && !no.isEmpty() && !(no[0] >= '1' && no[0] <= '9')) no = no.mid(1);
  if (no.size() > 10) return no.right(10);
  return no.rightJustified(10, QLatin1Char(' '));
}

QString Family_Number(const QString& shown) {
  const QString t = Trim(shown);
  if (t.size() > 6 && t[6] == QLatin1Char('-')) return t.left(6) + t.mid(7);
  return t;
}

QString ChartNo_Proposal(const QString& caption) {
  const int colon = caption.indexOf(QLatin1Char(':'));
  const int brace = caption.indexOf(QLatin1Char('}'));
  if (colon < 0 || brace < 0 || colon > brace) return QString();
  // "{마지막챠트번호: 1234} " gives "1235". A caption with no number between the two signs reads as 0 and
  // proposes "1".
  const double last = Val(caption.mid(colon + 1, brace - colon - 1));
  return QString::number(static_cast<qlonglong>(Fix(last)) + 1);
}

bool InsCard_Due(int mode, const QString& confirmed, Spread& visits, const QDate& today) {
  const QDate last = QDate::fromString(Trim(confirmed), QStringLiteral("yyyy-MM-dd"));
  if (mode == 1) {
    if (!last.isValid()) return true;
    if (last.year() == today.year() && last.month() == today.month()) return false;
    const QString month = today.toString(QStringLiteral("yyyy-MM"));
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    for (int r = 1; r <= visits.MaxRows(); ++r) {
      // Today's own visit does not count, since it may be the one being registered. With a
      // confirmation on 2024-02-20 and today 2024-03-05, a visit on 2024-03-02 makes the result
      // false, while one on 2024-03-05 alone leaves it true.
      const QString d = Trim(visits.GetText(r, 1));
      if (d.isEmpty()) break;
      if (d.left(7) == month && d != day) return false;
    }
    return true;
  }
  // Exactly 30 days is not yet due; the 31st day is. A confirmation date in the future gives a
  // negative count and is not due either.
  if (mode == 2) return !last.isValid() || last.daysTo(today) > 30;
  return false;
}

}  // namespace qel
