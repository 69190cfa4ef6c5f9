/*
 * Builds the viewer's window and carries a claim from the choice of file to the filled grids.
 * Changing a combo relists the claim numbers; opening a claim finds its file and version, shows
 * the grids of that version and reads it here or through a hook. Grids are found by name in
 * grids_, several share one place, and visibility decides which is seen. Sam_ver, the Edi_Open
 * fields and the Eye_Setup globals carry state between the steps. loading_ holds back relisting
 * while fields are set in code, and reading_ keeps a second load from starting inside a running
 * one.
 */
#include "viewer/frm_ask_eye_bun.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "core/app_build.h"
#include "core/frm_about.h"
#include "core/jumin.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "viewer/disk_list.h"
#include "viewer/disk_statement.h"
#include "viewer/edi_list.h"
#include "viewer/edi_old.h"
#include "viewer/edi_set.h"
#include "viewer/edi_statement.h"
#include "viewer/fee_check.h"
#include "viewer/eye_check.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_setup.h"

namespace qel {

namespace {

// Twips of the design to pixels.
constexpr int Twips(int t) { return t / 15; }

QString Eye_FolderFile(const char* name) { return App_Path() + QLatin1Char('\\') + QLatin1String(name); }

// The first line of a state file; "" when it is missing.
QString EyeState_Read(const char* name) {
  QFile f(Path_Local(Eye_FolderFile(name)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  // readLine keeps the line end, so it is stripped before decoding; later lines of the file are
  // ignored.
  QByteArray b = f.readLine();
  while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
  return Cp949_Decode(b);
}

// The lines are joined before writing, so one comparison of byte counts tells whether everything
// was written. False also when the file cannot be opened.
bool EyeText_Write(const QString& systemPath, const QStringList& lines) {
  QFile f(Path_Local(systemPath));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray all;
  for (const QString& l : lines) all += Cp949_Encode(l) + "\r\n";
  return f.write(all) == all.size();
}

// The detail grids a load hides before it shows the set of the file's version.
const char* const kEdiDetailGrids[] = {
    "SpEdi(2)",    "SpEdi(3)",    "SpEdi(4)",    "SpEdi(22)",   "SpEdi(32)",   "SpEdi(42)",   "SpEdi66(0)",
    "SpEdi62(2)",  "SpEdi62J(1)", "SpEdi6J_(0)", "SpEdi6J_(1)", "SpEdi6J_(2)", "SpEdi6_(2)",  "SpEdi6_(3)",
    "SpEdi6_(4)",  "SpEdi6_(5)",  "SpEdi6_(6)",  "SpEdi6_(7)",  "SpEdi(21)",   "SpEdi(31)",   "SpEdi(41)"};

}  // namespace

// ---- frmOpen ----------------------------------------------------------------------------------

frmOpen::frmOpen(frmAskEye_Bun* owner) : QDialog(owner), owner_(owner) {
  setObjectName(QStringLiteral("frmOpen"));
  setWindowTitle(QStringLiteral("부분읽기"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(300, 90);
  auto* label = new QLabel(QStringLiteral("일련번호"), this);
  label->setGeometry(8, 10, 60, 22);
  for (int i = 0; i < 2; ++i) {
    Text1[size_t(i)] = new QLineEdit(this);
    Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[size_t(i)]->setGeometry(70 + 110 * i, 10, 60, 22);
    Text1[size_t(i)]->installEventFilter(this);
  }
  (new QLabel(QStringLiteral("부터"), this))->setGeometry(134, 10, 40, 22);
  (new QLabel(QStringLiteral("까지"), this))->setGeometry(244, 10, 40, 22);
  const char* const captions[] = {"확인", "취소"};
  for (int i = 0; i < 2; ++i) {
    CmdOpen[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdOpen[size_t(i)]->setObjectName(QStringLiteral("CmdOpen_%1").arg(i));
    // With the default-button behaviour off, Enter is left to eventFilter, which moves the focus
    // on from box to box.
    CmdOpen[size_t(i)]->setAutoDefault(false);
    CmdOpen[size_t(i)]->setGeometry(110 + 95 * i, 50, 85, 28);
    connect(CmdOpen[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdOpen_Click(i); });
  }
}

// The answer goes back through the owner's fields: Edi_Open_B tells whether a range was accepted,
// Edi_Open1 and Edi_Open2 hold it. They are set only after FrmOpen_Range has taken both texts, so
// a bad range changes none of them and leaves the dialog open.
void frmOpen::CmdOpen_Click(int index) {
  if (index == 1) {
    owner_->Edi_Open_B = false;
    hide();
    return;
  }
  double a = 0, b = 0;
  const bool ok = FrmOpen_Range(Text1[0]->text(), Text1[1]->text(), &a, &b);
  if (!ok) Msg_Box(QStringLiteral("범위가 올바르지 않습니다."), vbExclamation, windowTitle());
  // Done for a good range too: the dialog is hidden, not destroyed, and so comes up next time with
  // the first number selected for overtyping.
  Text1[0]->setFocus();
  Text1[0]->selectAll();
  if (!ok) return;
  owner_->Edi_Open1 = a;
  owner_->Edi_Open2 = b;
  owner_->Edi_Open_B = true;
  hide();
}

// Enter goes from the first number to the second and from there to the OK button. The key is
// consumed, so the dialog itself does not act on it.
bool frmOpen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Text1[0]) {
        Text1[1]->setFocus();
        Text1[1]->selectAll();
      } else if (watched == Text1[1]) {
        CmdOpen[0]->setFocus();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Closing by the title bar counts as cancel. Unlike the two buttons, which hide the dialog and
// keep the typed numbers, it also destroys it.
void frmOpen::closeEvent(QCloseEvent* e) {
  owner_->Edi_Open_B = false;
  QDialog::closeEvent(e);
  deleteLater();
}

// ---- the window -------------------------------------------------------------------------------

frmAskEye_Bun::frmAskEye_Bun(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAskEye_Bun"));
  resize(1280, 860);
  Build_Tabs();
  auto* about = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
  about->setContext(Qt::WindowShortcut);
  connect(about, &QShortcut::activated, this, &frmAskEye_Bun::About_Show);
}

frmAskEye_Bun::~frmAskEye_Bun() = default;

// Makes a hidden grid with no rows and one column and enters it in grids_. The Spread belongs to
// the window and its view to the page, so the data can be reached whichever tab is in front. The
// key keeps the brackets, while the view's object name drops them: "SpEdi(1)" becomes "SpEdi_1".
Spread* frmAskEye_Bun::Add_Grid(QWidget* page, const QString& name, int left, int top, int width, int height) {
  auto* g = new Spread(0, 1, this);
  auto* v = new SpreadView(g, page);
  QString object = name;
  object.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
  v->setObjectName(object);
  v->setGeometry(left, top, width, height);
  v->hide();
  grids_[name] = {g, v};
  return g;
}

// Moves a grid to the corner of another, shifted by dx and dy; its size stays, and nothing happens
// when either name is unknown.
void frmAskEye_Bun::Place_Grid(const QString& name, const QString& at, int dx, int dy) {
  SpreadView* v = View(name);
  SpreadView* a = View(at);
  if (v && a) v->move(a->x() + dx, a->y() + dy);
}

Spread* frmAskEye_Bun::Grid(const QString& name) const {
  const auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second.first;
}

SpreadView* frmAskEye_Bun::View(const QString& name) const {
  const auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second.second;
}

void frmAskEye_Bun::Grid_Show(const QString& name, bool visible) {
  if (SpreadView* v = View(name)) v->setVisible(visible);
}

// Asks isHidden and not isVisible: a grid shown on a tab that is not in front is not visible to
// Qt, yet it must count as shown here.
bool frmAskEye_Bun::Grid_Visible(const QString& name) const {
  const SpreadView* v = View(name);
  return v && !v->isHidden();
}

void frmAskEye_Bun::Build_Tabs() {
  SSIndexTab1 = new QTabWidget(this);
  SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
  SSIndexTab1->setGeometry(0, 0, 1280, 860);
  const char* const tabs[] = {"디스켓 청구 보기", "EDI 청구 보기", "설  정", "종  료"};
  std::array<QWidget*, 4> page{};
  for (int i = 0; i < 4; ++i) {
    page[size_t(i)] = new QWidget;
    SSIndexTab1->addTab(page[size_t(i)], QString::fromUtf8(tabs[i]));
  }
  SSIndexTab1->tabBar()->installEventFilter(this);
  // Coming to the EDI tab relists its claim files, since files may have changed meanwhile; during
  // loading the list is made once at the end.
  connect(SSIndexTab1, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1 && !loading_) EdiFile_List();
  });

  // The top rows: year, month, claim week, insurer kind, claim kind, patient kind or visit type,
  // drive or claim number, then the claim folder.
  const int widths[] = {80, 62, 130, 100, 100, 90, 110};
  // Combo numbers from left to right, whereas widths is indexed by combo number. The third box is
  // therefore combo 6, 110 wide, at x 155 (5 + 84 + 66).
  const int order[] = {0, 1, 6, 2, 3, 5, 4};
  for (int tab = 0; tab < 2; ++tab) {
    auto& combos = tab == 0 ? CmbDisk : CmbEDI;
    auto& texts = tab == 0 ? TextDisk : TextEDI;
    QWidget* p = page[size_t(tab)];
    int x = 5;
    for (int k = 0; k < 7; ++k) {
      const int i = order[k];
      auto* c = new QComboBox(p);
      c->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(tab == 0 ? "CmbDisk" : "CmbEDI")).arg(i));
      c->setEditable(false);
      c->setGeometry(x, 8, widths[i], 24);
      x += widths[i] + 4;
      combos[size_t(i)] = c;
      // activated comes from a choice by the user and not from setCurrentIndex, so code that sets
      // a combo must call the click method itself when it needs the effects.
      connect(c, &QComboBox::activated, this, [this, tab, i] { tab == 0 ? CmbDisk_Click(i) : CmbEDI_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
      texts[size_t(i)] = new QLineEdit(p);
      texts[size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(tab == 0 ? "TextDisk" : "TextEDI")).arg(i));
      texts[size_t(i)]->installEventFilter(this);
    }
    texts[0]->setGeometry(x, 8, 220, 24);
    texts[1]->setGeometry(5, 123, 50, 22);
    texts[2]->setGeometry(58, 123, 92, 22);
    auto* open = new QPushButton(QStringLiteral(" O p e n"), p);
    open->setGeometry(5, 40, 145, 50);
    auto* head = new QPushButton(QStringLiteral("청구서 확인"), p);
    head->setGeometry(5, 95, 145, 25);
    if (tab == 0) {
      SSCommand1 = open;
      SSCommand4 = head;
      open->setObjectName(QStringLiteral("SSCommand1"));
      head->setObjectName(QStringLiteral("SSCommand4"));
      connect(open, &QPushButton::clicked, this, &frmAskEye_Bun::SSCommand1_Click);
      connect(head, &QPushButton::clicked, this, &frmAskEye_Bun::SSCommand4_Click);
    } else {
      SSCommand3 = open;
      SSCommand2 = head;
      open->setObjectName(QStringLiteral("SSCommand3"));
      head->setObjectName(QStringLiteral("SSCommand2"));
      // The filter catches the right button on this button, which starts the fee check; the left
      // one reaches clicked as usual.
      open->installEventFilter(this);
      connect(open, &QPushButton::clicked, this, &frmAskEye_Bun::SSCommand3_Click);
      connect(head, &QPushButton::clicked, this, &frmAskEye_Bun::SSCommand2_Click);
      chk_bubun = new QCheckBox(QStringLiteral("부분읽기"), p);
      chk_bubun->setObjectName(QStringLiteral("chk_bubun"));
      chk_bubun->setGeometry(x + 228, 8, 90, 24);
      FileEDI = new QListWidget(p);
      FileEDI->setObjectName(QStringLiteral("FileEDI"));
      FileEDI->hide();
    }
  }

  // Statement lists, line stores and the stacked grids of every layout family.
  QWidget* disk = page[0];
  QWidget* edi = page[1];
  const QRect list(5, 150, 145, 660), top(Twips(2310), Twips(750), 1110, 250), mid(154, 305, 1110, 130),
      low(154, 440, 1110, 230);
  // Grids given the same rectangle lie on top of each other, so the code that loads a claim has to
  // hide one version's set before it shows another's.
  auto add = [&](QWidget* p, const QString& name, const QRect& r) { Add_Grid(p, name, r.x(), r.y(), r.width(), r.height()); };
  add(disk, QStringLiteral("SpDisk(1)"), list);
  add(edi, QStringLiteral("SpEdi(1)"), list);
  add(disk, QStringLiteral("SpDisk(5)"), list);
  add(edi, QStringLiteral("SpEdi(5)"), list);
  // the line stores of the claim sets, one per file (never shown)
  for (int i : {60, 61, 62, 63, 64, 70, 71, 72, 73, 74}) add(edi, QStringLiteral("SpEdi(%1)").arg(i), list);
  for (const char* n : {"SpDisk(0)", "SpDisk(2)", "SpDisk6(0)", "SpDisk6(2)", "SpDisk7(2)", "SpDisk62(0)", "SpDisk62(2)",
                        "SpDiskJ62(2)", "SpDisk66(0)", "SpDisk66(1)", "SpDiskJ66(0)"})
    add(disk, QString::fromLatin1(n), top);
  for (const char* n : {"SpDisk(3)", "SpDisk6(1)", "SpDisk6(3)"}) add(disk, QString::fromLatin1(n), mid);
  for (const char* n : {"SpDisk(4)", "SpDisk6(4)", "SpDisk7(4)"}) add(disk, QString::fromLatin1(n), low);
  for (const char* n : {"SpDisk6(5)", "SpDisk6(6)"}) add(disk, QString::fromLatin1(n), QRect(154, 672, 1110, 130));
  for (const char* n : {"SpEdi(0)", "SpEdi(2)", "SpEdi6_(0)", "SpEdi62(0)", "SpEdi6_(2)", "SpEdi62(1)", "SpEdi62(2)",
                        "SpEdi66(0)", "SpEdi6J_(1)", "SpEdi62J(1)", "SpEdi(21)", "SpEdi(22)"})
    add(edi, QString::fromLatin1(n), top);
  for (const char* n : {"SpEdi(3)", "SpEdi6_(3)", "SpEdi6_(6)", "SpEdi6J_(0)", "SpEdi6J_(2)", "SpEdi(31)", "SpEdi(32)"})
    add(edi, QString::fromLatin1(n), mid);
  for (const char* n : {"SpEdi(4)", "SpEdi6_(4)", "SpEdi6_(7)", "SpEdi(41)", "SpEdi(42)"}) add(edi, QString::fromLatin1(n), low);
  add(edi, QStringLiteral("SpEdi6_(5)"), QRect(154, 672, 1110, 130));
  Add_Grid(this, QStringLiteral("spErrTD"), 154, 50, 1110, 600);

  // Both statement lists are set up alike; column 3 is hidden from the user but stays part of each
  // row.
  for (Spread* l : {SpDisk(1), SpEdi(1)}) {
    l->SetMaxCols(3);
    l->SetText(0, 1, QStringLiteral("이름"));
    l->SetText(0, 2, QStringLiteral("율액"));
    l->SetColHidden(3, true);
    l->SetOperationMode(Spread::OperationModeRow);
  }
  Grid_Show(QStringLiteral("SpDisk(1)"), true);
  Grid_Show(QStringLiteral("SpEdi(1)"), true);
  // A statement is drawn when the row changes. Moves within a row are ignored, and so is a new row
  // of 0 or less, which names no statement.
  connect(SpEdi(1), &Spread::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
    if (newRow > 0 && newRow != row) Eye_Hooks.EdiStatement_Show(this, newRow);
  });
  for (int i : {3, 6})
    connect(SpEdi6_(i), &Spread::LeaveCell, this,
            [this, i](int, int, int newCol, int newRow, bool&) { Special_Show(this, i, newCol, newRow); });
  for (int i : {0, 2})
    connect(Grid(QStringLiteral("SpEdi6J_(%1)").arg(i)), &Spread::LeaveCell, this,
            [this, i](int, int, int, int newRow, bool&) { Special_ShowFixed(this, i, newRow); });
  for (int i : {5, 6})
    connect(Grid(QStringLiteral("SpDisk6(%1)").arg(i)), &Spread::LeaveCell, this,
            [this, i](int, int, int, int newRow, bool&) { Special_ShowDisk(this, i, newRow); });
  connect(Grid(QStringLiteral("spErrTD")), &Spread::RightClick, this,
          [this](int type, int, int row, int, int) {
            if (type == 0) FeeCheck_RightClick(this, row);
          });
  // Either of the two lower grids reacts to the right button by taking the larger share of the
  // height; see SpEdi6__RightClick.
  for (int i : {4, 5})
    connect(SpEdi6_(i), &Spread::RightClick, this, [this, i](int type, int, int, int, int) {
      if (type == 0) SpEdi6__RightClick(i);
    });

  // The settings tab.
  QWidget* setup = page[2];
  const char* const labels[] = {"요양기관기호 :", "병명자료위치 :", "수가자료위치 :", "프로그램버젼 :"};
  for (int i = 0; i < 4; ++i) (new QLabel(QString::fromUtf8(labels[i]), setup))->setGeometry(40, 40 + 40 * i, 110, 24);
  for (int i = 0; i < 3; ++i) {
    SetupText[size_t(i)] = new QLineEdit(setup);
    SetupText[size_t(i)]->setObjectName(QStringLiteral("SetupText_%1").arg(i));
    SetupText[size_t(i)]->setGeometry(160, 40 + 40 * i, 400, 24);
    // The lookups read the fields as they stand on the window, saved or not.
    connect(SetupText[size_t(i)], &QLineEdit::textChanged, this, [i](const QString& t) { Eye_SetupText[size_t(i)] = t; });
  }
  SetupCombo = new QComboBox(setup);
  SetupCombo->setObjectName(QStringLiteral("SetupCombo"));
  SetupCombo->addItems({QStringLiteral("0. Orvim"), QStringLiteral("1. Qel_Chart"), QStringLiteral("2. Tarv_Chart")});
  SetupCombo->setGeometry(160, 160, 200, 24);
  // Connected after the items are added, so filling the combo does not overwrite the version.
  connect(SetupCombo, &QComboBox::currentIndexChanged, this, [](int i) { Eye_SetupVersion = i; });
  SSCommand5 = new QPushButton(QStringLiteral("저  장"), setup);
  SSCommand5->setObjectName(QStringLiteral("SSCommand5"));
  SSCommand5->setGeometry(160, 210, 120, 32);
  connect(SSCommand5, &QPushButton::clicked, this, &frmAskEye_Bun::SSCommand5_Click);
}

// Brings the built window to its starting state, then applies the command line. The steps depend
// on each other: settings are read before the boxes show them, combos are filled before the
// command line picks from them, and the grids are designed before their heights are remembered.
void frmAskEye_Bun::Form_Load(const QString& commandLine) {
  // From here to the end of the set-up each combo click would otherwise search the claim folder
  // again.
  loading_ = true;
  setWindowTitle(Base_Caption());
  if (const QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  Place_Grid(QStringLiteral("SpDisk(0)"), QStringLiteral("SpDisk(2)"));
  SSIndexTab1->setCurrentIndex(1);
  EyeSetup_Read();
  // Filling the boxes writes back into the shared settings through their change handlers, so the
  // values read from the file are copied first.
  const auto setupText = Eye_SetupText;
  const int setupVersion = Eye_SetupVersion;
  for (int i = 0; i < 3; ++i) SetupText[size_t(i)]->setText(setupText[size_t(i)]);
  SetupCombo->setCurrentIndex(setupVersion >= 0 && setupVersion < SetupCombo->count() ? setupVersion : -1);
  // A number outside the list, such as 5, selects nothing, and the combo's handler may then have
  // set the version to -1; the file's number is put back here.
  Eye_SetupVersion = setupVersion;
  Fill_ViewerCombos();
  Grid_Layouts();
  SpDisk(1)->SetMaxRows(0);
  SpEdi(1)->SetMaxRows(0);
  // The heights after design are the two sizes that a right-click later exchanges between these
  // grids.
  edi4Height_ = View(QStringLiteral("SpEdi6_(4)"))->height();
  edi5Height_ = View(QStringLiteral("SpEdi6_(5)"))->height();
  loading_ = false;
  EdiFile_List();
  // The first word, "DISK" or "EDI", picks the tab; anything else ends here. The next two are year
  // and month and must equal an item exactly, "03월" for example. A word that matches nothing is
  // skipped and the combo keeps today's value.
  const QStringList words = Text_Split(commandLine);
  if (words.isEmpty()) return;
  const bool toDisk = words[0] == QLatin1String("DISK");
  if (!toDisk && words[0] != QLatin1String("EDI")) return;
  SSIndexTab1->setCurrentIndex(toDisk ? 0 : 1);
  auto& combos = toDisk ? CmbDisk : CmbEDI;
  for (int i = 0; i < 2; ++i) {
    if (words.size() < i + 2 || words[i + 1].isEmpty()) continue;
    if (!Combo_SetText(combos[size_t(i)], words[i + 1])) continue;
    toDisk ? CmbDisk_Click(i) : CmbEDI_Click(i);
  }
}

// Sets the EDI tab from the path of a claim file and opens it. For a name "RE050310007.B02" the
// prefix gives claim kind 1, "1" is the week, "0007" the claim number, "B" insurer 1 and the last
// digit visit type 2. False for a name that does not fit, or when the number is not in the list
// made for the fields; in the second case the fields stay as set.
bool frmAskEye_Bun::EdiFile_Choose(const QString& path) {
  const int cut = int(std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
  // Refuses a bare file name, and a file directly under a leading slash, since no folder would be
  // left.
  if (cut <= 0) return false;
  const QString folder = path.left(cut), name = path.mid(cut + 1);
  int type = 0;
  static const char* const kPrefixes[] = {"RE", "AD", "DR"};
  for (int i = 0; i < 3; ++i)
    if (name.startsWith(QLatin1String(kPrefixes[i]), Qt::CaseInsensitive)) type = i + 1;
  const QString after = type > 0 ? name.mid(2) : name;
  // Without prefix the name has 12 characters, or 13 when a week stands before the claim number; a
  // name of 12 is taken as week "0".
  if (after.size() != 12 && after.size() != 13) return false;
  const QString ext = after.right(3).toUpper();
  // The place of the letter is the index in the insurer combo: "A" 0, "S" 3, "M" 4, "Y" 6. The
  // order of this string and of the combo's items must agree.
  const int insurer = int(QStringLiteral("ABCSMXY").indexOf(ext.at(0)));
  if (insurer < 0) return false;
  // the visit type stands second in the set extensions (S10, M20), last in the others (B02)
  const int visit = (insurer == 3 || insurer == 4 ? ext.at(1) : ext.at(2)).digitValue();
  const QChar week = after.size() == 13 ? after.at(4) : QLatin1Char('0');
  const QString number = after.size() == 13 ? after.mid(5, 4) : after.mid(4, 4);
  // digitValue gives -1 for a character that is no digit, so this refuses those together with 0.
  if (visit < 1) return false;
  loading_ = true;
  TextEDI[0]->setText(folder);
  CmbEDI[3]->setCurrentIndex(type);
  CmbEDI[2]->setCurrentIndex(insurer);
  // Must come before the visit type is set, because this call rebuilds the items of combo 5 for
  // the insurer.
  CmbEDI_Click(2);
  if (visit <= CmbEDI[5]->count()) CmbEDI[5]->setCurrentIndex(visit - 1);
  for (int i = 0; i < CmbEDI[6]->count(); ++i)
    if (CmbEDI[6]->itemText(i).startsWith(week)) {
      CmbEDI[6]->setCurrentIndex(i);
      break;
    }
  loading_ = false;
  EdiFile_List();
  // The list has just been rebuilt from the new fields, so a number missing from it means that no
  // such claim was found with them.
  const int at = CmbEDI[4]->findText(number);
  if (at < 0) return false;
  CmbEDI[4]->setCurrentIndex(at);
  if (Select_EDI_Fn().isEmpty()) return false;
  SSIndexTab1->setCurrentIndex(1);
  SSCommand3_Click();
  return true;
}

// Selects an item by its exact text; when there is none the combo keeps its choice and the caller
// gets false.
bool frmAskEye_Bun::Combo_SetText(QComboBox* combo, const QString& text) {
  const int i = combo->findText(text, Qt::MatchExactly);
  if (i < 0) return false;
  combo->setCurrentIndex(i);
  return true;
}

// Fills the combos of both tabs with their starting choices. Combos set here raise no activated
// signal, so click is called after each one that others depend on; Form_Load keeps loading_ set
// meanwhile, which stops the EDI clicks from listing files.
void frmAskEye_Bun::Fill_ViewerCombos() {
  const QDate today = Clock_Today();
  QStringList years, months;
  for (int y = today.year() - 10; y <= today.year() + 10; ++y) years << QStringLiteral("%1년").arg(y);
  for (int m = 1; m <= 12; ++m) months << QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0'));
  const QStringList kinds = {QStringLiteral("1.일반청구"), QStringLiteral("2.보완청구"), QStringLiteral("3.추가청구"),
                             QStringLiteral("4.누락청구")};
  for (int tab = 0; tab < 2; ++tab) {
    auto& c = tab == 0 ? CmbDisk : CmbEDI;
    auto click = [&](int i) { tab == 0 ? CmbDisk_Click(i) : CmbEDI_Click(i); };
    c[0]->clear();
    c[0]->addItems(years);
    // The list runs from ten years back to ten years ahead, so index 10 is the current year.
    c[0]->setCurrentIndex(10);
    click(0);
    c[1]->clear();
    c[1]->addItems(months);
    c[1]->setCurrentIndex(today.month() - 1);
    click(1);
    c[2]->clear();
    if (tab == 0)
      c[2]->addItems({QStringLiteral("1.연합회"), QStringLiteral("2.국민공단"), QStringLiteral("3.의료보호"),
                      QStringLiteral("4.보호정액"), QStringLiteral("5.보훈국비")});
    else
      c[2]->addItems({QStringLiteral("1.연합회"), QStringLiteral("2.국민공단"), QStringLiteral("3.의료보호"),
                      QStringLiteral("4.산    재"), QStringLiteral("5.보호정액"), QStringLiteral("6.보훈국비"),
                      QStringLiteral("7.무료진료")});
    c[2]->setCurrentIndex(1);
    // Builds the items of combo 5, which has to be done before an index is chosen in it below.
    click(2);
    c[3]->clear();
    c[3]->addItems(kinds);
    c[3]->setCurrentIndex(0);
    click(3);
    // Index 0 is the hard disk and 1 to 26 are the drives A to Z. On the EDI tab combo 4 holds
    // claim numbers instead and is filled by EdiFile_List.
    if (tab == 0) {
      c[4]->clear();
      c[4]->addItem(QStringLiteral("하드디스크"));
      for (char d = 'A'; d <= 'Z'; ++d) c[4]->addItem(QStringLiteral("%1 드라이브").arg(QLatin1Char(d)));
      c[4]->setCurrentIndex(0);
    }
    c[5]->setCurrentIndex(1);
    click(5);
    auto& texts = tab == 0 ? TextDisk : TextEDI;
    // The claim folder as State_Write left it when the window was last closed; blank when there is
    // no such file.
    texts[0]->setText(EyeState_Read(tab == 0 ? "qel_eye.dsk" : "qel_eye.edi"));
    texts[1]->clear();
    texts[2]->clear();
  }
}

// Replaces the items and keeps the chosen position where the new list has it. The index is read
// first because clear drops it. Going from position 3 of a four-item list to a list of two falls
// back to 1, the second item.
void frmAskEye_Bun::Rebuild_PatientKinds(QComboBox* kinds, const QStringList& items) {
  const int before = kinds->currentIndex();
  kinds->clear();
  kinds->addItems(items);
  kinds->setCurrentIndex(before >= 0 && before < items.size() ? before : 1);
}

void frmAskEye_Bun::CmbDisk_Click(int index) {
  if (index == 0 || index == 1) Fill_WeekCombo(Left(CmbDisk[0]->currentText(), 4), Left(CmbDisk[1]->currentText(), 2), CmbDisk[6]);
  if (index == 2) {
    QStringList items = {QStringLiteral("1.입원"), QStringLiteral("2.외래")};
    if (Left(CmbDisk[2]->currentText(), 1) == QLatin1String("4")) items << QStringLiteral("3.낮병동");
    Rebuild_PatientKinds(CmbDisk[5], items);
  }
}

// Year and month decide the claim weeks, the insurer kind decides the patient kinds, and the file
// list follows from all of them, so it is refreshed last.
void frmAskEye_Bun::CmbEDI_Click(int index) {
  if (index == 0 || index == 1) Fill_WeekCombo(Left(CmbEDI[0]->currentText(), 4), Left(CmbEDI[1]->currentText(), 2), CmbEDI[6]);
  if (index == 2) {
    const QString k = Left(CmbEDI[2]->currentText(), 1);
    if (k == QLatin1String("4"))
      Rebuild_PatientKinds(CmbEDI[5], {QStringLiteral("1.입원"), QStringLiteral("2.통원"), QStringLiteral("3.후유입원"),
                                       QStringLiteral("4.후유통원")});
    else if (k == QLatin1String("5"))
      Rebuild_PatientKinds(CmbEDI[5], {QStringLiteral("1.입원"), QStringLiteral("2.외래"), QStringLiteral("3.낮병동")});
    else
      Rebuild_PatientKinds(CmbEDI[5], {QStringLiteral("1.입원"), QStringLiteral("2.외래")});
  }
  // Choosing a claim number must not relist: the refill would jump back to the last number and
  // undo the choice.
  if (index != 4) EdiFile_List();
}

// Gathers the EDI fields into one value, so the functions that find and check files need no access
// to the window. It is taken afresh at each call and therefore follows what the fields show at
// that moment.
EdiChoice frmAskEye_Bun::Edi_Choice() const {
  EdiChoice c;
  c.folder = TextEDI[0]->text();
  c.year = CmbEDI[0]->currentText();
  c.month = CmbEDI[1]->currentText();
  c.week = CmbEDI[6]->currentText();
  c.weekIsFirstItem = CmbEDI[6]->currentIndex() == 0;
  c.insurer = CmbEDI[2]->currentText();
  c.claimKind = CmbEDI[3]->currentText();
  c.visit = CmbEDI[5]->currentText();
  c.claimNo = CmbEDI[4]->currentText();
  return c;
}

// The counterpart for the diskette tab; insurer, claim kind and drive go as combo positions here,
// where the EDI choice passes texts.
DiskChoice frmAskEye_Bun::Disk_Choice() const {
  DiskChoice c;
  c.folder = TextDisk[0]->text();
  c.year = CmbDisk[0]->currentText();
  c.month = CmbDisk[1]->currentText();
  c.week = CmbDisk[6]->currentText();
  c.weekIsFirstItem = CmbDisk[6]->currentIndex() == 0;
  c.insurerIndex = CmbDisk[2]->currentIndex();
  c.claimKindIndex = CmbDisk[3]->currentIndex();
  c.patient = CmbDisk[5]->currentText();
  c.driveIndex = CmbDisk[4]->currentIndex();
  c.drive = CmbDisk[4]->currentText();
  return c;
}

void frmAskEye_Bun::EdiFile_List() {
  // Besides loading, this covers the time while the tabs are still being built and combo 4 does
  // not exist yet.
  if (loading_ || !CmbEDI[4]) return;
  QStringList numbers, names;
  // Without the namespace the name would mean this method itself. On false the old numbers are
  // left standing.
  if (!qel::EdiFile_List(Edi_Choice(), &numbers, &names)) return;
  FileEDI->clear();
  FileEDI->addItems(names);
  CmbEDI[4]->clear();
  CmbEDI[4]->addItems(numbers);
  // Selects the last number of the list; an empty list gives -1, which is no selection.
  CmbEDI[4]->setCurrentIndex(int(numbers.size()) - 1);
}

QString frmAskEye_Bun::Select_EDI_Fn() const { return qel::Select_EDI_Fn(Edi_Choice()); }

void frmAskEye_Bun::EdiFile_Version() { qel::EdiFile_Version(Select_EDI_Fn(), &Sam_ver, &Sam_Unit); }

// Sam_Unit is one field for both tabs, so it holds the unit from whichever version call ran last,
// while each tab keeps its own version.
void frmAskEye_Bun::DiskFile_Version() { qel::DiskFile_Version(Disk_Choice(), &SamDisk_ver, &SamDisk_ver2, &Sam_Unit); }

void frmAskEye_Bun::Grid_Layouts() {
  EdiHead_Design(*SpEdi62(1), EdiHeadForm::F066);
  EdiHead_Design(*SpEdi62(0), EdiHeadForm::F065);
  EdiHead_Design(*SpEdi6_(0), EdiHeadForm::F060);
  EdiStmt_Design(this);
  EdiOld_Design(this);
  EdiSet_Design(this);
  DiskList_Design(this);
  DiskStmt_Design(this);
  // SpEdi(4) and SpEdi6_(4) are built in the same rectangle, so this offset puts grid 5 one pixel
  // below SpEdi6_(4).
  Place_Grid(QStringLiteral("SpEdi6_(5)"), QStringLiteral("SpEdi(4)"), 0, View(QStringLiteral("SpEdi6_(4)"))->height() + 1);
}

void frmAskEye_Bun::ClaimFile_Missing(const ClaimFileTried& tried) {
  // a folder (or anything else) under the claim file's name is a file that cannot be opened, not none
  const QString blocked = ClaimFile_Blocked(tried);
  if (!blocked.isEmpty()) Msg_Box(EyeCheck_CannotOpen(blocked), vbExclamation, Base_Caption());
  else Msg_Box(ClaimFile_MissingText(tried), vbInformation, Base_Caption());
}

void frmAskEye_Bun::SSCommand1_Click() {
  // A click that arrives while a load is still running is dropped instead of starting another one
  // inside it.
  if (reading_) return;
  reading_ = true;
  SSCommand1->setEnabled(false);
  // a folder without the chosen claim file says so, instead of an empty list (the list itself goes
  // as the reader leaves it)
  QString unit;
  const QString found = DiskFile_Find(Disk_Choice(), &unit);
  Eye_Hooks.DiskList_Load(this);
  if (Trim(found).isEmpty() || !QFileInfo(Path_Local(found)).isFile()) ClaimFile_Missing(DiskFile_Tried(Disk_Choice()));
  SSCommand1->setEnabled(true);
  reading_ = false;
}

// The guard and the button are handled here because EdiList_Load returns from many places; each of
// those paths comes back through the two resetting lines.
void frmAskEye_Bun::SSCommand3_Click() {
  if (reading_) return;
  reading_ = true;
  SSCommand3->setEnabled(false);
  EdiList_Load();
  SSCommand3->setEnabled(true);
  reading_ = false;
}

// Loads the chosen claim: clears the last one, finds file and version, shows the grids for that
// version and hands over to a reader. Insurer index 3 goes straight to the hook without a version;
// index 4 is a claim set of several files, also read by the hook. The other kinds are read here
// when EdiList_Layout knows the version, otherwise by the hook.
void frmAskEye_Bun::EdiList_Load() {
  setWindowTitle(Base_Caption());
  Grid_Show(QStringLiteral("spErrTD"), false);
  // Emptied before anything can fail, so that a failed load does not keep the version of the claim
  // before it.
  Sam_ver.clear();
  SpEdi(1)->SetMaxRows(0);
  for (const char* n : kEdiDetailGrids) Grid_Show(QString::fromLatin1(n), false);
  const int kind = CmbEDI[2]->currentIndex();
  if (kind != 3) {
    if (Select_EDI_Fn().isEmpty()) {
      // For a claim set the missing header file is named first, as it is the more exact reason;
      // other kinds go on to the general message.
      const QString missing = kind == 4 ? EdiSet_MissingHeader(Edi_Choice()) : QString();
      if (!missing.isEmpty()) return EdiTab_Refuse(missing);
      // an earlier claim's header must not stand beside the word that there is no claim file
      EdiTab_Empty();
      return ClaimFile_Missing(EdiFile_Tried(Edi_Choice()));
    }
    EdiFile_Version();
    // The version stayed empty, so the causes are tried in turn: the file cannot be opened, its
    // contents fail the check, or no header was found.
    if (Sam_ver.isEmpty()) {
      // a claim file that is there but cannot be read, or holds nothing, is told, not shown as no claim
      const QString path = Select_EDI_Fn();
      QFile f(Path_Local(path));
      if (!f.exists()) return;
      if (!f.open(QIODevice::ReadOnly)) return EdiTab_Refuse(EyeCheck_CannotOpen(path));
      const QString damage = kind == 4 ? EdiSetFiles_Check(path, false, 5) : EdiFile_Check(path);
      return EdiTab_Refuse(damage.isEmpty() ? EyeCheck_NoHeader(path) : damage);
    }
  }
  auto show = [this](std::initializer_list<const char*> names) {
    for (const char* n : names) Grid_Show(QString::fromLatin1(n), true);
  };
  // "064" is shown with the same grids as "062".
  const bool v062 = Sam_ver == QLatin1String("062") || Sam_ver == QLatin1String("064");
  if (kind == 3) {
    Eye_Hooks.EdiList_Other(this);
  } else if (kind == 4) {
    if (Sam_ver == QLatin1String("065")) show({"SpEdi62J(1)", "SpEdi6J_(0)", "SpEdi(42)"});
    else if (v062) show({"SpEdi62J(1)", "SpEdi6J_(2)", "SpEdi(42)"});
    else if (Sam_ver == QLatin1String("060")) show({"SpEdi6J_(1)", "SpEdi6J_(2)", "SpEdi(42)"});
    else show({"SpEdi(22)", "SpEdi(32)", "SpEdi(42)"});
    Eye_Hooks.EdiList_Other(this);
  } else if (EdiList_Layout(Sam_ver)) {
    if (Sam_ver == QLatin1String("066")) show({"SpEdi66(0)", "SpEdi6_(5)", "SpEdi6_(6)", "SpEdi6_(7)"});
    else if (Sam_ver == QLatin1String("065")) show({"SpEdi62(2)", "SpEdi6_(5)", "SpEdi6_(6)", "SpEdi6_(7)"});
    else if (v062) show({"SpEdi62(2)", "SpEdi6_(3)", "SpEdi6_(4)", "SpEdi6_(5)"});
    else show({"SpEdi6_(2)", "SpEdi6_(3)", "SpEdi6_(4)", "SpEdi6_(5)"});
    EdiList_Read0660();
  } else {
    show({"SpEdi(2)", "SpEdi(3)", "SpEdi(4)"});
    Eye_Hooks.EdiList_Other(this);
  }
  // An empty unit sorts below "0", so the mark appears only when a unit was read, the list has
  // rows and the second visit type is chosen.
  if (Sam_Unit >= QLatin1String("0") && SpEdi(1)->MaxRows() >= 1 && CmbEDI[5]->currentIndex() == 1)
    setWindowTitle(windowTitle() + QStringLiteral("       *** 일자별 ***"));
}

// Reads a claim of a form from 060 on: clears the grids, asks for the range, fills list and line
// store, then shows header, special items and the first statement. The clearing comes first, so
// cancelling the range question leaves the grids empty, not filled from the claim before.
void frmAskEye_Bun::EdiList_Read0660() {
  const bool v066 = Sam_ver == QLatin1String("066");
  const bool v065 = Sam_ver == QLatin1String("065");
  const bool v060 = Sam_ver == QLatin1String("060");
  Spread* general = v066 ? SpEdi66(0) : v060 ? SpEdi6_(2) : SpEdi62(2);
  // Column 1 is kept. The test is needed because a grid of one column has no range that starts at
  // column 2.
  if (general->MaxCols() >= 2) general->ClearRange(1, 2, general->MaxRows(), general->MaxCols(), true);
  for (int i : (v066 || v065) ? std::array<int, 3>{5, 6, 7} : std::array<int, 3>{3, 4, 5}) SpEdi6_(i)->SetMaxRows(0);

  if (!EdiRange_Ask()) return;
  const QString path = Select_EDI_Fn();
  if (path.isEmpty()) return;
  EdiListRun run;
  run.list = SpEdi(1);
  run.store = SpEdi(5);
  run.first = Edi_Open1;
  run.last = Edi_Open2;
  run.progress = [this](const QString& text) { setWindowTitle(text); };
  // Handling events during the read lets the title show progress; it also lets clicks through,
  // which is why reading_ is needed.
  run.pump = [] { QCoreApplication::processEvents(); };
  const EdiListResult r = EdiList_Read(path, Sam_ver, run);
  // Asked before opened, so that damage gets its message instead of a silent return.
  if (!r.damage.isEmpty()) return EdiTab_Refuse(r.damage);
  if (!r.opened) return;
  if (SpEdi(5)->MaxRows() >= 1) {
    // Row 1 of the line store is the header line of the claim file, from which the card is filled.
    const QString header = SpEdi(5)->GetText(1, 1);
    if (v066) EdiHead_Show(*SpEdi62(1), EdiHeadForm::F066, header);
    else if (v060) EdiHead_Show(*SpEdi6_(0), EdiHeadForm::F060, header);
    else EdiHead_Show(*SpEdi62(0), EdiHeadForm::F065, header);
  }
  const QString bad = EdiList_BadMessage(r);
  if (!bad.isEmpty()) Msg_Box(bad, vbExclamation, Base_Caption());
  Special_Show(this, 6, 1, 1);
  if (SpEdi(1)->MaxRows() >= 1) {
    SpEdi(1)->SetActiveCell(1, 1);
    SpEdi(1)->SetActiveCell(0, 1);
    // Called directly, so the first statement is shown whether or not moving the active cell
    // raises LeaveCell.
    Eye_Hooks.EdiStatement_Show(this, 1);
  }
}

// The tab is emptied before the message, because the box waits for the user and old figures would
// stand behind it.
void frmAskEye_Bun::EdiTab_Refuse(const QString& message) {
  EdiTab_Empty();
  Msg_Box(message, vbExclamation, Base_Caption());
}

// Takes every trace of a claim off the EDI tab: list, line stores, header cards, detail rows and
// the grids on show. Sam_ver is left alone, so the header button still picks its card by the
// version last read.
void frmAskEye_Bun::EdiTab_Empty() {
  setWindowTitle(Base_Caption());
  SpEdi(1)->SetMaxRows(0);
  SpEdi(5)->SetMaxRows(0);
  for (int k = 0; k < 5; ++k) {
    SpEdi(60 + k)->SetMaxRows(0);
    SpEdi(70 + k)->SetMaxRows(0);
  }
  // an earlier claim's header (its counts and totals) must not stay beside the refusal
  const std::pair<Spread*, EdiHeadForm> cards[] = {
      {SpEdi62(1), EdiHeadForm::F066}, {SpEdi62(0), EdiHeadForm::F065}, {SpEdi6_(0), EdiHeadForm::F060}};
  for (const auto& [g, form] : cards) {
    Spread::Batch batch(g);
    // Walks the value cells alone, so the labels of the cards stay and need no new design.
    for (const EdiHeadCell& c : EdiHead_Cells(form)) g->SetText(c.row, c.col, QString());
  }
  EdiHead_ClearOld(*SpEdi(0));
  for (Spread* g : {SpEdi66(0), SpEdi62(2), SpEdi6_(2)})
    if (g->MaxCols() >= 2) g->ClearRange(1, 2, g->MaxRows(), g->MaxCols(), true);
  for (int i : {3, 4, 5, 6, 7}) SpEdi6_(i)->SetMaxRows(0);
  for (const char* n : kEdiDetailGrids) Grid_Show(QString::fromLatin1(n), false);
}

// Sets the serial range of the next read and tells whether to go on. Edi_Open_B is cleared first,
// so leaving the dialog in any way but by an accepted range counts as refusal. Without partial
// reading the range is 1 to 99999, all that five digits can hold.
bool frmAskEye_Bun::EdiRange_Ask() {
  Edi_Open_B = false;
  if (chk_bubun->isChecked()) {
    if (!FrmOpen) FrmOpen = new frmOpen(this);
    Show_Modal(FrmOpen);
    return Edi_Open_B;
  }
  Edi_Open1 = 1;
  Edi_Open2 = 99999;
  return true;
}

// Shows or hides the header card that fits the diskette version; "062", "064" and "065" share one
// card and an unlisted version gets the old one. The card is raised because other grids lie in the
// same place.
void frmAskEye_Bun::SSCommand4_Click() {
  QString name = QStringLiteral("SpDisk(0)");
  if (SamDisk_ver == QLatin1String("060")) name = QStringLiteral("SpDisk6(0)");
  else if (SamDisk_ver == QLatin1String("062") || SamDisk_ver == QLatin1String("064") || SamDisk_ver == QLatin1String("065"))
    name = QStringLiteral("SpDisk62(0)");
  else if (SamDisk_ver == QLatin1String("066")) name = QStringLiteral("SpDisk66(0)");
  const bool shown = Grid_Visible(name);
  Grid_Show(name, !shown);
  if (!shown) View(name)->raise();
}

void frmAskEye_Bun::SSCommand2_Click() {
  const bool known = Sam_ver == QLatin1String("066") || Sam_ver == QLatin1String("065") ||
                     Sam_ver == QLatin1String("064") || Sam_ver == QLatin1String("062") || Sam_ver == QLatin1String("060");
  QString name = QStringLiteral("SpEdi(0)");
  if (Sam_ver == QLatin1String("066")) name = QStringLiteral("SpEdi62(1)");
  else if (Sam_ver == QLatin1String("060")) name = QStringLiteral("SpEdi6_(0)");
  else if (known) name = QStringLiteral("SpEdi62(0)");
  // Puts away a card of the other family that an earlier claim may have left open. The grid hidden
  // here is not the one toggled below, so the toggle still starts from its true state.
  Grid_Show(known ? QStringLiteral("SpEdi(0)") : QStringLiteral("SpEdi6_(0)"), false);
  const bool shown = Grid_Visible(name);
  Grid_Show(name, !shown);
  if (!shown) View(name)->raise();
}

// Saves the settings in the order in which EyeSetup_Read takes them: the three texts, then the
// combo index, -1 for none. The texts are trimmed in the file, while the boxes and the shared
// settings keep what was typed.
void frmAskEye_Bun::SSCommand5_Click() {
  QFile f(Path_Local(Eye_FolderFile("eye_setup.ini")));
  const bool open = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QStringList lines;
  for (QLineEdit* t : SetupText) lines << Trim(t->text());
  lines << QString::number(SetupCombo->currentIndex());
  for (const QString& l : lines) {
    const QByteArray b = Cp949_Encode(l) + "\r\n";
    // Each line that cannot be written says why; the save goes on.
    if (!open || f.write(b) != b.size()) Msg_Box(f.errorString(), vbCritical, Base_Caption());
  }
  f.close();
  Msg_Box(QStringLiteral("저장 완료"), vbInformation, Base_Caption());
}

// Exchanges the heights of two stacked grids so that the clicked one gets the height remembered
// for it or better. With the heights as built, 230 and 130, a right-click on grid 5 gives it 230
// and leaves grid 4 with 130; one on grid 4 restores the first state. Their joint height is the
// same both ways.
void frmAskEye_Bun::SpEdi6__RightClick(int index) {
  SpreadView* four = View(QStringLiteral("SpEdi6_(4)"));
  SpreadView* five = View(QStringLiteral("SpEdi6_(5)"));
  if (index == 5) {
    four->resize(four->width(), edi5Height_);
    five->setGeometry(five->x(), four->y() + four->height() + 1, five->width(), edi4Height_);
  } else if (index == 4) {
    four->resize(four->width(), edi4Height_);
    five->setGeometry(five->x(), four->y() + four->height() + 1, five->width(), edi5Height_);
  }
}

// Stores the claim folder of each tab for the next start, where Fill_ViewerCombos reads it back.
void frmAskEye_Bun::State_Write() {
  EyeText_Write(Eye_FolderFile("qel_eye.dsk"), {TextDisk[0]->text()});
  EyeText_Write(Eye_FolderFile("qel_eye.edi"), {TextEDI[0]->text()});
}

void frmAskEye_Bun::Exit_Tab() {
  State_Write();
  close();
}

void frmAskEye_Bun::About_Show() {
  FrmAbout about(this);
  about.frmx = this;
  Show_Modal(&about);
}

void frmAskEye_Bun::closeEvent(QCloseEvent* e) {
  State_Write();
  QWidget::closeEvent(e);
}

// One filter serves the tab bar, the EDI open button and the text boxes, so each branch first asks
// which of them sent the event. Events not handled go on to the base class.
bool frmAskEye_Bun::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SSIndexTab1->tabBar() && event->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(event);
    // The fourth tab is an exit button. It acts on a mouse release over it, so reaching it with
    // the keyboard does not close the window.
    if (m->button() == Qt::LeftButton && SSIndexTab1->tabBar()->tabAt(m->position().toPoint()) == 3) {
      Exit_Tab();
      return true;
    }
  }
  if (watched == SSCommand3 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // Consumed here; a left release is passed on and becomes the click that opens the claim.
    Eye_Hooks.Fee_Check(this);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Boxes 1 and 2 of either tab start a search on Enter, and the number tells the hook which
      // box asked. Box 0 holds the folder and is left out.
      for (int i = 1; i <= 2; ++i) {
        if (watched == TextEDI[size_t(i)]) {
          Eye_Hooks.EdiStatement_Find(this, i);
          return true;
        }
        if (watched == TextDisk[size_t(i)]) {
          Eye_Hooks.DiskStatement_Find(this, i);
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qel
