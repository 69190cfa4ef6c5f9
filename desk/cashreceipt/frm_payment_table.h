// frmPaymentTable ("일자별 현금영수증 승인결과"): per day of a month the visits and what they paid, the
// cash-receipt targets (5,000 won and more), the approvals of the day and the targets left, with
// the month's totals; printed with a title row.
#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;
struct DbError;

class frmPaymentTable : public QDialog {
  Q_OBJECT

 public:
  // centreOn: the window it stands over; drg: the DRG programs' table (no retry, no title row).
  explicit frmPaymentTable(QWidget* centreOn = nullptr, bool drg = false, QWidget* parent = nullptr);
  ~frmPaymentTable() override;

  QComboBox* cboYear = nullptr;
  QComboBox* cboMonth = nullptr;
  std::array<QPushButton*, 3> cmdExecute{};
  Spread* spPayment = nullptr;
  SpreadView* spPaymentView = nullptr;

  bool PaymentTable_Load();
  bool PaymentTable_Print();

 private:
  bool drg_ = false;
};

}  // namespace qel
