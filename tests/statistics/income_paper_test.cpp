// The income window's papers read back against the books: each print of the receipts lists, the
// kinds grids and the tax report is written to PDF, read with pdftotext, and its amounts compared with
// sums over the visit lists (read with the sqlite3 program) as each report defines them, across a year
// end; and each names the period its list was made for, whatever the boxes hold when it prints.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "tests/support/date_box.h"
#include "tests/support/db_rows.h"
#include "tests/support/paper_oracle.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

struct PaperVisit {
  const char* ymd;
  const char* code;
  int gb1 = 1, tn4 = 0;
  int tot = 0, bp = 0, bip = 0, sp = 0, mp = 0, hp = 0, ip = 0;
};

// Around the year end: received (co-payment to 100 won) 60,300, collections 3,500, refunds 5,000 from
// 2026-12-30 to 2027-01-05; around them a visit before, one after and one with tn4 = 1.
const PaperVisit kPaperVisits[] = {
    {"20261229", "9", 1, 0, 50000, 15000, 0, 15000},
    {"20261230", "1", 1, 0, 30000, 9050, 0, 9050},
    {"20261231", "2", 0, 0, 25000, 25000, 0, 25000},
    {"20270102", "3", 1, 0, 40000, 12000, 2000, 12000, 12000},
    {"20270110", "5", 7, 0, 120000, 24000, 0, 24000},
    {"20270104", "1", 1, 0, 0, 0, 0, 0, 0, 0, 3500},
    {"20270105", "4", 1, 0, 47000, 14300, 0, 9300, 0, 5000},
    {"20270105", "6", 1, 1, 80000, 24000, 0, 24000},
    {"20270106", "7", 1, 0, 10000, 3000, 0, 3000},
    {"20270215", "8", 1, 0, 20000, 6000, 0, 6000},
};

class IncomePaper : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2027, 3, 20), QTime(9, 0)));
    Tbl_Lookup = TblLookup{};
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2027");
    Tbl_TodayMonth = QStringLiteral("03");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    Setup_Ary(326) = QString();
    Setup_Ary(19) = QStringLiteral("20260101");  // the first year of the visit lists
    int n = 0;
    for (const char* y : {"2026", "2027"}) {
      auto db = Database::Open(ListFile(QString::fromLatin1(y)), Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 19));
    }
    for (const PaperVisit& v : kPaperVisits)
      Insert_Row(ListFile(QString::fromLatin1(v.ymd).left(4)), QStringLiteral("list"),
                 {{"Key", QString::fromLatin1(v.ymd) + v.code + QString::number(++n)}, {"code", v.code}, {"YMD", v.ymd},
                  {"Nm", "환자"}, {"gb1", v.gb1}, {"gb2", 1}, {"gb3", 0}, {"gb5", 1}, {"tn4", v.tn4}, {"AsCode", "11100"},
                  {"TotPrice", v.tot}, {"BPrice", v.bp}, {"CPrice", v.tot - v.bp}, {"BiPrice", v.bip}, {"SPrice", v.sp},
                  {"MPrice", v.mp}, {"HPrice", v.hp}, {"IPrice", v.ip}});
    script_ = std::make_unique<Dialog_Script>();
    w_ = std::make_unique<FrmTbl4>();
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    Clock_Set(QDateTime());
  }
  static QString ListFile(const QString& year) { return Tbl_DbListPrefix + year + QStringLiteral(".mdb"); }
  static QStringList BothYears() { return {ListFile(QStringLiteral("2026")), ListFile(QStringLiteral("2027"))}; }
  void TypeDate(QDateEdit* box, const char* ymd) {
    DateBox_Enter(*w_, box, DateBoxEntry::FocusedSelected);
    Type_Keys(QString::fromLatin1(ymd));
    Type_Key(Qt::Key_Tab);
    ASSERT_EQ(box->date(), QDate::fromString(QString::fromLatin1(ymd), QStringLiteral("yyyyMMdd")));
  }
  void Choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
  }
  void Click(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // The window's print button, the job read back from its PDF.
  QString PrintedPaper() {
    Print_Recorder rec;
    Click(w_->Cmdmain[2]);
    EXPECT_EQ(rec.Jobs().size(), 1u);
    return rec.Jobs().empty() ? QString() : Paper_DocText(rec.Jobs().back().doc);
  }
  // The last line of the paper with at least n amounts: a grid print's total row, which has no label.
  static PaperAmounts LastAmountRow(const QString& text, const QStringList& columns) {
    PaperAmounts out;
    for (const QString& c : columns) out[c] = std::nullopt;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
      const QList<int64_t> a = Paper_LineAmounts(lines[i]);
      if (a.size() < columns.size()) continue;
      for (int k = 0; k < columns.size(); ++k) out[columns[k]] = a[k];
      break;
    }
    return out;
  }

  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl4> w_;
};

// The receipts lists with "수납일구분-누적" ticked, opened three times over the year end: each Open
// shows the period once, its printed grand total agrees with the books, and the print names the period
// opened, not the date boxes changed after.
TEST_F(IncomePaper, CumulativeReceiptsShowThePeriodOnceAtEveryOpen) {
  const QString in = QStringLiteral(" where ymd between '20261230' and '20270105' and tn4 <> 1 and "
                                    "(sprice > 0 or totprice > 0 or mprice > 0 or hprice <> 0 or iprice > 0)");
  const auto sum = [&](const char* label, const char* what) {
    return BookSum{QString::fromUtf8(label), BothYears(), QStringLiteral("select sum(") + what + QStringLiteral(") from list") + in};
  };
  const PaperAmounts status = Books_Amounts({sum("미수금", "mprice"), sum("미수입금", "iprice"), sum("환불액", "hprice"),
                                             sum("수납금액", "cast(bprice as integer) / 100 * 100")});
  EXPECT_EQ(status.at(QStringLiteral("수납금액")), 60300);
  EXPECT_EQ(status.at(QStringLiteral("미수입금")), 3500);
  EXPECT_EQ(status.at(QStringLiteral("환불액")), 5000);
  const PaperAmounts report = Books_Amounts({sum("총진료비", "totprice"), sum("본인부담", "bprice"), sum("청구액", "cprice"),
                                             sum("수납금액", "cast(bprice as integer) / 100 * 100"), sum("미수금", "mprice"),
                                             sum("환불금", "hprice"), sum("미수입금", "iprice")});
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(0);
  TypeDate(w.SDate0[0], "20261230");
  TypeDate(w.SDate0[1], "20270105");
  Click(w.Chkday);
  ASSERT_TRUE(w.Chkday->isChecked());
  for (int open = 1; open <= 3; ++open) {
    SCOPED_TRACE(open);
    Click(w.Cmdmain[4]);
    for (int sub = 0; sub < 2; ++sub) {
      SCOPED_TRACE(sub);
      w.TabSub0->setCurrentIndex(sub);
      const QString paper = PrintedPaper();
      EXPECT_EQ(Paper_Lines(paper, QStringLiteral("총  계")).size(), 1) << paper.toStdString();
      const PaperCheck c =
          sub == 0 ? Paper_Against(Paper_Row(paper, QStringLiteral("총  계"), {"미수금", "미수입금", "환불액", "수납금액"}), status)
                   : Paper_Against(Paper_Row(paper, QStringLiteral("총  계"),
                                             {"총진료비", "본인부담", "청구액", "수납금액", "미수금", "환불금", "미수입금"}),
                                   report);
      EXPECT_EQ(c.compared, sub == 0 ? 4 : 7);
      EXPECT_TRUE(c.disagreements.isEmpty()) << c.disagreements.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(paper.contains(QStringLiteral("2026-12-30~2027-01-05"))) << paper.toStdString();
    }
    // a date typed after the Open changes neither the list nor the period its print names
    TypeDate(w.SDate0[1], "20270331");
    TypeDate(w.SDate0[1], "20270105");
  }
  TypeDate(w.SDate0[0], "20270301");
  const QString paper = PrintedPaper();
  EXPECT_TRUE(paper.contains(QStringLiteral("2026-12-30~2027-01-05"))) << paper.toStdString();
  EXPECT_FALSE(paper.contains(QStringLiteral("2027-03-01"))) << paper.toStdString();
  // unticked, the status list keeps the last year's part, and its print names that part
  TypeDate(w.SDate0[0], "20261230");
  Click(w.Chkday);
  ASSERT_FALSE(w.Chkday->isChecked());
  Click(w.Cmdmain[4]);
  w.TabSub0->setCurrentIndex(0);
  const QString last = PrintedPaper();
  EXPECT_TRUE(last.contains(QStringLiteral("2027-01-01~2027-01-05"))) << last.toStdString();
  const QString in2027 = QStringLiteral(" from list where ymd between '20270101' and '20270105' and tn4 <> 1 and "
                                        "(sprice > 0 or totprice > 0 or mprice > 0 or hprice <> 0 or iprice > 0)");
  const PaperCheck c = Paper_Against(Paper_Row(last, QStringLiteral("합  계"), {"미수금", "미수입금", "환불액", "수납금액"}),
                                     Books_Amounts({{"수납금액", {ListFile("2027")}, "select sum(cast(bprice as integer) / 100 * 100)" + in2027},
                                                    {"환불액", {ListFile("2027")}, "select sum(hprice)" + in2027}}));
  EXPECT_EQ(c.compared, 2);
  EXPECT_TRUE(c.disagreements.isEmpty()) << c.disagreements.join(QLatin1Char('\n')).toStdString() << last.toStdString();
}

// The kinds grids of a month and of a year, their prints against the books (the first pass of the
// reports: fee and co-payment to 10 won, claim their difference, gb3 8 and tn4 1 left out), each print
// naming the month or the year it was opened for.
TEST_F(IncomePaper, KindsPrintsAgreeWithTheBooksAndNameTheirPeriod) {
  const QStringList cols{"외래 인원수", "외래 총진료비", "외래 청구액", "외래 본인부담", "입원 인원수", "입원 총진료비",
                         "입원 청구액", "입원 본인부담", "합계 인원수", "합계 총진료비", "합계 청구액", "합계 본인부담"};
  const auto books = [&](const QString& from, const QString& to) {
    const QString in = QStringLiteral(" from list where ymd between '") + from + QStringLiteral("' and '") + to +
                       QStringLiteral("' and tn4 <> 1 and gb3 <> 8 and (totprice > 0 or cprice > 0 or bprice > 0 or sprice > 0)");
    std::vector<BookSum> sums;
    const QString blocks[][2] = {{QStringLiteral("외래"), QStringLiteral(" and gb1 in (0,1,2,3,4,5,12,14,16)")},
                                 {QStringLiteral("입원"), QStringLiteral(" and gb1 in (6,7,8,9,10,11,13,15,17)")},
                                 {QStringLiteral("합계"), QString()}};
    for (const auto& b : blocks) {
      const QString t = QStringLiteral("cast(totprice as integer) / 10 * 10"), p = QStringLiteral("cast(bprice as integer) / 10 * 10");
      sums.push_back({b[0] + QStringLiteral(" 인원수"), BothYears(), QStringLiteral("select count(*)") + in + b[1]});
      sums.push_back({b[0] + QStringLiteral(" 총진료비"), BothYears(), QStringLiteral("select sum(") + t + QStringLiteral(")") + in + b[1]});
      sums.push_back({b[0] + QStringLiteral(" 청구액"), BothYears(), QStringLiteral("select sum(") + t + QStringLiteral(" - ") + p +
                                                                      QStringLiteral(")") + in + b[1]});
      sums.push_back({b[0] + QStringLiteral(" 본인부담"), BothYears(), QStringLiteral("select sum(") + p + QStringLiteral(")") + in + b[1]});
    }
    return Books_Amounts(sums);
  };
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(1);
  w.TabSub1->setCurrentIndex(6);
  const struct {
    bool year;
    const char *from, *to, *named, *notNamed;
  } runs[] = {{false, "20270101", "20270131", "2027년01월분", "2027년03월"}, {true, "20270101", "20271231", "2027년분", "월분"}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.named);
    Choose(w.ComboY, QStringLiteral("2027년"));
    Choose(w.ComboM, QStringLiteral("01월"));
    Click(w.Option1[run.year ? 1 : 0]);
    Click(w.Cmdmain[4]);
    // the lists moved after the Open
    Choose(w.ComboM, QStringLiteral("03월"));
    const QString paper = PrintedPaper();
    const PaperCheck c = Paper_Against(LastAmountRow(paper, cols), books(QString::fromLatin1(run.from), QString::fromLatin1(run.to)));
    EXPECT_EQ(c.compared, 12);
    EXPECT_TRUE(c.disagreements.isEmpty()) << c.disagreements.join(QLatin1Char('\n')).toStdString() << paper.toStdString();
    EXPECT_FALSE(Paper_Lines(paper, QString::fromUtf8(run.named)).isEmpty()) << paper.toStdString();
    EXPECT_TRUE(Paper_Lines(paper, QString::fromUtf8(run.notNamed)).isEmpty()) << paper.toStdString();
  }
}

// The tax report of January 2027: its list's print names the days it was built for (not the receipts
// tab's date boxes), and its print sheet, filled after the month list moved on, names January and
// carries the month's receivables.
TEST_F(IncomePaper, TaxListAndSheetNameTheBuiltMonth) {
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(1);
  w.TabSub1->setCurrentIndex(6);
  Choose(w.ComboY, QStringLiteral("2027년"));
  Choose(w.ComboM, QStringLiteral("01월"));
  Click(w.Option1[0]);
  Click(w.cmdSemu[0]);
  Click(w.cmdSemu[4]);
  ASSERT_TRUE(w.SemuList_Ready);
  Click(w.cmdList);
  const QString list = PrintedPaper();
  EXPECT_TRUE(list.contains(QStringLiteral("2027-01-01~2027-01-31"))) << list.toStdString();
  EXPECT_FALSE(list.contains(QStringLiteral("2027-03-20~"))) << list.toStdString();
  Click(w.cmdList);
  // February built with the days 1 to 31: its list names the month's last day
  Choose(w.ComboM, QStringLiteral("02월"));
  Click(w.cmdSemu[0]);
  Click(w.cmdSemu[4]);
  Click(w.cmdList);
  const QString february = PrintedPaper();
  EXPECT_TRUE(february.contains(QStringLiteral("2027-02-01~2027-02-28"))) << february.toStdString();
  Click(w.cmdList);
  Choose(w.ComboM, QStringLiteral("01월"));
  Click(w.cmdSemu[0]);
  Click(w.cmdSemu[4]);
  Choose(w.ComboM, QStringLiteral("03월"));
  Click(w.cmdSemu[1]);
  ASSERT_FALSE(w.pnlPrintSemu->isHidden());
  script_->Answer(vbYes);
  Print_Recorder rec;
  Click(w.cmdSemu[2]);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const QString sheet = Paper_DocText(rec.Jobs()[0].doc);
  EXPECT_TRUE(sheet.contains(QStringLiteral("2027년 1월 수입현황"))) << sheet.toStdString();
  const QString in = QStringLiteral(" from list where ymd between '20270101' and '20270131' and gb3 <> 8");
  const PaperAmounts books = Books_Amounts({{QStringLiteral("미 수 금"), BothYears(),
                                             QStringLiteral("select sum(mprice) - sum(iprice)") + in +
                                                 QStringLiteral(" and (mprice > 0 or iprice > 0)")}});
  EXPECT_EQ(books.at(QStringLiteral("미 수 금")), 8500);
  const PaperAmounts paper = Paper_Row(sheet, QStringLiteral("총 합 계"),
                                       {"연 인 원", "총진료비", "본인부담금", "청 구 액", "비 급 여", "수납금액", "미 수 금", "수 입 액"});
  const PaperCheck c = Paper_Against(paper, books);
  EXPECT_EQ(c.compared, 1);
  EXPECT_TRUE(c.disagreements.isEmpty()) << c.disagreements.join(QLatin1Char('\n')).toStdString() << sheet.toStdString();
}


// The receivables list over both years, every patient's line on paper against the sums of the books
// (Part of the receivables: receivables, collections, the balance and refunds over every year's list),
// and with the period box ticked the print names the last-movement period it kept.
TEST_F(IncomePaper, ReceivablesPrintAgreesWithTheBooksOverTheYears) {
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(2);
  Click(w.chkMisu);
  ASSERT_TRUE(w.chkMisu->isChecked());
  Click(w.Cmdmain[4]);
  const QString paper = PrintedPaper();
  const QString some = QStringLiteral(" from list where (mprice > 0 or iprice > 0 or hprice > 0) and code = '%1'");
  int compared = 0;
  QStringList disagreements;
  for (const char* code : {"1", "3", "4"}) {
    SCOPED_TRACE(code);
    const QString in = some.arg(QString::fromLatin1(code));
    const PaperAmounts books = Books_Amounts({{"총미수금", BothYears(), "select sum(mprice)" + in},
                                              {"총미수입금", BothYears(), "select sum(iprice)" + in},
                                              {"현미수금", BothYears(), "select sum(mprice) - sum(iprice)" + in},
                                              {"총환불금", BothYears(), "select sum(hprice)" + in}});
    // the patient's line: its first amount is the chart number
    PaperAmounts printed;
    for (const QString& line : paper.split(QLatin1Char('\n'))) {
      const QList<int64_t> a = Paper_LineAmounts(line);
      if (a.size() < 5 || a[0] != QString::fromLatin1(code).toLongLong()) continue;
      printed = {{"총미수금", a[1]}, {"총미수입금", a[2]}, {"현미수금", a[3]}, {"총환불금", a[4]}};
    }
    const PaperCheck c = Paper_Against(printed, books);
    compared += c.compared;
    disagreements << c.disagreements;
  }
  EXPECT_EQ(compared, 12);
  EXPECT_TRUE(disagreements.isEmpty()) << disagreements.join(QLatin1Char('\n')).toStdString() << paper.toStdString();
  // the last-movement period, kept at the Open
  Click(w.chkMisudate);
  TypeDate(w.sdMisu1, "20270101");
  TypeDate(w.sdMisu2, "20270131");
  Click(w.Cmdmain[4]);
  TypeDate(w.sdMisu2, "20270331");
  const QString period = PrintedPaper();
  EXPECT_TRUE(period.contains(QStringLiteral("2027-01-01~2027-01-31"))) << period.toStdString();
}


// The diving-disease fee list names the month it was opened for, whatever the month list holds when
// it prints.
TEST_F(IncomePaper, DivingListNamesItsMonth) {
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(3);
  Choose(w.ComboY, QStringLiteral("2027년"));
  Choose(w.ComboM, QStringLiteral("01월"));
  Click(w.Cmdmain[4]);
  ASSERT_GE(w.Sptbl0[2]->MaxRows(), 1);
  Choose(w.ComboM, QStringLiteral("03월"));
  const QString paper = PrintedPaper();
  EXPECT_FALSE(Paper_Lines(paper, QStringLiteral("잠수질병 진료비 청구 내역서 2027년01월")).isEmpty()) << paper.toStdString();
}


// The medical-aid approval lists name the dates they were opened for, whatever the boxes hold when
// they print.
TEST_F(IncomePaper, ApprovalListsNameTheirDates) {
  const QString m3 = Tbl_DataFolder + QStringLiteral("M3Approval");
  DbError e;
  if (!Database::Open(m3 + ".mdb", Database::ReadOnly)) ASSERT_TRUE(Schema_Create(SchemaFamily::M3Approval, m3, &e));
  Insert_Row(m3 + ".mdb", "M3Approval",
             {{"Key", "50120270110"}, {"code", "501"}, {"sujinjaJuminNo", "7001011234567"}, {"sujinjaJuminNm", "보호환자"},
              {"M2qlfType", "1"}, {"diagType", "1"}, {"Ret_cfhcCfrNo", "12345678ABCDEFGH1XYZ123"}, {"diagDt", "20270110"},
              {"Date", "20270110101010"}, {"Ret_cfhcDmdAmt", "1000"}});
  FrmTbl4& w = *w_;
  w.TabTbl->setCurrentIndex(6);
  TypeDate(w.SDate6[0], "20270101");
  TypeDate(w.SDate6[1], "20270131");
  Click(w.Cmdmain[4]);
  ASSERT_GE(w.Sptbl6[0]->MaxRows(), 1);
  TypeDate(w.SDate6[1], "20270331");
  const QString paper = PrintedPaper();
  EXPECT_TRUE(paper.contains(QStringLiteral("2027-01-01~2027-01-31"))) << paper.toStdString();
  EXPECT_FALSE(paper.contains(QStringLiteral("2027-03-31"))) << paper.toStdString();
}

}  // namespace
}  // namespace qel::test
