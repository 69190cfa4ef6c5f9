// The hooks a program installs at start, each listed with what it holds: the window or service
// itself, or nothing on purpose (the caller's own behaviour runs; tests put their stand-ins there). Each program builds its
// table in one function that its main() calls, so a test can check the table main() builds.
#pragma once
#include <QString>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace qel {

enum class HookKind { Installed, Unset };

struct HookEntry {
  QString name;
  HookKind kind = HookKind::Installed;
  QString note;                  // an unset hook: why it stays unset
  const void* address = nullptr;
  std::function<bool()> set;     // the hook holds a function now
  std::function<void()> clear;
};

class HookTable {
 public:
  // The hook gets f.
  template <class R, class... A>
  void Install(const QString& name, std::function<R(A...)>& hook, std::type_identity_t<std::function<R(A...)>> f) {
    hook = std::move(f);
    Add(name, HookKind::Installed, hook);
  }
  // The hook was installed by the window or the install function that owns it.
  template <class R, class... A>
  void Installed(const QString& name, std::function<R(A...)>& hook) {
    Add(name, HookKind::Installed, hook);
  }
  // The program leaves the hook to whoever note names (a window that installs it when it opens, a
  // test's stand-in): unset, the caller's own behaviour runs.
  template <class R, class... A>
  void Unset(const QString& name, std::function<R(A...)>& hook, const QString& note) {
    Add(name, HookKind::Unset, hook).note = note;
  }
  // Empties every hook of the table (tests end with the hooks as a new program has them).
  void Clear() {
    for (HookEntry& e : entries_) e.clear();
  }

  const std::vector<HookEntry>& Entries() const { return entries_; }
  // The entries whose hook lies inside the object at base of size bytes (a struct of hooks).
  int CountWithin(const void* base, size_t size) const {
    int n = 0;
    for (const HookEntry& e : entries_) {
      const auto* p = static_cast<const char*>(e.address);
      const auto* b = static_cast<const char*>(base);
      if (p >= b && p < b + size) ++n;
    }
    return n;
  }

 private:
  template <class R, class... A>
  HookEntry& Add(const QString& name, HookKind kind, std::function<R(A...)>& hook) {
    HookEntry e;
    e.name = name;
    e.kind = kind;
    e.address = &hook;
    e.set = [&hook] { return bool(hook); };
    e.clear = [&hook] { hook = nullptr; };
    entries_.push_back(std::move(e));
    return entries_.back();
  }

  std::vector<HookEntry> entries_;
};

}  // namespace qel
