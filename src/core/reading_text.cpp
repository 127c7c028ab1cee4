#include "reading_text.hpp"

#include "cast_steps_text.hpp"
#include "classic_words.hpp"

namespace tovrel {

ReadingText ReadingTextOf(const Reading& reading, const ClockText& clock, Language language) {
    return {ReportLinesOf(reading, clock, language), CastStepLines(reading, language), ClassicLines(reading, language)};
}

std::vector<std::u16string> PrintedLines(const ReadingText& text, PrintedParts parts) {
    std::vector<std::u16string> lines = LineTexts(text.report);
    const auto add = [&lines](const std::vector<std::u16string>& part) {
        if (part.empty()) return;
        lines.emplace_back();
        lines.insert(lines.end(), part.begin(), part.end());
    };
    if (parts.steps) add(text.steps);
    if (parts.classic) add(text.classic);
    return lines;
}

}  // namespace tovrel
