/*
 * Checks how a DeviceContext confines drawing to its list of clip rectangles and how its origin
 * moves what is drawn. The clip list is kept in bitmap coordinates, while drawing calls and clip
 * changes take logical ones, which the origin is added to. Most tests draw over a white bitmap and
 * compare it with a text picture, where a dot is white, R is red and # is black. The last test
 * instead compares clipped lines with the same lines drawn without a clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/device_context.h"
#include "tests/gfx/picture.h"

namespace gfx {
namespace {

using testing::picture;
using testing::rows;

// The first two rectangles are trimmed to the bitmap's edges. The third starts at x = 20, beyond
// the ten columns, and is dropped instead of staying as an empty entry.
TEST(ClipTest, GivenRectanglesAreKeptToTheBitmap) {
  Bitmap bitmap(10, 10, colors::White);
  DeviceContext dc(bitmap, {0, 0}, {{-5, -5, 3, 3}, {8, 8, 20, 20}, {20, 0, 30, 5}});
  EXPECT_EQ(dc.clip(), (std::vector<Rect>{{0, 0, 3, 3}, {8, 8, 10, 10}}));
  dc.fillRect({0, 0, 10, 10}, colors::Red);
  EXPECT_EQ(picture(bitmap, {0, 0, 10, 10}), rows({
                                                 "RRR.......",
                                                 "RRR.......",
                                                 "RRR.......",
                                                 "..........",
                                                 "..........",
                                                 "..........",
                                                 "..........",
                                                 "..........",
                                                 "........RR",
                                                 "........RR",
                                             }));
}

TEST(ClipTest, IntersectTakesLogicalCoordinates) {
  Bitmap bitmap(10, 10, colors::White);
  DeviceContext dc(bitmap, {2, 1});
  // With the origin at (2, 1) the logical rectangle {0, 0, 3, 2} becomes {2, 1, 5, 3} in the
  // bitmap.
  dc.intersectClip({0, 0, 3, 2});
  EXPECT_EQ(dc.clip(), (std::vector<Rect>{{2, 1, 5, 3}}));
  // These logical coordinates cover the whole bitmap, so the clip alone decides what turns red.
  dc.fillRect({-2, -1, 8, 9}, colors::Red);
  EXPECT_EQ(picture(bitmap, {0, 0, 6, 4}), rows({
                                               "......",
                                               "..RRR.",
                                               "..RRR.",
                                               "......",
                                           }));
}

TEST(ClipTest, ExcludingAHoleSplitsIntoFourPiecesAndSkipsIt) {
  Bitmap bitmap(8, 6, colors::White);
  DeviceContext dc(bitmap, {1, 1});
  // The hole lies at {3, 2, 5, 4} in the bitmap, away from all four edges, so something remains on
  // each side of it.
  dc.excludeClip({2, 1, 4, 3});
  int area = 0;
  for (const Rect& r : dc.clip())
    area += r.width() * r.height();
  EXPECT_EQ(dc.clip().size(), 4u);
  // The areas must add up to 48 - 4 = 44. Overlapping pieces that still covered everything around
  // the hole would give a larger sum.
  EXPECT_EQ(area, 8 * 6 - 2 * 2);
  dc.fillRect({-1, -1, 7, 5}, colors::Red);
  EXPECT_EQ(picture(bitmap, bitmap.bounds()), rows({
                                                  "RRRRRRRR",
                                                  "RRRRRRRR",
                                                  "RRR..RRR",
                                                  "RRR..RRR",
                                                  "RRRRRRRR",
                                                  "RRRRRRRR",
                                              }));
}

TEST(ClipTest, ExcludingAnEdgeBandLeavesOnePiece) {
  Bitmap bitmap(8, 6);
  DeviceContext dc(bitmap);
  // The part of the band outside the bitmap has no effect; columns 0 to 2 go and one rectangle
  // remains. Excluding the full bitmap afterwards must leave an empty list, not a rectangle
  // without area.
  dc.excludeClip({-3, -3, 3, 10});
  EXPECT_EQ(dc.clip(), (std::vector<Rect>{{3, 0, 8, 6}}));
  dc.excludeClip({0, 0, 8, 6});
  EXPECT_TRUE(dc.clip().empty());
}

TEST(ClipTest, LinesAndPixelsStayInsideTheClip) {
  Bitmap bitmap(12, 6, colors::White);
  // Columns 4 to 7 are closed. The pixel at (5, 1) is therefore lost, while the one at (9, 1) is
  // drawn.
  DeviceContext dc(bitmap, {0, 0}, {{0, 0, 4, 6}, {8, 0, 12, 6}});
  dc.setBackgroundColor(colors::Red);
  dc.setPixel(5, 1, colors::Red);
  dc.setPixel(9, 1, colors::Red);
  dc.moveTo(0, 3);
  dc.lineTo(12, 3);
  // The pattern keeps counting through the closed columns: x = 6 to 8 is a dot of which just x = 8
  // shows, and the gap at 9 to 11 is red.
  dc.selectPen({PenStyle::Dot, 1, colors::Black});
  dc.moveTo(0, 0);
  dc.lineTo(12, 0);
  // The vertical line is three pixels wide and covers columns 5 to 7, so nothing of it appears.
  // The horizontal one has points 2 to 10 and its tip reaches columns 1 to 11; its lowest row
  // falls off the bitmap.
  dc.selectPen({PenStyle::Solid, 3, colors::Black});
  dc.moveTo(6, 5);
  dc.lineTo(6, -5);
  dc.moveTo(2, 5);
  dc.lineTo(11, 5);
  EXPECT_EQ(picture(bitmap, bitmap.bounds()), rows({
                                                  "###R....#RRR",
                                                  ".........R..",
                                                  "............",
                                                  "####....####",
                                                  ".###....####",
                                                  ".###....####",
                                              }));
}

TEST(ClipTest, OriginShiftsEverythingDrawn) {
  Bitmap shifted(10, 10, colors::White);
  Bitmap plain(10, 10, colors::White);
  DeviceContext shiftedDc(shifted, {3, 2});
  DeviceContext plainDc(plain);
  // The offset is added by hand for the plain context and left to the origin for the shifted one,
  // so equal bitmaps mean the origin applies to lines, rectangles and fills alike.
  auto draw = [](DeviceContext& dc, int dx, int dy) {
    dc.moveTo(dx + 0, dy + 0);
    dc.lineTo(dx + 5, dy + 3);
    dc.rectangle(dx + 1, dy + 4, dx + 6, dy + 7);
    dc.fillRect({dx + 5, dy, dx + 6, dy + 2}, colors::Red);
  };
  draw(shiftedDc, 0, 0);
  draw(plainDc, 3, 2);
  EXPECT_EQ(shifted, plain);
  // The current position is reported in logical coordinates, without the origin. It is still the
  // end of the line, since rectangle and fillRect do not move it.
  EXPECT_EQ(shiftedDc.currentPosition(), (Point{5, 3}));
}

// Lines whose pixels all fall inside one clip rectangle take a path without clip tests; with a
// clip cutting through them they must come out the same, less what the clip takes away.
TEST(ClipTest, ClippedLinesAreTheUnclippedLinesCutToTheClip) {
  // Sloped, horizontal, vertical and diagonal lines, running in both directions along the axes
  // between them.
  const Point ends[][2] = {{{3, 3}, {28, 9}},   {{28, 3}, {3, 24}},  {{15, 1}, {16, 28}},
                           {{2, 20}, {29, 20}}, {{20, 28}, {20, 2}}, {{25, 25}, {4, 4}}};
  // The first two rectangles touch at x = 12 in the top ten rows, and the third stands apart. The
  // line at y = 20 thus shows at x = 2 to 11 and again from 20, and a pattern has to resume there
  // in the right phase.
  const std::vector<Rect> clip{{0, 0, 12, 30}, {12, 0, 30, 10}, {20, 14, 30, 30}};
  for (PenStyle style : {PenStyle::Solid, PenStyle::Dot, PenStyle::DashDotDot}) {
    for (int width : {1, 3, 4}) {
      // Opaque mode paints the gaps of a pattern red, transparent mode leaves them white. This
      // matters at width 1, as wider styled pens draw solid.
      for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        for (const auto& end : ends) {
          SCOPED_TRACE(::testing::Message()
                       << "style " << static_cast<int>(style) << " width " << width << " from "
                       << end[0].x << "," << end[0].y << " to " << end[1].x << "," << end[1].y);
          Bitmap whole(30, 30, colors::White);
          Bitmap cut(30, 30, colors::White);
          DeviceContext wholeDc(whole);
          DeviceContext cutDc(cut, {0, 0}, clip);
          for (DeviceContext* dc : {&wholeDc, &cutDc}) {
            dc->setBackgroundColor(colors::Red);
            dc->setBackgroundMode(mode);
            dc->selectPen({style, width, colors::Black});
            dc->moveTo(end[0].x, end[0].y);
            dc->lineTo(end[1].x, end[1].y);
          }
          // The expected picture copies from the unclipped drawing just the pixels inside the clip
          // and stays white elsewhere, so both missing pixels and pixels outside the clip show up
          // as differences.
          Bitmap expected(30, 30, colors::White);
          for (const Rect& r : clip)
            for (int y = r.top; y < r.bottom; ++y)
              for (int x = r.left; x < r.right; ++x)
                expected.set(x, y, whole.at(x, y));
          EXPECT_EQ(picture(cut, cut.bounds()), picture(expected, expected.bounds()));
        }
      }
    }
  }
}

}  // namespace
}  // namespace gfx
