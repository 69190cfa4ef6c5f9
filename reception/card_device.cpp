/*
 * Reads, writes and prints patient cards, and registers a card's visit in the day's list. Port
 * input enters through CardDevice::Received and gathers in the shared Card_Buffer until a complete
 * frame is there. The frame's data is checked first as bytes, then against the patient database,
 * and only then handed on through cardRead or cardLookup. Kind 1 frames carry a block check
 * computed here, while kind 2 frames need check text from a helper program. Commands are spaced by
 * blocking waits, and the buffer is emptied around them so that old bytes do not pass for a new
 * answer.
 */
#include "reception/card_device.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include "core/answer_fields.h"
#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/io/serial_device.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/person_store.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

// The explicit length keeps the NUL inside the command: built from the plain literal, the array
// would end after "/CL", three bytes instead of five.
QByteArray Card_CmdClear() { return QByteArray("/CL\0/", 5); }
QByteArray Card_CmdRead() { return QByteArray("/RD\0/", 5); }
QByteArray Card_CmdWrite() { return QByteArray("/WR\0/", 5); }
QByteArray Card_CmdBeep() { return QByteArray("/BZ1/", 5); }

namespace {

const QByteArray kAck(1, kCardAck);

// Does nothing without a port or without bytes, so the empty frame Card_Frame2 returns when it has
// no check text is simply not sent. A write error stays here, and callers go on with their next
// step.
void Send(CommPort* port, const QByteArray& bytes) {
  QString e;
  if (port && !bytes.isEmpty()) port->Write(bytes, &e);
}

// The chart number's place in the patient record.
const AnswerField kCardChartNo{"챠트번호", AnswerKind::Text, 15};

// A reading that was not taken: nothing is registered or looked up, and the clerk reads the card again.
void Reading_Told(const QString& why) {
  Msg_Box(Msg_Lines(QStringLiteral("진료카드를 읽지 못했습니다. 접수하지 않았습니다.[]") + why +
                    QStringLiteral("[]카드를 다시 읽혀 주세요.")),
          vbExclamation);
}

// Bytes past the bound without a complete answer are let go, and told once until an answer comes.
bool Noise_Dropped(bool* told) {
  // The bound itself is still allowed: 256 bytes go on waiting, the 257th empties the buffer. True
  // tells the caller that its buffer is gone and must not be parsed further.
  if (Card_Buffer.size() <= kCardBufferMax) return false;
  Card_Buffer.clear();
  if (!*told) {
    *told = true;
    Reading_Told(QStringLiteral("진료카드 리더에서 완전한 응답 없이 ") + QString::number(kCardBufferMax) +
                 QStringLiteral("바이트가 넘게 들어왔습니다."));
  }
  return true;
}

// The number of a reading, or why it is not taken.
QString Reading_Damage(const QByteArray& data, QString* chartNo) {
  // Runs the cheap byte checks before the database lookup. A blank number returns no damage and an
  // empty chartNo, so callers must test both before using the number; after any damage chartNo is
  // empty too.
  chartNo->clear();
  QString why = Card_ChartNoDamage(data);
  if (!why.isEmpty()) return why;
  *chartNo = Trim(Cp949_Decode(data));
  if (chartNo->isEmpty()) return QString();
  why = Card_PatientDamage(*chartNo);
  if (!why.isEmpty()) chartNo->clear();
  return why;
}

}  // namespace

// Control bytes are tested first, then readability, then the field's length; a later test runs
// only while no reason was found, so the clerk sees one reason.
QString Card_ChartNoDamage(const QByteArray& data) {
  QString why;
  // the reader's frame carries no padding: a NUL is as foreign in it as any other control byte
  for (char c : data)
    if (uchar(c) < 0x20 || uchar(c) == 0x7F) why = QStringLiteral("제어 문자가 있습니다");
  // Decoding and encoding again must give the same bytes. A byte sequence without a character in
  // code page 949 comes back changed and is caught here, before a substituted character could
  // reach the lookup.
  if (why.isEmpty() && Cp949_Encode(Cp949_Decode(data)) != data) why = QStringLiteral("읽을 수 없는 바이트가 있습니다");
  if (why.isEmpty()) why = Answer_FieldDamage(data, kCardChartNo);
  return why.isEmpty() ? QString()
                       : Answer_Told(QStringLiteral("진료카드"), kCardChartNo, Answer_Shown(data), why) + QLatin1Char('.');
}

// Counts rows instead of fetching one, so that a database that cannot be read (null or an error)
// is told apart from a patient who does not exist (0). The two cases give different messages.
QString Card_PatientDamage(const QString& chartNo) {
  DbError e;
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly, &e);
  const QVariant n =
      db ? db->Scalar(QStringLiteral("SELECT count(*) FROM person WHERE code = ?"), {Trim(chartNo)}, &e) : QVariant();
  if (!db || e.Failed() || n.isNull())
    return QStringLiteral("환자 데이타베이스를 읽지 못했습니다: ") + Person_DbPath() +
           (e.text.isEmpty() ? QString() : QStringLiteral("[]") + e.text);
  if (n.toLongLong() > 0) return QString();
  return QStringLiteral("진료카드의 챠트번호(") + Answer_Shown(chartNo) + QStringLiteral(")인 환자가 없습니다.");
}

int Card_Kind() { return int(Val(Setting_PatientCard().left(1))); }  // 진료카드사용

void Card_Wait(double seconds) {
  if (Card_WaitHook) return Card_WaitHook(seconds);
  // a monotonic clock: a wait over midnight ends on time
  QElapsedTimer t;
  t.start();
  const qint64 ms = qint64(seconds * 1000);
  while (t.elapsed() < ms) QThread::msleep(qMin<qint64>(10, ms - t.elapsed() + 1));
}

// Starts from ETX because the check covers it as well as the data. For "12" this is 0x03 ^ 0x31 ^
// 0x32 = 0x00, so Card_Frame1 sends 02 31 32 03 00. A check byte may therefore have any value,
// even that of a control character.
char Card_Bcc(const QByteArray& data) {
  char bcc = kCardEtx;
  for (char c : data) bcc = char(bcc ^ c);
  return bcc;
}

// The check is taken over the encoded bytes, not the characters, since a Korean character is two
// bytes in code page 949.
QByteArray Card_Frame1(const QString& data) {
  const QByteArray bytes = Cp949_Encode(data);
  return QByteArray(1, kCardStx) + bytes + QByteArray(1, kCardEtx) + QByteArray(1, Card_Bcc(bytes));
}

// The ETX goes to the helper together with the command, so its check text covers both; for "L" the
// frame is STX, "L", ETX, check text.
QByteArray Card_Frame2(const QString& command) {
  const QString withEtx = command + QChar(kCardEtx);
  const QString check = Card_RunHelper(withEtx);
  // without the card program's own check text the device would take a frame nobody vouched for
  if (check.isEmpty()) return QByteArray();
  return QByteArray(1, kCardStx) + Cp949_Encode(withEtx) + Cp949_Encode(check);
}

QString Card_RunHelper(const QString& text) {
  // The answer comes back on the clipboard, which any program may write: what it held before the
  // run is never taken for the card program's answer.
  QClipboard* clip = QGuiApplication::clipboard();
  if (clip) clip->clear();
  QProcess p;
  p.setProgram(Path_Local(Card_HelperProgram));
  p.setArguments({text});  // one argument, never a command text
  p.start();
  // Blocks the caller for up to 5 seconds until the helper starts and up to 30 more until it ends.
  // No window events are processed meanwhile.
  const bool ok = p.waitForStarted(5000) && p.waitForFinished(30000);
  if (!ok) {
    Msg_Box(QStringLiteral("Error Code:") + QString::number(int(p.error())) + "\r\n" + p.errorString(), vbOKOnly,
            QStringLiteral("Error"));
    // A helper that outlived its time is killed, so that it cannot write to the clipboard during a
    // later command.
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(1000);
    }
  }
  QCoreApplication::processEvents();
  if (Card_HelperAnswerHook) Card_HelperAnswerHook();
  const QString answer = clip ? clip->text() : QString();
  // Told only after a run that succeeded; a failed run has already shown its error above.
  if (ok && answer.isEmpty())
    Msg_Box(QStringLiteral("카드 프로그램의 확인 문자를 받지 못해 카드 명령을 보내지 않았습니다."), vbOKOnly,
            QStringLiteral("Error"));
  return answer;
}

bool CardDevice::Open() const { return port && port->IsOpen(); }

// Kind 1 hands each chunk to ShowString. Kind 2 waits here for a buffer that begins with STX, "0"
// and a space, gives the rest of the frame 0.1 seconds to arrive and then takes the text up to
// ETX. Other kinds read the port empty and drop the bytes.
void CardDevice::Received() {
  if (!port) return;
  const QByteArray input = port->ReadAll();
  if (kind == 1) {
    Card_Buffer += input;
    ShowString();
    return;
  }
  if (kind != 2) return;
  Card_Buffer += input;
  static const QByteArray header = QByteArray(1, kCardStx) + "0 ";
  if (Noise_Dropped(&noiseTold) || !Card_Buffer.startsWith(header)) return;
  Card_Wait(0.1);
  // Events handled here may run this method again and change or empty Card_Buffer, so the bound,
  // the ETX and the header are all tested afresh below.
  QCoreApplication::processEvents();
  Card_Buffer += port->ReadAll();
  const int etx = Card_Buffer.indexOf(kCardEtx);
  if (Noise_Dropped(&noiseTold) || etx < 0 || !Card_Buffer.startsWith(header)) return;
  // The data starts after the three header bytes. With "00123" the ETX is at index 8, and mid(3,
  // 5) gives the number.
  const QByteArray data = Card_Buffer.mid(3, etx - 3);
  // Emptied before the lookup or a message can run, so that input arriving during them starts a
  // new frame.
  Card_Buffer.clear();
  noiseTold = false;
  QString chartNo;
  const QString why = Reading_Damage(data, &chartNo);
  if (!why.isEmpty()) return Reading_Told(why);
  // a blank number would be looked up as a new patient's
  if (!chartNo.isEmpty() && cardLookup) cardLookup(chartNo);
}

// Works on the whole buffer, not the last chunk, because a frame may arrive in pieces. "ER"
// anywhere in it puts the reader back to reading and drops the rest. Otherwise each call ends with
// an ACK, whether or not a frame was complete.
void CardDevice::ShowString() {
  if (Card_Buffer.contains("ER")) {
    Card_Wait(1);
    Send(port, Card_CmdClear());
    Card_Wait(0.1);
    Send(port, Card_CmdRead());
    Card_Buffer.clear();
    return;
  }
  int stx = Card_Buffer.indexOf(kCardStx);
  const int etx = stx >= 0 ? Card_Buffer.indexOf(kCardEtx, stx + 1) : -1;
  // the frame ends in its block check, one byte after ETX; an STX not followed by its ETX began a
  // frame that never ended, and the last STX before the ETX begins this one
  const bool whole = stx >= 0 && etx > stx && etx + 1 < Card_Buffer.size();
  QString why;
  if (whole) {
    // For STX "12" STX "345" ETX and a check byte, the first STX is at 0 and the ETX at 7. The
    // search back from 6 finds the STX at 3, and the data is "345".
    stx = int(Card_Buffer.lastIndexOf(kCardStx, etx - 1));
    const QByteArray data = Card_Buffer.mid(stx + 1, etx - stx - 1);
    const char bcc = Card_Buffer.at(etx + 1);
    Card_Buffer.clear();
    noiseTold = false;
    QString chartNo;
    if (bcc != Card_Bcc(data))
      why = QStringLiteral("진료카드의 확인 문자(BCC)가 읽은 자료와 맞지 않습니다.");
    else
      why = Reading_Damage(data, &chartNo);
    if (why.isEmpty()) {
      // A blank card registers nothing but is still acknowledged and beeped like any accepted one.
      if (!chartNo.isEmpty() && cardRead) cardRead(chartNo);
      Card_Wait(0.1);
      Send(port, kAck);
      Card_Wait(0.1);
      Send(port, Card_CmdBeep());
      Card_Buffer.clear();
    }
  } else {
    Noise_Dropped(&noiseTold);
  }
  Card_Wait(0.1);
  Send(port, kAck);
  // Shown last, because the message waits for the clerk and the reader should have its ACK before
  // that.
  if (!why.isEmpty()) Reading_Told(why);
}

// Needs an open port; a kind other than 1 or 2 is left alone. For kind 2, Init must come first, as
// ReadEject then asks for a card and leaves the buffer empty.
void CardDevice::Reset() {
  if (!Open()) return;
  if (kind == 1) {
    Send(port, Card_CmdClear());
    Card_Wait(0.1);
    Send(port, Card_CmdRead());
    Card_Buffer.clear();
  } else if (kind == 2) {
    Init();
    Card_Wait(0.1);
    ReadEject();
  }
}

// The device is cleared, switched to writing and given the frame before the clerk is asked to pass
// the card. The timer starts after that message closes, so the time it stays open does not count
// against writeTimeout.
void CardDevice::Write1(const QString& chartNo) {
  if (!Open() || Trim(chartNo).isEmpty()) return;
  Card_Buffer.clear();
  Send(port, Card_CmdClear());
  Card_Wait(0.1);
  Send(port, Card_CmdWrite());
  Card_Wait(0.1);
  Send(port, Card_Frame1(Trim(chartNo)));
  Card_Wait(0.1);
  Msg_Box(QStringLiteral("진료카드를 읽어주세요..."), vbExclamation);
  // The card answers with CR once written; the wait lets its chunks arrive.
  QElapsedTimer t;
  t.start();
  while (!Card_Buffer.endsWith(kCardCr) && t.elapsed() < qint64(writeTimeout * 1000)) {
    // Lets the port's receive event reach Received, which fills Card_Buffer. A lone CR contains no
    // STX, so ShowString leaves it in the buffer for the loop's test.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  // The same steps follow an answer and a timeout: either way the device must leave write mode and
  // go back to reading cards.
  Send(port, kAck);
  Card_Wait(0.1);
  Send(port, Card_CmdBeep());
  Card_Wait(0.1);
  Send(port, Card_CmdClear());
  Card_Wait(0.1);
  Send(port, Card_CmdRead());
}

void CardDevice::Init() {
  Send(port, Card_Frame2(QStringLiteral("L")));
  Send(port, kAck);
  Card_Wait(2);
}

// Input is dropped before the command and again 0.1 seconds after it, so the device's direct reply
// to the command is not taken for a card's number.
void CardDevice::ReadEject() {
  if (port) port->ClearInput();
  Card_Buffer.clear();
  Send(port, kAck);
  Send(port, Card_Frame2(QStringLiteral("0")));
  Send(port, kAck);
  Card_Wait(0.1);
  if (port) port->ClearInput();
  Card_Buffer.clear();
}

// Sends "3" and the trimmed number as one command between ACKs. The wait is twice that of
// ReadEject before the reply is dropped.
void CardDevice::WriteHold(const QString& chartNo) {
  if (port) port->ClearInput();
  Card_Buffer.clear();
  Send(port, kAck);
  Send(port, Card_Frame2(QStringLiteral("3") + Trim(chartNo)));
  Send(port, kAck);
  Card_Wait(0.2);
  if (port) port->ClearInput();
  Card_Buffer.clear();
}

bool WriteCard2List(const QString& chartNo) {
  const QString code = Trim(chartNo);
  if (code.isEmpty() || !Find_Data(17, code, Person_DbPath(), 1)) return false;
  // Copied out of the shared record, so that later calls which fill Rec_Person cannot change the
  // patient halfway through.
  const PersonRecord patient = Rec_Person;
  // Date and time come from one clock reading, so a visit registered at midnight cannot get the
  // old day with the new time. The key joins day and chart number: 20240305 and "00123" give
  // "2024030500123".
  const QDateTime now = Clock_Now();
  const QString today = now.toString(QStringLiteral("yyyyMMdd"));
  const QString time = now.toString(QStringLiteral("HH:mm:ss"));
  const QString path = VisitList_Path(today.left(4));
  const QString key = today + code;
  if (!File_Exists(path)) return false;
  // A stored row is changed inside one write, only in the fields the card sets: the amounts and marks
  // another desk stored meanwhile stay. A missing row is made only while its key is still free; one
  // registered meanwhile is then changed as a stored row on the next round.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool there = false;
    DbError e;
    const bool ok = Data_Transact(path, [&](Database& db, DbError* err) {
      const QVariant n = db.Scalar(QStringLiteral("SELECT count(*) FROM list WHERE Key = ?"), {key}, err);
      if (err->Failed()) return false;
      there = n.toLongLong() > 0;
      // A missing row counts as success with nothing changed; "there" then tells the code below
      // whether to insert. Only an error or a failed update ends the registration.
      return !there || db.Exec(QStringLiteral("UPDATE list SET Id = ?, Nm = ?, gb1 = ?, gb2 = ?, gb3 = ?, gb4 = ?, "
                                              "gb5 = ?, Tme = ?, sw1 = 1 WHERE Key = ?"),
                               {Trim(patient.Id), Trim(patient.Nm), patient.gb[1], patient.gb[2], patient.gb[3],
                                patient.gb[4], patient.gb[5], time, key},
                               err);
    }, &e);
    // a row that could not be read is never replaced by a new one
    if (!ok) return false;
    if (there) return true;
    // Starts from an empty record, so that nothing of the visit last held in Rec_List gets into
    // the new row.
    Rec_List = ListRecord{};
    Rec_List.Key = key;
    Rec_List.code = code;
    Rec_List.YMD = today;
    Rec_List.Id = patient.Id;
    Rec_List.Nm = patient.Nm;
    for (int i = 1; i <= 5; ++i) Rec_List.gb[i] = patient.gb[i];
    Rec_List.Tme = time;
    Rec_List.sw[1] = 1;
    bool taken = false;
    // Fails the joint save when the key exists by now. "taken" separates that case, which goes
    // round again as an update, from a database error, which ends with false.
    JointStep absent{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* err) {
                       const QVariant n = db.Scalar(
                           QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".list WHERE Key = ?"),
                           {key}, err);
                       taken = !err->Failed() && n.toLongLong() > 0;
                       return !err->Failed() && !taken;
                     }};
    const int16_t saved = Save_Joint({absent, JointStep{path, 19, key, 1, {}}});
    if (taken) continue;
    return saved == 0;
  }
  return false;
}

// "0001234567" becomes "000123-4567", and with part "000123-4": six characters, the hyphen and one
// more. Numbers of up to six characters stay as they are, even with part.
QString Card_PrintNumber(const QString& number, bool part) {
  const QString t = Trim(number);
  if (t.size() <= 6) return t;
  const QString shown = t.left(6) + "-" + t.mid(6);
  return part ? shown.left(8) : shown;
}

QString Card_SexText(const QString& residentNo) {
  switch (Jumin_Sex(residentNo)) {
    case 1: return QStringLiteral("남");
    case 2: return QStringLiteral("여");
    default: return QString();
  }
}

bool CardPrinter_Write(const QString& text) {
  QString err;
  const QByteArray bytes = Cp949_Encode(QChar(kCardEsc) + text + QChar(kCardCr));
  if (Raw_Print(Card_PrinterName, bytes, &err)) return true;
  Msg_Box(QStringLiteral("입력한 프린터 이름을 인식할 수 없습니다."));
  return false;
}

bool Card_Print(int kind, const QString& chartNo, const QString& name, const QString& residentNo) {
  if (Trim(chartNo).isEmpty() || Trim(name).isEmpty()) return false;
  PageDocument doc;
  doc.SetScaleMode(PrintUnit::Characters);
  auto font = [&](const QString& f, double size) {
    doc.SetFontName(f);
    doc.SetFontSize(size);
  };
  const QString gulim = QStringLiteral("굴림체");
  if (kind == 3) {
    font(gulim, 12);
    doc.TextAt(22, 7.2, Card_PrintNumber(chartNo));
    doc.TextAt(22, 8.6, name);
    const QString sex = Card_SexText(residentNo);
    if (!sex.isEmpty()) doc.TextAt(22, 10.1, sex);
    // one Code 39 bar code of double height, where the bar-code font stood
    doc.Barcode(5, 0.5, 16, 2.1, BarcodeKind::Code39, Trim(chartNo));
    font(gulim, 12);
  } else if (kind == 4) {
    font(gulim, 12);
    doc.TextAt(20, 6.8, Card_PrintNumber(chartNo));
    doc.TextAt(20, 8, name);
    doc.TextAt(20, 9.2, Card_PrintNumber(residentNo));
  } else if (kind == 5) {
    const QString s464 = Trim(Setup_Ary(464));  // 카드프린터
    // Must come before the page is printed, since Print_Document below asks for the default
    // printer's name and port at that moment.
    if (!s464.isEmpty()) Set_DefaultPrinter(s464);
    // The first refused job stops the ones after it and has shown its message; the page is printed
    // in either case.
    bool ok = CardPrinter_Write(QStringLiteral("MI")) && CardPrinter_Write(QStringLiteral("&B 1 ") + Trim(chartNo)) &&
              CardPrinter_Write(QStringLiteral("&E*"));
    (void)ok;
    // The defaults repeat the font and positions of kind 4, so an empty card.ini gives the same
    // layout.
    auto ini = [](const char* key, const char* def) {
      return Ini_Get(QStringLiteral("card.ini"), QStringLiteral("SungminSystem"), QString::fromUtf8(key),
                     QString::fromUtf8(def));
    };
    const bool part = Trim(ini("주민번호일부출력", "")).toUpper() == QLatin1String("YES");
    font(ini("Font", "굴림체"), Val(ini("FontSize", "12")));
    const double left = Val(ini("챠트번호left", "20"));
    const double nameLeft = Val(ini("환자성명left", "20"));
    doc.TextAt(left, Val(ini("챠트번호top", "6.8")), Card_PrintNumber(chartNo, part));
    doc.TextAt(nameLeft, Val(ini("환자성명top", "8")), name);
    doc.TextAt(nameLeft, Val(ini("주민번호top", "9.2")), Card_PrintNumber(residentNo, part));
  } else {
    return false;
  }
  QString err;
  const bool printed = Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err);
  if (kind == 5) Printer_Normal();
  if (!printed) Msg_Box(err.isEmpty() ? QStringLiteral("프린터를 사용할 수 없습니다.") : err);
  return printed;
}

}  // namespace qel
