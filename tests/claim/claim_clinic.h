// The claim window over the demo clinic: the program's globals set and put back, the claim database
// and the month's chart database, the claim window and the choice of a tab's month and kind.
#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QTabWidget>
#include <memory>

#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class ClaimClinic : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseWindow();
    CloseClinic();
  }

  // The claim program at `now` on a fresh demo clinic, its dialogs scripted, no program started and
  // the claim runs themselves behind the window's commands.
  void OpenClinic(const QDateTime& now) {
    App_Build = AppBuild::Qel_Ask;
    Setup_Ary.Clear();
    Clock_Set(now);
    root_ = std::make_unique<TempRoot>(true);
    script_ = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Outside_StartHook = [](const QString&, const QStringList&) { return qint64(1); };
    Ask_MainHook = nullptr;
    Mast_MainHook = nullptr;
    EdiDetail_StandIn();
  }
  // The claim folder, the empty claim database and the chart database of 2008-05.
  void MakeClaimDbs() {
    root_->WriteFile(kWork + "\\keep.txt", "");
    {
      auto db = Database::Open("C:\\QEL\\DB\\ASK.mdb", Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 25) && Schema_CreateTable(*db, 27));
    }
    MakeChart("0805");
    // The claim tests' visits are of 2008: the demo's current item prices (slots of 2025 and 2026) are
    // put in force from then, since a price not yet in force on a visit date is never claimed (the
    // automatic rates, ZX and ZD, stay as they are).
    auto medi = Database::Open("C:\\QEL\\DB\\MEDI.mdb", Database::ReadWrite);
    const QString items = " where code not like 'ZX%' and code not like 'ZD%'";
    ASSERT_TRUE(medi && medi->Exec("update medi set jk4 = '20070101'" + items + " and jk4 = '20250101'") &&
                medi->Exec("update medi set jk5 = '20080101'" + items + " and jk5 = '20260101'"));
  }
  void MakeChart(const QString& yymm) {
    if (File_Exists("C:\\QEL\\DB\\CH" + yymm + ".mdb")) return;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  frmAskInf& Load() {
    w_ = std::make_unique<frmAskInf>();
    w_->Form_Load();
    return *w_;
  }
  // Tab `tab` at 2008-05 with claim kind `kind` (list index).
  void ChooseMonth(int tab, int kind) {
    w_->SSTab1->setCurrentIndex(tab);
    w_->SSTab1_Click(tab);
    const int a = 4 * tab;
    w_->AskComBo_[a + 2]->setCurrentIndex(2008 - 1996);
    w_->AskComBo_Click(a + 2);
    w_->AskComBo_[a + 3]->setCurrentIndex(4);
    w_->AskComBo_Click(a + 3);
    w_->AskComBo_[a + 1]->setCurrentIndex(kind);
    w_->AskComBo_Click(a + 1);
  }
  // Row r of claim list `list` for a patient "환자<chart>": serial, category, chart number, the visit days
  // (comma-separated) and their count, the pages.
  Spread& ListRow(int list, int r, const QString& cat, const QString& chart, const QString& days,
                  const QString& pages = "1") {
    Spread& L = *w_->ChoSpread(list);
    if (L.MaxRows() < r) L.SetMaxRows(r);
    L.SetText(r, 0, QString::number(r));
    L.SetText(r, 3, cat);
    L.SetText(r, 4, chart);
    L.SetText(r, 5, "환자" + chart);
    L.SetText(r, 6, "01");
    L.SetText(r, 11, days);
    L.SetText(r, 17, QString::number(days.split(',').size()));
    L.SetText(r, 23, pages);
    return L;
  }
  // The last message shown, empty when none.
  QString Message() const { return script_->Messages().isEmpty() ? QString() : script_->Messages().last(); }

  // The claim window and the closing window it may have opened.
  void CloseWindow() {
    w_.reset();
    if (FrmEnd* end = FrmEnd_Window()) {
      end->Timer1->stop();
      end->hide();
    }
  }
  void CloseClinic() {
    Ask_MainHook = nullptr;
    Mast_MainHook = nullptr;
    EdiDetail_Hook = nullptr;
    script_.reset();
    Outside_StartHook = nullptr;
    App_EndHook = nullptr;
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<frmAskInf> w_;
};

}  // namespace qel::test
