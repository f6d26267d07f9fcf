#include "wheels/orbit_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "wheels/best_at_random.h"

namespace wheels {
namespace {

// The temperature, for an increase counted in whole orbits of the group's order: the value that
// did best on the designs the groups are prescribed for (as in WheelSearch, lower stays in one
// valley, higher never settles).
constexpr double Temperature = 0.3;

PointSet pointBit(int point) {
  return PointSet{1} << point;
}

}  // namespace

OrbitSearch::OrbitSearch(const WheelProblem& problem, const PermutationGroup& group, int tickets,
                         std::uint64_t seed, OrbitStep method)
    : problem_(problem),
      group_(group),
      method_(method),
      all_(allPoints(problem.points)),
      random_(seed),
      drawnOrbits_(problem, group),
      weight_(static_cast<std::size_t>(drawnOrbits_.count()), 1) {
  clearWheel();
  buildRandomWheel(tickets);
}

void OrbitSearch::clearWheel() {
  const auto orbits = static_cast<std::size_t>(drawnOrbits_.count());
  coverCount_.assign(orbits, 0);
  uncovered_.fillWithAll(orbits);
  uncoveredSets_ = 0;
  uncoveredWeight_ = 0;
  for (std::size_t i = 0; i < orbits; ++i) {
    uncoveredSets_ += drawnOrbits_.size[i];
    uncoveredWeight_ += weight_[i] * drawnOrbits_.size[i];
  }
  representatives_.clear();
  leftOrbit_.clear();
  tabuUntil_.clear();
  orbitStart_.clear();
  orbitLength_.clear();
  tickets_.clear();
  orbitOfTicket_.clear();
  holders_.assign(static_cast<std::size_t>(binomial(problem_.points, problem_.guarantee.match - 1)),
                  {});
}

int OrbitSearch::orbitSize(PointSet ticket) const {
  int fixedBy = 0;
  for (int g = 0; g < group_.order(); ++g)
    fixedBy += group_.image(ticket, g) == ticket;
  return group_.order() / fixedBy;
}

void OrbitSearch::buildRandomWheel(int tickets) {
  // Whole orbits of the group's order while they fit, then shorter ones (tickets that some
  // element of the group fixes) for what is left, the longest that fit first.
  std::vector<PointSet> shortOrbits;
  if (tickets % group_.order() != 0)
    forEachSubset(all_, TicketSize, [&](PointSet ticket) {
      if (orbitSize(ticket) < group_.order())
        shortOrbits.push_back(ticket);
    });
  int left = tickets;
  while (left > 0) {
    int size = group_.order();
    if (size > left) {
      size = 0;
      for (PointSet ticket : shortOrbits) {
        const int s = orbitSize(ticket);
        if (s <= left)
          size = std::max(size, s);
      }
      if (size == 0)
        break;
    }
    addOrbit(randomTicketWithOrbit(size, shortOrbits));
    left -= size;
  }
}

PointSet OrbitSearch::randomTicketWithOrbit(int size, const std::vector<PointSet>& shortOrbits) {
  if (size == group_.order())
    for (;;) {
      PointSet ticket = 0;
      while (sizeOf(ticket) < TicketSize)
        ticket |=
            pointBit(static_cast<int>(random_.below(static_cast<std::uint32_t>(problem_.points))));
      if (orbitSize(ticket) == size)
        return ticket;
    }
  std::vector<PointSet> ofSize;
  for (PointSet ticket : shortOrbits)
    if (orbitSize(ticket) == size)
      ofSize.push_back(ticket);
  return ofSize[random_.below(static_cast<std::uint32_t>(ofSize.size()))];
}

void OrbitSearch::addOrbit(PointSet representative) {
  const int orbit = static_cast<int>(representatives_.size());
  representatives_.push_back(representative);
  orbitStart_.push_back(static_cast<std::int32_t>(tickets_.size()));
  const int length = orbitSize(representative);
  orbitLength_.push_back(length);
  leftOrbit_.push_back(0);
  tabuUntil_.push_back(0);
  tickets_.resize(tickets_.size() + static_cast<std::size_t>(length), 0);
  orbitOfTicket_.resize(tickets_.size(), orbit);
  expandOrbit(orbit);
  change(representative, length);
}

void OrbitSearch::expandOrbit(int orbit) {
  const std::vector<PointSet> members =
      group_.orbitOf(representatives_[static_cast<std::size_t>(orbit)]);
  int place = orbitStart_[static_cast<std::size_t>(orbit)];
  for (PointSet member : members) {
    if (tickets_[static_cast<std::size_t>(place)] != 0)
      release(place);
    tickets_[static_cast<std::size_t>(place)] = member;
    hold(place++);
  }
}

void OrbitSearch::hold(int place) {
  forEachSubset(
      tickets_[static_cast<std::size_t>(place)], problem_.guarantee.match - 1,
      [&](PointSet part) { holders_[static_cast<std::size_t>(rankOf(part))].push_back(place); });
}

void OrbitSearch::release(int place) {
  forEachSubset(
      tickets_[static_cast<std::size_t>(place)], problem_.guarantee.match - 1, [&](PointSet part) {
        std::vector<std::int32_t>& list = holders_[static_cast<std::size_t>(rankOf(part))];
        *std::find(list.begin(), list.end(), place) = list.back();
        list.pop_back();
      });
}

void OrbitSearch::cover(int drawnOrbit) {
  const auto o = static_cast<std::size_t>(drawnOrbit);
  uncovered_.remove(drawnOrbit);
  uncoveredSets_ -= drawnOrbits_.size[o];
  uncoveredWeight_ -= weight_[o] * drawnOrbits_.size[o];
}

void OrbitSearch::uncover(int drawnOrbit) {
  const auto o = static_cast<std::size_t>(drawnOrbit);
  uncovered_.add(drawnOrbit);
  uncoveredSets_ += drawnOrbits_.size[o];
  uncoveredWeight_ += weight_[o] * drawnOrbits_.size[o];
}

void OrbitSearch::change(PointSet ticket, int amount) {
  // The orbit of `ticket` covers each of its own drawn sets' orbits as many times as it has
  // tickets, counted over the orbit's sets.
  forEachCoveredSet(ticket, all_, problem_.guarantee, [&](PointSet set) {
    const std::int32_t orbit = drawnOrbits_.orbitOfSet[static_cast<std::size_t>(rankOf(set))];
    std::int32_t& count = coverCount_[static_cast<std::size_t>(orbit)];
    const bool was = count > 0;
    count += amount;
    if (!was && count > 0)
      cover(orbit);
    else if (was && count == 0)
      uncover(orbit);
    ++work_;
  });
}

int OrbitSearch::randomPointOf(PointSet set) {
  int skip = static_cast<int>(random_.below(static_cast<std::uint32_t>(sizeOf(set))));
  while (skip-- > 0)
    set &= set - 1;
  return std::countr_zero(set);
}

std::size_t OrbitSearch::ticketTowards(PointSet target) {
  // A ticket that holds match - 1 of the target's points, at random: as the target is uncovered,
  // each such ticket is in the list of one part of it.
  const int match = problem_.guarantee.match;
  std::size_t candidates = 0;
  forEachSubset(target, match - 1, [&](PointSet part) {
    candidates += holders_[static_cast<std::size_t>(rankOf(part))].size();
    ++work_;
  });
  if (candidates > 0) {
    std::size_t pick = random_.below(static_cast<std::uint32_t>(candidates));
    std::size_t chosen = 0;
    bool found = false;
    forEachSubset(target, match - 1, [&](PointSet part) {
      const std::vector<std::int32_t>& list = holders_[static_cast<std::size_t>(rankOf(part))];
      if (!found && pick < list.size()) {
        chosen = static_cast<std::size_t>(list[pick]);
        found = true;
      } else if (!found) {
        pick -= list.size();
      }
    });
    return chosen;
  }
  // Else one of those that hold most of its points.
  BestAtRandom<int, std::size_t> most(random_);
  for (std::size_t i = 0; i < tickets_.size(); ++i)
    most.offer(sizeOf(tickets_[i] & target), i);
  work_ += static_cast<std::int64_t>(tickets_.size());
  return most.chosen();
}

void OrbitSearch::step() {
  // One case a method, and no default: a method added to OrbitStep without its case here does
  // not compile (-Wswitch, an error with the project's warnings).
  switch (method_) {
    case OrbitStep::Annealing:
      annealingStep();
      return;
    case OrbitStep::Weighting:
      weightingStep();
      return;
  }
}

void OrbitSearch::keepIfClosest() {
  if (uncoveredSets_ < closestUncovered_) {
    closestUncovered_ = uncoveredSets_;
    closest_ = tickets_;
  }
}

PointSet OrbitSearch::randomTarget() {
  return drawnOrbits_.firstSet[static_cast<std::size_t>(
      uncovered_[random_.below(static_cast<std::uint32_t>(uncovered_.size()))])];
}

OrbitSearch::Change OrbitSearch::randomChangeTowards(PointSet target) {
  const std::size_t chosen = ticketTowards(target);
  const PointSet ticket = tickets_[chosen];
  const int out = randomPointOf(ticket & ~target);
  const int in = randomPointOf(target & ~ticket);
  return {orbitOfTicket_[chosen], (ticket & ~pointBit(out)) | pointBit(in)};
}

void OrbitSearch::annealingStep() {
  const auto [orbit, changed] = randomChangeTowards(randomTarget());
  const int length = orbitLength_[static_cast<std::size_t>(orbit)];
  if (orbitSize(changed) != length)
    return;
  const PointSet old = representatives_[static_cast<std::size_t>(orbit)];
  const std::int64_t before = uncoveredSets_;
  change(old, -length);
  change(changed, length);
  const double increase = static_cast<double>(uncoveredSets_ - before) / group_.order();
  if (increase <= 0 || random_.unit() < std::exp(-increase / Temperature)) {
    representatives_[static_cast<std::size_t>(orbit)] = changed;
    expandOrbit(orbit);
    keepIfClosest();
  } else {
    change(changed, -length);
    change(old, length);
  }
}

void OrbitSearch::keepWheelAndShrink() {
  if (best_.empty() || tickets_.size() < best_.size())
    best_ = tickets_;
  closestUncovered_ = std::numeric_limits<std::int64_t>::max();
  // Drop the orbit whose loss uncovers the fewest sets, and build the wheel anew without it.
  std::size_t cheapest = 0;
  std::int64_t leastLoss = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < representatives_.size(); ++i) {
    const std::int64_t before = uncoveredSets_;
    change(representatives_[i], -orbitLength_[i]);
    const std::int64_t loss = uncoveredSets_ - before;
    change(representatives_[i], orbitLength_[i]);
    if (loss < leastLoss) {
      leastLoss = loss;
      cheapest = i;
    }
  }
  std::vector<PointSet> kept = representatives_;
  kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(cheapest));
  clearWheel();
  for (PointSet representative : kept)
    addOrbit(representative);
}

bool OrbitSearch::tablesAgreeWithARecount() const {
  std::vector<std::int32_t> count(coverCount_.size(), 0);
  std::size_t tickets = 0;
  for (std::size_t i = 0; i < representatives_.size(); ++i) {
    const std::vector<PointSet> orbit = group_.orbitOf(representatives_[i]);
    const auto start = tickets_.begin() + orbitStart_[i];
    if (static_cast<int>(orbit.size()) != orbitLength_[i] ||
        !std::is_permutation(orbit.begin(), orbit.end(), start, start + orbitLength_[i]))
      return false;
    tickets += orbit.size();
    for (PointSet ticket : orbit)
      forEachCoveredSet(ticket, all_, problem_.guarantee, [&](PointSet set) {
        ++count[static_cast<std::size_t>(
            drawnOrbits_.orbitOfSet[static_cast<std::size_t>(rankOf(set))])];
      });
  }
  if (tickets != tickets_.size() || count != coverCount_)
    return false;
  std::int64_t sets = 0, weight = 0;
  for (std::size_t o = 0; o < count.size(); ++o) {
    const bool listed = std::find(uncovered_.members().begin(), uncovered_.members().end(),
                                  static_cast<std::int32_t>(o)) != uncovered_.members().end();
    if (listed != (count[o] == 0))
      return false;
    if (listed) {
      sets += drawnOrbits_.size[o];
      weight += weight_[o] * drawnOrbits_.size[o];
    }
  }
  if (sets != uncoveredSets_ || weight != uncoveredWeight_)
    return false;
  const int match = problem_.guarantee.match;
  std::size_t held = 0;
  for (std::size_t part = 0; part < holders_.size(); ++part) {
    held += holders_[part].size();
    const PointSet points = setOfRank(static_cast<int>(part), match - 1);
    for (std::int32_t place : holders_[part])
      if ((tickets_[static_cast<std::size_t>(place)] & points) != points)
        return false;
  }
  return held == tickets_.size() * static_cast<std::size_t>(binomial(TicketSize, match - 1));
}

void OrbitSearch::run(std::int64_t work) {
  const std::int64_t end = work_ + work;
  while (work_ < end && !representatives_.empty()) {
    if (uncovered_.empty())
      keepWheelAndShrink();
    else
      step();
  }
}

}  // namespace wheels
