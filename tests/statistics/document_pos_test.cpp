// The treatment record on the receipt, record and label printers: the run over the marked patients,
// the usage text, the port and mode rules, the three port layouts byte for byte, the Windows page and
// the SRP-770 label program.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "statistics/document/doc_pos_record.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_pos_port.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace document_pos_test {

QByteArray B(const QString& s) { return Cp949_Encode(s); }

class PosRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    for (int code : {139, 141, 142, 143, 158, 168, 199, 239, 242, 243, 244, 245, 335, 337, 341, 351, 373, 471}) Setup_Ary(code) = "";
    Setup_Ary(11) = "홍길동";
    Srp770_Set(nullptr);
  }
  void TearDown() override { Srp770_Set(nullptr); }
  static PosRecord Record() {
    PosRecord r;
    r.ymd = "20260305";
    r.chartNo = "1001";
    r.nm = "김민준";
    r.johap = "J1";
    r.pnm = "김부모";
    r.bohoSung = "S1";
    r.jumin = "9001011234567";
    r.age = "36,2";
    r.gb1 = 1;
    r.gb2 = 1;
    r.tel = "02-1";
    r.orders = {{"AB", "약", "1", "3", "TID", 12}};
    r.orderNo = 7;
    r.paid = 3500;
    return r;
  }
  TempRoot root_{true};
};

TEST_F(PosRecordTest, UsageTextPortAndMode) {
  EXPECT_EQ(Vac_UsageText("VAC2"), "우측");
  EXPECT_EQ(Vac_UsageText("VAC3"), "기타");
  EXPECT_EQ(Vac_UsageText("VAC0"), "");
  EXPECT_EQ(Vac_UsageText("TID"), "TID");
  root_.WriteFile("c:\\qel\\vacmemo.ini", B("A,255\r\nB,0\r\n"));
  EXPECT_EQ(Vac_UsageText("VAC5"), "B");
  EXPECT_EQ(Vac_UsageText("VAC6"), "VAC6");
  struct Case {
    const char* s139;
    const char* s341;
    const char* port;
  } ports[] = {{"04", "", "LPT1."}, {"", "", "LPT1."}, {"YES", "", "LPT1."}, {"2", "", "LPT2."}, {"6x", "COM3", "COM3"},
               {"9", "", "LPT1."},  {"9", "Q1", "Q1"},    {"1", "COM3", ""},     {"7", "", ""},       {"12", "", ""}};
  for (const Case& c : ports) {
    Setup_Ary(139) = c.s139;
    Setup_Ary(341) = c.s341;
    EXPECT_EQ(Tbl_PosPort_Record(), c.port) << c.s139;
  }
  for (auto [s199, mode] : {std::pair{"YES", 0}, {"", 0}, {"2", 2}, {"3x", 3}, {"7", -1}}) {
    Setup_Ary(199) = s199;
    EXPECT_EQ(Pos_RecordMode(nullptr), mode) << s199;
  }
  auto sim = std::make_unique<Srp770Sim>();
  sim->Install("SRP-770");
  Srp770_Set(std::move(sim));
  Setup_Ary(471) = "srp-770";  // the device name must match exactly
  EXPECT_EQ(Pos_RecordMode(nullptr), -1);
  Setup_Ary(471) = "SRP-770";
  QString device;
  EXPECT_EQ(Pos_RecordMode(&device), 4);
  EXPECT_EQ(device, "SRP-770");
}

TEST_F(PosRecordTest, ModeZeroBytes) {
  PosRecord r = Record();
  const QByteArray got = Pos_RecordBytes(r, 0);
  QByteArray want;
  want += "\x13\x1bW1" + B("진료기록부 26.03.05") + "\x1bW0\r\n";
  want += "\x0e" + B("1001 김민준") + "\r\n";
  want += B("OrNo.7 주민번호:9001011234567 조합:J1") + "\r\n";
  want += B("피보:김부모 증번:S1 Tel:02-1") + "\r\n";
  want += B("36,2 보험외래 초진") + "\r\n";
  want += "\x13" + B("증상) ");  // no symptom: the diagnoses follow on the line
  want += "\x13" + B("병명)") + "\r\n";
  want += "\x13" + B("처방 명칭" + QString(15, ' ') + "투여량 일수 용법") + "\r\n";
  want += B("AB    약" + QString(16, ' ') + " 1     3   TID") + "\r\n";
  want += "\x13" + QByteArray(40, '-') + "\r\n";
  want += B("Dr. 홍길동 ") + "\r\n";
  want += "    " + QByteArray(27, '-') + "\r\n";
  want += B("진료확인번호:  구분코드:") + "\r\n";
  for (int i = 0; i < 10; ++i) want += "\r\n";
  EXPECT_EQ(got, want) << got.toHex().toStdString();
}

TEST_F(PosRecordTest, LayoutRulesOfTheModes) {
  PosRecord r = Record();
  r.symptoms = {"기침", "발열"};
  r.diagnoses = {{"J00", "감기"}, {"J01", "부비동염"}, {"J02", "인두염"}};
  r.orders = {{"HL33", "고주파", "1", "1", "", 33}, {"X56", "빠짐", "1", "1", "", 56},
              {"LONG", "가나다라마바사아자차", "1", "1", "VAC1", 12}};  // 20 bytes
  r.unpaid = 1000;
  r.gb3 = 0;
  r.psDate = "";
  Setup_Ary(244) = Setup_Ary(245) = "YES";
  Setup_Ary(239) = "YES";
  Setup_Ary(142) = "YES";
  Setup_Ary(351) = "1.의약분업대상";
  const QByteArray m0 = Pos_RecordBytes(r, 0);
  EXPECT_TRUE(m0.contains("\x13\x13" + B("HL33  고주파")));  // two highlight rules
  EXPECT_FALSE(m0.contains("X56"));
  EXPECT_TRUE(m0.contains(B("LONG  가나다라마바사아자 1 ")));  // the first 18 bytes, then the separator
  r.orders[2].nm = "A가나다라마바사아자차";
  EXPECT_TRUE(Pos_RecordBytes(r, 0).contains(B("LONG  A가나다라마바사아  1 ")));  // a split syllable: 17 bytes and a blank
  r.orders[2].nm = "가나다라마바사아자차";
  EXPECT_TRUE(m0.contains(B("좌측\r\n")));
  EXPECT_TRUE(m0.contains("\x13" + B("병명) J00 J01 J02") + "\r\n"));
  EXPECT_TRUE(m0.contains("\x13" + B("증상) 기침") + "\r\n" + B("     발열") + "\r\n"));
  EXPECT_TRUE(m0.contains("\\3500" + B("  미수금 : ") + "\\1000\r\n"));
  EXPECT_TRUE(m0.contains(B("원외처방전 교부번호: ---") + "\r\n"));
  Setup_Ary(141) = "YES";
  EXPECT_TRUE(Pos_RecordBytes(r, 0).contains("\x13" + B("병명) J00 감기") + "\r\n" + B(" J01 부비동염")));
  // mode 3: no diagnosis without 141, amounts in won, its own cut code
  Setup_Ary(141) = "";
  Setup_Ary(143) = "1";
  const QByteArray m3 = Pos_RecordBytes(r, 3);
  EXPECT_TRUE(m3.startsWith("\x0e\x13" + B("진료기록부 26.03.05") + "\r\n\x0e"));
  EXPECT_FALSE(m3.contains(B("병명)")));
  EXPECT_TRUE(m3.contains(B("3500원  미수금 : 1000원") + "\r\n"));
  EXPECT_TRUE(m3.endsWith("\r\n\r\n\r\n\r\n\r\n\x1bP" + QByteArray(1, 0) + "\r\n"));
  EXPECT_TRUE(Pos_RecordBytes(r, 0).endsWith("\x1bP0\r\n"));
  // mode 1: LF, the tab stop, the highlight pairs around the line, 14-byte names
  const QByteArray m1 = Pos_RecordBytes(r, 1);
  EXPECT_FALSE(m1.contains('\r'));
  EXPECT_TRUE(m1.startsWith("\x1b@\x1b@\x1br\x01\x1b! " + B("진료기록26.03.05") + "\x1br" + QByteArray(1, 0) + "\n\x1b!" + QByteArray(1, 0)));
  EXPECT_TRUE(m1.contains("\x1br" + QByteArray(1, 0) + "\x1br\x01\x1br\x01" + B("HL33  고주파") + QByteArray(8, ' ') + "\x1b" "D\x15" +
                          QByteArray(1, 0) + "\t"));
  EXPECT_TRUE(m1.contains(B("LONG  가나다라마바사") + "\x1b" "D"));
  EXPECT_TRUE(m1.endsWith(QByteArray(6, '\n')));
  // mode 2: one page, the same order of lines
  const PageDocument page = Pos_RecordPage(r);
  QStringList texts;
  for (const PrintStep& s : page.Texts()) texts << s.text;
  ASSERT_GE(texts.size(), 10);
  EXPECT_EQ(texts[0], "진료기록 26.03.05");
  EXPECT_TRUE(texts.contains("병명) J00"));
  EXPECT_TRUE(texts.contains("#3500  미수금 : #1000"));
}

// Settings 141 (diagnosis names) and 142 (the amount received) read as the desk's chart record reads
// them: on for "YES", blanks trimmed; off for any other spelling.
TEST_F(PosRecordTest, NamesAndAmountSettingsOnOnlyForYes) {
  PosRecord r = Record();
  r.diagnoses = {{"J00", "감기"}};
  r.unpaid = 1000;
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{"YES", true}, {" YES ", true}, {"Yes", false}, {"yes", false}, {"", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    Setup_Ary(141) = Setup_Ary(142) = k.value;
    const QByteArray m0 = Pos_RecordBytes(r, 0);
    EXPECT_EQ(m0.contains(B("병명) J00 감기")), k.on);
    EXPECT_EQ(m0.contains(B("  미수금 : ")), k.on);
  }
}

TEST_F(PosRecordTest, LabelProgramForTheSrp770) {
  PosRecord r = Record();
  r.symptoms = {"기침", "발열"};
  r.orders = {{"A1234", QString("가").repeated(20), "1.333", "3", "3TID", 12}};
  const auto lines = Pos_LabelLines(r);
  Pos_LabelProgram(lines);
  const QByteArray buf = Srp_Buf().left(Srp_Count());
  EXPECT_TRUE(buf.startsWith("CB\rSB0\rSD20\rSW816\rSM50,0\rSOT\rCS0,0\r"));
  EXPECT_TRUE(buf.contains("T10,0,a,2,2,0,0,N,B,'" + B("진료기록부 26.03.05") + "'\r"));  // sent trimmed
  EXPECT_TRUE(buf.contains("BD0,80,720,83,O\r"));                                         // the first rule at y 70
  EXPECT_TRUE(buf.contains("'" + B("     발열") + "'\r"));                                  // the five blanks kept
  EXPECT_TRUE(buf.contains("T100,"));
  EXPECT_TRUE(buf.contains("'" + B(QString("가").repeated(17)) + "'\r"));                    // 34 bytes of the name
  EXPECT_TRUE(buf.contains(",a,1,2,0,0,N,B,'1.333'\r"));
  EXPECT_TRUE(buf.contains("T620,"));
  EXPECT_TRUE(buf.endsWith("P1\r"));
  EXPECT_FALSE(buf.contains("'----------"));  // rules are never text
  int y = 0;
  for (const auto& [t, style] : lines) y += style.isEmpty() && t.startsWith("----------") ? 20 : 35;
  EXPECT_TRUE(buf.contains(QString("SL%1,30,C\r").arg(y).toLatin1()));
}

TEST_F(PosRecordTest, RunOverTheMarkedPatientsAcrossMonths) {
  for (const char* yymm : {"2611", "2612", "2701"}) ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm));
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "P9"}, {"Nm", "박지수"}, {"tel", "031-9"}, {"id", "9001011234567"}});
  auto slip = [](const char* yymm, const char* ymd, const char* no, const char* code, int gb2) {
    Insert_Row(Tbl_DbChartPrefix + yymm + ".mdb", "slip",
               {{"Key", QString(ymd) + "P9^" + no}, {"code", "P9"}, {"YMD", ymd}, {"No", no}, {"Nm", "박지수"}, {"gb1", 1},
                {"gb2", gb2}, {"code1", code}, {"nm1", "약"}, {"dos1", 1}, {"day1", 1}});
  };
  slip("2701", "20270105", "01", "C1", 15);
  slip("2611", "20261120", "02", "A2", 1);
  slip("2611", "20261120", "01", "A1", 1);
  slip("2612", "20261201", "01", "B1", 1);
  Insert_Row(Tbl_DbChartPrefix + "2611.mdb", "dis", {{"Key", "P9^01"}, {"code", "P9"}, {"code1", "J00"}, {"nm1", "감기"}});
  Insert_Row(Tbl_DbChartPrefix + "2611.mdb", "dis", {{"Key", "P9^02"}, {"code", "P9"}, {"code1", "F20"}, {"nm1", "조현병"}});
  Dialog_Script script;
  FrmTbl1 w;
  Tbl_Period = {"2026", "11", "01", "2027", "01", "31"};
  Spread& g = *w.SpTbl0;
  g.SetMaxRows(2);
  g.SetText(1, 1, "P9");
  g.SetText(1, 4, "2026-11-01");
  g.SetText(1, 5, "2027-01-31");
  g.SetText(2, 1, "NOBODY");
  auto records = Pos_Records(w, Tbl_Period, 3);
  ASSERT_EQ(records.size(), 4u);  // two pages of one day, then December and January
  EXPECT_EQ(records[0].orders[0].code, "A1");
  EXPECT_EQ(records[1].orders[0].code, "A2");
  EXPECT_EQ(records[2].ymd, "20261201");
  EXPECT_EQ(records[0].diagnoses[0].first, "J00");
  EXPECT_EQ(records[0].tel, "031-9");
  EXPECT_EQ(Pos_RecordBytes(records[3], 0).contains(B(" 보험외래 \r\n")), true);  // kind 15 has no text
  EXPECT_EQ(Pos_Records(w, Tbl_Period, 7)[0].diagnoses[0].first, "F20");      // "05.보호2장애1" and after: kind "02"
  // a start mark below the end mark prints nothing
  g.SetMaxRows(5);
  g.SetValue(4, 6, "1");
  g.SetValue(2, 7, "1");
  EXPECT_TRUE(Pos_Records(w, Tbl_Period, 3).empty());
  g.SetMaxRows(1);
  // the run: port mode to LPT1, a port code naming no port, a mode without the SRP-770
  Print_Recorder rec;
  Setup_Ary(139) = "0";
  ChartRec_PosPrint(w);
  ASSERT_EQ(rec.Jobs().size(), 4u);
  EXPECT_TRUE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
  rec.Clear();
  Setup_Ary(139) = "3";
  ChartRec_PosPrint(w);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script.Messages().last(), Tbl_PosNoPortText());
  Setup_Ary(199) = "8";
  const qsizetype before = script.Messages().size();
  ChartRec_PosPrint(w);
  EXPECT_EQ(script.Messages().size(), before + 4);  // the message for every record
  // the label printer
  auto sim = std::make_unique<Srp770Sim>();
  Srp770Sim* s = sim.get();
  sim->Install("SRP-770");
  Srp770_Set(std::move(sim));
  Setup_Ary(471) = "SRP-770";
  ChartRec_PosPrint(w);
  EXPECT_EQ(s->Pages().size(), 4u);
}

}  // namespace document_pos_test
}  // namespace qel::test
