// pick5-cli significance: the figures over the shipped history and over the largest history the
// calendar can date, every draw of it tested.
#include <benchmark/benchmark.h>

#include "history/shipped_history.h"
#include "history/stored_draw_block.h"
#include "stats/number_significance.h"
#include "tests/support/history_fixtures.h"

namespace {

void BM_SignificanceShipped(benchmark::State& state) {
  const history::DrawHistory history = history::shippedHistory();
  const int draws = state.range(0) == 0 ? history.drawCount() : static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(stats::computeSignificance(history, draws));
}
BENCHMARK(BM_SignificanceShipped)->Arg(12)->Arg(208)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_SignificanceLargest(benchmark::State& state) {
  const history::DrawHistory history = test_support::randomHistory(history::MaxDrawCount, 14);
  for (auto _ : state)
    benchmark::DoNotOptimize(stats::computeSignificance(history, history.drawCount()));
}
BENCHMARK(BM_SignificanceLargest)->Unit(benchmark::kMillisecond);

}  // namespace
