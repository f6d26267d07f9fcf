#include "cli/program_inspection.h"

#include "cli/ticket_json.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/push_button.h"
#include "player/my_tickets_window.h"
#include "player/rule_test_window.h"
#include "player/significance_window.h"
#include "player/wheel_window.h"
#include "views/dated/data_entry_window.h"
#include "views/draws/add_results_window.h"
#include "wheels/wheel_texts.h"

namespace {

nlohmann::json menuItems(const std::vector<ui::MenuItem>& items) {
  nlohmann::json list = nlohmann::json::array();
  for (const ui::MenuItem& item : items) {
    nlohmann::json entry{{"id", item.id}, {"text", item.text}, {"grayed", item.grayed}};
    if (item.isPopup())
      entry["items"] = menuItems(item.items);
    list.push_back(std::move(entry));
  }
  return list;
}

// The keyboard focus: the focused control's id, or the number in the entry grid's focus frame.
nlohmann::json focusOf(const ui::WindowManager& manager) {
  const ui::Window* focus = manager.focus();
  if (const auto* window = dynamic_cast<const app::MainWindow*>(focus))
    if (const std::optional<int> number = window->gridFocus())
      return {{"gridNumber", *number}};
  if (focus != nullptr && focus->isChild())
    return {{"control", focus->controlId()}};
  return nullptr;
}

nlohmann::json myTicketsJson(const player::MyTicketsWindow& w) {
  nlohmann::json out{{"rows", w.list().items()},    {"selectedRow", w.list().selection()},
                     {"chosen", w.chosenNumbers()}, {"label", w.label().text()},
                     {"problem", w.problem()},      {"ticket", nullptr}};
  if (const history::Ticket* t = w.selectedTicket()) {
    out["ticket"] = nlohmann::json(ticketJson(*t));
    if (const auto& c = w.selectedCheck())
      out["ticket"]["check"] = {{"draws", c->draws},
                                {"matches", c->matches},
                                {"expected", c->expected},
                                {"bestMatches", c->bestMatches}};
  }
  return out;
}

nlohmann::json wheelJson(const player::WheelWindow& w) {
  nlohmann::json out{{"numbers", w.chosenNumbers()},
                     {"guarantee", wheels::guaranteeName(w.guarantee())},
                     {"ticketsKept", w.ticketsKept()},
                     {"search", nullptr}};
  if (const player::WheelBuild* b = w.build()) {
    const char* phase = b->phase() == player::WheelBuild::Phase::Searching ? "searching"
                        : b->phase() == player::WheelBuild::Phase::Found   ? "found"
                                                                           : "cancelled";
    out["search"] = {{"phase", phase},
                     {"numbers", b->numbers()},
                     {"guarantee", wheels::guaranteeName(b->guarantee())},
                     {"rounds", b->roundsRun()},
                     {"seconds", b->seconds()},
                     {"reachedTarget", b->reachedTarget()},
                     {"tickets", b->bestSize()},
                     {"lowerBound", b->lowerBound()},
                     {"bestKnown", b->bestKnown() ? nlohmann::json(*b->bestKnown()) : nullptr},
                     {"verified", b->verified()},
                     {"wheel", b->tickets()}};
    if (b->phase() != player::WheelBuild::Phase::Searching)
      out["search"]["outcome"] = player::outcomeText(*b);
  }
  return out;
}

nlohmann::json ruleTestJson(const player::RuleTestWindow& w) {
  const play::BacktestFigures& f = w.figures();
  return {{"rule", play::ruleName(w.options().rule)},
          {"sets", w.options().sets},
          {"firstDrawBox", w.firstDrawBox().text()},
          {"lastDrawBox", w.lastDrawBox().text()},
          {"problem", w.problem()},
          {"from", f.from},
          {"to", f.to},
          {"draws", f.draws},
          {"matches", f.matches},
          {"expected", f.expected},
          {"verdict", f.verdict}};
}

// The span judged and what pick5-cli significance says of it.
nlohmann::json significanceJson(const player::SignificanceWindow& w) {
  const stats::SignificanceFigures f =
      stats::computeSignificance(w.state().history, w.drawsJudged());
  std::vector<int> differing;
  for (const stats::NumberSignificance& n : f.numbers)
    if (n.pAdjusted < stats::SignificanceLevel)
      differing.push_back(n.number);
  return {{"draws", f.draws},
          {"allDraws", w.allDraws()},
          {"differing", differing},
          {"pValue", f.pValue},
          {"verdict", f.verdict}};
}

// What a player's window holds beyond its pixels, or nothing for another window.
nlohmann::json playerWindowJson(const ui::Window* window) {
  if (const auto* w = dynamic_cast<const player::MyTicketsWindow*>(window))
    return {{"tickets", myTicketsJson(*w)}};
  if (const auto* w = dynamic_cast<const player::WheelWindow*>(window))
    return {{"wheel", wheelJson(*w)}};
  if (const auto* w = dynamic_cast<const player::RuleTestWindow*>(window))
    return {{"backtest", ruleTestJson(*w)}};
  if (const auto* w = dynamic_cast<const player::SignificanceWindow*>(window))
    return {{"significance", significanceJson(*w)}};
  return nullptr;
}

// The values the program's windows share.
nlohmann::json stateJson(const app::ProgramState& state) {
  return {{"viewState", static_cast<int>(state.viewState)},
          {"testedNumber", state.testedNumber},
          {"drawsToTest", state.drawsToTest},
          {"selectedDraw", state.selectedDraw},
          {"entryRow", state.entryRow},
          {"randomSet", std::vector<int>(state.randomSet.begin() + 1, state.randomSet.end())}};
}

// Every top-level window but the dialogs, bottom first: its title and its menu bar.
nlohmann::json windowsJson(const ui::WindowManager& manager) {
  nlohmann::json windows = nlohmann::json::array();
  for (ui::Window* window : manager.topLevelWindows()) {
    if (dynamic_cast<const ui::Dialog*>(window) != nullptr)
      continue;
    ui::Menu* menu = window->menu();
    windows.push_back({{"title", window->title()},
                       {"items", menu ? menuItems(menu->bar()) : nlohmann::json::array()}});
  }
  return windows;
}

// The top-level window of type W nearest the top, or nullptr.
template <typename W>
const W* topmost(const ui::WindowManager& manager) {
  const W* found = nullptr;
  for (ui::Window* window : manager.topLevelWindows())
    if (const auto* w = dynamic_cast<const W*>(window))
      found = w;
  return found;
}

// The push buttons of the active window, placed in its client area.
nlohmann::json buttonsJson(const ui::Window& active) {
  const gfx::Point origin = active.clientOrigin();
  nlohmann::json buttons = nlohmann::json::array();
  for (ui::Window* child : active.children()) {
    const auto* button = dynamic_cast<ui::PushButton*>(child);
    if (button == nullptr)
      continue;
    const gfx::Rect r = child->windowRect().offset(-origin.x, -origin.y);
    buttons.push_back({{"id", child->controlId()},
                       {"caption", child->title()},
                       {"x", r.left},
                       {"y", r.top},
                       {"width", r.width()},
                       {"height", r.height()},
                       {"enabled", child->enabled()},
                       {"chosen", button->chosen()}});
  }
  return buttons;
}

// The text of the active window's box (the first, when it has several).
nlohmann::json textBoxJson(const ui::Window& active) {
  for (ui::Window* child : active.children())
    if (const auto* box = dynamic_cast<const ui::EditBox*>(child))
      return {{"id", box->controlId()}, {"text", box->text()}};
  return nullptr;
}

// The active window's place, buttons and text box, and the summary of what its text would do.
nlohmann::json activeWindowJson(const ui::Window& active) {
  const gfx::Point origin = active.clientOrigin();
  const auto* results = dynamic_cast<const views::AddResultsWindow*>(&active);
  return {{"clientOrigin", {{"x", origin.x}, {"y", origin.y}}},
          {"buttons", buttonsJson(active)},
          {"textBox", textBoxJson(active)},
          {"summary", results ? nlohmann::json(results->summary().lines) : nullptr}};
}

}  // namespace

nlohmann::json inspectProgram(app::Application& application) {
  const ui::WindowManager& manager = application.manager();
  nlohmann::json out = stateJson(application.state());
  out["windows"] = windowsJson(manager);
  const auto* entry = topmost<views::DataEntryWindow>(manager);
  out["entrySlots"] = entry ? nlohmann::json(entry->entryNumbers()) : nullptr;
  if (const ui::Window* active = manager.activeWindow())
    out.update(activeWindowJson(*active));
  // A player's window shows its state beneath its help too.
  out["player"] = playerWindowJson(topmost<app::MainWindow>(manager));
  out["focus"] = focusOf(manager);
  const auto* dialog = topmost<ui::Dialog>(manager);
  out["dialog"] = dialog ? nlohmann::json{{"caption", dialog->title()}, {"texts", dialog->texts()}}
                         : nlohmann::json(nullptr);
  return out;
}
