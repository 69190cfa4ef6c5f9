// The fixed-length records of claim statements (head and lines), inpatient episodes and the
// vaccine set-up and vaccination rows.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "core/records/record_layout.h"

namespace qel {

// One claim statement (table 25 "ask_head"). The 61 category slots run from 0 to 60.
struct AskHeadRecord {
  QString Key;   // T40
  QString code;  // T15
  QString YMD;   // T8
  int16_t Johap_Bun = 0, Nae_Bun = 0;
  QString Johap;  // T15
  int16_t Jong = 0, ChoJe = 0, TukYe = 0;
  QString Boho_Sung;  // T15
  QString Jumin;      // T15
  int16_t YulYek = 0;
  Rec_Array<int16_t, 0, 60> he;
  Rec_Array<Currency, 0, 60> i;
  Rec_Array<Currency, 0, 60> ii;
  Rec_Array<Currency, 1, 2> So;
  int16_t Ga = 0;
  Currency PGa, Tot, bu, Jang, Dae, Cho;
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
  QString Nm, PNm;  // T10
  QString NaeWon;   // T100
  QString TuYak;    // T100
  int16_t TuYakTeWon = 0, TuYakNeWe = 0, TuYakJu = 0;
  Rec_Array<QString, 1, 5> tx;  // texts of their own length; a clear fills ten spaces
};

// One line of a statement's line page: columns hang1, mok1 ... of line 1.
struct AskNaeLine {
  QString hang, mok, gu;  // T2
  QString iii;            // T1
  QString ycode;          // T10
  QString code;           // T8
  QString mem;            // T30
  QString dan;            // T10
  QString day;            // T5
  QString tot;            // T8
  QString price;          // T10
  QString ymd;            // T8
  QString sutak, bun;     // T1
  QString yb;             // T10
};

// Ten statement lines (table 27 "ask_nae").
struct AskNaeRecord {
  QString Key;   // T40
  QString code;  // T15
  QString YMD;   // T8
  QString No;    // T2
  int16_t Johap_Bun = 0, Nae_Bun = 0;
  QString Johap;  // T15
  Rec_Array<AskNaeLine, 1, 10> Ln;
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One inpatient episode (table 61 "ipinf").
struct IpInfRecord {
  QString Key;   // T30
  QString code;  // T15
  QString Nm;    // T12
  QString No;    // T5
  QString AsCode;  // T15
  int16_t AsCodeBun = 0, Bun = 0;
  QString Inil, Outil;  // T8
  int16_t Jinkulga = 0, Chirokulga = 0;
  QString Startil, Sungil, Balil;  // T8
  QString Officenm;  // T60
  QString Dispart, IpBil, Iproom;  // T10
  QString Nursenm, Drnm;  // T12
  QString ChoStartil, ChoEndil;  // T8
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
  QString SanSaup;    // T10
  QString SanYoyang;  // T3
  float SHTot = 0, SHBonin = 0, SHChung = 0, SHChogwa = 0, SHBonginSil = 0;
};

// One vaccine with its schedule (table 71 "vac_setup").
struct VacSetupRecord {
  QString Key;   // T30
  QString code;  // T10
  QString No;    // T2
  QString Nm;    // T50
  Rec_Array<int16_t, 1, 15> col;
  Rec_Array<QString, 1, 15> term;  // T10
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
  QString Jcode;   // T30
  QString Vacode;  // T3
  QString Lotno;   // T30
};

// One vaccination series of a patient (table 73 "vac_list").
struct VacListRecord {
  QString Key;    // T50
  QString code;   // T15
  QString YMD;    // T10
  QString Vkey;   // T30
  QString vcode;  // T10
  QString VNo;    // T2
  QString Vnm;    // T50
  Rec_Array<QString, 1, 15> ymd;  // T10
  Rec_Array<int16_t, 1, 15> chk;
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
};

inline AskHeadRecord Rec_AskHead;
inline AskNaeRecord Rec_AskNae;
inline IpInfRecord Rec_IpInf;
inline VacSetupRecord Rec_VacSetup;
inline VacListRecord Rec_VacList;

extern const RecordLayout AskHead_Layout;
extern const RecordLayout AskNae_Layout;
extern const RecordLayout IpInf_Layout;
extern const RecordLayout VacSetup_Layout;
extern const RecordLayout VacList_Layout;

void Clear_AskHead();  // tx(1) to tx(5) become ten spaces
void Clear_AskNae();
void Clear_IpInf();
void Clear_VacSetup();
void Clear_VacList();

}  // namespace qel
