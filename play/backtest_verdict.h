#pragma once

#include <optional>
#include <string>

#include "play/backtest.h"

namespace play {

// The figures' verdict: better, worse or no better than chance, too few draws to judge, or
// nothing to test, with the mean, its interval and the test's p. One sentence.
std::string backtestVerdict(const BacktestFigures& f);
// What the backtest means for a player, with the p, in one plain sentence.
std::string backtestSentence(const BacktestFigures& f);
// The verdict in one short plain sentence, for a window that shows the mean and its interval
// beside it: what the figures say, with the test's p.
std::string backtestSummary(const BacktestFigures& f);
// The draws at which the mean matches seen would reach the 5 % level, with the sets a draw
// played here; none when the mean is chance's own.
std::optional<std::int64_t> drawsNeeded(const BacktestFigures& f);

}  // namespace play
