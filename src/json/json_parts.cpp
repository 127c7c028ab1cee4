#include "json_parts.hpp"

#include "branches.hpp"
#include "matter_reading.hpp"

namespace tovrel {

void WriteHexagram(JsonWriter& json, Hexagram hexagram, std::optional<std::u16string_view> judgement,
                   Language language) {
    const char16_t symbol = HexagramSymbol(hexagram);
    json.Object()
        .Member("number", HexagramNumber(hexagram))
        .Member("name", HexagramName(hexagram, language))
        .Member("symbol", std::u16string_view{&symbol, 1})
        .Key("lines")
        .Array();
    for (const LinePlace line : LinePlace::All()) json.Text(IsSolidLine(hexagram, line) ? "yang" : "yin");
    json.End();
    if (judgement) json.Member("judgement", *judgement);
    json.End();
}

void BeginStage(JsonWriter& json, std::u16string_view label, const Stage& stage, bool upper_is_use,
                std::optional<std::u16string_view> judgement, Language language, TrigramWriter trigram) {
    json.Object().Member("label", label);
    trigram(json, "upper", stage.hexagram.upper, upper_is_use, language);
    trigram(json, "lower", stage.hexagram.lower, !upper_is_use, language);
    json.Key("hexagram");
    WriteHexagram(json, stage.hexagram, judgement, language);
}

void WriteMatter(JsonWriter& json, Matter matter, Language language) {
    json.Key("matter").Object().Member("id", MatterId(matter)).Member("name", MatterName(matter, language)).End();
}

std::string_view VigourId(Vigour vigour) {
    switch (vigour) {
        case Vigour::kStrong: return "strong";
        case Vigour::kWeak: return "weak";
        case Vigour::kNeither: return "neither";
    }
    return "neither";
}

void WriteSeason(JsonWriter& json, const Reading& reading, Language language) {
    const int month = reading.lunar->date.month;
    const Stage& primary = reading.stages[0];
    json.Key("season")
        .Object()
        .Member("branch", EarthlyBranch((month + 1) % 12, language))
        .Member("element", ElementName(SeasonElement(month), language))
        .Key("body")
        .Object()
        .Member("name", TrigramName(primary.body, language))
        .Member("element", ElementName(ElementOf(primary.body), language))
        .Member("vigour", VigourId(primary.body_vigour))
        .End()
        .Key("advice")
        .Array();
    for (const std::u16string_view advice : SeasonAdviceOf(reading.request.matter, primary, language)) {
        json.Text(advice);
    }
    json.End().End();
}

void WriteWeather(JsonWriter& json, const Reading& reading, Language language) {
    const WeatherReading weather = WeatherReadingOf(reading, language);
    json.Key("weather").Object().Key("counts").Array();
    for (int number = 1; number <= 8; ++number) json.Number(weather.counts[static_cast<std::size_t>(number)]);
    json.End().Key("rules").Array();
    for (const std::u16string_view rule : weather.rules) json.Text(rule);
    json.End().Member("text", WeatherWords(reading, language)).End();
}

std::string_view VerdictId(Verdict verdict) {
    switch (verdict) {
        case Verdict::kBodyGeneratesUse: return "body_generates_use";
        case Verdict::kBodyOvercomesUse: return "body_overcomes_use";
        case Verdict::kBodySameAsUse: return "body_same_as_use";
        case Verdict::kUseGeneratesBody: return "use_generates_body";
        case Verdict::kUseOvercomesBody: return "use_overcomes_body";
    }
    return "body_same_as_use";
}

}  // namespace tovrel
