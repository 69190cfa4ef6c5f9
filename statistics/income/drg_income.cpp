// The DRG income of tab 4: a year's DRG cases from the monthly master files by month, for all codes
// or one, with the codes met as tabs.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLocale>
#include <QTabBar>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_master_read.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"

namespace qel {

namespace {

// "#,###": thousands separated, 0 as nothing.
QString Drg_Thousands(int64_t v) { return v == 0 ? QString() : QLocale(QLocale::English).toString(qint64(v)); }
// "###0.00"
QString Drg_Fixed2(double v) { return QString::number(v, 'f', 2); }

}  // namespace

// The names are kept in one database per year. Without the file of that year the name stays empty
// and the report still runs.
QString DrgName_Read(const QString& year, const QString& code) {
  auto db = Database::Open(QStringLiteral("C:\\Qel\\drg") + year + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return QString();
  return Trim(db->Scalar(QStringLiteral("select name from drg where code = ?"), {code}).toString());
}

// An empty code means all codes. The monthly files are read once and summed in memory, and the
// grid rows are written afterwards; a wrong folder returns before anything on the sheet changes.
void DrgIncome_Read(FrmTbl4& w, const QString& code) {
  const QString folder = Tbl_SetupName_Read(310);
  if (folder.isEmpty() || !QFileInfo(Path_Local(folder)).isDir()) {
    Msg_Box(QStringLiteral("DRG경로를 확인하세요"), vbExclamation, QStringLiteral("확인"));
    return;
  }
  Spread& g = *w.spDRG;
  const QString year = w.YearText();
  g.SetText(2, 2, year + QStringLiteral("년도 DRG 수입현황"));
  if (!code.isEmpty()) {
    g.SetText(4, 3, QStringLiteral(" [") + code + QStringLiteral("]"));
    g.SetText(4, 4, Str_MidByte(DrgName_Read(year, code), 1, 84));
  } else {
    g.SetText(4, 3, QString());
    g.SetText(4, 4, QStringLiteral("         합                  계"));
  }
  // Rows 6 to 17 are the months and row 18 the year. A month without cases writes nothing to
  // columns 8 and 9, so old averages would stay there without this.
  g.ClearRange(6, 3, 18, 9, true);
  // Only a run over all codes rebuilds the tabs. A run for one code starts from a tab, and the
  // others must stay to be chosen next.
  if (code.isEmpty())
    while (w.TabStrip1->count() > 1) w.TabStrip1->removeTab(w.TabStrip1->count() - 1);
  // The parsed cases hold their code as CP949 bytes, so the wanted code is encoded once and
  // compared as bytes.
  const QByteArray want = Cp949_Encode(code);
  struct Sums {
    int64_t count = 0, total = 0, claim = 0, copay = 0, days = 0, period = 0;
  };
  // Thirteen entries let the month number serve as index; entry 0 stays unused.
  std::array<Sums, 13> months{};
  Sums year_;
  int skipped = 0, lines = 0;
  for (int m = 1; m <= 12; ++m) {
    const QString file = DrgMaster_MonthFile(folder, year + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    if (file.isEmpty()) continue;
    for (const QByteArray& line : DrgMaster_ReadLines(file)) {
      DrgMasterCase c;
      // A line that cannot be parsed is counted and left out, and one message at the end gives the
      // number. The code filter comes later, so the count covers the lines of all codes.
      if (!DrgMaster_ParseLine(line, &c)) {
        ++skipped;
        continue;
      }
      if (!code.isEmpty() && c.code != want) continue;
      w.DrgTab_Add(Cp949_Decode(c.code));
      // Each case goes into its month and into the year, which keeps row 18 equal to the sum of
      // the months.
      for (Sums* s : {&months[size_t(m)], &year_}) {
        ++s->count;
        s->total += c.total;
        s->claim += c.claim;
        s->copay += c.copay;
        s->days += c.days;
        s->period += c.period;
      }
      // Pending events run after every 64 counted cases, and clicks are among them. Open_Run
      // disables its button and TabStrip1_Click its tab bar around this call for that reason.
      if ((++lines & 63) == 0) QApplication::processEvents();
    }
  }
  const int64_t yv[4] = {year_.count, year_.total, year_.claim, year_.copay};
  for (int k = 0; k < 4; ++k) g.SetText(18, 3 + k, Drg_Thousands(yv[k]));
  // Guards the averages against division by zero. The average amount is an integer division: 1000
  // over 3 cases shows 333.
  if (year_.count > 0) {
    g.SetText(18, 7, Drg_Thousands(year_.total / year_.count));
    g.SetText(18, 8, QStringLiteral(" ") + Drg_Fixed2(double(year_.days) / double(year_.count)));
    g.SetText(18, 9, QStringLiteral(" ") + Drg_Fixed2(double(year_.period) / double(year_.count)));
  } else {
    g.SetText(18, 7, QString());
    g.SetText(18, 8, QStringLiteral(" 0.00"));
    g.SetText(18, 9, QStringLiteral(" 0.00"));
  }
  for (int m = 1; m <= 12; ++m) {
    const Sums& s = months[size_t(m)];
    const int r = 5 + m;
    int64_t avg = 0;
    if (s.count > 0) {
      avg = s.total / s.count;
      g.SetText(r, 8, QStringLiteral(" ") + Drg_Fixed2(double(s.days) / double(s.count)));
      g.SetText(r, 9, QStringLiteral(" ") + Drg_Fixed2(double(s.period) / double(s.count)));
    }
    // An empty month has avg 0, and Drg_Thousands turns zeros into empty text, so its cells hold
    // just a blank.
    const int64_t v[5] = {s.count, s.total, s.claim, s.copay, avg};
    for (int k = 0; k < 5; ++k) g.SetText(r, 3 + k, QStringLiteral(" ") + Drg_Thousands(v[k]));
  }
  if (skipped > 0)
    Msg_Box(QStringLiteral("DRG 자료 중 길이가 맞지 않는 %1줄은 읽지 않았습니다.").arg(skipped), vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
