#pragma once
// The languages the program writes: Chinese in simplified characters, and in
// traditional characters as Taiwan writes them and as Hong Kong and Macau do.

#include <optional>
#include <string_view>

namespace tovrel {

enum class Language {
    kZhCN,  // simplified characters
    kZhTW,  // traditional, Taiwan's forms and words
    kZhHK,  // traditional, Hong Kong's forms and words, also for Macau
};

inline constexpr Language kLanguages[] = {Language::kZhCN, Language::kZhTW, Language::kZhHK};

// Of one thing written in each language, the one in `language`.
template <class T>
[[nodiscard]] constexpr const T& InLanguage(Language language, const T& zh_cn, const T& zh_tw, const T& zh_hk) {
    switch (language) {
        case Language::kZhCN: return zh_cn;
        case Language::kZhTW: return zh_tw;
        case Language::kZhHK: return zh_hk;
    }
    return zh_cn;
}

// "zh-CN", "zh-TW" or "zh-HK".
[[nodiscard]] std::string_view LanguageTag(Language language);

// The language a tag names, in any case and with '_' or '-' between its
// subtags, by the table of known tags (language_tags.json): zh-Hant and zh-TW
// give Taiwan's; zh-HK, zh-MO and zh-Hant-HK Hong Kong's; zh, zh-Hans, zh-CN
// and zh-SG simplified. A tag the table lacks is looked up without its last
// subtag, and so on (zh-Hans-HK as zh-Hans, zh-Hant-TW as zh-Hant). None for a
// tag of another language.
[[nodiscard]] std::optional<Language> LanguageOfTag(std::string_view tag);

// The language for a locale's name, as POSIX ("zh_TW.UTF-8", "zh_HK",
// "zh_TW.Big5@stroke") or Windows and the web ("zh-TW", "zh-Hant-HK") write
// it: LanguageOfTag of the name without its encoding and modifier, and
// simplified for a name of any other language.
[[nodiscard]] Language LanguageOfLocaleName(std::string_view name);

}  // namespace tovrel
