#include "wheels/part_coverings.h"

#include <algorithm>

#include "wheels/best_known_wheels.h"

namespace wheels {

PartCoverings::PartCoverings(int match, std::uint64_t seed, std::int64_t mostWork)
    : match_(match), seed_(seed), mostWork_(mostWork) {}

std::int64_t PartCoverings::search(int size, std::int64_t work) {
  if (has(size))
    return 0;
  const WheelProblem part{size, {match_, match_}};
  if (!search_ || size_ != size) {
    search_ = std::make_unique<WheelSearch>(part, seed_ + static_cast<std::uint64_t>(size));
    size_ = size;
    searchWork_ = 0;
  }
  const std::int64_t slice = std::min(work, mostWork_ - searchWork_);
  const int target = searchTarget(part, false);
  search_->run(slice, target);
  searchWork_ += slice;
  if (searchWork_ >= mostWork_ || search_->bestSize() <= target) {
    found_[size] = search_->best();
    search_.reset();
  }
  return slice;
}

std::vector<PointSet> PartCoverings::sideBySide(const std::vector<int>& sizes) const {
  std::vector<PointSet> wheel;
  int first = 0;
  for (int size : sizes) {
    for (PointSet ticket : of(size))
      wheel.push_back(ticket << first);
    first += size;
  }
  return wheel;
}

}  // namespace wheels
