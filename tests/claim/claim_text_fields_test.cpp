// What typed and stored texts become in the fixed-width claim records: the reference text of the
// doctor-days dialog in the EDI claim header (control characters as blanks, a text too long for the
// fields refused at the box or told by the run), control characters in the text fields of every
// record family, and the resident numbers of every family (13 digits, or the statement is refused and
// named). Claim files are read back by the byte positions of their record layouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "claim/files/claim_files.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "claim/frm_exam_list.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace claim_text_fields_test {

// The EDI claim header (set 620, form 065), field widths in bytes in file order.
const int kHeaderWidths[] = {3, 3, 10, 4, 8, 1, 1, 1, 1, 1, 1, 1, 6, 6, 12, 12, 12, 12, 12, 12, 12,
                             6, 4, 8, 12, 8, 20, 20, 13, 35, 5, 350, 350, 350, 350, 350};

// The fields of a header line read by the layout: each field's bytes.
std::vector<QByteArray> HeaderFields(const QByteArray& line) {
  std::vector<QByteArray> f;
  int at = 0;
  for (int w : kHeaderWidths) {
    f.push_back(line.mid(at, w));
    at += w;
  }
  EXPECT_EQ(line.size(), at);
  return f;
}

// The first line of a claim file, without its line end.
QByteArray FirstLine(const QByteArray& file) {
  const qsizetype e = file.indexOf("\r\n");
  EXPECT_GE(e, 0);
  return file.left(e);
}

bool HasControl(const QByteArray& b) {
  for (char c : b)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

class ClaimTextFields : public ::testing::Test, protected test::StatementGrids {
 protected:
  ClaimTextFields() : StatementGrids(13) {}
  void SetUp() override {
    for (int c : {2, 11, 12, 13, 41, 42, 77, 78, 79, 269, 443, 444, 450, 485, 554}) Setup_Ary(c).clear();
    Claim_WriterClinic();
    Setup_Ary(42) = kEdi;
    Setup_Ary(41) = kDisk;
    Setup_Ary(28) = kList;
    Hosp_Kind = false;
    Approval_No.clear();
    Ask_ReferText.clear();
    test::EdiDetail_StandIn();
    Edi_GroupTotals = EdiGroupTotals{};
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local(kDisk));
    list_.SetMaxRows(10);
    list_.SetMaxCols(45);
    ClearStatement();
  }
  void TearDown() override {
    for (int c : {2, 11, 12, 13, 28, 41, 42, 77, 78, 79, 269, 443}) Setup_Ary(c).clear();
    Ask_ReferText.clear();
  }
  // The claim file of group 1 as the run writes it: the header with the reference text, then the file.
  QByteArray HeaderFile(const QString& refer, QString* note) {
    Ask_ReferText = refer;
    ClaimRecordGrids g(ClaimForm::F065);
    ClaimFilesRun run;
    run.yymm = "0803";
    EXPECT_TRUE(ClaimFiles_Begin(g, run));
    EdiHeadArgs a{"200803", 1, 0, "20080405", "0012", "0", nullptr};
    a.referNote = note;
    EXPECT_TRUE(EdiHead_Fill(g, a)) << g.Record_Refused.toStdString();
    QStringList written, failed;
    EXPECT_TRUE(ClaimFiles_Write(g, run, &written, &failed));
    if (written.size() != 1) return {};
    QFile f(QDir(Path_Local(kEdi)).filePath(written[0]));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  test::TempRoot root_;
};

// A text of exactly 1750 bytes whose every field border falls inside a Hangul character: one digit,
// 874 Hangul, one digit.
QString Refer1750() { return "1" + QString(874, QChar(0xAC00)) + "9"; }

// The reference text as the header's five fields carry it in the file: control characters are blanks
// (a line break one blank), nothing else changes; a text the fields cannot hold is cut and told.
TEST_F(ClaimTextFields, ReferenceTextReachesTheHeaderWithoutControlCharacters) {
  const QString hangul = QString::fromUtf8("참조");
  struct Case {
    const char* what;
    QString typed;
    QString read;     // fields 32 to 36 read in order, each trimmed at its end
    int leftOut;      // characters told as left out
  } cases[] = {
      {"pasted tab", hangul + "\t" + QString::fromUtf8("내용"), hangul + " " + QString::fromUtf8("내용"), 0},
      {"tab on the field border", QString(349, 'a') + "\tb", QString(349, 'a') + "b", 0},
      {"line breaks", "a\r\nb\rc\nd", "a b c d", 0},
      {"escape, delete, bell", QString("a") + QChar(0x1B) + "b" + QChar(0x7F) + "c" + QChar(0x07), "a b c", 0},
      {"1750 bytes, a Hangul on every border", Refer1750(), Refer1750().left(875), 1},
      {"1760 bytes of Hangul", QString(880, QChar(0xAC00)), QString(875, QChar(0xAC00)), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString note;
    const QByteArray line = FirstLine(HeaderFile(c.typed, &note));
    const std::vector<QByteArray> f = HeaderFields(line);
    ASSERT_EQ(f.size(), 36u);
    EXPECT_FALSE(HasControl(line));
    QString read;
    for (int k = 31; k < 36; ++k) {
      const QString t = Cp949_Decode(f[size_t(k)]);
      EXPECT_FALSE(t.contains(QChar(0xFFFD))) << "field " << k + 1;
      read += RTrim(t);
    }
    // the tab on the border is a blank that closes field 32
    if (QByteArray(c.what) == "tab on the field border") EXPECT_EQ(f[31], QByteArray(349, 'a') + " ");
    EXPECT_EQ(read.toStdString(), c.read.toStdString());
    if (c.leftOut == 0) {
      EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    } else {
      EXPECT_EQ(note, Edi_ReferTooLong(c.leftOut));
      EXPECT_TRUE(note.contains(QString::number(c.leftOut)));
    }
  }
}

// Reference texts of every kind pasted by clerks (letters, Hangul, tabs, line breaks, other control
// characters, 0 to about 2000 bytes), each written into a claim file and read back by the layout: the
// header never carries a control byte, keeps its width, and holds the text with its control characters as
// blanks, or a prefix of it with the cut told. The tally is printed for the note.
TEST_F(ClaimTextFields, ReferenceTextFuzzNeverLeavesAControlByteOrASilentCut) {
  const int n = qEnvironmentVariableIntValue("QEL_REFER_FUZZ") > 0 ? qEnvironmentVariableIntValue("QEL_REFER_FUZZ") : 300;
  quint32 seed = 169;
  auto next = [&seed](quint32 m) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % m;
  };
  const QString pool = QString::fromUtf8("가나다라마바사아자차카타파하참조란") + "abcxyz0123 .,-()";
  const QChar controls[] = {QChar('\t'), QChar('\n'), QChar('\r'), QChar(0x1B), QChar(0x7F), QChar(0x01), QChar(0x0C)};
  int controlBytes = 0, wrongWidth = 0, silentCut = 0, wrongText = 0, told = 0;
  for (int t = 0; t < n; ++t) {
    QString typed;
    const int target = int(next(2000));
    while (Cp949_Encode(typed).size() < target) {
      const quint32 r = next(100);
      typed += r < 6 ? controls[next(7)] : pool.at(int(next(quint32(pool.size()))));
    }
    QString note;
    const QByteArray line = FirstLine(HeaderFile(typed, &note));
    if (HasControl(line)) ++controlBytes;
    if (line.size() != 2012) {
      ++wrongWidth;
      continue;
    }
    QString read;
    for (int k = 0; k < 5; ++k) read += RTrim(Cp949_Decode(line.mid(262 + 350 * k, 350)));
    QString clean = typed;
    clean.replace("\r\n", " ");
    for (QChar c : controls) clean.replace(c, ' ');
    clean = Trim(clean);
    // a blank that closes a field reads as nothing; compare without blanks
    QString a = read, b = clean;
    a.remove(' ');
    b.remove(' ');
    if (a == b) continue;
    if (!note.isEmpty() && b.startsWith(a)) {
      ++told;
      continue;
    }
    if (b.startsWith(a)) ++silentCut;
    else ++wrongText;
  }
  std::printf("reference fuzz: %d texts, control bytes %d, wrong width %d, silent cuts %d, wrong text %d, cuts told %d\n",
              n, controlBytes, wrongWidth, silentCut, wrongText, told);
  EXPECT_EQ(controlBytes, 0);
  EXPECT_EQ(wrongWidth, 0);
  EXPECT_EQ(silentCut, 0);
  EXPECT_EQ(wrongText, 0);
}

// The text fields of every record family write a control character as a blank, so that a record stays
// one line of its width.
TEST_F(ClaimTextFields, ControlCharactersInTextFieldsOfEveryFamilyAreBlanks) {
  ClaimRecordGrids g(ClaimForm::F065);
  const QString name = QString::fromUtf8("홍\t길동\r\n");
  struct Case {
    const char* what;
    Spread* grid;
    int row;  // a text field of the layout
    std::function<bool()> format;
    Spread* out;
  } cases[] = {
      {"EDI general, 수진자성명", g.EdiSpread(621), 17, [&] { return g.EDIText(621, 2, 2); }, g.EdiSpread(EdiOut_Index)},
      {"diskette general, 수진자성명", g.DiskSpread(621), 10, [&] { return g.DiskText(621, 2, 2); }, g.DiskSpread(DiskOut_Index)},
      {"fixed-sum general, 수진자성명", g.JungsinSpread(621), 16, [&] { return g.JungsinEDIText(621, 2, 1); },
       g.JungsinSpread(FamilyOut_Base + 1)},
      {"industrial-accident general, 피재근로자성명", g.SanjeSpread(1), 8, [&] { return g.SanjeEDIText(1, 2, 1); },
       g.SanjeSpread(FamilyOut_Base + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.grid);
    c.grid->SetText(c.row, 4, name);
    ASSERT_TRUE(c.format()) << g.Record_Refused.toStdString();
    const QString line = c.out->GetText(c.out == g.EdiSpread(EdiOut_Index) || c.out == g.DiskSpread(DiskOut_Index) ? 2 : 1, 2);
    ASSERT_FALSE(line.isEmpty());
    EXPECT_FALSE(HasControl(Cp949_Encode(line)));
    EXPECT_TRUE(line.contains(QString::fromUtf8("홍 길동  "))) << line.toStdString();
  }
}

// Resident numbers in every family's layout: 13 digits are written whole; a dash, a letter, a digit too
// many (and, outside the zero-filled form, a digit too few) refuse the record, which names the field and
// the value; an empty number keeps the field's blank form. Each written field is read back at its
// position in the record.
TEST_F(ClaimTextFields, ResidentNumbersAreThirteenDigitsOrTheRecordIsRefused) {
  struct Field {
    const char* what;
    ClaimFamily family;
    int16_t set;
    int row;
    int from;  // byte position in the record, from 1
    bool zeroFilled;  // "Y": fewer digits are filled with zeros
  } fields[] = {
      {"EDI general 18", ClaimFamily::Edi, 621, 18, 126, true},
      {"diskette general 11", ClaimFamily::Disk, 621, 11, 70, true},
      {"fixed-sum EDI general 17", ClaimFamily::Jungsin, 621, 17, 129, false},
      {"industrial-accident general 12", ClaimFamily::Sanje, 1, 12, 107, false},
  };
  struct Value {
    const char* value;
    const char* written;  // nullptr: refused
    const char* shortForm;  // the written field where fewer digits are allowed
  } values[] = {
      {"8001011234567", "8001011234567", "8001011234567"},
      {"800101-1234567", nullptr, nullptr},
      {"800101-123456", nullptr, nullptr},
      {"8001O11234567", nullptr, nullptr},
      {"80010112345678", nullptr, nullptr},
      {"800101 234567", nullptr, nullptr},
      {"8001011", nullptr, "8001011000000"},
  };
  for (const Field& f : fields) {
    for (const Value& v : values) {
      SCOPED_TRACE(std::string(f.what) + " '" + v.value + "'");
      ClaimRecordGrids g(ClaimForm::F065);
      Spread* rec = nullptr;
      Spread* out = nullptr;
      std::function<bool()> format;
      int outRow = 1;
      switch (f.family) {
        case ClaimFamily::Edi:
          rec = g.EdiSpread(f.set), out = g.EdiSpread(EdiOut_Index), outRow = 2;
          format = [&] { return g.EDIText(f.set, 2, 2); };
          break;
        case ClaimFamily::Disk:
          rec = g.DiskSpread(f.set), out = g.DiskSpread(DiskOut_Index), outRow = 2;
          format = [&] { return g.DiskText(f.set, 2, 2); };
          break;
        case ClaimFamily::Jungsin:
          rec = g.JungsinSpread(f.set), out = g.JungsinSpread(FamilyOut_Base + 1);
          format = [&] { return g.JungsinEDIText(f.set, 2, 1); };
          break;
        default:
          rec = g.SanjeSpread(f.set), out = g.SanjeSpread(FamilyOut_Base + 1);
          format = [&] { return g.SanjeEDIText(f.set, 2, 1); };
      }
      ASSERT_TRUE(rec && out);
      rec->SetText(f.row, 4, QString::fromUtf8(v.value));
      const char* expect = f.zeroFilled ? v.shortForm : v.written;
      const bool ok = format();
      if (!expect) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(g.Record_Refused.contains(QString::number(f.row) + ". ")) << g.Record_Refused.toStdString();
        EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("주민")));
        EXPECT_TRUE(g.Record_Refused.endsWith(QString::fromUtf8(v.value))) << g.Record_Refused.toStdString();
        EXPECT_TRUE(out->GetText(outRow, 2).isEmpty());
        continue;
      }
      ASSERT_TRUE(ok) << g.Record_Refused.toStdString();
      const QByteArray line = Cp949_Encode(out->GetText(outRow, 2));
      EXPECT_EQ(line.mid(f.from - 1, 13), QByteArray(expect));
    }
    // no number given: the field's blank form
    ClaimRecordGrids g(ClaimForm::F065);
    const bool ok = f.family == ClaimFamily::Edi       ? g.EDIText(f.set, 2, 2)
                    : f.family == ClaimFamily::Disk    ? g.DiskText(f.set, 2, 2)
                    : f.family == ClaimFamily::Jungsin ? g.JungsinEDIText(f.set, 2, 1)
                                                       : g.SanjeEDIText(f.set, 2, 1);
    EXPECT_TRUE(ok) << f.what;
  }
}

// The claim header's writer number (setting 78) is a resident number too: with a letter in it the header
// is refused and named, so that the group's file is not written with it.
TEST_F(ClaimTextFields, TheWritersResidentNumberOfTheHeaderIsDigitsOrRefused) {
  for (const char* s78 : {"800101-1234567", "8001011234567", "800101-12345A7", "800101-123456"}) {
    SCOPED_TRACE(s78);
    Setup_Ary(78) = s78;
    ClaimRecordGrids g(ClaimForm::F065);
    const bool ok = EdiHead_Fill(g, {"200803", 1, 0, "20080405", "0012", "0", nullptr});
    const bool good = QByteArray(s78) == "800101-1234567" || QByteArray(s78) == "8001011234567";
    EXPECT_EQ(ok, good) << g.Record_Refused.toStdString();
    if (good) EXPECT_EQ(HeaderFields(Cp949_Encode(g.EdiSpread(EdiOut_Index)->GetText(1, 1)))[28], "8001011234567");
    else EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("29. 작성자주민번호"))) << g.Record_Refused.toStdString();
  }
}

// The general EDI writer: a statement whose resident number has a dash is refused whole (nothing of it in
// the file, its totals not counted) and named; one of 13 digits is in the written file at field 18.
TEST_F(ClaimTextFields, TheEdiWriterRefusesAStatementWithABadResidentNumber) {
  ClaimRecordGrids g(ClaimForm::F065);
  ClaimFilesRun run;
  run.yymm = "0803";
  ASSERT_TRUE(ClaimFiles_Begin(g, run));
  int32_t next = 2;
  const char* numbers[] = {"800101-1234567", "8001011234567"};
  for (int row = 1; row <= 2; ++row) {
    list_.SetText(row, 0, QString::number(row));
    list_.SetText(row, 3, "21");
    list_.SetText(row, 4, QString::number(100 + row));
    list_.SetText(row, 11, "03");
    ClearStatement();
    Amounts(10000, 3000, 7000);
    Patient("9876543210", "12345678901", QString::fromUtf8("홍길동"), numbers[row - 1]);
    fee_.SetText(2, 4, "10000");
    FeeLine(2, "01", "01", "1", "AA154000", "10000", "1", "1", "10000");
    dis_.SetText(1, 1, "J00");
    EdiStmt st = Statement(row);
    st.ediNo = "0012";
    st.group = 2;
    st.nextLine = next;
    st.days[3] = 1;
    st.startYmd = "20080303";
    const bool ok = Edi_Write(g, st);
    EXPECT_EQ(ok, row == 2) << g.Record_Refused.toStdString();
    if (!ok) {
      EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("수진자주민등록번호 = 800101-1234567")))
          << g.Record_Refused.toStdString();
      EXPECT_EQ(Edi_GroupTotals.out[0], 0);
    }
    next = st.nextLine;
  }
  Edi_GroupTotals.outCount = 1;
  ASSERT_TRUE(EdiHead_Fill(g, {"200803", 2, 0, "20080405", "0012", "0", nullptr}));
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(g, run, &written, &failed));
  ASSERT_EQ(written.size(), 1);
  QFile file(QDir(Path_Local(kEdi)).filePath(written[0]));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // header, the one general record, its diagnosis and treatment line, and the end
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(HeaderFields(lines[0].chopped(1))[13], "000001");
  const QByteArray general = lines[1].chopped(1);
  EXPECT_EQ(general.mid(10, 5), "00002");  // the statement of list row 2
  EXPECT_EQ(general.mid(125, 13), "8001011234567");
  for (const QByteArray& l : lines) EXPECT_FALSE(l.contains("800101-")) << l.toStdString();
}

// The doctor-days dialog, used as the clerk uses it: a pasted tab reaches the reference text as a blank;
// a text the header's fields cannot hold is refused at 확인 with a message, the dialog stays open and
// nothing is lost from the box.
class ReferBox : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<test::TempRoot>(true);
    Load_Setup();
    Setup_Ary(11) = QString::fromUtf8("김원장");
    Setup_Ary(77) = QString::fromUtf8("이청구");
    Setup_Ary(78) = "7001011234567";
    Ask_PeriodMonth = "200803";
    Ask_Week = "0";
    Ask_PeriodFrom = "20080301";
    Ask_PeriodTo = "20080331";
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Ask_Week.clear();
  }
  // Shows the dialog with one doctor, pastes `text` into the reference box and clicks 확인.
  std::unique_ptr<FrmExamList> Confirm(const QString& text, bool* open, QString* box) {
    auto d = std::make_unique<FrmExamList>();
    d->AskYY = "2008";
    d->AskMM = "03";
    script_.Modal([&](QWidget* w) {
      auto& dlg = *static_cast<FrmExamList*>(w);
      dlg.Sp_List->SetMaxRows(1);
      dlg.Sp_List->SetText(1, 1, QString::fromUtf8("김원장"));
      dlg.Sp_List->SetText(1, 2, "54321");
      dlg.Sp_List->SetText(1, 3, "20");
      QApplication::clipboard()->setText(text);
      dlg.Text_Refer->setFocus();
      QTest::keyClick(dlg.Text_Refer, Qt::Key_V, Qt::ControlModifier);
      QTest::mouseClick(dlg.Cmd_ExamList[0], Qt::LeftButton);
      *open = dlg.isVisible();
      *box = dlg.Text_Refer->toPlainText();
      if (*open) dlg.hide();
    });
    Show_Modal(d.get());
    return d;
  }

  std::unique_ptr<test::TempRoot> root_;
  Dialog_Script script_;
};

TEST_F(ReferBox, PastedTabIsABlankAndATooLongTextIsRefusedAtTheBox) {
  struct Case {
    const char* what;
    QString pasted;
    bool refused;
    QString refer;  // AskRefer after a confirmation
  } cases[] = {
      {"pasted tab", QString::fromUtf8("야간\t진료\n끝"), false, QString::fromUtf8("야간 진료 끝")},
      {"875 Hangul fit", QString(875, QChar(0xAC00)), false, QString(875, QChar(0xAC00))},
      {"1750 bytes, a Hangul on every border", Refer1750(), true, {}},
      {"876 Hangul", QString(876, QChar(0xAC00)), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qsizetype shown = script_.Messages().size();
    bool open = false;
    QString box;
    auto d = Confirm(c.pasted, &open, &box);
    EXPECT_EQ(open, c.refused);
    EXPECT_EQ(d->Confirmed, !c.refused);
    if (c.refused) {
      ASSERT_EQ(script_.Messages().size(), shown + 1);
      EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8("참조란"))) << script_.Messages().last().toStdString();
      EXPECT_EQ(box, c.pasted);  // the clerk's text stays to be shortened
    } else {
      EXPECT_EQ(script_.Messages().size(), shown);
      EXPECT_EQ(d->AskRefer.toStdString(), c.refer.toStdString());
    }
  }
}

}  // namespace claim_text_fields_test
}  // namespace qel
