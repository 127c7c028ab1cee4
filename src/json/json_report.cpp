#include "json_report.hpp"

#include <array>
#include <string>

#include "branches.hpp"
#include "cast_steps.hpp"
#include "double_hour.hpp"
#include "tdatas.hpp"
#include "utf16.hpp"

namespace tovrel {

namespace {

using nlohmann::ordered_json;

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

std::string Utf8(char16_t c) { return ToUtf8(std::u16string_view{&c, 1}); }

ordered_json TrigramJson(std::uint8_t code, bool is_use) {
    return {{"role", Utf8(RoleName(is_use))},
            {"number", 8 - code},
            {"name", Utf8(TrigramName(code))},
            {"element", Utf8(GuaElement(code))}};
}

// The six lines from the bottom, "yang" for solid and "yin" for broken.
ordered_json LinesJson(Hexagram hexagram) {
    ordered_json lines = ordered_json::array();
    for (int line = 1; line <= 6; ++line) lines.push_back(IsSolidLine(hexagram, line) ? "yang" : "yin");
    return lines;
}

ordered_json StageJson(std::u16string_view label, Hexagram hexagram, int moving_line) {
    const bool upper_is_use = UpperIsUse(moving_line);
    const Verdict verdict = HexagramVerdict(hexagram, moving_line);
    return {{"label", Utf8(label)},
            {"upper", TrigramJson(hexagram.upper, upper_is_use)},
            {"lower", TrigramJson(hexagram.lower, !upper_is_use)},
            {"hexagram",
             {{"number", HexagramNumber(hexagram)},
              {"name", Utf8(HexagramName(hexagram))},
              {"symbol", Utf8(HexagramSymbol(hexagram))},
              {"lines", LinesJson(hexagram)}}},
            {"verdict", Utf8(VerdictName(verdict))},
            {"verdict_text", Utf8(VerdictText(verdict))}};
}

}  // namespace

ordered_json JsonReport(Moment x) {
    TDatas datas;
    datas.SetDate(x);
    ordered_json json = {{"moment", {{"local", IsoText(x, 'T')}, {"days_since_1899_12_30", x}}},
                         {"in_table", datas.InTable()}};
    if (!datas.InTable()) return json;

    const int hour = ClockHour(x);
    json["chinese_date"] = Utf8(datas.CnDate());
    json["double_hour"] = {{"branch", Utf8(HourBranch(hour))}, {"number", TDatas::HourNo(hour)}};
    json["upper_trigram"] = datas.UpG();
    json["lower_trigram"] = datas.DownG();
    json["moving_line"] = datas.ChangY();
    const CastSteps steps = CastStepsOf(x);
    json["cast"] = {{"year_branch", Utf8(EarthlyBranch(steps.year_number - 1))},
                    {"year_number", steps.year_number},
                    {"month_number", steps.month_number},
                    {"leap_month", steps.leap_month},
                    {"day_number", steps.day_number},
                    {"upper_sum", steps.upper_sum},
                    {"double_hour_branch", Utf8(EarthlyBranch(steps.double_hour_number - 1))},
                    {"double_hour_number", steps.double_hour_number},
                    {"lower_sum", steps.lower_sum}};
    const std::array<Hexagram, 3> in_order = datas.Hexagrams().InOrder();
    json["stages"] = ordered_json::array();
    for (std::size_t i = 0; i < in_order.size(); ++i) {
        json["stages"].push_back(StageJson(kStageNames[i], in_order[i], datas.ChangY()));
    }
    return json;
}

}  // namespace tovrel
