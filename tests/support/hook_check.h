// The check of a program's hook table: every hook installed, or left unset on purpose with the reason.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "core/hook_table.h"

namespace qel::test {

inline void Check_HookTable(const HookTable& t) {
  for (const HookEntry& e : t.Entries()) {
    SCOPED_TRACE(e.name.toStdString());
    switch (e.kind) {
      case HookKind::Installed:
        EXPECT_TRUE(e.set());
        break;
      case HookKind::Unset:
        EXPECT_FALSE(e.note.isEmpty());
        break;
    }
  }
}

// Every std::function of a struct of hooks is in the table.
template <class Hooks>
void Check_HooksCovered(const HookTable& t, const Hooks& hooks, const char* name) {
  EXPECT_EQ(t.CountWithin(&hooks, sizeof(Hooks)), int(sizeof(Hooks) / sizeof(std::function<void()>))) << name;
}

}  // namespace qel::test
