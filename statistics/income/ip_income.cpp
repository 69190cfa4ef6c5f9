// The inpatient income of tab 5: the month's inpatient receipts by consulting room and insurance kind,
// five measures in hidden blocks, one shown by the measure tab.
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTabBar>
#include <map>
#include <utility>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_dates.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"

namespace qel {

namespace {

int IpIncome_Col(int gb1) {
  if (gb1 == 6) return 4;
  if (gb1 == 7) return 5;
  if (gb1 >= 8 && gb1 <= 11) return 6;
  if (gb1 == 13) return 7;
  if (gb1 == 15) return 8;
  return 9;
}
// A stay as its receipts name it: the chart number and the first day of the period.
QString IpIncome_Stay(const QString& hpno, const QString& hseday) { return Trim(hpno) + QLatin1Char('|') + Trim(hseday).left(10); }
int IpIncome_Row(int gb5) { return gb5 >= 1 && gb5 <= 10 ? 5 + gb5 : 16; }

void IpIncome_Add(Spread& g, int r, int c, int64_t n) {
  g.SetText(r, c, QString::number(int64_t(Tbl_CellNumber(g.GetText(r, c))) + n));
}

}  // namespace

void IpIncome_Show(FrmTbl4& w) {
  Spread& g = *w.spIP;
  const int index = w.TabStrip2->currentIndex() >= 0 && w.TabStrip2->currentIndex() < 5 ? w.TabStrip2->currentIndex() + 1 : 0;
  g.SetText(4, 6, QStringLiteral("환자 종류별 의료 수익 - ") + w.TabStrip2->tabText(w.TabStrip2->currentIndex()));
  for (int r = 6; r <= 17; ++r)
    for (int c = 3; c <= 9; ++c) g.SetText(r, c, g.GetText(r, c + 10 * index));
}

void IpIncome_Report(FrmTbl4& w) {
  Spread& g = *w.spIP;
  w.Prgtbl->setValue(0);
  g.ClearRange(6, 3, g.MaxRows(), g.MaxCols(), true);
  const QString yyyy = w.YearText(), mm = w.MonthText();
  const int16_t days = Tbl_MonthDays(yyyy + mm + QStringLiteral("01"));
  const QString first = yyyy + mm + QStringLiteral("01");
  const QString last = yyyy + mm + QStringLiteral("%1").arg(days, 2, 10, QLatin1Char('0'));
  g.SetText(2, 2, QStringLiteral("  입원 수입 현황   ( ") + yyyy + QStringLiteral("년 ") + mm + QStringLiteral("월 )"));
  auto rdb = Database::Open(Tbl_SetupName_Read(249) + QStringLiteral(".mdb"), Database::ReadOnly);
  auto ldb = Database::Open(Tbl_SetupName_Read(28) + yyyy + QStringLiteral(".mdb"), Database::ReadOnly);
  if (rdb && ldb) {
    // dates are compared as yyyymmdd texts, whichever way the receipt stored them
    Query q(*rdb, QStringLiteral(
                      "SELECT hdate, hcount, hno, hpno, hseday, bno, bval FROM incmnh LEFT JOIN incmnb "
                      "ON incmnh.hcount = incmnb.bcount AND incmnh.hdate = incmnb.bdate "
                      "WHERE replace(hdate, '-', '') >= ? AND replace(hdate, '-', '') <= ? AND substr(incmnh.hno, 1, 2) <> '1^' "
                      "AND bno IN (16, 17, 18, 35, 41, 134, 135, 233, 314) ORDER BY hdate, hcount, bno"));
    q.BindAll({first, last});
    struct Item {
      QString date, hno, hpno, hseday;
      int count, bno;
      int64_t val;
    };
    std::vector<Item> items;
    while (q.Next())
      items.push_back({q.Value(0).toString(), q.Value(2).toString(), Trim(q.Value(3).toString()), q.Value(4).toString(),
                       q.Value(1).toInt(), q.Value(5).toInt(), int64_t(Val(q.Value(6).toString()))});
    // a group-priced stay's money is its DRG bill's: the share and claim of the stay are counted once,
    // from the DRG receipt ("3^") saved last for it; every other receipt of that stay (the ward's, an
    // earlier DRG bill) counts only what it received
    std::map<QString, std::pair<QString, int>> drgBill;
    Query drg(*rdb, QStringLiteral("SELECT hpno, hseday, replace(hdate, '-', ''), hcount FROM incmnh WHERE trim(hno) LIKE '3^%'"));
    while (drg.Next()) {
      const QString stay = IpIncome_Stay(drg.Value(0).toString(), drg.Value(1).toString());
      const std::pair<QString, int> at{drg.Value(2).toString(), drg.Value(3).toInt()};
      auto it = drgBill.find(stay);
      if (it == drgBill.end() || it->second < at) drgBill[stay] = at;
    }
    Query visit(*ldb, QStringLiteral("SELECT gb1, gb5 FROM list WHERE key = ?"));
    int64_t total = 0, copay = 0, claim = 0;
    QString receipt;
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& x = items[i];
      const QString id = x.date + QLatin1Char('^') + QString::number(x.count);
      // a receipt without its closing item leaves nothing behind for the next one
      if (id != receipt) {
        receipt = id;
        total = copay = claim = 0;
      }
      // the DRG bill's receipts ("3^") are stored with the ward's current items: counted here once, as
      // the DRG income reads the claim's master files and no receipt
      const bool second = x.hno.startsWith(QLatin1String("2^")) || x.hno.startsWith(QLatin1String("3^"));
      // the closing item ends a receipt; its amount received may be below 0 (a refund of deposits)
      bool closing = false;
      int64_t received = 0;
      if (!second) {
        if (x.bno == 16) total = x.val;
        else if (x.bno == 17) copay = x.val;
        else if (x.bno == 18) claim = x.val;
        else if (x.bno == 41) received = x.val, closing = true;
      } else {
        if (x.bno == 134) copay = x.val;
        else if (x.bno == 135) claim = x.val;
        else if (x.bno == 314) {
          received = x.val, closing = true;
          total = copay + claim;
        }
      }
      if (closing) {
        const auto bill = drgBill.find(IpIncome_Stay(x.hpno, x.hseday));
        if (bill != drgBill.end() && bill->second != std::pair<QString, int>{QString(x.date).remove(QLatin1Char('-')), x.count})
          total = copay = claim = 0;
        const QString end = x.hseday.mid(11);
        if (end.size() == 10) {
          const QString key = end.left(4) + end.mid(5, 2) + end.mid(8, 2) + x.hpno;
          visit.Reset();
          visit.BindAll({key});
          if (visit.Next()) {
            const int c = IpIncome_Col(visit.Value(0).toInt()), r = IpIncome_Row(visit.Value(1).toInt());
            const int64_t m[5] = {received + claim, total, copay, claim, received};
            for (int k = 0; k < 5; ++k) IpIncome_Add(g, r, c + 10 * (k + 1), m[k]);
          }
        }
        total = copay = claim = 0;
      }
      w.Prgtbl->setValue(int((i + 1) * 100 / items.size()));
      QApplication::processEvents();
    }
  }
  for (int block = 1; block <= 5; ++block) {
    const int16_t c1 = int16_t(3 + 10 * block);
    Tbl_SpColSum(g, 6, c1, 16, int16_t(c1 + 6), 17);
    Tbl_SpRowSum(g, 6, int16_t(c1 + 1), 17, int16_t(c1 + 6), c1);
  }
  IpIncome_Show(w);
  w.Prgtbl->setValue(0);
  Msg_Box(QStringLiteral("완료"), vbInformation, QStringLiteral("확인"));
}

}  // namespace qel
