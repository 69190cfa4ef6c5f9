/*
 * Prepares a claim list and runs the loaders that fill it. AskList_Load first brings the disease
 * file up to date and sets the month's chart database in the shared Ask_* values, then picks the
 * loaders by claim week, chosen kind, build and type of institution. The loaders append to one
 * grid in turn, so their order is the row order. They reach the window through ClaimListHost, and
 * ClaimListModelWindow implements that contract with plain grid models.
 */
#include "fee/claim_list.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/app_build.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list_outpatient.h"
#include "fee/claim_list_parts.h"
#include "fee/claim_summary.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

int ClaimListModelWindow::AskComBo_ListIndex(int index) const {
  const auto it = listIndex_.find(index);
  return it == listIndex_.end() ? -1 : it->second;
}

void ClaimListModelWindow::SetCaption(const QString& text) {
  caption_ = text;
  captions_.append(text);
}

// Text and place are set together because the load uses both: the year and month are read as text,
// the kind and department as places.
void ClaimListModelWindow::SetAskComBo(int index, const QString& text, int listIndex) {
  FeeModelWindow::SetAskComBo(index, text);
  listIndex_[index] = listIndex;
}

void AskList_Shape(Spread& list, bool chartWindow) {
  const bool early = App_Build == AppBuild::Qel_Ask_200803;
  const int cols = chartWindow ? AskList_ChartCols : (early ? AskList_Claim0803Cols : AskList_ClaimCols);
  list.SetMaxCols(cols);
  if (!chartWindow) {
    static const char* current[] = {"외박수가구분", "불임", "Ask Wdt", "입원시작", "KEY", "희귀질환지원금", "일련번호구분"};
    static const char* earlier[] = {"외박수가구분", "불임", "Ask Wdt", "입원시작", "KEY", "일련번호구분"};
    const int n = early ? 6 : 7;
    // The earlier build has no "희귀질환지원금" column, so "일련번호구분" is in column 50 there and in column
    // 51 otherwise. Code that reads these columns has to allow for the build.
    for (int i = 0; i < n; ++i) list.SetText(0, 45 + i, QString::fromUtf8(early ? earlier[i] : current[i]));
  }
  if (!Hosp_Kind) list.SetText(0, AskCol::Dept, QStringLiteral("진료일자  "));
}

VbColor AskList_OverColor() { return Rgb(192, 0, 0); }

// Insurer kind 3 with visit kind 2 and extraZero gives "220공단"; with visit kind 16 and no extra
// zero it gives "21.공단". An unknown insurer kind keeps "0" and "일반".
QString Ask_CategoryText(int16_t johapBun, int16_t gb1, bool extraZero, bool publicAsGeneral) {
  QString digit = QStringLiteral("0"), name = QStringLiteral("일반");
  switch (johapBun) {
    case 1: digit = "1"; name = QStringLiteral("연합"); break;
    case 2: digit = "3"; name = QStringLiteral("보호"); break;
    case 3:
      digit = "2";
      name = (gb1 == 16 || gb1 == 17) ? QStringLiteral(".공단") : QStringLiteral("공단");
      break;
    // The visit's insurer classes 7 and 8 are the same insurers as 71/72 and 81/82.
    case 7: case 71: case 72: digit = "7"; name = QStringLiteral("자보"); break;
    case 8: case 81: case 82: digit = "8"; name = QStringLiteral("산재"); break;
    case 91: case 92:
      if (!publicAsGeneral) {
        digit = "9";
        name = QStringLiteral("공상");
      }
      break;
    default: break;
  }
  QString kind;
  if (gb1 == 2) kind = "2";
  else if (gb1 >= 3 && gb1 <= 5) kind = "3";
  else if (gb1 >= 9 && gb1 <= 11) kind = "1";
  else if ((gb1 >= 6 && gb1 <= 8) || gb1 == 13 || gb1 == 15 || gb1 == 17) kind = "0";
  else kind = "1";
  return digit + kind + (extraZero ? QStringLiteral("0") : QString()) + name;
}

// AskList_Load compares the chosen entry's place with fixed numbers, such as 8 for DRG, so the
// entries must keep their order.
const QStringList& AskList_KindItems() {
  static const QStringList items = {"0. All",       "1. 연합", "2. 보호",         "3. 공단",
                                    "4. 의료보험",  "5. 자보", "6. 산재",         "7. 입원만",
                                    "8. DRG",       "9. 정신과정액", "10.정신과낮병동", "11.일반"};
  return items;
}

void AskList_Progress(ClaimListHost& win, double percent) {
  // A loader reports every row and the percent moves once in many: its text is made when it moves.
  static qint64 shownPercent = -1;
  static QString text;
  // The fraction is cut off, so 41.2 and 41.9 share one text.
  const qint64 p = qint64(Fix(percent));
  if (p != shownPercent || text.isEmpty()) {
    text = QStringLiteral("청구 List Loading : ") + QString::number(p) + QStringLiteral("%");
    shownPercent = p;
  }
  // The text is kept across windows and loads, so the window's own caption decides whether there
  // is anything to show.
  if (text == win.Caption()) return;
  win.SetCaption(text);
  // Waiting events, user input included, are handled here in the middle of a load, so other
  // handlers can run between two rows. The test allows for a run without an application object.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool AskList_DisRefresh() {
  const QString src = Db_Dis + QStringLiteral(".mdb");
  const QString dst = Setting_ClaimFolder() + QStringLiteral("\\dis.mdb");
  const QFileInfo from(Path_Local(src)), to(Path_Local(dst));
  // A mistyped claim folder is reported, never made.
  bool ok = from.exists() && QFileInfo(to.absolutePath()).isDir();
  // Equal modification times count as up to date. This relies on File_KeepTime after the copy;
  // without it the times would differ and the next load would copy again.
  if (ok && File_SameTime(src, dst)) return true;
  if (!ok) {
    Msg_Box(QStringLiteral("청구전용 디렉토리가 없거나 청구용 병명자료화일이 없습니다."));
    return false;
  }
  DbError e;
  ok = Db_BackupCopy(src, dst, &e);
  if (ok) {
    File_KeepTime(src, dst);  // the next load sees the copy as current
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return true;
  }
  // both are there: the copy failed on a file in use or unreadable, which the user must be told as such
  Msg_Box(QStringLiteral("청구용 병명자료화일을 복사하지 못했습니다. 파일이 사용 중이거나 읽을 수 없습니다.\n\n") + src +
          QStringLiteral(" -> ") + dst + (e.text.isEmpty() ? QString() : QStringLiteral("\n") + e.text));
  return false;
}

// Year "2008" and month "03" give Ask_YYMM "200803" and the result "0803". Both shared values are
// set before the file is looked for, so they name the chosen month even when the result is empty.
QString AskList_ChartMonth(ClaimListHost& win, int16_t year, int16_t month) {
  const QString y = win.AskComBo(year), m = win.AskComBo(month);
  const QString yymm = Mid(y, 3, 2) + Left(m, 2);
  Ask_YYMM = Left(y, 4) + Left(m, 2);
  Ask_ChartDb = Setting_ChartDb() + yymm;
  if (!File_Exists(Ask_ChartDb + QStringLiteral(".mdb"))) {
    Msg_Box(Ask_ChartDb + QStringLiteral(" 화일 찾을수가 없습니다."));
    return QString();
  }
  return yymm;
}

int16_t AskList_DeptPlace(ClaimListHost& win, int16_t dept) {
  // Nothing chosen is -1 and becomes 0, which means every department.
  return int16_t(std::max(win.AskComBo_ListIndex(dept), 0));
}

void AskList_Load(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  // The progress text overwrites the caption, so the old one is kept and put back on both ways
  // out.
  const QString kept = win.Caption();
  Spread* grid = win.ChoSpread(list);
  // The tests run from left to right and stop at the first failure: when the disease file cannot
  // be refreshed, the month's shared values stay as they were.
  if (!grid || !AskList_DisRefresh() || AskList_ChartMonth(win, year, month).isEmpty()) {
    win.SetCaption(kept);
    return;
  }
  const int claimKind = std::max(win.AskComBo_ListIndex(AskIdx_Kind), 0);
  // The grids tell their views once, at the end of the load, not at every cell.
  const Spread::Batch quietList(grid), quietHap(win.ChoHapSp(list));
  // Loaders only append. A loader that failed answers fewer rows than the list holds: the rows of
  // the loaders before it stay (it has shown its own message), and the load goes on.
  auto count = [&](const AskList_CountLoader& loader) {
    // Calling an empty std::function would throw, so a loader that is not installed is passed
    // over.
    if (!loader) return;
    const int32_t rows = loader(win, list, dept, kind, year, month);
    if (rows > grid->MaxRows()) grid->SetMaxRows(rows);
  };
  // These two run for a whole month only; a weekly claim leaves them out.
  if (Ask_Week == QLatin1String("0")) {
    count(AskList_Loaders.Search0);
    count(AskList_Loaders.Search1);
  }
  const bool early = App_Build == AppBuild::Qel_Ask_200803;
  // Kinds 0 to 4 and 11 can take the weekly loader in both builds, 12 and 13 in the later one
  // only.
  const bool weekly = early ? (claimKind < 5 || claimKind == 11)
                            : (claimKind < 5 || (claimKind >= 11 && claimKind <= 13));
  // In the later build DRG takes no further loader: the list shows what the two whole-month
  // loaders added.
  if (claimKind == 8 && !early) {
    AskList_Show(win, list);
  } else if (weekly && !Hosp_Kind) {
    if (AskList_Loaders.Search3_Week) AskList_Loaders.Search3_Week(win, list, dept, kind, year, month);
    AskList_Show(win, list);
  } else {
    // Months are yyyymm text of equal length, so comparing them as text follows the calendar:
    // "200803" is below "200804".
    if (!early && Ask_PeriodMonth >= QLatin1String("200804")) count(AskList_Loaders.Search_Higiwe);
    count(AskList_Loaders.Search2);
    AskList_Search3(win, list, dept, kind, year, month);
  }
  win.SetCaption(kept);
}

void AskList_Master(ClaimListHost&, int16_t, int16_t, int16_t, int16_t, int16_t) {}

// The 51 entries are made first so that a caller can read 0 to 50 without checking the size. Only
// the first character of the delimiter counts, and an empty delimiter puts the whole text in entry
// 0.
void Text_Divide(const QString& text, const QString& delimiter, QStringList& pieces) {
  pieces.clear();
  for (int i = 0; i <= 50; ++i) pieces.append(QString());
  const QStringList parts = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter.left(1));
  for (int i = 0; i < parts.size(); ++i) {
    // The part with index 51 is appended to a list of 51 entries, so it too lands at its own
    // index.
    if (i <= 50) pieces[i] = parts[i];
    else pieces.append(parts[i]);
  }
}

}  // namespace qel
