// The outside prescription's print panel over its own grids: the medicine list and the two remark
// grids, the in-house prices and the diseases, and the panel of a first visit's prescription.
#pragma once
#include <gtest/gtest.h>

#include <QStringList>

#include "desk/prescription/ps_print.h"
#include "platform/ui/spread.h"
#include "tests/desk/print_clinic.h"

namespace qel::test {

class PsPanelTest : public PrintClinic {
 protected:
  // The grids at the window's sizes and the panel of patient `name`'s prescription of 2026-12-17.
  void OpenPanel(const QString& name) {
    for (Spread* s : {&list_, &rem1_, &rem2_}) s->SetMaxCols(17);
    list_.SetMaxRows(40);
    rem1_.SetMaxRows(10);
    rem2_.SetMaxRows(10);
    inPrice_.SetMaxRows(5);
    inPrice_.SetMaxCols(2);
    dis_.SetMaxRows(5);
    dis_.SetMaxCols(9);
    p_.SpCb[0] = &list_;
    p_.SpCb[1] = &rem1_;
    p_.SpCb[2] = &rem2_;
    p_.MaskCb[0] = "20261217";
    p_.MaskCb[1] = "00001";
    p_.MaskCb[2] = "3";
    p_.ComboCb = 1;
    p_.ComboCbPrint = 1;
    p_.psnm = name;
    p_.psid = "8001011234567";
    p_.discode1 = "J0390";
    p_.discode2 = "K297";
    p_.ins = 1;
    p_.InPriceSpread = &inPrice_;
    p_.visitKind = 1;
    p_.ChtSp2 = &dis_;
    p_.Ps_DrName = "김의사";
    p_.Ps_DrLicence = "12345";
    p_.Ps_NoteLines = &notes_;
  }

  Spread list_, rem1_, rem2_, inPrice_, dis_;
  QStringList notes_;
  PsPrintPanel p_;
  int rows_ = 0;
};

}  // namespace qel::test
