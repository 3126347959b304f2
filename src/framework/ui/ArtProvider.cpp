/*
 * Draws SVG assets into images on request and keeps the results in a cache keyed by name and
 * requested size.
 */
#include "framework/ui/ArtProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace brivane {

namespace {

QString PathOf(const QString& name) {
    return ":/assets/" + name + ".svg";
}

QImage Draw(const QString& name, QSize bounds) {
    QSvgRenderer drawing(PathOf(name));
    if (!drawing.isValid())
        return {};
    // Covers the bounds without distortion: a 100 by 50 drawing asked for at 40 by 40 becomes 80
    // by 40.
    const QSize size = bounds.isEmpty()
                           ? drawing.defaultSize()
                           : drawing.defaultSize().scaled(bounds, Qt::KeepAspectRatioByExpanding);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels until filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

} // namespace

bool ArtProvider::Exists(const QString& name) {
    return QFile::exists(PathOf(name));
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize) {
    // Qt may ask from several threads, so the lock covers lookup, drawing and insertion.
    const QMutexLocker lock(&mutex_);
    const QString key = QString("%1 %2x%3").arg(name).arg(requestedSize.width()).arg(requestedSize.height());
    const QImage* cached = drawn_.object(key);
    QImage image = cached ? *cached : Draw(name, requestedSize);
    // The cache owns the copy and may delete it at once if it is too large, so the local image is
    // returned.
    if (!cached)
        drawn_.insert(key, new QImage(image), image.sizeInBytes());
    *size = image.size();
    return image;
}

} // namespace brivane
