#include "cli/draw_index.h"

#include <algorithm>
#include <string>

#include "cli/cli_error.h"
#include "cli/decimal_argument.h"
#include "history/draw_calendar.h"

int drawIndexArgument(const history::DrawHistory& history, std::string_view option,
                      const std::string& text) {
  const int index = decimalArgument(std::string(option), text);
  const int last = std::min(history.drawCount() - 1, history::LastServedIndex);
  if (index < 0 || index > last)
    throw CliError(std::string(option) + " " + std::to_string(index) +
                   ": the draws are indexed 0.." + std::to_string(last) +
                   (index > history::LastServedIndex
                        ? " (the calendar dates no draw after index " +
                              std::to_string(history::LastServedIndex) + ")"
                        : ""));
  return index;
}
