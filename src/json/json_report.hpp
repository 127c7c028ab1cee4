#pragma once
// The cast for a moment as one JSON object.

#include <nlohmann/json.hpp>

#include "language.hpp"
#include "reading.hpp"

namespace tovrel {

// A reading as JSON, its texts in `language` ("lang"): the moment, what was
// asked ("request": the method, the numbers reported and the question), the
// Chinese date, the double-hour, the cast numbers, how they were cast ("cast":
// the year's, month's, day's and double-hour's numbers and the sums; for a cast
// from numbers, the numbers, the double-hour and their sum) and, for each stage, its trigrams with
// role, name and element, its hexagram (number, name, symbol, lines from the
// bottom and the classic's judgement) and its verdict; then the classic's text
// of the moving line ("moving_line_text": its label and text). A reading
// outside 1901–2050 gives "in_table": false and no cast.
[[nodiscard]] nlohmann::ordered_json JsonReport(const Reading& reading, Language language);

}  // namespace tovrel
