#include "platform/ui/menu.h"

namespace ui {
namespace {

// The command item `id` among items and their sub-pop-ups, depth first; works for const and
// non-const menus alike.
template <class Items>
auto findCommand(Items& items, int id) -> decltype(&items.front()) {
  for (auto& item : items) {
    if (item.isPopup()) {
      if (auto* found = findCommand(item.items, id))
        return found;
    } else if (item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

const MenuItem* Menu::find(int id) const {
  return findCommand(bar_, id);
}

bool Menu::setGrayed(int id, bool grayed) {
  MenuItem* item = findCommand(bar_, id);
  if (!item)
    return false;
  item->grayed = grayed;
  return true;
}

bool Menu::isGrayed(int id) const {
  const MenuItem* item = find(id);
  return item && item->grayed;
}

}  // namespace ui
