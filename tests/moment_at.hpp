#pragma once
// A local moment as the tests write one: a date and a time of the clock, or
// the text "YYYY-MM-DD HH:MM:SS" of any year.

#include <charconv>
#include <chrono>
#include <string_view>

#include "moment.hpp"

namespace tovrel {

inline Moment At(std::chrono::year_month_day date, int hour, int minute, int second = 0) {
    return MomentOf(date, std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second});
}

inline Moment At(std::string_view text) {
    const auto number = [text](std::size_t pos, std::size_t width) {
        int value = 0;
        std::from_chars(text.data() + pos, text.data() + pos + width, value);
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(8, 2))}};
    return At(date, number(11, 2), number(14, 2), number(17, 2));
}

}  // namespace tovrel
