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
    /// The least it shrinks to fit one line; what is still too long ends in "…". 0 shrinks it without end,
    /// which only text of our own can afford.
    Q_PROPERTY(qreal minimumScale MEMBER minimumScale_ NOTIFY shapeChanged)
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
    /// Lays the glyphs of `text` out, and returns their size with the outline and the drop.
    QSizeF Lay(const QString& text);
    /// The text, cut short where even its least scale would not fit it in.
    QString Shortened() const;
    void Redraw();
    qreal AlignedX(qreal spare) const;

    QString text_;
    QFont font_;
    qreal outlineWidth_ = 0;
    qreal drop_ = 0;
    qreal wrapWidth_ = 0;
    int alignment_ = Qt::AlignHCenter;
    qreal minimumScale_ = 0;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
    qreal pixelScale_ = 1;
    QPainterPath glyphs_;
    QSizeF drawn_{1, 1};
};

} // namespace brivane
