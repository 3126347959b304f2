#pragma once

#include <cstdint>

namespace brivane {

/// Fixed by the server's side of the protocol.
struct CCommon {
    static constexpr std::uint16_t SERVER_PORT = 6442;
    static constexpr int MAX_BUFFER_LENGTH = 8192;
    static constexpr int HEADER_LENGTH = 8;
    static constexpr int MAX_BODY_LENGTH = MAX_BUFFER_LENGTH - HEADER_LENGTH;

    static constexpr auto VERSION = "4.9.0";
    static constexpr auto PLATFORM = "Android";
    static constexpr int CPID = 1;

    // Widths of the fixed text fields, in bytes.
    static constexpr int MAX_USERNAME_LENGTH = 10;
    static constexpr int MAX_PASSWORD_LENGTH = 50;
    static constexpr int MAX_VERSION_LENGTH = 10;
    static constexpr int ISSUED_PASSWORD_LENGTH = 10;
    static constexpr int PLATFORM_LENGTH = 10;
    static constexpr int DEVICE_LENGTH = 50;
    static constexpr int REAL_NAME_LENGTH = 20;
    static constexpr int COUNTRY_LENGTH = 3;
    static constexpr int TOKEN_LENGTH = 50;

    /// Asked for in place of a country code.
    static constexpr auto WORLD_BOARD = "All";
    static constexpr int MaxHelpOfChatCallHelp = 5;
};

/// What the first field of an answer says, on both sides.
struct ResultCode {
    static constexpr int kAccepted = 1;
    static constexpr int kRefused = -1;
    /// A login for an account that the server does not know.
    static constexpr int kUnknownAccount = 2;
    /// Ends a login answer from a server that counts a won level once by its identity, however often it
    /// is told.
    static constexpr int kCountsEachWinOnce = 1;
    // What a taken help answers besides `kAccepted`.
    static constexpr int kHelpAlreadyTaken = 0;
    static constexpr int kHelpExpired = -1;
    static constexpr int kNoSuchHelp = -2;
};

/// The device as the login names it.
struct CGlobal {
    static constexpr auto DeviceId = "0";
    static constexpr auto DeviceName = "iPhone";
};

enum MessageId : std::int32_t {
    MT_AUTO_REGISTER = 38,
    MT_LOGIN_RESULT = 50,
    MT_LOGIN = 100,
    REPLACE_AVATAR = 111,
    MT_HEART_BEAT = 231,
    MT_UPDATE_PROFILE = 280,
    MT_NOTIFY_ERROR2 = 286,
    MT_RENAME = 287,
    MT_GET_INFO_PROFILE_USER = 310,
    MT_LINK_BY_TOKEN = 3006,
    MT_RECOUNTRY = 5000,
    MT_GET_RANK_SCORE = 5001,
    MT_UPDATE_SCORE = 5003,
    MT_GET_TOURNAMENT_INFO = 5004,
    MT_UPDATE_SCORE_TOURNAMENT = 5005,
    MT_GET_REWARD_IN_TOURNAMENT = 5006,
    MT_GET_RANK_TOURNAMENT = 5007,
    MT_GET_OLD_TOURNAMENT = 5009,
    MT_HISTORY_TOURNAMENT2 = 5014,
    MT_SET_USER_DATA = 6000,
    MT_USER_COMPLETE_LEVEL = 6001,
    MT_CREAT_CLAN = 7000,
    MT_GET_ALL_CLAN = 7001,
    MT_JOIN_CLAN = 7002,
    MT_LEAVE_CLAN = 7004,
    MT_GET_MY_CLAN = 7005,
    MT_CHANGE_LEADER_CLAN = 7006,
    MT_CHECK_USER_CLAN = 7007,
    MT_KICK_USER_CLAN = 7008,
    MT_KICKED_USER_CLAN = 7009,
    MT_SEND_NEW_CHAT_CLANGROUP = 7012,
    MT_REQUEST_CALL_HELP_CLANGROUP = 7013,
    MT_REQUEST_SEND_HELP_CLANGROUP = 7014,
    MT_USER_TAKE_HELP_CLANGROUP = 7015,
    MT_USER_REQUEST_GET_HELP_CLANGROUP = 7016,
    MT_REMOVE_CHAT_CLANGROUP = 7018,
    MT_SEARCH_CLAN_BY_NAMECLAN = 7019,
    MT_GET_LIST_TOP_CLAN = 7021,
    MT_TAKE_NEW_HELP_CLANGROUP = 7023,
    MT_UPDATE_CHAT_CLAN_GROUP = 7024,
    MT_REQUEST_CLAN_EVENT_INTERNAL = 7025,
    MT_STATUS_CLAIM_REWARD_CLAN_TOURNAMENT = 7026,
    MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT = 7027,
    MT_GET_INFO_CLAN_TOURNAMENT = 7029,
    MT_GET_ALL_CHAT_CLANGROUP2 = 7030,
    MT_GET_CLAN_BY_ID2 = 7032,
    MT_RENAME_CLAN_DESCRIPTION = 7033,
    MT_GET_LIST_CLAN_TOURNAMENT = 7040,
    MT_GET_REWARD_TOP_CLAN_TOURNAMENT = 7041,
    MT_GET_TRADE_CARD_SEASON_INFO = 8002,
    MT_GET_REWARD_ON_SERVER = 8005,
    MT_GET_ALL_MAIL = 9000,
    MT_CLAIM_REWARD_MAIL = 9002,
    MT_UPDATE_COLLECTION_TITLE = 11000,
    MT_UPDATE_BATTLEPASS = 11001,
    MT_REQUEST_TEST = 20000,
};

} // namespace brivane
