// The chart window's claim-review page "청구": the claim month, kind, department and week, the copies
// of the month's databases in the claim folder, the claim list with its summary, the opening of a
// statement into the order and fee grids, and the mouse actions of the claim list, the fee grid and
// the review-error grid.
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "fee/claim_list.h"

class QLabel;
class QPushButton;

namespace qel {

class frmchart;
class SpreadView;

// The chart window as the host of its claim list.
class ChartClaimHost : public ClaimListHost {
 public:
  explicit ChartClaimHost(frmchart& w) : w_(w) {}
  Spread* ChoSpread(int index) override;
  Spread* ChoHapSp(int index) override;
  Spread* TmpSp() override;
  QString AskComBo(int index) const override;
  int AskComBo_ListIndex(int index) const override;
  bool chkGongje() const override;
  QString Caption() const override;
  void SetCaption(const QString& text) override;

 private:
  frmchart& w_;
};

// The reception window shown modally over the chart (it opens PersonIn_ChartNo on activation).
// Installed by the chart program.
inline std::function<void()> ChartPerson_Show;

// The department filter's entries of the claim page.
const QStringList& AskDept_Items();

// The claim page of one chart window (a child object of the window).
class ClaimReview : public QObject {
  Q_OBJECT

 public:
  explicit ClaimReview(frmchart& w);
  ~ClaimReview() override;

  // The page's fixed lists and the chart's selections (year, month, "00.All", "4. 의료보험"), the
  // week combo; the condition codes for the usage dialog. Run by the window's load.
  void Lists_Fill();

  // The claim-period globals from the week, year and month combos; reset: the five switches too.
  void AskPeriod_Set(bool resetSwitches = true);
  void AskCom_Click();
  void AskCom_MouseDown(int button);
  void AskComBo_Click(int index);
  void CmbWeek_Click(int index);

  void ChoSpread_DblClick(int index, int col, int row);
  void ChoSpread_RightClick(int index, int clickType, int col, int row);
  void SumPriceSpread_Click(int col, int row);
  void SumPriceSpread_RightClick(int clickType, int col, int row);
  void ErrSpread_DblClick(int col, int row);
  void ErrSpread_RightClick(int clickType, int col, int row);

  // A row is being opened; the next opening leaves the fee grid's visibility alone.
  bool Ask_OpenBusy = false;
  bool Ask_NoShow = false;
  // The steps that failed in the last opening (empty: the statement is complete).
  QStringList Open_Failed;
  // The hover panel of the claim list.
  QLabel* SSPanel1 = nullptr;
  QPushButton* AskCom = nullptr;

  // The claim folder (setting 43, trimmed) and the claim month's yymm of the page's combos.
  QString Ask_Folder() const;
  QString Page_Yymm() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Copy_IfChanged(const QString& src, const QString& dst);
  void Open_PerDay(int row);
  void Open_PerVisit(int row);
  bool Open_FirstVisit(const QString& chartNo, const QString& date);
  int Present_Lines(const QString& chartDb, const QString& key, int row);
  void Set_Classes(const QList<int16_t>& gb, int16_t gb6);
  void Add_Memo(const QString& text);
  void Step_Failed(const QString& step);
  bool Print_One(const QString& number, int16_t kind);
  SpreadView* SumView() const;
  void Row_Toggle(int row);

  frmchart& w_;
  ChartClaimHost host_;
  bool filling_ = false;
  // Visits priced by the opening so far.
  int16_t Visit_Count = 0;
};

// The chart window's claim page (made at the window's construction).
ClaimReview* ClaimReview_Of(frmchart& w);
void ClaimReview_Install(frmchart& w);

}  // namespace qel
