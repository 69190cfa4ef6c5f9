// The backup at exit: when the chart or the reception program ends, the clinic's database files are
// copied into the backup folder of the day (settings 47 and 72 take turns by odd and even days).
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;

namespace qel {

// The files the backup copies, in order, as system paths for the given day (settings that are
// blank give nothing).
QStringList Backup_FileList(const QDate& today);

// The folder of the day, with its "\": odd days setting 47 (72 when 47 is blank), even days 72 (47
// when 72 is blank); empty when both are blank.
QString Backup_DayFolder(const QDate& today);

// One file into the folder. A target with the source's time is left alone; otherwise the copy is
// made whole in a side file of the folder and then put over the target, so that a failed copy
// leaves the previous backup as it was. The copy keeps the source's time. False with the error's
// text in err on failure; copied tells whether anything was written.
bool Backup_OneFile(const QString& src, const QString& target, QString* err = nullptr, bool* copied = nullptr);

// The run at exit: asks "Backup을 할까요?", picks the folder (the picker titled "백업" when askFolder)
// and copies the list, showing each file in window's caption, then says how many files it copied
// and into which folder (also after a failure). Returns the number of files copied.
int Backup_Run(bool askFolder, QWidget* window);

}  // namespace qel
