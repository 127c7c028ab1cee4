// The terminal on Windows: Unicode arguments, Unicode text in a console window,
// and UTF-8 bytes with '\n' line ends to a pipe or a file.

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <clocale>
#include <memory>

#include "output.hpp"
#include "utf16.hpp"

namespace tovrel::cli {

namespace {

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    if (length == 0) return "error " + std::to_string(error);
    std::u16string message(text, text + length);
    while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r' || message.back() == u'.')) {
        message.pop_back();
    }
    return ToUtf8(message);
}

// The console behind `stream`, or nullptr when it goes to a pipe or a file.
HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

Terminal UserTerminal() {
    std::setlocale(LC_ALL, "");
    return {"UTF-8"};
}

std::vector<std::string> Utf8Arguments(const Terminal&, int, char**) {
    // The arguments as Unicode, not as the ANSI code page has mangled them in argv.
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                              &LocalFree);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i) {
        const std::wstring_view arg = wide.get()[i];
        args.push_back(ToUtf8(std::u16string(arg.begin(), arg.end())));
    }
    return args;
}

std::string Write(const Terminal&, std::FILE* stream, std::string_view utf8, Encoding) {
    if (const HANDLE console = ConsoleOf(stream)) {
        std::fflush(stream);
        const std::u16string utf16 = Utf16FromUtf8(utf8);
        const std::wstring wide(utf16.begin(), utf16.end());
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
            return SystemMessage(GetLastError());
        }
        return {};
    }
    _setmode(_fileno(stream), _O_BINARY);  // '\n' stays '\n'
    return WriteBytes(stream, utf8);
}

}  // namespace tovrel::cli
