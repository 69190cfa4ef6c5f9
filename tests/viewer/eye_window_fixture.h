// The claim-file viewer window under test: a root of its own, scripted dialogs, the program's hooks and
// a fixed clock, all put back afterwards so the next test starts clean.
#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "core/hook_table.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test {

// A database at a system path made by the statements given.
inline void Eye_MakeDb(const QString& systemPath, const QStringList& sql) {
  auto db = Database::Open(systemPath, Database::Create);
  ASSERT_TRUE(db);
  for (const QString& s : sql) ASSERT_TRUE(db->Exec(s)) << s.toStdString();
}

class EyeWindowTest : public ::testing::Test {
 protected:
  explicit EyeWindowTest(bool demo = false, QDate today = QDate(2008, 5, 10)) : root_(demo), today_(today) {}
  void SetUp() override {
    Clock_Set(QDateTime(today_, QTime(9, 0)));
    hooks_ = EyeProgram_Hooks();
  }
  void TearDown() override {
    w_.reset();
    hooks_.Clear();
    Eye_Hooks = {};
    Eye_SetupText = {};
    Eye_SetupVersion = -1;
    Clock_Set(QDateTime());
  }
  // A new window loaded under caption, reading disease and drug names from the test's C:\DATA files.
  frmAskEye_Bun& Open(const QString& caption) {
    w_ = std::make_unique<frmAskEye_Bun>();
    w_->Form_Load(caption);
    w_->SetupText[1]->setText("C:\\DATA\\DIS");
    w_->SetupText[2]->setText("C:\\DATA\\MEDI.mdb");
    w_->SetupCombo->setCurrentIndex(1);
    return *w_;
  }
  TempRoot root_;
  QDate today_;
  Dialog_Script script_;
  HookTable hooks_;
  std::unique_ptr<frmAskEye_Bun> w_;
};

}  // namespace qel::test
