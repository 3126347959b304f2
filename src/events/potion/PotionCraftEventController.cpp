/*
 * Runs a guessing game whose whole state, meaning stage, points, hidden order, current recipe and
 * failed recipes, lives in the save. Each potion placed costs a point, and filling the last slot
 * judges the recipe at once: a right one pays the reward and draws the next stage, a wrong one
 * keeps the correct slots. Results are saved before the popup animates them, so closing it loses
 * nothing. Points from a level are held aside until the level is won.
 */
#include "events/potion/PotionCraftEventController.h"

#include "engine/Saturate.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/utils/ListUtils.h"
#include "level/flow/GameController.h"

#include <numeric>

namespace brivane {

namespace {

// Gives 0 to count - 1 in order, for example {0, 1, 2} for 3; shuffled it is a recipe, unshuffled
// it is the reference for checking one.
std::vector<int> AllColors(int count) {
    std::vector<int> colors(count);
    std::iota(colors.begin(), colors.end(), 0);
    return colors;
}

} // namespace

// config_ has to stay declared before popup_, whose constructor already reads the configuration
// through this controller.
PotionCraftEventController::PotionCraftEventController(const Uses& uses, const RewardServices& reward,
                                                       Random& random, Random& decorationRandom,
                                                       const PotionCraftEventConfig& config,
                                                       StartEventPopup& startPopup)
    : EventController(uses, config, startPopup, {"PotionCraftEventButton", "art/potion/emblem", 5}),
      reward_(reward),
      random_(random),
      config_(config),
      popup_(uses.view, uses.progress, reward, uses.message, decorationRandom, *this) {}

void PotionCraftEventController::Start() {
    EventController::Start();
    // Redrawing a broken stage discards its recipe and failures, but leaves the stage number and
    // the points alone.
    if (EventEndTime() != kMinDate && !IsStageIntact())
        InitNewStage();
    CheckToggleNoti();
}

void PotionCraftEventController::OpenEvent() {
    EventController::OpenEvent();
    // The stage is reset before InitNewStage, which takes the number of colours from it.
    SaveCount(SaveKey::POTION_CRAFT_EVENT_CURRENT_STAGE, 0);
    SetPotionPoint(kOpeningPotionPoints);
    InitNewStage();
    uses_.progress.save.SetBoolValue(SaveKey::POTION_CRAFT_EVENT_OPEN_LAST_TIME, false);
}

void PotionCraftEventController::InitNewStage() {
    // After the last stage nothing is redrawn. The chest flag was cleared when that stage began,
    // so the chest can now be claimed.
    if (AllStagesCompleted()) {
        CheckToggleNoti();
        return;
    }
    std::vector<int> hidden = AllColors(CurrentStageMaxColors());
    ListUtils::Shuffle(hidden, random_);
    uses_.progress.save.SetPotionFailData({});
    uses_.progress.save.SetCurrentPotionOrder(std::vector(hidden.size(), kEmptySlot));
    uses_.progress.save.SetCorrectPotionOrder(hidden);
    uses_.progress.save.SetBoolValue(SaveKey::POTION_CRAFT_EVENT_CHEST_REWARD_RECEIVED, false);
}

// A stage saved under another configuration might have no solution.
bool PotionCraftEventController::IsStageIntact() const {
    const int count = CurrentStageMaxColors();
    const auto isWhole = [colors = AllColors(count)](const std::vector<int>& order) {
        return std::ranges::is_permutation(order, colors);
    };
    // At least one slot must be empty, because judging happens only when a potion is placed: a
    // recipe saved full could never be judged or changed.
    const std::vector<int> recipe = CurrentOrder();
    return isWhole(CorrectOrder()) && std::ranges::all_of(FailHistoryData().failedOrders, isWhole) &&
           std::ranges::min(recipe) == kEmptySlot && std::ranges::max(recipe) < count;
}

const PotionCraftStage& PotionCraftEventController::ShownStage() const {
    // With 5 stages, CurrentStage is 5 once all are done, which would be past the end; the index
    // then stays at 4.
    return config_.stages[std::min(CurrentStage(), config_.StageCount() - 1)];
}

bool PotionCraftEventController::IsChestRewardReceived() const {
    return uses_.progress.save.GetBoolValue(SaveKey::POTION_CRAFT_EVENT_CHEST_REWARD_RECEIVED);
}

std::vector<int> PotionCraftEventController::CurrentOrder() const {
    return uses_.progress.save.GetCurrentPotionOrder(CurrentStageMaxColors());
}

std::vector<int> PotionCraftEventController::CorrectOrder() const {
    return uses_.progress.save.GetCorrectPotionOrder(CurrentStageMaxColors());
}

PotionFailData PotionCraftEventController::FailHistoryData() const {
    return uses_.progress.save.GetPotionFailData(CurrentStageMaxColors());
}

bool PotionCraftEventController::TryPickPotion(int potionColor) {
    if (PotionPoint() < 1) {
        uses_.message.Show("Not enough points!");
        return false;
    }
    // Potions go into the first empty slot. There are as many colours as slots, so the recipe's
    // size also bounds the colour, and a colour already placed is refused before any point is
    // spent.
    std::vector<int> recipe = CurrentOrder();
    const auto empty = std::ranges::find(recipe, kEmptySlot);
    const bool isOnShelf =
        potionColor >= 0 && potionColor < std::ssize(recipe) && std::ranges::count(recipe, potionColor) == 0;
    if (empty == recipe.end() || !isOnShelf || AllStagesCompleted())
        return false;

    *empty = potionColor;
    uses_.progress.save.SetCurrentPotionOrder(recipe);
    SetPotionPoint(PotionPoint() - 1);

    const bool isFull = std::ranges::count(recipe, kEmptySlot) == 0;
    // Judge gets a copy and may already save a new stage or a cleared recipe, so the slot for the
    // animation is taken from the local recipe, not from the save.
    const std::vector<bool> results = isFull ? Judge(recipe) : std::vector<bool>{};
    popup_.PlayAnimPickPotion(potionColor, static_cast<int>(empty - recipe.begin()), results);
    return true;
}

std::vector<bool> PotionCraftEventController::Judge(std::vector<int> recipe) {
    const std::vector<int> hidden = CorrectOrder();
    // The exchange comes first so that the tutorial's help is used up by this recipe, whatever its
    // order.
    if (std::exchange(InTutorial, false) || recipe == hidden) {
        // Taken before the stage advances, since ShownStage would then return the next one.
        const ResourceReward& reward = ShownStage().stageReward;
        reward_.resources.SetResourceQuantity(reward.quantity, reward.rewardType, reward.rewardId);
        SaveCount(SaveKey::POTION_CRAFT_EVENT_CURRENT_STAGE, CurrentStage() + 1);
        InitNewStage();
        return std::vector(recipe.size(), true);
    }

    std::vector<bool> results;
    std::vector<int> right(recipe.size(), kEmptySlot);
    std::vector<int> wrong(recipe.size(), kEmptySlot);
    // For hidden {2, 0, 1} and recipe {2, 1, 0}, results is {true, false, false}, right is {2, -1,
    // -1} and wrong is {-1, 1, 0}.
    for (std::size_t slot = 0; slot < recipe.size(); ++slot) {
        results.push_back(recipe[slot] == hidden[slot]);
        (results.back() ? right : wrong)[slot] = recipe[slot];
    }

    // A new mistake is recorded and costs its points. A repeated one refunds a point per wrong
    // slot while the event is active, 2 in the example above, and hands the popup the potions to
    // send back. The recipe is moved from here, so both lists must be built earlier.
    if (PotionFailData history = FailHistoryData(); std::ranges::count(history.failedOrders, recipe) == 0) {
        history.failedOrders.push_back(std::move(recipe));
        uses_.progress.save.SetPotionFailData(history);
    } else {
        AddPotionPoint(static_cast<int>(std::ranges::count(results, false)));
        popup_.SetDuplicatedFailPotions(std::move(wrong));
    }
    // Correct potions stay in place, so the next attempt pays only for the slots that were wrong.
    uses_.progress.save.SetCurrentPotionOrder(right);
    return results;
}

bool PotionCraftEventController::TryReceiveChestReward() {
    if (IsChestRewardReceived() || !AllStagesCompleted())
        return false;
    // Marked as received before the payout, so another call returns false.
    uses_.progress.save.SetBoolValue(SaveKey::POTION_CRAFT_EVENT_CHEST_REWARD_RECEIVED, true);
    reward_.resources.ReceiveResourceReward(config_.finalReward, true, false);
    CheckToggleNoti();
    return true;
}

void PotionCraftEventController::AddPotionPoint(int point) {
    if (IsEventActive())
        SetPotionPoint(SaturatingAdd(PotionPoint(), point));
}

void PotionCraftEventController::SetPotionPoint(int point) {
    SaveCount(SaveKey::POTION_CRAFT_EVENT_POINT, point);
    popup_.UpdateCurrentPoint();
    CheckToggleNoti();
}

void PotionCraftEventController::OnProcessLevelResult(const LevelEndResult& resultData) {
    // Added before the base handles the result, because OnPlayerWinLevel pays out whatever has
    // been gathered and resets it to 0.
    if (resultData.isPlayerWin && IsEventActive())
        AccumulatePoint(config_.pointsPerWin);
    EventController::OnProcessLevelResult(resultData);
}

void PotionCraftEventController::OnPlayerWinLevel() {
    SetEventStarted(true);
    AddPotionPoint(std::exchange(levelPoint_, 0));
}

bool PotionCraftEventController::IsEventLastTimeAvailable() const {
    // Needs an ended event, leftover points and an unused offer; OfferLastTime uses it up and
    // OpenEvent renews it.
    return !IsEventActive() && PotionPoint() > 0 &&
           !uses_.progress.save.GetBoolValue(SaveKey::POTION_CRAFT_EVENT_OPEN_LAST_TIME);
}

void PotionCraftEventController::OfferLastTime() {
    ShowEventButton();
    uses_.progress.save.SetBoolValue(SaveKey::POTION_CRAFT_EVENT_OPEN_LAST_TIME, true);
}

void PotionCraftEventController::CheckToggleNoti() {
    // Once all stages are done, the mark depends on the unclaimed chest instead of the points.
    btnOpenEvent_.ToggleNoti(AllStagesCompleted() ? !IsChestRewardReceived()
                                                  : PotionPoint() > CurrentStageMaxColors());
}

} // namespace brivane
