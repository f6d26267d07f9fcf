#pragma once

#include "platform/host/input_event.h"

namespace host {

// The local time of day from the system clock, to the hundredth of a second.
TimeOfDay currentTimeOfDay();

}  // namespace host
