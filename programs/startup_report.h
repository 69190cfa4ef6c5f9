// What a program does at start before its main window exists, and what it says on its console.
#pragma once
#include <QLocale>
#include <cstdio>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/choice_dialogs.h"
#include "core/frm_password.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"

namespace qel {

// Every window of the suite speaks Korean (day and month names, numbers) whatever the workstation's
// language.
inline void Startup_Korean() { QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea)); }

// Files and folders the program makes (the data folder's databases, lists, INI and print files) are
// readable and writable by the clinic's users, the file's group, and by no other user of the machine:
// they hold resident numbers and payments. Files that must stay the owner's (the keys of sealed values)
// set their own mode.
inline void Startup_FileMode() {
#ifndef _WIN32
  ::umask(S_IRWXO);
#endif
}

// Says on the console what the program read at start: what names the clinic (the clinic's name of
// setting 6, or what the program's own settings file holds); empty when nothing was read.
inline void Startup_Say(const QString& read) {
  std::fprintf(stdout, "%s\n",
               (read.isEmpty() ? QStringLiteral("설정을 읽지 않았습니다.") : QStringLiteral("설정을 읽었습니다: ") + read)
                   .toLocal8Bit()
                   .constData());
  std::fflush(stdout);
}

}  // namespace qel
