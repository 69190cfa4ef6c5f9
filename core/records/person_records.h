// The fixed-length records of patients, visits, receivables, reservations, ward schedules and card
// payments: one global each, filled by a find of the record store and written back by a save.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "core/records/record_layout.h"

namespace qel {

struct DbError;

// The patient (table 17 "person"; table 18 "personsub" holds code, Nm and gb6). Nm and pnm are
// 40 wide in the earlier claim program.
struct PersonRecord {
  QString code;  // T15 chart number
  QString YMD;   // T8
  QString Nm;    // T12
  QString Id;    // T15 resident registration number
  QString Tel;   // T20
  QString Post;  // T6
  QString Addr1, Addr2;  // T50
  Rec_Array<int16_t, 1, 6> gb;  // gb(6): the sixth class, only in the side table
  // five insurance slots
  Rec_Array<QString, 1, 5> jk;    // T8
  Rec_Array<QString, 1, 5> jh;    // T15
  Rec_Array<QString, 1, 5> jhnm;  // T20
  Rec_Array<QString, 1, 5> jhid;  // T15
  Rec_Array<QString, 1, 5> pnm;   // T12
  Rec_Array<QString, 1, 5> fm;    // T5
  Rec_Array<int16_t, 1, 5> jhbr;
  QString Mv, Mm;  // T60
  QString Pid;     // T15
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
  QString LastYMD;  // T8, written only when set, never read
  QString EMail;    // T40
  QString Hpp;      // T20
  int16_t Susin = 0;  // the reception's "수신" check box; a clear sets 1
};

// One visit of the day's visit list (table 19 "list").
struct ListRecord {
  QString Key;   // T25 visit date + chart number
  QString code;  // T15
  QString YMD;   // T8
  QString Id;    // T15
  QString Nm;    // T12
  Rec_Array<int16_t, 1, 6> gb;  // gb(6) only for visits from 2008-04-01
  int16_t Nw = 0;
  QString Tme;  // T8
  int32_t TPrice = 0, TotPrice = 0, BPrice = 0, CPrice = 0, BiPrice = 0, SPrice = 0;
  QString AsCode;  // T15
  Rec_Array<int16_t, 1, 5> sw;
  Rec_Array<int32_t, 1, 5> tn;  // 32-bit here
  Rec_Array<QString, 1, 5> tt;  // T10
  int32_t SHPrice = 0, Dc = 0, MPrice = 0, HPrice = 0, IPrice = 0;
  int32_t OdPrice = 0;  // visit years from 2007
  int32_t SHPrice_CH = 0, SHPrice_CD = 0, IPrice_CH = 0, IPrice_CD = 0;
  Currency Jiwon;  // visits from 2008-04-01
};

// One receivable (table 21 "misu").
struct MisuRecord {
  QString Key;   // T25
  QString code;  // T15
  QString YMD;   // T8
  QString Tme;   // T8
  int32_t BPrice = 0, SPrice = 0, Dc = 0, MPrice = 0, HPrice = 0, IPrice = 0;
  Rec_Array<int16_t, 1, 5> tn;
  Rec_Array<QString, 1, 5> tt;  // T10
};

// One reservation (table 59 "reserve"); gb(1) is the department, gb(2) the consulting room.
struct ReserveRecord {
  QString Key;   // T30
  QString code;  // T15
  QString YMD;   // T8
  QString Nm;    // T12
  QString No;    // T2
  QString Tme;   // T10
  QString Mem;   // T50
  Rec_Array<int16_t, 1, 5> gb;
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> tt;  // T10
};

// One dated note of the ward schedule (table 65 "schedule").
struct ScheduleRecord {
  QString Key;   // T30
  QString code;  // T15
  QString YMD;   // T8
  QString Nm;    // T12
  QString No;    // T2
  QString Mem;   // T100
  Rec_Array<int16_t, 1, 2> tn;
  Rec_Array<QString, 1, 2> Tt;  // T10
};

// One card or cash-receipt approval as the payment window keeps it before adding a row to table
// "payment" of payment.mdb. TrackData is held only while the approval runs: it is never stored.
struct PaymentRecord {
  QString Key;           // T28
  QString code;          // T15
  QString YMD;           // T8
  int32_t Seq = 0;
  QString HNo;           // T20
  QString SentenceKind;  // T4
  QString UnionNO;       // T6
  QString TradeKind;     // T3
  QString TradeDate;     // T12
  QString TradeNO;       // T20
  int32_t TradeCount = 0;
  QString TrackDataType;  // T1
  QString TrackData;      // T37
  QString Quota;          // T2
  int32_t TradePrice = 0, ServicePrice = 0, TradeTax = 0;
  QString Approvalno;    // T8
  QString ApprovalDate;  // T6
};

inline PersonRecord Rec_Person;
inline ListRecord Rec_List;
inline MisuRecord Rec_Misu;
inline ReserveRecord Rec_Reserve;
inline ScheduleRecord Rec_Schedule;
inline PaymentRecord Rec_Payment;

extern const RecordLayout Person_Layout;  // parts: kPartMain table 17, kPartSub table 18
extern const RecordLayout List_Layout;
extern const RecordLayout Misu_Layout;
extern const RecordLayout Reserve_Layout;
extern const RecordLayout Schedule_Layout;
extern const RecordLayout Payment_Layout;

void Clear_Person();  // Susin becomes 1
void Clear_List();
void Clear_Misu();
void Clear_Reserve();
void Clear_Schedule();
void Clear_Payment();

// The card number of a magnetic-stripe track (or of a keyed number) with every digit but the first
// six and the last four replaced by "*"; the rest of the track (expiry, service and check data) is
// dropped. "" when the text holds no digits.
QString Card_MaskNumber(const QString& track);

// Adds Rec_Payment as a row of table "payment" of the database at path (a system path with ".mdb")
// when that table has no row for the record's chart number and date, in one transaction: texts as
// they stand, except that TrackData is stored only as the masked card number. Returns 0 when the row
// was added, 1 when one was there already (nothing written), 9 on a failure (rolled back, err
// filled); shows no message.
int16_t Payment_AddRow(const QString& path, DbError* err = nullptr);

}  // namespace qel
