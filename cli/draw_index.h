#pragma once

#include <string_view>

#include "history/draw_history.h"

// The archive index given to `option`, when it names a draw of the history that the calendar
// can date; otherwise a CliError says which indices are allowed.
int checkedDrawIndex(const history::DrawHistory& history, int index, std::string_view option);
