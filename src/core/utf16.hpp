#pragma once
// Conversions at the edges of the core, whose texts are UTF-16.

#include <string>
#include <string_view>

namespace tovrel {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;  // bytes 1–4; 0 when the text does not start with valid UTF-8
};

// The code point that a UTF-8 text starts with; overlong forms, surrogates and
// values above U+10FFFF are not valid.
[[nodiscard]] CodePoint FirstCodePoint(std::string_view utf8);

// Appends code point `c` (at most U+10FFFF) as one UTF-16 unit, or as a
// surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& out, char32_t c);

// UTF-16 of a UTF-8 text; each byte that does not start a valid sequence
// becomes U+FFFD.
[[nodiscard]] std::u16string Utf16FromUtf8(std::string_view utf8);

// UTF-8 of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string ToUtf8(std::u16string_view text);

// UTF-16 of a text of wide characters: taken as it is where wide characters are
// 16 bits (Windows); else they hold code points (UTF-32), and a value that is no
// code point becomes U+FFFD.
[[nodiscard]] std::u16string Utf16FromWide(std::wstring_view text);

}  // namespace tovrel
