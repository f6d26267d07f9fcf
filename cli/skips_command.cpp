#include "cli/skips_command.h"

#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/decimal_argument.h"
#include "cli/output_options.h"
#include "cli/text_arguments.h"
#include "views/analysis/skipping_habit.h"

namespace {

struct SkipsArguments {
  std::string number = "1";
  std::string span = "208";
  std::string format = "text";
};

void print(const views::SkipCounts& cells, int number, const SkipsArguments& args, int drawCount) {
  const bool all = args.span == "all";
  if (args.format == "json") {
    std::cout << nlohmann::json{{"number", number},
                                {"span", all ? nlohmann::json("all")
                                             : nlohmann::json(std::stoi(args.span))},
                                {"drawCount", drawCount},
                                {"cells", std::vector<int>(cells.begin(), cells.end())}}
                     .dump(2)
              << "\n";
  } else if (args.format == "csv") {
    std::cout << "number,span,drawCount,gap,count\n";
    for (std::size_t g = 0; g < cells.size(); ++g)
      std::cout << number << ',' << args.span << ',' << drawCount << ',' << g << ',' << cells[g]
                << "\n";
  } else {
    std::cout << "Number " << number << " over "
              << (all ? "all " + std::to_string(drawCount) + " draws since September 2, 1995"
                      : "the past " + args.span + " of " + std::to_string(drawCount) + " draws")
              << "\n";
    std::cout << "gaps";
    for (int c = 0; c < 10; ++c)
      std::cout << std::setw(6) << c;
    std::cout << "\n";
    for (int r = 0; r < 10; ++r) {
      std::cout << std::setw(4) << 10 * r;
      for (int c = 0; c < 10; ++c)
        std::cout << std::setw(6) << cells[static_cast<std::size_t>(10 * r + c)];
      std::cout << "\n";
    }
    std::cout << "(gap 99 counts every gap of 99 draws or more)\n";
  }
}

}  // namespace

void registerSkipsCommand(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<SkipsArguments>();
  CLI::App* command = app.add_subcommand(
      "skips",
      "How often one number skipped 0, 1, 2, ... draws between its draws, over the last 208, "
      "104, 52, 24 or 12 draws or all draws");
  command->add_option("--number", args->number, "the tested number");
  addSpanOrAllOption(*command, args->span);
  addFormatOption(*command, args->format);
  command->callback([&options, args] {
    const history::DrawHistory history = loadHistoryForCli(options);
    const int drawsToTest =
        args->span == "all" ? views::AllDrawsSpan : drawsToTestOf(std::stoi(args->span));
    const int number = lotteryNumberArgument("--number", args->number);
    print(views::CountSkips(history, number, drawsToTest), number, *args, history.drawCount());
  });
}
