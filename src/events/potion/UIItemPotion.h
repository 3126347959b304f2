#pragma once

#include "engine/Node.h"
#include "events/potion/PotionCraftEventConfig.h"

namespace brivane {

/// One slot of a recipe. The node is the potion's offset from the slot.
class UIItemPotion final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QString failSprite MEMBER failSprite_ NOTIFY changed)
    Q_PROPERTY(bool right READ IsRight NOTIFY changed)
    Q_PROPERTY(bool wrong READ IsWrong NOTIFY changed)
    Q_PROPERTY(bool pouring MEMBER isPouring_ NOTIFY changed)

public:
    void InitPotion(const PotionColorAsset& asset, Random& random);
    void ShowCorrectPotion(bool isCorrect);
    void SetPouring(bool pouring);

    bool IsRight() const { return verdict_ == true; }
    bool IsWrong() const { return verdict_ == false; }

signals:
    void changed();
    /// Asks the view for its "move", "correct" or "pour potion" animation.
    void played(const QString& animation);

private:
    /// Empty for an empty slot.
    QString icon_;
    QColor color_ = Qt::transparent;
    QString failSprite_;
    std::optional<bool> verdict_;
    bool isPouring_ = false;
};

} // namespace brivane
