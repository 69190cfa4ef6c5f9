// Class_LowDrug: the low-dose drug list (LowDrug.mdb beside the fee schedule, read only): pairs of a
// low-strength drug and the high-strength drug of the same ingredient with their upper-limit prices
// and validity, loaded into memory and searched by claim code and visit date. It also keeps the small
// reason table that the prescription printing reads. One shared object serves the program.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qel {

struct DbError;

class Class_LowDrug {
 public:
  // Columns of a list row.
  enum Col : int {
    Seq = 1, CompNm, SiCode, SiName, SStand, SUnit, SUpper, LiCode, LiName, LStand, LUnit, LUpper, ApDate, DelDate,
    SFull, LFull, Last = LFull
  };

  int Cnt() const { return int(rows_.size()); }
  void Clear() { rows_.clear(); }
  // Reloads the list; a missing file leaves it empty. False (err filled, the list empty) when the
  // file is there but cannot be read.
  bool Read(DbError* err = nullptr);
  // Row of the entry of the claim code valid at the date (yyyymmdd), or 0.
  int Search(const QString& claimCode, const QString& date) const;
  // Text of a list cell; empty outside rows 1..Cnt.
  QString Rec_Text(int col, int32_t row) const;

  int RLT_Cnt() const { return int(rlt_.size()); }
  void Rlt_Clear() { rlt_.clear(); }
  // The reason table: 1 claim code of a low-strength drug, 2 its reason code, 3 the detailed reason.
  QString Rec_Rlt_Text(int32_t col, int16_t row) const;
  // Writing a row above RLT_Cnt raises the count to it.
  void SetRec_Rlt_Text(int32_t col, int16_t row, const QString& text);

 private:
  std::vector<std::array<QString, Last + 1>> rows_;
  std::vector<std::array<QString, 4>> rlt_;
};

// The list's file: Db_Medi without its last four characters followed by "LowDrug.mdb".
QString LowDrug_Path();
// The program's one list.
Class_LowDrug& LowDrug_Shared();

}  // namespace qel
