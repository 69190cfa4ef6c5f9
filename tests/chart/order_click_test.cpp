// The single clicks and right clicks of the entry grids on models: the usage rule and header
// switches, pick-list rows and routine lines taken into the grids, past lines and past visits
// repeated by condition at today's prices, picture rows, and the quick right-click edits.
#include <QBuffer>
#include <QImage>

#include "chart/order_click.h"
#include "core/code_helpers.h"
#include "tests/chart/order_fixture.h"

namespace qel {
namespace {

class OrderClick_ : public RoutineData {
 protected:
  void SetUp() override {
    RoutineData::SetUp();
    click_ = std::make_unique<OrderClick>(*entry_);
    entry_->ChtSp_Click = [this](int i, int c, int r) { click_->ChtSp_Click(i, c, r); };
    click_->Tab_Page = [this](int tab) { return tab == 3 ? tab3_ : tab1_; };
    click_->Tab_Show = [this](int tab, int page) { (tab == 3 ? tab3_ : tab1_) = page; };
    click_->Grid_Focus = [this](int i) { focus_ = i; };
    click_->Usage_Show = [this](const QString& cap, const QString&, int row, int curYb) {
      usage_ = QStringLiteral("%1|%2|%3").arg(cap).arg(row).arg(curYb);
    };
    click_->OrderGrid_CurTop = [this] { return top_; };
    click_->OrderGrid_Place = [this](int top, int height) {
      top_ = top;
      height_ = height;
    };
    click_->ChtSp_Change = [this](int i, int c, int r) { changes_ << QStringLiteral("%1,%2,%3").arg(i).arg(c).arg(r); };
    for (int p = 4; p <= 8; ++p) sp_[size_t(p)]->SetOperationMode(1);
    Medi("A1", 12, 0, 0, 100);   // oral drug
    Save_Medi();
    Medi("E1", 13, 0, 4, 100);   // external
    Save_Medi();
    Medi("I1", 16, 0, 5, 100);   // injection
    Save_Medi();
    Medi("P5", 12, 31, 0, 100);  // a special-order item
    Rec_Medi.br[4] = 5;
    Save_Medi();
    Dis("J00", QStringLiteral("급성 비인두염"));  // the diagnosis the lists hand over
  }
  void TearDown() override {
    click_.reset();
    RoutineData::TearDown();
  }
  void Click(int p, int c, int r) { click_->ChtSp_Click(p, c, r); }
  void Right(int p, int c, int r) { click_->ChtSp_RightClick(p, 1, c, r); }
  Spread& P(int p) { return *sp_[size_t(p)]; }
  // A pick-list row: code, group, name.
  void Pick(int p, int r, const QString& code, const QString& gp, const QString& nm) {
    P(p).SetText(r, 1, code);
    P(p).SetText(r, 2, gp);
    P(p).SetText(r, 3, nm);
  }
  // A past-chart row: kind, code, name, dose, days, usage, switch.
  void Past(int r, const QString& kind, const QString& code = QString(), const QString& name = QString(),
            const QString& dos = QString(), const QString& day = QString(), const QString& yb = QString(),
            const QString& sw = QString()) {
    Spread& g = P(ChtGrid::PastChart);
    g.SetText(r, 4, kind);
    g.SetText(r, 1, code);
    g.SetText(r, 5, name);
    g.SetText(r, 6, dos);
    g.SetText(r, 7, day);
    g.SetText(r, 8, yb);
    g.SetText(r, 9, sw);
  }
  // A visit of A1, E1, I1 and a text line, then the next visit.
  void Visit() {
    Past(1, "B", "(2008-01-10)");
    Past(2, "D", "x", QStringLiteral("기침 3일"));
    Past(3, "E", "A1", "", "2", "3", "TID", "V");
    Past(4, "E", "E1", "", "1", "1", "");
    Past(5, "E", "I1", "", "1", "1", "");
    Past(6, "E", "ZZ9", "", "1", "1", "");
    Past(7, "B", "(2008-01-05)");
    Past(8, "E", "A1", "", "9", "9", "");
  }
  QStringList Codes() {
    QStringList out;
    for (int r = 2; r <= Order_LastUsed(O()); ++r) out << (O(r, 1).isEmpty() ? O(r, 2) : O(r, 1));
    return out;
  }

  std::unique_ptr<OrderClick> click_;
  int tab1_ = 0, tab3_ = 0, focus_ = -1, top_ = 4140, height_ = 4215;
  QString usage_;
  QStringList changes_;
};

TEST(OrderClickRules, UsageRepeatConditionAndMarkers) {
  struct U {
    int b1, b2, b3;
    bool takes;
  } const usage[] = {{12, 0, 0, true}, {12, 20, 0, false}, {13, 30, 0, true}, {0, 30, 3, true}, {0, 30, 5, false},
                     {1, 0, 4, true},  {4, 0, 3, false}};
  for (const U& u : usage) EXPECT_EQ(Line_TakesUsage(u.b1, u.b2, u.b3), u.takes) << u.b1 << ' ' << u.b2 << ' ' << u.b3;

  // K by class: oral 12, external 13, injection 16, ward 5
  const int kinds[8][4] = {{1, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {1, 1, 0, 0},
                           {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}};
  const int b1s[4] = {12, 13, 16, 5};
  for (int k = 0; k < 8; ++k)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Repeat_Takes(k, b1s[j], 0), kinds[k][j] == 1) << k << ' ' << b1s[j];
  EXPECT_TRUE(Repeat_Takes(1, 0, 3));
  EXPECT_TRUE(Repeat_Takes(9, 99, 0));
  const int menu[10] = {0, 1, 7, 2, 3, 6, 4, 5, -1, -1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Repeat_MenuKind(i), menu[i]);

  Setup_Ary.Clear();
  EXPECT_EQ(Marker_Cycle("A1"), "A1+");
  EXPECT_EQ(Marker_Cycle("A1+"), "A1-");
  EXPECT_EQ(Marker_Cycle("A1-"), "A1*");
  EXPECT_EQ(Marker_Cycle("A1*"), "A1");

  Spread wide(10, 3);
  for (int r = 1; r <= 5; ++r) wide.SetText(r, 1, "2008-01-0" + QString::number(r));
  wide.SetText(6, 1, "-  -");
  EXPECT_EQ(WideLab_Row(wide, "1"), 4);
  EXPECT_EQ(WideLab_Row(wide, "2"), 5);
}

TEST_F(OrderClick_, UsageDialogAndHeaderSwitches) {
  O().SetText(2, 1, "A1");
  O().SetText(2, 2, QStringLiteral("아스피린"));
  O().SetText(2, OrdCol::Br1, "12");
  Click(ChtGrid::Order, 5, 2);
  EXPECT_EQ(usage_, QStringLiteral("아스피린|2|1"));
  usage_.clear();
  O().SetText(2, 5, "TID");
  Click(ChtGrid::Order, 5, 2);
  EXPECT_TRUE(usage_.isEmpty());

  Setup_Ary(135) = "1";
  Click(ChtGrid::Order, 5, 0);
  EXPECT_EQ(usage_, QStringLiteral("전체용법|0|1"));
  EXPECT_EQ(top_, 720);
  EXPECT_EQ(height_, 7635);
  Click(ChtGrid::Order, 3, 0);
  EXPECT_EQ(top_, 4140);
  Setup_Ary(208) = "YES";
  Click(ChtGrid::Order, 3, 0);
  EXPECT_EQ(top_, 4140);

  Click(ChtGrid::Order, 1, 0);
  EXPECT_EQ(tab3_, 4);
  Click(ChtGrid::Order, 1, 0);
  EXPECT_EQ(tab3_, 0);
  Click(ChtGrid::Dis, 1, 0);
  EXPECT_EQ(tab3_, 3);

  // edit mode of the pick lists; the routine list comes back by setting 421
  Pick(6, 1, "A1", "G", "x");
  Click(ChtGrid::PickMedi, 1, 0);
  EXPECT_EQ(P(6).OperationMode(), 0);
  Click(ChtGrid::PickMedi, 2, 1);  // in edit mode nothing is taken
  EXPECT_TRUE(O(2, 1) == "A1" && O(3, 1).isEmpty());
  Click(ChtGrid::PickMedi, 1, 0);
  EXPECT_EQ(P(6).OperationMode(), 1);
  EXPECT_TRUE(P(6).GetText(1, 1).isEmpty());  // reloaded from the (empty) table
  Click(ChtGrid::Routines, 1, 0);
  EXPECT_EQ(P(8).OperationMode(), 0);
  Setup_Ary(421) = "YES";
  Click(ChtGrid::Routines, 1, 0);
  EXPECT_EQ(P(8).OperationMode(), 3);
}

TEST_F(OrderClick_, PickListsTakeRowsOver) {
  // fees: the first goes to row 2, no duplicate check; an index row jumps
  Pick(6, 1, "SEC", "*", "");
  Pick(6, 2, "A1", "G", "a");
  Pick(6, 3, "E1", "SEC", "e");
  Click(ChtGrid::PickMedi, 2, 2);
  Click(ChtGrid::PickMedi, 3, 2);
  EXPECT_EQ(Codes(), QStringList({"A1", "A1"}));
  EXPECT_TRUE(O(1, 1).isEmpty());
  EXPECT_EQ(O(2, OrdCol::Br1), "12");
  EXPECT_EQ(recalcs_, 2);
  Click(ChtGrid::PickMedi, 2, 1);
  EXPECT_EQ(Codes().size(), 2);
  EXPECT_EQ(P(6).ActiveRow(), 3);

  // diagnoses: a duplicate writes nothing but shows page 0; twelve entered takes no more
  Pick(5, 1, "J00", "G", "");
  tab1_ = 2;
  Click(ChtGrid::PickDis, 2, 1);
  Click(ChtGrid::PickDis, 2, 1);
  EXPECT_EQ(D(1, 1), "J00");
  EXPECT_TRUE(D(2, 1).isEmpty());
  EXPECT_EQ(tab1_, 0);
  EXPECT_EQ(focus_, ChtGrid::Dis);
  for (int r = 2; r <= 12; ++r) D().SetText(r, 1, "X" + QString::number(r));
  Pick(5, 2, "J01", "G", "");
  Click(ChtGrid::PickDis, 2, 2);
  for (int r = 1; r <= 12; ++r) EXPECT_NE(D(r, 1), "J01");

  // symptom phrases: the group by column 2, one phrase by column 3
  Pick(7, 1, "p1", "G1", QStringLiteral("하나"));
  Pick(7, 2, "p2", "G1", QStringLiteral("둘"));
  Pick(7, 3, "p3", "G1", QStringLiteral("셋"));
  Pick(7, 4, "p4", "G2", QStringLiteral("넷"));
  Click(ChtGrid::PickPre, 2, 1);
  Click(ChtGrid::PickPre, 3, 4);
  EXPECT_EQ(Codes(), QStringList({"A1", "A1", QStringLiteral("하나"), QStringLiteral("둘"), QStringLiteral("셋"),
                                  QStringLiteral("넷")}));

  // past-history phrases go to the symptom grid and are stored at once
  Pick(4, 1, "h1", "H", QStringLiteral("고혈압"));
  tab1_ = 0;
  P(1).SetText(1, 1, QStringLiteral("있던 줄"));
  Click(ChtGrid::PickPast, 3, 1);
  EXPECT_EQ(P(1).GetText(2, 1), QStringLiteral("고혈압"));
  EXPECT_EQ(changes_, QStringList({"1,1,2"}));
  Setup_Ary(430) = "YES";
  P(1).SetText(5, 1, "later");
  P(1).SetActiveCell(3, 1);
  Click(ChtGrid::PickPast, 3, 1);
  EXPECT_EQ(P(1).GetText(3, 1), QStringLiteral("고혈압"));
}

TEST_F(OrderClick_, RoutineListAndWorkLines) {
  Routine("R1", QStringLiteral("감기약"), "G");
  P(8).SetText(1, RouCol::Key, "r1");
  Click(ChtGrid::Routines, 3, 1);
  EXPECT_EQ(P(9).GetText(1, WorkCol::Kind).trimmed().toUpper(), "PRE");

  Spread& w = P(9);
  w.Reset();
  const char* line[7] = {"A1", "감기 약", "2", "5", "BID", "1", "Slip"};
  for (int c = 0; c < 7; ++c) w.SetText(1, c + 1, QString::fromUtf8(line[c]));
  w.SetText(2, 1, "J00");
  w.SetText(2, 7, "Dis");
  w.SetText(3, 2, QStringLiteral("문구"));
  w.SetText(3, 7, "Pre");
  Click(ChtGrid::RoutineWork, 2, 1);
  EXPECT_EQ(O(2, 1), "A1");
  EXPECT_EQ(O(2, 2), QStringLiteral("감기 약"));
  EXPECT_EQ(O(2, 3), "2");
  EXPECT_EQ(O(2, 4), "5");
  EXPECT_EQ(O(2, 5), "BID");
  Setup_Ary(198) = "YES";
  Click(ChtGrid::RoutineWork, 2, 1);
  EXPECT_EQ(O(3, 2), "A1 name5");  // the fee master's name
  Click(ChtGrid::RoutineWork, 1, 3);
  EXPECT_EQ(O(4, 2), QStringLiteral("문구"));
  Click(ChtGrid::RoutineWork, 1, 2);
  EXPECT_EQ(D(1, 1), "J00");
  EXPECT_EQ(focus_, ChtGrid::Order);
}

TEST_F(OrderClick_, RepeatOfAPastVisitByCondition) {
  Visit();
  Setup_Ary(134) = "1";
  Click(ChtGrid::PastChart, 1, 1);
  // only the oral line and the text; the unknown ZZ9 and the next visit are not copied
  EXPECT_EQ(Codes(), QStringList({QStringLiteral("기침 3일"), "A1"}));
  EXPECT_EQ(O(3, 3), "2");
  EXPECT_EQ(O(3, 4), "3");
  EXPECT_EQ(O(3, 5), "TID");
  EXPECT_EQ(O(3, 6), "1");
  EXPECT_EQ(O(3, OrdCol::Price1), "500");  // today's slot 5
  EXPECT_EQ(O().ActiveRow(), 4);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Day);

  // the menu's "외용" whatever 134 says; the next plain click uses 134 again
  O().Reset();
  Setup_Ary(133) = "1";
  click_->Repeat_Row = 1;
  click_->mnu_J4_Click(2);
  EXPECT_EQ(Codes(), QStringList({"E1"}));
  EXPECT_FALSE(click_->Repeat_ByMenu);
  EXPECT_EQ(click_->Repeat_Row, 0);
  click_->mnu_J4_Click(9);  // cancel repeats nothing
  EXPECT_EQ(Codes(), QStringList({"E1"}));
  Click(ChtGrid::PastChart, 1, 1);
  EXPECT_EQ(Codes(), QStringList({"E1", "A1"}));
}

TEST_F(OrderClick_, RepeatedLinesCodesMarkersAndPaymentKind) {
  Past(1, "B", "(2008-01-10)");
  Past(2, "E", "A1+", "", "1", "1", "");
  Past(3, "E", "P5", "", "1", "1", "");
  Past(4, "E", "**R1", QStringLiteral("루틴"), "1", "2", "");
  Past(5, "E", "ZZ9", "", "1", "1", "");
  Click(ChtGrid::PastChart, 1, 1);
  EXPECT_EQ(Codes(), QStringList({"A1+", "P5*", "**R1"}));
  EXPECT_EQ(O(4, 2), QStringLiteral("루틴"));
  // the record's Br4 5 is kept in column 34; column 13 holds the payment kind
  EXPECT_EQ(O(3, OrdCol::Br4), "5");
  EXPECT_EQ(O(3, OrdCol::PayKind), QString::number(Medi_PayKind(12, 5, 500, 0)));
  EXPECT_NE(O(3, OrdCol::PayKind), "5");

  O().Reset();
  Setup_Ary(151) = "1";
  Setup_Ary(152) = "2";
  Click(ChtGrid::PastChart, 1, 1);
  EXPECT_EQ(O(2, 1), "A1");

  // a full grid takes nothing
  O().Reset();
  O().SetText(O().MaxRows(), 2, "last");
  Click(ChtGrid::PastChart, 1, 1);
  EXPECT_EQ(Codes().size(), O().MaxRows() - 1);
  EXPECT_TRUE(O(2, 1).isEmpty());
}

TEST_F(OrderClick_, ARepeatedLineWithoutAPriceKeepsItsMark) {
  Medi("LATE", 12, 0, 0, 100);
  for (int s = 1; s <= 5; ++s) Rec_Medi.jk[s] = "20090101";
  Save_Medi();
  Setup_Ary(376) = "YES";  // lines coloured by class
  Past(1, "B", "(2008-01-10)");
  Past(2, "E", "A1", "", "1", "1", "");
  Past(3, "E", "LATE", "", "1", "1", "");
  Click(ChtGrid::PastChart, 1, 1);
  EXPECT_EQ(Codes(), QStringList({"A1", "LATE"}));
  EXPECT_NE(Fore(O(), 2, OrdCol::Code), kAttentionColor);
  EXPECT_EQ(O(3, OrdCol::Price1), "0");
  EXPECT_EQ(Fore(O(), 3, OrdCol::Code), kAttentionColor);
}

TEST_F(OrderClick_, SinglePastLinesAndPictureRows) {
  Visit();
  P(10).SetText(9, 4, "A");
  P(10).SetText(9, 1, "J00");
  Click(ChtGrid::PastChart, 1, 9);
  Click(ChtGrid::PastChart, 1, 9);
  EXPECT_EQ(D(1, 1), "J00");
  EXPECT_TRUE(D(2, 1).isEmpty());

  Setup_Ary(134) = "7";  // the condition does not apply to one line
  Setup_Ary(235) = "YES";
  P(10).SetText(3, 5, QStringLiteral("예전 이름"));
  Click(ChtGrid::PastChart, 2, 3);
  EXPECT_EQ(O(2, 1), "A1");
  EXPECT_EQ(O(2, 2), QStringLiteral("예전 이름"));
  EXPECT_EQ(O(2, 4), "3");
  Click(ChtGrid::PastChart, 2, 2);
  EXPECT_EQ(O(3, 2), QStringLiteral("기침 3일"));
  Click(ChtGrid::PastChart, 2, 6);  // unknown code: nothing stays
  EXPECT_TRUE(O(4, 1).isEmpty());

  // picture rows without setting 254: column 5 toggles the height and the mark
  Spread& g = P(10);
  g.SetText(20, 4, "C");
  g.SetText(20, 1, "pic");
  g.SetRowHeight(20, 11.9);
  Click(ChtGrid::PastChart, 5, 20);
  EXPECT_EQ(g.RowHeight(20), 120);
  EXPECT_EQ(g.Format(20, 1).backColor, VbColor(kPastMarkColor));
  Click(ChtGrid::PastChart, 5, 20);
  EXPECT_NEAR(g.RowHeight(20), 11.9, 0.01);
  EXPECT_NE(g.Format(20, 1).backColor, VbColor(kPastMarkColor));
  Click(ChtGrid::PastChart, 1, 20);
  EXPECT_EQ(g.Format(20, 1).backColor, VbColor(kPastMarkColor));

  QString memo;
  click_->Memo_Show = [&](const QString& code, const QString& date) { memo = code + "|" + date; };
  g.SetText(21, 4, "F");
  g.SetText(21, 1, QString(20, QLatin1Char(' ')) + "M01");
  g.SetText(21, 3, "20080110");
  Click(ChtGrid::PastChart, 1, 21);
  EXPECT_EQ(memo, "M01|20080110");
}

TEST_F(OrderClick_, PictureRowsShowTheirPictureInTheCell) {
  QImage img(6, 3, QImage::Format_RGB32);
  img.fill(Qt::blue);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(img.save(&buf, "PNG"));
  root_.WriteFile("c:\\qel\\pic\\x1.png", png);
  root_.WriteFile("c:\\qel\\pic\\bad.png", "not a picture");
  Setup_Ary(254) = "YES";
  Spread& g = P(10);
  g.SetText(20, 4, "C");
  g.SetText(20, 1, "pic");
  g.SetText(20, 9, "c:\\qel\\pic\\x1.png ^ 사진 메모");
  g.SetRowHeight(20, 11.9);
  Click(ChtGrid::PastChart, 5, 20);
  CellFormat f = g.Format(20, 5);
  EXPECT_EQ(f.type, CellType::Picture);
  EXPECT_EQ(f.picture.size(), QSize(6, 3));
  EXPECT_TRUE(f.pictCenter && f.pictMaintainScale && f.pictStretch);
  EXPECT_EQ(g.RowHeight(20), 120);
  EXPECT_EQ(g.Format(20, 1).backColor, VbColor(kPastMarkColor));
  // a second click folds it back to its memo text
  Click(ChtGrid::PastChart, 5, 20);
  f = g.Format(20, 5);
  EXPECT_EQ(f.type, CellType::Edit);
  EXPECT_TRUE(f.picture.isNull());
  EXPECT_EQ(g.GetText(20, 5), QStringLiteral("사진 메모"));
  EXPECT_NEAR(g.RowHeight(20), 11.9, 0.01);
  // a file that is no picture leaves the cell without one
  g.SetText(21, 4, "C");
  g.SetText(21, 1, "pic");
  g.SetText(21, 9, "c:\\qel\\pic\\bad.png^x");
  Click(ChtGrid::PastChart, 5, 21);
  EXPECT_TRUE(g.Format(21, 5).picture.isNull());
  EXPECT_FALSE(PictureCell_Load(g, 21, 5, "c:\\qel\\pic\\none.png"));

  // a picture moved to an older numbered folder: pic2, pic1, then pic are searched
  Setup_Ary(40) = "c:\\qel\\pic3";
  root_.WriteFile("c:\\qel\\pic3\\old.png", png);  // the folder named itself is not searched
  root_.WriteFile("c:\\qel\\pic1\\old.png", png);
  if (g.MaxCols() < 10) g.SetMaxCols(10);  // the window's list has the file-name column
  g.SetText(18, 4, "C");
  g.SetText(18, 1, "pic");
  g.SetText(18, 9, "c:\\qel\\gone\\old.png^옛 사진");
  g.SetText(18, 10, "old.png");
  g.SetRowHeight(18, 11.9);
  Click(ChtGrid::PastChart, 5, 18);
  EXPECT_EQ(g.Format(18, 5).type, CellType::Picture);
  EXPECT_EQ(g.Format(18, 5).picture.size(), QSize(6, 3));
  EXPECT_EQ(g.RowHeight(18), 120);
  EXPECT_EQ(g.Format(18, 1).backColor, VbColor(kPastMarkColor));
  struct {
    const char* folder;
    const char* file;
    bool found;
  } cases[] = {{"c:\\qel\\pic3", "x1.png", true},   // in c:\qel\pic, the last one tried
               {"c:\\qel\\pic3", "none.png", false}, {"c:\\qel\\pic", "x1.png", false},  // no final digit
               {"c:\\qel\\pic3", "", false},         {"", "x1.png", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.folder << " " << c.file);
    EXPECT_EQ(ChtSp_Picture_Put(g, 5, 19, c.folder, c.file, false), c.found);
  }
  EXPECT_EQ(g.Format(19, 5).type, CellType::Edit);  // not formatted: the cell keeps its type
  EXPECT_FALSE(g.Format(19, 5).picture.isNull());
}

TEST_F(OrderClick_, Setting323GridLines) {
  Spread& o = O();
  struct {
    const char* s323;
    bool applied, horiz, vert;
  } cases[] = {{"0", true, true, true}, {"1 가로", true, true, false}, {"2", true, false, true},
               {"3", true, false, false}, {"", false, false, false},  {"4", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s323);
    o.SetGridShowHoriz(false);
    o.SetGridShowVert(false);
    EXPECT_EQ(Grid_LinesSet(o, QString::fromUtf8(c.s323)), c.applied);
    EXPECT_EQ(o.GridShowHoriz(), c.horiz);
    EXPECT_EQ(o.GridShowVert(), c.vert);
  }
}

TEST_F(OrderClick_, RightClicks) {
  D().SetText(1, 1, "A");
  D().SetText(2, 1, "B");
  D().SetText(3, 1, "C");
  Right(ChtGrid::Dis, 1, 3);
  EXPECT_EQ(QStringList({D(1, 1), D(2, 1), D(3, 1)}), QStringList({"C", "A", "B"}));
  Right(ChtGrid::Dis, 1, 4);
  Right(ChtGrid::Dis, 1, 1);
  EXPECT_EQ(QStringList({D(1, 1), D(2, 1), D(3, 1)}), QStringList({"C", "A", "B"}));

  O().SetText(2, 1, "A1");
  O().SetText(2, 2, "name");
  O().SetText(2, 3, "2");
  O().SetActiveCell(2, 1);
  QStringList seen;
  for (int k = 0; k < 4; ++k) {
    Right(ChtGrid::Order, 1, 2);
    seen << O(2, 1);
  }
  EXPECT_EQ(seen, QStringList({"A1+", "A1-", "A1*", "A1"}));
  Right(ChtGrid::Order, 3, 2);
  EXPECT_EQ(O(2, 3), "3");
  Right(ChtGrid::Order, 4, 2);
  EXPECT_TRUE(O(2, 4).isEmpty());

  O().SetText(2, OrdCol::Br1, "12");
  O().SetText(2, 5, "TID");
  Right(ChtGrid::Order, 5, 2);
  EXPECT_EQ(usage_, "name|2|1");
  usage_.clear();
  O().SetText(2, OrdCol::Br1, "4");
  O().SetText(2, OrdCol::PayKind, "2");
  Right(ChtGrid::Order, 5, 2);
  EXPECT_TRUE(usage_.isEmpty());
  O().SetText(2, OrdCol::PayKind, "1");
  Right(ChtGrid::Order, 5, 2);
  EXPECT_EQ(usage_, "name|2|0");

  // a routine after the used rows, applied there
  Routine("R1", QStringLiteral("감기약"), "G");
  P(8).SetText(1, RouCol::Key, "R1");
  P(8).SetText(1, RouCol::Name, QStringLiteral("감기약"));
  O().SetText(3, 2, "x");
  O().SetText(4, 2, "y");
  Right(ChtGrid::Routines, 1, 1);
  // row 5 became the routine's line, and the Enter took its diagnosis over
  EXPECT_EQ(O(5, 1), "**R1");
  EXPECT_EQ(O(5, 2), QStringLiteral("감기약"));
  EXPECT_EQ(D(4, 1), "J00");
  EXPECT_EQ(focus_, ChtGrid::Order);

  // past chart: the repeat menu on a header's column 5; no marked pictures only moves the focus
  bool menu = false;
  click_->RepeatMenu_Show = [&] { menu = true; };
  Visit();
  Right(ChtGrid::PastChart, 5, 1);
  EXPECT_TRUE(menu);
  EXPECT_EQ(click_->Repeat_Row, 1);
  QString viewer = "none";
  click_->Viewer_Show = [&](const QString& p) { viewer = p; };
  Right(ChtGrid::PastChart, 1, 3);
  EXPECT_EQ(viewer, "none");
  EXPECT_EQ(focus_, ChtGrid::PastChart);
  Spread& g = P(10);
  g.SetText(3, 9, "c:\\pic\\a.jpg^cap");
  g.SetRow(3);
  g.SetCol(1);
  g.SetBackColor(VbColor(kPastMarkColor));
  Right(ChtGrid::PastChart, 1, 4);
  EXPECT_EQ(viewer, "c:\\pic\\a.jpg^");
  EXPECT_NE(g.Format(3, 1).backColor, VbColor(kPastMarkColor));
}

}  // namespace
}  // namespace qel
