#include "arguments.hpp"

#include <string>
#include <utility>

#include "moment_text.hpp"
#include "numbers_text.hpp"
#include "question_text.hpp"
#include "utf16.hpp"

namespace tovrel::cli {

namespace {

constexpr std::string_view kLanguageList = "zh-CN, zh-TW or zh-HK";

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
    const MomentText read = ReadMomentText(text);
    if (read.moment) return {read.moment, {}, SkippedByLocalClocks(read), read.utc_offset_minutes};
    const std::string quoted = Quoted(text);
    const std::string form = " (expected YYYY-MM-DD HH:MM[:SS])";
    ParsedMoment refused;
    switch (read.fault) {
        case MomentTextFault::kNoTimeOfDay:
            refused.error = "moment " + quoted + " has no time of day, and the hour decides the cast" + form;
            break;
        case MomentTextFault::kNoSuchDate: refused.error = "no such date " + quoted; break;
        case MomentTextFault::kNoSuchTimeOfDay: refused.error = "no such time of day " + quoted; break;
        case MomentTextFault::kOutsideTable:
            refused.error = "year " + std::to_string(read.year) + " is outside the calendar's 1901-2050";
            break;
        case MomentTextFault::kNone:
        case MomentTextFault::kMalformed: refused.error = "malformed moment " + quoted + form; break;
    }
    return refused;
}

ParsedNumbers ParseNumbers(std::string_view text) {
    const NumbersText read = ReadNumbers(text);
    const std::string bad = "bad numbers " + Quoted(text) + ": ";
    switch (read.fault) {
        case NumbersFault::kNone: return {read.numbers, {}};
        case NumbersFault::kEmpty: return {{}, bad + "no number (one or two whole numbers from 1, such as 3,8)"};
        case NumbersFault::kZero: return {{}, bad + "0 is no number to cast from (whole numbers from 1)"};
        case NumbersFault::kSign: return {{}, bad + "a sign (+ or -): numbers are whole numbers from 1"};
        case NumbersFault::kDecimal: return {{}, bad + "a decimal point: numbers are whole numbers"};
        case NumbersFault::kTooMany: return {{}, bad + "a third number (one or two numbers)"};
        case NumbersFault::kTooLong:
            return {{}, bad + "a number of more than " + std::to_string(kMostNumberDigits) + " digits"};
        case NumbersFault::kComma: return {{}, bad + "a comma with no number on one side of it"};
        case NumbersFault::kOther:
            return {{}, bad + Quoted(read.character) + " is no digit (numbers are separated by a space or a comma)"};
        case NumbersFault::kNotUtf8: break;
    }
    return {{}, bad + "not UTF-8"};
}

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
    ParsedArguments parsed;
    bool at_seen = false;
    bool lang_seen = false;
    bool numbers_seen = false;
    bool question_seen = false;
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
        if (arg == "--help" || arg == "-h" || arg == "/?") {
            if (!once(parsed.options.help)) return fail("option --help given twice");
        } else if (arg == "--version") {
            if (!once(parsed.options.version)) return fail("option --version given twice");
        } else if (arg == "--json") {
            if (!once(parsed.options.json)) return fail("option --json given twice");
        } else if (arg == "--steps") {
            if (!once(parsed.options.steps)) return fail("option --steps given twice");
        } else if (arg == "--classic") {
            if (!once(parsed.options.classic)) return fail("option --classic given twice");
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            if (!once(lang_seen)) return fail("option --lang given twice");
            std::string_view value;
            if (arg == "--lang") {
                if (i + 1 == args.size())
                    return fail("option --lang needs a language (" + std::string(kLanguageList) + ")");
                value = args[++i];
            } else {
                value = arg.substr(7);
            }
            parsed.options.lang = LanguageOfTag(value);
            if (!parsed.options.lang) {
                return fail("unknown language " + Quoted(value) + " (" + std::string(kLanguageList) + ")");
            }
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
            parsed.options.at_skipped_by_local_clocks = moment.skipped_by_local_clocks;
            parsed.options.at_utc_offset = moment.utc_offset;
        } else if (arg == "--numbers" || arg.starts_with("--numbers=")) {
            if (!once(numbers_seen)) return fail("option --numbers given twice");
            if (arg == "--numbers" && i + 1 == args.size()) return fail("option --numbers needs one or two numbers");
            const auto numbers = ParseNumbers(arg == "--numbers" ? args[++i] : arg.substr(10));
            if (!numbers.error.empty()) return fail(numbers.error);
            parsed.options.numbers = numbers.numbers;
        } else if (arg == "--question" || arg.starts_with("--question=")) {
            if (!once(question_seen)) return fail("option --question given twice");
            if (arg == "--question" && i + 1 == args.size()) return fail("option --question needs the question");
            const QuestionText question = ReadQuestion(arg == "--question" ? args[++i] : arg.substr(11));
            if (question.too_long) {
                return fail("the question has more than " + std::to_string(kMostQuestionCharacters) + " characters");
            }
            parsed.options.question = question.question;
        } else {
            return fail("unknown argument " + Quoted(arg) + " (try --help)");
        }
    }
    if (parsed.options.steps && parsed.options.json) {
        return fail("options --steps and --json do not go together: the JSON holds the steps in \"cast\"");
    }
    if (parsed.options.classic && parsed.options.json) {
        return fail("options --classic and --json do not go together: the JSON holds the words in \"judgement\"");
    }
    return parsed;
}

}  // namespace tovrel::cli
