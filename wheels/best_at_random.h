#pragma once

#include <cstdint>

#include "platform/base/verify.h"
#include "wheels/random_source.h"

namespace wheels {

// Of candidates offered one by one, the one with the highest score, each of the equally high
// ones with the same chance (the k-th of them replaces the choice with the chance 1/k).
template <typename Score, typename Candidate>
class BestAtRandom {
 public:
  explicit BestAtRandom(RandomSource& random) : random_(random) {}

  void offer(Score score, Candidate candidate) {
    if (ties_ == 0 || score > best_) {
      best_ = score;
      chosen_ = candidate;
      ties_ = 1;
    } else if (score == best_ && random_.below(++ties_) == 0) {
      chosen_ = candidate;
    }
  }

  bool empty() const { return ties_ == 0; }

  // The chosen candidate and its score; asking before any was offered is a mistake of the caller.
  Candidate chosen() const {
    VERIFY(ties_ > 0);
    return chosen_;
  }
  Score bestScore() const {
    VERIFY(ties_ > 0);
    return best_;
  }

 private:
  RandomSource& random_;
  Score best_{};
  Candidate chosen_{};
  std::uint32_t ties_ = 0;
};

}  // namespace wheels
