#pragma once

#include <memory>
#include <string>

#include "tests/e2e/child_process.h"

namespace e2e {

// A private X server for one test: Xvfb on a free display of its own choosing, 800 x 600 x 24,
// no TCP. Stopped on destruction. A test checks ok() and skips when no server could start.
class XvfbSession {
 public:
  XvfbSession();
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  bool ok() const { return server_ != nullptr; }
  // ":N"
  const std::string& display() const { return display_; }
  // DISPLAY set to this server, for the programs a test starts.
  Environment environment() const { return {{"DISPLAY", display_}}; }

  // Whether Xvfb, xdotool and xwd are installed.
  static bool toolsAvailable();

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

}  // namespace e2e
