#pragma once
// A finite double as the shortest decimal that reads back as it, laid out as
// std::to_chars lays it out: plain unless the exponent form is shorter, whose
// exponent has a sign and at least two digits ("1e+21", "5e-324").

#include <array>
#include <string_view>

namespace tovrel {

// The digits of the finite `x`, written into `buffer`; a view of them.
[[nodiscard]] std::string_view ShortestDecimal(double x, std::array<char, 32>& buffer);

}  // namespace tovrel
