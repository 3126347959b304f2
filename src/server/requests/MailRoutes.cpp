/*
 * Lists a player's mails and hands out the rewards attached to them. Claiming marks the mail in
 * the database first and sends the rewards only if that changed it, so each mail pays once.
 */
#include "net/records/MailCls.h"
#include "server/requests/FittedList.h"
#include "server/requests/Request.h"

namespace brivane {

namespace {

void ListMails(const Request& request) {
    // Unclaimed ones first, so that they are the last to be trimmed.
    const auto mails = request.world.db.List(
        "SELECT id, created, is_claimed, receiver, title, content, rewards FROM mails WHERE receiver = ? "
        "ORDER BY is_claimed, id",
        {request.Player()}, [](Database::Row& row) {
            // Only the body of this packet is used: `WithEntries` appends it to the answer, or
            // stops there if it no longer fits.
            CPacket mail(MT_GET_ALL_MAIL);
            // The row is read column by column, so these writes have to follow the order of the
            // query.
            mail.WriteInt(row.Int()).WriteInt(static_cast<int>(EMailType::Default));
            mail.WriteLong(BinaryDate::Encode(row.Time())).WriteInt(row.Int()).WriteText("Brivane");
            // The receiver, title, content and rewards, in that order.
            for (const QString& text : {row.Text(), row.Text(), row.Text(), row.Text()})
                mail.WriteText(text);
            return mail;
        });
    request.Reply(
        WithEntries(request.Answer(), mails, [](CPacket& out, const CPacket& mail) { out = mail; }));
}

void ClaimMail(const Request& request) {
    Database& db = request.world.db;
    const int mail = request.packet.ReadInt();
    const auto rewards = db.First("SELECT rewards FROM mails WHERE id = ? AND receiver = ?",
                                  {mail, request.Player()}, &Database::Row::Text);
    // Tells whether the mail is the player's, so one that was claimed before is also answered with
    // 1.
    request.Reply(request.Answer().WriteInt(mail).WriteInt(rewards.has_value()));
    // The update matches only an unclaimed mail, which keeps a repeated request from paying again.
    // The test for empty rewards comes last, so that a mail without any is still marked.
    if (rewards && db.Run("UPDATE mails SET is_claimed = 1 WHERE id = ? AND NOT is_claimed", {mail}) &&
        !rewards->isEmpty())
        request.Reply(CPacket(MT_GET_REWARD_ON_SERVER).WriteText(*rewards));
}

} // namespace

Routes MailRoutes() {
    return {{MT_GET_ALL_MAIL, ListMails}, {MT_CLAIM_REWARD_MAIL, ClaimMail}};
}

} // namespace brivane
