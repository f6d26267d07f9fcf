// The Random Numbers Generator: the whole paint (the sort and five boxes of large digits) beside
// BM_FillClientArea.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "history/shipped_history.h"
#include "program/headless_session.h"

namespace {

constexpr gfx::Rect ClientArea{1, 39, 639, 479};

void BM_RandomGeneratorPaint(benchmark::State& state) {
  program::HeadlessSession session{history::shippedHistory()};
  session.run({program::Action::press(1009), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 // The numbers with the most lit cells in both places.
                 view->state().randomSet = {0, 28, 18, 8, 20, 29};
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}
BENCHMARK(BM_RandomGeneratorPaint);

}  // namespace
