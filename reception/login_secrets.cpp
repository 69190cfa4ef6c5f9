/*
 * Seals short secrets with libsodium's secret box and keeps the passwords of two ini files in that
 * form. Sealing and opening fetch the key through the same helper, but only sealing may create it.
 * The readers accept a sealed value or an older unsealed one and, when sealing succeeds, try to
 * put the sealed form in place of the older one. The writers seal first and touch the file
 * afterwards, so a failed seal leaves it as it was.
 */
#include "reception/login_secrets.h"

#include <sodium.h>

#include <QFile>
#include <QSaveFile>

#include "core/base64.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"

namespace qel {

namespace {

// This marker alone tells a sealed value from an old one; with another marker, values already
// stored would be read as plain or Base64 passwords.
const QString kSealPrefix = QStringLiteral("$QS1$");
const QString kNhicIni = QStringLiteral("c:\\qel\\nhic.ini");
const QString kNpkiIni = QStringLiteral("c:\\qel\\npki.ini");

// The static runs sodium_init once per process. It returns 1 when the library was already
// initialised, hence >= 0 and not == 0.
bool Sodium_Ready() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

// The workstation key; made (owner read and write only) when create is set and none exists.
// Empty when there is none or it cannot be read or made.
QByteArray Secret_Key(const QString& keyFile, bool create) {
  if (!Sodium_Ready()) return QByteArray();
  const QString local = Path_Local(keyFile);
  QFile f(local);
  // An existing file is not replaced, even when it is unreadable or of the wrong size: a new key
  // would leave the values sealed under the old one impossible to open.
  if (f.exists()) {
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    const QByteArray key = f.readAll();
    return key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
  }
  if (!create) return QByteArray();
  Create_Folders(Path_Folder(keyFile));
  QByteArray key(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(key.data(), size_t(key.size()));
  // QSaveFile puts the file in place at commit, so a failed write leaves no short key behind to be
  // refused at the next start.
  QSaveFile out(local);
  if (!out.open(QIODevice::WriteOnly)) return QByteArray();
  out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (out.write(key) != key.size() || !out.commit()) return QByteArray();
  QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return key;
}

// The file's lines in code page 949, line ends removed.
bool Read_Lines(const QString& systemPath, QStringList* lines) {
  QFile f(Path_Local(systemPath));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString text = Cp949_Decode(f.readAll());
  *lines = text.split(QLatin1Char('\n'));
  for (QString& l : *lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // The last line end yields one empty entry: "id\r\npw\r\n" splits into three, of which two stay.
  // Without this, each rewrite by Write_Lines would add a blank line.
  if (!lines->isEmpty() && lines->last().isEmpty()) lines->removeLast();
  return true;
}

bool Write_Lines(const QString& systemPath, const QStringList& lines) {
  QSaveFile f(Path_Local(systemPath));
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& l : lines) bytes += Cp949_Encode(l) + "\r\n";
  // Without the commit the old file stays untouched, so a short write loses nothing.
  return f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace

bool Secret_IsSealed(const QString& text) { return Trim(text).startsWith(kSealPrefix); }

QString Secret_Seal(const QString& plain, const QString& keyFile) {
  if (plain.isEmpty()) return QString();
  const QByteArray key = Secret_Key(keyFile, true);
  if (key.isEmpty()) return QString();
  const QByteArray message = plain.toUtf8();
  // The box holds the nonce (24 bytes), the authentication tag (16) and the encrypted text. A
  // 10-byte secret gives 50 bytes, 68 Base64 characters and 73 with the prefix.
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  // The key stays the same, so each seal needs a fresh nonce. Sealing one text twice therefore
  // gives different results; compare opened texts, not sealed ones.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                        static_cast<unsigned long long>(message.size()), nonce,
                        reinterpret_cast<const unsigned char*>(key.constData()));
  return kSealPrefix + QString::fromLatin1(box.toBase64());
}

QString Secret_Open(const QString& sealed, bool* ok, const QString& keyFile) {
  // Set first, so that each early return below reports failure.
  if (ok) *ok = false;
  const QString t = Trim(sealed);
  if (!t.startsWith(kSealPrefix)) return QString();
  const QByteArray key = Secret_Key(keyFile, false);
  if (key.isEmpty()) return QString();
  const QByteArray box = QByteArray::fromBase64(t.mid(kSealPrefix.size()).toLatin1());
  const int overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // Anything under 40 bytes would make the message size negative; exactly 40 is a sealed empty
  // text.
  if (box.size() < overhead) return QString();
  QByteArray message(box.size() - overhead, '\0');
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
  // The tag is checked before decrypting: another key or one changed byte gives a nonzero result
  // and no text.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                 reinterpret_cast<const unsigned char*>(key.constData())) != 0)
    return QString();
  if (ok) *ok = true;
  return QString::fromUtf8(message);
}

bool NhicLogin_Read(QString* id, QString* password) {
  id->clear();
  password->clear();
  QStringList lines;
  if (!Read_Lines(kNhicIni, &lines)) return false;
  *id = Trim(lines.value(0));
  // value() gives an empty text for a line that is not there, so a file with the id alone reads as
  // an empty password.
  const QString stored = Trim(lines.value(1));
  if (Secret_IsSealed(stored)) {
    *password = Trim(Secret_Open(stored));  // the start-up takes both lines trimmed
    return true;
  }
  *password = stored;
  // A password that is not empty proves that the second line exists, so lines[1] below is in
  // range.
  if (!stored.isEmpty()) {
    const QString sealed = Secret_Seal(stored);
    if (!sealed.isEmpty()) {
      lines[1] = sealed;
      // The result is not needed: the password is already in hand, and after a failed write the
      // old line is converted at the next read.
      Write_Lines(kNhicIni, lines);
    }
  }
  return true;
}

void Npki_Read(int32_t* row, QString* password, int32_t* autoLogin) {
  const QString local = Path_Local(kNpkiIni);
  auto read = [&](const char* key) { return Trim(Profile_Read(local, QStringLiteral("npki"), QString::fromLatin1(key), 1024).text); };
  *row = CLng(Fix(Val(read("row"))));
  *autoLogin = CLng(Fix(Val(read("autologin"))));
  const QString stored = read("pw");
  if (Secret_IsSealed(stored)) {
    *password = Secret_Open(stored);
    return;
  }
  *password = stored.isEmpty() ? QString() : B64_Decode(stored);
  if (password->isEmpty()) return;
  const QString sealed = Secret_Seal(*password);
  // Only "pw" is replaced; when no key can be had, the Base64 value stays and is still readable.
  if (!sealed.isEmpty()) Profile_Write(local, QStringLiteral("npki"), QStringLiteral("pw"), sealed);
}

bool NhicLogin_Write(const QString& id, const QString& password) {
  const QString sealed = Secret_Seal(password);
  // An empty seal means either an empty password or a failure; the input tells which. An empty
  // password goes on and is stored as an empty line.
  if (!password.isEmpty() && sealed.isEmpty()) return false;
  return Write_Lines(kNhicIni, {id, sealed});
}

bool Npki_Write(int32_t row, const QString& password, int32_t autoLogin) {
  const QString sealed = Secret_Seal(password);
  if (!password.isEmpty() && sealed.isEmpty()) return false;
  const QString local = Path_Local(kNpkiIni);
  const QString section = QStringLiteral("npki");
  // The chain stops at the first key that fails, and the keys before it stay written. Any
  // autoLogin other than 1 is stored as "0".
  return Profile_Write(local, section, QStringLiteral("row"), QString::number(row)) &&
         Profile_Write(local, section, QStringLiteral("pw"), sealed) &&
         Profile_Write(local, section, QStringLiteral("autologin"), autoLogin == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace qel
