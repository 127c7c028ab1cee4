#pragma once
// A moment written the way the user's locale writes a date and a time, with
// the year in full and in the script of the report it stands in.

#include <locale>
#include <string>
#include <string_view>

#include "language.hpp"
#include "moment.hpp"

namespace tovrel {

// A locale's ways of writing a date and a time, as strftime patterns.
struct DateTimePatterns {
    std::wstring_view date;  // "%Y年%m月%d日"
    std::wstring_view time;  // "%H时%M分%S秒"
};

// The C locale's, whose date has a two-digit year.
inline constexpr DateTimePatterns kClassicPatterns{L"%m/%d/%y", L"%H:%M:%S"};

// `pattern` with its year in full: "%y" as "%Y", "%D" as "%m/%d/%Y", and an
// "%x" or "%X" left as it is. A table of 150 years cannot show 1950 and 2050
// both as "50".
[[nodiscard]] std::wstring FullYearPattern(std::wstring_view pattern);

// A moment as a locale writes it: its date and its time of day.
struct ClockText {
    std::u16string date;  // "2019年01月06日"; empty for a moment with no date
    std::u16string time;  // "09时29分55秒"; empty at exactly midnight

    // The date, and a space and the time but at midnight.
    [[nodiscard]] std::u16string Joined() const;
};

// The moment written by the patterns in the locale: the date with its year in
// full, and the time. Each part without the spaces that an empty field (a time
// zone's name) leaves at its ends.
[[nodiscard]] ClockText ClockTextOf(Moment x, const std::locale& locale, const DateTimePatterns& patterns);

// ClockTextOf joined: the date, a space and the time; the date alone at
// exactly midnight; empty for a moment with no date.
[[nodiscard]] std::u16string DateTimeText(Moment x, const std::locale& locale, const DateTimePatterns& patterns);

// In the classic "C" locale: "01/06/2019" and "09:29:55".
[[nodiscard]] ClockText ClassicClockText(Moment x);
[[nodiscard]] std::u16string ClassicDateTimeText(Moment x);

// A date and time text in the script of `language`: where the locale wrote it
// in Chinese of the other script ("09時29分55秒" in a simplified report), its
// characters of that script as `language` writes them ("09时29分55秒"). The
// locale's order and numbers stay.
[[nodiscard]] std::u16string DateTimeTextIn(std::u16string_view text, Language language);

}  // namespace tovrel
