#pragma once

#include <QObject>

namespace brivane {

/// A player as a chat or ranking row shows them.
struct ListedPlayer {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int avatarId MEMBER avatarId)
    Q_PROPERTY(int frameId MEMBER frameId)
    Q_PROPERTY(bool hasPass MEMBER hasPass)
    Q_PROPERTY(bool hasRosette MEMBER hasRosette)
    Q_PROPERTY(bool isMe MEMBER isMe)

public:
    static constexpr int kNoAvatar = -1;

    /// From a chat message or a clan's member.
    template <class Record>
    static ListedPlayer FromClan(const Record& record, const QString& myId) {
        return {record.UserName,        record.RealName,        record.AvatarId,
                record.BorderId,        record.BattlePass == 1, record.RewardClanTournament == 1,
                record.UserName == myId};
    }

    friend bool operator==(const ListedPlayer&, const ListedPlayer&) = default;

    QString userId;
    QString name;
    int avatarId = kNoAvatar;
    int frameId = 0;
    bool hasPass = false;
    /// The mark of a clan tournament's reward.
    bool hasRosette = false;
    bool isMe = false;
};

} // namespace brivane
