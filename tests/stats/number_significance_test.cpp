#include "stats/number_significance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/history_fixtures.h"

namespace stats {
namespace {

// 208 draws that take the numbers five at a time, 1..5, 6..10, ... 26..30, then again: any six
// draws in a row hold every number once.
history::DrawHistory historyOfRotatingFives() {
  std::vector<history::Draw> draws(208);
  for (std::size_t i = 0; i < draws.size(); ++i)
    for (std::size_t c = 0; c < 5; ++c)
      draws[i][c] = static_cast<std::uint8_t>(i % 6 * 5 + c + 1);
  return history::DrawHistory::fromArchive(draws);
}

TEST(NumberSignificance, CountsEqualToTheExpectedGiveNoDifference) {
  for (int draws : {12, 24, 204}) {
    SCOPED_TRACE(draws);
    const SignificanceFigures f = computeSignificance(historyOfRotatingFives(), draws);
    EXPECT_EQ(f.draws, draws);
    EXPECT_DOUBLE_EQ(f.expected, draws / 6.0);
    EXPECT_EQ(f.chiSquare, 0.0);
    EXPECT_EQ(f.chiSquareScaled, 0.0);
    EXPECT_EQ(f.pValue, 1.0);
    for (const NumberSignificance& n : f.numbers) {
      EXPECT_EQ(n.count, draws / 6);
      EXPECT_EQ(n.zScore, 0.0);
      EXPECT_EQ(n.pValue, 1.0);
      EXPECT_EQ(n.pAdjusted, 1.0);
    }
    EXPECT_EQ(f.verdict,
              "No number's frequency differs from chance at the 5 % level after correcting for "
              "30 comparisons (uniformity p = 1).");
  }
}

TEST(NumberSignificance, OneNumberFarOffHasTheSmallestAdjustedPValue) {
  // Number 1 drawn 80 times in 208 draws (34.7 expected); number 2 34 times, the rest 33 or 34.
  const SignificanceFigures f = computeSignificance(
      test_support::historyWithCounts(test_support::countsWithRange(34, 80)), 208);
  EXPECT_EQ(f.numbers[0].count, 80);
  EXPECT_NEAR(f.numbers[0].zScore, (80 - 208 / 6.0) / std::sqrt(208 * 5 / 36.0), 1e-12);
  for (std::size_t i = 1; i < f.numbers.size(); ++i) {
    EXPECT_LT(f.numbers[0].pAdjusted, f.numbers[i].pAdjusted) << i + 1;
    EXPECT_GT(f.numbers[i].pAdjusted, SignificanceLevel) << i + 1;
  }
  EXPECT_LT(f.pValue, 1e-4);
  EXPECT_EQ(f.verdict,
            "Number 1 (adjusted p < 0.0001) differs from chance at the 5 % level after correcting "
            "for 30 comparisons (uniformity p < 0.0001).");
}

TEST(NumberSignificance, CountsTheLastDrawsOnly) {
  // Number 1 in every one of the last 12 draws, nowhere before them.
  std::vector<history::Draw> draws(208, history::Draw{2, 3, 4, 5, 6});
  for (std::size_t i = 196; i < draws.size(); ++i)
    draws[i] = {1, 2, 3, 4, 5};
  const auto h = history::DrawHistory::fromArchive(draws);
  EXPECT_EQ(computeSignificance(h, 12).counts[0], 12);
  EXPECT_EQ(computeSignificance(h, 13).counts[0], 12);
  EXPECT_EQ(computeSignificance(h, 208).counts[5], 196);
  EXPECT_THROW(computeSignificance(h, 209), std::invalid_argument);
  EXPECT_THROW(computeSignificance(h, 0), std::invalid_argument);
}

TEST(NumberSignificance, UniformityScalesPearsonsStatistic) {
  const SignificanceFigures f = computeSignificance(
      test_support::historyWithCounts(test_support::countsWithRange(30, 40)), 208);
  double pearson = 0;
  for (int count : f.counts)
    pearson += (count - f.expected) * (count - f.expected) / f.expected;
  EXPECT_NEAR(f.chiSquare, pearson, 1e-9);
  EXPECT_NEAR(f.chiSquareScaled, pearson * 29 / 25, 1e-9);
  EXPECT_EQ(f.degreesOfFreedom, 29);
  EXPECT_GT(f.pValue, 0.5);  // a range of 30..40 is well within chance
}

TEST(NumberSignificance, VerdictTellsUnevenCountsWhenNoNumberStandsOut) {
  // Ten numbers drawn 44 times, ten 34 or 35 times, ten 25 or 26 times: each one alone is
  // within chance once thirty are tested, the thirty together are not.
  std::array<int, 31> counts{};
  for (int n = 1; n <= 30; ++n)
    counts[n] = n <= 10 ? 44 : n <= 20 ? 34 + n % 2 : 25 + n % 2;
  const SignificanceFigures f = computeSignificance(test_support::historyWithCounts(counts), 208);
  EXPECT_LT(f.pValue, 0.01);
  for (const NumberSignificance& n : f.numbers)
    EXPECT_GT(n.pAdjusted, SignificanceLevel) << n.number;
  EXPECT_TRUE(f.verdict.starts_with(
      "No number's frequency differs from chance at the 5 % level after correcting for 30 "
      "comparisons, though the thirty counts together are less even than chance makes them "
      "(uniformity p = 0.00"))
      << f.verdict;
}

TEST(ExactBinomialTest, MatchesHandWorkedCasesOfTwelveDraws) {
  const ExactBinomialTest test(12, 1.0 / 6.0);
  // 2 is the most likely count: every count is at least as unlikely.
  EXPECT_EQ(test.twoSidedPValue(2), 1.0);
  // No count below 2 is as unlikely as 6, so the p-value is P(X >= 6).
  EXPECT_NEAR(test.twoSidedPValue(6), 0.0079, 0.00005);
  // P(X = 0) = (5/6)^12 = 0.1122, and the counts from 4 up are less likely still.
  EXPECT_NEAR(test.twoSidedPValue(0), 0.2373, 0.00005);
  // Twelve of twelve is the least likely count of all: (1/6)^12.
  EXPECT_NEAR(test.twoSidedPValue(12), std::pow(6.0, -12), 1e-20);
}

TEST(HolmAdjusted, StepsDownAndKeepsTheOrder) {
  // Sorted: 0.005 x 6, 0.01 x 5, 0.03 x 4, 0.04 x 3 (raised to 0.12), 0.5 x 2 (capped at 1),
  // 0.9 x 1 (raised to 1).
  const std::vector<double> p{0.01, 0.04, 0.03, 0.005, 0.5, 0.9};
  const std::vector<double> adjusted = holmAdjusted(p);
  const std::vector<double> expected{0.05, 0.12, 0.12, 0.03, 1.0, 1.0};
  ASSERT_EQ(adjusted.size(), expected.size());
  for (std::size_t i = 0; i < p.size(); ++i)
    EXPECT_NEAR(adjusted[i], expected[i], 1e-12) << i;
}

TEST(HolmAdjusted, NeverExceedsOneNorReordersThirtyNumbers) {
  const SignificanceFigures f = computeSignificance(
      test_support::historyWithCounts(test_support::countsWithRange(20, 60)), 208);
  for (const NumberSignificance& a : f.numbers) {
    EXPECT_LE(a.pAdjusted, 1.0);
    EXPECT_GE(a.pAdjusted, a.pValue);
    for (const NumberSignificance& b : f.numbers) {
      if (a.pValue < b.pValue) {
        EXPECT_LE(a.pAdjusted, b.pAdjusted) << a.number << " " << b.number;
      }
    }
  }
}

TEST(NumberSignificance, VerdictNamesEveryDifferingNumberMostSignificantFirst) {
  // Number 1 drawn 60 times, number 2 only 10 times, the rest 34 or 35.
  const SignificanceFigures f = computeSignificance(
      test_support::historyWithCounts(test_support::countsWithRange(10, 60)), 208);
  ASSERT_LT(f.numbers[1].pAdjusted, f.numbers[0].pAdjusted);
  EXPECT_TRUE(f.verdict.starts_with("Numbers 2 (adjusted p ")) << f.verdict;
  EXPECT_NE(f.verdict.find(") and 1 (adjusted p "), std::string::npos) << f.verdict;
  EXPECT_NE(f.verdict.find(") differ from chance at the 5 % level"), std::string::npos)
      << f.verdict;
}

// The sentence names the span, the numbers and spans looked at, and that no number is likelier
// next; a number that differs is named with its figures, else the furthest one with the draws its
// difference would need, and "too few draws to judge" where no count so far below chance could
// reach the level.
TEST(NumberSignificance, SentenceSaysWhatWasLookedAtAndWhatItMeans) {
  // Number 1 in none of the last 24 draws: (5/6)^24 = 0.0126, above the 0.05/60 a number needs.
  std::vector<history::Draw> draws(208, history::Draw{2, 3, 4, 5, 6});
  // Draw i holds 2 + (i + 5c) % 25 for c = 0..4: ascending, 2 + i % 5 + 5c.
  for (std::size_t i = 0; i < draws.size(); ++i)
    for (std::size_t c = 0; c < 5; ++c)
      draws[i][c] = static_cast<std::uint8_t>(2 + i % 5 + 5 * c);
  const auto never = history::DrawHistory::fromArchive(draws);
  struct Case {
    history::DrawHistory history;
    int draws;
    std::vector<const char*> holds;
  };
  const Case cases[] = {
      {historyOfRotatingFives(),
       204,
       {"Over the last 204 draws, no number is drawn more or less often than luck explains"}},
      {test_support::historyWithCounts(test_support::countsWithRange(34, 80)),
       208,
       {"Over the last 208 draws, 1 number is drawn more or less often than luck explains",
        "(5 % level): number 1, drawn 80 times where chance gives 34.7 (adjusted p < 0.0001); "
        "but with 6 spans of the same draws to choose from"}},
      {never,
       24,
       {"the furthest is number 1, drawn 0 times", "; 24 draws are too few to judge",
        ": a difference that size would need about"}},
  };
  for (const Case& c : cases) {
    const SignificanceFigures f = computeSignificance(c.history, c.draws);
    for (const char* part : c.holds)
      EXPECT_NE(f.sentence.find(part), std::string::npos) << f.sentence << "\n  lacks: " << part;
    EXPECT_NE(f.sentence.find("allowing for the 30 numbers looked at"), std::string::npos);
    EXPECT_NE(f.sentence.find("no likelier than any other to be drawn next"), std::string::npos);
  }
}

}  // namespace
}  // namespace stats
