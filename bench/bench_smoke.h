#pragma once
// The smoke run of the benchmarks (CI runs it): QEL_BENCH_SMOKE set, each benchmark runs its road once,
// briefly, to show it still runs, reports no error and writes what it times writing; the figures come
// from a run without it (docs/design.md). Read at registration, before main().
#include <cstdlib>

namespace qel {

inline bool Bench_Smoke() {
  static const bool smoke = [] {
    const char* v = std::getenv("QEL_BENCH_SMOKE");
    return v && *v && *v != '0';
  }();
  return smoke;
}

// a benchmark's own iteration count, one in a smoke run
inline int Bench_Iterations(int n) { return Bench_Smoke() ? 1 : n; }

// a benchmark's own minimum time in seconds, next to none in a smoke run
inline double Bench_MinTime(double seconds) { return Bench_Smoke() ? 0.001 : seconds; }

}  // namespace qel
