#include "shortest_decimal.hpp"

#include <charconv>

namespace tovrel {

std::string_view ShortestDecimal(double x, std::array<char, 32>& buffer) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

}  // namespace tovrel
