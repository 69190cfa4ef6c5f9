// The department room windows FrmLab (laboratory), FrmMulRi2 (physical therapy), FrmCast2 (cast
// room) and FrmXray (x-ray room): one window over the room's table. Opened modally by the chart's and the reception's room
// cells with the patient handed over on the clipboard.
#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "rooms/room_handover.h"
#include "rooms/room_items.h"
#include "rooms/room_orders.h"
#include "rooms/room_routines.h"
#include "rooms/room_table.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTimer;

namespace qel {

class MaskEdBox;
class MonthCalendar;
class Spread;
class SpreadView;

// How a room program of its own ends (tests put a stand-in here); unset: the event loop ends.
inline std::function<void()> Room_EndProgram;
// The past view of the patient shown (Lab_PastResults_Load, Physio_PastOrders_Load, the cast room's
// view) and the laboratory's result save with the status Room_Status holds for it.
inline std::function<void(QWidget* window)> Room_Results_Load;
inline std::function<void(QWidget* window)> Room_Result_Save;
// The reading-report window the x-ray room's "소견서" opens (modal; reads XrayCall, the window is its
// calling form); installed by each program that opens the x-ray room.
inline std::function<void(QWidget* window)> Room_XrayReport_Show;

class FrmRoom : public QDialog {
  Q_OBJECT

 public:
  FrmRoom(RoomKind kind, QWidget* parent = nullptr);
  ~FrmRoom() override;

  const RoomDef& Def() const { return def_; }

  // Load: layouts, hand-over, lists, stored view. A second copy of a program of its own unloads.
  void Form_Load();
  // The first activation: the items, the stored mode and the handed patient.
  void Form_Activate();
  void Form_KeyDown(int keyCode, int shift);
  void Form_Unload();
  bool Unloaded() const { return unloaded_; }
  // The hand-over read at load.
  const RoomHandOver& HandOver() const { return hand_; }
  int Mode() const { return mode_; }

  void SSTab5_Click(int tab);
  void LabOption_Click(int index);
  void List1_Click(int index);
  void SSCommand1_Click();   // "지 시"
  void SSCommand4_Click();   // "Order"
  void SSCommand2_Click();   // "완 료"
  void SSCommand3_Click();   // "삭 제"
  void SSCommand11_Click();  // "확 인"

  // x-ray room: the order-only box, the worklist timer, the imaging link's buttons
  void ChkOrder_Click();
  void Timer1_Timer();
  void SSCmdPacs_Click(int index);
  // a right click on the entry grid by the kind the grid reports (0 a single right click; on the
  // header, 2 reloads the default template)
  void Xray_RightClick(int kind, int col, int row);
  // Completes the shown patient's open imaging orders, of any day or equipment ("완 료" runs it when
  // the imaging link is set up).
  void Xray_Orders_Complete();
  // Whether the fee code goes to the imaging system (an x-ray class with its flag 1); sets PacsExamName.
  bool PacsMedi(const QString& code);
  QString PacsExamName;
  bool PacsBusy = false;
  // The open orders of every patient, newest first.
  void Xray_PacsList_Load();
  void mnu11_Click(int index);  // 0 "전체선택", 1 "전체선택취소"
  void spPacsOrder_RightClick(int col, int row);
  // history lines and phrases: the report grid (BangSpread5) and the phrase pick list
  void Xray_History_Load(const QString& chartNo);
  void Xray_Past_Load();
  void BangSpread5_Change(int col, int row);
  void BangSelectSpread_Click(int col, int row);
  void BangSelectSpread_Change(int col, int row);
  // The pick list's code, group and phrase columns as wide as their widest text.
  void PhraseList_Fit();
  int HistoryNo = 0;
  // The stored line each row of the report grid was loaded from or last stored as: only such a row
  // is written again (or erased) under its key, and only while the line still holds the text kept.
  struct HistoryKept {
    QString key, nae;
  };
  QHash<int, HistoryKept> HistoryRows;
  QMenu* mnu10 = nullptr;  // "선택메뉴" of the order list
  Spread* BangSelectSpread = nullptr;
  SpreadView* BangSelectSpreadView = nullptr;
  const QString& PacsProduct() const { return pacsProduct_; }
  // columns 3 and 4 of the worklist row active at the last key in the patient boxes
  const QString& PickGb2() const { return pickGb2_; }
  const QString& PickGb5() const { return pickGb5_; }

  // worklist and patient selection
  void WaitList_Clear();
  void WaitList_Refresh(const QString& date);
  void ChtDeGi_Click(int col, int row);
  void ChtDeGi_DblClick(int col, int row);
  void DeGiComBo_Click(int index);
  void LabMask_GotFocus(int index);
  void LabMask_KeyDown(int index, int keyCode);
  void Text1_GotFocus();
  void Text1_KeyDown(int keyCode);
  void SSMonth1_DblClick(const QDate& day);
  void Phone_List_Load();
  void TelHakSp_Change(int col, int row);
  void TelHakSp_DblClick(int col, int row);
  // Room_Patient_Show: the patient's name, address and resident number; false when not found.
  bool Room_Patient_Show(const QString& chartNo);
  void Room_TempClear(int n);

  // the item grid
  void LabSpread_Click(int col, int row);
  void LabSpread_Change(int col, int row);
  void LabSpread_LeaveCell(int col, int row, int newCol, int newRow);
  void LabSpread_DblClick(int col, int row);
  void LabSpread_RightClick(int col, int row);
  // The count list's panel placed at the height y (in the item grid's cells) of a right-button press.
  void CountPanel_Move(int y);
  void LabHeadSpread_Click(int col, int row, bool right);
  RoomItemGrids ItemGrids() const;
  // The visit on the window as the saves see it.
  RoomVisit Visit() const;
  // The past view of the shown patient (Room_Results_Load installs it).
  void PastView_Load();
  // Lab_Result_Save(status) of the laboratory: true when it reached its end.
  bool Result_Save(int16_t status);

  // controls
  std::array<MaskEdBox*, 2> LabMask{};  // 0 chart number, 1 visit date yyyymmdd
  QLineEdit* Text1 = nullptr;
  QLabel* SSPanel1 = nullptr;  // resident number
  QLabel* SSPanel2 = nullptr;  // age
  QFrame* SSPanel4 = nullptr;  // the count list's panel
  QListWidget* List1 = nullptr;
  std::array<QRadioButton*, 4> LabOption{};
  QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
              *SSCommand5 = nullptr, *SSCommand6 = nullptr, *SSCommand11 = nullptr;
  QComboBox* Combo1 = nullptr;  // laboratory: period
  MonthCalendar* SSMonth1 = nullptr;
  QTabBar* SSTab5 = nullptr;
  QTabWidget* SSTab6 = nullptr;
  std::array<QComboBox*, 3> DeGiComBo{};
  std::array<QComboBox*, 2> TelHakCobo{};
  QPushButton* OpenButton = nullptr;  // phone-check "Open"
  Spread* ChtDeGi = nullptr;
  Spread* TelHakSp = nullptr;
  Spread* LabSpread = nullptr;
  Spread* LabHeadSpread = nullptr;
  Spread* LabListSpread = nullptr;
  std::array<Spread*, 2> TempSpread{};
  std::array<Spread*, 2> LabRoutineSpread{};
  // the built-in default-fee table "일반": CastSpread(0) of the cast room, MulRiSpread(0) of physical
  // therapy (none in the laboratory)
  QWidget* FeePage = nullptr;
  QWidget* RoutinePage = nullptr;
  // physical therapy: the therapists' register and presets, the batch panel, the old-slip button
  Spread* MulRiPerList = nullptr;
  std::array<QCheckBox*, 3> chkSet{};
  std::array<QComboBox*, 2> cboMuliPerList{};
  std::array<QPushButton*, 2> cmdExecute{};
  QFrame* pnlExecute = nullptr;
  QPushButton* SSCommand7 = nullptr;  // "챠트"
  // x-ray room
  QCheckBox* ChkOrder = nullptr;  // "오더만"
  QTimer* Timer1 = nullptr;       // worklist refresh; started at load when setting 117 begins with "YES"
  QTabWidget* SSTab1 = nullptr;   // "REPORT", "PACS ORDER LIST"
  Spread* BangSpread5 = nullptr;  // the working date's history lines
  Spread* spPacsOrder = nullptr;
  SpreadView* spPacsOrderView = nullptr;
  std::array<QPushButton*, 4> SSCmdPacs{};
  QComboBox* cmbPacsEq = nullptr;
  QPushButton* ButtonXrayReport = nullptr;  // "소견서"
  // the item tabs' lists: 0 "수가" fee codes, 1 "재료" material codes, 6 "특수" and 7 "일반" examinations
  // with their default fees; 5 is BangSpread5 (the history lines)
  std::array<Spread*, 8> BangSpread{};
  std::array<SpreadView*, 8> BangSpreadView{};
  QWidget* XrayListPage = nullptr;
  // the usage pick list and its panel
  QFrame* pnlyb = nullptr;
  Spread* Spyb = nullptr;
  // the extra-use panel: words, groups (setting mode), uses, adult and child lists
  QFrame* SSPanel5 = nullptr;
  Spread *Sp1 = nullptr, *Sp2 = nullptr, *Sp3 = nullptr, *Sp4 = nullptr, *Sp5 = nullptr;
  QLabel* ExtUseLabel = nullptr;  // "방사선 설정"
  std::array<QLabel*, 2> ExtUseListLabels{};  // "성인", "소아"
  QPushButton *Command1 = nullptr, *Command2 = nullptr;
  int16_t ExtUseOn = 0;
  QString ExtUseNo;
  int16_t ExtUseSetting = 0;
  int UsageRow = 0, UsageCol = 0;
  void BangSpread_Click(int index, int col, int row);
  void BangSpread_DblClick(int index, int col, int row);
  void BangSpread_ButtonClicked(int index, int col, int row, int buttonDown);
  void Xray_FeeLists_Load();
  void Xray_ExamFees_Refresh();
  void Xray_Usage_Read();
  void Xray_Usage_Write();
  void Xray_Usage_Show(int row, int col);  // a right click in the usage column
  void Spyb_Click(int col, int row);
  void ButtonXrayReport_Click();
  void Read_ExtUse1();
  void Write_ExtUse1();
  void Read_ExtUse2(int spno, const QString& fkey1, const QString& fkey2);
  void Write_ExtUse2(int spno);
  void ExtUse_OpenOrder(int row);  // a right click on a heading's name in the mode "지시"
  void ExtUse_OpenSetting();       // a click on the entry grid's header in the mode "설정"
  void Sp2_Click(int col, int row);
  void Sp3_Click(int col, int row);
  void Command1_Click();  // "삭제"
  void Command2_Click();  // "닫기"
  void MulRiPerList_Change(int col, int row);
  void chkSet_MouseUp(int index);
  void cboMuliPerList_Click(int index);
  void cmdExecute_Click(int index);
  void SSCommand7_Click();
  void Physio_Relayout();  // the routine list and the chosen routine's items, under "약속"
  RoomRoutineGrids Routines() const;
  void SSCommand5_Click();  // "약속저장"
  void SSCommand6_Click();  // "약속삭제"
  Spread* FeeSpread = nullptr;
  SpreadView* FeeSpreadView = nullptr;
  std::array<Spread*, 2> FeeLists{};  // CastSpread / MulRiSpread (1) fees and (2) materials
  std::array<SpreadView*, 2> FeeListViews{};
  void FeeList_DblClick(int index, int row);
  void FeeSpread_Click(int col, int row);
  void FeeSpread_DblClick(int col, int row);
  void FeeSpread_ButtonClicked(int col, int row, int buttonDown);
  SpreadView *ChtDeGiView = nullptr, *LabSpreadView = nullptr, *LabHeadSpreadView = nullptr, *TelHakSpView = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;  // the x-ray room's later activations re-apply the report tab

 private:
  void Build();
  void Titles();
  void Leave_Room();          // "labend", then close or end by the hand-over number
  void End_Program();
  void Open_Patient();        // Enter in the chart-number or visit-date box
  void Shown_Reopen();        // the patient the window shows, opened again under his own number
  void Mode_Select(int index);  // selects the option without its click
  void Patient_Clear();       // the shown patient's rows cleared, today's date and worklist
  void Order_Run(bool orderOnly);
  void Xray_Build();
  void Xray_Load();
  void Xray_ReportTab();  // PACS.ini option1 chooses the report tab
  void Xray_OrderOnly_Filter();
  void Xray_ListsBuild();  // the item tabs' lists and the pop-up panels
  void Xray_ListTab(int tab);
  void Xray_PanelsHide();
  void Panel_ShowAtPointer(QWidget* panel);
  bool feeTabsPending_ = true;

  const RoomDef& def_;
  RoomHandOver hand_;
  bool firstPending_ = true;
  bool listsPending_ = true;
  bool unloaded_ = false;
  bool ending_ = false;
  int mode_ = 0;
  std::array<double, 4> widths_{};
  QString nameAtFocus_;
  QString statusChart_;  // the patient Room_Status belongs to
  QString shownChart_, shownDate_;  // the patient (and visit date) whose data the window shows
  bool statusKnown_ = false;
  bool loading_ = false;
  bool orderOnlyLast_ = false;
  bool layoutAdjust_ = false;  // the users' column-layout adjustment of the x-ray entry grid  // ChkOrder at the end of the previous past view
  QString pacsProduct_;
  QString pickGb2_, pickGb5_;
};

class FrmLab : public FrmRoom {
  Q_OBJECT
 public:
  explicit FrmLab(QWidget* parent = nullptr) : FrmRoom(RoomKind::Lab, parent) {}
};
class FrmMulRi2 : public FrmRoom {
  Q_OBJECT
 public:
  explicit FrmMulRi2(QWidget* parent = nullptr) : FrmRoom(RoomKind::Physio, parent) {}
};
class FrmCast2 : public FrmRoom {
  Q_OBJECT
 public:
  explicit FrmCast2(QWidget* parent = nullptr) : FrmRoom(RoomKind::Cast, parent) {}
};
class FrmXray : public FrmRoom {
  Q_OBJECT
 public:
  explicit FrmXray(QWidget* parent = nullptr) : FrmRoom(RoomKind::Xray, parent) {}
};

// The openers' hook RoomWindow_Show for "검사", "물리치료", "캐스트" and "방사선": the room's window, modal, hosted.
// Any other room says it is not ready.
void Room_Window_Show(const QString& room, QWidget* parent);

// A report line of the x-ray room (table 55 in the file at path) stored in one write. A kept line
// (keptKey with the text it was read with) is written again under its key while it still holds that
// text; any other line takes its number inside the write: wantNo when no line of the patient and date
// holds it, else the date's highest number + 1. *key and *no tell where it went.
enum class HistoryStore { Stored, StoredAsNew, Full, Failed };
HistoryStore History_Line_Store(const QString& path, const QString& date, const QString& chartNo, int wantNo,
                                const QString& text, const QString& keptKey, const QString& keptNae, QString* key,
                                int* no);
// Erases a kept line while it still holds the text it was read with; Changed (nothing erased) when
// another desk changed or erased it meanwhile.
enum class HistoryErase { Erased, Changed, Failed };
HistoryErase History_Line_Erase(const QString& path, const QString& key, const QString& nae);

// The room's window (FrmLab, FrmMulRi2, FrmCast2 or FrmXray), not loaded yet.
std::unique_ptr<FrmRoom> Room_Make(RoomKind kind, QWidget* parent = nullptr);

}  // namespace qel
