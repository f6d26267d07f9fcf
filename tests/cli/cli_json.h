#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace cli_testing {

// What a run that is to succeed prints, read as JSON with its keys in their printed order.
inline nlohmann::ordered_json jsonOf(const CliRunner& cli, const std::vector<std::string>& args) {
  const CliRun run = cli.run(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return nlohmann::ordered_json::parse(run.out);
}

// The keys of a JSON object, in order.
inline std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items())
    keys.push_back(item.key());
  return keys;
}

}  // namespace cli_testing
