#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `calendar`: the month calendar of a draw's date, cell by cell as the date windows draw it.
void registerCalendarCommand(CLI::App& app, const CliOptions& options);
