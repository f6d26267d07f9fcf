#include "wheels/wheel_from_parts.h"

#include <algorithm>

namespace wheels {
namespace {

// The parts of a split differ by at most this many points: the best splits measured are near
// even (over 29 and 30 numbers 17 + 12 and 17 + 13, where C(17, 5, 3) = 68 is unusually small).
constexpr int MostUneven = 5;
// The most work of one part's covering (which ends sooner at its best known size): about a
// second of one thread.
constexpr std::int64_t PartWork = 20'000'000;

int partsOf(const Guarantee& guarantee) {
  return (guarantee.drawn - 1) / (guarantee.match - 1);
}

// Calls f(sizes) for each split of `points` into `parts` sizes of MinPoints or more, in
// decreasing order, that differ by MostUneven at most.
template <typename F>
void forEachSplit(int points, int parts, F&& f) {
  std::vector<int> sizes;
  const auto split = [&](auto&& self, int left, int partsLeft, int largest) -> void {
    if (partsLeft == 0) {
      if (left == 0 && sizes.front() - sizes.back() <= MostUneven)
        f(sizes);
      return;
    }
    for (int size = std::min(largest, left); size >= MinPoints; --size) {
      sizes.push_back(size);
      self(self, left - size, partsLeft - 1, size);
      sizes.pop_back();
    }
  };
  split(split, points, parts, points);
}

}  // namespace

bool WheelFromParts::applies(const WheelProblem& problem) {
  if (problem.restricted() || problem.guarantee.match < 2 ||
      problem.guarantee.match == problem.guarantee.drawn)
    return false;
  return partsOf(problem.guarantee) >= 2 &&
         problem.points >= partsOf(problem.guarantee) * MinPoints;
}

WheelFromParts::WheelFromParts(const WheelProblem& problem, std::uint64_t seed)
    : problem_(problem),
      parts_(partsOf(problem.guarantee)),
      coverings_(problem.guarantee.match, seed, PartWork) {
  forEachSplit(problem.points, parts_, [&](const std::vector<int>& split) {
    sizes_.insert(sizes_.end(), split.begin(), split.end());
  });
  std::sort(sizes_.begin(), sizes_.end());
  sizes_.erase(std::unique(sizes_.begin(), sizes_.end()), sizes_.end());
}

void WheelFromParts::run(std::int64_t work) {
  while (work > 0 && !finished()) {
    work -= coverings_.search(sizes_[next_], work);
    if (coverings_.has(sizes_[next_]) && ++next_ == sizes_.size())
      assemble();
  }
}

void WheelFromParts::assemble() {
  std::size_t fewest = 0;
  std::vector<int> best;
  forEachSplit(problem_.points, parts_, [&](const std::vector<int>& split) {
    std::size_t tickets = 0;
    for (int size : split)
      tickets += coverings_.of(size).size();
    if (best.empty() || tickets < fewest) {
      fewest = tickets;
      best = split;
    }
  });
  wheel_ = coverings_.sideBySide(best);
}

}  // namespace wheels
