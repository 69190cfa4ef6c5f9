// The reception window's patient record: entry fields and their keys, the lookup, the record shown
// and gathered, the entry reset, the checks and the patient save with its family carry-over.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/joint_write.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/frmperson.h"
#include "reception/reception_searches.h"
#include "reception/mask_edit.h"
#include "reception/misu_banner.h"
#include "reception/month_calendar.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "reception/visit_register.h"
#include "reception/wait_lists.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kReturning = QStringLiteral("구환");

void Paint(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, To_QColor(kFocusColor));
  w->setPalette(p);
}


void Combo_Set(QComboBox* c, int index) {
  if (index >= 0 && index < c->count()) c->setCurrentIndex(index);
}


// The five insurance slots of the grid into a record. relation: the relation written into every
// slot (a family member's own), or -1 for each row's relation cell.
void Slots_FromGrid(Spread& ins, PersonRecord& p, int relation) {
  for (int k = 1; k <= kInsRows; ++k) {
    p.jk[k] = InsDate_Value(ins.GetText(k, kInsDate));
    p.jh[k] = ins.GetText(k, kInsCode);
    p.jhnm[k] = Trim(ins.GetText(k, kInsName));
    p.jhid[k] = ins.GetText(k, kInsCard);
    p.pnm[k] = Trim(ins.GetText(k, kInsPnm));
    p.fm[k] = QString::number(relation >= 0 ? relation : std::max(0, ins.GetValue(k, kInsRelation).toInt()));
    p.jhbr[k] = int16_t(std::max(0, ins.GetValue(k, kInsKind).toInt()));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// entry fields

void frmperson::PersonMask_KeyDown(int index, int keyCode, int shift) {
  (void)shift;
  const bool enter = keyCode == vbKeyReturn, down = keyCode == vbKeyDown, up = keyCode == vbKeyUp;
  switch (index) {
    case 0:
      if (enter) ChartBox_Enter();
      break;
    case 1:
      if (enter || down) Focus_To(PersonText[0]);
      if (up) Focus_To(PersonMask[0]);
      break;
    case 2:
      if (down) Focus_To(PersonText[1]);
      if (up) Focus_To(PersonText[0]);
      if (!enter) break;
      if (Trim(PersonMask[2]->Text()).isEmpty()) {
        PersonMask[2]->SetText(PersonMask[0]->Text());
      } else if (Trim(PersonMask[2]->Text()).size() == 13 && Is_NewPatient()) {
        QString code, name;
        if (Person_FindById(Trim(PersonMask[2]->Text()), &code, &name) &&
            Msg_Box(QStringLiteral("동일한 주민번호에 이름이 ") + name +
                        QStringLiteral("인 수진자가 있습니다. 이 수진자로 바꿀까요?"),
                    vbOKCancel, QStringLiteral("동일수진자색인")) == vbOK) {
          Record_Changed = false;  // the switch is agreed: the entry goes
          Focus_To(PersonMask[0]);
          PersonMask[0]->SetText(code);
          Person_Lookup();
          return;
        }
      }
      Status_Set(3, Age_Now());
      Focus_To(PersonText[1]);
      break;
    case 3:
      if (down) Focus_To(PersonText[2]);
      if (up) Focus_To(PersonText[8]);
      if (!enter) break;
      {
        const QString post = Trim(PersonMask[3]->Text());
        if (post != postAtFocus_ && !post.isEmpty()) {
          bool found = false;
          if (Find_Data(23, post, Db_Post + ".mdb", 1)) {
            PersonText[2]->setText(Trim(Rec_Post.Nm));
            found = true;
          } else if (auto db = Database::Open(Db_Post + ".mdb", Database::ReadOnly)) {
            Query q(*db, QStringLiteral("SELECT code, nm FROM post WHERE tt2 = ? LIMIT 1"));
            q.Bind(1, post);
            if (q.Next()) {
              PersonMask[3]->SetText(Trim(q.Value(0).toString()));
              PersonText[2]->setText(Trim(q.Value(1).toString()));
              found = true;
            }
          }
          if (!found) {
            Clear_Sel();
            Sel_Kind = 1;
            if (post != QLatin1String("?")) Sel_Code = PersonMask[3]->Text();
            PostList_Show(this);
            if (!Sel_Code.isEmpty()) {
              PersonMask[3]->SetText(Sel_Code);
              PersonText[2]->setText(Trim(Sel_Name));
              Focus_To(PersonText[3]);
            } else {
              PersonMask[3]->SetText(QString());
              PersonText[2]->setText(QString());
              Focus_To(PersonText[2]);
            }
            break;
          }
        }
      }
      Focus_To(PersonText[2]);
      break;
    case 4:
      if (enter || down) Focus_To(PersonSpreadView[1]);
      if (up) Focus_To(!PersonText[7]->isHidden() ? PersonText[7] : PersonText[5]);
      break;
    case 5:
      if (enter) Focus_To(Command4);
      break;
    default:
      break;
  }
}

void frmperson::PersonMask_GotFocus(int index) {
  MaskEdBox* box = PersonMask[size_t(index)];
  Paint(box);
  if (index == 3) postAtFocus_ = Trim(box->Text());
  if (index != 0) {
    // typing lands in the box however it was entered (the window may not have been active)
    box->Caret_ToEntry();
    return;
  }
  box->selectAll();
  // A typed patient not yet saved stays unless the receptionist lets it go.
  const bool keep = keepEntry_ || (Entry_Unsaved() && !Entry_DiscardAsk());
  keepEntry_ = false;
  if (keep) {
    if (Trim(box->Text()).isEmpty()) ChartNo_Propose();
    return;
  }
  Entry_Reset();
  ChartNo_Propose();
  PersonMask[5]->SetText(QString());
  Record_Changed = false;
}

void frmperson::ChartNo_Propose() {
  if (Setup_YesLead(Setting_SerialChartNo())) {
    Caption_Set(QStringLiteral("접수"));
    LastChartNo_Show();
  }
  if (!Setup_Yes(Setup_Ary(327))) return;  // 자동일련번호사용
  const QString proposed = ChartNo_Proposal(windowTitle());
  if (proposed.isEmpty()) return;
  PersonMask[0]->SetText(proposed);
  PersonMask[0]->SelectFirst(14);
  // a proposed number is a new patient's: the form shows his department and room as the lookup of a
  // new number does, so a clerk who goes on by mouse registers him where the waiting list shows him
  NewPatient_Place();
}

void frmperson::NewPatient_Place() {
  Combo_Set(PersonCombo[4], int(Setting_RoomNo()));
  Combo_Set(PersonCombo[1], Setting_Department().left(2) == QLatin1String("55") ? 26 : int(Setting_DepartmentNo()));
}

bool frmperson::Entry_Unsaved() const { return Record_Changed && !Trim(PersonText[0]->text()).isEmpty(); }

bool frmperson::Entry_DiscardAsk() {
  return Msg_Box(QStringLiteral("입력한 '") + Trim(PersonText[0]->text()) + QStringLiteral("'님의 자료가 저장되지 않았습니다.") +
                     kCrLf + QStringLiteral("저장하지 않고 지울까요?"),
                 vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("확인 하세요.")) == vbYes;
}

void frmperson::ChartBox_FocusKeep() {
  keepEntry_ = true;
  Focus_To(PersonMask[0]);
  // the box held the focus already: no entry ran to take the mark
  if (keepEntry_ && Trim(PersonMask[0]->Text()).isEmpty()) ChartNo_Propose();
  keepEntry_ = false;
}

void frmperson::ChartBox_Enter() {
  if (Entry_Unsaved()) {
    const QString code = Chart_No();
    // A new patient typed before its number takes the number typed now, when no patient has it:
    // nothing of the entry is replaced.
    if (!code.isEmpty() && Status_Text(2) != kReturning) {
      const bool taken = Find_Data(17, code, Person_DbPath(), 1) || Data_Err.Failed();
      if (!taken) {
        Cur_ChartNo = code;
        Status_Set(2, kNew);
        Focus_To(PersonText[0]);
        return;
      }
    }
    if (!Entry_DiscardAsk()) return;
    Entry_Reset();
    Record_Changed = false;
  }
  Person_Lookup();
}

void frmperson::PersonMask_LostFocus(int index) {
  PersonMask[size_t(index)]->setPalette(QPalette());
  if (index == 0 && Status_Text(2).isEmpty()) Status_Set(2, kNew);
}

void frmperson::PersonMask_Change(int index) {
  if (index == 5) Refund_ToTodayRow(Form());
  if (index > 1) Record_Changed = true;
}

void frmperson::PersonText_KeyDown(int index, int keyCode, int shift) {
  (void)shift;
  const bool enter = keyCode == vbKeyReturn, down = keyCode == vbKeyDown, up = keyCode == vbKeyUp;
  auto go = [&](QWidget* onEnterOrDown, QWidget* onUp) {
    if ((enter || down) && onEnterOrDown) Focus_To(onEnterOrDown);
    if (up && onUp) Focus_To(onUp);
  };
  switch (index) {
    case 0:
      // 접수 수진자명에서 색인
      if (enter && Setup_Yes(Setup_Ary(170)) && Trim(PersonText[0]->text()) != nameAtFocus_) {  // 접수 수진자명에서 색인
        Sel_Name = Trim(PersonText[0]->text());
        Sel_Code.clear();
        PerList_Show(this);
        if (!Sel_Code.isEmpty()) {
          const QString code = Sel_Code;
          Record_Changed = false;  // a patient was chosen: the entry goes
          Focus_To(PersonMask[0]);
          PersonMask[0]->SetText(code);
          Person_Lookup();
          break;
        }
      }
      // a name the record cannot hold is told here, before the save would cut it
      if ((enter || down) && !PersonName_Check(Form())) break;
      go(PersonMask[2], PersonMask[0]);
      break;
    case 1: go(PersonText[8], PersonMask[2]); break;
    case 8: go(PersonMask[3], PersonText[1]); break;
    case 2:
      if (enter) {
        const QString addr = Trim(PersonText[2]->text());
        const bool any = addr == QLatin1String("?");
        // 접수에서 우편번호 자동색인
        if (any || (Setup_Yes(Setup_Ary(150)) && addr.size() >= 1 && addr.size() <= 5)) {  // 접수에서 우편번호 자동색인
          Clear_Sel();
          Sel_Kind = 1;
          if (!any) Sel_Name = addr;
          PostList_Show(this);
          if (!Sel_Code.isEmpty()) {
            PersonMask[3]->SetText(Sel_Code);
            PersonText[2]->setText(Trim(Sel_Name));
          } else if (any) {
            PersonMask[3]->SetText(QString());
            PersonText[2]->setText(QString());
          }
        }
      }
      go(PersonText[3], PersonMask[3]);
      break;
    case 3: go(PersonCombo[0], PersonText[2]); break;
    case 9: go(PersonCheck[0], PersonCombo[3]); break;
    case 4: go(PersonText[5], PersonSpreadView[0]); break;
    case 5: go(!PersonText[6]->isHidden() ? PersonText[6] : static_cast<QWidget*>(PersonMask[4]), PersonText[4]); break;
    case 6: go(PersonText[7], PersonText[5]); break;
    case 7: go(PersonMask[4], PersonText[6]); break;
    default: break;
  }
}

void frmperson::PersonText_GotFocus(int index) {
  QLineEdit* box = PersonText[size_t(index)];
  Paint(box);
  box->setCursorPosition(int(Trim(box->text()).size()));
  Set_ImeMode(box, 1);
  if (index == 0) nameAtFocus_ = Trim(box->text());
}

void frmperson::PersonText_Change(int index) {
  (void)index;
  Record_Changed = true;
}

void frmperson::PersonCombo_KeyDown(int index, int keyCode, int shift) {
  (void)shift;
  static const int kNext[6] = {1, 2, 4, 5, 3, -1};
  static const int kPrev[6] = {-1, 0, 1, 4, 2, 3};
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown)
    Focus_To(kNext[index] < 0 ? static_cast<QWidget*>(PersonText[9]) : PersonCombo[size_t(kNext[index])]);
  if (keyCode == vbKeyUp)
    Focus_To(kPrev[index] < 0 ? static_cast<QWidget*>(PersonText[3]) : PersonCombo[size_t(kPrev[index])]);
}

void frmperson::PersonCombo_Click(int index) {
  Record_Changed = true;
  if (index == 2) Status_Set(3, Age_Now());
}

void frmperson::PersonCheck_KeyDown(int index, int keyCode, int shift) {
  (void)index;
  (void)shift;
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown) Focus_To(PersonSpreadView[0]);
  if (keyCode == vbKeyUp) Focus_To(PersonText[9]);
}

void frmperson::PersonCheck_MouseUp(int index) {
  ChartIni_Put(QStringLiteral("Person"), QStringLiteral("수신여부"),
               PersonCheck[size_t(index)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  Record_Changed = true;
}

// ---------------------------------------------------------------------------------------------
// lookup

void frmperson::Person_Lookup() {
  const QString code = Chart_No();
  Cur_ChartNo = code;
  Person_SavedCode.clear();
  const QString path = Person_DbPath();
  const bool found = Find_Data(17, code, path, 1);
  Find_Data(18, code, path, 1);
  bool confirmed = false;
  if (!found) {
    kept_ = PersonRecord{};
    LabEtc_List_Load(*PersonSpread[2], QStringLiteral("기"), code);
    LabEtc_List_Load(*PersonSpread[3], QStringLiteral("좌"), code);
    Status_Set(2, kNew);
    NewPatient_Place();
    Focus_To(PersonText[0]);
    HakInPanel->setText(Today_Dashed());
  } else {
    kept_ = Rec_Person;
    Person_Show();
    QCoreApplication::processEvents();
    Family_List_Load(*PersonSpread[1], PersonMask[4]->Text());
    QCoreApplication::processEvents();
    LastYmdPanel->setText(VisitPay_History_Load(*PersonSpread[4], code, true));
    QCoreApplication::processEvents();
    Misu_Show(Form());
    VisitDays_Mark(Form());
    QCoreApplication::processEvents();
    LabEtc_List_Load(*PersonSpread[2], QStringLiteral("기"), code);
    LabEtc_List_Load(*PersonSpread[3], QStringLiteral("좌"), code);
    QCoreApplication::processEvents();
    LatestExam_Show(Form());
    FamilyMisu_Show(Form());
    QCoreApplication::processEvents();
    Status_Set(2, kReturning);
    // 보험증 확인 메세지 조건
    if (InsCard_Due(int(Val(Setup_Ary(246).left(2))), HakInPanel->text(), *PersonSpread[4], Clock_Today()) &&
        Msg_Box(QStringLiteral("보험증을 확인하십시요.") + kCrLf + QStringLiteral("확인을 했으면 'Yes'") + kCrLf +
                    QStringLiteral("확인을 안했으면 'No'"),
                vbYesNo, QStringLiteral("보험증 확인")) == vbYes) {
      HakInPanel->setText(Today_Dashed());
      confirmed = true;
    }
    Focus_To(PersonText[0]);
  }
  Status_Set(3, Age_Now());
  // A confirmed insurance card is a change of the record: the registration saves its date.
  Record_Changed = confirmed;
  ChtComSpreadView->setEnabled(true);
}

void frmperson::Person_Show() {
  Caption_Set(QStringLiteral("접수"));
  if (Setup_YesLead(Setting_SerialChartNo())) LastChartNo_Show();
  Caption_Set(windowTitle() + QStringLiteral("-최초 접수일: ") + Trim(Rec_Person.YMD) + "-");
  Person_FirstYmd = Trim(Rec_Person.YMD);
  const PersonRecord& p = Rec_Person;
  PersonMask[0]->SetText(Trim(p.code));
  PersonText[0]->setText(Trim(p.Nm));
  PersonMask[2]->SetText(Trim(p.Id));
  PersonText[1]->setText(Trim(p.Tel));
  PersonText[8]->setText(Trim(p.Hpp));
  PersonMask[3]->SetText(Trim(p.Post));
  PersonText[2]->setText(Trim(p.Addr1));
  PersonText[3]->setText(Trim(p.Addr2));
  PersonText[9]->setText(Trim(p.EMail));
  PersonText[4]->setText(Trim(p.Mv));
  PersonText[5]->setText(Trim(p.Mm));
  PersonText[6]->setText(Trim(p.tt[2]));
  PersonText[7]->setText(Trim(p.tt[3]));
  HakInPanel->setText(Trim(p.tt[1]));
  PersonMask[4]->SetText(Trim(p.Pid));
  for (int i = 0; i < 6; ++i) {
    const int gb = p.gb[i + 1];
    // The reception kind is stored by the number in its item, not by its place in the list.
    Combo_Set(PersonCombo[size_t(i)], i == 3 ? Item_IndexOfNumber(ReceptionKind_Items(), gb) : gb);
  }
  PersonCheck[0]->setChecked(p.Susin != 0);
  Spread& ins = *PersonSpread[0];
  for (int k = 1; k <= kInsRows; ++k) {
    ins.SetText(k, kInsDate, InsDate_Text(p.jk[k]));
    ins.SetText(k, kInsCode, Trim(p.jh[k]));
    ins.SetText(k, kInsName, Trim(p.jhnm[k]));
    ins.SetText(k, kInsCard, Trim(p.jhid[k]));
    ins.SetText(k, kInsPnm, Trim(p.pnm[k]));
    ins.SetValue(k, kInsRelation, QString::number(CInt(Val(p.fm[k]))));
    ins.SetValue(k, kInsKind, QString::number(p.jhbr[k]));
  }
  Insurance_Sort();
}

void frmperson::LastChartNo_Show() {
  const QString last = LastChartNo_Read();
  if (!last.isEmpty()) Caption_Set(windowTitle() + QStringLiteral("{마지막챠트번호: ") + last + QStringLiteral("} "));
}

// ---------------------------------------------------------------------------------------------
// entry reset and record capture

void frmperson::Entry_Reset() {
  Misu_Total = Currency();
  Spread& visits = *PersonSpread[4];
  for (int r = 1; r <= visits.MaxRows(); ++r) {
    const QString d = visits.GetText(r, 1);
    if (d.size() != 10) break;
    const QDate day = QDate::fromString(d, QStringLiteral("yyyy-MM-dd"));
    SSMonth1->SetDayCaption(day, QString());
    SSMonth1->SetDayStyle(day, QStringLiteral("clear"));
  }
  for (int i = 1; i <= 4; ++i) PersonMask[size_t(i)]->SetText(QString());
  for (QLineEdit* t : PersonText) t->setText(QString());
  PersonCheck[0]->setChecked(true);
  for (int i = 0; i <= 4; ++i) PersonGrid_Clear(*PersonSpread[size_t(i)], i);
  for (QComboBox* c : PersonCombo) Combo_Set(c, 0);
  const QString s437 = Setup_Ary(437);  // 신환자 보험구분 고정
  Combo_Set(PersonCombo[0], Trim(s437).isEmpty() ? 1 : int(Val(s437.left(2))));
  Caption_Set(QStringLiteral("접수"));
  SSPanel20->setText(QStringLiteral("접수등록"));
  SSPanel23->setText(QStringLiteral("추가등록"));
  Status_Set(1, Clock_Now().toString(QStringLiteral("HH:mm")));
  Status_Set(2, QString());
  Status_Set(3, QString());
  Command2->setText(QStringLiteral("가계도에서 바로 접수"));
  for (QLabel* p : HanPanel) p->setText(QString());
  PersonMask[5]->SetText(QString());  // the refund worked out for the patient before goes with the panels
  PersonMask[1]->SetText(Clock_Today().toString(QStringLiteral("yyyyMMdd")));
  Person_FirstYmd.clear();
  Person_SavedCode.clear();
  Combo_Set(SlipComBo[0], int(Val(Setting_PastChartIndex1Choice())));
  Combo_Set(SlipComBo[1], 0);
  Combo_Set(SlipComBo[2], int(Val(Setting_PastChartIndex2().left(1))));  // 과거 챠트 색인 조건2
  SSTab1->setCurrentIndex(0);
  PersonSpread[2]->SetActiveCell(1, 1);
  PersonSpread[3]->SetActiveCell(1, 1);
  HakInPanel->setText(QString());
  LastYmdPanel->setText(QString());
  kept_ = PersonRecord{};
}

void frmperson::Person_FromScreen() {
  PersonRecord& p = Rec_Person;
  p.code = Chart_No();
  p.YMD = Trim(Person_FirstYmd).isEmpty() ? PersonMask[1]->Text() : Person_FirstYmd;
  p.Nm = Trim(PersonText[0]->text());
  p.Id = Trim(PersonMask[2]->Text());
  p.Tel = PersonText[1]->text();
  p.Post = PersonMask[3]->Text();
  p.Addr1 = Trim(PersonText[2]->text());
  p.Addr2 = Trim(PersonText[3]->text());
  for (int i = 0; i < 6; ++i) p.gb[i + 1] = int16_t(PersonCombo[size_t(i)]->currentIndex());
  p.gb[4] = 0;
  Slots_FromGrid(*PersonSpread[0], p, -1);
  p.Mv = Trim(PersonText[4]->text());
  p.Mm = Trim(PersonText[5]->text());
  p.Pid = PersonMask[4]->Text();
  p.tt[1] = HakInPanel->text();
  p.tt[2] = Trim(PersonText[6]->text());
  p.tt[3] = Trim(PersonText[7]->text());
  p.tt[4] = kept_.tt[4];
  p.tt[5] = Tt5_Text(p.code, Setting_SerialChartNo());
  for (int i = 1; i <= 5; ++i) p.tn[i] = kept_.tn[i];
  p.EMail = Trim(PersonText[9]->text());
  p.Hpp = Trim(PersonText[8]->text());
  p.Susin = PersonCheck[0]->isChecked() ? 1 : 0;
  p.LastYMD = InsDate_Value(LastYmdPanel->text());
}

void frmperson::Insurance_Sort() { qel::Insurance_Sort(*PersonSpread[0]); }

// ---------------------------------------------------------------------------------------------
// saving

void frmperson::Johap_AddNew() {
  Spread& ins = *PersonSpread[0];
  Johap_Store(Trim(ins.GetText(kInsRows, kInsCode)), Trim(ins.GetText(kInsRows, kInsName)),
              int16_t(ins.GetValue(kInsRows, kInsKind).toInt()));
}

void frmperson::Family_ApplyChanges() {
  const bool withKey = Setup_Yes(Setup_Ary(433));  // 가계도 조합적용메세지 확인
  if (withKey && Msg_Box(QStringLiteral("변경내역을 가계도에 일괄 적용하시겠습니까?"), vbYesNo + vbExclamation) != vbYes)
    return;
  const QString path = Person_DbPath();
  const QString own = Chart_No();
  const int gb1 = PersonCombo[0]->currentIndex();
  Spread& family = *PersonSpread[1];
  Spread& ins = *PersonSpread[0];
  struct Member {
    QString code;
    PersonRecord rec;
    QVariantList read;
  };
  std::vector<Member> members;
  std::vector<int> missing;  // rows of members that are no patient yet
  // Every member is changed in one write: a kill leaves the family as it was or changed whole. Each
  // row is written only while it holds what was read, else the family is read again.
  bool done = false;  // written, refused and told by the store, or nothing to write
  for (int attempt = 0; attempt < 20 && !done; ++attempt) {
    members.clear();
    missing.clear();
    for (int row = 1; row <= family.MaxRows(); ++row) {
      if (Trim(family.GetText(row, 1)).isEmpty()) break;
      const QString member = Family_Number(family.GetText(row, 3));
      const int relation = std::max(0, family.GetValue(row, 4).toInt());
      if (member.isEmpty() || member == own) continue;
      QVariantList read;
      const bool ok = Row_Values(path, QStringLiteral("person"), QStringLiteral("code"), member, &read);
      if (!ok || !Find_Data(17, member, path, 1)) {
        // a read that failed changes no member; only a member that is truly missing is made a patient
        if (!ok || Data_Err.Failed()) {
          Msg_Box(path + QStringLiteral(" 데이타베이스 확인"));
          return;
        }
        missing.push_back(row);
        continue;
      }
      PersonRecord& m = Rec_Person;
      m.Tel = PersonText[1]->text();
      m.Post = PersonMask[3]->Text();
      m.Addr1 = Trim(PersonText[2]->text());
      m.Addr2 = Trim(PersonText[3]->text());
      if (withKey) m.Pid = Trim(PersonMask[4]->Text());
      Slots_FromGrid(ins, m, relation);
      if (gb1 >= 1 && gb1 <= 5) m.gb[1] = int16_t(gb1);
      else if (gb1 >= 7 && gb1 <= 11) m.gb[1] = int16_t(gb1 - 6);
      members.push_back({member, m, read});
    }
    if (members.empty()) {
      done = true;
      break;
    }
    bool moved = false;
    std::vector<JointStep> steps;
    steps.push_back(JointStep{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                                for (const Member& m : members) {
                                  QVariantList now;
                                  if (!Row_Values(db, schema + QStringLiteral(".person"), QStringLiteral("code"), m.code, &now, e)) return false;
                                  if (now != m.read) moved = true;
                                }
                                return !moved;
                              }});
    for (const Member& m : members) {
      JointStep s{path, 17, m.code, 1, {}};
      s.fill = [&m] { Rec_Person = m.rec; };
      steps.push_back(s);
    }
    done = Save_Joint(steps) != -1 || !moved;
  }
  for (int row : missing) {
    family.SetActiveCell(row, 4);
    qel::PersonSpread_Change(Form(), 1, 4, row);
  }
  // rows changed elsewhere on every round: nothing of the family was written
  if (!done) Msg_Box(path + QStringLiteral(" 데이타베이스 확인"));
}

}  // namespace qel
