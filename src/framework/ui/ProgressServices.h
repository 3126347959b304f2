#pragma once

namespace brivane {

class HomeMenu;
class SaveLoadGameData;
class UserController;
class WallClock;

/// What a feature that keeps dated progress is built on: the date, the save it keeps its progress in, the
/// player whose level unlocks it, and the home's columns, where its button shows. `Services` gives it.
struct ProgressServices {
    const WallClock& clock;
    SaveLoadGameData& save;
    const UserController& user;
    HomeMenu& homeMenu;
};

} // namespace brivane
