// frmipinf ("Qel_Information    색인 : [F1]"), the ward window: the rooms with their admitted patients,
// the open patient's admission records, bedside schedule, payments and balance, and beside them the
// patient's past charts and visit months. Not modal; one per program.
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/ipinf_grid.h"
#include "rooms/ipinf_charges.h"
#include "rooms/ipinf_ward.h"

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qel {

class FeeWindow;
class Spread;
class SpreadView;
class FrmIpInf;

// What the window takes from the chart program's part: the admission grid's layout and the
// past-chart panel (the visit months marked and picked, one month's past charts).
struct FrmIpInfHooks {
  std::function<void(Spread& ipInfSpread)> IpInf_Design;
  // ChtMonth_Mark and VisitMonth_Pick of the window's panel for yyyymmdd.
  std::function<void(FrmIpInf& w, const QString& ymd)> Months_Mark;
  // PastChart_Load of the window's panel for the month (yyyymm; empty: the month in work).
  std::function<void(FrmIpInf& w, const QString& yymm, const QString& chartNo)> PastChart;
  // The month (yyyymm) of a marked cell of chtmonth; empty for any other.
  std::function<QString(const Spread& chtmonth, int col, int row)> Month_Clicked;
};
inline FrmIpInfHooks Frmipinf_Hooks;

// The billing context of the selected admission, read by the fee engine: the texts of its admission
// and discharge dates ("yyyy-mm-dd") and the inpatient surcharge percentage of row 13 ("%" number).
inline QString Ask_ChoStart, Ask_ChoEnd;
inline int Ask_IpAddPct = 0;

// The admission kinds of Combo1 and the stay filters of Combo2.
QStringList IpInf_KindFilters();
QStringList IpInf_StayFilters();

class FrmIpInf : public QWidget {
  Q_OBJECT

 public:
  explicit FrmIpInf(QWidget* parent = nullptr);
  ~FrmIpInf() override;

  // the list
  Spread* vaSpread1 = nullptr;  // admission list (14 columns)
  Spread* vaSpread5 = nullptr;  // room editor (hidden)
  SpreadView* vaSpread1View = nullptr;
  SpreadView* vaSpread5View = nullptr;
  QPushButton* SSCommand5 = nullptr;  // room editor toggle
  QPushButton* SSCommand4 = nullptr;  // 다시읽기
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QTabWidget* SSTab1 = nullptr;
  // tab 0
  QLabel* SSPanel5 = nullptr;  // chart number
  QLabel* SSPanel6 = nullptr;  // name
  QLabel* SSPanel7 = nullptr;  // kind of the selected admission
  QLabel* SSPanel8 = nullptr;  // its column
  QDateEdit* IpStartDay = nullptr;
  QDateEdit* CurDay = nullptr;
  Spread* IpInfSpread = nullptr;
  Spread* vaSpread2 = nullptr;  // payments
  Spread* HapSpread = nullptr;  // total, paid, balance
  Spread* SumPriceSpread = nullptr;  // the fee engine's sum grid (hidden)
  // the fee engine's further grids (hidden): claim rows, memo, diagnoses, the chart's grids
  Spread* ChoSpread0 = nullptr;
  Spread* EdiMemo = nullptr;
  Spread* AskDisSpread = nullptr;
  std::array<Spread*, 3> ChtSp{};  // elements 3, 14, 15
  QPushButton* SSCommand1 = nullptr;  // 계산 하기
  QPushButton* SSCommand3 = nullptr;  // 계산서 (일반프린터)
  QPushButton* SSCommand2 = nullptr;  // 간이계산서 (Pos)
  // tab 1
  QLabel* SSPanel1 = nullptr;
  QLabel* SSPanel2 = nullptr;
  QLabel* SSPanel3 = nullptr;  // the day, yyyy-mm-dd
  QCalendarWidget* SSMonth1 = nullptr;
  std::array<Spread*, 3> ScSpread{};
  QPushButton* Command2 = nullptr;  // 현재일자 스케줄 삭제
  // the past-chart panel
  Spread* chtmonth = nullptr;
  std::array<QComboBox*, 3> SlipComBo{};
  QPushButton* SSCommand6 = nullptr;  // Open
  Spread* ChtSp10 = nullptr;
  Spread* PersonSpread4 = nullptr;  // the visits with payments (hidden)

  // read by the receipt window
  int ipte = 0;
  QString iphosil;
  // every claim row's statement of the last calculation (the fee grid holds the last one only)
  std::vector<IpStatement> Charges_Statements;
  // True when Charges_Statements are of the patient, kind and period shown now: only then are they billed.
  bool Charges_Current() const;

  void Form_Load();
  void IpList_Load();
  void RoomEditor_Toggle();
  void vaSpread1_Click(int col, int row);
  void Patient_OpenListed(int row);
  void Patient_Open();
  void F1_Search();
  // admission records
  void IpInfSpread_Change(int col, int row);
  void IpInfSpread_RightClick(int col, int row);
  void Admission_SelectLast(bool keep);
  void Admission_SelectListed();
  // schedule
  void Schedule_Load();
  void ScSpread1_Change(int row);
  void Schedule_DeleteDay();
  // payments
  void Payments_Load();
  void vaSpread2_Change(int row, int col = 1);
  void Balance_Update();
  // the account of the stay on opening: the same calculation as "계산 하기" (nothing without a kind)
  void Charges_QuickTotal();
  // "계산 하기": the stay priced through the fee engine, the patient's total into HapSpread
  void Charges_Calc();
  // "계산서": the receipt window of the patient shown, over a whole calculation of the period shown
  // (run first when the shown one is not); nothing when the calculation fails.
  void Bill_Open();
  // the window as the fee engine's calling window
  FeeWindow& FeeWin();
  // the panel
  void SSCommand6_Click();
  void chtmonth_Click(int col, int row);

  // the list row the window works on (the last double-clicked)
  int ListRow() const { return listRow_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Patient_Steps(const QString& code);
  void Schedule_Today();
  // Drops the calculation's results, the fee grid's values and the account of the patient before.
  void Charges_Forget();
  QString Charges_KeyNow() const;
  QString chargesKey_;  // Charges_KeyNow() of the calculation the statements come from
  int listRow_ = 0;
  std::unique_ptr<FeeWindow> feeWin_;
  std::vector<IpInfColumn> ipColumns_;  // the stored row behind each admission column
  std::vector<WardEpisodeRead> ipRead_;  // each stored column as it was read
  std::vector<WardPayment> payRows_;    // the payments as vaSpread2 was filled with them
  RoomFileRead roomRead_;               // the room file as the editor was filled from it
  QStringList slotRead_;                // the shown day's slot texts as read (index 1 to 48)
  int sortKeys_[3] = {1, 2, 3};
  bool filling_ = false;
};

// Shows the window (one per program, made on first use), not modal.
void FrmIpInf_Open();

}  // namespace qel
