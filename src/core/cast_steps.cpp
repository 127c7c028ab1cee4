#include "cast_steps.hpp"

#include "double_hour.hpp"
#include "lunar_calendar.hpp"
#include "year_names.hpp"

namespace tovrel {

CastSteps CastStepsOf(Moment x) {
    CastSteps steps;
    steps.year_number = YearBranchNo(x) + 1;
    steps.month_number = LunarMonth(x);
    steps.leap_month = LunarCode(x) < 0;
    steps.day_number = LunarDay(x);
    steps.upper_sum = steps.year_number + steps.month_number + steps.day_number;
    steps.double_hour_number = DoubleHourIndex(ClockHour(x)) + 1;
    steps.lower_sum = steps.upper_sum + steps.double_hour_number;
    steps.upper = ReduceInto(steps.upper_sum, 8);
    steps.lower = ReduceInto(steps.lower_sum, 8);
    steps.moving_line = ReduceInto(steps.lower_sum, 6);
    return steps;
}

}  // namespace tovrel
