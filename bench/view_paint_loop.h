#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "app/main_window.h"
#include "history/shipped_history.h"
#include "program/headless_session.h"

namespace bench_support {

// Opens the view of main-window button `button` over the shipped history, lets `prepare` set the
// program-wide values it is to show, and times its whole paint into a screen of its own.
inline void timeViewPaint(benchmark::State& state, int button,
                          const std::function<void(app::ProgramState&)>& prepare = {}) {
  constexpr gfx::Rect ClientArea{1, 39, 639, 479};
  program::HeadlessSession session{history::shippedHistory()};
  session.run({program::Action::press(button), program::Action::then([&] {
                 auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
                 if (prepare)
                   prepare(view->state());
                 gfx::Bitmap screen(640, 480);
                 gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
                 for (auto _ : state) {
                   view->paint(dc);
                   benchmark::ClobberMemory();
                 }
               })});
}

}  // namespace bench_support
