// The settlement's papers print what is stored: the invoice printed on the PDF printer and read back,
// the POS slip and the text receipt on their port, against the visit's row read with the sqlite3 shell, for the roads
// the desk takes by keys: a plain first settlement, an amount typed over two rows, order codes typed
// into the amount row, a second settlement of the visit, a refund and the refunded visit settled again.
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/vb_convert.h"
#include "desk/settlement/frm_price.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/desk/settle_fixture.h"
#include "tests/support/print_check.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

enum class PaperKind { Invoice, Slip, Text };

class SettlePaper : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
    Setup_Ary(11) = "김원장";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, Setup_Ary(249), &e)) << e.text.toStdString();
    for (const char* name : {"외래진료비계산서.ss2", "외래진료비계산서(공급자용).ss2"}) {
      QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/") + QString::fromUtf8(name));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
      root_->WriteFile("c:\\qel\\ss_tab\\" + QString::fromUtf8(name), f.readAll());
    }
    Ini_Put(Win_IniFile(), "windows", "device", "Demo PDF,winspool,c:\\qel\\print\\qel.pdf");
    chart_.ClassText = "01.보험외래";
    chart_.KindText = "04.재진";
    chart_.SpecialText = "00.구분없음";
    fee_ = std::make_unique<Spread>();
    SumPrice_GridShape(*fee_);
    chart_.FeeGrid = fee_.get();
    // the text receipt looks up the next reservation
    Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    ASSERT_TRUE(Database::Open(Db_Reserve + ".mdb", Database::Create)->Exec("CREATE TABLE reserve (code TEXT, ymd TEXT, tme TEXT, mem TEXT)"));
  }
  void TearDown() override {
    Db_Reserve.clear();
    SettleTest::TearDown();
  }
  // The fee grid and the totals of a visit: covered consultation and tests, the patient's share.
  void Visit(int consult, int tests, int share) {
    fee_->ClearRange(2, 1, 252, 5, true);
    fee_->SetText(2, 4, QString::number(consult));
    if (tests) fee_->SetText(29, 4, QString::number(tests));
    fee_->SetText(39, 5, QString::number(share));
    fee_->SetText(42, 5, QString::number(consult + tests - share));
    Totals(consult + tests, consult + tests - share, share, 0);
  }
  // One column of a list row, read with the sqlite3 shell ("" when there is no row).
  static QString Stored(const QString& key, const char* col) {
    QProcess p;
    p.start("sqlite3", {Path_Local(List2026()), QString("SELECT %1 FROM list WHERE Key = '%2'").arg(col, key)});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  // The window shown with the focus in the amount received, printing one paper: the invoice on the
  // Windows printer, or the POS slip or (oldForm) the text receipt on LPT1.
  std::unique_ptr<frmPrice> Open(PaperKind kind) {
    const bool oldForm = kind == PaperKind::Text, port = kind != PaperKind::Invoice;
    chart_.OldForm = oldForm ? "YES" : "";
    auto w = std::make_unique<frmPrice>(chart_);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Form_Activate();
    w->PrintComBo->setCurrentIndex(port ? 0 : 3);
    w->PosCheck->setChecked(port);
    w->PrtCheck->setChecked(false);
    w->PriceCheck->setChecked(!port);
    w->InPriceView->setFocus();
    w->InPriceSpread->SetActiveCell(5, 2);
    return w;
  }
  // The printed invoice's text, "" when none printed.
  QString Paper() const {
    const QDir dir(root_->Local("c:\\qel\\print"));
    const QStringList pdfs = dir.entryList({"*.pdf"});
    if (pdfs.size() != 1) return QString("pdfs: ") + pdfs.join(' ');
    return Pdf_Text(dir.filePath(pdfs[0]));
  }
};

// The amount printed after a label of the paper (its line, else the next line holding only a number);
// 0 when the label shows none, -1 when the label is not on the paper.
qint64 Paper_At(const QString& text, const QString& label) {
  const QStringList lines = text.split('\n');
  const QRegularExpression at(label), number(QStringLiteral("^\\s*(-?[\\d,]+)")), alone(QStringLiteral("^\\s*(-?[\\d,]+)\\s*$"));
  for (int i = 0; i < lines.size(); ++i) {
    const QRegularExpressionMatch m = at.match(lines[i]);
    if (!m.hasMatch()) continue;
    QRegularExpressionMatch n = number.match(lines[i].mid(m.capturedEnd()));
    if (!n.hasMatch() && i + 1 < lines.size()) n = alone.match(lines[i + 1]);
    return n.hasMatch() ? QString(n.captured(1)).remove(',').toLongLong() : 0;
  }
  return -1;
}

// Every figure of the paper below 0 ("-3,100"; a receipt number's "-1" is none).
QStringList Paper_Negatives(const QString& text) {
  QStringList out;
  static const QRegularExpression minus(QStringLiteral("(?<![\\d\\w])-[\\d,]+"));
  for (auto it = minus.globalMatch(text); it.hasNext();) out << it.next().captured();
  return out;
}

struct PaperRoad {
  const char* name;
  // the visit's row and history before the settlement (visit date, what it had received; 0: no row)
  QString ymd;
  int before;
  int consult, tests, share;
  QStringList keys;  // typed into the amount received, each followed by Enter; empty: as offered
  int answer;        // the refund question's answer (0: none asked)
  int od = 0;        // the row's OdPrice before when it is not what it received (a refund booked)
};

const PaperRoad kRoads[] = {
    {"plain first settlement", "20261217", 0, 20620, 0, 6100, {}, 0},
    {"typed over two rows", "20261217", 0, 20620, 0, 6100, {"5000", "3000"}, 0},
    {"order codes in the amount row", "20261217", 0, 20620, 0, 6100, {"AA157", "641900350", "B0010"}, 0},
    {"second settlement", "20261217", 6100, 20620, 3450, 7200, {}, 0},
    {"refund", "20261102", 19900, 20000, 0, 4700, {}, vbYes},
    {"refunded visit opened again", "20261102", 19900, 20000, 0, 4700, {}, 0, 4700},
};

// Settles one road by keys (Insert prints and saves) and compares its paper with the stored rows:
// adds the amounts compared and those that disagree (each disagreement also fails the test).
void Paper_Road(SettlePaper& t, const PaperRoad& r, PaperKind kind, int* compared, int* disagree) {
  SCOPED_TRACE(r.name);
  SCOPED_TRACE(kind == PaperKind::Invoice ? "invoice" : kind == PaperKind::Slip ? "POS slip" : "text receipt");
  auto same = [&](const char* what, qint64 paper, qint64 stored) {
    ++*compared;
    if (paper == stored) return;
    ++*disagree;
    ADD_FAILURE() << what << ": paper " << paper << ", stored " << stored;
  };
  const QString key = r.ymd + "100", todayKey = "20261217100";
  DbError e;
  {
    auto db = Database::Open(SettleTest::List2026(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM list", {}, &e));
  }
  QDir(Path_Local("c:\\qel\\print")).removeRecursively();
  t.chart_.VisitDate = r.ymd;
  t.history_->ClearRange(1, 1, t.history_->MaxRows(), 7, true);
  if (r.before > 0) {
    Insert_Row(SettleTest::List2026(), "list",
               {{"Key", key}, {"code", "100"}, {"YMD", r.ymd}, {"Tme", "09:12:00"}, {"SPrice", r.before},
                {"SHPrice", r.before}, {"SHPrice_CH", r.before}, {"OdPrice", r.od ? r.od : r.before}, {"BPrice", r.before},
                {"tn3", 3}});
    // the refund booked today when the visit was refunded
    if (r.od) Insert_Row(SettleTest::List2026(), "list", {{"Key", todayKey}, {"code", "100"}, {"YMD", "20261217"}, {"HPrice", r.before - r.od}});
    t.History(1, r.ymd.left(4) + "-" + r.ymd.mid(4, 2) + "-" + r.ymd.mid(6, 2), r.before);
  }
  t.Visit(r.consult, r.tests, r.share);
  Print_Recorder* recorder = nullptr;
  std::unique_ptr<Print_Recorder> ports;
  if (kind != PaperKind::Invoice) recorder = (ports = std::make_unique<Print_Recorder>()).get();
  const qsizetype told = t.script_->Messages().size();
  if (r.answer) t.script_->Answer(r.answer);
  auto w = t.Open(kind);
  for (const QString& k : r.keys) {
    Type_Keys(k);
    Type_Key(Qt::Key_Return);
  }
  const QString screen = w->InPriceSpread->GetText(5, 2);
  Type_Key(Qt::Key_Insert);
  ASSERT_TRUE(w->Unloaded()) << t.script_->Messages().mid(told).join('|').toStdString();
  EXPECT_EQ(t.script_->Messages().size() - told, r.answer ? 1 : 0) << t.script_->Messages().mid(told).join('|').toStdString();

  // the books, read with an outside reader
  const qint64 total = SettlePaper::Stored(key, "OdPrice").toLongLong();
  const qint64 received = SettlePaper::Stored(key, "SPrice").toLongLong();
  const qint64 care = SettlePaper::Stored(key, "TPrice").toLongLong();
  const qint64 refund = SettlePaper::Stored(todayKey, "HPrice").toLongLong();
  const qint64 paidBefore = r.before;
  const qint64 now = std::max<qint64>(0, total - paidBefore);
  // the screen's amount is what the books took
  EXPECT_EQ(Val(screen), double(total - paidBefore)) << screen.toStdString();
  EXPECT_EQ(received, refund > 0 ? r.before : total);

  if (kind != PaperKind::Invoice) {
    QString text;
    const QByteArray mark = Cp949_Encode(kind == PaperKind::Text ? "영 수 증" : "외래 진료비 계산서.영수증");
    for (const PrintJob& j : recorder->Jobs())
      if (j.raw && j.bytes.contains(mark)) text += Cp949_Decode(j.bytes);
    ASSERT_FALSE(text.isEmpty());
    if (kind == PaperKind::Text) {
      same("영수액", Paper_At(text, "영 수 액 : \\\\"), now);
      same("환불액", std::max<qint64>(0, Paper_At(text, "환 불 액 : ")), refund);
    } else {
      same("진료비총액", Paper_At(text, "진료비총액\\[4\\]\\s*\\["), care);
      same("환자부담총액", Paper_At(text, "환자부담총액\\[5\\]\\s*\\["), total);
      same("이미납부금액", Paper_At(text, "이미납부금액\\[6\\]\\s*\\["), paidBefore);
      same("현금수납금액", Paper_At(text, "현금수납금액\\s*\\["), now);
      same("수납합계", Paper_At(text, "수납합계\\["), now);
      same("환불금액", std::max<qint64>(0, Paper_At(text, "환불금액: ")), refund);
    }
    const QStringList negative = Paper_Negatives(text);
    *disagree += int(negative.size());
    EXPECT_TRUE(negative.isEmpty()) << negative.join(' ').toStdString() << "\n" << text.toStdString();
    return;
  }
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
  const QString text = t.Paper();
  same("진료비 총액", Paper_At(text, "진 료 비 총 액 ④"), care);
  same("환자 부담 총액", Paper_At(text, "환자 부담 총액 ⑤"), total);
  same("기 납부한 금액", Paper_At(text, "기 납부한 금액 ⑥"), paidBefore);
  same("현금", Paper_At(text, "현\\s+금"), now);
  same("합계", Paper_At(text, "합\\s+계"), now);
  same("환불금액", std::max<qint64>(0, Paper_At(text, "환불금액: ")), refund);
  const QStringList negative = Paper_Negatives(text);
  *disagree += int(negative.size());
  EXPECT_TRUE(negative.isEmpty()) << negative.join(' ').toStdString() << "\n" << text.toStdString();
}

TEST_F(SettlePaper, TheInvoiceTheSlipAndTheTextReceiptPrintWhatTheBooksHold) {
  int compared = 0, disagree = 0;
  for (PaperKind kind : {PaperKind::Invoice, PaperKind::Slip, PaperKind::Text})
    for (const PaperRoad& r : kRoads) Paper_Road(*this, r, kind, &compared, &disagree);
  RecordProperty("compared", compared);
  RecordProperty("disagree", disagree);
  printf("papers %d, amounts compared %d, disagreements %d\n", int(3 * std::size(kRoads)), compared, disagree);
}

}  // namespace
}  // namespace qel::test
