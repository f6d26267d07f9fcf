#include "tests/e2e/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace e2e {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, RunCommandReportsExitStatus) {
  EXPECT_EQ(runCommand({"true"}), 0);
  EXPECT_EQ(runCommand({"false"}), 1);
  EXPECT_EQ(runCommand({"no-such-program-pick5"}), -1);
  EXPECT_EQ(runCommand({}), -1);
}

TEST(ChildProcess, RunCommandStopsAProgramThatOverrunsItsTimeout) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(runCommand({"sleep", "30"}, {}, 200ms), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(ChildProcess, CaptureOutputPassesArgumentsWithoutAShellAndSetsTheEnvironment) {
  EXPECT_EQ(captureOutput({"printf", "%s|", "a b", "$HOME", "*"}), "a b|$HOME|*|");
  EXPECT_EQ(captureOutput({"printenv", "PICK5_E2E_PROBE"}, {{"PICK5_E2E_PROBE", "42"}}), "42\n");
  EXPECT_FALSE(captureOutput({"false"}).has_value());
}

TEST(ChildProcess, StopEndsARunningChild) {
  ChildProcess child({"sleep", "30"}, {});
  ASSERT_TRUE(child.started());
  EXPECT_TRUE(child.running());
  child.stop();
  EXPECT_FALSE(child.running());
}

double processCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST(ChildProcess, CpuSecondsMatchTheKernelsAccount) {
  volatile unsigned long sink = 0;
  while (processCpuSeconds() < 0.2)
    sink = sink + 1;
  // /proc counts whole clock ticks; allow a few of them.
  EXPECT_NEAR(cpuSecondsOfProcess(::getpid()), processCpuSeconds(), 0.05);
  EXPECT_LT(cpuSecondsOfProcess(999999999), 0.0);
}

}  // namespace
}  // namespace e2e
