#include "fee/fee_grid.h"

#include <QDate>
#include <cmath>

#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kSpaces23(23, QLatin1Char(' '));

// A single as the grid keeps it: the shortest text that reads back as the same single.
QString Sng_Text(float v) {
  // Counts and days are mostly whole: their text is the integer's, as the general form gives it.
  if (v == std::trunc(v) && std::fabs(v) < 1e7f && !(v == 0 && std::signbit(v))) return QString::number(static_cast<int>(v));
  QString t = QString::number(static_cast<double>(v), 'g', 7);
  if (static_cast<float>(t.toDouble()) != v) t = QString::number(static_cast<double>(v), 'g', 9);
  return t;
}

// An empty cell reads 0 without being parsed: most cells read while pricing are empty.
float Cell_Sng(const Spread& g, int row, int col) {
  return g.TextView(row, col).isEmpty() ? 0.0f : static_cast<float>(Val(g.RawText(row, col)));
}

Currency Cell_Cur(const Spread& g, int row, int col) {
  return g.TextView(row, col).isEmpty() ? Currency() : Currency::FromDouble(Val(g.RawText(row, col)));
}

// The cell's text without its outer blanks, as a view: the row walk compares without copies.
QStringView Cell_View(const Spread& g, int row, int col) {
  QStringView t = g.TextView(row, col);
  while (!t.isEmpty() && t.front() == QLatin1Char(' ')) t = t.mid(1);
  while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
  return t;
}

QString No_Dash(const QString& date) {
  QString t = Trim(date);
  if (t.contains(QLatin1Char('-'))) t.remove(QLatin1Char('-'));
  return t;
}


// yyyy-mm-dd of a five-character usage date (year letter or digit, month, day); "" when none.
QString Usage_Date(const QString& usage) {
  if (usage.size() != 5) return QString();
  const QChar y = usage[0];
  int year = 0;
  if (y == QLatin1Char('A')) year = 2010;
  else if (y == QLatin1Char('B')) year = 2011;
  else if (y == QLatin1Char('C')) year = 2012;
  else if (y >= QLatin1Char('5') && y <= QLatin1Char('9')) year = 2000 + y.digitValue();
  else return QString();
  bool okM = false, okD = false;
  const int month = usage.mid(1, 2).toInt(&okM);
  const int day = usage.mid(3, 2).toInt(&okD);
  if (!okM || !okD) return QString();
  const QDate d(year, month, day);
  return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The split at the date of setting 438: a line dated in that month merges only with a row on the
// same side of the date.
bool Merge_Allowed(int16_t splitMark, const QString& lineDate, const QString& rowDate) {
  if (splitMark == 0) return true;
  const QString change = Setting_AgentChangeDate();
  const QString line = No_Dash(lineDate);
  if (change.size() < 6 || line.left(6) != change.left(6)) return true;
  return (line < change) == (No_Dash(rowDate) < change);
}

void Special_Row(Spread& g, const QString& hang, const QString& code, const QString& orderCode,
                 const QString& name) {
  int target = 0;
  int lastMo = 0;
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const QStringView c6 = Cell_View(g, r, SumCol_Hang);
    if (c6.isEmpty()) {
      target = r;
      break;
    }
    if (c6 == QLatin1String("MO")) lastMo = static_cast<int>(Val(g.RawText(r, SumCol_Mok)));
  }
  // A full grid grows by a row: a statement never loses a line for want of room.
  if (target == 0) {
    target = g.MaxRows() + 1;
    g.SetMaxRows(target);
  }
  g.SetText(target, SumCol_Hang, Hang_Code);
  g.SetText(target, SumCol_Mok,
            hang == QLatin1String("MO") ? QStringLiteral("%1").arg(lastMo + 1, 2, 10, QLatin1Char('0')) : Mok_Code);
  g.SetText(target, SumCol_Name, name + kSpaces23);
  if (hang == QLatin1String("TJ")) {
    g.SetText(target, SumCol_Code, code);
    g.SetText(target, SumCol_OrderCode, orderCode);
  }
}

}  // namespace

void AskIdx_Init() {
  AskIdx_Tab = 0;
  AskIdx_Year = 2;
  AskIdx_Month = 3;
  AskIdx_Kind = 1;
  AskIdx_Dept = 0;
  AskIdx_Week = 0;
  AskIdx_Master = 0;
  AskIdx_List = 0;
  AskIdx_List2 = 1;
  AskIdx_Hap = 0;
  AskIdx_Cha = 0;
}

void HangSum_Clear() { HangSum.fill(0); }

void Memo_Reset() {
  Memo_Text.fill(QString());
  Memo_Count = 0;
  Memo_Overflowed = false;
}

int SumRow_Hang(int c) {
  if (c >= 1 && c <= 35) return c;
  if (c >= 36 && c <= Hang_MaxIndex) return c + 7;
  return 0;
}

void SumPrice_GridShape(Spread& grid) {
  grid.SetMaxRows(SumPrice_Rows);
  grid.SetMaxCols(SumPrice_Cols);
  static const char* const kTitles[] = {"항",   "목",   "구분", "가격", "청구코드", "처방코드", "명칭",
                                        "단가", "횟수", "일수", "금액", "일자",     "분리",     "표시",
                                        "용법", "",     "용법일자", "처방일자", "분리코드"};
  for (int c = SumCol_Hang; c <= SumPrice_Cols; ++c)
    if (grid.RawText(1, c).isEmpty()) grid.SetText(1, c, QString::fromUtf8(kTitles[c - SumCol_Hang]));
}

void EdiMemo_GridShape(Spread& grid) {
  grid.SetMaxCols(MemoCol_Row);
  grid.SetMaxRows(0);
}

void SumPrice_AddLine(FeeWindow& win, int16_t kind, int32_t flag, QString& code, const QString& orderCode,
                      const QString& name, Currency price, float count, float days, float /*factor3*/,
                      const QString& mark, int16_t splitMark, int16_t lineMark, const QString& usageCode,
                      const QString& date, const QString& lineCode, const QString& /*slotDate*/) {
  if (Calc_Mode != 3) return;
  Spread* grid = win.SumPriceSpread();
  if (!grid) return;
  Spread& g = *grid;

  // Exact on the amount: a single would lose won above 16,777,216.
  const Currency unit = Round_Won(price);
  const QString order = Trim(orderCode);
  const QString usage = order.isEmpty() ? QString() : Trim(usageCode);
  // The length is that of the code as the caller holds it: a padded code is left whole.
  if (kind == 1 && code.size() == 8 && code.endsWith(QLatin1String("000"))) code = code.left(5);
  const QString claim = Trim(code);

  const QString hang = Trim(Hang_Code);
  if (hang == QLatin1String("MO") || hang == QLatin1String("MA") || hang == QLatin1String("TJ") ||
      hang == QLatin1String("ER")) {
    Special_Row(g, hang, claim, order, name);
    return;
  }

  const QString mok = Trim(Mok_Code);
  const QString lineDate = Trim(date);
  const QString sepCode = Trim(lineCode);
  bool apart = usage.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0;

  const int rows = g.MaxRows();
  for (int r = 2; r <= rows + 1; ++r) {
    // No empty row left: the grid grows by one, and the line takes it.
    if (r > rows) g.SetMaxRows(r);
    const QStringView c6 = Cell_View(g, r, SumCol_Hang);
    // Most rows belong to another category: neither empty nor comparable.
    if (!c6.isEmpty() && c6 != hang) continue;

    const QStringView c10 = Cell_View(g, r, SumCol_Code);
    // A row of the category with another item or code is passed before its numbers are read.
    if (!c6.isEmpty() && (c10 != claim || Cell_View(g, r, SumCol_Mok) != mok)) continue;
    const QStringView c11 = Cell_View(g, r, SumCol_OrderCode);
    const Currency rowPrice = Cell_Cur(g, r, SumCol_Price);
    const float rowCount = Cell_Sng(g, r, SumCol_Count);
    const float rowDays = Cell_Sng(g, r, SumCol_Days);

    if (c6.isEmpty() && c10.isEmpty() && c11.isEmpty() && Cell_View(g, r, SumCol_Name).isEmpty() &&
        rowPrice == Currency() && rowCount == 0 && rowDays == 0) {
      // A new line on the first empty row.
      const QString plain = No_Dash(lineDate);
      const QString first = No_Dash(Stmt_FirstDate);
      if (kind == 8 && plain > first) apart = true;
      if (plain < first && plain.left(4) != first.left(4)) apart = true;
      QString usageDate = splitMark != 0 ? Usage_Date(usage) : QString();
      if (usageDate.isEmpty()) usageDate = lineDate;

      g.SetText(r, SumCol_Hang, Hang_Code);
      g.SetText(r, SumCol_Mok, Mok_Code);
      g.SetText(r, SumCol_Kind, QString::number(kind));
      g.SetText(r, SumCol_Flag, QString::number(flag > 2 ? 2 : flag));
      g.SetText(r, SumCol_Code, claim);
      g.SetText(r, SumCol_OrderCode, order);
      g.SetText(r, SumCol_Name, name + kSpaces23);
      g.SetText(r, SumCol_Price, unit.ToString());
      g.SetText(r, SumCol_Count, Sng_Text(count));
      g.SetText(r, SumCol_Days, Sng_Text(days));
      g.SetText(r, SumCol_Amount, SumPrice_LineAmount(unit, count, days).ToString());
      g.SetText(r, SumCol_Mark, apart ? plain : mark);
      g.SetText(r, SumCol_Split, QString::number(splitMark));
      g.SetText(r, SumCol_LineMark, QString::number(lineMark));
      g.SetText(r, SumCol_Usage, usage);
      g.SetText(r, SumCol_UsageDate, usageDate);
      g.SetText(r, SumCol_Date, lineDate);
      g.SetText(r, SumCol_LineCode, sepCode);
      return;
    }
    if (c6 != hang || Cell_View(g, r, SumCol_Mok) != mok || c10 != claim) continue;

    if (rowPrice != unit) {
      apart = true;
      continue;
    }
    if (rowCount != count || (claim.isEmpty() && c11 != order)) continue;
    const QString rowDate = Cell_View(g, r, SumCol_Date).toString();
    if (Cell_View(g, r, SumCol_LineCode) != sepCode || !Merge_Allowed(splitMark, lineDate, rowDate)) {
      apart = true;
      continue;
    }
    float newCount = rowCount, newDays = rowDays;
    if (rowDate != lineDate || rowDays != days) {
      newDays = rowDays + days;
      g.SetText(r, SumCol_Days, Sng_Text(newDays));
    } else {
      newCount = rowCount + count;
      g.SetText(r, SumCol_Count, Sng_Text(newCount));
    }
    g.SetText(r, SumCol_Amount, SumPrice_LineAmount(unit, newCount, newDays).ToString());
    g.SetText(r, SumCol_Date, lineDate);
    return;
  }
}

void SumPrice_Sort(FeeWindow& win) {
  Spread* grid = win.SumPriceSpread();
  if (!grid || grid->MaxRows() < 2) return;
  Spread& g = *grid;
  // Rows below the last written one are blank and sort last anyway; leaving them out keeps the
  // sort to the lines themselves.
  const int last = std::max(2, g.LastTextRow(g.MaxRows(), SumCol_Hang, g.MaxCols()));
  g.SortRows(2, SumCol_Hang, last, g.MaxCols(), {{SumCol_Hang}, {SumCol_Mok}, {SumCol_Code}});
}

void Memo_AddLine(FeeWindow& win, const QString& date, float dose, float days, int16_t kind, const QString& code,
                  const QString& name, const QString& usageCode, const QString& mark, int16_t flag1,
                  int16_t flag2, int16_t flag3) {
  const QString doseText = Sng_Text(dose);
  const QString daysText = Sng_Text(days);
  const QString tail = QStringLiteral(",") + doseText + QStringLiteral(",") + daysText + QStringLiteral("(") +
                       No_Dash(date) + QStringLiteral(")");
  const int room = 34 - Str_ByteLen(QStringLiteral("F,") + tail);
  const QString text = QStringLiteral("F,") + Str_CutByte(Trim(name), static_cast<int16_t>(room)) + tail;

  if (Memo_Count >= Memo_MaxCount) {
    // The statement holds at most 50 memo texts; the one left out is reported once per statement.
    if (!Memo_Overflowed) {
      Memo_Overflowed = true;
      Msg_Box(QStringLiteral("명세서 메모가 ") + QString::number(Memo_MaxCount) +
                  QStringLiteral("건을 넘어 다음 메모가 기록되지 않았습니다.\r\n") + text +
                  QStringLiteral("\r\n명세서를 확인하시기 바랍니다."),
              vbExclamation, QStringLiteral("확인"));
    }
    return;
  }
  ++Memo_Count;
  Memo_Text[Memo_Count] = text;

  if ((kind == 3 || kind == 4 || kind == 9) && HangCnt[16] == 0) HangCnt[16] = 1;

  if (!Setting_Form060On()) return;

  if (Spread* memo = win.EdiMemo()) {
    const int row = memo->MaxRows() + 1;
    if (memo->MaxCols() < MemoCol_Row) memo->SetMaxCols(MemoCol_Row);
    memo->SetMaxRows(row);
    memo->SetText(row, MemoCol_One, QStringLiteral("1"));
    memo->SetText(row, MemoCol_Row, QString::number(row));
    const QString usage = Trim(usageCode);
    const QString kindText = QString::number(kind);
    QStringList fields;
    if (kind == 3 && flag1 != 0 && flag2 != 0 && flag3 != 0) {
      int per = static_cast<int>(Val(usage.left(1)));
      if (per == 0) per = 1;
      const double perDose = Round_Digits(static_cast<double>(dose) / per, -3);
      memo->SetText(row, MemoCol_Code, QStringLiteral("MT999"));
      fields << EdiField_Format("X", "1", kindText) << EdiField_Format("X", "9", code)
             << EdiField_Format("9", "5.2", QString::number(perDose, 'g', 15))
             << EdiField_Format("9", "3", usage.left(1)) << EdiField_Format("9", "3", daysText);
    } else {
      memo->SetText(row, MemoCol_Code, QStringLiteral("MT998"));
      fields << EdiField_Format("X", "1", kindText) << EdiField_Format("X", "9", code)
             << EdiField_Format("9", "5.2", doseText) << EdiField_Format("9", "3", daysText)
             << EdiField_Format("X", "200", QString());
    }
    memo->SetText(row, MemoCol_Fields, fields.join(QLatin1Char('/')));
  }

  if (win.Name() == FeeWin_Chart) {
    Hang_Code = QStringLiteral("MO");
    Mok_Code = QStringLiteral("01");
    QString none;
    SumPrice_AddLine(win, 0, 0, none, QString(), text, Currency(), 0, 0, 0, mark, 0, 0, QString(), date,
                     QString());
  }
}

Currency SumPrice_LineAmount(Currency price, float count, float days) {
  // count × days multiply as singles first, as the grid always has.
  const float cd = count * days;
  return Round_Won(Round_Won(price) * static_cast<double>(cd));
}

}  // namespace qel
