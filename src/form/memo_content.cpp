#include "memo_content.hpp"

#include <exception>

#include "double_hour.hpp"
#include "report.hpp"
#include "tdatas.hpp"
#include "texts.hpp"
#include "utf16.hpp"

namespace tovrel::form {

namespace {

void AddItem(std::vector<std::u16string>& lines, std::u16string_view item) {
    auto item_lines = ItemLines(item);
    lines.insert(lines.end(), std::make_move_iterator(item_lines.begin()), std::make_move_iterator(item_lines.end()));
}

}  // namespace

MemoContent MemoContentOf(const std::function<Moment()>& clock,
                          const std::function<std::u16string(Moment)>& date_time_text, Language language) {
    try {
        // The form's creation: a casting record cast for the clock's moment,
        // read for its Chinese date and its reading, then the note.
        const Moment x = clock();
        TDatas datas(language);
        datas.SetDate(x);
        const std::u16string clock_text = date_time_text(x);
        if (!datas.InTable()) return {LineTexts(OutsideTableLines(SplitMoment(x), language)), std::nullopt};
        std::vector<std::u16string> lines;
        const std::u16string head = DateLineHead(datas.CnDate(), DoubleHourIndex(ClockHour(x)), language);
        AddItem(lines, DateLineText(head, clock_text, language).append(u"\r\n"));
        AddItem(lines, datas.Result());
        AddItem(lines, TextsOf(language).report.note);
        return {std::move(lines), std::nullopt};
    } catch (const std::exception& error) {
        return {{}, Utf16FromUtf8(error.what())};
    }
}

}  // namespace tovrel::form
