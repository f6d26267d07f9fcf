#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// export, add, change, import and date: the commands that read or change the draw history.
void registerHistoryCommands(CLI::App& app, const CliOptions& options);
