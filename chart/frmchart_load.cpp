// The chart window's start-up, its layout by the settings at activation, paint and exit.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QNetworkDatagram>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUdpSocket>

#include "chart/chart_globals.h"
#include "chart/capture.h"
#include "chart/picture_draw.h"
#include "chart/sketch_pad.h"
#include "chart/chart_listener.h"
#include "chart/chart_startup.h"
#include "chart/chart_side.h"
#include "chart/frmchart.h"

#include "chart/claim_review.h"
#include "chart/command_bar.h"
#include "chart/lab_panel.h"
#include "claim/cho_list.h"
#include "fee/claim_summary.h"
#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/db_upgrade.h"
#include "core/fee_rates.h"
#include "core/frm_password.h"
#include "core/ini_files.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/start_undo.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_layouts.h"
#include "reception/frm_send.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "chart/chart_small.h"
#include "chart/ob_ent_windows.h"
#include "chart/order_grid.h"
#include "core/setting_names.h"

namespace qel {

namespace {



std::unique_ptr<QLockFile>& Instance_Lock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

// The calendar's day styles (back colours, &HBBGGRR).
struct DayStyle {
  const char* name;
  VbColor color;
};
constexpr DayStyle kDayStyles[] = {
    {"B0", 0x0000C0},  {"B1", 0x0080FF},  {"B2", 0x00FFFF},  {"B3", 0x00FF80},  {"B4", 0xC0FF80},
    {"B5", 0xC0FF80},  {"B6", 0x008000},  {"B7", 0xFF0000},  {"B8", 0x800000},  {"B9", 0x808000},
    {"B10", 0xC08000}, {"B11", 0xC08000}, {"B12", 0x8080FF}, {"B13", 0x80C0FF}, {"B14", 0x80FFFF},
    {"B15", 0xFF8080}, {"B16", 0xFFFF80}, {"B17", 0xFFC0C0}, {"정율", 0x0080FF}, {"정액", 0xFFFFFF},
};

// The header classification lists: the list index is the stored number.
const QStringList kGb1{"00.일반외래", "01.보험외래", "02.보호1외래", "03.보호2외래", "04.보호2종장애외래",
                       "05.보호2종장애2차외래", "06.일반입원", "07.보험입원", "08.보호1입원", "09.보호2입원",
                       "10.보호2종장애입원", "11.보호2종장애2차입원", "12.자보통원", "13.자보입원", "14.산재통원",
                       "15.산재입원", "16.공상외래", "17.공상입원"};
const QStringList kGb2{"00.구분없음", "01.초진", "02.초진심야", "03.초진공휴", "04.재진", "05.재진심야",
                       "06.재진공휴", "07.초진+재진", "08.초진+재심", "09.재진+재진", "10.재진+재심", "11.초심+재심",
                       "12.재심+재심", "13.초공+재공", "14.재공+재공", "15.입초+심야", "16.입재+심야", "17.재진가족",
                       "18.재진치료", "19.초진+초진", "20.초진+초심", "21.초심+초심", "22.초공+초공"};
const QStringList kGb3{"00.구분없음", "01.Block", "02.불임수술", "03.행려", "04.성병", "05.특례", "06.카톨릭공제",
                       "07.성인병검진", "08.DRG", "09.응급환자", "10.정신질환자", "11.전염병환자", "12.국가유공자",
                       "13.장애인", "14.파킨슨나병", "15.장기이식.AIDS", "16.사회복지시설", "17.가정간호",
                       "18.협진환자", "19.입원원외처방", "20.특례원외처방", "21.희귀질환", "22.정신과외박",
                       "23.의사본인처방", "24.본인면제", "25.중증/등록암", "26.중증입원원외", "27.면제입원원외"};
const QStringList kGb4{"00.ALL", "01.내과", "02.신경과", "03.정신과", "04.일반외과", "05.정형외과", "06.신경외과",
                       "07.흉부외과", "08.성형외과", "09.마취통증의학과", "10.산부인과", "11.소아청소년과", "12.안과",
                       "13.이비인후과", "14.피부과", "15.비뇨기과", "16.영상의학과", "17.치료방사선과",
                       "18.해부병리과", "19.임상병리과", "20.결핵과", "21.재활의학과", "22.핵의학과",
                       "23.가정의학과", "24.응급의학과", "25.산업의학과", "55.치과"};
const QStringList kGb6{"0.등록구분", "1.보훈", "2.희귀난치대상자", "3.차상위대상자"};

// The list place of a department code (55 stands at place 26).
int Dept_Place(int code) { return code == 55 ? 26 : code; }


// Columns of a designed grid: titles and widths.
void Design(Spread& g, int rows, const QStringList& titles, double width = 8) {
  g.Reset();
  g.SetMaxRows(rows);
  g.SetMaxCols(int(titles.size()));
  for (int c = 1; c <= titles.size(); ++c) {
    g.SetText(0, c, titles[c - 1]);
    g.SetColWidth(c, width);
  }
}

// Columns up to last that the code keeps values in; those a design or layout lacks are added hidden.
void Columns_Kept(Spread& g, int last) {
  const int had = g.MaxCols();
  if (had >= last) return;
  g.SetMaxCols(last);
  for (int c = had + 1; c <= last; ++c) g.SetColHidden(c, true);
}

// The diagnosis list's department: a list cell whose place is the department code, as the list is
// loaded and saved by that place.
void PickDis_KwaCells(Spread& g) {
  g.SetRow(-1);
  g.SetCol(PickCol::DisKwa);
  if (g.GetCellType() == CellType::ComboBox) return;
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(kGb4.join(QLatin1Char('\t')));
}

}  // namespace

bool frmchart::Form_Initialize() {
  Make_IniFolders();
  auto& lock = Instance_Lock();
  if (!lock) {
    lock = std::make_unique<QLockFile>(Path_Local(Chart_LockFile));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
      lock.reset();
      Msg_Box(QStringLiteral("지금 실행중인 챠트가 있습니다."));
      return false;
    }
    Start_Own(Chart_HwndFile, [] { Instance_Release(); });
  }
  Reg_SetDateFormat();
  AutoUpdate_OnStart();
  return true;
}

void frmchart::Instance_Release() { Instance_Lock().reset(); }

void frmchart::Form_Load(const QString& commandLine) {
  // roles
  Run_Part = QStringLiteral("진료");
  Exit_ByChart = true;
  MainForm_Open = true;
  QCoreApplication::processEvents();
  Visits_ShowAll = true;
  Cht_Resetting = true;
  Chart_Loaded = 9;
  Calc_Mode = 0;
  Chart_Relayout = true;

  // place and handle file
  move(0, 0);
  Write_Hwnd(int32_t(winId()), Chart_HwndFile);
  Listener_Start();
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QString()) == QLatin1String("1"))
    move(int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))) / 15,
         int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))) / 15);

  // settings, rates, the drug-review client
  if (!Load_Setup()) {
    // Without its settings the chart works in no data folder: it ends after that one message (the
    // end takes away what the start made).
    setupFailed_ = true;
    unloaded_ = true;
    Timer1->stop();
    App_End(1);
    return;
  }
  QCoreApplication::processEvents();
  Load_ZdRates();
  QCoreApplication::processEvents();
  Zx_Update2008();
  Setup_AddDefaults();
  if (Dur_InstallCheck()) {
    Form_Unload();
    return;
  }

  // password
  if (!Setting_ChartPassword().isEmpty()) {
    Clear_Sel();
    Sel_Code = Setting_ChartPassword();
    Pw_Refused = false;
    FrmPassWord pw(this);
    Show_Modal(&pw);
    if (Pw_Refused) {
      move(-width(), y());
      Form_QueryUnload();
      Form_Unload();
      return;
    }
  }

  // caption, host flags, the messaging window (banner or messenger by settings 422 and
  // 260), workstation
  Chart_BaseCaption = QStringLiteral("Qel_Chart (") + Setting_ClinicName() + QStringLiteral(")");
  setWindowTitle(Chart_BaseCaption);
  Host_Setup = 9;
  Host_Chart = 9;
  Host_Loaded = 9;
  FrmSend_Open();
  FrmSend_StartShow();
  Local_IP = Trim(Local_Address());
  Com_Name = Computer_Name();
  Com_Addr = Get_MacAddress();

  // holidays, the hot panel, panel design widths and grid layouts
  Load_Holidays();
  Place(HotPanel[2], 0, 0, Twips(HotPanel[2]).width(), Twips(HotPanel[2]).height());
  HotPanel[2]->hide();
  for (int i = 0; i < 19; ++i) {
    ChtPan_DesignWidth[size_t(i)] = Twips(ChtPan[size_t(i)]).width();
    ChtPan_DesignCaption[size_t(i)] = ChtPan[size_t(i)]->text();
  }
  Grid_LoadLayouts();
  Load_SpreadFonts(ChtSp);

  // lists, calendar styles and the combo boxes
  Sel_Kind = 0;
  Lists_Fill();
  Calendar_Styles();
  static const int kRoomCodes[] = {291, 292, 293, 294, 295, 391, 392, 393, 394, 395};
  for (int i = 1; i <= 10; ++i) mnu_J2[size_t(i)]->setText(Trim(Setup_Ary(kRoomCodes[i - 1])));
  ChtDeGiView->setDragEnabled(true);
  ChtDeGiView->setDragDropMode(QAbstractItemView::InternalMove);
  Fill_ClinicCombo(DeGiComBo[2]);
  Fill_ClinicCombo(YeYakComBo[1]);
  Select(DeGiComBo[0], 0);
  DeGiComBo[1]->clear();
  DeGiComBo[1]->addItem(QStringLiteral("00.All"));
  for (int i = 1; i < kGb4.size(); ++i) DeGiComBo[1]->addItem(kGb4[i]);
  Select(DeGiComBo[1], Setting_OwnDeptWaitingOn() ? Dept_Place(int(Setting_DepartmentNo())) : 0);
  Select(DeGiComBo[2], Setting_OwnRoomWaitingOn() ? int(Setting_RoomNo()) : 0);
  AskComBo[2]->clear();
  for (int y = 1996; y <= 2100; ++y) AskComBo[2]->addItem(QString::number(y) + QStringLiteral("년"));
  Select(AskComBo[2], Clock_Today().year() - 1996);
  AskComBo[3]->clear();
  for (int m = 1; m <= 12; ++m) AskComBo[3]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  Select(AskComBo[3], Clock_Today().month() - 1);
  if (ClaimReview* claim = ClaimReview_Of(*this)) claim->Lists_Fill();
  YeYakComBo[0]->clear();
  YeYakComBo[0]->addItem(QStringLiteral("00.All"));
  for (int i = 1; i < kGb4.size(); ++i) YeYakComBo[0]->addItem(kGb4[i]);
  YeYakComBo[2]->clear();
  YeYakComBo[2]->addItems({QStringLiteral("0.All"), QStringLiteral("1.진료"), QStringLiteral("2.검사")});
  for (QComboBox* c : YeYakComBo) Select(c, 0);
  PersonSpread_Heads_Load(*PersonSpread[2], *PersonSpread[3]);
  for (int i = 1; i <= 3; ++i) Lead[size_t(i)]->hide();

  // database upgrade, colours, the doctor list and slip codes
  Timer1->stop();
  Db_Upgrade();
  Timer1->start();
  ChtColor_Set = Load_ChartColors();
  if (Setup_YesLead(Setting_WaitingKeepReading())) Check3->setChecked(true);
  OrderCombo->setVisible(Dr_Multi);
  Fill_DoctorCombo(OrderCombo);
  QCoreApplication::processEvents();
  {
    QFile f(Path_Local(Chart_SunapFile));
    if (f.open(QIODevice::ReadOnly)) Check2->setChecked(Val(Cp949_Decode(f.readLine())) != 0);
  }
  Make_IniFolders();
  SlipYb_Load();

  // the listener
  Chart_ListenerBind(*Winsock1);

  // the command line's patient, receipt forms and the relay
  const QStringList fields = Chart_CmdLine(commandLine);
  CmdLine_Chart = Trim(fields.value(1));
  ChtMask[0]->SetText(fields.value(1));
  ChtMask[1]->SetText(fields.value(2));
  ChtDeGi->SetMaxCols(13);
  Rcpt_OldForm = ChartIni_Get(QStringLiteral("챠트"), QStringLiteral("영수증구서식사용"), QStringLiteral("/"));
  if (Rcpt_OldForm == QLatin1String("/")) {
    ChartIni_Put(QStringLiteral("챠트"), QStringLiteral("영수증구서식사용"), QString());
    Rcpt_OldForm.clear();
  }
  QString small = ChartIni_Get(QStringLiteral("챠트"), QStringLiteral("작은청구총합보기없음"), QStringLiteral("/"));
  if (small == QLatin1String("/")) {
    ChartIni_Put(QStringLiteral("챠트"), QStringLiteral("작은청구총합보기없음"), QString());
    small.clear();
  }
  if (small == QLatin1String("YES")) {
    const QRect pay = Twips(PersonSpreadView[4]);
    Place_Height(ChoSpreadView[0], pay.height() - 300);
    ChoHapSpView[0]->hide();
  }
  Relay_Start(Local_IP);
  Psprint_DayReset();
  ChtSp[3]->SetText(0, 9, QStringLiteral("청구코드"));
  SumPriceSpread->SetText(1, 10, QStringLiteral("청구코드"));
  for (int c : {4, 5, 6}) ChoHapSp[0]->SetColWidth(c, 0);
  Form_Activate();

  // electronic prescriptions, the card panel, logins and background services
  Eps_Start();
  CardPanel_On = CardPanel_Due();
  Form_Activate();
  NhicLogin_Read(&WsLogin_Id, &WsLogin_Pw);
  Npki_Read(&Npki_Row, &Npki_Pw, &Npki_Auto);
  Notice_Start();
  DurSync_Start();
  Visit_Wire();
  Capture_Viewers_Hide(*this);
  PicturePage_Install(*this);
  SketchPad_Install(*this);
  Side->Form_Loaded();
  loaded_ = true;
}

void frmchart::Grid_LoadLayouts() {
  // the designs a missing layout file leaves
  Design(*ChtSp[0], 8, {QStringLiteral("항목"), QStringLiteral("내용")});
  ChtSp[0]->SetColWidth(2, 30);
  static const char* const kRows[8] = {"주소", "보험", "주민번호", "메모1", "메모2", "휴대폰", "가족", "주민"};
  for (int r = 1; r <= 8; ++r) ChtSp[0]->SetText(r, 1, QString::fromUtf8(kRows[r - 1]));
  Design(*ChtSp[1], 50, {QStringLiteral("증  상"), QStringLiteral("일자"), QStringLiteral("번호")});
  // a date "yyyymmdd" shows whole; the symptom column gives up what the date takes
  ChtSp[1]->SetColWidth(1, 47);
  ChtSp[1]->SetColWidth(2, 11);
  // all twelve fields of a diagnosis: a column the grid lacks would be saved back empty
  Design(*ChtSp[2], 12, {QStringLiteral("코드"), QStringLiteral("병  명"), QStringLiteral("R/O"), QStringLiteral("개시일"),
                         QStringLiteral("수술"), QStringLiteral("과"), QStringLiteral("결과"), QStringLiteral("특정기호"),
                         QStringLiteral("상해외인"), QStringLiteral("구분"), QStringLiteral("도착경로"), QStringLiteral("입원경로")});
  ChtSp[2]->SetColWidth(2, 27);
  ChtSp[2]->SetColWidth(4, 11);  // the date the chart writes there
  // columns 6 to 8 hold the line switch, the unit and the count flag (the fee master's sw, Unit, Nc)
  Design(*ChtSp[3], 90, {QStringLiteral("코드"), QStringLiteral("명  칭"), QStringLiteral("1회량"), QStringLiteral("일수"),
                         QStringLiteral("용법"), QStringLiteral("Sw"), QStringLiteral("단위"), QStringLiteral("Nc")});
  ChtSp[3]->SetColWidth(2, 26);
  for (int i : {4, 5, 6, 7, 8, 9})
    Design(*ChtSp[size_t(i)], 100, {QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("명  칭")});
  for (int i : {4, 5, 6, 7, 8, 9}) ChtSp[size_t(i)]->SetColWidth(3, 40);
  Design(*ChtSp[11], 50, {QStringLiteral("메  모"), QStringLiteral("일자"), QStringLiteral("번호")});
  ChtSp[11]->SetColWidth(1, 50);
  Design(*ChtSp[12], 90, QStringList(35, QString()));
  PastChart_Design(*ChtSp[10], *chtmonth);
  Design(*ChtDeGi, 50, {QStringLiteral("수진자명"), QStringLiteral("상태"), QStringLiteral("과"), QStringLiteral("실"),
                        QStringLiteral("시간"), QStringLiteral("주민번호"), QStringLiteral("챠트번호"), QString(), QString(),
                        QString(), QString(), QString(), QString()});
  ChtDeGi->SetColWidth(1, 10);
  ChtDeGi->SetColWidth(2, 5);
  ChtDeGi->SetColWidth(3, 4);
  ChtDeGi->SetColWidth(4, 4);
  ChtDeGi->SetColWidth(5, 10);  // the time "hh:mm:ss" whole; a long name shows whole in its tooltip
  for (int c = 6; c <= 13; ++c) ChtDeGi->SetColHidden(c, true);
  // the day's payments and the day's reservations: the columns their lists fill
  Design(*SuNapSpread, 50, {QStringLiteral("수진자명"), QStringLiteral("구분"), QStringLiteral("금액"), QStringLiteral("챠트번호")});
  Design(*PersonSpread[0], 50,
         {QStringLiteral("성명"), QStringLiteral("메모"), QStringLiteral("시간"), QStringLiteral("진료과"), QStringLiteral("진료실"),
          QStringLiteral("챠트번호")});
  // the family list as the reception lays it out (the relation is a combo cell)
  PersonSpread_Design(1, *ChtLabSp[0]);
  HotLab_Design(*HotLabSp);
  Design(*LabListSpread, 30,
         {QStringLiteral("일자"), QStringLiteral("검사명"), QStringLiteral("결과"), QStringLiteral("번호"), QStringLiteral("코드"),
          QStringLiteral("그룹"), QStringLiteral("H")});
  LabListSpread->SetColWidth(2, 16);
  // the reading list: the date on a date's first line, the text; column 4, the date of every line, is the
  // list's own
  Design(*BangListSpread, 30, {QStringLiteral("일자"), QStringLiteral("판독소견"), QString(), QString(), QString()});
  BangListSpread->SetColWidth(2, 40);
  for (int c : {3, 4, 5}) BangListSpread->SetColHidden(c, true);
  PersonSpread_Design(2, *PersonSpread[2]);
  PersonSpread_Design(3, *PersonSpread[3]);
  PersonSpread_Design(4, *PersonSpread[4]);
  Design(*ChoSpread[0], 50, QStringList(46, QString()));
  // the fee grid's titles are its frozen first row: its heading is blank, not the view's letters
  Design(*SumPriceSpread, 90, QStringList(25, QStringLiteral(" ")));
  // the six columns the error load writes: chart number, error text, visit date, name, the day the
  // review found it, and the hidden check kind
  Design(*ErrSpread, 30, {QStringLiteral("챠트번호"), QStringLiteral("내용"), QStringLiteral("일자"), QStringLiteral("수진자"),
                          QStringLiteral("심사일"), QStringLiteral("구분")});
  ErrSpread->SetColWidth(2, 30);
  ErrSpread->SetColHidden(6, true);

  // the layout files
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    ChtSp[size_t(i)]->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\chtsp%1.ss2").arg(i));
  ChtSp[2]->LoadFromFile(Setting_SimpleDiseaseColumnOn() ? QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2day-1.ss2")
                                  : QStringLiteral("C:\\Qel\\ss_tab065\\chtsp2day.ss2"));
  // a design or layout file of fewer columns than the code keeps there (the pick lists' stored keys, the
  // diagnosis list's department, the routine list's kept key): the rest are kept, hidden
  Columns_Kept(*ChtSp[ChtGrid::Dis], 12);
  Columns_Kept(*ChtSp[ChtGrid::PickPast], PickCol::KeyGp);
  Columns_Kept(*ChtSp[ChtGrid::PickDis], PickCol::DisKeyGp);
  Columns_Kept(*ChtSp[ChtGrid::PickMedi], PickCol::KeyGp);
  Columns_Kept(*ChtSp[ChtGrid::PickPre], PickCol::KeyGp);
  Columns_Kept(*ChtSp[ChtGrid::Routines], RouCol::Tt2);
  PickDis_KwaCells(*ChtSp[ChtGrid::PickDis]);
  // the patient rows show the record and are read back (age, insurer, the bill's registration number):
  // nothing typed there belongs in them
  ChtSp[0]->SetRow(-1);
  ChtSp[0]->SetCol(-1);
  ChtSp[0]->SetLock(true);
  DisLayout_Kind = QStringLiteral("day");
  PersonSpread[0]->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp0.ss2"));
  for (int i : {2, 3}) {
    PersonSpread[size_t(i)]->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp%1.ss2").arg(i));
    const QString saved = QStringLiteral("c:\\qel\\chtpersp%1.ini").arg(i);
    if (File_Exists(saved)) PersonSpread[size_t(i)]->LoadFromFile(saved);
  }
  PersonSpread[4]->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp4.ss2"));
  SuNapSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\ChtSuNap.ss2"));
  vaSpread1->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\chtvasp1.ss2"));
  ChtDeGi->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\chtdegi.ss2"));
  ChoSpread[0]->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\chtchosp0.ss2"));
  BangListSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtBangList.ss2"));
  ErrSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtErr.ss2"));
  SumPriceSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtSum.ss2"));
  chtmonth->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtMonth.ss2"));
  ChtComSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtComSp.ss2"));

  // columns and texts set in code
  ChtSp[10]->SetMaxCols(ChtSp[10]->MaxCols() + 1);
  Spread& order = *ChtSp[3];
  order.SetMaxCols(35);
  static const char* const kOrderTitles[] = {"가산율",  "성분",    "병용금기", "연령금기", "연령단위",
                                             "심야시간", "XRAY1매", "XRAY2매",  "XRAY3매",  "XRAY4매",
                                             "XRAY5매", "청구코드구분", "성분코드"};
  for (int c = 23; c <= 35; ++c) {
    order.SetRow(-1);
    order.SetCol(c);
    order.SetCellType(CellType::StaticText);
    order.SetLock(true);
    order.SetColWidth(c, c == 35 ? 10 : 7);
    order.SetText(0, c, QString::fromUtf8(kOrderTitles[c - 23]));
  }
  order.SetText(0, 9, QStringLiteral("청구코드"));
  // the fee master's classes, payment kind, prices and flags of a coded line, where the layout names none
  static const char* const kOrderData[] = {"Br1",   "Br2",   "Br3",   "지급구분", "단가1", "단가2", "단가3",
                                           "단가4", "단가5", "Tt1",   "Tt2",     "Tt3",   "Tn2"};
  for (int c = 10; c <= 22; ++c)
    if (Trim(order.GetText(0, c)).isEmpty()) order.SetText(0, c, QString::fromUtf8(kOrderData[c - 10]));
  order.SetRow(1);
  order.SetCol(4);
  order.SetLock(false);
  for (int i : {2, 3}) {
    PersonSpread[size_t(i)]->SetEditEnterAction(Spread::EnterNext);
    PersonSpread[size_t(i)]->SetOperationMode(Spread::OperationModeNormal);
  }
  ChoSpread[0]->SetMaxCols(46);
  ChoSpread[0]->SetText(0, 10, QStringLiteral("진료일자  "));
  // the claim list's other columns under the claim window's names where its layout file names none
  ChoList_Headings(*ChoSpread[0]);
  Spread& sum = *SumPriceSpread;
  sum.SetText(29, 2, QStringLiteral("자체검사"));
  sum.SetText(30, 2, QStringLiteral("위탁검사"));
  sum.SetMaxCols(25);
  for (int c : {17, 22, 23}) sum.SetColWidth(c, 9.25);
  sum.SetColWidth(10, 8.25);
  sum.SetOperationMode(Spread::OperationModeNormal);
  sum.SetRowsFrozen(1);
  sum.SetText(89, 1, QStringLiteral("희귀질환지원금"));
  sum.SetText(1, 10, QStringLiteral("청구코드"));
  if (auto* v = findChild<SpreadView*>(QStringLiteral("SumPriceSpread"))) Place(v, 60, 1020, 5865, 7000);
  // the claim list's summary as the claim window shapes it (the chart's has no layout file)
  AskHap_Shape(*ChoHapSp[0]);
  for (int c : {4, 5, 6}) ChoHapSp[0]->SetColWidth(c, 0);

  // the command bar's tool list
  QStringList tools{QStringLiteral("Charting"), QStringLiteral("기본자료"), QStringLiteral("접수"),
                    QStringLiteral("진단서"),   QStringLiteral("통계"),     QStringLiteral("청구"),
                    QStringLiteral("설정"),     QStringLiteral("사이버AS센터"), QStringLiteral("쇼핑몰")};
  if (Setting_ChronicRegistryOn()) tools << QStringLiteral("고/당비용신청");
  ChtComSpread->SetRow(1);
  ChtComSpread->SetCol(3);
  ChtComSpread->SetCellType(CellType::ComboBox);
  ChtComSpread->SetTypeComboBoxList(tools.join(QLatin1Char('\t')));
  ChtComSpread->SetTypeComboBoxCurSel(0);

  // the entry grids: read-only, or a row bar with setting 421 "YES"; no block selection
  for (int i = 0; i <= 10; ++i) {
    Spread& g = *ChtSp[size_t(i)];
    g.SetOperationMode(Setting_SetOrderBarOn() ? Spread::OperationModeSingle : Spread::OperationModeReadOnly);
    g.SetBlockMode(false);
  }
}

void frmchart::Lists_Fill() {
  const std::pair<int, const QStringList*> lists[] = {{0, &kGb1}, {1, &kGb2}, {2, &kGb3}, {3, &kGb4}, {5, &kGb6}};
  for (const auto& [i, items] : lists) {
    ChtComBo[size_t(i)]->clear();
    ChtComBo[size_t(i)]->addItems(*items);
    Select(ChtComBo[size_t(i)], 0);
  }
  Select(ChtComBo[3], Dept_Place(int(Setting_DepartmentNo())));
  if (SlipComBo[0]->findText(QStringLiteral("5. 3개월")) < 0)
    SlipComBo[0]->addItems({QStringLiteral("5. 3개월"), QStringLiteral("6. 6개월")});
  List1->clear();
  List1->addItems({QString(), QStringLiteral("(우측)"), QStringLiteral("(좌측)"), QStringLiteral("(양측)")});
  for (int code = 120; code <= 129; ++code)
    if (!Trim(Setup_Ary(code)).isEmpty()) List1->addItem(QStringLiteral("(") + Trim(Setup_Ary(code)) + QStringLiteral(")"));
}

void frmchart::Calendar_Styles() {
  for (const DayStyle& s : kDayStyles) SSMonth1->SetStyleSet(QString::fromUtf8(s.name), true, s.color);
  SSMonth1->SetClearStyleSet(QStringLiteral("clear"));
}

// ---------------------------------------------------------------------------------------------
// activation and layout

void frmchart::Form_Activate() {
  Timer1->start();
  static const char* const kF7[] = {"방사선F7", "캐스트F7", "물리치F7", "접수F7", "켑쳐F7", "처방전F7", "소견서F7"};
  const int kind = int(Val(Trim(Setup_Ary(237)).left(1)));  // 챠트버튼 숫자판 대신
  ChtComSpread->SetRow(1);
  ChtComSpread->SetCol(12);
  ChtComSpread->SetTypeButtonText(kind >= 1 && kind <= 7 ? QString::fromUtf8(kF7[kind - 1]) : QStringLiteral("숫자판F7"));
  ChartBar_F9Caption(*ChtComSpread);
  if (Chart_Relayout) {
    Chart_Layout();
    return;
  }
  if (Clip_OpenChart == 1) {
    Clip_OpenChart = 0;
    const QString text = Trim(Clip_ChartNo);
    Clip_ChartNo.clear();
    if (!text.isEmpty()) Open_ChartNo(text);
  }
}

void frmchart::TestGrid_Load(Spread& grid, bool eye, bool wide) {
  const QString saved = wide ? (eye ? QStringLiteral("c:\\qel\\persp3.ini") : QStringLiteral("c:\\qel\\persp2.ini"))
                             : (eye ? QStringLiteral("c:\\qel\\chtpersp3.ini") : QStringLiteral("c:\\qel\\chtpersp2.ini"));
  const QString tab = wide ? (eye ? QStringLiteral("c:\\qel\\ss_tab\\persp3.ss2") : QStringLiteral("c:\\qel\\ss_Tab\\PerSp2.ss2"))
                           : (eye ? QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp3.ss2") : QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp2.ss2"));
  if (!(File_Exists(saved) && grid.LoadFromFile(saved)) && !grid.LoadFromFile(tab)) PersonSpread_Design(eye ? 3 : 2, grid);
  const int first = eye ? 171 : 51;
  for (int c = 3; c <= 22; ++c) {
    const QString t = Trim(Setup_Ary(first + c - 3));
    grid.SetText(0, c, t.isEmpty() ? QStringLiteral(".") : t);
  }
  if (eye) {
    const QString s275 = Setting_SideTestOrder();
    grid.SetText(0, 2, !s275.isEmpty() && s275.left(1) != QLatin1String("0") ? QStringLiteral("우좌") : QStringLiteral("좌우"));
  }
  if (wide) {
    grid.SetColWidth(1, 12);
    grid.SetColWidth(2, 6);
  }
  grid.SetEditEnterAction(Spread::EnterNext);
  grid.SetOperationMode(Spread::OperationModeNormal);
}

void frmchart::Chart_Layout() {
  // everything hidden while it is placed
  if (OrderCombo->isHidden() && OrderCombo->count() > 0) OrderCombo->setCurrentIndex(0);
  for (int i : {0, 1, 3, 4}) ChtTab[size_t(i)]->hide();
  MonthPanel->hide();
  SSMonth1->hide();
  for (QLabel* p : ChtPan) p->hide();
  // routine pick list
  if (Setup_Yes(Setup_Ary(241))) {  // Rt 화면 확대
    Place_Height(ChtSpView[8], 7815);
    Place_Top(ChtSpView[9], 8130);
    Place_Height(ChtSpView[9], 1875);
  } else {
    Place_Height(ChtSpView[8], 4815);
    Place_Top(ChtSpView[9], 5130);
    Place_Height(ChtSpView[9], 4875);
  }
  // test grids
  const int small = int(Val(Setting_ChartExamViewChoice()));
  if (small == 1 || small == 2) {
    TestGrid_Load(*LabEtcSp, small == 1, false);
    LabEtcSpView->show();
  } else {
    LabEtcSpView->hide();
  }
  const int wide = int(Val(Setting_ExamLargeViewChoice()));
  if (wide == 1 || wide == 2) TestGrid_Load(*SpWideLabetc, wide == 1, true);
  Place(SpWideLabetcView, 60, 4380, 15165, 6255);
  // entry grids by setting 208
  const QString s208 = Setting_SmallPastHistory();
  if (Setup_Yes(s208)) {
    Place_Height(ChtSpView[1], 945);
    Place_Top(ChtSpView[2], 1260);
    Place_Top(ChtSpView[3], 3240);
    Place_Height(ChtSpView[3], 5155);
  } else if (s208 == QLatin1String("YES1")) {
    Place_Height(ChtSpView[1], 2595);
    Place_Top(ChtSpView[2], 2925);
    Place_Height(ChtSpView[2], 1215);
    Place_Top(ChtSpView[3], 4140);
    Place_Height(ChtSpView[3], 4215);
  } else {
    Place_Height(ChtSpView[1], 1845);
    Place_Top(ChtSpView[2], 2160);
    Place_Top(ChtSpView[3], 4140);
    Place_Height(ChtSpView[3], 4215);
  }
  // diagnosis lines
  const int lines = int(Val(Setup_Ary(423)));  // 챠트에서 병명창 라인수
  if (lines >= 1) {
    Place_Height(ChtSpView[2], 360 + 280 * lines);
    const QRect dx = Twips(ChtSpView[2]);
    const int top = dx.y() + dx.height() + 1;
    Place_Top(ChtSpView[3], top);
    Place_Height(ChtSpView[3], Status_Top() - top - 2200);
    OrderGrid_Top = top;
    OrderGrid_Height = Status_Top() - top - 2200;
  } else {
    OrderGrid_Top = 4140;
    OrderGrid_Height = 4215;
  }
  // picture templates
  SPicCombo->clear();
  for (int code = 221; code <= 230; ++code)
    if (!Trim(Setup_Ary(code)).isEmpty()) SPicCombo->addItem(Trim(Setup_Ary(code)));
  // waiting list
  if (Setting_ChartSmallPicturesOn()) {
    Place_Top(ChtDeGiView, 5670);
    Place_Height(ChtDeGiView, 2415);
  } else {
    Place_Top(ChtDeGiView, 660);
    Place_Height(ChtDeGiView, 7395);
  }
  // vertical order in each column
  // (0 or no number keeps the design order, anything else swaps)
  auto column = [&](int code, QWidget* upper, int upperTop, QWidget* lower, int lowerTop) {
    if (int(Val(Trim(Setup_Ary(code)).left(1))) == 0) {
      Place_Top(upper, upperTop);
      Place_Top(lower, lowerTop);
    } else {
      Place_Top(upper, Twips(lower).height());
      Place_Top(lower, 0);
    }
  };
  column(145, ChtTab[0], 0, ChtTab[1], 2220);
  column(146, MonthPanel, 0, ChtTab[3], 570);
  column(147, SSMonth1, 0, ChtTab[4], 2490);
  // order of the three columns
  static const char* const kOrders[] = {"ABC", "ACB", "CBA", "CAB", "BCA", "BAC"};
  const int order = int(Val(Trim(Setup_Ary(148)).left(1)));  // 챠트 위치(좌우위치 설정)
  const QString seq = order >= 0 && order <= 5 ? QString::fromLatin1(kOrders[order]) : QString();
  if (!seq.isEmpty()) {
    int left = 0;
    for (QChar c : seq) {
      QWidget* a = c == 'A' ? static_cast<QWidget*>(ChtTab[0]) : c == 'B' ? static_cast<QWidget*>(MonthPanel) : SSMonth1;
      QWidget* b = c == 'A' ? ChtTab[1] : c == 'B' ? ChtTab[3] : ChtTab[4];
      Place_Left(a, left);
      Place_Left(b, left);
      left += Twips(a).width();
    }
  }
  // panels back to their design width and caption
  QCoreApplication::processEvents();
  for (int i = 0; i < 19; ++i) {
    const QRect r = Twips(ChtPan[size_t(i)]);
    Place(ChtPan[size_t(i)], r.x(), r.y(), ChtPan_DesignWidth[size_t(i)], r.height());
    ChtPan[size_t(i)]->setText(ChtPan_DesignCaption[size_t(i)]);
  }
  // hidden panels hand their width to the others of their row
  auto widthOf = [&](int i) { return Twips(ChtPan[size_t(i)]).width(); };
  auto setWidth = [&](int i, int w) {
    const QRect r = Twips(ChtPan[size_t(i)]);
    Place(ChtPan[size_t(i)], r.x(), r.y(), w, r.height());
  };
  auto share = [&](int first, int last, const std::vector<std::pair<int, int>>& hides) {
    int freed = 0, n = 0;
    for (const auto& [code, panel] : hides)
      if (Setup_Yes(Setup_Ary(code))) {
        freed += widthOf(panel);
        setWidth(panel, 0);
        ++n;
      }
    if (n == 0) return;
    const int count = last - first + 1;
    for (int i = first; i <= last; ++i)
      if (widthOf(i) > 100) setWidth(i, widthOf(i) + CLng(double(freed) / (count - n)));
  };
  share(0, 3, {{210, 1}, {211, 2}, {212, 3}});
  share(4, 8, {{213, 5}, {214, 6}, {215, 7}, {216, 8}});
  auto giveAll = [&](bool hide, int keep, int from, int to) {
    if (!hide) return;
    int freed = 0;
    for (int i = from; i <= to; ++i) {
      freed += widthOf(i);
      setWidth(i, 0);
    }
    setWidth(keep, widthOf(keep) + freed);
  };
  giveAll(Setting_ChartNoBundleTitleOn(), 9, 10, 14);
  giveAll(Setup_YesLead(Setting_WaitingNoTitle()), 15, 16, 18);
  // place the panels on top of their tab control
  const std::pair<int, int> rows[] = {{0, 3}, {4, 8}, {9, 14}, {15, 18}};
  const int tabs[] = {0, 1, 3, 4};
  for (int r = 0; r < 4; ++r) {
    const QRect t = Twips(ChtTab[size_t(tabs[r])]);
    int left = t.x();
    for (int i = rows[r].first; i <= rows[r].second; ++i) {
      const QRect p = Twips(ChtPan[size_t(i)]);
      Place(ChtPan[size_t(i)], left, t.y(), p.width(), p.height());
      if (p.width() > 100) left += p.width();
    }
  }
  // captions by settings
  if (!Setting_SideTestName().isEmpty()) ChtPan[3]->setText(Setting_SideTestName());
  if (!Setting_BasicTestName().isEmpty()) ChtPan[2]->setText(Setting_BasicTestName());
  // show what has a width
  for (int i : {0, 1, 3, 4}) ChtTab[size_t(i)]->show();
  MonthPanel->show();
  SSMonth1->show();
  for (QLabel* p : ChtPan) {
    p->setVisible(Twips(p).width() > 0);
    p->raise();
  }
  Chart_Relayout = false;
  // the doctor list and the order grid's lines
  OrderCombo->setVisible(Dr_Multi);
  Fill_DoctorCombo(OrderCombo);
  if (Grid_LinesSet(*ChtSp[3], Setting_SymptomGrid())) OrderGrid_Lines = int(Val(Setting_SymptomGridChoice()));
}

void frmchart::Form_Deactivate() { Timer1->stop(); }

void frmchart::Form_Paint() {
  if (Cht_Resetting) {
    Cht_Resetting = false;
    ChtMask[0]->setFocus();
    QCoreApplication::processEvents();
    // A window shown without being active gets no focus event: the first focus is this one all the
    // same, so the window is cleared for a patient (the date box shows today) and the waiting list
    // of that date is read at once, not at the timer's first period.
    if (firstClear_ && !unloaded_) {
      firstClear_ = false;
      ChtMask_GotFocus(0);
    }
    if (Calc_Mode == 0 && Check3->isChecked() && !unloaded_) Side->DeGi_Refresh();
  }
  const QString now = Clock_Now().toString(QStringLiteral("HH:mm"));
  if (StatusPanel[1]->text() != now) StatusPanel[1]->setText(now);
}

// ---------------------------------------------------------------------------------------------
// exit

void frmchart::Form_QueryUnload() {
  if (Quiet_Exit) return;
  // a refused password ends the load before the workstation's address is read
  const QString self = Local_IP.isEmpty() ? Local_Address() : Local_IP;
  Winsock1->writeDatagram(QByteArrayLiteral("EXIST"), QHostAddress(self), Eligibility_Port);
  Backup_AtExit(Backup_AskFolder, this);
  QCoreApplication::processEvents();
  AutoUpdate_OnExit();
}

void frmchart::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Timer1->stop();
  if (!Quiet_Exit) {
    SideRecords_Unload();
    Kill_IfExists(Chart_HwndFile);
    QFile f(Path_Local(Chart_SunapFile));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Check2->isChecked() ? "1\r\n" : "0\r\n");
    Kill_IfExists(Setting_WaitingDb() + Setting_Room().left(2) + QStringLiteral(".ini"));
  }
  Instance_Lock().reset();
  if (App_EndHook)
    App_EndHook();
  else
    QCoreApplication::exit(0);
}

}  // namespace qel
