/*
 * Runs a small modal dialog that puts a notice, the next reservation and the patient's name on a
 * card through a serial port. The constructor builds the controls and then calls Form_Load, which
 * fills them from an ini file, the settings and the reservation database. The first button stores
 * the reservation through Write_ResData and then sends the text of Card_Body through PrintEject.
 * The second button closes the window, and the close handler writes the notice back to the ini
 * file for the next patient. The controls themselves hold the state: storing and printing both
 * read what is on screen at that moment.
 */
#include "reception/frm_vc.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/io/serial_device.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/card_device.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/reception_small.h"

namespace qel {

namespace {

QString Vc_ReserveDb() { return Trim(Db_Reserve) + QStringLiteral(".mdb"); }
// Without the database file the dialog still works: Read_ResData keeps the defaults and
// Write_ResData has nothing to store.
bool Vc_ReserveDbExists() { return QFile::exists(Path_Local(Vc_ReserveDb())); }

// A missing port or an empty frame sends nothing. The error text of a failed write is dropped
// here, so callers get no sign of it.
void Vc_Send(CommPort* port, const QByteArray& bytes) {
  if (!port || bytes.isEmpty()) return;
  QString err;
  port->Write(bytes, &err);
}

// Empties the device's own input as well as the shared Card_Buffer, which is cleared even when
// there is no port.
void Vc_ClearInput(CommPort* port) {
  if (port) port->ClearInput();
  Card_Buffer.clear();
}

QLabel* Vc_Panel(const QString& text, QWidget* parent, int top) {
  auto* l = new QLabel(text, parent);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Raised);
  l->setAlignment(Qt::AlignCenter);
  l->setGeometry(Twips(120), Twips(top), Twips(1200), Twips(360));
  return l;
}

}  // namespace

// The blank first item shifts the list by one: hour h stands at index h + 1, so 14 is item 15,
// "오후02시". Read_ResData and Write_ResData both count on this shift.
QStringList Vc_HourItems() {
  QStringList items{QString()};
  for (int h = 0; h < 24; ++h) {
    if (h < 12)
      items << QStringLiteral("오전%1시").arg(h, 2, 10, QLatin1Char('0'));
    else if (h == 12)
      items << QStringLiteral("오후12시");
    else
      items << QStringLiteral("오후%1시").arg(h - 12, 2, 10, QLatin1Char('0'));
  }
  return items;
}

// The same shift by one as in the hour list. The two-digit padding matters as well, since
// Card_Body cuts the first two characters: "05분" gives "05".
QStringList Vc_MinuteItems() {
  QStringList items{QString()};
  for (int m = 0; m < 60; ++m) items << QStringLiteral("%1분").arg(m, 2, 10, QLatin1Char('0'));
  return items;
}

QString FrmVc::DataPath() { return QStringLiteral("c:\\qel\\vcdata.ini"); }

FrmVc::FrmVc(const QString& chartNo, const QString& name, CommPort* port, QWidget* parent)
    : QDialog(parent), chartNo_(chartNo), name_(name), port_(port) {
  setObjectName(QStringLiteral("FrmVc"));
  setWindowTitle(QStringLiteral("비주얼 진료카드"));
  setFixedSize(Twips(5400), Twips(3660));
  auto* frame = new QGroupBox(QStringLiteral("[카드데이타]"), this);
  frame->setGeometry(Twips(120), Twips(60), Twips(5160), Twips(2820));
  Vc_Panel(QStringLiteral("안내문"), frame, 300);
  Vc_Panel(QStringLiteral("예약일자"), frame, 780);
  Vc_Panel(QStringLiteral("예약시간"), frame, 1260);
  Vc_Panel(QStringLiteral("예약명칭"), frame, 1740);
  Vc_Panel(QStringLiteral("환자성명"), frame, 2220);
  for (int i = 0; i < 2; ++i) {
    TextVc[size_t(i)] = new QLineEdit(frame);
    TextVc[size_t(i)]->setObjectName(QStringLiteral("TextVc_%1").arg(i));
  }
  // QLineEdit applies this limit to setText too, so a longer notice in the ini file is cut on
  // loading and is written back cut at closing.
  TextVc[0]->setMaxLength(22);
  TextVc[0]->setGeometry(Twips(1380), Twips(300), Twips(3660), Twips(360));
  TextVc[1]->setMaxLength(6);
  TextVc[1]->setGeometry(Twips(1380), Twips(2220), Twips(1800), Twips(360));
  DateVc = new QDateEdit(frame);
  DateVc->setObjectName(QStringLiteral("DateVc"));
  DateVc->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DateVc->setCalendarPopup(true);
  DateVc->setAccessibleName(QStringLiteral("예약일자"));
  DateEdit_Typing(DateVc);
  DateVc->setGeometry(Twips(1380), Twips(780), Twips(1800), Twips(360));
  for (int i = 0; i < 3; ++i) {
    CboVc[size_t(i)] = new QComboBox(frame);
    CboVc[size_t(i)]->setObjectName(QStringLiteral("CboVc_%1").arg(i));
  }
  CboVc[0]->setGeometry(Twips(1380), Twips(1260), Twips(1500), Twips(360));
  CboVc[1]->setGeometry(Twips(2940), Twips(1260), Twips(1200), Twips(360));
  CboVc[2]->setEditable(true);
  CboVc[2]->setGeometry(Twips(1380), Twips(1740), Twips(3660), Twips(360));
  const char* const captions[2] = {"기록", "닫기"};
  for (int i = 0; i < 2; ++i) {
    CmdVc[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    CmdVc[size_t(i)]->setObjectName(QStringLiteral("CmdVc_%1").arg(i));
    CmdVc[size_t(i)]->setGeometry(Twips(2640 + i * 1320), Twips(3000), Twips(1200), Twips(480));
    // In a QDialog push buttons are auto-default, so Enter in a text box would press one of them
    // and could print a card by accident.
    CmdVc[size_t(i)]->setAutoDefault(false);
    connect(CmdVc[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdVc_Click(i); });
  }
  // Comes last because it fills the controls made above.
  Form_Load();
}

void FrmVc::Form_Load() {
  Form_CenterScreen(this);
  Form_DualOffset(this);
  QFile f(Path_Local(DataPath()));
  if (f.open(QIODevice::ReadOnly)) {
    // readLine keeps the line end, so the loop takes off "\r\n" or a lone "\n" before the text
    // reaches the box. An empty file gives an empty notice.
    QString first = Cp949_Decode(f.readLine());
    while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char('\r'))) first.chop(1);
    TextVc[0]->setText(first);
  }
  CboVc[0]->addItems(Vc_HourItems());
  CboVc[1]->addItems(Vc_MinuteItems());
  CboVc[2]->addItem(QString());
  // Settings 90 to 99 supply the reservation names. Blank ones are skipped, so an item's index
  // does not tell its setting number.
  for (int code = 90; code <= 99; ++code)
    if (!Trim(Setup_Ary(code)).isEmpty()) CboVc[2]->addItem(Setup_Ary(code));
  // Today and the name handed in are only defaults. Read_ResData must run after them, because it
  // replaces the date when it finds a reservation.
  DateVc->setDate(Clock_Today());
  TextVc[1]->setText(name_);
  Read_ResData();
}

void FrmVc::CmdVc_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  Write_ResData();
  PrintEject();
}

// Dates are stored as eight digits, so comparing them as text gives calendar order. The comparison
// is strict: a reservation for today itself is not shown. When no row is found the defaults stay.
void FrmVc::Read_ResData() {
  if (!Vc_ReserveDbExists()) return;
  auto db = Database::Open(Vc_ReserveDb(), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT ymd, tme, mem FROM reserve WHERE trim(code) = ? AND ymd > ? AND tn1 = 1 "
                              "ORDER BY ymd LIMIT 1"));
  q.BindAll({Trim(chartNo_), Clock_Today().toString(QStringLiteral("yyyyMMdd"))});
  if (!q.Next()) return;
  const QString ymd = Trim(q.Value(0).toString());
  const QDate date = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
  if (date.isValid()) DateVc->setDate(date);
  const QString tme = Trim(q.Value(1).toString());
  bool hourOk = false, minuteOk = false;
  // "14:30:00" gives 14 and 30, which select items 15 and 31. A time that does not parse or is out
  // of range selects the blank item in both lists.
  const int hour = tme.mid(0, 2).toInt(&hourOk), minute = tme.mid(3, 2).toInt(&minuteOk);
  const bool timeOk = hourOk && minuteOk && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
  CboVc[0]->setCurrentIndex(timeOk ? hour + 1 : 0);
  CboVc[1]->setCurrentIndex(timeOk ? minute + 1 : 0);
  // The box is editable, so a stored name that is no longer among the settings can still be shown.
  CboVc[2]->setEditText(Trim(q.Value(2).toString()));
}

bool FrmVc::Write_ResData() {
  if (!Vc_ReserveDbExists()) return true;
  const QString path = Vc_ReserveDb();
  const QString ymd = DateVc->date().toString(QStringLiteral("yyyyMMdd"));
  const QString code = Trim(chartNo_);
  // The key is the eight-digit date followed by the chart number, so a patient has one row per
  // day, and saving again for the same day overwrites it.
  const QString key = ymd + code;
  // an existing row keeps its other fields (department, room, ...)
  if (!Find_Data(59, key, path, 1)) Clear_Reserve();
  const int h = CboVc[0]->currentIndex(), m = CboVc[1]->currentIndex();
  Rec_Reserve.Key = key;
  Rec_Reserve.YMD = ymd;
  Rec_Reserve.code = Trim_Sp(code);
  Rec_Reserve.Nm = Trim_Sp(TextVc[1]->text());
  Rec_Reserve.No = QStringLiteral("01");
  // Undoes the shift of the lists: items 15 and 31 give "14:30:00". A blank choice counts as 0, so
  // leaving both blank stores "00:00:00".
  Rec_Reserve.Tme = QStringLiteral("%1:%2:00").arg(h > 0 ? h - 1 : 0, 2, 10, QLatin1Char('0')).arg(m > 0 ? m - 1 : 0, 2, 10,
                                                                                                   QLatin1Char('0'));
  Rec_Reserve.Mem = Trim_Sp(CboVc[2]->currentText());
  Rec_Reserve.tn[1] = 1;
  if (Save_Data(59, key, path, 1) == 0) return true;
  // the card is printed all the same; the desk must not believe the reservation was kept
  Msg_Box(QStringLiteral("예약이 저장되지 않았습니다. 예약을 다시 입력하세요."), vbOKOnly, QStringLiteral("비주얼 진료카드"));
  return false;
}

QString FrmVc::Card_Body() const {
  // The reservation name is cut or filled to exactly 16 characters because no separator follows
  // it: the patient's name starts right after the sixteenth. With hour and minute blank only the
  // colon remains between date and separator.
  const QChar us(kCardUs);
  QString resName = CboVc[2]->currentText().left(16);
  resName = resName.leftJustified(16, QLatin1Char(' '));
  return QStringLiteral("6") + TextVc[0]->text() + us + QStringLiteral("예약일 ") + DateVc->text() + " " +
         Left(CboVc[0]->currentText(), 4) + ":" + Left(CboVc[1]->currentText(), 2) + us + resName + TextVc[1]->text();
}

// Old input is cleared first so that it cannot mix with this exchange. The order is ACK, framed
// body, ACK; then the input gets 0.2 seconds to arrive and is thrown away unread, so the caller
// learns nothing about the outcome.
void FrmVc::PrintEject() {
  Vc_ClearInput(port_);
  Vc_Send(port_, QByteArray(1, kCardAck));
  Vc_Send(port_, Card_Frame2(Card_Body()));
  Vc_Send(port_, QByteArray(1, kCardAck));
  Card_Wait(0.2);
  Vc_ClearInput(port_);
}

void FrmVc::closeEvent(QCloseEvent* e) {
  QSaveFile f(Path_Local(DataPath()));
  const QByteArray bytes = Cp949_Encode(TextVc[0]->text()) + "\r\n";
  // The tests run in order, so commit is reached only after a complete write. QSaveFile replaces
  // the old file at commit, hence a failure leaves the previous notice in place, and the window
  // closes either way.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    Msg_Box(QStringLiteral("안내문을 저장하지 못했습니다. (C:\\QEL\\VCDATA.INI)"), vbOKOnly, QStringLiteral("비주얼 진료카드"));
  QDialog::closeEvent(e);
}

void FrmVc_Open(QWidget* caller) {
  // The cast gives null for a caller that is not the reception window, and then nothing opens. A
  // caller without a card device still gets the dialog, with a null port.
  auto* person = qobject_cast<frmperson*>(caller);
  if (!person) return;
  FrmVc w(person->PersonMask[0]->Text(), Trim(person->PersonText[0]->text()), person->Card ? person->Card->port : nullptr,
          caller);
  Show_Modal(&w);
}

}  // namespace qel
