#pragma once
// How a cast is made from the numbers an asker reports (报数), by the
// plum-blossom book's rules: one number (物数) gives the upper trigram, the
// double-hour the lower, and the number with the double-hour the moving line;
// two numbers (as two runs of knocks) give the upper and the lower trigram, and
// both with the double-hour the moving line. A remainder of 0 counts as 8 for
// a trigram and as 6 for the line.

#include <string>
#include <vector>

#include "hexagram.hpp"

namespace tovrel {

struct NumberSteps {
    std::vector<std::string> numbers;  // one or two, as ASCII digits
    int double_hour_number = 0;        // 1–12, 子 = 1
    std::string line_sum;              // the numbers and the double-hour added, as decimal digits
    Hexagram primary;        // upper: the first number reduced into 1–8; lower: the second, or the double-hour
    MovingLine moving_line;  // line_sum reduced into 1–6

    friend bool operator==(const NumberSteps&, const NumberSteps&) = default;
};

// The cast from one or two numbers (ASCII digits, each from 1) and a
// double-hour index 0–11 (子 = 0).
[[nodiscard]] NumberSteps NumberStepsOf(const std::vector<std::string>& numbers, int double_hour_index);

}  // namespace tovrel
