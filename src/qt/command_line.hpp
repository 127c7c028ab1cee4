#pragma once
// The window program's command line: --help and --version, as every desktop
// program has them; anything else is refused.

#include <QString>
#include <QStringList>

namespace tovrel::qt {

enum class Command {
    kOpenWindow,  // no arguments: the window, as the desktop starts it
    kHelp,        // -h, --help
    kVersion,     // -v, --version
};

struct CommandLine {
    Command command = Command::kOpenWindow;
    QString error;  // one line naming what is wrong; empty when the arguments are good
};

// What `arguments` (the program's name first) ask for. --help wins over --version.
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments);

// What --help prints. It names the program as it was started, so the
// application object must exist.
[[nodiscard]] QString HelpText();

// What --version prints: "tovrel 1.3.2".
[[nodiscard]] QString VersionText();

}  // namespace tovrel::qt
