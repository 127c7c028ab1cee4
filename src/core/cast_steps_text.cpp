#include "cast_steps_text.hpp"

#include <string_view>

#include "branches.hpp"
#include "hexagram.hpp"
#include "lunar_calendar.hpp"

namespace tovrel {

namespace {

std::u16string Number(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// "腊" for the twelfth month, "闰二" for the leap second month.
std::u16string MonthName(const CastSteps& steps) {
    std::u16string name = steps.leap_month ? u"闰" : u"";
    return name.append(LunarMonthCharacter(steps.month_number));
}

// "sum 除以 m 余 r": the sum, the divisor and the remainder.
std::u16string Remainder(int sum, int m) {
    return Number(sum) + u" 除以 " + Number(m) + u" 余 " + Number(sum % m);
}

// "上卦 坤（8）": which trigram, its name and its number.
std::u16string Trigram(std::u16string_view which, int number) {
    return std::u16string{which} + u" " + std::u16string{TrigramName(TrigramCode(number))} + u"（" + Number(number) +
           u"）";
}

}  // namespace

std::vector<std::u16string> CastStepLines(const CastSteps& steps) {
    const HexagramStages stages = DeriveGua({TrigramCode(steps.upper), TrigramCode(steps.lower)}, steps.moving_line);
    const bool upper_moves = steps.moving_line > 3;
    const std::u16string_view before = TrigramName(upper_moves ? stages.primary.upper : stages.primary.lower);
    const std::u16string_view after = TrigramName(upper_moves ? stages.changed.upper : stages.changed.lower);
    const bool solid = IsSolidLine(stages.primary, steps.moving_line);
    const auto name = [](std::uint8_t code) { return std::u16string{TrigramName(code)}; };
    return {
        u"年 " + std::u16string{EarthlyBranch(steps.year_number - 1)} + u" " + Number(steps.year_number) +
            u" + 月 " + MonthName(steps) + u" " + Number(steps.month_number) + u" + 日 " +
            std::u16string{LunarDayNameOf(steps.day_number)} + u" " + Number(steps.day_number) + u" = " +
            Number(steps.upper_sum) + u"，" + Remainder(steps.upper_sum, 8) + u"，" + Trigram(u"上卦", steps.upper),
        Number(steps.upper_sum) + u" + 时 " + std::u16string{EarthlyBranch(steps.double_hour_number - 1)} + u" " +
            Number(steps.double_hour_number) + u" = " + Number(steps.lower_sum) + u"，" +
            Remainder(steps.lower_sum, 8) + u"，" + Trigram(u"下卦", steps.lower) + u"；" +
            Remainder(steps.lower_sum, 6) + u"，动爻 第 " + Number(steps.moving_line) + u" 爻",
        u"互卦：本卦二至四爻为下卦 " + name(stages.mutual.lower) + u"，三至五爻为上卦 " + name(stages.mutual.upper) +
            u"，得 " + HexagramName(stages.mutual),
        u"变卦：本卦第 " + Number(steps.moving_line) + (solid ? u" 爻阳变阴，" : u" 爻阴变阳，") +
            (upper_moves ? u"上卦 " : u"下卦 ") + std::u16string{before} + u" 变为 " + std::u16string{after} + u"，得 " +
            HexagramName(stages.changed),
    };
}

}  // namespace tovrel
