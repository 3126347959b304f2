/*
 * Drives the mailbox from the home screen's mail button through the list to a single letter,
 * checking the unread count, rewards, scrolling, ages, order and refetching. Some tests use the
 * mails the server gives a new player, others replace the list by emitting MailsReceived. Freezing
 * the server holds back its answers, which separates what the client does at once from what it
 * does on a reply.
 */
#include "SocialTest.h"

#include "engine/Scheduler.h"

namespace brivane {
namespace {

using Mail = SocialTest;

TEST_F(Mail, TheWelcomeMailsAreCountedReadAndClaimedOnce) {
    Enter();
    EXPECT_TRUE(ShowsText("3", "MailButton"));
    Tap("MailButton");
    Tap("MailPopup/Welcome to Brivane");
    EXPECT_FALSE(IsShown("MailDetailPopup/claim"));
    Tap("MailDetailPopup/close");
    EXPECT_TRUE(ShowsText("2", "MailButton"));

    const int coins = Coins();
    const QString gift = "MailPopup/A gift to get you going";
    Tap(gift);
    // The claim button has not been tapped yet, so this one message comes from merely opening
    // mail.
    EXPECT_EQ(Sent(MT_CLAIM_REWARD_MAIL), 1);
    // With answers held back, the gift is claimed, reopened and claimed again. No coins may appear
    // until the server replies, and then 100 once, not 200.
    server.isFrozen = true;
    for (int claim = 0; claim < 2; ++claim) {
        Tap("MailDetailPopup/claim");
        Tap(gift);
    }
    EXPECT_EQ(Coins(), coins);
    server.isFrozen = false;
    Settle(*this);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Resources().IsResourceCurrentlyInfinite(ResourceType::HEART));
    EXPECT_FALSE(IsShown("MailDetailPopup/claim"));
    EXPECT_TRUE(ShowsText("1", "MailButton"));
}

TEST_F(Mail, ALongLetterScrollsToItsEndAndSaysWhereMoreLies) {
    Enter();
    Tap("MailButton");
    Packets().mail.MailsReceived({{.id = 71, .title = "Long", .content = QString("Word ").repeated(400)},
                                  {.id = 72, .title = "Short", .content = "Hello"}});
    Tap("MailPopup/Short");
    EXPECT_FALSE(IsShown("MailDetailPopup/moreBelow"));
    EXPECT_FALSE(IsShown("MailDetailPopup/moreAbove"));
    Tap("MailDetailPopup/close");

    Tap("MailPopup/Long");
    EXPECT_TRUE(IsShown("MailDetailPopup/moreBelow"));
    EXPECT_FALSE(IsShown("MailDetailPopup/moreAbove"));
    const QPoint letter = CentreOf("MailDetailPopup/letter");
    // Eight flicks of 200 pixels are meant to reach the end of the 400 words, where the two
    // markers swap.
    for (int flick = 0; flick < 8; ++flick) {
        Drag(letter + QPoint(0, 100), letter - QPoint(0, 100));
        Step(1);
    }
    EXPECT_FALSE(IsShown("MailDetailPopup/moreBelow"));
    EXPECT_TRUE(IsShown("MailDetailPopup/moreAbove"));
}

TEST_F(Mail, EveryMailsAgeCountsOnWhileTheMailboxStaysOpen) {
    Enter();
    Tap("MailButton");
    EXPECT_EQ(Texts("MailPopup").filter(" ago").size(), 3);
    clock.Advance(std::chrono::minutes(3));
    // The clock jump alone redraws nothing; the labels get a little over a second of game time to
    // refresh.
    Step(1.1);
    EXPECT_EQ(Texts("MailPopup").count("3 minutes ago"), 3);
}

TEST_F(Mail, UnclaimedMailsComeFirstInReverseAndAShorterListLeavesNoOldRows) {
    Enter();
    Tap("MailButton");
    // Returns the ids in the order they appear on screen, top to bottom. The tag in each title
    // marks the test's own mails among the popup's other texts and is stripped at the end.
    const auto titlesOf = [this](std::vector<int> claimed) {
        std::vector<MailCls> mails;
        for (int id = 0; id < std::ssize(claimed); ++id)
            mails.push_back({.id = id, .claimedReward = claimed[id], .title = QString("<u>%1").arg(id)});
        Packets().mail.MailsReceived(mails);
        QStringList titles = Texts("MailPopup").filter("<u>");
        std::ranges::sort(titles, {}, [this](const QString& title) { return CentreOf(title).y(); });
        return titles.join("").remove("<u>");
    };
    // Unclaimed 1, 2 and 4 come first, reversed to 4, 2, 1; claimed 0 and 3 follow in the order
    // received.
    EXPECT_EQ(titlesOf({1, 0, 0, 1, 0}), "42103");
    EXPECT_EQ(titlesOf({1, 1}), "01");
    // With both mails claimed the button carries no number.
    EXPECT_EQ(Texts("MailButton"), QStringList{"Mail"});
}

TEST_F(Mail, TheListIsFetchedAtMostEveryFiveMinutes) {
    Enter();
    const int fetched = Sent(MT_GET_ALL_MAIL);
    const auto fetchesAfter = [&](double seconds) {
        // Scaling by seconds / kFrame makes one frame last the given number of game seconds. The
        // server is frozen for that frame and the player enters again after it.
        GetServices().scheduler.SetTimeScale(seconds / kFrame);
        server.isFrozen = true;
        StepFrame();
        GetServices().scheduler.SetTimeScale(1);
        server.isFrozen = false;
        Enter();
        GetGame().Social().mail.CheckMail();
        Settle(*this);
        return Sent(MT_GET_ALL_MAIL) - fetched;
    };
    // The waits add up, as does the count since `fetched`: 200 seconds is under the limit of 300,
    // 200 + 110 = 310 is over it.
    EXPECT_EQ(fetchesAfter(200), 0);
    EXPECT_EQ(fetchesAfter(110), 1);
}

} // namespace
} // namespace brivane
