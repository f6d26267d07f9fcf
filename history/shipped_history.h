#pragma once

#include "history/draw_history.h"

namespace history {

// The history compiled into the program: 222 draws, from Saturday September 2, 1995 to
// Wednesday February 26, 1997.
DrawHistory shippedHistory();

}  // namespace history
