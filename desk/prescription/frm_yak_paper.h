// frmYakPaper ("약봉투 출력"): the medicine envelope of a visit printed line by line on the printer of
// the first parallel port, the patient's name, chart number, date and the precaution lines of the
// visit's orders each at the line and column the workstation keeps in c:\qel\YakPaper.ini.
#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// The nine numbers of the layout (YakMask(0) to (8)) and the double width (Check1).
struct YakLayout {
  // lines per envelope; name column, line; chart number column, line; date column, line;
  // precautions column, first line
  std::array<int, 9> num{53, 23, 16, 0, 0, 44, 16, 23, 21};
  bool wide = false;
};

inline const QString kYakPaperIni = QStringLiteral("c:\\qel\\YakPaper.ini");

// The layout of YakPaper.ini (ten lines; a missing line leaves its value); the defaults without the file.
YakLayout YakPaper_Load();
// Rewrites YakPaper.ini whole. False when it cannot be written.
bool YakPaper_Save(const YakLayout& layout);
// The precaution lines (class 56) of the visit's order pages in the month's chart database
// (setting 30 + yymm, read-only, values bound), in page and line order; empty when it cannot be read.
QStringList YakPaper_Precautions(const QString& chartNo, const QString& ymd);
// The envelope as the port receives it (code page 949, CR LF after every line).
QByteArray YakPaper_Bytes(const YakLayout& layout, const QString& name, const QString& chartNo, const QString& ymd,
                          const QStringList& precautions);
// The line test: the ruler, then the numbers 2 to the line count.
QByteArray YakPaper_LineTest(int lines);

class frmYakPaper : public QDialog {
  Q_OBJECT

 public:
  // The patient and date the reception hands over (its Cur_ChartNo, Cur_Name, Cur_Date).
  frmYakPaper(const QString& chartNo, const QString& name, const QString& ymd, QWidget* parent = nullptr);

  std::array<QLineEdit*, 9> YakMask{};
  QCheckBox* Check1 = nullptr;  // "2배확대"
  Spread* vaSpread1 = nullptr;  // the precautions
  SpreadView* vaSpread1View = nullptr;
  QPushButton* Command1 = nullptr;  // "라인줄 출력해 보기"
  QPushButton* Command2 = nullptr;  // "설정 저장"
  QPushButton* Command3 = nullptr;  // "약봉투 출력"
  QPushButton* Command4 = nullptr;  // "종    료"

  void Form_Activate();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  YakLayout Layout() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString chartNo_, name_, ymd_;
};

// Installs the reception's medicine-envelope hook (its right click on the day's payment grid).
void YakPaper_Install();

}  // namespace qel
