// The reception window's load, activation, unload, keys and command bar.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/db_upgrade.h"
#include "core/frm_password.h"
#include "core/ini_files.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/start_undo.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "platform/io/serial_device.h"
#include "reception/person_layouts.h"
#include "reception/card_device.h"
#include "reception/command_bar.h"
#include "reception/frm_send.h"
#include "reception/nhic_channel.h"
#include "reception/frmperson.h"
#include "reception/misu_banner.h"
#include "reception/visit_register.h"
#include "reception/visit_write.h"
#include "reception/wait_edit.h"
#include "reception/wait_lists.h"
#include "reception/login_secrets.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_lists.h"
#include "reception/reception_globals.h"
#include "reception/payment_paths.h"
#include "reception/relay_reply.h"
#include "reception/side_records.h"
#include "reception/reception_small.h"
#include "core/list_search2.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Holds the window handle while the reception runs on its own: written by Form_Load and deleted by
// Form_Unload.
const QString kHwndFile = QStringLiteral("c:\\qel\\hwndper.ini");
const QString kLockFile = QStringLiteral("c:\\qel\\db\\ini\\Qel_Person.lock");


// The single-instance lock of the reception program, held for the program run.
std::unique_ptr<QLockFile>& Instance_Lock() {
  // An empty pointer means that this program holds no lock; Form_Initialize and Form_Load both go
  // by that.
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

// The calendar's style sets: name, back (true) or text colour, colour &HBBGGRR.
struct CalendarStyle {
  const char* name;
  bool back;
  VbColor color;
};
// Names starting with B colour the day's background, those with C its text. The byte order is
// blue, green, red: 0x0000C0 of "B0" is a dark red, and 0xFF0000 of "B7" is blue.
constexpr CalendarStyle kCalendarStyles[] = {
    {"Clear_Back", true, 0xC0C0C0}, {"Clear_Fore", false, 0xC0C0C0}, {"B0", true, 0x0000C0},
    {"B1", true, 0x0080FF},         {"B2", true, 0x00FFFF},          {"B3", true, 0x00FF80},
    {"B4", true, 0xC0FF80},         {"B5", true, 0xC0FF80},          {"B6", true, 0x008000},
    {"B7", true, 0xFF0000},         {"B8", true, 0x800000},          {"B9", true, 0x808000},
    {"B10", true, 0xC08000},        {"B11", true, 0xC08000},         {"B12", true, 0x8080FF},
    {"B13", true, 0x80C0FF},        {"B14", true, 0x80FFFF},         {"B15", true, 0xFF8080},
    {"B16", true, 0xFFFF80},        {"B17", true, 0xFFC0C0},         {"정율", true, 0x0080FF},
    {"정액", true, 0xFFFFFF},        {"C0", false, 0x0000C0},         {"C1", false, 0x0080FF},
    {"C2", false, 0x00FFFF},        {"C3", false, 0x00FFFF},         {"C4", false, 0x008000},
    {"C5", false, 0xFF0000},        {"C6", false, 0xFF0000},         {"C7", false, 0x800000},
    {"C8", false, 0x800080},        {"C9", false, 0x8080FF},         {"C10", false, 0x80C0FF},
    {"C11", false, 0x80FFFF},       {"C12", false, 0xFF8080},        {"C13", false, 0xFFFF80},
    {"C14", false, 0xFFC0C0},
};

}  // namespace

// Takes the single-instance lock and prepares folders, date format and update. It answers false
// when another reception holds the lock. Inside the chart program (Host_Chart 9) no lock is taken.
// Form_Load calls it itself if no lock is held yet.
bool frmperson::Form_Initialize() {
  // Comes first because the lock file lies below the data folder, and QLockFile cannot create its
  // file in a folder that does not exist.
  Make_IniFolders();
  auto& lock = Instance_Lock();
  if (Host_Chart != 9 && !lock) {
    lock = std::make_unique<QLockFile>(Path_Local(kLockFile));
    // The lock is held for as long as the program runs. Zero turns off ageing; by default a lock
    // older than 30 seconds may be taken for a leftover.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
      // The object is dropped after a failed try, since a pointer left set would pass for a lock
      // that is held.
      lock.reset();
      Msg_Box(QStringLiteral("지금 실행중인 접수가 있습니다."));
      return false;
    }
    // Registers the handle file and the lock's release with the start, so that an end during
    // loading can take both back.
    Start_Own(kHwndFile, [] { Instance_Release(); });
  }
  Reg_SetDateFormat();
  AutoUpdate_OnStart();
  return true;
}

// Destroying the QLockFile unlocks it and removes its file. Calling this without a lock does
// nothing.
void frmperson::Instance_Release() { Instance_Lock().reset(); }

// Loads in two stages. Only a reception running on its own takes the lock and reads settings,
// upgrades the databases, asks for the password and identifies the machine. After that both it and
// a hosted window load layouts, choices, card port, menus and relay. The first activation comes
// last, because it uses all of these.
void frmperson::Form_Load() {
  if (Run_Part.isEmpty()) Run_Part = QStringLiteral("접수");
  MainForm_Open = true;

  if (Host_Chart != 9) {
    // A second copy ends silently: its message has been shown when it was created.
    if (!Instance_Lock() && !Form_Initialize()) {
      // Marks the window as already unloaded, so that Form_Unload and Form_Activate do nothing for
      // a load that stopped here.
      unloaded_ = true;
      App_End(1);
      return;
    }
    // Written only once the lock is held, so a second copy cannot replace the running window's
    // handle.
    Write_Hwnd(int32_t(winId()), kHwndFile);
    // Without its settings the reception would register into no data folder: it ends after the
    // message, as the chart program does (the end takes away what the start made).
    if (!Load_Setup()) {
      unloaded_ = true;
      App_End(1);
      return;
    }
    QCoreApplication::processEvents();
    // The timer rests during the upgrade, so its work cannot run in the middle of it should events
    // be processed there.
    Timer1->stop();
    Db_Upgrade();
    Timer1->start();
    Setup_AddDefaults();
    if (!Setting_ReceptionPassword().isEmpty()) {
      Clear_Sel();
      // The password to compare with goes in after the clearing, which would otherwise be free to
      // wipe it. The refusal flag is reset so that only this dialog's answer counts.
      Sel_Code = Setting_ReceptionPassword();
      Pw_Refused = false;
      FrmPassWord pw(this);
      Show_Modal(&pw);
      if (Pw_Refused) {
        // The window is moved off the left edge before it closes. Pw_Refused stays set, and
        // Form_Unload then skips FrmSend_LastShow.
        move(-width(), y());
        close();
        return;
      }
    }
    Local_IP = Local_Address();
    Com_Name = Computer_Name();
    Com_Addr = Get_MacAddress();
    FrmSend_Start();
    // Without several doctors the box is hidden, and the first activation then chooses no doctor
    // either.
    OrderCombo->setVisible(Dr_Multi);
    Fill_DoctorCombo(OrderCombo);
    if (File_Exists(QStringLiteral("c:\\qel\\notice.exe")))
      QProcess::startDetached(Path_Local(QStringLiteral("c:\\qel\\notice.exe")), {QStringLiteral("qel")});
  }

  // The window starts at the top left corner unless dual.ini switches its own position on; a
  // missing left or top counts as 0.
  move(0, 0);
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) == "1")
    move(int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))),
         int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))));
  Host_Loaded = 9;

  Grid_LoadLayouts();
  // The family list starts in the mode that inputMode_ holds; Command1_Click switches both
  // together.
  PersonSpread[1]->SetOperationMode(inputMode_ ? Spread::OperationModeNormal : Spread::OperationModeReadOnly);
  Calendar_Styles();

  // Signals are held back while the list is rebuilt, so that clearing and refilling it does not
  // run handlers meant for a user's choice.
  PersonCombo[3]->blockSignals(true);
  PersonCombo[3]->clear();
  PersonCombo[3]->addItems(ReceptionKind_Items());
  PersonCombo[3]->setCurrentIndex(0);
  PersonCombo[3]->blockSignals(false);

  Heads_Load();
  activated_ = false;
  Fill_ClinicCombo(PersonCombo[4]);

  if (Setting_PaymentScreenChoice() == QLatin1String("3")) {
    // Row -1 stands for all rows. Column 3 gets its text in the background colour, so the values
    // cannot be seen but code can still read them.
    Spread& g = *PersonSpread[6];
    g.SetRow(-1);
    g.SetCol(3);
    g.SetForeColor(g.BackColor());
  }

  // Without a mutual-aid number the extra panels are hidden and two address the full width; with
  // it they shrink to make room. At 15 twips a pixel, 5775 is 385 pixels and 9375 is 625.
  const bool mutualAid = !Setting_MutualAidNo().isEmpty();
  for (QLineEdit* box : {PersonText[4], PersonText[5]}) box->setMaximumWidth(mutualAid ? Twips(5775) : Twips(9375));
  SSPanel25->setVisible(mutualAid);
  SSPanel26->setVisible(mutualAid);
  PersonText[6]->setVisible(mutualAid);
  PersonText[7]->setVisible(mutualAid);

  if (!Setting_SideTestName().isEmpty()) SSTab1->setTabText(2, Setting_SideTestName());
  if (!Setting_BasicTestName().isEmpty()) SSTab1->setTabText(1, Setting_BasicTestName());
  cmdEye->setVisible(Val(Setting_LabDeviceLinkChoice()) > 0);

  Card_PortSetup();

  // Exit_Window writes this file, and line n fills row n: "120|45" puts 120 in column 2 and 45 in
  // column 3. Without a bar, column 3 becomes 0.
  const QString printSet = Path_Local(QStringLiteral("c:\\qel\\chtprint.ini"));
  QFile f(printSet);
  if (f.open(QIODevice::ReadOnly)) {
    const QStringList lines = Cp949_Decode(f.readAll()).split(QLatin1Char('\n'));
    int row = 0;
    for (QString line : lines) {
      line.remove(QLatin1Char('\r'));
      // The line end after the last row leaves one empty piece: two rows split into three, and at
      // the third, row is 2 and the loop ends. An empty line further up still counts as a row,
      // with zeros.
      if (line.isEmpty() && row == lines.size() - 1) break;
      ++row;
      if (row > SpChtPrintSet->MaxRows()) SpChtPrintSet->SetMaxRows(row);
      const int bar = line.indexOf(QLatin1Char('|'));
      SpChtPrintSet->SetText(row, 2, QString::number(Val(bar < 0 ? line : line.left(bar))));
      SpChtPrintSet->SetText(row, 3, QString::number(Val(bar < 0 ? QString() : line.mid(bar + 1))));
    }
  }

  if (Setup_Yes(Setup_Ary(411))) {  // 인터넷 수진자자격확인
    cmdnhic->setVisible(true);
    NhicLogin_Read(&WsLogin_Id, &WsLogin_Pw);
  } else {
    cmdnhic->setVisible(false);
  }
  Load_ColorIni();
  Npki_Read(&Npki_Row, &Npki_Pw, &Npki_Auto);

  static const int kRoomCodes[] = {291, 292, 293, 294, 295, 391, 392, 393, 394, 395};
  // The ten room names fill places 1 to 10 of both menus. Place 0 keeps its own text.
  for (int i = 1; i <= 10; ++i) mnu_J1[size_t(i)]->setText(Trim(Setup_Ary(kRoomCodes[i - 1])));
  QFile sil(Path_Local(QStringLiteral("c:\\qel\\PerSil.ini")));
  // Set before the file is read, so a missing or empty file leaves the filter at "0". A first line
  // such as "03" is stored as "3".
  Wait.Room_Filter = QStringLiteral("0");
  if (sil.open(QIODevice::ReadOnly)) {
    const QString first = Cp949_Decode(sil.readLine()).trimmed();
    if (!first.isEmpty()) Wait.Room_Filter = QString::number(Val(first));
  }
  for (int i = 1; i <= 10; ++i) mnu_J2[size_t(i)]->setText(Trim(Setup_Ary(kRoomCodes[i - 1])));
  // 대기자 선택과 보기: the list place the visits store ("55.치과" is 26)
  Wait.Dept_Filter = List_DeptPlace(int(Val(Setup_Ary(347).left(2))));
  Wait.roomMenu.clear();
  // Place n here matches mnu_J1[n], so the untouched entry 0 has to go in first.
  Wait.roomMenu << mnu_J1[0]->text();
  for (int i = 1; i <= 10; ++i) Wait.roomMenu << mnu_J1[size_t(i)]->text();

  // Without an entry in the file the box starts checked.
  PersonCheck[0]->setChecked(Val(ChartIni_Get(QStringLiteral("Person"), QStringLiteral("수신여부"), QStringLiteral("1"))) != 0);

  if (PersonIn_ChartNo.isEmpty()) Local_Alter_Table();

  // The receipt side databases beside the receipt database.
  const QString folder = Payment_Folder();
  if (!Setting_ReceiptScreenDb().isEmpty()) {
    for (const char* name : {"payment.mdb", "card.mdb"}) {
      const QString target = folder + QString::fromLatin1(name);
      const QString local = QStringLiteral("c:\\qel\\db\\") + QString::fromLatin1(name);
      // a store left at the old path is brought here by its first use: no empty copy in its way
      const bool leftBehind = File_Exists(Payment_OldPath(QString::fromLatin1(name)));
      // The local file is copied only when the target is another path, holds no file yet and has
      // no store waiting at the old path. An existing store is therefore never overwritten.
      if (target.compare(local, Qt::CaseInsensitive) != 0 && !leftBehind && !File_Exists(target) && File_Exists(local))
        Db_BackupCopy(local, target);
    }
  }

  // A program that opened the relay for itself (the chart hosting this window) keeps its socket.
  if (!Relay_Endpoint) {
    // Only an unconnected socket is bound; one already bound keeps its port.
    if (Winsock1->state() == QAbstractSocket::UnconnectedState) Relay_ReplyBind(*Winsock1);
    // The function hands out this window's socket and reply buffer, so it must not be used after
    // the window is gone. relayOwned_ records that the endpoint was installed here.
    Relay_Endpoint = [this] { return RelayEndpoint{Winsock1, &SockR_text}; };
    relayOwned_ = true;
  }

  const QString s474 = Setting_CashReceiptFrom();
  // Dates written as yyyyMMdd compare as text in calendar order: "20240105" comes after
  // "20231231". An empty setting leaves the panel switched as it was.
  if (!s474.isEmpty() && Clock_Today().toString(QStringLiteral("yyyyMMdd")) >= s474) CardPanel_On = true;

  for (int i : {0, 1, 4}) {
    // The box texts are copied, so the waiting lists can turn stored places into names without
    // reaching the window's controls.
    QStringList items;
    for (int k = 0; k < PersonCombo[size_t(i)]->count(); ++k) items << PersonCombo[size_t(i)]->itemText(k);
    (i == 0 ? Wait.insClassItems : i == 1 ? Wait.deptItems : Wait.roomItems) = items;
  }
  // The lists read a reception kind by its number: the entry of number n stands at place n.
  Wait.regClassItems.clear();
  for (const QString& item : ReceptionKind_Items()) {
    // Gaps are filled with empty texts: kinds numbered 0, 1 and 3 give four places, of which place
    // 2 is empty.
    const int n = Item_Number(item);
    while (Wait.regClassItems.size() <= n) Wait.regClassItems << QString();
    Wait.regClassItems[n] = item;
  }

  // The insurance grid keeps its designed titles (조합기호, 조합명칭, 피보험자명).

  loadFinished_ = true;
  if (Setting_NoCardOn()) Button_Card->hide();
  Form_Activate();
}

void frmperson::Grid_LoadLayouts() {
  // Grid 0 is left out: its layout is not read from these files.
  for (int i = 1; i <= 6; ++i) {
    PersonSpread[size_t(i)]->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\PerSp%1.ss2").arg(i));
    QCoreApplication::processEvents();
  }
  // Added after the standard file is loaded, since loading brings in the file's own columns. The
  // hiding and freezing below also rely on the finished column set.
  RareAid_ColumnAdd(*PersonSpread[4]);
  PersonSpread[4]->SetColHidden(17, true);
  PersonSpread[4]->SetColHidden(22, true);
  PersonSpread[4]->SetColsFrozen(2);
  // Cutting the grid to nine columns discards what the file held beyond them; the widening to
  // twelve further down brings those columns back empty.
  PersonSpread[6]->SetMaxCols(9);
  // A layout the user has saved goes over the standard one, so it has to be loaded second.
  // PersonSpread_RightClick writes those of grids 2 and 3.
  for (int i : {2, 3, 5}) {
    const QString saved = QStringLiteral("c:\\qel\\persp%1.ini").arg(i);
    if (File_Exists(saved)) PersonSpread[size_t(i)]->LoadFromFile(saved);
  }
  Spread& wait = *PersonSpread[5];
  // The title of column 3 tells which layout was loaded, and is read after the user's own file.
  // With "접수시간" there the grid has seven columns, otherwise eight, and the last one is hidden in
  // both.
  Wait.WaitGrid_TimeLayout = wait.GetText(0, 3) == QStringLiteral("접수시간");
  wait.SetMaxCols(Wait.WaitGrid_TimeLayout ? 7 : 8);
  wait.SetColHidden(Wait.WaitGrid_TimeLayout ? 7 : 8, true);
  PersonSpreadView[5]->setDragEnabled(true);
  // Rows can be dragged only within this grid.
  PersonSpreadView[5]->setDragDropMode(QAbstractItemView::InternalMove);
  PersonSpread[6]->SetMaxCols(12);
  PersonSpread[6]->SetColHidden(12, true);
  // the columns cut off above come back untitled: they take their designed titles again
  {
    Spread design;
    PersonSpread_Design(6, design);
    for (int c = 9; c <= 12; ++c)
      if (PersonSpread[6]->GetText(0, c).isEmpty()) PersonSpread[6]->SetText(0, c, design.GetText(0, c));
  }
  ChtSp10->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\chtsp10.ss2"));
  chtmonth->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtMonth.ss2"));
  Lists_FitWidth();
  // The two periods are added only if the first is missing, so loading again does not double them.
  if (SlipComBo[0]->findText(QStringLiteral("5. 3개월")) < 0)
    SlipComBo[0]->addItems({QStringLiteral("5. 3개월"), QStringLiteral("6. 6개월")});
}

void frmperson::Calendar_Styles() {
  // The styles are registered under the names that SetDayStyle is later given; the names are
  // UTF-8, as some are Korean.
  for (const CalendarStyle& s : kCalendarStyles) SSMonth1->SetStyleSet(QString::fromUtf8(s.name), s.back, s.color);
  SSMonth1->SetClearStyleSet(QStringLiteral("clear"));
}

void frmperson::Heads_Load() { PersonSpread_Heads_Load(*PersonSpread[2], *PersonSpread[3]); }

// Kinds 1 and 2 are read through a serial port opened here; kinds 3 to 5 only get the write
// button, and other kinds leave the controls untouched.
void frmperson::Card_PortSetup() {
  const int kind = Card_Kind();
  Card->port = CommIF.get();
  Card->kind = kind;
  if (kind == 1 || kind == 2) {
    ComCardWrite->setVisible(true);
    ComCardReset->setVisible(true);
    if (kind == 2) ComCardReset->setText(QStringLiteral("읽기"));
    // A port still open from an earlier setup is closed first, so that it can be opened with the
    // present settings.
    if (CommIF->IsOpen()) CommIF->Close();
    QString error;
    // Only the last character of the setting counts: "COM3" gives port 3.
    const int port = int(Val(Setup_Ary(312).right(1)));  // 진료카드통신포트
    // A reader that is not there is passed over: the card buttons then find no device.
    if (!CommIF->Open(port, kind == 1 ? QStringLiteral("9600,e,7,2") : QStringLiteral("9600,N,8,1"), &error)) return;
    // Reached only when the port has opened, so the handler is never attached after a failed
    // opening.
    CommIF->SetOnReceive([this] { CommIF_OnComm(); });
    if (kind == 1) {
      // Kind 1 is cleared, made to beep and then told to read, with a short pause between the
      // commands. A failed write is passed over.
      CommIF->Write(Card_CmdClear(), &error);
      Card_Wait(0.1);
      CommIF->Write(Card_CmdBeep(), &error);
      Card_Wait(0.1);
      CommIF->Write(Card_CmdRead(), &error);
    }
  } else if (kind >= 3 && kind <= 5) {
    ComCardWrite->setVisible(true);
  }
}

void frmperson::Local_Alter_Table() {
  Person_AlterColumns();
  Incmnh_AlterColumns();
  // This step runs only in a program that has installed the hook.
  if (VacSetup_Columns_Add) VacSetup_Columns_Add();
}

void frmperson::Form_Activate() {
  // The key captions are refreshed at each activation; what follows runs once, when the window is
  // loaded and visible.
  if (loadFinished_ && !unloaded_) Reception_KeyCaptions(*this);
  if (!loadFinished_ || activated_ || unloaded_ || !isVisible()) return;
  activated_ = true;
  // The window only supplies these actions; WaitList_FirstActivation decides which of them run.
  FirstActivationHooks h;
  h.chooseFirstDoctor = [this] {
    if (OrderCombo->isHidden() || OrderCombo->count() == 0) return;
    // Setting the place in code does not emit the activated signal that OrderCombo_Click waits
    // for, so the doctor is chosen explicitly on the next line.
    OrderCombo->setCurrentIndex(0);
    WaitList_DoctorChoose(Wait, OrderCombo->currentText(), nullptr);
    QFont f = SSPanel22->font();
    f.setPointSize(10);
    SSPanel22->setFont(f);
  };
  h.focusDateThenChart = [this] {
    Focus_To(PersonMask[1]);
    Focus_To(PersonMask[0]);
  };
  h.lookup = [this](const QString& chartNo) {
    Focus_To(PersonMask[0]);
    // A patient is looked up as if the chart number had been typed and Enter pressed, so both ways
    // run the same code.
    PersonMask[0]->SetText(chartNo);
    PersonMask_KeyDown(0, vbKeyReturn, 0);
  };
  h.focusChart = [this] { Focus_To(PersonMask[0]); };
  h.visitGridFormat = [this] { VisitGrid_Format(*PersonSpread[4]); };
  Wait.receptionDate = PersonMask[1]->Text();
  WaitList_FirstActivation(Wait, h);
  // An empty date box takes the date that the first activation left in the waiting state; a date
  // already there stays.
  if (Trim(PersonMask[1]->Text()).isEmpty()) PersonMask[1]->SetText(Wait.receptionDate);
  Lists_Show();
}

void frmperson::Form_QueryUnload() {
  // Inside the chart program the backup and the update at exit are not this window's business.
  if (Host_Chart == 9) return;
  Nhic_Exit(*Winsock1);
  AutoUpdate_OnExit();
  // The backup runs only where a program has installed it. The choice is passed along; Exit_Window
  // sets it to false before closing.
  if (Reception_BackupAtExit) Reception_BackupAtExit(backupChoice_);
  QCoreApplication::processEvents();
}

void frmperson::Form_Unload() {
  // The flag lets the clean-up run only once, and stops a window whose load was broken off from
  // ending the program a second time.
  if (unloaded_) return;
  unloaded_ = true;
  Timer2->stop();
  if (Host_Chart == 9) return;
  // The handle file goes first and the lock after it, so a new reception that takes the lock
  // cannot have its own handle file deleted here.
  Kill_IfExists(kHwndFile);
  Instance_Lock().reset();
  if (!Pw_Refused) FrmSend_LastShow();
  // An installed hook ends the program in its own way; without one the event loop is left with
  // code 0.
  if (App_EndHook)
    App_EndHook();
  else
    QCoreApplication::exit(0);
}

bool frmperson::Form_KeyDown(int keyCode, int shift) { return Reception_KeyDown(*this, keyCode, shift); }

void frmperson::ChtComSpread_ButtonClicked(int col, int row, int buttonDown) {
  (void)row;
  // Only the released state, 0, runs a command. ComYoung_Click passes the same 0 when it calls
  // this for column 7.
  if (buttonDown != 0) return;
  switch (col) {
    case 4:
      Visit_Registration(Form());
      break;
    case 13:
      Exit_Window();
      break;
    default:
      Reception_CommandBar(*this, col);
      break;
  }
}

void frmperson::Exit_Window() {
  // The print settings are written before the question, so they are kept even if the user then
  // stays.
  QFile f(Path_Local(QStringLiteral("c:\\qel\\chtprint.ini")));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    QByteArray out;
    // Columns 2 and 3 go out as whole numbers with a bar between them, the form that Form_Load
    // reads; 12.7 is written as 12.
    for (int r = 1; r <= SpChtPrintSet->MaxRows(); ++r)
      out += QByteArray::number(qlonglong(Val(SpChtPrintSet->GetText(r, 2)))) + "|" +
             QByteArray::number(qlonglong(Val(SpChtPrintSet->GetText(r, 3)))) + "\r\n";
    f.write(out);
  }
  // A typed patient not yet saved goes with the window: the question says so, and is asked inside
  // the chart program too.
  const QString lost = Entry_Unsaved() ? QStringLiteral("\r\n입력한 '") + Trim(PersonText[0]->text()) +
                                             QStringLiteral("'님의 자료는 저장되지 않고 지워집니다.")
                                       : QString();
  // No is the default button, so a stray Enter does not end the reception.
  const auto agreed = [&lost] {
    return Msg_Box(QStringLiteral("접수를 종료합니다. ") + lost, vbYesNo + vbDefaultButton2, QStringLiteral("확인 하세요.")) == vbYes;
  };
  if (Host_Chart == 9) {
    // Inside the chart program the question comes only if typed data would be lost; otherwise the
    // window closes without asking.
    if (!lost.isEmpty() && !agreed()) return;
    QCoreApplication::processEvents();
    close();
    return;
  }
  if (!agreed()) return;
  // Set before closing, because Form_QueryUnload hands this value to the backup.
  backupChoice_ = false;
  close();
}

void frmperson::Winsock1_DataArrival() {
  // One signal may stand for several datagrams, and Qt sends no further one while any is left
  // unread, so the loop empties the socket.
  while (Winsock1->hasPendingDatagrams()) {
    const QNetworkDatagram d = Winsock1->receiveDatagram();
    // Only the relay server may answer here: anything else could pass for a card approval.
    Relay_TakeReply(d, SockR_text);
  }
}

void frmperson::StatusBar1_PanelDblClick(int panel) {
  (void)panel;
  QProcess p;
  p.setProgram(QStringLiteral("control.exe"));
  p.setArguments({QStringLiteral("timedate.cpl")});
  // A failed start shows the system's error text; the process runs on its own and is not waited
  // for.
  if (!p.startDetached()) Msg_Box(p.errorString());
}

void frmperson::ChtPanel_Click() {
  // The focus moves before the panel is hidden, since hiding a widget that holds it would let Qt
  // pick the next control.
  Focus_To(PersonText[0]);
  ChtPanel->hide();
}

}  // namespace qel
