// The chart's exam grids on the demo clinic: the copies into the entry grid and the wide view by
// settings 206 and 287, edits stored at once with the weight looked up again, the title click, the
// reservation list's double click and the laboratory panel's buttons.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/open_patient.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class ExamViews : public ChartTest {
 protected:
  frmchart& Start(const std::vector<std::pair<int, QString>>& settings) {
    DurInstalled(true);
    Settings(settings);
    frmchart& w = Open();
    Clear_Person();
    Rec_Person.code = "100";
    Rec_Person.Nm = "홍길동";
    Rec_Person.Id = "1801013234567";
    Rec_Person.gb[1] = 1;
    EXPECT_EQ(Save_Data(17, "100", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    auto db = Database::Open(Db_LabEtc + ".mdb", Database::ReadWrite);
    EXPECT_TRUE(db);
    for (const auto& [key, sw, no, v1, v2] : std::vector<std::tuple<QString, QString, QString, QString, QString>>{
             {"20261201100^기^01", "기", "01", "90", "12.5"},
             {"20261201100^좌01", "좌", "01", "1.0", ""},
             {"20261201100^우02", "우", "02", "0.8", ""}})
      EXPECT_TRUE(db->Exec("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1, nm2) VALUES (?, '100', '20261201', "
                           "'홍길동', ?, ?, ?, ?)",
                           {key, sw, no, v1, v2}));
    return w;
  }
  void OpenVisit(frmchart& w, const QString& code) {
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(code);
    w.ChtMask_KeyDown(0, vbKeyReturn);
  }
  int Stored(const QString& where) {
    auto db = Database::Open(Db_LabEtc + ".mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT COUNT(*) FROM labetc WHERE " + where).toInt() : -1;
  }
};

TEST_F(ExamViews, TheViewsCopyThePatientGridsAndStoreEveryEdit) {
  frmchart& w = Start({{206, "1.좌우검사 항상보기"}, {287, "2.기초검사 크게보기"}, {155, "1.체중별 적용"},
                       {51, "키"}, {52, "체중"}, {171, "시력"}});
  OpenVisit(w, "100");
  const QString today = w.ChtMask[1]->Text();
  ASSERT_EQ(today.size(), 8);
  // the entry grid holds the eye pairs: the stored one, then today's
  Spread& small = *w.LabEtcSp;
  EXPECT_EQ(small.GetText(1, 2), "좌");
  EXPECT_EQ(small.GetText(1, 3), "1.0");
  EXPECT_EQ(small.Format(1, 5).backColor, 33023u);
  EXPECT_EQ(small.GetText(4, 23), today + "100^우02");
  EXPECT_EQ(small.ActiveRow(), 3);  // the first row of today's pair
  EXPECT_FALSE(w.LabEtcSpView->isHidden());
  // the wide view holds the measurements but shows only when both settings name the same kind
  Spread& wide = *w.SpWideLabetc;
  EXPECT_EQ(wide.GetText(1, 3), "90");
  EXPECT_EQ(wide.GetText(2, 23), today + "100^기^01");
  EXPECT_EQ(wide.ActiveRow(), 2);
  EXPECT_TRUE(w.SpWideLabetcView->isHidden());
  EXPECT_FLOAT_EQ(Cur_Weight, 12.5f);

  // a value typed into today's eye row is stored at once
  small.SetText(3, 3, "1.2");
  emit small.Change(3, 3);
  EXPECT_EQ(Stored("key = '" + today + "100^좌01' AND nm1 = '1.2'"), 1);
  // a weight typed into the measurements is stored and becomes the patient's weight
  Spread& basic = *w.PersonSpread[2];
  basic.SetText(2, 4, "14");
  emit basic.Change(4, 2);
  EXPECT_EQ(Stored("key = '" + today + "100^기^01' AND nm2 = '14'"), 1);
  EXPECT_FLOAT_EQ(Cur_Weight, 14.0f);
  // a click on a title puts the entry grid away
  emit small.Click(3, 0);
  EXPECT_TRUE(w.LabEtcSpView->isHidden());
}

TEST_F(ExamViews, SameKindShowsTheWideViewInPlaceOfTheEntryGrid) {
  frmchart& w = Start({{206, "2.기초검사 항상보기"}, {287, "2.기초검사 크게보기"}});
  OpenVisit(w, "100");
  EXPECT_TRUE(w.LabEtcSpView->isHidden());
  EXPECT_FALSE(w.SpWideLabetcView->isHidden());
  EXPECT_EQ(w.LabEtcSp->GetText(1, 3), "90");
  // Enter on the side column of the eye grid completes the pair below
  Spread& eye = *w.PersonSpread[3];
  eye.SetText(6, 1, "2026-12-02");
  eye.SetText(6, 2, "좌");
  eye.SetActiveCell(6, 2);
  int key = vbKeyReturn;
  emit eye.KeyDown(key, 0);
  EXPECT_EQ(eye.GetText(7, 1), "2026-12-02");
  EXPECT_EQ(eye.GetText(7, 2), "우");
}

TEST_F(ExamViews, TheLaboratoryPanelExpandsAndShrinks) {
  frmchart& w = Start({});
  ASSERT_TRUE(w.SSCommand11 && w.SSCommand12);
  EXPECT_EQ(w.SSCommand11->text(), "확장");
  w.SSCommand11->click();
  EXPECT_EQ(w.SSCommand11->text(), "축소");
  EXPECT_EQ(w.Twips(w.HotPanel[2]).width(), 15225);
  w.SSCommand11->click();
  EXPECT_EQ(w.SSCommand11->text(), "확장");
  EXPECT_EQ(w.Twips(w.HotPanel[2]).width(), 5985);
  w.HotPanel[2]->show();
  w.SSCommand12->click();
  EXPECT_TRUE(w.HotPanel[2]->isHidden());
}

TEST_F(ExamViews, AReservationDoubleClickOpensThePatient) {
  frmchart& w = Start({});
  w.PersonSpread[0]->SetText(1, 1, "홍길동");
  w.PersonSpread[0]->SetText(1, 6, "100");
  emit w.PersonSpread[0]->DblClick(1, 1);
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.ChtMask[0]->Text(), "100");
}

// Typed into the wide view as the doctor types: a head circumference of letters is refused naming
// its column and stored nowhere; a stored row's date moved onto today's stored row is refused and
// shows its own date again.
TEST_F(ExamViews, TypedMeasuresMustBeNumbersAndAMoveNeverOverwritesARecord) {
  frmchart& w = Start({{206, "2.기초검사 항상보기"}, {287, "2.기초검사 크게보기"}, {51, "키"}, {52, "체중"}, {53, "두위"}});
  w.resize(1400, 1000);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  OpenVisit(w, "100");
  const QString today = w.ChtMask[1]->Text();
  SpreadView* v = w.SpWideLabetcView;
  ASSERT_FALSE(v->isHidden());
  Spread& g = *w.SpWideLabetc;
  ASSERT_EQ(g.GetText(2, 23), today + "100^기^01");
  auto cell = [&](int row, int col, const QString& text) {
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->CellRect(row, col).center());
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  cell(2, 5, "abc");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("두위"))) << script_->Messages()[0].toStdString();
  EXPECT_EQ(Stored("nm3 = 'abc'"), 0);
  EXPECT_EQ(Stored("key = '" + today + "100^기^01'"), 0);
  EXPECT_EQ(g.GetText(2, 5), "abc");  // the typing stays for the doctor to mend
  cell(2, 5, "45.5");
  EXPECT_EQ(Stored("key = '" + today + "100^기^01' AND nm3 = '45.5'"), 1);
  // the stored row of 2026-12-01 moved onto today's stored 01
  const QString shown = today.left(4) + "-" + today.mid(4, 2) + "-" + today.mid(6, 2);
  cell(1, 1, shown);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].contains(shown)) << script_->Messages()[1].toStdString();
  EXPECT_EQ(g.GetText(1, 1), "2026-12-01");
  EXPECT_EQ(Stored("key = '20261201100^기^01' AND nm1 = '90'"), 1);
  EXPECT_EQ(Stored("key = '" + today + "100^기^01' AND nm3 = '45.5' AND nm1 = ''"), 1);
}

}  // namespace
}  // namespace qel::test
