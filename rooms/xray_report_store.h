// The reading-report store Xrayreport.mdb beside the x-ray room's database: reports (table Report),
// the x-ray orders each covers (OdList) and the phrase collection "모음장" (Sel). Each operation opens
// the file, works and closes it; table Report is read by other programs, so its stored forms stay.
#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace qel {

struct XrayReportRow {
  QString chartNo, name;
  int no = 0;
  QString doctor, findings;  // findings in store form (backquotes for quotes)
  QString ymd, ymdDoc, tm, tmDoc;
};

struct XrayOrderLine {
  QString name;
  double dos = 0;
  QString method;
};

struct XrayPhrase {
  QString gp, code, title, value;
};

// The store's path: setting 73 without its last four characters, then "Xrayreport.mdb".
QString XrayRep_Path();

int XrayRep_MaxNo(const QString& chartNo, const QString& ymd);
// Number 0 reads report 1.
std::optional<XrayReportRow> XrayRep_Load(const QString& chartNo, const QString& ymd, int no);
std::vector<XrayReportRow> XrayRep_OfChart(const QString& chartNo);
// The report of that chart number and exam date with the highest number (doctor and number).
std::optional<XrayReportRow> XrayRep_Latest(const QString& chartNo, const QString& ymd);
// Stores a report with the orders to keep, in one transaction. A fresh report (not the one read
// from the store) never replaces a stored one: when its number was taken meanwhile by another
// workstation, it is stored under the next free number. *storedNo gets the number used.
bool XrayRep_Save(const XrayReportRow& report, const std::vector<XrayOrderLine>& orders, bool fresh,
                  int* storedNo = nullptr);
bool XrayRep_Delete(const QString& chartNo, const QString& ymd, int no);
std::vector<XrayOrderLine> XrayRep_Orders(const QString& chartNo, const QString& ymd, int no);

std::vector<XrayPhrase> Phrase_All();
bool Phrase_Save(const QString& code, const QString& gp, const QString& title, const QString& value);
bool Phrase_Delete(const QString& code, const QString& gp);

// Every single quote written twice, then trimmed.
QString ReplaceSingleQuotation(const QString& text);
// One space for an empty text, otherwise every single quote turned into a backquote.
QString Text_QuoteToBacktick(const QString& text);

}  // namespace qel
