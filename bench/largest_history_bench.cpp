// Every window's whole paint, which recomputes all it shows, over the shipped history (222 draws)
// and over the largest history there can be (18 808 draws, the last one the calendar can date).
// The argument is the number of draws; a window should take at most twice as long at 18 808.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/view_paint_loop.h"
#include "history/shipped_history.h"
#include "history/stored_draw_block.h"
#include "tests/support/history_fixtures.h"

namespace {

// Random draws, so that the counts and gaps are as uneven as in a real history (the cycling
// draws of bench_support::longestHistory give every number the same count and gap).
const history::DrawHistory& historyOf(int draws) {
  static const history::DrawHistory shipped = history::shippedHistory();
  static const history::DrawHistory largest = test_support::randomHistory(history::MaxDrawCount);
  return draws == history::MaxDrawCount ? largest : shipped;
}

// Paints the window that the presses open, from the main window.
void BM_WindowPaint(benchmark::State& state, const std::vector<int>& presses) {
  bench_support::timePaint(state, historyOf(static_cast<int>(state.range(0))), presses);
}

#define WINDOW_PAINT(name, ...)                                          \
  BENCHMARK_CAPTURE(BM_WindowPaint, name, std::vector<int>{__VA_ARGS__}) \
      ->Arg(222)                                                         \
      ->Arg(history::MaxDrawCount)

WINDOW_PAINT(MainWindow);
WINDOW_PAINT(FrequencyAnalyzer, 1000);
WINDOW_PAINT(RegressionAnalyzer, 1001);
WINDOW_PAINT(ConjunctionAnalyzer, 1002);
WINDOW_PAINT(OverdueChart, 1003);
WINDOW_PAINT(FrequencyChartDate, 1004);
WINDOW_PAINT(FrequencyChart, 1004, 1020);
WINDOW_PAINT(Patterns, 1005);
WINDOW_PAINT(DataEntryDate, 1006);
WINDOW_PAINT(DataEntry, 1006, 1020);
WINDOW_PAINT(TrendGraphDate, 1007);
WINDOW_PAINT(TrendGraph, 1007, 1020);
WINDOW_PAINT(SkippingHabit, 1008);
WINDOW_PAINT(RandomGenerator, 1009);

}  // namespace
