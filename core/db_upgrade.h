// The schema upgrade of the shared data folder: run once per data folder while the other
// workstations wait, coordinated through alter_db.ini in the data folder, with its progress window
// and the waiting window of the other workstations.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace qel {

// The schema level this program brings the data folder to.
inline constexpr int16_t Upgrade_CurLevel = 32;

// Set by the waiting window: true when the other workstation finished (or the window was closed),
// false when the user forced the upgrade.
inline bool Upgrade_Skip = false;

// How often the waiting window asks whether the other workstation has finished (tests shorten it).
inline int Upgrade_PollMs = 5000;
// This workstation's name in place of the computer name (tests run two workstations on one machine).
inline std::function<QString()> Upgrade_NameHook;
// Called with the label of each step before it runs (tests follow or interrupt the run).
inline std::function<void(const QString& label)> Upgrade_StepHook;
// The messaging window frmSend: closed while the upgrade's windows and messages are on screen, shown
// again afterwards when setting 260 is "YES". Installed by the window's module; empty: no window.
inline std::function<void()> Upgrade_FrmSendClose;
inline std::function<void()> Upgrade_FrmSendShow;

// Brings the data folder to Upgrade_CurLevel unless it is there, another workstation's run ended
// while this one waited, or the user ended the program in the waiting window. The level is recorded
// only when every step succeeded; a failed step is tried again at the next start.
void Db_Upgrade();

// The workstation running the upgrade now, trimmed ("" when none).
QString Upgrade_PcGet();
// The level recorded in alter_db.ini: 0 when the file, the key or a number is missing, or when the
// number does not fit a 16-bit integer.
int16_t Upgrade_LevelGet();
// This workstation's entry in alter_db.ini: its name cut to 60 display bytes.
QString Upgrade_OwnEntry();
// Copies the files the upgrade changes first into "c:\qel\backup_청구서식066" (a copy that fails is
// passed over).
void Upgrade_Backup();
// True when the database (path without ".mdb") exists, opens, and its table has the column (names
// compared without regard to case).
bool Column_Exists(const QString& path, const QString& table, const QString& column);

// The progress window of the upgrading workstation, shown without blocking.
class Frm_Upgrade_Desc : public QDialog {
 public:
  explicit Frm_Upgrade_Desc(QWidget* parent = nullptr);
  QLabel* Label_Cont = nullptr;
};

// The waiting window of a workstation that finds another one upgrading.
class Frm_Upgrade_Info : public QDialog {
 public:
  enum class Outcome { None, Skip, Run, End, Closed };

  explicit Frm_Upgrade_Info(QWidget* parent = nullptr);
  QLabel* Label_PC = nullptr;
  QPushButton* Button[3] = {};  // "사용 대기", "업그레이드 실행", "프로그램 종료"
  QTimer* Timer1 = nullptr;

  void Button_Click(int index);
  void Timer1_Timer();
  // How the window was left.
  Outcome Result() const { return outcome_; }

 protected:
  // The close box: start-up goes on without upgrading, as when the other workstation has finished.
  void reject() override;

 private:
  Outcome outcome_ = Outcome::None;
};

}  // namespace qel
