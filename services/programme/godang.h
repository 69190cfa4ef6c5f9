// The regional hypertension and diabetes registration programme: the check of a visit with its two
// posted texts (installed as GoDang_ProcInfoHook), the posted body, the stored answer of a visit, the
// programme server's pages.
#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <vector>

namespace qel {

class Class_GoDang;
struct DbError;

// The text trimmed and padded with spaces, or cut, to width display bytes (a Hangul character is
// 2); width 0 gives "".
QString GoDang_FixText(const QString& text, int width);

// Age as the programme counts it: visit year minus birth year (the resident number's century digit
// completing its first two digits), never below 0; 0 when the number (without "-") is not 13
// characters or its seventh character gives no century.
int GoDang_Age(const QString& residentNo, const QString& visitYmd);

// The visit check of Class_GoDang::ProcInfo_LOAD: with setting 577 "등록시스템 사용", a chart number
// and an eight-character date, sets isGoDang with the two texts, or GodangErr with the reason
// (empty when the patient is not found).
void GoDang_ProcInfo(Class_GoDang& g);

// The registration body (patient text, "&", treatment text) as posted: each of the two fields
// converted to code page 949 and percent-encoded, so that "&", "=", "+" or "%" in a name or an
// address stays inside its field.
QByteArray GoDang_PostBytes(const QString& body);

// Writes the visit's answer (added, or the existing row edited) in one transaction of
// GoDangResult.mdb of the data folder (created when missing). False with err filled on failure,
// nothing written then.
bool GoDang_SaveResult(const QString& chartNo, const QString& ymd, int32_t amount, DbError* err);

// A visit the programme granted an amount for (a GoDangResult row with retflag "1").
struct GoDangGrant {
  QString chartNo, ymd;
  int32_t amount = 0;
};
// The granted visits dated from..to (yyyymmdd, both included), by date and chart number. A data
// folder without GoDangResult.mdb has none (true, empty); false with err filled when it cannot be read.
bool GoDang_Grants(const QString& from, const QString& to, std::vector<GoDangGrant>* out, DbError* err);

// The programme server's base address (workstation setting QelChart.ini [고혈압당뇨] Server; the
// default "sim://godang" is the built-in simulator's pages) and a page of it.
QString GoDang_Server();
QUrl GoDang_Page(const QString& path);

}  // namespace qel
