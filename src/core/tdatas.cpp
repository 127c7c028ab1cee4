#include "tdatas.hpp"

#include <array>
#include <string_view>

#include "cast_steps.hpp"
#include "double_hour.hpp"
#include "lunar_calendar.hpp"
#include "year_names.hpp"

namespace tovrel {

int TDatas::HourNo(int hour) { return DoubleHourIndex(hour) + 1; }

void TDatas::SetDate(Moment x) {
    if (x == FDate) return;
    FDate = x;
    FInTable = LunarCode(x) != 0;
    FDatestr.clear();
    if (FInTable) {
        FDatestr.append(YearStem(x)).append(YearAnimal(x)).append(LunarMonthDayName(x));
    }
    const CastSteps steps = CastStepsOf(x);
    FUPG = steps.upper;
    FDownG = steps.lower;
    FChangY = steps.moving_line;
}

HexagramStages TDatas::Hexagrams() const {
    if (!IsCast()) return {};
    return DeriveGua({TrigramCode(FUPG), TrigramCode(FDownG)}, FChangY);
}

std::u16string TDatas::Result() const {
    if (!IsCast()) return {};
    const std::array<Hexagram, 3> in_order = Hexagrams().InOrder();
    constexpr std::u16string_view kIndent = u"            ";  // twelve spaces
    std::u16string text;
    for (std::size_t i = 0; i < in_order.size(); ++i) {
        text.append(kStageNames[i]).append(u"：").append(GuaText(in_order[i], FChangY));
        text.append(kIndent).append(GuaVerdict(in_order[i], FChangY)).append(u"\r\n\r\n");
    }
    return text;
}

}  // namespace tovrel
