#pragma once
// How tovrel-cli's text meets the user: arguments read as the user typed them,
// text written so that the user's terminal shows it, and every failed write
// reported. One source file per platform implements this.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tovrel::cli {

// What the platform tells about the user's terminal, read once at start-up.
struct Terminal {
    std::string charset;  // the locale's character set, as iconv names it; "UTF-8" where text is always UTF-8
};

// Sets the C library's locale from the environment and reads the terminal's
// character set: "UTF-8" for the C and POSIX locales, a locale that is not
// installed, and on Windows.
Terminal UserTerminal();

// The command-line arguments after the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(const Terminal& terminal, int argc, char** argv);

enum class Encoding {
    kTerminal,  // the terminal's character set when it holds every character, else UTF-8
    kUtf8,      // always UTF-8 (JSON)
};

// Writes the UTF-8 text `utf8` to `stream` and flushes it: in a Windows console
// as Unicode, elsewhere as bytes in `encoding` with '\n' line ends. Returns an
// empty string, or the reason the write failed ("No space left on device").
std::string Write(const Terminal& terminal, std::FILE* stream, std::string_view utf8, Encoding encoding);

// Writes `bytes` to `stream` as they are and flushes it. Returns an empty
// string, or the reason the write failed. Both platforms' Write end here.
std::string WriteBytes(std::FILE* stream, std::string_view bytes);

}  // namespace tovrel::cli
