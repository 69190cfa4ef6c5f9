// The start-up password: how a password setting is stored (a salted hash, never the clear value),
// how a typed password is checked against it, and the window FrmPassWord that asks for it.
//
// A password is compared trimmed and upper-cased. Its stored form is "$PW1$" + salt + "$" + hash
// (Argon2id with libsodium's interactive limits; salt and hash in upper-case base 32, 48 characters),
// which the settings load's upper-casing and the 50-character setting field keep intact. A value
// without that form is an old clear password: it is still accepted until Password_SecureSettings
// replaces it by its hash.
#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace qel {

// Written by FrmPassWord: true when it closed without the right password.
inline bool Pw_Refused = false;

// The stored form of a password as typed (trimmed, upper-cased first); "" for a blank one. When the
// hash cannot be made (libsodium out of memory) *ok is false and the result null: store nothing then.
QString Password_Hash(const QString& typed, bool* ok = nullptr);
// True when a stored value is a hash made by Password_Hash.
bool Password_IsHash(const QString& stored);
// True when the typed text is the password of the stored value (a hash, or an old clear value),
// both compared trimmed and upper-cased.
bool Password_Check(const QString& stored, const QString& typed);
// Password_Check against the loaded setting code (Setup_Ary).
bool Password_Matches(int code, const QString& typed);
// Replaces every clear password setting (Setting_IsPassword) of the main settings file and of the
// doctor files setup2 to setup10 by its hash, and the main file's hashes into Setup_Ary. Called by
// Load_Setup after it has read the main file. A file that cannot be written keeps its values (they
// still work); nothing is reported and no value is ever shown or logged.
void Password_SecureSettings();
// The same for one settings file (path with ".mdb"): its clear password settings replaced by their
// hashes in one transaction. The number of settings hashed; 0 also when the file is missing or
// cannot be written (its values still work). Nothing is reported.
int Password_SecureFile(const QString& file);

// The password window (caption "PassWord"). The caller clears the search result (Clear_Sel), puts
// the password setting into Sel_Code, shows the window with Show_Modal and reads Pw_Refused.
// Five passwords are tried at most; the sixth Enter or the exit button closes it refused, and so
// does any other way of closing it.
class FrmPassWord : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPassWord(QWidget* parent = nullptr);

  QLineEdit* Text1 = nullptr;      // masked
  QPushButton* Command1 = nullptr;  // "종  료"

  void Form_Load();
  void Text1_KeyPress(int keyAscii);
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int tries_ = 0;  // Enter presses
  bool loaded_ = false;
};

}  // namespace qel
