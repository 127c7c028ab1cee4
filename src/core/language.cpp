#include "language.hpp"

#include <string>
#include <utility>

namespace tovrel {

namespace {

// The known tags, in lower case with '-' between their subtags.
constexpr std::pair<std::string_view, Language> kLanguageTags[] = {
#include "language_tags.inc"
};

// `tag` in lower case, with '-' between its subtags.
std::string Normalized(std::string_view tag) {
    std::string normal;
    for (const char c : tag) {
        normal.push_back(c == '_' ? '-' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c));
    }
    return normal;
}

std::optional<Language> KnownTag(std::string_view normal) {
    for (const auto& [tag, language] : kLanguageTags) {
        if (tag == normal) return language;
    }
    return std::nullopt;
}

}  // namespace

std::string_view LanguageTag(Language language) {
    switch (language) {
        case Language::kZhCN: return "zh-CN";
        case Language::kZhTW: return "zh-TW";
        case Language::kZhHK: return "zh-HK";
    }
    return "zh-CN";
}

std::optional<Language> LanguageOfTag(std::string_view tag) {
    const std::string normal = Normalized(tag);
    for (std::string_view rest = normal; !rest.empty();) {
        if (const auto language = KnownTag(rest)) return language;
        const std::size_t cut = rest.rfind('-');
        if (cut == std::string_view::npos) break;
        rest = rest.substr(0, cut);
    }
    return std::nullopt;
}

Language LanguageOfLocaleName(std::string_view name) {
    return LanguageOfTag(name.substr(0, name.find_first_of(".@"))).value_or(Language::kZhCN);
}

}  // namespace tovrel
