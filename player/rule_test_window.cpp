#include "player/rule_test_window.h"

#include <algorithm>
#include <string>

#include "history/csv_text.h"
#include "history/draw_calendar.h"
#include "history/span_tables.h"
#include "platform/ui/push_button.h"
#include "player/match_chart.h"
#include "player/player_texts.h"
#include "player/prize_money.h"
#include "resources/command_ids.h"
#include "views/shared/view_painting.h"

namespace player {

using app::ViewState;
namespace colors = gfx::colors;

namespace {

constexpr gfx::Rect ChartPlace{170, 10, 630, 198};
// With a prize table the chart gives up room to the money.
constexpr int MoneyRoom = 72;
constexpr int LineHeight = 16;
// The texts end above the buttons.
constexpr int PaneBottom = 394;
constexpr int PaneX = 170;
constexpr int PaneWidth = 460;
// The span the rules read.
constexpr int RuleSpan = 3;
// The boxes of the first and last draw tested, right of their names.
constexpr gfx::Rect FirstDrawPlace{100, 328, 160, 348};
constexpr gfx::Rect LastDrawPlace{100, 350, 160, 370};

std::string_view ruleCaption(play::Rule rule) {
  switch (rule) {
    case play::Rule::Hot:
      return "Hot";
    case play::Rule::Cold:
      return "Cold";
    case play::Rule::Overdue:
      return "'OVERDUE'";
    case play::Rule::Regression:
      return "Regression";
    case play::Rule::FrequentCompanions:
      return "Companions";
    case play::Rule::Random:
      return "Random";
    case play::Rule::Tickets:
      return "My Tickets";
  }
  return "";
}

app::ButtonSpecs buttons() {
  app::ButtonSpecs specs;
  for (int i = 0; i < ids::RuleButtons.count; ++i)
    specs.push_back({ids::RuleButtons.id(i + 1),
                     ruleCaption(play::AllRules[static_cast<std::size_t>(i)]), 7, 6 + 40 * i, 150,
                     40});
  specs.push_back({ids::SetsDownButton, "Sets DN", 7, 395, 260, 40});
  specs.push_back({ids::SetsUpButton, "Sets UP", 267, 395, 260, 40});
  specs.push_back(RuleTestWindow::descriptor().exitButton);
  return specs;
}

}  // namespace

const app::ViewDescriptor& RuleTestWindow::descriptor() {
  static const app::ViewDescriptor view{
      .state = ViewState::RuleTest,
      .title = "Test a Rule",
      .menuName = "menut3",
      .name = "backtest",
      .openItem = ids::RuleTestItem,
      .exitButton = {ids::ExitViewButton, "Exit", 527, 395, 105, 40},
      .help = {{ids::RuleTestHelp, "DIALOG_T3"}},
      .open = &app::openWindow<RuleTestWindow>};
  return view;
}

RuleTestWindow::RuleTestWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, descriptor(), buttons()) {
  firstBox_ = &manager.create<ui::EditBox>(*this, ids::FirstDrawBox, FirstDrawPlace,
                                           ui::EditBox::Lines::Single);
  lastBox_ = &manager.create<ui::EditBox>(*this, ids::LastDrawBox, LastDrawPlace,
                                          ui::EditBox::Lines::Single);
  for (ui::EditBox* box : {firstBox_, lastBox_})
    box->setSelectsWhenTabbedTo(true);
  // The boxes' names, which a screen reader says.
  firstBox_->setTitle("First draw");
  lastBox_->setTitle("Last draw");
  putChildrenInReadingOrder();
  options_.drawsToTest = RuleSpan;
  options_.to = state().history.drawCount() - 1;
  fitDrawsToRule();
  runTest();
}

void RuleTestWindow::fitDrawsToRule() {
  // Until the user types one, the first draw is the rule's own first.
  options_.from = firstTyped_ ? std::max(options_.from, play::defaultFrom(options_.rule))
                              : play::defaultFrom(options_.rule);
  options_.to = std::max(options_.to, options_.from);
  firstBox_->setText(std::to_string(options_.from));
  lastBox_->setText(std::to_string(options_.to));
  problem_.clear();
  for (ui::Window* child : children()) {
    const int id = child->controlId();
    if (id == ids::SetsDownButton || id == ids::SetsUpButton)
      child->setEnabled(options_.rule != play::Rule::Tickets);
    // The rule shown stays marked wherever the focus goes.
    if (auto* button = dynamic_cast<ui::PushButton*>(child);
        button && ids::RuleButtons.contains(id))
      button->setChosen(
          play::AllRules[static_cast<std::size_t>(ids::RuleButtons.placeOf(id) - 1)] ==
          options_.rule);
  }
}

void RuleTestWindow::readDrawBoxes() {
  const int newest = state().history.drawCount() - 1;
  const int earliest = play::defaultFrom(options_.rule);
  const std::optional<int> first = history::csvInteger(firstBox_->text());
  const std::optional<int> last = history::csvInteger(lastBox_->text());
  const std::string reads = play::readsRecentDraws(options_.rule)
                                ? " (the rule reads the 208 draws before each draw)"
                                : "";
  problem_.clear();
  if (!first || *first < earliest || *first > newest)
    problem_ = "Type the first draw to test: a number from " + std::to_string(earliest) + " to " +
               std::to_string(newest) + reads + ".";
  else if (!last || *last < *first || *last > newest)
    problem_ = "Type the last draw to test: a number from " + std::to_string(*first) +
               " (the first) to " + std::to_string(newest) + " (the newest).";
  if (problem_.empty()) {
    options_.from = *first;
    options_.to = *last;
  }
}

void RuleTestWindow::runTest() {
  if (options_.rule == play::Rule::Tickets) {
    tickets_ = state().tickets->load().tickets;
    options_.tickets = tickets_;
  }
  figures_ = {};
  money_.reset();
  if (problem_.empty() && options_.to < state().history.drawCount())
    figures_ = play::runBacktest(state().history, options_);
  if (figures_.sets > 0)
    money_ = playedMoneyText(state(), figures_.matches);
  invalidate({3, 3, 637, 394}, ui::Erase::None);
}

void RuleTestWindow::paint(gfx::DeviceContext& dc) {
  views::clearView(dc);
  paintOptions(dc);
  const play::BacktestFigures& f = figures_;
  if (!problem_.empty() || f.sets == 0) {
    dc.setTextColor(problem_.empty() ? colors::DarkBlue : colors::Red);
    drawWrapped(dc, PaneX, 20, PaneWidth, 4,
                !problem_.empty() ? problem_
                : options_.rule == play::Rule::Tickets
                    ? "No stored ticket is played for the draws tested: add tickets in My "
                      "Tickets."
                    : "The history holds no draw to test from the first draw chosen.");
    return;
  }
  gfx::Rect chart = ChartPlace;
  if (money_)
    chart.bottom -= MoneyRoom;
  paintMatchChart(dc, layOutMatchChart(chart, f.matches, f.expected), f.matches, f.expected);
  paintFigures(dc, chart.bottom + 6);
}

void RuleTestWindow::paintOptions(gfx::DeviceContext& dc) {
  dc.setTextColor(colors::DarkRed);
  dc.textOut(10, 292, "Rule: " + std::string(ruleCaption(options_.rule)));
  dc.setTextColor(colors::DarkBlue);
  dc.textOut(10, 310,
             options_.rule == play::Rule::Tickets
                 ? std::string("Sets: every ticket")
                 : "Sets a draw: " + std::to_string(options_.sets));
  dc.textOut(10, FirstDrawPlace.top + 2, "First draw:");
  dc.textOut(10, LastDrawPlace.top + 2, "Last draw:");
  dc.textOut(10, 374,
             play::readsSpan(options_.rule)
                 ? "Span read: " +
                       std::to_string(
                           history::spanLength[static_cast<std::size_t>(options_.drawsToTest)]) +
                       " draws"
                 : std::string("Span read: none"));
}

void RuleTestWindow::paintFigures(gfx::DeviceContext& dc, int top) {
  const play::BacktestFigures& f = figures_;
  dc.setTextColor(colors::DarkBlue);
  int y = top;
  dc.textOut(PaneX, y,
             "draws " + std::to_string(f.from) + ".." + std::to_string(f.to) + ": " +
                 std::to_string(f.draws) + " draws tested, " + std::to_string(f.sets) + " sets");
  const history::DrawDates dates = state().dates();
  dc.textOut(
      PaneX, y + 18,
      history::dateText(dates.dateOf(f.from)) + " to " + history::dateText(dates.dateOf(f.to)));
  dc.textOut(PaneX, y + 36,
             "mean matches " + fixed(f.meanMatches.mean, 3) + " (95 % interval " +
                 fixed(f.meanMatches.low, 3) + " to " + fixed(f.meanMatches.high, 3) +
                 "); chance " + fixed(stats::ChanceMeanMatches, 3));
  y += 58;
  dc.setTextColor(colors::DarkRed);
  y += LineHeight * drawWrapped(dc, PaneX, y, PaneWidth, 4, f.summary) + 2;
  if (money_) {
    dc.setTextColor(money_->problem ? colors::Red : colors::DarkRed);
    drawWrapped(dc, PaneX, y, PaneWidth, (PaneBottom - y) / LineHeight, money_->text);
  }
}

bool RuleTestWindow::onCommand(int id, ui::Window* control) {
  if (control == nullptr)
    return MainWindow::onCommand(id, control);
  if (ids::RuleButtons.contains(id)) {
    options_.rule = play::AllRules[static_cast<std::size_t>(ids::RuleButtons.placeOf(id) - 1)];
    fitDrawsToRule();
    runTest();
    return true;
  }
  switch (id) {
    case ids::SetsDownButton:
      options_.sets = std::max(1, options_.sets - 1);
      break;
    case ids::SetsUpButton:
      options_.sets = std::min(play::MostRankedSets, options_.sets + 1);
      break;
    case ids::FirstDrawBox:
      firstTyped_ = true;
      readDrawBoxes();
      break;
    case ids::LastDrawBox:
      readDrawBoxes();
      break;
    default:
      return MainWindow::onCommand(id, control);
  }
  runTest();
  return true;
}

}  // namespace player
