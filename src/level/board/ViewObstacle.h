#pragma once

#include "board/model/IStatefulItem.h"
#include "level/board/ViewItem.h"

#include <QStringList>

namespace brivane {

class ViewParentItem;
struct Burst;

/// What ice and boxes share: a stack of pictures that changes at every hit.
class ViewObstacle : public ViewItem {
    Q_OBJECT
    Q_PROPERTY(QStringList layers MEMBER layers_ NOTIFY layersChanged)

public:
    /// The strongest state that there is a look for.
    static constexpr int kLastState = 2;

signals:
    void layersChanged();

protected:
    explicit ViewObstacle(BoardController& board);

    void ShowLayers(QStringList layers);
    void PlayHit(const Burst& debris);

private:
    QStringList layers_;
};

class ViewIcedContainerItem final : public ViewObstacle, public IContainInnerItem {
    Q_OBJECT

public:
    /// `inner` may be null.
    ViewIcedContainerItem(BoardController& board, int state, ViewParentItem* inner);

    void ResetState() override;
    void Hide() override;
    void Clear() override { Destroy(); }
    void SetLifted(bool isLifted) override;

private:
    void OnHit(bool stands) override;
};

class ViewWoodenBoxItem final : public ViewObstacle, public IStatefulItem {
    Q_OBJECT

public:
    ViewWoodenBoxItem(BoardController& board, int state);

    void ResetState() override;
    void Hide() override;
    void Clear() override { Destroy(); }

private:
    void OnHit(bool stands) override;
};

} // namespace brivane
