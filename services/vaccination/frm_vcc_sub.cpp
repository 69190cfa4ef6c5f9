#include "services/vaccination/frm_vcc_sub.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/choice_dialogs.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/records/claim_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_paste.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "services/vaccination/frm_vaccode_find.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_fields.h"
#include "services/vaccination/vacc_patient.h"
#include "services/vaccination/vacc_web.h"
#include "services/web_browser.h"
#include "core/setting_names.h"

namespace qel {

namespace {
const QString kVccRegister = QStringLiteral("예방접종등록");
const QString kVccCaptions[2] = {QStringLiteral("이상반응신고"), QStringLiteral("전염병신고")};
const QString kVccHeader = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");

// A date of the registry's answer: a day as yyyymmdd.
bool VccSub_IsDay(const QString& v) {
  if (v.size() != 8) return false;
  for (QChar c : v)
    if (!c.isDigit() || c.unicode() > '9') return false;
  return QDate::fromString(v, QStringLiteral("yyyyMMdd")).isValid();
}

// A dose number of the schedule: 1 to 15, digits only.
bool VccSub_IsDose(const QString& v) {
  if (v.isEmpty() || v.size() > 2) return false;
  for (QChar c : v)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  const int n = v.toInt();
  return n >= 1 && n <= 15;
}

// The registry's answer refused: nothing of it is stored or entered.
void VccSub_Refuse(const QString& field, const QString& value, const QString& why) {
  Msg_Box(QStringLiteral("예방접종등록 응답을 저장하지 않았습니다.\n") + field + QStringLiteral(" '") + value +
              QStringLiteral("' : ") + why,
          vbExclamation);
}

// A field of the answer breaks its layout: nothing of the answer is stored or entered.
void VccSub_Damaged(const QString& damage) {
  Msg_Box(QStringLiteral("예방접종등록 응답을 저장하지 않았습니다.\n") + damage +
              QStringLiteral("\n\n이 환자의 기록과 챠트에는 아무것도 넣지 않았습니다.\n등록시스템에서 다시 조회하세요."),
          vbExclamation, QStringLiteral("확인"));
}

// A file the answer needs could not be opened, read or written: nothing of the answer is kept, and the
// user learns which file, so that the registration is not taken for stored.
void VccSub_FileFailed(const QString& path, const DbError& e) {
  QString why = e.text;
  if (e.IsLock()) why = QStringLiteral("다른 컴퓨터에서 사용 중입니다. ") + why;
  Msg_Box(QStringLiteral("예방접종등록 응답을 저장하지 않았습니다.\n데이타베이스 : ") + path +
              QStringLiteral("\n오류설명 : ") + why +
              QStringLiteral("\n\n데이타베이스 확인 후 등록시스템에서 다시 조회하세요."),
          vbExclamation, QStringLiteral("확인"));
}

// The answer a message about the chart's order codes names: "(백신 0901, 접종일자 2024-03-05, 1차".
QString VccSub_AnswerNamed(const QString& vcode, const QString& vdate, const QString& dose) {
  return QStringLiteral("(백신 ") + vcode + QStringLiteral(", 접종일자 ") + Vac_ShowDate(vdate) + QStringLiteral(", ") +
         dose + QStringLiteral("차");
}

// The answer is stored, but its order code could not be entered on the chart: the clerk is told what
// was stored and which code to enter by hand.
void VccSub_NotEntered(const QString& answer, const VacPasteResult& pasted) {
  Msg_Box(QStringLiteral("예방접종등록 응답을 저장했습니다. ") + answer + QStringLiteral(")\n그러나 처방코드 ") +
              Josa(pasted.missed.join(QStringLiteral(", ")), QStringLiteral("을/를")) + QStringLiteral(" 챠트에 입력하지 못했습니다.\n(") +
              pasted.why + QStringLiteral(")\n\n챠트의 처방란에 직접 입력하세요."),
          vbExclamation, QStringLiteral("확인"));
}

// The registry's deletion is stored, but an order code of it could not be taken off the chart: the
// clerk is told what was done and which code to remove by hand.
void VccSub_NotRemoved(const QString& answer, const QStringList& removed, const QStringList& left, const QString& why) {
  const QString comma = QStringLiteral(", ");
  Msg_Box(QStringLiteral("예방접종등록 삭제 응답을 반영했습니다. ") + answer + QStringLiteral(" 접종기록을 지웠습니다.)\n") +
              (removed.isEmpty() ? QString()
                                 : QStringLiteral("처방코드 ") + Josa(removed.join(comma), QStringLiteral("은/는")) +
                                       QStringLiteral(" 챠트에서 지웠습니다.\n")) +
              QStringLiteral("그러나 처방코드 ") + Josa(left.join(comma), QStringLiteral("을/를")) +
              QStringLiteral(" 챠트에서 지우지 못했습니다.\n(") + why +
              QStringLiteral(")\n\n챠트의 처방란에서 직접 지우세요."),
          vbExclamation, QStringLiteral("확인"));
}

// A correction moved the dose to another day, but its order code could not be taken off the old day's
// chart: the clerk is told which code to remove from which day.
void VccSub_NotMoved(const QString& answer, const QString& oldDate, const QString& code, const QString& why) {
  Msg_Box(QStringLiteral("예방접종등록 수정 응답을 저장했습니다. ") + answer + QStringLiteral(", 이전 접종일자 ") +
              Vac_ShowDate(oldDate) + QStringLiteral(")\n그러나 처방코드 ") + Josa(code, QStringLiteral("을/를")) +
              QStringLiteral(" 이전 접종일자의 챠트에서 지우지 못했습니다.\n(") + why +
              QStringLiteral(")\n\n챠트의 처방란에서 직접 지우세요."),
          vbExclamation, QStringLiteral("확인"));
}

// A number of 7 characters (a newborn's, the birth date and sex only) tells the child only with the
// guardian's number and the birth order beside it.
bool VccSub_SamePerson(const QStringList& it, const TPatientRecord& p) {
  const QString id = Trim(it.value(1));
  if (id.isEmpty() || id != Trim(p.pperid)) return false;
  if (id.size() == 13) return true;
  auto order = [](const QString& b) { return Trim(b).isEmpty() ? QStringLiteral("1") : Trim(b); };
  return Trim(it.value(3)) == Trim(p.hperid) && order(it.value(2)) == order(p.babygubun);
}

// How the message names a person: the number, and the guardian's and the birth order beside a short one.
QString VccSub_PersonText(const QString& pperid, const QString& baby, const QString& hperid) {
  const QString id = Trim(pperid);
  QString t = QStringLiteral("주민번호 ") + (id.isEmpty() ? QStringLiteral("없음") : id);
  if (!id.isEmpty() && id.size() != 13)
    t += QStringLiteral(", 보호자 ") + (Trim(hperid).isEmpty() ? QStringLiteral("없음") : Trim(hperid)) +
         QStringLiteral(", 자녀구분 ") + (Trim(baby).isEmpty() ? QStringLiteral("1") : Trim(baby));
  return t;
}

}  // namespace

QStringList VccSub_Split(const QString& text, const QString& separator) {
  QStringList parts = text.split(separator);
  while (parts.size() > 51) parts.removeLast();
  return parts;
}

int VacPart_Pos(const QString& vcode, const QString& site) {
  auto db = VaccDb_Open(false);
  if (!db) return 1;
  Query q(*db, QStringLiteral("SELECT VCNPRTCOD FROM PCINJCCANNPART WHERE trim(VCNCOD) = ? ORDER BY STTAGE, rowid"));
  q.Bind(1, Trim(vcode));
  int n = 0;
  while (q.Ok() && q.Next()) {
    ++n;
    if (Trim(q.Value(0).toString()) == Trim(site)) return n;
  }
  return n == 0 ? 1 : n;
}

frmVccSub::frmVccSub(QWidget* caller) : QDialog(caller), frm(caller) {
  setObjectName(QStringLiteral("frmVccSub"));
  setWindowTitle(QStringLiteral(" 예방접종등록 및 이상반응, 전염병신고 프로그램"));
  auto* top = new QGridLayout(this);
  auto* strip = new QGridLayout;
  auto box = [this, strip](QLineEdit** edit, const char* name, const char* label, int row, int col) {
    strip->addWidget(new QLabel(QString::fromUtf8(label), this), row, col * 2);
    *edit = new QLineEdit(this);
    (*edit)->setObjectName(QLatin1String(name));
    strip->addWidget(*edit, row, col * 2 + 1);
  };
  box(&txtPNAME, "txtPNAME", "피접종자성명", 0, 0);
  box(&txtPPERID, "txtPPERID", "주민번호", 0, 1);
  box(&txtBABYGUBUN, "txtBABYGUBUN", "자녀구분", 0, 2);
  box(&txtPLNO, "txtPLNO", "우편번호", 0, 3);
  box(&txtPADD, "txtPADD", "주소", 0, 4);
  box(&txtHNAME, "txtHNAME", "보호자성명", 1, 0);
  box(&txtHPERID, "txtHPERID", "주민번호", 1, 1);
  box(&txtRELA, "txtRELA", "관계", 1, 2);
  box(&txtPADDDE, "txtPADDDE", "상세주소", 1, 4);
  box(&txtPTELNO, "txtPTELNO", "전화번호", 2, 0);
  box(&txtMPHONE, "txtMPHONE", "H.P", 2, 1);
  box(&txtEMAIL, "txtEMAIL", "E-mail", 2, 2);
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(kVccCaptions[i], this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    cmdExecute[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(cmdExecute[size_t(i)]);
    connect(cmdExecute[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdExecute_MouseUp(i, 1); });
  }
  cmdClose = new QPushButton(QStringLiteral("종료"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setAutoDefault(false);
  buttons->addWidget(cmdClose);
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
  strip->addLayout(buttons, 2, 6, 1, 4);
  top->addLayout(strip, 0, 0);
  WebBrowser1 = new WebBrowser(VaccWeb_MakePage(), this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  top->addWidget(WebBrowser1, 1, 0);
  top->setRowStretch(1, 1);
  connect(&WebBrowser1->Page(), &WebPage::PageComplete, this, [this](bool) { Page_Complete(); });
  resize(1024, 768);
  move(0, 0);
  Form_DualOffset(this);
}

void frmVccSub::Patient_Show(const TPatientRecord& r) {
  txtPNAME->setText(r.pname);
  txtPPERID->setText(r.pperid);
  txtBABYGUBUN->setText(r.babygubun);
  txtRELA->setText(r.rela);
  txtHNAME->setText(r.hname);
  txtHPERID->setText(r.hperid);
  txtPTELNO->setText(r.ptelno1 + r.ptelno2 + r.ptelno3);
  txtMPHONE->setText(r.mphone1 + r.mphone2 + r.mphone3);
  txtEMAIL->setText(r.email);
  txtPLNO->setText(r.plno);
  txtPADD->setText(r.padd1);
  txtPADDDE->setText(r.padd3);
}

bool frmVccSub::Registration() const {
  return cmdExecute[0]->text() == kVccCaptions[0] && cmdExecute[1]->text() == kVccCaptions[1];
}

bool frmVccSub::Chart_Workstation() const { return Run_Part == QStringLiteral("진료"); }

QString frmVccSub::Caller_ChartNo() const {
  if (!frm) return QString();
  const auto* box = frm->findChild<MaskEdBox*>(Chart_Workstation() ? QStringLiteral("ChtMask_0") : QStringLiteral("PersonMask_0"));
  return box ? Trim(box->Text()) : QString();
}

bool frmVccSub::Answer_OfPatient(const QStringList& it, const QString& chart) {
  const QString caller = Caller_ChartNo();
  QString why;
  if (chart.isEmpty() || chart != caller) {
    why = QStringLiteral("이 창을 연 화면의 환자(챠트번호 ") + (caller.isEmpty() ? QStringLiteral("없음") : caller) +
          QStringLiteral(")와 등록 중인 환자(챠트번호 ") + (chart.isEmpty() ? QStringLiteral("없음") : chart) +
          QStringLiteral(")가 다릅니다.");
  } else if (!VccSub_SamePerson(it, Rec_TPatient)) {
    why = QStringLiteral("응답의 피접종자(") + VccSub_PersonText(it.value(1), it.value(2), it.value(3)) +
          QStringLiteral(")는 이 창의 환자 ") + Trim(Rec_TPatient.pname) + QStringLiteral("(챠트번호 ") + chart +
          QStringLiteral(", ") + VccSub_PersonText(Rec_TPatient.pperid, Rec_TPatient.babygubun, Rec_TPatient.hperid) +
          QStringLiteral(")가 아닙니다.");
  } else {
    return true;
  }
  // the patient and the vaccination answer of one page name the same person: told once
  if (!personTold_.contains(why)) {
    personTold_ << why;
    Msg_Box(QStringLiteral("예방접종등록 응답을 저장하지 않았습니다.\n") + why +
                QStringLiteral("\n\n이 환자의 기록과 챠트에는 아무것도 넣지 않았습니다.\n등록시스템에서 이 환자를 다시 조회하세요."),
            vbExclamation, QStringLiteral("확인"));
  }
  return false;
}

void frmVccSub::Page_Complete() {
  personTold_.clear();
  WebPage& page = WebBrowser1->Page();
  const QUrl url = page.Url();
  // a page of any other site gets neither the login nor a say in the local tables
  if (!VaccWeb_OnServer(url, VaccServer::Register) && !VaccWeb_OnServer(url, VaccServer::Report)) return;
  const VaccLoginForm& f = Registration() ? VaccLogin_Register : VaccLogin_Report;
  if (page.FindElement(f.form) || page.FindElement(f.id)) {
    if (!loginSent_) PwdInput();
  } else {
    loginSent_ = false;
  }
  if (!VaccWeb_OnServer(url, VaccServer::Register)) return;
  bool okUser = false, okVcn = false;
  const QString user = page.FieldValue(VaccField_User, &okUser);
  const QString vcn = page.FieldValue(VaccField_Vaccination, &okVcn);
  auto isAnswer = [](const QString& v) {
    return !v.isEmpty() && (v[0] == QLatin1Char('I') || v[0] == QLatin1Char('U') || v[0] == QLatin1Char('D'));
  };
  if (okUser && isAnswer(user)) Reg_PatientSync(user);
  if (okVcn && isAnswer(vcn)) Reg_VaccSync(vcn);
}

void frmVccSub::PwdInput() {
  WebPage& page = WebBrowser1->Page();
  const VaccLoginForm& f = Registration() ? VaccLogin_Register : VaccLogin_Report;
  if (!page.FindElement(f.id) || !page.FindElement(f.password)) return;
  QString id, pw;
  VaccLogin_Read(&id, &pw);
  page.SetValue(f.id, id);
  page.SetValue(f.password, pw);
  pw.fill(QLatin1Char(' '));
  loginSent_ = page.Click(f.button);
}

void frmVccSub::Reg_PatientSync(const QString& answer) {
  const QStringList it = VccSub_Split(answer, QStringLiteral("|"));
  const QString op = answer.left(1);
  const QString chart = Trim(Rec_Person.code);
  // only the patient of the calling window, and only an answer about the person that was posted
  if (!Answer_OfPatient(it, chart)) return;
  if (op == QLatin1String("D")) {
    DbError e;
    auto db = VaccDb_Open(true, &e);
    if (!db || !db->Exec(QStringLiteral("DELETE FROM tpatient WHERE code = ?"), {chart}, &e))
      VccSub_FileFailed(VaccDb_Path(), e);
    return;
  }
  // dates the registry sends are days; another text would be stored as one
  for (const auto& [item, field] : {std::pair{20, "생년월일(birthday)"}, std::pair{18, "수정일(last_update)"}}) {
    const QString v = Trim(it.value(item));
    if (!v.isEmpty() && !VccSub_IsDay(v)) {
      VccSub_Refuse(QString::fromUtf8(field), v, QStringLiteral("날짜가 아닙니다."));
      return;
    }
  }
  // every other field to the patient record's layout before any is stored
  if (const QString damage = VaccUsr_Damage(it); !damage.isEmpty()) {
    VccSub_Damaged(damage);
    return;
  }
  TPatientRecord r;
  r.code = chart;
  r.pperid = it.value(1);
  r.hperid = it.value(3);
  r.write_gcode = it.value(4);
  r.write_id = it.value(5);
  r.pname = it.value(6);
  r.hname = it.value(7);
  r.ptelno1 = it.value(8);
  r.ptelno2 = it.value(9);
  r.ptelno3 = it.value(10);
  r.mphone1 = it.value(11);
  r.mphone2 = it.value(12);
  r.mphone3 = it.value(13);
  r.plno = it.value(14);
  r.padd3 = it.value(15);
  r.rela = it.value(16);
  r.email = it.value(17);
  r.last_update = it.value(18);
  r.pinfousedyon = it.value(19);
  r.birthday = it.value(20);
  r.aname = it.value(21);
  r.Doctor_Name = it.value(22);
  r.hospi_name = it.value(23);
  r.padd1 = it.value(24);
  r.babygubun = it.value(26);
  DbError e;
  if (!VaccPatient_Store(r, &e)) VccSub_FileFailed(VaccDb_Path(), e);
}

void frmVccSub::Reg_VaccSync(const QString& answer) {
  const QStringList it = VccSub_Split(answer, QStringLiteral("|"));
  const QString op = answer.left(1);
  const QString chart = Trim(Rec_TPatient.code);
  // an answer about another person changes nothing of this patient's, chart included
  if (!Answer_OfPatient(it, chart)) return;
  g_Vkey.clear();
  g_VCode.clear();
  g_VNo.clear();
  const QString vcode = Trim(it.value(5)), vdate = Trim(it.value(7));
  // the same answer seen again (the page shown once more): applied once. Another answer of the same
  // vaccine, a correction above all, is applied
  const bool del = op == QLatin1String("D");
  if (vcode == g_JubCode && answer.mid(1) == lastItems_ && del == lastDelete_) return;
  // an answer that is no vaccination of the schedule is refused before anything is chosen or stored;
  // g_JubCode is set only once an answer is stored, so the registry's corrected answer still comes in
  if (!VccSub_IsDay(vdate)) {
    VccSub_Refuse(QStringLiteral("접종일자(vdate)"), vdate, QStringLiteral("날짜가 아닙니다."));
    return;
  }
  // the registry records doses given; a day after today is no dose given (a deletion still goes)
  if (!del && QDate::fromString(vdate, QStringLiteral("yyyyMMdd")) > Clock_Today()) {
    VccSub_Refuse(QStringLiteral("접종일자(vdate)"), vdate,
                  QStringLiteral("오늘(") + Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) +
                      QStringLiteral(") 이후의 날짜입니다. 접종하지 않은 날의 접종은 저장하지 않습니다."));
    return;
  }
  if (!VccSub_IsDose(Trim(it.value(6)))) {
    VccSub_Refuse(QStringLiteral("접종차수(vkind)"), Trim(it.value(6)), QStringLiteral("1차에서 15차 사이가 아닙니다."));
    return;
  }
  // the rest of the items to the layout of the dose's row before anything is chosen or stored
  if (const QString damage = VaccVcn_Damage(it); !damage.isEmpty()) {
    VccSub_Damaged(damage);
    return;
  }
  const QString vacPath = Trim(Db_Vac) + QStringLiteral(".mdb");
  if (op != QLatin1String("D")) {
    DbError e;
    auto vac = Database::Open(vacPath, Database::ReadOnly, &e);
    const QVariant n =
        vac ? vac->Scalar(QStringLiteral("SELECT count(*) FROM vac_setup WHERE trim(substr(Jcode, 4)) = ?"), {vcode}, &e)
            : QVariant();
    if (!vac || e.Failed()) {
      VccSub_FileFailed(vacPath, e);
      return;
    }
    if (n.toInt() == 0) {
      VccSub_Refuse(QStringLiteral("백신종류(vcode)"), vcode, QStringLiteral("백신 설정에 없는 종류입니다."));
      return;
    }
  }
  // a correction or a deletion concerns the dose stored before: the clinic's vaccine chosen for it
  // then is taken again, so that it lands on that dose's row
  const auto chosen = choices_.constFind(vcode);
  if (op != QLatin1String("I") && chosen != choices_.cend()) {
    g_Vkey = chosen->value(0);
    g_VCode = chosen->value(1);
    g_VNo = chosen->value(2);
  } else {
    VaccCode_Search(this, vcode, &g_Vkey, &g_VCode, &g_VNo);
  }
  const QString mycode = g_VCode;
  const bool yearly = vcode == QLatin1String("0901") && int(Val(it.value(6))) == 3;

  // the dose must lie in the series the clinic set up for the vaccine chosen (its intervals); a yearly
  // dose counts on past the series and is held to the schedule's 15 below
  if (op != QLatin1String("D") && !yearly && !Trim(g_Vkey).isEmpty()) {
    DbError e;
    QStringList terms;
    bool read = false;
    if (auto vac = Database::Open(vacPath, Database::ReadOnly, &e)) {
      Query q(*vac, QStringLiteral("SELECT * FROM vac_setup WHERE trim(Key) = ?"));
      q.Bind(1, Trim(g_Vkey));
      if (q.Ok() && q.Next())
        for (int m = 1; m <= 14; ++m) terms << q.Value(QStringLiteral("term%1").arg(m)).toString();
      read = q.Ok() && !q.Error().Failed();
      if (!read) e = q.Error();
    }
    if (!read) {
      VccSub_FileFailed(vacPath, e);
      return;
    }
    const int series = VacSetup_Series(terms);
    const int dose = int(Val(it.value(6)));
    if (dose > series) {
      VccSub_Refuse(QStringLiteral("접종차수(vkind)"), Trim(it.value(6)),
                    QStringLiteral("백신 설정의 ") + Josa(Trim(g_VCode), QStringLiteral("은/는")) + QStringLiteral(" %1차까지입니다.").arg(series));
      return;
    }
  }

  DbError e;
  QString failedFile = VaccDb_Path();
  auto db = VaccDb_Open(true, &e);
  if (!db || !db->Begin(&e)) {
    VccSub_FileFailed(failedFile, e);
    return;
  }
  const QString sameDay = QStringLiteral(" FROM ttpreven WHERE code = ? AND trim(vcode) = ? AND trim(vdate) = ?");
  const QVariantList dayArgs{chart, vcode, vdate};
  bool ok = true;
  // a read that failed fails the answer (e names why)
  auto read = [&](const QString& sql, const QVariantList& args) {
    const QVariant v = db->Scalar(sql, args, &e);
    if (e.Failed()) ok = false;
    return v;
  };
  int dose = int(Val(it.value(6)));
  auto yearlyInsert = [&] {
    const QVariant top = read(QStringLiteral("SELECT max(CAST(vkind AS INTEGER)) FROM ttpreven WHERE code = ? AND trim(vcode) = ?"),
                              {chart, vcode});
    if (!ok) return;
    dose = top.isNull() ? 3 : top.toInt() + 1;
    // the clinic's older schedule may know of later yearly doses
    DbError ve;
    auto vac = Database::Open(vacPath, Database::ReadOnly, &ve);
    if (vac) {
      Query q(*vac, QStringLiteral("SELECT * FROM vac_list WHERE code = ? AND trim(vcode) = ? AND trim(VNo) = ?"));
      q.BindAll({chart, Trim(g_VCode), Trim(g_VNo)});
      if (q.Ok() && q.Next())
        for (int n = 15; n >= dose && n >= 1; --n)
          if (!Trim(q.Value(QStringLiteral("ymd%1").arg(n)).toString()).isEmpty() &&
              Val(q.Value(QStringLiteral("chk%1").arg(n)).toString()) > 0) {
            dose = n + 1;
            break;
          }
      if (!q.Ok() || q.Error().Failed()) ve = q.Error();
    }
    if (!vac || ve.Failed()) {
      ok = false;
      e = ve;
      failedFile = vacPath;
    }
    dose = std::max(dose, 3);
  };
  if (op == QLatin1String("D")) {
    if (yearly) dose = 3;
  } else if (!yearly) {
    ok = db->Exec(QStringLiteral("DELETE") + sameDay, dayArgs, &e);
  } else if (op == QLatin1String("U")) {
    const QVariant kind = read(QStringLiteral("SELECT vkind") + sameDay, dayArgs);
    if (ok && !kind.isNull()) {
      dose = int(Val(kind.toString()));
      ok = db->Exec(QStringLiteral("DELETE") + sameDay, dayArgs, &e);
    } else if (ok) {
      yearlyInsert();
    }
  } else {
    yearlyInsert();
  }
  // a yearly dose past the schedule's last has no place in it
  if (ok && (dose < 1 || dose > 15)) {
    db->Rollback();
    VccSub_Refuse(QStringLiteral("접종차수(vkind)"), QString::number(dose), QStringLiteral("1차에서 15차 사이가 아닙니다."));
    return;
  }
  const QString key = chart + QLatin1Char('^') + g_Vkey + QLatin1Char('^') + QString::number(dose);
  QString storedMycode, storedDate;
  bool found = false;
  if (ok) storedMycode = Trim(read(QStringLiteral("SELECT Mycode FROM ttpreven WHERE Key = ?"), {key}).toString());
  if (ok) storedDate = Trim(read(QStringLiteral("SELECT vdate FROM ttpreven WHERE Key = ?"), {key}).toString());
  if (ok) found = read(QStringLiteral("SELECT count(*) FROM ttpreven WHERE Key = ?"), {key}).toInt() > 0;
  QStringList removeCodes;
  if (ok && op == QLatin1String("D")) {
    if (found) {
      ok = db->Exec(QStringLiteral("DELETE FROM ttpreven WHERE Key = ?"), {key}, &e);
      removeCodes << storedMycode;
    } else {
      ok = db->Exec(QStringLiteral("DELETE") + sameDay, dayArgs, &e);
      DbError ve;
      auto vac = Database::Open(vacPath, Database::ReadOnly, &ve);
      if (vac) {
        Query q(*vac, QStringLiteral("SELECT code FROM vac_setup WHERE trim(substr(Jcode, 4)) = ?"));
        q.Bind(1, vcode);
        while (q.Ok() && q.Next()) removeCodes << Trim(q.Value(0).toString());
        if (!q.Ok() || q.Error().Failed()) ve = q.Error();
      }
      if (ok && (!vac || ve.Failed())) {
        ok = false;
        e = ve;
        failedFile = vacPath;
      }
    }
  } else if (ok) {
    const QStringList cols{"Key", "code", "Mycode", "pperid", "hperid", "vcode", "vdate", "vkind", "plno", "Lotno",
                           "lopperid", "Vacode", "VANAME", "vendorcode", "VENDORNAME", "Unit", "amethod", "apart",
                           "volumn", "p_age", "p_month", "billyon", "aname", "Doctor_Name", "babygubun", "write_id",
                           "write_gcode", "hospi_name", "sendyn"};
    QVariantList vals{key, chart, mycode, it.value(1), it.value(3), vcode, vdate,
                      yearly ? QString::number(dose) : it.value(6), it.value(9), it.value(10), it.value(11), it.value(12),
                      it.value(13), it.value(14), it.value(15), it.value(16), it.value(17), it.value(18), it.value(19),
                      it.value(20), it.value(21), it.value(22), it.value(23), it.value(24), it.value(27),
                      Trim(Str_MidByte(Setting_ClinicName(), 1, 10)), Setting_InstitutionNo(), QStringLiteral("타르보"),
                      QStringLiteral("Y")};
    ok = db->Exec(QStringLiteral("DELETE FROM ttpreven WHERE Key = ?"), {key}, &e) &&
         db->Exec(QStringLiteral("INSERT INTO ttpreven (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                      QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")"),
                  vals, &e);
  }
  if (ok) ok = db->Commit(&e);
  if (!ok) {
    db->Rollback();
    VccSub_FileFailed(failedFile, e);
    return;
  }
  g_JubCode = vcode;  // applied: the same answer seen again changes nothing
  lastItems_ = answer.mid(1);
  lastDelete_ = del;
  if (!Trim(g_Vkey).isEmpty()) choices_.insert(vcode, {g_Vkey, g_VCode, g_VNo});
  db.reset();

  // the chart's order grid follows the registry, on a chart workstation only
  if (!Chart_Workstation() || !OrderGrid_For) return;
  std::unique_ptr<OrderGridWindow> grid = OrderGrid_For(frm);
  const QString named = VccSub_AnswerNamed(vcode, vdate, yearly ? QString::number(dose) : Trim(it.value(6)));
  if (op == QLatin1String("D")) {
    QStringList removed, left, why;
    for (const QString& code : removeCodes) {
      if (code.isEmpty()) continue;
      const VacRemoveResult r = ChtSp_RemoveCode(grid.get(), vdate, code);
      if (r.removed) removed << code;
      if (r.Done()) continue;
      left << code;
      if (!why.contains(r.why)) why << r.why;
    }
    // the registry row is gone; a code left on the chart would be billed for a vaccination not given
    if (!left.isEmpty())
      VccSub_NotRemoved(named, removed, left, why.join(QLatin1Char(' ')));
    return;
  }
  // a correction that moves the dose to another day takes its order code off the old day's chart:
  // left there it would be billed for a day the dose was not given
  if (op == QLatin1String("U") && found && !storedMycode.isEmpty() && !storedDate.isEmpty() && storedDate != vdate) {
    const VacRemoveResult r = ChtSp_RemoveCode(grid.get(), storedDate, storedMycode);
    if (!r.Done()) VccSub_NotMoved(named, storedDate, storedMycode, r.why);
  }
  if (mycode.isEmpty()) return;
  Clip_Clear();
  Clip_Set(mycode);
  Vac_OrderFlag = true;
  Sel_Etc = QString::number(VacPart_Pos(vcode, it.value(18)));
  // the code put on the clipboard just now, handed over as it stands
  const VacPasteResult pasted = ChtSp_PasteVacText(grid.get(), vdate, Trim(it.value(22)), mycode);
  Clip_Clear();
  Sel_Etc.clear();
  // the registry row is stored; a code missing on the chart would go unbilled unless the clerk enters it
  if (!pasted.Entered())
    VccSub_NotEntered(named, pasted);
}

void frmVccSub::cmdExecute_MouseUp(int index, int button) {
  if (button != 1 || index < 0 || index > 1) return;
  loginSent_ = false;  // another site's login page
  const QString pperid = Trim(txtPPERID->text());
  TPatientRecord row;
  bool found = false;
  if (auto db = VaccDb_Open(false)) {
    Query q(*db, QStringLiteral("SELECT * FROM tpatient WHERE pperid = ?"));
    q.Bind(1, pperid);
    if (q.Ok() && q.Next()) {
      found = true;
      const QStringList cols = TPatient_Columns();
      QStringList values;
      for (const QString& c : cols) values << q.Value(c).toString();
      row.code = values.value(0);
      row.pperid = values.value(1);
      row.pname = values.value(2);
      row.hperid = values.value(3);
      row.hname = values.value(4);
      row.rela = values.value(5);
      row.ptelno1 = values.value(6);
      row.ptelno2 = values.value(7);
      row.ptelno3 = values.value(8);
      row.plno = values.value(9);
      row.padd1 = values.value(10);
      row.padd3 = values.value(11);
      row.email = values.value(12);
      row.write_gcode = values.value(13);
      row.write_id = values.value(14);
      row.mphone1 = values.value(15);
      row.mphone2 = values.value(16);
      row.mphone3 = values.value(17);
      row.hospi_name = values.value(18);
      row.babygubun = values.value(19);
      row.birthday = values.value(20);
      row.last_update = values.value(21);
      row.pinfousedyon = values.value(22);
      row.aname = values.value(23);
      row.Doctor_Name = values.value(24);
    }
  }
  QString why;
  if (cmdExecute[size_t(index)]->text() != kVccRegister) {
    cmdExecute[0]->setText(kVccCaptions[0]);
    cmdExecute[1]->setText(kVccCaptions[1]);
    cmdExecute[size_t(index)]->setText(kVccRegister);
    const QString value = found ? QStringList{row.pname, row.pperid, row.hname, row.hperid, row.babygubun, row.plno, row.padd1,
                                              row.padd3, row.ptelno1, row.ptelno2, row.ptelno3}
                                      .join(QLatin1Char('|'))
                                : QString();
    const QUrl url = VaccWeb_Page(VaccServer::Report, index == 0 ? VaccPage_AdverseReport : VaccPage_DiseaseReport, &why);
    if (url.isEmpty()) {
      Msg_Box(why, vbExclamation, QStringLiteral("확인"));
      return;
    }
    // names and resident numbers go in the body of the request, never in the address
    WebBrowser1->Page().Post(url, Web_FormEncode({{QStringLiteral("strvalue"), value}}), kVccHeader);
    return;
  }
  cmdExecute[size_t(index)]->setText(kVccCaptions[index]);
  const QUrl url = VaccWeb_Page(VaccServer::Register, VaccPage_Register, &why);
  if (url.isEmpty()) {
    Msg_Box(why, vbExclamation, QStringLiteral("확인"));
    return;
  }
  WebBrowser1->Page().Post(
      url, Web_FormEncode({{VaccField_User, found ? VaccUsr_Text(row, false) : QString()}, {VaccField_Vaccination, VaccVcn_Empty}}),
      kVccHeader);
}

}  // namespace qel
