// The 'OVERDUE' chart: its computation and its whole paint, to set beside BM_FillClientArea (one
// plain fill of the client area) in the same run.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "history/shipped_history.h"
#include "program/headless_session.h"
#include "views/analysis/overdue_chart.h"

namespace {

constexpr gfx::Rect ClientArea{1, 39, 639, 479};

void BM_OverdueFigures(benchmark::State& state) {
  const history::DrawHistory history = history::shippedHistory();
  for (auto _ : state)
    benchmark::DoNotOptimize(views::computeOverdueFigures(history));
}
BENCHMARK(BM_OverdueFigures);

void BM_OverduePaint(benchmark::State& state) {
  program::HeadlessSession session{history::shippedHistory()};
  session.run({program::Action::press(1003), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}
BENCHMARK(BM_OverduePaint);

}  // namespace
