#pragma once

#include "engine/Node.h"
#include "framework/ui/ViewModel.h"
#include "level/winstreak/WinStreakRewardData.h"

namespace brivane {

class PlayerDataManager;
class SelectBoosterPopup;
class WinStreakController;

/// A panel that explains the streak by the first tiers of the table in use.
class InitWinStreakData final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString imgThumbnail MEMBER imgThumbnail_ NOTIFY changed)
    /// The shortest streaks that earn the first three tiers.
    Q_PROPERTY(int tier2 READ Tier2 NOTIFY changed)
    Q_PROPERTY(int tier4 READ Tier4 NOTIFY changed)
    Q_PROPERTY(int tier6 READ Tier6 NOTIFY changed)
    /// The pictures of the same tiers.
    Q_PROPERTY(QStringList icons MEMBER icons_ NOTIFY changed)

public:
    explicit InitWinStreakData(const WinStreakController& winStreak) : winStreak_(winStreak) {}

    void Initialize();

    int Tier2() const { return tiers_[0]; }
    int Tier4() const { return tiers_[1]; }
    int Tier6() const { return tiers_[2]; }

signals:
    void changed();

private:
    const WinStreakController& winStreak_;
    QString imgThumbnail_;
    std::array<int, WinStreakRewardData::kShownTiers> tiers_{};
    QStringList icons_;
};

/// The pre-level popup's win-streak panel, and the explanation that its "i" opens.
class WinStreakPopupPlay final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int streak MEMBER winStreakChain_ NOTIFY changed)
    /// The streak of the marker that is lit; 0 for none.
    Q_PROPERTY(int milestone MEMBER milestone_ NOTIFY changed)
    Q_PROPERTY(QVariantList milestones READ Milestones CONSTANT)
    Q_PROPERTY(int maxStreak READ MaxStreak CONSTANT)
    Q_PROPERTY(QString icon MEMBER rewardMilestone_ NOTIFY changed)
    /// The tiers inside the popup, and in the explanation.
    Q_PROPERTY(QObject* initInfoStreakPopupPlaygame READ InitInfoStreakPopupPlaygame CONSTANT)
    Q_PROPERTY(QObject* winStreakInformation READ WinStreakInformation CONSTANT)
    Q_PROPERTY(QObject* information READ Information CONSTANT)

public:
    WinStreakPopupPlay(const ViewServices& view, const PlayerDataManager& playerData,
                       const WinStreakController& winStreak, SelectBoosterPopup& popup);

    void Displaying();
    Q_INVOKABLE void DisplayingIntroduction();
    void HideIntroduction() { information_.SetActive(false); }
    /// Goes back from the explanation to the popup.
    Q_INVOKABLE void ClosePopup();

    static QVariantList Milestones();
    static int MaxStreak();
    QObject* InitInfoStreakPopupPlaygame() { return &initInfoStreakPopupPlaygame_; }
    QObject* WinStreakInformation() { return &winStreakInformation_; }
    Node* Information() { return &information_; }

private:
    void UpdateMilestones(int streak);

    const PlayerDataManager& playerData_;
    const WinStreakController& winStreak_;
    SelectBoosterPopup& popupPlaygame_;
    int winStreakChain_ = 0;
    int milestone_ = 0;
    QString rewardMilestone_;
    InitWinStreakData initInfoStreakPopupPlaygame_;
    InitWinStreakData winStreakInformation_;
    Node information_;
};

} // namespace brivane
