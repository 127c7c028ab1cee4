#include "full_year.hpp"

namespace tovrel {

std::wstring FullYearPattern(std::wstring_view pattern) {
    std::wstring full;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != L'%' || i + 1 == pattern.size()) {
            full.push_back(pattern[i]);
            continue;
        }
        const wchar_t conversion = pattern[++i];
        if (conversion == L'y') {
            full.append(L"%Y");
        } else if (conversion == L'D') {
            full.append(L"%m/%d/%Y");
        } else {
            full.push_back(L'%');
            full.push_back(conversion);
        }
    }
    return full;
}

std::wstring FullYearPicture(std::wstring_view picture) {
    std::wstring full;
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size();) {
        const wchar_t c = picture[i];
        if (c == L'\'' || quoted || c != L'y') {
            if (c == L'\'') quoted = !quoted;
            full.push_back(c);
            ++i;
            continue;
        }
        const std::size_t run = picture.find_first_not_of(L'y', i);
        const std::size_t length = (run == std::wstring_view::npos ? picture.size() : run) - i;
        full.append(length < 3 ? L"yyyy" : std::wstring(length, L'y'));
        i += length;
    }
    return full;
}

}  // namespace tovrel
