#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace brivane {

/// Draws the game's SVG pictures at the size they are shown at. An art name is a path under `assets`
/// without its ending, such as "Icons/coin". With ".ghost" added, it names the picture's outline.
class ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}

    static bool Exists(const QString& name);

    QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override;

private:
    static constexpr qsizetype kCacheBytes = 8 << 20;
    /// Parsed drawings, since a view often shows one picture at several sizes, or with its outline. Few,
    /// as a parsed drawing takes several times the memory of its file.
    static constexpr qsizetype kParsedDrawings = 16;

    QImage Draw(QString name, QSize bounds);

    QMutex mutex_;
    QCache<QString, QImage> drawn_{kCacheBytes};
    QCache<QString, QSvgRenderer> parsed_{kParsedDrawings};
};

} // namespace brivane
