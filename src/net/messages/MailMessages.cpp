#include "framework/Services.h"
#include "framework/resources/GameResourceManager.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/protocol/RewardText.h"

namespace brivane {

void CPacketHandler::RequestGetAllMail() {
    socket_.Send(CPacket(MT_GET_ALL_MAIL));
}

void CPacketHandler::RequestClaimRewardMail(int mailId) {
    socket_.Send(CPacket(MT_CLAIM_REWARD_MAIL).WriteInt(mailId));
}

void CPacketHandler::ProcessGetRewardOnServer(CPacket& packet) {
    const QString text = packet.ReadText();
    qCInfo(netLog, "reward: %s", qUtf8Printable(text));
    services_.resources.ReceiveResourceReward(ParseRewardText(text, OnBadItem::Skip), true, false);
}

void CPacketHandler::ProcessGetAllMail(CPacket& packet) {
    std::vector<MailCls> mails;
    for (int left = packet.ReadCount(); left > 0; --left) {
        MailCls& entry = mails.emplace_back();
        entry.id = packet.ReadInt();
        entry.mailType = EMailType{packet.ReadInt()};
        entry.createTime = BinaryDate::Decode(packet.ReadLong()).instant;
        entry.claimedReward = packet.ReadInt();
        entry.sender = packet.ReadText();
        entry.receiver = packet.ReadText();
        entry.title = packet.ReadText();
        entry.content = packet.ReadText();
        entry.mailRewards = ParseRewardText(packet.ReadText(), OnBadItem::Stop);
    }
    mail.MailsReceived(mails);
}

void CPacketHandler::ProcessClaimRewardMail(CPacket& packet) {
    const int mailId = packet.ReadInt();
    mail.MailClaimed(mailId, packet.ReadInt());
}

} // namespace brivane
