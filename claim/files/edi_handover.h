// The EDI panel's claim-file list and the hand-over of a listed claim to the outside EDI client: its
// files copied under the client's names into the send folder (setting 268), the send list
// "medlog.enc" and the client's send conversion; and the start of the claim-file viewer.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// Windows folder-listing match of a name to a pattern with "*" and "?" (no regard to letter case): a
// "?" matches one character, and a run of "?" before a "." or the end may also match fewer.
bool Dos_WildMatch(const QString& pattern, const QString& name);

// The kind text of a claim file's name after its claim-type prefix ("08030012.S10" gives
// "산    재 입원"), "" when such a name is not listed (statement-record files, other names).
QString EdiList_KindText(const QString& nameAfterPrefix);
// The list entry of a claim file: claim number, ":", kind text, 38 spaces and the name; "" when the
// name is not listed.
QString EdiList_Entry(const QString& fileName, const QString& prefix);
// The file name of a list entry: its text from the 40th character on, trimmed.
QString EdiList_FileName(const QString& entry);
// The entries of a month's claims in the folder of setting 42: prefix ("", "re", "ad", "dr"), yy,
// mm and the week digit, names matching prefix yymm w "?????.???" (else "????.???"), oldest file first
// (files of one time by name).
QStringList EdiList_Fill(const QString& prefix, const QString& yy, const QString& mm, const QString& week);

// The client's names a hand-over may leave in the send folder: m010, m020.1 to m020.4, h010, h040.1
// to h040.4, <institution>.B00, <institution>.C00 and medlog.enc.
QStringList Handover_Names(const QString& institution);
// The copies of a claim file (its name in the folder of setting 42): pairs of source name and
// send-folder name, the selected file first. Files that do not exist are left out, but the first.
QList<QPair<QString, QString>> Handover_Copies(const QString& fileName);
// The three lines of medlog.enc for the claim file and the panel's year and month texts.
QStringList Handover_Medlog(const QString& fileName, const QString& yearText, const QString& monthText);

// The send folder of setting 268 (trimmed, without a final backslash); "" with the message when it is
// empty or the root of a drive, which the hand-over must never empty.
QString Handover_SendFolder(QString* message = nullptr);

// The hand-over of the listed claim file `fileName` (no selection: "" does nothing): the earlier
// hand-over's names are deleted from the send folder, the claim's files copied under the client's
// names, medlog.enc written (code page 949, CR LF) and the send conversion "sndmap.exe" started when
// it exists. False with the message when it was refused before anything was touched (send folder,
// missing claim file) or a copy or medlog.enc could not be written (the conversion is then not
// started).
bool Claim_Handover(const QString& fileName, const QString& yearText, const QString& monthText, QString* message);

// What a hand-over takes: the folder of the claim files, the copies (source name, send-folder name; the
// selected file first), the lines of medlog.enc, the names an earlier hand-over of the same kind left
// (deleted first, nothing else of the send folder), the send folder (empty: setting 268, checked by
// Handover_SendFolder) and whether the send conversion starts at once.
struct HandoverSource {
  QString folder;
  QList<QPair<QString, QString>> copies;
  QStringList medlog, names;
  QString sendFolder;
  bool startConversion = true;
};
// The hand-over of a prepared source; false with the message as Claim_Handover.
bool Claim_Handover(const HandoverSource& source, QString* message);

// The claim-file viewer, started with the argument list (tab "EDI" or "DISK", year text, month text,
// and the path of a chosen EDI claim file of the folder of setting 42 when `ediFile` names one) when
// "c:\qel\tarv_eye.exe" exists; the task id, 0 when not started.
inline const QString kTarvEyeExe = QStringLiteral("c:\\qel\\tarv_eye.exe");
qint64 TarvEye_Start(const QString& tab, const QString& yearText, const QString& monthText,
                     const QString& ediFile = QString());
// The message for a viewer that could not be started, naming its program file.
QString TarvEye_Missing();

}  // namespace qel
