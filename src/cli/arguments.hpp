#pragma once
// The command line of tovrel-cli.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "moment.hpp"

namespace tovrel::cli {

struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    bool steps = false;                       // the steps of the cast after the report
    bool classic = false;                     // the classic's words after the report (and the steps)
    std::optional<Moment> at;                 // a chosen local moment instead of the clock
    bool at_skipped_by_local_clocks = false;  // the local clocks jump over `at`, which is cast as written
    std::optional<int> at_utc_offset;         // the offset written after `at`, minutes east of UTC
    std::optional<Language> lang;             // a chosen language instead of the locale's
    std::vector<std::string> numbers;         // the numbers reported (ASCII digits): cast from them; none: by the clock
    std::u16string question;                  // what the asker asks; may be empty
};

struct ParsedArguments {
    Options options;
    std::string error;  // one line naming what is wrong; empty when the arguments are good
};

// The options of `args` (without the program name). Each option may be given
// once, in any order; `--at`, `--lang`, `--numbers` and `--question` take
// their values as the next argument or after '='.
// "--" ends the options, and nothing may follow it. Neither --steps nor
// --classic goes with --json (the JSON holds the steps and the words). Every
// argument is checked even when --help or --version is given.
[[nodiscard]] ParsedArguments ParseArguments(std::span<const std::string_view> args);

struct ParsedMoment {
    std::optional<Moment> moment;
    std::string error;                     // set when moment is empty
    bool skipped_by_local_clocks = false;  // the local time zone's clocks jump over the moment
    std::optional<int> utc_offset;         // the offset written after the time, minutes east of UTC
};

// "YYYY-MM-DD HH:MM[:SS]" (or 'T' or 't' for the space), a real date and
// wall-clock time in 1901–2050, whatever the local clocks do at that time;
// an offset after it ("+08:00", "Z") names the zone whose wall-clock time it is.
[[nodiscard]] ParsedMoment ParseMoment(std::string_view text);

// The numbers `text` reports (one or two whole numbers from 1, up to 30 digits,
// separated by a space or a comma), or the one line that says what is wrong.
struct ParsedNumbers {
    std::vector<std::string> numbers;
    std::string error;
};
[[nodiscard]] ParsedNumbers ParseNumbers(std::string_view text);

// `text` in single quotes for a one-line message: valid UTF-8 as it is, control
// characters and invalid bytes as \xNN, and cut after 40 characters with "…".
[[nodiscard]] std::string Quoted(std::string_view text);

}  // namespace tovrel::cli
