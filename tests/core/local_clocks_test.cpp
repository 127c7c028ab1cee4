// The local time zone's clocks, in New York (the test's environment sets TZ):
// the hour skipped in spring is not shown, the hour repeated in autumn is, by
// the rules of each year; a moment written in the skipped hour is still read.

#include <gtest/gtest.h>

#include "moment_text.hpp"
#include "system_services.hpp"
#include "moment_at.hpp"

namespace tovrel {
namespace {

using namespace std::chrono;

TEST(LocalClocks, NewYorkSkipsTheSpringHourOfEachYearsRule) {
    const struct {
        const char* label;
        year_month_day date;
        seconds time_of_day;
        bool shown;
    } cases[] = {
        // Since 2007 the clocks skip 02:00–03:00 on the second Sunday of March.
        {"2019-03-10 02:30", 2019y / March / 10, hours{2} + minutes{30}, false},
        {"2019-03-10 01:59:59", 2019y / March / 10, hours{1} + minutes{59} + seconds{59}, true},
        {"2019-03-10 03:00", 2019y / March / 10, hours{3}, true},
        // The hour they repeat in autumn is shown.
        {"2019-11-03 01:30", 2019y / November / 3, hours{1} + minutes{30}, true},
        // Until 2006 they skipped it on the first Sunday of April.
        {"2006-04-02 02:30", 2006y / April / 2, hours{2} + minutes{30}, false},
        {"2006-03-12 02:30", 2006y / March / 12, hours{2} + minutes{30}, true},
        {"2019-01-06 09:29:55", 2019y / January / 6, hours{9} + minutes{29} + seconds{55}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownByLocalClocks(c.date, c.time_of_day), c.shown) << c.label;
}

// A reading depends on the wall-clock time alone: a time the clocks skip is
// still read as written, and says that the clocks skip it; a time written with
// its zone's offset is that zone's, which New York's clocks do not decide.
TEST(LocalClocks, ASkippedTimeIsReadAsWritten) {
    const struct {
        const char* text;
        Moment moment;
        bool skipped;
    } cases[] = {
        {"2019-03-10T02:30", At(2019y / March / 10, 2, 30), true},
        {"2019-03-10T03:00:00", At(2019y / March / 10, 3, 0), false},
        {"2019-11-03T01:30", At(2019y / November / 3, 1, 30), false},
        {"2019-03-10T02:30+08:00", At(2019y / March / 10, 2, 30), false},
        {"2019-03-10T02:30:00Z", At(2019y / March / 10, 2, 30), false},
    };
    for (const auto& c : cases) {
        const MomentText read = ReadMomentText(c.text);
        EXPECT_EQ(read.fault, MomentTextFault::kNone) << c.text;
        EXPECT_EQ(read.moment, c.moment) << c.text;
        EXPECT_EQ(SkippedByLocalClocks(read), c.skipped) << c.text;
    }
}

}  // namespace
}  // namespace tovrel
