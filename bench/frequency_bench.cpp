// The Frequency Analyzer: its computation and its whole paint for each span. The same run holds
// BM_FillClientArea, one plain fill of the client area, so that the cost of a paint reads as a
// multiple of a fill.
#include <benchmark/benchmark.h>

#include "program/headless_session.h"
#include "app/main_window.h"
#include "history/shipped_history.h"
#include "views/analysis/frequency_analyzer.h"

namespace {

constexpr gfx::Rect ClientArea{1, 39, 639, 479};

void BM_FrequencyFigures(benchmark::State& state) {
  const history::DrawHistory history = history::shippedHistory();
  const int span = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(views::computeFrequencyFigures(history, span));
}
BENCHMARK(BM_FrequencyFigures)->DenseRange(1, 5);

void BM_FrequencyPaint(benchmark::State& state) {
  program::HeadlessSession session{history::shippedHistory()};
  const int span = static_cast<int>(state.range(0));
  session.run({program::Action::press(1000), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 view->state().drawsToTest = static_cast<std::int16_t>(span);
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}
BENCHMARK(BM_FrequencyPaint)->DenseRange(1, 5);

}  // namespace
