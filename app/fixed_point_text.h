#pragma once

#include <string>
#include <string_view>

namespace app {

// The text of `value` in fixed-point notation with `decimals` decimals (0..9), as the views print
// their figures: rounded to the nearest, a value halfway between two last digits rounded away
// from zero (also when floating point puts it a few units of its last bit short of the half, so
// that 0.125 and 1.005 read 0.13 and 1.01 to two decimals), a leading "-" only when the rounded
// text is not zero (-0.004 reads "0.00"), and no spaces.
std::string fixedPointText(double value, int decimals);

// `text` padded on the left with spaces to `width` characters; a longer text is left whole.
std::string padLeft(std::string_view text, int width);

// `text` padded on the left to `width` characters and cut to its first `width`: what a view draws
// in a field of that many characters.
std::string fitted(std::string_view text, int width);

}  // namespace app
