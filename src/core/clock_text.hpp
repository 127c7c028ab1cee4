#pragma once
// A moment's date and time as the locale wrote them, in two parts, and that
// text in the script of the report it stands in.

#include <string>
#include <string_view>

#include "language.hpp"

namespace tovrel {

// A moment as a locale writes it: its date and its time of day.
struct ClockText {
    std::u16string date;  // "2019年01月06日"; empty for a moment with no date
    std::u16string time;  // "09时29分55秒"; empty at exactly midnight

    // The date, and a space and the time but at midnight.
    [[nodiscard]] std::u16string Joined() const;
};

// A date and time text in the script of `language`: where the locale wrote it
// in Chinese of the other script ("09時29分55秒" in a simplified report), its
// characters of that script as `language` writes them ("09时29分55秒"). The
// locale's order and numbers stay.
[[nodiscard]] std::u16string DateTimeTextIn(std::u16string_view text, Language language);

}  // namespace tovrel
