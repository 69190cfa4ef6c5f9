// FrmVc ("비주얼 진료카드"): after a kind-2 card was written, the notice, the next reservation and the
// patient's name printed on the card's face; "기록" also stores the reservation.
#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qel {

class CommPort;

class FrmVc : public QDialog {
  Q_OBJECT

 public:
  // chartNo and name: the reception window's chart-number and name boxes; port: the card device's.
  FrmVc(const QString& chartNo, const QString& name, CommPort* port, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> TextVc{};    // notice, patient name
  QDateEdit* DateVc = nullptr;           // reservation date
  std::array<QComboBox*, 3> CboVc{};     // hour, minute, reservation name
  std::array<QPushButton*, 2> CmdVc{};   // "기록", "닫기"

  void Form_Load();
  void CmdVc_Click(int index);
  // Shows the patient's earliest active reservation after today.
  void Read_ResData();
  // Stores the reservation shown; false (the desk told) when it was not stored.
  bool Write_ResData();
  // Sends the print-and-eject command to the card device.
  void PrintEject();
  // The card command's body ("6", notice, US, reservation, US, name cut or filled to 16, patient).
  QString Card_Body() const;

  // "c:\qel\vcdata.ini": its first line is the notice.
  static QString DataPath();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QString chartNo_;
  QString name_;
  CommPort* port_ = nullptr;
};

// The hour and minute lists: an empty item, then the hours 0 to 23 ("오전00시" ... "오후12시" ...
// "오후11시") and the minutes "00분" to "59분".
QStringList Vc_HourItems();
QStringList Vc_MinuteItems();

// Opens the window modally for the reception window caller (the chart program has none).
void FrmVc_Open(QWidget* caller);

}  // namespace qel
