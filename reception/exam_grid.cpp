#include "reception/exam_grid.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/exam_charts.h"
#include "reception/person_checks.h"
#include "reception/side_records.h"

namespace qel {

namespace {

constexpr int kExamKeyCol = 23;

QString ExamRow_Ymd(const Spread& grid, int row) {
  return Trim(Trim(grid.GetText(row, 1)).remove(QLatin1Char('-')));
}

QString ExamNo2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool ExamDate_Blank(const QString& shown) {
  const QString t = Trim(shown);
  return t.isEmpty() || t == QLatin1String("-  -") || Trim(QString(t).remove(QLatin1Char('-'))).isEmpty();
}

void ExamRefuse(const ExamEdit& e, const QString& text) {
  if (e.refuse) e.refuse(text);
  else Msg_Box(Msg_Lines(text), vbExclamation);
}

// A failed write is told once; the next success lets the next failure be told again.
bool g_examFailTold = false;

ExamChange ExamWrite_Result(Spread& grid, int row, bool ok, ExamChange done) {
  grid.SetRow(row);
  grid.SetCol(-1);
  if (ok) {
    grid.SetForeColor(0);
    g_examFailTold = false;
    return done;
  }
  grid.SetForeColor(kExamFailedColor);
  if (!g_examFailTold) {
    g_examFailTold = true;
    Msg_Box(Msg_Lines(QStringLiteral("검사 기록을 저장하지 못했습니다.[]빨간 글씨의 줄은 저장되지 않았으니 다시 입력하세요.")),
            vbExclamation);
  }
  return ExamChange::Failed;
}

LabEtcWrite ExamWrite(const ExamEdit& e, int row, const QString& kind, const QString& date, const QString& key,
                      bool moved) {
  return e.write ? e.write(row, kind, date, key, moved) : LabEtcWrite::Failed;
}

// A measure the charts and the weight-banded doses read as a number (weight, height, head, chest)
// takes a number only; the refusal names the column, "" when the row's measures are all numbers.
QString ExamNumber_Refusal(const Spread& grid, int row) {
  static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
  for (int c = 3; c <= 22 && c <= grid.MaxCols(); ++c) {
    const QString title = Trim(Setup_Ary(48 + c));
    if (Growth_MeasureOf(title) < 0) continue;
    const QString v = Trim(grid.GetText(row, c));
    if (v.isEmpty() || kNumber.match(v).hasMatch()) continue;
    return title + QStringLiteral(" 값(") + v + QStringLiteral(")이 숫자가 아니어서 저장하지 않았습니다.[]") + title +
           QStringLiteral(" 칸에는 숫자를 입력하세요.");
  }
  return {};
}

// A move onto a date and number (or side) that already hold a record: refused, and the row goes back
// to the date and side it is stored under.
ExamChange ExamMove_Taken(Spread& grid, const ExamEdit& e, int row, const QString& date, const QString& key) {
  const QString label = e.basic ? Right(key, 2) + QStringLiteral("번") : Trim(grid.GetText(row, 2)) + Right(key, 2);
  const QString shown = date.left(4) + "-" + date.mid(4, 2) + "-" + date.mid(6, 2);
  const QString was = key.left(8);
  if (was.size() == 8 && std::all_of(was.begin(), was.end(), [](QChar c) { return c.isDigit(); }))
    grid.SetText(row, 1, was.left(4) + "-" + was.mid(4, 2) + "-" + was.mid(6, 2));
  if (!e.basic && key.size() >= 3) grid.SetText(row, 2, key.mid(key.size() - 3, 1));
  ExamRefuse(e, shown + QStringLiteral(" 의 ") + label +
                    QStringLiteral(" 검사 기록이 이미 있어 옮기지 않았습니다.[]다른 날짜를 입력하거나 그 기록을 먼저 지우세요."));
  return ExamChange::Refused;
}

// A record another desk changed or deleted since this desk read it: nothing is written, the clerk is
// told, and the grid shows what is stored now.
ExamChange ExamChanged_Reload(Spread& grid, const ExamEdit& e, int row, const QString& key) {
  const QString was = key.left(8);
  const QString label = e.basic ? Right(key, 2) + QStringLiteral("번") : Trim(grid.GetText(row, 2)) + Right(key, 2);
  ExamRefuse(e, was.left(4) + "-" + was.mid(4, 2) + "-" + was.mid(6, 2) + QStringLiteral(" 의 ") + label +
                    QStringLiteral(" 검사 기록이 다른 곳에서 바뀌었거나 지워져 저장하지 않았습니다.[]"
                                   "다시 읽은 기록을 확인하고 다시 입력하세요."));
  LabEtc_List_Load(grid, e.basic ? QStringLiteral("기") : QStringLiteral("좌"), e.chartNo);
  return ExamChange::Refused;
}

const QString kDayFull = QStringLiteral("같은 날의 검사는 99번까지만 입력할 수 있습니다.");

// The row written (moved: a new date or side of a stored row), once its measures are numbers.
ExamChange Exam_Store(Spread& grid, const ExamEdit& e, int row, const QString& kind, const QString& date,
                      const QString& key, bool moved) {
  if (e.basic) {
    const QString refusal = ExamNumber_Refusal(grid, row);
    if (!refusal.isEmpty()) {
      ExamRefuse(e, refusal);
      return ExamChange::Refused;
    }
  }
  const LabEtcWrite r = ExamWrite(e, row, kind, date, key, moved);
  if (r == LabEtcWrite::Taken) return ExamMove_Taken(grid, e, row, date, key);
  if (r == LabEtcWrite::Changed) return ExamChanged_Reload(grid, e, row, key);
  if (r == LabEtcWrite::Full) {
    ExamRefuse(e, kDayFull);
    return ExamChange::Refused;
  }
  return ExamWrite_Result(grid, row, r == LabEtcWrite::Written, moved ? ExamChange::Moved : ExamChange::Written);
}

}  // namespace

bool ExamGrid_IsEye(const Spread& grid) {
  const QString t = Trim(grid.GetText(0, 2));
  return t == QStringLiteral("좌우") || t == QStringLiteral("우좌");
}

ExamChange ExamGrid_Change(Spread& grid, const ExamEdit& e, int col, int row) {
  const QString chartNo = Trim(e.chartNo), visit = Trim(e.visitDate), name = Trim(e.name);
  if (chartNo.isEmpty() || visit.isEmpty() || name.isEmpty() || row < 1) return ExamChange::Nothing;
  const QString shown = Trim(grid.GetText(row, 1));
  const bool blank = ExamDate_Blank(shown);
  const QString date = blank ? QString() : ExamRow_Ymd(grid, row);
  const QString kind = e.basic ? QStringLiteral("기") : Trim(grid.GetText(row, 2));
  const QString key = Trim(grid.GetText(row, kExamKeyCol));

  if (!blank && date.size() == 8 && !Ymd_IsDate(date)) {
    ExamRefuse(e, QStringLiteral("검사일자(") + shown + QStringLiteral(")가 올바른 날짜가 아닙니다.[]검사일자를 확인하세요."));
    return ExamChange::Refused;
  }

  int highest = 0;
  for (int r = 1; r < row; ++r)
    if (ExamRow_Ymd(grid, r) == date) highest = std::max(highest, int(Val(Right(Trim(grid.GetText(r, kExamKeyCol)), 2))));

  if (col == 1) {
    if (date.size() == 8 && key.isEmpty()) {
      // keys carry two digits: a 100th row of the day would overwrite the first
      if (highest + (e.basic ? 1 : 2) > 99) {
        ExamRefuse(e, kDayFull);
        return ExamChange::Refused;
      }
      if (e.basic) {
        const QString no = ExamNo2(highest + 1);
        grid.SetText(row, 2, no);
        grid.SetText(row, kExamKeyCol, date + chartNo + QStringLiteral("^기^") + no);
      } else {
        const QString first = EyePair_FirstSide();
        const QString second = first == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우");
        auto no = [&](const QString& side) { return ExamNo2(side == QStringLiteral("좌") ? highest + 1 : highest + 2); };
        grid.SetText(row, 2, first);
        grid.SetText(row, kExamKeyCol, date + chartNo + "^" + first + no(first));
        if (row + 1 > grid.MaxRows()) grid.SetMaxRows(row + 1);
        grid.SetText(row + 1, 1, date.left(4) + "-" + date.mid(4, 2) + "-" + date.mid(6, 2));
        grid.SetText(row + 1, 2, second);
        grid.SetText(row + 1, kExamKeyCol, date + chartNo + "^" + second + no(second));
      }
      return ExamChange::Numbered;
    }
    if (blank && !key.isEmpty()) {
      const LabEtcWrite r = ExamWrite(e, row, kind, QString(), key, false);
      if (r == LabEtcWrite::Changed) return ExamChanged_Reload(grid, e, row, key);
      if (r != LabEtcWrite::Written) return ExamWrite_Result(grid, row, false, ExamChange::Failed);
      LabEtc_List_Load(grid, e.basic ? QStringLiteral("기") : kind, chartNo);
      return ExamChange::Deleted;
    }
    // a stored row given another day moves with it
    if (date.size() == 8 && !key.isEmpty() && !key.startsWith(date)) return Exam_Store(grid, e, row, kind, date, key, true);
    return ExamChange::Nothing;
  }
  if (col == 2) {
    // a stored eye row given the other side moves with it
    if (e.basic || key.isEmpty() || date.size() != 8) return ExamChange::Nothing;
    if (kind != QStringLiteral("좌") && kind != QStringLiteral("우")) return ExamChange::Nothing;
    if (key.mid(key.size() - 3, 1) == kind) return ExamChange::Nothing;
    return Exam_Store(grid, e, row, kind, date, key, true);
  }
  if (key.isEmpty() || blank) {
    // a value in a row without its date has no record to go into: it would show and never be stored
    const QString typed = Trim(grid.GetText(row, col));
    if (typed.isEmpty()) return ExamChange::Nothing;
    grid.SetText(row, col, QString());
    ExamRefuse(e, QStringLiteral("검사일자가 없는 줄이어서 값(") + typed +
                      QStringLiteral(")을 저장하지 않았습니다.[]먼저 1열에 검사일자를 입력하세요."));
    return ExamChange::Refused;
  }
  return Exam_Store(grid, e, row, kind, date, key, false);
}

bool ExamGrid_Enter(Spread& grid, int col, int row, bool withSkip) {
  if (row < 1 || ExamDate_Blank(grid.GetText(row, 1))) return false;
  const QString first = EyePair_FirstSide();
  if (col == 2) {
    if (Trim(grid.GetText(row, 2)) != first) return false;
    if (row + 1 > grid.MaxRows()) grid.SetMaxRows(row + 1);
    grid.SetText(row + 1, 1, Trim(grid.GetText(row, 1)));
    grid.SetText(row + 1, 2, first == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우"));
    return false;
  }
  if (!withSkip || col + 1 > grid.MaxCols()) return false;
  if (Trim(grid.GetText(0, col + 1)) != QLatin1String(".")) return false;
  if (row + 1 > grid.MaxRows()) return false;
  grid.SetActiveCell(row + 1, 2);
  return true;
}

}  // namespace qel
