#include "core/db_upgrade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kSection = QStringLiteral("alter");

QString Alter_Ini() { return Db_Folder + "\\alter_db.ini"; }

void Send_Close() {
  if (Upgrade_FrmSendClose) Upgrade_FrmSendClose();
}

void Send_ShowAgain() {
  if (Setting_MessageProgramOn() && Upgrade_FrmSendShow) Upgrade_FrmSendShow();
}

void Pause(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool Same_Pc(const QString& a, const QString& b) { return RTrim(a) == RTrim(b); }

enum class Claim { Mine, Other, Done };

// Reads pc again and writes this workstation's entry when it is free, as one step under a lock file
// beside alter_db.ini, so that two workstations starting together do not both take the run. When
// the lock cannot be had the claim goes on without it: the steps are safe to repeat.
Claim Upgrade_Claim(const QString& own, QString* pc) {
  QLockFile lock(Path_Local(Db_Folder + "\\alter_db.lck"));
  lock.setStaleLockTime(30000);
  const bool locked = lock.tryLock(3000);
  Claim claim = Claim::Other;
  if (Upgrade_LevelGet() >= Upgrade_CurLevel) {
    claim = Claim::Done;  // another workstation finished meanwhile
  } else {
    *pc = Upgrade_PcGet();
    if (pc->isEmpty() || Same_Pc(*pc, own)) {
      Ini_Put(Alter_Ini(), kSection, "pc", own);
      claim = Claim::Mine;
    }
  }
  if (locked) lock.unlock();
  return claim;
}

// The run of the steps. Returns true when every step succeeded.
class Upgrade_Run {
 public:
  explicit Upgrade_Run(int16_t level) : level_(level) {}

  void Run() {
    // The record store keeps files open between calls; the steps may rebuild them.
    Data_CloseAll();
    Send_Close();
    desc_.adjustSize();
    Form_CenterScreen(&desc_);
    desc_.show();
    QCoreApplication::processEvents();
    // A failed step is tried again at the next start; the backup set is copied only by the first
    // run from a level, so a step that keeps failing does not copy it again at every start.
    const QString level = QString::number(level_);
    if (Trim(Ini_Get(Alter_Ini(), kSection, "BackupVer", QString())) != level) {
      Upgrade_Backup();
      Ini_Put(Alter_Ini(), kSection, "BackupVer", level);
    }
    QCoreApplication::processEvents();

    Every_Run();
    if (level_ == 0) First_Upgrade();

    desc_.close();
    Ini_Put(Alter_Ini(), kSection, "pc", "");
    // The level is recorded only for work that is complete: a first upgrade whose own steps all
    // succeeded is recorded as level 1, so that only the steps of every run come again.
    if (ok_ && ok0_) {
      Ini_Put(Alter_Ini(), kSection, "LastVer", QString::number(Upgrade_CurLevel));
      Ini_Put(Alter_Ini(), kSection, "BackupVer", "");
    } else if (level_ == 0 && ok0_) {
      Ini_Put(Alter_Ini(), kSection, "LastVer", "1");
    }
    // Told after pc is free, so that no other workstation waits while the message is read.
    if (!failed_.isEmpty()) {
      QStringList lines;
      lines << QStringLiteral("데이터베이스 업그레이드 중 다음 작업을 마치지 못했습니다.") << QString();
      for (const QString& f : failed_) lines << QStringLiteral("  ") + f;
      lines << QString() << QStringLiteral("다음 실행 때 다시 시도합니다. 파일이 다른 곳에서 사용 중인지 확인하세요.");
      Msg_Box(lines.join("\r\n"), vbExclamation + vbOKOnly, QStringLiteral("업그레이드 알림"));
    }
    Send_ShowAgain();
  }

 private:
  void Label(const QString& text) {
    label_ = text;
    desc_.Label_Cont->setText(text);
    QCoreApplication::processEvents();
    if (Upgrade_StepHook) Upgrade_StepHook(text);
  }

  // Notes the step in work (its label, or the given name) when it failed, for the message at the end.
  bool Done(bool ok, const QString& name = QString()) {
    if (!ok) {
      const QString what = Trim(name.isEmpty() ? label_ : name);
      if (!failed_.contains(what)) failed_ << what;
    }
    return ok;
  }


  void Every_Run() {
    const QString s26 = Setting_PersonDb(), s28 = Setting_WaitingDb(), s30 = Setting_ChartDb(), s33 = Setting_ClaimDb();

    if (!s33.isEmpty()) {
      const QString memo = s33 + "_memo";
      if (File_Exists(memo + ".mdb") &&
          (!Column_Exists(memo, "ask_memo", "sau") || !Column_Exists(memo, "ask_memo", "sorttag"))) {
        Label("Alter Database.. " + memo + ".mdb");
        ok_ &= Done(AskMemo_AddSau(memo));
      }
    }

    // Every claim database (the template, each month's claims of every type and the work copies): the
    // claim week by which the claim statistics choose a week's statements.
    for (const QString& p : Ask_ClaimDbs(s33, Setting_ClaimFolder())) {
      if (!Schema_Pending(SchemaFamily::Claim, p, "Ask_AddJu")) continue;
      Label("Alter Database.. " + p + ".mdb");
      ok_ &= Done(Ask_AddJu(p));
    }

    // The audit logs of every year from 2008 to the year of the coming templates, and every log
    // there is brought to the current schema.
    if (s28.size() > 4) {
      const QString log = s28.left(s28.size() - 4) + "ListLog";
      for (int y = 2008; y <= Year_TemplatesTarget(Clock_Today()); ++y) {
        const QString p = log + QString::number(y);
        if (File_Exists(p + ".mdb")) continue;
        Label("Create Database.. " + p + ".mdb");
        ok_ &= Done(Create_ListLog(p));
      }
      for (const QString& p : Schema_DatedFiles(log, false)) {
        Label("Alter Database.. " + p + ".mdb");
        ok_ &= Done(Schema_Apply(SchemaFamily::ListLog, p));
      }
    }

    // Every month's chart database, of any year: its slip columns, then the diagnosis-day table and
    // the diagnosis columns, each under its own label.
    if (!s30.isEmpty()) {
      for (const QString& p : Schema_DatedFiles(s30, true)) {
        Label("Alter Database.. " + p + ".mdb");
        ok_ &= Done(Chart_AddGb6(p));
        Label("Alter Database.. [" + p + ".mdb " + "] Alter Table [Disday] ");
        ok_ &= Done(Create_DisDay(p) && DisDay_AddRo(p));
        Label("Alter Database.. [" + p + ".mdb " + "] Alter Table [Dis] ");
        ok_ &= Done(Dis_AddRo(p));
      }
    }

    if (!s26.isEmpty()) {
      const QString sub = s26 + "Sub";
      if (!File_Exists(sub + ".mdb")) {
        Label("Create Database.. " + sub + ".mdb");
        ok_ &= Done(Create_PersonSub(sub));
      }
    }

    // Every year's visit list.
    if (!s28.isEmpty()) {
      for (const QString& p : Schema_DatedFiles(s28, false)) {
        Label("Alter Database.. " + p + ".mdb");
        ok_ &= Done(Schema_Apply(SchemaFamily::List, p));
      }
    }
  }

  void First_Upgrade() {
    const QString s30 = Setting_ChartDb(), s73 = Setting_XrayDb();

    if (!s30.isEmpty()) {
      const QString ch0801 = s30 + "0801.mdb";
      if (File_Exists(ch0801)) {
        Label("Alter Database.. " + ch0801);
        ok0_ &= Done(Chart_FixNewYear2008(ch0801));
      }
    }

    ok0_ &= Done(Year_Templates(), QStringLiteral("새 연도 데이터베이스 서식 복사"));

    if (s73.size() > 4) {
      const QString xray = s73.left(s73.size() - 4) + "Xrayreport";
      if (File_Exists(xray + ".mdb")) {
        Label("Create Database.. " + xray + ".mdb");
        ok0_ &= Done(Create_OdList(xray));
      }
    }

    for (const char* f : {"M2Result.mdb", "M3Approval.mdb", "Employee.mdb"}) {
      if (File_Exists(Db_Folder + "\\" + f)) continue;
      Msg_Box(QStringLiteral("의료급여 1종 본인부담 제도 관련 테이블이 설치되어 있지 않습니다. 확인하세요!!") + "\r\n" +
                  QStringLiteral("파일 : ") + f,
              vbOKOnly, QStringLiteral("에러.."));
      break;
    }

    const QString m2 = Db_Folder + "\\M2Result";
    if (File_Exists(m2 + ".mdb")) {
      Label("Create Database.. " + m2 + ".mdb");
      ok0_ &= Done(M2Result_Widen(m2));
    }
    const QString m3 = Db_Folder + "\\M3Approval";
    if (File_Exists(m3 + ".mdb")) {
      Label("Create Database.. " + m3 + ".mdb");
      ok0_ &= Done(M3Approval_Widen(m3));
    }
    struct Side {
      const char* name;
      bool (*create)(const QString&);
    };
    for (const Side& s : {Side{"M3Trans", Create_M3Trans}, Side{"GoDangResult", Create_GoDangResult},
                          Side{"CardSungIn", Create_CardSungIn}}) {
      const QString p = Db_Folder + "\\" + s.name + ".mdb";
      if (File_Exists(p)) continue;
      Label("Create Database.. " + p);
      ok0_ &= Done(s.create(Db_Folder));
    }
  }

  int16_t level_;
  QString label_;       // the step in work
  QStringList failed_;  // the steps that failed, by their labels
  bool ok_ = true;   // the steps of every run
  bool ok0_ = true;  // the steps of a first upgrade
  Frm_Upgrade_Desc desc_;
};

}  // namespace

// --- alter_db.ini --------------------------------------------------------------------------------

QString Upgrade_PcGet() { return Trim(Ini_Get(Alter_Ini(), kSection, "pc", QString())); }

int16_t Upgrade_LevelGet() {
  const QString text = Trim(Ini_Get(Alter_Ini(), kSection, "LastVer", "0"));
  if (!Is_Numeric(text)) return 0;
  const double v = Round_HalfEven(Val(text));
  if (v < -32768 || v > 32767) return 0;
  return int16_t(v);
}

QString Upgrade_OwnEntry() {
  return Str_CutByte(Upgrade_NameHook ? Upgrade_NameHook() : Computer_Name(), 60);
}

bool Column_Exists(const QString& path, const QString& table, const QString& column) {
  auto db = Database::Open(path + ".mdb", Database::ReadOnly);
  return db && db->Columns(table).contains(column, Qt::CaseInsensitive);
}

void Upgrade_Backup() {
  const QString dir = QStringLiteral("c:\\qel\\backup_청구서식066");
  Create_Folders(dir);
  const QString s26 = Setting_PersonDb(), s28 = Setting_WaitingDb(), s30 = Setting_ChartDb(),
                s33 = Setting_ClaimDb();
  auto copy = [&](const QString& base, const QString& src, const QString& name) {
    if (base.isEmpty() || !QFileInfo(Path_Local(src)).isFile()) return;
    Db_BackupCopy(src, dir + "\\" + name);
  };
  copy(s33, s33 + "_memo.mdb", "ask_memo.mdb");
  for (int m = 1; m <= 5; ++m) copy(s30, s30 + "080" + QString::number(m) + ".mdb", "CH080" + QString::number(m) + ".mdb");
  copy(s28, s28 + "2008.mdb", "LIST2008.mdb");
  copy(s26, s26 + ".mdb", "PERSON.mdb");
}

// --- the coordination ----------------------------------------------------------------------------

void Db_Upgrade() {
  // Without loaded settings there is no data folder to upgrade, and no path to create files at.
  if (Trim(Db_Folder).isEmpty()) return;
  const int16_t level = Upgrade_LevelGet();
  if (level >= Upgrade_CurLevel) return;

  const QString own = Upgrade_OwnEntry();
  QString pc = Upgrade_PcGet();
  Claim claim = Claim::Other;
  if (pc.isEmpty() || Same_Pc(pc, own)) {
    const QString drive = Left(Setting_ChartDb(), 1).toUpper();
    if (drive != "C" && drive != "D") {
      Send_Close();
      Msg_Box(Msg_Lines(QStringLiteral("데이터베이스를 업그레이드 하려고 합니다.[][]서버(보통의 경우 진료실)에서 실행하지 "
                                       "않으면 업그레이드시 더 많은 시간이 소요됩니다.[][][]")) +
                  QStringLiteral("먼저 서버에서 차트를 실행하신 후에 아래의 확인버튼을 눌러주세요"),
              vbInformation + vbOKOnly, QStringLiteral("업그레이드 알림"));
      Send_ShowAgain();
      Pause(500);
    }
    claim = Upgrade_Claim(own, &pc);
    if (claim == Claim::Done) return;
  }

  if (claim == Claim::Other) {
    Frm_Upgrade_Info info;
    info.Label_PC->setText(pc);
    Send_Close();
    Show_Modal(&info);
    if (info.Result() == Frm_Upgrade_Info::Outcome::End) return;  // the program is ending
    Send_ShowAgain();
    if (Upgrade_Skip) return;
  }

  Upgrade_Run(level).Run();
}

// --- the windows ---------------------------------------------------------------------------------

Frm_Upgrade_Desc::Frm_Upgrade_Desc(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Frm_Upgrade_Desc");
  setWindowTitle("Database Upgrade..");
  auto* top = new QVBoxLayout(this);
  auto* frame1 = new QGroupBox(QStringLiteral("업그레이드 내용"), this);
  auto* l1 = new QVBoxLayout(frame1);
  Label_Cont = new QLabel(frame1);
  Label_Cont->setObjectName("Label_Cont");
  Label_Cont->setMinimumWidth(420);
  Label_Cont->setWordWrap(true);
  l1->addWidget(Label_Cont);
  auto* frame2 = new QGroupBox(this);
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(new QLabel(QStringLiteral("데이터베이스를 업그레이드하는 중입니다.. 잠시 기다려주세요...."), frame2));
  top->addWidget(frame1);
  top->addWidget(frame2);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Frm_Upgrade_Info::Frm_Upgrade_Info(QWidget* parent) : QDialog(parent) {
  setObjectName("Frm_Upgrade_Info");
  setWindowTitle(QStringLiteral("업그레이드 주의사항 알림"));
  auto* top = new QVBoxLayout(this);

  auto* frame1 = new QGroupBox(QStringLiteral("다른 PC에서 데이터베이스 업그레이드를 진행중입니다."), this);
  auto* l1 = new QHBoxLayout(frame1);
  l1->addWidget(new QLabel(QStringLiteral("데이터베이스를 업그레이드 중인 PC명 : "), frame1));
  Label_PC = new QLabel(frame1);
  Label_PC->setObjectName("Label_PC");
  l1->addWidget(Label_PC, 1);

  auto* frame2 = new QGroupBox(QStringLiteral("주의사항"), this);
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(new QLabel(QStringLiteral("다른 PC에서 업그레이드 작업이 완료되기전까지 사용 대기하시는것이 좋습니다."), frame2));
  l2->addWidget(new QLabel(QStringLiteral("* 실제로 업그레이드 작업이 진행중이면 '사용 대기' 버튼을 누르세요.\n"
                                          "  업그레이드가 완료되면 프로그램을 자동으로 실행합니다.\n"
                                          "\n"
                                          "* 혹, 다른pC에서 업그레이드를 진행하고 있지 않다면, 업그레이드 실행 버튼을 누르세요."),
                           frame2));
  auto* buttons = new QHBoxLayout();
  const QString captions[3] = {QStringLiteral("사용 대기"), QStringLiteral("업그레이드 실행"),
                               QStringLiteral("프로그램 종료")};
  for (int i = 0; i < 3; ++i) {
    Button[i] = new QPushButton(captions[i], frame2);
    Button[i]->setObjectName(QString("Button_%1").arg(i));
    Button[i]->setAutoDefault(false);
    connect(Button[i], &QPushButton::clicked, this, [this, i] { Button_Click(i); });
    buttons->addWidget(Button[i]);
  }
  l2->addLayout(buttons);
  top->addWidget(frame1);
  top->addWidget(frame2);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  adjustSize();
  Form_CenterScreen(this);
}

void Frm_Upgrade_Info::Button_Click(int index) {
  switch (index) {
    case 0:
      Timer1->setInterval(Upgrade_PollMs);
      Timer1->start();
      Button[0]->setEnabled(false);
      Button[0]->setText(QStringLiteral("사용 대기중.."));
      break;
    case 1:
      if (Msg_Box(Msg_Lines(QStringLiteral("다른 피시에서 업그레이드 중일때 업그레이드 실행시 데이터 깨짐") +
                            QStringLiteral("현상이 발생할 수 있습니다[][]계속 진행하시겠습니까?")),
                  vbYesNo + vbDefaultButton2 + vbExclamation, QStringLiteral("경고")) != vbYes)
        return;
      Timer1->stop();
      Upgrade_Skip = false;
      outcome_ = Outcome::Run;
      close();
      break;
    case 2:
      Timer1->stop();
      outcome_ = Outcome::End;
      App_End();
      close();  // reached only where the end is intercepted (tests)
      break;
    default:
      break;
  }
}

void Frm_Upgrade_Info::Timer1_Timer() {
  Timer1->stop();
  if (!Upgrade_PcGet().isEmpty()) {
    Timer1->start();
    return;
  }
  Upgrade_Skip = true;
  outcome_ = Outcome::Skip;
  close();
}

void Frm_Upgrade_Info::reject() {
  if (outcome_ == Outcome::None) {
    Timer1->stop();
    Upgrade_Skip = true;
    outcome_ = Outcome::Closed;
  }
  QDialog::reject();
}

}  // namespace qel
