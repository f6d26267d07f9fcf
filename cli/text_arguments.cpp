#include "cli/text_arguments.h"

#include "cli/cli_error.h"
#include "history/span_tables.h"
#include "platform/host/local_time.h"

bool readDigits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  if (count == 0 || at + count > text.size())
    return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9')
      return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

host::TimeOfDay timeOfDayArgument(const std::string& text) {
  if (text.empty())
    return host::localTimeOfDayNow();
  host::TimeOfDay t;
  const bool ok = text.size() == 11 && text[2] == ':' && text[5] == ':' && text[8] == '.' &&
                  readDigits(text, 0, 2, t.hours) && readDigits(text, 3, 2, t.minutes) &&
                  readDigits(text, 6, 2, t.seconds) && readDigits(text, 9, 2, t.hundredths) &&
                  t.hours < 24 && t.minutes < 60 && t.seconds < 60;
  if (!ok)
    throw CliError("--time " + text + ": expected HH:MM:SS.CC");
  return t;
}

int drawsToTestOf(int spanLength) {
  for (int k = 1; k <= 5; ++k)
    if (history::spanLength[static_cast<std::size_t>(k)] == spanLength)
      return k;
  return 0;
}
