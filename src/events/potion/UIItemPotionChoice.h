#pragma once

#include "engine/Node.h"

namespace brivane {

/// One potion on the shelf. The node is its offset from its place there.
class UIItemPotionChoice final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString icon MEMBER icon_ CONSTANT)
    Q_PROPERTY(bool pickable READ IsPickable NOTIFY changed)
    Q_PROPERTY(bool showsArrow MEMBER showsArrow_ NOTIFY changed)

public:
    UIItemPotionChoice(QString icon, bool picked, bool inTutorial)
        : icon_(std::move(icon)), isPickable_(!picked), showsArrow_(inTutorial && !picked) {
        SetActive(!picked);
    }

    bool IsPickable() const { return isPickable_; }
    void MarkPicked() {
        isPickable_ = showsArrow_ = false;
        emit changed();
    }

signals:
    void changed();

private:
    QString icon_;
    bool isPickable_;
    bool showsArrow_;
};

} // namespace brivane
