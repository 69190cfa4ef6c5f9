/*
 * Edits the insurer login and the certificate login in two dialogs, one for each program.
 * Form_Load copies the global login values into the boxes, and the save button writes them back to
 * the globals first and to the ini files second, so the running program has the new values even
 * when a file cannot be written. FrmNhicpw covers both logins and checks its input, while
 * FrmNhicpwChart covers the insurer login alone. FrmNhicpw_Open picks the dialog by App_Build.
 */
#include "reception/frm_nhicpw.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "core/app_build.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/vb_keys.h"
#include "reception/login_secrets.h"
#include "reception/reception_globals.h"
#include "reception/reception_small.h"

namespace qel {

namespace {

const QString kNhicpwErrTitle = QStringLiteral("에러..");
// The %1 takes one file name or several joined by commas.
const QString kNhicpwWriteFail =
    QStringLiteral("로그인 정보 파일(%1)을 저장하지 못했습니다.\r\n설치 폴더(C:\\QEL)를 확인하세요.");

// A password box that lets nothing out: the context menu has no copy, and the keys are ignored.
class SealedLineEdit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends ShortcutOverride before the key press. Accepting it keeps a shortcut elsewhere from
    // taking the key, and it returns false so that the key goes on as a KeyPress; that second
    // event is the one swallowed with true.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(event);
      if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Cut)) {
        event->accept();
        return event->type() == QEvent::KeyPress;
      }
    }
    // Covers a menu request that still reaches the box despite its NoContextMenu policy.
    if (event->type() == QEvent::ContextMenu) return true;
    return QObject::eventFilter(watched, event);
  }
};

// The certificate list as the insurer's login shows it, with the row marks.
QPixmap Nhicpw_CertPicture() {
  // Drawn in code, so no image file is needed. The height is split into four bands, one for the
  // headings and three for rows.
  QPixmap pm(Twips(4200), Twips(1500));
  pm.fill(Qt::white);
  QPainter p(&pm);
  const int w = pm.width(), rowH = pm.height() / 4;
  p.fillRect(0, 0, w, rowH, QColor(220, 220, 220));
  p.drawRect(0, 0, w - 1, pm.height() - 1);
  const char* const heads[] = {"구분", "사용자", "만료일", "발급자"};
  for (int c = 0; c < 4; ++c) p.drawText(QRect(c * w / 4, 0, w / 4, rowH), Qt::AlignCenter, QString::fromUtf8(heads[c]));
  const char* const marks[] = {"1 번째 줄", "2 번째 줄", ""};
  for (int r = 1; r <= 3; ++r) {
    p.drawLine(0, r * rowH, w, r * rowH);
    // The two marked rows are written in red. The pen goes back to black after the text, or the
    // next separating line would be red too.
    p.setPen(r <= 2 ? Qt::red : Qt::black);
    p.drawText(QRect(4, r * rowH, w - 8, rowH), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(marks[r - 1]));
    p.setPen(Qt::black);
  }
  return pm;
}

// Takes twips and converts them to pixels. The parent owns the label, so a caller may ignore the
// result.
QLabel* Nhicpw_Label(const QString& text, QWidget* parent, int left, int top, int width, int height) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
  return l;
}

}  // namespace

// Masks the text, turns off input methods and dragging, and blocks the copy and cut keys. Typing
// and pasting by key still work.
void Password_BoxSeal(QLineEdit* box) {
  box->setEchoMode(QLineEdit::Password);
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  box->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  box->setDragEnabled(false);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  // The filter object is a child of the box and is deleted with it.
  box->installEventFilter(new SealedLineEdit(box));
}

// --- the reception program's window ------------------------------------------------------------

FrmNhicpw::FrmNhicpw(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmNhicpw"));
  setWindowTitle(QStringLiteral("자격조회 로그인 정보"));
  resize(Twips(9000), Twips(8400));

  auto* login = new QGroupBox(QStringLiteral("국민건강보험공단 로그인 정보 "), this);
  login->setGeometry(Twips(120), Twips(120), Twips(8760), Twips(2280));
  Nhicpw_Label(QStringLiteral("로그인 아이디"), login, 240, 360, 1800, 300);
  Nhicpw_Label(QStringLiteral("로그인 패스워드"), login, 240, 780, 1800, 300);
  // Makes the first two boxes only; boxes 2 and 3 belong to the certificate group below. Code that
  // loops over the four must come after both groups.
  for (int i = 0; i < 2; ++i) {
    Text_Info[size_t(i)] = new QLineEdit(login);
    Text_Info[size_t(i)]->setGeometry(Twips(2100), Twips(330 + i * 420), Twips(3000), Twips(330));
  }
  Label_Wonwe[4] = Nhicpw_Label(
      QStringLiteral("* 로그인 아이디와 패스워드는 공단 홈페이지에 등록한 것과 같아야 합니다.\n"
                     "* 공단 홈페이지에서 암호를 변경시 이창에서도 정보를 수정하셔야 합니다."),
      login, 240, 1260, 8300, 900);

  auto* cert = new QGroupBox(QStringLiteral("의료급여 자격조회 인증서 정보"), this);
  cert->setGeometry(Twips(120), Twips(2520), Twips(8760), Twips(5040));
  Check_Info = new QCheckBox(QStringLiteral("자동 로그인"), cert);
  Check_Info->setGeometry(Twips(240), Twips(300), Twips(2000), Twips(300));
  Picture1 = new QLabel(cert);
  Picture1->setGeometry(Twips(240), Twips(660), Twips(4200), Twips(1500));
  Picture1->setPixmap(Nhicpw_CertPicture());
  Nhicpw_Label(QStringLiteral("인증서 위치"), cert, 4680, 720, 1300, 300);
  Text_Info[2] = new QLineEdit(cert);
  // Two characters limit the row number to 99.
  Text_Info[2]->setMaxLength(2);
  Text_Info[2]->setGeometry(Twips(6000), Twips(690), Twips(600), Twips(330));
  Nhicpw_Label(QStringLiteral("번째 줄"), cert, 6700, 720, 1200, 300);
  Nhicpw_Label(QStringLiteral("인증서 암호"), cert, 4680, 1200, 1300, 300);
  Text_Info[3] = new QLineEdit(cert);
  Text_Info[3]->setGeometry(Twips(6000), Twips(1170), Twips(2400), Twips(330));
  Label_Wonwe[0] = Nhicpw_Label(QStringLiteral("* 위치 정보 입력 순서\n"
                                               "1) 인증서를 하드디스크에 복사하신후\n"
                                               "인증서 위치 - C:\\Program Files\\NPKI\\KICA\\USER\n"
                                               "2) 자격조회를 실행하여 인증서 위치를 확인하세요.\n"
                                               "3) 이 창을 열어서 해당 위치값을 입력하세요.\n"
                                               "4) 자동 로그인에 체크후 저장하세요.\n"
                                               "\n"
                                               "* 하드 디스크를 제외한 다른 매체를 지원하지 않습니다.\n"
                                               "* 인증서 암호는 암호화되어 안전하게 보관됩니다."),
                                cert, 240, 2280, 8300, 2640);
  // Gives the names and seals the boxes at indexes 1 and 3, which hold the passwords.
  for (int i = 0; i < 4; ++i) Text_Info[size_t(i)]->setObjectName(QStringLiteral("Text_Info_%1").arg(i));
  Password_BoxSeal(Text_Info[1]);
  Password_BoxSeal(Text_Info[3]);
  Check_Info->setObjectName(QStringLiteral("Check_Info"));
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Label_Wonwe[0]->setObjectName(QStringLiteral("Label_Wonwe_0"));
  Label_Wonwe[4]->setObjectName(QStringLiteral("Label_Wonwe_4"));

  const char* const captions[2] = {"저    장", "취    소"};
  for (int i = 0; i < 2; ++i) {
    Button_Info[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Button_Info[size_t(i)]->setObjectName(QStringLiteral("Button_Info_%1").arg(i));
    Button_Info[size_t(i)]->setGeometry(Twips(5400 + i * 1740), Twips(7740), Twips(1620), Twips(480));
    // Without this, Enter in the dialog could press a button, while here Enter is meant to move to
    // the next field.
    Button_Info[size_t(i)]->setAutoDefault(false);
    connect(Button_Info[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_Info_Click(i); });
  }
  // Enter and Down step forward, Up back: the tab order is the boxes, the check box, the buttons
  setTabOrder(Text_Info[0], Text_Info[1]);
  setTabOrder(Text_Info[1], Text_Info[2]);
  setTabOrder(Text_Info[2], Text_Info[3]);
  setTabOrder(Text_Info[3], Check_Info);
  setTabOrder(Check_Info, Button_Info[0]);
  setTabOrder(Button_Info[0], Button_Info[1]);
  // Qt runs the filter installed last first. In the password boxes the dialog therefore sees a key
  // before the seal does, takes Enter, Down and Up, and passes the others on to it.
  for (QLineEdit* t : Text_Info) t->installEventFilter(this);
  Check_Info->installEventFilter(this);
  // Comes last because it fills controls that must exist by then.
  Form_Load();
}

// A global row of 0 shows as "0", which Err_CHECK refuses once automatic login is ticked.
void FrmNhicpw::Form_Load() {
  Text_Info[0]->setText(WsLogin_Id);
  Text_Info[1]->setText(WsLogin_Pw);
  Text_Info[2]->setText(QString::number(Npki_Row));
  Text_Info[3]->setText(Npki_Pw);
  Check_Info->setChecked(Npki_Auto == 1);
}

void FrmNhicpw::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centres at the first showing only, so a window the user has moved stays where it is if it is
  // hidden and shown again.
  if (loaded_) return;
  loaded_ = true;
  Form_CenterOnOrScreen(frmCallMain, this);
}

// Returns true when something is wrong, after a message and with the focus on the faulty box.
// Without automatic login the certificate fields are not checked, so they may be empty.
bool FrmNhicpw::Err_CHECK() {
  if (!Check_Info->isChecked()) return false;
  // Val gives 0 for empty or non-numeric text, so those fail here just as "0" does; "1" passes.
  if (Val(Text_Info[2]->text()) < 1) {
    Msg_Box(QStringLiteral("인증서 위치는 '1  번째 줄' 부터 시작 합니다."), vbOKOnly, kNhicpwErrTitle);
    Text_Info[2]->setFocus();
    return true;
  }
  if (Trim(Text_Info[3]->text()).isEmpty()) {
    Msg_Box(QStringLiteral("인증서 암호를 확인하세요"), vbOKOnly, kNhicpwErrTitle);
    Text_Info[3]->setFocus();
    return true;
  }
  return false;
}

// Returns whether the file was written; the globals change in either case.
bool FrmNhicpw::NhicLogin_Save() {
  WsLogin_Id = Trim(Text_Info[0]->text());
  WsLogin_Pw = Trim(Text_Info[1]->text());
  return NhicLogin_Write(WsLogin_Id, WsLogin_Pw);
}

bool FrmNhicpw::NpkiLogin_Save() {
  // Fix cuts the fraction before CLng, which would round: ".9" becomes 0 rather than 1.
  Npki_Row = CLng(Fix(Val(Text_Info[2]->text())));
  Npki_Pw = Trim(Text_Info[3]->text());
  Npki_Auto = Check_Info->isChecked() ? 1 : 0;
  // the file keeps the password as typed, spaces and all
  return Npki_Write(Npki_Row, Text_Info[3]->text(), Npki_Auto);
}

void FrmNhicpw::Button_Info_Click(int index) {
  // Cancel closes without touching the globals or the files.
  if (index != 0) {
    close();
    return;
  }
  if (Err_CHECK()) return;
  // Both writes run before either result is tested, so a failure of the first file does not keep
  // the second from being written.
  const bool nhic = NhicLogin_Save();
  const bool npki = NpkiLogin_Save();
  if (!nhic || !npki) {
    // the running program already uses the new values; the files are to be saved again
    QStringList files;
    if (!nhic) files << QStringLiteral("nhic.ini");
    if (!npki) files << QStringLiteral("npki.ini");
    Msg_Box(kNhicpwWriteFail.arg(files.join(QStringLiteral(", "))), vbOKOnly, kNhicpwErrTitle);
    // The window stays open with its input, so saving can be tried again.
    return;
  }
  Msg_Box(QStringLiteral("저장이 완료되었습니다."), vbOKOnly + vbInformation, QStringLiteral("확인"));
  close();
}

// Serves the four boxes and the check box. The buttons are not filtered, so they keep their own
// key handling.
bool FrmNhicpw::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = Vb_KeyCode(static_cast<QKeyEvent*>(event));
    if (key == vbKeyReturn || key == vbKeyDown) {
      focusNextChild();
      return true;
    }
    if (key == vbKeyUp) {
      // Up in the first box is swallowed without a move; otherwise the focus would wrap round to
      // the end of the tab order.
      if (watched != Text_Info[0]) focusPreviousChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- the chart program's window ----------------------------------------------------------------

FrmNhicpwChart::FrmNhicpwChart(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmNhicpw"));
  setWindowTitle(QStringLiteral("국민건강보험공단 요양기관 등록정보"));
  resize(Twips(5400), Twips(2400));
  Nhicpw_Label(QStringLiteral("사용자 ID"), this, 240, 300, 1500, 300);
  Nhicpw_Label(QStringLiteral("비밀번호"), this, 240, 780, 1500, 300);
  userid = new QLineEdit(this);
  userid->setObjectName(QStringLiteral("userid"));
  userid->setGeometry(Twips(1800), Twips(270), Twips(3300), Twips(330));
  passwd = new QLineEdit(this);
  passwd->setObjectName(QStringLiteral("passwd"));
  passwd->setGeometry(Twips(1800), Twips(750), Twips(3300), Twips(330));
  Password_BoxSeal(passwd);
  const char* const captions[2] = {"확 인", "취 소"};
  for (int i = 0; i < 2; ++i) {
    CmdRes[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdRes[size_t(i)]->setObjectName(QStringLiteral("CmdRes_%1").arg(i));
    CmdRes[size_t(i)]->setGeometry(Twips(1800 + i * 1680), Twips(1440), Twips(1560), Twips(480));
    // Enter in a box presses neither button, and this dialog has no filter that moves the focus
    // instead.
    CmdRes[size_t(i)]->setAutoDefault(false);
    connect(CmdRes[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdRes_Click(i); });
  }
  Form_Load();
}

void FrmNhicpwChart::Form_Load() {
  userid->setText(WsLogin_Id);
  passwd->setText(WsLogin_Pw);
  // The window is centred first, and the offset for a second screen is then applied to that
  // position.
  Form_CenterScreen(this);
  Form_DualOffset(this);
}

void FrmNhicpwChart::CmdRes_Click(int index) {
  if (index == 0) {
    // The text is taken as typed, spaces included, whereas NhicLogin_Save trims it.
    WsLogin_Id = userid->text();
    WsLogin_Pw = passwd->text();
    if (!NhicLogin_Write(WsLogin_Id, WsLogin_Pw)) {
      Msg_Box(kNhicpwWriteFail.arg(QStringLiteral("nhic.ini")), vbOKOnly, kNhicpwErrTitle);
      // After a failed write the window stays open, though the globals already hold the new login.
      // Success closes it without a message.
      return;
    }
  }
  close();
}

// Each dialog is a local that lives for its modal run, so its boxes are filled anew from the
// globals at the next opening.
void FrmNhicpw_Open(QWidget* caller) {
  if (App_Build == AppBuild::Qel) {
    FrmNhicpwChart w(caller);
    Show_Modal(&w);
    return;
  }
  FrmNhicpw w(caller);
  Show_Modal(&w);
}

}  // namespace qel
