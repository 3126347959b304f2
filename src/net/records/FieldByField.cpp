/*
 * Reads records whose fields lie one after another in a packet's body. ReadFields walks a tuple of
 * references and picks a ReadField overload by each member's type, so that type decides how many
 * bytes are taken. The std::tie lists are thus the wire format: a changed order or type misplaces
 * the fields that follow.
 */
#include "net/records/FieldByField.h"

#include "net/protocol/RewardText.h"

namespace brivane::FieldByField {

namespace {

void ReadField(CPacket& packet, int& field) {
    field = packet.ReadInt();
}
void ReadField(CPacket& packet, double& field) {
    field = packet.ReadDouble();
}
void ReadField(CPacket& packet, QString& field) {
    field = packet.ReadText();
}
// Keeps the instant alone; whether the sender meant it as local time is dropped.
void ReadField(CPacket& packet, UtcTime& field) {
    field = BinaryDate::Decode(packet.ReadLong()).instant;
}
// A number without an enumerator is kept as it is, so a switch on the type needs a default.
void ReadField(CPacket& packet, EMailType& field) {
    field = EMailType{packet.ReadInt()};
}
// No count precedes these values; the array's size is part of the format.
template <std::size_t N>
void ReadField(CPacket& packet, std::array<int, N>& field) {
    for (int& value : field)
        ReadField(packet, value);
}

/// In the order given, which is the order on the wire.
template <class... Fields>
void ReadFields(CPacket& packet, std::tuple<Fields&...> fields) {
    // A comma fold runs from left to right, whereas reads made as function arguments would have no
    // fixed order.
    std::apply([&](auto&... field) { (ReadField(packet, field), ...); }, fields);
}

} // namespace

// GameLevel is not among these fields and stays 0.
template <>
ClanUserInfo Read(CPacket& packet) {
    ClanUserInfo r;
    ReadFields(packet, std::tie(r.UserName, r.RealName, r.AvatarId, r.BorderId, r.RewardClanTournament,
                                r.ClanUserRaceScore, r.BattlePass, r.CollectionTitle));
    return r;
}

template <>
ClanInfo Read(CPacket& packet) {
    ClanInfo r;
    ReadFields(packet, std::tie(r.ClanId, r.ClanName, r.ClanRaceScore, r.MemberCount, r.ClanLogo));
    return r;
}

template <>
ClanInternalData Read(CPacket& packet) {
    ClanInternalData r;
    ClanInfo& clan = r.clanInfo;
    // Here the logo comes before the score and there is no member count, so the reader for a
    // ClanInfo cannot be reused.
    ReadFields(packet, std::tie(clan.ClanId, clan.ClanName, clan.ClanLogo, clan.ClanRaceScore));
    r.listUser = ReadList<ClanUserInfo>(packet);
    return r;
}

template <>
MailCls Read(CPacket& packet) {
    MailCls r;
    ReadFields(packet, std::tie(r.id, r.mailType, r.createTime, r.claimedReward, r.sender, r.receiver,
                                r.title, r.content));
    // Keeps the rewards before the first bad item; an empty text gives none.
    r.mailRewards = ParseRewardText(packet.ReadText(), OnBadItem::Stop);
    return r;
}

template <>
TournamentInfo Read(CPacket& packet) {
    TournamentInfo r;
    ReadFields(packet, std::tie(r.seasonId, r.secondsRemaining, r.milestoneScores, r.groupId, r.raceScore,
                                r.rewardStatus));
    return r;
}

TargetUserInfo ReadProfile(CPacket& packet, const WallClock& clock) {
    TargetUserInfo r;
    ReadFields(packet, std::tie(r.realName, r.avaID, r.borderID, r.coin, r.countTop1, r.collectDone,
                                r.areaDone, r.firstTryWin));
    // Read apart from the tied fields because it needs the clock. It must stay between the two
    // runs, where it lies on the wire.
    r.dateJoin = BinaryDate::Decode(packet.ReadLong()).Reading(clock);
    ReadFields(packet, std::tie(r.targetLevel, r.startotal, r.idclanAva, r.clanName, r.totalDailyComplete,
                                r.buyedBattlePass, r.CompleteTheCollection));
    return r;
}

} // namespace brivane::FieldByField
