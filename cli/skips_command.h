#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `skips`: the Skipping Habit Table's gap counts for one number and span.
void registerSkipsCommand(CLI::App& app, const CliOptions& options);
