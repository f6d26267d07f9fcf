#include "platform/ui/menu_popup.h"

#include <gtest/gtest.h>

#include "platform/gfx/font.h"
#include "tests/ui/menu_test_support.h"

namespace ui {
namespace {

using test::command;
using test::popup;

constexpr gfx::Rect Screen{0, 0, 640, 480};

const std::vector<MenuItem> Items = {
    command(1, "Past 208 Draws"),
    command(2, "Since September 2, 1995", true),
    popup(" 29  30", {command(629, "29")}),
};

TEST(MenuPopupGeometryTest, BoxHoldsTheWidestTextWithMarginsAndOneRowPerItem) {
  const int widest = gfx::Font::system().textExtent("Since September 2, 1995").width;
  const std::vector<MenuItem> commands(Items.begin(), Items.begin() + 2);
  EXPECT_EQ(popup::size(commands), (gfx::Size{2 + 14 + widest + 14, 2 + 2 * 18}));
  EXPECT_EQ(popup::size(Items), (gfx::Size{2 + 14 + widest + 14 + 8, 2 + 3 * 18}))
      << "room for the triangle of the sub-pop-up entry";
}

TEST(MenuPopupGeometryTest, RowsLieInsideTheBorder) {
  const gfx::Rect box{100, 50, 200, 50 + 2 + 3 * 18};
  EXPECT_EQ(popup::rowRect(box, 0), (gfx::Rect{101, 51, 199, 69}));
  EXPECT_EQ(popup::rowRect(box, 2), (gfx::Rect{101, 87, 199, 105}));
  const struct {
    gfx::Point point;
    int row;
  } cases[] = {
      {{101, 51}, 0},   {{198, 68}, 0},  {{150, 69}, 1},
      {{150, 104}, 2},  {{100, 60}, -1},  // left border
      {{199, 60}, -1},                    // right border
      {{150, 50}, -1},                    // top border
      {{150, 105}, -1},                   // bottom border
      {{150, 106}, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(popup::rowAt(box, 3, c.point), c.row) << c.point.x << "," << c.point.y;
}

TEST(MenuPopupGeometryTest, OpensBelowTheEntryOnTheBarsDividingLine) {
  const gfx::Rect box = popup::placeBelow({8, 20, 60, 38}, 39, {120, 92}, Screen);
  EXPECT_EQ(box, (gfx::Rect{8, 38, 128, 130}));
}

TEST(MenuPopupGeometryTest, PopupOfAnEntryAtTheRightEndStaysOnScreenWithItsShadow) {
  const gfx::Rect box = popup::placeBelow({590, 20, 639, 38}, 39, {250, 182}, Screen);
  EXPECT_EQ(box.right + popup::Shadow, 640);
  EXPECT_EQ(box.width(), 250);
  EXPECT_EQ(box.top, 38);
}

TEST(MenuPopupGeometryTest, SubPopupOpensBesideItsRowOnTheRightOrElseOnTheLeft) {
  const gfx::Rect parent{8, 38, 208, 130};
  const gfx::Rect right = popup::placeBeside(parent, 2, {60, 128}, Screen);
  EXPECT_EQ(right, (gfx::Rect{208, 38 + 2 * 18, 268, 38 + 2 * 18 + 128}));

  const gfx::Rect farRight{500, 38, 620, 130};
  const gfx::Rect left = popup::placeBeside(farRight, 0, {60, 128}, Screen);
  EXPECT_EQ(left, (gfx::Rect{440, 38, 500, 166}));
}

TEST(MenuPopupGeometryTest, SubPopupNearTheBottomMovesUp) {
  const gfx::Rect box = popup::placeBeside({8, 300, 208, 460}, 8, {60, 128}, Screen);
  EXPECT_EQ(box.bottom + popup::Shadow, 480);
}

class MenuPopupDrawTest : public ::testing::Test {
 protected:
  void draw(int selected) { popup::draw(frame_, Items, Box, selected); }
  gfx::Color inkOfRow(int row) const {
    const gfx::Rect r = popup::rowRect(Box, row);
    const gfx::Point p =
        test::inkOf(Items[static_cast<std::size_t>(row)].text, r.left + 14, r.top + 1);
    return frame_.at(p.x, p.y);
  }

  static constexpr gfx::Rect Box{100, 50, 300, 50 + 2 + 3 * 18};
  gfx::Bitmap frame_{640, 480, gfx::colors::LightGray};
};

TEST_F(MenuPopupDrawTest, WhiteBoxWithBlackBorderAndShadowAtRightAndBottom) {
  draw(-1);
  for (gfx::Point p : {gfx::Point{100, 50}, gfx::Point{299, 50}, gfx::Point{100, 105},
                       gfx::Point{299, 105}, gfx::Point{200, 50}})
    EXPECT_EQ(frame_.at(p.x, p.y), gfx::colors::Black) << p.x << "," << p.y;
  EXPECT_EQ(frame_.at(101, 51), gfx::colors::White);
  EXPECT_EQ(frame_.at(298, 104), gfx::colors::White);
  // The shadow darkens the light gray beneath, two pixels wide, offset by two.
  for (gfx::Point p :
       {gfx::Point{300, 52}, gfx::Point{301, 107}, gfx::Point{102, 106}, gfx::Point{299, 107}})
    EXPECT_EQ(frame_.at(p.x, p.y), gfx::colors::DarkGray) << p.x << "," << p.y;
  for (gfx::Point p :
       {gfx::Point{300, 51}, gfx::Point{101, 106}, gfx::Point{302, 60}, gfx::Point{200, 108}})
    EXPECT_EQ(frame_.at(p.x, p.y), gfx::colors::LightGray) << p.x << "," << p.y;
}

TEST_F(MenuPopupDrawTest, TextsBlackAndGrayedItemsGray) {
  draw(-1);
  EXPECT_EQ(inkOfRow(0), gfx::colors::Black);
  EXPECT_EQ(inkOfRow(1), gfx::colors::DarkGray);
  EXPECT_EQ(inkOfRow(2), gfx::colors::Black);
}

TEST_F(MenuPopupDrawTest, SelectedRowDarkBlueAcrossTheInsideWithWhiteText) {
  draw(0);
  const gfx::Rect row = popup::rowRect(Box, 0);
  EXPECT_EQ(frame_.at(row.left, row.top), gfx::colors::CaptionBlue);
  EXPECT_EQ(frame_.at(row.right - 1, row.bottom - 1), gfx::colors::CaptionBlue);
  EXPECT_EQ(frame_.at(row.left - 1, row.top), gfx::colors::Black);
  EXPECT_EQ(frame_.at(row.left, row.bottom), gfx::colors::White);
  EXPECT_EQ(inkOfRow(0), gfx::colors::White);
}

TEST_F(MenuPopupDrawTest, SelectedGrayedRowShowsGrayTextOnBlue) {
  draw(1);
  EXPECT_EQ(frame_.at(popup::rowRect(Box, 1).left, popup::rowRect(Box, 1).top),
            gfx::colors::CaptionBlue);
  EXPECT_EQ(inkOfRow(1), gfx::colors::DarkGray);
}

TEST_F(MenuPopupDrawTest, SubPopupEntriesShowATriangleAtTheRight) {
  // The triangle's tip is 6 pixels from the row's end, its base 3 pixels further left and 7
  // pixels tall, centred on the row.
  const auto triangle = [&](int row, gfx::Color color) {
    const gfx::Rect r = popup::rowRect(Box, row);
    const int middle = r.top + 9;
    EXPECT_EQ(frame_.at(r.right - 6, middle), color);
    EXPECT_EQ(frame_.at(r.right - 9, middle - 3), color);
    EXPECT_EQ(frame_.at(r.right - 9, middle + 3), color);
    EXPECT_NE(frame_.at(r.right - 6, middle - 1), color);
    EXPECT_NE(frame_.at(r.right - 5, middle), color);
  };
  draw(-1);
  triangle(2, gfx::colors::Black);
  const gfx::Rect commandRow = popup::rowRect(Box, 0);
  EXPECT_EQ(frame_.at(commandRow.right - 6, commandRow.top + 9), gfx::colors::White);
  draw(2);
  triangle(2, gfx::colors::White);
}

}  // namespace
}  // namespace ui
