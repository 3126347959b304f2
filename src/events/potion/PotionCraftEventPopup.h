#pragma once

#include "events/potion/PotionTutorialPopup.h"
#include "events/potion/UIItemPotionChoice.h"
#include "events/potion/UIItemRecipePotionCraft.h"
#include "events/scheduler/EventPopup.h"
#include "framework/effects/RewardServices.h"
#include "framework/rewards/RewardItem.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class NotificationPopup;
class PotionCraftEventController;
class Random;

/// The shelf, the recipe, the cauldron and the history of potion craft. The rules have already run when
/// an animation starts, so what is shown catches up only when it ends.
class PotionCraftEventPopup final : public EventPopup {
    Q_OBJECT
    Q_PROPERTY(int points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(int stage MEMBER stage_ NOTIFY changed)
    Q_PROPERTY(int stageCount READ StageCount CONSTANT)
    /// Every order shown as found.
    Q_PROPERTY(bool complete READ IsComplete NOTIFY changed)
    Q_PROPERTY(bool chestClaimable READ IsChestClaimable NOTIFY changed)
    /// The order being looked for, or the last once all are found.
    Q_PROPERTY(QString orderText READ OrderText NOTIFY changed)
    Q_PROPERTY(QString rewardIcon READ RewardIcon NOTIFY changed)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed)
    Q_PROPERTY(bool chestClaimed MEMBER isChestClaimed_ NOTIFY changed)
    Q_PROPERTY(bool cauldronOnTop MEMBER isCauldronOnTop_ NOTIFY changed)
    Q_PROPERTY(QObject* history READ History CONSTANT)
    Q_PROPERTY(QObject* recipe READ Recipe CONSTANT)
    Q_PROPERTY(QObject* choices READ Choices CONSTANT)
    Q_PROPERTY(float spacing MEMBER kSpacing CONSTANT)
    Q_PROPERTY(float cauldronY MEMBER kCauldronY CONSTANT)
    Q_PROPERTY(float recipeY MEMBER kRecipeY CONSTANT)
    Q_PROPERTY(float shelfY MEMBER kShelfY CONSTANT)

public:
    PotionCraftEventPopup(const ViewServices& view, const ProgressServices& progress,
                          const RewardServices& reward, NotificationPopup& message, Random& decorationRandom,
                          PotionCraftEventController& craft);

    void Show() override;
    void UpdateCurrentPoint();
    /// `checkResults` is empty unless this pick has filled the recipe.
    void PlayAnimPickPotion(int colorIndex, int recipeIndex, std::vector<bool> checkResults);
    /// The wrong potions, by slot, of a recipe that had failed before.
    void SetDuplicatedFailPotions(std::vector<int> potions) {
        savedDuplicatedFailPotions_ = std::move(potions);
    }

    Q_INVOKABLE void OnClickChoosePotion(int colorIndex);
    Q_INVOKABLE void ShowTutorial() { popupTutorial_.Show(); }
    Q_INVOKABLE void GetChestReward(QPointF position);

    int StageCount() const;
    bool IsComplete() const { return stage_ >= StageCount(); }
    bool IsChestClaimable() const { return IsComplete() && !isChestClaimed_; }
    QString OrderText() const { return QString("Order %1").arg(std::min(stage_ + 1, StageCount())); }
    QString RewardIcon() const { return stageRewardItem_.icon; }
    QString RewardText() const { return stageRewardItem_.text; }
    ObjectList<UIItemRecipePotionCraft>* History() { return &listItemRecipeFail_; }
    UIItemRecipePotionCraft* Recipe() { return &currentRecipe_; }
    ObjectList<UIItemPotionChoice>* Choices() { return &potionChoices_; }

signals:
    void cauldronActivated();

private:
    // The view is laid out by these, so that the jumps land. Heights are from the scene's centre, y up.
    static constexpr float kSpacing = 130;
    static constexpr float kCauldronY = -340;
    static constexpr float kRecipeY = -430;
    static constexpr float kShelfY = -680;

    void CheckTutorial();
    void UpdateStageInfo();
    void UpdateFailHistory();
    void UpdateCurrentRecipe();
    void UpdatePotionChoices();

    Routine PlayPick(int colorIndex, int recipeIndex, std::vector<bool> checkResults);
    Routine PlayCorrectOrderAnim();
    Routine PourPotion(int slot);
    Routine PlayWrongOrderAnim();
    /// From a colour's place on the shelf to a slot of the recipe.
    static Vec2 ShelfToSlot(int colorIndex, int slot);

    const ProgressServices progress_;
    const RewardServices reward_;
    NotificationPopup& message_;
    Random& decorationRandom_;
    PotionCraftEventController& craft_;
    PotionTutorialPopup popupTutorial_;
    ObjectList<UIItemRecipePotionCraft> listItemRecipeFail_;
    UIItemRecipePotionCraft currentRecipe_;
    ObjectList<UIItemPotionChoice> potionChoices_;
    std::vector<int> savedDuplicatedFailPotions_;
    RewardItem stageRewardItem_;
    int points_ = 0;
    int stage_ = 0;
    bool isChestClaimed_ = false;
    bool isCauldronOnTop_ = false;
    bool wasShown_ = false;
};

} // namespace brivane
