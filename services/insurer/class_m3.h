// The medical-aid approval record of one visit: gathered from the chart, prescription, visit and
// patient databases, compared with the stored approval (M3Approval.mdb), and the approval check
// that chooses the window to open.
#pragma once
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace qel {

struct DbError;
struct MediRecord;

// The class of one order line for the approval's drug days, by the fee-master row's classes in
// force on the page date: 0 not a drug line, 1 a drug on the outside prescription, 2 an injection
// kind, 3 an in-house drug. outsideRx: setting 351 starts with "1"; from385: the date (yyyymmdd) from
// which only second class 29 counts as the drug range ("99999999" when unset).
int M3_LineClass(int gb1, int gb3, const QString& pageYmd, const MediRecord& row, bool outsideRx,
                 const QString& from385);

class Class_M3 {
 public:
  Class_M3() { Clear(); }
  void Clear();
  // Fills the record for the visit; endYmd is a stay's end date (empty for an ordinary visit);
  // teB keeps the drug days of a stay. False when a database could not be read (err filled; the
  // fields keep what was filled up to there).
  bool M3_Load(const QString& chartNo, const QString& ymd, const QString& endYmd, bool teB, DbError* err = nullptr);
  // Field index 1 to 37; "" for any other index.
  QString Rec_Text(int index) const;
  // Loads the record and compares it with the stored approval: 0, 1, 2, 3, 4, 6, 7, 9 to 14. -1 when
  // a database could not be read (err filled).
  int M3_Compare(const QString& chartNo, const QString& ymd, const QString& endYmd, bool teB, DbError* err = nullptr);
  // The stored approvals of the chart number and visit date (every column), read-only. ok false
  // when the file could not be read.
  static std::vector<QVariantMap> M3Approval_Read(const QString& chartNo, const QString& ymd, bool* ok = nullptr,
                                                  DbError* err = nullptr);
  // True when the last load could not read the visit's amounts (the busy retries ran out): fields
  // 14, 15 and 34 are then empty, not zero.
  bool ListSkipped() const { return listSkipped_; }

 private:
  std::array<QString, 38> rec_;
  bool listSkipped_ = false;
};

// The approval windows (cancellation, ARS entry, request): SetValue(chart number, date, code, stay
// end date, Te_B) and shown modal over the caller. Installed by MedAid_InstallWindows; unset (the
// claim programs), the check returns its code and opens nothing.
using M3WindowShow = std::function<void(QWidget* caller, const QString& chartNo, const QString& ymd, int code,
                                        const QString& endYmd, bool teB)>;
struct M3Windows {
  M3WindowShow cancel, ars, request;
};
inline M3Windows M3_Windows;

// Compares the stored approval with the visit and opens the window that the code calls for: the
// cancellation for 2 and 4, the ARS entry for 3 and for every code when setting 571 is "ARS사용",
// else the request. A check that could not read its databases says so, opens nothing and gives 0;
// amounts that could not be read are reported.
int M3_Approval_Open(const QString& chartNo, const QString& ymd, QWidget* caller, const QString& endYmd, bool teB);

class HookTable;
// Installs the insurer services in a program's hook table: the day's co-payment kind of the fee
// engine (M2_SbrdnType_Hook) and the approval services of the reception's payment confirmation, the
// chart's review list and inpatient grid (MedAid_Services), the approval windows (M3_Windows) and the
// reception's eligibility window (FrmNewNhic_Show).
void Insurer_Hooks(HookTable& t);

}  // namespace qel
