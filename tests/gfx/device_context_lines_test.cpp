/*
 * Checks which pixels a DeviceContext line covers, for thin, wide and patterned pens. Lines leave
 * out their end point, and lineTo moves the current position there, so the next line draws the
 * shared corner. Wide pens are checked first as single tips, then as longer lines that must equal
 * the union of the tips along their path. The pattern tests follow the dash phase, which lineTo
 * carries on, moveTo restarts and polyline keeps separate. Expected pictures use a dot for white,
 * # for black and R for the red background colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gfx/device_context.h"
#include "tests/gfx/picture.h"

namespace gfx {
namespace {

using testing::countColor;
using testing::picture;
using testing::rows;

// Draws one line on a fresh white bitmap, so any black pixel belongs to it. With a line to the
// next pixel on the right the path is a single point, which makes the result the bare shape of the
// pen tip.
Bitmap lineOnWhite(Point from, Point to, Pen pen, int size = 16) {
  Bitmap bitmap(size, size, colors::White);
  DeviceContext dc(bitmap);
  dc.selectPen(pen);
  dc.moveTo(from.x, from.y);
  dc.lineTo(to.x, to.y);
  return bitmap;
}

// --- the last point ---

struct AxisLineCase {
  const char* name;
  Point from;
  Point to;
  // The path pixels without the end point. The test compares them as a set, so their order has no
  // effect.
  std::vector<Point> drawn;
};

class LastPointTest : public ::testing::TestWithParam<AxisLineCase> {};

// The listed pixels must be black and the total must equal the length of the list, so together the
// checks rule out any further black pixel. For the zero-length case this means nothing is drawn,
// not even the start.
TEST_P(LastPointTest, DrawsFromStartUpToButNotIncludingEnd) {
  const AxisLineCase& c = GetParam();
  const Bitmap bitmap = lineOnWhite(c.from, c.to, Pen{});
  for (Point p : c.drawn)
    EXPECT_EQ(bitmap.at(p.x, p.y), colors::Black) << p.x << "," << p.y;
  EXPECT_EQ(bitmap.at(c.to.x, c.to.y), colors::White);
  EXPECT_EQ(countColor(bitmap, colors::Black), static_cast<int>(c.drawn.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LastPointTest,
    ::testing::Values(
        AxisLineCase{"Right", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        AxisLineCase{"Left", {6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        AxisLineCase{"Down", {5, 2}, {5, 6}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        AxisLineCase{"Up", {5, 6}, {5, 2}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}}},
        AxisLineCase{"DiagonalDownRight", {2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        AxisLineCase{"DiagonalUpLeft", {6, 6}, {2, 2}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
        AxisLineCase{"DiagonalUpRight", {2, 6}, {6, 2}, {{2, 6}, {3, 5}, {4, 4}, {5, 3}}},
        AxisLineCase{"ZeroLength", {5, 5}, {5, 5}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries the 168 end points around (8, 8) within six pixels. A line has as many pixels as its
// longer side: six for a step of (6, 2), since the end point is left out.
TEST(LinePathTest, EveryDirectionIsAConnectedRunThatStopsShortOfItsEnd) {
  const Point from{8, 8};
  for (int dx = -6; dx <= 6; ++dx) {
    for (int dy = -6; dy <= 6; ++dy) {
      if (dx == 0 && dy == 0)
        continue;
      const Point to{from.x + dx, from.y + dy};
      const Bitmap bitmap = lineOnWhite(from, to, Pen{});
      SCOPED_TRACE(::testing::Message() << "to " << to.x << "," << to.y);
      EXPECT_EQ(bitmap.at(from.x, from.y), colors::Black);
      EXPECT_EQ(bitmap.at(to.x, to.y), colors::White);
      EXPECT_EQ(countColor(bitmap, colors::Black), std::max(std::abs(dx), std::abs(dy)));
      // Every drawn pixel but the start touches an earlier one on the way to the end.
      for (int y = 0; y < bitmap.height(); ++y) {
        // The black pixels lie between 2 and 14 in both directions, so looking one pixel further
        // to each side stays inside the 16 by 16 bitmap. Diagonal neighbours count as touching.
        for (int x = 0; x < bitmap.width(); ++x) {
          if (bitmap.at(x, y) != colors::Black || (x == from.x && y == from.y))
            continue;
          bool touches = false;
          for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
              if ((nx != x || ny != y) && bitmap.at(nx, ny) == colors::Black)
                touches = true;
          EXPECT_TRUE(touches) << x << "," << y;
        }
      }
    }
  }
}

TEST(LineToTest, MovesTheCurrentPositionSoTheNextLineDrawsTheSharedCorner) {
  Bitmap bitmap(8, 8, colors::White);
  DeviceContext dc(bitmap);
  // The first line covers x = 1 to 4 and stops before the corner. The second starts at (5, 1) and
  // paints it, then ends before (5, 4).
  dc.moveTo(1, 1);
  dc.lineTo(5, 1);
  EXPECT_EQ(dc.currentPosition(), (Point{5, 1}));
  dc.lineTo(5, 4);
  EXPECT_EQ(picture(bitmap, {0, 0, 7, 5}), rows({
                                               ".......",
                                               ".#####.",
                                               ".....#.",
                                               ".....#.",
                                               ".......",
                                           }));
}

// Comparing whole bitmaps of a sloped line shows that width 0 follows the same path as width 1,
// besides having the same thickness.
TEST(LineToTest, WidthZeroDrawsOnePixelLikeWidthOne) {
  EXPECT_EQ(lineOnWhite({2, 3}, {12, 9}, Pen{PenStyle::Solid, 0, colors::Black}),
            lineOnWhite({2, 3}, {12, 9}, Pen{PenStyle::Solid, 1, colors::Black}));
}

TEST(LineToTest, NullPenDrawsNothingButMovesThePosition) {
  Bitmap bitmap(8, 8, colors::White);
  DeviceContext dc(bitmap);
  // The width and colour given here must have no effect under the Null style: all 8 * 8 pixels
  // stay white, yet the position advances as for a visible line.
  dc.selectPen({PenStyle::Null, 3, colors::Black});
  dc.moveTo(1, 1);
  dc.lineTo(6, 6);
  EXPECT_EQ(countColor(bitmap, colors::White), 64);
  EXPECT_EQ(dc.currentPosition(), (Point{6, 6}));
}

// --- wide pens ---

TEST(WidePenTest, WidthTwoTipIsTwoByTwoDownRight) {
  // The view starts at (3, 3), so the path point (5, 5) is at column 2, row 2 of the picture. An
  // even width has no middle pixel, and the tip extends to the right and down from that point.
  const Bitmap bitmap = lineOnWhite({5, 5}, {6, 5}, Pen{PenStyle::Solid, 2, colors::Black});
  EXPECT_EQ(picture(bitmap, {3, 3, 9, 9}), rows({
                                               "......",
                                               "......",
                                               "..##..",
                                               "..##..",
                                               "......",
                                               "......",
                                           }));
}

// The corners belong to this tip: their squared distance from the centre is 2, within the squared
// radius of 1.5 * 1.5 = 2.25.
TEST(WidePenTest, WidthThreeTipIsAThreeByThreeSquare) {
  const Bitmap bitmap = lineOnWhite({5, 5}, {6, 5}, Pen{PenStyle::Solid, 3, colors::Black});
  EXPECT_EQ(picture(bitmap, {3, 3, 8, 8}), rows({
                                               ".....",
                                               ".###.",
                                               ".###.",
                                               ".###.",
                                               ".....",
                                           }));
}

// The offsets run from -1 to 2 around a centre at 0.5. A corner is 1.5 away in both directions,
// which squares to 4.5 and exceeds the limit of 4, so the four corners are missing and 12 pixels
// remain.
TEST(WidePenTest, WidthFourPutsItsExtraPixelDownAndRight) {
  const Bitmap bitmap = lineOnWhite({5, 5}, {6, 5}, Pen{PenStyle::Solid, 4, colors::Black});
  EXPECT_EQ(picture(bitmap, {3, 3, 9, 9}), rows({
                                               "......",
                                               "..##..",
                                               ".####.",
                                               ".####.",
                                               "..##..",
                                               "......",
                                           }));
}

// The 5 by 5 square loses its corners, at squared distance 8 against a limit of 6.25, while the
// offset (2, 1) at distance 5 stays. That leaves 25 - 4 = 21.
TEST(WidePenTest, WidthFiveTipIsATwentyOnePixelDisc) {
  const Bitmap bitmap = lineOnWhite({5, 5}, {6, 5}, Pen{PenStyle::Solid, 5, colors::Black});
  EXPECT_EQ(picture(bitmap, {2, 2, 9, 9}), rows({
                                               ".......",
                                               "..###..",
                                               ".#####.",
                                               ".#####.",
                                               ".#####.",
                                               "..###..",
                                               ".......",
                                           }));
  EXPECT_EQ(countColor(bitmap, colors::Black), 21);
}

// Every width, the common ones and the rarer wide ones alike, follows the one rule: offsets
// -(w-1)/2 .. w/2 within w/2 of the tip's centre.
TEST(WidePenTest, EveryWidthFollowsTheRoundTipRule) {
  const Point at{20, 20};
  // The widest tip reaches from -9 to 10, so scanning offsets from -12 to 12 also checks the white
  // ring around it. In the 40 by 40 bitmap the scan stays inside, between 8 and 32.
  for (int width = 2; width <= 20; ++width) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    const Bitmap bitmap =
        lineOnWhite(at, {at.x + 1, at.y}, Pen{PenStyle::Solid, width, colors::Black}, 40);
    // An even tip is centred between two pixels, half a pixel right of and below the path point;
    // an odd one is centred on the point.
    const double centre = width % 2 == 0 ? 0.5 : 0.0;
    for (int dy = -12; dy <= 12; ++dy) {
      for (int dx = -12; dx <= 12; ++dx) {
        // Integer division rounds towards zero, so the lower bound is 0 for width 2 and -1 for
        // both 3 and 4. The upper bound is 1 for 2 and 3, and 2 for 4.
        const bool inRange =
            dx >= -(width - 1) / 2 && dx <= width / 2 && dy >= -(width - 1) / 2 && dy <= width / 2;
        const double ex = dx - centre;
        const double ey = dy - centre;
        // The sums involved are multiples of a quarter, which a double holds exactly, so the
        // comparison needs no tolerance.
        const bool inked = inRange && ex * ex + ey * ey <= width * width / 4.0;
        ASSERT_EQ(bitmap.at(at.x + dx, at.y + dy), inked ? colors::Black : colors::White)
            << dx << "," << dy;
      }
    }
  }
}

// The path has the points x = 4 to 8 and the tip adds one on each side, giving columns 3 to 9. The
// excluded end point at x = 9 is therefore inked by the tip of the point before it.
TEST(WidePenTest, WidthThreeHorizontalLineCoversOneBeyondEachDrawnEnd) {
  const Bitmap bitmap = lineOnWhite({4, 5}, {9, 5}, Pen{PenStyle::Solid, 3, colors::Black});
  EXPECT_EQ(picture(bitmap, {2, 3, 11, 8}), rows({
                                                ".........",
                                                ".#######.",
                                                ".#######.",
                                                ".#######.",
                                                ".........",
                                            }));
}

// Three discs at x = 5, 6 and 7 overlap. The middle rows reach from 3 to 9, the top and bottom
// rows from 4 to 8 because of the missing corners.
TEST(WidePenTest, WidthFiveHorizontalLineHasRoundEnds) {
  const Bitmap bitmap = lineOnWhite({5, 5}, {8, 5}, Pen{PenStyle::Solid, 5, colors::Black});
  EXPECT_EQ(picture(bitmap, {2, 2, 11, 9}), rows({
                                                ".........",
                                                "..#####..",
                                                ".#######.",
                                                ".#######.",
                                                ".#######.",
                                                "..#####..",
                                                ".........",
                                            }));
}

// The same shape turned upright: discs at y = 3, 4 and 5 give five full rows between a narrower
// one at the top and at the bottom.
TEST(WidePenTest, WidthFiveVerticalLineHasRoundEnds) {
  const Bitmap bitmap = lineOnWhite({5, 3}, {5, 6}, Pen{PenStyle::Solid, 5, colors::Black});
  EXPECT_EQ(picture(bitmap, {2, 0, 9, 9}), rows({
                                               ".......",
                                               "..###..",
                                               ".#####.",
                                               ".#####.",
                                               ".#####.",
                                               ".#####.",
                                               ".#####.",
                                               "..###..",
                                               ".......",
                                           }));
}

// The squares around (3, 3), (4, 4) and (5, 5) overlap in steps, so the rows are 3, 4, 5, 4 and 3
// pixels wide.
TEST(WidePenTest, WidthThreeDiagonalStampsTheTipAtEveryPoint) {
  const Bitmap bitmap = lineOnWhite({3, 3}, {6, 6}, Pen{PenStyle::Solid, 3, colors::Black});
  EXPECT_EQ(picture(bitmap, {1, 1, 8, 8}), rows({
                                               ".......",
                                               ".###...",
                                               ".####..",
                                               ".#####.",
                                               "..####.",
                                               "...###.",
                                               ".......",
                                           }));
}

// Straight wide lines are filled as spans; they must cover exactly what stamping the tip at
// each of their points covers (a one-point line stamps a single tip).
TEST(WidePenTest, StraightLinesCoverTheUnionOfTheirTips) {
  const Point from{9, 9};
  const Point steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int width = 2; width <= 7; ++width) {
    for (Point step : steps) {
      SCOPED_TRACE(::testing::Message()
                   << "width " << width << " step " << step.x << "," << step.y);
      const Pen pen{PenStyle::Solid, width, colors::Black};
      // Four steps away, but the end point is excluded, so the path consists of the four points
      // that the stamping loop below visits.
      const Point to{from.x + 4 * step.x, from.y + 4 * step.y};
      Bitmap stamped(20, 20, colors::White);
      DeviceContext dc(stamped);
      dc.selectPen(pen);
      // Each pass draws a one-point line, which puts down a single tip at p. The short line goes
      // to the right even when the tested line is vertical, because only its start is drawn.
      // Painting black over black changes nothing, so the result is the union of the tips.
      for (int i = 0; i < 4; ++i) {
        const Point p{from.x + i * step.x, from.y + i * step.y};
        dc.moveTo(p.x, p.y);
        dc.lineTo(p.x + 1, p.y);
      }
      EXPECT_EQ(lineOnWhite(from, to, pen, 20), stamped);
    }
  }
}

// Sloped wide lines, steep and shallow, cover exactly their tip stamped at every path point.
TEST(WidePenTest, SlopedLinesCoverTheUnionOfTheirTips) {
  const Point from{12, 12};
  // One end gives a single diagonal point; the others cover steep, shallow and nearly diagonal
  // slopes in various directions.
  const Point ends[] = {{13, 13}, {13, 7},  {13, 6}, {11, 18}, {17, 13},
                        {6, 10},  {14, 17}, {9, 5},  {18, 17}, {7, 14}};
  for (int width = 2; width <= 7; ++width) {
    // The tip depends on the width alone, so it is built once and used for all the end points.
    PenTip tip;
    buildPenTip(width, tip);
    for (Point to : ends) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " to " << to.x << "," << to.y);
      Bitmap stamped(24, 24, colors::White);
      // Writes straight into the rows without a DeviceContext, so nothing clips here. The points
      // stay between 5 and 18 and the widest tip reaches three pixels further, to 2 and 21, which
      // fits the 24 by 24 bitmap. The left and right bounds of a tip row are both inclusive.
      forEachLinePoint(from, to, [&](int x, int y) {
        for (const TipRow& t : tip.rows)
          for (int dx = t.left; dx <= t.right; ++dx)
            stamped.row(y + t.dy)[x + dx] = colors::Black.pixel();
      });
      EXPECT_EQ(lineOnWhite(from, to, Pen{PenStyle::Solid, width, colors::Black}, 24), stamped);
    }
  }
}

// The path has 32 points, x = 2 to 33, and the tip adds a column at each end, so a solid line
// covers 34 * 3 = 102 pixels. A broken one would have fewer, and in opaque mode red gaps as well.
TEST(WidePenTest, StyledPensWiderThanOnePixelDrawSolid) {
  for (PenStyle style : {PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot}) {
    SCOPED_TRACE(static_cast<int>(style));
    Bitmap bitmap(40, 8, colors::White);
    DeviceContext dc(bitmap);
    dc.setBackgroundColor(colors::Red);
    dc.selectPen({style, 3, colors::Black});
    dc.moveTo(2, 4);
    dc.lineTo(34, 4);
    EXPECT_EQ(countColor(bitmap, colors::Black), 34 * 3);
    EXPECT_EQ(countColor(bitmap, colors::Red), 0);
  }
}

// --- styled one-pixel pens ---

struct PatternCase {
  const char* name;
  PenStyle style;
  const char* pixels;  // the first 30 pixels of a line, opaque, gaps in red
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

// Draws 30 pixels into a row of 32, so the last two stay white and show where the line stops. The
// picture ends its row with a newline, which is why the callers append two dots and a newline to
// the expected pixels.
std::string patternLine(PenStyle style, BackgroundMode mode) {
  Bitmap bitmap(32, 1, colors::White);
  DeviceContext dc(bitmap);
  dc.setBackgroundColor(colors::Red);
  dc.setBackgroundMode(mode);
  dc.selectPen({style, 1, colors::Black});
  dc.moveTo(0, 0);
  dc.lineTo(30, 0);
  return picture(bitmap, {0, 0, 32, 1});
}

TEST_P(PatternTest, OpaqueGapsTakeTheBackgroundColour) {
  EXPECT_EQ(patternLine(GetParam().style, BackgroundMode::Opaque),
            std::string(GetParam().pixels) + "..\n");
}

TEST_P(PatternTest, TransparentGapsAreLeftAlone) {
  // The expected text comes from the opaque one: a gap that is left alone shows the white bitmap,
  // so each R turns into a dot.
  std::string expected = std::string(GetParam().pixels) + "..\n";
  for (char& c : expected)
    if (c == 'R')
      c = '.';
  EXPECT_EQ(patternLine(GetParam().style, BackgroundMode::Transparent), expected);
}

// Dot repeats after 6 pixels. Dash, DashDot and DashDotDot repeat after 24, for example 18 black
// and 6 red for Dash, so the last 6 of the 30 pixels show the pattern starting again.
INSTANTIATE_TEST_SUITE_P(
    Styles, PatternTest,
    ::testing::Values(PatternCase{"Solid", PenStyle::Solid, "##############################"},
                      PatternCase{"Dash", PenStyle::Dash, "##################RRRRRR######"},
                      PatternCase{"Dot", PenStyle::Dot, "###RRR###RRR###RRR###RRR###RRR"},
                      PatternCase{"DashDot", PenStyle::DashDot, "#########RRRRRR###RRRRRR######"},
                      PatternCase{"DashDotDot", PenStyle::DashDotDot,
                                  "#########RRR###RRR###RRR######"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a fresh white bitmap and a dotted pen with three pixels on and three off. The
// background mode is not set, so the red gaps in the pictures rely on opaque being the default.
class DottedPen : public ::testing::Test {
 protected:
  DottedPen() {
    dc.setBackgroundColor(colors::Red);
    dc.selectPen({PenStyle::Dot, 1, colors::Black});
  }
  // Must be declared before dc, which is constructed on it; members are initialised in this order
  // and destroyed in reverse.
  Bitmap bitmap{16, 6, colors::White};
  DeviceContext dc{bitmap};
};

// The first line uses up four pixels of the pattern, three black and one red. The second goes on
// with the two red ones still due, so the joint at x = 4 cannot be seen.
TEST_F(DottedPen, PatternRunsOnAcrossSuccessiveLineTos) {
  dc.moveTo(0, 0);
  dc.lineTo(4, 0);
  dc.lineTo(13, 0);
  EXPECT_EQ(picture(bitmap, {0, 0, 14, 1}), rows({"###RRR###RRR#."}));
}

TEST_F(DottedPen, PatternRestartsAtAMoveTo) {
  dc.moveTo(0, 0);
  dc.lineTo(4, 0);
  // The position is already (4, 0), so this call has no other effect than to restart the pattern:
  // the pixel after the single red one is black again.
  dc.moveTo(4, 0);
  dc.lineTo(13, 0);
  EXPECT_EQ(picture(bitmap, {0, 0, 14, 1}), rows({"###R###RRR###."}));
}

// Six diagonal points make three black and three gap pixels, the same as on a horizontal line, so
// the pattern goes by pixels and not by distance. The second line repeats this in transparent
// mode, where its gaps stay white.
TEST_F(DottedPen, PatternCountsPathPixelsAlongADiagonal) {
  dc.moveTo(0, 0);
  dc.lineTo(6, 6);
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.moveTo(7, 0);
  dc.lineTo(13, 6);
  EXPECT_EQ(picture(bitmap, {0, 0, 14, 6}), rows({
                                                "#......#......",
                                                ".#......#.....",
                                                "..#......#....",
                                                "...R..........",
                                                "....R.........",
                                                ".....R........",
                                            }));
}

// Each side contributes four pixels, its start included. The second side begins with the two red
// pixels left over from the first, and the third with the last black one of a dot. The path is not
// closed, and its end at (0, 4) stays white.
TEST_F(DottedPen, PatternRunsOnAroundThePolylinesCorners) {
  const Point points[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  dc.polyline(points);
  EXPECT_EQ(picture(bitmap, {0, 0, 5, 5}), rows({
                                               "###RR",
                                               "....R",
                                               "....#",
                                               "....#",
                                               ".RRR#",
                                           }));
}

// The polyline is drawn between two lineTo calls that belong together. The second call must
// continue from (4, 5) with the two red pixels still due, as if the polyline's eight pixels had
// not been counted.
TEST_F(DottedPen, PolylineLeavesTheCurrentPositionAndItsPatternAlone) {
  dc.moveTo(0, 5);
  dc.lineTo(4, 5);
  const Point points[] = {{0, 0}, {8, 0}};
  dc.polyline(points);
  EXPECT_EQ(dc.currentPosition(), (Point{4, 5}));
  dc.lineTo(13, 5);
  EXPECT_EQ(picture(bitmap, {0, 5, 14, 6}), rows({"###RRR###RRR#."}));
}

}  // namespace
}  // namespace gfx
