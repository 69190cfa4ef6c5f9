/*
 * Free functions that prepare the chart workstation, with results handed on through globals such
 * as Quiet_Exit, Relay_TaskId and the Eps_ group rather than through an object. The installation
 * check, the delivery sign-on and the synchronisation leave a date behind, in the registry or an
 * INI file, once their work has succeeded, so a failed attempt is repeated at a later start. Dates
 * are yyyymmdd strings, which sort as text in calendar order. Two pairs build on each other:
 * Relay_Start asks Relay_Due first, and Load_SpreadFonts reads the file whose text
 * SpreadFonts_Apply interprets.
 */
#include "chart/chart_startup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "chart/backup_exit.h"
#include "chart/chart_globals.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/dur_client.h"
#include "platform/outside/outside_program.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// True when the fee schedule has a row whose column (upper-cased) equals the code.
bool Medi_HasCode(Database* db, const char* column, const char* code) {
  // A database that did not open and a query that failed both count as "code not there", so the
  // caller then shows its warning. Only the column side is upper-cased, so the code must be passed
  // in capitals. The column name goes through Db_QuoteName because an identifier cannot be bound
  // as a parameter; the code itself is bound.
  if (!db) return false;
  DbError err;
  const QVariant v = db->Scalar(QStringLiteral("SELECT 1 FROM medi WHERE upper(trim(%1)) = ? LIMIT 1")
                                    .arg(Db_QuoteName(QString::fromLatin1(column))),
                                {QString::fromLatin1(code)}, &err);
  return !err.Failed() && !v.isNull();
}

const QString kRegKey = QStringLiteral("Software\\Tarvo\\Install");

}  // namespace

QStringList Chart_CmdLine(const QString& commandLine) {
  QString text = commandLine;
  // "<^1234^20080105^>" is cut to "^1234^20080105^" and gives "", "1234", "20080105": the leading
  // "^" makes element 0 empty. A field is added only when its closing "^" is met, so a line
  // without any "^" gives an empty list.
  const int close = text.indexOf(QLatin1Char('>'));
  if (close >= 0) text = text.mid(1, close - 1);
  QStringList fields;
  int start = 0;
  for (int i = 0; i < text.size() && fields.size() < 4; ++i) {
    if (text[i] != QLatin1Char('^')) continue;
    fields << text.mid(start, i - start);
    start = i + 1;
  }
  return fields;
}

bool Dur_InstallCheck() {
  const QString medi = Trim(Db_Medi) + ".mdb";
  auto db = Database::Open(medi, Database::ReadOnly);
  // The two fee warnings only inform: neither changes the return value nor stops the client check
  // below.
  if (!Medi_HasCode(db.get(), "code", "ZX152"))
    Msg_Box(Msg_Lines(QStringLiteral("2008년도 자동 수가(ZX코드)가 정상적으로 설치되어 있지 않습니다 !![][]정확한 진료비 "
                                     "계산을 위해서는 반드시 업그레이드하셔야 합니다.[][]'065청구서식 설치툴'을 "
                                     "설치하시기 바랍니다.")),
            vbExclamation, QStringLiteral("경고.."));
  if (!Medi_HasCode(db.get(), "ycode5", "LA321"))
    Msg_Box(Msg_Lines(QStringLiteral("2008년도 1월 수가변환 프로그램을 실행하세요 !![][]변경된 수가가 많으므로 정확한 "
                                     "진료비 계산을 위해 반드시 실행하시기 바랍니다.")),
            vbExclamation, QStringLiteral("경고.."));
  db.reset();

  QString missing;
  // One file is named at most, the library before the data file. With either absent the
  // registration is not attempted.
  if (!File_Exists(Dur_Library))
    missing = Dur_Library;
  else if (!File_Exists(Dur_DataFile))
    missing = Dur_DataFile;
  if (!missing.isEmpty()) {
    Msg_Box(Msg_Lines(QStringLiteral("의약품 처방 조제 지원시스템(DUR)이 설치되어 있지 않습니다.[][]병용금기, 연령금기, "
                                     "급여중지, 저함량배수처방 체크 기능이 동작하지 않습니다.[][][]미설치 파일 :")) +
                missing,
            vbExclamation, QStringLiteral("주의"));
    return false;
  }
  QString registered;
  Reg_Read(HKEY_LOCAL_MACHINE, kRegKey, QStringLiteral("dur"), &registered);
  // Any text that is not blank marks the workstation as registered; the date in it is not compared
  // with today.
  if (!Trim(registered).isEmpty()) return false;

  // The date is the record that the client is registered: written only once it is.
  if (!Dur_Client().Register(Dur_Library)) {
    Msg_Box(Msg_Lines(QStringLiteral("의약품 처방조제 시스템 설치에 실패했습니다.[][]다음 실행 때 다시 설치합니다.")),
            vbExclamation, QStringLiteral("주의"));
    return false;
  }
  Reg_WriteStr(HKEY_LOCAL_MACHINE, kRegKey, QStringLiteral("dur"), Today());
  Msg_Box(Msg_Lines(QStringLiteral("의약품 처방조제 시스템 설치를 완료했습니다.[][]차트를 종료합니다. 다시 실행하십시오")),
          vbOKOnly, QStringLiteral("확인"));
  Quiet_Exit = true;
  return true;
}

bool Relay_Due(const QString& localIp) {
  // An unset start date must be caught first, because an empty string sorts before every date and
  // would pass as long begun. With start "20080301" the relay is not due on "20080229" and is due
  // from "20080301" on.
  const QString start = Setting_CashReceiptFrom();
  if (start.isEmpty() || start > Today()) return false;
  return !Setting_InnerNetworkIp().isEmpty() || Trim(localIp) == Setting_CashReceiptServer();
}

void Relay_Start(const QString& localIp) {
  if (!Relay_Due(localIp)) return;
  if (Outside_Running(Relay_TaskId)) return;
  const qint64 id = Outside_Start(Relay_Program, {});
  // Without a positive id Relay_TaskId keeps its former value, so a later call finds nothing
  // running and tries again.
  if (id > 0) Relay_TaskId = id;
}

bool CardPanel_Due() {
  const QString start = Setting_CashReceiptFrom();
  return !start.isEmpty() && Today() >= start;
}

void Psprint_DayReset() {
  const QString file = QStringLiteral("c:\\qel\\db\\ini\\psprint.ini");
  // A missing file or entry reads as empty, which differs from today, so the file is then created.
  // Everything else in the file goes with the deletion, and the date has to be written after it or
  // it would be lost too.
  if (Ini_Get(file, QStringLiteral("ldate"), QStringLiteral("ymd"), QString()) == Today()) return;
  Kill_IfExists(file);
  Ini_Put(file, QStringLiteral("ldate"), QStringLiteral("ymd"), Today());
}

void Eps_Start() {
  // Emptied before the setting is tested, so a call with the setting off leaves no values of an
  // earlier call.
  Eps_On = false;
  Eps_Drive.clear();
  Eps_Folder.clear();
  Eps_Ini.clear();
  Eps_OutFolder.clear();
  Eps_Pharmacy.clear();
  if (!Setting_ElectronicPrescriptionOn()) return;

  const QString ps = QStringLiteral("c:\\qel\\db\\ini\\ps.ini");
  const QString section = QStringLiteral("전자처방전");
  Eps_On = true;
  Eps_Drive = QStringLiteral("C");
  Eps_Folder = Ini_Get(ps, section, QStringLiteral("전자처방전디렉토리"), QStringLiteral("C:\\Qel\\PDS"));
  if (!File_Exists(Eps_Folder)) Create_Folders(Eps_Folder);
  Eps_Pharmacy = {Eps_Drive, Eps_Folder, Ini_Get(ps, section, QStringLiteral("수신약국ID"), QString()),
                  Ini_Get(ps, section, QStringLiteral("수신약국명"), QString())};

  // On this way out the drive, folder and pharmacy stay filled while Eps_Ini and Eps_OutFolder
  // stay empty, so Eps_On is the value that tells whether delivery can be used.
  if (!File_Exists(Pds_Library(Eps_Drive))) {
    Msg_Box(QStringLiteral("전자처방전달시스템을 설치후 사용하세요."), vbInformation, QStringLiteral("확인"));
    Eps_On = false;
    return;
  }
  // The prescription databases' delivery columns are added by the program's start once the
  // workstation's delivery state is read (programs/Qel).
  Eps_Ini = Eps_Drive + QStringLiteral(":\\KTPDS\\Ui\\KTPDS.INI");
  Eps_OutFolder = Eps_Drive + QStringLiteral(":\\KTPDS\\pre\\out\\");
  const QString iniLocal = Path_Local(Eps_Ini);
  // The delivery client's INI is changed only when the entry is exactly "1", and before the
  // sign-on call below.
  if (Trim(Profile_Read(iniLocal, QStringLiteral("TCP/IP Setup"), QStringLiteral("DisplayMode")).text) == QLatin1String("1"))
    Profile_Write(iniLocal, QStringLiteral("TCP/IP Setup"), QStringLiteral("DisplayMode"), QStringLiteral("0"));
  const QString last = Ini_Get(ps, section, QStringLiteral("date"), QString());
  // Only the first eight characters count as the day. A sign-on that returns anything but 0 leaves
  // the old date, so the next call signs on again; Eps_On stays true either way.
  if (!last.isEmpty() && last.left(8) == Today()) return;
  if (Pds_Client().UserSignOn() != 0) Ini_Put(ps, section, QStringLiteral("date"), Today());
}

void Notice_Start() {
  if (File_Exists(Notice_Program)) Outside_Start(Notice_Program, {QStringLiteral("qel")});
}

void DurSync_Start() {
  if (!Setup_Ary(582).startsWith(QLatin1Char('1'))) return;  // DUR 데이터 업그레이드
  const QString last = Ini_Get(QStringLiteral("dur.ini"), QStringLiteral("LastSync"), QStringLiteral("ymd"), QString());
  // Written as "not earlier than today", so a recorded day that lies ahead, as after the clock was
  // set back, also skips the start. An empty entry sorts first and lets it run.
  if (!(last < Today())) return;
  if (!File_Exists(DurSync_Program)) return;
  const QString code = Setting_InstitutionNo();
  const double number = Val(code);
  // Whole numbers of eight digits pass. A code with a leading zero, such as "01234567", becomes
  // 1234567 and is refused.
  if (number < 10000000 || number > 99999999 || number != Fix(number)) return;
  // The day counts as done only once the synchronisation was started.
  QStringList args{QStringLiteral("qel"), QString::number(qint64(number))};
  // The third argument is left out, not passed empty, when the choice is unset.
  if (!Setting_DurReasonSendChoice().isEmpty()) args << Setting_DurReasonSendChoice();
  if (Outside_Start(DurSync_Program, args) > 0)
    Ini_Put(QStringLiteral("dur.ini"), QStringLiteral("LastSync"), QStringLiteral("ymd"), Today());
}

void SpreadFonts_Apply(const std::array<Spread*, 13>& grids, const QString& text) {
  QString section;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\r'));
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      const int end = line.indexOf(QLatin1Char(']'));
      // Section names are compared in lower case, so "[ChtSpFont]" matches. The name holds until
      // the next header, and lines before the first header belong to no section and are skipped.
      section = (end < 0 ? line.mid(1) : line.mid(1, end - 1)).toLower();
      continue;
    }
    if (section != QLatin1String("chtspfont") && section != QLatin1String("chtspsize")) continue;
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < 4) continue;
    // the last field is the rest of the line
    const QString last = f.mid(3).join(QLatin1Char(','));
    const int index = int(Val(f[0]));
    if (index < 0 || index > 12 || !grids[size_t(index)]) continue;
    Spread& g = *grids[size_t(index)];
    // A font line is grid, name, size, bold: "2,Arial,9,1" sets grid 2 to bold Arial 9.
    if (section == QLatin1String("chtspfont")) {
      const QString name = Trim(f[1]);
      const double size = Val(f[2]);
      const bool bold = Val(last) != 0;
      auto apply = [&] {
        g.SetFontName(name);
        g.SetFontSize(size);
        g.SetFontBold(bold);
      };
      // The setters act on the cell or block the grid addresses at that moment, so the active cell
      // is done first and then the whole area from 1,1 to the last row and column. Block mode must
      // be switched off again, or later settings of a single cell would reach the whole block.
      g.SetRow(g.ActiveRow());
      g.SetCol(g.ActiveCol());
      apply();
      g.SetRow(1);
      g.SetCol(1);
      g.SetRow2(g.MaxRows());
      g.SetCol2(g.MaxCols());
      g.SetBlockMode(true);
      apply();
      g.SetBlockMode(false);
      for (int r = 1; r <= g.MaxRows(); ++r) g.SetRowHeight(r, 13);
    } else {
      const int kind = int(Val(f[1]));
      const int number = int(Val(f[2]));
      const double size = Val(last);
      // A size line is grid, kind, number, size: "3,1,5,12" makes column 5 of grid 3 12 wide, and
      // "3,0,0,20" makes row 0 20 high. Other pairings, such as kind 0 with number 5, change
      // nothing.
      if (kind != 0 && number != 0)
        g.SetColWidth(number, size);
      else if (kind == 0 && number == 0)
        g.SetRowHeight(0, size);
    }
  }
}

void Load_SpreadFonts(const std::array<Spread*, 13>& grids) {
  QFile f(Path_Local(Chart_FontIni));
  if (!f.open(QIODevice::ReadOnly)) return;
  // Decoded from code page 949 before parsing, so Korean font names in the file reach the grids
  // intact.
  SpreadFonts_Apply(grids, Cp949_Decode(f.readAll()));
}

QStringList Load_ChartColors() {
  QStringList set;
  // All 41 entries exist from the start, so a code without a row keeps its place as an empty
  // string and the later ones do not move up.
  for (int i = 0; i < 41; ++i) set << QString();
  if (auto db = Database::Open(Setup_MainFile, Database::ReadOnly)) {
    Query q(*db, QStringLiteral("SELECT code, Nm FROM setup WHERE code > 500 ORDER BY code"));
    while (q.Ok() && q.Next()) {
      const int code = q.Value(0).toInt();
      // Code 510 goes to entry 9. The query has no upper limit, so this test keeps codes from 542
      // on from being written past the end of the list.
      if (code >= 501 && code <= 541) set[code - 501] = Trim(q.Value(1).toString());
    }
  }
  Load_ColorIni();
  return set;
}

void Backup_AtExit(bool askFolder, QWidget* window) { Backup_Run(askFolder, window); }

}  // namespace qel
