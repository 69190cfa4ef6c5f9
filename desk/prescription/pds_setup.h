// The e-prescription settings window frmPdsSetup: the archive folder of the built files, the
// receiving pharmacy chosen from the pharmacy list (PharmList.mdb, imported from the delivery
// client's phamlist.txt), and the help page. The page shown follows FCap.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// One pharmacy as stored in pharmlist (texts as cut from the file, not trimmed).
struct PharmRecord {
  QString PharmID, PharmNm, telarea, TelNum, Addr, Post, Rest;
};
// The record of 160 bytes of code page 949.
PharmRecord Pharm_Parse(const QByteArray& record);
// PharmList.mdb: the first (length of trimmed setting 350 - 2) characters of setting 35 + "PharmList.mdb".
QString Pharm_DbPath();
// The area name of a telephone area code ("" for a code not in the table), and the 16 areas in order.
QString Pharm_AreaName(const QString& telarea);
const QStringList& Pharm_Areas();
// The provider's web address and call-centre telephone of the help page: ps.ini [전자처방전]
// "홈페이지", "콜센터" (the provider's, set by the install).
QString Pds_HelpAddress();
QString Pds_HelpPhone();

// Returns the text with a trailing "\" ("" stays "").
QString PdsSetup_AddSlash(const QString& text);

class FrmPdsSetup : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPdsSetup(const QString& fcap, QWidget* parent = nullptr);
  ~FrmPdsSetup() override;

  QString FCap;
  // Steps of the window, as its buttons and boxes run them.
  void cmdExecute_Click(int index);
  void txtPds_KeyDown(int index, int keyCode);
  void cboPds_Click(int index);
  void spPharmList_Click(int col, int row);
  void lblHelp_Click(int index);
  void PdsSetup_LoadList();
  // Imports the pharmacy file; the number of records written (-1 when not asked to or not possible).
  int PdsSetup_ImportPharmacies();
  void PdsSetup_Search(int column, const QString& text, bool lookUp);
  // Chooses the folder; "" when cancelled. Tests replace it.
  std::function<QString(QWidget*, const QString&)> PdsSetup_BrowseFolder;
  // Opens a web address (QDesktopServices); tests replace it.
  std::function<void(const QString&)> Open_Url;

  std::array<QWidget*, 3> pnlSet;
  std::array<QLineEdit*, 6> txtPds;
  std::array<QPushButton*, 8> cmdExecute;
  std::array<QComboBox*, 2> cboPds;
  QLabel* lblPsd;
  std::array<QLabel*, 22> lblHelp;
  Spread* spPharmList;
  SpreadView* spPharmListView;
  Spread* spAllList;
  QProgressBar* pnlStatus;
  QLabel* pnlInfo;
  QString FolderSetting;  // the folder setting the page shows (ps.ini)

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Fill(const std::vector<QStringList>& rows, bool both);
  void SortByAreaAndName(std::vector<QStringList>& rows);
  std::vector<QStringList> Rows_Of(const Spread& grid) const;
  bool activated_ = false;
  bool importing_ = false;  // the import reloads the list: it must not import again
  int sortCol_ = 0;
  bool sortDesc_ = false;
};

// Shows the window modally with its page (the settlement window's e-prescription menu).
void FrmPdsSetup_Show(QWidget* parent, const QString& fcap);

}  // namespace qel
