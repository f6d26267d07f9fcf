#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `trend`: the trend graph of one number from a chosen draw on.
void registerTrendCommand(CLI::App& app, const CliOptions& options);
