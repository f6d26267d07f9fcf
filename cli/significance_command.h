#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// pick5-cli significance: whether the numbers' frequencies over the recent draws differ from
// chance.
void registerSignificanceCommand(CLI::App& app, const CliOptions& options);
