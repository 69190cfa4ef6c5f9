/*
 * Loads one settings database into the program-wide settings, paths and rate tables, and offers
 * smaller reads of single settings. Tbl_Setup_Load first reads the settings rows and opens the fee
 * database they name, and only then clears and refills the shared values. Database numbers are
 * positions in the sorted list of Tbl_SetupFiles, which the load and the department list share.
 * Failures are shown in a message box, and the caller gets false, an empty string or a shorter
 * list.
 */
#include "statistics/frame/tbl_setup.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The database path of a setup code in this program; 28 and 30 are prefixes of their own.
QString* Tbl_PathOf(int code) {
  switch (code) {
    case 28: return &Tbl_DbListPrefix;
    case 30: return &Tbl_DbChartPrefix;
    case 21: case 22: case 23: case 25: case 26: case 27: case 29: case 31:
    case 33: case 34: case 37: case 38: case 44: case 350:
      return Setup_PathGlobal(code);
    default: return nullptr;
  }
}

// Each code here needs a case in Tbl_PathOf that yields a pointer, because Tbl_ClearLoaded uses
// the result without a null check. A path code added to the switch belongs here too, or its old
// value would survive a reload.
const int kTblPathCodes[] = {21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 33, 34, 37, 38, 44, 350};

void Tbl_ClearLoaded() {
  Setup_Ary.Clear();
  for (int code : kTblPathCodes) Tbl_PathOf(code)->clear();
  Tbl_DataFolder.clear();
  Zx_TablesClear();
}

void Tbl_FileMessage(const QString& what, const QString& file) {
  Msg_Box(what + QStringLiteral(" '") + file + QStringLiteral("'를 확인 하세요."));
}

QString Tbl_DeptName(const QString& stored) {
  return stored == QStringLiteral("16.진단방사선과") ? QStringLiteral("16.영상의학과") : stored;
}

}  // namespace

QStringList Tbl_SetupFiles() {
  // The order gives the numbers: setup.mdb, setup10.mdb and setup2.mdb become 0, 1 and 2. A new
  // file that sorts earlier moves the numbers of those after it.
  QDir dir(Path_Local(QStringLiteral("c:\\qel")));
  return dir.entryList({QStringLiteral("setup*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool Tbl_Setup_Load(int16_t n) {
  const QStringList files = Tbl_SetupFiles();
  // For a number outside the list the name setup.mdb only serves the message below; the range test
  // there stops before it is read.
  const QString file = QStringLiteral("c:\\qel\\") + (n >= 0 && n < files.size() ? files[n] : QStringLiteral("setup.mdb"));

  // Everything is read before anything is set, so a failure leaves nothing half loaded.
  std::vector<SetupRow> rows;
  if (n < 0 || n >= files.size() || !Read_SetupRows(file, &rows)) {
    Tbl_FileMessage(QStringLiteral("설정자료"), file);
    return false;
  }
  QString medi;
  // If code 23 occurs twice the last row wins, just as in the loop that fills the settings, so the
  // fee database opened matches the path stored.
  for (const SetupRow& row : rows)
    if (row.code == 23) medi = Trim(row.value);
  const QString mediFile = medi + QStringLiteral(".mdb");
  auto mediDb = medi.isEmpty() ? nullptr : Database::Open(mediFile, Database::ReadOnly);
  if (!mediDb || !mediDb->TableExists(QStringLiteral("medi"))) {
    Tbl_FileMessage(QStringLiteral("수가자료"), medi.isEmpty() ? QStringLiteral("medi.mdb") : mediFile);
    return false;
  }

  // Clearing comes first so that a code absent from the new database does not keep the previous
  // one's value.
  Tbl_ClearLoaded();
  for (const SetupRow& row : rows) {
    if (row.code < 1 || row.code > 700) continue;
    QString t = Trim(row.value);
    if (row.code == 12 && row.value.contains(QStringLiteral("진단방사선과"))) t = QStringLiteral("16.영상의학과");
    Setup_Ary(row.code) = t;
    if (QString* path = Tbl_PathOf(row.code)) *path = t;
  }
  // A setting 30 too short to hold the two-letter prefix names no data folder.
  const QString s30 = Setting_ChartDb();
  // For example "c:\qel\db\ch" loses "\ch" and gets the backslash back, giving "c:\qel\db\". This
  // has to follow the loop, which stores setting 30.
  Tbl_DataFolder = s30.size() >= 3 ? s30.left(s30.size() - 3) + QStringLiteral("\\") : QString();
  Zx_LoadRows(*mediDb, Tbl_ZxItems);
  return true;
}

std::vector<TblDept> Tbl_DeptList() {
  std::vector<TblDept> out;
  const QStringList files = Tbl_SetupFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString file = QStringLiteral("c:\\qel\\") + files[i];
    auto db = Database::Open(file, Database::ReadOnly);
    DbError err;
    const QVariant nm = db ? db->Scalar(QStringLiteral("select Nm from setup where code = ?"), {12}, &err) : QVariant();
    if (!db || err.Failed()) {
      Tbl_FileMessage(QStringLiteral("설정자료"), file);
      continue;
    }
    // A null value means the row is missing or its field is null.
    if (nm.isNull()) continue;
    // The number stored is the file's position, not the entry's: when file 1 of three is passed
    // over, the two entries carry 0 and 2, which Tbl_Setup_Load still understands.
    out.push_back({Tbl_DeptName(nm.toString()), static_cast<int16_t>(i)});
  }
  return out;
}

void Tbl_DeptList_Fill(QComboBox* ComboSetup) {
  ComboSetup->clear();
  for (const TblDept& d : Tbl_DeptList()) ComboSetup->addItem(d.name, QVariant::fromValue<int>(d.file));
  if (ComboSetup->count() > 0) ComboSetup->setCurrentIndex(0);
}

QString Tbl_SetupName_Read(int16_t code) {
  const QString file = QStringLiteral("c:\\qel\\setup.mdb");
  if (!QFileInfo(Path_Local(file)).isFile()) {
    Msg_Box(QStringLiteral("Setup.mdb 파일경로를 확인하세요."));
    return QString();
  }
  DbError err;
  auto db = Database::Open(file, Database::ReadOnly, &err);
  // Opening and reading share err, so the message below reports whichever of the two failed.
  const QVariant nm = db ? db->Scalar(QStringLiteral("select nm from setup where code = ?"), {int(code)}, &err) : QVariant();
  if (!db || err.Failed()) {
    Msg_Box(QString::number(err.code) + QStringLiteral(":") + err.text);
    return QString();
  }
  return nm.isNull() ? QString() : Trim(nm.toString());
}

float Tbl_ZxPrice_At(int16_t n, const QString& ymd) {
  // The range test comes before the lookup, so Zx_Slot and Zx_Tab1 are asked only for rows the
  // load fills.
  if (n < 1 || n > Tbl_ZxItems) return 0;
  // Dates compare as whole numbers: a float date of 2008-04-05 would read as the day before.
  return Zx_Tab1(n, Zx_Slot(n, ymd));
}

}  // namespace qel
