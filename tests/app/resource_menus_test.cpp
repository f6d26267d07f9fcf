#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "resources/resources.h"

namespace {

// One command item with the pop-up (and sub-pop-up) titles above it.
struct Entry {
  std::string popup;
  std::string subPopup;
  int id;
  std::string text;
  friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << '"' << e.popup << "\" / \"" << e.subPopup << "\" " << e.id << " \"" << e.text << '"';
}

std::vector<Entry> flatten(const ui::Menu& menu) {
  std::vector<Entry> entries;
  for (const ui::MenuItem& popup : menu.bar())
    for (const ui::MenuItem& item : popup.items) {
      if (!item.isPopup()) {
        entries.push_back({popup.text, "", item.id, item.text});
        continue;
      }
      EXPECT_EQ(item.id, 0) << item.text;
      for (const ui::MenuItem& sub : item.items) {
        EXPECT_FALSE(sub.isPopup()) << sub.text;
        entries.push_back({popup.text, item.text, sub.id, sub.text});
      }
    }
  return entries;
}

std::vector<Entry> help(std::vector<std::pair<int, std::string>> items) {
  std::vector<Entry> entries;
  for (auto& [id, text] : items)
    entries.push_back({"Help", "", id, text});
  return entries;
}

std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Entry> numberToTest() {
  const std::string t1 = "   1    2    3    4    5    6    7";
  const std::string t2 = "   8    9  10  11  12  13  14";
  const std::string t3 = " 15  16  17  18  19  20  21";
  const std::string t4 = " 22  23  24  25  26  27  28";
  const std::string t5 = " 29  30";
  const std::string n = "Number to Test";
  return {
      {n, t1, 601, "1"},   {n, t1, 602, "2"},  {n, t1, 603, "3"},  {n, t1, 604, "4"},
      {n, t1, 605, "5"},   {n, t1, 606, "6"},  {n, t1, 607, "7"},  {n, t2, 608, "  8"},
      {n, t2, 609, "  9"}, {n, t2, 610, "10"}, {n, t2, 611, "11"}, {n, t2, 612, "12"},
      {n, t2, 613, "13"},  {n, t2, 614, "14"}, {n, t3, 615, "15"}, {n, t3, 616, "16"},
      {n, t3, 617, "17"},  {n, t3, 618, "18"}, {n, t3, 619, "19"}, {n, t3, 620, "20"},
      {n, t3, 621, "21"},  {n, t4, 622, "22"}, {n, t4, 623, "23"}, {n, t4, 624, "24"},
      {n, t4, 625, "25"},  {n, t4, 626, "26"}, {n, t4, 627, "27"}, {n, t4, 628, "28"},
      {n, t5, 629, "29"},  {n, t5, 630, "30"},
  };
}

std::vector<Entry> goBackGoForward() {
  return {
      {"Go Back", "", 301, "  100 Draws"},    {"Go Back", "", 302, "  200 Draws"},
      {"Go Back", "", 303, "  500 Draws"},    {"Go Back", "", 304, "1000 Draws"},
      {"Go Forward", "", 401, "  100 Draws"}, {"Go Forward", "", 402, "  200 Draws"},
      {"Go Forward", "", 403, "  500 Draws"}, {"Go Forward", "", 404, "1000 Draws"},
  };
}

std::vector<Entry> drawsToTest() {
  const std::string d = "Draws to Test";
  return {
      {d, "", 101, "Past 208 Draws"},  {d, "", 102, "Past 104 Draws"},
      {d, "", 103, "Past   52 Draws"}, {d, "", 104, "Past   24 Draws"},
      {d, "", 105, "Past   12 Draws"}, {d, "", 106, "Since September 2, 1995"},
  };
}

struct MenuCase {
  std::string name;
  std::vector<std::string> popups;
  std::vector<Entry> entries;
};

std::vector<MenuCase> menuCases() {
  return {
      {"menum",
       {"About", "Help"},
       std::vector<Entry>{{"About", "", 12, "About Velmoria 'Pick 5' Lottery Analyzer"}} +
           help({{109, "Frequency Analyzer Help"},
                 {110, "Regression Analyzer Help"},
                 {111, "Conjunction Analyzer Help"},
                 {112, "'OVERDUE' Chart Help"},
                 {113, "Frequency Chart Help"},
                 {114, "'Patterns' Help"},
                 {117, "Skipping Habit Table Help"},
                 {116, "Archives and Trend Graph Help"},
                 {115, "Enter New or Change Old Data Help"},
                 {118, "Random Generator Help"}})},
      {"menu1", {"Help"}, help({{109, "Frequency Analyzer Help"}})},
      {"menu2",
       {"Number to Test", "Help"},
       numberToTest() + help({{110, "Regression Analyzer Help"}})},
      {"menu3", {"Help"}, help({{111, "Conjunction Analyzer Help"}})},
      {"menu4", {"Help"}, help({{112, "'OVERDUE Chart Help"}})},
      {"menu5",
       {"Go Back", "Go Forward", "Help"},
       goBackGoForward() + help({{1131, "Frequency Chart - Select Date Help"}})},
      {"menu6", {"Help"}, help({{114, "Patterns Help"}})},
      {"menu7", {"Help"}, help({{1151, "Entering New or Changing Old Data Help"}})},
      {"menu8",
       {"Go Back", "Go Forward", "Help"},
       goBackGoForward() + help({{1161, "Archives and Trend Graph - Select Date Help"}})},
      {"menu9",
       {"Number to Test", "Draws to Test", "Help"},
       numberToTest() + drawsToTest() + help({{117, "Skipping Habit Table Help"}})},
      {"menu0", {"Help"}, help({{118, "Random Number Generator Help"}})},
      {"menu_1", {"Help"}, help({{1132, "Frequency Chart Help"}})},
      {"menu_2", {"Number to Test", "Help"}, numberToTest() + help({{1162, "Trend Graph Help"}})},
      {"menu_3", {"Help"}, help({{1152, "Enter New or Change Old Data Help"}})},
  };
}

TEST(ResourceMenus, EveryMenuHoldsItsPopupsAndItemsAsTabled) {
  for (const MenuCase& c : menuCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<ui::Menu> menu = resources::loadMenu(c.name);
    ASSERT_TRUE(menu);
    std::vector<std::string> titles;
    for (const ui::MenuItem& popup : menu->bar()) {
      titles.push_back(popup.text);
      EXPECT_EQ(popup.id, 0) << popup.text;
      EXPECT_TRUE(popup.isPopup()) << popup.text;
    }
    EXPECT_EQ(titles, c.popups);
    EXPECT_EQ(flatten(*menu), c.entries);
  }
}

TEST(ResourceMenus, OnlyTheHelpPopupStandsAtTheRightEnd) {
  for (const MenuCase& c : menuCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<ui::Menu> menu = resources::loadMenu(c.name);
    ASSERT_TRUE(menu);
    const std::vector<ui::MenuItem>& bar = menu->bar();
    ASSERT_FALSE(bar.empty());
    for (std::size_t i = 0; i + 1 < bar.size(); ++i)
      EXPECT_FALSE(bar[i].rightJustified);
    EXPECT_EQ(bar.back().text, "Help");
    EXPECT_TRUE(bar.back().rightJustified);
  }
}

TEST(ResourceMenus, NamesMatchWithoutRegardToCase) {
  for (const char* name : {"MENUM", "Menu9", "MENU_2", "mEnU_3", "Menu0"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(resources::loadMenu(name));
  }
  EXPECT_EQ(flatten(*resources::loadMenu("MENU_2")), flatten(*resources::loadMenu("menu_2")));
}

TEST(ResourceMenus, UnknownNamesHaveNoMenu) {
  for (const char* name : {"", "menu", "menu10", "menu_0", "menu_4", "menum ", " menu1", "menuM2",
                           "DIALOG_1", "menu-1"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(resources::loadMenu(name));
  }
}

TEST(ResourceMenus, EachLoadIsAFreshCopy) {
  std::optional<ui::Menu> first = resources::loadMenu("menum");
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->setGrayed(12, true));
  EXPECT_TRUE(first->isGrayed(12));
  EXPECT_FALSE(resources::loadMenu("menum")->isGrayed(12));
}

}  // namespace
