#include "history/draw_calendar.h"

#include <cstdio>
#include <stdexcept>

namespace history {

namespace {

constexpr std::array<std::string_view, 4> FourWeeklyDays{"Friday", "Saturday", "Monday",
                                                         "Wednesday"};
// Day counts of eight and four years: each holds two and one leap days for every span the
// 16-bit day count reaches (it ends before 2100).
constexpr int EightYears = 2922;
constexpr int FourYears = 1461;

}  // namespace

DrawDate dateOfDraw(int index) {
  if (index < 0 || index > LastServedIndex)
    throw std::out_of_range("the calendar dates draw indices 0.." +
                            std::to_string(LastServedIndex) + ", not " + std::to_string(index));
  DrawDate date;
  date.day = scheduleDayCount(index);
  if (index < FirstFourWeeklyIndex) {
    date.weekday = index % 2 == 0 ? "Saturday" : "Wednesday";
    date.month = 9;
    date.year = 1995;
  } else {
    date.weekday = FourWeeklyDays[static_cast<std::size_t>((index - FirstFourWeeklyIndex) % 4)];
    date.month = 7;
    date.year = 1996;
  }
  while (date.day > EightYears) {
    date.day -= EightYears;
    date.year += 8;
  }
  while (date.day > FourYears) {
    date.day -= FourYears;
    date.year += 4;
  }
  while (date.day > monthLength(date.month, date.year)) {
    date.day -= monthLength(date.month, date.year);
    if (++date.month == 13) {
      date.month = 1;
      ++date.year;
    }
  }
  return date;
}

std::string dateText(const DrawDate& date) {
  char day[8];
  std::snprintf(day, sizeof day, "%2d", date.day);
  return date.weekday + " " + std::string(MonthNames[static_cast<std::size_t>(date.month)]) + " " +
         day + ", " + std::to_string(date.year);
}

std::string isoDate(const DrawDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace history
