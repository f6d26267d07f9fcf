#include "cli/frequency_command.h"

#include <iostream>
#include <memory>

#include "cli/count_chart_output.h"
#include "cli/output_options.h"
#include "cli/text_arguments.h"
#include "views/analysis/frequency_analyzer.h"

namespace {

struct FrequencyArguments {
  std::string span = "208";
  std::string format = "text";
};

void print(const views::FrequencyFigures& f, int span, const std::string& format) {
  if (format == "json") {
    std::cout << countChartJson({{"span", span}}, f).dump(2) << "\n";
  } else if (format == "csv") {
    printCountChartCsv(std::cout, f, "span", std::to_string(span));
  } else {
    std::cout << "Past " << span << " Draws\n";
    printCountChartText(std::cout, f);
  }
}

}  // namespace

void registerFrequencyCommand(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<FrequencyArguments>();
  CLI::App* command = app.add_subcommand(
      "frequency", "How often each number was drawn over the last 208, 104, 52, 24 or 12 draws");
  addSpanOption(*command, args->span);
  addFormatOption(*command, args->format);
  command->callback([&options, args] {
    const int span = spanArgument(args->span);
    const views::FrequencyFigures figures =
        views::computeFrequencyFigures(loadHistoryForCli(options), drawsToTestOf(span));
    print(figures, span, args->format);
  });
}
