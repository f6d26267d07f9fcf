#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/gfx/png_writer.h"
#include "tests/cli/cli_runner.h"

namespace cli_testing {
namespace {

constexpr gfx::Color Yellow{255, 255, 0};
constexpr gfx::Color Purple{127, 0, 127};
constexpr gfx::Color LightGray{192, 192, 192};

class PatternsRenderTest : public ::testing::Test {
 protected:
  CliRunner cli;
  std::string out(const char* name) { return (cli.scratch() / name).string(); }
};

TEST_F(PatternsRenderTest, PressAt120IndicatesNumber8WithExactlyItsMarks) {
  ASSERT_EQ(
      cli.run({"render", "--press", "1005", "--click", "10,120", "--out", out("p.png")}).exitCode,
      0);
  const gfx::Bitmap screen = gfx::readPng(out("p.png"));
  const auto draws = nlohmann::json::parse(cli.run({"export", "--format", "json"}).out);
  ASSERT_GE(draws.size(), 208u);
  // Exactly the marks of number 8 are yellow: recent row r is the draw 208 - r from the newest,
  // its marks at client (3r + 5, 10n + 42), that is screen (3r + 6, 10n + 81).
  int yellowMarks = 0;
  for (int row = 1; row <= 208; ++row) {
    const auto& numbers = draws[draws.size() - 209 + static_cast<std::size_t>(row)]["numbers"];
    for (int n = 1; n <= 30; ++n) {
      const bool drawn = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
      const gfx::Color expected = !drawn ? LightGray : n == 8 ? Yellow : Purple;
      ASSERT_EQ(screen.at(3 * row + 6, 10 * n + 81), expected) << row << " " << n;
      yellowMarks += expected == Yellow ? 1 : 0;
    }
  }
  EXPECT_GT(yellowMarks, 0);
}

}  // namespace
}  // namespace cli_testing
