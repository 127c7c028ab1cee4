// Any 8 bytes as a moment: the cast, the reading and the report's lines must
// come out whole, for every double including NaN and the infinities.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale>

#include "date_time_text.hpp"
#include "report.hpp"
#include "tdatas.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double)) return -1;
    double x = 0;
    std::memcpy(&x, data, sizeof x);

    tovrel::TDatas datas;
    datas.SetDate(x);
    if (datas.IsCast() && (datas.UpG() < 1 || datas.UpG() > 8 || datas.DownG() < 1 || datas.DownG() > 8 ||
                           datas.ChangY() < 1 || datas.ChangY() > 6)) {
        std::abort();
    }
    const std::u16string reading = datas.Result();
    if (datas.IsCast() != !reading.empty()) std::abort();

    const auto lines = tovrel::ReportLines(tovrel::ReportItems(x, tovrel::DateTimeText(x, std::locale::classic())));
    if (lines.size() < 3) std::abort();
    for (const auto& line : lines) {
        if (line.find(u'\uFFFD') != std::u16string::npos) std::abort();
    }
    return 0;
}
