#include "lunar_calendar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>

#include "golden_files.hpp"
#include "utf16.hpp"
#include "moment_at.hpp"
#include "moment_calendar.hpp"

namespace tovrel {
namespace {

using namespace std::chrono;

Moment Noon(year_month_day date) { return At(date, 12, 0); }

struct CodeCase {
    year_month_day date;
    int code;
    std::u16string_view name;  // LunarMonthDayName; empty: not checked
};

// Month starts, leap months, the boundary test inside a leap month, the strict
// test of the month walk, the deepest month of a year, the table's ends, and
// the two corrected years (1989: 6th month of 30 days; 2013: 4th of 29).
// clang-format off
const CodeCase kCodeCases[] = {
    {1901y / January / 1, 1111, u"冬月十一"},   {2019y / January / 1, 1126, u"冬月廿六"},
    {2019y / January / 6, 1201, u"腊月初一"},   {2019y / February / 5, 101, u"正月初一"},
    {2020y / May / 23, -401, u"闰四初一"},      {2020y / June / 20, -429, u""},
    {2017y / July / 23, -601, u""},             {2033y / December / 22, -1101, u"闰冬初一"},
    {2034y / January / 1, -1111, u"闰冬十一"},  {2034y / January / 19, -1129, u""},
    {2034y / January / 20, 1201, u"腊月初一"},  {2033y / January / 1, 1201, u""},
    {2032y / December / 31, 1129, u""},         {1901y / February / 18, 1230, u"腊月三十"},
    {1901y / February / 19, 101, u""},          {2019y / December / 31, 1206, u""},
    {2020y / June / 21, 501, u"五月初一"},      {1984y / November / 23, -1001, u"闰十初一"},
    {2050y / December / 31, 1118, u""},         {1989y / August / 1, 630, u"六月三十"},
    {1989y / August / 2, 701, u"七月初一"},     {1989y / August / 30, 729, u""},
    {1989y / August / 31, 801, u""},            {2013y / June / 7, 429, u"四月廿九"},
    {2013y / June / 8, 501, u"五月初一"},       {2013y / July / 7, 530, u"五月三十"},
    {2013y / July / 8, 601, u""},
};
// clang-format on

// The years computed from the Sun and the Moon, as the Hong Kong Observatory
// dates them: the first day after the seed's table, the first of its leap
// months (闰八, 2052) and the last (闰二, 2099), the days around the three new
// moons the Observatory names as too near midnight to date surely (2057-09-28,
// 2089-09-04, 2097-08-07: each begins its month), and the lunar year 2099's
// end, the Observatory's last; then the table's last day, which no authority
// yet publishes (the new moon of 2100-12-31 at 07:56 Beijing time, computed).
// clang-format off
const CodeCase kComputedCases[] = {
    {2051y / January / 1, 1119, u"冬月十九"},   {2051y / February / 11, 101, u"正月初一"},
    {2052y / September / 23, -801, u"闰八初一"}, {2057y / September / 27, 829, u""},
    {2057y / September / 28, 901, u"九月初一"}, {2089y / September / 3, 729, u""},
    {2089y / September / 4, 801, u"八月初一"},  {2097y / August / 6, 629, u""},
    {2097y / August / 7, 701, u"七月初一"},     {2099y / March / 22, -201, u"闰二初一"},
    {2099y / December / 31, 1120, u""},         {2100y / February / 8, 1230, u"腊月三十"},
    {2100y / February / 9, 101, u"正月初一"},   {2100y / December / 31, 1201, u"腊月初一"},
};
// clang-format on

// The calendar at noon of each case's date.
void ExpectDates(std::span<const CodeCase> cases) {
    for (const auto& c : cases) {
        const Moment x = Noon(c.date);
        EXPECT_EQ(LunarCode(x), c.code) << x;
        EXPECT_EQ(LunarMonth(x), std::abs(c.code) / 100) << x;
        EXPECT_EQ(LunarDay(x), std::abs(c.code) % 100) << x;
        if (!c.name.empty()) {
            EXPECT_EQ(ToUtf8(LunarMonthDayName(x)), ToUtf8(c.name)) << x;
        }
    }
}

TEST(LunarCalendar, KnownDates) { ExpectDates(kCodeCases); }

TEST(LunarCalendar, ComputedYears) { ExpectDates(kComputedCases); }

TEST(LunarCalendar, NothingOutside1901To2100) {
    for (const year_month_day date : {1900y / January / 1, 1900y / December / 31, 2101y / January / 1,
                                      2101y / December / 31, 1y / January / 1, 9999y / December / 31}) {
        const Moment x = Noon(date);
        EXPECT_EQ(LunarCode(x), 0) << x;
        EXPECT_EQ(LunarMonth(x), 0) << x;
        EXPECT_EQ(LunarDay(x), 0) << x;
        EXPECT_TRUE(LunarMonthName(x).empty()) << x;
        EXPECT_TRUE(LunarDayName(x).empty()) << x;
        EXPECT_TRUE(LunarMonthDayName(x).empty()) << x;
    }
    EXPECT_EQ(LunarCode(Days(std::nan(""))), 0);
    EXPECT_EQ(LunarCodeOfDate(2019y / February / 30), 0);
}

// The month that follows `code`'s month: the next number, or the same number as a leap month.
bool FollowsMonth(int before, int after) {
    const int month_before = std::abs(before) / 100;
    const int month_after = std::abs(after) / 100;
    const int next = month_before % 12 + 1;
    if (before > 0 && after < 0) return month_after == month_before;  // into its leap month
    return after > 0 && month_after == next;
}

TEST(LunarCalendar, EveryDayFollowsTheDayBefore) {
    const year_month_day new_years[] = {1901y / February / 19, 1950y / February / 17, 2000y / February / 5,
                                        2020y / January / 25,  2050y / January / 23,  2051y / February / 11,
                                        2100y / February / 9};
    int previous = LunarCodeOfDate(1901y / January / 1);
    int leap_months = 0;
    for (sys_days day = sys_days{1901y / January / 2}; day <= sys_days{year{kLastTableYear} / December / 31};
         day += days{1}) {
        const year_month_day date{day};
        const int code = LunarCodeOfDate(date);
        ASSERT_NE(code, 0) << static_cast<int>(date.year());
        ASSERT_LE(std::abs(code) % 100, 30);
        if (std::abs(code) % 100 == 1) {
            ASSERT_TRUE(FollowsMonth(previous, code)) << previous << " -> " << code << " in " << int(date.year());
            ASSERT_GE(std::abs(previous) % 100, 29);
            leap_months += code < 0 ? 1 : 0;
        } else {
            ASSERT_EQ(code, previous + (code > 0 ? 1 : -1)) << previous << " -> " << code;
        }
        const bool is_new_year = code == 101;
        const bool listed = std::find(std::begin(new_years), std::end(new_years), date) != std::end(new_years);
        if (listed) {
            EXPECT_TRUE(is_new_year) << int(date.year());
        }
        previous = code;
    }
    EXPECT_EQ(leap_months, 73);  // seven leap months every nineteen years
}

// Month starts derived from an independent calendar library by
// scripts/lunar_month_starts.mjs.
TEST(LunarCalendar, EveryMonthStartAgreesWithAnIndependentCalendar) {
    int month_starts = 0;
    for (const std::string& line : GoldenLines("lunar_month_starts.tsv")) {
        if (line.empty() || line[0] == '#') continue;
        int y = 0, m = 0, d = 0, code = 0;
        char dash = 0;
        std::istringstream fields(line);
        fields >> y >> dash >> m >> dash >> d >> code;
        const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
        EXPECT_EQ(LunarCodeOfDate(date), code) << line;
        ++month_starts;
    }
    EXPECT_EQ(month_starts, 1855);
}

}  // namespace
}  // namespace tovrel
