// frmPaymentList ("현금영수증 일괄승인, 취소 및 확인"): one day's cash-receipt candidates and approvals,
// approved or cancelled in one run through the cash-receipt window in batch mode; the day's results
// table and a listed receipt shown in the payment ledger.
#pragma once
#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>

#include "desk/cashreceipt/frm_payment.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qel {

class Database;
class Query;
class Spread;
class SpreadView;
struct DbError;

class frmPaymentList : public QDialog {
  Q_OBJECT

 public:
  // host: the window whose receipt grid the cash-receipt window writes; showReceipt: the ledger's
  // YoungSuSp_DataIn (receipt date, daily count).
  frmPaymentList(const PaymentHost& host, std::function<void(const QDate&, int32_t)> showReceipt,
                 QWidget* parent = nullptr);
  ~frmPaymentList() override;

  // --- controls ---
  QDateEdit* FDate = nullptr;
  std::array<QRadioButton*, 3> optApproval{};  // 미승인, 승인, 전체
  QComboBox* cboFind = nullptr;
  QLineEdit* txtFind = nullptr;
  QCheckBox* chkFind = nullptr;
  std::array<QPushButton*, 7> cmdExecute{};
  Spread* SpPaymentList = nullptr;
  SpreadView* SpPaymentListView = nullptr;
  QMenu* mnu1 = nullptr;
  std::array<QAction*, 11> mnu11{};

  // The cash-receipt window's failure text of the current batch row.
  QString ErrMsg;

  // --- steps ---
  void OptApproval_Click(int index);
  void CmdExecute_Click(int index);
  bool PaymentList_Load();
  void PaymentList_Batch(bool approve);
  void PaymentList_SaveConditions();
  // A tick box of column 2 changed (its new state is in the cell).
  void Tick_Changed(int row);
  // Ticks or unticks a row through the tick handling.
  void Tick_Set(int row, bool on);
  void Mnu11_Click(int index);
  void Grid_RightClick();
  int View() const;
  // Attempts of the last failing load step (the retry count of setting 553).
  int LoadTries() const { return tries_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Row {
    QString kind, date, chartNo, name, id, receiptNo;
    QString amount, received, share, nonCovered;  // columns 9 to 12
    QString approvalDate, approvalNo;            // columns 13, 14
    QString ymd;                                 // visit date yyyymmdd
    bool ticked = false;
  };
  void Build();
  void Totals_Clear();
  void Totals_Show();
  void Totals_Add(int row, int sign);
  void Row_Write(const Row& r);
  bool Is_DataRow(int row) const;
  bool Load_Visits(const QString& caption);
  bool Load_Approvals(const QString& caption);
  bool Step(const QString& path, const std::function<bool(DbError*)>& step);
  // The database at path opened for reading, as one step.
  bool Step_Open(const QString& path, std::unique_ptr<Database>* db);
  // A query's rows read as one step: restart drops what a failed try took, take reads one row.
  bool Step_Rows(const QString& path, Database& db, const QString& sql, const QVariantList& args,
                 const std::function<void()>& restart, const std::function<void(Query&)>& take);
  PaymentHost host_;
  std::function<void(const QDate&, int32_t)> showReceipt_;
  bool loading_ = true;
  bool suppress_ = false;
  bool activated_ = false;
  int groups_ = 0;
  int groupNo_ = 0;
  int tries_ = 0;
  double sums_[4] = {0, 0, 0, 0};
  QString lastChart_;
};

// A cash-receipt identification number as the list shows it: its first six characters, "-" and
// characters 7 to 13.
QString PaymentList_IdText(const QString& id);

}  // namespace qel
