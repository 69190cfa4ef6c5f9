/*
 * Looks for entries in the chart's grids that should stop or question a save. Both checks walk the
 * order grid from row 2, read each line into a Row and return at the first finding, with At moving
 * the cursor there on the way out. Row 1 is the registration line, whose text Ps_CheckSurcharge
 * reads for the time. Ps_CheckOrders can also ask the user about a missing diagnosis before it
 * walks. An empty text means that the whole grid passed.
 */
#include "desk/prescription/prescription_checks.h"

#include <QDate>

#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/usage_codes.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// br4 has no constant here, as its column comes from the view's Br4Col.
inline constexpr int cCode = 1, cName = 2, cDos = 3, cDay = 4, cUsage = 5, cUnit = 7, cClaim = 9, cBr1 = 10,
                     cBr2 = 11, cBr3 = 12, cPrice1 = 14, cPrice2 = 15;
const QString kCrLf = QStringLiteral("\r\n");

bool Blank_Text(const QString& s) { return Trim(s).isEmpty(); }

// One order row read as texts, with the numbers the checks compare.
struct Row {
  // Texts stay beside their numbers because Val gives 0 for a blank cell as well as for a typed 0,
  // and the checks treat the two differently.
  QString code, name, dos, day, usage, unit, claim, br1;
  double nDos, nDay, nBr1, nBr2, nBr3, nBr4, price1, price2;
  Row(const Spread& g, int r, int br4Col) {
    auto t = [&](int c) { return g.GetText(r, c); };
    code = t(cCode), name = t(cName), dos = t(cDos), day = t(cDay), usage = t(cUsage), unit = t(cUnit);
    // Trimmed and in capitals, so that "as101 " still compares as AS101.
    claim = Trim(t(cClaim)).toUpper(), br1 = t(cBr1);
    nDos = Val(dos), nDay = Val(day), nBr1 = Val(br1), nBr2 = Val(t(cBr2)), nBr3 = Val(t(cBr3));
    nBr4 = Val(t(br4Col)), price1 = Val(t(cPrice1)), price2 = Val(t(cPrice2));
  }
  // The blank test is needed because a blank br1 reads as 0 and would pass the limit of 42.
  bool Priced() const { return !Trim(br1).isEmpty() && nBr1 <= 42; }
  // br2 from 16 to 27, both included, takes a line out of the drug checks.
  bool OutsideBand() const { return nBr2 < 16 || nBr2 > 27; }
  bool Drug() const { return (nBr1 == 12 || nBr1 == 13) && OutsideBand(); }
  bool NonCoveredDrug() const { return (nBr1 == 0 || nBr1 == 1) && OutsideBand() && (nBr3 == 3 || nBr3 == 4); }
};

// Drops separators, so 2008-01-15 becomes 20080115.
QString Digits(const QString& s) {
  QString d;
  for (QChar c : s)
    if (c.isDigit()) d += c;
  return d;
}

// 18:30 becomes 1830: good for comparing times, not for subtracting them.
int Clock_Hhmm(const QString& hhmm) { return int(Val(Digits(hhmm))); }

// Daily dose over the unit divisor and the times per day, against the largest single dose.
bool Over_MaxDose(const ChartSaveView& v, const Row& row, double maxDose) {
  // A daily dose of 6 with unit ">=2" taken 3 times gives 6 / 2 / 3 = 1, which passes a limit of 1
  // since only a larger dose counts as over. A unit without an equals sign divides by 1.
  double div = 1;
  const QString u = Trim(row.unit);
  if (u.startsWith(QStringLiteral(">="))) div = Val(u.mid(2));
  else if (u.startsWith(QLatin1Char('='))) div = Val(u.mid(1));
  if (div <= 0) div = 1;  // no division by zero on a unit text "=0"
  // The first character of the usage is the lookup key; without lists, or with a result of 0, the
  // dose counts as taken once.
  double times = v.Lists ? Val(YbText_Out(*v.Lists, 0, row.usage.left(1))) : 0;
  if (times == 0) times = 1;
  return row.nDos / div / times > maxDose;
}

// Hands the message back so that a check can place the cursor and return in one statement.
QString At(Spread& g, int r, int c, const QString& msg) {
  g.SetActiveCell(r, c);
  return msg;
}

}  // namespace

QString Meal_CodeMessage(const QString& code, int specialCase) {
  QString title, spacing;
  char digit;
  // The special case decides the fifth character of a meal code. Ps_CheckSurcharge applies the
  // same mapping, so a change here must be made there too. AS200 carries no such digit and is
  // listed for all cases.
  if (specialCase == 3 || specialCase == 24 || specialCase == 27)
    title = QStringLiteral("본인부담 면제 대상자의 식대코드는"), spacing = QString(20, ' '), digit = '0';
  else if (specialCase == 25 || specialCase == 26)
    title = QStringLiteral("중증환자의 식대코드는"), spacing = QString(10, ' '), digit = '2';
  else
    title = QStringLiteral("본인부담 면제대상자 및 중증환자를 제외한 식대코드는"), spacing = QString(20, ' '), digit = '1';
  const QString d = QString(QLatin1Char(digit));
  const QStringList codes = {QStringLiteral("AS10") + d + QStringLiteral("(일반식-산모식이외)"),
                             QStringLiteral("AS11") + d + QStringLiteral("(일반식-산모식)"),
                             QStringLiteral("AS70") + d + QStringLiteral("(치료식-완제품이외)"),
                             QStringLiteral("AS80") + d + QStringLiteral("(치료식-완제품)"),
                             QStringLiteral("AS90") + d + QStringLiteral("(멸균식)"),
                             QStringLiteral("AS200(분유)")};
  QString m = QStringLiteral("식대 청구 코드 오류 !  (") + code + QStringLiteral(")") + kCrLf + kCrLf + QString(39, '-') +
              kCrLf + title + spacing + kCrLf + kCrLf;
  for (const QString& c : codes) m += c + kCrLf + kCrLf;
  m += QStringLiteral("중에 하나이어야 합니다.") + kCrLf + kCrLf +
       QStringLiteral("차트를 저장하지 못하였습니다. 식대코드를 확인하세요.");
  return m;
}

QString Ps_CheckSurcharge(const ChartSaveView& v, bool& outFlag) {
  outFlag = false;
  Spread& g = *v.Orders;
  const QString mark = g.GetText(1, 2);
  // Hour and minute stand at characters 12 and 15 of the registration text, counted from 1, so
  // 19:40 there gives 1940.
  const int regTime = int(Val(Mid(mark, 12, 2) + Mid(mark, 15, 2)));
  if (v.KindText.contains(QStringLiteral("심"))) {
    // Skips the number and the dot: "02.초진심야" gives "초진심야".
    const QString name = Mid(v.KindText, 4);
    const QString head = QStringLiteral("'") + name + QStringLiteral("' 산정되었습니다. ");
    if (!mark.contains(QStringLiteral("심야")))
      return At(g, 1, 2, head + QStringLiteral("진료시간을 확인하세요"));
    const QString ymd = Digits(v.VisitDate);
    const QDate date = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
    // Late-night care is plausible at any hour on a holiday or Sunday, so only other days are
    // compared with the consultation hours; an unreadable date skips the comparison.
    if (!Is_Holiday(ymd) && date.isValid() && date.dayOfWeek() != Qt::Sunday) {
      const int start = Clock_Hhmm(Setting_DayStart());
      if (date.dayOfWeek() == Qt::Saturday) {
        // Both ends count as inside consultation hours. With hours from 0900 to 1300, 1300 is
        // reported and 1301 passes.
        if (regTime >= start && regTime <= Clock_Hhmm(Setting_SaturdayNightFrom()))
          return At(g, 1, 2, head + QStringLiteral("토요일 진료시간을 확인하세요"));
      } else if (regTime >= start && regTime <= Clock_Hhmm(Setting_DayEnd())) {
        return At(g, 1, 2, head + QStringLiteral("평일 진료시간을 확인하세요"));
      }
    }
  }
  const QString ymd = Digits(v.VisitDate);
  // Rows after the first finding are not read, so outFlag covers the whole grid only when the
  // returned text is empty.
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const Row row(g, r, v.Br4Col);
    // A blank dose is accepted; a typed one that reads as 0, or is 9999 or more, is put to the
    // user as a question.
    if (!Blank_Text(row.dos) && (row.nDos == 0 || row.nDos >= 9999) && row.Priced())
      return At(g, r, cDos, row.code + QStringLiteral(" (") + Trim(row.name) + QStringLiteral(") Dos : ") + row.dos +
                                QStringLiteral(" 가 맞습니까 ?"));
    if (!Blank_Text(row.day) && (row.nDay == 0 || row.nDay > 999) && row.Priced())
      return At(g, r, cDay, QStringLiteral("Day를 확인하세요."));
    if (row.price1 == 0) {
      if (row.nBr4 == 3) return At(g, r, cCode, QStringLiteral("삭제된 약제가 있습니다."));
      if (row.nBr4 == 2 || row.nBr4 == 4 || row.nBr4 == 7 || row.nBr4 == 8)
        return At(g, r, cCode, QStringLiteral("재료대 단가를 확인하세요"));
    }
    if (row.nBr4 == 1 && row.price1 == 0 && row.price2 == 0)
      return At(g, r, cCode, QStringLiteral("삭제된 수가가 있습니다."));
    if (row.claim == QStringLiteral("O9991")) outFlag = true;
    // The text comparison of the date works because ymd holds digits only. AS200 is exempt, having
    // no class digit to compare.
    if (v.VisitKind >= 8 && v.VisitKind <= 11 && ymd >= QStringLiteral("20060601") && row.nBr1 == 40 &&
        row.claim.left(2) == QStringLiteral("AS") && row.claim.left(5) != QStringLiteral("AS200") &&
        v.SpecialCase != 10) {
      const int sc = v.SpecialCase;
      const QChar want = (sc == 3 || sc == 24 || sc == 27) ? QLatin1Char('0')
                         : (sc == 25 || sc == 26)          ? QLatin1Char('2')
                                                           : QLatin1Char('1');
      // For special case 25 a code AS101 fails, since its fifth character is 1 and 2 is wanted.
      if (Mid(row.claim, 5, 1) != QString(want)) return At(g, r, cCode, Meal_CodeMessage(row.claim, sc));
    }
  }
  return QString();
}

QString Ps_CheckOrders(const ChartSaveView& v, int kind) {
  Spread& g = *v.Orders;
  // Visit kinds 0 and 6 are saved without asking for a diagnosis.
  if (Setup_Yes(Setup_Ary(426)) && kind != 0 && kind != 6 && v.Dis) {  // 저장시 병명누락 확인
    bool any = false;
    // One filled row is enough, so the loop ends at the first.
    for (int r = 1; r <= v.Dis->MaxRows() && !any; ++r) any = !Blank_Text(v.Dis->GetText(r, 1));
    if (!any &&
        Msg_Box(QStringLiteral("병명이 없습니다.") + kCrLf + kCrLf + QStringLiteral("저장하시겠습니까 ?"),
                vbYesNo + vbDefaultButton2 + vbExclamation, QStringLiteral("병명 누락")) != vbYes) {
      if (v.FocusDis) v.FocusDis();
      v.Dis->SetActiveCell(1, 1);
      return QStringLiteral("skip2");
    }
  }
  // A blank or zero setting turns the single-dose check off.
  const double maxDose = Val(Setup_Ary(364));  // 처방전 최대 투약량
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const Row row(g, r, v.Br4Col);
    // A typed dose that reads as 0 is an error here, not a question as in Ps_CheckSurcharge.
    if (!Blank_Text(row.dos) && row.nDos == 0 && row.Priced())
      return At(g, r, cDos, QStringLiteral("Dos중에 오류가 있습니다."));
    if (!Blank_Text(row.day) && row.nDay == 0 && row.Priced())
      return At(g, r, cDay, QStringLiteral("Day중에 오류가 있습니다."));
    if (row.Drug()) {
      // A leading blank counts as missing, because the first character is what Over_MaxDose looks
      // up.
      if (row.usage.isEmpty() || row.usage[0] == QLatin1Char(' '))
        return At(g, r, cUsage, QStringLiteral("용법이 빠진 약제가 있습니다."));
      if (row.price1 == 0 && row.nBr4 == 3) return At(g, r, cCode, QStringLiteral("삭제된 약제가 있습니다."));
      // The limit applies to br1 12 here and to br3 3 below; lines with br1 13 or br3 4 need a
      // usage but have no dose limit.
      if (row.nBr1 == 12 && maxDose > 0 && Over_MaxDose(v, row, maxDose))
        return At(g, r, cDos, QStringLiteral("1회 투약량에 오류가 있습니다."));
    } else if (row.NonCoveredDrug()) {
      if (Blank_Text(row.usage)) return At(g, r, cUsage, QStringLiteral("용법이 빠진 약제가 있습니다."));
      if (row.nBr3 == 3 && maxDose > 0 && Over_MaxDose(v, row, maxDose))
        return At(g, r, cDos, QStringLiteral("1회 투약량에 오류가 있습니다."));
    }
    if (row.nBr4 == 1 && row.price1 == 0 && row.price2 == 0)
      return At(g, r, cCode, QStringLiteral("삭제된 수가가 있습니다."));
  }
  return QString();
}

}  // namespace qel
