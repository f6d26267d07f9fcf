#include "history/shipped_history.h"

namespace history {

namespace {
// One draw a line, in the order drawn; written by tools/generate_history.
constexpr Draw ShippedDraws[] = {
#include "history/shipped_draws.inc"
};
}  // namespace

DrawHistory shippedHistory() {
  return DrawHistory::fromArchive(ShippedDraws);
}

}  // namespace history
