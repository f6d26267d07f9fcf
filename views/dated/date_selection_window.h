#pragma once

#include <string_view>

#include "app/main_window.h"

namespace views {

// The windows in which a draw is chosen on a calendar before a result window opens: for the
// frequency chart (5), the data entry (7) and the trend graph (8).
class DateSelectionWindow : public app::MainWindow {
 protected:
  DateSelectionWindow(ui::WindowManager& manager, app::MainWindow& opener, app::ViewState variant,
                      std::string_view actionCaption);
};

class FrequencyChartDateWindow : public DateSelectionWindow {
 public:
  FrequencyChartDateWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

class DataEntryDateWindow : public DateSelectionWindow {
 public:
  DataEntryDateWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

class TrendGraphDateWindow : public DateSelectionWindow {
 public:
  TrendGraphDateWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
