// The outside parties without a program to run (libraries): the simulator answers only where the
// demo's mark is at the library's path; the firm's own file there gets the absent library, whose
// every call fails, never the simulator's approvals.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <memory>

#include "platform/outside/card_absent.h"
#include "platform/outside/card_terminal.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

TEST(OutsideChoice, CardTerminalAndSignPadAreTheSimulatorsOnlyForTheDemosMark) {
  TempRoot root;
  Fdik_SetPos(nullptr);
  Sign_SetPad(nullptr);
  struct Case {
    const char* content;  // nullptr: no file
    bool simulator;
  } cases[] = {{nullptr, false}, {"MZ the POS firm's library", false}, {"simulator\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "none");
    for (const QString& path : {FdikPos_Library, SignPad_Program}) {
      QFile::remove(Path_Local(path));
      if (c.content) root.WriteFile(path, QByteArray(c.content));
    }
    EXPECT_EQ(dynamic_cast<FdikPosSim*>(&Fdik_Pos()) != nullptr, c.simulator);
    EXPECT_EQ(dynamic_cast<SignPadSim*>(&Sign_Pad()) != nullptr, c.simulator);
    if (!c.simulator) {
      // nothing approves: every call of a card approval fails
      EXPECT_NE(Fdik_Pos().FDIK_Initialize(), 0);
      EXPECT_NE(Fdik_Pos().FDIK_ExecuteService("D1"), 0);
      EXPECT_NE(Sign_Pad().FD_SignPADService("", "", "", "", "", "", ""), 1);
    }
  }
}

}  // namespace
}  // namespace qel::test
