// FrmReport: the reading-report editor opened from the chart's panel for the patient in work
// (Cur_ChartNo). A report page of title, patient header, clinical and finding blocks and the
// institution's footer; reports saved, numbered, listed and reopened through the document store
// (report_doc_store); the "  EDIT  " tab restyles the page and keeps the phrase list; the report
// prints as a plain page, on the pre-printed B5 form or, in single-sheet mode, on the pre-printed
// sheet; "Rpt" sends the text on screen to the imaging system as a reading result.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "platform/print/page_document.h"
#include "rooms/report_doc_store.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qel {

class MaskEdBox;
class Spread;
class SpreadView;

// The marker of the pre-printed B5 form.
inline const QString kReportB5 = QStringLiteral("c:\\qel\\report.b5");

// Opens the editor modeless (one per program; shown again when open): Chart_SideHooks.FrmReport_Show.
void FrmReport_Show();

// Age and sex text of the box: whole years at the date (yyyymmdd) of a registration number of more
// than six characters, "/남" or "/여" by its seventh digit (Jumin_Sex); "" when the number is shorter.
QString Report_AgeSex(const QString& date, const QString& jumin, int* age = nullptr, int* sexDigit = nullptr);
// The reading text sent to the imaging system: each block's lines up to its last non-blank one,
// joined by single spaces.
QString Reading_Text(const std::array<QStringList, 2>& blocks);

// A caption panel of the page: caption, font and the panel alignment code (0 to 8: left, right,
// centred groups of top, middle, bottom). A click selects it for the property editor.
class ReportPanel : public QLabel {
  Q_OBJECT
 public:
  explicit ReportPanel(const QString& name, QWidget* parent = nullptr);
  int Alignment() const { return align_; }
  void SetAlignment(int code);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int align_ = 7;
};

class FrmReport : public QWidget {
  Q_OBJECT

 public:
  explicit FrmReport(QWidget* parent = nullptr);
  ~FrmReport() override;

  // --- state --------------------------------------------------------------------------------
  QString SingleSheet;
  QString PacsProduct;
  int PatAge = 0;
  int PatSexDigit = 0;
  // Read_Person found the chart number now on screen (the single sheet prints sex and age only then).
  bool PatFound = false;
  QObject* SelElement = nullptr;
  int32_t SelRow = 0, SelCol = 0;
  bool EditorReady = false;
  bool PacsBusy = false;

  // --- the page -----------------------------------------------------------------------------
  QFrame* PanelBorder = nullptr;
  ReportPanel* PanelTitle = nullptr;
  std::array<ReportPanel*, 5> PanelField{};
  std::array<ReportPanel*, 2> PanelSub{};
  std::array<MaskEdBox*, 2> MaskField{};  // 0 chart number, 1 date
  std::array<QLineEdit*, 4> TextField{};  // 0 name, 1 age and sex, 2 report number, 3 referrer
  std::array<Spread*, 3> SpSub{};         // 0 clinical lines, 1 finding lines, 2 footer
  std::array<SpreadView*, 3> SpSubView{};

  // --- commands -----------------------------------------------------------------------------
  std::array<QPushButton*, 6> CmdReport{};
  QComboBox* cmbPacsEq = nullptr;
  QPushButton* SSCmdPacs = nullptr;
  QLabel* SSPanel46 = nullptr;
  QComboBox* p_Combo1 = nullptr;
  QTabWidget* TabSelect = nullptr;
  // "  EDIT  "
  QLineEdit* TextInput = nullptr;
  std::array<QComboBox*, 5> ComboInput{};
  Spread* SpInput = nullptr;
  SpreadView* SpInputView = nullptr;
  // "  LIST  "
  std::array<MaskEdBox*, 2> MaskFind{};
  QLineEdit* TextFind = nullptr;
  QPushButton* CmdFind = nullptr;
  Spread* SpFind = nullptr;
  SpreadView* SpFindView = nullptr;
  // hidden print templates and the message fields
  Spread* SpPrint = nullptr;
  Spread* SpB5 = nullptr;
  Spread* vaSpread1 = nullptr;  // vaSpread1(1)
  Spread* SpTmp = nullptr;

  // --- window -------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void Read_Def();
  void Clear_Form();
  bool Read_Person(const QString& chartNo);
  void CmdReport_Click(int index);
  // The chart box's and date box's Enter, the report load after them.
  void MaskField_Enter(int index);
  void MaskField_GotFocus(int index);
  void Report_Load();
  void Report_Read();
  bool Report_Save();
  void TabSelect_Click(int tab);
  void CmdFind_Click();
  void List_Fill();
  void SpFind_Click(int col, int row);
  // Keys of the header boxes and blocks (Enter 13, Up 38, Down 40); true when eaten.
  bool Field_KeyDown(QWidget* box, int key);
  void SpSub_KeyDown(int i, int& key);
  // The report on screen as the store takes it.
  ReportDoc Doc_FromScreen() const;
  // The lines of block i (0 clinical, 1 finding) as texts.
  QStringList Block_Texts(int i) const;
  int Block_Lines(int i) const;

  // --- layout and designer ------------------------------------------------------------------
  // The thirteen layout elements as the store keeps them, and back onto the page.
  std::vector<CtlType> Ctl_FromScreen() const;
  void Read_Ctltype();
  void Write_Ctltype();
  void Read_Selitem();
  void Write_Selitem();
  void Element_Select(QObject* element);
  void SpSub_Click(int i, int col, int row);
  void SpSub_GotFocus(int i);
  void SpSub_LostFocus(int i);
  void InputProperties();
  void OutputProperties();
  void ComboInput_KeyPress(int index, int key);
  void SpInput_Click(int col, int row);
  void SpInput_RightClick(int col, int row);
  void SpInput_KeyDown(int& key);
  bool SpInput_EditMode() const { return phraseEdit_; }

  // --- print --------------------------------------------------------------------------------
  void Print_Any();
  void Print_Report();
  void Print_SingleReport();
  // The documents the printers receive (the single sheet once per copy), after filling their templates.
  PageDocument Report_Document();
  PageDocument B5_Document();
  PageDocument Single_Document();

  // --- imaging system -----------------------------------------------------------------------
  void SSCmdPacs_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void Element_Font(QObject* element, const ReportFont& f);
  ReportFont Element_FontOf(const QObject* element) const;
  void Focus_To(QWidget* w);
  void SpSub_Unselect(int i);
  void Fill_B5();
  void Fill_Plain();
  void Fill_Single();
  int Own_Msg(const QString& text, int buttons, const QString& title = QString());
  bool phraseEdit_ = false;
  bool activated_ = false;
  bool skipActivate_ = false;
  bool focusByCode_ = false;
  // The key whose lines the screen shows as stored (read or saved): saving it replaces them; any
  // other key is a new report whose number another workstation may have taken meanwhile.
  QString shownKey_;
};

// The one open editor (nullptr when closed).
FrmReport* FrmReport_Open();

}  // namespace qel
