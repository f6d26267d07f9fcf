#include "platform/host/local_time.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/host/scoped_env.h"

namespace host {
namespace {

class LocalTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ::tzset(); }
  void TearDown() override { ::tzset(); }
};

TEST_F(LocalTimeTest, ConvertsToHoursMinutesSecondsAndHundredths) {
  ScopedEnv utc("TZ", "UTC0");
  ::tzset();
  // 2021-03-04 13:14:15.678901234 UTC
  const timespec instant{1614863655, 678'901'234};
  EXPECT_EQ(localTimeOfDay(instant), (TimeOfDay{13, 14, 15, 67}));
  EXPECT_EQ(localTimeOfDay({1614863655, 999'999'999}).hundredths, 99);
  EXPECT_EQ(localTimeOfDay({1614816000, 0}), (TimeOfDay{0, 0, 0, 0}));
}

TEST_F(LocalTimeTest, FollowsTheLocalTimeZone) {
  ScopedEnv zone("TZ", "XYZ-5");  // five hours east of UTC, no daylight saving
  ::tzset();
  EXPECT_EQ(localTimeOfDay({1614863655, 0}), (TimeOfDay{18, 14, 15, 0}));
}

}  // namespace
}  // namespace host
