// The claim-file viewer's statement list and store of one diskette file, read as the viewer reads it:
// for the tests that hold what the claim writers wrote against what the viewer lists.
#pragma once
#include <QString>

#include "platform/ui/spread.h"
#include "viewer/disk_list.h"

namespace qel::test {

// The file at path (its version ver and ver2 from its first line) listed into list and store.
inline DiskListResult DiskList_OneFile(const QString& path, const QString& ver, const QString& ver2, Spread* list,
                                       Spread* store) {
  DiskListRun run;
  run.reader = DiskList_Reader(ver);
  run.ver2 = ver2;
  run.list = list;
  run.store = store;
  run.file = [path](int i) { return i == 1 ? path : QString(); };
  return DiskList_Read(run);
}

}  // namespace qel::test
