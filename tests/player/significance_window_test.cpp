#include <gtest/gtest.h>

#include "figures/figure_texts.h"
#include "history/span_tables.h"
#include "platform/gfx/font.h"
#include "platform/ui/text_wrap.h"
#include "player/significance_window.h"
#include "resources/command_ids.h"
#include "stats/number_significance.h"
#include "stats/randomness_battery.h"
#include "tests/player/player_session.h"
#include "tests/support/pixel_probe.h"

namespace {

using program::Action;
using test_support::PlayerSession;
namespace colors = gfx::colors;

// The span buttons: the five of the Frequency Analyzer and "All Draws", with the draws each
// judges and the caption it shows.
struct SpanChoice {
  int button;
  int draws;
  std::string caption;
};

std::vector<SpanChoice> spanChoices() {
  std::vector<SpanChoice> choices;
  for (int span = 1; span <= 5; ++span)
    choices.push_back({ids::SpanButtons.id(span),
                       history::spanLength[static_cast<std::size_t>(span)],
                       std::string(figures::spanCaption(span))});
  choices.push_back({ids::AllDrawsButton, 222, "All 222 Draws"});
  return choices;
}

TEST(SignificanceWindow, ShowsEachNumbersCountOverTheSpanChosen) {
  for (const SpanChoice& c : spanChoices()) {
    SCOPED_TRACE(c.caption);
    PlayerSession p;
    // A span chosen after "All Draws" is that span again.
    p.run({Action::menu(ids::NumberSignificanceItem), Action::press(ids::AllDrawsButton),
           Action::press(c.button)},
          [&] {
            const stats::SignificanceFigures f =
                stats::computeSignificance(history::shippedHistory(), c.draws);
            const gfx::Bitmap client = p.session.activeClientArea();
            EXPECT_TRUE(test_support::textAt(client, 500, 5, c.caption, colors::DarkRed,
                                             colors::LightGray));
            // Numbers 1, 15 and 30: the first, a middle and the last row of the table.
            for (const int n : {1, 15, 30}) {
              const stats::NumberSignificance& s = f.numbers[static_cast<std::size_t>(n - 1)];
              const gfx::Color ink =
                  s.pAdjusted < stats::SignificanceLevel ? colors::Red : colors::Purple;
              const int x = 10 + 156 * ((n - 1) / 8), y = 44 + 16 * ((n - 1) % 8);
              EXPECT_TRUE(test_support::textAt(client, x, y, figures::rightAligned(n, 3), ink,
                                               colors::LightGray));
              EXPECT_TRUE(test_support::textAt(client, x + 32, y, figures::rightAligned(s.count, 5),
                                               ink, colors::LightGray));
            }
          });
  }
}

// The figures are kept between paints, yet follow the history: the newest draw changed while
// the window is open shows in the counts at the next paint.
TEST(SignificanceWindow, FollowsAChangeOfTheHistoryAtTheNextPaint) {
  PlayerSession p;
  const history::Draw changed{1, 2, 3, 4, 5};
  history::DrawHistory expected = history::shippedHistory();
  ASSERT_TRUE(expected.store(history::RecentRows, changed));
  const stats::SignificanceFigures before =
      stats::computeSignificance(history::shippedHistory(), 12);
  const stats::SignificanceFigures after = stats::computeSignificance(expected, 12);
  ASSERT_NE(before.counts, after.counts);
  p.run(
      {Action::menu(ids::NumberSignificanceItem), Action::press(ids::SpanButtons.id(5)),
       Action::then([&] {
         ASSERT_TRUE(p.session.state().history.store(history::RecentRows, changed));
         p.active<player::SignificanceWindow>().invalidateAll(ui::Erase::Background);
       })},
      [&] {
        const gfx::Bitmap client = p.session.activeClientArea();
        ASSERT_TRUE(p.active<player::SignificanceWindow>().shownFigures());
        EXPECT_EQ(p.active<player::SignificanceWindow>().shownFigures()->counts, after.counts);
        for (const int n : changed) {
          const int count = after.counts[static_cast<std::size_t>(n - 1)];
          const stats::NumberSignificance& s = after.numbers[static_cast<std::size_t>(n - 1)];
          const gfx::Color ink =
              s.pAdjusted < stats::SignificanceLevel ? colors::Red : colors::Purple;
          EXPECT_TRUE(test_support::textAt(client, 10 + 32, 44 + 16 * (n - 1),
                                           figures::rightAligned(count, 5), ink, colors::LightGray))
              << n;
        }
      });
}

TEST(SignificanceWindow, ShowsTheNumbersSentenceAndTheBatterysVerdictWholeAsPickFiveCliDoes) {
  for (const SpanChoice& c : spanChoices()) {
    SCOPED_TRACE(c.caption);
    PlayerSession p;
    p.run({Action::menu(ids::NumberSignificanceItem), Action::press(c.button)}, [&] {
      const int draws = c.draws;
      const gfx::Font& font = gfx::Font::system();
      const std::vector<std::string> numbers = ui::wrapText(
          stats::computeSignificance(history::shippedHistory(), draws).sentence, 620, font);
      const std::vector<std::string> battery = ui::wrapText(
          stats::computeRandomness(history::shippedHistory(), draws).sentence, 620, font);
      const gfx::Bitmap client = p.session.activeClientArea();
      // Under the uniformity line: the numbers' sentence, then the battery's, every line
      // above the span buttons.
      const int numbersTop = 200, batteryTop = numbersTop + 16 * int(numbers.size()) + 6;
      EXPECT_LE(batteryTop + 16 * int(battery.size()), 394);
      EXPECT_TRUE(test_support::textAt(client, 10, numbersTop, numbers.front(), colors::DarkRed,
                                       colors::LightGray));
      EXPECT_TRUE(test_support::textAt(client, 10, batteryTop, battery.front(), colors::DarkBlue,
                                       colors::LightGray));
      EXPECT_TRUE(test_support::textAt(client, 10, batteryTop + 16 * int(battery.size() - 1),
                                       battery.back(), colors::DarkBlue, colors::LightGray));
    });
  }
}

}  // namespace
