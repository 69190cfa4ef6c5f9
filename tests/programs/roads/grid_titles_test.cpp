// Every grid of the shipped programs' windows, opened on the demo clinic as a user opens them, reads
// as its designers titled it: no column shows the grid view's own letters ("A", "B", ...) or a bare "."
// where no title was given. A column the window's own design titles "." or hides is listed as allowed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <iostream>

#include "chart/chart_program.h"
#include "claim/claim_program.h"
#include "claim/files/disk_copy.h"
#include "claim/frm_ask_inf.h"
#include "core/frm_setting.h"
#include "chart/frmchart.h"
#include "chart/frm_dv2.h"
#include "core/text_width.h"
#include "desk/card/frm_card.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_list.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/ledger/frm_list.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/price_chart.h"
#include "fee/stmt_totals.h"
#include "drg/frm_drg.h"
#include "drg/frm_money.h"
#include "platform/ui/dialogs.h"
#include "reception/command_bar.h"
#include "reception/frmperson.h"
#include "reception/reception_globals.h"
#include "reception/relay_reply.h"
#include "rooms/frm_report.h"
#include "rooms/frm_room.h"
#include "rooms/frm_xray_report.h"
#include "rooms/frmipinf.h"
#include "rooms/frmys.h"
#include "services/vaccination/frm_vaclotno.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/vac_schedule.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/frm_table.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/frame/tbl_program.h"
#include "tests/programs/roads/demo_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/grid_titles.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test {
namespace {

std::string Faults(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

// The statistics program's income grids by day show measures 5 and 6 under "." by design, and their
// values in the background colour until a right click reveals them.
const QSet<QString> kIncomeDots{QStringLiteral("SpTbl1_0:."), QStringLiteral("SpTbl1_1:."), QStringLiteral("SpTbl1_2:."),
                                QStringLiteral("SpTbl1_3:."), QStringLiteral("SpTbl1_4:."), QStringLiteral("SpTbl1_5:."),
                                QStringLiteral("SpTbl1_6:.")};

// The exam grids title a value column "." where its setting is blank (the demo names the values it uses).
const QSet<QString> kExamDots{QStringLiteral("PersonSpread_2:."), QStringLiteral("PersonSpread_3:."),
                              QStringLiteral("LabEtcSp:."), QStringLiteral("SpWideLabetc:.")};

// The treatment statistics' conversion rules: its two narrow separator columns are titled ".".
const QSet<QString> kTreatDots{QStringLiteral("SpTbl6:.")};

// The cut titles of every grid of a window.
QStringList Cut_TitlesOf(const QWidget* window) {
  QStringList cut;
  for (const SpreadView* v : window->findChildren<SpreadView*>())
    if (!v->isHidden() && !qobject_cast<const SpreadView*>(v->parentWidget())) cut << Cut_Titles(v);
  return cut;
}

// The labels of a condition panel that are cut or stand over another control of the panel.
QStringList Treat_LabelFaults(QWidget* page) {
  QList<QWidget*> controls;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    // the edit inside a date box or a list is part of its box
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))
      controls << w;
  }
  const auto rectOf = [page](const QWidget* w) { return QRect(w->mapTo(page, QPoint()), w->size()); };
  QStringList faults;
  for (QWidget* w : controls) {
    const auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->text().isEmpty()) continue;
    if (l->contentsRect().width() < l->fontMetrics().horizontalAdvance(l->text()))
      faults << QStringLiteral("\"%1\" cut: %2 < %3").arg(l->text()).arg(l->contentsRect().width()).arg(l->fontMetrics().horizontalAdvance(l->text()));
    for (const QWidget* o : controls) {
      if (o == l || o->isAncestorOf(l) || l->isAncestorOf(o)) continue;
      if (rectOf(l).intersects(rectOf(o)))
        faults << QStringLiteral("\"%1\" over %2").arg(l->text(), o->objectName().isEmpty() ? QString::fromUtf8(o->metaObject()->className()) : o->objectName());
    }
  }
  return faults;
}

// The cells of every shown grid of a window whose text the grid draws cut: wider than its column less
// the margins the grid's style keeps on both sides of a cell's text.
QStringList Shown_CutCells(const QWidget* window) {
  QStringList cut;
  for (const SpreadView* v : window->findChildren<SpreadView*>()) {
    if (!v->isVisible() || !v->Sheet() || qobject_cast<const SpreadView*>(v->parentWidget())) continue;
    const Spread& g = *v->Sheet();
    const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    for (int r = 1; r <= g.MaxRows(); ++r) {
      if (v->isRowHidden(r - 1)) continue;
      for (int c = 1; c <= g.MaxCols(); ++c) {
        if (v->isColumnHidden(c - 1) || v->columnWidth(c - 1) <= 0) continue;
        const QString t = v->model()->data(v->model()->index(r - 1, c - 1), Qt::DisplayRole).toString().trimmed();
        if (t.isEmpty()) continue;
        QFont f = v->font();
        const CellFormat fmt = g.Format(r, c);
        if (fmt.fontSize > 0) f.setPointSizeF(fmt.fontSize);
        if (fmt.bold) f.setBold(true);
        if (QFontMetrics(f).horizontalAdvance(t) + margin > v->columnWidth(c - 1))
          cut << QStringLiteral("%1 %2,%3 %4").arg(g.objectName()).arg(r).arg(c).arg(t);
      }
    }
  }
  return cut;
}

// The shown grids of a page that lie over one another.
QStringList Grids_Over(QWidget* page) {
  QList<SpreadView*> shown;
  for (SpreadView* v : page->findChildren<SpreadView*>())
    if (v->isVisible() && !qobject_cast<SpreadView*>(v->parentWidget())) shown << v;
  QStringList faults;
  const auto rectOf = [page](const QWidget* w) { return QRect(w->mapTo(page, QPoint()), w->size()); };
  for (int i = 0; i < shown.size(); ++i)
    for (int j = i + 1; j < shown.size(); ++j)
      if (rectOf(shown[i]).intersects(rectOf(shown[j]))) faults << shown[i]->objectName() + QStringLiteral(" over ") + shown[j]->objectName();
  return faults;
}

// The controls of a panel that stand outside it (cut by its edge) or under its grid.
QStringList Panel_Faults(QWidget* panel, const QWidget* grid) {
  QStringList faults;
  for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!c->isVisibleTo(panel) || c == grid) continue;
    const QString name = c->objectName().isEmpty() ? (qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : QString::fromUtf8(c->metaObject()->className())) : c->objectName();
    if (!panel->rect().contains(c->geometry()))
      faults << QStringLiteral("%1 %2..%3 outside 0..%4").arg(name).arg(c->y()).arg(c->geometry().bottom()).arg(panel->height() - 1);
    if (grid && grid->isVisibleTo(panel) && grid->geometry().intersects(c->geometry())) faults << name + QStringLiteral(" under the grid");
    if (const auto* l = qobject_cast<QLabel*>(c); l && l->contentsRect().width() < l->fontMetrics().horizontalAdvance(l->text()))
      faults << QStringLiteral("\"%1\" cut: %2 < %3").arg(l->text()).arg(l->contentsRect().width()).arg(l->fontMetrics().horizontalAdvance(l->text()));
  }
  return faults;
}

// The text a grid draws in a cell of one line: a text the view wraps shows its first line cut with
// "…" (a path breaks at its backslashes), one it does not wrap is elided as the view elides it.
QString Drawn_Text(const SpreadView* v, int r, int c) {
  const QString t = v->model()->data(v->model()->index(r - 1, c - 1), Qt::DisplayRole).toString();
  const QFontMetrics fm(v->font());
  const int width = v->columnWidth(c - 1) - 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  if (fm.horizontalAdvance(t) <= width) return t;
  if (!v->wordWrap()) return fm.elidedText(t, v->textElideMode(), width);
  QTextLayout layout(t, v->font());
  QTextOption o;
  o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(o);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(width);
  layout.endLayout();
  return fm.elidedText(t.left(line.textLength()) + QChar(0x2026), Qt::ElideRight, width);
}

class GridTitles : public DemoRoads {};

// The chart program's window with a patient's visit open: order grids, side tabs, picture page, exam
// grids, claim list.
TEST_F(GridTitles, ChartWindow) {
  ChartProgram program;
  ASSERT_TRUE(program.Start());
  frmchart& w = program.w;
  Dialog_Script& script = program.script;
  program.OpenChart("1");
  EXPECT_EQ(Faults(Placeholder_Titles(&w, kExamDots)), "");
  // the pages that load their lists and layouts when first turned to: family, memo, laboratory
  for (const int panel : {1, 6, 8}) {
    QTest::mouseClick(w.ChtPan[size_t(panel)], Qt::LeftButton, {}, w.ChtPan[size_t(panel)]->rect().center());
    QCoreApplication::processEvents();
  }
  w.HotPanel[2]->show();
  EXPECT_EQ(Faults(Placeholder_Titles(&w, kExamDots)), "") << "after the family, memo and laboratory pages";
  // the memo page: the reading list lies beside the note lines, not over their first rows
  QTest::mouseClick(w.ChtPan[6], Qt::LeftButton, {}, w.ChtPan[6]->rect().center());
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Grids_Over(w.ChtTab[1]->currentWidget())), "") << "memo page";
  w.HotPanel[2]->hide();
  // the eye exam's values are titled by the demo's settings, as the glasses prescription heads them
  const Spread& eye = *w.PersonSpread[3];
  QStringList heads;
  for (int c = 3; c <= 8; ++c) heads << eye.GetText(0, c);
  EXPECT_EQ(heads.join(","), "SPH,CYL,AXIS,ADD,PD,VA");

  // the order grid's titles name what its columns hold: the dose, days and usage the doctor types,
  // then the line switch, the unit and the count flag the fee master fills ("0" under the switch)
  const SpreadView* orders = Grid_View(&w, w.ChtSp[3]);
  ASSERT_TRUE(orders);
  QStringList orderHeads;
  for (int c = 3; c <= 8; ++c) orderHeads << orders->model()->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(orderHeads.join(","), "1회량,일수,용법,Sw,단위,Nc");
  for (const QString& wrong : QStringList{"횟수", "단가", "금액"})
    EXPECT_FALSE(Grid_VisibleTitles(orders).contains(wrong)) << wrong.toStdString();

  // the claim page with its list run
  w.ChtTab[4]->setCurrentIndex(2);
  QTest::mouseClick(w.AskCom, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w, kExamDots)), "") << "after the claim list";

  // the vaccination windows, as the command bar opens them
  int opened = 0;
  script.Modal([&](QWidget* top) {
    ++opened;
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << top->objectName().toStdString();
  });
  w.ChtComSpread_ButtonClicked(13, 1, 0);  // the command bar's vaccination button
  EXPECT_EQ(opened, 1) << script.Messages().join("|").toStdString();
  w.Visit_Dirty = false;
  script.Answer(vbNo);
  w.close();
}

// The vaccination windows on every road that opens them: the chart's F8 and "백신F8" without the
// internet (the registry window is not open to it), the registry entry, the older window of clinics
// without the registry link; then the list's second page and the set-up view and back, which reload
// the lists; and the lot-number search.
TEST_F(GridTitles, VaccinationWindows) {
  ChartProgram program;
  ASSERT_TRUE(program.Start());
  frmchart& w = program.w;
  Dialog_Script& script = program.script;
  program.OpenChart("1");
  Internet_ConnectedHook = [] { return false; };
  QStringList seen;
  const auto check = [&](QWidget* top) {
    seen << top->objectName();
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << top->objectName().toStdString() << " opened";
    auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << top->objectName().toStdString() << " by date";
    auto* setup = top->findChild<QCheckBox*>(QStringLiteral("VacCheck"));
    ASSERT_TRUE(setup);
    QTest::mouseClick(setup, Qt::LeftButton);
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << top->objectName().toStdString() << " set-up";
    QTest::mouseClick(setup, Qt::LeftButton);
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << top->objectName().toStdString() << " back";
  };
  // F8 and the command bar's button: the message that the registry is out of reach, then the window
  for (int road = 0; road < 2; ++road) {
    script.Answer(vbOK).Modal(check);
    if (road == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    else w.ChtComSpread_ButtonClicked(13, 1, 0);
  }
  script.Modal(check);
  w.ChtComSpread_RightClick(0, 13, 1);  // the registry entry
  script.Modal(check);
  Frmvac_Show();
  EXPECT_EQ(seen.join(","), "frmvacnew,frmvacnew,frmvacnew,frmvac") << script.Messages().join("|").toStdString();
  Internet_ConnectedHook = nullptr;
  {
    QLineEdit code, lot;
    frmvaclotno lots(&w, &code, &lot);
    lots.show();
    lots.Search(0);
    EXPECT_EQ(Faults(Placeholder_Titles(&lots)), "") << "frmvaclotno";
  }
  w.Visit_Dirty = false;
  script.Answer(vbNo);
  w.close();
}

// The ward window opened from the chart with the demo's admitted patient.
TEST_F(GridTitles, WardWindow) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  FrmIpInf w;
  w.Form_Load();
  w.show();
  for (int r = 1; r <= w.vaSpread1->MaxRows(); ++r)
    if (!Trim(w.vaSpread1->GetText(r, 3)).isEmpty()) {
      w.Patient_OpenListed(r);
      break;
    }
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  EXPECT_EQ(Faults(Cut_TitlesOf(&w)), "") << "the ward's headings";
  // the stay's bill and receipt
  bool billed = false;
  script.Modal([&](QWidget* top) {
    billed = qobject_cast<Frmys*>(top) != nullptr;
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << "Frmys";
  });
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_TRUE(billed) << script.Messages().join("|").toStdString();
  w.close();
}

// The room windows: laboratory, physical therapy, cast room and x-ray, and the two reading-report windows.
TEST_F(GridTitles, RoomWindows) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  for (const RoomKind kind : {RoomKind::Lab, RoomKind::Physio, RoomKind::Cast, RoomKind::Xray}) {
    std::unique_ptr<FrmRoom> w = Room_Make(kind);
    w->Form_Load();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(w.get())), "") << w->objectName().toStdString();
    // the chart-number box taken for the next patient clears the shown one's rows
    QTest::mouseClick(w->LabMask[0], Qt::LeftButton);
    w->LabMask[0]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(w.get())), "") << w->objectName().toStdString() << " after the patient cleared";
    w->close();
  }
  {
    Frm_XrayReport w(&chart);
    w.Form_Load();
    w.Form_Activate();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "Frm_XrayReport";
  }
  {
    FrmReport w;
    w.Form_Load();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "FrmReport";
  }
}

// The reception program's window and the chart's payment ledger.
TEST_F(GridTitles, ReceptionAndLedger) {
  App_Build = AppBuild::Qel_Person;
  Dialog_Script script;
  Relay_ReplyPort = 0;
  {
    frmperson w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
    w.close();
  }
  Relay_ReplyPort = 9090;
  App_Build = AppBuild::Qel;
  {
    frmList w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
    // the receipt list's titles, "미수입금 현금" and "미수입금 카드" among them, whole
    EXPECT_EQ(Faults(Cut_Titles(w.YoungSuSpreadView[2])), "") << "the receipt list";
    // the payment confirmation's labels (진료일자 (진료기간), 구분 (입원,외래), 사업장소재지) show whole
    EXPECT_EQ(Faults(Cut_Cells(w.YoungSuSpreadView[0], 6, 8) + Cut_Cells(w.YoungSuSpreadView[0], 24, 25)), "");
    // the visit ledger of the demo's last month: its titles, and its totals on rows 1 and 2, whole
    ASSERT_TRUE(Load_Setup());
    w.SSTab1->setCurrentIndex(1);
    w.StartComBoDay[1]->setDate(QDate(2026, 11, 1));
    w.EndComBoDay[1]->setDate(QDate(2026, 11, 30));
    QTest::mouseClick(w.ListCom[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(w.ListSpread[1]->MaxRows(), 2) << script.Messages().join("|").toStdString();
    EXPECT_EQ(Faults(Cut_Titles(w.ListSpreadView[1])), "");
    EXPECT_EQ(Faults(Shown_CutCells(w.ListSpreadView[1]->parentWidget()).filter(QRegularExpression("^ListSpread_1 [12],"))), "")
        << "totals " << w.ListSpreadView[1]->model()->data(w.ListSpreadView[1]->model()->index(0, 5)).toString().toStdString();
    // the saved receipts' numbers "yyyymmdd-nnn"
    QTest::mouseClick(w.SSCommand2, Qt::LeftButton);  // "영수증"
    w.SSTab2->setCurrentIndex(2);
    QCoreApplication::processEvents();
    Spread& saved = *w.Spyslist;
    if (saved.MaxRows() < 1) saved.SetMaxRows(1);
    saved.SetText(1, 1, QStringLiteral("20261102-001"));
    EXPECT_EQ(Faults(Cut_Cells(w.SpyslistView, 1, 1)), "");
    w.close();
  }
}

// Dates show whole where the staff read them: the vaccination schedule and its lists, the ledger's
// reservations.
TEST_F(GridTitles, DatesShowWhole) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  const QString date = QStringLiteral("2026-11-23");
  {
    frmvacnew w;
    w.show();
    QCoreApplication::processEvents();
    w.VacSpread[0]->SetText(1, VacCol_Date(1), date);
    for (int i : {1, 2}) {
      Spread& list = *w.VacSpread[size_t(i)];
      list.SetMaxRows(1);
      list.SetText(1, i == 1 ? 4 : 1, date);
    }
    w.SSTab1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Cut_Cells(w.VacView[0], 1, 1) + Cut_Cells(w.VacView[1], 1, 1) + Cut_Cells(w.VacView[2], 1, 1)), "");
  }
  {
    frmList w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    Spread& res = *w.ListSpread[2];
    if (res.MaxRows() < 1) res.SetMaxRows(1);
    res.SetText(1, 1, date);
    EXPECT_EQ(Faults(Cut_Cells(w.ListSpreadView[2], 1, 1)), "");
    // the receipt list's dates
    Spread& list = *w.YoungSuSpread[2];
    if (list.MaxRows() < 1) list.SetMaxRows(1);
    list.SetText(1, 1, date);
    EXPECT_EQ(Faults(Cut_Cells(w.YoungSuSpreadView[2], 1, 1)), "") << "the receipt list";
    w.close();
  }
}

// The daily cash-receipt table: its own two heading rows and day labels, no letters over them.
TEST_F(GridTitles, CashReceiptTable) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmPaymentTable w;
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  EXPECT_EQ(w.spPayment->GetText(1, 2), "총 진료받은 환자");
}

// The statistics program: every window of its menu.
TEST_F(GridTitles, StatisticsWindows) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  for (int i = 3; i <= 8; ++i) QTest::mouseClick(main.Com_Menu[size_t(i)], Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&main, kIncomeDots + kTreatDots)), "");

  // the income list of the demo's last month: its visit dates show whole
  auto* income = main.findChild<FrmTbl4*>();
  ASSERT_TRUE(income);
  income->TabTbl->setCurrentIndex(0);
  income->SDate0[0]->setDate(QDate(2026, 11, 1));
  income->SDate0[1]->setDate(QDate(2026, 11, 30));
  QTest::mouseClick(income->Cmdmain[4], Qt::LeftButton);
  ASSERT_GT(income->Sptbl0[0]->MaxRows(), 1) << script.Messages().join("|").toStdString();
  EXPECT_EQ(Faults(Cut_Cells(income->Sptbl0View[0], 1, 5)).find("-11-"), std::string::npos)
      << Faults(Cut_Cells(income->Sptbl0View[0], 1, 5));
  // the run clears the title of the hidden amounts' column to a blank, not to the view's letter
  EXPECT_EQ(Faults(Placeholder_Titles(income, kIncomeDots)), "") << "after the run";

  // the claim statistics' psychiatric tab shows its titles whole
  auto* claims = main.findChild<FrmTbl5*>();
  ASSERT_TRUE(claims);
  claims->show();
  claims->TabTbl->setCurrentIndex(4);
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Cut_Titles(Grid_View(claims, claims->Sptbl[4]))), "");

  // the treatment statistics' date boxes show the whole date on every tab
  auto* treat = main.findChild<FrmTbl3*>();
  ASSERT_TRUE(treat);
  treat->show();
  for (int t = 0; t < treat->TabTbl->count(); ++t) {
    treat->TabTbl->setCurrentIndex(t);
    QCoreApplication::processEvents();
    for (QDateEdit* d : treat->TabTbl->currentWidget()->findChildren<QDateEdit*>()) {
      if (!d->isVisible()) continue;
      const QLineEdit* e = d->findChild<QLineEdit*>();
      ASSERT_TRUE(e);
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(d->text())) << d->objectName().toStdString();
    }
  }
  // the patient list and the conversion rules show their titles whole
  for (const int t : {0, 2, 5}) {
    treat->TabTbl->setCurrentIndex(t);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Cut_TitlesOf(treat->TabTbl->currentWidget())), "") << "tab " << t;
  }
  // the condition panels: no label stands over another control and every label shows its whole text
  for (const int t : {0, 3, 5, 7}) {
    treat->TabTbl->setCurrentIndex(t);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Treat_LabelFaults(treat->TabTbl->currentWidget())), "") << "tab " << t;
  }
  main.close();
}

// The DRG program with the demo's stay listed.
TEST_F(GridTitles, DrgWindow) {
  App_Build = AppBuild::Qel_RER3;
  Dialog_Script script;
  script.Input("");
  const HookTable hooks = DrgProgram_Hooks();
  FrmDRG w;
  w.Form_Load();
  ASSERT_FALSE(w.Unloaded());
  w.show();
  QTest::mouseClick(w.CmdTool[0], Qt::LeftButton);  // 열기
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  EXPECT_EQ(Faults(Cut_TitlesOf(&w)), "") << "the claim list";
  // the stay's sheet ("DRG점수당단가") and the claim sheet show their cells whole
  for (QPushButton* b : w.PnlSelect) {
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Shown_CutCells(&w)), "") << b->text().toStdString();
  }
  // the bill and receipt of the stay
  bool billed = false;
  script.Modal([&](QWidget* top) {
    billed = qobject_cast<FrmMoney*>(top) != nullptr;
    EXPECT_EQ(Faults(Placeholder_Titles(top)), "") << "FrmMoney";
  });
  QTest::mouseClick(w.CmdTool[4], Qt::LeftButton);
  EXPECT_TRUE(billed) << script.Messages().join("|").toStdString();
  w.close();
}

// The claim program's window: the diskette copy panel lists last month's files.
TEST_F(GridTitles, ClaimWindow) {
  App_Build = AppBuild::Qel_Ask;
  Dialog_Script script;
  frmAskInf w;
  const HookTable hooks = ClaimProgram_Hooks(w);
  w.Form_Load();
  ASSERT_FALSE(w.Unloaded());
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  w.close();
}

// The claim-file viewer on last month's diskette and EDI files: the statement lists and details.
TEST_F(GridTitles, ViewerWindow) {
  Dialog_Script script;
  HookTable hooks = EyeProgram_Hooks();
  {
    frmAskEye_Bun w;
    w.Form_Load("DISK 2026년 11월");
    w.show();
    w.SSCommand1_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "DISK";
    EXPECT_EQ(Faults(Cut_TitlesOf(&w)), "") << "DISK";
  }
  {
    frmAskEye_Bun w;
    w.Form_Load("EDI 2026년 11월");
    w.show();
    w.SSCommand3_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "EDI";
    EXPECT_EQ(Faults(Cut_TitlesOf(&w)), "") << "EDI";
  }
  hooks.Clear();
  Eye_Hooks = {};
}

// The settlement window over a priced visit, short and with the prescription panel: no control shows
// cut at its bottom edge (each lies whole inside the window or wholly below it).
TEST_F(GridTitles, SettlementWindow) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  // the programme deduction of the demo's setting 577 asks the chart's services
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  Spread history(500, 7), fee(120, 5);
  bool closeSw = false, sendMode = false;
  PriceChart pc;
  pc.ChartNo = "1";
  pc.VisitDate = "20261217";
  pc.Name = "김환자";
  pc.VisitKind = 1;
  pc.ConsultKind = 4;
  pc.AgeText = "46.00";
  pc.History = &history;
  pc.FeeGrid = &fee;
  pc.Close_Sw = &closeSw;
  pc.SendMode = &sendMode;
  Sum_Tot = 1234560;
  Sum_Chung = 864190;
  Sum_Bonin = 370370;
  Sum_Bi = 40000;
  frmPrice w(pc);
  w.show();
  w.Form_Activate();
  QCoreApplication::processEvents();
  for (int form = 0; form < 2; ++form) {
    QStringList cut;
    for (QWidget* c : w.findChildren<QWidget*>()) {
      if (c->parentWidget() != &w || !c->isVisible()) continue;
      if (c->y() < w.height() && c->geometry().bottom() >= w.height())
        cut << QStringLiteral("%1 %2..%3 of %4").arg(c->objectName()).arg(c->y()).arg(c->geometry().bottom()).arg(w.height());
    }
    EXPECT_EQ(Faults(cut), "") << (form == 0 ? "short" : "with the prescription panel");
    QTest::mouseClick(w.SSPanel1, Qt::LeftButton);  // "처방전"
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(Faults(Cut_TitlesOf(&w)), "");
  // the outstanding panel's label "미 수 합 계" and its headings show whole in their cells
  EXPECT_EQ(Faults(Cut_Cells(w.SpmsView, 1, 2)), "");
  int spmsWidth = 0;
  for (int c = 0; c < w.Spms->MaxCols(); ++c) spmsWidth += w.SpmsView->columnWidth(c);
  EXPECT_LE(spmsWidth, w.SpmsView->viewport()->width()) << "the outstanding panel's columns run past its edge";
  // the pharmacy-cost panel, by its button and by a right click on the medicine list: every label,
  // value and the "확인" button lie inside the panel, none under its detail grid
  for (int road = 0; road < 2; ++road) {
    if (road == 0) QTest::mouseClick(w.Button_GJ[0], Qt::LeftButton);  // "약제비"
    else ASSERT_TRUE(Grid_Click(w.SpCbView[0], 2, 2, Qt::RightButton));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.Pnl_Pharm->isVisible()) << road;
    EXPECT_EQ(Faults(Panel_Faults(w.Pnl_Pharm, w.sp1View)), "") << (road == 0 ? "by its button" : "by the right click");
    QTest::mouseClick(w.Command3, Qt::LeftButton);  // "확인"
  }
  Sum_Tot = Sum_Chung = Sum_Bonin = Sum_Bi = 0;
}

// The settings window: a path in a value cell shows its drive and its last folder, whole or cut in
// its middle, not only "C:…" where the text would break at a backslash.
TEST_F(GridTitles, SettingsPathsShowBothEnds) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmsetup w;
  w.Form_Load();
  w.show();
  QCoreApplication::processEvents();
  const SpreadView* v = w.vaSpread1View;
  const QString demo = w.vaSpread1->GetText(23, 2);
  ASSERT_FALSE(demo.isEmpty());
  for (const QString& path : {demo, QStringLiteral("C:\\QEL\\DB\\MEDI\\2026\\BACKUP\\DAILY\\SERVER01\\FEE")}) {
    SCOPED_TRACE(path.toStdString());
    w.vaSpread1->SetText(23, 2, path);
    const QString shown = Drawn_Text(v, 23, 2);
    const QFontMetrics fm(v->font());
    std::cout << "setting 23 \"" << path.toStdString() << "\": text " << fm.horizontalAdvance(path) << " px, cell "
              << v->columnWidth(1) << " px, shown \"" << shown.toStdString() << "\"\n";
    EXPECT_TRUE(shown.startsWith(path.left(3))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(path.right(3))) << shown.toStdString();
  }
  w.vaSpread1->SetText(23, 2, demo);
  w.close();
}

// Every shown cell of a window's grids that is cut, with its text and widths, and those among them
// that hold a date, a time or an amount (which must show whole).
QStringList Cut_Figures(const QWidget* window, QStringList* all = nullptr) {
  static const QRegularExpression figure(QStringLiteral("^(-?[0-9][0-9,:./-]*[0-9])$|^[0-9]{4}[-.][0-9]"));
  QStringList out;
  for (const QString& c : Shown_CutCells(window)) {
    if (figure.match(c.section(QLatin1Char(' '), 2)).hasMatch()) out << c;
    if (!all) continue;
    // the figures: the text's width against the column's
    const SpreadView* v = nullptr;
    for (const SpreadView* g : window->findChildren<SpreadView*>())
      if (g->Sheet() && g->Sheet()->objectName() == c.section(QLatin1Char(' '), 0, 0)) v = g;
    const int col = c.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 1).toInt();
    *all << QStringLiteral("%1 (text %2 px + margins, column %3 px)")
                .arg(c)
                .arg(v ? v->fontMetrics().horizontalAdvance(c.section(QLatin1Char(' '), 2).trimmed()) : 0)
                .arg(v ? v->columnWidth(col - 1) : 0);
  }
  return out;
}

// The cells the walk on the demo found cut: the chart's lists and waiting list, the delivery notes'
// items, the reception's refund tab. Dates, times and amounts show whole; every cut cell is listed.
TEST_F(GridTitles, CellsShowWhole) {
  ChartProgram program;
  ASSERT_TRUE(program.Start());
  frmchart& w = program.w;
  program.OpenChart("5");
  QCoreApplication::processEvents();
  QStringList all;
  for (int t = 0; t < w.ChtTab[4]->count(); ++t) {
    w.ChtTab[4]->setCurrentIndex(t);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Cut_Figures(&w, &all)), "") << "chart, side page " << t;
  }
  w.ChtTab[4]->setCurrentIndex(0);
  // the waiting list: a new patient's name and the time of the visit
  w.ChtDeGi->SetText(1, 1, QStringLiteral("박민준(신 5)"));
  w.ChtDeGi->SetText(1, 5, QStringLiteral("19:34:12"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Cut_Figures(&w, &all)), "") << "waiting list";
  {
    int shown = 0;
    for (int c = 0; c < w.ChtDeGiView->model()->columnCount(); ++c)
      if (!w.ChtDeGiView->isColumnHidden(c)) shown += w.ChtDeGiView->columnWidth(c);
    all << QStringLiteral("waiting list: columns %1 px in a list of %2 px").arg(shown).arg(w.ChtDeGiView->viewport()->width());
  }
  {
    FrmDv2 dv(&w);
    dv.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Shown_CutCells(&dv)), "") << "delivery notes";
    for (int r : {14, 17})
      all << QStringLiteral("delivery notes \"%1\": text %2 px, column %3 px")
                 .arg(dv.SpDv->GetText(r, 1))
                 .arg(dv.SpDvView->fontMetrics().horizontalAdvance(dv.SpDv->GetText(r, 1)))
                 .arg(dv.SpDvView->columnWidth(0));
  }
  // the reception's refund tab after 계 산 on the demo's patient
  {
    App_Build = AppBuild::Qel_Person;
    frmperson p;
    p.Form_Load();
    p.show();
    QCoreApplication::processEvents();
    p.PersonMask[0]->SetText(QStringLiteral("5"));
    QTest::keyClick(p.PersonMask[0], Qt::Key_Return);
    QCoreApplication::processEvents();
    p.SSTab1->setCurrentIndex(p.SSTab1->count() - 1);
    QTest::mouseClick(p.Command3, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Cut_Figures(p.SSTab1->currentWidget(), &all)), "") << "refund tab";
    for (const QLabel* l : p.SSTab1->currentWidget()->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty())
        all << QStringLiteral("label \"%1\" text %2 px, label %3 px").arg(l->text()).arg(l->fontMetrics().horizontalAdvance(l->text())).arg(l->contentsRect().width());
    p.close();
    App_Build = AppBuild::Qel;
  }
  all.removeDuplicates();
  std::cout << "chart cut cells:\n" << Faults(all) << "\n";
  w.Visit_Dirty = false;
  program.script.Answer(vbNo);
  w.close();
}


// The cells of a shown grid whose text is drawn cut: wider than the room its cell (or the cells it
// spans) leaves, or lying past the view's right edge where no scroll shows it whole.
QStringList Form_CutCells(const SpreadView* v) {
  QStringList cut;
  if (!v->isVisible() || !v->Sheet()) return cut;
  const Spread& g = *v->Sheet();
  const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  int shown = 0;
  for (int c = 0; c < v->model()->columnCount(); ++c)
    if (!v->isColumnHidden(c)) shown += v->columnWidth(c);
  const bool scrolls = shown > v->viewport()->width() && v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (v->isRowHidden(r - 1)) continue;
    for (int c = 1; c <= g.MaxCols(); ++c) {
      if (v->isColumnHidden(c - 1) || v->columnWidth(c - 1) <= 0) continue;
      const QModelIndex at = v->model()->index(r - 1, c - 1);
      // measured blanks and all (a form centres its texts with them): the view elides a text by its
      // whole width
      const QString t = v->model()->data(at, Qt::DisplayRole).toString();
      if (t.trimmed().isEmpty()) continue;
      QFont f = v->font();
      const QVariant own = v->model()->data(at, Qt::FontRole);
      if (own.isValid()) f = own.value<QFont>();
      const QRect cell = v->visualRect(at);
      const int need = QFontMetrics(f).horizontalAdvance(t) + margin;
      if (need > cell.width())
        cut << QStringLiteral("%1 %2,%3 \"%4\" %5 px in %6").arg(g.objectName()).arg(r).arg(c).arg(t).arg(need).arg(cell.width());
      else if (!scrolls && cell.left() + v->horizontalScrollBar()->value() + cell.width() > v->viewport()->width())
        cut << QStringLiteral("%1 %2,%3 \"%4\" past the view's edge").arg(g.objectName()).arg(r).arg(c).arg(t);
    }
  }
  return cut;
}

// The captions of a window's shown buttons, check boxes and labels that are drawn cut: wider than the
// room the style leaves for them inside the control, or taller than the control.
QStringList Cut_Captions(const QWidget* window) {
  QStringList cut;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString text;
    QRect room;
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
      text = b->text();
    } else if (const auto* k = qobject_cast<const QCheckBox*>(w)) {
      QStyleOptionButton o;
      o.initFrom(k);
      o.text = k->text();
      room = k->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, k);
      text = k->text();
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
      room = l->contentsRect();
      text = l->text();
    }
    text = text.remove(QLatin1Char('&'));
    if (text.trimmed().isEmpty()) continue;
    const QFontMetrics fm(w->font());
    int need = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) need = std::max(need, fm.horizontalAdvance(line));
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const QString name = w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
    if (need > room.width())
      cut << QStringLiteral("%1 \"%2\" %3 px in %4").arg(name, text).arg(need).arg(room.width());
    else if (fm.ascent() + fm.descent() > w->height() && lines == 1)
      cut << QStringLiteral("%1 \"%2\" %3 px high in %4").arg(name, text).arg(fm.ascent() + fm.descent()).arg(w->height());
  }
  return cut;
}

// Every cut cell of a window's shown grids (Form_CutCells over each).
QStringList Form_CutCellsOf(const QWidget* window) {
  QStringList cut;
  for (const SpreadView* v : window->findChildren<SpreadView*>())
    if (!qobject_cast<const SpreadView*>(v->parentWidget())) cut << Form_CutCells(v);
  return cut;
}

// The desk's windows as the cashier reads them on the demo: the settlement window's payment history
// and its "고혈압 당뇨" button, the visit ledger's dates, the payment confirmation and the simplified
// receipt, every caption and cell of the ledger's pages and of the settlement whole.
TEST_F(GridTitles, DeskCellsShowWhole) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  ASSERT_TRUE(Load_Setup());
  QStringList seen;
  {
    frmchart chart;
    const HookTable hooks = ChartProgram_Hooks(chart);
    Spread history(500, 7), fee(120, 5);
    history.SetText(1, 1, QStringLiteral("2026-11-23"));
    history.SetText(1, 3, QStringLiteral("12340"));
    history.SetText(2, 1, QStringLiteral("2026-12-17"));
    history.SetText(2, 3, QStringLiteral("3500"));
    bool closeSw = false, sendMode = false;
    PriceChart pc;
    pc.ChartNo = "5";
    pc.VisitDate = "20261217";
    pc.Name = "김환자";
    pc.VisitKind = 1;
    pc.ConsultKind = 4;
    pc.AgeText = "46.00";
    pc.History = &history;
    pc.FeeGrid = &fee;
    pc.Close_Sw = &closeSw;
    pc.SendMode = &sendMode;
    Sum_Tot = 1234560;
    Sum_Chung = 864190;
    Sum_Bonin = 370370;
    Sum_Bi = 40000;
    frmPrice w(pc);
    w.show();
    w.Form_Activate();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.Button_GJ[1]->isVisible()) << "the demo's setting 577";
    EXPECT_EQ(w.InPriceSpread->GetText(7, 1), "2026-12-17");
    EXPECT_EQ(Faults(Form_CutCells(w.InPriceView)), "") << "the payment history";
    EXPECT_EQ(Faults(Cut_Captions(&w)), "") << "the settlement window";
    QTest::mouseClick(w.SSPanel1, Qt::LeftButton);  // "처방전"
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Cut_Captions(&w)), "") << "with the prescription panel";
    seen << Form_CutCellsOf(&w);
    Sum_Tot = Sum_Chung = Sum_Bonin = Sum_Bi = 0;
  }
  {
    Hand_Mode = 1;
    Hand_ChartNo = "5";
    Hand_Ymd = "20261217";
    frmList w;
    w.Form_Load();
    w.show();
    w.Form_Activate();
    QCoreApplication::processEvents();
    for (int t = 0; t < 4; ++t) {
      w.SSTab1->setCurrentIndex(t);
      QCoreApplication::processEvents();
      seen << Cut_Captions(w.SSTab1->currentWidget());
    }
    w.SSTab1->setCurrentIndex(1);
    w.StartComBoDay[1]->setDate(QDate(2026, 11, 1));
    w.EndComBoDay[1]->setDate(QDate(2026, 12, 17));
    QTest::mouseClick(w.ListCom[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(w.ListSpread[1]->MaxRows(), 2) << script.Messages().join("|").toStdString();
    EXPECT_EQ(Faults(Shown_CutCells(w.ListSpreadView[1]->parentWidget()).filter(QRegularExpression("^ListSpread_1 ([3-9]|[1-9][0-9]+),1 "))), "")
        << "the visit ledger's dates";
    seen << Shown_CutCells(w.ListSpreadView[1]->parentWidget());
    EXPECT_EQ(Faults(Cut_Captions(w.SSTab1->currentWidget())), "") << "the visit ledger's page";
    QTest::mouseClick(w.SSCommand2, Qt::LeftButton);  // "영수증"
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.YoungSuSpreadView[0]->isVisible()) << script.Messages().join("|").toStdString();
    ASSERT_FALSE(w.YoungSuSpread[0]->GetText(9, 2).isEmpty());
    EXPECT_EQ(Faults(Form_CutCells(w.YoungSuSpreadView[0])), "") << "the payment confirmation";
    EXPECT_EQ(Faults(Form_CutCells(w.YoungSuSpreadView[3])), "") << "the simplified receipt";
    const auto columnsPx = [](const SpreadView* v) {
      int shown = 0;
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c)) shown += v->columnWidth(c);
      return shown;
    };
    // the simplified receipt's amounts (column 5) inside its view, not under its edge; the payment
    // confirmation whole across its view too (it stood beside the receipt, 716 px in 439, and scrolled
    // sideways), the two forms one above the other on their page, each under its form choice
    EXPECT_LE(columnsPx(w.YoungSuSpreadView[3]), w.YoungSuSpreadView[3]->viewport()->width()) << "the simplified receipt";
    EXPECT_LE(columnsPx(w.YoungSuSpreadView[0]), w.YoungSuSpreadView[0]->viewport()->width()) << "the payment confirmation";
    EXPECT_FALSE(w.YoungSuSpreadView[0]->geometry().intersects(w.YoungSuSpreadView[3]->geometry()));
    for (int i : {0, 3}) {
      const QRect v = w.YoungSuSpreadView[size_t(i)]->geometry();
      const QRect page = w.YoungSuSpreadView[size_t(i)]->parentWidget()->rect();
      EXPECT_TRUE(page.contains(v)) << "form " << i << " within its page";
      const QRect panel = w.FormatPanel[size_t(i == 0 ? 0 : 2)]->geometry();
      EXPECT_LE(panel.bottom(), v.top()) << "form " << i << "'s choice above it";
      EXPECT_FALSE(panel.intersects(w.YoungSuSpreadView[size_t(3 - i)]->geometry())) << "form " << i << "'s choice";
    }
    for (int i : {0, 3})
      seen << QStringLiteral("form %1: columns %2 px in a view of %3 px").arg(i).arg(columnsPx(w.YoungSuSpreadView[size_t(i)])).arg(w.YoungSuSpreadView[size_t(i)]->viewport()->width());
    // the period's total ("기간 합산 출력"): the period in the simplified receipt and the full receipt
    w.YoungSuComBo->setCurrentIndex(1);
    QTest::mouseClick(w.SSCommand9, Qt::LeftButton);  // "다시계산"
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.YoungSuSpread[3]->GetText(6, 3).contains(QLatin1Char('~'))) << w.YoungSuSpread[3]->GetText(6, 3).toStdString();
    EXPECT_EQ(Faults(Form_CutCells(w.YoungSuSpreadView[3]) + Form_CutCells(w.SpysweView)), "") << "the period's total";
    w.YoungSuComBo->setCurrentIndex(0);
    for (int t = 0; t < 3; ++t) {
      w.SSTab2->setCurrentIndex(t);
      QCoreApplication::processEvents();
      EXPECT_EQ(Faults(Cut_Captions(w.SSTab2->currentWidget())), "") << "receipt tab " << t;
      // the full receipt's headings and notices among them
      EXPECT_EQ(Faults(Form_CutCellsOf(w.SSTab2->currentWidget())), "") << "receipt tab " << t;
    }
    Hand_Mode = 0;
    Hand_ChartNo.clear();
    Hand_Ymd.clear();
    w.close();
  }
  // the card and cash-receipt windows the desk opens
  {
    FrmCard card;
    card.show();
    QCoreApplication::processEvents();
    seen << Cut_Captions(&card) << Form_CutCellsOf(&card);
  }
  {
    frmPaymentTable table;
    table.show();
    QCoreApplication::processEvents();
    // the month table's headings, each over its pair of columns
    EXPECT_EQ(Faults(Form_CutCells(table.spPaymentView)), "") << "the cash-receipt month table";
    seen << Cut_Captions(&table) << Form_CutCellsOf(&table);
  }
  {
    Spread receipt(49, 8);
    PaymentHost host;
    host.grid = &receipt;
    frmPaymentList list(host, [](const QDate&, int32_t) {});
    list.show();
    QCoreApplication::processEvents();
    seen << Cut_Captions(&list) << Form_CutCellsOf(&list);
  }
  seen.removeDuplicates();
  std::cout << "desk cut captions and cells:\n" << Faults(seen) << "\n";
}

}  // namespace
}  // namespace qel::test
