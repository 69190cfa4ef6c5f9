// Usage codes of the order lines turned into their count and texts, from the workstation's code lists
// "C:\Qel\slipyb.ini" (fixed byte columns in code page 949, kept by the chart's usage dialog).
#pragma once
#include <QString>
#include <vector>

namespace qel {

class Cls_Yb {
 public:
  Cls_Yb();

  // The parts of the last decomposed code.
  QString Dev, Usage, Bokyong, Sigan, Usage_full;

  // Section 1, 2, 4, 5 empties entry index of the count, usage, dosing or time list; any other
  // section resets every list to one empty entry.
  void Clear(int section, int index);
  // Loads the lists from the file; a missing file leaves them as they are.
  void Def_Load();
  // Decomposes a usage code; ybIndex 1, 2, 4, 5 looks up that part only, anything else all four.
  void YbText_Out(const QString& ybCode, int ybIndex);

  struct Entry {
    QString code, text;
  };
  const std::vector<Entry>& List(int section) const;

 private:
  void Yb_Table_Load();
  std::vector<Entry>* ListOf(int section);
  std::vector<Entry> count_, usage_, dosing_, time_;
};

// The claim window's one instance, made on first use.
Cls_Yb& Claim_Yb();

}  // namespace qel
