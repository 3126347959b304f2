#pragma once

#include "level/stage/InGameFxController.h"

#include <QPointer>
#include <QQuickItem>

namespace brivane {

/// Draws the board's particles around its own origin. A thousand QML items would be far too slow.
class ParticleView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(brivane::InGameFxController* source READ Source WRITE SetSource)
    /// Stage units to a cell.
    Q_PROPERTY(float unit MEMBER unit_)

public:
    explicit ParticleView(QQuickItem* parent = nullptr);

    InGameFxController* Source() const { return source_; }
    void SetSource(InGameFxController* source);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<InGameFxController> source_;
    float unit_ = 1;
};

} // namespace brivane
