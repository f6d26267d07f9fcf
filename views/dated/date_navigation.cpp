#include "views/dated/date_navigation.h"

#include "history/draw_calendar.h"
#include "history/span_tables.h"

namespace views {

namespace {

using history::NewDrawRow;
using history::RecentRows;

// The step of "Go Back" / "Go Forward" item 301..304 / 401..404.
int itemStep(int id) {
  constexpr int steps[] = {100, 200, 500, 1000};
  return steps[id % 100 - 1];
}

// Variants 5 and 8: the archive index alone.
int navigateIndex(int id, int index, int drawCount) {
  const int last = drawCount - 1;
  switch (id) {
    case 1021:
      return index > 0 ? index - 1 : index;
    case 1022:
      return index < last ? index + 1 : index;
    case 1023:
      return index > 7 ? index - 8 : 0;
    case 1024:
      return index < drawCount - 8 ? index + 8 : last;
    case 1025:
      return 0;
    case 1026:
      return last;
    default:
      break;
  }
  const int step = itemStep(id);
  if (id < 400)
    return index >= step ? index - step : 0;
  return index < drawCount - step ? index + step : last;
}

// Variant 7: the recent-table row, up to lastRow; the index follows it.
int navigateRow(int id, int row, int lastRow) {
  switch (id) {
    case 1021:
      return row > 1 ? row - 1 : row;
    case 1022:
      return row < lastRow ? row + 1 : row;
    case 1023:
      return row > 8 ? row - 8 : 1;
    case 1024:
      return row < lastRow - 7 ? row + 8 : lastRow;
    case 1026:
      return RecentRows;
    default:
      return row;
  }
}

}  // namespace

DateSelection navigate(app::ViewState variant, int id, DateSelection from, int drawCount) {
  if (!isNavigationButton(id) && !isNavigationItem(id))
    return from;
  if (variant == app::ViewState::DataEntryDate) {
    if (id == 1025 || isNavigationItem(id))
      return from;
    // A history that has reached the last draw the calendar can date has no slot for another.
    const int lastRow = drawCount <= history::LastServedIndex ? NewDrawRow : RecentRows;
    const int row = navigateRow(id, from.entryRow, lastRow);
    return {static_cast<std::int16_t>(row + drawCount - NewDrawRow),
            static_cast<std::int16_t>(row)};
  }
  return {static_cast<std::int16_t>(navigateIndex(id, from.selectedDraw, drawCount)),
          from.entryRow};
}

}  // namespace views
