// The patient and visit open in the chart window: the values that the visit opening sets and the
// clear step resets, read by payment, prescription, print, memo and side-record code. The age is
// the fee engine's Visit_AgeText and the consulting room its Visit_Gb5 (fee/calc_state); the chart
// number is Cur_ChartNo (reception/reception_globals).
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "reception/reception_globals.h"
// Room_Status: the rooms own it; the chart's clear step resets it and its settlement reads it
#include "rooms/room_status.h"

namespace qel {

// Month of the chart database in work, yyyymm.
inline QString Cht_Yymm;
// Latest body weight on or before the visit date (0 none).
inline float Cur_Weight = 0;
// From the patient record: telephone, resident number, memo Mm and department (its discount rate is
// Cur_DcRate of reception/reception_globals, which the ward sets with the patient it hands over).
inline QString Cur_Tel, Cur_Jumin, Cur_Memo;
inline int16_t Cur_Gb2 = 0;
// The visit's registration kind gb6 as stored with its order pages.
inline int16_t Cur_Gb6 = 0;
// The insurance slot in effect on the visit date.
inline QString Cur_Jh, Cur_JhNm, Cur_JhId, Cur_Pnm;
inline int16_t Cur_Fm = 0;
inline int16_t Cur_JhBr = 0;

// Per-visit marks of the fee calculation, reset between patients (the vaccination hand-over's flag is
// core/vac_paste's Vac_OrderFlag).
inline int16_t Calc_VisitMark = 0;
inline int16_t Calc_DayShift = 0;

// Up to five registered rare-disease codes of the patient's eligibility answer of the visit date
// (filled by the past-chart load of the side records when a visit is opened; empty until then).
inline QStringList Elig_DisCodes;

// The last standing-diagnosis load of a batch run (Calc_Mode not 0): chart number and group code.
inline QString DisLoad_LastChart, DisLoad_LastKey;

}  // namespace qel
