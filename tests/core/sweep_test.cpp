// Every hour of every day in 1901–2050 through the whole path: the cast, the
// reading, and the report's lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "date_time_text.hpp"
#include "hexagram.hpp"
#include "report.hpp"
#include "tdatas.hpp"

namespace tovrel {
namespace {

using namespace std::chrono;

bool IsAVerdictLine(std::u16string_view line) {
    constexpr std::u16string_view kIndent = u"            ";
    if (!line.starts_with(kIndent)) return false;
    line.remove_prefix(kIndent.size());
    const std::array verdicts = {Verdict::BodyGeneratesUse, Verdict::BodyOvercomesUse, Verdict::BodySameAsUse,
                                 Verdict::UseGeneratesBody, Verdict::UseOvercomesBody};
    return std::any_of(verdicts.begin(), verdicts.end(),
                       [line](Verdict v) { return line == VerdictText(v, Language::kZhCN); });
}

TEST(Sweep, EveryHourFrom1901To2050) {
    long moments = 0;
    for (sys_days day = sys_days{1901y / January / 1}; day <= sys_days{2050y / December / 31}; day += days{1}) {
        for (int hour = 0; hour < 24; ++hour) {
            const Moment x = MomentOf(year_month_day{day}, hours{hour} + minutes{17});
            TDatas datas;
            datas.SetDate(x);
            ASSERT_TRUE(datas.InTable()) << x;
            ASSERT_TRUE(datas.UpG() >= 1 && datas.UpG() <= 8) << x;
            ASSERT_TRUE(datas.DownG() >= 1 && datas.DownG() <= 8) << x;
            ASSERT_TRUE(datas.ChangY() >= 1 && datas.ChangY() <= 6) << x;

            const auto lines = ReportLines(ReportItems(ReadingOf(x), ClassicDateTimeText(x), Language::kZhCN));
            ASSERT_EQ(lines.size(), 16U) << x;
            ASSERT_EQ(lines[0].find(datas.CnDate() + u" "), 0U) << x;  // the Chinese date leads
            ASSERT_EQ(datas.CnDate().size(), 7U) << x;                 // stem, branch, animal, month and day names
            for (const std::size_t verdict_line : {4U, 8U, 12U}) ASSERT_TRUE(IsAVerdictLine(lines[verdict_line])) << x;
            for (const auto& line : lines) ASSERT_EQ(line.find(u'\uFFFD'), std::u16string::npos) << x;
            ++moments;
        }
    }
    EXPECT_EQ(moments, 54'787L * 24);
    RecordProperty("moments", static_cast<int>(moments));
}

}  // namespace
}  // namespace tovrel
