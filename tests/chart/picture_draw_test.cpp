// Drawing on the visit's pictures: the tool model on small pictures (strokes, text, stamps, undo,
// the loupe's source and magnified pixels), the tool strip's boxes, the picture set's delete, stock
// insert and right-click put, and a stroke drawn with the mouse on the chart's picture page stored by
// the visit save's picture step.
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "chart/capture.h"
#include "chart/chart_side.h"
#include "chart/order_click.h"
#include "chart/picture_draw.h"
#include "chart/visit_save.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

QImage Plain(int w, int h, QColor c = Qt::white) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// The tools over a set of two 40 x 30 pictures shown at scale 1.
class DrawModel : public ::testing::Test {
 protected:
  void SetUp() override {
    set_.pics = {CapturePicture{Plain(40, 30), {}, {}, 0}, CapturePicture{Plain(40, 30, Qt::gray), {}, {}, 0}};
    set_.tab = 1;
    draw_.Mark = [this](int tab) { marks_.push_back(tab); };
    draw_.TextBox_Show = [this](QPoint at) { box_ = at; };
    Draw_Tool = kDrawFreehand;
    Pen_Width = 3;
    Pen_Color = Qt::red;
    Magnify_On = false;
    Stamp_Text.clear();
  }
  void TearDown() override {
    Draw_Tool.clear();
    Magnify_On = false;
    Stamp_Text.clear();
  }
  void Stroke(QPoint a, QPoint b, Qt::MouseButton button = Qt::LeftButton) {
    draw_.Press(button, a);
    draw_.Move(button, (a + b) / 2);
    draw_.Move(button, b);
    draw_.Release(button, b);
  }
  QImage& Pic(int k) { return set_.pics[size_t(k - 1)].image; }

  CaptureSet set_;
  PicDraw draw_{set_};
  std::vector<int> marks_;
  std::optional<QPoint> box_;
};

TEST_F(DrawModel, ShapesAreDrawnIntoThePictureAtRelease) {
  struct Case {
    QString tool;
    QPoint on;  // a pixel on the shape
    QPoint off;  // a pixel off it
  };
  const Case cases[] = {{kDrawFreehand, {20, 10}, {20, 20}},
                        {kDrawLine, {20, 10}, {20, 20}},
                        {kDrawRect, {5, 15}, {20, 15}},
                        {kDrawEllipse, {20, 5}, {20, 15}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool.toStdString());
    Pic(1).fill(Qt::white);
    marks_.clear();
    Draw_Tool = c.tool;
    if (c.tool == kDrawLine || c.tool == kDrawFreehand) Stroke({5, 10}, {35, 10});
    else Stroke({5, 5}, {35, 25});
    EXPECT_EQ(Pic(1).pixelColor(c.on), QColor(Qt::red));
    EXPECT_EQ(Pic(1).pixelColor(c.off), QColor(Qt::white));
    EXPECT_EQ(marks_, std::vector<int>{1});
    EXPECT_FALSE(draw_.Band_Shown());
  }
  // a rubber band shows while the line is drawn, never in the picture
  Pic(1).fill(Qt::white);
  Draw_Tool = kDrawLine;
  draw_.Press(Qt::LeftButton, {2, 2});
  draw_.Move(Qt::LeftButton, {30, 2});
  EXPECT_TRUE(draw_.Band_Shown());
  EXPECT_EQ(draw_.Band(), QLine(2, 2, 30, 2));
  EXPECT_EQ(Pic(1).pixelColor(15, 2), QColor(Qt::white));
}

TEST_F(DrawModel, APressAndReleaseAtOnePointLeavesThePixelsButSetsTheMark) {
  Draw_Tool = kDrawLine;
  const QImage before = Pic(1);
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    draw_.Press(b, {10, 10});
    draw_.Release(b, {10, 10});
  }
  EXPECT_EQ(Pic(1), before);
  EXPECT_EQ(marks_, (std::vector<int>{1, 1}));
}

TEST_F(DrawModel, TextToolAndLoupeStrokesDrawNothing) {
  const QImage before = Pic(1);
  Draw_Tool = kDrawText;
  Stroke({5, 5}, {30, 20});
  ASSERT_TRUE(box_);
  EXPECT_EQ(*box_, QPoint(5, 5));
  Draw_Tool = kDrawFreehand;
  Magnify_On = true;
  Stroke({5, 5}, {30, 20});
  EXPECT_EQ(Pic(1), before);
  EXPECT_TRUE(marks_.empty());
  // the text box's Enter writes its text at the box and marks the picture
  Magnify_On = false;
  draw_.Text_Enter({2, 2}, QStringLiteral("좌측"));
  EXPECT_NE(Pic(1), before);
  EXPECT_EQ(marks_, std::vector<int>{1});
}

TEST_F(DrawModel, APickedPhraseIsStampedOnceByTheNextPressEvenWithTheTextTool) {
  Draw_Tool = kDrawText;
  Stamp_Text = QStringLiteral("압통");
  const QImage before = Pic(1);
  draw_.Press(Qt::LeftButton, {4, 4});
  draw_.Release(Qt::LeftButton, {4, 4});
  EXPECT_NE(Pic(1), before);
  EXPECT_TRUE(Stamp_Text.isEmpty());
  EXPECT_FALSE(box_);  // the stamp, not the text box
  EXPECT_EQ(marks_, std::vector<int>{1});
  // nothing is written above or left of the press point
  for (int x = 0; x < 40; ++x) EXPECT_EQ(Pic(1).pixelColor(x, 2), QColor(Qt::white));
  // the next press is the text tool's again
  const QImage stamped = Pic(1);
  draw_.Press(Qt::LeftButton, {4, 20});
  EXPECT_EQ(Pic(1), stamped);
  EXPECT_TRUE(box_);
}

TEST_F(DrawModel, UndoRestoresThePictureOfThePressAndOnlyThatPicture) {
  EXPECT_FALSE(draw_.Undo());  // no snapshot yet: nothing changes
  const QImage first = Pic(1), second = Pic(2);
  Stroke({5, 5}, {35, 25});
  ASSERT_NE(Pic(1), first);
  EXPECT_TRUE(draw_.Undo());
  EXPECT_EQ(Pic(1), first);
  // a stroke on picture 1, then picture 2 selected: undo goes back into picture 1
  Stroke({5, 5}, {35, 25});
  set_.tab = 2;
  EXPECT_TRUE(draw_.Undo());
  EXPECT_EQ(Pic(1), first);
  EXPECT_EQ(Pic(2), second);
  // after the pictures were rebuilt the snapshot no longer applies
  set_.tab = 1;
  Stroke({5, 5}, {35, 25});
  const QImage drawn = Pic(1);
  set_.pics.push_back(CapturePicture{Plain(4, 4), {}, {}, 0});
  EXPECT_FALSE(draw_.Undo());
  EXPECT_EQ(Pic(1), drawn);
}

TEST_F(DrawModel, NoPictureMeansNothingDrawn) {
  set_.tab = 3;
  Stroke({1, 1}, {9, 9});
  draw_.Text_Enter({1, 1}, "x");
  EXPECT_TRUE(marks_.empty());
  EXPECT_FALSE(draw_.Undo());
}

TEST(DrawHelpers, NumbersPicturePointsAndTheLoupesSource) {
  struct In {
    const char* answer;
    int lo, hi;
    std::optional<int> want;
  };
  const In ins[] = {{"0", 1, 10, {}},     {"11", 1, 10, {}},    {"a", 1, 10, {}},     {"", 1, 10, {}},
                    {"10", 1, 10, 10},    {" 1 ", 1, 10, 1},    {"9", 10, 300, {}},   {"301", 10, 300, {}},
                    {"10", 10, 300, 10},  {"300", 10, 300, 300}, {"2.5", 1, 10, 2}};
  for (const In& i : ins) EXPECT_EQ(Draw_AcceptNumber(i.answer, i.lo, i.hi), i.want) << i.answer;
  // a view shown at twice the size from source left 10: view 40 is picture 30; halves go to even
  EXPECT_EQ(Draw_PicturePoint({40, 41}, QRectF(0, 0, 200, 200), QRectF(10, 10, 100, 100)), QPoint(30, 30));
  EXPECT_EQ(Draw_PicturePoint({5, 7}, QRectF(0, 0, 20, 20), QRectF(0, 0, 10, 10)), QPoint(2, 4));
  // the loupe of 130 pixels at 120,120: at 200 % the 65 x 65 around its centre
  EXPECT_EQ(Loupe_Source(QRect(120, 120, 130, 130), {0, 0}, 200), QRectF(152.5, 152.5, 65, 65));
  EXPECT_EQ(Loupe_Source(QRect(120, 120, 130, 130), {0, 0}, 100), QRectF(120, 120, 130, 130));
  EXPECT_EQ(Loupe_Source(QRect(120, 120, 130, 130), {10, 0}, 50), QRectF(45, 55, 260, 260));
}

TEST(DrawHelpers, TheLoupeShowsTheMagnifiedPixelsAroundItsCentre) {
  // every pixel tells its own place
  QImage pic(300, 300, QImage::Format_RGB32);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) pic.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
  auto place = [](QRgb c) { return QPoint(qRed(c) + 256 * (qBlue(c) / 16), qGreen(c) + 256 * (qBlue(c) % 16)); };
  for (int z : {200, 300, 150}) {
    SCOPED_TRACE(z);
    const QRect loupe(120, 120, 130, 130);
    const QRectF src = Loupe_Source(loupe, {0, 0}, z);
    const QImage out = Loupe_Render(pic, 1.0, src, loupe.size());
    ASSERT_EQ(out.size(), QSize(130, 130));
    // the loupe's centre shows the picture at the loupe's centre
    EXPECT_EQ(place(out.pixel(65, 65)), QPoint(185, 185));
    // its corners the corners of the source
    EXPECT_EQ(place(out.pixel(0, 0)), QPoint(int(src.left() + 0.5 * 100 / z), int(src.top() + 0.5 * 100 / z)));
    const QPoint last = place(out.pixel(129, 129));
    EXPECT_NEAR(last.x(), src.right(), 1.0);
  }
  // a picture shown at half its size: the loupe's source is in view pixels
  const QImage half = Loupe_Render(pic, 0.5, QRectF(50, 50, 65, 65), QSize(130, 130));
  EXPECT_EQ(place(half.pixel(0, 0)), QPoint(100, 100));
}

// ---------------------------------------------------------------------------------------------
// the chart window's picture page

class PicturePageTest : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    Capture_Set = CaptureSet();
    Settings({{32, "C:\\QEL\\DB\\GRAPH"}, {40, "C:\\QEL\\PIC"}});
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
    Draw_Tool.clear();
    Magnify_On = false;
    Stamp_Text.clear();
    ChartTest::TearDown();
  }
  frmchart& Loaded() {
    DurInstalled(true);
    frmchart& w = Open();
    Chart_SideHooks.Capture_List_Load = [](Spread& s, const QString& c) { Capture_List_Load(s, c); };
    w.ChtMask[0]->SetText("1001");
    w.ChtMask[1]->SetText("20261217");
    w.Text1->setText(QStringLiteral("김환자"));
    Capture_Reset(w);
    w.ChtTab[1]->setCurrentIndex(1);
    page_ = PicturePage_Of(w);
    return w;
  }
  void Pictures(frmchart& w, int n) {
    for (int k = 1; k <= n; ++k) {
      Capture_Add(w, Plain(20, 20, QColor(k * 40, 0, 0)));
      w.SpPicMemo->SetText(1, k, QStringLiteral("메모%1").arg(k));
    }
  }
  void Bmp(const QString& name, QColor c) {
    Plain(10, 10, c).save(root_->Local("C:\\QEL\\PIC\\" + name), "BMP");
  }
  QString Rows() {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadOnly);
    return db->Scalar("SELECT group_concat(Key, ',') FROM (SELECT Key FROM capture ORDER BY Key)").toString();
  }
  PicturePage* page_ = nullptr;
};

TEST_F(PicturePageTest, TheStripsBoxesKeepOrTakeTheirValues) {
  frmchart& w = Loaded();
  ASSERT_TRUE(page_);
  EXPECT_EQ(Draw_Tool, kDrawFreehand);  // each patient starts with freehand
  Pen_Width = 3;
  for (const char* bad : {"0", "11", "a"}) {
    script_->Input(bad);
    page_->Tool_Select(6);
    EXPECT_EQ(Pen_Width, 3) << bad;
    EXPECT_EQ(page_->Tools->currentIndex(), 0);  // back to the freehand tab
  }
  script_->Cancel();
  page_->Tool_Select(6);
  EXPECT_EQ(Pen_Width, 3);
  script_->Input("10");
  page_->Tool_Select(6);
  EXPECT_EQ(Pen_Width, 10);

  // zoom: out of range refused, the ends taken; with the loupe on a change rebuilds it
  Pictures(w, 1);
  Zoom_Percent = 200;
  page_->Tool_Select(9);
  ASSERT_TRUE(Magnify_On);
  EXPECT_FALSE(w.Lead[3]->isHidden());
  EXPECT_EQ(page_->LoupeSource.size(), QSizeF(65, 65));
  for (const char* bad : {"9", "301"}) {
    script_->Input(bad);
    page_->Tool_Select(10);
    EXPECT_EQ(Zoom_Percent, 200) << bad;
  }
  script_->Input("10");
  page_->Tool_Select(10);
  EXPECT_EQ(Zoom_Percent, 10);
  EXPECT_EQ(page_->LoupeSource.size(), QSizeF(1300, 1300));
  script_->Input("300");
  page_->Tool_Select(10);
  EXPECT_EQ(Zoom_Percent, 300);
  EXPECT_NEAR(page_->LoupeSource.width(), 130.0 / 3, 1e-9);
  EXPECT_TRUE(Magnify_On);
  // a drawing tool turns the loupe off and hides it
  page_->Tool_Select(2);
  EXPECT_FALSE(Magnify_On);
  EXPECT_TRUE(w.Lead[3]->isHidden());
  EXPECT_EQ(Draw_Tool, kDrawLine);
}

TEST_F(PicturePageTest, TheLoupeMovesAndResizesWithTheMouseAndThePenTakesTheDialogsColour) {
  frmchart& w = Loaded();
  Pictures(w, 1);
  Zoom_Percent = 200;
  page_->Tool_Select(9);
  ASSERT_TRUE(Magnify_On);
  const QRect at = page_->LoupeRect;
  const QRectF src = page_->LoupeSource;
  // a left drag on the work view moves the loupe and its source by the same pixels; nothing is drawn
  const QImage before = Capture_Set.pics[0].image;
  page_->Draw.Press(Qt::LeftButton, {10, 10});
  page_->Draw.Move(Qt::LeftButton, {20, 15});
  page_->Draw.Release(Qt::LeftButton, {20, 15});
  EXPECT_EQ(page_->LoupeRect, at.translated(10, 5));
  EXPECT_EQ(page_->LoupeSource, src.translated(10, 5));
  EXPECT_EQ(w.Lead[3]->geometry(), at.translated(10, 5));
  EXPECT_EQ(Capture_Set.pics[0].image, before);
  // a drag inside the loupe resizes it: the source by the difference x 100 / zoom
  page_->Loupe_Press(Qt::LeftButton, {50, 50});
  page_->Loupe_Move(Qt::LeftButton, {70, 60});
  EXPECT_EQ(page_->LoupeRect.size(), QSize(at.width() + 20, at.height() + 10));
  EXPECT_EQ(page_->LoupeSource.size(), QSizeF(src.width() + 10, src.height() + 5));
  // a size that would leave a side of 10 source pixels or less is ignored
  page_->Loupe_Move(Qt::LeftButton, {70 - 135, 60});
  EXPECT_EQ(page_->LoupeRect.size(), QSize(at.width() + 20, at.height() + 10));

  // the colour dialog's colour becomes the pen's; the strip goes back to the drawing tool
  script_->Modal([](QWidget* d) { static_cast<QColorDialog*>(d)->setCurrentColor(Qt::blue); });
  page_->Tool_Select(7);
  EXPECT_EQ(Pen_Color, QColor(Qt::blue));
  EXPECT_EQ(page_->PnlColor->palette().color(QPalette::Window), QColor(Qt::blue));
  EXPECT_FALSE(Magnify_On);
  EXPECT_TRUE(w.Lead[3]->isHidden());
  EXPECT_EQ(page_->Tools->currentIndex(), 0);
}

TEST_F(PicturePageTest, DeletingTheOnlyPictureLeavesTheListEmptyAndTheTabs) {
  frmchart& w = Loaded();
  Pictures(w, 1);
  const int tabs = Capture_Set.tabs, shown = page_->PicTabs->count();
  page_->Tool_Select(12);
  EXPECT_TRUE(Capture_Set.pics.empty());
  EXPECT_EQ(Capture_Set.tabs, tabs);
  EXPECT_EQ(page_->PicTabs->count(), shown);
  EXPECT_EQ(w.Side->PicCount->text(), "0");
  EXPECT_EQ(w.SpPicMemo->GetText(1, 1), "");
  // an empty list: undo and delete end with the work view hidden
  page_->Tool_Select(12);
  EXPECT_TRUE(w.Lead[2]->isHidden());
}

TEST_F(PicturePageTest, ADeletionRemovesOnlyItsOwnStoreRow) {
  frmchart& w = Loaded();
  Pictures(w, 3);
  Capture_Save(w, "1001", "20261217", 1, "a");
  Capture_Save(w, "1001", "20261217", 2, "b");
  ASSERT_EQ(Rows(), "20261217^1001^1,20261217^1001^2");
  // picture 3 was never stored though its mark reads "1": no row goes
  TabSpPic_Click(w, 3);
  EXPECT_EQ(w.SpPicMemo->GetText(2, 3), "1");
  page_->Tool_Select(12);
  EXPECT_EQ(Rows(), "20261217^1001^1,20261217^1001^2");
  ASSERT_EQ(Capture_Set.pics.size(), 2u);
  // stored picture 2 selected with a blank mark: its own row goes, not row 1
  TabSpPic_Click(w, 2);
  w.SpPicMemo->SetText(2, 2, "");
  page_->Tool_Select(12);
  EXPECT_EQ(Rows(), "20261217^1001^1");
  ASSERT_EQ(Capture_Set.pics.size(), 1u);
  EXPECT_EQ(w.SpPicMemo->GetText(1, 1), QStringLiteral("메모1"));
}

// A stored picture deleted on the picture page leaves the patient's picture list at once.
TEST_F(PicturePageTest, ADeletedPictureLeavesThePictureList) {
  frmchart& w = Loaded();
  Pictures(w, 2);
  Capture_Save(w, "1001", "20261217", 1, "a");
  Capture_Save(w, "1001", "20261217", 2, "b");
  Spread& cap = *w.SpCap;
  cap.ClearRange(1, 1, cap.MaxRows(), cap.MaxCols(), true);
  Capture_List_Load(cap, "1001");
  const auto listed = [&cap] {
    QStringList l;
    for (int r = 1; r <= cap.MaxRows(); ++r)
      if (!cap.GetText(r, 2).trimmed().isEmpty()) l << cap.GetText(r, 2).trimmed();
    return l.join(QLatin1Char(','));
  };
  ASSERT_EQ(listed(), "1,2");
  TabSpPic_Click(w, 2);
  w.SpPicMemo->SetText(2, 2, "");
  page_->Tool_Select(12);  // the strip's delete
  ASSERT_EQ(Rows(), "20261217^1001^1");
  EXPECT_EQ(listed(), "1");
}

TEST_F(PicturePageTest, StockPicturesAreInsertedPutAndListed) {
  frmchart& w = Loaded();
  Bmp("knee.bmp", Qt::green);
  Bmp("hand.bmp", Qt::blue);
  w.SpPic->SetText(1, 1, "old");
  // the header's double click loads the folder's bitmaps
  page_->SpPic_DblClick(1, 0);
  EXPECT_EQ(w.SpPic->GetText(1, 2), "hand.bmp");
  EXPECT_EQ(w.SpPic->GetText(2, 2), "knee.bmp");
  EXPECT_EQ(w.SpPic->GetText(1, 1), "hand.bmp");
  // with setting 40 blank the list stays as it was
  Setup_Ary(40) = "";
  w.SpPic->SetText(3, 1, "kept");
  page_->SpPic_DblClick(1, 0);
  EXPECT_EQ(w.SpPic->GetText(3, 1), "kept");
  Setup_Ary(40) = "C:\\QEL\\PIC";

  // inserted with tab 3 selected and 5 pictures: it becomes picture 3, the memos follow their pictures
  Pictures(w, 5);
  TabSpPic_Click(w, 3);
  page_->SpPic_DblClick(1, 2);  // knee
  ASSERT_EQ(Capture_Set.pics.size(), 6u);
  EXPECT_EQ(Capture_Set.pics[2].image.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(w.SpPicMemo->GetText(1, 3), "");
  EXPECT_EQ(w.SpPicMemo->GetText(2, 3), "1");
  for (int k = 3; k <= 5; ++k) {
    EXPECT_EQ(w.SpPicMemo->GetText(1, k + 1), QStringLiteral("메모%1").arg(k));
    EXPECT_EQ(Capture_Set.pics[size_t(k)].image.pixelColor(0, 0), QColor(k * 40, 0, 0));
  }
  EXPECT_EQ(w.Side->PicCount->text(), "6");
  EXPECT_EQ(Capture_Set.tab, 3);

  // put by the user's right click with tab 7 selected and 5 pictures: appended as 6, tab 6 selected
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SpreadView* stock = Grid_View(&w, w.SpPic);
  ASSERT_TRUE(stock && stock->isVisible());
  Capture_Reset(w);
  Pics_Reload = false;
  Pictures(w, 5);
  TabSpPic_Click(w, 7);
  ASSERT_TRUE(Grid_Click(stock, 1, 1));  // hand
  ASSERT_EQ(Capture_Set.pics.size(), 6u);
  EXPECT_EQ(Capture_Set.pics[5].image.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(Capture_Set.tab, 6);
  EXPECT_EQ(page_->PicTabs->currentIndex(), 5);
  EXPECT_EQ(w.SpPicMemo->GetText(2, 6), "1");
  // with tab 2 selected it replaces picture 2 and keeps its memo
  TabSpPic_Click(w, 2);
  ASSERT_TRUE(Grid_Click(stock, 2, 1));
  EXPECT_EQ(Capture_Set.pics.size(), 6u);
  EXPECT_EQ(Capture_Set.pics[1].image.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(w.SpPicMemo->GetText(1, 2), QStringLiteral("메모2"));
  // a file that cannot be loaded changes nothing
  w.SpPic->SetText(4, 2, "gone.bmp");
  page_->SpPic_RightClick(1, 1, 4);
  page_->SpPic_DblClick(1, 4);
  EXPECT_EQ(Capture_Set.pics.size(), 6u);
}

TEST_F(PicturePageTest, AStrokeDrawnWithTheMouseIsStoredByTheVisitSave) {
  frmchart& w = Loaded();
  w.resize(1200, 900);
  w.show();
  Pictures(w, 3);
  Capture_Set.pics[1].image = Plain(364, 364);
  TabSpPic_Click(w, 2);
  Pen_Color = Qt::black;
  page_->Tool_Select(2);  // line
  QLabel* work = w.Lead[2];
  ASSERT_FALSE(work->isHidden());
  QTest::mousePress(work, Qt::LeftButton, {}, QPoint(10, 100));
  QTest::mouseMove(work, QPoint(200, 100));
  QTest::mouseRelease(work, Qt::LeftButton, {}, QPoint(300, 100));
  EXPECT_EQ(Capture_Set.pics[1].image.pixelColor(150, 100), QColor(Qt::black));
  EXPECT_EQ(w.SpPicMemo->GetText(2, 2), "1");
  // a phrase picked on a pick list while the page shows is stamped by the next press
  ASSERT_TRUE(w.Click->PicTab_Open);
  w.Click->PicTab_Text = QStringLiteral("발적");
  const QImage before = Capture_Set.pics[1].image;
  QTest::mouseClick(work, Qt::LeftButton, {}, QPoint(20, 200));
  EXPECT_NE(Capture_Set.pics[1].image, before);
  EXPECT_TRUE(Stamp_Text.isEmpty());
  EXPECT_TRUE(w.Click->PicTab_Text.isEmpty());

  // the save's picture step: every marked memo column stored with its memo
  Visit_SaveHooks.Capture_Save = [&w](const QString& c, const QString& d, int n, const QString& memo) {
    Capture_Save(w, c, d, n, memo);
  };
  for (int c = 1; c <= w.SpPicMemo->MaxCols(); ++c)
    if (!Trim(w.SpPicMemo->GetText(2, c)).isEmpty())
      Visit_SaveHooks.Capture_Save("1001", "20261217", c, w.SpPicMemo->GetText(1, c));
  Visit_SaveHooks.Capture_Save = nullptr;
  auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadOnly);
  const QString name = db->Scalar("SELECT picnm FROM capture WHERE Key = '20261217^1001^2'").toString();
  ASSERT_FALSE(name.isEmpty());
  const QImage stored(root_->Local("C:\\QEL\\PIC\\" + name + ".jpg"));
  ASSERT_FALSE(stored.isNull());
  // stored as a small JPEG: the drawn line is still dark
  EXPECT_LT(stored.pixelColor(150, 100).lightness(), 100);
  EXPECT_GT(stored.pixelColor(150, 40).lightness(), 150);
}

// Saved again and again, reopened and saved: the files stay as they are; drawn on with the mouse,
// that picture alone gets a new file and its former file goes; never a file without its row.
TEST_F(PicturePageTest, TheVisitSaveWritesOnlyADrawnPictureAndLeavesNoFileBehind) {
  // a store killed before its row: its side file goes when the chart starts
  root_->WriteFile("C:\\QEL\\PIC\\C000000009.jpg.part", "killed");
  frmchart& w = Loaded();
  EXPECT_FALSE(QFileInfo::exists(root_->Local("C:\\QEL\\PIC\\C000000009.jpg.part")));
  w.resize(1200, 900);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Pics_Reload = false;
  Capture_Add(w, Plain(364, 364, Qt::white));
  Capture_Add(w, Plain(364, 364, Qt::white));
  auto save = [&w] {
    // the visit save's picture step: every marked memo column
    for (int c = 1; c <= w.SpPicMemo->MaxCols(); ++c)
      if (!Trim(w.SpPicMemo->GetText(2, c)).isEmpty()) Capture_Save(w, "1001", "20261217", c, w.SpPicMemo->GetText(1, c));
  };
  const QString folder = root_->Local("C:\\QEL\\PIC");
  auto files = [&] {
    QStringList out;
    for (const QString& f : QDir(folder).entryList(QDir::Files, QDir::Name)) {
      QFile file(folder + "/" + f);
      file.open(QIODevice::ReadOnly);
      out << f + ":" + QString::number(qHash(file.readAll()));
    }
    return out;
  };
  auto named = [&] {
    auto db = Database::Open("C:\\QEL\\DB\\GRAPH.mdb", Database::ReadOnly);
    return db->Scalar("SELECT group_concat(picnm || '.jpg', ',') FROM (SELECT picnm FROM capture ORDER BY picnm)")
        .toString()
        .split(',');
  };
  save();
  const QStringList first = files();
  ASSERT_EQ(first.size(), 2);
  save();
  w.SpPicMemo->SetText(1, 1, QStringLiteral("메모만"));
  save();
  EXPECT_EQ(files(), first);
  // the next patient and back: the stored pictures come from the store and are saved unchanged
  Capture_Reset(w);
  w.ChtTab[1]->setCurrentIndex(0);
  w.ChtTab[1]->setCurrentIndex(1);
  ASSERT_EQ(Capture_Set.pics.size(), 2u);
  TabSpPic_Click(w, 1);
  TabSpPic_Click(w, 2);
  save();
  EXPECT_EQ(files(), first);
  // a line drawn on picture 2
  Pen_Color = Qt::black;
  page_->Tool_Select(2);
  QLabel* work = w.Lead[2];
  ASSERT_FALSE(work->isHidden());
  QTest::mousePress(work, Qt::LeftButton, {}, QPoint(10, 100));
  QTest::mouseMove(work, QPoint(200, 100));
  QTest::mouseRelease(work, Qt::LeftButton, {}, QPoint(300, 100));
  save();
  const QStringList after = files();
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(after[0], first[0]);
  EXPECT_NE(after[1].section(':', 0, 0), first[1].section(':', 0, 0));
  QStringList names;
  for (const QString& f : after) names << f.section(':', 0, 0);
  EXPECT_EQ(named(), names);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join('|').toStdString();
}

}  // namespace
}  // namespace qel::test
