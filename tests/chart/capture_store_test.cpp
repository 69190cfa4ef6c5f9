// The picture store on a fixture graph database and picture folder: file names, storing and editing
// rows, two workstations at once, deletion, the list, the numbered-folder search, and the pictures
// of the past chart view (stored, the imaging program's dBASE index, the X-ray folders).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <shapefil.h>

#include "chart/capture.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/db/dbase_table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/chart/capture_fixture.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

QByteArray Png(QColor color = Qt::red) {
  QImage img(6, 4, QImage::Format_RGB32);
  img.fill(color);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes;
}

// A dBASE table at a local path: columns (name, C/D/N, width), rows of texts.
void Dbf_Write(const QString& local, const std::vector<std::tuple<const char*, char, int>>& cols,
               const std::vector<QStringList>& rows) {
  QDir().mkpath(QFileInfo(local).path());
  DBFHandle h = DBFCreate(QFile::encodeName(local).constData());
  ASSERT_TRUE(h);
  for (const auto& [name, type, width] : cols)
    DBFAddNativeFieldType(h, name, type, width, 0);
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(cols.size()); ++c)
    {
      QByteArray bytes = Cp949_Encode(rows[size_t(r)][c]);
      DBFWriteAttributeDirectly(h, r, c, bytes.data());
    }
  DBFClose(h);
}

class CaptureStore : public CaptureClinic {
 public:
  void SetUp() override {
    CaptureClinic::SetUp();
    if (HasFatalFailure()) return;
    picture_ = QImage(10, 8, QImage::Format_RGB32);
    picture_.fill(Qt::green);
  }
  void Row(const QString& key, const QString& code, const QString& ymd, int picno, const QString& picnm,
           const QString& memo = {}, int tn1 = 0, int tn3 = 0, const QString& t1 = {}, const QString& t2 = {}) {
    auto db = Database::Open(kCaptureDb, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO capture (Key, code, YMD, picno, picnm, picmm, tn1, tn3, Tt1, Tt2) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {key, code, ymd, picno, picnm, memo, tn1, tn3, t1, t2}));
  }
  QVariant One(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(kCaptureDb, Database::ReadOnly);
    return db->Scalar(sql, args);
  }
  bool Has(const QString& path) const { return QFileInfo::exists(root_->Local(path)); }

  QImage picture_;
};

TEST_F(CaptureStore, NamesStoringAndEditing) {
  EXPECT_EQ(Capture_LastPicNm(), "C000000000");
  EXPECT_EQ(Capture_NextPicNm(Capture_LastPicNm()), "C000000001");
  QString file;
  EXPECT_EQ(Capture_Store("1001", "20261217", 1, "첫 사진", picture_, &file), "");
  EXPECT_EQ(file, "C000000001");
  EXPECT_TRUE(Has("C:\\QEL\\PIC\\C000000001.jpg"));
  QImage back(root_->Local("C:\\QEL\\PIC\\C000000001.jpg"));
  EXPECT_EQ(back.size(), picture_.size());
  EXPECT_EQ(One("SELECT picmm || '|' || code || '|' || YMD || '|' || picno || '|' || tn3 FROM capture WHERE Key = ?",
                {"20261217^1001^1"}).toString(),
            QStringLiteral("첫 사진|1001|20261217|1|0.0"));

  // drawings do not take part; C000000041 is followed by C000000042
  Row("20261201_1001_1", "1001", "20261201", 1, "B000000900", {}, 9);
  Row("20261201^1001^1", "1001", "20261201", 1, "C000000041");
  EXPECT_EQ(Capture_LastPicNm(), "C000000041");
  // picture 2 of a visit that has a row date^chart^2: that row, edited under a new name
  Row("20261201^1001^2", "1001", "20261201", 2, "C000000005", "옛 메모");
  EXPECT_EQ(Capture_Store("1001", "20261201", 2, "새 메모", picture_, &file), "");
  EXPECT_EQ(file, "C000000042");
  EXPECT_EQ(One("SELECT count(*) FROM capture WHERE Key = ?", {"20261201^1001^2"}).toInt(), 1);
  EXPECT_EQ(One("SELECT picnm || picmm FROM capture WHERE Key = ?", {"20261201^1001^2"}).toString(),
            QStringLiteral("C000000042새 메모"));
}

TEST_F(CaptureStore, TwoWorkstationsKeepBothFilesAndNothingIsOverwritten) {
  // another workstation drew C000000001 a moment ago: its file exists, its row is not written yet
  root_->WriteFile("C:\\QEL\\PIC\\C000000001.jpg", "the other workstation's picture");
  QString file;
  EXPECT_EQ(Capture_Store("1001", "20261217", 1, "", picture_, &file), "");
  EXPECT_EQ(file, "C000000002");
  QFile other(root_->Local("C:\\QEL\\PIC\\C000000001.jpg"));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), QByteArray("the other workstation's picture"));
}

TEST_F(CaptureStore, BadFolderOrDatabaseGivesAMessageAndTouchesNothing) {
  Setup_Ary(40) = "C:\\QEL\\NOPIC";
  QString err = Capture_Store("1001", "20261217", 1, "", picture_);
  EXPECT_TRUE(err.contains("C:\\QEL\\NOPIC")) << err.toStdString();
  EXPECT_EQ(One("SELECT count(*) FROM capture").toInt(), 0);
  // a store that cannot be written: the file made for it is taken back
  Setup_Ary(40) = "C:\\QEL\\PIC";
  Setup_Ary(32) = "C:\\QEL\\DB\\NOGRAPH";
  err = Capture_Store("1001", "20261217", 1, "", picture_);
  EXPECT_FALSE(err.isEmpty());
  EXPECT_TRUE(QDir(root_->Local("C:\\QEL\\PIC")).entryList(QDir::Files).isEmpty());
}

// The folder's files, sorted.
QStringList Folder(const QString& local) { return QDir(local).entryList(QDir::Files, QDir::Name); }

// A picture with detail a coarse JPEG loses: gradients under small blocks of light and shade.
QImage Detailed() {
  QImage img(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const int shade = ((x / 2 + y / 2) % 2) ? 30 : -30;
      img.setPixelColor(x, y, QColor(std::clamp(x * 3 + 20 + shade, 0, 255), std::clamp(y * 4 + 20 + shade, 0, 255),
                                     std::clamp(120 + shade, 0, 255)));
    }
  return img;
}

// The mean difference per channel between a picture and a decoded JPEG of it.
double Loss(const QImage& a, const QImage& decoded) {
  const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
  if (b.size() != a.size()) return 255;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

// The same picture as a JPEG of Qt's quality 20, decoded.
QImage Coarse(const QImage& a) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  QImageWriter writer(&buf, "jpeg");
  writer.setQuality(20);
  writer.write(a.convertToFormat(QImage::Format_RGB888));
  return QImage::fromData(bytes, "JPEG");
}

TEST_F(CaptureStore, AStoredPictureIsWrittenAgainOnlyWhenChangedAndLeavesNoFileBehind) {
  const QString pic = root_->Local("C:\\QEL\\PIC");
  const QImage detailed = Detailed();
  QString file;
  ASSERT_EQ(Capture_Store("1001", "20261217", 1, "첫", detailed, &file), "");
  EXPECT_EQ(file, "C000000001");
  // kept close to the picture taken (a coarse JPEG of these stripes is off by far more)
  const double loss = Loss(detailed, QImage(pic + "/C000000001.jpg")), coarse = Loss(detailed, Coarse(detailed));
  std::printf("mean difference per channel: stored %.2f, quality 20 %.2f\n", loss, coarse);
  EXPECT_LT(loss, coarse / 3);
  QFile f(pic + "/C000000001.jpg");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  f.close();
  // saved again unchanged, with a new memo: the same file, untouched; the memo stored
  for (const char* memo : {"첫", "고친 메모"}) {
    ASSERT_EQ(Capture_Store("1001", "20261217", 1, QString::fromUtf8(memo), detailed, &file, "C000000001"), "");
    EXPECT_EQ(file, "C000000001");
    EXPECT_EQ(Folder(pic), QStringList{"C000000001.jpg"});
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
  f.close();
  EXPECT_EQ(One("SELECT picnm || picmm FROM capture").toString(), QStringLiteral("C000000001고친 메모"));
  // drawn on: a new file, and the one the row named before goes
  QImage drawn = detailed;
  drawn.setPixelColor(3, 3, Qt::white);
  ASSERT_EQ(Capture_Store("1001", "20261217", 1, "", drawn, &file), "");
  EXPECT_EQ(file, "C000000002");
  EXPECT_EQ(Folder(pic), QStringList{"C000000002.jpg"});
  // the kept name of a row another workstation has since stored anew is not taken as unchanged
  ASSERT_EQ(Capture_Store("1001", "20261217", 1, "", detailed, &file, "C000000001"), "");
  EXPECT_EQ(file, "C000000003");
  EXPECT_EQ(Folder(pic), QStringList{"C000000003.jpg"});
  // a file another row still names stays
  Row("20261201^1001^1", "1001", "20261201", 1, "C000000003");
  ASSERT_EQ(Capture_Store("1001", "20261217", 1, "", drawn, &file), "");
  EXPECT_EQ(Folder(pic), QStringList({"C000000003.jpg", "C000000004.jpg"}));
  // a store that fails takes nothing with it: the row and its file as they were
  Db_BusyTimeoutMs = 20;
  auto other = Database::Open(kCaptureDb, Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  EXPECT_FALSE(Capture_Store("1001", "20261217", 1, "", drawn, &file).isEmpty());
  other->Rollback();
  Db_BusyTimeoutMs = 5000;
  EXPECT_EQ(Folder(pic), QStringList({"C000000003.jpg", "C000000004.jpg"}));
  EXPECT_EQ(One("SELECT picnm FROM capture WHERE Key = ?", {"20261217^1001^1"}).toString(), "C000000004");
}

TEST_F(CaptureStore, TheSweepSettlesSideFilesByTheirRows) {
  const QString pic = root_->Local("C:\\QEL\\PIC");
  Row("20261217^1001^1", "1001", "20261217", 1, "C000000005");  // committed, not yet renamed
  Row("20261217^1001^2", "1001", "20261217", 2, "C000000007");  // renamed, side left
  root_->WriteFile("C:\\QEL\\PIC\\C000000005.jpg.part", Png());
  root_->WriteFile("C:\\QEL\\PIC\\C000000006.jpg.part", Png());  // its row never written
  root_->WriteFile("C:\\QEL\\PIC\\C000000007.jpg.part", Png());
  root_->WriteFile("C:\\QEL\\PIC\\C000000007.jpg", Png(Qt::blue));
  root_->WriteFile("C:\\QEL\\PIC\\notes.part", "not the store's");
  EXPECT_EQ(Capture_Store_Sweep(), 3);
  EXPECT_EQ(Folder(pic), QStringList({"C000000005.jpg", "C000000007.jpg", "notes.part"}));
  EXPECT_EQ(QImage(pic + "/C000000007.jpg").pixelColor(0, 0), QColor(Qt::blue));
  // a side file of a store under way (it holds the write lock) is left to it
  root_->WriteFile("C:\\QEL\\PIC\\C000000008.jpg.part", Png());
  Db_BusyTimeoutMs = 20;
  auto other = Database::Open(kCaptureDb, Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  EXPECT_EQ(Capture_Store_Sweep(), 0);
  other->Rollback();
  Db_BusyTimeoutMs = 5000;
  EXPECT_TRUE(Has("C:\\QEL\\PIC\\C000000008.jpg.part"));
}

TEST_F(CaptureStore, DeleteAndList) {
  Row("20261217^1001^1", "1001", "20261217", 1, "C000000003", "오늘 1");
  Row("20261217^1001^2", "1001", "20261217", 2, "C000000004", "오늘 2");
  Row("20261101^1001^1", "1001", "20261101", 1, "C000000001", "지난달");
  Row("20261217_1001_1", "1001", "20261217", 1, "B000000001", "그림", 9);
  Row("20261217^1001^7", "1001", "20261217", 7, "C000000009", "다른 프로그램", 0, 8);
  Row("20261217^2002^1", "2002", "20261217", 1, "C000000005", "다른 환자");
  Spread list;
  list.SetMaxRows(30);
  list.SetMaxCols(4);
  Capture_List_Load(list, " 1001 ");
  EXPECT_EQ(list.GetText(1, 1), "2026-12-17");
  EXPECT_EQ(list.GetText(1, 4), QStringLiteral("오늘 1"));
  EXPECT_EQ(list.GetText(2, 2), "2");
  EXPECT_EQ(list.GetText(3, 3), "C000000001");
  EXPECT_EQ(list.GetText(4, 1), "");
  // the chart number is a bound value: a quote in it finds nothing and breaks nothing
  Spread none;
  none.SetMaxRows(5);
  none.SetMaxCols(4);
  Capture_List_Load(none, "1001' OR '1'='1");
  EXPECT_EQ(none.GetText(1, 1), "");

  EXPECT_FALSE(Capture_Delete("20261217^1001^9"));
  EXPECT_EQ(One("SELECT count(*) FROM capture").toInt(), 6);
  EXPECT_TRUE(Capture_Delete(" 20261217^1001^2 "));
  EXPECT_EQ(One("SELECT count(*) FROM capture").toInt(), 5);
}

TEST_F(CaptureStore, NumberedFolderSearch) {
  EXPECT_EQ(Capture_OlderFolders("D:\\PIC\\IMG3", "C1.jpg"),
            QStringList({"D:\\PIC\\IMG2\\C1.jpg", "D:\\PIC\\IMG1\\C1.jpg", "D:\\PIC\\IMG\\C1.jpg"}));
  EXPECT_TRUE(Capture_OlderFolders("D:\\PIC\\IMG", "C1.jpg").isEmpty());
  EXPECT_TRUE(Capture_OlderFolders("D:\\PIC\\IMG3", " ").isEmpty());
  EXPECT_TRUE(Capture_OlderFolders("", "C1.jpg").isEmpty());
  root_->WriteFile("D:\\PIC\\IMG3\\C1.jpg", Png());
  root_->WriteFile("D:\\PIC\\IMG1\\C1.jpg", Png());
  root_->WriteFile("D:\\PIC\\IMG\\C1.jpg", Png());
  EXPECT_EQ(Capture_OlderFolder_Find("D:\\PIC\\IMG3", "C1.jpg"), "D:\\PIC\\IMG1\\C1.jpg");
  EXPECT_EQ(Capture_OlderFolder_Find("D:\\PIC\\IMG3", "C2.jpg"), "");
}

TEST(CaptureDbf, ReaderGivesLiveRowsByLowerCaseColumn) {
  TempRoot root;
  Dbf_Write(root.Local("E:\\VISION\\imgdtl.dbf"), {{"CHARTNO", 'C', 10}, {"SAVEDATE", 'D', 8}, {"COMMENT", 'C', 20}},
            {{"1001", "20261205", QStringLiteral("위 내시경")}});
  auto t = Dbf_Read("E:\\VISION\\imgdtl.dbf");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->columns, QStringList({"chartno", "savedate", "comment"}));
  ASSERT_EQ(t->rows.size(), 1u);
  EXPECT_EQ(t->rows[0].value("savedate"), "20261205");
  EXPECT_EQ(t->rows[0].value("comment"), QStringLiteral("위 내시경"));
  EXPECT_FALSE(Dbf_Read("E:\\VISION\\none.dbf"));
}

class CapturePast : public CaptureStore {
 public:
  void SetUp() override {
    CaptureStore::SetUp();
    grid_.SetMaxRows(100);
    grid_.SetMaxCols(11);
  }
  void Month(const QString& yyyymm, const QString& jumin = {}) {
    PastChart_Pictures(grid_, [this] { return ++rows_; }, "1001", jumin, yyyymm, &today_);
  }
  QStringList Col(int c) const {
    QStringList out;
    for (int r = 1; r <= rows_; ++r) out << grid_.GetText(r, c);
    return out;
  }
  Spread grid_;
  int rows_ = 0;
  bool today_ = false;
};

TEST_F(CapturePast, StoredPicturesOfTheMonthAndTodaysOnce) {
  root_->WriteFile("C:\\QEL\\PIC\\C000000001.jpg", Png());
  Row("20261217^1001^1", "1001", "20261217", 1, "C000000001", "오늘");
  Row("20251210^1001^2", "1001", "20251210", 2, "C000000002", "작년");
  Row("20251210_1001_3", "1001", "20251210", 3, "b000000003", "그림", 9);
  Row("x", "1001", "20251211", 4, "", "", 0, 9, "위", "내시경");
  // a year back: today's first, once, then the month's
  Month("202512");
  Month("202511");
  Month("202512");
  EXPECT_EQ(Col(3), QStringList({"20261217", "20251210", "20251210", "20251211", "20251210", "20251210", "20251211"}));
  EXPECT_EQ(grid_.GetText(1, 4), "C01");
  EXPECT_EQ(grid_.GetText(2, 2), "YES");
  EXPECT_EQ(grid_.GetText(1, 10), "C000000001.jpg");
  EXPECT_EQ(grid_.GetText(3, 10), "b000000003.bmp");
  EXPECT_EQ(grid_.GetText(4, 10), "1001.202512114");
  EXPECT_EQ(grid_.Format(1, 5).type, CellType::Picture);
  EXPECT_FALSE(grid_.Format(1, 5).picture.isNull());
  EXPECT_EQ(grid_.GetText(1, 9), QStringLiteral("          C:\\QEL\\PIC\\C000000001.jpg^Pict:오늘"));
  // tn3 = 9 in picture mode: the two texts without the bar
  EXPECT_TRUE(grid_.GetText(4, 9).endsWith(QStringLiteral("^Pict:위내시경")));
}

TEST_F(CapturePast, TextRowsCarryThePathInColumn9) {
  Setup_Ary(254) = "YES";
  Row("x", "1001", "20261211", 4, "", "", 0, 9, "위", "내시경");
  Row("20261217^1001^1", "1001", "20261217", 1, "C000000001", "메모");
  Month("202612");
  ASSERT_EQ(rows_, 2);
  EXPECT_EQ(grid_.Format(1, 5).type, CellType::Edit);
  EXPECT_EQ(Col(5), QStringList({QStringLiteral("Pict:위|내시경"), QStringLiteral("Pict:메모")}));
  EXPECT_EQ(grid_.GetText(1, 9), QStringLiteral("          C:\\QEL\\PIC\\1001.202612114^Pict:위|내시경"));
  EXPECT_EQ(grid_.GetText(2, 10), "C000000001.jpg");
}

TEST_F(CapturePast, ImagingProgramPicturesFromItsDbaseIndex) {
  Setup_Ary(254) = "YES";
  Setup_Ary(253) = "E:\\SCAN2";
  Setup_Ary(255) = "E:\\VISION";
  Dbf_Write(root_->Local("E:\\VISION\\imgdtl.dbf"),
            {{"CHARTNO", 'C', 10}, {"SAVEDATE", 'D', 8}, {"IMGNAME", 'C', 20}, {"CATEGORY", 'C', 10}, {"COMMENT", 'C', 20}},
            {{"1001", "20261205", "a001.jpg", "EGD", QStringLiteral("위")},
             {"1001", "20261209", "a002.jpg", "EGD", QStringLiteral("없는 파일")},
             {"1001", "20261209", "a003.jpg", "US", QStringLiteral("복부")},
             {"P77", "20261209", "a004.jpg", "US", QStringLiteral("번호로")},
             {"1001", "20261101", "a005.jpg", "US", QStringLiteral("지난달")}});
  Dbf_Write(root_->Local("E:\\VISION\\savedtl.dbf"), {{"QEL_IDNO", 'C', 13}, {"CHARTNO", 'C', 10}},
            {{"8001011234567", "P77"}});
  root_->WriteFile("E:\\SCAN2\\a001.jpg", Png());
  root_->WriteFile("E:\\SCAN\\a003.jpg", Png());  // only in an older numbered folder
  root_->WriteFile("E:\\SCAN2\\a004.jpg", Png());
  root_->WriteFile("E:\\SCAN2\\a005.jpg", Png());
  Month("202612");
  ASSERT_EQ(rows_, 2);
  EXPECT_EQ(Col(3), QStringList({"20261209", "20261205"}));
  EXPECT_EQ(grid_.GetText(1, 4), "Cjpg");
  EXPECT_EQ(grid_.GetText(1, 5), QStringLiteral("Pict:a003.jpg | US-복부"));
  EXPECT_TRUE(grid_.GetText(1, 9).startsWith(QStringLiteral("          E:\\SCAN\\a003.jpg^")));
  // setting 257: the imaging program's own number, by the resident number
  Setup_Ary(257) = "YES";
  rows_ = 0;
  grid_.ClearRange(1, 1, 100, 11, true);
  Month("202612");
  EXPECT_EQ(rows_, 0);  // no resident number: nothing
  Month("202612", "8001011234567");
  ASSERT_EQ(rows_, 1);
  EXPECT_EQ(grid_.GetText(1, 5), QStringLiteral("Pict:a004.jpg | US-번호로"));
  // picture mode: a picture cell, columns 9 and 10 empty
  Setup_Ary(254) = "";
  Month("202612", "8001011234567");
  EXPECT_EQ(grid_.Format(2, 5).type, CellType::Picture);
  EXPECT_EQ(grid_.GetText(2, 9), "");
}

// The imaging program's index damaged (its header counts more pictures than the file holds): the page
// lists none of its rows and the clerk is told which file, once.
TEST_F(CapturePast, DamagedImagingIndexIsToldNotRead) {
  Setup_Ary(254) = "YES";
  Setup_Ary(253) = "E:\\SCAN2";
  Setup_Ary(255) = "E:\\VISION";
  const QString local = root_->Local("E:\\VISION\\imgdtl.dbf");
  Dbf_Write(local, {{"CHARTNO", 'C', 10}, {"SAVEDATE", 'D', 8}, {"IMGNAME", 'C', 20}},
            {{"1001", "20261205", "a001.jpg"}});
  root_->WriteFile("E:\\SCAN2\\a001.jpg", Png());
  QFile f(local);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(4));
  f.write(QByteArray("\xff\xff\x0f\x00", 4));
  f.close();
  Dialog_Script answers;
  Month("202612");
  EXPECT_EQ(rows_, 0);
  ASSERT_EQ(answers.Messages().size(), 1);
  EXPECT_TRUE(answers.Messages()[0].startsWith(QStringLiteral("E:\\VISION\\imgdtl.dbf 파일이 손상되어 읽지 않았습니다: 레코드 수(")))
      << answers.Messages()[0].toStdString();
}

TEST_F(CapturePast, XrayFilesOfThePatientsFoldersWithTwoDigitYears) {
  Setup_Ary(254) = "YES";
  Setup_Ary(256) = "F:\\XRAY";
  // name: characters 3-4 month, 5-6 day, 7-8 year
  root_->WriteFile("F:\\XRAY\\1001X01\\ab120508A", Png());  // 2008-12-05
  root_->WriteFile("F:\\XRAY\\1001XRAY\\ab121597b", Png()); // 1997-12-15: another month
  root_->WriteFile("F:\\XRAY\\1001xray\\ab120708C", Png());
  root_->WriteFile("F:\\XRAY\\1001X01\\ab120608", Png());   // ends in a digit
  root_->WriteFile("F:\\XRAY\\10011X\\ab120508D", Png());   // another patient
  Month("200812");
  EXPECT_EQ(Col(3), QStringList({"20081205", "20081207"}));
  EXPECT_EQ(Col(1), QStringList({"A", "C"}));
  EXPECT_EQ(grid_.GetText(1, 4), "CA");
  EXPECT_EQ(grid_.GetText(1, 5), "Xray");
  EXPECT_EQ(grid_.GetText(1, 9), QStringLiteral("          F:\\XRAY\\1001X01\\ab120508A^Xray"));
  Month("199712");
  EXPECT_EQ(grid_.GetText(3, 3), "19971215");
}

}  // namespace
}  // namespace qel::test
