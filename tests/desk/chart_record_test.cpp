// The chart record: golden outputs of every target (the four POS kinds, the plain record, the
// department copy, the thermal record's commands, the general record), the content gathered from
// the visit record, the basic exam, the vaccination-site usage texts and the record's own rules.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <map>

#include "core/paths.h"
#include "core/records/chart_records.h"
#include "desk/print/chart_record.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/outside/srp770.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/print_check.h"
#include "tests/desk/record_fixture.h"

namespace qel::test {
namespace {

class ChartRecord : public RecordTest {
 public:
  void TearDown() override {
    Srp770_Set(nullptr);
    Db_LabEtc.clear();
    Db_Vac.clear();
    ChartTemp_Clear(1);
    Rec_Present = PresentRecord{};
    RecordTest::TearDown();
  }
  QString Pos(QChar kind) { return Escaped(Record_PosBytes(c_, kind)); }
};

TEST_F(ChartRecord, GoldenOutputsOfEveryTarget) {
  c_.Orders[1].category = 17;  // a red-marked line under setting 242
  Golden_Text("record_default.txt", Pos('0'));
  Golden_Text("record_so.txt", Pos('3'));
  Golden_Text("record_escpos.txt", Pos('1'));
  Golden_Text("record_plain.txt", Escaped(Record_PlainBytes(c_)));
  Setup_Ary(374) = "11,18";
  Setup_Ary(375) = "LPT3.";
  Golden_Text("record_dept.txt", Escaped(Record_DeptBytes(c_)));
  Golden_Text("record_driver.txt", DocText(Record_DriverDocument(c_)));
  Golden_Text("record_general.txt", DocText(Record_GeneralDocument(c_)));
  ASSERT_TRUE(Record_ThermalCommands(Record_ThermalLines(c_)));
  Golden_Text("record_thermal.txt", Escaped(Srp_Buf().left(Srp_Count())));
}

// The lines of the visit record up to the first empty code; the symptoms that are not empty.
TEST_F(ChartRecord, GatherStopsAtTheFirstEmptyCode) {
  ChartTemp_Clear(1);
  ChartTempLine& e = ChartTemp[1];
  e.code[1] = "AA157";
  e.name[1] = "재진진찰료";
  e.code[2] = "641900350";
  e.name[2] = "타이레놀정";
  e.dos[2] = 3;
  e.day[2] = 3;
  e.yb[2] = "TID";
  e.br1[2] = 11;
  e.code[4] = "NA4";  // after the empty third line: not printed
  Rec_Present.pre[1] = "인후통";
  Rec_Present.pre[3] = "  발열  ";
  Setup_Ary(455) = "";
  RecordContent c = c_;
  Record_Gather(c, nullptr);
  ASSERT_EQ(c.Orders.size(), 2u);
  EXPECT_EQ(c.Orders[1].code, "641900350");
  EXPECT_EQ(c.Orders[1].usageText, "TID");
  EXPECT_EQ(c.Orders[1].category, 11);
  EXPECT_EQ(c.Symptoms, QStringList({"인후통", "발열"}));
  EXPECT_EQ(c.Time, "10:30");
  const QString text = Pos('0');
  EXPECT_TRUE(text.contains("NA4"));  // the fixture's own third line
  c_.Orders = c.Orders;
  EXPECT_FALSE(Pos('0').contains("NA4"));
  EXPECT_EQ(Pos('0').count("TID"), 1);
}

// Setting 239 leaves category 56 out; the marks of 242 to 245 add up before the line.
TEST_F(ChartRecord, CategoryRulesAndRedMarks) {
  c_.Orders = {Order("X56", "제외약", 1, 1, "", 56), Order("X30", "주사", 1, 1, "", 30), Order("X20", "처치", 1, 1, "", 20)};
  Setup_Ary(239) = "YES";
  Setup_Ary(243) = "YES";
  Setup_Ary(245) = "YES";
  const QString t = Pos('0');
  EXPECT_FALSE(t.contains("X56"));
  EXPECT_TRUE(t.contains("<19><19>X30"));        // 243 and 245
  EXPECT_TRUE(t.contains("<10>\n<19>X20"));      // 242 alone
  Setup_Ary(239) = "";
  EXPECT_TRUE(Pos('0').contains("<19>X56"));     // 245: above 23
  // ESC/POS: black first, one red per mark, one black back per mark
  EXPECT_TRUE(Pos('1').contains("<27>r<0><27>r<1><27>r<1>X30"));
}

// No symptom under the default kind: the label's line stays open and the diagnoses follow on it;
// the SO kind prints nothing for no symptom.
TEST_F(ChartRecord, SymptomLabelSharesTheDiagnosisLineWhenThereIsNoSymptom) {
  c_.Symptoms.clear();
  EXPECT_TRUE(Pos('0').contains("<19>증상) <19>병명) J0390 급성 편도염<13><10>\n"));
  EXPECT_FALSE(Pos('3').contains("증상)"));
  EXPECT_TRUE(Pos('1').contains("<27>r<1>증상) <27>r<0><10>\n"));
  Setup_Ary(168) = "YES";
  EXPECT_FALSE(Pos('0').contains("증상)"));
  // without names every code on the label's line
  Setup_Ary(141) = "";
  EXPECT_TRUE(Pos('0').contains("<19>병명) J0390 K297<13><10>\n"));
  EXPECT_TRUE(Pos('3').contains("<19>병명)J0390 K297<13><10>\n"));
}

// Settings 141 (diagnosis names) and 142 (the amount received) read as the statistics program's record
// reads them: on for "YES", blanks trimmed; off for any other spelling.
TEST_F(ChartRecord, NamesAndAmountSettingsOnOnlyForYes) {
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{"YES", true}, {" YES ", true}, {"Yes", false}, {"yes", false}, {"", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    Setup_Ary(141) = Setup_Ary(142) = k.value;
    const QString pos = Pos('0');
    EXPECT_EQ(pos.contains("J0390 급성 편도염"), k.on);
    EXPECT_EQ(pos.contains("\\5500<13>"), k.on);
  }
}

// The issue-number line follows the record's own test of the special case (not the prescription
// rule): printed for "22.정신과외박", never for "05.특례", nor for 9 to 18.
TEST_F(ChartRecord, IssueNumberLineBySpecialCase) {
  struct Case {
    int16_t special;
    bool shown;
  } cases[] = {{0, true}, {5, false}, {8, true}, {9, false}, {18, false}, {19, true}, {22, true}};
  for (const Case& k : cases) {
    c_.SpecialCase = k.special;
    EXPECT_EQ(Pos('0').contains("원외처방전 교부번호: 2026-12-17-00003"), k.shown) << k.special;
  }
  Setup_Ary(351) = "0";
  c_.SpecialCase = 0;
  EXPECT_FALSE(Pos('0').contains("교부번호"));
}

TEST_F(ChartRecord, ExamTableInGroupsOfFive) {
  Spread grid(6, 10);
  const char* heads[8] = {"시력", "안압", "굴절", "난시", "축", "각막", "렌즈", "비고"};
  for (int col = 3; col <= 10; ++col) grid.SetText(0, col, heads[col - 3]);
  grid.SetText(1, 1, "2026-12-10");
  grid.SetText(1, 3, "0.5");
  grid.SetText(3, 1, "2026-12-17");
  grid.SetText(4, 1, "2026-12-17");
  for (int col = 3; col <= 8; ++col) grid.SetText(col == 5 ? 4 : 3, col, QString::number(col));
  grid.SetText(3, 10, "마지막");  // the last column is not an exam column
  RecordContent c;
  Record_ExamTable(grid, "20261217", c);
  EXPECT_EQ(c.ExamHeads, QStringList({"시력", "안압", "굴절", "난시", "축", "각막"}));
  EXPECT_EQ(c.ExamFirst.value(2), "");
  EXPECT_EQ(c.ExamSecond.value(2), "5");
  c_.ExamHeads = c.ExamHeads;
  c_.ExamFirst = c.ExamFirst;
  c_.ExamSecond = c.ExamSecond;
  const QString t = Pos('0');
  EXPECT_TRUE(t.contains("<19>     시력  안압  굴절  난시  축 <13><10>\n")) << t.toStdString();
  EXPECT_TRUE(t.contains("<19>     각막     <13><10>\n"));  // the second group: one heading, four empty cells
  EXPECT_TRUE(t.contains(" 좌: 3  4    6  7 <13><10>\n"));
  Setup_Ary(275) = "1";
  EXPECT_TRUE(Pos('0').contains(" 우: 3  4    6  7 <13><10>\n"));
  EXPECT_EQ(Pos('1').count("각막"), 0);  // no table on ESC/POS
}

// Setting 335 names the basic exam; "21" and "0" make no lookup (no yearly file is made).
TEST_F(ChartRecord, BasicExamLookup) {
  Db_LabEtc = "C:\\QEL\\DB\\LABETC";
  {
    auto db = Database::Open(Db_LabEtc + ".mdb", Database::Create);
    QStringList cols;
    for (int i = 1; i <= 20; ++i) cols << QStringLiteral("nm%1 TEXT").arg(i);
    ASSERT_TRUE(db->Exec("CREATE TABLE labetc (key TEXT, code TEXT, ymd TEXT, nm TEXT, sw TEXT, no TEXT, " + cols.join(", ") + ")"));
    ASSERT_TRUE(db->Exec("INSERT INTO labetc (code, ymd, sw, no, nm2) VALUES ('1234', '20261201', '기', '01', '120/80'),"
                         " ('1234', '20261210', '기', '01', '130/85'), ('1234', '20261210', '기', '02', ' '),"
                         " ('1234', '20261215', '좌', '01', '999'), ('999', '20261216', '기', '01', '140/90')"));
  }
  Setup_Ary(335) = "2";
  EXPECT_EQ(Record_BasicExam("1234", "20261217"), "130/85");
  Setup_Ary(335) = "3";
  EXPECT_EQ(Record_BasicExam("1234", "20261217"), "");
  Setup_Ary(337) = "YES";
  for (const char* s : {"21", "0"}) {
    Setup_Ary(335) = s;
    EXPECT_EQ(Record_BasicExam("1234", "20261217"), "");
    EXPECT_FALSE(File_Exists(Db_LabEtc + "2026.mdb")) << s;
  }
  // the yearly file is made from the template when it is looked up
  Setup_Ary(335) = "2";
  EXPECT_EQ(Record_BasicExam("1234", "20261217"), "130/85");
  EXPECT_TRUE(File_Exists(Db_LabEtc + "2026.mdb"));
  // the gathered line: name of setting 50 + N
  Setup_Ary(52) = "혈압";
  Setup_Ary(455) = "";
  RecordContent c = c_;
  Record_Gather(c, nullptr);
  EXPECT_EQ(c.BasicName, "혈압");
  EXPECT_EQ(c.BasicValue, "130/85");
}

TEST_F(ChartRecord, VaccinationSiteUsageTexts) {
  // Registry link off: 1 "좌측", 2 "우측", 3 "기타", then the lines of vacmemo.ini.
  EXPECT_EQ(Record_UsageText("TID", "X", "1234"), "TID");
  EXPECT_EQ(Record_UsageText("VAC3", "X", "1234"), "기타");
  EXPECT_EQ(Record_UsageText("VAC0", "X", "1234"), "");
  EXPECT_EQ(Record_UsageText("VAC5", "X", "1234"), "VAC5");
  root_->WriteFile("c:\\qel\\vacmemo.ini", Cp949_Encode("좌측 삼각근,1\r\n 우측 대퇴부 ,2\r\n"));
  EXPECT_EQ(Record_UsageText("VAC5", "X", "1234"), "우측 대퇴부");
  EXPECT_EQ(Record_UsageText("VAC9", "X", "1234"), "VAC9");
  EXPECT_EQ(Record_UsageText("VAC2Y", "X", "1234"), "우측");  // a registry code while the link is off

  // Registry link on: vac_list -> vac_setup, else ttpreven of the local database; the sites in order.
  Setup_Ary(451) = "1";
  Db_Vac = "C:\\QEL\\DB\\VAC";
  {
    auto db = Database::Open(Db_Vac + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE vac_list (code TEXT, vcode TEXT, vkey TEXT)"));
    ASSERT_TRUE(db->Exec("CREATE TABLE vac_setup (key TEXT, Jcode TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO vac_list VALUES ('1234 ', 'VA001', 'K1')"));
    ASSERT_TRUE(db->Exec("INSERT INTO vac_setup VALUES ('K1', 'ABCHEPB')"));
    auto local = Database::Open("C:\\QEL\\DB\\local_vacc_db.mdb", Database::Create);
    ASSERT_TRUE(local->Exec("CREATE TABLE ttpreven (code TEXT, mycode TEXT, vcode TEXT)"));
    ASSERT_TRUE(local->Exec("CREATE TABLE PCINJCCANNPART (VCNCOD TEXT, VCNPRTCOD TEXT, STTAGE INTEGER)"));
    ASSERT_TRUE(local->Exec("INSERT INTO ttpreven VALUES ('1234', 'VA002', 'DTAP')"));
    ASSERT_TRUE(local->Exec("INSERT INTO PCINJCCANNPART VALUES ('HEPB', 'RD', 2), ('HEPB', 'LD', 1), ('DTAP', 'LT', 1)"));
  }
  EXPECT_EQ(Record_UsageText("VAC2Y", "VA001", "1234"), "RD");
  EXPECT_EQ(Record_UsageText("VAC1N", "VA001", "1234"), "LD");
  EXPECT_EQ(Record_UsageText("VAC3Y", "VA001", "1234"), "");
  EXPECT_EQ(Record_UsageText("VAC1Y", "VA002", "1234"), "LT");  // not listed: the local registry table
  EXPECT_EQ(Record_UsageText("VAC1Y", "VA003", "1234"), "");    // no vaccine code
  EXPECT_EQ(Record_UsageText("VAC3", "VA001", "1234"), "기타");  // no Y or N: the site list
}

TEST_F(ChartRecord, ThermalRecordOnTheSrp770) {
  auto sim = std::make_unique<Srp770Sim>();
  Srp770Sim* s = sim.get();
  Srp770_Set(std::move(sim));
  Setup_Ary(471) = "SRP-770";
  // not installed: told, nothing printed, and the road goes on
  EXPECT_TRUE(Record_PrintPos(c_, "LPT1."));
  EXPECT_EQ(script_->Messages(), QStringList({"SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."}));
  EXPECT_TRUE(s->Pages().empty());
  EXPECT_TRUE(recorder_->Jobs().empty());
  s->Install("srp-770");
  EXPECT_TRUE(Record_PrintPos(c_, "LPT1."));
  ASSERT_EQ(s->Pages().size(), 1u);
  const QString page = Escaped(s->Pages()[0].bytes);
  EXPECT_TRUE(page.startsWith("CB<13>SB0<13>SD20<13>SW816<13>SM50,0<13>SOT<13>CS0,0<13>T10,0,a,2,2,0,0,N,B,'진료기록부 26.12.17'<13>"));
  EXPECT_TRUE(page.contains("주민번호:800101-1234567   조합:11111"));
  EXPECT_TRUE(page.endsWith("P1<13>"));
  // a number of six characters or fewer as it stands
  c_.Jumin = "800101";
  std::vector<ThermalLine> lines = Record_ThermalLines(c_);
  EXPECT_EQ(lines[3].text, "OrNo.7   주민번호:800101   조합:11111");
  // a driver failure is told
  s->FailWith("srp-770", -40);
  EXPECT_TRUE(Record_PrintPos(c_, "LPT1."));
  EXPECT_TRUE(script_->Messages().contains("Write Error"));
}

// The general record's order headings stand over the values of their columns, on the page and in
// the text read back from the printed PDF.
TEST_F(ChartRecord, GeneralRecordHeadingsStandOverTheirColumns) {
  const PageDocument doc = Record_GeneralDocument(c_);
  const std::vector<PrintStep> texts = doc.Texts();
  double headY = -1;
  std::map<QString, double> head;
  for (const PrintStep& s : texts)
    if (s.text == "처방)") headY = s.y;
  ASSERT_GE(headY, 0);
  // the right column only: the diagnoses and symptoms run on the left beside it
  const double right = doc.ToTwipsX(40);
  for (const PrintStep& s : texts)
    if (s.y == headY && s.x >= right) head[s.text] = s.x;
  ASSERT_EQ(head.size(), 4u);
  // the second order line: 641900350 타이레놀정 3 3 TID
  double lineY = -1;
  for (const PrintStep& s : texts)
    if (s.text == "641900350") lineY = s.y;
  ASSERT_GT(lineY, headY);
  std::vector<PrintStep> line;
  for (const PrintStep& s : texts)
    if (s.y == lineY && s.x >= right) line.push_back(s);
  ASSERT_EQ(line.size(), 5u);
  struct Column {
    const char* heading;
    size_t value;
  } const columns[] = {{"처방)", 0}, {"수량", 2}, {"일수", 3}, {"용법", 4}};
  // over its column: from its values' edge, or as little before it as keeps it apart from the next
  for (const Column& c : columns) {
    EXPECT_LE(head[QString::fromUtf8(c.heading)], line[c.value].x) << c.heading;
    EXPECT_GT(head[QString::fromUtf8(c.heading)], line[c.value].x - doc.ToTwipsX(0.5)) << c.heading;
  }
  for (const QString& fault : Print_Problems(doc, 8).split('\n'))
    for (const char* heading : {"처방)", "수량", "일수", "용법"}) EXPECT_FALSE(fault.contains(QString::fromUtf8(heading))) << fault.toStdString();
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
  const QString pdf = root_->Local("c:\\qel\\print\\record.pdf");
  QString err;
  ASSERT_TRUE(Print_ToPdf(doc, pdf, &err)) << err.toStdString();
  const QStringList read = Pdf_Text(pdf).split('\n');
  qsizetype headAt = -1, doseAt = -1;
  for (const QString& l : read) {
    if (l.contains("수량")) headAt = l.indexOf("수량");
    if (l.contains("TID")) doseAt = l.indexOf(QRegularExpression("3\\s+3\\s+TID"));
  }
  ASSERT_GE(headAt, 0);
  ASSERT_GE(doseAt, 0);
  // pdftotext keeps the columns: the dose reads under its heading
  EXPECT_LE(std::abs(headAt - doseAt), 2) << Pdf_Text(pdf).toStdString();
}

// Each print by its settings: 140 "5" prints no record (the department copy still), 199 "2" the
// driver kind on the Windows printer, a failing port told.
TEST_F(ChartRecord, PrintsByTheirSettings) {
  Setup_Ary(374) = "11";
  Setup_Ary(375) = "LPT3.";
  Setup_Ary(140) = "5.영수증만발급";
  EXPECT_TRUE(Record_PrintPos(c_, "LPT1."));
  EXPECT_TRUE(Record_PrintGeneral(c_));
  EXPECT_TRUE(Record_PrintPlain(c_));
  EXPECT_TRUE(Record_PrintDept(c_));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(recorder_->Jobs()[0].port, "LPT3.");
  recorder_->Clear();
  Setup_Ary(140) = "1";
  Setup_Ary(199) = "2";
  EXPECT_TRUE(Record_PrintPos(c_, "LPT1."));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_FALSE(recorder_->Jobs()[0].raw);
  // no listed category: no department copy
  Setup_Ary(374) = "99";
  EXPECT_TRUE(Record_DeptBytes(c_).isEmpty());
  recorder_->FailWith("용지가 없습니다.");
  Setup_Ary(199) = "0";
  EXPECT_FALSE(Record_PrintPos(c_, "LPT1."));
  EXPECT_EQ(script_->Messages().last(), "진료기록부를 인쇄하지 못했습니다.\n용지가 없습니다.");
}

}  // namespace
}  // namespace qel::test
