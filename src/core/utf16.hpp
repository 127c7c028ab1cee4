#pragma once
// Conversions at the edges of the core, whose texts are UTF-16.

#include <string>
#include <string_view>

namespace tovrel {

// UTF-8 of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// UTF-16 of a text of wide characters holding Unicode code points (UTF-32);
// a value that is no code point becomes U+FFFD.
std::u16string Utf16FromWide(std::wstring_view text);

}  // namespace tovrel
