// The claim programs' start-up as their main() makes it: the claim run, its files and statements,
// and the additional-claim check installed.
#include <gtest/gtest.h>

#include <memory>

#include "claim/claim_program.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "fee/stmt_totals.h"
#include "platform/ui/dialogs.h"
#include "tests/support/hook_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

TEST(ClaimProgram, EveryHookIsInstalled) {
  App_Build = AppBuild::Qel_Ask;
  Setup_Ary.Clear();
  auto root = std::make_unique<TempRoot>(false);
  Dialog_Script script;
  auto w = std::make_unique<frmAskInf>();
  HookTable t = ClaimProgram_Hooks(*w);
  Check_HookTable(t);
  EXPECT_TRUE(M2_SbrdnType_Hook);  // the statements' co-payment kind of the day
  t.Clear();
  w.reset();
}

}  // namespace
}  // namespace qel::test
