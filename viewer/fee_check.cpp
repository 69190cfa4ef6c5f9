/*
 * Adds up the treatment lines of each statement in an EDI claim file and lists the statements
 * whose recorded total differs. FeeCheck_Run drives it: it gets the surcharge factor, opens the
 * fee class database, prepares the result grid and passes FeeCheck_Read a FeeCheckRun with the
 * factor and two callbacks. FeeCheck_Read goes through the file once, holding one open statement
 * at a time. FeeCheck_RightClick puts the result away and brings back the grids whose names
 * FeeCheck_Run left in the window property "feeCheckHidden".
 */
#include "viewer/fee_check.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>

#include "core/app_build.h"
#include "core/frm_about.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// The bytes first..first+width-1 (1-based) of a record; shorter when the record ends before.
QByteArray FeeBytes(const QByteArray& line, int first, int width) {
  if (first > line.size()) return {};
  return line.mid(first - 1, width);
}

double FeeValue(const QByteArray& field) { return Val(QString::fromLatin1(field)); }
// An amount field in whole won (the file writes whole won; a real would lose won past 2^24).
Currency FeeWon(const QByteArray& field) { return Currency::FromDouble(std::trunc(FeeValue(field))); }

// The statement being added up: i takes the line amounts outside the surcharge, ii those of fee
// class 2.
struct FeeStatement {
  bool open = false;
  QString serial;
  int64_t total = 0;
  Currency i, ii;
};

// Closes a statement and adds a row when it differs. With i 10000, ii 5005 and factor 1.15 the
// surcharged part is 5755.75, rounded to 5756; the sum 15756 is cut to 15750 and compared with the
// recorded total. A statement not open adds nothing, which covers the first "A" line and an empty
// file.
void FeeStatement_Finish(const FeeStatement& s, Currency factor, std::vector<FeeCheckRow>* rows) {
  if (!s.open) return;
  // only the surcharge is rounded (half up to a whole won); the sums stay exact
  const Currency sum = s.i + Round_Won(s.ii * factor);
  const int64_t cut = sum.WholeWon() / 10 * 10;
  if (cut != s.total) rows->push_back({s.serial, cut, s.total});
}

const QString kFeeTitle = QStringLiteral("Diskette, EDI 청구 화면보기");

}  // namespace

const FeeCheckLayout& FeeCheck_Layout(const QString& ver) {
  static const FeeCheckLayout v065{179, 62}, v062{176, 55};
  return ver == QLatin1String("065") || ver == QLatin1String("066") ? v065 : v062;
}

bool FeeCheck_Read(const QString& path, const FeeCheckRun& run, std::vector<FeeCheckRow>* rows) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = f.readAll();
  const double length = double(all.size());
  const QString ver = QString::fromLatin1(all.left(3));
  const FeeCheckLayout& at = FeeCheck_Layout(ver);
  FeeStatement cur;
  double read = 0;
  // Starts at -1 so that the first percentage is reported even when it is 0.
  int shown = -1;
  qsizetype pos = 0;
  while (pos < all.size()) {
    // The file is cut as bytes because the field positions count bytes; decoding first would shift
    // them after any two-byte character.
    qsizetype end = all.indexOf('\n', pos);
    if (end < 0) end = all.size();
    QByteArray line = all.mid(pos, end - pos);
    pos = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    // The record kind is byte 16; a shorter line counts as blank and is passed over.
    const char kind = line.size() >= 16 ? line[15] : ' ';
    if (kind == 'A') {
      const QString serial = QString::fromLatin1(FeeBytes(line, 11, 5));
      // A further "A" line with the same serial neither restarts the sums nor replaces the
      // recorded total.
      if (!cur.open || serial != cur.serial) {
        FeeStatement_Finish(cur, run.factor, rows);
        cur = FeeStatement{true, serial, FeeWon(FeeBytes(line, at.totalAt, 10)).WholeWon(), {}, {}};
      }
    } else if (kind == 'C') {
      const QByteArray item = FeeBytes(line, 17, 2), sub = FeeBytes(line, 19, 2);
      int cls = 1;
      const double days = FeeValue(FeeBytes(line, 52, 3));
      // The class is asked for only when the item is not "01", "02" or "09" with sub "02" and the
      // days are a whole number; otherwise the amount stays in class 1, outside the surcharge.
      if (item != "01" && item != "02" && !(item == "09" && sub == "02") && days == std::trunc(days) && run.feeClass)
        cls = run.feeClass(Trim(QString::fromLatin1(FeeBytes(line, 26, 9))));
      const Currency amount = FeeWon(FeeBytes(line, at.amountAt, 10));
      (cls == 2 ? cur.ii : cur.i) += amount;
    }
    // Line ends are not counted, so the percentage can stop short of 100; FeeCheck_Run writes the
    // final "100%" itself.
    read += double(line.size());
    const int percent = length > 0 ? int(read / length * 100.0) : 100;
    if (percent != shown && run.progress) run.progress(percent);
    shown = percent;
  }
  // No further "A" line follows the last statement, so it is closed here.
  FeeStatement_Finish(cur, run.factor, rows);
  return true;
}

bool FeeCheck_Factor(const QString& insurer, const QString& mediPath, Currency* factor, QString* why) {
  QString row;
  // The whole combo text is compared, so these two strings must stay equal to the items that
  // Fill_ViewerCombos adds.
  if (insurer == QStringLiteral("2.국민공단")) row = QStringLiteral("ZX40");
  else if (insurer == QStringLiteral("3.의료보호")) row = QStringLiteral("ZX48");
  if (row.isEmpty()) {
    *why = QStringLiteral("수가 점검은 2.국민공단과 3.의료보호 청구에만 할 수 있습니다.");
    return false;
  }
  auto db = Database::Open(mediPath + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) {
    *why = QStringLiteral("수가 자료를 열 수 없습니다: ") + mediPath;
    return false;
  }
  // price15 is a percentage: 15 gives the factor 1.15.
  const QVariant p = db->Scalar(QStringLiteral("SELECT price15 FROM medi WHERE upper(trim(code)) = ? LIMIT 1"), {row});
  *factor = p.isNull() ? Currency() : Currency::FromWon(1) + Currency::FromDouble(p.toDouble() / 100.0);
  return true;
}

void FeeCheck_Run(frmAskEye_Bun* w) {
  QString why;
  Currency factor;
  if (!FeeCheck_Factor(w->CmbEDI[2]->currentText(), FrmAbout::aboutSetupCheck(23), &factor, &why)) {
    Msg_Box(why, vbExclamation, kFeeTitle);
    return;
  }
  // This check and the one before it come ahead of any change to the grids, so a refusal leaves
  // the window as it was.
  const QString sugaPath = App_Path() + QStringLiteral("\\Suga200502.mdb");
  auto suga = Database::Open(sugaPath, Database::ReadOnly);
  if (!suga) {
    Msg_Box(QStringLiteral("수가 구분 자료가 없습니다: ") + sugaPath, vbExclamation, kFeeTitle);
    return;
  }
  // the grids hidden here come back when the result is put away (the file's own set, not every one)
  QStringList hidden;
  for (int i = 2; i <= 5; ++i) {
    const QString name = QStringLiteral("SpEdi6_(%1)").arg(i);
    if (w->Grid_Visible(name)) hidden << name;
    w->Grid_Show(name, false);
  }
  // On a second run with the result still showing, nothing is left to hide; the stored list is
  // then kept, or the grids hidden by the first run would not come back.
  if (!w->Grid_Visible(QStringLiteral("spErrTD")) || !hidden.isEmpty()) w->setProperty("feeCheckHidden", hidden);
  Spread* err = w->Grid(QStringLiteral("spErrTD"));
  SpreadView* view = w->View(QStringLiteral("spErrTD"));
  view->setGeometry(120 / 15, 1200 / 15, 15015 / 15, 9285 / 15);
  view->show();
  view->raise();
  err->SetMaxCols(4);
  err->SetMaxRows(0);
  const char* const headings[] = {"일련번호", "합산금액", "총진료비", "차액"};
  for (int c = 0; c < 4; ++c) err->SetText(0, c + 1, QString::fromUtf8(headings[c]));

  const QString path = w->Select_EDI_Fn();
  if (w->CmbEDI[4]->currentText().isEmpty() || path.isEmpty() || !QFileInfo(Path_Local(path)).isFile()) return;
  Query q(*suga, QStringLiteral("SELECT \"I/II구분\" FROM SugaAll WHERE \"코드\" = ? LIMIT 1"));
  QHash<QString, int> classes;
  FeeCheckRun run;
  run.factor = factor;
  // Each code is queried once per run and its class remembered, also the 1 given to a code that
  // was not found. The lambda refers to locals of this function, so run must not outlive it.
  run.feeClass = [&](const QString& code) {
    const auto it = classes.constFind(code);
    if (it != classes.constEnd()) return it.value();
    int cls = 1;
    if (q.Ok()) {
      q.Reset();
      q.Bind(1, code);
      if (q.Next()) cls = int(Val(q.Value(0).toString()));
    }
    classes.insert(code, cls);
    return cls;
  };
  run.progress = [w](int p) { w->setWindowTitle(QString::number(p) + QLatin1Char('%')); };
  std::vector<FeeCheckRow> rows;
  FeeCheck_Read(path, run, &rows);
  err->SetMaxRows(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const FeeCheckRow& x = rows[size_t(r)];
    err->SetText(r + 1, 1, x.serial);
    err->SetText(r + 1, 2, QString::number(x.sum));
    err->SetText(r + 1, 3, QString::number(x.total));
    err->SetText(r + 1, 4, QString::number(x.sum - x.total));
  }
  if (!rows.empty()) err->SetActiveCell(int(rows.size()), 1);
  w->setWindowTitle(QStringLiteral("100%"));
  err->SetActiveCell(1, 1);
}

void FeeCheck_RightClick(frmAskEye_Bun* w, int row) {
  Spread* err = w->Grid(QStringLiteral("spErrTD"));
  if (row == 0) {
    err->SetAction(Spread::ActionPrint);
    return;
  }
  if (!w->Grid_Visible(QStringLiteral("spErrTD"))) return;
  w->Grid_Show(QStringLiteral("spErrTD"), false);
  for (const QString& name : w->property("feeCheckHidden").toStringList()) w->Grid_Show(name, true);
}

}  // namespace qel
