// The main window on Qt's offscreen platform: its form, its controls, and the
// report it shows for a fixed moment.

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <stdexcept>

#include "report.hpp"
#include "uMain.hpp"

namespace {

using namespace std::chrono;

const tovrel::Moment kExample = tovrel::MomentOf(2019y / January / 6, hours{9} + minutes{29} + seconds{55});

TForm1::Clock FixedClock(tovrel::Moment x) {
    return [x] { return x; };
}

QStringList MemoLines(const TForm1& form) {
    QStringList lines;
    for (QTextBlock block = form.Memo1->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

QStringList CoreLines(tovrel::Moment x) {
    QStringList lines;
    for (const auto& line : tovrel::ReportLines(tovrel::ReportItems(x, std::locale::classic()))) {
        lines << QString::fromStdU16String(line);
    }
    return lines;
}

}  // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void formIsASmallResizableWindowWithoutMaximise() {
        TForm1 form(FixedClock(kExample), std::locale::classic());
        QCOMPARE(form.windowTitle(), QStringLiteral("Tovrel"));
        QCOMPARE(form.size(), QSize(451, 288));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(form.minimumSize(), QSize(0, 0));  // the frame stays resizable
    }

    void controlsSitWhereTheFormPutsThem() {
        TForm1 form(FixedClock(kExample), std::locale::classic());
        form.show();
        QCOMPARE(form.Memo1->geometry(), QRect(24, 24, 401, 233));
        QVERIFY(!form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(form.Memo1->isVisible());

        QCOMPARE(form.Label2->geometry(), QRect(48, 263, 120, 13));
        QCOMPARE(form.Label2->text(), QStringLiteral("纯属娱乐，请勿迷信！"));
        QCOMPARE(form.Label2->palette().color(QPalette::WindowText), form.palette().color(QPalette::Highlight));
        QVERIFY(form.Label2->isVisible());

        QCOMPARE(form.Label1->geometry(), QRect(244, 263, 165, 13));
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
        QVERIFY(!form.Label1->text().isEmpty());
        QVERIFY(!form.Label1->isVisible());
    }

    void resizingKeepsTheControlsInPlace() {
        TForm1 form(FixedClock(kExample), std::locale::classic());
        form.show();
        for (const QSize size : {QSize(800, 600), QSize(200, 100)}) {
            form.resize(size);
            QCOMPARE(form.size(), size);
            QCOMPARE(form.Memo1->geometry(), QRect(24, 24, 401, 233));
            QCOMPARE(form.Label2->geometry(), QRect(48, 263, 120, 13));
        }
    }

    void memoReadsTheCoreLinesAndTheWorkedExample() {
        TForm1 form(FixedClock(kExample), std::locale::classic());
        const QStringList lines = MemoLines(form);
        QCOMPARE(lines, CoreLines(kExample));

        std::ifstream golden(TOVREL_TEST_DATA "/report_2019-01-06_C.txt");
        QVERIFY(golden.good());
        QStringList expected;
        for (std::string line; std::getline(golden, line);) expected << QString::fromStdString(line);
        QCOMPARE(lines, expected);
    }

    void momentOutsideTheTableSaysSo() {
        const tovrel::Moment x = tovrel::MomentOf(2051y / March / 1, hours{8});
        TForm1 form(FixedClock(x), std::locale::classic());
        const QStringList lines = MemoLines(form);
        QCOMPARE(lines, CoreLines(x));
        QCOMPARE(lines.first(), QStringLiteral("时钟：2051-03-01 08:00:00"));
        QVERIFY(lines.join('\n').contains(QStringLiteral("1901年至2050年")));
    }

    void failureDuringCreationShowsAnErrorAndOpensTheWindow() {
        QString shown_text;
        QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            shown_text = box->text();
            shown_icon = box->icon();
            box->accept();
        });
        TForm1 form([]() -> tovrel::Moment { throw std::runtime_error("clock unavailable"); }, std::locale::classic());
        QCOMPARE(shown_text, QStringLiteral("clock unavailable"));
        QCOMPARE(shown_icon, QMessageBox::Critical);
        form.show();
        QVERIFY(form.isVisible());
        QCOMPARE(form.Memo1->toPlainText(), QString());
    }
};

QTEST_MAIN(TForm1Test)
#include "umain_test.moc"
