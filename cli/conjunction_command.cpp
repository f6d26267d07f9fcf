#include "cli/conjunction_command.h"

#include <iostream>
#include <memory>

#include "cli/count_chart_output.h"
#include "cli/decimal_argument.h"
#include "cli/output_options.h"
#include "cli/text_arguments.h"
#include "views/analysis/conjunction_analyzer.h"

namespace {

struct ConjunctionArguments {
  std::string number;
  std::string span = "208";
  std::string format = "text";
};

void print(const views::ConjunctionFigures& f, int span, const std::string& format) {
  if (format == "json") {
    std::cout << countChartJson(
                     {{"number", f.testedNumber}, {"span", span}, {"drawnCount", f.drawnCount}}, f)
                     .dump(2)
              << "\n";
  } else if (format == "csv") {
    printCountChartCsv(std::cout, f, "testedNumber,span,drawnCount",
                       std::to_string(f.testedNumber) + ',' + std::to_string(span) + ',' +
                           std::to_string(f.drawnCount));
  } else {
    std::cout << "Number: " << f.testedNumber << " Drawn: " << f.drawnCount << ' '
              << views::timesWord(f.drawnCount) << "\nPast " << span << " Draws\n";
    printCountChartText(std::cout, f);
  }
}

}  // namespace

void registerConjunctionCommand(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<ConjunctionArguments>();
  CLI::App* command = app.add_subcommand(
      "conjunction",
      "How often each number was drawn together with one number over the last 208, 104, 52, 24 "
      "or 12 draws");
  command->add_option("--number", args->number, "the tested number, 1..30")->required();
  addSpanOption(*command, args->span);
  addFormatOption(*command, args->format);
  command->callback([&options, args] {
    const int number = lotteryNumberArgument("--number", args->number);
    const int span = spanArgument(args->span);
    const views::ConjunctionFigures figures =
        views::computeConjunctionFigures(loadHistoryForCli(options), number, drawsToTestOf(span));
    print(figures, span, args->format);
  });
}
