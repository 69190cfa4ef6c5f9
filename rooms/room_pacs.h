// The x-ray room's link to the imaging system: the message lines of orders, cancellations,
// completions and results, their files in the hispath folder of PACS.ini (through the channel
// Pacs_His), and the room's own copy of its orders, table pacs of PACS.mdb.
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qel {

// One row of table pacs.
struct PacsOrder {
  QString key, code, ymd, nm, nme, birth, mf, modality, gumcode, gumname, orderdrname, kwa, orderdate, gumdate;
  int tn1 = 0;
};

enum class PacsKind { New, Cancel, Complete, Result };

// "ORM_NEW", "ORM_CAN", "ORM_CMP", "ORU_UPD".
QString Pacs_KindName(PacsKind kind);
// The message line: head, every field trimmed and followed by a bar, CR LF. A bar, CR or LF inside
// a field becomes a blank (it would shift or split the fields). fields holds the kind's count.
QString Pacs_Line(PacsKind kind, const QStringList& fields);
// Birth date yyyymmdd (yymmdd when the century cannot be told) and sex "M", "F", "O" of the
// registration-number text ("&&&&&&-&&&&&&&").
QString Pacs_Birth(const QString& juminText);
QString Pacs_Sex(const QString& juminText);
// The two-digit daily number after count orders of the day: 0 gives "01", 99 "00".
QString Pacs_DailyNo(qint64 count);
// A chart number fit for a file name: letters, digits and "-" only, not empty.
bool Pacs_ChartOk(const QString& chartNo);
// The message folder of the product's section (hispath less one trailing backslash), or the program's
// folder when PACS.ini, the section or the key is missing.
QString Pacs_Folder(const QString& product);
// PACS.mdb in the folder of setting 73.
QString Pacs_DbPath();

// Writes <key>_<chart>_<kind>.his with the line into the product's folder. False and err filled
// when the chart number is not fit for a file name or the file cannot be written.
bool Pacs_Send(const QString& product, PacsKind kind, const QString& key, const QString& chartNo, const QStringList& fields,
               QString* err);

// The daily number of an order made on ymd: the day's count of pacs rows, plus one, two digits.
QString readPacsAccessNo(const QString& dbPath, const QString& ymd);

// The 26 fields of a new order or a completion, the 11 of a cancel and the 38 of the x-ray window's
// result ("R"), from an order row; chartNo fills field 1 of the 26 and 38.
QStringList Pacs_OrderFields(const PacsOrder& o, const QString& chartNo);
QStringList Pacs_CancelFields(const PacsOrder& o);
QStringList Pacs_ResultFields(const PacsOrder& o, const QString& chartNo, const QString& text, const QString& headDoctor,
                              const std::function<QString()>& stamp);

// A new order: the key (now's date and time and the day's next number) is taken and the row
// inserted in one write transaction, the message written before it commits; a key that another
// workstation stored meanwhile moves to the next number. o.key, ymd, orderdate, gumdate are filled.
// False and err filled when nothing was stored (no file stays behind either).
bool Pacs_Order_New(const QString& dbPath, const QString& product, PacsOrder& o, const QDateTime& now, QString* err);
// Open rows (tn1 not 1), newest first.
std::vector<PacsOrder> Pacs_OpenOrders(const QString& dbPath);
bool Pacs_Order_Find(const QString& dbPath, const QString& key, PacsOrder* o);
// The newest row of the patient, date and equipment.
bool Pacs_Order_Newest(const QString& dbPath, const QString& code, const QString& ymd, const QString& modality, PacsOrder* o);
// Sets tn1 to 1 in a transaction of its own.
bool Pacs_Order_Close(const QString& dbPath, const QString& key);

}  // namespace qel
