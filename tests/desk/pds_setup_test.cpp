// The e-prescription settings window: the pharmacy file's records, the import into PharmList.mdb,
// the list, its filters, look-up and sorting, and the saved settings.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ini_files.h"
#include "core/settings.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/pds_setup.h"
#include "platform/db/database.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace {
// Cuts and pads by CP949 bytes, not characters, because the record is fixed-width: "31" in three
// bytes becomes "31" and one blank. A cut can fall inside a double-byte syllable, so test values
// should fit their field.
QByteArray Field(const QString& text, int bytes) {
  QByteArray b = Cp949_Encode(text);
  return b.left(bytes) + QByteArray(std::max<int>(0, bytes - int(b.size())), ' ');
}
QByteArray Record(const QString& id, const QString& name, const QString& area, const QString& tel, const QString& addr,
                  const QString& rest) {
  // The widths add up to 160: 8 + 30 + 3 + 10 + 1 + 99 + 7 + 1 + 1. Changing one of them shifts
  // the fields after it.
  QByteArray r = Field(id, 8) + Field(name, 30) + Field(area, 3) + Field(tel, 10) + " " + Field(addr, 99) +
                 Field("04500", 7) + Field(rest, 1) + " ";
  EXPECT_EQ(r.size(), 160);
  return r;
}
}  // namespace

class PdsSetupTest : public ::testing::Test {
 public:
  // The temporary root comes first because the pharmacy file is written through it. The settings
  // and the chosen pharmacy are globals, so they are cleared here; otherwise values left by an
  // earlier test could satisfy the checks on saving.
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(35) = "C:\\QEL\\DB\\ETC.mdb";
    Pds_PharmacyId.clear();
    Pds_PharmacyName.clear();
    ASSERT_TRUE(PdsClient_SimInstall(Pds_Library("C")));
    auto db = Database::Open(Pharm_DbPath(), Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE pharmlist (PharmID TEXT, PharmNm TEXT, telarea TEXT, TelNum TEXT, Addr TEXT, "
                         "Post TEXT, Rest TEXT)"));
    // a name that ends exactly on byte 38 (15 syllables), an area "002", a closing-day mark
    root_->WriteFile(Pds_PharmacyFile,
                     Record("11110001", "가나다라마바사아자차카타파하거", "002", "1234-5678", "서울시 중구", "0") +
                         Record("31110002", "경기약국", "31", "-111-2222", "수원시", "1") +
                         Record("51110003", "부산약국", "051", "333-4444", "부산시", "0") + "\r\n");
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Setup_Ary.Clear();
    root_.reset();
  }
  // Rows count from 1, since row 0 stands for the heading in the click handler. Cells are trimmed
  // so that padding does not affect a comparison.
  static QStringList Column(const Spread& g, int col) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, col).trimmed();
    return out;
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(PdsSetupTest, RecordFieldsByBytes) {
  const PharmRecord p = Pharm_Parse(Record("11110001", "가나다라마바사아자차카타파하거", "002", "1234-5678", "서울", "1"));
  EXPECT_EQ(p.PharmID, "11110001");
  EXPECT_EQ(p.PharmNm, "가나다라마바사아자차카타파하거");
  // The three-byte area "002" loses one leading zero, and a number without a leading hyphen gains
  // one, so area and number can simply be joined.
  EXPECT_EQ(p.telarea, "02");
  EXPECT_EQ(p.TelNum, "-1234-5678");
  EXPECT_EQ(p.Rest, "1");
  EXPECT_EQ(Pharm_AreaName(p.telarea), "서울");
  // a double-byte character that starts on byte 38 belongs to the next field
  QByteArray r = Field("11110009", 8) + Field("가나다라마바사아자차카타파하", 29) + Cp949_Encode("거") +
                 Field("", 2) + Field("-1", 10) + " " + Field("x", 99) + Field("", 7) + "0 ";
  // ID and name part take 8 + 29 = 37 bytes, so the last syllable covers bytes 38 and 39, across
  // the border between name and area.
  const PharmRecord q = Pharm_Parse(r);
  EXPECT_FALSE(q.PharmNm.contains("거"));
  EXPECT_TRUE(q.telarea.contains("거"));
}

TEST_F(PdsSetupTest, ImportFilterLookUpAndSort) {
  // the table is empty: the window imports at its first activation, one row per record
  script_->Answer(vbYes);
  FrmPdsSetup w("전자처방전 수신약국 지정");
  // The import question appears during this call, so its answer has to be queued beforehand.
  w.show();
  EXPECT_EQ(script_->Messages().value(0),
            "데이터를 Insert하는데 3~5분정도 소요될수 있습니다.\r\n\r\n데이터를 Insert하시겠습니까?");
  ASSERT_EQ(w.spPharmList->MaxRows(), 3);
  // The file holds the records as Seoul, Gyeonggi, Busan; the list shows them ordered by area
  // name.
  EXPECT_EQ(Column(*w.spPharmList, 1), (QStringList{"경기", "부산", "서울"}));
  EXPECT_EQ(Column(*w.spPharmList, 3), (QStringList{"휴무", "", ""}));
  // Row 3 is the Seoul pharmacy: area "02" followed by "-1234-5678".
  EXPECT_EQ(w.spPharmList->GetText(3, 5), "02-1234-5678");
  auto db = Database::Open(Pharm_DbPath(), Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM pharmlist").toInt(), 3);
  db.reset();

  // a partial ID with Enter
  w.txtPds[1]->setText("1110002");
  QTest::keyClick(w.txtPds[1], Qt::Key_Return);
  // "1110002" occurs only inside "31110002", so the look-up matches without the first digit.
  EXPECT_EQ(w.lblPsd->text(), "경기-경기약국");
  w.txtPds[1]->setText("999");
  QTest::keyClick(w.txtPds[1], Qt::Key_Return);
  // A look-up without a hit leaves the previous label in place.
  EXPECT_EQ(w.lblPsd->text(), "경기-경기약국");

  // the closing-day filter; a name filter; the full list again
  w.cboPds[1]->setCurrentIndex(1);
  // The handler is called directly, so the check does not rely on the combo box sending a signal.
  w.cboPds_Click(1);
  EXPECT_EQ(Column(*w.spPharmList, 4), QStringList{"31110002"});
  w.txtPds[2]->setText("부산");
  QTest::keyClick(w.txtPds[2], Qt::Key_Return);
  // This pharmacy has closing mark "0", so its appearance shows that a name search is not combined
  // with the closing-day filter.
  EXPECT_EQ(Column(*w.spPharmList, 4), QStringList{"51110003"});
  // Taken as an SQL wildcard, this would match all three names instead of none.
  w.txtPds[2]->setText("%");
  QTest::keyClick(w.txtPds[2], Qt::Key_Return);
  EXPECT_EQ(w.spPharmList->MaxRows(), 0);  // the text is plain text
  w.cmdExecute_Click(7);
  EXPECT_EQ(w.spPharmList->MaxRows(), 3);

  // heading clicks: ascending, then descending
  w.spPharmList_Click(4, 0);
  EXPECT_EQ(Column(*w.spPharmList, 4), (QStringList{"11110001", "31110002", "51110003"}));
  w.spPharmList_Click(4, 0);
  EXPECT_EQ(Column(*w.spPharmList, 4), (QStringList{"51110003", "31110002", "11110001"}));

  // a row chosen and saved
  w.spPharmList_Click(2, 3);
  // After the descending sort, row 3 holds the lowest ID, 11110001.
  EXPECT_EQ(w.txtPds[1]->text(), "11110001");
  EXPECT_EQ(w.lblPsd->text(), "서울-가나다라마바사아자차카타파하거");
  w.cmdExecute_Click(3);
  EXPECT_EQ(Ini_Get(Pds_PsIni, Pds_Section, "수신약국ID", ""), "11110001");
  EXPECT_EQ(Ini_Get(Pds_PsIni, Pds_Section, "수신약국명", ""), "서울-가나다라마바사아자차카타파하거");
  EXPECT_EQ(Pds_PharmacyId, "11110001");
}

TEST_F(PdsSetupTest, FolderPageAndHelp) {
  FrmPdsSetup w("전자처방전 디렉토리 설정");
  w.show();
  EXPECT_TRUE(w.pnlSet[0]->isVisible());
  EXPECT_FALSE(w.pnlSet[1]->isVisible());
  // Nothing has been saved by this test yet, so the box shows the default folder.
  EXPECT_EQ(w.txtPds[0]->text(), "C:\\Qel\\PDS");
  // Stands in for the folder dialog, which would otherwise wait for a user. The path ends in a
  // backslash on purpose: the box must show it without one.
  w.PdsSetup_BrowseFolder = [](QWidget*, const QString& title) {
    EXPECT_EQ(title, "생성된 송신파일이 저장될 디렉토리를 선택하세요.");
    return QString("D:\\PDSOUT\\");
  };
  w.cmdExecute_Click(2);
  EXPECT_EQ(w.txtPds[0]->text(), "D:\\PDSOUT");
  // Browsing only fills the box; this button stores the folder and reports the change.
  w.cmdExecute_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList{"디렉토리가 변경되었습니다."});
  EXPECT_EQ(Ini_Get(Pds_PsIni, Pds_Section, "전자처방전디렉토리", ""), "D:\\PDSOUT");
  EXPECT_EQ(PdsSetup_AddSlash("C:\\A"), "C:\\A\\");
  // An empty path stays empty, as a lone backslash would mean the root of the drive.
  EXPECT_EQ(PdsSetup_AddSlash(""), "");

  Ini_Put(Pds_PsIni, Pds_Section, "홈페이지", "www.example-pds.kr");
  FrmPdsSetup help("전자처방전 도움말");
  QStringList opened;
  // Collects the address instead of starting a browser.
  help.Open_Url = [&](const QString& u) { opened << u; };
  help.show();
  EXPECT_TRUE(help.pnlSet[2]->isVisible());
  EXPECT_EQ(help.lblHelp[6]->toolTip(), "클릭하면 홈페이지로 연결됩니다.");
  QTest::mouseClick(help.lblHelp[6], Qt::LeftButton);
  EXPECT_EQ(opened, QStringList{"www.example-pds.kr"});
}

}  // namespace qel::test
