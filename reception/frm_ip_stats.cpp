/*
 * Builds a list of inpatients from two databases, shows it in a grid and prints chosen rows of it.
 * The combo positions become a WHERE clause in IpStats_Sql, IpStats_Read keeps the first episode
 * of each chart number, and the patient master adds sex, age, phone and memo. The reading relies
 * on the statement's ORDER BY, since it recognises a new patient by a change of code. Printing
 * composes the pages once without footers and then copies them with footers. A double click leaves
 * the chart number in global variables and closes the window.
 */
#include "reception/frm_ip_stats.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "reception/person_store.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/chart_cover.h"
#include "reception/chart_cover_menu.h"
#include "reception/reception_globals.h"
#include "reception/reception_small.h"

namespace qel {
namespace {

// The headings, the widths and the printed columns depend on this count, while IpStats_Read writes
// its cells by literal column numbers; a new column must be added in both places.
constexpr int kCols = 14;

struct Kind {
  int bun;
  const char* text;
  VbColor color;
};
// These are the same seven bun values that the WHERE clause of IpStats_Sql admits. A kind added to
// one must be added to the other, or its rows come out without text and colour or do not come at
// all.
constexpr Kind kKinds[] = {{0, "일반", Rgb(0, 0, 255)},     {1, "보험", Rgb(0, 0, 0)},
                           {3, "자보", Rgb(255, 0, 255)},   {5, "산재", Rgb(0, 192, 0)},
                           {7, "공상", Rgb(0, 192, 192)},   {8, "보호1", Rgb(128, 128, 0)},
                           {9, "보호2", Rgb(255, 128, 0)}};

// Gives null for a bun outside the table, so callers must test the result before using it.
const Kind* Kind_Of(int bun) {
  for (const Kind& k : kKinds)
    if (k.bun == bun) return &k;
  return nullptr;
}

// Blank or malformed text gives an invalid QDate, which IpStats_Days tests for.
QDate Ymd_Date(const QString& ymd) { return QDate::fromString(Trim(ymd), QStringLiteral("yyyyMMdd")); }

// The gb fields keep their database numbers: gb1 is at index 1, and index 0 stays unused.
struct PersonInfo {
  QString id, tel, memo;
  int gb[6] = {0, 0, 0, 0, 0, 0};
};

// Findperson: the patient master by chart number, read only; all empty when not found.
PersonInfo Find_Person(Database* db, const QString& code) {
  PersonInfo p;
  if (!db) return p;
  Query q(*db, QStringLiteral("SELECT id, tel, mm, gb1, gb2, gb3, gb4, gb5 FROM person WHERE code = ?"));
  q.Bind(1, code);
  if (!q.Next()) return p;
  p.id = Trim(q.Value(0).toString());
  p.tel = Trim(q.Value(1).toString());
  p.memo = Trim(q.Value(2).toString());
  // Columns 0 to 2 are id, tel and mm, so gb1 is column 3, that is 2 + 1, and gb5 is column 7. The
  // order in the SELECT must stay as it is.
  for (int k = 1; k <= 5; ++k) p.gb[k] = q.Value(2 + k).toInt();
  return p;
}


}  // namespace

QString IpStats_KindText(int bun) {
  const Kind* k = Kind_Of(bun);
  return k ? QString::fromUtf8(k->text) : QString();
}

QString IpStats_Sql(int combo1, int combo2) {
  // outpatient-type episodes (2, 4, 6) never appear
  QString sql = QStringLiteral(
      "select * from ipinf where trim(inil) <> '' and (bun = 0 or bun = 1 or bun = 3 or bun = 5 or bun = 7 or bun = 8 "
      "or bun = 9)");
  // Indexed by the position in Combo1, whose order differs from the codes: position 3 gives bun 5,
  // and position 7 gives bun 0. Position 0 means no filter, so its -1 is never used.
  static const int kBun[] = {-1, 1, 3, 5, 7, 8, 9, 0};
  if (combo1 >= 1 && combo1 <= 7) sql += QStringLiteral(" and bun = ") + QString::number(kBun[combo1]);
  // The state comes from two fields together. Without outil and with tn1 = 0 the patient is still
  // in, with outil and tn1 = 0 the discharge is planned, and with outil and tn1 = 1 it is done.
  switch (combo2) {
    case 1: sql += QStringLiteral(" and tn1 = 0 and trim(outil) = ''"); break;
    case 2: sql += QStringLiteral(" and tn1 = 0 and trim(outil) <> ''"); break;
    case 3: sql += QStringLiteral(" and tn1 = 1 and trim(outil) <> ''"); break;
    default: break;
  }
  // the latest episode first: by its number, not by the text ("9" after "10")
  return sql + QStringLiteral(" order by code, cast([no] as integer) desc, [no] desc");
}

int IpStats_Days(const QString& inil, const QString& outil, const QDate& today) {
  const QDate in = Ymd_Date(inil);
  const QDate out = Trim(outil).isEmpty() ? today : Ymd_Date(outil);
  if (!in.isValid() || !out.isValid()) return -1;
  // The added 1 counts the first day too: in on the 1st and out on the 3rd gives 2 + 1 = 3, and in
  // and out on one day gives 1.
  return int(in.daysTo(out)) + 1;
}

int IpStats_Read(Spread& g, int combo1, int combo2, const std::function<void(int)>& progress) {
  // Starts at row 1, so the headings in row 0 stay.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadOnly);
  if (!db) {
    g.SetMaxRows(0);
    return 0;
  }
  // This one may fail to open: Find_Person then returns empty fields, and the list still appears
  // without the patient's details.
  auto person = Database::Open(Person_DbPath(), Database::ReadOnly);
  Query q(*db, IpStats_Sql(combo1, combo2));
  struct Ep {
    QString code, nm, inil, outil, ipbil, iproom, drnm, nursenm;
    int bun;
  };
  // The episodes are collected before the grid is filled because the percentage needs their total.
  std::vector<Ep> eps;
  while (q.Next()) {
    eps.push_back({Trim(q.Value("code").toString()), Trim(q.Value("nm").toString()), Trim(q.Value("inil").toString()),
                   Trim(q.Value("outil").toString()), Trim(q.Value("ipbil").toString()),
                   Trim(q.Value("iproom").toString()), Trim(q.Value("drnm").toString()),
                   Trim(q.Value("nursenm").toString()), q.Value("bun").toInt()});
  }
  // Taken once, so a run across midnight still counts days and ages to the same date for the whole
  // list.
  const QDate today = Clock_Today();
  int rows = 0;
  QString previous;
  // Needed for a first episode with an empty code: it would compare equal to the empty previous
  // and be skipped.
  bool first = true;
  for (size_t i = 0; i < eps.size(); ++i) {
    const Ep& e = eps[i];
    // Episodes of one code arrive together with the highest number first, so the first one makes
    // the row and the others are passed over. With episodes 10 and 9 the row shows 10. The filters
    // apply before this, so it is the latest episode among those that match.
    if (first || e.code != previous) {
      first = false;
      previous = e.code;
      ++rows;
      // The grid grows by 100 rows at a time rather than per patient, and pending events are
      // handled at that moment so that the window can repaint.
      if (rows > g.MaxRows()) {
        g.SetMaxRows(g.MaxRows() + 100);
        QCoreApplication::processEvents();
      }
      const PersonInfo p = Find_Person(person.get(), e.code);
      g.SetText(rows, 1, e.code);
      g.SetText(rows, 2, e.nm);
      g.SetText(rows, 3, Sex_Text(p.id));
      QString ymd = today.toString(QStringLiteral("yyyyMMdd"));
      int32_t days = 0;
      // Val reduces the age text to its leading number. The days that Age_Text hands back are not
      // used here.
      g.SetText(rows, 4, QString::number(Val(Age_Text(ymd, p.id, int16_t(p.gb[3]), days))));
      g.SetText(rows, 5, IpStats_KindText(e.bun));
      // The block's corners are set first, then block mode makes the one colour call apply to
      // columns 1 to 13. The memo in column 14 keeps its own colour. Block mode is switched off
      // again so that later property calls are not spread over the block.
      if (const Kind* k = Kind_Of(e.bun)) {
        g.SetRow(rows);
        g.SetCol(1);
        g.SetRow2(rows);
        g.SetCol2(13);
        g.SetBlockMode(true);
        g.SetForeColor(k->color);
        g.SetBlockMode(false);
      }
      g.SetText(rows, 6, Format_Amp(e.inil, QStringLiteral("&&&&-&&-&&")));
      g.SetText(rows, 7, Format_Amp(e.outil, QStringLiteral("&&&&-&&-&&")));
      if (!e.inil.isEmpty()) {
        const int n = IpStats_Days(e.inil, e.outil, today);
        // A negative count means an unreadable date and leaves the cell blank.
        g.SetText(rows, 8, n < 0 ? QString() : QString::number(n));
      }
      g.SetText(rows, 9, e.ipbil);
      g.SetText(rows, 10, e.iproom);
      g.SetText(rows, 11, e.drnm);
      g.SetText(rows, 12, e.nursenm);
      g.SetText(rows, 13, p.tel);
      g.SetText(rows, 14, p.memo);
    }
    // Counts episodes, not patients, so skipped ones move it too. Three episodes report 33, 66 and
    // 100.
    if (progress) progress(int(100 * (i + 1) / eps.size()));
  }
  // Cuts off the spare rows of the last growth, so MaxRows equals the number of patients; sorting
  // and the print range depend on that.
  g.SetMaxRows(rows);
  return rows;
}

bool IpStats_PrintRange(const QString& answer, int rowCount, int* first, int* last) {
  QString a = Trim(answer);
  // "0" is rewritten as a range and parsed like one: with 42 rows it becomes "1-42".
  if (a == QLatin1String("0")) a = QStringLiteral("1-") + QString::number(rowCount);
  const int dash = int(a.indexOf('-'));
  // An empty answer or a single number such as "7" has no dash and prints nothing; first and last
  // then stay untouched. A reversed range such as "5-3" fails at the final comparison.
  if (dash < 0) return false;
  *first = int(Val(a.left(dash)));
  *last = int(Val(a.mid(dash + 1)));
  return *last >= *first;
}

// Works in two passes, because the page breaks are known once the grid has been laid out in body.
// The second pass copies the steps to out and adds a footer wherever a page ends.
void IpStats_PrintDoc(const Spread& sp1, int first, int last, PageDocument* out) {
  PageDocument body;
  PrintFont title;
  title.size = 20;
  title.bold = true;
  title.underline = true;
  body.SetFont(title);
  const QString caption = QStringLiteral("  입원환자현황  ");
  body.TextAt((body.PrintableWidth() - Text_WidthTwips(title, caption)) / 2, 0, caption);
  body.SetFont(PrintFont{});
  body.SetCurrentX(0);
  // The rows start below the title: 20 points are 400 twips, times 1.6 gives 640 twips.
  body.SetCurrentY(title.size * 20 * 1.6);
  GridPrintOptions o;
  o.colHeaders = true;
  o.gridLines = true;
  o.border = true;
  o.fitToPage = false;
  o.row1 = first;
  o.row2 = last;
  o.col1 = 1;
  o.col2 = kCols;
  Grid_Print(sp1, o, &body);

  // the footer of every page, below the rows: the page number centred, the time at the right
  const QString time = Clock_Now().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("      ");
  const PrintFont small;
  // Adds two steps to the current page of out, so it must run before NewPage. The 60 twips put the
  // line just below the printable height that the rows use.
  auto footer = [&](int page) {
    PrintStep s;
    s.font = small;
    s.y = out->PrintableHeight() + 60;
    s.text = QString::number(page);
    s.x = (out->PrintableWidth() - Text_WidthTwips(small, s.text)) / 2;
    out->Add(s);
    s.text = time;
    s.x = out->PrintableWidth() - Text_WidthTwips(small, time);
    out->Add(s);
  };
  int page = 1;
  for (const PrintStep& s : body.Steps()) {
    // The break step itself is not copied; NewPage takes its place.
    if (s.kind == PrintStep::PageBreak) {
      footer(page++);
      out->NewPage();
      continue;
    }
    out->Add(s);
  }
  // The last page has no break after it, so its footer is added here. A body with two breaks gets
  // footers 1 and 2 in the loop and 3 here.
  footer(page);
}

FrmIpStats::FrmIpStats(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmIpStats"));
  setWindowTitle(QStringLiteral("입원환자현황"));
  // Closing destroys the window; the QPointer in FrmIpStats_Open then turns null.
  setAttribute(Qt::WA_DeleteOnClose);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // The positions, not the digits in the texts, go to IpStats_Sql, so the order of both combo
  // lists must match its table and its switch.
  Combo1->addItems({QStringLiteral("0.모두"), QStringLiteral("1.보험입원"), QStringLiteral("2.자보입원"),
                    QStringLiteral("3.산재입원"), QStringLiteral("4.공상입원"), QStringLiteral("5.보호1입원"),
                    QStringLiteral("6.보호2입원"), QStringLiteral("7.일반입원")});
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->addItems({QStringLiteral("0.모두"), QStringLiteral("1.입원"), QStringLiteral("2.퇴원예정"), QStringLiteral("3.퇴원")});
  Command1 = new QPushButton(QStringLiteral("다시 읽기"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("종료"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(QStringLiteral("출력"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  SSPanel3 = new QLabel(this);
  SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
  SSPanel3->setMinimumWidth(160);
  SSPanel3->setFrameShape(QFrame::Panel);
  SSPanel3->setFrameShadow(QFrame::Sunken);

  sp1 = new Spread(1, kCols, this);
  sp1->setObjectName(QStringLiteral("sp1"));
  static const char* const heads[kCols] = {"챠트번호", "이름", "성별", "나이", "구분", "입원일자", "퇴원일자",
                                           "일수", "병실", "병상", "담당의", "담당간호", "전화번호", "메모"};
  static const double widths[kCols] = {9, 9, 4, 5, 5, 10, 10, 5, 7, 7, 8, 8, 13, 30};
  for (int c = 1; c <= kCols; ++c) {
    sp1->SetText(0, c, QString::fromUtf8(heads[c - 1]));
    sp1->SetColWidth(c, widths[c - 1]);
  }
  sp1->SetOperationMode(Spread::OperationModeReadOnly);
  sp1View = new SpreadView(sp1, this);
  sp1View->setObjectName(QStringLiteral("sp1View"));

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("보험구분"), this));
  bar->addWidget(Combo1);
  bar->addWidget(new QLabel(QStringLiteral("퇴원구분"), this));
  bar->addWidget(Combo2);
  bar->addWidget(SSPanel3);
  bar->addStretch(1);
  bar->addWidget(Command1);
  bar->addWidget(Command3);
  bar->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  // the grid fills the window's inner width and the height below its top
  layout->addWidget(sp1View, 1);

  connect(Command1, &QPushButton::clicked, this, [this] { ReadIpinf(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(sp1, &Spread::Click, this, [this](int col, int row) { sp1_Click(col, row); });
  connect(sp1, &Spread::DblClick, this, [this](int col, int row) { sp1_DblClick(col, row); });
  resize(1000, 600);
}

void FrmIpStats::Form_Load() {
  move(0, 0);
  // A second-screen setup in dual.ini replaces the top left corner set just before.
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QString()) == QLatin1String("1"))
    move(int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QString()))),
         int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QString()))));
  Combo1->setCurrentIndex(0);
  // Starts with patients who are still in. The combos have no handlers, so a later change takes
  // effect with the read-again button.
  Combo2->setCurrentIndex(1);
  sortDir_ = 1;
  ReadIpinf();
}

void FrmIpStats::ReadIpinf() {
  const int n = IpStats_Read(*sp1, Combo1->currentIndex(), Combo2->currentIndex(), [this](int percent) {
    SSPanel3->setText(QString::number(percent) + QStringLiteral("%"));
  });
  // Replaces the last percentage with the patient count.
  SSPanel3->setText(QStringLiteral("총인원 ") + QString::number(n) + QStringLiteral("명"));
}

// Reacts to the heading row alone. One direction is shared by the columns and flips before the
// sort, so the first click after loading sorts descending, and a click on another column then
// sorts ascending.
void FrmIpStats::sp1_Click(int col, int row) {
  if (row != 0 || col < 1) return;
  sortDir_ = sortDir_ == 1 ? 2 : 1;
  Spread& g = *sp1;
  g.SortRows(1, 1, g.MaxRows(), g.MaxCols(),
             {{col, sortDir_ == 2 ? Spread::SortKeyOrderDescending : Spread::SortKeyOrderAscending}});
}

void FrmIpStats::sp1_DblClick(int col, int row) {
  (void)col;
  if (row < 1) return;
  const QString code = Trim(sp1->GetText(row, 1));
  if (code.isEmpty()) return;
  // The globals are set before close, so they are ready for whoever takes over the patient.
  PersonIn_ChartNo = code;
  Clip_ChartNo = code;
  Clip_OpenChart = 1;
  close();
}

void FrmIpStats::Command3_Click() {
  const QString answer = Input_Box(QStringLiteral("출력 범위를 입력하세요.\n\n0      : 모두 출력\n1-20  : 1행부터 20행까지 출력\n"
                                                  "Enter : 출력 취소"),
                                   QStringLiteral("출력범위 선택"));
  int first = 0, last = 0;
  // Row numbers refer to the grid as it is sorted at this moment.
  if (!IpStats_PrintRange(answer, sp1->MaxRows(), &first, &last)) return;
  PageDocument doc;
  IpStats_PrintDoc(*sp1, first, last, &doc);
  QString err;
  if (!Print_Document(doc, ChartCover_Printer(), &err)) Msg_Box(err, vbExclamation);
}

// An open window is just brought to the front with its list as it was; after a close a new one is
// made and reads the list again.
void FrmIpStats_Open() {
  static QPointer<FrmIpStats> window;
  if (!window) {
    window = new FrmIpStats;
    window->Form_Load();
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace qel
