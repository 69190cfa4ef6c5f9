#include "reception/nhic_channel.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QUdpSocket>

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

void Answer_Clear() {
  QFile f(Path_Local(kNhicAnswerFile));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("\r\n");
}

bool Answer_Read(NhicAnswer* a) {
  QFile f(Path_Local(kNhicAnswerFile));
  if (!f.open(QIODevice::ReadOnly)) return false;
  a->line.clear();
  for (int n = 0; n < 10 && !f.atEnd(); ++n) {
    QString l = Cp949_Decode(f.readLine());
    while (l.endsWith(QLatin1Char('\n')) || l.endsWith(QLatin1Char('\r'))) l.chop(1);
    a->line << l;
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

}  // namespace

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

bool Nhic_Request(const QString& residentNo, const QString& name, QUdpSocket& socket) {
  if (residentNo.size() != 13) return false;
  Answer_Clear();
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
  Answer_Clear();
  if (a.Line(4).isEmpty()) return false;
  // the names go into fields of a fixed width, and a control character is no part of a name
  bool badPatient = false, badSubscriber = false;
  while (a.line.size() < 5) a.line << QString();
  a.line[4] = Nhic_NameFit(a.Line(5), &badPatient);
  a.line[3] = Nhic_NameFit(a.Line(4), &badSubscriber);
  if (badPatient || badSubscriber) {
    Msg_Box(QStringLiteral("자격조회 응답의 이름에 쓸 수 없는 문자가 있어 적용하지 않았습니다."), vbExclamation);
    return false;
  }
  Nhic_Apply(form, a);
  return false;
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
  if (a.Line(4) == a.Line(5)) {
    g.SetText(row, kInsRelation, Relation_Items().value(0));
    form.SetPersonMask(4, form.PersonMask(2));
  }
  form.SetPersonMask(2, a.Line(6));
  form.Record_Changed() = true;
}

}  // namespace qel
