/*
 * Builds and checks insurance claims from within the chart window. The load button copies the
 * month's databases into the claim folder and fills the claim list from them; double-clicking a
 * row reads that statement's visits again, prices each through the chart's own grids and adds the
 * totals to the fee grid. The visits pass through shared globals (Calc_Mode, Visit_*, HangCnt,
 * Rec_Slip), so only one statement can be open at a time, guarded by Ask_OpenBusy. Open_Failed
 * collects the steps that failed and blocks printing. ChartClaimHost gives the list loader access
 * to the window's controls.
 */
#include "chart/claim_review.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "chart/claim_line.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/visit_calc.h"
#include "core/choice_dialogs.h"
#include "core/grid_helpers.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/frm_slipyb.h"
#include "fee/calc_state.h"
#include "fee/claim_conditions.h"
#include "fee/claim_list_loaders.h"
#include "fee/claim_open.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/hang_table.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/month_calendar.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "reception/wait_edit.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

const VbColor kLightYellow(0x80FFFF), kWhite(0xFFFFFF), kLightCyan(0xFFFF80);
// Widths in twips; SumPriceSpread_Click divides them by kTwips to get pixels and switches the fee
// grid between the two.
constexpr int kFeeNarrow = 5925, kFeeWide = 15215;

// Pads to two digits, 3 becoming "03", so that the days and page numbers built into record keys
// keep a fixed width.
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }


// Lets pending repaints and input run in the middle of a long action. User clicks are handled here
// too, so a caller must expect its handlers to be entered again and the combos to have changed
// afterwards.
void Events() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The texts of the whole order grid (formats stay).
void Order_ClearTexts(Spread& order) {
  // The row bound is limited to 32767 before the cast, because a larger count would not fit in
  // int16_t. An empty grid is skipped, as the block would have no cells.
  if (order.MaxRows() > 0 && order.MaxCols() > 0)
    Sp_ClearBlock(order, 1, 1, int16_t(std::min(order.MaxRows(), 32767)), int16_t(order.MaxCols()));
}

// The period globals from the week, year and month texts.
void Period_FromTexts(const QString& w, const QString& year, const QString& month) {
  // Year "2024", month "03" and week "0" give the period 20240301 to 20240331, Ask_PeriodYymm
  // "2403" and Ask_PeriodMonth "202403". Any other week takes its first day from characters 6-7
  // and its last day from characters 9-10 of the week text, so the combo's texts must keep those
  // positions.
  const QString yyyy = year.left(4), mm = month.left(2);
  Ask_Week = w.left(1);
  // An empty or missing week combo counts as the whole month.
  if (Ask_Week.isEmpty()) Ask_Week = QStringLiteral("0");
  if (Ask_Week != QLatin1String("0")) {
    Ask_PeriodFrom = yyyy + mm + w.mid(5, 2);
    Ask_PeriodTo = yyyy + mm + w.mid(8, 2);
  } else {
    Ask_PeriodFrom = yyyy + mm + QStringLiteral("01");
    Ask_PeriodTo = yyyy + mm + QStringLiteral("31");  // day 31 whatever the month's length
  }
  Ask_PeriodYymm = year.mid(2, 2) + mm;
  Ask_PeriodMonth = yyyy + mm;
}

}  // namespace

// --- the host --------------------------------------------------------------------------------

Spread* ChartClaimHost::ChoSpread(int index) { return index == 0 ? w_.ChoSpread[0] : nullptr; }
// This page has a single claim list, so any index other than 0 gives null and the caller has to
// check for it.
Spread* ChartClaimHost::ChoHapSp(int index) { return index == 0 ? w_.ChoHapSp[0] : nullptr; }
Spread* ChartClaimHost::TmpSp() { return w_.tmpSp; }
QString ChartClaimHost::AskComBo(int index) const {
  return index >= 0 && index < 4 && w_.AskComBo[size_t(index)] ? w_.AskComBo[size_t(index)]->currentText() : QString();
}
// Gives -1 for an index outside 0 to 3 or a combo that does not exist, the same value QComboBox
// uses for no selection.
int ChartClaimHost::AskComBo_ListIndex(int index) const {
  return index >= 0 && index < 4 && w_.AskComBo[size_t(index)] ? w_.AskComBo[size_t(index)]->currentIndex() : -1;
}
bool ChartClaimHost::chkGongje() const { return w_.chkGongje && w_.chkGongje->isChecked(); }
QString ChartClaimHost::Caption() const { return w_.windowTitle(); }
void ChartClaimHost::SetCaption(const QString& text) { w_.setWindowTitle(text); }

// The two digits at the start of an item are its code, and they are not always its position:
// "55.치과" stands at index 26.
const QStringList& AskDept_Items() {
  static const QStringList items = {
      "00.All",     "01.내과",     "02.신경과",     "03.정신과",     "04.일반외과",     "05.정형외과", "06.신경외과",
      "07.흉부외과", "08.성형외과", "09.마취과",     "10.산부인과",   "11.소아과",       "12.안과",     "13.이빈인후과",
      "14.피부과",   "15.비뇨기과", "16.영상의학과", "17.치료방사선과", "18.해부병리과", "19.임상병리과", "20.결핵과",
      "21.재활의학과", "22.핵의학과", "23.가정의학과", "24.응급의학과", "25.산업의학과", "55.치과"};
  return items;
}

// --- the page ----------------------------------------------------------------------------------

ClaimReview::ClaimReview(frmchart& w) : QObject(&w), w_(w), host_(w) {
  // ClaimReview_Of finds the page by this object name; with another name ClaimReview_Install would
  // create a second page and every click would be handled twice.
  setObjectName(QStringLiteral("ClaimReview"));
  AskList_LoadersInstall();
  QWidget* page = w.ChoSpreadView[0] ? w.ChoSpreadView[0]->parentWidget() : nullptr;
  AskCom = w.AskCom;
  if (AskCom) {
    AskCom->setText(QStringLiteral("청구 List"));
    AskCom->installEventFilter(this);
    connect(AskCom, &QPushButton::clicked, this, [this] { AskCom_Click(); });
  }
  if (page) {
    SSPanel1 = new QLabel(page);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setAutoFillBackground(true);
    SSPanel1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    SSPanel1->hide();
  }
  for (int i = 0; i < 4; ++i)
    if (QComboBox* c = w.AskComBo[size_t(i)])
      connect(c, &QComboBox::currentIndexChanged, this, [this, i](int) {
        // filling_ is set while code refills or resets a combo. Without this test those changes
        // would run the handlers as if the user had made them.
        if (!filling_) AskComBo_Click(i);
      });
  if (QComboBox* c = w.CmbWeek[0])
    connect(c, &QComboBox::currentIndexChanged, this, [this](int) {
      if (!filling_) CmbWeek_Click(0);
    });
  if (Spread* g = w.ChoSpread[0]) {
    connect(g, &Spread::DblClick, this, [this](int col, int row) { ChoSpread_DblClick(0, col, row); });
    connect(g, &Spread::RightClick, this,
            [this](int type, int col, int row, int, int) { ChoSpread_RightClick(0, type, col, row); });
  }
  if (Spread* g = w.SumPriceSpread) {
    connect(g, &Spread::Click, this, [this](int col, int row) { SumPriceSpread_Click(col, row); });
    connect(g, &Spread::RightClick, this,
            [this](int type, int col, int row, int, int) { SumPriceSpread_RightClick(type, col, row); });
  }
  if (Spread* g = w.ErrSpread) {
    connect(g, &Spread::DblClick, this, [this](int col, int row) { ErrSpread_DblClick(col, row); });
    connect(g, &Spread::RightClick, this,
            [this](int type, int col, int row, int, int) { ErrSpread_RightClick(type, col, row); });
  }
}

ClaimReview::~ClaimReview() = default;

ClaimReview* ClaimReview_Of(frmchart& w) { return w.findChild<ClaimReview*>(QStringLiteral("ClaimReview")); }

void ClaimReview_Install(frmchart& w) {
  // The new object is not stored here, since its constructor hands it to the window as a child.
  if (!ClaimReview_Of(w)) new ClaimReview(w);
}

// The right button of the load button: QPushButton reports only the left one.
bool ClaimReview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == AskCom && event->type() == QEvent::MouseButtonPress) {
    auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() == Qt::RightButton) {
      AskCom_MouseDown(2);
      // Returning true ends the event here, so the button itself never sees the right press.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void ClaimReview::Lists_Fill() {
  // Clearing and filling a combo changes its current index, so the handlers stay silent until all
  // the lists stand.
  filling_ = true;
  QComboBox* dept = w_.AskComBo[0];
  QComboBox* kind = w_.AskComBo[1];
  if (dept) {
    dept->clear();
    dept->addItems(AskDept_Items());
    Select(dept, 0);
  }
  if (kind) {
    kind->clear();
    kind->addItems(AskList_KindItems());
    Select(kind, 4);
  }
  // The week list depends on the year and month shown, so those two combos must have been filled
  // before this is called.
  if (w_.AskComBo[2] && w_.AskComBo[3] && w_.CmbWeek[0])
    Fill_WeekCombo(w_.AskComBo[2]->currentText().left(4), w_.AskComBo[3]->currentText().left(2), w_.CmbWeek[0]);
  filling_ = false;
  // The usage dialog lists every condition code.
  Condition_List();
  Site_List = Cond_Codes;
}

QString ClaimReview::Ask_Folder() const { return Setting_ClaimFolder(); }

// Gives the yymm part of the monthly file names: year "2024" and month "03" become "2403".
QString ClaimReview::Page_Yymm() const { return host_.AskComBo(2).mid(2, 2) + host_.AskComBo(3).left(2); }

// Copies the combos into the period globals. The switches are cleared only on request, so that a
// second call in the same load can refresh the period alone.
void ClaimReview::AskPeriod_Set(bool resetSwitches) {
  // The chart's elements never change: week 0, year 2, month 3.
  Period_FromTexts(w_.CmbWeek[0] ? w_.CmbWeek[0]->currentText() : QString(), host_.AskComBo(2), host_.AskComBo(3));
  if (resetSwitches) {
    Append_Filter = false;
    Append_Partial = false;
    Append_Select = false;
    Calc_NoTotals = false;
    Calc_ClaimFilter = false;
  }
}

// The copy in the claim folder is refreshed when its time differs from the source's. The source may
// be open at other workstations: it is read through the backup API, never as a plain file.
bool ClaimReview::Copy_IfChanged(const QString& src, const QString& dst) {
  const QFileInfo from(Path_Local(src)), to(Path_Local(dst));
  // Equal times count as an unchanged copy, and nothing further is looked at.
  if (File_SameTime(src, dst)) return true;
  // The claim folder is never created here; a missing folder or a missing source is reported as
  // failure.
  if (!from.exists() || !QFileInfo(to.absolutePath()).isDir()) return false;
  if (!Db_BackupCopy(src, dst)) return false;
  // The copy takes over the source's time. Without this step the two times would differ at the
  // next load and the whole database would be copied again.
  File_KeepTime(src, dst);
  return true;
}

// Empties the list, refreshes the claim folder's copies of the chart, fee and, where needed,
// prescription databases, then loads the list. A failed copy ends the load with a message, and the
// list stays empty.
void ClaimReview::AskCom_Click() {
  if (Spread* list = w_.ChoSpread[0]) list->SetMaxRows(0);
  AskIdx_Init();
  AskPeriod_Set(true);
  const QString folder = Ask_Folder();
  const QString yymm = Page_Yymm();
  const QString bare = folder + QStringLiteral("\\ch") + yymm;
  // Removes a file named like the month's database but without its extension. isFile() leaves a
  // folder of that name alone.
  if (QFileInfo(Path_Local(bare)).isFile()) QFile::remove(Path_Local(bare));

  const bool chartOk = Copy_IfChanged(Setting_ChartDb() + yymm + QStringLiteral(".mdb"), bare + QStringLiteral(".mdb"));
  Events();
  if (!chartOk) {
    Msg_Box(QStringLiteral("청구전용 디렉토리가 없거나 청구용 마스터화일이 없습니다."));
    return;
  }
  if (!Copy_IfChanged(Db_Medi + QStringLiteral(".mdb"), folder + QStringLiteral("\\medi.mdb"))) {
    Msg_Box(QStringLiteral("청구전용 디렉토리가 없거나 청구용 수가자료화일이 없습니다."));
    return;
  }
  Events();
  // With a setting of 2 the prescription database is not copied at all.
  if (int(Val(Setting_DrugSeparation().left(2))) != 2) {
    const QString ps = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
    const bool ok = Copy_IfChanged(ps, folder + QStringLiteral("\\ps") + yymm + QStringLiteral(".mdb"));
    Events();
    // A month without a prescription database is normal; only a source that exists and could not
    // be copied stops the load.
    if (!ok && File_Exists(ps)) {
      Msg_Box(QStringLiteral("청구전용 디렉토리가 없거나 청구용 마스터화일이 없습니다."));
      return;
    }
  }
  // Events() has run since the first call, so the combos are read again. The switches keep the
  // values they have.
  AskPeriod_Set(false);
  Ask_YYMM = Ask_PeriodMonth;
  AskList_Load(host_, 0, 0, 1, 2, 3);
}

// Brings back a list saved earlier. The file name is built from the folder and month in the same
// way as in ChoSpread_RightClick, which writes it; both must change together.
void ClaimReview::AskCom_MouseDown(int button) {
  if (button != 2) return;
  const QString file = Ask_Folder() + QStringLiteral("\\ask") + Page_Yymm() + QStringLiteral(".ss2");
  if (!File_Exists(file)) {
    Msg_Box(QStringLiteral("저장된 청구리스트가 없습니다.\r\n(") + file + QStringLiteral(")"), vbExclamation, QStringLiteral("확인"));
    return;
  }
  const QString kept = w_.windowTitle();
  // The button is disabled while the file loads because Events() would otherwise let a second
  // click start another load.
  if (AskCom) AskCom->setEnabled(false);
  w_.setWindowTitle(kept + QStringLiteral("청구리스트 Loading....."));
  Events();
  if (Spread* list = w_.ChoSpread[0]) Template_ReloadTold(*list, file);
  if (AskCom) AskCom->setEnabled(true);
  w_.setWindowTitle(kept);
}

void ClaimReview::AskComBo_Click(int index) {
  QComboBox* week = w_.CmbWeek[0];
  if (index == 1) {
    // a kind that is not claimed by week takes the month, as a change of the week does
    CmbWeek_Click(0);
  } else if (index == 2 || index == 3) {
    filling_ = true;
    // Other months have other weeks, so the list is rebuilt. filling_ keeps the rebuild from being
    // checked as a week chosen by the user.
    if (week) Fill_WeekCombo(host_.AskComBo(2).left(4), host_.AskComBo(3).left(2), week);
    filling_ = false;
  }
}

void ClaimReview::CmbWeek_Click(int index) {
  QComboBox* week = index == 0 ? w_.CmbWeek[0] : nullptr;
  if (!week || !w_.AskComBo[1]) return;
  // Kinds at index 5 and above are claimed by month only. Choosing a week for them, or choosing
  // such a kind while a week is set, puts the week combo back to its first entry.
  if (w_.AskComBo[1]->currentIndex() >= 5 && week->currentIndex() > 0) {
    Msg_Box(QStringLiteral("주단위 청구 대상이 아닙니다 !\n\n월단위 통합 청구로 변경합니다."), vbOKOnly,
            QStringLiteral("에러.."));
    filling_ = true;
    week->setCurrentIndex(0);
    filling_ = false;
  }
}

// --- opening a statement ---------------------------------------------------------------------

void ClaimReview::Row_Toggle(int row) {
  Spread& list = *w_.ChoSpread[0];
  list.SetRow(row);
  list.SetCol(1);
  const bool yellow = list.BackColor() == kLightYellow;
  list.SetCol(-1);
  list.SetBackColor(yellow ? kWhite : kLightYellow);
}

void ClaimReview::Step_Failed(const QString& step) {
  // Each step is named once however often it fails, so thirty unreadable fee lines still give one
  // entry in the message.
  if (!Open_Failed.contains(step)) Open_Failed << step;
}

bool ClaimReview::Open_FirstVisit(const QString& chartNo, const QString& date) {
  // Asked before either mask is changed, so a refusal leaves the open visit as it was.
  if (!w_.ChtMask_GotFocus(0)) return false;  // the doctor kept the open visit's unsaved work
  Events();
  // Number and date must both stand in the masks before the Return key is passed on, since that
  // key handler opens the visit as if the user had typed it.
  w_.ChtMask[0]->SetText(chartNo);
  w_.ChtMask[1]->SetText(date);
  Events();
  w_.ChtMask_KeyDown(0, vbKeyReturn);
  Events();
  w_.ChtDis_Load();
  return true;
}

// Writes the non-empty texts of the visit's record below the given row and returns the last row
// used, so the caller can go on from there. Starting from row 1, two texts fill rows 2 and 3 and 3
// is returned.
int ClaimReview::Present_Lines(const QString& chartDb, const QString& key, int row) {
  Spread& order = *w_.ChtSp[ChtGrid::Order];
  if (!Find_Data(37, key, chartDb, 1)) {
    // A visit without such a record is normal; only a database error counts as a failed step.
    if (Data_Err.Failed()) Step_Failed(QStringLiteral("present"));
    return row;
  }
  for (int n = 1; n <= 30; ++n) {
    const QString pre = Trim(Rec_Present.pre[n]);
    if (pre.isEmpty()) continue;
    ++row;
    if (order.MaxRows() < row) order.SetMaxRows(row);
    order.SetText(row, 2, pre);
  }
  return row;
}

void ClaimReview::Set_Classes(const QList<int16_t>& gb, int16_t gb6) {
  // The stored classes first, so that the combos' change does not reload the diagnoses.
  for (int i = 0; i < gb.size() && i < 4; ++i) w_.Gb_Saved[size_t(i)] = gb[i];
  if (gb.size() >= 4) w_.Gb_Saved[5] = gb6;
  for (int i = 0; i < gb.size() && i < 4; ++i) Select(w_.ChtComBo[size_t(i)], gb[i]);
  if (gb.size() >= 4) Select(w_.ChtComBo[5], gb6);
}

// Adds a text without an amount to the fee grid. SumPrice_AddLine is given Calc_Mode 3 for the
// call, and the mode is 0 afterwards, so this must not be used in the middle of a visit's pricing.
void ClaimReview::Add_Memo(const QString& text) {
  ChartFeeWindow win(w_);
  auto add = [&](const QString& name) {
    Hang_Code = QStringLiteral("MO");
    Calc_Mode = 3;
    QString code;
    SumPrice_AddLine(win, 0, 0, code, QString(), name, Currency(), 0, 0, 0, QString(), 0, 0, QString(), QString(),
                     QString());
    Calc_Mode = 0;
  };
  // The length is counted in bytes, as Korean letters take two. A text of 60 bytes stays on one
  // line; from 61 bytes on it is split after byte 54, and the second line is indented by three
  // blanks.
  if (Str_ByteLen(text) >= 61) {
    add(Str_CutByte(text, 54));
    add(QStringLiteral("   ") + Str_MidByte(text, 55, 0));
  } else {
    add(text);
  }
}

// Opens the statement of one list row: clears the totals, lets Open_PerDay or Open_PerVisit price
// the visits, sorts and sums the lines, then shows the fee grid. The range print calls it for
// every row and reads Open_Failed afterwards to learn whether the totals can be used.
void ClaimReview::ChoSpread_DblClick(int index, int /*col*/, int row) {
  if (index != 0 || !w_.ChoSpread[0] || row < 1) return;
  Spread& list = *w_.ChoSpread[0];
  const QString cat = Trim(list.GetText(row, AskCol::Category));
  if (cat.isEmpty()) return;
  Row_Toggle(row);
  // Events() runs during the work, so another double-click can arrive before this one has ended.
  // Every return below has to clear the flag, or no statement could be opened again.
  if (Ask_OpenBusy) return;
  Ask_OpenBusy = true;
  if (w_.SSMonth1) w_.SSMonth1->SelectedDays_RemoveFirst();
  Open_Failed.clear();
  Calc_Mode = 9;
  ChartFeeWindow win(w_);
  // The statement's header, day and sum rows lie below the rows of a visit's fee lines.
  if (w_.SumPriceSpread && w_.SumPriceSpread->MaxRows() < SumPrice_Rows) w_.SumPriceSpread->SetMaxRows(SumPrice_Rows);
  // The totals of the previous statement are dropped before the first visit, because each visit
  // only adds to them.
  Calc_Reset(win);
  Ask_VisitDays.fill(0);
  Ask_DayFlag.fill(0);
  HangCntSum.fill(0);
  Ask_Row = row;
  Visit_Claim.YulYek = int(Val(list.GetText(row, AskCol::CoPayType).left(2)));
  // Without visit days there is nothing to price; the busy flag and the mode are put back before
  // leaving.
  if (Trim(list.GetText(row, AskCol::Days)).isEmpty()) {
    Ask_OpenBusy = false;
    Calc_Mode = 0;
    return;
  }
  Stmt_StartDate = Trim(list.GetText(row, AskCol::PeriodFrom));
  Stmt_EndDate = Trim(list.GetText(row, AskCol::PeriodTo));
  Hang_Force1 = cat.startsWith(QLatin1Char('8')) && Run_Part == QStringLiteral("진료");
  // The category decides the way of reading. "21" goes day by day; "20" (second digit 0), "71"
  // (first digit above 3) and "31" go visit by visit.
  const bool perVisit = cat.mid(1, 1) == QLatin1String("0") || Val(cat.left(1)) > 3 || cat.startsWith(QLatin1String("31"));
  Visit_Count = 0;
  if (perVisit) Open_PerVisit(row);
  else Open_PerDay(row);
  const int16_t visits = Visit_Count;
  // "kept" is set only when the first visit was refused, with the count put back to 0. It is not a
  // failure, so the list is cleared and no message follows.
  if (!Visit_Count && !Open_Failed.isEmpty() && Open_Failed.first() == QLatin1String("kept")) {
    // The doctor kept the open visit: nothing was opened.
    Open_Failed.clear();
    Ask_OpenBusy = false;
    Calc_Mode = 0;
    return;
  }

  SumPrice_Sort(win);
  Visit_Jumin = Trim(Rec_Person.Id);
  QString start = Stmt_StartDate.left(8);
  DbError err;
  if (!AskSumPrice_Hap(win, start, visits, Visit_Gb1, w_.ChtMask[0]->Text(), &err)) Step_Failed(QStringLiteral("합계"));
  // The sum step runs between the two sorts, so lines it added are put in order as well when
  // Hang_Force1 is set.
  if (Hang_Force1) SumPrice_Sort(win);
  if (w_.SumPriceSpread) w_.SumPriceSpread->SetText(113, 2, list.GetText(row, AskCol::Count));
  Events();
  // The flag holds for one opening: it is used up here, and the next statement is shown again.
  if (Ask_NoShow) {
    Ask_NoShow = false;
  } else if (SpreadView* v = SumView()) {
    // the fee grid lies on the "Remark" page
    if (w_.ChtTab[1]) w_.ChtTab[1]->setCurrentIndex(frmchart::Tab1_Remark);
    v->show();
    v->raise();
  }
  Calc_Mode = 0;
  if (w_.SSMonth1) {
    // The date mask was last set from the last page read, so the calendar goes to that visit. A
    // date that cannot be read leaves the calendar where it is.
    const QDate shown = QDate::fromString(Trim(w_.ChtMask[1]->Text()), QStringLiteral("yyyyMMdd"));
    if (shown.isValid()) w_.SSMonth1->SetDate(shown);
    w_.SSMonth1->SelectedDays_RemoveFirst();
  }
  SimyaTime_Load(*w_.ChtSp[ChtGrid::Order], w_.ChtMask[0]->Text(), w_.ChtMask[1]->Text());
  // Open_Failed is not cleared after the message. SumPriceSpread_RightClick looks at it later and
  // refuses to print until another statement has been opened.
  if (!Open_Failed.isEmpty()) {
    // The totals stand on what could be read: the statement is marked and never printed as correct.
    list.SetRow(row);
    list.SetCol(AskCol::Category);
    list.SetForeColor(VbColor(0x0000C0));
    if (w_.SumPriceSpread) w_.SumPriceSpread->SetText(1, 1, QStringLiteral("미완료"));
    Msg_Box(QStringLiteral("명세서를 끝까지 계산하지 못했습니다: ") + Open_Failed.join(QStringLiteral(", ")) +
                QStringLiteral("\n합계가 정확하지 않습니다."),
            vbInformation, QStringLiteral("확인"));
  }
  Ask_OpenBusy = false;
}

// Prices a statement whose visits all lie in the month chosen on the page, in day order, reading
// slips and fee data from the copies in the claim folder.
void ClaimReview::Open_PerDay(int row) {
  Spread& list = *w_.ChoSpread[0];
  Spread& order = *w_.ChtSp[ChtGrid::Order];
  ChartFeeWindow win(w_);
  const QString yyyy = host_.AskComBo(2).left(4), mm = host_.AskComBo(3).left(2);
  const QString chartNo = Trim(list.GetText(row, AskCol::ChartNo));
  const QString copy = Ask_Folder() + QStringLiteral("\\ch") + Page_Yymm();
  const QString medi = Ask_Folder() + QStringLiteral("\\medi.mdb");
  QStringList pages, days;
  Text_Divide(list.GetText(row, AskCol::Tn1), QStringLiteral(","), pages);
  Text_Divide(list.GetText(row, AskCol::Days), QStringLiteral(","), days);
  // The two columns run side by side. Days "03,15" with pages "1,2" gives pageCount[3] = 1,
  // pageCount[15] = 2 and lastDay = 15. Entries outside 1 to 31 are skipped, since they would
  // index past the arrays.
  std::array<int, 32> pageCount{};
  int lastDay = 0;
  QStringList quoted;
  for (int k = 0; k < days.size(); ++k) {
    const QString item = Trim(days[k]);
    if (item.isEmpty()) continue;
    // A full date gives only its last two digits; year and month come from the combos.
    const int d = int(Val(item.size() == 8 ? item.right(2) : item));
    if (d < 1 || d > 31) continue;
    Ask_VisitDays[size_t(d)] = 1;
    // value(k) gives an empty text when the page list is the shorter one, and the day then has no
    // pages to read.
    pageCount[size_t(d)] = int(Val(pages.value(k)));
    lastDay = d;
    quoted << QStringLiteral("'") + yyyy + mm + Two(d) + QStringLiteral("'");
  }
  Stmt_DateList = quoted.join(QLatin1Char(','));
  Room_DaysDone = 0;
  Ask_RxDayAdd = 0;
  for (int d = 1; d <= 31; ++d) {
    if (Ask_VisitDays[size_t(d)] != 1) continue;
    const QString date = yyyy + mm + Two(d);
    const QString key = date + chartNo;
    Order_ClearTexts(order);
    ++Visit_Count;
    w_.setWindowTitle(w_.Caption_Patient.isEmpty() ? QStringLiteral("Qel_Chart") : w_.Caption_Patient);
    // Only the first visit is opened through the chart, which brings up the patient. The later
    // ones just replace the texts of the order grid.
    if (Visit_Count == 1) {
      if (!Open_FirstVisit(chartNo, date)) {
        Visit_Count = 0;
        Open_Failed = {QStringLiteral("kept")};
        return;
      }
      Stmt_FirstDate = date;
      // Opening the visit can fill the order grid by itself, so it is emptied once more before the
      // slip lines are written.
      Order_ClearTexts(order);
    }
    // Row 1 is kept for the DefDay text; Present_Lines and the slip lines start at row 2.
    int r = 1;
    if (d == lastDay) r = Present_Lines(copy + QStringLiteral(".mdb"), key, r);
    for (int n = 1; n <= pageCount[size_t(d)]; ++n) {
      // The key is date, chart number, "^" and the page number, so page 2 ends in "^02". A page
      // that is not found ends the visit; it is a failure only when the database reported an
      // error.
      if (!Find_Data(35, key + QStringLiteral("^") + Two(n), copy + QStringLiteral(".mdb"), 1)) {
        if (Data_Err.Failed()) Step_Failed(QStringLiteral("slip ") + date);
        break;
      }
      // A copy is kept because Rec_Slip is a global that a later lookup can overwrite while this
      // page is still in use.
      const SlipRecord page = Rec_Slip;
      // Dates are stored as yyyymmdd, so comparing them as text gives their order in time. Pages
      // before 20080401 take 0 for the sixth class.
      const int16_t gb6 = page.YMD >= QLatin1String("20080401") ? page.gb[6] : int16_t(0);
      const QList<int16_t> gb{page.gb[1], page.gb[2], page.gb[3], page.gb[4]};
      if (n == 1) {
        Ask_HeadLoad(win, 1, page);
        order.SetText(1, 2, Trim(page.DefDay));
        Visit_DefDay = Trim(page.DefDay);
        Set_Classes(gb, gb6);
      }
      for (int l = 1; l <= 30; ++l) {
        // Empty lines are passed over before r is raised, so the order grid has no gaps.
        if (Trim(page.Ln[l].code).isEmpty()) continue;
        if (!AskLine_Fill(order, ++r, page, l, date, medi)) Step_Failed(QStringLiteral("medi"));
      }
      w_.ChtMask[1]->SetText(Trim(page.YMD));
      Set_Classes(gb, gb6);
    }
    // The order of these steps matters: the lines are gathered from the grid, the visit is
    // prepared from them, and only then is it priced. Visit_Prepare must come before the test of
    // Visit_LinesLeft.
    ChtSp_Gather(win);
    if (!Visit_Prepare(date)) Step_Failed(QStringLiteral("처방 ") + date);
    Calc_Mode = 3;
    Sel_Code = w_.ChtMask[0]->Text();
    Visit_Code = Sel_Code;
    QString priced = date;
    if (Visit_LinesLeft == 0)
      SumPrice_Calc(win, priced, Stmt_FirstDate, Visit_Gb1, Visit_Gb2, Visit_Gb3, Visit_DefDay, Visit_Gb4);
    Events();
    Calc_Mode = 0;
    // HangCnt holds one visit and HangCntSum the statement. Without the reset each visit would be
    // added again with every later one.
    for (int c = 0; c <= Hang_MaxIndex; ++c) {
      HangCntSum[size_t(c)] = int16_t(HangCntSum[size_t(c)] + HangCnt[size_t(c)]);
      HangCnt[size_t(c)] = 0;
    }
    // Counts the visits that were priced without a drug line.
    if (!Calc_DrugLine) ++Ask_RxDayAdd;
  }
}

// Prices a statement visit by visit. Its dates can lie in several months, so each slip is read
// from the file of its own month; only the fee data and the Present_Lines texts come from the
// claim folder.
void ClaimReview::Open_PerVisit(int row) {
  Spread& list = *w_.ChoSpread[0];
  Spread& order = *w_.ChtSp[ChtGrid::Order];
  Spread* sum = w_.SumPriceSpread;
  ChartFeeWindow win(w_);
  const QString yyyy = host_.AskComBo(2).left(4), mm = host_.AskComBo(3).left(2);
  const QString chartNo = Trim(list.GetText(row, AskCol::ChartNo));
  const QString copy = Ask_Folder() + QStringLiteral("\\ch") + Page_Yymm() + QStringLiteral(".mdb");
  const QString medi = Ask_Folder() + QStringLiteral("\\medi.mdb");
  const QString cat = Trim(list.GetText(row, AskCol::Category));
  w_.setWindowTitle(w_.Caption_Patient.isEmpty() ? QStringLiteral("Qel_Chart") : w_.Caption_Patient);
  Room_DaysDone = 0;
  // The admission date of the visit before, empty at the start; it is compared further down to
  // tell whether a stay goes on.
  QString keptAdmission;

  // The visits of column 11: dates, or days of the claim month; the loop ends when fewer than eight
  // characters of the list remain after the first visit.
  const QString all = list.GetText(row, AskCol::Days);
  QStringList dates;
  int pos = 0;
  for (const QString& raw : all.split(QLatin1Char(','))) {
    const QString rest = all.mid(pos);
    // pos moves past the item and its comma: in "20240305,20240312" the second date starts at 9
    // with eight characters left, so it is taken. A trailing comma would leave nothing and end the
    // loop.
    pos += int(raw.size()) + 1;
    if (!dates.isEmpty() && rest.size() < 8) break;
    const QString item = Trim(raw);
    if (item.isEmpty()) continue;
    dates << (item.size() == 8 ? item : yyyy + mm + Two(int(Val(item))));
  }
  for (int v = 0; v < dates.size(); ++v) {
    const QString date = dates[v];
    ++Visit_Count;
    if (v == 0) {
      if (!Open_FirstVisit(chartNo, date)) {
        Visit_Count = 0;
        Open_Failed = {QStringLiteral("kept")};
        return;
      }
      Stmt_FirstDate = date;
      if (sum) sum->SetText(114, 2, date);
    }
    Order_ClearTexts(order);
    // The path comes from the visit's date and not from the month on the page, because a full date
    // may belong to another month.
    const QString live = Month_Path(date);
    const QString key = date + chartNo;
    int r = 1;
    // These texts belong to the last visit, so its slip lines start below them while the lines of
    // the other visits start at row 2.
    if (v == dates.size() - 1) r = Present_Lines(copy, key, r);
    for (int n = 1; n <= 20; ++n) {
      if (!Find_Data(35, key + QStringLiteral("^") + Two(n), live, 1)) {
        if (Data_Err.Failed()) Step_Failed(QStringLiteral("slip ") + date);
        break;
      }
      const SlipRecord page = Rec_Slip;
      const int16_t gb6 = page.YMD >= QLatin1String("20080401") ? page.gb[6] : int16_t(0);
      const QList<int16_t> gb{page.gb[1], page.gb[2], page.gb[3], page.gb[4]};
      if (n == 1) {
        // Rows 100 to 112 hold the statement's header, out of the way of the fee lines. Each
        // visit's first page writes them again, so the last visit's values remain.
        // SumPriceSpread_RightClick reads row 101 back as the kind of form to print.
        if (sum) {
          const int16_t g1 = page.gb[1];
          sum->SetText(100, 2, Trim(page.Johap));
          sum->SetText(101, 2, QString::number(page.Johap_Bun));
          sum->SetText(103, 2, page.Boho_Sung);
          sum->SetText(104, 2, page.PNm);
          // Groups the first class into three: 2 and 8 give "1"; 3, 4, 5, 9, 10 and 11 give "2";
          // the rest give "0". A page with class 4 therefore writes "2".
          sum->SetText(105, 2, (g1 == 2 || g1 == 8) ? QStringLiteral("1")
                               : (g1 == 3 || g1 == 4 || g1 == 5 || g1 == 9 || g1 == 10 || g1 == 11) ? QStringLiteral("2")
                                                                                                    : QStringLiteral("0"));
          sum->SetText(106, 2, page.Nm);
          sum->SetText(107, 2, page.Jumin);
          sum->SetText(108, 2, QString::number(page.Ga));
          sum->SetText(109, 2, QString::number(g1));
          sum->SetText(110, 2, QString::number(page.YulYek));
          sum->SetText(111, 2, page.code);
          sum->SetText(112, 2, Trim(list.GetText(row, AskCol::InDate)));
        }
        QString ymd = Dashed(page.YMD);
        int32_t days = 0;
        // The Visit_ globals must be set before SumPrice_Calc, which is handed several of them.
        // Only the first page sets them, so one visit is priced under one set of classes.
        Visit_AgeText = Age_Text(ymd, Trim(page.Jumin), page.gb[3], days);
        Visit_Code = Trim(page.code);
        Visit_Gb1 = page.gb[1];
        Visit_Gb2 = page.gb[2];
        Visit_Gb3 = page.gb[3];
        Visit_Gb4 = page.gb[4];
        Visit_Gb5 = page.gb[5];
        Visit_Gb6 = gb6;
        order.SetText(1, 2, Trim(page.DefDay));
        Visit_DefDay = Trim(page.DefDay);
        for (int i = 0; i < 3; ++i) {
          w_.Gb_Saved[size_t(i)] = gb[i];
          Select(w_.ChtComBo[size_t(i)], gb[i]);
        }
      }
      for (int l = 1; l <= 30; ++l) {
        if (Trim(page.Ln[l].code).isEmpty()) continue;
        if (!AskLine_Fill(order, ++r, page, l, date, medi)) Step_Failed(QStringLiteral("medi"));
      }
      w_.ChtMask[1]->SetText(Trim(page.YMD));
      Set_Classes(gb, gb6);
    }
    ChtSp_Gather(win);
    if (!Visit_Prepare(date)) Step_Failed(QStringLiteral("처방 ") + date);
    Calc_Mode = 3;
    IpInf_FindInGrid(win, w_.ChtMask[1]->Text());
    // Brings dates longer than eight characters to the plain form, so that two spellings of the
    // same day are not taken for two admissions.
    auto plain = [](const QString& d) { return d.size() > 8 ? Date_Plain(d) : d; };
    keptAdmission = plain(keptAdmission);
    IpInf_Inil = plain(IpInf_Inil);
    // Room_DaysDone carries on over visits of the same admission and starts again at 0 when the
    // admission date changes.
    if (keptAdmission != IpInf_Inil) Room_DaysDone = 0;
    keptAdmission = IpInf_Inil;
    Sel_Code = w_.ChtMask[0]->Text();
    Visit_Code = Sel_Code;
    QString priced = date;
    if (Visit_LinesLeft == 0)
      SumPrice_Calc(win, priced, keptAdmission, Visit_Gb1, Visit_Gb2, Visit_Gb3, Visit_DefDay, Visit_Gb4);
    Calc_Mode = 0;
    for (int c = 0; c <= Hang_MaxIndex; ++c) {
      HangCntSum[size_t(c)] = int16_t(HangCntSum[size_t(c)] + HangCnt[size_t(c)]);
      HangCnt[size_t(c)] = 0;
    }
  }

  // Memo lines of the visit dates by month (car insurance and industrial accident).
  if (cat.startsWith(QLatin1String("71")) || cat.startsWith(QLatin1String("81"))) {
    QStringList items;
    Text_Divide(all, QStringLiteral(","), items);
    // Consecutive dates of one month share a line: 20240305, 20240312 and 20240402 give
    // "2024/03내원: 05,12" and "2024/04내원: 02". The line is written when the month changes, and the
    // last one after the loop.
    QString month, text;
    for (const QString& raw : items) {
      const QString item = Trim(raw);
      if (item.isEmpty()) continue;
      const QString d = item.size() == 8 ? item : yyyy + mm + Two(int(Val(item)));
      const QString m = d.left(6);
      if (m != month) {
        if (!text.isEmpty()) Add_Memo(text);
        month = m;
        text = d.left(4) + QStringLiteral("/") + d.mid(4, 2) + QStringLiteral("내원: ") + d.right(2);
      } else {
        text += QStringLiteral(",") + d.right(2);
      }
    }
    if (!text.isEmpty()) Add_Memo(text);
  }
  // Diagnosis memo lines of car-insurance statements.
  if (cat.startsWith(QLatin1Char('7'))) {
    Spread& dis = *w_.ChtSp[ChtGrid::Dis];
    // Empty rows of the diagnosis grid are left out; the others are written as the name from
    // column 2 followed by column 1 in brackets.
    for (int r = 7; r <= 12; ++r) {
      const QString name = dis.GetText(r, 2);
      if (Trim(name).isEmpty()) continue;
      Add_Memo(name + QStringLiteral("(") + dis.GetText(r, 1) + QStringLiteral(")"));
    }
  }
}

// --- mouse actions --------------------------------------------------------------------------------

SpreadView* ClaimReview::SumView() const { return w_.findChild<SpreadView*>(QStringLiteral("SumPriceSpread")); }

// Click type 1 on the header row saves the list, and on a row's number opens the patient's last
// visit in the chart. Type 2 calculates the statement without bringing up the fee grid. Type 0
// shows the row's diagnosis and averages in the small panel.
void ClaimReview::ChoSpread_RightClick(int index, int clickType, int col, int row) {
  if (index != 0 || !w_.ChoSpread[0]) return;
  Spread& list = *w_.ChoSpread[0];
  if (SSPanel1) SSPanel1->move(SSPanel1->x(), 3210 / kTwips);
  if (clickType == 1) {
    if (row == 0) {
      if (Msg_Box(QStringLiteral("청구리스트를 저장할까요?"), vbOKCancel + vbQuestion) == vbOK)
        list.SaveToFile(Ask_Folder() + QStringLiteral("\\ask") + Page_Yymm() + QStringLiteral(".ss2"));
    } else if (col == 0 && row >= 1) {
      Row_Toggle(row);
      list.SetActiveCell(row, 0);
      const QString chartNo = Trim(list.GetText(row, AskCol::ChartNo));
      if (!chartNo.isEmpty()) {
        const QString days = list.GetText(row, AskCol::Days);
        // Short day lists are told by a comma in third place or by being two characters long. With
        // 2024 and 03 on the page "03,15" gives 20240315; a list of full dates gives its last
        // eight characters.
        const QString last = (days.mid(2, 1) == QLatin1String(",") || Trim(days).size() == 2)
                                 ? host_.AskComBo(2).left(4) + host_.AskComBo(3).left(2) + days.right(2)
                                 : days.right(8);
        w_.Open_ChartNo(chartNo, last);
      }
    }
    if (SSPanel1) SSPanel1->hide();
  } else if (clickType == 2) {
    // Must be set before the call, as ChoSpread_DblClick reads it when the totals are done and
    // clears it.
    Ask_NoShow = true;
    ChoSpread_DblClick(0, col, row);
  } else if (clickType == 0 && col >= 1 && row >= 1) {
    list.SetActiveCell(row, col);
    if (SSPanel1) {
      SSPanel1->setText(Trim(list.GetText(row, AskCol::MainDis)) + QStringLiteral(": ") +
                        Trim(list.GetText(row, AskCol::DisLimit)) + QStringLiteral("(") +
                        Trim(list.GetText(row, AskCol::Average)) + QStringLiteral(")"));
      SSPanel1->adjustSize();
      SSPanel1->show();
      SSPanel1->raise();
    }
  }
}

void ClaimReview::SumPriceSpread_Click(int /*col*/, int row) {
  SpreadView* v = SumView();
  if (!v) return;
  if (row == 1) {
    v->hide();
    return;
  }
  // Any width other than the narrow one goes back to narrow. The comparison only works while
  // kFeeNarrow is a whole multiple of kTwips, because the division in resize() drops a remainder.
  if (v->width() * kTwips == kFeeNarrow) {
    v->raise();
    v->resize(kFeeWide / kTwips, v->height());
  } else {
    v->resize(kFeeNarrow / kTwips, v->height());
  }
}

// Chooses the form by kind and uses the _RPT variant only when its report files are present; kind
// 8 needs both of its files. The result tells the caller whether the statement was printed.
bool ClaimReview::Print_One(const QString& number, int16_t kind) {
  ChartFeeWindow win(w_);
  QString form;
  if (kind != 8)
    form = File_Exists(QStringLiteral("c:\\qel\\rpt\\myung.rpt")) ? QStringLiteral("PRINTASKPAPER_RPT")
                                                                  : QStringLiteral("PRINTASKPAPER");
  else
    form = File_Exists(QStringLiteral("c:\\qel\\rpt\\myung1.rpt")) && File_Exists(QStringLiteral("c:\\qel\\rpt\\myung2.rpt"))
               ? QStringLiteral("PRINTASKPAPER_Sanje_RPT")
               : QStringLiteral("PRINTASKPAPER_Sanje");
  return AskPaper_Print(win, form, number, kind);
}

void ClaimReview::SumPriceSpread_RightClick(int clickType, int /*col*/, int row) {
  Spread* sum = w_.SumPriceSpread;
  Spread* list = w_.ChoSpread[0];
  if (clickType != 1 || row != 1 || !sum || !list) return;
  const int16_t kind = int16_t(Val(sum->GetText(101, 2)));
  // An empty cell here means there is no calculated statement to print.
  if (Trim(sum->GetText(2, 6)).isEmpty()) return;
  const QString answer = Trim(Input_Box(QStringLiteral("명세서를 출력합니다.\n명세서 번호를 입력하세요.(예 1, 1-9999)"),
                                        QStringLiteral("명세서번호입력")));
  if (answer.isEmpty()) return;
  // A single number prints the statement now in the fee grid under that number; it does not look
  // one up in the list.
  if (!answer.contains(QLatin1Char('-'))) {
    if (!Open_Failed.isEmpty()) {
      Msg_Box(QStringLiteral("계산을 끝내지 못한 명세서는 출력하지 않습니다."), vbInformation, QStringLiteral("확인"));
      return;
    }
    // a statement that did not print has said why; no completion message then
    if (Print_One(answer, kind)) Msg_Box(QStringLiteral("명세서 출력완료"), vbInformation, QStringLiteral("확인"));
    return;
  }
  const double a = Val(answer.section(QLatin1Char('-'), 0, 0));
  const double b = Val(answer.section(QLatin1Char('-'), 1));
  const int active = list->ActiveRow();
  // The range starts at the active row, so the number entered must be the one in that row's
  // header. This keeps a wrong selection from printing other statements.
  if (Sp_GetCur(*list, int16_t(active), 0).ToDouble() != a) {
    Msg_Box(QStringLiteral("시작번호가 일치하지 않습니다"), vbInformation, QStringLiteral("확인"));
    return;
  }
  if (b < a) {
    Msg_Box(QStringLiteral("출력 범위를 확인하세요"), vbInformation, QStringLiteral("확인"));
    return;
  }
  double prev = a;
  for (int r = active; r <= list->MaxRows(); ++r) {
    list->SetActiveCell(r, AskCol::Category);
    const double no = Val(list->GetText(r, 0));
    // Numbers must not fall and must not pass the end. With "5-9999" and rows numbered 5, 6, 7, 1
    // the first three are printed and the loop ends at 1.
    if (no < prev || no > b) break;
    prev = no;
    // Each statement has to be opened first, because Print_One works on what the fee grid holds at
    // that moment.
    ChoSpread_DblClick(0, AskCol::Category, r);
    if (!Open_Failed.isEmpty()) {
      // A statement whose calculation did not finish is not printed as if correct: the range stops.
      Msg_Box(QStringLiteral("명세서 ") + QString::number(no) + QStringLiteral("번을 끝까지 계산하지 못해 출력을 멈춥니다."),
              vbInformation, QStringLiteral("확인"));
      return;
    }
    // a statement that did not print ends the range there (it has said why)
    if (!Print_One(QString::number(no), kind)) return;
    // Coloured after printing, over the colour the opening gave the row, so cyan rows are the ones
    // that went out even if the range stops early.
    list->SetRow(r);
    list->SetCol(-1);
    list->SetBackColor(kLightCyan);
  }
  Msg_Box(QStringLiteral("명세서 출력완료"), vbInformation, QStringLiteral("확인"));
}

void ClaimReview::ErrSpread_DblClick(int /*col*/, int row) {
  Spread* err = w_.ErrSpread;
  if (!err || row < 1) return;
  const QString chartNo = Trim(err->GetText(row, 1));
  if (chartNo.isEmpty()) return;
  // As in Open_FirstVisit, the doctor may keep unsaved work, and then nothing is changed.
  if (!w_.ChtMask_GotFocus(0)) return;
  Events();
  const QString date = Trim(err->GetText(row, 3));
  w_.ChtMask[0]->SetText(chartNo);
  w_.ChtMask[1]->SetText(date);
  Events();
  w_.ChtMask_KeyDown(0, vbKeyReturn);
  Events();
  const QString kind = Trim(err->GetText(row, 6));
  // The approval window follows only for kinds 33 and 34, and not when the error text mentions an
  // inpatient stay ("입원").
  if ((kind == QLatin1String("33") || kind == QLatin1String("34")) && !err->GetText(row, 2).contains(QStringLiteral("입원"))) {
    MedAid_Services.approvalOpen(chartNo, date);
  }
}

namespace {

// The receipt printer's port: setting 139's first character, or setting 352's when that is "9";
// 2 or 5 the second port (setting 341 when set), else the first. Only a printer port or a printer
// queue is taken from setting 341, never a file path.
QString Pos_Port(QString* refused) {
  // An empty setting counts as "0", which also keeps at(0) from reading an empty text.
  QChar c = Setting_PrescriptionPrintModeChoice().isEmpty() ? QChar('0') : Setting_PrescriptionPrintMode().at(0);
  if (c == QLatin1Char('9')) c = Setting_PrescriptionOutputChoice().isEmpty() ? QChar('0') : Setting_PrescriptionOutput().at(0);
  if (c != QLatin1Char('2') && c != QLatin1Char('5')) return QStringLiteral("LPT1");
  QString port = Setting_Lpt2Path();
  if (port.isEmpty()) return QStringLiteral("LPT2");
  while (port.endsWith(QLatin1Char('.')) || port.endsWith(QLatin1Char(':'))) port.chop(1);
  // Trailing dots and colons are already gone, so "COM3:" is checked as COM3. A device is LPT or
  // COM with a number above 0 and at most five characters, such as COM10. A queue name must hold
  // no slash, backslash or colon and must not begin with FILE, so "C:\out.txt" is refused.
  const QString up = port.toUpper();
  const bool device = (up.startsWith(QLatin1String("LPT")) || up.startsWith(QLatin1String("COM"))) && up.size() <= 5 &&
                      up.size() > 3 && up.mid(3).toInt() > 0;
  const bool queue = !port.contains(QLatin1Char('\\')) && !port.contains(QLatin1Char('/')) &&
                     !up.startsWith(QLatin1String("FILE")) && !port.contains(QLatin1Char(':'));
  if (device || queue) return port;
  *refused = port;
  // An empty result means refused; the rejected name goes back through the pointer for the
  // caller's message.
  return QString();
}

// Cuts or pads to n bytes and not n letters, so that columns with Korean text still line up on the
// receipt: "123" with n = 5 gets two blanks.
QString Fit(const QString& text, int n) { return Str_ByteLen(text) >= n ? Str_CutByte(text, int16_t(n)).left(n) : text + QString(n - Str_ByteLen(text), QLatin1Char(' ')); }

}  // namespace

void ClaimReview::ErrSpread_RightClick(int clickType, int /*col*/, int row) {
  Spread* err = w_.ErrSpread;
  if (!err || clickType != 0) return;
  // A click on a row opens the person window for its chart number; a click on the header prints
  // the list.
  if (row >= 1) {
    err->SetActiveCell(row, 1);
    PersonIn_ChartNo = Trim(err->GetText(row, 1));
    Events();
    if (PersonIn_ChartNo.isEmpty()) return;
    SpreadView* v = w_.findChild<SpreadView*>(QStringLiteral("ErrSpread"));
    // The error list is locked while the person window is up, so that a further click cannot
    // change PersonIn_ChartNo under it.
    if (v) v->setEnabled(false);
    ChartPerson_Show();
    if (v) v->setEnabled(true);
    return;
  }
  const int answer = Msg_Box(QStringLiteral("심사 에러 List를 출력합니다\n\n\n\nYES   : 일반프린터\n\nNo    : Pos 프린터 \n\nCancel: 취소\n\n"),
                             vbYesNoCancel + vbQuestion, QStringLiteral("심사 에러 List 출력"));
  if (answer == vbYes) {
    err->SetAction(Spread::ActionPrint);
  } else if (answer == vbNo) {
    QString refused;
    const QString port = Pos_Port(&refused);
    // Nothing is sent when the port was refused.
    if (port.isEmpty()) {
      Msg_Box(QStringLiteral("영수증 프린터 포트가 올바르지 않습니다 (설정 341): ") + refused, vbInformation,
              QStringLiteral("확인"));
      return;
    }
    const bool esc = Setting_PosPrinterWoojinOn();
    QByteArray out;
    if (esc) out += QByteArray("\x1b\x40", 2);
    for (int r = 1; r <= err->MaxRows(); ++r) {
      const QString chart = Trim(err->GetText(r, 1));
      // The list ends at the first row without a chart number; rows after it are not printed.
      if (chart.isEmpty()) break;
      // Chart number and date take 14 and 9 bytes, so the date begins at the same place on each
      // line. The text is encoded in code page 949 before the raw bytes go to the printer.
      const QByteArray line = Cp949_Encode(Fit(chart, 14) + Fit(Trim(err->GetText(r, 3)), 9));
      const QByteArray text = Cp949_Encode(Trim(err->GetText(r, 2)));
      if (!esc) out += char(19) + line + "\r\n" + text + "\r\n";
      else out += line + "\n" + "  " + text + "\n";
    }
    // Ten blank lines move the last entries clear of the printer before the paper is torn off.
    for (int i = 0; i < 10; ++i) out += esc ? QByteArray("\n") : QByteArray(" \r\n");
    QString why;
    if (!Raw_Print(port, out, &why)) Msg_Box(why, vbInformation, QStringLiteral("확인"));
  }
  Msg_Box(QStringLiteral("완료"));
}

}  // namespace qel
