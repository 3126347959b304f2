/*
 * Turns an art name into an image by way of two caches. `requestImage` looks for a finished image
 * of that name and size; failing that, `Draw` renders one from a parsed SVG, which it keeps for
 * other sizes, and makes the ghost from the result if the name asks for it. Both caches rely on
 * the lock taken in `requestImage`.
 */
#include "framework/art/ArtProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace brivane {

namespace {

constexpr QLatin1String kGhostSuffix(".ghost");
/// In the units of the drawing.
constexpr qreal kGhostOutline = 6;

QString PathOf(const QString& name) {
    return ":/assets/" + name + ".svg";
}

// SourceIn keeps the alpha of the image and replaces its colour, so soft edges stay soft.
QImage Tinted(QImage image, QColor color) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

/// The picture's shape, pale, inside a white outline.
QImage Ghost(const QImage& picture, qreal outlineWidth) {
    // White copies shifted in 12 directions, 30 degrees apart, merge into the outline; the tinted
    // shape then covers their middle.
    constexpr int kDirections = 12;
    const QImage white = Tinted(picture, Qt::white);
    QImage ghost = white;
    QPainter painter(&ghost);
    for (int i = 0; i < kDirections; ++i)
        painter.drawImage(QLineF::fromPolar(outlineWidth, 360.0 * i / kDirections).p2(), white);
    painter.drawImage(0, 0, Tinted(picture, QColor(0xB9AEF2)));
    painter.end();
    return ghost;
}

} // namespace

QImage ArtProvider::Draw(QString name, QSize bounds) {
    const bool isGhost = name.endsWith(kGhostSuffix);
    if (isGhost)
        name.chop(kGhostSuffix.size());
    QSvgRenderer* parsed = parsed_.object(name);
    if (!parsed) {
        parsed = new QSvgRenderer(PathOf(name));
        // The cache takes ownership and may delete an older drawing; this one costs 1 of 16, so
        // the pointer stays good for this call.
        parsed_.insert(name, parsed);
    }
    QSvgRenderer& drawing = *parsed;
    if (!drawing.isValid())
        return {};
    // An empty size means the natural one. Otherwise the image covers the bounds: a 100 x 50
    // drawing asked for at 80 x 80 comes out at 160 x 80.
    const QSize size = bounds.isEmpty()
                           ? drawing.defaultSize()
                           : drawing.defaultSize().scaled(bounds, Qt::KeepAspectRatioByExpanding);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    // The outline scales with the picture: 6 units of a drawing 100 wide are 12 pixels at a width
    // of 200.
    return isGhost ? Ghost(image, kGhostOutline * size.width() / drawing.defaultSize().width()) : image;
}

bool ArtProvider::Exists(const QString& name) {
    return QFile::exists(PathOf(name));
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize) {
    const QMutexLocker lock(&mutex_);
    const QString key = QString("%1 %2x%3").arg(name).arg(requestedSize.width()).arg(requestedSize.height());
    const QImage* cached = drawn_.object(key);
    QImage image = cached ? *cached : Draw(name, requestedSize);
    // The cache gets a copy of its own, because it deletes at once an image that costs more than
    // its whole limit.
    if (!cached)
        drawn_.insert(key, new QImage(image), image.sizeInBytes());
    *size = image.size();
    return image;
}

} // namespace brivane
