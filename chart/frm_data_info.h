// FrmDataInfo (" 성분 정보"): the ingredient list the drug-review window opens over the chart: the
// drugs of one main ingredient, of the ingredients contraindicated with it, or of an age limit. The
// caller sets frm, g_Gb and g_SungbunCd or g_Age, then shows it modally; the list is built at the
// first activation after the load.
#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;

namespace qel {

class Spread;
class SpreadView;

class FrmDataInfo : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDataInfo(QWidget* parent = nullptr);
  ~FrmDataInfo() override;

  // Set by the caller before the form is shown.
  QWidget* frm = nullptr;
  int16_t g_Gb = 0;
  QString g_SungbunCd;
  int16_t g_Age = 0;

  QLabel* pnlTitle = nullptr;
  Spread* Sp = nullptr;
  SpreadView* SpView = nullptr;
  Spread* SpTmp = nullptr;

  void Form_Load();
  // Builds the list at the first activation after a load; later activations leave it.
  void Form_Activate();
  // True once the list was built (a test reads it).
  bool Built() const { return built_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool loaded_ = false;
  bool built_ = false;
};

}  // namespace qel
