// WheelSearch's weighting method (WholeSpaceMethod::Weighting): its step and the bookkeeping
// that lets a step weigh every change towards the chosen set at the cost of a few lookups each.
#include <array>
#include <bit>
#include <vector>

#include "wheels/best_at_random.h"
#include "wheels/wheel_search.h"

namespace wheels {
namespace {

// A number a ticket lost may not come back to it for this many steps, so that the search does
// not undo a step at once (of 1, 3, 5, 10 and 30 steps tried on 20 numbers 3-if-3 and 23
// numbers 3-if-4, 3 did best).
constexpr std::int64_t TabuSteps = 3;

// Whether `set` has exactly `count` points (count >= 1), without counting the rest.
bool holdsExactly(PointSet set, int count) {
  for (int i = 1; i < count; ++i)
    set &= set - 1;
  return set != 0 && (set & (set - 1)) == 0;
}

// The place of `point` among the points of `ticket`, 0..4.
std::size_t placeIn(PointSet ticket, int point) {
  return static_cast<std::size_t>(sizeOf(ticket & ((PointSet{1} << point) - 1)));
}

}  // namespace

void WheelSearch::noteCover(int drawnSet, int index, bool covering) {
  // Called before the count changes. A set whose count passes between 1 and 2 changes what its
  // one ticket would lose.
  const auto s = static_cast<std::size_t>(drawnSet);
  const bool needed = targets_.neededRank(drawnSet);
  if (covering) {
    if (coverCount_[s] == 1 && needed)
      addLoss(coverers_[s], drawnSet, -1);
    coverers_[s] ^= index;
    return;
  }
  coverers_[s] ^= index;
  if (coverCount_[s] == 2 && needed)
    addLoss(coverers_[s], drawnSet, 1);
}

void WheelSearch::addLoss(int index, int drawnSet, std::int64_t sign) {
  const auto i = static_cast<std::size_t>(index);
  const PointSet ticket = tickets_[i];
  const PointSet set = setPoints_[static_cast<std::size_t>(drawnSet)];
  const PointSet held = set & ticket;
  if (sizeOf(held) != match_)
    return;  // it holds more: no one point's leaving uncovers it
  const std::int64_t weight = sign * weight_[static_cast<std::size_t>(drawnSet)];
  for (PointSet rest = held; rest != 0; rest &= rest - 1)
    lossByPlace_[i][placeIn(ticket, std::countr_zero(rest))] += weight;
}

std::int64_t WheelSearch::keptWhenJoining(int index, int out, int in) {
  // Of the sets the ticket alone covers with `out` and match - 1 of its other points, those
  // that hold `in` stay covered when `in` takes the place of `out` (none where drawn = match).
  std::int64_t kept = 0;
  if (drawn_ == match_)
    return kept;
  const PointSet ticket = tickets_[static_cast<std::size_t>(index)];
  const PointSet outBit = PointSet{1} << out;
  const PointSet both = outBit | (PointSet{1} << in);
  const auto keep = [&](PointSet set) {
    const int rank = rankOf(set);
    ++work_;
    if (coverCount_[static_cast<std::size_t>(rank)] == 1 && targets_.neededRank(rank))
      kept += weight_[static_cast<std::size_t>(rank)];
  };
  // The ticket's parts of match - 1 points without `out`, as the ticket keeps them.
  const TicketParts& parts = ticketParts_[static_cast<std::size_t>(index)];
  for (int k = 0; k < parts.count; ++k) {
    const PointSet part = parts.points[static_cast<std::size_t>(k)];
    if ((part & outBit) != 0)
      continue;
    if (drawn_ == match_ + 1)
      keep(part | both);
    else
      forEachSubset(all_ & ~(ticket | both), drawn_ - match_ - 1,
                    [&](PointSet rest) { keep(part | rest | both); });
  }
  return kept;
}

void WheelSearch::recountLoss(int index) {
  const auto i = static_cast<std::size_t>(index);
  if (lossByPlace_.size() <= i) {
    lossByPlace_.resize(i + 1);
    lastOut_.resize(i + 1, -1);
    tabuUntil_.resize(i + 1, 0);
  }
  lossByPlace_[i].fill(0);
  forEachCoveredSet(tickets_[i], all_, problem_.guarantee, [&](PointSet set) {
    const int rank = rankOf(set);
    if (coverCount_[static_cast<std::size_t>(rank)] == 1 && targets_.neededRank(rank))
      addLoss(index, rank, 1);
  });
}

void WheelSearch::moveLoss(int from, int to) {
  const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
  forEachCoveredSet(tickets_[t], all_, problem_.guarantee, [&](PointSet set) {
    coverers_[static_cast<std::size_t>(rankOf(set))] ^= from ^ to;
  });
  lossByPlace_[t] = lossByPlace_[f];
  lastOut_[t] = lastOut_[f];
  tabuUntil_[t] = tabuUntil_[f];
}

bool WheelSearch::weightingTablesAgreeWithARecount() const {
  std::vector<std::array<std::int64_t, TicketSize>> loss(tickets_.size());
  for (std::size_t set = 0; set < setPoints_.size(); ++set) {
    std::int32_t coverers = 0;
    for (std::size_t t = 0; t < tickets_.size(); ++t)
      if (covers(tickets_[t], setPoints_[set], match_))
        coverers ^= static_cast<std::int32_t>(t);
    if (coverers != coverers_[set])
      return false;
    if (coverCount_[set] != 1 || !targets_.neededRank(static_cast<int>(set)))
      continue;
    const PointSet held = setPoints_[set] & tickets_[static_cast<std::size_t>(coverers)];
    if (sizeOf(held) != match_)
      continue;
    for (PointSet rest = held; rest != 0; rest &= rest - 1)
      loss[static_cast<std::size_t>(coverers)][placeIn(tickets_[static_cast<std::size_t>(coverers)],
                                                       std::countr_zero(rest))] += weight_[set];
  }
  for (std::size_t t = 0; t < tickets_.size(); ++t)
    if (loss[t] != lossByPlace_[t])
      return false;
  return true;
}

void WheelSearch::weighUncovered() {
  for (std::int32_t set : uncovered_.members())
    ++weight_[static_cast<std::size_t>(set)];
  work_ += static_cast<std::int64_t>(uncovered_.size());
}

// The sets of match points: the ticket's parts without `out` joined by the one `in`.
void WheelSearch::addJoinedGains(int index, PointSet outs, PointSet ins, ChangeGains& gain) {
  const auto points = static_cast<std::size_t>(problem_.points);
  const TicketParts& parts = ticketParts_[static_cast<std::size_t>(index)];
  const auto in = static_cast<std::size_t>(std::countr_zero(ins));
  int o = 0;
  for (PointSet rest = outs; rest != 0; rest &= rest - 1, ++o)
    for (int k = 0; k < parts.count; ++k) {
      if ((parts.points[static_cast<std::size_t>(k)] & rest & -rest) != 0)
        continue;
      const int set =
          joined_[static_cast<std::size_t>(parts.rank[static_cast<std::size_t>(k)]) * points + in];
      ++work_;
      if (coverCount_[static_cast<std::size_t>(set)] == 0 && targets_.neededRank(set))
        gain[static_cast<std::size_t>(o)][0] += weight_[static_cast<std::size_t>(set)];
    }
}

// Else the uncovered sets, few near a wheel: those the ticket holds match - 1 of, with `in` and
// without `out`.
void WheelSearch::addUncoveredGains(PointSet ticket, PointSet outs, PointSet ins,
                                    ChangeGains& gain) {
  for (std::int32_t set : uncovered_.members()) {
    ++work_;
    const PointSet members = setPoints_[static_cast<std::size_t>(set)];
    if (!holdsExactly(members & ticket, match_ - 1))
      continue;
    int o = 0;
    for (PointSet out = outs; out != 0; out &= out - 1, ++o) {
      if ((members & out & -out) != 0)
        continue;
      int n = 0;
      for (PointSet in = ins; in != 0; in &= in - 1, ++n)
        if ((members & in & -in) != 0)
          gain[static_cast<std::size_t>(o)][static_cast<std::size_t>(n)] +=
              weight_[static_cast<std::size_t>(set)];
    }
  }
}

// A ticket one number short of the target, and each change of one of its other numbers into one
// of the target's: the weight of the sets it starts covering less that of those it stops.
void WheelSearch::weighTicket(int index, PointSet target, WeighedChanges& changes) {
  const auto i = static_cast<std::size_t>(index);
  const PointSet ticket = tickets_[i];
  const PointSet outs = ticket & ~target, ins = target & ~ticket;
  ChangeGains gain{};
  if (!joined_.empty())
    addJoinedGains(index, outs, ins, gain);
  else
    addUncoveredGains(ticket, outs, ins, gain);
  int o = 0;
  for (PointSet outRest = outs; outRest != 0; outRest &= outRest - 1, ++o) {
    const int out = std::countr_zero(outRest);
    int n = 0;
    for (PointSet inRest = ins; inRest != 0; inRest &= inRest - 1, ++n) {
      const int in = std::countr_zero(inRest);
      if ((in == lastOut_[i] && steps_ < tabuUntil_[i]) || !allowedChange(index, out, in))
        continue;
      const std::int64_t loss =
          lossByPlace_[i][placeIn(ticket, out)] - keptWhenJoining(index, out, in);
      const std::int64_t score =
          gain[static_cast<std::size_t>(o)][static_cast<std::size_t>(n)] - loss;
      changes.offer(score, Change{index, out, in});
    }
  }
}

void WheelSearch::weightingStep() {
  ++steps_;
  const int targetRank = uncovered_[random_.below(static_cast<std::uint32_t>(uncovered_.size()))];
  const PointSet target = setPoints_[static_cast<std::size_t>(targetRank)];
  WeighedChanges changes(random_);
  forEachPartOfSet(targetRank, [&](int part) {
    ++work_;
    for (std::int32_t index : holders_[static_cast<std::size_t>(part)])
      weighTicket(index, target, changes);
  });
  if (changes.empty()) {
    // No ticket holds match - 1 of the set's points, or none may change.
    const Change towards = changeTowards(target);
    if (!allowedChange(towards.ticket, towards.out, towards.in))
      return;
    changes.offer(0, towards);
  }
  const Change change = changes.chosen();
  apply(change);
  const auto changed = static_cast<std::size_t>(change.ticket);
  lastOut_[changed] = change.out;
  tabuUntil_[changed] = steps_ + TabuSteps;
  if (changes.bestScore() <= 0)
    weighUncovered();
}

}  // namespace wheels
