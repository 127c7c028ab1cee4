#include "shortest_decimal.hpp"

#include <emscripten/emscripten.h>

namespace tovrel {

namespace {

// Emscripten's C++ library has no std::to_chars for a double, and printf's
// would double the size of the page's WebAssembly: JavaScript's own shortest
// digits, laid out as std::to_chars lays them out. Writes ASCII into `out`
// (at least 32 bytes); returns its length.
// clang-format off
EM_JS(int, WriteShortestDecimal, (double x, char* out), {
    const [mantissa, exponent] = x.toExponential().split('e');
    const e = Number(exponent);
    const digits = mantissa.replace(/[-.]/g, '');
    const sign = x < 0 || Object.is(x, -0) ? '-' : '';
    let plain;
    if (e >= digits.length - 1) plain = digits + '0'.repeat(e - digits.length + 1);
    else if (e >= 0) plain = digits.slice(0, e + 1) + '.' + digits.slice(e + 1);
    else plain = '0.' + '0'.repeat(-e - 1) + digits;
    const scientific = (digits.length > 1 ? digits[0] + '.' + digits.slice(1) : digits) + 'e' + (e < 0 ? '-' : '+') +
                       String(Math.abs(e)).padStart(2, '0');
    const text = sign + (scientific.length < plain.length ? scientific : plain);
    for (let i = 0; i < text.length; ++i) HEAPU8[out + i] = text.charCodeAt(i);
    return text.length;
});
// clang-format on

}  // namespace

std::string_view ShortestDecimal(double x, std::array<char, 32>& buffer) {
    return {buffer.data(), static_cast<std::size_t>(WriteShortestDecimal(x, buffer.data()))};
}

}  // namespace tovrel
