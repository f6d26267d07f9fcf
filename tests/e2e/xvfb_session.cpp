#include "tests/e2e/xvfb_session.h"

#include <filesystem>
#include <thread>

namespace e2e {
namespace {

constexpr int FirstDisplay = 90;
constexpr int LastDisplay = 140;
constexpr auto StartTimeout = std::chrono::seconds(10);

bool displayInUse(int number) {
  const std::string n = std::to_string(number);
  return std::filesystem::exists("/tmp/.X11-unix/X" + n) ||
         std::filesystem::exists("/tmp/.X" + n + "-lock");
}

// Waits until the server's socket appears; false when the server ends first (another one took
// the display meanwhile) or takes too long.
bool waitForSocket(ChildProcess& server, int number) {
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!server.running())
      return false;
    if (std::filesystem::exists(socket))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

XvfbSession::XvfbSession() {
  if (!programAvailable("Xvfb"))
    return;
  for (int number = FirstDisplay; number <= LastDisplay; ++number) {
    if (displayInUse(number))
      continue;
    const std::string display = ":" + std::to_string(number);
    ChildProcess::Options options;
    options.silenceStderr = true;
    auto server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", display, "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        options);
    if (!server->started())
      return;
    if (waitForSocket(*server, number)) {
      server_ = std::move(server);
      display_ = display;
      return;
    }
    server->stop();
  }
}

XvfbSession::~XvfbSession() {
  if (server_)
    server_->stop();
}

bool XvfbSession::toolsAvailable() {
  return programAvailable("Xvfb") && programAvailable("xdotool") && programAvailable("xwd");
}

}  // namespace e2e
