#pragma once

namespace brivane {

class GameResourceManager;
class SaveLoadGameData;
class UserController;
struct PiggyBankRequests;

/// The coins of a win that the win screen has not paid yet. They are saved in the frame that raises the
/// level, and grow with each coin from the dice, so that a game closed before Next pays them at its next
/// start.
class WinReward {
public:
    /// What every win pays, besides its dice.
    static constexpr int kBaseCoins = 50;
    /// The piggy bank gets this many times the coins.
    static constexpr int kPiggyMultiple = 3;

    /// Owes in `save`, and pays into `resources` and, once `user` has unlocked it, the piggy bank.
    WinReward(SaveLoadGameData& save, GameResourceManager& resources, const UserController& user,
              PiggyBankRequests& piggyBank)
        : save_(save), resources_(resources), user_(user), piggyBank_(piggyBank) {}

    void Begin() { Owe(kBaseCoins); }
    void AddCoin();
    /// Once the win screen has paid them.
    void Forget();
    /// Pays, without a show, what a game closed before Next left owing.
    void PayLeftOver();

private:
    int Owed() const;
    void Owe(int coins);

    SaveLoadGameData& save_;
    GameResourceManager& resources_;
    const UserController& user_;
    PiggyBankRequests& piggyBank_;
};

} // namespace brivane
