// FrmRes ("진료예약"): books one appointment (table reserve) for the patient open in the chart or the
// reception, tells the waiting-list stations and prints the appointment card on a mini printer.
#pragma once
#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class FrmRes : public QDialog {
  Q_OBJECT

 public:
  explicit FrmRes(QWidget* parent = nullptr);
  ~FrmRes() override;

  QString CodeRes, NameRes;
  QDate FocusDateRes;

  QDateEdit* DateRes = nullptr;
  QLineEdit* MaskRes = nullptr;  // "##:##:##", prompt "_"
  std::array<QComboBox*, 4> ComboRes{};
  std::array<QLabel*, 6> PanelRes{};
  std::array<QPushButton*, 2> CmdRes{};  // "확 인", "취 소"
  std::array<QCheckBox*, 8> Check_Print{};
  QLineEdit* Text_Print = nullptr;
  QPushButton* Command_Print = nullptr;

  // The window's load: position, date and time, the lists and their selections, the print settings,
  // then the patient's stored appointment of that date when there is one.
  void Form_Load();
  // The time box's text with its colons and prompt characters.
  QString MaskRes_Text() const;
  // Writes the appointment; true when it was committed. False (nothing written) for a time that is
  // not valid, a database step that failed, or a replacement of the stored appointment declined.
  bool Write_Res();
  void CmdRes_Click(int index);
  void Load_PrintSet();
  void Save_PrintSet();
  // The card's bytes as they go to the printer.
  QByteArray Card_Bytes() const;
  void Command_Print_Click();
  // The stored appointment of the patient on the date box's date, shown in the boxes; false when none.
  bool Res_LoadStored();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void done(int r) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool Travel(QObject* from, int key);
  bool closed_ = false;
  bool declined_ = false;  // the user kept the stored appointment
};

// The print settings file of the card.
inline const QString kResPrintSetFile = QStringLiteral("c:\\qel\\예약증출력.ini");

// Opens the window modal for the patient; nothing when the chart number or the name is empty.
void FrmRes_Open(const QString& codeRes, const QString& nameRes, const QDate& focusDateRes);

}  // namespace qel
