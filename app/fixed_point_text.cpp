#include "app/fixed_point_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace app {

namespace {

constexpr std::array<double, 10> PowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Above this many units of the last decimal a double holds no fraction worth rounding.
constexpr double LargestRounded = 1e15;

}  // namespace

std::string fixedPointText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, static_cast<int>(PowersOfTen.size()) - 1);
  const double units = std::fabs(value) * PowersOfTen[static_cast<std::size_t>(decimals)];
  if (!std::isfinite(units) || units >= LargestRounded) {
    std::array<char, 400> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return buffer.data();
  }
  double whole = std::floor(units);
  // A half that the computation left a few units of its last bit short still counts as a half.
  const double tolerance = 8 * std::numeric_limits<double>::epsilon() * std::max(units, 1.0);
  if (units - whole >= 0.5 - tolerance)
    whole += 1;

  std::string digits = std::to_string(static_cast<std::uint64_t>(whole));
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  if (decimals > 0)
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (value < 0 && whole != 0)
    digits.insert(0, 1, '-');
  return digits;
}

std::string padLeft(std::string_view text, int width) {
  std::string padded(static_cast<std::size_t>(std::max(width - static_cast<int>(text.size()), 0)),
                     ' ');
  padded += text;
  return padded;
}

std::string fitted(std::string_view text, int width) {
  std::string field = padLeft(text, width);
  field.resize(static_cast<std::size_t>(std::max(width, 0)));
  return field;
}

}  // namespace app
