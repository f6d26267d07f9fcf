#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `chart`: the frequency chart's figures from the first draw up to a chosen one.
void registerChartCommand(CLI::App& app, const CliOptions& options);
