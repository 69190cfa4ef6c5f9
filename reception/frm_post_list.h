// frmPostList ("Qel_Post_Search"): looks up postal codes and addresses in table post of the postal
// database (setting 20) and hands the chosen code (six characters without "-") and address back in
// Sel_Code and Sel_Name. The caller fills Sel_Code with (part of) a code or Sel_Name with a piece of
// address and shows it modally.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// The code search (codes beginning with the text) or the address search (addresses containing it)
// into the grid: cleared to 10 rows, then one row per postal code in code order, the code shown as
// "135-080". The text reaches the query as a bound value. progress, when given, counts the rows.
// Returns the number of rows; 0 also when the postal database cannot be read.
int PostList_Search(Spread& grid, bool byCode, const QString& text, QProgressBar* progress = nullptr);

// The code of a grid row as it is handed back: characters 1-3 and 5-7 ("135-080" -> "135080").
QString PostList_Code(const QString& shown);

class frmPostList : public QDialog {
  Q_OBJECT

 public:
  explicit frmPostList(QWidget* parent = nullptr);

  QLineEdit* MaskEdBox2 = nullptr;  // code
  QLineEdit* Text2 = nullptr;       // address
  Spread* vaSpread6 = nullptr;
  SpreadView* vaSpread6View = nullptr;
  QLabel* HeadPanel = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Exit"

  void Form_Activate();
  void MaskEdBox2_KeyDown(int keyCode);
  void Text2_KeyDown(int keyCode);
  void vaSpread6_DblClick(int row);
  void vaSpread6_Enter();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pick(int row);
  bool activated_ = false;
};

}  // namespace qel
