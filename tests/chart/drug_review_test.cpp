// The drug review at the visit save: the wrapper over the review client (its medicine table, its
// message, a client that fails), the low-dose list, and the reasons window on fixture databases:
// findings into the grids, the checks of the save, the claim memos it stores and the report.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "chart/frm_dur.h"
#include "chart/visit_details.h"
#include "core/choice_dialogs.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/dur_review.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "services/class_dur.h"
#include "services/drugreview/class_lowdrug.h"
#include "services/drugreview/frm_hiradur.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// The simulator's answers, with what the wrapper handed on and failures on demand.
struct RecordingReview : DurReviewSim {
  // These four point into the fixture, so the counts and copies stay readable there while the
  // client itself belongs to the wrapper. SetUp must set all of them before the first Check or
  // Report, which write through them unasked.
  std::vector<DurMedicine>* medicines;
  std::array<QString, 10>* entries;
  int* checks;
  int* reports;
  // Read at the moment of each call, so a test can switch a failure on or off between two checks
  // without installing another client.
  bool failClear = false, failCheck = false, failReport = false, blankText = false;
  bool Clear() override { return !failClear; }
  void Check(const QString& jumin, const std::vector<DurMedicine>& m, DurResultSet& out) override {
    // Counted before the failure branch, so a failed check still counts as one that reached the
    // client.
    ++*checks;
    *medicines = m;
    // A non-zero code with an empty list plays the failed check; the simulator is not asked, so no
    // finding can slip through.
    if (failCheck) return out.Set(2, {});
    DurReviewSim::Check(jumin, m, out);
    if (!blankText) return;
    // The findings are walked with the cursor, copied, stripped of their text and set back with
    // code 0, so the check still counts as a success.
    std::vector<DurFinding> f;
    out.Rewind();
    while (out.Next()) f.push_back(out.Current());
    for (DurFinding& x : f) x.MessageText.clear();
    out.Set(0, f);
  }
  std::optional<int> Report(const std::vector<DurMedicine>& m, const DurResultSet& r,
                            const std::array<QString, 10>& e) override {
    ++*reports;
    *entries = e;
    if (failReport) return std::nullopt;
    return DurReviewSim::Report(m, r, e);
  }
};

// This is setting 33 of SetUp with _memo.mdb added. The two belong together: Memos() reads this
// path after the window has saved.
const QString kDurMemoDb = "C:\\QEL\\DB\\ASK_memo.mdb";
const QString kLowDrugDb = "C:\\QEL\\DB\\LowDrug.mdb";

class DrugReview : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    // Comes back as entries 1 and 3 of the report in the first-save test.
    Setup_Ary(2) = "12345678";
    Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    Setup_Ary(409) = "*";
    // Switches the report on. With "0" the window only stores, and its save button loses the words
    // about sending.
    Setup_Ary(583) = "1";
    Db_Medi = Setup_Ary(23);
    // A global that outlives each test. A save that goes through leaves -1 here and a refused one
    // leaves it alone, so it has to start from 0.
    NhicCall.Done = 0;
    Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0)));
    auto review = std::make_unique<RecordingReview>();
    review->medicines = &handed_;
    review->entries = &entries_;
    review->checks = &checks_;
    review->reports = &reports_;
    // Taken before the move, because the unique_ptr is empty afterwards. The pointer does not own
    // the client and must not be used once TearDown has replaced it.
    review_ = review.get();
    Dur_SetReview(std::move(review));
    ASSERT_TRUE(AskMemo_CreateDb(kDurMemoDb));
    {
      auto db = Database::Open("C:\\QEL\\DB\\MEDI.mdb", Database::Create);
      // RTRIM makes SQLite ignore trailing spaces when it compares codes, so a padded code still
      // matches.
      ASSERT_TRUE(db->Exec("CREATE TABLE medi (code TEXT COLLATE RTRIM, comp5 TEXT)"));
      auto s = Database::Open("c:\\qel\\sungbun.mdb", Database::Create);
      ASSERT_TRUE(s->Exec("CREATE TABLE sungbun (code TEXT COLLATE RTRIM, Nm TEXT)"));
      auto l = Database::Open(kLowDrugDb, Database::Create);
      ASSERT_TRUE(l->Exec("CREATE TABLE lowdrug (Seq INTEGER, compNm TEXT, sicode TEXT, siname TEXT, sStand TEXT, "
                          "sunit TEXT, sUpper REAL, licode TEXT, liname TEXT, lstand TEXT, lunit TEXT, lUpper REAL, "
                          "apDate TEXT, delDate TEXT)"));
    }
    // The only medicine with a maker. Through Open's orderCode, D300 belongs to order row 4, so
    // the place of a suspended drug in Check's list decides whether a maker is found.
    Insert_Row("C:\\QEL\\DB\\MEDI.mdb", "medi", {{"code", "D300"}, {"comp5", "한국제약"}});
    Insert_Row("c:\\qel\\sungbun.mdb", "sungbun", {{"code", "I100"}, {"Nm", "성분가"}});
    Insert_Row("c:\\qel\\sungbun.mdb", "sungbun", {{"code", "I200"}, {"Nm", "성분나"}});
    Insert_Row("c:\\qel\\sungbun.mdb", "sungbun", {{"code", "I300"}, {"Nm", "성분다"}});
  }
  void TearDown() override {
    w_.reset();
    Dur_SetReview(nullptr);
    // The low-dose list and its reason table are shared by the whole process; left filled, they
    // would carry one test's entries into the next.
    LowDrug_Shared().Clear();
    LowDrug_Shared().Rlt_Clear();
    Data_CloseAll();
    Db_Medi.clear();
  }
  // The upper price of the high-strength partner is derived as 1.5 times up: 1800 gives 2700. Seq
  // is 1 in every row, so it cannot decide which of two entries comes first.
  void Low(const QString& si, const QString& li, const QString& ap, const QString& del, double up = 100) {
    Insert_Row(kLowDrugDb, "lowdrug",
               {{"Seq", 1}, {"compNm", "성분"}, {"sicode", si}, {"siname", "저함량"}, {"sStand", "5"}, {"sunit", "mg"},
                {"sUpper", up}, {"licode", li}, {"liname", "고함량 " + li}, {"lstand", "10"}, {"lunit", "mg"},
                {"lUpper", up * 1.5}, {"apDate", ap}, {"delDate", del}});
  }
  // One medicine a claim code, order rows from 2, ingredient codes I100, I200, ...
  void Check(const QStringList& claims) {
    dur_.Clear();
    dur_.durJuMin = "9001011234567";
    for (int i = 0; i < claims.size(); ++i) {
      const int n = i + 1;
      dur_.InsertMedicine(1, n, "3");
      dur_.InsertMedicine(2, n, claims[i]);
      dur_.InsertMedicine(3, n, "약" + QString::number(n));
      dur_.InsertMedicine(4, n, "I" + QString::number(n) + "00");
      dur_.InsertMedicine(5, n, QString::number(n + 1));
      dur_.InsertMedicine(6, n, "1");
      dur_.InsertMedicine(7, n, "3");
      dur_.InsertMedicine(8, n, "3");
    }
    dur_.Check();
  }
  // The window over the last check, activated (order row r holds own code D<r-1>00, with a suffix).
  Frm_HiraDur& Open(int insClass = 1) {
    // Replaces the window of an earlier Open, so a reference kept from that call dangles from here
    // on.
    w_ = std::make_unique<Frm_HiraDur>();
    w_->Cls_dur = &dur_;
    w_->Visit.chartNo = "100";
    w_->Visit.date = "20261216";
    w_->Visit.name = "홍길동";
    w_->Visit.insClass = insClass;
    // The window has to drop the asterisk before it shows or looks up the code: row 2 answers
    // D100* and the grid is expected to show D100.
    w_->Visit.orderCode = [](int row) { return "D" + QString::number(row - 1) + "00*"; };
    w_->Form_Activate();
    return *w_;
  }
  // Stored reason rows of the visit: "row_i code memo1 memo2 memo3 sorttag sau".
  QStringList Memos() {
    Data_CloseAll();
    auto db = Database::Open(kDurMemoDb, Database::ReadOnly);
    // Selects by chart number alone, without the date, so rows stored for another day of chart 100
    // would be listed too.
    Query q(*db, "SELECT * FROM ask_memo WHERE chartno_t = '100' ORDER BY row_i");
    QStringList out;
    while (q.Next()) {
      QStringList f;
      for (const char* c : {"row_i", "memocode_t", "memo1_t", "memo2_t", "memo3_t", "sorttag", "sau"})
        f << q.Value(QString::fromLatin1(c)).toString().trimmed();
      // Empty fields vanish, so the position in a joined line does not tell the column: a text in
      // memo3 reads the same as one in sau when the fields between are empty.
      f.removeAll(QString());
      out << f.join(' ');
    }
    return out;
  }
  void Memo(int row, const QString& code, const QString& m1, const QString& m2, const QString& m3, const QString& sau) {
    Insert_Row(kDurMemoDb, "ask_memo",
               {{"chartno_t", "100"}, {"ymd_t", "20261216"}, {"row_i", row}, {"memocode_t", code}, {"memo1_t", m1},
                {"memo2_t", m2}, {"memo3_t", m3}, {"sau", sau}});
  }

  Dialog_Script script_;
  TempRoot root_;
  RecordingReview* review_ = nullptr;
  std::vector<DurMedicine> handed_;
  std::array<QString, 10> entries_;
  int checks_ = 0, reports_ = 0;
  // Declared before w_ and therefore destroyed after it, since the window keeps a pointer to this
  // object.
  Class_DUR dur_;
  std::unique_ptr<Frm_HiraDur> w_;
};

TEST_F(DrugReview, TheWrapperHandsOnItsTableAndComposesTheMessage) {
  // no row: no check, nothing changes
  dur_.Clear();
  dur_.Check();
  EXPECT_EQ(checks_, 0);
  EXPECT_FALSE(dur_.isDur || dur_.isShow);
  EXPECT_TRUE(dur_.durMessage().isEmpty());

  // rows 1, 2, 3, then row 2 again; column 9 stays behind
  dur_.Clear();
  // Going back to row 2 after row 3 must leave three rows: the count follows the highest row
  // written, not the last one.
  for (int n : {1, 2, 3, 2})
    for (int c = 1; c <= 9; ++c) dur_.InsertMedicine(c, n, QString("%1-%2").arg(n).arg(c));
  // Overwrites the claim code 2-2 with one the simulator answers with a dose finding. The other
  // two codes bring none, so the flags and the message below come from this row alone, named by
  // its column 3 as 2-3.
  dur_.InsertMedicine(2, 2, "DUR3MAX02");
  dur_.Check();
  EXPECT_EQ(dur_.Rows(), 3);
  ASSERT_EQ(handed_.size(), 3u);
  EXPECT_EQ(handed_[1].claimCode, "DUR3MAX02");
  EXPECT_EQ(handed_[2].lineNo, "3-5");
  for (const DurMedicine& m : handed_) EXPECT_FALSE(m.claimCode.endsWith("-9") || m.name.endsWith("-9"));
  // only a dose finding: shown, no reason
  EXPECT_TRUE(dur_.isShow);
  EXPECT_FALSE(dur_.isDur);
  EXPECT_EQ(dur_.durMessage(), "[최대용량 처방 의약품]\r\n2-3 : 최대용량");

  // a kind met again after another kind gets its heading again
  Check({"DUR1AGE01", "DUR4DAY01", "DUR1AGE02"});
  EXPECT_TRUE(dur_.isDur && dur_.isShow);
  EXPECT_EQ(dur_.durMessage(),
            "[연령금기 처방 의약품]\r\n약1 : 연령금기\r\n\r\n[최대기간 처방 의약품]\r\n약2 : 최대기간\r\n\r\n"
            "[연령금기 처방 의약품]\r\n약3 : 연령금기");
  // findings without a text: the message still ends in no line break
  review_->blankText = true;
  Check({"DUR2STOP1", "DUR5LOW01"});
  EXPECT_FALSE(dur_.durMessage().endsWith('\n') || dur_.durMessage().endsWith('\r'));
  EXPECT_TRUE(dur_.durMessage().startsWith("[급여중지 처방 의약품]"));
}

TEST_F(DrugReview, AClientThatFailsIsToldOnceAndTheSaveGoesOnWithoutFindings) {
  review_->failCheck = true;
  Check({"DUR1AGE01"});
  // Silent this time, although the helper clears the table first: having told the failure is
  // remembered across Clear.
  Check({"DUR1AGE01"});
  EXPECT_TRUE(dur_.Failed());
  EXPECT_FALSE(dur_.isDur || dur_.isShow);
  EXPECT_EQ(script_.Messages().count(), 1);
  EXPECT_TRUE(script_.Messages().value(0).startsWith("의약품 처방/조제 지원시스템(DUR) 점검을 하지 못했습니다."));

  // a failing clear: no check at all, told once by this object
  review_->failCheck = false;
  review_->failClear = true;
  // A fresh object is needed, because dur_ has already told its failure and would add no message.
  // Its Clear fails twice here, yet the count rises only from 1 to 2.
  Class_DUR other;
  other.Clear();
  other.InsertMedicine(2, 1, "DUR1AGE01");
  const int before = checks_;
  other.Check();
  other.Clear();
  EXPECT_EQ(checks_, before);
  EXPECT_TRUE(other.Failed());
  EXPECT_EQ(script_.Messages().count(), 2);

  // a failing report answers -1 with a message
  review_->failClear = false;
  Check({"DUR1AGE01"});
  // A check that gets through takes back the earlier failure, and its age finding gives Report
  // something to send.
  EXPECT_FALSE(dur_.Failed());
  review_->failReport = true;
  EXPECT_EQ(dur_.Report(), -1);
  EXPECT_TRUE(script_.Messages().last().startsWith("처방사유를 의약품 처방/조제 지원시스템(DUR)에 전송하지 못했습니다."));
}

TEST_F(DrugReview, TheLowDoseListFindsTheEntryValidAtTheDate) {
  EXPECT_EQ(LowDrug_Path(), kLowDrugDb);
  Class_LowDrug& l = LowDrug_Shared();
  Data_CloseAll();
  QFile::remove(root_.Local(kLowDrugDb));
  // A missing list file is no error: the read succeeds with zero entries and a search answers 0.
  // The connections are closed before the file is removed, so that no open one keeps serving it.
  ASSERT_TRUE(l.Read());
  EXPECT_EQ(l.Cnt(), 0);
  EXPECT_EQ(l.Search("A11111111", "20261216"), 0);

  auto db = Database::Open(kLowDrugDb, Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE lowdrug (Seq INTEGER, compNm TEXT, sicode TEXT, siname TEXT, sStand TEXT, "
                       "sunit TEXT, sUpper REAL, licode TEXT, liname TEXT, lstand TEXT, lunit TEXT, lUpper REAL, "
                       "apDate TEXT, delDate TEXT)"));
  db.reset();
  // Stored in small letters on purpose. The search below passes small letters with blanks around
  // them, and the entry read back is expected in capitals.
  Low("a11111111", "B1", "20261217", "");           // starts the day after the visit
  Low("A22222222", "B1", "20260101", "20261216");   // deleted on the visit date
  Low("A33333333", "B1", "20260101", "20261217");   // deleted the day after
  Low("A44444444", "B2", "20250101", "", 1500);
  Low("A44444444", "B2", "20260101", "", 1800);    // the later entry of the same partner comes first
  ASSERT_TRUE(l.Read());
  EXPECT_EQ(l.Cnt(), 5);
  // An entry holds from apDate inclusive to delDate exclusive, and an empty delDate leaves it
  // open. A22222222, deleted on 20261216, is found on the 15th but not on the 16th; A33333333,
  // deleted on the 17th, is still found on the 16th.
  struct Case {
    const char* code;
    const char* date;
    bool found;
  } cases[] = {{" a11111111 ", "20261216", false}, {" a11111111 ", "20261217", true}, {"A22222222", "20261216", false},
               {"A22222222", "20261215", true},    {"a33333333", "20261216", true},   {"A99999999", "20261216", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.date);
    const int row = l.Search(c.code, c.date);
    EXPECT_EQ(row > 0, c.found);
    // Rows count from 1 and 0 means not found, so only a positive row may be read.
    if (row > 0) EXPECT_EQ(l.Rec_Text(Class_LowDrug::SiCode, row), QString(c.code).trimmed().toUpper());
  }
  // Both entries of this code are valid on the date; the one with the later apDate wins, whose
  // 1800 gives 2700 for the partner.
  const int row = l.Search("A44444444", "20261216");
  EXPECT_EQ(l.Rec_Text(Class_LowDrug::SUpper, row), "1800");
  EXPECT_EQ(l.Rec_Text(Class_LowDrug::LUpper, row), "2700");
  EXPECT_EQ(l.Rec_Text(Class_LowDrug::SFull, row), "저함량 5mg");
  // Rows just below and just above the list answer an empty text instead of reading out of bounds.
  EXPECT_EQ(l.Rec_Text(Class_LowDrug::SiCode, 0), "");
  EXPECT_EQ(l.Rec_Text(Class_LowDrug::SiCode, l.Cnt() + 1), "");

  // the reason table grows to a row written above its count
  l.SetRec_Rlt_Text(2, 3, "B");
  EXPECT_EQ(l.RLT_Cnt(), 3);
  EXPECT_EQ(l.Rec_Rlt_Text(2, 3), "B");
  EXPECT_EQ(l.Rec_Rlt_Text(2, 4), "");
}

TEST_F(DrugReview, FindingsFillTheGridsByKind) {
  Low("DUR5LOW01", "H0001", "20070101", "", 120);
  // Ended in 2008, long before the visit, and yet expected as the second alternative: that grid
  // also lists entries past their delDate.
  Low("DUR5LOW01", "H0002", "20070101", "20080101", 120);
  // rows: 1 a combination with 2, 3 age, 4 suspended (own code D300: maker), 5 dose, 6 period, 7 low strength
  Check({"DUR0PAIR1", "645100400", "DUR1AGE01", "DUR2STOP1", "DUR3MAX01", "DUR4DAY01", "DUR5LOW01"});
  ASSERT_TRUE(dur_.isDur);
  Frm_HiraDur& w = Open();
  EXPECT_TRUE(w.windowTitle().startsWith("약제 처방(조제) 사유 입력 - 홍길동 "));
  // Combination, age and suspended findings fill grids 0 to 2 and low strength fills grid 3. The
  // dose and period findings get no row in these grids, as they ask for no reason.
  for (int g : {0, 1, 2, 3}) EXPECT_EQ(w.Rows(g), 1) << g;
  // One combination takes one grid row, with both drugs in each cell parted by a line feed.
  EXPECT_EQ(w.Sp[0]->GetText(1, 2), "D100\nD200");
  EXPECT_EQ(w.Sp[0]->GetText(1, 3), "DUR0PAIR1\n645100400");
  EXPECT_EQ(w.Sp[0]->GetText(1, 5), "성분가\n성분나");
  EXPECT_EQ(w.Sp[0]->GetText(1, 6), "병용금기");
  EXPECT_EQ(w.Sp[1]->GetText(1, 6), "12세 미만");
  EXPECT_EQ(w.Sp[2]->GetText(1, 2), "D400");
  EXPECT_EQ(w.Sp[2]->GetText(1, 6), "");  // no maker for D400
  EXPECT_EQ(w.Sp[3]->GetText(1, 5), "120");
  EXPECT_EQ(w.Sp[3]->GetText(1, 6), "2007.01.01");
  EXPECT_EQ(w.Label_Cnt[3]->text(), "저함량 배수처방 의약품 (1건)");
  // the alternatives of the low-strength row
  EXPECT_EQ(w.Sp[4]->MaxRows(), 2);
  EXPECT_EQ(w.Sp[4]->GetText(1, 3), "고함량 H0001 10mg");
  EXPECT_EQ(w.Sp[4]->GetText(2, 6), "2008.01.01");
  // first time: the warning box with the findings, no resend button
  ASSERT_FALSE(script_.Shown().empty());
  EXPECT_EQ(script_.Shown().back().title, "의약품 처방/조제 지원시스템 경고 메시지");
  EXPECT_EQ(script_.Shown().back().text, dur_.durMessage());
  EXPECT_TRUE(w.FirstTime());
  EXPECT_TRUE(w.Button[2]->isHidden());
  EXPECT_EQ(w.Button[0]->text(), "처방(조제) 사유 저장 및 전송");

  // a maker is read through the own code of the finding's order row
  Check({"DUR1AGE01", "DUR0PAIR1", "DUR2STOP1"});
  Frm_HiraDur& w2 = Open();
  EXPECT_EQ(w2.Sp[2]->GetText(1, 6), "한국제약");
}

TEST_F(DrugReview, TheSaveChecksTheReasonsInOrder) {
  Check({"DUR0PAIR1", "645100400", "DUR1AGE01", "DUR2STOP1", "DUR5LOW01", "DUR5LOW02"});
  Frm_HiraDur& w = Open();
  // Answers the new message only if the click added one, so an empty text means the save raised no
  // message and never repeats an older one.
  const auto press = [&] {
    const int before = int(script_.Messages().size());
    w.Button_Click(0);
    return script_.Messages().size() > before ? script_.Messages().last() : QString();
  };
  EXPECT_EQ(press(), "병용금기 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.");
  EXPECT_TRUE(w.Button[0]->isEnabled());
  w.TextSau[0]->setPlainText("필요");
  EXPECT_EQ(press(), "연령금기 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.");
  w.TextSau[1]->setPlainText("필요");
  EXPECT_EQ(press(), "급여중지 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.");
  // Blanks alone do not count as a reason.
  w.TextSau[2]->setPlainText("  ");
  EXPECT_EQ(press(), "급여중지 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.");
  w.TextSau[2]->setPlainText("필요");
  // The reason codes of the low-strength grid are looked at only after the three text reasons are
  // complete, and then row by row.
  EXPECT_EQ(press(), "처방 사유코드를 확인하세요");
  // Index 3 is the choice with letter E, which needs a text in column 8; index 1 is B, which must
  // not have one. Reordering the list would break these picks.
  const QStringList codes = Frm_HiraDur::ReasonCodes();
  w.Sp[3]->SetText(1, 7, codes[3]);
  EXPECT_EQ(press(), "처방사유코드가 E 입니다.\r\n구체적 사유를 기재하시기 바랍니다.");
  w.Sp[3]->SetText(1, 8, "환자 상태");
  EXPECT_EQ(press(), "처방 사유코드를 확인하세요");  // the second low-strength row
  w.Sp[3]->SetText(2, 7, codes[1]);
  w.Sp[3]->SetText(2, 8, "쓰면 안 됨");
  EXPECT_EQ(press(), "처방사유코드가 E 일때만 구체적 사유를 기재하실 수 있습니다.");
  EXPECT_EQ(script_.Shown().back().title, "에러..");
  // None of the refused attempts may confirm the visit or leave a memo, even though some of the
  // reasons were already complete.
  EXPECT_EQ(NhicCall.Done, 0);
  EXPECT_TRUE(Memos().isEmpty());
  // E with a reason and B without one pass
  w.Sp[3]->SetText(2, 8, "");
  NhicCall.Done = 0;
  const QString last = press();
  EXPECT_EQ(last, "") << last.toStdString();
  EXPECT_EQ(NhicCall.Done, -1);
}

TEST_F(DrugReview, ACombinationStoresTwoRowsAfterTheVisitsOtherMemos) {
  Memo(1, "MT016", "X", "", "", "");     // another memo of the visit keeps its row
  Memo(2, "JT0112", "OLD", "", "", "옛 사유");  // no age finding now: it fills nothing
  Check({"DUR0PAIR1", "645100400"});
  Frm_HiraDur& w = Open(1);
  // The old age reason belongs to no finding of today, so it does not make this a reopened visit,
  // and the save below still reports.
  EXPECT_TRUE(w.FirstTime());
  EXPECT_EQ(w.TextSau[1]->toPlainText(), "");
  w.TextSau[0]->setPlainText("같이 씀");
  w.Button_Click(0);
  EXPECT_EQ(NhicCall.Done, -1);
  // The old JT0112 row is gone and the new rows follow the kept row 1. Each drug of the pair gets
  // its own row, with its own code first and then the same pair and reason.
  EXPECT_EQ(Memos(), (QStringList{"1 MT016 X", "2 JT0111 DUR0PAIR1 DUR0PAIR1,645100400 같이 씀",
                                  "3 JT0111 645100400 DUR0PAIR1,645100400 같이 씀"}));
  EXPECT_EQ(reports_, 1);
}

TEST_F(DrugReview, AFirstSaveReportsWithTheVisitAndItsReasonsOnOneLine) {
  Check({"DUR0PAIR1", "645100400", "DUR2STOP1"});
  // Class 7 is reported as 4 in entry 7 and makes entry 8 a 1; with class 1 the reopened visit
  // below reports 2 there.
  Frm_HiraDur& w = Open(7);
  w.TextSau[0]->setPlainText("첫째 줄\r\n둘째 줄\r셋째\n넷째");
  w.TextSau[2]->setPlainText(" 중지 사유 ");
  w.Button_Click(0);
  ASSERT_EQ(reports_, 1);
  EXPECT_EQ(entries_[1], "12345678");
  EXPECT_EQ(entries_[2], "20261216");
  EXPECT_EQ(entries_[3], "12345678");
  EXPECT_EQ(entries_[5], "홍길동");
  EXPECT_EQ(entries_[7], "4");
  EXPECT_EQ(entries_[8], "1");  // inpatient
  // Each reason is trimmed and put behind a blank, hence the leading one. A CR LF pair turns into
  // one blank, and so does a lone CR or LF.
  EXPECT_EQ(entries_[9], " 첫째 줄 둘째 줄 셋째 넷째 중지 사유");
  Data_CloseAll();
  auto db = Database::Open(kDurMemoDb, Database::ReadOnly);
  // Two rows for the pair and one for the suspended drug. The stored ipwe_i is 2 while the
  // report's entry 8 is 1 for the same visit, so the two values must not be swapped.
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM ask_memo WHERE ipwe_i = 2 AND memorow_i IN (26, 28)").toInt(), 3);
  // Each name is cut to 25 bytes on its own before the comma joins them, so a long first name
  // cannot push out the second.
  EXPECT_EQ(db->Scalar("SELECT memo5_t FROM ask_memo WHERE row_i = 1").toString(),
            Str_CutByte("약1", 25) + "," + Str_CutByte("약2", 25));
  EXPECT_EQ(db->Scalar("SELECT memo6_t || '|' || memo7_t FROM ask_memo WHERE row_i = 2").toString(), "약2|D200");

  // setting 583 off: stored, never reported
  Setup_Ary(583) = "0";
  Frm_HiraDur& off = Open(1);
  EXPECT_EQ(off.Button[0]->text(), "처방(조제) 사유 저장");
  EXPECT_TRUE(off.Button[2]->isHidden());
  off.Button_Click(0);
  EXPECT_EQ(reports_, 1);
}

TEST_F(DrugReview, OnlyLowStrengthFindingsStoreWithoutReport) {
  Check({"DUR5LOW01"});
  Frm_HiraDur& w = Open(1);
  w.Sp[3]->SetText(1, 7, Frm_HiraDur::ReasonCodes()[0]);
  w.Button_Click(0);
  EXPECT_EQ(NhicCall.Done, -1);
  // Only the letter of the chosen code is stored. Low-strength reasons are memos alone: nothing is
  // reported although setting 583 is on and this is a first save.
  EXPECT_EQ(Memos(), QStringList{"1 MT017 DUR5LOW01 A"});
  EXPECT_EQ(reports_, 0);
}

TEST_F(DrugReview, AReopenedVisitShowsItsReasonsAndReportsOnlyOnResend) {
  Memo(1, "JT0112", "DUR1AGE01", "", "", "소아 용량");
  Memo(2, "MT017", "DUR5LOW01", "E", "상태 고려", "");
  Check({"DUR1AGE01", "DUR5LOW01"});
  Frm_HiraDur& w = Open(1);
  EXPECT_FALSE(w.FirstTime());
  EXPECT_TRUE(script_.Shown().empty()) << "no warning box";
  EXPECT_FALSE(w.Button[2]->isHidden());
  EXPECT_EQ(w.TextSau[1]->toPlainText(), "소아 용량");
  // The stored letter E is turned back into the full text of its list choice.
  EXPECT_EQ(w.Sp[3]->GetText(1, 7), Frm_HiraDur::ReasonCodes()[3]);
  EXPECT_EQ(w.Sp[3]->GetText(1, 8), "상태 고려");
  w.Button_Click(0);
  EXPECT_EQ(reports_, 0);
  // Saving again replaces the two rows with equal ones under the same numbers, so repeated saves
  // do not pile up memos.
  EXPECT_EQ(Memos(), (QStringList{"1 JT0112 DUR1AGE01 소아 용량", "2 MT017 DUR5LOW01 E 상태 고려"}));
  Frm_HiraDur& again = Open(1);
  again.Button_Click(2);
  EXPECT_EQ(reports_, 1);
  // Only the age reason is sent; the text given with the low-strength code E stays out of the
  // report.
  EXPECT_EQ(entries_[9], " 소아 용량");
  EXPECT_EQ(entries_[8], "2");  // outpatient
}

TEST_F(DrugReview, AFailingAppendKeepsTheEarlierReasonsAndTheWindowOpen) {
  Memo(1, "JT0112", "DUR1AGE01", "", "", "옛 사유");
  {
    auto db = Database::Open(kDurMemoDb, Database::ReadWrite);
    // Lets the JT0112 row in and refuses the JT0113 one, so the save breaks in the middle.
    ASSERT_TRUE(db->Exec("CREATE TRIGGER no_stop BEFORE INSERT ON ask_memo WHEN NEW.memocode_t = 'JT0113' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  }
  Check({"DUR1AGE01", "DUR2STOP1"});
  Frm_HiraDur& w = Open(1);
  w.TextSau[1]->setPlainText("새 사유");
  w.TextSau[2]->setPlainText("중지");
  NhicCall.Done = 0;
  w.Button_Click(0);
  EXPECT_EQ(NhicCall.Done, 0);
  EXPECT_TRUE(script_.Messages().last().startsWith("처방사유를 저장하지 못했습니다."));
  EXPECT_TRUE(w.Button[0]->isEnabled());
  EXPECT_EQ(reports_, 0);
  // The old reason is back and 새 사유 is nowhere, so the removal of the old rows and the new rows
  // stand or fall together.
  EXPECT_EQ(Memos(), QStringList{"1 JT0112 DUR1AGE01 옛 사유"});
}

// The result window's rows: a combination lists both of its drugs, an age finding takes the age of
// its order line, else its age text; texts of weeks, months and years become the list's age codes.
TEST_F(DrugReview, TheResultWindowListsEveryDrugOfTheFindingsWithItsAgeCode) {
  Check({"DUR0PAIR1", "DUR1AGE01", "DUR3MAX01"});
  std::vector<DurDrugRow> rows = Dur_DrugRows(dur_.durResultSet);
  // Two rows for the pair and one each for the age and dose findings. DUR1AGE01 is also the
  // partner of the pair, so it appears twice, and only its age finding carries an age code.
  ASSERT_EQ(rows.size(), 4u);
  QStringList seen;
  for (const DurDrugRow& d : rows) seen << QString("%1 %2 %3 %4").arg(d.kind).arg(d.claimCode, d.ingredient).arg(d.age);
  EXPECT_EQ(seen, (QStringList{"0 DUR0PAIR1 I100 0", "0 DUR1AGE01 I200 0", "1 DUR1AGE01 I200 312", "3 DUR3MAX01 I300 0"}));
  // the order line's age comes first (line 3 is the age drug's row)
  rows = Dur_DrugRows(dur_.durResultSet, [](int line) { return int16_t(line == 3 ? 206 : 0); });
  EXPECT_EQ(rows[2].age, 206);
  // The code is a unit digit followed by the number: 1 for weeks, 2 for months, 3 for years. So 4주
  // gives 14, 6개월 gives 26 and 12세 gives 312; a text without a number gives 0.
  const struct {
    const char* text;
    int code;
  } ages[] = {{"12세 미만", 312}, {"6개월 미만", 26}, {"4주", 14}, {"만 65세 이상", 365}, {"", 0}, {"연령제한", 0}};
  for (const auto& a : ages) EXPECT_EQ(Dur_AgeCode(QString::fromUtf8(a.text)), a.code) << a.text;
}

TEST_F(DrugReview, TheChartOpensTheWindowModallyAndReadsItsConfirmation) {
  Check({"DUR1AGE01"});
  // Set before the window is shown, as Frm_HiraDur_Show returns only after the window is closed;
  // the click inside is what ends it.
  script_.Modal([](QWidget* w) {
    auto* f = qobject_cast<Frm_HiraDur*>(w);
    ASSERT_TRUE(f);
    f->TextSau[1]->setPlainText("사유");
    f->Button[0]->click();
  });
  // orderCode is left unset here, unlike in Open, so the window must also work without own codes.
  HiraDurVisit v;
  v.chartNo = "100";
  v.date = "20261216";
  v.insClass = 1;
  EXPECT_TRUE(Frm_HiraDur_Show(nullptr, dur_, v));
  EXPECT_EQ(Memos(), QStringList{"1 JT0112 DUR1AGE01 사유"});
  // Leaving by this button answers false, even though the visit already has a stored reason from
  // the first window.
  script_.Modal([](QWidget* w) { qobject_cast<Frm_HiraDur*>(w)->Button[1]->click(); });
  EXPECT_FALSE(Frm_HiraDur_Show(nullptr, dur_, v));
}

}  // namespace
}  // namespace qel::test
