#include "system_services.hpp"

#include <ctime>
#include <stdexcept>

namespace tovrel {

Moment CurrentMoment() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole_seconds = floor<seconds>(now);  // before 1970 too
    const std::time_t seconds_now = system_clock::to_time_t(whole_seconds);
    std::tm local{};
    localtime_r(&seconds_now, &local);
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    const auto time_of_day = hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
                             duration_cast<milliseconds>(now - whole_seconds);
    return MomentOf(date, time_of_day);
}

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

}  // namespace tovrel
