#pragma once

#include <string>
#include <vector>

// The value of a number argument in decimal digits; a CliError naming the argument and its text
// for anything else (a plus sign, a space, a hexadecimal form, a value beyond an int).
int decimalArgument(const std::string& name, const std::string& text);
std::vector<int> decimalArguments(const std::string& name, const std::vector<std::string>& texts);

// A lottery number 1..30 in decimal digits; a CliError naming the argument otherwise.
int lotteryNumberArgument(const std::string& name, const std::string& text);
