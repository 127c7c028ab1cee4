#pragma once
// How a cast is made from a moment by the plum-blossom rule: the numbers of its
// year, lunar month, lunar day and double-hour, their sums, and the remainders
// that give the trigrams and the moving line. The casting record takes its
// numbers from here, and the terminal program and the web page show these
// steps, so a cast and its explanation cannot disagree.

#include "moment.hpp"

namespace tovrel {

// n reduced into 1–m: the remainder of n by m, 0 standing for m. n ≥ 1.
constexpr int ReduceInto(int n, int m) {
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
    int upper = 0;               // upper trigram number 1–8: upper_sum reduced into 1–8
    int lower = 0;               // lower trigram number 1–8: lower_sum reduced into 1–8
    int moving_line = 0;         // 1–6: lower_sum reduced into 1–6
};

// The steps of the cast for x. Outside 1901–2050 the month and day count 0,
// which keeps every number in its range.
CastSteps CastStepsOf(Moment x);

}  // namespace tovrel
