/*
 * Shows the island event as four pages: start, matching, map and result. Show picks the start page
 * or the map; a new match goes through matching, which the controller opens once it has saved the
 * match. On the map, UpdateEventPanelUI places the crowd at the stage last shown, and
 * UpdateEventProgress then plays one hop from there. When that hop decides the match, the
 * controller closes it at once and the result page follows two seconds later.
 */
#include "events/island/TreasureIslandEventPopup.h"

#include "engine/Random.h"
#include "events/island/TreasureIslandEventController.h"
#include "events/scheduler/Jump.h"

namespace brivane {

namespace {

constexpr int kCrowd = 21;
constexpr int kAvatarsOnMap = 7;
constexpr double kMatchingTime = 3;
constexpr float kHopHeight = 150;
constexpr double kHopTime = 0.5;

/// One for each stage, then the treasure.
constexpr std::array<Vec2, kIslandStages + 1> kMapPoints{
    {{-190, -710}, {170, -580}, {-180, -450}, {190, -320}, {-170, -190}, {150, -60}, {-260, 60}, {170, 205}}};

Vec2 PointOfStage(int stage) {
    // Stages 0 and 1 both give the first point, and stage 8, after seven wins, gives the treasure.
    return kMapPoints[std::clamp(stage - 1, 0, kIslandStages)];
}

QString OutOf(int total) {
    return QString("/%1").arg(total);
}

} // namespace

TreasureIslandEventPopup::TreasureIslandEventPopup(const ViewServices& view, const WallClock& clock,
                                                   Random& decorationRandom,
                                                   TreasureIslandEventController& island)
    : EventPopup(view, clock),
      decorationRandom_(decorationRandom),
      island_(island),
      textPlayersFound_(view_),
      textPlayersLeft_(view_) {
    textPlayersFound_.suffixStr = textPlayersLeft_.suffixStr = OutOf(kIslandPlayers);
}

int TreasureIslandEventPopup::RewardCoin() const {
    return island_.Config().rewardCoin;
}

QVariantList TreasureIslandEventPopup::MapPoints() const {
    QVariantList points;
    for (const Vec2 point : kMapPoints)
        points.push_back(ToPoint(point));
    return points;
}

void TreasureIslandEventPopup::Show() {
    CreateAvatars();
    EventPopup::Show();
    Present(island_.Config(), island_.EventEndTime());

    // A win from an earlier opening that was never shown has not been paid either.
    const bool isPrizeOwed = island_.IsMatchWon() && island_.HasUnseenProgress();
    if (!island_.IsEventStarted() && !isPrizeOwed) {
        Set(page_, Page::Start);
        return;
    }
    UpdateEventPanelUI();
    if (island_.HasUnseenProgress())
        UpdateEventProgress();
}

void TreasureIslandEventPopup::CreateAvatars() {
    // Starts at the present count, so repeated calls add nothing once all 21 exist. Index 0 is the
    // player, with the highest Z.
    for (int i = playerAvatars_.Count(); i < kCrowd; ++i) {
        auto avatar = std::make_unique<IslandAvatar>();
        avatar->isPlayer = i == 0;
        avatar->avatarId = decorationRandom_.Range(0, 9);
        avatar->frameId = decorationRandom_.Range(0, 7);
        avatar->SetZ(kCrowd - i);
        avatar->SetScale(0);
        playerAvatars_.Add(std::move(avatar));
    }
}

void TreasureIslandEventPopup::OnClickStart() {
    if (ShowsStart())
        island_.StartEvent();
}

void TreasureIslandEventPopup::ShowStartNewMatch() {
    CreateAvatars();
    Set(isMatched_, false);
    Set(page_, Page::Matching);
    textPlayersFound_.SetValueFx(1, kIslandPlayers, kMatchingTime);

    playerAvatars_[0].SetScale(1);
    playerAvatars_[0].SetPosition({});
    for (int i = 1; i < kCrowd; ++i) {
        IslandAvatar& avatar = playerAvatars_[i];
        avatar.SetScale(0);
        avatar.SetX(decorationRandom_.Range(-200.f, 200.f));
        avatar.SetY(decorationRandom_.Range(-150.f, 150.f));
        // The last avatar starts to grow at 20 * 0.15 = 3 seconds, just as the matching time runs
        // out.
        active_.Play(avatar.ScaleTo(1, 0.3).SetDelay(i * 0.15));
    }
    active_.After(
        kMatchingTime, [this] { Set(isMatched_, true); }, Clock::Real);
}

void TreasureIslandEventPopup::OnContinueMatching() {
    if (ShowsMatching())
        UpdateEventPanelUI();
}

void TreasureIslandEventPopup::SetPlayersLeftText(int count) {
    playersLeftDisplayed_ = count;
    textPlayersLeft_.SetText(QString::number(count) + OutOf(kIslandPlayers));
}

void TreasureIslandEventPopup::UpdateEventPanelUI() {
    Set(page_, Page::Map);
    // Stages won, not the stage being played: stage 4 reads 3/7, and a loss reads 0/7 instead of
    // -1/7.
    Set(levelText_, QString::number(std::max(island_.CurrentLevel() - 1, 0)) + OutOf(kIslandStages));

    const Vec2 point = PointOfStage(island_.LastDisplayLevel());
    for (int i = 0; i < kCrowd; ++i) {
        IslandAvatar& avatar = playerAvatars_[i];
        // An entrance tween from the matching page may still be running and would fight the scale
        // set here.
        avatar.KillTweens();
        avatar.SetScale(i < kAvatarsOnMap ? 1 : 0);
        avatar.SetPosition(point);
        if (i > 0 && i < kAvatarsOnMap) {
            avatar.SetX(point.x + decorationRandom_.Range(-100.f, 100.f));
            avatar.SetY(point.y + decorationRandom_.Range(10.f, 40.f));
        }
    }
}

void TreasureIslandEventPopup::UpdateEventProgress() {
    const int playersLeft = island_.PlayersLeft();
    textPlayersLeft_.SetValueFx(std::exchange(playersLeftDisplayed_, playersLeft), playersLeft, 0.5);
    // Must come before MarkProgressShown, which overwrites the stage the hop starts from.
    PlayHop(island_.LastDisplayLevel(), island_.CurrentLevel() == 0);
    island_.MarkProgressShown();
    if (!island_.IsMatchEnded())
        return;

    hasWon_ = island_.IsMatchWon();
    playersWonText_ = QString::number(playersLeft) + OutOf(kIslandPlayers);
    playerReward_ = island_.PrizeShare();
    // The three fields above are assigned without Set, so one signal announces them together.
    emit changed();
    // The match is marked as shown and closed in the same call, so reopening the popup finds no
    // prize owed a second time.
    island_.EndCurrentMatch();
    SetClosable(false);
    // Long enough for the hops: avatar 5 is the latest that can stay, starting at 1.5 seconds and
    // taking 0.5.
    active_.After(
        2, [this] { ShowEndMatchScreen(); }, Clock::Real);
}

void TreasureIslandEventPopup::PlayHop(int fromStage, bool isPlayerOut) {
    Random& random = decorationRandom_;
    std::vector<int> leaving = random.Range(0, 2) == 0 ? std::vector{4, 5, 6} : std::vector{5, 6};
    // The player takes the first place among those leaving, so {5, 6} becomes {0, 6} and avatar 5
    // stays. The others hop on even after a loss.
    if (isPlayerOut)
        leaving.front() = 0;

    const Vec2 hop = PointOfStage(fromStage + 1) - PointOfStage(fromStage);
    for (int i = 0; i < kAvatarsOnMap; ++i) {
        IslandAvatar& avatar = playerAvatars_[i];
        if (std::ranges::count(leaving, i) == 0) {
            active_.Play(Jump(avatar, avatar.Position() + hop, kHopHeight, kHopTime).SetDelay(i * 0.2 + 0.5));
            continue;
        }
        // From the first stage the leavers shrink where they stand; on later stages they also leap
        // aside, even indexes towards positive x and odd ones towards negative.
        if (fromStage > 1) {
            const float sideways = random.Range(300.f, 350.f) * (i % 2 == 0 ? 1 : -1);
            const Vec2 overboard = avatar.Position() + Vec2{sideways, -random.Range(50.f, 120.f)};
            active_.Play(Jump(avatar, overboard, kHopHeight, kHopTime));
        }
        active_.Play(avatar.ScaleTo(0, kHopTime).SetEase(Ease::InExpo));
    }
}

void TreasureIslandEventPopup::ShowEndMatchScreen() {
    Set(page_, Page::Result);
    SetClosable(true);
}

} // namespace brivane
