// The electronic prescription: the information file (key=value lines) and the fixed-width data file
// that the delivery client PdsComm takes for one saved prescription (pshead, psslip), the check of the
// mandatory fields, the decision to send again, the send, the client's answer stored in the header,
// the cancel of a sent message and the two header columns PiFilenm and MsgID.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

// Workstation state (the chart start reads it: setting 488, ps.ini [전자처방전], setting 267).
inline bool Pds_SendMode = false;
inline QString Pds_SenderId;
inline QString Pds_Folder = QStringLiteral("C:\\Qel\\PDS");
inline QString Pds_PharmacyId, Pds_PharmacyName;
// The last send.
inline bool Pds_Sent = false;
inline QString Pds_LastInfoFile, Pds_AnswerPath;
inline QStringList Pds_Missing;  // the missing-field list of the last send
// The use period typed for the issued prescription (days, text).
inline QString Ps_UsePeriod;

// "c:\qel\db\ini\ps.ini" and its section.
inline const QString Pds_PsIni = QStringLiteral("c:\\qel\\db\\ini\\ps.ini");
inline const QString Pds_Section = QStringLiteral("전자처방전");

// Reads the workstation state as the chart start does (folder, pharmacy, sender ID).
void Pds_LoadState();

// One field of a layout row: name, type ("X", "9" or "" to end a run) and width ("N" or "N.M").
struct PdsField {
  const char* name;
  const char* type;
  const char* width;
};
// The formatted run of fields with their values: fixed-width (joined into one line) or key=value
// (keys given, one line per field).
QString Pds_FormatFixed(const std::vector<PdsField>& fields, const QStringList& values);
QString Pds_FormatKey(const char* key, const PdsField& field, const QString& value);

// The files a send builds (kept for the tests and the change detection).
struct PdsFiles {
  QStringList info, data;  // lines without line ends
};
// Builds both files' lines of a prescription from its database rows (no files written); false when
// the header row is missing. Fills Pds_Missing.
bool Pds_Build(const QString& ymd, const QString& seq, const QString& chtno, const QString& dataFileName, PdsFiles* out,
               QString* err = nullptr);

void Pds_AddMissing(const QString& entry);

// The prescription database of a month of ymd: setting 350 + characters 3-6 of ymd + ".mdb".
QString Pds_PsDbPath(const QString& ymd);

// True when the header exists and its trimmed MsgID is not empty.
bool Pds_IsSent(const QString& ymd, const QString& seq, const QString& chtno);
// Builds, checks and, when due, sends the prescription; Pds_Sent tells whether the client accepted
// it. Missing mandatory fields are listed to the desk in a message and give false (err left empty).
// False with *err on a failure (a database, a file, a refused file name, or a refused cancel of the
// earlier send: then nothing is sent and the header stays as it was), and for a prescription past
// its use period (not sent, the reason in *err).
bool Pds_Send(const QString& ymd, const QString& seq, const QString& chtno, QString* err = nullptr);
// How long the answer is waited for (3 seconds; tests shorten it).
inline int Pds_AnswerWaitMs = 3000;
// Waits (Pds_AnswerWaitMs at most) for the answer of the last send and stores PiFilenm and MsgID.
void PsHead_SaveSendResult(const QString& ymd, const QString& seq, const QString& chtno);
// The message ID of an answer line (characters 29 to 53 when character 22 is "1"; "" for "0"). An
// ID that is blank, holds a control character or a byte code page 949 cannot read, or cannot be a
// file name (its cancel is "<ID>.cha") is damage: "" returned and *damage names the answer and field.
QString Pds_AnswerMessageId(const QByteArray& line, QString* damage);
// The cancel result of the first line of a ".cha" file (its line end taken off): a code of at most 10
// ASCII letters and digits ("1" = cancelled). Anything else is damage: "" returned and *damage names
// the answer and field.
QString Pds_CancelResult(const QByteArray& line, QString* damage);
// Asks the client to cancel msgId, records the result in the cancel database; a confirmed cancel
// ("1") clears MsgID and PiFilenm of the header, so that an unchanged re-issue is sent again.
// False (after the message "전자처방전 취소 중에 오류가 발생했습니다.") when it was not confirmed.
bool Pds_CancelSend(const QString& ymd, const QString& seq, const QString& chtno, const QString& piFilenm,
                const QString& msgId);
// Adds PiFilenm and MsgId to pshead of setting 350 + yymm + ".mdb" when missing. A failed addition
// is told once per file.
void PsHead_AddPdsCols(const QString& yymm);

// Copies the file to "<path before its first '.'>-<last four characters>" and deletes it.
void File_SetAside(const QString& path);
// A bare file name (no folder separators, no "..", not empty).
bool Pds_BareName(const QString& name);

}  // namespace qel
