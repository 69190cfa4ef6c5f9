// The fixture of the order-entry tests: the thirteen entry grids as models over a small fee master,
// disease table, set-prescription, bundle and chart database, and routines stored there.
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "chart/open_patient.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/reception_globals.h"
#include "services/search_lists.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Gives order-entry tests a ChartEntry that works on thirteen in-memory grids and freshly created
// database files. SetUp resets the shared globals, creates the files with their tables, builds the
// grids and then the entry object, whose callbacks read the fixture's own fields. Medi with
// Save_Medi, Dis and Routine fill global records and store them; a test then types into a cell
// with Enter and reads the grids back. The path constants carry no extension, since the code
// opening a file adds .mdb.
const QString kMedi = QStringLiteral("c:\\qel\\db\\medi");
const QString kDis = QStringLiteral("c:\\qel\\db\\dis");
const QString kSetPre = QStringLiteral("c:\\qel\\db\\setpre");
const QString kBundle = QStringLiteral("c:\\qel\\db\\bundle");
const QString kChart = QStringLiteral("c:\\qel\\db\\CH2612");

class OrderEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Hira_LinkDis = false;
    Visit_AgeText.clear();
    Cur_Weight = 0;
    Clear_Person();
    Db_Medi = kMedi;
    Db_Dis = kDis;
    Db_SetPre = kSetPre;
    Setup_Ary(34) = kSetPre;
    Db_Bundle = kBundle;
    Db_Chart = kChart;
    // Each path is paired with the table numbers created in it. The helpers pass the same numbers
    // to Save_Data, so a table missing here makes their saves fail.
    const std::pair<QString, std::vector<int16_t>> files[] = {
        {kMedi, {15}}, {kDis, {13}}, {kSetPre, {39, 41, 43}}, {kBundle, {1, 3, 5, 7}}, {kChart, {35}}};
    for (const auto& [path, tables] : files) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      for (int16_t t : tables) ASSERT_TRUE(Schema_CreateTable(*db, t));
    }
    {
      // Dis fills Psw and Ssw with plain SQL, so both columns must exist. They are added only when
      // absent, because adding an existing column is an error.
      auto db = Database::Open(kDis + ".mdb", Database::ReadWrite);
      for (const char* c : {"Psw", "Ssw"})
        if (!db->Columns("dis").contains(QString::fromLatin1(c), Qt::CaseInsensitive))
          ASSERT_TRUE(db->Exec(QStringLiteral("ALTER TABLE dis ADD COLUMN %1 TEXT").arg(QString::fromLatin1(c))));
    }
    // Rows, then columns, for grids 0 to 12; the position is the grid number that Enter passes to
    // ChtSp_KeyDown.
    const int sizes[13][2] = {{10, 2}, {10, 3}, {12, 12}, {100, 35}, {50, 5}, {50, 6}, {50, 5},
                              {50, 5}, {50, 5}, {100, 7}, {50, 9},  {10, 3},  {100, 35}};
    for (int i = 0; i <= 12; ++i) {
      owned_[size_t(i)] = std::make_unique<Spread>(sizes[i][0], sizes[i][1]);
      sp_[size_t(i)] = owned_[size_t(i)].get();
    }
    entry_ = std::make_unique<ChartEntry>(sp_);
    // The callbacks read the fields at each call, so a test can change date_ or chart_ halfway and
    // the entry sees the new value.
    entry_->VisitDate = [this] { return date_; };
    entry_->ChartNo = [this] { return chart_; };
    entry_->Auto_Recalc = [this] { ++recalcs_; };
  }
  void TearDown() override {
    // The entry holds plain pointers to the grids in owned_, so it goes first. The databases are
    // closed here because root_ is destroyed only after TearDown.
    entry_.reset();
    Data_CloseAll();
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Visit_AgeText.clear();
    Cur_Weight = 0;
    Clear_Person();
  }

  // A fee-master row: slot 4 from 2007-01-01 and slot 5 from 2008-01-01, price 1 = p1 * slot.
  MediRecord& Medi(const QString& code, int16_t br1, int16_t br2 = 0, int16_t br3 = 0, int64_t p1 = 100,
                   int64_t p2 = 0) {
    // The row is built in the global Rec_Medi and stored only by Save_Medi, so a test can first
    // change fields through the returned reference. With p1 = 100, price 1 is 400 won in slot 4
    // and 500 won in slot 5.
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.Unit = QStringLiteral("T");
    Rec_Medi.br[1] = br1;
    Rec_Medi.br[2] = br2;
    Rec_Medi.br[3] = br3;
    for (int s : {4, 5}) {
      Rec_Medi.jk[s] = s == 4 ? QStringLiteral("20070101") : QStringLiteral("20080101");
      Rec_Medi.nmk[s] = code + QStringLiteral("명칭") + QString::number(s);
      Rec_Medi.nme[s] = code + QStringLiteral(" name") + QString::number(s);
      Rec_Medi.ycode[s] = code + QString::number(s);
      Rec_Medi.price[1][s] = Currency::FromWon(p1 * s);
      Rec_Medi.price[2][s] = Currency::FromWon(p2 * s);
    }
    Rec_Medi.jk[1] = Rec_Medi.jk[2] = Rec_Medi.jk[3] = QStringLiteral("19000101");
    return Rec_Medi;
  }
  void Save_Medi() { ASSERT_EQ(Save_Data(15, Trim(Rec_Medi.code), kMedi + ".mdb", 1), 0); }
  void Dis(const QString& code, const QString& name, int16_t kwa = 0, const QString& own = QString(),
           const QString& psw = QString(), const QString& ssw = QString()) {
    Clear_DisMaster();
    Rec_DisMaster.code = code;
    Rec_DisMaster.Nmk = name;
    Rec_DisMaster.Nme = QStringLiteral("E ") + name;
    Rec_DisMaster.Kwa = kwa;
    Rec_DisMaster.Mycode = own;
    ASSERT_EQ(Save_Data(13, code, kDis + ".mdb", 1), 0);
    // Psw and Ssw are written after the record save, and only when at least one is given; rtrim
    // lets a code stored with trailing blanks match.
    if (psw.isEmpty() && ssw.isEmpty()) return;
    auto db = Database::Open(kDis + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec(QStringLiteral("UPDATE dis SET Psw = ?, Ssw = ? WHERE rtrim(code) = ?"), {psw, ssw, code}));
  }
  // Types text into a cell and presses Enter there.
  void Enter(int grid, int row, int col, const QString& text) {
    Spread& g = *sp_[size_t(grid)];
    g.SetText(row, col, text);
    // The key handler is given no row or column, so the active cell must be set before the key is
    // sent.
    g.SetActiveCell(row, col);
    int key = 13;
    entry_->ChtSp_KeyDown(grid, key, 0);
  }
  Spread& O() { return *sp_[ChtGrid::Order]; }
  Spread& D() { return *sp_[ChtGrid::Dis]; }
  QString O(int r, int c) { return O().GetText(r, c); }
  QString D(int r, int c) { return D().GetText(r, c); }
  VbColor Fore(Spread& g, int r, int c) { return g.Format(r, c).foreColor; }

  test::TempRoot root_;
  Dialog_Script script_;
  std::array<std::unique_ptr<Spread>, 13> owned_;
  std::array<Spread*, 13> sp_{};
  std::unique_ptr<ChartEntry> entry_;
  // Falls in slot 5 of a Medi row, which starts on 2008-01-01; a date in 2007 would belong to slot
  // 4.
  QString date_ = QStringLiteral("20080115");
  QString chart_ = QStringLiteral("123");
  int recalcs_ = 0;
};

// Stores one routine as three rows under the same key: symptoms in table 43, orders in 41 and
// diagnoses in 39.
class RoutineData : public OrderEntry {
 protected:
  void Routine(const QString& key, const QString& name, const QString& group) {
    Clear_Present43();
    Rec_Present43.Key = key;
    Rec_Present43.pre[1] = QStringLiteral("기침");
    // Slot 2 is passed over, so the two symptoms are not in neighbouring slots.
    Rec_Present43.pre[3] = QStringLiteral("콧물");
    ASSERT_EQ(Save_Data(43, key, kSetPre + ".mdb", 1), 0);
    Clear_Slip41();
    Rec_Slip41.Key = key;
    Rec_Slip41.No = QStringLiteral("01");
    Rec_Slip41.DefDay = name;
    Rec_Slip41.tt[1] = group;
    for (int i = 1; i <= 3; ++i) {
      Rec_Slip41.Ln[i].code = QStringLiteral("C%1").arg(i);
      Rec_Slip41.Ln[i].nm = QStringLiteral("약%1").arg(i);
      Rec_Slip41.Ln[i].dos = float(i);
      Rec_Slip41.Ln[i].day = 3;
      Rec_Slip41.Ln[i].yb = QStringLiteral("TID");
    }
    ASSERT_EQ(Save_Data(41, key, kSetPre + ".mdb", 1), 0);
    Clear_ChtDisOld();
    Rec_ChtDisOld.Key = key;
    Rec_ChtDisOld.Dx[1].code = QStringLiteral("J00");
    Rec_ChtDisOld.Dx[1].nm = QStringLiteral("감기");
    ASSERT_EQ(Save_Data(39, key, kSetPre + ".mdb", 1), 0);
  }
};

}  // namespace
}  // namespace qel
