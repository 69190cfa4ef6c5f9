// The small tables a main window loads once at start and consults on every visit or grid line: the
// holidays, the colours by fee class, the doctor list of a clinic with several doctors and the list of
// consulting rooms; and the chart and room windows' shared scratch table.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QWidget;

namespace qel {

// A text array indexed Lo..Hi as the system's arrays are; an index outside reads and writes a scratch
// element.
template <int Lo, int Hi>
class TextArray {
 public:
  QString& operator()(int i) { return (i >= Lo && i <= Hi) ? v_[i - Lo] : scratch_; }
  QString& operator[](int i) { return (*this)(i); }
  void Fill(const QString& value) {
    for (QString& s : v_) s = value;
  }

 private:
  QString v_[Hi - Lo + 1];
  QString scratch_;
};

// Holiday dates yyyymmdd, latest first, elements 1 to Holiday_Cnt (at most 200).
inline TextArray<1, 200> Holiday_Ymd;
inline int16_t Holiday_Cnt = 0;
// Colour numbers (decimal texts) of the colour groups 1 to 14.
inline TextArray<1, 14> Color_Tab;
// Monthly chart prefix (setting 30) and visit-list prefix (setting 28) of each doctor, by number.
inline TextArray<0, 99> Dr_ChartDb, Dr_ListDb;

// The chart and room windows' shared scratch table, Tab30(0..30, 0..6).
class Tab30Table {
 public:
  QString& operator()(int i, int j) { return (i >= 0 && i <= 30 && j >= 0 && j <= 6) ? v_[i][j] : scratch_; }
  void Clear();

 private:
  QString v_[31][7];
  QString scratch_;
};
inline Tab30Table Tab30;

// Holds the holidays of the previous, the current and the next year (by today) from Db_Holiday, the
// 200 latest at most. A database that cannot be read leaves the list empty; nothing is reported.
void Load_Holidays();
// True when the date (yyyymmdd or yyyy-mm-dd) is a held holiday.
bool Is_Holiday(const QString& date);
// Reads lines 1 to 14 of "c:\qel\Color_y.ini" into Color_Tab; all "0" when the file is missing.
void Load_ColorIni();
// The colour of a fee class Br1 from its colour group; 0 for a class of no group or a bad number.
int32_t Br1_Color(int16_t br1);
// Empties Tab30.
void Clear_Tab30();

// The doctor items "<department> ~ <n>" of a clinic with several doctors (empty when Dr_Multi is off),
// filling Dr_ChartDb and Dr_ListDb. The first doctor file that cannot be read is reported by name and
// ends the list.
QStringList Doctor_Items();
// Fills the form's OrderCombo with Doctor_Items.
void Fill_DoctorCombo(QComboBox* orderCombo);
template <class Form>
void Fill_DoctorCombo(Form* form) {
  Fill_DoctorCombo(form->OrderCombo);
}
// The consulting-room items "0.ALL", then "<n>.<name>" of rooms 1 to 10 (settings 291..295, 391..395).
QStringList Clinic_Items();
// Fills the combo with Clinic_Items (the form is not needed; the system passes it).
void Fill_ClinicCombo(QComboBox* combo);
inline void Fill_ClinicCombo(QWidget*, QComboBox* combo) { Fill_ClinicCombo(combo); }

}  // namespace qel
