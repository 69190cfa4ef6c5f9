// Benchmarks of the suite: one executable, every bench/*.cpp; Qt on the offscreen platform. A benchmark
// that reports an error (SkipWithError: a wrong result, a writing road that wrote nothing) makes the run
// end with a failure after the others have run, so a smoke run in CI fails on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "bench/bench_smoke.h"

namespace {

std::vector<std::string> g_failed;

template <class Base>
class Checked : public Base {
 public:
  using Base::Base;
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    for (const auto& r : runs)
      if (r.error_occurred) g_failed.push_back(r.benchmark_name() + ": " + r.error_message);
    Base::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<char*> args(argv, argv + argc);
  // a smoke run: the benchmarks without their own count or time run as briefly as the library lets them
  std::string brief = "--benchmark_min_time=0.001";
  if (qel::Bench_Smoke()) args.insert(args.begin() + 1, brief.data());
  std::string format = "console";
  for (char* a : args)
    if (std::strncmp(a, "--benchmark_format=", 19) == 0) format = a + 19;
  int n = int(args.size());
  args.push_back(nullptr);
  ::benchmark::Initialize(&n, args.data());
  if (::benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  Checked<benchmark::ConsoleReporter> console(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color
                                                                      : benchmark::ConsoleReporter::OO_None);
  Checked<benchmark::JSONReporter> json;
  benchmark::BenchmarkReporter* shown = format == "json" ? static_cast<benchmark::BenchmarkReporter*>(&json) : &console;
  const size_t ran = ::benchmark::RunSpecifiedBenchmarks(shown);
  ::benchmark::Shutdown();
  if (ran == 0) {
    std::fprintf(stderr, "no benchmark ran\n");
    return 1;
  }
  if (!g_failed.empty()) {
    std::fprintf(stderr, "%zu benchmark(s) reported an error:\n", g_failed.size());
    for (const std::string& f : g_failed) std::fprintf(stderr, "  %s\n", f.c_str());
    return 1;
  }
  return 0;
}
