#include "application.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace tovrel::qt {

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral(TOVREL_WM_CLASS));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVREL_DESKTOP_ID));
}

QIcon BuiltInIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/tovrel.png").arg(size), QSize(size, size));
    }
    return icon;
}

QIcon ThemeIcon() { return QIcon::fromTheme(QStringLiteral(TOVREL_ICON_NAME)); }

std::unique_ptr<QTranslator> QtTranslator(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

}  // namespace tovrel::qt
