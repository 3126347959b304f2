/*
 * Draws text as a glyph path that is stroked for the outline and then filled. A change of shape
 * lays the glyphs out again in `Reshape`, while a change of look goes straight to `Redraw`.
 * `paint` only scales and places the stored path, so `glyphs_` and `drawn_` must always describe
 * the same text.
 */
#include "framework/ui/OutlinedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>

namespace brivane {

OutlinedText::OutlinedText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &OutlinedText::shapeChanged, this, &OutlinedText::Reshape);
    connect(this, &OutlinedText::lookChanged, this, &OutlinedText::Redraw);
}

void OutlinedText::paint(QPainter* painter) {
    // Shrinks but never enlarges: text 200 wide in an item 100 wide is drawn at 0.5.
    const qreal fit = std::min(1.0, width() / drawn_.width());
    painter->translate(AlignedX(width() - drawn_.width() * fit), (height() - drawn_.height() * fit) / 2);
    painter->scale(fit, fit);
    if (outlineWidth_ > 0) {
        // A stroke is centred on the path, so half of it falls inside the glyph, where the fill
        // then hides it. Doubling the pen leaves the full `outlineWidth_` outside.
        const QPen outline(outlineColor_, outlineWidth_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (drop_ > 0)
            painter->strokePath(glyphs_.translated(0, drop_), outline);
        painter->strokePath(glyphs_, outline);
    }
    painter->fillPath(glyphs_, color_);
}

void OutlinedText::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // `Reshape` does nothing until now, so setting many properties at creation costs a single
    // layout.
    Reshape();
}

void OutlinedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The width decides where the text is cut only when there is a least scale; otherwise the same
    // glyphs are just scaled anew.
    if (minimumScale_ > 0 && newGeometry.width() != oldGeometry.width())
        Reshape();
    else if (newGeometry.size() != oldGeometry.size())
        Redraw();
}

void OutlinedText::Reshape() {
    if (!isComponentComplete())
        return;
    // The implicit size stays that of the whole text, so that a width bound to it cannot chase the cut.
    const QSizeF whole = Lay(text_);
    setImplicitSize(whole.width(), whole.height());
    // `Lay` overwrites `glyphs_`, so the second call replaces the whole text's glyphs with those
    // of the shortened text.
    if (const QString shortened = Shortened(); shortened != text_)
        drawn_ = Lay(shortened);
    else
        drawn_ = whole;
    Redraw();
}

QSizeF OutlinedText::Lay(const QString& text) {
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), font_);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without a wrap width the line is made so wide that only line separators break it. With
        // one, the outline on both sides is taken off first.
        line.setLineWidth(wrapWidth_ > 0 ? wrapWidth_ - 2 * outlineWidth_ : 1e6);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // Capitals sit in the middle of their line, so that a title looks centred in a button.
    const qreal lineHeight = font_.pixelSize() * 1.16;
    // With a line height of 116, capitals 70 high and no outline, the baseline is at 93: the
    // capitals span 23 to 93, with 23 free above and below.
    const qreal baseline = outlineWidth_ + (lineHeight + QFontMetricsF(font_).capHeight()) / 2;
    glyphs_ = {};
    // Where contours overlap, the default odd-even rule would leave holes.
    glyphs_.setFillRule(Qt::WindingFill);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        glyphs_.addText(outlineWidth_ + AlignedX(widest - line.naturalTextWidth()), baseline + i * lineHeight,
                        font_,
                        layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    return {std::ceil(widest + 2 * outlineWidth_ + 1),
            std::ceil(layout.lineCount() * lineHeight + 2 * outlineWidth_ + drop_)};
}

QString OutlinedText::Shortened() const {
    if (minimumScale_ <= 0 || wrapWidth_ > 0 || width() <= 0)
        return text_;
    // Inverts the width that `Lay` returns. For a width of 100, a least scale of 0.5 and an
    // outline of 4, the room is 200 - 8 - 1 = 191; `Lay` adds the 9 back, and 200 at half scale
    // fits 100.
    const qreal room = width() / minimumScale_ - 2 * outlineWidth_ - 1;
    return QFontMetricsF(font_).elidedText(text_, Qt::ElideRight, room);
}

void OutlinedText::Redraw() {
    // Qt applies the screen's own ratio on top of the texture size.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // At least one pixel each way, so that an item without size still has a valid texture size.
    setTextureSize((size() * pixelScale_ / ratio).toSize().expandedTo({1, 1}));
    update();
}

qreal OutlinedText::AlignedX(qreal spare) const {
    return alignment_ & Qt::AlignLeft ? 0 : alignment_ & Qt::AlignRight ? spare : spare / 2;
}

} // namespace brivane
