#include "year_names.hpp"

#include <array>

#include "lunar_calendar.hpp"

namespace tovrel {

namespace {

constexpr std::array<std::u16string_view, 12> kYearAnimals = {
    u"子鼠", u"丑牛", u"寅虎", u"卯兔", u"辰龙", u"巳蛇", u"午马", u"未羊", u"申猴", u"酉鸡", u"戌狗", u"亥猪",
};
constexpr int kRatYear = 1972;  // a 子 year

constexpr std::array<std::u16string_view, 10> kStems = {
    u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸",
};
constexpr int kJiaYear = 1974;  // a 甲 year

// a mod n, taken 0 – n−1 for every a.
constexpr int FloorMod(int a, int n) { return ((a % n) + n) % n; }

// The branch 0–11 (子 = 0) of a year.
constexpr int BranchIndex(int year) { return FloorMod(year - kRatYear, 12); }

}  // namespace

std::optional<int> NamedYear(Moment x) {
    const auto civil = SplitMoment(x);
    if (!civil) return std::nullopt;
    const int year = static_cast<int>(civil->date.year());
    // January to March in the 11th or 12th lunar month (or their leap months).
    const bool before_new_year = static_cast<unsigned>(civil->date.month()) < 4 && LunarMonth(x) >= 11;
    return before_new_year ? year - 1 : year;
}

std::u16string_view YearStem(Moment x) {
    const auto year = NamedYear(x);
    return year ? kStems[static_cast<std::size_t>(FloorMod(*year - kJiaYear, 10))] : std::u16string_view{};
}

std::u16string_view YearAnimal(Moment x) {
    const auto year = NamedYear(x);
    return year ? kYearAnimals[static_cast<std::size_t>(BranchIndex(*year))] : std::u16string_view{};
}

int YearBranchNo(Moment x) {
    const auto year = NamedYear(x);
    return year ? BranchIndex(*year) : 0;
}

}  // namespace tovrel
