// The reception's two buttons that open windows of other subsystems and take their results back:
// "카드" (a card payment for a row of the payment grid through the card window frmCard) and
// "수진자자격조회" (the insurer web-service window FrmNewNhic for the patient on screen).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "core/currency.h"

class QWidget;

namespace qel {

struct ReceptionWait;

// Hand-over to the card window and its results. The card window of the desk reads and writes them;
// they are kept here until that window owns them.
inline QString CardIn_ChartNo, CardIn_Ymd, CardIn_Name, CardIn_IpWe;
inline Currency CardIn_VisitAmt, CardIn_MisuAmt;
inline int16_t CardIn_Inpatient = 0;
inline int16_t CardOut_Done = 0;
inline Currency CardOut_JrAmt, CardOut_MsCardAmt, CardOut_MsCashAmt, CardOut_Total;
inline int32_t CardOut_Tn5 = 0;
// Clears the card window's results.
void Card_AmountsReset();

// The windows the buttons open, installed by their modules: each shows its window modally with the
// caller as frmCallMain. While one is not installed its button says so in a message.
inline std::function<void(QWidget* caller)> frmCard_Show;
inline std::function<void(QWidget* caller)> FrmNewNhic_Show;
inline std::function<void(QWidget* caller)> FrmNhicpw_Show;

// Inpatient visit classes, whose card payments are taken in the receipt window.
bool Card_InpatientClass(int gb1);

// "카드": a card payment for the active row of the payment grid. After an approval the row shows the
// card mark and tint, the outstanding amount and the confirmation (the grid's change event for column
// 2 follows); reloadHistory runs when the row is the patient on screen (chartNoOnScreen).
void Card_Handover(ReceptionWait& w, QWidget* caller, const QString& chartNoOnScreen,
                   const std::function<void()>& reloadHistory);

// "수진자자격조회": the eligibility query of the patient on screen (residentNo PersonMask(2), name
// PersonText(0)). focus moves the focus to a control by objectName. *recordChanged is set when the
// window applied its result.
void Nhic_Handover(ReceptionWait& w, QWidget* caller, const QString& residentNo, const QString& name,
                   bool* recordChanged, const std::function<void(const QString& objectName)>& focus);

// Right button on "수진자자격조회": the insurer login window; the refresh countdown starts again.
void NhicLogin_Handover(ReceptionWait& w, QWidget* caller);

}  // namespace qel
