#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "figures/data_entry.h"
#include "platform/gfx/font.h"
#include "platform/ui/text_wrap.h"
#include "play/ticket_check.h"
#include "player/my_tickets_window.h"
#include "resources/command_ids.h"
#include "tests/player/player_session.h"
#include "tests/support/pixel_probe.h"

namespace {

using program::Action;
using test_support::clickNumber;
using test_support::PlayerSession;
using test_support::ticket;
namespace colors = gfx::colors;

// The label box of My Tickets, where a click gives it the focus.
constexpr gfx::Point LabelBox{100, 336};

TEST(MyTicketsWindow, AddsTheTicketClickedOnTheGridWithItsLabelFromTheNextDraw) {
  PlayerSession p({ticket(4, {1, 2, 3, 4, 5})});
  std::vector<Action> actions{Action::menu(ids::MyTicketsItem)};
  for (int n : {28, 3, 19, 7, 12})
    actions.push_back(clickNumber(n));
  actions.push_back(Action::click(LabelBox));
  for (const char* key : {"b", "d", "a", "y"})
    actions.push_back(Action::key(key));
  actions.push_back(Action::press(ids::AddTicketButton));
  p.run(actions, [&] {
    const auto& w = p.active<player::MyTicketsWindow>();
    const std::vector<history::Ticket> stored = p.keeper->load().tickets;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], ticket(4, {1, 2, 3, 4, 5}));
    EXPECT_EQ(stored[1], ticket(5, {3, 7, 12, 19, 28}, 222, "bday"));
    // The new ticket is selected, the grid and the label are cleared for the next one.
    ASSERT_NE(w.selectedTicket(), nullptr);
    EXPECT_EQ(w.selectedTicket()->id, 5);
    EXPECT_EQ(w.chosenNumbers(), (figures::EntryNumbers{}));
    EXPECT_EQ(w.label().text(), "");
    EXPECT_EQ(w.list().items().back(), "5: 3, 7, 12, 19, 28  bday  (draws 222 on)");
  });
}

TEST(MyTicketsWindow, TheLabelBoxStopsAtTheLongestLabelSoAddKeepsIt) {
  PlayerSession p;
  std::vector<Action> actions{Action::menu(ids::MyTicketsItem)};
  for (int n : {1, 2, 3, 4, 5})
    actions.push_back(clickNumber(n));
  actions.push_back(Action::click(LabelBox));
  actions.push_back(Action::type(std::string(300, 'W')));
  actions.push_back(Action::press(ids::AddTicketButton));
  p.run(actions, [&] {
    const std::vector<history::Ticket> stored = p.keeper->load().tickets;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].label, std::string(history::MaxLabelLength, 'W'));
  });
}

TEST(MyTicketsWindow, TakesNumbersAsTheEntryWindowDoes) {
  // Clicks and typed numbers toggle; a sixth number changes nothing; the slots stay sorted.
  const struct {
    std::vector<Action> input;
    figures::EntryNumbers chosen;
  } cases[] = {
      {{clickNumber(9), clickNumber(2)}, {0, 0, 0, 2, 9}},
      {{Action::key("1"), Action::key("2"), Action::key("3"), Action::key("Enter")},
       {0, 0, 0, 3, 12}},
      {{clickNumber(9), clickNumber(9)}, {0, 0, 0, 0, 0}},
      {{clickNumber(1), clickNumber(2), clickNumber(3), clickNumber(4), clickNumber(5),
        clickNumber(6)},
       {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    PlayerSession p;
    std::vector<Action> actions{Action::menu(ids::MyTicketsItem)};
    actions.insert(actions.end(), c.input.begin(), c.input.end());
    p.run(actions,
          [&] { EXPECT_EQ(p.active<player::MyTicketsWindow>().chosenNumbers(), c.chosen); });
  }
}

// Enter once the typed numbers are confirmed presses Add Ticket instead of taking the last one off
// again; once the grid's focus frame was moved otherwise it toggles the framed number as Space
// does.
TEST(MyTicketsWindow, EnterAfterConfirmedTypedNumbersAddsTheTicket) {
  // A number completed by its digits takes one Enter (or Space) as the confirmation a player types
  // after every number, as a last digit that could begin a two-digit number waits for the Enter
  // that completes it; the next Enter adds.
  const struct {
    std::vector<Action> keys;
    std::optional<history::Draw> added;
  } cases[] = {
      {{Action::type("0307121928"), Action::key("Enter")}, std::nullopt},
      {{Action::type("0307121928"), Action::key("Enter"), Action::key("Enter")},
       history::Draw{3, 7, 12, 19, 28}},
      {{Action::type("0307121928"), Action::key("Space"), Action::key("Enter")},
       history::Draw{3, 7, 12, 19, 28}},
      {{Action::type("030712192"), Action::key("Enter"), Action::key("Enter")},
       history::Draw{2, 3, 7, 12, 19}},
      {{Action::type("3"), Action::key("Enter"), Action::type("7"), Action::key("Enter"),
        Action::type("12"), Action::key("Enter"), Action::type("19"), Action::key("Enter"),
        Action::type("28"), Action::key("Enter"), Action::key("Enter")},
       history::Draw{3, 7, 12, 19, 28}},
  };
  for (const auto& c : cases) {
    PlayerSession p;
    std::vector<Action> actions{Action::menu(ids::MyTicketsItem)};
    actions.insert(actions.end(), c.keys.begin(), c.keys.end());
    p.run(actions, [&] {
      const std::vector<history::Ticket> stored = p.keeper->load().tickets;
      if (!c.added) {
        EXPECT_TRUE(stored.empty());
        EXPECT_EQ(p.active<player::MyTicketsWindow>().chosenNumbers(),
                  (figures::EntryNumbers{3, 7, 12, 19, 28}));
        return;
      }
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0].numbers, *c.added);
    });
  }
  PlayerSession q;
  q.run({Action::menu(ids::MyTicketsItem), Action::type("0307"), Action::key("Right"),
         Action::key("Enter")},
        [&] {
          EXPECT_TRUE(q.keeper->load().tickets.empty());
          EXPECT_EQ(q.active<player::MyTicketsWindow>().chosenNumbers(),
                    (figures::EntryNumbers{0, 0, 3, 7, 14}));
        });
}

TEST(MyTicketsWindow, RemovesTheSelectedTicketOnlyWhenTheAnswerIsYes) {
  // The question's default is No: Enter keeps the ticket.
  const struct {
    Action answer;
    bool removed;
  } cases[] = {{Action::press(ids::YesButton), true},
               {Action::press(ids::NoButton), false},
               {Action::key("Enter"), false}};
  for (const auto& c : cases) {
    PlayerSession p({ticket(1, {1, 2, 3, 4, 5}), ticket(2, {6, 7, 8, 9, 10})});
    // A click on the list's second row selects ticket 2.
    p.run({Action::menu(ids::MyTicketsItem), Action::click({300, 34}),
           Action::press(ids::RemoveTicketButton), c.answer},
          [&] {
            const std::vector<history::Ticket> stored = p.keeper->load().tickets;
            ASSERT_EQ(stored.size(), c.removed ? 1u : 2u);
            EXPECT_EQ(stored.front().id, 1);
            EXPECT_EQ(p.active<player::MyTicketsWindow>().list().items().size(), stored.size());
          });
  }
}

// Remove Ticket is grayed while no ticket is stored, and again once the last is removed.
TEST(MyTicketsWindow, GraysRemoveTicketWithNoTicket) {
  const auto removeEnabled = [](const player::MyTicketsWindow& w) {
    for (const ui::Window* child : w.children())
      if (child->controlId() == ids::RemoveTicketButton)
        return child->enabled();
    throw std::logic_error("no Remove Ticket button");
  };
  PlayerSession empty;
  empty.run({Action::menu(ids::MyTicketsItem)},
            [&] { EXPECT_FALSE(removeEnabled(empty.active<player::MyTicketsWindow>())); });
  PlayerSession one({ticket(1, {1, 2, 3, 4, 5})});
  one.run({Action::menu(ids::MyTicketsItem),
           Action::then([&] { EXPECT_TRUE(removeEnabled(one.active<player::MyTicketsWindow>())); }),
           Action::press(ids::RemoveTicketButton), Action::press(ids::YesButton)},
          [&] { EXPECT_FALSE(removeEnabled(one.active<player::MyTicketsWindow>())); });
}

TEST(MyTicketsWindow, ShowsTheSelectedTicketsMatchesAsPickFiveCliCheckDoes) {
  const history::Ticket played = ticket(3, {5, 6, 18, 23, 24}, 10, "mine");
  PlayerSession p({played});
  p.run({Action::menu(ids::MyTicketsItem)}, [&] {
    const auto& w = p.active<player::MyTicketsWindow>();
    const play::TicketCheck expected = play::checkTicket(history::shippedHistory(), played);
    ASSERT_TRUE(w.selectedCheck().has_value());
    EXPECT_EQ(w.selectedCheck()->matches, expected.matches);
    EXPECT_EQ(w.selectedCheck()->expected, expected.expected);
    const gfx::Bitmap client = p.session.activeClientArea();
    EXPECT_TRUE(test_support::textAt(client, 232, 112, "Ticket 3: 5, 6, 18, 23, 24",
                                     colors::DarkRed, colors::LightGray));
    EXPECT_TRUE(test_support::textAt(client, 232, 128, "draws 10..221, 212 draws", colors::DarkBlue,
                                     colors::LightGray));
  });
}

// The best line names the newest best draw and, on a second line, how many more matched as many;
// the sentence follows below it.
TEST(MyTicketsWindow, SaysHowManyDrawsShareTheBestMatch) {
  const history::DrawHistory& history = history::shippedHistory();
  const history::Draw newest = history.archiveEntry(history.drawCount() - 1);
  const history::Ticket cases[] = {
      ticket(1, {newest[0], newest[1], newest[2], newest[3], newest[4]}, 0, "the newest draw"),
      ticket(1, {3, 7, 12, 19, 28}, 200, "two best"),
      ticket(1, {1, 2, 3, 4, 10}, 0, "three best"),
  };
  std::vector<int> others;
  for (const history::Ticket& played : cases) {
    SCOPED_TRACE(played.label);
    PlayerSession p({played});
    p.run({Action::menu(ids::MyTicketsItem)}, [&] {
      const play::TicketCheck c = play::checkTicket(history, played);
      const play::BestDraw& best = c.best.front();
      std::string matched;
      for (int n : best.matched) {
        if (!matched.empty())
          matched += ' ';
        matched += std::to_string(n);
      }
      others.push_back(c.bestDraws - 1);
      const gfx::Bitmap client = p.session.activeClientArea();
      EXPECT_TRUE(test_support::textAt(client, 232, 244,
                                       "best: " + std::to_string(c.bestMatches) + " matched (" +
                                           matched + "), " + best.date +
                                           (others.back() > 0 ? "," : ""),
                                       colors::DarkBlue, colors::LightGray));
      int y = 260;
      if (others.back() > 0) {
        EXPECT_TRUE(test_support::textAt(client, 232, y,
                                         "and " + std::to_string(others.back()) +
                                             (others.back() == 1 ? " more draw" : " more draws") +
                                             " matched as many",
                                         colors::DarkBlue, colors::LightGray));
        y += 16;
      }
      const std::string sentence = play::checkSentence(c, play::ticketSentenceName(played));
      EXPECT_TRUE(test_support::textAt(client, 232, y + 2,
                                       ui::wrapText(sentence, 398, gfx::Font::system()).front(),
                                       colors::DarkBlue, colors::LightGray));
    });
  }
  EXPECT_EQ(others, (std::vector<int>{0, 1, 2}));
}

TEST(MyTicketsWindow, SaysWhyWhenTheTicketsCannotBeRead) {
  struct Unreadable : app::MemoryTicketKeeper {
    Loaded load() const override { return {{}, "the tickets file cannot be read"}; }
  };
  PlayerSession p;
  p.session.state().tickets = std::make_shared<Unreadable>();
  p.run({Action::menu(ids::MyTicketsItem)}, [&] {
    EXPECT_EQ(p.active<player::MyTicketsWindow>().problem(), "the tickets file cannot be read");
    EXPECT_TRUE(test_support::textAt(p.session.activeClientArea(), 232, 114,
                                     "the tickets file cannot be read", colors::Red,
                                     colors::LightGray));
  });
}

}  // namespace

// A label too long for its row is cut with "..." so that the draws the ticket is played for always
// show; a label that fits is shown whole.
TEST(MyTicketsWindow, CutsALongLabelSoTheRowShowsItsDraws) {
  const struct {
    std::string label;
    std::string row;
  } cases[] = {
      {"birthdays", "1: 1, 2, 3, 4, 5  birthdays  (every draw)"},
      {"a very long label that is forty chars!!",
       "1: 1, 2, 3, 4, 5  a very long label that is for...  (every draw)"},
      {std::string(history::MaxLabelLength, 'W'), ""},
  };
  for (const auto& c : cases) {
    history::Ticket t = ticket(1, {1, 2, 3, 4, 5});
    t.label = c.label;
    PlayerSession p({t});
    p.run({Action::menu(ids::MyTicketsItem)}, [&] {
      const auto& w = p.active<player::MyTicketsWindow>();
      ASSERT_EQ(w.list().items().size(), 1u);
      const std::string& row = w.list().items()[0];
      if (c.row.empty())
        EXPECT_NE(row.find("WWW...  "), std::string::npos) << row;
      else
        EXPECT_EQ(row, c.row);
      EXPECT_TRUE(row.ends_with("  (every draw)")) << row;
      EXPECT_LE(gfx::Font::system().textExtent(row).width, 398 - 2 - 17 - 4) << row;
    });
  }
}
