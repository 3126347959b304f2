/*
 * Builds the account requests and reads their answers. Fields have no names on the wire, only an
 * order, so a read or write that is added, dropped or moved shifts everything after it.
 * Registering leads into logging in: an accepted registration stores the new account and logs in
 * with it, and an accepted login sends up what differs from the device before it reports success.
 * Results go on to the user data and to `account` and `clan`.
 */
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/records/FieldByField.h"
#include "net/records/MessagePack.h"

namespace brivane {

namespace {

/// The end of a login answer, which is only for the log.
void LogSeason(CPacket& packet) {
    // Three 32-bit numbers, 12 bytes in all.
    constexpr int kSkippedBytes = 3 * sizeof(std::int32_t);
    packet.ReadeByte(kSkippedBytes);
    const int seasonId = packet.ReadInt();
    qCInfo(netLog, "SeasonId = %d", seasonId);
    // A negative season has no details after it. Reading them anyway would swallow the number that
    // `ProcessLoginResult` looks for next.
    if (seasonId < 0)
        return;
    const int groupId = packet.ReadInt();
    const int raceScore = packet.ReadInt();
    // A braced list is evaluated from left to right, so these reads keep the wire order, which
    // function arguments would not promise.
    const std::array rest{packet.ReadInt(), packet.ReadInt(), packet.ReadInt(), packet.ReadInt()};
    qCInfo(netLog, "GroupId = %d -- RaceScore = %d --- %d - %d - %d - %d", groupId, raceScore, rest[0],
           rest[1], rest[2], rest[3]);
}

} // namespace

// Logs in when both an id and a password are stored, and asks for a new account otherwise. This is
// also the way back after `ProcessLoginResult` has cleared an account the server does not know.
void CPacketHandler::RequestAutoRegister() {
    if (!uses_.user.UserId().isEmpty() && !uses_.user.UserPassWord().isEmpty())
        return RequestLogin(uses_.user.UserId(), uses_.user.UserPassWord());

    qCInfo(netLog, "username %s", qUtf8Printable(uses_.user.UserId()));
    socket_.Send(CPacket(MT_AUTO_REGISTER)
                     .WriteString(uses_.user.UserId(), CCommon::MAX_USERNAME_LENGTH)
                     .WriteString(uses_.user.UserName(), CCommon::REAL_NAME_LENGTH)
                     .WriteString(uses_.user.CountryCode(), CCommon::COUNTRY_LENGTH)
                     .WriteInt(uses_.user.CurrentScore())
                     .WriteInt(uses_.user.CurrentLevel())
                     .WriteInt(uses_.user.AvatarId())
                     .WriteInt(uses_.user.BorderId()));
}

void CPacketHandler::RequestLogin(const QString& userName, const QString& password) {
    socket_.Send(CPacket(MT_LOGIN)
                     .WriteString(userName, CCommon::MAX_USERNAME_LENGTH)
                     .WriteString(password, CCommon::MAX_PASSWORD_LENGTH)
                     .WriteString(CCommon::PLATFORM, CCommon::PLATFORM_LENGTH)
                     .WriteInt(CCommon::CPID)
                     .WriteString(CCommon::VERSION, CCommon::MAX_VERSION_LENGTH)
                     .WriteString(CGlobal::DeviceId, CCommon::DEVICE_LENGTH)
                     .WriteString(CGlobal::DeviceName, CCommon::DEVICE_LENGTH));
}

void CPacketHandler::RequestReplaceAvatar(int avatarId, int borderId) {
    socket_.Send(CPacket(REPLACE_AVATAR).WriteInt(avatarId).WriteInt(borderId));
}

void CPacketHandler::RequestUpdateProfile() {
    socket_.Send(ProfilePacket(MT_UPDATE_PROFILE));
}

void CPacketHandler::RequestRename(const QString& realName) {
    socket_.Send(CPacket(MT_RENAME).WriteString(realName, CCommon::REAL_NAME_LENGTH));
}

void CPacketHandler::RequestGetInfoProfileUser(const QString& userId) {
    socket_.Send(CPacket(MT_GET_INFO_PROFILE_USER).WriteText16(userId));
}

// The first call raises the flag, and while it is up further calls send nothing, so a double tap
// asks once.
void CPacketHandler::RequestLinkAccount(int type, const QString& token) {
    if (!std::exchange(linkingAccount_, true))
        socket_.Send(CPacket(MT_LINK_BY_TOKEN).WriteInt(type).WriteString(token, CCommon::TOKEN_LENGTH));
}

void CPacketHandler::RequestRecountry(const QString& country) {
    socket_.Send(CPacket(MT_RECOUNTRY).WriteString(country, CCommon::COUNTRY_LENGTH));
}

void CPacketHandler::RequestSetUserData(int score, int reward1, int reward2, int reward3, int reward4) {
    CPacket packet(MT_SET_USER_DATA);
    for (const int value : {score, reward1, reward2, reward3, reward4})
        packet.WriteInt(value);
    socket_.Send(packet);
}

// The report opens with the profile as it is at sending, not as it was at the win, so a win that
// waited carries today's score and level. The win's own fields follow, its identity last.
void CPacketHandler::RequestUserCompleteLevel(int modeLevel, std::int64_t identity, int legacyNumber,
                                              std::int64_t legacyTag) {
    socket_.Send(ProfilePacket(MT_USER_COMPLETE_LEVEL)
                     .WriteInt(modeLevel)
                     .WriteInt(legacyNumber)
                     .WriteLong(legacyTag)
                     .WriteLong(identity));
}

void CPacketHandler::RequestCurrentCollection() {
    socket_.Send(CPacket(MT_GET_TRADE_CARD_SEASON_INFO));
}

void CPacketHandler::RequestUpdateCollectionTitle(int collection) {
    socket_.Send(CPacket(MT_UPDATE_COLLECTION_TITLE).WriteInt(collection));
}

void CPacketHandler::RequestUpdateBattlePass(bool isBattlePass) {
    socket_.Send(CPacket(MT_UPDATE_BATTLEPASS).WriteInt(isBattlePass));
}

void CPacketHandler::RequestTest() {
    socket_.Send(CPacket(MT_REQUEST_TEST).WriteCounted(MessagePack::Encode(PlayerDataTest{"Hero", 5, 100})));
    qCInfo(netLog, "request test");
}

// Eleven numbers that open both the profile update and the level report, so a change here alters
// both messages. The zeros keep the later values in place: the current level has to come ninth.
CPacket CPacketHandler::ProfilePacket(MessageId id) {
    // Held as an int because a braced list in a range-for needs elements of one type.
    const int hasPass = uses_.save.GetBoolValue(SaveKey::SEASON_PASS_PURCHASED);
    CPacket packet(id);
    for (const int value :
         {uses_.user.FirstTryWin(), 0, 0, uses_.user.CountTop1Tournament(), uses_.user.CurrentScore(),
          uses_.resources.GetCoinQuantity(), uses_.user.AvatarId(), uses_.user.BorderId(),
          uses_.user.CurrentLevel(), 0, hasPass})
        packet.WriteInt(value);
    return packet;
}

void CPacketHandler::ProcessAutoRegister(CPacket& packet) {
    if (packet.ReadInt() != ResultCode::kAccepted) {
        socket_.Close();
        qCInfo(netLog, "Lỗi đăng ký");
        return;
    }
    qCInfo(netLog, "===>dang ky auto");
    const QString userId = packet.ReadString(CCommon::MAX_USERNAME_LENGTH);
    const QString password = packet.ReadString(CCommon::ISSUED_PASSWORD_LENGTH);
    const QString realName = packet.ReadString(CCommon::REAL_NAME_LENGTH);
    // The id and name go to the log, the password does not.
    qCInfo(netLog, "UserId = %s", qUtf8Printable(userId));
    qCInfo(netLog, "RealName = %s", qUtf8Printable(realName));

    // Stored before anything else is sent, so that a link lost from here on still leaves an
    // account to log in with.
    uses_.user.SetUserId(userId);
    uses_.user.SetUserPassWord(password);
    if (uses_.user.UserName() != realName)
        RequestRename(uses_.user.UserName());
    RequestUpdateProfile();
    // A server need not log a newcomer in by itself, so the account just given is used at once.
    RequestLogin(userId, password);
}

// The order of the steps matters. All fields are read first, then `WinCountingTold` comes before
// `LoggedIn`, so that whoever acts on the login, such as `WinReports`, already knows whether this
// server counts each win once.
void CPacketHandler::ProcessLoginResult(CPacket& packet) {
    const int result = packet.ReadInt();
    if (result == ResultCode::kUnknownAccount) {
        // The link stays open and no refusal is raised. With both values empty, the next
        // `RequestAutoRegister` registers afresh.
        uses_.user.SetUserId({});
        uses_.user.SetUserPassWord({});
        return;
    }
    if (result != ResultCode::kAccepted) {
        // Closing raises `Disconnected`, so the refusal is told after the link is down.
        socket_.Close();
        account.LoginRefused();
        qCInfo(netLog, "Login failed");
        return;
    }

    const QString userId = packet.ReadString(CCommon::MAX_USERNAME_LENGTH);
    const QString realName = packet.ReadString(CCommon::REAL_NAME_LENGTH);
    const int score = packet.ReadInt();
    const QString country = packet.ReadString(CCommon::COUNTRY_LENGTH);
    const int level = packet.ReadInt();
    const int avatarId = packet.ReadInt();
    const int borderId = packet.ReadInt();
    qCInfo(netLog, "%s -- %s -- %d -- %s -- %d -- %d -- %d", qUtf8Printable(realName), qUtf8Printable(userId),
           score, qUtf8Printable(country), level, avatarId, borderId);
    // Needed even when nothing is logged, since it moves the reader past the season to the number
    // that may follow.
    LogSeason(packet);
    // A server that does not say so, or says nothing more, may count a report each time it hears it.
    account.WinCountingTold(packet.Unread() > 0 && packet.ReadInt() == ResultCode::kCountsEachWinOnce);

    // The profile on the device is the true one.
    if (uses_.user.UserName() != realName)
        RequestRename(uses_.user.UserName());
    // One message carries both, so a difference in either sends the pair: with 3 and 1 here and 3
    // and 2 on the server, 3 and 1 go up.
    if (uses_.user.AvatarId() != avatarId || uses_.user.BorderId() != borderId)
        RequestReplaceAvatar(uses_.user.AvatarId(), uses_.user.BorderId());
    // An answer can outlive its connection in the queue, and being logged in would stop the login loop.
    if (socket_.IsConnected())
        account.LoggedIn();
}

void CPacketHandler::ProcessGetInfoProfileUser(CPacket& packet) {
    if (packet.ReadInt() == ResultCode::kAccepted)
        account.ProfileReceived(FieldByField::ReadProfile(packet, uses_.clock));
}

// Success takes the code from the answer, not from what was asked for. A refusal clears both the
// code and the name on the device.
void CPacketHandler::ProcessRecountry(CPacket& packet) {
    if (packet.ReadInt() == ResultCode::kAccepted) {
        uses_.user.SetCountryCode(packet.ReadString(CCommon::COUNTRY_LENGTH));
        qCInfo(netLog, "Update Country success: %s", qUtf8Printable(uses_.user.CountryCode()));
    } else {
        uses_.user.SetCountryCode({});
        uses_.user.SetCountryName({});
    }
}

void CPacketHandler::ProcessUserCompleteLevel(CPacket& packet) {
    // Read only to move past it: whatever the result, the report counts as answered.
    packet.ReadInt();
    // A server that knows no more than the result ends there.
    if (packet.Unread() > 0)
        packet.ReadInt(); // The number an older build gave the win, which the identity has replaced.
    // An answer that ends after the result, or after the number, gives 0, which names no win.
    account.LevelReported(packet.Unread() > 0 ? packet.ReadLong() : 0);
    clan.LevelCounted();
}

void CPacketHandler::ProcessResult(CPacket& packet) {
    const int result = packet.ReadInt();
    qCInfo(netLog, "result: %d", result);
}

// The request packs a single player, but the answer is unpacked as a list of them.
void CPacketHandler::ProcessRequestTest(CPacket& packet) {
    const std::string bytes = packet.ReadCounted();
    qCInfo(netLog, "length: %zu", bytes.size());
    for (const PlayerDataTest& player : MessagePack::Decode<std::vector<PlayerDataTest>>(bytes))
        qCInfo(netLog, "%s - %d - %g", qUtf8Printable(player.Name), player.Level, player.Health);
}

} // namespace brivane
