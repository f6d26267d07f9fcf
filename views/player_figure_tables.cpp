#include "views/player_figure_tables.h"

#include "figures/figure_texts.h"
#include "history/draw.h"
#include "play/rules.h"
#include "player/my_tickets_window.h"
#include "player/rule_test_window.h"
#include "player/significance_window.h"
#include "player/wheel_window.h"
#include "views/draws/add_results_window.h"
#include "wheels/wheel_texts.h"

namespace views {
namespace {

// A row per class of matches 0..5: the class, how many matched so, what chance gives.
std::vector<std::vector<std::string>> matchRows(const std::array<std::int64_t, 6>& matches,
                                                const std::array<double, 6>& expected) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 0; k < matches.size(); ++k)
    rows.push_back(
        {figureText(static_cast<int>(k)), figureText(matches[k]), figureText(expected[k])});
  return rows;
}

void addMoney(FigureTable& table, const std::optional<player::MoneyText>& money) {
  if (money)
    table.notes.push_back(money->text);
}

std::string plural(int count, const char* one, const char* many) {
  return figureText(count) + " " + (count == 1 ? one : many);
}

}  // namespace

FigureTable addResultsTable(const app::MainWindow& window) {
  FigureTable table{"What adding the text would do", {}, {}};
  if (const auto* w = dynamic_cast<const AddResultsWindow*>(&window))
    table.notes = w->summary().lines;
  return table;
}

FigureTable myTicketsTable(const app::MainWindow& window) {
  FigureTable table{"The selected ticket's matches", {}, {}};
  const auto* w = dynamic_cast<const player::MyTicketsWindow*>(&window);
  if (w == nullptr)
    return table;
  if (!w->problem().empty()) {
    table.notes.push_back(w->problem());
    return table;
  }
  const history::Ticket* ticket = w->selectedTicket();
  const std::optional<play::TicketCheck>& check = w->selectedCheck();
  if (ticket == nullptr || !check) {
    table.caption = w->tickets().empty() ? "No tickets are stored" : "No ticket is selected";
    return table;
  }
  table.caption = "Ticket " + figureText(ticket->id) + ": " + history::drawText(ticket->numbers);
  if (check->draws > 0) {
    table.caption += ", draws " + figureText(check->firstDraw) + ".." +
                     figureText(check->lastDraw) + ", " + plural(check->draws, "draw", "draws");
    table.columns = {"Matches", "Draws", "Chance gives"};
    table.rows = matchRows(check->matches, check->expected);
  }
  table.notes.push_back(play::checkSentence(*check, play::ticketSentenceName(*ticket)));
  addMoney(table, w->money());
  return table;
}

FigureTable wheelTable(const app::MainWindow& window) {
  FigureTable table{"The wheel", {}, {}};
  const auto* w = dynamic_cast<const player::WheelWindow*>(&window);
  if (w == nullptr)
    return table;
  const player::WheelBuild* build = w->build();
  const wheels::Guarantee guarantee = build != nullptr ? build->guarantee() : w->guarantee();
  const int numbers =
      static_cast<int>(build != nullptr ? build->numbers().size() : w->chosenNumbers().size());
  table.caption = wheels::guaranteeName(guarantee) + " of " + plural(numbers, "number", "numbers");
  table.notes.push_back(wheels::guaranteeName(w->guarantee()) + ": " +
                        wheels::guaranteeMeaning(w->guarantee()) + ".");
  if (build == nullptr)
    return table;
  const char* phase = build->phase() == player::WheelBuild::Phase::Searching ? "searching"
                      : build->phase() == player::WheelBuild::Phase::Found   ? "found"
                                                                             : "cancelled";
  const bool searching = build->phase() == player::WheelBuild::Phase::Searching;
  table.columns = {"Search", "Tickets", "Lower bound", "Best known", "Verified"};
  table.rows.push_back({phase, figureText(build->bestSize()), figureText(build->lowerBound()),
                        build->bestKnown() ? figureText(*build->bestKnown()) : "none",
                        searching           ? "not yet"
                        : build->verified() ? "yes"
                                            : "no"});
  // Said once the search has ended, so that its end is announced.
  if (!searching)
    table.notes.push_back(
        std::string(build->phase() == player::WheelBuild::Phase::Found ? "Found " : "Cancelled: ") +
        plural(build->bestSize(), "ticket", "tickets") +
        (build->verified() ? ", verified: every drawn set of the guarantee is covered."
                           : ", NOT verified: a drawn set is left uncovered."));
  addMoney(table, w->money());
  if (w->ticketsKept() > 0)
    table.notes.push_back(plural(w->ticketsKept(), "ticket", "tickets") + " kept in My Tickets.");
  return table;
}

FigureTable ruleTestTable(const app::MainWindow& window) {
  FigureTable table{"The rule's matches", {}, {}};
  const auto* w = dynamic_cast<const player::RuleTestWindow*>(&window);
  if (w == nullptr)
    return table;
  const play::BacktestFigures& f = w->figures();
  // As pick5-cli backtest's text begins.
  table.caption = "Rule " + std::string(play::ruleName(w->options().rule));
  if (!w->problem().empty())
    table.notes.push_back(w->problem());
  if (f.sets == 0)
    return table;
  if (f.span)
    table.caption += ", span " + figureText(*f.span);
  table.caption += ": draws " + figureText(f.from) + ".." + figureText(f.to) + ", " +
                   plural(f.draws, "draw", "draws") + " tested, " + plural(f.sets, "set", "sets");
  table.columns = {"Matches", "Sets", "Chance gives"};
  table.rows = matchRows(f.matches, f.expected);
  table.notes.push_back("Mean matches " + figureText(f.meanMatches.mean) + " (95 % interval " +
                        figureText(f.meanMatches.low) + " to " + figureText(f.meanMatches.high) +
                        "); chance gives " + figureText(stats::ChanceMeanMatches) + ".");
  table.notes.push_back(f.summary);
  addMoney(table, w->money());
  return table;
}

FigureTable significanceTable(const app::MainWindow& window) {
  FigureTable table{"Whether a number's count differs from chance", {}, {}};
  const auto* w = dynamic_cast<const player::SignificanceWindow*>(&window);
  if (w == nullptr)
    return table;
  table.caption += ", " + w->spanText();
  if (!w->shownFigures() || !w->shownBattery())
    return table;
  const stats::SignificanceFigures& f = *w->shownFigures();
  table.columns = {"Number", "Times drawn", "Chance gives", "Adjusted p"};
  for (const stats::NumberSignificance& n : f.numbers)
    table.rows.push_back({figureText(n.number), figureText(n.count), figureText(f.expected),
                          figureText(n.pAdjusted)});
  table.notes.push_back("Uniformity of the 30 counts: chi-square " + figureText(f.chiSquareScaled) +
                        " (scaled), " + figureText(f.degreesOfFreedom) + " degrees of freedom, p " +
                        figureText(f.pValue) + ".");
  table.notes.push_back(f.sentence);
  table.notes.push_back(w->shownBattery()->sentence);
  return table;
}

}  // namespace views
