// tovrel-cli: prints the money reading for the present moment, or for a chosen one.

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "arguments.hpp"
#include "json_report.hpp"
#include "report.hpp"
#include "system_services.hpp"
#include "utf16.hpp"

namespace {

constexpr std::string_view kUsage = R"(Usage: tovrel-cli [--at "YYYY-MM-DD HH:MM[:SS]"] [--json]

Casts a hexagram for a moment by the plum-blossom method and reads it for one
question: will the asker gain money. For entertainment only.

Options:
  --at MOMENT  cast for this local moment instead of the present one; the
               year lies in 1901-2050, and 'T' may stand for the space.
               A time that the local clocks skip when daylight saving begins
               is refused; a time they show twice when it ends is cast once,
               as the cast reads only the wall-clock time.
  --json       print the cast as one JSON object instead of the report
  --help       print this help and exit
  --version    print the version and exit

Exit status: 0 on success, 2 for bad arguments.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = tovrel::cli::ParseArguments(args);
    if (!parsed.error.empty()) {
        std::cerr << "tovrel-cli: " << parsed.error << '\n';
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "tovrel-cli " TOVREL_VERSION "\n";
        return 0;
    }

    const tovrel::Moment moment = options.at ? *options.at : tovrel::CurrentMoment();
    if (options.json) {
        std::cout << tovrel::cli::JsonReport(moment).dump(2) << '\n';
        return 0;
    }
    const std::locale locale = tovrel::UserLocale();
    for (const auto& line : tovrel::ReportLines(tovrel::ReportItems(moment, locale))) {
        std::cout << tovrel::ToUtf8(line) << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
