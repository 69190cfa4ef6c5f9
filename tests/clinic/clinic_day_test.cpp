// A whole clinic day on the demo clinic as scripts/run.sh makes it, typed and clicked as the staff
// work it: the receptionist types a new patient into the reception form (the chart number the box
// proposes, name, resident number, telephone, an insurer row clicked and typed) and registers the visit
// with Insert; the doctor types the chart number, a diagnosis and the orders (code, dose, days, usage
// with Enter from cell to cell) and saves with Insert; the desk types the amount received and prints
// the receipt into the PDF printer; the ledger of the day shows the payment; the claim clerk picks the
// month by keys, opens the lists, types the doctor's working days and the claim number (letters
// refused), and the month's EDI, diskette and paper claims are read back against the receipt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "chart/chart_listener.h"
#include "chart/chart_program.h"
#include "chart/chart_startup.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/price_joint.h"
#include "chart/visit_save.h"
#include "core/hook_table.h"
#include "claim/claim_jungsin.h"
#include "claim/claim_run.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/record_layouts.h"
#include "claim/files/sanje_edi.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_exam_list.h"
#include "fee/fee_grid.h"
#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/visit_ledger.h"
#include "desk/prescription/frm_yak_paper.h"
#include "desk/settlement/frm_price.h"
#include "fee/calc_state.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "viewer/disk_list.h"
#include "viewer/edi_list.h"
#include "viewer/eye_files.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "reception/relay_reply.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"
#include "tests/viewer/disk_list_one.h"
#include "tests/support/demo_wait.h"

namespace qel::test {
namespace {

// The fields of one record of a claim file, by the layout's field names (a name used twice keeps its
// first field).
QHash<QString, QString> Claim_Fields(const ClaimLayout& layout, const QByteArray& line) {
  QHash<QString, QString> out;
  int at = 0;
  for (const ClaimField& f : layout.fields) {
    if (QByteArray(f.type).isEmpty()) break;
    const int w = Claim_FieldWidth(f);
    const QString name = QString::fromUtf8(f.name);
    if (!out.contains(name)) out.insert(name, Cp949_Decode(line.mid(at, w)).trimmed());
    at += w;
  }
  return out;
}

QString Pdf_Text(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A whole number written with or without thousands separators.
QString Won(double v) { return QLocale(QLocale::English).toString(qint64(v)); }

class ClinicDay : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // The demo clinic exactly as run.sh makes it, by the program that makes it.
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", root_->Root());
    env.insert("QEL_DEMO_TODAY", "20261217");  // its previous month is November 2026
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(QEL_PROGRAMS_DIR "/qel_demo"), {QStringLiteral(QEL_SOURCE_DIR "/data/demo")});
    ASSERT_TRUE(Wait_WhileWriting(demo, root_->Root()));  // a month of visits, however busy the machine
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 20, 0)));
    qputenv("QEL_LPT1", Path_Local("c:\\qel\\print\\LPT1.prn").toLocal8Bit());
    qputenv("QEL_LPT2", Path_Local("c:\\qel\\print\\LPT2.prn").toLocal8Bit());
    qputenv("QEL_LPT3", Path_Local("c:\\qel\\print\\LPT3.prn").toLocal8Bit());
    Outside_StartHook = [](const QString&, const QStringList&) { return qint64(4242); };
    App_EndHook = [] {};
    Relay_ReplyPort = 0;
    Chart_ListenerPort = 0;  // any free port: the programs' start-up test may run a chart beside this one
  }
  void TearDown() override {
    script_.reset();
    Visit_SaveHooks = VisitSaveHooks{};
    frmchart::Instance_Release();
    Outside_StartHook = nullptr;
    App_EndHook = nullptr;
    Relay_ReplyPort = 9090;
    Chart_ListenerPort = 9070;
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
  }
  QStringList Said() const {
    QStringList out;
    for (const DialogRecord& r : script_->Shown())
      if (r.kind == DialogRecord::Message) out << r.title + ": " + r.text;
    return out;
  }

  static void Type(const QString& text) { Type_Keys(text); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) { Type_Key(key, mod); }
  static QString Focus() { return Focus_Name(); }
  // The chart window with the desk's hooks installed, shown and active.
  static void ChartShow(frmchart& w) {
    Ledger_Install();
    PriceChart_Install();
    YakPaper_Install();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // A cell of a chart grid clicked through its view; a line typed into the focused cell with Enter.
  static void ChartClick(frmchart& w, int grid, int row, int col) {
    SpreadView* v = w.ChtSpView[grid];
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->CellRect(row, col).center());
    QCoreApplication::processEvents();
  }
  static void Typed(const QString& text) {
    Type(text);
    Key(Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(ClinicDay, RegisterChartSettlePrintLedgerAndClaim) {
  const QString ymd = "20261217";
  QString chartNo;
  // ---- 1. The reception registers a new insured patient and the visit of the day. ----------------
  {
    // the reception program as its main() starts it
    App_Build = AppBuild::Qel_Person;
    Host_Chart = 0;
    script_ = std::make_unique<Dialog_Script>();
    ASSERT_TRUE(frmperson::Form_Initialize()) << Said().join(" | ").toStdString();
    Ledger_Install();
    YakPaper_Install();
    frmperson w;
    w.Form_Load();
    ASSERT_FALSE(w.Unloaded()) << Said().join(" | ").toStdString();
    EXPECT_TRUE(script_->Messages().isEmpty()) << Said().join(" | ").toStdString();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // the next chart number after the last one the caption shows ("마지막챠트번호")
    {
      auto person = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
      ASSERT_TRUE(person);
      chartNo = QString::number(person->Scalar("SELECT max(CAST(code AS INTEGER)) FROM person").toLongLong() + 1);
    }
    EXPECT_TRUE(w.windowTitle().contains(QString::number(chartNo.toLongLong() - 1))) << w.windowTitle().toStdString();
    // the chart-number box proposes the next number as it takes the focus (the demo's settings 71, 327)
    w.PersonMask[0]->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(Focus(), "PersonMask_0");
    EXPECT_EQ(w.PersonMask[0]->Text(), chartNo);
    Key(Qt::Key_Return);
    ASSERT_EQ(Focus(), "PersonText_0");
    Type("김하늘");
    Key(Qt::Key_Return);
    ASSERT_EQ(Focus(), "PersonMask_2");
    Type("8505152345679");
    Key(Qt::Key_Return);
    ASSERT_EQ(Focus(), "PersonText_1");
    Type("02-555-0101");
    // the visit's class chosen by keys in its box: 01.보험외래
    w.PersonCombo[0]->setFocus();
    while (w.PersonCombo[0]->currentIndex() < 1) Key(Qt::Key_Down);
    ASSERT_EQ(w.PersonCombo[0]->currentIndex(), 1);
    // the insurer row, clicked and typed cell by cell
    SpreadView* insView = w.PersonSpreadView[0];
    auto insCell = [&](int col, const QString& text) {
      QTest::mouseClick(insView->viewport(), Qt::LeftButton, {}, insView->CellRect(1, col).center());
      QCoreApplication::processEvents();
      ASSERT_EQ(Focus(), "PersonSpread_0");
      Type(text);
      Key(Qt::Key_Return);
      QCoreApplication::processEvents();
    };
    insCell(kInsDate, "20200302");
    insCell(kInsCode, "31000000");
    insCell(kInsCard, "12345678901");
    Spread& ins = *w.PersonSpread[0];
    EXPECT_EQ(ins.GetText(1, kInsDate), "2020-03-02");
    EXPECT_EQ(ins.GetText(1, kInsCode), "31000000");
    Key(Qt::Key_Insert);
    ASSERT_TRUE(script_->Messages().isEmpty()) << Said().join(" | ").toStdString();
    auto db = Database::Open(Trim(Setup_Ary(28)) + "2026.mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Scalar("SELECT count(*) FROM list WHERE code = ? AND YMD = ?", {chartNo, ymd}).toInt(), 1);
    {
      auto person = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
      ASSERT_TRUE(person);
      auto field = [&](const char* col) {
        return Trim(person->Scalar(QString("SELECT %1 FROM person WHERE code = ?").arg(col), {chartNo}).toString());
      };
      EXPECT_EQ(field("nm"), "김하늘");
      EXPECT_EQ(field("id"), "8505152345679");
      EXPECT_EQ(field("tel"), "02-555-0101");
    }
    w.close();
    Data_CloseAll();
  }

  // ---- 2. The chart: the visit opened, a diagnosis and the orders, saved; the desk settles it. ------
  double total = 0, share = 0, claim = 0;
  QString received;
  {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    script_ = std::make_unique<Dialog_Script>();
    frmchart w;
    const ChartHooks_Held chartHooks(w);
    w.Form_Load(QString());
    ASSERT_FALSE(w.Unloaded()) << Said().join(" | ").toStdString();
    // nothing at start-up: no missing fee codes, no drug-review installation, no other warning
    EXPECT_TRUE(script_->Messages().isEmpty()) << Said().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(ChartShow(w));
    // the patient opened as the doctor opens one: the chart number typed, Enter (the date box holds today)
    w.ChtMask[0]->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(Focus(), "ChtMask_0");
    Type(chartNo);
    Key(Qt::Key_Return);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(w.ChtMask[1]->Text(), ymd);
    ASSERT_EQ(w.Text1->text().contains("김하늘"), true) << w.Text1->text().toStdString();
    EXPECT_EQ(w.ChtComBo[0]->currentIndex(), 1) << w.ChtComBo[0]->currentText().toStdString();  // 보험외래
    EXPECT_EQ(w.ChtComBo[1]->currentIndex(), 1) << w.ChtComBo[1]->currentText().toStdString();  // 초진
    // a cell of a grid clicked through its view, then each line typed with Enter from cell to cell
    ChartClick(w, ChtGrid::Dis, 1, 1);
    Typed("J06.9");
    EXPECT_EQ(Trim(w.ChtSp[ChtGrid::Dis]->GetText(1, 1)), "J06.9");
    Spread& o = *w.ChtSp[ChtGrid::Order];
    ChartClick(w, ChtGrid::Order, 2, OrdCol::Code);
    ASSERT_EQ(Focus(), "ChtSp_3");
    auto order = [&](int row, const QString& code, const QString& dos, const QString& day, const QString& usage) {
      ASSERT_EQ(o.ActiveRow(), row);
      ASSERT_EQ(o.ActiveCol(), OrdCol::Code);
      Typed(code);
      ASSERT_EQ(o.ActiveCol(), OrdCol::Dos) << code.toStdString();
      Typed(dos);
      Typed(day);
      if (o.ActiveCol() == OrdCol::Usage) Typed(usage);
      if (o.ActiveRow() == row) ChartClick(w, ChtGrid::Order, row + 1, OrdCol::Code);
    };
    order(2, "640001", "3", "3", "3T");  // a drug for three days, on the outside prescription
    order(3, "646007", "1", "1", "");    // an injection given here
    order(4, "B1010", "1", "1", "");     // a blood count
    EXPECT_EQ(o.GetText(2, OrdCol::Usage), "31110");  // "3T": three times a day after meals
    for (int r = 2; r <= 4; ++r) EXPECT_FALSE(o.GetText(r, OrdCol::Name).isEmpty()) << r;
    EXPECT_TRUE(w.Visit_Dirty);
    bool settled = false;
    script_->Modal([&](QWidget* win) {
      auto* price = qobject_cast<frmPrice*>(win);
      ASSERT_NE(price, nullptr) << win->metaObject()->className();
      settled = true;
      total = Sum_Tot;
      share = Sum_Bonin;
      claim = Sum_Chung;
      // the desk types the amount received and prints the receipt to the receipt printer
      received = price->InPriceSpread->GetText(5, 2);
      SpreadView* in = price->InPriceView;
      QTest::mouseClick(in->viewport(), Qt::LeftButton, {}, in->CellRect(5, 2).center());
      QCoreApplication::processEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      Type(QString::number(qint64(share)));
      Key(Qt::Key_Return);
      QCoreApplication::processEvents();
      price->PrintComBo->setFocus();
      while (price->PrintComBo->currentIndex() < 1) Key(Qt::Key_Down);  // LPT1:일반
      while (price->PrintComBo->currentIndex() > 1) Key(Qt::Key_Up);
      for (QCheckBox* box : {price->PosCheck, price->PrtCheck})
        if (box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      if (!price->PriceCheck->isChecked())
        QTest::mouseClick(price->PriceCheck, Qt::LeftButton, {}, price->PriceCheck->rect().center());
      ASSERT_FALSE(price->PosCheck->isChecked());
      ASSERT_TRUE(price->PriceCheck->isChecked());
      QTest::mouseClick(price->Command1, Qt::LeftButton);  // 출력 및 저장
      EXPECT_TRUE(price->Unloaded()) << Said().join(" | ").toStdString();
    });
    // Insert saves the visit and opens the settlement
    ASSERT_EQ(Focus(), "ChtSp_3");
    Key(Qt::Key_Insert);
    ASSERT_TRUE(settled) << Said().join(" | ").toStdString();
    EXPECT_TRUE(script_->Messages().isEmpty()) << Said().join(" | ").toStdString();
    w.close();
    Data_CloseAll();
  }
  // Priced as the point schedule prices it: a consultation, the injection and its technique fee, the
  // drug-management fee and the test, 30 % of it the patient's share; nothing non-covered.
  // At 97.0 won a point (ZX30 of 2026): consultation AA154000 163.53 points = 15,860; drug-management
  // fee of one day (ZX101) 2.80 points = 270; the injection 189 won; these 16,319 won of the first kind;
  // the injection technique (ZX84) 10.19 points = 990 and the blood count 32.55 points = 3,160, acts of
  // 4,150 won with the clinic's 15 % (ZX40) of 623: 21,092 won, cut to tens at the desk.
  EXPECT_EQ(total, 21090);
  // the insured outpatient's 30 % (ZX43) cut to hundreds; the rest is claimed
  EXPECT_EQ(share, 6300);
  EXPECT_EQ(share, std::floor(total * 0.3 / 100) * 100) << total;
  EXPECT_EQ(claim, total - share);
  EXPECT_EQ(Sum_Bi, 0);

  // ---- 3. The receipt in the PDF printer's folder, read back. -------------------------------------
  const QString printDir = Path_Local("c:\\qel\\print");
  QString receipt;
  QStringList pdfs = QDir(printDir).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  // every document of the print its own file: the prescription, the record and the receipt
  EXPECT_GE(pdfs.size(), 2) << pdfs.join(",").toStdString();
  // pdftotext comes with scripts/deps.sh (poppler-utils)
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "pdftotext is not installed";
  for (const QString& f : pdfs) {
    const QString t = Pdf_Text(printDir + "/" + f);
    if (t.contains("영수증")) receipt = t;
  }
  ASSERT_FALSE(receipt.isEmpty()) << pdfs.join(",").toStdString();
  // the title, its labels and the breakdown (the PDF keeps the words, not always their spaces)
  QString flat;
  for (const QChar c : receipt.normalized(QString::NormalizationForm_KC))
    if (c.isLetterOrNumber() || c == ',') flat += c;
  for (const char* label : {"외래진료비계산서", "영수증", "진찰료", "주사료", "검사료", "진료비총액", "환자부담총액", "본인부담금",
                            "보험자부담금", "큐엘내과의원"})
    EXPECT_TRUE(flat.contains(QString::fromUtf8(label).normalized(QString::NormalizationForm_KC))) << label << "\n"
                                                                                                    << receipt.toStdString();
  EXPECT_TRUE(receipt.contains("김하늘")) << receipt.toStdString();
  EXPECT_TRUE(receipt.contains(Won(total))) << Won(total).toStdString() << "\n" << receipt.toStdString();
  EXPECT_TRUE(receipt.contains(Won(share))) << receipt.toStdString();
  EXPECT_TRUE(receipt.contains(Won(claim))) << receipt.toStdString();
  // the number on the paper is the one the receipts file holds for this patient, and it holds one
  {
    auto rcpt = Database::Open(Receipt_DbPath(), Database::ReadOnly);
    ASSERT_TRUE(rcpt);
    const QVariantList day{QDate(2026, 12, 17)};
    EXPECT_EQ(rcpt->Scalar("SELECT count(*) FROM incmnh WHERE HDate = ? AND trim(hpno) = ?", {day[0], chartNo}).toInt(), 1);
    const QString hno = Trim(rcpt->Scalar("SELECT HNo FROM incmnh WHERE HDate = ? AND trim(hpno) = ?", {day[0], chartNo}).toString());
    ASSERT_TRUE(hno.startsWith("20261217-")) << hno.toStdString();
    EXPECT_TRUE(receipt.contains(hno)) << hno.toStdString() << "\n" << receipt.toStdString();
  }
  // the clinic's two address rows whole, never a word split
  EXPECT_TRUE(flat.contains(QStringLiteral("서울특별시강남구테헤란로123큐엘빌딩3층"))) << receipt.toStdString();
  EXPECT_FALSE(receipt.contains(QStringLiteral("큐엘빌 딩"))) << receipt.toStdString();

  // ---- 4. The ledger of the day: the payment in the money column. ---------------------------------
  {
    Setup_Ary.Clear();
    Load_Setup();
    LedgerQuery q;
    q.from = q.to = ymd;
    q.deptItems = {"00.All"};
    q.roomItems = {"0.ALL"};
    Spread g;
    Ledger_Design(g);
    Ledger_Clear(g);
    // the day's visits: the new patient's and the demo's ward patient's day of his stay, charted and
    // settled with nothing received (the ward takes his money)
    ASSERT_EQ(Ledger_Fill(g, q), 2);
    int row = 0, ward = 0;
    for (int r = kLedgerFirstRow; r < kLedgerFirstRow + 2; ++r)
      (Trim(g.GetText(r, LedCol::ChartNo)) == chartNo ? row : ward) = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(Val(g.GetValue(row, LedCol::Received)), share);
    EXPECT_EQ(Val(g.GetValue(row, LedCol::Total)), total);
    ASSERT_GT(ward, 0);
    EXPECT_EQ(Val(g.GetValue(ward, LedCol::Received)), 0);
    Data_CloseAll();
  }

  // ---- 5. The claim program: Open lists the statement; the EDI run writes the month's files. -------
  {
    App_Build = AppBuild::Qel_Ask;
    Setup_Ary.Clear();
    EdiDetail_Join();
    DiskWrite_Join();
    Jungsin_Join();
    Sanje_Join();
    script_ = std::make_unique<Dialog_Script>();
    frmAskInf w;
    w.Form_Load();
    ASSERT_FALSE(w.Unloaded()) << Said().join(" | ").toStdString();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // a combo box chosen by keys, as the clerk steps through it
    auto pick = [&](QComboBox* box, int index) {
      box->setFocus();
      QCoreApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString() << " visible " << box->isVisible()
                                                  << " enabled " << box->isEnabled() << " active "
                                                  << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
      for (int i = 0; i < 100 && box->currentIndex() < index; ++i) Key(Qt::Key_Down);
      for (int i = 0; i < 100 && box->currentIndex() > index; ++i) Key(Qt::Key_Up);
      ASSERT_EQ(box->currentIndex(), index);
    };
    auto choose = [&](int tab, int month = 12) {
      // back to the claim window after the run's dialogs, as the clerk's click brings it
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      QTabBar* bar = w.SSTab1->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      ASSERT_EQ(w.SSTab1->currentIndex(), tab);
      const int a = 4 * tab;
      pick(w.AskComBo_[a + 2], 2026 - 1996);
      pick(w.AskComBo_[a + 3], month - 1);
      pick(w.AskComBo_[a + 1], 4);  // 보험외래
    };
    auto press = [&](QPushButton* button) {
      ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
      QTest::mouseClick(button, Qt::LeftButton);
    };
    // the working days of the month's doctor, typed into the dialog's grid, then 확인
    auto confirmDays = [&] {
      script_->Modal([&](QWidget* win) {
        auto& d = *static_cast<FrmExamList*>(win);
        SpreadView* v = d.Sp_ListView;
        if (d.Sp_List->MaxRows() < 1) d.Sp_List->SetMaxRows(1);
        for (const auto& [col, text] : std::vector<std::pair<int, QString>>{{1, "김원장"}, {2, "54321"}, {3, "17"}}) {
          QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->CellRect(1, col).center());
          QCoreApplication::processEvents();
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
          Type(text);
          Key(Qt::Key_Return);
          QCoreApplication::processEvents();
        }
        EXPECT_EQ(Trim(d.Sp_List->GetText(1, 1)), "김원장");
        EXPECT_EQ(Trim(d.Sp_List->GetText(1, 3)), "17");
        QTest::mouseClick(d.Cmd_ExamList[0], Qt::LeftButton);
      });
    };
    // the claim number typed into its box: letters are refused and asked again, then the digits
    auto claimNumber = [&](const QString& digits) {
      auto typeInto = [&](const QString& text) {
        return [text](QWidget* box) {
          auto* edit = box->findChild<QLineEdit*>();
          ASSERT_NE(edit, nullptr);
          edit->selectAll();
          QTest::keyClicks(edit, text);
          QTest::keyClick(edit, Qt::Key_Return);
        };
      };
      script_->Typed(typeInto("ab")).Typed(typeInto(digits));
    };
    const ClaimLayout* general = Claim_Layout(ClaimFamily::Edi, 621, ClaimForm::F066);
    ASSERT_NE(general, nullptr);
    const QDir edi(Path_Local(Setup_Ary(42)));
    // The general records of the EDI files of a month, by the name of their files.
    auto generalRecords = [&](const QString& yymm, std::vector<QHash<QString, QString>>* out) {
      for (const QString& name : edi.entryList({yymm + "*"}, QDir::Files)) {
        QFile f(edi.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n'))
          if (line.size() >= 16 && line.at(15) == 'A') out->push_back(Claim_Fields(*general, line));
      }
    };

    // the month before, made by the demo through the same windows: its own EDI claim (number 1) is
    // there, and every listed statement goes into a file of the next number
    EXPECT_FALSE(edi.entryList({"261100001*"}, QDir::Files).isEmpty()) << edi.entryList(QDir::Files).join(",").toStdString();
    choose(3, 11);
    press(w.AskCom[16]);
    const int november = w.ChoSpread(7)->MaxRows();
    EXPECT_GT(november, 150) << Said().join(" | ").toStdString();
    for (int r = 1; r <= november; ++r)
      ASSERT_EQ(Left(Trim(w.ChoSpread(7)->GetText(r, 3)), 2), "21") << r << w.ChoSpread(7)->GetText(r, 3).toStdString();
    confirmDays();
    claimNumber("2");
    press(w.MastCom[18]);  // 일반청구
    EXPECT_TRUE(script_->Messages().last().startsWith("완료!")) << Said().join(" | ").toStdString();
    EXPECT_FALSE(Said().join("|").contains("들어가지 않은")) << Said().join(" | ").toStdString();
    EXPECT_FALSE(Said().join("|").contains("실행이 중단")) << Said().join(" | ").toStdString();
    std::vector<QHash<QString, QString>> novemberRecords;
    generalRecords("261100002", &novemberRecords);
    EXPECT_EQ(int(novemberRecords.size()), november);

    // the EDI tab, this month
    script_ = std::make_unique<Dialog_Script>();
    choose(3);
    press(w.AskCom[16]);
    Spread& list = *w.ChoSpread(7);
    ASSERT_EQ(list.MaxRows(), 1) << Said().join(" | ").toStdString();
    EXPECT_EQ(Trim(list.GetText(1, 4)), chartNo);
    EXPECT_EQ(Left(Trim(list.GetText(1, 3)), 2), "21") << list.GetText(1, 3).toStdString();  // 공단 외래
    confirmDays();
    claimNumber("5");
    press(w.MastCom[18]);  // 일반청구
    ASSERT_FALSE(script_->Messages().isEmpty());
    EXPECT_TRUE(script_->Messages().join("|").contains("숫자만 입력할 수 있습니다. (입력한 값: ab)")) << Said().join(" | ").toStdString();
    EXPECT_EQ(script_->Shown().back().buttons, vbInformation) << Said().join(" | ").toStdString();  // 완료!
    EXPECT_TRUE(script_->Messages().last().startsWith("완료!")) << Said().join(" | ").toStdString();
    EXPECT_FALSE(Said().join("|").contains("들어가지 않은")) << Said().join(" | ").toStdString();
    EXPECT_FALSE(Said().join("|").contains("실행이 중단")) << Said().join(" | ").toStdString();
    std::vector<QHash<QString, QString>> records;
    generalRecords("2612", &records);
    for (const auto& r : records) {
      EXPECT_EQ(r.value("수진자성명"), "김하늘");
      EXPECT_EQ(r.value("입원(총내원)일수").toInt(), 1);
      EXPECT_EQ(r.value("요양급여비용총액").toDouble(), total);
      EXPECT_EQ(r.value("본인일부부담금").toDouble(), share);
      EXPECT_EQ(r.value("청구액").toDouble(), claim);
    }
    // every listed statement reached a file
    EXPECT_EQ(int(records.size()), list.MaxRows()) << edi.entryList(QDir::Files).join(",").toStdString();

    // the claim-file viewer lists what the run wrote: a row a statement with its patient and amounts
    {
      QString folder = Setup_Ary(42);
      while (folder.endsWith('\\')) folder.chop(1);
      int listed = 0;
      for (const QString& name : edi.entryList({"2612*"}, QDir::Files)) {
        const QString path = folder + "\\" + name;
        QString ver, unit;
        EdiFile_Version(path, &ver, &unit);
        EXPECT_EQ(ver, "066") << name.toStdString();
        Spread viewList(0, 3), viewStore(0, 1);
        EdiListRun run;
        run.list = &viewList;
        run.store = &viewStore;
        const EdiListResult read = EdiList_Read(path, ver, run);
        EXPECT_EQ(EdiList_BadMessage(read), "") << name.toStdString();
        for (int r = 1; r <= viewList.MaxRows(); ++r) EXPECT_EQ(Trim(viewList.GetText(r, 1)), "김하늘");
        EXPECT_EQ(double(read.total), total * viewList.MaxRows());
        EXPECT_EQ(double(read.claim), claim * viewList.MaxRows());
        listed += viewList.MaxRows();
      }
      EXPECT_EQ(listed, int(records.size()));
    }

    // the diskette tab: the same statement into the month's diskette file
    script_ = std::make_unique<Dialog_Script>();
    choose(2);
    press(w.AskCom[15]);
    Spread& disk = *w.ChoSpread(5);
    ASSERT_EQ(disk.MaxRows(), 1) << Said().join(" | ").toStdString();
    confirmDays();
    press(w.MastCom[12]);  // 일반청구
    ASSERT_FALSE(script_->Messages().isEmpty());
    EXPECT_TRUE(script_->Messages().last().startsWith("완료!")) << Said().join(" | ").toStdString();
    // this month's file, beside the demo's file of last month
    const QDir diskDir(Path_Local(Setup_Ary(41)));
    const ClaimLayout* diskGeneral = Claim_Layout(ClaimFamily::Disk, 621, ClaimForm::F066);
    ASSERT_NE(diskGeneral, nullptr);
    int diskRecords = 0;
    for (const QString& name : diskDir.entryList({"2612*"}, QDir::Files)) {
      QFile f(diskDir.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.size() < 18 || line.at(17) != '1') continue;
        ++diskRecords;
        const auto r = Claim_Fields(*diskGeneral, line);
        EXPECT_EQ(r.value("수진자성명"), "김하늘") << name.toStdString();
        EXPECT_EQ(r.value("입.내원일수").toInt(), 1);
        EXPECT_EQ(r.value("요양급여비용총액").toDouble(), total);
        EXPECT_EQ(r.value("본인일부부담금").toDouble(), share);
        EXPECT_EQ(r.value("청구액").toDouble(), claim);
      }
    }
    EXPECT_EQ(diskRecords, disk.MaxRows()) << diskDir.entryList(QDir::Files).join(",").toStdString();
    // the claim-file viewer lists the diskette statements the run wrote, every record in its layout
    {
      QString folder = Setup_Ary(41);
      while (folder.endsWith('\\')) folder.chop(1);
      int listed = 0;
      for (const QString& name : diskDir.entryList({"2612*"}, QDir::Files)) {
        const QString path = folder + "\\" + name;
        QFile f(diskDir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray first = f.readLine();
        while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
        QString ver, ver2, unit;
        DiskLine_Version(Cp949_Decode(first), &ver, &ver2, &unit);
        EXPECT_EQ(ver, "066") << name.toStdString();
        EXPECT_EQ(ver2, "I1") << name.toStdString();
        Spread viewList(0, 10), viewStore(0, 1);
        const DiskListResult read = DiskList_OneFile(path, ver, ver2, &viewList, &viewStore);
        EXPECT_EQ(DiskList_BadMessage(read), "") << name.toStdString();
        for (int r = 1; r <= viewList.MaxRows(); ++r) {
          EXPECT_EQ(Trim(viewList.GetText(r, 2)), "김하늘");
          EXPECT_FALSE(viewList.GetText(r, 6).isEmpty());  // its diagnoses
        }
        listed += viewList.MaxRows();
      }
      EXPECT_EQ(listed, disk.MaxRows());
    }

    // the printing tab: the paper statements, stored as the month's general claim database
    script_ = std::make_unique<Dialog_Script>();
    choose(1);
    press(w.AskCom[17]);
    ASSERT_EQ(w.ChoSpread(3)->MaxRows(), 1) << Said().join(" | ").toStdString();
    press(w.AskCom[3]);  // 외래
    EXPECT_EQ(w.ChoSpread(4)->MaxRows(), 1);
    auto ask = Database::Open(Trim(Setup_Ary(33)) + "2612.mdb", Database::ReadOnly);
    ASSERT_TRUE(ask) << Said().join(" | ").toStdString();
    EXPECT_EQ(ask->Scalar("SELECT count(*) FROM ask_head").toInt(), 1) << Said().join(" | ").toStdString();
    w.close();
  }
}

// A fee whose price starts after the visit date, through the chart, the desk and the claim run: the
// doctor is told at entry, the desk's amounts hold no price for it, and the claim run lists the
// statement as not written, naming the code and the date.
TEST_F(ClinicDay, FeeNotYetInForceIsNeitherPricedNorClaimed) {
  const QString ymd = "20261217";
  {
    // the blood count's new variant, in force from next year only
    auto medi = Database::Open(Setup_ReadMain(23) + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(medi);
    ASSERT_TRUE(medi->Exec("CREATE TEMP TABLE late AS SELECT * FROM medi WHERE code = 'B1010'"));
    ASSERT_TRUE(medi->Exec("UPDATE late SET code = 'B1011', ycode5 = 'B1011', jk4 = '', jk5 = '20270101'"));
    ASSERT_TRUE(medi->Exec("INSERT INTO medi SELECT * FROM late"));
  }
  // ---- the chart: a patient of the demo's month, the blood count saved and settled; then the visit
  // opened again, the variant added and saved: the desk's total stays what it was ------------------
  std::vector<double> totals;
  {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    script_ = std::make_unique<Dialog_Script>();
    frmchart w;
    const ChartHooks_Held chartHooks(w);
    w.Form_Load(QString());
    ASSERT_FALSE(w.Unloaded()) << Said().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(ChartShow(w));
    Spread& o = *w.ChtSp[ChtGrid::Order];
    for (const auto& [row, code] : std::vector<std::pair<int, QString>>{{2, "B1010"}, {3, "B1011"}}) {
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      w.ChtMask[0]->setFocus();
      QCoreApplication::processEvents();
      Type("1");
      Key(Qt::Key_Return);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      ASSERT_EQ(w.ChtMask[1]->Text(), ymd);
      if (row == 2) {
        ChartClick(w, ChtGrid::Dis, 1, 1);
        Typed("J06.9");
      }
      ASSERT_EQ(Trim(o.GetText(2, OrdCol::Code)), row == 2 ? "" : "B1010");
      const int told = int(script_->Messages().size());
      ChartClick(w, ChtGrid::Order, row, OrdCol::Code);
      ASSERT_EQ(Focus(), "ChtSp_3");
      Typed(code);
      Typed("1");
      Typed("1");
      if (row == 3) {
        EXPECT_EQ(o.GetText(3, OrdCol::Price1), "0");
        // the doctor is told at the entry of the line without a price
        ASSERT_EQ(int(script_->Messages().size()), told + 1) << Said().join(" | ").toStdString();
        EXPECT_TRUE(script_->Messages().last().startsWith("B1011 : 진료일(20261217)에 적용되는 수가가 없습니다."))
            << script_->Messages().last().toStdString();
      } else {
        EXPECT_EQ(int(script_->Messages().size()), told) << Said().join(" | ").toStdString();
      }
      bool settled = false;
      script_->Modal([&](QWidget* win) {
        auto* price = qobject_cast<frmPrice*>(win);
        ASSERT_NE(price, nullptr) << win->metaObject()->className();
        settled = true;
        totals.push_back(Sum_Tot);
        QTest::keyClick(price->InPriceView, Qt::Key_Escape);  // saved without printing
      });
      ChartClick(w, ChtGrid::Order, row + 1, OrdCol::Code);
      Key(Qt::Key_Insert);
      ASSERT_TRUE(settled) << Said().join(" | ").toStdString();
    }
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_GT(totals[0], 0);
    EXPECT_EQ(totals[1], totals[0]);
    w.close();
    Data_CloseAll();
  }
  // ---- the claim program's printing tab over December: the statement is listed, not written ------
  {
    App_Build = AppBuild::Qel_Ask;
    Setup_Ary.Clear();
    script_ = std::make_unique<Dialog_Script>();
    frmAskInf w;
    w.Form_Load();
    ASSERT_FALSE(w.Unloaded()) << Said().join(" | ").toStdString();
    w.show();
    const int tab = 1, a = 4 * tab;
    w.SSTab1->setCurrentIndex(tab);
    w.SSTab1_Click(tab);
    w.AskComBo_[a + 2]->setCurrentIndex(2026 - 1996);
    w.AskComBo_Click(a + 2);
    w.AskComBo_[a + 3]->setCurrentIndex(11);
    w.AskComBo_Click(a + 3);
    w.AskComBo_[a + 1]->setCurrentIndex(4);  // 보험외래
    w.AskComBo_Click(a + 1);
    QTest::mouseClick(w.AskCom[17], Qt::LeftButton);  // 열기
    ASSERT_EQ(w.ChoSpread(3)->MaxRows(), 1) << Said().join(" | ").toStdString();
    QTest::mouseClick(w.AskCom[3], Qt::LeftButton);  // 외래
    EXPECT_TRUE(script_->Messages().join("\n").contains("진료일 수가 없음 B1011 20261217 (기록되지 않음)"))
        << Said().join(" | ").toStdString();
    auto ask = Database::Open(Trim(Setup_Ary(33)) + "2612.mdb", Database::ReadOnly);
    if (ask) EXPECT_EQ(ask->Scalar("SELECT count(*) FROM ask_head").toInt(), 0);
    w.close();
  }
}

}  // namespace
}  // namespace qel::test
