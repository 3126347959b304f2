#pragma once

#include <QObject>

namespace brivane {

class Bootstrap;

/// A place in a ranking: a medal or a number.
struct RankPlace {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString number MEMBER number)

public:
    /// `rank` counts from 0. A negative one, which only a faulty server sends, shows nothing.
    static RankPlace Of(const Bootstrap& bootstrap, int rank);

    friend bool operator==(const RankPlace&, const RankPlace&) = default;

    QString icon;
    QString number;
};

} // namespace brivane
