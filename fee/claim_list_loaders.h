// The claim list's further loaders: inpatient episodes and episode-based outpatient treatment
// (AskList_Search0 for the severe-disease visits, AskList_Search1 for the others), the special kinds
// (AskList_Search2), the rare-disease and near-poor support groups (AskList_Search_Higiwe) and a
// clinic's list of single visits for a week or the month (AskList_Search3_Week). Each appends after
// the rows already loaded and returns the list's row count; a loader that fails keeps those rows.
#pragma once
#include <cstdint>

#include "fee/claim_list.h"  // Sanje_SubKind

namespace qel {

class ClaimListHost;


int32_t AskList_Search0(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);
int32_t AskList_Search1(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);
int32_t AskList_Search2(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);
int32_t AskList_Search_Higiwe(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year,
                              int16_t month);
void AskList_Search3_Week(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);

// Puts the loaders above into AskList_Loaders (the chart's claim page and the claim window do it).
void AskList_LoadersInstall();

}  // namespace qel
