#include "stats/number_significance.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "history/number_counts.h"
#include "stats/binomial_reach.h"
#include "stats/p_value_text.h"

namespace stats {
namespace {

// Counts a tie within the rounding of the probabilities as equally unlikely.
constexpr double TieTolerance = 1 + 1e-7;

std::string verdictOf(const SignificanceFigures& f) {
  std::vector<const NumberSignificance*> differing;
  for (const NumberSignificance& n : f.numbers)
    if (n.pAdjusted < SignificanceLevel)
      differing.push_back(&n);
  std::sort(differing.begin(), differing.end(),
            [](const auto* a, const auto* b) { return a->pAdjusted < b->pAdjusted; });
  const std::string level = " at the 5 % level after correcting for 30 comparisons";
  const std::string uniformity = " (uniformity p " + pValueText(f.pValue) + ").";
  if (differing.empty()) {
    const char* uneven = f.pValue < SignificanceLevel ? ", though the thirty counts together are "
                                                        "less even than chance makes them"
                                                      : "";
    return "No number's frequency differs from chance" + level + uneven + uniformity;
  }
  std::string text = differing.size() == 1 ? "Number " : "Numbers ";
  for (std::size_t i = 0; i < differing.size(); ++i) {
    if (i > 0)
      text += i + 1 == differing.size() ? " and " : ", ";
    text += std::to_string(differing[i]->number) + " (adjusted p " +
            pValueText(differing[i]->pAdjusted) + ")";
  }
  return text + (differing.size() == 1 ? " differs" : " differ") + " from chance" + level +
         uniformity;
}

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string timesText(int count) {
  return count == 1 ? "once" : count == 2 ? "twice" : std::to_string(count) + " times";
}

std::string numberFigures(const NumberSignificance& n, double expected) {
  return "number " + std::to_string(n.number) + ", drawn " + timesText(n.count) +
         " where chance gives " + oneDecimal(expected) + " (adjusted p " + pValueText(n.pAdjusted) +
         ")";
}

std::string sentenceOf(const SignificanceFigures& f) {
  std::vector<const NumberSignificance*> byP;
  for (const NumberSignificance& n : f.numbers)
    byP.push_back(&n);
  std::stable_sort(byP.begin(), byP.end(), [](const auto* a, const auto* b) {
    return a->pAdjusted < b->pAdjusted || (a->pAdjusted == b->pAdjusted && a->pValue < b->pValue);
  });
  const std::string over = "Over the last " + std::to_string(f.draws) + " draws, ";
  const std::string luck =
      " drawn more or less often than luck explains, allowing for the 30 numbers looked at (5 % "
      "level): ";
  const std::string memory =
      "a fair draw has no memory: a number drawn often or rarely so far is no likelier than any "
      "other to be drawn next.";
  std::string differing;
  int count = 0;
  for (const NumberSignificance* n : byP)
    if (n->pAdjusted < SignificanceLevel)
      differing += std::string(count++ == 0 ? "" : "; ") + numberFigures(*n, f.expected);
  if (count > 0)
    return over + (count == 1 ? "1 number is" : std::to_string(count) + " numbers are") + luck +
           differing + "; but with " + std::to_string(SpansLookedAt) +
           " spans of the same draws to choose from, finding one that looks unusual is likelier "
           "than its p says, and " +
           memory;
  const NumberSignificance& furthest = *byP.front();
  // The first step of Holm's correction, each side at half the level: the share a number's count
  // must reach.
  const BinomialReach reach =
      binomialReach(f.draws, furthest.count, NumberChance, SignificanceLevel / 30 / 2);
  std::string needed;
  if (!reach.reachable)
    needed = "; " + std::to_string(f.draws) + " draws are too few to judge a number drawn that " +
             (furthest.count < f.expected ? "rarely" : "often");
  if (reach.trialsNeeded)
    needed += std::string(reach.reachable ? ", and" : ":") +
              " a difference that size would need about " + std::to_string(*reach.trialsNeeded) +
              " draws to stand out";
  return over + "no number is" + luck + "the furthest is " + numberFigures(furthest, f.expected) +
         needed + "; " + memory;
}

}  // namespace

ExactBinomialTest::ExactBinomialTest(int trials, double chance) {
  const boost::math::binomial_distribution<double> distribution(trials, chance);
  probabilities_.resize(static_cast<std::size_t>(trials) + 1);
  for (int j = 0; j <= trials; ++j)
    probabilities_[static_cast<std::size_t>(j)] = boost::math::pdf(distribution, j);
}

double ExactBinomialTest::twoSidedPValue(int count) const {
  const double bound = probabilities_.at(static_cast<std::size_t>(count)) * TieTolerance;
  double asUnlikely = 0;
  double moreLikely = 0;
  for (double p : probabilities_)
    (p <= bound ? asUnlikely : moreLikely) += p;
  // A small p-value is its own sum; a large one is one less the rest, so that a count that no
  // other count is more likely than gives exactly 1.
  return asUnlikely <= 0.5 ? asUnlikely : std::clamp(1.0 - moreLikely, 0.0, 1.0);
}

Uniformity uniformityOfCounts(const std::array<int, 30>& counts, int draws) {
  Uniformity u;
  const double expected = draws * NumberChance;
  for (int count : counts)
    u.chiSquare += (count - expected) * (count - expected) / expected;
  u.scaled = u.chiSquare * UniformityDegreesOfFreedom / 25.0;
  u.pValue = boost::math::cdf(boost::math::complement(
      boost::math::chi_squared_distribution<double>(UniformityDegreesOfFreedom), u.scaled));
  return u;
}

std::vector<double> holmAdjusted(std::span<const double> pValues) {
  std::vector<std::size_t> order(pValues.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
  std::vector<double> adjusted(pValues.size());
  double running = 0;
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    const double tests = static_cast<double>(order.size() - rank);
    running = std::max(running, std::min(1.0, tests * pValues[order[rank]]));
    adjusted[order[rank]] = running;
  }
  return adjusted;
}

std::array<int, 30> countsOfLastDraws(const history::DrawHistory& history, int draws) {
  if (draws < 1 || draws > history.drawCount())
    throw std::invalid_argument("the history has " + std::to_string(history.drawCount()) +
                                " draws, not " + std::to_string(draws));
  const history::NumberCounts counts =
      history::countArchive(history, history.drawCount() - draws, history.drawCount() - 1);
  std::array<int, 30> result{};
  std::copy(counts.begin() + 1, counts.end(), result.begin());
  return result;
}

SignificanceFigures computeSignificance(const history::DrawHistory& history, int draws) {
  return significanceOfCounts(countsOfLastDraws(history, draws), draws);
}

SignificanceFigures significanceOfCounts(const std::array<int, 30>& counts, int draws) {
  SignificanceFigures f;
  f.draws = draws;
  f.counts = counts;

  const double n = draws;
  f.expected = n * NumberChance;
  const Uniformity uniformity = uniformityOfCounts(f.counts, draws);
  f.chiSquare = uniformity.chiSquare;
  f.chiSquareScaled = uniformity.scaled;
  f.pValue = uniformity.pValue;

  const ExactBinomialTest binomial(draws, NumberChance);
  const double spread = std::sqrt(n * NumberChance * (1 - NumberChance));
  std::array<double, 30> pValues{};
  for (std::size_t i = 0; i < f.numbers.size(); ++i) {
    NumberSignificance& number = f.numbers[i];
    number.number = static_cast<int>(i) + 1;
    number.count = f.counts[i];
    number.zScore = (number.count - f.expected) / spread;
    number.pValue = pValues[i] = binomial.twoSidedPValue(number.count);
  }
  const std::vector<double> adjusted = holmAdjusted(pValues);
  for (std::size_t i = 0; i < f.numbers.size(); ++i)
    f.numbers[i].pAdjusted = adjusted[i];
  f.verdict = verdictOf(f);
  f.sentence = sentenceOf(f);
  return f;
}

}  // namespace stats
