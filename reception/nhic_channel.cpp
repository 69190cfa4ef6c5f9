#include "reception/nhic_channel.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QUdpSocket>

#include "core/answer_fields.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"

namespace qel {

namespace {

// Empties the answer file to its one waiting line; false when it could not be (an answer left in
// it would be read again as the next request's).
bool Answer_Clear() {
  const QString local = Path_Local(kNhicAnswerFile);
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile f(local);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = f.write("\r\n") == 2 && f.flush();
  f.close();
  return written && f.error() == QFileDevice::NoError;
}

void Answer_ClearFailed() {
  Msg_Box(Msg_Lines(QStringLiteral("자격조회 응답 파일(") + QString(kNhicAnswerFile) +
                    QStringLiteral(")을 비울 수 없습니다.[]파일이 다른 프로그램에서 열려 있거나 쓸 수 없는지 확인하세요.")),
          vbExclamation, QStringLiteral("확인"));
}

// The request the answer is awaited for: whom it asked about, and when the answer file was emptied
// for it (the file's own time, so that an answer is aged by the same clock that stamps it).
struct NhicAsked {
  QString residentNo;
  QString name;
  QDateTime cleared;
};
NhicAsked& Asked() {
  static NhicAsked asked;
  return asked;
}
// The requests of this run before the one awaited (the latest 20): an answer naming one of them is
// that request's late answer, never the awaited one's.
QList<NhicAsked>& Earlier() {
  static QList<NhicAsked> earlier;
  return earlier;
}

// A resident number as the reception's box keeps it: 13 ASCII digits. An answer may write it
// "yymmdd-nnnnnnn"; anything else is no resident number ("").
QString Rrn_Digits(const QString& text) {
  QString t = Trim(text);
  if (t.size() == 14 && t.at(6) == QLatin1Char('-')) t.remove(6, 1);
  if (t.size() != 13) return QString();
  for (QChar c : t)
    if (c.unicode() < '0' || c.unicode() > '9') return QString();
  return t;
}

QString Rrn_Shown(const QString& text) {
  const QString d = Digits_Of(text);
  return d.size() == 13 ? d.left(6) + QLatin1Char('-') + d.mid(6) : Trim(text);
}

QString Person_Named(const QString& name, const QString& residentNo) {
  const QString n = Trim(name).isEmpty() ? QStringLiteral("(이름 없음)") : Trim(name);
  return Digits_Of(residentNo).isEmpty() ? n : n + QStringLiteral(" (") + Rrn_Shown(residentNo) + QLatin1Char(')');
}

bool Answer_Read(NhicAnswer* a) {
  QFile f(Path_Local(kNhicAnswerFile));
  if (!f.open(QIODevice::ReadOnly)) return false;
  a->line.clear();
  a->bytes.clear();
  for (int n = 0; n < 10 && !f.atEnd(); ++n) {
    QByteArray b = f.readLine();
    while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
    a->bytes << b;
    a->line << Cp949_Decode(b);
  }
  return true;
}

// The request this run put on the clipboard, until the answer came or the wait ended.
QString& Clip_Request() {
  static QString text;
  return text;
}

// When the wait for this request's answer ends (the poll's one-second ticks go on no longer).
QDateTime& Wait_End() {
  static QDateTime at;
  return at;
}

// The width of the name fields the answer fills: the patient's name and the subscriber's (12 in code
// page 949, as the patient record stores them).
constexpr int16_t kNhicNameWidth = 12;
// The workplace name's field (jhnm, 20 bytes).
constexpr int16_t kNhicWorkplaceWidth = 20;

bool Digits_Only(const QString& t) {
  for (QChar c : t)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

// What a field shows in a message: its control characters as "?", and not the whole of a long one.
QString Field_Shown(const QString& t) {
  QString s;
  for (QChar c : t) s += Answer_TextClean(QString(c)) ? c : QLatin1Char('?');
  return s.size() > 30 ? s.left(30) + QStringLiteral("…") : s;
}

QString Answer_Refused(const QString& field, const QString& value, const QString& why) {
  return Msg_Lines(QStringLiteral("자격조회 응답의 ") + field + QLatin1Char('(') + Field_Shown(Trim(value)) +
                   QLatin1Char(')') + why + QStringLiteral(" 적용하지 않았습니다.[]다시 조회하세요."));
}

}  // namespace

QString Nhic_AnswerDamage(const NhicAnswer& a) {
  // a byte the code page cannot read may vanish in the reading: the line is then not what was written
  static const char* const kFields[] = {"", "", "증번호", "조합기호", "가입자명", "수진자명", "주민등록번호", "취득일", "상실일", "사업장명"};
  for (int n = 2; n <= 9 && n <= a.bytes.size(); ++n)
    if (Cp949_Encode(a.Line(n)) != a.bytes[n - 1])
      return Msg_Lines(QStringLiteral("자격조회 응답의 ") + QString::fromUtf8(kFields[n]) +
                       QStringLiteral("에 쓸 수 없는 문자가 있어 적용하지 않았습니다.[]다시 조회하세요."));
  // the card number: digits of the record's 15, or the medical-aid type (the number is then emptied)
  const QString card = Trim(a.Line(2));
  if (card.contains(QStringLiteral("1종")) || card.contains(QStringLiteral("2종"))) {
    if (!Answer_TextClean(card) || Str_ByteLen(card) > 20)
      return Answer_Refused(QStringLiteral("증번호"), card, QStringLiteral("가 올바르지 않아"));
  } else if (!Digits_Only(card) || card.size() > 15) {
    return Answer_Refused(QStringLiteral("증번호"), card, QStringLiteral("가 15자리 이내의 숫자가 아니어서"));
  }
  const QString insurer = Trim(a.Line(3));
  if (!Digits_Only(insurer) || insurer.size() > 15)
    return Answer_Refused(QStringLiteral("조합기호"), insurer, QStringLiteral("가 15자리 이내의 숫자가 아니어서"));
  const struct {
    int line;
    const char* field;
  } texts[] = {{4, "가입자명"}, {5, "수진자명"}, {9, "사업장명"}};
  for (const auto& t : texts)
    if (!Answer_TextClean(a.Line(t.line)))
      return Msg_Lines(QStringLiteral("자격조회 응답의 ") + QString::fromUtf8(t.field) +
                       QStringLiteral("에 쓸 수 없는 문자가 있어 적용하지 않았습니다.[]다시 조회하세요."));
  // whose answer it is, and the number it puts on screen: without a whole number it cannot be told
  if (Rrn_Digits(a.Line(6)).isEmpty())
    return Answer_Refused(QStringLiteral("주민등록번호"), a.Line(6), QStringLiteral("가 13자리 숫자가 아니어서"));
  const QString acquired = Trim(a.Line(7)), lost = Trim(a.Line(8));
  if (acquired.size() != 8 || !Digits_Only(acquired) || !Ymd_IsDate(acquired))
    return Answer_Refused(QStringLiteral("취득일"), acquired, QStringLiteral("이 날짜(yyyymmdd)가 아니어서"));
  if (!lost.isEmpty() && (lost.size() != 8 || !Digits_Only(lost) || !Ymd_IsDate(lost)))
    return Answer_Refused(QStringLiteral("상실일"), lost, QStringLiteral("이 날짜(yyyymmdd)가 아니어서"));
  return QString();
}

bool Nhic_TextClean(const QString& text) { return Answer_TextClean(text); }

QString Nhic_NameFit(const QString& line, bool* refused) {
  *refused = false;
  for (QChar c : line)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
        c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
      *refused = true;
      return QString();
    }
  // cut at a whole character; the cut's padding blank is not the name's
  return RTrim(Str_CutByte(line, kNhicNameWidth));
}

void Nhic_ClipClear() {
  QString& kept = Clip_Request();
  if (kept.isEmpty()) return;
  // only our request: a text the receptionist copied since then stays
  if (QClipboard* clip = QGuiApplication::clipboard())
    if (clip->text() == kept) clip->clear();
  kept.clear();
}

QByteArray Nhic_Datagram(const QString& residentNo, const QString& name) {
  return Cp949_Encode(QStringLiteral("CH:") + Trim(residentNo) + "," + Trim(name));
}

QString Nhic_ClipText(const QString& residentNo, const QString& name) {
  return QStringLiteral("qel_nhic ") + residentNo + "," + Trim(name);
}

bool Nhic_Request(const QString& typed, const QString& name, QUdpSocket& socket) {
  // the eligibility program looks a person up by the whole number; a blank or letter in it asks
  // about no one, or about someone else
  const QString residentNo = Rrn_Digits(typed);
  if (residentNo.isEmpty()) {
    Msg_Box(Msg_Lines(QStringLiteral("주민번호가 13자리 숫자가 아니어서 자격조회를 하지 않았습니다.[](") +
                      Trim(typed) + QStringLiteral(")[][]주민번호 칸에 주민등록번호 13자리를 입력하고 다시 조회하세요.")),
            vbExclamation, QStringLiteral("확인"));
    return false;
  }
  if (!Asked().residentNo.isEmpty()) {
    Earlier().removeIf([](const NhicAsked& e) { return e.residentNo == Asked().residentNo; });
    Earlier() << Asked();
    while (Earlier().size() > 20) Earlier().removeFirst();
  }
  Asked() = NhicAsked{};
  if (!Answer_Clear()) {
    // an answer left in the file would be taken for this patient's
    Answer_ClearFailed();
    return false;
  }
  Asked() = NhicAsked{residentNo, Trim(name), QFileInfo(Path_Local(kNhicAnswerFile)).lastModified().toUTC()};
  Wait_End() = Clock_Now().addSecs(Nhic_WaitSeconds);
  if (QClipboard* clip = QGuiApplication::clipboard()) {
    clip->clear();
    Clip_Request() = Nhic_ClipText(residentNo, name);
    clip->setText(Clip_Request());
  }
  if (Elig_Running(Nhic_TaskId)) {
    socket.writeDatagram(Nhic_Datagram(residentNo, name), Own_Address(), Nhic_Port);
  } else {
    // the program takes its first request from the clipboard
    Nhic_TaskId = Elig_Start(Nhic_Program, Own_Address(), Nhic_Port);
    if (Nhic_TaskId <= 0) {
      // nothing would ever answer: no wait, and the receptionist is told which program is missing
      Nhic_ClipClear();
      Msg_Box(Msg_Lines(QStringLiteral("자격조회 프로그램을 실행할 수 없습니다.[](") + Nhic_Program +
                        QStringLiteral(")[][]공단 웹서비스 자격조회는 옆의 '수진자자격조회' 버튼으로 하세요.")),
              vbExclamation, QStringLiteral("확인"));
      return false;
    }
  }
  return true;
}

void Nhic_Exit(QUdpSocket& socket) {
  Nhic_ClipClear();
  socket.writeDatagram(QByteArrayLiteral("EXIST"), Own_Address(), Nhic_Port);
}

bool Nhic_Poll(PersonForm& form) {
  NhicAnswer a;
  const bool read = Answer_Read(&a);
  const QString state = a.Line(1);
  if (read && state != QLatin1String("0") && state != QLatin1String("1")) {
    if (!Wait_End().isValid() || Clock_Now() < Wait_End()) return true;
    // no answer within the bound: the resident number does not stay on the clipboard for as long
    // as the program keeps silent
    Nhic_ClipClear();
    Wait_End() = QDateTime();
    Msg_Box(QStringLiteral("자격조회 프로그램이 %1초 동안 응답하지 않아 기다리기를 마쳤습니다.\n다시 조회하세요.")
                .arg(Nhic_WaitSeconds),
            vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // the wait has ended: the resident number leaves the clipboard
  Nhic_ClipClear();
  if (!read || state == QLatin1String("0")) return false;
  const QDateTime written = QFileInfo(Path_Local(kNhicAnswerFile)).lastModified().toUTC();
  if (!Answer_Clear()) Answer_ClearFailed();
  if (a.Line(4).isEmpty()) return false;
  // every field held to its kind and width before anything of the answer reaches the window
  const QString damage = Nhic_AnswerDamage(a);
  if (!damage.isEmpty()) {
    Msg_Box(damage, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  while (a.line.size() < 9) a.line << QString();
  for (int n : {2, 3, 7, 8}) a.line[n - 1] = Trim(a.Line(n));
  // the names and the workplace go into fields of a fixed width
  bool cut = false;
  a.line[4] = Nhic_NameFit(a.Line(5), &cut);
  a.line[3] = Nhic_NameFit(a.Line(4), &cut);
  a.line[8] = RTrim(Str_CutByte(a.Line(9), kNhicWorkplaceWidth));
  // the late answer of an earlier request is told for what it is, and the wait for this one goes on
  if (Nhic_LateAnswer(a)) return Wait_End().isValid() && Clock_Now() < Wait_End();
  // an answer about another person, or to an earlier request, does not replace the patient on screen
  if (!Nhic_AnswerFits(form, a, written)) return false;
  Nhic_Apply(form, a);
  return false;
}

bool Nhic_LateAnswer(const NhicAnswer& a) {
  const QString named = Rrn_Digits(a.Line(6));
  if (named.isEmpty() || named == Asked().residentNo) return false;
  for (const NhicAsked& e : Earlier()) {
    if (e.residentNo != named) continue;
    Msg_Box(Msg_Lines(QStringLiteral("앞서 조회한 환자의 자격조회 응답이 늦게 도착했습니다.[][]응답의 환자 : ") +
                      Person_Named(a.Line(5), a.Line(6)) + QStringLiteral("[]지금 조회한 환자 : ") +
                      Person_Named(Asked().name, Asked().residentNo) +
                      QStringLiteral("[][]이 응답은 지금 조회한 환자에게 적용하지 않았습니다.")),
            vbExclamation, QStringLiteral("확인"));
    return true;
  }
  return false;
}

bool Nhic_AnswerFits(PersonForm& form, const NhicAnswer& a, const QDateTime& written) {
  const NhicAsked asked = Asked();
  const QString who = Person_Named(a.Line(5), a.Line(6));
  if (!asked.cleared.isValid() || (written.isValid() && written < asked.cleared)) {
    Msg_Box(Msg_Lines(QStringLiteral("조회하기 전에 만들어진 자격조회 응답(") + who +
                      QStringLiteral(")이어서 적용하지 않았습니다.[]다시 조회하세요.")),
            vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // the patient on screen is no longer the one asked about
  if (Digits_Of(form.PersonMask(2)) != Digits_Of(asked.residentNo)) {
    Msg_Box(Msg_Lines(QStringLiteral("자격조회 응답(") + who + QStringLiteral(")은 ") +
                      Person_Named(asked.name, asked.residentNo) +
                      QStringLiteral("님을 조회한 것이어서 화면의 환자에게 적용하지 않았습니다.[]다시 조회하세요.")),
            vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // every request names a whole resident number
  if (Rrn_Digits(a.Line(6)) == asked.residentNo) return true;
  const QString askedWho = Person_Named(asked.name, asked.residentNo);
  return Msg_Box(Msg_Lines(QStringLiteral("자격조회 응답이 조회한 환자의 것이 아닙니다.[][]조회한 환자 : ") + askedWho +
                           QStringLiteral("[]응답의 환자 : ") + who + QStringLiteral("[][]") + Trim(a.Line(5)) +
                           QStringLiteral("님의 자격을 ") + Trim(asked.name) +
                           QStringLiteral("님에게 적용할까요 ?[](이름과 주민등록번호가 응답의 것으로 바뀝니다.)")),
                 vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("확인")) == vbYes;
}

void Nhic_Apply(PersonForm& form, const NhicAnswer& a) {
  if (!a.Line(8).isEmpty()) {
    form.SetPersonText(0, a.Line(5));
    form.SetPersonCombo(0, 0);
    Msg_Box(QStringLiteral("상실일이 있습니다."));
    return;
  }

  // The class and the card number the answer gives.
  QString cardNo = a.Line(2);
  int16_t insClass = 1;
  int kind = 3;
  if (cardNo.contains(QStringLiteral("1종"))) {
    insClass = 2;
    cardNo.clear();
    kind = 2;
  } else if (cardNo.contains(QStringLiteral("2종"))) {
    insClass = 3;
    cardNo.clear();
    kind = 2;
  }

  // Where the answer goes: asked before anything is changed.
  Spread& g = form.PersonSpread(0);
  const QString shown = g.GetText(5, kInsDate);
  const QString d = shown.isEmpty() ? QString() : shown.mid(0, 4) + shown.mid(5, 2) + shown.mid(8, 2);
  const QString acquired = a.Line(7);
  const QString detail = QStringLiteral(" 취 득  일 : ") + InsDate_Text(acquired) + "\r\n" +
                         QStringLiteral(" 조합기호 : ") + a.Line(3) + "\r\n" + QStringLiteral(" 증 번  호 : ") + cardNo +
                         "\r\n" + QStringLiteral(" 수진자명 : ") + a.Line(5) + "\r\n" +
                         QStringLiteral(" 가입자명 : ") + a.Line(4);
  int row = 5;
  bool shift = false;
  if (d.isEmpty()) {
    row = 5;
  } else if (d < acquired) {
    shift = true;
  } else if (d == acquired) {
    const int r = Msg_Box(shown + QStringLiteral(" 일자에 적용할까요 ?") + "\r\n\r\n" + detail, vbYesNo + vbInformation,
                          QStringLiteral("확인"));
    if (r != vbYes) return;
  } else {
    const int r = Msg_Box(shown + QStringLiteral(" 일자에 적용할까요 ?") + "\r\n\r\n" +
                              QStringLiteral(" [Yes] - 덮어쓰기 ") + "\r\n" + QStringLiteral(" [No] - 추가 ") + "\r\n" +
                              QStringLiteral(" [Cancel] - 취소 ") + "\r\n\r\n" + detail,
                          vbYesNoCancel, QStringLiteral("확인"));
    if (r == vbCancel) return;
    if (r == vbNo) {
      row = 0;
      for (int k = 5; k >= 1; --k)
        if (InsDate_Value(g.GetText(k, kInsDate)).isEmpty() || Trim(g.GetText(k, kInsDate)) == QLatin1String("0")) {
          row = k;
          break;
        }
      if (row == 0) return;
    }
  }

  // Confirmed: the answer is applied as a whole.
  form.SetPersonText(0, a.Line(5));
  form.SetPersonCombo(0, insClass);
  if (shift) {
    for (int r = 1; r < 5; ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(r, c, g.GetText(r + 1, c));
  }
  g.SetText(row, kInsDate, InsDate_Text(acquired));
  g.SetText(row, kInsCode, a.Line(3));
  g.SetText(row, kInsName, a.Line(9));
  g.SetText(row, kInsCard, cardNo);
  g.SetText(row, kInsPnm, a.Line(4));
  g.SetText(row, kInsKind, InsurerKind_Items().value(kind));
  // digits, as the box keeps a typed number; an answer without a number leaves the one on screen
  const QString residentNo = Rrn_Digits(a.Line(6));
  if (a.Line(4) == a.Line(5)) {
    // the subscriber is the person the answer names (after a Yes to another person's answer, not
    // the one typed)
    g.SetText(row, kInsRelation, Relation_Items().value(0));
    form.SetPersonMask(4, residentNo.isEmpty() ? form.PersonMask(2) : residentNo);
  }
  if (!residentNo.isEmpty()) form.SetPersonMask(2, residentNo);
  form.Record_Changed() = true;
}

}  // namespace qel
