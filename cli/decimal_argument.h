#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

// The value of a number argument in decimal digits; a CliError naming the argument and its text
// for anything else (a plus sign, a space, a hexadecimal form, a value beyond an int).
int decimalArgument(const std::string& name, const std::string& text);
std::vector<int> decimalArguments(const std::string& name, const std::vector<std::string>& texts);

// The transform of every int option: it passes a text of decimal digits on in its plain form and
// refuses any other, so that CLI11 reads neither 010 as octal nor 0x10 as hexadecimal.
const CLI::Validator& decimalDigits();
