// The partial find of order pages (only the lines with a code, never the bundle mark) against the whole
// find it narrows, and the typed read of stored values against the QVariant read.
#include <iterator>

#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "tests/core/records_fixture.h"

namespace qel::store_part_test {
namespace {

using test::RecordsTest;

const QString kChart = QStringLiteral("c:\\qel\\db\\CH0805.mdb");
const Find_Part kPagePart{"code", {"nm", "dos", "day", "yb", "sw"}, {"bun"}};

// Every field of the order page record, named, as text.
QStringList Slip_Fields() {
  QStringList out;
  for (const LayoutColumn& c : Layout_Columns(Slip_Layout)) {
    const void* f = c.Field(Slip_Layout.rec);
    QString v;
    switch (c.desc->type) {
      case ColType::Text:
      case ColType::VarText: v = '"' + *static_cast<const QString*>(f) + '"'; break;
      case ColType::I2: v = QString::number(*static_cast<const int16_t*>(f)); break;
      case ColType::I4: v = QString::number(*static_cast<const int32_t*>(f)); break;
      case ColType::R4: v = QString::number(double(*static_cast<const float*>(f)), 'g', 9); break;
      case ColType::Cy: v = QString::number(static_cast<const Currency*>(f)->Raw()); break;
    }
    out << c.name + "=" + v;
  }
  return out;
}

// What the partial find must leave: the whole find's record without the bundle marks, and without
// the other columns of a line whose code (as read) is blanks only.
QStringList Expected_Part() {
  for (int n = 1; n <= 30; ++n) {
    SlipLine& l = Rec_Slip.Ln[n];
    l.bun = 0;
    if (!Trim(l.code).isEmpty()) continue;
    l.nm = QString(26, ' ');
    l.dos = l.day = 0;
    l.yb = QString(5, ' ');
    l.sw = 0;
  }
  return Slip_Fields();
}

// A page row: the header, then the set columns of its lines as column = SQL value.
void Insert_Page(const QString& key, const QString& ymd, const QStringList& sets) {
  auto db = Database::Open(kChart, Database::ReadWrite);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("INSERT INTO slip (Key, code, YMD, No, gb1, gb6, tn1, tt1, DefDay, Johap, Nm, Tot, Jiwon) "
                       "VALUES (?, '100001', ?, '01', 1, 7, 3, 'T', '2', 'AA154', '환자', 12000, 70)",
                       {key, ymd}));
  for (const QString& s : sets) ASSERT_TRUE(db->Exec("UPDATE slip SET " + s + " WHERE Key = ?", {key})) << s.toStdString();
}

QStringList Line(int n, const QString& code, const QString& more = QString()) {
  QStringList s{QStringLiteral("code%1 = %2").arg(n).arg(code),
                QStringLiteral("nm%1 = '약품%1', dos%1 = 1.5, day%1 = %1, yb%1 = 'Y%1', sw%1 = 2, bun%1 = 9").arg(n)};
  if (!more.isEmpty()) s << more;
  return s;
}

TEST_F(RecordsTest, PartialFindGivesTheWholeFindLessTheLinesWithoutCode) {
  MakeDb(kChart, {35});
  struct Case {
    const char* name;
    const char* ymd;
    QStringList sets;
    QString fix;  // makes the whole find succeed where the part find must (a NULL it leaves out)
  };
  QStringList lines1to5, every, gaps, blanks;
  for (int n = 1; n <= 5; ++n) lines1to5 << Line(n, QStringLiteral("'C%1'").arg(n));
  for (int n = 1; n <= 30; ++n) every << Line(n, QStringLiteral("'%1'").arg(640000 + n));  // a ward's full page
  for (int n : {1, 3, 7}) gaps << Line(n, "'B1010'");
  for (int n : {2, 4, 5, 6}) gaps << Line(n, "' '");
  blanks << Line(1, "' '") << Line(2, "''") << Line(3, "'          X'") << Line(4, "'   '");
  const Case cases[] = {
      {"lines 1 to 5", "20080505", lines1to5, {}},
      {"no code, line columns set", "20080505", Line(1, "' '") + Line(2, "' '"), {}},
      {"codes of blanks only, cut to blanks", "20080505", blanks, {}},
      {"a code on line 30 only", "20080505", Line(29, "' '") + Line(30, "'KK010'"), {}},
      {"gaps between codes", "20080505", gaps, {}},
      {"all 30 lines", "20080505", every, {}},
      {"before the sixth class", "20080331", lines1to5, {}},
      {"numbers and texts stored the other way", "20080505",
       Line(1, "12345", "dos1 = '2.5', sw1 = 3.5, nm1 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123', yb1 = '가나다라마바'") +
           Line(2, "'가'", "day2 = -1, Tot = '13000.5'"),
       {}},
      {"NULL columns of lines without code", "20080505", Line(1, "'C1'") + QStringList{"nm2 = NULL, dos3 = NULL, bun1 = NULL"},
       "nm2 = ' ', dos3 = 0, bun1 = 0"},
  };
  int k = 0;
  for (const Case& c : cases) {
    const QString key = QString(c.ymd) + "100001^" + QString::number(++k).rightJustified(2, '0');
    Insert_Page(key, c.ymd, c.sets);
    ASSERT_TRUE(Find_DataPart(35, key, kChart, 1, kPagePart)) << c.name;
    EXPECT_FALSE(Data_Err.Failed()) << c.name;
    const QStringList part = Slip_Fields();
    if (!c.fix.isEmpty()) ASSERT_TRUE(Open(kChart)->Exec("UPDATE slip SET " + c.fix + " WHERE Key = ?", {key}));
    ASSERT_TRUE(Find_Data(35, key, kChart, 1)) << c.name;
    EXPECT_EQ(part, Expected_Part()) << c.name;
  }
  // the read pages themselves: a code on line 30 is read on, a blank line is not
  ASSERT_TRUE(Find_DataPart(35, "20080505100001^04", kChart, 1, kPagePart));
  EXPECT_EQ(Rec_Slip.Ln[30].nm, QString("약품30").leftJustified(26));
  EXPECT_EQ(Rec_Slip.Ln[30].day, 30.0f);
  EXPECT_EQ(Rec_Slip.Ln[29].day, 0.0f);
  EXPECT_EQ(Rec_Slip.gb[6], 7);
  EXPECT_EQ(Rec_Slip.Jiwon, Currency::FromWon(70));
  // a page not there: blank, and no failure
  Rec_Slip.Nm = "x";
  EXPECT_FALSE(Find_DataPart(35, "20080505100001^99", kChart, 1, kPagePart));
  EXPECT_FALSE(Data_Err.Failed());
  EXPECT_EQ(Rec_Slip.Nm, QString(10, ' '));
}

// A value that does not fit fails the part find as it fails the whole find: the same failure (the
// first column in the layout's order), and a blank record. One the part find leaves out does not.
TEST_F(RecordsTest, PartialFindFailsAsTheWholeFind) {
  MakeDb(kChart, {35});
  struct Case {
    const char* name;
    QStringList sets;
    bool partFails;
  };
  const Case cases[] = {
      {"NULL name on a line with a code", Line(1, "'C1'") + Line(2, "'C2'", "nm2 = NULL"), true},
      {"NULL code", Line(1, "'C1'", "code3 = NULL"), true},
      {"NULL page column", Line(1, "'C1'", "Johap = NULL"), true},
      {"text in a dose, bad later column too", Line(1, "'C1'") + Line(3, "'C3'", "dos3 = 'abc', tn1 = 'x'"), true},
      {"NULL conditional column", Line(1, "'C1'", "Jiwon = NULL"), true},
      {"too big for the column", Line(1, "'C1'", "sw1 = 70000"), true},
      {"a blob name", Line(1, "'C1'", "nm1 = x'00'"), true},
      {"bad value on a line without code", Line(1, "'C1'") + Line(2, "' '", "dos2 = 'abc', sw2 = 70000"), false},
  };
  int k = 0;
  for (const Case& c : cases) {
    const QString key = "20080505100001^" + QString::number(++k).rightJustified(2, '0');
    Insert_Page(key, "20080505", c.sets);
    const bool whole = Find_Data(35, key, kChart, 1);
    const DbError wholeErr = Data_Err;
    EXPECT_FALSE(whole) << c.name;
    Rec_Slip.Nm = "x";
    EXPECT_EQ(Find_DataPart(35, key, kChart, 1, kPagePart), !c.partFails) << c.name;
    if (!c.partFails) continue;
    EXPECT_EQ(Data_Err.code, wholeErr.code) << c.name;
    EXPECT_EQ(Data_Err.text, wholeErr.text) << c.name;
    EXPECT_EQ(Rec_Slip.Nm, QString(10, ' ')) << c.name;
  }
}

// A column the table lacks: missed only where the part find would read it, also when it is dropped
// after the store has kept its statements.
TEST_F(RecordsTest, PartialFindOfATableLackingColumns) {
  MakeDb(kChart, {35});
  Insert_Page("20080505100001^01", "20080505", Line(1, "'C1'") + Line(2, "'C2'"));
  Insert_Page("20080505100001^02", "20080505", Line(1, "'C1'"));
  ASSERT_TRUE(Find_DataPart(35, "20080505100001^01", kChart, 1, kPagePart));
  ASSERT_TRUE(Open(kChart)->Exec("ALTER TABLE slip DROP COLUMN bun1"));
  ASSERT_TRUE(Open(kChart)->Exec("ALTER TABLE slip DROP COLUMN nm2"));
  EXPECT_FALSE(Find_Data(35, "20080505100001^02", kChart, 1));
  EXPECT_EQ(Data_Err.code, 3265);
  EXPECT_FALSE(Find_DataPart(35, "20080505100001^01", kChart, 1, kPagePart));
  EXPECT_EQ(Data_Err.code, 3265);
  EXPECT_EQ(Data_Err.text, QStringLiteral("열이 없습니다: nm2"));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Find_DataPart(35, "20080505100001^02", kChart, 1, kPagePart)) << i;
    EXPECT_EQ(Rec_Slip.Ln[1].nm, QString("약품1").leftJustified(26));
  }
  // a page column missing: every part find fails as the whole find
  ASSERT_TRUE(Open(kChart)->Exec("ALTER TABLE slip DROP COLUMN DefDay"));
  EXPECT_FALSE(Find_DataPart(35, "20080505100001^02", kChart, 1, kPagePart));
  EXPECT_EQ(Data_Err.text, QStringLiteral("열이 없습니다: DefDay"));
}

// Many part finds under one read hold, then a save of the file once the hold is over.
TEST_F(RecordsTest, PartialFindsUnderAReadHold) {
  MakeDb(kChart, {35});
  for (int p = 1; p <= 3; ++p)
    Insert_Page("20080505100001^0" + QString::number(p), "20080505", Line(p, "'C1'"));
  {
    const Data_ReadHold hold(kChart);
    for (int p = 1; p <= 3; ++p) {
      ASSERT_TRUE(Find_DataPart(35, "20080505100001^0" + QString::number(p), kChart, 1, kPagePart)) << p;
      EXPECT_EQ(Rec_Slip.Ln[p].day, float(p));
      EXPECT_EQ(Rec_Slip.Ln[p].bun, 0);
    }
    EXPECT_FALSE(Find_DataPart(35, "20080505100001^04", kChart, 1, kPagePart));
  }
  ASSERT_TRUE(Find_Data(35, "20080505100001^02", kChart, 1));
  Rec_Slip.Ln[2].nm = "바뀐약";
  ASSERT_EQ(Save_Data(35, "20080505100001^02", kChart, 1), 0);
  ASSERT_TRUE(Find_DataPart(35, "20080505100001^02", kChart, 1, kPagePart));
  EXPECT_EQ(Rec_Slip.Ln[2].nm, QString("바뀐약").leftJustified(26));
}

// Another workstation's lock is repeated as the whole find repeats it: 20 times, then the find fails
// with the lock; a lock let go while it repeats is read through.
TEST_F(RecordsTest, PartialFindRepeatsALockAsTheWholeFind) {
  MakeDb(kChart, {35});
  Insert_Page("20080505100001^01", "20080505", Line(1, "'C1'") + Line(2, "'C2'"));
  ASSERT_TRUE(Find_DataPart(35, "20080505100001^01", kChart, 1, kPagePart));  // its statements kept
  auto other = Open(kChart);
  ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
  int repeats = 0;
  Data_OnLockRetry = [&](int n) { repeats = n; };
  Rec_Slip.Nm = "x";
  EXPECT_FALSE(Find_DataPart(35, "20080505100001^01", kChart, 1, kPagePart));
  EXPECT_EQ(repeats, 20);
  EXPECT_TRUE(Data_Err.IsLock());
  EXPECT_EQ(Rec_Slip.Nm, QString(10, ' '));
  Data_OnLockRetry = [&](int n) {
    repeats = n;
    if (n == 3) other->Rollback();
  };
  EXPECT_TRUE(Find_DataPart(35, "20080505100001^01", kChart, 1, kPagePart));
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(Rec_Slip.Ln[2].nm, QString("약품2").leftJustified(26));
}

// The typed read of a stored value gives the outcome and field the QVariant read gives.
struct ConvRecord {
  QString t, v, k;
  int16_t i2 = 0;
  int32_t i4 = 0;
  float r4 = 0;
  Currency cy;
};
ConvRecord Rec_Conv;
using R = ConvRecord;
const ColDesc kConv[] = {
    Txt<R, &R::t>("t", 5, ColWrite::AsIs),
    Txt<R, &R::v>("v", 4, ColWrite::AsIs).Var(),
    Txt<R, &R::k>("k", 5, ColWrite::AsIs).Reads(ColRead::KeepIfBlank),
    Num<R, &R::i2>("i2"),
    Num<R, &R::i4>("i4"),
    Num<R, &R::r4>("r4"),
    Num<R, &R::cy>("cy"),
};
const RecordLayout Conv_Layout{"Rec_Conv", &Rec_Conv, kConv, int(std::size(kConv))};

TEST(RecordLayoutRead, StoredValueReadsAsItsQVariant) {
  std::vector<std::pair<QVariant, StoredValue>> values;
  auto integer = [&](qlonglong v) {
    StoredValue s;
    s.kind = StoredValue::Integer;
    s.whole = v;
    values.push_back({QVariant(v), s});
  };
  auto real = [&](double v) {
    StoredValue s;
    s.kind = StoredValue::Real;
    s.real = v;
    values.push_back({QVariant(v), s});
  };
  std::vector<QByteArray> kept;  // the bytes a stored text points into
  kept.reserve(64);
  auto text = [&](const QByteArray& u, bool blob = false) {
    kept.push_back(u);
    StoredValue s;
    s.kind = blob ? StoredValue::Blob : StoredValue::Text;
    s.bytes = kept.back().constData();
    s.size = kept.back().size();
    values.push_back({blob ? QVariant(u) : QVariant(QString::fromUtf8(u)), s});
  };
  values.push_back({QVariant(), StoredValue{}});
  for (qlonglong v : {0LL, 7LL, -3LL, 32767LL, 40000LL, -40000LL, 3000000000LL, 123456789012LL}) integer(v);
  for (double v : {0.0, 2.5, 3.5, -0.5, 0.1, 1e10, 12345.67891, -32768.4}) real(v);
  for (const char* t : {"", "   ", "12", " 1.5 ", "abc", "1e3", "&H10", "AB", "ABCDE", "ABCDEFGH", "ABCDE가", "가나다",
                        "A가", "가나다라마바사", "\t1"})
    text(QByteArray(t));
  text(QByteArray("A\0B", 3));
  text(QByteArray("x"), true);
  for (const auto& [variant, stored] : values) {
    for (const LayoutColumn& c : Layout_Columns(Conv_Layout)) {
      auto reset = [] { Rec_Conv = ConvRecord{"?", "?", "?", 99, 99, 99, Currency::FromWon(99)}; };
      auto fields = [] {
        return QStringList{Rec_Conv.t, Rec_Conv.v, Rec_Conv.k, QString::number(Rec_Conv.i2), QString::number(Rec_Conv.i4),
                           QString::number(double(Rec_Conv.r4), 'g', 9), QString::number(Rec_Conv.cy.Raw())};
      };
      reset();
      const ReadOutcome byVariant = Layout_ReadValue(c, &Rec_Conv, variant);
      const QStringList want = fields();
      reset();
      const ReadOutcome byStored = Layout_ReadValue(c, &Rec_Conv, stored);
      EXPECT_EQ(byStored, byVariant) << c.name.toStdString() << " " << variant.toString().toStdString();
      EXPECT_EQ(fields(), want) << c.name.toStdString() << " " << variant.toString().toStdString();
    }
  }
}

}  // namespace
}  // namespace qel::store_part_test
