#include <gtest/gtest.h>

#include "tests/ui/menu_test_support.h"
#include "tests/ui/window_test_support.h"

namespace ui {
namespace {

using test::FullScreen;
using test::MainStyle;
using test::WindowTest;

TEST_F(WindowTest, FrameMetricsOfFullScreenWindows) {
  const struct {
    const char* name;
    WindowStyle style;
    bool menu;
    gfx::Point origin;
    gfx::Size size;
  } cases[] = {
      {"caption and menu", MainStyle, true, {1, 39}, {638, 440}},
      {"caption only", MainStyle, false, {1, 20}, {638, 459}},
      {"no caption", WindowStyle{.caption = false}, false, {1, 1}, {638, 478}},
      {"modal frame", WindowStyle{.modalFrame = true}, false, {4, 23}, {632, 453}},
  };
  for (const auto& c : cases) {
    test::RecordingWindow& window = makeWindow(c.name, nullptr, c.style);
    if (c.menu)
      window.setMenu(Menu({test::command(1, "Item")}));
    EXPECT_EQ(window.clientOrigin(), c.origin) << c.name;
    EXPECT_EQ(window.clientSize(), c.size) << c.name;
    EXPECT_EQ(window.windowRect(), FullScreen) << c.name;
  }
}

TEST_F(WindowTest, CaptionAndMenuBarRows) {
  test::RecordingWindow& window = makeWindow();
  EXPECT_EQ(window.captionRect(), (gfx::Rect{1, 1, 639, 20}));
  EXPECT_TRUE(window.menuBarRect().empty());
  window.setMenu(Menu({test::command(1, "Item")}));
  EXPECT_EQ(window.menuBarRect(), (gfx::Rect{1, 20, 639, 39}));
  ASSERT_NE(window.menu(), nullptr);
}

TEST_F(WindowTest, ChildRectIsInParentClientCoordinates) {
  test::RecordingWindow& window = makeWindow();
  window.setMenu(Menu({test::command(1, "Item")}));
  PushButton& button = makeButton(window, 7, {10, 260, 239, 295});
  EXPECT_TRUE(button.isChild());
  EXPECT_EQ(button.parent(), &window);
  EXPECT_EQ(button.controlId(), 7);
  EXPECT_EQ(button.windowRect(), (gfx::Rect{11, 299, 240, 334}));
  EXPECT_EQ(button.clientOrigin(), (gfx::Point{11, 299}));
  EXPECT_EQ(button.clientSize(), (gfx::Size{229, 35}));
  ASSERT_EQ(window.children().size(), 1u);
  EXPECT_EQ(window.children()[0], &button);
}

TEST_F(WindowTest, TopLevelWindowsEnterTheZOrderOnTop) {
  test::RecordingWindow& first = makeWindow("First");
  test::RecordingWindow& second = makeWindow("Second", &first, test::ViewStyle);
  EXPECT_EQ(manager.topLevelWindows(), (std::vector<Window*>{&first, &second}));
  EXPECT_EQ(manager.activeWindow(), &second);
  EXPECT_EQ(manager.focus(), &second);
  EXPECT_EQ(manager.find(second.handle()), &second);
}

}  // namespace
}  // namespace ui
