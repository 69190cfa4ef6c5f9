// The reception window frmperson: the patient's record with its insurance slots, the lookup by chart
// number, new patients with the next chart number, the record checks and the patient save with its
// family carry-over; its load starts the reception program when no chart program hosts it.
#pragma once
#include <QColor>
#include <QMainWindow>
#include <array>
#include <memory>

#include "core/currency.h"
#include "core/records/person_records.h"
#include "reception/wait_edit.h"
#include "reception/wait_lists.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QLockFile;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QUdpSocket;

namespace qel {

class CommPort;
struct CardDevice;
class PersonForm;
class MaskEdBox;
class MonthCalendar;
class Spread;
class SpreadView;
struct RefundTab;

class frmperson : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmperson(QWidget* parent = nullptr);
  ~frmperson() override;

  // --- controls, named and numbered as the system names them -------------------------------
  std::array<MaskEdBox*, 6> PersonMask{};
  std::array<QLineEdit*, 10> PersonText{};
  std::array<QComboBox*, 6> PersonCombo{};
  std::array<QCheckBox*, 1> PersonCheck{};
  std::array<Spread*, 7> PersonSpread{};
  std::array<SpreadView*, 7> PersonSpreadView{};
  Spread* ChtComSpread = nullptr;
  SpreadView* ChtComSpreadView = nullptr;
  Spread* SpChtPrintSet = nullptr;
  Spread* ChtSp10 = nullptr;  // ChtSp(10), the past-chart list
  Spread* chtmonth = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 4> StatusPanel{};  // panels 1 to 3
  QLabel* HakInPanel = nullptr;
  QLabel* LastYmdPanel = nullptr;
  QLabel* SSPanel20 = nullptr;
  QLabel* SSPanel21 = nullptr;
  QLabel* SSPanel22 = nullptr;
  QLabel* SSPanel23 = nullptr;
  QLabel* SSPanel25 = nullptr;
  QLabel* SSPanel26 = nullptr;
  std::array<QLabel*, 3> HanPanel{};
  QTabWidget* SSTab1 = nullptr;
  QPushButton* Command1 = nullptr;  // "선택모드"
  QPushButton* Command2 = nullptr;  // "가계도에서 바로 접수"
  QPushButton* Command3 = nullptr;  // "계 산"
  QPushButton* Command4 = nullptr;  // "환 불"
  QPushButton* ComYoung = nullptr;  // "영수증"
  QPushButton* cmdEye = nullptr;
  QPushButton* cmdnhic = nullptr;
  QPushButton* cmdSMS = nullptr;
  QPushButton* ComCardWrite = nullptr;
  QPushButton* ComCardReset = nullptr;
  QPushButton* Button_Card = nullptr;
  QPushButton* cmdboho = nullptr;
  QPushButton* SSCommand6 = nullptr;
  QComboBox* OrderCombo = nullptr;
  std::array<QComboBox*, 3> SlipComBo{};
  MonthCalendar* SSMonth1 = nullptr;
  QFrame* ChtPanel = nullptr;
  QMenu* mnu_J1Menu = nullptr;
  QMenu* mnu_J2Menu = nullptr;
  std::array<QAction*, 11> mnu_J1{};  // 0 "All", then the rooms 1 to 10
  std::array<QAction*, 11> mnu_J2{};
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;  // the poll of the eligibility answer
  QUdpSocket* Winsock1 = nullptr;
  // The patient-card reader and the display board (a test may put a recording port in their place).
  std::unique_ptr<CommPort> CommIF;
  std::unique_ptr<CommPort> CommBoard;
  // The patient-card device on CommIF (kind by setting 311).
  std::unique_ptr<CardDevice> Card;

  // --- window values -------------------------------------------------------------------------
  bool Record_Changed = false;
  QString Person_FirstYmd;
  // The chart number under which this entry stored its new patient: a later save updates that row.
  QString Person_SavedCode;
  Currency Misu_Total;
  int32_t Today_Row = 0;
  bool Johap_Found = false;  // the insurer code of the edited insurance row is known
  bool Ins_Changed = false;  // the insurance rows were edited
  // The two lists of the reception date with their filters (room, department) and layout.
  ReceptionWait Wait;
  // The last reply of the cash-receipt relay; the payment window reads and empties it.
  QString SockR_text;

  // --- start-up and window events --------------------------------------------------------------
  // Ends a second copy of the reception program ("지금 실행중인 접수가 있습니다."); false then.
  static bool Form_Initialize();
  // Gives up this program's single-copy lock (tests that start the reception program more than once).
  static void Instance_Release();
  void Form_Load();
  void Form_Activate();
  // The close query: the eligibility program told, the update and backup hooks (not in the chart).
  void Form_QueryUnload();
  void Form_Unload();
  // The window sees every key first; true when the key was used.
  bool Form_KeyDown(int keyCode, int shift);
  void Local_Alter_Table();
  // True once the window has unloaded (also when its load refused to start the program).
  bool Unloaded() const { return unloaded_; }

  // --- the patient record ----------------------------------------------------------------------
  void PersonMask_KeyDown(int index, int keyCode, int shift);
  void PersonMask_GotFocus(int index);
  void PersonMask_LostFocus(int index);
  void PersonMask_Change(int index);
  void PersonText_KeyDown(int index, int keyCode, int shift);
  void PersonText_GotFocus(int index);
  void PersonText_Change(int index);
  void PersonCombo_KeyDown(int index, int keyCode, int shift);
  void PersonCombo_Click(int index);
  void PersonCheck_KeyDown(int index, int keyCode, int shift);
  void PersonCheck_MouseUp(int index);
  void Person_Show();
  void LastChartNo_Show();
  void Entry_Reset();
  void Person_FromScreen();
  void Insurance_Sort();
  void Family_ApplyChanges();
  void Johap_AddNew();
  void List_Search();
  void PayWait_Search();
  // Shows the captions the list fills of Wait leave behind.
  void Lists_Show();
  // The day the lists show: the date box, unless it holds no calendar day (a date half typed or
  // refused), when the lists stay on the day they showed last.
  QString List_Date() const;
  // A patient chosen in another window: a fresh entry area, then the lookup of the chart number.
  // A typed patient not yet saved goes only when the receptionist agrees (Entry_DiscardAsk).
  void Patient_Open(const QString& chartNo);
  // True while the entry holds a patient typed or edited since it was shown and not saved (a name
  // and a change): leaving it for another patient loses what was typed.
  bool Entry_Unsaved() const;
  // Asks whether the unsaved entry may go (No is the default); true when it may.
  bool Entry_DiscardAsk();
  // Puts the focus into the chart-number box keeping the entry as it is (no reset, no question); an
  // empty box still gets the proposed next number.
  void ChartBox_FocusKeep();
  // The window as the registration, banner and grid modules see it.
  PersonForm& Form() { return *form_; }
  // Moves the focus to the control of that objectName and runs its focus handling.
  void Focus_ByName(const QString& objectName);

  // --- grids -------------------------------------------------------------------------------------
  void PersonSpread_KeyDown(int index, int& keyCode, int shift);
  void PersonSpread_Change(int index, int col, int row);
  // A block dragged within a grid: the waiting grid moves the patient of row to newRow; the other
  // grids take no drop (cancel).
  void PersonSpread_DragDropBlock(int index, int col, int row, int newCol, int newRow, bool& cancel);
  void PersonSpread_DblClick(int index, int col, int row);
  void PersonSpread_LeaveCell(int index, int col, int row, int newCol, int newRow);
  // mouseY: the click's height in the grid as the grid reports it (pixels).
  void PersonSpread_RightClick(int index, int clickType, int col, int row, int mouseY = 0);
  void PersonSpread_GotFocus(int index);
  void PersonSpread_LostFocus(int index);
  void Command1_Click();
  // "가계도에서 바로 접수": registers the visit of the family list's active row.
  void Command2_Click();
  void SSTab1_Click(int tab);

  // --- command bar and small window operations -----------------------------------------------
  void ChtComSpread_ButtonClicked(int col, int row, int buttonDown);
  void StatusBar1_PanelDblClick(int panel);
  void ChtPanel_Click();
  void Winsock1_DataArrival();
  // The caption of the waiting list: the display board (Call_Board with an empty text).
  void SSPanel22_Click();
  // A doctor of OrderCombo: that doctor's settings, the patient on screen reloaded from them.
  void OrderCombo_Click();
  void ComYoung_Click();
  // The refund tab: "계 산" recalculates the checked visits, "환 불" stores the refund.
  void Command3_Click();
  void Command4_Click();
  RefundTab Refund_Tab() const;
  // The patient card of the patient on screen (also the registration's card question).
  void ComCardWrite_Click();
  void ComCardReset_Click();
  void CommIF_OnComm();
  // The eligibility program: the request and the poll of its answer.
  void cmdnhic_Click();
  void Timer2_Timer();
  void cmdEye_Click();
  void cmdSMS_Click();
  // The command bar's list cells: the tool menu (column 3) and the room menu (column 11).
  void ChtComSpread_Change(int col, int row);
  // The messaging window of the program, with the waiting-system messages it receives.
  void FrmSend_Start();
  void SSCommand6_Click();
  void chtmonth_Click(int col, int row);
  // Right click on a data row of an exam grid (index 2 or 3): the growth chart or the graph window.
  void ExamGrid_DataRightClick(int index, int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Build();
  QWidget* Build_Entry();
  QWidget* Build_Tabs();
  QWidget* Build_Side();
  void Wire();
  // The controls of the side panel, the caption and the repaint clock (frmperson_controls.cpp).
  void Wire_Controls();
  // The channels and devices: messaging window, card device, eligibility, tools (frmperson_channels.cpp).
  void Wire_Channels();
  void WaitSys_Sources(bool on);
  void Focus_To(QWidget* w);
  void Control_GotFocus(QWidget* w);
  void Control_LostFocus(QWidget* w);
  bool Control_KeyDown(QWidget* w, int keyCode, int shift);
  void Person_Lookup();
  // Enter in the chart-number box: the lookup, unless it would replace an unsaved entry.
  void ChartBox_Enter();
  // The next chart number into an empty chart-number box (settings 71 and 327).
  void ChartNo_Propose();
  // The new patient's department and room of the settings (12 and 14) into the form.
  void NewPatient_Place();
  WaitGridHooks Wait_Hooks();
  void Caption_Set(const QString& caption);
  QString Status_Text(int panel) const;
  void Status_Set(int panel, const QString& text);
  QString Chart_No() const;
  bool Is_NewPatient() const;
  QString Age_Now();
  void Grid_LoadLayouts();
  void Calendar_Styles();
  void Card_PortSetup();
  void Heads_Load();
  void Exit_Window();
  // Widens the side of the lists so that every column of the waiting and payment grids is whole.
  void Lists_FitWidth();

  bool loadFinished_ = false;
  bool activated_ = false;
  bool unloaded_ = false;
  bool relayOwned_ = false;  // the relay replies come to Winsock1
  bool inputMode_ = false;  // family list: input mode (else selection mode)
  bool backupChoice_ = true;
  bool keepEntry_ = false;  // the next entry into the chart-number box keeps the typed patient
  QWidget* entered_ = nullptr;  // the control whose entry was handled last
  QWidget* side_ = nullptr;     // calendar, waiting and payment lists
  QString savedCaption_;
  QString nameAtFocus_;
  QString postAtFocus_;
  std::array<bool, 7> userResize_{};
  std::array<QColor, 7> gridHighlight_{};
  PersonRecord kept_;  // the record as found: the fields the screen does not show are kept from it
  std::unique_ptr<PersonForm> form_;
};

}  // namespace qel
