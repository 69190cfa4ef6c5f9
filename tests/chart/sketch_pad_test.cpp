// The sketch pad on a fixture graph database and picture folder: drawing names and numbers, saving
// refused without a patient, the list with its preview, browsing, the patient's photo, deleting, and
// a label typed at a right press.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "chart/capture.h"
#include "chart/chart_side.h"
#include "chart/sketch_pad.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class SketchPadTest : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    Capture_Set = CaptureSet();
    Settings({{32, "C:\\QEL\\DB\\GRAPH"}, {40, "C:\\QEL\\PIC"}, {209, "YES"}, {221, "hand"}, {222, "eye"}});
    QDir().mkpath(root_->Local("C:\\QEL\\PIC"));
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::Create);
    ASSERT_TRUE(db);
    DbError e;
    ASSERT_TRUE(db->ExecScript("CREATE TABLE IF NOT EXISTS capture (Key TEXT, code TEXT, YMD TEXT, picno INTEGER, picnm TEXT, "
                               "picmm TEXT, tn1 INTEGER DEFAULT 0, tn3 REAL DEFAULT 0, Tt1 TEXT, Tt2 TEXT)",
                               &e))
        << e.text.toStdString();
  }
  void TearDown() override {
    Capture_Set = CaptureSet();
    Chart_SideHooks = ChartSideHooks();
    ChartTest::TearDown();
  }
  SketchPad& Loaded(const QString& chart = "1001", const QString& date = "20261217") {
    DurInstalled(true);
    frmchart& w = Open();
    w_ = &w;
    Patient(chart, date);
    pad_ = SketchPad_Of(w);
    return *pad_;
  }
  void Patient(const QString& chart, const QString& date, const QString& name = QStringLiteral("김환자")) {
    w_->ChtMask[0]->SetText(chart);
    w_->ChtMask[1]->SetText(date);
    w_->Text1->setText(name);
  }
  QString Rows(const QString& where = "1") {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadOnly);
    return db->Scalar("SELECT group_concat(Key || '=' || picnm, ',') FROM (SELECT * FROM capture WHERE " + where +
                      " ORDER BY rowid)")
        .toString();
  }
  bool Has(const QString& file) const { return QFileInfo::exists(root_->Local("C:\\QEL\\PIC\\" + file)); }
  void Bmp(const QString& file, QColor c, QSize size = QSize(213, 153)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    img.save(root_->Local("C:\\QEL\\PIC\\" + file), "BMP");
  }

  frmchart* w_ = nullptr;
  SketchPad* pad_ = nullptr;
};

TEST_F(SketchPadTest, NamesCountOnNumbersCountPerVisit) {
  Loaded();
  ASSERT_TRUE(pad_);
  // a captured picture does not move the drawings' numbering
  {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadWrite);
    db->Exec("INSERT INTO capture (Key, code, YMD, picno, picnm, tn1) VALUES ('20261217^1001^1', '1001', '20261217', 5, "
             "'C000000007', 0)");
  }
  pad_->SSCommand8_Click();
  EXPECT_EQ(Rows("tn1 = 9"), "20261217_1001_1=B000000001");
  EXPECT_TRUE(Has("B000000001.bmp"));
  pad_->SSCommand8_Click();
  Patient("1002", "20261217");
  pad_->SSCommand8_Click();
  Patient("1001", "20261218");
  pad_->SSCommand8_Click();
  EXPECT_EQ(Rows("tn1 = 9"),
            "20261217_1001_1=B000000001,20261217_1001_2=B000000002,20261217_1002_1=B000000003,"
            "20261218_1001_1=B000000004");
  // the list of 1001: oldest first; the newest in the preview
  EXPECT_EQ(pad_->Count(), 3);
  EXPECT_EQ(pad_->SSPanel3->text(), "3");
  EXPECT_EQ(w_->SmallPicSp->GetText(3, 2), "B000000004.bmp");
  EXPECT_EQ(w_->SmallPicSp->GetText(3, 3), "20261218 1");
  EXPECT_EQ(pad_->Label1->text(), "20261218 1");
  EXPECT_FALSE(pad_->Preview.isNull());
  // a file of the next name left behind is never overwritten
  Bmp("B000000005.bmp", Qt::red, QSize(2, 2));
  pad_->SSCommand8_Click();
  EXPECT_EQ(QImage(root_->Local("C:\\QEL\\PIC\\B000000005.bmp")).size(), QSize(2, 2));
  EXPECT_TRUE(Rows("tn1 = 9").endsWith("20261218_1001_2=B000000006"));
  // a blank patient name saves nothing
  w_->Text1->setText("");
  const QString before = Rows();
  pad_->SSCommand8_Click();
  EXPECT_EQ(Rows(), before);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(SketchPadTest, AFailedRowWriteLeavesNoFileAndIsReported) {
  Loaded();
  {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadWrite);
    DbError e;
    ASSERT_TRUE(db->ExecScript("CREATE TRIGGER no_rows BEFORE INSERT ON capture BEGIN SELECT RAISE(ABORT, 'full'); END", &e));
  }
  pad_->SSCommand8_Click();
  EXPECT_FALSE(Has("B000000001.bmp"));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("full"));
  // an unwritable folder is named and nothing is stored
  Setup_Ary(40) = "C:\\QEL\\NOPIC";
  pad_->SSCommand8_Click();
  EXPECT_TRUE(script_->Messages().back().contains("C:\\QEL\\NOPIC"));
  EXPECT_EQ(Rows(), "");
}

TEST_F(SketchPadTest, BrowsingStopsAtBothEndsAndDeletingTakesRowAndFile) {
  Loaded();
  for (int k = 0; k < 3; ++k) pad_->SSCommand8_Click();
  ASSERT_EQ(pad_->Count(), 3);
  EXPECT_EQ(w_->SmallPicSp->ActiveRow(), 3);
  pad_->SpinButton1_SpinDown();  // the newest: nothing
  EXPECT_EQ(w_->SmallPicSp->ActiveRow(), 3);
  pad_->SpinButton1_SpinUp();
  pad_->SpinButton1_SpinUp();
  EXPECT_EQ(pad_->Label1->text(), "20261217 1");
  pad_->SpinButton1_SpinUp();  // the oldest: nothing
  EXPECT_EQ(w_->SmallPicSp->ActiveRow(), 1);
  // No keeps it
  script_->Answer(vbNo);
  pad_->Picture2_DblClick();
  EXPECT_EQ(pad_->Count(), 3);
  // Yes deletes the shown drawing's row and file
  script_->Answer(vbYes);
  pad_->Picture2_DblClick();
  EXPECT_EQ(pad_->Count(), 2);
  EXPECT_FALSE(Has("B000000001.bmp"));
  EXPECT_TRUE(Has("B000000002.bmp"));
  // a drawing whose row is already gone: no file deleted, the list reloaded
  {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadWrite);
    db->Exec("DELETE FROM capture WHERE Key = '20261217_1001_3'");
  }
  ASSERT_EQ(w_->SmallPicSp->GetText(2, 1), "20261217_1001_3");
  script_->Answer(vbYes);
  pad_->Picture2_DblClick();
  EXPECT_TRUE(Has("B000000003.bmp"));
  EXPECT_EQ(pad_->Count(), 1);
  EXPECT_EQ(pad_->SSPanel3->text(), "1");
}

TEST_F(SketchPadTest, OpeningAVisitShowsTheNewestDrawingOrThePhoto) {
  Loaded();
  Chart_SideHooks.Drawing_List_Load = [this](bool keep) { pad_->Drawing_List_Load(keep); };
  Bmp("B000000001.bmp", Qt::green);
  {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadWrite);
    db->Exec("INSERT INTO capture (Key, code, YMD, picno, picnm, picmm, tn1) VALUES "
             "('20261210_1001_1', '1001', '20261210', 1, 'B000000001', ' ', 9)");
  }
  pad_->Drawing_List_Load(false);
  EXPECT_EQ(pad_->Pad.pixelColor(5, 5), QColor(Qt::green));
  EXPECT_EQ(pad_->Preview.pixelColor(5, 5), QColor(Qt::green));
  // with setting 378 the patient's photo goes on the pad; the preview still shows the drawing
  Setup_Ary(378) = "YES";
  Bmp("1001.000", Qt::yellow, QSize(400, 300));
  pad_->Drawing_List_Load(false);
  EXPECT_EQ(pad_->Pad.pixelColor(5, 5), QColor(Qt::yellow));
  EXPECT_EQ(pad_->Preview.pixelColor(5, 5), QColor(Qt::green));
  // keep pad: the pad stays
  pad_->Pad.fill(Qt::white);
  pad_->Drawing_List_Load(true);
  EXPECT_EQ(pad_->Pad.pixelColor(5, 5), QColor(Qt::white));
  // a missing drawing file leaves the preview empty
  QFile::remove(root_->Local("C:\\QEL\\PIC\\B000000001.bmp"));
  pad_->Drawing_List_Load(true);
  EXPECT_TRUE(pad_->Preview.isNull());
  EXPECT_EQ(pad_->Count(), 1);
  // no graph database: said once, the list stays blank
  Setup_Ary(32) = "C:\\QEL\\DB\\NONE";
  pad_->Drawing_List_Load(true);
  EXPECT_EQ(pad_->Count(), 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("Capture Database 확인 "));
}

TEST_F(SketchPadTest, TemplatesStrokesAndLabels) {
  Loaded();
  Bmp("hand.bmp", Qt::cyan);
  // the next patient: the first template on the pad
  pad_->Clear();
  EXPECT_EQ(pad_->Pad.pixelColor(100, 100), QColor(Qt::cyan));
  // a missing template leaves the pad
  w_->SPicCombo->setCurrentIndex(1);
  pad_->SPicCombo_Click();
  EXPECT_EQ(pad_->Pad.pixelColor(100, 100), QColor(Qt::cyan));
  pad_->Pad.fill(Qt::white);
  // a left drag draws in blue
  QTest::mousePress(pad_->Picture1, Qt::LeftButton, {}, QPoint(10, 20));
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 20), QPointF(60, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pad_->Picture1, &move);
  EXPECT_EQ(pad_->Pad.pixelColor(35, 20), QColor(0, 0, 255));
  // a right press and Enter print the label at the press point
  QTest::mousePress(pad_->Picture1, Qt::RightButton, {}, QPoint(100, 80));
  EXPECT_FALSE(pad_->Text2->isHidden());
  EXPECT_EQ(pad_->Text2->pos(), QPoint(100, 80));
  pad_->Text2->setText(QStringLiteral(" 골절 "));
  QTest::keyClick(pad_->Text2, Qt::Key_Return);
  EXPECT_TRUE(pad_->Text2->isHidden());
  int inked = 0;
  for (int y = 0; y < pad_->Pad.height(); ++y)
    for (int x = 0; x < pad_->Pad.width(); ++x)
      if (pad_->Pad.pixelColor(x, y) != QColor(Qt::white) && y > 25) {
        ++inked;
        EXPECT_GE(x, 100);
        EXPECT_GE(y, 80);
      }
  EXPECT_GT(inked, 0);
  // a later left drag starts from its own press point
  QTest::mousePress(pad_->Picture1, Qt::LeftButton, {}, QPoint(10, 140));
  QMouseEvent move2(QEvent::MouseMove, QPointF(40, 140), QPointF(40, 140), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pad_->Picture1, &move2);
  EXPECT_EQ(pad_->Pad.pixelColor(25, 140), QColor(0, 0, 255));
  EXPECT_EQ(pad_->Pad.pixelColor(60, 110), QColor(Qt::white));
}

}  // namespace
}  // namespace qel::test
