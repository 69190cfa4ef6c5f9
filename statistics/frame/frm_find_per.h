// FrmFindPer ("이름색인"): the statistics windows' patient search by chart number, name or resident
// registration number. The caller empties Tbl_SelCode, shows the window modally and reads the chosen
// chart number from Tbl_SelCode afterwards ("" when none was chosen).
#pragma once
#include <QDialog>
#include <array>

class QLineEdit;

namespace qel {

class Spread;
class SpreadView;

class FrmFindPer : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFindPer(QWidget* parent = nullptr);

  // 0: chart number (compared whole, no pattern: a chart number holds no dash); 1: resident number
  // "######-#######" (the digits typed are the start of the stored number, which holds no dash).
  std::array<QLineEdit*, 2> MaskFind{};
  QLineEdit* TextFind = nullptr;  // name, compared whole
  Spread* SpFind = nullptr;       // "챠트번호", "이  름", "주민번호"
  SpreadView* SpFindView = nullptr;

  // Enter in a field: its trimmed entry searched (an empty one searches nothing), the focus to the grid.
  void MaskFind_KeyDown(int index, int keyCode);
  void TextFind_KeyDown(int keyCode);
  // Runs a person query (its values bound) and lists Code, Nm and id in SpFind: the texts of columns 1
  // to 3 emptied first, rows added as needed (the grid never shrinks). Rows listed; -1 when the patient
  // database (setting 26) could not be read.
  int FindPer_ListFill(const QString& where, const QString& orderBy, const QVariantList& args);
  // Enter in the grid or a double click: a row whose chart number is not blank is chosen into
  // Tbl_SelCode and the window closes.
  void SpFind_Pick(int row);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool centred_ = false;
};

}  // namespace qel
