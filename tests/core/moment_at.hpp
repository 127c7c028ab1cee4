#pragma once
// A local moment as the tests write one: a date and a time of the clock.

#include <chrono>

#include "moment.hpp"

namespace tovrel {

inline Moment At(std::chrono::year_month_day date, int hour, int minute, int second = 0) {
    return MomentOf(date, std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second});
}

}  // namespace tovrel
