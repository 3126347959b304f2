#include "level/dice/DiceController.h"

#include "board/rules/ShiftStrategy.h"
#include "framework/effects/VFXController.h"
#include "framework/sound/SoundController.h"
#include "framework/utils/ListUtils.h"
#include "level/LevelModule.h"
#include "level/board/BoardCamera.h"
#include "level/board/BoardController.h"
#include "level/dice/ItemDiceOnBoard.h"
#include "level/flow/GameController.h"
#include "level/fx/InGameFxController.h"
#include "level/hud/UIGamePlay.h"
#include "level/props/PropLayer.h"

namespace brivane {

namespace {

const PropLook kCoin{.art = "Icons/coin", .size = {0.7, 0.7}, .z = 1};
const Burst kDiceBreak{{
    {.art = "art/tools/smoke", .count = 4, .size = 0.6f, .speed = 1.6f},
    {.art = "art/dice/shard",
     .count = 7,
     .size = 0.36f,
     .speed = 5,
     .gravity = 14,
     .spin = 500,
     .seconds = 0.8f},
}};
const Burst kCollectCoin{{{.art = "art/kit/sparkle", .count = 6, .size = 0.3f, .speed = 3}}};

} // namespace

Tween FxArchiveDice::Show(int amount, double seconds) {
    text_ = QString("+%1").arg(amount);
    emit textChanged();
    SetOpacity(1);
    // They can come 0.1 s apart. At an even speed each keeps the distance it had from the last, more than
    // its own height, where an easing that slows down would pile them up at the end of the way.
    constexpr float kSpeed = 560;
    const double shown = seconds / 2;
    return Tween()
        .Append(MoveYTo(-kSpeed * static_cast<float>(shown), shown).SetEase(Ease::Linear))
        .Join(FadeTo(0, shown).SetEase(Ease::InQuad));
}

DiceController::DiceController(LevelModule& level) : level_(level), popups_(level.services.scheduler) {}

void DiceController::Setup() {
    dicePointCollected_ = 0;
    coinCollected_ = 0;
    fxArchiveRequest_.clear();
    timer_ = 0;
    popups_.DespawnAll();
}

void DiceController::CollectDice(int amount) {
    const int from = std::exchange(dicePointCollected_, dicePointCollected_ + amount);
    level_.ui->Dice()->UpdateDiceProgress(from, dicePointCollected_);
    fxArchiveRequest_.push_back(amount);
    if (!popupTask_.IsRunning())
        popupTask_ = level_.scope.Start(IEShowPopups());
}

Routine DiceController::IEHandleDiceEndGame() {
    std::vector<Cell> freeCells = level_.board->GetFreePosForDice();
    if (freeCells.empty())
        co_return;
    Random& random = level_.services.random;
    ListUtils::Shuffle(freeCells, random);
    const int diceCount = DiceCollected();
    // The row counts coins as they land; starting it at the dice count would make it fall back.
    level_.ui->Dice()->SetupRewardCoin(coinCollected_);
    co_await NextFrame();

    for (int i = 0; i < diceCount; ++i) {
        level_.ui->Dice()->UpdateDiceCollectedDisplay(diceCount - 1 - i);
        level_.scope.Start(IERollDice(freeCells[i % freeCells.size()].x, random.Range(1, 7)));
        co_await Seconds(0.1);
    }
    co_await Seconds(3.5);
}

Routine DiceController::IEShowPopups() {
    constexpr double kGap = 0.1;
    constexpr double kLifeTime = 1;
    while (!fxArchiveRequest_.empty()) {
        co_await Seconds(timer_);
        FxArchiveDice& popup = popups_.Spawn();
        level_.scope.Play(popup.Show(fxArchiveRequest_.front(), kLifeTime));
        popups_.DespawnAfter(popup, kLifeTime);
        fxArchiveRequest_.pop_front();
        timer_ = kGap;
    }
}

Routine DiceController::IERollDice(int column, int face) {
    ViewBoard& board = level_.board->GetViewBoard();
    ItemDiceOnBoard& item = level_.board->Scene().Keep(std::make_unique<ItemDiceOnBoard>(*level_.board));
    item.SetPosition(board.GetWorldPosition(column, board.BoardSizeY()));
    const PropHandle die = level_.props->Spawn({QString("art/dice/face_%1").arg(face), {0.98, 0.98}}, {});
    die->Follow(item);
    if (!board.FillAtRow(column, item)) {
        // It waits above the full column, and pays nothing.
        co_await Seconds(3);
        co_return;
    }

    const int rows = ShiftStrategy::TryShiftDownItemsAt(board, column, true);
    die->SetRotation(column % 2 == 0 ? 270 : -270);
    Tween tumble;
    tumble.Append(die->RotateTo(0, (rows + 1) * BrivaneConstant::ITEM_SHIFT_DOWN_DURATION_PER_UNIT))
        .Append(die->PunchScale({0.2f, -0.25f}, 0.35))
        .Insert(1.2, die->ScaleTo(1.2f, 0.3).SetEase(Ease::InBack));
    level_.scope.Play(tumble);
    co_await RealSeconds(1.5);

    level_.services.sound.PlayDiceBreaking();
    level_.fx->PlayFxOneShot(kDiceBreak, die->Position());
    level_.scope.Start(IEPlayFxCoin(face, die->Position()));
}

Routine DiceController::IEPlayFxCoin(int amount, Vec2 startPos) {
    Random& random = level_.services.decorationRandom;
    for (int i = 0; i < amount; ++i) {
        co_await Seconds(random.Range(0.05f, 0.1f));
        level_.scope.Start(IEFlyCoin(startPos + InsideUnitCircle(random) * 0.5f, i % 3 == 0));
    }
}

Routine DiceController::IEFlyCoin(Vec2 startPos, bool isPlayFx) {
    const Vec2 endPos = level_.camera->LandmarkToWorld("levelReward", {0, kStageSize.y * 0.4f});
    const double duration = Distance(startPos, endPos) * 0.085;
    const PropHandle coin = level_.props->Spawn(kCoin, startPos);
    coin->SetRotation(level_.services.decorationRandom.Range(-180.f, 180.f));
    level_.scope.Play(coin->RotateTo(0, duration * 0.25).SetEase(Ease::InBack));
    level_.scope.Play(coin->ScaleTo(0.85f, duration).SetEase(Ease::InQuad));
    co_await coin->MoveAlongBezier(startPos - kUp, endPos - kUp * 3, endPos, duration).SetEase(Ease::InQuart);

    level_.ui->Dice()->UpdateDiceRewardDisplay(++coinCollected_);
    level_.game->reward.AddCoin();
    if (isPlayFx)
        level_.fx->PlayFxOneShot(kCollectCoin, endPos);
    level_.services.sound.PlayCoinReceive();
}

} // namespace brivane
