// The main window of the DRG programs: claim month, kind, file kind and insurer choices, the stay
// list SpList and the body grids of the current stay, the tool bar and menus. Its load reads the
// settings, asks the claim programs' password, loads the claim layout and hands over to the build
// of the earlier claim period when started before this build's period.
#pragma once
#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "core/currency.h"
#include "platform/print/page_document.h"
#include "drg/drg_claim.h"
#include "platform/ui/spread.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QUdpSocket;

namespace qel {

class Database;
class DrgMediSeek;
class FrmDRG;
class Query;
class SpreadView;
class HookTable;

// The commands of the window that later work fills in; each gets the window.
struct DrgHooks {
  std::function<void(FrmDRG*)> Open;       // "열기": load the month's stays or a master file
  std::function<void(FrmDRG*)> Save;       // "저장": master file, claim files
  std::function<void(FrmDRG*)> SaveAs;     // "다른 이름으로 저장..."
  std::function<void(FrmDRG*)> Copy;       // "복사" / "파일복사...": the file window
  std::function<void(FrmDRG*)> Edi;        // "EDI" / "DRG EDI..."
  std::function<void(FrmDRG*)> Receipt;    // "영수증" / "영수증출력...": the inpatient bill window
  std::function<void(FrmDRG*)> Options;    // "설정" / "DRG분류": the options window
  std::function<void(FrmDRG*)> ReDrg;      // "DRG계산"
  std::function<void(FrmDRG*)> Complete;   // "분류완료"
  std::function<void(FrmDRG*)> Auto;       // "자동분류"
  std::function<void(FrmDRG*)> Cancel;     // "분류취소"
  std::function<void(FrmDRG*)> HeadPrint;  // "청구서출력"
  std::function<void(FrmDRG*)> RowChosen;  // a stay chosen in the list: into the body grids
};
inline DrgHooks Drg_Hooks;

// The hooks a DRG program installs at start (the start-up test checks this table).
HookTable DrgProgram_Hooks();

// The programs of the neighbouring claim periods, started by path.
inline const QString kDrg200712Exe = QStringLiteral("C:\\Qel\\Qel_RER3_200712.exe");
inline const QString kDrg200803Exe = QStringLiteral("C:\\Qel\\Qel_RER3_200803.exe");

// The SpList row whose stay the body grids show; 0 when none.
inline int32_t Drg_CurRow = 0;

// The grids' focus-dependent display: on, the current cell is marked only while the grid has the focus.
void DrgGrid_FocusShow(SpreadView* view, bool on);

class FrmDRG : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmDRG(QWidget* parent = nullptr);
  ~FrmDRG() override;

  // Top bar.
  std::array<QComboBox*, 5> CmbFind{};  // 0 year, 1 month, 2 claim kind, 3 file kind, 4 insurer
  QCheckBox* ChkFind = nullptr;          // "기존파일"
  std::array<QToolButton*, 7> CmdTool{};
  QLabel* PnlProgress = nullptr;

  // The stay list and its name search.
  Spread* SpList = nullptr;
  SpreadView* SpListView = nullptr;
  QLineEdit* TxtFindList = nullptr;
  QLabel* LblFindList = nullptr;

  // Page selectors and pages.
  std::array<QPushButton*, 2> PnlSelect{};
  std::array<QWidget*, 2> PnlBorder{};
  std::array<Spread*, 4> SpBody{};
  std::array<SpreadView*, 4> SpBodyView{};
  std::array<Spread*, 5> SpSelect{};
  std::array<SpreadView*, 5> SpSelectView{};
  QPushButton* CmdReDRG = nullptr;
  QPushButton* CmdComplete = nullptr;
  QPushButton* CmdAuto = nullptr;
  QPushButton* CmdDelete = nullptr;
  QLabel* PnlText = nullptr;
  QLabel* Label_Pergb = nullptr;  // current build only
  Spread* SpHead = nullptr;
  SpreadView* SpHeadView = nullptr;
  QPushButton* CmdHeadPrint = nullptr;
  QLabel* PicBarCode = nullptr;
  // Work grids of the claim files and prints (never shown); SpPrint066 in the current build only.
  Spread *SpAsk = nullptr, *Sptmp = nullptr, *SpPrint = nullptr, *SpPrint060 = nullptr, *SpPrint061 = nullptr,
         *SpPrint062 = nullptr, *SpPrint066 = nullptr, *vaSpread2 = nullptr;
  // Specific-detail lines of the loaded stays, and the writers' gathering of them.
  Spread *tmpEdiMemo = nullptr, *EdiMemo = nullptr;

  // The relay's reply socket: its port, bound when the cash-receipt relay first needs it.
  QUdpSocket* Winsock1 = nullptr;
  int Winsock1_LocalPort = 0;
  QString SockR_text;

  // Menus.
  QAction *mFileOpen = nullptr, *mFileSave = nullptr, *mFileSaveas = nullptr, *mFileExit = nullptr;
  QAction *mExecCopy = nullptr, *mExecEdi = nullptr, *mExecPrint = nullptr, *mOptionDRG = nullptr;

  // The claim choices as the other parts read them.
  QString ClaimYear() const;   // first four characters of CmbFind(0)
  QString ClaimMonth() const;  // first two of CmbFind(1)
  QString ClaimKind() const;   // first character of CmbFind(2)
  int FileKind() const;        // list position of CmbFind(3) (1 = EDI)
  int Insurer() const;         // list position of CmbFind(4) (1 = veterans' affairs)

  // The start-up sequence. Afterwards Unloaded() tells a start that ended (database missing,
  // password refused), HandedOver() a hand-over to the other build (the closing window ends it).
  void Form_Load();
  // The settings and the values taken from them; the point values of claim years before 2003.
  bool ReadSetup();
  // Loads the layout table of the build's claim form for the chosen claim year.
  void LoadLayout();
  // Earlier build: from 2008-04-01 on the first activation tells the user and ends the program.
  void Form_Activate();
  void Form_Unload();

  // The claim month's fee database and rates, set by the preparation of the tool commands.
  QString Medi_Copy_DB;  // without ".mdb"; empty: setting 23
  float Point_Danga = 0, Kasan_Rate = 0, Bonin_Rate = 0, Zx46_Rate = 0, Zx121_Rate = 0;
  Currency Zx153_Rate, Zx154_Rate;

  // Fee-master lookups of the claim (each opens the fee master for the one call).
  float Find_Danga(const QString& tcode, const QString& TYMD, int16_t& JerioGB, QString& name);
  float Find_Danga(const QString& tcode, const QString& TYMD);
  Currency Find_ZX(const QString& tcode, const QString& TYMD, int16_t JerioGB);
  static Currency RoundPrice(float Pricex);
  static Currency SaSa_O_Ip(Currency KumYek);
  static QString CodeGb(int16_t val1);
  // FIndex 0: a diagnosis (Fcode normalised in place, FYCode the standard code without dot); else a fee item.
  QString FindData(int16_t FIndex, QString& Fcode, QString& FYCode);

  // The preparation every tool command starts with (index 0 to 6); false ends the command.
  bool ClaimPrepare(int index);
  // Deletes every file of the folder; false at the first that stays (named in a message).
  bool FileS_Delete(const QString& folder);
  // Loads the claim month's stays into SpList and their specific-detail lines into tmpEdiMemo.
  void ReadFromDb();
  void CopyChartDb(const QString& yymm);
  // Empties "<setting 310>\Copy_DB" (the claim's copies) without a message; at the program's end.
  static void CopyFolder_Empty();
  // The lookups open the fee master per call again (the end of a loading).
  void EndLookups();

  // The list cell last clicked (row 0: the heading), for the RowChosen command.
  int ListClickCol = 0, ListClickRow = 0;
  // Classification: a stay between its list row and the body grids, its grouping and pricing.
  void SpList_Click(int col, int row);
  // Loads a list row into the body grids; keepMri leaves the MRI grid as it is.
  void Listout(int row, bool keepMri = false);
  void Listin();
  void CmdComplete_Click();
  void CmdDelete_Click();
  void CmdAuto_Click();
  void CmdReDRG_Click();
  void SpSelect_KeyDown(int index, int& keyCode, int shift);
  void SpSelect_RightClick(int index, int clickType, int col, int row);
  void TxtFindList_KeyDown(int keyCode, int shift);
  // The grouper input line of the stay in the body grids, built in Sptmp.
  QString SndtoDRGtmp();
  // The grouper's answer (nullptr: no output file): DRG number looked up, result rows 1 and 2.
  void RcvFromDRGTmp(const QString* answer);
  // Limits the cells of one row to the field sizes of a layout column (2: columns i + 2): a text put
  // into such a cell of the stay list later is cut to that length. Texts already there stay.
  void SpDef(Spread* grid, int32_t row, int16_t column);
  // Forgets the stay list's cell limits (the list is loaded anew).
  void SpDef_Clear() { listMaxLen_.clear(); }
  void FindDRG(const QString& number);
  void CalcDRG();
  // Stores a special code in column 55, else 67, of the current stay (and its bound body cell).
  void Drg_PutSpecialCode(const QString& code);
  // Whether a list row is marked (classification complete), and its colouring.
  bool RowMarked(int row) const;
  void ColorRow(int row, bool marked);

  // Master files.
  QString MakeSam(Spread* grid, int32_t row, int16_t column);
  // False when nothing was written (message shown where there is one).
  bool SaveFile();
  void SaveasFile();
  void ReadFromText(int16_t mode);

  // Claim files of the marked stays: form 066 (current build) and 065 (earlier build); the earlier
  // build's writer is the same run with the form-065 layout. ClaimMessage tells a failure.
  DrgClaimResult Askin_066();
  DrgClaimResult Askin_063();
  DrgClaimResult ClaimWrite();
  QString ClaimMessage;
  // The completed stays the last run left out (priced 0), one line each: chart number, name, period
  // and why; ClaimLeftOutText tells them to the clerk (empty when none).
  QStringList ClaimLeftOut;
  QString ClaimLeftOutText() const;
  DrgClaimSums ClaimSums;
  // The cover sheet (SpPrint066 / SpPrint062) and the summary SpHead from a claim's count and sums.
  void ClaimSheet(const DrgClaimSums& sums);
  // The summary from the marked stays of the list (after a master file was opened).
  void SumHead();
  void CmdHeadPrint_Click();
  // The cover sheet of the build as printed (older: the older edition SpPrint).
  PageDocument CoverSheetDocument(bool older);
  void CmdHeadPrint_MouseDown(int button);
  // The save command: master file, claim files, numbered copy, then what came of it.
  void SaveCommand();
  // The EDI client of setting 268's drive: KTWEBEDI.exe, else sendui.exe 1.
  void StartEdiClient();
  // After a load: name order (DrgIni_SortOrder 1) with the specific-detail lines re-pointed, and the
  // statement numbers per insurer kind.
  void ListOrder();
  // A datagram on Winsock1.
  void Winsock1_DataArrival();

  bool Unloaded() const { return unloaded_; }
  bool HandedOver() const { return handedOver_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildTopBar(QWidget* top);
  void BuildPages(QWidget* right);
  void BuildMenus();
  void FillCombos();
  void PointValues();
  void HandOver();
  void EdiButtonState();
  void Run(const std::function<void(FrmDRG*)>& hook);
  void ShowPage(int page);

  // While a loading runs, the lookups read its open fee master instead of opening it per call.
  Database* lookupDb_ = nullptr;
  // Why the last DRG command left its stay without a group (empty: grouped); the automatic
  // classification names such stays at its end instead of stopping at each.
  QString groupProblem_;
  bool autoRun_ = false;
  void GroupTell(const QString& text);
  // The result grid of a run that grouped nothing: no DRG number or name, amounts zero.
  void GroupEmpty();
  std::unique_ptr<DrgMediSeek> lookupSeek_;

  // Stay-list cell limits set by SpDef and MakeSam: (row << 16 | column) -> characters.
  QHash<qint64, int> listMaxLen_;
  void ListPut(int row, int col, const QString& text);

  bool relayOwned_ = false;
  bool unloaded_ = false;
  bool handedOver_ = false;
  bool ending_ = false;
};

}  // namespace qel
