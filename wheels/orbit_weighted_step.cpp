// OrbitSearch's weighting method (OrbitStep::Weighting): its step, which weighs every change of
// an orbit of tickets towards the chosen orbit of drawn sets.
#include <algorithm>
#include <bit>
#include <vector>

#include "wheels/best_at_random.h"
#include "wheels/orbit_search.h"

namespace wheels {
namespace {

// An orbit of tickets may not go back to the orbit it left for this many steps, so that the
// search does not undo a step at once (as in the whole space).
constexpr std::int64_t TabuSteps = 3;

}  // namespace

PointSet OrbitSearch::orbitKey(PointSet ticket) const {
  PointSet least = ticket;
  for (int g = 1; g < group_.order(); ++g)
    least = std::min(least, group_.image(ticket, g));
  return least;
}

std::int64_t OrbitSearch::uncoveredWeightWith(PointSet changed, int length) {
  change(changed, length);
  const std::int64_t weight = uncoveredWeight_;
  change(changed, -length);
  return weight;
}

void OrbitSearch::replaceOrbit(int orbit, PointSet changed) {
  const auto o = static_cast<std::size_t>(orbit);
  change(representatives_[o], -orbitLength_[o]);
  change(changed, orbitLength_[o]);
  representatives_[o] = changed;
  expandOrbit(orbit);
}

void OrbitSearch::weighUncovered() {
  for (std::int32_t orbit : uncovered_.members()) {
    const auto o = static_cast<std::size_t>(orbit);
    ++weight_[o];
    uncoveredWeight_ += drawnOrbits_.size[o];
  }
  work_ += static_cast<std::int64_t>(uncovered_.size());
}

void OrbitSearch::weightingStep() {
  ++steps_;
  const PointSet target = randomTarget();
  // The tickets that hold match - 1 of the target's points (each in the list of one part of it,
  // as the target is uncovered), by orbit, so that each orbit leaves the wheel once.
  std::vector<std::int32_t> near;
  forEachSubset(target, problem_.guarantee.match - 1, [&](PointSet part) {
    const std::vector<std::int32_t>& list = holders_[static_cast<std::size_t>(rankOf(part))];
    near.insert(near.end(), list.begin(), list.end());
    ++work_;
  });
  std::sort(near.begin(), near.end());
  BestAtRandom<std::int64_t, Change> best(random_);
  for (std::size_t i = 0; i < near.size();) {
    const int orbit = orbitOfTicket_[static_cast<std::size_t>(near[i])];
    const auto o = static_cast<std::size_t>(orbit);
    const int length = orbitLength_[o];
    const std::int64_t before = uncoveredWeight_;
    change(representatives_[o], -length);
    for (; i < near.size() && orbitOfTicket_[static_cast<std::size_t>(near[i])] == orbit; ++i) {
      const PointSet ticket = tickets_[static_cast<std::size_t>(near[i])];
      for (PointSet outs = ticket & ~target; outs != 0; outs &= outs - 1)
        for (PointSet ins = target & ~ticket; ins != 0; ins &= ins - 1) {
          const PointSet changed = (ticket & ~(outs & -outs)) | (ins & -ins);
          if (orbitSize(changed) != length ||
              (steps_ < tabuUntil_[o] && orbitKey(changed) == leftOrbit_[o]))
            continue;
          const std::int64_t score = before - uncoveredWeightWith(changed, length);
          best.offer(score, Change{orbit, changed});
        }
    }
    change(representatives_[o], length);
  }
  if (best.empty()) {
    // No ticket holds match - 1 of the target's points, or none may change: a change of one
    // that holds most of them, as the annealing makes it.
    const Change change = randomChangeTowards(target);
    if (orbitSize(change.changed) != orbitLength_[static_cast<std::size_t>(change.orbit)])
      return;
    best.offer(0, change);
  }
  const Change made = best.chosen();
  const auto o = static_cast<std::size_t>(made.orbit);
  leftOrbit_[o] = orbitKey(representatives_[o]);
  tabuUntil_[o] = steps_ + TabuSteps;
  replaceOrbit(made.orbit, made.changed);
  keepIfClosest();
  if (best.bestScore() <= 0)
    weighUncovered();
}

}  // namespace wheels
