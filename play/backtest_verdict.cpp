#include "play/backtest_verdict.h"

#include <cmath>
#include <cstdio>

#include "stats/p_value_text.h"

namespace play {

namespace {

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string plural(std::int64_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string timesText(int times) {
  return times == 1 ? "once" : times == 2 ? "twice" : std::to_string(times) + " times";
}

bool differs(const BacktestFigures& f) {
  return f.fit.pValue < stats::SignificanceLevel;
}

std::string testText(const BacktestFigures& f) {
  return std::string(f.fit.exact ? "exact p " : "chi-square p ") + stats::pValueText(f.fit.pValue);
}

// How often the sets of each draw hold every number ("once", "twice"), and the matches that
// gives in all ("5 numbers"); in general words when the draws held them a different number of
// times (a changing set of tickets).
struct EqualPlay {
  std::string times;
  std::string matches;
};
EqualPlay equalPlay(const BacktestFigures& f) {
  const std::int64_t numbers = 5 * static_cast<std::int64_t>(f.sets);
  const std::int64_t perDraw = 30 * static_cast<std::int64_t>(f.draws);
  if (numbers % perDraw != 0)
    return {"equally often", "the same count of numbers"};
  const auto times = static_cast<int>(numbers / perDraw);
  return {timesText(times), std::to_string(5 * times) + " numbers"};
}

std::string neededText(const BacktestFigures& f) {
  const std::optional<std::int64_t> draws = drawsNeeded(f);
  return draws ? "about " + std::to_string(*draws) + " draws" : "more draws than any history holds";
}

// What the figures show; every text of the verdict is chosen by it.
enum class Finding { NoSet, Fixed, Better, Worse, Spread, TooFew, NoDifference, WithinChance };

Finding findingOf(const BacktestFigures& f) {
  if (f.sets == 0)
    return Finding::NoSet;
  if (f.matchesFixed)
    return Finding::Fixed;
  const stats::MeanMatches& m = f.meanMatches;
  if (differs(f))
    return m.low > stats::ChanceMeanMatches    ? Finding::Better
           : m.high < stats::ChanceMeanMatches ? Finding::Worse
                                               : Finding::Spread;
  if (!f.reach.reachable)
    return Finding::TooFew;
  return f.reach.trialsNeeded ? Finding::WithinChance : Finding::NoDifference;
}

}  // namespace

std::optional<std::int64_t> drawsNeeded(const BacktestFigures& f) {
  if (!f.reach.trialsNeeded || f.draws == 0)
    return std::nullopt;
  // trials are numbers played, five a set; the sets a draw as here.
  const double setsNeeded = static_cast<double>(*f.reach.trialsNeeded) / 5;
  const double setsPerDraw = static_cast<double>(f.sets) / f.draws;
  return static_cast<std::int64_t>(std::ceil(setsNeeded / setsPerDraw - 1e-9));
}

std::string backtestVerdict(const BacktestFigures& f) {
  const Finding finding = findingOf(f);
  if (finding == Finding::NoSet)
    return "Nothing to test: the rule chose no set for any draw from " + std::to_string(f.from) +
           " on.";
  if (finding == Finding::Fixed)
    return "Nothing to test: at every draw its sets held each number " + equalPlay(f).times +
           ", so they matched " + equalPlay(f).matches + " in all whatever was drawn (" +
           fixed(f.meanMatches.mean, 3) + " a set, chance's own).";
  const stats::MeanMatches& m = f.meanMatches;
  const std::string mean =
      "over " + plural(f.draws, "draw", "draws") + " its " + plural(f.sets, "set", "sets") +
      " matched " + fixed(m.mean, 3) + " numbers on average (95 % interval " + fixed(m.low, 3) +
      " to " + fixed(m.high, 3) + "), where chance gives " + fixed(stats::ChanceMeanMatches, 3);
  const std::string p = testText(f);
  switch (finding) {
    case Finding::Better:
      return "Better than chance: " + mean + ", and its matches differ from a fair draw's (" + p +
             ").";
    case Finding::Worse:
      return "Worse than chance: " + mean + ", and its matches differ from a fair draw's (" + p +
             ").";
    case Finding::Spread:
      return "No better than chance: " + mean +
             ", though the spread of its matches differs from a fair draw's (" + p + ").";
    case Finding::TooFew:
      return "Too few draws to judge: " + mean +
             "; no result of so few sets could show it worse than chance, and a difference of "
             "this size would need " +
             neededText(f) + " (" + p + ").";
    default:
      return "No better than chance: " + mean + ", and its matches fit a fair draw (" + p + ").";
  }
}

std::string backtestSentence(const BacktestFigures& f) {
  const Finding finding = findingOf(f);
  if (finding == Finding::NoSet)
    return "The rule chose no set for any draw tested, so there is nothing to compare with "
           "chance.";
  if (finding == Finding::Fixed)
    return "Its sets hold every number " + equalPlay(f).times +
           " at each draw, so together they match " + equalPlay(f).matches +
           " whatever is drawn: playing them is neither better nor worse than chance, only more "
           "tickets.";
  const std::string what =
      "Over " + plural(f.draws, "draw", "draws") + ", " + plural(f.sets, "set", "sets") + " of " +
      ruleDescription(f.rule, f.span.value_or(0)) + " matched " + fixed(f.meanMatches.mean, 2) +
      " numbers a set on average, where sets picked at random match " +
      fixed(stats::ChanceMeanMatches, 2) + "; ";
  const std::string p = "p " + stats::pValueText(f.fit.pValue);
  switch (finding) {
    case Finding::Better:
      return what + "that is more than chance alone explains (" + p +
             "), yet a fair draw has no memory: unless the draws are not fair, it will not carry "
             "on.";
    case Finding::Worse:
      return what + "that is fewer than chance alone gives at the 5 % level (" + p + ").";
    case Finding::Spread:
      return what + "the average is within chance, but the matches are spread unlike a fair " +
             "draw's (" + p + ").";
    case Finding::TooFew:
      return what + "too few draws to judge (" + p + "): a difference of this size would need " +
             neededText(f) + ".";
    case Finding::NoDifference:
      return what + "no difference from chance's average (" + p +
             "), so the rule did no better than random numbers.";
    default:
      return what + "a difference this size is within what chance alone gives (" + p +
             "), so the rule did no better than random numbers; telling a difference this size "
             "from chance would take " +
             neededText(f) + ".";
  }
}

std::string backtestSummary(const BacktestFigures& f) {
  const Finding finding = findingOf(f);
  if (finding == Finding::NoSet)
    return backtestSentence(f);
  if (finding == Finding::Fixed)
    return "Nothing to test: its sets hold every number " + equalPlay(f).times +
           " at each draw, so they match " + equalPlay(f).matches +
           " whatever is drawn, neither better nor worse than chance.";
  const std::string p = " (" + testText(f) + ")";
  switch (finding) {
    case Finding::Better:
      return "Better than chance" + p +
             ", yet a fair draw has no memory: unless the draws are not fair, it will not carry "
             "on.";
    case Finding::Worse:
      return "Worse than chance" + p + ": fewer matches than random numbers get.";
    case Finding::Spread:
      return "No better than chance" + p +
             ": the mean is within chance, but the matches are spread unlike a fair draw's.";
    case Finding::TooFew:
      return "Too few draws to judge" + p + ": a difference this size would need " + neededText(f) +
             ".";
    case Finding::NoDifference:
      return "No better than chance" + p + ": the rule did no better than random numbers.";
    default:
      return "No better than chance" + p + ": the rule did no better than random numbers, and " +
             "telling a difference this size from chance would take " + neededText(f) + ".";
  }
}

}  // namespace play
