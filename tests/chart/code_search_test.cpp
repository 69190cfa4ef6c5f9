// The disease and fee searches: which search a hand-over runs, the composite fee conditions with
// their class columns, bound names, the 300-row limit, the hand-back rules and the options files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "services/search_lists.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

// Drives frmDisList and FrmMediList over small masters that the tests fill themselves. A hand-over
// test puts a text marked "?" into the global Sel_Code, builds the window, queues its checks with
// script_->Modal and then calls Show_Modal, which runs them while the window is up. The choice
// comes back in Sel_Code and Sel_Name. Other tests call the searches directly, or MediList_Where
// with no window at all. Setup_Ary, Db_Medi and Db_BusyTimeoutMs are shared state, so a value set
// for one window still holds for the next one in the same test.
class CodeSearch : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    auto db = Database::Open(QStringLiteral("C:\\QEL\\DB\\DIS.mdb"), Database::ReadWrite);
    ASSERT_TRUE(db);
    bool psw = false;
    // Compared in lower case, because adding a psw column that differs only in case would fail;
    // Dis() writes psw in every row and needs it there.
    for (const QString& c : db->Columns(QStringLiteral("dis"))) psw = psw || c.toLower() == QLatin1String("psw");
    if (!psw) ASSERT_TRUE(db->Exec(QStringLiteral("ALTER TABLE dis ADD COLUMN psw TEXT")));
    Clear_Sel();
  }
  void Dis(const QString& code, const QString& nmk, const QString& nme, const QString& own = {}, const QString& psw = {}) {
    Insert_Row(QStringLiteral("C:\\QEL\\DB\\DIS.mdb"), QStringLiteral("dis"),
               {{"code", code}, {"nmk", nmk}, {"nme", nme}, {"mycode", own}, {"psw", psw}});
  }
  // A fee master of its own: with the per-slot class columns or only br1 and br4.
  void MediMaster(bool slotColumns) {
    // Remembered for Medi(), which may name br15 and br45 only where the table has them.
    slots_ = slotColumns;
    // Each layout has its own file, so a test can build both in turn. Db_Medi is kept without the
    // extension, which is added at each open.
    Db_Medi = slotColumns ? QStringLiteral("C:\\QEL\\DB\\MEDIS") : QStringLiteral("C:\\QEL\\DB\\MEDIO");
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(QStringLiteral("CREATE TABLE medi (code TEXT, ycode5 TEXT, nme5 TEXT, nmk5 TEXT, br1 INTEGER, "
                                        "br4 INTEGER, tn1 INTEGER") +
                         (slotColumns ? QStringLiteral(", br15 INTEGER, br45 INTEGER)") : QStringLiteral(")"))));
  }
  // The claim code is derived as "Y" plus the code, so B1010 gets YB1010. On a master without the
  // slot columns br15 and br45 are dropped silently.
  void Medi(const QString& code, const QString& nme, const QString& nmk, int br1, int br4, int tn1, int br15, int br45) {
    QVariantMap row{{"code", code}, {"ycode5", "Y" + code}, {"nme5", nme}, {"nmk5", nmk},
                    {"br1", br1},   {"br4", br4},           {"tn1", tn1}};
    if (slots_) {
      row.insert("br15", br15);
      row.insert("br45", br45);
    }
    Insert_Row(Db_Medi + ".mdb", "medi", row);
  }
  // Rows count from 1, as row 0 holds the headings. The number found must be passed in, because
  // the disease grid keeps 300 rows however few are filled.
  static QStringList Codes(Spread* g, int found) {
    QStringList out;
    for (int r = 1; r <= found; ++r) out << g->GetText(r, 1);
    return out;
  }
  bool slots_ = false;
  QString IniLine(const QString& path) const {
    QFile f(Path_Local(path));
    // A marker instead of an empty text, so that a file never written differs from one written
    // empty.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromLatin1(f.readAll()).trimmed();
  }
};

TEST_F(CodeSearch, DiseaseTextSortingBeforeZ99SearchesCodesElseNames) {
  const struct {
    const char* text;
    bool byCode;
  } cases[] = {{"J00", true}, {"123", true}, {"Z98X", true}, {"Z99", false}, {"Z99A", false}, {"감기", false}};
  // The comparison is by text: "Z98X" sorts before "Z99" at its third character, "Z99A" after it
  // because it is longer, and Hangul sorts after all Latin letters.
  for (const auto& c : cases) EXPECT_EQ(DisList_ByCode(QString::fromUtf8(c.text)), c.byCode) << c.text;
}

TEST_F(CodeSearch, DiseaseHandOverSearchesAtOnceAndHandsBackByTheSettings) {
  Dis("J00", "급성 비인두염", "Acute nasopharyngitis", "GAM");
  Dis("J01", "급성 부비동염", "Acute sinusitis", {}, "N");
  Dis("K21", "위식도역류병 J0", "Gastro-oesophageal reflux J0");
  Dis("Z992", "의존 상태", "Dependence");
  struct Case {
    const char* handed;
    const char* text3;
    const char* text4;
    QStringList found;
  } cases[] = {
      {"?", "", "", {}},                           // the marker alone: no search
      {"?j0", "J0", "", {"J00", "J01"}},            // code search: starts with, not the names holding "J0"
      {"?acute", "ACUTE", "", {}},                  // Latin text sorts before "Z99": a code search
      {"?급성", "", "급성", {}},                     // Korean text: the English names without the option
      {"?z99", "", "Z99", {}},                      // "Z99" itself searches names
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handed);
    Sel_Code = QString::fromUtf8(c.handed);
    frmDisList w;
    script_->Modal([&](QWidget*) {
      // The hand-over is already used up while the window is open, so leaving without a choice
      // cannot return the search text as a code.
      EXPECT_TRUE(Sel_Code.isEmpty());
      EXPECT_EQ(w.Text3->text(), QString::fromUtf8(c.text3));
      EXPECT_EQ(w.Text4->text(), QString::fromUtf8(c.text4));
      EXPECT_EQ(Codes(w.DisSerSp, w.Found()), c.found);
      EXPECT_EQ(w.DisSerSp->MaxRows(), 300);
    });
    Show_Modal(&w);
  }
  // "N" rows red; the own code by setting 132, the name by setting 110
  const struct {
    const char* s132;
    const char* s110;
    int row;
    const char* code;
    const char* name;
  } picks[] = {{"02", "YES", 1, "GAM", "급성 비인두염"},   {"03.자체", "NO", 1, "GAM", "Acute nasopharyngitis"},
               {"01", "YES", 1, "J00", "급성 비인두염"},   {"02", "YES", 2, "J01", "급성 부비동염"}};
  // With setting 132 on "02", row 1 gives its own code GAM instead of J00. Row 2 has no own code,
  // so the same setting falls back to J01.
  for (const auto& p : picks) {
    SCOPED_TRACE(p.s132);
    Setup_Ary(132) = QString::fromUtf8(p.s132);
    Setup_Ary(110) = QString::fromUtf8(p.s110);
    Sel_Code = QStringLiteral("?J0");
    frmDisList w;
    script_->Modal([&](QWidget*) {
      // Row 2 is J01, the one inserted with psw "N"; J00 in row 1 has none and stays black.
      EXPECT_EQ(w.DisSerSp->Format(2, 1).foreColor, vbRed);
      EXPECT_EQ(w.DisSerSp->Format(1, 1).foreColor, vbBlack);
      w.Choose(p.row);
    });
    Show_Modal(&w);
    EXPECT_EQ(Sel_Code, QString::fromUtf8(p.code));
    EXPECT_EQ(Sel_Name, QString::fromUtf8(p.name));
  }
  // Korean names with the option ticked; Esc gives no code; the option is kept in dislist.ini
  root_->WriteFile(QStringLiteral("c:\\qel\\dislist.ini"), "1\r\n");
  Sel_Code = QStringLiteral("?역류");
  frmDisList w;
  script_->Modal([&](QWidget*) {
    EXPECT_TRUE(w.Check5->isChecked());
    EXPECT_TRUE(w.DisSerSp->ColHidden(2));
    // The name is matched anywhere, not only at its start: the word sits in the middle of K21's
    // Korean name.
    EXPECT_EQ(Codes(w.DisSerSp, w.Found()), QStringList{"K21"});
    // Unticked before Esc, so the "0" read back below shows that the option is stored even when no
    // code is chosen.
    w.Check5->setChecked(false);
    EXPECT_FALSE(w.DisSerSp->ColHidden(2));
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  Show_Modal(&w);
  EXPECT_TRUE(Sel_Code.isEmpty());
  EXPECT_EQ(IniLine(QStringLiteral("c:\\qel\\dislist.ini")), "0");
}

TEST_F(CodeSearch, DiseaseSearchShowsTheFirst300ByCode) {
  auto db = Database::Open(QStringLiteral("C:\\QEL\\DB\\DIS.mdb"), Database::ReadWrite);
  ASSERT_TRUE(db->Begin());
  // Inserted from A305 down to A001, so the ascending list below can only come from sorting by
  // code, not from the order of insertion.
  for (int i = 305; i >= 1; --i)
    ASSERT_TRUE(db->Exec(QStringLiteral("INSERT INTO dis (code, nmk, nme) VALUES (?, ?, ?)"),
                         {QStringLiteral("A%1").arg(i, 3, 10, QChar('0')), QStringLiteral("병"), QStringLiteral("d")}));
  ASSERT_TRUE(db->Commit());
  // The test's own handle is let go before the window reads the file.
  db.reset();
  frmDisList w;
  w.Search(QStringLiteral("A"));
  // All 305 rows match "A"; A301 to A305 are the ones cut off.
  EXPECT_EQ(w.Found(), 300);
  EXPECT_EQ(w.DisSerSp->GetText(1, 1), "A001");
  EXPECT_EQ(w.DisSerSp->GetText(300, 1), "A300");
}

// A master that cannot be read is named with its reason, not shown as an empty list that reads as
// "no such code"; the same search on the readable master finds the code.
TEST_F(CodeSearch, UnreadableMasterIsNamedInsteadOfAnEmptyList) {
  Dis("J00", "급성 비인두염", "Acute nasopharyngitis");
  MediMaster(true);
  Medi("B1010", "CBC", "일반혈액검사", 30, 0, 0, 31, 7);
  // Kept short so that a search on a held file gives up quickly; the value is raised again at the
  // end of the test.
  Db_BusyTimeoutMs = 100;
  const struct {
    const char* name;
    QString file;
    std::function<int()> search;  // types the code into the search box and presses Enter
  } searches[] = {
      {"disease", QStringLiteral("C:\\QEL\\DB\\DIS.mdb"),
       [] {
         frmDisList w;
         QTest::keyClicks(w.Text3, QStringLiteral("J00"));
         QTest::keyClick(w.Text3, Qt::Key_Return);
         return w.Found();
       }},
      {"fee", Db_Medi + ".mdb",
       [] {
         FrmMediList w;
         QTest::keyClicks(w.Text5, QStringLiteral("B1010"));
         QTest::keyClick(w.Text5, Qt::Key_Return);
         return w.Found();
       }},
  };
  for (const auto& s : searches) {
    SCOPED_TRACE(s.name);
    // A new script for each search, so that Messages() holds only what this search said.
    script_ = std::make_unique<Dialog_Script>();
    // The readable master comes first: it proves that the 0 found further down is due to the file
    // and not to the typed code.
    EXPECT_EQ(s.search(), 1);
    EXPECT_TRUE(script_->Messages().isEmpty());
    const QString copy = Path_Local(s.file) + ".good";
    // QFile::copy does not overwrite, so a copy left from before would make the next step fail.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(Path_Local(s.file), copy));
    for (const bool damaged : {false, true}) {
      SCOPED_TRACE(damaged ? "damaged" : "held");
      auto holder = Db_MakeUnreadable(s.file, damaged);
      script_ = std::make_unique<Dialog_Script>();
      EXPECT_EQ(s.search(), 0);
      // Released before the next round and before the file is replaced, since neither could work
      // on a file still held.
      holder.reset();
      ASSERT_EQ(script_->Messages().size(), 1);
      EXPECT_TRUE(script_->Messages().first().contains(s.file)) << script_->Messages().first().toStdString();
    }
    // QFile::rename does not overwrite either; the spoilt master has to go before the good copy
    // can take its name.
    QFile::remove(Path_Local(s.file));
    ASSERT_TRUE(QFile::rename(copy, Path_Local(s.file)));
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(CodeSearch, FeeConditionsAreCombinedOnceEachOnTheClassColumnsOfTheMaster) {
  MediSearchInput in;
  in.code = QStringLiteral("B1");
  // A claim code of blanks counts as empty: none of the conditions expected below mentions it.
  in.claim = QStringLiteral(" ");
  in.name = QStringLiteral("검사");
  in.category = 30;
  in.kind = 7;
  in.korean = true;
  const QString code = QStringLiteral("code LIKE ? ESCAPE '\\'"), name = QStringLiteral("nmk5 LIKE ? ESCAPE '\\'");
  // without "복합조건" only the own condition
  SqlWhere w = MediList_Where(in, MediBy::Name, true);
  EXPECT_EQ(w.sql, name);
  EXPECT_EQ(w.args, QVariantList{QStringLiteral("%검사%")});
  in.combine = true;
  w = MediList_Where(in, MediBy::Name, true);
  // The searched condition leads and is not repeated in its usual place; the others follow in the
  // order code, name, category, kind. The arguments must keep that order, as they are bound by
  // position.
  EXPECT_EQ(w.sql, name + " AND " + code + " AND br15 = ? AND br45 = ?");
  EXPECT_EQ(w.args, (QVariantList{QStringLiteral("%검사%"), QStringLiteral("B1%"), 30, 7}));
  w = MediList_Where(in, MediBy::Category, false);
  EXPECT_EQ(w.sql, "br1 = ? AND " + code + " AND " + name + " AND br4 = ?");
  w = MediList_Where(in, MediBy::Kind, true);
  EXPECT_EQ(w.sql, "br45 = ? AND " + code + " AND " + name + " AND br15 = ?");
  in.ownOnly = true;
  in.category = 0;
  in.kind = 0;
  w = MediList_Where(in, MediBy::Category, true);
  // Category 0 means no choice. As the searched condition it becomes "br15 <> -1", while as an
  // added one it is left out.
  EXPECT_EQ(w.sql, "br15 <> -1 AND " + code + " AND " + name + " AND tn1 = 1");
  w = MediList_Where(in, MediBy::Kind, true);
  // Kind 0 adds nothing even when it is the searched condition, so the text begins with the code.
  EXPECT_EQ(w.sql, code + " AND " + name + " AND tn1 = 1");
  // the kind items filter on the number they show
  EXPECT_EQ(MediList_KindItems().size(), 7);
  // The item at index 5 shows 7, so the filter has to take the number from the text and not the
  // position in the list.
  EXPECT_EQ(MediList_KindItems()[5], QStringLiteral("7.협약재료대"));
  EXPECT_EQ(MediList_CategoryItems().size(), 66);
}

TEST_F(CodeSearch, FeeWindowSearchesTheMasterWithTheOptionsOfMedilistIni) {
  for (bool slotCols : {true, false}) {
    SCOPED_TRACE(slotCols);
    MediMaster(slotCols);
    // the class columns differ so that the search shows which it read
    Medi("B1010", "CBC", "일반혈액검사", 30, slotCols ? 0 : 7, 0, 31, 7);
    Medi("B2570", "Glucose", "당검사", 30, 0, 1, 30, 0);
    Medi("M1", "100% dextrose", "포도당 100%", 22, 8, 0, 22, 8);
    Medi("M2", "1000 dextrose", "포도당 1000", 22, 8, 0, 22, 8);
    Medi("M3", "O'Brien splint", "부목", 22, 8, 0, 22, 8);
    Medi("M4", "OBrien splint", "부목2", 22, 8, 0, 22, 8);
    // The three values are Check6, Check7 and Check8 in that order, as the checks below show.
    root_->WriteFile(QStringLiteral("c:\\qel\\medilist.ini"), "0,1,0\r\n");
    Setup_Ary(111) = QStringLiteral("YES");
    Sel_Code = QStringLiteral("?100%");
    FrmMediList w;
    script_->Modal([&](QWidget*) {
      EXPECT_FALSE(w.Check6->isChecked());
      EXPECT_TRUE(w.Check7->isChecked());
      EXPECT_FALSE(w.Check8->isChecked());
      EXPECT_EQ(w.vaSpread2->GetText(0, 2), QStringLiteral("청구코드"));
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"M1"});  // "%" is no wildcard
      w.Search(QStringLiteral("O'B"));
      // The quote is plain text to the search: M4, spelled without it, is not found.
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"M3"});
      // the kind combo on its own, then with the code box added by "복합조건"
      w.Text7->clear();
      w.MediCombo[6]->setCurrentIndex(6);  // "8.일반재료대"
      w.Search_By(MediBy::Kind);
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList({"M1", "M2", "M3", "M4"}));
      w.MediCombo[6]->setCurrentIndex(5);  // "7.협약재료대"
      w.Search_By(MediBy::Kind);
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"B1010"});
      w.MediCombo[6]->setCurrentIndex(0);
      w.MediCombo[5]->setCurrentIndex(30);
      w.Search_By(MediBy::Category);
      // B1010 has 30 in br1 but 31 in br15, so it appears only on the master without slot columns;
      // B2570 has 30 in both.
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), slotCols ? QStringList{"B2570"} : QStringList({"B1010", "B2570"}));
      // Put back to no choice so that the category cannot narrow the code searches that follow.
      w.MediCombo[5]->setCurrentIndex(0);
      w.Text5->setText(QStringLiteral("b"));
      w.Check8->setChecked(true);
      w.Search_By(MediBy::Code);
      // A small "b" matches both B codes, and Check8 leaves only the row with tn1 = 1.
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"B2570"});
      w.Check8->setChecked(false);
      w.Text6->setText(QStringLiteral("YB1"));
      w.Search_By(MediBy::Code);
      // Text6 is matched against ycode5: YB1010 starts with "YB1", YB2570 does not.
      EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"B1010"});
      w.Check6->setChecked(true);
      EXPECT_TRUE(w.vaSpread2->ColHidden(3));
      w.Choose(1);
    });
    Show_Modal(&w);
    EXPECT_EQ(Sel_Code, "B1010");
    EXPECT_EQ(Sel_Name, QStringLiteral("일반혈액검사"));
    // Only Check6 was changed for good; Check8 was ticked and unticked again, so the file moves
    // from "0,1,0" to "1,1,0".
    EXPECT_EQ(IniLine(QStringLiteral("c:\\qel\\medilist.ini")), "1,1,0");
  }
  // the marker alone: no search; Enter searches a filled box or a combo, and takes a result row; Esc: no code
  root_->WriteFile(QStringLiteral("c:\\qel\\medilist.ini"), "0,0,1\r\n");
  Sel_Code = QStringLiteral("?");
  // Db_Medi still names the master of the loop's last pass, the one without slot columns, so kinds
  // are read from br4 here.
  FrmMediList w;
  script_->Modal([&](QWidget*) {
    EXPECT_EQ(w.Found(), 0);
    EXPECT_TRUE(w.Text7->text().isEmpty());
    EXPECT_FALSE(w.Check7->isChecked());
    EXPECT_TRUE(w.Check8->isChecked());
    // Every M row has tn1 = 0, so with this still ticked the search for "m" would find nothing.
    w.Check8->setChecked(false);
    QTest::keyClick(w.Text5, Qt::Key_Return);  // empty: nothing
    EXPECT_EQ(w.Found(), 0);
    w.Text5->setText(QStringLiteral("m"));
    QTest::keyClick(w.Text5, Qt::Key_Return);
    EXPECT_EQ(w.Found(), 4);
    w.MediCombo[6]->setCurrentIndex(5);
    QTest::keyClick(w.MediCombo[6], Qt::Key_Return);
    // Text5 still holds "m", which B1010 does not match; with Check7 off the kind alone decides.
    EXPECT_EQ(Codes(w.vaSpread2, w.Found()), QStringList{"B1010"});
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  Show_Modal(&w);
  EXPECT_TRUE(Sel_Code.isEmpty());
  Dis("B01", "수두", "Varicella");
  Sel_Code = QStringLiteral("?b");
  frmDisList d;
  script_->Modal([&](QWidget*) {
    int key = 13;
    // 13 is the Return key. No row is selected first, so Enter on the fresh result takes the first
    // one, B01.
    emit d.DisSerSp->KeyDown(key, 0);
  });
  Show_Modal(&d);
  EXPECT_EQ(Sel_Code, "B01");
}

}  // namespace
}  // namespace qel::test
