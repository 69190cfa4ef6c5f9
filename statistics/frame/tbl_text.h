// The statistics program's text routines beyond core's width functions (Tbl_ByteLen is Str_ByteLen,
// Tbl_ByteLeft Str_CutByte, Tbl_ByteMid Str_MidByte, Tbl_StrReplace Str_ReplaceAll, Tbl_PathFolder
// Path_Folder): widths in code-page-949 bytes, a Hangul character counting 2.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

namespace qel {

// The text with insert placed before byte position p (1-based), trimmed: "-" at 7 turns a 13-digit
// registration number into the six birth digits, "-" and the other seven.
QString Tbl_ByteInsert(const QString& text, const QString& insert, int16_t p);

// The display text of a database value: a null, empty or blank value gives " ", any other its trimmed
// text; with n > 0 cut to n bytes (one space added when narrower).
QString Tbl_FieldText(const QVariant& value, int16_t n);

}  // namespace qel
