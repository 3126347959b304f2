/*
 * Declares a shared gift popup and its two kinds, one for a single in-game tool and one for the
 * whole set of start boosters. The base class holds the offer and the handover, while a derived
 * class chooses the gifts through Offer and says in MarkReceived how the receipt is remembered.
 */
#pragma once

#include "framework/config/ResourceType.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class GameResourceManager;
class PlayerDataManager;

/// The one-time gift that comes with a newly unlocked item.
class UnlockBoosterPopup : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QStringList icons MEMBER icons_ NOTIFY changed)
    Q_PROPERTY(QString quantityText READ QuantityText CONSTANT)

public:
    /// The gift comes from `resources`; `playerData` keeps that it was received.
    UnlockBoosterPopup(const ViewServices& view, GameResourceManager& resources,
                       PlayerDataManager& playerData)
        : ZLBasePopUp(view), resources_(resources), playerData_(playerData) {}

    Q_INVOKABLE void OnGet();
    QString QuantityText() const { return QString("x%1").arg(kQuantity); }

protected:
    void Offer(std::vector<ResourceType> gifts, const QString& title, const QString& description);
    // Called by OnGet after the rewards are handed over. It takes no argument, so a derived class
    // has to remember what it offered.
    virtual void MarkReceived() = 0;

    GameResourceManager& resources_;
    PlayerDataManager& playerData_;

private:
    // The amount given of each gift. The text in the view is built from it as well, so "x2" and
    // the reward agree.
    static constexpr int kQuantity = 2;

    std::vector<ResourceType> gifts_;
    QString title_;
    QString description_;
    QStringList icons_;
};

// Offers one tool. The inherited Show without a type is made private here, so callers of this
// class have to name the tool.
class UnlockBoosterIngamePopup final : public UnlockBoosterPopup {
    Q_OBJECT

public:
    using UnlockBoosterPopup::UnlockBoosterPopup;

    void Show(ResourceType type);

private:
    using UnlockBoosterPopup::Show;
    void MarkReceived() override;

    // The tool last offered, which MarkReceived needs. The initial value is replaced by Show
    // before an offer opens.
    ResourceType resourceType_ = ResourceType::TOOL_ITEM1;
};

class UnlockBoosterStartgamePopup final : public UnlockBoosterPopup {
    Q_OBJECT

public:
    using UnlockBoosterPopup::UnlockBoosterPopup;

    void Show() override;

private:
    void MarkReceived() override;
};

} // namespace brivane
