#pragma once

#include <stdexcept>

// Bad input to a command: main prints the message on standard error and exits with code 2.
struct CliError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
