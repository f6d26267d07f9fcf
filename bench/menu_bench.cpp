#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/ui/menu_popup.h"
#include "platform/ui/menu_tracker.h"

namespace {

ui::MenuItem menuItem(int id, std::string text, std::vector<ui::MenuItem> items = {}) {
  ui::MenuItem item;
  item.id = id;
  item.text = std::move(text);
  item.items = std::move(items);
  return item;
}

// The "Number to Test" pop-up's third sub-pop-up and the pop-up itself.
std::vector<ui::MenuItem> numbers(int first, int last) {
  std::vector<ui::MenuItem> items;
  for (int n = first; n <= last; ++n)
    items.push_back(menuItem(600 + n, std::to_string(n)));
  return items;
}

std::vector<ui::MenuItem> numberToTest() {
  return {menuItem(0, "   1    2    3    4    5    6    7", numbers(1, 7)),
          menuItem(0, "   8    9  10  11  12  13  14", numbers(8, 14)),
          menuItem(0, " 15  16  17  18  19  20  21", numbers(15, 21)),
          menuItem(0, " 22  23  24  25  26  27  28", numbers(22, 28)),
          menuItem(0, " 29  30", numbers(29, 30))};
}

// What every present costs while the menu is open: the pop-up and its sub-pop-up drawn over a
// copy of the screen.
void BM_MenuOverlayNumberToTest(benchmark::State& state) {
  const gfx::Bitmap screen(640, 480, gfx::colors::LightGray);
  const gfx::Rect bounds = screen.bounds();
  const std::vector<ui::MenuItem> items = numberToTest();
  const gfx::Rect box = ui::popup::placeBelow({1, 20, 100, 38}, 39, ui::popup::size(items), bounds);
  const std::vector<ui::MenuItem>& sub = items[2].items;
  const gfx::Rect subBox = ui::popup::placeBeside(box, 2, ui::popup::size(sub), bounds);
  for (auto _ : state) {
    gfx::Bitmap frame = screen;
    ui::popup::draw(frame, items, box, 2);
    ui::popup::draw(frame, sub, subBox, 2);
    benchmark::DoNotOptimize(frame.row(0));
  }
}
BENCHMARK(BM_MenuOverlayNumberToTest);

// The bar is repainted with the frame at every change of its highlight.
void BM_MenuBarPaint(benchmark::State& state) {
  gfx::Bitmap screen(640, 480, gfx::colors::LightGray);
  ui::MenuItem help = menuItem(0, "Help", {menuItem(117, "Skipping Habit Table Help")});
  help.rightJustified = true;
  const ui::Menu menu({menuItem(0, "Number to Test", numberToTest()),
                       menuItem(0, "Draws to Test", numbers(1, 6)), help});
  int highlighted = 0;
  for (auto _ : state) {
    gfx::DeviceContext dc(screen);
    ui::paintMenuBar(dc, menu, {1, 20, 639, 39}, highlighted);
    highlighted = (highlighted + 1) % 3;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MenuBarPaint);

}  // namespace
