#include "cast_steps_text.hpp"

#include "branches.hpp"
#include "filled_text.hpp"
#include "hexagram.hpp"
#include "lunar_calendar.hpp"
#include "texts.hpp"

namespace tovrel {

std::vector<std::u16string> CastStepLines(const Reading& reading, Language language) {
    if (!reading.InTable()) return {};
    const StepTexts& texts = TextsOf(language).steps;
    const CastSteps& steps = reading.steps;
    const Hexagram primary = reading.stages[0].hexagram;
    const Hexagram mutual = reading.stages[1].hexagram;
    const Hexagram changed = reading.stages[2].hexagram;
    const MovingLine moving = steps.moving_line;
    const bool upper_moves = moving.InUpperTrigram();
    const auto number = [](int n) { return NumberText(n); };
    std::u16string month_name = steps.leap_month ? std::u16string{TextsOf(language).calendar.leap} : std::u16string{};
    month_name.append(LunarMonthCharacter(steps.month_number, language));
    return {
        Filled(texts.upper, {{u"year_branch", EarthlyBranch(steps.year_number - 1, language)},
                             {u"year", number(steps.year_number)},
                             {u"month_name", month_name},
                             {u"month", number(steps.month_number)},
                             {u"day_name", LunarDayNameOf(steps.day_number, language)},
                             {u"day", number(steps.day_number)},
                             {u"upper_sum", number(steps.upper_sum)},
                             {u"upper_remainder", number(steps.upper_sum % 8)},
                             {u"upper_name", TrigramName(primary.upper, language)},
                             {u"upper", number(primary.upper.Number())}}),
        Filled(texts.lower, {{u"upper_sum", number(steps.upper_sum)},
                             {u"hour_branch", EarthlyBranch(steps.double_hour_number - 1, language)},
                             {u"hour", number(steps.double_hour_number)},
                             {u"lower_sum", number(steps.lower_sum)},
                             {u"lower_remainder", number(steps.lower_sum % 8)},
                             {u"lower_name", TrigramName(primary.lower, language)},
                             {u"lower", number(primary.lower.Number())},
                             {u"line_remainder", number(steps.lower_sum % 6)},
                             {u"line", number(moving.Number())}}),
        Filled(texts.mutual, {{u"lower_name", TrigramName(mutual.lower, language)},
                              {u"upper_name", TrigramName(mutual.upper, language)},
                              {u"hexagram", HexagramName(mutual, language)}}),
        Filled(texts.changed,
               {{u"line", number(moving.Number())},
                {u"turned", IsSolidLine(primary, moving.Number()) ? texts.yang_to_yin : texts.yin_to_yang},
                {u"which", upper_moves ? texts.upper_trigram : texts.lower_trigram},
                {u"before", TrigramName(upper_moves ? primary.upper : primary.lower, language)},
                {u"after", TrigramName(upper_moves ? changed.upper : changed.lower, language)},
                {u"hexagram", HexagramName(changed, language)}}),
    };
}

}  // namespace tovrel
