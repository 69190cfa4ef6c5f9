// The medicine envelope: its lines byte by byte on a recording LPT1, the precautions of the visit's
// order pages, the layout file and a printer that fails.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/choice_dialogs.h"
#include "desk/prescription/frm_yak_paper.h"
#include "reception/wait_edit.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Compares the envelope's printed bytes with an expected text built independently of the printing
// code. Page stores order pages in the chart file of the visit's month, the form or YakPaper_Bytes
// turns them and a layout into lines, and Print_Recorder catches the job in place of a printer.
// Envelope builds the expected bytes from line and column positions. Settings and the selected
// patient are globals, so they are reset around the tests, and each test gets its own temporary
// root, which keeps a saved layout from reaching the next one.
class YakPaperTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // The path prefix of the chart files: with 2612 for December 2026 it gives the CH2612 file
    // that Page creates.
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }
  // One order page of the visit with its lines (class, name).
  void Page(const QString& page, const std::vector<std::pair<int, QString>>& lines) {
    // Only the first page creates the file; later pages of the same visit add their row to it.
    if (!QFile::exists(Path_Local("C:\\QEL\\DB\\CH2612.mdb"))) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e)) << e.text.toStdString();
    }
    QVariantMap row{{"Key", "20261217100^" + page}, {"code", "100"}, {"YMD", "20261217"}};
    int j = 0;
    for (const auto& [bun, nm] : lines) {
      // The columns are numbered from 1: bun1 and nm1 hold the first line.
      ++j;
      row.insert(QString("bun%1").arg(j), bun);
      row.insert(QString("nm%1").arg(j), nm);
    }
    Insert_Row("C:\\QEL\\DB\\CH2612.mdb", "slip", row);
  }
  // The expected envelope: lines 1..n, each with the fields at their columns.
  static QByteArray Envelope(int n, const std::map<int, std::vector<std::pair<int, QString>>>& fields,
                             bool wide = false) {
    QByteArray out;
    for (int j = 1; j <= n; ++j) {
      QByteArray line;
      auto it = fields.find(j);
      if (it != fields.end())
        for (const auto& [col, text] : it->second) {
          // Columns count bytes, and a Hangul syllable takes two in code page 949. The name 홍길동
          // from column 23 fills 22 + 6 = 28 bytes, so a field at column 44 gets 43 - 28 = 15
          // blanks. Fields must be given from left to right; one that starts too early follows
          // without a gap.
          line += QByteArray(std::max(0, col - 1 - int(line.size())), ' ');
          line += Cp949_Encode(text);
        }
      // The double width code goes before every line, blank ones too, and is added last so that it
      // doesn't shift the columns.
      out += (wide ? QByteArray("\x1bW\x01") : QByteArray()) + line + "\r\n";
    }
    return out;
  }

 protected:
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(YakPaperTest, DefaultLayoutWithFivePrecautionsByteExact) {
  Page("01", {{1, "내복약"}, {56, "식후 30분"}, {56, "졸릴 수 있음"}});
  // Only class 56 lines are precautions. They are collected in page and line order across both
  // pages, and outer blanks are trimmed.
  Page("02", {{56, "냉장 보관"}, {3, "주사"}, {56, "  술 금지 "}, {56, "운전 주의"}});
  EXPECT_EQ(YakPaper_Precautions("100", "20261217"),
            QStringList({"식후 30분", "졸릴 수 있음", "냉장 보관", "술 금지", "운전 주의"}));
  Print_Recorder rec;
  frmYakPaper w("100", "홍길동", "20261217");
  w.Form_Activate();
  EXPECT_EQ(w.windowTitle(), "환자 : 홍길동의 약봉투 출력");
  EXPECT_EQ(w.YakMask[0]->text(), "53");
  EXPECT_EQ(w.YakMask[3]->text(), "");
  w.Command3_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1");
  const QByteArray want = Envelope(53, {{16, {{23, "홍길동"}, {44, "2026-12-17"}}},
                                        {21, {{23, "식후 30분"}}},
                                        {22, {{23, "졸릴 수 있음"}}},
                                        {23, {{23, "냉장 보관"}}},
                                        {24, {{23, "술 금지"}}},
                                        {25, {{23, "운전 주의"}}}});
  EXPECT_EQ(rec.Jobs()[0].bytes, want);
}

TEST_F(YakPaperTest, DoubleWidthAndAFirstPrecautionLineOfZero) {
  YakLayout l;
  l.wide = true;
  const QByteArray wide = YakPaper_Bytes(l, "홍길동", "100", "20261217", {"식후"});
  // Columns are halved because each character takes twice the room: 23 becomes 12 and 44 becomes
  // 22.
  EXPECT_EQ(wide, Envelope(53, {{16, {{12, "홍길동"}, {22, "2026-12-17"}}}, {21, {{12, "식후"}}}}, true));
  YakLayout zero;
  zero.num[8] = 0;
  zero.num[0] = 3;
  zero.num[3] = 5;  // the chart number at column 5 of line 2
  zero.num[4] = 2;
  EXPECT_EQ(YakPaper_Bytes(zero, "김", "100", "20261217", {"a", "b", "c", "d"}),
            Envelope(3, {{1, {{23, "a"}}}, {2, {{5, "100"}, {23, "b"}}}, {3, {{23, "c"}}}}));
}

TEST_F(YakPaperTest, LayoutSavedAndRestored) {
  frmYakPaper w("100", "홍길동", "20261217");
  w.Form_Activate();
  const char* values[9] = {"40", "10", "5", "", "7", "30", "5", "10", "12"};
  for (int i = 0; i < 9; ++i) w.YakMask[size_t(i)]->setText(values[i]);
  w.Check1->setChecked(true);
  w.Command2_Click();
  // A second window can know the values only from the saved file. The field left empty comes back
  // as "0".
  frmYakPaper again("100", "홍길동", "20261217");
  again.Form_Activate();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(again.YakMask[size_t(i)]->text(), QString(values[i]).isEmpty() ? "0" : values[i]) << i;
  EXPECT_TRUE(again.Check1->isChecked());
  QFile f(Path_Local(kYakPaperIni));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // One value a line: the nine numbers in field order, then 1 for the ticked double width box.
  EXPECT_EQ(f.readAll(), QByteArray("40\r\n10\r\n5\r\n0\r\n7\r\n30\r\n5\r\n10\r\n12\r\n1\r\n"));
}

TEST_F(YakPaperTest, APrinterErrorKeepsTheWindowOpen) {
  Print_Recorder rec;
  rec.FailWith("LPT1 없음");
  frmYakPaper w("100", "홍길동", "20261217");
  w.show();
  w.Command3_Click();
  EXPECT_EQ(script_->Messages(), QStringList{"Print Error !"});
  EXPECT_TRUE(w.isVisible());
  // An empty text ends the failure, so the next jobs go through.
  rec.FailWith(QString());
  w.Command1_Click();  // the line test
  ASSERT_FALSE(rec.Jobs().empty());
  EXPECT_TRUE(rec.Jobs().back().bytes.startsWith("1234567890"));
  // The test ends with the number of the last line, 53 in the default layout.
  EXPECT_TRUE(rec.Jobs().back().bytes.endsWith("\r\n53\r\n"));
  w.Command3_Click();
  // Only a successful print closes the window; after the error it stayed open for another try.
  EXPECT_FALSE(w.isVisible());
}

}  // namespace qel::test

namespace qel::test {

TEST_F(YakPaperTest, TheReceptionsRightClickOpensItWithThePatient) {
  YakPaper_Install();
  Sel_Code = "100";
  Sel_Name = "홍길동";
  Sel_Date = "20261217";
  QString title;
  // Set before the call because the window is modal: its title has to be read while it is open.
  script_->Modal([&](QWidget* w) { title = w->windowTitle(); });
  FrmYakPaper_Show(nullptr);
  EXPECT_EQ(title, "환자 : 홍길동의 약봉투 출력");
  // The hook and the selected patient are globals and would otherwise still be set for the tests
  // that follow.
  FrmYakPaper_Show = nullptr;
  Sel_Code.clear();
  Sel_Name.clear();
  Sel_Date.clear();
}

}  // namespace qel::test
