#include "cli/frequency_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/text_arguments.h"
#include "views/analysis/frequency_analyzer.h"

namespace {

struct FrequencyArguments {
  int span = 208;
  std::string format = "text";
};

void print(const views::FrequencyFigures& f, int span, const std::string& format) {
  if (format == "json") {
    std::cout << nlohmann::json{{"span", span},
                                {"counts", std::vector<int>(f.numberCounts.begin() + 1,
                                                            f.numberCounts.end())},
                                {"minCount", f.minCount},
                                {"maxCount", f.maxCount},
                                {"pixelsPerCount", f.pixelsPerCount},
                                {"labelEvery", f.labelEvery}}
                     .dump(2)
              << "\n";
  } else if (format == "csv") {
    std::cout << "span,number,count,minCount,maxCount,pixelsPerCount,labelEvery\n";
    for (int n = 1; n <= 30; ++n)
      std::cout << span << ',' << n << ',' << f.numberCounts[n] << ',' << f.minCount << ','
                << f.maxCount << ',' << f.pixelsPerCount << ',' << f.labelEvery << "\n";
  } else {
    std::cout << "Past " << span << " Draws\n";
    for (int n = 1; n <= 30; ++n)
      std::cout << n << '\t' << f.numberCounts[n] << "\n";
    std::cout << "minCount " << f.minCount << "\nmaxCount " << f.maxCount << "\npixelsPerCount "
              << f.pixelsPerCount << "\nlabelEvery " << f.labelEvery << "\n";
  }
}

}  // namespace

void registerFrequencyCommand(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<FrequencyArguments>();
  CLI::App* command = app.add_subcommand(
      "frequency", "How often each number was drawn over the last 208, 104, 52, 24 or 12 draws");
  command->add_option("--span", args->span, "the number of recent draws")
      ->check(CLI::IsMember({208, 104, 52, 24, 12}));
  command->add_option("--format", args->format, "text, csv or json")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  command->callback([&options, args] {
    const views::FrequencyFigures figures =
        views::computeFrequencyFigures(loadHistoryForCli(options), drawsToTestOf(args->span));
    print(figures, args->span, args->format);
  });
}
