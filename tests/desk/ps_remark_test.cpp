// The prescription's drug-review remark read back from paper: the memo rows the review stored for the
// visit (ask_memo, read with the sqlite3 program) are composed into note lines by the desk and printed
// on the A4 and the blank-A4 forms; the PDF, read with pdftotext, holds each memo whole in its
// "병용금기<...>" remark, no line of it is a lone ">", no character is cut at a line end, and every line
// fits the usage column by its code page width.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

#include "core/settings.h"
#include "core/text_width.h"
#include "desk/prescription/ps_globals.h"
#include "desk/prescription/ps_print.h"
#include "desk/settlement/same_day.h"
#include "platform/db/database.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_engine.h"
#include "platform/ui/spread.h"
#include "tests/desk/ps_fixture.h"
#include "tests/support/paper_oracle.h"
#include "tests/support/print_check.h"

namespace qel::test {
namespace {

class PsRemarkPaper : public PsPanelTest {
 protected:
  void SetUp() override {
    PrintClinic::SetUp();
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "행복의원";
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    OpenPanel("홍길동");
    for (auto [s, name] : {std::pair{&a4_, "SpFormA4.ss2"}, std::pair{&compact_, "SpCbPrint.ss2"}})
      ASSERT_TRUE(s->LoadFromFile(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/") + name)) << name;
    p_.SpFormA4 = &a4_;
    p_.SpCbPrint = &compact_;
    list_.SetText(1, 1, "아스피린정");
    list_.SetText(1, 2, "1");
    list_.SetText(1, 3, "3");
    list_.SetText(1, 4, "7");
    list_.SetText(1, 7, "12");
    list_.SetText(1, 9, "A00000001");
    list_.SetText(1, 17, "7");
    auto db = Database::Open(Memo(), Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE ask_memo (chartno_t TEXT, ymd_t TEXT, memocode_t TEXT, memo1_t TEXT, memo2_t TEXT,"
                               " memo5_t TEXT, memo6_t TEXT, sorttag TEXT, sau TEXT)"));
  }
  static QString Memo() { return QStringLiteral("C:\\QEL\\DB\\ASK_memo.mdb"); }
  void MemoRow(const QString& memo5, const QString& tag) {
    auto db = Database::Open(Memo(), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("INSERT INTO ask_memo VALUES ('100', '20261217', 'JT0111', '', '', ?, '', ?, '')", {memo5, tag}));
  }
  Spread a4_, compact_;
};

TEST_F(PsRemarkPaper, DrugReviewRemarkPrintsWhole) {
  struct Case {
    const char* what;
    const char* memo;
  } const cases[] = {
      {"short memo", "DUR시험 병용금기정 ,"},
      {"a character across byte 22", "a가나다라마바사아자차카타"},
      {"two names over a line", "DUR시험 병용금기정,DUR시험 가나다라정"},
  };
  int tag = 0;
  for (const Case& c : cases) MemoRow(QString::fromUtf8(c.memo), QString::number(++tag));
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact ? "blank A4" : "A4");
    // the desk composes the note lines where the print takes them
    Ps_NoteLines.clear();
    p_.Ps_NoteLines = &Ps_NoteLines;
    ASSERT_TRUE(Ps_DurNoteLines("100", "20261217"));
    std::vector<PageDocument> docs;
    QString err;
    ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, compact, &err, &docs)) << err.toStdString();
    ASSERT_EQ(docs.size(), 1u);
    const QString paper = Paper_DocText(docs[0]);
    ASSERT_FALSE(paper.isEmpty());
    const Spread& f = compact ? compact_ : a4_;
    const int usage = compact ? 16 : 17;
    QString printed;  // the remark lines of the form, one after the other
    for (int r = 29; r <= 33; ++r) {
      const QString line = f.GetText(r, usage);
      if (line.isEmpty()) continue;
      EXPECT_NE(Trim(line), QStringLiteral(">")) << r;
      EXPECT_LE(Str_ByteLen(line), int(f.ColWidth(usage))) << line.toStdString();
      // the line reads on paper as it stands in the form
      EXPECT_EQ(Paper_Lines(paper, line).size(), 1) << line.toStdString() << "\n" << paper.toStdString();
      printed += line + QLatin1Char('|');
      // on the page and clear of the texts beside it
      EXPECT_FALSE(Print_Problems(docs[0], 6).contains(Trim(line))) << Print_Problems(docs[0], 6).toStdString();
    }
    // each memo as the books hold it, whole between its brackets
    for (int k = 1; k <= 3; ++k) {
      const auto memo = Books_Text(Memo(), QStringLiteral("select memo5_t from ask_memo where sorttag = '%1'").arg(k));
      ASSERT_TRUE(memo) << k;
      QString joined = printed;
      joined.remove(QLatin1Char('|'));
      EXPECT_TRUE(joined.contains(QStringLiteral("병용금기<") + *memo + QLatin1Char('>')))
          << cases[k - 1].what << ": " << printed.toStdString();
    }
  }
}


// The blank-A4 prescription printed through its report file: each drug-review memo fills one remark
// field whole, none holds a lone ">".
TEST_F(PsRemarkPaper, ReportFieldsHoldEachRemarkWhole) {
  Setup_Ary(357) = "0";
  Install_Demo("rpt", "chb.rpt");
  if (HasFatalFailure()) return;
  const char* const memos[] = {"DUR시험 병용금기정 ,", "a가나다라마바사아자차카타"};
  int tag = 0;
  for (const char* m : memos) MemoRow(QString::fromUtf8(m), QString::number(++tag));
  Ps_NoteLines.clear();
  p_.Ps_NoteLines = &Ps_NoteLines;
  ASSERT_TRUE(Ps_DurNoteLines("100", "20261217"));
  ReportEngine engine;
  QString err;
  ASSERT_TRUE(Ps_PrintReport(p_, Ps_Count(list_), 1, &err, &engine)) << err.toStdString();
  ASSERT_FALSE(engine.Printed().empty());
  QStringList fields;
  for (int i = 1; i <= 5; ++i) fields << engine.Printed().at(0).value(QStringLiteral("%1CHAM%2").arg(i + 139).arg(i));
  for (int k = 0; k < 2; ++k) {
    const auto memo = Books_Text(Memo(), QStringLiteral("select memo5_t from ask_memo where sorttag = '%1'").arg(k + 1));
    ASSERT_TRUE(memo);
    EXPECT_TRUE(fields.contains(QStringLiteral("병용금기<") + *memo + QLatin1Char('>'))) << fields.join('|').toStdString();
  }
  EXPECT_FALSE(fields.contains(QStringLiteral(">"))) << fields.join('|').toStdString();
}


// The receipt-printer prescription on a port file, read back through code page 949: the medicine line
// and the ticked remarks of both lists read whole.
TEST_F(PsRemarkPaper, PortPrescriptionReadsBackWhole) {
  rem1_.SetText(1, 1, QStringLiteral("식후 30분에 복용하세요"));
  rem1_.SetText(1, 2, QStringLiteral("1"));
  rem2_.SetText(1, 1, QStringLiteral("아스피린정 총투:3일"));
  rem2_.SetText(1, 2, QStringLiteral("1"));
  QString err;
  ASSERT_TRUE(Ps_PrintText(p_, QStringLiteral("LPT1"), Ps_Count(list_), 1, &err)) << err.toStdString();
  ASSERT_FALSE(recorder_->Jobs().empty());
  const QString paper = Paper_PortText(recorder_->Jobs().back().bytes);
  ASSERT_FALSE(paper.isEmpty());
  for (const QString& t : {QStringLiteral("아스피린정"), QStringLiteral("* 식후 30분에 복용하세요"), QStringLiteral("아스피린정 총투:3일")})
    EXPECT_EQ(Paper_Lines(paper, t).size(), t == QStringLiteral("아스피린정") ? 2 : 1) << t.toStdString() << "\n" << paper.toStdString();
  EXPECT_FALSE(paper.contains(QChar(0xFFFD))) << paper.toStdString();  // no byte left of a cut character
}

}  // namespace
}  // namespace qel::test
