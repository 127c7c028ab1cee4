#include "json_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "shortest_decimal.hpp"
#include "utf16.hpp"

namespace tovrel {

void JsonWriter::NewLine(std::size_t depth) {
    if (indent_ < 0) return;
    json_.push_back('\n');
    json_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

void JsonWriter::Separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (open_.empty()) return;
    if (!open_.back().empty) json_.push_back(',');
    open_.back().empty = false;
    NewLine(open_.size());
}

JsonWriter& JsonWriter::Object() {
    Separate();
    json_.push_back('{');
    open_.push_back({'}', true});
    return *this;
}

JsonWriter& JsonWriter::Array() {
    Separate();
    json_.push_back('[');
    open_.push_back({']', true});
    return *this;
}

JsonWriter& JsonWriter::End() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty) NewLine(open_.size());
    json_.push_back(closed.closer);
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    json_.push_back('"');
    json_.append(key);
    json_.append(indent_ < 0 ? "\":" : "\": ");
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::Text(std::string_view utf8) {
    Separate();
    json_.push_back('"');
    while (!utf8.empty()) {
        const CodePoint c = FirstCodePoint(utf8);
        if (c.length == 0) {
            json_.append("\uFFFD");
            utf8.remove_prefix(1);
            continue;
        }
        switch (c.value) {
            case U'"': json_.append("\\\""); break;
            case U'\\': json_.append("\\\\"); break;
            case U'\b': json_.append("\\b"); break;
            case U'\f': json_.append("\\f"); break;
            case U'\n': json_.append("\\n"); break;
            case U'\r': json_.append("\\r"); break;
            case U'\t': json_.append("\\t"); break;
            default:
                if (c.value < 0x20) {
                    json_.append("\\u00");
                    json_.push_back("0123456789abcdef"[c.value >> 4U]);
                    json_.push_back("0123456789abcdef"[c.value & 0xFU]);
                } else {
                    json_.append(utf8.substr(0, c.length));
                }
        }
        utf8.remove_prefix(c.length);
    }
    json_.push_back('"');
    return *this;
}

JsonWriter& JsonWriter::Text(std::u16string_view text) { return Text(ToUtf8(text)); }

JsonWriter& JsonWriter::Number(int n) {
    Separate();
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    json_.append(digits.data(), written.ptr);
    return *this;
}

JsonWriter& JsonWriter::Number(double x) {
    if (!std::isfinite(x)) return Null();
    Separate();
    std::array<char, 32> buffer{};
    const std::string_view text = ShortestDecimal(x, buffer);
    json_.append(text);
    if (text.find_first_of(".e") == std::string_view::npos) json_.append(".0");  // still a double when read back
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    json_.append(value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    json_.append("null");
    return *this;
}

}  // namespace tovrel
