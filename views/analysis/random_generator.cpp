#include "views/analysis/random_generator.h"

#include <algorithm>

namespace views {

void sortRandomSet(app::RandomSet& set) {
  std::sort(set.begin() + 1, set.end());
}

}  // namespace views
