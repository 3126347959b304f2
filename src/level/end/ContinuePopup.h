#pragma once

#include "level/end/LevelPopup.h"

namespace brivane {

/// The offer to carry on after a failure, for coins or a video.
class ContinuePopup : public LevelPopup {
    Q_OBJECT
    Q_PROPERTY(int price READ Price CONSTANT)
    /// How many moves or rows.
    Q_PROPERTY(int amount MEMBER amount_ CONSTANT)
    /// -1 for no video, 0 when the video buys the continue, or the coins that it gives.
    Q_PROPERTY(int videoOffer MEMBER toggle_ NOTIFY changed)
    /// The failure is being announced, and the offer has yet to appear.
    Q_PROPERTY(bool announcing MEMBER isAnnouncing_ NOTIFY changed)

public:
    static int Price() { return 1500; }

    /// With `isShowFxText`, the failure is announced first.
    void Offer(bool isShowFxText);

    Q_INVOKABLE void OnClickCoin();
    Q_INVOKABLE void OnClickVideo();
    Q_INVOKABLE void OnClickClose();

protected:
    /// `name` is the failure's in analytics events.
    ContinuePopup(const ViewServices& view, EndingLevel& level, QString name, int amount)
        : LevelPopup(view, level), name_(std::move(name)), amount_(amount) {}

    virtual void Continue(int amount) = 0;

private:
    void OnClose() override;
    void ShowFx() override;
    void OnVideoReward();
    void Report(const QString& action);

    QString name_;
    int amount_;
    int toggle_ = 0;
    bool isAnnouncing_ = false;
};

} // namespace brivane
