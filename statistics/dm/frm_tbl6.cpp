#include "statistics/dm/frm_tbl6.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/grid_helpers.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/dm/dm_select.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_activation.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_widgets.h"

namespace qel {

namespace {

constexpr int kDmMarginSlot = 51;
const char* const kDmHeads[DmCol::Count] = {"챠트번호", "이    름", "전화번호", "우편번호", "주소", "메모", "시작", "끝", "출력안함"};
const char* const kDmTabs[] = {"  지역", "  생일", "  예약", "예방접종", "약품,수가 사용", "병명", " 내원기간"};

QPushButton* Dm_Button(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QRadioButton* Dm_Option(QWidget* parent, const QString& name, const QString& caption) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  return o;
}

QListWidget* Dm_List(QWidget* parent, const QString& name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setViewMode(QListView::ListMode);
  l->setFlow(QListView::TopToBottom);
  l->setWrapping(true);  // the entries run on in columns
  return l;
}

QString Dm_Ymd(const QDateEdit* d) { return d->date().toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

void Dm_Grid_Layout(Spread& grid) {
  Spread::Batch batch(&grid);
  grid.SetMaxRows(0);
  grid.SetMaxCols(DmCol::Count);
  for (int c = 1; c <= DmCol::Count; ++c) grid.SetText(0, c, QString::fromUtf8(kDmHeads[c - 1]));
  grid.SetRow(-1);
  for (int c : {DmCol::Start, DmCol::End, DmCol::NoPrint}) {
    grid.SetCol(c);
    grid.SetCellType(CellType::CheckBox);
    grid.SetColWidth(c, c == DmCol::NoPrint ? 7 : 4);
  }
  grid.SetColWidth(DmCol::Name, 10);
  grid.SetColWidth(DmCol::Tel, 13);
  grid.SetColWidth(DmCol::Addr, 36);
  grid.SetColWidth(DmCol::Memo, 36);
}

void Dm_Grid_Append(Spread& grid, const DmResult& result) {
  Spread::Batch batch(&grid);
  for (const DmRow& r : result.rows) {
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    grid.SetText(row, DmCol::Code, r.code);
    grid.SetText(row, DmCol::Name, r.nm);
    grid.SetText(row, DmCol::Tel, r.tel);
    grid.SetText(row, DmCol::Post, r.post);
    grid.SetText(row, DmCol::Addr, r.addr);
    grid.SetText(row, DmCol::Memo, r.memo);
  }
}

void Dm_SameAddress(Spread& grid) {
  if (grid.MaxRows() < 1) return;
  Sp_SortOnColumn(grid, DmCol::Addr);
  QString previous;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    const QString addr = Trim(grid.GetText(r, DmCol::Addr));
    // a row without address is never printed, wherever the sort put it
    if (addr.isEmpty() || addr == previous) grid.SetValue(r, DmCol::NoPrint, QStringLiteral("1"));
    else previous = addr;
  }
}

std::pair<int, int> Dm_MarkRange(const Spread& grid) {
  int first = 1, last = grid.MaxRows();
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    if (grid.GetValue(r, DmCol::Start) == QStringLiteral("1")) first = r;
    if (grid.GetValue(r, DmCol::End) == QStringLiteral("1")) last = r;
  }
  return {first, last};
}

std::pair<int, int> Dm_PrintRows(const Spread& grid) {
  auto [first, last] = Dm_MarkRange(grid);
  if (last < first) last = first;
  return {first, last};
}

bool Dm_List_Print(Spread& grid) {
  Tbl_Printer_Select();
  bool ok = false;
  if (grid.MaxRows() > 0) {
    const auto [first, last] = Dm_PrintRows(grid);
    std::vector<int> hidden;
    for (int r = first; r <= last; ++r)
      if (grid.GetValue(r, DmCol::NoPrint) == QStringLiteral("1") && !grid.RowHidden(r)) {
        grid.SetRowHidden(r, true);
        hidden.push_back(r);
      }
    ok = Tbl_Block_Print(grid, first, last, 1, DmCol::Memo, kDmMarginSlot,
                         QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/c(출력일:") +
                             Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(")/n/n"));
    for (int r : hidden) grid.SetRowHidden(r, false);
  }
  Tbl_Printer_Restore();
  return ok;
}

FrmTbl6::FrmTbl6(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl6"));
  setWindowTitle(QStringLiteral("DM 발송"));
  setFixedSize(1000, 720);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  auto* root = new QVBoxLayout(this);

  // --- command strip ----------------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("출력양식"), this));
  Combo4 = Tbl_Combo(this, QStringLiteral("Combo4"), {QStringLiteral("일반용지"), QStringLiteral("POS일반"), QStringLiteral("POS라벨"), QStringLiteral("라벨용지")});
  Combo1 = Tbl_Combo(this, QStringLiteral("Combo1"), {QStringLiteral("폼텍 DT-9150(Dot 12)"), QStringLiteral("폼텍 LS-3108(A4 14)"),
                                                      QStringLiteral("폼텍 LS-3107(A4 16)"), QStringLiteral("폼텍 LS-3106(A4 24)")});
  Combo3 = Tbl_Combo(this, QStringLiteral("Combo3"), {QStringLiteral("주소"), QStringLiteral("주소+메모")});
  connect(Combo4, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo4_Click(); });
  bar->addWidget(Combo4);
  bar->addWidget(Combo1);
  bar->addWidget(Combo3);
  bar->addWidget(new QLabel(QStringLiteral("진료과"), this));
  cboKwa = Tbl_Combo(this, QStringLiteral("cboKwa"), {});
  bar->addWidget(cboKwa);
  Check1 = new QCheckBox(QStringLiteral("동일주소검색안함"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setChecked(true);
  bar->addWidget(Check1);
  bar->addWidget(new QLabel(QStringLiteral("여백설정"), this));
  for (int i = 0; i < 2; ++i) {
    txtMargin[size_t(i)] = new QLineEdit(this);
    txtMargin[size_t(i)]->setObjectName(QStringLiteral("txtMargin_%1").arg(i));
    txtMargin[size_t(i)]->setMaximumWidth(50);
    connect(txtMargin[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { txtMargin_Enter(i); });
    bar->addWidget(txtMargin[size_t(i)]);
  }
  const char* const commands[] = {"열  기", "프린트", "프린터설정", "종  료"};
  for (int i = 0; i < 4; ++i) {
    SpCmd[size_t(i)] = Dm_Button(this, QStringLiteral("SpCmd_%1").arg(i), QString::fromUtf8(commands[i]));
    connect(SpCmd[size_t(i)], &QPushButton::clicked, this, [this, i] { SpCmd_Click(i); });
    bar->addWidget(SpCmd[size_t(i)]);
  }
  root->addLayout(bar);

  // --- tabs -------------------------------------------------------------------------------------------
  TabTbl = new QTabWidget(this);
  TabTbl->setObjectName(QStringLiteral("TabTbl"));
  TabTbl->setMaximumHeight(230);
  std::array<QWidget*, 7> page{};
  for (int t = 0; t < 7; ++t) {
    page[size_t(t)] = Tbl_TabPage(TabTbl, t, kDmTabs[t]);
  }
  connect(TabTbl, &QTabWidget::currentChanged, this, [this] { TabTbl_Click(); });
  auto options = [this](QWidget* p, std::array<QRadioButton*, 2>& pair, const QString& name, const char* a, const char* b) {
    auto* group = new QButtonGroup(p);
    pair[0] = Dm_Option(p, name + QStringLiteral("_0"), QString::fromUtf8(a));
    pair[1] = Dm_Option(p, name + QStringLiteral("_1"), QString::fromUtf8(b));
    for (QRadioButton* o : pair) {
      group->addButton(o);
      connect(o, &QRadioButton::clicked, this, [this, o] { Option_Click(o); });
      o->installEventFilter(this);
    }
  };
  auto listPanel = [this](QWidget* p, QGridLayout* g, QPushButton** add, QListWidget** list, QPushButton** clear, int tab,
                          const QString& suffix) {
    *add = Dm_Button(p, QStringLiteral("cmdAdd") + suffix, QStringLiteral("추가"));
    *list = Dm_List(p, QStringLiteral("ListFind") + suffix);
    *clear = Dm_Button(p, QStringLiteral("cmdClear") + suffix, QStringLiteral("Clear All"));
    connect(*add, &QPushButton::clicked, this, [this, tab] { Add_Click(tab); });
    connect(*clear, &QPushButton::clicked, this, [this, tab] { Clear_Click(tab); });
    g->addWidget(*add, 3, 0);
    g->addWidget(*list, 0, 3, 4, 1);
    g->addWidget(*clear, 4, 3);
  };
  {  // area
    auto* g = new QGridLayout(page[0]);
    options(page[0], optArea, QStringLiteral("optArea"), "지역사이", "지역선택");
    for (int i = 0; i < 3; ++i) {
      MaskFind1[size_t(i)] = new MaskEdBox(QStringLiteral("###-###"), page[0]);
      MaskFind1[size_t(i)]->setObjectName(QStringLiteral("MaskFind1_%1").arg(i));
      MaskFind1[size_t(i)]->installEventFilter(this);
    }
    g->addWidget(optArea[0], 0, 0);
    g->addWidget(MaskFind1[0], 0, 1);
    g->addWidget(MaskFind1[1], 0, 2);
    g->addWidget(optArea[1], 1, 0);
    g->addWidget(MaskFind1[2], 1, 1);
    listPanel(page[0], g, &cmdAdd1, &ListFind1, &cmdClear1, 0, QStringLiteral("1"));
  }
  {  // birthday
    auto* g = new QGridLayout(page[1]);
    options(page[1], optDay, QStringLiteral("optDay"), "일자사이", "일자선택");
    for (int i = 0; i < 4; ++i) {
      MaskFind2[size_t(i)] = new MaskEdBox(QStringLiteral("##-##"), page[1]);
      MaskFind2[size_t(i)]->setObjectName(QStringLiteral("MaskFind2_%1").arg(i));
      MaskFind2[size_t(i)]->installEventFilter(this);
    }
    chk100 = new QCheckBox(QStringLiteral("백일"), page[1]);
    chk100->setObjectName(QStringLiteral("chk100"));
    chkDol = new QCheckBox(QStringLiteral("돐"), page[1]);
    chkDol->setObjectName(QStringLiteral("chkDol"));
    g->addWidget(optDay[0], 0, 0);
    g->addWidget(MaskFind2[0], 0, 1);
    g->addWidget(MaskFind2[1], 0, 2);
    g->addWidget(optDay[1], 1, 0);
    g->addWidget(MaskFind2[2], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("나이"), page[1]), 2, 0);
    g->addWidget(MaskFind2[3], 2, 1);
    g->addWidget(chk100, 2, 2);
    g->addWidget(chkDol, 3, 2);
    listPanel(page[1], g, &cmdAdd2, &ListFind2, &cmdClear2, 1, QStringLiteral("2"));
  }
  {  // appointments
    auto* g = new QGridLayout(page[2]);
    g->addWidget(new QLabel(QStringLiteral("예약기간"), page[2]), 0, 0);
    for (int i = 0; i < 4; ++i) {
      DateFind3[size_t(i)] = Tbl_DateBox(i < 2 ? page[2] : page[6], QStringLiteral("DateFind3_%1").arg(i));
      DateFind3[size_t(i)]->installEventFilter(this);
    }
    Tbl_PeriodNames(DateFind3[0], DateFind3[1], QStringLiteral("예약기간"));
    Tbl_PeriodNames(DateFind3[2], DateFind3[3], QStringLiteral("검색기간"));
    g->addWidget(DateFind3[0], 0, 1);
    g->addWidget(DateFind3[1], 0, 2);
    options(page[2], optReserve, QStringLiteral("optReserve"), "예약명전체", "예약명선택");
    g->addWidget(optReserve[0], 1, 0);
    g->addWidget(optReserve[1], 1, 1);
    TextFind3 = new QLineEdit(page[2]);
    TextFind3->setObjectName(QStringLiteral("TextFind3"));
    TextFind3->installEventFilter(this);
    g->addWidget(TextFind3, 2, 0, 1, 3);
    listPanel(page[2], g, &cmdAdd3, &ListFind3, &cmdClear3, 2, QStringLiteral("3"));
  }
  {  // vaccination
    auto* g = new QGridLayout(page[3]);
    g->addWidget(new QLabel(QStringLiteral("예방접종기간"), page[3]), 0, 0);
    for (int i = 0; i < 2; ++i) {
      DateFind4[size_t(i)] = Tbl_DateBox(page[3], QStringLiteral("DateFind4_%1").arg(i));
      DateFind4[size_t(i)]->installEventFilter(this);
      g->addWidget(DateFind4[size_t(i)], 0, 1 + i);
    }
    Tbl_PeriodNames(DateFind4[0], DateFind4[1], QStringLiteral("예방접종기간"));
    options(page[3], optVac, QStringLiteral("optVac"), "백신오더", "접종표");
    g->addWidget(optVac[0], 1, 0);
    g->addWidget(optVac[1], 1, 1);
    chkJapanese = new QCheckBox(QStringLiteral("일본뇌염유행"), page[3]);
    chkJapanese->setObjectName(QStringLiteral("chkJapanese"));
    chkMeasles = new QCheckBox(QStringLiteral("홍역유행"), page[3]);
    chkMeasles->setObjectName(QStringLiteral("chkMeasles"));
    chkMeasles->hide();
    g->addWidget(chkJapanese, 2, 0);
    pnlHepatitis = new QWidget(page[3]);
    pnlHepatitis->setObjectName(QStringLiteral("pnlHepatitis"));
    auto* h = new QHBoxLayout(pnlHepatitis);
    optHepatitis[0] = Dm_Option(pnlHepatitis, QStringLiteral("optHepatitis_0"), QStringLiteral("간염 2,3,4"));
    optHepatitis[1] = Dm_Option(pnlHepatitis, QStringLiteral("optHepatitis_1"), QStringLiteral("간염 2,3,8"));
    h->addWidget(optHepatitis[0]);
    h->addWidget(optHepatitis[1]);
    pnlHepatitis->hide();
    g->setRowStretch(3, 1);
  }
  auto codePanel = [this](QWidget* p, QGridLayout* g, std::array<QDateEdit*, 2>& dates, const QString& dateName,
                          QLineEdit** box, const QString& boxName, std::array<QLabel*, 3>& names, const QString& nameName,
                          const char* caption) {
    g->addWidget(new QLabel(QStringLiteral("검색기간"), p), 0, 0);
    for (int i = 0; i < 2; ++i) {
      dates[size_t(i)] = Tbl_DateBox(p, dateName + QStringLiteral("_%1").arg(i));
      dates[size_t(i)]->installEventFilter(this);
      g->addWidget(dates[size_t(i)], 0, 1 + i);
    }
    Tbl_PeriodNames(dates[0], dates[1], QStringLiteral("검색기간"));
    g->addWidget(new QLabel(QString::fromUtf8(caption), p), 1, 0);
    *box = new QLineEdit(p);
    (*box)->setObjectName(boxName);
    (*box)->installEventFilter(this);
    g->addWidget(*box, 1, 1);
    for (int i = 0; i < 3; ++i) {
      names[size_t(i)] = new QLabel(p);
      names[size_t(i)]->setObjectName(nameName + QStringLiteral("_%1").arg(i));
      if (i != 2) names[size_t(i)]->hide();
    }
    names[2]->setFrameShape(QFrame::Panel);
    g->addWidget(names[2], 2, 0, 1, 3);
  };
  {  // fees and drugs
    auto* g = new QGridLayout(page[4]);
    codePanel(page[4], g, DateFind5, QStringLiteral("DateFind5"), &TextFind5, QStringLiteral("TextFind5"), PnlItem5,
              QStringLiteral("PnlItem5"), "수가색인");
    listPanel(page[4], g, &cmdAdd5, &ListFind5, &cmdClear5, 4, QStringLiteral("5"));
  }
  {  // diagnoses
    auto* g = new QGridLayout(page[5]);
    codePanel(page[5], g, DateFind6, QStringLiteral("DateFind6"), &TextFind6, QStringLiteral("TextFind6"), Pnlitem6,
              QStringLiteral("Pnlitem6"), "병명색인");
    Combo2 = Tbl_Combo(page[5], QStringLiteral("Combo2"), {QStringLiteral("0.구분없음"), QStringLiteral("1.주상병"), QStringLiteral("2.부상병")});
    g->addWidget(Combo2, 1, 2);
    listPanel(page[5], g, &cmdAdd6, &ListFind6, &cmdClear6, 5, QStringLiteral("6"));
  }
  {  // visits
    auto* g = new QGridLayout(page[6]);
    g->addWidget(new QLabel(QStringLiteral("검 색 기 간 "), page[6]), 0, 0);
    g->addWidget(DateFind3[2], 0, 1);
    g->addWidget(DateFind3[3], 0, 2);
    g->addWidget(new QLabel(QStringLiteral("주소가 등록되지 않은 환자는 자동으로 출력대상에서 제외됩니다."), page[6]), 1, 0, 1, 4);
    g->setRowStretch(2, 1);
  }
  root->addWidget(TabTbl);

  // --- grid and progress ------------------------------------------------------------------------------
  SpTbl = new Spread(0, DmCol::Count, this);
  SpTbl->setObjectName(QStringLiteral("SpTbl"));
  SpTblView = new SpreadView(SpTbl, this);
  SpTblView->setObjectName(QStringLiteral("SpTblView"));
  Dm_Grid_Layout(*SpTbl);
  connect(SpTbl, &Spread::Click, this, [this](int col, int row) { SpTbl_Click(col, row); });
  connect(SpTbl, &Spread::ButtonClicked, this, [this](int col, int row, int) { SpTbl_ButtonClicked(col, row); });
  root->addWidget(SpTblView, 1);
  SpLabel = new Spread(0, 0, this);
  SpLabel->setObjectName(QStringLiteral("SpLabel"));
  Prgtbl = Tbl_ProgressBar(this, root, true);
  Form_Load();
}

FrmTbl6::~FrmTbl6() = default;

void FrmTbl6::Form_Load() {
  move(0, 0);
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(0);
  Combo3->setCurrentIndex(0);
  Combo4->setCurrentIndex(0);
  Combo4_Click();
  Tbl_Margin_Show(kDmMarginSlot, txtMargin[0], txtMargin[1]);
  cboKwa->clear();
  cboKwa->addItems(Tbl_DeptItems("All"));
  cboKwa->setCurrentIndex(0);
  optArea[0]->setChecked(true);
  optDay[0]->setChecked(true);
  optReserve[0]->setChecked(true);
  optVac[0]->setChecked(true);
  Option_Click(optVac[0]);
}

QListWidget* FrmTbl6::TabList(int tab) const {
  switch (tab) {
    case 0: return ListFind1;
    case 1: return ListFind2;
    case 2: return ListFind3;
    case 4: return ListFind5;
    case 5: return ListFind6;
    default: return nullptr;
  }
}

void FrmTbl6::Form_Activate() {
  const int tab = TabTbl->currentIndex();
  if (QListWidget* l = TabList(tab)) l->clear();
  switch (tab) {
    case 0: optArea[0]->setChecked(true); break;
    case 1: optDay[0]->setChecked(true); break;
    case 2: optReserve[0]->setChecked(true); break;
    case 3: optVac[0]->setChecked(true); Option_Click(optVac[0]); break;
    default: break;
  }
  TabTbl_Click();
}

void FrmTbl6::TabTbl_Click() {
  const int tab = TabTbl->currentIndex();
  switch (tab) {
    case 0: optArea[0]->setChecked(true); Option_Click(optArea[0]); break;
    case 1: optDay[0]->setChecked(true); Option_Click(optDay[0]); break;
    case 2: DateFind3[0]->setFocus(); optReserve[0]->setChecked(true); break;
    case 3: DateFind4[0]->setFocus(); optVac[0]->setChecked(true); Option_Click(optVac[0]); break;
    case 4: DateFind5[0]->setFocus(); break;
    case 5: DateFind6[0]->setFocus(); break;
    default: break;
  }
  cboKwa->setEnabled(tab != 3 && tab != 5);
}

void FrmTbl6::Option_Click(QRadioButton* o) {
  if (o == optArea[0]) MaskFind1[0]->setFocus();
  else if (o == optArea[1]) MaskFind1[2]->setFocus();
  else if (o == optDay[0]) MaskFind2[0]->setFocus();
  else if (o == optDay[1]) MaskFind2[2]->setFocus();
  else if (o == optReserve[1]) TextFind3->setFocus();
  else if (o == optVac[0] || o == optVac[1]) {
    const bool table = optVac[1]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(chkJapanese), static_cast<QWidget*>(chkMeasles),
                       static_cast<QWidget*>(optHepatitis[0]), static_cast<QWidget*>(optHepatitis[1])})
      w->setEnabled(table);
  }
}

void FrmTbl6::Combo4_Click() { Combo1->setEnabled(Combo4->currentText() == QStringLiteral("라벨용지")); }

void FrmTbl6::TextFind5_Enter() {
  PnlItem5[2]->clear();
  if (Tbl_Medi_Find(Trim(TextFind5->text()), QString())) PnlItem5[2]->setText(Trim(Tbl_Lookup.Nmk5.isEmpty() ? Tbl_Lookup.Nm : Tbl_Lookup.Nmk5));
  cmdAdd5->setFocus();
}

void FrmTbl6::TextFind6_Enter() {
  Pnlitem6[2]->clear();
  if (Tbl_DisName_Find(Trim(TextFind6->text()))) Pnlitem6[2]->setText(Trim(Tbl_Lookup.Nm));
  cmdAdd6->setFocus();
}

void FrmTbl6::Add_Click(int tab) {
  QString entry;
  QWidget* back = nullptr;
  switch (tab) {
    case 0: entry = MaskFind1[2]->Text(); back = MaskFind1[2]; break;
    case 1: entry = MaskFind2[2]->Text(); back = MaskFind2[2]; break;
    case 2: entry = Trim(TextFind3->text()); back = TextFind3; break;
    case 4:
      if (Trim(PnlItem5[2]->text()).isEmpty()) return;
      entry = Trim(TextFind5->text());
      back = TextFind5;
      break;
    case 5:
      if (Trim(Pnlitem6[2]->text()).isEmpty()) return;
      entry = Trim(TextFind6->text());
      back = TextFind6;
      break;
    default: return;
  }
  QListWidget* list = TabList(tab);
  if (!entry.isEmpty() && list->findItems(entry, Qt::MatchExactly).isEmpty()) {
    auto* it = new QListWidgetItem(entry, list);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Checked);
  }
  if (back) back->setFocus();
}

void FrmTbl6::Clear_Click(int tab) {
  if (QListWidget* l = TabList(tab)) l->clear();
}

void FrmTbl6::txtMargin_Enter(int index) {
  Tbl_Margin_Store(kDmMarginSlot, index, txtMargin[size_t(index)]->text());
}

QStringList FrmTbl6::Checked(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) out << list->item(i)->text();
  return out;
}

int FrmTbl6::Dept() const { return cboKwa->currentIndex() - 1; }

void FrmTbl6::Progress(int max, int value) {
  if (max > 0) Prgtbl->setMaximum(max);
  Prgtbl->setValue(max > 0 || value > 0 ? std::min(value, Prgtbl->maximum()) : 0);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmTbl6::Rows_Put(const DmResult& r) { Dm_Grid_Append(*SpTbl, r); }

void FrmTbl6::Open_Run() {
  const int tab = TabTbl->currentIndex();
  auto progress = [this](int max, int value) { Progress(max, value); };
  const int dept = Dept();
  const int year = int(Val(Tbl_TodayYear.isEmpty() ? Clock_Today().toString(QStringLiteral("yyyy")) : Tbl_TodayYear));
  // a selection that stops on incomplete input leaves the grid as it was
  auto take = [this](const DmResult& r, const QString& tooMany) {
    if (r.tooMany) Msg_Box(tooMany, vbOKOnly);
    if (r.outcome == DmOutcome::Stopped) return false;
    SpTbl->SetMaxRows(0);
    if (r.outcome == DmOutcome::PeriodError) {
      Msg_Box(QStringLiteral("기간입력오류!"), vbOKOnly);
      return false;
    }
    if (r.outcome == DmOutcome::NoCodes) {
      Msg_Box(QStringLiteral("검색할 상병코드를 입력하세요."), vbInformation, QStringLiteral("확인"));
      return false;
    }
    Rows_Put(r);
    return true;
  };
  const QString dayMany = QStringLiteral("선택된 일자가 너무 많습니다. 선택일자는 40개 까지 가능합니다.");
  bool listed = false;
  switch (tab) {
    case 0:
      listed = take(Dm_Select_Area(optArea[0]->isChecked(), MaskFind1[0]->Text(), MaskFind1[1]->Text(), Checked(ListFind1), dept, progress),
                    QStringLiteral("선택된 지역이 너무 많습니다. 선택지역은 40개 까지 가능합니다."));
      break;
    case 1: {
      SpTbl->SetMaxRows(0);
      const bool range = optDay[0]->isChecked();
      const QStringList days = Checked(ListFind2);
      if (!chk100->isChecked() && !chkDol->isChecked()) {
        listed = take(Dm_Select_Birthday(range, MaskFind2[0]->Text(), MaskFind2[1]->Text(), days, MaskFind2[3]->Text(), dept,
                                         Clock_Today(), progress),
                      QString());
        break;
      }
      DmResult all;
      for (int kind : {0, 1}) {
        if (kind == 0 && !chk100->isChecked()) continue;
        if (kind == 1 && !chkDol->isChecked()) continue;
        DmResult r = kind == 0 ? Dm_Select_Day100(range, MaskFind2[0]->Text(), MaskFind2[1]->Text(), days, dept, year, progress)
                               : Dm_Select_FirstBirthday(range, MaskFind2[0]->Text(), MaskFind2[1]->Text(), days, dept, year, progress);
        if (r.tooMany) Msg_Box(dayMany, vbOKOnly);
        all.rows.insert(all.rows.end(), r.rows.begin(), r.rows.end());
      }
      Rows_Put(all);
      listed = true;
      break;
    }
    case 2:
      listed = take(Dm_Select_Reserve(Dm_Ymd(DateFind3[0]), Dm_Ymd(DateFind3[1]), optReserve[0]->isChecked(), Checked(ListFind3), dept,
                                       progress),
                    QStringLiteral("선택된 예약명이 너무 많습니다. 선택예약명은 38개 까지 가능합니다."));
      break;
    case 3: {
      SpTbl->SetMaxRows(0);
      if (optVac[0]->isChecked()) {
        listed = take(Dm_Select_VacDue(Dm_Ymd(DateFind4[0]), Dm_Ymd(DateFind4[1]), progress), QString());
      } else {
        DmSchedule s;
        s.hepatitis238 = optHepatitis[1]->isChecked();
        s.measles = chkMeasles->isChecked();
        s.japanese = chkJapanese->isChecked();
        listed = take(Dm_Select_VacTable(Dm_Ymd(DateFind4[0]), Dm_Ymd(DateFind4[1]), s, progress), QString());
      }
      break;
    }
    case 4:
      listed = take(Dm_Select_Orders(Dm_Ymd(DateFind5[0]), Dm_Ymd(DateFind5[1]), Checked(ListFind5), dept, progress), QString());
      break;
    case 5: {
      SpTbl->SetMaxRows(0);
      listed = take(Dm_Select_Disease(Dm_Ymd(DateFind6[0]), Dm_Ymd(DateFind6[1]), std::max(0, Combo2->currentIndex()),
                                      Checked(ListFind6), progress),
                    QString());
      break;
    }
    case 6:
      listed = take(Dm_Select_Visits(Dm_Ymd(DateFind3[2]), Dm_Ymd(DateFind3[3]), dept, progress), QString());
      break;
    default: break;
  }
  if (listed && Check1->isChecked()) Dm_SameAddress(*SpTbl);
}

void FrmTbl6::SpCmd_Click(int index) {
  switch (index) {
    case 0: Open_Run(); break;
    case 1: {
      const QString paper = Combo4->currentText();
      if (paper == QStringLiteral("일반용지")) {
        Dm_List_Print(*SpTbl);
      } else if (paper == QStringLiteral("POS일반") || paper == QStringLiteral("POS라벨")) {
        Tbl6_Hooks.PosPrint(*this);
      } else {
        const int stock = Combo1->currentIndex();
        const bool memo = Combo3->currentIndex() == 1;
        if (stock == 0) (memo ? Tbl6_Hooks.Dm_LabelMemo_Dot12 : Tbl6_Hooks.Dm_Label_Dot12)(*this);
        else if (stock == 1 || stock == 2) Tbl6_Hooks.DMPrintA4(*this);
        else if (!memo) Tbl6_Hooks.Dm_Label_A4x24(*this);
        // 24 labels with the memo: nothing is printed
      }
      break;
    }
    case 2: {
      auto* main = qobject_cast<FrmTable*>(parentWidget());
      if (main) main->CmDlgMain.ShowPrinter(this);
      break;
    }
    case 3: close(); break;
    default: break;
  }
}

void FrmTbl6::SpTbl_Click(int col, int row) {
  if (row != 0 || col < 1 || col == DmCol::Start || col == DmCol::End) return;
  if (SpTbl->MaxRows() > 0) Sp_SortOnColumn(*SpTbl, col);
}

void FrmTbl6::SpTbl_ButtonClicked(int col, int row) {
  if (row < 1 || (col != DmCol::Start && col != DmCol::End)) return;
  // the clicked row takes the column's one mark
  SpTbl->SetValue(row, col, QStringLiteral("1"));
  Grid_OneMark(*SpTbl, col, row);
}

void FrmTbl6::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void FrmTbl6::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (activation_.Activated(this, e)) Form_Activate();
}

bool FrmTbl6::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (auto* m = qobject_cast<QLineEdit*>(o)) QMetaObject::invokeMethod(m, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(o, e);
  QWidget* next = nullptr;
  if (o == MaskFind1[0]) next = MaskFind1[1];
  else if (o == MaskFind1[1] || o == MaskFind2[1]) next = SpCmd[0];
  else if (o == MaskFind1[2]) next = cmdAdd1;
  else if (o == MaskFind2[0]) next = MaskFind2[1];
  else if (o == MaskFind2[2]) next = cmdAdd2;
  else if (o == DateFind3[0]) next = DateFind3[1];
  else if (o == DateFind3[1]) next = optReserve[0];
  else if (o == DateFind3[2]) next = DateFind3[3];
  else if (o == DateFind4[0]) next = DateFind4[1];
  else if (o == DateFind4[1]) next = optVac[0];
  else if (o == DateFind5[0]) next = DateFind5[1];
  else if (o == DateFind5[1]) next = TextFind5;
  else if (o == DateFind6[0]) next = DateFind6[1];
  else if (o == DateFind6[1]) next = TextFind6;
  else if (o == TextFind3) next = cmdAdd3;
  else if (o == TextFind5) {
    TextFind5_Enter();
    return true;
  } else if (o == TextFind6) {
    TextFind6_Enter();
    return true;
  }
  if (!next) return QWidget::eventFilter(o, e);
  next->setFocus();
  return true;
}

}  // namespace qel
