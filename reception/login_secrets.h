// The insurer web-service and certificate passwords of a workstation: kept in their files only in
// sealed form (libsodium secret box under a key file that only the install's user may read), read
// into memory at start, never shown or logged. A password still stored the old way (a plain line,
// or Base64) is read once and its file rewritten sealed.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The key file (32 random bytes, owner read and write only), made at the first seal.
inline const QString Secret_KeyFile = QStringLiteral("c:\\qel\\db\\ini\\qelsecret.key");

// True when the text is a sealed value.
bool Secret_IsSealed(const QString& text);
// The sealed text of a secret; "" for an empty secret, or when no key can be had (then nothing may
// be stored). keyFile: a system path; another key than the workstation's serves data that several
// workstations share (the card approvals' key lies in the data folder).
QString Secret_Seal(const QString& plain, const QString& keyFile = Secret_KeyFile);
// The secret of a sealed text; "" and *ok false when it is not sealed or does not open under the key.
QString Secret_Open(const QString& sealed, bool* ok = nullptr, const QString& keyFile = Secret_KeyFile);

// The insurer web-service login of "c:\qel\nhic.ini": line 1 the user id, line 2 the password.
// A plain password line is rewritten sealed. False (both emptied) when the file is missing.
bool NhicLogin_Read(QString* id, QString* password);
// The certificate settings of "c:\qel\npki.ini" [npki]: "row", "pw" and "autologin". A password
// stored the old way (Base64) is rewritten sealed.
void Npki_Read(int32_t* row, QString* password, int32_t* autoLogin);

// Writes "c:\qel\nhic.ini" anew: line 1 the id, line 2 the password sealed. False when the file
// cannot be written or the password cannot be sealed; a password is never written in the clear.
bool NhicLogin_Write(const QString& id, const QString& password);
// Writes [npki] "row", "pw" (sealed) and "autologin" of "c:\qel\npki.ini", other lines kept.
// False when a key cannot be written or the password cannot be sealed.
bool Npki_Write(int32_t row, const QString& password, int32_t autoLogin);

}  // namespace qel
