#pragma once

#include "history/draw_calendar.h"
#include "platform/gfx/device_context.h"

namespace views {

// The fixed part of the month calendar: the blue grid (a title band with no inner lines, the
// weekday header band, six week rows) and the yellow weekday names.
void DrawCalendarFrame(gfx::DeviceContext& dc);

// The title and every day cell of the date's month, the date's day framed in red. Blank cells
// and the other frames are drawn too, in the background colour, so that a month overwrites the
// one drawn before it in place.
void DrawMonthCalendar(gfx::DeviceContext& dc, const history::DrawDate& date);

}  // namespace views
