#pragma once
// The report shown for a reading, as the items the window adds to its text box
// and as the lines the text box then reads.

#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "reading.hpp"

namespace tovrel {

// The items in the order they are added. For a reading in 1901–2050: the date
// line ("戊戌狗腊月初一 巳时  " and the locale's date and time, then CR LF),
// the reading of the three stages, and the note. For any other: the clock's
// date and time as "YYYY-MM-DD HH:MM:SS", a statement that the calendar covers
// 1901–2050, and a hint to set the clock.
// `date_time_text` is the moment as the user's locale writes it
// (UserDateTimeText, or DateTimeText for a chosen locale); where the locale
// wrote Chinese of the other script, its characters follow `language`.
[[nodiscard]] std::vector<std::u16string> ReportItems(const Reading& reading, std::u16string_view date_time_text,
                                                      Language language);

// The lines that adding `item` to a text box makes: one per CR LF-separated
// part, so a CR LF at the end leaves an empty line. Always at least one line.
[[nodiscard]] std::vector<std::u16string> ItemLines(std::u16string_view item);

// The lines of all the items, in order.
[[nodiscard]] std::vector<std::u16string> ReportLines(const std::vector<std::u16string>& items);

}  // namespace tovrel
