// What the web page asks of the core: the reading for the present moment or for
// a moment written in the address, in each language, as one JSON text.

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "classic_words.hpp"
#include "json_report.hpp"
#include "moment_text.hpp"
#include "notice.hpp"
#include "reading_text.hpp"
#include "system_services.hpp"
#include "utf16.hpp"

namespace {

using nlohmann::ordered_json;

// The name the page knows a fault by.
std::string_view FaultName(tovrel::MomentTextFault fault) {
    switch (fault) {
        case tovrel::MomentTextFault::kNone: return "none";
        case tovrel::MomentTextFault::kNoTimeOfDay: return "no_time_of_day";
        case tovrel::MomentTextFault::kMalformed: return "malformed";
        case tovrel::MomentTextFault::kNoSuchDate: return "no_such_date";
        case tovrel::MomentTextFault::kNoSuchTimeOfDay: return "no_such_time_of_day";
        case tovrel::MomentTextFault::kOutsideTable: return "outside_table";
    }
    return "malformed";
}

ordered_json Utf8Lines(const std::vector<std::u16string>& lines) {
    ordered_json json = ordered_json::array();
    for (const auto& line : lines) json.push_back(tovrel::ToUtf8(line));
    return json;
}

// The labels and texts of the primary hexagram's six lines, from the bottom;
// none outside 1901–2050.
ordered_json PrimaryLinesJson(const tovrel::Reading& reading, tovrel::Language language) {
    ordered_json lines = ordered_json::array();
    if (!reading.in_table) return lines;
    for (const auto& line : tovrel::LineWordsOf(reading.stages[0].hexagram, language)) {
        lines.push_back({{"label", tovrel::ToUtf8(line.label)}, {"text", tovrel::ToUtf8(line.text)}});
    }
    return lines;
}

// A reading as the page shows it in one language: "report", the lines the
// window shows, with the browser's date text; "steps", how the cast was made,
// as tovrel-cli --steps writes it; "classic", the classic's words as
// tovrel-cli --classic writes them; "primary_lines", every line's words in the
// primary hexagram (none of these three outside 1901–2050); "cast", the
// reading as tovrel-cli --json writes it; "notice", the entertainment notice.
ordered_json View(const tovrel::Reading& reading, std::u16string_view date_time_text, tovrel::Language language) {
    const tovrel::ReadingText text = tovrel::ReadingTextOf(reading, date_time_text, language);
    ordered_json view;
    view["report"] = Utf8Lines(text.report);
    view["steps"] = Utf8Lines(text.steps);
    view["classic"] = Utf8Lines(text.classic);
    view["primary_lines"] = PrimaryLinesJson(reading, language);
    view["cast"] = tovrel::JsonReport(reading, language);
    view["notice"] = tovrel::ToUtf8(tovrel::EntertainmentNotice(language));
    return view;
}

// The page's answer for a moment: its reading in each language ("views", by
// tag), so that the page shows it in either script without casting again.
ordered_json Answer(tovrel::Moment x) {
    const tovrel::Reading reading = tovrel::ReadingOf(x);
    const std::u16string date_time_text = tovrel::UserDateTimeText(x);
    ordered_json views;
    for (const tovrel::Language language : tovrel::kLanguages) {
        views[std::string(tovrel::LanguageTag(language))] = View(reading, date_time_text, language);
    }
    return {{"views", views}};
}

// A copy of `json` as text in memory from malloc, which the caller frees.
char* Released(const ordered_json& json) {
    // Invalid UTF-8 in a quoted text is replaced, never thrown over.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

extern "C" {

// The cast for the local clock's present moment.
EMSCRIPTEN_KEEPALIVE char* tovrel_cast_now() { return Released(Answer(tovrel::CurrentMoment())); }

// The cast for the wall-clock moment `text` (UTF-8) names,
// "YYYY-MM-DDTHH:MM[:SS]" and perhaps an offset from UTC, with
// "skipped_by_local_clocks": whether the local clocks jump over it (it is cast
// as written all the same), and "utc_offset": the offset written ("+08:00"),
// whose zone's wall-clock time it is, or null; or {"fault": name, "year": year
// written} when it names no moment that can be cast.
EMSCRIPTEN_KEEPALIVE char* tovrel_cast_at(const char* text) {
    const tovrel::MomentText read = tovrel::ReadMomentText(text != nullptr ? text : "");
    if (read.moment) {
        ordered_json answer = Answer(*read.moment);
        answer["skipped_by_local_clocks"] = tovrel::SkippedByLocalClocks(read);
        answer["utc_offset"] =
            read.utc_offset_minutes ? ordered_json(tovrel::UtcOffsetText(*read.utc_offset_minutes)) : ordered_json();
        return Released(answer);
    }
    return Released({{"fault", FaultName(read.fault)}, {"year", read.year}});
}

}  // extern "C"
