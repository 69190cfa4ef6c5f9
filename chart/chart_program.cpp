/*
 * Ties the chart and reception programs together by filling global function slots, so a call made
 * through a slot in one module reaches a window or step in another. ChartProgram_Hooks and
 * ReceptionProgram_Hooks each build one HookTable, starting with the part both programs share and
 * then adding or listing as unset what differs. Many functions installed for the chart keep the
 * address of its window and read its widgets only when called, so that window must outlive the
 * filled slots. Slots filled by another module's installer are only recorded here, after that
 * installer has run.
 */
#include "chart/chart_program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "chart/capture.h"
#include "chart/sketch_pad.h"
#include "chart/chart_side.h"
#include "chart/chart_startup.h"
#include "chart/claim_review.h"
#include "chart/command_bar.h"
#include "core/vac_paste.h"
#include "chart/frm_dur.h"
#include "chart/frm_old_slip.h"
#include "chart/frm_res.h"
#include "chart/frmchart.h"
#include "chart/history_lists.h"
#include "chart/lab_panel.h"
#include "chart/open_patient.h"
#include "chart/past_chart.h"
#include "chart/price_joint.h"
#include "chart/ob_ent_windows.h"
#include "chart/visit_history.h"
#include "chart/visit_save.h"
#include "core/frm_setting.h"
#include "core/hook_table.h"
#include "core/text_width.h"
#include "desk/desk_hooks.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/ps_save.h"
#include "desk/print/stmt_sources.h"
#include "fee/claim_open.h"
#include "platform/outside/web_page.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/reception_hooks.h"
#include "reception/relay_reply.h"
#include "rooms/frmipinf.h"
#include "rooms/ipinf_charges.h"
#include "rooms/frm_room.h"
#include "rooms/frm_report.h"
#include "rooms/frm_xray_report.h"
#include "rooms/frmys.h"
#include "rooms/ys_print.h"
#include "rooms/room_hooks.h"
#include "services/class_dur.h"
#include "services/drugreview/class_lowdrug.h"
#include "services/drugreview/frm_hiradur.h"
#include "services/insurer/class_m3.h"
#include "services/programme/frm_godang.h"
#include "review/frm_simsainf.h"
#include "review/simsa_cfg.h"
#include "review/simsa_run.h"
#include "services/vaccination/vaccination_hooks.h"
#ifdef QEL_WEBENGINE
#include "platform/web/web_engine_page.h"
#endif

namespace qel {

namespace {

// The reception window standing beside the chart, or null. The window deletes itself on close, and
// QPointer then turns null on its own, so the test in ChartReception_Show never meets a dead
// pointer.
QPointer<frmperson>& Reception_Beside() {
  static QPointer<frmperson> w;
  return w;
}

}  // namespace

void ChartReception_Show(bool modal) {
  QPointer<frmperson>& beside = Reception_Beside();
  // A window already beside the chart is only brought forward. Form_Load does not run again, so
  // what is entered in it stays.
  if (!modal && beside) {
    beside->show();
    beside->raise();
    beside->activateWindow();
    return;
  }
  // one reception window at a time: the modal one takes the place of one beside the chart
  if (beside) delete beside.data();
  // The modal window lives on the stack and is gone when this call returns. Form_Load can end with
  // the window unloaded, and then it must not be shown.
  if (modal) {
    frmperson w;
    w.Form_Load();
    if (!w.Unloaded()) Show_Modal(&w);
    return;
  }
  // This window has to live on after the call, so it goes on the heap without a parent and is
  // freed by its own close.
  auto* w = new frmperson;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->Form_Load();
  // A window that unloaded itself while loading was never shown, so no close would free it. It is
  // deleted here, before Reception_Beside has taken its address.
  if (w->Unloaded()) {
    delete w;
    return;
  }
  beside = w;
  w->show();
  w->activateWindow();
}

// The window is made anew for each call and destroyed when the modal loop ends, so nothing typed
// into it carries over to the next opening through the object itself.
void ChartSetup_Show() {
  frmsetup w;
  Show_Modal(&w);
}

void PastChart_Hooks(HookTable& t) {
  // the reception window's past-chart panel
  const auto form = [](frmperson& w) {
    // The slip list is filled before the form is put together, and the form is built again on each
    // call from the window passed in. No pointer to a reception window is kept between calls,
    // which matters because that window can be closed and replaced.
    PastChart_ListsFill(w.SlipComBo);
    return PastChart_FormOf(w.ChtSp10, w.SlipComBo, w.PersonSpread[4]);
  };
  t.Install("PastChart_Fill", PastChart_Fill,
            [form](frmperson& w, const QString& ymd, const QString& swCode, const QString& chartNo) {
              // The month grid and the visit row are set to ymd first, then the chart itself is
              // loaded for the month in the global Cht_Yymm, not for a month worked out from ymd
              // here.
              ChtMonth_Mark(*w.chtmonth, *w.PersonSpread[4], ymd);
              VisitMonth_Pick(*w.PersonSpread[4], ymd);
              PastChartForm f = form(w);
              PastChart_Load(f, Cht_Yymm, swCode, chartNo, QString(), QString());
            });
  // An empty yymm stands for the month in Cht_Yymm. The chart number comes from the window's first
  // mask box, trimmed, since the caller passes only the month.
  t.Install("PastChart_Month", PastChart_Month, [form](frmperson& w, const QString& yymm) {
    PastChartForm f = form(w);
    PastChart_Load(f, yymm.isEmpty() ? Cht_Yymm : yymm, QString(), Trim(w.PersonMask[0]->Text()), QString(), QString());
  });
  t.Install("FrmOldSlip_Show", FrmOldSlip_Show,
            [](const QString& chartNo, const QString& caption) { FrmOldSlip_Open(chartNo, caption); });
}

void Frmipinf_InstallHooks(HookTable& t) {
  // the ward window: the chart's admission grid layout and the past-chart panel
  FrmIpInfHooks& h = Frmipinf_Hooks;
  t.Install("Frmipinf_Hooks.IpInf_Design", h.IpInf_Design, [](Spread& g) { IpInf_Design(g); });
  t.Install("Frmipinf_Hooks.Months_Mark", h.Months_Mark, [](FrmIpInf& w, const QString& ymd) {
    ChtMonth_Mark(*w.chtmonth, *w.PersonSpread4, ymd);
    VisitMonth_Pick(*w.PersonSpread4, ymd);
  });
  // The ward window uses the same loader as the reception panel, but with the third argument fixed
  // at "02", where PastChart_Fill passes on its caller's swCode and PastChart_Month passes an
  // empty text.
  t.Install("Frmipinf_Hooks.PastChart", h.PastChart, [](FrmIpInf& w, const QString& yymm, const QString& chartNo) {
    PastChart_ListsFill(w.SlipComBo);
    PastChartForm f = PastChart_FormOf(w.ChtSp10, w.SlipComBo, w.PersonSpread4);
    PastChart_Load(f, yymm.isEmpty() ? Cht_Yymm : yymm, QStringLiteral("02"), chartNo, QString(), QString());
  });
  t.Install("Frmipinf_Hooks.Month_Clicked", h.Month_Clicked,
            [](const Spread& chtmonth, int col, int row) { return ChtMonth_Clicked(chtmonth, col, row); });
  t.Install("Frmipinf_Show", Frmipinf_Show, [] { FrmIpInf_Open(); });
  t.Install("Frmys_Print", Frmys_Print, [](Frmys& w) { Ys_PrintStep(w); });
  // the ward's charge run: each step a test's recorder; unset, the fee engine's own step runs
  const QString step = QStringLiteral("a test's recorder of the ward's charge run; unset, the engine's own step runs");
  t.Unset("IpCalc_Steps.Visit_Prepare", IpCalc_Steps.Visit_Prepare, step);
  t.Unset("IpCalc_Steps.SumPrice_Calc", IpCalc_Steps.SumPrice_Calc, step);
  t.Unset("IpCalc_Steps.SumPrice_Sort", IpCalc_Steps.SumPrice_Sort, step);
  t.Unset("IpCalc_Steps.AskSumPrice_Hap", IpCalc_Steps.AskSumPrice_Hap, step);
}

// The drug review's reasons window reads the visit from the chart window that saves it and opens the
// review's result window with its ingredient lists; the prescription printing reads the low-dose reason table.
void DrugReview_Hooks(HookTable& t) {
  // The visit is read from the caller only when the caller is a chart window; for another widget,
  // or none, v keeps its default values. Each box is tested for null, and insClass is -1 without a
  // class list.
  t.Install("HiraDur_Show", HiraDur_Show, [](QWidget* caller, Class_DUR& dur) {
    HiraDurVisit v;
    if (auto* w = qobject_cast<frmchart*>(caller)) {
      v.chartNo = w->ChtMask[0] ? w->ChtMask[0]->Text() : QString();
      v.date = w->ChtMask[1] ? w->ChtMask[1]->Text() : QString();
      v.name = w->Text1 ? w->Text1->text() : QString();
      v.insClass = w->ChtComBo[0] ? w->ChtComBo[0]->currentIndex() : -1;
      Spread* order = w->ChtSp[3];
      // Order codes are not copied: the function reads column 1 of the order grid when the reasons
      // window asks for a row. It holds the bare grid pointer, so it may be used only while the
      // chart window lives.
      v.orderCode = [order](int row) { return order ? order->GetText(row, 1) : QString(); };
    }
    return Frm_HiraDur_Show(caller, dur, v);
  });
  t.Install("FrmDur_Show", FrmDur_Show, [](QWidget* chart, QWidget* over, Class_DUR& dur) { frmDur_Show(chart, over, dur); });
  t.Install("LowDrug_ResultLetter", LowDrug_ResultLetter, [] { return LowDrug_Shared().Rec_Rlt_Text(2, 1); });
}

namespace {

// What the reception and the chart program both show: the desk, the reception window, the rooms, the past
// charts, the insurer services and the ward window.
void Shared_Hooks(HookTable& t) {
  Desk_Hooks(t);
  DrugReview_Hooks(t);
  ReceptionWindow_Hooks(t);
  // The active window is looked up when the backup runs, not when the slot is filled, as no window
  // may be active that early.
  t.Install("Reception_BackupAtExit", Reception_BackupAtExit,
            [](bool closeCommand) { Backup_AtExit(closeCommand, QApplication::activeWindow()); });
  Room_Hooks(t);
  // the reading-report window of the chart's "판독소견서 작성" and of the x-ray room's "소견서", in both
  // programs that open the x-ray room
  t.Install("Chart_BarHooks.Frm_XrayReport_Show", Chart_BarHooks.Frm_XrayReport_Show, Frm_XrayReport_Show);
  // the x-ray room's "소견서" opens the same reading-report window
  t.Install("Room_XrayReport_Show", Room_XrayReport_Show, Frm_XrayReport_Show);
  PastChart_Hooks(t);
  Insurer_Hooks(t);
  Vaccination_Hooks(t);
  Frmipinf_InstallHooks(t);
  SideRecords_Hooks(t);
  t.Install("FrmRes_Show", FrmRes_Show, [](const QString& code, const QString& name, const QDate& focus) {
    FrmRes_Open(code, name, focus);
  });
  // a grid's print (the review error list's "일반프린터") goes to the default printer
  Grid_PrintInstall();
  // This line passes no function, it only enters the slot in the table. Grid_PrintInstall has to
  // come before it.
  t.Installed("Spread::Print_Handler", Spread::Print_Handler());
}

}  // namespace

HookTable ReceptionProgram_Hooks() {
  HookTable t;
  Shared_Hooks(t);
  // The slots this program leaves empty are listed with their reason, so an empty slot can be told
  // from a forgotten one.
  t.Unset("Relay_Endpoint", Relay_Endpoint, QStringLiteral("the reception window's load opens the relay on its socket"));
  t.Unset("OrderGrid_For", OrderGrid_For, QStringLiteral("the reception has no order grid: registered vaccinations enter none"));
  return t;
}

HookTable ChartProgram_Hooks(frmchart& window) {
  HookTable t;
  Shared_Hooks(t);

  // the ledger sends cash receipts through the relay without a reception window
  Relay_HostOpen(&window);
  // Relay_HostOpen must run first, because this line only records the endpoint. The reception
  // program lists the same slot as unset, since there the window's own load opens the relay.
  t.Installed("Relay_Endpoint", Relay_Endpoint);

  // the registry window enters and removes its vaccination orders in the chart's order grid
  t.Install("OrderGrid_For", OrderGrid_For, [](QWidget* w) { return Chart_OrderGridOf(w); });

  // the command bar
  ChartBarHooks& bar = Chart_BarHooks;
  t.Install("Chart_BarHooks.frmperson_Show", bar.frmperson_Show, [](bool modal) { ChartReception_Show(modal); });
  t.Install("Chart_BarHooks.frmsetup_Show", bar.frmsetup_Show, [](QWidget*) { ChartSetup_Show(); });
  // This slot is always modal, while the command bar's slot above lets its caller choose. Both end
  // in ChartReception_Show, so opening through this one closes a reception window standing beside
  // the chart.
  t.Install("ChartPerson_Show", ChartPerson_Show, [] { ChartReception_Show(true); });
  // the pre-claim review: its window hands over through the chart's globals
  t.Install("Chart_BarHooks.frmSimSaInf_Show", bar.frmSimSaInf_Show, [](QWidget* parent) {
    frmSimSaInf inf(parent);
    Show_Modal(&inf);
    // The window is a local object, so its answers are copied to the globals before the function
    // returns. The copy does not depend on how the window was closed; Sel_Mode carries the action
    // it ended with.
    Sel_Mode = inf.Simsa_Action;
    Simsa_From = inf.Simsa_From;
    Simsa_To = inf.Simsa_To;
    Simsa_KindFilter = inf.KindFilter;
    Simsa_PsOpt = inf.Simsa_RxCheck;
    Simsa_PayOpt = inf.Simsa_PayCheck;
    Simsa_Clspr = inf.Simsa_RightStart;
    Simsa_DisGen = inf.Simsa_AutoDisDay;
    // Cleared first, so that visits handed over by an earlier review do not mix with the new ones.
    Simsa_Visits.clear();
    for (const auto& [date, chartNo] : inf.Visits()) Simsa_Visits.push_back({date, chartNo});
  });
  frmchart* reviewCaption = &window;
  // The period and the kind filter come from the globals written by frmSimSaInf_Show, so that
  // window has to be answered first. The returned text is made from Simsa_LastCounts, which is
  // read after the run.
  t.Install("Chart_BarHooks.Simsa_Run", bar.Simsa_Run,
            [reviewCaption] {
              Simsa_Run(Simsa_From, Simsa_To, Simsa_KindFilter, reviewCaption);
              return Simsa_CountText(Simsa_LastCounts);
            });
  t.Unset("Simsa_M3Compare", Simsa_M3Compare,
          QStringLiteral("a test's stand-in for the approval comparison; the review compares the approvals itself"));
  t.Install("Chart_BarHooks.FrmSimsaCfg_Show", bar.FrmSimsaCfg_Show, [](QWidget* parent) {
    FrmSimsaCfg cfg(parent);
    Show_Modal(&cfg);
  });
  t.Install("Chart_BarHooks.SimsaCfg_On", bar.SimsaCfg_On, [](int kind) { return SimsaCfg_On(kind); });
  t.Install("Chart_BarHooks.Frm_GoDangCost_Show", bar.Frm_GoDangCost_Show, GoDangCost_Show);

  // the panels and pages
  ChartSideHooks& side = Chart_SideHooks;
  frmchart* memoTab = &window;
  // Both arguments of the slot are ignored: the loader works on the whole chart window and finds
  // grid and patient there.
  t.Install("Chart_SideHooks.History_List_Load", side.History_List_Load,
            [memoTab](Spread&, const QString&) { History_List_Load(*memoTab); });
  // the laboratory panel's grids belong to the chart window
  t.Install("Chart_SideHooks.HotLab_Items_Load", side.HotLab_Items_Load, [](Spread& items) {
    // The chart window is found as the grid's direct parent. If the grid is placed inside another
    // widget, the cast gives null and nothing is loaded, without a message.
    if (auto* w = qobject_cast<frmchart*>(items.parent())) HotLab_Items_Load(*w);
  });
  t.Install("Chart_SideHooks.HotLab_Results_Load", side.HotLab_Results_Load, [](Spread& results, const QString&) {
    if (auto* w = qobject_cast<frmchart*>(results.parent())) HotLab_Results_Load(*w);
  });
  frmchart* chart = &window;
  t.Install("Chart_SideHooks.Capture_List_Load", side.Capture_List_Load,
            [](Spread& captures, const QString& chartNo) { Capture_List_Load(captures, chartNo); });
  // A window without a sketch pad drops the request.
  t.Install("Chart_SideHooks.Drawing_List_Load", side.Drawing_List_Load, [chart](bool keepPad) {
    if (auto* pad = SketchPad_Of(*chart)) pad->Drawing_List_Load(keepPad);
  });
  t.Install("Chart_SideHooks.ChtMonth_Mark", side.ChtMonth_Mark,
            [chart](const QString& ymd) { ChtMonth_Mark(*chart->chtmonth, *chart->PersonSpread[4], ymd); });
  SideRecords_ChartHooks(t, window);
  t.Install("Chart_SideHooks.FrmReport_Show", side.FrmReport_Show, [] { FrmReport_Show(); });
  // These two slots are only recorded here, so they must be filled by now. ChartSide calls both
  // without testing them.
  t.Installed("Chart_SideHooks.frmCgmemo_Show", side.frmCgmemo_Show);
  t.Installed("Chart_SideHooks.IpInfSpread_Change", side.IpInfSpread_Change);

  // the save
  PriceChart_Install();
  VisitSaveHooks& save = Visit_SaveHooks;
  t.Installed("Visit_SaveHooks.frmPrice_Show", save.frmPrice_Show);
  t.Installed("Visit_SaveHooks.frmPrice_SaveOnly", save.frmPrice_SaveOnly);
  t.Installed("Visit_SaveHooks.PsHead_Last", save.PsHead_Last);
  t.Installed("Visit_SaveHooks.Ps_Save", save.Ps_Save);
  t.Install("Visit_SaveHooks.Pds_IsSent", save.Pds_IsSent,
            [](const QString& ymd, const QString& seq, const QString& chtno) { return Pds_IsSent(ymd, seq, chtno); });
  t.Install("Visit_SaveHooks.Pds_Send", save.Pds_Send, [](const QString& ymd, const QString& seq, const QString& chtno) {
    QString err;
    // The box appears only when the send fails and gives a reason; a failure without text passes
    // silently.
    if (!Pds_Send(ymd, seq, chtno, &err) && !err.isEmpty())
      Msg_Box(QStringLiteral("전자처방전을 보내지 못했습니다.\r\n") + err, vbOKOnly | vbExclamation);
    // Copied after the call on success and on failure alike, so Pds_LastOk tells about this send
    // and not an earlier one.
    Pds_LastOk = Pds_Sent;
  });
  t.Install("Visit_SaveHooks.PsHead_SendClear", save.PsHead_SendClear,
            [](const QString& ymd, const QString& seq, const QString& chtno) { PsHead_SaveSendResult(ymd, seq, chtno); });
  // The slot's callers know only the visit and the picture; the chart window is added here.
  t.Install("Visit_SaveHooks.Capture_Save", save.Capture_Save,
            [chart](const QString& chartNo, const QString& date, int pic, const QString& text) {
              Capture_Save(*chart, chartNo, date, pic, text);
            });

  // the claim tab's statements: what the print host reads of the chart beyond its fee window
  frmchart* w = &window;
  // A new StatementChart is built each time the print host asks, so it sees the boxes as they
  // stand then. The texts are copies, but choSpread0 is the chart's own grid. visitClass is -1
  // both without a class list and with nothing chosen in it.
  AskPaper_Install([w] {
    StatementChart c;
    c.text1 = w->Text1 ? w->Text1->text() : QString();
    c.visitClass = w->ChtComBo[0] ? int16_t(w->ChtComBo[0]->currentIndex()) : int16_t(-1);
    c.choSpread0 = w->ChoSpread[0];
    c.askComBo2 = w->AskComBo[2] ? w->AskComBo[2]->currentText() : QString();
    c.askComBo3 = w->AskComBo[3] ? w->AskComBo[3]->currentText() : QString();
    return c;
  });
  t.Installed("AskPaper_Print", AskPaper_Print);

  // the programme's and the registry's pages on a real server
#ifdef QEL_WEBENGINE
  WebEngine_Install();
  t.Installed("WebPage_Factory", WebPage_Factory);
#else
  t.Unset("WebPage_Factory", WebPage_Factory, QStringLiteral("built without Qt WebEngine: the simulator's pages show"));
#endif
  return t;
}

}  // namespace qel
