#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wheels/part_coverings.h"
#include "wheels/wheel_construction.h"
#include "wheels/wheel_problem.h"
#include "wheels/wheel_search.h"

namespace wheels {

// A wheel for three of four numbers from two parts A and B of the points. A set of four drawn
// numbers has three or four in one part, or two in each. Those with three in a part are covered
// by a covering of the part's triples (C(part, 5, 3), which is small); those with two in each
// need tickets across the parts, and the search covers only them (WheelSearch with those sets as
// its needed sets). The two coverings and the crossing tickets together guarantee the match,
// and the search over all wheels goes on from them for a while, where it sheds the tickets the
// parts no longer need. Over 17 to 20 numbers this reaches the best known or comes within a
// ticket of it in a few seconds (17: 37, 18: 43, 19: 52-53, 20: 61-62), where the search over
// all wheels alone stays 8 to 13 % above (40, 48, 58, 69).
//
// Which split does best varies (17 numbers: 9 + 8, 20 numbers: 11 + 9), so the splits from even
// to two points uneven are tried in turn, each for a fixed amount of work, and the wheel is the
// one the search has brought lowest (the first to reach the best known ends the trials). The work
// is counted as WheelSearch counts it, so the outcome is a function of the seed.
class TwoPartWheel final : public WheelConstruction {
 public:
  // The most work of each stage of a split (see the .cpp for the figures measured).
  struct StageWork {
    std::int64_t covering;  // of a part's covering of triples, which ends at its best known
    std::int64_t crossing;  // of the crossing tickets
    std::int64_t together;  // of the search over all wheels from both, which ends at the best known
  };
  static const StageWork Measured;

  TwoPartWheel(const WheelProblem& problem, std::uint64_t seed, const StageWork& work = Measured);

  static bool applies(const WheelProblem& problem);

  void run(std::int64_t work) override;
  bool finished() const override { return next_ == larger_.size(); }
  // The smallest wheel of the splits tried so far (empty before the first is done).
  const std::vector<PointSet>& wheel() const override;

 private:
  // The drawn sets with two points in the first part (points 0..size-1) and two in the other.
  class Crossing final : public DrawnSetRule {
   public:
    explicit Crossing(int size) : part_((PointSet{1} << size) - 1) {}
    bool needs(PointSet drawnSet) const override { return sizeOf(drawnSet & part_) == 2; }

   private:
    PointSet part_;
  };

  // The stages of one split, in order.
  enum class Stage { Coverings, Crossing, Together };

  std::int64_t runStage(std::int64_t work);
  void startStage();

  WheelProblem problem_;
  std::uint64_t seed_;
  StageWork work_;
  // The sizes of the larger part to try, the split under way, its stage, search and the work
  // that search has had.
  std::vector<int> larger_;
  std::size_t next_ = 0;
  Stage stage_ = Stage::Coverings;
  std::unique_ptr<Crossing> crossing_;
  std::unique_ptr<WheelSearch> search_;
  std::int64_t stageWork_ = 0;
  // The parts' coverings of their triples, and the part whose covering is being searched.
  PartCoverings coverings_;
  int coveringSize_ = 0;
  std::vector<PointSet> crossingTickets_;
  // The search over all wheels that went lowest, over the splits done.
  std::unique_ptr<WheelSearch> best_;
};

}  // namespace wheels
