#include "graphemes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tovrel {

namespace {

// A code point's grapheme cluster break property, Extended_Pictographic among them.
enum class GraphemeBreak : std::uint8_t {
    kOther,
    kCr,
    kLf,
    kControl,
    kExtend,
    kZwj,
    kRegionalIndicator,
    kPrepend,
    kSpacingMark,
    kL,
    kV,
    kT,
    kLv,
    kLvt,
    kPictographic,
};

struct BreakRun {
    char32_t first;  // the run's first code point; it ends where the next begins
    GraphemeBreak kind;
};

constexpr std::array kRuns = std::to_array<BreakRun>({
#include "grapheme_breaks.inc"
});

// The table as the program keeps it: the runs' first code points in one
// array and their properties in another, which take less room apart (the
// page fetches them before its first reading).
template <typename T, typename Field>
constexpr std::array<T, kRuns.size()> Column(Field field) {
    std::array<T, kRuns.size()> column{};
    for (std::size_t i = 0; i < kRuns.size(); ++i) column[i] = static_cast<T>(kRuns[i].*field);
    return column;
}
constexpr auto kRunFirsts = Column<char32_t>(&BreakRun::first);
constexpr auto kRunKinds = Column<GraphemeBreak>(&BreakRun::kind);

GraphemeBreak BreakOf(char32_t c) {
    const auto after = std::upper_bound(kRunFirsts.begin(), kRunFirsts.end(), c);
    return after == kRunFirsts.begin() ? GraphemeBreak::kOther
                                       : kRunKinds[static_cast<std::size_t>(after - kRunFirsts.begin() - 1)];
}

bool IsControl(GraphemeBreak b) {
    return b == GraphemeBreak::kControl || b == GraphemeBreak::kCr || b == GraphemeBreak::kLf;
}

// How far a cluster matches GB11's Extended_Pictographic Extend* ZWJ.
enum class Emoji { kNone, kPictographic, kJoiner };

// Whether UAX #29's rules keep `after` in the cluster that `before` ends,
// `emoji` being how far the cluster matches GB11 and `regional_indicators`
// how many of them end it.
bool Joined(GraphemeBreak before, GraphemeBreak after, Emoji emoji, std::size_t regional_indicators) {
    using enum GraphemeBreak;
    if (before == kCr && after == kLf) return true;                                                          // GB3
    if (IsControl(before) || IsControl(after)) return false;                                                 // GB4, GB5
    const bool hangul = (before == kL && (after == kL || after == kV || after == kLv || after == kLvt)) ||   // GB6
                        ((before == kLv || before == kV) && (after == kV || after == kT)) ||                 // GB7
                        ((before == kLvt || before == kT) && after == kT);                                   // GB8
    const bool extended = after == kExtend || after == kZwj || after == kSpacingMark || before == kPrepend;  // GB9–9b
    if (hangul || extended || (after == kPictographic && emoji == Emoji::kJoiner)) return true;              // GB11
    // GB12, GB13: flags in pairs.
    return before == kRegionalIndicator && after == kRegionalIndicator && regional_indicators % 2 == 1;
}

}  // namespace

std::size_t GraphemeEnd(std::u32string_view text, std::size_t start) {
    using enum GraphemeBreak;
    GraphemeBreak before = BreakOf(text[start]);
    Emoji emoji = before == kPictographic ? Emoji::kPictographic : Emoji::kNone;
    std::size_t regional_indicators = before == kRegionalIndicator ? 1 : 0;  // in a row up to `before`
    std::size_t i = start + 1;
    for (; i < text.size(); ++i) {
        const GraphemeBreak after = BreakOf(text[i]);
        if (!Joined(before, after, emoji, regional_indicators)) break;
        if (after == kPictographic) {
            emoji = Emoji::kPictographic;
        } else if (after == kZwj && emoji == Emoji::kPictographic) {
            emoji = Emoji::kJoiner;
        } else if (after != kExtend || emoji != Emoji::kPictographic) {
            emoji = Emoji::kNone;
        }
        regional_indicators = after == kRegionalIndicator ? regional_indicators + 1 : 0;
        before = after;
    }
    return i;
}

std::size_t GraphemeCount(std::u32string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = GraphemeEnd(text, i)) ++count;
    return count;
}

}  // namespace tovrel
