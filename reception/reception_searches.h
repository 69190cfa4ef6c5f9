// The reception's periphery windows wired into frmperson: the name search frmPerList, the postal-code
// search frmPostList, the inpatient status window FrmIpStats (through FrmIpStats_Show) and the day
// statistics frmPersonCnt on the right button of the status bar.
#pragma once

class QWidget;

namespace qel {

class frmperson;

// Opens frmPerList modally over parent; Sel_Name and Sel_Code as the caller set them.
void PerList_Show(QWidget* parent);
// Opens frmPostList modally over parent; Sel_Code / Sel_Name as the caller set them.
void PostList_Show(QWidget* parent);
// Opens frmPersonCnt modally over parent.
void PersonCnt_Show(QWidget* parent);

// Installs FrmIpStats_Show (when no other window set it) and the status bar's right button.
void ReceptionSearches_Install(frmperson& w);

}  // namespace qel
