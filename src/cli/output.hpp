#pragma once
// How tovrel-cli's text meets the user: read and written in the character set
// of the user's locale, with every failed write reported.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tovrel::cli {

// The character set of the locale the environment names, as iconv names it;
// "UTF-8" for the C and POSIX locales and for a locale that is not installed.
// Call after setlocale(LC_ALL, "").
std::string LocaleCharset();

// `text` converted from the character set `from` to `to`; nullopt when `text`
// is not valid in `from`, when `to` cannot hold every character, or when
// either is unknown.
std::optional<std::string> Converted(std::string_view text, const std::string& from, const std::string& to);

// `utf8` in `charset` when that holds every character, else unchanged.
std::string InCharsetOrUtf8(std::string_view utf8, const std::string& charset);

// `text` typed in `charset` as UTF-8; unchanged when it is not valid there.
std::string Utf8FromCharset(std::string_view text, const std::string& charset);

// Writes all of `bytes` to `stream` and flushes it. Returns an empty string, or
// the reason the write or the flush failed ("No space left on device").
std::string WriteAll(std::FILE* stream, std::string_view bytes);

}  // namespace tovrel::cli
