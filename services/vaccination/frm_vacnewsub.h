// The dose entry frmvacnewsub ("Qel_Vaccine"): one dose of one vaccine of the vaccination window's
// patient, kept as a registry row of ttpreven (vaccines with a product code) and always in the
// schedule grid and vac_list; also deletes the dose.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;
class frmvacnew;

class frmvacnewsub : public QDialog {
  Q_OBJECT
 public:
  explicit frmvacnewsub(frmvacnew* caller);

  // Set by the opener: the date column of the dose (2k+2 for dose k) and the vaccine's row.
  int16_t cCol = 0;
  int16_t cRow = 0;

  Spread* spv = nullptr;  // 8 rows: labels in column 1, values in column 2
  SpreadView* spvView = nullptr;
  QLineEdit* txtJcode = nullptr;   // "nn.kind name"; its tag (property "tag") the kind code
  QLineEdit* txtVacode = nullptr;  // product code[ - name]
  QLineEdit* txtLotno = nullptr;   // lot[ - maker]
  QPushButton* cmdLotno = nullptr;       // "...": the registry's lot page
  QPushButton* cmdLotnoLocal = nullptr;  // "검색": the stored lots
  QPushButton* SSCommand1 = nullptr;  // "확인"
  QPushButton* SSCommand2 = nullptr;  // "취소"
  QPushButton* SSCommand3 = nullptr;  // "삭제"

  // The window's load, once cCol and cRow are set.
  void Form_Load();
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSCommand3_Click();
  void cmdLotno_Click();
  void cmdLotnoLocal_Click();

  // The dose number and the registry row's key.
  int Dose() const { return cCol / 2 - 1; }
  QString RegistryKey() const;
  QString KindCode() const;

 private:
  void Entry_LocalDefaults();
  void Entry_RegistryLists();
  void Row_Choices(int row, const QString& tabList, int pick);
  void Row_Lock(int row, bool lock);
  QString Value(int row) const;
  // After a lot window: the product and lot found in tlotno_s are shown with their names.
  void Lot_Taken();
  void Dose_ToSchedule(const QString& date, const QString& state, uint32_t color);
  void Schedule_Done();

  frmvacnew* w_;
  bool registered_ = false;
};

}  // namespace qel
