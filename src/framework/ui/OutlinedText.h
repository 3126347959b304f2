#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QQuickPaintedItem>

namespace brivane {

/// Plain text with a thick, round outline and a drop, which Qt's own text cannot draw. It shrinks to fit
/// its width, or wraps.
class OutlinedText : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY shapeChanged)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY shapeChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER outlineWidth_ NOTIFY shapeChanged)
    Q_PROPERTY(qreal drop MEMBER drop_ NOTIFY shapeChanged)
    /// Lines break at this width; 0 breaks them only at line feeds.
    Q_PROPERTY(qreal wrapWidth MEMBER wrapWidth_ NOTIFY shapeChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER alignment_ NOTIFY shapeChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale_ NOTIFY lookChanged)

public:
    explicit OutlinedText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void shapeChanged();
    void lookChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void Reshape();
    void Redraw();
    qreal AlignedX(qreal spare) const;

    QString text_;
    QFont font_;
    qreal outlineWidth_ = 0;
    qreal drop_ = 0;
    qreal wrapWidth_ = 0;
    int alignment_ = Qt::AlignHCenter;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
    qreal pixelScale_ = 1;
    QPainterPath glyphs_;
};

} // namespace brivane
