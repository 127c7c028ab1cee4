#pragma once
// What both JSON answers write alike, tovrel-cli's and the page's: a hexagram
// as an object, and the ids that no language changes.

#include <optional>
#include <string_view>

#include "hexagram.hpp"
#include "matter.hpp"
#include "reading.hpp"
#include "stages.hpp"
#include "json_writer.hpp"
#include "language.hpp"

namespace tovrel {

// A hexagram as an object: its King Wen "number", "name", "symbol", its six
// "lines" from the bottom ("yang" for solid, "yin" for broken) and, where
// given, the classic's "judgement".
void WriteHexagram(JsonWriter& json, Hexagram hexagram, std::optional<std::u16string_view> judgement,
                   Language language);

// A trigram of a stage, as one answer writes it, under `key`.
using TrigramWriter = void (*)(JsonWriter& json, std::string_view key, Trigram trigram, bool is_use, Language language);

// Begins a stage's object: its "label", its "upper" and "lower" trigrams
// (each written by `trigram`) and its "hexagram" (WriteHexagram); the caller
// writes its verdict and ends it.
void BeginStage(JsonWriter& json, std::u16string_view label, const Stage& stage, bool upper_is_use,
                std::optional<std::u16string_view> judgement, Language language, TrigramWriter trigram);

// "body_generates_use", "body_overcomes_use", "body_same_as_use",
// "use_generates_body" or "use_overcomes_body".
[[nodiscard]] std::string_view VerdictId(Verdict verdict);

// The matter asked, under "matter": its "id" and its "name" (the book's).
void WriteMatter(JsonWriter& json, Matter matter, Language language);

// "strong" (旺), "weak" (衰) or "neither".
[[nodiscard]] std::string_view VigourId(Vigour vigour);

// The season of a reading in the table (MatterStepLines), under "season":
// its lunar month's "branch", the "element" in season, and the primary's
// "body" trigram with its "vigour"; and the book's "advice" on the season for
// the matter that holds (a list).
void WriteSeason(JsonWriter& json, const Reading& reading, Language language);

// For a reading of the weather, under "weather": the "counts" of each trigram
// by number 1–8 (a list of 8) among the six cast, the book's "rules" that
// hold, and the "text" the report reads them in.
void WriteWeather(JsonWriter& json, const Reading& reading, Language language);

// "use" for the use trigram, "body" for the body.
[[nodiscard]] constexpr std::string_view RoleId(bool is_use) { return is_use ? "use" : "body"; }

}  // namespace tovrel
