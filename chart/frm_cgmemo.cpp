/*
 * Runs the claim-memo dialog of the chart, with three tabs of which one body is visible at a time.
 * The first two show rows of the order grid as free text: CgMemo_ReadText joins the rows when the
 * window loads, and CgMemo_WriteBack cuts the edited text into pieces and replaces the rows on OK.
 * The third tab is handed to AskMemoTab, which works on the two small grids built here.
 * frmCgmemo_Show sets the memo code and date before showing the window, because the first show
 * uses them to choose the tab. Place, last tab and list filter are kept in the chart's ini file.
 */
#include "chart/frm_cgmemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "chart/chart_side.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/visit_details.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "reception/mask_edit.h"
#include "chart/chart_small.h"

namespace qel {
namespace {

// Sizes in this file are in twips, as in the ini file; Place and the geometry calls divide by
// kTwips to get pixels.
constexpr int kMinWidth = 3420, kMinHeight = 5250;
constexpr int kHeadHeight = 300;
constexpr int kPieceBytes = 26;  // the width of an order line's name
const QString kSection = QStringLiteral("청구메모");
const QString kTabSection = QStringLiteral("청구메모탭");
const QString kCrLf = QStringLiteral("\r\n");


bool Row_Used(const Spread& g, int row) {
  return !Trim(Cell_Raw(g, row, OrdCol::Code)).isEmpty() || !Trim(Cell_Raw(g, row, OrdCol::Name)).isEmpty();
}

// The edit box separates lines with \n, while the memo functions split and join on \r\n. This and
// Set_BoxText convert between the two; without it CgMemo_Pieces would take the whole text as one
// line.
QString Box_Text(const QPlainTextEdit* box) { return box->toPlainText().replace(QLatin1Char('\n'), kCrLf); }

void Set_BoxText(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
  box->moveCursor(QTextCursor::End);
}

QColor Back_Of(const QWidget* w) { return w->palette().color(w->backgroundRole()); }
QColor Fore_Of(const QWidget* w) { return w->palette().color(w->foregroundRole()); }

// The inpatient kinds of the chart's insurance and visit-kind list.
int16_t Inpatient_Flag(int index) {
  // An index of -1, passed when the chart has no such list, falls through to 1.
  return ((index >= 6 && index <= 11) || index == 13 || index == 15 || index == 17) ? 2 : 1;
}

}  // namespace

QString CgMemo_UserCode() { return Trim(Setup_Ary(446)); }  // 명세서메모 사용자코드

// A memo row carries the user code, compared without regard to case; a symptom row has a name but
// no code. An empty user code matches no memo row, so blank rows are not taken for memos.
bool CgMemo_RowIsOfTab(const Spread& grid, int row, int tab, const QString& userCode) {
  const QString code = Cell_Raw(grid, row, OrdCol::Code);
  if (tab == CgTab::Memo) return !userCode.isEmpty() && code.toLower() == userCode.toLower();
  return Trim(code).isEmpty() && !Trim(Cell_Raw(grid, row, OrdCol::Name)).isEmpty();
}

QString CgMemo_ReadText(const Spread& grid, int tab, const QString& userCode) {
  if (tab == CgTab::Memo && userCode.isEmpty()) return QString();
  QStringList lines;
  // The symptom tab starts at row 2: a name without a code in row 1 is neither read here nor
  // removed by CgMemo_WriteBack, which uses the same start.
  for (int r = tab == CgTab::Memo ? 1 : 2; r <= grid.MaxRows(); ++r)
    if (CgMemo_RowIsOfTab(grid, r, tab, userCode)) lines << Cell_Raw(grid, r, OrdCol::Name);
  return lines.join(kCrLf);
}

// Cuts each line into pieces of at most 26 bytes in code page 949, where a Hangul syllable counts
// two. A line of 30 syllables gives pieces of 13, 13 and 4. Pieces are trimmed, and blank ones are
// dropped, so empty lines do not come back as rows.
QStringList CgMemo_Pieces(const QString& text) {
  QStringList pieces;
  for (const QString& line : Trim(text).split(kCrLf)) {
    QString piece;
    int width = 0;
    auto flush = [&] {
      if (!Trim(piece).isEmpty()) pieces << Trim(piece);
      piece.clear();
      width = 0;
    };
    for (const QChar c : line) {
      const int w = Cp949_CharWidth(c);
      // Tested before the character is added, so a two-byte character moves to the next piece
      // whole.
      if (width + w > kPieceBytes) flush();
      piece += c;
      width += w;
    }
    flush();
  }
  return pieces;
}

// Replaces the tab's rows by the pieces of the text, placed below the last row still in use. The
// first pass merely counts, so a false return leaves the grid and nextRow untouched. An empty text
// removes the old rows and writes none.
bool CgMemo_WriteBack(Spread& grid, int tab, const QString& text, const QString& userCode,
                      const std::function<void(int row)>& enter, int* nextRow) {
  const int first = tab == CgTab::Memo ? 1 : 2;
  const QStringList pieces = CgMemo_Pieces(text);

  // Where the pieces will start once the old rows are gone, and whether they fit: the grid is not
  // extended, and nothing is removed unless every piece finds its row.
  int removed = 0, insert = 2;
  for (int r = first; r <= grid.MaxRows(); ++r) {
    if (!Row_Used(grid, r)) continue;
    if (CgMemo_RowIsOfTab(grid, r, tab, userCode)) {
      // Gives the position this row would have after the deletions. With a drug in row 1, memos in
      // 2 and 3 and a drug in 4, removed ends at 2 and insert at 4 - 2 + 1 = 3.
      insert = r - removed;
      ++removed;
    } else {
      insert = r - removed + 1;
    }
  }
  // The rows from insert to the end are free: with 20 rows and insert at 3, up to 18 pieces fit.
  if (pieces.size() > grid.MaxRows() - insert + 1) return false;

  insert = 2;
  // The loop has no step of its own: after a deletion the next row has moved up to r and must be
  // tested there. It has to reach the same insert as the count above, so a change to one pass
  // belongs in both.
  for (int r = first; r <= grid.MaxRows();) {
    if (Row_Used(grid, r)) insert = r + 1;
    if (CgMemo_RowIsOfTab(grid, r, tab, userCode)) {
      grid.DeleteRows(r, 1);
      --insert;
      continue;
    }
    ++r;
  }

  const QString code = tab == CgTab::Memo ? userCode : QString();
  int row = insert;
  for (const QString& piece : pieces) {
    // The order matters: code, then Enter on the row, then the name. Whatever Enter fills in, the
    // piece is the name that remains.
    grid.SetText(row, OrdCol::Code, code);
    grid.SetActiveCell(row, OrdCol::Code);
    if (enter) enter(row);
    grid.SetText(row, OrdCol::Name, piece);
    ++row;
  }
  // After a piece in the last row, row is one past the end, so the cursor is held inside the grid.
  // nextRow receives the number without that limit.
  grid.SetActiveCell(std::min(row, grid.MaxRows()), OrdCol::Code);
  if (nextRow) *nextRow = row;
  return true;
}

// ---------------------------------------------------------------------------------------------
// the window

frmCgmemo::frmCgmemo(frmchart& chart, QWidget* parent) : QDialog(parent ? parent : &chart), chart_(chart) {
  setObjectName(QStringLiteral("frmCgmemo"));
  setWindowTitle(QStringLiteral("청구메모 입력"));
  // frmCgmemo_Show keeps the window on the stack and still uses it after it closes, so Qt must not
  // delete it on close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Build();
  Form_Load();
}

frmCgmemo::~frmCgmemo() = default;

void frmCgmemo::Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(left / kTwips, top / kTwips, std::max(1, width / kTwips), std::max(1, height / kTwips));
}

void frmCgmemo::Build() {
  static const char* const heads[] = {"청구메모", "증상", "특정내역"};
  for (int i = 0; i < 3; ++i) {
    Pan[size_t(i)] = new QLabel(QString::fromUtf8(heads[i]), this);
    Pan[size_t(i)]->setObjectName(QStringLiteral("Pan_%1").arg(i));
    Pan[size_t(i)]->setAlignment(Qt::AlignCenter);
    Pan[size_t(i)]->setAutoFillBackground(true);
    Pan[size_t(i)]->setFrameShape(QFrame::Panel);
    // A label has no click signal; eventFilter catches the mouse press and switches the tab.
    Pan[size_t(i)]->installEventFilter(this);
    Panbody[size_t(i)] = new QFrame(this);
    Panbody[size_t(i)]->setObjectName(QStringLiteral("Panbody_%1").arg(i));
  }
  for (int i = 0; i < 3; ++i) {
    // The third box shares the second tab's body and is hidden in Form_Load.
    txtCgmemo[size_t(i)] = new QPlainTextEdit(Panbody[size_t(i == 2 ? 1 : i)]);
    txtCgmemo[size_t(i)]->setObjectName(QStringLiteral("txtCgmemo_%1").arg(i));
  }
  for (int i = 0; i < 4; ++i) {
    // Buttons 0 and 1 belong to the memo tab, 2 and 3 to the symptom tab; the even one is OK, the
    // odd one cancels.
    Command1[size_t(i)] = new QPushButton(i % 2 == 0 ? QStringLiteral("확인") : QStringLiteral("취소"), Panbody[size_t(i / 2)]);
    Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    // Without this, Enter elsewhere in the dialog could press the button, as Qt makes buttons in a
    // dialog automatic defaults.
    Command1[size_t(i)]->setAutoDefault(false);
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  static const char* const buttons[] = {"Clear(&C)", "저장(&S)", "삭제(&D)", "종료(&X)"};
  for (int i = 0; i < 4; ++i) {
    Command_AskMemo[size_t(i)] = new QPushButton(QString::fromUtf8(buttons[i]), Panbody[2]);
    Command_AskMemo[size_t(i)]->setObjectName(QStringLiteral("Command_AskMemo_%1").arg(i));
    Command_AskMemo[size_t(i)]->setAutoDefault(false);
    connect(Command_AskMemo[size_t(i)], &QPushButton::clicked, this, [this, i] { Command_AskMemo_Click(i); });
  }
  Sp_AskMemo = new Spread(AskForm::Rows, AskForm::Value, this);
  Sp_AskMemo->setObjectName(QStringLiteral("Sp_AskMemo"));
  Sp_AskMemoView = new SpreadView(Sp_AskMemo, Panbody[2]);
  Sp_AskMemoView->setObjectName(QStringLiteral("Sp_AskMemo"));
  Sp_AskMemoList = new Spread(AskList::BaseRows, AskList::Cols, this);
  Sp_AskMemoList->setObjectName(QStringLiteral("Sp_AskMemoList"));
  Sp_AskMemoListView = new SpreadView(Sp_AskMemoList, Panbody[2]);
  Sp_AskMemoListView->setObjectName(QStringLiteral("Sp_AskMemoList"));
  Sp_AskMemoView->horizontalHeader()->hide();
  Sp_AskMemoView->verticalHeader()->hide();
  Sp_AskMemoListView->horizontalHeader()->hide();
  Sp_AskMemoListView->verticalHeader()->hide();
  Sp_AskMemo->SetColWidth(AskForm::Label, 15);
  Sp_AskMemoList->SetColWidth(1, 2);
  Sp_AskMemoList->SetColWidth(AskList::Date, 13);
  Sp_AskMemoList->SetColWidth(AskList::Number, 5);

  mnu1_menu = new QMenu(this);
  mnu1_menu->setObjectName(QStringLiteral("mnu1"));
  static const char* const views[] = {"오늘 내역 보기", "모든 내역 보기", "당월 내역 보기"};
  for (int i = 0; i < 3; ++i) {
    mnu1[size_t(i)] = mnu1_menu->addAction(QString::fromUtf8(views[i]));
    mnu1[size_t(i)]->setObjectName(QStringLiteral("mnu1_%1").arg(i));
    connect(mnu1[size_t(i)], &QAction::triggered, this, [this, i] { mnu1_Click(i); });
  }

  Details = std::make_unique<AskMemoTab>(*Sp_AskMemo, *Sp_AskMemoList);
  Details->Shape();
  // Lets the details part bring its own tab to the front.
  Details->ShowTab = [this] { Pan_Click(CgTab::Details); };

  connect(Sp_AskMemo, &Spread::Change, this, [this](int col, int row) { Item_Changed(col, row); });
  // moving onto an item's value starts editing at once
  connect(Sp_AskMemo, &Spread::LeaveCell, this, [this](int, int, int newCol, int newRow, bool&) {
    // Editing starts from a zero timer, once the grid has finished moving to the new cell;
    // LeaveCell itself comes while the move is still going on.
    if (newCol == AskForm::Value && newRow >= AskForm::Item1 && newRow <= AskForm::Item3)
      QTimer::singleShot(0, this, [this] { Sp_AskMemo->SetEditMode(true); });
  });
  connect(Sp_AskMemo, &Spread::Click, this, [this](int col, int row) {
    if (col == AskForm::Value && row >= AskForm::Item1 && row <= AskForm::Item3) Sp_AskMemo->SetEditMode(true);
  });
  connect(Sp_AskMemo, &Spread::KeyDown, this, [this](int& key, int shift) {
    const int row = Sp_AskMemo->ActiveRow();
    // Enter steps from item 1 to 2 and from 2 to 3. On the third item the key is left to the grid.
    if (key == vbKeyReturn && shift == 0 && (row == AskForm::Item1 || row == AskForm::Item2)) {
      if (Sp_AskMemo->IsEditMode()) Sp_AskMemo->SetEditMode(false);
      Sp_AskMemo->SetActiveCell(row + 1, AskForm::Value);
      key = 0;
    }
  });
  connect(Sp_AskMemoList, &Spread::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
    if (newRow != row && newRow > 0) Details->List_LeaveCell(newRow);
  });
  connect(Sp_AskMemoList, &Spread::RightClick, this,
          [this](int type, int, int, int, int) {
            if (type == 0) mnu1_menu->popup(QCursor::pos());
          });
}

void frmCgmemo::Item_Changed(int col, int row) {
  if (col != AskForm::Value) return;
  if (row == AskForm::Code) {
    Details->Code_Chosen();
    return;
  }
  if (row < AskForm::Item1 || row > AskForm::Item3) return;
  const QString t = Sp_AskMemo->GetText(row, col);
  const QString fit = Details->Item_Fit(row - AskForm::Item1 + 1, t);
  // Written back only when fitting changed the text, so the Change that may follow finds a text
  // that already fits and the exchange ends.
  if (fit != t) Sp_AskMemo->SetText(row, col, fit);
}

void frmCgmemo::Form_Load() {
  // values of the open chart
  Details->ChartNo = chart_.ChtMask[0] ? chart_.ChtMask[0]->text() : QString();
  Details->PatientName = chart_.Text1 ? chart_.Text1->text() : QString();
  Details->VisitDate = chart_.ChtMask[1] ? chart_.ChtMask[1]->Text() : QString();
  Details->MemoDate = Details->VisitDate;
  Details->InpatientFlag = Inpatient_Flag(chart_.ChtComBo[0] ? chart_.ChtComBo[0]->currentIndex() : -1);

  // place: right-aligned with the chart, just below its waiting-list filter unless a top is stored
  const QRect c = chart_.geometry();
  // Without a stored Left the window's right edge meets the chart's, 5100 being the default width.
  const int left = static_cast<int>(Val(ChartIni_Get(kSection, QStringLiteral("Left"),
                                                      QString::number((c.x() + c.width()) * kTwips - 5100))));
  int top = static_cast<int>(Val(ChartIni_Get(kSection, QStringLiteral("Top"), QStringLiteral("0"))));
  const int width = static_cast<int>(Val(ChartIni_Get(kSection, QStringLiteral("Width"), QStringLiteral("5100"))));
  const int height = static_cast<int>(Val(ChartIni_Get(kSection, QStringLiteral("Height"), QStringLiteral("7950"))));
  // A top of 0 counts as not stored. The place is then added up from the chart's top, the tab's
  // offset and the lower edge of the filter box.
  if (top == 0) {
    top = c.y() * kTwips;
    if (chart_.ChtTab[4]) top += chart_.Twips(chart_.ChtTab[4]).y();
    if (chart_.DeGiComBo[0]) top += chart_.Twips(chart_.DeGiComBo[0]).y() + chart_.Twips(chart_.DeGiComBo[0]).height();
  }
  setGeometry(left / kTwips, top / kTwips, std::max(width, kMinWidth) / kTwips, std::max(height, kMinHeight) / kTwips);

  txtCgmemo[2]->hide();
  // tab colours from the chart's information-tab heads
  const int infoTab = chart_.ChtTab[4] ? chart_.ChtTab[4]->currentIndex() : 0;
  // Heads 15 to 18 belong to the information tabs, and the clamp keeps the index among them. If a
  // head is missing, the colours stay invalid and Pan_Click leaves those palette entries alone.
  const QLabel* selected = chart_.ChtPan[size_t(std::clamp(15 + infoTab, 15, 18))];
  const QLabel* other = selected == chart_.ChtPan[15] ? chart_.ChtPan[16] : chart_.ChtPan[15];
  if (selected && other) {
    selBack_ = Back_Of(selected);
    unselFore_ = Fore_Of(other);
    unselBack_ = Back_Of(other);
  }
  // Clamped because the number comes from an ini file and later indexes Pan and Panbody.
  tab_ = std::clamp(static_cast<int>(Val(ChartIni_Get(kTabSection, QStringLiteral("idx"), QStringLiteral("0")))), 0, 2);

  const QString code = CgMemo_UserCode();
  Set_BoxText(txtCgmemo[0], CgMemo_ReadText(*chart_.ChtSp[ChtGrid::Order], CgTab::Memo, code));
  Set_BoxText(txtCgmemo[1], CgMemo_ReadText(*chart_.ChtSp[ChtGrid::Order], CgTab::Symptom, code));

  Details->Filter = std::clamp(static_cast<int>(Val(ChartIni_Get(kSection, QStringLiteral("보기옵션"), QStringLiteral("1")))), 0, 2);
  Form_Resize();
}

void frmCgmemo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Showing the window again after the first time must not switch the tab or activate the details
  // once more.
  if (!activated_) {
    activated_ = true;
    Form_Activate();
  }
}

void frmCgmemo::Form_Activate() {
  // A memo code handed over by the caller wins over the remembered tab. Pan_Click then stores the
  // details tab as the remembered one.
  if (!MemoCode.isEmpty()) tab_ = CgTab::Details;
  Pan_Click(tab_);
  if (!Details->Activate(MemoCode, MemoDate)) return;
  if (tab_ == CgTab::Details) Sp_AskMemoView->setFocus();
}

void frmCgmemo::Pan_Click(int index) {
  // Puts all three tabs into the unselected state first, so no record of the previous tab is
  // needed, then raises the chosen one.
  for (int i = 0; i < 3; ++i) {
    QLabel* p = Pan[size_t(i)];
    p->setFrameShadow(QFrame::Raised);
    QPalette pal = p->palette();
    if (unselFore_.isValid()) pal.setColor(QPalette::WindowText, unselFore_);
    if (unselBack_.isValid()) pal.setColor(QPalette::Window, unselBack_);
    p->setPalette(pal);
    Panbody[size_t(i)]->hide();
  }
  QLabel* p = Pan[size_t(index)];
  p->setFrameShadow(QFrame::Sunken);
  QPalette pal = p->palette();
  pal.setColor(QPalette::WindowText, To_QColor(0x0080FF));
  if (selBack_.isValid()) pal.setColor(QPalette::Window, selBack_);
  p->setPalette(pal);
  Panbody[size_t(index)]->show();
  if (index == CgTab::Memo || index == CgTab::Symptom) txtCgmemo[size_t(index)]->setFocus();
  tab_ = index;
  ChartIni_Put(kTabSection, QStringLiteral("idx"), QString::number(index));
}

void frmCgmemo::Command1_Click(int index) {
  if (index == 1 || index == 3) {
    close();
    return;
  }
  // The tab comes from tab_ rather than from the button number; the two agree because the bodies
  // of the other tabs are hidden.
  const int tab = tab_ == CgTab::Symptom ? CgTab::Symptom : CgTab::Memo;
  const QString code = CgMemo_UserCode();
  if (tab == CgTab::Memo && code.isEmpty()) {
    Msg_Box(QStringLiteral("명세서메모 사용자코드가 등록되어 있지 않습니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  Spread& grid = *chart_.ChtSp[ChtGrid::Order];
  // Enter is pressed in the chart's order grid for each new row, so the rows pass through the same
  // handler as typed ones.
  const bool ok = CgMemo_WriteBack(grid, tab, Box_Text(txtCgmemo[size_t(tab)]), code,
                                   [this](int) { chart_.tmp_ChtSp_KeyDown(ChtGrid::Order, vbKeyReturn, 0); });
  if (!ok) {
    Msg_Box(QStringLiteral("처방칸에 빈 줄이 모자라 메모를 넣을 수 없습니다.\n메모를 줄이거나 처방을 정리한 뒤 다시 하세요."),
            vbExclamation, QStringLiteral("확인"));
    // Nothing was written, so the window stays open with the text for the user to shorten.
    return;
  }
  close();
}

void frmCgmemo::Command_AskMemo_Click(int index) {
  switch (index) {
    case 0: Details->AskMemo_NewEntry(); break;
    case 1: Details->AskMemo_Save(); break;
    case 2: Details->AskMemo_Delete(); break;
    case 3: close(); break;
    default: break;
  }
}

void frmCgmemo::mnu1_Click(int index) {
  // The filter is set before the list is loaded again, since the load depends on it, and is stored
  // for the next opening.
  Details->Filter = index;
  ChartIni_Put(kSection, QStringLiteral("보기옵션"), QString::number(index));
  Details->AskMemo_ListLoad();
}

bool frmCgmemo::Form_KeyDown(int keyCode, int shift) {
  (void)shift;
  // Both keys work on whichever tab is shown: Insert saves the details entry, Esc closes without
  // writing the memo or symptom text to the orders.
  if (keyCode == vbKeyInsert) {
    Command_AskMemo_Click(1);
    return true;
  }
  if (keyCode == vbKeyEscape) {
    Command_AskMemo_Click(3);
    return true;
  }
  return false;
}

void frmCgmemo::Form_Resize() {
  if (isMinimized()) return;
  int w = width() * kTwips, h = height() * kTwips;
  if (w < kMinWidth || h < kMinHeight) {
    // This resize can call Form_Resize again through resizeEvent; the rest of this call goes on
    // with the raised numbers.
    resize(std::max(w, kMinWidth) / kTwips, std::max(h, kMinHeight) / kTwips);
    w = std::max(w, kMinWidth);
    h = std::max(h, kMinHeight);
  }
  // At a width of 5100 each head is 1670 wide, and the three start at 15, 1700 and 3385, ending at
  // 5055.
  const int headW = w / 3 - 30;
  for (int i = 0; i < 3; ++i) {
    Place(Pan[size_t(i)], 15 + i * (headW + 15), 15, headW, kHeadHeight);
    Place(Panbody[size_t(i)], 0, kHeadHeight + 30, w, h - kHeadHeight - 30);
  }
  const int bodyH = h - kHeadHeight - 30;
  const int buttonH = 360, buttonW = 1000;
  for (int i = 0; i < 2; ++i) {
    // The 180 covers three gaps of 60: above the text, between text and buttons, and below the
    // buttons. A body of 7620 gives a text height of 7080 and buttons at 7200.
    const int textH = bodyH - buttonH - 180;
    Place(txtCgmemo[size_t(i)], 60, 60, w - 120, textH);
    const int top = 60 + textH + 60;
    Place(Command1[size_t(i * 2)], w / 2 - buttonW - 30, top, buttonW, buttonH);
    Place(Command1[size_t(i * 2 + 1)], w / 2 + 30, top, buttonW, buttonH);
  }
  const int formH = 3090;
  Place(Sp_AskMemoView, 60, 60, w - 120, formH);
  Sp_AskMemo->SetColWidth(AskForm::Value, std::max(8.0, (w - 120) / 100.0 - 14));
  const int cmdW = w / 4 - 40;
  const int listTop = 60 + formH + 60;
  Place(Sp_AskMemoListView, 60, listTop, w - 120, std::max(600, bodyH - listTop - buttonH - 120));
  // The 20 taken off is the sum of the other three column widths set in Build: 2, 13 and 5.
  Sp_AskMemoList->SetColWidth(AskList::Name, std::max(8.0, (w - 120) / 100.0 - 20));
  for (int i = 0; i < 4; ++i) Place(Command_AskMemo[size_t(i)], 75 + i * (cmdW + 10), bodyH - buttonH - 60, cmdW, buttonH);
}

void frmCgmemo::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Form_Resize();
}

void frmCgmemo::Form_Unload() {
  // Called from closeEvent and again by frmCgmemo_Show, because a dialog can also end without a
  // close event. The flag makes the second call do nothing.
  if (unloaded_) return;
  unloaded_ = true;
  const QRect g = geometry();
  ChartIni_Put(kSection, QStringLiteral("Left"), QString::number(g.x() * kTwips));
  ChartIni_Put(kSection, QStringLiteral("Top"), QString::number(g.y() * kTwips));
  ChartIni_Put(kSection, QStringLiteral("Width"), QString::number(g.width() * kTwips));
  ChartIni_Put(kSection, QStringLiteral("Height"), QString::number(g.height() * kTwips));
}

void frmCgmemo::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QDialog::closeEvent(e);
}

void frmCgmemo::keyPressEvent(QKeyEvent* e) {
  // Handled keys must not reach QDialog, which would reject the dialog by itself on Esc.
  if (Form_KeyDown(Vb_KeyCode(e), Vb_Shift(e))) return;
  QDialog::keyPressEvent(e);
}

bool frmCgmemo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 3; ++i)
      if (watched == Pan[size_t(i)]) {
        Pan_Click(i);
        return true;
      }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    // The filter sits on the whole application, so it reacts solely to the widget of this window
    // that has the focus. Keys in other windows pass, and a key travelling up to parent widgets is
    // not handled twice.
    if (w && w->window() == this && w == QApplication::focusWidget()) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (Form_KeyDown(Vb_KeyCode(k), Vb_Shift(k))) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmCgmemo_Show(frmchart& chart, const QString& memoCode, const QString& memoDate) {
  frmCgmemo w(chart);
  // Both values must be set before Show_Modal, as Form_Activate reads them at the first show.
  w.MemoCode = memoCode;
  w.MemoDate = memoDate;
  // the window previews every key of its controls (Insert and Esc)
  qApp->installEventFilter(&w);
  Show_Modal(&w);
  w.Form_Unload();
}

// The side column's right click on ChtPan(17) opens the window (it checks the colour box and the
// chart number and name first).
void CgMemo_Install(frmchart& chart) {
  // The hook holds a reference to the chart, so it must not be called after that chart is gone.
  Chart_SideHooks.frmCgmemo_Show = [&chart] { frmCgmemo_Show(chart); };
}

}  // namespace qel
