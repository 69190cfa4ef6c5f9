// The chart window frmchart: the chart program's main screen, whose load is the program's start-up
// (single instance, settings and rate tables, the drug-review installation check, password, grid
// layouts and fonts, schema upgrade, listener, command line, the programs beside the chart), laid out
// by the settings at its activation, with its keys turned into presses of the command bar and its
// exit. Places and sizes are kept in twips as the layout settings give them (15 twips a pixel).
#pragma once
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "chart/pick_lists.h"
#include "desk/prescription/frm_slipyb.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QUdpSocket;

namespace qel {

class ChartEntry;
class ChartSide;
struct ChartInpatient;
struct ChartListener;
class OrderEdit;
class OrderClick;
class PickSave;
class CommPort;
class MaskEdBox;
class MonthCalendar;
class Spread;
class SpreadView;

class frmchart : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmchart(QWidget* parent = nullptr);
  ~frmchart() override;

  // --- controls, named and numbered as the system names them -------------------------------
  std::array<MaskEdBox*, 2> ChtMask{};
  QLineEdit* Text1 = nullptr;
  std::array<QComboBox*, 6> ChtComBo{};  // 0, 1, 2, 3 and 5
  std::array<Spread*, 13> ChtSp{};
  std::array<SpreadView*, 13> ChtSpView{};
  Spread* ChtComSpread = nullptr;
  SpreadView* ChtComSpreadView = nullptr;
  std::array<QStackedWidget*, 5> ChtTab{};  // 0, 1, 3 and 4
  // Pages of ChtTab(1); the fee grid lies on "Remark".
  static constexpr int Tab1_Chart = 0, Tab1_Graph = 1, Tab1_Memo = 2, Tab1_Remark = 3, Tab1_LabHead = 4;
  std::array<QLabel*, 19> ChtPan{};
  Spread* ChtDeGi = nullptr;
  SpreadView* ChtDeGiView = nullptr;
  std::array<QComboBox*, 3> DeGiComBo{};
  Spread* SuNapSpread = nullptr;
  QLabel* Panel_YMD_SuNap = nullptr;
  QCheckBox* Check1 = nullptr;  // "Color"
  QCheckBox* Check2 = nullptr;  // "개인 수납현황"
  QCheckBox* Check3 = nullptr;  // "대기자"
  QCheckBox* Check4 = nullptr;  // "화면보호"
  MonthCalendar* SSMonth1 = nullptr;
  std::array<QComboBox*, 3> YeYakComBo{};
  QFrame* MonthPanel = nullptr;
  Spread* chtmonth = nullptr;
  std::array<Spread*, 1> ChtLabSp{};  // the family list of page "가계도"
  std::array<SpreadView*, 1> ChtLabSpView{};
  std::array<Spread*, 5> PersonSpread{};  // 0, 2, 3 and 4
  std::array<SpreadView*, 5> PersonSpreadView{};
  Spread* LabEtcSp = nullptr;
  SpreadView* LabEtcSpView = nullptr;
  Spread* SpWideLabetc = nullptr;
  SpreadView* SpWideLabetcView = nullptr;
  Spread* SumPriceSpread = nullptr;
  Spread* EdiMemo = nullptr;
  Spread* tmpSp = nullptr;
  std::array<Spread*, 1> ChoSpread{};
  std::array<SpreadView*, 1> ChoSpreadView{};
  std::array<Spread*, 1> ChoHapSp{};
  std::array<SpreadView*, 1> ChoHapSpView{};
  std::array<QComboBox*, 4> AskComBo{};
  std::array<QComboBox*, 1> CmbWeek{};
  QPushButton* AskCom = nullptr;  // "청구 List": left loads the list, right the saved one
  QCheckBox* chkGongje = nullptr;
  Spread* ErrSpread = nullptr;
  std::array<QComboBox*, 2> ErrComBoDay{};
  QPushButton* Command4 = nullptr;  // "Err 수정"
  Spread* IpInfSpread = nullptr;
  Spread* BangListSpread = nullptr;
  Spread* LabListSpread = nullptr;
  std::array<QFrame*, 3> HotPanel{};  // only 2 is used
  Spread* HotLabSp = nullptr;
  QFrame* PnlLead = nullptr;
  std::array<QLabel*, 6> Lead{};  // Lead1 .. Lead5
  Spread* SpPic = nullptr;
  Spread* SpCap = nullptr;
  Spread* SpPicMemo = nullptr;
  QStackedWidget* TabSpPic = nullptr;
  QStackedWidget* TabSpTool = nullptr;
  QLabel* Picture1 = nullptr;
  QLabel* Picture2 = nullptr;
  QComboBox* SPicCombo = nullptr;
  Spread* SmallPicSp = nullptr;
  QFrame* SSPanel2 = nullptr;
  QComboBox* Combo1 = nullptr;
  MaskEdBox* MaskEdBox1 = nullptr;
  QFrame* ChtPanelBody = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* Command1 = nullptr;  // "취  소"
  QPushButton* SSCommand4 = nullptr;  // the mark panel's apply, remove and close
  QPushButton* SSCommand5 = nullptr;
  QPushButton* SSCommand7 = nullptr;
  std::array<QAction*, 3> mnu_J3{};  // "용법 모두 Clear", "용법 내복만 Clear", "용법 외용만 Clear"
  QFrame* inf_color = nullptr;
  Spread* vaSpread1 = nullptr;
  Spread* vaSpread2 = nullptr;
  QPushButton* SSCommand1 = nullptr;
  QPushButton* SSCommand2 = nullptr;
  QPushButton* SSCommand6 = nullptr;
  std::array<QComboBox*, 3> SlipComBo{};
  QComboBox* OrderCombo = nullptr;
  QFrame* chtnum = nullptr;  // the keypad
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;
  QUdpSocket* Winsock1 = nullptr;
  std::unique_ptr<CommPort> CommBoard;
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 4> StatusPanel{};  // panels 1 to 3
  QLabel* ilBanPanel = nullptr;
  QPushButton* cmdSMS = nullptr;
  QMenu* mnu_J_2 = nullptr;
  std::array<QAction*, 11> mnu_J2{};
  QMenu* mnu_J_3 = nullptr;
  QMenu* mnu_J_4 = nullptr;

  // --- window values -------------------------------------------------------------------------
  // The design width and caption of each header panel, kept at load; every layout starts from them.
  std::array<int, 19> ChtPan_DesignWidth{};
  std::array<QString, 19> ChtPan_DesignCaption{};
  bool Cht_Resetting = false;
  QStringList ChtColor_Set;
  QString DisLayout_Kind;
  int OrderGrid_Top = 4140;
  int OrderGrid_Height = 4215;
  // Grid lines of the order grid by setting 323: 0 both, 1 horizontal, 2 vertical, 3 none.
  int OrderGrid_Lines = 0;
  // Insert's save is running (Esc and Insert are then ignored); Timer3 clears it.
  bool Key_Guard = false;
  // Which pick list F7 loads next when setting 273 is "YES".
  bool F7_Alternate = false;
  bool PickLists_Loaded = false;  // the pick lists 4 to 8 are read once in the window's life
  // True when the exit came from the command bar's right-click menu (the backup lets the user pick
  // the folder).
  bool Backup_AskFolder = false;

  // --- the open visit ---------------------------------------------------------------------------
  // The visit has a stored symptom row or order page; at least one order page; pages found.
  bool Visit_Saved = false;
  bool OrderPage_Found = false;
  int16_t OrderPage_Count = 0;
  // List places of ChtComBo(0) to (3) and (5) as last loaded (element 4 unused).
  std::array<int16_t, 6> Gb_Saved{};
  // The visit is opened from the waiting list's right click: the room flag file stays as it is.
  bool Peek_Open = false;
  // The caption as the header built it for the open patient.
  QString Caption_Patient;
  // The chart number of the command line (the clear step reopens it).
  QString CmdLine_Chart;
  // Reading the open visit failed part-way: the grids were emptied and the visit may not be saved.
  bool Visit_LoadFailed = false;
  // The doctor changed the diagnoses or orders of the open visit since it was loaded.
  bool Visit_Dirty = false;
  // The texts of the diagnosis and order grids, to tell whether an action kept anything in them.
  QStringList Entry_Text() const;
  // Runs a user's action on an entry grid: what it leaves in the grids is work not yet saved.
  void Entry_Watch(const std::function<void()>& act);
  // The settlement window settled the visit (it sets the flag).
  bool Close_Sw = false;
  // The save command of the command bar's columns 8 and 15 (15: save and hold).
  void Visit_Save(int col);
  // The command bar's tool cell (column 3) and room cell (column 14) after a pick.
  void ChtComSpread_Change(int col, int row);
  // Opens a chart number handed over by another list or window (a date yyyymmdd other than today when
  // given) as the chart-number box's GotFocus and Enter do. Typed work not yet saved is asked about
  // once, naming both patients; false when the doctor kept the open visit (its number, header, grids
  // and discount rate stay) or nothing was handed.
  bool Open_ChartNo(const QString& chartNo, const QString& date = QString());
  // The routine save (command bar column 5) and the re-pricing of every routine (its right click).
  void Routine_Save();
  void Routine_Reprice();
  // The review-error tab: "Err 수정" and the error list of the period.
  QPushButton* SSCommand3 = nullptr;
  void Command4_Click();
  void SSCommand3_Click();
  void SSCommand3_MouseDown(int button);

  // --- opening a visit ------------------------------------------------------------------------
  // The chain that opens the visit of ChtMask(0) on the date of ChtMask(1).
  void Visit_Open();
  // Fills the header from the patient record (name, patient rows, lists, caption).
  void Chart_CaptionSet();
  void ChtComBo_Click(int index);
  // The day's stored visit into the order grid, the stored classification into the lists.
  void DayVisit_Load();
  // First or return visit of an unsaved visit, with the date header of the order grid.
  void Visit_Classify();
  // The diagnosis grid of the open visit.
  void ChtDis_Load();
  void Pt_CountShow();
  void Ah_CountShow();
  // The routines a new visit takes by its first/return kind (settings 276, 481) and the panel a
  // first visit opens on (setting 277).
  void Visit_AutoRoutines();
  // Cur_Weight from the basic exam rows of PersonSpread(2) (setting 155 "1").
  void Weight_Latest_Find();
  // --- the measurement and eye-exam grids (exam_views.cpp) --------------------------------------
  // Copies PersonSpread(2) or (3) into LabEtcSp and SpWideLabetc by settings 206 and 287.
  void LabEtc_Views_Copy();
  // The change of a cell of an exam grid (PersonSpread 2 and 3, LabEtcSp, SpWideLabetc): stored at once.
  void ExamGrid_Changed(Spread& grid, int col, int row);
  void ExamGrid_KeyDown(Spread& grid, int& keyCode);
  // The reservation list: a double click opens the reserved patient.
  void PersonSpread_DblClick(int index, int col, int row);
  // The laboratory panel's expand and close buttons.
  QPushButton* SSCommand11 = nullptr;
  QPushButton* SSCommand12 = nullptr;
  void SSCommand11_Click();
  void SSCommand12_Click();
  void Calendar_MarkVisits();
  // Clears the window for the next patient (index 0); false when the doctor kept the open visit's
  // unsaved changes (nothing was cleared).
  bool ChtMask_GotFocus(int index);
  // True (with a message) when the open visit may not be saved.
  bool Visit_SaveBlocked();
  // True (with a message) when no patient is open for the save (Calc_Mode 0).
  bool Visit_NotOpenTold();

  // --- start-up, window events ---------------------------------------------------------------
  // Ends a second copy of the chart program ("지금 실행중인 챠트가 있습니다."); false then. Otherwise
  // sets the date format and runs the update check.
  static bool Form_Initialize();
  // Gives up this copy's claim to the workstation (the exit does it).
  static void Instance_Release();
  // The program's start-up; the command line is the program's arguments joined by blanks.
  void Form_Load(const QString& commandLine = QString());
  void Form_Activate();
  void Form_Deactivate();
  void Form_Paint();
  // The chart's layout by the settings (run by Form_Activate while Chart_Relayout is set).
  void Chart_Layout();
  void Form_QueryUnload();
  void Form_Unload();
  // True once the window has unloaded (also when its load ended the program).
  bool Unloaded() const { return unloaded_; }
  // True when the load could not read the settings: a load that then ends the program is a failed
  // start (the program's exit code says so).
  bool SetupFailed() const { return setupFailed_; }

  // The window sees every key first; true when the key was consumed.
  bool Form_KeyDown(int keyCode, int shift);
  void Form_KeyUp(int keyCode, int shift);
  void Timer3_Timer();
  void ChtComSpread_ButtonClicked(int col, int row, int buttonDown);
  void ChtComSpread_RightClick(int clickType, int col, int row);
  // The tool and room list cells run the entry picked (wired once at construction).
  void ChtComSpread_Lists();
  // Enter in the chart-number box or the date box opens the visit.
  void ChtMask_KeyDown(int index, int keyCode);

  // --- information panels, waiting list, payments, reservations and colours -----------------
  std::unique_ptr<ChartSide> Side;

  // --- order entry on the entry grids ------------------------------------------------------
  // The grids' Enter handler and its fillers, working on ChtSp.
  std::unique_ptr<ChartEntry> Entry;
  // The usage abbreviations (Read_YbSel).
  YbSelLists YbSel;
  // KeyDown of ChtSp(index); Enter in a cell being typed into takes the typed text first.
  void ChtSp_KeyDown(int index, int& keyCode, int shift);
  // The same for other windows (the claim memo window).
  void tmp_ChtSp_KeyDown(int index, int keyCode, int shift);
  void ChtSp_GotFocus(int index);
  void ChtSp_LostFocus(int index);
  void Read_YbSel();
  // The usage dialog, loaded hidden at start so its usage texts answer at once.
  std::unique_ptr<FrmSlipYb> SlipYb;
  void SlipYb_Load();
  // Opens the usage dialog for an order row (0: "전체용법" on every drug row without a usage).
  void SlipYb_Show(int row);
  void PickList_Load(int p);
  void ChtSp_Clear(int p);

  // --- listener, SMS, status bar, inpatient episodes, base-data link (frmchart_links.cpp) ------
  // The listener's state: DrugData_Reply and the run's kill token.
  std::unique_ptr<ChartListener> Listener;
  // The episodes of IpInfSpread.
  std::unique_ptr<ChartInpatient> Inpatient;
  // The run's kill token into the window-handle file (after the start-up wrote it).
  void Listener_Start();
  void Winsock1_DataArrival();
  void cmdSMS_Click();
  void StatusBar1_PanelDblClick(int panel);
  void StatusBar1_MouseDown(int button);
  void Check4_Click();
  // The past charts: the month grid's click, the data-set button (also F5) and the load of a month.
  void chtmonth_Click(int col, int row);
  void SSCommand6_Click();
  void PastChart_Show(const QString& yymm, bool withVisit);
  void ilBanPanel_Click();
  void IpInfSpread_Change(int col, int row);
  void IpInfSpread_ButtonClicked(int col, int row, int buttonDown);
  void IpInfSpread_RightClick(int clickType, int col, int row);
  void Inpatient_FeeCodes(const QString& chartNo);
  void ChtSp_MouseUp(int index, int button, int shift);
  // --- editing the entry grids: double clicks, line keys, marks, focus, keypad, routine name ----
  std::unique_ptr<OrderEdit> Edit;
  // The single clicks and right clicks of the entry grids.
  std::unique_ptr<OrderClick> Click;
  // The entry grids stored at once.
  std::unique_ptr<PickSave> Save;
  void Click_Wire();
  // The routine save dialog's answer (empty unless it was confirmed).
  QString RouCode, RouG, RouName;
  void ChtSp_DblClick(int index, int col, int row);
  void ChtSp_LeaveCell(int index, int col, int row, int newCol, int newRow, bool& cancel);
  void chtnum_ButtonClicked(const QString& caption);
  void SSCommand4_Click();
  void SSCommand5_Click();
  void SSCommand7_Click();
  void List1_Click();
  void Command1_Click();
  void mnu_J3_Click(int index);
  // Empties RouCode, RouG and RouName and asks for them (FrmRoutine).
  void Routine_AskName();

  // Places in twips (left, top, width, height) as the layout wrote them.
  QRect Twips(const QWidget* w) const { return twips_.value(w); }
  // Pixels a twip of the layout takes: the design's 15 twips a pixel, enlarged to the screen.
  static double Screen_Scale();
  int Px(int twips) const;
  // Narrows the order grid's name column so that code, name, dose, days and usage fit its view.
  void OrderGrid_FitColumns();
  // The caption of a command-bar button.
  QString Button_Text(int col) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Build();
  void Entry_Wire();
  void Edit_Wire();
  void Visit_Wire();
  void Links_Wire();
  void Exam_Wire();
  void Kill_Exit();
  bool Unsaved_Confirm();
  void Visit_Marker(bool on);
  QString Room_FlagFile() const;
  QWidget* Build_Header(QWidget* parent);
  QWidget* Build_Entry(QWidget* parent);
  QWidget* Build_Lists(QWidget* parent);
  QWidget* Build_Side(QWidget* parent);
  Spread* New_Grid(QWidget* parent, const QString& name, SpreadView** view, int rows = 50, int cols = 10);
  void Place(QWidget* w, int left, int top, int width, int height);
  void Place_Left(QWidget* w, int left);
  void Place_Top(QWidget* w, int top);
  void Place_Height(QWidget* w, int height);
  void Grid_LoadLayouts();
  void Lists_Fill();
  void Calendar_Styles();
  void TestGrid_Load(Spread& grid, bool eye, bool wide);
  void Exit_Window(bool askFolder);
  // Captured pictures not stored are asked about at exit: stored, left, or the exit cancelled (false).
  bool Exit_PicturesAsked();
  void Keypad_Toggle();
  void Caption_Command();
  void Vaccination(bool registryEntry);
  void PreClaim_Review();
  void Lab_Panel();
  void Tool_Run(const QString& entry);
  void Room_Hand(const QString& room, bool labButton);
  void Lab_TableEnter();
  bool labLoaded_ = false;
  void Tab_Switch(int tab, int page);
  int Status_Top() const;

  bool unloaded_ = false;
  bool setupFailed_ = false;
  bool loaded_ = false;
  bool paintPending_ = false;
  // The chart box's first focus clears the window whatever brought it.
  bool firstClear_ = true;
  // The grids and the mark as a cell's editing began: a typed text the entry path tells and empties
  // leaves them as they were, and so leaves the mark as it was.
  QStringList editStartText_;
  bool editStartDirty_ = false, editArmed_ = false;
  // Counts the opens and clears of the window (the grids then hold the store's visit, or nothing).
  int keptCount_ = 0;
  void Entry_TypedNotKept();
  QHash<const QWidget*, QRect> twips_;
  double scale_ = 1;
  void OrderGrid_FitLater();
  bool fitPending_ = false;
  double nameDesign_ = 0, nameFitted_ = -1;
};

}  // namespace qel
