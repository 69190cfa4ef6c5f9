/*
 * Turns a short usage code into its texts by lookup in four lists: count, usage, dosing and time.
 * Def_Load fills the lists from fixed byte columns, and YbText_Out cuts a code by position and
 * leaves the texts found in the public members. Both sides are upper-cased, so a lookup ignores
 * case. Each call of YbText_Out overwrites the last result, so users of the shared instance must
 * read it first.
 */
#include "claim/cls_yb.h"

#include <QFile>

#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {
const QString kYbFile = QStringLiteral("C:\\Qel\\slipyb.ini");

QString Field(const QString& line, int from, int width) { return Trim(Str_MidByte(line, int16_t(from), int16_t(width))); }

// The first entry with the code wins, so a repeated code in the file has no effect; an unknown
// code gives an empty text.
QString Find(const std::vector<Cls_Yb::Entry>& list, const QString& code) {
  for (const auto& e : list)
    if (e.code == code) return Trim(e.text);
  return QString();
}
}  // namespace

Cls_Yb::Cls_Yb() { Clear(0, 0); }

std::vector<Cls_Yb::Entry>* Cls_Yb::ListOf(int section) {
  switch (section) {
    case 1: return &count_;
    case 2: return &usage_;
    case 4: return &dosing_;
    case 5: return &time_;
    default: return nullptr;
  }
}

const std::vector<Cls_Yb::Entry>& Cls_Yb::List(int section) const {
  return *const_cast<Cls_Yb*>(this)->ListOf(section);
}

void Cls_Yb::Clear(int section, int index) {
  if (auto* list = ListOf(section)) {
    if (index >= 0 && index < int(list->size())) (*list)[index] = Entry{};
    return;
  }
  // The index sets the new size here: Clear(0, 0) leaves one empty entry per list, Clear(0, 4)
  // leaves five.
  for (auto* list : {&count_, &usage_, &dosing_, &time_}) list->assign(std::max(1, index + 1), Entry{});
}

void Cls_Yb::Def_Load() { Yb_Table_Load(); }

void Cls_Yb::Yb_Table_Load() {
  if (!File_Exists(kYbFile)) return;
  QFile f(Path_Local(kYbFile));
  if (!f.open(QIODevice::ReadOnly)) return;
  // The lists are replaced only once the file is open, so a failed open keeps the old ones.
  count_ = {{QStringLiteral("0"), QString()}};
  usage_ = {{QStringLiteral("00"), QString()}};
  dosing_ = {{QStringLiteral("0"), QString()}};
  time_ = {{QStringLiteral("0"), QString()}};
  const QList<QByteArray> lines = f.readAll().split('\n');
  for (QByteArray raw : lines) {
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = Cp949_Decode(raw);
    auto add = [](std::vector<Entry>& list, const QString& code, const QString& text) {
      if (!code.isEmpty() && !text.isEmpty()) list.push_back({code.toUpper(), text});
    };
    add(count_, Field(line, 1, 1), Field(line, 2, 3));
    // The two characters are read apart because Field trims: read as one field, a half-blank code
    // would pass as a one-character code.
    const QString u1 = Field(line, 5, 1), u2 = Field(line, 6, 1);
    if (!u1.isEmpty() && !u2.isEmpty()) add(usage_, u1 + u2, Field(line, 7, 40));
    add(dosing_, Field(line, 47, 1), Field(line, 48, 10));
    add(time_, Field(line, 58, 1), Field(line, 59, 10));
  }
}

void Cls_Yb::YbText_Out(const QString& ybCode, int ybIndex) {
  Dev.clear();
  Usage.clear();
  Bokyong.clear();
  Sigan.clear();
  Usage_full.clear();
  QString count = Mid(ybCode, 1, 1).toUpper();
  const QString usage = Mid(ybCode, 2, 2).toUpper();
  const QString dosing = Mid(ybCode, 4, 1).toUpper();
  const QString time = Mid(ybCode, 5, 1).toUpper();
  // A count that is empty, "0" or a letter has the value 0 and is looked up as "1".
  if (Val(count) == 0) count = QStringLiteral("1");
  const bool all = ybIndex != 1 && ybIndex != 2 && ybIndex != 4 && ybIndex != 5;
  if ((all || ybIndex == 1) && !count.isEmpty()) Dev = Find(count_, count);
  if ((all || ybIndex == 2) && !usage.isEmpty()) Usage = Find(usage_, usage);
  if ((all || ybIndex == 4) && !dosing.isEmpty()) Bokyong = Find(dosing_, dosing);
  if ((all || ybIndex == 5) && !time.isEmpty()) Sigan = Find(time_, time);
  // Texts of full width make 40 + 1 + 10 + 1 + 10 = 62 bytes, so the cut can shorten the last one.
  Usage_full = Str_CutByte(Usage + QLatin1Char(' ') + Bokyong + QLatin1Char(' ') + Sigan, 60);
}

Cls_Yb& Claim_Yb() {
  static Cls_Yb yb;
  return yb;
}

}  // namespace qel
