/*
 * Collects one page of printer commands and texts in a process-wide buffer and hands it to the
 * SRP-770 driver in one call. A page runs from Srp_Reset through its Srp_Cmd and Srp_Text calls to
 * Srp_Send. One refused append marks the whole page, and Srp_Send then returns false until the
 * next reset.
 */
#include "platform/print/srp_buffer.h"

#include "platform/outside/srp770.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"

namespace qel {
namespace {

bool g_refused = false;

bool Refuse() {
  // the message once a page: one refusal already means the page will not be sent
  if (!g_refused) Msg_Box(QStringLiteral("SRPBuf Memory를 초과하였습니다."));
  g_refused = true;
  return false;
}

}  // namespace

QByteArray& Srp_Buf() {
  static QByteArray buf(kSrpBufLast + 1, '\0');
  return buf;
}

int16_t& Srp_Count() {
  static int16_t count = 0;
  return count;
}

namespace {

// The bytes after those in use; refused whole when the last would pass the buffer's end.
bool Srp_Append(const QByteArray& bytes) {
  // Tests the index of the last new byte: with 29,999 bytes in use, 2 more end at index 30,000 and
  // fit, while 3 are refused.
  if (Srp_Count() + bytes.size() - 1 > kSrpBufLast) return Refuse();
  QByteArray& b = Srp_Buf();
  for (char c : bytes) b[Srp_Count()++] = c;
  return true;
}

}  // namespace

bool Srp_Refused() { return g_refused; }

void Srp_Reset() {
  QByteArray& b = Srp_Buf();
  // Byte 0 is left as it was; with the count at 0, the next append overwrites it first.
  for (int i = 1; i <= kSrpBufLast; ++i) b[i] = '\0';
  Srp_Count() = 0;
  g_refused = false;
}

bool Srp_Cmd(const QString& text) { return Srp_Append(text.toLatin1()); }

bool Srp_Text(QString& text) {
  // The room needed is counted in encoded bytes: one Hangul syllable takes 2, so with quotes and
  // CR it needs 5. The caller's text is rewritten even on refusal, so passing the same string
  // again would quote it twice.
  const QByteArray bytes = '\'' + Cp949_Encode(text) + "'\r";
  text = QStringLiteral("'") + text + QStringLiteral("'\r");
  return Srp_Append(bytes);
}

QString Srp_ErrorText(int32_t code) {
  switch (code) {
    case -10: return QStringLiteral("Specified printer driver does not exist");
    case -20: return QStringLiteral("Specified printer or port are not supported");
    case -30: return QStringLiteral("Cannot open printer port");
    case -40: return QStringLiteral("Write Error");
    case -50: return QStringLiteral("Read Error");
    case -60: return QStringLiteral("Timeout Error");
    case -70: return QStringLiteral("Function Parameter Error");
    default: return QString();
  }
}

void Srp_Error(int32_t code) { Msg_Box(Srp_ErrorText(code), vbCritical, QStringLiteral("API ERROR")); }

bool Srp_Send(const QString& device) {
  if (g_refused) return false;
  const int32_t rc = Srp770().SemDirectWriteRead(device, Srp_Buf(), Srp_Count());
  if (rc != 0) Srp_Error(rc);
  return rc == 0;
}

}  // namespace qel
