#include "stats/randomness_battery.h"

#include <algorithm>
#include <bit>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "stats/draw_distributions.h"
#include "stats/match_statistics.h"
#include "stats/number_significance.h"
#include "stats/p_value_text.h"
#include "stats/pair_null.h"

namespace stats {

namespace {

// The most classes of the sums: tenths of the distribution, fewer for few draws.
constexpr int MostSumClasses = 10;

std::uint32_t maskOf(const history::Draw& draw) {
  std::uint32_t mask = 0;
  for (std::uint8_t number : draw)
    mask |= 1u << number;
  return mask;
}

RandomnessTest named(std::string name, std::string question) {
  RandomnessTest test;
  test.name = std::move(name);
  test.question = std::move(question);
  return test;
}

// A test read from a pooled goodness of fit.
RandomnessTest fromFit(std::string name, std::string question, const GoodnessOfFit& fit) {
  RandomnessTest test = named(std::move(name), std::move(question));
  test.statistic = fit.chiSquare;
  test.pValue = fit.pValue;
  test.classes = fit.classes;
  if (fit.exact) {
    test.method = "exact, over every possible draw (too few for a chi-square)";
  } else if (fit.degreesOfFreedom > 0) {
    test.degreesOfFreedom = fit.degreesOfFreedom;
    test.method = "chi-square(" + std::to_string(fit.degreesOfFreedom) + ") of Pearson's statistic";
  } else {
    test.method = "too few draws for any class to be expected 5 times: nothing tested";
  }
  return test;
}

RandomnessTest numbersTest(std::span<const history::Draw> draws) {
  std::array<int, 30> counts{};
  for (const history::Draw& draw : draws)
    for (std::uint8_t number : draw)
      ++counts[static_cast<std::size_t>(number - 1)];
  const Uniformity u = uniformityOfCounts(counts, static_cast<int>(draws.size()));
  RandomnessTest test = named("numbers", "Are the thirty numbers drawn equally often?");
  test.statistic = u.scaled;
  test.degreesOfFreedom = UniformityDegreesOfFreedom;
  test.pValue = u.pValue;
  test.method = "chi-square(29) of Pearson's statistic x 29/25 (five different numbers a draw)";
  return test;
}

RandomnessTest pairsTest(std::span<const history::Draw> draws) {
  std::array<std::array<int, 31>, 31> together{};
  for (const history::Draw& draw : draws)
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = i + 1; j < 5; ++j)
        ++together[draw[i]][draw[j]];
  const double expected = static_cast<double>(draws.size()) * PairChance;
  double statistic = 0;
  for (std::size_t a = 1; a <= 30; ++a)
    for (std::size_t b = a + 1; b <= 30; ++b) {
      // A draw is ascending, so each pair is counted at [lower][higher].
      const double count = together[a][b];
      statistic += (count - expected) * (count - expected) / expected;
    }
  RandomnessTest test =
      named("pairs", "Are the 435 pairs of numbers drawn together equally often?");
  test.statistic = statistic;
  test.pValue = pairStatisticTail(statistic);
  test.method =
      "(25/7) chi-square(29) + (50/63) chi-square(405) of Pearson's statistic (Genest, Lockhart "
      "and Stephens 2002)";
  return test;
}

RandomnessTest repeatsTest(std::span<const history::Draw> draws) {
  std::array<std::int64_t, 6> repeats{};
  std::vector<std::vector<std::uint32_t>> previous;
  for (std::size_t t = 1; t < draws.size(); ++t) {
    const std::uint32_t shared = maskOf(draws[t - 1]) & maskOf(draws[t]);
    ++repeats[static_cast<std::size_t>(std::popcount(shared))];
    if (t <= static_cast<std::size_t>(MostExactSets))
      previous.push_back({maskOf(draws[t - 1])});
  }
  const auto pairs = static_cast<std::int64_t>(draws.size()) - 1;
  GoodnessOfFit fit = goodnessOfFit(repeats, expectedMatches(static_cast<double>(pairs)));
  // Each draw is a set of five against the next, fair and independent of it: the repeats are
  // matches, and with few draws the exact test of the matches takes the chi-square's place.
  if (fit.degreesOfFreedom == 0 && pairs >= 1)
    fit = exactMatchFit(previous, repeats);
  return fromFit("repeats",
                 "Are the numbers repeated from one draw to the next as many as chance gives "
                 "(hypergeometric)?",
                 fit);
}

RandomnessTest gapsTest(std::span<const history::Draw> draws) {
  const auto n = static_cast<int>(draws.size());
  // Class k - 1: the gaps of k draws from one draw of a number to its next.
  std::vector<double> observed(static_cast<std::size_t>(std::max(n - 1, 1)));
  std::array<int, 31> last{};
  last.fill(-1);
  double gaps = 0;
  for (int t = 0; t < n; ++t)
    for (std::uint8_t number : draws[static_cast<std::size_t>(t)]) {
      if (last[number] >= 0) {
        observed[static_cast<std::size_t>(t - last[number] - 1)] += 1;
        gaps += 1;
      }
      last[number] = t;
    }
  // A number is drawn with chance p = 1/6 at each draw, so a gap of k is geometric, p (1-p)^(k-1);
  // of n draws, n - k can begin a whole gap of k, so the gaps seen are in proportion to
  // (n - k) (1-p)^(k-1).
  std::vector<double> expected(observed.size());
  double weight = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const double k = static_cast<double>(i) + 1;
    expected[i] = (n - k) * std::pow(1 - NumberChance, k - 1);
    weight += expected[i];
  }
  for (double& e : expected)
    e = weight > 0 ? e * gaps / weight : 0;
  return fromFit("gaps",
                 "Are the gaps between a number's draws as long as chance makes them (geometric, "
                 "p = 1/6), all numbers pooled?",
                 pooledGoodnessOfFit(observed, expected, 1, "draws", true));
}

RandomnessTest sumsTest(std::span<const history::Draw> draws) {
  const SumCounts& bySum = drawsBySum();
  const double n = static_cast<double>(draws.size());
  const int classes = std::clamp(static_cast<int>(n / 5), 2, MostSumClasses);
  // Classes of about equal chance: a class closes once the draws up to it reach its share.
  std::vector<int> classOfSum(bySum.size());
  std::vector<double> chance;
  std::string texts;
  std::int64_t cumulative = 0;
  int first = LeastSum;
  for (std::size_t i = 0; i < bySum.size(); ++i) {
    cumulative += bySum[i];
    classOfSum[i] = static_cast<int>(chance.size());
    const bool closes = static_cast<double>(cumulative) * classes >=
                            static_cast<double>((chance.size() + 1) * PossibleDraws) ||
                        i + 1 == bySum.size();
    if (closes) {
      double before = 0;
      for (double c : chance)
        before += c;
      chance.push_back(static_cast<double>(cumulative) / PossibleDraws - before);
      const int lastSum = LeastSum + static_cast<int>(i);
      texts += (texts.empty() ? "" : ", ") + std::to_string(first) + "-" + std::to_string(lastSum);
      first = lastSum + 1;
    }
  }
  std::vector<double> observed(chance.size());
  for (const history::Draw& draw : draws) {
    int sum = 0;
    for (std::uint8_t number : draw)
      sum += number;
    observed[static_cast<std::size_t>(classOfSum[static_cast<std::size_t>(sum - LeastSum)])] += 1;
  }
  std::vector<double> expected(chance.size());
  for (std::size_t c = 0; c < chance.size(); ++c)
    expected[c] = n * chance[c];
  const GoodnessOfFit fit = pooledGoodnessOfFit(observed, expected, 1, "classes");
  RandomnessTest test =
      fromFit("sums", "Are the sums of the five numbers spread as over all 142 506 draws?", fit);
  if (fit.pooling.empty())
    test.classes = texts;  // the sums of each class, when none was pooled
  return test;
}

RandomnessTest oddTest(std::span<const history::Draw> draws) {
  std::array<double, 6> observed{};
  for (const history::Draw& draw : draws)
    observed[static_cast<std::size_t>(
        std::count_if(draw.begin(), draw.end(), [](std::uint8_t n) { return n % 2 == 1; }))] += 1;
  std::array<double, 6> expected{};
  for (std::size_t k = 0; k < 6; ++k)
    expected[k] =
        static_cast<double>(draws.size()) * static_cast<double>(DrawsByOddCount[k]) / PossibleDraws;
  return fromFit("odd", "Are the draws' counts of odd numbers spread as over all 142 506 draws?",
                 pooledGoodnessOfFit(observed, expected, 0, "odd numbers"));
}

std::string percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", 100 * share);
  return text;
}

std::string drawsText(const std::optional<std::int64_t>& draws) {
  return draws ? "about " + std::to_string(*draws)
               : "more than " + std::to_string(MostDrawsReckoned);
}

std::string sentenceOf(const RandomnessFigures& f) {
  const RandomnessTest* smallest = &f.tests.front();
  std::vector<const RandomnessTest*> found;
  for (const RandomnessTest& t : f.tests) {
    if (t.adjustedP < smallest->adjustedP)
      smallest = &t;
    if (t.adjustedP < SignificanceLevel)
      found.push_back(&t);
  }
  const std::string tests = f.tests.size() == 6 ? "six" : std::to_string(f.tests.size());
  const std::string what =
      "The " + tests + " tests of the last " + std::to_string(f.draws) +
      " draws (the numbers' counts, the pairs', the numbers repeated from one draw to the next, "
      "the gaps between a number's draws, the sums and the odd numbers), after Holm's "
      "correction for " +
      tests + " tests: ";
  const BiasPower& small = f.power[0];
  const BiasPower& large = f.power[1];
  const std::string power =
      "if one number were drawn 20 % more often than the others, tests of this many draws would "
      "show it with a chance of " +
      percent(large.power) + " (" + percent(small.power) +
      " at 10 % more often), and showing it four times in five would take " +
      drawsText(large.drawsForFourInFive) + " draws (" + drawsText(small.drawsForFourInFive) +
      " at 10 %).";
  if (found.empty())
    return what + "none finds the draws unlike a fair draw's (the smallest adjusted p " +
           pValueText(smallest->adjustedP) + ", the " + smallest->name + "); but " + power;
  std::string names;
  for (std::size_t i = 0; i < found.size(); ++i)
    names += (i == 0                  ? ""
              : i + 1 == found.size() ? " and "
                                      : ", ") +
             std::string("the ") + found[i]->name + " (adjusted p " +
             pValueText(found[i]->adjustedP) + ")";
  return what + names + (found.size() == 1 ? " finds" : " find") +
         " the draws unlike a fair draw's at the 5 % level, which a fair history does in at most "
         "one case in twenty; and " +
         power;
}

}  // namespace

double numbersTestPower(std::int64_t draws, double bias, int tests) {
  const double critical = boost::math::quantile(boost::math::complement(
      boost::math::chi_squared_distribution<double>(UniformityDegreesOfFreedom),
      SignificanceLevel / tests));
  const double shift = static_cast<double>(draws) * bias * bias / 5;
  if (shift <= 0)
    return SignificanceLevel / tests;
  return boost::math::cdf(boost::math::complement(
      boost::math::non_central_chi_squared_distribution<double>(UniformityDegreesOfFreedom, shift),
      critical));
}

RandomnessFigures computeRandomness(std::span<const history::Draw> draws) {
  RandomnessFigures f;
  f.draws = static_cast<int>(draws.size());
  f.tests = {numbersTest(draws), pairsTest(draws), repeatsTest(draws),
             gapsTest(draws),    sumsTest(draws),  oddTest(draws)};
  std::vector<double> pValues;
  for (const RandomnessTest& t : f.tests)
    pValues.push_back(t.pValue);
  const std::vector<double> adjusted = holmAdjusted(pValues);
  for (std::size_t i = 0; i < f.tests.size(); ++i)
    f.tests[i].adjustedP = adjusted[i];
  const int tests = static_cast<int>(f.tests.size());
  for (std::size_t b = 0; b < BiasesReckoned.size(); ++b) {
    BiasPower& p = f.power[b];
    p.bias = BiasesReckoned[b];
    p.power = numbersTestPower(f.draws, p.bias, tests);
    // The power grows with the draws: double, then halve the interval.
    std::int64_t high = 1;
    while (numbersTestPower(high, p.bias, tests) < 0.8 && high <= MostDrawsReckoned)
      high *= 2;
    if (high > MostDrawsReckoned)
      continue;
    std::int64_t low = high / 2;
    while (high - low > 1) {
      const std::int64_t middle = low + (high - low) / 2;
      (numbersTestPower(middle, p.bias, tests) >= 0.8 ? high : low) = middle;
    }
    p.drawsForFourInFive = high;
  }
  f.sentence = sentenceOf(f);
  return f;
}

std::vector<history::Draw> lastDraws(const history::DrawHistory& history, int draws) {
  if (draws < 1 || draws > history.drawCount())
    throw std::invalid_argument("the history has " + std::to_string(history.drawCount()) +
                                " draws, not " + std::to_string(draws));
  std::vector<history::Draw> last;
  for (int t = history.drawCount() - draws; t < history.drawCount(); ++t)
    last.push_back(history.archiveEntry(t));
  return last;
}

RandomnessFigures computeRandomness(const history::DrawHistory& history, int draws) {
  return computeRandomness(lastDraws(history, draws));
}

}  // namespace stats
