#pragma once

#include "framework/config/ResourceType.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class AdsController;
class AnalyticsController;
class GameResourceManager;
struct LevelRequests;

/// More of a tool or start booster that has run out, for coins or for a video.
class BuyToolBoosterPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(int countBuyCoin READ CountBuyCoin CONSTANT)
    Q_PROPERTY(int countBuyVideo READ CountBuyVideo CONSTANT)
    Q_PROPERTY(int coinNeed MEMBER coinNeed_ NOTIFY changed)
    Q_PROPERTY(bool affordable MEMBER isAffordable_ NOTIFY changed)
    /// What the video pays: -1 there is none, 0 the item, more than 0 that many coins.
    Q_PROPERTY(int videoCoins MEMBER videoCoins_ NOTIFY changed)

public:
    BuyToolBoosterPopup(const ViewServices& view, GameResourceManager& resources, AdsController& ads,
                        AnalyticsController& analytics, LevelRequests& levelRequests);

    using ZLBasePopUp::Show;
    void Show(ResourceType type);

    Q_INVOKABLE void OnBuy();
    Q_INVOKABLE void OnWatchAds();

    static int CountBuyCoin() { return 3; }
    static int CountBuyVideo() { return 1; }

private:
    void OnClose() override;
    void UpdateBuyButton();
    void OnVideoPaid();
    void Finish(const QString& event);

    GameResourceManager& resources_;
    AdsController& ads_;
    AnalyticsController& analytics_;
    LevelRequests& levelRequests_;
    ResourceType resourceType_ = ResourceType::TOOL_ITEM1;
    QString title_;
    QString description_;
    QString icon_;
    int coinNeed_ = 0;
    bool isAffordable_ = false;
    int videoCoins_ = 0;
};

} // namespace brivane
