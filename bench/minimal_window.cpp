// A minimal Qt Widgets program with the same three controls as Tovrel's window
// and a report-sized Chinese text: the peer for start-up time and memory.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(451, 288);
    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(24, 24, 401, 233);
    for (int i = 0; i < 16; ++i) text->appendPlainText(QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛"));
    (new QLabel(QStringLiteral("纯属娱乐，请勿迷信！"), &window))->setGeometry(48, 263, 120, 13);
    (new QLabel(QStringLiteral("credit"), &window))->hide();
    window.show();
    return QApplication::exec();
}
