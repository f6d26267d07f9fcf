#include "cli/count_chart_output.h"

#include <vector>

#include "cli/cli_error.h"
#include "cli/decimal_argument.h"
#include "cli/text_arguments.h"

void addSpanOption(CLI::App& command, std::string& span) {
  command.add_option("--span", span, "the number of recent draws: 208, 104, 52, 24 or 12");
}

int spanArgument(const std::string& text) {
  const int span = decimalArgument("--span", text);
  if (drawsToTestOf(span) == 0)
    throw CliError("--span " + text + ": expected 208, 104, 52, 24 or 12");
  return span;
}

nlohmann::json countChartJson(nlohmann::json leading, const views::CountChart& chart) {
  leading["counts"] = std::vector<int>(chart.numberCounts.begin() + 1, chart.numberCounts.end());
  leading["minCount"] = chart.minCount;
  leading["maxCount"] = chart.maxCount;
  leading["pixelsPerCount"] = chart.pixelsPerCount;
  leading["labelEvery"] = chart.labelEvery;
  return leading;
}

void printCountChartCsv(std::ostream& out, const views::CountChart& chart,
                        const std::string& leadingHeader, const std::string& leadingValues) {
  out << leadingHeader << ",number,count,minCount,maxCount,pixelsPerCount,labelEvery\n";
  for (int n = 1; n <= 30; ++n)
    out << leadingValues << ',' << n << ',' << chart.numberCounts[n] << ',' << chart.minCount << ','
        << chart.maxCount << ',' << chart.pixelsPerCount << ',' << chart.labelEvery << "\n";
}

void printCountChartText(std::ostream& out, const views::CountChart& chart) {
  for (int n = 1; n <= 30; ++n)
    out << n << '\t' << chart.numberCounts[n] << "\n";
  out << "minCount " << chart.minCount << "\nmaxCount " << chart.maxCount << "\npixelsPerCount "
      << chart.pixelsPerCount << "\nlabelEvery " << chart.labelEvery << "\n";
}
