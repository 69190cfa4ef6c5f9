/*
 * Fills shared globals with a DRG program's start values, in steps that build on each other. The
 * ini file comes first and needs no database; the settings table then supplies the values from
 * which the fee database path, the copay codes and the cash receipt switch are worked out.
 * Drg_Startup runs the whole chain, while a window may call the steps one at a time in the same
 * order.
 */
#include "drg/drg_setup.h"

#include <QFile>

#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

void DrgIni_Read() {
  const QString folder = App_Path();
  QFile f(Path_Local(folder + QStringLiteral("\\qel_rer3.ini")));
  if (!f.open(QIODevice::ReadOnly)) {
    DrgIni_Folder = QStringLiteral("c:\\drg2002");
    DrgIni_Program = QStringLiteral("drg2002.exe");
    DrgIni_InFile = QStringLiteral("drg2002.in");
    DrgIni_OutFile = QStringLiteral("drg2002.out");
    DrgIni_FeeDb = folder + QStringLiteral("\\drg.mdb");
    DrgIni_SortOrder = QStringLiteral("0");
    DrgIni_UseCopy = 0;
    return;
  }
  QString* texts[6] = {&DrgIni_Folder, &DrgIni_Program, &DrgIni_InFile, &DrgIni_OutFile, &DrgIni_FeeDb, &DrgIni_SortOrder};
  for (QString* t : texts) t->clear();
  DrgIni_UseCopy = 0;
  // Splitting at the line feed and removing the carriage return reads files with either line
  // ending alike. Lines after the seventh are ignored.
  QStringList lines = Cp949_Decode(f.readAll()).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size() && i < 7; ++i) {
    const QString line = Trim(QString(lines[i]).remove(QLatin1Char('\r')));
    if (i < 6)
      *texts[i] = line;
    else
      DrgIni_UseCopy = CInt(Val(line));
  }
}

bool Drg_ReadSetup() {
  bool read = false;
  if (auto db = Database::Open(Setup_MainFile, Database::ReadOnly)) {
    Query q(*db, QStringLiteral("select * from setup where code >= 1 and code <= 700"));
    const int ci = q.ColumnIndex("code"), vi = q.ColumnIndex("Nm");
    if (q.Ok() && ci >= 0 && vi >= 0) {
      while (q.Next()) Setup_Ary(int(q.Value(ci).toLongLong())) = Trim(q.Value(vi).toString()).toUpper();
      read = !q.Error().Failed();
    }
  }
  // These values are derived from the settings just read, so they must follow the loop. They are
  // set even when the table could not be read.
  Db_Medi = Setting_FeeDb();
  Medi_DatedBr = Medi_Format();
  if (Setting_FullCopayCodes().isEmpty()) Setup_Ary(409) = QStringLiteral("*");
  Setup_Ary(442) = QStringLiteral("YES");
  Setup_Ary(485) = QStringLiteral("YES");
  Setup_Ary(558) = QStringLiteral("064");
  // Hosp_Kind is only ever raised here; another kind leaves it as it was.
  const int kind = Setup_InstKind();
  if (kind == 3 || kind == 6) Hosp_Kind = true;
  Approval_Choose();
  return read;
}

bool Drg_FeeDbOpens() { return Database::Open(Setting_FeeDb() + QStringLiteral(".mdb"), Database::ReadOnly) != nullptr; }

QString Drg_NoDatabaseText(const QString& path) {
  return QStringLiteral("다음 데이터베이스를 열 수 없습니다.[][]경로 : ") + path + QStringLiteral("[][]프로그램을 종료합니다.");
}

void Drg_CashReceiptSet() {
  // Both sides are yyyymmdd text, which sorts like the dates: a setting equal to today already
  // counts as started, and an empty one never does.
  const QString s474 = Setting_CashReceiptFrom();
  CashReceipt_On = !s474.isEmpty() && Clock_Today().toString(QStringLiteral("yyyyMMdd")) >= s474;
}

bool Drg_Startup() {
  DrgIni_Read();
  // The fee database is tried only after the settings were read, because its path is one of them.
  const bool read = Drg_ReadSetup() && Drg_FeeDbOpens();
  Drg_CashReceiptSet();
  return read;
}

}  // namespace qel
