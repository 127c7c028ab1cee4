#include "classic_words.hpp"

#include "classic.hpp"
#include "filled_text.hpp"
#include "texts.hpp"

namespace tovrel {

std::array<LineWords, 6> LineWordsOf(Hexagram hexagram, Language language) {
    const int number = HexagramNumber(hexagram);
    std::array<LineWords, 6> lines;
    for (int line = 1; line <= 6; ++line) {
        lines[static_cast<std::size_t>(line - 1)] = {LineLabel(hexagram, line, language),
                                                     LineText(number, line, language)};
    }
    return lines;
}

ClassicWords ClassicWordsOf(const Reading& reading, Language language) {
    if (!reading.InTable()) return {};
    ClassicWords words;
    for (std::size_t i = 0; i < reading.stages.size(); ++i) {
        words.judgements[i] = Judgement(HexagramNumber(reading.stages[i].hexagram), language);
    }
    const Hexagram primary = reading.stages[0].hexagram;
    words.moving_line_label = LineLabel(primary, reading.Moving().Number(), language);
    words.moving_line_text = LineText(HexagramNumber(primary), reading.Moving().Number(), language);
    return words;
}

std::vector<std::u16string> ClassicLines(const Reading& reading, Language language) {
    if (!reading.InTable()) return {};
    const ClassicTexts& texts = TextsOf(language).classic;
    const ClassicWords words = ClassicWordsOf(reading, language);
    const auto hexagram_line = [&](std::u16string_view pattern, std::size_t stage) {
        return Filled(pattern, {{u"hexagram", HexagramName(reading.stages[stage].hexagram, language)},
                                {u"text", words.judgements[stage]}});
    };
    return {
        hexagram_line(texts.primary, 0),
        Filled(texts.moving_line, {{u"label", words.moving_line_label}, {u"text", words.moving_line_text}}),
        hexagram_line(texts.mutual, 1),
        hexagram_line(texts.changed, 2),
    };
}

}  // namespace tovrel
