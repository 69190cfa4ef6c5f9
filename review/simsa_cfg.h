// The pre-claim review's check kinds with their switches ("SimsaCfg.ini", section [simsa]), the
// writer of one finding into the month's review-error database, and the options window FrmSimsaCfg.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;

namespace qel {

class Spread;
class SpreadView;

inline constexpr int kSimsaKinds = 36;

// Category ("오류", "정보" or "에러") and name of a check kind 1 to 36; empty for any other kind.
QString Simsa_KindCategory(int kind);
QString Simsa_KindName(int kind);

// The switches as the options file holds them: every kind on until switched off, but kind 36 off
// until switched on. Read from the file at the first use and again by SimsaCfg_Load.
void SimsaCfg_Load();
int16_t SimsaCfg_Switch(int kind);
inline bool SimsaCfg_On(int kind) { return SimsaCfg_Switch(kind) != 0; }
// Writes every switch (index 1 to 36; 0 unused) into the options file and keeps them.
void SimsaCfg_Save(const std::array<int16_t, kSimsaKinds + 1>& switches);

// Stores one finding of the review when its kind is on: the message takes the category's prefix
// ("※정보 " or "◎" + category + " ") and the row of the visit date's month (setting 36 + yymm) keyed
// by date, chart number and message, so the same finding found again replaces its row. A failed
// save is told with the database's path.
void SimsaErr_Write(const QString& ymd, const QString& chartNo, const QString& name, const QString& message, int kind);

// While one lives (a review run), the findings are kept and written together, one transaction a
// file, every 500 findings and at its end, in place of one transaction each: the same finding met
// again on a further page is written once.
class SimsaErr_Batch {
 public:
  SimsaErr_Batch();
  ~SimsaErr_Batch();
  SimsaErr_Batch(const SimsaErr_Batch&) = delete;
  SimsaErr_Batch& operator=(const SimsaErr_Batch&) = delete;
  // Writes what is kept; false when a file's write failed (told with its path).
  static bool Flush();
};

// "심사 대상에 체크하세요": one row a kind (category, name, switch, kind number); the right click
// switches all on or off, "확인" writes the file, "취소" leaves it.
class FrmSimsaCfg : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSimsaCfg(QWidget* parent = nullptr);
  Spread* sp1 = nullptr;
  SpreadView* sp1View = nullptr;
  std::array<QPushButton*, 2> Command1{};

  void Form_Load();
  // "전체 선택" (on) or "전체 선택 취소" (off).
  void SelectAll(bool on);
  // 0 "확인", 1 "취소".
  void Command1_Click(int index);
};

}  // namespace qel
