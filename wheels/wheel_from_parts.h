#pragma once

#include <cstdint>
#include <vector>

#include "wheels/part_coverings.h"
#include "wheels/wheel_construction.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// A wheel built from smaller ones on disjoint parts of the points. When the points are split
// into p parts with drawn > p (match - 1), every drawn set has `match` of its points in one
// part, so wheels that each cover every set of `match` points of their own part (covering
// designs C(part, 5, match)) together guarantee the match: L(v, 5, M, T) is at most the sum of
// the parts' covering numbers. For three of five numbers (p = 2) this is the best wheel known
// over 21 to 25 numbers and far smaller than what the search over all wheels finds in its time
// beyond.
//
// The parts are as many as the guarantee allows, their sizes within a few points of each other;
// each size's covering is searched once (WheelSearch, a fixed amount of work, or until its lower
// bound), and the split whose coverings add up to the fewest tickets is the wheel. The work is
// counted as WheelSearch counts it, so the outcome is a function of the seed.
class WheelFromParts final : public WheelConstruction {
 public:
  WheelFromParts(const WheelProblem& problem, std::uint64_t seed);

  // Whether the problem's guarantee can be split into two parts or more of MinPoints or more
  // each (never with keys or a rule).
  static bool applies(const WheelProblem& problem);

  // Searches the parts' coverings for about `work` units.
  void run(std::int64_t work) override;
  bool finished() const override { return next_ == sizes_.size(); }
  // The wheel of the best split, once finished(); empty before.
  const std::vector<PointSet>& wheel() const override { return wheel_; }

 private:
  void assemble();

  WheelProblem problem_;
  int parts_;
  // The part sizes to search, smallest first, and the one under way.
  std::vector<int> sizes_;
  std::size_t next_ = 0;
  PartCoverings coverings_;
  std::vector<PointSet> wheel_;
};

}  // namespace wheels
