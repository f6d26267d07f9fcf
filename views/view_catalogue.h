#pragma once

#include "app/view_catalogue.h"

namespace views {

// The one place that knows every view type: a new view is added here.
const app::ViewCatalogue& viewCatalogue();

}  // namespace views
