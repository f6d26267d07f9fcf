#pragma once

#include <string>

#include "platform/host/input_event.h"

// The time of day given as HH:MM:SS.CC, or the current time when text is empty. Throws CliError
// for any other text.
host::TimeOfDay timeOfDayArgument(const std::string& text);

// The span number 1..5 of a span length 208, 104, 52, 24 or 12; 0 for another length.
int drawsToTestOf(int spanLength);
