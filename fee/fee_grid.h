// The fee engine's contract with its calling window: the run mode and index globals, the category
// arrays, the row and column map of the fee grid SumPriceSpread and of the memo grid EdiMemo, and
// the routines that write fee lines and memo lines into them.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class FeeWindow;
class Spread;

// --- run mode and index globals --------------------------------------------------------------

// 0 chart work and the open visit's calculation, 1 recalculation of stored visits, 2 pre-claim
// review, 3 a claim statement or inpatient bill (the only mode that lists fee lines), 9 a claim-list
// row being opened into the chart.
inline int16_t Calc_Mode = 0;

// Element numbers of the calling window's control arrays; the caller sets them before a run.
inline int16_t AskIdx_Tab = 0, AskIdx_Year = 0, AskIdx_Month = 0, AskIdx_Kind = 0, AskIdx_Dept = 0,
               AskIdx_Week = 0, AskIdx_Master = 0, AskIdx_List = 0, AskIdx_List2 = 0, AskIdx_Hap = 0,
               AskIdx_Cha = 0;
// The chart window's values of the index globals.
void AskIdx_Init();

// --- line category and category arrays ---------------------------------------------------------

// 항 and 목 codes of the line about to be written (two characters each).
inline QString Hang_Code, Mok_Code;

inline constexpr int Hang_MaxIndex = 60;
// Receipt and bill category sums 0..22.
inline std::array<float, 23> HangSum{};
// Per statement category index 0..60: counts, flag-1 amounts, flag-2 amounts, statement-level counts.
inline std::array<int16_t, Hang_MaxIndex + 1> HangCnt{};
inline std::array<Currency, Hang_MaxIndex + 1> HangAmt1{}, HangAmt2{};
inline std::array<int16_t, Hang_MaxIndex + 1> HangCntSum{};
// Meal amounts of an inpatient stay; percentage of a privately billed stay (0 none).
inline Currency Meal_Extra, Meal_Basic;
inline int16_t IpPay_Percent = 0;

// First visit date of the statement being priced, yyyymmdd ("" in the chart's own calculation).
inline QString Stmt_FirstDate;

// Sets HangSum 0..22 to 0.
void HangSum_Clear();

// --- memo texts of the statement -----------------------------------------------------------------

inline constexpr int Memo_MaxCount = 50;
// Memo_Text(1..Memo_Count); element 0 unused.
inline std::array<QString, Memo_MaxCount + 1> Memo_Text{};
inline int16_t Memo_Count = 0;
// A memo text beyond the 50 was met and reported in this statement.
inline bool Memo_Overflowed = false;
// Empties the memo texts; done before every statement.
void Memo_Reset();

// --- the fee grid SumPriceSpread -----------------------------------------------------------------

// Fee-line columns.
inline constexpr int SumCol_Hang = 6;        // 항, 2 characters ("MO", "TJ", "MA", "ER" on special rows)
inline constexpr int SumCol_Mok = 7;         // 목, or the memo's sequence number
inline constexpr int SumCol_Kind = 8;        // payment kind
inline constexpr int SumCol_Flag = 9;        // 0 no price, 1 material price, 2 act price
inline constexpr int SumCol_Code = 10;       // claim code
inline constexpr int SumCol_OrderCode = 11;  // order code as entered
inline constexpr int SumCol_Name = 12;       // name + 23 spaces
inline constexpr int SumCol_Price = 13;      // unit price, whole won
inline constexpr int SumCol_Count = 14;
inline constexpr int SumCol_Days = 15;
inline constexpr int SumCol_Amount = 16;
inline constexpr int SumCol_Mark = 17;       // date mark yyyymmdd
inline constexpr int SumCol_Split = 18;      // split mark
inline constexpr int SumCol_LineMark = 19;   // 0 plain, 1 non-covered, 2 / 3 the same with sw 1
inline constexpr int SumCol_Usage = 20;      // usage code
inline constexpr int SumCol_UsageDate = 22;  // yyyy-mm-dd from the usage code, else the line's date
inline constexpr int SumCol_Date = 23;       // the line's date
inline constexpr int SumCol_LineCode = 24;   // separation-exception code
inline constexpr int SumPrice_Cols = 24;
inline constexpr int SumPrice_Rows = 500;

// Totals-area columns.
inline constexpr int SumCol_Label = 1, SumCol_Text = 2, SumCol_Cnt = 3, SumCol_Amt1 = 4, SumCol_Amt2 = 5;

// Totals-area rows.
// Row of category index c (columns 3 to 5): c for 1 to 35, c + 7 for 36 to 60; 0 for any other.
int SumRow_Hang(int c);
inline constexpr int SumRow_FirstVisit = 2, SumRow_ReturnVisit = 3, SumRow_DrugDays = 14;
inline constexpr int SumRow_FlagSums = 36, SumRow_Surcharge = 37;
inline constexpr int SumRow_Total = 38, SumRow_Copay = 39, SumRow_Fund = 40, SumRow_Deduction = 41,
                     SumRow_Insurer = 42;
// Column-2 texts of the anaesthetist (categories 43 to 45) and of the claim correction (57 to 61).
inline int SumRow_Anaesthetist(int category) { return category + 25; }
inline int SumRow_Correction(int category) { return category + 14; }
inline constexpr int SumRow_RareSupport = 89;
// The statement header, column 2.
inline constexpr int SumRow_Johap = 100, SumRow_JohapBun = 101, SumRow_JohapName = 102, SumRow_BohoSung = 103,
                     SumRow_PNm = 104, SumRow_AidKind = 105, SumRow_Nm = 106, SumRow_Jumin = 107, SumRow_Ga = 108,
                     SumRow_Gb1 = 109, SumRow_YulYek = 110, SumRow_Code = 111, SumRow_FirstDate = 114,
                     SumRow_KwanGe = 115, SumRow_DischargeDays = 116;
inline constexpr int SumRow_OverCap = 119;
// Day table, column 2: row 120 + day of the month.
inline int SumRow_Day(int day) { return 120 + day; }
// Item sums HangSum 1..22, column 4.
inline int SumRow_HangSum(int i) { return 230 + i; }

// Gives a grid the fee grid's size (SumPrice_Rows by SumPrice_Cols) and, where row 1 is blank, the
// column titles of the fee lines; a window's layout file does the same for its own grid.
void SumPrice_GridShape(Spread& grid);

// --- the memo grid EdiMemo ----------------------------------------------------------------------

inline constexpr int MemoCol_One = 1, MemoCol_Blank = 2, MemoCol_Code = 3, MemoCol_Fields = 4, MemoCol_Row = 5;
// Five columns, no rows; rows are appended.
void EdiMemo_GridShape(Spread& grid);

// --- writing lines ------------------------------------------------------------------------------

// Writes one fee line into the window's SumPriceSpread, merges it into an equal line, or writes a
// special row ("MO", "MA", "TJ", "ER" in Hang_Code). Only in Calc_Mode 3. A kind-1 code of 8
// characters ending in "000" is shortened to 5, also in the caller's variable. A full grid grows by
// a row for the line. factor3 and slotDate are accepted and not used.
void SumPrice_AddLine(FeeWindow& win, int16_t kind, int32_t flag, QString& code, const QString& orderCode,
                      const QString& name, Currency price, float count, float days, float factor3,
                      const QString& mark, int16_t splitMark, int16_t lineMark, const QString& usageCode,
                      const QString& date, const QString& lineCode, const QString& slotDate = QString());

// Sorts the fee lines (rows 2 and below, columns 6 on) by 항, 목 and claim code.
void SumPrice_Sort(FeeWindow& win);

// Keeps a memo text of the statement (at most 50), appends its line to EdiMemo and, on the chart
// window, writes it as an "MO" row of the fee grid. A text beyond the 50 is left out with one
// message per statement (Memo_Reset starts a statement).
void Memo_AddLine(FeeWindow& win, const QString& date, float dose, float days, int16_t kind, const QString& code,
                  const QString& name, const QString& usageCode, const QString& mark, int16_t flag1,
                  int16_t flag2, int16_t flag3);

}  // namespace qel
