/*
 * Asks for the player's mails and claims their rewards, and handles the answers. Rewards sent by
 * the server as text go straight to the resources, while mail lists and claim results are passed
 * on through `mail`.
 */
#include "framework/resources/GameResourceManager.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/protocol/RewardText.h"
#include "net/records/FieldByField.h"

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
    // An item that cannot be parsed is skipped, so the others in the same text are still granted.
    uses_.resources.ReceiveResourceReward(ParseRewardText(text, OnBadItem::Skip), true, false);
}

void CPacketHandler::ProcessGetAllMail(CPacket& packet) {
    mail.MailsReceived(FieldByField::ReadList<MailCls>(packet));
}

void CPacketHandler::ProcessClaimRewardMail(CPacket& packet) {
    // Read into a local first, because the order of two reads within one argument list is not
    // fixed.
    const int mailId = packet.ReadInt();
    mail.MailClaimed(mailId, packet.ReadInt());
}

} // namespace brivane
