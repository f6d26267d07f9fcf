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

const CLI::Validator& decimalDigits() {
  static const CLI::Validator validator(
      [](std::string& text) {
        const std::optional<int> value = program::parseDecimal(text);
        if (!value)
          return text + ": expected a whole number in decimal digits";
        text = std::to_string(*value);
        return std::string();
      },
      "DECIMAL");
  return validator;
}
