// The data-entry window: the toggle of a clicked number, the redraw of the entry state that a
// click sends (EntryToggle), and the window's whole paint; compare with BM_FillClientArea.
#include <benchmark/benchmark.h>

#include "history/shipped_history.h"
#include "program/headless_session.h"
#include "views/dated/data_entry.h"
#include "views/dated/data_entry_window.h"

namespace {

constexpr gfx::Rect ClientArea{1, 39, 639, 479};

void BM_EntryToggleNumbers(benchmark::State& state) {
  views::EntryNumbers entry{5, 6, 18, 23, 24};
  for (auto _ : state) {
    // Deselect 18 and select it again: two toggles, each with its sort.
    for (int i = 0; i < 2; ++i)
      views::toggleEntryNumber(entry, *views::numberAtClick(170, 270));
    benchmark::DoNotOptimize(entry);
  }
}
BENCHMARK(BM_EntryToggleNumbers);

// Runs `body` with the entry window open on the newest draw.
template <typename Body>
void withEntryWindow(Body body) {
  program::HeadlessSession session{history::shippedHistory()};
  session.run(
      {program::Action::press(1006), program::Action::press(1020), program::Action::then([&] {
         body(*static_cast<views::DataEntryWindow*>(session.manager().activeWindow()));
       })});
}

void BM_DataEntryToggleCommand(benchmark::State& state) {
  withEntryWindow([&](views::DataEntryWindow& window) {
    window.state().lastClickX = 170;
    window.state().lastClickY = 270;
    for (auto _ : state) {
      window.EntryToggle();
      benchmark::ClobberMemory();
    }
  });
}
BENCHMARK(BM_DataEntryToggleCommand);

void BM_DataEntryPaint(benchmark::State& state) {
  withEntryWindow([&](views::DataEntryWindow& window) {
    gfx::Bitmap screen(640, 480);
    gfx::DeviceContext dc(screen, {ClientArea.left, ClientArea.top}, {ClientArea});
    for (auto _ : state) {
      window.paint(dc);
      benchmark::ClobberMemory();
    }
  });
}
BENCHMARK(BM_DataEntryPaint);

}  // namespace
