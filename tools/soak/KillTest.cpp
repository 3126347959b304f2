/*
 * Checks that killing the game at a random moment neither damages the save nor splits a purchase.
 * The test starts its own program again as a victim, which buys and plays without end and reports
 * its progress as single characters on standard output. After the kill, the parent opens the same
 * data folder and compares the wealth it finds with the purchases reported. An environment
 * variable holds that folder and also tells the process which role it has.
 */
#include "SoakSettings.h"

#include "framework/resources/GameResourceManager.h"
#include "platform/Platform.h"
#include "store/StoreModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/StoreActions.h"

#include <QProcess>

namespace brivane {
namespace {

constexpr auto kFolderVariable = "SOAK_VICTIM_FOLDER";
// In milliseconds, and for each wait for output rather than for the whole run.
constexpr int kPatience = 120'000;
// The marks are counted in everything the victim prints, so its other output must not contain
// them.
constexpr char kFrameMark = '^';
constexpr char kPaying = '$';
constexpr char kPaid = '#';

class Killing : public GameTest {
protected:
    const CoinBundleConfig& CoinBundle() { return GetGame().Store().shop.ShopConfig().coinBundles.front(); }

    /// Coins, and the hammers at what they cost. Only buying coins changes it.
    int Wealth() {
        const GameResourceManager& resources = GetServices().resources;
        return resources.GetCoinQuantity() + resources.GetResourceQuantity(ResourceType::TOOL_ITEM1) *
                                                 resources.GetResourcePrice(ResourceType::TOOL_ITEM1);
    }

    static void Report(char mark) {
        std::putchar(mark);
        // Output to a pipe is buffered, and a kill would lose whatever had not been flushed.
        std::fflush(stdout);
    }

    /// Buys coins, spends them on hammers and drops blocks, for as long as it is allowed to live.
    void BeTheVictim() {
        options.dataDir = qEnvironmentVariable(kFolderVariable);
        LaunchAtLevel(24);
        Scope scope(GetServices().scheduler);
        scope.EachFrame([](const Frame&) { Report(kFrameMark); });
        LevelPlayer player(*this);
        player.Start();
        for (int column = 0; !HasFailure(); column = (column + 1) % 6) {
            // Marked before buying and again once confirmed, so a kill in between leaves one more
            // started purchase than finished ones.
            Report(kPaying);
            GetGame().Store().shop.BuyPackage(CoinBundle().packageId);
            ConfirmPurchase(*this);
            Report(kPaid);
            while (IsOpen("RewardPopup"))
                ClickAt({270, 820});

            GetGame().Store().buyToolBoosterPopup.Show(ResourceType::TOOL_ITEM1);
            Step(0.3);
            Click("BuyToolBoosterPopup/buy");
            player.Drop(column);
        }
    }

    /// Returns what the victim had reported by the time it died.
    QByteArray RunAndKillVictim(int frames) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kFolderVariable, options.dataDir);
        QProcess victim;
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Killing.*"});
        QByteArray report;
        // Also ends when the victim exits early or stays silent too long, which the expectation
        // below then reports.
        while (report.count(kFrameMark) < frames && victim.waitForReadyRead(kPatience))
            report += victim.readAll();
        EXPECT_GE(report.count(kFrameMark), frames) << report.toStdString();
        // Ends the process without giving it a chance to save or clean up.
        victim.kill();
        victim.waitForFinished();
        // Picks up marks that arrived after the last read. Without them a purchase could seem
        // never to have started.
        return report + victim.readAll();
    }
};

TEST_F(Killing, TheSaveAlwaysOpensAndHoldsWholePurchases) {
    if (qEnvironmentVariableIsSet(kFolderVariable))
        return BeTheVictim();

    const int seed = SoakSetting("SOAK_SEED", 1);
    Random random(seed);
    hasWindow = false;
    int bundles = 0;
    for (int kill = 1; kill <= SoakSetting("SOAK_KILLS", 4); ++kill) {
        SCOPED_TRACE(QString("Kill %1 of seed %2").arg(kill).arg(seed).toStdString());
        const QByteArray report = RunAndKillVictim(random.Range(1, 900));

        // A purchase that was paid for and not yet handed over arrives as the game starts.
        Launch();
        ASSERT_EQ(Save().DamagedFilePath(), QString());
        ASSERT_THAT(GetGame().GetPlatform().billing.Unconfirmed(), testing::IsEmpty());
        ASSERT_EQ(Wealth() % CoinBundle().coinAmount, 0)
            << "Coins were taken without the hammers, or the reverse.";
        // The save carries over from kill to kill, so earlier bundles are subtracted. A wealth of
        // five bundles with three already counted means two gained.
        const int gained = Wealth() / CoinBundle().coinAmount - bundles;
        // With four purchases started and three confirmed, a gain of three or four is accepted.
        ASSERT_GE(gained, report.count(kPaid));
        ASSERT_LE(gained, report.count(kPaying));
        bundles += gained;
        Quit();
    }
    // Without this, the test would pass even if every kill came before the first purchase.
    EXPECT_GT(bundles, 0);
}

} // namespace
} // namespace brivane
