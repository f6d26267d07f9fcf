/*
 * Checks how a DeviceContext draws boxes, fills, lines, single pixels and copied bitmaps, and what
 * drawing state it starts with and hands back. The drawing tests work on a small Bitmap through a
 * context bound to it, then read the result from the bitmap itself. For that, picture turns a
 * region into rows of letters, one per pixel: # is black, G green, B blue, R red and a dot white.
 * The regions given to picture leave out their right and bottom, like the boxes being drawn.
 */
#include <gtest/gtest.h>

#include "platform/gfx/device_context.h"
#include "tests/gfx/picture.h"

namespace gfx {
namespace {

using testing::picture;
using testing::rows;

// A green canvas, so that white and black drawing both show.
class Shapes : public ::testing::Test {
 protected:
  // Members are initialised in declaration order before this body runs, and dc is bound to bitmap,
  // so bitmap has to stay declared first. The pen keeps its default, solid black and one pixel
  // wide.
  Shapes() { dc.selectBrush({BrushStyle::Solid, colors::Blue}); }
  Bitmap bitmap{14, 14, colors::Green};
  DeviceContext dc{bitmap};
};

// The outline runs over columns 2 to 7 and rows 2 to 6, and the blue fill takes what it encloses,
// columns 3 to 6 and rows 3 to 5.
TEST_F(Shapes, RectangleLeavesOutItsRightAndBottomAndFillsInsideTheOutline) {
  dc.rectangle(2, 2, 8, 7);
  EXPECT_EQ(picture(bitmap, {0, 0, 10, 9}), rows({
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                                "GG######GG",
                                                "GG#BBBB#GG",
                                                "GG#BBBB#GG",
                                                "GG#BBBB#GG",
                                                "GG######GG",
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                            }));
}

TEST_F(Shapes, RectangleWithSwappedCornersIsTheSame) {
  Bitmap other = bitmap;
  DeviceContext otherDc(other);
  // The brush belongs to the context and not to the bitmap, so the second context needs the same
  // one selected. After that, only the order of the corners can make the two bitmaps differ.
  otherDc.selectBrush(dc.brush());
  dc.rectangle(2, 2, 8, 7);
  otherDc.rectangle(8, 7, 2, 2);
  EXPECT_EQ(bitmap, other);
}

// Without an outline the fill starts on the left and top edges but still stops short of where the
// right and bottom outline would run: 8 - 2 - 1 = 5 columns and 7 - 2 - 1 = 4 rows. Column 7 and
// row 6 stay green.
TEST_F(Shapes, NullPenFillIsOnePixelSmallerEachWay) {
  dc.selectPen({PenStyle::Null, 1, colors::Black});
  dc.rectangle(2, 2, 8, 7);
  EXPECT_EQ(picture(bitmap, {0, 0, 10, 9}), rows({
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                                "GGBBBBBGGG",
                                                "GGBBBBBGGG",
                                                "GGBBBBBGGG",
                                                "GGBBBBBGGG",
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                            }));
}

TEST_F(Shapes, NullBrushLeavesTheInsideAlone) {
  // The style decides whether the inside is painted, so the blue given here must not show.
  dc.selectBrush({BrushStyle::Null, colors::Blue});
  dc.rectangle(2, 2, 8, 7);
  EXPECT_EQ(picture(bitmap, {0, 0, 10, 9}), rows({
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                                "GG######GG",
                                                "GG#GGGG#GG",
                                                "GG#GGGG#GG",
                                                "GG#GGGG#GG",
                                                "GG######GG",
                                                "GGGGGGGGGG",
                                                "GGGGGGGGGG",
                                            }));
}

TEST_F(Shapes, EmptyRectangleDrawsNothing) {
  const Bitmap before = bitmap;
  // Left equals right in this box and top equals bottom in the next. Neither may leave even a line
  // of outline, although a visible pen is selected.
  dc.rectangle(4, 2, 4, 9);
  dc.rectangle(2, 5, 9, 5);
  EXPECT_EQ(bitmap, before);
}

// The pen's centre follows columns and rows 2 and 8, the first and last inside the box, and covers
// one more pixel on each side. The bands are therefore 1 to 3 and 7 to 9, which leaves 4 to 6 for
// the brush and puts one pixel of outline outside the box. At this width the corners are still
// square.
TEST_F(Shapes, WidthThreeOutlineIsCentredOnTheEdges) {
  dc.selectPen({PenStyle::Solid, 3, colors::Black});
  dc.rectangle(2, 2, 9, 9);
  EXPECT_EQ(picture(bitmap, {0, 0, 11, 11}), rows({
                                                 "GGGGGGGGGGG",
                                                 "G#########G",
                                                 "G#########G",
                                                 "G#########G",
                                                 "G###BBB###G",
                                                 "G###BBB###G",
                                                 "G###BBB###G",
                                                 "G#########G",
                                                 "G#########G",
                                                 "G#########G",
                                                 "GGGGGGGGGGG",
                                             }));
}

// The centre line follows 3 and 11 and the pen reaches two pixels to each side, giving bands 1 to
// 5 and 9 to 13, which just fit the 14 pixel canvas. The rounding shows as green at (1,1) and
// (13,13).
TEST_F(Shapes, WidthFiveOutlineHasRoundOuterCorners) {
  dc.selectPen({PenStyle::Solid, 5, colors::Black});
  dc.rectangle(3, 3, 12, 12);
  // Corner (3,3): the tip reaches two pixels out, less its own corner pixel.
  EXPECT_EQ(picture(bitmap, {0, 0, 7, 7}), rows({
                                               "GGGGGGG",
                                               "GG#####",
                                               "G######",
                                               "G######",
                                               "G######",
                                               "G######",
                                               "G#####B",
                                           }));
  // Corner (11,11): the same disc, reaching two pixels down and right.
  EXPECT_EQ(picture(bitmap, {11, 11, 14, 14}), rows({"###", "###", "##G"}));
}

// The dot pattern is three black pixels and then a gap of three, a cycle of six, and the opaque
// mode paints the gaps in the background colour. Column 11 of the top row is phase 11, in a gap,
// and the pixel below it is phase 12, which starts a new dash. Further round the box, 11 + 3 + 11
// pixels lead to the bottom left corner, so (0,1) is phase 27, in a gap again: the R that begins
// row 1.
TEST_F(Shapes, StyledOutlineStartsItsPatternAtTheTopLeftCorner) {
  dc.setBackgroundColor(colors::Red);
  dc.selectPen({PenStyle::Dot, 1, colors::Black});
  dc.rectangle(0, 0, 12, 4);
  // 11 top pixels (phases 0..10), then the right edge from phase 11 on.
  EXPECT_EQ(picture(bitmap, {0, 0, 12, 2}), rows({
                                                "###RRR###RRR",
                                                "RBBBBBBBBBB#",
                                            }));
}

// Boxes one column wide, two columns wide and two rows high have no pixel between their opposite
// edges, so no blue may appear.
TEST_F(Shapes, NarrowBoxesAreAllOutline) {
  dc.rectangle(1, 1, 2, 7);
  dc.rectangle(4, 1, 6, 7);
  dc.rectangle(8, 1, 12, 3);
  EXPECT_EQ(picture(bitmap, {0, 0, 13, 8}), rows({
                                                "GGGGGGGGGGGGG",
                                                "G#GG##GG####G",
                                                "G#GG##GG####G",
                                                "G#GG##GGGGGGG",
                                                "G#GG##GGGGGGG",
                                                "G#GG##GGGGGGG",
                                                "G#GG##GGGGGGG",
                                                "GGGGGGGGGGGGG",
                                            }));
}

TEST(ShapesUnderAClip, ThinOutlineIsTheOneItsFourLinesDraw) {
  // Clipped to two rectangles beside a hole, every box's outline matches the lines from corner to
  // corner that the classic rule draws.
  const std::vector<Rect> clip{{0, 0, 20, 6}, {0, 6, 7, 20}, {11, 6, 20, 20}};
  // The clip leaves out columns 7 to 10 from row 6 down. The boxes are one column wide, two
  // columns wide, one row high and crossing that gap, large with a bottom edge crossing it, and
  // small with a right edge that drops into it at column 7.
  for (const Rect box : {Rect{2, 2, 3, 15}, Rect{4, 3, 6, 17}, Rect{1, 8, 19, 9},
                         Rect{3, 4, 17, 16}, Rect{5, 5, 8, 8}}) {
    Bitmap boxes{20, 20, colors::Green};
    DeviceContext boxDc{boxes, {}, clip};
    boxDc.selectBrush({BrushStyle::Null, colors::Blue});
    boxDc.rectangle(box.left, box.top, box.right, box.bottom);
    Bitmap lines{20, 20, colors::Green};
    DeviceContext lineDc{lines, {}, clip};
    // A line leaves out its end pixel, so each lineTo begins with the pixel the one before it
    // skipped. For the one column box {2, 2, 3, 15} the first and third lines have no length; the
    // second draws rows 2 to 13, and the fourth starts at row 14 and so adds the missing one.
    lineDc.moveTo(box.left, box.top);
    lineDc.lineTo(box.right - 1, box.top);
    lineDc.lineTo(box.right - 1, box.bottom - 1);
    lineDc.lineTo(box.left, box.bottom - 1);
    lineDc.lineTo(box.left, box.top);
    EXPECT_EQ(picture(boxes, {0, 0, 20, 20}), picture(lines, {0, 0, 20, 20}))
        << box.left << "," << box.top << " " << box.right << "," << box.bottom;
  }
}

TEST_F(Shapes, FillRectCoversLeftTopUpToRightBottom) {
  // The colour comes with the call, so neither the blue brush nor the black pen shows: columns 1
  // to 3 of rows 2 and 3 turn red, with no outline.
  dc.fillRect({1, 2, 4, 4}, colors::Red);
  EXPECT_EQ(picture(bitmap, {0, 0, 5, 5}), rows({
                                               "GGGGG",
                                               "GGGGG",
                                               "GRRRG",
                                               "GRRRG",
                                               "GGGGG",
                                           }));
}

TEST_F(Shapes, DrawingPastTheBitmapEdgesKeepsToTheBitmap) {
  dc.selectPen({PenStyle::Solid, 5, colors::Black});
  // The edges run along -5 and 99, so even a five pixel pen stays outside the canvas and the blue
  // fill covers all of it.
  dc.rectangle(-5, -5, 100, 100);
  dc.moveTo(-50, 3);
  dc.lineTo(60, 3);
  dc.fillRect({-10, 10, 40, 30}, colors::Red);
  // The line's x never rises above -999000, though its y passes through the canvas rows, so it may
  // change nothing.
  dc.moveTo(-1000000, -1000000);
  dc.lineTo(-999000, 900);
  // One sample for each layer: the wide line covers rows 1 to 5, the red starts at row 10, and row
  // 8 between them still has the fill of the box.
  EXPECT_EQ(bitmap.at(0, 3), colors::Black);
  EXPECT_EQ(bitmap.at(13, 13), colors::Red);
  EXPECT_EQ(bitmap.at(5, 8), colors::Blue);
}

TEST(DeviceContextStateTest, StartsWithTheClassicDefaults) {
  Bitmap bitmap(4, 4);
  const DeviceContext dc(bitmap);
  EXPECT_EQ(dc.pen(), (Pen{PenStyle::Solid, 1, colors::Black}));
  EXPECT_EQ(dc.brush(), (Brush{BrushStyle::Solid, colors::White}));
  EXPECT_EQ(dc.textColor(), colors::Black);
  EXPECT_EQ(dc.backgroundColor(), colors::White);
  EXPECT_EQ(dc.backgroundMode(), BackgroundMode::Opaque);
  EXPECT_EQ(dc.currentPosition(), (Point{0, 0}));
  // With no clip passed in, the clip is a single rectangle covering the whole bitmap.
  EXPECT_EQ(dc.clip(), (std::vector<Rect>{{0, 0, 4, 4}}));
}

TEST(DeviceContextStateTest, SelectingReturnsWhatWasSelectedBefore) {
  Bitmap bitmap(4, 4);
  DeviceContext dc(bitmap);
  const Pen red{PenStyle::Dash, 1, colors::Red};
  const Pen wide{PenStyle::Solid, 3, colors::Blue};
  // Pen{} and Brush{} equal the state of a new context. The second call of each setter has to
  // return the value given to the first, which shows that the first one took hold.
  EXPECT_EQ(dc.selectPen(red), (Pen{}));
  EXPECT_EQ(dc.selectPen(wide), red);
  EXPECT_EQ(dc.pen(), wide);
  const Brush gray{BrushStyle::Solid, colors::LightGray};
  EXPECT_EQ(dc.selectBrush(gray), (Brush{}));
  EXPECT_EQ(dc.selectBrush(Brush{BrushStyle::Null, colors::Black}), gray);
  EXPECT_EQ(dc.setTextColor(colors::Red), colors::Black);
  EXPECT_EQ(dc.setTextColor(colors::Blue), colors::Red);
  EXPECT_EQ(dc.setBackgroundColor(colors::LightGray), colors::White);
  EXPECT_EQ(dc.setBackgroundColor(colors::Red), colors::LightGray);
  EXPECT_EQ(dc.setBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
  EXPECT_EQ(dc.setBackgroundMode(BackgroundMode::Opaque), BackgroundMode::Transparent);
}

TEST(DeviceContextStateTest, ReselectingAThinPenAfterAWideOneDrawsThin) {
  Bitmap bitmap(8, 8, colors::White);
  DeviceContext dc(bitmap);
  const Pen previous = dc.selectPen({PenStyle::Solid, 5, colors::Black});
  // Puts the one pixel pen back. The picture includes rows 3 and 5, where anything left of the
  // five pixel width would show.
  dc.selectPen(previous);
  dc.moveTo(1, 4);
  dc.lineTo(7, 4);
  EXPECT_EQ(picture(bitmap, {0, 3, 8, 6}), rows({"........", ".######.", "........"}));
}

TEST(PixelTest, SetAndGetUseLogicalCoordinates) {
  Bitmap bitmap(8, 8, colors::White);
  // The second argument is the origin, added to each logical point: (1,1) becomes (3,4) in the
  // bitmap. Negative logical points are valid when they land inside, as (-2,-3) does at (0,0).
  DeviceContext dc(bitmap, {2, 3});
  dc.setPixel(1, 1, colors::Red);
  EXPECT_EQ(bitmap.at(3, 4), colors::Red);
  EXPECT_EQ(dc.getPixel(1, 1), colors::Red);
  EXPECT_EQ(dc.getPixel(-2, -3), colors::White);
}

TEST(PixelTest, GetOutsideTheBitmapIsBlackAndSetThereDoesNothing) {
  Bitmap bitmap(4, 4, colors::White);
  DeviceContext dc(bitmap);
  const Bitmap before = bitmap;
  // One point just past each side. The canvas is white, so a black result cannot have been read
  // from it.
  for (Point p : {Point{-1, 0}, Point{0, -1}, Point{4, 0}, Point{0, 4}}) {
    EXPECT_EQ(dc.getPixel(p.x, p.y), colors::Black);
    dc.setPixel(p.x, p.y, colors::Red);
  }
  EXPECT_EQ(bitmap, before);
}

class Blit : public ::testing::Test {
 protected:
  // The source reads RBB over BB#. No flip or half turn gives the same picture, so a copy in the
  // wrong direction would show.
  Blit() {
    source.set(0, 0, colors::Red);
    source.set(2, 1, colors::Black);
  }
  Bitmap source{3, 2, colors::Blue};
  Bitmap bitmap{6, 5, colors::White};
};

TEST_F(Blit, CopiesEveryPixelAtThePosition) {
  DeviceContext dc(bitmap, {1, 0});
  // The origin (1,0) plus the position (1,2) puts the top left pixel of the source at column 2,
  // row 2.
  dc.blit(source, 1, 2);
  EXPECT_EQ(picture(bitmap, bitmap.bounds()), rows({
                                                  "......",
                                                  "......",
                                                  "..RBB.",
                                                  "..BB#.",
                                                  "......",
                                              }));
}

TEST_F(Blit, KeepsToTheBitmapAndTheClip) {
  DeviceContext dc(bitmap, {0, 0}, {{0, 0, 6, 4}});
  // Source column 0 falls off the left side and source row 1 lands on row 4, outside the clip, so
  // two blue pixels remain. In the next call source row 0 lies above the bitmap and the black
  // pixel would land on column 6, past the right side.
  dc.blit(source, -1, 3);
  dc.blit(source, 4, -1);
  EXPECT_EQ(picture(bitmap, bitmap.bounds()), rows({
                                                  "....BB",
                                                  "......",
                                                  "......",
                                                  "BB....",
                                                  "......",
                                              }));
}

TEST_F(Blit, OntoItsOwnBitmapCopiesTheOriginalPixels) {
  for (int x = 0; x < 6; ++x)
    bitmap.set(x, 0, x % 2 == 0 ? colors::Red : colors::Black);
  DeviceContext dc(bitmap);
  // Source and target overlap, shifted by one column and one row. Copying downwards in place would
  // read row 1 after it had been overwritten and repeat the pattern in row 2, which must stay
  // white.
  dc.blit(bitmap, 1, 1);
  EXPECT_EQ(picture(bitmap, {0, 0, 6, 3}), rows({
                                               "R#R#R#",
                                               ".R#R#R",
                                               "......",
                                           }));
}

}  // namespace
}  // namespace gfx
