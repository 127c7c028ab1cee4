#pragma once
// The cast for a moment as one JSON object.

#include <nlohmann/json.hpp>

#include "moment.hpp"

namespace tovrel {

// The moment, the Chinese date, the double-hour, the cast numbers, how they
// were cast ("cast": the year's, month's, day's and double-hour's numbers and
// the sums) and, for each stage, its trigrams with role, name and element, its
// hexagram (number, name, symbol and lines from the bottom) and its verdict.
// A moment outside 1901–2050 gives "in_table": false and no cast.
nlohmann::ordered_json JsonReport(Moment x);

}  // namespace tovrel
