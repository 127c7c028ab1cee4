#include "report.hpp"

#include "branches.hpp"
#include "date_time_text.hpp"
#include "filled_text.hpp"
#include "texts.hpp"

namespace tovrel {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

std::vector<std::u16string> OutsideTableItems(const Reading& reading, const ReportTexts& texts) {
    // The ISO form, since a locale's two-digit year would pass 1899 off as 1999.
    const std::string iso = reading.civil ? IsoText(*reading.civil) : std::string{};
    const std::u16string clock = iso.empty() ? std::u16string{texts.no_date} : std::u16string(iso.begin(), iso.end());
    return {
        Filled(texts.clock, {{u"clock", clock}}) + std::u16string{kLineBreak},
        std::u16string{texts.outside_table} + std::u16string{kLineBreak},
        std::u16string{texts.set_clock},
    };
}

}  // namespace

std::vector<std::u16string> ReportItems(const Reading& reading, std::u16string_view date_time_text, Language language) {
    const Texts& texts = TextsOf(language);
    if (!reading.in_table) return OutsideTableItems(reading, texts.report);

    std::u16string first = ChineseDateText(reading, language);
    first.append(u" ").append(EarthlyBranch(reading.double_hour_index, language)).append(texts.calendar.double_hour);
    first.append(u"  ").append(DateTimeTextIn(date_time_text, language)).append(kLineBreak);
    return {std::move(first), StagesText(reading.stages, reading.steps.moving_line, language),
            std::u16string{texts.report.note}};
}

std::vector<std::u16string> ItemLines(std::u16string_view item) {
    std::vector<std::u16string> lines;
    for (;;) {
        const std::size_t end = item.find(kLineBreak);
        lines.emplace_back(item.substr(0, end));
        if (end == std::u16string_view::npos) return lines;
        item.remove_prefix(end + kLineBreak.size());
    }
}

std::vector<std::u16string> ReportLines(const std::vector<std::u16string>& items) {
    std::vector<std::u16string> lines;
    for (const auto& item : items) {
        auto item_lines = ItemLines(item);
        lines.insert(lines.end(), std::make_move_iterator(item_lines.begin()),
                     std::make_move_iterator(item_lines.end()));
    }
    return lines;
}

}  // namespace tovrel
