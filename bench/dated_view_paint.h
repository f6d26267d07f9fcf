#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "app/main_window.h"
#include "program/headless_session.h"

namespace bench_support {

inline constexpr gfx::Rect ClientArea{1, 39, 639, 479};

// Opens a window through these presses and runs `body` on it, once per benchmark iteration.
inline void timeOpenWindow(benchmark::State& state, history::DrawHistory history,
                           const std::vector<int>& presses,
                           const std::function<void(app::MainWindow&)>& body) {
  program::HeadlessSession session{std::move(history)};
  std::vector<program::Action> actions;
  for (int id : presses)
    actions.push_back(program::Action::press(id));
  actions.push_back(program::Action::then([&] {
    auto* view = static_cast<app::MainWindow*>(session.manager().activeWindow());
    for (auto _ : state) {
      body(*view);
      benchmark::ClobberMemory();
    }
  }));
  session.run(actions);
}

// The window's whole paint into a screen of its own, once per iteration.
inline void timePaint(benchmark::State& state, history::DrawHistory history,
                      const std::vector<int>& presses) {
  gfx::Bitmap screen(640, 480);
  gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
  timeOpenWindow(state, std::move(history), presses,
                 [&](app::MainWindow& view) { view.paint(dc); });
}

}  // namespace bench_support
