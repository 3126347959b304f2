/*
 * Keeps the player's identity, looks and progress in the save and reads them back on each call,
 * with no copy held here. Reading can also write: a missing name, avatar or frame is drawn at
 * random and stored, so later calls return the same one. The account and country checks are worked
 * out from the stored strings.
 */
#include "framework/user/UserController.h"

#include "framework/config/Bootstrap.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/utils/ListUtils.h"

#include <QLocale>

namespace brivane {

// A missing level reads as 1, and so does a stored 0, so the unlock checks built on this compare
// against at least 1.
int UserController::CurrentLevel() const {
    return std::max(save_.GetIntValue(SaveKey::CURRENT_LEVEL, 1), 1);
}

void UserController::SetCurrentLevel(int level) {
    save_.SetIntValue(SaveKey::CURRENT_LEVEL, std::max(level, 0));
}

QString UserController::UserName() {
    // Empty means not yet named, so storing an empty name leads to a new draw on the next read.
    // `botNames` must hold at least one entry, as `GetRandomItem` requires.
    if (save_.GetStringValue(SaveKey::USER_NAME).isEmpty())
        SetUserName(ListUtils::GetRandomItem(bootstrap_.botNames, random_));
    return save_.GetStringValue(SaveKey::USER_NAME);
}

void UserController::SetUserName(const QString& value) {
    save_.SetStringValue(SaveKey::USER_NAME, value);
}

void UserController::SetAvatarId(int value) {
    save_.SetIntValue(SaveKey::AVATAR_ID, value);
}

void UserController::SetBorderId(int value) {
    save_.SetIntValue(SaveKey::BORDER_ID, value);
}

QString UserController::UserId() const {
    return save_.GetStringValue(SaveKey::USER_ID);
}

void UserController::SetUserId(const QString& value) {
    save_.SetStringValue(SaveKey::USER_ID, value);
}

QString UserController::UserPassWord() const {
    return save_.GetStringValue(SaveKey::USER_PASSWORD);
}

void UserController::SetUserPassWord(const QString& value) {
    save_.SetStringValue(SaveKey::USER_PASSWORD, value);
}

QString UserController::CountryCode() const {
    return save_.GetStringValue(SaveKey::COUNTRY_CODE);
}

void UserController::SetCountryCode(const QString& value) {
    save_.SetStringValue(SaveKey::COUNTRY_CODE, value);
}

int UserController::FirstTryWin() const {
    return save_.GetIntValue(SaveKey::FIRST_TRY_WIN);
}

void UserController::SetFirstTryWin(int value) {
    save_.SetIntValue(SaveKey::FIRST_TRY_WIN, value);
}

int UserController::CountTop1Tournament() const {
    return save_.GetIntValue(SaveKey::COUNT_TOP1_TOURNAMENT);
}

void UserController::SetCountTop1Tournament(int value) {
    save_.SetIntValue(SaveKey::COUNT_TOP1_TOURNAMENT, value);
}

int UserController::CurrentScore() const {
    return save_.GetIntValue(SavedKeys::kCurrentScore);
}

void UserController::SetCurrentScore(int value) {
    save_.SetIntValue(SavedKeys::kCurrentScore, value);
}

QString UserController::CountryName() const {
    // An empty code counts as the US. Qt answers `AnyTerritory` for a code it doesn't know, and
    // then the code itself stands in for the name. Both are only defaults: a saved country name
    // wins, even after the code changes.
    const QString code = CountryCode().isEmpty() ? "US" : CountryCode();
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return save_.GetStringValue(SaveKey::COUNTRY_NAME, territory == QLocale::AnyTerritory
                                                           ? code
                                                           : QLocale::territoryToString(territory));
}

void UserController::SetCountryName(const QString& value) {
    save_.SetStringValue(SaveKey::COUNTRY_NAME, value);
}

// Both strings need at least three characters; an id of two counts as no account.
bool UserController::HaveAccount() const {
    return UserId().size() > 2 && UserPassWord().size() > 2;
}

bool UserController::HaveCountry() {
    // "All" stands for no country and is wiped from the save, which is why this method can't be
    // const. The code is tested on its own because `CountryName` falls back to the US when the
    // code is empty.
    if (CountryCode() == "All")
        SetCountryCode({});
    return !CountryCode().isEmpty() && !CountryName().isEmpty();
}

int UserController::GetOrDrawLook(SaveKey key) {
    constexpr int kStarterLooks = 6;
    // 0 is a valid look, so a missing value has to be read as -1 to be told apart from it. The
    // draw gives 0 to 5, as `Range` leaves out its upper bound.
    if (save_.GetIntValue(key, -1) < 0)
        save_.SetIntValue(key, random_.Range(0, kStarterLooks));
    return save_.GetIntValue(key);
}

} // namespace brivane
