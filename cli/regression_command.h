#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `regression`: the Regression Analyzer's figures, texts and lines for one number.
void registerRegressionCommand(CLI::App& app, const CliOptions& options);
