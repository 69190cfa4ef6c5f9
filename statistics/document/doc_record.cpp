/*
 * Reads a patient's chart for a period into a DocRecord, lays it out on a spreadsheet form and
 * prints it, one patient after another. Doc_Record_Print drives this: for each grid row it resets
 * the form, then calls ChartRecord_Read, ChartRecord_Layout and Grid_Print in that order. Reading
 * and layout meet only in the DocRecord and the options, so the databases are done with before the
 * sheet is touched. A missing database leaves its part of the record empty, while a missing
 * patient ends the read. During layout the sheet's last row is the writing position that the
 * layout functions share, and the frames to draw are collected beside it.
 */
#include "statistics/document/doc_record.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_form.h"
#include "statistics/document/doc_lists.h"
#include "statistics/document/doc_patients.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// --- reading ---------------------------------------------------------------------------------------

QString DocRec_Text(const Query& q, const QString& name) { return Trim(q.Value(name).toString()); }
// Slip, diagnosis and examination rows hold numbered columns; "code" with 3 reads code3.
QString DocRec_Field(const Query& q, const char* name, int n) {
  return Trim(q.Value(QString::fromLatin1(name) + QString::number(n)).toString());
}

// A dose or day count as the record shows it: no trailing zeros.
QString DocRec_Number(const QVariant& v) {
  // A blank value stays blank on paper, while a stored 0 is shown as "0".
  if (v.isNull() || Trim(v.toString()).isEmpty()) return QString();
  // Seven digits hide the rounding of the float step: 0.1 stays "0.1" and 1.50 becomes "1.5".
  return QString::number(double(float(v.toDouble())), 'g', 7);
}

// An empty path turns into ".mdb" here, so callers whose path may be unset test the setting itself
// as well.
QString DocRec_WithMdb(const QString& path) {
  const QString p = Trim(path);
  return p.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? p : p + QStringLiteral(".mdb");
}

// The settings' captions over a row's values nm<first>.. as (caption, value).
std::vector<std::pair<QString, QString>> DocRec_Captions(const Query& q, int setting, int first, int count,
                                                         bool stopAtEmptyValue, bool stopAtEmptyCaption) {
  // Caption setting + i belongs to column nm<first + i>; with 61 and 11, caption 61 stands over
  // nm11. With both stop flags off the result has exactly count entries, blanks included, which
  // keeps every item in its fixed column.
  std::vector<std::pair<QString, QString>> items;
  for (int i = 0; i < count; ++i) {
    const QString caption = Trim(Setup_Ary(setting + i));
    const QString value = DocRec_Field(q, "nm", first + i);
    if (stopAtEmptyCaption && caption.isEmpty()) break;
    if (stopAtEmptyValue && value.isEmpty()) break;
    items.emplace_back(caption, value);
  }
  return items;
}

void DocRec_Patient(DocRecord& rec, const QString& chartNo) {
  auto db = Database::Open(DocRec_WithMdb(Db_Person), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from person where code = ?"));
  if (!q.Ok()) return;
  q.Bind(1, chartNo);
  if (!q.Next()) return;
  // Set only once the row has been read. ChartRecord_Read stops when it is still false.
  rec.found = true;
  const QString code = DocRec_Text(q, QStringLiteral("Code"));
  // The code is shown in two parts: "12345678" becomes "123456-78". A short code is padded to six
  // first, so the dash stays in place.
  rec.chartNo = code.left(6).leftJustified(6, QLatin1Char(' ')) + QLatin1Char('-') + code.mid(6);
  rec.name = DocRec_Text(q, QStringLiteral("Nm"));
  rec.regDate = Doc_DateShown(DocRec_Text(q, QStringLiteral("YMD")));
  const QString id = DocRec_Text(q, QStringLiteral("id"));
  rec.id = id.left(6) + QLatin1Char('-') + id.mid(6);
  rec.guardian = DocRec_Text(q, QStringLiteral("pnm5"));
  rec.tel = DocRec_Text(q, QStringLiteral("tel"));
  rec.address = DocRec_Text(q, QStringLiteral("addr1")) + DocRec_Text(q, QStringLiteral("addr2"));
}

void DocRec_History(DocRecord& rec, const QString& chartNo) {
  auto db = Database::Open(DocRec_WithMdb(Db_Past), Database::ReadOnly);
  if (!db) return;
  // The whole history is read, whatever period is being printed.
  Query q(*db, QStringLiteral("select nae from history where code = ? order by ymd asc, no asc"));
  if (!q.Ok()) return;
  q.Bind(1, chartNo);
  while (q.Next()) rec.history << Trim(q.Value(0).toString());
}

// The outside prescription's issue number of a visit; "" when there is none or no database.
QString DocRec_PsLine(const QString& yymm, const QString& chartNo, const QString& ymd) {
  const QString path = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
  // The setting is tested apart from the path, because an empty setting would still give a file
  // name such as "2403.mdb".
  if (Setting_PrescriptionDb().isEmpty() || !File_Exists(path)) return {};
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return {};
  Query q(*db, QStringLiteral("select ymd, seq from pshead where chtno = ? and ymd = ?"));
  if (!q.Ok()) return {};
  q.BindAll({chartNo, ymd});
  if (!q.Next()) return {};
  return QStringLiteral("※처방전교부번호 : ") + Trim(q.Value(0).toString()) + QLatin1Char('-') + Trim(q.Value(1).toString());
}

// The medical-aid treatment confirmation of a visit; "" when there is none or no database.
QString DocRec_ConfirmLine(const QString& chartNo, const QString& ymd) {
  const QString path = Tbl_DataFolder + QStringLiteral("M3Approval.mdb");
  if (!File_Exists(path)) return {};
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return {};
  Query q(*db, QStringLiteral("select Ret_cfhcCfrNO, TJCode from M3Approval where code = ? and ymd = ?"));
  if (!q.Ok()) return {};
  q.BindAll({chartNo, ymd});
  if (!q.Next()) return {};
  QString line = QStringLiteral("진료확인번호 : ") + Trim(q.Value(0).toString());
  const QString tj = Trim(q.Value(1).toString());
  if (!tj.isEmpty()) line += QStringLiteral("   본인부담구분코드 : ") + tj;
  // The code is added only when there is one, and the finished line is held to 80 characters.
  return line.left(80);
}

void DocRec_Exams(DocVisit& v, const QString& chartNo, const DocRecordOptions& o) {
  if (!o.basic && !o.sides) return;
  const QString base = Trim(Db_LabEtc);
  // Yearly files carry the year of the visit, as in base + "2024.mdb". The rows are then taken for
  // the visit's own date, unlike PosRec_Basic, which also looks back to earlier dates.
  const QString path = Setting_LabEtcYearlyOn() ? base + v.ymd.left(4) + QStringLiteral(".mdb")
                                                                     : DocRec_WithMdb(base);
  if (base.isEmpty() || !File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from labetc where code = ? and ymd = ? order by sw asc"));
  if (!q.Ok()) return;
  q.BindAll({chartNo, v.ymd});
  const QString basic = QStringLiteral("기"), left = QStringLiteral("좌"), right = QStringLiteral("우");
  while (q.Next()) {
    const QString sw = DocRec_Text(q, QStringLiteral("sw"));
    // The basic kind follows o.basic and the left and right kinds follow o.sides; a row of any
    // other kind is dropped.
    if (!(sw == basic ? o.basic : (sw == left || sw == right) ? o.sides : false)) continue;
    DocExam e;
    e.kind = sw;
    if (sw == basic) {
      bool any = false;
      // A basic row whose twenty values are all blank is left out, so no empty block is printed
      // for it.
      for (int n = 1; n <= 20 && !any; ++n) any = !DocRec_Field(q, "nm", n).isEmpty();
      if (!any) continue;
      // The captions decide the length here: the list ends at the first empty caption, but a blank
      // value under a caption is kept.
      e.groups.push_back(DocRec_Captions(q, 51, 1, 10, false, true));
      // The second ten need both a value and a caption at item 11, and this group ends at the
      // first blank of either.
      if (!DocRec_Field(q, "nm", 11).isEmpty() && !Trim(Setup_Ary(61)).isEmpty())  // 기본검사 항목11
        e.groups.push_back(DocRec_Captions(q, 61, 11, 10, true, true));
    } else {
      // Left and right rows take all ten columns, blanks included. The second ten appear if at
      // least one of nm11 to nm20 is filled.
      e.groups.push_back(DocRec_Captions(q, 171, 1, 10, false, false));
      bool second = false;
      for (int n = 11; n <= 20 && !second; ++n) second = !DocRec_Field(q, "nm", n).isEmpty();
      if (second) e.groups.push_back(DocRec_Captions(q, 181, 11, 10, false, false));
    }
    v.exams.push_back(std::move(e));
  }
}

void DocRec_Labs(DocVisit& v, const QString& chartNo) {
  const QString path = DocRec_WithMdb(Db_Lab);
  if (Trim(Db_Lab).isEmpty() || !File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  // The order by g and no is the print order, since the layout takes the lines as they come. A
  // nonzero h marks a group line.
  Query q(*db, QStringLiteral("select nm, kulga, h from lab_list where chtno = ? and ymd = ? order by g asc, no asc"));
  if (!q.Ok()) return;
  q.BindAll({chartNo, v.ymd});
  while (q.Next())
    v.labs.push_back({q.Value(2).toInt() != 0, Trim(q.Value(0).toString()), Trim(q.Value(1).toString())});
}

// The printed order lines of a page: from line 1 to the first empty code.
std::vector<DocOrder> DocRec_Orders(const Query& q, bool full) {
  std::vector<DocOrder> out;
  for (int n = 1; n <= 30; ++n) {
    const QString code = DocRec_Field(q, "code", n);
    if (code.isEmpty()) break;
    const int sw = q.Value(QStringLiteral("sw%1").arg(n)).toInt();
    // Without o.full, codes ending in "+" or "-" and lines with sw 1 are skipped, but reading goes
    // on: A, B+, C prints A and C. An empty code, in contrast, ends the page.
    if (!full && (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) || sw == 1)) continue;
    out.push_back({code, DocRec_Field(q, "nm", n), DocRec_Number(q.Value(QStringLiteral("dos%1").arg(n))),
                   DocRec_Number(q.Value(QStringLiteral("day%1").arg(n))), DocRec_Field(q, "yb", n)});
  }
  return out;
}

// Reads one month from its chart database. Symptoms are collected before the slip pages because
// each visit picks its lines up by date when it is created. Diagnoses use two sources, each giving
// a block of its own.
void DocRec_Month(DocMonth& m, const QString& yymm, const QString& chartNo, const QString& from,
                  const QString& to, const QString& disFrom, const QString& disTo, const DocRecordOptions& o) {
  const QString path = Tbl_DbChartPrefix + yymm + QStringLiteral(".mdb");
  // a month without its chart database is passed over, as every period search does
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  const QString dateTitle = o.disDate ? QStringLiteral("병명개시일 : ") : QString();
  // Compares the four digits as text, which works because both sides have the same length. "2403"
  // passes, while "0706" and "9912" do not.
  if (yymm >= QStringLiteral("0707") && yymm < QStringLiteral("8000")) {
    Query q(*db, QStringLiteral("select * from disday where code = ? and ymd between ? and ? order by key asc"));
    if (q.Ok()) {
      // The dated diagnoses have their own period, disFrom to disTo, apart from the visit dates.
      q.BindAll({chartNo, disFrom, disTo});
      DocDiagBlock b{m.month, {}};
      // Each code is listed once per month, with the date of the first row in key order that has
      // it. If J00 stands in the rows of the 3rd and the 10th, the 3rd is shown. Codes are put in
      // upper case first, so "j00" and "J00" count as one.
      QSet<QString> seen;
      while (q.Next()) {
        const QString ymd = DocRec_Text(q, QStringLiteral("ymd"));
        for (int n = 1; n <= 12; ++n) {
          const QString code = DocRec_Field(q, "code", n).toUpper();
          // A blank slot is passed over here and the rest of the row is still read; in dis below,
          // a blank slot ends the row.
          if (code.isEmpty() || seen.contains(code)) continue;
          seen.insert(code);
          b.diags.push_back({code, DocRec_Field(q, "nm", n), ymd});
        }
      }
      if (!b.diags.empty()) m.blocks.push_back(std::move(b));
    }
  }
  {
    Query q(*db, QStringLiteral("select * from dis where code = ? order by sw asc"));
    if (q.Ok()) {
      q.Bind(1, chartNo);
      DocDiagBlock b{m.month, {}};
      bool any = false;
      while (q.Next()) {
        any = true;
        for (int n = 1; n <= 12; ++n) {
          const QString code = DocRec_Field(q, "code", n);
          if (code.isEmpty()) break;
          b.diags.push_back({code, DocRec_Field(q, "nm", n), DocRec_Field(q, "day", n)});
        }
      }
      // A row is enough for a block, even without codes, whereas the dated block above needs at
      // least one diagnosis.
      if (any) m.blocks.push_back(std::move(b));
    }
  }
  QHash<QString, QStringList> symptoms;
  {
    Query q(*db, QStringLiteral("select * from present where code = ? and ymd between ? and ? order by ymd asc"));
    if (q.Ok()) {
      q.BindAll({chartNo, from, to});
      while (q.Next()) {
        const QString ymd = DocRec_Text(q, QStringLiteral("ymd"));
        // If a date has several rows, the first one read supplies its symptoms.
        if (symptoms.contains(ymd)) continue;
        QStringList lines;
        for (int n = 1; n <= 30; ++n) {
          const QString line = DocRec_Field(q, "pre", n);
          if (line.isEmpty()) break;
          lines << line;
        }
        symptoms.insert(ymd, lines);
      }
    }
  }
  Query q(*db, QStringLiteral("select * from slip where code = ? and ymd between ? and ? order by ymd asc, no asc"));
  if (!q.Ok()) return;
  q.BindAll({chartNo, from, to});
  while (q.Next()) {
    const QString ymd = DocRec_Text(q, QStringLiteral("ymd"));
    // The pages come sorted by date, so comparing with the last visit is enough to group them.
    // Pages of the 1st, the 1st and the 5th make two visits, the first with two pages. The
    // heading, insurance and class come from the first page of the date.
    if (m.visits.empty() || m.visits.back().ymd != ymd) {
      DocVisit v;
      v.ymd = ymd;
      v.heading = DocRec_Text(q, QStringLiteral("DefDay"));
      v.johap = DocRec_Text(q, QStringLiteral("Johap"));
      // The lookup leaves its result in the shared Tbl_Lookup, so the name is copied at once and
      // only after a successful find.
      if (!v.johap.isEmpty() && Tbl_Johap_Find(v.johap)) v.johapName = Trim(Tbl_Lookup.Nm);
      v.bohoSung = DocRec_Text(q, QStringLiteral("boho_sung"));
      const int gb1 = q.Value(QStringLiteral("Gb1")).toInt();
      v.classText = Doc_ClassText(gb1);
      v.kindText = Doc_KindText(q.Value(QStringLiteral("Gb2")).toInt());
      v.caseText = Doc_CaseText(q.Value(QStringLiteral("Gb3")).toInt());
      if (o.psNo) v.psLine = DocRec_PsLine(yymm, chartNo, ymd);
      if (o.confirm && ((gb1 >= 2 && gb1 <= 5) || (gb1 >= 8 && gb1 <= 11))) v.confirmLine = DocRec_ConfirmLine(chartNo, ymd);
      // The examination and laboratory reads query by v.ymd, so it must be set before these calls.
      DocRec_Exams(v, chartNo, o);
      if (o.lab) DocRec_Labs(v, chartNo);
      v.symptoms = symptoms.value(ymd);
      m.visits.push_back(std::move(v));
    }
    // Runs for every slip row, so a page without printable orders still gets an entry.
    m.visits.back().pages.push_back(DocRec_Orders(q, o.full));
  }
}

// --- layout ----------------------------------------------------------------------------------------

enum class DocStyle { Title, Heading, Note, LabTitles, LabGroup };

// Formats one cell but sets the height of its whole row, so the last style put on a row decides
// how tall it is.
void DocSheet_Style(Spread& s, int row, int col, DocStyle style) {
  struct Look {
    double size;
    bool bold, italic, underline;
    double height;
  };
  // Indexed by the value of DocStyle, so the entries must stay in the order of the enum.
  static const Look looks[] = {{12, true, true, true, 15}, {13, true, false, false, 18}, {10, true, false, false, 15},
                               {12, true, false, true, 15},  {11, true, false, false, 15}};
  const Look& l = looks[int(style)];
  s.SetRow(row);
  s.SetCol(col);
  // With block mode off, the font settings go to the single cell chosen above.
  s.SetBlockMode(false);
  s.SetFontSize(l.size);
  s.SetFontBold(l.bold);
  s.SetFontItalic(l.italic);
  s.SetFontUnderline(l.underline);
  s.SetRowHeight(row, l.height);
}

// Rows are numbered from 1, so the row count after growing is also the number of the new last row.
// frames may be null; Frame then does nothing and the text is laid out all the same.
struct DocSheetWriter {
  Spread& s;
  std::vector<GridFrame>* frames;
  int Add() {
    s.SetMaxRows(s.MaxRows() + 1);
    return s.MaxRows();
  }
  int Last() const { return s.MaxRows(); }
  void Put(int row, int col, const QString& text, std::optional<DocStyle> style = std::nullopt) {
    s.SetText(row, col, text);
    if (style) DocSheet_Style(s, row, col, *style);
  }
  bool Empty(int row, int col) const { return s.GetText(row, col).isEmpty(); }
  void Frame(int row1, int row2) {
    // Every frame spans columns 2 to 16, so callers give just the rows.
    if (frames) frames->push_back({row1, 2, row2, 16});
  }
};

void DocSheet_Diagnoses(DocSheetWriter& w, const DocDiagBlock& b, bool withDates) {
  const int title = w.Add();
  w.Put(title, 2, QStringLiteral("DISEASE"), DocStyle::Title);
  w.Put(w.Add(), 2, b.month);
  // This blank row is where the first diagnosis goes: both branches below use the last row while
  // its column 3 is empty.
  w.Add();
  bool opens = true;
  for (const DocDiag& d : b.diags) {
    if (!withDates) {
      // Diagnoses fill two places per row, columns 3 and 10, and open a row when both are taken.
      // Of A, B and C, A and B share a row and C starts the next. The test looks at the code
      // cells, which works because blank codes were left out while reading.
      int r = w.Last();
      int col = 3;
      if (!w.Empty(r, 3)) {
        if (w.Empty(r, 10)) col = 10;
        else r = w.Add();
      }
      w.Put(r, col, d.code);
      w.Put(r, col + 1, d.name);
      continue;
    }
    const QString date = QStringLiteral("병명개시일 : ") + d.date;
    // every line of diagnoses is followed by its line of dates
    if (opens) {
      // With dates, a pair of diagnoses takes two rows, codes above and dates below. The last row
      // is then a date row with column 3 filled, so the next pair opens a new one.
      const int r = w.Empty(w.Last(), 3) ? w.Last() : w.Add();
      w.Put(r, 3, d.code);
      w.Put(r, 4, d.name);
      w.Put(w.Add(), 3, date);
    } else {
      // The second of a pair adds no rows: its code goes one row up, beside the first, and its
      // date beside the first date.
      w.Put(w.Last() - 1, 10, d.code);
      w.Put(w.Last() - 1, 11, d.name);
      w.Put(w.Last(), 10, date);
    }
    opens = !opens;
  }
  // The frame is closed before the separating row is added, so that row stays outside it.
  w.Frame(title, w.Last());
  w.Add();
}

void DocSheet_Visit(DocSheetWriter& w, const DocVisit& v, const QString& doctor) {
  // Kept until the end, because the outer frame runs from the heading down to the "Dr." row.
  const int heading = w.Add();
  w.Put(heading, 2, v.heading, DocStyle::Heading);
  const int insurance = w.Add();
  w.Put(insurance, 3, QStringLiteral("ASURANCE"), DocStyle::Title);
  int r = w.Add();
  w.Put(r, 3, v.johap);
  w.Put(r, 7, v.johapName);
  w.Put(r, 11, v.bohoSung);
  r = w.Add();
  w.Put(r, 3, v.classText);
  w.Put(r, 7, v.kindText);
  w.Put(r, 11, v.caseText);
  if (!v.psLine.isEmpty()) w.Put(w.Add(), 3, v.psLine, DocStyle::Note);
  if (!v.confirmLine.isEmpty()) w.Put(w.Add(), 3, v.confirmLine, DocStyle::Note);
  w.Frame(insurance, w.Last());
  for (const DocExam& e : v.exams) {
    for (size_t g = 0; g < e.groups.size(); ++g) {
      // Each group takes two rows, captions above values, from column 5 on; ten items reach column
      // 14. Just the first group carries the title.
      const int upper = w.Add(), lower = w.Add();
      if (g == 0) {
        if (e.kind == QStringLiteral("기")) {
          w.Put(upper, 3, QStringLiteral("기초검사"), DocStyle::Title);
        } else {
          w.Put(upper, 3, QStringLiteral("좌우검사"), DocStyle::Title);
          w.Put(lower, 3, QStringLiteral("  ") + e.kind, DocStyle::Title);
        }
      }
      for (size_t i = 0; i < e.groups[g].size(); ++i) {
        w.Put(upper, int(i) + 5, e.groups[g][i].first);
        w.Put(lower, int(i) + 5, e.groups[g][i].second);
      }
    }
  }
  if (!v.labs.empty()) {
    const int title = w.Add(), heads = w.Add();
    w.Put(title, 3, QStringLiteral("검사"), DocStyle::Title);
    w.Put(heads, 3, QStringLiteral("항목"));
    w.Put(heads, 7, QStringLiteral("결과"));
    w.Put(heads, 9, QStringLiteral("항목"));
    w.Put(heads, 13, QStringLiteral("결과"));
    for (int c = 3; c <= 13; ++c) DocSheet_Style(w.s, heads, c, DocStyle::LabTitles);
    for (const DocLabLine& l : v.labs) {
      if (l.group) {
        const int g = w.Add();
        w.Put(g, 3, l.name, DocStyle::LabGroup);
        w.Put(g, 7, l.result, DocStyle::LabGroup);
        continue;
      }
      // Results stand two to a row, at columns 3 and 9 with their values at 7 and 13. The titles
      // row has both places filled, so an ungrouped first result starts a new row instead of
      // landing beside the titles.
      int row = w.Last(), col = 3;
      if (!w.Empty(row, 3)) {
        if (w.Empty(row, 9)) col = 9;
        else row = w.Add();
      }
      w.Put(row, col, l.name);
      w.Put(row, col == 3 ? 7 : 13, l.result);
    }
    w.Frame(title, w.Last());
  }
  // Orders and symptoms both start below this row, side by side: symptoms in column 3, orders from
  // column 8.
  const int present = w.Add();
  const std::pair<int, const char*> titles[] = {{3, "PRESENT ILLNESS"}, {8, "CODE"}, {9, "ITEM"}, {14, "DOS"}, {15, "DAY"}, {16, "DEV"}};
  for (const auto& [c, t] : titles) w.Put(present, c, QString::fromLatin1(t));
  for (int c = 3; c <= 16; ++c) DocSheet_Style(w.s, present, c, DocStyle::Title);
  // The last row of content before the "Dr." lines, and so the point where a further page
  // continues. With the titles in row 20 and three orders in 21 to 23, noted is 23 and "Dr."
  // stands in 25. The next page cuts back to 23, puts its orders from 24 on and writes "Dr." again
  // below them.
  int noted = 0;
  for (size_t p = 0; p < v.pages.size(); ++p) {
    // a further page cuts the document back to the rows before its "Dr." line
    if (p > 0) w.s.SetMaxRows(noted);
    for (const DocOrder& o : v.pages[p]) {
      const int row = w.Add();
      w.Put(row, 8, o.code);
      w.Put(row, 9, o.name);
      w.Put(row, 14, o.dos);
      w.Put(row, 15, o.day);
      w.Put(row, 16, o.yb);
    }
    // The symptoms may run longer than the orders, so rows are added as needed. On a further page
    // the same texts go into the same cells again.
    for (int k = 0; k < v.symptoms.size(); ++k) {
      while (present + k + 1 > w.Last()) w.Add();
      w.Put(present + k + 1, 3, v.symptoms[k]);
    }
    noted = w.Last();
    w.Add();
    const int dr = w.Add();
    w.Put(dr, 14, QStringLiteral("Dr.") + doctor, DocStyle::Title);
    // The insurance and laboratory frames end above the titles row, so they stay; the two frames
    // added below for the earlier page are the ones removed.
    if (w.frames) {
      // the frames of an earlier page ended on a row that is cut away
      while (!w.frames->empty() && w.frames->back().row2 > noted) w.frames->pop_back();
    }
    w.Frame(present, dr);
    w.Frame(heading, dr);
  }
}

}  // namespace

// Months are kept in the record even when nothing was found in them, so their number says nothing.
// Patient data alone does not count as content.
bool DocRecord::HasContent() const {
  if (!history.isEmpty()) return true;
  for (const DocMonth& m : months)
    if (!m.blocks.empty() || !m.visits.empty()) return true;
  return false;
}

// From 2023-11 to 2024-02 this gives 202311, 202312, 202401 and 202402. A month outside 1 to 12,
// or an end before the start, gives an empty list, and callers then open no monthly file.
QStringList Doc_SearchMonths(const TblPeriod& p) {
  QStringList out;
  int y = int(Val(p.FromYear)), m = int(Val(p.FromMonth));
  const int lastY = int(Val(p.ToYear)), lastM = int(Val(p.ToMonth));
  if (m < 1 || m > 12 || lastM < 1 || lastM > 12) return out;
  while (y * 100 + m <= lastY * 100 + lastM) {
    out << QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return out;
}

// Three periods work together: search picks the monthly files, from and to limit the visits and
// symptoms, and disFrom and disTo limit the dated diagnoses.
DocRecord ChartRecord_Read(const QString& chartNo, const QString& from, const QString& to, const TblPeriod& search,
                           const QString& disFrom, const QString& disTo, const DocRecordOptions& o) {
  DocRecord rec;
  DocRec_Patient(rec, chartNo);
  if (!rec.found) return rec;
  DocRec_History(rec, chartNo);
  for (const QString& yyyymm : Doc_SearchMonths(search)) {
    DocMonth m;
    // "202403" is shown as "2024-03", while the file name and the cut-off in DocRec_Month use
    // "2403".
    m.month = yyyymm.left(4) + QLatin1Char('-') + yyyymm.mid(4);
    DocRec_Month(m, yyyymm.mid(2), chartNo, from, to, disFrom, disTo, o);
    rec.months.push_back(std::move(m));
  }
  return rec;
}

// Expects a freshly reset form: the patient's data goes to fixed cells in rows 2 to 4, and the
// rest is added below the form's last row.
void ChartRecord_Layout(const DocRecord& rec, const DocRecordOptions& o, Spread& sheet, std::vector<GridFrame>* frames) {
  Spread::Batch batch(&sheet);
  DocSheetWriter w{sheet, frames};
  w.Put(2, 4, rec.chartNo);
  w.Put(2, 9, rec.name);
  w.Put(2, 14, rec.regDate);
  w.Put(3, 4, rec.id);
  w.Put(3, 9, rec.guardian);
  w.Put(3, 14, rec.tel);
  w.Put(4, 4, rec.address);
  if (!rec.history.isEmpty()) {
    const int title = w.Add();
    w.Put(title, 2, QStringLiteral("PAST HISTORY"), DocStyle::Title);
    for (const QString& line : rec.history) w.Put(w.Add(), 3, line);
    w.Frame(title, w.Last());
    w.Add();
  }
  const QString doctor = Setting_DirectorName();
  for (const DocMonth& m : rec.months) {
    for (const DocDiagBlock& b : m.blocks) DocSheet_Diagnoses(w, b, o.disDate);
    for (const DocVisit& v : m.visits) DocSheet_Visit(w, v, doctor);
    // Added for each month, even an empty one, so the sheet ends in a blank row that the print
    // range leaves out.
    w.Add();
  }
}

std::pair<int, int> Doc_Record_Rows(const Spread& g, int row) {
  if (g.MaxRows() < 1) return {1, 0};
  // {1, 0} is the empty range: first is greater than last, so a loop over it does nothing.
  if (row > 0) return row <= g.MaxRows() ? std::pair{row, row} : std::pair{1, 0};
  // Without marks the whole grid is taken. The first "1" in column 6 sets the start and the first
  // "1" in column 7 the end; an end above the start gives an empty range too.
  int first = 1, last = g.MaxRows();
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetValue(r, 6) == QStringLiteral("1")) {
      first = r;
      break;
    }
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetValue(r, 7) == QStringLiteral("1")) {
      last = r;
      break;
    }
  return {first, last};
}

int Doc_Record_Print(const Spread& g, int row, const DocPrintInput& in) {
  const auto [first, last] = Doc_Record_Rows(g, row);
  if (first > last) return 0;
  FrmPrintForm& form = PrintForm_Load();
  // The layout writes up to column 16, so a form with fewer columns cannot be used. The form is
  // unloaded on this way out as well.
  if (form.Spread1.MaxCols() < 16) {
    Msg_Box(QStringLiteral("챠트 출력 양식 파일이 없습니다.\n") + FrmPrintForm::kSpread1File, vbExclamation, QStringLiteral("확인"));
    PrintForm_Unload();
    return 0;
  }
  int printed = 0;
  for (int r = first; r <= last; ++r) {
    const QString chart = Trim(g.GetText(r, 1));
    QString from = Trim(g.GetText(r, 4)).remove(QLatin1Char('-'));
    QString to = Trim(g.GetText(r, 5)).remove(QLatin1Char('-'));
    // Checks the calendar as well as the length, so "20240230" is refused. A bad date skips just
    // this patient.
    auto isDate = [](const QString& d) {
      return d.size() == 8 && QDate::fromString(d, QStringLiteral("yyyyMMdd")).isValid();
    };
    if (!isDate(from) || !isDate(to)) {
      Msg_Box(QStringLiteral("%1번째 줄(챠트번호 %2)의 출력시작일 또는 출력종료일이 날짜가 아닙니다. 이 환자는 출력하지 않습니다.")
                  .arg(r)
                  .arg(chart),
              vbExclamation, QStringLiteral("확인"));
      continue;
    }
    // The same sheet serves all patients and the layout adds rows to it, so without this reset a
    // patient's chart would follow on from the one before.
    Doc_Template_Reset(1);
    const DocRecord rec = ChartRecord_Read(chart, from, to, in.search, in.disFrom, in.disTo, in.options);
    // A patient with nothing to show is passed over silently and not counted.
    if (!rec.found || !rec.HasContent()) continue;
    std::vector<GridFrame> frames;
    ChartRecord_Layout(rec, in.options, form.Spread1, &frames);
    Tbl_Printer_Select();
    GridPrint p;
    p.colHeaders = p.rowHeaders = p.border = p.gridLines = p.rowNumbers = false;
    p.fitToPage = true;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.row1 = 1;
    // Leaves out the last row, the blank one that closes the layout.
    p.row2 = form.Spread1.MaxRows() - 1;
    p.col1 = 1;
    p.col2 = 16;
    p.frames = std::move(frames);
    p.header = QStringLiteral("/c/fn\"굴림체\"/fz\"20\"/fb1/fu1/fi0") + Setting_ClinicName() + QStringLiteral(" 챠 트/n");
    p.footer = QStringLiteral("/c/p");
    p.leftMargin = Tbl_MarginLeft[1];
    p.topMargin = Tbl_MarginTop[1];
    QString err;
    const bool ok = Grid_Print(form.Spread1, p, Tbl_PrintPrinter(), &err);
    // Restored before the result is looked at, so a failed print does not leave the printer
    // selection changed.
    Tbl_Printer_Restore();
    if (!ok) {
      Msg_Box(err, vbExclamation, QStringLiteral("확인"));
      // A print error ends the run for the remaining patients too. The form is still unloaded
      // below, and the number printed so far is returned.
      break;
    }
    ++printed;
  }
  PrintForm_Unload();
  return printed;
}

}  // namespace qel
