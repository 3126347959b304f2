/*
 * Runs the chosen start boosters against the board while it is marked busy. The plate slides in,
 * the boosters launch a moment apart, and the plate leaves while they are still flying. Each
 * booster picks its targets from the shared `availableItems_` at its launch; the boom and the
 * propellers also remove what they claim, so later ones choose from the rest. The board collapses
 * only after every flight has finished.
 */
#include "level/boosters/StartBoosterSequence.h"

#include "board/model/Helper.h"
#include "framework/sound/SoundController.h"
#include "framework/utils/ListUtils.h"
#include "level/board/BoardController.h"
#include "level/boosters/StartBoosterAnimations.h"
#include "level/stage/LevelStage.h"
#include "level/tools/Strike.h"

namespace brivane {

namespace {

constexpr ResourceType kPropellers = ResourceType::START_BOOSTER1;
constexpr ResourceType kLightBall = ResourceType::START_BOOSTER2;
constexpr ResourceType kBoom = ResourceType::START_BOOSTER3;

constexpr Vec2 kPlateCentre{0, 3.5f};
// The anchor is the upper left cell of a two by two square, and the last entry is the cell
// diagonally opposite.
constexpr std::array<Cell, 4> kBoomShape{{{0, 0}, {1, 0}, {0, -1}, {1, -1}}};

/// Up to `limit` jelly pieces of one colour, all chosen by lot.
std::vector<ISubItem*> DrawPiecesOfOneColor(const std::vector<IItem*>& items, std::size_t limit,
                                            Random& random) {
    std::map<ItemKey, std::vector<ISubItem*>> byColor;
    for (IItem* item : items)
        if (item->IsBlock())
            for (ISubItem* piece : Helper::GetDistinctSubItems(static_cast<IParentItem&>(*item)))
                if (!piece->IsCandy())
                    byColor[piece->ItemId()].push_back(piece);
    if (byColor.empty())
        return {};
    // The lot falls on a colour, not on a piece, so a colour with 2 pieces is as likely as one
    // with 20.
    std::vector<ISubItem*> pieces =
        std::next(byColor.begin(), random.Range(0, static_cast<int>(byColor.size())))->second;
    ListUtils::Shuffle(pieces, random);
    // Taking the smaller number means the list can only shrink; growing it would add null pieces.
    pieces.resize(std::min(pieces.size(), limit));
    return pieces;
}

} // namespace

Routine StartBoosterSequence::IEHandleUseStartBoosters(const LevelStage& stage, BoardController& board,
                                                       std::vector<ResourceType> boosters) {
    board.RequestExecuteAnimTask();
    StartBoosterSequence sequence(stage, board);
    // The flights refer to `sequence`, which lives in this routine's frame until the run is over.
    // Only then is the board released.
    co_await sequence.IERun(boosters);
    board.ReleaseExecuteAnimTask();
}

StartBoosterSequence::StartBoosterSequence(const LevelStage& stage, BoardController& board)
    : stage_(stage),
      controller_(board),
      board_(board.GetViewBoard()),
      availableItems_(board_.GetAllItems()),
      plate_(stage, kPlateCentre - kRight * 7),
      flights_(stage.view.scheduler) {}

Routine StartBoosterSequence::IERun(std::vector<ResourceType> boosters) {
    std::vector<TaskHandle> tasks;
    const auto launch = [&](ResourceType booster, Routine flight) {
        // A booster that was not chosen has its routine dropped here. One listed twice still
        // launches once, as only its presence is tested.
        if (std::ranges::count(boosters, booster) == 0)
            return;
        stage_.view.sound.PlayStartBoosterAppear();
        stage_.view.sound.OnTaptic(TypeTaptic::Medium);
        tasks.push_back(flights_.Start(std::move(flight)));
    };

    co_await plate_.IEMoveIn(kPlateCentre);
    // The launch order is also the order of claims: boom, propellers, light ball. Changing it
    // changes which items are left for each.
    launch(kBoom, IEHandleUseStartBoosterBoom());
    co_await Seconds(0.15);
    launch(kPropellers, IEHandleUseStartBoosterPropeller());
    co_await Seconds(0.15);
    launch(kLightBall, IEHandleUseStartBoosterLightBall());
    co_await Seconds(0.3);

    const TaskHandle leaving = flights_.Start(plate_.IEMoveOut(kPlateCentre + kRight * 10));
    for (const TaskHandle& task : tasks)
        co_await task;
    // Targets are held as cells and slots, so nothing may fall until all strikes are done.
    co_await controller_.IEShiftDownItems(false);
    co_await leaving;
}

Routine StartBoosterSequence::IEHandleUseStartBoosterBoom() {
    // With nothing to aim at, the booster is never launched and leaves with the plate.
    if (availableItems_.empty())
        co_return;
    const Cell anchor = ChooseBoomAnchor();
    const ViewBoard::SlotList square = board_.GetGridPosByShape(anchor, kBoomShape);
    // Items that this hit uses up are withdrawn from the other boosters. One with 2 states
    // remaining stays available and can be targeted again.
    for (const ViewGridSlot* slot : square)
        if (!slot->Stateful() || slot->Stateful()->RemainState() <= 1)
            std::erase(availableItems_, slot->Item());

    Strike strike(controller_, square);
    // Halfway along the diagonal is the centre of the square: for an anchor at (3, 4) the opposite
    // cell is (4, 3), and the boom lands at (3.5, 3.5) in cells.
    const Vec2 middle =
        Lerp(board_.GetWorldPosition(anchor), board_.GetWorldPosition(anchor + kBoomShape[3]), 0.5f);
    Routine flight = StartBoosterBoom::IEUseStartBoosterBoom(stage_, plate_.Launch(kBoom), middle,
                                                             [&strike] { strike.HitAll(); });
    co_await flights_.Start(std::move(flight));
    co_await Seconds(0.5);
    strike.ClearEmptiedSlots();
}

Routine StartBoosterSequence::IEHandleUseStartBoosterPropeller() {
    ListUtils::Shuffle(availableItems_, stage_.random);
    // Capped by what is left, so that taking and erasing the first `count` of the shuffled items
    // stays in range and no item is drawn twice.
    const auto count = std::min<std::ptrdiff_t>(std::ssize(availableItems_),
                                                BrivaneConstant::START_BOOSTER_PROPELLER_INSTANCE_QUANTITY);
    // Both lists are filled before the first flight, because each flight keeps a reference into
    // `strikes` and further growth could move the elements.
    std::vector<Cell> targets;
    std::vector<Strike> strikes;
    for (const IItem* item : availableItems_ | std::views::take(count)) {
        targets.push_back(item->GridPosition());
        strikes.emplace_back(controller_, ViewBoard::SlotList{&board_.Slot(targets.back())});
    }
    availableItems_.erase(availableItems_.begin(), availableItems_.begin() + count);

    // The plate's prop only supplies the starting point. Each target gets a propeller of its own,
    // spawned there.
    const Vec2 pad = plate_.Launch(kPropellers)->Position();
    TaskHandle last;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i > 0)
            co_await Seconds(0.15);
        last = flights_.Start(StartBoosterPropeller::IEUseStartBoosterPropeller(
            stage_, stage_.props.Spawn(DeliveryPlate::LookOf(kPropellers), pad),
            board_.GetWorldPosition(targets[i]), [&strike = strikes[i]] { strike.HitAll(); }));
    }
    // All flights last equally long and start 0.15 s apart, so the last one started is also the
    // last to land.
    co_await last;
    co_await Seconds(0.5);
    for (const Strike& strike : strikes)
        strike.ClearEmptiedSlots();
}

Routine StartBoosterSequence::IEHandleUseStartBoosterLightBall() {
    const std::vector<ISubItem*> pieces = DrawPiecesOfOneColor(
        availableItems_, BrivaneConstant::START_BOOSTER_LIGHT_BALL_EFFECT_QUANTITY, stage_.random);
    if (pieces.empty())
        co_return;
    // Views and slots are gathered before the flight, while the pieces still sit in their blocks;
    // the slots are needed again after the pieces have been archived.
    std::vector<ViewItem*> views;
    ViewBoard::SlotList cells;
    for (ISubItem* piece : pieces) {
        views.push_back(&ViewOf(*piece));
        cells.push_back(&board_.Slot(piece->Parent()->GridPosition()));
    }

    Routine flight =
        StartBoosterLightBall::IEUseStartBoosterLightBall(stage_, plate_.Launch(kLightBall), views, [&] {
            for (ISubItem* piece : pieces)
                controller_.ArchiveSubItem(*piece);
        });
    co_await flight;
    ViewBoard::SetNullGridPos(cells);
    // The pause is spent only if some item actually expanded into the freed space.
    if (board_.TryExpandItems())
        co_await Seconds(0.25);
}

// Prefers items off the rim, so that the whole square fits: on a board 7 wide, x from 1 to 5
// qualifies. If every available item is on the rim, any of them may be the anchor.
Cell StartBoosterSequence::ChooseBoomAnchor() const {
    std::vector<IItem*> inner = availableItems_;
    std::erase_if(inner, [this](const IItem* item) {
        const Cell cell = item->GridPosition();
        return cell.x < 1 || cell.x > board_.BoardSizeX() - 2 || cell.y < 1 ||
               cell.y > board_.BoardSizeY() - 2;
    });
    return ListUtils::GetRandomItem(inner.empty() ? availableItems_ : inner, stage_.random)->GridPosition();
}

} // namespace brivane
