// Alt+F2 in the chart on the demo clinic opens the diagnoses by day of the open visit's month.
#include <gtest/gtest.h>

#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "review/disday_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

// Presses Alt+F2 in an opened chart and reads back which month, patient and rows the diagnosis
// window took. The patient and one diagnosis record are stored first, then the visit is opened
// through the masked fields, since the key works on the open visit. The record is dated the 10th
// and the visit the 17th, so the two share only their month.
class DisDayKey : public ChartTest {};

TEST_F(DisDayKey, AltF2OpensTheMonthsDiagnosesOfTheOpenPatient) {
  DurInstalled(true);
  Settings({{351, "0"}});
  frmchart& w = Open();
  DbError e;
  Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);  // the demo may hold it already
  Clear_Person();
  Rec_Person.code = "1";
  Rec_Person.Nm = "홍길동";
  Rec_Person.Id = "9001011234567";
  Rec_Person.gb[1] = 1;
  Rec_Person.jk[5] = "20200101";
  Rec_Person.jh[5] = "J1";
  ASSERT_EQ(Save_Data(17, "1", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  Clear_DisDay();
  Rec_DisDay.Key = "1^01^20261210";
  Rec_DisDay.code = "1";
  Rec_DisDay.YMD = "20261210";
  Rec_DisDay.Dx[1].code = "J00";
  Rec_DisDay.Dx[2].code = "R05";
  ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("1");
  w.ChtMask[1]->SetText("20261217");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QString seen;
  // Registered before the key is sent: seen is filled from inside the modal window and stays empty
  // if none opens.
  script_->Modal([&](QWidget* d) {
    auto* edit = qobject_cast<Frm_DisDay_Edit*>(d);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->frmCallMain, &w);
    seen = edit->Chart_ym + ":" + edit->Chartno_t + ":" + QString::number(edit->Rows());
  });
  w.Form_KeyDown(vbKeyF2, vbAltMask);
  // Month 2612 from 20261217, chart number 1, and two rows for J00 and R05.
  EXPECT_EQ(seen, "2612:1:2");
}

}  // namespace
}  // namespace qel::test
