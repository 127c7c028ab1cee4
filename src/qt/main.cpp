// tovrel: the window that shows the money reading for the present moment.

#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "application.hpp"
#include "command_line.hpp"
#include "uMain.hpp"

namespace {

constexpr const char* kNoDisplay =
    "tovrel: no display was found to open the window on; tovrel-cli prints the same report in a terminal.\n";

enum Status { kSuccess = 0, kFailure = 1, kBadArguments = 2 };

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Writes `text` to `stream`; on failure says why on standard error.
Status Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
                         static_cast<std::size_t>(bytes.size());
    if (std::fflush(stream) == 0 && written && std::ferror(stream) == 0) return kSuccess;
    std::fprintf(stderr, "tovrel: cannot write the output: %s\n", errno != 0 ? std::strerror(errno) : "write error");
    return kFailure;
}

// Qt aborts when no platform can start; while the application starts, a fatal
// message ends the program with Qt's reason and status 1 instead.
QtMessageHandler qt_handler = nullptr;
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tovrel: the window cannot open: %s\ntovrel-cli prints the same report in a terminal.\n",
                     message.trimmed().toLocal8Bit().constData());
        std::_Exit(kFailure);
    }
    if (qt_handler != nullptr) qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    tovrel::qt::SetIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const tovrel::qt::CommandLine command_line = tovrel::qt::ParseCommandLine(arguments);
    if (!command_line.error.isEmpty()) {
        Print(stderr, QStringLiteral("tovrel: %1\nTry 'tovrel --help'.\n").arg(command_line.error));
        return kBadArguments;
    }
    if (command_line.command == tovrel::qt::Command::kHelp) {
        const QCoreApplication help(argc, argv);  // the help names the program as it was started
        return Print(stdout, tovrel::qt::HelpText());
    }
    if (command_line.command == tovrel::qt::Command::kVersion) return Print(stdout, tovrel::qt::VersionText());

    // Linux desktops name their display in the environment; a chosen platform
    // (QT_QPA_PLATFORM, such as offscreen) may need none.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs(kNoDisplay, stderr);
        return kFailure;
    }
    qt_handler = qInstallMessageHandler(WhileStarting);
    // Qt sees only the program's name: the command line was read above.
    static char program_name[] = "tovrel";
    int qt_argc = 1;
    char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
    QApplication application(qt_argc, qt_argv);
    qInstallMessageHandler(qt_handler);

    const std::unique_ptr<QTranslator> translator = tovrel::qt::QtTranslator(QLocale());
    if (translator) QApplication::installTranslator(translator.get());
    TForm1 Form1;
    Form1.show();
    // The icon theme's icon, or the built-in one, once the window is up: reading
    // the theme and the pictures would delay the window by a few milliseconds.
    QTimer::singleShot(0, &application, [] {
        const QIcon themed = tovrel::qt::ThemeIcon();
        QApplication::setWindowIcon(themed.isNull() ? tovrel::qt::BuiltInIcon() : themed);
    });
    return QApplication::exec();
}
