#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "history/tickets.h"
#include "platform/ui/edit_box.h"
#include "play/backtest.h"
#include "player/prize_money.h"

namespace player {

// A rule of pick5-cli backtest walked forward through the draws: the rule and the sets it
// chooses a draw by buttons, the first and last draw tested typed in two boxes; the draws with
// 0..5 matches beside what chance gives, the mean matches with their interval, the verdict, and
// the money when a prize table is stored. The walk runs when a choice changes, and its figures
// are kept for the paints.
class RuleTestWindow : public app::MainWindow {
 public:
  static const app::ViewDescriptor& descriptor();

  RuleTestWindow(ui::WindowManager& manager, app::MainWindow& opener);

  const play::BacktestOptions& options() const { return options_; }
  const play::BacktestFigures& figures() const { return figures_; }
  // Why the draws typed cannot be tested; empty when they can.
  const std::string& problem() const { return problem_; }
  // The money shown, when a prize table is stored (or why it cannot be used).
  const std::optional<MoneyText>& money() const { return money_; }
  ui::EditBox& firstDrawBox() const { return *firstBox_; }
  ui::EditBox& lastDrawBox() const { return *lastBox_; }

  void paint(gfx::DeviceContext& dc) override;
  bool onCommand(int id, ui::Window* control) override;

 private:
  // The first and last draw as the boxes hold them, if they can be tested with the rule.
  void readDrawBoxes();
  // The rule changed: the first draw is the rule's own first (or, once typed, moves up to it
  // when the rule cannot start there), the boxes show the draws in force, and the sets buttons
  // are grayed where the rule plays every ticket; the rule's button is marked chosen.
  void fitDrawsToRule();
  // Walks the rule with the options chosen, then repaints.
  void runTest();
  // The paint's parts: the options chosen (below the buttons), and the figures below the chart
  // from `top` on: the draws, the mean, the verdict and the money.
  void paintOptions(gfx::DeviceContext& dc);
  void paintFigures(gfx::DeviceContext& dc, int top);

  play::BacktestOptions options_;
  std::vector<history::Ticket> tickets_;
  play::BacktestFigures figures_;
  std::string problem_;
  // Whether the user has typed a first draw; before, it follows the rule.
  bool firstTyped_ = false;
  // The sets' money, when a prize table is stored.
  std::optional<MoneyText> money_;
  ui::EditBox* firstBox_ = nullptr;
  ui::EditBox* lastBox_ = nullptr;
};

}  // namespace player
