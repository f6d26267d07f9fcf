#include "platform/ui/window_frame.h"

#include <gtest/gtest.h>

#include "platform/gfx/font.h"
#include "tests/ui/window_test_support.h"

namespace ui {
namespace {

using gfx::colors::Black;
using gfx::colors::CaptionBlue;
using gfx::colors::White;
using test::WindowTest;

// Whether any pixel of the row span has the colour.
bool anyPixel(const gfx::Bitmap& frame, const gfx::Rect& area, gfx::Color color) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (frame.at(x, y) == color)
        return true;
  return false;
}

TEST_F(WindowTest, BorderAndCaptionDividingLineAreBlack) {
  makeWindow("Main");
  manager.processUntilIdle();
  for (const gfx::Point p : {gfx::Point{0, 0}, gfx::Point{639, 0}, gfx::Point{0, 479},
                             gfx::Point{639, 479}, gfx::Point{320, 0}, gfx::Point{0, 240},
                             gfx::Point{639, 240}, gfx::Point{320, 479}, gfx::Point{320, 19}})
    EXPECT_EQ(at(p.x, p.y), Black) << p.x << "," << p.y;
}

TEST_F(WindowTest, CaptionColoursFollowActivation) {
  test::RecordingWindow& below = makeWindow("Below", nullptr, test::MainStyle, {0, 0, 300, 200});
  test::RecordingWindow& above = makeWindow("Above", nullptr, test::ViewStyle, {320, 0, 640, 200});
  manager.processUntilIdle();
  const gfx::Point belowCaption{150, 2};
  const gfx::Point aboveCaption{330, 2};
  EXPECT_EQ(at(belowCaption.x, belowCaption.y), White);
  EXPECT_EQ(at(aboveCaption.x, aboveCaption.y), CaptionBlue);
  // Active: white title on dark blue; inactive: black title on white.
  EXPECT_TRUE(anyPixel(host.lastFrame(), {321, 1, 639, 19}, White));
  EXPECT_FALSE(anyPixel(host.lastFrame(), {321, 1, 639, 19}, Black));
  EXPECT_TRUE(anyPixel(host.lastFrame(), {1, 1, 299, 19}, Black));

  above.close();
  manager.processUntilIdle();
  EXPECT_EQ(manager.activeWindow(), &below);
  EXPECT_EQ(at(belowCaption.x, belowCaption.y), CaptionBlue);
  EXPECT_EQ(host.lastTitle(), "Below");
}

TEST_F(WindowTest, TitleIsCentredBetweenTheBoxes) {
  makeWindow("Centred", nullptr, test::ViewStyle);
  manager.processUntilIdle();
  const int width = gfx::Font::system().textExtent("Centred").width;
  // No boxes: the title is centred in the caption row 1..638.
  const int left = 1 + (638 - width) / 2;
  EXPECT_FALSE(anyPixel(host.lastFrame(), {1, 1, left, 19}, White));
  EXPECT_TRUE(anyPixel(host.lastFrame(), {left, 1, left + width, 19}, White));
  EXPECT_FALSE(anyPixel(host.lastFrame(), {left + width, 1, 639, 19}, White));
}

TEST_F(WindowTest, SystemMenuAndMinimizeBoxes) {
  test::RecordingWindow& window = makeWindow();
  manager.processUntilIdle();
  EXPECT_EQ(frame::systemMenuBox(window), (gfx::Rect{1, 1, 19, 19}));
  EXPECT_EQ(frame::minimizeBox(window), (gfx::Rect{621, 1, 639, 19}));
  // Each box is set off from the title by a black line.
  EXPECT_EQ(at(19, 10), Black);
  EXPECT_EQ(at(620, 10), Black);
  // The system menu box: light gray around a white bar.
  EXPECT_EQ(at(2, 2), gfx::colors::LightGray);
  EXPECT_EQ(at(9, 9), White);
  // The minimize box: white highlight, dark-gray shadow, a black triangle in the middle.
  EXPECT_EQ(at(621, 1), White);
  EXPECT_EQ(at(638, 18), gfx::colors::DarkGray);
  EXPECT_EQ(at(629, 11), Black);
  EXPECT_EQ(at(629, 4), gfx::colors::LightGray);

  EXPECT_TRUE(frame::systemMenuBox(manager.create<test::RecordingWindow>(
                                       &window, "View", test::FullScreen, test::ViewStyle))
                  .empty());
}

TEST_F(WindowTest, MinimizeBoxMinimizesTheHostWindow) {
  makeWindow();
  manager.processUntilIdle();
  click({630, 10});
  EXPECT_TRUE(host.minimized());
}

TEST_F(WindowTest, ModalFrameTakesTheCaptionColour) {
  test::RecordingWindow& owner = makeWindow();
  test::RecordingWindow& dialog =
      makeWindow("Dialog", &owner, WindowStyle{.modalFrame = true}, {100, 100, 300, 250});
  manager.processUntilIdle();
  const int y = 180;
  EXPECT_EQ(at(100, y), Black);
  EXPECT_EQ(at(101, y), CaptionBlue);
  EXPECT_EQ(at(102, y), CaptionBlue);
  EXPECT_EQ(at(103, y), Black);
  EXPECT_EQ(dialog.clientOrigin(), (gfx::Point{104, 123}));

  // Beneath another window the frame turns white with the caption.
  makeWindow("Top", nullptr, test::ViewStyle, {400, 300, 500, 400});
  manager.processUntilIdle();
  EXPECT_EQ(at(101, y), White);
  EXPECT_EQ(at(103, y), Black);
}

}  // namespace
}  // namespace ui
