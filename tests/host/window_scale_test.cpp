#include "platform/host/window_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(WindowScale, ParsesOnlyWholeNumbersInRange) {
  struct Case {
    const char* setting;
    std::optional<int> scale;
  };
  const std::vector<Case> cases = {
      {"1", 1},
      {"3", 3},
      {"16", 16},
      {"01", 1},
      {"0", std::nullopt},
      {"17", std::nullopt},
      {"-2", std::nullopt},
      {"2x", std::nullopt},
      {"", std::nullopt},
      {" 2", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(parseScaleSetting(c.setting), c.scale);
  }
}

TEST(WindowScale, FitsTheLargestWholeScaleIntoTheUsableArea) {
  struct Case {
    int width;
    int height;
    int scale;
  };
  const std::vector<Case> cases = {
      {1920, 1040, 2},  // height limits
      {1280, 960, 2},   // exact fit
      {1279, 960, 1},   // one pixel short
      {3840, 2100, 4},  //
      {2560, 5000, 4},  // width limits
      {600, 400, 1},    // smaller than the screen: still 1
      {0, 0, 1},        // no display information
      {100000, 100000, MaxWindowScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(chooseWindowScale(std::nullopt, c.width, c.height), c.scale);
  }
}

TEST(WindowScale, RequestedScaleWinsEvenWhenItDoesNotFit) {
  EXPECT_EQ(chooseWindowScale(3, 800, 600), 3);
  EXPECT_EQ(chooseWindowScale(1, 3840, 2160), 1);
}

}  // namespace
}  // namespace host
