// The Regression Analyzer: its computation and its whole paint for a few numbers, to set beside
// BM_FillClientArea (one plain fill of the client area) in the same run.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "history/shipped_history.h"
#include "program/headless_session.h"
#include "views/analysis/regression_analyzer.h"

namespace {

constexpr gfx::Rect ClientArea{1, 39, 639, 479};

// Numbers 1 and 2, and the shipped history's most drawn number over the last 208 draws.
int mostDrawn(const history::DrawHistory& history) {
  int best = 1;
  std::size_t most = 0;
  for (int n = 1; n <= 30; ++n) {
    const std::size_t drawn = views::computeRegressionFigures(history, n).drawnRows.size();
    if (drawn > most) {
      most = drawn;
      best = n;
    }
  }
  return best;
}

int numberOf(const benchmark::State& state, const history::DrawHistory& history) {
  return state.range(0) == 0 ? mostDrawn(history) : static_cast<int>(state.range(0));
}

void BM_RegressionFigures(benchmark::State& state) {
  const history::DrawHistory history = history::shippedHistory();
  const int number = numberOf(state, history);
  for (auto _ : state)
    benchmark::DoNotOptimize(views::computeRegressionFigures(history, number));
}
BENCHMARK(BM_RegressionFigures)->Arg(1)->Arg(2)->Arg(0);

void BM_RegressionPaint(benchmark::State& state) {
  program::HeadlessSession session{history::shippedHistory()};
  const int number = numberOf(state, session.state().history);
  session.run({program::Action::press(1001), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 view->state().testedNumber = static_cast<std::int16_t>(number);
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}
// 0 stands for the most drawn number: the most marks.
BENCHMARK(BM_RegressionPaint)->Arg(1)->Arg(2)->Arg(0);

}  // namespace
