// The itemised fee statement through the report file myung.rpt: the values of the template
// statement, taken from its filled value cells, as the formulas a1 to a238, one report run a page.
#include <functional>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "desk/print/stmt_sources.h"
#include "platform/ui/dialogs.h"

namespace qel {
namespace {

constexpr int kFormulas = 238;
constexpr int kPageLines = 46;

QString Cell(Spread* s, int row, int col) { return s && row >= 1 ? s->GetText(row, col) : QString(); }

// Cut or filled to w display bytes; right-aligned in w display bytes.
QString Cut(const QString& text, int w) { return Str_MidByte(text + QString(w, QLatin1Char(' ')), 1, int16_t(w)); }
QString RightIn(const QString& text, int w) { return Str_CutByteRight(QString(w, QLatin1Char(' ')) + text, int16_t(w)); }

}  // namespace

QString AskPaper_ReportPath() { return QStringLiteral("C:\\Qel\\RPT\\myung.rpt"); }

bool frmPrintform::PRINTASKPAPER_RPT(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind) {
  int16_t jinkulga = 0;
  if (!AskPaper_Prepare(win, chart, number, &jinkulga)) return false;
  return AskPaper_Report(win, chart, number, kind, jinkulga);
}

bool frmPrintform::AskPaper_Report(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind,
                                   int16_t jinkulga) {
  // the template statement gives every value by the same rules
  if (!AskPaper_Fill(win, chart, number, kind, jinkulga, nullptr, true)) return false;
  const Spread& t = vaSpread3;
  auto T = [&](int r, int c) { return t.GetText(r, c); };
  QString err;
  if (!CryRep.SetReportFileName(AskPaper_ReportPath(), &err)) {
    Msg_Box(QStringLiteral("진료비 명세서를 출력하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
    return false;
  }
  // each apostrophe is shown as a grave accent, as the report always printed it
  auto F = [&](int n, const QString& v) {
    CryRep.SetFormula(QStringLiteral("a%1").arg(n), QString(v).replace(QLatin1Char('\''), QLatin1Char('`')));
  };
  const bool inpatient = Stmt_Inpatient(chart.visitClass);

  auto Header = [&]() {
    for (int n = 1; n <= kFormulas; ++n) F(n, QString());
    F(1, Trim(T(2, 8)));
    F(2, T(3, 4));
    F(3, T(4, 4));
    F(4, T(5, 4));
    F(5, T(6, 4));
    F(6, T(3, 9));
    F(7, T(4, 9));
    F(8, T(5, 9));
    F(9, T(6, 9));
    F(10, T(3, 15));
    F(11, T(4, 15));
    F(12, T(5, 15));
    F(13, T(6, 15));
    for (int i = 1; i <= 6; ++i) {
      static const int kCols[] = {2, 8, 9, 10, 11, 12, 13};
      for (int k = 0; k < 7; ++k) F(7 * i + 7 + k, T(7 + i, kCols[k]));
    }
    F(56, T(8, 14));
    // the result boxes: their number, or the circled one of the statement's result
    auto Box = [&](int r, int c, const char* number) {
      const QString v = Trim(T(r, c));
      return v.isEmpty() ? QString::fromLatin1(number) : v;
    };
    F(62, Box(9, 15, "1"));
    F(63, Box(9, 16, "2"));
    F(64, Box(9, 17, "3"));
    F(65, Box(11, 15, "4"));
    F(236, Box(11, 16, "5"));
    QString days = T(14, 4);
    days.remove(QLatin1Char(' '));
    F(66, days);
    F(67, inpatient ? QString() : T(14, 6));
    F(234, T(14, 5));
    F(235, Trim(T(2, 4)));
    F(237, Trim(T(14, 2)));
  };
  auto Categories = [&]() {
    for (int r = 18; r <= 53; ++r)
      for (int c = 6; c <= 8; ++c) F(68 + 3 * (r - 18) + (c - 6), T(r, c));
    F(176, T(54, 8));
    F(177, T(55, 8));
    F(178, T(56, 7));
    F(179, T(56, 8));
    F(180, T(57, 7));
    F(181, T(57, 8));
    for (int r = 58; r <= 62; ++r) F(182 + r - 58, T(r, 8));
    F(187, number);
  };

  int page = 1, k = 0;
  bool ok = true;
  auto Print = [&]() {
    F(238, QString::number(page));
    if (!CryRep.PrintOut(&err)) {
      ok = false;
      return;
    }
    ++page;
    k = 0;
    Header();
  };
  auto Add = [&](const QString& line) {
    if (!ok) return;
    F(188 + k, line);
    if (++k == kPageLines) Print();
  };
  Header();
  Categories();

  // The prescription block.
  auto Key = [&](int r) { return SpPs.GetText(r, 1) + QLatin1Char('-') + SpPs.GetText(r, 2); };
  const QString dashes(34, QLatin1Char('-')), equals(34, QLatin1Char('='));
  int32_t check = 0;
  for (int r = 1; r <= SpPs.MaxRows(); ++r) {
    if (r > 1 && Key(r) == Key(r - 1)) continue;
    check += CLng(Val(SpPs.GetText(r, 2)));
    Add(QStringLiteral("처방전교부번호 ") + Key(r) + QString(26, QLatin1Char(' ')) + QStringLiteral("처방일수") +
        RightIn(SpPs.GetText(r, 11), 11));
    Add(dashes);
  }
  if (check > 0) {
    Add(QStringLiteral("점검번호   ") + Right(QStringLiteral("00000") + QString::number(check), 5));
    Add(equals);
  }
  for (int r = 1; r <= SpPs.MaxRows(); ++r) {
    if (r > 1 && Key(r) != Key(r - 1)) Add(dashes);
    Add(Cut(SpPs.GetText(r, 6), 10) + Cut(Stmt_DrugName(SpPs.GetText(r, 4)), 24) + RightIn(Trim(SpPs.GetText(r, 7)), 9) +
        RightIn(Trim(SpPs.GetText(r, 8)), 10) + RightIn(Trim(SpPs.GetText(r, 9)), 10));
  }
  if (SpPs.MaxRows() >= 1) Add(equals);

  // The fee lines.
  Spread* fee = win.SumPriceSpread();
  for (int r = 2; fee && r <= fee->MaxRows(); ++r) {
    const QString key = Trim(Cell(fee, r, 6));
    if (key.isEmpty() || key == QLatin1String("TJ")) break;
    QString code = Cell(fee, r, 10);
    if (code.size() == 8 && code.endsWith(QLatin1String("000"))) code = code.left(5);
    if (Trim(code).isEmpty()) {
      Add(QString(10, QLatin1Char(' ')) + Cut(Cell(fee, r, 12), 63));
      continue;
    }
    Add(Cut(code, 10) + Cut(Cell(fee, r, 12), 24) + RightIn(Cell(fee, r, 13), 9) + RightIn(Cell(fee, r, 14), 10) +
        RightIn(Cell(fee, r, 15), 10) + RightIn(Cell(fee, r, 16), 10));
  }
  // the page in progress prints whatever its lines are (a statement without fee lines keeps its
  // prescription lines); a page with no line is not printed
  if (ok && (k > 0 || page == 1)) Print();
  if (!ok) {
    Msg_Box(QStringLiteral("진료비 명세서를 출력하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
    return false;
  }
  return true;
}

}  // namespace qel
