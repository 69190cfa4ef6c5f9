// The calling window of the fee engine: the members the engine reaches by name on the chart window,
// the claim programs' claim form and the inpatient window. Each of them implements this interface,
// so the engine runs on grid models with no widget. A member the window lacks answers nullptr (or an
// empty value); the engine never reaches the code that needs it there.
#pragma once
#include <QString>
#include <map>
#include <memory>

namespace qel {

class Spread;

// Window names the engine tells its callers apart by.
inline const QString FeeWin_Chart = QStringLiteral("frmchart");
inline const QString FeeWin_Claim = QStringLiteral("frmAskInf");
inline const QString FeeWin_Inpatient = QStringLiteral("frmipinf");

class FeeWindow {
 public:
  virtual ~FeeWindow() = default;

  // "frmchart", "frmAskInf", or another window's name (the inpatient window).
  virtual QString Name() const = 0;

  // Fee lines and totals of the statement or visit.
  virtual Spread* SumPriceSpread() = 0;
  // Claim memo lines.
  virtual Spread* EdiMemo() { return nullptr; }
  // Grid arrays: the claim list and written statements (AskIdx_List, AskIdx_List2), its category
  // summary (AskIdx_Hap), the differential consultation fee (AskIdx_Cha), the chart's grids
  // (2 diagnoses, 3 orders).
  virtual Spread* ChoSpread(int /*index*/) { return nullptr; }
  virtual Spread* ChoHapSp(int /*index*/) { return nullptr; }
  virtual Spread* SpCha(int /*index*/) { return nullptr; }
  virtual Spread* ChtSp(int /*index*/) { return nullptr; }
  // The claim-row grid whose row Ask_Row the statement totals read: ChoSpread(AskIdx_List) of the
  // chart and claim windows; a window with one claim-row grid answers it whatever the index globals
  // were left at.
  virtual Spread* ClaimList();
  // The claim form's diagnoses, the inpatient episodes, the claim list loading's work grid.
  virtual Spread* AskDisSpread() { return nullptr; }
  virtual Spread* IpInfSpread() { return nullptr; }
  virtual Spread* TmpSp() { return nullptr; }
  // Text of an element of the claim year, month, kind and department combos.
  virtual QString AskComBo(int /*index*/) const { return QString(); }
  // Text of an edit box of the chart window (0 chart number, 1 visit date).
  virtual QString ChtMask(int /*index*/) const { return QString(); }
  // The per-day mutual-aid deduction box.
  virtual bool chkGongje() const { return false; }
};

// A calling window made of grid models only, for runs without a window (tests, benchmarks, batch
// work). Grids are created on first use and owned by the object; fee and memo grids come shaped.
class FeeModelWindow : public FeeWindow {
 public:
  explicit FeeModelWindow(QString name = FeeWin_Chart);
  ~FeeModelWindow() override;

  QString Name() const override { return name_; }
  void SetName(const QString& name) { name_ = name; }

  Spread* SumPriceSpread() override;
  Spread* EdiMemo() override;
  Spread* ChoSpread(int index) override { return Grid(gridCho_, index); }
  Spread* ChoHapSp(int index) override { return Grid(gridHap_, index); }
  Spread* SpCha(int index) override { return Grid(gridCha_, index); }
  Spread* ChtSp(int index) override { return Grid(gridCht_, index); }
  Spread* AskDisSpread() override { return Grid(gridOther_, 0); }
  Spread* IpInfSpread() override { return Grid(gridOther_, 1); }
  Spread* TmpSp() override { return Grid(gridOther_, 2); }
  QString AskComBo(int index) const override;
  QString ChtMask(int index) const override;
  bool chkGongje() const override { return gongje_; }

  void SetAskComBo(int index, const QString& text) { combo_[index] = text; }
  void SetChtMask(int index, const QString& text) { mask_[index] = text; }
  void SetGongje(bool on) { gongje_ = on; }

 private:
  using Grids = std::map<int, std::unique_ptr<Spread>>;
  Spread* Grid(Grids& grids, int index);

  QString name_;
  std::unique_ptr<Spread> sumPrice_, ediMemo_;
  Grids gridCho_, gridHap_, gridCha_, gridCht_, gridOther_;
  std::map<int, QString> combo_, mask_;
  bool gongje_ = false;
};

}  // namespace qel
