// The claim window of both claim programs: its start-up (settings, grids, password, the hand-over to
// the build of another claim period), its tabs and the index globals of the current tab, the claim
// period, the claim-type combos, and the list interactions (moving, deleting, marking, renumbering,
// searching a name).
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "claim/month_check.h"
#include "fee/claim_list.h"
#include "fee/fee_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qel {

class ClaimRecordGrids;
class DiskCopyPanel;
class Spread;
class SpreadView;

// Programs of the neighbouring claim periods, started by the hand-over.
inline const QString kAsk200712Exe = QStringLiteral("C:\\Qel\\Qel_Ask_200712.exe");
inline const QString kAsk200803Exe = QStringLiteral("C:\\Qel\\Qel_Ask_200803.exe");
inline const QString kHwndAskFile = QStringLiteral("c:\\qel\\hwndask.ini");

class frmAskInf;
// A run of the claim window over a statement grid: (window, statement grid, mode, department, kind,
// year, month). Ask_MainHook is the claim run, Mast_MainHook the master-file statement print; the
// window installs both as it is made, unless a test put its stand-in there first.
using AskRunFn = std::function<void(frmAskInf&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t)>;
inline AskRunFn Ask_MainHook, Mast_MainHook;

class frmAskInf : public QWidget, public FeeWindow, public ClaimListHost {
  Q_OBJECT

 public:
  explicit frmAskInf(QWidget* parent = nullptr);
  ~frmAskInf() override;

  // --- controls, named as the system names them --------------------------------------------------
  QTabWidget* SSTab1 = nullptr;
  std::array<QComboBox*, 16> AskComBo_{};
  std::array<QComboBox*, 4> CmbWeek{}, CmbMaster{}, CmbAppend{};
  std::array<QPushButton*, 4> CmdAppend{};
  std::array<QPushButton*, 18> AskCom{};
  std::array<QPushButton*, 21> MastCom{};
  std::array<Spread*, 9> ChoSpread_{};
  std::array<SpreadView*, 9> ChoSpreadView{};
  std::array<Spread*, 8> ChoHapSp_{};  // 0, 3, 5, 7
  std::array<Spread*, 4> SpCha_{};
  QCheckBox *MCheck = nullptr, *DCheck = nullptr, *ECheck = nullptr, *chkGongje_ = nullptr;
  QFrame* SSPanel4 = nullptr;
  QLabel* Label2 = nullptr;
  // Diskette-copy panel and EDI panel (their commands belong to the claim files).
  QFrame* SSPanel3 = nullptr;
  QComboBox *Comboy = nullptr, *Combom = nullptr, *Comboipwe = nullptr, *ComboCopy = nullptr;
  QRadioButton *Option1 = nullptr, *Option2 = nullptr;
  QLabel* lbOption = nullptr;
  QPushButton* CmdDisk = nullptr;
  DiskCopyPanel* DiskCopy = nullptr;  // the rest of the panel: files, copy, labels (claim/files/disk_copy)
  QFrame* PanelEdi = nullptr;
  std::array<QComboBox*, 3> ComboEdi{};
  QComboBox* CmbEdiWeek = nullptr;
  QListWidget* ListEdi = nullptr;
  std::array<QPushButton*, 6> CmdEdi{};
  // Name search.
  QFrame* PerSer_Panel = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  // Hidden grids of tabs 4 and 5.
  Spread *SumPriceSpread_ = nullptr, *AskDisSpread_ = nullptr, *EdiMemo_ = nullptr, *tmpSp = nullptr,
         *vaSpread1 = nullptr, *SpPs = nullptr, *SpLabel = nullptr, *Spso = nullptr, *SpPrint = nullptr;
  std::unique_ptr<ClaimRecordGrids> RecordGrids;

  // --- members of the window ---------------------------------------------------------------------
  bool Ask_Running = false;
  // Each tab's list as its Open made it: what a run over the list compares the month with.
  AskListBasis ListBasis[4];
  int16_t Search_Grid = 0;
  QString Prog_Path;

  // --- FeeWindow / ClaimListHost -----------------------------------------------------------------
  QString Name() const override { return FeeWin_Claim; }
  Spread* SumPriceSpread() override { return SumPriceSpread_; }
  Spread* EdiMemo() override { return EdiMemo_; }
  Spread* ChoSpread(int index) override;
  Spread* ChoHapSp(int index) override;
  Spread* SpCha(int index) override;
  Spread* AskDisSpread() override { return AskDisSpread_; }
  Spread* TmpSp() override { return tmpSp; }
  QString AskComBo(int index) const override;
  int AskComBo_ListIndex(int index) const override;
  bool chkGongje() const override;
  QString Caption() const override;
  void SetCaption(const QString& text) override;

  // --- start-up and end --------------------------------------------------------------------------
  void Form_Load();
  // The earlier build refuses to run once its period is over.
  void Form_Activate();
  // Ends the program: code 0 for an end the user chose, another for a start that failed.
  void Form_Unload(int code = 0);
  // True once the load closed the window or handed over.
  bool Unloaded() const { return unloaded_; }
  bool HandedOver() const { return handedOver_; }

  void AskIdx_SetTab();
  void AskPeriod_Set();

  // --- handlers ----------------------------------------------------------------------------------
  void SSTab1_Click(int tab);
  void AskComBo_Click(int index);
  void CmbMaster_Click(int index);
  void CmbAppend_Click(int index);
  void CmdAppend_Click(int index);
  void chkGongje_Click();
  void MCheck_Click();
  void ChoSpread_DblClick(int index, int col, int row);
  void ChoSpread_Click(int index, int col, int row);
  void ChoSpread_ButtonClicked(int index, int col, int row);
  // Click type 0 only: a data row opens the name search, the header row prints the lists.
  void ChoSpread_RightClick(int index, int row, int clickType = 0);
  void Text1_GotFocus();
  void Text1_KeyDown(int keyCode);
  void Command1_Click();

  // --- the claim command (Open, the print buttons) -------------------------------------------------
  void AskCom_Click(int index);
  // The industrial-accident sub-kind of the EDI Open: 0, 1 or 2 (empty or cancelled: 0).
  int16_t Sanje_AskSubKind();
  // Claim months before 2005-11: the working-days file, line k into row k of SpCha(cha) column 2.
  void Ask_WorkDays(int cha);
  // Copies the rows of the printing list that print button `index` takes into ChoSpread 4; returns
  // their number (the grid then has that many rows, none when nothing matched).
  int Ask_PrintSelect(int index);
  // The window's report of a failure that reached a command: "실행이 중단되었습니다." with Err_Proc,
  // Err_Key, the error number and its text. The program goes on.
  void Ask_ReportError(int number, const QString& text);
  // After an Open: says so when list `list` holds no statement of the period of combos year and month.
  void Ask_SayEmpty(int list, int year, int month);

  // --- the claim tabs' buttons and the claim-file command (claim/claim_file_command) ----------------
  // The doctors' working days of the last FrmExamList (its reference text goes to Ask_ReferText).
  int16_t Exam_TotalDays = 0;
  void MastCom_Click(int index);
  // "선택된 것 출력" of the printing tab.
  void Mast_PrintSelected();
  // The claim-file command of the diskette (false) or EDI (true) tab.
  void AskFile_Command(bool edi);

  // --- the EDI panel (claim/frm_ask_edi) --------------------------------------------------------------
  void ComboEdi_Click(int index);
  void CmdEdi_Click(int index);
  void ListEdi_DblClick();
  // The panel on the claim files a run has just written: the run's year and month texts, claim type
  // and week digit chosen, the list read again and the entry of `fileName` selected.
  void EdiPanel_ShowWritten(const QString& yearText, const QString& monthText, int16_t claimType,
                            const QString& week, const QString& fileName);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  QWidget* BuildWorkTab(int tab);
  void SetupGrids();
  bool PasswordPassed();
  void DriveOptions();
  void HandOver();

  QString caption_;
  bool unloaded_ = false, handedOver_ = false, ending_ = false, loading_ = false;
};

}  // namespace qel
