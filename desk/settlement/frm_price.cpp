/*
 * Runs the modal settlement window of a visit: it shows the fee totals, works out the amount to
 * take and saves the payment together with the prescription data. The constructor builds the
 * widgets and ends in Form_Load; the figures come later, when the first activation runs
 * Form_Activate. Price_SaveOnly then reads the received amount back from the grids, settles the
 * referral code, writes the payment entry and only after that the prescription. The amount lives
 * in the grid cells, so whatever the user types there is what gets saved. A filter on the
 * application sees the keys before the controls do.
 */
#include "desk/settlement/frm_price.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/settings_catalogue.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/grid_helpers.h"
#include "platform/db/database.h"
#include "desk/prescription/ps_globals.h"
#include "desk/prescription/pharm_estimate.h"
#include "desk/prescription/ps_save.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/stmt_header.h"
#include "desk/ledger/ledger_layouts.h"
#include "desk/settlement/desk_rules.h"
#include "desk/settlement/list_write.h"
#include "fee/stmt_totals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/frm_send.h"
#include "services/insurer_lookups.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

// Both output lists are filled from this array in this order, and Form_Load selects an entry by
// the number held in the settings. Moving or inserting an entry would therefore change what a
// stored number stands for: 9 has to stay the entry that prints nothing.
const char* const kPriceOutputs[10] = {
    kPrintRoutes[0], kPrintRoutes[1], kPrintRoutes[2], kPrintRoutes[3], kPrintRoutes[4], kPrintRoutes[5],
    kPrintRoutes[6], kPrintRoutes[7], "8.LTP1:일반 Direct", "9.출력안함",
};

namespace {

// The form's measured heights count its caption and borders, which the window's own height does not:
// the short form ends where the prescription panel begins (no row of it shows cut at the bottom), the
// tall one holds the whole panel.
constexpr int kCbPanelHeight = 4400;
constexpr int kPharmGridTop = 2550;  // the pharmacy-cost panel's detail grid, under its sums
// The measures are in twips and the result in pixels. With CbTop at 5,000 the short window is
// Px(5000) high and the tall one Px(9490), which is 5,000 + 4,400 + 90.
int Client_Height(const PanelMeasures& m, bool tall) { return Px(tall ? m.CbTop + kCbPanelHeight + 90 : m.CbTop); }

// Remembers the height of the window between openings: "1" is tall with the prescription panel,
// "2" is short. Price_Place takes anything but "1", a missing file included, as short.
const QString kPsShow = QStringLiteral("c:\\qel\\psshow.ini");
const QString kPsDis = QStringLiteral("c:\\qel\\psdis.ini");
const QString kPsIni = QStringLiteral("c:\\qel\\db\\ini\\ps.ini");
const VbColor kPdsOn = 15198170, kPdsOff = 15194855;



QString Plain(int64_t v) { return QString::number(v); }

// First line of a one-line file of the install folder; empty when the file is missing.
QString First_Line(const QString& path) {
  // A missing file and an empty first line give the same empty result, so a caller that must tell
  // them apart has to test File_Exists first.
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  return Trim(QString::fromLocal8Bit(f.readLine()).trimmed());
}

// Rewrites a one-line file of the install folder.
void Line_Write(const QString& path, const QString& line) {
  // When the file cannot be opened the line is dropped without a message. The callers here keep
  // only screen choices in such files, so the save of a visit does not depend on it.
  QFile f(Path_Local(path));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) f.write(line.toLocal8Bit() + "\n");
}

void Text_Color(QLineEdit* box, bool red) { box->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: black;")); }

// Used twice: as the tooltip of the amounts when an inpatient visit is opened, and as the first
// part of the message when money is entered for one.
const QString kWardTakes = QStringLiteral("입원 진료비는 입원정보(병동) 화면의 계산서에서 수납합니다.");

// Classes 12, 14 and 16 are not inpatient. Three things hang on this test: the amount due is set
// to 0, the window may save and close by itself, and a received amount other than 0 is refused.
bool Is_Inpatient(int16_t kind) {
  return (kind >= 6 && kind <= 11) || kind == 13 || kind == 15 || kind == 17;
}

void Cells_Color(Spread& g, int row, int col, int row2, int col2, VbColor fore) {
  // Block mode makes the colour apply to the whole rectangle from row and col to row2 and col2. It
  // is switched off again at the end, so that later SetRow and SetCol calls address a single cell.
  g.SetBlockMode(true);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRow2(row2);
  g.SetCol2(col2);
  g.SetForeColor(fore);
  g.SetBlockMode(false);
}

// The right column's captions in the font the system has: the column (and the window with it)
// widens until the check boxes and the printer list show their texts whole.
void Price_FitRight(frmPrice& w) {
  // The width of PosCheck stands for the whole column. The invoice box is narrower, so the
  // difference is added to its need: with a column of 130 pixels, an invoice box of 110 and a
  // caption needing 125, the column needs 145 and grows by 15.
  const int design = w.PosCheck->width();
  int need = design;
  for (QWidget* c : {static_cast<QWidget*>(w.PrintComBo), static_cast<QWidget*>(w.PosCheck),
                     static_cast<QWidget*>(w.PrtCheck)})
    need = std::max(need, c->sizeHint().width());
  // the invoice box shares its line with the supplier-copy box
  need = std::max(need, w.PriceCheck->sizeHint().width() + (design - w.PriceCheck->width()));
  const int extra = need - design;
  if (extra <= 0) return;
  for (QWidget* c : {static_cast<QWidget*>(w.PrintComBo), static_cast<QWidget*>(w.PosCheck),
                     static_cast<QWidget*>(w.PrtCheck), static_cast<QWidget*>(w.PriceCheck),
                     static_cast<QWidget*>(w.Command1), static_cast<QWidget*>(w.Command2)})
    c->resize(c->width() + extra, c->height());
  // These two stand at the right edge of the column, so they keep their width and move along with
  // it.
  for (QWidget* c : {static_cast<QWidget*>(w.PriceCheck2), static_cast<QWidget*>(w.PnHelp)})
    c->move(c->x() + extra, c->y());
  // The prescription button takes up the space that opens on the left of the moved help panel; the
  // window grows by the same amount, which keeps the right margin.
  w.SSPanel1->resize(w.SSPanel1->width() + extra, w.SSPanel1->height());
  w.setFixedWidth(w.width() + extra);
}

// The help buttons ("약제비", "고혈압 당뇨") show their captions whole: their panel widens to the
// left into the prescription button, which keeps room for its own caption; what that cannot give
// the window does.
void Price_FitHelp(frmPrice& w) {
  // Has to run after Price_FitRight, which may have widened the prescription button that gives
  // room here.
  int need = w.PnHelp->width();
  for (const QPushButton* b : w.Button_GJ) need = std::max(need, Layout_ButtonWidth(*b));
  const int extra = need - w.PnHelp->width();
  if (extra <= 0) return;
  // The button gives only what it has beyond its own caption. If the help panel needs 36 pixels
  // more and the button can spare 20, the panel moves 20 to the left and the window widens by the
  // other 16. The clamp keeps a button that is already too narrow from giving a negative amount.
  const int give = std::clamp(w.SSPanel1->width() - Layout_ButtonWidth(*w.SSPanel1), 0, extra);
  w.SSPanel1->resize(w.SSPanel1->width() - give, w.SSPanel1->height());
  w.PnHelp->setGeometry(w.PnHelp->x() - give, w.PnHelp->y(), need, w.PnHelp->height());
  for (QPushButton* b : w.Button_GJ) b->resize(need, b->height());
  if (extra > give) w.setFixedWidth(w.width() + extra - give);
}

void Cells_Number(Spread& g, int row, int col, int row2, int col2) {
  g.SetBlockMode(true);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRow2(row2);
  g.SetCol2(col2);
  g.SetCellType(CellType::Integer);
  g.SetBlockMode(false);
}

}  // namespace

frmPrice::frmPrice(PriceChart& chart, QWidget* parent) : QDialog(parent), chart_(chart) {
  setObjectName(QStringLiteral("frmPrice"));
  setModal(true);
  setWindowTitle(QStringLiteral("Calc"));
  QFont f(QStringLiteral("굴림체"));
  f.setPointSizeF(9.75);
  setFont(f);
  // Only the starting width; the two fitting functions at the end of the constructor may widen the
  // window when the captions need more.
  setFixedWidth(Px(5100));

  // Rows 1 to 5 hold the totals, with row 5 the amount to take. The many rows below are for the
  // payment history, which Form_Activate has Price_HistoryFill put in.
  InPriceSpread = new Spread(500, 2, this);
  InPriceSpread->setObjectName(QStringLiteral("InPriceSpread"));
  // The next fee calculation empties its amounts (Calc_Reset).
  Settle_InPriceSpread = InPriceSpread;
  static const char* const kLabels[5] = {"총진료비", "청 구 액", "본인부담", "비 급 여", "수납금액"};
  for (int r = 1; r <= 5; ++r) InPriceSpread->SetText(r, 1, QString::fromUtf8(kLabels[r - 1]));
  // Titles of their own (not the sheet's letters); no row numbers, so that both columns show whole.
  InPriceSpread->SetText(0, 1, QStringLiteral("구  분"));
  InPriceSpread->SetText(0, 2, QStringLiteral("금  액"));
  InPriceSpread->SetColWidth(0, 0);
  InPriceSpread->SetColWidth(1, 10);
  InPriceSpread->SetColWidth(2, 11);
  // The amounts are numbers: a letter typed into them is refused.
  Cells_Number(*InPriceSpread, 1, 2, 5, 2);
  InPriceView = new SpreadView(InPriceSpread, this);
  // The sheet and its view carry the same object name, so a lookup by name has to ask for the type
  // as well.
  InPriceView->setObjectName(QStringLiteral("InPriceSpread"));
  InPriceView->setGeometry(Px(90), Px(90), Px(2900), Px(3000));
  // the payment history's dates "yyyy-mm-dd" whole at the window's font
  InPriceSpread->SetColWidth(1, std::max(InPriceSpread->ColWidth(1), Layout_CharsFor(*InPriceView, QStringLiteral("0000-00-00"))));

  // Row 1 holds the label and the sum of the outstanding amounts, row 2 the headings and row 3 the
  // figures of this settlement, with column 5 the amount received.
  Spms = new Spread(3, 5, this);
  Spms->setObjectName(QStringLiteral("Spms"));
  // the label centred in its cell: its design's leading blanks ran it past the cell's edge, and a cell
  // here does not run into the next
  Spms->SetText(1, 2, QStringLiteral("미 수 합 계"));
  Spms->SetRow(1);
  Spms->SetCol(2);
  Spms->SetTypeHAlign(Spread::AlignCenter);
  static const char* const kHeads[5] = {"수납금액", "미수금", "미수입금", "DC", "영수액"};
  for (int c = 1; c <= 5; ++c) Spms->SetText(2, c, QString::fromUtf8(kHeads[c - 1]));
  Cells_Number(*Spms, 1, 5, 1, 5);
  Cells_Number(*Spms, 3, 1, 3, 5);
  // the five columns within the panel's width, "영수액" not cut at its edge; "DC" needs the least
  static const double kSpmsWidths[5] = {8, 9, 8, 5, 8};
  for (int c = 1; c <= 5; ++c) Spms->SetColWidth(c, kSpmsWidths[c - 1]);
  SpmsView = new SpreadView(Spms, this);
  SpmsView->setObjectName(QStringLiteral("Spms"));
  // at least as wide as the headings and the label at the window's font
  for (int c = 1; c <= 5; ++c)
    for (int r : {1, 2})
      if (!Spms->GetText(r, c).isEmpty())
        Spms->SetColWidth(c, std::max(Spms->ColWidth(c), Layout_CharsFor(*SpmsView, Spms->GetText(r, c))));

  PanelSbrdn = new QFrame(this);
  PanelSbrdn->setObjectName(QStringLiteral("PanelSbrdn"));
  auto* sbLabel = new QLabel(QStringLiteral("본인부담코드"), PanelSbrdn);
  sbLabel->setGeometry(Px(60), Px(60), Px(1100), Px(300));
  BonBuDamCombo = new QComboBox(PanelSbrdn);
  BonBuDamCombo->setObjectName(QStringLiteral("BonBuDamCombo"));
  BonBuDamCombo->setGeometry(Px(1200), Px(30), Px(3700), Px(330));

  PrintComBo = new QComboBox(this);
  PrintComBo->setObjectName(QStringLiteral("PrintComBo"));
  // Created on the window so that one loop fills both lists; it moves into the prescription panel
  // further down, once that panel exists.
  ComboCbPrint = new QComboBox(this);
  ComboCbPrint->setObjectName(QStringLiteral("ComboCbPrint"));
  for (const char* t : kPriceOutputs) {
    PrintComBo->addItem(QString::fromUtf8(t));
    ComboCbPrint->addItem(QString::fromUtf8(t));
  }
  PrintComBo->setGeometry(Px(3060), Px(90), Px(1950), Px(330));

  PosCheck = new QCheckBox(QStringLiteral("POS  Printer 영수증"), this);
  PosCheck->setObjectName(QStringLiteral("PosCheck"));
  PrtCheck = new QCheckBox(QStringLiteral("일반 Printer 영수증"), this);
  PrtCheck->setObjectName(QStringLiteral("PrtCheck"));
  PriceCheck = new QCheckBox(QStringLiteral("일반 Printer 계산서"), this);
  PriceCheck->setObjectName(QStringLiteral("PriceCheck"));
  PriceCheck2 = new QCheckBox(this);
  PriceCheck2->setObjectName(QStringLiteral("PriceCheck2"));
  PriceCheck2->setToolTip(QStringLiteral("공급자용출력"));
  PosCheck->setGeometry(Px(3060), Px(480), Px(1950), Px(300));
  PrtCheck->setGeometry(Px(3060), Px(780), Px(1950), Px(300));
  PriceCheck->setGeometry(Px(3060), Px(1080), Px(1650), Px(300));
  PriceCheck2->setGeometry(Px(4740), Px(1080), Px(270), Px(300));

  Command1 = new QPushButton(QStringLiteral("출력 및 저장(Ins)"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("저장(Esc)"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1->setGeometry(Px(3060), Px(1440), Px(1950), Px(600));
  Command2->setGeometry(Px(3060), Px(2100), Px(1950), Px(450));
  SSPanel1 = new QPushButton(QStringLiteral("처방전"), this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel1->setGeometry(Px(3060), Px(2610), Px(960), Px(330));

  PnHelp = new QFrame(this);
  PnHelp->setObjectName(QStringLiteral("PnHelp"));
  PnHelp->setGeometry(Px(4050), Px(2610), Px(960), Px(480));
  Button_GJ[0] = new QPushButton(QStringLiteral("약제비"), PnHelp);
  Button_GJ[1] = new QPushButton(QStringLiteral("고혈압 당뇨"), PnHelp);
  for (int i = 0; i < 2; ++i) {
    Button_GJ[size_t(i)]->setObjectName(QStringLiteral("Button_GJ_%1").arg(i));
    Button_GJ[size_t(i)]->setGeometry(0, Px(240 * i), Px(960), Px(240));
  }

  pnlPDS = new QLabel(this);
  pnlPDS->setObjectName(QStringLiteral("pnlPDS"));
  pnlPDS->setGeometry(Px(90), Px(3120) - 22, Px(2900), 20);
  pnlPDS->setVisible(false);
  pnlSndRlt = new QLabel(this);
  pnlSndRlt->setObjectName(QStringLiteral("pnlSndRlt"));
  pnlSndRlt->setVisible(false);
  PnPrinted = new QLabel(this);
  PnPrinted->setObjectName(QStringLiteral("PnPrinted"));
  PnPrinted->setVisible(false);
  mnu = new QMenu(QStringLiteral("팝업"), this);
  mnu->setObjectName(QStringLiteral("mnu"));
  static const char* const kMenu[10] = {"전자처방전 디렉토리 설정", "전자처방전 수신약국 지정", "-",
                                        "현재 처방전만 송신안함",   "일시적으로 송신안함",     "전자처방전 송신",
                                        "-",                        "현재 처방전 송신취소",     "-",
                                        "Help"};
  // The separators take the places 2, 6 and 8, so the position in this array is the number
  // mnuSub_Click switches on. A new entry in the middle would shift the numbers of those after it.
  for (int i = 0; i < 10; ++i) {
    QAction* a = QString::fromUtf8(kMenu[i]) == QLatin1String("-") ? mnu->addSeparator() : mnu->addAction(QString::fromUtf8(kMenu[i]));
    a->setObjectName(QStringLiteral("mnuSub_%1").arg(i));
    if (i >= 3 && i <= 5) a->setCheckable(true);
    mnuSub[size_t(i)] = a;
  }

  PanelCb = new QFrame(this);
  PanelCb->setObjectName(QStringLiteral("PanelCb"));
  PanelCb->setFrameShape(QFrame::Box);
  static const char* const kMaskLabels[5] = {"교부일자", "교부번호", "사용기간", "처방일수", "요양일수"};
  // The boxes are used by number elsewhere: 0 is the issue date, 1 the issue number, 3 the
  // prescription days and 4 the care days. Only 3 and 4 are compared with a calculated value.
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(QString::fromUtf8(kMaskLabels[i]), PanelCb);
    l->setGeometry(Px(60 + 990 * i), Px(30), Px(960), Px(240));
    MaskCb[size_t(i)] = new QLineEdit(PanelCb);
    MaskCb[size_t(i)]->setObjectName(QStringLiteral("MaskCb_%1").arg(i));
    MaskCb[size_t(i)]->setGeometry(Px(60 + 990 * i), Px(270), Px(960), Px(300));
  }
  CheckCb = new QCheckBox(QStringLiteral("질병기호"), PanelCb);
  CheckCb->setObjectName(QStringLiteral("CheckCb"));
  CheckCb->setGeometry(Px(60), Px(600), Px(1200), Px(270));
  ComboCb = new QComboBox(PanelCb);
  ComboCb->setObjectName(QStringLiteral("ComboCb"));
  // One entry for each count from 0 to 10, so the list index is itself the number of copies and
  // PsPanel_Init can set it straight from the setting.
  for (int i = 0; i <= 10; ++i) ComboCb->addItem(QStringLiteral("%1 매").arg(i, 2, 10, QLatin1Char('0')));
  ComboCb->setGeometry(Px(1290), Px(570), Px(900), Px(330));
  // The parent is changed before the geometry is set because the position is then relative to the
  // panel, not to the window.
  ComboCbPrint->setParent(PanelCb);
  ComboCbPrint->setGeometry(Px(2250), Px(570), Px(2700), Px(330));
  // The first grid needs its 17 columns because column 17 holds the reference days with which
  // SpCb_Change compares the days typed into column 4.
  static const int kSpCbCols[3] = {17, 2, 2};
  for (int i = 0; i < 3; ++i) {
    SpCb[size_t(i)] = new Spread(i == 0 ? 100 : 20, kSpCbCols[i], this);
    SpCb[size_t(i)]->setObjectName(QStringLiteral("SpCb_%1").arg(i));
    SpCbView[size_t(i)] = new SpreadView(SpCb[size_t(i)], PanelCb);
    SpCbView[size_t(i)]->setObjectName(QStringLiteral("SpCb_%1").arg(i));
  }
  SpCbView[0]->setGeometry(Px(60), Px(930), Px(4890), Px(2400));
  SpCbView[1]->setGeometry(Px(60), Px(3360), Px(2420), Px(900));
  SpCbView[2]->setGeometry(Px(2530), Px(3360), Px(2420), Px(900));

  Pnl_Pharm = new QFrame(this);
  Pnl_Pharm->setObjectName(QStringLiteral("Pnl_Pharm"));
  Pnl_Pharm->setFrameShape(QFrame::Box);
  Pnl_Pharm->setVisible(false);
  sp1 = new Spread(1, 4, this);
  sp1->setObjectName(QStringLiteral("sp1"));
  sp1View = new SpreadView(sp1, Pnl_Pharm);
  sp1View->setObjectName(QStringLiteral("sp1"));
  // The sums stand above the detail grid, which takes the rest of the panel: the panel is opened
  // only as tall as the window leaves it (3,850 to 5,090 twips), so sums under the grid fell below it.
  sp1View->setGeometry(Px(30), Px(kPharmGridTop), Px(4800), Px(3000));
  Command3 = new QPushButton(QStringLiteral("확인"), Pnl_Pharm);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setGeometry(Px(3840), Px(30), Px(900), Px(300));
  auto* title = new QLabel(QStringLiteral("[ 약제비 소계 ]"), Pnl_Pharm);
  title->setGeometry(Px(30), Px(60), Px(1800), Px(240));
  static const char* const kLeft[8] = {"내 복 약", "외 용 약", "주 사 제", "기본조제", "약국관리", "총진료비", "본인부담", "수납금액"};
  static const char* const kRight[8] = {"행위가", "행위가", "행위가", "복약지도료", "의약품관리", "청 구 액", "비 급 여", ""};
  for (int i = 0; i < 8; ++i) {
    const int top = Px(360 + 270 * i);
    auto* l = new QLabel(QString::fromUtf8(kLeft[i]), Pnl_Pharm);
    l->setGeometry(Px(30), top, Px(900), Px(240));
    ldt1[size_t(i)] = new QLabel(Pnl_Pharm);
    ldt1[size_t(i)]->setObjectName(QStringLiteral("ldt1_%1").arg(i));
    ldt1[size_t(i)]->setGeometry(Px(960), top, Px(900), Px(240));
    // Only the first three lines have a second amount; ldt2 has no label beyond index 2, and
    // Pharm_Fill stops there too.
    if (i < 3) {
      ldt2[size_t(i)] = new QLabel(Pnl_Pharm);
      ldt2[size_t(i)]->setObjectName(QStringLiteral("ldt2_%1").arg(i));
      ldt2[size_t(i)]->setGeometry(Px(1890), top, Px(900), Px(240));
    }
    auto* r = new QLabel(QString::fromUtf8(kRight[i]), Pnl_Pharm);
    r->setGeometry(Px(2820), top, Px(1000), Px(240));
    ldt3[size_t(i)] = new QLabel(Pnl_Pharm);
    ldt3[size_t(i)]->setObjectName(QStringLiteral("ldt3_%1").arg(i));
    ldt3[size_t(i)]->setGeometry(Px(3840), top, Px(900), Px(240));
  }
  sp1->SetMaxRows(1);
  static const char* const kSp1Heads[4] = {"코드", "명칭", "점수", "금액"};
  for (int c = 1; c <= 4; ++c) sp1->SetText(1, c, QString::fromUtf8(kSp1Heads[c - 1]));

  // Row 3, column 5 of the outstanding panel is its formula: received − unpaid + arrears paid − DC.
  connect(Spms, &Spread::Change, this, [this](int col, int row) {
    // Column 5 is left out because Spms_Formula writes it: listening to it would start the sum
    // again from its own result and overwrite an amount typed there by hand.
    if (row == 3 && col >= 1 && col <= 4) Spms_Formula();
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Price_SaveOnly(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Price_PrintSave(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(SSPanel1, &QPushButton::clicked, this, [this] { SSPanel1_Click(); });
  for (int i = 0; i < 2; ++i) connect(Button_GJ[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_GJ_Click(i); });
  // The clicked signal comes only from the user, not from setChecked, so filling the box during
  // activation does not rewrite the file. The same holds for PriceCheck2 below.
  connect(CheckCb, &QCheckBox::clicked, this, [this] { Line_Write(kPsDis, CheckCb->isChecked() ? "1" : "0"); });
  connect(PriceCheck2, &QCheckBox::clicked, this, [this] {
    ChartIni_Put(QStringLiteral("영수증"), QStringLiteral("진료실공급자용출력"), PriceCheck2->isChecked() ? "1" : "0");
  });
  connect(InPriceSpread, &Spread::Click, this, [this](int col, int row) { InPriceSpread_Click(col, row); });
  connect(InPriceSpread, &Spread::KeyDown, this, [this](int& key, int) {
    // Enter and the right arrow leave the amount column for the first column of the next row, and
    // on the last row stay in it. Clearing key swallows the keystroke, and EchoReset makes the
    // next typed character start a new echo in the caption.
    if ((key == 13 || key == 39) && InPriceSpread->ActiveCol() == 2) {
      EchoReset = true;
      key = 0;
      // the Tab keystroke: on to the next cell
      const int row = InPriceSpread->ActiveRow();
      InPriceSpread->SetActiveCell(row + 1 <= InPriceSpread->MaxRows() ? row + 1 : row, 1);
    }
  });
  connect(Spms, &Spread::KeyDown, this, [this](int& key, int) {
    if (key == 13) {
      EchoReset = true;
      key = 0;
      Command1->setFocus();
    }
  });
  for (int i = 0; i < 5; ++i) {
    connect(MaskCb[size_t(i)], &QLineEdit::textChanged, this, [this, i] { MaskCb_Change(i); });
  }
  for (int i = 0; i < 3; ++i) {
    connect(SpCb[size_t(i)], &Spread::Change, this, [this, i](int col, int row) { SpCb_Change(i, col, row); });
    connect(SpCb[size_t(i)], &Spread::RightClick, this, [this, i](int type, int, int, int, int) {
      if (type == 0) SpCb_RightClick(i);
    });
  }
  for (int i = 0; i < 10; ++i)
    if (!mnuSub[size_t(i)]->isSeparator()) connect(mnuSub[size_t(i)], &QAction::triggered, this, [this, i] { mnuSub_Click(i); });
  // The window sees the keys first (key preview): Insert prints and saves, Esc saves.
  qApp->installEventFilter(this);
  // The order counts: the first call widens the column, the second shares out the space that is
  // there afterwards.
  Price_FitRight(*this);
  Price_FitHelp(*this);

  // Comes last because it sets the lists and boxes built above.
  Form_Load();
}

// The filter sits on the application, so it is taken off before the child widgets go; otherwise
// events raised while they are destroyed could still come back here.
frmPrice::~frmPrice() { qApp->removeEventFilter(this); }

void frmPrice::Form_Load() {
  // The visit counts as open from here on; Price_SaveOnly sets the switch only when a save goes
  // ahead.
  if (chart_.Close_Sw) *chart_.Close_Sw = false;
  ActivatedOnce = false;
  // With the banner switch on, the window keeps the position, list choices and check marks the
  // constructor gave it.
  if (FrmSend && FrmSend->BannerSw) return;

  BonBuDamCombo->clear();
  BonBuDamCombo->addItems({QString(), QStringLiteral("[B005]선택기관에서 의뢰된자(1ㆍ2종)"),
                           QStringLiteral("[B006]선택기관에서 의뢰되어 재의뢰된자(1ㆍ2종)")});
  BonBuDamCombo->setCurrentIndex(0);

  // Positions are in twips. In dual mode the stored offsets are added to the base: left=15000 and
  // top=0 place the window at 21,000 and 3,630.
  int left = 6060, top = 3300;
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) == QLatin1String("1")) {
    left = int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))) + 6060;
    top = int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))) + 3630;
  }
  move(Px(left), Px(top));

  Hide_Amounts();

  // A number outside the list selects nothing instead of falling back to the first entry.
  auto index = [](QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); };
  index(PrintComBo, int(Setting_PrescriptionPrintModeNo()));
  index(ComboCbPrint, int(Setting_PrescriptionOutputNo()));

  // 0 ticks no receipt, 1 the POS printer, 2 the general printer and 3 both. 4 ticks the invoice
  // and leaves the two receipt boxes as they are; other numbers change nothing.
  const int receipts = int(Setting_ReceiptAfterPrescriptionNo());
  if (receipts == 0 || receipts == 1) {
    PosCheck->setChecked(receipts == 1);
    PrtCheck->setChecked(false);
    PriceCheck->setChecked(false);
  } else if (receipts == 2 || receipts == 3) {
    PosCheck->setChecked(receipts == 3);
    PrtCheck->setChecked(true);
    PriceCheck->setChecked(false);
  } else if (receipts == 4) {
    PriceCheck->setChecked(true);
  }
  PriceCheck2->setChecked(Val(ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("진료실공급자용출력"), QStringLiteral("0"))) != 0);
}

void frmPrice::Hide_Amounts() {
  // The amounts are hidden by writing them in white; the cells keep their values, so the save
  // still reads them. Choice "1" covers rows 1 to 5, "2" leaves row 5 readable, and "3" covers the
  // history rows as well. A click on the first column brings the text back.
  const VbColor back = vbWhite;
  const QString s153 = Setting_PaymentScreenChoice();
  if (s153 == QLatin1String("1")) {
    Cells_Color(*InPriceSpread, 1, 1, 5, 2, back);
  } else if (s153 == QLatin1String("2")) {
    Cells_Color(*InPriceSpread, 1, 1, 4, 2, back);
    Cells_Color(*InPriceSpread, 5, 1, 5, 2, vbWindowText);
  } else if (s153 == QLatin1String("3")) {
    Cells_Color(*InPriceSpread, 1, 1, 4, 2, back);
    Cells_Color(*InPriceSpread, 5, 1, 500, 2, back);
  }
}

void frmPrice::Price_Place() {
  // Needs the measures of Price_Prepare, so it cannot run from the constructor. SSPanel1_Bevel
  // keeps the state of the window for the other methods: 1 is tall with the button pressed, 2 is
  // short.
  SpmsView->setGeometry(Px(90), Px(Measures.SpmsTop), Px(4920), Px(1000));
  PanelSbrdn->setGeometry(Px(90), Px(Measures.SbrdnTop), Px(4920), Px(450));
  PanelCb->setGeometry(Px(90), Px(Measures.CbTop), Px(4920), Px(kCbPanelHeight));
  const bool tall = File_Exists(kPsShow) && First_Line(kPsShow) == QLatin1String("1");
  SSPanel1_Bevel = tall ? 1 : 2;
  SSPanel1->setDown(tall);
  const int h = Client_Height(Measures, tall);
  setFixedHeight(h);
}

void frmPrice::PsPanel_Init() {
  setWindowTitle(QStringLiteral("Calc"));
  // Runs while Filling is set, so these texts do not count as edits by the user. It also empties
  // the three prescription grids and must therefore come before Pharm_Fill.
  MaskCb[0]->setText(Clock_Today().toString(QStringLiteral("yyyyMMdd")));
  MaskCb[1]->clear();
  MaskCb[2]->setText(Trim(Setup_Ary(354)));  // 처방전 사용 일수
  MaskCb[3]->clear();
  MaskCb[4]->clear();
  CheckCb->setChecked(true);
  // Only the first two characters count: a setting that begins with "02" selects the entry for two
  // copies, and a number above 10 selects none.
  const int copies = int(Val(Trim(Setup_Ary(353)).left(2)));  // 처방전 출력 매수
  ComboCb->setCurrentIndex(copies >= 0 && copies < ComboCb->count() ? copies : -1);
  for (Spread* g : SpCb) g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), true);
}

void frmPrice::Form_Activate() {
  // Reached both from the timer of showEvent and from each later activation. The caption echo is
  // reset every time, but the filling below runs once, so amounts already typed survive a switch
  // to another window and back.
  EchoReset = false;
  if (ActivatedOnce || unloaded_) return;
  ActivatedOnce = true;
  // Keeps MaskCb_Change from taking the texts written here for edits of the user, until the grids
  // and boxes are filled.
  Filling = true;

  // Goes first because Price_Place needs the measures and the choice of the referral code further
  // down needs Referral.
  const PricePrepared prepared = Price_Prepare(chart_);
  Referral = prepared.Referral;
  Measures = prepared.Measures;
  Price_Place();

  Ps_NoteLines.clear();
  const auto amount = [](double v) { return QString::number(v, 'f', 0); };
  InPriceSpread->SetText(1, 2, amount(float(Sum_Tot)));
  InPriceSpread->SetText(2, 2, amount(float(Sum_Chung)));
  InPriceSpread->SetText(3, 2, amount(float(Sum_Bonin)));
  InPriceSpread->SetText(4, 2, amount(float(Sum_Bi)));

  DeskRuleInput in;
  in.Share = float(Sum_Bonin);
  in.NonCovered = float(Sum_Bi);
  in.Support = Sum_RareSupport;
  in.RoundApply = Copay_DeskRound;
  in.VisitKind = chart_.VisitKind;
  in.ConsultKind = chart_.ConsultKind;
  in.SpecialCase = chart_.SpecialCase;
  in.VisitDate = Trim(chart_.VisitDate);
  in.FeeGrid = chart_.FeeGrid;
  AmountDue = Desk_AmountDue(in);
  // an inpatient day's share is taken by the ward, whose bill counts every day of the stay: the
  // settlement closes the visit without taking it, so no payment is asked twice
  const bool wardTakes = Is_Inpatient(chart_.VisitKind);
  // Cleared in the member and not only on the screen, because Button_GJ_Click starts again from
  // AmountDue.
  if (wardTakes) AmountDue = 0;
  int64_t due = AmountDue;
  InPriceSpread->SetText(5, 2, Plain(due));

  int64_t discount = 0;
  int visitRow = 0;
  if (chart_.History) visitRow = Price_HistoryFill(*chart_.History, *InPriceSpread, chart_.VisitDate, &discount);
  if (visitRow > 0) {
    InPriceSpread->SetActiveCell(500, 1);
    InPriceSpread->SetActiveCell(visitRow, 1);
  }
  // a settled visit opened again is not asked for what it paid once more
  Paid = visitRow > 0 ? int64_t(Round_HalfEven(Cell_Amount(*InPriceSpread, visitRow, 2))) : 0;
  // With 12,000 due and 5,000 already paid, row 5 shows 7,000.
  if (Paid != 0 && !wardTakes) {
    due -= Paid;
    InPriceSpread->SetText(5, 2, Plain(due));
  }

  // Steps that may fail without stopping the activation.
  InPriceView->setToolTip(QString());
  Button_GJ[1]->setVisible(Setting_ChronicRegistryOn());
  const Currency deduction = GoDang_Deduction(QString(), chart_.ChartNo, chart_.VisitDate);
  if (deduction > Currency()) {
    const int64_t d = int64_t(Round_HalfEven(deduction.ToDouble()));
    // A deduction larger than what is left ends at 0: 7,000 less 1,500 shows 5,500, but 1,000 less
    // 1,500 shows 0.
    due = std::max<int64_t>(0, due - d);
    InPriceSpread->SetText(5, 2, Plain(due));
    InPriceView->setToolTip(QStringLiteral("고혈압 당뇨 차감액이 적용되었습니다. (") + Plain(d) + QStringLiteral("원)"));
  }
  BonBuDamCombo->setCurrentIndex(Referral ? M3Trans_ReferralKind(Trim(chart_.ChartNo), Trim(chart_.VisitDate)) : 0);
  PsPanel_Init();
  // PsPanel_Init has just ticked the box. The file is tested for first because a missing one would
  // read as 0 and clear the tick; without a file the box stays ticked.
  if (File_Exists(kPsDis)) CheckCb->setChecked(Val(First_Line(kPsDis)) != 0);
  if (Setting_DrugSeparationChoice() == QLatin1String("1")) {
    bool changed = true;
    const CareDaysBox box = Tuyak_Read(Trim(chart_.ChartNo), Trim(chart_.VisitDate), &changed);
    // The box and its colour are written only if Tuyak_Read leaves the flag true; otherwise the
    // empty text from PsPanel_Init stands.
    if (changed) {
      MaskCb[4]->setText(box.text);
      Text_Color(MaskCb[4], box.red);
    }
    if (OutRx_Issues(chart_.VisitKind, chart_.SpecialCase)) Pharm_Fill();
  }

  InPriceView->setFocus();
  // With receivables on, the amount is taken from row 3 of the lower grid, so row 5 of the upper
  // one is locked and the focus goes below.
  if (Setting_ChartReceivablesOn()) {
    InPriceSpread->SetRow(5);
    InPriceSpread->SetCol(2);
    InPriceSpread->SetLock(true);
    Spms->SetText(1, 5, Plain(Misu_Total(chart_.ChartNo, chart_.VisitDate)));
    Spms->SetText(3, 1, Plain(due));
    // The rate is a factor: 10,000 at 0.1 gives a discount of 1,000. A discount found in the
    // payment history replaces it on the next line.
    Spms->SetText(3, 4, QString::number(Round_HalfEven(double(due) * double(chart_.DcRate)), 'f', 0));
    if (discount > 0) Spms->SetText(3, 4, Plain(discount));
    Spms_Formula();
    Spms->SetActiveCell(3, 5);
    SpmsView->setFocus();
  }
  InPriceSpread->SetActiveCell(5, 2);
  if (wardTakes) InPriceView->setToolTip(kWardTakes);
  // From here on a change of the prescription or care days counts as an edit by the user.
  Filling = false;

  // Has to come after the filling, because Price_SaveOnly reads the amounts from the grids. It may
  // close the window, hence the return right after it; the same goes for the visits on hold below.
  if ((Setting_InpatientChartCopyOn() || Setup_Yes(Setup_Ary(274))) && Is_Inpatient(chart_.VisitKind)) {  // 입원저장시 가격창 자동닫기
    Price_SaveOnly();
    return;
  }
  if (Setup_Yes(Setup_Ary(321)) && chart_.Hold) {  // 보류시 가격창 닫기
    Price_SaveOnly();
    return;
  }

  pnlSndRlt->setVisible(false);
  const bool eps = Setting_ElectronicPrescriptionOn();
  pnlPDS->setVisible(eps);
  const QString cond = Ini_Get(kPsIni, QStringLiteral("전자처방전"), QStringLiteral("송신조건"), QStringLiteral("전자처방전 송신"));
  pnlPDS_Bevel = cond == QStringLiteral("전자처방전 송신") ? 1 : 2;
  pnlPDS->setText(pnlPDS_Bevel == 1 ? QStringLiteral(" 전자처방전 사용모드") : QStringLiteral(" 전자처방전 중지모드"));
  if (eps) {
    // Only the text of the paused state stops the sending here; a missing or different entry
    // counts as sending and overrides the mode set just above.
    const bool paused = Ini_Get(kPsIni, QStringLiteral("전자처방전"), QStringLiteral("송신조건"), QString()) == QStringLiteral("일시적으로 송신중지");
    pnlPDS_Bevel = paused ? 2 : 1;
    Pds_ModeShow(pnlPDS_Bevel);
    mnuSub[3]->setChecked(false);
    mnuSub[4]->setChecked(paused);
    mnuSub[5]->setChecked(!paused);
  }
  PnPrinted->lower();
  QString tip = InPriceView->toolTip();
  // Keeps the earlier text, such as the deduction or the ward note, and puts a blank line between
  // it and the eligibility text.
  if (!tip.isEmpty()) tip += "\r\n\r\n";
  if (chart_.EligType.size() == 4) tip += SbrdnType_Text(chart_.EligType);
  InPriceView->setToolTip(tip);
  if (chart_.RegKind == 2) {
    setWindowTitle(QStringLiteral("Calc") + QStringLiteral("   ( 희귀난치성질환지원대상자  지원금 : ") +
                   QString::number(Sum_RareSupport.ToDouble(), 'f', 0) + QStringLiteral("원 )"));
    // Ps_NoteLines was emptied at the start of the activation, so the note of an earlier visit
    // does not remain beside this one.
    Ps_NoteLines << QStringLiteral("[희귀난치성질환지원대상자]");
  } else if (chart_.RegKind == 3) {
    setWindowTitle(QStringLiteral("Calc") + QStringLiteral("   ( 차상위본인부담경감대상자 )"));
    Ps_NoteLines << QStringLiteral("[차상위본인부담경감대상자]");
  }
  const int back = pos().x();
  const QScreen* screen = QGuiApplication::primaryScreen();
  move(-5 * (screen ? screen->geometry().width() : 1024), pos().y());
  // Handling events here can bring in another activation change; ActivatedOnce makes that call
  // return before it fills anything again.
  QCoreApplication::processEvents();
  move(back, pos().y());
}

void frmPrice::Spms_Formula() {
  // With 10,000 to receive, 4,000 left unpaid, 1,500 of arrears paid and a discount of 500, column
  // 5 becomes 7,000.
  const double v = Cell_Amount(*Spms, 3, 1) - Cell_Amount(*Spms, 3, 2) + Cell_Amount(*Spms, 3, 3) - Cell_Amount(*Spms, 3, 4);
  Spms->SetText(3, 5, QString::number(v, 'f', 0));
}

void frmPrice::Pds_ModeShow(int bevel) {
  // Without the setting the call changes nothing, not even the state. Otherwise the stored mode,
  // the caption, the colour and the chart's SendMode change together; Panel hands that last one on
  // to Ps_Save.
  if (Setting_ElectronicPrescription().isEmpty()) return;
  pnlPDS_Bevel = bevel;
  const bool on = bevel == 1;
  pnlPDS->setText(on ? QStringLiteral(" 전자처방전 사용모드") : QStringLiteral(" 전자처방전 중지모드"));
  const VbColor c = on ? kPdsOn : kPdsOff;
  // The colour number holds red in its lowest byte, then green, then blue: 15198170 comes out as
  // rgb(218,231,231) and 15194855 as rgb(231,218,231).
  pnlPDS->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
  if (chart_.SendMode) *chart_.SendMode = on;
}

void frmPrice::GetBoninFF(bool& flag, QString& code) const {
  flag = Referral;
  const int i = BonBuDamCombo->currentIndex();
  // The code goes by position in the list, so the entries added in Form_Load must keep their
  // order. The blank first entry and no selection both give an empty code.
  code = i == 1 ? QStringLiteral("B005") : i == 2 ? QStringLiteral("B006") : QString();
}

bool frmPrice::Referral_CodeSave(const QString& chartNo, const QString& ymd) {
  // A visit without referral has nothing to store and passes.
  if (!Referral) return true;
  bool flag = false;
  QString code;
  GetBoninFF(flag, code);
  // An empty code stops the save only while the ARS eligibility setting is off; with it on, the
  // empty code is stored and the save goes on.
  if (code.isEmpty() && !Setting_EligibilityArsOn()) {
    Msg_Box(Msg_Lines(QStringLiteral("본인부담구분코드가 선택되지 않았습니다.[][]의뢰서가 없을경우 전액본인부담(보험구분:일반)입니다.")),
            vbOKOnly, QStringLiteral("확인"));
    return false;
  }
  M3Trans_Save(chartNo, ymd, code);
  return true;
}

bool frmPrice::Visit_ListWrite(const QString& chartNo) {
  // Looks at Received, which the caller must have set from the grids first. A negative amount is
  // refused as well as a positive one.
  if (Is_Inpatient(chart_.VisitKind) && Received != 0) {
    // money taken here would not be seen by the ward's bill: refused, nothing written
    Msg_Box(kWardTakes + QStringLiteral("\n\n수납금액을 0으로 하고 저장하세요."), vbExclamation, QStringLiteral("확인"));
    if (chart_.Close_Sw) *chart_.Close_Sw = false;
    return false;
  }
  ListWriteInput in;
  in.Chart = &chart_;
  in.Amounts = InPriceSpread;
  in.Spms = Spms;
  in.Received = Received;
  in.Paid = int32_t(Paid);
  Refunded = 0;
  Settled = ListSettled();
  in.Settled = &Settled;
  // The answer is kept in Refunded only after a yes, so a refusal leaves the 0 set above.
  in.AskRefund = [this](const RefundQuestion& q) {
    if (!Refund_Ask(q)) return false;
    Refunded = q.Refund;
    return true;
  };
  if (List_Write(in, chart_.VisitDate, chartNo, &DailyNo) == 0) return true;
  // The refund may already have been agreed to when the write fails, so both results are emptied
  // again and the visit is marked open.
  Refunded = 0;
  Settled = ListSettled();
  if (chart_.Close_Sw) *chart_.Close_Sw = false;
  return false;
}

bool Refund_Ask(const RefundQuestion& q) {
  const QLocale en(QLocale::English);
  // Groups the digits in the English way whatever the system's locale: 12000 is shown as
  // "12,000원".
  auto won = [&en](int32_t v) { return en.toString(v) + QStringLiteral("원"); };
  const QString text = QStringLiteral("이 진료일에 받은 금액은 ") + won(q.Received) + QStringLiteral("이고, 이번 수납으로 ") +
                       won(q.Total) + QStringLiteral("이 됩니다.\n\n") + won(q.Refund) +
                       QStringLiteral("을 환불하시겠습니까?\n\n예: 오늘 환불액으로 기록하고 저장합니다.\n아니오: 저장하지 않고 돌아갑니다.");
  // The second button is the default, so pressing Enter without reading answers no and nothing is
  // refunded.
  return Msg_Box(text, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("환불 확인")) == vbYes;
}

void frmPrice::Price_SaveOnly() {
  // Insert, Esc, the buttons and the automatic closing can all ask for a save; one that arrives
  // while a print is running is ignored.
  if (printing_) return;
  Command2->setEnabled(false);
  QCoreApplication::processEvents();
  // Must be read before Visit_ListWrite, which passes it on. If 12,000 is due and 2,000 of it
  // stays unpaid, the receivables grid gives 10,000; without receivables the figure in row 5 is
  // taken as it stands.
  Received = float(Setting_ChartReceivablesOn() ? Cell_Amount(*Spms, 3, 5) : Cell_Amount(*InPriceSpread, 5, 2));
  const QString chartNo = Trim(chart_.ChartNo), ymd = Trim(chart_.VisitDate);

  // Checked before the chart is told that the visit is settled and before the payment is written,
  // so the user can choose a code and save again.
  if (!Referral_CodeSave(chartNo, ymd)) {
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    return;
  }
  // The save goes ahead: the chart takes the visit for settled.
  if (chart_.Close_Sw) *chart_.Close_Sw = true;

  // On failure Visit_ListWrite has already set Close_Sw back to false, so only the buttons remain
  // to be enabled here.
  if (!Visit_ListWrite(chartNo)) {
    // not written: the visit stays open at the desk, nothing else is saved
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    return;
  }
  if ((Calc_Mode == 0 || chart_.ReviewPsOpt) && Setting_DrugSeparationChoice() == QLatin1String("1")) {
    if (OutRx_Issues(chart_.VisitKind, chart_.SpecialCase)) {
      // The panel holds its own copy of the box texts, so the issue number it carries after
      // Ps_Save has to be put back into the box.
      PsPanel panel = Panel();
      Ps_Save(chartNo, ymd, Rx_LastSeq, false, &panel);
      MaskCb[1]->setText(panel.MaskCb[1]);
    }
    // The care days are written even when the visit issues no outside prescription; only the
    // prescription itself depends on that.
    QString box = MaskCb[4]->text();
    Tuyak_Write(chartNo, ymd, &box);
    MaskCb[4]->setText(box);
  }
  Unload();
}

void frmPrice::Pharm_Fill() {
  // Hands the chart's data to Pharm_Estimate and takes the results back. The grids go in as
  // pointers and are filled in place, whereas texts and codes return in the panel and must be
  // copied out; Panel later gives those codes to Ps_Save.
  PharmChart c;
  c.ChartNo = chart_.ChartNo;
  c.VisitDate = chart_.VisitDate;
  c.VisitKind = chart_.VisitKind;
  c.SpecialCase = chart_.SpecialCase;
  c.KindText = chart_.KindText;
  c.Name = chart_.Name;
  c.InfoRow3 = chart_.InfoRow3;
  c.InfoRow7 = chart_.InfoRow7;
  c.AgeText = chart_.AgeText;
  c.Dis = chart_.Dis;
  c.Orders = chart_.Orders;
  c.Lists = chart_.Lists;
  PharmPanel p;
  for (int i = 0; i < 3; ++i) p.SpCb[size_t(i)] = SpCb[size_t(i)];
  p.ins = ins;
  p.psboho = psboho;
  p.psgongsang = psgongsang;
  p.sp1 = sp1;
  Pharm_Estimate(c, p);
  ins = p.ins;
  psnm = p.psnm;
  psid = p.psid;
  pspid = p.pspid;
  psboho = p.psboho;
  psgongsang = p.psgongsang;
  discode1 = p.discode1;
  discode2 = p.discode2;
  MaskCb[0]->setText(p.MaskCb0);
  MaskCb[1]->setText(p.MaskCb1);
  MaskCb[3]->setText(p.MaskCb3);
  Text_Color(MaskCb[3], p.MaskCb3Red);
  PnPrinted->setVisible(p.Printed);
  for (int i = 0; i < 8; ++i) {
    ldt1[size_t(i)]->setText(p.ldt1[size_t(i)]);
    ldt3[size_t(i)]->setText(p.ldt3[size_t(i)]);
  }
  for (int i = 0; i < 3; ++i) ldt2[size_t(i)]->setText(p.ldt2[size_t(i)]);
  // Shown last, so that the figures it speaks of are already in the boxes behind the message.
  if (!p.Problems.isEmpty()) Msg_Box(p.Problems.join("\r\n"), vbExclamation, QStringLiteral("처방전 단위 확인"));
}

PsPanel frmPrice::Panel() const {
  PsPanel p;
  // The texts are a snapshot of this moment, but the grids below are passed as pointers and stay
  // the ones on the screen.
  for (int i = 0; i < 5; ++i) p.MaskCb[size_t(i)] = MaskCb[size_t(i)]->text();
  p.CheckCb = CheckCb->isChecked();
  for (int i = 0; i < 3; ++i) p.SpCb[size_t(i)] = SpCb[size_t(i)];
  p.ins = ins;
  p.psnm = psnm;
  p.psid = psid;
  p.pspid = pspid;
  p.psboho = psboho;
  p.psgongsang = psgongsang;
  p.discode1 = discode1;
  p.discode2 = discode2;
  p.SpecialCase = chart_.SpecialCase;
  p.Insurer = chart_.Insurer;
  p.CardNo = chart_.CardNo;
  p.InsuredName = chart_.InsuredName;
  // A chart without the switch counts as not sending.
  p.SendMode = chart_.SendMode && *chart_.SendMode;
  return p;
}

void frmPrice::Unload() {
  // Set before close, so that events raised by the closing window neither fill it again nor start
  // another save. After this call the window is on its way out, so the callers do nothing more
  // with it.
  unloaded_ = true;
  close();
}

void frmPrice::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The first activation runs once the window is on the screen.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPrice::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The event also comes when the window loses the focus, hence the second test.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmPrice::keyPressEvent(QKeyEvent* e) {
  // The event filter normally takes both keys first. Handling them here too keeps Esc away from
  // QDialog, which would close the window without saving.
  if (e->key() == Qt::Key_Escape) {
    Price_SaveOnly();
    return;
  }
  if (e->key() == Qt::Key_Insert) {
    Price_PrintSave();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmPrice::Button_GJ_Click(int index) {
  if (index == 0) {
    // The window is made tall first because the height of the pharmacy panel is worked out from it
    // below.
    if (SSPanel1_Bevel == 2) {
      SSPanel1_Bevel = 1;
      SSPanel1->setDown(true);
      setFixedHeight(Client_Height(Measures, true));
      Line_Write(kPsShow, QStringLiteral("1"));
    }
    if (!Pnl_Pharm->isHidden() && Pnl_Pharm->x() == Px(90)) {
      Pnl_Pharm->setVisible(false);
    } else {
      const int top = Px(3180);
      // The panel takes what is left under its top edge, less a margin, and the grid inside what
      // is left under its own top. Both stop at 0, since a short window could otherwise give a
      // negative height.
      Pnl_Pharm->setGeometry(Px(90), top, Px(4920), std::max(0, height() - top - Px(450)));
      sp1View->setGeometry(sp1View->x(), sp1View->y(), sp1View->width(), std::max(0, Pnl_Pharm->height() - sp1View->y() - Px(130)));
      Pnl_Pharm->raise();
      Pnl_Pharm->setVisible(true);
    }
    // The outstanding amounts show only while the pharmacy panel is hidden.
    SpmsView->setVisible(!!Pnl_Pharm->isHidden());
    return;
  }
  const Currency d = GoDang_Deduction(QStringLiteral("button"), chart_.ChartNo, chart_.VisitDate);
  if (d > Currency()) {
    const int64_t won = int64_t(Round_HalfEven(d.ToDouble()));
    InPriceView->setToolTip(QStringLiteral("고혈압 당뇨 차감액이 적용되었습니다. (") + Plain(won) + QStringLiteral("원)"));
    // from the amount due of the activation, so that a second press does not deduct twice
    const int64_t due = std::max<int64_t>(0, AmountDue - won);
    InPriceSpread->SetText(5, 2, Plain(due));
    if (Setting_ChartReceivablesOn()) {
      Spms->SetText(3, 1, Plain(due));
      Spms_Formula();
    }
  }
}

void frmPrice::SSPanel1_Click() {
  if (SSPanel1_Bevel == 1) {
    // The pharmacy panel needs the tall window, so it closes along with it and the outstanding
    // amounts come back.
    Pnl_Pharm->setVisible(false);
    SpmsView->setVisible(true);
    SSPanel1_Bevel = 2;
    setFixedHeight(Client_Height(Measures, false));
  } else {
    SSPanel1_Bevel = 1;
    setFixedHeight(Client_Height(Measures, true));
  }
  // A button lets go of its pressed look before it reports the click, so the look is set again
  // from the state.
  SSPanel1->setDown(SSPanel1_Bevel == 1);
  Line_Write(kPsShow, QString::number(SSPanel1_Bevel));
}

void frmPrice::Command3_Click() {
  Pnl_Pharm->setVisible(false);
  SpmsView->setVisible(true);
}

void frmPrice::InPriceSpread_Click(int col, int) {
  // Only the label column reacts: a click there undoes Hide_Amounts for all rows. A click on an
  // amount must stay free for editing.
  if (col != 1) return;
  Cells_Color(*InPriceSpread, 1, 1, 5, 2, vbWindowText);
  Cells_Color(*InPriceSpread, 5, 1, 500, 2, vbWindowText);
  if (chart_.ShowFeeGrid) chart_.ShowFeeGrid();
  InPriceSpread->SetActiveCell(5, 2);
}

void frmPrice::pnlPDS_MouseUp(Qt::MouseButton button) {
  if (Setting_ElectronicPrescription().isEmpty()) return;
  if (button == Qt::RightButton) {
    mnu->popup(QCursor::pos());
    return;
  }
  if (button != Qt::LeftButton) return;
  // A left click switches the mode without touching ps.ini, unlike the menu entries 4 and 5, so
  // the next opening follows the stored condition again.
  Pds_ModeShow(pnlPDS_Bevel == 2 ? 1 : 2);
}

void frmPrice::mnuSub_Click(int index) {
  // The three entries are not an exclusive group, and choosing a ticked one would clear its own
  // tick. Setting all three each time leaves exactly one ticked.
  auto check = [&](int on) {
    for (int i = 3; i <= 5; ++i) mnuSub[size_t(i)]->setChecked(i == on);
  };
  switch (index) {
    case 0:
    case 1:
    case 9: {
      const QString caption = index == 9 ? QStringLiteral("전자처방전 도움말") : mnuSub[size_t(index)]->text();
      PdsSetup_Show(caption);
      return;
    }
    case 3:
      // Applies to the current prescription alone: nothing is written to ps.ini, while the next
      // two cases store their choice for later openings.
      check(3);
      Pds_ModeShow(2);
      return;
    case 4:
      Ini_Put(kPsIni, QStringLiteral("전자처방전"), QStringLiteral("송신조건"), QStringLiteral("일시적으로 송신중지"));
      check(4);
      Pds_ModeShow(2);
      return;
    case 5:
      Ini_Put(kPsIni, QStringLiteral("전자처방전"), QStringLiteral("송신조건"), QStringLiteral("전자처방전 송신"));
      check(5);
      Pds_ModeShow(1);
      return;
    case 7: {
      // The eight-digit date picks the database file and is also the key of the row, so shorter
      // input is filled up with zeros on the left.
      const QString date = QString::number(qint64(Val(MaskCb[0]->text()))).rightJustified(8, QLatin1Char('0'));
      const QString seq = Trim(MaskCb[1]->text());
      QString chtno, file, msg, found;
      // Opened for reading only. A database that cannot be opened leaves found empty and ends in
      // the same message as a number without a row.
      if (auto db = Database::Open(Ps_DbPath(date), Database::ReadOnly)) {
        Query q(*db, QStringLiteral("SELECT seq, chtno, PiFilenm, MsgID FROM pshead WHERE ymd = ? AND seq = ?"));
        q.BindAll({date, seq});
        if (q.Next()) {
          found = Trim(q.Value(0).toString());
          chtno = q.Value(1).toString();
          file = q.Value(2).toString();
          msg = q.Value(3).toString();
        }
      }
      if (found.isEmpty()) {
        Msg_Box(QStringLiteral("취소할 내역이 없습니다."), vbInformation, QStringLiteral("확인"));
        return;
      }
      Pds_Cancel(date, found, chtno, file, msg);
      return;
    }
    default:
      return;
  }
}

QString frmPrice::Rx_DaysMax() const {
  double most = 0;
  const Spread& g = *SpCb[0];
  for (int r = 1; r <= g.MaxRows(); ++r) {
    most = std::max(most, Val(g.GetText(r, 4)));
    // The row with 0 in column 17 ends the search but is itself still counted. Days of 3, 7 and 5
    // give "7", and an empty grid gives "0".
    if (Val(g.GetText(r, 17)) == 0) break;
  }
  return QString::number(most, 'g', 10);
}

void frmPrice::MaskCb_Change(int index) {
  if (Filling) return;
  if (index == 3) {
    Rx_DaysEdited = true;
    // Only turns the text red: with 3 calculated days, typing 5 marks the box, and so does
    // emptying it, which counts as 0. Typing 3 again leaves the colour as it is.
    if (Val(MaskCb[3]->text()) != Rx_Days) Text_Color(MaskCb[3], true);
  } else if (index == 4) {
    CareDays_Edited = true;
    if (Val(MaskCb[4]->text()) != CareDays_Calc) Text_Color(MaskCb[4], true);
  }
}

void frmPrice::MaskCb_KeyDown(int index, int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (!MaskCb[size_t(index)]->text().isEmpty()) return;
  if (index == 3) {
    // Writing the text runs MaskCb_Change, which may colour it red; the colour is therefore reset
    // after the text and not before.
    MaskCb[3]->setText(Rx_DaysMax());
    Text_Color(MaskCb[3], false);
  } else if (index == 4) {
    MaskCb[4]->setText(QString::number(CareDays_Calc));
    Text_Color(MaskCb[4], false);
  }
}

void frmPrice::SpCb_Change(int index, int col, int row) {
  if (index != 0 || col != 4) return;
  Spread& g = *SpCb[0];
  double a = Sp_GetCur(g, row, 4).ToDouble();
  const double b = Sp_GetCur(g, row, 17).ToDouble();
  // A row without reference days has nothing to compare with, so its colour and the total stay
  // untouched.
  if (b == 0) return;
  // Clearing the days brings the reference back: with 7 in column 17, an entry of 0 becomes 7 in
  // black, while 5 stays and turns red.
  if (a == 0) {
    Sp_SetText(g, row, 4, QString::number(b, 'g', 10));
    a = b;
  }
  g.SetRow(row);
  g.SetCol(4);
  g.SetForeColor(a == b ? vbBlack : vbRed);
  // Comes after the cell is corrected, since the longest prescription is read from the grid again.
  MaskCb[3]->setText(Rx_DaysMax());
}

void frmPrice::SpCb_RightClick(int) {
  const int top = Px(3210);
  // Opens the panel but never closes it, and keeps the window's height: in a short window the
  // panel gets only what is left there, down to 0.
  Pnl_Pharm->setGeometry(Px(90), top, Px(4920), std::max(0, height() - top - Px(550)));
  sp1View->setGeometry(sp1View->x(), sp1View->y(), sp1View->width(), std::max(0, Pnl_Pharm->height() - sp1View->y() - Px(100)));
  Pnl_Pharm->setVisible(true);
  SpmsView->setVisible(!!Pnl_Pharm->isHidden());
  Pnl_Pharm->raise();
}

void frmPrice::Amount_KeyPress(int ascii) {
  // Enter has set EchoReset and must not clear the caption itself; the next key does, so the
  // finished amount stays readable until then. From an empty caption the keys 1, 2, Backspace and
  // 5 leave "15".
  if (EchoReset && ascii != 13) {
    setWindowTitle(QString());
    EchoReset = false;
  }
  const QString caption = Trim(windowTitle());
  if (ascii == 8) {
    if (!caption.isEmpty()) setWindowTitle(caption.left(caption.size() - 1));
  } else if (ascii == 45 || (ascii >= 48 && ascii <= 57)) {
    setWindowTitle(caption + QChar(ascii));
  }
}

bool frmPrice::eventFilter(QObject* o, QEvent* e) {
  // The filter gets the events of the whole application. Those of other windows are told apart by
  // the test below, and a window being closed no longer acts on keys.
  if (unloaded_) return QDialog::eventFilter(o, e);
  auto* w = qobject_cast<QWidget*>(o);
  const bool mine = w && w->window() == this;
  if (e->type() == QEvent::KeyPress && mine) {
    auto* k = static_cast<QKeyEvent*>(e);
    // key preview: the window sees Insert and Esc before any control
    if (k->key() == Qt::Key_Insert) {
      Price_PrintSave();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      Price_SaveOnly();
      return true;
    }
    // A grid hands the key that opens its cell editor on to the editor: the same event, echoed once.
    if ((o == InPriceView || o == SpmsView || InPriceView->isAncestorOf(w) || SpmsView->isAncestorOf(w)) &&
        e != echoedPress_) {
      echoedPress_ = e;
      const QString t = k->text();
      // Backspace and Enter become the codes 8 and 13 that Amount_KeyPress expects. Keys that give
      // no single character, such as the arrows, become 0 and are not echoed.
      const int ascii = k->key() == Qt::Key_Backspace ? 8 : (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ? 13
                                                                                               : (t.size() == 1 ? t.at(0).unicode() : 0);
      if (ascii) Amount_KeyPress(ascii);
    }
    // The key is not swallowed here; the box still receives it after an empty field has been
    // refilled.
    for (int i = 0; i < 5; ++i)
      if (o == MaskCb[size_t(i)]) MaskCb_KeyDown(i, k->key());
  }
  // The stored address is only good for one keystroke: a later event may lie at the same address
  // and would be taken for the one already echoed.
  if (e->type() == QEvent::KeyRelease && mine) echoedPress_ = nullptr;
  // A label has no click signal of its own, so the release of the mouse button is caught here.
  if (o == pnlPDS && e->type() == QEvent::MouseButtonRelease) pnlPDS_MouseUp(static_cast<QMouseEvent*>(e)->button());
  if (o == Command1 && e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    Price_PrintOldReceipt();
    return true;
  }
  if (o == Command2 && e->type() == QEvent::FocusOut) {
    // Put off until the event loop runs again, because the control that gets the focus is not
    // settled while the old one is still losing it.
    QTimer::singleShot(0, this, [this] {
      if (QApplication::focusWidget() == SpmsView && SpmsView->focusPolicy() == Qt::NoFocus) InPriceView->setFocus();
    });
  }
  return QDialog::eventFilter(o, e);
}

void Price_Open(PriceChart& chart, QWidget* parent) {
  auto* w = new frmPrice(chart, parent);
  // The window deletes itself once closed, so the pointer must not be used after the modal call
  // returns.
  w->setAttribute(Qt::WA_DeleteOnClose);
  Show_Modal(w);
}

}  // namespace qel
