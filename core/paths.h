// Path, file and window helpers that every window calls; they hold no state.
#pragma once
#include <QString>
#include <cstdint>

class QWidget;

namespace qel {

QString Path_Folder(const QString& path);
QString Path_FileName(const QString& path);
QString Path_NoSlash(const QString& path);
// Creates every missing folder of a system path; errors are ignored.
void Create_Folders(const QString& path);
// Deletes a file a directory lookup finds (hidden and system files stay).
void Kill_IfExists(const QString& path);
// Replaces the file with one line: the handle in decimal digits.
void Write_Hwnd(int32_t handle, const QString& path);
// Appends one line to "C:\Qel\db\ini\debug.txt".
void Debug_Log(const QString& text1, const QString& text2);
// True when a file (or folder) exists at a system path.
bool File_Exists(const QString& path);
// A copy counts as current while it has its source's modification time: a copy made by the system
// keeps the source's time, as a file copy would. True when both files exist with the same time.
bool File_SameTime(const QString& a, const QString& b);
// Gives dst the modification time of src. False when either is missing or the time cannot be set
// (the copy is then made again at the next look, as a changed source would be).
bool File_KeepTime(const QString& src, const QString& dst);

// Input method: 1 Hangul, 0 Latin. Qt leaves the choice to the input method; the hint is kept.
void Set_ImeMode(QWidget* control, int16_t mode);
void Form_TopMost(QWidget* form, const QString& text);
void Form_CenterOn(QWidget* caller, QWidget* form);
void Form_CenterScreen(QWidget* form);
// On the calling window when there is one, else on the screen.
void Form_CenterOnOrScreen(QWidget* caller, QWidget* form);
// Moves the form by the second screen's offset (left, top) of "dual.ini" when its use is "1".
void Form_DualOffset(QWidget* form);
// Opens a file or web address with its associated program. False when the desktop did not open it
// (no program for it, a file that is not there, an empty target): the caller tells the user.
bool Shell_Open(QWidget* owner, const QString& target);

}  // namespace qel
