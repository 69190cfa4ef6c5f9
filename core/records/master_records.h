// The fixed-length records of the master tables: a setting, an insurer, a disease, a fee-schedule
// code, a postal code, a holiday, a user row and a row of the chart's pick lists.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "core/records/record_layout.h"

namespace qel {

// One setting (table 9 "Setup"; key: the setup code as text).
struct SetupRecord {
  int16_t code = 0;
  QString Nm;  // T50
};

// One insurer (table 11 "johap").
struct JohapRecord {
  QString code;  // T15
  int16_t gb = 0;
  QString Nm;  // T30
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One disease of the disease master (table 13 "dis").
struct DisMasterRecord {
  QString code;    // T10
  QString Nmk;     // T60
  QString Nme;     // T60
  int16_t Kwa = 0;
  QString Mycode;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
  QString Psw, Ssw;  // T1, read when present, never written
};

// One fee-schedule code (table 15 "medi") with its five dated slots; slot s of a field is its
// element (s), the columns end in the slot digit.
struct MediRecord {
  QString code;  // T8
  QString Unit;  // T20
  Rec_Array<int16_t, 1, 7> br;
  Rec_Array<QString, 1, 5> pcode, dcode;  // T8
  int16_t Nc = 0;
  int16_t Fixs = 0;
  Rec_Array<QString, 1, 5> age, dos, day, jg;  // T10
  Rec_Array<QString, 1, 5> jk;                 // T8
  Rec_Array<Rec_Array<Currency, 1, 5>, 1, 5> price;  // price(k)(s): columns price11 .. price55
  Rec_Array<QString, 1, 5> nmk, nme;  // T50
  Rec_Array<QString, 1, 5> ycode;     // T15
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 5> tt;       // T10
  Rec_Array<QString, 1, 5> comp;     // T50
  Rec_Array<QString, 1, 5> Sungbun;  // T9
  Rec_Array<QString, 1, 5> DurSw;    // T1
  Rec_Array<int16_t, 1, 5> DurAge, DurAgeSw;
  Rec_Array<Rec_Array<int16_t, 1, 5>, 1, 7> brk;  // brk(k)(s): columns br11 .. br75, second layout only
};

// One postal code (table 23 "post").
struct PostRecord {
  QString code;  // T6
  QString Nm;    // T50
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One holiday (table 63 "holiday"; Key: the date yyyymmdd).
struct HolidayRecord {
  QString Key;  // T10
  QString Mem;  // T100
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One user row (table 67 "ps").
struct PsRecord {
  QString code;  // T15
  QString Nm;    // T12
  QString Pass;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One row of the chart's pick lists (tables 1 "Dis", 3 "Medi", 5 "Pre", 7 "Past" of Db_Bundle).
struct BundleRecord {
  QString Key;   // T16
  QString code;  // T8
  QString Gp;    // T5
  QString Nm;    // T50
  int16_t Kwa = 0;
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

inline SetupRecord Rec_Setup;
inline JohapRecord Rec_Johap;
inline DisMasterRecord Rec_DisMaster;
inline MediRecord Rec_Medi;
inline PostRecord Rec_Post;
inline HolidayRecord Rec_Holiday;
inline PsRecord Rec_Ps;
inline BundleRecord Rec_Bundle;

extern const RecordLayout Setup_Layout;
extern const RecordLayout Johap_Layout;
extern const RecordLayout DisMaster_Layout;
extern const RecordLayout Medi_Layout;
extern const RecordLayout Post_Layout;
extern const RecordLayout Holiday_Layout;
extern const RecordLayout Ps_Layout;
extern const RecordLayout Bundle_Layout;

void Clear_Setup();
void Clear_Johap();
void Clear_DisMaster();
void Clear_Medi();
void Clear_Post();
void Clear_Holiday();
void Clear_Ps();
void Clear_Bundle();

}  // namespace qel
