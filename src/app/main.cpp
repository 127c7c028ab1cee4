// tovrel: the window that shows the money reading for the present moment.

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "uMain.hpp"

namespace {

constexpr const char* kNoDisplay =
    "tovrel: no display was found to open the window on; tovrel-cli prints the same report in a terminal.\n";

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt aborts when no platform can start; while the application starts, a fatal
// message ends the program with that line and status 1 instead.
QtMessageHandler qt_handler = nullptr;
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    if (qt_handler != nullptr) qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Linux desktops name their display in the environment; a chosen platform
    // (QT_QPA_PLATFORM, such as offscreen) may need none.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    qt_handler = qInstallMessageHandler(WhileStarting);

    // The program takes no arguments: Qt sees only the program's name.
    static char program_name[] = "tovrel";
    int qt_argc = 1;
    char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
    QApplication application(qt_argc, qt_argv);
    qInstallMessageHandler(qt_handler);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
