// The viewer's claim-header cards held against the claim writer's layout of the same header line.
#include <gtest/gtest.h>

#include <map>

#include "claim/files/record_layouts.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "tests/viewer/eye_window_fixture.h"
#include "viewer/eye_layouts.h"

namespace qel {
namespace {

// The writer's fields of a record by their first and by their last byte; width its whole width.
struct WriterBytes {
  std::map<int, const ClaimField*> starts, ends;
  int width = 0;
};
WriterBytes Writer_Bytes(const ClaimLayout& layout) {
  WriterBytes b;
  for (const ClaimField& f : layout.fields) {
    if (!*f.type) break;
    b.starts[b.width + 1] = &f;
    b.width += Claim_FieldWidth(f);
    b.ends[b.width] = &f;
  }
  return b;
}

// Each card cell cuts whole fields of the header line as the writer lays it out, with the writer's
// implied decimals, and the card runs along the line without a gap.
TEST(EdiHeadCard, CellsStandOnTheWritersFields) {
  struct Case {
    EdiHeadForm card;
    int16_t set;
    ClaimForm form;
  } cases[] = {{EdiHeadForm::F066, 620, ClaimForm::F066},
               {EdiHeadForm::F065, 620, ClaimForm::F065},
               {EdiHeadForm::F060, 60, ClaimForm::F065}};
  for (const Case& c : cases) {
    const ClaimLayout* writer = Claim_Layout(ClaimFamily::Edi, c.set, c.form);
    ASSERT_NE(writer, nullptr) << c.set;
    const WriterBytes bytes = Writer_Bytes(*writer);
    const auto& starts = bytes.starts;
    int next = 1;
    for (const EdiHeadCell& cell : EdiHead_Cells(c.card)) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.set).arg(QString::fromUtf8(cell.label)).toStdString());
      EXPECT_EQ(cell.first, next);
      next = cell.last + 1;
      ASSERT_TRUE(starts.count(cell.first) && bytes.ends.count(cell.last));
      const char* length = starts.at(cell.first)->length;
      const char* decimals = cell.shown == HeadShown::D42   ? "4.2"
                             : cell.shown == HeadShown::D22 ? "2.2"
                             : cell.shown == HeadShown::D17 ? "1.7"
                                                             : nullptr;
      if (decimals) EXPECT_STREQ(length, decimals);
      else EXPECT_EQ(QString::fromLatin1(length).indexOf('.'), -1);
    }
    // what a card leaves out at the end is only the reference text
    for (auto it = starts.lower_bound(next); it != starts.end(); ++it)
      EXPECT_TRUE(QString::fromUtf8(it->second->name).startsWith(QStringLiteral("참조란"))) << it->second->name;
    EXPECT_EQ(next - 1 == bytes.width, c.card != EdiHeadForm::F060) << c.set;
  }
}

// The diskette header grids the window lays out run field by field along the writer's header record,
// to its last byte.
class EyeDiskHeadTest : public test::EyeWindowTest {};

TEST_F(EyeDiskHeadTest, HeaderRowsStandOnTheWritersFields) {
  frmAskEye_Bun& w = Open(QStringLiteral("DISK 2008년 03월"));
  struct Case {
    const char* grid;
    int16_t set;
    ClaimForm form;
  } cases[] = {{"SpDisk66(0)", 620, ClaimForm::F066}, {"SpDisk62(0)", 620, ClaimForm::F065}, {"SpDisk6(0)", 60, ClaimForm::F065}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    const ClaimLayout* writer = Claim_Layout(ClaimFamily::Disk, c.set, c.form);
    ASSERT_NE(writer, nullptr);
    const WriterBytes bytes = Writer_Bytes(*writer);
    const Spread* g = w.Grid(QString::fromLatin1(c.grid));
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->MaxRows(), 0);
    int next = 1;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      EXPECT_EQ(Layout_RowStart(*g, r), next) << g->GetText(r, 1).toStdString();
      EXPECT_TRUE(bytes.starts.count(next)) << g->GetText(r, 1).toStdString();
      next += int(Val(g->GetText(r, 2)));
    }
    EXPECT_EQ(next - 1, bytes.width);
  }
}

}  // namespace
}  // namespace qel
