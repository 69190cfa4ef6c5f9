// FrmMansungCnt ("만성질환관리코드(AH200) 다시계산"): rebuilds, for a period of one year, the visit side
// rows (listsub of LISTSUB<yyyy>.mdb, sw1 1) of the visits whose chart pages carry the chronic-disease
// management fee, and shows per month the pages with the fee and the patients. Every recount first
// backs up the year's side file under a name with the year and time; "복구" puts the newest backup of
// the year back onto the file it came from.
#pragma once
#include <QString>
#include <QWidget>
#include <array>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qel {

class Spread;

// The folder of the side-file backups.
inline const QString Mansung_BackupFolder = QStringLiteral("C:\\QEL\\Back2003");

class FrmMansungCnt : public QWidget {
  Q_OBJECT

 public:
  explicit FrmMansungCnt(QWidget* parent = nullptr);
  ~FrmMansungCnt() override;

  std::array<QDateEdit*, 2> SDate{};
  std::array<QPushButton*, 4> CmdBtn{};  // 0 "실행", 1 "출력", 2 "복구", 3 "종료"
  QLabel* InfoPnl = nullptr;
  Spread* SpTbl = nullptr;  // 2 rows ("사용건수", "사용인원수") by 13 columns ("1월" .. "12월", "합계")
  QProgressBar* Prgtbl = nullptr;

  void CmdBtn_Click(int index);
  // The side file of the start picker's year.
  QString SideFile() const;
  // Copies the side file to the backup folder under "ListSub<yyyy>_<yyyyMMddHHmmsszzz>.mdb"; a missing
  // side file or a failed copy is named in a message and gives false (nothing is recounted then).
  bool ChronicFee_Backup();
  // The recount of the pickers' period; false when it stopped before writing (period of two years,
  // no AH200 code, no fee master). A month that could not be written is rolled back and named.
  bool ChronicFee_Recount();
  // The newest backup of the start year copied back onto its side file. False when there is none.
  bool ChronicFee_Restore();
  void ChronicFee_PrintGrid();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Info_Reset();
};

}  // namespace qel
