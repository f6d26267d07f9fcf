#include "wheels/wheel_construction.h"

#include "wheels/turan_wheel.h"
#include "wheels/two_part_wheel.h"
#include "wheels/wheel_from_parts.h"

namespace wheels {

std::unique_ptr<WheelConstruction> constructionFor(const WheelProblem& problem,
                                                   std::uint64_t seed) {
  if (WheelFromParts::applies(problem))
    return std::make_unique<WheelFromParts>(problem, seed);
  if (TwoPartWheel::applies(problem))
    return std::make_unique<TwoPartWheel>(problem, seed);
  if (TuranWheel::applies(problem))
    return std::make_unique<TuranWheel>(problem, seed);
  return nullptr;
}

}  // namespace wheels
