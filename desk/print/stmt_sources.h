// What the claim tab's statements read of the chart window beyond its fee window, and the joint
// that makes the print host's statements the chart's AskPaper_Print.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "fee/fee_window.h"

namespace qel {

class Spread;

// frmchart as the statements read it: Text1, ChtComBo(0)'s list index (-1 none), the claim list
// ChoSpread(0) and the claim year and month combos AskComBo(2), AskComBo(3).
struct StatementChart {
  QString text1;
  int16_t visitClass = -1;
  Spread* choSpread0 = nullptr;
  QString askComBo2, askComBo3;
};

// A fee window over the chart's own (fee grid, chart grids) that answers the claim list and the
// claim month from the StatementChart where the chart's fee window has none.
class StatementWindow : public FeeWindow {
 public:
  StatementWindow(FeeWindow& base, const StatementChart& chart) : base_(base), chart_(chart) {}
  QString Name() const override { return base_.Name(); }
  Spread* SumPriceSpread() override { return base_.SumPriceSpread(); }
  Spread* EdiMemo() override { return base_.EdiMemo(); }
  Spread* ChoSpread(int index) override;
  Spread* ChoHapSp(int index) override { return base_.ChoHapSp(index); }
  Spread* ChtSp(int index) override { return base_.ChtSp(index); }
  QString AskComBo(int index) const override;
  QString ChtMask(int index) const override { return base_.ChtMask(index); }

 private:
  FeeWindow& base_;
  const StatementChart& chart_;
};

// The statement templates of the print host (c:\qel\ss_tab; shipped with the demo clinic).
QString AskPaper_TemplatePath();   // 진료비명세서.ss2
QString SanHead_TemplatePath();    // 산재진료비내역서.ss2
QString SanSlip_TemplatePath();    // 산재내역설명.ss2
// The report files of the statements (C:\Qel\RPT): myung.rpt, myung1.rpt, myung2.rpt.
QString AskPaper_ReportPath();
QString SanHead_ReportPath();
QString SanSlip_ReportPath();

// Visit classes printed as inpatient statements (6 to 11, 13, 15, 17).
bool Stmt_Inpatient(int visitClass);
// A drug name without the note in parentheses it begins with (the text after the first ")").
QString Stmt_DrugName(const QString& name);

// Installs AskPaper_Print: each call makes a print host, prints the named form (the template
// statements or their report-file variants) with what chart() gives of the chart at the time, and
// drops the host.
void AskPaper_Install(std::function<StatementChart()> chart);

}  // namespace qel
