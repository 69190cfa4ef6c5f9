/*
 * Lets the user enter, load, save, print and delete a reading report of one patient and date, and
 * search stored ones. A chart number from the keyboard, from activation or from the result list
 * ends in MaskField_Enter, which reads the person, moves the focus and loads the report. Saving
 * runs the other way, from Doc_FromScreen through Report_Save to Write_Report. shownKey_ links
 * both paths: it names the report on the page and is emptied by Clear_Form. Focus on the chart box
 * clears the page, so fields must be filled after the focus has moved. SingleSheet, read in
 * Form_Load, selects the one-block or two-block layout.
 */
#include "rooms/frm_report.h"

#include <QDate>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The window deletes itself on close; the QPointer then turns null by itself, so FrmReport_Show
// builds a new window instead of using a dead pointer.
QPointer<FrmReport> Report_Window;

// Design placement: twips to pixels at 96 dpi.
QRect RpTw(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

// The page owns both the grid and its view. A null view makes a grid that exists as data alone, as
// the print templates do. headings is true for the grids that carry captions in row 0.
Spread* RpGrid(QWidget* page, const QString& name, int rows, int cols, SpreadView** view, bool headings = false) {
  auto* g = new Spread(rows, cols, page);
  g->setObjectName(name);
  if (view) {
    auto* v = new SpreadView(g, page);
    v->setObjectName(name);
    *view = v;
  }
  if (!headings) Grid_SheetView(*g);
  return g;
}


}  // namespace

// ---------------------------------------------------------------------------------------------

QString Report_AgeSex(const QString& date, const QString& jumin, int* age, int* sexDigit) {
  // The seventh character is read below, so an id of six characters or fewer gives an empty text
  // and leaves age and sexDigit as the caller set them.
  const QString id = Trim(jumin);
  if (id.size() <= 6) return QString();
  const QChar d = id.at(6);
  // The century goes in front of the six birth digits, so 19 and 800515 give 19800515, a number of
  // the same form as the report date.
  const qint64 birth = qint64(Jumin_Century(id)) * 1000000 + qint64(Val(id.left(6)));
  // Subtracting two yyyymmdd numbers and cutting off the last four digits gives completed years.
  // For a birth of 19800515, the date 20260514 gives 459999, so 45; one day later 460000 gives 46.
  const int years = int(Int((Val(Trim(date)) - double(birth)) / 10000));
  if (age) *age = years;
  if (sexDigit) *sexDigit = d.isDigit() ? d.digitValue() : 0;
  const int16_t sex = Jumin_Sex(id);
  return QString::number(years) + (sex == 1 ? QStringLiteral("/남") : sex == 2 ? QStringLiteral("/여") : QString());
}

// Trailing blank lines of each block are dropped, while blank lines between text still add their
// space: "a", "", "b", "" becomes "a", two spaces, "b". Leading empty lines add nothing, because
// the text is still empty when the next line replaces it. Both blocks run into one line of text.
QString Reading_Text(const std::array<QStringList, 2>& blocks) {
  QString text;
  for (const QStringList& lines : blocks) {
    int last = -1;
    for (int i = 0; i < lines.size(); ++i)
      if (!Trim(lines[i]).isEmpty()) last = i;
    for (int i = 0; i <= last; ++i) text = text.isEmpty() ? lines[i] : text + QLatin1Char(' ') + lines[i];
  }
  return text;
}

ReportPanel::ReportPanel(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setProperty("Tag", QStringLiteral("Panel"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setWordWrap(true);
  SetAlignment(7);
}

// The code packs both directions: code / 3 is left, right, centre and code % 3 is top, middle,
// bottom. So 7 gives 2 and 1, centred both ways, and 5 gives 1 and 2, right and bottom. Codes run
// from 0 to 8. The code itself is kept in align_, since the Qt flags do not hold it in this form.
void ReportPanel::SetAlignment(int code) {
  align_ = code;
  const int h = code / 3, v = code % 3;
  Qt::Alignment a = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignRight : Qt::AlignHCenter;
  a |= v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  setAlignment(a);
}

// The signal goes out on the press, not on the release, and for whichever mouse button was used.
void ReportPanel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit clicked();
}

FrmReport* FrmReport_Open() { return Report_Window.data(); }

// Form_Load runs once for each window built, and before show(), because the activation that
// follows already needs the layout and the lists it sets up. A window that is still open is
// brought to the front with its contents kept.
void FrmReport_Show() {
  if (!Report_Window) {
    Report_Window = new FrmReport;
    Report_Window->setAttribute(Qt::WA_DeleteOnClose);
    Report_Window->Form_Load();
  }
  Report_Window->show();
  Report_Window->raise();
  Report_Window->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// construction

FrmReport::FrmReport(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmReport"));
  setWindowTitle(QStringLiteral("Report"));
  setFixedSize(15240 / 15, 11160 / 15);

  PanelBorder = new QFrame(this);
  PanelBorder->setObjectName(QStringLiteral("PanelBorder"));
  PanelBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelBorder->setGeometry(RpTw(-15, 0, 8205, 11145));
  QWidget* page = this;

  PanelTitle = new ReportPanel(QStringLiteral("PanelTitle"), page);
  PanelTitle->setGeometry(RpTw(240, 240, 7635, 855));
  for (int i = 0; i < 5; ++i) PanelField[size_t(i)] = new ReportPanel(QStringLiteral("PanelField_%1").arg(i), page);
  for (int i = 0; i < 2; ++i) PanelSub[size_t(i)] = new ReportPanel(QStringLiteral("PanelSub_%1").arg(i), page);
  PanelField[4]->setText(QStringLiteral("의뢰처명"));
  // The masks show the hyphens for the reader. The rest of the form works with Text() as plain
  // characters, for instance a date of eight digits in yyyymmdd form.
  MaskField[0] = new MaskEdBox(QStringLiteral("&&&&&&-&&&&&&&"), page);
  MaskField[1] = new MaskEdBox(QStringLiteral("&&&&-&&-&&"), page);
  for (int i = 0; i < 2; ++i) {
    MaskField[size_t(i)]->setObjectName(QStringLiteral("MaskField_%1").arg(i));
    MaskField[size_t(i)]->setProperty("Tag", QStringLiteral("Mask"));
    // Enter and the arrow keys of these boxes are handled in eventFilter; a box without the filter
    // would drop out of the keyboard path through the header.
    MaskField[size_t(i)]->installEventFilter(this);
  }
  for (int i = 0; i < 4; ++i) {
    TextField[size_t(i)] = new QLineEdit(page);
    TextField[size_t(i)]->setObjectName(QStringLiteral("TextField_%1").arg(i));
    TextField[size_t(i)]->setProperty("Tag", QStringLiteral("Text"));
    TextField[size_t(i)]->installEventFilter(this);
  }
  // first header row: chart number, report number, referrer
  PanelField[0]->setGeometry(RpTw(240, 1140, 1245, 345));
  MaskField[0]->setGeometry(RpTw(1470, 1140, 1665, 345));
  TextField[2]->setGeometry(RpTw(3180, 1140, 435, 345));
  PanelField[4]->setGeometry(RpTw(4245, 1140, 1050, 345));
  TextField[3]->setGeometry(RpTw(5265, 1140, 2595, 345));
  // second header row: name, age and sex, date
  PanelField[1]->setGeometry(RpTw(240, 1530, 1245, 345));
  TextField[0]->setGeometry(RpTw(1470, 1530, 1245, 345));
  PanelField[2]->setGeometry(RpTw(2820, 1530, 1245, 345));
  TextField[1]->setGeometry(RpTw(4050, 1530, 1245, 345));
  PanelField[3]->setGeometry(RpTw(5400, 1530, 1245, 345));
  MaskField[1]->setGeometry(RpTw(6630, 1530, 1245, 345));
  PanelSub[0]->setGeometry(RpTw(240, 1920, 1245, 555));
  PanelSub[1]->setGeometry(RpTw(240, 4140, 1245, 555));
  for (ReportPanel* p : {PanelTitle, PanelField[0], PanelField[1], PanelField[2], PanelField[3], PanelField[4], PanelSub[0], PanelSub[1]})
    connect(p, &ReportPanel::clicked, this, [this, p] { Element_Select(p); });

  // Rows of the clinical block, the finding block and the footer. Clear_Form sets the row counts
  // of the first two again according to the layout; the footer keeps its four rows and is the one
  // grid here with two columns.
  const int lines[3] = {10, 30, 4};
  for (int i = 0; i < 3; ++i) {
    SpreadView* v = nullptr;
    Spread* g = RpGrid(page, QStringLiteral("SpSub_%1").arg(i), lines[i], i == 2 ? 2 : 1, &v);
    g->setProperty("Tag", QStringLiteral("Spread"));
    SpSub[size_t(i)] = g;
    SpSubView[size_t(i)] = v;
    connect(g, &Spread::Click, this, [this, i](int col, int row) { SpSub_Click(i, col, row); });
    connect(g, &Spread::GotFocus, this, [this, i] { SpSub_GotFocus(i); });
    connect(g, &Spread::LostFocus, this, [this, i] { SpSub_LostFocus(i); });
    // The key comes by reference, so SpSub_KeyDown can set it to 0 once it has used it to leave
    // the grid.
    connect(g, &Spread::KeyDown, this, [this, i](int& key, int) { SpSub_KeyDown(i, key); });
  }
  SpSubView[0]->setGeometry(RpTw(1485, 1905, 6405, 2175));
  SpSubView[1]->setGeometry(RpTw(1470, 4140, 6405, 5415));
  SpSubView[2]->setGeometry(RpTw(240, 9600, 7635, 1305));
  for (int i = 0; i < 2; ++i) {
    Spread* g = SpSub[size_t(i)];
    g->SetColWidth(1, 51);
    for (int r = 1; r <= g->MaxRows(); ++r) g->SetRowHeight(r, r == 1 ? 11.9 : 12);
  }
  SpSub[2]->SetColWidth(1, 47.25);
  SpSub[2]->SetColWidth(2, 16);
  const double footH[4] = {26, 12, 12, 11.9};
  for (int r = 1; r <= 4; ++r) SpSub[2]->SetRowHeight(r, footH[r - 1]);

  // commands
  const char* caps[6] = {"저  장", "출  력", "삭  제", "초기화", "양식저장", "종  료"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(caps[i]), this);
    b->setObjectName(QStringLiteral("CmdReport_%1").arg(i));
    b->setGeometry(RpTw(8370 + 1125 * i, 60, 1125, 525));
    connect(b, &QPushButton::clicked, this, [this, i] { CmdReport_Click(i); });
    CmdReport[size_t(i)] = b;
  }
  SSPanel46 = new QLabel(QStringLiteral("출 력 매 수"), this);
  SSPanel46->setObjectName(QStringLiteral("SSPanel46"));
  SSPanel46->setGeometry(RpTw(11745, 630, 1140, 270));
  p_Combo1 = new QComboBox(this);
  p_Combo1->setObjectName(QStringLiteral("p_Combo1"));
  p_Combo1->setGeometry(RpTw(11730, 870, 1200, 300));
  // Both stay hidden unless Form_Load finds the single-sheet layout.
  SSPanel46->hide();
  p_Combo1->hide();
  cmbPacsEq = new QComboBox(this);
  cmbPacsEq->setObjectName(QStringLiteral("cmbPacsEq"));
  cmbPacsEq->setGeometry(RpTw(12885, 615, 1095, 330));
  SSCmdPacs = new QPushButton(QStringLiteral("Rpt"), this);
  SSCmdPacs->setObjectName(QStringLiteral("SSCmdPacs"));
  SSCmdPacs->setGeometry(RpTw(13980, 600, 1125, 345));
  connect(SSCmdPacs, &QPushButton::clicked, this, [this] { SSCmdPacs_Click(); });

  TabSelect = new QTabWidget(this);
  TabSelect->setObjectName(QStringLiteral("TabSelect"));
  TabSelect->setGeometry(RpTw(8370, 990, 6735, 10005));
  // "  EDIT  ": the property editor over the phrase list
  auto* edit = new QWidget(TabSelect);
  TextInput = new QLineEdit(edit);
  TextInput->setObjectName(QStringLiteral("TextInput"));
  TextInput->setGeometry(10, 10, 420, 24);
  connect(TextInput, &QLineEdit::textChanged, this, [this] { OutputProperties(); });
  for (int i = 0; i < 5; ++i) {
    auto* c = new QComboBox(edit);
    c->setObjectName(QStringLiteral("ComboInput_%1").arg(i));
    c->setEditable(i <= 1);
    c->setGeometry(10 + (i % 3) * 142, 42 + (i / 3) * 30, 136, 24);
    c->installEventFilter(this);
    // An editable combo box receives its typing in an inner line edit, so the filter must sit
    // there as well. The last three boxes are not editable and have no line edit, hence the test
    // for null.
    if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
    // activated is raised by the user's choice and not by setCurrentIndex, so Form_Load can fill
    // and reset these boxes without applying properties. textChanged of TextInput differs: it is
    // raised by setText from code too.
    connect(c, &QComboBox::activated, this, [this] { OutputProperties(); });
    ComboInput[size_t(i)] = c;
  }
  SpInput = RpGrid(edit, QStringLiteral("SpInput"), 50, 1, &SpInputView, true);
  SpInput->SetText(0, 1, QStringLiteral("SELECT ITEMS"));
  SpInput->SetColWidth(1, 50);
  SpInput->SetOperationMode(Spread::OperationModeSingle);
  SpInputView->setGeometry(10, 110, 420, 500);
  connect(SpInput, &Spread::Click, this, [this](int col, int row) { SpInput_Click(col, row); });
  connect(SpInput, &Spread::RightClick, this, [this](int type, int col, int row, int, int) {
    if (type == 0) SpInput_RightClick(col, row);
  });
  connect(SpInput, &Spread::KeyDown, this, [this](int& key, int) { SpInput_KeyDown(key); });
  TabSelect->addTab(edit, QStringLiteral("  EDIT  "));
  // "  LIST  "
  auto* list = new QWidget(TabSelect);
  MaskFind[0] = new MaskEdBox(QStringLiteral("&&&&-&&-&&"), list);
  MaskFind[1] = new MaskEdBox(QStringLiteral("&&&&&&-&&&&&&&"), list);
  TextFind = new QLineEdit(list);
  TextFind->setObjectName(QStringLiteral("TextFind"));
  for (int i = 0; i < 2; ++i) MaskFind[size_t(i)]->setObjectName(QStringLiteral("MaskFind_%1").arg(i));
  MaskFind[0]->setGeometry(10, 10, 100, 24);
  MaskFind[1]->setGeometry(115, 10, 130, 24);
  TextFind->setGeometry(250, 10, 90, 24);
  for (QWidget* w : {static_cast<QWidget*>(MaskFind[0]), static_cast<QWidget*>(MaskFind[1]), static_cast<QWidget*>(TextFind)})
    w->installEventFilter(this);
  CmdFind = new QPushButton(QStringLiteral("찾  기"), list);
  CmdFind->setObjectName(QStringLiteral("CmdFind"));
  CmdFind->setGeometry(345, 8, 80, 28);
  connect(CmdFind, &QPushButton::clicked, this, [this] { CmdFind_Click(); });
  SpFind = RpGrid(list, QStringLiteral("SpFind"), 0, 5, &SpFindView, true);
  const char* heads[5] = {"일  자", "챠트번호", "성  명", "나이/성별", "횟수"};
  const double widths[5] = {10, 13, 10, 10, 4};
  for (int c = 1; c <= 5; ++c) {
    SpFind->SetText(0, c, QString::fromUtf8(heads[c - 1]));
    SpFind->SetColWidth(c, widths[c - 1]);
  }
  SpFind->SetRowHeight(0, 18.2);
  SpFind->SetOperationMode(Spread::OperationModeReadOnly);
  SpFindView->setGeometry(10, 44, 420, 560);
  connect(SpFind, &Spread::Click, this, [this](int col, int row) { SpFind_Click(col, row); });
  TabSelect->addTab(list, QStringLiteral("  LIST  "));
  connect(TabSelect, &QTabWidget::tabBarClicked, this, [this](int tab) { TabSelect_Click(tab); });

  // hidden: the print templates and the message fields
  SpPrint = RpGrid(this, QStringLiteral("SpPrint"), 52, 7, nullptr);
  SpB5 = RpGrid(this, QStringLiteral("SpB5"), 52, 10, nullptr);
  vaSpread1 = RpGrid(this, QStringLiteral("vaSpread1_1"), 27, 8, nullptr);
  SpTmp = RpGrid(this, QStringLiteral("SpTmp"), 38, 1, nullptr);
  for (int c = 1; c <= 7; ++c) SpPrint->SetColWidth(c, c == 3 ? 15 : (c == 5 || c == 7) ? 12 : 10);
  for (int r = 1; r <= 52; ++r) SpPrint->SetRowHeight(r, r == 2 ? 30 : (r == 4 || r == 5) ? 15 : 12);
  // The new sides are added to those the cell already has. A corner needs this: cell (7, 2) first
  // gets its left side and later its top, and a plain assignment would lose the left one.
  auto rule = [this](int r, int c, int sides) {
    SpPrint->SetRow(r);
    SpPrint->SetCol(c);
    SpPrint->SetCellBorder(SpPrint->CellBorder() | sides);
  };
  const int all = Spread::BorderLeft | Spread::BorderTop | Spread::BorderRight | Spread::BorderBottom;
  for (int c = 2; c <= 3; ++c) rule(4, c, all);
  for (int c = 2; c <= 7; ++c) rule(5, c, all);
  // two frames over columns 2 to 7: rows 7 to 17 and 18 to 48
  for (auto [top, bottom] : {std::pair{7, 17}, std::pair{18, 48}}) {
    for (int r = top; r <= bottom; ++r) {
      rule(r, 2, Spread::BorderLeft);
      rule(r, 7, Spread::BorderRight);
    }
    for (int c = 2; c <= 7; ++c) {
      rule(top, c, Spread::BorderTop);
      rule(bottom, c, Spread::BorderBottom);
    }
  }
  for (int c = 1; c <= 10; ++c) SpB5->SetColWidth(c, c == 1 ? 12 : c == 6 ? 4.5 : c == 8 ? 9.5 : c == 10 ? 3.87 : 8);
  for (int r = 1; r <= 52; ++r) SpB5->SetRowHeight(r, r == 7 ? 5 : r == 8 ? 12 : r == 9 ? 16 : r == 50 ? 11.25 : 11.5);
  const double sw[8] = {3.37, 8.75, 15.62, 13.12, 14.75, 13.5, 16.5, 3.37};
  for (int c = 1; c <= 8; ++c) vaSpread1->SetColWidth(c, sw[c - 1]);
  const double sh[6] = {18.2, 47.39, 11.2, 23.8, 21.7, 21.7};
  for (int r = 1; r <= 27; ++r) vaSpread1->SetRowHeight(r, r <= 6 ? sh[r - 1] : 11);
}

FrmReport::~FrmReport() = default;

// ---------------------------------------------------------------------------------------------
// load, activation, focus

void FrmReport::Form_Load() {
  move(0, 0);
  // This must be read before anything else here: the font, the visible fields, the position of the
  // finding block and the row counts of Clear_Form all depend on whether it is empty.
  SingleSheet = Trim(Ini_Get(QStringLiteral("single.ini"), QStringLiteral("report"), QStringLiteral("sw"), QString()));

  ComboInput[0]->addItems(QFontDatabase::families());
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) ComboInput[1]->addItem(QString::number(s));
  ComboInput[2]->addItems({QStringLiteral("보통"), QStringLiteral("기울임꼴"), QStringLiteral("굵게"), QStringLiteral("굵게기울임꼴")});
  ComboInput[3]->addItems({QString(), QStringLiteral("밑줄"), QStringLiteral("취소선")});
  ComboInput[4]->addItems({QStringLiteral("왼쪽"), QStringLiteral("오른쪽"), QStringLiteral("가운데")});
  for (QComboBox* c : ComboInput) {
    // Adding items to an empty combo box selects the first one. The reset leaves each box without
    // a choice until an element is selected, and the editable ones also need their text emptied.
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(QString());
  }

  // the line grids' own font, kept by the sheet: a line's font of its own goes with its text
  const QString f = SingleSheet.isEmpty() ? QStringLiteral("굴림") : QStringLiteral("바탕체");
  for (int i = 0; i < 3; ++i) {
    SpSub[size_t(i)]->SetRow(-1);
    SpSub[size_t(i)]->SetCol(-1);
    SpSub[size_t(i)]->SetFontName(f);
    SpSub[size_t(i)]->SetFontSize(10);
  }

  Read_Def();
  Read_Ctltype();
  Read_Selitem();

  PacsProduct = Trim(Ini_Get(QStringLiteral("PACS.ini"), QStringLiteral("pacs"), QStringLiteral("product"), QString()));
  if (!PacsProduct.isEmpty()) {
    // Reads eq1, eq2 and so on until a key is missing, which the default "&&&" reveals. An empty
    // value does not end the list, but a gap does: with eq1 and eq3 present, eq1 alone is listed.
    for (int n = 1;; ++n) {
      const QString eq = Ini_Get(QStringLiteral("PACS.ini"), PacsProduct, QStringLiteral("eq%1").arg(n), QStringLiteral("&&&"));
      if (eq == QLatin1String("&&&")) break;
      cmbPacsEq->addItem(eq);
    }
    if (cmbPacsEq->count() > 0) cmbPacsEq->setCurrentIndex(0);
  }
  const QString xray = Setting_XrayDb();
  // The file test is made just for a setting that contains a backslash, that is, one with a folder
  // to look in. For other settings the button stays enabled.
  if (xray.contains(QLatin1Char('\\')) && !File_Exists(Path_Folder(xray) + QStringLiteral("\\pacs.mdb"))) {
    SSCmdPacs->setEnabled(false);
    cmbPacsEq->hide();
  }

  if (!SingleSheet.isEmpty()) {
    PanelField[4]->show();
    TextField[3]->show();
    SSPanel46->show();
    p_Combo1->show();
    // The clinical block is hidden, not removed: SpSub[0] keeps its rows, and Clear_Form and
    // Doc_FromScreen still go through them. The finding block moves up into the free space.
    PanelSub[0]->hide();
    PanelSub[1]->hide();
    SpSubView[0]->hide();
    SpSubView[1]->setGeometry(RpTw(210, 1905, 7665, 7665));
  } else {
    PanelField[4]->hide();
    TextField[3]->hide();
  }
  Clear_Form();
  for (int n = 1; n <= 5; ++n) p_Combo1->addItem(QStringLiteral(" %1 매").arg(n));
  p_Combo1->setCurrentIndex(0);
  TabSelect->setCurrentIndex(0);
}

bool FrmReport::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // coming back from one of the window's own message boxes is no new activation
    if (skipActivate_) skipActivate_ = false;
    else Form_Activate();
  }
  return QWidget::event(e);
}

// Without a current chart number the page is left alone. Otherwise the patient is taken over on
// the first activation or when the number differs from the one in the chart box.
void FrmReport::Form_Activate() {
  const QString cur = Trim(Cur_ChartNo);
  if (cur.isEmpty()) return;
  // coming back to the same patient keeps the page: clearing or reading it again would lose what is
  // typed and not saved yet
  if (activated_ && cur == MaskField[0]->Text()) return;
  activated_ = true;
  // a first activation starts from a cleared page, as the chart box's focus does; so does another
  // patient, so no earlier patient's lines go on under the new header
  Clear_Form();
  // Clear_Form does not touch the chart box, so the number is set here. The report number is empty
  // at this point, which makes Report_Load look for the last report of the date.
  MaskField[0]->SetText(cur);
  MaskField_Enter(0);
}

// The flag keeps eventFilter from treating this focus change as the user's own. The chart box's
// focus action is then called directly, so it runs exactly once and before this method returns,
// even when setFocus raises no event because the box already has the focus. SpFind_Click relies on
// that order.
void FrmReport::Focus_To(QWidget* w) {
  focusByCode_ = true;
  w->setFocus();
  focusByCode_ = false;
  if (w == MaskField[0]) MaskField_GotFocus(0);
}

// Entering the chart box means starting on another report, so everything but the number itself is
// cleared. The number is selected so that typing replaces it.
void FrmReport::MaskField_GotFocus(int index) {
  MaskField[size_t(index)]->selectAll();
  if (index == 0) Clear_Form();
}

// Messages of this window should go through here, so that closing the box does not run
// Form_Activate. Whether the window is active is read before the box opens, because the box takes
// the activation; if another window was active, the next activation counts as a real one.
int FrmReport::Own_Msg(const QString& text, int buttons, const QString& title) {
  const bool active = QApplication::activeWindow() == this;
  const int answer = Msg_Box(text, buttons, title);
  // the box took the activation away: getting it back is no new activation
  skipActivate_ = active;
  return answer;
}

bool FrmReport::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (o == MaskField[0] && !focusByCode_) MaskField_GotFocus(0);
    else if (auto* box = qobject_cast<QLineEdit*>(o); box && !qobject_cast<QComboBox*>(box->parent()))
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
  } else if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // The handlers use the key codes 13, 38 and 40 for Enter, Up and Down. Both Enter keys count
    // as 13, and 0 stands for a key that is passed on untouched.
    const int vb = key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key == Qt::Key_Up ? 38 : key == Qt::Key_Down ? 40 : 0;
    for (int i = 0; i < 5; ++i) {
      QComboBox* c = ComboInput[size_t(i)];
      // Both the box and its line edit are compared, since either can be the sender. Just Enter is
      // taken here; Up and Down reach Field_KeyDown, which has no branch for these boxes, so the
      // combo box keeps its own arrow keys.
      if ((o == c || o == c->lineEdit()) && vb == 13) {
        ComboInput_KeyPress(i, 13);
        return true;
      }
    }
    if (vb != 0) {
      if (auto* w = qobject_cast<QWidget*>(o); w && Field_KeyDown(w, vb)) return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// Returns true when the key was used, which stops the box from seeing it. The path runs chart
// number, name, age and sex, date, then the first visible text block. Down on the chart box moves
// on without loading, while Enter reads the person and the report.
bool FrmReport::Field_KeyDown(QWidget* box, int key) {
  QWidget* block = SingleSheet.isEmpty() ? SpSubView[0] : SpSubView[1];
  auto go = [this](QWidget* w) {
    Focus_To(w);
    return true;
  };
  if (box == MaskField[0]) {
    if (key == 13) {
      MaskField_Enter(0);
      return true;
    }
    if (key == 40) return go(TextField[0]);
  } else if (box == MaskField[1]) {
    if (key == 13) {
      MaskField_Enter(1);
      return true;
    }
    if (key == 40) return go(block);
    if (key == 38) return go(TextField[1]);
  } else if (box == TextField[0]) {
    if (key == 13 || key == 40) return go(TextField[1]);
    // Going up to the chart box passes through Focus_To and therefore clears the page.
    if (key == 38) return go(MaskField[0]);
  } else if (box == TextField[1]) {
    if (key == 13 || key == 40) return go(MaskField[1]);
    if (key == 38) return go(TextField[0]);
  } else if (box == TextField[3]) {
    if (key == 13 || key == 40) return go(TextField[0]);
  } else if (key == 13 && (box == MaskFind[0] || box == MaskFind[1] || box == TextFind)) {
    const QString own = box == TextFind ? Trim(TextFind->text()) : static_cast<MaskEdBox*>(box)->Text();
    // Enter in an empty search box is not used, so it neither searches nor clears the other boxes.
    if (own.isEmpty()) return false;
    // A search by Enter uses one criterion: the other two boxes are emptied before List_Fill reads
    // all three. The find button does not do this and searches with whatever the boxes hold.
    if (box != MaskFind[0]) MaskFind[0]->clear();
    if (box != MaskFind[1]) MaskFind[1]->clear();
    if (box != TextFind) TextFind->clear();
    List_Fill();
    return true;
  }
  return false;
}

// Arrow keys leave a text block at its edge rows: Up from row 1 of either block, Down from the
// last row of the clinical block. Elsewhere the key stays with the grid, and the footer has no
// such exits.
void FrmReport::SpSub_KeyDown(int i, int& key) {
  if (i == 2) return;
  const int row = SpSub[size_t(i)]->ActiveRow();
  if (key == 38 && row == 1) {
    // the finding block's Up goes to the clinical block, or to the date box where that is hidden
    Focus_To(i == 0 || !SingleSheet.isEmpty() ? static_cast<QWidget*>(MaskField[1]) : SpSubView[0]);
    key = 0;
  } else if (key == 40 && i == 0 && row == SpSub[0]->MaxRows()) {
    Focus_To(SpSubView[1]);
    key = 0;
  }
}

void FrmReport::MaskField_Enter(int index) {
  QWidget* block = SingleSheet.isEmpty() ? SpSubView[0] : SpSubView[1];
  if (index == 0) {
    const QString chartNo = MaskField[0]->Text();
    // A known patient leads straight to the text. With an empty number or an unknown patient the
    // focus goes to the name box, so that the header can be typed by hand.
    if (!chartNo.isEmpty() && Read_Person(chartNo)) Focus_To(block);
    else Focus_To(TextField[0]);
  } else {
    Focus_To(block);
  }
  // The report is loaded after the person, so the name and age stored with a report replace those
  // just read from the patient database. The focus has moved by now, but to a field that clears
  // nothing. With an empty chart number Report_Load returns at once.
  Report_Load();
}

// ---------------------------------------------------------------------------------------------
// page

void FrmReport::Read_Def() {
  const QString f = SingleSheet.isEmpty() ? QStringLiteral("굴림") : QStringLiteral("바탕체");
  auto panel = [this, &f](ReportPanel* p, const QString& caption, double size, bool bold, bool underline) {
    p->setText(caption);
    // The values of ReportFont go by position: name, size, italic, bold, underline,
    // strike-through. Italic comes before bold, unlike the parameters of this lambda.
    Element_Font(p, ReportFont{f, size, false, bold, underline, false});
    p->SetAlignment(7);
  };
  panel(PanelTitle, QStringLiteral("REPORT"), 20, true, true);
  const char* fields[4] = {"챠트번호", "성  명", "나이/성별", "일  자"};
  for (int i = 0; i < 4; ++i) panel(PanelField[size_t(i)], QString::fromUtf8(fields[i]), 10, false, false);
  panel(PanelSub[0], QStringLiteral("Clinical Infomation"), 10, false, false);
  panel(PanelSub[1], QStringLiteral("Finding"), 10, false, false);
  struct Foot {
    int row, col;
    QString text;
    double size;
    bool bold;
  };
  // Column 1 holds the clinic's name, address and telephone, column 2 the director in rows 2 and
  // 3. Cells (1, 2) and (4, 2) are not in the table, so Read_Def leaves them as they are.
  const Foot foot[6] = {{1, 1, Setting_ClinicName(), 15, true},
                        {2, 1, QStringLiteral("주소 : ") + Setting_ClinicAddress1(), 10, false},
                        {3, 1, Setting_ClinicAddress2(), 10, false},
                        {4, 1, QStringLiteral("TEL : ") + Setting_ClinicPhone(), 10, false},
                        {2, 2, QStringLiteral("원장/전문의"), 10, false},
                        {3, 2, Setting_DirectorName(), 10, true}};
  Spread* g = SpSub[2];
  for (const Foot& c : foot) {
    g->SetText(c.row, c.col, c.text);
    // The font setters work on the current cell, so row and column must be set first; SetText
    // names its cell itself. The styles are switched off explicitly because the cell may carry
    // others from earlier editing.
    g->SetRow(c.row);
    g->SetCol(c.col);
    g->SetFontName(f);
    g->SetFontSize(c.size);
    g->SetFontBold(c.bold);
    g->SetFontItalic(false);
    g->SetFontUnderline(false);
    g->SetFontStrikethru(false);
    g->SetTypeHAlign(Spread::AlignLeft);
  }
}

// Resets the page to an empty report of today. The chart number and the referrer's box keep their
// contents, so a caller may set the number before or after.
void FrmReport::Clear_Form() {
  TextField[0]->clear();
  TextField[1]->clear();
  TextField[2]->clear();
  MaskField[1]->SetText(Clock_Today().toString(QStringLiteral("yyyyMMdd")));
  for (int i = 0; i < 2; ++i) {
    Spread* g = SpSub[size_t(i)];
    // The clinical block has 10 rows; the finding block has 30, or 20 taller ones on the single
    // sheet. The old rows are cleared before the count changes. Report_Read passes over stored
    // lines beyond this count.
    const int n = i == 0 ? 10 : SingleSheet.isEmpty() ? 30 : 20;
    g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), false);
    g->SetMaxRows(n);
    if (i == 1 && !SingleSheet.isEmpty()) {
      g->SetColWidth(1, 65);
      for (int r = 1; r <= n; ++r) g->SetRowHeight(r, 17);
    }
  }
  // With no report on the page, the next Report_Save tells Write_Report that its key is not the
  // one shown.
  shownKey_.clear();
}

// Returns false when the database file is missing or cannot be opened, when the query fails, or
// when there is no such patient; the header fields are then left as they were. A patient whose id
// has six characters or fewer is still found, but without an age.
bool FrmReport::Read_Person(const QString& chartNo) {
  PatFound = false;
  const QString path = Setting_PersonDb() + QStringLiteral(".mdb");
  if (!File_Exists(path)) return false;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select nm, id from person where code = ?"));
  q.Bind(1, Trim(chartNo));
  if (!q.Ok() || !q.Next()) return false;
  TextField[0]->setText(Trim(q.Value(0).toString()));
  const QString id = Trim(q.Value(1).toString());
  if (id.size() > 6) {
    int age = 0, digit = 0;
    // The age is that on the date in the date box, not today's, so the date has to be in place
    // before the person is read.
    const QString text = Report_AgeSex(MaskField[1]->Text(), id, &age, &digit);
    PatAge = age;
    PatSexDigit = digit;
    TextField[1]->setText(text);
  }
  PatFound = true;
  return true;
}

int FrmReport::Block_Lines(int i) const { return SpSub[size_t(i)]->MaxRows(); }

// Blank rows are included, so entry r - 1 of the list is row r of the grid.
QStringList FrmReport::Block_Texts(int i) const {
  QStringList out;
  for (int r = 1; r <= Block_Lines(i); ++r) out << SpSub[size_t(i)]->GetText(r, 1);
  return out;
}

ReportDoc FrmReport::Doc_FromScreen() const {
  ReportDoc d;
  d.chartNo = MaskField[0]->Text();
  d.date = MaskField[1]->Text();
  d.count = TextField[2]->text();
  d.name = TextField[0]->text();
  d.ageSex = TextField[1]->text();
  for (int i = 0; i < 2; ++i) {
    const Spread* g = SpSub[size_t(i)];
    // Each row is taken over with its own font, blank rows too, because a line's place in the
    // vector stands for its row.
    for (int r = 1; r <= g->MaxRows(); ++r) {
      const CellFormat f = g->Format(r, 1);
      d.blocks[size_t(i)].push_back({g->GetText(r, 1), ReportFont{f.fontName, f.fontSize, f.italic, f.bold, f.underline, f.strike}});
    }
  }
  return d;
}

namespace {
// The number is compared by value: "2", " 2" and "02" give the same key, and an empty number
// counts as 0. Chart 123 on 20260105 with "02" becomes 123|20260105|2.
QString RpKey(const QString& chart, const QString& date, const QString& count) {
  return Trim(chart) + QLatin1Char('|') + Trim(date) + QLatin1Char('|') + QString::number(int(Val(Trim(count))));
}
}  // namespace

void FrmReport::Report_Load() {
  const QString chart = MaskField[0]->Text(), date = MaskField[1]->Text();
  if (chart.isEmpty() || date.isEmpty()) return;
  // A number already on the page is kept, which is how a click in the list opens one particular
  // report. Just an empty one is filled from Last_Report, and it stays empty if that finds
  // nothing.
  if (Trim(TextField[2]->text()).isEmpty()) {
    if (const auto next = Last_Report(chart, date)) TextField[2]->setText(*next);
  }
  Report_Read();
}

void FrmReport::Report_Read() {
  const QString chart = MaskField[0]->Text(), date = MaskField[1]->Text(), count = TextField[2]->text();
  const std::vector<ReportRow> rows = Read_Report(chart, date, count);
  // The key is made from the values asked for, before the loop below writes to the date box. If
  // nothing is found it is empty, so a later save is treated as one of a report not shown.
  shownKey_ = rows.empty() ? QString() : RpKey(chart, date, count);
  for (const ReportRow& r : rows) {
    TextField[0]->setText(Trim(r.name));
    TextField[1]->setText(Trim(r.ageSex));
    MaskField[1]->SetText(r.date);
    // rno chooses the block, 0 clinical and 1 finding, and rrow is the row counted from 1. Values
    // outside the grid are skipped: with the 20 rows of the single sheet, a stored row 25 is not
    // shown.
    if (r.rno < 0 || r.rno > 1) continue;
    Spread* g = SpSub[size_t(r.rno)];
    if (r.rrow < 1 || r.rrow > g->MaxRows()) continue;
    g->SetText(r.rrow, 1, r.line.text);
    g->SetRow(r.rrow);
    g->SetCol(1);
    // An empty font name or a size of 0 keeps what the cell already has, while the four styles are
    // set either way.
    if (!r.line.font.name.isEmpty()) g->SetFontName(r.line.font.name);
    if (r.line.font.size > 0) g->SetFontSize(r.line.font.size);
    g->SetFontItalic(r.line.font.italic);
    g->SetFontBold(r.line.font.bold);
    g->SetFontUnderline(r.line.font.underline);
    g->SetFontStrikethru(r.line.font.strike);
  }
}

// Stores the page and reports failure to the user itself, so a caller just has to stop on false.
// After a failure shownKey_ is unchanged and the page can be saved again.
bool FrmReport::Report_Save() {
  ReportDoc d = Doc_FromScreen();
  const QString key = RpKey(d.chartNo, d.date, d.count);
  int saved = int(Val(Trim(d.count)));
  QString err;
  // The second argument is true when the page's key differs from that of the report last loaded or
  // saved. After loading number 2 it is false; once the user changes the number to 3 it is true.
  // saved goes in as the page's number and may come back as another.
  if (!Write_Report(d, key != shownKey_, &saved, &err)) {
    Own_Msg(QStringLiteral("판독소견을 저장하지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return false;
  }
  if (saved != int(Val(Trim(d.count)))) {
    TextField[2]->setText(QString::number(saved));
    Own_Msg(QStringLiteral("다른 곳에서 같은 번호의 판독소견이 먼저 저장되어 %1번으로 저장했습니다.").arg(saved), vbOKOnly | vbInformation,
            QStringLiteral("확인"));
  }
  // The key takes the number actually stored, so a second save of the same page is recognised as
  // the report shown.
  shownKey_ = RpKey(d.chartNo, d.date, QString::number(saved));
  return true;
}

void FrmReport::CmdReport_Click(int index) {
  const QString chart = MaskField[0]->Text(), date = MaskField[1]->Text();
  switch (index) {
    case 0:
      if (chart.isEmpty() || date.isEmpty()) return;
      // a report is found again by its date: an impossible one is refused, not stored
      if (!QDate::fromString(Trim(date), QStringLiteral("yyyyMMdd")).isValid()) {
        Own_Msg(QStringLiteral("일자가 올바르지 않아 저장하지 않았습니다: ") + Trim(date) +
                    QStringLiteral("\r\n연월일 8자리(예: 20261101)로 입력하세요."),
                vbOKOnly | vbExclamation, QStringLiteral("확인"));
        // Focus on the date box clears nothing, unlike the chart box, so the typed text stays
        // while the date is corrected.
        MaskField[1]->setFocus();
        return;
      }
      // After a failed save neither the list is refreshed nor printing offered.
      if (!Report_Save()) return;
      List_Fill();
      if (Own_Msg(QStringLiteral("출력합니다."), vbOKCancel | vbExclamation, QStringLiteral("확인")) == vbOK) Print_Any();
      return;
    case 1:
      if (Own_Msg(QStringLiteral("출력하시겠습니까?"), vbYesNo | vbInformation, QStringLiteral("확인")) == vbYes) Print_Any();
      return;
    case 2: {
      if (chart.isEmpty() || date.isEmpty()) return;
      if (Own_Msg(QStringLiteral("삭제합니다."), vbOKCancel | vbExclamation, QStringLiteral("확인")) != vbOK) return;
      QString err;
      if (!Delete_Report(chart, date, TextField[2]->text(), &err))
        Own_Msg(QStringLiteral("판독소견을 삭제하지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation, QStringLiteral("확인"));
      else shownKey_.clear();
      List_Fill();
      return;
    }
    // Puts back the captions, their fonts and the footer; the patient's fields and the report
    // lines are not touched.
    case 3: Read_Def(); return;
    case 4: Write_Ctltype(); return;
    case 5: close(); return;
    default: return;
  }
}

// ---------------------------------------------------------------------------------------------
// list

void FrmReport::TabSelect_Click(int tab) {
  // The tab bar reports a click on the tab already open as well, so clicking the list tab again
  // refreshes it.
  if (tab == 1) List_Fill();
}

void FrmReport::CmdFind_Click() { List_Fill(); }

void FrmReport::List_Fill() {
  SpFind->ClearRange(1, 1, SpFind->MaxRows(), SpFind->MaxCols(), false);
  SpFind->SetMaxRows(0);
  const auto entries = Read_ReportList(MaskFind[0]->Text(), MaskFind[1]->Text(), TextFind->text(), Cur_ChartNo);
  // The rows must exist before the texts are set, so the sheet first gets one row for each entry.
  // When nothing is found it stays at zero rows.
  SpFind->SetMaxRows(int(entries.size()));
  int r = 0;
  for (const ReportListEntry& e : entries) {
    ++r;
    SpFind->SetText(r, 1, e.date);
    SpFind->SetText(r, 2, e.chartNo);
    SpFind->SetText(r, 3, e.name);
    SpFind->SetText(r, 4, e.ageSex);
    SpFind->SetText(r, 5, QString::number(e.count));
  }
}

void FrmReport::SpFind_Click(int, int row) {
  // A click on the heading arrives as row 0 and is ignored.
  if (row < 1 || row > SpFind->MaxRows()) return;
  const QString shown = SpFind->GetText(row, 1);
  // Takes the digits around the separators: 2026-01-05 becomes 20260105, the form the date box and
  // the stored reports use.
  const QString date = shown.mid(0, 4) + shown.mid(5, 2) + shown.mid(8, 2);
  const QString chart = Trim(SpFind->GetText(row, 2));
  const int count = int(Val(SpFind->GetText(row, 5)));
  if (Trim(date).isEmpty() || chart.isEmpty()) return;
  // The focus must move first, because it clears the page and sets the date to today. Filled in
  // earlier, the date and number would be lost again. MaskField_Enter then finds the date for the
  // patient's age and the number of the report to open.
  Focus_To(MaskField[0]);
  MaskField[1]->SetText(date);
  MaskField[0]->SetText(chart);
  TextField[2]->setText(QString::number(count));
  MaskField_Enter(0);
}

}  // namespace qel
