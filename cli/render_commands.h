#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `render` and `inspect`: the real program driven headlessly by a series of actions.
void registerRenderCommands(CLI::App& app, const CliOptions& options);
