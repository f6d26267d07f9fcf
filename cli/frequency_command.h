#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `frequency`: the Frequency Analyzer's figures for one span.
void registerFrequencyCommand(CLI::App& app, const CliOptions& options);
