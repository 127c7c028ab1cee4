#include "memo_font.hpp"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

#include "fitted_size.hpp"

namespace tovrel::qt {

namespace {

// How far the ink of `lines`' glyphs reaches above and below the baseline, in
// pixels, as drawn in `font` and the fallback fonts it brings in.
struct Ink {
    qreal above = 0;
    qreal below = 0;
};

Ink InkOf(const QFont& font, const QStringList& lines) {
    Ink ink;
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            for (const quint32 glyph : run.glyphIndexes()) {
                const QRectF box = raw.boundingRect(glyph);
                ink.above = std::max(ink.above, -box.top());
                ink.below = std::max(ink.below, box.bottom());
            }
        }
    }
    return ink;
}

}  // namespace

QFont MemoFont(const QFont& font, int pitch, const QStringList& lines) {
    const qreal baseline = pitch * 4.0 / 5.0;
    QFont fitted = font;
    fitted.setPixelSize(form::LargestFittingSize(font.pixelSize(), [&](int pixels) {
        fitted.setPixelSize(pixels);
        const Ink ink = InkOf(fitted, lines);
        return ink.above <= baseline && ink.below <= pitch - baseline;
    }));
    return fitted;
}

}  // namespace tovrel::qt
