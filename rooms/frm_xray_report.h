// Frm_XrayReport "판독소견서 입력": the reading report of a patient's x-ray examination (doctor, exam and
// reading dates and times, findings, the x-ray orders it covers), the patient's report list, the
// search of visits with x-ray orders over a period, the phrase collection "모음장" and the print in
// layout A (with the orders) or B (without) after a preview. Opened modally after the caller filled
// XrayCall (chart number, name, visit date); the caller is frmCallMain: the chart window "frmchart"
// or the x-ray room "FrmXray", whose order grid gives the handed visit's orders.
#pragma once
#include <QDialog>
#include <array>

#include "platform/print/page_document.h"
#include "platform/print/page_preview.h"
#include "platform/print/report_layout.h"
#include "rooms/xray_report_store.h"

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qel {

class MaskEdBox;
class Spread;

// Layout files, print work database and the lines per page of the two layouts.
inline const QString kXrayReportA = QStringLiteral("C:\\Qel\\rpt\\XrayReport_A.rpt");
inline const QString kXrayReportB = QStringLiteral("C:\\Qel\\rpt\\XrayReport_B.rpt");
inline const QString kTempReportDb = QStringLiteral("C:\\Qel\\tempReport.mdb");
inline constexpr int kXrayLinesA = 17, kXrayLinesB = 25;
// Width of a findings line in display bytes, as the findings box lays its text out.
inline constexpr int kXrayLineBytes = 80;

// Shows the window modally for the visit in XrayCall; the installed Chart_BarHooks.Frm_XrayReport_Show.
void Frm_XrayReport_Show(QWidget* caller);

// Age in completed years on date (yyyymmdd; another length: today) of a 13-digit registration
// number, with "세 " and the sex when withSex; "" when the number gives no birth date.
QString Age_SexText(const QString& date, const QString& jumin, bool withSex);
// The findings as the box lays them out: lines of at most lineBytes display bytes.
QStringList XrayRep_Lines(const QString& text, int lineBytes = kXrayLineBytes);
// Page 1 and page 2 of the findings for a layout of perPage lines.
std::pair<QString, QString> XrayRep_SplitPages(const QString& text, int perPage, int lineBytes = kXrayLineBytes);

// The print preview of the reading report (the print layer's preview under its own title).
class XrayReportPreview : public PagePreview {
  Q_OBJECT
 public:
  XrayReportPreview(const PageDocument& doc, QWidget* parent = nullptr);
};

class Frm_XrayReport : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_XrayReport(QWidget* caller = nullptr);

  QWidget* frmCallMain = nullptr;

  // --- controls -------------------------------------------------------------------------
  QGroupBox* Frame_Report = nullptr;
  std::array<QLineEdit*, 6> TEXT_R{};  // 0 chart number, 1 name, 3 doctor, 5 report number (2, 4 unused)
  QPlainTextEdit* TEXT_R4 = nullptr;   // findings and conclusion
  std::array<QDateEdit*, 2> DateCombo_R{};  // 0 exam date, 1 reading date
  std::array<MaskEdBox*, 2> Mask_R{};       // hhmm
  Spread* Sp_Order = nullptr;
  QPushButton* BUTTON_ReOrder = nullptr;
  std::array<QPushButton*, 5> BUTTON_Report{};
  QAction* mnuPrint = nullptr;
  QTabWidget* SSTab1 = nullptr;
  Spread* Sp_Sel = nullptr;
  std::array<QLineEdit*, 4> TEXT_SEL{};  // 1 code, 2 group, 3 title (0 unused)
  QPlainTextEdit* TEXT_SEL4 = nullptr;   // content
  std::array<QPushButton*, 4> Button_SEL{};
  Spread* Sp_List = nullptr;
  QComboBox* Combo_OrderList = nullptr;
  std::array<QDateEdit*, 2> DateCombo_OrderList{};
  QPushButton* BUTTON_OrderList = nullptr;
  Spread* Sp_OrderList = nullptr;
  QLabel* Label_State = nullptr;

  // --- window -----------------------------------------------------------------------------
  void Form_Load();
  // The first activation's work (later ones do nothing).
  void Form_Activate();
  void XrayRep_Open(const QString& chartNo, const QString& ymd, bool ask);
  void XrayRep_Show(const QString& chartNo, const QString& ymd, int no);
  void XrayRep_Clear();
  void XrayRep_Enable(bool on);
  void BUTTON_Report_Click(int index);
  void BUTTON_ReOrder_Click();
  void SSTab1_Click(int tab);
  void List_Load();
  void Sp_List_DblClick(int row);
  void Sp_OrderList_DblClick(int row);
  void Combo_OrderList_Click();
  void mnuPrint_Click();

  // --- phrases ----------------------------------------------------------------------------
  void Phrase_Load();
  void Phrase_Clear();
  void Phrase_Show(int row);
  void Sp_Sel_Click(int row);
  void Sp_Sel_DblClick(int row);
  void Button_SEL_Click(int index);

  // --- orders and search ------------------------------------------------------------------
  void XrayOrd_Load(const QString& chartNo, const QString& ymd, int no);
  void XrayOrd_FromStore(const QString& chartNo, const QString& ymd, int no);
  void XrayOrd_FromSlip(const QString& chartNo, const QString& ymd);
  void XrayOrd_FromChart();
  void XrayOrd_FromRoom();
  void XrayOrd_Search();
  void BUTTON_OrderList_Click();

  // --- print ------------------------------------------------------------------------------
  void XrayRep_PrintJob();
  void XrayRep_Print();
  // The fields of the layout for the report on screen (the formulas by name) and the pages' findings.
  ReportFields Print_Fields(bool layoutA) const;

  // The exam date and reading date as yyyymmdd ("" when empty); the number of "소견서No".
  QString ExamYmd() const;
  QString ReadYmd() const;
  int ReportNo() const;
  bool FromStore() const { return fromStore_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Order_Add(const QString& name, double dos, const QString& method);
  void Focus_Findings();
  bool fromStore_ = false;
  bool activated_ = false;
  // The report on screen as the store holds it (set when read or saved): a save of it updates it.
  QString storedChart_, storedYmd_;
  int storedNo_ = 0;
};

// Every grid row from column 1 to the last in base (white for 0), then row in the selection colour.
void Spread_RowBar(Spread& grid, int row, unsigned selColor, unsigned baseColor);
int Spread_FindRow(const Spread& grid, int col, const QString& text);

}  // namespace qel
