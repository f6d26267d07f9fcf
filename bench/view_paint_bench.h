#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "app/main_window.h"
#include "history/shipped_history.h"
#include "program/headless_session.h"

namespace bench_support {

// Times the whole paint of the view that the main window's button `openButton` opens over the
// shipped history, into a screen of its own, after `setUp` has set the program-wide values.
inline void benchmarkViewPaint(benchmark::State& state, int openButton,
                               const std::function<void(app::ProgramState&)>& setUp) {
  constexpr gfx::Rect ClientArea{1, 39, 639, 479};
  program::HeadlessSession session{history::shippedHistory()};
  session.run({program::Action::press(openButton), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 setUp(view->state());
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}

}  // namespace bench_support
