/*
 * Turns mouse strokes and typed labels into a bitmap, and keeps a patient's drawings as bitmap
 * files paired with rows of table capture. Mouse and key events arrive through an event filter,
 * are painted into the image Pad, and Pad is then copied to Picture1. Saving passes Pad to
 * Sketch_Store; saving and deleting both reload the list, which refills SmallPicSp and previews
 * its last row. The active row of that grid and count_ are shared by the preview, the spin buttons
 * and the deletion, so they have to be changed together.
 */
#include "chart/sketch_pad.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "chart/capture.h"
#include "chart/chart_small.h"
#include "chart/frmchart.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Twips per pixel at 96 dots per inch: the pad's 3195 by 2295 twips become 213 by 153 pixels.
constexpr int kPadTwips = 15;

// A control placed in twips.
void Pad_Place(QWidget* c, int left, int top, int width, int height) {
  c->setGeometry(left / kPadTwips, top / kPadTwips, width / kPadTwips, height / kPadTwips);
}
const QColor kPadInk(0, 0, 0xFF);  // the pad's fore colour

QString Pad_GraphDb() { return Setting_GraphChartDb() + QStringLiteral(".mdb"); }

// Reads up to nine digits after the first letter, so "B000000041" gives "B000000042". Digits that
// cannot be read count as 0 and give "B000000001".
QString Pad_NextName(const QString& last) {
  const qint64 n = Trim(last).mid(1, 9).toLongLong() + 1;
  return QStringLiteral("B") + QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

// Has the size Picture1 is given, so mouse positions are used on the image without scaling.
QImage Pad_Blank() {
  QImage img(3195 / kPadTwips, 2295 / kPadTwips, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace

// Returns the path in the settings' form, with a backslash; callers pass it through Path_Local
// before opening it.
QString Sketch_File_Find(const QString& file) {
  const QString path = Setting_ChartPictureFolder() + QStringLiteral("\\") + file;
  if (QFileInfo::exists(Path_Local(path))) return path;
  return Capture_OlderFolder_Find(Setting_ChartPictureFolder(), file);
}

// The order is lock, name and number, bitmap, row, commit. The bitmap is written before the
// commit, so a failed write leaves no row pointing at a missing picture.
QString Sketch_Store(const QString& chartNo, const QString& date, const QImage& pad, QString* nameOut, int* numberOut) {
  const QString folder = Setting_ChartPictureFolder(), chart = Trim(chartNo), ymd = Trim(date);
  const QFileInfo dir(Path_Local(folder));
  // Checked before the database is opened, so an unusable folder never takes the write lock.
  if (folder.isEmpty() || !dir.isDir() || !dir.isWritable())
    return QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 가 없거나 쓸 수 없어 그림을 저장하지 않았습니다.");
  DbError err;
  auto failed = [&](const QString& text) {
    return QStringLiteral("그림을 저장하지 못했습니다. (") + Setting_GraphChartDb() + QStringLiteral(")\r\n") + text;
  };
  auto db = Database::Open(Pad_GraphDb(), Database::ReadWrite, &err);
  if (!db) return failed(err.text);
  // the name and the number are drawn from the highest stored ones under the write lock, so two
  // workstations saving at once do not take the same
  if (!db->Begin(&err)) return failed(err.text);
  // The digits are zero-padded to a fixed width, so the highest name as text is also the highest
  // number. Names run over the whole table, while picno below runs within one chart number and
  // date.
  const QVariant last = db->Scalar(QStringLiteral("SELECT max(trim(picnm)) FROM capture WHERE tn1 = 9 AND "
                                                  "substr(trim(picnm), 1, 1) = 'B'"),
                                   {}, &err);
  // Skipped when the first query failed, so err still holds that first error for the check below.
  const QVariant top = err.Failed() ? QVariant()
                                    : db->Scalar(QStringLiteral("SELECT max(picno) FROM capture WHERE trim(code) = ? AND "
                                                                "trim(YMD) = ? AND tn1 = 9 AND "
                                                                "substr(trim(picnm), 1, 1) = 'B'"),
                                                 {chart, ymd}, &err);
  if (err.Failed()) {
    db->Rollback();
    return failed(err.text);
  }
  // With no drawing stored, max gives null: the name starts at "B000000001" and the number at 1. A
  // highest number of 3 gives 4.
  QString name = last.isNull() || Trim(last.toString()).isEmpty() ? QStringLiteral("B000000001")
                                                                   : Pad_NextName(last.toString());
  const int number = top.isNull() ? 1 : top.toInt() + 1;
  // a file of that name left by a failed save elsewhere is not overwritten: the next name is taken
  QFile file;
  // NewOnly refuses an existing file. Only that refusal moves on to the next name; a failure with
  // no such file present ends the save at once, and the count of tries bounds the search.
  for (int tries = 0;; ++tries) {
    file.setFileName(Path_Local(folder + QStringLiteral("\\") + name + QStringLiteral(".bmp")));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
    if (!file.exists() || tries > 10000) {
      db->Rollback();
      return QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 에 그림 파일을 만들 수 없습니다.");
    }
    name = Pad_NextName(name);
  }
  QImageWriter writer(&file, "bmp");
  const bool written = writer.write(pad.convertToFormat(QImage::Format_RGB32));
  file.close();
  // Used only after this call has created the file itself, so it never removes another save's
  // bitmap. It hands the text back so that a failing step can undo and return in one statement.
  auto drop = [&](const QString& text) {
    db->Rollback();
    QFile::remove(file.fileName());
    return text;
  };
  if (!written)
    return drop(QStringLiteral("화상 디렉토리 '") + folder + QStringLiteral("' 에 그림 파일을 쓸 수 없습니다."));
  // For chart 1234 and drawing number 2 the key ends in "_1234_2", after the visit date.
  const QString key = ymd + QStringLiteral("_") + chart + QStringLiteral("_") + QString::number(number);
  // The number was drawn only from rows with tn1 9 and a "B" name, so a row outside that set can
  // already hold this key. It is then rewritten, and no second row with the key is added.
  const QVariant rowid = db->Scalar(QStringLiteral("SELECT rowid FROM capture WHERE Key = ?"), {key}, &err);
  bool ok = !err.Failed();
  if (ok && rowid.isNull())
    ok = db->Exec(QStringLiteral("INSERT INTO capture (Key, code, YMD, picno, picnm, picmm, tn1) "
                                 "VALUES (?, ?, ?, ?, ?, ' ', 9)"),
                  {key, chart, ymd, int16_t(number), name}, &err);
  else if (ok)
    ok = db->Exec(QStringLiteral("UPDATE capture SET code = ?, YMD = ?, picno = ?, picnm = ? WHERE rowid = ?"),
                  {chart, ymd, int16_t(number), name, rowid}, &err);
  if (ok) ok = db->Commit(&err);
  // A failed commit also removes the bitmap, as a failed insert or update does.
  if (!ok) return drop(failed(err.text));
  // The outputs are filled only on success; after an error message the caller's values are
  // unchanged.
  if (nameOut) *nameOut = name;
  if (numberOut) *numberOut = number;
  return {};
}

// ---------------------------------------------------------------------------------------------

SketchPad* SketchPad_Of(frmchart& w) { return w.findChild<SketchPad*>(QStringLiteral("SketchPad")); }

// Can be called again for the same window: an existing pad is found by its object name and kept.
// The window is the parent and deletes the pad.
void SketchPad_Install(frmchart& w) {
  if (!SketchPad_Of(w)) new SketchPad(w);
}

SketchPad::SketchPad(frmchart& w) : QObject(&w), w_(w) {
  // SketchPad_Of searches for this name; without it each install would add another pad.
  setObjectName(QStringLiteral("SketchPad"));
  // above the waiting list of the side tab
  QWidget* page = w.ChtTab[4]->widget(0);
  Picture1 = w.Picture1;
  Picture2 = w.Picture2;
  // Qt hides a widget when its parent changes, so the loop at the end of the constructor has to
  // set the visibility again.
  Picture1->setParent(page);
  Picture2->setParent(page);
  w.SPicCombo->setParent(page);
  Pad_Place(w.SPicCombo, 60, 660, 1905, 300);
  SSCommand8 = new QPushButton(QStringLiteral("저장"), page);
  SSCommand8->setObjectName(QStringLiteral("SSCommand8"));
  Pad_Place(SSCommand8, 1995, 660, 720, 300);
  SSPanel3 = new QLabel(QStringLiteral("0"), page);
  SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
  SSPanel3->setFrameShape(QFrame::Panel);
  SSPanel3->setFrameShadow(QFrame::Sunken);
  SSPanel3->setAlignment(Qt::AlignCenter);
  Pad_Place(SSPanel3, 2745, 660, 510, 300);
  Pad_Place(Picture1, 60, 990, 3195, 2295);
  Pad_Place(Picture2, 60, 3315, 3195, 2295);
  // A QLabel has no signals for presses, strokes or double clicks, so the filter catches them.
  // Mouse tracking stays off, so moves arrive only while a button is held.
  for (QLabel* l : {Picture1, Picture2}) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    l->installEventFilter(this);
  }
  Picture1->setCursor(Qt::CrossCursor);
  // A child of Picture1, so the point of a right click can be used directly as the box's position.
  Text2 = new QLineEdit(Picture1);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(0, 0, 120, 20);
  Text2->hide();
  Text2->installEventFilter(this);
  Label1 = new QLabel(Picture2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(2, 2, 120, 16);
  auto* spin = new QWidget(Picture2);
  spin->setObjectName(QStringLiteral("SpinButton1"));
  // Counted from Picture2's width, so Picture2 must already be placed.
  spin->setGeometry(Picture2->width() - 20, 2, 18, 36);
  SpinUp = new QToolButton(spin);
  SpinUp->setObjectName(QStringLiteral("SpinButton1Up"));
  SpinUp->setArrowType(Qt::UpArrow);
  SpinUp->setGeometry(0, 0, 18, 18);
  SpinDown = new QToolButton(spin);
  SpinDown->setObjectName(QStringLiteral("SpinButton1Down"));
  SpinDown->setArrowType(Qt::DownArrow);
  SpinDown->setGeometry(0, 18, 18, 18);
  // the list of drawings is not shown
  if (auto* v = w.findChild<QWidget*>(QStringLiteral("SmallPicSp"))) v->hide();
  connect(SSCommand8, &QPushButton::clicked, this, [this] { SSCommand8_Click(); });
  connect(SpinUp, &QToolButton::clicked, this, [this] { SpinButton1_SpinUp(); });
  connect(SpinDown, &QToolButton::clicked, this, [this] { SpinButton1_SpinDown(); });
  // activated is emitted for a user's choice only, not for setCurrentIndex; Clear therefore calls
  // SPicCombo_Click itself.
  connect(w.SPicCombo, &QComboBox::activated, this, [this](int) { SPicCombo_Click(); });
  // Column 1 holds the key, 2 the file name, 3 the date and number shown as the caption.
  w.SmallPicSp->SetMaxCols(3);
  Pad = Pad_Blank();
  Pad_Show();
  const bool on = Setting_ChartSmallPicturesOn();
  for (QWidget* c : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture2),
                     static_cast<QWidget*>(w.SPicCombo), static_cast<QWidget*>(SSCommand8),
                     static_cast<QWidget*>(SSPanel3)})
    c->setVisible(on);
}

// The label holds its own copy of the picture, so this has to follow every change to Pad or the
// screen stays behind.
void SketchPad::Pad_Show() { Picture1->setPixmap(QPixmap::fromImage(Pad)); }

// Starts from a blank image, so strokes and labels already on the pad are lost. A photo of 426 by
// 459 becomes 142 by 153, with white to its right.
void SketchPad::Pad_Put(const QImage& img) {
  // the picture at the pad's top left; a larger one (a photo) is shrunk to fit
  QImage pad = Pad_Blank();
  QPainter p(&pad);
  const QImage fit = img.width() > pad.width() || img.height() > pad.height()
                         ? img.scaled(pad.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : img;
  p.drawImage(0, 0, fit);
  p.end();
  Pad = pad;
  Pad_Show();
}

// A left press only sets the start of a stroke; nothing is painted until the mouse moves. A right
// press sets the place of the label and opens the box there.
void SketchPad::Pad_Press(Qt::MouseButton button, QPoint at) {
  if (button == Qt::LeftButton) {
    Sketch_Last = at;
  } else if (button == Qt::RightButton) {
    Sketch_Last = at;
    Text2->move(at);
    Text2->show();
    Yield();
    Text2->setFocus();
  }
}

// Each move paints one segment from the last point: a press at (10,10) and moves to (12,15) and
// (20,18) give two joined lines. The round caps close the joints between them.
void SketchPad::Pad_Move(Qt::MouseButtons buttons, QPoint at) {
  if (!(buttons & Qt::LeftButton)) return;
  QPainter p(&Pad);
  p.setPen(QPen(kPadInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(Sketch_Last, at);
  p.end();
  Sketch_Last = at;
  Pad_Show();
}

// The box is hidden first, so Enter on an empty box simply closes it. The text is painted into Pad
// and becomes part of the saved bitmap.
void SketchPad::Text2_Enter() {
  Text2->hide();
  Yield();
  const QString text = Trim(Text2->text());
  if (text.isEmpty()) return;
  QPainter p(&Pad);
  QFont f(QStringLiteral("굴림체"));
  f.setPointSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kPadInk);
  // The oversized rectangle leaves only the image's own edge to cut off a long label.
  p.drawText(QRect(Sketch_Last, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop, text);
  p.end();
  Pad_Show();
}

// The name chosen is the bitmap's file name without ".bmp". When the file is missing or unreadable
// the pad keeps what it shows.
void SketchPad::SPicCombo_Click() {
  const QString name = Trim(w_.SPicCombo->currentText());
  if (name.isEmpty() || Setting_ChartPictureFolder().isEmpty()) return;
  const QString path = Setting_ChartPictureFolder() + QStringLiteral("\\") + name + QStringLiteral(".bmp");
  if (!QFileInfo::exists(Path_Local(path))) return;
  const QImage img(Path_Local(path));
  if (!img.isNull()) Pad_Put(img);
}

void SketchPad::SSCommand8_Click() {
  const QString date = Trim(w_.ChtMask[1]->Text()), chartNo = Trim(w_.ChtMask[0]->Text());
  if (date.isEmpty() || chartNo.isEmpty() || Trim(w_.Text1->text()).isEmpty()) return;
  // Every press stores a further drawing under a new name; an earlier one is not replaced.
  const QString err = Sketch_Store(chartNo, date, Pad);
  if (!err.isEmpty()) Msg_Box(err, vbExclamation, QStringLiteral("그림저장"));
  // Reloaded with the pad kept, so the user can go on drawing on the same picture, and after a
  // failed save nothing drawn is lost.
  Drawing_List_Load(true);
}

int SketchPad::Count() const { return count_; }

// Makes the row active, which is what the spin buttons and the deletion work from. Rows count from
// 1. When the file is missing the preview is empty but the caption still appears, so the row can
// still be chosen and deleted.
void SketchPad::Preview_Row(int row) {
  Spread& g = *w_.SmallPicSp;
  g.SetActiveCell(row, 1);
  const QString path = Sketch_File_Find(Trim(g.GetText(row, 2)));
  Preview = path.isEmpty() ? QImage() : QImage(Path_Local(path));
  if (Preview.isNull()) Picture2->clear();
  else Picture2->setPixmap(QPixmap::fromImage(Preview));
  Label1->setText(Trim(g.GetText(row, 3)));
}

// Lists the drawings of all the patient's visits, oldest first, so the last row is the newest.
// Without keepPad the newest one is also put on the pad, ready to be drawn on further.
void SketchPad::Drawing_List_Load(bool keepPad) {
  Spread& g = *w_.SmallPicSp;
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(100);
  g.SetMaxCols(3);
  g.SetActiveCell(1, 1);
  // Zeroed before the early returns, so after one of them the spin buttons and the deletion do
  // nothing.
  count_ = 0;
  const QString date = Trim(w_.ChtMask[1]->Text()), chartNo = Trim(w_.ChtMask[0]->Text());
  if (date.isEmpty() || chartNo.isEmpty() || Trim(w_.Text1->text()).isEmpty()) return;
  DbError err;
  // Declared before the query, so the query is destroyed before the connection it uses.
  auto db = Database::Open(Pad_GraphDb(), Database::ReadOnly, &err);
  std::unique_ptr<Query> q;
  if (db) {
    q = std::make_unique<Query>(*db, QStringLiteral("SELECT Key, picnm, YMD, picno FROM capture WHERE trim(code) = ? "
                                                    "AND tn1 = 9 ORDER BY YMD, picno"));
    if (!q->Ok()) err = q->Error();
  }
  if (!db || !q->Ok()) {
    Msg_Box(QStringLiteral("Capture Database 확인 ") + err.text);
    return;
  }
  q->Bind(1, chartNo);
  int n = 0;
  while (q->Next()) {
    ++n;
    if (n > g.MaxRows()) g.SetMaxRows(n);
    g.SetText(n, 1, Trim(q->Value(0).toString()));
    g.SetText(n, 2, Trim(q->Value(1).toString()) + QStringLiteral(".bmp"));
    g.SetText(n, 3, Trim(q->Value(2).toString()) + QStringLiteral(" ") + QString::number(q->Value(3).toInt()));
  }
  count_ = n;
  if (n > 0) {
    Preview_Row(n);
    if (!keepPad && !Preview.isNull()) Pad_Put(Preview);
  }
  g.SetMaxRows(n);
  SSPanel3->setText(QString::number(n));
  // Runs after the drawing was put on the pad, so a photo that is found replaces it. Chart 1234
  // has its photo in "1234.000".
  if (!keepPad && Setup_Yes(Setup_Ary(378))) {  // 환자사진사용
    const QString photo = Sketch_File_Find(chartNo + QStringLiteral(".000"));
    if (!photo.isEmpty()) {
      const QImage img(Path_Local(photo));
      if (!img.isNull()) Pad_Put(img);
    }
  }
}

void SketchPad::SpinButton1_SpinUp() {
  const int r = w_.SmallPicSp->ActiveRow();
  // The count is tested as well, because the grid may have an active row while no drawing is
  // listed.
  if (count_ == 0 || r <= 1) return;
  Preview_Row(r - 1);
}

void SketchPad::SpinButton1_SpinDown() {
  const int r = w_.SmallPicSp->ActiveRow();
  if (count_ == 0 || r >= count_) return;
  Preview_Row(r + 1);
}

void SketchPad::Picture2_DblClick() {
  if (count_ == 0) return;
  Spread& g = *w_.SmallPicSp;
  const int r = g.ActiveRow();
  const QString key = Trim(g.GetText(r, 1)), file = Trim(g.GetText(r, 2));
  // The second button, No, is the default, so a stray Enter deletes nothing.
  if (Msg_Box(QStringLiteral("그림자료를 지웁니다."), vbYesNo | vbQuestion | vbDefaultButton2,
              QStringLiteral("그림삭제")) != vbYes)
    return;
  DbError err;
  auto db = Database::Open(Pad_GraphDb(), Database::ReadWrite, &err);
  bool ok = db && db->Begin(&err);
  // The test on tn1 keeps rows of other kinds in the same table from being deleted.
  ok = ok && db->Exec(QStringLiteral("DELETE FROM capture WHERE trim(Key) = ? AND tn1 = 9"), {key}, &err);
  // Zero when the row was already gone, for instance deleted at another workstation; the file is
  // then left alone.
  const int gone = ok ? db->Changes() : 0;
  ok = ok && db->Commit(&err);
  if (!ok) {
    if (db) db->Rollback();
    Msg_Box(QStringLiteral("Capture Database 확인 ") + err.text);
    return;
  }
  // the file goes only with its row; one found only in an older numbered folder stays there
  if (gone > 0 && !file.isEmpty()) QFile::remove(Path_Local(Setting_ChartPictureFolder() + QStringLiteral("\\") + file));
  // Releases the write connection before the reload opens the same database for reading.
  db.reset();
  Drawing_List_Load(true);
}

void SketchPad::Clear() {
  // The setting is read again here, so a change to it takes effect with the next patient.
  const bool on = Setting_ChartSmallPicturesOn();
  for (QWidget* c : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture2),
                     static_cast<QWidget*>(w_.SPicCombo), static_cast<QWidget*>(SSCommand8),
                     static_cast<QWidget*>(SSPanel3)})
    c->setVisible(on);
  // Blanked before the template is loaded, because SPicCombo_Click leaves the pad alone when there
  // is no template file. The last patient's drawing then cannot remain, and Pad_Show below makes
  // the blank visible.
  Pad = Pad_Blank();
  if (w_.SPicCombo->count() > 0) {
    w_.SPicCombo->setCurrentIndex(0);
    SPicCombo_Click();
  }
  Pad_Show();
  Preview = QImage();
  Picture2->clear();
  Label1->clear();
  Text2->hide();
  count_ = 0;
  Spread& g = *w_.SmallPicSp;
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  SSPanel3->setText(QStringLiteral("0"));
}

// Returning true ends the event here; whatever is not handled goes on to the base class and the
// widget.
bool SketchPad::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == Picture1 && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove)) {
    auto* m = static_cast<QMouseEvent*>(event);
    // A press reports its one button, but a move reports none in button(), so the set of held
    // buttons is passed instead.
    if (t == QEvent::MouseButtonPress) Pad_Press(m->button(), m->position().toPoint());
    else Pad_Move(m->buttons(), m->position().toPoint());
    return true;
  }
  if (watched == Picture2 && t == QEvent::MouseButtonDblClick) {
    Picture2_DblClick();
    return true;
  }
  if (watched == Text2) {
    if (t == QEvent::FocusIn) {
      // Delayed until the focus event is finished, since the line edit's own handling runs after
      // this filter and could change the selection. With Text2 as context the call is dropped if
      // the box is destroyed first.
      QTimer::singleShot(0, Text2, [box = Text2] { box->setSelection(0, int(Trim(box->text()).size())); });
    } else if (t == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      // Key_Return is the main keyboard's key and Key_Enter the keypad's; both finish the label.
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Text2_Enter();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qel
