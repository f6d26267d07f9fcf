#include "cli/decimal_argument.h"

#include "cli/cli_error.h"
#include "program/argument_texts.h"

int decimalArgument(const std::string& name, const std::string& text) {
  if (const std::optional<int> value = program::parseDecimal(text))
    return *value;
  throw CliError(name + " " + text + ": expected a whole number in decimal digits");
}

std::vector<int> decimalArguments(const std::string& name, const std::vector<std::string>& texts) {
  std::vector<int> values;
  for (const std::string& text : texts)
    values.push_back(decimalArgument(name, text));
  return values;
}

int lotteryNumberArgument(const std::string& name, const std::string& text) {
  const int number = decimalArgument(name, text);
  if (number < 1 || number > 30)
    throw CliError(name + " " + text + ": not a lottery number (1..30)");
  return number;
}
