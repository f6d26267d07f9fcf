// Renders a sample desktop window, and the same window under a modal dialog, to PNG files in the
// build directory for looking at.
#include <gtest/gtest.h>

#include "platform/gfx/png_writer.h"
#include "platform/ui/dialog.h"
#include "tests/ui/menu_test_support.h"
#include "tests/ui/window_test_support.h"

namespace ui {
namespace {

using test::command;
using test::popup;
using test::rightJustified;

class DemoWindow : public Window {
 public:
  explicit DemoWindow(WindowManager& manager)
      : Window(manager, nullptr, "Demo Window", test::FullScreen, test::MainStyle) {
    setMenu(Menu({popup("File", {command(1, "Open"), command(2, "Exit")}),
                  rightJustified(popup("Help", {command(3, "About")}))}));
    manager.create<PushButton>(*this, 1000, "Frequency Analyses", gfx::Rect{10, 260, 239, 295});
    manager.create<PushButton>(*this, 1001, "Regression Analyses", gfx::Rect{30, 295, 259, 330});
    manager.create<PushButton>(*this, 1010, "Exit Program", gfx::Rect{259, 260, 379, 330});
  }

  void paint(gfx::DeviceContext& dc) override {
    dc.setBackgroundColor(gfx::colors::LightGray);
    dc.textOut(20, 20, "A window in the classic look, painted headlessly.");
    dc.textOut(20, 40, "Buttons, caption, boxes and menu bar come from the platform layer.");
  }
};

DialogTemplate demoDialog() {
  DialogTemplate t;
  t.caption = "About ";
  t.x = 79;
  t.y = 14;
  t.cx = 164;
  t.cy = 145;
  const auto add = [&t](DialogItem::Kind kind, int x, int y, int cx, int cy, std::string text,
                        int id) { t.items.emplace_back(kind, id, std::move(text), x, y, cx, cy); };
  add(DialogItem::Kind::BlackFrame, 8, 8, 147, 106, "", -1);
  add(DialogItem::Kind::CenteredText, 12, 15, 139, 9, "Velmoria 'Pick 5' Lottery Analyzer", 102);
  add(DialogItem::Kind::CenteredText, 32, 64, 100, 10, "for MS-Windows 3.0 and Up", 103);
  add(DialogItem::Kind::LeftText, 12, 80, 139, 27,
      "A longer text that wraps into several lines inside its item.", 104);
  add(DialogItem::Kind::PushButton, 62, 121, 40, 18, "OK", 1);
  return t;
}

std::string outputPath(const char* name) {
  return std::string(PICK5_BINARY_DIR) + "/" + name;
}

using DemoTest = test::WindowTest;

TEST_F(DemoTest, WindowAndDialogRenderToPng) {
  DemoWindow& window = manager.create<DemoWindow>();
  manager.processUntilIdle();
  EXPECT_TRUE(gfx::writePng(host.lastFrame(), outputPath("demo_window.png")));

  Dialog& dialog = manager.create<Dialog>(window, demoDialog());
  manager.processUntilIdle();
  EXPECT_TRUE(gfx::writePng(host.lastFrame(), outputPath("demo_dialog.png")));
  EXPECT_EQ(host.lastTitle(), "About ");
  dialog.close();
  manager.processUntilIdle();
  EXPECT_EQ(host.lastFrame(), gfx::readPng(outputPath("demo_window.png")));
}

}  // namespace
}  // namespace ui
