#pragma once

#include <CLI/CLI.hpp>

// pick5-cli's --version and its manual page (the build writes it with the hidden --man-page
// FILE), which lists every command registered on `app`, those registered after this call too.
void addVersionAndManPage(CLI::App& app);
