#include "platform/host/local_time.h"

namespace host {

TimeOfDay localTimeOfDay(const timespec& instant) {
  std::tm local{};
  const std::time_t seconds = instant.tv_sec;
  if (::localtime_r(&seconds, &local) == nullptr)
    return {};
  // A leap second shows as 60; the program's clock keeps to 0..59.
  return {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
          static_cast<int>(instant.tv_nsec / 10'000'000)};
}

TimeOfDay localTimeOfDayNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return localTimeOfDay(now);
}

}  // namespace host
