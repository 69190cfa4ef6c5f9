// frmDur: the drug-review result window. It lists the findings of the visit save's last check, one
// row a drug, and opens the ingredient list FrmDataInfo over the chart window for the chosen drug:
// the drugs of the same main ingredient, the drugs of the ingredients not to be combined with it,
// or the drugs of its age limit. It is reached from the reasons window of the save.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;

namespace qel {

class Class_DUR;
class DurResultSet;
class Spread;
class SpreadView;

// One drug of a finding, as the window lists it.
struct DurDrugRow {
  int kind = 0;          // the finding's kind (0 combination .. 5 low-strength multiple)
  QString claimCode, name, ingredient, ageLimit, message;
  int16_t age = 0;       // the age limit as FrmDataInfo takes it (unit digit, then the number); 0 unknown
};

// The rows of a result set in the client's order: a combination gives a row for each of its two
// drugs. orderAge gives the age code of an order-grid row (the finding's line number), 0 when none;
// a finding whose line carries none takes its age limit text ("12세 미만", "6개월", "4주").
std::vector<DurDrugRow> Dur_DrugRows(DurResultSet& rs, const std::function<int16_t(int row)>& orderAge = {});
// The age code of an age-limit text: 3 years, 2 months, 1 weeks, followed by the number; 0 when
// the text holds no number.
int16_t Dur_AgeCode(const QString& text);

class frmDur : public QDialog {
  Q_OBJECT

 public:
  explicit frmDur(QWidget* parent = nullptr);
  ~frmDur() override;

  // Set by the opener before the window is shown.
  QWidget* frmCallMain = nullptr;  // the chart window: FrmDataInfo centres over it
  Class_DUR* Cls_dur = nullptr;
  std::function<int16_t(int row)> OrderAge;  // the age code of an order-grid row (the chart's)

  Spread* Sp = nullptr;  // the drugs of the findings, from row 1
  SpreadView* SpView = nullptr;
  // 0 "동일성분 약품", 1 "병용금기 약품", 2 "연령금기 약품", 3 "닫 기"
  std::array<QPushButton*, 4> cmdList{};

  // Fills the list from the findings (once a load).
  void Form_Load();
  // 0 to 2: the list of that kind for the active row's drug; 3 closes the window.
  void cmdList_Click(int index);
  const std::vector<DurDrugRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::vector<DurDrugRow> rows_;
  bool loaded_ = false;
};

// Opens frmDur modally over the window `over` for the last check of dur; chart is the chart window.
void frmDur_Show(QWidget* chart, QWidget* over, Class_DUR& dur);

}  // namespace qel
