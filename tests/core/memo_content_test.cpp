#include "memo_content.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "date_time_text.hpp"
#include "report.hpp"

namespace tovrel::form {
namespace {

using namespace std::chrono;

const Moment kExample = MomentOf(2019y / January / 6, hours{9} + minutes{29} + seconds{55});

std::u16string ClassicText(Moment x) { return DateTimeText(x, std::locale::classic()); }

TEST(MemoContent, TheReportsLinesForTheClocksMoment) {
    int reads = 0;
    const MemoContent content = MemoContentOf([&reads] { return ++reads, kExample; }, ClassicText);
    EXPECT_EQ(reads, 1);  // the clock is read once
    EXPECT_EQ(content.lines, ReportLines(ReportItems(kExample, ClassicText(kExample))));
    EXPECT_EQ(content.lines.size(), 16U);
    EXPECT_FALSE(content.error);
}

TEST(MemoContent, AnErrorStopsTheReportAndGivesItsText) {
    const auto failing_clock = []() -> Moment { throw std::runtime_error("时钟不可用"); };
    const auto failing_text = [](Moment) -> std::u16string { throw std::runtime_error("no date text"); };
    const std::pair<MemoContent, std::u16string> cases[] = {
        {MemoContentOf(failing_clock, ClassicText), u"时钟不可用"},
        {MemoContentOf([] { return kExample; }, failing_text), u"no date text"},
    };
    for (const auto& [content, error] : cases) {
        EXPECT_TRUE(content.lines.empty());
        EXPECT_EQ(content.error, error);
    }
}

}  // namespace
}  // namespace tovrel::form
