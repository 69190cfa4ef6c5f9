// A print test's clinic: no settings, an empty root, a message script and a print recorder, and the
// demo clinic's layout files copied in on request.
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class PrintClinic : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    recorder_ = std::make_unique<Print_Recorder>();
  }
  void TearDown() override {
    recorder_.reset();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }
  // data/demo/<folder>/<name> of the sources as c:\qel\<folder>\<name>.
  void Install_Demo(const QString& folder, const QString& name) {
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/") + folder + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    root_->WriteFile("c:\\qel\\" + folder + "\\" + name, f.readAll());
  }
  // The clinic's morning of 2026-12-17 and its block: registration number, name, address, director.
  void Clinic_Day() {
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 30)));
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "행복의원";
    Setup_Ary(8) = "서울시 강남구";
    Setup_Ary(9) = "테헤란로 1";
    Setup_Ary(11) = "김원장";
  }
  // A sheet template of the demo clinic.
  void Install_Template(const QString& name) { Install_Demo("ss_tab", name); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<Print_Recorder> recorder_;
};

}  // namespace qel::test
