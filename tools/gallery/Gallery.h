#pragma once

#include "support/GameTest.h"

#include <QCoreApplication>
#include <QDir>

namespace brivane {

/// Brings the real game into a state and photographs it. BRIVANE_GALLERY_SIZE=360x800 tries another window.
class Gallery : public GameTest {
protected:
    Gallery() {
        if (const QStringList size = qEnvironmentVariable("BRIVANE_GALLERY_SIZE").split('x');
            size.size() == 2) {
            windowSize = {size[0].toInt(), size[1].toInt()};
            folder_ += '-' + size.join('x');
        }
    }

    /// `name` is the type's, or "Type-state".
    void Snap(const QString& name) {
        QDir().mkpath(folder_);
        EXPECT_TRUE(Grab().save(folder_ + '/' + name + ".png"));
    }

private:
    QString folder_ = QCoreApplication::applicationDirPath() + "/../gallery";
};

} // namespace brivane
