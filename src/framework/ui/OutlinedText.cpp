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
    const qreal fit = std::min(1.0, width() / implicitWidth());
    painter->translate(AlignedX(width() - implicitWidth() * fit), (height() - implicitHeight() * fit) / 2);
    painter->scale(fit, fit);
    if (outlineWidth_ > 0) {
        const QPen outline(outlineColor_, outlineWidth_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (drop_ > 0)
            painter->strokePath(glyphs_.translated(0, drop_), outline);
        painter->strokePath(glyphs_, outline);
    }
    painter->fillPath(glyphs_, color_);
}

void OutlinedText::componentComplete() {
    QQuickPaintedItem::componentComplete();
    Reshape();
}

void OutlinedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Redraw();
}

void OutlinedText::Reshape() {
    if (!isComponentComplete())
        return;
    QTextLayout layout(QString(text_).replace('\n', QChar::LineSeparator), font_);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth_ > 0 ? wrapWidth_ - 2 * outlineWidth_ : 1e6);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // Capitals sit in the middle of their line, so that a title looks centred in a button.
    const qreal lineHeight = font_.pixelSize() * 1.16;
    const qreal baseline = outlineWidth_ + (lineHeight + QFontMetricsF(font_).capHeight()) / 2;
    glyphs_ = {};
    glyphs_.setFillRule(Qt::WindingFill);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        glyphs_.addText(outlineWidth_ + AlignedX(widest - line.naturalTextWidth()), baseline + i * lineHeight,
                        font_,
                        layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    setImplicitSize(std::ceil(widest + 2 * outlineWidth_ + 1),
                    std::ceil(layout.lineCount() * lineHeight + 2 * outlineWidth_ + drop_));
    Redraw();
}

void OutlinedText::Redraw() {
    // Qt applies the screen's own ratio on top of the texture size.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    setTextureSize((size() * pixelScale_ / ratio).toSize().expandedTo({1, 1}));
    update();
}

qreal OutlinedText::AlignedX(qreal spare) const {
    return alignment_ & Qt::AlignLeft ? 0 : alignment_ & Qt::AlignRight ? spare : spare / 2;
}

} // namespace brivane
