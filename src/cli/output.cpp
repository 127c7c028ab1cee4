#include "output.hpp"

#include <cerrno>
#include <cstring>

namespace tovrel::cli {

std::string WriteBytes(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const bool flushed = std::fflush(stream) == 0;
    if (written && flushed && std::ferror(stream) == 0) return {};
    return errno != 0 ? std::strerror(errno) : "write error";
}

bool WaitsForKeyBeforeClosing(unsigned console_processes, bool console_has_window, bool output_to_console,
                              bool input_from_console) {
    return console_processes == 1 && console_has_window && output_to_console && input_from_console;
}

}  // namespace tovrel::cli
