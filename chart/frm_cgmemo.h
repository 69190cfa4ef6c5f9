// The claim-memo window frmCgmemo ("청구메모 입력"): the statement-memo and symptom lines of the visit
// open in the chart, edited as texts and written back into the chart's order grid, and the visit's
// specific details (chart/visit_details). Shown modally over the chart window; the memo tabs write no
// database themselves.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QFrame;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace qel {

class AskMemoTab;
class Spread;
class SpreadView;
class frmchart;

// Tabs of the window.
namespace CgTab {
inline constexpr int Memo = 0, Symptom = 1, Details = 2;
}

// The statement-memo user code of setting 446, trimmed ("" when none is registered).
QString CgMemo_UserCode();
// Whether an order-grid row belongs to the tab: the claim memo by its code (letter case aside, no
// blanks allowed around it), the symptoms by an empty code with a text.
bool CgMemo_RowIsOfTab(const Spread& grid, int row, int tab, const QString& userCode);
// The tab's lines as they stand in the order grid (claim memo from row 1, symptoms from row 2),
// joined with CR LF; the claim memo is empty while no user code is registered.
QString CgMemo_ReadText(const Spread& grid, int tab, const QString& userCode);
// The text cut into the rows it takes: lines at CR LF, each line in pieces of at most 26 display
// bytes (a double-byte character never split), pieces of blanks dropped, each trimmed.
QStringList CgMemo_Pieces(const QString& text);
// Replaces the tab's rows of the order grid by the text: the old rows removed (the rows below move
// up), the pieces written after the last used row, each given the code and an Enter (enter(row),
// the order entry's handling of a new line) before its text. False and the grid unchanged when the
// pieces need more rows than the grid has left. *nextRow: the row after the last one written.
bool CgMemo_WriteBack(Spread& grid, int tab, const QString& text, const QString& userCode,
                      const std::function<void(int row)>& enter, int* nextRow = nullptr);

class frmCgmemo : public QDialog {
  Q_OBJECT

 public:
  explicit frmCgmemo(frmchart& chart, QWidget* parent = nullptr);
  ~frmCgmemo() override;

  // Set by the caller before the window is shown.
  QString MemoCode;
  QString MemoDate;

  std::array<QLabel*, 3> Pan{};
  std::array<QFrame*, 3> Panbody{};
  std::array<QPlainTextEdit*, 3> txtCgmemo{};
  std::array<QPushButton*, 4> Command1{};
  std::array<QPushButton*, 4> Command_AskMemo{};
  Spread* Sp_AskMemo = nullptr;
  SpreadView* Sp_AskMemoView = nullptr;
  Spread* Sp_AskMemoList = nullptr;
  SpreadView* Sp_AskMemoListView = nullptr;
  QMenu* mnu1_menu = nullptr;
  std::array<QAction*, 3> mnu1{};

  // The specific-detail tab on the two grids.
  std::unique_ptr<AskMemoTab> Details;
  int Current_Tab() const { return tab_; }

  void Form_Load();
  void Form_Activate();
  void Pan_Click(int index);
  void Command1_Click(int index);
  void Command_AskMemo_Click(int index);
  void mnu1_Click(int index);
  void Form_Resize();
  void Form_Unload();
  // Insert saves the specific detail and Esc closes, whichever tab is shown; true when used.
  bool Form_KeyDown(int keyCode, int shift);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Place(QWidget* w, int left, int top, int width, int height);
  void Item_Changed(int col, int row);

  frmchart& chart_;
  int tab_ = 0;
  bool activated_ = false;
  bool unloaded_ = false;
  QColor selBack_, unselFore_, unselBack_;
};

// Opens the window modally over the chart with a specific-detail code and date (both may be empty).
void frmCgmemo_Show(frmchart& chart, const QString& memoCode = QString(), const QString& memoDate = QString());
// A right click on the chart's information panel ChtPan(17) opens the window (with the colour box
// not ticked and a patient open).
void CgMemo_Install(frmchart& chart);

}  // namespace qel
