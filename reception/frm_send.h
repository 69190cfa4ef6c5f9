// The messaging window frmSend of the chart and reception programs: the messenger between the
// clinic's workstations (datagrams Chat_Udp on ports 9010 and 9020 to the stations of the shared
// station list QelSend.Dat), the banner at start and exit, and the receiver of every datagram of
// the station's messenger port (messenger texts, the "sound" bell, waiting-system messages).
#pragma once
#include <QString>
#include <QTime>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QHostAddress;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QUdpSocket;
class QFrame;

namespace qel {

class Spread;
class SpreadView;

// The messenger ports of the chart programs and the reception programs (tests move them).
inline quint16 Chat_Ports[2] = {9010, 9020};
inline constexpr int kStationCount = 255;

// One 40-byte record of QelSend.Dat or MyIpNm.dat.
struct Station {
  QString name;
  QString address;
};

// The station list file: setting 26 without its last 6 characters + "QelSend.Dat".
QString Station_ListPath();
// Its 255 records, names and addresses trimmed and upper-cased; blank records where the file
// ends or is missing.
std::vector<Station> Station_ListRead();
// Writes 255 records (names and addresses trimmed, padded to 20 bytes). False when it cannot.
bool Station_ListWrite(const std::vector<Station>& stations);
// Record 1 of "c:\qel\MyIpNm.dat" (trimmed; blank when missing), and its writer.
Station OwnName_Read();
bool OwnName_Write(const Station& own);

// The messenger text of one recipient at the time.
QString Chat_Text(const QString& recipient, const QString& text, const QTime& time, const QString& ownName);

// True when a datagram may come from the sender: an address of the station list or of the
// waiting-system stations of settings 262 to 266.
bool Chat_SenderAllowed(const QHostAddress& sender);

class frmSend : public QWidget {
  Q_OBJECT
 public:
  explicit frmSend(QWidget* parent = nullptr);
  ~frmSend() override;

  // --- controls ------------------------------------------------------------------------------
  Spread* IPSpread = nullptr;
  SpreadView* IPSpreadView = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* MyNamePanel = nullptr;
  QPlainTextEdit* Text1 = nullptr;  // received
  QPlainTextEdit* Text2 = nullptr;  // sent
  QLineEdit* Text3 = nullptr;       // to send
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  std::array<QPushButton*, 6> Command{};  // 1 to 5
  QFrame* PanelBanner = nullptr;
  std::array<QLabel*, 2> LeadBanner{};
  QLabel* tarvo = nullptr;
  QLabel* url = nullptr;
  QWidget* Messenger = nullptr;  // the station grid, lists and boxes
  QTimer* Timer1 = nullptr;
  QUdpSocket* Winsock1 = nullptr;

  // --- public members ------------------------------------------------------------------------
  bool BannerSw = false;
  int WTimer = 0;
  int STimer = 0;
  // A waiting-system message received: handed to the patient call of the calling window.
  std::function<void(const QString& text)> WaitMessage;

  void Form_Load();
  void Form_Activate();
  void Station_List_Load();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Option1_Click();
  void IPSpread_RightClick(int row);
  void Banner_Click();
  void Timer1_Timer();
  void Winsock1_DataArrival();
  // The role bound at load ("진료" or "접수").
  QString Role() const { return role_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout_Messenger();
  void Top_Set(bool on);
  void Text_Append(QPlainTextEdit* box, const QString& text);
  QString role_;
};

// The program's messaging window (made by the chart or reception load; null before).
inline frmSend* FrmSend = nullptr;
// Banner images and the web pages of the banner (installation settings).
inline QString FrmSend_BannerImage[2] = {QStringLiteral("c:\\qel\\banner1.jpg"), QStringLiteral("c:\\qel\\banner2.jpg")};
inline QString FrmSend_VendorPage;
inline QString FrmSend_AdPage;

// Makes the program's messaging window (once), loads it and installs its hooks; the start-up then
// shows it (banner or messenger) by settings 422 and 260.
frmSend& FrmSend_Open();
// The start-up's show: WTimer 10; the banner unless setting 422 is "YES", else the messenger only
// when setting 260 is "YES".
void FrmSend_StartShow();

// The reception's last look at the window at its exit: the messenger (setting 422 "YES") or the
// banner for two seconds; then one second's wait.
void FrmSend_LastShow();

}  // namespace qel
