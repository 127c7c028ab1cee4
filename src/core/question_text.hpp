#pragma once
// The question an asker writes before a cast, as the reading shows it: plain
// text of up to 100 characters, whatever was typed or pasted.

#include <string>
#include <string_view>

namespace tovrel {

inline constexpr std::size_t kMostQuestionCharacters = 100;

struct QuestionText {
    std::u16string question;  // as the reading shows it; empty for none
    bool too_long = false;    // more than 100 characters once cleaned (the question is then empty)
};

// The question `text` (UTF-8) writes: control characters removed but its line
// breaks (CR LF and CR as LF), the bidirectional embeddings, overrides and
// isolates removed (U+202A–U+202E, U+2066–U+2069), a byte that is no UTF-8 as
// U+FFFD, and white space at its ends dropped. Characters are code points.
[[nodiscard]] QuestionText ReadQuestion(std::string_view text);

}  // namespace tovrel
