/*
 * Reads the reception window into a plain ChartCoverInput and sends right-clicks on the command
 * bar and the title panel to the chart-cover print, the report designer or other windows.
 * ChartCover_Install ties the handlers to the widgets; from then on a click takes its values from
 * frmperson at that moment, with no copy kept between clicks. The vaccination window gets its
 * patient through the shared Sel_ globals, the appointment and past-slip windows through
 * arguments. The print-position panel shows the same SpChtPrintSet grid that the print reads.
 */
#include "reception/chart_cover_menu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/frm_print.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString Trimmed(const QString& s) { return s.trimmed(); }

// Opens PanelPrint on a double click of the title panel.
class TitleFilter : public QObject {
 public:
  // The window is the filter's QObject parent: it deletes the filter, so w_ stays valid for as
  // long as the filter is in use.
  TitleFilter(frmperson& w) : QObject(&w), w_(w) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == w_.SSPanel20 && e->type() == QEvent::MouseButtonDblClick) {
      PanelPrint* p = PanelPrint_Of(w_);
      p->show();
      p->raise();
      // True ends the handling of the double click here; the false below lets other events reach
      // the title panel as usual.
      return true;
    }
    return false;
  }

 private:
  frmperson& w_;
};

}  // namespace

ChartCoverInput ChartCover_Input(const frmperson& w) {
  ChartCoverInput in;
  in.chartNo = w.PersonMask[0]->Text();
  in.name = w.PersonText[0]->text();
  in.juminNo = w.PersonMask[2]->Text();
  in.age = w.StatusPanel[3]->text();
  in.phone = w.PersonText[1]->text();
  in.zip = w.PersonMask[3]->Text();
  in.address1 = w.PersonText[2]->text();
  in.address2 = w.PersonText[3]->text();
  // insRow has seven places so that its index equals the grid column; place 0 stays empty.
  for (int c = 1; c <= 6; ++c) in.insRow[size_t(c)] = w.PersonSpread[0]->GetText(5, c);
  in.note = w.PersonText[4]->text();
  in.memo = w.PersonText[5]->text();
  in.receptionDate = w.PersonMask[1]->Text();
  in.insClass = w.PersonCombo[0]->currentText();
  in.dept = w.PersonCombo[1]->currentText();
  in.special = w.PersonCombo[2]->currentText();
  in.regClass = w.PersonCombo[3]->currentText();
  in.mobile = w.PersonText[8]->text();
  in.email = w.PersonText[9]->text();
  return in;
}

void ChartCover_PrintWindow(frmperson& w) { ChartCover_Print(ChartCover_Input(w), *w.SpChtPrintSet); }

// Chart number and name are trimmed first, so a field of blanks counts as empty. Reprint,
// appointment and past slips need both; the other columns go ahead without a patient.
void ChtComSpread_RightClick(frmperson& w, int clickType, int col) {
  if (clickType != 0) return;
  const QString chartNo = Trimmed(w.PersonMask[0]->Text());
  const QString name = Trimmed(w.PersonText[0]->text());
  switch (col) {
    case 4:
      if (chartNo.isEmpty() || name.isEmpty()) return;
      // An existing report takes precedence; without it the cover is printed in the mode of
      // setting 169.
      if (Report_Exists(kJinryoRpt))
        ChartCover_Report(ChartCover_Input(w));
      else
        ChartCover_PrintWindow(w);
      return;
    case 8:
      if (!Setting_VaccinationRegistryOn()) return;
      // The globals must be filled before the window opens, because Frmvacnew_Show takes no
      // arguments.
      Sel_Code = w.PersonMask[0]->Text();
      Sel_Name = w.PersonText[0]->text();
      Sel_Date = w.PersonMask[1]->Text();
      Sel_Etc = w.PersonMask[2]->Text();
      Frmvacnew_Show();
      return;
    case 9:
      if (chartNo.isEmpty() || name.isEmpty()) return;
      FrmRes_Show(chartNo, name, w.SSMonth1->selectedDate());
      return;
    case 10:
      // Past slips also need a reception date on screen, although the date itself is not passed
      // on.
      if (chartNo.isEmpty() || Trimmed(w.PersonMask[1]->Text()).isEmpty() || name.isEmpty()) return;
      FrmOldSlip_Show(chartNo, QStringLiteral("진료기록 ( 챠트번호: ") + w.PersonMask[0]->Text() +
                                   QStringLiteral(" 환자명: ") + w.PersonText[0]->text() + QStringLiteral(" )"));
      return;
    case 12:
      w.Wait.Window_Activated = false;
      FrmIpStats_Show();
      return;
    case 13:
      // the exit of the command bar writes chtprint.ini before it asks
      w.ChtComSpread_ButtonClicked(13, 1, 0);
      return;
    default:
      return;
  }
}

void SSPanel20_RightClick(frmperson& w) {
  const QString designer = Path_Local(kReportDesigner);
  if (Report_Exists(kJinryoRpt) && QFileInfo(designer).isFile()) {
    // the designer opens our layout file, the clinic's form of the report
    if (!QProcess::startDetached(designer, {Path_Local(Report_LayoutPath(kJinryoRpt))}))
      Msg_Box(QStringLiteral("프로그램을 실행할 수 없습니다.\n") + kReportDesigner, vbExclamation);
    // Also reached when the designer did not start: after the message FrmPrint is not opened in
    // its place.
    return;
  }
  FrmPrint frm(&w);
  Show_Modal(&frm);
}

// Call once per window: a second call would connect the signals again, and one right-click would
// then run its action twice.
void ChartCover_Install(frmperson& w) {
  QObject::connect(w.ChtComSpread, &Spread::RightClick, &w,
                   [&w](int type, int col, int, int, int) { ChtComSpread_RightClick(w, type, col); });
  // Qt emits customContextMenuRequested only under this policy, so without it the right button
  // would do nothing here.
  w.SSPanel20->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(w.SSPanel20, &QWidget::customContextMenuRequested, &w, [&w] { SSPanel20_RightClick(w); });
  w.SSPanel20->installEventFilter(new TitleFilter(w));
}

PanelPrint::PanelPrint(frmperson& w) : QDialog(&w) {
  // PanelPrint_Of finds the panel by this name; if the two differ, a new panel is made at each
  // double click.
  setObjectName(QStringLiteral("PanelPrint"));
  setWindowTitle(QStringLiteral("신상기록부 출력항목 위치지정"));
  auto* title = new QLabel(QStringLiteral("신상기록부 출력항목 위치지정"), this);
  title->setAlignment(Qt::AlignCenter);
  SpChtPrintSetView = new SpreadView(w.SpChtPrintSet, this);
  SpChtPrintSetView->setObjectName(QStringLiteral("SpChtPrintSet"));
  CmdTestPrint = new QPushButton(QStringLiteral("시험출력"), this);
  CmdTestPrint->setObjectName(QStringLiteral("CmdTestPrint"));
  CmdPrintSetClose = new QPushButton(QStringLiteral("닫기"), this);
  CmdPrintSetClose->setObjectName(QStringLiteral("CmdPrintSetClose"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CmdTestPrint);
  buttons->addWidget(CmdPrintSetClose);
  auto* box = new QVBoxLayout(this);
  box->addWidget(title);
  box->addWidget(SpChtPrintSetView, 1);
  box->addLayout(buttons);
  connect(CmdTestPrint, &QPushButton::clicked, this, [this] { CmdTestPrint_Click(); });
  connect(CmdPrintSetClose, &QPushButton::clicked, this, [this] { CmdPrintSetClose_Click(); });
  resize(340, 460);
}

void PanelPrint::CmdTestPrint_Click() { ChartCover_TestPrint(); }

// Hiding keeps the panel alive as a child of the window, so the next double click shows the same
// one again.
void PanelPrint::CmdPrintSetClose_Click() { hide(); }

PanelPrint* PanelPrint_Of(frmperson& w) {
  auto* p = w.findChild<PanelPrint*>(QStringLiteral("PanelPrint"));
  return p ? p : new PanelPrint(w);
}

}  // namespace qel
