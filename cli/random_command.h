#pragma once

#include <CLI/CLI.hpp>

// `random`: the random set made at a time of day, as drawn and as the generator view shows it.
void registerRandomCommand(CLI::App& app);
