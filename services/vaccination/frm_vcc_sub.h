// The registry web window frmVccSub (" 예방접종등록 및 이상반응, 전염병신고 프로그램"): the registry's
// registration and report pages in a browser beside the patient's registry data; it logs in with the
// stored login and applies the registry's answers (patient and vaccination added, changed, deleted)
// to tpatient and ttpreven, entering a registered vaccination's order code into the chart.
// Only pages of the configured registry hosts are logged in to or read.
#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

class QLineEdit;
class QPushButton;

namespace qel {

class WebBrowser;
struct TPatientRecord;

// Cuts the text at each separator into at most 51 parts (0 to 50).
QStringList VccSub_Split(const QString& text, const QString& separator);
// The position (from 1) of the site code among the vaccine's PCINJCCANNPART rows by STTAGE; the
// number of rows when it is not among them; 1 when the vaccine has none.
int VacPart_Pos(const QString& vcode, const QString& site);

class frmVccSub : public QDialog {
  Q_OBJECT
 public:
  // frm: the chart or reception window that posts (its chart number decides whose answers apply).
  explicit frmVccSub(QWidget* frm);

  WebBrowser* WebBrowser1 = nullptr;
  std::array<QPushButton*, 2> cmdExecute{};  // page switch
  QPushButton* cmdClose = nullptr;           // "종료"
  QLineEdit *txtPNAME = nullptr, *txtPPERID = nullptr, *txtHNAME = nullptr, *txtHPERID = nullptr, *txtPTELNO = nullptr,
            *txtMPHONE = nullptr, *txtBABYGUBUN = nullptr, *txtRELA = nullptr, *txtEMAIL = nullptr, *txtPLNO = nullptr,
            *txtPADD = nullptr, *txtPADDDE = nullptr;

  QWidget* frm = nullptr;
  QString g_Vkey, g_VCode, g_VNo, g_JubCode;

  // The patient's registry data into the boxes.
  void Patient_Show(const TPatientRecord& row);
  // Every completed page: the login filled, the answers applied.
  void Page_Complete();
  void PwdInput();
  void Reg_PatientSync(const QString& answer);
  void Reg_VaccSync(const QString& answer);
  // The page switch (left button released on cmdExecute(index)).
  void cmdExecute_MouseUp(int index, int button = 1);

 private:
  bool Registration() const;
  // The chart number shown on the calling window ("" without one).
  QString Caller_ChartNo() const;
  bool Chart_Workstation() const;
  // A login page right after the login was sent: the stored login was refused; it is not sent again
  // and again (the registry would lock the account), the user logs in on the page.
  bool loginSent_ = false;
  // True when the answer's items name the patient posted from the calling window; else told (once a
  // page) and false.
  bool Answer_OfPatient(const QStringList& items, const QString& chartNo);
  QStringList personTold_;
  // The last answer applied (its items after the operation letter; a deletion or not), and the
  // clinic's vaccine chosen for each registry code: key, code and number.
  QString lastItems_;
  bool lastDelete_ = false;
  QHash<QString, QStringList> choices_;
};

}  // namespace qel
