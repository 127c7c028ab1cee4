#include "output.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>

namespace tovrel::cli {

namespace {

bool IsUtf8OrAscii(std::string_view charset) {
    return charset == "UTF-8" || charset == "ANSI_X3.4-1968" || charset == "ASCII" || charset.empty();
}

}  // namespace

std::string LocaleCharset() {
    const std::string charset = nl_langinfo(CODESET);
    return IsUtf8OrAscii(charset) ? "UTF-8" : charset;
}

std::optional<std::string> Converted(std::string_view text, const std::string& from, const std::string& to) {
    if (from == to) return std::string(text);
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(text.size() * 4 + 16, '\0');  // no character set here needs more than 4 bytes a character
    char* in_next = const_cast<char*>(text.data());  // iconv's signature; it does not write the input
    std::size_t in_left = text.size();
    char* out_next = out.data();
    std::size_t out_left = out.size();
    const bool whole = iconv(converter, &in_next, &in_left, &out_next, &out_left) != static_cast<std::size_t>(-1) &&
                       iconv(converter, nullptr, nullptr, &out_next, &out_left) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!whole || in_left != 0) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

std::string InCharsetOrUtf8(std::string_view utf8, const std::string& charset) {
    auto converted = Converted(utf8, "UTF-8", charset);
    return converted ? std::move(*converted) : std::string(utf8);
}

std::string Utf8FromCharset(std::string_view text, const std::string& charset) {
    auto converted = Converted(text, charset, "UTF-8");
    return converted ? std::move(*converted) : std::string(text);
}

std::string WriteAll(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const bool flushed = std::fflush(stream) == 0;
    if (written && flushed && std::ferror(stream) == 0) return {};
    return errno != 0 ? std::strerror(errno) : "write error";
}

}  // namespace tovrel::cli
