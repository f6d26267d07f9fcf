#include "player/wheel_window.h"

#include <stdexcept>

#include "app/message_box.h"
#include "platform/ui/push_button.h"
#include "player/player_texts.h"
#include "player/prize_money.h"
#include "resources/command_ids.h"
#include "views/shared/view_painting.h"
#include "wheels/best_known_wheels.h"
#include "wheels/point_sets.h"
#include "wheels/wheel_texts.h"

namespace player {

using app::ViewState;
namespace colors = gfx::colors;

namespace {

constexpr std::string_view Caption = "Build a Wheel";
constexpr int PaneX = 232;
constexpr int PaneWidth = 398;
// Eleven whole lines of tickets.
constexpr gfx::Rect ListPlace{232, 178, 400, 356};
// Beside the list: the tickets' money, when a prize table is stored.
constexpr gfx::Rect MoneyPlace{410, 178, 630, 362};
// The list, the money beside it and the line of the tickets kept below.
constexpr gfx::Rect ResultPlace{PaneX - 2, ListPlace.top, 637, 394};
constexpr int LineHeight = 16;
// The texts of the search, above the list.
constexpr gfx::Rect StatusPlace{230, 76, 637, 176};
// How long a search may take, and its seed: those of pick5-cli wheel.
constexpr double SearchSeconds = 10;
constexpr std::uint64_t SearchSeed = 1;

app::ButtonSpecs buttons() {
  app::ButtonSpecs specs{{ids::BuildWheelButton, "Build", 7, 395, 130, 40},
                         {ids::CancelWheelButton, "Cancel", 137, 395, 130, 40},
                         {ids::KeepWheelButton, "Keep as My Tickets", 267, 395, 260, 40}};
  static const std::array<std::string, wheels::AllGuarantees.size()> names = [] {
    std::array<std::string, wheels::AllGuarantees.size()> n;
    for (std::size_t i = 0; i < n.size(); ++i)
      n[i] = wheels::guaranteeName(wheels::AllGuarantees[i]);
    return n;
  }();
  for (int i = 0; i < ids::GuaranteeButtons.count; ++i)
    specs.push_back({ids::GuaranteeButtons.id(i + 1), names[static_cast<std::size_t>(i)],
                     PaneX + 80 * (i % 5), 6 + 34 * (i / 5), 79, 33});
  specs.push_back(WheelWindow::descriptor().exitButton);
  return specs;
}

// The guarantee a guarantee button chooses.
wheels::Guarantee guaranteeOf(int buttonId) {
  return wheels::AllGuarantees[static_cast<std::size_t>(ids::GuaranteeButtons.placeOf(buttonId) -
                                                        1)];
}

std::string ticketRow(const std::vector<int>& ticket) {
  std::string row;
  for (int n : ticket)
    row += (n < 10 ? "  " : " ") + std::to_string(n);
  return row;
}

}  // namespace

std::string outcomeText(const WheelBuild& b) {
  const std::string size = std::to_string(b.bestSize()) + " tickets";
  const std::string time = fixed(b.seconds(), 1) + " s";
  if (b.phase() == WheelBuild::Phase::Cancelled)
    return "Cancelled: " + size + " after " + time + ".";
  const std::string allowed = fixed(b.secondsAllowed(), 0) + " s";
  // A best known size found here is no reason to stop: the search goes on for fewer.
  if (!b.reachedTarget() && b.bestKnown() && b.bestSize() <= *b.bestKnown())
    return "Found " + size + ", the best known size; no fewer in " + allowed + ".";
  if (!b.reachedTarget())
    return "Found " + size + ": the " + allowed + " allowed ran out.";
  const char* reached = b.bestSize() <= b.lowerBound() ? ": the fewest possible."
                        : b.bestKnown() && b.bestSize() < *b.bestKnown()
                            ? ": fewer than the best known!"
                            : ": the best known size.";
  return "Found " + size + " in " + time + reached;
}

const app::ViewDescriptor& WheelWindow::descriptor() {
  static const app::ViewDescriptor view{
      .state = ViewState::BuildWheel,
      .title = "Build a Wheel",
      .menuName = "menut2",
      .name = "wheel",
      .openItem = ids::BuildWheelItem,
      .exitButton = {ids::ExitViewButton, "Exit", 527, 395, 105, 40},
      .help = {{ids::BuildWheelHelp, "DIALOG_T2"}},
      .open = &app::openWindow<WheelWindow>};
  return view;
}

WheelWindow::WheelWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : GridWindow(manager, opener, descriptor(), buttons()) {
  list_ = &manager.create<ui::ListBox>(*this, ids::WheelListBox, ListPlace);
  // The list's name, which a screen reader says.
  list_->setTitle("The wheel's tickets");
  putChildrenInReadingOrder();
  updateButtons();
}

std::vector<int> WheelWindow::chosenNumbers() const {
  std::vector<int> numbers;
  for (int n = 1; n <= 30; ++n)
    if (isChosen(n))
      numbers.push_back(n);
  return numbers;
}

bool WheelWindow::isChosen(int number) const {
  return number >= 1 && number <= 30 && chosen_[static_cast<std::size_t>(number)];
}

bool WheelWindow::searching() const {
  return build_ && build_->phase() == WheelBuild::Phase::Searching;
}

bool WheelWindow::hasBackgroundWork() const {
  return searching();
}

void WheelWindow::runBackgroundSlice() {
  build_->runSlice();
  showBuild();
}

void WheelWindow::paint(gfx::DeviceContext& dc) {
  views::clearView(dc);
  paintChoice(dc);
  paintGuarantee(dc);
  if (!build_) {
    drawWrapped(dc, PaneX, 112, PaneWidth, 3,
                "The search finds the fewest tickets it can in up to 10 seconds; \"Cancel\" "
                "stops it.");
    return;
  }
  paintBuild(dc, *build_);
  if (money_) {
    dc.setTextColor(money_->problem ? colors::Red : colors::DarkRed);
    drawWrapped(dc, MoneyPlace.left, MoneyPlace.top, MoneyPlace.width(),
                MoneyPlace.height() / LineHeight, money_->text);
  }
  if (kept_ > 0) {
    dc.setTextColor(colors::Blue);
    dc.textOut(PaneX, 368, std::to_string(kept_) + " tickets kept in My Tickets.");
  }
}

void WheelWindow::paintChoice(gfx::DeviceContext& dc) {
  dc.setTextColor(colors::DarkBlue);
  grid_.paintCells(dc);
  for (int n = 1; n <= 30; ++n)
    if (isChosen(n))
      grid_.drawSelection(dc, n, true);
  grid_.drawFocus(dc, *this);

  const std::vector<int> numbers = chosenNumbers();
  const int count = static_cast<int>(numbers.size());
  const bool enough = count >= wheels::MinPoints;
  dc.setTextColor(enough ? colors::Blue : colors::Red);
  dc.textOut(10, 290, std::to_string(count) + (count == 1 ? " number chosen" : " numbers chosen"));
  dc.setTextColor(colors::DarkBlue);
  drawWrapped(dc, 10, 310, 212, 5,
              enough ? "Choose the guarantee, then press \"Build\"."
                     : "Choose 6 to 30 numbers on the grid, then the guarantee, then press "
                       "\"Build\".");
}

void WheelWindow::paintGuarantee(gfx::DeviceContext& dc) {
  dc.setTextColor(colors::DarkRed);
  dc.textOut(PaneX, 76, wheels::guaranteeName(guarantee_) + ":");
  dc.setTextColor(colors::DarkBlue);
  drawWrapped(dc, PaneX + 56, 76, PaneWidth - 56, 2, wheels::guaranteeMeaning(guarantee_) + ".");
}

void WheelWindow::paintBuild(gfx::DeviceContext& dc, const WheelBuild& b) {
  std::string bounds = "lower bound " + std::to_string(b.lowerBound()) + ", best known " +
                       (b.bestKnown() ? std::to_string(*b.bestKnown()) : "none");
  dc.textOut(PaneX, 112,
             wheels::guaranteeName(b.guarantee()) + " of " + std::to_string(b.numbers().size()) +
                 " numbers: " + bounds);
  const std::string size = std::to_string(b.bestSize()) + " tickets";
  const std::string time = fixed(b.seconds(), 1) + " s";
  switch (b.phase()) {
    case WheelBuild::Phase::Searching:
      dc.setTextColor(colors::DarkRed);
      dc.textOut(PaneX, 130, "Searching, " + time + ": best so far " + size + "   ");
      break;
    case WheelBuild::Phase::Found:
    case WheelBuild::Phase::Cancelled: {
      dc.setTextColor(b.verified() ? colors::Blue : colors::Red);
      dc.textOut(PaneX, 130, outcomeText(b));
      dc.textOut(PaneX, 148,
                 b.verified() ? "Verified: every " + std::to_string(b.guarantee().drawn) +
                                    " of the numbers checked."
                              : "NOT verified: a set of the numbers is left uncovered.");
      break;
    }
  }
}

void WheelWindow::showBuild() {
  std::vector<std::string> rows;
  if (build_)
    for (const std::vector<int>& ticket : build_->tickets())
      rows.push_back(ticketRow(ticket));
  if (rows != list_->items())
    list_->setItems(std::move(rows));
  money_.reset();
  if (build_ && !searching())
    money_ = wheelMoneyText(state(), static_cast<std::int64_t>(build_->tickets().size()));
  invalidate(StatusPlace, ui::Erase::None);
  invalidate(ResultPlace, ui::Erase::None);
  updateButtons();
}

void WheelWindow::updateButtons() {
  // A wheel is kept once: a new search offers its own wheel again.
  const bool keepable = build_ && !searching() && build_->verified() && kept_ == 0;
  for (ui::Window* child : children()) {
    const int id = child->controlId();
    if (id == ids::BuildWheelButton || ids::GuaranteeButtons.contains(id))
      child->setEnabled(!searching());
    if (auto* button = dynamic_cast<ui::PushButton*>(child);
        ids::GuaranteeButtons.contains(id) && button)
      button->setChosen(guaranteeOf(id) == guarantee_);
    else if (id == ids::CancelWheelButton)
      child->setEnabled(searching());
    else if (id == ids::KeepWheelButton)
      child->setEnabled(keepable);
  }
}

void WheelWindow::toggle(int number) {
  if (searching())
    return;
  bool& chosen = chosen_[static_cast<std::size_t>(number)];
  chosen = !chosen;
  invalidateAll(ui::Erase::None);
}

void WheelWindow::startBuild() {
  const std::vector<int> numbers = chosenNumbers();
  if (searching() || static_cast<int>(numbers.size()) < wheels::MinPoints)
    return;
  wheels::SearchLimits limits;
  limits.seconds = SearchSeconds;
  limits.seed = SearchSeed;
  limits.threads = state().searchThreads;
  limits.targetSize =
      wheels::searchTarget({static_cast<int>(numbers.size()), guarantee_}, /*beat=*/false);
  build_ = std::make_unique<WheelBuild>(numbers, guarantee_, limits, [this] {
    const host::TimeOfDay t = manager().host().timeOfDay();
    return t.hours * 3600.0 + t.minutes * 60.0 + t.seconds + t.hundredths / 100.0;
  });
  kept_ = 0;
  showBuild();
}

void WheelWindow::cancelBuild() {
  if (!searching())
    return;
  build_->cancel();
  showBuild();
}

void WheelWindow::keepTickets() {
  if (!build_ || searching() || !build_->verified() || kept_ > 0)
    return;
  std::vector<history::Ticket> tickets;
  const std::string label = "wheel " + wheels::guaranteeName(build_->guarantee());
  for (const std::vector<int>& numbers : build_->tickets()) {
    history::Ticket ticket;
    ticket.label = label;
    std::copy_n(numbers.begin(), ticket.numbers.size(), ticket.numbers.begin());
    ticket.from = state().history.drawCount();
    tickets.push_back(ticket);
  }
  if (const auto fault = history::findPlayedRangeFault(state().history.drawCount(), std::nullopt)) {
    app::showMessage(*this, Caption, "The tickets cannot be kept: " + *fault + ".");
    return;
  }
  try {
    kept_ = static_cast<int>(state().tickets->add(std::move(tickets)).size());
  } catch (const std::runtime_error& e) {
    app::showMessage(*this, Caption, std::string("The tickets were not kept: ") + e.what());
  }
  invalidate(ResultPlace, ui::Erase::None);
  updateButtons();
}

bool WheelWindow::onCommand(int id, ui::Window* control) {
  if (control != nullptr && ids::GuaranteeButtons.contains(id)) {
    if (!searching()) {
      guarantee_ = guaranteeOf(id);
      invalidate(StatusPlace, ui::Erase::None);
      updateButtons();
    }
    return true;
  }
  if (control != nullptr && id == ids::BuildWheelButton) {
    startBuild();
    return true;
  }
  if (control != nullptr && id == ids::CancelWheelButton) {
    cancelBuild();
    return true;
  }
  if (control != nullptr && id == ids::KeepWheelButton) {
    keepTickets();
    return true;
  }
  if (control == list_)
    return true;
  return MainWindow::onCommand(id, control);
}

}  // namespace player
