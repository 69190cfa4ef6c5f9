// The pictures of a visit: the store (table capture of Db_Graph and one JPEG file per picture in the
// picture folder of setting 40), the window's picture set (one list of picture records, so picture k
// and memo k stay together), the list of the patient's stored pictures, and capture through the
// clinic's capture program (setting 251) by its button, by F8 keystrokes and by the image-input tool.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qel {

class Spread;
class frmchart;

// --- the store ----------------------------------------------------------------------------------

// The highest captured-picture name ("C" and nine digits) of the store, "C000000000" when none.
QString Capture_LastPicNm();
// The name after it: C000000041 gives C000000042.
QString Capture_NextPicNm(const QString& last);
// Stores picture n of the visit with its memo under the row date^chart^n (added or edited in one
// transaction). keep: the file the caller's picture is stored under while it is unchanged; when the
// row still names that file and the file is there, only the memo is written and no file is touched.
// Otherwise the picture goes into a new file of its own (the next free name from the store's
// highest on, drawn under the store's write lock): written under a side name (".part") before the
// row and renamed to its own name once the row is committed; the file the row named before is
// removed with it. Empty when stored, else a Korean message naming the picture folder or the
// database; nothing of the attempt stays then. *file receives the name stored.
QString Capture_Store(const QString& chartNo, const QString& date, int n, const QString& memo, const QImage& picture,
                      QString* file = nullptr, const QString& keep = {});
// Settles the side files a store killed half-way left in the picture folder: one whose name a row
// holds becomes that file (or goes when the file is there), any other goes. Runs under the store's
// write lock, so no store under way loses its file. Returns how many side files were settled; the
// chart runs it when its window starts.
int Capture_Store_Sweep();
// Deletes the store row of that key; false when none was deleted (a missing key, an unreadable
// store). The picture's file stays.
bool Capture_Delete(const QString& key);
// Appends the patient's stored pictures (not drawings, only this window's) to the list: yyyy-mm-dd,
// picture number, file name, memo; newest visit first, then by number.
void Capture_List_Load(Spread& list, const QString& chartNo);

// The older numbered folders of a picture folder, in the order they are tried: D:\PIC\IMG3 gives
// D:\PIC\IMG2\N, D:\PIC\IMG1\N, D:\PIC\IMG\N. None when the folder has no final digit.
QStringList Capture_OlderFolders(const QString& folder, const QString& file);
// The first of them that exists, "" when none.
QString Capture_OlderFolder_Find(const QString& folder, const QString& file);

// --- the window's picture set --------------------------------------------------------------------

struct CapturePicture {
  QImage image;
  QString memo;
  QString mark;    // the store mark: the stored number after a load, "1" after an addition, "" none
  int stored = 0;  // the number it is stored under, 0 while it is not stored
  QString file;    // the file name it is stored under, "" while it is not stored
  // the image's cache key when it was loaded or stored: another key means it was drawn on or replaced
  qint64 storedKey = 0;
};

struct CaptureSet {
  std::vector<CapturePicture> pics;
  int tab = 1;    // the selected picture tab
  int tabs = 10;  // tabs are added when the pictures outnumber them, never removed
  int kind = 0;   // capture board kind (setting 250)
  qint64 taskId = 0;
};
inline CaptureSet Capture_Set;
// How long the capture button waits for a picture before it gives up, in milliseconds.
inline int Capture_WaitLimitMs = 60000;

// At the start of the window: the views hidden, the capture button and its progress made.
void Capture_Viewers_Hide(frmchart& w);
// When the chart clears for the next patient: the set empty, tab 1, the stored pictures to load.
void Capture_Reset(frmchart& w);
// The visit's stored pictures into the set, from the list the picture page just loaded.
void Capture_Visit_Load(frmchart& w);
// The memo grid from the set (memo and mark of picture k in column k, the count), and what was
// typed in the grid back into the set.
void Capture_Grid_Show(frmchart& w);
void Capture_Grid_Take(frmchart& w);
// Shows the picture of the selected tab and makes its memo the grid's active cell.
void TabSpPic_Click(frmchart& w, int tab);
// Adds a picture at the end of the set with its own memo column; keeps the tabs and the count.
void Capture_Add(frmchart& w, const QImage& picture);
// The capture button, F8 on the picture page (keystrokes) and the image-input tool.
void CmdCap_Click(frmchart& w);
void Capture_Tabs_Load(frmchart& w);
void Capture_ImageInput(frmchart& w);
// The stored-picture list: a click opens the picture, a right click deletes it after asking.
void SpCap_Click(frmchart& w, int col, int row);
void SpCap_RightClick(frmchart& w, int clickType, int col, int row);
// The visit save's step for memo column n: picture n stored with that memo.
void Capture_Save(frmchart& w, const QString& chartNo, const QString& date, int n, const QString& memo);

// --- the past chart view -------------------------------------------------------------------------

// The pictures of a month (yyyymm) for the past chart view: the stored ones (with today's on the
// first call, *todayAsked then set), the imaging program's and the X-ray folders'. add() gives the
// next row of the grid.
void PastChart_Pictures(Spread& grid, const std::function<int()>& add, const QString& chartNo, const QString& jumin,
                        const QString& yyyymm, bool* todayAsked);

}  // namespace qel
