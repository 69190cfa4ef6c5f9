/*
 * Rebuilds the chronic-fee marks of one year's side file from the monthly chart databases and
 * shows the monthly counts in a two-row grid. CmdBtn_Click drives it: the run button clears the
 * grid, copies the side file away and starts the recount after a successful copy; the restore
 * button puts the newest copy back. SideFile derives its path from the start picker's year, so
 * backup, recount and restore meet on one file as long as that picker is unchanged. The recount
 * works month by month, each in its own transaction, so a month that fails leaves the others in
 * place.
 */
#include "statistics/treat/frm_mansung_cnt.h"
#include "statistics/frame/tbl_widgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/tbl3_chronic.h"

namespace qel {

namespace {
// Standing text of InfoPnl. The steps overwrite it while they work, and Info_Reset puts it back
// when they end.
const QString kMansungInfo = QStringLiteral("만성질환관리료(AH200)를 다시계산합니다.");
}

FrmMansungCnt::FrmMansungCnt(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmMansungCnt"));
  setWindowTitle(QStringLiteral("만성질환관리코드(AH200) 다시계산"));
  auto* root = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  const char* const labels[] = {"검색시작", "검색종료"};
  for (int i = 0; i < 2; ++i) {
    SDate[size_t(i)] = Tbl_DateBox(this, QStringLiteral("SDate_%1").arg(i), QString::fromUtf8(labels[i]));
    bar->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
    bar->addWidget(SDate[size_t(i)]);
  }
  const char* const captions[] = {"실행", "출력", "복구", "종료"};
  for (int i = 0; i < 4; ++i) {
    CmdBtn[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdBtn[size_t(i)]->setObjectName(QStringLiteral("CmdBtn_%1").arg(i));
    connect(CmdBtn[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdBtn_Click(i); });
    bar->addWidget(CmdBtn[size_t(i)]);
  }
  CmdBtn[2]->setToolTip(QStringLiteral("변환전 데이터로 복구"));
  CmdBtn[3]->setToolTip(QStringLiteral("프로그램 종료"));
  root->addLayout(bar);
  InfoPnl = new QLabel(this);
  InfoPnl->setObjectName(QStringLiteral("InfoPnl"));
  root->addWidget(InfoPnl);
  SpTbl = new Spread(2, 13, this);
  SpTbl->setObjectName(QStringLiteral("SpTbl"));
  // Month m sits in column m, which lets the recount turn the last two digits of a month's name
  // straight into a column. Column 13 is left for the sum over columns 1 to 12.
  for (int m = 1; m <= 12; ++m) SpTbl->SetText(0, m, QStringLiteral("%1월").arg(m));
  SpTbl->SetText(0, 13, QStringLiteral("합계"));
  SpTbl->SetText(1, 0, QStringLiteral("사용건수"));
  SpTbl->SetText(2, 0, QStringLiteral("사용인원수"));
  root->addWidget(new SpreadView(SpTbl, this));
  Prgtbl = new QProgressBar(this);
  Prgtbl->setObjectName(QStringLiteral("Prgtbl"));
  Prgtbl->setTextVisible(false);
  root->addWidget(Prgtbl);
  resize(760, 260);
  Info_Reset();
}

FrmMansungCnt::~FrmMansungCnt() = default;

void FrmMansungCnt::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_CenterOnOrScreen(parentWidget(), this);
}

void FrmMansungCnt::Info_Reset() { InfoPnl->setText(kMansungInfo); }

// The year comes from the start picker alone; the end picker has no part in it. A start date in
// 2024 gives a name ending in SUB2024.mdb.
QString FrmMansungCnt::SideFile() const {
  return Tbl_DbListPrefix + QStringLiteral("SUB") + SDate[0]->date().toString(QStringLiteral("yyyy")) + QStringLiteral(".mdb");
}

void FrmMansungCnt::CmdBtn_Click(int index) {
  switch (index) {
    case 0:
      // Clearing comes first, so a month that is skipped or fails later shows an empty column and
      // not the count of an earlier run.
      SpTbl->ClearRange(1, 1, 2, 13, true);
      if (ChronicFee_Backup()) ChronicFee_Recount();
      break;
    case 1: ChronicFee_PrintGrid(); break;
    case 2: ChronicFee_Restore(); break;
    case 3: close(); break;
    default: break;
  }
}

bool FrmMansungCnt::ChronicFee_Backup() {
  const QString source = SideFile();
  // Tested before the folder is made, so a missing side file ends the run here: CmdBtn_Click goes
  // on to the recount on true alone.
  if (!File_Exists(source)) {
    Msg_Box(source + QStringLiteral(" 파일이 없습니다."), vbCritical, QStringLiteral("확인"));
    return false;
  }
  Create_Folders(Mansung_BackupFolder);
  InfoPnl->setText(QStringLiteral("[") + Mansung_BackupFolder + QStringLiteral("] 위 위치에 자료를 백업 중 입니다."));
  QApplication::processEvents();
  // For a start year of 2024 and a run on 5 March 2024 at 14:15:30.123 the name begins
  // ListSub2024_20240305141530123. The year before the underscore is what ChronicFee_Restore
  // filters by, and the fixed-width time makes order by name equal order by time.
  const QString stem = Mansung_BackupFolder + QStringLiteral("\\ListSub") + SDate[0]->date().toString(QStringLiteral("yyyy")) +
                       QStringLiteral("_") + Clock_Now().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  // two backups in one millisecond keep both; the later sorts last by name
  QString target = stem + QStringLiteral(".mdb");
  for (int n = 2; File_Exists(target); ++n) target = stem + QStringLiteral("_%1.mdb").arg(n);
  DbError err;
  const bool ok = Db_BackupCopy(source, target, &err);
  Info_Reset();
  if (!ok) Msg_Box(target + QStringLiteral(" : ") + err.text, vbCritical, QStringLiteral("확인"));
  return ok;
}

bool FrmMansungCnt::ChronicFee_Recount() {
  TblPeriod& p = Tbl_Period;
  const QString a = SDate[0]->date().toString(QStringLiteral("yyyy-MM-dd")), b = SDate[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
  // p is a reference to the shared Tbl_Period, so the recount replaces whatever period stood
  // there. The date text is cut by position: 2024-03-05 gives 2024, 03 and 05.
  p = {a.left(4), a.mid(5, 2), a.mid(8, 2), b.left(4), b.mid(5, 2), b.mid(8, 2)};
  Spread& g = *SpTbl;
  // Adds up what the grid shows, with an empty cell counting as 0. In row 2 a patient seen in
  // three months therefore adds 3 to the year's sum, since the monthly figures are added and not
  // the patients.
  auto totals = [&] {
    for (int r = 1; r <= 2; ++r) {
      int sum = 0;
      for (int c = 1; c <= 12; ++c) sum += int(Val(g.GetValue(r, c)));
      g.SetText(r, 13, QString::number(sum));
    }
    Info_Reset();
  };
  if (p.ToYear.toInt() > p.FromYear.toInt()) {
    Msg_Box(QStringLiteral("기본적으로 검색시작년도와 검색종료년도는 같아야 합니다!"));
    return false;
  }
  // A side file covers one year, which is why a period reaching into a later year was turned away
  // above.
  const std::vector<Tbl3Month> months = Tbl3_YearMonths(p);
  // the fee codes before anything is deleted: without them nothing is touched
  QStringList fees;
  bool anyMonth = false;
  // The fee codes are needed when at least one month has a chart database. With none, the code
  // lookup is skipped, the loop below passes over each month and the sums come out as 0.
  for (const Tbl3Month& m : months) anyMonth = anyMonth || File_Exists(Tbl_DbChartPrefix + m.yymm + QStringLiteral(".mdb"));
  if (anyMonth) {
    InfoPnl->setText(QStringLiteral("사용된 만성질환관리료코드(AH200) 확인하는 중입니다."));
    QApplication::processEvents();
    DbError err;
    // Upper case here and on the page's codes below makes the match independent of case.
    for (const QString& c : Tbl3_ChronicCodes(&err)) fees << c.toUpper();
    // An empty list has two causes, told apart by err: the fee database could not be read, or it
    // was read and holds no such code. Either way the run stops before a row is deleted.
    if (fees.isEmpty()) {
      if (err.Failed()) Msg_Box(Db_Medi + QStringLiteral(".mdb : ") + err.text, vbCritical, QStringLiteral("확인"));
      else Tbl3_ChronicCodes_Missing();
      Info_Reset();
      return false;
    }
  }
  QStringList failed;
  for (const Tbl3Month& m : months) {
    const QString chartPath = Tbl_DbChartPrefix + m.yymm + QStringLiteral(".mdb");
    if (!File_Exists(chartPath)) continue;
    InfoPnl->setText(QStringLiteral("사용된 만성질환관리료코드(AH200) 기록하는 중입니다."));
    QApplication::processEvents();
    std::unique_ptr<Database> chart = Database::Open(chartPath, Database::ReadOnly);
    if (!chart) {
      failed << chartPath;
      continue;
    }
    // the month's pages with the fee: the counts and the visits to mark
    int pages = 0;
    // One set of chart numbers per fee code, at the same index as in fees. A chart number counts
    // once per code and month, however many pages carry that code.
    std::vector<QSet<QString>> patientsPerCode(size_t(fees.size()));
    std::map<QString, std::pair<QString, QString>> visits;  // visit key -> chart number, date
    {
      Query q(*chart, QStringLiteral("SELECT * FROM slip WHERE ymd >= ? and ymd <= ? ORDER BY rowid"));
      q.BindAll({m.from, m.to});
      std::array<int, 31> ci{};
      bool looked = false;
      while (q.Next()) {
        // The positions of code1 to code30 are looked up once, on the first row, and reused for
        // the rest of the month. Slot 0 of ci stays unused, so n can serve as the index.
        if (!looked) {
          for (int n = 1; n <= 30; ++n) ci[size_t(n)] = q.ColumnIndex(QStringLiteral("code%1").arg(n));
          looked = true;
        }
        QStringList codes;
        // Reading stops at the first column the table lacks: with code1 to code20 present, 20
        // codes are compared.
        for (int n = 1; n <= 30 && ci[size_t(n)] >= 0; ++n) codes << Trim(q.Value(ci[size_t(n)]).toString()).toUpper();
        const QString code = Trim(q.Value(QStringLiteral("code")).toString());
        bool carries = false;
        for (qsizetype i = 0; i < fees.size(); ++i) {
          // Each matching fee code counts by itself: a page carrying two of them adds 2 to pages
          // and enters the chart number in both sets, yet marks its visit once.
          if (!codes.contains(fees[i])) continue;
          ++pages;
          patientsPerCode[size_t(i)].insert(code);
          carries = true;
        }
        if (!carries) continue;
        // The part before the first ^ identifies the visit, so pages keyed A^1 and A^2 fall
        // together under A. The map then holds one entry, with the values of the page read last,
        // and one row is inserted for it.
        const QString key = Trim(q.Value(QStringLiteral("key")).toString()).section(QLatin1Char('^'), 0, 0);
        visits[key] = {code, Trim(q.Value(QStringLiteral("ymd")).toString())};
      }
      if (q.Error().Failed()) {
        failed << chartPath;
        continue;
      }
    }
    int patients = 0;
    for (const QSet<QString>& s : patientsPerCode) patients += int(s.size());
    // the month's side rows deleted and added again in one step
    const QString side = SideFile();
    DbError err;
    // a side file that lacks its table (or its index) gets it as the schema declares it
    std::unique_ptr<Database> db;
    // Schema_Apply takes the path without its extension, so chopped(4) removes ".mdb". If the step
    // fails, db stays null and the month is reported as failed with err's text.
    if (Schema_Apply(SchemaFamily::ListSub, side.chopped(4), &err)) db = Database::Open(side, Database::ReadWrite, &err);
    bool ok = db && db->Begin(&err);
    // Deletes by date whatever sw1 holds, over the same range the pages were read from. Repeating
    // a recount therefore replaces the month's rows and does not double them, and a month without
    // fee pages ends with none.
    ok = ok && db->Exec(QStringLiteral("DELETE FROM listsub WHERE ymd >= ? and ymd <= ?"), {m.from, m.to}, &err);
    // At least 1, because a Qt progress bar whose range is 0 to 0 shows a running busy indicator.
    Prgtbl->setMaximum(std::max(1, int(visits.size())));
    Prgtbl->setValue(0);
    for (auto it = visits.begin(); ok && it != visits.end(); ++it) {
      ok = db->Exec(QStringLiteral("INSERT INTO listsub (Key, Code, Ymd, sw1) VALUES (?, ?, ?, 1)"),
                    {it->first, it->second.first, it->second.second}, &err);
      Prgtbl->setValue(Prgtbl->value() + 1);
    }
    ok = ok && db->Commit(&err);
    if (!ok) {
      // A failure may come before Begin or after it; the rollback is done just when a transaction
      // is open, and it brings the deleted rows back.
      if (db && db->InTransaction()) db->Rollback();
      failed << side + QStringLiteral(" (") + m.yymm + QStringLiteral(") : ") + err.text;
      Prgtbl->setValue(0);
      continue;
    }
    // Written after the commit, so a number in the grid means that the month's rows are stored. A
    // month name ending in 07 goes to column 7.
    const int col = m.yymm.right(2).toInt();
    g.SetText(1, col, QString::number(pages));
    g.SetText(2, col, QString::number(patients));
    Prgtbl->setValue(0);
  }
  totals();
  if (!failed.isEmpty())
    Msg_Box(failed.join(QStringLiteral("\n")) + QStringLiteral("\n\n위 자료를 다시계산하지 못했습니다."), vbCritical,
            QStringLiteral("확인"));
  return failed.isEmpty();
}

bool FrmMansungCnt::ChronicFee_Restore() {
  // Run and print are blocked because processEvents below lets clicks through while the file is
  // being replaced.
  CmdBtn[0]->setEnabled(false);
  CmdBtn[1]->setEnabled(false);
  const QString year = SDate[0]->date().toString(QStringLiteral("yyyy"));
  QDir dir(Path_Local(Mansung_BackupFolder));
  // the names carry the time: the last by name is the newest
  const QStringList backups =
      dir.entryList({QStringLiteral("ListSub") + year + QStringLiteral("_*.mdb")}, QDir::Files, QDir::Name);
  bool ok = false;
  if (backups.isEmpty()) {
    Msg_Box(QStringLiteral("복구할 파일이 없습니다."), vbCritical, QStringLiteral("복구실패"));
  } else {
    const QString side = SideFile();
    InfoPnl->setText(QStringLiteral("[") + side + QStringLiteral("]에 [") + Mansung_BackupFolder +
                     QStringLiteral("]의 자료를 복구 중 입니다."));
    QApplication::processEvents();
    DbError err;
    // Overwrites the year's side file; its present content is not saved first, unlike before a
    // recount.
    ok = Db_BackupCopy(Mansung_BackupFolder + QStringLiteral("\\") + backups.last(), side, &err);
    if (ok) Msg_Box(QStringLiteral("복구를 정상적으로 완료했습니다."), vbInformation, QStringLiteral("복구"));
    else Msg_Box(side + QStringLiteral(" : ") + err.text, vbCritical, QStringLiteral("복구실패"));
  }
  CmdBtn[0]->setEnabled(true);
  CmdBtn[1]->setEnabled(true);
  Info_Reset();
  return ok;
}

void FrmMansungCnt::ChronicFee_PrintGrid() {
  Tbl_Printer_Select();
  GridPrint p;
  QString err;
  if (!Grid_Print(*SpTbl, p, Tbl_PrintPrinter(), &err)) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  // Reached after a failed print too, so the printer chosen by Tbl_Printer_Select does not stay
  // selected.
  Tbl_Printer_Restore();
}

}  // namespace qel
