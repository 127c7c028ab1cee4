#include "classic.hpp"

#include <array>

#include "texts.hpp"

namespace tovrel {

namespace {

struct HexagramText {
    std::u16string_view judgement;
    std::array<std::u16string_view, 6> lines;  // from the bottom
};

using Classic = std::array<HexagramText, 64>;

// The simplified text, and the traditional ones the build makes from it.
constexpr Classic kZhCN = {{
#include "texts/classic.zh-CN.inc"
}};
constexpr Classic kZhTW = {{
#include "texts/classic.zh-TW.inc"
}};
constexpr Classic kZhHK = {{
#include "texts/classic.zh-HK.inc"
}};

const Classic& ClassicOf(Language language) { return InLanguage(language, kZhCN, kZhTW, kZhHK); }

constexpr bool IsHexagramNumber(int number) { return number >= 1 && number <= 64; }

}  // namespace

std::u16string_view Judgement(int hexagram_number, Language language) {
    return IsHexagramNumber(hexagram_number)
               ? ClassicOf(language)[static_cast<std::size_t>(hexagram_number - 1)].judgement
               : std::u16string_view{};
}

std::u16string_view LineText(int hexagram_number, int line, Language language) {
    if (!IsHexagramNumber(hexagram_number) || line < 1 || line > 6) return {};
    return ClassicOf(language)[static_cast<std::size_t>(hexagram_number - 1)].lines[static_cast<std::size_t>(line - 1)];
}

std::u16string LineLabel(Hexagram hexagram, int line, Language language) {
    if (line < 1 || line > 6) return {};
    const ClassicTexts& texts = TextsOf(language).classic;
    const std::u16string_view place = texts.places[static_cast<std::size_t>(line - 1)];
    const std::u16string_view kind = IsSolidLine(hexagram, line) ? texts.solid : texts.broken;
    const bool place_first = line == 1 || line == 6;
    return std::u16string{place_first ? place : kind}.append(place_first ? kind : place);
}

}  // namespace tovrel
