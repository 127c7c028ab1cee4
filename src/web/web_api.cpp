// What the web page asks of the core: the reading a request asks for, in one
// language, as one JSON text. The page asks again, with the moment the answer
// names, for the same reading in another language.

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "classic_words.hpp"
#include "json_report.hpp"
#include "lunar_calendar.hpp"
#include "moment_text.hpp"
#include "notice.hpp"
#include "numbers_text.hpp"
#include "question_text.hpp"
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

std::string_view NumbersFaultName(tovrel::NumbersFault fault) {
    switch (fault) {
        case tovrel::NumbersFault::kNone: return "none";
        case tovrel::NumbersFault::kEmpty: return "empty";
        case tovrel::NumbersFault::kZero: return "zero";
        case tovrel::NumbersFault::kSign: return "sign";
        case tovrel::NumbersFault::kDecimal: return "decimal";
        case tovrel::NumbersFault::kTooMany: return "too_many";
        case tovrel::NumbersFault::kTooLong: return "too_long";
        case tovrel::NumbersFault::kComma: return "comma";
        case tovrel::NumbersFault::kOther: return "other";
        case tovrel::NumbersFault::kNotUtf8: return "other";
    }
    return "other";
}

std::string_view KindName(tovrel::ReportLineKind kind) {
    switch (kind) {
        case tovrel::ReportLineKind::kQuestion: return "question";
        case tovrel::ReportLineKind::kDate: return "date";
        case tovrel::ReportLineKind::kStage: return "stage";
        case tovrel::ReportLineKind::kVerdict: return "verdict";
        case tovrel::ReportLineKind::kNote: return "note";
        case tovrel::ReportLineKind::kEmpty: return "empty";
        case tovrel::ReportLineKind::kStatement: return "statement";
    }
    return "statement";
}

std::string Utf8(std::u16string_view text) { return tovrel::ToUtf8(text); }

ordered_json Utf8Lines(const std::vector<std::u16string>& lines) {
    ordered_json json = ordered_json::array();
    for (const auto& line : lines) json.push_back(Utf8(line));
    return json;
}

// Each line of the report with its kind and its text; the date line also with
// its parts ("head", the Chinese date and double-hour; "date" and "time", the
// clock's), a verdict with its "indent" and its "verdict".
ordered_json ReportJson(const std::vector<tovrel::ReportLine>& lines) {
    ordered_json json = ordered_json::array();
    for (const tovrel::ReportLine& line : lines) {
        ordered_json item = {{"kind", KindName(line.kind)}, {"text", Utf8(line.text)}};
        if (line.kind == tovrel::ReportLineKind::kDate) {
            item["head"] = Utf8(line.head);
            item["date"] = Utf8(line.clock.date);
            item["time"] = Utf8(line.clock.time);
        } else if (line.kind == tovrel::ReportLineKind::kVerdict) {
            item["indent"] = Utf8(line.head);
            item["verdict"] = Utf8(std::u16string_view{line.text}.substr(line.head.size()));
        }
        json.push_back(std::move(item));
    }
    return json;
}

// The labels and texts of the primary hexagram's six lines, from the bottom;
// none outside 1901–2050.
ordered_json PrimaryLinesJson(const tovrel::Reading& reading, tovrel::Language language) {
    ordered_json lines = ordered_json::array();
    if (!reading.InTable()) return lines;
    for (const auto& line : tovrel::LineWordsOf(reading.stages[0].hexagram, language)) {
        lines.push_back({{"label", Utf8(line.label)}, {"text", Utf8(line.text)}});
    }
    return lines;
}

// A verdict by a name that no language changes.
std::string_view VerdictId(tovrel::Verdict verdict) {
    switch (verdict) {
        case tovrel::Verdict::BodyGeneratesUse: return "body_generates_use";
        case tovrel::Verdict::BodyOvercomesUse: return "body_overcomes_use";
        case tovrel::Verdict::BodySameAsUse: return "body_same_as_use";
        case tovrel::Verdict::UseGeneratesBody: return "use_generates_body";
        case tovrel::Verdict::UseOvercomesBody: return "use_overcomes_body";
    }
    return "body_same_as_use";
}

// The five verdicts about money, from the best for the asker to the worst,
// each by its id and its name in `language`.
ordered_json VerdictsJson(tovrel::Language language) {
    ordered_json verdicts = ordered_json::array();
    for (const tovrel::Verdict verdict :
         {tovrel::Verdict::BodyOvercomesUse, tovrel::Verdict::UseGeneratesBody, tovrel::Verdict::BodySameAsUse,
          tovrel::Verdict::BodyGeneratesUse, tovrel::Verdict::UseOvercomesBody}) {
        verdicts.push_back({{"id", VerdictId(verdict)}, {"name", Utf8(tovrel::VerdictName(verdict, language))}});
    }
    return verdicts;
}

ordered_json TableJson() { return {{"first", tovrel::kFirstTableYear}, {"last", tovrel::kLastTableYear}}; }

// A reading as the page shows it in one language: "lines", the report's lines
// with their kinds, its date in the browser's locale; "steps", how the cast was
// made, as tovrel-cli --steps writes it; "classic", the classic's words as
// tovrel-cli --classic writes them; "primary_lines", every line's words in the
// primary hexagram (none of these three outside 1901–2050); "verdict_ids",
// each stage's verdict by its id; "cast", the reading as tovrel-cli --json
// writes it; "notice", the entertainment notice.
ordered_json ReadingJson(const tovrel::Reading& reading, tovrel::Language language) {
    const tovrel::ReadingText text =
        tovrel::ReadingTextOf(reading, tovrel::UserClockText(reading.request.moment), language);
    ordered_json verdict_ids = ordered_json::array();
    for (const tovrel::Stage& stage : reading.stages) verdict_ids.push_back(VerdictId(stage.verdict));
    return {{"lines", ReportJson(text.report)},
            {"verdict_ids", verdict_ids},
            {"steps", Utf8Lines(text.steps)},
            {"classic", Utf8Lines(text.classic)},
            {"primary_lines", PrimaryLinesJson(reading, language)},
            {"cast", tovrel::JsonReport(reading, language)},
            {"notice", Utf8(tovrel::EntertainmentNotice(language))}};
}

// The answer to a request: the reading of the wall-clock moment `at`
// ("YYYY-MM-DDTHH:MM[:SS]", perhaps with an offset from UTC; null for the
// present moment), cast from the `numbers` reported (as typed; null or empty:
// by the moment), about the `question` (null for none), in `language`. It
// holds the request as cast ("request": its method, its moment to the second,
// the numbers as digits and the question as shown), "skipped_by_local_clocks"
// and "utc_offset" of the moment written, and the reading. A request that
// cannot be cast gives its "fault": "no_time_of_day", "malformed",
// "no_such_date", "no_such_time_of_day" or "outside_table" for the moment (with
// the "year" written), "numbers" (with "numbers_fault" and the "character"
// that is no digit) or "question_too_long". Both give the calendar's years
// ("table") and the five verdicts about money ("verdicts", VerdictsJson).
ordered_json Answer(const char* at, const char* numbers, const char* question, tovrel::Language language) {
    tovrel::CastRequest request = tovrel::TimeRequest(tovrel::CurrentMoment());
    ordered_json answer;
    answer["skipped_by_local_clocks"] = false;
    answer["utc_offset"] = nullptr;
    if (at != nullptr) {
        const tovrel::MomentText read = tovrel::ReadMomentText(at);
        if (!read.moment) {
            return {{"fault", FaultName(read.fault)}, {"year", read.year}, {"table", TableJson()},
                    {"verdicts", VerdictsJson(language)}};
        }
        request.moment = *read.moment;
        answer["skipped_by_local_clocks"] = tovrel::SkippedByLocalClocks(read);
        if (read.utc_offset_minutes) answer["utc_offset"] = tovrel::UtcOffsetText(*read.utc_offset_minutes);
    }
    if (numbers != nullptr && *numbers != '\0') {
        const tovrel::NumbersText read = tovrel::ReadNumbers(numbers);
        if (read.fault != tovrel::NumbersFault::kNone) {
            return {{"fault", "numbers"},
                    {"numbers_fault", NumbersFaultName(read.fault)},
                    {"character", read.character},
                    {"table", TableJson()},
                    {"verdicts", VerdictsJson(language)}};
        }
        request.method = tovrel::CastMethod::kNumbers;
        request.numbers = read.numbers;
    }
    if (question != nullptr) {
        const tovrel::QuestionText read = tovrel::ReadQuestion(question);
        if (read.too_long) {
            return {{"fault", "question_too_long"}, {"table", TableJson()}, {"verdicts", VerdictsJson(language)}};
        }
        request.question = read.question;
    }
    const tovrel::Reading reading = tovrel::ReadingOf(request);
    answer["request"] = {{"method", request.method == tovrel::CastMethod::kNumbers ? "numbers" : "time"},
                         {"at", tovrel::IsoText(request.moment, 'T')},
                         {"numbers", request.numbers},
                         {"question", Utf8(request.question)}};
    answer["lang"] = tovrel::LanguageTag(language);
    answer["table"] = TableJson();
    answer["verdicts"] = VerdictsJson(language);
    answer["reading"] = ReadingJson(reading, language);
    return answer;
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

// The answer (JSON, UTF-8) to the request of the moment `at`, the numbers
// `numbers` and the question `question` (each UTF-8, or null; see Answer) in
// the language the tag `lang` names (simplified for any other).
EMSCRIPTEN_KEEPALIVE char* tovrel_cast(const char* at, const char* numbers, const char* question, const char* lang) {
    const tovrel::Language language =
        tovrel::LanguageOfTag(lang != nullptr ? lang : "").value_or(tovrel::Language::kZhCN);
    return Released(Answer(at, numbers, question, language));
}

}  // extern "C"
