// The past chart view: fills a window's past-chart grid ChtSp(10) with a patient's earlier visits
// month by month, newest first (diagnosis lists, visit headers, symptoms, order lines, the insurer
// registration lines of the open visit's day and the claim memos of the period). It only reads. The
// chart, reception and old-slip windows call it with the controls it needs (PastChartForm).
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QComboBox;

namespace qel {

class Spread;

// The calling window's controls as the view sees them. A list the window lacks is nullopt; a list
// with nothing chosen gives -1 (for the category: no order line shown).
struct PastChartForm {
  Spread* ChtSp10 = nullptr;       // the grid filled
  std::optional<int> period;       // SlipComBo(0): "0. 2개월" .. "6. 6개월"
  std::optional<int> category;     // SlipComBo(1): "00. All" .. "31. 기타"
  std::optional<int> kind;         // SlipComBo(2): "0. All" .. "7. 화상만"
  Spread* PersonSpread4 = nullptr;  // the visit list, oldest first: col 1 yyyy-mm-dd, col 10 total
};
// The form from a window's grid, its three lists (any may be null) and its visit list.
PastChartForm PastChart_FormOf(Spread* chtSp10, const std::array<QComboBox*, 3>& slipComBo, Spread* personSpread4);

// The items of the three lists as the windows show them (the period list without "5. 3개월" and
// "6. 6개월", which the chart and the reception add when they load).
QStringList PastChart_PeriodItems();
QStringList PastChart_CategoryItems();
QStringList PastChart_KindItems();
// Gives the category and kind lists those items when they hold others (the chosen index kept).
void PastChart_ListsFill(const std::array<QComboBox*, 3>& slipComBo);

// Fills f.ChtSp10 for the chart number from the month startYymm (yyyymm) back, as the period,
// kind and category lists choose. swCode is the visit's group code (not used by the view). With
// both jumin and visitDate given, the patient's insurer registration lines of that day are added
// and Elig_DisCodes is filled. Month files are opened read-only one at a time, only those of the
// start month and the months in the visit list; Db_Chart is left as it was. A missing month file
// of a listed visit (before the start month), and any month file that cannot be read, is passed
// over and named in one message at the end. A call made while another is running returns at once.
void PastChart_Load(PastChartForm& f, const QString& startYymm, const QString& swCode, const QString& chartNo,
                    const QString& jumin, const QString& visitDate);

// The month files (yymm) the last PastChart_Load opened, in order: what the walk touched.
inline QStringList PastChart_Opened;

}  // namespace qel
