#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wheels/wheel_problem.h"

namespace wheels {

// A wheel built by a construction before a lane searches the whole space, which then goes on
// from it: from smaller wheels on parts of the points (WheelFromParts), from the sets of a
// Turán system (TuranWheel), or from coverings of two parts and the tickets across them
// (TwoPartWheel). Its work is counted as WheelSearch counts it.
class WheelConstruction {
 public:
  virtual ~WheelConstruction() = default;
  virtual void run(std::int64_t work) = 0;
  virtual bool finished() const = 0;
  // The wheel built, once finished(); before, a smaller wheel built so far or none (empty).
  // Every wheel it gives guarantees the match.
  virtual const std::vector<PointSet>& wheel() const = 0;
};

// The construction that serves the problem, or null where none does (keys or a rule, or a
// guarantee none of them builds better than the search).
std::unique_ptr<WheelConstruction> constructionFor(const WheelProblem& problem, std::uint64_t seed);

}  // namespace wheels
