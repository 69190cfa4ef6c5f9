/*
 * Opens the card payment, eligibility and insurer login windows from the reception and takes their
 * results back. Data passes through shared variables: the caller fills the CardIn_ values or
 * NhicCall, the modal window runs, and the results are read right after it returns. The
 * waiting-list timer is stopped around each window, and every path after Timer_Stop must reach
 * Timer_Start.
 */
#include "reception/card_nhic_handover.h"

#include <QTimer>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/wait_lists.h"
#include "reception/reception_small.h"

namespace qel {
namespace {

const QString kErrTitle = QStringLiteral("에러..");


}  // namespace

// Must run before the CardIn_ values are filled, because it empties them along with the results. A
// CardOut_Done left from an earlier payment would otherwise mark the next row as paid even if its
// window was cancelled.
void Card_AmountsReset() {
  // the hand-over too: an inpatient step must not leave the next outpatient payment locked
  CardIn_ChartNo.clear();
  CardIn_Ymd.clear();
  CardIn_Name.clear();
  CardIn_IpWe = QStringLiteral("0");
  CardIn_VisitAmt = CardIn_MisuAmt = Currency();
  CardIn_Inpatient = 0;
  CardOut_Done = 0;
  CardOut_JrAmt = CardOut_MsCardAmt = CardOut_MsCashAmt = CardOut_Total = Currency();
  CardOut_Tn5 = 0;
}

bool Card_InpatientClass(int gb1) {
  return (gb1 >= 6 && gb1 <= 11) || gb1 == 13 || gb1 == 15 || gb1 == 17 || gb1 == 19 || gb1 == 21;
}

void Card_Handover(ReceptionWait& w, QWidget* caller, const QString& chartNoOnScreen,
                   const std::function<void()>& reloadHistory) {
  if (!w.payGrid) return;
  Spread& g = *w.payGrid;
  const int row = g.ActiveRow();
  const QString chartNo = row >= 1 ? g.GetText(row, PayCol::ChartNo) : QString();
  if (row < 1 || Trim(chartNo).isEmpty()) {
    Msg_Box(QStringLiteral("수납할 환자가 선택되지 않았습니다."), vbOKOnly, kErrTitle);
    return;
  }
  // Refused before the timer is stopped, so this return needs no restart.
  if (Card_InpatientClass(static_cast<int>(Val(g.GetText(row, PayCol::Gb1))))) {
    Msg_Box(QStringLiteral("입원 수납내역의 카드 승인은 영수증화면에서 가능합니다."), vbOKOnly, kErrTitle);
    return;
  }
  Timer_Stop(w);
  Card_AmountsReset();
  CardIn_ChartNo = chartNo;
  CardIn_Ymd = w.receptionDate;
  CardIn_VisitAmt = Currency::FromDouble(Val(g.GetValue(row, PayCol::Amount)));
  CardIn_MisuAmt = Currency::FromDouble(Val(g.GetValue(row, PayCol::Misu)));
  CardIn_Name = Trim(g.GetValue(row, PayCol::Name));
  CardIn_IpWe = QStringLiteral("1");
  frmCard_Show(caller);
  if (CardOut_Done > 0) {
    const bool card = CardOut_JrAmt + CardOut_MsCashAmt > Currency();
    g.SetText(row, PayCol::Card, card ? QStringLiteral("1") : QString());
    // SetBackColor works on the cell chosen by SetRow and SetCol, so both must come first.
    g.SetRow(row);
    g.SetCol(PayCol::Amount);
    g.SetBackColor(card ? PayColor_Card : PayColor_Base);
    // CardOut_Tn5 counts hundreds: 35 is shown as 3500.
    g.SetValue(row, PayCol::Misu, QString::number(qint64(CardOut_Tn5) * 100));
    if (chartNo == Trim(chartNoOnScreen) && reloadHistory) reloadHistory();
    g.SetText(row, PayCol::Sw2, QStringLiteral("1"));
    PayWait_CheckMark(g, row, 1);
    g.SetActiveCell(row, PayCol::Mark);
    // Cell values set by code are announced by hand here, once the row is complete, so that the
    // change handler sees its final state.
    emit g.Change(PayCol::Mark, row);
  }
  Timer_Start(w);
}

void Nhic_Handover(ReceptionWait& w, QWidget* caller, const QString& residentNo, const QString& name,
                   bool* recordChanged, const std::function<void(const QString& objectName)>& focus) {
  Timer_Stop(w);
  // The number must come without its hyphen: 13 characters, not 14.
  if (residentNo.size() != 13) {
    Msg_Box(QStringLiteral("수진자 주민등록번호를 확인하세요"), vbOKOnly, kErrTitle);
    if (focus) focus(QStringLiteral("PersonMask_2"));
  } else if (name.isEmpty()) {
    Msg_Box(QStringLiteral("수진자 성명을 확인하세요"), vbOKOnly, kErrTitle);
    if (focus) focus(QStringLiteral("PersonText_0"));
  } else {
    Clear_NhicCall();
    NhicCall.Jumin = residentNo;
    NhicCall.Name = name;
    // Works on a copy, so w.receptionDate keeps its hyphens: "2024-03-05" is passed as "20240305".
    NhicCall.Date = QString(w.receptionDate).remove('-');
    FrmNewNhic_Show(caller);
    if (NhicCall.Done != 0 && recordChanged) *recordChanged = true;
    if (focus) focus(QStringLiteral("PersonText_1"));
  }
  Timer_Start(w);
}

void NhicLogin_Handover(ReceptionWait& w, QWidget* caller) {
  Timer_Stop(w);
  FrmNhicpw_Show(caller);
  w.Refresh_Count = 0;
  Timer_Start(w);
}

}  // namespace qel
