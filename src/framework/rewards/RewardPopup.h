#pragma once

#include "framework/resources/RewardData.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/Sprite.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class Bootstrap;
class GameResourceManager;

/// Shows rewards that have been granted already.
class RewardPopup : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* items READ Items CONSTANT)
    Q_PROPERTY(bool canClose READ CanClose NOTIFY changed)

public:
    /// `resources` and `bootstrap` draw the rewards and tell what a locked one pays instead.
    RewardPopup(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap)
        : RewardPopup(view, resources, bootstrap, {0, -420}, {0, 60}, false) {}

    /// With `fallback`, the first close turns any locked item into what was paid for it.
    void InitPopup(const RewardData& data, bool fallback, bool animRollOut);
    /// Runs at every close, however it comes, until the next `InitPopup`.
    void SetOnClose(std::function<void()> onClosePopup) { onClose_.push_back(std::move(onClosePopup)); }
    Q_INVOKABLE virtual void Close();

    ObjectList<Sprite>* Items() { return &items_; }
    bool CanClose() const { return canClose_; }

protected:
    RewardPopup(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                Vec2 spawnItemPos, Vec2 endItemPos, bool rowsGoUp);

    const Bootstrap& bootstrap_;

    /// Hides the items, and forbids closing, until they have flown out `delay` seconds from now.
    void RollOutItems(double delay);

private:
    void OnClose() override;
    void ShowReward(Sprite& item, const ResourceReward& reward) const;
    Vec2 PlaceOf(int index) const;
    bool ConvertToFallback();

    const GameResourceManager& resources_;
    Vec2 spawnItemPos_;
    Vec2 endItemPos_;
    bool rowsGoUp_;
    ObjectList<Sprite> items_;
    RewardData rewardData_;
    bool fallbackCheck_ = false;
    bool canClose_ = false;
    std::vector<std::function<void()>> onClose_;
    Scope rollOut_;
};

} // namespace brivane
