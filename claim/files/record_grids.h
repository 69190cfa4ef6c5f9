// The record grids and output grids of the claim window's four claim-record families, made from the
// static field tables, and the record-text formatters and clear routines that work on them.
// Widget-free: the claim window owns one and shows its grids where the system shows them.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "claim/files/record_layouts.h"

namespace qel {

class Spread;

// The form version of the running claim program: 066 for Qel_Ask, 065 otherwise.
ClaimForm Claim_FormOfBuild();

// One field of a claim record as the record-text formatters write it: "9" zero-filled digits
// without a point (length "n.m"), "X" text of exactly n code-page-949 bytes, "Y" the value followed
// by zeros to the width, "Z" zero-filled on the left or n spaces when empty; another type gives the
// value unchanged. A control character (a tab, a line break) in an "X" or "Z" value is written as a
// blank. False (out untouched) for a "9" value that is negative, or that is no number (letters, signs,
// a second point; EdiField_IsNumber), and for a "Y" value that is not digits or is longer than the
// field: it has no field form. claimMark lets the industrial-accident claim number keep its "A".
bool Record_FieldText(const QString& type, const QString& length, const QString& value, QString* out,
                      bool claimMark = false);

// Code-page-949 bytes of a text as an "X" field counts them: a character outside the code page (a
// pair of surrogates too) one "?", a control character one blank.
int Record_TextBytes(const QString& value);

// The line of the run's completion message that tells a text cut to its field: who (the statement
// and its chart number, or the header), the record and the field, the text's bytes and the width.
QString Record_CutLine(const QString& who, const QString& record, const QString& field, int bytes, int width);

// One text cut to its field: the record's title, the field's name, the text's bytes, the width.
struct RecordCut {
  QString record, field;
  int bytes = 0, width = 0;
};

// Output grid indexes of the families.
inline constexpr int16_t EdiOut_Index = 5;
inline constexpr int16_t DiskOut_Index = 6;
inline constexpr int16_t FamilyOut_Base = 50;  // JungsinSpread / SanjeSpread 50 to 54

class ClaimRecordGrids {
 public:
  explicit ClaimRecordGrids(ClaimForm form = Claim_FormOfBuild());
  ~ClaimRecordGrids();
  ClaimRecordGrids(const ClaimRecordGrids&) = delete;
  ClaimRecordGrids& operator=(const ClaimRecordGrids&) = delete;

  ClaimForm Form() const { return form_; }

  // A record grid by set index, or the family's output grid by its index; nullptr when the family
  // holds neither. The object owns them.
  Spread* EdiSpread(int16_t index);
  Spread* DiskSpread(int16_t index);
  Spread* JungsinSpread(int16_t index);
  Spread* SanjeSpread(int16_t index);

  // Format the record grid into one line and store it at (row, column) of the family's output grid.
  // Each formatted field is written back into its value cell. False when a field refused its value
  // (a negative number; a resident-number field, by its name, that is not empty and not 13 digits,
  // fewer digits allowed only in the zero-filled "Y" form): no line is stored and Record_Refused names the record, field and value;
  // the writer reports the statement. A set the family does not hold stores nothing (true).
  bool EDIText(int16_t set, int16_t col, int32_t row);
  // EDIText, then EdiSpread_Clear of the set: the values are formatted into the line only. On a
  // refusal the same as EDIText (the fields before the refused one written back, nothing cleared).
  bool EDIText_Clear(int16_t set, int16_t col, int32_t row);
  bool DiskText(int16_t set, int16_t col, int32_t row);
  bool JungsinEDIText(int16_t set, int16_t col, int32_t row);
  bool SanjeEDIText(int16_t set, int16_t col, int32_t row);

  // Empty a record grid's value column, or reset the output grid when its index is given.
  // EdiSpread_Clear maps 0 by settings 485 and 554 and hands the mapped index back.
  void EdiSpread_Clear(int16_t& set);
  void DiskSpread_Clear(int16_t set);
  void JungsinSpread_Clear(int16_t set);
  void SanjeSpread_Clear(int16_t set);

  // "<title> <field no>. <name> = <value>" of the last refused record; empty after a stored line.
  QString Record_Refused;

  // The texts cut to their "X" fields by the formatters (and the cuts a writer adds of a text it
  // cut before, such as a specific-detail text) since the last Cuts_Told or clear. A writer clears
  // them when a statement starts and when it refuses it.
  std::vector<RecordCut> Cuts;
  // Each cut as a line of the run's message naming who (Record_CutLine), added to *notes unless
  // already there; the cuts emptied. notes nullptr only empties them.
  void Cuts_Told(const QString& who, QStringList* notes);

 private:
  enum class Alt { EdiSecond, DiskRule, LengthSecond };
  // A field's type and length as a grid's row gives them with the alternative taken.
  struct FieldSpec {
    uint8_t kind = 0;  // the type as the formatter tells it apart
    int n = 0, m = 0;
    bool resident = false;  // a resident number: its digits whole, or refused
  };
  struct Spec_Cache {
    int rows = -1;
    int width = 0;  // characters of a record of single-byte values
    std::vector<FieldSpec> fields;
  };
  const Spec_Cache& Specs(Spread* g, Alt alt);
  Spread* Grid(ClaimFamily family, int16_t set);
  // writeBack: each formatted field is written back into its value cell.
  bool Format(ClaimFamily family, int16_t set, Alt alt, Spread* out, int16_t col, int32_t row, bool writeBack);
  void Clear_Values(Spread* grid);
  // A text of row longer than its "X" field's width goes into Cuts.
  void Note_Cut(Spread* g, int row, int width, const QString& value);

  ClaimForm form_;
  std::map<std::pair<int, int>, std::unique_ptr<Spread>> grids_;
  std::map<std::pair<Spread*, int>, Spec_Cache> specs_;
};

}  // namespace qel
