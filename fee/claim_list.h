// The claim list: the calling window's contract, the claim-period globals, the row's column map, the
// category and co-payment texts, and AskList_Load, which checks the claim folder and the month's chart
// database and runs the loaders that fill the list.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "fee/fee_window.h"
#include "platform/ui/vb_color.h"

namespace qel {

class Spread;

// The window that hosts a claim list (the chart's claim tab, the claim window). The loaders reach its
// controls through these members, never by name. Grids a window lacks answer nullptr.
class ClaimListHost {
 public:
  virtual ~ClaimListHost() = default;
  // The claim lists, their category summaries, the hidden scratch grid tmpSp.
  virtual Spread* ChoSpread(int index) = 0;
  virtual Spread* ChoHapSp(int index) = 0;
  virtual Spread* TmpSp() = 0;
  // Text and ListIndex (-1 when none is chosen) of an element of the year, month, kind and department
  // combos.
  virtual QString AskComBo(int index) const = 0;
  virtual int AskComBo_ListIndex(int index) const = 0;
  // The mutual-aid box "공제".
  virtual bool chkGongje() const = 0;
  virtual QString Caption() const = 0;
  virtual void SetCaption(const QString& text) = 0;
};

// A claim-list window made of grid models (tests, benchmarks): the fee engine's model window with the
// combo places and a caption.
class ClaimListModelWindow : public FeeModelWindow, public ClaimListHost {
 public:
  explicit ClaimListModelWindow(QString name = FeeWin_Chart) : FeeModelWindow(std::move(name)) {}
  Spread* ChoSpread(int index) override { return FeeModelWindow::ChoSpread(index); }
  Spread* ChoHapSp(int index) override { return FeeModelWindow::ChoHapSp(index); }
  Spread* TmpSp() override { return FeeModelWindow::TmpSp(); }
  QString AskComBo(int index) const override { return FeeModelWindow::AskComBo(index); }
  int AskComBo_ListIndex(int index) const override;
  bool chkGongje() const override { return FeeModelWindow::chkGongje(); }
  QString Caption() const override { return caption_; }
  void SetCaption(const QString& text) override;

  // Chooses a combo entry: its text and its place in the list.
  void SetAskComBo(int index, const QString& text, int listIndex);
  // Every caption the window showed, in order.
  const QStringList& Captions() const { return captions_; }

 private:
  std::map<int, int> listIndex_;
  QString caption_;
  QStringList captions_;
};

// --- claim-period globals (set by the calling window before a load) -------------------------------

// "0" whole month, else the claim week's number.
inline QString Ask_Week = QStringLiteral("0");
// First and last visit date of the period (yyyymmdd), the claim month as yyyymm and as yymm.
inline QString Ask_PeriodFrom, Ask_PeriodTo, Ask_PeriodMonth, Ask_PeriodYymm;
// The additional claim's fee-code filter; never set in the chart program.
inline bool Append_Filter = false;
// The additional claim's modes 일부추가 and 선택추가, and the claim run's flags (the claim window
// clears them with every period change).
inline bool Append_Partial = false, Append_Select = false, Append_NoList = false, Append_SelectRun = false;
// The industrial-accident sub-kind of an EDI claim (0 all, 1 general, 2 after-effect care), asked by the
// claim window's EDI Open and read by the inpatient loader; 0 elsewhere.
inline int16_t Sanje_SubKind = 0;
// Written by the loading: the claim month yyyymm, the month's chart database without ".mdb".
inline QString Ask_YYMM, Ask_ChartDb;

// The additional-claim dialog's test whether a visit holds a chosen fee code (chart database,
// chart number, visit date). Installed by that dialog; unset, every visit is taken.
inline std::function<bool(const QString& chartDb, const QString& code, const QString& ymd)> FrmMediAdd_FindAppend;

// The loaders of the inpatient, rare-disease, special-kind and weekly lists, installed by their
// module. Each takes (window, list, department, kind, year, month); the first four return the row
// count of the list after them. Unset, a step adds no rows.
using AskList_CountLoader = std::function<int32_t(ClaimListHost&, int16_t, int16_t, int16_t, int16_t, int16_t)>;
using AskList_RowLoader = std::function<void(ClaimListHost&, int16_t, int16_t, int16_t, int16_t, int16_t)>;
struct AskListLoaders {
  AskList_CountLoader Search0, Search1, Search_Higiwe, Search2;
  AskList_RowLoader Search3_Week;
};
inline AskListLoaders AskList_Loaders;

// --- the claim list row ----------------------------------------------------------------------------

namespace AskCol {
inline constexpr int Num = 0, Category = 3, ChartNo = 4, Name = 5, CoPayType = 6, Total = 7, Johap = 8,
                     CoPay = 9, Dept = 10, Days = 11, So1 = 12, So2 = 13, GaRate = 14, Ga = 15, Claim = 16,
                     Count = 17, Jang = 18, Dae = 19, SetTotal = 20, SetCoPay = 21, SetClaim = 22, Tn1 = 23,
                     InDate = 24, OutDate = 25, SortKey = 26, Mark9 = 35, PeriodFrom = 37, PeriodTo = 38,
                     PeriodDays = 39, MainDis = 40, DisLimit = 41, Average = 42, LeaveKind = 45, Sterile = 46,
                     Support = 50;
}  // namespace AskCol

// Columns of the chart's claim list, of the claim window's, and of the claim window of the build for
// claim months until 2008-03.
inline constexpr int AskList_ChartCols = 46, AskList_ClaimCols = 51, AskList_Claim0803Cols = 50;
// Gives a claim list its columns and the headings the loading names: columns 45 on in the claim
// window (per build), column 10 "진료일자  " at a clinic. Other headings come from layout files.
void AskList_Shape(Spread& list, bool chartWindow);

// Back colour of a statement whose average per visit is above its diagnosis limit.
VbColor AskList_OverColor();

// Category text of a row (column 3): insurer digit, visit-kind digit, "0" when extraZero, insurer
// name. Insurer kinds 91 and 92 give "공상" unless publicAsGeneral ("0" "일반").
QString Ask_CategoryText(int16_t johapBun, int16_t gb1, bool extraZero, bool publicAsGeneral = false);

// The kind combo's entries (the chart's twelve; the claim window takes the first eleven).
const QStringList& AskList_KindItems();

// --- the loading ---------------------------------------------------------------------------------

// Brings the claim folder's disease master (setting 43 + "\dis.mdb") up to date from Db_Dis + ".mdb":
// copied (backup API, the source's modification time kept) when missing or when the times differ.
// False after the message "청구전용 디렉토리가 없거나 청구용 병명자료화일이 없습니다.".
bool AskList_DisRefresh();

// Sets Ask_YYMM and Ask_ChartDb from the year and month combos and returns the yymm; "" after the
// message "<Ask_ChartDb> 화일 찾을수가 없습니다." when the month's chart database is missing.
QString AskList_ChartMonth(ClaimListHost& win, int16_t year, int16_t month);

// The department the list is filtered by, as the chart and the reception store a visit's department
// (slip.gb4, list.gb2): the chosen entry's place in the department list, so "55.치과" is 26; 0 (or
// nothing chosen) means every department.
int16_t AskList_DeptPlace(ClaimListHost& win, int16_t dept);

// Loads the claim candidates of the chosen month, kind and department into the list element (the
// caller empties it first), with its summary and the progress in the caption, which is given back.
void AskList_Load(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);
// The entry of the claim types other than the general claim: loads nothing.
void AskList_Master(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);

// Splits text at a one-character delimiter. pieces holds at least the 51 entries 0 to 50 (empty where
// the text has fewer pieces) and every further piece after them; nothing is dropped.
void Text_Divide(const QString& text, const QString& delimiter, QStringList& pieces);

}  // namespace qel
