/*
 * Edits a grid template for a printed record sheet and prints it, either as it stands or with
 * values in place of the field names. Form_Load writes the built-in design to its own file and
 * then loads the clinic's template over it in the grid. In the designer, SpPrint_LeaveCell copies
 * the format of the newly entered cell into the four combos, and CboPrint_Click writes a combo
 * choice back to the active cell. ChartPrint needs pText filled beforehand and works directly on
 * the template grid.
 */
#include "reception/frm_print.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover.h"
#include "reception/reception_small.h"

namespace qel {
namespace {

// SpPrint_LeaveCell selects these by position: 0 plain, 1 italic, 2 bold, 3 both. CboPrint_Click
// compares the texts themselves, so a changed text or order has to be followed in both.
const char* const kStyles[] = {"보통", "기울임꼴", "굵게", "굵게기울임꼴"};

}  // namespace

// The texts a user can drop into a cell. ChartPrint compares cells with ChartCover_Captions, not
// with this list, so a name is replaced by a value only when the same text stands there too.
const QStringList& FrmPrint::Field_Items() {
  static const QStringList items{"챠트번호", "수진자",   "주민번호", "성별",     "나이",     "전화번호",
                                 "핸드폰번호", "우편번호", "주소",     "보험적용일", "조합기호", "조합명칭",
                                 "보험증번호", "피보험자", "관계",     "전달",     "메모",     "출력일",
                                 "보험구분", "진료과",   "진료구분", "접수구분", "E-Mail"};
  return items;
}

FrmPrint::FrmPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPrint"));
  setWindowTitle(QStringLiteral("신상기록부 출력 설정"));
  PnlPrint = new QFrame(this);
  PnlPrint->setObjectName(QStringLiteral("PnlPrint"));
  PnlPrint->setGeometry(0, 0, Twips(15360), Twips(500));
  static const int widths[4] = {2600, 1600, 900, 1800};
  // Running left edge in twips: the combos start at 60, 2720, 4380 and 5340, and the buttons go on
  // from 7200 in steps of 1160.
  int left = 60;
  for (int i = 0; i < 4; ++i) {
    CboPrint[size_t(i)] = new QComboBox(PnlPrint);
    CboPrint[size_t(i)]->setObjectName(QStringLiteral("CboPrint_%1").arg(i));
    CboPrint[size_t(i)]->setGeometry(Twips(left), Twips(60), Twips(widths[i]), Twips(360));
    left += widths[i] + 60;
    const int idx = i;
    // Qt emits activated only for a choice by the user. The setCurrentIndex calls in
    // SpPrint_LeaveCell therefore do not write back into the cell they are showing.
    connect(CboPrint[size_t(i)], qOverload<int>(&QComboBox::activated), this, [this, idx](int) { CboPrint_Click(idx); });
  }
  static const char* const captions[4] = {"기본양식", "불러오기", "저장", "시험출력"};
  for (int i = 0; i < 4; ++i) {
    CmdPrint[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), PnlPrint);
    CmdPrint[size_t(i)]->setObjectName(QStringLiteral("CmdPrint_%1").arg(i));
    CmdPrint[size_t(i)]->setGeometry(Twips(left), Twips(60), Twips(1100), Twips(360));
    left += 1160;
    const int idx = i;
    connect(CmdPrint[size_t(i)], &QPushButton::clicked, this, [this, idx] { CmdPrint_Click(idx); });
  }
  SpPrint = new Spread(1, 1, this);
  SpPrint->setObjectName(QStringLiteral("SpPrint"));
  Template_Default(*SpPrint);
  SpPrintView = new SpreadView(SpPrint, this);
  SpPrintView->setObjectName(QStringLiteral("SpPrintView"));
  SpPrintView->move(0, Twips(500));
  connect(SpPrint, &Spread::LeaveCell, this,
          [this](int col, int row, int newCol, int newRow, bool& cancel) { SpPrint_LeaveCell(col, row, newCol, newRow, cancel); });
  // Held in a replaceable function, so the modal file dialog can be swapped for a fixed answer.
  DialogPrint = [](QWidget* parent) {
    QFileDialog dlg(parent, QString(), Path_Local(QStringLiteral("c:\\qel")));
    dlg.setObjectName(QStringLiteral("DialogPrint"));
    dlg.setNameFilters({QStringLiteral("All Files(*.*)"), QStringLiteral("Spread Sheet(*.ss2)")});
    dlg.selectNameFilter(QStringLiteral("Spread Sheet(*.ss2)"));
    dlg.setOption(QFileDialog::ReadOnly, false);
    dlg.setFileMode(QFileDialog::ExistingFile);
    Show_Modal(&dlg);
    return dlg.result() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
  };
  // Comes last, because it fills the combos and needs the default template already in the grid.
  Form_Load();
}

FrmPrint::~FrmPrint() = default;

QString FrmPrint::TemplatePath() { return QStringLiteral("c:\\qel\\chartprint.ss2"); }
QString FrmPrint::DesignPath() { return QStringLiteral("c:\\qel\\spprint.ss2"); }

void FrmPrint::Template_Default(Spread& g) {
  const auto& caps = ChartCover_Captions();
  g.Reset();
  g.SetMaxCols(4);
  g.SetMaxRows(16);
  static const double widths[] = {0, 12, 30, 12, 30};
  for (int c = 1; c <= 4; ++c) g.SetColWidth(c, widths[c]);
  for (int r = 1; r <= 16; ++r) g.SetRowHeight(r, 20);
  g.SetRowHeight(1, 34);
  g.SetText(1, 2, QStringLiteral("진 료 기 록 부"));
  // The font setters act on the cell chosen with SetRow and SetCol, here the heading in row 1,
  // column 2.
  g.SetRow(1);
  g.SetCol(2);
  g.SetFontSize(18);
  g.SetFontBold(true);
  // labels beside the field cells; a label is never a field name itself, so it stays as it is
  for (int i = 1; i <= 23; ++i) {
    // Two fields share a row: field 1 has its label in column 1 and field 2 in column 3, both in
    // row 3. Field 23 ends in row 3 + 22 / 2 = 14, within the 16 rows.
    const int row = 3 + (i - 1) / 2, col = (i - 1) % 2 == 0 ? 1 : 3;
    g.SetText(row, col, caps[size_t(i)] + QStringLiteral(" :"));
    g.SetText(row, col + 1, caps[size_t(i)]);
  }
}

void FrmPrint::Form_Load() {
  move(0, 0);
  resize(Twips(15360), Twips(11520));
  Form_DualOffset(this);
  QComboBox* font = CboPrint[0];
  font->clear();
  font->addItems(QFontDatabase::families());
  // Added by hand when the font is not installed, so that the default can be selected on such a
  // machine.
  if (font->findText(QStringLiteral("굴림체")) < 0) font->insertItem(0, QStringLiteral("굴림체"));
  font->setCurrentIndex(font->findText(QStringLiteral("굴림체")));
  CboPrint[1]->clear();
  for (const char* s : kStyles) CboPrint[1]->addItem(QString::fromUtf8(s));
  CboPrint[1]->setCurrentIndex(0);
  CboPrint[2]->clear();
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) CboPrint[2]->addItem(QString::number(s));
  CboPrint[2]->setCurrentIndex(CboPrint[2]->findText(QStringLiteral("10")));
  CboPrint[3]->clear();
  CboPrint[3]->addItem(QString());
  CboPrint[3]->addItems(Field_Items());
  CboPrint[3]->setCurrentIndex(0);
  // the designed template is kept beside the clinic's, which replaces it in the grid
  SpPrint->SaveToFile(DesignPath());
  // This must follow the save above; loaded earlier, the clinic's template would be written to the
  // design file and button 0 would bring that back. With no clinic file the grid keeps the design.
  if (QFileInfo(Path_Local(TemplatePath())).isFile()) SpPrint->LoadFromFile(TemplatePath());
}

void FrmPrint::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The view gets what is left below the panel, whose height is the view's own top edge.
  const int w = width(), h = height() - SpPrintView->y();
  if (width() > 0 && h > 0) SpPrintView->resize(w, h);
}

void FrmPrint::CboPrint_Click(int index) {
  Spread& g = *SpPrint;
  const int row = g.ActiveRow(), col = g.ActiveCol();
  g.SetRow(row);
  g.SetCol(col);
  const QString text = CboPrint[size_t(index)]->currentText();
  switch (index) {
    case 0: g.SetFontName(text); break;
    case 1:
      g.SetFontBold(text == QStringLiteral("굵게") || text == QStringLiteral("굵게기울임꼴"));
      g.SetFontItalic(text == QStringLiteral("기울임꼴") || text == QStringLiteral("굵게기울임꼴"));
      break;
    case 2: g.SetFontSize(Val(text)); break;
    // Replaces whatever the cell held; the blank first entry empties it.
    case 3: g.SetText(row, col, text); break;
    default: break;
  }
}

void FrmPrint::SpPrint_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
  (void)col;
  (void)row;
  (void)cancel;
  if (newRow < 1 || newCol < 1) return;
  Spread& g = *SpPrint;
  // Set to the new cell at once, because CboPrint_Click applies its choice to the active cell.
  g.SetActiveCell(newRow, newCol);
  const CellFormat f = g.Format(newRow, newCol);
  const QString name = f.fontName.isEmpty() ? QStringLiteral("굴림체") : f.fontName;
  // A template may name a font that this machine lacks; it is added so the combo shows what the
  // cell holds.
  if (CboPrint[0]->findText(name) < 0) CboPrint[0]->addItem(name);
  CboPrint[0]->setCurrentIndex(CboPrint[0]->findText(name));
  const int style = f.bold && f.italic ? 3 : f.italic ? 1 : f.bold ? 2 : 0;
  CboPrint[1]->setCurrentIndex(style);
  // The combo holds whole sizes: 9.75 is shown as 10, and a cell without a size also as 10. The
  // cell itself is not changed.
  const QString size = QString::number(int(Round_HalfEven(f.fontSize > 0 ? f.fontSize : 10)));
  if (CboPrint[2]->findText(size) < 0) CboPrint[2]->addItem(size);
  CboPrint[2]->setCurrentIndex(CboPrint[2]->findText(size));
  const QString text = g.GetText(newRow, newCol);
  // Text that is no field name, such as a label, selects the blank entry; findText returns -1 for
  // it.
  const int at = Trim(text).isEmpty() ? 0 : CboPrint[3]->findText(text);
  CboPrint[3]->setCurrentIndex(at < 0 ? 0 : at);
}

void FrmPrint::CmdPrint_Click(int index) {
  switch (index) {
    case 0:
      // Changes only the grid. The clinic's file keeps its contents until the template is saved
      // with button 2.
      if (QFileInfo(Path_Local(DesignPath())).isFile()) SpPrint->LoadFromFile(DesignPath());
      return;
    case 1: {
      const QString file = DialogPrint ? DialogPrint(this) : QString();
      if (!file.isEmpty()) SpPrint->LoadFromFile(file);
      return;
    }
    case 2:
      // Creates the folder first, as saving a file does not usually make one.
      QDir().mkpath(QFileInfo(Path_Local(TemplatePath())).absolutePath());
      if (!SpPrint->SaveToFile(TemplatePath()))
        Msg_Box(QStringLiteral("양식을 저장할 수 없습니다.\n") + TemplatePath(), vbExclamation);
      return;
    case 3: {
      if (Msg_Box(QStringLiteral("시험출력을 합니다."), vbQuestion + vbOKCancel, QStringLiteral("시험출력")) != vbOK) return;
      // the template as it stands, field names and all
      PageDocument doc;
      Grid_Print(*SpPrint, GridPrintOptions{}, &doc);
      QString err;
      if (!Print_Document(doc, ChartCover_Printer(), &err)) Msg_Box(QStringLiteral("출력하지 못했습니다.\n") + err, vbExclamation);
      return;
    }
    default: return;
  }
}

// Overwrites the field names in SpPrint with the values, so a second call on the same object finds
// no names to fill unless the template is loaded again. A cell must equal a caption exactly: "X :"
// is left alone where "X" is filled. An empty pText leaves the cell blank.
bool FrmPrint::ChartPrint(QString* err) {
  const auto& caps = ChartCover_Captions();
  for (int r = 1; r <= SpPrint->MaxRows(); ++r)
    for (int c = 1; c <= SpPrint->MaxCols(); ++c) {
      const QString t = SpPrint->GetText(r, c);
      if (t.isEmpty()) continue;
      for (int i = 1; i <= 23; ++i)
        if (t == caps[size_t(i)]) {
          SpPrint->SetText(r, c, pText[size_t(i)]);
          break;
        }
    }
  PageDocument doc;
  Grid_Print(*SpPrint, GridPrintOptions{}, &doc);
  return Print_Document(doc, ChartCover_Printer(), err);
}

}  // namespace qel
