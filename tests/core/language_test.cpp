#include "language.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tovrel {
namespace {

// One rule for every front end's tags: any case, '_' for '-', the script
// before the place, and a tag the table lacks read without its last subtag.
TEST(Language, OfTag) {
    const std::pair<std::string_view, std::optional<Language>> cases[] = {
        {"zh-CN", Language::kZhCN},
        {"zh-TW", Language::kZhTW},
        {"zh-HK", Language::kZhHK},
        {"zh-tw", Language::kZhTW},
        {"ZH-TW", Language::kZhTW},
        {"zh_TW", Language::kZhTW},
        {"zh-Hant", Language::kZhTW},
        {"zh-Hant-TW", Language::kZhTW},
        {"zh_Hant_HK", Language::kZhHK},
        {"zh-Hant-MO", Language::kZhHK},
        {"zh-MO", Language::kZhHK},
        {"zh-mo", Language::kZhHK},
        {"zh-Hans", Language::kZhCN},
        {"zh-Hans-HK", Language::kZhCN},
        {"zh-Hans-TW", Language::kZhCN},
        {"zh-SG", Language::kZhCN},
        {"zh", Language::kZhCN},
        {"zh-Hant-CN", Language::kZhTW},
        {"zh-TW-u-ca-chinese", Language::kZhTW},
        {"en", std::nullopt},
        {"en-HK", std::nullopt},
        {"", std::nullopt},
        {"zht", std::nullopt},
        {"x-zh-TW", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [tag, language] : cases) EXPECT_EQ(LanguageOfTag(tag), language) << tag;
}

TEST(Language, OfLocaleName) {
    const std::pair<std::string_view, Language> cases[] = {
        {"zh_TW.UTF-8", Language::kZhTW},      {"zh_TW.Big5@stroke", Language::kZhTW},
        {"zh_HK.Big5-HKSCS", Language::kZhHK}, {"zh_MO", Language::kZhHK},
        {"zh_CN.GB18030", Language::kZhCN},    {"zh_SG.UTF-8", Language::kZhCN},
        {"zh-Hant-HK", Language::kZhHK},       {"C", Language::kZhCN},
        {"en_US.UTF-8", Language::kZhCN},      {"", Language::kZhCN},
    };
    for (const auto& [name, language] : cases) EXPECT_EQ(LanguageOfLocaleName(name), language) << name;
}

TEST(Language, TagsGoBackToTheirLanguage) {
    for (const Language language : kLanguages) EXPECT_EQ(LanguageOfTag(LanguageTag(language)), language);
}

}  // namespace
}  // namespace tovrel
