/*
 * Builds the window in which an x-ray reading report is written, and moves reports, phrases and
 * order lines between its widgets and the store. The constructor makes the widgets, Form_Load
 * applies settings, and the first show opens the report that XrayCall points to. Opening a report
 * clears the form, runs XrayRep_Show and then XrayOrd_Load; the order matters, because fromStore_
 * tells the latter where to read the lines. The stored chart number, date and number decide
 * whether saving updates a report or adds one.
 */
#include "rooms/frm_xray_report.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "rooms/rooms_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kXrIni = QStringLiteral("판독소견서");
constexpr VbColor kXrSelColor = 16703724;  // red 236, green 224, blue 254
// 33023 is 0x0080FF in blue-green-red order: red 255, green 128, blue 0. XrayOrd_FromRoom
// recognises the marked rows by exactly this value, so it has to match the colour the room's grid
// is painted with.
constexpr VbColor kXrOrange = 33023;       // the x-ray room's marked item
constexpr VbColor kXrDarkRed = 0x0000C0;   // red 192: a phrase of group "*"

// yyyymmdd of a date box; "" while it is empty (at its minimum).
QString XrDate_Ymd(const QDateEdit* d) {
  return d->date() == d->minimumDate() ? QString() : d->date().toString(QStringLiteral("yyyyMMdd"));
}
// The box takes a yyyymmdd value it accepts; false leaves it as it was.
bool XrDate_Set(QDateEdit* d, const QString& ymd) {
  const QDate v = QDate::fromString(Trim(ymd), QStringLiteral("yyyyMMdd"));
  // The minimum date stands for an empty box, so it is refused along with invalid text and earlier
  // dates.
  if (!v.isValid() || v <= d->minimumDate()) return false;
  d->setDate(v);
  return true;
}

QDateEdit* XrDate_New(QWidget* parent, const QString& name, const QString& label) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setAccessibleName(label);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  // 1 January 1900 serves as the empty state: at its minimum the box shows the special text, a
  // single blank, and XrDate_Ymd returns an empty string for it.
  d->setMinimumDate(QDate(1900, 1, 1));
  d->setSpecialValueText(QStringLiteral(" "));
  d->setDate(d->minimumDate());
  DateEdit_Typing(d);
  return d;
}

// "&&&&/&&/&&" and "&&:&&" of the system's Format.
QString XrFmt_Date(const QString& ymd) {
  const QString s = Trim(ymd);
  // "20240305" becomes "2024/03/05". Text shorter than eight characters comes back trimmed but
  // otherwise unchanged, so an empty date stays empty.
  return s.size() >= 8 ? s.left(4) + '/' + s.mid(4, 2) + '/' + s.mid(6, 2) : s;
}
QString XrFmt_Time(const QString& hhmm) {
  const QString s = Trim(hhmm);
  return s.size() >= 4 ? s.left(2) + ':' + s.mid(2, 2) : s;
}

// Makes a grid without rows, with one column per heading, and the view that displays it. The grid
// is returned for the data, and the view comes back through the last argument for the layout.
Spread* XrGrid_New(QWidget* parent, const QString& name, const QStringList& heads, SpreadView** view) {
  auto* g = new Spread(0, int(heads.size()), parent);
  g->setObjectName(name);
  // a column without a heading reads blank, not as the grid's column letter
  for (int c = 1; c <= heads.size(); ++c) g->SetText(0, c, heads[c - 1].isEmpty() ? QStringLiteral(" ") : heads[c - 1]);
  auto* v = new SpreadView(g, parent);
  v->setObjectName(name);
  *view = v;
  return g;
}

int XrRow_Add(Spread& g) {
  g.SetMaxRows(g.MaxRows() + 1);
  return g.MaxRows();
}

}  // namespace

// Paints the whole grid in the base colour and then one row in the selection colour, so the bar
// moves without anyone remembering its old place. A base colour of 0 means white. A row outside
// the grid just removes the bar, and an empty grid is left alone.
void Spread_RowBar(Spread& grid, int row, unsigned selColor, unsigned baseColor) {
  if (grid.MaxRows() < 1 || grid.MaxCols() < 1) return;
  grid.SetBlockMode(true);
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRow2(grid.MaxRows());
  grid.SetCol2(grid.MaxCols());
  grid.SetBackColor(baseColor == 0 ? vbWhite : baseColor);
  if (row >= 1 && row <= grid.MaxRows()) {
    // The column range set above still holds, so narrowing the rows is enough to paint the full
    // width of the chosen row.
    grid.SetRow(row);
    grid.SetRow2(row);
    grid.SetBackColor(selColor);
  }
  grid.SetBlockMode(false);
}

// Compares trimmed text without regard to case and returns the first match, or 0 when there is
// none; rows count from 1, so callers test for a value above 0.
int Spread_FindRow(const Spread& grid, int col, const QString& text) {
  const QString t = Trim(text);
  for (int r = 1; r <= grid.MaxRows(); ++r)
    if (Trim(grid.GetText(r, col)).compare(t, Qt::CaseInsensitive) == 0) return r;
  return 0;
}

// Form_Load has to be called here, before the window is shown. The report itself is loaded later,
// from the first show event.
void Frm_XrayReport_Show(QWidget* caller) {
  Frm_XrayReport w(caller);
  w.Form_Load();
  Show_Modal(&w);
}

Frm_XrayReport::Frm_XrayReport(QWidget* caller) : QDialog(caller), frmCallMain(caller) {
  setObjectName(QStringLiteral("Frm_XrayReport"));
  setWindowTitle(QStringLiteral("판독소견서 입력"));
  auto* top = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QMenu* printMenu = menu->addMenu(QStringLiteral("출력설정"));
  mnuPrint = printMenu->addAction(QStringLiteral("검사출력"));
  mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
  mnuPrint->setCheckable(true);
  connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
  top->setMenuBar(menu);

  auto* body = new QHBoxLayout;
  top->addLayout(body);

  // the report
  Frame_Report = new QGroupBox(this);
  Frame_Report->setObjectName(QStringLiteral("Frame_Report"));
  auto* f = new QGridLayout(Frame_Report);
  const char* labels[] = {"차트번호", "환자성명", "", "판독의사", "소견 및 결론", "소견서No"};
  // Positions 2 and 4 get no line edit: 2 has no box, and the findings are the multi-line TEXT_R4.
  // Code that walks through TEXT_R has to test for null, as XrayRep_Clear does.
  for (int i : {0, 1, 3, 5}) {
    TEXT_R[size_t(i)] = new QLineEdit(Frame_Report);
    TEXT_R[size_t(i)]->setObjectName(QStringLiteral("TEXT_R_%1").arg(i));
  }
  // Filled by the program as date, dash and number. ReportNo cuts the number out by position, so
  // the text must not be typed over.
  TEXT_R[5]->setReadOnly(true);
  TEXT_R4 = new QPlainTextEdit(Frame_Report);
  TEXT_R4->setObjectName(QStringLiteral("TEXT_R_4"));
  TEXT_R4->setFont(QFont(QStringLiteral("굴림체"), 10));
  for (int i = 0; i < 2; ++i) {
    DateCombo_R[size_t(i)] = XrDate_New(Frame_Report, QStringLiteral("DateCombo_R_%1").arg(i),
                                           i == 0 ? QStringLiteral("검사일자") : QStringLiteral("판독일자"));
    Mask_R[size_t(i)] = new MaskEdBox(QStringLiteral("##:##"), Frame_Report);
    Mask_R[size_t(i)]->setObjectName(QStringLiteral("Mask_R_%1").arg(i));
    Mask_R[size_t(i)]->installEventFilter(this);
    QDateEdit* d = DateCombo_R[size_t(i)];
    MaskEdBox* m = Mask_R[size_t(i)];
    // closing the calendar goes on to the time
    connect(d, &QDateEdit::editingFinished, this, [d, m] {
      // editingFinished also comes when the box loses the focus. Without this test the time box
      // would take the focus even when the user had clicked somewhere else.
      if (d->hasFocus()) m->setFocus();
    });
  }
  TEXT_R[3]->installEventFilter(this);
  f->addWidget(new QLabel(QString::fromUtf8(labels[0]), Frame_Report), 0, 0);
  f->addWidget(TEXT_R[0], 0, 1);
  f->addWidget(new QLabel(QString::fromUtf8(labels[1]), Frame_Report), 0, 2);
  f->addWidget(TEXT_R[1], 0, 3);
  f->addWidget(new QLabel(QStringLiteral("검사일시"), Frame_Report), 1, 0);
  f->addWidget(DateCombo_R[0], 1, 1);
  f->addWidget(Mask_R[0], 1, 2);
  f->addWidget(new QLabel(QStringLiteral("판독일시"), Frame_Report), 2, 0);
  f->addWidget(DateCombo_R[1], 2, 1);
  f->addWidget(Mask_R[1], 2, 2);
  f->addWidget(new QLabel(QString::fromUtf8(labels[3]), Frame_Report), 3, 0);
  f->addWidget(TEXT_R[3], 3, 1);
  f->addWidget(new QLabel(QString::fromUtf8(labels[5]), Frame_Report), 3, 2);
  f->addWidget(TEXT_R[5], 3, 3);
  f->addWidget(new QLabel(QString::fromUtf8(labels[4]), Frame_Report), 4, 0);
  f->addWidget(TEXT_R4, 5, 0, 1, 4);
  // One pointer is used for each grid's view in turn, so a view must be added to its layout before
  // the next XrGrid_New overwrites it.
  SpreadView* v = nullptr;
  Sp_Order = XrGrid_New(Frame_Report, QStringLiteral("Sp_Order"), {"Order", "Dos", "Method", "Print"}, &v);
  Sp_Order->SetCol(4);
  Sp_Order->SetRow(-1);
  Sp_Order->SetCellType(CellType::CheckBox);
  f->addWidget(v, 6, 0, 1, 4);
  connect(Sp_Order, &Spread::Click, this, [this](int, int row) { Spread_RowBar(*Sp_Order, row, kXrSelColor, 0); });
  BUTTON_ReOrder = new QPushButton(QStringLiteral("오더 새로가져오기"), Frame_Report);
  BUTTON_ReOrder->setObjectName(QStringLiteral("BUTTON_ReOrder"));
  connect(BUTTON_ReOrder, &QPushButton::clicked, this, [this] { BUTTON_ReOrder_Click(); });
  f->addWidget(BUTTON_ReOrder, 7, 3);
  body->addWidget(Frame_Report, 3);

  // the tabs
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  auto* selPage = new QWidget(SSTab1);
  auto* sl = new QGridLayout(selPage);
  Sp_Sel = XrGrid_New(selPage, QStringLiteral("Sp_Sel"), {"Code", "G", "Title", "Value"}, &v);
  sl->addWidget(v, 0, 0, 1, 4);
  const char* selLabels[] = {"", "Code", "Group", "Title", "Content"};
  for (int i = 1; i <= 3; ++i) {
    TEXT_SEL[size_t(i)] = new QLineEdit(selPage);
    TEXT_SEL[size_t(i)]->setObjectName(QStringLiteral("TEXT_SEL_%1").arg(i));
    TEXT_SEL[size_t(i)]->installEventFilter(this);
    sl->addWidget(new QLabel(QString::fromUtf8(selLabels[i]), selPage), i, 0);
    sl->addWidget(TEXT_SEL[size_t(i)], i, 1, 1, 3);
  }
  TEXT_SEL4 = new QPlainTextEdit(selPage);
  TEXT_SEL4->setObjectName(QStringLiteral("TEXT_SEL_4"));
  sl->addWidget(new QLabel(QString::fromUtf8(selLabels[4]), selPage), 4, 0);
  sl->addWidget(TEXT_SEL4, 4, 1, 1, 3);
  const char* selButtons[] = {"신규", "저장", "삭제", "목록 갱신"};
  for (int i = 0; i < 4; ++i) {
    Button_SEL[size_t(i)] = new QPushButton(QString::fromUtf8(selButtons[i]), selPage);
    Button_SEL[size_t(i)]->setObjectName(QStringLiteral("Button_SEL_%1").arg(i));
    connect(Button_SEL[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_SEL_Click(i); });
    sl->addWidget(Button_SEL[size_t(i)], 5, i);
  }
  SSTab1->addTab(selPage, QStringLiteral("   모음장   "));
  connect(Sp_Sel, &Spread::Click, this, [this](int, int row) { Sp_Sel_Click(row); });
  connect(Sp_Sel, &Spread::DblClick, this, [this](int, int row) { Sp_Sel_DblClick(row); });

  auto* listPage = new QWidget(SSTab1);
  auto* ll = new QVBoxLayout(listPage);
  Sp_List = XrGrid_New(listPage, QStringLiteral("Sp_List"), {"검사일시", "소견서No", "판독일시", "판독의사", ""}, &v);
  ll->addWidget(v);
  SSTab1->addTab(listPage, QStringLiteral("판독 리스트"));
  connect(Sp_List, &Spread::Click, this, [this](int, int row) { Spread_RowBar(*Sp_List, row, kXrSelColor, 0); });
  connect(Sp_List, &Spread::DblClick, this, [this](int, int row) { Sp_List_DblClick(row); });

  auto* searchPage = new QWidget(SSTab1);
  auto* ol = new QGridLayout(searchPage);
  Combo_OrderList = new QComboBox(searchPage);
  Combo_OrderList->setObjectName(QStringLiteral("Combo_OrderList"));
  Combo_OrderList->addItems({QStringLiteral("환자 Xray Order List"), QStringLiteral("기간 Xray Order List")});
  // activated comes from a choice by the user and not from setCurrentIndex, so restoring the saved
  // choice in Form_Load does not write it back.
  connect(Combo_OrderList, &QComboBox::activated, this, [this](int) { Combo_OrderList_Click(); });
  ol->addWidget(Combo_OrderList, 0, 0, 1, 3);
  for (int i = 0; i < 2; ++i)
    DateCombo_OrderList[size_t(i)] = XrDate_New(searchPage, QStringLiteral("DateCombo_OrderList_%1").arg(i),
                                                i == 0 ? QStringLiteral("검색 시작일") : QStringLiteral("검색 종료일"));
  ol->addWidget(DateCombo_OrderList[0], 1, 0);
  ol->addWidget(new QLabel(QStringLiteral("~"), searchPage), 1, 1);
  ol->addWidget(DateCombo_OrderList[1], 1, 2);
  BUTTON_OrderList = new QPushButton(QStringLiteral("검색"), searchPage);
  BUTTON_OrderList->setObjectName(QStringLiteral("BUTTON_OrderList"));
  connect(BUTTON_OrderList, &QPushButton::clicked, this, [this] { BUTTON_OrderList_Click(); });
  ol->addWidget(BUTTON_OrderList, 1, 3);
  Sp_OrderList = XrGrid_New(searchPage, QStringLiteral("Sp_OrderList"),
                            {"차트번호", "진료일자", "환자성명", "판독의사", "판독 소견서", ""}, &v);
  Sp_OrderList->SetCol(5);
  Sp_OrderList->SetRow(-1);
  Sp_OrderList->SetCellType(CellType::CheckBox);
  ol->addWidget(v, 2, 0, 1, 4);
  Label_State = new QLabel(searchPage);
  Label_State->setObjectName(QStringLiteral("Label_State"));
  ol->addWidget(Label_State, 3, 0, 1, 4);
  SSTab1->addTab(searchPage, QStringLiteral("Xray Order List"));
  connect(Sp_OrderList, &Spread::Click, this,
          [this](int, int row) { Spread_RowBar(*Sp_OrderList, row, kXrSelColor, 0); });
  connect(Sp_OrderList, &Spread::DblClick, this, [this](int, int row) { Sp_OrderList_DblClick(row); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
  body->addWidget(SSTab1, 2);

  auto* buttons = new QHBoxLayout;
  const char* caps[] = {"저장", "프린트", "삭제", "종료", "신규"};
  for (int i = 0; i < 5; ++i) {
    BUTTON_Report[size_t(i)] = new QPushButton(QString::fromUtf8(caps[i]), this);
    BUTTON_Report[size_t(i)]->setObjectName(QStringLiteral("BUTTON_Report_%1").arg(i));
    // In a dialog, push buttons are auto-default, and Enter in a text box could then press one of
    // these.
    BUTTON_Report[size_t(i)]->setAutoDefault(false);
    connect(BUTTON_Report[size_t(i)], &QPushButton::clicked, this, [this, i] { BUTTON_Report_Click(i); });
    buttons->addWidget(BUTTON_Report[size_t(i)]);
  }
  top->addLayout(buttons);
  resize(1000, 680);
}

void Frm_XrayReport::Form_Load() {
  if (frmCallMain) Form_CenterOn(frmCallMain, this);
  else Form_CenterScreen(this);
  mnuPrint->setChecked(Val(ChartIni_Get(kXrIni, QStringLiteral("검사출력"), QString())) == 1);
  const QString idx = Trim(ChartIni_Get(kXrIni, QStringLiteral("Combo_OrderList"), QString()));
  // A blank setting selects the first entry. Text that is not a number, or an index outside the
  // list, is ignored and the box stays as it was.
  if (idx.isEmpty()) Combo_OrderList->setCurrentIndex(0);
  else {
    bool ok = false;
    const int i = idx.toInt(&ok);
    if (ok && i >= 0 && i < Combo_OrderList->count()) Combo_OrderList->setCurrentIndex(i);
  }
  for (QDateEdit* d : DateCombo_OrderList) d->setDate(Clock_Today());
  Sp_List->SetMaxRows(0);
  Sp_OrderList->SetMaxRows(0);
  Label_State->clear();
}

void Frm_XrayReport::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void Frm_XrayReport::Form_Activate() {
  // A window can get further show events, for instance after being hidden. Loading again would
  // throw away what has been typed, so this runs once.
  if (activated_) return;
  activated_ = true;
  Phrase_Load();
  BUTTON_Report[4]->setToolTip(XrFmt_Date(XrayCall.Key) + QStringLiteral(" 소견서 입력"));
  XrayRep_Open(Trim(XrayCall.Code), XrayCall.Key, false);
}

// Makes Enter and Down go to the next box and Up to the previous one, for the boxes that installed
// this filter. Up in the phrase code box is left to the box itself. Returning true uses up the
// key, so the box does not act on it as well.
bool Frm_XrayReport::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const int key = static_cast<QKeyEvent*>(e)->key();
  const bool next = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
  const bool prev = key == Qt::Key_Up && o != TEXT_SEL[1];
  if (next || prev) {
    focusNextPrevChild(next);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

QString Frm_XrayReport::ExamYmd() const { return XrDate_Ymd(DateCombo_R[0]); }
QString Frm_XrayReport::ReadYmd() const { return XrDate_Ymd(DateCombo_R[1]); }
// In "20240305-12" the date takes positions 0 to 7 and the dash position 8, so the number starts
// at 9 and the result is 12. An empty box gives 0.
int Frm_XrayReport::ReportNo() const { return int(Val(TEXT_R[5]->text().mid(9))); }

void Frm_XrayReport::Focus_Findings() {
  QTextCursor c = TEXT_R4->textCursor();
  c.movePosition(QTextCursor::End);
  TEXT_R4->setTextCursor(c);
  TEXT_R4->setFocus();
}

// Empties the form and forgets which stored report it showed, so a save that follows would add a
// report and not overwrite the former one. fromStore_ is not touched here; callers set it
// themselves.
void Frm_XrayReport::XrayRep_Clear() {
  for (QLineEdit* t : TEXT_R)
    if (t) t->clear();
  TEXT_R4->clear();
  for (QDateEdit* d : DateCombo_R) d->setDate(d->minimumDate());
  for (MaskEdBox* m : Mask_R) m->SetText(QString());
  storedChart_.clear();
  storedYmd_.clear();
  storedNo_ = 0;
}

// Locks the form, the tabs and the buttons while a long step runs, so that it cannot be started
// twice. Each call with false needs its call with true on every way out.
void Frm_XrayReport::XrayRep_Enable(bool on) {
  for (QPushButton* b : BUTTON_Report) b->setEnabled(on);
  Frame_Report->setEnabled(on);
  SSTab1->setEnabled(on);
}

// Opens the form for a patient and day with defaults, then lays a stored report over them if there
// is one. Both dates start at the given day, both times at the present minute, and the doctor is
// the one remembered in the settings.
void Frm_XrayReport::XrayRep_Open(const QString& chartNo, const QString& ymd, bool ask) {
  XrayRep_Clear();
  TEXT_R[0]->setText(chartNo);
  if (auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly)) {
    const QVariant nm = db->Scalar(QStringLiteral("select nm from person where code = ?"), {Trim(chartNo)});
    TEXT_R[1]->setText(Trim(nm.toString()));
  }
  for (QDateEdit* d : DateCombo_R) XrDate_Set(d, ymd);
  const QString now = Clock_Now().time().toString(QStringLiteral("HHmm"));
  for (MaskEdBox* m : Mask_R) m->SetText(now);
  TEXT_R[3]->setText(Trim(ChartIni_Get(kXrIni, QStringLiteral("판독의사"), QString())));
  // The highest stored number is opened. With ask set and two reports stored, a yes gives number
  // 3, for which nothing is stored yet, so the form stays blank for a further report; a no opens
  // number 2. With none stored the number is 1.
  int n = XrayRep_MaxNo(chartNo, ymd);
  if (ask && n > 0 &&
      Msg_Box(QStringLiteral("소견서를 추가 작성하시겠습니까 ?"), vbYesNo + vbDefaultButton2 + vbQuestion,
              QStringLiteral("확인")) == vbYes)
    ++n;
  if (n == 0) n = 1;
  TEXT_R[5]->setText(ymd + "-" + QString::number(n));
  // Must come before XrayRep_Show, which turns it on when it finds the report. XrayOrd_Load reads
  // the result.
  fromStore_ = false;
  XrayRep_Show(chartNo, ymd, n);
  XrayOrd_Load(chartNo, ymd, n);
  Focus_Findings();
}

void Frm_XrayReport::XrayRep_Show(const QString& chartNo, const QString& ymd, int no) {
  // When no such report exists, the form keeps what the caller put there and fromStore_ stays
  // false.
  const std::optional<XrayReportRow> r = XrayRep_Load(chartNo, ymd, no);
  if (!r) return;
  fromStore_ = true;
  TEXT_R[0]->setText(r->chartNo);
  TEXT_R[1]->setText(r->name);
  TEXT_R[3]->setText(r->doctor);
  TEXT_R4->setPlainText(r->findings);
  TEXT_R[5]->setText(r->ymd + "-" + QString::number(r->no));
  XrDate_Set(DateCombo_R[0], r->ymd);
  XrDate_Set(DateCombo_R[1], r->ymdDoc);
  // A stored time that is not four characters long leaves the mask as it is, which after
  // XrayRep_Open is the present time.
  if (Trim(r->tm).size() == 4) Mask_R[0]->SetText(Trim(r->tm));
  if (Trim(r->tmDoc).size() == 4) Mask_R[1]->SetText(Trim(r->tmDoc));
  // These three values identify the record on screen. The save compares them with the form to tell
  // an update from a new report.
  storedChart_ = Trim(r->chartNo);
  storedYmd_ = r->ymd;
  storedNo_ = r->no;
}

void Frm_XrayReport::BUTTON_Report_Click(int index) {
  const QString chartNo = Trim(TEXT_R[0]->text());
  switch (index) {
    case 0: {
      if (chartNo.isEmpty()) return;
      // A report needs a reading doctor. This is tested before the window is locked, so the early
      // return leaves nothing disabled.
      if (Trim(TEXT_R[3]->text()).isEmpty()) {
        Msg_Box(QStringLiteral("판독의사를 입력하세요."), vbInformation, QStringLiteral("입력오류"));
        TEXT_R[3]->setFocus();
        TEXT_R[3]->end(false);
        return;
      }
      XrayRep_Enable(false);
      XrayReportRow r;
      r.chartNo = chartNo;
      r.name = Trim(TEXT_R[1]->text());
      r.no = ReportNo();
      r.doctor = Trim(TEXT_R[3]->text());
      r.findings = TEXT_R4->toPlainText();
      r.ymd = ExamYmd();
      r.ymdDoc = ReadYmd();
      r.tm = Mask_R[0]->Text();
      r.tmDoc = Mask_R[1]->Text();
      std::vector<XrayOrderLine> orders;
      for (int row = 1; row <= Sp_Order->MaxRows(); ++row)
        if (Sp_Order->GetText(row, 4) == QLatin1String("1"))
          orders.push_back({Sp_Order->GetText(row, 1), Val(Sp_Order->GetText(row, 2)), Sp_Order->GetText(row, 3)});
      // the report read from the store (or saved from this window) is updated; any other is a new
      // report and never replaces one that another workstation stored meanwhile
      const bool fresh = !(storedNo_ == r.no && storedChart_ == chartNo && storedYmd_ == r.ymd);
      int stored = r.no;
      // stored comes back with the number really used, which can differ from r.no. The identity is
      // renewed right after, so a second save updates this same report. If saving fails, the
      // identity stays as it was.
      if (XrayRep_Save(r, orders, fresh, &stored)) {
        storedChart_ = chartNo;
        storedYmd_ = r.ymd;
        storedNo_ = stored;
        List_Load();
        // Column 5 holds the plain yyyymmdd, while column 1 shows it with slashes and time, so the
        // search uses 5. It stops at the first row of that day.
        const int row = Spread_FindRow(*Sp_List, 5, r.ymd);
        if (row > 0) {
          Sp_List->SetActiveCell(row, 1);
          Spread_RowBar(*Sp_List, row, kXrSelColor, 0);
        }
        if (stored != r.no) {
          // The first nine characters are the date and the dash: "20240305-1" stored as 2 becomes
          // "20240305-2".
          TEXT_R[5]->setText(TEXT_R[5]->text().left(9) + QString::number(stored));
          Msg_Box(QStringLiteral("같은 날짜의 %1번 소견서가 다른 곳에서 먼저 저장되어 %2번으로 저장했습니다.")
                      .arg(r.no)
                      .arg(stored),
                  vbInformation, QStringLiteral("확인"));
        }
        Msg_Box(QStringLiteral("저장 완료"), vbOKOnly + vbInformation, QStringLiteral("확인"));
      }
      ChartIni_Put(kXrIni, QStringLiteral("판독의사"), TEXT_R[3]->text());
      XrayRep_Enable(true);
      return;
    }
    case 1:
      XrayRep_Enable(false);
      XrayRep_PrintJob();
      XrayRep_Enable(true);
      return;
    case 2: {
      const QString ymd = ExamYmd();
      if (chartNo.isEmpty() || ymd.isEmpty()) return;
      const QString shown = DateCombo_R[0]->date().toString(QStringLiteral("yyyy/MM/dd"));
      if (Msg_Box(shown + QStringLiteral(" 일자 판독소견을 삭제하시겠습니까 ?"), vbYesNo + vbDefaultButton2 + vbQuestion,
                  QStringLiteral("삭제 확인")) != vbYes)
        return;
      // Read before List_Load, which rebuilds the list and moves the active cell to the last row.
      const int active = Sp_List->ActiveRow();
      if (XrayRep_Delete(chartNo, ymd, ReportNo())) {
        List_Load();
        if (active > 1) Sp_List->SetActiveCell(active - 1, 1);
        Msg_Box(QStringLiteral("삭제 완료"), vbOKOnly + vbInformation, QStringLiteral("확인"));
      }
      // Runs whether or not the deletion worked, and shows the highest report left for that day,
      // or a blank number 1 if there is none.
      XrayRep_Open(TEXT_R[0]->text(), ymd, false);
      return;
    }
    case 3: close(); return;
    case 4: XrayRep_Open(TEXT_R[0]->text(), ExamYmd(), true); return;
  }
}

void Frm_XrayReport::BUTTON_ReOrder_Click() {
  const QString chartNo = Trim(TEXT_R[0]->text()), ymd = ExamYmd();
  if (chartNo.isEmpty() || ymd.isEmpty()) return;
  // Makes XrayOrd_Load go to the visit's own orders and not to the lines saved with the report,
  // which is why the number passed can be 0. The stored identity stays, so a later save still
  // updates the same report.
  fromStore_ = false;
  XrayOrd_Load(chartNo, ymd, 0);
}

void Frm_XrayReport::SSTab1_Click(int tab) {
  if (tab == 1) List_Load();
}

// Fills the list with the reports of the chart number in the form and selects the last one. It
// runs when the list tab is opened and after each successful save or deletion.
void Frm_XrayReport::List_Load() {
  const std::vector<XrayReportRow> rows = XrayRep_OfChart(Trim(TEXT_R[0]->text()));
  Sp_List->SetMaxRows(0);
  Spread::Batch batch(Sp_List);
  for (const XrayReportRow& r : rows) {
    const int row = XrRow_Add(*Sp_List);
    Sp_List->SetText(row, 1, XrFmt_Date(r.ymd) + " " + XrFmt_Time(r.tm));
    Sp_List->SetText(row, 2, QString::number(r.no));
    Sp_List->SetText(row, 3, XrFmt_Date(r.ymdDoc) + " " + XrFmt_Time(r.tmDoc));
    Sp_List->SetText(row, 4, r.doctor);
    Sp_List->SetText(row, 5, r.ymd);
  }
  if (Sp_List->MaxRows() > 0) {
    Sp_List->SetActiveCell(Sp_List->MaxRows(), 1);
    Spread_RowBar(*Sp_List, Sp_List->MaxRows(), kXrSelColor, 0);
  }
}

void Frm_XrayReport::Sp_List_DblClick(int row) {
  if (row < 1 || row > Sp_List->MaxRows()) return;
  // The first ten characters of "2024/03/05 09:15" are the date; without the slashes they give
  // 20240305, the form the store expects.
  const QString ymd = Str_RemoveChar(Sp_List->GetText(row, 1).left(10), QStringLiteral("/"));
  const int no = int(Val(Sp_List->GetText(row, 2)));
  // Copied first, because XrayRep_Clear empties the box it is read from.
  const QString chartNo = TEXT_R[0]->text();
  XrayRep_Clear();
  fromStore_ = false;
  XrayRep_Show(chartNo, ymd, no);
  XrayOrd_Load(chartNo, ymd, no);
  Focus_Findings();
}

void Frm_XrayReport::Sp_OrderList_DblClick(int row) {
  if (row < 1 || row > Sp_OrderList->MaxRows()) return;
  const QString chartNo = Sp_OrderList->GetText(row, 1);
  const QString ymd = Str_RemoveChar(Sp_OrderList->GetText(row, 2), QStringLiteral("/"));
  // Column 6 has no heading and holds the number of the visit's latest report. It is blank when
  // there is none, which reads as 0 and opens the visit through XrayRep_Open instead.
  const int no = int(Val(Sp_OrderList->GetText(row, 6)));
  if (no != 0) {
    XrayRep_Clear();
    fromStore_ = false;
    XrayRep_Show(chartNo, ymd, no);
    XrayOrd_Load(chartNo, ymd, no);
    Focus_Findings();
  } else {
    XrayRep_Open(chartNo, ymd, false);
  }
}

void Frm_XrayReport::Combo_OrderList_Click() {
  ChartIni_Put(kXrIni, QStringLiteral("Combo_OrderList"), QString::number(Combo_OrderList->currentIndex()));
}

void Frm_XrayReport::mnuPrint_Click() {
  ChartIni_Put(kXrIni, QStringLiteral("검사출력"), mnuPrint->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// --- phrases ---------------------------------------------------------------------------------

void Frm_XrayReport::Phrase_Clear() {
  for (int i = 1; i <= 3; ++i) TEXT_SEL[size_t(i)]->clear();
  TEXT_SEL4->clear();
}

// Empties the edit boxes as well as the grid, so callers that need the code afterwards must have
// copied it before. Phrases of group "*" get a dark red title.
void Frm_XrayReport::Phrase_Load() {
  Phrase_Clear();
  const std::vector<XrayPhrase> all = Phrase_All();
  Sp_Sel->SetMaxRows(0);
  Spread::Batch batch(Sp_Sel);
  for (const XrayPhrase& p : all) {
    const int row = XrRow_Add(*Sp_Sel);
    Sp_Sel->SetText(row, 1, p.code);
    Sp_Sel->SetText(row, 2, p.gp);
    Sp_Sel->SetText(row, 3, p.title);
    Sp_Sel->SetText(row, 4, p.value);
    if (Trim(p.gp) == QLatin1String("*")) rooms_small::Set_Fore(*Sp_Sel, row, 3, kXrDarkRed);
  }
  Spread_RowBar(*Sp_Sel, 1, kXrSelColor, 0);
}

void Frm_XrayReport::Phrase_Show(int row) {
  // Boxes 1 to 3 match grid columns 1 to 3 by number: code, group and title. The content of column
  // 4 goes to the multi-line box.
  for (int i = 1; i <= 3; ++i) TEXT_SEL[size_t(i)]->setText(Sp_Sel->GetText(row, i));
  TEXT_SEL4->setPlainText(Sp_Sel->GetText(row, 4));
}

void Frm_XrayReport::Sp_Sel_Click(int row) {
  if (row < 1 || row > Sp_Sel->MaxRows() || Trim(Sp_Sel->GetText(row, 1)).isEmpty()) return;
  Spread_RowBar(*Sp_Sel, row, kXrSelColor, 0);
  Phrase_Show(row);
  TEXT_SEL[1]->setFocus();
  TEXT_SEL[1]->end(false);
}

void Frm_XrayReport::Sp_Sel_DblClick(int row) {
  if (row < 1 || row > Sp_Sel->MaxRows()) return;
  // What is inserted is the text of the content box, with any unsaved edits, and not column 4 of
  // the clicked row.
  const QString text = TEXT_SEL4->toPlainText();
  if (TEXT_R4->toPlainText().isEmpty()) {
    TEXT_R4->setPlainText(text + " ");
    // setPlainText leaves the cursor at the start, so it is moved to the end for the next phrase.
    // When the report already has text, the phrase goes in at the cursor, with a blank on both
    // sides.
    QTextCursor c = TEXT_R4->textCursor();
    c.movePosition(QTextCursor::End);
    TEXT_R4->setTextCursor(c);
  } else {
    TEXT_R4->textCursor().insertText(" " + text + " ");
  }
  TEXT_R4->setFocus();
}

void Frm_XrayReport::Button_SEL_Click(int index) {
  const QString code = TEXT_SEL[1]->text(), gp = TEXT_SEL[2]->text();
  switch (index) {
    case 0:
      Phrase_Clear();
      TEXT_SEL[1]->setFocus();
      return;
    case 1: {
      const std::pair<QWidget*, const char*> required[] = {
          {TEXT_SEL[1], "코드를 입력하세요."}, {TEXT_SEL[2], "그룹을 입력하세요."}, {TEXT_SEL4, "내용을 입력하세요."}};
      // Stops at the first empty box, names it and puts the focus there. The title is not in the
      // list, because it can be made from the content.
      for (const auto& [box, msg] : required) {
        const QString v = box == TEXT_SEL4 ? TEXT_SEL4->toPlainText() : static_cast<QLineEdit*>(box)->text();
        if (Trim(v).isEmpty()) {
          Msg_Box(QString::fromUtf8(msg), vbInformation, QStringLiteral("입력오류"));
          box->setFocus();
          return;
        }
      }
      QString title = TEXT_SEL[3]->text();
      if (Trim(title).isEmpty()) {
        // An empty title is made from the beginning of the content, cut at 60 bytes, with line
        // breaks turned into blanks. The pair \r\n is replaced before the single \n; the other way
        // round would leave the \r behind.
        title = Str_CutByte(TEXT_SEL4->toPlainText(), 60);
        title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        title.replace(QLatin1Char('\n'), QLatin1Char(' '));
        TEXT_SEL[3]->setText(title);
      }
      SSTab1->setEnabled(false);
      if (Phrase_Save(code, gp, title, TEXT_SEL4->toPlainText())) {
        Phrase_Load();
        // The reload emptied the boxes, so the saved phrase is looked up by the code copied at the
        // start of this method.
        const int row = Spread_FindRow(*Sp_Sel, 1, code);
        if (row > 0) {
          Sp_Sel->SetActiveCell(row, 1);
          Spread_RowBar(*Sp_Sel, row, kXrSelColor, 0);
        }
        Msg_Box(QStringLiteral("저장 완료"), vbOKOnly + vbInformation, QStringLiteral("확인"));
      }
      SSTab1->setEnabled(true);
      Phrase_Clear();
      TEXT_SEL[1]->setFocus();
      return;
    }
    case 2: {
      if (Trim(code).isEmpty() || Trim(gp).isEmpty()) return;
      TEXT_SEL[1]->setText(LTrim(code));
      TEXT_SEL[2]->setText(LTrim(gp));
      if (Msg_Box(QStringLiteral("코드 :") + LTrim(code) + QStringLiteral("그룹 :") + LTrim(gp) +
                      QStringLiteral(" 을 모음장에서 삭제하시겠습니까 ?"),
                  vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("삭제 확인")) != vbYes)
        return;
      SSTab1->setEnabled(false);
      // Noted before the reload, so that the row above the deleted one can be made active
      // afterwards. The list is reloaded even if the deletion failed.
      const int active = Sp_Sel->ActiveRow();
      const bool removed = Phrase_Delete(code, gp);
      Phrase_Load();
      if (active > 1) Sp_Sel->SetActiveCell(active - 1, 1);
      if (removed) Msg_Box(QStringLiteral("삭제 완료"), vbOKOnly + vbInformation, QStringLiteral("확인"));
      SSTab1->setEnabled(true);
      Phrase_Clear();
      TEXT_SEL[1]->setFocus();
      return;
    }
    case 3: Phrase_Load(); return;
  }
}

// --- orders ----------------------------------------------------------------------------------

void Frm_XrayReport::Order_Add(const QString& name, double dos, const QString& method) {
  const int row = XrRow_Add(*Sp_Order);
  Sp_Order->SetText(row, 1, name);
  Sp_Order->SetText(row, 2, QString::number(dos));
  Sp_Order->SetText(row, 3, method);
  // A new line starts ticked, so it is saved with the report unless the user takes the tick away.
  Sp_Order->SetText(row, 4, QStringLiteral("1"));
}

void Frm_XrayReport::XrayOrd_Load(const QString& chartNo, const QString& ymd, int no) {
  // Picks the source of the order lines. A stored report brings its own; a patient or day other
  // than the one in XrayCall is read from the chart database; otherwise they come from the open
  // window that called, recognised by its object name in lower case.
  if (fromStore_) {
    XrayOrd_FromStore(chartNo, ymd, no);
    return;
  }
  if (Trim(chartNo) != Trim(XrayCall.Code) || Trim(ymd) != Trim(XrayCall.Key)) {
    XrayOrd_FromSlip(chartNo, ymd);
    return;
  }
  const QString caller = frmCallMain ? frmCallMain->objectName().toLower() : QString();
  if (caller == QLatin1String("frmchart")) XrayOrd_FromChart();
  else if (caller == QLatin1String("frmxray")) XrayOrd_FromRoom();
}

void Frm_XrayReport::XrayOrd_FromStore(const QString& chartNo, const QString& ymd, int no) {
  Sp_Order->SetMaxRows(0);
  for (const XrayOrderLine& o : XrayRep_Orders(chartNo, ymd, no)) {
    Order_Add(o.name, o.dos, o.method);
    // Lets the window repaint between lines, but holds back clicks and keys, so the user cannot
    // start something else halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

namespace {

// A category code as the chart pages store it: null, blank and 0 end a page's lines.
bool XrBun_Blank(const QVariant& v) { return v.isNull() || Trim(v.toString()).isEmpty() || Trim(v.toString()) == "0"; }
bool XrBun_IsXray(const QVariant& v) {
  const double b = Val(Trim(v.toString()));
  // Both ends belong to the range: 32 and 39 count as x-ray, 31 and 40 do not. XrayOrd_FromChart
  // tests the same range on the chart window's grid.
  return b >= 32 && b <= 39;
}
// The chart database of a month (yymm) of setting 30.
QString XrChart_Path(const QString& yymm) { return Setting_ChartDb() + yymm + QStringLiteral(".mdb"); }

}  // namespace

void Frm_XrayReport::XrayOrd_FromSlip(const QString& chartNo, const QString& ymd) {
  Sp_Order->SetMaxRows(0);
  const QString d = Trim(ymd);
  if (d.size() != 8) return;
  // Each month has its own database, named by two digits of the year and two of the month:
  // 20240305 gives "2403". The length test above makes sure these characters exist.
  const QString path = XrChart_Path(d.mid(2, 4));
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from slip where code = ? and ymd = ? order by key"));
  q.BindAll({chartNo, d});
  while (q.Next()) {
    // A slip has thirty numbered sets of columns, filled from the first on. A blank category means
    // that no more lines follow and ends the slip, while a category that is not x-ray is just
    // passed over.
    for (int n = 1; n <= 30; ++n) {
      const QVariant bun = q.Value(QStringLiteral("bun%1").arg(n));
      if (XrBun_Blank(bun)) break;
      if (!XrBun_IsXray(bun)) continue;
      Order_Add(Trim(q.Value(QStringLiteral("nm%1").arg(n)).toString()), q.Value(QStringLiteral("dos%1").arg(n)).toDouble(),
                q.Value(QStringLiteral("yb%1").arg(n)).toString());
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void Frm_XrayReport::XrayOrd_FromChart() {
  Sp_Order->SetMaxRows(0);
  // the chart window's order grid, by its control name
  const Spread* g = frmCallMain ? frmCallMain->findChild<Spread*>(QStringLiteral("ChtSp_3")) : nullptr;
  if (!g) return;
  // Reads the lines straight from the calling window's grid, from row 2 on, so entries shown there
  // but not yet stored are included. Category is column 10, name 2, dose 3 and method 5.
  for (int row = 2; row <= g->MaxRows(); ++row) {
    const double bun = Val(Trim(g->GetText(row, 10)));
    if (bun < 32 || bun > 39) continue;
    Order_Add(Trim(g->GetText(row, 2)), Val(g->GetText(row, 3)), Trim(g->GetText(row, 5)));
  }
}

void Frm_XrayReport::XrayOrd_FromRoom() {
  Sp_Order->SetMaxRows(0);
  const Spread* g = frmCallMain ? frmCallMain->findChild<Spread*>(QStringLiteral("LabSpread")) : nullptr;
  if (!g) return;
  for (int row = 2; row <= g->MaxRows(); ++row) {
    // The room marks its items by background colour and not by a value, so the test reads the
    // format of column 5. Just the marked rows are taken over.
    if (g->Format(row, 5).backColor != kXrOrange) continue;
    Order_Add(Trim(g->GetText(row, 5)), Val(g->GetText(row, 6)), Trim(g->GetText(row, 7)));
  }
}

void Frm_XrayReport::BUTTON_OrderList_Click() {
  XrayRep_Enable(false);
  XrayOrd_Search();
  // The search button lies on the tabs that were disabled, and a disabled widget cannot take the
  // focus, so enabling has to come first.
  XrayRep_Enable(true);
  BUTTON_OrderList->setFocus();
}

void Frm_XrayReport::XrayOrd_Search() {
  QString from = XrDate_Ymd(DateCombo_OrderList[0]);
  const QString to = XrDate_Ymd(DateCombo_OrderList[1]);
  // Dates as yyyymmdd sort correctly as text, so a plain comparison is enough. An empty end date
  // is smaller than any start date and brings up the same message.
  if (from > to) {
    Msg_Box(QStringLiteral("기간을 확인하세요"), vbOKOnly, QStringLiteral("에러.."));
    return;
  }
  const QString s19 = Str_RemoveChar(Setting_FirstVisitDate(), QStringLiteral("-"));
  // The start is moved up to the first visit date in the settings, which saves going through
  // months before it.
  if (!s19.isEmpty() && s19 > from) from = s19;
  const QString chartNo = Trim(TEXT_R[0]->text());
  const bool onePatient = Combo_OrderList->currentIndex() == 0;
  Sp_OrderList->SetMaxRows(0);
  QString lastCode, lastYmd;
  int y = from.left(4).toInt(), m = from.mid(4, 2).toInt();
  const int yEnd = to.left(4).toInt(), mEnd = to.mid(4, 2).toInt();
  // Goes month by month: from 20231115 to 20240203 it visits 2311, 2312, 2401 and 2402. Without a
  // start date the length test fails at once and nothing is searched.
  while (from.size() == 8 && (y < yEnd || (y == yEnd && m <= mEnd))) {
    Label_State->setText(QStringLiteral("%1년 %2월").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')) +
                         QStringLiteral(" Xray Order 검색중.."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString path = XrChart_Path(QStringLiteral("%1%2").arg(y % 100, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')));
    // a month without its chart database (past the last month made) has no visits
    std::unique_ptr<Database> db = File_Exists(path) ? Database::Open(path, Database::ReadOnly) : nullptr;
    if (db) {
      // The day limits are part of the query for each month, so the first and last months are cut
      // at the right day. The chart number joins the conditions only for the single-patient
      // search.
      Query q(*db, onePatient ? QStringLiteral("select * from slip where ymd >= ? and ymd <= ? and code = ? order by key")
                              : QStringLiteral("select * from slip where ymd >= ? and ymd <= ? order by key"));
      q.BindAll(onePatient ? QVariantList{from, to, chartNo} : QVariantList{from, to});
      while (q.Next()) {
        const QString code = q.Value(QStringLiteral("code")).toString();
        const QString ymd = q.Value(QStringLiteral("ymd")).toString();
        for (int n = 1; n <= 30; ++n) {
          const QVariant bun = q.Value(QStringLiteral("bun%1").arg(n));
          if (XrBun_Blank(bun)) break;
          if (!XrBun_IsXray(bun)) continue;
          // A further slip of the same patient and day directly after the last one listed adds no
          // second row. The break leaves the lines of this slip, not the loop over slips.
          if (code == lastCode && ymd == lastYmd) break;
          lastCode = code;
          lastYmd = ymd;
          const int row = XrRow_Add(*Sp_OrderList);
          Sp_OrderList->SetText(row, 1, Trim(code));
          Sp_OrderList->SetText(row, 2, XrFmt_Date(ymd));
          Sp_OrderList->SetText(row, 3, Trim(q.Value(QStringLiteral("Nm")).toString()));
          // Shows the latest report of the visit, if there is one. Its number in column 6 is what
          // Sp_OrderList_DblClick uses to open it.
          if (const std::optional<XrayReportRow> r = XrayRep_Latest(code, ymd)) {
            Sp_OrderList->SetText(row, 4, r->doctor);
            Sp_OrderList->SetText(row, 5, QStringLiteral("1"));
            Sp_OrderList->SetText(row, 6, QString::number(r->no));
          }
          // One x-ray line is enough to list the visit, so the remaining lines of the slip are not
          // looked at.
          break;
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    }
    // After December the month goes back to 1 and the year goes up, so a period can run across the
    // turn of a year.
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  if (Sp_OrderList->MaxRows() > 0) {
    Sp_OrderList->SetActiveCell(Sp_OrderList->MaxRows(), 1);
    Spread_RowBar(*Sp_OrderList, Sp_OrderList->MaxRows(), kXrSelColor, 0);
  }
  Label_State->clear();
}

}  // namespace qel
