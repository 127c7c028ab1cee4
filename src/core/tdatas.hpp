#pragma once
// The casting record: assigning a moment casts a hexagram by the plum-blossom
// rule of year, month, day and double-hour; Result reads it for money. The
// windows' start casts through it: create, assign the moment, read CnDate and
// Result. The record keeps what the moment's reading gives it.

#include <cstdint>
#include <string>

#include "language.hpp"
#include "moment.hpp"

namespace tovrel {

class TDatas {
public:
    // A record that writes its texts in `language`.
    explicit TDatas(Language language = Language::kZhCN) : FLanguage(language) {}

    [[nodiscard]] Moment Date() const { return FDate; }
    // Casts for x unless x equals the moment already held (exactly; NaN never does).
    void SetDate(Moment x);

    // Year stem, animal, lunar month and day, as "戊戌狗腊月初一"; empty before
    // the first cast and for a moment outside 1901–2050.
    [[nodiscard]] const std::u16string& CnDate() const { return FDatestr; }
    [[nodiscard]] int UpG() const { return FUPG; }        // upper trigram number 1–8; 0 before the first cast
    [[nodiscard]] int DownG() const { return FDownG; }    // lower trigram number 1–8; 0 before the first cast
    [[nodiscard]] int ChangY() const { return FChangY; }  // moving line 1–6; 0 before the first cast

    [[nodiscard]] bool IsCast() const { return FUPG != 0; }
    // True when the cast moment lies in 1901–2050, the calendar table's years.
    [[nodiscard]] bool InTable() const { return FInTable; }

    // The three-stage reading, each stage "label trigrams\r\n\r\n" then twelve
    // spaces, the verdict and "\r\n\r\n"; empty before the first cast.
    [[nodiscard]] std::u16string Result() const;

    // The double-hour number 1–12 (子 = 1) of a clock hour 0–23.
    [[nodiscard]] static int HourNo(int hour);

private:
    Language FLanguage;
    Moment FDate = 0.0;
    std::u16string FDatestr;
    bool FInTable = false;
    std::int32_t FUPG = 0;
    std::int32_t FDownG = 0;
    std::int32_t FChangY = 0;
};

}  // namespace tovrel
