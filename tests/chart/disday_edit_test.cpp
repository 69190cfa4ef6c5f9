// Diagnoses by day on a fixture month: the load with its index, adding over a range, copying a date,
// the row moves, and the save of each date (twelve slots, refused thirteenth, emptied dates, a row
// removed meanwhile), through the window's buttons and dialogs as well.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/choice_dialogs.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "review/disday_edit.h"
#include "services/search_lists.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

class DisDayEdit : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    MakeChart("0701");
    w_ = std::make_unique<Frm_DisDay_Edit>();
    w_->Chart_ym = "0701";
    w_->Chartno_t = "100";
  }
  void TearDown() override {
    w_.reset();
    VisitDbTest::TearDown();
  }
  // One DisDay row of patient 100 (or another) with its codes in slots 1, 2, ...
  void Day(const QString& date, const QStringList& codes, const QString& chart = "100") {
    Clear_DisDay();
    Rec_DisDay.Key = chart + "^01^" + date;
    Rec_DisDay.code = chart;
    Rec_DisDay.YMD = date;
    for (int j = 0; j < codes.size(); ++j) {
      Rec_DisDay.Dx[j + 1].code = codes[j];
      Rec_DisDay.Dx[j + 1].nm = "병 " + codes[j];
      Rec_DisDay.Dx[j + 1].kwa = int16_t(j + 1);
      Rec_DisDay.Dx[j + 1].ro = 1;
      Rec_DisDay.sang[j + 1] = "v" + QString::number(j);
    }
    ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, ChartPath("0701"), 1), 0);
  }
  // The grid's codes of one date, in order.
  QStringList Codes(const QString& date) const {
    QStringList out;
    for (int r = 1; r <= w_->Rows(); ++r)
      if (w_->SpDis->GetText(r, DisDayCol::Date) == date) out << w_->SpDis->GetText(r, DisDayCol::Code);
    return out;
  }
  // The stored codes (12 slots, trailing blanks dropped) and one number column of a date.
  QStringList Stored(const QString& ymd, const QString& field = "code") const {
    auto db = Database::Open(ChartPath("0701"), Database::ReadOnly);
    Query q(*db, "SELECT * FROM DisDay WHERE Key = ?");
    q.Bind(1, "100^01^" + ymd);
    QStringList out;
    if (!q.Next()) return {"<none>"};
    for (int n = 1; n <= 12; ++n) out << q.Value(field + QString::number(n)).toString().trimmed();
    while (!out.isEmpty() && (out.last().isEmpty() || (field != "code" && field != "nm" && out.last() == "0"))) out.removeLast();
    return out;
  }
  std::unique_ptr<Frm_DisDay_Edit> w_;
};

TEST_F(DisDayEdit, LoadShowsEachFilledSlotAndIndexesEveryDate) {
  Day("20070105", {"J00", "K21"});
  Day("20070103", {"", "", ""});  // twelve blank codes: in the index, no grid rows
  Day("20070102", {"I10", "", "E11"});
  Day("20070102", {"X99"}, "101");  // another patient
  w_->Form_Load();
  EXPECT_EQ(w_->Index_Dates(), QStringList({"2007.01.02", "2007.01.03", "2007.01.05"}));
  EXPECT_EQ(w_->Rows(), 4);
  EXPECT_EQ(Codes("2007.01.02"), QStringList({"I10", "E11"}));
  EXPECT_EQ(w_->SpDis->GetText(2, DisDayCol::Sang), "v2");
  EXPECT_EQ(w_->SpDis->GetText(2, DisDayCol::Kwa), "3");
  EXPECT_EQ(w_->SpDis->GetText(2, DisDayCol::Ro), "1");
  EXPECT_EQ(w_->SpDis->GetText(1, DisDayCol::Name), "병 I10");
  // blocks shaded alternately
  EXPECT_EQ(w_->SpDis->Format(2, 1).backColor, Rgb(220, 220, 250));
  EXPECT_EQ(w_->SpDis->Format(3, 5).backColor, Rgb(250, 220, 220));
  w_->SpIdx_Click(3);
  EXPECT_EQ(w_->SpDis->ActiveRow(), 3);
}

// The month's chart file missing, damaged or held past the wait: the window names it and its error
// instead of opening as a patient without diagnoses.
TEST_F(DisDayEdit, UnreadableMonthIsNamedWhenTheWindowOpens) {
  Day("20070105", {"J00"});
  const QString path = w_->Path();
  Db_BusyTimeoutMs = 100;
  for (const char* how : {"held", "damaged", "missing"}) {
    SCOPED_TRACE(how);
    std::unique_ptr<Database> holder;
    if (QString(how) == "missing") ASSERT_TRUE(QFile::remove(Path_Local(path)));
    else holder = Db_MakeUnreadable(path, QString(how) == "damaged");
    script_ = std::make_unique<Dialog_Script>();
    Frm_DisDay_Edit w;
    w.Chart_ym = "0701";
    w.Chartno_t = "100";
    w.show();
    holder.reset();
    EXPECT_EQ(w.Rows(), 0);
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages().first().startsWith(path + " 데이타베이스 확인\n")) << script_->Messages().first().toStdString();
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(DisDayEdit, AddCopyAndMovesEditTheGridByDate) {
  Day("20070102", {"I10", "E11"});
  Day("20070103", {"J00"});
  Day("20070104", {"K21", "M54"});
  Day("20070105", {"A09", "B01", "C01", "D01", "E01"});
  w_->Form_Load();
  // added last in each date of the range, or first as the main diagnosis
  ASSERT_TRUE(w_->Dis_Add("2007.01.02", "2007.01.04", "R05", "기침", false));
  EXPECT_EQ(Codes("2007.01.02"), QStringList({"I10", "E11", "R05"}));
  EXPECT_EQ(Codes("2007.01.03"), QStringList({"J00", "R05"}));
  EXPECT_EQ(Codes("2007.01.04"), QStringList({"K21", "M54", "R05"}));
  EXPECT_EQ(Codes("2007.01.05").size(), 5);
  ASSERT_TRUE(w_->Dis_Add("2007.01.03", "2007.01.05", "R50", "발열", true));
  EXPECT_EQ(Codes("2007.01.05").first(), "R50");
  EXPECT_EQ(Codes("2007.01.03"), QStringList({"R50", "J00", "R05"}));
  // one date of the range already has it: added nowhere
  const int rows = w_->Rows();
  EXPECT_FALSE(w_->Dis_Add("2007.01.04", "2007.01.05", "M54", "요통", false));
  EXPECT_EQ(w_->Rows(), rows);
  EXPECT_EQ(script_->Messages(), QStringList{"중복된 병명이 존재합니다. 확인하세요."});
  // a date of three copied onto one of six leaves exactly the three
  w_->Dis_Copy("2007.01.03", "2007.01.05", "2007.01.05");
  EXPECT_EQ(Codes("2007.01.05"), QStringList({"R50", "J00", "R05"}));
  EXPECT_EQ(Codes("2007.01.02"), QStringList({"I10", "E11", "R05"}));
  // the first row of a date does not move up into the date before
  const QStringList before = Codes("2007.01.03");
  const int first = 4;  // 01.02 has three rows
  ASSERT_EQ(w_->SpDis->GetText(first, DisDayCol::Date), "2007.01.03");
  w_->Row_Up(first);
  EXPECT_EQ(script_->Messages().last(), "같은진료일에서만 이동가능합니다. 확인하십시오!");
  EXPECT_EQ(Codes("2007.01.03"), before);
  EXPECT_EQ(Codes("2007.01.02"), QStringList({"I10", "E11", "R05"}));
  w_->Row_Down(first);
  EXPECT_EQ(Codes("2007.01.03"), QStringList({"J00", "R50", "R05"}));
  w_->Row_ToMain(first + 2);
  EXPECT_EQ(Codes("2007.01.03"), QStringList({"R05", "R50", "J00"}));
  // change and delete over a range
  EXPECT_TRUE(w_->Dis_Change("2007.01.02", "2007.01.03", "R05", "R05.1", "마른기침"));
  EXPECT_EQ(Codes("2007.01.02"), QStringList({"I10", "E11", "R05.1"}));
  EXPECT_EQ(Codes("2007.01.04"), QStringList({"R50", "K21", "M54", "R05"}));
  w_->Dis_Delete("2007.01.01", "2007.01.31", "R50");
  EXPECT_EQ(Codes("2007.01.05"), QStringList({"J00", "R05"}));
}

TEST_F(DisDayEdit, SaveWritesEachDateAloneAndRefusesMoreThanTwelve) {
  Day("20070102", {"I10", "E11"});
  Day("20070103", {"J00", "K21"});
  Day("20070104", {"M54"});
  w_->Form_Load();
  w_->Row_Down(1);                      // 01.02: E11, I10
  w_->Dis_Delete("2007.01.03", "2007.01.03", "J00");
  w_->Dis_Delete("2007.01.03", "2007.01.03", "K21");  // 01.03 emptied
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(w_->Dis_Add("2007.01.04", "2007.01.04", "Z0" + QString::number(i, 16), "z", false));
  // thirteen rows on 01.04: nothing is written
  ASSERT_TRUE(w_->Dis_Add("2007.01.04", "2007.01.04", "Y01", "y", false));
  EXPECT_FALSE(w_->Save());
  EXPECT_TRUE(script_->Messages().last().startsWith("2007.01.04 ")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Stored("20070102"), QStringList({"I10", "E11"}));
  // twelve: every date written in its slots, the emptied date too
  w_->Dis_Delete("2007.01.04", "2007.01.04", "Y01");
  EXPECT_TRUE(w_->Save());
  EXPECT_EQ(script_->Messages().last(), "병명 일괄편집 자료의 저장이 완료되었습니다.");
  EXPECT_EQ(Stored("20070102"), QStringList({"E11", "I10"}));
  EXPECT_EQ(Stored("20070102", "nm"), QStringList({"병 E11", "병 I10"}));
  EXPECT_EQ(Stored("20070102", "kwa"), QStringList({"2", "1"}));
  EXPECT_EQ(Stored("20070102", "sang"), QStringList({"v1", "v0"}));
  EXPECT_EQ(Stored("20070103"), QStringList());
  EXPECT_EQ(Stored("20070103", "kwa"), QStringList());
  EXPECT_EQ(Stored("20070104").size(), 12);
  EXPECT_EQ(Stored("20070104", "ro"), QStringList{"1"});
  // a date whose row another workstation removed meanwhile is not made again; the others are written
  {
    auto db = Database::Open(ChartPath("0701"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM DisDay WHERE Key = '100^01^20070102'"));
  }
  w_->Row_Down(1);
  w_->Dis_Delete("2007.01.04", "2007.01.04", "M54");
  EXPECT_FALSE(w_->Save());
  EXPECT_TRUE(script_->Messages().last().startsWith("2007.01.02 ")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Stored("20070102"), QStringList{"<none>"});
  EXPECT_EQ(Stored("20070104").size(), 11);
}

TEST_F(DisDayEdit, ButtonsOpenTheDialogsWithTheSelectedRow) {
  Day("20070102", {"I10"});
  Day("20070103", {"J00", "K21"});
  Day("20070104", {"M54"});
  Insert_Row("C:\\QEL\\DB\\DIS.mdb", "dis", {{"code", "R05"}, {"nmk", "기침"}, {"nme", "Cough"}});
  Setup_Ary(110) = "YES";
  // an empty grid answers every button but "닫 기"
  w_->Chartno_t = "999";
  w_->Form_Load();
  w_->Button_Dis_Click(7);
  EXPECT_EQ(script_->Messages(), QStringList{"검색된 진료내역이 없습니다. 확인하십시오!"});
  w_->Chartno_t = "100";
  w_->Form_Load();
  // add: "..." searches, the side list marks the right side, 확 인 applies to the range
  w_->SpDis->SetActiveCell(2, 1);
  QStringList opened;
  script_->Modal([&](QWidget* d) {
    opened << d->objectName();
    auto* add = static_cast<Frm_DisDay_Add*>(d);
    EXPECT_EQ(add->windowTitle(), "상병 추가");
    EXPECT_EQ(XrayCall.Title, "상병추가");
    EXPECT_EQ(add->Combo_Dis[0]->currentText(), "2007.01.03");
    add->Button_Dis[0]->click();  // no code yet
    EXPECT_EQ(script_->Messages().last(), "상병코드를 확인하세요.");
    script_->Modal([&](QWidget* s) {
      opened << s->objectName();
      static_cast<frmDisList*>(s)->Search("R05");
      static_cast<frmDisList*>(s)->Choose(1);
    });
    add->Cmd_Dis_Click();
    add->List1_Click(1);
    EXPECT_EQ(add->Text_Dis->text(), "R05+");
    EXPECT_EQ(add->Label_NM->text(), "기침(우측)");
    add->List1_Click(3);
    EXPECT_EQ(add->Text_Dis->text(), "R05*");
    EXPECT_EQ(add->Label_NM->text(), "기침(양측)");
    add->Combo_Dis[0]->setCurrentIndex(2);
    add->Button_Dis[0]->click();  // from after to
    EXPECT_EQ(script_->Messages().last(), "진료일자를 확인하세요.");
    add->Combo_Dis[0]->setCurrentIndex(1);
    add->Combo_Dis[1]->setCurrentIndex(2);
    add->Check_Dis->setChecked(true);
    add->Button_Dis[0]->click();
  });
  w_->Button_Dis_Click(0);
  EXPECT_EQ(opened, QStringList({"Frm_DisDay_Add", "frmDisList"}));
  EXPECT_EQ(Codes("2007.01.03"), QStringList({"R05*", "J00", "K21"}));
  EXPECT_EQ(Codes("2007.01.04"), QStringList({"R05*", "M54"}));
  EXPECT_EQ(w_->SpDis->GetText(2, DisDayCol::Name), "기침(양측)");
  // copy: the target lists hold every other date, first to last
  w_->SpDis->SetActiveCell(1, 1);
  script_->Modal([&](QWidget* d) {
    auto* copy = static_cast<Frm_DisDay_Copy*>(d);
    EXPECT_EQ(copy->Label_sNM->text(), "2007.01.02");
    EXPECT_EQ(copy->Combo_Dis[0]->count(), 2);
    EXPECT_EQ(copy->Combo_Dis[0]->currentText(), "2007.01.03");
    EXPECT_EQ(copy->Combo_Dis[1]->currentText(), "2007.01.04");
    copy->Button_Dis[0]->click();
  });
  w_->Button_Dis_Click(3);
  EXPECT_EQ(Codes("2007.01.03"), QStringList{"I10"});
  EXPECT_EQ(Codes("2007.01.04"), QStringList{"I10"});
  // delete takes the selected row's code over its range
  script_->Modal([&](QWidget* d) {
    auto* del = static_cast<Frm_DisDay_Delete*>(d);
    EXPECT_EQ(del->Text_sDis->text(), "I10");
    del->Combo_Dis[1]->setCurrentIndex(1);
    del->Button_Dis[0]->click();
  });
  w_->Button_Dis_Click(1);
  EXPECT_EQ(Codes("2007.01.02"), QStringList());
  EXPECT_EQ(Codes("2007.01.04"), QStringList{"I10"});
  w_->Button_Dis_Click(7);
  EXPECT_EQ(Stored("20070103"), QStringList());
  EXPECT_EQ(Stored("20070104"), QStringList{"I10"});
}

}  // namespace
}  // namespace qel::test
