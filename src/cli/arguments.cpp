#include "arguments.hpp"

#include <charconv>
#include <chrono>
#include <utility>

#include "lunar_calendar.hpp"
#include "system_services.hpp"
#include "utf16.hpp"

namespace tovrel::cli {

namespace {

using namespace std::chrono;

// The number written by exactly `width` ASCII digits at `pos`, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) return -1;
    int value = 0;
    const char* first = text.data() + pos;
    const auto [end, ec] = std::from_chars(first, first + width, value);
    return ec == std::errc{} && end == first + width && first[0] != '-' && first[0] != '+' ? value : -1;
}

bool HasChar(std::string_view text, std::size_t pos, char c) { return pos < text.size() && text[pos] == c; }

}  // namespace

std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::size_t kMostCharacters = 40;
    const auto escape = [](std::string& out, std::string_view bytes) {
        for (const char ch : bytes) {
            const auto byte = static_cast<unsigned char>(ch);
            out.append("\\x").push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    };
    std::string out(1, '\'');
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == kMostCharacters) {
            out.append("\u2026");
            break;
        }
        const CodePoint c = FirstCodePoint(text);
        const std::size_t length = c.length == 0 ? 1 : c.length;
        const bool control = c.value < 0x20 || (c.value >= 0x7F && c.value < 0xA0);
        if (c.length == 0 || control) {
            escape(out, text.substr(0, length));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out.push_back('\'');
    return out;
}

ParsedMoment ParseMoment(std::string_view text) {
    const std::string quoted = Quoted(text);
    const std::string form = " (expected YYYY-MM-DD HH:MM[:SS])";
    const auto fail = [](std::string message) { return ParsedMoment{std::nullopt, std::move(message)}; };
    // A date alone: the hour decides the cast, so it cannot be guessed.
    if (text.size() == 10 && HasChar(text, 4, '-') && HasChar(text, 7, '-') && Digits(text, 0, 4) >= 0 &&
        Digits(text, 5, 2) >= 0 && Digits(text, 8, 2) >= 0) {
        return fail("moment " + quoted + " has no time of day, and the hour decides the cast" + form);
    }
    // YYYY-MM-DD HH:MM is 16 characters, with :SS 19.
    const bool has_seconds = text.size() == 19;
    const bool separated = HasChar(text, 10, ' ') || HasChar(text, 10, 'T') || HasChar(text, 10, 't');
    if ((text.size() != 16 && !has_seconds) || !HasChar(text, 4, '-') || !HasChar(text, 7, '-') || !separated ||
        !HasChar(text, 13, ':') || (has_seconds && !HasChar(text, 16, ':'))) {
        return fail("malformed moment " + quoted + form);
    }
    const int y = Digits(text, 0, 4);
    const int mo = Digits(text, 5, 2);
    const int d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2);
    const int mi = Digits(text, 14, 2);
    const int s = has_seconds ? Digits(text, 17, 2) : 0;
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return fail("malformed moment " + quoted + form);

    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return fail("no such date " + quoted);
    if (h > 23 || mi > 59 || s > 59) return fail("no such time of day " + quoted);
    if (y < kFirstTableYear || y > kLastTableYear) {
        return fail("year " + std::to_string(y) + " is outside the calendar's 1901-2050");
    }
    const seconds time_of_day = hours{h} + minutes{mi} + seconds{s};
    if (!ShownByLocalClocks(date, time_of_day)) {
        return fail(quoted + " does not exist in the local time zone (the clocks skip it)");
    }
    return {MomentOf(date, time_of_day), {}};
}

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
    ParsedArguments parsed;
    bool at_seen = false;
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    auto once = [](bool& seen) { return !std::exchange(seen, true); };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            // The end of the options; the program takes no operands.
            if (i + 1 < args.size()) return fail("no arguments may follow '--', but " + Quoted(args[i + 1]) + " does");
            break;
        }
        if (arg == "--help" || arg == "-h") {
            if (!once(parsed.options.help)) return fail("option --help given twice");
        } else if (arg == "--version") {
            if (!once(parsed.options.version)) return fail("option --version given twice");
        } else if (arg == "--json") {
            if (!once(parsed.options.json)) return fail("option --json given twice");
        } else if (arg == "--at" || arg.starts_with("--at=")) {
            if (!once(at_seen)) return fail("option --at given twice");
            std::string_view value;
            if (arg == "--at") {
                if (i + 1 == args.size()) return fail("option --at needs a moment (YYYY-MM-DD HH:MM[:SS])");
                value = args[++i];
            } else {
                value = arg.substr(5);
            }
            auto moment = ParseMoment(value);
            if (!moment.moment) return fail(moment.error);
            parsed.options.at = moment.moment;
        } else {
            return fail("unknown argument " + Quoted(arg) + " (try --help)");
        }
    }
    return parsed;
}

}  // namespace tovrel::cli
