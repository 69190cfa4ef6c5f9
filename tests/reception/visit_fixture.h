// A reception window made of plain models for the registration tests, and a fixture on the visit root
// (tests/support/visit_root.h) with the settings these modules read and the databases they write.
#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "reception/side_records.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "reception/waitsys.h"
#include "tests/support/visit_root.h"

namespace qel::test {

// Stands in for the reception window without drawing anything. Getters and setters work straight
// on the public arrays and strings, while most actions only append a line to calls. A test fills
// the fields, runs the registration code against the PersonForm interface, then checks the fields
// and the log.
class FakeForm : public PersonForm {
 public:
  FakeForm() {
    for (auto& g : grids) {
      g.SetMaxRows(20);
      g.SetMaxCols(23);
    }
  }

  // The index goes straight into the array, so it must stay within 0 to 6 here, 0 to 5 for the
  // masks and combos, and 0 to 9 for the texts.
  Spread& PersonSpread(int index) override { return grids[index]; }
  QString PersonMask(int index) const override { return mask[index]; }
  void SetPersonMask(int index, const QString& t) override { mask[index] = t; }
  QString PersonText(int index) const override { return text[index]; }
  void SetPersonText(int index, const QString& t) override { text[index] = t; }
  int16_t PersonCombo(int index) const override { return combo[index]; }
  QString PersonComboText(int index) const override { return comboText[index]; }
  void SetPersonCombo(int index, int16_t item) override { combo[index] = item; }
  QString Caption() const override { return caption; }
  void SetCaption(const QString& t) override { caption = t; }
  QString SSPanel20() const override { return panel20; }
  void SetSSPanel20(const QString& t) override { panel20 = t; }
  QString SSPanel23() const override { return panel23; }
  void SetSSPanel23(const QString& t) override { panel23 = t; }
  // The panel number is ignored, so every panel reads the same status text.
  QString StatusPanel(int) const override { return status; }
  QString LastYmdPanel() const override { return lastYmd; }
  void SSMonth1_SetDayStyle(const QDate& day, const QString& style) override {
    days << day.toString("yyyy-MM-dd") + "=" + style;
  }
  void SetFocusTo(const QString& name) override { calls << "focus:" + name; }

  // These accessors return references, so code under test changes the form's own field and the
  // test sees the new value without a setter.
  QString& Person_FirstYmd() override { return firstYmd; }
  QString& Person_SavedCode() override { return savedCode; }
  bool& Record_Changed() override { return changed; }
  Currency& Misu_Total() override { return misu; }
  int32_t& Today_Row() override { return todayRow; }
  bool& Drop_Done() override { return dropDone; }
  int32_t Drop_Row() const override { return dropRow; }
  bool& Johap_Found() override { return johapFound; }
  bool& Ins_Changed() override { return insChanged; }

  // The patient on screen into Rec_Person, as the window gathers it.
  void Person_FromScreen() override {
    calls << "Person_FromScreen";
    // Must come before the assignments below, since clearing the record later would wipe what was
    // gathered.
    Clear_Person();
    Rec_Person.code = Trim(mask[0]);
    // A nonblank firstYmd wins over the date typed in mask 1. Trimming serves only the blank test;
    // the value is stored as it stands.
    Rec_Person.YMD = Trim(firstYmd).isEmpty() ? mask[1] : firstYmd;
    Rec_Person.Nm = Trim(text[0]);
    Rec_Person.Id = Trim(mask[2]);
    Rec_Person.Tel = text[1];
    Rec_Person.Addr1 = Trim(text[2]);
    Rec_Person.Mv = Trim(text[4]);
    Rec_Person.Mm = Trim(text[5]);
    Rec_Person.Pid = mask[4];
    // The record counts from 1 and the combos from 0, so the default combos give gb[1], gb[2] and
    // gb[5] the value 1 and the others 0.
    for (int i = 1; i <= 6; ++i) Rec_Person.gb[i] = combo[i - 1];
    // Runs after the loop on purpose: whatever combo 3 holds, gb[4] ends up 0.
    Rec_Person.gb[4] = 0;
    // Grid rows 1 to 5 map to the same record slots; column 2 is kept untrimmed, column 5 is
    // trimmed.
    for (int k = 1; k <= 5; ++k) {
      Rec_Person.jh[k] = grids[0].GetText(k, 2);
      Rec_Person.pnm[k] = Trim(grids[0].GetText(k, 5));
      Rec_Person.fm[k] = "0";
    }
    // Pads the chart number on the left to ten characters, so "1001" gets six leading spaces; a
    // longer number is not cut.
    Rec_Person.tt[5] = Trim(mask[0]).rightJustified(10, ' ');
  }
  void Family_ApplyChanges() override { calls << "Family_ApplyChanges"; }
  void Johap_AddNew() override { calls << "Johap_AddNew"; }
  void List_Search() override { calls << "List_Search"; }
  void WaitList_AfterDrop() override {
    calls << "WaitList_AfterDrop";
    // Besides logging, lowers the flag that Drop_Done hands out, so a finished drop is not seen as
    // still pending.
    dropDone = false;
  }
  void PayWait_Search() override { calls << "PayWait_Search"; }
  void ChartCover_Print() override { calls << "ChartCover_Print"; }
  void Call_Board(const QString& t) override { calls << "Call_Board:" + t; }
  void ComCardWrite_Click() override { calls << "ComCardWrite_Click"; }
  void PersonMask_KeyDown(int index, int key, int) override {
    calls << QString("PersonMask_KeyDown:%1:%2").arg(index).arg(key);
  }
  void Unload() override { calls << "Unload"; }
  void VisitGrid_Format() override { calls << "VisitGrid_Format"; }
  void VisitPay_History_Load(const QString& chartNo) override { calls << "VisitPay_History_Load:" + chartNo; }
  bool labEtcWrites = true;  // what LabEtc_Row_Write answers
  QString M2_SbrdnType_Read(const QString& ymd, const QString& id) override {
    calls << "M2_SbrdnType_Read:" + ymd + ":" + id;
    return m2;
  }
  LabEtcWrite LabEtc_Row_Write(int grid, int row, const QString& kind, const QString& dateBox, const QString& chartNo,
                        const QString& name, const QString& rowDate, const QString& key, bool onlyIfStored) override {
    // The six texts go in through one multi-argument arg call, so a "%1" inside a name or key is
    // not replaced in turn. A write limited to stored rows is logged with ":move" at the end.
    calls << QString("LabEtc_Row_Write:%1:%2:%3:%4:%5:%6:%7:%8")
                 .arg(grid)
                 .arg(row)
                 .arg(kind, dateBox, chartNo, name, rowDate, key) +
                 (onlyIfStored ? ":move" : "");
    return labEtcWrites ? LabEtcWrite::Written : LabEtcWrite::Failed;
  }

  void WaitList_Notify(const QString& verb, int32_t row, const QString& t, int16_t number, int16_t flag) override {
    calls << QString("WaitList_Notify:%1:%2").arg(verb).arg(row);
    // The base class still does its own work after the logging; the text, number and flag reach it
    // but are not in the log.
    PersonForm::WaitList_Notify(verb, row, t, number, flag);
  }

  // Matches a whole log entry, arguments included: "WaitList_Notify" alone does not find
  // "WaitList_Notify:add:3".
  bool Called(const QString& c) const { return calls.contains(c); }

  Spread grids[7];
  QString mask[6];
  QString text[10];
  int16_t combo[6] = {1, 1, 0, 0, 1, 0};
  QString comboText[6];
  QString caption = "접수", panel20 = "접수등록", panel23 = "추가등록", status = "구환", lastYmd;
  QString firstYmd;
  QString savedCode;
  bool changed = false;
  Currency misu;
  int32_t todayRow = 0;
  bool dropDone = false;
  int32_t dropRow = 0;
  bool johapFound = false, insChanged = false;
  QString m2 = "NULL";
  QStringList calls, days;
};

// Gives each test the same settings, desk identity and clock, and offers helpers that write and
// read visit rows directly in the database files.
class VisitTest : public VisitRootTest {
 public:
  void SetUp() override {
    VisitRootTest::SetUp();
    Setup_Ary(21) = "C:\\QEL\\DB\\JOHAP";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(409) = "*";
    Setup_Ary(553) = "20";
    // Taken from the settings, so these two lines must follow the ones that fill entries 21 and
    // 26.
    Db_Person = Setup_Ary(26);
    Db_Johap = Setup_Ary(21);
    // Fixes today as 2024-03-05, so tests can write the expected dates and keys as literals.
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
    Com_Name = "DESK1";
    Com_Addr = "00-11-22-33-44-55";
    Local_IP = "127.0.0.1";
    Run_Part = "접수";
    PersonIn_ChartNo.clear();
    Cur_ChartNo.clear();
    WaitSys_Src = WaitSysSources();
  }
  void TearDown() override {
    VisitRootTest::TearDown();
    Db_Person.clear();
    Db_Johap.clear();
    // SetUp does not assign this one; clearing it keeps a value left by the code under test out of
    // the next test.
    Db_List.clear();
    Com_Name.clear();
    Com_Addr.clear();
    Local_IP.clear();
    Run_Part.clear();
    WaitSys_Src = WaitSysSources();
  }

  // SetUp does not call this, so a test that needs the table must. A failed assertion leaves only
  // this helper, not the calling test.
  void MakeJohap() {
    DbError e;
    auto db = Database::Open("C:\\QEL\\DB\\JOHAP.mdb", Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(Schema_CreateTable(*db, 11, &e)) << e.text.toStdString();
  }
  // Adds a visit row with the given columns (others blank or 0).
  void AddVisit(const QString& ymd, const QString& code, std::initializer_list<std::pair<const char*, QVariant>> cols) {
    // Overwrites the global Rec_List, so a test that prepares that record itself must do so after
    // adding its visits.
    Clear_List();
    Rec_List.Key = ymd + code;
    Rec_List.code = code;
    Rec_List.YMD = ymd;
    // The key is date plus chart number, such as "202403051001", and the first four digits of the
    // date pick the yearly file.
    ASSERT_EQ(Save_Data(19, ymd + code, ListPath(ymd.left(4)), 1), 0);
    Data_CloseAll();
    if (cols.size() == 0) return;
    auto db = Database::Open(ListPath(ymd.left(4)), Database::ReadWrite);
    // A placeholder cannot stand for a column name, so the name is put into the SQL text and only
    // the value and key are bound. Each column gets its own UPDATE.
    for (const auto& [name, v] : cols)
      ASSERT_TRUE(db->Exec(QString("UPDATE list SET %1 = ? WHERE Key = ?").arg(name), {v, ymd + code}));
  }
  // A column of a visit row (null when the row is missing).
  QVariant VisitCol(const QString& ymd, const QString& code, const QString& col) {
    Data_CloseAll();
    auto db = Database::Open(ListPath(ymd.left(4)), Database::ReadOnly);
    // A list file that cannot be opened also gives a null value, so null alone does not prove that
    // the row is missing.
    if (!db) return QVariant();
    return db->Scalar(QString("SELECT %1 FROM list WHERE Key = ?").arg(col), {ymd + code});
  }
  qlonglong Count(const QString& path, const QString& sql, const QVariantList& args = {}) {
    Data_CloseAll();
    auto db = Database::Open(path, Database::ReadOnly);
    // Gives -1 when the file cannot be opened, which keeps that case apart from a count of 0.
    return db ? db->Scalar(sql, args).toLongLong() : -1;
  }
};

}  // namespace qel::test
