/*
 * Describes the collection page to the interface: one row per entity, one badge per tier, and the
 * figures around them. The two gadget types are plain rows, replaced as a whole on each refresh,
 * while the count text, the bar and the waiting gifts are worked out when read. Clicks come in
 * through two invokable methods, one presenting a finished entity and one claiming gifts.
 */
#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class BuildingFeatureController;
class EventManager;
class PlayerDataManager;
struct BuildingFeature;

struct BuildingFeatureCollectionViewButton {
    Q_GADGET
    Q_PROPERTY(QObject* entity MEMBER entity)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool complete MEMBER complete)

public:
    // Not owned by the row: it points at an entity that the controller keeps.
    QObject* entity = nullptr;
    QString name;
    bool complete = false;
};

struct BuildingFeatureEntityTierCompleted {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(bool reached MEMBER reached)
    /// Along the bar, from 0 to 1, where `tierFill` reaches it.
    Q_PROPERTY(float place MEMBER place)

public:
    int number = 0;
    bool reached = false;
    float place = 0;
};

/// The page of finished desserts, with a bonus gift for every fourth.
class BuildingFeatureUICollection final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* buttons READ Buttons CONSTANT)
    Q_PROPERTY(QObject* tiers READ Tiers CONSTANT)
    Q_PROPERTY(QString countText READ CountText NOTIFY changed)
    Q_PROPERTY(float tierFill READ TierFill NOTIFY changed)
    Q_PROPERTY(int giftsWaiting READ GiftsWaiting NOTIFY changed)
    Q_PROPERTY(bool showsGiftBox MEMBER showsGiftBox_ NOTIFY changed)

public:
    /// The gifts claimed are kept in `playerData`.
    BuildingFeatureUICollection(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                                BuildingFeature& feature);

    Q_INVOKABLE void OnClickEntity(int entityId);
    Q_INVOKABLE void OnClickBtnReceiveGift();

    QObject* Buttons() { return &buttons_; }
    RowModel<BuildingFeatureEntityTierCompleted>* Tiers() { return &tiers_; }
    QString CountText() const { return QString("%1/%2").arg(completed_).arg(buttons_.Count()); }
    float TierFill() const;
    // The claims are read from the save at each call, so a claim lowers the result without a
    // refresh.
    int GiftsWaiting() const { return static_cast<int>(UnclaimedGifts().size()); }

private:
    void Refresh();
    /// Gifts count from 1.
    std::vector<int> UnclaimedGifts() const;

    EventManager& bus_;
    PlayerDataManager& playerData_;
    BuildingFeature& feature_;
    BuildingFeatureController& controller_;
    RowModel<BuildingFeatureCollectionViewButton> buttons_;
    RowModel<BuildingFeatureEntityTierCompleted> tiers_;
    // Set in `Refresh` only; the count text, the bar and the open gifts use it, so they agree with
    // the rows shown.
    int completed_ = 0;
    // Turned off by a claim and on again by the next-art event.
    bool showsGiftBox_ = true;
};

} // namespace brivane
