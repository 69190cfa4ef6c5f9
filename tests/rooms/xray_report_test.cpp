// The reading-report entry window Frm_XrayReport: its store (Xrayreport.mdb), the window's commands
// and phrases, the orders of the handed visit and the x-ray order search over the monthly chart
// pages, and the print of layouts A and B through the work table and the preview.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "reception/mask_edit.h"
#include "rooms/frm_xray_report.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

// Drives the report window and its store functions against a real database file, then compares
// grid cells, stored rows and shown messages. The base fixture empties the store, builds a small
// chart grid and fills the global XrayCall with the handed visit; the search fixture adds month
// databases with chart pages, the print fixture printers and a reader for the work table. A test
// usually seeds reports with XrayRep_Save, opens the window through Open() and clicks its buttons.
// Replies to a question, and the callback for a modal preview, must be queued in script_ before
// the click, because the click runs the dialog to its end.
class XrayReportTest : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    auto db = Database::Open(XrayRep_Path(), Database::ReadWrite);
    ASSERT_TRUE(db) << XrayRep_Path().toStdString();
    // the installed store as other programs have it: no unique key on the reports yet
    db->Exec("drop index if exists Report_Key");
    db->Exec("delete from Report");
    db->Exec("delete from OdList");
    db->Exec("delete from Sel");
    // Closes this connection before the test body starts, so the window and the store functions
    // open the emptied file on their own connections.
    db.reset();
    chart_.setObjectName("frmchart");
    // The window is handed only &chart_, so the grid has to be reachable from there, as its child
    // and under the object name set next. The parent owns it; nothing here deletes order_.
    order_ = new Spread(10, 10, &chart_);
    order_->setObjectName("ChtSp_3");
    // Categories 32 and 39 are the two ends of the x-ray range and 22 lies outside it, so the
    // three lines give two orders. Row 1 stays empty. Tests that expect two order rows count on
    // exactly this chart.
    ChartLine(2, QStringLiteral("흉부 PA"), 1, "", 32);
    ChartLine(3, QStringLiteral("혈액검사"), 1, "", 22);
    ChartLine(4, QStringLiteral("복부 단순"), 2, "AP", 39);
    // XrayCall is global, so it is emptied before the three fields are set; otherwise fields left
    // by an earlier user would be handed to the window too. Key carries the visit date as
    // yyyymmdd, the form the store functions take.
    Clear_XrayCall();
    XrayCall.Code = "1001";
    XrayCall.Name = QStringLiteral("홍길동");
    XrayCall.Key = "20261217";
  }
  void TearDown() override {
    Clear_XrayCall();
    RoomTest::TearDown();
  }
  // Writes the chart grid's own columns: name in 2, count in 3, method in 5, category in 10. The
  // report's order grid is laid out differently, with name, count, method and check mark in 1 to
  // 4.
  void ChartLine(int row, const QString& nm, int dos, const QString& method, int bun) {
    order_->SetText(row, 2, nm);
    order_->SetText(row, 3, QString::number(dos));
    order_->SetText(row, 5, method);
    order_->SetText(row, 10, QString::number(bun));
  }
  // Filled by position, so the values must follow the member order of XrayReportRow. Both dates
  // get the same ymd, and chart number and name are fixed, so reports made here differ only by
  // number, doctor, findings and date.
  static XrayReportRow Row(int no, const QString& doctor, const QString& findings = "소견",
                           const QString& ymd = "20261217") {
    return {"1001", QStringLiteral("홍길동"), no, doctor, findings, ymd, ymd, "0930", "1000"};
  }
  // Nothing shows the window here, so load and activate are called by hand, in that order. The
  // caller owns the result, which points at chart_; as a local of the test body it is gone before
  // the fixture's members are.
  std::unique_ptr<Frm_XrayReport> Open() {
    auto w = std::make_unique<Frm_XrayReport>(&chart_);
    w->Form_Load();
    w->Form_Activate();
    return w;
  }
  // Flattens each order row to name|count|method|check, with rows counted from 1. An empty method
  // leaves two bars together, as in "S1|1||1", which keeps it distinct from a method of one blank.
  static QStringList Orders(const Spread& g) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r)
      out << g.GetText(r, 1) + "|" + g.GetText(r, 2) + "|" + g.GetText(r, 3) + "|" + g.GetText(r, 4);
    return out;
  }
  // Answers -1 when the file cannot be opened, so a failed open cannot pass for an expected count
  // of 0.
  static int Count(const QString& sql) {
    auto db = Database::Open(XrayRep_Path(), Database::ReadOnly);
    return db ? db->Scalar(sql).toInt() : -1;
  }

  QWidget chart_;
  Spread* order_ = nullptr;
};

// --- store -----------------------------------------------------------------------------------

TEST_F(XrayReportTest, StoreKeepsIdentityStoredFormsAndOrderRows) {
  // With nothing stored the highest number is 0, which makes 1 the next free number.
  EXPECT_EQ(XrayRep_MaxNo("1001", "20261217"), 0);
  int no = 0;
  ASSERT_TRUE(XrayRep_Save(Row(1, QStringLiteral("김원장"), "it's  "), {{QStringLiteral("흉부 PA"), 1.6, "PA"}}, true, &no));
  EXPECT_EQ(no, 1);
  EXPECT_EQ(XrayRep_MaxNo("1001", "20261217"), 1);
  // number 0 reads report 1; quotes come back as backquotes, trailing blanks gone
  auto r = XrayRep_Load("1001", "20261217", 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->findings, "it`s");
  EXPECT_EQ(r->tm, "0930");
  ASSERT_EQ(XrayRep_Orders("1001", "20261217", 1).size(), 1u);
  EXPECT_EQ(XrayRep_Orders("1001", "20261217", 1)[0].dos, 2);  // a fraction rounds to the whole column

  // a second save of the stored report keeps chart number, name and number; an empty list clears the orders
  XrayReportRow again = Row(1, QStringLiteral("이판독"), "");
  again.name = QStringLiteral("다른이름");
  ASSERT_TRUE(XrayRep_Save(again, {}, false, &no));
  EXPECT_EQ(no, 1);
  r = XrayRep_Load("1001", "20261217", 1);
  ASSERT_TRUE(r);
  // The new name is ignored while doctor and findings are replaced. Empty findings come back as
  // one blank, the same result Text_QuoteToBacktick gives for an empty string.
  EXPECT_EQ((QStringList{r->chartNo, r->name, r->doctor, r->findings}),
            (QStringList{"1001", QStringLiteral("홍길동"), QStringLiteral("이판독"), " "}));
  EXPECT_EQ(Count("select count(*) from OdList"), 0);
  EXPECT_EQ(Count("select count(*) from Report"), 1);

  EXPECT_TRUE(XrayRep_Delete("1001", "20261217", 1));
  EXPECT_EQ(Count("select count(*) from Report"), 0);
  EXPECT_FALSE(XrayRep_Latest("1001", "20261217"));
}

TEST_F(XrayReportTest, TwoWorkstationsSavingNewReportsOfOneDateKeepBoth) {
  // both opened report 2 as new before either saved
  ASSERT_TRUE(XrayRep_Save(Row(1, "A"), {}, true));
  int first = 0, second = 0;
  // Both saves ask for number 2 as a new report. The first gets it; the second finds it taken and
  // is moved to 3, with its order row X2 following. Callers must therefore go by the number handed
  // back, not the one they passed.
  ASSERT_TRUE(XrayRep_Save(Row(2, QStringLiteral("갑의사"), QStringLiteral("갑")), {{"X1", 1, ""}}, true, &first));
  ASSERT_TRUE(XrayRep_Save(Row(2, QStringLiteral("을의사"), QStringLiteral("을")), {{"X2", 1, ""}}, true, &second));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(XrayRep_Load("1001", "20261217", 2)->doctor, QStringLiteral("갑의사"));
  EXPECT_EQ(XrayRep_Load("1001", "20261217", 3)->doctor, QStringLiteral("을의사"));
  EXPECT_EQ(XrayRep_Orders("1001", "20261217", 3)[0].name, "X2");
  EXPECT_EQ(XrayRep_Latest("1001", "20261217")->no, 3);
  // the key is there now: a duplicate cannot come in by any other road
  auto db = Database::Open(XrayRep_Path(), Database::ReadWrite);
  // SetUp dropped the index, so the refusal shows that the store calls above have put a unique key
  // on chart number, date and number.
  EXPECT_FALSE(db->Exec("insert into Report (ChartNO_T, Ymd_T, \"No\") values ('1001', '20261217', 2)"));
}

TEST_F(XrayReportTest, PhrasesAndQuoteHelpers) {
  ASSERT_TRUE(Phrase_Save(" 01", "A", QStringLiteral("제목"), QStringLiteral("내용")));
  // saved again under the group and code as entered: the stored code stays, the rest is replaced
  ASSERT_TRUE(Phrase_Save("01", "A", QStringLiteral("새 제목"), QStringLiteral("새 내용")));
  auto all = Phrase_All();
  // Code and group match without regard to leading blanks: " 01" and "01" name one phrase, so the
  // second save replaced the first instead of adding a row. The delete by " 01" and " A" below
  // relies on the same matching.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ((QStringList{all[0].gp, all[0].code, all[0].title, all[0].value}),
            (QStringList{"A", "01", QStringLiteral("새 제목"), QStringLiteral("새 내용")}));
  EXPECT_FALSE(Phrase_Delete("02", "A"));
  EXPECT_TRUE(Phrase_Delete(" 01", " A"));
  EXPECT_TRUE(Phrase_All().empty());

  EXPECT_EQ(ReplaceSingleQuotation("O'Neil "), "O''Neil");
  EXPECT_EQ(ReplaceSingleQuotation(""), "");
  // The two helpers part ways on empty input: ReplaceSingleQuotation keeps it empty, this one
  // turns it into a single blank.
  EXPECT_EQ(Text_QuoteToBacktick(""), " ");
  EXPECT_EQ(Text_QuoteToBacktick("a'b'"), "a`b`");
}

// --- window ----------------------------------------------------------------------------------

TEST_F(XrayReportTest, OpensOnTheLatestReportOrANewOneWithTheCallersOrders) {
  {
    auto w = Open();
    // The box shows date and report number joined by a dash. No report is stored for the visit, so
    // a new one starts at number 1.
    EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-1");
    EXPECT_EQ(w->TEXT_R[1]->text(), QStringLiteral("홍길동"));
    EXPECT_FALSE(w->FromStore());
    // the chart's x-ray rows (categories 32 to 39), checked
    EXPECT_EQ(Orders(*w->Sp_Order), (QStringList{QStringLiteral("흉부 PA|1||1"), QStringLiteral("복부 단순|2|AP|1")}));
    EXPECT_EQ(w->BUTTON_Report[4]->toolTip(), QStringLiteral("2026/12/17 소견서 입력"));
  }
  ASSERT_TRUE(XrayRep_Save(Row(1, "A", "one"), {{"S1", 1, ""}}, true));
  ASSERT_TRUE(XrayRep_Save(Row(2, "B", "two"), {{"S2", 3, "L"}}, true));
  auto w = Open();
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-2");
  EXPECT_EQ(w->TEXT_R4->toPlainText(), "two");
  EXPECT_EQ(w->Mask_R[0]->Text(), "0930");
  EXPECT_TRUE(w->FromStore());
  // The chart still holds two x-ray lines, but a stored report brings its own orders, here the
  // single row saved with report 2.
  EXPECT_EQ(Orders(*w->Sp_Order), QStringList{"S2|3|L|1"});
  // "오더 새로가져오기" takes the caller's orders again
  w->BUTTON_ReOrder->click();
  EXPECT_EQ(w->Sp_Order->MaxRows(), 2);
}

TEST_F(XrayReportTest, NewAsksForAFurtherReport) {
  ASSERT_TRUE(XrayRep_Save(Row(1, "A", "one"), {{"S1", 1, ""}}, true));
  auto w = Open();
  script_->Answer(vbNo);
  w->BUTTON_Report[4]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("소견서를 추가 작성하시겠습니까 ?"));
  // Answering no must leave both the number and the typed findings of the open report alone.
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-1");
  EXPECT_EQ(w->TEXT_R4->toPlainText(), "one");

  script_->Answer(vbYes);
  w->BUTTON_Report[4]->click();
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-2");
  EXPECT_TRUE(w->TEXT_R4->toPlainText().isEmpty());
  // Report 1 was stored with the single order S1, so two rows can only come from the chart grid
  // and not from the report that was open before.
  EXPECT_EQ(w->Sp_Order->MaxRows(), 2);  // the caller's screen
  w->TEXT_R4->setPlainText("second");
  w->TEXT_R[3]->setText(QStringLiteral("김판독"));
  w->BUTTON_Report[0]->click();
  EXPECT_EQ(XrayRep_MaxNo("1001", "20261217"), 2);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("저장 완료"));
  // saved again from the window: the same report, not a third one
  w->TEXT_R4->setPlainText("second, mended");
  w->BUTTON_Report[0]->click();
  // After its first save the window has to treat the report as stored. Passed as new once more,
  // number 2 would count as taken and the text would land in a report 3.
  EXPECT_EQ(XrayRep_MaxNo("1001", "20261217"), 2);
  EXPECT_EQ(XrayRep_Load("1001", "20261217", 2)->findings, "second, mended");
}

TEST_F(XrayReportTest, DeletingTheOnlyReportLeavesANewReportOne) {
  ASSERT_TRUE(XrayRep_Save(Row(1, "A", "one"), {}, true));
  auto w = Open();
  script_->Answer(vbYes);
  w->BUTTON_Report[2]->click();
  const QStringList shown = script_->Messages();
  // Guards the index size() - 2 below. The question and the closing message are taken from the end
  // of the list, so messages shown earlier do not shift them.
  ASSERT_GE(shown.size(), 2);
  EXPECT_TRUE(shown[shown.size() - 2].endsWith(QStringLiteral(" 일자 판독소견을 삭제하시겠습니까 ?")));
  EXPECT_EQ(shown.last(), QStringLiteral("삭제 완료"));
  EXPECT_EQ(Count("select count(*) from Report"), 0);
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-1");
  EXPECT_FALSE(w->FromStore());
  EXPECT_TRUE(w->TEXT_R4->toPlainText().isEmpty());
}

TEST_F(XrayReportTest, SaveChecksTheDoctorAndStoresAChangedExamDateUnderTheNumberShown) {
  // The window proposes a doctor from this ini entry, so it is emptied first; the box is cleared
  // as well, to reach the refusal with no name at all.
  ChartIni_Put(QStringLiteral("판독소견서"), QStringLiteral("판독의사"), "");
  auto w = Open();
  w->TEXT_R[3]->clear();
  w->BUTTON_Report[0]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("판독의사를 입력하세요."));
  EXPECT_EQ(Count("select count(*) from Report"), 0);

  w->TEXT_R[3]->setText(QStringLiteral("김판독"));
  w->DateCombo_R[0]->setDate(QDate(2026, 12, 15));
  w->TEXT_R4->setPlainText("x");
  w->BUTTON_Report[0]->click();
  // The report is filed under the changed date, the 15th, with the number on screen, and takes the
  // two chart orders along. The box still reads 20261217-1, so that text does not tell where the
  // report was stored.
  auto r = XrayRep_Load("1001", "20261215", 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->doctor, QStringLiteral("김판독"));
  EXPECT_EQ(XrayRep_Orders("1001", "20261215", 1).size(), 2u);
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261217-1");  // its date part stays
  EXPECT_EQ(w->Sp_List->GetText(w->Sp_List->ActiveRow(), 5), "20261215");
  // the doctor typed last is proposed for the next report
  auto next = Open();
  EXPECT_EQ(next->TEXT_R[3]->text(), QStringLiteral("김판독"));
}

TEST_F(XrayReportTest, PhraseTabSavesTitlesAndInsertsIntoFindings) {
  auto w = Open();
  w->Button_SEL[1]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("코드를 입력하세요."));
  w->TEXT_SEL[1]->setText("07");
  // A star as title asks for one made from the content: line breaks become blanks and the text is
  // cut at 60 bytes. The 60 x's after the sentence make sure there is something to cut.
  w->TEXT_SEL[2]->setText("*");
  const QString content = QStringLiteral("양측 폐야에 활동성 병변 없음.\n") + QString(60, 'x');
  w->TEXT_SEL4->setPlainText(content);
  w->Button_SEL[1]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("저장 완료"));
  ASSERT_EQ(w->Sp_Sel->MaxRows(), 1);
  const QString title = w->Sp_Sel->GetText(1, 3);
  EXPECT_EQ(Str_ByteLen(title), 60);
  EXPECT_FALSE(title.contains('\n'));
  EXPECT_TRUE(title.startsWith(QStringLiteral("양측 폐야에 활동성 병변 없음. x")));
  EXPECT_EQ(w->Sp_Sel->Format(1, 3).foreColor, VbColor(0x0000C0));

  // a double click inserts the content box's text: into empty findings with one blank after it
  w->Sp_Sel_Click(1);
  EXPECT_EQ(w->TEXT_SEL[1]->text(), "07");
  w->TEXT_R4->clear();
  w->Sp_Sel_DblClick(1);
  EXPECT_EQ(w->TEXT_R4->toPlainText(), content + " ");
}

// Every success message of the window: an OK button with the information icon, title "확인".
TEST_F(XrayReportTest, SuccessMessagesCarryTheInformationIcon) {
  auto w = Open();
  w->TEXT_R[3]->setText(QStringLiteral("김판독"));
  w->TEXT_R4->setPlainText("x");
  w->BUTTON_Report[0]->click();
  script_->Answer(vbYes);
  w->BUTTON_Report[2]->click();
  // Run before the phrase save and again before the phrase delete, so neither depends on what the
  // command before it left in the code and title boxes.
  const auto phrase = [&w] {
    w->TEXT_SEL[1]->setText("07");
    w->TEXT_SEL[2]->setText("*");
  };
  phrase();
  w->TEXT_SEL4->setPlainText(QStringLiteral("내용"));
  w->Button_SEL[1]->click();
  phrase();
  script_->Answer(vbYes);
  w->Button_SEL[2]->click();
  QStringList done;
  for (const DialogRecord& d : script_->Shown()) {
    if (!d.text.endsWith(QStringLiteral("완료"))) continue;
    done << d.text;
    EXPECT_EQ(d.buttons, vbOKOnly + vbInformation) << d.text.toStdString();
    EXPECT_EQ(d.title, QStringLiteral("확인"));
  }
  // Checking the collected list as well proves that all four messages appeared and in which order;
  // the loop alone would also pass if none had been shown.
  EXPECT_EQ(done, QStringList({QStringLiteral("저장 완료"), QStringLiteral("삭제 완료"), QStringLiteral("저장 완료"),
                               QStringLiteral("삭제 완료")}));
}

// --- order search ----------------------------------------------------------------------------

class XraySearchTest : public XrayReportTest {
 public:
  // Creates the chart database of one month, named by a yymm suffix such as "2611". It has to run
  // before Page() writes a visit of that month, since Page() only inserts into the file.
  void Month(const QString& yymm) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Trim(Setup_Ary(30)) + yymm, &e)) << e.text.toStdString();
  }
  // A chart page with lines of (category, name).
  void Page(const QString& code, const QString& ymd, int page, const std::vector<std::pair<int, QString>>& lines,
            const QString& nm = QStringLiteral("환자")) {
    // The key joins date, chart number and a two-digit page: page 2 of patient 1001 becomes
    // "202611201001^02". Pages of one visit thus differ only in the last part.
    QVariantMap row{{"Key", ymd + code + "^" + QString("%1").arg(page, 2, 10, QChar('0'))}, {"code", code}, {"YMD", ymd},
                    {"Nm", nm}};
    for (size_t i = 0; i < lines.size(); ++i) {
      // Line columns are numbered from 1, so lines[0] goes to bun1, nm1 and dos1. The count is 1
      // for each line, and no method is given.
      row.insert(QString("bun%1").arg(i + 1), lines[i].first);
      row.insert(QString("nm%1").arg(i + 1), lines[i].second);
      row.insert(QString("dos%1").arg(i + 1), 1);
    }
    Insert_Row(Trim(Setup_Ary(30)) + ymd.mid(2, 4) + ".mdb", "slip", row);
  }
  // Kind 0 searches the patient on screen, kind 1 all patients. Column 3, the name, is left out of
  // the result. A visit without a report has three empty cells, hence the three blanks that end
  // "1001 2026/11/20   ".
  QStringList Search(Frm_XrayReport& w, const QDate& from, const QDate& to, int kind) {
    w.DateCombo_OrderList[0]->setDate(from);
    w.DateCombo_OrderList[1]->setDate(to);
    w.Combo_OrderList->setCurrentIndex(kind);
    w.BUTTON_OrderList->click();
    QStringList out;
    for (int r = 1; r <= w.Sp_OrderList->MaxRows(); ++r)
      out << w.Sp_OrderList->GetText(r, 1) + " " + w.Sp_OrderList->GetText(r, 2) + " " +
                 w.Sp_OrderList->GetText(r, 4) + " " + w.Sp_OrderList->GetText(r, 5) + " " + w.Sp_OrderList->GetText(r, 6);
    return out;
  }
};

TEST_F(XraySearchTest, VisitsWithXrayLinesOverThePeriod) {
  Month("2611");
  Month("2612");
  // the January database was never made: that month has nothing
  Page("1001", "20261120", 1, {{1, "AA100"}, {32, QStringLiteral("흉부 PA")}});
  Page("1001", "20261120", 2, {{35, QStringLiteral("흉부 LAT")}});  // a second page of the visit
  // 31 and 40 sit just outside the range 32 to 39 on either side, so a limit that is off by one
  // would let this visit into the list.
  Page("1002", "20261121", 1, {{31, "X31"}, {40, "X40"}, {22, "LAB"}});  // no x-ray line
  Page("1003", "20261122", 1, {{1, "AA"}, {0, ""}, {1, "BB"}, {33, "late"}});  // the walk stops at the blank
  Page("1004", "20261201", 1, {{39, "X39"}}, QStringLiteral("박영희"));
  Page("1005", "20261114", 1, {{32, "before"}});  // before the period
  ASSERT_TRUE(XrayRep_Save({"1004", QStringLiteral("박영희"), 1, QStringLiteral("김판독"), "f", "20261201", "20261201", "", ""},
                           {}, true));
  auto w = Open();
  // Two visits remain. 1001 appears once despite its two pages, 1002 has no category in range,
  // 1003 has its x-ray line behind a blank one, and 1005 falls on the 14th, a day before the
  // start. The missing January file raises no message.
  EXPECT_EQ(Search(*w, QDate(2026, 11, 15), QDate(2027, 1, 10), 1),
            (QStringList{"1001 2026/11/20   ", QStringLiteral("1004 2026/12/01 김판독 1 1")}));
  EXPECT_EQ(w->Sp_OrderList->GetText(2, 3), QStringLiteral("박영희"));
  EXPECT_TRUE(w->Label_State->text().isEmpty());
  // one patient: the chart number on screen
  EXPECT_EQ(Search(*w, QDate(2026, 11, 1), QDate(2026, 12, 31), 0), QStringList{"1001 2026/11/20   "});

  // a start before the data start date begins there
  Setup_Ary(19) = "2026-11-16";
  // With data starting on the 16th, the visit of 1005 on the 14th is cut off although the period
  // asks from the 1st. Once the start date is moved to the 10th, that visit comes back and the
  // list has two rows.
  EXPECT_EQ(Search(*w, QDate(2026, 11, 1), QDate(2026, 11, 30), 1), QStringList{"1001 2026/11/20   "});
  Setup_Ary(19) = "2026-11-10";
  EXPECT_EQ(Search(*w, QDate(2026, 11, 1), QDate(2026, 11, 30), 1).size(), 2);

  // an inverted period is refused and the list stays
  EXPECT_EQ(Search(*w, QDate(2026, 12, 2), QDate(2026, 12, 1), 1).size(), 2);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("기간을 확인하세요"));

  // a double click on a row with a report opens it; one without opens a new report of that visit
  ASSERT_EQ(w->Sp_OrderList->GetText(2, 1), "1001");
  w->Sp_OrderList_DblClick(2);
  EXPECT_EQ(w->TEXT_R[5]->text(), "20261120-1");
  // Orders are gathered from both pages of the visit in page order. Their method is one blank
  // here, whereas orders from the chart grid or from the store show an empty one.
  EXPECT_EQ(Orders(*w->Sp_Order), (QStringList{QStringLiteral("흉부 PA|1| |1"), QStringLiteral("흉부 LAT|1| |1")}));
  EXPECT_FALSE(w->FromStore());
  // with a report stored, the row opens it with its stored orders
  ASSERT_TRUE(XrayRep_Save(Row(1, "A", "kept", "20261120"), {{"S1", 1, ""}}, true));
  // A period of a single day finds that day's visit, so both ends are inclusive. The row now
  // carries the stored report's doctor, A.
  EXPECT_EQ(Search(*w, QDate(2026, 11, 20), QDate(2026, 11, 20), 0), QStringList{"1001 2026/11/20 A 1 1"});
  w->Sp_OrderList_DblClick(1);
  EXPECT_EQ(w->TEXT_R4->toPlainText(), "kept");
  EXPECT_EQ(Orders(*w->Sp_Order), QStringList{"S1|1||1"});
}

TEST_F(XraySearchTest, EachMonthOfAPeriodOverTheYearEndIsSearchedOnce) {
  Month("2611");
  Month("2612");
  Month("2701");
  Page("1001", "20261114", 1, {{32, "a"}});
  Page("1001", "20261116", 1, {{32, "b"}});
  Page("1001", "20261231", 1, {{32, "c"}});
  Page("1001", "20270110", 1, {{32, "d"}});
  Page("1001", "20270111", 1, {{32, "e"}});
  auto w = Open();
  // The start day, 15, is later in its month than the end day, 10. Stepping by whole months from
  // 15 November gives 15 December and then 15 January, already past the end, yet January must
  // still be read. The visits of the 14th and of 11 January lie one day outside, and a month read
  // twice would repeat its visit.
  EXPECT_EQ(Search(*w, QDate(2026, 11, 15), QDate(2027, 1, 10), 0),
            (QStringList{"1001 2026/11/16   ", "1001 2026/12/31   ", "1001 2027/01/10   "}));
}

// --- print -----------------------------------------------------------------------------------

class XrayPrintTest : public XrayReportTest {
 public:
  void SetUp() override {
    XrayReportTest::SetUp();
    // The default printer starts as Other, which is neither of the two set up below. Finding Demo
    // PDF as default after a print therefore shows that it was set from Setup_Ary(460), not merely
    // put back to what was there before.
    root_->WriteFile("c:\\windows\\win.ini",
                     "[windows]\r\ndevice=Other,winspool,c:\\qel\\print\\other.pdf\r\n[devices]\r\n"
                     "Demo PDF=winspool,c:\\qel\\print\\qel.pdf\r\nXray PDF=winspool,c:\\qel\\print\\xray.pdf\r\n"
                     "Other=winspool,c:\\qel\\print\\other.pdf\r\n");
    Setup_Ary(460) = "Demo PDF";
    Setup_Ary(462) = "Xray PDF";
  }
  // Prints and returns the preview's document; the printer chosen while it showed.
  PageDocument Print(Frm_XrayReport& w, QString* printer = nullptr) {
    PageDocument doc;
    // The callback runs while the preview is open, inside the click below. Document and printer
    // name have to be taken there, since by the time click() returns the default printer has been
    // changed back.
    script_->Modal([&](QWidget* win) {
      auto* p = qobject_cast<XrayReportPreview*>(win);
      ASSERT_TRUE(p);
      doc = p->Document();
      if (printer) *printer = Default_PrinterName();
    });
    w.BUTTON_Report[1]->click();
    return doc;
  }
  static QStringList Texts(const PageDocument& d, int page) {
    QStringList out;
    for (const PrintStep& s : d.Texts())
      if (s.page == page) out << s.text;
    return out;
  }
  // Gives one entry for each work row as str01, page and text, for example "B2:line26", in page
  // order.
  static QStringList Imsi() {
    auto db = Database::Open(kTempReportDb, Database::ReadOnly);
    QStringList out;
    Query q(*db, "select str01, Page, Memo01 from imsi order by Page");
    while (q.Next()) out << q.Value(0).toString() + q.Value(1).toString() + ":" + q.Value(2).toString();
    return out;
  }
};

TEST_F(XrayPrintTest, PagesSplitByTheLinesOfEachLayout) {
  struct Case {
    bool layoutA;
    int lines;
    int pages;
  };
  // Layout B holds 25 lines on a page and layout A 17. Each is tried at its limit, which gives one
  // page, and one line above it, which gives two.
  for (const Case c : {Case{false, 25, 1}, Case{false, 26, 2}, Case{true, 17, 1}, Case{true, 18, 2}}) {
    SCOPED_TRACE(c.lines);
    QStringList lines;
    for (int i = 1; i <= c.lines; ++i) lines << QString("line%1").arg(i);
    auto w = Open();
    w->mnuPrint->setChecked(c.layoutA);
    w->TEXT_R4->setPlainText(lines.join('\n') + "   ");
    QString printer;
    const PageDocument d = Print(*w, &printer);
    EXPECT_EQ(printer, "Xray PDF");
    EXPECT_EQ(Default_PrinterName(), "Demo PDF");
    EXPECT_EQ(d.PageCount(), c.pages);
    EXPECT_EQ(Imsi().size(), c.pages);
    EXPECT_FALSE(w->TEXT_R4->toPlainText().endsWith(' '));
    if (c.pages == 2) {
      // Only the last line may move over: 26 lines in layout B leave "line26" alone on page 2. The
      // filter drops the headings and fields drawn on that page.
      EXPECT_EQ(Texts(d, 2).filter("line").join(","), QString("line%1").arg(c.lines));
      EXPECT_EQ(Imsi().last(), QString("B2:line%1").arg(c.lines));
    }
  }
  // a long line wraps: counted as two
  const auto [p1, p2] = XrayRep_SplitPages(QString(kXrayLineBytes + 1, 'a') + "\n" + QStringLiteral("가나"), 2, kXrayLineBytes);
  EXPECT_EQ(p1, QString(kXrayLineBytes + 1, 'a') + "\n");
  EXPECT_EQ(p2, QStringLiteral("가나"));
}

TEST_F(XrayPrintTest, FieldsNumberCheckedOrdersAndPrintValuesAsTheyStand) {
  Patient("2001", "O'Hara=1", "9502291234567");
  auto w = Open();
  w->mnuPrint->setChecked(true);
  // The visit is opened before the grid and the doctor are filled in, because opening loads that
  // visit's own values into the window.
  w->XrayRep_Open("2001", "20261217", false);
  w->Sp_Order->SetMaxRows(4);
  for (int r = 1; r <= 4; ++r) {
    w->Sp_Order->SetText(r, 1, QString("Or'der%1").arg(r));
    w->Sp_Order->SetText(r, 4, r == 2 ? "0" : "1");
  }
  w->TEXT_R[3]->setText(QStringLiteral("김판독"));
  const ReportFields f = w->Print_Fields(true);
  QMap<QString, QString> m;
  for (const auto& p : f) m.insert(p.first, p.second);
  EXPECT_EQ(m.value("sName1"), "Or'der1");
  // Row 2 is unchecked, and the numbering closes the gap: rows 1, 3 and 4 become sName1 to sName3,
  // with no sName4. Quotes stay plain here, unlike in stored findings, where they turn into
  // backquotes.
  EXPECT_EQ(m.value("sName2"), "Or'der3");
  EXPECT_EQ(m.value("sName3"), "Or'der4");
  EXPECT_FALSE(m.contains("sName4"));
  EXPECT_EQ(m.value("nameSU"), "O'Hara=1");
  EXPECT_EQ(m.value("juminSU"), "950229-1234567");
  EXPECT_EQ(m.value("ageSU"), "");  // 1995-02-29 is no date
  EXPECT_EQ(m.value("addrSu"), QStringLiteral("서울 중구"));
  EXPECT_EQ(m.value("dtgum"), "2026-12-17 10:11");
  EXPECT_EQ(m.value("issueDate"), "2026/12/17");
  EXPECT_EQ(m.value("drName"), QStringLiteral("김판독"));
  EXPECT_EQ(m.value("hospName"), Trim(Setup_Ary(6)));
  EXPECT_FALSE(w->Print_Fields(false).contains(qMakePair(QString("sName1"), QString("Or'der1"))));
  const PageDocument d = Print(*w);
  EXPECT_TRUE(Texts(d, 1).contains("O'Hara=1"));
  EXPECT_TRUE(Texts(d, 1).contains("Or'der3"));
}

TEST_F(XrayPrintTest, AgeText) {
  struct Case {
    const char* date;
    const char* jumin;
    const char* age;
  };
  // The seventh digit gives century and sex: 1 stands for a man born in the 1900s, 4 for a woman
  // born in the 2000s. So 801217 with 1 is 17 December 1980, 46 on the birthday and 45 the day
  // before, and 051217 with 4 is 2005, giving 21.
  const Case cases[] = {
      {"20261217", "8012171234567", "46세 남"},  // the birthday
      {"20261216", "8012171234567", "45세 남"},  // the day before
      {"20261217", "0512174234567", "21세 여"},
      {"20261217", "801317123456", ""},          // no valid date
      {"20261217", "80121", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Age_SexText(c.date, c.jumin, true), QString::fromUtf8(c.age)) << c.jumin;
  // With false as last argument the result is the bare number, without the unit and the sex.
  EXPECT_EQ(Age_SexText("", "8012171234567", false), "46");
  // a 12-character number prints no age
  Patient("2002", "X", "801217123456");
  auto w = Open();
  w->XrayRep_Open("2002", "20261217", false);
  for (const auto& p : w->Print_Fields(false))
    if (p.first == "ageSU") EXPECT_EQ(p.second, "");
}

TEST_F(XrayPrintTest, MissingLayoutOrWorkDatabaseIsToldAndThePrinterRestored) {
  auto w = Open();
  // With mnuPrint unchecked the window prints layout B, so removing that file alone is enough to
  // stop the first click. Layout A stays in place for the second half.
  QFile::remove(root_->Local("c:\\qel\\rpt\\XrayReport_B.json"));
  w->BUTTON_Report[1]->click();
  EXPECT_TRUE(script_->Messages().last().startsWith(QStringLiteral("레포트 파일이 존재하지 않습니다.\r\n\r\n파일경로 :")));
  EXPECT_EQ(Default_PrinterName(), "Demo PDF");
  EXPECT_TRUE(w->BUTTON_Report[1]->isEnabled());

  w->mnuPrint->setChecked(true);
  QFile::remove(root_->Local(kTempReportDb));
  // The default is moved away again, so that Demo PDF afterwards is the work of the failed print
  // and not left over from the first one.
  Ini_Put(Win_IniFile(), "windows", "device", "Other,winspool,x");
  w->BUTTON_Report[1]->click();
  EXPECT_TRUE(script_->Messages().last().startsWith(QStringLiteral("레포트 출력 임시파일이 존재하지 않습니다.")));
  EXPECT_EQ(Default_PrinterName(), "Demo PDF");

  // the preview prints on the default printer
  Print_Recorder rec;
  XrayReportPreview p(PageDocument{});
  p.cmdPrint->click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
}

}  // namespace
}  // namespace qel::test
