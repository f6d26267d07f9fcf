#pragma once

#include <string>
#include <vector>

namespace ui {

// One entry of a menu bar or pop-up. An entry with `items` is a pop-up (on the bar) or a nested
// sub-pop-up; any other entry is a command item that sends `id` when chosen.
struct MenuItem {
  int id = 0;
  std::string text;
  std::vector<MenuItem> items;
  bool grayed = false;
  // On the menu bar: this pop-up and every later one stand at the right end of the bar.
  bool rightJustified = false;

  bool isPopup() const { return !items.empty(); }
};

class Menu {
 public:
  Menu() = default;
  explicit Menu(std::vector<MenuItem> bar) : bar_(std::move(bar)) {}

  const std::vector<MenuItem>& bar() const { return bar_; }
  // The command item with this id anywhere in the menu, or nullptr.
  const MenuItem* find(int id) const;
  // Grays or enables the command item `id`; false (and nothing changes) when the menu has none.
  bool setGrayed(int id, bool grayed);
  bool isGrayed(int id) const;

 private:
  std::vector<MenuItem> bar_;
};

}  // namespace ui
