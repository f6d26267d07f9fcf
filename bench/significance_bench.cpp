// pick5-cli significance: the figures over the shipped history and over the largest history the
// calendar can date, every draw of it tested.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "history/shipped_history.h"
#include "history/stored_draw_block.h"
#include "stats/number_significance.h"

namespace {

// The largest history, of seeded random draws.
history::DrawHistory largestHistory() {
  std::mt19937 random(14);
  std::array<std::uint8_t, 30> numbers;
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  std::vector<history::Draw> draws(history::MaxDrawCount);
  for (history::Draw& draw : draws) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::copy_n(numbers.begin(), 5, draw.begin());
    std::sort(draw.begin(), draw.end());
  }
  return history::DrawHistory::fromArchive(draws);
}

void BM_SignificanceShipped(benchmark::State& state) {
  const history::DrawHistory history = history::shippedHistory();
  const int draws = state.range(0) == 0 ? history.drawCount() : static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(stats::computeSignificance(history, draws));
}
BENCHMARK(BM_SignificanceShipped)->Arg(12)->Arg(208)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_SignificanceLargest(benchmark::State& state) {
  const history::DrawHistory history = largestHistory();
  for (auto _ : state)
    benchmark::DoNotOptimize(stats::computeSignificance(history, history.drawCount()));
}
BENCHMARK(BM_SignificanceLargest)->Unit(benchmark::kMillisecond);

}  // namespace
