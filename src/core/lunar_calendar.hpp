#pragma once
// The Chinese lunisolar calendar for the Gregorian years 1901–2050, from a
// built-in table. A lunar date is packed into a lunar code: month × 100 + day,
// negated for a leap month, 0 outside the table.

#include <chrono>
#include <string>
#include <string_view>

#include "moment.hpp"

namespace tovrel {

inline constexpr int kFirstTableYear = 1901;
inline constexpr int kLastTableYear = 2050;

// The lunar code of a Gregorian date: ±(101–1230); 0 outside 1901–2050.
int LunarCodeOfDate(std::chrono::year_month_day date);

// The lunar code of a moment's date; 0 outside 1901–2050 or for a moment with no date.
int LunarCode(Moment x);

// Lunar month 1–12, a leap month giving its plain number; 0 outside the table.
int LunarMonth(Moment x);

// Lunar day 1–30; 0 outside the table.
int LunarDay(Moment x);

// "初一" … "三十"; empty outside the table.
std::u16string_view LunarDayName(Moment x);

// "初一" … "三十" for a lunar day 1–30; empty for any other number.
std::u16string_view LunarDayNameOf(int day);

// "正" … "腊", the character of lunar month 1–12; empty for any other number.
std::u16string_view LunarMonthCharacter(int month);

// "正月" … "腊月", or "闰" and the plain month's character for a leap month
// ("闰四", "闰冬"); empty outside the table.
std::u16string LunarMonthName(Moment x);

// LunarMonthName followed directly by LunarDayName; empty outside the table.
std::u16string LunarMonthDayName(Moment x);

}  // namespace tovrel
