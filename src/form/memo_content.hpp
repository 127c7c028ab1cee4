#pragma once
// What the form's text box holds once the form is created: the report's lines
// for the moment the clock gives, or the text of the error that stopped it. Both
// windows fill their box from this, so they show the same lines.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "language.hpp"
#include "moment.hpp"

namespace tovrel::form {

struct MemoContent {
    std::vector<std::u16string> lines;    // one per line of the box, in order
    std::optional<std::u16string> error;  // what the error message box says, when one stopped the report
};

// Reads `clock` once and writes the report for that moment in `language`, as
// the form's creation does: a casting record (TDatas) cast for the moment gives
// the Chinese date and the reading, `date_time_text` the moment's date and
// time. An exception from either stops the report: the box keeps no lines, and
// `error` holds the exception's what() (UTF-8).
[[nodiscard]] MemoContent MemoContentOf(const std::function<Moment()>& clock,
                                        const std::function<std::u16string(Moment)>& date_time_text, Language language);

}  // namespace tovrel::form
