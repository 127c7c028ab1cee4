#include "clock_text.hpp"

#include <utility>

namespace tovrel {

namespace {

// The characters of dates and times that the two scripts write differently:
// the hour (时), a clock's hour (点, 钟) and the week (周).
constexpr std::pair<char16_t, char16_t> kSimplifiedTraditional[] = {
    {u'时', u'時'},
    {u'点', u'點'},
    {u'钟', u'鐘'},
    {u'周', u'週'},
};

}  // namespace

std::u16string ClockText::Joined() const {
    if (time.empty()) return date;
    return std::u16string{date}.append(u" ").append(time);
}

std::u16string DateTimeTextIn(std::u16string_view text, Language language) {
    const bool traditional = language != Language::kZhCN;
    std::u16string written(text);
    for (char16_t& c : written) {
        for (const auto& [simplified, traditional_form] : kSimplifiedTraditional) {
            if (traditional && c == simplified) c = traditional_form;
            if (!traditional && c == traditional_form) c = simplified;
        }
    }
    return written;
}

}  // namespace tovrel
