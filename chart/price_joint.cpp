#include "chart/price_joint.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "chart/chart_globals.h"
#include "chart/command_bar.h"
#include "chart/frmchart.h"
#include "chart/open_patient.h"
#include "chart/visit_save.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/prescription/frm_slipyb.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/price_chart.h"
#include "desk/prescription/ps_globals.h"
#include "desk/prescription/ps_save.h"
#include "fee/calc_state.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "reception/side_records.h"
#include "reception/visit_register.h"

namespace qel {

namespace {
int16_t Box_Index(QComboBox* box) { return box ? int16_t(box->currentIndex()) : int16_t(0); }

// The payment history read again from the visit list: what the settlement counts as received must be
// what the rows hold now, not what they held when the visit opened (a settlement of this visit since,
// at this desk or another, is not asked for once more).
void PayHistory_Reload(frmchart& w) {
  const QString chartNo = Trim(w.ChtMask[0]->Text());
  if (chartNo.isEmpty() || !w.PersonSpread[4]) return;
  // the visit list reader leaves Db_List on the year it read last; the global keeps its meaning
  const QString keep = Db_List;
  VisitPay_History_Load(*w.PersonSpread[4], chartNo, false, !Visits_ShowAll);
  Db_List = keep;
}
}  // namespace

void PriceChart_Fill(frmchart& w, PriceChart& pc) {
  PayHistory_Reload(w);
  pc.ChartNo = w.ChtMask[0]->text().trimmed();
  pc.VisitDate = w.ChtMask[1]->text();
  pc.Name = w.Text1->text();
  pc.VisitKind = Box_Index(w.ChtComBo[0]);
  pc.ConsultKind = Box_Index(w.ChtComBo[1]);
  pc.SpecialCase = Box_Index(w.ChtComBo[2]);
  pc.RegKind = Box_Index(w.ChtComBo[5]);
  pc.ListId = w.ChtSp[0]->GetText(8, 2);
  pc.ResidentNo = Cur_Jumin;
  pc.History = w.PersonSpread[4];
  pc.FeeGrid = w.SumPriceSpread;
  pc.GeneralVisit = w.ilBanPanel->property("inset").toBool();
  pc.Hold = Save_Hold;
  pc.CardNo = Cur_JhId;
  pc.InsuredName = Cur_Pnm;
  pc.Insurer = Cur_Jh;
  pc.InsurerClass = Cur_JhBr;
  pc.AgeText = Visit_AgeText;
  pc.DcRate = Cur_DcRate;
  pc.EligType = M2_Sbrdn;
  pc.RoomState = Room_Status;
  pc.Dis = w.ChtSp[2];
  pc.Orders = w.ChtSp[3];
  pc.InfoRow3 = w.ChtSp[0]->GetText(3, 2);
  pc.InfoRow7 = w.ChtSp[0]->GetText(7, 2);
  pc.KindText = w.ChtComBo[1] ? w.ChtComBo[1]->currentText() : QString();
  pc.Lists = w.SlipYb ? &w.SlipYb->Lists : nullptr;
  pc.Close_Sw = &w.Close_Sw;
  pc.SendMode = &Eps_On;
  pc.ClassText = w.ChtComBo[0] ? w.ChtComBo[0]->currentText() : QString();
  pc.SpecialText = w.ChtComBo[2] ? w.ChtComBo[2]->currentText() : QString();
  pc.ExamGrid = w.PersonSpread[3];
  pc.Tel = Cur_Tel;
  pc.Memo = Cur_Memo;
  pc.InsurerName = Cur_JhNm;
  pc.Relation = Cur_Fm;
  pc.Gb2 = Cur_Gb2;
  pc.OldForm = Rcpt_OldForm;
  frmchart* chart = &w;
  pc.ShowFeeGrid = [chart] {
    if (chart->ChtTab[1]) chart->ChtTab[1]->setCurrentIndex(frmchart::Tab1_Remark);
    if (auto* view = chart->findChild<SpreadView*>(QStringLiteral("SumPriceSpread"))) view->show();
  };
}

void PriceChart_Install() {
  Visit_SaveHooks.frmPrice_Show = [](frmchart& w) {
    PriceChart pc;
    PriceChart_Fill(w, pc);
    // the care days the desk may raise start from the days the visit was just priced with
    CareDays_Calc = std::max(Calc_MaxDays, Calc_MaxRxDays);
    CareDays_Edited = false;
    // the print command marks an issued and printed prescription; the save sends it after the window
    Ps_Issued = false;
    Price_Open(pc, &w);
    Price_IssuedRx = Ps_Issued;
  };
  // the calculation review saves each repriced visit through the same save on a window never shown
  Visit_SaveHooks.frmPrice_SaveOnly = [](frmchart& w) {
    PriceChart pc;
    PriceChart_Fill(w, pc);
    pc.ReviewPayOpt = Simsa_PayOpt;
    pc.ReviewPsOpt = Simsa_PsOpt;
    CareDays_Calc = std::max(Calc_MaxDays, Calc_MaxRxDays);
    CareDays_Edited = false;
    frmPrice price(pc, &w);
    price.Form_Activate();
    price.Price_SaveOnly();
  };
  // the save reserves the visit's prescription number before the settlement saves it
  Visit_SaveHooks.PsHead_Last = [](const QString& chartNo, const QString& date) {
    // a month without its file leaves the global alone: never the last patient's number
    Rx_LastSeq.clear();
    PsHead_Last(chartNo, date);
    return Rx_LastSeq;
  };
  Visit_SaveHooks.Ps_Save = [](const QString& chartNo, const QString& date, const QString& serial, int flag,
                               const Spread* orders) {
    QString seq = serial;
    if (!Ps_Save(chartNo, date, seq, flag != 0, nullptr, orders)) return QString();
    return seq;
  };
}

}  // namespace qel
