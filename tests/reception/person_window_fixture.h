// The reception window on the demo clinic, loaded as the chart program hosts it (the settings are
// read by the fixture), shown offscreen with a dialog script; and helpers that store patients.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUdpSocket>
#include <memory>

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/nhic_channel.h"
#include "reception/reception_globals.h"
#include "reception/reception_small.h"
#include "reception/relay_reply.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class PersonWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel_Person;
    Relay_ReplyPort = 0;  // any free port: a reception may be running on this machine
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
    root_ = std::make_unique<TempRoot>(true);
    Load_Setup();
    ASSERT_TRUE(Create_PersonSub(Db_Person + "Sub"));
    // The fixture's year has its visit list, as the upgrade makes it for the current year.
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, Trim(Setup_Ary(28)) + "2024", &e)) << e.text.toStdString();
    Host_Chart = 9;
    Run_Part.clear();
    Cur_ChartNo.clear();
    PersonIn_ChartNo.clear();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    w_.reset();
    Relay_ReplyPort = 9090;
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Host_Chart = 0;
    Host_Loaded = 0;
    Run_Part.clear();
    Cur_ChartNo.clear();
    PersonIn_ChartNo.clear();
  }

  // Loads and shows the window; the first activation puts the focus into the chart-number box.
  frmperson& Open() {
    w_ = std::make_unique<frmperson>();
    w_->Form_Load();
    w_->show();
    w_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return *w_;
  }

  // Stores a patient (and its side row) with the fields given by fill.
  void AddPatient(const QString& code, const QString& name, const QString& id,
                  const std::function<void(PersonRecord&)>& fill = nullptr) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = id;
    Rec_Person.YMD = "20200101";
    Rec_Person.tt[5] = code.rightJustified(10, ' ');
    if (fill) fill(Rec_Person);
    ASSERT_EQ(Save_Data(17, code, Db_Person + ".mdb", 1), 0);
    ASSERT_EQ(Save_Data(18, code, Db_Person + ".mdb", 1), 0);
    Data_CloseAll();
  }
  // The stored patient, or false.
  bool FindPatient(const QString& code) {
    const bool found = Find_Data(17, code, Db_Person + ".mdb", 1);
    Data_CloseAll();
    return found;
  }
  int PatientCount() {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT count(*) FROM person").toInt() : -1;
  }

  // Types a chart number into the box and presses Enter.
  void LookUp(const QString& chartNo) {
    w_->PersonMask[0]->setFocus();
    w_->PersonMask[0]->SetText(chartNo);
    QTest::keyClick(w_->PersonMask[0], Qt::Key_Return);
  }
  // Looks up a chart number over a typed patient not yet saved, letting it go when asked.
  void LookUpDiscarding(const QString& chartNo) {
    Dialog_Script agree;
    agree.Answer(vbYes);
    LookUp(chartNo);
  }
  QString Panel(int n) const { return w_->StatusPanel[size_t(n)]->text(); }
  QString FocusName() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<frmperson> w_;
};


// Stands for the running eligibility program: a socket on a free port of this workstation that the
// reception's requests reach; the channel's port and task are given back when it goes.
struct EligibilityStandIn {
  QUdpSocket program;
  EligibilityStandIn() {
    if (!program.bind(Own_Address(), 0)) ADD_FAILURE() << "no port for the eligibility stand-in";
    Nhic_Port = program.localPort();
    Nhic_TaskId = QCoreApplication::applicationPid();
  }
  ~EligibilityStandIn() {
    Nhic_Port = 9050;
    Nhic_TaskId = 0;
  }
  EligibilityStandIn(const EligibilityStandIn&) = delete;
  EligibilityStandIn& operator=(const EligibilityStandIn&) = delete;
};

}  // namespace qel::test
