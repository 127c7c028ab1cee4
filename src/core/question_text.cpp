#include "question_text.hpp"

#include "utf16.hpp"

namespace tovrel {

namespace {

bool IsRemoved(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool bidirectional = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return (control && c != U'\n') || bidirectional;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u3000' || c == U'\u00A0'; }

}  // namespace

QuestionText ReadQuestion(std::string_view text) {
    std::u32string cleaned;
    while (!text.empty()) {
        const CodePoint c = FirstCodePoint(text);
        if (c.length == 0) {
            cleaned.push_back(U'\uFFFD');
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(c.length);
        if (c.value == U'\r') {
            if (!text.starts_with('\n')) cleaned.push_back(U'\n');  // CR LF is one break, as is CR alone
            continue;
        }
        if (!IsRemoved(c.value)) cleaned.push_back(c.value);
    }
    std::size_t first = 0;
    while (first < cleaned.size() && IsSpace(cleaned[first])) ++first;
    std::size_t last = cleaned.size();
    while (last > first && IsSpace(cleaned[last - 1])) --last;
    cleaned = cleaned.substr(first, last - first);
    if (cleaned.size() > kMostQuestionCharacters) return {{}, true};
    std::u16string question;
    for (const char32_t c : cleaned) AppendUtf16(question, c);
    return {question, false};
}

}  // namespace tovrel
