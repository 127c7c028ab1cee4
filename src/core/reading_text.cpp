#include "reading_text.hpp"

#include "cast_steps_text.hpp"
#include "classic_words.hpp"
#include "matter_reading.hpp"

namespace tovrel {

std::vector<std::u16string> StepLinesOf(const Reading& reading, Language language) {
    std::vector<std::u16string> steps = CastStepLines(reading, language);
    for (std::u16string& line : MatterStepLines(reading, language)) steps.push_back(std::move(line));
    return steps;
}

ReadingText ReadingTextOf(const Reading& reading, const ClockText& clock, Language language) {
    std::vector<std::u16string> steps = StepLinesOf(reading, language);
    std::vector<std::u16string> classic = ClassicLines(reading, language);
    if (reading.InTable()) classic.push_back(BookLine(reading, language));
    return {ReportLinesOf(reading, clock, language), std::move(steps), std::move(classic)};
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
