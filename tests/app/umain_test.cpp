// The main window on Qt's offscreen platform: its form, its controls, and the
// report it shows for a fixed moment.

#include <QLabel>
#include <QMessageBox>
#include <QAbstractTextDocumentLayout>
#include <QRawFont>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextLayout>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <stdexcept>

#include "date_time_text.hpp"
#include "report.hpp"
#include "uMain.hpp"

namespace {

using namespace std::chrono;

const tovrel::Moment kExample = tovrel::MomentOf(2019y / January / 6, hours{9} + minutes{29} + seconds{55});

std::u16string ClassicDateTimeText(tovrel::Moment x) { return tovrel::DateTimeText(x, std::locale::classic()); }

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

// A moment whose report is longer than the box: two verdicts wrap to two lines.
const tovrel::Moment kLongReport = tovrel::MomentOf(2026y / December / 2, hours{12} + minutes{30});

// The height of one line of the form's font, in pixels.
int FormLinePitch(const TForm1& form) { return QFontMetrics(form.font()).lineSpacing(); }

// Whether the box shows its first line at its top, with a scroll bar exactly
// when the report is taller than the box.
bool OpensAtFirstLine(const TForm1& form) {
    const QScrollBar* bar = form.Memo1->verticalScrollBar();
    const bool taller = form.Memo1->document()->size().height() > form.Memo1->viewport()->height();
    return bar->value() == 0 && bar->isVisible() == taller && form.Memo1->textCursor().position() == 0;
}

QStringList CoreLines(tovrel::Moment x) {
    QStringList lines;
    for (const auto& line : tovrel::ReportLines(tovrel::ReportItems(x, tovrel::DateTimeText(x, std::locale::classic())))) {
        lines << QString::fromStdU16String(line);
    }
    return lines;
}

}  // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void formIsASmallResizableWindowWithoutMaximise() {
        TForm1 form(FixedClock(kExample), ClassicDateTimeText);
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
        TForm1 form(FixedClock(kExample), ClassicDateTimeText);
        form.show();
        QCOMPARE(form.Memo1->geometry(), QRect(24, 24, 401, 233));
        QVERIFY(!form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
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
        TForm1 form(FixedClock(kExample), ClassicDateTimeText);
        form.show();
        for (const QSize size : {QSize(800, 600), QSize(200, 100)}) {
            form.resize(size);
            QCOMPARE(form.size(), size);
            QCOMPARE(form.Memo1->geometry(), QRect(24, 24, 401, 233));
            QCOMPARE(form.Label2->geometry(), QRect(48, 263, 120, 13));
        }
    }

    void memoReadsTheCoreLinesAndTheWorkedExample() {
        TForm1 form(FixedClock(kExample), ClassicDateTimeText);
        const QStringList lines = MemoLines(form);
        QCOMPARE(lines, CoreLines(kExample));

        std::ifstream golden(TOVREL_TEST_DATA "/report_2019-01-06_C.txt");
        QVERIFY(golden.good());
        QStringList expected;
        for (std::string line; std::getline(golden, line);) expected << QString::fromStdString(line);
        QCOMPARE(lines, expected);
    }

    void boxOpensAtTheFirstLineWithAScrollBarOnlyWhenNeeded() {
        for (const tovrel::Moment x : {kExample, kLongReport}) {
            TForm1 form(FixedClock(x), ClassicDateTimeText);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(OpensAtFirstLine(form));
        }
        TForm1 longer(FixedClock(kLongReport), ClassicDateTimeText);
        longer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&longer));
        QVERIFY(longer.Memo1->verticalScrollBar()->isVisible());
        TForm1 fits(FixedClock(kExample), ClassicDateTimeText);
        fits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fits));
        QVERIFY(!fits.Memo1->verticalScrollBar()->isVisible());
    }

    void everyDoubleHourOf2025OpensAtTheFirstLine() {
        for (sys_days day = sys_days{2025y / January / 1}; day < sys_days{2026y / January / 1}; day += days{1}) {
            for (int hour = 0; hour < 24; hour += 2) {
                const tovrel::Moment x = tovrel::MomentOf(year_month_day{day}, hours{hour} + minutes{30});
                TForm1 cast(FixedClock(x), ClassicDateTimeText);
                cast.show();
                if (!OpensAtFirstLine(cast)) QFAIL(qPrintable(QString::fromStdString(tovrel::IsoText(x))));
            }
        }
    }

    void everyLineIsAsHighAsALineOfTheFormsFont() {
        TForm1 form(FixedClock(kLongReport), ClassicDateTimeText);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int pitch = FormLinePitch(form);
        const qreal margin = form.Memo1->document()->documentMargin();
        int lines = 0;
        const QAbstractTextDocumentLayout* layout = form.Memo1->document()->documentLayout();
        for (QTextBlock block = form.Memo1->document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(layout->blockBoundingRect(block).top(), margin + pitch * lines);
            lines += block.layout()->lineCount();
        }
        QCOMPARE(lines, 18);
        QCOMPARE(form.Memo1->document()->size().height(), 2 * margin + pitch * lines);
        // 17 lines fit in the box, as the form was laid out for.
        QCOMPARE(static_cast<int>((form.Memo1->viewport()->height() - 2 * margin) / pitch), 17);

        // The Chinese is drawn by the CJK font the test made the only one.
        const QString expected = qEnvironmentVariable("TOVREL_TEST_CJK_FAMILY");
        if (!expected.isEmpty()) {
            const QTextLayout* first = form.Memo1->document()->begin().layout();
            const QList<QGlyphRun> runs = first->lineAt(0).glyphRuns();
            QVERIFY(!runs.isEmpty());
            const QString family = runs.first().rawFont().familyName();
            QVERIFY2(family.startsWith(expected), qPrintable(family));
        }
    }

    void momentOutsideTheTableSaysSo() {
        const tovrel::Moment x = tovrel::MomentOf(2051y / March / 1, hours{8});
        TForm1 form(FixedClock(x), ClassicDateTimeText);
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
        TForm1 form([]() -> tovrel::Moment { throw std::runtime_error("clock unavailable"); }, ClassicDateTimeText);
        QCOMPARE(shown_text, QStringLiteral("clock unavailable"));
        QCOMPARE(shown_icon, QMessageBox::Critical);
        form.show();
        QVERIFY(form.isVisible());
        QCOMPARE(form.Memo1->toPlainText(), QString());
    }
};

QTEST_MAIN(TForm1Test)
#include "umain_test.moc"
