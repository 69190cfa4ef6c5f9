/*
 * Lists X-ray reading reports in a grid and prints a marked range of them through a page preview.
 * A search reads the report database into the grid; a print turns the grid rows back into keys,
 * collects age, orders and reading text for them, and stores the result in the work table imsi.
 * The document is then drawn from that table alone, so writing has to succeed before drawing
 * starts. The key str01 separates one report from the next, and the running number Val20 keeps the
 * row order through the table.
 */
#include "statistics/document/doc_xray.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>

#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_preview.h"
#include "platform/print/report_layout.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/document/doc_patients.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_lookup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The exam and reading times (columns 9, 10) are untitled: a blank title, not the view's letters.
const char* const kXrayHeads[] = {"챠트번호", "환자성명", "판독의사명", "검사일자", "판독일자", "소견서No", "시작", "끝", " ", " "};

QString Xray_ReportDb() {
  // The last four characters are cut whatever they are, and the report file name takes their
  // place: "data/xray" gives "data/Xrayreport.mdb".
  const QString x = Setting_XrayDb();
  return x.left(std::max<qsizetype>(0, x.size() - 4)) + QStringLiteral("Xrayreport.mdb");
}
QString Xray_RoomDb() {
  const QString x = Setting_XrayDb();
  return x.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? x : x + QStringLiteral(".mdb");
}
// "0930" and "093015" both give "09:30"; a text shorter than four characters is shown as it is.
QString Xray_Time(const QString& hhmm) {
  const QString t = Trim(hhmm);
  return t.size() >= 4 ? t.left(2) + QLatin1Char(':') + t.mid(2, 2) : t;
}
// Searches from the bottom, so with several boxes ticked in the column the lowest one counts; def
// is returned when none is ticked.
int Xray_LastMark(const Spread& g, int col, int def) {
  for (int r = g.MaxRows(); r >= 1; --r)
    if (g.GetValue(r, col) == QStringLiteral("1")) return r;
  return def;
}

}  // namespace

void XrayList_Layout(Spread& g) {
  g.SetMaxRows(0);
  g.SetMaxCols(10);
  for (int c = 1; c <= 10; ++c) g.SetText(0, c, QString::fromUtf8(kXrayHeads[c - 1]));
  // Row -1 addresses the whole column, so rows added later by the fill get the check boxes too.
  g.SetRow(-1);
  for (int c : {7, 8}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
    g.SetColWidth(c, 4);
  }
}

// The grid is emptied before the database is opened, so a failure leaves an empty list and not the
// previous search. An empty chart number or date drops its condition, which leaves that side of
// the search open.
bool XrayList_Fill(Spread& g, const QString& chartNo, const QString& from, const QString& to,
                   const std::function<void(int, int)>& progress) {
  g.SetMaxRows(0);
  auto db = Database::Open(Xray_ReportDb(), Database::ReadOnly);
  if (!db) return false;
  // The condition 1 = 1 lets the filters below be appended with "and" in any combination. Their
  // values must join args in the same order as the question marks.
  QString sql = QStringLiteral("select ChartNO_T, Nm_T, DR_T, Ymd_T, Ymd_Doc_T, No, Tm_T, Tm_Doc_T from Report where 1 = 1");
  QVariantList args;
  if (!Trim(chartNo).isEmpty()) {
    sql += QStringLiteral(" and ChartNO_T = ?");
    args << Trim(chartNo);
  }
  if (!from.isEmpty()) {
    sql += QStringLiteral(" and Ymd_T >= ?");
    args << from;
  }
  if (!to.isEmpty()) {
    sql += QStringLiteral(" and Ymd_T <= ?");
    args << to;
  }
  sql += QStringLiteral(" order by ChartNO_T asc, Ymd_T asc, No asc");
  // The rows are gathered before the grid is touched: the progress needs their total, and a read
  // that breaks off halfway shows no partial list.
  std::vector<QStringList> rows;
  {
    Query q(*db, sql);
    if (!q.Ok()) return false;
    q.BindAll(args);
    while (q.Next()) {
      QStringList r;
      for (int i = 0; i < 8; ++i) r << Trim(q.Value(i).toString());
      rows.push_back(r);
    }
    if (q.Error().Failed()) return false;
  }
  Spread::Batch batch(&g);
  for (size_t i = 0; i < rows.size(); ++i) {
    const QStringList& v = rows[i];
    const int r = int(i) + 1;
    g.SetMaxRows(r);
    g.SetText(r, 1, v[0]);
    g.SetText(r, 2, v[1]);
    g.SetText(r, 3, v[2]);
    g.SetText(r, 4, Doc_DateShown(v[3]));
    g.SetText(r, 5, Doc_DateShown(v[4]));
    g.SetText(r, 6, v[5]);
    g.SetText(r, 9, Xray_Time(v[6]));
    g.SetText(r, 10, Xray_Time(v[7]));
    // Progress is a percentage of the rows: three rows report 33, 66 and 100. The closing call
    // with 0, 0 resets the display.
    if (progress) progress(100, int((i + 1) * 100 / rows.size()));
  }
  if (progress) progress(0, 0);
  return true;
}

// Full years between two yyyymmdd numbers: their difference divided by 10000, fraction dropped.
// Born 19800311, on 20240310 the difference is 439999, giving 43; a day later it is 440000, giving
// 44. A date that is not eight characters long is replaced by today, and a number without a valid
// birth date gives an empty text.
QString Tbl_AgeYears(const QString& date, const QString& jumin) {
  QString d = date;
  if (d.size() != 8) d = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  const QString no = Trim(jumin);
  // The third digit is the tens digit of the month, so 3 or 5 cannot belong to a birth date.
  if (no.mid(2, 1) == QStringLiteral("3") || no.mid(2, 1) == QStringLiteral("5")) return {};
  const QString birth = QString::number(Jumin_Century(no)) + no.left(6);
  if (no.size() < 6 || !QDate::fromString(birth, QStringLiteral("yyyyMMdd")).isValid()) return {};
  return QString::number((d.toLongLong() - birth.toLongLong()) / 10000);
}

// Turns the grid rows from start mark to end mark into print rows of four kinds: 1 patient, 2
// dates and reader, 3 orders, 4 reading text. Without marks the whole grid is taken; a start mark
// below the end mark gives nothing. A database that does not open only leaves its part blank.
std::vector<XrayWorkRow> XrayList_WorkRows(const Spread& g) {
  std::vector<XrayWorkRow> out;
  if (g.MaxRows() < 1) return out;
  const int first = Xray_LastMark(g, 7, 1), last = Xray_LastMark(g, 8, g.MaxRows());
  auto reports = Database::Open(Xray_ReportDb(), Database::ReadOnly);
  auto room = Database::Open(Xray_RoomDb(), Database::ReadOnly);
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  int val = 0;
  for (int r = first; r <= last; ++r) {
    const QString chart = Trim(g.GetText(r, 1));
    const QString ymd = Trim(g.GetText(r, 4)).remove(QLatin1Char('-'));
    const int no = int(Val(g.GetText(r, 6)));
    // Chart number, date and report number of at least two digits form the key: chart 1024,
    // 2024-03-10, number 5 gives "10242024031005". The drawing starts a new page where it changes.
    const QString key = chart + ymd + QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0'));
    // val runs on across all reports, so sorting by it later restores exactly this sequence.
    auto add = [&](int sep, const QString& a, const QString& b, const QString& c, const QString& memo) {
      out.push_back({key, sep, a, b, c, memo, ++val});
    };
    // The lookup leaves its result in the shared Tbl_Lookup, so Id is read only after a successful
    // find. The age is that of today, not of the examination date.
    const QString age = Tbl_Person_Find(chart) ? Tbl_AgeYears(today, Tbl_Lookup.Id) : QString();
    add(1, chart, Trim(g.GetText(r, 2)), age, {});
    add(2, Trim(g.GetText(r, 4)) + QLatin1Char(' ') + Trim(g.GetText(r, 9)),
        Trim(g.GetText(r, 5)) + QLatin1Char(' ') + Trim(g.GetText(r, 10)), Trim(g.GetText(r, 3)), {});
    QStringList orders;
    if (room) {
      Query q(*room, QStringLiteral("select NM from lab_list where ltrim(chtno) = ? and ymd = ? order by No"));
      if (q.Ok()) {
        q.BindAll({chart, ymd});
        while (q.Next()) orders << Trim(q.Value(0).toString());
      }
    }
    // One empty entry keeps the ORDER line on the page when there are no orders.
    if (orders.isEmpty()) orders << QString();
    // Two orders share a row and only the first row carries the caption: A, B, C become "ORDER",
    // A, B and then an empty caption, C and an empty cell.
    for (int i = 0; i < orders.size(); i += 2)
      add(3, i == 0 ? QStringLiteral("ORDER") : QString(), orders[i], i + 1 < orders.size() ? orders[i + 1] : QString(), {});
    QString text;
    if (reports) {
      Query q(*reports, QStringLiteral("select Tx1 from Report where ChartNO_T = ? and Ymd_T = ? and No = ?"));
      if (q.Ok()) {
        q.BindAll({chart, ymd, no});
        if (q.Next()) text = Trim(q.Value(0).toString());
      }
    }
    add(4, {}, {}, {}, text);
  }
  return out;
}

// Replaces the contents of the work table. The old rows are deleted before the transaction begins,
// so a failed insert rolls back to an empty table and not to the previous print.
bool XrayList_WriteWork(const std::vector<XrayWorkRow>& rows) {
  auto db = Database::Open(Tbl_TempReportDb, Database::ReadWrite);
  if (!db) return false;
  // a work table of an older installation gets the columns this print writes
  const QStringList have = db->Columns(QStringLiteral("imsi"));
  if (have.isEmpty()) return false;
  for (const auto& [col, type] : {std::pair{"str04", "TEXT"}, {"Sep", "INTEGER"}, {"Val20", "INTEGER"}}) {
    if (have.contains(QString::fromLatin1(col), Qt::CaseInsensitive)) continue;
    if (!db->Exec(QStringLiteral("alter table imsi add column ") + Db_QuoteName(QString::fromLatin1(col)) + QLatin1Char(' ') +
                  QString::fromLatin1(type)))
      return false;
  }
  if (!db->Exec(QStringLiteral("delete from imsi"))) return false;
  if (!db->Begin()) return false;
  for (const XrayWorkRow& w : rows) {
    bool ok = false;
    switch (w.sep) {
      case 1:
      case 2:
      case 3:
        ok = db->Exec(QStringLiteral("insert into imsi (str01, Sep, str02, str03, str04, Val20) values (?, ?, ?, ?, ?, ?)"),
                      {w.str01, w.sep, w.str02, w.str03, w.str04, w.val20});
        break;
      // The reading text goes to Memo01, while the other kinds fill str02 to str04; the drawing
      // reads the same columns by kind.
      default:
        ok = db->Exec(QStringLiteral("insert into imsi (str01, Sep, Memo01, Val20) values (?, ?, ?, ?)"),
                      {w.str01, w.sep, w.memo01, w.val20});
    }
    if (!ok) {
      db->Rollback();
      return false;
    }
  }
  if (!db->Commit()) {
    db->Rollback();
    return false;
  }
  return true;
}

// Draws the work table onto pages that repeat the fixed layout items. The result is built in a
// local document and handed over at the end, so *doc stays unchanged on failure; err can be filled
// only by the loading of the layout.
bool XrayList_Document(PageDocument* doc, QString* err) {
  ReportLayout layout;
  if (!Report_Load(Tbl_XrayReportRpt, &layout, err)) return false;
  auto db = Database::Open(Tbl_TempReportDb, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select str01, Sep, str02, str03, str04, Memo01 from imsi order by Val20"));
  if (!q.Ok()) return false;
  // the body starts under the layout's items; lines of 10.5 points in twips
  constexpr double kTop = 2600, kLine = 320, kLeft = 400;
  PageDocument d;
  Report_Fill(layout, {}, &d);
  double y = kTop;
  QString key;
  bool first = true;
  auto line = [&](const QString& text, bool bold) {
    // The space is checked before drawing, so a line that would pass the printable height moves
    // whole to a new page.
    if (y + kLine > d.PrintableHeight()) {
      d.NewPage();
      PageDocument fixed;
      Report_Fill(layout, {}, &fixed);
      for (PrintStep s : fixed.Steps()) {
        // The layout is filled into a document of its own, so its steps need the number of the
        // current last page before they are added.
        s.page = d.PageCount();
        d.Add(s);
      }
      y = kTop;
    }
    PrintStep s;
    s.kind = PrintStep::Text;
    s.x = kLeft;
    s.y = y;
    s.text = text;
    s.font.size = 10.5;
    s.font.bold = bold;
    s.page = d.PageCount();
    d.Add(s);
    y += kLine;
  };
  while (q.Next()) {
    const QString k = q.Value(0).toString();
    // A new key starts a new page; the first report is exempt, as the document already has a page
    // with the layout on it.
    if (k != key && !first) {
      d.NewPage();
      PageDocument fixed;
      Report_Fill(layout, {}, &fixed);
      for (PrintStep s : fixed.Steps()) {
        s.page = d.PageCount();
        d.Add(s);
      }
      y = kTop;
    }
    first = false;
    key = k;
    const QString a = q.Value(2).toString(), b = q.Value(3).toString(), c = q.Value(4).toString();
    switch (q.Value(1).toInt()) {
      case 1: line(QStringLiteral("챠트번호 : ") + a + QStringLiteral("    성명 : ") + b + QStringLiteral("    나이 : ") + c, true); break;
      case 2: line(QStringLiteral("검사일시 : ") + a + QStringLiteral("    판독일시 : ") + b + QStringLiteral("    판독의 : ") + c, false); break;
      // Padding to 8 and 30 characters aligns the orders in columns. A longer name is not cut but
      // pushes the second order to the right.
      case 3: line(a.leftJustified(8, QLatin1Char(' ')) + b.leftJustified(30, QLatin1Char(' ')) + c, false); break;
      default:
        y += kLine / 2;
        // Empty lines inside the text are kept as blank lines, and the carriage return of a CR LF
        // pair is removed so that it is not drawn.
        for (const QString& t : q.Value(5).toString().split(QLatin1Char('\n'))) line(QString(t).remove(QLatin1Char('\r')), false);
    }
  }
  *doc = d;
  return true;
}

void XrayReport_Search(FrmTbl1& w) {
  auto date = [](const QDateEdit* e) {
    // A picker standing at its minimum date means no limit, passed on as an empty text.
    return e->date() == e->minimumDate() ? QString() : e->date().toString(QStringLiteral("yyyyMMdd"));
  };
  XrayList_Fill(*w.SpTbl3, w.SMask3->text(), date(w.SDate3[0]), date(w.SDate3[1]), [&w](int max, int value) {
    w.Prgtbl->setMaximum(100);
    w.Prgtbl->setValue(max > 0 ? std::min(value, 100) : 0);
  });
}

void XrayReport_Print(FrmTbl1& w) {
  if (w.SpTbl3->MaxRows() < 1) return;
  if (!Report_Exists(Tbl_XrayReportRpt)) {
    Msg_Box(Msg_Lines(QStringLiteral("레포트 파일이 존재하지 않습니다.[][]파일경로 :")) + Tbl_XrayReportRpt, vbOKOnly,
            QStringLiteral("에러.."));
    return;
  }
  if (!File_Exists(Tbl_TempReportDb)) {
    Msg_Box(Msg_Lines(QStringLiteral("레포트 출력 임시파일이 존재하지 않습니다.[][]파일경로 :")) + Tbl_TempReportDb, vbOKOnly,
            QStringLiteral("에러.."));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = XrayList_WriteWork(XrayList_WorkRows(*w.SpTbl3));
  PageDocument doc;
  QString err;
  // Nothing is drawn unless the rows were written, so rows left from an earlier print cannot
  // appear in the preview.
  const bool drawn = written && XrayList_Document(&doc, &err);
  // The wait cursor ends before the modal preview opens; otherwise it would stay while the user
  // works in it.
  QApplication::restoreOverrideCursor();
  if (!drawn) return;
  PagePreview preview(doc, QStringLiteral("판독소견서"), &w);
  Show_Modal(&preview);
}

}  // namespace qel
