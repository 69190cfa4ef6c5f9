// The x-ray room's report lines under two desks: both open one patient, so both grids number the next
// line alike; each new line must still be stored under a number of its own, and a line opened from the
// list is written again (or erased) only while it still holds what the grid read.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/hook_table.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/outside/pacs_his.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "rooms/room_hooks.h"
#include "rooms/room_pacs.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace rooms_write_paths_more {

class XrayNotes : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    Data_CloseAll();
    DbError e;
    auto db = Database::Open(Pacs_DbPath(), Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->ExecScript("CREATE TABLE IF NOT EXISTS pacs (key TEXT NOT NULL, code TEXT, ymd TEXT, nm TEXT, "
                               "nme TEXT DEFAULT '', birth TEXT, mf TEXT, modality TEXT, gumcode TEXT, gumname TEXT, "
                               "orderdrname TEXT, kwa TEXT, orderdate TEXT, gumdate TEXT, tn1 INTEGER DEFAULT 0);",
                               &e))
        << e.text.toStdString();
    root_->WriteFile("c:\\qel\\db\\ini\\PACS.ini", "[pacs]\r\nproduct=INF\r\n[INF]\r\nhispath=c:\\qel\\his\\\r\neq1=CR\r\n");
    Pacs_His_Set(std::make_unique<PacsHisSim>(-1));
    Room_Hooks(hooks_);
    Pacs_His_Factory = nullptr;
    dir_ = root_->Local("C:\\QEL");
  }
  void TearDown() override {
    windows_.clear();
    hooks_.Clear();
    Pacs_His_Set(nullptr);
    RoomTest::TearDown();
  }
  // shown: false for a desk in a child process, which must not paint (the raster engine's helper
  // threads are not there after the fork)
  FrmRoom& Open(bool shown = true) {
    windows_.push_back(Room_Make(RoomKind::Xray));
    FrmRoom& w = *windows_.back();
    w.Form_Load();
    if (shown) {
      w.show();
      QCoreApplication::processEvents();
    }
    return w;
  }
  static void Load(FrmRoom& w, const QString& chart) {
    w.LabMask[0]->SetText(chart);
    w.LabMask_KeyDown(0, vbKeyReturn);
  }
  static QString Key(int no) { return "202612171001^" + QString("%1").arg(no, 4, 10, QChar('0')); }
  static void Line(int no, const QString& nae) {
    Insert_Row(Db_Diagnose + ".mdb", "history",
               {{"key", Key(no)}, {"code", "1001"}, {"ymd", "20261217"},
                {"no", QString("%1").arg(no, 4, 10, QChar('0'))}, {"nae", nae}, {"tn1", 0}});
  }
  // The stored lines of the patient, key=text.
  static QStringList Stored() {
    Data_CloseAll();
    QStringList out;
    auto db = Database::Open(Db_Diagnose + ".mdb", Database::ReadOnly);
    Query q(*db, "select key, nae from history where code = '1001' order by key");
    while (q.Next()) out << Trim(q.Value(0).toString()) + "=" + Trim(q.Value(1).toString());
    return out;
  }
  // Types text into a row of the report grid, as the grid's change tells it.
  static void Type(FrmRoom& w, int row, const QString& text) {
    w.BangSpread5->SetText(row, 1, text);
    w.BangSpread5_Change(1, row);
  }
  static int FirstEmptyRow(FrmRoom& w) {
    for (int r = 1; r <= w.BangSpread5->MaxRows(); ++r)
      if (Trim(w.BangSpread5->GetText(r, 1)).isEmpty()) return r;
    return 0;
  }
  // Both desks have opened the patient for save k before either writes.
  void Meet(int desk, int k) const {
    QFile(dir_ + QStringLiteral("/open%1_%2").arg(desk).arg(k)).open(QIODevice::WriteOnly);
    while (!QFileInfo::exists(dir_ + QStringLiteral("/open%1_%2").arg(3 - desk).arg(k))) usleep(50);
  }

  HookTable hooks_;
  std::vector<std::unique_ptr<FrmRoom>> windows_;
  QString dir_;
};

// Desk d's line k: the patient opened, both desks meet, the line typed into the first empty row.
TEST_F(XrayNotes, TwoDesksWritingNewLinesForOnePatientKeepEveryLine) {
  auto text = [](int desk, int k) { return QStringLiteral("desk%1 line%2").arg(desk).arg(k); };
  Write_Path p;
  p.save = [&](Desk_Log& log, int desk, int k) {
    Dialog_Script quiet;
    FrmRoom& w = windows_.empty() ? Open(false) : *windows_.back();  // the desk's own window
    Load(w, "1001");
    Meet(desk, k);
    log.Start(k);
    const int row = FirstEmptyRow(w);
    Type(w, row, text(desk, k));
    if (!quiet.Messages().isEmpty()) return log.Refused(k);
    // the grid shows where the line went: its date and number
    const QString no = Right("0000" + Trim(w.BangSpread5->GetText(row, 3)), 4);
    log.Ok(Trim(w.BangSpread5->GetText(row, 2)) + "1001^" + no, k);
  };
  p.check = [&](const QString& key, int desk, int k) {
    for (const QString& s : Stored())
      if (s.startsWith(key + "=")) return s == key + "=" + text(desk, k) ? Held::Whole : Held::Overwritten;
    return Held::Lost;
  };
  p.doubled = [&] {
    QStringList texts;
    for (const QString& s : Stored()) texts << s.section('=', 1);
    return int(texts.size() - QSet<QString>(texts.begin(), texts.end()).size());
  };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, 25, dir_, &failed);
  std::printf("x-ray report lines at two desks: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 50);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Stored().size(), 50);
}

// A line opened from the list that another desk changed or erased after this grid read it: the edit
// is stored beside it as a new line, a clearing erases nothing, and either is told.
TEST_F(XrayNotes, ALineChangedAtAnotherDeskIsNeverWrittenOverOrErased) {
  struct Case {
    const char* name;
    const char* other;  // what the other desk did: "change" or "erase"
    const char* typed;  // what this desk then types into row 1 ("" clears it)
    QStringList stored;
  };
  const Case cases[] = {
      {"edit after a change", "change", "이쪽 소견", {Key(1) + "=저쪽 소견", Key(2) + "=이쪽 소견"}},
      {"clear after a change", "change", "", {Key(1) + "=저쪽 소견"}},
      {"edit after an erase", "erase", "이쪽 소견", {Key(2) + "=이쪽 소견"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Data_CloseAll();
      auto db = Database::Open(Db_Diagnose + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db->Exec("delete from history"));
    }
    Line(1, "처음 소견");
    FrmRoom& here = Open();
    FrmRoom& there = Open();
    Load(here, "1001");
    Load(there, "1001");
    ASSERT_EQ(Trim(here.BangSpread5->GetText(1, 1)), "처음 소견");
    Dialog_Script told;
    if (QString(c.other) == "change") Type(there, 1, "저쪽 소견");
    else Type(there, 1, "");
    ASSERT_TRUE(told.Messages().isEmpty());
    Type(here, 1, c.typed);
    EXPECT_EQ(Stored().join(" / ").toStdString(), c.stored.join(" / ").toStdString());
    EXPECT_EQ(told.Messages().size(), 1);
    windows_.clear();
  }
  // the own line stored and then changed again stays one line
  FrmRoom& w = Open();
  Load(w, "1001");
  const int row = FirstEmptyRow(w);
  Type(w, row, "새 소견");
  Type(w, row, "새 소견 고침");
  EXPECT_EQ(Stored().filter("새 소견").size(), 1);
}

}  // namespace rooms_write_paths_more
}  // namespace qel::test
