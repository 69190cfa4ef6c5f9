// The special co-payment code dialogs of the visit save (caption "본인일부부담금산정특례 관련
// 특정기호를 입력하세요"): FrmSpNum for the V codes, FrmSpNumF for the F codes. The chosen code is left
// upper-cased and trimmed in Sel_Code; the caller empties Sel_Code first, so an empty Sel_Code
// after closing means no choice. The code lists are read from a file the clinic may replace
// ("c:\qel\db\ini\SpNumV.txt", "c:\qel\db\ini\SpNumF.txt": one row a line, fields separated by
// tabs, UTF-8, "#" lines ignored); without the file the shipped rows stand.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// One row of a code list: code, wording, first and last date (V list only).
struct SpNumRow {
  QString code, text, from, to;
};

// The shipped rows: 169 V-code rows, 3 F-code rows.
const std::vector<SpNumRow>& SpNum_DefaultV();
const std::vector<SpNumRow>& SpNum_DefaultF();
// The rows of a list: the clinic's file when it holds rows, else the shipped rows.
std::vector<SpNumRow> SpNum_Rows(bool fCodes);
QString SpNum_File(bool fCodes);
// A short typed code completed: 1 to 3 characters get "V00", "V0", "V" (or "F..") in front;
// upper-cased.
QString SpNum_Complete(const QString& text, QChar letter);

class FrmSpNum : public QDialog {
  Q_OBJECT

 public:
  // fCodes: the F-code dialog FrmSpNumF.
  explicit FrmSpNum(QWidget* parent = nullptr, bool fCodes = false);
  ~FrmSpNum() override;

  // The list row shown first and current (V dialog; 0 or less: the list keeps its position).
  int startRow = 0;

  Spread* sp1 = nullptr;
  SpreadView* sp1View = nullptr;
  QLabel* caption = nullptr;
  QLineEdit* Text1 = nullptr;
  std::array<QPushButton*, 2> Command1{};

  void Form_Activate();
  void sp1_Click(int col, int row);
  void sp1_DblClick(int col, int row);
  void sp1_Enter();
  // Enter in the text box: completes and upper-cases the code, the focus goes to "확인".
  void Text1_Enter();
  void Command1_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool fCodes_;
};

}  // namespace qel
