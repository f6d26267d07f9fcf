#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "wheels/point_sets.h"
#include "wheels/wheel_search.h"

namespace wheels {

// The coverings of every set of `match` points of a part (covering designs C(size, 5, match)),
// one for each part size, that the constructions from parts put side by side. Each size is
// searched once, by WheelSearch for a fixed amount of work or until its published record (or
// lower bound), its seed following from the size, so that the coverings are a function of the
// seed.
class PartCoverings {
 public:
  PartCoverings(int match, std::uint64_t seed, std::int64_t mostWork);

  // Works on the covering of `size` points for at most `work` units; gives the work used, none
  // once has(size).
  std::int64_t search(int size, std::int64_t work);
  bool has(int size) const { return found_.count(size) > 0; }
  // The covering of `size` points (points 0..size-1), once has(size).
  const std::vector<PointSet>& of(int size) const { return found_.at(size); }
  // The coverings of the sizes side by side: the first part on the first points, the next on the
  // points after it, and so on.
  std::vector<PointSet> sideBySide(const std::vector<int>& sizes) const;

 private:
  int match_;
  std::uint64_t seed_;
  std::int64_t mostWork_;
  // The size under way, its search and the work it has had.
  int size_ = 0;
  std::unique_ptr<WheelSearch> search_;
  std::int64_t searchWork_ = 0;
  std::map<int, std::vector<PointSet>> found_;
};

}  // namespace wheels
