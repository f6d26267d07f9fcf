// The fourteen menu bars. Pop-ups on the bar carry id 0; "Help" always stands at the right end.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_name.h"
#include "resources/resources.h"

namespace resources {

namespace {

using ui::MenuItem;

MenuItem command(int id, std::string text) {
  MenuItem item;
  item.id = id;
  item.text = std::move(text);
  return item;
}

MenuItem popup(std::string title, std::vector<MenuItem> items) {
  MenuItem item = command(0, std::move(title));
  item.items = std::move(items);
  return item;
}

MenuItem helpPopup(std::vector<MenuItem> items) {
  MenuItem item = popup("Help", std::move(items));
  item.rightJustified = true;
  return item;
}

// Shared by the Regression Analyzer, the Skipping Habit Table and the Trend Graph. The titles
// list their numbers in columns, so their spaces matter.
const MenuItem& numberToTest() {
  static const MenuItem menu = popup(
      "Number to Test",
      {
          popup("   1    2    3    4    5    6    7",
                {command(601, "1"), command(602, "2"), command(603, "3"), command(604, "4"),
                 command(605, "5"), command(606, "6"), command(607, "7")}),
          popup("   8    9  10  11  12  13  14",
                {command(608, "  8"), command(609, "  9"), command(610, "10"), command(611, "11"),
                 command(612, "12"), command(613, "13"), command(614, "14")}),
          popup(" 15  16  17  18  19  20  21",
                {command(615, "15"), command(616, "16"), command(617, "17"), command(618, "18"),
                 command(619, "19"), command(620, "20"), command(621, "21")}),
          popup(" 22  23  24  25  26  27  28",
                {command(622, "22"), command(623, "23"), command(624, "24"), command(625, "25"),
                 command(626, "26"), command(627, "27"), command(628, "28")}),
          popup(" 29  30", {command(629, "29"), command(630, "30")}),
      });
  return menu;
}

// The bar of the two date-selection windows that also move by whole hundreds of draws.
std::vector<MenuItem> goBackGoForwardAnd(MenuItem help) {
  return {
      popup("Go Back", {command(301, "  100 Draws"), command(302, "  200 Draws"),
                        command(303, "  500 Draws"), command(304, "1000 Draws")}),
      popup("Go Forward", {command(401, "  100 Draws"), command(402, "  200 Draws"),
                           command(403, "  500 Draws"), command(404, "1000 Draws")}),
      std::move(help),
  };
}

struct NamedMenu {
  std::string_view name;
  ui::Menu menu;
};

const std::array<NamedMenu, 14>& allMenus() {
  static const std::array<NamedMenu, 14> menus = {{
      {"menum",
       ui::Menu({
           popup("About", {command(12, "About Velmoria 'Pick 5' Lottery Analyzer")}),
           helpPopup({command(109, "Frequency Analyzer Help"),
                      command(110, "Regression Analyzer Help"),
                      command(111, "Conjunction Analyzer Help"),
                      command(112, "'OVERDUE' Chart Help"), command(113, "Frequency Chart Help"),
                      command(114, "'Patterns' Help"), command(117, "Skipping Habit Table Help"),
                      command(116, "Archives and Trend Graph Help"),
                      command(115, "Enter New or Change Old Data Help"),
                      command(118, "Random Generator Help")}),
       })},
      {"menu1", ui::Menu({helpPopup({command(109, "Frequency Analyzer Help")})})},
      {"menu2", ui::Menu({numberToTest(), helpPopup({command(110, "Regression Analyzer Help")})})},
      {"menu3", ui::Menu({helpPopup({command(111, "Conjunction Analyzer Help")})})},
      {"menu4", ui::Menu({helpPopup({command(112, "'OVERDUE Chart Help")})})},
      {"menu5", ui::Menu(goBackGoForwardAnd(
                    helpPopup({command(1131, "Frequency Chart - Select Date Help")})))},
      {"menu6", ui::Menu({helpPopup({command(114, "Patterns Help")})})},
      {"menu7", ui::Menu({helpPopup({command(1151, "Entering New or Changing Old Data Help")})})},
      {"menu8", ui::Menu(goBackGoForwardAnd(
                    helpPopup({command(1161, "Archives and Trend Graph - Select Date Help")})))},
      {"menu9",
       ui::Menu({numberToTest(),
                 popup("Draws to Test",
                       {command(101, "Past 208 Draws"), command(102, "Past 104 Draws"),
                        command(103, "Past   52 Draws"), command(104, "Past   24 Draws"),
                        command(105, "Past   12 Draws"), command(106, "Since September 2, 1995")}),
                 helpPopup({command(117, "Skipping Habit Table Help")})})},
      {"menu0", ui::Menu({helpPopup({command(118, "Random Number Generator Help")})})},
      {"menu_1", ui::Menu({helpPopup({command(1132, "Frequency Chart Help")})})},
      {"menu_2", ui::Menu({numberToTest(), helpPopup({command(1162, "Trend Graph Help")})})},
      {"menu_3", ui::Menu({helpPopup({command(1152, "Enter New or Change Old Data Help")})})},
  }};
  return menus;
}

}  // namespace

std::optional<ui::Menu> loadMenu(std::string_view name) {
  for (const NamedMenu& entry : allMenus())
    if (sameResourceName(entry.name, name))
      return entry.menu;
  return std::nullopt;
}

}  // namespace resources
