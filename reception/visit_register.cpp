#include "reception/visit_register.h"

#include "reception/exam_grid.h"

#include <QCoreApplication>

#include "core/patient_helpers.h"
#include "core/person_name.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "core/joint_write.h"
#include "core/paths.h"
#include "reception/misu_banner.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "reception/vacc_due.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kAskTitle = QStringLiteral("확인 하세요.");

bool Is_NewPatient(PersonForm& form) { return Trim(form.StatusPanel(2)) == QStringLiteral("신환"); }
QString Date_Box(PersonForm& form) { return Trim(Str_ReplaceAll(form.PersonMask(1), QStringLiteral("-"), QString())); }

void Do_Events() { QCoreApplication::processEvents(); }

void Date_Refused(PersonForm& form, const QString& text, const QString& focus) {
  Msg_Box(Msg_Lines(text), vbExclamation, kAskTitle);
  form.SetFocusTo(focus);
}

}  // namespace

bool PersonName_Check(PersonForm& form) {
  const QString text = PersonName_TooLong(QStringLiteral("수진자명"), Trim(form.PersonText(0)));
  if (!text.isEmpty()) {
    Date_Refused(form, text, QStringLiteral("PersonText_0"));
    return false;
  }
  // the subscribers' names of the insurance rows go into fields of the same width
  Spread& ins = form.PersonSpread(0);
  for (int row = 1; row <= ins.MaxRows(); ++row) {
    const QString pnm = PersonName_TooLong(QStringLiteral("보험 %1번째 줄의 피보험자명").arg(row), Trim(ins.GetText(row, kInsPnm)));
    if (pnm.isEmpty()) continue;
    ins.SetActiveCell(row, kInsPnm);
    Date_Refused(form, pnm, QStringLiteral("PersonSpread_0"));
    return false;
  }
  return true;
}

bool InsuranceDates_Check(PersonForm& form) {
  Spread& ins = form.PersonSpread(0);
  // A typed row without its date would be emptied by the sort: it is kept and the date asked for.
  int undated = 0;
  const QString missing = Insurance_UndatedText(ins, &undated);
  if (undated > 0) {
    ins.SetActiveCell(undated, kInsDate);
    Date_Refused(form, missing, QStringLiteral("PersonSpread_0"));
    return false;
  }
  for (int r = 1; r <= kInsRows; ++r) {
    const QString shown = Trim(ins.GetText(r, kInsDate));
    if (shown.size() != 10 || Ymd_IsDate(shown)) continue;
    ins.SetActiveCell(r, kInsDate);
    Date_Refused(form, QStringLiteral("자격취득일(") + shown + QStringLiteral(")이 올바른 날짜가 아닙니다.[]자격취득일을 확인하세요."),
                 QStringLiteral("PersonSpread_0"));
    return false;
  }
  return true;
}

namespace {

// The newborn of a medical-aid class without the guardian's number: true when the save may go on.
bool Newborn_Ask(PersonForm& form) {
  const int16_t gb1 = form.PersonCombo(0);
  const bool aid = (gb1 >= 2 && gb1 <= 5) || (gb1 >= 8 && gb1 <= 11);
  const QString id = Trim(form.PersonMask(2));
  if (!aid || id.size() < 7) return true;
  const QString sex = Mid(id, 7, 1);
  if (sex != QStringLiteral("3") && sex != QStringLiteral("4")) return true;
  if (Val(Mid(id, 8, 5)) != 0 || Trim(form.PersonMask(4)).size() == 13) return true;
  return Msg_Box(QStringLiteral("신생아 환자의 의료급여 진료승인에 필요한 보호자 주민등록번호를 입력하세요.") + "\r\n\r\n" +
                     QStringLiteral("저장을 계속하시겠습니까?"),
                 vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("에러..")) != vbNo;
}

// The insurance warnings of the window asked with the suffix; true when there are none or Yes.
bool Insurance_Ask(PersonForm& form, const QString& suffix) {
  const QString text = Person_ValidateText(form.PersonSpread(0), form.PersonCombo(0), form.PersonComboText(0),
                                           form.PersonMask(2));
  if (text.isEmpty()) return true;
  return Msg_Box(text + suffix, vbYesNo + vbDefaultButton2, kAskTitle) == vbYes;
}

// Classes "05.보호2종장애2차" and "10.보호2종장애입원" are stored as their neighbours.
void Class_Correct(PersonForm& form) {
  if (form.PersonCombo(0) == 5)
    form.SetPersonCombo(0, 4);
  else if (form.PersonCombo(0) == 10)
    form.SetPersonCombo(0, 11);
}

// The insurer kind written into the kind list cell of an insurance row.
void Ins_SetKind(Spread& grid, int row, int kind) { grid.SetText(row, kInsKind, InsurerKind_Items().value(kind)); }

void Insurance_Change(PersonForm& form, Spread& grid, int col, int row, const QString& text) {
  if (col == kInsCode) {
    if (!text.isEmpty()) {
      if (Find_Data(11, text, Setting_InsurerDb() + QStringLiteral(".mdb"), 1)) {
        grid.SetText(row, kInsName, Trim(Rec_Johap.Nm));
        Ins_SetKind(grid, row, Rec_Johap.gb);
        form.Johap_Found() = true;
      } else {
        form.Johap_Found() = false;
        const int n = text.size();
        Ins_SetKind(grid, row, (n == 5 || n == 7) ? 2 : (n == 4 || n == 6 || n == 8 || n == 11) ? 3 : 4);
      }
    } else {
      grid.SetText(row, kInsName, QString());
      Ins_SetKind(grid, row, 0);
    }
  }
  if (col == kInsCard && !text.isEmpty() && Trim(grid.GetText(row, kInsCode)).isEmpty()) Ins_SetKind(grid, row, 3);
  if (col == kInsDate || col == kInsCode || col == kInsCard || col == kInsKind) form.Ins_Changed() = true;
}

QString Member_Text(const QString& name, const QString& id, const QString& chartNo) {
  return QStringLiteral("입력하신 ") + name + QStringLiteral(", 주민등록번호(") + id + QStringLiteral("), 챠트번호(") + chartNo +
         QStringLiteral(")님은");
}
QString Stored_Text() {
  return Trim(Rec_Person.Nm) + QStringLiteral(", 주민등록번호(") + Trim(Rec_Person.Id) + QStringLiteral("), 차트번호(") +
         Trim(Rec_Person.code) + ")";
}

// Inserts Rec_Person as a new patient while its number is free (Person_SaveNew) and tells the
// receptionist why when it is not saved. takenFrom: the number found taken, "" when it was free.
bool NewPatient_Insert(bool serial, QString* takenFrom) {
  int16_t side = 0;
  switch (Person_SaveNew(serial, Setting_SerialChartNo(), takenFrom, &side)) {
    case InsertResult::Inserted:
      return true;
    case InsertResult::Taken:
      Msg_Box(QStringLiteral("챠트번호 ") + *takenFrom +
                  QStringLiteral("번은 다른 곳에서 먼저 등록되었습니다. 챠트번호를 확인하세요."),
              vbExclamation, kAskTitle);
      return false;
    case InsertResult::SideFailed:
      if (side != 9) Msg_Box(Setting_PersonDb() + kDbCheck);  // 9: the store has told it already
      return false;
    case InsertResult::Failed:
      Msg_Box(Setting_PersonDb() + kDbCheck);
      return false;
  }
  return false;
}

void Family_Change(PersonForm& form, Spread& grid, int row) {
  const QString name = Trim(grid.GetText(row, 1));
  const QString id = Family_Number(grid.GetValue(row, 2));
  const QString member = Family_Number(grid.GetValue(row, 3));
  const QString relation = Trim(grid.GetText(row, 4));
  if (name.isEmpty() || id.isEmpty() || member.isEmpty() || relation.isEmpty()) return;
  if (Trim(form.PersonText(0)).isEmpty() || member == Trim(form.PersonMask(0))) return;
  const QString regShown = Trim(grid.GetText(row, 7));
  if (!regShown.isEmpty() && !Ymd_IsDate(regShown)) {
    grid.SetActiveCell(row, 7);
    Date_Refused(form, QStringLiteral("등록일자(") + regShown + QStringLiteral(")가 올바른 날짜가 아닙니다.[]등록일자를 확인하세요."),
                 QStringLiteral("PersonSpread_1"));
    return;
  }
  const QString tooLong = PersonName_TooLong(QStringLiteral("가족 %1번째 줄의 이름").arg(row), name);
  if (!tooLong.isEmpty()) {
    grid.SetActiveCell(row, 1);
    Date_Refused(form, tooLong, QStringLiteral("PersonSpread_1"));
    return;
  }
  if (!InsuranceDates_Check(form) || !Insurance_Ask(form, QStringLiteral(" 그래도 저장 합니다."))) return;

  const QString path = Person_DbPath();
  const bool exists = Find_Data(17, member, path, 1);
  if (!exists && Data_Err.Failed()) {
    // Whether the member is stored cannot be told: saving now could put the window's patient over it.
    Msg_Box(Setting_PersonDb() + kDbCheck);
    return;
  }
  if (exists && (Trim(Rec_Person.code) != member || Trim(Rec_Person.Nm) != name)) {
    if (Msg_Box(Member_Text(name, id, member) + "\r\n" + Stored_Text() + QStringLiteral("로 등록 되어 있습니다. ") + "\r" +
                    QStringLiteral("챠트번호를 다시 입력하세요."),
                vbYesNo + vbDefaultButton2, kAskTitle) == vbYes)
      grid.SetActiveCell(row, 3);
    return;
  }
  // The member's own record as stored (with its side table), when there is one.
  PersonRecord stored;
  if (exists) {
    Find_Data(18, member, path, 1);
    stored = Rec_Person;
  }
  if (Find_Data(17, id, path, 3) && (Trim(Rec_Person.code) != member || Trim(Rec_Person.Nm) != name)) {
    const int answer = Msg_Box(Member_Text(name, id, member) + QStringLiteral(" 기존에 등록되어 있는 ") + "\r\n" +
                                   Stored_Text() + QStringLiteral("환자와 주민번호가 동일합니다.") + "\r" +
                                   QStringLiteral("그래도 저장 할까요?"),
                               vbYesNo + vbDefaultButton2, kAskTitle);
    grid.SetActiveCell(row, 2);
    if (answer != vbYes) return;
  }

  // A stored member keeps every field of its own; the grid's fields alone change. A new member takes
  // the window's patient (address, telephones, classes, insurance) as its start.
  if (exists)
    Rec_Person = stored;
  else
    form.Person_FromScreen();
  Rec_Person.code = member;
  Rec_Person.tt[5] = Tt5_Text(member, QString());
  Rec_Person.Nm = name;
  const QString regDate = Str_ReplaceAll(Trim(grid.GetText(row, 7)), QStringLiteral("-"), QString());
  if (!regDate.isEmpty())
    Rec_Person.YMD = regDate;
  else if (!exists || Trim(Rec_Person.YMD).isEmpty())
    Rec_Person.YMD = Date_Box(form);
  Rec_Person.Id = id;
  Rec_Person.Mv = Trim(grid.GetText(row, 5));
  Rec_Person.Mm = Trim(grid.GetText(row, 6));
  Rec_Person.Pid = Trim(form.PersonMask(4));
  const QString fm = QString::number(Item_Number(relation));
  for (int k = 1; k <= 5; ++k)
    if (!Trim(Rec_Person.pnm[k]).isEmpty()) Rec_Person.fm[k] = fm;

  if (Trim(Rec_Person.code).isEmpty() || Trim(Rec_Person.Nm).isEmpty()) return;
  if (!exists) {
    // a member's new number may have been taken at another desk since it was looked up
    QString takenFrom;
    NewPatient_Insert(false, &takenFrom);
    return;
  }
  if (Person_SaveWithSide(member) > 0) Msg_Box(Setting_PersonDb() + kDbCheck);
}

void Exam_Change(PersonForm& form, int index, Spread& grid, int col, int row) {
  ExamEdit e;
  e.chartNo = Trim(form.PersonMask(0));
  e.visitDate = Trim(form.PersonMask(1));
  e.name = Trim(form.PersonText(0));
  e.basic = index == 2;
  const QString dateBox = e.visitDate, chartNo = e.chartNo, name = e.name;
  e.write = [&form, index, dateBox, chartNo, name](int r, const QString& kind, const QString& rowDate,
                                                   const QString& key, bool onlyIfStored) {
    return form.LabEtc_Row_Write(index, r, kind, dateBox, chartNo, name, rowDate, key, onlyIfStored);
  };
  e.refuse = [&form, index](const QString& text) {
    Date_Refused(form, text, QStringLiteral("PersonSpread_") + QString::number(index));
  };
  ExamGrid_Change(grid, e, col, row);
}

void Payment_Change(PersonForm& form, Spread& grid, int col, int row) {
  if (col != kPayDc && col != kPayMPrice && col != kPayIPrice) return;
  const QString chartNo = Trim(form.PersonMask(0));
  if (chartNo.isEmpty() || Trim(form.PersonText(0)).isEmpty()) return;
  const QString date = Trim(grid.GetText(row, kPayDate));
  if (date.size() != 10) return;
  const QString path = VisitList_Path(Left(date, 4));
  if (!File_Exists(path)) return;
  // The receivable carried into later rows is the grid's as it now stands, whether or not the
  // edited visit has a row.
  Misu_Refresh(form);
  const qlonglong tn5 = form.Misu_Total().WholeWon() / 100;
  auto amount = [&](int c) { return qlonglong(Fix(Val(Str_ReplaceAll(grid.GetValue(row, c), ",", QString())))); };
  const QString key = Str_ReplaceAll(date, QStringLiteral("-"), QString()) + chartNo;

  // The edited row and the receivable carried into today's rows in one transaction over both years'
  // files: a failure or a kill never leaves one without the other, and a failure is told.
  const QDate today = Clock_Today();
  const QString todayPath = VisitList_Path(QString::number(today.year()));
  const bool carry = amount(kPayMPrice) + amount(kPayIPrice) > 0 && File_Exists(todayPath);
  QStringList files{path};
  if (carry) files << todayPath;
  DbError e;
  bool found = false;
  const bool ok = Joint_Transact(
      files,
      [&](Database& db, const QStringList& s, DbError* err) {
        qlonglong rowid = 0, iPriceCd = 0;
        {
          Query q(db, "SELECT rowid, IPrice_CD FROM " + s[0] + ".list WHERE Key = ? ORDER BY rowid LIMIT 1");
          q.Bind(1, key);
          found = q.Next();
          if (found) {
            rowid = q.Value(0).toLongLong();
            iPriceCd = q.Value(1).toLongLong();
          } else if (!q.Ok() || q.Error().Failed()) {
            *err = q.Error();
            if (!err->Failed()) err->code = 1;
            return false;
          }
        }
        const qlonglong iPrice = amount(kPayIPrice);
        if (found && !db.Exec("UPDATE " + s[0] + ".list SET Dc = ?, MPrice = ?, IPrice = ?, IPrice_CH = ?, tn5 = ? WHERE rowid = ?",
                              {amount(kPayDc), amount(kPayMPrice), iPrice, iPrice - iPriceCd, tn5, rowid}, err))
          return false;
        return !carry || db.Exec("UPDATE " + s[1] + ".list SET tn5 = ? WHERE code = ? AND YMD >= ?",
                                 {tn5, chartNo, today.toString(QStringLiteral("yyyyMMdd"))}, err);
      },
      &e);
  if (!ok) {
    Msg_Box(path + kDbCheck + e.text);
    return;
  }
  if (!found) Msg_Box(QStringLiteral("접수를 먼저 하시고 다시 등록하세요."));
}

// A new patient is inserted only while its chart number is free; with serial numbers a number another
// desk has taken meanwhile moves on to the next free one, and the receptionist is told either way.
bool NewPatient_Save(PersonForm& form) {
  QString takenFrom;
  const bool serial = Setup_YesLead(Setting_SerialChartNo());
  if (!NewPatient_Insert(serial, &takenFrom)) return false;
  if (takenFrom.isEmpty()) return true;
  const QString now = Trim(Rec_Person.code);
  form.SetPersonMask(0, now);
  Cur_ChartNo = now;
  Msg_Box(QStringLiteral("챠트번호 ") + takenFrom + QStringLiteral("번은 다른 곳에서 먼저 등록되어 챠트번호 ") + now +
              QStringLiteral("번으로 저장합니다."),
          vbInformation, kAskTitle);
  return true;
}

// A patient is stored under its chart number: without one nothing can be saved. Told before any
// check moves the insurance rows; the focus goes to the box with the typed patient kept.
bool ChartNo_Present(PersonForm& form) {
  if (!Trim(form.PersonMask(0)).isEmpty()) return true;
  Msg_Box(Msg_Lines(QStringLiteral("챠트번호가 비어 있습니다.[]챠트번호 칸에 새 챠트번호를 넣고 다시 저장하세요.")), vbExclamation,
          kAskTitle);
  form.ChartBox_FocusKeep();
  return false;
}

}  // namespace

bool Person_SaveChanged(PersonForm& form) {
  if (!form.Record_Changed()) return true;
  form.Person_FromScreen();
  const QString code = Trim(Rec_Person.code);
  if (code.isEmpty() || Trim(Rec_Person.Nm).isEmpty()) return false;
  // A new patient this entry has stored already (a save whose visit then failed) is updated: a
  // second insert would store the same person again under the next number.
  const bool isNew = Is_NewPatient(form) && Trim(form.Person_SavedCode()) != code;
  if (isNew) {
    if (!NewPatient_Save(form)) return false;
    form.Person_SavedCode() = Trim(Rec_Person.code);
  } else {
    const int16_t r = Person_SaveWithSide(code);
    if (r > 0) {
      if (r != 9) Msg_Box(Setting_PersonDb() + kDbCheck);  // 9: the store has told it already
      return false;
    }
  }
  form.Family_ApplyChanges();
  form.Johap_AddNew();
  return true;
}

void Visit_Registration(PersonForm& form) {
  const QString name = Trim(form.PersonText(0));
  if (name.isEmpty()) {
    // nothing to save: the receptionist is shown where the name goes
    form.SetFocusTo(QStringLiteral("PersonText_0"));
    return;
  }
  if (!ChartNo_Present(form)) return;
  if (!PersonName_Check(form) || !ReceptionDate_Check(form, true) || !InsuranceDates_Check(form)) return;
  if (!Newborn_Ask(form)) return;

  const int16_t gb6 = form.PersonCombo(5);
  if (gb6 == 1) {
    Msg_Box(Msg_Lines(QStringLiteral("보훈환자를 선택하셨습니다.[][]보훈 청구는 담당자에게 문의하시기 바랍니다.")), vbOKOnly,
            QStringLiteral("확인"));
    return;
  }
  if ((gb6 == 2 || gb6 == 3) && !SupportProg_Check(form)) return;

  if (Setup_Yes(Setup_Ary(402)) && Is_NewPatient(form)) form.PersonMask_KeyDown(2, vbKeyReturn, 0);  // 접수시 같은 주민번호 체크
  form.SetFocusTo(QStringLiteral("PersonText_0"));
  Do_Events();
  if (!Insurance_Ask(form, QStringLiteral("\r\n그래도 저장 할까요 ?"))) return;
  Class_Correct(form);
  if (!Person_SaveChanged(form)) return;

  const QString date = Date_Box(form);
  const QString id = Trim(form.PersonMask(2));
  M2_Sbrdn.clear();
  if (date.compare(QStringLiteral("20070701")) >= 0 && form.PersonCombo(0) == 2)
    M2_Sbrdn = form.M2_SbrdnType_Read(date, id);
  if (Mid(id, 3, 1) != QStringLiteral("3") && !Setting_EligibilityArsOn() &&
      M2_Sbrdn == QStringLiteral("NULL"))
    Msg_Box(Msg_Lines(QStringLiteral("자격조회 기록이 없습니다 ![][]의료급여 1종 환자의 외래진료시 자격조회 실행후 진료가 진행되어야 "
                                     "수납기록이 올바르게 적용될 수 있습니다.")),
            vbOKOnly, QStringLiteral("확인"));

  const QString chartNo = Trim(form.PersonMask(0));
  // The audit row is written with the visit row, in its transaction; alone when no visit follows.
  const bool visit = Trim(PersonIn_ChartNo).isEmpty() && !chartNo.isEmpty() && !date.isEmpty();
  if (!visit) ListLog_Write(chartNo, date, QStringLiteral("A"));
  if (!Trim(PersonIn_ChartNo).isEmpty()) {
    form.Unload();
    return;
  }
  if (visit) {
    if (Visit_Write(form, 0, date, chartNo, QString(), QStringLiteral("A")) > 0) return;
    const QString last = Str_ReplaceAll(Trim(form.LastYmdPanel()), QStringLiteral("-"), QString());
    if (last.size() == 8 && Is_Numeric(last)) Person_FieldTest(chartNo, QStringLiteral("lastymd"), last, QStringLiteral(">"));
  }

  const bool isNew = Is_NewPatient(form);
  if (!Setup_Yes(Setup_Ary(436)) || isNew ||  // 진료기록부 신환자만 출력
      Trim(Rec_Person.YMD) == Clock_Today().toString(QStringLiteral("yyyyMMdd")))
    form.ChartCover_Print();
  form.List_Search();
  form.PayWait_Search();
  form.WaitList_Notify(QStringLiteral("Ins1"), 0, QString(), 0, 0);
  if (Left(Setting_DisplayBoard(), 1) == QStringLiteral("2")) form.Call_Board(QString());
  if (int(Val(Left(Setting_PatientCard(), 1))) != 0 && isNew &&
      Msg_Box(QStringLiteral("진료카드를 작성하시겠습니까?"), vbOKCancel + vbExclamation) == vbOK)
    form.ComCardWrite_Click();
  const QString s389 = Trim(Setup_Ary(389));  // 접수에서 백신예정일 알림
  if (Setup_YesLead(s389)) VaccDue_Notice(Trim(Cur_ChartNo), name, int(Val(Mid(s389, 4, 1))));
  form.Record_Changed() = false;  // stored: the next entry is no loss
  form.SetFocusTo(QStringLiteral("PersonMask_0"));
}

void Person_SaveOnly(PersonForm& form) {
  if (Trim(form.PersonText(0)).isEmpty()) {
    form.SetFocusTo(QStringLiteral("PersonText_0"));
    return;
  }
  if (!ChartNo_Present(form)) return;
  // a new patient's registration date is the date box
  if (!PersonName_Check(form) || !ReceptionDate_Check(form, false) || !InsuranceDates_Check(form)) return;
  form.SetFocusTo(QStringLiteral("PersonText_0"));
  Do_Events();
  if (!Newborn_Ask(form)) return;
  if (!Insurance_Ask(form, QStringLiteral(" 그래도 저장 합니다."))) return;
  Class_Correct(form);
  const bool saved = Person_SaveChanged(form);
  Do_Events();
  if (!saved) {
    // what was typed stays for another try
    form.ChartBox_FocusKeep();
    return;
  }
  form.Record_Changed() = false;
  form.SetFocusTo(QStringLiteral("PersonMask_0"));
}

void PersonSpread_Change(PersonForm& form, int index, int col, int row) {
  // Every change of the waiting grid, and the first change of any grid after a drag, is the waiting
  // list's after-drag step (WaitList_AfterDrop).
  if (index == 5 || form.Drop_Done()) {
    form.WaitList_AfterDrop();
    return;
  }
  Spread& grid = form.PersonSpread(index);
  if (index == 0) form.Record_Changed() = true;
  grid.SetRow(row);
  grid.SetCol(col);
  const QString text = Trim(grid.Text());
  switch (index) {
    case 0:
      Insurance_Change(form, grid, col, row, text);
      break;
    case 1:
      Family_Change(form, grid, row);
      break;
    case 2:
    case 3:
      Exam_Change(form, index, grid, col, row);
      break;
    case 4:
      Payment_Change(form, grid, col, row);
      break;
    case 6:
      // the desk status typed or toggled by hand (a confirmation writes itself: PayConfirm_Write); a
      // failed save has shown its message naming the file
      Visit_Write(form, 2, Date_Box(form), Trim(grid.GetText(row, 8)), QString());
      break;
    default:
      break;
  }
}

QString SupportProg_Message(int16_t gb6, const QString& ymd, int16_t gb1, int16_t gb3) {
  if (gb6 != 2 && gb6 != 3) return QString();
  const bool rare = gb6 == 2;
  if (ymd.compare(QStringLiteral("20080401")) < 0)
    return rare ? QStringLiteral("진료일자를 확인하세요.[][]희귀난치성 질환자 의료비 지원제도는 2008년 4월 1일 부터 시행됩니다.")
                : QStringLiteral("진료일자를 확인하세요.[][]차상위계층 건강보험 본인부담경감 제도는 2008년 4월 1일 부터 시행됩니다.");
  if (gb1 != 0 && gb1 != 1 && gb1 != 7)
    return rare ? QStringLiteral("보험구분을 확인하세요.[][]희귀난치대상자는 보험에 해당합니다.")
                : QStringLiteral("보험구분을 확인하세요.[][]차상위대상자는 보험에 해당합니다.");
  static const int16_t kRefused[] = {1, 2, 3, 4, 6, 7, 20, 21, 22, 24, 27};
  for (int16_t k : kRefused)
    if (gb3 == k)
      return QStringLiteral("진료구분을 확인하세요.[]") + (rare ? QStringLiteral("희귀난치대상자") : QStringLiteral("차상위대상자")) +
             QStringLiteral("는 아래의 진료구분이 해당될 수 없습니다.[][]01.Block[]02.불임수술[]03.행려[]04.성병[]06.카톨릭공제[]"
                            "07.성인병검진[]20.특례원외처방[]21.희귀질환[]22.정신과외박[]24.본인면제[]27.면제입원원외");
  return QString();
}

bool SupportProg_Check(PersonForm& form) {
  const QString msg = SupportProg_Message(form.PersonCombo(5), Date_Box(form), form.PersonCombo(0), form.PersonCombo(2));
  if (msg.isEmpty()) return true;
  Msg_Box(Msg_Lines(msg), vbOKOnly, QStringLiteral("에러.."));
  return false;
}

bool ReceptionDate_Check(PersonForm& form, bool forVisit) {
  const QString date = Date_Box(form);
  if (date.isEmpty()) return true;
  if (!Ymd_IsDate(date)) {
    Date_Refused(form, QStringLiteral("접수일자(") + date + QStringLiteral(")가 올바른 날짜가 아닙니다.[]접수일자를 확인하세요."),
                 QStringLiteral("PersonMask_1"));
    return false;
  }
  if (!forVisit) return true;
  const QString path = VisitList_Path(Left(date, 4));
  if (!File_Exists(path)) {
    Date_Refused(form, Left(date, 4) + QStringLiteral("년 대기자 자료가 없습니다.[](") + path +
                           QStringLiteral(")[]접수일자를 확인하세요."),
                 QStringLiteral("PersonMask_1"));
    return false;
  }
  return true;
}

bool Recalc_Row(const Spread& grid, int row, bool programmeRun) {
  return Trim(grid.GetText(row, kPayDate)).size() == 10 && Trim(grid.GetText(row, kPayCheck)) == QStringLiteral("1") &&
         (Trim(grid.GetText(row, kPayGb1)) == QStringLiteral("0") || programmeRun);
}

std::vector<int> Recalc_Rows(const Spread& grid, bool programmeRun) {
  std::vector<int> rows;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    if (Trim(grid.GetText(r, kPayDate)).isEmpty()) break;
    if (Recalc_Row(grid, r, programmeRun)) rows.push_back(r);
  }
  return rows;
}

}  // namespace qel
