#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/ui/list_box.h"
#include "player/grid_window.h"
#include "player/prize_money.h"
#include "player/wheel_build.h"
#include "wheels/wheel_problem.h"

namespace player {

// How a search ended, in a sentence: at the size it looked for, when its time ran out (at the
// best known size or above it), or cancelled.
std::string outcomeText(const WheelBuild& b);

// The numbers chosen on the grid, a guarantee T-if-M, and the search for the fewest tickets that
// give it (pick5-cli wheel's), run a slice at a time so that the window stays answering; the
// tickets found, verified, and kept as stored tickets from the next draw; with a prize table,
// what they cost and return a draw.
class WheelWindow : public GridWindow {
 public:
  static const app::ViewDescriptor& descriptor();

  WheelWindow(ui::WindowManager& manager, app::MainWindow& opener);

  // The numbers chosen, ascending.
  std::vector<int> chosenNumbers() const;
  bool isChosen(int number) const override;
  const wheels::Guarantee& guarantee() const { return guarantee_; }
  // The search under way or done, if one was started.
  const WheelBuild* build() const { return build_.get(); }
  // The tickets the last "Keep as My Tickets" stored; 0 before.
  int ticketsKept() const { return kept_; }
  // The money shown, when a prize table is stored (or why it cannot be used).
  const std::optional<MoneyText>& money() const { return money_; }
  ui::ListBox& list() const { return *list_; }

  void paint(gfx::DeviceContext& dc) override;
  bool onCommand(int id, ui::Window* control) override;
  bool hasBackgroundWork() const override;
  void runBackgroundSlice() override;

 private:
  bool searching() const;
  void toggle(int number) override;
  void startBuild();
  void pressAction() override { startBuild(); }
  void cancelBuild();
  void keepTickets();
  // The search's texts and tickets changed: they are drawn again.
  void showBuild();
  // Grays what cannot act now: Build and the guarantees during a search, Cancel while none
  // runs, Keep until a verified wheel is found; and marks the guarantee chosen.
  void updateButtons();
  // The paint's parts: the grid and the count chosen, the guarantee's meaning, and the search.
  void paintChoice(gfx::DeviceContext& dc);
  void paintGuarantee(gfx::DeviceContext& dc);
  void paintBuild(gfx::DeviceContext& dc, const WheelBuild& b);

  std::array<bool, 31> chosen_{};
  wheels::Guarantee guarantee_{3, 3};
  std::unique_ptr<WheelBuild> build_;
  int kept_ = 0;
  // The wheel's money at a draw, once found, when a prize table is stored.
  std::optional<MoneyText> money_;
  ui::ListBox* list_ = nullptr;
};

}  // namespace player
