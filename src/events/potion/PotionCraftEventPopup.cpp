/*
 * Shows the potion game and plays the outcome of each pick, which the controller has already
 * decided and saved. Show rebuilds everything from the controller; a click then goes to
 * TryPickPotion, which calls back PlayAnimPickPotion with the slot and, for a full recipe, the
 * results. The screen therefore lags behind the save on purpose: the lists and the stage are
 * refreshed only when the animation ends. Closing is blocked while a full recipe is played, and
 * both endings allow it again.
 */
#include "events/potion/PotionCraftEventPopup.h"

#include "engine/Random.h"
#include "events/potion/PotionCraftEventController.h"
#include "events/scheduler/Jump.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

namespace {

constexpr float kPotionJumpPower = 300;
constexpr double kPotionJumpDuration = 0.5;
/// A potion is this much smaller in the recipe than on the shelf.
constexpr float kSlotScale = 0.81f;
constexpr double kRevealStep = 0.15;
constexpr std::chrono::days kForgetfulAfter{30};

// Both tweens last equally long, so the potion reaches its new size just as it lands.
Tween Leap(Node& potion, Vec2 end, float scale) {
    return Tween()
        .Append(Jump(potion, end, kPotionJumpPower, kPotionJumpDuration))
        .Join(potion.ScaleTo(scale, kPotionJumpDuration).SetEase(Ease::Linear));
}

} // namespace

PotionCraftEventPopup::PotionCraftEventPopup(const ViewServices& view, const ProgressServices& progress,
                                             const RewardServices& reward, NotificationPopup& message,
                                             Random& decorationRandom, PotionCraftEventController& craft)
    : EventPopup(view, progress.clock),
      progress_(progress),
      reward_(reward),
      message_(message),
      decorationRandom_(decorationRandom),
      craft_(craft),
      popupTutorial_(view),
      currentRecipe_(craft.Config().potionColorAssets, decorationRandom) {}

int PotionCraftEventPopup::StageCount() const {
    return craft_.Config().StageCount();
}

void PotionCraftEventPopup::Show() {
    EventPopup::Show();
    Present(craft_.Config(), craft_.EventEndTime());
    // This is the one visit granted after the end, so the button goes away as soon as it is used.
    if (progress_.save.GetBoolValue(SaveKey::POTION_CRAFT_EVENT_OPEN_LAST_TIME))
        craft_.HideEventButton();
    Set(isCauldronOnTop_, false);
    // Potions left from an earlier showing would make the next wrong recipe look like a repeated
    // one.
    savedDuplicatedFailPotions_.clear();

    UpdateFailHistory();
    UpdateStageInfo();
    UpdateCurrentPoint();
    UpdateCurrentRecipe();
    // Comes before the choices are built, since they take InTutorial as it is at that moment. The
    // check runs once per popup, not at each showing.
    if (!std::exchange(wasShown_, true))
        CheckTutorial();
    UpdatePotionChoices();
}

void PotionCraftEventPopup::CheckTutorial() {
    // A player away for more than 30 days gets the tutorial again, even if it was read before.
    const bool wasAway = clock_.Now() > progress_.user.LastOnlineDate + kForgetfulAfter;
    if (progress_.save.GetBoolValue(SaveKey::POTION_CRAFT_EVENT_READ_TUTORIAL) && !wasAway)
        return;
    ShowTutorial();
    progress_.save.SetBoolValue(SaveKey::POTION_CRAFT_EVENT_READ_TUTORIAL, true);
    craft_.InTutorial = true;
}

void PotionCraftEventPopup::UpdateCurrentPoint() {
    Set(points_, craft_.PotionPoint());
}

void PotionCraftEventPopup::UpdateStageInfo() {
    // Kept as a copy, so the old stage stays on screen while its solution is animated.
    stage_ = craft_.CurrentStage();
    stageRewardItem_ =
        RewardItem::From(reward_.resources, reward_.bootstrap, craft_.ShownStage().stageReward);
    isChestClaimed_ = craft_.IsChestRewardReceived();
    emit changed();
    craft_.CheckToggleNoti();
}

void PotionCraftEventPopup::UpdateFailHistory() {
    listItemRecipeFail_.Clear();
    if (craft_.AllStagesCompleted())
        return;
    // Failures are marked against the current hidden order, which belongs to the next stage as
    // soon as one is solved.
    const std::vector<int> correctOrder = craft_.CorrectOrder();
    const PotionFailData history = craft_.FailHistoryData();
    for (const std::vector<int>& recipe : history.failedOrders)
        listItemRecipeFail_.Emplace(craft_.Config().potionColorAssets, decorationRandom_)
            .SetInfo(recipe, correctOrder);
}

void PotionCraftEventPopup::UpdateCurrentRecipe() {
    // An empty recipe is shown once no stage is left.
    currentRecipe_.SetInfo(craft_.AllStagesCompleted() ? std::vector<int>{} : craft_.CurrentOrder());
}

void PotionCraftEventPopup::UpdatePotionChoices() {
    potionChoices_.Clear();
    if (craft_.AllStagesCompleted())
        return;
    const std::vector<int> recipe = craft_.CurrentOrder();
    for (int color = 0; color < craft_.CurrentStageMaxColors(); ++color)
        potionChoices_.Emplace(craft_.Config().potionColorAssets[color].icon,
                               std::ranges::count(recipe, color) > 0, craft_.InTutorial);
}

void PotionCraftEventPopup::OnClickChoosePotion(int colorIndex) {
    // TryPickPotion is what spends the point, so the choice is marked only if it succeeds.
    if (potionChoices_[colorIndex].IsPickable() && craft_.TryPickPotion(colorIndex))
        potionChoices_[colorIndex].MarkPicked();
}

void PotionCraftEventPopup::GetChestReward(QPointF position) {
    // Refused both before the last stage is done and after the chest is claimed; in either case
    // its contents are shown.
    if (craft_.TryReceiveChestReward())
        Set(isChestClaimed_, true);
    else
        reward_.rewards.ShowChestInfo(ToVec2(position), craft_.Config().finalReward);
}

// The offset is from the potion's own place on the shelf, not from the scene's centre. Colour 3
// going to slot 1 moves two spacings left.
Vec2 PotionCraftEventPopup::ShelfToSlot(int colorIndex, int slot) {
    return {(slot - colorIndex) * kSpacing, kRecipeY - kShelfY};
}

void PotionCraftEventPopup::PlayAnimPickPotion(int colorIndex, int recipeIndex,
                                               std::vector<bool> checkResults) {
    // Skipping the animation is harmless to the state, which is saved already and read again by
    // Show.
    if (IsActive())
        active_.Start(PlayPick(colorIndex, recipeIndex, std::move(checkResults)));
}

Routine PotionCraftEventPopup::PlayPick(int colorIndex, int recipeIndex, std::vector<bool> checkResults) {
    if (!checkResults.empty())
        SetClosable(false);
    // This reference is held across the leap, so the choices must not be rebuilt before it lands.
    UIItemPotionChoice& choice = potionChoices_[colorIndex];
    co_await Leap(choice, ShelfToSlot(colorIndex, recipeIndex), kSlotScale);
    // The shelf's potion is hidden just as the recipe shows the same colour in its slot.
    choice.SetActive(false);
    currentRecipe_.AddColor(recipeIndex, colorIndex);
    if (checkResults.empty())
        co_return;

    co_await Seconds(1);
    for (int slot = 0; slot < std::ssize(checkResults); ++slot) {
        UIItemPotion& potion = (*currentRecipe_.Potions())[slot];
        potion.ShowCorrectPotion(checkResults[slot]);
        if (checkResults[slot])
            emit potion.played("correct");
        co_await Seconds(kRevealStep);
    }

    if (std::ranges::count(checkResults, false) == 0)
        co_await PlayCorrectOrderAnim();
    else
        co_await PlayWrongOrderAnim();
}

Routine PotionCraftEventPopup::PlayCorrectOrderAnim() {
    constexpr double kBeat = 0.8333333;
    constexpr double kLength = 3.05;

    // The potions pour side by side, each for about 0.73 + 2 = 2.73 seconds. The wait of 3.05
    // seconds outlasts them, so the recipe they refer to is not replaced while they move.
    for (int slot = 0; slot < currentRecipe_.Potions()->Count(); ++slot)
        active_.Start(PourPotion(slot));
    active_.After(kBeat, [this] { Set(isCauldronOnTop_, true); });
    active_.After(2 * kBeat, [this] { emit cauldronActivated(); });
    co_await Seconds(kLength);

    Set(isCauldronOnTop_, false);
    UpdateFailHistory();
    UpdateStageInfo();
    UpdateCurrentRecipe();
    UpdatePotionChoices();
    SetClosable(true);
    // UpdateStageInfo has already moved stage_ on, so the solved stage is one back: after the
    // first, stage_ is 1 and the reward is at index 0.
    const ResourceReward& reward = craft_.Config().stages.at(stage_ - 1).stageReward;
    reward_.rewards.ShowReward(std::vector(1, reward), false);
}

Routine PotionCraftEventPopup::PourPotion(int slot) {
    const int count = currentRecipe_.Potions()->Count();
    // Of 5 potions, slots 0 and 1 pour from the left and 2 to 4 from the right.
    const float side = slot < count / 2 ? -1 : 1;
    // Centres the row: 5 slots lie at -2 to 2 spacings, 4 slots at -1.5 to 1.5.
    const Vec2 place((slot - (count - 1) / 2.f) * kSpacing, kRecipeY);
    const float height = kCauldronY + decorationRandom_.Range(500, 700);
    const Vec2 overCauldron(decorationRandom_.Range(100.f, 200.f) * side, height);

    UIItemPotion& potion = (*currentRecipe_.Potions())[slot];
    emit potion.played("pour potion");
    // A negative x scale mirrors the potions on the left, so the two sides face opposite ways.
    potion.SetScale(Vec2(side, 1));
    // The jump is relative to the potion's slot, hence the subtraction of its place.
    co_await Jump(potion, overCauldron - place, 20, 0.7333333);
    potion.SetPouring(true);
    co_await Seconds(2);
    potion.SetPouring(false);
}

Routine PotionCraftEventPopup::PlayWrongOrderAnim() {
    // Emptied at once, so it describes this recipe only. An empty list means the failure is a new
    // one.
    const std::vector<int> repeated = std::exchange(savedDuplicatedFailPotions_, {});
    if (!repeated.empty())
        message_.Show("Wrong order!");
    for (int slot = 0; slot < std::ssize(repeated); ++slot) {
        // Marks a slot that was right; its potion stays, and -1 must not be used as an index.
        if (repeated[slot] == kEmptySlot)
            continue;
        UIItemPotionChoice& choice = potionChoices_[repeated[slot]];
        // The shelf's potion reappears where it stood in the recipe and leaps back to its own
        // place, the zero offset.
        choice.SetPosition(ShelfToSlot(repeated[slot], slot));
        choice.SetScale(kSlotScale);
        choice.SetActive(true);
        active_.Play(Leap(choice, Vec2(), 1));
        co_await Seconds(0.2);
    }
    // The last leap takes 0.5 seconds, so it is over before the choices are cleared and rebuilt
    // below.
    co_await Seconds(1);

    // A repeated recipe adds nothing to the history, so the list is left as it is.
    if (repeated.empty())
        UpdateFailHistory();
    UpdateCurrentRecipe();
    UpdatePotionChoices();
    SetClosable(true);
}

} // namespace brivane
