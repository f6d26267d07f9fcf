#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Polls `check` until it holds or `timeout` passes: the X server and the programs under test run
// on their own.
template <typename Check>
bool eventually(Check check, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!check()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace e2e
