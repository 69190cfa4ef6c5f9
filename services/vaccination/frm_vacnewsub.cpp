/*
 * Edits one dose of a patient's vaccination. The opener sets cCol and cRow and calls Form_Load,
 * which fills the boxes and the eight-row grid from the calling window's schedule, vacc.ini and a
 * stored ttpreven row. On confirming, a dose without a product code goes to the schedule grid
 * alone, while one with a code is first saved jointly as registry row and schedule row. Deleting
 * uses a joint call as well. A change that succeeds ends in Schedule_Done, which informs the
 * calling window and closes this one.
 */
#include "services/vaccination/frm_vacnewsub.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/person_store.h"
#include "services/vaccination/frm_vaclotno.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/vac_entry.h"
#include "core/vac_memo.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"
#include "core/setting_names.h"

namespace qel {

namespace {
const QString kVacSubIni = QStringLiteral("vacc.ini");
const QString kVacSubCaption = QStringLiteral("확인");
}  // namespace

frmvacnewsub::frmvacnewsub(frmvacnew* caller) : QDialog(caller), w_(caller) {
  setObjectName(QStringLiteral("frmvacnewsub"));
  setWindowTitle(QStringLiteral("Qel_Vaccine"));
  auto* lay = new QGridLayout(this);
  const char* labels[3] = {"접종코드", "백신코드", "제조번호"};
  // Pointers to the members themselves, so that the loop can assign each new box to its member.
  QLineEdit** boxes[3] = {&txtJcode, &txtVacode, &txtLotno};
  const char* names[3] = {"txtJcode", "txtVacode", "txtLotno"};
  for (int i = 0; i < 3; ++i) {
    lay->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
    *boxes[i] = new QLineEdit(this);
    (*boxes[i])->setObjectName(QLatin1String(names[i]));
    // The lot box spans one column instead of three, which leaves columns 2 and 3 to the two lot
    // buttons.
    lay->addWidget(*boxes[i], i, 1, 1, i == 2 ? 1 : 3);
  }
  // The kind code sits in this box's "tag" property; typed text would no longer agree with it.
  txtJcode->setReadOnly(true);
  cmdLotno = new QPushButton(QStringLiteral("..."), this);
  cmdLotno->setObjectName(QStringLiteral("cmdLotno"));
  cmdLotno->setAutoDefault(false);
  lay->addWidget(cmdLotno, 2, 2);
  cmdLotnoLocal = new QPushButton(QStringLiteral("검색"), this);
  cmdLotnoLocal->setObjectName(QStringLiteral("cmdLotnoLocal"));
  cmdLotnoLocal->setAutoDefault(false);
  lay->addWidget(cmdLotnoLocal, 2, 3);

  spv = new Spread(8, 2, this);
  spv->setObjectName(QStringLiteral("spv"));
  spv->SetText(0, 1, QStringLiteral("항목"));
  spv->SetText(0, 2, QStringLiteral("내용"));
  // The other methods address these rows by number, for example Value(1) for the date, Value(4)
  // for the site and Value(5) for the volume, so a new order here has to be carried through there.
  const char* rows[8] = {"접종일자", "접종차수", "접종방법", "접종부위", "접종용량", "예진의사", "접종자명", "청구구분"};
  for (int r = 1; r <= 8; ++r) spv->SetText(r, 1, QString::fromUtf8(rows[r - 1]));
  // Row -1 addresses the whole column, so all the labels are locked and coloured in one go.
  spv->SetRow(-1);
  spv->SetCol(1);
  spv->SetLock(true);
  spv->SetBackColor(vbButtonFace);
  spv->SetColWidth(1, 10);
  spv->SetColWidth(2, 26);
  spvView = new SpreadView(spv, this);
  spvView->setObjectName(QStringLiteral("spvView"));
  lay->addWidget(spvView, 3, 0, 1, 4);

  SSCommand1 = new QPushButton(QStringLiteral("확인"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand2 = new QPushButton(QStringLiteral("취소"), this);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  SSCommand3 = new QPushButton(QStringLiteral("삭제"), this);
  SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Placed as confirm, delete, cancel, which is not the order of the member numbers.
  for (QPushButton* b : {SSCommand1, SSCommand3, SSCommand2}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  lay->addLayout(buttons, 4, 0, 1, 4);
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  connect(cmdLotno, &QPushButton::clicked, this, [this] { cmdLotno_Click(); });
  connect(cmdLotnoLocal, &QPushButton::clicked, this, [this] { cmdLotnoLocal_Click(); });
  resize(420, 380);
}

QString frmvacnewsub::KindCode() const { return Trim(txtJcode->property("tag").toString()); }

// Loading, saving and deleting all take the key from here and so reach the same row. cRow indexes
// both VacSpread[3] and VacSpread[0], so the two grids must list the vaccines in the same row
// order.
QString frmvacnewsub::RegistryKey() const {
  return TPreven_Key(w_->ChtNoPanel->text(), w_->VacSpread[3]->GetText(cRow, VacSetupCol_Key), Dose());
}

QString frmvacnewsub::Value(int row) const { return spv->GetText(row, 2); }

// SetRow and SetCol choose the cell that the following setters act on, and that choice stays
// behind after the call.
void frmvacnewsub::Row_Lock(int row, bool lock) {
  spv->SetRow(row);
  spv->SetCol(2);
  spv->SetLock(lock);
  spv->SetForeColor(lock ? Rgb(128, 128, 128) : vbWindowText);
}

// The entries in tabList are separated by tabs; pick counts from 0, and -1 picks none.
void frmvacnewsub::Row_Choices(int row, const QString& tabList, int pick) {
  spv->SetRow(row);
  spv->SetCol(2);
  spv->SetCellType(CellType::ComboBox);
  spv->SetTypeComboBoxList(tabList);
  spv->SetTypeComboBoxCurSel(pick);
}

// Needs cCol and cRow set beforehand, because the dose number comes from the column: 4 / 2 - 1 is
// dose 1, and 6 / 2 - 1 is dose 2. Stored values are filled in last, over the defaults.
void frmvacnewsub::Form_Load() {
  Form_CenterOn(w_, this);
  Form_DualOffset(this);
  for (QPushButton* b : {SSCommand1, SSCommand2, SSCommand3}) b->setEnabled(true);
  // Starts with each row open; the branches below lock what may not be edited.
  for (int r = 1; r <= 8; ++r) Row_Lock(r, false);
  spv->SetActiveCell(1, 2);

  Spread& sched = *w_->VacSpread[0];
  const QString setupKey = Trim(w_->VacSpread[3]->GetText(cRow, VacSetupCol_Key));
  txtJcode->setText(sched.GetText(cRow, VacSetupCol_Kind));
  // Mid counts from 1, so this drops the two-digit number and its dot: "01.0901" gives "0901".
  txtJcode->setProperty("tag", Trim(Mid(sched.GetText(cRow, VacSetupCol_KindCode), 4)));
  txtVacode->setText(sched.GetText(cRow, VacSetupCol_Vacode));
  txtLotno->setText(sched.GetText(cRow, VacSetupCol_Lotno));
  // A vaccine with a kind text gets the registry's lists; one without is kept as a local dose.
  const bool registryKind = !Trim(txtJcode->text()).isEmpty();
  if (registryKind) {
    // the product and lot used last for this vaccine; the set-up's own when none was used yet
    const QString code = Ini_Get(kVacSubIni, QStringLiteral("백신코드"), setupKey, QString());
    const QString lot = Ini_Get(kVacSubIni, QStringLiteral("제조번호"), setupKey, QString());
    if (!code.isEmpty()) txtVacode->setText(code);
    if (!lot.isEmpty()) txtLotno->setText(lot);
    spv->SetText(7, 2, Ini_Get(kVacSubIni, QStringLiteral("예방접종"), QStringLiteral("접종자명"), QString()));
    // The lists must exist before the stored row is read, since the stored dose is shown by
    // picking an entry of the list in row 2.
    Entry_RegistryLists();
  }

  bool found = false;
  if (auto db = VaccDb_Open(false)) {
    Query q(*db, QStringLiteral("SELECT * FROM ttpreven WHERE Key = ?"));
    q.Bind(1, RegistryKey());
    if (q.Ok() && q.Next()) {
      found = true;
      auto col = [&q](const char* name) { return Trim(q.Value(QLatin1String(name)).toString()); };
      const QString vcode = col("vcode");
      // The number shown is the kind's position in pckind ordered by vcncod: a match on the third
      // row gives "03." and its name. Without a match the text taken from the schedule stays.
      Query k(*db, QStringLiteral("SELECT vcncod, vcnnam FROM pckind ORDER BY vcncod"));
      int p = 0;
      while (k.Ok() && k.Next()) {
        ++p;
        if (Trim(k.Value(0).toString()) == vcode) {
          txtJcode->setText(QString::number(p).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + Trim(k.Value(1).toString()));
          txtJcode->setProperty("tag", vcode);
          break;
        }
      }
      txtVacode->setText(VacEntry_ShownText(col("Vacode"), col("VANAME")));
      txtLotno->setText(VacEntry_ShownText(col("Lotno"), col("VENDORNAME")));
      spv->SetText(1, 2, Vac_ShowDate(col("vdate")));
      spv->SetRow(2);
      spv->SetCol(2);
      // vkind counts from 1 and the list from 0, so "2" picks entry 1; a blank value becomes -1.
      spv->SetTypeComboBoxCurSel(int(Val(col("vkind"))) - 1);
      spv->SetText(3, 2, col("amethod"));
      spv->SetText(4, 2, col("apart"));
      // The unit is added for display; on saving, VacEntry_Volume turns the text back into the
      // stored volume.
      spv->SetText(5, 2, col("volumn") + VacEntry_Unit(vcode));
      spv->SetText(6, 2, col("Doctor_Name"));
      spv->SetText(7, 2, col("aname"));
      spv->SetText(8, 2, col("billyon").toUpper() == QLatin1String("1") ? QStringLiteral("청구") : QStringLiteral("청구안함"));
      // A dose already sent to the registry can be viewed but not saved again. Deleting stays
      // possible, with a warning of its own.
      registered_ = col("sendyn") == QLatin1String("Y");
      if (registered_) {
        for (int r = 1; r <= 8; ++r) Row_Lock(r, true);
        SSCommand1->setEnabled(false);
      }
    }
  }
  if (!found) {
    if (!registryKind) {
      Entry_LocalDefaults();
    } else {
      // a new dose of a registry vaccine keeps the registry's lists open; the planned date comes first
      const QString planned = Trim(sched.GetText(cRow, VacCol_Date(Dose())));
      // Replaces today's date, which Entry_RegistryLists has put in.
      if (!planned.isEmpty()) spv->SetText(1, 2, planned);
    }
  }
}

// Without registry data only the date and the site can be edited, so the other six rows are
// locked.
void frmvacnewsub::Entry_LocalDefaults() {
  Spread& sched = *w_->VacSpread[0];
  spv->SetText(1, 2, sched.GetText(cRow, VacCol_Date(Dose())));
  for (int r : {2, 3, 5, 6, 7, 8}) Row_Lock(r, true);
  QStringList states = Vac_FixedStates();
  const QStringList memo = VacMemo_Lines();
  for (int i = 0; i < memo.size(); ++i) {
    const int comma = memo[i].indexOf(QLatin1Char(','));
    // Memo lines are numbered on from 4 and cut at the first comma: a first line "abc,def" becomes
    // "4.abc".
    states << QString::number(i + 4) + QLatin1Char('.') + (comma < 0 ? memo[i] : memo[i].left(comma));
  }
  Row_Choices(4, states.join(QLatin1Char('\t')), 0);
  const QString state = Trim(sched.GetText(cRow, VacCol_State(Dose())));
  // Has to follow Row_Choices, which picks the first entry.
  if (!state.isEmpty()) spv->SetText(4, 2, state);
  if (Trim(Value(1)).isEmpty()) spv->SetText(1, 2, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
  spv->SetActiveCell(1, 2);
}

// Runs at load and again after a lot was found. The second run puts the lists back to their
// default picks, while a date already entered is kept.
void frmvacnewsub::Entry_RegistryLists() {
  const QString k = KindCode();
  const QString doses = Vac_CodeList(VacCodeTable::DoseNames, k);
  // Tabs separate the entries, so there is one more entry than tabs; an empty list has to be told
  // apart, as it would count as one.
  const int count = doses.isEmpty() ? 0 : int(doses.count(QLatin1Char('\t'))) + 1;
  // A dose beyond the list falls on its last entry: dose 5 with 3 entries gives index 2. An empty
  // list gives -1.
  Row_Choices(2, doses, count == 0 ? -1 : std::min(Dose(), count) - 1);
  Row_Lock(2, false);
  Row_Choices(3, Vac_CodeList(VacCodeTable::Methods, k), 0);
  Row_Lock(3, false);
  Row_Choices(4, Vac_CodeList(VacCodeTable::Sites, k), 0);
  Row_Lock(4, false);
  Row_Choices(5, Vac_CodeList(VacCodeTable::Volumes, k), 0);
  spv->SetText(6, 2, Setting_DirectorName());
  // A kind that cannot be claimed offers only the unbilled choice.
  Row_Choices(8, VacKind_Claimable(k) ? QStringLiteral("청구\t청구안함") : QStringLiteral("청구안함"), 0);
  if (Trim(Value(1)).isEmpty()) spv->SetText(1, 2, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
  spv->SetActiveCell(1, 2);
}

// Which cell gets the date is decided by comparing with cCol, so cCol must be the dose's date
// column. Passing empty texts clears the dose.
void frmvacnewsub::Dose_ToSchedule(const QString& date, const QString& state, uint32_t color) {
  Spread& sched = *w_->VacSpread[0];
  for (int c : {VacCol_Date(Dose()), VacCol_State(Dose())}) {
    sched.SetText(cRow, c, c == cCol ? date : state);
    sched.SetRow(cRow);
    sched.SetCol(c);
    sched.SetBackColor(color);
  }
}

// Call this after the grid cells hold their new values: the calling window is told only the
// position of the change, not the text.
void frmvacnewsub::Schedule_Done() {
  w_->VacSpread_Change(0, cCol, cRow);
  w_->NextVaccine(cCol, cRow);
  accept();
}

// All checks come before the first write, so a refused entry leaves the schedule and the database
// as they were and this window open.
void frmvacnewsub::SSCommand1_Click() {
  QString vdate;
  // The date may convert without error and still be empty, hence the second test.
  if (!Vac_DateToYmd(Value(1), &vdate) || vdate.isEmpty()) {
    Msg_Box(QStringLiteral("접종일자를 바르게 입력하세요.\r\n(예: 2024-03-05)"), vbInformation, kVacSubCaption);
    return;
  }
  const QString date = Vac_ShowDate(vdate);
  // a registry row is a dose given, and so is a local dose with a site; a later day is a plan, which
  // the schedule keeps as it is
  const bool given = !Trim(txtVacode->text()).isEmpty() || Vac_DoseDone(Value(4));
  // Today itself is accepted: on 2024-03-05 a given dose dated 20240305 passes and 20240306 is
  // refused.
  if (given && QDate::fromString(vdate, QStringLiteral("yyyyMMdd")) > Clock_Today()) {
    Msg_Box(Vac_FutureDoseText(Dose(), vdate), vbInformation, kVacSubCaption);
    spv->SetActiveCell(1, 2);
    return;
  }
  const QString chartNo = Trim(w_->ChtNoPanel->text());
  // No product code means no ttpreven row: the grid cells are set and the calling window takes
  // over.
  if (Trim(txtVacode->text()).isEmpty()) {
    Dose_ToSchedule(date, Value(4), Vac_PlainColor(Dose()));
    Schedule_Done();
    return;
  }

  TPrevenRow row;
  if (!VacEntry_Volume(Value(5), &row.volumn)) {
    Msg_Box(QStringLiteral("접종용량을 숫자로 선택하세요."), vbInformation, kVacSubCaption);
    return;
  }
  // The box may read "lot - maker"; only the lot part is stored and held to the length limit.
  row.Lotno = VacEntry_CodePart(txtLotno->text());
  if (row.Lotno.isEmpty() || row.Lotno.size() > VacLot_MaxLen) {
    Msg_Box(QStringLiteral("제조번호를 확인하세요.\r\n(1 ~ %1 자)").arg(VacLot_MaxLen), vbInformation, kVacSubCaption);
    return;
  }
  if (chartNo.isEmpty()) {
    Msg_Box(QStringLiteral("챠트번호가 없어 접종을 저장할 수 없습니다."), vbInformation, kVacSubCaption);
    return;
  }
  // Fills the global Rec_Person, which the identity check and several fields of the row read
  // below.
  Find_Data(17, chartNo, Person_DbPath(), 1);
  const VacEntryIds ids = VacEntry_Derive(Rec_Person.Id, Rec_Person.Pid);
  if (ids.refusal != 0) {
    Msg_Box(VacEntry_RefusalText(ids.refusal), vbInformation, kVacSubCaption);
    return;
  }
  const QString setupKey = Trim(w_->VacSpread[3]->GetText(cRow, VacSetupCol_Key));
  row.Key = RegistryKey();
  row.code = chartNo;
  row.Mycode = Trim(Mid(setupKey, 4));
  row.vcode = Trim(Mid(w_->VacSpread[3]->GetText(cRow, VacSetupCol_KindCode), 4));
  row.vdate = vdate;
  row.vkind = QString::number(Dose());
  row.Vacode = VacEntry_CodePart(txtVacode->text());
  row.aname = Trim(Value(7));
  row.amethod = Value(3);
  row.apart = Value(4);
  row.plno = Trim(Rec_Person.Post);
  row.pperid = ids.pperid;
  row.hperid = Trim(Rec_Person.Pid);
  // Age is taken at the day of the dose, not today, and split at the dot: "3.7" gives p_age 3 and
  // p_month 7. Without a dot p_month stays empty. The age is left out when there is no resident
  // number.
  if (!Trim(row.pperid).isEmpty()) {
    QString at = date;
    int32_t days = 0;
    const QString age = Age_Text(at, row.pperid, 0, days);
    const int dot = age.indexOf(QLatin1Char('.'));
    row.p_age = dot < 0 ? age : age.left(dot);
    row.p_month = dot < 0 ? QString() : age.mid(dot + 1);
    row.withAge = true;
  }
  // The reverse of the mapping in Form_Load; any text but the exact billed choice is stored as
  // "0".
  row.billyon = Value(8) == QStringLiteral("청구") ? QStringLiteral("1") : QStringLiteral("0");
  row.write_id = Trim(Str_MidByte(Setting_ClinicName(), 1, 10));
  row.Doctor_Name = Setting_DirectorName();
  row.hospi_name = QStringLiteral("타르보");
  row.babygubun = ids.babygubun;
  // Boxes that show bare codes carry no names, so the name fields are filled only when at least
  // one box has a " - " part.
  if (txtVacode->text().contains(QLatin1String(" - ")) || txtLotno->text().contains(QLatin1String(" - "))) {
    row.withNames = true;
    row.VANAME = VacEntry_NamePart(txtVacode->text());
    row.VENDORNAME = VacEntry_NamePart(txtLotno->text());
  }
  row.write_gcode = Setting_InstitutionNo();

  // the registry row and the patient's schedule row are written together or not at all
  Spread& sched = *w_->VacSpread[0];
  // The old cells are kept because the grid is changed before the save is known to succeed. One
  // colour is enough, as Dose_ToSchedule paints the date and state cells alike.
  const int dc = VacCol_Date(Dose()), sc = VacCol_State(Dose());
  const QString oldDate = sched.GetText(cRow, dc), oldState = sched.GetText(cRow, sc);
  const VbColor oldColor = sched.Format(cRow, dc).backColor;
  Dose_ToSchedule(date, Value(4), VacColor_Entered);
  // Works from the grid row, which must therefore already show the new dose.
  const QString listKey = VacList_Fill(sched, cRow, chartNo);
  if (VacEntry_SaveJoint(row, listKey) != 0) {
    // The save failed, so the grid goes back to what is still stored.
    sched.SetText(cRow, dc, oldDate);
    sched.SetText(cRow, sc, oldState);
    for (int c : {dc, sc}) {
      sched.SetRow(cRow);
      sched.SetCol(c);
      sched.SetBackColor(oldColor);
    }
    Msg_Box(QStringLiteral("접종을 저장하지 못했습니다.\r\n예방접종 등록자료와 접종일정 모두 저장되지 않았습니다."), vbExclamation,
            kVacSubCaption);
    return;
  }
  // Remembered only after a successful save, as Form_Load offers these values for the next dose.
  // Product and lot are kept per vaccine, the name of the person vaccinating once for all of them.
  Ini_Put(kVacSubIni, QStringLiteral("백신코드"), setupKey, row.Vacode);
  Ini_Put(kVacSubIni, QStringLiteral("제조번호"), setupKey, row.Lotno);
  Ini_Put(kVacSubIni, QStringLiteral("예방접종"), QStringLiteral("접종자명"), row.aname);
  Schedule_Done();
}

void frmvacnewsub::SSCommand2_Click() { reject(); }

void frmvacnewsub::SSCommand3_Click() {
  // Only a registered dose asks first, with "no" as the default button, since the registry's own
  // record is not removed from here.
  if (registered_ &&
      Msg_Box(QStringLiteral("이 접종은 이미 국가예방접종시스템에 등록되어 있습니다.\r\n"
                             "삭제하면 이 컴퓨터에서만 지워지며, 등록시스템의 기록은 그대로 남습니다.\r\n\r\n삭제할까요?"),
              vbYesNo + vbQuestion + vbDefaultButton2, kVacSubCaption) != vbYes)
    return;
  const QString chartNo = Trim(w_->ChtNoPanel->text());
  const QString setupKey = Trim(w_->VacSpread[3]->GetText(cRow, VacSetupCol_Key));
  // both rows go or neither: a registry row left without its schedule (or the reverse) would be
  // sent or shown as a dose that was deleted
  if (VacEntry_DeleteJoint(RegistryKey(), chartNo + QLatin1Char('^') + setupKey) != 0) {
    Msg_Box(QStringLiteral("접종을 삭제하지 못했습니다.\r\n예방접종 등록자료와 접종일정 모두 그대로입니다."), vbExclamation,
            kVacSubCaption);
    return;
  }
  // Reached only when both rows are gone, so the grid does not lose a dose that is still stored.
  Dose_ToSchedule(QString(), QString(), Vac_PlainColor(Dose()));
  Schedule_Done();
}

// Runs after either lot window, whatever way it was closed. Cutting the boxes to their code parts
// first lets it run repeatedly on text that already carries names. Without a match in tlotno_s the
// boxes and lists stay as they are.
void frmvacnewsub::Lot_Taken() {
  const QString code = VacEntry_CodePart(txtVacode->text()), lot = VacEntry_CodePart(txtLotno->text());
  if (auto db = VaccDb_Open(false)) {
    Query q(*db, QStringLiteral("SELECT VANAME, VENDORNAME FROM tlotno_s WHERE Vacode = ? AND Lotno = ?"));
    q.Bind(1, code);
    q.Bind(2, lot);
    if (q.Ok() && q.Next()) {
      txtVacode->setText(VacEntry_ShownText(code, Trim(q.Value(0).toString())));
      txtLotno->setText(VacEntry_ShownText(lot, Trim(q.Value(1).toString())));
      Entry_RegistryLists();
    }
  }
  // The entry goes on in the grid, whether or not the lot was found.
  spvView->setFocus();
}

// The lot window receives the two boxes themselves, so Lot_Taken reads the result from them and
// not from a return value.
void frmvacnewsub::cmdLotno_Click() {
  frmvaclotnoWeb lots(w_, txtVacode, txtLotno, this);
  Show_Modal(&lots);
  Lot_Taken();
}

// Takes the same path as cmdLotno_Click, with the window of stored lots in place of the registry's
// page.
void frmvacnewsub::cmdLotnoLocal_Click() {
  frmvaclotno lots(w_, txtVacode, txtLotno, this);
  Show_Modal(&lots);
  Lot_Taken();
}

}  // namespace qel
