#include "views/dated/data_entry.h"

#include <algorithm>

#include "app/view_painting.h"

namespace views {

namespace {

int columnOf(int number) {
  return (number - 1) / 7;
}
int rowOf(int number) {
  return (number - 1) % 7;
}

}  // namespace

std::optional<int> numberAtClick(int x, int y) {
  // Truncation toward zero: a point left of or above the grid still lands in column or row 0.
  const int col = static_cast<int>((x - 74) / 41.0);
  const int row = static_cast<int>((y - 140) / 39.0);
  if (col < 0 || col > 4 || row < 0 || row > 6 || 7 * col + row >= history::HighestNumber)
    return std::nullopt;
  return 7 * col + row + 1;
}

bool toggleEntryNumber(EntryNumbers& entry, int number) {
  const auto chosen = std::find(entry.begin(), entry.end(), number);
  const bool deselected = chosen != entry.end();
  if (deselected) {
    *chosen = 0;
  } else if (const auto empty = std::find(entry.begin(), entry.end(), 0); empty != entry.end()) {
    *empty = static_cast<std::uint8_t>(number);
  }
  std::sort(entry.begin(), entry.end());
  return deselected;
}

bool entryInvalid(const EntryNumbers& entry) {
  return std::find(entry.begin(), entry.end(), 0) != entry.end();
}

std::string entrySlotText(int number) {
  return app::rightAligned(number, 3) + " ";
}

GridFrame entryCellFrame(int number) {
  const int c = columnOf(number), r = rowOf(number);
  return {41 * c + 74, 39 * r + 141, 41 * c + 111, 39 * r + 176};
}

GridFrame entrySelectionFrame(int number) {
  const int c = columnOf(number), r = rowOf(number);
  return {41 * c + 80, 39 * r + 146, 41 * c + 106, 39 * r + 172};
}

}  // namespace views
