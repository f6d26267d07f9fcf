#pragma once

#include <string>
#include <string_view>

#include "history/draw_history.h"

// The archive index that `text`, given to `option`, names in decimal digits, when it is a draw of
// the history that the calendar can date; otherwise a CliError says which indices are allowed.
int drawIndexArgument(const history::DrawHistory& history, std::string_view option,
                      const std::string& text);
