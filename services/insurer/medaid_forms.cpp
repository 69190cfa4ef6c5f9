/*
 * Builds the modal windows that request, cancel and hand-enter a visit's approval number, together
 * with the helpers they share and the access to the local files of approvals and chosen co-payment
 * kinds. A window is constructed, given its visit through SetValue and then shown; the first show
 * runs Form_Load, which reads the visit through m3_ and fills the boxes. Sending reads amounts and
 * dates back from those boxes, so the filling has to come first. Approval rows are keyed by chart
 * number followed by date. A completed save or deletion in a window leaves the amount to collect
 * in the global MedAid_PayAmount.
 */
#include "services/insurer/medaid_forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "core/answer_fields.h"
#include "services/insurer/frm_new_nhic.h"
#include "services/insurer_lookups.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kFormErr = QStringLiteral("에러..");
const QString kDeleteFailed = QStringLiteral("승인취소 내역을 데이터에서 삭제하는 중에 에러가 발생했습니다.");

// Read-only is the default, so a box the user may type in has to pass false, as the ARS window
// does for its three entry boxes.
QLineEdit* Form_Box(QWidget* parent, const QString& name, bool readOnly = true) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(readOnly);
  return e;
}

QPushButton* Form_Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default, so Enter in a box could press one; with this off,
  // Enter does not send or delete an approval.
  b->setAutoDefault(false);
  return b;
}

// The position becomes the name's suffix, so ten sINFO boxes are called sINFO_0 to sINFO_9. They
// start as children of the given widget; the constructors move them into their group box before
// laying them out.
template <size_t N>
void Form_Boxes(QWidget* parent, std::array<QLineEdit*, N>& boxes, const QString& name) {
  for (size_t i = 0; i < N; ++i) boxes[i] = Form_Box(parent, name + QStringLiteral("_%1").arg(i));
}

// The labels start without text and in no layout; a constructor places and captions the ones it
// needs, such as Label1[12] in the request window.
template <size_t N>
void Form_Labels(QWidget* parent, std::array<QLabel*, N>& labels) {
  for (size_t i = 0; i < N; ++i) {
    labels[i] = new QLabel(parent);
    labels[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
  }
}

// A caption and the two options at positions 1 and 2, in a row.
void Form_Choice(QWidget* parent, QHBoxLayout* row, const QString& caption, std::array<QRadioButton*, 3>& options,
                 const QString& name, const std::array<QString, 2>& texts) {
  row->addWidget(new QLabel(caption, parent));
  // Options start at 1, so texts is read one lower: texts[0] labels option 1. Position 0 gets no
  // button here and must not be used.
  for (size_t i = 1; i <= 2; ++i) {
    // Radio buttons exclude one another within one parent widget. Two choices in a window
    // therefore need different parents, as XPOption1 and XPOption2 have in the request window;
    // under one parent, picking an answer in one would clear the other.
    options[i] = new QRadioButton(texts[i - 1], parent);
    options[i]->setObjectName(name + QStringLiteral("_%1").arg(i));
    row->addWidget(options[i]);
  }
}

// The staff label and combo at the start of a row.
void Form_StaffRow(QWidget* w, QHBoxLayout* row, QLabel*& label, QComboBox*& combo) {
  label = new QLabel(QStringLiteral("담 당 자"), w);
  label->setObjectName(QStringLiteral("Label_Family"));
  combo = new QComboBox(w);
  combo->setObjectName(QStringLiteral("Combo_Emp"));
  row->addWidget(label);
  row->addWidget(combo, 1);
}

// The window's action button and "닫  기" (positions 0 and 1, named name_0 and name_1) added to a
// row, each click handed to click with its position.
template <class W>
void Form_Actions(W* w, QHBoxLayout* row, std::array<QPushButton*, 2>& buttons, const QString& name,
                  const QString& action, void (W::*click)(int)) {
  buttons[0] = Form_Button(w, name + QStringLiteral("_0"), action);
  buttons[1] = Form_Button(w, name + QStringLiteral("_1"), QStringLiteral("닫  기"));
  for (int i = 0; i < 2; ++i) {
    row->addWidget(buttons[size_t(i)]);
    // The position is captured by value because the loop is over when the click arrives; w as the
    // context ends the connection with the window.
    QObject::connect(buttons[size_t(i)], &QPushButton::clicked, w, [w, click, i] { (w->*click)(i); });
  }
}

// One labelled box in a grid row.
void Form_Row(QGridLayout* g, int row, int col, const QString& label, QWidget* w) {
  // col counts label and box pairs: col 1 puts its label in grid column 2 and its box in column 3.
  // The label takes the box's parent, so the box must already sit in its group.
  g->addWidget(new QLabel(label, w->parentWidget()), row, col * 2);
  g->addWidget(w, row, col * 2 + 1);
}

// BonCombo_Fill uses these kinds to decide whether this clinic has to be compared with the
// patient's selected clinics. The comparison is exact, so the caller trims first.
bool Form_SelClinicKind(const QString& kind) {
  return kind == QLatin1String("M001") || kind == QLatin1String("M002") || kind == QLatin1String("B001") ||
         kind == QLatin1String("B002");
}

// Keys the digit filters let through whatever the box holds; without them deleting, moving the
// cursor and leaving by Tab would be blocked along with the letters.
bool Form_CursorKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Home ||
         key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
         key == Qt::Key_Down || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The group " 자격 정보 " of the chart number and the answer's first five boxes (resident number to
// the selected clinics); its grid, for the rows a window adds.
QGridLayout* Form_InfoGroup(QWidget* w, QLineEdit*& personMask, const std::array<QLineEdit*, 10>& sINFO) {
  auto* info = new QGroupBox(QStringLiteral(" 자격 정보 "), w);
  auto* gi = new QGridLayout(info);
  personMask = Form_Box(info, QStringLiteral("PersonMask_0"));
  // The boxes were created as children of the window. They move before the Form_Row calls, which
  // take the label's parent from the box.
  for (int i : {0, 1, 2, 3, 4}) sINFO[size_t(i)]->setParent(info);
  Form_Row(gi, 0, 0, QStringLiteral("차트번호"), personMask);
  Form_Row(gi, 0, 1, QStringLiteral("수진자 주민번호"), sINFO[0]);
  Form_Row(gi, 1, 0, QStringLiteral("수진자 성명"), sINFO[1]);
  Form_Row(gi, 1, 1, QStringLiteral("자격여부"), sINFO[2]);
  Form_Row(gi, 2, 0, QStringLiteral("본인부담여부"), sINFO[3]);
  Form_Row(gi, 2, 1, QStringLiteral("선택기관이름"), sINFO[4]);
  // The group box itself is not added to the window's layout here: the caller reaches it as the
  // grid's parentWidget and adds it where it belongs.
  return gi;
}

// A column of the visit's stored approval row, trimmed.
QString Form_Stored(const QVariantMap& row, const char* column) {
  // The lookup is by lower-case column name whatever spelling the caller uses. A name the row does
  // not have gives an empty text, not an error.
  return Trim(row.value(QString::fromLatin1(column).toLower()).toString());
}

// True when the insurer holds no approval after a cancellation: cancelled now ("IWS30003") or none
// held ("EWS30004"); any other answer is shown.
bool Form_CancelHeld(const MedAid_CancelRec& a) {
  // Because "none held" counts as success too, a cancellation can be repeated after the local
  // deletion failed, and the second run still gets as far as removing the local row.
  if (a.messageCode == QLatin1String("IWS30003") || a.messageCode == QLatin1String("EWS30004")) return true;
  Msg_Box(QStringLiteral("Err : 취소승인 Error") + a.message + " [" + a.messageCode + "]", vbOKOnly,
          QStringLiteral("Error"));
  return false;
}

// One shape for the three windows, so that an instantiation fits a slot of M3_Windows. The caller
// and values are set before the show, since the first show event runs Form_Load, which uses them.
// The window is a local object and is destroyed on return, so results have to leave it through the
// files and globals.
template <class W>
void Form_Open(QWidget* caller, const QString& chartNo, const QString& ymd, int code, const QString& endYmd, bool teB) {
  W w(caller);
  w.frmCallMain = caller;
  w.SetValue(chartNo, ymd, code, endYmd, teB);
  Show_Modal(&w);
}

// A newborn: "3" or "4" as the seventh character and zeros in characters 8 to 12.
bool Form_Newborn(const QString& residentNo) {
  // With the dash removed, 240501-3000000 has "3" at index 6 and "00000" from index 7, and so
  // counts as a newborn. The size test comes first because it protects the index access; a
  // thirteenth character is not looked at.
  const QString j = Trim(residentNo).remove(QLatin1Char('-'));
  return j.size() >= 12 && (j[6] == QLatin1Char('3') || j[6] == QLatin1Char('4')) &&
         j.mid(7, 5) == QLatin1String("00000");
}

// Gives a request field plain integer text: an empty box becomes "0", and a fraction is cut off,
// "1234.7" becoming "1234".
QString Form_Number(const QString& text) { return QString::number(qint64(Val(text))); }

const QString& Form_M3Path() {
  // The path is rebuilt on each call so that it follows Db_Folder. The static is there to give the
  // returned reference an object that outlives the call; a reference kept from earlier sees the
  // new value as well.
  static QString p;
  p = Db_Folder + QStringLiteral("\\M3Approval.mdb");
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// shared

void MedAid_StaffFill(Class_Employee& emp, QComboBox* combo, bool firstWhenNone) {
  emp.Read();
  emp.Load(combo);
  // The list must be loaded before the kept position can be checked against it. With
  // firstWhenNone, position 0 counts as no choice: in a list of three entries a kept 7 first falls
  // to 0 and then becomes 1. A list of one entry stays at 0.
  int at = int(Val(ChartIni_Get(QStringLiteral("자격조회"), QStringLiteral("담당자"), QStringLiteral("0"))));
  if (at < 0 || at >= combo->count()) at = 0;
  if (firstWhenNone && combo->count() > 1 && at <= 0) at = 1;
  combo->setCurrentIndex(at);
}

// What is kept is the position in the list, not the person, so it keeps its meaning as long as the
// list keeps its order.
void MedAid_StaffKeep(const QComboBox* combo) {
  ChartIni_Put(QStringLiteral("자격조회"), QStringLiteral("담당자"), QString::number(combo->currentIndex()));
}

// Fills the fields the three request types have in common: endpoint, login, clinic, client and
// operator. The patient and visit fields are left to the caller.
template <class Req>
Req MedAid_Request(const QString& ykiho, const QString& clientInfo, const QString& operatorNo) {
  Req r;
  r.endpoint = MedAid_Endpoint();
  r.ykiho = ykiho;
  r.loginId = WsLogin_Id;
  r.password = WsLogin_Pw;
  r.clientInfo = clientInfo;
  r.operatorJuminNo = operatorNo;
  return r;
}
// The template's body lives in this source file, so a request type that another source file uses
// needs its instantiation here, or the program does not link.
template M1Request MedAid_Request<M1Request>(const QString&, const QString&, const QString&);
template M3Request MedAid_Request<M3Request>(const QString&, const QString&, const QString&);
template M5Request MedAid_Request<M5Request>(const QString&, const QString&, const QString&);

QStatusBar* MedAid_StatusBar(QWidget* window, QBoxLayout* outer) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  outer->addWidget(bar);
  return bar;
}

QString MedAid_Dashed(const QString& ymd) {
  const QString d = Trim(ymd);
  // Dashes go into eight-character texts alone: 20240105 becomes 2024-01-05, while an already
  // dashed or empty date comes back just trimmed. Approval_Send strips the dashes again before
  // sending.
  return d.size() == 8 ? d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2) : d;
}

QString MedAid_Address() {
  // Local_IP wins when it holds something; Local_Address is asked when it is blank. The result
  // goes out as clientInfo and is stored with the approval.
  const QString ip = Trim(Local_IP);
  return ip.isEmpty() ? Trim(Local_Address()) : ip;
}

QString MedAid_ArsPhone() {
  return Trim(ChartIni_Get(QStringLiteral("보험자웹서비스"), QStringLiteral("ARS"), QStringLiteral("1577-1000")));
}

bool M3Approval_Store(const QVariantMap& columns, DbError* err) {
  // keys() and values() of a QVariantMap both run in key order, so names and values stay paired.
  // The row is found by the map's own "Key" entry, which every caller must therefore supply.
  return MedAid_RowPut(Form_M3Path(), QStringLiteral("M3Approval"), columns.keys(), columns.values(),
                       QStringLiteral("\"Key\" = ?"), {columns.value(QStringLiteral("Key")).toString()}, err);
}

// Both parts are trimmed to give the key used when storing: chart 123 on 20240105 is 12320240105.
// The number of rows deleted is not checked, so false means that opening, beginning, deleting or
// committing failed, not that there was no row.
bool M3Approval_Delete(const QString& chartNo, const QString& ymd, DbError* err) {
  auto db = Database::Open(Form_M3Path(), Database::ReadWrite, err);
  if (!db || !db->Begin(err)) return false;
  bool ok = db->Exec(QStringLiteral("DELETE FROM M3Approval WHERE \"Key\" = ?"), {Trim(chartNo) + Trim(ymd)}, err);
  if (ok) ok = db->Commit(err);
  if (!ok) db->Rollback();
  return ok;
}

// Remembers the co-payment kind sent for a visit, so that BonCombo_Fill can preselect it next
// time. A failure is rolled back and not reported, as the approval itself does not depend on it.
void M3Trans_Store(const QString& chartNo, const QString& ymd, const QString& code) {
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M3Trans.mdb"), Database::ReadWrite);
  if (!db || !db->Begin()) return;
  bool ok = db->Exec(QStringLiteral("UPDATE M3trans SET ReqSbrdnType = ? WHERE Code = ? AND Ymd = ?"),
                     {code, chartNo, ymd});
  // The insert runs when the update touched no row. Both are in one transaction, so repeating the
  // call for a visit changes its row instead of adding another.
  if (ok && db->Changes() == 0)
    ok = db->Exec(QStringLiteral("INSERT INTO M3trans (Code, Ymd, ReqSbrdnType) VALUES (?, ?, ?)"),
                  {chartNo, ymd, code});
  if (!ok || !db->Commit()) db->Rollback();
}

QString M3Trans_Kind(const QString& chartNo, const QString& ymd) {
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M3Trans.mdb"), Database::ReadOnly);
  // An unreadable file gives an empty text, which BonCombo_Fill takes as no earlier choice.
  if (!db) return {};
  return Trim(db->Scalar(QStringLiteral("SELECT ReqSbrdnType FROM M3trans WHERE Code = ? AND Ymd = ?"),
                         {chartNo, ymd})
                  .toString());
}

QString Dx_DigitForm(const QString& code) {
  const QString c = Trim(code);
  if (c.isEmpty()) return {};
  // Replaces the leading letter by its place in the alphabet, on two digits: "J" is 74, less 64 is
  // 10, so J00 becomes 1000; "A" gives 01, so A09 becomes 0109. Case makes no difference, but the
  // first character is taken to be a letter.
  const int n = c.at(0).toUpper().unicode() - 64;
  return QString::number(n).rightJustified(2, QLatin1Char('0')) + c.mid(1);
}

// Entries read "[M001] text", so the code is the four characters after the bracket. Zero is the
// blank first entry and doubles as the answer for an unknown code.
int Find_XpIDX(const QComboBox* combo, const QString& code) {
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i).mid(1, 4) == code) return i;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// MedAid_Window

MedAid_Window::MedAid_Window(QWidget* parent, const QString& name, int code) : QDialog(parent), code_(code) {
  setObjectName(name);
  setModal(true);
  // Derived constructors append their groups to outer_, so the caption panel added here stays at
  // the top.
  outer_ = new QVBoxLayout(this);
  SSPanel1 = new QLabel(this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  outer_->addWidget(SSPanel1);
}

// Must run before the first show: Form_Load reads these values once, and a later call does not
// refresh the boxes. pIndex replaces the code given in the constructor.
void MedAid_Window::SetValue(const QString& pchart, const QString& pYYMMDD, int pIndex, const QString& pAskEdYmd_T,
                             bool pTe_B) {
  chartNo_ = Trim(pchart);
  ymd_ = Trim(pYYMMDD);
  code_ = pIndex;
  endYmd_ = Trim(pAskEdYmd_T);
  teB_ = pTe_B;
}

void MedAid_Window::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Loading waits for the show because a call from the base constructor would not reach the
  // derived Form_Load, and SetValue has not run by then.
  if (!loaded_) Form_Load();
}

// Answers true once in a window's life, and a derived Form_Load must stop on false. The flag is
// set before the rest, so a show event arriving during the load does not start a second one.
bool MedAid_Window::Load_Begin() {
  if (loaded_) return false;
  loaded_ = true;
  // The size has to be settled before centring, which depends on it.
  adjustSize();
  Form_CenterOnOrScreen(frmCallMain, this);
  ykiho_ = Setting_InstitutionNo();
  return true;
}

// ---------------------------------------------------------------------------------------------
// FrmMedicalNo

FrmMedicalNo::FrmMedicalNo(QWidget* parent) : MedAid_Window(parent, QStringLiteral("FrmMedicalNo"), 1) {
  // Created without a parent, so the destructor has to delete it.
  emp_ = new Class_Employee;
  QVBoxLayout* outer = outer_;
  auto* top = new QHBoxLayout;
  Form_StaffRow(this, top, Label_Family, Combo_Emp);
  outer->addLayout(top);
  Label_ReApproval = new QLabel(this);
  Label_ReApproval->setObjectName(QStringLiteral("Label_ReApproval"));
  Label_ReApproval->setVisible(false);
  outer->addWidget(Label_ReApproval);

  Form_Boxes(this, sINFO, QStringLiteral("sINFO"));
  Form_Labels(this, Label1);
  QGridLayout* gi = Form_InfoGroup(this, PersonMask0, sINFO);
  // The shared group takes the first five boxes; this window adds the balance as a sixth and moves
  // the box over first, as Form_Row expects.
  sINFO[5]->setParent(gi->parentWidget());
  Form_Row(gi, 3, 0, QStringLiteral("건강생활유지비 잔액"), sINFO[5]);
  outer->addWidget(gi->parentWidget());

  auto* check = new QGroupBox(QStringLiteral(" 확인(수정) 하세요 : 차감할 금액, 본인부담여부, 타기관 의뢰여부 "), this);
  auto* gc = new QGridLayout(check);
  for (int i : {6, 7, 8, 9}) sINFO[size_t(i)]->setParent(check);
  UserAmt = Form_Box(check, QStringLiteral("UserAmt"), false);
  BonCombo0 = new QComboBox(check);
  BonCombo0->setObjectName(QStringLiteral("BonCombo_0"));
  // This caption, BonCombo0 and Label1[6] are shown or hidden together by Window_Fill.
  Label1[12]->setText(QStringLiteral("본인부담여부"));
  Label1[6]->setText(QStringLiteral("(우리병원 선택환자가 타기관 진료 의뢰시)"));
  Form_Row(gc, 0, 0, QStringLiteral("총 수 납 금 (비급여+본인부담금)"), sINFO[6]);
  Form_Row(gc, 0, 1, QStringLiteral("진료일자"), sINFO[9]);
  Form_Row(gc, 1, 0, QStringLiteral("건강생활 유지비 (본인일부부담금                    )"), sINFO[7]);
  Form_Row(gc, 1, 1, QStringLiteral("차감 할 금액"), UserAmt);
  Form_Row(gc, 2, 0, QStringLiteral("실 수 납 금"), sINFO[8]);
  gc->addWidget(Label1[12], 3, 0);
  gc->addWidget(BonCombo0, 3, 1, 1, 3);
  auto* refer = new QHBoxLayout;
  Form_Choice(check, refer, QStringLiteral("타기관 의뢰여부"), XPOption2, QStringLiteral("XPOption2"),
              {QStringLiteral("Yes"), QStringLiteral("No")});
  refer->addWidget(Label1[6]);
  gc->addLayout(refer, 4, 0, 1, 4);
  outer->addWidget(check);

  auto* req = new QGroupBox(this);
  auto* gr = new QGridLayout(req);
  auto* form = new QHBoxLayout;
  Form_Choice(req, form, QStringLiteral("진료형태"), XPOption1, QStringLiteral("XPOption1"),
              {QStringLiteral("입원"), QStringLiteral("외래")});
  gr->addLayout(form, 0, 0, 1, 4);
  static const char* const kText1[7] = {"입(내)원 일수",   "원내 투약일수", "본인 일부 부담금", "건강생활 유지비 청구액",
                                        "기관부담금",       "주상병분류기호", "처방전교부번호"};
  for (int i = 0; i < 7; ++i) Text1[size_t(i)] = Form_Box(req, QStringLiteral("Text1_%1").arg(i));
  NoDate0 = Form_Box(req, QStringLiteral("NoDate_0"));
  // The first six boxes fill rows 1 to 3 in pairs: i = 5 lands in row 1 + 5 / 2 = 3, second pair.
  // Index 6 is placed separately in row 4, beside the reception date.
  for (int i = 0; i < 6; ++i) Form_Row(gr, 1 + i / 2, i % 2, QString::fromUtf8(kText1[i]), Text1[size_t(i)]);
  Form_Row(gr, 4, 0, QStringLiteral("접수일자"), NoDate0);
  Form_Row(gr, 4, 1, QString::fromUtf8(kText1[6]), Text1[6]);
  outer->addWidget(req);

  auto* buttons = new QHBoxLayout;
  XPButton1[0] = Form_Button(this, QStringLiteral("XPButton1_0"), QStringLiteral("위"));
  XPButton1[1] = Form_Button(this, QStringLiteral("XPButton1_1"), QStringLiteral("아래"));
  buttons->addWidget(XPButton1[0]);
  buttons->addWidget(XPButton1[1]);
  buttons->addStretch();
  Form_Actions(this, buttons, Button_Request, QStringLiteral("Button_Request"), QStringLiteral("승인요청"),
               &FrmMedicalNo::Button_Request_Click);
  outer->addLayout(buttons);
  StatusBar1 = MedAid_StatusBar(this, outer);

  // Position 0 sets the height to 9570 / 15 = 638 pixels and position 1 to 7380 / 15 = 492; the
  // width stays.
  for (int i = 0; i < 2; ++i)
    connect(XPButton1[size_t(i)], &QPushButton::clicked, this, [this, i] { resize(width(), (i == 0 ? 9570 : 7380) / 15); });
  // textChanged also fires when the program sets the text, which is why Amount_Set raises setting_
  // around its own changes.
  connect(UserAmt, &QLineEdit::textChanged, this, [this] { UserAmt_Change(); });
  // activated fires when the user picks an entry, not on setCurrentIndex, so restoring the kept
  // position at load does not write the setting back.
  connect(Combo_Emp, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo_Emp_Click(); });
  UserAmt->installEventFilter(this);
}

FrmMedicalNo::~FrmMedicalNo() { delete emp_; }

QString FrmMedicalNo::Operator_No() const { return Trim(emp_->Rec_EmpJuminNo(Combo_Emp->currentIndex())); }

void FrmMedicalNo::Form_Load() {
  if (!Load_Begin()) return;
  // Code 1 is a first request. With another code Button_Request_Click cancels the old approval
  // before it asks again, and the deduction cannot be edited: the amount that Window_Fill proposes
  // is sent.
  const bool first = code_ == 1;
  setWindowTitle(first ? QStringLiteral("진료확인번호 요청") : QStringLiteral("진료확인번호 재요청"));
  SSPanel1->setText(first ? QStringLiteral("  진료확인번호 승인요청") : QStringLiteral("  진료확인번호 재승인요청"));
  Button_Request[0]->setText(first ? QStringLiteral("승인요청") : QStringLiteral("재승인요청"));
  UserAmt->setEnabled(first);
  Label_ReApproval->setVisible(!first);
  // Staff and address come before Window_Fill, because its eligibility query already sends both.
  MedAid_StaffFill(*emp_, Combo_Emp, true);
  address_ = MedAid_Address();
  PersonMask0->setText(chartNo_);
  sINFO[9]->setText(MedAid_Dashed(ymd_));
  // The Rec_Text values used from here on come from this load.
  m3_.M3_Load(chartNo_, ymd_, endYmd_, teB_);
  jumin_ = m3_.Rec_Text(3);
  name_ = m3_.Rec_Text(4);
  Window_Clear();
  Window_Fill();
  static const char* const kWhy[] = {"주민번호 상이",   "수진자명 상이",   "기관기호 상이",     "진료형태 상이",
                                     "내원일수 상이",   "투약일수 상이",   "본인부담총액 상이", "기관부담금 상이",
                                     "처방전교부번호 상이"};
  // Codes 6 to 14 pick one of the nine reasons: 6 reads kWhy[0] and 14 reads kWhy[8]. With other
  // codes the label gets no text.
  if (code_ >= 6 && code_ <= 14)
    Label_ReApproval->setText(QStringLiteral("재승인 요구 사유 : ") + QString::fromUtf8(kWhy[code_ - 6]));
}

void FrmMedicalNo::Window_Clear() {
  // sINFO[9] holds the visit date, which Form_Load sets once and Window_Fill does not write again.
  for (QLineEdit* b : sINFO)
    if (b != sINFO[9]) b->clear();
  // Going through Amount_Set keeps UserAmt_Change from calculating with half-cleared boxes.
  Amount_Set(QString());
  for (QLineEdit* t : Text1) t->clear();
  NoDate0->clear();
  BonCombo0->clear();
  BonCombo0->addItem(QStringLiteral(" "));
  // bonCodes_ runs parallel to the combo's positions, so the two are always reset together;
  // otherwise BonCode_Of could return a code that is no longer on offer.
  bonCodes_ = {};
  XPOption1[2]->setChecked(true);
  XPOption2[2]->setChecked(true);
  accepted_.clear();
}

// Splits the visit's money after a deduction. With a total of 5000, a co-payment of 1500 and a
// deduction of 1000, 4000 is left to collect (not below 0), 500 of co-payment remains and 1000 is
// claimed. Approval_Send takes the last two from these boxes. The callers keep the deduction
// within the co-payment.
void FrmMedicalNo::Deduction_Show(double deduction) {
  const double total = Val(sINFO[6]->text()), copay = Val(sINFO[7]->text());
  sINFO[8]->setText(QString::number(qint64(std::max(0.0, total - deduction))));
  Text1[2]->setText(QString::number(qint64(copay - deduction)));
  Text1[3]->setText(QString::number(qint64(deduction)));
}

void FrmMedicalNo::Amount_Set(const QString& text) {
  // Marks the change as the program's own, so that UserAmt_Change returns at once instead of
  // checking it or calling back into here.
  setting_ = true;
  UserAmt->setText(text);
  setting_ = false;
}

QString FrmMedicalNo::BonCode_Of(int position) const {
  // Position 0 is the blank entry, whose code is empty, and a position out of range gives an empty
  // text too; the request then carries no kind.
  return position >= 0 && position < int(bonCodes_.size()) ? bonCodes_[size_t(position)] : QString();
}

// Offers four codes chosen by the answer's qualification type and kind, or just the blank entry
// when neither case fits. Needs answer_ filled by Eligibility_Check.
void FrmMedicalNo::BonCombo_Fill() {
  BonCombo0->clear();
  BonCombo0->addItem(QStringLiteral(" "));
  bonCodes_ = {};
  const QString type = Trim(answer_.qlfType), kind = Trim(answer_.sbrdnType);
  QStringList codes;
  if (type != QLatin1String("7") && (kind == QLatin1String("B001") || kind == QLatin1String("B002")))
    codes = {"B003", "B004", "B005", "B006"};
  else if (type == QLatin1String("7") && (kind == QLatin1String("M001") || kind == QLatin1String("M002")))
    codes = {"M009", "M010", "B005", "B006"};
  for (int i = 0; i < codes.size(); ++i) {
    BonCombo0->addItem("[" + codes[i] + "] " + SbrdnType_Text(codes[i]));
    // The blank entry occupies position 0, so codes[0] belongs to position 1.
    bonCodes_[size_t(i + 1)] = codes[i];
  }
  BonCombo0->setCurrentIndex(0);
  const QStringList clinics = {Trim(answer_.ykiho1), Trim(answer_.ykiho2), Trim(answer_.ykiho3), Trim(answer_.ykiho4)};
  // When this clinic is not among the selected ones, the kind sent earlier for the visit is
  // preselected. B005 is entry 3 and B006 entry 4 in both lists above, so a change to their order
  // has to be carried over to these numbers. The count tests cover a combo holding just the blank
  // entry.
  if (Form_SelClinicKind(kind) && !clinics.contains(ykiho_)) {
    const QString kept = M3Trans_Kind(chartNo_, ymd_);
    if (kept == QLatin1String("B005") && BonCombo0->count() > 3) BonCombo0->setCurrentIndex(3);
    if (kept == QLatin1String("B006") && BonCombo0->count() > 4) BonCombo0->setCurrentIndex(4);
  }
}

// Asks the insurer about the patient and returns true once a usable answer is in answer_. In each
// failing case the message has been shown before false comes back. A newborn is asked for under
// Rec_Text(33) and Rec_Text(35) instead of its own number and name.
bool FrmMedicalNo::Eligibility_Check() {
  const bool newborn = Form_Newborn(jumin_);
  QString jumin = newborn ? m3_.Rec_Text(33) : Trim(jumin_);
  QString name = (newborn ? m3_.Rec_Text(35) : Trim(name_)).left(6);
  // The name was cut to six characters above. If the day's file holds one longer than five for the
  // same number, it is sent uncut: a ten-character name is cut to six, looked up and restored to
  // ten. Names of up to three characters skip the lookup, and an unreadable file leaves the cut
  // name in use.
  if (name.size() > 3) {
    if (auto db = Database::Open(Db_Folder + QStringLiteral("\\M2Result.mdb"), Database::ReadOnly)) {
      const QString full = Trim(db->Scalar(QStringLiteral("SELECT sujinjaJuminNm FROM M2Result WHERE ymd = ? AND "
                                                           "sujinjaJuminNO = ?"),
                                           {ymd_, Trim(jumin_)})
                                    .toString());
      if (full.size() > 5) name = full;
    }
  }
  auto r = MedAid_Request<M1Request>(ykiho_, address_, Operator_No());
  r.sujinjaJuminNo = jumin;
  r.sujinjaJuminNm = name;
  r.diagDt = ymd_;
  MedAid_QualifyRec a;
  const int16_t rows = MedAid_Exchange(r, a);
  if (rows > 0 && a.messageCode == QLatin1String("IWS10001")) {
    // a damaged answer shows, sends and keeps nothing of it. A number the same as the one asked with is
    // the visit's own (the exchange refuses another), not the answer's to hold
    const bool asked = Trim(a.sujinjaJuminNo).remove(QLatin1Char('-')) == Trim(jumin).remove(QLatin1Char('-'));
    QString damage = M1_AnswerDamage(a, false, !asked);
    if (damage.isEmpty()) {
      // These two fields are used beyond the display: the name goes into the approval request and
      // protAdminSym into the stored approval row, so their form and width are checked before the
      // answer is accepted.
      damage = Answer_FieldsDamage(QStringLiteral("자격조회 응답"),
                                   {{{"조합기호", AnswerKind::Digits, 11}, a.protAdminSym},
                                    {{"수진자명", AnswerKind::Text, 40}, a.sujinjaJuminNm}});
      if (!damage.isEmpty()) damage = Msg_Lines(damage + QStringLiteral(" 적용하지 않았습니다.[]다시 조회하세요."));
    }
    if (damage.isEmpty()) {
      answer_ = a;
      return true;
    }
    // Emptied so that an earlier query's answer cannot be shown or sent in place of the refused
    // one.
    answer_ = MedAid_QualifyRec{};
    Msg_Box(damage, vbExclamation, QStringLiteral("Error"));
    return false;
  }
  Msg_Box(QStringLiteral("Err : 송신에러") + a.message + " [" + a.messageCode + "]", vbOKOnly, QStringLiteral("Error"));
  return false;
}

// Rebuilds the window from the visit and a fresh eligibility query, at load and again after a
// re-request has cancelled the old approval. On false the remaining boxes are still empty and
// nothing may be sent.
bool FrmMedicalNo::Window_Fill() {
  Window_Clear();
  BonCombo0->setVisible(false);
  Label1[12]->setVisible(false);
  Label1[6]->setVisible(false);
  const QString total = m3_.Rec_Text(15), copay = m3_.Rec_Text(12);
  // Approval_Send makes the same test on the third character to choose whose number and name it
  // sends, so the two must stay in step.
  if (Trim(jumin_).mid(2, 1) == QLatin1String("3")) {  // a protected patient is not queried
    answer_ = MedAid_QualifyRec{};
    sINFO[0]->setText(jumin_);
    sINFO[1]->setText(name_);
    sINFO[2]->setText(QStringLiteral("의료급여1종"));
    // The co-payment is taken out of the total: 5000 less 1500 gives 3500. With the co-payment box
    // at 0 and the balance empty, the deduction worked out below is 0.
    sINFO[6]->setText(Form_Number(QString::number(Val(total) - Val(copay), 'f', 0)));
    sINFO[7]->setText(QStringLiteral("0"));
  } else {
    if (!Eligibility_Check()) {
      // Without an answer there is no confirmed number or name to send, so the request button goes
      // off.
      Button_Request[0]->setEnabled(false);
      return false;
    }
    BonCombo_Fill();
    const MedAid_QualifyRec& a = answer_;
    const QString kind = Trim(a.sbrdnType), type = Trim(a.qlfType);
    sINFO[0]->setText(a.sujinjaJuminNo);
    sINFO[1]->setText(a.sujinjaJuminNm);
    sINFO[2]->setText(QlfType_Text(int(Val(type))));
    sINFO[3]->setText(SbrdnType_Text(kind) + (kind.isEmpty() ? QString() : "[" + kind + "]"));
    QStringList names;
    for (const QString& n : {a.yoyangNm1, a.yoyangNm2, a.yoyangNm3, a.yoyangNm4})
      if (!Trim(n).isEmpty()) names << Trim(n);
    sINFO[4]->setText(names.join(QStringLiteral(" / ")));
    sINFO[5]->setText(a.cfhcRem);
    const QString group = m3_.Rec_Text(23);
    const QStringList clinics = {Trim(a.ykiho1), Trim(a.ykiho2), Trim(a.ykiho3), Trim(a.ykiho4)};
    // Compares with the clinic named in the answer, and applies to kinds M001 and M002 alone.
    const bool boundElsewhere = (kind == QLatin1String("M001") || kind == QLatin1String("M002")) &&
                                !clinics.contains(Trim(a.ykiho));
    // Here the full total and co-payment are shown, for instance 5000 and 1500. The remaining
    // cases of group "7" show the total without the co-payment, 3500 and 0. For another group both
    // boxes stay empty and count as 0 in the sums below.
    if (group == QLatin1String("8") || (group == QLatin1String("7") && (boundElsewhere || kind.isEmpty()))) {
      sINFO[6]->setText(total);
      sINFO[7]->setText(copay);
    } else if (group == QLatin1String("7")) {
      sINFO[6]->setText(QString::number(qint64(Val(total) - Val(copay))));
      sINFO[7]->setText(QStringLiteral("0"));
    }
    // For type "7" this matches the kinds for which BonCombo_Fill offers codes. For other types a
    // non-empty kind is enough, so the combo can appear with just its blank entry.
    const bool show = (type != QLatin1String("7") && !kind.isEmpty()) ||
                      (type == QLatin1String("7") && (kind == QLatin1String("M001") || kind == QLatin1String("M002")));
    BonCombo0->setVisible(show);
    Label1[12]->setVisible(show);
    Label1[6]->setVisible(show);
  }
  (m3_.Rec_Text(6) == QLatin1String("1") ? XPOption1[1] : XPOption1[2])->setChecked(true);
  Text1[0]->setText(m3_.Rec_Text(7));
  Text1[1]->setText(m3_.Rec_Text(8));
  Text1[5]->setText(m3_.Rec_Text(16));
  NoDate0->setText(MedAid_Dashed(m3_.Rec_Text(2)));
  Text1[6]->setText(m3_.Rec_Text(17));
  // The proposed deduction is the smaller of balance and co-payment: with a co-payment of 1500, a
  // balance of 6000 proposes 1500 and one of 1000 proposes 1000. An empty or negative balance
  // proposes 0.
  const double a = Val(sINFO[5]->text()), c = Val(sINFO[7]->text());
  const double d = a <= 0 ? 0 : (a >= c ? c : a);
  Amount_Set(QString::number(qint64(d)));
  // UserAmt_Change returns to this text when a typed amount is too high.
  accepted_ = UserAmt->text();
  // Reads the total and co-payment boxes, so it has to follow the branches that fill them.
  Deduction_Show(d);
  Text1[4]->setText(QString::number(qint64(Val(m3_.Rec_Text(13)))));
  return true;
}

bool FrmMedicalNo::eventFilter(QObject* o, QEvent* e) {
  if (o == UserAmt && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Returning true swallows the key before the box sees it.
    if (!UserAmt_KeyPress(k->key(), k->text())) return true;
  }
  // With the whole amount selected, the first digit typed replaces the proposal.
  if (o == UserAmt && e->type() == QEvent::FocusIn) UserAmt->selectAll();
  return QDialog::eventFilter(o, e);
}

bool FrmMedicalNo::UserAmt_KeyPress(int key, const QString& text) {
  if (Form_CursorKey(key)) return true;
  if (text.size() == 1 && text.at(0).isDigit()) {
    // a selection is replaced by what is typed
    const int kept = UserAmt->text().size() - int(UserAmt->selectedText().size());
    // The amount may have as many digits as the co-payment shown: with "1500" there, a fifth digit
    // is refused. The value itself is checked in UserAmt_Change.
    return kept < sINFO[7]->text().size();
  }
  return false;
}

void FrmMedicalNo::UserAmt_Change() {
  if (setting_) return;
  const double v = Val(UserAmt->text());
  const double a = Val(sINFO[5]->text()), c = Val(sINFO[7]->text());
  // The deduction may exceed neither the co-payment nor the balance. With 1500 and 1000, typing
  // 1200 puts the last accepted amount back and leaves the other boxes as they were.
  if (v > c || v > a) {
    Amount_Set(accepted_);
    UserAmt->setCursorPosition(UserAmt->text().size());
    return;
  }
  // With nothing to pay there is nothing to deduct, so an emptied box goes back to "0" as well.
  if (c <= 0) Amount_Set(QStringLiteral("0"));
  Deduction_Show(Val(UserAmt->text()));
  accepted_ = UserAmt->text();
}

void FrmMedicalNo::Combo_Emp_Click() { MedAid_StaffKeep(Combo_Emp); }

void FrmMedicalNo::Button_Request_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  // This number stands in for the newborn's own in the eligibility query. The test comes before
  // the cancellation, so a missing number does not cost the visit its old approval.
  if (Form_Newborn(jumin_) && m3_.Rec_Text(33).isEmpty()) {
    Msg_Box(QStringLiteral("신생아는 수진자 성명을 피보험자의 주민번호가 들어가야합니다.") + "\r\n" +
            QStringLiteral("피보험자의 주민번호란을 확인하십시오!"));
    return;
  }
  if (code_ != 1) {
    // The insurer must hold no approval and the local row must be gone before a new number is
    // requested.
    if (!Approval_Cancel()) return;
    // Lets Approval_Send add, if it is refused, that the visit now has no approval at all.
    cancelledOld_ = true;
    // Window_Fill rebuilds the combo, so the user's choice is remembered by position and restored
    // if the new list is long enough; otherwise the entry chosen by BonCombo_Fill stands.
    const int kept = BonCombo0->currentIndex();
    // the old number is gone at the insurer: a request of empty boxes would be refused or wrong
    if (!Window_Fill()) {
      Msg_Box(QStringLiteral("기존 진료확인번호는 취소되었습니다.\r\n자격조회를 다시 하지 못해 재요청하지 않았습니다. 다시 요청하세요."),
              vbExclamation, kFormErr);
      return;
    }
    if (kept < BonCombo0->count()) BonCombo0->setCurrentIndex(kept);
  }
  Approval_Send();
  // The window closes whatever the outcome; by now Approval_Send has shown its message, including
  // the number if it could not be stored.
  close();
}

bool FrmMedicalNo::Approval_Cancel() {
  const auto rows = Class_M3::M3Approval_Read(chartNo_, ymd_);
  if (rows.empty()) {
    Msg_Box(QStringLiteral("취소요청 할 진료확인번호가 존재하지 않습니다. "), vbOKOnly, QStringLiteral("오류"));
    return false;
  }
  auto r = MedAid_Request<M5Request>(ykiho_, address_, Operator_No());
  // Number and confirmation number come from the stored row, not from the boxes, because the
  // insurer has to be told what was actually approved.
  r.sujinjaJuminNo = Form_Stored(rows.front(), "sujinjaJuminNo");
  r.cfhcCfrNo = Form_Stored(rows.front(), "Ret_cfhcCfrNo");
  r.diagDt = ymd_;
  MedAid_CancelRec a;
  MedAid_Exchange(r, a);
  // The local row goes after the insurer's answer, not before: it holds the confirmation number a
  // further attempt would need.
  if (!Form_CancelHeld(a)) return false;
  if (!M3Approval_Delete(chartNo_, ymd_)) {
    Msg_Box(kDeleteFailed, vbOKOnly, kFormErr);
    return false;
  }
  return true;
}

void FrmMedicalNo::Approval_Send() {
  auto r = MedAid_Request<M3Request>(ykiho_, address_, Operator_No());
  // For a protected patient no eligibility was asked, so answer_ is empty and the visit's own
  // number and name are sent. An ordinary patient is sent just as the insurer's answer gave them.
  const bool protectedPatient = Trim(jumin_).mid(2, 1) == QLatin1String("3");
  if (protectedPatient) {
    r.sujinjaJuminNo = jumin_;
    r.sujinjaJuminNm = name_;
  } else if (Form_Newborn(jumin_)) {
    r.sujinjaJuminNo = m3_.Rec_Text(3);
    r.sujinjaJuminNm = m3_.Rec_Text(33);
  } else {
    r.sujinjaJuminNo = answer_.sujinjaJuminNo;
    r.sujinjaJuminNm = answer_.sujinjaJuminNm;
  }
  // The second option, outpatient, sends "2"; otherwise "1" is sent.
  r.diagType = XPOption1[2]->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
  r.payDdCnt = Form_Number(Text1[0]->text());
  r.tuyakDdCnt = Form_Number(Text1[1]->text());
  // This box and the next were last written by Deduction_Show: the co-payment left after the
  // deduction, and the deduction itself.
  r.selfPartBrdnAmt = Form_Number(Text1[2]->text());
  r.cfhcDmdAmt = Form_Number(Text1[3]->text());
  r.adminBrdnAmt = Form_Number(Text1[4]->text());
  r.mainSickSym = Text1[5]->text();
  r.diagDt = QString(NoDate0->text()).remove(QLatin1Char('-'));
  r.prscGnoAdmin = Text1[6]->text();
  // Empty while the blank entry is selected; Approval_Store then records the kind from the
  // eligibility answer instead.
  r.sbrdnType = BonCode_Of(BonCombo0->currentIndex());
  r.otherRequestYn = XPOption2[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
  r.diagItem = m3_.Rec_Text(36);
  MedAid_ApproveRec ans;
  const int16_t rows = MedAid_Exchange(r, ans);
  // Both a returned row and this code are required; a row with another code is treated as a
  // refusal and its message shown.
  if (rows <= 0 || ans.messageCode != QLatin1String("IWS20002")) {
    QString text = QStringLiteral("Err : 승인 Error.. ") + ans.message + " [" + ans.messageCode + "]";
    // the old approval was cancelled before this send: the visit has none now
    if (cancelledOld_)
      text += "\r\n\r\n" + QStringLiteral("기존 진료확인번호는 취소되었으며, 현재 이 진료에는 승인내역이 없습니다.");
    Msg_Box(text, vbOKOnly, QStringLiteral("Error"));
    return;
  }
  // the approval's fields to the approval file's widths; the confirmation number as the claim files carry it
  const QString damage = Answer_FieldsDamage(
      QStringLiteral("승인 응답"), {{{"진료확인번호", AnswerKind::Code, 23, false, true}, ans.cfhcCfrNo},
                                    {{"승인구분", AnswerKind::Code, 2}, ans.admType},
                                    {{"본인일부부담금", AnswerKind::Digits, 15}, ans.selfPartBrdnAmt},
                                    {{"건강생활유지비 청구액", AnswerKind::Digits, 15}, ans.cfhcDmdAmt},
                                    {{"건강생활유지비 잔액", AnswerKind::Digits, 15}, ans.cfhcRem},
                                    {{"요양기관기호", AnswerKind::Digits, 8}, ans.ykiho},
                                    {{"응답코드", AnswerKind::Code, 10}, ans.messageCode},
                                    {{"메시지", AnswerKind::Text, 255}, ans.message}});
  // An answer that fails the check is neither stored nor allowed to change MedAid_PayAmount, even
  // though it carried the success code.
  if (!damage.isEmpty()) {
    Msg_Box(damage + QStringLiteral(" 승인기록을 저장하지 않았습니다.\r\n\r\n") +
                QStringLiteral("이 진료에는 저장된 승인내역이 없습니다. 진료확인번호를 다시 요청하거나 ARS로 승인하십시오."),
            vbExclamation, QStringLiteral("Error"));
    return;
  }
  // Set before the save, so that the number can still be shown if both attempts fail.
  issued_ = Trim(ans.cfhcCfrNo);
  // the insurer has issued the number: a failed local save is tried once more, then the number is
  // shown so that it can be typed into the ARS window
  if (Approval_Store(r, ans) || Approval_Store(r, ans)) {
    // The amount to collect is the total after the deduction, as Deduction_Show left it.
    MedAid_PayAmount = Currency::FromDouble(Val(sINFO[8]->text()));
    Msg_Box(QStringLiteral("진료확인번호를 정상적으로 요청하였으며, 승인기록 저장이 완료되었습니다."), vbOKOnly,
            QStringLiteral("정상 완료"));
    return;
  }
  StatusBar1->showMessage(QStringLiteral("저장되지 않은 진료확인번호 : ") + issued_);
  Msg_Box(QStringLiteral("승인기록을 저장중 에러가 발생했습니다.") + "\r\n\r\n" + QStringLiteral("진료확인번호 : ") +
              issued_ + "\r\n" + QStringLiteral("보험자에는 승인되었습니다. 이 번호를 ARS 승인 입력 화면에서 입력하십시오."),
          vbOKOnly, kFormErr);
}

bool FrmMedicalNo::Approval_Store(const M3Request& r, const MedAid_ApproveRec& ans) {
  const QString sent = Trim(r.sbrdnType);
  // The Ret_ columns hold the insurer's answer, the others what was sent or shown. cfhcCfrNo stays
  // empty: cancelling and the ARS window read the number from Ret_cfhcCfrNo. A filled Ret_AdmType
  // is how the ARS window recognises an approval made through the web service. Tjcode takes the
  // kind sent, or the eligibility answer's kind when none was chosen.
  const QVariantMap cols = {
      {"Key", chartNo_ + ymd_},
      {"code", chartNo_},
      {"YMD", ymd_},
      {"sujinjaJuminNo", jumin_},
      {"sujinjaJuminNm", name_},
      {"M2qlfType", sINFO[2]->text()},
      {"M2sbrdnType", sINFO[3]->text()},
      {"M2yoyangNm", sINFO[4]->text()},
      {"TotAmt", qint64(Val(sINFO[6]->text()))},
      {"totSelfAmt", qint64(Val(sINFO[7]->text()))},
      {"ykiho", Trim(ans.ykiho)},
      {"diagType", r.diagType},
      {"payDdCnt", qint64(Val(r.payDdCnt))},
      {"tuyakDdCnt", qint64(Val(r.tuyakDdCnt))},
      {"selfPartBrdnAmt", qint64(Val(r.selfPartBrdnAmt))},
      {"cfhcDmdAmt", qint64(Val(r.cfhcDmdAmt))},
      {"adminBrdnamt", qint64(Val(r.adminBrdnAmt))},
      {"mainSickSym", r.mainSickSym},
      {"diagDt", r.diagDt},
      {"prscGnoAdmin", r.prscGnoAdmin},
      {"sbrdnType", r.sbrdnType},
      {"otherRequestYn", r.otherRequestYn},
      {"cfhcCfrNo", QString()},
      {"Date", Clock_Now().toString(QStringLiteral("yyyyMMdd-HHmmss"))},
      {"clientInfo", r.clientInfo},
      {"operatorJuminNo", r.operatorJuminNo},
      {"Ret_AdmType", Trim(ans.admType)},
      {"Ret_cfhcCfrNo", Trim(ans.cfhcCfrNo)},
      {"Ret_selfPartBrdnAmt", Trim(ans.selfPartBrdnAmt)},
      {"Ret_cfhcDmdAmt", Trim(ans.cfhcDmdAmt)},
      {"Ret_cfhcRem", Trim(ans.cfhcRem)},
      {"Ret_messageCode", Trim(ans.messageCode)},
      {"Ret_message", Trim(ans.message)},
      {"Tjcode", sent.isEmpty() ? Trim(answer_.sbrdnType) : sent},
      {"protAdminSym", answer_.protAdminSym}};
  // These are the two kinds BonCombo_Fill can preselect. When the save is tried a second time this
  // runs again with the same values, and the visit still has one row.
  if (sent == QLatin1String("B005") || sent == QLatin1String("B006")) M3Trans_Store(chartNo_, ymd_, sent);
  return M3Approval_Store(cols);
}

// ---------------------------------------------------------------------------------------------
// FrmMedicalNoCancel

FrmMedicalNoCancel::FrmMedicalNoCancel(QWidget* parent)
    : MedAid_Window(parent, QStringLiteral("FrmMedicalNoCancel"), 4) {
  emp_ = new Class_Employee;
  QVBoxLayout* outer = outer_;
  Form_Boxes(this, sINFO, QStringLiteral("sINFO"));
  auto* approval = new QGroupBox(QStringLiteral(" 승인 정보 "), this);
  auto* ga = new QGridLayout(approval);
  UserAmt = Form_Box(approval, QStringLiteral("UserAmt"));
  for (int i : {5, 6, 7, 8, 9}) sINFO[size_t(i)]->setParent(approval);
  Form_Row(ga, 0, 0, QStringLiteral("총 수 납 금 (비급여+본인부담금)"), sINFO[6]);
  // Position 5 is the confirmation number here, not the balance as in the request window;
  // XPButton302_Click sends it from this box.
  Form_Row(ga, 0, 1, QStringLiteral("진료확인번호"), sINFO[5]);
  Form_Row(ga, 1, 0, QStringLiteral("진료일자"), sINFO[9]);
  Form_Row(ga, 1, 1, QStringLiteral("건강생활 유지비 (본인일부부담금                    )"), sINFO[7]);
  Form_Row(ga, 2, 0, QStringLiteral("차감 금액"), UserAmt);
  Form_Row(ga, 2, 1, QStringLiteral("실 수 납 금"), sINFO[8]);
  outer->addWidget(approval);
  outer->addWidget(Form_InfoGroup(this, PersonMask0, sINFO)->parentWidget());
  auto* row = new QHBoxLayout;
  Form_StaffRow(this, row, Label_Family, Combo_Emp);
  Form_Actions(this, row, XPButton302, QStringLiteral("XPButton302"), QStringLiteral("승인취소"),
               &FrmMedicalNoCancel::XPButton302_Click);
  outer->addLayout(row);
  StatusBar1 = MedAid_StatusBar(this, outer);
  connect(Combo_Emp, qOverload<int>(&QComboBox::activated), this, [this](int) { MedAid_StaffKeep(Combo_Emp); });
}

FrmMedicalNoCancel::~FrmMedicalNoCancel() { delete emp_; }

void FrmMedicalNoCancel::Form_Load() {
  if (!Load_Begin()) return;
  // The code changes the title and nothing else: cancelling is possible in both forms as long as a
  // stored approval exists.
  const QString caption = code_ == 2 ? QStringLiteral("진료확인번호 승인내역") : QStringLiteral("진료확인번호 취소");
  setWindowTitle(caption);
  SSPanel1->setText(caption);
  MedAid_StaffFill(*emp_, Combo_Emp, true);
  m3_.M3_Load(chartNo_, ymd_, endYmd_, teB_);
  address_ = MedAid_Address();
  for (QLineEdit* b : sINFO) b->clear();
  UserAmt->clear();
  const auto rows = Class_M3::M3Approval_Read(chartNo_, ymd_);
  if (rows.empty()) {
    // Without a stored approval there is no number to cancel, so the boxes stay empty and the
    // action button is off.
    XPButton302[0]->setEnabled(false);
    return;
  }
  auto S = [&rows](const char* c) { return Form_Stored(rows.front(), c); };
  PersonMask0->setText(chartNo_);
  sINFO[0]->setText(S("sujinjaJuminNo"));
  sINFO[1]->setText(S("sujinjaJuminNm"));
  sINFO[2]->setText(S("M2qlfType"));
  sINFO[3]->setText(S("M2sbrdnType"));
  sINFO[4]->setText(S("M2yoyangNm"));
  sINFO[5]->setText(S("Ret_cfhcCfrNo"));
  // Shown as stored, not through MedAid_Dashed, because XPButton302_Click sends this box unchanged
  // as the treatment date.
  sINFO[9]->setText(S("YMD"));
  sINFO[6]->setText(S("TotAmt"));
  sINFO[7]->setText(S("totSelfAmt"));
  UserAmt->setText(S("Ret_cfhcDmdAmt"));
  // A stored total of 5000 with a deduction of 1000 shows 4000; the result does not go below 0.
  sINFO[8]->setText(QString::number(qint64(std::max(0.0, Val(S("TotAmt")) - Val(S("Ret_cfhcDmdAmt"))))));
  XPButton302[0]->setEnabled(true);
}

void FrmMedicalNoCancel::XPButton302_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  auto r = MedAid_Request<M5Request>(ykiho_, address_, Trim(emp_->Rec_EmpJuminNo(Combo_Emp->currentIndex())));
  r.sujinjaJuminNo = sINFO[0]->text();
  r.cfhcCfrNo = sINFO[5]->text();
  r.diagDt = sINFO[9]->text();
  MedAid_CancelRec a;
  MedAid_Exchange(r, a);
  // For another answer Form_CancelHeld has already shown the error, and the local row stays. When
  // the insurer held no approval and the row was deleted, the window closes without a message.
  if (Form_CancelHeld(a)) {
    const bool deleted = M3Approval_Delete(chartNo_, ymd_);
    // the insurer holds no approval either way: the desk collects the visit's own amount
    if (deleted) MedAid_PayAmount = Currency::FromDouble(Val(m3_.Rec_Text(34)));
    // a local approval left behind would later compare as valid: told whatever the answer's code
    if (!deleted)
      Msg_Box(kDeleteFailed, vbOKOnly, kFormErr);
    else if (a.messageCode == QLatin1String("IWS30003"))
      Msg_Box(QStringLiteral("승인 내역이 정상적으로 취소되었습니다."), vbOKOnly, QStringLiteral("정상 완료"));
  }
  close();
}

// ---------------------------------------------------------------------------------------------
// FrmMedicalNoARS

FrmMedicalNoARS::FrmMedicalNoARS(QWidget* parent) : MedAid_Window(parent, QStringLiteral("FrmMedicalNoARS"), 3) {
  QVBoxLayout* outer = outer_;
  Form_Boxes(this, sINFO, QStringLiteral("sINFO"));
  Form_Labels(this, Label1);
  auto* number = new QGroupBox(QStringLiteral("진료확인번호 중 '노란색 항목'을 입력하세요 "), this);
  auto* gn = new QGridLayout(number);
  XPText303 = Form_Box(number, QStringLiteral("XPText303"), false);
  XPText303->setStyleSheet(QStringLiteral("background-color: yellow;"));
  for (int i : {6, 7, 8}) sINFO[size_t(i)]->setParent(number);
  Form_Row(gn, 0, 0, QStringLiteral("기관기호-8자리"), sINFO[6]);
  Form_Row(gn, 0, 1, QStringLiteral("년월일-8자리"), sINFO[7]);
  Form_Row(gn, 1, 0, QStringLiteral("승인여부-1자리"), sINFO[8]);
  Form_Row(gn, 1, 1, QStringLiteral("일련번호-6자리"), XPText303);
  gn->addWidget(Label1[11], 2, 0, 1, 4);
  outer->addWidget(number);
  auto* visit = new QGroupBox(QStringLiteral(" 진료 정보 "), this);
  auto* gv = new QGridLayout(visit);
  PersonMask0 = Form_Box(visit, QStringLiteral("PersonMask_0"));
  for (int i : {0, 1, 2, 3, 4, 5, 9, 10}) sINFO[size_t(i)]->setParent(visit);
  Form_Row(gv, 0, 0, QStringLiteral("차트번호"), PersonMask0);
  Form_Row(gv, 0, 1, QStringLiteral("수진자 주민번호"), sINFO[0]);
  Form_Row(gv, 1, 0, QStringLiteral("수진자 성명"), sINFO[1]);
  Form_Row(gv, 1, 1, QStringLiteral("요양기관기호"), sINFO[2]);
  Form_Row(gv, 2, 0, QStringLiteral("주상병분류기호"), sINFO[3]);
  Form_Row(gv, 2, 1, QStringLiteral("진료일자"), sINFO[4]);
  Form_Row(gv, 3, 0, QStringLiteral("알파벳 숫자코드"), sINFO[5]);
  Form_Row(gv, 3, 1, QStringLiteral("차트 총수납금액"), sINFO[9]);
  Form_Row(gv, 4, 0, QStringLiteral("차트 본인부담액 (비급여+본인부담금)"), sINFO[10]);
  outer->addWidget(visit);
  auto* amounts = new QGroupBox(QStringLiteral("건강생활유지비 차감금액, 실수납금액"), this);
  auto* gm = new QGridLayout(amounts);
  BonCombo0 = new QComboBox(amounts);
  BonCombo0->setObjectName(QStringLiteral("BonCombo_0"));
  XPText301 = Form_Box(amounts, QStringLiteral("XPText301"), false);
  UserAmt = Form_Box(amounts, QStringLiteral("UserAmt"), false);
  Form_Row(gm, 0, 0, QStringLiteral("본인부담여부"), BonCombo0);
  auto* note = new QLabel(QStringLiteral("(본인부담면제자, 선택의료급여기관 이용자 중 의뢰(재의뢰)자, 선택의료급여기관 이용자 응급, "
                                         "선택의료급여기관 이용자 장애인보장구지급  일 경우 내용을 선택해주세요)"),
                          amounts);
  note->setWordWrap(true);
  gm->addWidget(note, 1, 0, 1, 4);
  Form_Row(gm, 2, 0, QStringLiteral("차감금액"), XPText301);
  Form_Row(gm, 2, 1, QStringLiteral("실 수 납 금"), UserAmt);
  outer->addWidget(amounts);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Form_Actions(this, buttons, Button_Request, QStringLiteral("Button_Request"), QStringLiteral("저  장"),
               &FrmMedicalNoARS::Button_Request_Click);
  outer->addLayout(buttons);
  StatusBar1 = MedAid_StatusBar(this, outer);
  // The filter limits typing in the three entry boxes and selects their text on focus.
  for (QLineEdit* b : {XPText303, XPText301, UserAmt}) b->installEventFilter(this);
}

void FrmMedicalNoARS::Form_Load() {
  if (!Load_Begin()) return;
  PersonMask0->setText(chartNo_);
  sINFO[4]->setText(MedAid_Dashed(ymd_));
  m3_.M3_Load(chartNo_, ymd_, endYmd_, teB_);
  BonCombo0->clear();
  BonCombo0->addItem(QStringLiteral(" "));
  // Find_XpIDX and the save both cut the code out of characters 2 to 5 of the entry, so the
  // bracket form must stay.
  for (const char* c : {"M001", "M002", "M003", "M004", "M005", "M006", "M007", "M008", "M009", "M010", "B003",
                        "B004", "B005", "B006"})
    BonCombo0->addItem("[" + QString::fromLatin1(c) + "] " + SbrdnType_Text(QString::fromLatin1(c)));
  // sINFO[4] already shows the visit date set above.
  for (int i = 0; i < 11; ++i)
    if (i != 4) sINFO[size_t(i)]->clear();
  for (QLineEdit* b : {UserAmt, XPText301, XPText303}) b->clear(), b->setEnabled(true);
  BonCombo0->setCurrentIndex(0);
  BonCombo0->setEnabled(true);
  const auto rows = Class_M3::M3Approval_Read(chartNo_, ymd_);
  // Decides what the action button does: it saves a typed number when nothing is stored and
  // deletes the stored one otherwise.
  stored_ = !rows.empty();
  sINFO[2]->setText(ykiho_);
  sINFO[6]->setText(ykiho_);
  sINFO[7]->setText(ymd_);
  // The first three parts of the number are filled in for the user, who adds the serial; the fixed
  // "0" is the approval digit.
  sINFO[8]->setText(QStringLiteral("0"));
  if (!stored_) {
    setWindowTitle(QStringLiteral("ARS 승인 입력"));
    SSPanel1->setText(QStringLiteral("  ARS 승인 입력"));
    Button_Request[0]->setText(QStringLiteral("저  장"));
    Label1[11]->setText("(ARS " + MedAid_ArsPhone() + ")");
    sINFO[0]->setText(m3_.Rec_Text(3));
    sINFO[1]->setText(m3_.Rec_Text(4));
    sINFO[3]->setText(m3_.Rec_Text(16));
    sINFO[5]->setText(Dx_DigitForm(m3_.Rec_Text(16)));
  } else {
    auto S = [&rows](const char* c) { return Form_Stored(rows.front(), c); };
    // ARS rows are saved without this column, while approvals from the web service carry the
    // insurer's value. It selects the longer warning before a deletion.
    webApproval_ = !S("Ret_AdmType").isEmpty();
    setWindowTitle(QStringLiteral("ARS 승인 내역 확인"));
    SSPanel1->setText(QStringLiteral("  ARS 승인 내역"));
    Button_Request[0]->setText(QStringLiteral("삭  제"));
    Label1[11]->clear();
    sINFO[0]->setText(S("sujinjaJuminNo"));
    sINFO[1]->setText(S("sujinjaJuminNm"));
    sINFO[3]->setText(S("mainSickSym"));
    sINFO[5]->setText(Dx_DigitForm(S("mainSickSym")));
    UserAmt->setText(S("TotAmt"));
    XPText301->setText(S("Ret_cfhcDmdAmt"));
    BonCombo0->setCurrentIndex(Find_XpIDX(BonCombo0, S("Tjcode")));
    // The serial is the last part of the confirmation number, so the last six characters give it
    // back.
    XPText303->setText(S("Ret_cfhcCfrNo").right(6));
    // A stored approval can be viewed or deleted here but not edited.
    for (QWidget* w : std::initializer_list<QWidget*>{UserAmt, XPText301, BonCombo0, XPText303}) w->setEnabled(false);
  }
  sINFO[9]->setText(QString::number(qint64(Val(m3_.Rec_Text(15)))));
  sINFO[10]->setText(m3_.Rec_Text(12));
}

bool FrmMedicalNoARS::Key_Allowed(QLineEdit* box, int key, const QString& text) {
  // Enter moves on to the next control from the two amount boxes and is swallowed there; in the
  // serial box it goes through to the box.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (box != XPText303) focusNextChild();
    return box == XPText303;
  }
  if (Form_CursorKey(key)) return true;
  // The serial takes at most six digits. Selected characters do not count, since typing replaces
  // them: a full box with one digit selected still accepts one.
  if (text.size() == 1 && text.at(0).isDigit())
    return box != XPText303 || box->text().size() - int(box->selectedText().size()) < 6;
  return false;
}

bool FrmMedicalNoARS::eventFilter(QObject* o, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(o);
  if (box && (box == XPText303 || box == XPText301 || box == UserAmt)) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (!Key_Allowed(box, k->key(), k->text())) return true;
    } else if (e->type() == QEvent::FocusIn) {
      box->selectAll();
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmMedicalNoARS::Button_Request_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  DbError err;
  if (!stored_) {
    const QString serial = Trim(XPText303->text());
    // Six characters after trimming are required; that they are digits rests on the key filter.
    if (serial.size() != 6) {
      Msg_Box(QStringLiteral("진료확인번호의 일련번호를 확인하세요(6자리)"), vbOKOnly, kFormErr);
      XPText303->setFocus();
      return;
    }
    // The confirmation number is joined from clinic, date, "0" and serial, by the captions 8 + 8 +
    // 1 + 6 = 23 characters. The serial must stay last, because Form_Load reads it back from the
    // end. Ret_AdmType is left out, which marks the row as entered by hand.
    QVariantMap cols = {{"Key", chartNo_ + ymd_},
                        {"code", chartNo_},
                        {"YMD", ymd_},
                        {"sujinjaJuminNo", m3_.Rec_Text(3)},
                        {"sujinjaJuminNm", m3_.Rec_Text(4)},
                        {"ykiho", sINFO[2]->text()},
                        {"mainSickSym", sINFO[3]->text()},
                        {"diagDt", ymd_},
                        {"Ret_cfhcCfrNo", sINFO[6]->text() + sINFO[7]->text() + sINFO[8]->text() + serial},
                        {"TotAmt", qint64(Val(UserAmt->text()))},
                        {"Ret_cfhcDmdAmt", QString::number(qint64(Val(XPText301->text())))}};
    // The blank entry stores no Tjcode; the window then shows the blank entry again when the row
    // is opened.
    if (BonCombo0->currentIndex() > 0) cols.insert(QStringLiteral("Tjcode"), BonCombo0->currentText().mid(1, 4));
    if (!M3Approval_Store(cols, &err)) {
      // nothing was stored: say so and keep what was typed
      Msg_Box(QStringLiteral("ARS 승인기록을 저장하지 못했습니다.") + "\r\n" + err.text, vbOKOnly, kFormErr);
      return;
    }
    // The amount typed by the user is taken as it stands, without recalculating it from the total
    // and the deduction.
    MedAid_PayAmount = Currency::FromDouble(Val(UserAmt->text()));
    Msg_Box(QStringLiteral("ARS 승인기록 저장이 완료되었습니다."), vbOKOnly, QStringLiteral("정상 완료"));
    close();
    return;
  }
  QString ask = QStringLiteral("진료확인번호를 삭제하시겠습니까 ?");
  if (webApproval_)
    ask = QStringLiteral("웹서비스로 승인받은 진료확인번호입니다.") + "\r\n" +
          QStringLiteral("여기서 삭제하면 이 PC의 기록만 지워지고, 공단에는 승인이 그대로 남아 있습니다.") + "\r\n" +
          QStringLiteral("공단 승인까지 취소하려면 웹서비스의 승인취소를 사용하십시오.") + "\r\n\r\n" + ask;
  // The default lies on the second button, No, so pressing Enter does not delete.
  if (Msg_Box(ask, vbYesNo + vbDefaultButton2, QStringLiteral("확인")) != vbYes) return;
  // Just the local row is removed; no cancellation is sent to the insurer from this window.
  if (!M3Approval_Delete(chartNo_, ymd_, &err)) {
    Msg_Box(QStringLiteral("ARS 승인기록을 삭제하지 못했습니다.") + "\r\n" + err.text, vbOKOnly, kFormErr);
    return;
  }
  // With the approval gone, the amount to collect is the visit's own again, the same value the
  // cancel window sets.
  MedAid_PayAmount = Currency::FromDouble(Val(m3_.Rec_Text(34)));
  Msg_Box(QStringLiteral("ARS 승인기록을 삭제했습니다."), vbOKOnly, QStringLiteral("삭제 완료"));
  close();
}

// ---------------------------------------------------------------------------------------------

void MedAid_InstallWindows() {
  // Fills the slots through which the windows are opened, so it must run before one of them is
  // used. The three share Form_Open's signature and differ in the window type alone.
  M3_Windows.request = Form_Open<FrmMedicalNo>;
  M3_Windows.cancel = Form_Open<FrmMedicalNoCancel>;
  M3_Windows.ars = Form_Open<FrmMedicalNoARS>;
}

}  // namespace qel
