// The settlement window's print command: the totals cut to tens, the referral refusal and the ARS
// road, the prescription steps by setting 351 and the visit kind, every row of the routing with the
// general-printer documents after the port outputs, "5.영수증만발급", the preprinted form, and the
// failures that keep the window open. Recorded ports and printers, answered dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/chart_records.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/ps_save.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/print_save.h"
#include "desk/settlement/price_model.h"
#include "fee/visit_record.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/desk/settle_fixture.h"
#include "tests/support/print_check.h"

namespace qel::test {
namespace {

class PrintSave : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(351) = "1.의약분업";
    Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    Setup_Ary(11) = "김원장";
    Setup_Ary(357) = "2";
    Setup_Ary(374) = "11";
    Setup_Ary(375) = "LPT3.";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, Setup_Ary(249), &e)) << e.text.toStdString();
    ASSERT_TRUE(Ps_TemplateCreate("C:\\QEL\\DB\\PS.mdb"));
    auto tuyak = Database::Open("C:\\QEL\\DB\\Tuyak.mdb", Database::Create);
    ASSERT_TRUE(tuyak->Exec("CREATE TABLE tuyak (ChtNo TEXT, YMD TEXT, tn1 INTEGER)"));
    auto memo = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(memo->Exec("CREATE TABLE ask_memo (chartno_t TEXT, ymd_t TEXT, memocode_t TEXT, memo1_t TEXT, memo2_t TEXT,"
                           " memo5_t TEXT, memo6_t TEXT, sorttag TEXT, sau TEXT)"));
    for (const char* name : {"외래진료비계산서.ss2", "외래진료비계산서(공급자용).ss2", "SpFormA4.ss2", "SpCbPrint.ss2", "SpFormDot.ss2"}) {
      QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/") + QString::fromUtf8(name));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
      root_->WriteFile("c:\\qel\\ss_tab\\" + QString::fromUtf8(name), f.readAll());
    }
    chart_.ClassText = "01.보험외래";
    chart_.KindText = "04.재진";
    chart_.SpecialText = "00.구분없음";
    ChartTemp_Clear(1);
    ChartTemp[1].code[1] = "AA157";
    ChartTemp[1].name[1] = "재진진찰료";
    ChartTemp[1].br1[1] = 1;
    ChartTemp[1].code[2] = "641900350";
    ChartTemp[1].name[2] = "타이레놀정";
    ChartTemp[1].br1[2] = 11;
    Totals(20000, 14000, 6000, 0);
    Rx_LastSeq.clear();
    CareDays_Calc = 3;
    Ps_Issued = false;
    Ps_UsePeriod = "old";
    recorder_ = std::make_unique<Print_Recorder>();
    busyMs_ = Db_BusyTimeoutMs;
  }
  void TearDown() override {
    recorder_.reset();
    Rx_LastSeq.clear();
    CareDays_Calc = 0;
    Ps_Issued = false;
    Ps_UsePeriod.clear();
    ChartTemp_Clear(1);
    Db_BusyTimeoutMs = busyMs_;
    SettleTest::TearDown();
  }
  std::unique_ptr<frmPrice> Open(int route = 3, bool pos = false, bool prt = false, bool price = false) {
    auto w = std::make_unique<frmPrice>(chart_);
    w->Form_Activate();
    w->PrintComBo->setCurrentIndex(route);
    w->PosCheck->setChecked(pos);
    w->PrtCheck->setChecked(prt);
    w->PriceCheck->setChecked(price);
    return w;
  }
  // A reserved prescription with one line on the panel, as the list fills it.
  void Prescription(frmPrice& w) {
    QString seq;
    ASSERT_TRUE(Ps_Save(chart_.ChartNo, "20261217", seq, false, nullptr));
    Rx_LastSeq = seq;
    w.MaskCb[1]->setText(seq);
    w.MaskCb[2]->setText("7");
    w.SpCb[0]->SetText(1, 1, "타이레놀정");
    w.SpCb[0]->SetText(1, 4, "3");
    w.psnm = "김환자";
  }
  // The recorded jobs: R record on a port (T without control bytes), P the POS receipt on a port,
  // G the general record, W a Windows-printer receipt.
  QStringList Jobs() const {
    QStringList out;
    for (const PrintJob& j : recorder_->Jobs()) {
      if (j.raw) {
        const bool record = j.bytes.contains(Cp949_Encode("진료기록부"));
        out << (record ? (j.bytes.contains('\x13') ? "R:" : "T:") : "P:") + j.port;
      } else {
        QString texts;
        for (const PrintStep& s : j.doc.Texts()) texts += s.text;
        out << (texts.contains("진료일자") ? "G" : "W");
      }
    }
    return out;
  }
  std::unique_ptr<Print_Recorder> recorder_;
  int busyMs_ = 0;
};

TEST_F(PrintSave, TotalsCutToTensBeforeTheReceipt) {
  Totals(12345, 8889, 3456, 0);
  Setup_Ary(399) = "YES";
  chart_.OldForm = "YES";  // the text receipt shows the visit totals
  auto w = Open(0, true);
  w->InPriceSpread->SetText(5, 2, "3500");
  Db_Reserve = "C:\\QEL\\DB\\RESERVE";
  Database::Open(Db_Reserve + ".mdb", Database::Create)->Exec("CREATE TABLE reserve (code TEXT, ymd TEXT, tme TEXT, mem TEXT)");
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  EXPECT_EQ(Sum_Tot, 12340);
  EXPECT_EQ(Sum_Bonin, 3450);
  EXPECT_EQ(Sum_Chung, 8890);
  ASSERT_EQ(Jobs(), QStringList({"R:LPT1.", "P:LPT1.", "R:LPT3."}));
  const QString receipt = Cp949_Decode(recorder_->Jobs()[1].bytes);
  EXPECT_TRUE(receipt.contains("총진료비 : 12340원\r\n청 구 액 : 8890원\r\n본인부담 : 3450원\r\n")) << receipt.toStdString();
  EXPECT_TRUE(receipt.contains("영 수 액 : \\3500원"));
  EXPECT_TRUE(Row("20261217", "100"));
  Db_Reserve.clear();
  // negative totals toward zero
  Totals(-12345, 0, -3456, 0);
  chart_.ChartNo = "200";
  auto w2 = Open();
  w2->Price_PrintSave();
  EXPECT_EQ(Sum_Tot, -12340);
  EXPECT_EQ(Sum_Bonin, -3450);
  EXPECT_EQ(Sum_Chung, -8890);
}

TEST_F(PrintSave, ReferralRefusalAndTheArsRoad) {
  chart_.VisitKind = 2;
  Setup_Ary(2) = "12345678";
  ASSERT_TRUE(Create_M3Trans(Db_Folder));
  auto db = Database::Open(Db_Folder + "\\M2Result.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE M2Result (ymd TEXT, sujinjaJuminNO TEXT, ORGsbrdnType TEXT, ykiho1 TEXT, ykiho2 TEXT,"
                       " ykiho3 TEXT, ykiho4 TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO M2Result VALUES ('20261217', '8001011234567', 'M001', '99999999', '', '', '')"));
  db.reset();
  auto w = Open(0, true);
  ASSERT_TRUE(w->Referral);
  QTest::keyClick(w->InPriceView, Qt::Key_Insert);
  EXPECT_FALSE(w->Unloaded());
  EXPECT_FALSE(closeSw_);  // a refused save leaves the visit unsettled
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_FALSE(Row("20261217", "100"));
  EXPECT_TRUE(recorder_->Jobs().empty());
  EXPECT_EQ(script_->Messages(),
            QStringList({"본인부담구분코드가 선택되지 않았습니다.\r\n\r\n의뢰서가 없을경우 전액본인부담(보험구분:일반)입니다."}));
  // "ARS사용": the empty code is stored and the road goes on
  Setup_Ary(571) = "ARS사용";
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_TRUE(w->Unloaded());
  EXPECT_TRUE(closeSw_);
  EXPECT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Count(Db_Folder + "\\M3Trans.mdb", "SELECT '[' || ReqSbrdnType || ']' FROM M3trans WHERE Code = '100'"), "[]");
  EXPECT_EQ(Jobs(), QStringList({"R:LPT1.", "P:LPT1.", "R:LPT3."}));
}

TEST_F(PrintSave, PrescriptionStepsBySetting351AndTheVisitKind) {
  const QString psprint = "c:\\qel\\db\\ini\\psprint.ini";
  // not under separation: no prescription, no mark, no care days, Ps_Issued as it was
  Setup_Ary(351) = "0";
  auto w = Open();
  Prescription(*w);
  w->MaskCb[4]->setText("5");
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  EXPECT_FALSE(Ps_Issued);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT count(*) FROM psslip"), "0");
  EXPECT_EQ(Ini_Get(psprint, "20261217", "100", "-"), "-");
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT count(*) FROM tuyak"), "0");
  EXPECT_EQ(Ps_UsePeriod, "7");

  // an inpatient visit of special case 19 issues one
  Setup_Ary(351) = "1.의약분업";
  chart_.VisitKind = 6;
  chart_.SpecialCase = 19;
  chart_.ChartNo = "200";
  auto w2 = Open();
  Prescription(*w2);
  w2->MaskCb[4]->setText("5");
  w2->Price_PrintSave();
  EXPECT_TRUE(w2->Unloaded());
  EXPECT_TRUE(Ps_Issued);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT trim(mnm) FROM psslip"), "타이레놀정");
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT tn1 FROM pshead WHERE chtno = '200'"), "2");
  EXPECT_EQ(Ini_Get(psprint, "20261217", "200", "-"), w2->MaskCb[1]->text());
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT tn1 FROM tuyak WHERE ChtNo = '200'"), "5");

  // special case 0 of that class: none, the care days still kept
  Ps_Issued = false;
  chart_.SpecialCase = 0;
  chart_.ChartNo = "300";
  auto w3 = Open();
  w3->MaskCb[4]->setText("6");
  w3->Price_PrintSave();
  EXPECT_FALSE(Ps_Issued);
  EXPECT_EQ(Ini_Get(psprint, "20261217", "300", "-"), "-");
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT tn1 FROM tuyak WHERE ChtNo = '300'"), "6");
}

// Every row of the table: its port outputs in order, then the ticked general-printer documents,
// then the department copy.
TEST_F(PrintSave, EveryRoutingRowInItsOrder) {
  const QStringList tail{"W", "R:LPT3."};
  const QStringList rows[10] = {
      {"R:LPT1.", "P:LPT1."},
      {"G"},
      {"R:LPT2.", "P:LPT2."},
      {},
      {"R:LPT1.", "P:LPT1.", "G"},
      {"G", "R:LPT2.", "P:LPT2."},
      {"R:LPT1.", "P:LPT1.", "R:LPT2.", "P:LPT2."},
      {},
      {"T:LPT1."},
      {"P:LPT1."},
  };
  for (int i = 0; i < 10; ++i) {
    recorder_->Clear();
    chart_.ChartNo = QString::number(1000 + i);
    auto w = Open(i, true, true);
    w->Price_PrintSave();
    EXPECT_TRUE(w->Unloaded()) << i;
    EXPECT_EQ(Jobs(), rows[i] + tail) << i;
  }
  // setting 341 names the LPT2 path, and row 9's port
  Setup_Ary(341) = "\\\\SERVER\\POS";
  for (int i : {2, 9}) {
    recorder_->Clear();
    chart_.ChartNo = QString::number(2000 + i);
    auto w = Open(i, true);
    w->Price_PrintSave();
    EXPECT_EQ(Jobs().value(i == 2 ? 1 : 0), "P:\\\\SERVER\\POS") << i;
  }
  // the price document too, and without PosCheck no POS receipt
  recorder_->Clear();
  chart_.ChartNo = "3000";
  auto w = Open(0, false, true, true);
  w->Price_PrintSave();
  EXPECT_EQ(Jobs(), QStringList({"R:LPT1.", "W", "W", "R:LPT3."}));
}

// The demo clinic's routing and receipt choices as its settings give them: the receipt printer on LPT1
// and the general printer, the plain-paper receipt ticked. Every page of its print is legible on the PDF
// printer (read back as text); nothing of a layout for preprinted paper goes to it.
TEST_F(PrintSave, TheDemoRoutingPrintsLegibleDocuments) {
  QFile tsv(QStringLiteral(QEL_SOURCE_DIR "/data/demo/setup.tsv"));
  ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
  for (const QString& line : QString::fromUtf8(tsv.readAll()).split('\n')) {
    const QString code = line.section('\t', 0, 0);
    if (code == "139" || code == "140" || code == "357") Setup_Ary(int16_t(code.toInt())) = line.section('\t', 1).trimmed();
  }
  ASSERT_FALSE(Setup_Ary(139).isEmpty());
  auto w = std::make_unique<frmPrice>(chart_);
  w->Form_Activate();
  EXPECT_EQ(w->PrintComBo->currentText(), "4.LPT1:Pos LPT2:일반");
  EXPECT_FALSE(w->PrtCheck->isChecked());  // the receipt for preprinted paper is the user's choice
  EXPECT_TRUE(w->PriceCheck->isChecked());
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(Jobs(), QStringList({"R:LPT1.", "G", "W", "R:LPT3."}));
  int pages = 0;
  for (const PrintJob& j : recorder_->Jobs()) {
    if (j.raw) continue;
    SCOPED_TRACE(pages);
    EXPECT_EQ(Print_Problems(j.doc, 8).toStdString(), "");
    const QString pdf = root_->Local(QStringLiteral("c:\\qel\\print\\demo%1.pdf").arg(++pages));
    QString err;
    ASSERT_TRUE(Print_ToPdf(j.doc, pdf, &err)) << err.toStdString();
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) continue;
    QString flat;
    for (const QChar c : Pdf_Text(pdf)) if (!c.isSpace()) flat += c;
    EXPECT_TRUE(flat.contains(j.doc.Texts().front().text.simplified().remove(' '))) << flat.toStdString();
  }
  EXPECT_EQ(pages, 2);
}

// One settlement printed with the receipt-printer slip, the receipt on form paper and the A4 invoice:
// every print carries one number, the one stored for it; the next settlement gets the next. The slip's
// bytes and the PDFs of the Windows-printer pages are read back. With an SRP-770 slip the same.
TEST_F(PrintSave, OneSettlementPrintsOneStoredReceiptNumber) {
  Setup_Ary(357) = "0.백지(A4)";
  Setup_Ary(8) = "서울특별시 강남구 테헤란로 123";
  Setup_Ary(9) = "큐엘빌딩 3층";
  const QRegularExpression number("20261217-[0-9]+");
  // what each print shows, and what the receipts database holds
  auto printed = [&]() {
    QStringList out;
    int pdfs = 0;
    for (const PrintJob& j : recorder_->Jobs()) {
      QString text;
      if (j.raw) {
        text = Cp949_Decode(j.bytes);
      } else {
        for (const PrintStep& st : j.doc.Texts()) text += st.text + "\n";
        const QString pdf = root_->Local(QStringLiteral("c:\\qel\\print\\one%1.pdf").arg(++pdfs));
        QString err;
        EXPECT_TRUE(Print_ToPdf(j.doc, pdf, &err)) << err.toStdString();
        // the paper says what the document says
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) text = Pdf_Text(pdf);
      }
      for (auto it = number.globalMatch(text); it.hasNext();) out << it.next().captured(0);
      // every Windows-printer receipt shows the address of both rows whole
      if (!j.raw && number.match(text).hasMatch())
        EXPECT_TRUE(text.simplified().contains("서울특별시 강남구 테헤란로 123 큐엘빌딩 3층")) << text.toStdString();
    }
    return out;
  };
  auto stored = [&]() {
    QStringList out;
    auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadOnly);
    Query q(*db, "SELECT HNo FROM Incmnh ORDER BY HCount");
    while (q.Next()) out << q.Value(0).toString();
    return out;
  };
  auto w = Open(0, true, true, true);
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  // slip on LPT1, the emptied prescription sheet and the form-paper receipt, the invoice
  const QStringList jobs = Jobs();
  EXPECT_EQ(jobs.count("P:LPT1."), 1) << jobs.join(' ').toStdString();
  EXPECT_EQ(printed(), QStringList({"20261217-1", "20261217-1", "20261217-1"}));
  EXPECT_EQ(stored(), QStringList({"20261217-1"}));
  // the slip's address, broken between words
  const QString slip = Cp949_Decode(recorder_->Jobs()[1].bytes);
  EXPECT_TRUE(slip.contains("영수증 번 호    [ 20261217-1 ")) << slip.toStdString();
  EXPECT_TRUE(slip.contains("사업장소재지 : 서울특별시 강남구 \r\n 테헤란로 123 큐엘빌딩 3층\r\n")) << slip.toStdString();

  // the next settlement: the next number, once again on every print
  recorder_->Clear();
  chart_.ChartNo = "101";
  auto w2 = Open(0, true, true, true);
  w2->Price_PrintSave();
  EXPECT_EQ(printed(), QStringList({"20261217-2", "20261217-2", "20261217-2"}));
  EXPECT_EQ(stored(), QStringList({"20261217-1", "20261217-2"}));

  // the SRP-770 slip in place of the text slip
  auto sim = std::make_unique<Srp770Sim>();
  Srp770Sim* srp = sim.get();
  srp->Install("SRP-770");
  Srp770_Set(std::move(sim));
  Setup_Ary(470) = "SRP-770";
  recorder_->Clear();
  chart_.ChartNo = "102";
  auto w3 = Open(0, true, true, true);
  w3->Price_PrintSave();
  ASSERT_EQ(srp->Pages().size(), 1u);
  const QByteArray page = srp->Pages()[0].bytes;
  Srp770_Set(nullptr);
  EXPECT_TRUE(page.contains("T626,184,1,1,1,0,0,N,N,'20261217-3'\r"));
  EXPECT_TRUE(page.contains(Cp949_Encode("T217,1109,a,1,1,0,0,N,B,'서울특별시 강남구 테헤란로 123 '\r")));
  EXPECT_TRUE(page.contains(Cp949_Encode("T217,1136,a,1,1,0,0,N,B,'큐엘빌딩 3층'\r")));
  EXPECT_EQ(printed(), QStringList({"20261217-3", "20261217-3"}));
  EXPECT_EQ(stored().size(), 3);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join('|').toStdString();
}

// The receipts file refuses every row: the clerk is told once, naming the file; the slip, the form
// paper and the A4 invoice of the settlement still print, none of them with a number; nothing is
// stored and the settlement ends as it does with the file writable.
TEST_F(PrintSave, ARefusedReceiptStoreIsToldOnceAndNoFormPrintsANumber) {
  Setup_Ary(357) = "0.백지(A4)";
  {
    auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER no_rows BEFORE INSERT ON Incmnh BEGIN SELECT RAISE(ABORT, 'full'); END"));
  }
  auto w = Open(0, true, true, true);
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  const QStringList jobs = Jobs();
  EXPECT_EQ(jobs.count("P:LPT1."), 1) << jobs.join(' ').toStdString();
  EXPECT_EQ(jobs.count("W"), 3) << jobs.join(' ').toStdString();
  for (const PrintJob& j : recorder_->Jobs()) {
    QString text;
    if (j.raw) text = Cp949_Decode(j.bytes);
    for (const PrintStep& st : j.doc.Texts()) text += st.text + "\n";
    EXPECT_FALSE(text.contains("20261217-")) << text.toStdString();
  }
  const QStringList told = script_->Messages().filter("영수증 번호를 저장하지 못했습니다.");
  ASSERT_EQ(told.size(), 1) << script_->Messages().join('|').toStdString();
  EXPECT_TRUE(told[0].contains("RECEIPT.mdb")) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains("번호 없이 인쇄합니다")) << told[0].toStdString();
  auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt(), 0);
}

TEST_F(PrintSave, ReceiptsOnlySkipsEveryRecord) {
  Setup_Ary(140) = "5.영수증만발급";
  Setup_Ary(374) = "";
  auto w = Open(0, true);
  w->Price_PrintSave();
  EXPECT_EQ(Jobs(), QStringList({"P:LPT1."}));
  recorder_->Clear();
  chart_.ChartNo = "200";
  auto w2 = Open(4, true);
  w2->Price_PrintSave();
  EXPECT_EQ(Jobs(), QStringList({"P:LPT1."}));
}

// The right button on the print command prints the older receipt form and saves nothing.
TEST_F(PrintSave, RightClickPrintsTheOlderReceiptOnly) {
  auto w = Open(0, true);
  QTest::mouseClick(w->Command1, Qt::RightButton);
  EXPECT_EQ(Jobs(), QStringList({"W"}));
  EXPECT_FALSE(w->Unloaded());
  EXPECT_FALSE(Row("20261217", "100"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(PrintSave, PreprintedFormReplacesEveryPrint) {
  Setup_Ary(248) = "YES-ZU";
  chart_.Gb2 = 1;
  auto w = Open(6, true, true, true);
  Prescription(*w);
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_FALSE(recorder_->Jobs()[0].raw);
  EXPECT_EQ(Ps_UsePeriod, "old");
  EXPECT_TRUE(Ps_Issued);  // the prescription steps come before
}

// A failed list write stops before the prescription and the prints; a failing printer keeps the
// window open with what was saved.
TEST_F(PrintSave, FailuresKeepTheWindowOpen) {
  auto w = Open(0, true);
  Prescription(*w);
  Data_CloseAll();
  auto other = Database::Open(List2026(), Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  ASSERT_TRUE(other->Exec("DELETE FROM list WHERE 0"));
  w->Price_PrintSave();
  other->Rollback();
  other.reset();
  EXPECT_FALSE(w->Unloaded());
  EXPECT_FALSE(closeSw_);
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_FALSE(Ps_Issued);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT count(*) FROM psslip"), "0");
  EXPECT_TRUE(recorder_->Jobs().empty());
  EXPECT_FALSE(script_->Messages().isEmpty());

  // Every printer failing: each print is tried and tells its failure once, none keeps the next back;
  // the settlement is saved and the window ends as after a clean print.
  recorder_->FailWith("LPT1 포트를 열 수 없습니다.");
  const qsizetype before = script_->Messages().size();
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  EXPECT_TRUE(closeSw_);
  EXPECT_TRUE(Row("20261217", "100"));
  EXPECT_TRUE(Ps_Issued);
  // the record on LPT1, the POS receipt after it, the department copy: each told once
  const QStringList told = script_->Messages().mid(before);
  EXPECT_EQ(told.size(), 3) << told.join('|').toStdString();
  EXPECT_EQ(told.filter("진료기록부를 인쇄하지 못했습니다.").size(), 2) << told.join('|').toStdString();
  EXPECT_EQ(told.filter("영수증을 인쇄하지 못했습니다.").size(), 1) << told.join('|').toStdString();
}

// A workstation without a receipt-printer port (no LPT1 mapped) on the demo's routing: the chart record
// on LPT1 fails and says so once; the general record and the receipt still print on the PDF printer.
// A second settlement prints the same way.
TEST_F(PrintSave, AnUnmappedPortKeepsNoReceiptBack) {
  recorder_.reset();
  const QByteArray lpt1 = qgetenv("QEL_LPT1");
  qunsetenv("QEL_LPT1");
  Setup_Ary(374) = "";  // no department copy
  Setup_Ary(351) = "";  // no prescription
  Ini_Put(Win_IniFile(), "windows", "device", "Demo PDF,winspool,c:\\qel\\print\\qel.pdf");
  for (const char* chartNo : {"100", "101"}) {
    SCOPED_TRACE(chartNo);
    chart_.ChartNo = chartNo;
    const qsizetype before = script_->Messages().size();
    auto w = Open(4, false, false, true);  // "4.LPT1:Pos LPT2:일반", the A4 invoice ticked
    QTest::keyClick(w.get(), Qt::Key_Insert);
    EXPECT_TRUE(w->Unloaded());
    EXPECT_TRUE(Row("20261217", chartNo));
    const QStringList told = script_->Messages().mid(before);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("진료기록부를 인쇄하지 못했습니다.")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("LPT1")) << told[0].toStdString();
  }
  // the general record and the invoice with its receipt of each settlement
  const QStringList pdfs = QDir(root_->Local("c:\\qel\\print")).entryList({"*.pdf"});
  EXPECT_EQ(pdfs.size(), 4) << pdfs.join(' ').toStdString();
  if (!lpt1.isNull()) qputenv("QEL_LPT1", lpt1);
}

// The drug-review memo lines go on the prescription's remarks; no memo file means none, a memo file
// that cannot be read stops before the prescription prints.
TEST_F(PrintSave, MemoLinesBeforeThePrescriptionPrints) {
  {
    auto memo = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::ReadWrite);
    ASSERT_TRUE(memo->Exec("INSERT INTO ask_memo (chartno_t, ymd_t, memocode_t, memo6_t) VALUES ('100', '20261217', 'JT0112', '소아 금기')"));
  }
  auto w = Open();
  Prescription(*w);
  w->Price_PrintSave();
  EXPECT_TRUE(w->Unloaded());
  EXPECT_EQ(Ps_NoteLines.filter("연령금기 소아 금기").size(), 1) << Ps_NoteLines.join("|").toStdString();
  EXPECT_TRUE(Ps_Issued);

  Ps_Issued = false;
  QFile::remove(Path_Local("C:\\QEL\\DB\\ASK_memo.mdb"));
  chart_.ChartNo = "200";
  auto w2 = Open();
  Prescription(*w2);
  w2->Price_PrintSave();
  EXPECT_TRUE(w2->Unloaded());
  EXPECT_TRUE(Ps_Issued);

  Ps_Issued = false;
  Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);  // a file without its table
  chart_.ChartNo = "300";
  auto w3 = Open();
  Prescription(*w3);
  w3->Price_PrintSave();
  EXPECT_FALSE(w3->Unloaded());
  EXPECT_FALSE(Ps_Issued);
  EXPECT_TRUE(script_->Messages().last().startsWith("청구메모를 읽지 못했습니다."));
  EXPECT_TRUE(w3->Command1->isEnabled());
}

// Setting 290 "챠트에서 미수금관리" has one reading for the window, its list row and its print road: on
// for "YES" (blanks trimmed: the loaded form), off for any other spelling (a doctor's file keeps "yes"
// as typed, which reads off). On, the panel is shown and both saves take the amount received and the
// unpaid part from it; off, the amount grid's amount and no unpaid part.
TEST_F(PrintSave, Setting290ReadAlikeByTheWindowTheRowAndThePrintRoad) {
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{"YES", true}, {" YES ", true}, {"Yes", false}, {"yes", false}, {"", false}};
  for (const Case& c : cases) {
    for (const bool print : {false, true}) {
      SCOPED_TRACE(std::string("[") + c.value + (print ? "] print road" : "] save only"));
      {
        auto db = Database::Open(List2026(), Database::ReadWrite);
        ASSERT_TRUE(db && db->Exec("DELETE FROM list"));
      }
      Setup_Ary(290) = c.value;
      auto w = Open();
      EXPECT_EQ(w->Measures.SpmsTop, c.on ? 3210 : 10000);
      EXPECT_EQ(w->Spms->GetText(3, 1), c.on ? "6000" : "");
      w->InPriceSpread->SetText(5, 2, "6000");
      w->Spms->SetText(3, 2, "1000");
      w->Spms->SetText(3, 5, "4000");
      QTest::mouseClick(print ? w->Command1 : w->Command2, Qt::LeftButton);
      ASSERT_TRUE(Row("20261217", "100"));
      EXPECT_EQ(Rec_List.SPrice, c.on ? 4000 : 6000);
      EXPECT_EQ(Rec_List.MPrice, c.on ? 1000 : 0);
    }
  }
}

TEST_F(PrintSave, RoutingTableAsData) {
  EXPECT_TRUE(PrintRoute_Steps(3).empty());
  EXPECT_TRUE(PrintRoute_Steps(7).empty());
  EXPECT_TRUE(PrintRoute_Steps(-1).empty());
  EXPECT_TRUE(PrintRoute_Steps(10).empty());
  EXPECT_EQ(PrintRoute_Port(RoutePort::Lpt2), "LPT2.");
  EXPECT_EQ(PrintRoute_Port(RoutePort::NoRecord), "LPT1.");
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// The window on a real display, for a person or xdotool to work it: QEL_PRICE_SHOW=seconds before it
// closes by itself. Insert (or a click on "출력 및 저장") runs the print road of routing 4 with the POS
// receipt: the record and the receipt on QEL_LPT1, the general record into the PDF of win.ini, the
// department copy into a file; what came out is copied into the folder QEL_PRICE_OUT.
TEST_F(PrintSave, DISABLED_PrintRoadOnTheDisplay) {
  const int seconds = qEnvironmentVariableIntValue("QEL_PRICE_SHOW");
  if (seconds <= 0) GTEST_SKIP();
  script_.reset();
  recorder_.reset();
  Ini_Put("c:\\windows\\win.ini", "windows", "device", "PDF,winspool,c:\\qel\\out\\general.pdf");
  Setup_Ary(375) = "C:\\QEL\\OUT\\DEPT.TXT";
  Setup_Ary(143) = "3";
  Setup_Ary(142) = "YES";
  Setup_Ary(141) = "YES";
  Setup_Ary(158) = "YES";
  Setup_Ary(399) = "YES";
  chart_.OldForm = "YES";
  Db_Reserve = "C:\\QEL\\DB\\RESERVE";
  auto res = Database::Open(Db_Reserve + ".mdb", Database::Create);
  res->Exec("CREATE TABLE reserve (code TEXT, ymd TEXT, tme TEXT, mem TEXT)");
  res->Exec("INSERT INTO reserve VALUES ('100', '20261224', '14:30', '혈액검사')");
  res.reset();
  Rec_Present.pre[1] = "인후통";
  chart_.Memo = "페니실린 알레르기";
  Totals(25350, 17740, 7610, 1200);
  frmPrice w(chart_);
  w.Form_Activate();
  w.PrintComBo->setCurrentIndex(4);
  w.PosCheck->setChecked(true);
  QTimer::singleShot(seconds * 1000, &w, [&w] { w.close(); });
  w.exec();
  printf("CLOSE_SW:%d ROW:%d UNLOADED:%d\n", int(closeSw_), int(Row("20261217", "100")), int(w.Unloaded()));
  const QString out = qEnvironmentVariable("QEL_PRICE_OUT");
  if (!out.isEmpty())
    for (const char* f : {"general.pdf", "DEPT.TXT"}) QFile::copy(Path_Local(QString("c:\\qel\\out\\") + f), out + "/" + f);
  Rec_Present = PresentRecord{};
  Db_Reserve.clear();
}

}  // namespace
}  // namespace qel::test
