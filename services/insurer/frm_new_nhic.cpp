/*
 * Asks the insurer's service whether a patient is covered, shows the answer and, if the user
 * applies it, writes it into the reception window. Form_Load takes the number, name and date from
 * NhicCall, and Button_Find_Click sends them and keeps the reply in answer_. M1_AnswerDamage
 * decides whether hasAnswer_ is set, and Apply runs the same check again before it changes the
 * reception's fields through Target. Form_Unload runs once on closing and stores a sound answer
 * with M2Result_Save, applied or not. Apply reads both answer_ and the INFO boxes, so the two must
 * always come from the same reply.
 */
#include "services/insurer/frm_new_nhic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/nhic_channel.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "core/answer_fields.h"
#include "services/insurer/medaid_forms.h"
#include "services/insurer_lookups.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kNhicErr = QStringLiteral("에러..");
// Kept as a constant because Info_Show can replace this caption and Info_Clear has to put it back.
const QString kNhicLabel7 = QStringLiteral("08. 급여제한일자(상실일)");

bool Nhic_HealthType(const QString& qlfType) {
  const int t = int(Val(qlfType));
  // Types 7 and 8, which Apply treats as medical aid, and 3 are left out. An empty type is never a
  // health type.
  return !Trim(qlfType).isEmpty() && (t == 1 || t == 2 || t == 4 || t == 5 || t == 6);
}

bool Nhic_SelClinicKind(const QString& kind) {
  const QString k = Trim(kind).toUpper();
  return k == QLatin1String("M001") || k == QLatin1String("M002") || k == QLatin1String("B001") ||
         k == QLatin1String("B002");
}

// A registration still in force on the visit date: its end (characters 13 to 20) empty or later.
bool Nhic_RegInForce(const QString& field, const QString& visitYmd) {
  if (Trim(field).isEmpty()) return false;
  // The end date starts at index 12. A registration that ends on the visit day itself is no longer
  // in force: end 20240305 fails for a visit on 20240305 and holds for one on 20240304.
  const QString end = Trim(field.mid(12, 8));
  return end.isEmpty() || end > visitYmd;
}

}  // namespace

QString M1_AnswerDamage(const MedAid_QualifyRec& a, bool withCard, bool withNumber) {
  // The checks run from the type to the co-payment kind, then the eligibility fields, then the
  // rest. The first one that fails gives the message, and an empty result means the answer holds.
  const QString type = Trim(a.qlfType);
  // The type must be one or two ASCII digits. It is checked first because later steps choose by
  // it, and an empty type is damage too.
  bool digits = !type.isEmpty() && type.size() <= 2;
  for (QChar c : type) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!digits) {
    QString shown;
    // What came is shown cut to 30 characters with unprintable ones as question marks, so a
    // garbled value cannot spoil the message.
    for (QChar c : type.left(30)) shown += c.isPrint() && c != QChar::ReplacementCharacter ? c : QLatin1Char('?');
    return Msg_Lines(QStringLiteral("자격조회 응답의 자격구분(") + shown +
                     QStringLiteral(")이 두 자리 이내의 숫자가 아니어서 적용하지 않았습니다.[]다시 조회하세요."));
  }
  // the co-payment kind the day's registrations bill by: a code of letters and digits
  const QString kind = Trim(a.sbrdnType);
  // An empty kind passes, since not every answer carries one. The ASCII test is needed because
  // isLetterOrNumber also accepts Hangul.
  bool code = kind.size() <= 4;
  for (QChar c : kind) code = code && c.unicode() < 0x80 && c.isLetterOrNumber();
  if (!code) {
    QString shown;
    for (QChar c : kind.left(30)) shown += c.isPrint() && c != QChar::ReplacementCharacter ? c : QLatin1Char('?');
    return Msg_Lines(QStringLiteral("자격조회 응답의 본인부담구분(") + shown +
                     QStringLiteral(")이 네 자리 이내의 영문·숫자가 아니어서 적용하지 않았습니다.[]다시 조회하세요."));
  }
  // The answer is laid out in the places of an NhicAnswer so that Nhic_AnswerDamage can check it.
  // The order of the list is therefore fixed, and places without a value stay empty. Without
  // withCard the card number is left blank, because for medical aid Apply does not take it over.
  NhicAnswer n;
  n.line = {QStringLiteral("1"),
            withCard ? a.asylmSym : QString(),
            a.protAdminSym,
            a.sedaejuNm,
            a.sujinjaJuminNm,
            // a number the caller does not take from the answer is not held to the answer's rule
            withNumber ? a.sujinjaJuminNo : QStringLiteral("0000000000000"),
            QString(a.qlfChwidukDt).remove(QLatin1Char('-')),
            QString(a.payRestricDt).remove(QLatin1Char('-')),
            QString(),
            QString()};
  const QString damage = Nhic_AnswerDamage(n);
  if (!damage.isEmpty()) return damage;
  // the rest of what the windows show, compare or keep as the day's answer, to the day's file's widths
  const QString rest = Answer_FieldsDamage(
      QStringLiteral("자격조회 응답"),
      {// the day's file keeps the names in 40 and, as the approval does, the workplace symbol in 11 (the
       // patient's insurer code has 15)
       {{"조합기호", AnswerKind::Digits, 11}, a.protAdminSym},
       {{"수진자명", AnswerKind::Text, 40}, a.sujinjaJuminNm},
       {{"세대주명", AnswerKind::Text, 40}, a.sedaejuNm},
       {{"건강생활유지비 잔액", AnswerKind::Digits, 15}, a.cfhcRem},
       {{"요양기관기호", AnswerKind::Digits, 8}, a.ykiho},
       {{"선택기관기호1", AnswerKind::Digits, 8}, a.ykiho1},
       {{"선택기관기호2", AnswerKind::Digits, 8}, a.ykiho2},
       {{"선택기관기호3", AnswerKind::Digits, 8}, a.ykiho3},
       {{"선택기관기호4", AnswerKind::Digits, 8}, a.ykiho4},
       {{"선택기관이름1", AnswerKind::Text, 50}, a.yoyangNm1},
       {{"선택기관이름2", AnswerKind::Text, 50}, a.yoyangNm2},
       {{"선택기관이름3", AnswerKind::Text, 50}, a.yoyangNm3},
       {{"선택기관이름4", AnswerKind::Text, 50}, a.yoyangNm4},
       {{"출국여부", AnswerKind::Code, 1}, a.dprtYn},
       {{"장애인등록일", AnswerKind::Ymd8, 8}, a.obstRegDt},
       {{"희귀난치성질환 등록", AnswerKind::Text, 45}, a.disRegPrson1},
       {{"산전진찰 등록", AnswerKind::Text, 91}, a.disRegPrson2},
       {{"차상위 등록", AnswerKind::Text, 21}, a.disRegPrson3},
       {{"중증암 등록", AnswerKind::Text, 40}, a.disRegPrson4}});
  if (rest.isEmpty()) return QString();
  return Msg_Lines(rest + QStringLiteral(" 적용하지 않았습니다.[]다시 조회하세요."));
}

QString DisRegPrson1_Text(const QString& field) {
  if (Trim(field).isEmpty()) return {};
  QStringList codes;
  // The starts are counted from 1 and mid counts from 0, hence the minus one. Five codes of five
  // characters from position 21 end at 45, the width M1_AnswerDamage allows for this field.
  for (int at : {21, 26, 31, 36, 41}) codes << Trim(field.mid(at - 1, 5));
  return QStringLiteral("(특정)기호:") + field.mid(0, 4) + QStringLiteral(" 승인:") + field.mid(4, 8) +
         QStringLiteral(" 종료:") + field.mid(12, 8) + QStringLiteral(" 승인상병:") + codes.join(QLatin1Char(' '));
}

QString DisRegPrson3_Text(const QString& field) {
  if (Trim(field).isEmpty()) return {};
  // The layout is 4 characters of code, 8 of start date, 8 of end date and 1 of kind, 21 in all.
  return QStringLiteral("(특정)기호:") + field.mid(0, 4) + QStringLiteral(" 시작:") + field.mid(4, 8) +
         QStringLiteral(" 종료:") + field.mid(12, 8) + QStringLiteral(" 구분:") + field.mid(20, 1);
}

QString Sbrdn_ShowText(const QString& code) {
  // An empty code gets no brackets; M001 is shown as its text followed by [M001].
  return SbrdnType_Text(code) + (code.isEmpty() ? QString() : "[" + code + "]");
}

bool M2Result_Save(const MedAid_QualifyRec& a, const QString& ymd, const QString& residentNo, DbError* err) {
  const QString type = Trim(a.qlfType);
  // Only medical aid (7 and 8) and answers with a registration are stored. The first registration
  // field counts from 20080401 on. For any other answer nothing is written and the result is still
  // true, so true does not mean that a row exists.
  const bool due = type == QLatin1String("7") || type == QLatin1String("8") || !Trim(a.disRegPrson2).isEmpty() ||
                   !Trim(a.disRegPrson3).isEmpty() || !Trim(a.disRegPrson4).isEmpty() ||
                   (!Trim(a.disRegPrson1).isEmpty() && ymd >= QLatin1String("20080401"));
  if (!due) return true;
  const QString jumin = Trim(residentNo).remove(QLatin1Char('-'));
  const QString ykiho = Setting_InstitutionNo();
  QString kind = Trim(a.sbrdnType);
  const QString upper = kind.toUpper();
  // The kind is cleared only in sbrdnType; ORGsbrdnType keeps what the service sent, so the
  // original can still be seen.
  if ((upper == QLatin1String("M001") || upper == QLatin1String("M002")) && Trim(a.ykiho1) != ykiho &&
      Trim(a.ykiho2) != ykiho && Trim(a.ykiho3) != ykiho && Trim(a.ykiho4) != ykiho)
    kind.clear();  // bound to other clinics: no co-payment kind here
  // Names and values are paired by position, 29 of each, so a column added here needs its value at
  // the same place in the list below.
  const QStringList cols = {"ymd",          "sujinjaJuminNo", "sujinjaJuminNm", "ykiho",        "qlfType",
                            "qlfChwidukDt", "sedaejuNm",      "protAdminSym",   "asylmSym",     "payRestricDt",
                            "ORGsbrdnType", "sbrdnType",      "cfhcRem",        "ykiho1",       "ykiho2",
                            "ykiho3",       "ykiho4",         "yoyangNm1",      "yoyangNm2",    "yoyangNm3",
                            "yoyangNm4",    "dprtYn",         "obstRegDt",      "messagecode",  "message",
                            "disRegPrson1", "disRegPrson2",   "disRegPrson3",   "disRegPrson4"};
  const QVariantList vals = {Trim(ymd), jumin, a.sujinjaJuminNm, a.ykiho,
                             a.qlfType, a.qlfChwidukDt, a.sedaejuNm, a.protAdminSym, a.asylmSym, a.payRestricDt,
                             Trim(a.sbrdnType), kind, a.cfhcRem, a.ykiho1, a.ykiho2, a.ykiho3, a.ykiho4, a.yoyangNm1,
                             a.yoyangNm2, a.yoyangNm3, a.yoyangNm4, a.dprtYn, a.obstRegDt, a.messageCode, a.message,
                             a.disRegPrson1, a.disRegPrson2, a.disRegPrson3, a.disRegPrson4};
  // The date and the number without its dash name the row, so an answer belongs to one person and
  // one day.
  return MedAid_RowPut(Db_Folder + QStringLiteral("\\M2Result.mdb"), QStringLiteral("M2Result"), cols, vals,
                       QStringLiteral("ymd = ? AND sujinjaJuminNO = ?"), {Trim(ymd), jumin}, err);
}

// ---------------------------------------------------------------------------------------------
// the window

FrmNewNhic::FrmNewNhic(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmNewNhic"));
  setWindowTitle(QStringLiteral("수진자 자격확인"));
  setModal(true);
  // This object gets no Qt parent here, so the destructor deletes it.
  emp_ = new Class_Employee;
  auto* outer = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  auto edit = [this](const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    return e;
  };
  Text_Jumin = edit(QStringLiteral("Text_Jumin"));
  Text_SuNm = edit(QStringLiteral("Text_SuNm"));
  Text_Date = edit(QStringLiteral("Text_Date"));
  Combo_Emp = new QComboBox(this);
  Combo_Emp->setObjectName(QStringLiteral("Combo_Emp"));
  Label_Family = new QLabel(QStringLiteral("담당자"), this);
  Label_Family->setObjectName(QStringLiteral("Label_Family"));
  Button_Find = new QPushButton(QStringLiteral("자격조회"), this);
  Button_Find->setObjectName(QStringLiteral("Button_Find"));
  Button_Emp = new QPushButton(QStringLiteral("수정"), this);
  Button_Emp->setObjectName(QStringLiteral("Button_Emp"));
  top->addWidget(new QLabel(QStringLiteral("주민번호"), this), 0, 0);
  top->addWidget(Text_Jumin, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("성명"), this), 0, 2);
  top->addWidget(Text_SuNm, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("조회일자"), this), 0, 4);
  top->addWidget(Text_Date, 0, 5);
  top->addWidget(Button_Find, 0, 6);
  top->addWidget(Label_Family, 1, 0);
  top->addWidget(Combo_Emp, 1, 1, 1, 3);
  top->addWidget(Button_Emp, 1, 4);
  outer->addLayout(top);

  Frame_Info = new QGroupBox(QStringLiteral(" 조회 결과 "), this);
  Frame_Info->setObjectName(QStringLiteral("Frame_Info"));
  auto* grid = new QGridLayout(Frame_Info);
  static const char* const kLabels[22] = {
      "01. 수진자 주민번호", "02. 수진자명", "03. 자격여부", "04. 자격취득일", "05. 세대주성명", "06. 사업장기호",
      "07. 증번호", "08. 급여제한일자(상실일)", "09. 의료급여본인부담여부", "10. 건강생활유지비 잔액",
      "11. 선택기관이름1", "12. 선택기관이름2", "13. 선택기관이름3", "14. 선택기관이름4", "15. 출국자 여부",
      "16. 장애인 등록일자", "21. 응답코드", "22. 메시지", "17. 희귀난치대상자", "18. 산전산모대상자",
      "19. 차상위대상자", "20. 중증암등록대상자"};
  // shown in the order of their numbers
  static const int kOrder[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 16, 17};
  // The index i is the field's fixed number in INFO and Label1, which Info_Show and Apply rely on.
  // It is not its place on the screen.
  for (int i = 0; i < 22; ++i) {
    Label1[size_t(i)] = new QLabel(QString::fromUtf8(kLabels[i]), Frame_Info);
    Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    INFO[size_t(i)] = new QLineEdit(Frame_Info);
    INFO[size_t(i)]->setObjectName(QStringLiteral("INFO_%1").arg(i));
    INFO[size_t(i)]->setReadOnly(true);
  }
  for (int k = 0; k < 22; ++k) {
    const int i = kOrder[k];
    // Eleven rows to a column pair: place 16 holds field 18, captioned 17, and lands in row 5 of
    // the second pair.
    grid->addWidget(Label1[size_t(i)], k % 11, (k / 11) * 2);
    grid->addWidget(INFO[size_t(i)], k % 11, (k / 11) * 2 + 1);
  }
  outer->addWidget(Frame_Info);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < 2; ++i) {
    Button_Excute[size_t(i)] = new QPushButton(i == 0 ? QStringLiteral("적  용") : QStringLiteral("닫  기"), this);
    Button_Excute[size_t(i)]->setObjectName(QStringLiteral("Button_Excute_%1").arg(i));
    // Push buttons in a QDialog are auto-default, and Enter in an edit box can press such a
    // button. This keeps Enter from applying or closing.
    Button_Excute[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(Button_Excute[size_t(i)]);
    connect(Button_Excute[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_Excute_Click(i); });
  }
  outer->addLayout(buttons);
  StatusBar1 = MedAid_StatusBar(this, outer);

  connect(Text_Jumin, &QLineEdit::textChanged, this, [this] { Text_Jumin_Change(); });
  connect(Button_Find, &QPushButton::clicked, this, [this] { Button_Find_Click(); });
  connect(Button_Emp, &QPushButton::clicked, this, [this] { Button_Emp_Click(); });
  // The signal comes only when the user picks an entry, not when the code sets the index, so
  // refilling the list does not store a choice.
  connect(Combo_Emp, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo_Emp_LostFocus(); });
  // Must stay after the loop that makes the boxes, since it writes to INFO and Label1.
  Info_Clear();
}

FrmNewNhic::~FrmNewNhic() { delete emp_; }

void FrmNewNhic::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can be shown more than once, so the flags let the loading and the first query happen
  // a single time.
  if (!loaded_) Form_Load();
  if (!activated_) {
    activated_ = true;
    // after the window is on the screen, so that its messages come over it
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
  }
}

void FrmNewNhic::Form_Load() {
  if (loaded_) return;
  loaded_ = true;
  adjustSize();
  Form_CenterOnOrScreen(frmCallMain, this);
  ykiho_ = Setting_InstitutionNo();
  MedAid_StaffFill(*emp_, Combo_Emp, false);
  address_ = MedAid_Address();
  // A Target that was set beforehand is left alone. Otherwise it is taken from the calling
  // reception window; with any other caller it stays unset, and Apply then refuses.
  if (!Target.Ok())
    if (auto* p = qobject_cast<frmperson*>(frmCallMain)) {
      Target.name = p->PersonText[0];
      Target.visitDate = p->PersonMask[1];
      Target.jumin = p->PersonMask[2];
      Target.insuredJumin = p->PersonMask[4];
      Target.kind = p->PersonCombo[0];
      Target.special = p->PersonCombo[5];
      Target.ins = p->PersonSpread[0];
    }
  Text_Jumin->setText(NhicCall.Jumin);
  Text_SuNm->setText(NhicCall.Name);
  Text_Date->setText(NhicCall.Date);
}

void FrmNewNhic::Form_Activate() {
  // With both a number and a name handed over, the query goes out at once without a click.
  if (!Text_Jumin->text().isEmpty() && !Text_SuNm->text().isEmpty()) Button_Find_Click();
}

void FrmNewNhic::Info_Clear() {
  for (QLineEdit* b : INFO) b->clear();
  // Info_Show may have turned this box red, so its colour is reset together with the texts. The
  // kept answer is not touched here; callers that drop it do so themselves.
  INFO[7]->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
  Label1[7]->setText(kNhicLabel7);
}

void FrmNewNhic::Text_Jumin_Change() {
  if (filling_) return;
  Info_Clear();
  // an answer of another number must not be applied or kept under this one
  hasAnswer_ = false;
  answer_ = MedAid_QualifyRec{};
}

void FrmNewNhic::Combo_Emp_LostFocus() { MedAid_StaffKeep(Combo_Emp); }

void FrmNewNhic::Button_Emp_Click() {
  FrmEmployeeAdd dlg(this);
  dlg.frmCallMain = this;
  Show_Modal(&dlg);
  // The position is kept, not the person. After the edit an index past the end, or none at all,
  // falls back to the first entry: position 4 in a list now three long becomes 0.
  const int at = Combo_Emp->currentIndex();
  // The register and the list are reloaded together because Button_Find_Click uses the list
  // position to look up the operator in emp_.
  emp_->Read();
  emp_->Load(Combo_Emp);
  Combo_Emp->setCurrentIndex(at < Combo_Emp->count() ? std::max(0, at) : 0);
}

void FrmNewNhic::Inputs_Enable(bool on) {
  // Used around the exchange so that the fields cannot change and no second query or closing by
  // button can start while one is running.
  for (QWidget* w : std::initializer_list<QWidget*>{Text_Jumin, Text_SuNm, Text_Date, Combo_Emp, Button_Find,
                                                     Button_Emp, Button_Excute[0], Button_Excute[1]})
    w->setEnabled(on);
}

void FrmNewNhic::Button_Find_Click() {
  Inputs_Enable(false);
  const QString jumin = Trim(QString(Text_Jumin->text()).remove(QLatin1Char('-')));
  // Writing the number back without its dash can fire Text_Jumin_Change, which empties answer_.
  // This comes before the request, so only an old answer is lost.
  Text_Jumin->setText(jumin);
  Info_Clear();
  hasAnswer_ = false;
  const QString name = Trim(Text_SuNm->text());
  const int pos = Combo_Emp->currentIndex();
  if (jumin.isEmpty()) {
    // The inputs are enabled before the focus is set, since a disabled widget does not take it.
    // Each early return below has to do the same, or the window would stay locked.
    Inputs_Enable(true);
    Msg_Box(QStringLiteral("수진자 주민번호를 확인하십시오!"), vbOKOnly, kNhicErr);
    Text_Jumin->setFocus();
    return;
  }
  if (name.isEmpty()) {
    Inputs_Enable(true);
    Msg_Box(QStringLiteral("수진자 성명을 확인하십시오!"), vbOKOnly, kNhicErr);
    Text_SuNm->setFocus();
    return;
  }
  // The third digit is the tens of the birth month, which is 0 or 1 in a real date. A 3 there
  // marks the patients named in the message, and no query is sent for them.
  if (jumin.mid(2, 1) == QLatin1String("3")) {
    Inputs_Enable(true);
    Msg_Box(QStringLiteral("정상적인 자격조회가 되지 않는 환자(행려) 입니다.") + "\r\n" +
                QStringLiteral("보호환자의 경우 자격조회 없이 진료승인을 받으시기 바랍니다."),
            vbOKOnly, QStringLiteral("확인"));
    return;
  }
  // With no entry selected or no number on file this comes back blank, and the request is not sent
  // without an operator.
  const QString operatorNo = Trim(emp_->Rec_EmpJuminNo(pos));
  if (operatorNo.isEmpty()) {
    Inputs_Enable(true);
    Msg_Box(QStringLiteral("담당자 정보를 확인하십시오!"), vbOKOnly, QStringLiteral("확인"));
    return;
  }
  auto r = MedAid_Request<M1Request>(ykiho_, address_, operatorNo);
  r.sujinjaJuminNo = jumin;
  // The request carries at most six characters of the name, and below it the date without dashes.
  r.sujinjaJuminNm = name.left(6);
  r.diagDt = QString(Text_Date->text()).remove(QLatin1Char('-'));
  MedAid_QualifyRec a;
  const int16_t rows = MedAid_Exchange(r, a);
  Inputs_Enable(true);
  // On a failed exchange hasAnswer_ is still false from above, so closing the window stores
  // nothing.
  if (rows <= 0) {
    Msg_Box(QStringLiteral("Err : 송신에러") + a.message + " [" + a.messageCode + "]", vbOKOnly,
            QStringLiteral("Error"));
    return;
  }
  answer_ = a;
  // The number that was sent is kept apart from the box, because the answer is filed under it on
  // closing.
  askedJumin_ = jumin;
  askedYmd_ = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  Info_Show(a);
  // a damaged answer is shown as it came and told at once; it is neither applied nor kept as the day's
  const QString type = Trim(a.qlfType);
  const QString damage = M1_AnswerDamage(a, type != QLatin1String("7") && type != QLatin1String("8"));
  hasAnswer_ = damage.isEmpty();
  if (!hasAnswer_) Msg_Box(damage, vbExclamation, kNhicErr);
}

void FrmNewNhic::Info_Show(const MedAid_QualifyRec& a) {
  const QString kind = Trim(a.sbrdnType);
  // The list follows the numbering of INFO and of the captions made in the constructor, not the
  // order on the screen. Apply reads some of these boxes back by index, so moving a value here
  // changes what it writes.
  const QString values[22] = {a.sujinjaJuminNo, a.sujinjaJuminNm, QlfType_Text(int(Val(a.qlfType))),
                              a.qlfChwidukDt, a.sedaejuNm, a.protAdminSym, a.asylmSym, a.payRestricDt,
                              Sbrdn_ShowText(kind), a.cfhcRem, a.yoyangNm1, a.yoyangNm2, a.yoyangNm3, a.yoyangNm4,
                              a.dprtYn == QLatin1String("Y") ? QStringLiteral("출국자") : QString(), a.obstRegDt,
                              a.messageCode, a.message, DisRegPrson1_Text(a.disRegPrson1), a.disRegPrson2,
                              DisRegPrson3_Text(a.disRegPrson3), a.disRegPrson4};
  for (int i = 0; i < 22; ++i) INFO[size_t(i)]->setText(values[i]);
  // The date has two meanings. For a health type, or when no chosen clinic is given, it is the day
  // the cover was restricted or lost and is shown in red. For medical aid with a chosen clinic and
  // a kind such as M001, it is the day that choice began, and the caption changes instead.
  if (!Trim(a.payRestricDt).isEmpty()) {
    const bool noClinic = Trim(a.ykiho1).isEmpty() && Trim(a.ykiho2).isEmpty() && Trim(a.ykiho3).isEmpty() &&
                          Trim(a.ykiho4).isEmpty();
    if (Nhic_HealthType(a.qlfType) || noClinic)
      INFO[7]->setStyleSheet(QStringLiteral("background-color: #d4d0c8; color: red;"));
    else if (Nhic_SelClinicKind(kind))
      Label1[7]->setText(QStringLiteral("08.선택기관지정시작일자"));
  }
}

void FrmNewNhic::Button_Excute_Click(int index) {
  if (index == 0) {
    if (Trim(INFO[1]->text()).isEmpty()) {
      Msg_Box(QStringLiteral("수진자를 조회 후 선택하십시오!"), vbOKOnly, kNhicErr);
      return;
    }
    // A refused or cancelled apply leaves the window open with the answer still shown.
    if (!Apply()) return;
  }
  // Closing reaches Form_Unload again through done, where the unloaded_ flag stops a second save.
  Form_Unload();
  close();
}

// The slot row the answer goes into (0: nothing is applied).
int FrmNewNhic::Slot_Choose(const QString& acquired) {
  // The last row of the grid holds the newest cover, so only that row is compared. An empty one is
  // used directly; an older one moves up, and an equal or later one is put to the user.
  Spread& g = *Target.ins;
  const QString stored = InsDate_Value(g.GetText(kInsRows, kInsDate));
  const QString lines = " 사업장기호 : " + INFO[5]->text() + "\r\n" + " 증  번  호 : " + INFO[6]->text() + "\r\n" +
                        " 수 진 자명 : " + INFO[1]->text() + "\r\n" + " 가 입 자명 : " + INFO[4]->text();
  if (Trim(stored).isEmpty() || InsDate_Blank(g.GetText(kInsRows, kInsDate))) return kInsRows;
  if (stored < acquired) {
    // Each row takes over the one below it, top row first, so no row is overwritten before it has
    // been copied. What was in row 1 is lost. With 20200101 stored and 20230401 acquired, the old
    // cover moves up one row and the new one goes into the last.
    for (int r = 1; r < kInsRows; ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) {
        // Both text and value are moved, since Apply writes some columns with SetText and others
        // with SetValue.
        g.SetText(r, c, g.GetText(r + 1, c));
        g.SetValue(r, c, g.GetValue(r + 1, c));
      }
    return kInsRows;
  }
  if (stored == acquired) {
    FrmMsg2 dlg(this);
    dlg.frmCallMain = this;
    dlg.Label_msg->setText(QStringLiteral("조회된 자격취득일자와 동일합니다.") + "\r\n" +
                           QStringLiteral("조회정보를 가져오시겠습니까 ?") + "\r\n\r\n\r\n" + " 취  득  일 : " +
                           MedAid_Dashed(acquired) + "\r\n" + lines);
    // The dialog answers through the shared XrayCall. It is cleared first so that closing the
    // dialog without a choice does not leave an earlier choice to be read.
    Clear_XrayCall();
    Show_Modal(&dlg);
    return XrayCall.Choice == 1 ? kInsRows : 0;
  }
  FrmMsg3 dlg(this);
  dlg.frmCallMain = this;
  dlg.Label_msg->setText(QStringLiteral("조회정보의 취득일자가 더 나중입니다.") + "\r\n" +
                         QStringLiteral("조회정보를 가져오시겠습니까 ?(덮어쓰기 권장)") + "\r\n\r\n\r\n" +
                         " 입력된일자 : " + MedAid_Dashed(stored) + "\r\n" + " 취  득  일 : " + MedAid_Dashed(acquired) +
                         "\r\n" + lines);
  Clear_XrayCall();
  Show_Modal(&dlg);
  if (XrayCall.Choice == 2) return kInsRows;  // "덮어쓰기"
  if (XrayCall.Choice != 1) return 0;         // "취    소"
  for (int r = kInsRows; r >= 1; --r) {       // "추    가": the highest empty slot
    const QString d = InsDate_Value(g.GetText(r, kInsDate));
    if (Trim(d).isEmpty() || Val(d) == 0) return r;
  }
  // No empty slot is left, so adding is not possible and Apply changes nothing.
  return 0;
}

bool FrmNewNhic::Apply() {
  if (!Target.Ok()) return false;
  const QString type = Trim(answer_.qlfType);
  const bool aid = type == QLatin1String("7") || type == QLatin1String("8");
  // every field that goes into the reception held to its kind and width before anything is applied
  const QString damage = M1_AnswerDamage(answer_, !aid);
  if (!damage.isEmpty()) {
    Msg_Box(damage, vbExclamation, kNhicErr);
    return false;
  }
  // The answer must be for the patient now in the reception window; otherwise one person's cover
  // would be written over another's.
  if (Trim(INFO[0]->text()) != Trim(Target.jumin->Text())) {
    Msg_Box(QStringLiteral("조회된 주민번호와 접수창의 주민번호가 불일치하여 적용하지 않습니다."), vbOKOnly, kNhicErr);
    return false;
  }
  const bool health = Nhic_HealthType(type);
  int kind = 0, slotKind = 0;
  // the special kind changes only with the rest, once a slot is chosen
  int special = Target.special->currentIndex();
  // For a health type the special kinds 2 and 3 are dropped and worked out anew from the
  // registrations, so one that has ended does not linger. When both are in force on the visit
  // date, 3 wins because it is tested last. Visits before 20080401 get neither.
  if (health) {
    kind = 1;
    slotKind = 3;
    if (special == 2 || special == 3) special = 0;
    const QString visit = QString(Target.visitDate->Text()).remove(QLatin1Char('-'));
    if (visit >= QLatin1String("20080401")) {
      if (Nhic_RegInForce(answer_.disRegPrson1, visit)) special = 2;
      if (Nhic_RegInForce(answer_.disRegPrson3, visit)) special = 3;
    }
  } else if (aid) {
    // Type 7 selects entry 2 and type 8 entry 3. The card box is emptied so that the slot written
    // below gets no card number. A type that is neither health nor aid keeps both kinds at 0.
    kind = type == QLatin1String("7") ? 2 : 3;
    slotKind = 2;
    INFO[6]->clear();
  }
  QString insurerName;
  const QString office = Trim(INFO[5]->text());
  // The name is only looked up for display in the slot; if the file does not open it stays empty
  // and the apply goes on.
  if (!office.isEmpty())
    if (auto db = Database::Open(Setting_InsurerDb() + QStringLiteral(".mdb"), Database::ReadOnly))
      insurerName = Trim(db->Scalar(QStringLiteral("SELECT nm FROM johap WHERE code = ?"), {office}).toString());

  const QString acquired = Trim(INFO[3]->text()).remove(QLatin1Char('-'));
  // Asked after the checks above and before the first write to the other fields, so a cancel
  // leaves the reception as it was. After this test nothing returns false any more.
  const int slot = Slot_Choose(acquired);
  if (slot == 0) return false;
  // the names cut to their fields as the eligibility program's are
  bool refused = false;
  const QString patient = Nhic_NameFit(Trim(INFO[1]->text()), &refused);
  const QString subscriber = Nhic_NameFit(Trim(INFO[4]->text()), &refused);
  Target.special->setCurrentIndex(special);
  Spread& g = *Target.ins;
  g.SetText(slot, kInsDate, InsDate_Text(acquired));
  g.SetText(slot, kInsCode, Trim(INFO[5]->text()));
  g.SetText(slot, kInsName, insurerName);
  g.SetText(slot, kInsCard, Trim(INFO[6]->text()));
  g.SetText(slot, kInsPnm, subscriber);
  g.SetValue(slot, kInsKind, QString::number(slotKind));
  // When patient and subscriber have the same name, the patient counts as the insured person:
  // relation 0, and the insured's number is the patient's own.
  if (patient == subscriber) {
    g.SetValue(slot, kInsRelation, QStringLiteral("0"));
    Target.insuredJumin->SetText(Target.jumin->Text());
  }
  // The slot is already written at this point. Departure or lost cover only sets the visit's kind
  // back to 0, after telling the user.
  if (INFO[14]->text() == QLatin1String("출국자")) {
    Msg_Box(QStringLiteral("조회된 수진자는 출국자이며 급여중지 상태입니다."), vbOKOnly, QStringLiteral("확인"));
    kind = 0;
  } else if (!INFO[7]->text().isEmpty() &&
             (health || (INFO[10]->text().isEmpty() && INFO[11]->text().isEmpty() && INFO[12]->text().isEmpty() &&
                         INFO[13]->text().isEmpty()))) {
    Msg_Box(QStringLiteral("상실일자가 있습니다."), vbOKOnly, QStringLiteral("확인"));
    kind = 0;
  }
  Target.name->setText(patient);
  Target.jumin->SetText(Trim(INFO[0]->text()));
  Target.kind->setCurrentIndex(kind);
  NhicCall.Done = -1;
  return true;
}

void FrmNewNhic::done(int r) {
  // Escape and the title bar's close button also end in done, so the answer is stored whichever
  // way the window is left.
  Form_Unload();
  QDialog::done(r);
}

void FrmNewNhic::Form_Unload() {
  if (unloaded_) return;
  // Set before the saving and its message, so that a call coming in meanwhile returns at once.
  unloaded_ = true;
  // kept under the number and the day it was asked for, whatever the box shows now
  if (!hasAnswer_) return;
  // an answer that could not be kept is told: the claim reads the co-payment kind from it
  DbError err;
  if (!M2Result_Save(answer_, askedYmd_, askedJumin_, &err))
    Msg_Box(QStringLiteral("자격조회 결과를 저장하지 못했습니다.\n") + Db_Folder + QStringLiteral("\\M2Result.mdb: ") +
                err.text,
            vbExclamation);
}

void FrmNewNhic_Open(QWidget* caller) {
  FrmNewNhic w(caller);
  // Has to be set before the window is shown, because Form_Load uses it to place the window and to
  // find the reception fields.
  w.frmCallMain = caller;
  Show_Modal(&w);
  // Does nothing when done has already run; otherwise it stores the answer before the window is
  // destroyed.
  w.Form_Unload();
}

}  // namespace qel
