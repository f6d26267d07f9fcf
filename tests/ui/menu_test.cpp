#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include "tests/ui/menu_test_support.h"

namespace ui {
namespace {

using test::command;
using test::popup;

// A bar command item, a pop-up two levels deep, and pop-ups that carry ids of their own (which
// are not commands).
Menu sampleMenu() {
  return Menu({
      command(5, "Run"),
      popup("File",
            {command(1, "Open"),
             popup("More", {command(2, "Two"), popup("Deeper", {command(3, "Three")})}, 9)}),
      popup("Help", {command(4, "Contents")}, 7),
  });
}

TEST(MenuFindTest, FindsCommandItemsAtEveryDepth) {
  const Menu menu = sampleMenu();
  const struct {
    int id;
    const char* text;
  } cases[] = {{5, "Run"}, {1, "Open"}, {2, "Two"}, {3, "Three"}, {4, "Contents"}};
  for (const auto& c : cases) {
    const MenuItem* item = menu.find(c.id);
    ASSERT_NE(item, nullptr) << c.id;
    EXPECT_EQ(item->text, c.text);
  }
}

TEST(MenuFindTest, PopupsAndAbsentIdsAreNotFound) {
  const Menu menu = sampleMenu();
  for (int id : {0, 7, 9, 6, -1})
    EXPECT_EQ(menu.find(id), nullptr) << id;
}

TEST(MenuGrayTest, GraysAndEnablesNestedItems) {
  Menu menu = sampleMenu();
  EXPECT_TRUE(menu.setGrayed(3, true));
  EXPECT_TRUE(menu.isGrayed(3));
  EXPECT_TRUE(menu.find(3)->grayed);
  EXPECT_FALSE(menu.isGrayed(2));
  EXPECT_TRUE(menu.setGrayed(3, false));
  EXPECT_FALSE(menu.isGrayed(3));
}

TEST(MenuGrayTest, AbsentIdOrPopupChangesNothing) {
  Menu menu = sampleMenu();
  for (int id : {6, 7, 9, 0})
    EXPECT_FALSE(menu.setGrayed(id, true)) << id;
  for (const MenuItem& entry : menu.bar())
    EXPECT_FALSE(entry.grayed) << entry.text;
  EXPECT_FALSE(menu.bar()[1].items[1].grayed);
  EXPECT_FALSE(menu.isGrayed(6));
}

}  // namespace
}  // namespace ui
