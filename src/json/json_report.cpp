#include "json_report.hpp"

#include <array>
#include <string>

#include "branches.hpp"
#include "classic_words.hpp"
#include "utf16.hpp"

namespace tovrel {

namespace {

using nlohmann::ordered_json;

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

std::string Utf8(char16_t c) { return ToUtf8(std::u16string_view{&c, 1}); }

ordered_json TrigramJson(Trigram trigram, bool is_use, Language language) {
    return {{"role", Utf8(RoleName(is_use, language))},
            {"number", trigram.Number()},
            {"name", Utf8(TrigramName(trigram, language))},
            {"element", Utf8(ElementName(trigram.GuaElement(), language))}};
}

// The six lines from the bottom, "yang" for solid and "yin" for broken.
ordered_json LinesJson(Hexagram hexagram) {
    ordered_json lines = ordered_json::array();
    for (int line = 1; line <= 6; ++line) lines.push_back(IsSolidLine(hexagram, line) ? "yang" : "yin");
    return lines;
}

ordered_json StageJson(std::u16string_view label, const Stage& stage, bool upper_is_use, std::u16string_view judgement,
                       Language language) {
    const Hexagram hexagram = stage.hexagram;
    return {{"label", Utf8(label)},
            {"upper", TrigramJson(hexagram.upper, upper_is_use, language)},
            {"lower", TrigramJson(hexagram.lower, !upper_is_use, language)},
            {"hexagram",
             {{"number", HexagramNumber(hexagram)},
              {"name", Utf8(HexagramName(hexagram, language))},
              {"symbol", Utf8(HexagramSymbol(hexagram))},
              {"lines", LinesJson(hexagram)},
              {"judgement", Utf8(judgement)}}},
            {"verdict", Utf8(VerdictName(stage.verdict, language))},
            {"verdict_text", Utf8(VerdictText(stage.verdict, language))}};
}

// What was asked: "method" ("time" or "numbers"), the "numbers" reported as
// their digits, and the "question".
ordered_json RequestJson(const CastRequest& request) {
    return {{"method", request.method == CastMethod::kNumbers ? "numbers" : "time"},
            {"numbers", request.method == CastMethod::kNumbers ? request.numbers : std::vector<std::string>{}},
            {"question", Utf8(request.question)}};
}

}  // namespace

ordered_json JsonReport(const Reading& reading, Language language) {
    const std::string local = reading.civil ? IsoText(*reading.civil, 'T') : std::string{};
    ordered_json json = {{"moment", {{"local", local}, {"days_since_1899_12_30", reading.request.moment}}},
                         {"request", RequestJson(reading.request)},
                         {"lang", LanguageTag(language)},
                         {"in_table", reading.InTable()}};
    if (!reading.InTable()) return json;

    const CastSteps& steps = reading.steps;
    json["chinese_date"] = Utf8(ChineseDateText(reading, language));
    json["double_hour"] = {{"branch", Utf8(EarthlyBranch(reading.double_hour_index, language))},
                           {"number", steps.double_hour_number}};
    json["upper_trigram"] = reading.Primary().upper.Number();
    json["lower_trigram"] = reading.Primary().lower.Number();
    json["moving_line"] = reading.Moving().Number();
    if (reading.number_steps) {
        json["cast"] = {{"numbers", reading.number_steps->numbers},
                        {"double_hour_branch", Utf8(EarthlyBranch(reading.double_hour_index, language))},
                        {"double_hour_number", steps.double_hour_number},
                        {"line_sum", reading.number_steps->line_sum}};
    } else {
        json["cast"] = {{"year_branch", Utf8(EarthlyBranch(reading.lunar->year_branch_index, language))},
                        {"year_number", steps.year_number},
                        {"month_number", steps.month_number},
                        {"leap_month", steps.leap_month},
                        {"day_number", steps.day_number},
                        {"upper_sum", steps.upper_sum},
                        {"double_hour_branch", Utf8(EarthlyBranch(reading.double_hour_index, language))},
                        {"double_hour_number", steps.double_hour_number},
                        {"lower_sum", steps.lower_sum}};
    }
    const ClassicWords words = ClassicWordsOf(reading, language);
    json["stages"] = ordered_json::array();
    for (std::size_t i = 0; i < reading.stages.size(); ++i) {
        json["stages"].push_back(StageJson(StageNames(language)[i], reading.stages[i], UpperIsUse(reading.Moving()),
                                           words.judgements[i], language));
    }
    json["moving_line_text"] = {{"label", Utf8(words.moving_line_label)}, {"text", Utf8(words.moving_line_text)}};
    return json;
}

}  // namespace tovrel
