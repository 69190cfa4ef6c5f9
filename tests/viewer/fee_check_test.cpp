// The fee check of an EDI claim file: statement totals recomputed at the positions of each form
// version, the surcharge classes, the kinds it covers, and the result grid in the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <tuple>

#include "core/ini_files.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/print_check.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/fee_check.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test {
namespace {

struct FeeLine {
  const char* item;
  const char* sub;
  const char* code;
  const char* days;
  qint64 amount;
};
struct FeeStmt {
  qint64 total;
  std::vector<FeeLine> lines;
};

// A claim file of the version with the statements numbered from 1, sound as its form holds it.
QByteArray Fee_File(const QString& ver, const std::vector<FeeStmt>& stmts) {
  const bool v065 = ver == QLatin1String("065") || ver == QLatin1String("066");
  const bool v060 = ver == QLatin1String("060");
  QByteArray file = (v060 ? Eye_Header060(ver, "H010", "2") : Eye_Header065(ver, "H010", "2", "0")) + "\r\n";
  int serial = 0;
  for (const FeeStmt& s : stmts) {
    ++serial;
    const QString no = QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'));
    file += Eye_General(v065, serial, "환자", "1", s.total, 0, 0) + "\r\n";
    file += Eye_Record(66, {{1, "0000000012"}, {11, no}, {16, "B"}, {17, "1J209"}}) + "\r\n";
    for (const FeeLine& l : s.lines)
      file += Eye_Record(111, {{1, "0000000012"}, {11, no}, {16, "C"}, {17, l.item}, {19, l.sub}, {26, l.code},
                               {52, l.days}, {v065 ? 62 : 55, QStringLiteral("%1").arg(l.amount, 10, 10, QLatin1Char('0'))}}) +
              "\r\n";
  }
  QList<QByteArray> lines = file.split('\n');
  lines.removeLast();
  for (QByteArray& l : lines) l.chop(1);
  return Eye_Join(Eye_SoundEdi(lines));
}

const std::vector<FeeStmt> kStatements = {
    {33000, {{"03", "01", "DRUG1", "001", 10000}, {"03", "01", "ACT01", "001", 20000}}},
    {32990, {{"03", "01", "DRUG1", "001", 10000}, {"03", "01", "ACT01", "001", 20000}}},
    {15197, {{"04", "01", "ACT01", "001", 12345}, {"04", "01", "NONE", "001", 1000}}},
    // items 01 and 02, item 09 sub-item 02 and days that are no whole number stay class 1
    {26000, {{"01", "01", "ACT01", "001", 20000}, {"02", "01", "ACT01", "001", 1000}, {"09", "02", "ACT01", "001", 4000},
             {"09", "01", "ACT01", "1.5", 1000}}},
    {3000000000, {{"03", "01", "DRUG1", "001", 3000000000}}},  // a recorded total past 32 bits
    // above 2^24 won every won counts: the sums stay whole, only the surcharge is rounded
    {23000010, {{"03", "01", "ACT01", "001", 20000001}, {"03", "01", "DRUG1", "001", 9}}},
    {23000000, {{"03", "01", "ACT01", "001", 20000001}, {"03", "01", "DRUG1", "001", 9}}},
    {20000010, {{"03", "01", "DRUG1", "001", 16777217}, {"03", "01", "DRUG1", "001", 3222793}}},
    {0, {{"03", "01", "ACT01", "001", 100}}},  // the last statement is compared too
};

TEST(FeeCheck, EveryVersionAtItsOwnPositions) {
  TempRoot root;
  for (const char* ver : {"066", "065", "064", "062", "060"}) {
    root.WriteFile("C:\\EDI\\fee.B02", Fee_File(QString::fromLatin1(ver), kStatements));
    FeeCheckRun run;
    run.factor = Currency::FromRaw(11500);
    run.feeClass = [](const QString& code) { return code == QLatin1String("ACT01") ? 2 : 1; };
    QList<int> percents;
    run.progress = [&](int p) { percents << p; };
    std::vector<FeeCheckRow> rows;
    ASSERT_TRUE(FeeCheck_Read("C:\\EDI\\fee.B02", run, &rows)) << ver;
    const std::vector<std::tuple<QString, int64_t, int64_t>> want = {
        {"00002", 33000, 32990}, {"00003", 15190, 15197}, {"00007", 23000010, 23000000}, {"00009", 110, 0}};
    ASSERT_EQ(rows.size(), want.size()) << ver;
    for (size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(rows[k].serial, std::get<0>(want[k])) << ver;
      EXPECT_EQ(rows[k].sum, std::get<1>(want[k])) << ver << " " << rows[k].serial.toStdString();
      EXPECT_EQ(rows[k].total, std::get<2>(want[k])) << ver;
    }
    EXPECT_FALSE(percents.isEmpty());
    EXPECT_LE(percents.last(), 100);
  }
  std::vector<FeeCheckRow> rows;
  EXPECT_FALSE(FeeCheck_Read("C:\\EDI\\none.B02", FeeCheckRun{}, &rows));
}

TEST(FeeCheck, FactorByInsurerKind) {
  TempRoot root;
  {
    auto db = Database::Open("C:\\DB\\MEDI.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE medi (code TEXT, price15 REAL)"));
    ASSERT_TRUE(db->Exec("INSERT INTO medi VALUES ('ZX40', 15)"));
  }
  Currency f = Currency::FromWon(-1);
  QString why;
  ASSERT_TRUE(FeeCheck_Factor("2.국민공단", "C:\\DB\\MEDI", &f, &why)) << why.toStdString();
  EXPECT_EQ(f, Currency::FromRaw(11500));
  ASSERT_TRUE(FeeCheck_Factor("3.의료보호", "C:\\DB\\MEDI", &f, &why));
  EXPECT_EQ(f, Currency());  // no zx48 row
  for (const char* other : {"1.연합회", "5.보호정액", "6.보훈국비"}) {
    EXPECT_FALSE(FeeCheck_Factor(QString::fromUtf8(other), "C:\\DB\\MEDI", &f, &why));
    EXPECT_EQ(why, "수가 점검은 2.국민공단과 3.의료보호 청구에만 할 수 있습니다.");
  }
  EXPECT_FALSE(FeeCheck_Factor("2.국민공단", "C:\\DB\\NONE", &f, &why));
}

TEST(FeeCheck, WindowListsDifferencesAndPutsTheResultAway) {
  TempRoot root(true);
  Dialog_Script script;
  Clock_Set(QDateTime(QDate(2008, 5, 10), QTime(9, 0)));
  HookTable hooks = EyeProgram_Hooks();
  // demo fee classes: AA154 under the surcharge, 640001 not; the demo's zx40 is 15 %
  root.WriteFile("C:\\EDI\\080300012.B02", Fee_File("066", {{10000, {{"03", "01", "640001", "001", 10000}}},
                                                             {23000, {{"03", "01", "AA154", "001", 20000}}},
                                                             {22990, {{"03", "01", "AA154", "001", 20000}}}}));
  auto w = std::make_unique<frmAskEye_Bun>();
  w->Form_Load("EDI 2008년 03월");
  w->TextEDI[0]->setText("C:\\EDI");
  w->CmbEDI_Click(3);
  w->SSCommand3_Click();
  ASSERT_TRUE(w->Grid_Visible("SpEdi6_(5)")) << script.Messages().join("|").toStdString();
  Eye_Hooks.Fee_Check(w.get());
  Spread* err = w->Grid("spErrTD");
  ASSERT_TRUE(w->Grid_Visible("spErrTD")) << script.Messages().join("|").toStdString();
  EXPECT_FALSE(w->Grid_Visible("SpEdi6_(5)"));
  EXPECT_EQ(w->windowTitle(), "100%");
  ASSERT_EQ(err->MaxRows(), 1);
  EXPECT_EQ(err->GetText(0, 4), "차액");
  EXPECT_EQ(err->GetText(1, 1), "00003");
  EXPECT_EQ(err->GetText(1, 2), "23000");
  EXPECT_EQ(err->GetText(1, 3), "22990");
  EXPECT_EQ(err->GetText(1, 4), "10");
  // the right button on its headings prints the list on the default printer (a PDF file here)
  Set_DefaultPrinter("c:\\qel\\feecheck.pdf");
  w->show();
  ASSERT_TRUE(Grid_Click(w->View("spErrTD"), 0, 2));
  const QString printed = Pdf_Text(root.Local("c:\\qel\\feecheck.pdf"));
  EXPECT_TRUE(printed.contains("차액") && printed.contains("00003") && printed.contains("22990"))
      << printed.toStdString();
  EXPECT_TRUE(w->Grid_Visible("spErrTD"));
  // a right click on a row puts the result away and brings back the file's own grids only
  emit err->RightClick(0, 1, 1, 0, 0);
  EXPECT_FALSE(w->Grid_Visible("spErrTD"));
  EXPECT_TRUE(w->Grid_Visible("SpEdi6_(5)"));
  EXPECT_FALSE(w->Grid_Visible("SpEdi6_(2)"));
  // a kind the check does not cover says so and shows nothing
  w->CmbEDI[2]->setCurrentIndex(0);
  Eye_Hooks.Fee_Check(w.get());
  EXPECT_FALSE(w->Grid_Visible("spErrTD"));
  EXPECT_TRUE(script.Messages().contains("수가 점검은 2.국민공단과 3.의료보호 청구에만 할 수 있습니다."));
  w.reset();
  hooks.Clear();
  Eye_Hooks = {};
  Clock_Set(QDateTime());
}

}  // namespace
}  // namespace qel::test
