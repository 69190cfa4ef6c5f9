#include "core/frm_password.h"

#include <sodium.h>

#include <cstring>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/settings_catalogue.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"

namespace qel {

// ---------------------------------------------------------------------------------------------
// Stored form

namespace {

const QString kPrefix = QStringLiteral("$PW1$");
constexpr int kSaltBytes = 10;  // random part of the salt; the rest of libsodium's 16 bytes is zero
constexpr int kHashBytes = 16;
constexpr int kSaltChars = 16;  // base 32 of 10 bytes
constexpr int kHashChars = 26;  // base 32 of 16 bytes, unpadded
constexpr int kStoredChars = 5 + kSaltChars + 1 + kHashChars;
const char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

bool Sodium_Ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

QString Base32_Encode(const unsigned char* bytes, int n) {
  QString out;
  uint32_t buffer = 0;
  int bits = 0;
  for (int i = 0; i < n; ++i) {
    buffer = (buffer << 8) | bytes[i];
    bits += 8;
    while (bits >= 5) {
      out += QLatin1Char(kBase32[(buffer >> (bits - 5)) & 31]);
      bits -= 5;
    }
  }
  if (bits > 0) out += QLatin1Char(kBase32[(buffer << (5 - bits)) & 31]);
  return out;
}

// Decodes exactly n bytes; false for a text of another length or with a character outside base 32.
bool Base32_Decode(QStringView text, unsigned char* bytes, int n) {
  uint32_t buffer = 0;
  int bits = 0, k = 0;
  for (QChar c : text) {
    const char* p = c.unicode() < 128 && c.unicode() != 0 ? std::strchr(kBase32, static_cast<char>(c.unicode())) : nullptr;
    if (!p) return false;
    buffer = (buffer << 5) | static_cast<uint32_t>(p - kBase32);
    bits += 5;
    if (bits >= 8) {
      if (k >= n) return false;
      bytes[k++] = static_cast<unsigned char>((buffer >> (bits - 8)) & 0xFF);
      bits -= 8;
    }
  }
  return k == n;
}

QString Normal_Form(const QString& text) { return Trim(text).toUpper(); }

bool Derive(const QString& normal, const unsigned char salt[kSaltBytes], unsigned char out[kHashBytes]) {
  if (!Sodium_Ready()) return false;
  unsigned char fullSalt[crypto_pwhash_SALTBYTES] = {0};
  std::memcpy(fullSalt, salt, kSaltBytes);
  const QByteArray pw = normal.toUtf8();
  return crypto_pwhash(out, kHashBytes, pw.constData(), static_cast<unsigned long long>(pw.size()), fullSalt,
                       crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// Salt and hash of a stored form; false when it is none.
bool Parse(const QString& stored, unsigned char salt[kSaltBytes], unsigned char hash[kHashBytes]) {
  const QString s = Trim(stored).toUpper();
  if (s.size() != kStoredChars || !s.startsWith(kPrefix) || s[5 + kSaltChars] != QLatin1Char('$')) return false;
  return Base32_Decode(QStringView(s).mid(5, kSaltChars), salt, kSaltBytes) &&
         Base32_Decode(QStringView(s).mid(5 + kSaltChars + 1), hash, kHashBytes);
}

}  // namespace

QString Password_Hash(const QString& typed, bool* ok) {
  if (ok) *ok = true;
  const QString normal = Normal_Form(typed);
  if (normal.isEmpty()) return QString(QLatin1String(""));
  unsigned char salt[kSaltBytes], hash[kHashBytes];
  if (!Sodium_Ready()) {
    if (ok) *ok = false;
    return QString();
  }
  randombytes_buf(salt, kSaltBytes);
  if (!Derive(normal, salt, hash)) {
    if (ok) *ok = false;
    return QString();
  }
  const QString out = kPrefix + Base32_Encode(salt, kSaltBytes) + '$' + Base32_Encode(hash, kHashBytes);
  sodium_memzero(hash, kHashBytes);
  return out;
}

bool Password_IsHash(const QString& stored) {
  unsigned char salt[kSaltBytes], hash[kHashBytes];
  return Parse(stored, salt, hash);
}

bool Password_Check(const QString& stored, const QString& typed) {
  unsigned char salt[kSaltBytes], want[kHashBytes], got[kHashBytes];
  if (!Parse(stored, salt, want)) return Normal_Form(typed) == Normal_Form(stored);  // an old clear value
  if (!Derive(Normal_Form(typed), salt, got)) return false;
  const bool same = sodium_memcmp(want, got, kHashBytes) == 0;
  sodium_memzero(got, kHashBytes);
  return same;
}

bool Password_Matches(int code, const QString& typed) { return Password_Check(Setup_Ary(code), typed); }

namespace {

// Hashes the clear passwords of one settings file; the codes whose row now holds a hash, with it.
QList<QPair<int, QString>> Secure_File(const QString& file) {
  QList<QPair<int, QString>> done;
  if (!File_Exists(file)) return done;
  QList<QPair<int, QString>> clear;
  {
    // Read-only first: a file whose passwords are hashed already is not opened for writing.
    auto ro = Database::Open(file, Database::ReadOnly);
    if (!ro || !ro->TableExists(QStringLiteral("setup"))) return done;
    Query q(*ro, QStringLiteral("select code, Nm from setup"));
    while (q.Next()) {
      const int code = q.Value(0).toInt();
      const QString value = Trim(q.Value(1).toString());
      if (Setting_IsPassword(code) && !value.isEmpty() && !Password_IsHash(value)) clear << qMakePair(code, value);
    }
  }
  if (clear.isEmpty()) return done;
  auto db = Database::Open(file, Database::ReadWrite);
  if (!db || !db->Begin()) return done;
  for (const auto& [code, value] : clear) {
    bool ok = false;
    const QString hash = Password_Hash(value, &ok);
    if (!ok) continue;
    if (!db->Exec(QStringLiteral("update setup set Nm = ? where code = ?"), {hash, code})) {
      db->Rollback();
      return {};
    }
    done << qMakePair(code, hash);
  }
  if (!db->Commit()) {
    db->Rollback();
    return {};
  }
  return done;
}

}  // namespace

int Password_SecureFile(const QString& file) { return int(Secure_File(file).size()); }

void Password_SecureSettings() {
  // The main file was just loaded: open it again only when it still holds a clear password.
  bool mainClear = false;
  for (int code = 1; code <= 700 && !mainClear; ++code)
    mainClear = Setting_IsPassword(code) && !Setup_Ary(code).isEmpty() && !Password_IsHash(Setup_Ary(code));
  if (mainClear)
    for (const auto& [code, hash] : Secure_File(Setup_MainFile)) Setup_Ary(code) = hash;
  for (int n = 2; n <= 10; ++n) Secure_File(QStringLiteral("c:\\qel\\setup%1.mdb").arg(n));
}

// ---------------------------------------------------------------------------------------------
// FrmPassWord

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPassWord"));
  setWindowTitle(QStringLiteral("PassWord"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  Text1->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  Text1->setMinimumWidth(180);
  Command1 = new QPushButton(QStringLiteral("종  료"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  // Enter belongs to Text1: no button may take it as the dialog's default.
  Command1->setAutoDefault(false);
  Command1->setDefault(false);
  auto* row = new QHBoxLayout(this);
  row->addWidget(Text1);
  row->addWidget(Command1);
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FrmPassWord::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void FrmPassWord::Form_Load() {
  // Refused until the right password is typed, so that closing the window any other way refuses too.
  Pw_Refused = true;
  tries_ = 0;
  adjustSize();
  Form_CenterScreen(this);
  Form_DualOffset(this);
  Text1->setFocus();
}

void FrmPassWord::Text1_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  ++tries_;
  if (tries_ >= 6) {
    tries_ = 0;
    Pw_Refused = true;
    close();
    return;
  }
  if (!Password_Check(Sel_Code, Text1->text())) {
    for (int i = 0; i < 3; ++i) QApplication::beep();
    Msg_Box(QStringLiteral("Password가 정확하지 않습니다"));
    Text1->setFocus();
    Text1->selectAll();
    return;
  }
  Pw_Refused = false;
  Text1->clear();
  close();
}

void FrmPassWord::Command1_Click() {
  Pw_Refused = true;
  close();
}

void FrmPassWord::keyPressEvent(QKeyEvent* e) {
  // Escape does not close the window: only the exit button, the right password or the sixth try do.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace qel
