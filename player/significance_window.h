#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "stats/number_significance.h"
#include "stats/randomness_battery.h"

namespace player {

// Whether any number's count over a span of the recent draws, or over all draws, differs from
// chance, as pick5-cli significance judges it: the span buttons of the Frequency Analyzer and
// "All Draws"; each number's count and adjusted p beside what chance gives, the uniformity test,
// what the counts say, and beside it the verdict of pick5-cli randomness on the same draws.
class SignificanceWindow : public app::MainWindow {
 public:
  static const app::ViewDescriptor& descriptor();

  SignificanceWindow(ui::WindowManager& manager, app::MainWindow& opener);

  // The last draws whose counts are judged: the span chosen, or every draw.
  int drawsJudged() const;
  bool allDraws() const { return allDraws_; }
  // The span judged, as the window names it: "Past 52 Draws", "All 222 Draws".
  std::string spanText() const;
  // The figures and the battery's last painted (none before the first paint).
  const std::optional<stats::SignificanceFigures>& shownFigures() const { return figures_; }
  const std::optional<stats::RandomnessFigures>& shownBattery() const { return battery_; }

  void paint(gfx::DeviceContext& dc) override;
  bool onCommand(int id, ui::Window* control) override;

 private:
  // A text of the window in its place and colour.
  struct PlacedText {
    gfx::Point at;
    gfx::Color color;
    std::string text;
  };
  // The draws judged: which history (its revision), how many of its last draws and whether
  // that is all of them.
  struct Judged {
    std::uint64_t revision = 0;
    int draws = 0;
    bool allDraws = false;
    bool operator==(const Judged&) const = default;
  };

  // The figures of the draws judged and every text the window shows of them, worked out only
  // when those draws change (another span, a history read again or changed), not at every
  // paint: the exact tests and the sentences' wrapping cost more than a fill of the window.
  void showJudged();

  bool allDraws_ = false;
  std::optional<Judged> judged_;
  std::optional<stats::SignificanceFigures> figures_;
  std::optional<stats::RandomnessFigures> battery_;
  std::vector<PlacedText> texts_;
};

}  // namespace player
