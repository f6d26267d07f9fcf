#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/draw_history.h"

namespace views {

// One step of the count scale: its height above the base, the count it stands for, and whether
// it carries a text label (a long tick) or only a short tick.
struct CountScaleStep {
  int height;
  int value;
  bool labelled;
};

// Everything the Frequency Analyzer shows for one span of the recent draws.
struct FrequencyFigures {
  int drawsToTest = 1;
  // Entry n: how often number n was drawn in the span; entry 0 is unused.
  std::array<std::int16_t, 31> numberCounts{};
  std::int16_t maxCount = 1;
  std::int16_t minCount = 0;
  std::int16_t pixelsPerCount = 1;
  std::int16_t labelEvery = 1;
  std::vector<CountScaleStep> scale;
  // Entry n: the y of the top of number n's bar (356 for the one-pixel stub of the least drawn).
  std::array<int, 31> barTop{};

  // The least drawn numbers get no guide line.
  bool hasGuideLine(int number) const { return numberCounts[number] != minCount; }
};

// Counts rows spanStartRow[drawsToTest]..208 of the recent draws (drawsToTest 1..5) and lays out
// the chart: the count scale has its floor at the smallest count and its tallest bar at most 331
// pixels high. When every number was drawn equally often the range counts as one, so the chart
// shows a row of stubs under a scale of one labelled step.
FrequencyFigures computeFrequencyFigures(const history::DrawHistory& history, int drawsToTest);

}  // namespace views
