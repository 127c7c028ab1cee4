// What the web page asks of the core: the cast for the present moment or for a
// moment written in the address, as one JSON text.

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "json_report.hpp"
#include "main_form.hpp"
#include "moment_text.hpp"
#include "report.hpp"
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
    case tovrel::MomentTextFault::kSkippedByClocks: return "skipped_by_clocks";
    }
    return "malformed";
}

// "report": the lines the window shows, with the browser's date text; "cast":
// the cast as tovrel-cli --json writes it; "notice": the entertainment notice.
ordered_json CastJson(tovrel::Moment x) {
    ordered_json lines = ordered_json::array();
    for (const auto& line : tovrel::ReportLines(tovrel::ReportItems(x, tovrel::UserDateTimeText(x)))) {
        lines.push_back(tovrel::ToUtf8(line));
    }
    return {{"report", std::move(lines)},
            {"cast", tovrel::JsonReport(x)},
            {"notice", tovrel::ToUtf8(tovrel::form::kNoticeText)}};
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
EMSCRIPTEN_KEEPALIVE char* tovrel_cast_now() { return Released(CastJson(tovrel::CurrentMoment())); }

// The cast for the moment `text` (UTF-8) names, "YYYY-MM-DDTHH:MM[:SS]"; or
// {"fault": name, "year": year written, "notice": …} when it names no moment
// that can be cast.
EMSCRIPTEN_KEEPALIVE char* tovrel_cast_at(const char* text) {
    const tovrel::MomentText read = tovrel::ReadMomentText(text != nullptr ? text : "");
    if (read.moment) return Released(CastJson(*read.moment));
    return Released({{"fault", FaultName(read.fault)},
                     {"year", read.year},
                     {"notice", tovrel::ToUtf8(tovrel::form::kNoticeText)}});
}

}  // extern "C"
