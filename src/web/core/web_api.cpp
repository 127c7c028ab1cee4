// What the web page asks of the core: the reading a request asks for, in one
// language, as one JSON text that holds what the page shows and no more. The
// page asks again, with the moment the answer names, for the same reading in
// another language.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asked_request.hpp"
#include "branches.hpp"
#include "classic.hpp"
#include "json_parts.hpp"
#include "matter_reading.hpp"
#include "json_writer.hpp"
#include "moment_text.hpp"
#include "notice.hpp"
#include "numbers_text.hpp"
#include "question_text.hpp"
#include "reading_text.hpp"
#include "report.hpp"
#include "system_services.hpp"

namespace {

using tovrel::JsonWriter;

// The answer's form: one more each time a key changes its meaning or goes
// (2: the classic's words left to the page's later part).
constexpr int kSchema = 2;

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
        case tovrel::ReportLineKind::kMatter: return "matter";
        case tovrel::ReportLineKind::kDate: return "date";
        case tovrel::ReportLineKind::kStage: return "stage";
        case tovrel::ReportLineKind::kVerdict: return "verdict";
        case tovrel::ReportLineKind::kNote: return "note";
        case tovrel::ReportLineKind::kEmpty: return "empty";
        case tovrel::ReportLineKind::kStatement: return "statement";
    }
    return "statement";
}

void Texts(JsonWriter& json, const std::vector<std::u16string>& texts) {
    json.Array();
    for (const auto& text : texts) json.Text(text);
    json.End();
}

// The five verdicts about money, from the best for the asker to the worst,
// each by its id and its name in `language`.
void Verdicts(JsonWriter& json, tovrel::Language language) {
    json.Key("verdicts").Array();
    for (const tovrel::Verdict verdict :
         {tovrel::Verdict::kBodyOvercomesUse, tovrel::Verdict::kUseGeneratesBody, tovrel::Verdict::kBodySameAsUse,
          tovrel::Verdict::kBodyGeneratesUse, tovrel::Verdict::kUseOvercomesBody}) {
        json.Object().Member("id", VerdictId(verdict)).Member("name", tovrel::VerdictName(verdict, language)).End();
    }
    json.End();
}

// Each line of the report with its kind and its text, and its parts: the
// question line also with its "question" alone; the date line with its
// "head" (the Chinese date and double-hour), and its "date" and "time" (the
// clock's); a verdict with its "indent" and its "verdict".
void ReportLines(JsonWriter& json, const std::vector<tovrel::ReportLine>& lines) {
    json.Key("lines").Array();
    for (const tovrel::ReportLine& line : lines) {
        json.Object().Member("kind", KindName(line.kind)).Member("text", line.text);
        if (line.kind == tovrel::ReportLineKind::kQuestion) {
            json.Member("question", line.question);
        } else if (line.kind == tovrel::ReportLineKind::kDate) {
            json.Member("head", line.date_head).Member("date", line.clock.date).Member("time", line.clock.time);
        } else if (line.kind == tovrel::ReportLineKind::kVerdict) {
            json.Member("indent", line.indent).Member("verdict", line.verdict);
        }
        json.End();
    }
    json.End();
}

// The moment cast, as the page's fields and file names take it: "local"
// ("2019-01-06T09:29:55"), its "date" and "time", and its "hour" and "minute".
void Moment(JsonWriter& json, const std::optional<tovrel::CivilMoment>& civil) {
    json.Key("moment").Object();
    if (civil) {
        const std::string local = tovrel::IsoText(*civil, 'T');
        const std::chrono::hh_mm_ss<std::chrono::milliseconds> time{civil->time_of_day};
        json.Member("local", local)
            .Member("date", std::string_view{local}.substr(0, 10))
            .Member("time", std::string_view{local}.substr(11))
            .Member("hour", static_cast<int>(time.hours().count()))
            .Member("minute", static_cast<int>(time.minutes().count()));
    }
    json.End();
}

// A trigram with its role: "role" ("use" or "body"), "role_name" (用, 体),
// its "number", "name" and "element".
void Trigram(JsonWriter& json, std::string_view key, tovrel::Trigram trigram, bool is_use, tovrel::Language language) {
    json.Key(key)
        .Object()
        .Member("role", tovrel::RoleId(is_use))
        .Member("role_name", tovrel::RoleName(is_use, language))
        .Member("number", trigram.Number())
        .Member("name", tovrel::TrigramName(trigram, language))
        .Member("element", tovrel::ElementName(tovrel::ElementOf(trigram), language))
        .End();
}

// A trigram of the weather's reading, which knows no body and use: "role"
// null and "role_name" empty, its "number", "name" and "element".
void TrigramOfWeather(JsonWriter& json, std::string_view key, tovrel::Trigram trigram, bool /*is_use*/,
                      tovrel::Language language) {
    json.Key(key)
        .Object()
        .Key("role")
        .Null()
        .Member("role_name", std::u16string_view{})
        .Member("number", trigram.Number())
        .Member("name", tovrel::TrigramName(trigram, language))
        .Member("element", tovrel::ElementName(tovrel::ElementOf(trigram), language))
        .End();
}

// A stage: its "label", its "upper" and "lower" trigrams with their roles, its
// "hexagram", and its "verdict" ("id", "name", "text" the report's words,
// "book" the plum-blossom book's sentence for the matter); the weather's has
// no roles and no verdict of its own (null).
void Stage(JsonWriter& json, std::u16string_view label, const tovrel::Stage& stage, const tovrel::Reading& reading,
           tovrel::Language language) {
    const tovrel::Matter matter = reading.request.matter;
    if (matter == tovrel::Matter::kWeather) {
        tovrel::BeginStage(json, label, stage, false, std::nullopt, language, TrigramOfWeather);
        json.Key("verdict").Null().End();
        return;
    }
    tovrel::BeginStage(json, label, stage, tovrel::UpperIsUse(reading.Moving()), std::nullopt, language, Trigram);
    json.Key("verdict")
        .Object()
        .Member("id", tovrel::VerdictId(stage.verdict))
        .Member("name", tovrel::VerdictName(stage.verdict, language))
        .Member("text", tovrel::VerdictWords(matter, stage, language))
        .Member("book", tovrel::BookVerdict(matter, stage, language))
        .End()
        .End();
}

// A reading as the page shows it in one language: "in_table"; the "moment";
// "lines", the report's lines with their kinds, its date in the browser's
// locale; "steps", how the cast was made, as tovrel-cli --steps writes it;
// the entertainment "notice"; and in the table's years the "moving_line"
// (1–6), the three "stages", "primary_lines", the label of each line of the
// primary hexagram, the "season" (WriteSeason), for the weather its reading
// ("weather", WriteWeather), and "book", the plum-blossom book's words as
// tovrel-cli --classic ends with them. The classic's own words are not in it:
// the page has them with its later part, which the report need not wait for.
void Reading(JsonWriter& json, const tovrel::Reading& reading, tovrel::Language language) {
    json.Key("reading").Object().Member("in_table", reading.InTable());
    Moment(json, reading.civil);
    ReportLines(json, tovrel::ReportLinesOf(reading, tovrel::UserClockText(reading.request.moment), language));
    json.Key("steps");
    Texts(json, tovrel::StepLinesOf(reading, language));
    json.Member("notice", tovrel::EntertainmentNotice(language));
    if (reading.InTable()) {
        json.Member("moving_line", reading.Moving().Number()).Key("stages").Array();
        for (std::size_t i = 0; i < reading.stages.size(); ++i) {
            Stage(json, tovrel::StageNames(language)[i], reading.stages[i], reading, language);
        }
        json.End().Key("primary_lines").Array();
        for (const tovrel::LinePlace line : tovrel::LinePlace::All()) {
            json.Object().Member("label", tovrel::LineLabel(reading.Primary(), line, language)).End();
        }
        json.End();
        tovrel::WriteSeason(json, reading, language);
        if (reading.request.matter == tovrel::Matter::kWeather) tovrel::WriteWeather(json, reading, language);
        json.Member("book", tovrel::BookLine(reading, language));
    }
    json.End();
}

// The answer to a request: the reading of the wall-clock moment `at`
// ("YYYY-MM-DDTHH:MM[:SS]", perhaps with an offset from UTC; null for the
// present moment, `now`), cast from the `numbers` reported (as typed; null or empty:
// by the moment), about the `question` (null for none) and the `matter` (its
// id or name; null for money), in `language`. It holds the request as cast
// ("request": its method, its moment to the second, the numbers as digits,
// the question as shown and the matter), "skipped_by_local_clocks" and
// "utc_offset" of the moment written, and the reading; "matter_unknown" is
// true where the matter was named but is none the page knows, and money cast. A request that
// cannot be cast gives its "fault": "no_time_of_day", "malformed",
// "no_such_date", "no_such_time_of_day" or "outside_table" for the moment (with
// the "year" written), "numbers" (with "numbers_fault" and the "character"
// that is no digit) or "question_too_long". Both give the answer's "schema",
// its "lang" and the five verdicts about money ("verdicts").
std::string Answer(tovrel::AskedTexts texts, tovrel::Language language, tovrel::Moment now) {
    JsonWriter json;
    json.Object().Member("schema", kSchema).Member("lang", tovrel::LanguageTag(language));
    Verdicts(json, language);
    tovrel::AskedRequest asked = tovrel::RequestOfTexts(texts, now);
    if (asked.fault == tovrel::AskedFault::kMatter) {
        json.Member("matter_unknown", true);
        texts.matter = std::nullopt;
        asked = tovrel::RequestOfTexts(texts, now);
    }
    switch (asked.fault) {
        case tovrel::AskedFault::kNone: break;
        case tovrel::AskedFault::kMoment:
            return json.Member("fault", FaultName(asked.moment.fault))
                .Member("year", asked.moment.year)
                .End()
                .Written();
        case tovrel::AskedFault::kNumbers:
            return json.Member("fault", "numbers")
                .Member("numbers_fault", NumbersFaultName(asked.numbers.fault))
                .Member("character", asked.numbers.character)
                .End()
                .Written();
        case tovrel::AskedFault::kQuestionTooLong: return json.Member("fault", "question_too_long").End().Written();
        case tovrel::AskedFault::kMatter: break;  // asked again without it
    }
    const tovrel::CastRequest& request = *asked.request;
    json.Member("skipped_by_local_clocks", texts.at && tovrel::SkippedByLocalClocks(asked.moment)).Key("utc_offset");
    if (asked.moment.utc_offset_minutes) {
        json.Text(tovrel::UtcOffsetText(*asked.moment.utc_offset_minutes));
    } else {
        json.Null();
    }
    json.Key("request")
        .Object()
        .Member("method", request.Method() == tovrel::CastMethod::kNumbers ? "numbers" : "time")
        .Member("at", tovrel::IsoText(request.moment, 'T'))
        .Key("numbers")
        .Array();
    for (const std::string& number : request.numbers.value_or(std::vector<std::string>{})) json.Text(number);
    json.End().Member("question", request.question);
    tovrel::WriteMatter(json, request.matter, language);
    json.End();
    Reading(json, tovrel::ReadingOf(request), language);
    return json.End().Written();
}

// The present moment of the page's clock, given as the wall-clock time its
// time zone shows in milliseconds since 1970-01-01 00:00 on that clock; the
// clock of the thread the core runs in where that is no time of the years 1–9999.
tovrel::Moment PresentMoment(double local_ms) {
    using namespace std::chrono;
    constexpr double kFirst = -62'135'596'800'000.0;  // 0001-01-01 00:00
    constexpr double kEnd = 253'402'300'800'000.0;    // 10000-01-01 00:00
    if (!(local_ms >= kFirst && local_ms < kEnd)) return tovrel::CurrentMoment();
    const sys_time<milliseconds> at{milliseconds{std::llround(std::floor(local_ms))}};
    const sys_days day = floor<days>(at);
    return tovrel::Moment::Of(year_month_day{day}, at - day);
}

// A copy of `text` in memory from malloc, which the caller frees.
char* Released(const std::string& text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The text of `size` bytes at `text`, whatever bytes it holds (a NUL too);
// none where `size` is negative.
std::optional<std::string_view> TextAt(const char* text, int size) {
    if (size < 0) return std::nullopt;
    return std::string_view{text, static_cast<std::size_t>(size)};
}

}  // namespace

extern "C" {

// The answer (JSON, UTF-8) to the request of the moment `at`, the numbers
// `numbers`, the question `question` and the matter `matter` (each UTF-8 of
// the size that follows it, or none where that size is negative; see Answer)
// in the language the tag `lang` names (simplified for any other); the
// present moment is `now`, the page's clock as PresentMoment reads it (NaN:
// the clock of the core's thread). The page asks from the thread the asker
// taps in, so the moment is the tap's wherever the core runs.
EMSCRIPTEN_KEEPALIVE char* tovrel_cast(const char* at, int at_size, const char* numbers, int numbers_size,
                                       const char* question, int question_size, const char* matter, int matter_size,
                                       const char* lang, int lang_size, double now) {
    const tovrel::Language language =
        tovrel::LanguageOfTag(TextAt(lang, lang_size).value_or("")).value_or(tovrel::Language::kZhCN);
    return Released(Answer({TextAt(at, at_size), TextAt(numbers, numbers_size), TextAt(question, question_size),
                            TextAt(matter, matter_size)},
                           language, PresentMoment(now)));
}

// The question `text` (UTF-8 of `size` bytes) as a reading would show it, as
// JSON: {"question": the question cleaned, "too_long": true where it is too
// long to be asked (the question then empty)}.
EMSCRIPTEN_KEEPALIVE char* tovrel_question(const char* text, int size) {
    const tovrel::QuestionText read = tovrel::ReadQuestion(TextAt(text, size).value_or(""));
    JsonWriter json;
    json.Object().Member("question", read.question).Member("too_long", read.too_long).End();
    return Released(json.Written());
}

}  // extern "C"
