#pragma once
// How a cast is made by the plum-blossom rule: the numbers of the year's branch,
// the lunar month, the lunar day and the double-hour, their sums, and the
// remainders that give the trigrams and the moving line. A reading, the
// casting record and the steps shown to the user all take their numbers from
// here, so a cast and its explanation cannot disagree.

#include "hexagram.hpp"
#include "lunar_calendar.hpp"

namespace tovrel {

// n reduced into 1–m: the remainder of n by m, 0 standing for m. n ≥ 1.
[[nodiscard]] constexpr int ReduceInto(int n, int m) {
    const int r = n % m;
    return r == 0 ? m : r;
}

struct CastSteps {
    int year_number = 0;         // 1–12, the year's branch: 子 = 1 … 亥 = 12
    int month_number = 0;        // 1–12, a leap month counting as its plain number; 0 outside 1901–2050
    bool leap_month = false;     // whether the lunar month is a leap month
    int day_number = 0;          // 1–30; 0 outside 1901–2050
    int upper_sum = 0;           // year + month + day
    int double_hour_number = 0;  // 1–12, 子 = 1
    int lower_sum = 0;           // upper_sum + double-hour
    Hexagram primary;            // the trigram numbers of the sums: upper_sum and lower_sum reduced into 1–8
    MovingLine moving_line;      // lower_sum reduced into 1–6

    friend constexpr bool operator==(const CastSteps&, const CastSteps&) = default;
};

// The cast for a year's branch index 0–11 (子 = 0), a lunar date (all 0
// outside 1901–2050, which keeps every number in its range) and a double-hour
// index 0–11 (子 = 0).
[[nodiscard]] constexpr CastSteps CastStepsOf(int year_branch_index, LunarDate lunar, int double_hour_index) {
    CastSteps steps;
    steps.year_number = year_branch_index + 1;
    steps.month_number = lunar.month;
    steps.leap_month = lunar.leap;
    steps.day_number = lunar.day;
    steps.upper_sum = steps.year_number + steps.month_number + steps.day_number;
    steps.double_hour_number = double_hour_index + 1;
    steps.lower_sum = steps.upper_sum + steps.double_hour_number;
    steps.primary = {.upper = Trigram::OfNumber(ReduceInto(steps.upper_sum, 8)),
                     .lower = Trigram::OfNumber(ReduceInto(steps.lower_sum, 8))};
    steps.moving_line = MovingLine::Of(ReduceInto(steps.lower_sum, 6));
    return steps;
}

}  // namespace tovrel
