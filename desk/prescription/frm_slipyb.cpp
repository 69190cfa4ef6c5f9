/*
 * Lets the user put together the code for the usage cell of an order line, either from billing
 * conditions or from a usage of five characters, and edit the lists behind the usages. The
 * constructor builds the pages and loads the lists; on showing, YbText is decoded into the
 * controls of the page CurYb names, so both have to be set before that, as does SlipRow. Ok writes
 * the code of the open page to the order grid. Changes to the lists go through the shared Lists:
 * saved to file, then read back into the controls.
 */
#include "desk/prescription/frm_slipyb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/window_place.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {
// Columns of the order grid. The usage column takes the condition code as well as the usage code.
inline constexpr int kOrdUsage = 5, kOrdBr1 = 10, kOrdBr2 = 11, kOrdBr3 = 12, kOrdNightTime = 28;
// Row count of both settings grids; loading stops at this many rows.
inline constexpr int kGridRows = 200;
}  // namespace

// The order grid is not owned and may be null, in which case the dialog opens and closes without
// writing.
FrmSlipYb::FrmSlipYb(Spread* orders, QWidget* parent) : QDialog(parent), orders_(orders) {
  setObjectName(QStringLiteral("FrmSlipYb"));
  setModal(true);
  auto* top = new QVBoxLayout(this);
  TabYb = new QTabWidget(this);
  top->addWidget(TabYb);

  // Conditions page.
  auto* p0 = new QWidget;
  auto* g0 = new QGridLayout(p0);
  auto* fNight = new QGroupBox(QStringLiteral("[심야공휴]"));
  auto* lNight = new QVBoxLayout(fNight);
  const char* opts[4] = {"산정안함", "심야산정", "공휴산정", "산정안함"};
  for (int i = 0; i < 4; ++i) {
    OptionYb1[size_t(i)] = new QRadioButton(QString::fromUtf8(opts[i]));
    lNight->addWidget(OptionYb1[size_t(i)]);
    // OptionChanged uses the time label and box created below, so no option may be checked until
    // they exist. Clear_Yb makes the first choice.
    connect(OptionYb1[size_t(i)], &QRadioButton::toggled, this, [this] { OptionChanged(); });
  }
  lbSTime = new QLabel(QStringLiteral("야간가산시 실시시간 (HHMM) :"));
  txtSTime = new QLineEdit;
  txtSTime->setMaxLength(4);
  lNight->addWidget(lbSTime);
  lNight->addWidget(txtSTime);
  g0->addWidget(fNight, 0, 0);
  auto* fSite = new QGroupBox(QStringLiteral("[부위선택]"));
  ListYb1 = new QListWidget;
  ListYb1->setSelectionMode(QAbstractItemView::MultiSelection);
  (new QVBoxLayout(fSite))->addWidget(ListYb1);
  g0->addWidget(fSite, 0, 1, 3, 1);
  auto* fDrg = new QGroupBox(QStringLiteral("[DRG세부분류]"));
  auto* lDrg = new QVBoxLayout(fDrg);
  const char* drg[3] = {"양측(B)", "소절개(S)", "복강경(L)"};
  for (int i = 0; i < 3; ++i) lDrg->addWidget(CheckYB[size_t(i)] = new QCheckBox(QString::fromUtf8(drg[i])));
  g0->addWidget(fDrg, 1, 0);
  auto* fSusul = new QGroupBox(QStringLiteral("[수술구분]"));
  auto* lSusul = new QVBoxLayout(fSusul);
  lSusul->addWidget(CheckSusul[0] = new QCheckBox(QStringLiteral("제2수술")));
  lSusul->addWidget(CheckSusul[1] = new QCheckBox(QStringLiteral("재 수술")));
  g0->addWidget(fSusul, 2, 0);
  auto* fArea = new QGroupBox(QStringLiteral("[처치면적]"));
  auto* lArea = new QHBoxLayout(fArea);
  textwd = new QSpinBox;  // the number box with its up-down control
  textwd->setRange(0, 100);
  textwd->installEventFilter(this);
  lArea->addWidget(textwd);
  lArea->addWidget(new QLabel(QStringLiteral("%")));
  g0->addWidget(fArea, 3, 0);
  TabYb->addTab(p0, QStringLiteral("산정조건"));

  // Usage page.
  auto* p1 = new QWidget;
  auto* g1 = new QGridLayout(p1);
  auto* fCode = new QGroupBox(QStringLiteral("[용법코드]"));
  auto* lCode = new QHBoxLayout(fCode);
  for (int i = 0; i < 5; ++i) {
    TextYb2[size_t(i)] = new QLineEdit;
    // One character a box; boxes 0 to 4 together are the usage code. Box 5 holds the short code
    // and has no such limit.
    TextYb2[size_t(i)]->setMaxLength(1);
    lCode->addWidget(TextYb2[size_t(i)]);
  }
  lCode->addWidget(new QLabel(QStringLiteral("단축코드")));
  lCode->addWidget(TextYb2[5] = new QLineEdit);
  lCode->addWidget(CmdYb2[0] = new QPushButton(QStringLiteral("선택용법에 추가")));
  g1->addWidget(fCode, 0, 0, 1, 2);
  auto* fUsage = new QGroupBox(QStringLiteral("[용법]"));
  auto* lUsage = new QGridLayout(fUsage);
  const char* combos[3] = {"횟  수", "복  용", "시  간"};
  for (int i = 0; i < 3; ++i) {
    lUsage->addWidget(new QLabel(QString::fromUtf8(combos[i])), i, 0);
    lUsage->addWidget(ComboYb2[size_t(i)] = new QComboBox, i, 1);
  }
  lUsage->addWidget(ListYb2[0] = new QListWidget, 3, 0, 1, 2);
  lUsage->addWidget(CmdYb2[2] = new QPushButton(QStringLiteral("초기화")), 4, 0, 1, 2);
  g1->addWidget(fUsage, 1, 0);
  auto* fSel = new QGroupBox(QStringLiteral("[선택용법]"));
  auto* lSel = new QVBoxLayout(fSel);
  lSel->addWidget(ListYb2[1] = new QListWidget);
  lSel->addWidget(CmdYb2[1] = new QPushButton(QStringLiteral("선택용법 삭제")));
  g1->addWidget(fSel, 1, 1);
  TabYb->addTab(p1, QStringLiteral("용법선택"));

  // Settings pages.
  auto* p2 = new QWidget;
  auto* l2 = new QVBoxLayout(p2);
  auto* v3 = new SpreadView(p2);
  SpYb3 = v3->Sheet();
  SpYb3->SetMaxRows(kGridRows);
  SpYb3->SetMaxCols(kYbFieldCount);
  SpYb3->setObjectName(QStringLiteral("SpYb3"));
  v3->setObjectName(QStringLiteral("SpYb3"));
  // the four lists side by side, each as its code and its text
  static const char* const kListHeads[kYbFieldCount] = {"코드", "횟  수", "코드", "용  법", "코드", "복  용", "코드", "시  간"};
  for (int c = 1; c <= kYbFieldCount; ++c) SpYb3->SetText(0, c, QString::fromUtf8(kListHeads[c - 1]));
  SpYb3->SetColWidth(4, 30);
  l2->addWidget(v3);
  l2->addWidget(CmdYb3 = new QPushButton(QStringLiteral("저 장")));
  TabYb->addTab(p2, QStringLiteral("용법설정"));
  auto* p3 = new QWidget;
  auto* l3 = new QVBoxLayout(p3);
  auto* vh = new SpreadView(p3);
  SpYbHot = vh->Sheet();
  SpYbHot->SetMaxRows(kGridRows);
  SpYbHot->SetMaxCols(4);
  SpYbHot->setObjectName(QStringLiteral("SpYbHot"));
  vh->setObjectName(QStringLiteral("SpYbHot"));
  // the usage text's first byte and its rest stand in two cells: the first reads without a title of its own
  static const char* const kHotHeads[4] = {"단축키", " ", "용  법", "용법코드"};
  for (int c = 1; c <= 4; ++c) SpYbHot->SetText(0, c, QString::fromUtf8(kHotHeads[c - 1]));
  SpYbHot->SetColWidth(2, 3);
  SpYbHot->SetColWidth(3, 40);
  l3->addWidget(vh);
  l3->addWidget(CmdYbHot = new QPushButton(QStringLiteral("저 장")));
  TabYb->addTab(p3, QStringLiteral("단축코드"));

  auto* lButtons = new QHBoxLayout;
  lButtons->addStretch();
  lButtons->addWidget(CmdYb[0] = new QPushButton(QStringLiteral("확 인")));
  lButtons->addWidget(CmdYb[1] = new QPushButton(QStringLiteral("취 소")));
  top->addLayout(lButtons);

  // Picking an item fills the code boxes.
  const int comboBox[3] = {0, 3, 4};
  for (int i = 0; i < 3; ++i)
    connect(ComboYb2[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i, comboBox](int k) {
      // The index is -1 while a combo is being emptied; the box then keeps its text.
      if (k >= 0) TextYb2[size_t(comboBox[i])]->setText(ComboYb2[size_t(i)]->itemText(k).left(1));
    });
  connect(ListYb2[0], &QListWidget::currentRowChanged, this, [this](int k) {
    if (k < 0) return;
    const QString t = ListYb2[0]->item(k)->text();
    TextYb2[1]->setText(t.mid(0, 1));
    TextYb2[2]->setText(t.mid(1, 1));
  });
  // filling_ is set while code changes this list, so that a refill does not overwrite the code
  // boxes.
  connect(ListYb2[1], &QListWidget::currentRowChanged, this, [this](int k) {
    if (!filling_) PickSelection(k);
  });
  connect(ListYb2[1], &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
  connect(CmdYb2[0], &QPushButton::clicked, this, [this] { AddSelection(); });
  connect(CmdYb2[1], &QPushButton::clicked, this, [this] { DeleteSelection(); });
  connect(CmdYb2[2], &QPushButton::clicked, this, [this] { ResetUsage(); });
  connect(CmdYb3, &QPushButton::clicked, this, [this] { Write_Yb(); });
  connect(CmdYbHot, &QPushButton::clicked, this, [this] { SaveHotKeys(); });
  connect(CmdYb[0], &QPushButton::clicked, this, [this] { Ok(); });
  connect(CmdYb[1], &QPushButton::clicked, this, [this] { reject(); });

  // Loading: site list, code lists, selection list, cleared choices.
  ListYb1->addItems(Site_List);
  Read_Yb();
  Read_YbSel();
  Clear_Yb();
}

void FrmSlipYb::Read_Yb() {
  // The qualifier picks the free function; the bare name would call this method again.
  qel::Read_Yb(Lists);
  ComboYb2[0]->clear();
  ComboYb2[0]->addItems(Lists.Times);
  ComboYb2[1]->clear();
  ComboYb2[1]->addItems(Lists.Taking);
  ComboYb2[2]->clear();
  ComboYb2[2]->addItems(Lists.Time);
  ListYb2[0]->clear();
  ListYb2[0]->addItems(Lists.Usage);
  // Refilling the combos and the list runs their change handlers, so the code boxes take over the
  // codes of the first entries.
  for (auto* c : ComboYb2) c->setCurrentIndex(0);
  ListYb2[0]->setCurrentRow(0);
  // Emptied first, or a list that became shorter would leave old rows at the end.
  SpYb3->ClearRange(1, 1, SpYb3->MaxRows(), SpYb3->MaxCols(), true);
  for (int r = 0; r < Lists.CodeRows.size() && r < kGridRows; ++r)
    for (int c = 0; c < kYbFieldCount; ++c) SpYb3->SetText(r + 1, c + 1, Lists.CodeRows[r].value(c));
}

// Hands over the grid's rows, blank ones included, and reads the lists again even after a failure,
// so the page then shows what was read and not what was typed.
bool FrmSlipYb::Write_Yb() {
  QVector<QStringList> rows;
  for (int r = 1; r <= SpYb3->MaxRows(); ++r) {
    QStringList row;
    for (int c = 1; c <= kYbFieldCount; ++c) row << SpYb3->GetText(r, c);
    rows << row;
  }
  const bool ok = qel::Write_Yb(Lists, rows);
  if (!ok) Msg_Box(QStringLiteral("용법 파일을 저장하지 못했습니다."), vbExclamation, QStringLiteral("용법설정"));
  Read_Yb();
  return ok;
}

void FrmSlipYb::Read_YbSel() {
  qel::Read_YbSel(Lists);
  // Emptying the list moves its current row, which would otherwise run PickSelection.
  filling_ = true;
  ListYb2[1]->clear();
  ListYb2[1]->addItems(Lists.SelLines);
  filling_ = false;
  // Without the file the short-code grid keeps its content and the callback is not run.
  if (!QFile::exists(YbSel_Path())) return;
  SpYbHot->ClearRange(1, 1, SpYbHot->MaxRows(), SpYbHot->MaxCols(), true);
  for (int r = 0; r < Lists.HotRows.size() && r < kGridRows; ++r)
    for (int c = 0; c < 4; ++c) SpYbHot->SetText(r + 1, c + 1, Lists.HotRows[r].value(c));
  if (OnYbSelRead) OnYbSelRead();
}

// Saves Lists as it stands, so callers change Lists first and call Read_YbSel afterwards to bring
// the controls in line.
bool FrmSlipYb::Write_YbSel() {
  const bool ok = qel::Write_YbSel(Lists);
  if (!ok) Msg_Box(QStringLiteral("선택용법 파일을 저장하지 못했습니다."), vbExclamation, QStringLiteral("용법선택"));
  return ok;
}

void FrmSlipYb::Clear_Yb() {
  OptionYb1[0]->setChecked(true);
  ListYb1->clearSelection();
  for (auto* c : CheckYB) c->setChecked(false);
  for (auto* c : CheckSusul) c->setChecked(false);
  for (int i = 0; i < 5; ++i) TextYb2[size_t(i)]->setText(QStringLiteral("0"));
  // A combo already at its first entry sends no signal, so the zeros just written stay.
  for (auto* c : ComboYb2) c->setCurrentIndex(0);
  ListYb2[0]->setCurrentRow(0);
  filling_ = true;
  ListYb2[1]->setCurrentRow(0);
  filling_ = false;
  textwd->setValue(0);
  txtSTime->clear();
  // Called directly too, because checking an option that is already checked sends no signal.
  OptionChanged();
}

// The time applies to the night option alone. Reads the option itself, so it does not matter which
// of the two buttons switched by a click reports first.
void FrmSlipYb::OptionChanged() {
  const bool on = OptionYb1[1]->isChecked();
  txtSTime->setEnabled(on);
  lbSTime->setStyleSheet(on ? QStringLiteral("color: black") : QStringLiteral("color: grey"));
  // The focus is moved just while the window is visible, not while it is being built or filled.
  if (on && isVisible()) txtSTime->setFocus();
}

// Moves the combos and the list to the entries that match a code; a part without a match keeps its
// present choice. Each move runs the handlers that write the code boxes.
void FrmSlipYb::SelectByCode(const QString& code) {
  auto pick = [](QComboBox* c, const QString& key) {
    for (int i = 0; i < c->count(); ++i)
      if (c->itemText(i).left(1) == key) return c->setCurrentIndex(i);
  };
  pick(ComboYb2[0], code.mid(0, 1));
  // Characters 2 and 3 are one key here: the list entries begin with both.
  for (int i = 0; i < ListYb2[0]->count(); ++i)
    if (ListYb2[0]->item(i)->text().left(2) == code.mid(1, 2)) {
      ListYb2[0]->setCurrentRow(i);
      break;
    }
  pick(ComboYb2[1], code.mid(3, 1));
  pick(ComboYb2[2], code.mid(4, 1));
}

void FrmSlipYb::s_Display_Action() {
  TabYb->setCurrentIndex(CurYb);
  // An empty text leaves the choices as they are; a condition text that cannot be decoded does the
  // same.
  if (YbText.isEmpty()) return;
  if (CurYb == 0) {
    ConditionChoice c;
    if (!Condition_Decode(YbText, Site_List, c)) return;
    OptionYb1[size_t(c.Option)]->setChecked(true);
    CheckSusul[0]->setChecked(c.Susul2);
    CheckSusul[1]->setChecked(c.ReSusul);
    for (int i = 0; i < ListYb1->count(); ++i)
      if (c.Sites.contains(ListYb1->item(i)->text())) ListYb1->item(i)->setSelected(true);
    // The area is taken over just from a code that starts with 0.
    if (YbText.left(1) == QStringLiteral("0")) textwd->setValue(c.Area);
    CheckYB[0]->setChecked(c.DrgB);
    CheckYB[1]->setChecked(c.DrgS);
    CheckYB[2]->setChecked(c.DrgL);
    // The time is not part of the code; it has a column of its own, from which four characters fit
    // the box.
    if (SlipRow > 0 && orders_) txtSTime->setText(orders_->GetText(SlipRow, kOrdNightTime).left(4));
  } else if (CurYb == 1) {
    SelectByCode(YbText);
  }
}

void FrmSlipYb::showEvent(QShowEvent* e) {
  // on the chart and whole on its screen: its buttons must stay within reach
  Window_CenterOnOwner(this, parentWidget());
  QDialog::showEvent(e);
  // Runs at each showing, so a dialog that is kept and shown again picks up the current YbText.
  s_Display_Action();
}

// The selection waits for the next turn of the event loop, after the box has handled the focus
// itself. The event is passed on, not swallowed.
bool FrmSlipYb::eventFilter(QObject* o, QEvent* e) {
  // Entering the area box selects its whole text, so typing replaces it.
  if (o == textwd && e->type() == QEvent::FocusIn) QTimer::singleShot(0, textwd, &QSpinBox::selectAll);
  return QDialog::eventFilter(o, e);
}

// Relies on Lists.SelLines and the list control having the same rows in the same order.
void FrmSlipYb::PickSelection(int row) {
  if (row < 0 || row >= Lists.SelLines.size()) return;
  const QString line = Lists.SelLines[row];
  // The line has fixed places counted in bytes, not characters: the code in five bytes from 71,
  // the short code in five from 79.
  const QString code = Str_MidByte(line, 71, 5);
  for (int i = 0; i < 5; ++i) TextYb2[size_t(i)]->setText(code.mid(i, 1));
  TextYb2[5]->setText(Trim(Str_MidByte(line, 79, 5)));
  SelectByCode(code);
  // Written again because SelectByCode runs handlers that write these boxes; the line's own code
  // has the last word.
  for (int i = 0; i < 5; ++i) TextYb2[size_t(i)]->setText(code.mid(i, 1));
}

// Reads the boxes, not the combos, so a character typed by hand counts.
QString FrmSlipYb::UsageCodeNow() const {
  QStringList boxes;
  for (int i = 0; i < 5; ++i) boxes << TextYb2[size_t(i)]->text();
  return Usage_Code(boxes);
}

// The counterpart of the decoding in s_Display_Action: what is gathered here has to be what is set
// there.
QString FrmSlipYb::ConditionCodeNow() const {
  ConditionChoice c;
  for (int i = 0; i < 4; ++i)
    if (OptionYb1[size_t(i)]->isChecked()) c.Option = i;
  c.Susul2 = CheckSusul[0]->isChecked();
  c.ReSusul = CheckSusul[1]->isChecked();
  for (int i = 0; i < ListYb1->count(); ++i)
    if (ListYb1->item(i)->isSelected()) c.Sites << ListYb1->item(i)->text();
  c.Area = textwd->value();
  c.DrgB = CheckYB[0]->isChecked();
  c.DrgS = CheckYB[1]->isChecked();
  c.DrgL = CheckYB[2]->isChecked();
  return Condition_Code(c);
}

void FrmSlipYb::AddSelection() {
  if (TextYb2[0]->text().isEmpty()) return;
  QString code;
  for (int i = 0; i < 5; ++i) code += TextYb2[size_t(i)]->text();
  // The new line goes to the end of Lists, then to the file, and the list is shown again from what
  // was read back.
  Lists.SelLines << YbSel_NewLine(Lists, code);
  Write_YbSel();
  Read_YbSel();
}

void FrmSlipYb::DeleteSelection() {
  const int k = ListYb2[1]->currentRow();
  // Refuses row 0 as well as no selection (-1), so the first line cannot be deleted here.
  if (k <= 0 || k >= Lists.SelLines.size()) return;
  Lists.SelLines.removeAt(k);
  Write_YbSel();
  Read_YbSel();
}

void FrmSlipYb::ResetUsage() {
  for (int i = 0; i < 5; ++i) TextYb2[size_t(i)]->setText(QStringLiteral("0"));
  for (auto* c : ComboYb2) c->setCurrentIndex(0);
  ListYb2[0]->setCurrentRow(0);
  // Set a second time because a combo that moved has written its first entry's character: an entry
  // starting with 1 would leave a 1 in the box.
  for (int i = 0; i < 5; ++i) TextYb2[size_t(i)]->setText(QStringLiteral("0"));
}

void FrmSlipYb::SaveHotKeys() {
  QVector<QStringList> rows;
  // Blank rows are passed on too, so position i in the list is grid row i + 1.
  for (int r = 1; r <= SpYbHot->MaxRows(); ++r)
    rows << QStringList{SpYbHot->GetText(r, 1), SpYbHot->GetText(r, 2), SpYbHot->GetText(r, 3), SpYbHot->GetText(r, 4)};
  const HotKeySave s = YbHot_Save(Lists, rows);
  // Returns without reading the file again, so the typed rows stay for correction; BadRow is used
  // directly as a grid row.
  if (!s.Message.isEmpty()) {
    if (s.BadRow > 0) SpYbHot->SetActiveCell(s.BadRow, 1);
    Msg_Box(s.Message, vbExclamation, QStringLiteral("단축코드"));
    return;
  }
  if (s.Written) Read_YbSel();
}

// The page open now decides, not CurYb: the first page writes the condition code, the others the
// usage code. The dialog closes as accepted in every case.
void FrmSlipYb::Ok() {
  if (orders_) {
    if (TabYb->currentIndex() == 0) {
      if (SlipRow > 0) {
        orders_->SetText(SlipRow, kOrdUsage, ConditionCodeNow());
        orders_->SetText(SlipRow, kOrdNightTime, txtSTime->text());
      }
      // Reports the absent database when a time was entered; the cells above are already written
      // and the dialog still closes.
      if (!Trim(txtSTime->text()).isEmpty() &&
          !QFile::exists(Path_Local(Setting_ClaimDb() + QStringLiteral("_tj.mdb"))))
        Msg_Box(QStringLiteral("데이터를 기록할 수 없습니다.\r\nASK_TJ 데이터베이스를 설치하세요 !"), vbExclamation,
                QStringLiteral("에러.."));
    } else {
      const QString code = UsageCodeNow();
      if (SlipRow > 0) {
        orders_->SetText(SlipRow, kOrdUsage, code);
      } else {
        // Without a row of its own the code goes to the drug lines from row 2 down whose usage is
        // still empty; a usage already entered is kept.
        for (int r = 2; r <= orders_->MaxRows(); ++r) {
          if (!orders_->GetText(r, kOrdUsage).isEmpty()) continue;
          if (Usage_DrugLine(orders_->GetText(r, kOrdBr1), orders_->GetText(r, kOrdBr2), orders_->GetText(r, kOrdBr3)))
            orders_->SetText(r, kOrdUsage, code);
        }
      }
    }
  }
  accept();
}

}  // namespace qel
