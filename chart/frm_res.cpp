/*
 * Builds the appointment dialog, fills it for one patient, and writes, announces and prints what
 * its boxes show. FrmRes_Open sets the patient and date, then Form_Load fills the lists, shows a
 * stored appointment and hands WaitSys_Src three readers of the boxes, which the destructor takes
 * back. Lookups and writes pass through the shared record Rec_Reserve, keyed by date and chart
 * number. Confirming runs Write_Res and sends the waiting-list message only after the write
 * succeeded. Printing reads the boxes directly and needs no stored appointment. Closing goes
 * through done, which saves the print settings.
 */
#include "chart/frm_res.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include "chart/glasses_print.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/raw_print.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/waitsys.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The position in this list is what gets stored, not the printed number: with the empty entry in
// front, "13." sits at index 13, but "55." is the 26th name and sits at index 26. Inserting or
// reordering names would change the meaning of stored appointments.
const char* const kResDepartments[] = {
    "01.내과",     "02.신경과",     "03.정신과",     "04.일반외과",   "05.정형외과",   "06.신경외과",   "07.흉부외과",
    "08.성형외과", "09.마취통증의학과", "10.산부인과", "11.소아청소년과", "12.안과",     "13.이비인후과", "14.피부과",
    "15.비뇨기과", "16.영상의학과", "17.치료방사선과", "18.해부병리과", "19.임상병리과", "20.결핵과",   "21.재활의학과",
    "22.핵의학과", "23.가정의학과", "24.응급의학과", "25.산업의학과", "55.치과"};

QString Res_DbPath() { return Trim(Db_Reserve) + QStringLiteral(".mdb"); }

void Res_Select(QComboBox* c, int index) {
  // a setting that names a place outside the list leaves the empty entry selected
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : 0);
}

}  // namespace

FrmRes::FrmRes(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmRes"));
  setWindowTitle(QStringLiteral("진료예약"));
  auto* grid = new QGridLayout(this);
  const QString captions[6] = {QStringLiteral("예약일자"), QStringLiteral("예약시간"), QStringLiteral("예약명칭"),
                               QStringLiteral("진 료 과"), QStringLiteral("진 료 실"), QStringLiteral("지 원 과")};
  for (int i = 0; i < 6; ++i) {
    PanelRes[size_t(i)] = new QLabel(captions[i], this);
    PanelRes[size_t(i)]->setObjectName(QStringLiteral("PanelRes_%1").arg(i));
    grid->addWidget(PanelRes[size_t(i)], i, 0);
  }
  DateRes = new QDateEdit(this);
  DateRes->setObjectName(QStringLiteral("DateRes"));
  DateRes->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DateRes->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  DateRes->setCalendarPopup(true);
  DateRes->setAccessibleName(captions[0]);
  DateEdit_Typing(DateRes);
  grid->addWidget(DateRes, 0, 1);
  MaskRes = new QLineEdit(this);
  MaskRes->setObjectName(QStringLiteral("MaskRes"));
  MaskRes->setInputMask(QStringLiteral("99:99:99;_"));
  grid->addWidget(MaskRes, 1, 1);
  // Lists 0 to 3 take grid rows 2 to 5, next to captions 2 to 5, and share the row with the check
  // box of the same index. Card_Bytes relies on this pairing.
  for (int i = 0; i < 4; ++i) {
    ComboRes[size_t(i)] = new QComboBox(this);
    ComboRes[size_t(i)]->setObjectName(QStringLiteral("ComboRes_%1").arg(i));
    grid->addWidget(ComboRes[size_t(i)], 2 + i, 1);
    Check_Print[size_t(i)] = new QCheckBox(QStringLiteral("출력"), this);
    grid->addWidget(Check_Print[size_t(i)], 2 + i, 2);
  }
  ComboRes[0]->setEditable(true);
  const QString checks[4] = {QStringLiteral("병원명 출력"), QStringLiteral("병원주소 출력"),
                             QStringLiteral("병원전화번호 출력"), QStringLiteral("의사성명 출력")};
  for (int i = 4; i < 8; ++i) {
    Check_Print[size_t(i)] = new QCheckBox(checks[i - 4], this);
    grid->addWidget(Check_Print[size_t(i)], 2 + i, 1);
  }
  for (int i = 0; i < 8; ++i) Check_Print[size_t(i)]->setObjectName(QStringLiteral("Check_Print_%1").arg(i));
  Text_Print = new QLineEdit(this);
  Text_Print->setObjectName(QStringLiteral("Text_Print"));
  Text_Print->setToolTip(QStringLiteral("미니프린터 명칭('LPT1' or '\\\\Server\\Pos'등)"));
  grid->addWidget(Text_Print, 10, 1);
  Command_Print = new QPushButton(QStringLiteral("예약증 출력"), this);
  Command_Print->setObjectName(QStringLiteral("Command_Print"));
  // Without this, Enter in one of the boxes could press the button through the dialog's
  // default-button handling; Enter is meant for Travel.
  Command_Print->setAutoDefault(false);
  grid->addWidget(Command_Print, 10, 2);
  grid->addWidget(new QLabel(QStringLiteral("미니프린터로만 출력이 가능합니다."), this), 11, 1, 1, 2);
  CmdRes[0] = new QPushButton(QStringLiteral("확 인"), this);
  CmdRes[1] = new QPushButton(QStringLiteral("취 소"), this);
  for (int i = 0; i < 2; ++i) {
    CmdRes[size_t(i)]->setObjectName(QStringLiteral("CmdRes_%1").arg(i));
    CmdRes[size_t(i)]->setAutoDefault(false);
    grid->addWidget(CmdRes[size_t(i)], 12, 1 + i);
    connect(CmdRes[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdRes_Click(i); });
  }
  connect(Command_Print, &QPushButton::clicked, this, [this] { Command_Print_Click(); });

  // Watched controls that Travel does not know, such as the printer name and the check boxes, are
  // here for the Insert key, which eventFilter handles before it asks Travel.
  for (QWidget* c : std::initializer_list<QWidget*>{DateRes, MaskRes, ComboRes[0], ComboRes[1], ComboRes[2], ComboRes[3],
                                                    CmdRes[0], CmdRes[1], Text_Print, Command_Print})
    c->installEventFilter(this);
  if (ComboRes[0]->lineEdit()) ComboRes[0]->lineEdit()->installEventFilter(this);
  for (QCheckBox* c : Check_Print) c->installEventFilter(this);
}

// The three readers capture this window, so they must be gone before it is. Form_Load sets them
// together, so testing one is enough; a window that never loaded finds nothing of its own to
// clear.
FrmRes::~FrmRes() {
  if (WaitSys_Src.resTime) {
    WaitSys_Src.resDepartment = nullptr;
    WaitSys_Src.resRoom = nullptr;
    WaitSys_Src.resTime = nullptr;
  }
}

// displayText keeps the "_" of places not typed, where text would drop them. The fixed positions
// matter to Write_Res and Card_Bytes, which cut the hour, minute and seconds out by column.
QString FrmRes::MaskRes_Text() const { return MaskRes->displayText(); }

void FrmRes::Form_Load() {
  if (QScreen* s = screen()) {
    const QRect a = s->availableGeometry();
    move(a.center() - rect().center());
  }
  // The offset is added to the centred position just set, so this must follow the centring. A
  // stored left of 1500 moves the window 100 pixels to the right.
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) ==
      QLatin1String("1"))
    move(x() + int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))) / 15,
         y() + int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))) / 15);

  DateRes->setDate(FocusDateRes.isValid() ? FocusDateRes : Clock_Now().date());
  // The seconds are filled with zeros, so the proposed time is complete and can be saved without
  // typing.
  MaskRes->setText(Clock_Now().time().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));

  ComboRes[0]->addItem(QString());
  // Blank slots are skipped, so an index in this list says nothing about the slot number. That
  // does no harm because this box is stored as text, unlike the other three, which are stored by
  // index.
  for (int code = 90; code <= 99; ++code)
    if (!Trim(Setup_Ary(code)).isEmpty()) ComboRes[0]->addItem(Trim(Setup_Ary(code)));
  ComboRes[0]->setCurrentIndex(0);

  ComboRes[1]->addItem(QString());
  for (const char* d : kResDepartments) ComboRes[1]->addItem(QString::fromUtf8(d));
  const QString dept = Left(Setting_Department(), 2);
  // Code 55 has no place of its own number, so it is mapped to index 26. Other codes are their own
  // index: "05" gives 5, and an empty setting gives 0, the empty entry.
  Res_Select(ComboRes[1], dept == QStringLiteral("55") ? 26 : int(Val(dept)));

  ComboRes[2]->addItem(QString());
  if (Setting_Room1Name().isEmpty()) {
    for (int i = 1; i <= 10; ++i) ComboRes[2]->addItem(QStringLiteral("%1.제%1진료실").arg(i));
  } else {
    // The names lie in two separate runs of slots: rooms 1 to 5 read 291 to 295, rooms 6 to 10
    // read 391 to 395. A blank slot still adds its number, so the index stays equal to the room
    // number.
    for (int i = 1; i <= 10; ++i)
      ComboRes[2]->addItem(QStringLiteral("%1.").arg(i) + Trim(Setup_Ary(i <= 5 ? 290 + i : 385 + i)));
  }
  Res_Select(ComboRes[2], int(Setting_RoomNo()));

  ComboRes[3]->addItems({QString(), QStringLiteral("1.검사실"), QStringLiteral("2.방사선실"), QStringLiteral("3.특수방사선실")});
  ComboRes[3]->setCurrentIndex(0);

  Load_PrintSet();
  // The stored appointment comes last, so that it overrides the defaults chosen above. The signal
  // is connected only afterwards, so the setDate earlier in this method does not start a lookup
  // before the lists are filled.
  Res_LoadStored();
  connect(DateRes, &QDateEdit::dateChanged, this, [this] { Res_LoadStored(); });

  // the waiting-list message reads the window while it is open
  WaitSys_Src.resDepartment = [this] { return int16_t(ComboRes[1]->currentIndex()); };
  WaitSys_Src.resRoom = [this] { return int16_t(ComboRes[2]->currentIndex()); };
  WaitSys_Src.resTime = [this] { return MaskRes_Text(); };
}

bool FrmRes::Res_LoadStored() {
  const QString key = DateRes->date().toString(QStringLiteral("yyyyMMdd")) + CodeRes;
  // The key is the date followed by the chart number, so patient 1234 on 5 March 2024 is
  // "202403051234". When nothing is found the boxes keep what they show, so a time already typed
  // survives a change of date.
  if (CodeRes.isEmpty() || !Find_Data(59, key, Res_DbPath(), 1)) return false;
  MaskRes->setText(Trim(Rec_Reserve.Tme));
  ComboRes[0]->setEditText(Trim(Rec_Reserve.Mem));
  // Fields 1 to 3 of gb match lists 1 to 3 and hold the list index. Res_Select turns a number the
  // list does not have into the empty entry.
  for (int i = 1; i <= 3; ++i) Res_Select(ComboRes[size_t(i)], Rec_Reserve.gb[i]);
  return true;
}

bool FrmRes::Write_Res() {
  QString tme = MaskRes_Text();
  // Seconds left open count as zero: "09:30:__" keeps its first six characters and becomes
  // "09:30:00". An untouched "__:__:__" becomes "__:__:00" and is refused by the check below, as
  // is an hour of 24.
  if (Trim(tme).endsWith(QStringLiteral("__"))) tme = Left(tme, 6) + QStringLiteral("00");
  if (!QTime::fromString(tme, QStringLiteral("HH:mm:ss")).isValid()) return false;
  MaskRes->setText(tme);
  const QString ymd = DateRes->date().toString(QStringLiteral("yyyyMMdd"));
  const QString key = ymd + CodeRes;
  // one appointment a day: a stored one is replaced only when the user says so. The write checks in
  // its own transaction that no appointment came in from another desk since the look; one that did
  // is asked about in its turn.
  for (int round = 0; round < 5; ++round) {
    // Each round looks afresh, because the previous one may have ended on an appointment that
    // another desk wrote meanwhile. That row is now found and the user is asked about it. After
    // five such rounds the method gives up and returns false.
    const bool stored = Find_Data(59, key, Res_DbPath(), 1);
    if (stored) {
      if (Msg_Box(DateRes->date().toString(QStringLiteral("yyyy-MM-dd")) +
                      QStringLiteral(" 에 이미 예약이 있습니다.\r\n") + Trim(Rec_Reserve.Tme) + " " + Trim(Rec_Reserve.Mem) +
                      QStringLiteral("\r\n새 예약으로 바꾸시겠습니까?"),
                  vbYesNo | vbQuestion, QStringLiteral("진료예약")) != vbYes) {
        // Tells CmdRes_Click that the false result is the user's own choice, so it shows no
        // failure message. The dialog stays open for another date or time.
        declined_ = true;
        return false;
      }
      // the question let other work run: the stored row is read again to keep its other fields
      Find_Data(59, key, Res_DbPath(), 1);
    } else {
      // The record is shared with the lookups, so a new appointment starts from a cleared one
      // rather than from whatever an earlier read left there.
      Clear_Reserve();
    }
    Rec_Reserve.Key = key;
    Rec_Reserve.code = CodeRes;
    Rec_Reserve.YMD = ymd;
    Rec_Reserve.Nm = NameRes;
    Rec_Reserve.No = QStringLiteral("01");
    Rec_Reserve.Tme = tme;
    // The limit is 50 bytes, not 50 characters, so Korean text is cut sooner than Latin text.
    Rec_Reserve.Mem = Trim_Sp(Str_MidByte(ComboRes[0]->currentText(), 1, 50));
    for (int i = 1; i <= 3; ++i) Rec_Reserve.gb[i] = int16_t(ComboRes[size_t(i)]->currentIndex());
    Rec_Reserve.tn[1] = 1;
    // Set inside the step and read after Save_Joint returns; it separates "someone else booked
    // first" from a database failure, since both make the joint save fail.
    bool came = false;
    JointStep look;
    look.path = Res_DbPath();
    look.run = [&](Database& db, const QString& schema, DbError* e) {
      if (stored) return true;  // the user said to replace it
      Query q(db, QStringLiteral("SELECT 1 FROM ") + schema + QStringLiteral(".reserve WHERE Key = ?"));
      q.Bind(1, key);
      came = q.Next();
      // Next returns false both at the end of the rows and on an error. Without this test a failed
      // query would pass for "no appointment there" and the write would go ahead.
      if (!q.Ok() || q.Error().Failed()) {
        *e = q.Error();
        return false;
      }
      return !came;
    };
    // The look comes before the write in the same joint save, so a false from it stops the write.
    // With the look left out or put after, two desks could overwrite each other without a
    // question.
    const int16_t r = Save_Joint({look, JointStep{Res_DbPath(), 59, key, 1, {}, {}}});
    if (r == 0) return true;
    // A repeat makes sense only when an appointment came in between; other failures are reported
    // to the caller at once.
    if (!came) return false;
  }
  return false;
}

void FrmRes::CmdRes_Click(int index) {
  if (index == 1) {
    done(Rejected);
    return;
  }
  // The dialog stays open after a failed or declined try, so the mark of the last try must not
  // silence the message of this one.
  declined_ = false;
  if (!Write_Res()) {
    if (!declined_)
      Msg_Box(QStringLiteral("예약시간을 확인 하세요\r\n예약이 저장되지 않았습니다."), vbExclamation, QStringLiteral("저장실패"));
    return;
  }
  // Sent only once the appointment is written, and while the readers set in Form_Load are still in
  // place for the message to use.
  WaitSys_Send(QStringLiteral("Ins1"), 0, QString(), 0, 2);
  done(Accepted);
}

void FrmRes::Load_PrintSet() {
  QFile f(Path_Local(kResPrintSetFile));
  if (!f.open(QIODevice::ReadOnly)) return;
  const QStringList lines = Cp949_Decode(f.readAll()).split(QStringLiteral("\r\n"));
  for (int n = 0; n < 9 && n < lines.size(); ++n) {
    if (n < 8)
      Check_Print[size_t(n)]->setChecked(int(Val(lines[n])) != 0);
    else
      Text_Print->setText(Trim(lines[n]));
  }
}

void FrmRes::Save_PrintSet() {
  QFile f(Path_Local(kResPrintSetFile));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QString text;
  for (QCheckBox* c : Check_Print) text += (c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) + "\r\n";
  text += Trim(Text_Print->text()) + "\r\n";
  f.write(Cp949_Encode(text));
}

QByteArray FrmRes::Card_Bytes() const {
  const QString t = MaskRes_Text();
  const QString hh = Mid(t, 1, 2), mm = Mid(t, 4, 2);
  const int hour = int(Val(hh));
  // Twelve-hour form: "14:30:00" prints as 오후 2시 30분 and "12:10:00" as 오후 12시 10분. Morning hours
  // keep their two digits, so "09:05:00" prints as 오전 09시 05분.
  const QString timeLine = (hour >= 12 ? QStringLiteral("오후 ") : QStringLiteral("오전 ")) +
                           (hour > 12 ? QString::number(hour - 12) : hh) + QStringLiteral("시 ") + mm + QStringLiteral("분");
  const QString rule(40, '-');
  QByteArray out;
  auto line = [&out](const QByteArray& b) { out += b + "\r\n"; };
  // Two helpers because printer control bytes must reach the output unchanged: line takes finished
  // bytes, text converts to code page 949 first.
  auto text = [&line](const QString& s) { line(Cp949_Encode(s)); };
  line("\x0e" + Cp949_Encode(QStringLiteral("     진료 예약증")));
  text(QStringLiteral(" "));
  line("\x13" + rule.toLatin1());
  // Numbers longer than eight characters get a hyphen after the sixth, so "ABCDEFGHIJ" prints as
  // "ABCDEF-GHIJ"; shorter ones print as they are.
  const QString code = CodeRes.size() > 8 ? Left(CodeRes, 6) + "-" + Mid(CodeRes, 7) : CodeRes;
  text(QStringLiteral("챠트번호 : ") + code);
  text(QStringLiteral("환자성명 : ") + NameRes);
  const QDate d = DateRes->date();
  text(QStringLiteral("예약일자 : %1년 %2월 %3일").arg(d.year()).arg(d.month()).arg(d.day()));
  text(QStringLiteral("예약시간 : ") + timeLine);
  line("\x13" + rule.toLatin1());
  // The caption index is two higher than the list index because captions 0 and 1 belong to the
  // date and the time.
  for (int i = 0; i < 4; ++i)
    if (Check_Print[size_t(i)]->isChecked())
      text(PanelRes[size_t(i + 2)]->text() + QStringLiteral(" : ") + ComboRes[size_t(i)]->currentText());
  // The rules around the clinic's lines print only when at least one of those four boxes is
  // checked; otherwise two rules would stand together with nothing between them.
  bool clinic = false;
  for (int i = 4; i < 8; ++i) clinic = clinic || Check_Print[size_t(i)]->isChecked();
  if (clinic) line("\x13" + rule.toLatin1());
  if (Check_Print[4]->isChecked()) text(Setting_ClinicName());
  if (Check_Print[5]->isChecked()) {
    text(Setting_ClinicAddress1());
    text(QStringLiteral("  ") + Setting_ClinicAddress2());
  }
  if (Check_Print[6]->isChecked()) text(QStringLiteral("Tel : ") + Setting_ClinicPhone());
  if (Check_Print[7]->isChecked()) text(QStringLiteral("Dr.   ") + Setting_DirectorName());
  if (clinic) line("\x13" + rule.toLatin1());
  line("\x0e" + Cp949_Encode(QStringLiteral("감사합니다.")));
  for (int i = 0; i < 5; ++i) line("");
  // The zero byte is added by count, since a plain C string would end at it and the byte would be
  // lost.
  out += QByteArray("\x1bP", 2) + QByteArray(1, '\0');
  for (int i = 0, n = int(Setting_PosLineSkipValue()); i < n; ++i) out += "\r\n";
  return out;
}

void FrmRes::Command_Print_Click() {
  const QString name = Trim(Text_Print->text()).toUpper();
  Text_Print->setText(name);
  // A name of three characters or fewer, including an empty one, falls back to the first printer
  // port. The box itself keeps what was typed.
  const QString device = name.size() > 3 ? name : QStringLiteral("LPT1.");
  QString err;
  // only a printer port or a printer share: a typed name never opens a file for writing
  if (!PrinterPort_Allowed(device))
    err = device + QStringLiteral(" : 프린터 포트(LPT1~LPT3)나 공유 프린터(\\\\컴퓨터\\프린터)가 아닙니다.");
  else if (Raw_Print(device, Card_Bytes(), &err))
    return;
  // the reason goes with the message, so the user knows what to check
  Msg_Box(QStringLiteral("프린터 에러. 프린터 확인") + (err.isEmpty() ? QString() : QStringLiteral("\n") + err), vbOKOnly);
}

// Returns true when the key was used up, which keeps it from the control: Down then moves on
// instead of changing the list's selection. False lets the control handle the key itself.
bool FrmRes::Travel(QObject* from, int key) {
  const bool next = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
  const bool up = key == Qt::Key_Up;
  if (!next && !up) return false;
  QWidget* to = nullptr;
  // The filter sits on the editable list and on its inner line edit, so either can be the sender
  // and both count as the same stop.
  QObject* combo0 = ComboRes[0]->lineEdit() ? static_cast<QObject*>(ComboRes[0]->lineEdit()) : ComboRes[0];
  if (from == DateRes) {
    // Up and Down stay with the date box, which uses them to step the date; only Enter moves on.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) to = MaskRes;
  } else if (from == MaskRes) {
    to = next ? static_cast<QWidget*>(ComboRes[0]) : DateRes;
  } else if (from == ComboRes[0] || from == combo0) {
    to = next ? static_cast<QWidget*>(ComboRes[1]) : MaskRes;
  } else if (from == ComboRes[1]) {
    to = next ? ComboRes[2] : ComboRes[0];
  } else if (from == ComboRes[2]) {
    to = next ? ComboRes[3] : ComboRes[1];
  } else if (from == ComboRes[3]) {
    to = next ? static_cast<QWidget*>(CmdRes[0]) : ComboRes[2];
  } else if (from == CmdRes[0]) {
    if (key == Qt::Key_Down) to = CmdRes[1];
    if (up) to = ComboRes[2];
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CmdRes_Click(0);
      return true;
    }
  } else if (from == CmdRes[1]) {
    if (key == Qt::Key_Down) to = DateRes;
    if (up) to = CmdRes[0];
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CmdRes_Click(1);
      return true;
    }
  }
  if (!to) return false;
  to->setFocus();
  return true;
}

bool FrmRes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Insert) {
      CmdRes_Click(0);
      return true;
    }
    if (Travel(watched, k->key())) return true;
  } else if (event->type() == QEvent::FocusIn && watched == MaskRes) {
    // the whole time is selected so that typing replaces it
    QTimer::singleShot(0, MaskRes, [m = MaskRes] { m->selectAll(); });
  }
  return QDialog::eventFilter(watched, event);
}

// Reached for keys the filter did not use up. Insert handled in eventFilter does not arrive here,
// so one press does not save twice.
void FrmRes::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Insert) {
    CmdRes_Click(0);
    return;
  }
  QDialog::keyPressEvent(e);  // Esc closes without saving
}

void FrmRes::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  MaskRes->setFocus();
}

// Accept, reject and Esc end here, so the print settings are kept even when the appointment is
// cancelled. The flag limits the saving to the first call.
void FrmRes::done(int r) {
  if (!closed_) {
    closed_ = true;
    Save_PrintSet();
  }
  QDialog::done(r);
}

void FrmRes_Open(const QString& codeRes, const QString& nameRes, const QDate& focusDateRes) {
  if (Trim(codeRes).isEmpty() || Trim(nameRes).isEmpty()) return;
  FrmRes w;
  w.CodeRes = Trim(codeRes);
  w.NameRes = Trim(nameRes);
  w.FocusDateRes = focusDateRes;
  // The chart number must be set before this call, because Form_Load looks up the stored
  // appointment with it.
  w.Form_Load();
  Show_Modal(&w);
}

}  // namespace qel
