// FrmIpStats ("입원환자현황"): the clinic's inpatients, one row per patient with the latest
// episode, filtered by kind of episode and discharge state; sorts by a column, prints a range of
// rows and hands a patient back to the chart or reception window. Not modal.
#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace qel {

class PageDocument;
class Spread;
class SpreadView;

// The row's kind text of an episode's bun ("" for a kind the window does not list).
QString IpStats_KindText(int bun);
// The statement of the list for the positions of Combo1 (kind) and Combo2 (discharge state).
QString IpStats_Sql(int combo1, int combo2);
// Days in hospital counting both ends, from inil to outil or, without outil, to today; -1 when a
// date cannot be read.
int IpStats_Days(const QString& inil, const QString& outil, const QDate& today);
// Reads the list into the 14-column grid (ReadIpinf without the window); progress(percent) after
// each episode. Returns the number of patients.
int IpStats_Read(Spread& sp1, int combo1, int combo2, const std::function<void(int)>& progress = {});
// The print answer "0" or "first-last" as rows of a grid of rowCount rows; false: nothing to print.
bool IpStats_PrintRange(const QString& answer, int rowCount, int* first, int* last);
// The print of rows first to last with the title and, on every page, the page number and the time.
void IpStats_PrintDoc(const Spread& sp1, int first, int last, PageDocument* doc);

class FrmIpStats : public QWidget {
  Q_OBJECT

 public:
  explicit FrmIpStats(QWidget* parent = nullptr);

  QComboBox* Combo1 = nullptr;  // 보험구분
  QComboBox* Combo2 = nullptr;  // 퇴원구분
  Spread* sp1 = nullptr;
  SpreadView* sp1View = nullptr;
  QLabel* SSPanel3 = nullptr;
  QPushButton* Command1 = nullptr;  // 다시 읽기
  QPushButton* Command2 = nullptr;  // 종료
  QPushButton* Command3 = nullptr;  // 출력

  void Form_Load();
  void ReadIpinf();
  void Command3_Click();
  void sp1_Click(int col, int row);
  void sp1_DblClick(int col, int row);

 private:
  int sortDir_ = 1;
};

// Shows the window (the one of this process, made on first use), not modal.
void FrmIpStats_Open();

}  // namespace qel
