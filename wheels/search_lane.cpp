#include "wheels/search_lane.h"

#include "platform/base/verify.h"
#include "wheels/orbit_backtracking.h"
#include "wheels/orbit_search.h"

namespace wheels {
namespace {

std::unique_ptr<InvariantSearch> invariantSearch(const WheelProblem& problem,
                                                 const PrescribedGroup& prescribed, int tickets,
                                                 std::uint64_t seed) {
  // One case a method, and no default: a method added to InvariantMethod without its case here
  // does not compile (-Wswitch, an error with the project's warnings).
  const PermutationGroup group(prescribed.generators);
  switch (prescribed.method) {
    case InvariantMethod::Annealing:
      return std::make_unique<OrbitSearch>(problem, group, tickets, seed, OrbitStep::Annealing);
    case InvariantMethod::Weighting:
      return std::make_unique<OrbitSearch>(problem, group, tickets, seed, OrbitStep::Weighting);
    case InvariantMethod::Backtracking:
      return std::make_unique<OrbitBacktracking>(problem, group, tickets, seed);
  }
  VERIFY(false);
  return nullptr;
}

// Measured on 2 to 5 of 12 to 30 numbers (10 s a design, one thread): where a ticket must hold
// fewer of the drawn numbers than are drawn (T < M), a change moves many sets at once and the
// weighting, which weighs every change towards a set, finds smaller wheels than the annealing
// (3-if-4 of 23 numbers 112 against 116, of 26 numbers 171 against 177; 4-if-5 of 13 numbers 48
// against 53, of 20 numbers 443 against 455) and none larger; where T = M the annealing, many
// times faster a step, does better (3-if-3 of 20 numbers 139 against 142, of 22 numbers 186
// against 189).
WholeSpaceMethod wholeSpaceMethodFor(const WheelProblem& problem) {
  return problem.guarantee.match < problem.guarantee.drawn ? WholeSpaceMethod::Weighting
                                                           : WholeSpaceMethod::Annealing;
}

}  // namespace

SearchLane::SearchLane(const WheelProblem& problem, std::uint64_t seed,
                       const std::vector<PrescribedGroup>& prescribed, int budget, bool construct)
    : problem_(problem),
      seed_(seed),
      prescribed_(budget == 0 ? prescribed : std::vector<PrescribedGroup>{}),
      search_(std::make_unique<WheelSearch>(problem, seed, std::vector<PointSet>{}, budget,
                                            wholeSpaceMethodFor(problem))) {
  // A construction, where one serves, takes the place of the groups.
  if (construct && budget == 0)
    construction_ = constructionFor(problem, seed);
  if (construction_)
    prescribed_.clear();
  startGroup();
}

void SearchLane::startGroup() {
  if (group_ >= prescribed_.size())
    return;
  const PrescribedGroup& prescribed = prescribed_[group_];
  // Without a size of its own, the search in the orbits starts from as many tickets as the
  // greedy wheel holds, which covers: the orbits then shrink from a covering.
  const int tickets = prescribed.startTickets > 0 ? prescribed.startTickets : search_->bestSize();
  // Each method's searches are numbered on their own, so that groups of one method added to the
  // list change none of the other's searches.
  std::uint64_t number = 0;
  for (std::size_t g = 0; g < group_; ++g)
    number += prescribed_[g].method == prescribed.method;
  orbits_ = invariantSearch(problem_, prescribed, tickets, seed_ + number);
  orbitWork_ = 0;
}

void SearchLane::run(std::int64_t work, int target) {
  if (construction_) {
    construction_->run(work);
    if (construction_->finished()) {
      search_ = std::make_unique<WheelSearch>(problem_, seed_, construction_->wheel(), 0,
                                              wholeSpaceMethodFor(problem_));
      construction_.reset();
    }
    return;
  }
  if (!orbits_) {
    search_->run(work, target);
    return;
  }
  orbits_->run(work);
  orbitWork_ += work;
  if (orbitWork_ >= prescribed_[group_].orbitWork || orbits_->finished())
    leaveTheGroup();
}

void SearchLane::offerStart(const std::vector<PointSet>& tickets) {
  if (tickets.empty())
    return;
  auto start =
      std::make_unique<WheelSearch>(problem_, seed_, tickets, 0, wholeSpaceMethodFor(problem_));
  if (!bestStart_ || start->bestSize() < bestStart_->bestSize())
    bestStart_ = std::move(start);
}

void SearchLane::leaveTheGroup() {
  // The search in the whole space begins from the smallest of what the groups offer: each
  // group's smallest invariant wheel, and the wheel of the size below that came closest to
  // covering, completed with greedy tickets for the sets it misses (often smaller still).
  const std::vector<PointSet>& found = orbits_->best();
  if (!found.empty() && (bestInvariant_.empty() || found.size() < bestInvariant_.size()))
    bestInvariant_ = found;
  offerStart(found);
  if (orbits_->closest() != found)
    offerStart(orbits_->closest());
  orbits_.reset();
  ++group_;
  startGroup();
  if (!orbits_)
    leaveTheOrbits();
}

void SearchLane::leaveTheOrbits() {
  if (bestStart_)
    search_ = std::move(bestStart_);
}

int SearchLane::bestSize() const {
  return static_cast<int>(best().size());
}

std::int64_t SearchLane::bestUncovered() const {
  return search_->bestUncovered();
}

const std::vector<PointSet>& SearchLane::best() const {
  const std::vector<PointSet>* best = &search_->best();
  // A construction under way may hold a smaller wheel than the greedy one already.
  if (construction_ && !construction_->wheel().empty() &&
      construction_->wheel().size() < best->size())
    best = &construction_->wheel();
  if (!bestInvariant_.empty() && bestInvariant_.size() < best->size())
    best = &bestInvariant_;
  if (orbits_ && !orbits_->best().empty() && orbits_->best().size() < best->size())
    best = &orbits_->best();
  return *best;
}

}  // namespace wheels
