#include "wheels/two_part_wheel.h"

#include <algorithm>

#include "wheels/best_known_wheels.h"

namespace wheels {
namespace {

// Where this was measured better than the search over all wheels (below, that search reaches
// the best known by itself; from 21 numbers Turán's construction does as well, within the noise
// of a run).
constexpr int FewestPoints = 17;
constexpr int MostPoints = 20;
// The splits tried: the larger part from half the points to this many more.
constexpr int MostUneven = 2;

}  // namespace

// About a tenth of a second of one thread each, 3-4 s for the three splits on a machine under
// load. Where more splits or twice the last stage were tried, they left the search over all
// wheels too little of 10 s (20 numbers under load: 68 against 61-62; 24 numbers: 124 against
// 117).
const TwoPartWheel::StageWork TwoPartWheel::Measured{20'000'000, 50'000'000, 80'000'000};

bool TwoPartWheel::applies(const WheelProblem& problem) {
  return !problem.restricted() && problem.guarantee == Guarantee{3, 4} &&
         problem.points >= FewestPoints && problem.points <= MostPoints;
}

TwoPartWheel::TwoPartWheel(const WheelProblem& problem, std::uint64_t seed, const StageWork& work)
    : problem_(problem), seed_(seed), work_(work), coverings_(3, seed, work.covering) {
  const int half = (problem.points + 1) / 2;
  for (int larger = half; larger <= half + MostUneven; ++larger)
    larger_.push_back(larger);
  startStage();
}

void TwoPartWheel::run(std::int64_t work) {
  while (work > 0 && !finished())
    work -= runStage(work);
}

void TwoPartWheel::startStage() {
  search_.reset();
  stageWork_ = 0;
  if (finished())
    return;
  const int larger = larger_[next_];
  const std::uint64_t seed = seed_ + static_cast<std::uint64_t>(larger);
  switch (stage_) {
    case Stage::Coverings:
      // The parts' coverings are searched once a size: splits share them.
      for (int size : {larger, problem_.points - larger})
        if (!coverings_.has(size)) {
          coveringSize_ = size;
          return;
        }
      stage_ = Stage::Crossing;
      startStage();
      return;
    case Stage::Crossing:
      crossing_ = std::make_unique<Crossing>(larger);
      search_ = std::make_unique<WheelSearch>(
          WheelProblem{problem_.points, {3, 4}, 0, nullptr, crossing_.get()}, seed,
          std::vector<PointSet>{}, 0, WholeSpaceMethod::Weighting);
      return;
    case Stage::Together: {
      // The larger part on the first points, the other after it.
      std::vector<PointSet> start = coverings_.sideBySide({larger, problem_.points - larger});
      start.insert(start.end(), crossingTickets_.begin(), crossingTickets_.end());
      search_ =
          std::make_unique<WheelSearch>(problem_, seed, start, 0, WholeSpaceMethod::Weighting);
      return;
    }
  }
}

std::int64_t TwoPartWheel::runStage(std::int64_t work) {
  if (stage_ == Stage::Coverings) {
    const std::int64_t used = coverings_.search(coveringSize_, work);
    if (coverings_.has(coveringSize_))
      startStage();
    return used;
  }
  const bool crossing = stage_ == Stage::Crossing;
  const std::int64_t most = crossing ? work_.crossing : work_.together;
  // The crossing tickets are searched for their work; the search over all wheels ends at the
  // best known.
  const int target = crossing ? 1 : searchTarget(problem_, false);
  const std::int64_t slice = std::min(work, most - stageWork_);
  search_->run(slice, target);
  stageWork_ += slice;
  const bool reached = search_->bestSize() <= target;
  if (stageWork_ < most && !reached)
    return slice;
  if (crossing) {
    crossingTickets_ = search_->best();
    crossing_.reset();
    stage_ = Stage::Together;
  } else {
    if (!best_ || search_->bestSize() < best_->bestSize())
      best_ = std::move(search_);
    stage_ = Stage::Coverings;
    // A split at the best known ends the trials.
    next_ = reached ? larger_.size() : next_ + 1;
  }
  startStage();
  return slice;
}

const std::vector<PointSet>& TwoPartWheel::wheel() const {
  static const std::vector<PointSet> none;
  return best_ ? best_->best() : none;
}

}  // namespace wheels
