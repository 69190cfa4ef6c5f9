// Frm_HiraDur: the window in which the doctor gives the reasons for the drug-review findings that
// need one. It lists the findings of the chart's last check by kind, shows the high-strength
// alternatives of a low-strength drug, takes one reason text a kind and a reason code a low-strength
// drug, stores them as the visit's claim memos (ask_memo) and, when setting 583 asks, reports them
// back to the review client. The save confirms through NhicCall; only then does the chart settle.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qel {

class Class_DUR;
class Spread;
class SpreadView;

// What the window reads of the chart window.
struct HiraDurVisit {
  QString chartNo;  // ChtMask(0)
  QString date;     // ChtMask(1), yyyymmdd
  QString name;     // Text1
  int insClass = -1;  // ChtComBo(0) list position: visit class 00 to 17
  // Column 1 (own code) of a row of the order grid.
  std::function<QString(int row)> orderCode;
};

class Frm_HiraDur : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_HiraDur(QWidget* parent = nullptr);
  ~Frm_HiraDur() override;

  QWidget* frmCallMain = nullptr;
  Class_DUR* Cls_dur = nullptr;
  HiraDurVisit Visit;

  // Grids: 0 combinations, 1 age, 2 reimbursement suspended, 3 low-strength multiples, 4 the
  // high-strength alternatives of the selected low-strength drug.
  std::array<Spread*, 5> Sp{};
  std::array<SpreadView*, 5> SpView{};
  std::array<QGroupBox*, 4> Frame{};
  std::array<QGroupBox*, 2> Frame_LD{};
  std::array<QPlainTextEdit*, 3> TextSau{};
  std::array<QLabel*, 3> SSPanel1{};
  std::array<QLabel*, 4> Label_Cnt{};
  std::array<QPushButton*, 3> Button{};
  // Opens the drug-review result window (FrmDur_Show): the ingredient lists of the findings' drugs.
  QPushButton* cmdDurInfo = nullptr;
  QLabel* Label_Low = nullptr;
  QLabel* Label_cfg = nullptr;
  std::array<QLabel*, 2> Label_msg{};

  // The first activation: caption, findings into the grids, stored reasons, the warning box.
  void Form_Activate();
  // 0 save (and report when due), 1 back without saving, 2 save and report again.
  void Button_Click(int index);
  // Shows the alternatives of a row of Sp(3).
  void Sp3_Click(int row);
  // True while no stored reason of the visit has been found.
  bool FirstTime() const { return firstTime_; }
  // The grid's rows up to the first one without a code.
  int Rows(int grid) const;

  // The reason-code entries of Sp(3)'s column 7 (list positions 0 to 3).
  static const QStringList& ReasonCodes();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Fill();
  void Memos_Load();
  void Counts_Show();
  bool Validate(QString* reasons);
  bool Memos_Store(const QString& ipwe);
  void Controls_Enable(bool on);

  bool opened_ = false;
  bool firstTime_ = true;
  QString ipwe_;  // "1" outpatient, "2" inpatient, empty for class 00: set by the save
};

// Opens the window modally over the caller for the check in dur: true when the reasons were saved.
bool Frm_HiraDur_Show(QWidget* caller, Class_DUR& dur, const HiraDurVisit& visit);

}  // namespace qel
