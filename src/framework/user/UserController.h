#pragma once

#include "engine/Signal.h"
#include "engine/WallClock.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/save/SaveKey.h"

#include <atomic>

namespace brivane {

class Bootstrap;
class Random;
class SaveLoadGameData;

/// Who the player is, and which features their level has opened.
class UserController {
public:
    static constexpr int UserNameMinLength = 3;

    UserController(SaveLoadGameData& save, const Bootstrap& bootstrap, Random& random)
        : save_(save), bootstrap_(bootstrap), random_(random) {}

    int CurrentLevel() const;
    void SetCurrentLevel(int level);

    // A name, an avatar and a frame are drawn by lot, and saved, the first time they are asked for.
    QString UserName();
    void SetUserName(const QString& value);
    int AvatarId() { return GetOrDrawLook(SaveKey::AVATAR_ID); }
    void SetAvatarId(int value);
    int BorderId() { return GetOrDrawLook(SaveKey::BORDER_ID); }
    void SetBorderId(int value);
    /// Raised by the profile once the player has chosen new looks, or a new name; the setters stay silent.
    Signal<> OnUpdateAva;
    Signal<> OnUpdateName;

    QString UserId() const;
    void SetUserId(const QString& value);
    QString UserPassWord() const;
    void SetUserPassWord(const QString& value);
    QString CountryCode() const;
    void SetCountryCode(const QString& value);
    int FirstTryWin() const;
    void SetFirstTryWin(int value);
    int CountTop1Tournament() const;
    void SetCountTop1Tournament(int value);
    int CurrentScore() const;
    void SetCurrentScore(int value);
    /// Defaults to the English name of `CountryCode`.
    QString CountryName() const;
    void SetCountryName(const QString& value);

    bool HaveAccount() const;
    bool HaveCountry();
    bool IsLoggedIn() const { return IsLogined; }

    bool IsPiggyBankUnlocked() const { return Reached(Config::PIGGY_BANK_UNLOCK_LEVEL); }
    bool IsLuckyWheelUnlocked() const { return Reached(Config::LUCKY_WHEEL_UNLOCK_LEVEL); }
    bool IsStarChestUnlocked() const { return Reached(Config::STAR_CHEST_UNLOCK_LEVEL); }
    bool IsMailUnlocked() const { return Reached(Config::MAIL_UNLOCK_LEVEL); }
    bool IsWeeklyTaskUnlocked() const { return Reached(Config::WEEKLY_TASK_UNLOCK_LEVEL); }
    bool IsLoginUnlocked() const { return Reached(Config::LOGIN_UNLOCK_LEVEL); }
    bool IsCollectEventUnlocked() const { return Reached(Config::EVENT_COLLECT_UNLOCK_LEVEL); }
    bool IsLeaderBoardUnlocked() const { return Reached(Config::LEADERBOARD_UNLOCK_LEVEL); }
    bool IsWinStreakEventUnlocked() const { return Reached(Config::EVENT_WINSTREAK_UNLOCK_LEVEL); }
    bool IsEndlessTreasureUnlocked() const { return Reached(Config::ENDLESS_TREASURE_UNLOCK_LEVEL); }
    bool IsRaceEventUnlocked() const { return Reached(Config::EVENT_RACE_UNLOCK_LEVEL); }
    bool IsSeasonPassUnlocked() const { return Reached(Config::SEASON_PASS_UNLOCK_LEVEL); }
    bool IsClanUnlocked() const { return Reached(Config::CLAN_UNLOCK_LEVEL); }
    bool IsTreasureIslandEventUnlocked() const { return Reached(Config::EVENT_TREASURE_ISLAND_UNLOCK_LEVEL); }
    bool IsCollectionUnlocked() const { return Reached(Config::COLLECTION_UNLOCK_LEVEL); }
    bool IsGachaMachineUnlocked() const { return Reached(Config::EVENT_GACHA_MACHINE_UNLOCK_LEVEL); }
    bool IsPotionCraftEventUnlocked() const { return Reached(Config::EVENT_POTION_CRAFT_UNLOCK_LEVEL); }
    bool IsDailyChallengeUnlocked() const { return Reached(Config::DAILY_CHALLENGE_UNLOCK_LEVEL); }
    bool IsPotBreakEventUnlocked() const { return Reached(Config::EVENT_POT_BREAK_UNLOCK_LEVEL); }
    bool IsDelveEventUnlocked() const { return Reached(Config::EVENT_DELVE_UNLOCK_LEVEL); }

    // Atomic because the network threads clear them when a connection is lost.
    std::atomic<bool> IsLogined = false;
    std::atomic<bool> IsLoginRequest = false;
    /// The date saved at the previous start.
    DateTime LastOnlineDate = kMinDate;
    bool isRequestAllMail = true;

private:
    using Config = GameGlobalConfig;

    bool Reached(int level) const { return CurrentLevel() >= level; }
    int GetOrDrawLook(SaveKey key);

    SaveLoadGameData& save_;
    const Bootstrap& bootstrap_;
    Random& random_;
};

} // namespace brivane
