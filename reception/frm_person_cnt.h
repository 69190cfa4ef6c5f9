// frmPersonCnt ("진료정보"): the number of registered patients and, for one day and one class of
// visit, the charged visits of the day, what they came to and the averages per visit. Modal.
#pragma once
#include <QDate>
#include <QDialog>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// The 25 classes of FCombo ("00.일반외래" ... "A6.보호외래").
const QStringList& PersonCnt_Classes();
// The condition of a class entry by its first two characters ("And Gb1 = 3", "And (Gb1 = 1 Or ...)",
// "" for none).
QString PersonCnt_Condition(const QString& entry);
// chknullzero: 0 for a missing or blank value, else the trimmed value as a number.
double chknullzero(const QVariant& value);
// Computes the figures of the date and class into spResult (rows 2, 4, 6 under the titles of
// rows 1, 3, 5). A step that fails is tried again up to setting 553 over the whole computation,
// then the warning box ends it with the figures written so far. False then.
bool PersonCnt_Compute(Spread& spResult, const QDate& date, const QString& entry);
// Writes the titles of rows 1, 3 and 5.
void PersonCnt_Titles(Spread& spResult);

class frmPersonCnt : public QDialog {
  Q_OBJECT

 public:
  explicit frmPersonCnt(QWidget* parent = nullptr);

  QLabel* lblDate = nullptr;
  QLabel* lblPersonCnt = nullptr;
  QDateEdit* FDate = nullptr;
  QComboBox* FCombo = nullptr;
  Spread* spResult = nullptr;
  SpreadView* spResultView = nullptr;
  QPushButton* Cmdopen = nullptr;

  void Form_Load();
  void Cmdopen_Click();

 private:
  bool loading_ = false;
};

}  // namespace qel
