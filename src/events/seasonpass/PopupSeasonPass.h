#pragma once

#include "engine/TweenedValue.h"
#include "events/seasonpass/BPBonusBank.h"
#include "events/seasonpass/ItemBP.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"
#include "framework/widgets/FillBarWithRectDelta.h"

namespace brivane {

class SaveLoadGameData;

/// The ladder. It opens as it was last seen, and replays the progress made since.
class PopupSeasonPass final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ Rows CONSTANT)
    Q_PROPERTY(QObject* topFillBar READ TopFillBar CONSTANT)
    Q_PROPERTY(QObject* filledRows READ FilledRows CONSTANT)
    Q_PROPERTY(QObject* centreRow READ CentreRow CONSTANT)
    Q_PROPERTY(int shownLevel READ ShownLevel NOTIFY changed)
    Q_PROPERTY(int reachedLevel READ ReachedLevel NOTIFY changed)
    Q_PROPERTY(bool isBonusLevel READ IsBonusLevel NOTIFY changed)
    Q_PROPERTY(bool offersPremium READ OffersPremium NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ TimeLeft NOTIFY changed)
    Q_PROPERTY(brivane::BPBonusBank bank READ Bank NOTIFY changed)

public:
    PopupSeasonPass(const ViewServices& view, SaveLoadGameData& save, const RewardServices& rowReward,
                    BPController& controller);

    void InitData();
    void Show() override;

    void RecheckData();
    void UpdateBonusBank();
    void OnSeasonReset();
    void AddNewDeposits(int count) { newDepositCount_ += count; }
    void ScrollToCurrentLevel();

    Q_INVOKABLE void OpenBuyBP();
    /// The player has moved the list, which ends any scroll of ours.
    Q_INVOKABLE void OnScrolled(float row) { centreRow_.Set(row); }

    ObjectList<ItemBP>* Rows() { return &listItem_; }
    FillBarWithRectDelta* TopFillBar() { return &topFillBar_; }
    /// How far down the ladder's bar is filled.
    TweenedValue* FilledRows() { return &filledRows_; }
    /// The row that the list keeps in its middle, as far as its ends allow.
    TweenedValue* CentreRow() { return &centreRow_; }
    int ShownLevel() const { return shownLevel_; }
    int ReachedLevel() const;
    bool IsBonusLevel() const { return isBonusLevel_; }
    bool OffersPremium() const;
    const QString& TimeLeft() const { return timeLeft_; }
    const BPBonusBank& Bank() const { return bpBonusBank_; }

private:
    void OnClose() override;
    void SetUpAsLastShown();
    void StartReplay();
    Routine AnimTopBar();
    void AnimMidBar();
    double ClimbTime() const;
    void UpdateLevel();
    void UpdateTime();

    SaveLoadGameData& save_;
    const RewardServices rowReward_;
    BPController& controller_;
    ObjectList<ItemBP> listItem_;
    FillBarWithRectDelta topFillBar_;
    TweenedValue filledRows_;
    TweenedValue centreRow_;
    BPBonusBank bpBonusBank_;
    QString timeLeft_;
    int shownLevel_ = 0;
    bool isBonusLevel_ = false;
    int previousLevel_ = 0;
    int previousToken_ = 0;
    int newDepositCount_ = 0;
};

} // namespace brivane
