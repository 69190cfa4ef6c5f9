// The fixed-length records of a visit's chart (order pages, symptom text, diagnosis lists), of the
// set prescriptions, of the history notes and of the review errors.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "core/records/record_layout.h"

namespace qel {

// One order line of an order page: columns code1, nm1, dos1 ... of line 1.
struct SlipLine {
  QString code;  // T10
  QString nm;    // T26 (T30 in a set prescription)
  float dos = 0, day = 0;
  QString yb;  // T5
  int16_t sw = 0, bun = 0;
};

// One order page of a visit (table 35 "slip" of Db_Chart).
struct SlipRecord {
  QString Key;   // T26 visit date, chart number, "^", page number
  QString code;  // T15
  QString YMD;   // T8
  QString No;    // T2
  Rec_Array<int16_t, 1, 6> gb;  // gb(6) only for visits from 2008-04-01
  Rec_Array<SlipLine, 1, 30> Ln;
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
  QString DefDay;  // T30
  int16_t Johap_Bun = 0;
  QString Johap;  // T15
  int16_t KwanGe = 0;
  QString Boho_Sung;  // T15
  QString Jumin;      // T15
  int16_t YulYek = 0;
  QString Nm, PNm;  // T10
  Rec_Array<float, 1, 2> so;
  int16_t Ga = 0;
  float PGa = 0, Tot = 0, bu = 0, Cho = 0, Jang = 0, Dae = 0, Catolic = 0;
  Currency Jiwon;  // visits from 2008-04-01
};

// One set-prescription page (table 41 "slip" of Db_SetPre; key: the set's code in upper case).
struct Slip41Record {
  QString Key;   // T26
  QString code;  // T15
  QString YMD;   // T8
  QString No;    // T2
  Rec_Array<int16_t, 1, 5> gb;
  Rec_Array<SlipLine, 1, 30> Ln;
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
  QString DefDay;  // T30
};

// The symptom text of a visit (table 37) or of a set (table 43).
struct PresentRecord {
  QString Key;   // T26
  QString code;  // T15
  QString YMD;   // T8
  Rec_Array<QString, 1, 30> pre;  // T50
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
};

// One diagnosis of a diagnosis list: columns code1, nm1, tuk1 ... of diagnosis 1.
struct DisLine {
  QString code;  // T10 (T6 in a set)
  QString nm;    // T50
  QString tuk;   // T8
  int16_t gb = 0, susul = 0, kwa = 0;
  QString day;  // T8
  int16_t way = 0, wayy = 0, kulka = 0;
  int16_t ro = 0;  // not in a set's list
};

// The patient's diagnosis list (table 33 "dis" of Db_Chart), 12 diagnoses.
struct ChtDisRecord {
  QString Key;   // T20
  QString code;  // T15
  QString Sw;    // T2
  Rec_Array<DisLine, 1, 12> Dx;
  Rec_Array<QString, 1, 6> sang;      // T2
  Rec_Array<QString, 1, 6> temptext;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
};

// The diagnoses of one visit date (table 330 "DisDay" of Db_Chart).
struct DisDayRecord {
  QString Key;   // T30
  QString code;  // T15
  QString Sw;    // T2
  QString YMD;   // T8
  Rec_Array<DisLine, 1, 12> Dx;
  Rec_Array<QString, 1, 12> sang;     // T2
  Rec_Array<QString, 1, 6> temptext;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
};

// The diagnoses of a prescription set (table 39 "dis" of Db_SetPre), 6 diagnoses.
struct ChtDisOldRecord {
  QString Key;   // T20
  QString code;  // T15
  QString Sw;    // T2
  Rec_Array<DisLine, 1, 6> Dx;
  Rec_Array<QString, 1, 6> sang;      // T2
  Rec_Array<QString, 1, 6> temptext;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
};

// A history note (table 29 "history" of Db_Past).
struct HistoryRecord {
  QString Key;   // T30
  QString code;  // T15
  QString YMD;   // T8
  QString No;    // T4
  QString Nae;   // T100
};

// A history note of table 55 "history" (the database the caller names): four more fields.
struct History55Record : HistoryRecord {
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One review error of a visit (table 45 "simsa_err").
struct SimsaErrRecord {
  QString Key;   // T90
  QString code;  // T15
  QString YMD;   // T8
  QString Nm;    // T10
  QString Errt;  // T60 the error message
  int16_t Erri = 0;  // the check kind
  QString Tme;  // T10
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

inline SlipRecord Rec_Slip;
inline Slip41Record Rec_Slip41;
inline PresentRecord Rec_Present;
inline PresentRecord Rec_Present43;
inline ChtDisRecord Rec_ChtDis;
inline DisDayRecord Rec_DisDay;
inline ChtDisOldRecord Rec_ChtDisOld;
inline HistoryRecord Rec_History;
inline History55Record Rec_History55;
inline SimsaErrRecord Rec_SimsaErr;

extern const RecordLayout Slip_Layout;
extern const RecordLayout Slip41_Layout;
extern const RecordLayout Present_Layout;
extern const RecordLayout Present43_Layout;
extern const RecordLayout ChtDis_Layout;
extern const RecordLayout DisDay_Layout;
extern const RecordLayout ChtDisOld_Layout;
extern const RecordLayout History_Layout;
extern const RecordLayout History55_Layout;
extern const RecordLayout SimsaErr_Layout;

void Clear_Slip();
void Clear_Slip41();
void Clear_Present();
void Clear_Present43();
void Clear_ChtDis();
void Clear_DisDay();
void Clear_ChtDisOld();
void Clear_History();
void Clear_History55();
void Clear_SimsaErr();

}  // namespace qel
