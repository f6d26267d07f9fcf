#pragma once

#include <ctime>

#include "platform/host/input_event.h"

namespace host {

// The local time of day at `instant` (a CLOCK_REALTIME reading), to the hundredth.
TimeOfDay localTimeOfDay(const timespec& instant);
// The local time of day now.
TimeOfDay localTimeOfDayNow();

}  // namespace host
