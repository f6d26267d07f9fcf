// The history's start-up work and its one change while the program runs.

#include <benchmark/benchmark.h>

#include "history/draw_calendar.h"
#include "history/draw_csv.h"
#include "history/shipped_history.h"
#include "history/stored_draw_block.h"

namespace {

void BM_HistoryShippedLoad(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(history::shippedHistory());
}
BENCHMARK(BM_HistoryShippedLoad);

void BM_HistoryBlockCheck(benchmark::State& state) {
  const auto block = history::shippedHistory().block();
  for (auto _ : state)
    benchmark::DoNotOptimize(history::findBlockFault(block));
}
BENCHMARK(BM_HistoryBlockCheck);

void BM_HistoryAddDraw(benchmark::State& state) {
  const history::DrawHistory shipped = history::shippedHistory();
  for (auto _ : state) {
    history::DrawHistory h = shipped;
    benchmark::DoNotOptimize(h.store(history::NewDrawRow, {1, 2, 3, 4, 5}));
  }
}
BENCHMARK(BM_HistoryAddDraw);

// The latest date the calendar gives takes the most reduction steps.
void BM_HistoryDateOfLastServedDraw(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(history::dateOfDraw(history::LastServedIndex));
}
BENCHMARK(BM_HistoryDateOfLastServedDraw);

void BM_HistoryCsvImport(benchmark::State& state) {
  const std::string csv = history::exportCsv(history::shippedHistory());
  for (auto _ : state)
    benchmark::DoNotOptimize(history::importCsv(csv));
}
BENCHMARK(BM_HistoryCsvImport);

}  // namespace
