/*
 * Swipes across the home pages and checks where the pager comes to rest. Position() is a page
 * number, with a fraction while the pages move, and Swipe() halves its distance to get pixels. The
 * constructor launches the game, so a test body cannot change what that launch reads.
 */
#include "home/HomeModule.h"
#include "home/HomePages.h"
#include "support/GameTest.h"
#include "support/HomeActions.h"

namespace brivane {
namespace {

class Pager : public GameTest {
protected:
    Pager() { LaunchAtLevel(21); }

    float Position() { return GetGame().Home().hub.HomeScreen().Scroller()->Position(); }

    /// `by` is in stage units, two to a pixel.
    void Swipe(QPoint by, double seconds) {
        const QPoint from{270, 560};
        Drag(from, from + by / 2, seconds);
    }

    QQuickItem* ShopList() {
        QQuickItem* item = Find("ShopPage/bundle200");
        // Climbs from a known item to the list around it, and gives null when either is missing.
        while (item && !item->inherits("QQuickListView"))
            item = item->parentItem();
        return item;
    }
};

TEST_F(Pager, AQuickSwipeTurnsOnePageAndAnyOtherGoesToTheNearest) {
    struct Case {
        int distance;
        double seconds;
        int turns;
    };
    // Distance and speed both count: 150 units in 0.2 s turn a page, while 60 in that time or 150
    // in 0.5 s do not. The fourth case undoes the third, so the last starts at home again.
    for (const Case& c :
         {Case{-150, 0.5, 0}, {-60, 0.2, 0}, {-150, 0.2, 1}, {150, 0.2, -1}, {-530, 0.6, 0}}) {
        const float before = Position();
        Swipe({c.distance, 0}, c.seconds);
        EXPECT_NE(Position(), before);
        Step(1);
        EXPECT_EQ(Position() - before, c.turns) << c.distance << " in " << c.seconds;
    }
}

TEST_F(Pager, AListInsideScrollsUpAndDownAndPagesSideways) {
    ClickHome(*this, "tab0");
    const QQuickItem* list = ShopList();
    ASSERT_TRUE(list);
    const auto scrolled = [list] { return list->property("contentY").toDouble(); };
    const double top = scrolled();

    Swipe({-120, -400}, 0.4);
    Step(2);
    EXPECT_GT(scrolled(), top + 200);
    EXPECT_EQ(Position(), HomePages::kShop);

    const double rested = scrolled();
    Swipe({-300, 100}, 0.2);
    EXPECT_EQ(scrolled(), rested);
    Step(1);
    EXPECT_EQ(Position(), HomePages::kHome);
}

TEST_F(Pager, AVerticalSwipeDuringAGlideStillEndsOnThePage) {
    Click("ScreenHomeController/tab0");
    Step(0.15);
    // Makes sure the glide is still under way, as the swipe would otherwise meet a page at rest.
    ASSERT_GT(Position(), 0.05);
    Swipe({0, -300}, 0.1);
    Step(1);
    EXPECT_EQ(Position(), HomePages::kShop);
}

} // namespace
} // namespace brivane
