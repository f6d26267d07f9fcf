#include "wheels/wheel_runner.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "wheels/search_lane.h"
#include "wheels/wheel_bounds.h"

namespace wheels {
namespace {

// The work of one round of each search: a few hundredths of a second.
constexpr std::int64_t RoundWork = 2'000'000;

// The search in the prescribed groups' orbits takes a share of the time allowed, up to a most,
// shared equally among the groups, reckoned at this much work a second (a fixed figure, so that
// the outcome does not depend on the speed of the machine).
constexpr double OrbitWorkPerSecond = 20e6;

struct OrbitShare {
  double ofTime;
  double most;
};

OrbitShare orbitShareFor(InvariantMethod method) {
  // One case a method, and no default (-Wswitch, an error with the project's warnings).
  switch (method) {
    case InvariantMethod::Annealing:
    case InvariantMethod::Backtracking:
      // A third of the time, at most 400 M units: longer, the annealing in the orbits comes no
      // closer; the search in the whole space does.
      return {1.0 / 3, 400e6};
    case InvariantMethod::Weighting:
      // As long as the figure gives for the whole time (a second of 4-if-5 over 16 numbers is
      // about 100 M units on a desktop): the lane runs its members one after the other, and the
      // more of them it tries, the smaller the wheel it goes on from.
      return {1.0, 1200e6};
  }
  return {0, 0};
}

std::vector<PrescribedGroup> prescribedGroupsWithin(const WheelProblem& problem, int lane,
                                                    double seconds) {
  std::vector<PrescribedGroup> groups = prescribedGroupsFor(problem, lane);
  // The groups that come with their own work keep it; the others share one part of the time,
  // their method's (the groups of a lane that share are all of one method).
  const auto sharing = static_cast<double>(
      std::count_if(groups.begin(), groups.end(),
                    [](const PrescribedGroup& group) { return group.orbitWork == 0; }));
  for (PrescribedGroup& group : groups) {
    if (group.orbitWork != 0)
      continue;
    const OrbitShare share = orbitShareFor(group.method);
    group.orbitWork = static_cast<std::int64_t>(
        std::min(seconds * OrbitWorkPerSecond * share.ofTime, share.most) / sharing);
  }
  return groups;
}

std::uint64_t seedOfThread(std::uint64_t seed, int thread) {
  return seed * 0x100000001b3ULL + static_cast<std::uint64_t>(thread) * 0x9e3779b97f4a7c15ULL;
}

}  // namespace

int availableThreads() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // The cores the process may run on: fewer than the machine's when it is confined to some.
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return std::max(1, CPU_COUNT(&cores));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WheelRounds::WheelRounds(const WheelProblem& problem, const SearchLimits& limits)
    : target_(std::max(limits.targetSize > 0 ? limits.targetSize : lowerBound(problem),
                       limits.budget)) {
  const auto makeLane = [&](int t) {
    searches_[static_cast<std::size_t>(t)] = std::make_unique<SearchLane>(
        problem, seedOfThread(limits.seed, t), prescribedGroupsWithin(problem, t, limits.seconds),
        limits.budget, t % 2 == 1);
  };
  // The first lane's greedy wheel may already be the answer (5-if-5 takes every ticket): then the
  // other lanes, each of the same size, are not made.
  searches_.resize(1);
  makeLane(0);
  if (reachedTarget())
    return;
  searches_.resize(static_cast<std::size_t>(std::max(1, limits.threads)));
  inEveryThread([&](int t) {
    if (t > 0)
      makeLane(t);
  });
}

WheelRounds::~WheelRounds() = default;

void WheelRounds::inEveryThread(const std::function<void(int)>& work) {
  std::vector<std::thread> running;
  for (int t = 1; t < static_cast<int>(searches_.size()); ++t)
    running.emplace_back(work, t);
  work(0);
  for (std::thread& thread : running)
    thread.join();
}

void WheelRounds::runRound() {
  inEveryThread([&](int t) { searches_[static_cast<std::size_t>(t)]->run(RoundWork, target_); });
  ++rounds_;
}

// The fewest uncovered sets, then the fewest tickets; the first lane's among equals.
const SearchLane& WheelRounds::smallest() const {
  const SearchLane* best = searches_.front().get();
  for (const auto& search : searches_)
    if (search->bestUncovered() < best->bestUncovered() ||
        (search->bestUncovered() == best->bestUncovered() && search->bestSize() < best->bestSize()))
      best = search.get();
  return *best;
}

bool WheelRounds::reachedTarget() const {
  const SearchLane& best = smallest();
  return best.bestUncovered() == 0 && best.bestSize() <= target_;
}

int WheelRounds::bestSize() const {
  return smallest().bestSize();
}

std::int64_t WheelRounds::bestUncovered() const {
  return smallest().bestUncovered();
}

const std::vector<PointSet>& WheelRounds::best() const {
  return smallest().best();
}

SearchOutcome searchWheel(const WheelProblem& problem, const SearchLimits& limits,
                          const std::function<void(const SearchProgress&)>& progress) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  WheelRounds rounds(problem, limits);
  const auto cancelled = [&] { return limits.cancel && limits.cancel->load(); };
  while (!rounds.reachedTarget() && elapsed() < limits.seconds && !cancelled()) {
    rounds.runRound();
    if (progress)
      progress({elapsed(), rounds.bestSize()});
  }
  return {rounds.best(), elapsed(), rounds.reachedTarget(), rounds.bestUncovered()};
}

}  // namespace wheels
