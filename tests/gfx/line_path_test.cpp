#include "platform/gfx/line_path.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/gfx/device_context.h"

namespace gfx {
namespace {

// For every sloped direction and length up to 40 each way, the rows worked out arithmetically are
// the rows of the points the walk visits, in the walk's order.
TEST(PathRowsTest, RowsHoldExactlyThePointsOfTheWalk) {
  const Point from{3, -7};
  for (int dx = -40; dx <= 40; ++dx) {
    for (int dy = -40; dy <= 40; ++dy) {
      if (dx == 0 || dy == 0)
        continue;
      const Point to{from.x + dx, from.y + dy};
      SCOPED_TRACE(::testing::Message() << "to " << to.x << "," << to.y);
      std::vector<std::pair<int, std::pair<int, int>>> walked;  // y, (left, right)
      forEachLinePoint(from, to, [&](int x, int y) {
        if (!walked.empty() && walked.back().first == y) {
          auto& run = walked.back().second;
          run = {std::min(run.first, x), std::max(run.second, x)};
        } else {
          walked.push_back({y, {x, x}});
        }
      });
      std::vector<std::pair<int, std::pair<int, int>>> rows;
      forEachPathRow(from, to, [&](int i, int y, int left, int right) {
        EXPECT_EQ(i, static_cast<int>(rows.size()));
        rows.push_back({y, {left, right}});
      });
      ASSERT_EQ(rows, walked);
    }
  }
}

TEST(PathRowsTest, LongShallowLinesKeepEveryRowExact) {
  const Point from{-5000, 17};
  for (const Point to :
       {Point{6003, 40}, Point{6003, -9}, Point{-17001, 1000}, Point{-5001, 9000}}) {
    std::map<int, std::pair<int, int>> walked;
    forEachLinePoint(from, to, [&](int x, int y) {
      auto [it, fresh] = walked.try_emplace(y, x, x);
      it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
    });
    std::map<int, std::pair<int, int>> rows;
    forEachPathRow(from, to, [&](int, int y, int left, int right) { rows[y] = {left, right}; });
    EXPECT_EQ(rows, walked) << to.x << "," << to.y;
  }
}

// What stamping the pen's tip at each point of the walk covers: the definition of a wide line.
Bitmap stampedLine(Point from, Point to, int width, Size size) {
  Bitmap bitmap(size.width, size.height, colors::White);
  DeviceContext dc(bitmap);
  dc.selectPen({PenStyle::Solid, width, colors::Black});
  forEachLinePoint(from, to, [&](int x, int y) {
    dc.moveTo(x, y);
    dc.lineTo(x + 1, y);
  });
  return bitmap;
}

Bitmap drawnLine(Point from, Point to, int width, Size size, std::vector<Rect> clip) {
  Bitmap bitmap(size.width, size.height, colors::White);
  DeviceContext dc(bitmap, {}, std::move(clip));
  dc.selectPen({PenStyle::Solid, width, colors::Black});
  dc.moveTo(from.x, from.y);
  dc.lineTo(to.x, to.y);
  return bitmap;
}

TEST(WideSlopedLineTest, CoversTheUnionOfItsTipsInEveryDirection) {
  const Size size{48, 48};
  const Point from{24, 24};
  for (int width = 2; width <= 9; ++width) {
    for (int dx = -13; dx <= 13; ++dx) {
      for (int dy = -13; dy <= 13; ++dy) {
        if (dx == 0 || dy == 0)
          continue;
        const Point to{from.x + dx, from.y + dy};
        SCOPED_TRACE(::testing::Message() << "width " << width << " to " << to.x << "," << to.y);
        ASSERT_EQ(drawnLine(from, to, width, size, {{0, 0, size.width, size.height}}),
                  stampedLine(from, to, width, size));
      }
    }
  }
}

TEST(WideSlopedLineTest, TallTipsAndLongLinesCoverTheUnionOfTheirTips) {
  const Size size{400, 200};
  for (int width : {3, 40, 70}) {
    for (const auto& [from, to] :
         {std::pair{Point{10, 150}, Point{390, 60}}, std::pair{Point{380, 20}, Point{200, 190}},
          std::pair{Point{50, 10}, Point{57, 190}}}) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " to " << to.x << "," << to.y);
      ASSERT_EQ(drawnLine(from, to, width, size, {{0, 0, size.width, size.height}}),
                stampedLine(from, to, width, size));
    }
  }
}

// Clipped to two rectangles, a line leaves out exactly what lies outside them.
TEST(WideSlopedLineTest, ClippedLinesKeepTheirPixelsInsideTheClip) {
  const Size size{64, 64};
  const std::vector<Rect> clip{{0, 0, 64, 20}, {10, 30, 50, 64}};
  for (int width : {1, 3, 5}) {
    for (const auto& [from, to] :
         {std::pair{Point{-20, 70}, Point{80, 2}}, std::pair{Point{30, -10}, Point{38, 75}}}) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " to " << to.x << "," << to.y);
      const Bitmap whole = stampedLine(from, to, width, size);
      const Bitmap clipped = drawnLine(from, to, width, size, clip);
      for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
          const bool inside = clip[0].contains({x, y}) || clip[1].contains({x, y});
          ASSERT_EQ(clipped.at(x, y), inside ? whole.at(x, y) : colors::White) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace gfx
