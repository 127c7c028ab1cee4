#include "number_steps.hpp"

#include "cast_steps.hpp"
#include "numbers_text.hpp"

namespace tovrel {

namespace {

// A number reduced into 1–m, digit by digit.
int ReducedInto(std::string_view digits, int m) {
    const int r = RemainderOf(digits, m);
    return r == 0 ? m : r;
}

}  // namespace

NumberSteps NumberStepsOf(const std::vector<std::string>& numbers, int double_hour_index) {
    NumberSteps steps;
    steps.numbers = numbers;
    steps.double_hour_number = double_hour_index + 1;
    std::vector<std::string> terms = numbers;
    terms.push_back(std::to_string(steps.double_hour_number));
    steps.line_sum = SumOf(terms);
    const std::string& first = numbers.empty() ? terms.back() : numbers.front();
    steps.primary.upper = Trigram::OfNumber(ReducedInto(first, 8));
    steps.primary.lower =
        Trigram::OfNumber(numbers.size() > 1 ? ReducedInto(numbers[1], 8) : ReduceInto(steps.double_hour_number, 8));
    steps.moving_line = MovingLine::Of(ReducedInto(steps.line_sum, 6));
    return steps;
}

}  // namespace tovrel
