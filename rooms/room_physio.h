// Physical therapy's own parts of its room window: the therapists' register (MulRiPerlist of the
// configuration database beside Db_Physio), the presets of Physic.ini, the therapist presets of the
// item grid and the window's layout by therapist view and mode.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

class QComboBox;

namespace qel {

class Spread;

// "<Db_Physio>config.mdb" (setting 74).
QString Physio_ConfigPath();
inline const QString kPhysicIni = QStringLiteral("c:\\qel\\db\\ini\\Physic.ini");

// Therapist_List_Load: the registration grid (column 1 name, 2 key), both lists (an empty first entry,
// then the names), Room_TherapistList and the therapist column 10 of every item-grid row.
void Therapist_List_Load(Spread& reg, const std::array<QComboBox*, 2>& lists, Spread* itemGrid);

// A change of the registration grid: every named row i is stored with No i, its trimmed name and the
// key "name^i", each in a transaction of its own; a row emptied in the grid is left stored. Rows
// that could not be written are reported once. False when anything failed.
bool Therapist_Register_Store(Spread& reg);

// Presets: check box k (0 to 2) under "<k>set", the selected list entry under "set3".
struct PhysioPresets {
  std::array<int, 3> check{-1, -1, -1};  // -1: not stored (the box stays as designed)
  int list = 0;
};
PhysioPresets Physio_Presets_Read();
void Physio_Presets_Write(const std::array<bool, 3>& checks, int listEntry);

// Ctrl with digit d on the item grid: the active row's therapist cell selects entry d when the list
// has it. False when nothing changed.
bool Therapist_Digit(Spread& itemGrid, int d);

// "일괄적용": column 10 of every row but the heads gets name. "물리치료사 설정적용": each item row's
// therapist from Tt1 of its master row in the room database.
void Therapist_ApplyAll(Spread& itemGrid, const QString& name);
void Therapist_ApplyDefaults(Spread& itemGrid, const QString& dbPath);

// Physio_Layout: the item grid's columns by therapist view (0 or 1) and mode (0 to 3, 4 none);
// widths holds the stored widths of columns 1 to 4. Returns whether the batch panel shows.
bool Physio_Layout(Spread& itemGrid, int view, int mode, const std::array<double, 4>& widths);

}  // namespace qel
