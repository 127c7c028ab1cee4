#pragma once
// A reading in words, as the terminal program and the web page show it: the
// report the window's box holds, how the cast was made, and the classic's words.

#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "reading.hpp"
#include "report.hpp"

namespace tovrel {

struct ReadingText {
    std::vector<ReportLine> report;       // the report's lines, as the window's box reads them
    std::vector<std::u16string> steps;    // how the cast was made; none outside the table's years
    std::vector<std::u16string> classic;  // the classic's words (ClassicLines); none outside the table's years
};

// How the cast was made, then the season and what the matter asked reads in
// it; none outside the table's years.
[[nodiscard]] std::vector<std::u16string> StepLinesOf(const Reading& reading, Language language);

// `clock` is the moment as the user's locale writes it.
[[nodiscard]] ReadingText ReadingTextOf(const Reading& reading, const ClockText& clock, Language language);

// Which parts follow the report where printed.
struct PrintedParts {
    bool steps = false;
    bool classic = false;
};

// The report's lines, then each part asked for that the reading has, after an
// empty line: the steps, then the classic's words.
[[nodiscard]] std::vector<std::u16string> PrintedLines(const ReadingText& text, PrintedParts parts);

}  // namespace tovrel
