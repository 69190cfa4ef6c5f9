// Makes the demo clinic under QEL_ROOT: qel_demo <data/demo folder>.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>
#include <cstdio>

#include "chart/chart_startup.h"
#include "chart/command_bar.h"
#include "claim/files/edi_handover.h"
#include "claim/frm_ask_inf.h"
#include "chart/side_record_files.h"
#include "chart/visit_details.h"
#include "core/year_templates.h"
#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/db_upgrade.h"
#include "core/demo_clinic.h"
#include "core/patient_helpers.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/setting_names.h"
#include "desk/card/card_setup.h"
#include "desk/cashreceipt/payment_store.h"
#include "desk/ledger/ledger_layouts.h"
#include "desk/prescription/ps_save.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/outside/capture_program.h"
#include "platform/outside/cash_receipt_client.h"
#include "platform/outside/drg_grouper.h"
#include "platform/outside/dur_client.h"
#include "platform/outside/edi_client.h"
#include "platform/outside/pds_client.h"
#include "platform/outside/eligibility_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "programs/demo_month.h"
#include "programs/startup_report.h"
#include "platform/ui/spread.h"
#include "reception/nhic_channel.h"
#include "reception/person_layouts.h"
#include "reception/visit_write.h"
#include "services/vaccination/frm_vacnew_id.h"

namespace {

// The demo's patients that a claim fixture names: `count` of them from the `skip`-th last chart number
// down (the first patients are those the day's walks and the ward take).
struct DemoFixturePatient {
  QString code, name, rrn;
};
std::vector<DemoFixturePatient> Demo_FixturePatients(int skip, int count) {
  std::vector<DemoFixturePatient> out;
  auto person = qel::Database::Open(qel::Setup_ReadMain(26) + ".mdb", qel::Database::ReadOnly);
  if (!person) return out;
  qel::Query q(*person, QStringLiteral("select code, Nm, Id from person order by cast(code as integer) desc limit ? offset ?"));
  q.BindAll({count, skip});
  while (q.Next())
    out.push_back({qel::Trim(q.Value(0).toString()), qel::Trim(q.Value(1).toString()), qel::Trim(q.Value(2).toString())});
  return out;
}

// A fixture script of the demo folder with {P:n}, {N:n} and {J:n} filled by the n-th patient's chart
// number, name and resident number; "" when the file cannot be read or too few patients were given.
QString Demo_FixtureScript(const QString& folder, const QString& name, const std::vector<DemoFixturePatient>& patients,
                           int needed) {
  QFile file(folder + QLatin1Char('/') + name);
  if (int(patients.size()) < needed || !file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll());
  for (int n = int(patients.size()); n >= 1; --n) {
    const DemoFixturePatient& p = patients[size_t(n - 1)];
    text.replace(QStringLiteral("{P:%1}").arg(n), p.code)
        .replace(QStringLiteral("{N:%1}").arg(n), p.name)
        .replace(QStringLiteral("{J:%1}").arg(n), p.rrn);
  }
  return text;
}

// The psychiatric medical-aid claim month 2026-10 for tab 4 of the claim statistics: its claim
// database made with the claim tables, the chart month with the visit pages and the prescription
// month, naming five of the demo's own patients. Left alone when that month's claim database is
// there (a demo made before, or the demo's own last month).
bool Demo_PsyClaimMonth(const QString& folder) {
  const QString ask = qel::Trim(qel::Setup_ReadMain(33)) + QStringLiteral("2610.mdb");
  if (QFile::exists(qel::Path_Local(ask))) return true;
  const std::vector<DemoFixturePatient> patients = Demo_FixturePatients(0, 5);
  const QString askSql = Demo_FixtureScript(folder, QStringLiteral("psy_ask2610.sql"), patients, 5);
  const QString chSql = Demo_FixtureScript(folder, QStringLiteral("psy_ch2610.sql"), patients, 5);
  const QString psSql = Demo_FixtureScript(folder, QStringLiteral("psy_ps2610.sql"), patients, 5);
  if (askSql.isEmpty() || chSql.isEmpty() || psSql.isEmpty()) return false;
  const QString chart = qel::Trim(qel::Setup_ReadMain(30)) + QStringLiteral("2610");
  const QString ps = qel::Trim(qel::Setup_ReadMain(350)) + QStringLiteral("2610.mdb");
  if (!QFile::exists(qel::Path_Local(chart + QStringLiteral(".mdb"))) && !qel::Schema_Create(qel::SchemaFamily::Chart, chart))
    return false;
  if (!QFile::exists(qel::Path_Local(ps)) && !qel::Ps_TemplateCreate(ps)) return false;
  {
    auto ch = qel::Database::Open(chart + QStringLiteral(".mdb"), qel::Database::ReadWrite);
    auto pdb = qel::Database::Open(ps, qel::Database::ReadWrite);
    if (!ch || !pdb || !ch->ExecScript(chSql) || !pdb->ExecScript(psSql)) return false;
  }
  // the claim database last: its presence marks the month as made
  auto db = qel::Database::Open(ask, qel::Database::Create);
  if (db && qel::Schema_CreateTable(*db, 25) && qel::Schema_CreateTable(*db, 27) && db->ExecScript(askSql)) {
    db.reset();
    // the claim week, as every claim database of the programs has it
    if (qel::Ask_AddJu(ask.chopped(4))) return true;
  }
  db.reset();
  QFile::remove(qel::Path_Local(ask));
  return false;
}

// The claim month before last as the claim program would have written it, for the claim statistics
// window (last month is left to the demo's own claim run): ask_stats.sql, and the ward's row that makes
// one industrial-accident claim an after-effect claim.
bool Demo_ClaimStatsMonth(const QString& folder, const QDate& today) {
  // the month before last, or an earlier one when another demo claim month (the psychiatric one) is there
  QDate month = QDate(today.year(), today.month(), 1).addMonths(-2);
  QString path;
  for (int back = 0; back < 12; ++back, month = month.addMonths(-1)) {
    path = qel::Trim(qel::Setup_ReadMain(33)) + month.toString(QStringLiteral("yyMM")) + QStringLiteral(".mdb");
    if (!QFile::exists(qel::Path_Local(path))) break;
  }
  if (QFile::exists(qel::Path_Local(path))) return true;
  const QString yyyymm = month.toString(QStringLiteral("yyyyMM"));
  // thirteen of the demo's patients, after the five of the psychiatric month
  const std::vector<DemoFixturePatient> patients = Demo_FixturePatients(5, 13);
  const QString script = Demo_FixtureScript(folder, QStringLiteral("ask_stats.sql"), patients, 13);
  if (script.isEmpty()) return false;
  {
    auto db = qel::Database::Open(path, qel::Database::Create);
    if (!db || !qel::Schema_CreateTable(*db, 25) || !qel::Schema_CreateTable(*db, 27) ||
        !db->ExecScript(QString(script).replace(QStringLiteral("{MONTH}"), yyyymm))) {
      db.reset();
      QFile::remove(qel::Path_Local(path));
      return false;
    }
  }
  if (!qel::Ask_AddJu(path.chopped(4))) {
    QFile::remove(qel::Path_Local(path));
    return false;
  }
  auto ward = qel::Database::Open(qel::Setup_ReadMain(29) + ".mdb", qel::Database::ReadWrite);
  // a stay of that month, ended, whose tn3 marks the after-effect claim
  const DemoFixturePatient& after = patients[12];
  return ward && ward->Exec(QStringLiteral("insert into ipinf (Key, code, Nm, No, Inil, Outil, tn1, tn3, ascode) "
                                           "values (?, ?, ?, '00001', ?, ?, 1, 1, ?)"),
                            {after.code + QStringLiteral("^00001"), after.code, after.name, yyyymm + QStringLiteral("02"),
                             yyyymm + QStringLiteral("23"), yyyymm + QStringLiteral("  ")});
}

// The first patient's past history (setting 31) and reading opinions (setting 39, tn1 0) on the day of
// his first visit of last month, so that the chart's history lines, the memo tab's reading list, the
// x-ray room's report lines and the opinion letter have entries. Kept once: a second run adds nothing.
bool Demo_HistoryEntries(const QDate& today) {
  const QString code = QStringLiteral("1");
  const QDate last = QDate(today.year(), today.month(), 1).addMonths(-1);
  QString visit = last.toString(QStringLiteral("yyyyMMdd"));
  if (auto ch = qel::Database::Open(qel::Trim(qel::Setup_ReadMain(30)) + last.toString(QStringLiteral("yyMM")) + ".mdb",
                                    qel::Database::ReadOnly)) {
    const QString first = qel::Trim(ch->Scalar(QStringLiteral("select min(YMD) from slip where code = ?"), {code}).toString());
    if (first.size() == 8) visit = first;
  }
  struct Entry {
    int table;  // 29 past history, 55 reading opinion
    int setting;
    QString ymd;
    const char* no;
    const char* text;
  };
  const QString before = last.addYears(-3).toString(QStringLiteral("yyyyMMdd"));
  const Entry entries[] = {
      {29, 31, before, "0001", "*고혈압 진단, 혈압약 복용 중"},
      {29, 31, before, "0002", "+페니실린 알레르기"},
      {29, 31, visit, "0001", "인후통 3일, 발열 없음"},
      {55, 39, visit, "0001", "흉부 X선: 폐야 깨끗함, 심비대 없음"},
      {55, 39, visit, "0002", "늑막 정상. 활동성 병변 없음"},
  };
  for (const Entry& e : entries) {
    const QString path = qel::Trim(qel::Setup_ReadMain(e.setting)) + QStringLiteral(".mdb");
    const bool existed = QFile::exists(qel::Path_Local(path));
    auto db = qel::Database::Open(path, existed ? qel::Database::ReadWrite : qel::Database::Create);
    if (!db) return false;
    if (!db->TableExists(QStringLiteral("history")) && !qel::Schema_CreateTable(*db, int16_t(e.table))) return false;
    const QString key = e.ymd + code + QLatin1Char('^') + QLatin1String(e.no);
    if (db->Scalar(QStringLiteral("select count(*) from history where Key = ?"), {key}).toInt() > 0) continue;
    if (!db->Exec(QStringLiteral("insert into history (Key, code, YMD, No, Nae) values (?, ?, ?, ?, ?)"),
                  {key, code, e.ymd, QLatin1String(e.no), QString::fromUtf8(e.text)}))
      return false;
  }
  return true;
}

// The chart's set prescriptions and last month's claim, each made by the programs' own routines.
bool Demo_SetsAndClaim(const QDate& today) {
  QString why;
  const bool made = qel::Demo_SetPrescriptions(today, &why) && qel::Demo_MonthClaim(today, &why) &&
                    qel::Demo_MonthClaimFiles(today, &why) &&
                    qel::Demo_MonthStock(today, &why);
  qel::App_Build = qel::AppBuild::Qel;
  qel::Setup_Ary.Clear();
  if (!made) std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
  return made;
}

// The suite's own programs at the paths the others start them by (the chart's and the reception's
// claim and statistics tools, the claim programs' viewer, the hand-over to the programs of the 2008
// claim period): links to the programs built beside this one (made with it). A file already there
// stays.
bool Demo_ProgramLinks() {
  const std::pair<QString, const char*> kLinks[] = {
      {qel::Chart_ClaimProgram, "Qel_Ask"},
      {qel::Chart_StatProgram, "QelTable"},
      {qel::kTarvEyeExe, "Tarv_Eye"},
      {qel::kAsk200803Exe, "Qel_Ask_200803"},
      {qel::kDrg200803Exe, "Qel_RER3_200803"},
  };
  for (const auto& [path, program] : kLinks) {
    const QString built = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program);
    const QString exe = qel::Path_Local(path);
    if (QFileInfo(exe).exists() || QFileInfo(exe).isSymLink()) continue;
    QDir().mkpath(QFileInfo(exe).absolutePath());
    if (!QFile::link(built, exe)) {
      std::fprintf(stderr, "%s\n", exe.toLocal8Bit().constData());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // the windows that make the demo's visits and the upgrade's windows are never shown
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qel::Startup_FileMode();  // the clinic is installed for its users' group
  if (argc < 2) {
    std::fprintf(stderr, "usage: qel_demo <demo folder>\n");
    return 2;
  }
  // QEL_DEMO_TODAY (yyyymmdd) fixes the day the demo is made for (its year's files, its last month),
  // for a repeatable demo
  const QDate given = QDate::fromString(qEnvironmentVariable("QEL_DEMO_TODAY"), QStringLiteral("yyyyMMdd"));
  if (given.isValid()) qel::Clock_Set(QDateTime(given, QTime(8, 30)));
  QString err;
  if (!qel::Demo_Create(QString::fromLocal8Bit(argv[1]), &err)) {
    std::fprintf(stderr, "%s\n", err.toLocal8Bit().constData());
    return 1;
  }
  // The demo clinic has an outside program that reads the visit list: its list.dbf is installed.
  const QString mirror = qel::Setup_ReadMain(255);
  if (!mirror.isEmpty()) qel::ListDbf_Create(mirror);
  // The memo database of the claim memos and specific details is installed with its table.
  const QString memo = qel::Setup_ReadMain(33);
  if (!memo.isEmpty()) qel::AskMemo_CreateDb(memo + "_memo.mdb");
  // The card terminal's library folder, as the simulator stands in for it.
  qel::Card_SimInstall();
  // The cash-receipt client component, as its simulator stands in for it.
  if (!qel::CashReceipt_SimInstall()) {
    std::fprintf(stderr, "%s\n", qel::Path_Local(qel::CashReceipt_ClientLibrary).toLocal8Bit().constData());
    return 1;
  }
  // The staff register's member is this workstation's operator of the eligibility queries.
  if (qel::ChartIni_Get(QStringLiteral("자격조회"), QStringLiteral("담당자"), QString()).isEmpty())
    qel::ChartIni_Put(QStringLiteral("자격조회"), QStringLiteral("담당자"), QStringLiteral("1"));
  // The empty claim database that every claim run starts from, installed with the claim programs.
  if (!memo.isEmpty()) {
    auto ask = qel::Database::Open(memo + ".mdb", qel::Database::Create);
    if (!ask || !qel::Schema_CreateTable(*ask, 25) || !qel::Schema_CreateTable(*ask, 27)) {
      std::fprintf(stderr, "%s.mdb\n", memo.toLocal8Bit().constData());
      return 1;
    }
  }
  // The empty review-error database from which each month's pre-claim review file is made.
  const QString simsaErr = qel::Setup_ReadMain(36);
  if (!simsaErr.isEmpty()) {
    auto err = qel::Database::Open(simsaErr + ".mdb", qel::Database::Create);
    if (!err || !qel::Schema_CreateTable(*err, 45)) {
      std::fprintf(stderr, "%s.mdb\n", simsaErr.toLocal8Bit().constData());
      return 1;
    }
  }
  // The empty claim database of the install folder, from which the statistics program makes its
  // print-margin store prnset.mdb.
  {
    const QString templ = QStringLiteral("c:\\qel\\ask.mdb");
    auto ask = qel::Database::Open(templ, qel::Database::Create);
    if (!ask || !qel::Schema_CreateTable(*ask, 25) || !qel::Schema_CreateTable(*ask, 27)) {
      std::fprintf(stderr, "%s\n", templ.toLocal8Bit().constData());
      return 1;
    }
  }
  // The reservation database of the appointments and the ledger's reservations (setting 27).
  const QString reserve = qel::Setup_ReadMain(27);
  if (!reserve.isEmpty() && !QFile::exists(qel::Path_Local(reserve + ".mdb"))) {
    auto db = qel::Database::Open(reserve + ".mdb", qel::Database::Create);
    if (!db || !qel::Schema_CreateTable(*db, 59)) {
      std::fprintf(stderr, "%s.mdb\n", reserve.toLocal8Bit().constData());
      return 1;
    }
  }
  // The folders of the diskette and EDI claim files, and the claim work folder.
  for (int code : {41, 42, 43}) {
    const QString folder = qel::Setup_ReadMain(code);
    if (!folder.isEmpty()) QDir().mkpath(qel::Path_Local(folder));
  }
  // The EDI claim client's programs and send folder, as its simulator stands in for it.
  const QString ediSend = qel::Setup_ReadMain(268);
  if (!ediSend.isEmpty()) qel::EdiClient_SimInstall(ediSend);
  // The suite's programs where the others start them by path, and the eligibility program, as its
  // simulator stands in for it.
  if (!Demo_ProgramLinks()) return 1;
  if (!qel::Elig_SimInstall(qel::Nhic_Program)) {
    std::fprintf(stderr, "%s\n", qel::Nhic_Program.toLocal8Bit().constData());
    return 1;
  }
  // The payment ledger's grid layouts are installed in the clinic's layout folder.
  qel::Ledger_LayoutFiles();
  // The cash receipts' store, empty, in the receipts database's folder where every program looks.
  {
    qel::Setup_Ary(249) = qel::Setup_ReadMain(249);
    QString why;
    const bool made = qel::Setting_ReceiptScreenDb().isEmpty() || qel::Payment_StoreInstall(&why);
    qel::Setup_Ary.Clear();
    if (!made) {
      std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
      return 1;
    }
  }
  // The prescription database's template, from which each month's file is made (setting 350).
  const QString ps = qel::Setup_ReadMain(350);
  if (!ps.isEmpty() && !QFile::exists(qel::Path_Local(ps + ".mdb")) && !qel::Ps_TemplateCreate(ps + ".mdb")) {
    std::fprintf(stderr, "%s.mdb\n", ps.toLocal8Bit().constData());
    return 1;
  }
  // The drug-review client, as its simulator stands in for it, installed and registered once.
  // The e-prescription client's library as the simulator's mark, for a clinic that turns it on (488).
  if (!qel::PdsClient_SimInstall(qel::Pds_Library(QStringLiteral("C")))) {
    std::fprintf(stderr, "%s\n", qel::Path_Local(qel::Pds_Library(QStringLiteral("C"))).toLocal8Bit().constData());
    return 1;
  }
  for (const QString& file : {qel::Dur_Library, qel::Dur_DataFile}) {
    if (!qel::DurClient_SimInstall(file)) {
      std::fprintf(stderr, "%s\n", qel::Path_Local(file).toLocal8Bit().constData());
      return 1;
    }
  }
  QString registered;
  qel::Reg_Read(qel::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Tarvo\\Install"), QStringLiteral("dur"), &registered);
  if (registered.trimmed().isEmpty())
    qel::Reg_WriteStr(qel::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Tarvo\\Install"), QStringLiteral("dur"),
                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
  // The folder of the PDF printer and of the files that stand in for the LPT ports.
  QDir().mkpath(qel::Path_Local(QStringLiteral("c:\\qel\\print")));
  // The data folder at the schema level of this version, as the programs' first start would bring it.
  qel::Load_Setup();
  qel::Db_Upgrade();
  // The side-record files that come with the installation: the ENT tests of setting 309, and the
  // pregnancy-record and obstetric files a clinic names in setting 271 ("c:\qel\db\prg.mdb" or
  // "c:\qel\db\OB").
  const QString ent = qel::Setup_ReadMain(309);
  if ((!ent.isEmpty() && !qel::Ent_DbCreate(ent + ".mdb")) || !qel::Prg_DbCreate(QStringLiteral("c:\\qel\\db\\prg.mdb")) ||
      !qel::Ob_DbCreate(QStringLiteral("c:\\qel\\db\\OB.mdb"))) {
    std::fprintf(stderr, "side-record files\n");
    return 1;
  }
  // The exam grids' layout templates, which the chart's grids reload from their title rows (right
  // button): the grids' own design, so a reload gives back the grid as it was built.
  for (const auto& [file, kind] : {std::pair{"c:\\qel\\ss_tab\\ChtPerSp2.ss2", 2}, std::pair{"c:\\qel\\ss_tab\\ChtPerSp3.ss2", 3},
                                   std::pair{"c:\\qel\\ss_tab\\PerSp2.ss2", 2}, std::pair{"c:\\qel\\ss_tab\\PerSp3.ss2", 3}}) {
    const QString path = QString::fromLatin1(file);
    if (QFileInfo::exists(qel::Path_Local(path))) continue;
    qel::Spread grid;
    qel::PersonSpread_Design(kind, grid);
    if (!grid.SaveToFile(path)) {
      std::fprintf(stderr, "%s\n", file);
      return 1;
    }
  }
  // the patient indexes the reception makes at its first registration; its notices ("인덱스가
  // 변경되어...", "작성완료") are the installation's own, answered here
  {
    qel::Dialog_Script notices;
    if (!qel::Person_PidIndex() || !qel::Person_Tt5Index()) {
      std::fprintf(stderr, "person indexes\n");
      return 1;
    }
  }
  // The month before this one, visited, priced and settled, for the claim program's first start.
  if (!QFile::exists(qel::Path_Local(QStringLiteral("c:\\qel\\demo.version")))) {
    QString why;
    // last month may lie in the year before (a demo made in January): its year's files first
    const QDate madeFor = given.isValid() ? given : QDate::currentDate();
    const int lastYear = madeFor.addMonths(-1).year();
    if (lastYear != madeFor.year() && !qel::Year_TemplatesFor(lastYear)) {
      std::fprintf(stderr, "%d\n", lastYear);
      return 1;
    }
    const bool made = qel::Demo_Month(madeFor, &why);
    if (given.isValid()) qel::Clock_Set(QDateTime(given, QTime(8, 30)));
    if (!made) {
      std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
      return 1;
    }
  }
  // The DRG programs' claim folder (setting 310), the fee database of this year's admissions (the
  // fees of 2008 carried on) and the grouper's folder, as its simulator stands in for it.
  QDir().mkpath(qel::Path_Local(qel::Setup_ReadMain(310)));
  {
    const QDate today = given.isValid() ? given : QDate::currentDate();
    const QString year = qel::Path_Local(QStringLiteral("c:\\qel\\drg%1.mdb").arg(today.year()));
    if (!QFile::exists(year) && !QFile::copy(qel::Path_Local(QStringLiteral("c:\\qel\\drg2008.mdb")), year)) {
      std::fprintf(stderr, "drg%d.mdb\n", today.year());
      return 1;
    }
    // the diskette drive the DRG file window copies to (setting 76)
    const QString floppy = qel::Setup_ReadMain(76);
    if (!floppy.isEmpty()) QDir().mkpath(qel::Path_Local(floppy + QStringLiteral("\\")));
    if (!qel::DrgGrouper_SimInstall(QStringLiteral("c:\\drg2002"), QStringLiteral("drg2002.exe"))) {
      std::fprintf(stderr, "drg2002.exe\n");
      return 1;
    }
  }
  // The ward: its rooms, and one of the demo's patients admitted since the first of the month.
  const QString rooms = qel::Path_Local(qel::Trim(qel::Setup_ReadMain(30)).chopped(2) + QStringLiteral("Room_Inf.dat"));
  if (!QFile::exists(rooms)) {
    QFile f(rooms);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(qel::Cp949_Encode(QStringLiteral("3층^301^2인실\r\n3층^302^2인실\r\n3층^303^1인실\r\n4층^401^6인실\r\n"))) < 0) {
      std::fprintf(stderr, "Room_Inf.dat\n");
      return 1;
    }
  }
  {
    auto person = qel::Database::Open(qel::Setup_ReadMain(26) + ".mdb", qel::Database::ReadOnly);
    auto ward = qel::Database::Open(qel::Setup_ReadMain(29) + ".mdb", qel::Database::ReadWrite);
    if (person && ward && ward->Scalar(QStringLiteral("select count(*) from ipinf")).toInt() == 0) {
      // the second patient of last month (the first is the one the walks of a day open as an outpatient)
      QString code, name;
      {
        qel::Query q(*person, QStringLiteral("select code, nm from person order by cast(code as integer) limit 1 offset 1"));
        if (q.Next()) code = qel::Trim(q.Value(0).toString()), name = qel::Trim(q.Value(1).toString());
      }
      if (!code.isEmpty()) {
        const QDate today = given.isValid() ? given : QDate::currentDate();
        // claimed this month up to today, so that the DRG programs load the stay
        ward->Exec(QStringLiteral("insert into ipinf (Key, code, Nm, No, Bun, Inil, Outil, tn1, IpBil, Iproom, ChoStartil, "
                                  "ChoEndil, ascode) values (?, ?, ?, '00001', 1, ?, '', 0, '3층', '301', ?, ?, ?)"),
                   {code + QStringLiteral("^00001"), code, name,
                    QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyyMMdd")),
                    QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyyMMdd")),
                    today.toString(QStringLiteral("yyyyMMdd")), today.toString(QStringLiteral("yyyyMM"))});
        ward.reset();
        person.reset();
        // every day of the stay up to today charted, priced and saved in the chart window, so that the
        // ward's account, its bill and the DRG programs see the same days
        QString why;
        const bool charted = qel::Demo_WardStay(code, today, &why);
        if (given.isValid()) qel::Clock_Set(QDateTime(given, QTime(8, 30)));
        qel::App_Build = qel::AppBuild::Qel;
        qel::Setup_Ary.Clear();
        if (!charted) {
          std::fprintf(stderr, "inpatient stay: %s\n", why.toLocal8Bit().constData());
          return 1;
        }
      }
    }
  }
  if (!Demo_HistoryEntries(given.isValid() ? given : QDate::currentDate())) {
    std::fprintf(stderr, "history entries\n");
    return 1;
  }
  // The capture program of setting 251, as its simulator stands in for it.
  const QString capture = qel::Trim(qel::Setup_ReadMain(251));
  if (!capture.isEmpty() && !qel::Capture_SimInstall(capture)) {
    std::fprintf(stderr, "%s\n", capture.toLocal8Bit().constData());
    return 1;
  }
  // The immunization registry's login for its simulator (README), the password sealed as the login
  // window seals it.
  {
    QString id, pw;
    qel::VaccLogin_Read(&id, &pw);
    if (id.isEmpty() && !qel::VaccLogin_Write(QStringLiteral("qeldemo"), QStringLiteral("demo1234"))) {
      std::fprintf(stderr, "vacc.ini\n");
      return 1;
    }
  }
  if (!Demo_SetsAndClaim(given.isValid() ? given : QDate::currentDate())) return 1;
  if (given.isValid()) qel::Clock_Set(QDateTime(given, QTime(8, 30)));
  if (!Demo_PsyClaimMonth(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "psychiatric claim month\n");
    return 1;
  }
  if (!Demo_ClaimStatsMonth(QString::fromLocal8Bit(argv[1]), given.isValid() ? given : QDate::currentDate())) {
    std::fprintf(stderr, "claim statistics month\n");
    return 1;
  }
  // The demo's version, which run.sh compares with data/demo/VERSION to replace an older demo.
  QFile version(QString::fromLocal8Bit(argv[1]) + "/VERSION");
  QFile stamp(qel::Path_Local(QStringLiteral("c:\\qel\\demo.version")));
  if (!version.open(QIODevice::ReadOnly) || !stamp.open(QIODevice::WriteOnly) || stamp.write(version.readAll()) < 0) {
    std::fprintf(stderr, "demo.version\n");
    return 1;
  }
  return 0;
}
