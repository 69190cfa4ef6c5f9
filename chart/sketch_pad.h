// The sketch pad of the chart's side tab (setting 209 "YES"): a template drawing (settings 221 to
// 230) drawn on and labelled with the mouse, saved as a drawing of the visit (a row of table capture
// with tn1 9 and a bitmap "B" + nine digits in the picture folder), and the patient's drawings
// previewed one at a time, browsed and deleted.
#pragma once
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace qel {

class frmchart;

// Stores a drawing of the visit: the next "B" name after the store's highest and the next drawing
// number of the patient's visit date are taken inside the write transaction, the bitmap is created
// as a new file (never over another), and the file is removed again when the row cannot be written.
// Empty when stored, else a Korean message; *name and *number receive what was used.
QString Sketch_Store(const QString& chartNo, const QString& date, const QImage& pad, QString* name = nullptr,
                     int* number = nullptr);
// The drawing's file in the picture folder or, when not there, in its older numbered folders; ""
// when none is found.
QString Sketch_File_Find(const QString& file);

class SketchPad : public QObject {
  Q_OBJECT

 public:
  explicit SketchPad(frmchart& w);

  QImage Pad;              // the pad's persistent image
  QPoint Sketch_Last;      // the last point of a stroke, the place of a typed label
  QLabel* Picture1 = nullptr;
  QLabel* Picture2 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* SSCommand8 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* SSPanel3 = nullptr;
  QToolButton* SpinUp = nullptr;
  QToolButton* SpinDown = nullptr;
  QImage Preview;          // the drawing the preview shows (null: empty)

  void Pad_Press(Qt::MouseButton button, QPoint at);
  void Pad_Move(Qt::MouseButtons buttons, QPoint at);
  void Text2_Enter();
  void SPicCombo_Click();
  void SSCommand8_Click();
  void Drawing_List_Load(bool keepPad);
  void SpinButton1_SpinUp();
  void SpinButton1_SpinDown();
  void Picture2_DblClick();
  // The chart cleared for the next patient: the first template on the pad, the preview empty.
  void Clear();
  // The drawings listed (rows of SmallPicSp).
  int Count() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pad_Put(const QImage& img);
  void Pad_Show();
  void Preview_Row(int row);

  frmchart& w_;
  int count_ = 0;
};

SketchPad* SketchPad_Of(frmchart& w);
void SketchPad_Install(frmchart& w);

}  // namespace qel
