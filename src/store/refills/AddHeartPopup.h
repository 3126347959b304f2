#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "store/banner/FeaturedBannerScrollViewController.h"

namespace brivane {

class AdsController;
class AnalyticsController;
class Bootstrap;
class GameResourceManager;
class NotificationManager;
class ShopController;
class UserController;
struct LevelRequests;
struct ShopRequests;
struct SocialRequests;

/// Hearts for coins, for a video or from the clan, with a bundle on offer below.
class AddHeartPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString heartCount MEMBER heartCount_ NOTIFY changed)
    Q_PROPERTY(bool full MEMBER isFull_ NOTIFY changed)
    Q_PROPERTY(QString coolDown MEMBER coolDown_ NOTIFY changed)
    Q_PROPERTY(int price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(int videoHearts MEMBER kVideoHearts CONSTANT)
    /// Hearts waiting from the clan. While there are any, they are offered in place of the video.
    Q_PROPERTY(int helpCount MEMBER helpCount_ NOTIFY changed)
    Q_PROPERTY(QObject* banner READ Banner CONSTANT)

public:
    /// What the popup reads and changes; `shop` fills the banner, `socialRequests` asks the clan for hearts.
    struct Uses {
        GameResourceManager& resources;
        const Bootstrap& bootstrap;
        const UserController& user;
        NotificationManager& toasts;
        ShopRequests& shopRequests;
        ShopController& shop;
        AdsController& ads;
        AnalyticsController& analytics;
        LevelRequests& levelRequests;
        SocialRequests& socialRequests;
    };

    AddHeartPopup(const ViewServices& view, const Uses& uses);

    void Show() override;

    Q_INVOKABLE void OnBuyHeart();
    Q_INVOKABLE void OnWatchAd();
    Q_INVOKABLE void OnFree();

    MyScrollView* Banner() { return &banner_.ScrollView(); }

private:
    void OnClose() override;
    static constexpr int kVideoHearts = 1;

    void RefreshAll();
    void RefreshHearts();
    bool IsFull() const;
    void SayFull();
    void AddHearts(int count, const QString& event);

    const Uses uses_;
    FeaturedBannerScrollViewController banner_;
    QString heartCount_;
    bool isFull_ = false;
    QString coolDown_;
    int price_ = 0;
    int helpCount_ = 0;
};

} // namespace brivane
