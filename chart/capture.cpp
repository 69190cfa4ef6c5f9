/*
 * Brings pictures from the capture program in through the clipboard, holds those of the open visit
 * in Capture_Set and stores each as a JPEG plus a row of the table capture. Picture k of the set
 * is column k of the memo grid and tab k, so whatever adds to the set first takes the typed memos
 * from the grid and refills it afterwards. Capture_Store works under a write lock with side files,
 * which Capture_Store_Sweep settles if a store was cut short. PastChart_Pictures only lists: a
 * month's pictures from the store, the imaging program and the X-ray folders.
 */
#include "chart/capture.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QStackedWidget>

#include "chart/chart_side.h"
#include "chart/chart_small.h"
#include "chart/frmchart.h"
#include "chart/order_click.h"
#include "chart/picture_draw.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/db/dbase_table.h"
#include "platform/outside/capture_program.h"
#include "platform/ui/dialogs.h"
#include "reception/mask_edit.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr double kCapMemoWidth = 48.25;

QString Cap_GraphDb() { return Setting_GraphChartDb() + QStringLiteral(".mdb"); }
QString Cap_Folder() { return Setting_ChartPictureFolder(); }
QString Cap_Ymd(const QString& shown) { return QString(shown).remove(QLatin1Char('-')).left(8); }

// The row's file in the picture folder.
QString Cap_File(const QString& name) { return Cap_Folder() + QStringLiteral("\\") + Trim(name) + QStringLiteral(".jpg"); }

QImage Cap_Load(const QString& path) {
  QImage img(Path_Local(path));
  return img;
}

// The memo grid from the set: column k holds memo and mark of picture k.
void Cap_Grid_Show(frmchart& w) {
  // The grid only grows, to at least 10 columns; columns beyond the set are blanked below, not
  // removed. Memo and mark are overwritten from the set, so text typed since the last
  // Cap_Grid_Take is lost unless that ran first.
  Spread& g = *w.SpPicMemo;
  const int cols = std::max({10, Capture_Set.tabs, int(Capture_Set.pics.size())});
  if (g.MaxCols() < cols) {
    const int from = g.MaxCols() + 1;
    g.SetMaxCols(cols);
    for (int c = from; c <= cols; ++c) g.SetColWidth(c, kCapMemoWidth);
  }
  // column k is the memo of picture tab k
  for (int c = 1; c <= g.MaxCols(); ++c)
    if (g.GetText(0, c).isEmpty()) g.SetText(0, c, QString::number(c));
  for (int c = 1; c <= g.MaxCols(); ++c) {
    const bool has = c <= int(Capture_Set.pics.size());
    g.SetText(1, c, has ? Capture_Set.pics[size_t(c - 1)].memo : QString());
    g.SetText(2, c, has ? Capture_Set.pics[size_t(c - 1)].mark : QString());
  }
  if (w.Side && w.Side->PicCount) w.Side->PicCount->setText(QString::number(Capture_Set.pics.size()));
  Pics_None = Capture_Set.pics.empty();
}

// What the user typed in the memo grid back into the set.
void Cap_Grid_Take(frmchart& w) {
  // Stops at the shorter of set and grid: text typed in a column without a picture has no place in
  // the set and goes at the next Cap_Grid_Show.
  Spread& g = *w.SpPicMemo;
  for (int c = 1; c <= int(Capture_Set.pics.size()) && c <= g.MaxCols(); ++c) {
    Capture_Set.pics[size_t(c - 1)].memo = g.GetText(1, c);
    Capture_Set.pics[size_t(c - 1)].mark = g.GetText(2, c);
  }
}

QLabel* Cap_Plain(frmchart& w) { return w.Lead[1]; }
QLabel* Cap_Work(frmchart& w) { return w.Lead[2]; }

void Cap_Show(QLabel* view, const QImage& img) {
  if (!view) return;
  if (img.isNull()) {
    view->clear();
    return;
  }
  view->setPixmap(QPixmap::fromImage(img).scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPushButton* Cap_Button(frmchart& w) { return w.findChild<QPushButton*>(QStringLiteral("CmdCap")); }

// Starts the capture program of setting 251; 0 with the message when its file is missing.
qint64 Cap_Start(const QStringList& args, bool minimised) {
  const QString program = Setting_CaptureProgram();
  if (program.isEmpty() || !File_Exists(program)) {
    Msg_Box(QStringLiteral("'") + Setting_CaptureProgram() + QStringLiteral("' 가 존재하지 않습니다."), vbExclamation,
            QStringLiteral("확인"));
    return 0;
  }
  return Capture_Program().Start(program, args, minimised);
}

// Activates the capture program, starting it again when it no longer runs.
bool Cap_Activate(bool twice) {
  // The task of the last start is tried first, so a running program is reused. After a new start
  // true means started, not in front; twice asks for one more activation, as Capture_Tabs_Load
  // sends keys only to a window in front.
  CaptureProgram& p = Capture_Program();
  if (p.Activate(Capture_Set.taskId)) return true;
  const qint64 task = Cap_Start({}, false);
  if (task == 0) return false;
  Capture_Set.taskId = task;
  Yield();
  if (twice) p.Activate(Capture_Set.taskId);
  Yield();
  return true;
}

// The clipboard's picture; a picture that does not decode is named in a message.
QImage Cap_Clipboard() {
  bool bad = false;
  const QImage img = Capture_Program().Clipboard_Picture(&bad);
  if (bad) Msg_Box(QStringLiteral("클립보드의 그림을 읽을 수 없습니다."), vbExclamation, QStringLiteral("화상켑쳐"));
  return img;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// the store

QString Capture_LastPicNm() {
  // The text maximum is also the highest number, because the digits are padded to a fixed width:
  // "C000000042" sorts after "C000000009". A store that cannot be opened gives the same start name
  // as an empty one.
  auto db = Database::Open(Cap_GraphDb(), Database::ReadOnly);
  if (!db) return QStringLiteral("C000000000");
  const QString last = db->Scalar(QStringLiteral("SELECT max(trim(picnm)) FROM capture WHERE trim(picnm) LIKE 'C%'"))
                           .toString();
  return last.isEmpty() ? QStringLiteral("C000000000") : last;
}

QString Capture_NextPicNm(const QString& last) {
  // Drops the letter, counts on and pads again: "C000000041" gives 41, then 42, then "C000000042".
  const qint64 n = Trim(last).mid(1, 9).toLongLong() + 1;
  return QStringLiteral("C") + QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

namespace {

// The imaging kit's quality factor 20 (2 best .. 255 smallest) is a high-quality setting; Qt's scale
// runs the other way.
constexpr int kCapJpegQuality = 90;
const QString kCapSide = QStringLiteral(".part");

QString Cap_Local(const QString& name) { return Path_Local(Cap_File(name)); }

// The highest captured-picture name on this connection (inside its write lock), "C000000000" when none.
QString Cap_LastOn(Database& db, DbError* err) {
  const QString last =
      db.Scalar(QStringLiteral("SELECT max(trim(picnm)) FROM capture WHERE trim(picnm) LIKE 'C%'"), {}, err).toString();
  // A failed query also ends here with the start name, so the caller must look at err before using
  // the result.
  return last.isEmpty() ? QStringLiteral("C000000000") : last;
}

}  // namespace

// Returns an empty text on success, otherwise the message for the user. The order is lock, row
// lookup, name, side file, row, commit, rename: until the commit a failure leaves the old row in
// force, and after it the row names a picture already written in full under its side name. keep is
// the file name of an unchanged picture and spares a new JPEG.
QString Capture_Store(const QString& chartNo, const QString& date, int n, const QString& memo, const QImage& picture,
                      QString* fileOut, const QString& keep) {
  const QString folder = Cap_Folder();
  const QString chart = Trim(chartNo), ymd = Trim(date);
  if (picture.isNull()) return QStringLiteral("그림 %1 비어 있어 저장하지 않았습니다.").arg(Josa(QString::number(n), QStringLiteral("이/가")));
  const QFileInfo dir(Path_Local(folder));
  if (folder.isEmpty() || !dir.isDir() || !dir.isWritable())
    return QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 가 없거나 쓸 수 없어 그림을 저장하지 않았습니다.");
  DbError err;
  auto failed = [&](const QString& text) {
    return QStringLiteral("그림을 저장하지 못했습니다. (") + Setting_GraphChartDb() + QStringLiteral(")\r\n") + text;
  };
  auto db = Database::Open(Cap_GraphDb(), Database::ReadWrite, &err);
  if (!db) return failed(err.text);
  // the write lock first: names are drawn and side files settled by one workstation at a time
  if (!db->Begin(&err)) return failed(err.text);
  // One row per visit day, chart and picture number, such as "20240305^1234^2"; SpCap_RightClick
  // builds the same form for Capture_Delete.
  const QString key = ymd + QStringLiteral("^") + chart + QStringLiteral("^") + QString::number(n);
  QVariant rowid;
  QString had;
  {
    Query q(*db, QStringLiteral("SELECT rowid, trim(picnm) FROM capture WHERE Key = ?"));
    q.Bind(1, key);
    if (q.Next()) {
      rowid = q.Value(0);
      had = q.Value(1).toString();
    } else if (q.Error().Failed()) {
      err = q.Error();
    }
  }
  if (err.Failed()) {
    db->Rollback();
    return failed(err.text);
  }

  // an unchanged picture whose row still names its file: the memo alone
  if (!Trim(keep).isEmpty() && rowid.isValid() && had == Trim(keep) && QFileInfo::exists(Cap_Local(had))) {
    // Row and caller must agree on the file's name and the file must exist, else the picture is
    // written anew below. No file is touched here, so a rollback undoes everything.
    bool ok = db->Exec(QStringLiteral("UPDATE capture SET code = ?, YMD = ?, picno = ?, picmm = ? WHERE rowid = ?"),
                       {chart, ymd, int16_t(n), memo, rowid}, &err) &&
              db->Commit(&err);
    if (!ok) {
      db->Rollback();
      return failed(err.text);
    }
    if (fileOut) *fileOut = had;
    return {};
  }

  // a new file: the next name free of files and side files
  QString name = Capture_NextPicNm(Cap_LastOn(*db, &err));
  if (err.Failed()) {
    db->Rollback();
    return failed(err.text);
  }
  // A side file blocks a name as much as a finished one does: it may belong to a committed row
  // whose rename has not happened yet. The count of tries ends the loop when the names keep
  // turning out taken.
  for (int tries = 0; QFileInfo::exists(Cap_Local(name)) || QFileInfo::exists(Cap_Local(name) + kCapSide); ++tries) {
    if (tries > 10000) {
      db->Rollback();
      return QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 에 그림 파일을 만들 수 없습니다.");
    }
    name = Capture_NextPicNm(name);
  }
  const QString final = Cap_Local(name), side = final + kCapSide;
  QFile file(side);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
  if (written) {
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kCapJpegQuality);
    written = writer.write(picture.convertToFormat(QImage::Format_RGB888));
    // The flush stands first in the condition so that it runs even after a failed write. An error
    // held back in the buffer shows here, before any row names the file.
    written = file.flush() && written;
    file.close();
  }
  if (!written) {
    QFile::remove(side);
    db->Rollback();
    return QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 에 그림 파일을 쓸 수 없습니다.");
  }
  // the file the row named before goes aside with the row's change: back if the row stays as it was
  QString oldLocal, oldSide;
  // Only for a row that changes its file. A file that another row names too stays where it is; one
  // that belongs to this row alone is renamed to a side file, so that it can come back under its
  // old name if the update fails.
  if (rowid.isValid() && !had.isEmpty() && had != name) {
    const int others =
        db->Scalar(QStringLiteral("SELECT count(*) FROM capture WHERE trim(picnm) = ? AND rowid <> ?"), {had, rowid}, &err)
            .toInt();
    oldLocal = Cap_Local(had);
    if (!err.Failed() && others == 0 && QFileInfo::exists(oldLocal)) {
      // A leftover of that name would make the rename fail, since QFile::rename does not
      // overwrite.
      QFile::remove(oldLocal + kCapSide);
      if (QFile::rename(oldLocal, oldLocal + kCapSide)) oldSide = oldLocal + kCapSide;
    }
    // Failing to look for other rows only means that the old file stays; it must not count as a
    // failure of the store.
    err.Clear();
  }
  bool ok;
  if (rowid.isValid())
    ok = db->Exec(QStringLiteral("UPDATE capture SET Key = ?, code = ?, YMD = ?, picno = ?, picnm = ?, picmm = ? "
                                 "WHERE rowid = ?"),
                  {key, chart, ymd, int16_t(n), name, memo, rowid}, &err);
  else
    ok = db->Exec(QStringLiteral("INSERT INTO capture (Key, code, YMD, picno, picnm, picmm, tn3) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                  {key, chart, ymd, int16_t(n), name, memo}, &err);
  if (ok) ok = db->Commit(&err);
  if (!ok) {
    db->Rollback();
    QFile::remove(side);
    if (!oldSide.isEmpty()) QFile::rename(oldSide, oldLocal);
    return failed(err.text);
  }
  // the row names the new file now: its side file takes the name (a sweep may have done so already)
  if (!QFile::rename(side, final) && (!QFileInfo::exists(final) || QFileInfo::exists(side)))
    return QStringLiteral("그림 파일 '") + Cap_File(name) + kCapSide +
           QStringLiteral("' 의 이름을 바꾸지 못했습니다. 화상 디렉토리를 확인하세요.");
  // Last of all, once the new file has its name. If the rename above failed, both side files wait
  // for the sweep: with "C000000041" replaced by "C000000042", it renames the second, which a row
  // names, and deletes the first, which none does.
  if (!oldSide.isEmpty()) QFile::remove(oldSide);
  if (fileOut) *fileOut = name;
  return {};
}

// Settles side files left by an interrupted Capture_Store and returns how many. The row decides: a
// named picture gets its final name if that is still free, otherwise the side file is deleted.
// When the store cannot be opened or locked, nothing is touched.
int Capture_Store_Sweep() {
  const QString folder = Cap_Folder();
  if (folder.isEmpty()) return 0;
  const QDir dir(Path_Local(folder));
  // Only names as Capture_NextPicNm makes them, "C" and nine digits, with ".jpg.part" behind;
  // other files ending in ".part" are left alone.
  static const QRegularExpression kSideName(QStringLiteral("^C\\d{9}\\.jpg\\.part$"),
                                            QRegularExpression::CaseInsensitiveOption);
  QStringList sides;
  for (const QString& f : dir.entryList({QStringLiteral("*") + kCapSide}, QDir::Files))
    if (kSideName.match(f).hasMatch()) sides << f;
  if (sides.isEmpty()) return 0;
  auto db = Database::Open(Cap_GraphDb(), Database::ReadWrite);
  // The lock keeps out a Capture_Store that has written its side file but not yet committed its
  // row; without it that side file would look unnamed and be deleted.
  if (!db || !db->Begin()) return 0;
  int settled = 0;
  for (const QString& f : sides) {
    const QString side = dir.filePath(f), final = side.left(side.size() - kCapSide.size());
    DbError err;
    const int named = db->Scalar(QStringLiteral("SELECT count(*) FROM capture WHERE upper(trim(picnm)) = ?"),
                                 {f.left(10).toUpper()}, &err)
                          .toInt();
    // A failed count reads as 0, which would delete a picture that a row may name, so the sweep
    // stops instead.
    if (err.Failed()) break;
    if (!QFileInfo::exists(side)) continue;  // the store that wrote it renamed it meanwhile
    const bool done = named > 0 && !QFileInfo::exists(final) ? QFile::rename(side, final) : QFile::remove(side);
    if (done) ++settled;
  }
  // Nothing was written to the store; the transaction served as the lock alone.
  db->Rollback();
  return settled;
}

// True only when a row went. A key that matches no row gives false without a message, while
// failures are told here, so the caller need not. The picture's file stays in the folder.
bool Capture_Delete(const QString& key) {
  // a picture that stays stored is told, naming the store: the doctor would take it for deleted
  const auto failed = [](const DbError& e) {
    Msg_Box(QStringLiteral("그림을 지우지 못했습니다. (") + Cap_GraphDb() + QStringLiteral(")") +
                (e.text.isEmpty() ? QString() : QStringLiteral("\r\n") + e.text),
            vbExclamation, QStringLiteral("과거화상삭제"));
    return false;
  };
  DbError err;
  auto db = File_Exists(Cap_GraphDb()) ? Database::Open(Cap_GraphDb(), Database::ReadWrite, &err) : nullptr;
  if (!db) return failed(err);
  if (!db->Begin(&err)) return failed(err);
  if (!db->Exec(QStringLiteral("DELETE FROM capture WHERE Key = ?"), {Trim(key)}, &err)) {
    db->Rollback();
    return failed(err);
  }
  const int gone = db->Changes();
  if (!db->Commit(&err)) {
    db->Rollback();
    return failed(err);
  }
  return gone > 0;
}

void Capture_List_Load(Spread& list, const QString& chartNo) {
  // a clinic without a picture store has no list; a store there that cannot be read is told, not
  // shown as a patient without pictures
  if (!File_Exists(Cap_GraphDb())) return;
  const auto failed = [](const DbError& e) {
    Msg_Box(QStringLiteral("저장된 그림 목록을 읽지 못했습니다. (") + Cap_GraphDb() + QStringLiteral(")") +
                (e.text.isEmpty() ? QString() : QStringLiteral("\r\n") + e.text),
            vbExclamation, QStringLiteral("화상"));
  };
  DbError err;
  auto db = Database::Open(Cap_GraphDb(), Database::ReadOnly, &err);
  if (!db) return failed(err);
  Query q(*db, QStringLiteral("SELECT YMD, picno, picnm, picmm FROM capture WHERE code = ? AND tn3 = 0 "
                              "AND ifnull(tn1, 0) <> 9 ORDER BY YMD DESC, picno"));
  if (!q.Ok()) return failed(q.Error());
  q.Bind(1, Trim(chartNo));
  // Rows are added after the last filled one, so a caller that wants a fresh list clears the grid
  // first, as SpCap_RightClick does.
  int r = 0;
  for (int k = 1; k <= list.MaxRows(); ++k)
    if (!Trim(list.GetText(k, 1)).isEmpty()) r = k;
  while (q.Next()) {
    ++r;
    if (r > list.MaxRows()) list.SetMaxRows(r);
    const QString ymd = Trim(q.Value(0).toString());
    // Columns 1 to 4 are date, number, file name and memo, and the other methods read them by
    // these places. "20240305" is shown as "2024-03-05", which Cap_Ymd turns back.
    list.SetText(r, 1, ymd.left(4) + QStringLiteral("-") + ymd.mid(4, 2) + QStringLiteral("-") + ymd.mid(6, 2));
    list.SetText(r, 2, QString::number(q.Value(1).toInt()));
    list.SetText(r, 3, q.Value(2).toString());
    list.SetText(r, 4, q.Value(3).toString());
  }
  if (q.Error().Failed()) failed(q.Error());
}

// Candidate paths in the lower-numbered sister folders, nearest first. For "D:\Pic3" and "a.jpg"
// the parent is "D:\" and the number 3, so m runs 2, 1, 0 and gives "D:\Pic2\a.jpg",
// "D:\Pic1\a.jpg" and "D:\Pic\a.jpg", the last without a number. A folder that does not end in a
// digit gives none.
QStringList Capture_OlderFolders(const QString& folder, const QString& file) {
  const QString dir = Trim(folder), name = Trim(file);
  if (dir.isEmpty() || name.isEmpty() || !dir.back().isDigit()) return {};
  const qsizetype cut = dir.lastIndexOf(QLatin1Char('\\')) + 1;
  const QString parent = dir.left(cut), last = dir.mid(cut);
  qsizetype d = 0;
  while (d < last.size() && !last[d].isDigit()) ++d;
  QStringList tries;
  for (int m = int(Val(last.mid(d))) - 1; m >= 0; --m)
    tries << parent + last.left(d) + (m > 0 ? QString::number(m) : QString()) + QStringLiteral("\\") + name;
  return tries;
}

QString Capture_OlderFolder_Find(const QString& folder, const QString& file) {
  for (const QString& p : Capture_OlderFolders(folder, file))
    if (QFileInfo::exists(Path_Local(p))) return p;
  return {};
}

// ---------------------------------------------------------------------------------------------
// the window

void Capture_Viewers_Hide(frmchart& w) {
  Capture_Store_Sweep();
  for (int i = 1; i <= 5; ++i)
    if (w.Lead[size_t(i)]) w.Lead[size_t(i)]->hide();
  // The button is made once. Finding it by name on later calls also keeps the three signals from
  // being connected again, which would run each handler twice per click.
  if (!Cap_Button(w) && w.TabSpPic) {
    auto* b = new QPushButton(QStringLiteral("Capture"), w.TabSpPic->parentWidget());
    b->setObjectName(QStringLiteral("CmdCap"));
    b->setGeometry(w.TabSpPic->x(), w.TabSpPic->y() + 70, 90, 22);
    QObject::connect(b, &QPushButton::clicked, &w, [&w] { CmdCap_Click(w); });
    QObject::connect(w.SpCap, &Spread::Click, &w, [&w](int c, int r) { SpCap_Click(w, c, r); });
    QObject::connect(w.SpCap, &Spread::RightClick, &w,
                     [&w](int type, int c, int r, int, int) { SpCap_RightClick(w, type, c, r); });
  }
}

void Capture_Reset(frmchart& w) {
  Capture_Set.pics.clear();
  Capture_Set.tab = 1;
  for (int i = 1; i <= 5; ++i)
    if (w.Lead[size_t(i)]) w.Lead[size_t(i)]->clear();
  Pics_Reload = true;
  w.SpPicMemo->ClearRange(1, 1, w.SpPicMemo->MaxRows(), w.SpPicMemo->MaxCols(), true);
  if (w.Side && w.Side->PicCount) w.Side->PicCount->setText(QStringLiteral("0"));
  if (auto* page = PicturePage_Of(w)) page->Reset();
}

void Capture_Grid_Show(frmchart& w) { Cap_Grid_Show(w); }
void Capture_Grid_Take(frmchart& w) { Cap_Grid_Take(w); }

// Puts the visit's stored pictures in front of what the set already holds. Earlier loaded ones are
// not removed, so a second call without Capture_Reset between would hold them twice.
void Capture_Visit_Load(frmchart& w) {
  Spread& cap = *w.SpCap;
  const QString date = Trim(w.ChtMask[1]->Text());
  Cap_Grid_Take(w);
  size_t j = 0;
  QStringList unread;
  for (int r = 1; r <= cap.MaxRows(); ++r) {
    if (Trim(cap.GetText(r, 1)).isEmpty() || Cap_Ymd(Trim(cap.GetText(r, 1))) != date) continue;
    const QImage img = Cap_Load(Cap_File(cap.GetText(r, 3)));
    if (img.isNull()) {
      unread << Trim(cap.GetText(r, 3)) + QStringLiteral(".jpg");
      continue;
    }
    const int no = int(Val(cap.GetText(r, 2)));
    // Inserted at j, so the stored ones keep the list's order and captures already in the set move
    // back: two stored pictures push a capture from place 1 to place 3. The cacheKey lets
    // Capture_Save see whether the image was drawn on since.
    Capture_Set.pics.insert(Capture_Set.pics.begin() + qsizetype(j),
                            CapturePicture{img, cap.GetText(r, 4), QString::number(no), no, Trim(cap.GetText(r, 3)),
                                           img.cacheKey()});
    ++j;
  }
  Capture_Set.tabs = std::max<int>(Capture_Set.tabs, int(Capture_Set.pics.size()));
  Cap_Grid_Show(w);
  if (!Capture_Set.pics.empty()) TabSpPic_Click(w, Capture_Set.tab);
  // a stored picture of the visit left out is told, naming its files and their folder
  if (!unread.isEmpty())
    Msg_Box(QStringLiteral("이 진료의 그림 %1장을 읽지 못해 보이지 않습니다.\r\n폴더 : ").arg(unread.size()) + Cap_Folder() +
                QStringLiteral("\r\n") + unread.join(QStringLiteral(", ")),
            vbExclamation, QStringLiteral("화상"));
}

// Tabs count from 1, the set from 0. A tab below 1 is taken as 1; one without a picture clears the
// plain view and hides views 1 to 3, so that no earlier picture stays in sight.
void TabSpPic_Click(frmchart& w, int tab) {
  Capture_Set.tab = std::max(1, tab);
  const int s = Capture_Set.tab;
  if (s - 1 < int(Capture_Set.pics.size())) {
    const QImage& img = Capture_Set.pics[size_t(s - 1)].image;
    Cap_Show(Cap_Work(w), img);
    Cap_Show(Cap_Plain(w), img);
    if (Cap_Work(w)) Cap_Work(w)->show();
  } else {
    Cap_Show(Cap_Plain(w), QImage());
    for (int i : {1, 2, 3})
      if (w.Lead[size_t(i)]) w.Lead[size_t(i)]->hide();
  }
  w.SpPicMemo->SetActiveCell(1, s);
  if (auto* page = PicturePage_Of(w)) page->Shown();
}

// The new entry has stored 0, the sign of a picture not yet in the store, on which Capture_Save
// and SpCap_RightClick rely.
void Capture_Add(frmchart& w, const QImage& picture) {
  if (picture.isNull()) return;
  Cap_Grid_Take(w);
  // appended with a memo column of its own at its own number
  Capture_Set.pics.push_back(CapturePicture{picture, QString(), Pics_Reload ? QString() : QStringLiteral("1"), 0});
  const int count = int(Capture_Set.pics.size());
  if (Capture_Set.tabs < count) Capture_Set.tabs = count;
  // A tab beyond the end falls back to the new last picture: with 2 pictures and tab 5 the count
  // becomes 3 and tab 3 is shown. A tab within the set stays selected.
  if (count < Capture_Set.tab) Capture_Set.tab = count;
  Cap_Grid_Show(w);
  TabSpPic_Click(w, Capture_Set.tab);
}

void CmdCap_Click(frmchart& w) {
  Capture_Set.kind = int(Val(Setting_CaptureBoard().left(1)));
  if (Setting_CaptureBoard().left(1) != QLatin1String("2")) return;
  CaptureProgram& p = Capture_Program();
  // Emptied before the start, so that a picture found later came after it and not from an earlier
  // copy.
  p.Clipboard_Clear();
  if (Cap_Start({QStringLiteral("/P")}, true) == 0) return;
  // a modal wait: the patient cannot change under it; Esc or the button ends it
  QProgressDialog wait(QStringLiteral("화상을 기다리는 중입니다..."), QStringLiteral("취소"), 0, 100, &w);
  wait.setObjectName(QStringLiteral("SSPanel4"));
  wait.setWindowModality(Qt::WindowModal);
  wait.setMinimumDuration(0);
  QElapsedTimer clock;
  clock.start();
  QImage picture;
  bool bad = false;
  double counter = 0;
  for (;;) {
    counter += 1.5;
    Yield();
    picture = p.Clipboard_Picture(&bad);
    if (!picture.isNull() || bad || wait.wasCanceled() || clock.elapsed() >= Capture_WaitLimitMs) break;
    // The remainder keeps the bar between 0 and 99: the 66th pass gives 99, the 67th 100.5 and so
    // 0 again. At its maximum of 100 the dialog would reset itself and close while the wait goes
    // on.
    wait.setValue(int(counter) % 100);
    Yield();
  }
  wait.setValue(100);
  if (bad) {
    Msg_Box(QStringLiteral("클립보드의 그림을 읽을 수 없습니다."), vbExclamation, QStringLiteral("화상켑쳐"));
    return;
  }
  if (picture.isNull()) {
    if (!wait.wasCanceled())
      Msg_Box(QStringLiteral("화상 켑쳐 프로그램에서 그림이 오지 않아 기다림을 마쳤습니다."), vbInformation,
              QStringLiteral("화상켑쳐"));
    return;
  }
  Capture_Add(w, picture);
}

void Capture_Tabs_Load(frmchart& w) {
  const QStringList pieces = Capture_KeyPieces(Setting_CaptureKey());  // 켑쳐키값(^Ctl,%Alt,+Shift)
  CaptureProgram& p = Capture_Program();
  p.Clipboard_Clear();
  if (!Cap_Activate(true)) return;
  for (const QString& piece : pieces) {
    if (Trim(piece).isEmpty()) continue;
    // never into whatever window has the focus: only the capture program's, when it is in front
    if (!p.SendKeys(Capture_Set.taskId, piece)) {
      Msg_Box(QStringLiteral("화상 켑쳐 프로그램이 앞에 나오지 않아 켑쳐키를 보내지 않았습니다."), vbExclamation,
              QStringLiteral("화상켑쳐"));
      return;
    }
    Yield();
  }
  const QImage picture = Cap_Clipboard();
  if (picture.isNull()) return;
  w.activateWindow();
  Capture_Add(w, picture);
  Yield();
  if (w.ChtTab[1]) w.ChtTab[1]->setFocus();
}

// The first character of the board setting picks the way: "0" ends in a message, "1" and "2" use
// the capture program, anything else does nothing. With a capture key set, Capture_Tabs_Load sends
// the keys; without one the user copies the picture by hand.
void Capture_ImageInput(frmchart& w) {
  const QString k = Setting_CaptureBoard().left(1);
  if (k != QLatin1String("0") && k != QLatin1String("1") && k != QLatin1String("2")) return;
  Capture_Set.kind = k.toInt();
  if (k == QLatin1String("0")) {
    Msg_Box(QStringLiteral("사용자의 시스템에는 Twain32 Source 가 지원되지 않아 이기능을 사용할수 없습니다."));
    return;
  }
  if (Setting_CaptureProgram().isEmpty()) return;
  if (!Setting_CaptureKey().isEmpty()) {
    Capture_Tabs_Load(w);
    return;
  }
  Capture_Program().Clipboard_Clear();
  if (!Cap_Activate(false)) return;
  // The box holds the method until the user has put a picture on the clipboard and confirms;
  // without it the clipboard, emptied just above, would be read at once.
  Msg_Box(QStringLiteral("Input Image"));
  const QImage picture = Cap_Clipboard();
  if (!picture.isNull()) Capture_Add(w, picture);
}

void SpCap_Click(frmchart& w, int col, int row) {
  if (col <= 0 || row <= 0) return;
  const QString name = Trim(w.SpCap->GetText(row, 3));
  if (name.isEmpty()) return;
  const QString file = name + QStringLiteral(".jpg");
  QString path = Cap_Folder() + QStringLiteral("\\") + file;
  // Pictures kept in a lower-numbered folder are still found, for instance in "Pic2" when the
  // setting names "Pic3".
  if (!QFileInfo::exists(Path_Local(path))) path = Capture_OlderFolder_Find(Cap_Folder(), file);
  // a listed picture that cannot be shown says why, instead of leaving the view as it was
  const QImage img = path.isEmpty() ? QImage() : Cap_Load(path);
  if (path.isEmpty())
    Msg_Box(QStringLiteral("그림 파일 '") + Cap_Folder() + QStringLiteral("\\") + file + QStringLiteral("' 이 없습니다."),
            vbExclamation, QStringLiteral("화상"));
  else if (img.isNull())
    Msg_Box(QStringLiteral("그림 파일 '") + path + QStringLiteral("' 을 읽을 수 없습니다."), vbExclamation,
            QStringLiteral("화상"));
  else
    Cap_Show(Cap_Plain(w), img);
  // A picture from the list is only looked at: it goes to the plain view, the working view is
  // hidden, and the set and its tab stay as they are.
  if (Cap_Plain(w)) Cap_Plain(w)->show();
  if (Cap_Work(w)) Cap_Work(w)->hide();
}

void SpCap_RightClick(frmchart& w, int clickType, int, int row) {
  if (clickType != 1 || row <= 0) return;
  Spread& cap = *w.SpCap;
  const QString ymd = Cap_Ymd(Trim(cap.GetText(row, 1)));
  const QString no = Trim(cap.GetText(row, 2));
  if (ymd.isEmpty() || no.isEmpty()) return;
  if (Msg_Box(QStringLiteral("과거화상을 지울까요?"), vbOKCancel | vbQuestion | vbDefaultButton2,
              QStringLiteral("과거화상삭제")) != vbOK)
    return;
  const QString chartNo = Trim(w.ChtMask[0]->Text());
  // The result is not needed: the list is cleared and read again either way, so a row whose
  // deletion failed shows up again.
  Capture_Delete(ymd + QStringLiteral("^") + chartNo + QStringLiteral("^") + no);
  cap.ClearRange(1, 1, cap.MaxRows(), cap.MaxCols(), true);
  Capture_List_Load(cap, chartNo);
  Yield();
  // the visit's stored pictures again, in list order; captures not yet stored stay after them
  Cap_Grid_Take(w);
  // stored 0 marks captures that exist in memory alone; they are moved aside because the set is
  // emptied and rebuilt from the files.
  std::vector<CapturePicture> unsaved;
  for (auto& pic : Capture_Set.pics)
    if (pic.stored == 0) unsaved.push_back(std::move(pic));
  Capture_Set.pics.clear();
  const QString date = Trim(w.ChtMask[1]->Text());
  for (int r = 1; r <= cap.MaxRows(); ++r) {
    if (Trim(cap.GetText(r, 1)).isEmpty() || Cap_Ymd(Trim(cap.GetText(r, 1))) != date) continue;
    const QImage img = Cap_Load(Cap_File(cap.GetText(r, 3)));
    if (img.isNull()) continue;
    Capture_Set.pics.push_back(CapturePicture{img, cap.GetText(r, 4), QString(), int(Val(cap.GetText(r, 2))),
                                              Trim(cap.GetText(r, 3)), img.cacheKey()});
  }
  for (auto& pic : unsaved) Capture_Set.pics.push_back(std::move(pic));
  Capture_Set.tabs = std::max<int>(Capture_Set.tabs, int(Capture_Set.pics.size()));
  Cap_Grid_Show(w);
  TabSpPic_Click(w, Capture_Set.tab);
}

void Capture_Save(frmchart& w, const QString& chartNo, const QString& date, int n, const QString& memo) {
  if (n < 1 || n > int(Capture_Set.pics.size())) return;  // a mark without a picture stores nothing
  CapturePicture& pic = Capture_Set.pics[size_t(n - 1)];
  // a new picture does not take the number of another stored picture of the set (after a deletion
  // the numbers of the set and of the store part)
  int number = n;
  // A new picture takes its place as its number unless that is taken. With stored numbers 1 and 3
  // at places 1 and 2, the new one at place 3 finds 3 taken and gets 4, the highest plus one;
  // otherwise its key would match the row of picture 3 and replace it.
  if (pic.stored == 0) {
    int top = 0;
    bool taken = false;
    for (const auto& o : Capture_Set.pics) {
      top = std::max(top, o.stored);
      taken = taken || (o.stored == n);
    }
    if (taken) number = top + 1;
  } else {
    // A stored picture keeps its number, so its key finds the same row again.
    number = pic.stored;
  }
  pic.memo = memo;
  // a picture nobody drew on since it was loaded or stored keeps its file: no new JPEG of it
  const bool unchanged = pic.stored > 0 && !pic.file.isEmpty() && pic.image.cacheKey() == pic.storedKey;
  QString file;
  const QString err = Capture_Store(chartNo, date, number, memo, pic.image, &file, unchanged ? pic.file : QString());
  if (!err.isEmpty()) {
    Msg_Box(err, vbExclamation, QStringLiteral("화상저장"));
    return;
  }
  // Set after success alone: after a failure the old values make the next save try again. Drawing
  // on a QImage changes its cacheKey, so while the key noted here still matches, the next save
  // writes only the memo.
  pic.file = file;
  pic.storedKey = pic.image.cacheKey();
  pic.stored = number;
  pic.mark = QString::number(number);
  w.SpPicMemo->SetText(2, n, pic.mark);
}


// ---------------------------------------------------------------------------------------------
// the past chart view

namespace {

// One row of the past view before it is written: caption is for column 9 in picture mode,
// textCaption for columns 5 and 9 in text mode.
struct CapPastRow {
  QString label, date, suffix, caption, textCaption, path, file;
  bool hasPath = true;
};

void Cap_PastRow(Spread& g, int r, const CapPastRow& p, bool textMode, bool col10, bool pictureCol9) {
  g.SetText(r, 1, p.label);
  g.SetText(r, 2, QStringLiteral("YES"));
  g.SetText(r, 3, p.date);
  g.SetText(r, 7, p.date);
  g.SetText(r, 4, QStringLiteral("C") + p.suffix);
  const QString c9 = QString(10, QLatin1Char(' ')) + p.path + QStringLiteral("^");
  if (textMode) {
    g.SetText(r, 5, p.textCaption);
    if (p.hasPath) {
      g.SetRow(r);
      g.SetCol(9);
      g.SetTypeHAlign(Spread::AlignLeft);
      g.SetText(r, 9, c9 + p.textCaption);
    }
    if (col10) g.SetText(r, 10, p.file);
    return;
  }
  // The type setters take no cell of their own, so SetRow and SetCol must point at it first. The
  // caller loads the picture into this cell afterwards.
  g.SetRow(r);
  g.SetCol(5);
  g.SetCellType(CellType::Picture);
  g.SetTypePictCenter(true);
  g.SetTypePictMaintainScale(true);
  g.SetTypePictStretch(true);
  if (col10) g.SetText(r, 10, p.file);
  if (pictureCol9) {
    g.SetRow(r);
    g.SetCol(9);
    g.SetTypeHAlign(Spread::AlignLeft);
    g.SetText(r, 9, c9 + p.caption);
  }
}

}  // namespace

// add supplies the next grid row and is called only when a picture is to be listed, so skipped
// ones leave no gaps. The three sources stand alone: one that is not set up or cannot be read does
// not hold back the next.
void PastChart_Pictures(Spread& g, const std::function<int()>& add, const QString& chartNo, const QString& jumin,
                        const QString& yyyymm, bool* todayAsked) {
  const bool textMode = Setting_PictureNameFirstOn();
  // Dates are compared as text in the form yyyyMMdd, so day 31 serves as the end of any month:
  // "202402" gives "20240201" to "20240231".
  const QString from = yyyymm + QStringLiteral("01"), to = yyyymm + QStringLiteral("31");
  // the stored pictures and drawings of the month (and today's, once per view)
  if (auto db = Database::Open(Cap_GraphDb(), Database::ReadOnly)) {
    QString sql = QStringLiteral("SELECT ymd, picno, picnm, picmm, tn3, Tt1, Tt2, code FROM capture WHERE code = ? AND "
                                 "((ymd >= ? AND ymd <= ?)");
    QVariantList args{Trim(chartNo), from, to};
    // The caller's flag lets today's pictures in with the first call only; with a null pointer
    // they are not asked for. As both date tests are in one query, a row of today inside the month
    // still comes once.
    const bool today = todayAsked && !*todayAsked;
    if (today) {
      sql += QStringLiteral(" OR ymd = ?");
      args << Clock_Today().toString(QStringLiteral("yyyyMMdd"));
      *todayAsked = true;
    }
    // Closes the bracket round both date tests; without it the OR would let in today's pictures of
    // other patients.
    sql += QStringLiteral(")");
    Query q(*db, sql);
    if (q.Ok()) {
      q.BindAll(args);
      const QString folder = Cap_Folder();
      while (q.Next()) {
        const QString ymd = Trim(q.Value(0).toString());
        const int picno = q.Value(1).toInt();
        const QString picnm = Trim(q.Value(2).toString());
        const int tn3 = q.Value(4).toInt();
        const QString t1 = Trim(q.Value(5).toString()), t2 = Trim(q.Value(6).toString());
        QString file;
        // tn3 decides the file name. With code 1234, day 20240305 and picno 2, a 9 gives
        // "1234.202403052"; an 8 with picnm "abc" gives "abc.002"; other values take picnm with
        // ".bmp" when it starts with B or X, else ".jpg".
        if (tn3 == 9) file = Trim(q.Value(7).toString()) + QStringLiteral(".") + ymd + QString::number(picno);
        else if (tn3 == 8) file = picnm + QStringLiteral(".") + Right(QStringLiteral("000") + QString::number(picno), 3);
        else
          file = picnm + (picnm.left(1).toUpper() == QLatin1String("B") || picnm.left(1).toUpper() == QLatin1String("X")
                              ? QStringLiteral(".bmp")
                              : QStringLiteral(".jpg"));
        CapPastRow p;
        p.label = QString::number(picno);
        p.date = ymd;
        p.suffix = Right(QStringLiteral("0") + QString::number(picno), 2);
        p.caption = QStringLiteral("Pict:") + (tn3 == 9 ? t1 + t2 : Trim(q.Value(3).toString()));
        p.textCaption = QStringLiteral("Pict:") + (tn3 == 9 ? t1 + QStringLiteral("|") + t2 : Trim(q.Value(3).toString()));
        p.path = folder + QStringLiteral("\\") + file;
        p.file = file;
        const int r = add();
        Cap_PastRow(g, r, p, textMode, true, true);
        if (!textMode && !PictureCell_Load(g, r, 5, p.path)) ChtSp_Picture_Put(g, 5, r, folder, file, false);
      }
    }
  }

  // the imaging program's pictures
  const QString imgFolder = Trim(Setup_Ary(253)), dbfFolder = Setting_VisionFolder();  // Vision 화상자료 디렉토리
  if (!imgFolder.isEmpty() && !dbfFolder.isEmpty()) {
    QString number = Trim(chartNo);
    bool known = true;
    // a damaged index of the imaging program is told and not read: its rows would be guesses
    auto read = [](const QString& file) {
      QString damage;
      auto t = Dbf_Read(file, &damage);
      if (!damage.isEmpty())
        Msg_Box(file + QStringLiteral(" 파일이 손상되어 읽지 않았습니다: ") + damage + QStringLiteral("."), vbExclamation,
                QStringLiteral("화상자료"));
      return t;
    };
    // With this setting the chart number comes from savedtl.dbf by the resident number. A patient
    // without one, or not found there, gets no pictures from this source; the suite's own chart
    // number is not tried instead, as it may be another patient's there.
    if (Setup_Yes(Setup_Ary(257))) {  // Vision 주민번호로 찾기
      number.clear();
      known = false;
      if (!Trim(jumin).isEmpty()) {
        if (auto saved = read(dbfFolder + QStringLiteral("\\savedtl.dbf"))) {
          for (const auto& row : saved->rows)
            if (row.value(QStringLiteral("qel_idno")) == Trim(jumin)) {
              number = row.value(QStringLiteral("chartno"));
              known = true;
              break;
            }
        }
      }
    }
    std::optional<DbfTable> img;
    if (known) img = read(dbfFolder + QStringLiteral("\\imgdtl.dbf"));
    if (img) {
      std::vector<const QHash<QString, QString>*> rows;
      for (const auto& row : img->rows) {
        const QString d = row.value(QStringLiteral("savedate")).left(8);
        if (row.value(QStringLiteral("chartno")) == Trim(number) && d >= from && d <= to) rows.push_back(&row);
      }
      // Newest first by the whole savedate, not just its day; at the same savedate the higher
      // imgname comes first.
      std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
        const QString da = a->value(QStringLiteral("savedate")), db = b->value(QStringLiteral("savedate"));
        if (da != db) return da > db;
        return a->value(QStringLiteral("imgname")) > b->value(QStringLiteral("imgname"));
      });
      for (const auto* row : rows) {
        const QString name = row->value(QStringLiteral("imgname"));
        QString found;
        if (QFileInfo::exists(Path_Local(imgFolder + QStringLiteral("\\") + name))) {
          found = imgFolder;
        } else {
          const QString p = Capture_OlderFolder_Find(imgFolder, name);
          // Takes the name and its backslash off again: "D:\Img2\a.001" less 5 and 1 characters is
          // "D:\Img2".
          if (!p.isEmpty()) found = p.left(p.size() - name.size() - 1);
        }
        if (found.isEmpty()) continue;
        CapPastRow p;
        p.label = Right(name, 3);
        p.date = row->value(QStringLiteral("savedate")).left(8);
        p.suffix = Right(name, 3);
        p.caption = p.textCaption = QStringLiteral("Pict:") + name + QStringLiteral(" | ") +
                                    row->value(QStringLiteral("category")) + QStringLiteral("-") +
                                    row->value(QStringLiteral("comment"));
        p.path = found + QStringLiteral("\\") + name;
        const int r = add();
        Cap_PastRow(g, r, p, textMode, false, false);
        if (!textMode) PictureCell_Load(g, r, 5, p.path);
      }
    }
  }

  // the X-ray folders of the patient
  const QString base = Trim(Setup_Ary(256));  // XRAY 화상자료 디렉토리
  if (!base.isEmpty()) {
    const QString chart = Trim(chartNo);
    const QDir root(Path_Local(base));
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString up = sub.toUpper();
      const qsizetype x = up.indexOf(QLatin1Char('X'));
      // The part before the first X must be the whole chart number: for chart 123, "123X1" fits
      // and "1234X1" does not. An empty chart number would match folders that begin with X, so it
      // is ruled out.
      if (x < 0 || up.left(x) != chart.toUpper() || chart.isEmpty()) continue;
      Yield();
      for (const QString& f : QDir(root.filePath(sub)).entryList(QDir::Files, QDir::Name)) {
        // The name must reach the year at places 6 and 7, counted from 0, and its last character
        // must sort after "9", as a letter does; that character becomes the label.
        if (f.size() < 8 || f.back() <= QLatin1Char('9')) continue;
        // two-digit years: below 80 are of the 2000s
        const int yy = f.mid(6, 2).toInt();
        // The name holds month and day before the year: "ab030524A" gives "20", "24" and "0305",
        // so "20240305".
        const QString date = (yy < 80 ? QStringLiteral("20") : QStringLiteral("19")) + f.mid(6, 2) + f.mid(2, 4);
        if (date < from || date > to) continue;
        CapPastRow p;
        p.label = f.right(1).toUpper();
        p.date = date;
        p.suffix = f.right(1);
        p.caption = p.textCaption = QStringLiteral("Xray");
        p.path = base + QStringLiteral("\\") + sub + QStringLiteral("\\") + f;
        const int r = add();
        Cap_PastRow(g, r, p, textMode, false, false);
        if (!textMode) PictureCell_Load(g, r, 5, p.path);  // a file Qt cannot read leaves the cell empty
      }
    }
  }
}

}  // namespace qel
