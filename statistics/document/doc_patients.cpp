#include "statistics/document/doc_patients.h"

#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

namespace {

const char* const kDocPatHeads[DocPat_Cols] = {"챠트번호", "이    름", "총내원일수", "출력시작일",
                                               "출력종료일", "시작",     "끝",         "개인출력"};

QString DocPat_YearDb(const QString& year) { return Tbl_DbListPrefix + year + QStringLiteral(".mdb"); }

// The row whose trimmed column 1 is the chart number, from the top; 0 when none.
int DocPat_Find(const Spread& g, const QString& chartNo) {
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (Trim(g.GetText(r, 1)) == chartNo) return r;
  return 0;
}

}  // namespace

void Doc_PatientGrid_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  g.SetMaxCols(DocPat_Cols);
  for (int c = 1; c <= DocPat_Cols; ++c) g.SetText(0, c, QString::fromUtf8(kDocPatHeads[c - 1]));
  g.SetRow(-1);
  for (int c : {6, 7}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
    g.SetColWidth(c, 4);
  }
  g.SetCol(8);
  g.SetCellType(CellType::Button);
  g.SetTypeButtonText(QStringLiteral("출  력"));
  const double widths[] = {10, 12, 9, 11, 11};
  for (int c = 1; c <= 5; ++c) g.SetColWidth(c, widths[c - 1]);
  g.SetColWidth(8, 8);
}

int Doc_PatientRow_Add(Spread& g, const QString& chartNo, const QString& name) {
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  g.SetText(r, 1, chartNo);
  g.SetText(r, 2, name);
  return r;
}

QString Doc_DateShown(const QString& ymd) {
  const QString d = Trim(ymd);
  if (d.size() < 8) return d;
  return d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2);
}

std::vector<DocYearRange> Doc_YearRanges(const QString& from, const QString& to) {
  std::vector<DocYearRange> out;
  const int y1 = int(Val(from.left(4))), y2 = int(Val(to.left(4)));
  if (y1 > y2) return out;
  if (y1 == y2) {
    out.push_back({from.left(4), from, to});
    return out;
  }
  for (int y = y1; y <= y2; ++y) {
    const QString year = QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
    out.push_back({year, y == y1 ? from : year + QStringLiteral("0101"), y == y2 ? to : year + QStringLiteral("1231")});
  }
  return out;
}

bool Doc_Patient_Search(Spread& g, const TblPeriod& p, const DocFilters& f,
                        const std::function<void(int, int)>& progress) {
  g.SetMaxRows(0);
  if (Val(p.FromYear) > Val(p.ToYear)) {
    Msg_Box(QStringLiteral("기간입력오류! 검색기간을 확인하세요."), vbOKOnly);
    return false;
  }
  const bool multiYear = Val(p.ToYear) > Val(p.FromYear);
  for (const DocYearRange& y : Doc_YearRanges(p.FromYear + p.FromMonth + p.FromDay, p.ToYear + p.ToMonth + p.ToDay)) {
    const QString db = DocPat_YearDb(y.year);
    if (!File_Exists(db)) continue;
    QString where = QStringLiteral(" ymd between ? and ?");
    QVariantList args{y.from, y.to};
    const QString chart = Trim(f.chartNo);
    if (!chart.isEmpty()) {
      where += QStringLiteral(" and code = ?");
      args << chart;
    }
    const std::pair<const char*, const std::optional<int>*> filters[] = {
        {" and gb2 = ?", &f.dept}, {" and gb5 = ?", &f.room}, {" and gb1 = ?", &f.cls},
        {" and tn1 = ?", &f.kind}, {" and gb3 = ?", &f.special}};
    for (const auto& [sql, value] : filters)
      if (value->has_value()) {
        where += QString::fromLatin1(sql);
        args << **value;
      }
    Doc_Patient_Load(g, db, where, args, multiYear, progress);
  }
  return true;
}

void Doc_Patient_Load(Spread& g, const QString& dbPath, const QString& where, const QVariantList& args,
                      bool multiYear, const std::function<void(int, int)>& progress) {
  struct Found {
    QString code, nm, minYmd, maxYmd;
    qint64 count = 0;
  };
  std::vector<Found> rows;
  {
    auto db = Database::Open(dbPath, Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("select code, nm, min(ymd) as minymd, max(ymd) as maxymd, count(code) as cntcode"
                                " from list where") +
                     where + QStringLiteral(" and totprice > 0 group by code, nm order by code asc"));
    if (!q.Ok()) return;
    q.BindAll(args);
    while (q.Next())
      rows.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString()),
                      Trim(q.Value(3).toString()), q.Value(4).toLongLong()});
    // a read that fails midway keeps what it read before, as the rows added so far stay
  }
  if (rows.empty()) return;
  if (progress) progress(int(rows.size()), 0);
  Spread::Batch batch(&g);
  int done = 0;
  for (const Found& f : rows) {
    const int r = multiYear ? DocPat_Find(g, f.code) : 0;
    if (r > 0) {
      g.SetText(r, 3, QString::number(qint64(Val(g.GetText(r, 3))) + f.count));
      g.SetText(r, 5, Doc_DateShown(f.maxYmd));
    } else {
      const int n = Doc_PatientRow_Add(g, f.code, f.nm);
      g.SetText(n, 3, QString::number(f.count));
      g.SetText(n, 4, Doc_DateShown(f.minYmd));
      g.SetText(n, 5, Doc_DateShown(f.maxYmd));
    }
    if (progress) progress(int(rows.size()), ++done);
  }
  if (progress) progress(0, 0);
}

void Usage_ChartList_Fill(Spread& perPatient, Spread& list, const QString& from, const QString& to,
                          std::optional<int> cls, const std::function<void(int, int)>& progress) {
  if (perPatient.MaxRows() < 1) return;
  Tbl_SpSort(perPatient, 1, 1, 1, perPatient.MaxRows(), 1, perPatient.MaxCols());
  list.SetMaxRows(0);
  const std::vector<DocYearRange> years = Doc_YearRanges(from, to);
  const bool multiYear = years.size() > 1;
  const int total = perPatient.MaxRows();
  if (progress) progress(total, 0);
  QString previous;
  for (int p = 1; p <= total; ++p) {
    const QString chart = Trim(perPatient.GetText(p, 1));
    if (chart != previous) {
      previous = chart;
      const int row = Doc_PatientRow_Add(list, chart, perPatient.GetText(p, 2));
      for (const DocYearRange& y : years) {
        const QString db = DocPat_YearDb(y.year);
        if (!File_Exists(db)) continue;
        auto conn = Database::Open(db, Database::ReadOnly);
        if (!conn) continue;
        QString sql = QStringLiteral("select min(ymd) as minymd, max(ymd) as maxymd, count(code) as cntcode from list"
                                     " where ymd between ? and ? and code = ?");
        QVariantList args{y.from, y.to, chart};
        if (cls) {
          sql += QStringLiteral(" and gb1 = ?");
          args << *cls;
        }
        sql += QStringLiteral(" group by code, nm order by code asc");
        Query q(*conn, sql);
        if (!q.Ok()) continue;
        q.BindAll(args);
        while (q.Next()) {
          const qint64 count = q.Value(2).toLongLong();
          if (multiYear && !Trim(list.GetText(row, 3)).isEmpty()) {
            list.SetText(row, 3, QString::number(qint64(Val(list.GetText(row, 3))) + count));
            list.SetText(row, 5, Doc_DateShown(q.Value(1).toString()));
          } else {
            list.SetText(row, 3, QString::number(count));
            list.SetText(row, 4, Doc_DateShown(q.Value(0).toString()));
            list.SetText(row, 5, Doc_DateShown(q.Value(1).toString()));
          }
        }
      }
    }
    if (progress) progress(total, p);
  }
  if (progress) progress(0, 0);
}

}  // namespace qel
