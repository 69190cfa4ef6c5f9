// The reader of the general EDI claim kinds of forms 060 to 066: reads the claim file once, keeps
// every line of the range in the line store (row k, column 1: the k-th line kept; row 1 the header),
// lists one row per run of lines of one statement serial (row heading the serial, column 1 the patient,
// column 2 the fixed-or-rate class, column 3 the store rows of its lines joined by ","), and reports its
// progress with the running totals of the listed statements. Widget-free: the window hands in its
// grids and what to do with the progress text.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;

// Field positions of the general record by form version ("066"/"065" or "064"/"062"/"060", or the
// layouts before 060), and where a statement's first record is marked.
struct EdiListLayout {
  int classAt, nameAt, totalAt, shareAt, claimAt;
  int nameWidth = 20;
  int serialAt = 11;                 // five bytes
  int markAt = 16;                   // the first record of a statement holds mark here
  const char* mark = "A";
  bool oldLayout = false;            // row heading the statement's ordinal; caption every line, no events
};
// nullptr for a version this reader does not read.
const EdiListLayout* EdiList_Layout(const QString& ver);
// The layout of the files written before form 060 (1,115-byte general records).
const EdiListLayout& EdiList_LayoutOld();

struct EdiListRun {
  Spread* list = nullptr;   // SpEdi(1)
  Spread* store = nullptr;  // SpEdi(5)
  double first = 1, last = 99999;  // serial range, both included
  // The caption's progress text; called every 20 statements and once at the end (the layouts before
  // 060: after every line, and not again at the end).
  std::function<void(const QString&)> progress;
  // Lets the window handle pending events (called with each progress text but the last).
  std::function<void()> pump;
};

struct EdiListResult {
  bool opened = false;          // false: no file or it could not be opened; list and store empty
  int32_t count = 0;            // general records read (n)
  int64_t total = 0, share = 0, claim = 0;  // T1, T2, T3 of the listed statements
  int shortLines = 0;           // statement lines shorter than the fields the list cuts from them
  int badBytes = 0;             // lines holding bytes that are not code page 949
  // lines whose serial or listed amounts hold more than digits (the writer writes those fields as
  // zero-filled digits only): the line's serial or amounts are not taken
  int badNumbers = 0;
  // the file cannot be opened, or its format shows it damaged: the message naming the file and what is
  // wrong; nothing is listed
  QString damage;
};

// Reads the file at the system path with the layout of ver. The lists are emptied first. A file the
// format shows damaged (EdiFile_Check) is not listed.
EdiListResult EdiList_Read(const QString& path, const QString& ver, EdiListRun& run);
// The same with a layout given.
EdiListResult EdiList_ReadLayout(const QString& path, const EdiListLayout& lay, EdiListRun& run);

// The progress text: "<p>%  총진료비 : T1   본인부담 : T2   청구액 : T3 ( Count : n )", amounts as
// "###,###,###" (no digit for 0); p is a number text or "100".
QString EdiList_Progress(const QString& percent, const EdiListResult& r);
// An amount in the pattern "###,###,###".
QString EdiList_Amount(int64_t v);
// The one message after a load that met bad lines ("" when none).
QString EdiList_BadMessage(const EdiListResult& r);

}  // namespace qel
