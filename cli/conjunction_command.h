#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

// `conjunction`: the Conjunction Analyzer's figures for one tested number and span.
void registerConjunctionCommand(CLI::App& app, const CliOptions& options);
