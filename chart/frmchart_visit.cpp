// The chart window's visit opening: the chain of Enter in the chart-number or date box, the header
// from the patient record, the classification lists, the day's stored visit and diagnoses, and the
// clear step before the next patient.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>

#include "chart/chart_globals.h"
#include "chart/capture.h"
#include "chart/sketch_pad.h"
#include "chart/claim_line.h"
#include "chart/chart_header.h"
#include "chart/chart_side.h"
#include "chart/command_bar.h"
#include "chart/chart_inpatient.h"
#include "chart/dis_load.h"
#include "chart/frmchart.h"
#include "core/code_helpers.h"
#include "chart/open_patient.h"
#include "core/vac_paste.h"
#include "chart/past_chart.h"
#include "chart/history_lists.h"
#include "chart/visit_history.h"
#include "chart/visit_classify.h"
#include "chart/visit_load.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/paths.h"
#include "core/patient_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "reception/visit_register.h"
#include "chart/chart_small.h"
#include "chart/ob_ent_windows.h"
#include "core/setting_names.h"

namespace qel {

namespace {

int Index(QComboBox* c) { return c ? c->currentIndex() : 0; }
QDate Shown_QDate(const QString& text) { return QDate::fromString(Trim(text), QStringLiteral("yyyy-MM-dd")); }

}  // namespace

void frmchart::Visit_Wire() {
  for (int i : {0, 1, 2, 3, 5})
    connect(ChtComBo[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i](int) { ChtComBo_Click(i); });
  // Typing into the diagnoses or the orders is work the save has not stored yet; also on a chart
  // cleared while its number stayed in the box, where the doctor may take it for the patient's.
  for (int i : {2, 3}) {
    connect(ChtSp[size_t(i)], &Spread::Change, this, [this](int, int) {
      if (Calc_Mode == 0 || !Trim(Text1->text()).isEmpty()) Visit_Dirty = true;
    });
    // What the grids held before the typing: a text the entry path then tells and empties is no work.
    connect(ChtSp[size_t(i)], &Spread::EditMode, this, [this](int, int, int mode, bool) {
      if (mode != 1) return;
      editStartText_ = Entry_Text();
      editStartDirty_ = Visit_Dirty;
      editArmed_ = true;
    });
  }
  for (int i : {0, 1, 2, 3, 5}) Gb_Saved[size_t(i)] = int16_t(Index(ChtComBo[size_t(i)]));
}

QString frmchart::Room_FlagFile() const {
  return Setting_WaitingDb() + Setting_Room().left(2) + QStringLiteral(".ini");
}

void frmchart::Visit_Marker(bool on) {
  ilBanPanel->setFrameShape(QFrame::Panel);
  ilBanPanel->setFrameShadow(on ? QFrame::Sunken : QFrame::Raised);
  ilBanPanel->setStyleSheet(on ? QStringLiteral("background-color: rgb(192, 0, 0);")
                               : QStringLiteral("background-color: rgb(0, 0, 255);"));
  ilBanPanel->setProperty("inset", on);
}

QStringList frmchart::Entry_Text() const {
  QStringList t;
  for (int i : {ChtGrid::Dis, ChtGrid::Order}) {
    const Spread& g = *ChtSp[size_t(i)];
    t << QString::number(g.MaxRows()) + QLatin1Char('x') + QString::number(g.MaxCols());
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) t << g.RawText(r, c);
  }
  return t;
}

void frmchart::Entry_Watch(const std::function<void()>& act) {
  const QStringList before = Entry_Text();
  const int kept = keptCount_;
  act();
  // An open or clear inside the action put the store's visit (or nothing) into the grids.
  if (kept != keptCount_ || unloaded_) return;
  if ((Calc_Mode == 0 || !Trim(Text1->text()).isEmpty()) && Entry_Text() != before) Visit_Dirty = true;
}

void frmchart::Entry_TypedNotKept() {
  if (!editArmed_) return;
  editArmed_ = false;
  // Only a mark raised since the typing began is taken back, and only when nothing of it stayed.
  if (Visit_Dirty && !editStartDirty_ && Entry_Text() == editStartText_) Visit_Dirty = false;
}

bool frmchart::Unsaved_Confirm() {
  if (!Visit_Dirty) return true;
  const int answer = Msg_Box(Msg_Lines(QStringLiteral("저장하지 않은 진료 내용이 있습니다.[][]저장하지 않고 지우시겠습니까?")),
                             vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("확인"));
  if (answer != vbYes) return false;
  Visit_Dirty = false;
  return true;
}

bool frmchart::Visit_NotOpenTold() {
  // A number left in the box after the chart was cleared is no open visit: the save would write
  // nothing and say nothing.
  if (Calc_Mode != 0 || !Trim(Text1->text()).isEmpty()) return false;
  const QString chartNo = Trim(ChtMask[0]->Text());
  Msg_Box(Msg_Lines(chartNo.isEmpty() ? QStringLiteral("열린 환자가 없습니다.[]챠트번호를 입력하고 Enter를 누르세요.")
                                      : QStringLiteral("챠트번호 ") + chartNo +
                                            QStringLiteral(" 환자가 열려 있지 않습니다.[]챠트번호 칸에서 Enter를 눌러 환자를 연 뒤 저장하세요.")),
          vbExclamation, QStringLiteral("확인"));
  return true;
}

bool frmchart::Visit_SaveBlocked() {
  if (!Visit_LoadFailed) return false;
  Msg_Box(Msg_Lines(QStringLiteral("이 진료는 읽는 중 오류가 있어 저장할 수 없습니다.[]환자를 다시 열어 주십시오.")), vbExclamation,
          QStringLiteral("확인"));
  return true;
}

void frmchart::ChtMask_KeyDown(int index, int keyCode) {
  if (index != 0 && index != 1) return;
  if (keyCode == vbKeyReturn) {
    Visit_Open();
    return;
  }
  if (index == 0)
    for (int i : {0, 1, 2, 3, 5}) Gb_Saved[size_t(i)] = int16_t(Index(ChtComBo[size_t(i)]));
}

// ---------------------------------------------------------------------------------------------
// the header

void frmchart::Chart_CaptionSet() {
  PatientHeader h;
  if (!Patient_HeaderRead(ChtMask[0]->Text(), Trim(ChtMask[1]->Text()), *ChtSp[0], &h)) return;
  Text1->setText(h.name);
  Select(ChtComBo[0], h.gb1);
  Select(ChtComBo[2], h.gb3);
  Select(ChtComBo[3], h.dept);
  Select(ChtComBo[5], h.gb6);
  Caption_Patient = Chart_BaseCaption + QStringLiteral(" ") + h.caption;
  setWindowTitle(Caption_Patient);
}

void frmchart::ChtComBo_Click(int i) {
  const int index = Index(ChtComBo[size_t(i)]);
  if ((i == 0 || i == 2 || i == 5) && Gb_Saved[size_t(i)] != index) {
    ChtDis_Load();
    Gb_Saved[size_t(i)] = int16_t(index);
  }
  // the special case changes the age rule (3 has no age)
  if (i == 2 && !Trim(Text1->text()).isEmpty()) {
    const AgeSign a = Age_WithSign(Trim(ChtMask[1]->Text()), ChtSp[0]->GetText(8, 2), int16_t(index));
    Visit_AgeText = a.age;
    StatusPanel[3]->setText(a.status);
    setWindowTitle(Caption_Patient + QStringLiteral(" (") + a.age + a.closing);
  }
}

// ---------------------------------------------------------------------------------------------
// the chain

void frmchart::Visit_Open() {
  if (!Unsaved_Confirm()) {
    ChtSpView[3]->setFocus();
    return;
  }
  ++keptCount_;  // what the open puts into the grids is the store's, even when it stops part-way
  Visit_LoadFailed = false;
  Chart_CaptionSet();
  const QString chartNo = Trim(ChtMask[0]->Text());
  if (chartNo.isEmpty() || Trim(Text1->text()).isEmpty()) return;
  const QString date = Trim(ChtMask[1]->Text());
  // A date that is no calendar day would open the visit of no day and end in the age's bare type error:
  // the doctor is told which box holds what, and nothing is loaded.
  if (Calc_Mode == 0 && !Ymd_IsDate(date)) {
    Msg_Box(Msg_Lines(date.isEmpty() ? QStringLiteral("진료일자가 비어 있습니다.[]진료일자를 입력하세요.")
                                     : QStringLiteral("진료일자(") + date + QStringLiteral(")가 올바른 날짜가 아닙니다.[]진료일자를 확인하세요.")),
            vbExclamation, QStringLiteral("확인"));
    ChtMask[1]->setFocus();
    ChtMask[1]->selectAll();
    return;
  }
  // the patient opened becomes the current one
  Cur_ChartNo = chartNo;
  QStringList failures;
  // The visit list reader leaves Db_List on the year it read last; the global keeps its meaning.
  auto history = [&] {
    const QString keep = Db_List;
    VisitPay_History_Load(*PersonSpread[4], chartNo, false, !Visits_ShowAll);
    const bool listed = !Trim(PersonSpread[4]->GetText(1, 1)).isEmpty();
    Db_List = keep;
    return listed;
  };
  auto pick_month = [&] { VisitMonth_Pick(*PersonSpread[4], date); };
  // the rare-disease codes belong to the patient opened: a visit opened without the insurer lines
  // (during a claim review) must not keep the previous patient's
  Elig_DisCodes.clear();

  // the family list and the past-history lines
  if (Calc_Mode == 0) {
    Spread& family = *ChtLabSp[0];
    family.ClearRange(1, 1, family.MaxRows(), family.MaxCols(), true);
    family.SetMaxRows(10);
    family.SetActiveCell(1, 1);
    const QString key = Trim(ChtSp[0]->GetText(7, 2));
    if (!key.isEmpty()) Family_List_Load(family, key);
    if (Setting_ChartSmallPicturesOn()) Chart_SideHooks.Drawing_List_Load(false);
    CaptureChtNo_Write(chartNo, Text1->text());
    History_Chart_Load(*this);
  }
  if (Calc_Mode != 0) {
    // a recalculation reads the visit history only where its repeated-order check needs it
    const bool loads = Calc_Mode != 1 || (int(Val(Setting_ClaimFeeValidityChoice())) != 0 && (Setting_FeeValidityWhenChoice() == QLatin1String("2") ||
                                                                   Setting_FeeValidityWhenChoice() == QLatin1String("3")));
    if (loads) {
      history();
      Calendar_MarkVisits();
      ChtMonth_Mark(*chtmonth, *PersonSpread[4], date);
      Cht_Yymm = date.left(6);
      PastChart_Show(Cht_Yymm, true);
    }
    DayVisit_Load();
    if (!Visit_LoadFailed) SimyaTime_Load(*ChtSp[ChtGrid::Order], ChtMask[0]->Text(), ChtMask[1]->Text());
  } else {
    // the doctor's open: visit history, the day's visit, diagnoses and exam lists
    const bool listed = history();
    StatusPanel[2]->setText(listed ? QStringLiteral("구환") : QStringLiteral("신환"));
    Calendar_MarkVisits();
    ChtMonth_Mark(*chtmonth, *PersonSpread[4], date);
    Yield();
    pick_month();
    PastChart_Show(Cht_Yymm, true);
    DayVisit_Load();
    // the night times of the stored lines: the save writes back what column 28 holds
    if (!Visit_LoadFailed) SimyaTime_Load(*ChtSp[ChtGrid::Order], ChtMask[0]->Text(), ChtMask[1]->Text());
    if (!Visit_LoadFailed) ChtDis_Load();
    LabEtc_List_Load(*PersonSpread[2], QStringLiteral("기"), chartNo);
    LabEtc_List_Load(*PersonSpread[3], QStringLiteral("좌"), chartNo);
    LabEtc_Views_Copy();
    // the exam views
    const int k = int(Val(Setting_ChartExamViewChoice())), w = int(Val(Setting_ExamLargeViewChoice()));
    if (k == 1 || k == 2) LabEtcSpView->setVisible(w != k);
    ChtMask[1]->setFocus();
    const QString s112 = Setting_ChartStartPlaceChoice();
    if (s112 == QLatin1String("1") || s112 == QLatin1String("2") || s112 == QLatin1String("3")) {
      ChtTab[1]->setCurrentIndex(0);
      ChtSpView[size_t(Val(s112))]->setFocus();
    } else if (s112 == QLatin1String("4")) {
      ChtTab[1]->setCurrentIndex(1);
    } else {
      ChtSpView[3]->setFocus();
    }
    if (w == 1 || w == 2) {
      SpWideLabetcView->setVisible(k == w);
      if (k == w) {
        SpWideLabetcView->raise();
        SpWideLabetcView->setFocus();
      }
    }
    Weight_Latest_Find();
  }

  // age and sex
  const AgeSign a = Age_WithSign(date, ChtSp[0]->GetText(8, 2), int16_t(Index(ChtComBo[2])));
  Visit_AgeText = a.age;
  StatusPanel[3]->setText(a.status);
  // (from the header's caption: a special case restored by the stored visit has already added one)
  setWindowTitle(Caption_Patient + QStringLiteral(" (") + a.age + a.closing);

  if (Calc_Mode == 0) {
    // A visit that could not be read is not classified: its stored kind is unknown.
    Yield();
    if (!Visit_LoadFailed) Visit_Classify();
    const QDate d = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    if (d.isValid()) SSMonth1->setSelectedDate(d);
    Yield();
    Pregnancy_Line(*this, chartNo, date);
    if (!Visit_LoadFailed) Visit_AutoRoutines();
  }
  Inpatient->Load(chartNo);
  if (Calc_Mode == 0) {
    // an inpatient visit not yet written gets its daily fee codes, if set
    if (Gb1_IsInpatient(Index(ChtComBo[0])) && Setting_WardFeeAutoOn() && !OrderPage_Found) Inpatient_FeeCodes(chartNo);
    // the room programs learn the patient opened, if set
    if (Setting_InExamCheckOn() && !Peek_Open) {
      QFile f(Path_Local(Room_FlagFile()));
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(chartNo.toLatin1() + "\r\n");
    }
    Peek_Open = false;
  }
  // counts shown; the kinds as loaded count as saved
  Pt_CountShow();
  Ah_CountShow();
  for (int i : {0, 1, 2, 3, 5}) Gb_Saved[size_t(i)] = int16_t(Index(ChtComBo[size_t(i)]));
  // The stored classification and diagnoses came in by code: nothing is unsaved yet.
  Visit_Dirty = false;
  editArmed_ = false;
  ++keptCount_;
}

void frmchart::DayVisit_Load() {
  Visit_Gb5 = 0;
  Cur_Gb6 = 0;
  Visit_Saved = false;
  OrderPage_Count = 0;
  const DayVisitState st = DayVisit_Read(*ChtSp[3], ChtMask[0]->Text(), ChtMask[1]->Text(), Text1->text(), Calc_Mode);
  Visit_Saved = st.visitSaved;
  OrderPage_Found = st.orderPageFound;
  OrderPage_Count = st.orderPageCount;
  if (st.classFound) {
    for (int i = 0; i < 4; ++i) Gb_Saved[size_t(i)] = st.gb[size_t(i)];
    for (int i = 0; i < 4; ++i) Select(ChtComBo[size_t(i)], st.gb[size_t(i)]);
    Visit_Gb5 = st.gb5;
    Cur_Gb6 = st.gb6;
    Select(ChtComBo[5], st.gb6);
  }
  if (st.marker) Visit_Marker(true);
  M2_Sbrdn.clear();
  if (st.failed) {
    Visit_LoadFailed = true;
    ChtSp_Clear(2);
    Msg_Box(Msg_Lines(st.error), vbCritical, QStringLiteral("확인"));
    return;
  }
  // the medical-aid eligibility warning (the insurer services give the day's result)
  const QString date = Trim(ChtMask[1]->Text());
  Visit_SbrdnType = Visit_SbrdnFor(date, Index(ChtComBo[0]), Trim(Cur_Jumin));
  if (date >= QLatin1String("20070701") && Index(ChtComBo[0]) == 2) {
    M2_Sbrdn = Visit_SbrdnType;
    const bool quiet = Trim(Cur_Jumin).mid(2, 1) == QLatin1String("3") || Calc_Mode != 0 ||
                       Setting_EligibilityArsOn() || M2_Sbrdn != QLatin1String("NULL");
    if (!quiet)
      Msg_Box(Msg_Lines(QStringLiteral("자격조회 기록이 없습니다 ![][]의료급여 1종 환자의 외래진료시 자격조회를 하신후 진료하셔야 "
                                       "수납기록이 올바르게 적용될 수 있습니다.")),
              vbOKOnly, QStringLiteral("확인"));
  }
}

void frmchart::ChtDis_Load() {
  DisLoadContext c;
  c.dx = ChtSp[2];
  c.past = ChtSp[10];
  c.chartNo = ChtMask[0]->Text();
  c.visitDate = ChtMask[1]->Text();
  c.name = Text1->text();
  c.gb1 = int16_t(Index(ChtComBo[0]));
  c.gb3 = int16_t(Index(ChtComBo[2]));
  c.gb6 = int16_t(Index(ChtComBo[5]));
  c.calcMode = Calc_Mode;
  c.layoutKind = &DisLayout_Kind;
  c.loadLayout = [this](const QString& file) { ChtSp[2]->LoadFromFile(file); };
  // a carried code is resolved and checked as if typed into the diagnosis grid
  c.codeEnter = [this](int k) {
    if (!Entry) return;
    QString text = ChtSp[2]->GetText(k, 1);
    int row = k;
    Entry->DisCode_Enter(text, row);
  };
  qel::ChtDis_Load(c);
  if (c.failed && !Visit_LoadFailed) {
    Visit_LoadFailed = true;
    ChtSp_Clear(3);
    Msg_Box(Msg_Lines(c.error), vbCritical, QStringLiteral("확인"));
  }
}

void frmchart::Visit_Classify() {
  ChtSp[3]->SetActiveCell(1, 2);
  if (Visit_Saved) return;
  QStringList codes;
  for (int r = 1; r <= 12; ++r) codes << ChtSp[2]->GetText(r, 1);
  std::vector<VisitHistoryRow> rows;
  Spread& h = *PersonSpread[4];
  for (int r = 1; r <= h.MaxRows(); ++r) rows.push_back({h.GetText(r, 1), h.GetText(r, 10), h.GetText(r, 22)});
  const ClassifyResult c = Visit_ClassifyRule(Trim(ChtMask[1]->Text()), Trim(ChtMask[0]->Text()),
                                               int16_t(Index(ChtComBo[0])), codes, rows,
                                               Clock_Now().toString(QStringLiteral("HH:mm")));
  ChtSp[3]->SetText(1, 2, c.header);
  Select(ChtComBo[1], c.gb2);
}

void frmchart::Visit_AutoRoutines() {
  const int kind = Index(ChtComBo[1]);
  const bool first = kind >= 1 && kind <= 3, again = kind >= 4 && kind <= 6;
  auto apply = [this](int code) {
    const QString wanted = Trim(Setup_Ary(code)).toUpper();
    if (wanted.isEmpty()) return;
    Spread& list = *ChtSp[ChtGrid::Routines];
    for (int r = 1; r <= list.MaxRows(); ++r) {
      const QString c = Trim(list.GetText(r, 1));
      if (c.isEmpty()) break;
      if (c.toUpper() != wanted) continue;
      if (Entry && Entry->ChtSp_Click) Entry->ChtSp_Click(ChtGrid::Routines, 3, r);
      Yield();
      ChtSp_DblClick(ChtGrid::Routines, 3, r);
      Yield();
      return;
    }
  };
  if (!Visit_Saved) {
    if (first) apply(276);
    else if (again) apply(481);
  }
  // a first visit opens on its panel even when it was stored before
  if (first && !Setting_FirstVisitPane().isEmpty()) {  // 초진시 기본창
    Side->ChtPan_Click(9 + int(Val(Setting_FirstVisitPaneChoice())));
    Yield();
  }
}

void frmchart::Weight_Latest_Find() {
  Cur_Weight = float(LabEtc_LatestWeight(*PersonSpread[2], Trim(ChtMask[1]->Text())));
}

void frmchart::Pt_CountShow() { ChtSp[3]->SetText(0, 2, Pt_CountText(ChtMask[1]->Text())); }

void frmchart::Ah_CountShow() {
  if (!Setting_ChronicFeeCountOn()) return;
  ChtSp[3]->SetText(0, 2, Ah_CountText(ChtSp[3]->GetText(0, 2), ChtMask[0]->Text(), ChtMask[1]->Text()));
}

void frmchart::Calendar_MarkVisits() {
  Spread& g = *PersonSpread[4];
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QDate day = Shown_QDate(g.GetText(r, 1));
    if (Trim(g.GetText(r, 1)).size() != 10 || !day.isValid()) break;
    const int gb3 = int(Val(g.GetText(r, 15)));
    if (Setting_LedgerExcludeGeneral() != QLatin1String("NO") && Val(g.GetText(r, 10)) <= 0 && Val(g.GetText(r, 3)) <= 0 && gb3 != 23)
      continue;
    const int gb1 = int(Val(g.GetText(r, 8)));
    if (gb1 >= 0 && gb1 <= 17) {
      QString style = QStringLiteral("B") + QString::number(gb1);
      if (gb1 == 1) style = Val(g.GetText(r, 17)) != 1 ? QStringLiteral("정액") : QStringLiteral("정율");
      SSMonth1->SetDayStyle(day, style);
    }
    const int tn1 = int(Val(g.GetText(r, 16)));
    const bool tn4 = Val(g.GetText(r, 21)) == 1;
    if (tn1 >= 1 && tn1 <= 3)
      SSMonth1->SetDayCaption(day, tn4 ? QStringLiteral("초/") : QStringLiteral("초"));
    else if (tn4)
      SSMonth1->SetDayCaption(day, QStringLiteral("/"));
  }
}

// ---------------------------------------------------------------------------------------------
// the clear step

bool frmchart::ChtMask_GotFocus(int index) {
  if (index == 1) {
    F7_Alternate = false;
    return true;
  }
  if (index != 0) return true;
  if (!Unsaved_Confirm()) {
    ChtSpView[3]->setFocus();
    return false;
  }
  // the capture program has taken the last patient's hand-over file
  CaptureChtNo_Remove();
  // the chart number box and the order-set list back to their start
  ChtMask[0]->setFocusPolicy(Qt::ClickFocus);
  if (OrderCombo->isVisible() && OrderCombo->count() > 0) OrderCombo->setCurrentIndex(0);
  // the pick lists load once
  if (!PickLists_Loaded) {
    PickLists_Loaded = true;
    for (int p : {ChtGrid::PickPast, ChtGrid::PickPre, ChtGrid::PickDis, ChtGrid::PickMedi, ChtGrid::Routines})
      PickList_Load(p);
  }
  // the pictures and the sketch
  if (Calc_Mode == 0) {
    Yield();
    if (auto* pad = SketchPad_Of(*this)) pad->Clear();
    Capture_Reset(*this);
    SSMonth1->setSelectedDate(Clock_Today());
  }
  // the calendar's visit marks cleared
  for (int r = 1; r <= PersonSpread[4]->MaxRows(); ++r) {
    const QString shown = Trim(PersonSpread[4]->GetText(r, 1));
    if (shown.size() != 10) break;
    const QDate day = Shown_QDate(shown);
    if (!day.isValid()) break;
    SSMonth1->SetDayCaption(day, QString());
    SSMonth1->SetDayStyle(day, QStringLiteral("clear"));
  }
  // the grids emptied and read-only
  for (int i = 0; i <= 10; ++i) {
    if (i >= 4 && i <= 8) continue;
    if (i == 2 && Calc_Mode != 0) continue;
    ChtSp_Clear(i);
  }
  for (int i = 0; i <= 10; ++i) {
    if (i == 8) continue;
    ChtSp[size_t(i)]->SetOperationMode(Spread::OperationModeReadOnly);
    ChtSp[size_t(i)]->SetBlockMode(false);
  }
  // tabs and panels back to their first page
  Cht_Resetting = true;
  if (Calc_Mode == 0) {
    for (int t : {0, 1, 3}) ChtTab[size_t(t)]->setCurrentIndex(0);
    Side->ChtPan_Click(0);
    Side->ChtPan_Click(4);
  }
  Cht_Resetting = false;
  // today's date, unless a chart came on the command line
  if (CmdLine_Chart.isEmpty()) {
    ChtMask[1]->SetText(Clock_Today().toString(QStringLiteral("yyyyMMdd")));
    Text1->clear();
  }
  ChtMask[0]->selectAll();
  // no month picked
  chtmonth->SetRow(-1);
  chtmonth->SetCol(-1);
  chtmonth->SetForeColor(vbButtonShadow);
  // slip choices from settings
  Select(SlipComBo[0], int(Val(Setting_PastChartIndex1Choice())));
  Select(SlipComBo[1], 0);
  Select(SlipComBo[2], int(Val(Setting_PastChartIndex2Choice())));
  // the patient's details cleared
  Cur_Jh.clear();
  Cur_Pnm.clear();
  Cur_Tel.clear();
  Cur_JhBr = 0;
  Cur_Weight = 0;
  Room_Status.fill(0);
  // the order grid back to its place unless setting 208 lays out the entry grids
  if (!Setting_SmallPastHistoryOn()) Place(ChtSpView[3], Twips(ChtSpView[3]).x(), OrderGrid_Top, Twips(ChtSpView[3]).width(), OrderGrid_Height);
  // the order grid's head and cursor
  ChtSp[3]->SetText(0, 1, QStringLiteral("코드"));
  ChtSp[3]->SetActiveCell(1, 1);
  Visit_Saved = false;
  // clock, caption and the panels of the patient just left
  if (Calc_Mode == 0) {
    StatusPanel[1]->setText(Clock_Now().toString(QStringLiteral("HH:mm")));
    // the patient just left is no longer shown as the one open
    StatusPanel[2]->clear();
    StatusPanel[3]->clear();
    setWindowTitle(Chart_BaseCaption);
    HotPanel[2]->hide();
    // the laboratory panel's snapshot belongs to the patient just left
    if (auto* snap = findChild<Spread*>(QStringLiteral("HotLab_TempSpread_0"), Qt::FindDirectChildrenOnly)) snap->SetMaxRows(0);
  }
  if (auto* v = findChild<SpreadView*>(QStringLiteral("SumPriceSpread"))) v->hide();
  // exam lists emptied; the room flag file removed
  if (Calc_Mode == 0) {
    if (int(Val(Setting_ChartExamViewChoice())) != 0) {
      LabEtcSp->ClearRange(1, 1, LabEtcSp->MaxRows(), LabEtcSp->MaxCols(), true);
      LabEtcSp->SetMaxRows(10);
    }
    if (int(Val(Setting_ExamLargeViewChoice())) != 0) {
      SpWideLabetc->ClearRange(1, 1, SpWideLabetc->MaxRows(), SpWideLabetc->MaxCols(), true);
      SpWideLabetc->SetMaxRows(10);
      SpWideLabetcView->hide();
    }
    if (Setting_InExamCheckOn() && File_Exists(Room_FlagFile()) && !Peek_Open) Kill_IfExists(Room_FlagFile());
  }
  // visit marks and kinds reset
  Visit_Marker(false);
  Calc_VisitMark = 0;
  for (int i : {0, 1, 2, 3, 5}) Gb_Saved[size_t(i)] = int16_t(Index(ChtComBo[size_t(i)]));
  Side->Patient_Reset();
  Vac_OrderFlag = false;
  Calc_DayShift = 0;
  Visit_LoadFailed = false;
  Visit_Dirty = false;
  editArmed_ = false;
  ++keptCount_;
  SideRecords_Unload();
  // a chart named on the command line opens at once
  if (!CmdLine_Chart.isEmpty()) ChtMask_KeyDown(1, vbKeyReturn);
  F7_Alternate = false;
  return true;
}

bool frmchart::Open_ChartNo(const QString& chartNo, const QString& date) {
  const QString code = Trim(chartNo);
  if (code.isEmpty()) return false;
  if (Visit_Dirty) {
    const QString open = Trim(Text1->text()) + QStringLiteral(" (") + Trim(Cur_ChartNo) + QStringLiteral(")");
    const int answer = Msg_Box(Msg_Lines(QStringLiteral("저장하지 않은 진료 내용이 있습니다.[]지금 환자: ") + open +
                                         QStringLiteral("[]열 환자: 챠트번호 ") + code +
                                         QStringLiteral("[][]저장하지 않고 챠트번호 ") + code +
                                         QStringLiteral(" 환자를 여시겠습니까?")),
                               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("환자 바꾸기"));
    if (answer != vbYes) {
      // The ward window set the discount rate of the patient it handed over: the chart's patient stays.
      if (!Trim(Text1->text()).isEmpty()) Cur_DcRate = Memo_DcRate(Cur_Memo);
      ChtSpView[ChtGrid::Order]->setFocus();
      return false;
    }
    Visit_Dirty = false;
  }
  // The box's number changes only after the clear step, so a kept visit never shows another's number.
  if (!ChtMask_GotFocus(0)) return false;
  firstClear_ = false;
  ChtMask[0]->SetText(code);
  if (!Trim(date).isEmpty()) ChtMask[1]->SetText(Trim(date));
  Yield();
  ChtMask_KeyDown(0, vbKeyReturn);
  return true;
}

void frmchart::PastChart_Show(const QString& yymm, bool withVisit) {
  const QString code = Visit_SwCode(int16_t(Index(ChtComBo[0])), int16_t(Index(ChtComBo[2])), int16_t(Index(ChtComBo[5])));
  PastChartForm f = PastChart_FormOf(ChtSp[ChtGrid::PastChart], SlipComBo, PersonSpread[4]);
  // the insurer lines of the visit's day only when the fee engine is idle
  const bool visit = withVisit && Calc_Mode == 0;
  PastChart_Load(f, yymm, code, Trim(ChtMask[0]->Text()), visit ? Trim(Cur_Jumin) : QString(),
                 visit ? Trim(ChtMask[1]->Text()) : QString());
}

void frmchart::chtmonth_Click(int col, int row) {
  const QString ym = ChtMonth_Clicked(*chtmonth, col, row);
  if (ym.isEmpty()) return;
  ChtSp_Clear(ChtGrid::PastChart);
  PastChart_Show(ym, false);
}

void frmchart::SSCommand6_Click() {
  if (Trim(ChtMask[0]->Text()).isEmpty() || Trim(Text1->text()).isEmpty()) return;
  const QString chartNo = Trim(ChtMask[0]->Text());
  DataSet_PastChart(
      OrderCombo ? OrderCombo->currentText() : QString(),
      [&] {
        ChtSp_Clear(ChtGrid::PastChart);
        PastChart_Show(Cht_Yymm, false);
      },
      [&] {
        const QString keep = Db_List;
        VisitPay_History_Load(*PersonSpread[4], chartNo, false, !Visits_ShowAll);
        Db_List = keep;
      });
}

}  // namespace qel
