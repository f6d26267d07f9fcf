#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"
#include "platform/ui/menu_tracker.h"
#include "tests/ui/menu_test_support.h"

namespace ui {
namespace {

using test::command;
using test::popup;
using test::rightJustified;

int textWidth(const std::string& text) {
  return gfx::Font::system().textExtent(text).width;
}

Menu barOf(std::vector<MenuItem> entries) {
  return Menu(std::move(entries));
}

TEST(MenuBarLayoutTest, EntriesRunFromTheLeftWithPaddedTexts) {
  const Menu menu = barOf({popup("File", {command(1, "a")}), popup("Number to Test", {})});
  const std::vector<gfx::Rect> rects = layoutMenuBar(menu, 638);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], (gfx::Rect{0, 0, textWidth("File") + 14, 18}));
  EXPECT_EQ(rects[1].left, rects[0].right);
  EXPECT_EQ(rects[1].width(), textWidth("Number to Test") + 14);
}

TEST(MenuBarLayoutTest, RightJustifiedEntryAndThoseAfterItEndAtTheBarsEnd) {
  const Menu menu =
      barOf({popup("Go Back", {}), rightJustified(popup("Tools", {})), popup("Help", {})});
  const std::vector<gfx::Rect> rects = layoutMenuBar(menu, 638);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].left, 0);
  EXPECT_EQ(rects[2].right, 638);
  EXPECT_EQ(rects[1].right, rects[2].left);
  EXPECT_EQ(rects[2].width(), textWidth("Help") + 14);
}

TEST(MenuBarLayoutTest, RightJustifiedEntriesNeverOverlapTheOthersOnANarrowBar) {
  const Menu menu = barOf({popup("Go Back", {}), rightJustified(popup("Help", {}))});
  const std::vector<gfx::Rect> rects = layoutMenuBar(menu, 20);
  EXPECT_EQ(rects[1].left, rects[0].right);
}

// Paints a bar across a light-gray bitmap, as the frame of a window at (0,0) would have it.
class MenuBarPaintTest : public ::testing::Test {
 protected:
  static constexpr gfx::Rect Bar{1, 20, 639, 39};

  void paint(int highlighted) {
    gfx::DeviceContext dc(bitmap_);
    paintMenuBar(dc, menu_, Bar, highlighted);
  }
  gfx::Rect entry(int index) const {
    return layoutMenuBar(menu_, Bar.width())[static_cast<std::size_t>(index)].offset(Bar.left,
                                                                                     Bar.top);
  }
  // The first inked pixel of an entry's text.
  gfx::Color ink(int index) const {
    const gfx::Rect r = entry(index);
    const std::string& text = menu_.bar()[static_cast<std::size_t>(index)].text;
    const gfx::Point p = test::inkOf(text, r.left + 7, r.top + 1);
    return bitmap_.at(p.x, p.y);
  }

  Menu menu_ = barOf({popup("Number to Test", {command(1, "1")}),
                      popup("Draws", {command(2, "2")}, 0), rightJustified(popup("Help", {}))});
  gfx::Bitmap bitmap_{640, 40, gfx::colors::LightGray};
};

TEST_F(MenuBarPaintTest, BarIsWhiteAboveABlackDividingLine) {
  paint(-1);
  for (int x : {Bar.left, 320, Bar.right - 1}) {
    EXPECT_EQ(bitmap_.at(x, Bar.top), gfx::colors::White) << x;
    EXPECT_EQ(bitmap_.at(x, Bar.bottom - 2), gfx::colors::White) << x;
    EXPECT_EQ(bitmap_.at(x, Bar.bottom - 1), gfx::colors::Black) << x;
  }
  EXPECT_EQ(bitmap_.at(0, 25), gfx::colors::LightGray);
  EXPECT_EQ(bitmap_.at(320, Bar.top - 1), gfx::colors::LightGray);
  EXPECT_EQ(bitmap_.at(320, Bar.bottom), gfx::colors::LightGray);
  EXPECT_EQ(ink(0), gfx::colors::Black);
  EXPECT_EQ(ink(2), gfx::colors::Black);
}

TEST_F(MenuBarPaintTest, HighlightedEntryIsDarkBlueWithWhiteText) {
  paint(0);
  const gfx::Rect r = entry(0);
  for (gfx::Point p : {gfx::Point{r.left, r.top}, gfx::Point{r.right - 1, r.bottom - 1}})
    EXPECT_EQ(bitmap_.at(p.x, p.y), gfx::colors::CaptionBlue) << p.x << "," << p.y;
  EXPECT_EQ(bitmap_.at(r.right, r.top), gfx::colors::White);
  EXPECT_EQ(bitmap_.at(r.left, Bar.bottom - 1), gfx::colors::Black);
  EXPECT_EQ(ink(0), gfx::colors::White);
  EXPECT_EQ(ink(1), gfx::colors::Black);
}

TEST_F(MenuBarPaintTest, GrayedEntryIsGrayAlsoWhenHighlighted) {
  menu_ = barOf({popup("Number to Test", {command(1, "1")}), test::command(3, "Run", true)});
  paint(-1);
  EXPECT_EQ(ink(1), gfx::colors::DarkGray);
  paint(1);
  EXPECT_EQ(ink(1), gfx::colors::DarkGray);
  EXPECT_EQ(bitmap_.at(entry(1).left, Bar.top), gfx::colors::CaptionBlue);
}

TEST_F(MenuBarPaintTest, LeavesTheDeviceContextsTextSettingsAsFound) {
  gfx::DeviceContext dc(bitmap_);
  dc.setTextColor(gfx::colors::Red);
  paintMenuBar(dc, menu_, Bar, 0);
  EXPECT_EQ(dc.textColor(), gfx::colors::Red);
  EXPECT_EQ(dc.backgroundMode(), gfx::BackgroundMode::Opaque);
}

}  // namespace
}  // namespace ui
