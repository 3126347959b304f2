#include "levels/design/LevelDesigner.h"

#include "levels/design/BoardPainter.h"
#include "levels/design/DifficultyCurve.h"
#include "levels/play/BoosterTrial.h"
#include "levels/play/Bot.h"

#include <cmath>
#include <limits>

namespace brivane {
namespace {

constexpr int MAX_DRAFTS = 300;
constexpr int MIN_MOVES = 15;
constexpr int MAX_MOVES = 38;
constexpr int MAX_LOAD = 5;
/// Drafts at full load that may prove too easy before jelly is added to the goals.
constexpr int PATIENCE = 12;

// Most drafts are thrown away after a quick look; only the promising ones are measured properly.
constexpr int QUICK_PLAYS = 40;
constexpr int FULL_PLAYS = 400;
constexpr int BOOSTER_TRIALS = 5000;

constexpr double RATE_TOLERANCE = 0.025;
/// Of the lookahead bot's wins. The promise is a half; the rest is room for chance.
constexpr double MAX_RANDOM_SHARE = 0.33;
/// Short of 1, because the trials may miss the luckiest strike.
constexpr double MAX_BOOSTER_PROGRESS = 0.65;

enum class Verdict { Good, TooShort, TooLong, TooForgiving, Unfit };

class Designer {
public:
    Designer(int number, std::uint64_t seed)
        : motif_(number),
          type_(DifficultyCurve::TypeOf(number)),
          progress_(DifficultyCurve::Progress(number)),
          target_(DifficultyCurve::TargetWinRate(number)),
          random_(seed),
          load_(static_cast<int>(1.5 + 2 * progress_) + static_cast<int>(type_)),
          asksForJelly_(motif_.AsksForJelly()) {}

    DataLevel Design() {
        for (int i = 0; i < MAX_DRAFTS; ++i) {
            std::optional<DataLevel> draft = Draft();
            const Verdict verdict = draft ? Judge(*draft) : Verdict::Unfit;
            if (verdict == Verdict::Good)
                return *draft;
            if (verdict == Verdict::TooLong)
                load_ = std::max(load_ - 1, 0);
            else if (verdict != Verdict::Unfit)
                AddLoad();
        }
        throw LevelError("no draft fits the difficulty curve; try another seed");
    }

private:
    void AddLoad() {
        // A few candies alone can be too quick a goal on any board.
        if (load_ == MAX_LOAD && ++timesFullyLoaded_ >= PATIENCE)
            asksForJelly_ = true;
        load_ = std::min(load_ + 1, MAX_LOAD);
    }

    std::optional<DataLevel> Draft() {
        DataLevel level;
        level.LevelType = type_;
        level.BoardSizeX = random_.Range(6, 8);
        level.BoardSizeY = random_.Range(0, 3) == 0 ? 7 : 8;
        ChooseColors(level);
        SetWeights(level);

        // The drop row and the one under it stay free, and a light load leaves a third.
        const int maxHeight = std::max(4, level.BoardSizeY - (load_ < 2 ? 4 : 3));
        if (!PaintBoard(level, motif_.Lay(level.BoardSizeX, maxHeight), std::min(2, (load_ + 1) / 2),
                        random_))
            return std::nullopt;
        SetObjectives(level);
        if (std::ranges::any_of(level.Objectives, [](const auto& objective) { return objective.count < 2; }))
            return std::nullopt;
        return level;
    }

    void ChooseColors(DataLevel& level) {
        const int count = std::clamp(static_cast<int>(4.3 + 1.4 * progress_ + 1.6 * random_.Value()), 4, 7);
        auto& colors = level.JellyColorKeyInUses;
        colors.assign(JELLY_COLORS.begin(), JELLY_COLORS.end());
        while (std::ssize(colors) > count)
            colors.erase(colors.begin() + random_.Range(0, static_cast<int>(colors.size())));
    }

    /// Heavier loads deal busier blocks and fewer long cascades.
    void SetWeights(DataLevel& level) const {
        using enum ShapeSplitType;
        const auto load = static_cast<float>(load_);
        level.ShapeSplitTypePresetPercentages = {
            {Full, 12 - load}, {Ver, 19 - load},   {Hor, 19 - load},    {Hor_Down_Ver, 10},
            {Hor_Up_Ver, 10},  {Ver_Left_Hor, 10}, {Ver_Right_Hor, 10}, {Ver_Hor, 10 + 3 * load}};
        level.DepthPresetPercentages = {
            {0, 8 + 2 * load}, {1, 30 + load}, {2, 32 - load}, {3, 20 - load}, {4, 10 - load}};
        for (const auto& entry : level.ShapeSplitTypePresetPercentages)
            level.ShapeSplitTypeDecreasePercentages.Set(entry.key, entry.weight / 20);
        for (const auto& entry : level.DepthPresetPercentages)
            level.DepthDecreasePercentages.Set(entry.key, entry.weight / 20);
    }

    void SetObjectives(DataLevel& level) {
        using enum ObjectiveType;
        if (asksForJelly_)
            level.Objectives[JELLY] = 50 + 10 * load_ + 5 * random_.Range(0, 5);
        for (const ObjectiveType type : {CANDY, ICED_CONTAINER, WOODEN_BOX})
            level.Objectives[type] = std::numeric_limits<int>::max();
        level.Objectives = level.GetValidatedObjectives();
    }

    /// Sets the move limit on the way.
    Verdict Judge(DataLevel& level) {
        if (const Verdict quick = Measure(level, QUICK_PLAYS);
            quick != Verdict::Good && quick != Verdict::Unfit)
            return quick;
        if (BestStartBoosterProgress(level, BOOSTER_TRIALS, random_.Next()) > MAX_BOOSTER_PROGRESS)
            return Verdict::TooShort;
        return Measure(level, FULL_PLAYS);
    }

    Verdict Measure(DataLevel& level, int plays) {
        level.MaxMove = MAX_MOVES;
        const PlayRecord record = PlayRepeatedly(level, Bot::Lookahead, plays, random_.Next());
        if (record.WinRate() < target_)
            return Verdict::TooLong;

        const auto miss = [&](int moves) { return std::abs(record.WinRateWithin(moves) - target_); };
        for (int moves = MAX_MOVES; moves > 0; --moves) {
            if (miss(moves) <= miss(level.MaxMove))
                level.MaxMove = moves;
        }
        if (level.MaxMove < MIN_MOVES)
            return Verdict::TooShort;
        if (PlayRepeatedly(level, Bot::Random, plays / 2, random_.Next()).WinRate() >
            MAX_RANDOM_SHARE * target_)
            return Verdict::TooForgiving;
        return miss(level.MaxMove) <= RATE_TOLERANCE ? Verdict::Good : Verdict::Unfit;
    }

    Motif motif_;
    LevelType type_;
    double progress_;
    double target_;
    Random random_;
    /// How much there is to do, 0 to `MAX_LOAD`: taller stacks, tougher obstacles, more jelly.
    int load_;
    bool asksForJelly_;
    int timesFullyLoaded_ = 0;
};

} // namespace

DataLevel DesignLevel(int number, std::uint64_t seed) {
    return Designer(number, seed).Design();
}

} // namespace brivane
