#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/gfx/device_context.h"

namespace {

// The screen and the client area that every view paints into.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr gfx::Point kClientOrigin{1, 39};
constexpr gfx::Rect kClient{0, 0, 638, 440};

gfx::DeviceContext clientContext(gfx::Bitmap& screen) {
  return gfx::DeviceContext(screen, kClientOrigin,
                            {kClient.offset(kClientOrigin.x, kClientOrigin.y)});
}

struct Segment {
  gfx::Point from;
  gfx::Point to;
};

// Lines of every direction and length across the client area, the same on every run.
std::vector<Segment> mixedSegments(int count) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> x(0, kClient.right - 1);
  std::uniform_int_distribution<int> y(0, kClient.bottom - 1);
  std::vector<Segment> segments;
  for (int i = 0; i < count; ++i) {
    const gfx::Point from{x(random), y(random)};
    gfx::Point to{x(random), y(random)};
    if (i % 4 == 1)
      to.y = from.y;  // a quarter horizontal, a quarter vertical, like the charts
    if (i % 4 == 2)
      to.x = from.x;
    segments.push_back({from, to});
  }
  return segments;
}

void drawSegments(gfx::DeviceContext& dc, const std::vector<Segment>& segments) {
  for (const Segment& s : segments) {
    dc.moveTo(s.from.x, s.from.y);
    dc.lineTo(s.to.x, s.to.y);
  }
}

void BM_FillClientArea(benchmark::State& state) {
  gfx::Bitmap screen(kScreenWidth, kScreenHeight);
  gfx::DeviceContext dc = clientContext(screen);
  for (auto _ : state) {
    dc.fillRect(kClient, gfx::colors::LightGray);
    benchmark::DoNotOptimize(screen.row(0));
  }
}
BENCHMARK(BM_FillClientArea);

void linesOfWidth(benchmark::State& state, int width) {
  gfx::Bitmap screen(kScreenWidth, kScreenHeight, gfx::colors::LightGray);
  gfx::DeviceContext dc = clientContext(screen);
  dc.selectPen({gfx::PenStyle::Solid, width, gfx::colors::Blue});
  const std::vector<Segment> segments = mixedSegments(1000);
  for (auto _ : state) {
    drawSegments(dc, segments);
    benchmark::DoNotOptimize(screen.row(0));
  }
}

void BM_Lines1000Width1(benchmark::State& state) {
  linesOfWidth(state, 1);
}
BENCHMARK(BM_Lines1000Width1);

void BM_Lines1000Width3(benchmark::State& state) {
  linesOfWidth(state, 3);
}
BENCHMARK(BM_Lines1000Width3);

void BM_ScreenOfText(benchmark::State& state) {
  gfx::Bitmap screen(kScreenWidth, kScreenHeight);
  gfx::DeviceContext dc(screen);
  dc.setBackgroundColor(gfx::colors::LightGray);
  std::string line;
  for (int i = 0; line.size() < 90; ++i)
    line += static_cast<char>('!' + i % 94);
  for (auto _ : state) {
    for (int row = 0; row < 30; ++row)
      dc.textOut(0, row * 16, line);
    benchmark::DoNotOptimize(screen.row(0));
  }
}
BENCHMARK(BM_ScreenOfText);

// What one chart view paints: the cleared view box, about a hundred lines (axes, bars, dotted
// guides, ticks, a few long sloping lines) and about a hundred short labels; to set beside
// BM_FillClientArea.
void BM_ChartViewPaint(benchmark::State& state) {
  gfx::Bitmap screen(kScreenWidth, kScreenHeight);
  gfx::DeviceContext dc = clientContext(screen);
  dc.setBackgroundColor(gfx::colors::LightGray);
  auto line = [&](int x1, int y1, int x2, int y2, gfx::PenStyle style, int width) {
    const gfx::Pen previous = dc.selectPen({style, width, gfx::colors::Purple});
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
    dc.selectPen(previous);
  };
  for (auto _ : state) {
    const gfx::Pen previousPen = dc.selectPen({gfx::PenStyle::Solid, 3, gfx::colors::Red});
    const gfx::Brush previousBrush =
        dc.selectBrush({gfx::BrushStyle::Solid, gfx::colors::LightGray});
    dc.rectangle(1, 1, 637, 439);
    dc.selectBrush(previousBrush);
    dc.selectPen(previousPen);
    line(38, 357, 630, 357, gfx::PenStyle::Solid, 3);
    line(40, 5, 40, 356, gfx::PenStyle::Solid, 3);
    for (int n = 1; n <= 30; ++n) {
      const int x = 19 * n + 44;
      const int top = 355 - (n * 37) % 340;
      line(x, 355, x, top, gfx::PenStyle::Solid, 3);
      line(41, top, x, top, gfx::PenStyle::Dot, 1);
      line(35, 355 - 11 * n, 39, 355 - 11 * n, gfx::PenStyle::Solid, 1);
      const char label[] = {static_cast<char>('0' + n / 10), '\0'};
      dc.textOut(19 * n + 40, 363, label);
      dc.textOut(19 * n + 40, 376, std::string(1, static_cast<char>('0' + n % 10)));
      if (n <= 10)
        dc.textOut(8, 347 - 33 * n, std::to_string(10 * n));
    }
    for (int k = 0; k < 8; ++k)
      line(24, 60 + 34 * k, 629, 40 + 34 * k, gfx::PenStyle::Solid, 3);
    for (int k = 0; k < 30; ++k)
      dc.textOut(560, 5 + 12 * k, "  ");
    benchmark::DoNotOptimize(screen.row(0));
  }
}
BENCHMARK(BM_ChartViewPaint);

}  // namespace
