#include "player/my_tickets_window.h"

#include <algorithm>
#include <stdexcept>

#include "app/message_box.h"
#include "history/draw_calendar.h"
#include "history/ticket_texts.h"
#include "history/tickets.h"
#include "platform/gfx/font.h"
#include "platform/ui/scroll_bar.h"
#include "player/match_chart.h"
#include "player/player_texts.h"
#include "player/prize_money.h"
#include "resources/command_ids.h"
#include "views/shared/view_painting.h"

namespace player {

using app::ViewState;
namespace colors = gfx::colors;

namespace {

constexpr std::string_view Caption = "My Tickets";
// Six whole lines of tickets; the selected one's figures below it.
constexpr gfx::Rect ListPlace{232, 8, 630, 106};
constexpr int PaneTop = 110;
constexpr gfx::Rect LabelPlace{62, 326, 222, 346};
constexpr gfx::Rect ChartPlace{232, 146, 630, 242};
constexpr int PaneX = 232;
constexpr int PaneWidth = 398;
// The sentences under the chart end above the buttons.
constexpr int PaneBottom = 394;
constexpr int LineHeight = 16;

std::string rowText(const history::Ticket& t, const std::string& label) {
  std::string row = std::to_string(t.id) + ": " + history::drawText(t.numbers);
  if (!label.empty())
    row += "  " + label;
  return row + "  (" + history::playedForText(t) + ")";
}

std::string rowText(const history::Ticket& t) {
  return rowText(t, t.label);
}

// A row of the list: a label too long for the row is cut with "..." so that the draws the ticket
// is played for always show.
std::string listRowText(const history::Ticket& t) {
  // The list's field beside its scroll bar, less the text's indent on each side.
  constexpr int RowWidth = ListPlace.right - ListPlace.left - 2 - ui::VerticalScrollBar::Width - 4;
  const gfx::Font& font = gfx::Font::system();
  std::string row = rowText(t);
  std::string label = t.label;
  while (font.textExtent(row).width > RowWidth && !label.empty()) {
    label.pop_back();
    while (!label.empty() && label.back() == ' ')
      label.pop_back();
    row = rowText(t, label + "...");
  }
  return row;
}

std::string matchedText(const std::vector<int>& matched) {
  std::string text;
  for (int n : matched) {
    if (!text.empty())
      text += ' ';
    text += std::to_string(n);
  }
  return text.empty() ? "none" : text;
}

}  // namespace

const app::ViewDescriptor& MyTicketsWindow::descriptor() {
  static const app::ViewDescriptor view{
      .state = ViewState::MyTickets,
      .title = "My Tickets",
      .menuName = "menut1",
      .name = "tickets",
      .openItem = ids::MyTicketsItem,
      .exitButton = {ids::ExitViewButton, "Exit", 527, 395, 105, 40},
      .help = {{ids::MyTicketsHelp, "DIALOG_T1"}},
      .open = &app::openWindow<MyTicketsWindow>};
  return view;
}

MyTicketsWindow::MyTicketsWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : GridWindow(manager, opener, descriptor(),
                 {{ids::AddTicketButton, "Add Ticket", 7, 395, 173, 40},
                  {ids::RemoveTicketButton, "Remove Ticket", 180, 395, 173, 40},
                  descriptor().exitButton}) {
  label_ = &manager.create<ui::EditBox>(*this, ids::TicketLabelBox, LabelPlace,
                                        ui::EditBox::Lines::Single);
  // Typing stops at the longest label a ticket keeps, so Add never refuses a typed one.
  label_->setLimit(history::MaxLabelLength);
  list_ = &manager.create<ui::ListBox>(*this, ids::TicketListBox, ListPlace);
  // The boxes' names, which a screen reader says.
  label_->setTitle("Label");
  list_->setTitle("Tickets");
  putChildrenInReadingOrder();
  reload(0);
}

const history::Ticket* MyTicketsWindow::selectedTicket() const {
  const int index = list_->selection();
  if (index < 0 || index >= static_cast<int>(tickets_.size()))
    return nullptr;
  return &tickets_[static_cast<std::size_t>(index)];
}

void MyTicketsWindow::reload(int selectId) {
  app::TicketKeeper::Loaded loaded = state().tickets->load();
  problem_ = loaded.problem;
  tickets_ = std::move(loaded.tickets);
  std::vector<std::string> rows;
  int selected = ui::ListBox::NoSelection;
  for (const history::Ticket& t : tickets_) {
    if (t.id == selectId)
      selected = static_cast<int>(rows.size());
    rows.push_back(listRowText(t));
  }
  list_->setItems(std::move(rows));
  if (selected == ui::ListBox::NoSelection && !tickets_.empty())
    selected = 0;
  list_->select(selected);
  for (ui::Window* child : children())
    if (child->controlId() == ids::RemoveTicketButton)
      child->setEnabled(!tickets_.empty());
  selectionChanged();
}

void MyTicketsWindow::selectionChanged() {
  const history::Ticket* ticket = selectedTicket();
  check_.reset();
  money_.reset();
  if (ticket != nullptr)
    check_ = play::checkTicket(state().history, *ticket);
  if (check_ && check_->draws > 0)
    money_ = playedMoneyText(state(), check_->matches);
  invalidate({PaneX - 2, PaneTop, 637, 394}, ui::Erase::None);
}

void MyTicketsWindow::paint(gfx::DeviceContext& dc) {
  views::clearView(dc);
  dc.setTextColor(colors::DarkBlue);
  grid_.paintCells(dc);
  drawChoice(dc);
  for (const std::uint8_t n : chosen_)
    if (n > 0)
      grid_.drawSelection(dc, n, true);
  grid_.drawFocus(dc, *this);

  const history::Ticket* ticket = selectedTicket();
  if (!problem_.empty()) {
    dc.setTextColor(colors::Red);
    drawWrapped(dc, PaneX, PaneTop + 4, PaneWidth, 6, problem_);
    return;
  }
  if (ticket == nullptr || !check_) {
    dc.setTextColor(colors::DarkBlue);
    drawWrapped(dc, PaneX, PaneTop + 4, PaneWidth, 4,
                tickets_.empty() ? "No tickets are stored. Choose five numbers on the grid and "
                                   "press \"Add Ticket\"."
                                 : "Select a ticket to see how it matched the draws.");
    return;
  }
  paintCheck(dc, *ticket, *check_);
}

void MyTicketsWindow::paintCheck(gfx::DeviceContext& dc, const history::Ticket& ticket,
                                 const play::TicketCheck& c) {
  dc.setTextColor(colors::DarkRed);
  std::string head =
      "Ticket " + std::to_string(ticket.id) + ": " + history::drawText(ticket.numbers);
  dc.textOut(PaneX, PaneTop + 2, head);
  dc.setTextColor(colors::DarkBlue);
  if (c.draws == 0) {
    drawWrapped(
        dc, PaneX, PaneTop + 20, PaneWidth, 3,
        "Played for none of the stored draws yet (" + history::playedForText(ticket) + ").");
    return;
  }
  dc.textOut(PaneX, PaneTop + 18,
             "draws " + std::to_string(c.firstDraw) + ".." + std::to_string(c.lastDraw) + ", " +
                 std::to_string(c.draws) + (c.draws == 1 ? " draw" : " draws"));
  paintMatchChart(dc, layOutMatchChart(ChartPlace, c.matches, c.expected), c.matches, c.expected);
  dc.setTextColor(colors::DarkBlue);
  const play::BestDraw& best = c.best.front();
  // The newest of the best draws, and on a line of its own how many more matched as many.
  const int others = c.bestDraws - 1;
  std::string bestText = "best: " + std::to_string(c.bestMatches) + " matched (" +
                         matchedText(best.matched) + "), " + best.date;
  if (others > 0)
    bestText += ",\nand " + std::to_string(others) +
                (others == 1 ? " more draw matched as many" : " more draws matched as many");
  int y = ChartPlace.bottom + 2;
  y += LineHeight * drawWrapped(dc, PaneX, y, PaneWidth, 2, bestText) + 2;
  y += LineHeight * drawWrapped(dc, PaneX, y, PaneWidth, (PaneBottom - y) / LineHeight,
                                play::checkSentence(c, play::ticketSentenceName(ticket)));
  if (money_) {
    dc.setTextColor(money_->problem ? colors::Red : colors::DarkRed);
    drawWrapped(dc, PaneX, y, PaneWidth, (PaneBottom - y) / LineHeight, money_->text);
  }
}

void MyTicketsWindow::drawChoice(gfx::DeviceContext& dc) {
  dc.setTextColor(colors::Blue);
  std::string slots;
  for (const std::uint8_t n : chosen_)
    slots += figures::entrySlotText(n);
  dc.textOut(10, 290, "Numbers:" + slots);
  const bool complete = !figures::entryInvalid(chosen_);
  dc.setTextColor(complete ? colors::Blue : colors::Red);
  dc.textOut(
      10, 308,
      complete ? "Ready: \"Add Ticket\" stores it.     " : "Choose 5 numbers for a ticket.     ");
  dc.setTextColor(colors::DarkBlue);
  dc.textOut(10, 328, "Label:");
  const std::optional<history::Day> next = state().dates().nextDay();
  dc.textOut(10, 352, "Played from the next draw,");
  dc.setTextColor(colors::Yellow);
  dc.textOut(10, 370,
             next ? history::dateText(history::drawDateOf(*next)) + "   "
                  : std::string("none: the calendar ends"));
}

void MyTicketsWindow::toggle(int number) {
  const bool deselected = figures::toggleEntryNumber(chosen_, number);
  gfx::DeviceContext dc = clientDC();
  dc.setBackgroundColor(colors::LightGray);
  if (deselected)
    grid_.drawSelection(dc, number, false);
  for (const std::uint8_t n : chosen_)
    if (n > 0)
      grid_.drawSelection(dc, n, true);
  grid_.drawFocus(dc, *this);
  drawChoice(dc);
}

void MyTicketsWindow::addTicket() {
  if (figures::entryInvalid(chosen_))
    return;
  history::Ticket ticket;
  ticket.numbers = chosen_;
  ticket.label = label_->text();
  if (const auto fault = history::findLabelFault(ticket.label)) {
    app::showMessage(*this, Caption, "The label cannot be stored: " + *fault + ".");
    return;
  }
  ticket.from = state().history.drawCount();
  if (const auto fault = history::findPlayedRangeFault(ticket.from, std::nullopt)) {
    app::showMessage(*this, Caption, "The ticket cannot be added: " + *fault + ".");
    return;
  }
  try {
    const history::Ticket added = state().tickets->add({ticket}).front();
    chosen_ = {};
    label_->setText("");
    invalidateAll(ui::Erase::None);
    reload(added.id);
  } catch (const std::runtime_error& e) {
    app::showMessage(*this, Caption, std::string("The ticket was not added: ") + e.what());
  }
}

void MyTicketsWindow::removeTicket() {
  const history::Ticket* ticket = selectedTicket();
  if (ticket == nullptr)
    return;
  const history::Ticket doomed = *ticket;
  if (!app::askYesNo(*this, Caption, "Remove ticket " + rowText(doomed) + "?",
                     /*noByDefault=*/true))
    return;
  try {
    state().tickets->remove(doomed.id);
  } catch (const std::runtime_error& e) {
    app::showMessage(*this, Caption, std::string("The ticket was not removed: ") + e.what());
  }
  reload(0);
}

bool MyTicketsWindow::onCommand(int id, ui::Window* control) {
  if (control != nullptr && id == ids::AddTicketButton) {
    addTicket();
    return true;
  }
  if (control != nullptr && id == ids::RemoveTicketButton) {
    removeTicket();
    return true;
  }
  if (control == label_)
    return true;
  if (control == list_) {
    selectionChanged();
    return true;
  }
  return MainWindow::onCommand(id, control);
}

}  // namespace player
