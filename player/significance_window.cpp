#include "player/significance_window.h"

#include <algorithm>

#include "app/drawing_primitives.h"
#include "figures/figure_texts.h"
#include "history/span_tables.h"
#include "platform/gfx/font.h"
#include "player/player_texts.h"
#include "resources/command_ids.h"
#include "stats/number_significance.h"
#include "stats/p_value_text.h"
#include "stats/randomness_battery.h"
#include "views/shared/view_buttons.h"
#include "views/shared/view_painting.h"

namespace player {

using app::ViewState;
namespace colors = gfx::colors;

namespace {

// The thirty numbers in four columns of eight, so that the sentences below have room.
constexpr int Columns = 4;
constexpr int ColumnWidth = 156;
constexpr int RowsPerColumn = 8;
constexpr int TableTop = 44;
constexpr int RowHeight = 16;
constexpr int UniformityTop = TableTop + RowHeight * RowsPerColumn + 6;
constexpr int LineHeight = 16;
constexpr int TextWidth = 620;
// The texts end above the span buttons.
constexpr int TextBottom = 394;

// The Frequency Analyzer's five span buttons and "All Draws", each a sixth of the row left of
// "Exit".
app::ButtonSpecs spanButtons() {
  app::ButtonSpecs specs = views::spanButtons();
  specs.push_back({ids::AllDrawsButton, "All Draws", 0, 395, 0, 40});
  constexpr int Left = 7;
  constexpr int Right = 527;
  const int count = static_cast<int>(specs.size());
  for (int i = 0; i < count; ++i) {
    app::ButtonSpec& spec = specs[static_cast<std::size_t>(i)];
    spec.x = Left + (Right - Left) * i / count;
    spec.width = Left + (Right - Left) * (i + 1) / count - spec.x;
  }
  return specs;
}

}  // namespace

const app::ViewDescriptor& SignificanceWindow::descriptor() {
  static const app::ViewDescriptor view{
      .state = ViewState::NumberSignificance,
      .title = "Is a Number Unusual?",
      .menuName = "menut4",
      .name = "significance",
      .openItem = ids::NumberSignificanceItem,
      .exitButton = {ids::ExitViewButton, "Exit", 527, 395, 105, 40},
      .help = {{ids::NumberSignificanceHelp, "DIALOG_T4"}},
      .open = &app::openWindow<SignificanceWindow>};
  return view;
}

SignificanceWindow::SignificanceWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, descriptor(),
                 views::joined(spanButtons(), {descriptor().exitButton})) {
  state().drawsToTest = 1;
}

int SignificanceWindow::drawsJudged() const {
  return allDraws_ ? state().history.drawCount()
                   : history::spanLength[static_cast<std::size_t>(state().drawsToTest)];
}

std::string SignificanceWindow::spanText() const {
  return allDraws_ ? "All " + std::to_string(drawsJudged()) + " Draws"
                   : std::string(figures::spanCaption(state().drawsToTest));
}

bool SignificanceWindow::onCommand(int id, ui::Window* control) {
  if (control != nullptr && id == ids::AllDrawsButton) {
    allDraws_ = true;
    app::InvalidateViewArea(*this);
    return true;
  }
  if (control != nullptr && ids::SpanButtons.contains(id))
    allDraws_ = false;
  return MainWindow::onCommand(id, control);
}

void SignificanceWindow::showJudged() {
  const int draws = drawsJudged();
  const Judged judged{state().history.revision(), draws, allDraws_};
  if (judged_ == judged)
    return;
  judged_ = judged;
  figures_ = stats::computeSignificance(state().history, draws);
  battery_ = stats::computeRandomness(state().history, draws);
  const stats::SignificanceFigures& f = *figures_;

  texts_.clear();
  // The leading spaces of the right-aligned columns show the background that the paint clears
  // first, so they are left out.
  const auto place = [this](int x, int y, gfx::Color color, std::string text) {
    const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
    texts_.push_back({{x + gfx::Font::system().charWidth(' ') * static_cast<int>(spaces), y},
                      color,
                      text.substr(spaces)});
  };
  place(500, 5, colors::DarkRed, spanText());
  place(10, 5, colors::DarkBlue, "Chance gives each number " + fixed(f.expected, 2) + " draws.");
  for (int column = 0; column < Columns; ++column) {
    const int x = 10 + ColumnWidth * column;
    place(x, 26, colors::DarkBlue, "No. drawn adjusted p");
    for (int row = 0; row < RowsPerColumn && RowsPerColumn * column + row < 30; ++row) {
      const stats::NumberSignificance& n =
          f.numbers[static_cast<std::size_t>(RowsPerColumn * column + row)];
      const gfx::Color color =
          n.pAdjusted < stats::SignificanceLevel ? colors::Red : colors::Purple;
      const int y = TableTop + RowHeight * row;
      place(x, y, color, figures::rightAligned(n.number, 3));
      place(x + 32, y, color, figures::rightAligned(n.count, 5));
      std::string p = stats::pValueText(n.pAdjusted);
      if (p.rfind("= ", 0) == 0)
        p.erase(0, 2);
      place(x + 92, y, color, std::move(p));
    }
  }
  place(10, UniformityTop, colors::DarkBlue,
        "Uniformity of the 30 counts: chi-square " + fixed(f.chiSquareScaled, 2) + " (scaled), " +
            std::to_string(f.degreesOfFreedom) + " degrees of freedom, p " +
            stats::pValueText(f.pValue));
  // What the numbers' counts say, then the battery's verdict on the same draws. Each sentence
  // names its finding, so the numbers' shorter verdict gives way to them.
  const auto placeWrapped = [&](int y, int lines, gfx::Color color, std::string_view text) {
    const std::vector<std::string> wrapped = wrappedLines(TextWidth, lines, text);
    for (const std::string& line : wrapped) {
      place(10, y, color, line);
      y += gfx::Font::system().height();
    }
    return static_cast<int>(wrapped.size());
  };
  int y = UniformityTop + LineHeight + 6;
  y += LineHeight * placeWrapped(y, 6, colors::DarkRed, f.sentence) + 6;
  placeWrapped(y, (TextBottom - y) / LineHeight, colors::DarkBlue, battery_->sentence);
}

void SignificanceWindow::paint(gfx::DeviceContext& dc) {
  showJudged();
  views::clearView(dc);
  for (const PlacedText& t : texts_) {
    dc.setTextColor(t.color);
    dc.textOut(t.at.x, t.at.y, t.text);
  }
}

}  // namespace player
