// The vaccination memo file "c:\qel\vacmemo.ini": code page 949 lines (CR LF) naming the injection
// sites beyond the three built-in ones; a site code n of 4 or more names line n - 3.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// The site text of each line of the memo file, in order: the line's text before its first comma (the
// whole line without one), trimmed. Empty when the file is missing or cannot be read.
QStringList VacMemo_Lines();

// The injection site of a site code: 1 "좌측", 2 "우측", 3 "기타", n >= 4 line n - 3 of the memo file;
// "" for any other code or a line the file does not have.
QString VacSite_Text(int code);

}  // namespace qel
