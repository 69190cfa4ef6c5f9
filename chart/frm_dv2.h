// The delivery note window FrmDv2: dated sheets of twenty fixed items per patient (table dvnote of the
// file of setting 271), listed by date; the value column's header decides which date a save or a delete
// works on. Shown modal for Cur_ChartNo and Cur_Ymd.
#pragma once
#include <QDialog>
#include <array>

class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// The item names of the sheet, rows 1 to 20.
extern const std::array<const char*, 20> kDvNoteItems;

class FrmDv2 : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDv2(QWidget* parent = nullptr);

  Spread* SpDvdate = nullptr;
  SpreadView* SpDvdateView = nullptr;
  Spread* SpDv = nullptr;
  SpreadView* SpDvView = nullptr;
  std::array<QPushButton*, 3> CmdDv{};

  void Form_Load();
  void Clear_Grids();
  void Read_Dates(const QString& chartNo);
  void Read_Note(const QString& chartNo, const QString& ymd);
  // Each item row in a transaction of its own; false (with one message) when any row failed.
  bool Write_Note(const QString& chartNo, const QString& ymd);
  // False (with a message) when a row could not be removed.
  bool Delete_Note(const QString& chartNo, const QString& ymd);
  void SpDvdate_Click(int col, int row);
  void CmdDv_Click(int index);
  // The date (yyyymmdd) in the value column's header.
  QString Sheet_Date() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Newest_Show();
  void Header_VisitDate();
};

void FrmDv2_Open();

}  // namespace qel
