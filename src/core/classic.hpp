#pragma once
// The words of the Zhouyi's classic (经) for each hexagram: its judgement (卦辞)
// and the texts of its six lines (爻辞) with their labels.

#include <string>
#include <string_view>

#include "hexagram.hpp"
#include "language.hpp"

namespace tovrel {

// The judgement of hexagram number 1–64 (King Wen), the text after its name;
// empty for any other number.
[[nodiscard]] std::u16string_view Judgement(int hexagram_number, Language language);

// The text of line 1–6, counted from the bottom, of hexagram number 1–64, the
// text after its label; empty for any other line or number.
[[nodiscard]] std::u16string_view LineText(int hexagram_number, int line, Language language);

// The label of line 1–6 of a hexagram: its place (初, 二 … 五, 上) and its kind
// (九 solid, 六 broken), the place after the kind but for the bottom and the top
// line: "初九", "六二", "九五", "上六". Empty for any other line.
[[nodiscard]] std::u16string LineLabel(Hexagram hexagram, int line, Language language);

}  // namespace tovrel
