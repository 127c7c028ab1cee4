#include "uMain.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <exception>
#include <utility>

#include "report.hpp"

namespace {

// Layout in pixels at 96 dpi; Qt scales it to the screen.
constexpr QSize kClientSize{451, 288};
constexpr QRect kMemoGeometry{24, 24, 401, 233};
constexpr QRect kNoticeGeometry{48, 263, 120, 13};
constexpr QRect kCreditGeometry{244, 263, 165, 13};
constexpr int kFontPixels = 11;
const QColor kTeal{0x00, 0x80, 0x80};

QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));  // fontconfig falls back to a CJK font for Chinese
    font.setPixelSize(kFontPixels);
    return font;
}

// Every line of the text box is as high as a line of the form's font, whichever
// font the system draws the Chinese with, so that the same lines fit everywhere.
QTextBlockFormat LineFormat(const QFont& font) {
    QTextBlockFormat format;
    format.setLineHeight(QFontMetrics(font).lineSpacing(), QTextBlockFormat::FixedHeight);
    return format;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

TForm1::TForm1(const Clock& clock, const DateTimeText& date_time_text, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Tovrel"));
    setFont(FormFont());
    resize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // The controls keep their places and sizes when the window is resized.
    // A report longer than the box gets a vertical scroll bar, and only then.
    Memo1 = new QTextEdit(this);
    Memo1->setAcceptRichText(false);
    Memo1->setGeometry(kMemoGeometry);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Label2 = MakeLabel(this, QStringLiteral("纯属娱乐，请勿迷信！"), kNoticeGeometry, palette().color(QPalette::Highlight));
    Label1 = MakeLabel(this, QStringLiteral("Tovrel — made for fun"), kCreditGeometry, kTeal);
    Label1->hide();

    FormCreate(clock, date_time_text);
}

void TForm1::FormCreate(const Clock& clock, const DateTimeText& date_time_text) {
    // An error shows its text in a message box; the window still opens with
    // the lines added before it.
    QTextCursor cursor(Memo1->document());
    const QTextBlockFormat format = LineFormat(font());
    cursor.setBlockFormat(format);
    bool first = true;
    try {
        const tovrel::Moment x = clock();
        for (const std::u16string& item : tovrel::ReportItems(x, date_time_text(x))) {
            for (const std::u16string& line : tovrel::ItemLines(item)) {
                if (!std::exchange(first, false)) cursor.insertBlock(format);
                cursor.insertText(QString::fromStdU16String(line));
            }
        }
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    // The box opens at its first line, the date line.
    Memo1->moveCursor(QTextCursor::Start);
}
