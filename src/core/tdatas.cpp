#include "tdatas.hpp"

#include "double_hour.hpp"
#include "reading.hpp"
#include "stages.hpp"

namespace tovrel {

int TDatas::HourNo(int hour) { return DoubleHourIndex(hour) + 1; }

void TDatas::SetDate(Moment x) {
    if (x == FDate) return;
    FDate = x;
    const Reading reading = ReadingOf(x);
    FInTable = reading.InTable();
    FDatestr = ChineseDateText(reading, FLanguage);
    FUPG = reading.steps.primary.upper.Number();
    FDownG = reading.steps.primary.lower.Number();
    FChangY = reading.steps.moving_line.Number();
}

std::u16string TDatas::Result() const {
    if (!IsCast()) return {};
    const Hexagram primary{.upper = Trigram::OfNumber(FUPG), .lower = Trigram::OfNumber(FDownG)};
    const MovingLine moving = MovingLine::Of(FChangY);
    return StagesText(StagesOf(primary, moving), moving, FLanguage);
}

}  // namespace tovrel
