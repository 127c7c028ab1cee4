#include "tdatas.hpp"

#include <array>
#include <string_view>

#include "double_hour.hpp"
#include "lunar_calendar.hpp"
#include "year_names.hpp"

namespace tovrel {

namespace {

// n reduced into 1–m: the remainder 0 stands for m. n ≥ 1.
constexpr int ReduceInto(int n, int m) {
    const int r = n % m;
    return r == 0 ? m : r;
}

}  // namespace

int TDatas::HourNo(int hour) { return DoubleHourIndex(hour) + 1; }

CastNumbers CastOf(Moment x) {
    // Year 1–12 (子 = 1), lunar month 1–12 and lunar day 1–30.
    int s = (YearBranchNo(x) + 1) + LunarMonth(x) + LunarDay(x);
    CastNumbers cast;
    cast.upper = ReduceInto(s, 8);
    s += TDatas::HourNo(ClockHour(x));
    cast.lower = ReduceInto(s, 8);
    cast.moving_line = ReduceInto(s, 6);
    return cast;
}

void TDatas::SetDate(Moment x) {
    if (x == FDate) return;
    FDate = x;
    FInTable = LunarCode(x) != 0;
    FDatestr.clear();
    if (FInTable) {
        FDatestr.append(YearStem(x)).append(YearAnimal(x)).append(LunarMonthDayName(x));
    }
    const CastNumbers cast = CastOf(x);
    FUPG = cast.upper;
    FDownG = cast.lower;
    FChangY = cast.moving_line;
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
