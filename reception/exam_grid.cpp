#include "reception/exam_grid.h"

#include <algorithm>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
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
        ExamRefuse(e, QStringLiteral("같은 날의 검사는 99번까지만 입력할 수 있습니다."));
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
      const bool ok = e.write && e.write(row, kind, QString(), key, false);
      if (!ok) return ExamWrite_Result(grid, row, false, ExamChange::Failed);
      LabEtc_List_Load(grid, e.basic ? QStringLiteral("기") : kind, chartNo);
      return ExamChange::Deleted;
    }
    // a stored row given another day moves with it
    if (date.size() == 8 && !key.isEmpty() && !key.startsWith(date)) {
      const bool ok = e.write && e.write(row, kind, date, key, true);
      return ExamWrite_Result(grid, row, ok, ExamChange::Moved);
    }
    return ExamChange::Nothing;
  }
  if (col == 2) {
    // a stored eye row given the other side moves with it
    if (e.basic || key.isEmpty() || date.size() != 8) return ExamChange::Nothing;
    if (kind != QStringLiteral("좌") && kind != QStringLiteral("우")) return ExamChange::Nothing;
    if (key.mid(key.size() - 3, 1) == kind) return ExamChange::Nothing;
    const bool ok = e.write && e.write(row, kind, date, key, true);
    return ExamWrite_Result(grid, row, ok, ExamChange::Moved);
  }
  if (key.isEmpty() || blank) return ExamChange::Nothing;
  const bool ok = e.write && e.write(row, kind, date, key, false);
  return ExamWrite_Result(grid, row, ok, ExamChange::Written);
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
