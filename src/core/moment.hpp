#pragma once
// The moment: a local clock reading held as days since 30 December 1899, the
// time of day as the fraction. A negative moment counts whole days backwards
// while its fraction still adds the time of day (-1.25 is 29 Dec 1899 06:00).

#include <chrono>
#include <optional>
#include <string>

namespace tovrel {

using Moment = double;

// A moment split into its local calendar date and time of day, to the millisecond.
struct CivilMoment {
    std::chrono::year_month_day date;
    std::chrono::milliseconds time_of_day;  // 0 – 86'399'999

    [[nodiscard]] int Hour() const;  // returns 0–23
};

// The split of x, rounded to the millisecond; nullopt when x is not finite or its
// date falls outside the years 1–9999.
[[nodiscard]] std::optional<CivilMoment> SplitMoment(Moment x);

// The moment of a date and a time of day; the inverse of SplitMoment.
// `date` must be valid; `time_of_day` lies in 0 – 24 h.
[[nodiscard]] Moment MomentOf(std::chrono::year_month_day date, std::chrono::milliseconds time_of_day);

// Day of the Gregorian year: 1 for 1 January, 365 or 366 for 31 December; 0 for a
// moment with no date.
[[nodiscard]] int DayInYear(Moment x);

// Gregorian month 1–12; 0 for a moment with no date.
[[nodiscard]] unsigned MonthOfDate(Moment x);

// The local clock hour 0–23; 0 for a moment with no date.
[[nodiscard]] int ClockHour(Moment x);

// Appends n ≥ 0 in decimal, with zeros before it to at least `width` digits.
void AppendDigits(std::string& text, int n, int width);

// "YYYY-MM-DD HH:MM:SS", or with `separator` 'T' the ISO 8601 form.
[[nodiscard]] std::string IsoText(const CivilMoment& civil, char separator = ' ');

// IsoText of the moment's date and time; empty for a moment with no date.
[[nodiscard]] std::string IsoText(Moment x, char separator = ' ');

}  // namespace tovrel
