#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `overdue`: the 'OVERDUE' ratings and the chart's bars.
void registerOverdueCommand(CLI::App& app, const CliOptions& options);
